// A column whose forces hold the root-sum part of an earthquake mode is
// designed for every sign the root can take with the dead load: its largest
// moment with the larger compression too.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"

namespace zeb {
namespace {

using frame_test::CaseForces;
using frame_test::Frame;

double LargestFace(const Kpt& e, std::size_t j) {
  const KRcResults& r = e.RcResults;
  double s = 0;
  for (const auto* list : {&r.StationResults, &r.StationResults2})
    if (j < list->size())
      s = std::max({s, double((*list)[j].ColAsA1), double((*list)[j].ColAsA2), double((*list)[j].AsTotal)});
  return s;
}

// Combines the two columns of `frame` with the load types `types`, the
// first under `dead` and the earthquake mode `mode` (case 2), the second
// under `dead` and `mode` as a live load (case 3), and designs them.
void CombineAndDesign(Frame& frame, const ForceRow& dead, const ForceRow& mode, const std::vector<KLoadCase>& types) {
  const ForceRow none{};
  ASSERT_TRUE(frame_test::CombineSpaceColumns(
      frame,
      {{CaseForces{dead, dead}, CaseForces{mode, mode}, CaseForces{none, none}},
       {CaseForces{dead, dead}, CaseForces{none, none}, CaseForces{mode, mode}}},
      types));
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
}

// A 60 x 60 column of 250#, 3.3 m: dead load N -300 T, M33 10 T.m; one
// earthquake mode ("ĐĐ phương X dạng 1", factor 3 of 1.0) N -40 T, M33 30
// T.m at both ends. The root has no sign, so the column meets
// M 10 + 30 = 40 with N -300 - 40 = -340 (and -20 / -260 and the crossed
// pairs). A column beside it carries the same dead load and, as a live
// load (factor 1), N -40, M +30 with the sign given: 10 + 30 = 40 with
// -300 - 40 = -340, the same long-term forces (the dead load) and no mode.
// Both are designed to the same faces, in every design code and unit
// system. Before, the rows held (40, -260) and (-20, -340) only and the
// first column came out with less steel.
TEST(SrssColumn, TheLargestMomentIsDesignedWithTheLargerCompression) {
  const ForceRow dead{0, 10e5, -300e3, 0, 0, 0}, mode{0, 30e5, -40e3, 0, 0, 0};
  const std::vector<KLoadCase> types = {{1, 1, 1, 1, 1}, {14, 0, 0, 1, 1}, {2, 1, 1, 1, 1}};
  struct Units {
    int length, force;
  };
  for (int code : {kCode5574, kCode356}) {
    for (Units u : {Units{kLengthM, kForceT}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}}) {
      SCOPED_TRACE("code " + std::to_string(code) + " units " + std::to_string(u.length));
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, code, "srss");
      for (int k = 0; k < 2; ++k) frame.Add(kMemberColumn, Frame::Rect(60, 60), 330, {{}, {}});
      for (std::size_t i : {1u, 2u}) {
        Kpt& e = frame.model.Elements[i];
        e.Selected = 1;
        e.BarArrangement = 1;
        if (code == kCode356) e.ConcreteGrade = 7;
      }
      ASSERT_NO_FATAL_FAILURE(CombineAndDesign(frame, dead, mode, types));
      const double reference = LargestFace(frame.model.Elements[2], 1);
      ASSERT_GT(reference, 0);
      EXPECT_NEAR(LargestFace(frame.model.Elements[1], 1), reference, 1e-3 * reference);
      EXPECT_NEAR(LargestFace(frame.model.Elements[1], 2), reference, 1e-3 * reference);
    }
  }
}

// Bending both ways: dead load N -300 T, M33 10, M22 10 T.m; one earthquake
// mode N -40 T, M33 30, M22 30 T.m. The column meets M33 10 + 30 = 40 and
// M22 10 + 30 = 40 with N -300 - 40 = -340 at once: each of the three roots
// takes either sign. The column beside it carries the same dead load and,
// as a live load, the mode's forces with the sign given: its rows are
// (10, -300, 10) and (40, -340, 40) only. The first column is designed to
// at least the steel of the second, in every design code and unit system.
// Before, the rows with N -340 were (-20, -340, -20), (40, -340, -20) and
// (-20, -340, 40): never both moments at 40, and less steel where the
// column is designed for both moments at once (BS 8110 columns).
TEST(SrssColumn, BothMomentsAtTheirLargestMeetTheLargerCompression) {
  const ForceRow dead{0, 10e5, -300e3, 0, 10e5, 0}, mode{0, 30e5, -40e3, 0, 30e5, 0};
  const std::vector<KLoadCase> types = {{1, 1, 1, 1, 1}, {14, 0, 0, 1, 1}, {2, 1, 1, 1, 1}};
  struct Units {
    int length, force;
  };
  for (int code : {kCode5574, kCode356, kCode5574Bs8110, kCode356Bs8110}) {
    for (Units u : {Units{kLengthM, kForceT}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}}) {
      SCOPED_TRACE("code " + std::to_string(code) + " units " + std::to_string(u.length));
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, code, "srss2");
      const bool bs8110 = code == kCode5574Bs8110 || code == kCode356Bs8110;
      const double side = bs8110 ? 80 : 60;
      for (int k = 0; k < 2; ++k) frame.Add(kMemberColumn, Frame::Rect(side, side), 330, {{}, {}});
      for (std::size_t i : {1u, 2u}) {
        Kpt& e = frame.model.Elements[i];
        e.Selected = 1;
        e.BarArrangement = 1;
        if (code == kCode356 || code == kCode356Bs8110) e.ConcreteGrade = 7;
        if (bs8110) e.LengthFactorX = 1;
      }
      ASSERT_NO_FATAL_FAILURE(CombineAndDesign(frame, dead, mode, types));
      const double reference = LargestFace(frame.model.Elements[2], 1);
      ASSERT_GT(reference, 0);
      EXPECT_GE(LargestFace(frame.model.Elements[1], 1), reference * (1 - 1e-3));
      EXPECT_GE(LargestFace(frame.model.Elements[1], 2), reference * (1 - 1e-3));
    }
  }
}

}  // namespace
}  // namespace zeb
