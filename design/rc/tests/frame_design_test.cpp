// The workers of the frame design run, one element at a time, checked
// against hand-worked sections. Materials everywhere: grade 250# (Rn 110,
// Rk 8.8 kG/cm2), AII main bars (Ra 2800), AI stirrups 2 x 8 mm (Rad 1800),
// alpha0 0.62, k0 0.35; covers A1 4 cm, A2 3 cm; minimum steel 0.1 %.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/notice.h"
#include "design/rc/beam_sections.h"
#include "design/rc/biaxial_columns.h"
#include "design/rc/column_sections.h"
#include "design/rc/frame_design.h"
#include "design/rc/round_columns.h"
#include "design/rc/tension_members.h"
#include "design/rc/tests/column_check_by_hand.h"
#include "design/rc/tests/frame_design_fixture.h"

namespace zeb {
namespace {

using frame_test::Frame;
using frame_test::Rows;

void ExpectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-4 * std::max(1.0, std::fabs(expected))) << what;
}

// ------------------------------------------------------------------ beams

// Rows of a plane station (Q22 max/min, M33 max/min, N max/min), kG and
// kG·cm. Row 5 is the row of N: only the end stations see it.
const Rows kBeamRows = {
    {5000, 4e5, 0, 0, 0, 0},  {-25000, -3e5, 0, 0, 0, 0}, {3000, 1e6, 0, 0, 0, 0},
    {-2000, -8e5, 0, 0, 0, 0}, {40000, 1.2e6, 0, 0, 0, 0}, {1000, 2e5, 0, 0, 0, 0},
};

// The same rows with row 5's shear at 30 T, within the web's limit.
Rows WithinShear() {
  Rows rows = kBeamRows;
  rows[4][0] = 30000;
  return rows;
}

class BeamInUnits : public ::testing::TestWithParam<rc_test::UnitSystem> {};

// A 20 x 50 beam with three stations. Bending, b = 20, h0 = 46 (M > 0) or
// 47 (M < 0): alpha_m = M / (110 b h0^2), zeta = (1 + sqrt(1 - 2 alpha_m))/2,
// As = M / (2800 zeta h0):
//   M 12 T.m: alpha_m 0.257776, As 10.98661;  M 10 T.m: 0.214814, 8.84667;
//   M -8 T.m: top As 6.68391.
// Stirrups (Q > 0.6 Rk b h0): qd = Q^2 / (8 Rk b h0^2), s = Rad Fd / qd,
// Fd = 2 pi 0.8^2 / 4 = 1.00531; Q 25 T with h0 47: s = 9.00514 cm (the
// constructive 16.67 cm is larger); Q 30 T with h0 46 (row 5, M 12 T.m):
// qd = 9e8 / (8 x 8.8 x 20 x 46^2) = 302.082, s = 1800 x 1.00531 / 302.082
// = 5.99027 cm (1.5 Rk b h0^2 / Q = 18.62 and 16.67 are larger).
// The web carries at most k0 Rn b h0 = 0.35 x 110 x 20 x 46 = 35,420 kG:
// row 5 at 40 T is past it, and the end stations, which see row 5, are
// refused (no steel, spacing 0, the forces of row 5, named by the run);
// the inner station, rows 1 to 4 only, is designed as before.
TEST_P(BeamInUnits, StationsKeepTheLargestAreasAndTheSmallestSpacing) {
  const rc_test::UnitSystem& u = GetParam();
  for (bool pastTheLimit : {false, true}) {
    SCOPED_TRACE(pastTheLimit ? "row 5 at 40 T" : "row 5 at 30 T");
    ScopedNoticeRecorder notices;
    Frame frame(u.lengthUnit, u.forceUnit, kProblemPlane, kCode5574);
    const Rows rows = pastTheLimit ? kBeamRows : WithinShear();
    Kpt& e = frame.Add(kMemberBeam, Frame::Rect(20, 50), 600, {rows, rows, rows});
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    ASSERT_GT(40000, 0.35 * 110 * 20 * 46);
    ASSERT_LT(30000, 0.35 * 110 * 20 * 46);
    if (pastTheLimit) {
      EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kFrameMembersRefusedText) + "1."});
    } else {
      EXPECT_TRUE(notices.notices.empty());
    }
    const KRcResults& r = e.RcResults;
    ASSERT_EQ(r.StationResults.size(), 4u);
    for (int j : {1, 3}) {  // all six rows
      const StationDesignResult& s = r.StationResults[j];
      ExpectClose(s.AlphaM, 0.257776, "largest alpha_m");
      ExpectClose(s.AsMinA1, 0.92, "0.001 x 20 x 46");
      ExpectClose(s.AsMinA2, 0.94, "0.001 x 20 x 47");
      ExpectClose(r.GoverningMomentA1[j], frame.M(1.2e6), "moment of the bottom steel");
      if (pastTheLimit) {
        EXPECT_EQ(s.AsA1, 0.0f);
        EXPECT_EQ(s.AsA2, 0.0f);
        EXPECT_TRUE(BeamStationFailing(s));
        ExpectClose(r.GoverningMomentA2[j], frame.M(1.2e6), "the refused row's moment on both faces");
        EXPECT_EQ(r.StirrupSpacing[j], 0.0f) << "the web too small on one row wins";
        ExpectClose(r.GoverningShear[j], frame.F(40000), "shear of the row that is too small");
        continue;
      }
      ExpectClose(s.AsA1, 10.98661, "bottom steel of the 12 T.m row");
      ExpectClose(s.AsA2, 6.68391, "top steel of the -8 T.m row");
      ExpectClose(s.RatioA1, 10.98661 / 920, "bottom ratio");
      ExpectClose(r.GoverningMomentA2[j], frame.M(-8e5), "negative moment of the top steel");
      ExpectClose(r.StirrupSpacing[j], 5.99027, "spacing of the 30 T row");
      ExpectClose(r.GoverningShear[j], frame.F(30000), "shear of the governing spacing");
      EXPECT_FALSE(BeamStationFailing(s));
      EXPECT_GE(s.Bars2.Area, s.AsA1);
      EXPECT_GE(s.Bars1.Area, s.AsA2);
      EXPECT_NE(s.Bars2.Kind, 0);
    }
    // The inner station takes rows 1 to 4 only.
    const StationDesignResult& inner = r.StationResults[2];
    ExpectClose(inner.AsA1, 8.84667, "bottom steel of the 10 T.m row");
    ExpectClose(inner.AlphaM, 0.214814, "alpha_m without row 5");
    ExpectClose(r.GoverningMomentA1[2], frame.M(1e6), "moment of row 3");
    ExpectClose(r.StirrupSpacing[2], 9.00514, "smallest spacing, not the constructive one");
    ExpectClose(r.GoverningShear[2], frame.F(-25000), "shear of the governing spacing");
    // A plane beam has no second plane.
    EXPECT_EQ(r.StationResults2[1].AsA1, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Units, BeamInUnits, ::testing::ValuesIn(rc_test::kUnitSystems),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == '/') c = '_';
                           return n;
                         });

// Flanged beams under M = 10 T.m: the flange 60 x 10 carries Rn bf hf (h0 -
// hf/2) = 27.06 T.m, so the section is a 60 wide rectangle: alpha_m =
// 1e6 / (110 x 60 x 46^2) = 0.071605, As = 8.06383. A box with two 10 cm
// webs is designed as that I. Minimum bottom 0.001 (60 x 10 + 20 x 36) =
// 1.32; top: T 0.001 x 20 x 47 = 0.94, I 0.001 (7 x 20 + 40 x 60) = 2.54.
TEST(FrameDesign, FlangedAndBoxBeamsAndTheBoxStaysAsRead) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
  KSection tee = Frame::Rect(20, 50);
  tee.Shape = kShapeT;
  tee.TopFlangeWidth = 60;
  tee.TopFlangeThickness = 10;
  KSection box = Frame::Rect(60, 50);
  box.Shape = kShapeBox;
  box.BoxWeb = box.BoxWeb2 = 10;
  box.TopFlangeWidth = 60;
  box.TopFlangeThickness = box.BottomFlangeThickness = 10;
  box.BottomFlangeWidth = 40;  // taken as the top flange's width
  const Rows rows = {{0, 1e6, 0, 0, 0, 0}};
  frame.Add(kMemberBeam, tee, 400, {rows, rows});
  frame.Add(kMemberBeam, box, 400, {rows, rows});
  const KSection stored = frame.model.Elements[2].Sections[1];
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  const StationDesignResult t = frame.model.Elements[1].RcResults->StationResults[1];
  const StationDesignResult b = frame.model.Elements[2].RcResults->StationResults[1];
  ExpectClose(t.AsA1, 8.06383, "T");
  ExpectClose(t.AlphaM, 0.071605, "T alpha_m");
  ExpectClose(t.AsMinA1, 1.32, "T minimum bottom");
  ExpectClose(t.AsMinA2, 0.94, "T minimum top");
  ExpectClose(t.RatioA1, 8.06383 / 1320, "T ratio over flange and web");
  ExpectClose(b.AsA1, 8.06383, "box");
  ExpectClose(b.AsMinA2, 2.54, "box minimum top");
  const KSection& after = frame.model.Elements[2].Sections[1];
  EXPECT_EQ(after.Width, stored.Width);
  EXPECT_EQ(after.BottomFlangeWidth, stored.BottomFlangeWidth);
  // A second run designs the same section.
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  const StationDesignResult again = frame.model.Elements[2].RcResults->StationResults[1];
  EXPECT_EQ(again.AsA1, b.AsA1);
  EXPECT_EQ(again.AsA2, b.AsA2);
  EXPECT_EQ(again.AsMinA2, b.AsMinA2);
  EXPECT_EQ(again.Bars2.Area, b.Bars2.Area);
}

// A T beam 20 x 50, flange 60 x 10 (250#, Rn 110, AII Ra 2800, covers 4
// and 3 cm), at a support: a first row sagging 1 T.m (the flange in
// compression: the bottom face's largest area over the 60 wide flange), then
// a hogging row of 25 T.m (the web in compression: the top face's largest
// area over the 20 wide web, alpha0 Rn b h0 / Ra). The station kept each
// face's largest area from the first row that asked it, the limits from
// the first row alone: the top steel past the web's limit was not marked
// failing. Web: 0.62 x 110 x 20 x 47 / 2800 = 22.90 cm2 (the flange's
// 0.62 x 110 x 60 x 47 / 2800 = 68.69 was kept with the sagging row first),
// the hogging row asking 26.39 cm2 on top. Now each face's limit comes
// from the row that governs it: the station fails in either order of its
// rows, its top limit the web's 22.90.
TEST(FrameDesign, ATeeBeamStationTakesEachFacesLimitFromTheRowGoverningIt) {
  ScopedNoticeRecorder notices;
  KSection tee = Frame::Rect(20, 50);
  tee.Shape = kShapeT;
  tee.TopFlangeWidth = 60;
  tee.TopFlangeThickness = 10;
  const ForceRow sagging{1000, 1e5, 0, 0, 0, 0}, hogging{-1000, -2.5e6, 0, 0, 0, 0};
  float webLimit = 0;
  for (const Rows& rows : {Rows{hogging}, Rows{sagging, hogging}, Rows{hogging, sagging}}) {
    Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
    frame.Add(kMemberBeam, tee, 400, {rows, rows});
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    const StationDesignResult& s = frame.model.Elements[1].RcResults->StationResults[1];
    if (rows.size() == 1) webLimit = s.AsLimA2;
    EXPECT_NEAR(s.AsLimA2, 0.62 * 110 * 20 * 47 / 2800, 0.01);
    EXPECT_GT(s.AsA2, 0.62 * 110 * 20 * 47 / 2800);
    EXPECT_TRUE(BeamStationFailing(s));
    EXPECT_FLOAT_EQ(s.AsLimA2, webLimit);
  }
}

TEST(FrameDesign, ABeamStationOfAShapeNotDesignedGetsAZeroRecord) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
  Kpt& e = frame.Add(kMemberBeam, Frame::Rect(20, 50), 400, {WithinShear(), WithinShear()});
  e.Sections[2].Shape = kShapeChannel;
  e.RcResults->StationResults.assign(3, StationDesignResult{});
  e.RcResults->StationResults[2].AsA1 = 99;  // from an earlier run
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  EXPECT_EQ(e.RcResults->StationResults[2].AsA1, 0.0f);
  EXPECT_EQ(e.RcResults->StirrupSpacing[2], 0.0f);
  EXPECT_GT(e.RcResults->StationResults[1].AsA1, 0.0f);
}

// ---------------------------------------------------------------- columns

// A 30 x 40 column in tension, covers 4 and 4 cm: N = 20 T at e0 = M/N =
// 5 cm lies between the bar layers (h/2 - a = 16): Fa = N e' / (Ra (h0 -
// a')), h0 = 36: the face in tension under +M (A2) e' = 20 + 5 - 4 = 21:
// 20000 x 21 / (2800 x 32) = 4.6875; the other e = 20 - 5 - 4 = 11: 2.45536.
// The same for a column and a truss member, whatever the code (the bars
// alone carry the force).
struct TensionCase {
  int kind;
  int code;
};

class TensionMember : public ::testing::TestWithParam<TensionCase> {};

TEST_P(TensionMember, FacesFollowTheSignOfTheMoment) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, GetParam().code);
  const Rows rows = {{0, 1e5, 20000, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
  Kpt& e = frame.Add(GetParam().kind, Frame::Rect(30, 40), 300, {rows, rows});
  e.CoverA2 = e.CoverA1;
  e.ConcreteGrade = 3;  // 250#, or B7.5 under the 356 codes
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  EXPECT_TRUE(notices.notices.empty());
  const KRcResults& r = e.RcResults;
  for (int j : {1, 2}) {
    const StationDesignResult& s = r.StationResults[j];
    ExpectClose(s.ColAsA2, 4.6875, "face A2");
    ExpectClose(s.ColAsA1, 2.45536, "face A1");
    ExpectClose(s.ColRatioA2, 4.6875 / (30 * 36), "ratio A2");
    EXPECT_EQ(s.ColRatioFixed[0], 0.015f);
    ExpectClose(r.GoverningMomentA2[j], 1, "1 T.m");
    ExpectClose(r.GoverningAxialA2[j], 20, "20 T");
    EXPECT_GE(s.Bars3.Area, s.ColAsA2);
    // The BS 8110 codes print a truss member's total steel: 4.6875 + 2.45536
    // over the gross 30 x 40.
    const bool totals =
        GetParam().kind == kMemberTruss && (GetParam().code == kCode5574Bs8110 || GetParam().code == kCode356Bs8110);
    ExpectClose(s.AsTotal, totals ? 7.14286 : 0, "total");
    ExpectClose(s.RatioTotal, totals ? 7.14286 / 1200 : 0, "total ratio");
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, TensionMember,
                         ::testing::Values(TensionCase{kMemberColumn, kCode5574}, TensionCase{kMemberColumn, kCode356},
                                           TensionCase{kMemberTruss, kCode5574},
                                           TensionCase{kMemberTruss, kCode5574Bs8110},
                                           TensionCase{kMemberTruss, kCode356},
                                           TensionCase{kMemberTruss, kCode356Bs8110}),
                         [](const auto& info) {
                           return std::string(info.param.kind == kMemberTruss ? "Truss" : "Column") + "Code" +
                                  std::to_string(info.param.code);
                         });

// The covers and faces the column worker hands to the section routines: face
// 1 of the routines is the A2 face, in tension under a positive M33, and the
// minimum of face 1 is that of A2.
TEST(FrameDesign, AsymmetricColumnPutsTheTensionSteelAtTheA2Face) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
  const Rows rows = {{2000, 6e5, -40000, 0, 0, 0}};
  Kpt& e = frame.Add(kMemberColumn, Frame::Rect(30, 40), 300, {rows, rows}, {0, 2e5, -20000, 0, 0, 0});
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  RcMaterialsChoice c = rc_test::Grade250AII();
  c.tables = &rc_test::BuiltInTables();
  const ColumnSection section{30, 40, 3, 4, 1, 300};
  const double min1 = 0.001 * 30 * 37, min2 = 0.001 * 30 * 36;
  const ColumnSteel expected =
      DesignAsymmetricRectColumn5574(c, section, {20000, 2e5, 40000, 6e5}, min1, min2);
  ASSERT_EQ(expected.status, RcStatus::kDone);
  const StationDesignResult& s = e.RcResults->StationResults[1];
  ExpectClose(s.ColAsA2, expected.face1, "tension face A2");
  ExpectClose(s.ColAsA1, expected.face2, "face A1");
  EXPECT_GT(s.ColAsA2, s.ColAsA1);
  ExpectClose(s.ColAsMinA1, min2, "0.001 x 30 x (40 - 4)");
  ExpectClose(s.ColAsMinA2, min1, "0.001 x 30 x (40 - 3)");
  ExpectClose(s.Eta, expected.eta, "eta");
  EXPECT_GT(s.Eta, 1.0f);
  // The first station's effective lengths and properties.
  ExpectClose(e.Sections[1].EffectiveLengthX, 3, "mu x length");
  ExpectClose(e.Sections[1].Area, 0.3 * 0.4, "area in m2");
}

// Symmetric steel: both faces the same at the station, in both planes of a
// space model; the second plane bends the turned section.
TEST(FrameDesign, SymmetricColumnOfASpaceModelHasEqualFacesInBothPlanes) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemSpace, kCode5574);
  Rows rows(12, ForceRow{});
  rows[2] = {1000, 5e5, -30000, 500, 2e5, 0};   // M33 max
  rows[3] = {-1000, -2e5, -50000, 0, -3e5, 0};  // M33 min
  rows[6] = {0, 1e5, 10000, 0, 1e5, 0};         // in tension
  Kpt& e = frame.Add(kMemberColumn, Frame::Rect(30, 40), 300, {rows, rows});
  e.BarArrangement = 1;
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  const KRcResults& r = e.RcResults;
  for (int j : {1, 2}) {
    EXPECT_EQ(r.StationResults[j].ColAsA1, r.StationResults[j].ColAsA2);
    EXPECT_EQ(r.StationResults2[j].ColAsA1, r.StationResults2[j].ColAsA2);
    EXPECT_GT(r.StationResults2[j].ColAsA1, 0.0f);
    EXPECT_EQ(r.GoverningMomentA1[j], r.GoverningMomentA2[j]);
  }
  // Plane of M22 of the -50 T row: b = 40, h = 30, symmetric.
  RcMaterialsChoice c = rc_test::Grade250AII();
  const ColumnSteel turned =
      DesignSymmetricRectColumn5574(c, ColumnSection{40, 30, 3, 4, 1, 300}, {0, 0, 50000, 3e5}, 0.001 * 30 * 36);
  EXPECT_GE(r.StationResults2[1].ColAsA1 + 1e-4f, turned.face1);
  ExpectClose(r.StationResults2[1].ColRatioA1, r.StationResults2[1].ColAsA1 / (40 * (30 - 4.0)),
              "ratio over H (B - A1)");
}

// A symmetric column under a negative M33 has its A1 face in tension, and
// its faces must carry that. 30 x 40, A1 2 cm, A2 4 cm, 3 m (l0 300), 250#
// and AII (Rn 110, Ra 2800, Eb 265,000, Ea 2.1e6, alpha0 0.62), N 20 T, M33
// -5 T.m: e0 = 2 + 25 = 27 cm; x = N / (Rn b) = 6.06 cm < 2 a' = 8 (a' = 4,
// the A2 face compressed), so Ra F (h0 - a') >= N (a' + eta e0 - h/2) with
// h0 = 38: 2800 x 34 F >= 20,000 (27 eta - 16). Bending it the other way
// (A2 face in tension) asks 2.33 cm2 a face, some 8 % less.
TEST(FrameDesign, ASymmetricColumnUnderANegativeMomentCarriesItWithTheA1FaceInTension) {
  for (const auto& u : rc_test::kUnitSystems) {
    ScopedNoticeRecorder notices;
    Frame frame(u.lengthUnit, u.forceUnit, kProblemPlane, kCode5574);
    const Rows rows = {{0, -5e5, -20000, 0, 0, 0}};
    Kpt& e = frame.Add(kMemberColumn, Frame::Rect(30, 40), 300, {rows, rows});
    e.BarArrangement = 1;
    e.CoverA1 = static_cast<float>(2 * u.perCm);
    e.CoverA2 = static_cast<float>(4 * u.perCm);
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    const StationDesignResult& r = e.RcResults->StationResults[1];
    const double F = r.ColAsA1;
    ASSERT_GT(F, 0) << u.name;
    EXPECT_NEAR(r.ColAsA2, F, 1e-6 * F) << u.name;
    // eta of TCVN 5574-91 with the designed steel, by hand.
    const double e0 = 27, h = 40, h0 = 38, S = 0.11 / (0.1 + e0 / h) + 0.1;
    const double J = 30 * h * h * h / 12, Ja = 2 * F / (30 * h) * 30 * h0 * (20 - 2) * (20 - 4);
    const double Ncr = 6.4 * (S * 265000 * J + 2.1e6 * Ja) / (300.0 * 300.0);
    const double eta = 1 / (1 - 20000 / Ncr);
    ASSERT_LT(20000 / (110 * 30.0), 2 * 4.0);
    EXPECT_GE(2800 * F * (h0 - 4), 20000 * (4 + eta * e0 - h / 2) * (1 - 1e-6)) << u.name << " F " << F;
  }
}

// Sweep: symmetric and asymmetric columns of the design run, 30 x 40, 3 m,
// covers A1/A2 unequal both ways and equal, N 5 to 150 T, M33 of both signs,
// with and without a long-term share, under both standards of the first
// plane and in every unit system: the faces as stored (the A2 face in
// tension under a positive M33) carry the row by the check written apart.
TEST(FrameDesign, SweepOfColumnFacesAgainstAnIndependentCheck) {
  struct Covers {
    double a1, a2;
  };
  int checked = 0;
  for (const int code : {kCode5574, kCode356}) {
    for (const auto& u : rc_test::kUnitSystems) {
      for (const Covers& cv : {Covers{2, 4}, Covers{4, 2}, Covers{3, 3}}) {
        for (const int arrangement : {1, 2}) {
          for (const double share : {0.0, 0.7}) {
            ScopedNoticeRecorder notices;
            Frame frame(u.lengthUnit, u.forceUnit, kProblemPlane, code);
            struct Row {
              float N, M;
            };
            std::vector<Row> cases;
            std::vector<Kpt*> elements;
            for (float N : {5e3f, 20e3f, 150e3f}) {
              for (float M : {-1.5e6f, -5e5f, 5e5f, 1.5e6f}) {
                const Rows rows = {{0, M, -N, 0, 0, 0}};
                const float Ml = static_cast<float>(share * M), Nl = static_cast<float>(-share * N);
                Kpt& e = frame.Add(kMemberColumn, Frame::Rect(30, 40), 300, {rows, rows}, {0, Ml, Nl});
                e.BarArrangement = static_cast<std::uint8_t>(arrangement);
                if (code == kCode356) e.ConcreteGrade = 7;  // B20
                e.CoverA1 = static_cast<float>(cv.a1 * u.perCm);
                e.CoverA2 = static_cast<float>(cv.a2 * u.perCm);
                cases.push_back({N, M});
                elements.push_back(&e);
              }
            }
            ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
            const ConcreteStandard standard = code == kCode356 ? ConcreteStandard::k356 : ConcreteStandard::k5574;
            DesignMaterials m;
            const RcMaterialsChoice grade = code == kCode356 ? rc_test::ClassB20AII() : rc_test::Grade250AII();
            ASSERT_TRUE(LookUpRcMaterials(standard, grade, m));
            for (std::size_t k = 0; k < cases.size(); ++k) {
              const StationDesignResult& r = elements[k]->RcResults->StationResults[1];
              if (r.ColAsA1 + r.ColAsA2 == 0) continue;  // too small
              ++checked;
              EXPECT_TRUE(rc_test::ColumnCarriesByHand(standard == ConcreteStandard::k356, m, 30, 40, 300, cv.a2,
                                                       cv.a1, share * cases[k].N, share * cases[k].M, cases[k].N,
                                                       cases[k].M, r.ColAsA2, r.ColAsA1))
                  << u.name << " code " << code << " A1 " << cv.a1 << " A2 " << cv.a2 << " arrangement "
                  << arrangement << " share " << share << " N " << cases[k].N << " M " << cases[k].M << ": "
                  << r.ColAsA2 << " / " << r.ColAsA1;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 250);
}

// A round column, D 40 cm: the total steel of its compressed rows; a row in
// tension is designed for tension (the bars alone), and a station in tension
// everywhere gets that steel (it kept zeros): 5 T at 2 T.m on the bar circle
// of radius 16, (5000 + 2 x 2e5 / 16) / 2800 = 10.714286 cm2.
TEST(FrameDesign, RoundColumnDesignsItsCompressedRowsOnly) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
  KSection round;
  round.Shape = kShapeRound;
  round.OuterDiameter = 40;
  round.WallThickness = 20;
  const Rows compressed = {{1000, 8e5, -60000, 0, 0, 0}, {0, 2e5, 5000, 0, 0, 0}};
  const Rows tension = {{0, 2e5, 5000, 0, 0, 0}};
  Kpt& e = frame.Add(kMemberColumn, round, 300, {compressed, tension});
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  const double minTotal = 0.001 * kPi * 16 * 16;  // (R - a)^2 = 16^2
  const RoundColumnSteel expected = DesignRoundColumn5574(rc_test::Grade250AII(), RoundSection{20, 4, 1, 300},
                                                          {0, 0, 60000, 8e5}, minTotal);
  const StationDesignResult& s = e.RcResults->StationResults[1];
  ExpectClose(s.AsTotalMin, minTotal, "0.1 % of the core");
  ExpectClose(s.AsTotal, expected.total, "total");
  ExpectClose(s.RatioTotal, expected.total / (kPi * 256), "ratio");
  ExpectClose(e.RcResults->GoverningAxialA1[1], -60, "N of the designed row");
  EXPECT_GT(e.RcResults->StirrupSpacing[1], 0.0f) << "the row in tension does not give its 0";
  ExpectClose(e.RcResults->StationResults[2].AsTotal, 10.714286, "tension, bars alone");
  ExpectClose(e.RcResults->GoverningAxialA1[2], 5, "N of the row in tension");
  EXPECT_EQ(e.RcResults->StationResults[2].Bars1.Kind, 0);
}

// A round column of a space frame carries its moments in whatever plane
// they act: 60 T with 8 T.m about axis 3, about axis 2, and 4.8 and 6.4
// T.m about both (sqrt(4.8^2 + 6.4^2) = 8.0 T.m), need the one steel of 60
// T at 8 T.m, e0 = 13.3 cm. Before, the moment about axis 2 was not seen: the
// second column got the steel of centric compression. Each plane's table
// shows that steel with the moment of its own plane.
TEST(FrameDesign, ARoundColumnOfASpaceFrameTakesTheResultantOfItsMoments) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemSpace, kCode5574);
  KSection circle;
  circle.Shape = kShapeRound;
  circle.OuterDiameter = 40;
  const ForceRow rows[] = {{0, 8e5, -60000, 0, 0, 0}, {0, 0, -60000, 0, 8e5, 0}, {0, 4.8e5, -60000, 0, 6.4e5, 0}};
  std::vector<Kpt*> columns;
  for (const ForceRow& row : rows) {
    columns.push_back(&frame.Add(kMemberColumn, circle, 300, {Rows(12, row), Rows(12, row)}));
  }
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  const RoundColumnSteel expected = DesignRoundColumn5574(rc_test::Grade250AII(), RoundSection{20, 4, 1, 300},
                                                          {0, 0, 60000, 8e5}, 0.001 * kPi * 16 * 16);
  const RoundColumnSteel centric = DesignRoundColumn5574(rc_test::Grade250AII(), RoundSection{20, 4, 1, 300},
                                                         {0, 0, 60000, 0}, 0.001 * kPi * 16 * 16);
  ASSERT_GT(expected.total, centric.total * 1.2);
  const double m33[] = {8, 0, 4.8}, m22[] = {0, 8, 6.4};
  for (std::size_t i = 0; i < 3; ++i) {
    const KRcResults& r = columns[i]->RcResults;
    for (int j : {1, 2}) {
      ExpectClose(r.StationResults[j].AsTotal, expected.total, "the steel of the resultant");
      ExpectClose(r.StationResults2[j].AsTotal, expected.total, "the same steel in the plane of M22");
      ExpectClose(r.StirrupSpacing2[j], r.StirrupSpacing[j], "the same stirrups");
      ExpectClose(r.GoverningMomentA1[j], m33[i], "M33 of the governing row");
      ExpectClose(r.GoverningMoment2A1[j], m22[i], "M22 of the governing row");
      ExpectClose(r.GoverningAxial2A1[j], -60, "N of the governing row");
    }
  }
}

// A row whose section is too small makes the station too small, whatever
// the other rows need: zero areas with that row's forces, no bars.
TEST(FrameDesign, ARowTooSmallIsTheStationsResult) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
  // 30 x 40, l0 = 300: l0/b = 10, phi = 0.98. Row 2, 300 T centric:
  // (300,000 / 0.98 - 110 x 1200) / 5600 = 31.09 cm2 a face before the bars
  // take the place of concrete, 31.09 / (30 x 36) + 31.09 / (30 x 37) = 5.7 %
  // > 3 %. Row 1 (40 T at 15 cm) alone would be designed.
  const Rows rect = {{0, 6e5, -40000, 0, 0, 0}, {0, 0, -300000, 0, 0, 0}};
  Kpt& column = frame.Add(kMemberColumn, Frame::Rect(30, 40), 300, {rect, rect});
  // D 40, a 4, l0 / 2R = 7.5: phi = 1 - 0.5 / 75 = 0.9933333. Row 2, 220 T
  // centric: (221,476.5 - 138,230.1) / 2690 = 30.95 cm2, 3.85 % of the
  // 804.25 cm2 inside the bar circle.
  KSection circle;
  circle.Shape = kShapeRound;
  circle.OuterDiameter = 40;
  circle.WallThickness = 20;
  const Rows round = {{0, 8e5, -60000, 0, 0, 0}, {0, 0, -220000, 0, 0, 0}};
  Kpt& pile = frame.Add(kMemberColumn, circle, 300, {round, round});
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  for (int j : {1, 2}) {
    const StationDesignResult& r = column.RcResults->StationResults[j];
    EXPECT_EQ(r.ColAsA1, 0.0f);
    EXPECT_EQ(r.ColAsA2, 0.0f);
    EXPECT_EQ(r.ColRatioA1 + r.ColRatioA2, 0.0f);
    ExpectClose(column.RcResults->GoverningAxialA1[j], -300, "N of the row too small");
    ExpectClose(column.RcResults->GoverningAxialA2[j], -300, "N of the row too small");
    EXPECT_EQ(r.Bars1.Kind, 0);
    EXPECT_EQ(r.Bars3.Kind, 0);
    const StationDesignResult& p = pile.RcResults->StationResults[j];
    EXPECT_EQ(p.AsTotal, 0.0f);
    EXPECT_EQ(p.RatioTotal, 0.0f);
    ExpectClose(pile.RcResults->GoverningAxialA1[j], -220, "N of the row too small");
  }
  // Row 1 alone is designed: the refusal is the other row's, not the column's.
  Frame light(kLengthM, kForceT, kProblemPlane, kCode5574);
  Kpt& alone = light.Add(kMemberColumn, Frame::Rect(30, 40), 300, {{rect[0]}, {rect[0]}});
  ASSERT_TRUE(DesignConcreteFrameMembers(light.model));
  EXPECT_GT(alone.RcResults->StationResults[1].ColAsA2, 0.0f);
  EXPECT_GT(alone.RcResults->StationResults[1].Bars3.Kind, 0);
}

// A column in tension goes through the tension routines under every code.
// Rectangle 30 x 40, both covers 4, N +50 T, M33 1 T.m: e0 = 1e5 / 5e4 = 2
// cm lies between the bar layers (20 - 4 = 16): Fa = 50,000 (20 + 2 - 4) /
// (2800 x 32) = 10.044643, Fa' = 50,000 (20 - 2 - 4) / 89,600 = 7.8125,
// 17.857143 in all. The BS 8110 codes keep a total, drawn half on each face
// the moment bends, held to BS 8110's strain analysis: both faces' bars
// yield at 0.87 fy = 2610 under the pull, a block 0.9 x deep at the other
// face, C = 0.45 x 162.5 x 30 x 0.9 x = 1974.4 x, M = C (20 - 0.45 x) = 1e5:
// x = 2.696, C = 5323, As = (50,000 + 5323) / 2610 = 21.197 (code 5's
// stronger concrete about the same); with no concrete at all the face on
// the moment's side takes 50,000 x 18 / 32 = 28,125 kG, 21.552 in all. The
// faces' sum, 8.93 a face, carried 23,300 kG of the 28,125 at the lever.
// Round D 40, a 4, N +5 T,
// M33 2 T.m: the bars alone on their circle of radius 16, (5000 + 2 x 2e5 /
// 16) / 2800 = 10.714286 (no code designed the row at all).
TEST(FrameDesign, AColumnInTensionIsDesignedForTensionUnderEveryCode) {
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    ScopedNoticeRecorder notices;
    Frame frame(kLengthM, kForceT, kProblemPlane, code);
    const Rows rectRows = {{0, 1e5, 50000, 0, 0, 0}};
    Kpt& rect = frame.Add(kMemberColumn, Frame::Rect(30, 40), 300, {rectRows, rectRows});
    rect.CoverA2 = rect.CoverA1;
    KSection circle;
    circle.Shape = kShapeRound;
    circle.OuterDiameter = 40;
    circle.WallThickness = 20;
    const Rows roundRows = {{0, 2e5, 5000, 0, 0, 0}};
    Kpt& pile = frame.Add(kMemberColumn, circle, 300, {roundRows, roundRows});
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    const bool bs8110 = code == kCode5574Bs8110 || code == kCode356Bs8110;
    for (int j : {1, 2}) {
      const StationDesignResult& r = rect.RcResults->StationResults[j];
      if (bs8110) {
        // Was 17.857143.
        EXPECT_GE(r.AsTotal, 21.197 * (1 - 1e-3)) << "half on each face, by the strain analysis";
        EXPECT_LE(r.AsTotal, 21.552) << "no more than the bars carry without the concrete";
        ExpectClose(r.RatioTotal, r.AsTotal / 1200, "over B H");
      } else {
        ExpectClose(r.ColAsA2, 10.044643, "face A2, in tension");
        ExpectClose(r.ColAsA1, 7.8125, "face A1");
      }
      ExpectClose(pile.RcResults->StationResults[j].AsTotal, 10.714286, "round, bars alone");
      ExpectClose(pile.RcResults->GoverningAxialA1[j], 5, "N of the row");
    }
  }
}

// Every code, rectangle (both cover orders) and round, compression and
// tension, M33 from 0 upward: a station never needs less steel under a
// larger moment, never holds more than the largest ratio, a too-small
// station stays too small as the moment grows, and a row in tension is the
// tension routine's.
TEST(FrameDesign, SweepOfCodesShapesAndMoments) {
  const float moments[] = {0, 1e3, 1e5, 3e5, 6e5, 1.2e6, 2.4e6, 4.8e6, 9.6e6};
  const float axials[] = {-1.5e5, -4e4, 5e3, 4e4};
  struct Shape {
    bool round;
    double a1, a2;  // covers, cm
  };
  const Shape shapes[] = {{false, 4, 3}, {false, 3, 6}, {true, 4, 4}, {true, 6, 6}};
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    const bool bs8110 = code == kCode5574Bs8110 || code == kCode356Bs8110;
    const ConcreteStandard standard =
        code == kCode356 || code == kCode356Bs8110 ? ConcreteStandard::k356 : ConcreteStandard::k5574;
    ScopedNoticeRecorder notices;
    Frame frame(kLengthM, kForceT, kProblemPlane, code);
    KSection circle;
    circle.Shape = kShapeRound;
    circle.OuterDiameter = 40;
    circle.WallThickness = 20;
    std::vector<Kpt*> elements;
    for (const Shape& shape : shapes) {
      for (float N : axials) {
        for (float M : moments) {
          const Rows rows = {{0, M, N, 0, 0, 0}};
          Kpt& e = frame.Add(kMemberColumn, shape.round ? circle : Frame::Rect(30, 40), 300, {rows, rows});
          e.CoverA1 = static_cast<float>(shape.a1 / 100);
          e.CoverA2 = static_cast<float>(shape.a2 / 100);
          e.BarArrangement = 1;  // symmetric: the station's total grows with M
          elements.push_back(&e);
        }
      }
    }
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    RcMaterialsChoice c = rc_test::Grade250AII();
    std::size_t k = 0;
    for (const Shape& shape : shapes) {
      for (double N : axials) {
        double last = 0;
        bool tooSmall = false;
        for (double M : moments) {
          const Kpt& e = *elements[k++];
          const StationDesignResult& r = e.RcResults->StationResults[1];
          const std::string what = "code " + std::to_string(code) + (shape.round ? " round " : " rect ") +
                                   std::to_string(shape.a1) + "/" + std::to_string(shape.a2) + " N " +
                                   std::to_string(N) + " M " + std::to_string(M);
          const bool faces = !shape.round && !bs8110;
          const double total = faces ? r.ColAsA1 + r.ColAsA2 : r.AsTotal;
          if (total == 0) {
            tooSmall = true;
            EXPECT_EQ(r.Bars1.Kind + r.Bars3.Kind, 0) << what;
            continue;
          }
          EXPECT_FALSE(tooSmall) << "designed after a smaller moment was too small: " << what;
          // Equal faces in tension under unequal covers: the face nearer the
          // middle takes the larger share of N, until the moment moves it off
          // the middle; the tension routine's own sweep follows the face in
          // tension there.
          if (!(faces && N > 0)) {
            EXPECT_GE(total, last * (1 - 1e-6)) << what;
          }
          last = total;
          const double ratio = shape.round ? r.RatioTotal
                               : faces     ? r.ColRatioA1 + r.ColRatioA2
                                           : r.AsTotal / std::min(30 * (40 - shape.a1), 40 * (30 - shape.a2));
          EXPECT_LE(ratio, kColumnMaxSteelRatio * (1 + 1e-6)) << what;
          if (N <= 0) continue;
          // In tension: the tension routine of the shape and code.
          double expected = 0;
          if (shape.round) {
            const double R = 20 - shape.a1;
            expected = DesignRoundTensionMember(standard, c, {20, shape.a1, 1, 300}, N, M, 0.001 * kPi * R * R).total;
          } else if (bs8110) {
            expected = DesignBiaxialTensionMember(standard, c, {30, 40, shape.a2, shape.a1, 300}, {N, 0, M}, 1.2).total;
          } else {
            const ColumnSteel t =
                DesignTensionRectMember(standard, c, {30, 40, shape.a2, shape.a1, 1, 300}, 0.001, N, M);
            expected = 2 * std::max(t.face1, t.face2);  // symmetric: the larger face on both
          }
          // A BS 8110 total in tension is drawn half on each face and held
          // besides to its strain analysis: at least the faces' design.
          if (bs8110 && N > 0)
            EXPECT_GE(total, expected * (1 - 1e-4)) << what;
          else
            EXPECT_NEAR(total, expected, 1e-4 * expected) << what;
        }
      }
    }
  }
}

// BS 8110: the total of the biaxial method with the materials of the beams'
// standard; class 10 (B30) exists only under TCXDVN 356:2005.
TEST(FrameDesign, Bs8110ColumnsTakeTheMaterialsOfTheCode) {
  for (int code : {kCode5574Bs8110, kCode356Bs8110}) {
    ScopedNoticeRecorder notices;
    Frame frame(kLengthM, kForceT, kProblemSpace, code);
    Rows rows(12, ForceRow{0, 0, -10000, 0, 0, 0});
    rows[2] = {1000, 6e5, -100000, 800, 3e5, 0};
    Kpt& e = frame.Add(kMemberColumn, Frame::Rect(30, 40), 300, {rows, rows});
    e.ConcreteGrade = 10;
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    if (code == kCode5574Bs8110) {
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_EQ(notices.notices[0], std::string(kMissingMaterialsText) + "1.");
      EXPECT_EQ(e.RcResults->StationResults[1].AsTotal, 0.0f);
      continue;
    }
    EXPECT_TRUE(notices.notices.empty());
    RcMaterialsChoice c = rc_test::Grade250AII();
    c.concrete = 10;
    // The space column's bars on the pair needing the lesser total, which
    // its station states.
    const auto onPair = [&](ColumnBarFaces faces) {
      return DesignBiaxialColumn356(c, BiaxialSection{30, 40, 3, 4, 300, true, faces, e.MinBarIndex, e.MaxBarIndex},
                                    {100000, 3e5, 6e5}, 0.001 * 30 * 40);
    };
    const BiaxialSteel m33 = onPair(ColumnBarFaces::kMhFaces), m22 = onPair(ColumnBarFaces::kMbFaces);
    const bool onM33 = m33.status == RcStatus::kDone && (m22.status != RcStatus::kDone || m33.total <= m22.total);
    const BiaxialSteel& expected = onM33 ? m33 : m22;
    ASSERT_GT(expected.total, 2.0) << "more than the minimum";
    const StationDesignResult& s = e.RcResults->StationResults[1];
    ExpectClose(s.AsTotalMin, 1.2, "0.1 % of the gross 30 x 40");
    ExpectClose(s.AsTotal, expected.total, "total");
    ExpectClose(s.RatioTotal, expected.total / 1200, "ratio over B H");
    ExpectClose(e.RcResults->GoverningMomentA2[1], 3, "M22 of the governing row");
    ExpectClose(e.RcResults->GoverningMomentA1[1], 6, "M33 of the governing row");
    EXPECT_FLOAT_EQ(s.ColAsA1, onM33 ? s.AsTotal / 2 : 0.0f);
  }
}

TEST(FrameDesign, ColumnWithoutLengthFactorGetsNoResults) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
  const Rows rows = {{0, 1e5, -20000, 0, 0, 0}};
  Kpt& e = frame.Add(kMemberColumn, Frame::Rect(30, 40), 300, {rows, rows});
  e.LengthFactorX = 0;
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  EXPECT_EQ(e.RcResults->StationResults[1].ColAsA1, 0.0f);
  EXPECT_EQ(e.RcResults->StirrupSpacing[1], 0.0f);
}

// A member never given stirrups takes the model's default, two legs of
// 6 mm, as the project file gives a member whose file names none; before,
// it designed with no legs at all and got a spacing of 0, which the files
// print as a section too small. 250#: Rk 8.8, k0 0.35; AI stirrups: Rad
// 1800 kG/cm2. Beam 20 x 50 cm, a1 4 cm, Q 20 T, M > 0: h0 = 46 cm;
// Q > 0.6 Rk b h0 = 4858 kG, Q < k0 Rn b h0 = 35420 kG.
// qd = Q^2 / (8 Rk b h0^2) = 4e8 / 2979328 = 134.2585 kG/cm;
// fd = 2 pi 0.6^2 / 4 = 0.5654867 cm2; u = Rad fd / qd = 7.5815 cm, below
// the constructive 50 / 3 = 16.67 cm and 1.5 Rk b h0^2 / Q = 27.93 cm.
TEST(FrameDesign, StirrupsNeverGivenAreTwoLegsOfSixMillimetres) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574);
  const Rows rows = {{20000, 1e5, 0, 0, 0, 0}};
  Kpt& e = frame.Add(kMemberBeam, Frame::Rect(20, 50), 400, {rows, rows});
  const Kpt never;
  e.StirrupLegs = never.StirrupLegs;
  e.StirrupDiameter = never.StirrupDiameter;
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  EXPECT_TRUE(notices.notices.empty());
  for (int j : {1, 2}) EXPECT_NEAR(e.RcResults->StirrupSpacing[j], 7.5815, 0.001) << j;
  EXPECT_EQ(e.StirrupLegs, 2);
  EXPECT_EQ(e.StirrupDiameter, 6.0f);
}

// A truss member under the 356 codes takes a 356 class; a concrete member
// without a grade or bar groups is named, not designed; a steel member is
// no concrete member: neither designed nor named.
TEST(FrameDesign, TrussMembersWithoutConcreteAreNamedNotDesigned) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, kCode356);
  const Rows rows = {{0, 0, -30000, 0, 0, 0}};
  Kpt& b30 = frame.Add(kMemberTruss, Frame::Rect(20, 20), 300, {rows, rows});
  b30.ConcreteGrade = 10;
  for (const std::uint8_t kind : {kDesignConcrete, kDesignSteel}) {
    Kpt& bare = frame.Add(kMemberTruss, Frame::Rect(20, 20), 300, {rows, rows});
    bare.DesignKind = kind;
    bare.ConcreteGrade = 0;
    bare.MainSteelGroup = bare.StirrupSteelGroup = 0;
  }
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  EXPECT_GT(frame.model.Elements[1].RcResults->StationResults[1].ColAsA1, 0.0f);
  ASSERT_EQ(frame.model.Elements[2].RcResults->StationResults.size(), 3u);
  EXPECT_EQ(frame.model.Elements[2].RcResults->StationResults[1].ColAsA1, 0.0f);
  EXPECT_TRUE(frame.model.Elements[3].RcResults->StationResults.empty());
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], std::string(kMissingMaterialsText) + "2.");
}

}  // namespace
}  // namespace zeb
