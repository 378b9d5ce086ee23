// The member drawing's steel schedule of a column with bars on all four
// faces, read from the column member file: every main bar the column's
// section shows has its length and weight, the bars between the corners of
// the faces along the frame among them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/member_files.h"
#include "drawingdata/tests/four_face_column.h"
#include "drawingdata/tests/member_fixture.h"
#include "import/tests/reader_test_util.h"
#include "membersheet/column_geometry.h"
#include "membersheet/schedule_rows.h"
#include "membersheet/schedule_table.h"

namespace zeb {
namespace {

using testing::FrameFixture;

// A 50 x 50 column (N 150 T, 12 T.m about both axes under code 1, 16
// under code 4, bars to 18 mm), in m, cm and mm, drawn by the member
// drawing from its `.cot`: a one-storey column's bars run its storey of 3 m
// (the member drawing laps none above its top storey). Under code 1 the
// section shows 10 bars of 10 mm on the faces the frame cuts and 6 of 10 mm
// between the corners of the faces along it: 16 x 3.00 x 0.00617 x 10^2 =
// 29.62 kg (under code 4 the bars between the corners along the frame
// come at 16 T.m: at 12 and 14 T.m its faces along it hold their corners
// alone). A schedule that gave the bars along the
// frame no length would weigh the 10 alone: 18.51 kg.
TEST(FourFaceColumnSchedule, TheMemberScheduleWeighsEveryBarTheSectionShows) {
  for (int code : {kCode5574, kCode356})
    for (float unit : {1.0f, 100.0f, 1000.0f}) {
      SCOPED_TRACE("code " + std::to_string(code) + " unit " + std::to_string(unit));
      readertest::TempFolder folder;
      FrameFixture f;
      const std::string why = testing::PrepareFourFaceColumn(f, code, unit, folder.path(), code == kCode356 ? 16.0f : 12.0f);
      ASSERT_TRUE(why.empty()) << why;
      const std::vector<testing::SlvBarRow> rows = testing::FirstSlvColumnBlock(FrameDrawingDataText(f.model)).rows;
      double hand = 0;
      int along = 0;
      for (const testing::SlvBarRow& r : rows) {
        ASSERT_NE(r.code, 2);  // no inner row, whose laps follow its neighbours
        hand += testing::HandBarWeight(r.count, std::fabs(r.end - r.start), r.diameter);
        along += r.code == 4 || r.code == 5 ? r.count : 0;
      }
      EXPECT_GT(along, 0);
      for (KCot& s : f.model.ColumnStacks) s.Included = 1;
      ASSERT_TRUE(WriteColumnMemberFile(f.model));
      testing::MemberFileBack back = testing::ReadMemberFileBack(folder.path() / "house.cot", true);
      ASSERT_TRUE(back.ok);
      ASSERT_EQ(back.run.MemberColumnCount, 1);
      MarkColumnBarRuns(back.run.MemberColumns[1]);
      ASSERT_TRUE(BuildColumnScheduleRows(back.run, 1));
      const cot_l_t& col = back.run.MemberColumns[1];
      double weighed = 0;
      int counted = 0;
      for (int i = 1; i <= col.ColumnScheduleRowCount(); ++i) {
        const MemberScheduleRow& r = col.ColumnScheduleRows[i];
        if (r.Shape == 6 || r.Shape == 7) continue;  // ties
        weighed += ScheduleRowWeight(r);
        counted += r.Count;
      }
      int shown = 0;
      for (const testing::SlvBarRow& r : rows) shown += r.count;
      EXPECT_EQ(counted, shown);
      EXPECT_NEAR(weighed, hand, 0.002 * hand);
      if (code == kCode5574 && unit == 1) EXPECT_NEAR(hand, 29.62, 0.01);
    }
}

}  // namespace
}  // namespace zeb
