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
// D = 40, B = 30, d = 32, d2 = 22.
const BiaxialForces kForces{-80000, 3e5, 1.2e6};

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
  EXPECT_FALSE(CheckBiaxialColumn5574(Grade250AII(), kColumn, kForces, 53).carries);
  // As 54: Areq = 53.75 or so, below 54.
  const BiaxialCheck ok = CheckBiaxialColumn5574(Grade250AII(), kColumn, kForces, 54);
  EXPECT_TRUE(ok.carries);
  EXPECT_NEAR(ok.n, 0.4102564, 1e-7);
}

TEST(BiaxialColumn, DesignStepsTheRatio) {
  // As = (30 - 4)(40 - 4) mu = 936 mu: step 57 (53.352) needs 53.744, step 58
  // (54.288) needs 53.758: the result is 54.288 cm2.
  const BiaxialSteel r = DesignBiaxialColumn5574(Grade250AII(), kColumn, kForces, 0);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.total, 54.288, 1e-9);
  EXPECT_GT(r.eta, 1);
  // The class routine reports N / (b h fcu) in that place: B20 fcu 166.985.
  const BiaxialSteel c = DesignBiaxialColumn356(ClassB20AII(), kColumn, kForces, 0);
  EXPECT_NEAR(c.eta, 80000 / (40 * 30 * 166.985), 1e-6);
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
  // As 54.288 (AII's design): Nuz = 87,750 + 0.87 x 2200 x 54.288 = 191,657, K = 0.7314,
  // e = 19.12, Areq = ((e + 12) 80,000 - 948,480) / (0.4 x 2200 x 24) = 72.951 > 54.288.
  RcMaterialsChoice ci = Grade250AII();
  ci.mainGroup = 5;
  EXPECT_FALSE(CheckBiaxialColumn5574(ci, kColumn, kForces, 54.288).carries);
  // Step 78 (73.008) needs 73.291; step 79 (73.944) needs 73.305 and carries.
  EXPECT_NEAR(DesignBiaxialColumn5574(ci, kColumn, kForces, 0).total, 73.944, 1e-9);
}

TEST(BiaxialColumn, MinimumAreaAndSignsAndTies) {
  // A minimum that suffices is returned whole, not its share of (b - cb)(h - ch).
  const BiaxialSteel light = DesignBiaxialColumn5574(Grade250AII(), kColumn, {-20000, 1e4, 1e4}, 12);
  EXPECT_DOUBLE_EQ(light.total, 12);
  // Signs do not matter.
  const BiaxialSteel a = DesignBiaxialColumn5574(Grade250AII(), kColumn, kForces, 0);
  const BiaxialSteel b = DesignBiaxialColumn5574(Grade250AII(), kColumn, {80000, -3e5, -1.2e6}, 0);
  EXPECT_DOUBLE_EQ(a.total, b.total);
  // Equal stresses (Mb / 6000 = Mh / 8000): Mb is the main moment, as with a
  // slightly larger Mb.
  const BiaxialSteel tie = DesignBiaxialColumn5574(Grade250AII(), kColumn, {-80000, 6e5, 8e5}, 0);
  const BiaxialSteel mbMain = DesignBiaxialColumn5574(Grade250AII(), kColumn, {-80000, 6e5 * (1 + 1e-12), 8e5}, 0);
  EXPECT_DOUBLE_EQ(tie.total, mbMain.total);
  // Too much for the section: area 0.
  const BiaxialSteel over = DesignBiaxialColumn5574(Grade250AII(), kColumn, {-80000, 3e7, 3e7}, 0);
  EXPECT_EQ(over.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(over.total, 0);
}

}  // namespace
}  // namespace zeb
