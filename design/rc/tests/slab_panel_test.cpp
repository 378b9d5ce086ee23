#include "design/rc/slab_panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

constexpr double kFourth = 1e-4;  // one in the fourth decimal

// ---- Coefficient table -------------------------------------------------

struct GivenRow {
  int scheme;
  double r;
  SlabCoefficients c;
};

// The printed rows r = 1.0, 1.5 and 2.0 of every scheme (1.0 and 1.5 for 10
// and 11) and the 20 published rows of scheme 9.
const GivenRow kGivenRows[] = {
    {1, 1.0, {0.0365, 0.0365, 0, 0, 0, 0}},           {1, 1.5, {0.0480, 0.0214, 0, 0, 0, 0}},
    {1, 2.0, {0.0473, 0.0118, 0, 0, 0, 0}},           {2, 1.0, {0.0334, 0.0273, 0, 0.0892, 0, 0}},
    {2, 1.5, {0.0350, 0.0119, 0, 0.0772, 0, 0}},      {2, 2.0, {0.0303, 0.0056, 0, 0.0640, 0, 0}},
    {3, 1.0, {0.0273, 0.0334, 0.0893, 0, 0, 0}},      {3, 1.5, {0.0420, 0.0228, 0.0620, 0, 0, 0}},
    {3, 2.0, {0.0443, 0.0142, 0.0338, 0, 0, 0}},      {4, 1.0, {0.0267, 0.0180, 0, 0.0694, 0, 0}},
    {4, 1.5, {0.0235, 0.0066, 0, 0.0533, 0, 0}},      {4, 2.0, {0.0193, 0.0030, 0, 0.0412, 0, 0}},
    {5, 1.0, {0.0180, 0.0267, 0.0694, 0, 0, 0}},      {5, 1.5, {0.0341, 0.0214, 0.0621, 0, 0, 0}},
    {5, 2.0, {0.0400, 0.0146, 0.0397, 0, 0, 0}},      {6, 1.0, {0.0269, 0.0269, 0.0625, 0.0625, 0, 0}},
    {6, 1.5, {0.0324, 0.0144, 0.0310, 0.0695, 0, 0}}, {6, 2.0, {0.0294, 0.0074, 0.0147, 0.0588, 0, 0}},
    {7, 1.0, {0.0226, 0.0198, 0.0417, 0.0556, 0, 0}}, {7, 1.5, {0.0225, 0.0086, 0.0169, 0.0506, 0, 0}},
    {7, 2.0, {0.0189, 0.0040, 0.0076, 0.0404, 0, 0}}, {8, 1.0, {0.0198, 0.0226, 0.0556, 0.0417, 0, 0}},
    {8, 1.5, {0.0285, 0.0146, 0.0354, 0.0597, 0, 0}}, {8, 2.0, {0.0280, 0.0081, 0.0187, 0.0555, 0, 0}},
    {10, 1.0, {0.0099, 0.0457, 0.0853, 0, 0, 0.0510}}, {10, 1.5, {0.0095, 0.0556, 0.1155, 0, 0, 0.0821}},
    {11, 1.0, {0.0457, 0.0090, 0.0510, 0.0855, 0, 0}}, {11, 1.5, {0.0311, 0.0059, 0.0297, 0.0562, 0, 0}},
    // Scheme 9, published rows.
    {9, 1.00, {0.0179, 0.0179, 0.0417, 0.0417, 0, 0}}, {9, 1.05, {0.0187, 0.0171, 0.0394, 0.0437, 0, 0}},
    {9, 1.10, {0.0194, 0.0161, 0.0372, 0.0450, 0, 0}}, {9, 1.15, {0.0200, 0.0150, 0.0349, 0.0461, 0, 0}},
    {9, 1.20, {0.0204, 0.0142, 0.0325, 0.0468, 0, 0}}, {9, 1.25, {0.0207, 0.0133, 0.0303, 0.0473, 0, 0}},
    {9, 1.30, {0.0208, 0.0123, 0.0281, 0.0475, 0, 0}}, {9, 1.35, {0.0210, 0.0115, 0.0262, 0.0474, 0, 0}},
    {9, 1.40, {0.0210, 0.0107, 0.0240, 0.0473, 0, 0}}, {9, 1.45, {0.0209, 0.0100, 0.0223, 0.0469, 0, 0}},
    {9, 1.50, {0.0208, 0.0093, 0.0206, 0.0464, 0, 0}}, {9, 1.55, {0.0206, 0.0086, 0.0191, 0.0459, 0, 0}},
    {9, 1.60, {0.0205, 0.0080, 0.0177, 0.0452, 0, 0}}, {9, 1.70, {0.0200, 0.0069, 0.0152, 0.0438, 0, 0}},
    {9, 1.75, {0.0197, 0.0064, 0.0141, 0.0431, 0, 0}}, {9, 1.80, {0.0195, 0.0060, 0.0131, 0.0423, 0, 0}},
    {9, 1.85, {0.0192, 0.0056, 0.0122, 0.0415, 0, 0}}, {9, 1.90, {0.0190, 0.0052, 0.0113, 0.0408, 0, 0}},
    {9, 1.95, {0.0186, 0.0049, 0.0107, 0.0400, 0, 0}}, {9, 2.00, {0.0183, 0.0046, 0.0098, 0.0392, 0, 0}},
};

TEST(SlabPanelCoefficients, EveryGivenRowIsMatched) {
  for (const GivenRow& g : kGivenRows) {
    const SlabCoefficients c = LookupSlabPanelCoefficients(g.scheme, g.r);
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(c[i], g.c[i], kFourth) << "scheme " << g.scheme << " r " << g.r << " column " << i + 1;
  }
}

// The plate strip method the table was made by, worked out independently:
// ends of a strip: deflection factor c, span moment m, fixed-end moment k.
struct StripEnds {
  double c, m, k;
};
constexpr StripEnds kHingedBoth{5, 1.0 / 8, 0}, kFixedOne{2, 9.0 / 128, 1.0 / 8}, kFixedBoth{1, 1.0 / 24, 1.0 / 12};

SlabCoefficients Method(int scheme, double r) {
  // Strips spanning L1 (held by the edges of length L2), then spanning L2.
  const StripEnds ends[10][2] = {{},
                                 {kHingedBoth, kHingedBoth},
                                 {kFixedOne, kHingedBoth},
                                 {kHingedBoth, kFixedOne},
                                 {kFixedBoth, kHingedBoth},
                                 {kHingedBoth, kFixedBoth},
                                 {kFixedOne, kFixedOne},
                                 {kFixedBoth, kFixedOne},
                                 {kFixedOne, kFixedBoth},
                                 {kFixedBoth, kFixedBoth}};
  const StripEnds s1 = ends[scheme][0], s2 = ends[scheme][1];
  const double r4 = std::pow(r, 4);
  const double q1 = s2.c * r4 / (s1.c + s2.c * r4), q2 = 1 - q1;  // equal mid-panel deflection
  const double nu1 = 1 - 20.0 / 3 * s1.m * q1 / (r * r), nu2 = 1 - 20.0 / 3 * s2.m * q2 * r * r;
  return {nu1 * s1.m * q1 / r, nu2 * s2.m * q2 * r, q2 * s2.k * r, q1 * s1.k / r, 0, 0};
}

TEST(SlabPanelCoefficients, EveryRowOfSchemesOneToNineFollowsThePlateMethod) {
  for (int scheme = 1; scheme <= 9; ++scheme) {
    for (int i = 0; i <= 20; ++i) {
      const double r = 1 + 0.05 * i;
      const SlabCoefficients c = LookupSlabPanelCoefficients(scheme, r), m = Method(scheme, r);
      for (int col = 0; col < 6; ++col) {
        if (scheme == 2 && i == 20 && col == 3) continue;  // published 0.0640, the method 0.0610
        // Published values differ from the method by rounding of the
        // printed tables, never more than 0.0002.
        EXPECT_NEAR(c[col], m[col], 2e-4) << "scheme " << scheme << " r " << r << " column " << col + 1;
      }
    }
  }
  // Hand-worked, scheme 1 at r = 1.5: q1 = 5.0625/6.0625 = 0.83505,
  // ν = 1 − (5/6)(2.25/6.0625) = 0.69072, α1 = 0.83505 × 0.69072 / 8 / 1.5.
  EXPECT_NEAR(Method(1, 1.5)[0], 0.04806, 1e-5);
  // An unpublished row is the method rounded to four decimals: scheme 6 at
  // r = 1.25: q1 = 2 × 2.4414 / (2 + 2 × 2.4414) = 0.70940.
  EXPECT_NEAR(LookupSlabPanelCoefficients(6, 1.25)[3], 0.70940 / 8 / 1.25, 6e-5);
}

TEST(SlabPanelCoefficients, InterpolatesBetweenRowsAndHoldsTheLastRowBeyondIt) {
  // Scheme 1, halfway between r = 1.00 (0.0365) and r = 1.05 (0.0382).
  EXPECT_NEAR(LookupSlabPanelCoefficients(1, 1.025)[0], (0.0365 + 0.0382) / 2, 1e-9);
  // Scheme 10 between its two rows: β1 at r = 1.2 is 0.0853 + 0.4 × 0.0302.
  EXPECT_NEAR(LookupSlabPanelCoefficients(10, 1.2)[2], 0.09738, 1e-9);
  // Schemes 10 and 11 go on past their published rows to r = 2 with the
  // plate's rows 1.75 and 2.0: at 1.8, β2 of scheme 11 is
  // 0.0478 + 0.2 × (0.0417 − 0.0478) = 0.04658, the long edge of scheme 10
  // 0.0932 + 0.2 × (0.1014 − 0.0932) = 0.09484 (they used to keep the r = 1.5
  // row, 0.0562 and 0.0821, up to r = 2).
  EXPECT_NEAR(LookupSlabPanelCoefficients(11, 1.8)[3], 0.04658, 1e-9);
  EXPECT_NEAR(LookupSlabPanelCoefficients(10, 1.8)[5], 0.09484, 1e-9);
  // Held beyond the last row.
  EXPECT_NEAR(LookupSlabPanelCoefficients(10, 2.5)[5], 0.1014, 1e-9);
  const SlabCoefficients none = LookupSlabPanelCoefficients(12, 1.2);
  for (double v : none) EXPECT_EQ(v, 0);
}

// ---- Moments ------------------------------------------------------------

SlabPanelRecord Panel(double s12, double s23, std::array<int, 4> codes, double q = 1) {
  SlabPanelRecord p;
  p.SlabSide12 = static_cast<float>(s12);
  p.SlabSide23 = static_cast<float>(s23);
  p.SlabLoad = static_cast<float>(q);
  for (int i = 0; i < 4; ++i) p.SlabEdgeCodes[i + 1] = static_cast<std::uint8_t>(codes[i]);
  return p;
}

constexpr int F = kEdgeFixed, H = kEdgeHinged, X = kEdgeFree;

struct MomentCase {
  const char* what;
  double s12, s23;
  std::array<int, 4> codes;  // edges 1-2, 2-3, 3-4, 4-1
  std::array<double, 6> M;   // edges 1-2, 2-3, 3-4, 4-1, span along 1-2, span along 2-3
};

const MomentCase kMomentCases[] = {
    // L = 4, q = 1: qL² = 16.
    {"square hinged: 0.0365 × 16", 4, 4, {H, H, H, H}, {0, 0, 0, 0, 0.584, 0.584}},
    {"square fixed: spans 0.0179 × 16, edges 0.0417 × 16", 4, 4, {F, F, F, F},
     {0.6672, 0.6672, 0.6672, 0.6672, 0.2864, 0.2864}},
    // 3 × 4.5, P = 13.5; scheme 2 at r = 1.5: 0.0350, 0.0119, β2 0.0772.
    {"long edge 2-3 fixed", 3, 4.5, {H, F, H, H}, {0, 1.0422, 0, 0, 0.4725, 0.16065}},
    {"the same panel turned", 4.5, 3, {F, H, H, H}, {1.0422, 0, 0, 0, 0.16065, 0.4725}},
    // Scheme 9 turned: short edges 2-3, 4-1 take β2 (edges of L2 = 4.5 take 0.0464).
    {"fixed all round, sides in the other order", 4.5, 3, {F, F, F, F},
     {0.0464 * 13.5, 0.0206 * 13.5, 0.0464 * 13.5, 0.0206 * 13.5, 0.0093 * 13.5, 0.0208 * 13.5}},
    // r = 2.0 still the table: scheme 1, α1 0.0473 × P 8.
    {"r 2.0 hinged", 2, 4, {H, H, H, H}, {0, 0, 0, 0, 0.3784, 0.0944}},
    // r = 2.01, long edges hinged: one way, qL1²/8 = 4/8.
    {"r 2.01 hinged", 2, 4.02, {H, H, H, H}, {0, 0, 0, 0, 0.5, 0}},
    {"r 2.5 long edges fixed: qL1²/24 and /12", 2, 5, {H, F, H, F}, {0, 4.0 / 12, 0, 4.0 / 12, 4.0 / 24, 0}},
    // The strip fixed at one end and hinged at the other: the fixed end qL1²/8 = 0.5, the span's largest
    // moment 9 qL1²/128 = 9 × 4 / 128 = 0.28125, 3 L1 / 8 from the hinge (it was qL1²/16 = 0.25).
    {"r 2.5 one long edge fixed: 9 qL1²/128 and qL1²/8", 2, 5, {F, H, F, F}, {0, 0, 0, 0.5, 0.28125, 0}},
    // Scheme 10 at r = 1.5: short edges β1 0.1155 P, fixed long edge 0.0821 P, free edge nothing.
    {"scheme 10", 3, 4.5, {F, F, F, X}, {1.55925, 1.10835, 1.55925, 0, 0.12825, 0.7506}},
    {"scheme 10 mirrored", 3, 4.5, {F, X, F, F}, {1.55925, 0, 1.55925, 1.10835, 0.12825, 0.7506}},
    // Scheme 11 at r = 1.5: the fixed short edge β1 0.0297 P, long edges β2 0.0562 P.
    {"scheme 11", 3, 4.5, {X, F, F, F}, {0, 0.7587, 0.40095, 0.7587, 0.41985, 0.07965}},
    {"a cantilever from edge 1-2: qL2²/2", 2, 3, {F, X, X, X}, {4.5, 0, 0, 0, 0, 0}},
    {"long edges free, short hinged: qL2²/8", 2, 3, {H, X, H, X}, {0, 0, 0, 0, 0, 9.0 / 8}},
    {"short edges free, long fixed: qL1²/24 and /12", 2, 3, {X, F, X, F}, {0, 4.0 / 12, 0, 4.0 / 12, 4.0 / 24, 0}},
};

TEST(SlabPanelMoments, TableOfPanels) {
  for (const MomentCase& c : kMomentCases) {
    SlabPanelRecord p = Panel(c.s12, c.s23, c.codes);
    ComputeSlabPanelMoments(p);
    EXPECT_EQ(p.SlabSchemeFound, 1) << c.what;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(p.SlabMoments[i + 1], c.M[i], 1e-4) << c.what << " moment " << i + 1;
  }
}

TEST(SlabPanelMoments, MomentsScaleWithTheLoad) {
  SlabPanelRecord p = Panel(4, 4, {H, H, H, H}, 0.8);
  ComputeSlabPanelMoments(p);
  EXPECT_NEAR(p.SlabMoments[5], 0.0365 * 0.8 * 16, 1e-5);
  p.SlabLoad = 0;
  ComputeSlabPanelMoments(p);
  EXPECT_EQ(p.SlabSchemeFound, 1);
  EXPECT_EQ(p.SlabMoments[5], 0);
}

TEST(SlabPanelMoments, UnsupportedPanelsFindNoSchemeAndKeepNoOldMoments) {
  const std::array<int, 4> refused[] = {{X, X, X, X}, {H, X, X, X}, {X, X, H, X}, {H, X, F, H}};
  for (const auto& codes : refused) {
    SlabPanelRecord p = Panel(4, 4, {F, F, F, F});
    ComputeSlabPanelMoments(p);
    ASSERT_EQ(p.SlabSchemeFound, 1);
    p.SlabEdgeCodes = {0, static_cast<std::uint8_t>(codes[0]), static_cast<std::uint8_t>(codes[1]),
                       static_cast<std::uint8_t>(codes[2]), static_cast<std::uint8_t>(codes[3])};
    ComputeSlabPanelMoments(p);
    EXPECT_EQ(p.SlabSchemeFound, 0);
    for (float m : p.SlabMoments) EXPECT_EQ(m, 0);
  }
  SlabPanelRecord zero = Panel(0, 4, {H, H, H, H});
  ComputeSlabPanelMoments(zero);
  EXPECT_EQ(zero.SlabSchemeFound, 0);
}

// ---- Strip steel --------------------------------------------------------

struct StripCase {
  const char* what;
  double M;  // T·m per m
  int d;
  float area, spacing;
};

// Grade 250# (Rn 110), AII (Ra 2800, α0 0.62, A0 0.4278); h 0.08 m, cover
// 0.015 m: h0 6.5 cm, b 100 cm.
const StripCase kStripCases[] = {
    // αm = 1e5 / (110 × 100 × 42.25) = 0.21517, ζ = 0.87738,
    // Fa = 1e5 / (2800 × 0.87738 × 6.5) = 6.2624; d8: 100 / (6.2624 / 0.50265) = 8.03 -> 80 mm.
    {"M 1.0, d8", 1.0, 8, 6.2624f, 80},
    // d10: 100 / (6.2624 / 0.78540) = 12.54 -> 120 mm, rounded down: 1000 × 0.78540 / 120 = 6.545
    // cm2 >= 6.2624 (130 mm gave 6.04).
    {"M 1.0, d10", 1.0, 10, 6.2624f, 120},
    // Fa = 1.7053: d8 at 29.5 cm, capped at 200 mm.
    {"M 0.3, d8", 0.3, 8, 1.7053f, 200},
    {"M negative, same steel", -1.0, 8, 6.2624f, 80},
    // M 0: the minimum 0.05 % × 100 × 6.5 = 0.325 cm2; 154.7 cm capped.
    {"M 0: minimum", 0, 8, 0.325f, 200},
    // αm = 0.538 > A0: too thin.
    {"too thin", 2.5, 8, 0, 0},
};

TEST(SlabPanelStrip, TableOfMoments) {
  RcMaterialsChoice choice = rc_test::Grade250AII();
  choice.lengthUnit = 1;
  choice.forceUnit = 1;
  for (const StripCase& c : kStripCases) {
    const SlabStripSteel s = DesignSlabStrip5574(choice, 0.08, 0.015, c.d, 0.05, c.M);
    EXPECT_NEAR(s.area, c.area, 1e-3) << c.what;
    EXPECT_EQ(s.spacing, c.spacing) << c.what;
  }
}

TEST(SlabPanelStrip, SameSteelInEveryUnitSystem) {
  // 1 T·m/m is 1000 kG·cm/cm and 9.80665 kN·mm/mm.
  struct Units {
    int length, force;
    double h, cover, M;
  } const systems[] = {{1, 1, 0.08, 0.015, 1.0}, {2, 2, 8, 1.5, 1000}, {3, 4, 80, 15, 9.80665}};
  for (const Units& u : systems) {
    RcMaterialsChoice choice = rc_test::Grade250AII();
    choice.lengthUnit = u.length;
    choice.forceUnit = u.force;
    const SlabStripSteel s = DesignSlabStrip5574(choice, u.h, u.cover, 8, 0.05, u.M);
    EXPECT_NEAR(s.area, 6.2624, 1e-3) << "length unit " << u.length;
    EXPECT_EQ(s.spacing, 80);
  }
}

TEST(SlabPanelStrip, ClassesUseTheirOwnTable) {
  // B20: Rb 115, ξR 0.623; αm = 0.20581, ζ = 0.88353, Fa = 6.2188.
  RcMaterialsChoice choice = rc_test::ClassB20AII();
  choice.lengthUnit = 1;
  choice.forceUnit = 1;
  EXPECT_NEAR(DesignSlabStrip356(choice, 0.08, 0.015, 8, 0.05, 1.0).area, 6.2188, 1e-3);
  choice.concrete = 16;  // no such class
  EXPECT_EQ(DesignSlabStrip356(choice, 0.08, 0.015, 8, 0.05, 1.0).area, 0);
  choice.concrete = 7;
  EXPECT_EQ(DesignSlabStrip356(choice, 0.01, 0.015, 8, 0.05, 0).area, 0);  // cover deeper than the slab
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A slab strip 1 m wide, t 0.10, covers 1.5 cm (h0 8.5 cm), 200# (Rn 90),
// AII (alpha0 0.62): M -2.80 T.m/m gives alpha_m = 280,000 / (90 x 100 x
// 8.5^2) = 0.4306 > A0 = 0.62 (1 - 0.31) = 0.4278: too thin, for the
// slab shells' strip as for the panel calculator, and no compression steel.
// Just under A0 both design the same bending steel, which passes the check.
TEST(SlabStrip, TooThinByTheSameRuleAsThePanelCalculator) {
  RcMaterialsChoice choice = rc_test::Grade250AII();
  choice.concrete = 2;  // 200#
  choice.lengthUnit = 1;
  choice.forceUnit = 1;
  const double Rn = 90, h0 = 8.5, A0 = 0.62 * (1 - 0.31);
  const RectSection strip{1, 0.10, 0.015, 0.015};
  ASSERT_GT(280000 / (Rn * 100 * h0 * h0), A0);
  for (double M : {-2.80, 2.80}) {
    const BeamSteel s = DesignSlabStripSteel5574(choice, strip, M, 0.425, 0.425);
    EXPECT_EQ(s.status, RcStatus::kSectionTooSmall) << M;
    EXPECT_EQ(s.bottom + s.top, 0) << M;
    EXPECT_EQ(DesignSlabStrip5574(choice, 0.10, 0.015, 8, 0.05, M).area, 0) << M;
  }
  // The largest moment that is not too thin, A0 Rn b h0^2, less a hair.
  const double most = A0 * Rn * 100 * h0 * h0 / 1e5 * (1 - 1e-6);
  for (double M : {-most, most, -1.0, 0.0, 1.0}) {
    const BeamSteel s = DesignSlabStripSteel5574(choice, strip, M, 0.425, 0.425);
    ASSERT_EQ(s.status, RcStatus::kDone) << M;
    const float panel = DesignSlabStrip5574(choice, 0.10, 0.015, 8, 0.05, M).area;
    EXPECT_NEAR(M >= 0 ? s.bottom : s.top, panel, 1e-4 * panel) << M;
    EXPECT_GE(CheckRectBeamMoment5574(choice, strip, M, s.bottom, s.top).moment, std::fabs(M) * (1 - 1e-9)) << M;
  }
}

}  // namespace
}  // namespace zeb
