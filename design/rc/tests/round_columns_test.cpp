#include "design/rc/round_columns.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

using rc_test::ClassB20AII;
using rc_test::Grade250AII;

// R 20, bars 4 in: Ac = pi x 16^2 = 804.24772. Length 0: eta 1.
RoundSection Stocky() { return {20, 4, 1, 0}; }

TEST(RoundZoneRatio, FixedPointByHand) {
  // Fa 20 cm2 of AII in 250#: omega = 2800 x 20 / (110 x 804.24772) = 0.6330026;
  // N 60 T: n = 60,000 / 88,467.25 = 0.6782171 <= 0.77 + 0.645 omega = 1.1782867.
  const ZoneRatio z = SolveRoundZoneRatio1(0.6330026, 0.6782171);
  ASSERT_TRUE(z.converged);
  EXPECT_NEAR(z.xi, 0.5011213, 1e-6);
  // It is the fixed point of x = (n + omega + sin(2 pi x)/(2 pi)) / (1 + 2.55 omega).
  const double again = (0.6782171 + 0.6330026 + std::sin(2 * kPi * z.xi) / (2 * kPi)) / (1 + 2.55 * 0.6330026);
  EXPECT_NEAR(again, z.xi, 1e-4);
}

TEST(RoundZoneRatio, SecondFormAndFailures) {
  const ZoneRatio z = SolveRoundZoneRatio2(0.1, 1.2);
  ASSERT_TRUE(z.converged);
  EXPECT_NEAR(z.xi, (1.2 + std::sin(2 * kPi * z.xi) / (2 * kPi)) / 1.1, 1e-4);
  // A fixed point at 0 or below is no compressed zone: not converged, xi 0.
  const ZoneRatio none = SolveRoundZoneRatio2(0.1, -0.5);
  EXPECT_FALSE(none.converged);
  EXPECT_EQ(none.xi, 0);
}

TEST(RoundZoneRatio, FirstFormUpToItsBoundInclusive) {
  const double omega = 0.4;
  const double bound = 0.77 + 0.645 * omega;
  EXPECT_EQ(SolveRoundZone(omega, bound).form, 1);
  EXPECT_EQ(SolveRoundZone(omega, bound + 1e-9).form, 2);
  EXPECT_EQ(SolveRoundZone(omega, bound + 1e-9).phi2, 0);
  // The hand-worked section below: phi2 = 1.6 (1 - 1.55 x 0.5011213) 0.5011213 = 0.1790101.
  EXPECT_NEAR(SolveRoundZone(0.6330026, 0.6782171).phi2, 0.1790101, 1e-6);
}

TEST(RoundColumn, CheckByHand) {
  // e0 = 6e5 / 60,000 = 10; m = 60,000 x 10 / (88,467.25 x 20) = 0.3391085;
  // xi = 0.5011213: phi2 = 1.6 (1 - 1.55 xi) xi = 0.1790101;
  // 0.67 sin^3(pi xi)/pi + (sin(pi xi)/pi + phi2) omega 16/20 = 0.4651065 >= m.
  EXPECT_TRUE(CheckRoundColumn5574(Grade250AII(), Stocky(), {0, 0, -60000, 6e5}, 20).carries);
  EXPECT_FALSE(CheckRoundColumn5574(Grade250AII(), Stocky(), {0, 0, -60000, 6e5}, 5).carries);
}

TEST(RoundColumn, DesignTakesTheFirstSufficientStep) {
  // From omega 0 the first omega that carries is 0.343:
  // Fa = 110 x 804.24772 x 0.343 / 2800 = 10.837238 cm2; 0.342 does not carry.
  const RoundColumnSteel r = DesignRoundColumn5574(Grade250AII(), Stocky(), {0, 0, -60000, 6e5}, 0);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.total, 10.837238, 1e-5);
  const double oneStepLess = 110 * 804.24772 * 0.342 / 2800;
  EXPECT_FALSE(CheckRoundColumn5574(Grade250AII(), Stocky(), {0, 0, -60000, 6e5}, oneStepLess).carries);
  // A minimum that already suffices comes back unchanged; signs do not matter.
  const RoundColumnSteel enough = DesignRoundColumn5574(Grade250AII(), Stocky(), {0, 0, 60000, -6e5}, 12.5);
  EXPECT_DOUBLE_EQ(enough.total, 12.5);
}

TEST(RoundColumn, LightlyLoadedClassColumnKeepsItsMinimum) {
  // B20: the search from omega 0.001 would stop at once, at
  // 115 x 804.24772 x 0.001 / 2800 = 0.0330316 cm2, below the 0.8 % minimum
  // 0.008 x 804.24772 = 6.4339818 cm2.
  const RoundColumnSteel r = DesignRoundColumn356(ClassB20AII(), Stocky(), {0, 0, -10000, 5e4}, 6.4339818);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_DOUBLE_EQ(r.total, 6.4339818);
  // With no minimum the class routine still starts at omega 0.001.
  const RoundColumnSteel bare = DesignRoundColumn356(ClassB20AII(), Stocky(), {0, 0, -10000, 5e4}, 0);
  EXPECT_NEAR(bare.total, 0.0330316, 1e-6);
}

TEST(RoundColumn, CentricPhiAndArea) {
  struct Case {
    double slenderness, phi;
  } cases[] = {{7, 1}, {8.5, 0.98}, {12, 0.93}, {15.5, 0.85}, {28, 0.54}, {33, 0.4}, {33.1, 0.4}};
  for (const Case& c : cases) EXPECT_NEAR(CentricPhiRound(c.slenderness), c.phi, 1e-12) << c.slenderness;
  // l0 / 2R = 280 / 40 = 7: phi 1; the bars take the place of concrete, so
  // 150,000 = 110 (1256.6371 - Fa) + 2800 Fa: Fa = 11,769.919 / (2800 - 110)
  // = 4.3754361 (the first estimate 11,769.919 / 2800 = 4.2035 carries only
  // 149,538).
  const RoundColumnSteel r = DesignRoundColumn5574(Grade250AII(), {20, 4, 1, 280}, {0, 0, -150000, 0}, 0);
  EXPECT_NEAR(r.total, 4.3754361, 1e-6);
  EXPECT_EQ(r.eta, 1);
}

TEST(RoundColumn, ASlenderCentricColumnPassesItsOwnCheck) {
  // R 20, a 4, l0 / 2R = 800 / 40 = 20: phi = 0.77 - 0.09 x 1 / 3.5 = 0.7442857.
  // N / phi = 145,000 / 0.7442857 = 194,817.66; Rn pi R^2 = 138,230.08.
  // First estimate (194,817.66 - 138,230.08) / 2800 = 20.209851 carries
  // 0.7442857 (110 (1256.6371 - 20.209851) + 2800 x 20.209851) = 143,345, 1.1 % short.
  // Net of the bars: Fa = 56,587.58 / 2690 = 21.036276 (2.62 % of the 804.25 cm2
  // inside the bar circle).
  const RoundSection s{20, 4, 1, 800};
  const ColumnForces f{0, 0, -145000, 0};
  EXPECT_FALSE(CheckRoundColumn5574(Grade250AII(), s, f, 20.209851).carries);
  const RoundColumnSteel r = DesignRoundColumn5574(Grade250AII(), s, f, 0);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.total, 21.036276, 1e-6);
  EXPECT_NEAR(r.eta, 0.7442857, 1e-7);
  EXPECT_TRUE(CheckRoundColumn5574(Grade250AII(), s, f, r.total).carries);
  EXPECT_FALSE(CheckRoundColumn5574(Grade250AII(), s, f, r.total - 0.01).carries);
}

// At most 3 % of the area inside the bar circle, 0.03 x 804.24772 = 24.127432 cm2.
TEST(RoundColumn, AboveTheLargestSteelRatioTheSectionIsTooSmall) {
  // Centric, 200 T at phi 0.7442857: Fa = (268,714.0 - 138,230.1) / 2690 = 48.507 cm2.
  const RoundSection s{20, 4, 1, 800};
  const RoundColumnSteel centric = DesignRoundColumn5574(Grade250AII(), s, {0, 0, -200000, 0}, 0);
  EXPECT_EQ(centric.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(centric.total, 0);
  EXPECT_NEAR(centric.eta, 0.7442857, 1e-7);
  // Eccentric: 60 T at 0.5 m in the stocky column: 3 % does not carry it, so
  // no placeable area does.
  const ColumnForces f{0, 0, -60000, 3e6};
  EXPECT_FALSE(CheckRoundColumn5574(Grade250AII(), Stocky(), f, 24.127432).carries);
  const RoundColumnSteel eccentric = DesignRoundColumn5574(Grade250AII(), Stocky(), f, 0);
  EXPECT_EQ(eccentric.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(eccentric.total, 0);
}

TEST(RoundColumn, CentricColumnTooSmallStillGivesItsPhi) {
  // l0 / 2R = 480 / 40 = 12: phi = 0.93. 5000 T in a 40 cm circle would need
  // more steel than the circle holds: no steel, eta still phi.
  const RoundColumnSteel over = DesignRoundColumn5574(Grade250AII(), {20, 4, 1, 480}, {0, 0, -5e6, 0}, 0);
  EXPECT_EQ(over.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(over.total, 0);
  EXPECT_NEAR(over.eta, 0.93, 1e-12);
}

TEST(RoundColumn, NoStepCarriesGivesAreaZero) {
  // 60 T at 5 m in a 40 cm circle.
  const RoundColumnSteel r = DesignRoundColumn5574(Grade250AII(), Stocky(), {0, 0, -60000, 3e7}, 0);
  EXPECT_EQ(r.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(r.total, 0);
  // Past the buckling load at every ratio: not designed either.
  const RoundColumnSteel slender = DesignRoundColumn5574(Grade250AII(), {20, 4, 1, 5000}, {0, 0, -60000, 6e5}, 0);
  EXPECT_EQ(slender.status, RcStatus::kSectionTooSmall);
}

// A moment never lowers the steel below the centric design of the same N.
// R 0.20, a 0.03, l0 8 m, 145 T, 250# and AII, in m and T: l0/2R = 20, phi
// = 0.77 - 0.09 x 1/3.5 = 0.7442857; centric Fa = (145,000 / 0.7442857 -
// 110 x pi 20^2) / (2800 - 110) = (194,817.66 - 138,230.08) / 2690 =
// 21.036276 cm2. A moment of 1e-6 T.m gave 16.12 and 0.1 T.m 18.83: the eccentric
// rule took eta e0 with e0 next to nothing and lost the slenderness.
TEST(RoundColumn, AMomentNeverLowersTheSteelBelowTheCentricDesign) {
  RcMaterialsChoice c = Grade250AII();
  c.lengthUnit = 1;  // m
  c.forceUnit = 1;   // T
  const RoundSection s{0.20, 0.03, 1, 8};
  const RoundColumnSteel centric = DesignRoundColumn5574(c, s, {0, 0, -145, 0}, 0);
  ASSERT_EQ(centric.status, RcStatus::kDone);
  EXPECT_NEAR(centric.total, 21.036276, 1e-6);
  for (double M : {1e-6, 1e-3, 0.1}) {
    const RoundColumnSteel r = DesignRoundColumn5574(c, s, {0, 0, -145, M}, 0);
    ASSERT_EQ(r.status, RcStatus::kDone) << M;
    EXPECT_GE(r.total, centric.total) << M;
    EXPECT_TRUE(CheckRoundColumn5574(c, s, {0, 0, -145, M}, r.total).carries) << M;
    // The check under a moment holds the centric rule as well.
    EXPECT_FALSE(CheckRoundColumn5574(c, s, {0, 0, -145, M}, 0.99 * centric.total).carries) << M;
  }
}

// A round member in tension: the bars alone on their circle. R 20, a 4: r =
// 16; 40 T and 4 T.m: (40,000 + 2 x 4e5 / 16) / 2800 = 32.142857 cm2, 4.0 %
// of pi 16^2 = 804.25: too small; 20 T and 1 T.m: (20,000 + 12,500) / 2800
// = 11.607143, which the check holds and 1 % less does not.
TEST(RoundColumn, TensionIsCarriedByTheBarsAlone) {
  EXPECT_EQ(DesignRoundTensionMember(ConcreteStandard::k5574, Grade250AII(), Stocky(), 40000, 4e5, 0).status,
            RcStatus::kSectionTooSmall);
  const RoundColumnSteel r = DesignRoundTensionMember(ConcreteStandard::k5574, Grade250AII(), Stocky(), 20000, -1e5, 0);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.total, 11.607143, 1e-6);
  EXPECT_TRUE(CheckRoundTensionMember(ConcreteStandard::k5574, Grade250AII(), Stocky(), 20000, 1e5, r.total).carries);
  EXPECT_FALSE(
      CheckRoundTensionMember(ConcreteStandard::k5574, Grade250AII(), Stocky(), 20000, 1e5, 0.99 * r.total).carries);
  EXPECT_EQ(DesignRoundTensionMember(ConcreteStandard::k5574, Grade250AII(), Stocky(), -20000, 1e5, 0).status,
            RcStatus::kAxialOutOfScope);
}

TEST(RoundColumn, StirrupsUseTheRectangleOfEqualArea) {
  // D 40: width sqrt(pi 40^2 / 4) = 35.449077.
  const StirrupSpacing round = DesignRoundColumnStirrups(ConcreteStandard::k5574, Grade250AII(), 2, 8, 40, 4, 25000, 0, 0);
  const StirrupSpacing rect =
      DesignBeamStirrups5574(Grade250AII(), 2, 8, {35.449077, 40, 4, 4}, 25000, 0);
  EXPECT_NEAR(round.spacing, rect.spacing, 1e-5);
}

}  // namespace
}  // namespace zeb
