// A design run makes the frame drawing data built before it stale: the
// drawing would otherwise carry the bars of the design before.

#include <gtest/gtest.h>

#include "core/kept_results.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"

namespace zeb {
namespace {

using frame_test::CaseForces;
using frame_test::Frame;

// A 30 x 40 column under 20 T and 4 T.m; the drawing data taken after one
// run are current until the next run, stale after it; a run refused before it
// touches a member (nothing to design) leaves them current.
TEST(DesignMarksDrawingData, ADesignRunMakesTheEarlierDrawingDataStale) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Frame frame(kLengthM, kForceT, kProblemSpace, kCode5574, "marks");
  Kpt& column = frame.Add(kMemberColumn, Frame::Rect(30, 40), 330, {{}, {}, {}});
  column.Selected = 1;
  const ForceRow row{0, 4e5f, -20000, 0, 0, 0};
  ASSERT_TRUE(frame_test::CombineSpaceColumn(frame, 1, {CaseForces{row, row, row}}));
  // Drawing data are current only when taken from a current design: one
  // taken over the combination's undesigned members would stay stale.
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  ResultBuilt(frame.model, KeptResult::FrameDrawingData);
  ASSERT_FALSE(IsStale(frame.model, KeptResult::FrameDrawingData));
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  EXPECT_TRUE(IsStale(frame.model, KeptResult::FrameDrawingData));
  EXPECT_FALSE(IsStale(frame.model, KeptResult::FrameDesign));

  ResultBuilt(frame.model, KeptResult::FrameDrawingData);
  frame.model.Elements[1].DesignKind = kDesignNone;
  EXPECT_FALSE(DesignConcreteFrameMembers(frame.model));
  EXPECT_FALSE(IsStale(frame.model, KeptResult::FrameDrawingData));
}

}  // namespace
}  // namespace zeb
