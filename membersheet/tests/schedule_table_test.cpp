#include "membersheet/schedule_table.h"

#include <map>

#include <gtest/gtest.h>

#include "dxf/tests/text_boxes.h"
#include "membersheet/tests/member_test_files.h"

namespace zeb {
namespace {

constexpr double kTol = 1e-3;

MemberScheduleRow Row(int mark, int shape, int d, int count, double straight, double total, double hookStart = 0,
                      double hookEnd = 0, double side = 0) {
  MemberScheduleRow r;
  r.Mark = mark, r.Shape = shape, r.Diameter = d, r.Count = count;
  r.StraightLength = straight, r.TotalLength = total, r.HookStart = hookStart, r.HookEnd = hookEnd;
  r.SideLength = side;
  return r;
}

struct Placed {
  double x = 0, y = 0, rotation = 0;
  int n = 0;
};

// The TEXT entities by their text: where the last one stands and how many.
std::map<std::string, Placed> TextsByContent(const std::string& dxf) {
  std::map<std::string, Placed> texts;
  for (const DrawnEntity& e : EntitiesOf(dxf, "TEXT")) {
    Placed& p = texts[e.Text()];
    p = {e.Num("10"), e.Num("20"), e.Num("50"), p.n + 1};
  }
  return texts;
}

bool HasLine(const std::string& dxf, double x1, double y1, double x2, double y2) {
  for (const DrawnLine& l : DrawnLinesOf(dxf)) {
    if (std::fabs(l.x1 - x1) < kTol && std::fabs(l.y1 - y1) < kTol && std::fabs(l.x2 - x2) < kTol &&
        std::fabs(l.y2 - y2) < kTol)
      return true;
  }
  return false;
}

TEST(MemberScheduleTable, WeightsAndTotalsAsText) {
  // 7.85 t/m³ × π/4 × d² mm² per m: d10 weighs 0.61654 kg/m.
  EXPECT_NEAR(ScheduleRowWeight(Row(1, 4, 10, 1, 1, 1)), 0.616538, 1e-6);
  EXPECT_NEAR(ScheduleRowWeight(Row(1, 4, 20, 2, 2, 2)), 9.864601, 1e-6);
  EXPECT_EQ(FloatToField(2, 3.14159), "3.14");
  // The true value to three decimals, not three significant digits.
  EXPECT_EQ(ScheduleTotalText(12.3456), "12.346");
  EXPECT_EQ(ScheduleTotalText(0.1234), "0.123");
  EXPECT_EQ(ScheduleTotalText(0), "0.000");
}

// Beam 1 (quantity 2) with a top bar with a start leg, a d10 bottom bar and
// a d6 stirrup; beam 2 with one d19 row; beam 3 without rows. Levels 3.6 m
// (90 units); the sections of beam 1 end at 410.
MemberSheetRun ThreeBeams() {
  MemberSheetRun run;
  SetDefaultDrawingTables(run.tables);
  run.MemberBeamCount = 3;
  for (const char* name : {"d-1", "D-2", "D-3"}) {
    dam_l_t beam;
    beam.Name = name;
    beam.Quantity = 1;
    AddSpan(beam, 0, 6, 3.6, 0.3, 0.3, 0.5);
    run.MemberBeams.push_back(beam);
  }
  run.MemberBeams[1].Quantity = 2;
  run.MemberBeams[1].SectionAreaRight = 410;
  run.MemberBeams[1].BeamScheduleRows = {MemberScheduleRow{}, Row(1, 1, 18, 2, 6.6, 7.0, 0.4),
                                         Row(2, 4, 10, 1, 1, 1), Row(3, 6, 6, 5, 0.45, 1.34, 100, 0, 0.17)};
  run.MemberBeams[2].BeamScheduleRows = {MemberScheduleRow{}, Row(1, 4, 19, 2, 6.2, 6.2)};
  return run;
}

TEST(MemberScheduleTable, BeamBlocksStackUnderOneHeader) {
  MemberSheetRun run = ThreeBeams();
  std::string out;
  DrawBeamSchedule(out, run);
  const std::map<std::string, Placed> t = TextsByContent(out);
  // Title and header once, at X0 = 410, Y0 = 90.
  EXPECT_EQ(t.at("BẢNG THỐNG KÊ CỐT THÉP").n, 1);
  EXPECT_NEAR(t.at("BẢNG THỐNG KÊ CỐT THÉP").x, 510, kTol);
  EXPECT_NEAR(t.at("BẢNG THỐNG KÊ CỐT THÉP").y, 105, kTol);
  EXPECT_NEAR(t.at("HÌNH DẠNG KÍCH THƯỚC").y, 80, kTol);
  EXPECT_EQ(t.at("(MM)").n, 2);
  // Beam 1: rows at y 65, 55, 45; its label rotated at (420, 55).
  EXPECT_NEAR(t.at("14").y, 65, kTol);      // 2 × 7.0 m
  EXPECT_NEAR(t.at("7000").x, 545, kTol);
  EXPECT_NEAR(t.at("6600").x, 482.5, kTol);
  EXPECT_NEAR(t.at("27.97").y, 65, kTol);   // 2 × 7.0 m of d18: 27.966 kg
  EXPECT_NEAR(t.at("400").x, 455, kTol);    // the start leg's text, no end leg
  EXPECT_TRUE(HasLine(out, 460, 67.5, 505, 67.5));
  EXPECT_TRUE(HasLine(out, 460, 67.5, 460, 62.5));
  EXPECT_NEAR(t.at("0.62").y, 55, kTol);
  EXPECT_NEAR(t.at("1.49").y, 45, kTol);    // 5 × 1.34 m of d6
  EXPECT_NEAR(t.at("50").x, 500, kTol);     // the hook of one end, 100 / 2
  EXPECT_NEAR(t.at("170").x, 465, kTol);
  EXPECT_NEAR(t.at("<D-1:2>").x, 420, kTol);
  EXPECT_NEAR(t.at("<D-1:2>").y, 55, kTol);
  EXPECT_NEAR(t.at("<D-1:2>").rotation, 90, kTol);
  // Beam 2 starts right under beam 1's last row: its row at 35.
  EXPECT_NEAR(t.at("27.60").y, 35, kTol);
  EXPECT_NEAR(t.at("<D-2:1>").y, 35, kTol);
  // Beam 3 has no row: no cell, so no label (one 7.5 high would stand over
  // beam 2's row and the totals), and the top stays at 30, so the totals
  // stand at 20, 10 and 0.
  EXPECT_EQ(t.count("<D-3:1>"), 0u);
  EXPECT_TRUE(HasLine(out, 410, 30, 410, 30));
  // ≤ 10: (0.61654 + 1.48709) × 2 = 4.207 kg; ≤ 18: 27.966 × 2; > 18: 27.599.
  EXPECT_NEAR(t.at("Trọng lượng thép có đường kính <=10 :0.004 Tấn.").y, 20, kTol);
  EXPECT_NEAR(t.at("Trọng lượng thép có đường kính <=18 :0.056 Tấn.").y, 10, kTol);
  EXPECT_NEAR(t.at("Trọng lượng thép có đường kính > 18 :0.028 Tấn.").y, 0, kTol);
  EXPECT_TRUE(HasLine(out, 410, -10, 610, -10));
  EXPECT_NEAR(run.MemberBeams[1].WeightUpTo10, 0.616538 + 1.487089, 1e-5);
  EXPECT_NEAR(run.MemberBeams[2].WeightOver18, 27.598687, 1e-5);
  EXPECT_NEAR(run.MemberBeams[1].BeamScheduleRows[1].Weight, 27.966144, 1e-5);
}

// Lengths as sums of metres carry the noise of binary fractions; the table
// prints them to the millimetre, and the total length in metres to three
// decimals: 0.3 + 0.6 m straight (899.9999999999999 mm) prints 900, legs of
// 0.1 + 0.2 m 300, a bar of 2.491 m (+ 1e-14) 2491, and 2 of them 4.982.
TEST(MemberScheduleTable, LengthsPrintToTheMillimetre) {
  MemberSheetRun run = ThreeBeams();
  run.MemberBeams[2].BeamScheduleRows = {MemberScheduleRow{},
                                         Row(1, 1, 18, 2, 0.3 + 0.6 - 1e-15, 2.491 + 1e-14, 0.1 + 0.2, 0.915 + 1e-15)};
  std::string out;
  DrawBeamSchedule(out, run);
  const std::map<std::string, Placed> t = TextsByContent(out);
  for (const char* text : {"900", "300", "915", "2491", "4.982"}) EXPECT_EQ(t.count(text), 1u) << text;
  for (const auto& [text, placed] : t) {
    const std::size_t dot = text.find('.');
    // Numbers only: at most three decimals.
    if (text.find_first_not_of("0123456789.") == std::string::npos && dot != std::string::npos) {
      EXPECT_LE(text.size() - dot - 1, 3u) << text;
    }
  }
}

// The label of a block stands in its cell, 20 wide and 10 high a row, and
// clear of every other text. "<D-32:1>" is 8 glyphs of width factor 0.75:
// along a block of three rows it was 8 × 7.5 × 0.75 = 45 long in a cell 30
// high; now it stands (30 − 2) / (8 × 0.75) = 4.67 high, 28 long. Along one
// row it would be (10 − 2) / 6 = 1.33 high, below the rows' 2.5, so it goes
// across: 18 / 6 = 3 high. A long name on many rows keeps 7.5; one of 17
// glyphs along three rows stands 28 / 12.75 = 2.2 high (across only 1.4).
TEST(MemberScheduleTable, AMembersLabelFitsItsCellAndReads) {
  const struct {
    const char* name;
    int rows;
    double height, rotation;
  } cases[] = {
      {"D-32", 3, 28.0 / 6, 90}, {"D-32", 2, 18.0 / 6, 90}, {"D-32", 1, 3, 0}, {"D-32", 8, 7.5, 90},
      {"DAM-TRUC-A-12", 3, 28.0 / (17 * 0.75), 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " × " + std::to_string(c.rows));
    MemberSheetRun run = ThreeBeams();
    run.MemberBeamCount = 2;
    run.MemberBeams[1].Name = c.name;
    run.MemberBeams[1].Quantity = 1;
    run.MemberBeams[1].BeamScheduleRows = {MemberScheduleRow{}};
    for (int k = 1; k <= c.rows; ++k) run.MemberBeams[1].BeamScheduleRows.push_back(Row(k, 4, 10, 1, 1, 1));
    std::string out;
    DrawBeamSchedule(out, run);
    const std::vector<DrawnBox> boxes = DrawnBoxesOf(out);
    EXPECT_EQ(OverlappingBoxes(boxes), std::vector<std::string>{});
    const std::string label = "<" + std::string(c.name) + ":1>";
    bool found = false;
    for (const DrawnEntity& e : EntitiesOf(out, "TEXT")) {
      if (e.Text() != label) continue;
      found = true;
      EXPECT_NEAR(e.Num("40"), c.height, kTol);
      EXPECT_NEAR(e.Num("50"), c.rotation, kTol);
    }
    EXPECT_TRUE(found);
    // The cell: x 410 .. 430, y from the header's bottom 70 down 10 a row.
    for (const DrawnBox& b : boxes) {
      if (b.what != "TEXT " + label) continue;
      EXPECT_GE(b.x0, 410 - kTol);
      EXPECT_LE(b.x1, 430 + kTol);
      EXPECT_LE(b.y1, 70 + kTol);
      EXPECT_GE(b.y0, 70 - 10.0 * c.rows - kTol);
    }
  }
}

TEST(MemberScheduleTable, SketchesByShape) {
  const struct {
    const char* what;
    MemberScheduleRow row;
    std::size_t sketchLines;
    const char* extra;
  } cases[] = {
      {"straight top bar", Row(1, 1, 18, 2, 6, 6), 1, nullptr},
      {"top bar with both legs", Row(1, 2, 18, 2, 6, 6.8, 0.4, 0.4), 3, "400"},
      {"bottom bar", Row(1, 4, 18, 2, 6, 6), 1, nullptr},
      {"stirrup d8", Row(1, 6, 8, 5, 0.45, 1.36, 120, 0, 0.17), 4, "60"},
      {"circular tie", Row(1, 7, 8, 5, 0.45, 1.36), 0, nullptr},
      {"unknown shape", Row(1, 9, 8, 5, 0.45, 1.36), 0, nullptr},
  };
  for (const auto& c : cases) {
    MemberSheetRun run = ThreeBeams();
    run.MemberBeamCount = 1;
    run.MemberBeams[1].BeamScheduleRows = {MemberScheduleRow{}, c.row};
    std::string out;
    DrawBeamSchedule(out, run);
    std::size_t sketch = 0;
    for (const DrawnLine& l : DrawnLinesOf(out)) sketch += l.layer == "thep";
    EXPECT_EQ(sketch, c.sketchLines) << c.what;
    EXPECT_EQ(EntitiesOf(out, "CIRCLE").size(), c.row.Shape == 7 ? 1u : 0u) << c.what;
    if (c.extra != nullptr) {
      EXPECT_EQ(TextsByContent(out).count(c.extra), 1u) << c.what;
    }
  }
}

TEST(MemberScheduleTable, OneFileTableOverTheMergedList) {
  MemberSheetRun run = ThreeBeams();
  run.MemberBeamCount = 1;
  run.MemberColumnCount = 1;
  cot_l_t column;
  column.SegX1 = {0, 0}, column.SegZ1 = {0, 0}, column.SegX2 = {0, 0}, column.SegZ2 = {0, 7.2};
  run.MemberColumns.push_back(column);
  run.CombinedTitle = "tang 2";
  run.CombinedValue = 3;
  run.ScheduleList = {MemberScheduleRow{}, Row(1, 6, 6, 5, 0.45, 1.34, 100, 0, 0.17), Row(2, 4, 20, 2, 2, 2)};
  std::string out;
  DrawCombinedSchedule(out, run);
  const std::map<std::string, Placed> t = TextsByContent(out);
  // X0 = 6·25 + 480 = 630, Y0 = 7.2·25 = 180: the first row at 155.
  EXPECT_NEAR(t.at("BẢNG THỐNG KÊ CỐT THÉP").x, 730, kTol);
  EXPECT_NEAR(t.at("1340").x, 765, kTol);  // fixed, no decimals
  EXPECT_NEAR(t.at("1340").y, 155, kTol);
  EXPECT_NEAR(t.at("6.70").x, 800, kTol);  // fixed, two decimals
  EXPECT_EQ(t.count("<TANG 2:3>"), 1u);
  // ≤ 10: 1.48709 × 3 = 4.461 kg; > 18: 9.86460 × 3 = 29.594 kg.
  EXPECT_EQ(t.count("Trọng lượng thép có đường kính <=10 :0.004 Tấn."), 1u);
  EXPECT_EQ(t.count("Trọng lượng thép có đường kính > 18 :0.030 Tấn."), 1u);
  EXPECT_NEAR(run.CombinedWeightOver18, 9.864601, 1e-5);
}

}  // namespace
}  // namespace zeb
