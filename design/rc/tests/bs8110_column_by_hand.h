#pragma once

// BS 8110 columns worked by hand for the tests to hold designs to: the
// standard's additional moment of slenderness, a strain analysis of a
// section with its bars on two faces, and the section design's required
// area under the standard's moments. cm, kG.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/model.h"
#include "design/rc/bar_selection.h"

namespace zeb::rc_test {

// fcu as the engineer works it: 0.65 of the cube strength, 250# for code 3;
// for code 5 B20 (20 MPa at 95 % with a variation of 0.135) has a mean cube
// strength of 20 / (1 - 1.64 x 0.135) = 25.69 MPa, 256.9 kG/cm2 at the
// tables' 10 kG/cm2 a MPa. AII: fy 3000.
inline double HandFcu(int code) { return code == kCode356Bs8110 ? 0.65 * 256.9 : 0.65 * 250; }
inline constexpr double kHandFy = 3000;

// The main-bar diameters the design run's test columns are given: 10 to
// 25 mm (frame_design_fixture.h).
inline constexpr int kLowestBar = 3, kHighestBar = 10;

// The unit systems the BS 8110 sweeps design the same columns in.
struct SweepUnits {
  const char* name;
  int length, force;
};
inline constexpr SweepUnits kSweepUnits[] = {
    {"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};

// A sweep's deterministic sample: every nth row of a table from row `first`
// (taken modulo n), so that runs with different first rows cover different
// rows. With n sharing no factor with any dimension's count, each sample
// still holds every value of every dimension.
template <class Row>
std::vector<Row> EveryNth(const std::vector<Row>& table, std::size_t n, std::size_t first) {
  std::vector<Row> out;
  for (std::size_t i = first % n; i < table.size(); i += n) out.push_back(table[i]);
  return out;
}

// The standard's additional moment of one plane (cm, kG): depth h in the
// plane, width b across it, bars at cover c (to their centres: the effective
// depth of Nbal = 0.25 fcu b d is d = h - c), le the effective length.
inline double StandardAdditionalMoment(double h, double b, double c, double le, double N, double As, double fcu,
                                double fy, double grossArea) {
  const double bPrime = h <= b || (h < 3 * b && le / h <= 20) ? h : b;
  const double betaA = (le / bPrime) * (le / bPrime) / 2000;
  const double Nuz = 0.45 * fcu * grossArea + 0.87 * fy * As;
  const double Nbal = 0.25 * fcu * b * (h - c);
  const double K = std::min(std::fabs((Nuz - N) / (Nuz - Nbal)), 1.0);
  return N * betaA * K * h;
}

// One row of bars across a plane of bending: its depth from the compressed
// face and its area (cm, cm2).
struct BarRowAt {
  double depth = 0, area = 0;
};

// The moment about the middle of a section B wide and D deep that carries N
// with the bar rows given, by equilibrium of BS 8110's block (0.45 fcu over
// 0.9 x) and bars at 0.87 fy, elastic below it (Es 2.0e6 kG/cm2, concrete
// strain 0.0035 at the compressed face), a bar inside the block in the place
// of its concrete (0.45 fcu off the bar); -1 where it cannot carry N. cm, kG.
inline double RowsCapacity(double B, double D, const std::vector<BarRowAt>& rows, double N, double fcu, double fy) {
  const auto axial = [&](double x, double& M) {
    const double block = std::min(0.9 * x, D);
    double F = 0.45 * fcu * B * block;
    M = F * (D / 2 - block / 2);
    for (const BarRowAt& r : rows) {
      double stress = std::clamp(0.0035 * (x - r.depth) / x * 2.0e6, -0.87 * fy, 0.87 * fy);
      if (r.depth < block) stress -= 0.45 * fcu;
      F += stress * r.area;
      M += stress * r.area * (D / 2 - r.depth);
    }
    return F;
  };
  double M = 0;
  if (axial(1e7, M) < N) return -1;
  double low = 1e-6, high = 1e7;
  for (int i = 0; i < 200; ++i) {
    const double x = (low + high) / 2;
    (axial(x, M) < N ? low : high) = x;
  }
  axial(high, M);
  return M;
}

// The moment about the middle of a strip B wide and D deep that carries N
// with As split equally between its two faces at cover c, by RowsCapacity's
// equilibrium; -1 where the strip cannot carry N at all. cm, kG.
inline double StripCapacity(double B, double D, double c, double As, double N, double fcu, double fy) {
  return RowsCapacity(B, D, {{c, As / 2}, {D - c, As / 2}}, N, fcu, fy);
}

// The section design's required area (cm2) for one area As tried, with the
// standard's additional moments: the main direction by the larger bending
// stress, or by its whole moment over its effective depth where the
// additional moments turn it, carries its moment and its additional
// moment with the enhanced share of the other's moment and additional
// moment; the other direction alone carries its own two.
inline double RequiredWithStandardMoment(double b, double h, double c, double le, double N, double Mb, double Mh, double As,
                                  double fcu, double fy) {
  const bool mbMain = Mh / (b * h * h / 6) <= Mb / (h * b * b / 6) * (1 + 1e-6);
  const double D = mbMain ? b : h, B = mbMain ? h : b;
  const double d = D - 2 * c, d2 = B - 2 * c;
  const double main = mbMain ? Mb : Mh, other = mbMain ? Mh : Mb;
  const double n = N / (b * h * fcu);
  const double beta = n < 0.1 ? 1 - 1.2 * n : n < 0.2 ? 0.88 - 1.1 * (n - 0.1) : n < 0.3 ? 0.77 - 1.2 * (n - 0.2)
                      : n < 0.4 ? 0.65 - 1.2 * (n - 0.3) : n < 0.5 ? 0.53 - 1.1 * (n - 0.4)
                      : n < 0.6 ? 0.42 - 1.1 * (n - 0.5) : 0.30;
  const auto area = [&](double M, double Dp, double Bp, double dp) {
    const double e = M / N, t = e / Dp, y = N / (0.9 * Bp * fcu);
    if (t <= 0.3) return (N / ((0.5 - t) * (2 + t)) - 0.4 * fcu * b * h) / (0.75 * fy);
    if (2 * dp - Dp <= 0) return HUGE_VAL;
    if (y <= 0.3 * dp) return 3 * N * (e + y - Dp / 2) / (fy * (2 * dp - Dp));
    return ((e + dp - Dp / 2) * N - 0.19 * fcu * Bp * dp * dp) / (0.4 * fy * (2 * dp - Dp));
  };
  // Bent about both axes, each axis its moment and its own additional
  // moment; the one larger by M/h' takes beta (h'/b') times the other's
  // whole, and the other axis carries its own alone. Bent about one axis,
  // only that plane's additional moment enters the enhanced moment.
  // A column too deep or too slender about its major axis for b' = h is
  // held besides to bending about both axes, the major axis's additional
  // moment over its own depth, the minor's over the width even with no
  // moment of its own.
  const double otherAdditional = StandardAdditionalMoment(B, D, c, le, N, As, fcu, fy, b * h);
  const double squash = 0.45 * fcu * b * h + 0.87 * fy * As;
  if (N > squash) return HUGE_VAL;
  const auto combined = [&](double mainTotal, double otherTotal) {
    if (otherTotal / d2 > mainTotal / d * (1 + 1e-6))
      return std::max(area(otherTotal + beta * (d2 / d) * mainTotal, B, D, d2), area(mainTotal, D, B, d));
    return std::max(area(mainTotal + beta * (d / d2) * otherTotal, D, B, d), area(other + otherAdditional, B, D, d2));
  };
  double required = combined(main + StandardAdditionalMoment(D, B, c, le, N, As, fcu, fy, b * h),
                             other + (other != 0 ? otherAdditional : 0));
  if (D > B && (D >= 3 * B || le / D > 20)) {
    const double Nuz = 0.45 * fcu * b * h + 0.87 * fy * As;
    const double K = std::min(std::fabs((Nuz - N) / (Nuz - 0.25 * fcu * B * (D - c))), 1.0);
    required = std::max(required, combined(main + N * (le / D) * (le / D) / 2000 * K * D, other + otherAdditional));
  }
  return required;
}

}  // namespace zeb::rc_test

namespace zeb::rc_test {

// BS 8110's beta for the other moment of a biaxially bent column, by n =
// N / (b h fcu): 1.0 at 0, 0.88 at 0.1, 0.77 at 0.2, 0.65 at 0.3, 0.53 at
// 0.4, 0.42 at 0.5, 0.30 from 0.6, straight between.
inline double StandardBeta(double n) {
  static const double at[] = {1.0, 0.88, 0.77, 0.65, 0.53, 0.42, 0.30};
  if (n >= 0.6) return 0.30;
  const int i = static_cast<int>(n / 0.1);
  return at[i] + (at[i + 1] - at[i]) * (n / 0.1 - i);
}

// How far As (cm2; half of it on each face of a plane of bending, at cover
// c to the bars' centres) carries the standard's moments of a column b x
// h, le long, under N with Mb (in the plane of b) and Mh, by a strain
// analysis of the section: the smallest of capacity over moment, at least 1
// where it carries, 0 where N is above what any neutral axis carries. The
// standard's moments: each axis its moment and its additional moment (N au,
// au = (le/b')^2/2000 K h, K = (Nuz - N)/(Nuz - Nbal) with Nbal = 0.25 fcu b
// (h - c), bent about one axis only that axis's); the axis whose moment over
// its effective depth (h' = h - c) is the larger takes beta h'/b' times the
// other's; the other axis carries its own moment and additional moment
// alone; a column too deep (h >= 3 b) or too slender (le/h > 20) about its
// major axis is also held to bending about both axes with its minor axis's
// additional moment and the major's over its own depth. No moment is taken
// below N emin, emin = 0.05 of the depth in its plane up to 2 cm, one axis
// at a time. cm, kG. StandardMomentsMarginWith takes the moments each
// plane of bending carries with N from capB (the plane of b: depth b, width
// h) and capH (the plane of h), each called with no arguments (-1 where the
// plane cannot carry N); StandardMomentsMargin takes As half on each face.
template <class CapB, class CapH>
double StandardMomentsMarginWith(double b, double h, double c, double le, double N, double Mb, double Mh, double As,
                                 double fcu, double fy, CapB capB, CapH capH) {
  Mb = std::fabs(Mb), Mh = std::fabs(Mh);
  const bool mbMain = Mh / (b * h * h / 6) <= Mb / (h * b * b / 6) * (1 + 1e-6);
  const double D = mbMain ? b : h, B = mbMain ? h : b;
  const double main = mbMain ? Mb : Mh, other = mbMain ? Mh : Mb;
  const double dMain = D - c, dOther = B - c;
  const double beta = StandardBeta(N / (b * h * fcu));
  const double capMain = mbMain ? capB() : capH(), capOther = mbMain ? capH() : capB();
  if (capMain < 0 || capOther < 0) return 0;
  const double otherAdditional = StandardAdditionalMoment(B, D, c, le, N, As, fcu, fy, b * h);
  const auto least = [&](double M, double depth) { return std::max(M, N * std::min(0.05 * depth, 2.0)); };
  const auto margin = [&](double mainTotal, double otherTotal, double otherAlone) {
    if (otherTotal / dOther > mainTotal / dMain * (1 + 1e-6))
      return std::min(capOther / least(otherTotal + beta * dOther / dMain * mainTotal, B), capMain / least(mainTotal, D));
    return std::min(capMain / least(mainTotal + beta * dMain / dOther * otherTotal, D), capOther / least(otherAlone, B));
  };
  double m = margin(main + StandardAdditionalMoment(D, B, c, le, N, As, fcu, fy, b * h),
                    other + (other != 0 ? otherAdditional : 0), other + otherAdditional);
  if (D > B && (D >= 3 * B || le / D > 20)) {
    const double Nuz = 0.45 * fcu * b * h + 0.87 * fy * As;
    const double K = std::min(std::fabs((Nuz - N) / (Nuz - 0.25 * fcu * B * (D - c))), 1.0);
    m = std::min(m, margin(main + N * (le / D) * (le / D) / 2000 * K * D, other + otherAdditional,
                           other + otherAdditional));
  }
  return m;
}

inline double StandardMomentsMargin(double b, double h, double c, double le, double N, double Mb, double Mh,
                                    double As, double fcu, double fy) {
  return StandardMomentsMarginWith(
      b, h, c, le, N, Mb, Mh, As, fcu, fy, [&] { return StripCapacity(h, b, c, As, N, fcu, fy); },
      [&] { return StripCapacity(b, h, c, As, N, fcu, fy); });
}

// As in a plane of depth D with the share `atFaces` of it half at each of
// the two faces it bends (at c) and the rest spread evenly from c to D - c
// (400 equal pieces, each at its middle).
inline std::vector<BarRowAt> SharedRows(double D, double c, double As, double atFaces) {
  std::vector<BarRowAt> rows;
  if (atFaces > 0) rows = {{c, As * atFaces / 2}, {D - c, As * atFaces / 2}};
  constexpr int kPieces = 400;
  if (atFaces < 1)
    for (int i = 0; i < kPieces; ++i) rows.push_back({c + (D - 2 * c) * (i + 0.5) / kPieces, As * (1 - atFaces) / kPieces});
  return rows;
}

// How far As carries the standard's moments of a space frame's column, its
// bars as its result states them and its drawings may lay them: the least
// margin of three placements. Round the perimeter of the bars' centres
// (b - 2c by h - 2c: the plane of b has (h - 2c)/(b + h - 4c) of the bars at
// its two faces, the rest along its sides); all on the pair of faces Mh
// bends (at the faces for Mh, spread along b for Mb); all on the pair Mb
// bends. plane: a plane frame's column, drawn on the pair Mh bends only.
//
// With the engineer's diameters lowest..highest given (a space frame's
// column designed for the bars its frames draw), each of the last two
// placements is the frame drawing's: half the total on a face of its pair
// as the drawing's bar selection chooses it (SelectRectColumnBars, one row
// first, smallest area first, the face as long as the pair is wide, at the
// nearest cover of the column, `nearestCover` where it is not c), the
// other pair's faces their two corner bars, drawn 4 cm from the face; the
// plane those faces bend carries the better of the bars spread along its
// sides and those corner bars with the rest of As (if any) at its middle,
// the least any bars between the corners give.
inline double PlacedMomentsMargin(double b, double h, double c, double le, double N, double Mb, double Mh, double As,
                                  double fcu, double fy, bool plane = false, int lowest = 0, int highest = 0,
                                  double nearestCover = 0) {
  const double sb = (h - 2 * c) / (b + h - 4 * c), sh = (b - 2 * c) / (b + h - 4 * c);
  std::vector<std::pair<double, double>> placements = {{sb, sh}, {0, 1}};
  if (!plane) placements.push_back({1, 0});
  // The corner bars' area at each face of the plane of depth D when the
  // face bars lie on faces `width` long, `depth` apart; 0 without them.
  const auto cornerArea = [&](double width, double depth) {
    if (lowest == 0 || plane) return 0.0;
    const BarLayout face =
        SelectRectColumnBars(kLengthCm, lowest, highest, As / 2, width, depth, BarLayout{}, nearestCover > 0 ? nearestCover : c)
            .Result;
    return face.Kind == 0 ? 0.0 : 2.0 * BarAreas[face.Index1];
  };
  const auto capacity = [&](double B, double D, double share, double corners) {
    double spread = RowsCapacity(B, D, SharedRows(D, c, As, share), N, fcu, fy);
    if (share > 0 || corners <= 0) return spread;
    const std::vector<BarRowAt> rows = {{4, corners}, {D - 4, corners}, {D / 2, std::max(0.0, As - 2 * corners)}};
    return std::max(spread, RowsCapacity(B, D, rows, N, fcu, fy));
  };
  double least = HUGE_VAL;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const auto [shareB, shareH] = placements[i];
    // The second placement's face bars on the faces Mh bends (b long), the third's on Mb's.
    const double corners = i == 1 ? cornerArea(b, h) : i == 2 ? cornerArea(h, b) : 0;
    least = std::min(least, StandardMomentsMarginWith(
                                b, h, c, le, N, Mb, Mh, As, fcu, fy,
                                [&] { return capacity(h, b, shareB, i == 1 ? corners : 0); },
                                [&] { return capacity(b, h, shareH, i == 2 ? corners : 0); }));
  }
  return least;
}


// How far As carries the standard's moments of a space frame's column with
// its face bars on the one pair its station states and all its frames lay:
// half of As at each face of the pair Mh bends (mhPair; at c in the plane
// of h) or of the pair Mb bends, those bars spread from c to the other
// side's c along the other plane's depth (the drawings lay them evenly
// from corner to corner).
inline double PairMomentsMargin(double b, double h, double c, double le, double N, double Mb, double Mh, double As,
                                double fcu, double fy, bool mhPair) {
  return StandardMomentsMarginWith(
      b, h, c, le, N, Mb, Mh, As, fcu, fy,
      [&] { return RowsCapacity(h, b, SharedRows(b, c, As, mhPair ? 0 : 1), N, fcu, fy); },
      [&] { return RowsCapacity(b, h, SharedRows(h, c, As, mhPair ? 1 : 0), N, fcu, fy); });
}

// The least total (cm2, from `least` up to `most`, found to within `step`
// by halving: more bars carry more) that the pair mhPair carries; 0 when
// it does not carry `most`.
inline double OnePairNeed(double b, double h, double c, double le, double N, double Mb, double Mh, double fcu,
                          double fy, double least, double most, bool mhPair, double step = 0.01) {
  const auto carries = [&](double As) { return PairMomentsMargin(b, h, c, le, N, Mb, Mh, As, fcu, fy, mhPair) >= 1; };
  if (!carries(most)) return 0;
  double low = least, high = most;
  if (carries(low)) high = low;
  while (high - low > step) {
    const double mid = (low + high) / 2;
    (carries(mid) ? high : low) = mid;
  }
  return high;
}

// The least total that either pair carries (OnePairNeed), and into mhPair
// the pair that needs the lesser; 0 when neither carries `most`.
inline double PairNeed(double b, double h, double c, double le, double N, double Mb, double Mh, double fcu, double fy,
                       double least, double most, bool& mhPair, double step = 0.01) {
  double need = 0;
  for (bool pair : {true, false}) {
    const double high = OnePairNeed(b, h, c, le, N, Mb, Mh, fcu, fy, least, most, pair, step);
    if (high > 0 && (need == 0 || high < need)) need = high, mhPair = pair;
  }
  return need;
}

// Whether one column face `lengthCm` long holds `as` cm2 in one row of bars
// of `barMm` (laid 4 cm in from the face's ends, the drawings' row, each bar
// counted by ((apart - 8) / (apart - 2c))^2, at most 1, against the design's
// cover c across a section `apartCm` deep), at least 1.5 diameters clear:
// (length - 8) / (n - 1) - d >= 1.5 d.
inline bool FaceHoldsOneRow(double as, double lengthCm, double apartCm, double c, double barMm = 25) {
  const double d = barMm / 10, a = 3.14159265358979 * d * d / 4;
  const double share = std::min(1.0, std::pow((apartCm - 8) / (apartCm - 2 * c), 2));
  int n = 2;
  while (n * a * share < as && n < 200) ++n;
  return (lengthCm - 8) / (n - 1) - d >= 1.5 * d - 1e-6;
}

}  // namespace zeb::rc_test
