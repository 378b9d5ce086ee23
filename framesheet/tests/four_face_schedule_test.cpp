// The frame's steel schedule of a column with bars on all four faces: the
// schedule file the frame drawing reads (`.tkt`) and the weights it prints
// hold every main bar the column's section shows, the bars between the
// corners of the faces along the frame among them.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/files.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/tests/four_face_column.h"
#include "framesheet/frame_schedule.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

using testing::FrameFixture;

// A 50 x 50 column (N 150 T, 12 T.m about both axes under code 1, 16
// under code 4, bars to 18 mm), in m, cm and mm: its section shows the
// rows of the `.slv`, each bar 3 m of storey and 30 diameters of lap into
// the beam above (a stack of one storey keeps its lap). Its bars carry
// both moments at once, each plane at its own accidental eccentricity, and
// the faces along the frame need more than their corners. Under code 1: 10
// bars of 10 mm on the faces the frame cuts and 6 of 10 mm between the
// corners of the faces along it (three a face), each 3 + 0.30 = 3.30 m:
// 16 x 3.30 x 0.00617 x 10^2 = 32.58 kg (under code 4 the bars between the corners along the frame
// come at 16 T.m: at 12 and 14 T.m its faces along it hold their corners
// alone). The schedule weighs each mark's count x cut length at
// 7850 kg/m3 (0.006165 d^2 kg a metre): the same within the rounding of
// 0.00617.
TEST(FourFaceColumnSchedule, TheFrameScheduleWeighsEveryBarTheSectionShows) {
  for (int code : {kCode5574, kCode356})
    for (float unit : {1.0f, 100.0f, 1000.0f}) {
      SCOPED_TRACE("code " + std::to_string(code) + " unit " + std::to_string(unit));
      const std::filesystem::path folder = FrameTestFolder("four_face_" + std::to_string(code) + "_" +
                                                           std::to_string(static_cast<int>(unit)));
      FrameFixture f;
      const std::string why = testing::PrepareFourFaceColumn(f, code, unit, folder, code == kCode356 ? 16.0f : 12.0f);
      ASSERT_TRUE(why.empty()) << why;
      const std::vector<testing::SlvBarRow> rows = testing::FirstSlvColumnBlock(FrameDrawingDataText(f.model)).rows;
      double hand = 0;
      int along = 0;
      std::set<int> marks;
      for (const testing::SlvBarRow& r : rows) {
        // Levels in metres: the storey, and 30 diameters of lap.
        hand += testing::HandBarWeight(r.count, std::fabs(r.end - r.start) + 0.03 * r.diameter, r.diameter);
        along += r.code == 4 || r.code == 5 ? r.count : 0;
        marks.insert(r.mark);
      }
      EXPECT_GT(along, 0);
      const std::filesystem::path tkt = folder / "khung1.tkt";
      ASSERT_TRUE(WriteFileReplacing(tkt, FrameScheduleText(f.model)));
      std::vector<FrameScheduleRow> schedule;
      ASSERT_TRUE(ReadFrameScheduleFile(tkt.string(), schedule));
      double weighed = 0;
      for (std::size_t i = 1; i < schedule.size(); ++i)
        if (marks.count(schedule[i].Mark)) weighed += ScheduleRowWeight(schedule[i]);
      EXPECT_NEAR(weighed, hand, 0.002 * hand);
      if (code == kCode5574 && unit == 1) EXPECT_NEAR(hand, 32.58, 0.01);
    }
}


// A 60 x 100 column under BS 8110 (codes 3 and 5), 3 m under a 6 m beam,
// N 240 T and M22 72 T.m: its faces 100 long, 60 apart, need about 64.5
// cm2, more than five 25 mm bars a face hold (5 x 4.909 = 24.5), seven
// (34.4 >= 32.3) in one row. The schedule weighs every bar of the section:
// its `.slv` rows hold 14 bars of 25 mm on those faces, each 3 m of storey
// and 30 diameters of lap, 3.75 m: 14 x 3.75 x 0.00617 x 25^2 = 202.5 kg,
// in m, cm and mm.
TEST(FourFaceColumnSchedule, ABs8110FaceOfMoreThanFiveBarsIsWeighedBarByBar) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  for (int code : {kCode5574Bs8110, kCode356Bs8110})
    for (float unit : {1.0f, 100.0f, 1000.0f}) {
      SCOPED_TRACE("code " + std::to_string(code) + " unit " + std::to_string(unit));
      const std::filesystem::path folder =
          FrameTestFolder("bs_many_" + std::to_string(code) + "_" + std::to_string(static_cast<int>(unit)));
      FrameFixture f;
      f.model.ProblemKind = kProblemSpace;
      f.model.ForceUnit = kForceT;
      f.model.DesignCode = static_cast<std::uint8_t>(code);
      f.model.CombinedColumnCount = 6;
      f.model.LengthUnit = unit == 100 ? kLengthCm : unit == 1000 ? kLengthMm : kLengthM;
      const std::uint32_t c = f.Column(0, 0, 3 * unit);
      f.Beam(0, 6 * unit, 3 * unit, FrameFixture::Rect(0.3f * unit, 0.6f * unit));
      Kpt& e = f.model.Elements[c];
      const KSection rect = FrameFixture::Rect(0.6f * unit, 1.0f * unit);
      e.Sections = {KSection{}, rect, rect, rect};
      ASSERT_EQ(testing::DesignColumnUnderOneRow(f, c, code, -240, 0, 72, 10, unit), FrameWorkerOutcome::kDesigned);
      f.model.ModelPath = (folder / "house.S2K").string();
      f.SetFrame(0);
      {
        ScopedNoticeRecorder notices;
        PrepareFrameDrawingData(f.model);
      }
      ASSERT_EQ(FrameSectionRefusal(f.model), "");
      const std::vector<testing::SlvBarRow> rows = testing::FirstSlvColumnBlock(FrameDrawingDataText(f.model)).rows;
      double hand = 0;
      int bars = 0;
      std::set<int> marks;
      for (const testing::SlvBarRow& r : rows) {
        hand += testing::HandBarWeight(r.count, std::fabs(r.end - r.start) + 0.03 * r.diameter, r.diameter);
        bars += r.diameter == 25 ? r.count : 0;
        marks.insert(r.mark);
      }
      EXPECT_EQ(bars, 14);
      EXPECT_NEAR(hand, 202.5, 0.1);
      const std::filesystem::path tkt = folder / "khung1.tkt";
      ASSERT_TRUE(WriteFileReplacing(tkt, FrameScheduleText(f.model)));
      std::vector<FrameScheduleRow> schedule;
      ASSERT_TRUE(ReadFrameScheduleFile(tkt.string(), schedule));
      double weighed = 0;
      for (std::size_t i = 1; i < schedule.size(); ++i)
        if (marks.count(schedule[i].Mark)) weighed += ScheduleRowWeight(schedule[i]);
      EXPECT_NEAR(weighed, hand, 0.002 * hand);
    }
}

}  // namespace
}  // namespace zeb
