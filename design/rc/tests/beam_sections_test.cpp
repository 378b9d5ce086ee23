#include "design/rc/beam_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

using rc_test::Grade250AII;

constexpr auto k5574 = ConcreteStandard::k5574;
constexpr auto k356 = ConcreteStandard::k356;

// b 20, h 50, bottom cover 4, top cover 3 (cm): h0 = 46 under a positive M.
const RectSection kBeam{20, 50, 4, 3};

TEST(RectBeamSteel, SinglyReinforcedByHand) {
  // alpha_m = 1e6 / (110 x 20 x 46^2 = 4,655,200) = 0.2148135;
  // zeta = (1 + sqrt(1 - 0.429627)) / 2 = 0.8776152;
  // Fa = 1e6 / (2800 x 0.8776152 x 46) = 8.846674 cm2; the top keeps its 1.5.
  const BeamSteel r = DesignRectBeamSteel5574(Grade250AII(), kBeam, 1e6, 2.0, 1.5);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.alphaM, 0.2148135, 1e-6);
  EXPECT_NEAR(r.zeta, 0.8776152, 1e-6);
  EXPECT_NEAR(r.bottom, 8.846674, 1e-5);
  EXPECT_EQ(r.top, 1.5);
  EXPECT_EQ(r.h0, 46);
  // The constants the calculators print come back with the areas.
  EXPECT_EQ(r.materials.Rn, 110);
  EXPECT_EQ(r.materials.Ra, 2800);
  EXPECT_EQ(r.materials.Rad, 1800);
}

TEST(RectBeamSteel, DoublyReinforcedByHand) {
  // A0 = 0.62 (1 - 0.31) = 0.4278; alpha_m = 2.5e6 / 4,655,200 = 0.5370339 > A0.
  // dM = 2.5e6 - 0.4278 x 4,655,200 = 508,505.44;
  // top = 508,505.44 / (2800 x (46 - 3)) = 4.223467;
  // bottom = (0.62 x 110 x 20 x 46 + 2800 x 4.223467) / 2800 = 26.632039.
  // Limits: 0.62 x 110 x 20 x 46 / 2800 = 22.408571 and x 47 = 22.895714.
  const BeamSteel r = DesignRectBeamSteel5574(Grade250AII(), kBeam, 2.5e6, 0, 0);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.alphaM, 0.5370339, 1e-6);  // not capped at A0
  EXPECT_NEAR(r.top, 4.223467, 1e-5);
  EXPECT_NEAR(r.bottom, 26.632039, 1e-5);
  EXPECT_NEAR(r.limitBottom, 22.408571, 1e-5);
  EXPECT_NEAR(r.limitTop, 22.895714, 1e-5);
}

TEST(RectBeamSteel, ZeroMomentGivesExactlyTheMinimums) {
  for (auto standard : {k5574, k356}) {
    const BeamSteel r = DesignRectBeamSteel(standard, Grade250AII(), kBeam, 0, 2.25, 1.75);
    EXPECT_EQ(r.bottom, 2.25);
    EXPECT_EQ(r.top, 1.75);
    EXPECT_EQ(r.alphaM, 0);
  }
}

TEST(RectBeamSteel, NegativeMomentDesignsTheTopWithItsOwnDepth) {
  // Turned over, h0 = 50 - 3 = 47: alpha_m = 1e6 / (110 x 20 x 47^2 = 4,859,800) = 0.2057698.
  const BeamSteel down = DesignRectBeamSteel5574(Grade250AII(), kBeam, -1e6, 1, 1);
  const BeamSteel flipped = DesignRectBeamSteel5574(Grade250AII(), {20, 50, 3, 4}, 1e6, 1, 1);
  EXPECT_EQ(down.h0, 47);
  EXPECT_NEAR(down.alphaM, 0.2057698, 1e-6);
  EXPECT_DOUBLE_EQ(down.top, flipped.bottom);
  EXPECT_DOUBLE_EQ(down.bottom, flipped.top);
}

TEST(RectBeamSteel, SectionsWithoutDepthOrMaterialsAreNotDesigned) {
  struct Case {
    const char* what;
    RectSection s;
    int concrete;
    RcStatus status;
  } cases[] = {
      {"cover as deep as the section", {20, 50, 50, 3}, 3, RcStatus::kNoEffectiveDepth},
      {"grade 9 does not exist", kBeam, 9, RcStatus::kUnknownMaterials},
      {"grade 0 does not exist", kBeam, 0, RcStatus::kUnknownMaterials},
      // Doubly reinforced, but the compression bars sit below h0.
      {"no lever arm for compression steel", {20, 50, 4, 47}, 3, RcStatus::kSectionTooSmall},
  };
  for (const Case& c : cases) {
    RcMaterialsChoice m = Grade250AII();
    m.concrete = c.concrete;
    const BeamSteel r = DesignRectBeamSteel5574(m, c.s, 2.5e6, 3, 3);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.bottom, 0) << c.what;
    EXPECT_EQ(r.top, 0) << c.what;
  }
}

TEST(RectBeamSteel, FailedLookupNeverTakesAnEarlierCallsConstants) {
  RcMaterialsChoice bad = Grade250AII();
  bad.mainGroup = 9;
  DesignRectBeamSteel5574(Grade250AII(), kBeam, 1e6, 0, 0);
  const BeamSteel r = DesignRectBeamSteel5574(bad, kBeam, 1e6, 0, 0);
  EXPECT_EQ(r.status, RcStatus::kUnknownMaterials);
  EXPECT_EQ(r.bottom, 0);
  EXPECT_EQ(r.materials.Ra, 0);
}

TEST(RectBeamSteel, LowClassesTakeTheLimitOfB125) {
  // B10 (class 4) has no xiR of its own; B12.5's 0.660 of AII, factor 1.
  RcMaterialsChoice b10 = Grade250AII();
  b10.concrete = 4;
  const BeamSteel r = DesignRectBeamSteel356(b10, kBeam, 1e5, 0, 0);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_FLOAT_EQ(r.materials.Alpha0, 0.660f);
}

// T: web 20, h 50, flange 60 x 10, covers 4 and 3.
const TeeSection kTee{20, 50, 60, 10, 4, 3};

TEST(TeeBeamSteel, WebInCompressionByHand) {
  // Mf = 110 x 60 x 10 x (46 - 5) = 2,706,000 < 3.5e6: the axis is in the web.
  // Mov = 110 x 40 x 10 x 41 = 1,804,000;
  // alpha_m = (3.5e6 - 1,804,000) / 4,655,200 = 0.3643238 <= A0;
  // bottom = (110/2800)(20 x 46 (1 - sqrt(1 - 0.7286475)) + 40 x 10) = 33.029785.
  const BeamSteel r = DesignTeeBeamSteel5574(Grade250AII(), kTee, 3.5e6, 1, 1.2);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.alphaM, 0.3643238, 1e-6);
  EXPECT_NEAR(r.bottom, 33.029785, 1e-5);
  EXPECT_EQ(r.top, 1.2);
  EXPECT_NEAR(r.limitBottom, 22.408571, 1e-5);  // web width only
}

TEST(TeeBeamSteel, AxisInTheFlangeIsARectangleOfFlangeWidth) {
  // Up to Mf = 2,706,000 exactly.
  for (double M : {1e6, 2.706e6}) {
    const BeamSteel tee = DesignTeeBeamSteel5574(Grade250AII(), kTee, M, 1, 1);
    const BeamSteel rect = DesignRectBeamSteel5574(Grade250AII(), {60, 50, 4, 3}, M, 1, 1);
    EXPECT_DOUBLE_EQ(tee.bottom, rect.bottom) << M;
    EXPECT_DOUBLE_EQ(tee.top, rect.top) << M;
  }
}

TEST(TeeBeamSteel, NegativeMomentIsTheWebRectangle) {
  const BeamSteel tee = DesignTeeBeamSteel5574(Grade250AII(), kTee, -1e6, 1, 1);
  const BeamSteel web = DesignRectBeamSteel5574(Grade250AII(), {20, 50, 4, 3}, -1e6, 1, 1);
  EXPECT_DOUBLE_EQ(tee.top, web.top);
  EXPECT_DOUBLE_EQ(tee.bottom, web.bottom);
}

TEST(TeeBeamSteel, AlphaMBeyondA0IsReportedAsA0) {
  // alpha_m = (4e6 - 1,804,000) / 4,655,200 = 0.4717 > A0 = 0.4278.
  const BeamSteel r = DesignTeeBeamSteel5574(Grade250AII(), kTee, 4e6, 0, 0);
  EXPECT_NEAR(r.alphaM, 0.4278, 1e-6);
  // top = (4e6 - 0.4278 x 4,655,200 - 1,804,000) / (2800 x 43) = 1.698550.
  EXPECT_NEAR(r.top, 1.698550, 1e-5);
}

TEST(IBeamSteel, NegativeMomentTurnsTheSectionOver) {
  // Bottom flange 40 x 8 compressed under -M; the top bars in tension.
  const ISection i{20, 50, 60, 10, 40, 8, 4, 3};
  const BeamSteel r = DesignIBeamSteel5574(Grade250AII(), i, -3e6, 1.1, 1.3);
  const BeamSteel tee = DesignTeeBeamSteel5574(Grade250AII(), {20, 50, 40, 8, 3, 4}, 3e6, 1.3, 1.1);
  EXPECT_DOUBLE_EQ(r.top, tee.bottom);
  EXPECT_DOUBLE_EQ(r.bottom, tee.top);
  EXPECT_DOUBLE_EQ(r.limitTop, tee.limitBottom);
  EXPECT_DOUBLE_EQ(r.alphaM, tee.alphaM);
  const BeamSteel up = DesignIBeamSteel5574(Grade250AII(), i, 3.5e6, 1, 1.2);
  EXPECT_NEAR(up.bottom, 33.029785, 1e-5);  // the T of the test above
  // -2e6 turned over: h0 = 50 - 3 = 47, flange arm 47 - 4 = 43; Mf = 110 x 40 x 8 x 43 =
  // 1,513,600 < 2e6; overhangs 110 x 20 x 8 x 43 = 756,800; alpha_m = (2e6 - 756,800) /
  // (2200 x 47^2 = 4,859,800) = 0.2558130 <= A0; top = (110/2800)(20 x 47 (1 - 0.6988376)
  // + 20 x 8) = 17.407211; the compressed bottom keeps its own minimum 1.1, not the top's 1.3.
  const BeamSteel down = DesignIBeamSteel5574(Grade250AII(), i, -2e6, 1.1, 1.3);
  EXPECT_NEAR(down.top, 17.407211, 1e-5);
  EXPECT_EQ(down.bottom, 1.1);
}

TEST(BeamStirrups, SpacingByHand) {
  // h0 = 46; k0 Rn b h0 = 0.35 x 110 x 20 x 46 = 35,420; 0.6 Rk b h0 = 4857.6;
  // h = 50 > 45: constructive min(50/3, 30) = 16.667.
  struct Case {
    double Q, spacing;
    RcStatus status;
    RectSection section = kBeam;
    int legs = 2;
    double diameter = 8;
  } cases[] = {
      // qd = 25000^2 / (8 x 8.8 x 20 x 46^2) = 209.77885; fd = 2 pi 0.8^2 / 4 = 1.0053096;
      // utt = 1800 x 1.0053096 / 209.77885 = 8.626024 < umax = 558,624 / 25000 = 22.345.
      {25000, 8.626024, RcStatus::kDone},
      {-25000, 8.626024, RcStatus::kDone},  // sign ignored
      // utt = 23.96 > uct: the constructive spacing governs.
      {15000, 50.0 / 3, RcStatus::kDone},
      {4857.6, 50.0 / 3, RcStatus::kDone},  // Q = 0.6 Rk b h0 exactly
      {35420, 0, RcStatus::kSectionTooSmall},  // Q = k0 Rn b h0 exactly
      // A wide beam 200 x 30 (h0 27), two legs of 6 mm: 0.6 Rk b h0 = 0.6 x 8.8 x 200 x 27 =
      // 28,512. Below it the constructive min(30/2, 15) = 15; above it qd = 28,600^2 /
      // (8 x 8.8 x 200 x 27^2) = 79.689643, utt = 1800 x 0.5654867 / 79.689643 = 12.773003 < 15.
      {28400, 15, RcStatus::kDone, {200, 30, 3, 3}, 2, 6},
      {28600, 12.773003, RcStatus::kDone, {200, 30, 3, 3}, 2, 6},
      // Four legs of 12 mm: qd = 34,000^2 / 2,979,328 = 388.00696, utt = 1800 x 4.5238934 /
      // 388.00696 = 20.986758; umax = 1.5 x 8.8 x 20 x 46^2 / 34,000 = 16.430118 < 16.667.
      {34000, 16.430118, RcStatus::kDone, kBeam, 4, 12},
  };
  for (const Case& c : cases) {
    const StirrupSpacing r = DesignBeamStirrups5574(Grade250AII(), c.legs, c.diameter, c.section, c.Q, 1e6);
    EXPECT_EQ(r.status, c.status) << c.Q;
    EXPECT_NEAR(r.spacing, c.spacing, 2e-5) << c.Q;
  }
}

// Under TCXDVN 356:2005 a web between inclined cracks carries at most
// 0.3 phi_w1 phi_b1 Rb b h0, phi_b1 = 1 - 0.01 Rb (MPa), phi_w1 = 1 +
// 5 (Es/Eb) mu_w up to 1.3. B20 (Rb 11.5 MPa = 115 kG/cm2, Eb 270000),
// 30 x 60, h0 56: phi_b1 = 0.885 and even at phi_w1 = 1.3 the web takes
// 0.3 x 1.3 x 0.885 x 115 x 30 x 56 = 66,683 kG; 67.2 T lies above it and
// below 0.35 Rb b h0 = 67,620 kG: no stirrups let the web carry it. In
// cm/kG, m/T and mm/kN.
TEST(BeamStirrups, Under356AShearAboveTheWebsCrushingStrengthIsRefused) {
  const double web = 0.3 * 1.3 * (1 - 0.01 * 11.5) * 115 * 30 * 56;
  EXPECT_NEAR(web, 66683, 1);
  EXPECT_GT(67200, web);
  EXPECT_LT(67200, 0.35 * 115 * 30 * 56);
  struct Units {
    int length, force;
    double cm, kG;  // one cm and one kG in the units
  } units[] = {{2, 2, 1, 1}, {1, 1, 0.01, 0.001}, {3, 4, 10, 0.00980665}};
  for (const Units& u : units) {
    RcMaterialsChoice c = rc_test::ClassB20AII();
    c.lengthUnit = u.length, c.forceUnit = u.force;
    const RectSection section{30 * u.cm, 60 * u.cm, 4 * u.cm, 4 * u.cm};
    for (double q : {67200.0, -67200.0}) {
      const StirrupSpacing r = DesignBeamStirrups(k356, c, 2, 8, section, q * u.kG, 1);
      EXPECT_EQ(r.status, RcStatus::kSectionTooSmall) << u.length << " " << q;
      EXPECT_EQ(r.spacing, 0) << u.length << " " << q;
    }
  }
}

// Every class, stirrup group, diameter, leg count and section, the shear
// from 2 % to 36 % of Rb b h0: a spacing given lets the web carry the shear
// by the standard (phi_w1 of those stirrups at that spacing, worked here
// from the tables' Rb, Eb and Es); a shear is refused only where the
// standard refuses it at any spacing (phi_w1 = 1.3) or where the section's
// former limit k0 Rb b h0 (k0 0.35, 0.2 from B45) refused it.
TEST(BeamStirrups, Under356SweepEverySpacingLetsTheWebCarryItsShear) {
  const EngineeringTables& t = rc_test::BuiltInTables();
  int refused = 0, designed = 0;
  for (int cls = 1; cls <= 15; ++cls)
    for (int group : {1, 3, 7})
      for (double d : {6.0, 8.0, 10.0})
        for (int legs : {2, 4})
          for (const RectSection& sec : {RectSection{30, 60, 4, 4}, RectSection{20, 40, 3, 3},
                                         RectSection{100, 30, 3, 3}}) {
            RcMaterialsChoice c = rc_test::ClassB20AII();
            c.concrete = cls, c.stirrupGroup = group;
            const double Rb = t.ConcreteTable356[cls].Rn, Eb = t.ConcreteTable356[cls].Eb;
            const double Es = t.RebarTable[group].Ea;
            const double b = sec.b, h0 = sec.h - sec.a;
            const double phiB1 = 1 - 0.01 * (Rb / 10);
            const double fd = legs * 3.14159265358979 * d * d / 400;
            const double k0 = cls >= 12 ? 0.2 : 0.35;
            for (int step = 1; step <= 36; ++step) {
              const double Q = step / 100.0 * Rb * b * h0;
              const StirrupSpacing r = DesignBeamStirrups(k356, c, legs, d, sec, Q, 1);
              SCOPED_TRACE("class " + std::to_string(cls) + " group " + std::to_string(group) + " d " +
                           std::to_string(d) + " legs " + std::to_string(legs) + " b " + std::to_string(b) +
                           " Q " + std::to_string(Q));
              if (r.status == RcStatus::kDone) {
                ASSERT_GT(r.spacing, 0);
                const double phiW1 = std::min(1.3, 1 + 5 * (Es / Eb) * fd / (b * r.spacing));
                EXPECT_LE(Q, 0.3 * phiW1 * phiB1 * Rb * b * h0 * (1 + 1e-6));
                EXPECT_LT(Q, k0 * Rb * b * h0 * (1 + 1e-6));
                ++designed;
              } else {
                ASSERT_EQ(r.status, RcStatus::kSectionTooSmall);
                EXPECT_TRUE(Q >= k0 * Rb * b * h0 * (1 - 1e-6) || Q > 0.3 * 1.3 * phiB1 * Rb * b * h0 * (1 - 1e-6));
                ++refused;
              }
            }
          }
  EXPECT_GT(designed, 1000);
  EXPECT_GT(refused, 1000);
}

TEST(BeamStirrups, ConstructiveSpacingSwitchesAbove45cm) {
  struct Case {
    double h, spacing;
  } cases[] = {{30, 15}, {45, 15}, {45.1, 45.1 / 3}, {60, 20}, {120, 30}, {20, 10}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ConstructiveStirrupSpacing(c.h), c.spacing) << c.h;
}

TEST(RectBeamCapacity, ThreeBranchesByHand) {
  struct Case {
    const char* what;
    double M, bottom, top, moment;
  } cases[] = {
      // xi = 2800 x 10 / (110 x 20 x 46) = 0.2766798; A = xi (1 - xi/2) = 0.2384040;
      // Mgh = 0.2384040 x 4,655,200 = 1,109,818.2 kG·cm.
      {"ordinary", 1, 10, 0, 1109818.2},
      // Compression steel and xi = 2800 x (10 - 8) / 101,200 = 0.0553 < 2 x 3 / 46:
      // Mgh = 2800 x 10 x 43 = 1,204,000.
      {"short-cut with compression steel", 1, 10, 8, 1204000},
      // xi = 2800 x 30 / 101,200 = 0.83 > 0.62: Mgh = 0.4278 x 4,655,200 + 0 = 1,991,494.6.
      {"over-reinforced", 1, 30, 0, 1991494.56},
      // Negative: top in tension, h0 = 47; xi = 28,000 / 103,400 = 0.2707930;
      // A = 0.2341286; Mgh = 0.2341286 x 110 x 20 x 47^2 = 1,137,818.2.
      {"top in tension", -1, 0, 10, 1137818.2},
  };
  for (const Case& c : cases) {
    const BeamCapacity r = CheckRectBeamMoment5574(Grade250AII(), kBeam, c.M, c.bottom, c.top);
    EXPECT_NEAR(r.moment, c.moment, 1.0) << c.what;
  }
}

TEST(TeeBeamCapacity, FlangeCaseEqualsTheWideRectangleAndWebCaseByHand) {
  // x = (2800 x 10 - 110 x 40 x 10 - 0) / 2200 = -7.27 < hf: rectangle 60 wide.
  const BeamCapacity flange = CheckTeeBeamMoment5574(Grade250AII(), kTee, 1, 10, 0);
  const BeamCapacity wide = CheckRectBeamMoment5574(Grade250AII(), {60, 50, 4, 3}, 1, 10, 0);
  EXPECT_DOUBLE_EQ(flange.moment, wide.moment);
  // Fa 30, Fa' 2: x = (84,000 - 44,000 - 5,600) / 2200 = 15.636 in [6, 28.52]:
  // Mgh = 2200 x 15.636 x (46 - 7.818) + 44,000 x 41 + 5,600 x 43 = 3,358,254.5.
  const BeamCapacity web = CheckTeeBeamMoment5574(Grade250AII(), kTee, 1, 30, 2);
  EXPECT_NEAR(web.moment, 3358254.5, 1.0);
  // A thin flange: hf 4, Fa 10: x = (28,000 - 110 x 40 x 4) / 2200 = 4.7273 in [4, 2 x 3).
  // No bar is compressed, so nothing asks the zone to reach 2 a': the web and the
  // overhangs carry 2200 x 4.7273 (46 - 2.3636) + 110 x 40 x 4 x 44 = 453,818.2 +
  // 774,400 = 1,228,218.2 (moments about absent compression bars, 2800 x 10 x (46 -
  // 3) = 1,204,000, are no limit).
  const BeamCapacity thin = CheckTeeBeamMoment5574(Grade250AII(), {20, 50, 60, 4, 4, 3}, 1, 10, 0);
  EXPECT_NEAR(thin.moment, 1228218.2, 1.0);
  // Beyond alpha0 h0 the capacity no longer grows with the steel.
  const BeamCapacity a = CheckTeeBeamMoment5574(Grade250AII(), kTee, 1, 60, 2);
  const BeamCapacity b = CheckTeeBeamMoment5574(Grade250AII(), kTee, 1, 80, 2);
  EXPECT_DOUBLE_EQ(a.moment, b.moment);
}

TEST(BeamCapacity, DesignedSectionCarriesItsMoment) {
  for (double M : {5e5, 1e6, 2e6, 2.5e6}) {
    const BeamSteel d = DesignRectBeamSteel5574(Grade250AII(), kBeam, M, 0, 0);
    const BeamCapacity c = CheckRectBeamMoment5574(Grade250AII(), kBeam, M, d.bottom, d.top);
    EXPECT_GE(c.moment, M * (1 - 1e-9)) << M;
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// 20 x 30, a = a' = 3 (h0 27), 250# (Rn 110), AII (Ra 2800, alpha0 0.62),
// M 1 T.m = 100,000 kG.cm, minimum 0.05 % of 20 x 27 = 0.27 cm2 on each face.
// By hand: alpha_m = 100,000 / (110 x 20 x 27^2) = 0.0623534; zeta = (1 +
// sqrt(1 - 2 alpha_m)) / 2; Fa = M / (Ra zeta h0) = 1.3668 cm2; the top takes
// its minimum. Counting the 0.27 cm2 of top bars, xi = 2800 (1.3668 - 0.27) /
// (110 x 20 x 27) = 0.0517 < 2 x 3 / 27, and moments about those bars give
// only Ra Fa (h0 - a') = 2800 x 1.3668 x 24 = 91,849 kG.cm; left out, xi =
// 2800 x 1.3668 / 59,400 and xi (1 - xi/2) Rn b h0^2 = M exactly. The check
// takes the larger, so the design passes it.
TEST(RectBeamCapacity, TakesTheLargerWithOrWithoutTheCompressionBars) {
  const RectSection s{20, 30, 3, 3};
  const double M = 100000, Rn = 110, Ra = 2800, h0 = 27;
  const double alphaM = M / (Rn * 20 * h0 * h0);
  const double fa = M / (Ra * (1 + std::sqrt(1 - 2 * alphaM)) / 2 * h0);
  const BeamSteel d = DesignRectBeamSteel5574(Grade250AII(), s, M, 0.27, 0.27);
  ASSERT_EQ(d.status, RcStatus::kDone);
  EXPECT_NEAR(d.bottom, fa, 1e-9);
  EXPECT_DOUBLE_EQ(d.top, 0.27);
  const double aboutBars = Ra * fa * (h0 - 3);
  const double xi = Ra * fa / (Rn * 20 * h0);
  const double concrete = xi * (1 - xi / 2) * Rn * 20 * h0 * h0;
  ASSERT_LT(aboutBars, M * 0.95);
  const BeamCapacity c = CheckRectBeamMoment5574(Grade250AII(), s, M, d.bottom, d.top);
  EXPECT_NEAR(c.moment, std::max(aboutBars, concrete), 1e-6 * M);
  EXPECT_GE(c.moment, M * (1 - 1e-9));
  // Mirrored: the top in tension.
  EXPECT_NEAR(CheckRectBeamMoment5574(Grade250AII(), s, -M, d.top, d.bottom).moment, c.moment, 1e-6 * M);
  // A T section whose web carries it the same way (flange in the zone's
  // place, bf = b): the same capacity.
  EXPECT_NEAR(CheckTeeBeamMoment5574(Grade250AII(), {20, 30, 20, 5, 3, 3}, M, d.bottom, d.top).moment, c.moment,
              1e-6 * M);
}

// Compression steel whose zone alpha0 h0 is shallower than 2 a': 100 x 12,
// a = a' = 3 (h0 9), M 4 T.m: alpha_m = 400,000 / (110 x 100 x 81) = 0.4489
// > A0 = 0.62 (1 - 0.31) = 0.4278; alpha0 h0 = 5.58 < 6. The compression
// resultant sits at the bars: the tension steel carries M about them,
// 400,000 / (2800 x 6) = 23.81 cm2 (the zone's share alone gives 23.04).
TEST(RectBeamSteel, TensionSteelCarriesTheMomentAboutShallowCompressionBars) {
  const RectSection s{100, 12, 3, 3};
  const double M = 400000, Ra = 2800, Rn = 110, a0 = 0.62;
  const double A0 = a0 * (1 - a0 / 2);
  const double top = (M - A0 * Rn * 100 * 81) / (Ra * 6);
  const double zoneShare = (a0 * Rn * 100 * 9 + Ra * top) / Ra;
  const double aboutBars = M / (Ra * 6);
  ASSERT_NEAR(zoneShare, 23.04, 0.01);
  ASSERT_NEAR(aboutBars, 23.81, 0.01);
  for (double sign : {1.0, -1.0}) {
    const BeamSteel d = DesignRectBeamSteel5574(Grade250AII(), s, sign * M, 0, 0);
    ASSERT_EQ(d.status, RcStatus::kDone);
    const double tension = sign > 0 ? d.bottom : d.top, compression = sign > 0 ? d.top : d.bottom;
    EXPECT_NEAR(tension, aboutBars, 1e-9);
    EXPECT_NEAR(compression, top, 1e-6);
    EXPECT_GE(CheckRectBeamMoment5574(Grade250AII(), s, sign * M, d.bottom, d.top).moment, M * (1 - 1e-9));
  }
  // The T section the same, its flange as wide as the web.
  const BeamSteel t = DesignTeeBeamSteel5574(Grade250AII(), {100, 12, 100, 2, 3, 3}, M, 0, 0);
  ASSERT_EQ(t.status, RcStatus::kDone);
  EXPECT_NEAR(t.bottom, aboutBars, 1e-9);
  EXPECT_GE(CheckTeeBeamMoment5574(Grade250AII(), {100, 12, 100, 2, 3, 3}, M, t.bottom, t.top).moment,
            M * (1 - 1e-9));
}

}  // namespace
}  // namespace zeb
