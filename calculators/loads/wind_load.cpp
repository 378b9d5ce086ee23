/*
 * Computes storey wind forces from the form's input and grids, with the table lookups and height
 * factors they need. Both computations keep one order: read and check the input, calculate in
 * memory, test for overflow, then fill the grid and write the report from its cells, so a refused
 * input writes no result. The storey count N and mode count s come from the grid rows, and the
 * vectors are indexed from 1 like those rows, with slot 0 unused. The dynamic computation takes
 * its modes either from typed cells or from the uniform cantilever, and then treats both alike.
 */
#include "calculators/loads/wind_load.h"

#include <cmath>
#include <numbers>

#include "core/notice.h"
#include "core/text.h"

namespace zeb {

namespace {

// The axes of kNu: its columns follow kChi and its rows kRho, so kNu[3][1] = 0.78 belongs to ρ =
// 20 and χ = 10. Both must stay ascending for Find.
constexpr double kChi[] = {5, 10, 20, 40, 80, 160, 350};
constexpr double kRho[] = {0.1, 5, 10, 20, 40, 80, 160};
constexpr double kNu[7][7] = {
    {0.95, 0.92, 0.88, 0.83, 0.76, 0.67, 0.56}, {0.89, 0.87, 0.84, 0.80, 0.73, 0.65, 0.54},
    {0.85, 0.84, 0.81, 0.77, 0.71, 0.64, 0.53}, {0.80, 0.78, 0.76, 0.73, 0.68, 0.61, 0.51},
    {0.72, 0.72, 0.70, 0.67, 0.63, 0.57, 0.48}, {0.63, 0.63, 0.61, 0.59, 0.56, 0.51, 0.44},
    {0.53, 0.53, 0.52, 0.50, 0.47, 0.44, 0.38}};

// Entry i of each curve belongs to ε = i/100, the axis kEps in DynamicFactor, so the curves and
// that axis must keep the same 21 points.
constexpr double kXiConcrete[21] = {1.123494537, 1.223255901, 1.335993139, 1.411201014, 1.503293649, 1.586046591,
                                    1.656619892, 1.728445466, 1.790956188, 1.854942190, 1.909802038, 1.953031187,
                                    1.989793118, 2.044972110, 2.081267431, 2.130694143, 2.147408584, 2.171928262,
                                    2.179830338, 2.187248218, 2.169023086};
constexpr double kXiSteel[21] = {1.142939707, 1.460587643, 1.665540193, 1.819569767, 1.944316739, 2.059556089,
                                 2.148125194, 2.223640378, 2.298787574, 2.365432290, 2.426654013, 2.499322126,
                                 2.590157267, 2.651998760, 2.698830183, 2.727339634, 2.754086613, 2.760477998,
                                 2.771943756, 2.769716455, 2.781608305};

// Where x falls among the ascending entries: lower index and weight of the
// upper one (0 for an exact hit or a value outside the table).
struct Bracket {
  int lo;
  int hi;
  double t;
};
// For 16.5 in kChi the loop stops at 20, giving lo = 1, hi = 2 and t = (16.5 - 10)/(20 - 10) =
// 0.65. An exact hit or an outside value returns the same index twice, so callers can interpolate
// without a special case.
Bracket Find(const double* xs, int n, double x) {
  // Written so that a value that is no number takes the first entry too.
  if (!(x > xs[0])) return {0, 0, 0};
  if (x >= xs[n - 1]) return {n - 1, n - 1, 0};
  // The two returns above leave xs[0] < x < xs[n - 1], so the loop ends inside the table with k at
  // least 1 and xs[k - 1] exists.
  int k = 0;
  while (xs[k] < x) ++k;
  if (xs[k] == x) return {k, k, 0};
  return {k - 1, k, (x - xs[k - 1]) / (xs[k] - xs[k - 1])};
}

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

std::string F3(double x) { return FloatToField(3, x); }

// Row 0 is the header. A grid with no rows at all gives -1, which ReadColumn raises to 0 before it
// sizes its vector.
int GridRows(const GridCells& g) { return static_cast<int>(g.size()) - 1; }

// The storey count is passed in from the grid, while the zone and terrain are printed as the texts
// of the form. The depth is printed for the dynamic report alone.
std::vector<std::string> ReportHead(bool dynamic, const WindInput& in, int storeys) {
  std::vector<std::string> l;
  l.push_back(dynamic ? "  ZEB -Chương trình tổ hợp nội lực và thiết kế theo Tiêu chuẩn Việt nam"
                      : "ZEB -Chương trình tổ hợp nội lực và thiết kế theo Tiêu chuẩn Việt nam");
  l.push_back(dynamic ? "Tính toán thành phần tĩnh và động của gió theo Tiêu chuẩn Việt nam 2737-95"
                      : "Tính toán thành phần tĩnh của gió theo Tiêu chuẩn Việt nam 2737-95");
  l.push_back("                                ooo000ooo");
  l.insert(l.end(), 3, "");
  l.push_back("1.Thông tin về công trình");
  l.push_back("  - Số tầng               : " + std::to_string(storeys));
  l.push_back("  - Chiều rộng đón gió    : " + F3(in.D) + " m");
  if (dynamic) l.push_back("  - Chiều sâu công trình  : " + F3(in.L) + " m");
  l.push_back("  - Cao độ chân công trình: " + F3(in.Zo) + " m");
  // The box entries bring their own leading space: " II" and " B" print as " II B".
  l.push_back("  - Vùng                  : " + in.zoneText + in.subZoneText);
  l.push_back("  - Dạng địa hình         : " + in.terrainText);
  l.push_back("  - áp lực tiêu chuẩn     : " + F3(in.Wo) + " daN/m2");
  l.push_back("");
  return l;
}

// The storey cells a computation reads: column `col` of rows 1..N into
// values[1..N]. A cell the computation needs must hold a number; one it does
// not need may be empty (it reads as 0 and is not used) but never hold a
// text that is no number.
bool ReadColumn(const GridCells& grid, int col, std::vector<double>& values, bool needed) {
  const int n = GridRows(grid);
  values.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
  for (int j = 1; j <= n; ++j) {
    // A row too short to have the column counts as empty, and the test comes first so that
    // grid[j][col] is not read past its end.
    const bool empty = col >= static_cast<int>(grid[j].size()) || TrimView(grid[j][col]).empty();
    if (!needed && empty) continue;
    if (!ReadCell(grid, j, col, values[j])) return false;
  }
  return true;
}

// The fields both components read: none of them can be below 0 (the foot
// level Zo can). The push and suction coefficients are sizes that are
// added: a suction typed with its sign would take the one from the other.
struct StoreyColumns {
  std::vector<double> h, cp, cs;
};
// cp is the column of the push coefficient, 2 in the static layout and 4 in the dynamic one, with
// the suction in the next column. Heights are in column 1 in both.
bool ReadCommonInputs(const WindInput& in, const GridCells& grid, int cp, StoreyColumns& c) {
  if (!NotNegative(in.Wo, kWindPressureCaption) || !NotNegative(in.gamma, kWindLoadFactorCaption) ||
      !NotNegative(in.D, kWindWidthCaption))
    return false;
  if (!ReadColumn(grid, 1, c.h, true) || !ReadColumn(grid, cp, c.cp, true) || !ReadColumn(grid, cp + 1, c.cs, true))
    return false;
  // Signs are tested after all three columns have been read, storey by storey, so the first bad
  // storey from the bottom is the one refused.
  for (int j = 1; j <= GridRows(grid); ++j)
    for (const auto& [col, values] : {std::pair{1, &c.h}, std::pair{cp, &c.cp}, std::pair{cp + 1, &c.cs}})
      if (!NotNegative((*values)[j], GridField(grid, j, col))) return false;
  return true;
}

// Data so large that a result overflows: refused rather than written.
bool AllFinite(std::initializer_list<const std::vector<double>*> values) {
  // Slot 0 is tested as well, so a vector passed here needs a finite value there; the callers'
  // vectors start out filled with 0 or 1.
  for (const std::vector<double>* v : values)
    for (double x : *v)
      if (!std::isfinite(x)) {
        RefuseOverflow();
        return false;
      }
  return true;
}

}  // namespace

// A missing sub-zone (0) falls to the B row: zone 2 gives 83 for A and 95 otherwise. In zones 4
// and 5 both rows agree.
double StandardWindPressure(int zone, int subZone) {
  static const double kA[] = {55, 83, 110, 155, 185};
  static const double kB[] = {65, 95, 125, 155, 185};
  if (zone < 1 || zone > 5) return 0;
  return subZone == 1 ? kA[zone - 1] : kB[zone - 1];
}

// Kept as texts so that the edit shows "5.0" with its decimal. A kind other than steel takes the
// concrete row.
std::string LimitFrequencyText(int zone, int kind) {
  static const char* const kConcrete[] = {"1.1", "1.3", "1.6", "1.7", "1.9"};
  static const char* const kSteel[] = {"3.4", "4.1", "5.0", "5.6", "5.9"};
  if (zone < 1 || zone > 5) return "";
  return kind == kWindSteel ? kSteel[zone - 1] : kConcrete[zone - 1];
}

// exp(2m·ln(z/zg)) is the power (z/zg)^(2m), and the 3 m floor also keeps the logarithm's argument
// above 0. Terrain 2 at z = 10 gives 1.844·(10/300)^0.18, about 1.000. A code other than 1 or 3
// counts as terrain B.
double PressureHeightFactor(int terrain, double z) {
  const double m = terrain == 1 ? 0.07 : terrain == 3 ? 0.14 : 0.09;
  const double zg = terrain == 1 ? 250 : terrain == 3 ? 400 : 300;
  z = std::max(z, 3.0);
  return 1.844 * std::exp(2 * m * std::log(z / zg));
}

// The factor falls with height: terrain 2 gives 0.486 at 10 m and about 0.691 at the 0.2 m floor.
// Without the floor, a level of 0 would give infinity and a negative one no number.
double PulsationFactor(int terrain, double z) {
  const double a = terrain == 1 ? 0.303 : terrain == 3 ? 0.684 : 0.486;
  const double m = terrain == 1 ? 0.07 : terrain == 3 ? 0.14 : 0.09;
  z = std::max(z, 0.2);
  return a * std::pow(z / 10, -m);
}

// Interpolates along χ in the two neighbouring ρ rows, then between the rows. For χ = 16.5 and ρ =
// 30 the rows 20 and 40 give 0.767 and 0.707, and halfway between them lies 0.737.
double CorrelationFactor(double chi, double rho) {
  const Bracket c = Find(kChi, 7, chi);
  const Bracket r = Find(kRho, 7, rho);
  const double lo = Lerp(kNu[r.lo][c.lo], kNu[r.lo][c.hi], c.t);
  const double hi = Lerp(kNu[r.hi][c.lo], kNu[r.hi][c.hi], c.t);
  return Lerp(lo, hi, r.t);
}

// ε = 0.0359 falls between 0.03 and 0.04 with weight 0.59, so concrete gives about 1.466.
double DynamicFactor(int kind, double epsilon) {
  const double* curve = kind == kWindSteel ? kXiSteel : kXiConcrete;
  static const double kEps[21] = {0,    0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10,
                                  0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18, 0.19, 0.20};
  const Bracket b = Find(kEps, 21, epsilon);
  return Lerp(curve[b.lo], curve[b.hi], b.t);
}

// Needs a total height and a mass per length above 0, since it divides by both; ComputeDynamicWind
// refuses zeros before the call. The frequencies grow with β²: the second is about 6.27 times the
// first.
CantileverModes UniformCantileverModel(const std::vector<double>& heights, double stiffness, double massPerLength,
                                       const CantileverConstants& k) {
  const int n = static_cast<int>(heights.size()) - 1;
  double H = 0;
  for (int j = 1; j <= n; ++j) H += heights[j];
  CantileverModes m;
  m.f.assign(4, 0.0);
  m.y.assign(static_cast<std::size_t>(n) + 1, std::vector<double>(4, 0.0));
  for (int i = 1; i <= 3; ++i) {
    const double b = k.beta[i - 1];
    m.f[i] = std::sqrt(stiffness / massPerLength) * b * b / (2 * std::numbers::pi * H * H);
    double level = 0;
    for (int j = 1; j <= n; ++j) {
      level += heights[j];
      const double bx = b * level / H;
      // The ordinates are not scaled to 1; the first mode reaches about 2.72 at the top. The scale
      // cancels later, because ψ has y above and y² below and is multiplied by y again.
      m.y[j][i] = k.sigma[i - 1] * (std::cosh(bx) - std::cos(bx)) - (std::sinh(bx) - std::sin(bx));
    }
  }
  return m;
}

// In the dynamic layout the amplitudes take columns 6..5+s, the static force 6+s and the dynamic
// forces 7+s..6+2s. For s = 3 these are 6..8, 9 and 10..12, and ComputeDynamicWind relies on the
// same offsets.
void RebuildWindGrid(GridCells& grid, int storeys, int modes, bool dynamic) {
  const int cols = dynamic ? 2 * modes + 7 : 7;
  ResizeGrid(grid, storeys + 1, cols);
  std::vector<std::string> headers;
  if (dynamic) {
    // Columns change their meaning with the mode count: column 7 is the static force for one mode
    // and the second amplitude for three. Old cells would be read as data of the new layout.
    for (auto& row : grid)
      for (int c = 2; c < cols; ++c) row[c].clear();
    headers = {"Tầng", "Chiều cao m", "Độ cứng KNm2", "Khối lượng Tấn", "c đẩy", "c hút"};
    for (int i = 1; i <= modes; ++i) headers.push_back("Biên độ " + std::to_string(i));
    // The static force of this layout is the standard one, the dynamic
    // forces carry the load factor: the headers say which.
    headers.push_back(kWindStaticForceHeader);
    for (int i = 1; i <= modes; ++i) headers.push_back("P động " + std::to_string(i) + " KN " + kWindFactoredMark);
  } else {
    headers = {"Tầng", "Chiều cao", "c đẩy", "c hút", "q đẩy KN/m", "q hút KN/m", "Tổng gió KN"};
  }
  grid[0] = headers;
  const int cp = dynamic ? 4 : 2;
  // The coefficients are written again at each rebuild, so typed values give way to 0.8 and 0.6.
  for (int j = 1; j <= storeys; ++j) {
    grid[j][0] = std::to_string(j);
    grid[j][cp] = "0.8";
    grid[j][cp + 1] = "0.6";
  }
}

// The chain stops at the first field that fails, so one message appears. The counts are checked
// and then dropped, because the computations take N and s from the grid rows.
bool ReadWindInput(const WindTexts& t, bool dynamic, WindInput& in) {
  int count = 0;
  if (!ReadCountField(t.storeys, kWindStoreyCountCaption, count) || !ReadField(t.Wo, kWindPressureCaption, in.Wo) ||
      !ReadField(t.gamma, kWindLoadFactorCaption, in.gamma) || !ReadField(t.D, kWindWidthCaption, in.D) ||
      !ReadField(t.Zo, kWindFootCaption, in.Zo))
    return false;
  if (!dynamic) return true;
  return ReadField(t.L, kWindDepthCaption, in.L) && ReadField(t.fL, kWindLimitFrequencyCaption, in.fL) &&
         ReadCountField(t.modes, kWindModeCountCaption, count);
}

// With the default input and storeys of 3.3 m, storey 1 has k = 0.819 and q = 0.819·1.2·95, about
// 93.35 daN/m2. Times 3.3 m and over 100 this gives 2.464 kN/m push and 1.848 kN/m suction, and
// 1.4·30 m of width gives 129.38 kN in total.
bool ComputeStaticWind(const WindInput& in, GridCells& grid, const std::filesystem::path& report) {
  const int n = GridRows(grid);
  StoreyColumns c;
  if (!ReadCommonInputs(in, grid, 2, c)) return false;
  // Every storey's loads in memory before anything is written.
  std::vector<double> push(n + 1), suck(n + 1), total(n + 1);
  double z = in.Zo;
  for (int j = 1; j <= n; ++j) {
    const double h = c.h[j];
    // The height is added before the factor is taken, so a storey carries the pressure at its top
    // level, counted from the foot level Zo.
    z += h;
    const double q = PressureHeightFactor(in.terrain, z) * in.gamma * in.Wo;
    const double cp = c.cp[j];
    const double cs = c.cs[j];
    const double e = q * h;
    // Dividing by 100 turns daN into kN.
    push[j] = e * cp / 100;
    suck[j] = e * cs / 100;
    total[j] = (cp + cs) / 100 * e * in.D;
  }
  if (!AllFinite({&push, &suck, &total})) return false;
  std::vector<std::string> l = ReportHead(false, in, n);
  l.push_back("2.Kết quả tính toán tải trọng gió");
  l.push_back("");
  l.push_back("  Tầng     Ch.cao    c-đẩy     c-hút   q-đẩy     q-hút  Tổng gió");
  l.push_back("             (m)                       (KN/m)    (KN/m)   (KN)   ");
  l.push_back("");
  for (int j = 1; j <= n; ++j) {
    grid[j][4] = F3(push[j]);
    grid[j][5] = F3(suck[j]);
    grid[j][6] = F3(total[j]);
    std::string line = PadLeft(grid[j][0], 5);
    // The report prints the grid's own texts, so both show the same rounding. This c is a column
    // number and hides the StoreyColumns c above.
    for (int c = 1; c <= 6; ++c) line += PadLeft(grid[j][c], 10);
    l.push_back(line);
  }
  return WriteReportLines(report, l);
}

bool ComputeDynamicWind(const WindInput& in, GridCells& grid, GridCells& modes, const std::filesystem::path& report) {
  const int n = GridRows(grid);
  const int s = GridRows(modes);
  // The model returns modes 1..3 and they are copied into arrays of s + 1 entries and into mode
  // rows 1..3, so another count would not fit.
  if (in.uniformModel && s != 3) {
    ShowNotice("Mô hình khối lượng phân bố đều tính đúng 3 dạng dao động: hãy đặt số dạng là 3.");
    return false;
  }
  // The columns are matched to the mode grid's s first, because the offsets up to 6 + 2s used
  // below depend on it.
  ResizeGrid(grid, n + 1, 2 * s + 7);
  StoreyColumns c;
  if (!ReadCommonInputs(in, grid, 4, c)) return false;
  // The stiffness serves the uniform-mass model alone, from storey 1; the
  // masses every mode.
  std::vector<double> EJ, M;
  if (!ReadColumn(grid, 2, EJ, false) || !ReadColumn(grid, 3, M, true)) return false;
  // The column was read as optional, so an empty storey 1 stiffness would have passed as 0; this
  // second read demands it for the model that uses it.
  if (in.uniformModel && n >= 1 && !ReadCell(grid, 1, 2, EJ[1])) return false;
  for (int j = 1; j <= n; ++j)
    for (const auto& [col, values] : {std::pair{2, &EJ}, std::pair{3, &M}})
      if (!NotNegative((*values)[j], GridField(grid, j, col))) return false;
  std::vector<double> f(s + 1);
  if (!in.uniformModel)
    for (int i = 1; i <= s; ++i)
      if (!ReadCell(modes, i, 1, f[i], "dạng") || !NotNegative(f[i], GridField(modes, i, 1, "dạng"))) return false;
  if (!NotNegative(in.fL, kWindLimitFrequencyCaption) || !NotNegative(in.L, kWindDepthCaption)) return false;
  // From daN/m2 to kN/m2: 95 becomes 0.95.
  const double W0 = in.Wo / 100;
  const std::vector<double>& h = c.h;
  std::vector<double> z(n + 1), P(n + 1);
  std::vector<std::vector<double>> y(n + 1, std::vector<double>(s + 1));
  double level = in.Zo, sumM = 0;
  for (int j = 1; j <= n; ++j) {
    level += h[j];
    z[j] = level;
    sumM += M[j];
  }
  // The foot level is taken out again, so H is the building's own height, while z[j] keeps it for
  // the height factors.
  const double H = level - in.Zo;
  if (n < 1 || H == 0) {
    RefuseZero("tổng chiều cao các tầng H");
    return false;
  }
  if (in.uniformModel) {
    if (sumM == 0) {
      RefuseZero("tổng khối lượng các tầng ΣM");
      return false;
    }
    // The storey masses are spread evenly over the height: five storeys of 1000 t over 16.5 m make
    // about 303 t/m. With a stiffness of 100000 the first frequency is then about 0.037 Hz.
    const CantileverModes cm = UniformCantileverModel(h, EJ[1], sumM / H, kUniformCantilever);
    for (int i = 1; i <= 3; ++i) {
      f[i] = cm.f[i];
      for (int j = 1; j <= n; ++j) y[j][i] = cm.y[j][i];
    }
  }
  // Tested for typed and computed frequencies alike, because DynamicFactor's ε divides by f[i]; a
  // stiffness of 0 in the uniform model ends here too.
  for (int i = 1; i <= s; ++i)
    if (f[i] == 0) {
      RefuseZero("tần số dạng " + std::to_string(i));
      return false;
    }
  // Typed ordinates: those of the modes that give storey forces must be
  // numbers; the others may be empty.
  const bool singleTerm = s < 1 || f[1] >= in.fL;
  if (!in.uniformModel)
    for (int i = 1; i <= s; ++i) {
      std::vector<double> column;
      if (!ReadColumn(grid, 5 + i, column, !singleTerm && f[i] <= in.fL)) return false;
      for (int j = 1; j <= n; ++j) y[j][i] = column[j];
    }
  for (int j = 1; j <= n; ++j) {
    const double q = PressureHeightFactor(in.terrain, z[j]) * W0;
    // The load factor is left out here and joins in the dynamic forces. Storey 1 of the static
    // example gives 107.82 kN, which is 129.38 divided by 1.2.
    P[j] = (c.cp[j] + c.cs[j]) * q * h[j] * in.D;
  }
  std::vector<double> nu(s + 1, 1.0), xi(s + 1);
  // The table serves the first mode alone; the higher modes keep ν = 1.
  if (s >= 1) nu[1] = CorrelationFactor(H, in.D);
  // W0·1000 is the pressure in N/m2. With γ = 1.2, W0 = 0.95 and f = 1 Hz, ε = √1140/940, about
  // 0.0359.
  for (int i = 1; i <= s; ++i) xi[i] = DynamicFactor(in.kind, std::sqrt(in.gamma * W0 * 1000) / (940 * f[i]));

  // Every storey force in memory before anything is written, so that a
  // refused mode leaves neither a half grid nor a half report.
  std::vector<std::vector<std::string>> dyn(n + 1, std::vector<std::string>(s + 1));
  std::vector<double> forces;  // every force written, checked before any is
  const auto put = [&](int j, int i, double force) {
    forces.push_back(force);
    dyn[j][i] = F3(force);
  };
  if (singleTerm) {
    // ξ and the masses play no part in this case. For ζ = 0.537, ν = 0.737, P = 107.82 and γ = 1.2
    // the force is about 51.2 kN. Without modes the loop does not run.
    for (int j = 1; j <= n && s >= 1; ++j) put(j, 1, PulsationFactor(in.terrain, z[j]) * nu[1] * P[j] * in.gamma);
  } else {
    for (int i = 1; i <= s; ++i) {
      if (f[i] > in.fL) continue;
      double top = 0, bottom = 0;
      for (int j = 1; j <= n; ++j) {
        top += y[j][i] * PulsationFactor(in.terrain, z[j]) * P[j] * nu[i];
        bottom += y[j][i] * y[j][i] * M[j];
      }
      // Happens when the ordinate or the mass is 0 at each storey; ψ would then be a division by
      // 0.
      if (bottom == 0) {
        RefuseZero("tổng y²·M của dạng " + std::to_string(i));
        return false;
      }
      // A sum beyond range would make ψ, and every force of the mode, 0.
      if (!std::isfinite(bottom)) {
        RefuseOverflow();
        return false;
      }
      const double psi = top / bottom;
      for (int j = 1; j <= n; ++j) put(j, i, M[j] * xi[i] * psi * y[j][i] * in.gamma);
    }
  }
  // Computed ordinates go into the grid, so they are tested with the results. Typed ones are not
  // written back and show any overflow through the forces.
  std::vector<double> ordinates;
  if (in.uniformModel)
    for (int j = 1; j <= n; ++j) ordinates.insert(ordinates.end(), y[j].begin() + 1, y[j].end());
  // The last refusal before the grids are changed; a new quantity that is to be written belongs in
  // this list.
  if (!AllFinite({&f, &nu, &xi, &P, &forces, &ordinates})) return false;

  if (in.uniformModel)
    for (int i = 1; i <= 3; ++i) {
      modes[i][1] = F3(f[i]);
      for (int j = 1; j <= n; ++j) grid[j][5 + i] = F3(y[j][i]);
    }
  // The static force goes to column 6 + s and the force of mode i to the i-th column after it, as
  // RebuildWindGrid laid out the headers.
  for (int j = 1; j <= n; ++j) {
    grid[j][6 + s] = F3(P[j]);
    for (int i = 1; i <= s; ++i) grid[j][6 + s + i] = dyn[j][i];
  }

  std::vector<std::string> l = ReportHead(true, in, n);
  l.push_back("  - Số dạng dao động      : " + in.modeCountText);
  l.push_back("  - Tần số giới hạn       : " + ShortestText(in.fL));
  l.push_back("");
  l.push_back("2.Kết quả tính toán tải trọng gió");
  l.push_back("");
  l.push_back("  Dạng      Tần số      Hệ số       Hệ số");
  l.push_back("             (Hz)    tương quan   động lực");
  // The frequency is printed from the mode grid's cell: as typed, or with three decimals when the
  // uniform model has just filled it.
  for (int i = 1; i <= s; ++i)
    l.push_back(PadLeft(modes[i][0], 5) + PadLeft(modes[i][1], 12) + PadLeft(F3(nu[i]), 12) + PadLeft(F3(xi[i]), 12));
  l.push_back("");
  if (singleTerm) {
    l.push_back("  f1 >= fL: P.động1 = ζ(z)·ν1·P.tinh·γ (thành phần động một số hạng)");
    l.push_back("");
  }
  l.push_back("  P.tinh chưa nhân hệ số vượt tải; P.động đã nhân hệ số vượt tải γ = " + F3(in.gamma));
  l.push_back(
      "Tầng  H tầng   Độ cứng   Khối lượng  c.đẩy   c.hút  B.độ 1  B.độ 2  B.độ 3   P.tinh    P.động1  P.động2  "
      "P.động3");
  l.push_back(
      "       (Mét)    (KNm2)      (Tấn)                                             (KN)      (KN)      (KN)      "
      "(KN)");
  for (int j = 1; j <= n; ++j) {
    std::string line = PadLeft(grid[j][0], 3) + PadLeft(grid[j][1], 8) + PadLeft(grid[j][2], 13) +
                       PadLeft(grid[j][3], 10) + PadLeft(grid[j][4], 8) + PadLeft(grid[j][5], 8);
    for (int i = 1; i <= s; ++i) line += PadLeft(grid[j][5 + i], 8);
    // Runs over s + 1 columns, the static force and then one per mode; a mode above fL prints as
    // blank space and keeps the columns in line.
    for (int c = 6 + s; c <= 6 + 2 * s; ++c) line += PadLeft(grid[j][c], 10);
    l.push_back(line);
  }
  // The grids are already filled at this point, so false from here means that the report alone was
  // not written.
  return WriteReportLines(report, l);
}

}  // namespace zeb
