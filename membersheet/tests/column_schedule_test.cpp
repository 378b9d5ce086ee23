#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "core/notice.h"
#include "dxf/tests/text_boxes.h"
#include "membersheet/column_geometry.h"
#include "membersheet/column_sections.h"
#include "membersheet/dimensions.h"
#include "membersheet/schedule_rows.h"
#include "membersheet/schedule_table.h"
#include "membersheet/tests/column_test_files.h"

namespace zeb {
namespace {

TEST(MemberColumnScheduleRows, TwoStoreysOfEqualBarsMergeIntoOneMark) {
  cot_l_t c = StackOf({3.6, 7.2});
  c.MainBars.push_back(ColumnBar(c, 0, 0, 8, 20, 1, 1, 0, 3.6));
  c.MainBars.push_back(ColumnBar(c, 0, 0, 8, 20, 2, 2, 0, 3.6));
  c.Ties.push_back(TieZone(c, 8, 200, 0, 1, 1.2, 1));
  c.Ties.push_back(TieZone(c, 8, 200, 0, 2, 1.2, 2));
  MemberSheetRun run = ColumnRun({c});
  MarkColumnBarRuns(run.MemberColumns[1]);
  ASSERT_TRUE(BuildColumnScheduleRows(run, 1));
  const cot_l_t& col = run.MemberColumns[1];
  // 3.6 + 30 × 20 mm = 4.2 m each (the top storey keeps its lap in the
  // column file): one row of 16 bars.
  ASSERT_EQ(col.ColumnScheduleRowCount(), 2);
  EXPECT_EQ(col.ColumnScheduleRows[1].Mark, 1);
  EXPECT_EQ(col.ColumnScheduleRows[1].Count, 16);
  EXPECT_NEAR(col.ColumnScheduleRows[1].TotalLength, 4.2, 1e-12);
  EXPECT_EQ(col.MainBars[1].RowNumber, 1);
  EXPECT_EQ(col.MainBars[2].RowNumber, 1);
  // Two zones of 1.2 / 0.2 = 6 gaps, 7 ties each, of 1.32 m (0.3 × 0.3:
  // 2·(0.25 + 0.25) + 0.12).
  EXPECT_EQ(col.ColumnScheduleRows[2].Mark, 2);
  EXPECT_EQ(col.ColumnScheduleRows[2].Count, 14);
  EXPECT_EQ(col.Ties[1].RowNumber, 2);
  EXPECT_EQ(col.Ties[2].RowNumber, 2);
}

TEST(MemberColumnScheduleRows, MainBarLengthsByKindLayerAndFile) {
  cot_l_t c = StackOf({3.48, 6.48});  // storeys of 3.48 and 3.0
  struct Case {
    int kind, layer, segment, noStarter, lastOfType;
    double columnFile, oneFile;  // m
  } cases[] = {
      {1, 1, 2, 1, 0, 3.0, 2.95},  // top storey: no lap; 0.05 shorter in one file
      {1, 1, 1, 1, 0, 3.48 + 0.48, 3.48 + 0.48},
      {0, 0, 2, 1, 0, 3.0 + 0.48, 3.0 + 0.48 - 0.05},
      {1, 2, 1, 0, 0, 3.48 + 2 * 0.48, 3.48 + 2 * 0.48},  // starters and a lap above
      {1, 2, 1, 1, 0, 3.48 + 0.48, 3.48 + 0.48},
      {1, 3, 2, 1, 1, 3.0, 3.0},  // neither
  };
  for (const Case& k : cases) {
    cot_l_t col = c;
    MemberBarRow bar = ColumnBar(col, k.kind, k.layer, 4, 16, k.segment, k.segment);
    bar.NoStarter = k.noStarter;
    bar.LastOfType = k.lastOfType;
    col.MainBars.push_back(bar);
    for (const bool oneFile : {false, true}) {
      const MemberScheduleRow row = ColumnMainBarScheduleRow(col, 1, oneFile);
      EXPECT_NEAR(row.TotalLength, oneFile ? k.oneFile : k.columnFile, 1e-12) << k.kind << k.layer << k.segment;
      EXPECT_DOUBLE_EQ(row.StraightLength, row.TotalLength);
      EXPECT_EQ(row.Shape, k.kind == 0 ? 1 : k.layer);
      EXPECT_EQ(row.Kind, k.kind);
    }
  }
}

TEST(MemberColumnScheduleRows, TieCountsAndShapes) {
  struct Case {
    double length;
    int spacing, count;
  } counts[] = {  // gaps of no more than the spacing, a tie at each end:
      // 6 gaps; 2.5 → 3 gaps; 7.5 → 8; 12.5 → 13
      {1.2, 200, 7}, {1.0, 400, 4}, {1.5, 200, 9}, {2.5, 200, 14}};
  for (const Case& k : counts) {
    cot_l_t c = StackOf({3.6});
    c.Ties.push_back(TieZone(c, 6, k.spacing, 0.5, 1, 0.5 + k.length, 1));
    MemberScheduleRow row;
    ASSERT_TRUE(TieScheduleRow(c, 1, row));
    EXPECT_EQ(row.Count, k.count) << k.length << "/" << k.spacing;
  }
  // A d8 tie in 0.3 × 0.4: sides 0.25 and 0.35, (2000 × 0.6 + 120) / 1000.
  cot_l_t c = StackOf({3.6}, 0.3, 0.4);
  c.Ties.push_back(TieZone(c, 8, 100, 0, 1, 1, 1));
  MemberScheduleRow row;
  ASSERT_TRUE(TieScheduleRow(c, 1, row));
  EXPECT_EQ(row.Shape, 6);
  EXPECT_NEAR(row.SideLength, 0.25, 1e-12);
  EXPECT_NEAR(row.StraightLength, 0.35, 1e-12);
  EXPECT_NEAR(row.TotalLength, 1.32, 1e-12);
  EXPECT_EQ(row.HookStart, 120);
  // Round: a circle 0.35 across.
  c.SegSectionWidth[1] = 0;
  ASSERT_TRUE(TieScheduleRow(c, 1, row));
  EXPECT_EQ(row.Shape, 7);
  EXPECT_NEAR(row.TotalLength, std::numbers::pi * 0.35, 1e-12);
  // A zone from 2.5 in storey 1 to 0.5 in storey 2 of a 3 m stack is 1.0
  // long: 10 gaps of 100, 11 ties.
  cot_l_t two = StackOf({3, 6});
  two.Ties.push_back(TieZone(two, 6, 100, 2.5, 1, 0.5, 2));
  ASSERT_TRUE(TieScheduleRow(two, 1, row));
  EXPECT_EQ(row.Count, 11);
}

// A column's tie zone likewise holds a tie at each end and none farther
// apart than its spacing (the hand count: the least n whose n - 1 gaps reach
// over the zone, stepped in whole millimetres), the zone inside one storey
// and one running from 2.5 in storey 1 into storey 2 of a 3 m stack.
TEST(MemberColumnScheduleRows, EveryTieZoneIsScheduledWithNoGapWiderThanItsSpacing) {
  const struct {
    int lengthMm, spacing;
  } cases[] = {{1000, 400}, {1200, 200}, {1500, 200}, {2500, 200}, {900, 150}, {1000, 100}};
  for (const auto& c : cases) {
    int hand = 1;
    while ((hand - 1) * c.spacing < c.lengthMm) ++hand;
    cot_l_t one = StackOf({3.6});
    one.Ties.push_back(TieZone(one, 6, c.spacing, 0.5, 1, 0.5 + c.lengthMm / 1000.0, 1));
    cot_l_t two = StackOf({3, 6});
    two.Ties.push_back(TieZone(two, 6, c.spacing, 2.5, 1, 2.5 + c.lengthMm / 1000.0 - 3, 2));
    for (const cot_l_t* col : {&one, &two}) {
      MemberScheduleRow row;
      ASSERT_TRUE(TieScheduleRow(*col, 1, row));
      EXPECT_EQ(row.Count, hand) << c.lengthMm << " at " << c.spacing;
    }
  }
}

TEST(MemberColumnScheduleRows, AZoneWithoutSpacingStopsWithItsColumnAndZone) {
  cot_l_t c = StackOf({3.6});
  c.Ties.push_back(TieZone(c, 6, 100, 0, 1, 1, 1));
  c.Ties.push_back(TieZone(c, 6, 0, 1, 1, 3, 1));
  MemberSheetRun run = ColumnRun({c});
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(BuildColumnScheduleRows(run, 1));
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Cột C-1, vùng đai 2: bước đai bằng 0, không tính được số đai."});
  EXPECT_EQ(run.MemberColumns[1].ColumnScheduleRowCount(), 0);
}

TEST(MemberColumnScheduleRows, OneFileListHoldsBeamsThenColumnsAndMarksBoth) {
  dam_l_t beam;
  beam.Name = "D-1";
  AddSpan(beam, 0, 6, 3.6, 0.3, 0.3, 0.5);
  beam.MainBars.push_back(Bar(1, 2, 0, 1, 6, 1, 20));
  MemberSheetRun run = RunWith(beam, 1);
  cot_l_t c = StackOf({3.6});
  c.MainBars.push_back(ColumnBar(c, 0, 0, 4, 20, 1, 1, 0, 3.6));
  c.MainBars[1].RowNumber = 1;
  c.Ties.push_back(TieZone(c, 6, 100, 0, 1, 1, 1));
  run.MemberColumns.push_back(c);
  MarkColumnBarRuns(run.MemberColumns[1]);
  ASSERT_TRUE(BuildCombinedScheduleRows(run));
  // Beam bar, column bar (3.6 + 0.6 − 0.05 in its top storey), column tie.
  ASSERT_EQ(run.ScheduleList.size(), 4u);
  EXPECT_NEAR(run.ScheduleList[2].TotalLength, 4.15, 1e-12);
  EXPECT_EQ(run.MemberColumns[1].MainBars[1].RowNumber, 2);
  EXPECT_EQ(run.MemberColumns[1].Ties[1].RowNumber, 3);
  EXPECT_EQ(run.ScheduleList[3].Count, 11);  // 1.0 m at 100: 10 gaps
}

TEST(MemberColumnScheduleTable, LabelsAndAnchor) {
  for (const int rows : {3, 4}) {
    cot_l_t c = StackOf({3, 6, 9, 12});
    for (int s = 1; s <= rows; ++s) c.MainBars.push_back(ColumnBar(c, 0, 0, 4, 12 + 2 * s, s, s));
    MemberSheetRun run = ColumnRun({c});
    MarkColumnBarRuns(run.MemberColumns[1]);
    ASSERT_TRUE(BuildColumnScheduleRows(run, 1));
    ASSERT_EQ(run.MemberColumns[1].ColumnScheduleRowCount(), rows);
    run.MemberColumns[1].SectionAreaRight = 100;
    std::string out;
    DrawColumnSchedule(out, run);
    const std::vector<DrawnEntity> texts = EntitiesOf(out, "TEXT");
    // The title 100 right of the table's left edge 100 + 50, 15 above the top 12·25.
    EXPECT_NEAR(texts[0].Num("10"), 250, 1e-9);
    EXPECT_NEAR(texts[0].Num("20"), 315, 1e-9);
    std::vector<std::string> labels;
    for (const DrawnEntity& e : texts)
      if (e.Num("10") == 160 && e.Str("8") == "thep") labels.push_back(e.Str("1"));
    if (rows == 3) {
      EXPECT_EQ(labels, (std::vector<std::string>{"C-1", "<SL:1>"}));
    } else {
      EXPECT_EQ(labels, std::vector<std::string>{"<C-1:1>"});
    }
  }
}

// Two one-storey columns in their lanes 8 m (200) apart, C-1 0.3 × 0.3, C-2
// 0.3 wide and 0.6 deep. The table's anchor, C-1's section area (its axis
// x 0 + 40 × 1 section) moved to C-2, is 40 + 200 = 240: C-2's section
// starts there (0 + 200 + 40) and runs 0.6 × 50 = 30 along x, its size
// dimension 15 beyond with a tick 2 past that, to 287. So the table stands
// 10 clear of that, its left edge at 297 and its title 100 right of it, at
// 397.
TEST(MemberColumnScheduleTable, StandsClearOfTheSectionsOfEveryColumn) {
  cot_l_t c1 = StackOf({3});
  c1.MainBars.push_back(ColumnBar(c1, 0, 0, 4, 16, 1, 1));
  c1.Ties.push_back(TieZone(c1, 6, 150, 0, 1, 3, 1));
  cot_l_t c2 = StackOf({3}, 0.3, 0.6, 8);
  c2.Name = "C-2";
  c2.MainBars.push_back(ColumnBar(c2, 0, 0, 8, 20, 1, 1));
  c2.Ties.push_back(TieZone(c2, 6, 150, 0, 1, 3, 1));
  MemberSheetRun run = ColumnRun({c1, c2});
  std::string sections, table;
  for (int c = 1; c <= 2; ++c) {
    MarkColumnBarRuns(run.MemberColumns[c]);
    ASSERT_TRUE(BuildColumnScheduleRows(run, c));
    BuildColumnSections(run, c);
    DrawColumnSections(sections, run, c);
    ColumnSectionDims(sections, run, DimPass::kBlocks, c, 0);
  }
  EXPECT_NEAR(run.MemberColumns[2].SectionsDrawnRight, 287, 1e-9);
  DrawColumnSchedule(table, run);
  const std::vector<DrawnEntity> texts = EntitiesOf(table, "TEXT");
  ASSERT_FALSE(texts.empty());
  EXPECT_NEAR(texts[0].Num("10"), 397, 1e-9);
  EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(table), DrawnBoxesOf(sections)), std::vector<std::string>{});
  for (const DrawnLine& l : DrawnLinesOf(table)) EXPECT_GE(std::min(l.x1, l.x2), 287) << l.x1;
}

TEST(MemberColumnScheduleTable, CircularTiesShowTheirDiameter) {
  cot_l_t c = StackOf({3}, 0, 0.4);
  c.Ties.push_back(TieZone(c, 8, 100, 0, 1, 3, 1));
  MemberSheetRun run = ColumnRun({c});
  ASSERT_TRUE(BuildColumnScheduleRows(run, 1));
  std::string out;
  DrawColumnSchedule(out, run);
  const std::vector<std::string> texts = TextsOf(out);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "D=350"), texts.end());
  // One bar π × 0.35 = 1.0996 m without decimals; 3 m at 100 is 30 gaps,
  // 31 of them 34.09 m.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "1100"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "34.09"), texts.end());
  EXPECT_EQ(EntitiesOf(out, "CIRCLE").size(), 1u);
}

}  // namespace
}  // namespace zeb
