/*
 * Computes a total earthquake shear for a building from its period, weight and code factors, and
 * spreads it over the storeys by weight times height. The form texts become a UbcInput, and the
 * storey heights and weights come from a grid whose last column receives the forces. The grid's
 * size sets the storey count, so it must be rebuilt when that count changes. Refusals come before
 * the grid or the result is written, and the report is built last from the filled grid.
 */
#include "calculators/loads/earthquake_ubc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/notice.h"
#include "core/text.h"

namespace zeb {

// Replaces the whole grid, so typed heights and weights are lost; each storey starts with the same
// default height and weight and an empty force.
void RebuildUbcGrid(GridCells& grid, int storeys) {
  grid = MakeGrid(storeys + 1, 4);
  grid[0] = {"Tầng", "Chiều cao (m)", "T.lượng Wi (T)", "Fi (T)"};
  for (int j = 1; j <= storeys; ++j) grid[j] = {std::to_string(j), "3.7", "11246.3802", ""};
}

std::string UbcCtText(int kind) { return FloatToField(3, UbcCt(kind)); }
// Kinds other than 2 and 3 share 0.030.
double UbcCt(int kind) { return kind == 2 ? 0.035 : kind == 3 ? 0.020 : 0.030; }

// The match is exact, so "2a" or "3 " finds nothing. The 0 returned then means no factor is known,
// and ComputeUbcForces skips its comparison with Z.
double UbcZoneFactor(const std::string& zone) {
  static const std::pair<const char*, double> kZones[] = {
      {"1", 0.075}, {"2A", 0.15}, {"2B", 0.20}, {"3", 0.30}, {"4", 0.40}};
  for (const auto& [name, z] : kZones)
    if (zone == name) return z;
  return 0;
}

namespace {

// The design coefficient of a period: 1.25·S/T^(2/3), at most 2.75.
double UbcCoefficient(double S, double T) { return std::min(1.25 * S / std::pow(T, 2.0 / 3.0), 2.75); }

}  // namespace

// The caller must set userPeriod beforehand, because it decides whether the Ct box is named as a
// coefficient or a period. The structure kind and the texts for kind and zone are not filled here
// either.
bool ReadUbcInput(const UbcTexts& t, UbcInput& in) {
  int count = 0;
  return ReadCountField(t.storeys, "Số tầng", count) && ReadField(t.D, "Chiều rộng (m)", in.D) &&
         ReadField(t.L, "Chiều sâu (m)", in.L) &&
         ReadField(t.Ct, in.userPeriod ? "Chu kỳ" : "Ct", in.Ct) && ReadField(t.Rw, "Rw", in.Rw) &&
         ReadField(t.Z, "Hệ số vùng Z", in.Z) && ReadField(t.S, "Hệ số loại đất S", in.S) &&
         ReadField(t.I, "Hệ số tầm quan trọng I", in.I);
}

bool ComputeUbcForces(const UbcInput& in, GridCells& grid, const std::filesystem::path& report, UbcResult* result) {
  const int n = static_cast<int>(grid.size()) - 1;
  double hn = 0, W = 0, sumWH = 0;
  std::vector<double> h(n + 1), H(n + 1), w(n + 1);
  for (int j = 1; j <= n; ++j) {
    if (!ReadCell(grid, j, 1, h[j]) || !ReadCell(grid, j, 2, w[j])) return false;
    hn += h[j];
    // Height of storey j above the base, counted from row 1 upward: three storeys of 3.7 m give
    // 3.7, 7.4 and 11.1.
    H[j] = hn;
    W += w[j];
    sumWH += w[j] * H[j];
  }
  // No height, factor or period typed can be below 0.
  for (int j = 1; j <= n; ++j)
    if (!NotNegative(h[j], "chiều cao tầng " + std::to_string(j))) return false;
  if (!NotNegative(in.Ct, in.userPeriod ? "chu kỳ dao động T" : "hệ số Ct") ||
      !NotNegative(in.Z, "hệ số vùng Z") || !NotNegative(in.S, "hệ số loại đất S") ||
      !NotNegative(in.I, "hệ số tầm quan trọng I") || !NotNegative(in.D, "chiều rộng") ||
      !NotNegative(in.L, "chiều sâu"))
    return false;
  // The zone gives Z: a factor of another zone would take a quarter of zone
  // 3's forces with zone 3 in the report.
  const double zoneZ = UbcZoneFactor(in.zoneText);
  // The small tolerance absorbs rounding in the typed decimal.
  if (zoneZ > 0 && std::abs(in.Z - zoneZ) > 1e-9) {
    ShowNotice("Không tính được: hệ số vùng Z = " + FloatToField(3, in.Z) + " không đúng với cấp động đất " +
               in.zoneText + " (Z = " + FloatToField(3, zoneZ) + "). Hãy sửa số liệu rồi tính lại.");
    return false;
  }
  UbcResult r;
  // The formula takes feet, hence the division by 0.3048. A height of 30.48 m is 100 ft, and with
  // Ct = 0.030 the period is 0.030 · 31.62 = 0.949 s.
  r.T = in.userPeriod ? in.Ct : in.Ct * std::pow(hn / 0.3048, 0.75);
  // Written as a negation so that a NaN is refused too. It must precede the coefficient, which
  // divides by a power of T.
  if (!(r.T > 0)) {
    RefuseZero("chu kỳ dao động T");
    return false;
  }
  if (in.Rw == 0) {
    RefuseZero("hệ số Rw");
    return false;
  }
  if (!(in.Rw > 0)) {
    RefuseNegative("hệ số Rw");
    return false;
  }
  for (int j = 1; j <= n; ++j)
    if (w[j] < 0) {
      RefuseNegative("trọng lượng tầng " + std::to_string(j));
      return false;
    }
  if (sumWH == 0) {
    RefuseZero("tổng Wi·Hi");
    return false;
  }
  // With S = 1 and T = 0.949 s this is 1.294; the cap of 2.75 takes over below about 0.31 s.
  r.C = UbcCoefficient(in.S, r.T);
  // A period of the engineer's own (from an analysis) gives no C below 80 %
  // of the C of Method A's period: a longer period than the structure's
  // would lower the shear without bound.
  if (in.userPeriod && hn > 0) {
    r.methodAT = UbcCt(in.kind) * std::pow(hn / 0.3048, 0.75);
    // Continuing the 30.48 m example, a typed period of 2 s gives C = 0.787, while 80 % of 1.294
    // is 1.035, so C is raised to 1.035.
    r.floorC = 0.8 * UbcCoefficient(in.S, r.methodAT);
    if (r.floorC > r.C) {
      r.C = r.floorC;
      r.floorGoverns = true;
    }
  }
  // C/Rw of at least 0.075 holds over both; the report then names that.
  if (0.075 * in.Rw > r.C) {
    // For Rw = 12 the minimum is 0.9, for Rw = 8 it is 0.6. The flag is cleared because the report
    // would otherwise credit the value to the 80 % rule.
    r.C = 0.075 * in.Rw;
    r.floorGoverns = false;
  }
  r.V = in.Z * in.I * r.C * W / in.Rw;
  // Part of the shear set aside for the top storey: at T = 0.949 s it is 6.6 % of V, and the 25 %
  // cap is reached at about 3.57 s. It is already contained in V, so it is subtracted before the
  // rest is shared out.
  r.Ft = r.T > 0.7 ? std::min(0.07 * r.T * r.V, 0.25 * r.V) : 0.0;
  // Every storey force before any is written: each is a single, and one
  // beyond its range is refused.
  std::vector<float> F(n + 1);
  for (int x = 1; x <= n; ++x) {
    // The shares add up to V before rounding. Two storeys of equal weight and height stand at 1 :
    // 2, so they take one third and two thirds of V - Ft, and the upper one gets Ft on top.
    F[x] = static_cast<float>((r.V - r.Ft) * w[x] * H[x] / sumWH + (x == n ? r.Ft : 0.0));
    if (!std::isfinite(F[x])) {
      RefuseOverflow();
      return false;
    }
  }
  for (int x = 1; x <= n; ++x) grid[x][3] = FloatToFieldSingle(2, F[x]);
  if (result) *result = r;

  auto f3 = [](double v) { return FloatToField(3, v); };
  std::vector<std::string> l = {
      "   ZEB -Chương trình tổ hợp nội lực và thiết kế theo Tiêu chuẩn Việt nam",
      "Tính toán tải trọng động đất theo tiêu chuẩn Mỹ Uniform Building Code UBC94",
      "                                ooo000ooo",
      "",
      "",
      "",
      "1.Thông tin về công trình",
      "  - Số tầng               : " + std::to_string(n),
      "  - Chiều rộng            : " + f3(in.D) + " m",
      "  - Chiều sâu             : " + f3(in.L) + " m",
      "  - Loại kết cấu          : " + in.kindText,
      "  - Cấp động đất          : " + in.zoneText,
      "",
      "2.Kết quả tính toán tải trọng động đất",
      "  - Hệ số                    Ct: " + f3(in.Ct),
      "  - Hệ số                    Rw: " + f3(in.Rw),
      "  - Hệ số vùng động đất      Z : " + f3(in.Z),
      "  - Hệ số loại đất           S : " + f3(in.S),
      "  - Hệ số tầm quan trọng CT  S : " + f3(in.I),
      "  - Chu kỳ dao động          T : " + f3(r.T) + " s",
      "  - Hệ số động đất           C : " + f3(r.C) +
          (r.floorGoverns ? " (= 80% C theo chu kỳ phương pháp A " + f3(r.methodAT) + " s)" : ""),
      "  - Tổng lực cắt             V : " + f3(r.V) + " tấn",
      "",
      "  Tầng  H tầng      Wi        Ft ",
      "         (Mét)     (Tấn)    (Tấn)"};
  // Reads the force texts just written, so it must stay after the loop that fills column 3.
  for (int j = 1; j <= n; ++j)
    l.push_back(PadLeft(grid[j][0], 5) + PadLeft(grid[j][1], 8) + PadLeft(grid[j][2], 10) + PadLeft(grid[j][3], 10));
  // A false result here leaves the new forces in the grid and the result already handed over.
  return WriteReportLines(report, l);
}

}  // namespace zeb
