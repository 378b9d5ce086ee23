#include "design/rc/column_sections.h"

#include <gtest/gtest.h>

#include <vector>

#include "design/rc/tests/column_check_by_hand.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

using rc_test::ClassB20AII;
using rc_test::Grade250AII;

// b 30, h 40, both covers 4: h0 = 36, h0 - ac = 32. Length 0: no
// slenderness (eta 1), so the hand work shows the section alone.
ColumnSection Stocky() { return {30, 40, 4, 4, 1, 0}; }
ColumnSection Slender(double l0) { return {30, 40, 4, 4, 1, l0}; }

DesignMaterials Moduli(float Eb) {
  DesignMaterials m;
  m.Eb = Eb;
  m.Ea = 2100000;
  return m;
}

TEST(ColumnEta, Tcvn5574ByHand) {
  // e0 = 32 between 0.05 h and 5 h: S = 0.11 / (0.1 + 0.8) + 0.1 = 0.2222222;
  // J = 30 x 40^3 / 12 = 160,000; Ja = 0.01 x 30 x 36 x 16 x 16 = 2764.8;
  // no long-term load: Kdh = 1;
  // Ncr = 6.4 (0.2222222 x 265,000 x 160,000 + 2.1e6 x 2764.8) / 400^2 = 609,132.09;
  // eta = 1 / (1 - 60,000 / 609,132.09) = 1.1092633.
  EtaInput in{30, 40, 400, 4, 4, 0.01, 0, 0, 60000, 1.8e6, 32, 36};
  ColumnEta r = ComputeColumnEta5574(Moduli(265000), in);
  EXPECT_NEAR(r.Ncr, 609132.09, 0.1);
  EXPECT_NEAR(r.eta, 1.1092633, 1e-6);
  // Long-term Nl 20,000, Ml 9e5: Kdh = 1 + (9e5 + 20,000 x 20) / (1.8e6 + 60,000 x 20)
  // = 1.4333333; Ncr = 495,188.94; eta = 1.1378712.
  in.Nl = 20000;
  in.Ml = 9e5;
  r = ComputeColumnEta5574(Moduli(265000), in);
  EXPECT_NEAR(r.Ncr, 495188.94, 0.1);
  EXPECT_NEAR(r.eta, 1.1378712, 1e-6);
}

TEST(ColumnEta, ReversedForcesGiveTheSameEta) {
  // With signed moments Kdh would be 1 + (-9e5 + 4e5) / (-1.8e6 + 1.2e6) = 1.8333
  // for the reversed column against 1.4333 for the original one.
  const EtaInput up{30, 40, 400, 4, 4, 0.01, 20000, 9e5, 60000, 1.8e6, 32, 36};
  EtaInput down = up;
  down.M = -up.M;
  down.Ml = -up.Ml;
  for (auto standard : {ConcreteStandard::k5574, ConcreteStandard::k356}) {
    DesignMaterials m = Moduli(265000);
    m.Rn = 110;
    EXPECT_DOUBLE_EQ(ComputeColumnEta(standard, m, up).eta, ComputeColumnEta(standard, m, down).eta);
  }
}

TEST(ColumnEta, Tcxdvn356ByHand) {
  // delta_e = max(32/40, 0.5 - 0.01 x 10 - 0.01 x 115 x 0.0980665 = 0.2872235) = 0.8;
  // phi_l = 1; Ncr = 6.4 (270,000 (0.11/0.9 + 0.1) 160,000 + 2.1e6 x 2764.8) / 160,000
  // = 616,243.2; eta = 1 / (1 - 60,000 / 616,243.2) = 1.1078665.
  const EtaInput in{30, 40, 400, 4, 4, 0.01, 0, 0, 60000, 1.8e6, 32, 36};
  const ColumnEta r = ComputeColumnEta356(Moduli(270000), 115, in);
  EXPECT_NEAR(r.Ncr, 616243.2, 0.5);
  EXPECT_NEAR(r.eta, 1.1078665, 1e-6);
  // e0 = 2: delta_e takes its lower bound 0.2872235 (Rb in MPa);
  // Ncr = 6.4 (270,000 (0.11/0.3872235 + 0.1) 160,000 + 5,806,080,000) / 160,000 = 895,922.5.
  EtaInput small = in;
  small.e0 = 2;
  EXPECT_NEAR(ComputeColumnEta356(Moduli(270000), 115, small).Ncr, 895922.5, 1.0);
}

TEST(ColumnEta, AtOrBeyondTheBucklingLoadTheColumnBuckles) {
  // Ncr of the first test: 609,132.09.
  EtaInput in{30, 40, 400, 4, 4, 0.01, 0, 0, 609133, 1.8e6, 32, 36};
  EXPECT_TRUE(ComputeColumnEta5574(Moduli(265000), in).buckles);
  in.N = 609000;
  const ColumnEta below = ComputeColumnEta5574(Moduli(265000), in);
  EXPECT_FALSE(below.buckles);
  EXPECT_GT(below.eta, 4000);
}

TEST(SymmetricColumn, LargeEccentricityByHand) {
  // e0 = 1.8e6 / 60,000 + max(40/25, 2) = 32; x = 60,000 / (110 x 30) = 18.1818
  // between 2 x 4 and 0.62 x 36 = 22.32: large eccentricity;
  // e = 32 + 20 - 4 = 48; Fa = 60,000 (48 - 36 + 9.0909) / (2800 x 32) = 14.123377.
  const ColumnSteel r = DesignSymmetricRectColumn5574(Grade250AII(), Stocky(), {0, 0, -60000, 1.8e6}, 1);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.face1, 14.123377, 1e-5);
  EXPECT_DOUBLE_EQ(r.face1, r.face2);
  EXPECT_EQ(r.eta, 1);
}

TEST(SymmetricColumn, SmallEccentricityByHand) {
  // e0 = 4 + 2 = 6; x = 150,000 / 3300 = 45.45 > 22.32; eta e0 = 6 <= 0.2 h0 = 7.2:
  // x = 40 - (1.8 + 40/72 - 1.4 x 0.62) 6 = 31.074667; e = 6 + 20 - 4 = 22;
  // Fa = (150,000 x 22 - 3300 x 31.074667 (36 - 15.537333)) / 89,600 = 13.411018.
  const ColumnSteel r = DesignSymmetricRectColumn5574(Grade250AII(), Stocky(), {0, 0, -150000, 6e5}, 1);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.face1, 13.411018, 1e-5);
}

TEST(SymmetricColumn, NegativeMomentIsThePositiveOneWithCoversExchanged) {
  const ColumnSection s{30, 40, 3, 5, 1, 300};
  const ColumnSection swapped{30, 40, 5, 3, 1, 300};
  const ColumnSteel down = DesignSymmetricRectColumn5574(Grade250AII(), s, {0, 0, -60000, -1.8e6}, 1);
  const ColumnSteel up = DesignSymmetricRectColumn5574(Grade250AII(), swapped, {0, 0, -60000, 1.8e6}, 1);
  EXPECT_DOUBLE_EQ(down.face1, up.face1);
  EXPECT_DOUBLE_EQ(down.eta, up.eta);
}

TEST(SymmetricColumn, EccentricityNeverBelowTwoCentimetres) {
  // A tiny moment on a 40 cm section: e0 = max(40/25 = 1.6, 2) + 0 = 2;
  // x = 150,000 / 3300 = 45.45 > 22.32; x = 40 - (1.8 + 40/72 - 0.868) x 2 = 37.024889;
  // e = 2 + 20 - 4 = 18;
  // Fa = (150,000 x 18 - 3300 x 37.024889 x (36 - 18.512444)) / 89,600 = 6.2872004.
  const ColumnSteel r = DesignSymmetricRectColumn5574(Grade250AII(), Stocky(), {0, 0, -150000, 1e-6}, 0);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.face1, 6.2872004, 1e-6);
}

TEST(SymmetricColumn, DeeperThanFiftyCentimetresTakesOneTwentyFifthOfTheDepth) {
  // b 30, h 60, covers 4: h0 = 56, h0 - a' = 52. e0 = max(60/25 = 2.4, 2) + 1.8e6 / 60,000 = 32.4;
  // x = 60,000 / 3300 = 18.1818 in [8, 0.62 x 56 = 34.72]; e = 32.4 + 30 - 4 = 58.4;
  // Fa = 60,000 (58.4 - 56 + 9.0909) / (2800 x 52) = 60,000 x 11.490909 / 145,600 = 4.7352647.
  const ColumnSteel r = DesignSymmetricRectColumn5574(Grade250AII(), {30, 60, 4, 4, 1, 0}, {0, 0, -60000, 1.8e6}, 1);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.face1, 4.7352647, 1e-6);
}

TEST(SymmetricColumn, CentricCompressionPhiAndArea) {
  struct Case {
    double slenderness, phi;
  } cases[] = {{8, 1.0}, {9, 0.99}, {12, 0.955}, {20, 0.81}, {30, 0.68 - 0.14 / 6 * 4}, {38, 0.40}, {38.1, 0.4}};
  for (const Case& c : cases) EXPECT_NEAR(CentricPhiRect(c.slenderness), c.phi, 1e-12) << c.slenderness;
  // l0/b = 240/30 = 8: phi 1; Fa = (150,000 - 110 x 1200) / (2 x 2800) = 3.2142857,
  // 0.27 % < 1.5 %: the first estimate stands.
  const ColumnSteel r = DesignSymmetricRectColumn5574(Grade250AII(), {30, 40, 4, 4, 1, 240}, {0, 0, -150000, 0}, 1);
  EXPECT_NEAR(r.face1, 3.2142857, 1e-6);
  EXPECT_EQ(r.eta, 1);
  // 300 T: (300,000 - 132,000) / 5600 = 30.0 cm2 a face, 30.0 / (30 x 36) =
  // 2.78 % each, 5.6 % in all, above the largest ratio of 3 %: the section is
  // too small (within 3 % the concrete counts whole, so no round of
  // concrete net of the bars is ever needed).
  const ColumnSteel heavy =
      DesignSymmetricRectColumn5574(Grade250AII(), {30, 40, 4, 4, 1, 240}, {0, 0, -300000, 0}, 1);
  EXPECT_EQ(heavy.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(heavy.face1, 0);
  EXPECT_EQ(heavy.eta, 1);
  // 5000 T: (5e6 - 132,000) / 5600 = 869.3 cm2 a face: area 0, section too small.
  const ColumnSteel over =
      DesignSymmetricRectColumn5574(Grade250AII(), {30, 40, 4, 4, 1, 240}, {0, 0, -5e6, 0}, 1);
  EXPECT_EQ(over.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(over.face1, 0);
}

// A centric column passes the check of its own family: the check of a
// column without moment is the centric rule it was designed by, N <= phi
// (Rn b h + Ra (Fa + Fa')), not the eccentric one with the accidental
// eccentricity (which asked 7.26 cm2 a face of a design giving 3.75). 30 x
// 40, covers 4, l0 450: l0/b = 15, phi = 0.91; 150 T: Fa = (150,000 / 0.91
// - 110 x 1200) / 5600 = (164,835.16 - 132,000) / 5600 = 5.8634 a face.
// Under a moment the centric rule holds as well: the faces together never
// fall below it, and the check asks it.
TEST(RectColumnCheck, ACentricDesignPassesItsOwnCheck) {
  const ColumnSection s{30, 40, 4, 4, 1, 450};
  const ColumnSteel d = DesignSymmetricRectColumn5574(Grade250AII(), s, {0, 0, -150000, 0}, 1);
  ASSERT_EQ(d.status, RcStatus::kDone);
  EXPECT_NEAR(d.face1, 5.8634, 1e-4);
  EXPECT_NEAR(d.eta, 0.91, 1e-12);
  EXPECT_TRUE(CheckRectColumn5574(Grade250AII(), s, {0, 0, -150000, 0}, d.face1, d.face2).carries);
  EXPECT_FALSE(CheckRectColumn5574(Grade250AII(), s, {0, 0, -150000, 0}, 5.8, 5.8).carries);
  for (double M : {1e-6, 1.0, 1e3}) {
    const ColumnSteel m = DesignAsymmetricRectColumn5574(Grade250AII(), s, {0, 0, -150000, M}, 1, 1);
    ASSERT_EQ(m.status, RcStatus::kDone) << M;
    EXPECT_GE(m.face1 + m.face2, 2 * 5.8634 - 1e-4) << M;
    EXPECT_TRUE(CheckRectColumn5574(Grade250AII(), s, {0, 0, -150000, M}, m.face1, m.face2).carries) << M;
  }
}

// Centric compression needs no rounds with the concrete net of the bars:
// those began above 1.5 % a face over b h, and within the largest ratio
// (3 % of the faces over b (h - a)) no face gets there. 30 x 40, covers 4,
// l0/b = 8 (phi 1): 222 T gives (222,000 - 132,000) / 5600 = 16.071429 a
// face, 1.34 % of b h and 2 x 16.07 / 1080 = 2.98 % in all: designed; 223
// T gives 16.25 a face, 3.009 %: too small.
TEST(SymmetricColumn, CentricDesignsStandWithinTheLargestRatio) {
  const ColumnSection s{30, 40, 4, 4, 1, 240};
  const ColumnSteel within = DesignSymmetricRectColumn5574(Grade250AII(), s, {0, 0, -222000, 0}, 1);
  ASSERT_EQ(within.status, RcStatus::kDone);
  EXPECT_NEAR(within.face1, 16.071429, 1e-6);
  EXPECT_LT(within.face1 / (30 * 40), 0.015);
  EXPECT_EQ(DesignSymmetricRectColumn5574(Grade250AII(), s, {0, 0, -223000, 0}, 1).status,
            RcStatus::kSectionTooSmall);
}

TEST(SymmetricColumn, CentricColumnTooSmallStillGivesItsPhi) {
  // l0/b = 450/30 = 15: phi = 0.93 - 0.02 x (15 - 14) = 0.91. 5000 T is far
  // more than the 30 x 40 section carries fully reinforced: no steel, but
  // the eta of the centric case is phi all the same.
  const ColumnSteel over =
      DesignSymmetricRectColumn5574(Grade250AII(), {30, 40, 4, 4, 1, 450}, {0, 0, -5e6, 0}, 1);
  EXPECT_EQ(over.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(over.face1, 0);
  EXPECT_NEAR(over.eta, 0.91, 1e-12);
}

// A column may hold at most 3 % of steel, the two faces each over b (h - its
// cover); one that needs more is reported too small, with no areas.
TEST(RectColumn, AboveTheLargestSteelRatioTheSectionIsTooSmall) {
  struct Case {
    const char* what;
    bool symmetric;
    ColumnForces f;
    RcStatus status;
  } cases[] = {
      // 30 x 40 at l0/b = 8 (phi 1): a quarter of the section in steel,
      // 2 Fa = 2 (972,000 - 132,000) / 5600 = 300 cm2 < b h, was "done".
      {"centric, a quarter of the section", true, {0, 0, -972000, 0}, RcStatus::kSectionTooSmall},
      // e0 = 1.9e6 / 60,000 + 2 = 33.666667, e = 49.666667, x = 18.1818:
      // Fa = 60,000 (49.666667 - 36 + 9.0909) / 89,600 = 15.239448 a face,
      // 2 x 15.239448 / 1080 = 2.82 %: designed.
      {"symmetric, 2.82 %", true, {0, 0, -60000, 1.9e6}, RcStatus::kDone},
      // e0 = 37, e = 53: Fa = 60,000 (53 - 36 + 9.0909) / 89,600 = 17.471591,
      // 2 x 17.471591 / 1080 = 3.24 %.
      {"symmetric, 3.24 %", true, {0, 0, -60000, 2.1e6}, RcStatus::kSectionTooSmall},
      // Fa' = (60,000 x 49.666667 - 1,829,615) / 89,600 = 12.839118,
      // Fa = (73,656 - 60,000) / 2800 + 12.839118 = 17.716261: 2.83 %.
      {"asymmetric, 2.83 %", false, {0, 0, -60000, 1.9e6}, RcStatus::kDone},
      // Fa' = (3,180,000 - 1,829,615) / 89,600 = 15.071261, Fa = 19.948404: 3.24 %.
      {"asymmetric, 3.24 %", false, {0, 0, -60000, -2.1e6}, RcStatus::kSectionTooSmall},
  };
  const ColumnSection s{30, 40, 4, 4, 1, 240};
  for (const Case& c : cases) {
    const ColumnSteel r = c.symmetric ? DesignSymmetricRectColumn5574(Grade250AII(), s, c.f, 1)
                                      : DesignAsymmetricRectColumn5574(Grade250AII(), s, c.f, 1, 1);
    EXPECT_EQ(r.status, c.status) << c.what;
    if (c.status == RcStatus::kDone) {
      EXPECT_LE((r.face1 + r.face2) / (30 * 36), 0.03) << c.what;
    } else {
      EXPECT_EQ(r.face1 + r.face2, 0) << c.what;
    }
  }
}

TEST(SymmetricColumn, NoRatioSufficesEndsAsTooSmall) {
  // 150 T at 6.7 m eccentricity in a 30 x 40 column: each face would need about
  // 150,000 x 684 / 89,600 = 1145 cm2, more than the section.
  const ColumnSteel r = DesignSymmetricRectColumn5574(Grade250AII(), Slender(300), {0, 0, -150000, 1e8}, 1);
  EXPECT_EQ(r.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(r.face1, 0);
}

TEST(SymmetricColumn, NoAxialForceIsABeam) {
  // M 1e6 on face 1 as the bottom: the beam routine with b 30, h 40, a = a' = 4.
  const ColumnSteel col = DesignSymmetricRectColumn5574(Grade250AII(), Stocky(), {0, 0, 0, 1e6}, 1);
  const BeamSteel beam = DesignRectBeamSteel5574(Grade250AII(), {30, 40, 4, 4}, 1e6, 1, 1);
  EXPECT_DOUBLE_EQ(col.face1, beam.bottom);
  EXPECT_DOUBLE_EQ(col.face2, beam.bottom);  // equal faces
}

TEST(AsymmetricColumn, LargeEccentricityByHand) {
  // xb = 0.4 (1.25 x 40 - 0.62 x 36) = 11.072 < eta e0 = 32: large eccentricity;
  // Fa' = (60,000 x 48 - 0.4278 x 110 x 30 x 36^2) / 89,600 = 11.723046;
  // Fa = (0.62 x 110 x 30 x 36 - 60,000) / 2800 + 11.723046 = 16.600189.
  const ColumnSteel up = DesignAsymmetricRectColumn5574(Grade250AII(), Stocky(), {0, 0, -60000, 1.8e6}, 1, 1);
  EXPECT_NEAR(up.face1, 16.600189, 1e-5);
  EXPECT_NEAR(up.face2, 11.723046, 1e-5);
  // Reversed: the larger area on face 2.
  const ColumnSteel down = DesignAsymmetricRectColumn5574(Grade250AII(), Stocky(), {0, 0, -60000, -1.8e6}, 1, 1);
  EXPECT_DOUBLE_EQ(down.face2, up.face1);
  EXPECT_DOUBLE_EQ(down.face1, up.face2);
}

TEST(AsymmetricColumn, SmallEccentricityWithUnequalCoversByHand) {
  // b 30, h 40, tension cover 3, compression cover 5: h0 = 37, h0 - a' = 32. e0 = 2 + 1 = 3
  // <= 0.15 h0 = 5.55 and below xb = 0.4 (50 - 0.62 x 37) = 10.824. x = 40 - (1.8 + 40/74 -
  // 0.868) 3 = 35.582378; e = 20 + 3 - 3 = 20, e' = 20 - 3 - 5 = 12.
  // Fa' = (150,000 x 20 - 3300 x 35.582378 (37 - 17.791189)) / (2800 x 32)
  //     = (3,000,000 - 2,255,534.1) / 89,600 = 8.308771;
  // Fa = (150,000 x 12 - 3300 x 35.582378 (17.791189 - 3)) / (2800 (1 - 3/37) 32)
  //    = (1,800,000 - 1,736,808.8) / 82,335.135 = 0.767488.
  const ColumnSteel r =
      DesignAsymmetricRectColumn5574(Grade250AII(), {30, 40, 3, 5, 1, 0}, {0, 0, -150000, 1.5e5}, 0.1, 0.1);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.face1, 0.767488, 1e-6);
  EXPECT_NEAR(r.face2, 8.308771, 1e-6);
}

TEST(AsymmetricColumn, ReversedForcesWithLongTermPartsGiveMirroredFaces) {
  const ColumnSection s = Slender(400);
  for (auto standard : {ConcreteStandard::k5574, ConcreteStandard::k356}) {
    const RcMaterialsChoice m = standard == ConcreteStandard::k5574 ? Grade250AII() : ClassB20AII();
    const ColumnSteel up = DesignAsymmetricRectColumn(standard, m, s, {-20000, 9e5, -60000, 1.8e6}, 1, 1);
    const ColumnSteel down = DesignAsymmetricRectColumn(standard, m, s, {-20000, -9e5, -60000, -1.8e6}, 1, 1);
    ASSERT_EQ(up.status, RcStatus::kDone);
    EXPECT_DOUBLE_EQ(up.face1, down.face2);
    EXPECT_DOUBLE_EQ(up.face2, down.face1);
    EXPECT_DOUBLE_EQ(up.eta, down.eta);
    const ColumnSteel symUp = DesignSymmetricRectColumn(standard, m, s, {-20000, 9e5, -60000, 1.8e6}, 1);
    const ColumnSteel symDown = DesignSymmetricRectColumn(standard, m, s, {-20000, -9e5, -60000, -1.8e6}, 1);
    EXPECT_DOUBLE_EQ(symUp.face1, symDown.face1);
  }
}

TEST(RectColumnCheck, ByHandBothWays) {
  // 15 + 15: x = 18.1818 in [8, 22.32]; 3300 x 18.1818 (36 - 9.0909) + 2800 x 15 x 32
  // = 2,958,545 >= 60,000 x 48 = 2,880,000. With 12 + 12: 2,689,745 < 2,880,000.
  EXPECT_TRUE(CheckRectColumn5574(Grade250AII(), Stocky(), {0, 0, -60000, 1.8e6}, 15, 15).carries);
  EXPECT_FALSE(CheckRectColumn5574(Grade250AII(), Stocky(), {0, 0, -60000, 1.8e6}, 12, 12).carries);
  // Tension cover 3, compression cover 5 (h0 = 37, h0 - a' = 32); 20 T at e0 = 2 + 80 = 82:
  // x = 20,000 / 3300 = 6.06 < 2 x 5, so 2800 Fa 32 >= 20,000 (5 + 82 - 20) needs Fa >= 14.955357.
  const ColumnSection unequal{30, 40, 3, 5, 1, 0};
  EXPECT_TRUE(CheckRectColumn5574(Grade250AII(), unequal, {0, 0, -20000, 1.6e6}, 15, 15).carries);
  EXPECT_FALSE(CheckRectColumn5574(Grade250AII(), unequal, {0, 0, -20000, 1.6e6}, 14.9, 14.9).carries);
}

TEST(RectColumnCheck, DesignedSectionsPassAndLessSteelFails) {
  struct Case {
    ColumnForces f;
  } cases[] = {{{0, 0, -60000, 1.8e6}}, {{0, 0, -150000, 6e5}}, {{-20000, -9e5, -60000, -1.8e6}}};
  for (const Case& c : cases) {
    const ColumnSteel d = DesignSymmetricRectColumn5574(Grade250AII(), Slender(300), c.f, 1);
    ASSERT_EQ(d.status, RcStatus::kDone);
    // The design iterates to a ratio within 0.05 %: allow that much.
    const double slack = 0.0005 * 30 * 40;
    EXPECT_TRUE(CheckRectColumn5574(Grade250AII(), Slender(300), c.f, d.face1 + slack, d.face2 + slack).carries);
    EXPECT_FALSE(CheckRectColumn5574(Grade250AII(), Slender(300), c.f, 0.8 * d.face1, 0.8 * d.face2).carries);
  }
}

TEST(RectColumnCheck, AColumnPastItsBucklingLoadFailsAndIsNotDesigned) {
  // 15 + 15 cm2 is mu_t = 0.025: Ja = 0.025 x 30 x 36 x 256 = 6912;
  // Ncr = 6.4 (0.2222222 x 265,000 x 160,000 + 2.1e6 x 6912) / 1600^2 = 59,843.6 < N = 60,000.
  // As a stocky column the same steel carries (the test above): eta 1 would pass it.
  const ColumnForces f{0, 0, -60000, 1.8e6};
  EXPECT_FALSE(CheckRectColumn5574(Grade250AII(), Slender(1600), f, 15, 15).carries);
  // The design starts at mu_t = 0.01: Ncr = 38,070.8 < 60,000. With eta 1 it would
  // have given 14.12 cm2 a face (the stocky column's area).
  const ColumnSteel d = DesignSymmetricRectColumn5574(Grade250AII(), Slender(1600), f, 1);
  EXPECT_EQ(d.status, RcStatus::kSectionTooSmall);
  EXPECT_EQ(d.face1, 0);
  EXPECT_EQ(d.face2, 0);
  EXPECT_EQ(DesignAsymmetricRectColumn5574(Grade250AII(), Slender(1600), f, 1, 1).status,
            RcStatus::kSectionTooSmall);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The least equal faces that pass the check, found whatever the
// steel-ratio iteration would settle on: more moment never less steel, the
// design passes and a thousandth less fails, and no "too small" while some
// faces within 3 % pass. 250#: 60 x 30 (h 30 in the plane of bending),
// covers 4, l0 8 m, 100 T with a long-term share 0.7, M 1.5 to 5 T.m; B20:
// 30 x 30, covers 4, l0 8 m, 60 T, M 0.1 to 0.6 T.m.
TEST(SymmetricColumn, TheLeastFacesThatPassTheCheck) {
  struct Case {
    ConcreteStandard standard;
    ColumnSection s;
    double N, share;
    std::vector<double> moments;
  } cases[] = {
      {ConcreteStandard::k5574, {60, 30, 4, 4, 1, 800}, 100000, 0.7, {1.5e5, 2e5, 3e5, 4e5, 5e5}},
      {ConcreteStandard::k356, {30, 30, 4, 4, 1, 800}, 60000, 0, {1e4, 2e4, 3e4, 4e4, 5e4, 6e4}},
  };
  for (const Case& c : cases) {
    const RcMaterialsChoice m = c.standard == ConcreteStandard::k5574 ? Grade250AII() : ClassB20AII();
    // The largest equal faces: 3 % of b (h - 4) over both.
    const double most = 0.03 * c.s.b * (c.s.h - 4) / 2;
    double last = 0;
    for (double M : c.moments) {
      const ColumnForces f{-c.share * c.N, c.share * M, -c.N, M};
      const ColumnSteel d = DesignSymmetricRectColumn(c.standard, m, c.s, f, 0);
      ASSERT_EQ(d.status, RcStatus::kDone) << M;
      EXPECT_LE(d.face1, most) << M;
      EXPECT_GE(d.face1, last) << M;
      last = d.face1;
      EXPECT_TRUE(CheckRectColumn(c.standard, m, c.s, f, d.face1, d.face2).carries) << M;
      // (No steel at all is the least where the concrete carries alone.)
      if (d.face1 > 0) {
        EXPECT_FALSE(CheckRectColumn(c.standard, m, c.s, f, 0.999 * d.face1, 0.999 * d.face2).carries) << M;
      }
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Faces of their own are refused only where no faces within 3 % carry the
// forces, equal or not. B20 and AII (Rb 115, Rs 2800), 30 x 30, covers 3,
// l0 6 m, N 120 T, M 1 T.m, their long-term parts 70 %: no equal faces
// within 3 % carry it by the check written apart (eta of the standard,
// small eccentricity), while faces with more steel on the compressed one
// do; the design finds faces that carry it.
TEST(AsymmetricColumn, UnequalFacesThatCarryAreNotRefused) {
  const RcMaterialsChoice c = rc_test::ClassB20AII();
  DesignMaterials m;
  ASSERT_TRUE(LookUpRcMaterials(ConcreteStandard::k356, c, m));
  const double N = 120000, M = 1e5, l0 = 600;
  const auto byHand = [&](double tension, double compression) {
    return rc_test::ColumnCarriesByHand(true, m, 30, 30, l0, 3, 3, 0.7 * N, 0.7 * M, N, M, tension, compression);
  };
  const double face = 0.03 * 30 * 27;  // all of the 3 % on one face
  const double most = face / 2 * (1 - 1e-9);
  EXPECT_FALSE(byHand(most, most));
  bool someSplitCarries = false;
  for (int k = 0; k <= 20; ++k) someSplitCarries = someSplitCarries || byHand(face * k / 20, face * (20 - k) / 20);
  ASSERT_TRUE(someSplitCarries);
  const ColumnSteel d =
      DesignAsymmetricRectColumn356(c, {30, 30, 3, 3, 1, l0}, {-0.7 * N, 0.7 * M, -N, M}, 0.5, 0.5);
  ASSERT_EQ(d.status, RcStatus::kDone);
  EXPECT_TRUE(byHand(d.face1, d.face2)) << d.face1 << " / " << d.face2;
  EXPECT_LE(RectFacesSteelRatio(30, 30, 3, d.face1, 3, d.face2), kColumnMaxSteelRatio * (1 + 1e-9));
}

}  // namespace
}  // namespace zeb
