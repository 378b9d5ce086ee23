// BS 8110 columns carry the additional moment of their slenderness as the
// standard writes it: le the engineer's effective-length factor times the
// member's length, au = beta_a K h with beta_a = (le/b')^2 / 2000, b' the
// column's dimension in the plane of bending (bent about the major axis only
// while h < 3 b and le/h <= 20; the smaller dimension otherwise). Every value
// below is worked in the test from those rules and from a strain analysis
// of the section, then compared with the whole design run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "design/rc/biaxial_columns.h"
#include "design/rc/frame_design.h"
#include "design/rc/rc_section.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/frame_design_fixture.h"

namespace zeb {
namespace {

using frame_test::Frame;
using frame_test::Rows;
using rc_test::RequiredWithStandardMoment;
using rc_test::StandardAdditionalMoment;
using rc_test::StripCapacity;

// A column 35 x 55, covers 4 cm, 3.9 m long. Braced (factor 0.85)
// the standard asks (0.85 x 390 / 35)^2 / 2000 = 0.0448 of K h; the member
// length over the effective depth gave (390 / 27)^2 / 2000 = 0.104, 2.3
// times as much. Unbraced (1.5) it asks (1.5 x 390 / 35)^2 / 2000 = 0.140,
// a third more than that. The design run gives, at N 80 T and a moment of
// 6 T.m about the minor axis, the first ratio step whose area carries the
// standard's moment: its own area carries it and the step below does not.
TEST(Bs8110SlenderColumns, TheDesignRunTakesTheEngineersFactorAndTheSectionsDepth) {
  ASSERT_NEAR((0.85 * 390 / 35) * (0.85 * 390 / 35) / 2000, 0.0448, 1e-4);
  ASSERT_NEAR((390.0 / 27) * (390.0 / 27) / 2000, 0.1043, 1e-4);
  ASSERT_NEAR((1.5 * 390 / 35) * (1.5 * 390 / 35) / 2000, 0.1397, 1e-4);
  const double fcu = 162.5, fy = 3000;  // 250#, AII
  for (double factor : {0.85, 1.5, 2.0}) {
    ScopedNoticeRecorder notices;
    Frame frame(kLengthM, kForceT, kProblemSpace, kCode5574Bs8110);
    const Rows rows(12, ForceRow{0, 0, -80000, 0, 6e5, 0});
    Kpt& e = frame.Add(kMemberColumn, Frame::Rect(35, 55), 390, {rows, rows});
    e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(4));
    e.LengthFactorX = static_cast<float>(factor);
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    const double As = e.RcResults->StationResults[1].AsTotal;
    ASSERT_GT(As, 0) << factor;
    const double le = factor * 390;
    EXPECT_LE(RequiredWithStandardMoment(35, 55, 4, le, 80000, 6e5, 0, As, fcu, fy), As * (1 + 1e-5)) << factor;
    const double step = 0.001 * (35 - 4) * (55 - 4);
    EXPECT_GT(RequiredWithStandardMoment(35, 55, 4, le, 80000, 6e5, 0, As - step, fcu, fy), As - step) << factor;
    // A strain analysis of the minor-axis plane, half the total on each face.
    EXPECT_GE(StripCapacity(55, 35, 4, As, 80000, fcu, fy),
              6e5 + StandardAdditionalMoment(35, 55, 4, le, 80000, As, fcu, fy, 35 * 55))
        << factor;
  }
}

// A column bent about its major axis deeper than three times its width
// deflects as slender about its minor axis: b' is its width. 20 x 70,
// covers 3, le 4 m, N 40 T, Mh 4 T.m: (400/20)^2/2000 = 0.2 of K h = 70,
// an eccentricity up to 14 cm where b' = h would give 1.1 cm.
TEST(Bs8110SlenderColumns, AColumnTooDeepForItsOwnDepthDeflectsOverItsWidth) {
  const double fcu = 162.5, fy = 3000, N = 40000, Mh = 4e5;
  const BiaxialSection s{20, 70, 3, 3, 400};
  const BiaxialSteel r = DesignBiaxialColumn5574(rc_test::Grade250AII(), s, {-N, 0, Mh}, 1.4);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_LE(RequiredWithStandardMoment(20, 70, 3, 400, N, 0, Mh, r.total, fcu, fy), r.total * (1 + 1e-5));
  EXPECT_GE(StripCapacity(20, 70, 3, r.total, N, fcu, fy),
            Mh + StandardAdditionalMoment(70, 20, 3, 400, N, r.total, fcu, fy, 20 * 70));
  EXPECT_GT(StandardAdditionalMoment(70, 20, 3, 400, N, r.total, fcu, fy, 1400),
            10 * N * (400.0 / 70) * (400.0 / 70) / 2000 * 70)
      << "the width's slenderness, not the depth's";
}

// Columns 30 x 30 to 50 x 80, 3-5 m, factors 0.75-2.0, N 50-400 T, a moment
// about either axis, codes 3 and 5, in m/T and mm/kN, through the whole
// design run. A designed station carries the standard's moment by the
// section design and by a strain analysis in the plane of the moment, and
// carries the other plane's additional moment alone; its area is the first
// step that does. A refused station is one whose section design under the
// standard's moment needs more than the largest ratio.
TEST(Bs8110SlenderColumns, SweepEveryColumnCarriesTheStandardsAdditionalMoment) {
  struct Size {
    double b, h;
  };
  const Size sizes[] = {{30, 30}, {35, 55}, {40, 60}, {50, 80}};
  const double lengths[] = {300, 390, 500};
  const double factors[] = {0.75, 0.85, 1.0, 1.5, 2.0};
  const double axials[] = {50000, 120000, 250000, 400000};
  const double moments[] = {2e5, 1e6};
  struct UnitCase {
    int length, force;
  };
  int designed = 0, refused = 0;
  for (int code : {kCode5574Bs8110, kCode356Bs8110}) {
    RcMaterialsChoice choice = rc_test::Grade250AII();
    const int grade = code == kCode356Bs8110 ? 7 : 3;  // B20, 250#
    choice.concrete = grade;
    const ConcreteStandard standard = code == kCode356Bs8110 ? ConcreteStandard::k356 : ConcreteStandard::k5574;
    const double fcu = ConcreteFcu(standard, choice), fy = 3000;
    ASSERT_GT(fcu, 100);
    for (const UnitCase& u : {UnitCase{kLengthM, kForceT}, UnitCase{kLengthMm, kForceKn}}) {
      ScopedNoticeRecorder notices;
      Frame frame(u.length, u.force, kProblemSpace, code);
      struct Case {
        Size size;
        double L, factor, N, M;
        bool major;
        Kpt* e;
      };
      std::vector<Case> cases;
      for (const Size& size : sizes)
        for (double L : lengths)
          for (double factor : factors)
            for (double N : axials)
              for (double M : moments)
                for (bool major : {false, true}) {
                  const ForceRow row{0, major ? M : 0, -N, 0, major ? 0 : M, 0};
                  const Rows rows(12, row);
                  Kpt& e = frame.Add(kMemberColumn, Frame::Rect(size.b, size.h), L, {rows, rows});
                  e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(4));
                  e.LengthFactorX = static_cast<float>(factor);
                  e.ConcreteGrade = static_cast<std::uint8_t>(grade);
                  cases.push_back({size, L, factor, N, M, major, nullptr});
                }
      for (std::size_t i = 0; i < cases.size(); ++i) cases[i].e = &frame.model.Elements[i + 1];
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      for (const Case& c : cases) {
        const double b = c.size.b, h = c.size.h, le = c.factor * c.L;
        const double Mb = c.major ? 0 : c.M, Mh = c.major ? c.M : 0;
        const std::string where = std::to_string(int(b)) + "x" + std::to_string(int(h)) + " L " +
                                  std::to_string(int(c.L)) + " factor " + std::to_string(c.factor) + " N " +
                                  std::to_string(int(c.N)) + " M " + std::to_string(int(c.M)) +
                                  (c.major ? " major" : " minor") + " code " + std::to_string(code) + " unit " +
                                  std::to_string(u.length);
        const double As = c.e->RcResults->StationResults[1].AsTotal;
        const double most = 0.03 * std::min(h * (b - 4), b * (h - 4));
        if (ColumnStationRefused(*c.e, 1)) {
          ++refused;
          EXPECT_GT(RequiredWithStandardMoment(b, h, 4, le, c.N, Mb, Mh, most, fcu, fy), most * (1 - 1e-4))
              << "refused though the largest ratio carries: " << where;
          continue;
        }
        ++designed;
        ASSERT_GT(As, 0) << where;
        EXPECT_LE(RequiredWithStandardMoment(b, h, 4, le, c.N, Mb, Mh, As, fcu, fy), As * (1 + 1e-4)) << where;
        const double step = 0.001 * (b - 4) * (h - 4), least = 0.001 * b * h;
        if (As - step > least)
          EXPECT_GT(RequiredWithStandardMoment(b, h, 4, le, c.N, Mb, Mh, As - step, fcu, fy), As - step) << where;
        // Strain analysis: the plane of the moment with its additional
        // moment, and the other plane with its own alone.
        const double D = c.major ? h : b, B = c.major ? b : h;
        const double inPlane = c.M + StandardAdditionalMoment(D, B, 4, le, c.N, As, fcu, fy, b * h);
        const double across = StandardAdditionalMoment(B, D, 4, le, c.N, As, fcu, fy, b * h);
        EXPECT_GE(StripCapacity(B, D, 4, As, c.N, fcu, fy), inPlane * (1 - 1e-3)) << where;
        EXPECT_GE(StripCapacity(D, B, 4, As, c.N, fcu, fy), across * (1 - 1e-3)) << where;
      }
    }
  }
  EXPECT_GT(designed, 500);
  EXPECT_GT(refused, 50);
}

}  // namespace
}  // namespace zeb
