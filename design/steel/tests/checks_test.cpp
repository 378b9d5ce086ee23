#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "core/model.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "design/steel/axial_check.h"
#include "design/steel/icolumn_check.h"
#include "design/steel/tests/steel_test_util.h"

namespace zeb {
namespace {

using steeltest::SteelSection;
using steeltest::TablesInFolder;
using steeltest::WeldedI;

// ------------------------------------------------------------- axial

TEST(BucklingCoefficient, BandsOfTheStandard) {
  struct Case {
    double lambda, R, E, phi;
    const char* why;
  };
  const Case cases[] = {
      // R/E = 0.001, lambda_bar = 100 sqrt(0.001) = 3.162, middle formula:
      // 1.47 - 0.013 - 0.3437 x 3.16228 + 0.02197 x 10 = 0.58983.
      {100, 2100, 2.1e6, 0.589825, "middle band"},
      // R/E = 1/1024 makes sqrt exact: lambda 80 gives lambda_bar 2.5, first
      // formula 1 - (0.073 - 0.0054004) 2.5 sqrt(2.5) = 0.732789 (the middle
      // one would give 0.7347).
      {80, 2048, 2097152, 0.732789, "2.5 on the first formula"},
      // lambda 144 gives 4.5, middle formula 0.355292 (the last gives 0.352582).
      {144, 2048, 2097152, 0.355292, "4.5 on the middle formula"},
      // lambda 80.16 gives 2.505: the middle formula's 1.47 - 0.0126953 -
      // 0.3443398 x 2.505 + 0.0220996 x 6.275025 = 0.733409 lies above the
      // first one's 0.732789 at 2.5, which phi keeps; at 2.52 (lambda 80.64)
      // the middle formula's 0.729910 is below it and holds.
      {80.16, 2048, 2097152, 0.732789, "just past 2.5, held at its value there"},
      {80.64, 2048, 2097152, 0.729910, "past the hold, the middle formula"},
      // lambda_bar 6.4: 332 / (6.4^2 x 44.6) = 0.181737.
      {204.8, 2048, 2097152, 0.181737, "last band"},
      {0, 2100, 2.1e6, 1.0, "no slenderness"},
      {-1, 2100, 2.1e6, 0.0, "negative"},
      // lambda_bar 34 (lambda 1088): 332 / (34^2 x 17) = 0.0168940, the
      // formula's least value; past it the formula rises again (34.5 gave
      // 332 / (34.5^2 x 16.5) = 0.016905, and a negative phi past 51), so a
      // longer member is refused with phi 0.
      {1088, 2048, 2097152, 0.0168940, "lambda_bar 34, the last formula's end"},
      {1104, 2048, 2097152, 0.0, "lambda_bar 34.5, beyond it"},
      {1700, 2048, 2097152, 0.0, "lambda_bar 53, where the formula turns negative"},
  };
  for (const Case& c : cases) EXPECT_NEAR(BucklingCoefficient(c.lambda, c.R, c.E), c.phi, 1e-6) << c.why;
}

// A given section of the same inertia about both axes.
KSection General(float A, float I, float N, float L) {
  KSection s = SteelSection(kShapeGeneral, L);
  s.Area = A;
  s.InertiaMajor = s.InertiaMinor = I;
  s.N = N;
  return s;
}

TEST(AxialCheck, TensionAndZeroForceUseTheNetAreaAndTheTensionLimit) {
  TablesInFolder t;
  // A 0.001, IX 1e-6: r = 0.031623, lambda = 5 / 0.031623 = 158.1, above
  // LDN 150 but within LDK 400.
  struct Case {
    float N;
    float sigma;
    bool strength, slender;
  };
  const Case cases[] = {
      {10, 12500, true, true},    // 10 / (0.001 - 0.0002)
      {0, 0, true, true},         // N = 0 is tension
      {20, 25000, false, true},   // 25000 > 21500
      // compression: lambda 158.1 > 150; lambda_bar 5.059, phi = 332 /
      // (5.059^2 x 45.94) = 0.2824, sigma = 3 / (0.001 x 0.2824) = 10624.
      {-3, 0, true, false},
  };
  for (const Case& c : cases) {
    KSection s = General(0.001f, 1e-6f, c.N, 5);
    s.AGY = 0.0002f;
    ASSERT_TRUE(CheckAxialMember(0, s, t.Context()));
    EXPECT_NEAR(s.LAMMAX, 158.11, 0.01);
    EXPECT_GT(s.PHI, 0) << "phi is computed in every case";
    if (c.N >= 0) {
      EXPECT_NEAR(s.SIGMA, c.sigma, 0.05) << c.N;
    } else {
      EXPECT_NEAR(s.SIGMA, 10624, 5);
    }
    EXPECT_EQ(s.OKSTRENGTH, c.strength ? 1 : 0) << c.N;
    EXPECT_EQ(s.OKSLENDER, c.slender ? 1 : 0) << c.N;
    EXPECT_EQ(s.PASS, c.strength && c.slender ? 1 : 0) << c.N;
  }
}

// A general section A 50 cm2, IX 5000, IY 200 cm4 on 3 m under N -50 T (R
// 21500, E 2.1e7 T/m2): about the weak axis ry = sqrt(200 / 50) = 2 cm,
// lambda = 300 / 2 = 150, lambda_bar = 150 sqrt(21500 / 2.1e7) = 4.7995,
// phi = 332 / (4.7995^2 (51 - 4.7995)) = 0.31196, sigma = 50 / (0.005 x
// 0.31196) = 32,055 > 21,500: fails. About IX alone (rx 10 cm, lambda 30)
// it passed at 10,665. Without an inertia a compressed one is refused; in
// tension it is checked on its area, and its slenderness does not pass.
TEST(AxialCheck, GeneralSectionBucklesAboutItsWeakerAxis) {
  TablesInFolder t;
  ScopedNoticeRecorder notices;
  KSection s = SteelSection(kShapeGeneral, 3);
  s.Area = 50e-4f;
  s.InertiaMajor = 5000e-8f;
  s.InertiaMinor = 200e-8f;
  s.N = -50;
  ASSERT_TRUE(CheckAxialMember(0, s, t.Context()));
  const double lb = 150 * std::sqrt(21500 / 2.1e7);
  const double phi = 332 / (lb * lb * (51 - lb));
  EXPECT_NEAR(s.LAMMAX, 150, 1e-3);
  EXPECT_NEAR(s.PHI, phi, 1e-5);
  EXPECT_NEAR(s.SIGMA, 50 / (50e-4 * phi), 2);
  EXPECT_EQ(s.OKSTRENGTH, 0);
  EXPECT_EQ(s.PASS, 0);
  for (float minor : {0.0f, -1.0f}) {
    KSection bare = SteelSection(kShapeGeneral, 3);
    bare.Area = 50e-4f;
    bare.InertiaMajor = minor < 0 ? 0.0f : 5000e-8f;
    bare.N = -5;
    notices.notices.clear();
    EXPECT_FALSE(CheckAxialMember(0, bare, t.Context()));
    EXPECT_EQ(bare.PASS, 0);
    EXPECT_EQ(bare.OKSTRENGTH, 0);
    EXPECT_EQ(bare.OKSLENDER, 0);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], kGeneralWithoutInertiaText);
    // In tension the net section is checked, 5 / 0.005 = 1000, but its
    // slenderness (limit 400) cannot be worked without the inertias: that
    // test does not pass, and the member is told.
    bare = SteelSection(kShapeGeneral, 3);
    bare.Area = 50e-4f;
    bare.InertiaMajor = minor < 0 ? 0.0f : 5000e-8f;
    bare.N = 5;
    notices.notices.clear();
    EXPECT_TRUE(CheckAxialMember(0, bare, t.Context()));
    EXPECT_NEAR(bare.SIGMA, 1000, 1e-3);
    EXPECT_EQ(bare.OKSTRENGTH, 1);
    EXPECT_EQ(bare.OKSLENDER, 0);
    EXPECT_EQ(bare.PASS, 0);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], kGeneralWithoutInertiaText);
  }
}

TEST(AxialCheck, PipeInCompressionIsCheckedOnTheTube) {
  TablesInFolder t;
  // D 100, wall 5 mm, N -20 T, L 3 m: A 14.92 cm2, lambda 89.2, lambda_bar
  // 2.854, phi = 0.65551, sigma = 20 / (0.00149226 x 0.65551) = 20446 T/m2
  // (a solid round gave 78.5 cm2, 120 and 5518).
  KSection s = SteelSection(kShapeRound, 3);
  s.OuterDiameter = 0.1f;
  s.WallThickness = 0.005f;
  s.N = -20;
  ASSERT_TRUE(CheckAxialMember(0, s, t.Context()));
  EXPECT_NEAR(s.PHI, 0.655509, 1e-5);
  EXPECT_NEAR(s.SIGMA, 20446, 1);
  EXPECT_EQ(s.OKSTRENGTH, 1);
  EXPECT_EQ(s.OKSLENDER, 1);
}

// Channel H 200, flange 76 x 9, web 5.2 mm, 3 m both ways, N -30 T, R 21000:
// A = 0.2 x 0.076 - 0.182 x 0.0708 = 2.3144e-3; about x IX = (0.076 x 0.2^3 -
// 0.0708 x 0.182^3) / 12 = 1.50981e-5, rx = 0.080769, slenderness 37.14. About
// its own minor axis: centroid 23.524 mm from the web's back, IY = 1.36161e-6,
// ry = 0.024255, slenderness 123.68, lambda_bar 3.9113, phi = 0.448801,
// sigma = 30 / (2.3144e-3 x 0.448801) = 28882 > 21000 (138 %). Checked
// about x only it passed at 14,180. A pair with no gap between its webs
// buckles about the axis between them: IY = 2 (1.36161e-6 + 2.3144e-3 x
// 0.023524^2) = 5.2847e-6, ry = 0.033789, slenderness 88.786, lambda_bar
// 2.80766, phi = 1.457 - 0.3437 x 2.80766 + 0.02197 x 7.88295 = 0.665195,
// 30 / (2 x 2.3144e-3 x 0.665195) = 9743 (about x it was phi 0.914113, 7090).
TEST(AxialCheck, SingleChannelBucklesAboutItsWeakerAxis) {
  TablesInFolder t;
  struct Case {
    int shape;
    double lammax, phi, sigma;
    int pass;
  };
  for (const Case& c : {Case{kShapeChannel, 123.684, 0.448801, 28882.1, 0},
                        Case{kShapeDoubleChannel, 88.786, 0.665195, 9743.3, 1}}) {
    KSection s = SteelSection(c.shape, 3);
    s.SteelStrengthAt = 21000;
    s.Depth = 0.2f;
    s.TopFlangeWidth = 0.076f;
    s.FlangeThicknessC = 0.009f;
    s.WebThicknessC = 0.0052f;
    s.N = -30;
    ASSERT_TRUE(CheckAxialMember(0, s, t.Context()));
    EXPECT_NEAR(s.LAMMAX, c.lammax, 0.01) << c.shape;
    EXPECT_NEAR(s.PHI, c.phi, 2e-5) << c.shape;
    EXPECT_NEAR(s.SIGMA, c.sigma, 2) << c.shape;
    EXPECT_EQ(s.PASS, c.pass) << c.shape;
    if (c.shape == kShapeChannel) {
      EXPECT_NEAR(s.InertiaMinor, 1.36161e-6, 1e-10);
    }
  }
}

// Two channels H 200, flanges 76 x 9, web 5.2 mm, webs back to back on a
// 10 mm gusset, 3 m both ways, N -75 T, R 21000, E 2.1e7 (T, m). Worked from
// the plates: one channel A1 = 0.2 x 0.076 - 0.182 x 0.0708 = 2.3144e-3;
// about x the pair has rx = 0.080769 (slenderness 37.14, phi 0.914,
// 75 / (2 A1 phi) = 17,725: passes). About the gusset's axis each channel's
// own IY (about its centroid, 23.5 mm from the web's back) moves by
// 5 mm + 23.5 mm: IY = 2 (1.3616e-6 + A1 x 0.0285^2) = 6.489e-6, ry = 0.03744,
// slenderness 80.1, lambda_bar 2.534, phi 0.7272: 75 / (2 A1 x 0.7272) =
// 22,281 = 1.06 R, which fails. The pair was checked about x only.
TEST(AxialCheck, APairOfChannelsBucklesAboutTheGussetAxisAtItsGap) {
  TablesInFolder t;
  const double H = 0.2, BF = 0.076, tf = 0.009, tw = 0.0052, gap = 0.010, L = 3, N = 75, R = 21000, E = 2.1e7;
  const double hi = H - 2 * tf, bi = BF - tw;
  const double A1 = H * BF - hi * bi;
  const double IX1 = (BF * H * H * H - bi * hi * hi * hi) / 12;
  // one channel about its own axis parallel to the web: web H x tw, two
  // flange outstands bi x tf
  const double web = H * tw, flanges = 2 * tf * bi, xf = tw + bi / 2;
  const double xc = (web * tw / 2 + flanges * xf) / A1;
  const double IY1 = H * tw * tw * tw / 12 + web * (xc - tw / 2) * (xc - tw / 2) + 2 * tf * bi * bi * bi / 12 +
                     flanges * (xf - xc) * (xf - xc);
  const double e = gap / 2 + xc;
  const double A = 2 * A1, IY = 2 * (IY1 + A1 * e * e), IX = 2 * IX1;
  const double lamX = L / std::sqrt(IX / A), lamY = L / std::sqrt(IY / A);
  const double re = R / E, lbY = lamY * std::sqrt(re), lbX = lamX * std::sqrt(re);
  ASSERT_GT(lbY, 2.5);
  ASSERT_LT(lbY, 4.5);
  const double phiY = 1.47 - 13 * re - (0.371 - 27.3 * re) * lbY + (0.0275 - 5.53 * re) * lbY * lbY;
  const double phiX = 1 - (0.073 - 5.53 * re) * lbX * std::sqrt(lbX);
  EXPECT_LT(N / (A * phiX), R);  // about x it holds
  const double sigma = N / (A * phiY);
  EXPECT_NEAR(sigma, 22281, 10);
  for (int unit : {kLengthM, kLengthCm, kLengthMm}) {
    const double l = LengthUnitFactor(kLengthM, unit);
    KSection s = SteelSection(kShapeDoubleChannel, float(L * l));
    s.ProfileCount = 2;
    s.ProfileGap = 10;
    s.SteelStrengthAt = float(R / (l * l));
    s.SteelModulusAt = float(E / (l * l));
    s.Depth = float(H * l), s.TopFlangeWidth = float(BF * l);
    s.FlangeThicknessC = float(tf * l), s.WebThicknessC = float(tw * l);
    s.N = float(-N);
    ASSERT_TRUE(CheckAxialMember(0, s, t.Context(unit))) << unit;
    EXPECT_NEAR(s.LAMMAX, lamY, 1e-3 * lamY) << unit;
    EXPECT_NEAR(s.SIGMA * l * l, sigma, 1e-4 * sigma) << unit;
    EXPECT_EQ(s.PASS, 0) << unit;
  }
}

TEST(AxialCheck, NetAreaNotAboveZeroIsRefusedWithAMessage) {
  TablesInFolder t;
  ScopedNoticeRecorder notices;
  KSection s = General(0.001f, 1e-6f, 10, 5);
  s.AGY = 0.001f;
  ASSERT_TRUE(CheckAxialMember(0, s, t.Context()));
  EXPECT_EQ(s.OKSTRENGTH, 0);
  EXPECT_EQ(s.PASS, 0);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không kiểm tra được bền: diện tích thực A - Agy của tiết diện không lớn hơn 0.");
}

TEST(AxialCheck, AngleSearchWithNothingPassingEndsOnTheLastRow) {
  TablesInFolder t;
  KSection s = SteelSection(kShapeEqualAngle, 5);
  s.N = -1000;
  ASSERT_TRUE(DesignOrCheckAngleMember(100, s, t.Context()));
  EXPECT_EQ(s.FOUND, 0);
  EXPECT_EQ(s.TableRow, 84);
  EXPECT_EQ(s.OKSTRENGTH, 0);
  EXPECT_EQ(s.PASS, 1) << "a search leaves PASS alone";
}

TEST(AxialCheck, AngleSearchStopsAtTheFirstPassingRow) {
  TablesInFolder t;
  KSection s = SteelSection(kShapeDoubleEqualAngle, 2);
  s.ProfileGap = 8;
  s.N = -20;
  ASSERT_TRUE(DesignOrCheckAngleMember(100, s, t.Context()));
  ASSERT_EQ(s.FOUND, 1);
  const int found = s.TableRow;
  ASSERT_GT(found, 1);
  // The row before it fails, the row found passes when checked alone.
  for (int row : {found - 1, found}) {
    KSection c = SteelSection(kShapeDoubleEqualAngle, 2);
    c.ProfileGap = 8;
    c.N = -20;
    c.TableRow = static_cast<std::uint8_t>(row);
    DesignOrCheckAngleMember(0, c, t.Context());
    EXPECT_EQ(c.PASS, row == found ? 1 : 0) << row;
  }
}

TEST(AxialCheck, CheckWithRowZeroLeavesEveryFlag) {
  TablesInFolder t;
  KSection s = SteelSection(kShapeEqualAngle, 5);
  s.N = -1000;
  EXPECT_FALSE(CheckAxialMember(0, s, t.Context()));
  EXPECT_EQ(s.PASS, 1);
  EXPECT_EQ(s.OKSTRENGTH, 1);
  EXPECT_EQ(s.SIGMA, 0);
}

// ------------------------------------------------------------- I beams

TEST(IBeamCheck, WebBucklingFactorSteps) {
  const std::pair<double, double> cases[] = {{0.5, 30.0}, {0.8, 30.0}, {0.81, 31.5}, {1.0, 31.5}, {2.0, 33.3},
                                             {4.0, 34.6}, {6.0, 34.8}, {10.0, 35.1}, {10.01, 35.5}, {50, 35.5}};
  for (auto [delta, c] : cases) EXPECT_EQ(WebCriticalFactor(delta), c) << delta;
}

TEST(IBeamCheck, PsiAndPhiBAtTheirEdges) {
  EXPECT_NEAR(StabilityPsi(39.99), 2.25 + 0.07 * 39.99, 1e-12);
  // At 40 the second formula gives 3.6 + 1.6 - 0.056 = 5.144, above the
  // first's 5.05, which made a beam just long enough to reach 40 the more
  // stable; the smaller holds up to where they cross (about 43): 5.05 at 40,
  // 2.25 + 3.01 = 5.26 at 43 against 3.6 + 1.72 - 0.064715 = 5.255285 there
  // (they cross at 42.857).
  EXPECT_NEAR(StabilityPsi(40), 5.05, 1e-12);
  EXPECT_NEAR(StabilityPsi(43), 5.255285, 1e-12);
  // alpha 100: 3.6 + 4 - 0.35 = 7.25. The formula covers alpha up to 400
  // (3.6 + 16 - 5.6 = 14); beyond, psi keeps 14 where the parabola would
  // fall to 0 near 1227 and below.
  EXPECT_NEAR(StabilityPsi(100), 7.25, 1e-12);
  for (double alpha : {400.0, 571.0, 1227.0, 5000.0}) EXPECT_NEAR(StabilityPsi(alpha), 14.0, 1e-12) << alpha;
  EXPECT_EQ(PhiBFromPhi1(0.85), 0.85);
  EXPECT_NEAR(PhiBFromPhi1(1.0), 0.89, 1e-12);
  EXPECT_EQ(PhiBFromPhi1(2.0), 1.0);  // 0.68 + 0.42 = 1.1, cut to 1
}

TEST(IBeamCheck, ReducedStressAtTheWebEdgeTakesTheFlangesStaticMoment) {
  // H 0.5, flanges 0.2 x 0.01, web 0.008; M 10 T.m, Q 50 T. IX = 3.13861e-4,
  // WX = 1.255445e-3: sigma = 7965.3. At the web edge sigma1 = 7965.3 x 0.48/0.5
  // = 7646.7; S1 = 0.2 x 0.01 x 0.245 = 4.9e-4; tau1 = 50 x 4.9e-4 /
  // (3.13861e-4 x 0.008) = 9757.5; sigma_td = sqrt(7646.7^2 + 3 x 9757.5^2)
  // = 18549.9 > sigma, so SIGMAX = 18549.9 (half the web's static moment gave
  // 11028.2).
  KSection s = WeldedI(0.5f, 0.2f, 0.01f, 0.008f, 2);
  s.M = 10;
  s.Q = 50;
  WeldedIProperties(s);
  CheckIBeamStrength(s);
  EXPECT_NEAR(s.SIGMA, 7965.3, 0.1);
  EXPECT_NEAR(s.SIGMAX, 18549.9, 0.5);
  // 1.15 x 21500 = 24725 holds the reduced stress, but the mean shear
  // 50 x 7.204e-4 / 2.5109e-6 = 14346 exceeds RC 12500.
  EXPECT_FALSE(CheckIBeamStrength(s));
  EXPECT_NEAR(s.TAU, 14346, 1);
}

TEST(IBeamCheck, EachLimitWithAMemberJustInsideAndOneJustOutside) {
  // H 0.5, flanges BF x 0.01, web 0.008 (BF 0.2: IX = 3.13861e-4, WX = 1.255445e-3,
  // A = 0.00784, SX = 7.204e-4, HW 0.48); R 21500, RC 12500, E 2.1e7.
  using Check = bool (*)(KSection&);
  const Check strength = CheckIBeamStrength, stability = CheckIBeamStability;
  const Check local = [](KSection& s) {
    CheckIBeamStability(s);  // sets L0 = LY
    return CheckIBeamLocalStability(s);
  };
  struct Case {
    const char* why;
    float BF, L, M, Q, N, MS;
    Check check;
    bool holds;
  };
  const Case cases[] = {
      // Q 43: tau = 43 x 7.204e-4 / (3.13861e-4 x 0.008) = 12337 <= 12500; at the web edge
      // tau1 = 43 x 4.9e-4 / 2.510891e-6 = 8391.4. Reduced stress 1.15 x 21500 = 24725 reached at
      // sigma1 = sqrt(24725^2 - 3 x 8391.4^2) = 20001.9, sigma = 20001.9 x 0.5 / 0.48 = 20835.3,
      // M = 20835.3 x 1.255445e-3 = 26.158: M 26.05 gives 24658, M 26.25 gives 24782.
      {"reduced stress 24658 <= 1.15 R", 0.2f, 3, 26.05f, 43, 0, 0, strength, true},
      {"reduced stress 24782 > 1.15 R", 0.2f, 3, 26.25f, 43, 0, 0, strength, false},
      // M 20: sigma = 15930.6; N / A + sigma reaches R at N = (21500 - 15930.6) x 0.00784 = 43.664.
      {"N/A + sigma below R", 0.2f, 3, 20, 0, 43.5f, 0, strength, true},
      {"N/A + sigma above R", 0.2f, 3, 20, 0, 43.8f, 0, strength, false},
      // LY 6: r = 6 x 0.01 / (0.2 x 0.49) = 0.612245; alpha = 8 r^2 (1 + 0.008^3 x 0.245 /
      // (0.01^3 x 0.2)) = 2.998752 x 1.6272 = 4.879567; psi = 2.25 + 0.07 alpha = 2.591570;
      // phi1 = 2.591570 x (1.335381e-5 / 3.13861e-4) (0.5 / 6)^2 (2.1e7 / 21500) = 2.591570 x
      // 0.0425469 x 0.00694444 x 976.744 = 0.747909 <= 0.85 = phi_b; 0.95 R reached at
      // MS = 20425 x 1.255445e-3 x 0.747909 = 19.178.
      {"stability 19.1 < 19.178", 0.2f, 6, 0, 0, 0, 19.1f, stability, true},
      {"stability 19.26 > 19.178", 0.2f, 6, 0, 0, 0, 19.26f, stability, false},
      // 0.5 sqrt(2.1e7 / 21500) = 0.5 x 31.25290 = 15.62645 against b0 / 0.01 = (BF - 0.008) / 0.02.
      {"flange outstand 15.6", 0.32f, 0.96f, 0, 0, 0, 0, local, true},
      {"flange outstand 15.675", 0.3215f, 0.96f, 0, 0, 0, 0, local, false},
      // No moment; LY 0.96: mu = 0.96 / 0.48 = 2; lambda_w^2 = 60^2 x 21500 / 2.1e7 = 3.685714;
      // tau_cr = 10.3 (1 + 0.76 / 4) 12500 / 3.685714 = 41569.3 against tau = Q / (0.48 x 0.008).
      {"web shear 159 / 0.00384 = 41406", 0.2f, 0.96f, 0, 159, 0, 0, local, true},
      {"web shear 160.3 / 0.00384 = 41745", 0.2f, 0.96f, 0, 160.3f, 0, 0, local, false},
  };
  for (const Case& c : cases) {
    KSection s = WeldedI(0.5f, c.BF, 0.01f, 0.008f, c.L);
    s.M = c.M;
    s.Q = c.Q;
    s.N = c.N;
    s.MS = c.MS;
    WeldedIProperties(s);
    EXPECT_EQ(c.check(s), c.holds) << c.why;
  }
}

TEST(IBeamCheck, NegativeForcesCheckAsTheirMagnitudes) {
  TablesInFolder t;
  KSection plus = WeldedI(0.5f, 0.2f, 0.01f, 0.008f, 4);
  plus.M = 30;
  plus.Q = 20;
  plus.MS = 30;
  KSection minus = plus;
  minus.M = -30;
  minus.Q = -20;
  minus.MS = -30;
  ASSERT_TRUE(DesignCheckIBeam(5000, kSteelCheck, plus, t.Context()));
  ASSERT_TRUE(DesignCheckIBeam(5000, kSteelCheck, minus, t.Context()));
  EXPECT_EQ(minus.SIGMA, plus.SIGMA);
  EXPECT_EQ(minus.SIGMAX, plus.SIGMAX);
  EXPECT_EQ(minus.TAU, plus.TAU);
  EXPECT_EQ(minus.PASS, plus.PASS);
  EXPECT_EQ(minus.OKSTABILITY, plus.OKSTABILITY);
  EXPECT_GT(plus.SIGMA, 0);
}

TEST(IBeamCheck, WeldedDesignOfFiveThousandStepsEndsNear148TimesTheDepth) {
  TablesInFolder t;
  SteelContext c = t.Context();
  c.IProportionTF = 0.005f;  // flange outstand 44 dtc: the flange never holds
  KSection s = WeldedI(0.25f, 0.46f * 0.25f, 0.005f * 0.25f, 0.015f * 0.25f, 10);
  s.M = 10;
  s.MS = 10;
  ASSERT_TRUE(DesignCheckIBeam(5000, kSteelDesign, s, c));
  EXPECT_EQ(s.FOUND, 0);
  EXPECT_EQ(s.OKLOCAL, 0);
  // 1.001^4999 = 147.9.
  EXPECT_NEAR(s.Depth / 0.25, 147.9, 0.5);
}

TEST(IBeamCheck, ZeroDepthOrRowFailsWithoutComputing) {
  TablesInFolder t;
  KSection welded = WeldedI(0, 0.1f, 0.01f, 0.01f, 4);
  welded.M = 5;
  EXPECT_FALSE(DesignCheckIBeam(5000, kSteelCheck, welded, t.Context()));
  KSection rolled = SteelSection(kShapeRolledI, 4);
  rolled.M = 5;
  EXPECT_FALSE(DesignCheckIBeam(5000, kSteelCheck, rolled, t.Context()));
  for (const KSection* s : {&welded, &rolled}) {
    EXPECT_EQ(s->PASS, 0);
    EXPECT_EQ(s->OKSTRENGTH, 1);
    EXPECT_EQ(s->OKSTABILITY, 1);
    EXPECT_EQ(s->Area, 0);
  }
}

TEST(IBeamCheck, RolledDesignFindsTheFirstRowThatHolds) {
  TablesInFolder t;
  KSection s = SteelSection(kShapeRolledI, 2);
  s.M = 4;
  s.Q = 2;
  s.MS = 4;
  ASSERT_TRUE(DesignCheckIBeam(5000, kSteelDesign, s, t.Context()));
  ASSERT_EQ(s.FOUND, 1);
  KSection before = SteelSection(kShapeRolledI, 2);
  before.M = 4;
  before.Q = 2;
  before.MS = 4;
  before.TableRow = s.TableRow - 1;
  ASSERT_TRUE(DesignCheckIBeam(5000, kSteelCheck, before, t.Context()));
  EXPECT_EQ(before.PASS, 0);
}

TEST(IBeamCheck, ZeroOutOfPlaneLengthIsRefusedNamingIt) {
  TablesInFolder t;
  ScopedNoticeRecorder notices;
  KSection s = WeldedI(0.5f, 0.2f, 0.01f, 0.008f, 4);
  s.EffectiveLengthY = 0;
  s.M = 5;
  EXPECT_FALSE(DesignCheckIBeam(5000, kSteelCheck, s, t.Context()));
  EXPECT_EQ(s.PASS, 0);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không kiểm tra được cấu kiện: chiều dài tính toán ngoài mặt phẳng LY bằng 0.");
}

TEST(IBeamCheck, RefusalsNameTheQuantity) {
  struct Case {
    void (*change)(KSection&);
    bool column;
    const char* tail;
  };
  const Case cases[] = {
      {[](KSection& s) { s.EffectiveLengthX = 0; }, true, "chiều dài tính toán trong mặt phẳng LX bằng 0."},
      {[](KSection& s) { s.EffectiveLengthX = 0; }, false, ""},
      {[](KSection& s) { s.N = 0; }, true, "lực dọc N bằng 0."},
      {[](KSection& s) { s.WebThicknessC = 0; }, false, "chiều dày bản bụng dtb bằng 0."},
      {[](KSection& s) { s.FlangeThicknessC = 0.25f; }, false, "chiều cao bản bụng h - 2 dtc không lớn hơn 0."},
      {[](KSection& s) { s.TopFlangeWidth = 0; }, false, "bề rộng bản cánh b bằng 0."},
  };
  for (const Case& c : cases) {
    KSection s = WeldedI(0.5f, 0.2f, 0.01f, 0.008f, 4);
    s.N = 10;
    c.change(s);
    const std::string want = *c.tail ? std::string("Không kiểm tra được cấu kiện: ") + c.tail : "";
    EXPECT_EQ(IMemberRefusal(s, c.column), want);
  }
}

// ------------------------------------------------------------- I columns

KSection EtaSection(double r, float lambdaBar) {
  KSection s;
  s.M = 1;
  s.N = 1;
  s.Area = 1;
  s.WX = 1;  // m = 1
  s.AWEB = 1;
  s.AFL = static_cast<float>(r);
  s.LAMBX = lambdaBar;
  return s;
}

TEST(IColumnCheck, EtaAtTheTabulatedRatiosAndBetween) {
  // The standard's eta for an I, lambda_bar 2, m 1: eta1 = 1.45 - 0.05 - 0.01
  // x 4 x 2 = 1.32; eta2 = 1.75 - 0.1 - 0.02 x 4 x 2 = 1.49; eta3 = 1.90 - 0.1
  // - 0.02 x 5 x 2 = 1.60. (The rows used before, 0.75 + 0.05 m + 0.01 (5 - m)
  // lambda_bar and the like, gave 0.88, 0.76 and 0.64: below 1, and 1.0 at m
  // 5 where the next band starts at 1.2 to 1.4.)
  const std::pair<double, double> cases[] = {{0.1, 1.32}, {0.25, 1.32}, {0.375, 1.405}, {0.5, 1.49},
                                             {0.75, 1.545}, {1.0, 1.60},  {3.0, 1.60}};
  for (auto [r, eta] : cases) {
    KSection s = EtaSection(r, 2);
    ColumnEccentricityFactor(s);
    EXPECT_NEAR(s.ETA, eta, 1e-6) << r;
    EXPECT_NEAR(s.ECCRED, eta, 1e-6) << r;
  }
  // Continuous at m = 5 (1.45 - 0.25 = 1.2; 1.75 - 0.5 = 1.25; 1.9 - 0.5 -
  // 0.02 x 1 x 2 = 1.36 = 1.4 - 0.02 x 2) and at lambda_bar 5 (1.2, 1.25, 1.3).
  for (auto [r, lb, eta] : {std::tuple{0.25, 2.0f, 1.2}, {0.5, 2.0f, 1.25}, {1.0, 2.0f, 1.36}, {0.25, 5.0f, 1.2},
                            {0.5, 5.0f, 1.25}, {1.0, 5.0f, 1.3}}) {
    for (double m : {5 - 1e-6, 5.0, 5 + 1e-6}) {
      KSection s = EtaSection(r, lb);
      s.M = static_cast<float>(m);
      ColumnEccentricityFactor(s);
      EXPECT_NEAR(s.ETA, eta, 1e-5) << r << " " << lb << " " << m;
    }
  }
  for (auto [r, eta] : {std::pair{0.25, 1.2}, {0.5, 1.25}, {1.0, 1.3}}) {
    KSection s = EtaSection(r, 5.001f);
    ColumnEccentricityFactor(s);
    EXPECT_NEAR(s.ETA, eta, 1e-6) << r;
    KSection below = EtaSection(r, 4.999f);
    ColumnEccentricityFactor(below);
    EXPECT_NEAR(below.ETA, eta, 1e-3) << r;
  }
}

TEST(IColumnCheck, PhiEIsInterpolatedAndClampedToTheTable) {
  TablesInFolder t;
  const PhiEArray& table = t.tables.PhiETable;
  EXPECT_NEAR(LookUpPhiE(table, 0.5, 0.1), 0.967, 1e-12);
  EXPECT_NEAR(LookUpPhiE(table, 0.2, 0.05), 0.967, 1e-12);  // below both: the corner
  EXPECT_NEAR(LookUpPhiE(table, 14, 20), 0.026, 1e-12);
  EXPECT_NEAR(LookUpPhiE(table, 20, 30), 0.026, 1e-12);      // above both
  EXPECT_NEAR(LookUpPhiE(table, 0.3, 30), 0.077, 1e-12);     // lambda low, m1 high
  // lambda 0.75, m 0.175: row 0.5 (0.967 + 0.922)/2 = 0.9445, row 1.0
  // (0.925 + 0.854)/2 = 0.8895; halfway 0.917.
  EXPECT_NEAR(LookUpPhiE(table, 0.75, 0.175), 0.917, 1e-12);
  EXPECT_NEAR(LookUpPhiE(table, 2, 1), 0.536, 1e-12);
}

KSection RolledColumn(TablesInFolder& t, int row) {
  KSection s = SteelSection(kShapeRolledI, 3);
  s.TableRow = static_cast<std::uint8_t>(row);
  s.N = 50;
  s.M = 2;
  s.MS = 2;
  RolledIProperties(s, t.Context());
  s.PHIY = static_cast<float>(BucklingCoefficient(s.LAMY, s.SteelStrengthAt, s.SteelModulusAt));
  return s;
}

// phi of TCVN 5575-91 by the reduced slenderness, as the standard prints it
// (the hand working of the tests below).
double StandardPhi(double lb, double re) {
  if (lb <= 2.5) return 1 - (0.073 - 5.53 * re) * lb * std::sqrt(lb);
  if (lb <= 4.5) return 1.47 - 13 * re - (0.371 - 27.3 * re) * lb + (0.0275 - 5.53 * re) * lb * lb;
  return 332 / (lb * lb * (51 - lb));
}

TEST(IColumnCheck, OutOfPlaneFactorIsContinuousAtFiveAndTen) {
  TablesInFolder t;
  // Row 20 on 3 m: LAMY = 300 / iy is below lambda_c = 3.14 sqrt(E/R) = 98.1,
  // so beta = 1. alpha = 0.7 up to mx 1, then 0.65 + 0.05 mx: c(3) = 1 / (1 +
  // 0.8 x 3) = 1/3.4, c(5) = 1 / (1 + 0.9 x 5) = 1/5.5, where the band above
  // 5 starts; c(1.01) = 1 / (1 + 0.7005 x 1.01) = 0.585651.
  KSection s = RolledColumn(t, 20);
  ASSERT_LT(s.LAMY, 98.1);
  EXPECT_NEAR(OutOfPlaneFactor(s, 3), 1 / 3.4, 1e-9);
  EXPECT_NEAR(OutOfPlaneFactor(s, 5), 1 / 5.5, 1e-9);
  EXPECT_NEAR(OutOfPlaneFactor(s, 5 + 1e-9), 1 / 5.5, 1e-6);
  EXPECT_NEAR(OutOfPlaneFactor(s, 1), 1 / 1.7, 1e-9);
  EXPECT_NEAR(OutOfPlaneFactor(s, 1 + 1e-9), 1 / 1.7, 1e-6);
  EXPECT_NEAR(OutOfPlaneFactor(s, 1.01), 1 / (1 + 0.7005 * 1.01), 1e-9);
  // LY 6 (LX 3): phi_y = phi(6 / 0.0309 = 194.2) = 0.192036; alpha_b = 8 (6
  // x 0.0142 / (0.45 x 0.16))^2 (1 + 0.009^3 x 0.2179 / (0.16 x 0.0142^3)) =
  // 15.0864, psi = 3.30605, phi_1 = psi (808 / 27696) (0.45/6)^2 976.744 =
  // 0.529916 = phi_b; c10 = 1 / (1 + 10 x 0.192036 / 0.529916) = 0.216268.
  // The band below 10 ends there (it took phi_b from LX 3 and H - DTC).
  s.EffectiveLengthY = 6;
  RolledIProperties(s, t.Context());
  s.PHIY = static_cast<float>(BucklingCoefficient(s.LAMY, s.SteelStrengthAt, s.SteelModulusAt));
  EXPECT_NEAR(s.PHIY, 0.192036, 2e-6);
  EXPECT_NEAR(OutOfPlaneFactor(s, 10), 0.216268, 2e-6);
  EXPECT_EQ(s.L0, s.EffectiveLengthY) << "mx = 10 takes the rule for 10 and above";
  s.L0 = -1;
  EXPECT_NEAR(OutOfPlaneFactor(s, 10 - 1e-7), 0.216268, 2e-6);
  EXPECT_EQ(s.L0, s.EffectiveLengthY) << "the band's c10 is the rule above it";
}

// Rolled I 30 (row 15: A 46.5 cm2, Jx 7080, Jy 337, iy 2.69 cm, h 300, b
// 135, d 6.5, t 10.2 mm), LY 3 m, R 21500, E 2.1e7 T/m2. Out of the plane
// lambda_y = 3 / 0.0269 = 111.52, lambda_bar 3.568 above pi: beta =
// sqrt(phi(3.14) / phi_y) > 1. c = beta / (1 + alpha mx), alpha 0.7 to mx 1
// and 0.65 + 0.05 mx to 5; from 5 to 10 linear from beta / 5.5 to c10 = 1 /
// (1 + 10 phi_y / phi_b), phi_b of the beam about LY 3 and H (LX 3).
// With LX 6 the band from 5 to 10 written with phi_b about LX and H - t ends
// far lower, c10' = 1 / (1 + 10 phi_y / phi_b'); c holds to it from 10 on
// and to the smaller band between 5 and 10, but below 5 it is the rule's
// beta / (1 + alpha mx) whatever LX (caps of 10 c10' / mx took c at mx 3
// from beta / 3.4 to 10 c10' / 3, a third of the rule's stress more).
TEST(IColumnCheck, OutOfPlaneFactorFollowsTheStandardsAlpha) {
  TablesInFolder t;
  KSection s = RolledColumn(t, 15);
  RolledIProperties(s, t.Context());
  const ktdtIdh& row = t.tables.ISectionTable[15];
  const double re = 21500 / 2.1e7, lb = 3 / (row.iy / 100) * std::sqrt(re);
  const double phiY = StandardPhi(lb, re);
  s.PHIY = static_cast<float>(BucklingCoefficient(s.LAMY, s.SteelStrengthAt, s.SteelModulusAt));
  ASSERT_NEAR(s.PHIY, phiY, 1e-5);
  const double beta = std::sqrt(StandardPhi(3.14, re) / phiY);
  ASSERT_GT(beta, 1.05);
  // phi_b about L and the depth z: alpha_b = 8 (L t / (z b))^2 (1 + d^3 (h -
  // t)/2 / (b t^3)), psi = 2.25 + 0.07 alpha_b, phi_1 = psi (Jy / Jx) (h /
  // L)^2 / re, phi_b = phi_1 up to 0.85, else 0.68 + 0.21 phi_1.
  const double h = row.h / 1000, b = row.b / 1000, d = row.d / 1000, tf = row.t / 1000;
  const auto phiB = [&](double L, double z) {
    const double ab = 8 * std::pow(L * tf / (z * b), 2) * (1 + d * d * d * (h - tf) / 2 / (b * tf * tf * tf));
    const double phi1 = (2.25 + 0.07 * ab) * (row.Jy / row.Jx) * std::pow(h / L, 2) / re;
    return phi1 <= 0.85 ? phi1 : std::min(1.0, 0.68 + 0.21 * phi1);
  };
  const double c10 = 1 / (1 + 10 * phiY / phiB(3, h));
  const double c5 = beta / 5.5;
  const std::pair<double, double> cases[] = {
      {0.5, beta / 1.35}, {1, beta / 1.7}, {2, beta / 2.5}, {3, beta / 3.4}, {4, beta / 4.4},
      {5, c5}, {6, c5 * 0.8 + c10 * 0.2}, {7.5, (c5 + c10) / 2}, {10, c10},
  };
  for (auto [mx, c] : cases) {
    EXPECT_NEAR(OutOfPlaneFactor(s, mx), std::min(c, 1.0), 2e-5 * c) << mx;
  }
  s.EffectiveLengthX = 6;
  RolledIProperties(s, t.Context());
  const double c10w = 1 / (1 + 10 * phiY / phiB(6, h - tf));
  ASSERT_LT(c10w, 0.6 * c10);
  const std::pair<double, double> longer[] = {
      {1, beta / 1.7},
      {3, beta / 3.4},
      {5, c5},
      {7.5, std::min((c5 + c10) / 2, (beta / 4.375 + c10w) / 2)},
      {10, c10w},
      {15, std::min(1 / (1 + 15 * phiY / phiB(3, h)), c10w)},
      {40, 1 / (1 + 40 * phiY / phiB(3, h))},
  };
  for (auto [mx, c] : longer) {
    EXPECT_NEAR(OutOfPlaneFactor(s, mx), std::min(c, 1.0), 2e-5 * c) << "LX 6, mx " << mx;
    // Never above the band as written: from beta / 4.375 at 5 to c10'.
    if (mx > 5 && mx < 10) {
      EXPECT_LE(OutOfPlaneFactor(s, mx), (beta / 4.375 * (2 - 0.2 * mx) + c10w * (0.2 * mx - 1)) * (1 + 1e-6));
    }
  }
}

// Rolled I 100 (row 1) at half its bending strength, MS = M = 0.5 x 21500 x
// 39.7e-6 = 0.426775 T.m. alpha = 8 (L 0.0072 / (0.055 x 0.0928))^2 (1 +
// 0.0045^3 x 0.0464 / (0.0072^3 x 0.055)) = 19.198 L^2: 691 at 6 m, 1229 at
// 8 m, 1920 at 10 m, all past 400, so psi = 14 and phi_b = phi_1 = 14 x
// (17.9/198) (0.1/L)^2 976.744 = 0.343395, 0.193160 and 0.123622. The
// parabola gave psi -0.09 at 8 m (phi_b -0.0013) and -47 at 10 m: a negative
// stress that passed 0.95 R.
TEST(IBeamCheck, LongSpansKeepPsiAtTheEndOfItsRangeAndNeverPassOnANegativePhiB) {
  TablesInFolder t;
  const std::pair<float, double> cases[] = {{6, 0.343395}, {8, 0.193160}, {10, 0.123622}};
  double previous = 1;
  for (auto [L, phiB] : cases) {
    KSection s = SteelSection(kShapeRolledI, L);
    s.TableRow = 1;
    s.M = s.MS = 0.426775f;
    ASSERT_TRUE(DesignCheckIBeam(1, kSteelCheck, s, t.Context()));
    EXPECT_NEAR(PhiB(s, L, s.HF), phiB, 1e-5) << L;
    EXPECT_LT(PhiB(s, L, s.HF), previous) << "a longer beam, a smaller phi_b";
    previous = PhiB(s, L, s.HF);
    // 10750 / 0.193160 = 55653 at 8 m, far above 0.95 x 21500 = 20425.
    EXPECT_EQ(s.OKSTABILITY, 0) << L;
    EXPECT_EQ(s.PASS, 0) << L;
  }
  // The rolled design therefore never picks a lighter row for a longer span.
  int rowAt6 = 0;
  for (float L : {6.0f, 8.0f, 10.0f, 12.0f}) {
    KSection s = SteelSection(kShapeRolledI, L);
    s.M = s.MS = 0.426775f;
    ASSERT_TRUE(DesignCheckIBeam(23, kSteelDesign, s, t.Context()));
    EXPECT_EQ(s.FOUND, 1) << L;
    if (rowAt6 == 0) rowAt6 = s.TableRow;
    EXPECT_GE(s.TableRow, rowAt6) << L;
    rowAt6 = s.TableRow;
  }
}

// The column's out-of-plane rule takes the same phi_b from mx 10 on: row 1
// on LY 10 m without a slenderness limit, N 1, MS 0.4: mx = 0.4 / 1 x 12 /
// 39.7 = 12.091, phi_b 0.123622 (about H: alpha 1653, past 400 as well),
// phi_y = phi(10 / 0.0122 = 819.7, lambda_bar 26.23) = 0.0194832; c = 1 / (1
// + 12.091 x 0.0194832 / 0.123622) = 0.344172 and SIGY = 1 / (0.344172 x
// 0.0194832 x 12e-4) = 124,275: far above R (phi_b -0.43 gave a negative
// stress, and passed).
TEST(IColumnCheck, LongColumnNeverPassesOnANegativePhiB) {
  TablesInFolder t;
  KSection s = SteelSection(kShapeRolledI, 10);
  s.EffectiveLengthX = 3;
  s.CompressionSlendernessAt = 0;
  s.TableRow = 1;
  s.N = 1;
  s.M = 0.05f;
  s.MS = 0.4f;
  ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, s, t.Context()));
  EXPECT_NEAR(s.PHIY, 0.0194832, 2e-6);
  EXPECT_NEAR(s.SIGY, 124275, 100);
  EXPECT_EQ(s.OKSTABILITY, 0);
  EXPECT_EQ(s.PASS, 0);
}

// Row 2 (I 12) on 10 m both ways, no slenderness limit, M = MS = 0.19 T.m.
// As a beam: alpha = 1024.6, psi 14, phi_b = 14 (27.9/350) (0.12/10)^2
// 976.744 = 0.156967; 0.19 / (58.4e-6 x 0.156967) = 20727 > 0.95 x 21500 =
// 20425: fails. With N = 1e-4 the column rule alone took mx >= 10, c = 1 /
// (1 + mx phi_y / phi_b) with the same phi_b (alpha about H is 904, past 400
// too): SIGY = N / (phi_y A) + M / (WX phi_b) = 3.06 + 20727 = 20730 <= R =
// 21500, and passed. The column now holds the beam's tests as well.
TEST(IColumnCheck, AVanishingAxialForceGetsAtLeastTheBeamsTests) {
  TablesInFolder t;
  auto section = [] {
    KSection s = SteelSection(kShapeRolledI, 10);
    s.CompressionSlendernessAt = 0;
    s.TableRow = 2;
    s.M = s.MS = 0.19f;
    return s;
  };
  KSection beam = section();
  ASSERT_TRUE(DesignCheckIBeam(1, kSteelCheck, beam, t.Context()));
  EXPECT_NEAR(PhiB(beam, 10, beam.HF), 0.156967, 1e-5);
  EXPECT_EQ(beam.OKSTABILITY, 0);
  KSection column = section();
  column.N = 1e-4f;
  ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, column, t.Context()));
  EXPECT_NEAR(column.SIGY, 20730, 2);
  EXPECT_EQ(column.OKSTABILITY, 0);
  EXPECT_EQ(column.PASS, 0);

  // The reduced stress at the web edge (the beam limits' test below): H 0.5,
  // flanges 0.2 x 0.01, web 0.008, M 26.25, Q 43 give 24782 > 1.15 R and fail
  // the beam; the column with N 0.001 (N/A + M/WX = 20909 <= 21500, shear
  // 12337 <= RC) had no such test and passed its strength.
  KSection welded = WeldedI(0.5f, 0.2f, 0.01f, 0.008f, 3);
  welded.M = 26.25f;
  welded.Q = 43;
  welded.N = 0.001f;
  welded.MS = 0;
  ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, welded, t.Context()));
  EXPECT_EQ(welded.OKSTRENGTH, 0);
  EXPECT_NEAR(welded.SIGMAX, 24782, 2) << "the reduced stress is the largest normal stress";
}

// Row 1 (I 10), N 1, LX 3: phi_y at LY 12 m (lambda 983.6, lambda_bar
// 31.47) is 332 / (31.47^2 x 19.53) = 0.017164, the formula's last falling
// stretch; at 14, 18 and 21 m (lambda_bar 36.7, 47.2, 55.1) it rose again to
// 0.0172, 0.039 and then negative (NaN stresses). Past lambda_bar 34 phi is 0
// and the column fails; with the compression limit LDN 150 every one of them
// fails its slenderness (LAMMAX = LY / 0.0122 = 984 and more).
TEST(IColumnCheck, SlenderColumnsFailTheirLimitAndNeverGetARisingPhi) {
  TablesInFolder t;
  for (float ldn : {0.0f, 150.0f}) {
    double previous = 0;
    for (float LY : {12.0f, 14.0f, 18.0f, 21.0f}) {
      KSection s = SteelSection(kShapeRolledI, LY);
      s.EffectiveLengthX = 3;
      s.CompressionSlendernessAt = ldn;
      s.TableRow = 1;
      s.N = 1;
      s.M = s.MS = 0.01f;
      ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, s, t.Context()));
      EXPECT_EQ(s.PASS, 0) << ldn << " " << LY;
      EXPECT_EQ(s.OKSTABILITY, 0) << ldn << " " << LY;
      EXPECT_FALSE(std::isnan(s.SIGY)) << LY;
      if (LY == 12) {
        EXPECT_NEAR(s.PHIY, 0.017164, 2e-6);
      } else {
        EXPECT_EQ(s.PHIY, 0) << LY;
      }
      if (previous > 0) {
        EXPECT_LE(s.PHIY, previous);
      }
      previous = s.PHIY;
    }
  }
  // Within the limit a short column still passes: LY 1.5 m, LAMMAX = 1.5 /
  // 0.0122 = 123.0 (LX gives 3 / 0.0406 = 73.9) <= 150.
  KSection s = SteelSection(kShapeRolledI, 1.5f);
  s.EffectiveLengthX = 3;
  s.TableRow = 1;
  s.N = 1;
  ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, s, t.Context()));
  EXPECT_EQ(s.PASS, 1);
}

// Welded I 900 x 300 x 16 / 10 on LY 3 m, LX 8 m: A = 0.01828, IY =
// 7.2072e-5, iy = 0.062791, slenderness 47.78, lambda_bar 1.5288, phi_y = 1
// - 0.0673383 x 1.5288^1.5 = 0.87271; phi_b about LY 3 is 1 (cut), so the
// rule from 10 on gives c10 = 1 / (1 + 10 x 0.87271) = 0.102805. The band
// from 5 to 10 as written ends on phi_b about LX 8 and H - DTC: alpha_b' = 8
// (8 x 0.016 / (0.884 x 0.3))^2 (1 + 0.01^3 x 0.442 / (0.3 x 0.016^3)) =
// 2.5340, psi' = 2.4274, phi_1' = 2.4274 (7.2072e-5 / 2.42068e-3) (0.9 /
// 8)^2 976.744 = 0.89342, phi_b' = 0.68 + 0.21 x 0.89342 = 0.86762, c10' = 1
// / (1 + 10 x 0.87271 / 0.86762) = 0.090427: c at 10 is the smaller. Below
// 5 c is the rule's 1 / (1 + 0.9 x 5) = 0.181818 at 5 whatever LX (a cap 10
// c10' / mx took it to 0.180853); between, the smaller of the band from
// 0.181818 to 0.102805 and the written one from 1 / 4.375 to 0.090427: at
// 7.5 (0.181818 + 0.102805) / 2 = 0.142312 against (0.228571 + 0.090427) /
// 2 = 0.159499. More axial force never lowers the out-of-plane stress of
// one moment from 10 up and from 5 down; inside the band c joins its ends
// continuously, which 10 c10' below 5 c5 rules out with that.
TEST(IColumnCheck, MoreAxialForceNeverLowersTheOutOfPlaneStressOutsideTheBand) {
  TablesInFolder t;
  KSection s = WeldedI(0.9f, 0.3f, 0.016f, 0.01f, 3);
  s.EffectiveLengthX = 8;
  WeldedIProperties(s);
  s.PHIY = static_cast<float>(BucklingCoefficient(s.LAMY, s.SteelStrengthAt, s.SteelModulusAt));
  EXPECT_NEAR(s.PHIY, 0.87271, 2e-5);
  EXPECT_NEAR(OutOfPlaneFactor(s, 10), 0.090427, 2e-6);
  EXPECT_NEAR(OutOfPlaneFactor(s, 5), 1 / 5.5, 1e-9);
  EXPECT_NEAR(OutOfPlaneFactor(s, 7.5), 0.142312, 2e-6);
  const float M = 0.3f * 21500 * s.WX;
  const double K = double(M) * s.Area / s.WX;
  for (const auto& band : {std::vector<double>{14.0, 12.0, 10.0}, std::vector<double>{5.0, 4.0, 2.5, 1.0}}) {
    double last = 0;
    for (double mx : band) {
      KSection k = WeldedI(0.9f, 0.3f, 0.016f, 0.01f, 3);
      k.EffectiveLengthX = 8;
      k.M = k.MS = M;
      k.N = static_cast<float>(K / mx);
      ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, k, t.Context()));
      EXPECT_GE(k.SIGY, last * (1 - 1e-6)) << "mx " << mx;
      last = k.SIGY;
    }
  }
}

// With alpha = 0.65 + 0.05 mx the out-of-plane stress of one moment, N /
// (c phi_y A) = (K / mx) (1 + 0.65 mx + 0.05 mx^2) / (beta phi_y A) with K =
// MS A / WX, falls as N grows wherever 1 - 0.05 mx^2 < 0, above mx = sqrt(20)
// = 4.472: at mx 4.5 it is K x 4.9375 / 4.5 = 1.09722 K against K x 5.5 / 5
// = 1.1 K at mx 5, so a column with 11 % more axial force got a 0.25 % lower
// stress and could pass where the lighter one failed. c is held to 5 c(5) /
// mx below 5: at 4.5 at most 5 / (5.5 x 4.5) = 0.202020 (the rule gives 1 /
// 4.9375 = 0.202532); at 4 the rule's 1 / 4.4 = 0.227273 is already the
// bound's 5 / 22 and holds; at 3 the rule's 1 / 3.4 holds.
TEST(IColumnCheck, MoreAxialForceNeverLowersTheOutOfPlaneStressBelowFive) {
  TablesInFolder t;
  KSection s = RolledColumn(t, 20);
  ASSERT_LT(s.LAMY, 98.1);  // beta = 1
  ASSERT_NEAR(OutOfPlaneFactor(s, 5), 1 / 5.5, 1e-9);
  EXPECT_NEAR(OutOfPlaneFactor(s, 4.5), 5 / (5.5 * 4.5), 1e-9);
  EXPECT_NEAR(OutOfPlaneFactor(s, 4), 1 / 4.4, 1e-9);
  EXPECT_NEAR(OutOfPlaneFactor(s, 3), 1 / 3.4, 1e-9);
  // Through the check: one moment, N rising as mx falls from 5.2 to 3.8.
  const float M = 0.2f * 21500 * s.WX;
  const double K = double(M) * s.Area / s.WX;
  double last = 0;
  for (double mx = 5.2; mx >= 3.8; mx -= 0.05) {
    KSection k = RolledColumn(t, 20);
    k.M = k.MS = M;
    k.N = static_cast<float>(K / mx);
    ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, k, t.Context()));
    EXPECT_GE(k.SIGY, last * (1 - 1e-6)) << "mx " << mx;
    last = k.SIGY;
  }
}

// The web limit of a column without moment (alpha = 0, so the limit is the
// base w0 at m = 0) is read in the reduced slenderness lambda_bar = lambda
// sqrt(R/E) of the larger slenderness: s = sqrt(E/R) = 31.2529 for R 21500,
// E 2.1e7; w0 = s for lambda_bar up to 0.8, else (0.36 + 0.8 lambda_bar) s,
// at most 2.9 s. Welded I, flanges 300 x 20, web hw / tw around the limit:
// - H 400 on 2 m: IY = 2 x 0.02 x 0.3^3 / 12 + hw tw^3 / 12, iy about 0.08,
//   lambda_y about 27, lambda_bar 0.85 where the web meets its limit
//   (0.36 + 0.8 x 0.85) s = 1.04 s = 32.6, where the plain slenderness (27,
//   far above 0.8) gave 2.9 s = 90.6 and passed webs of 80 to 90;
// - H 500 on 6 m: lambda_bar about 2.3, limit (0.36 + 0.8 lambda_bar) s;
// - H 500 on 15 m: lambda_bar about 5.9, the limit is 2.9 s = 90.6.
// The slenderness is worked out from the plates here, apart from the check.
TEST(IColumnCheck, WebLimitReadsTheReducedSlenderness) {
  TablesInFolder t;
  const double s = std::sqrt(2.1e7 / 21500);
  for (auto [H, L] : {std::pair{0.4, 2.0}, {0.5, 6.0}, {0.5, 15.0}}) {
    const double hw = H - 0.04;
    // lambda_bar with the web at the ratio w: the larger of the two axes.
    const auto lambdaBar = [&](double w) {
      const double tw = hw / w, A = 2 * 0.3 * 0.02 + hw * tw;
      const double IY = 2 * 0.02 * 0.3 * 0.3 * 0.3 / 12 + hw * tw * tw * tw / 12;
      const double IX = tw * hw * hw * hw / 12 + 2 * (0.3 * 0.02 * 0.02 * 0.02 / 12 + 0.3 * 0.02 * std::pow((H - 0.02) / 2, 2));
      const double lam = std::max(L / std::sqrt(IX / A), L / std::sqrt(IY / A));
      return lam / s;
    };
    const auto limit = [&](double w) {
      const double lb = lambdaBar(w);
      return lb <= 0.8 ? s : std::min((0.36 + 0.8 * lb) * s, 2.9 * s);
    };
    // The limit moves a little with the web itself: find the ratio where the
    // web meets it.
    double w = 20;
    for (int k = 0; k < 60; ++k) w = limit(w);
    SCOPED_TRACE("H " + std::to_string(H) + " L " + std::to_string(L) + " limit " + std::to_string(w));
    if (H == 0.4) {
      EXPECT_LT(w, 1.1 * s) << "about a third of 2.9 s";
    }
    for (auto [ratio, ok] : {std::pair{w * 0.995, 1}, {w * 1.005, 0}}) {
      KSection k = WeldedI(static_cast<float>(H), 0.3f, 0.02f, static_cast<float>(hw / ratio), static_cast<float>(L));
      k.N = 10;
      WeldedIProperties(k);
      ColumnEccentricityFactor(k);
      CheckIColumnLocalStability(k);
      EXPECT_EQ(k.OKWEB, ok) << ratio;
    }
  }
  // The column of 400 on 2 m under N = 0.3 R A with a web of 85: the check
  // fails it on its web alone.
  KSection k = WeldedI(0.4f, 0.3f, 0.02f, 0.36f / 85, 2);
  WeldedIProperties(k);
  k.N = static_cast<float>(0.3 * 21500 * k.Area);
  ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, k, t.Context()));
  EXPECT_EQ(k.OKWEB, 0);
  EXPECT_EQ(k.OKLOCAL, 0);
  EXPECT_EQ(k.PASS, 0);
}

// Rolled I 20 (row 7: A 26.8 cm2, ix 8.28 cm) on LX 12, LY 1 m under N
// 22.51 T with little moment: in the plane lambda = 12 / 0.0828 = 144.93,
// lambda_bar = 4.6374, phi = 332 / (4.6374^2 (51 - 4.6374)) = 0.33299, and
// as an axial member sigma = 22.51 / (26.8e-4 x 0.33299) = 25,224 > 21,500.
// The phi_e table at m1 0.1 lies above phi there; phi_e is taken no higher
// than phi, so the column fails as the axial member does.
TEST(IColumnCheck, PhiENeverAbovePhiOfTheSameAxis) {
  TablesInFolder t;
  const ktdtIdh& row = t.tables.ISectionTable[7];
  const double lb = 12 / (row.ix / 100) * std::sqrt(21500 / 2.1e7);
  const double phi = StandardPhi(lb, 21500 / 2.1e7);
  for (float M : {0.0f, 0.01f, 0.05f}) {
    KSection s = SteelSection(kShapeRolledI, 1);
    s.EffectiveLengthX = 12;
    s.CompressionSlendernessAt = 0;
    s.TableRow = 7;
    s.N = 22.51f;
    s.M = s.MS = M;
    ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, s, t.Context()));
    EXPECT_LE(s.PHIE, phi + 1e-5) << M;
    EXPECT_GE(s.SIGX, 22.51 / (row.A * 1e-4 * phi) * (1 - 1e-5)) << M;
    EXPECT_EQ(s.OKSTABILITY, 0) << M;
    EXPECT_EQ(s.PASS, 0) << M;
  }
}

TEST(IColumnCheck, RolledDesignFromRowSevenNeverTriesTheRowsBefore) {
  TablesInFolder t;
  KSection s = SteelSection(kShapeRolledI, 2);
  s.TableRow = 7;
  s.N = 1;  // row 1 would hold it
  s.M = 0.1f;
  s.MS = 0.1f;
  ASSERT_TRUE(DesignCheckIColumn(5000, kSteelDesign, s, t.Context()));
  EXPECT_EQ(s.FOUND, 1);
  EXPECT_EQ(s.TableRow, 7);
  KSection fromStart = s;
  fromStart.TableRow = 0;
  ASSERT_TRUE(DesignCheckIColumn(5000, kSteelDesign, fromStart, t.Context()));
  EXPECT_LT(fromStart.TableRow, 7);
}

TEST(IColumnCheck, CheckedTwiceGivesTheSameResult) {
  TablesInFolder t;
  KSection s = WeldedI(0.4f, 0.25f, 0.012f, 0.008f, 6);
  s.N = 80;
  s.M = -12;
  s.Q = 5;
  s.MS = 12;
  ASSERT_TRUE(DesignCheckIColumn(5000, kSteelCheck, s, t.Context()));
  KSection again = s;
  again.OKSTRENGTH = again.OKSTABILITY = again.OKLOCAL = again.PASS = 1;
  ASSERT_TRUE(DesignCheckIColumn(5000, kSteelCheck, again, t.Context()));
  EXPECT_EQ(again.SIGMA, s.SIGMA);
  EXPECT_EQ(again.SIGY, s.SIGY);
  EXPECT_EQ(again.PASS, s.PASS);
  EXPECT_GT(s.PHIE, 0);
}


// Row 15 (I 30) on LY 3 m, N 12 T, MS 3 T.m: below mx 5 the standard's c is
// beta / (1 + alpha mx) whatever the in-plane length. Worked from the table
// row: mx = 3 / 12 x 46.5 / 472 x 100 = 2.4629, alpha = 0.65 + 0.05 mx =
// 0.77315; lambda_y = 3 / 0.0269 = 111.52 above lambda_c = 3.14 sqrt(E/R),
// so beta = sqrt(phi(lambda_c) / phi(lambda_y)); sigma_y = N / (c phi_y A).
// The caps taken from phi_b about LX raised sigma_y by 8 % at LX 6, 64 % at
// 9 and 127 % at 12 m (a sway portal braced by girts).
TEST(IColumnCheck, OutOfPlaneFactorBelowFiveIsTheRuleWhateverTheInPlaneLength) {
  TablesInFolder t;
  const ktdtIdh& r = t.tables.ISectionTable[15];
  ASSERT_EQ(r.Name, "30");
  const double R = 21500, E = 2.1e7, re = R / E, A = r.A * 1e-4, Wx = r.Wx * 1e-6;
  const double N = 12, M = 3;
  const double mx = M / N * A / Wx;
  ASSERT_NEAR(mx, 2.4629, 1e-4);
  const double lambdaY = 3 / (r.iy / 100), lambdaC = 3.14 * std::sqrt(E / R);
  ASSERT_GT(lambdaY, lambdaC);
  const double phiY = StandardPhi(lambdaY * std::sqrt(re), re), phiC = StandardPhi(lambdaC * std::sqrt(re), re);
  const double c = std::sqrt(phiC / phiY) / (1 + (0.65 + 0.05 * mx) * mx);
  const double sigmaY = N / (c * phiY * A);
  for (float LX : {3.0f, 6.0f, 9.0f, 12.0f}) {
    KSection s = SteelSection(kShapeRolledI, 3);
    s.EffectiveLengthX = LX;
    s.TableRow = 15;
    s.N = static_cast<float>(N);
    s.M = s.MS = static_cast<float>(M);
    ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, s, t.Context()));
    EXPECT_NEAR(s.SIGY, sigmaY, 1e-4 * sigmaY) << "LX " << LX;
    KSection k = RolledColumn(t, 15);
    k.EffectiveLengthX = LX;
    RolledIProperties(k, t.Context());
    EXPECT_NEAR(OutOfPlaneFactor(k, mx), c, 1e-6) << "LX " << LX;
  }
}

// A built-up I of unequal flanges (h 500, top 250 x 12, bottom 150 x 10, web
// 8, as a SAP2000 or STAAD tapered section gives it) is no I of two equal
// flanges: its centroid lies 0.29333 m above the bottom fibre (moments of the
// plates 0.0015 x 0.005 + 0.003824 x 0.249 + 0.003 x 0.494 over A 0.008324),
// IX = 3.2588e-4, and M 25 T.m stresses the bottom fibre at 25 x 0.29333 /
// 3.2588e-4 = 22,503 = 1.05 R, where the top flange taken twice gave 14,562.
// The beam and column checks refuse it, naming why; the axial check takes
// both flanges: 50 T of tension on the net area 0.008324 is 6006.7 T/m2
// (0.009808 and 5097.9 from the top flange twice).
TEST(IChecks, UnequalFlangesAreRefusedByTheBendingChecksAndTakenByTheAxialOne) {
  TablesInFolder t;
  const auto tapered = [] {
    KSection s = SteelSection(kShapeNonPrismatic, 6);
    s.Depth = 0.5f;
    s.EndDepth = 0.4f;
    s.TopFlangeWidth = 0.25f;
    s.TopFlangeThickness = s.FlangeThicknessC = 0.012f;
    s.BottomFlangeWidth = 0.15f;
    s.BottomFlangeThickness = 0.01f;
    s.Width = s.WebThicknessC = 0.008f;
    return s;
  };
  const double A = 0.25 * 0.012 + 0.15 * 0.01 + 0.478 * 0.008;
  const double yc = (0.15 * 0.01 * 0.005 + 0.478 * 0.008 * 0.249 + 0.25 * 0.012 * 0.494) / A;
  const double IX = 0.15 * 1e-6 / 12 + 0.008 * std::pow(0.478, 3) / 12 + 0.25 * std::pow(0.012, 3) / 12 +
                    0.0015 * std::pow(yc - 0.005, 2) + 0.003824 * std::pow(yc - 0.249, 2) +
                    0.003 * std::pow(0.494 - yc, 2);
  ASSERT_NEAR(25 * yc / IX, 22503, 1) << "the bottom fibre of M 25 is above R";
  for (bool column : {false, true}) {
    ScopedNoticeRecorder notices;
    KSection s = tapered();
    s.M = s.MS = 25;
    s.N = column ? 10 : 0;
    const bool computed = column ? DesignCheckIColumn(1, kSteelCheck, s, t.Context())
                                 : DesignCheckIBeam(1, kSteelCheck, s, t.Context());
    EXPECT_FALSE(computed) << column;
    EXPECT_EQ(s.PASS, 0) << column;
    EXPECT_EQ(s.OKSTRENGTH, 0) << column;
    ASSERT_EQ(notices.notices.size(), 1u) << column;
    EXPECT_EQ(notices.notices[0], kUnequalFlangesText);
  }
  KSection s = tapered();
  s.N = 50;
  ASSERT_TRUE(CheckAxialMember(0, s, t.Context()));
  EXPECT_NEAR(s.Area, A, 1e-7);
  EXPECT_NEAR(s.SIGMA, 50 / A, 0.01);
  // Equal flanges, or a bottom flange not given (a section typed in the
  // calculator), are the welded I of the checks.
  for (float bottom : {0.25f, 0.0f}) {
    KSection e = tapered();
    e.BottomFlangeWidth = bottom;
    e.BottomFlangeThickness = bottom > 0 ? 0.012f : 0.0f;
    e.M = e.MS = 10;
    EXPECT_TRUE(DesignCheckIBeam(1, kSteelCheck, e, t.Context())) << bottom;
  }
}


// A column bent about both axes: rolled row 15 (I 30) on 3 m both ways, N 20
// T, M 1 T.m, MY 0.5 T.m. Strength N / A + M / Wx + MY / Wy. Out of the
// plane N / (phi_exy A) with phi_exy = phi_ey (0.6 c^(1/3) + 0.4 c^(1/4)):
// c of mx = 1 / 20 x 46.5 / 472 x 100 = 0.4926 is beta / (1 + 0.7 mx);
// phi_ey from the phi_e table at lambda_bar_y and eta my, my = 0.5 / 20 x
// 46.5 / 49.9 x 100 = 2.3297, eta the largest of the I's three at that
// lambda_bar and m (1.45 - 0.05 m - 0.01 (5 - m) lb, 1.75 - 0.1 m - 0.02 (5
// - m) lb, 1.9 - 0.1 m - 0.02 (6 - m) lb). With MY 0.7 the stress passes R.
TEST(IColumnCheck, AColumnBentAboutBothAxesIsCheckedForBoth) {
  TablesInFolder t;
  const ktdtIdh& r = t.tables.ISectionTable[15];
  const double R = 21500, E = 2.1e7, re = R / E;
  const double A = r.A * 1e-4, Wx = r.Wx * 1e-6, Wy = r.Wy * 1e-6, N = 20, M = 1;
  const double lbY = 3 / (r.iy / 100) * std::sqrt(re), lbC = 3.14;
  const double phiY = StandardPhi(lbY, re), beta = std::sqrt(StandardPhi(lbC, re) / phiY);
  const double mx = M / N * A / Wx;
  ASSERT_LT(mx, 1);
  const double c = beta / (1 + 0.7 * mx);
  int failed = 0;
  for (double MY : {0.5, 0.7}) {
    const double my = MY / N * A / Wy;
    ASSERT_LT(my, 5);
    const double eta = std::max({1.45 - 0.05 * my - 0.01 * (5 - my) * lbY, 1.75 - 0.1 * my - 0.02 * (5 - my) * lbY,
                                 1.9 - 0.1 * my - 0.02 * (6 - my) * lbY});
    const double phiEY = std::min(LookUpPhiE(t.tables.PhiETable, lbY, eta * my), phiY);
    const double phiEXY = phiEY * (0.6 * std::cbrt(c) + 0.4 * std::pow(c, 0.25));
    const double sigma = N / (phiEXY * A);
    KSection s = SteelSection(kShapeRolledI, 3);
    s.TableRow = 15;
    s.N = static_cast<float>(N);
    s.M = s.MS = static_cast<float>(M);
    s.MY = s.MSY = static_cast<float>(MY);
    ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, s, t.Context()));
    EXPECT_NEAR(s.SIGMA, N / A + M / Wx + MY / Wy, 1e-4 * s.SIGMA) << MY;
    EXPECT_NEAR(s.SIGY, std::max(sigma, N / (c * phiY * A)), 1e-4 * sigma) << MY;
    EXPECT_EQ(s.OKSTABILITY, sigma <= R ? 1 : 0) << MY << " sigma " << sigma;
    failed += sigma > R;
    // The same column without MY checks its plane alone.
    KSection p = SteelSection(kShapeRolledI, 3);
    p.TableRow = 15;
    p.N = static_cast<float>(N);
    p.M = p.MS = static_cast<float>(M);
    ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, p, t.Context()));
    EXPECT_NEAR(p.SIGY, N / (c * phiY * A), 1e-4 * p.SIGY);
    EXPECT_LT(p.SIGY, sigma);
  }
  EXPECT_EQ(failed, 1) << "MY 0.7 fails, 0.5 holds";
}

}  // namespace
}  // namespace zeb
