#include "design/rc/biaxial_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

using rc_test::ClassB20AII;
using rc_test::Grade250AII;

// b 30, h 40, covers 4, le 300 (cm). 250#: fcu 162.5; AII: fy 3000.
const BiaxialSection kColumn{30, 40, 4, 4, 300};
// N 80 T; Mh 12 T·m (stress 1.2e6 / 8000 = 150) governs Mb 3 T·m (3e5 / 6000 = 50):
// D = 40, B = 30, d = 32, d2 = 22. It needs some 54 cm2, 5.8 % of (30 - 4)(40 - 4)
// = 936 cm2: more than the largest ratio (3 %, 28.08 cm2).
const BiaxialForces kHeavy{-80000, 3e5, 1.2e6};
// N 40 T; Mh 6 T·m (75) governs Mb 1.5 T·m (25), within the largest ratio.
const BiaxialForces kForces{-40000, 1.5e5, 6e5};

TEST(BiaxialBeta, Bands) {
  struct Case {
    double n, beta;
  } cases[] = {{0, 1}, {0.05, 0.94}, {0.1, 0.88}, {0.2, 0.77}, {0.41025641, 0.53 - 1.1 * 0.01025641},
               {0.599999, 0.3100011}, {0.6, 0.30}, {1.5, 0.30}};
  for (const Case& c : cases) EXPECT_NEAR(BiaxialBeta(c.n), c.beta, 1e-9) << c.n;
}

TEST(BiaxialColumn, EvaluationByHand) {
  // n = 80,000 / (40 x 30 x 162.5) = 0.4102564: beta = 0.5187179;
  // As 54: Nuz = 0.45 x 162.5 x 1200 + 0.87 x 3000 x 54 = 228,690. Each axis
  // its own additional moment, b' its own depth (40 < 3 x 30, le/h = 7.5):
  // about h, Nbal = 0.25 x 162.5 x 30 x 32 = 39,000, K = 148,690 / 189,690 =
  // 0.7838579, 80,000 (300/40)^2 / 2000 x K x 40 = 70,547.2; about b, Nbal =
  // 0.25 x 162.5 x 40 x 22 = 35,750, K = 148,690 / 192,940 = 0.7706541,
  // 80,000 (300/30)^2 / 2000 x K x 30 = 92,478.5. 1,270,547.2 / 32 governs
  // 392,478.5 / 22: Mt = 1,270,547.2 + 0.5187179 (32/22) 392,478.5 =
  // 1,566,671.8; e = 19.583397, t = 0.49 > 0.3; y = 80,000 / (0.9 x 30 x
  // 162.5) = 18.2336 > 0.3 d = 9.6: Areq = ((e + 32 - 20) 80,000 - 0.19 x
  // 162.5 x 30 x 32^2) / (0.4 x 3000 x 24) = 54.798325 > 54.
  // As 55: K 0.7867915 and 0.7737152, Mt 1,567,212.9, e = 19.590162,
  // Areq = 54.817116 <= 55.
  // Both lie above the largest ratio (3 % of (40 - 4) x 30 = 32.4 cm2 over
  // the smaller B h0, 28.08 over the check's (30 - 4) x 36): no bars beyond
  // it are placed, and there the section formulas' lever, 2 d - D = 24 cm
  // where the bars' layers lie 32 cm apart, no longer decides. The check
  // holds such an area to the strain analysis of the standard's moments
  // alone, worked here: 54 cm2 carries them, the largest ratio does not
  // (the design refuses).
  const double most = 0.03 * std::min(40 * (30 - 4.0), 30 * (40 - 4.0));
  ASSERT_GT(rc_test::RequiredWithStandardMoment(30, 40, 4, 300, 80000, 3e5, 1.2e6, 54, 162.5, 3000), 54);
  ASSERT_GE(rc_test::StandardMomentsMargin(30, 40, 4, 300, 80000, 3e5, 1.2e6, 54, 162.5, 3000), 1);
  ASSERT_LT(rc_test::StandardMomentsMargin(30, 40, 4, 300, 80000, 3e5, 1.2e6, most, 162.5, 3000), 1);
  EXPECT_TRUE(CheckBiaxialColumn5574(Grade250AII(), kColumn, kHeavy, 54).carries);
  EXPECT_FALSE(CheckBiaxialColumn5574(Grade250AII(), kColumn, kHeavy, most).carries);
  const BiaxialCheck ok = CheckBiaxialColumn5574(Grade250AII(), kColumn, kHeavy, 55);
  EXPECT_TRUE(ok.carries);
  EXPECT_NEAR(ok.n, 0.4102564, 1e-7);
}

TEST(BiaxialColumn, DesignStepsTheRatio) {
  // kHeavy: step 55 (51.48) needs 52.346, step 56 (52.416) needs 52.361, but
  // 52.416 / 936 = 5.6 % is above the largest ratio: too small.
  EXPECT_EQ(DesignBiaxialColumn5574(Grade250AII(), kColumn, kHeavy, 0).status, RcStatus::kSectionTooSmall);
  // kForces: n = 40,000 / (40 x 30 x 162.5) = 0.2051282, beta = 0.7638462;
  // y = 40,000 / (0.9 x 30 x 162.5) = 9.1168 <= 0.3 d = 9.6, so Areq = 3 N
  // (e + y - D/2) / (fy (2d - D)). Step 19, As = 936 x 0.019 = 17.784: Nuz =
  // 87,750 + 0.87 x 3000 x 17.784 = 134,166.2; about h K = 94,166.2 /
  // 95,166.2 = 0.9894921, 40,000 (300/40)^2 / 2000 x K x 40 = 44,527.1; about
  // b K = 94,166.2 / 98,416.2 = 0.9568161, 40,000 (300/30)^2 / 2000 x K x 30
  // = 57,409.0; Mt = 644,527.1 + 0.7638462 (32/22) 207,409.0 = 874,968.7,
  // e = 21.874216, Areq = 120,000 x 10.991025 / 72,000 = 18.3184 > 17.784.
  // Step 20, 18.72: e = 21.876255, Areq = 18.3218 <= 18.72: the result, 2 %
  // of 936.
  const BiaxialSteel r = DesignBiaxialColumn5574(Grade250AII(), kColumn, kForces, 0);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.total, 18.72, 1e-9);
  EXPECT_GT(r.eta, 1);
  // The class routine reports N / (b h fcu) in that place: B20 fcu 166.985.
  const BiaxialSteel c = DesignBiaxialColumn356(ClassB20AII(), kColumn, kForces, 0);
  EXPECT_NEAR(c.eta, 40000 / (40 * 30 * 166.985), 1e-6);
}

// No total above the largest ratio, 3 % of the area inside the bar layers.
// 30 x 30, covers 4, le 300, 400 T, 1 T.m: the concrete alone, 0.45 x 162.5
// x 900 = 65.8 T, leaves about (400,000 / ((0.5 - t)(2 + t)) - 0.4 x 162.5 x
// 900) / 2250 = 152 cm2 of steel (it was designed with 17.7 % of the
// section), above 3 % of 26 x 26 = 20.28 cm2: too small.
TEST(BiaxialColumn, AboveTheLargestRatioTheSectionIsTooSmall) {
  const BiaxialSection s{30, 30, 4, 4, 300};
  const BiaxialSteel r = DesignBiaxialColumn5574(Grade250AII(), s, {400000, 0, 1e5}, 0.9);
  EXPECT_EQ(r.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(r.total, 0);
  const BiaxialSteel light = DesignBiaxialColumn5574(Grade250AII(), s, {60000, 0, 1e5}, 0.9);
  ASSERT_EQ(light.status, RcStatus::kDone);
  EXPECT_LE(light.total, 0.03 * 676);
}

TEST(BiaxialColumn, DesignedAreaPassesItsOwnCheckAndHalfFails) {
  for (auto standard : {ConcreteStandard::k5574, ConcreteStandard::k356}) {
    const RcMaterialsChoice m = standard == ConcreteStandard::k5574 ? Grade250AII() : ClassB20AII();
    const BiaxialSteel d = DesignBiaxialColumn(standard, m, kColumn, kForces, 0);
    ASSERT_EQ(d.status, RcStatus::kDone);
    EXPECT_TRUE(CheckBiaxialColumn(standard, m, kColumn, kForces, d.total).carries);
    EXPECT_FALSE(CheckBiaxialColumn(standard, m, kColumn, kForces, d.total / 2).carries);
  }
}

TEST(BiaxialColumn, PlainBarsCountWithTheirOwnStrength) {
  // CI (group 5): fy 2200, its characteristic strength, not the 3000 of AII.
  // As 20.592: Nuz = 87,750 + 0.87 x 2200 x 20.592 = 127,163.1, K about h
  // 0.9886574 and about b 0.9535078, e = 21.867764, Areq = 120,000 x
  // 10.984573 / (2200 x 24) = 24.9649 > 20.592.
  RcMaterialsChoice ci = Grade250AII();
  ci.mainGroup = 5;
  EXPECT_FALSE(CheckBiaxialColumn5574(ci, kColumn, kForces, 20.592).carries);
  // Step 26 (24.336) needs 24.9799; step 27 (25.272) needs 24.9833 and carries.
  EXPECT_NEAR(DesignBiaxialColumn5574(ci, kColumn, kForces, 0).total, 25.272, 1e-9);
}

TEST(BiaxialColumn, MinimumAreaAndSignsAndTies) {
  // A minimum that suffices is returned whole, not its share of (b - cb)(h - ch).
  const BiaxialSteel light = DesignBiaxialColumn5574(Grade250AII(), kColumn, {-20000, 1e4, 1e4}, 12);
  EXPECT_DOUBLE_EQ(light.total, 12);
  // Signs do not matter.
  const BiaxialSteel a = DesignBiaxialColumn5574(Grade250AII(), kColumn, kForces, 0);
  const BiaxialSteel b = DesignBiaxialColumn5574(Grade250AII(), kColumn, {40000, -1.5e5, -6e5}, 0);
  EXPECT_DOUBLE_EQ(a.total, b.total);
  // Equal stresses (Mb / 6000 = Mh / 8000): Mb is the main moment, as with a
  // slightly larger Mb.
  const BiaxialSteel tie = DesignBiaxialColumn5574(Grade250AII(), kColumn, {-40000, 3e5, 4e5}, 0);
  const BiaxialSteel mbMain = DesignBiaxialColumn5574(Grade250AII(), kColumn, {-40000, 3e5 * (1 + 1e-12), 4e5}, 0);
  ASSERT_GT(tie.total, 0);
  EXPECT_DOUBLE_EQ(tie.total, mbMain.total);
  // Too much for the section: area 0.
  const BiaxialSteel over = DesignBiaxialColumn5574(Grade250AII(), kColumn, {-80000, 3e7, 3e7}, 0);
  EXPECT_EQ(over.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(over.total, 0);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// 15 x 15, covers 4: d = 15 - 2 x 4 = 7 and 2 d - D = -1. The formulas of
// large eccentricity divide by fy (2 d - D), which turns negative, so any
// area would "suffice": they do not decide. The bars' layers still lie 7 cm
// apart, and the strain analysis of the section does: 76.6 T is above the
// squash load of any placeable area (0.45 x 162.5 x 225 + 0.87 x 3000 x
// 6.75 = 34,071 kG), refused; 1 T with 0.01 T.m (e = 1 cm) is carried by
// the concrete nearly alone, designed at the minimum, which the strain
// analysis of the standard's moments carries.
TEST(BiaxialColumn, BarsBeyondTheMiddleAreHeldToTheStrainAnalysis) {
  const BiaxialSection s{15, 15, 4, 4, 300};
  const double d = 15 - 2 * 4.0;
  ASSERT_LE(2 * d - 15, 0);
  const BiaxialForces f{-76600, 0, 5e5};
  for (auto standard : {ConcreteStandard::k5574, ConcreteStandard::k356}) {
    const RcMaterialsChoice m = standard == ConcreteStandard::k5574 ? rc_test::Grade250AII() : rc_test::ClassB20AII();
    const BiaxialSteel r = DesignBiaxialColumn(standard, m, s, f, 0.225);
    EXPECT_EQ(r.status, RcStatus::kSectionTooSmall);
    EXPECT_EQ(r.total, 0);
    EXPECT_FALSE(CheckBiaxialColumn(standard, m, s, f, 0.03 * 225).carries);
    const BiaxialSteel light = DesignBiaxialColumn(standard, m, s, {-1000, 0, 1000}, 0.225);
    EXPECT_EQ(light.status, RcStatus::kDone);
    EXPECT_NEAR(light.total, 0.225, 1e-9);
    const double fcu = standard == ConcreteStandard::k5574 ? 162.5 : 0.65 * 256.9;
    EXPECT_GE(rc_test::StandardMomentsMargin(15, 15, 4, 300, 1000, 0, 1000, light.total, fcu, 3000), 1);
  }
}

// N above the squash load 0.45 fcu b h + 0.87 fy As is carried by no
// area: 30 x 30, covers 4, 250# (fcu 162.5), AII (fy 3000), As 5:
// 0.45 x 162.5 x 900 + 0.87 x 3000 x 5 = 78,862.5 kG.
TEST(BiaxialColumn, AboveTheSquashLoadNothingCarries) {
  const BiaxialSection s{30, 30, 4, 4, 300};
  const double squash = 0.45 * 162.5 * 900 + 0.87 * 3000 * 5;
  EXPECT_FALSE(CheckBiaxialColumn5574(rc_test::Grade250AII(), s, {-(squash + 1), 0, 1e5}, 5).carries);
  // At the largest ratio over the whole section, 0.03 x 900 = 27 cm2, the
  // squash load is 65,812.5 + 70,470 = 136,282.5 kG: more is too small.
  const double most = 0.45 * 162.5 * 900 + 0.87 * 3000 * 0.03 * 900;
  EXPECT_EQ(DesignBiaxialColumn5574(rc_test::Grade250AII(), s, {-(most + 1), 0, 1e3}, 0).status,
            RcStatus::kSectionTooSmall);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Ordinary columns whose total lies under 3 % of B h0, the width times the
// effective depth of a plane of bending (the smaller of the two), as for two
// faces, but above 3 % of the area inside the bar layers: 30 x 40 under 72
// T, Mb 3, Mh 6 T.m (30 x 36 = 1080 and 40 x 26 = 1040: 1040), and 40 x 40
// under 156 T, Mb 3, Mh 6 T.m (40 x 36), both with covers 4 and le 300.
TEST(BiaxialColumn, FourFacesCountOverTheWidthTimesTheEffectiveDepth) {
  struct Case {
    double b, h, N, Mb, Mh, Bh0;
  } cases[] = {{30, 40, 72000, 3e5, 6e5, 40 * 26.0}, {40, 40, 156000, 3e5, 6e5, 40 * 36.0}};
  for (const Case& c : cases) {
    const BiaxialSection s{c.b, c.h, 4, 4, 300};
    const BiaxialSteel r = DesignBiaxialColumn5574(rc_test::Grade250AII(), s, {-c.N, c.Mb, c.Mh}, 0);
    ASSERT_EQ(r.status, RcStatus::kDone) << c.b << "x" << c.h;
    EXPECT_DOUBLE_EQ(BiaxialRatioArea(s), c.Bh0);
    // The first step of 0.1 % of (b - 4)(h - 4) that meets the hand requirement.
    const double step = 0.001 * (c.b - 4) * (c.h - 4);
    EXPECT_GE(r.total, rc_test::RequiredWithStandardMoment(c.b, c.h, 4, 300, c.N, c.Mb, c.Mh, r.total, 162.5, 3000));
    EXPECT_GT(rc_test::RequiredWithStandardMoment(c.b, c.h, 4, 300, c.N, c.Mb, c.Mh, r.total - step, 162.5, 3000), r.total - step);
    EXPECT_GT(r.total / ((c.b - 4) * (c.h - 4)), 0.03) << "above 3 % inside the bar layers";
    EXPECT_LE(r.total / c.Bh0, 0.03);
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A column slender about its minor axis carries that slenderness whatever
// its major-axis moment. 20 x 60, covers 3, le 5 m, 250# (fcu 162.5) and AII
// (fy 3000), N 45 T, Mb 0 and Mh 1 T.m: about the 20 cm depth BS 8110 asks
// Madd = N b (le/b)^2 / 2000 K = 45,000 x 20 x 25^2 / 2000 K = 281,250 K,
// K = (Nuz - N) / (Nuz - Nbal), Nuz = 0.45 x 162.5 x 1200 + 0.87 x 3000 As,
// Nbal = 0.25 x 162.5 x 60 x 17; the minimum 1.2 cm2 gives K 0.928 and
// 260,986 kG.cm against a capacity of 241,155.
TEST(BiaxialColumn, AColumnSlenderAboutItsMinorAxisCarriesThatSlenderness) {
  const double fcu = 162.5, fy = 3000, N = 45000;
  const auto demand = [&](double le, double As) {
    const double Nuz = 0.45 * fcu * 20 * 60 + 0.87 * fy * As, Nbal = 0.25 * fcu * 60 * 17;
    return N * 20 * (le / 20) * (le / 20) / 2000 * std::min(1.0, (Nuz - N) / (Nuz - Nbal));
  };
  ASSERT_NEAR(demand(500, 1.2), 260986, 1);
  ASSERT_LT(rc_test::StripCapacity(60, 20, 3, 1.2, N, fcu, fy), demand(500, 1.2));
  int designed = 0;
  for (double le : {400.0, 500.0}) {
    for (double Mh : {0.0, 2e3, 1e5, 3e5}) {
      const BiaxialSteel r = DesignBiaxialColumn5574(Grade250AII(), {20, 60, 3, 3, le}, {-N, 0, Mh}, 1.2);
      if (r.status != RcStatus::kDone) {
        EXPECT_EQ(r.status, RcStatus::kSectionTooSmall) << le << " " << Mh;
        continue;
      }
      ++designed;
      EXPECT_GE(rc_test::StripCapacity(60, 20, 3, r.total, N, fcu, fy), demand(le, r.total))
          << le << " " << Mh << " As " << r.total;
      EXPECT_TRUE(CheckBiaxialColumn5574(Grade250AII(), {20, 60, 3, 3, le}, {-N, 0, Mh}, r.total).carries);
    }
  }
  EXPECT_GE(designed, 4);
}

}  // namespace
}  // namespace zeb
