#include "design/rc/biaxial_columns.h"

#include <gtest/gtest.h>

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
  // As 53: Nuz = 0.45 x 162.5 x 1200 + 0.87 x 3000 x 53 = 226,080; Nbal = 0.25 x 162.5 x 30 x 32 = 39,000;
  // K = 146,080 / 187,080 = 0.7808424;
  // Mt = 1.2e6 + 0.5187179 (32/22) 3e5 + 80,000 (300/32)^2 / 2000 x K x 40 = 1,536,155.6;
  // e = 19.201945, t = 0.48 > 0.3; y = 80,000 / (0.9 x 30 x 162.5) = 18.2336 > 0.3 d = 9.6:
  // Areq = ((e + 32 - 20) 80,000 - 0.19 x 162.5 x 30 x 32^2) / (0.4 x 3000 x 24) = 53.738737 > 53.
  EXPECT_FALSE(CheckBiaxialColumn5574(Grade250AII(), kColumn, kHeavy, 53).carries);
  // As 54: Areq = 53.75 or so, below 54.
  const BiaxialCheck ok = CheckBiaxialColumn5574(Grade250AII(), kColumn, kHeavy, 54);
  EXPECT_TRUE(ok.carries);
  EXPECT_NEAR(ok.n, 0.4102564, 1e-7);
}

TEST(BiaxialColumn, DesignStepsTheRatio) {
  // kHeavy: step 57 (53.352) needs 53.744, step 58 (54.288) needs 53.758, but
  // 54.288 / 936 = 5.8 % is above the largest ratio: too small.
  EXPECT_EQ(DesignBiaxialColumn5574(Grade250AII(), kColumn, kHeavy, 0).status, RcStatus::kSectionTooSmall);
  // kForces: n = 40,000 / (40 x 30 x 162.5) = 0.2051282, beta = 0.7638462;
  // y = 40,000 / (0.9 x 30 x 162.5) = 9.1168 <= 0.3 d = 9.6, so Areq = 3 N
  // (e + y - D/2) / (fy (2d - D)). Step 16, As = 936 x 0.017 = 15.912: Nuz =
  // 87,750 + 0.87 x 3000 x 15.912 = 129,280.3, Nbal = 0.25 x 162.5 x 30 x 32
  // = 39,000, K = 89,280.3 / 90,280.3 = 0.9889234, Mt = 6e5 + 0.7638462 (32/22) 1.5e5 + 40,000 (300/32)^2 / 2000
  // x K x 40 = 836,191.0, e = 20.904775, Areq = 120,000 x 10.021585 / 72,000
  // = 16.7026 > 15.912. Step 17, 16.848: K = 0.9892152, e = 20.905288,
  // Areq = 16.7035 <= 16.848: the result, 1.8 % of 936.
  const BiaxialSteel r = DesignBiaxialColumn5574(Grade250AII(), kColumn, kForces, 0);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.total, 16.848, 1e-9);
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
  // As 16.848 (AII's design): Nuz = 87,750 + 0.87 x 2200 x 16.848 = 119,997.1,
  // K = 0.9876539, e = 20.902544, Areq = 120,000 x 10.019353 / (2200 x 24) =
  // 22.7713 > 16.848.
  RcMaterialsChoice ci = Grade250AII();
  ci.mainGroup = 5;
  EXPECT_FALSE(CheckBiaxialColumn5574(ci, kColumn, kForces, 16.848).carries);
  // Step 24 (22.464) needs 22.7770; step 25 (23.4) needs 22.7779 and carries.
  EXPECT_NEAR(DesignBiaxialColumn5574(ci, kColumn, kForces, 0).total, 23.4, 1e-9);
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
