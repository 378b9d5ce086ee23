#include "membersheet/column_elevation.h"

#include <gtest/gtest.h>

#include "core/notice.h"
#include "dxf/tests/text_boxes.h"
#include "membersheet/column_geometry.h"
#include "membersheet/dimensions.h"
#include "membersheet/tests/column_test_files.h"

namespace zeb {
namespace {

// At the default scale 1:40, k = 25 units per metre. A 0.3 deep column on
// axis x = 0 has its right face at 0.15 × 25 = 3.75 and its left face at −3.75.

TEST(MemberColumnGeometry, PlaceOnColumnAndExtremes) {
  // Vertical: X = (0 + 0.3/2 + 0.1)·25 = 6.25 whatever the level.
  const BeamPoint p = PlaceOnColumn(40, 3.6, 0, 0, 90, 0.3, 0.1);
  EXPECT_NEAR(p.X, 6.25, 1e-9);
  EXPECT_NEAR(p.Y, 90, 1e-9);
  // A segment leaning right at 45° from (1, 2): at z = 3 it is 1 m further
  // right, X = (1 + 1 + 0.15)·25 = 53.75 (measured from its own foot).
  EXPECT_NEAR(PlaceOnColumn(40, 3, 1, 2, 45, 0.3, 0).X, 53.75, 1e-9);
  cot_l_t c = StackOf({3.6, 7.2});
  c.SegX2[2] = 0.5;
  EXPECT_DOUBLE_EQ(ColumnBottom(c), 0);
  EXPECT_DOUBLE_EQ(ColumnTop(c), 7.2);
  EXPECT_DOUBLE_EQ(ColumnRightX(c), 0.5);
  std::vector<cot_l_t> cols{cot_l_t{}, StackOf({9}), StackOf({12}), StackOf({10})};
  EXPECT_DOUBLE_EQ(HighestColumnTop(cols, 3), 12);
}

TEST(MemberColumnElevation, OneStoreyOutlineWithStubsAndBreak) {
  MemberSheetRun run = ColumnRun({StackOf({3.6})});
  std::string out;
  DrawColumnOutline(out, run, 1, "0");
  const std::vector<DrawnLine> l = DrawnLinesOf(out);
  // Two faces, two stubs of seven lines and a top edge each, the head line
  // and the five lines of the foot break.
  ASSERT_EQ(l.size(), 2u + 2 * 8 + 1 + 5);
  // Right face up to the beam underside: (3.6 − 0.22)·25 = 84.5.
  EXPECT_NEAR(l[0].x1, 3.75, 1e-9);
  EXPECT_NEAR(l[0].y2, 84.5, 1e-9);
  EXPECT_NEAR(l[1].x1, -3.75, 1e-9);
  // Right stub: underside 0.22·25 = 5.5 long, beyond the face.
  EXPECT_NEAR(l[2].x1, 3.75, 1e-9);
  EXPECT_NEAR(l[2].x2, 9.25, 1e-9);
  EXPECT_NEAR(l[2].y2, 84.5, 1e-9);
  // Its break line overhangs 0.55 below and reaches 84.5 + 1.1·5.5 = 90.55.
  EXPECT_NEAR(l[3].y2, 84.5 - 0.55, 1e-9);
  EXPECT_NEAR(l[8].y2, 90.55, 1e-9);
  // Its top edge at the level 3.6·25 = 90 from the face of the storey above.
  EXPECT_NEAR(l[9].x1, 3.75, 1e-9);
  EXPECT_NEAR(l[9].x2, 9.25, 1e-9);
  EXPECT_NEAR(l[9].y1, 90, 1e-9);
  // Left stub reaches 5.5 to the left of the left face.
  EXPECT_NEAR(l[10].x2, -9.25, 1e-9);
  // Head line, then the foot break: u = 7.5, XL = −3.75: (−4.5, 0) → (−0.75, 0).
  EXPECT_NEAR(l[18].y1, 90, 1e-9);
  EXPECT_NEAR(l[19].x1, -4.5, 1e-9);
  EXPECT_NEAR(l[19].x2, -0.75, 1e-9);
  EXPECT_NEAR(l[23].x2, 4.5, 1e-9);

  // With beams in the file there are no stubs.
  run.MemberBeamCount = 1;
  out.clear();
  DrawColumnOutline(out, run, 1, "0");
  EXPECT_EQ(DrawnLinesOf(out).size(), 8u);
}

TEST(MemberColumnElevation, TieLinesFromTheSecondZoneOn) {
  for (const int zones : {1, 3}) {
    cot_l_t c = StackOf({3.6});
    for (int z = 0; z < zones; ++z) c.Ties.push_back(TieZone(c, 6, 100, 1.2 * z, 1, 1.2 * (z + 1), 1));
    MemberSheetRun run = ColumnRun({c});
    std::string out;
    DrawTieZoneLines(out, run, 1, "thep");
    const std::vector<DrawnLine> l = DrawnLinesOf(out);
    ASSERT_EQ(l.size(), static_cast<std::size_t>(zones - 1));
    if (zones == 3) {
      // Between the bar lines 0.05 inside the faces: 3.75 − 1.25 and −3.75 + 1.25, at 1.2·25.
      EXPECT_NEAR(l[0].x1, 2.5, 1e-9);
      EXPECT_NEAR(l[0].x2, -2.5, 1e-9);
      EXPECT_NEAR(l[0].y1, 30, 1e-9);
    }
  }
}

TEST(MemberColumnElevation, LevelMarksAtEveryFootAndTheTop) {
  MemberSheetRun run = ColumnRun({StackOf({3.6, 10.5})});
  std::string out;
  DrawColumnLevelMarks(out, run, 1, "0", "thep");
  EXPECT_EQ(TextsOf(out), (std::vector<std::string>{"+0.00", "+3.60", "+10.50"}));
  // Below ground the sign is the level's own.
  run.MemberColumns[1].SegZ1[1] = -1.5;
  out.clear();
  DrawColumnLevelMarks(out, run, 1, "0", "thep");
  EXPECT_EQ(TextsOf(out).front(), "-1.50");
}

TEST(MemberColumnElevation, AxisMarkAndTitle) {
  MemberSheetRun run = ColumnRun({StackOf({3.6, 7.2})});
  std::string out;
  DrawColumnAxisMark(out, run, 1, "0", "thep");
  DrawColumnTitle(out, run, 1);
  EXPECT_EQ(TextsOf(out), (std::vector<std::string>{"A", "%%uC-1"}));
  const std::vector<DrawnEntity> texts = EntitiesOf(out, "TEXT");
  // Title 7.5 above the top 7.2·25 = 180.
  EXPECT_NEAR(texts[1].Num("20"), 187.5, 1e-9);
}

TEST(MemberColumnElevation, BarLineOffsetsByKindAndLayer) {
  cot_l_t c;
  struct Case {
    int kind, layer, count;
    std::vector<double> offsets;
  } cases[] = {
      {0, 0, 8, {0.05, 0.15, 0.25}},  // 3 lines every (0.3 − 0.1)/2
      {0, 0, 12, {0.05, 0.05 + 0.2 / 3, 0.05 + 0.4 / 3, 0.25}},
      {0, 0, 2, {0.05}},  // fewer than 4 bars: one line, no spacing
      {1, 1, 6, {0.05, 0.25}},
      {1, 2, 4, {0.10, 0.20}},
      {1, 3, 2, {0.15}},
      {1, 4, 2, {}},
      {2, 0, 4, {}},
  };
  for (const Case& k : cases) {
    const std::vector<double> e = ColumnBarLineOffsets(ColumnBar(c, k.kind, k.layer, k.count, 20, 1, 1), 0.3);
    ASSERT_EQ(e.size(), k.offsets.size()) << k.kind << k.layer << k.count;
    for (std::size_t j = 0; j < e.size(); ++j) EXPECT_NEAR(e[j], k.offsets[j], 1e-12);
  }
}

TEST(MemberColumnElevation, KindZeroBarsWithCranksLapTicksAndContinuation) {
  cot_l_t c = StackOf({3.6, 7.2});
  c.MainBars.push_back(ColumnBar(c, 0, 0, 8, 20, 1, 1, 0, 3.6));
  MemberSheetRun run = ColumnRun({c});
  std::string out;
  DrawColumnMainBars(out, run, 1, "thep");
  const std::vector<DrawnLine> l = DrawnLinesOf(out);
  // Three bar lines, each: bar, lap tick, crank, continuation and its tick.
  ASSERT_EQ(l.size(), 15u);
  const double xs[] = {2.5, 0, -2.5};
  for (int j = 0; j < 3; ++j) {
    const DrawnLine& bar = l[5 * j];
    EXPECT_NEAR(bar.x1, xs[j], 1e-9);
    EXPECT_NEAR(bar.y1, 0, 1e-9);
    EXPECT_NEAR(bar.y2, 84.5, 1e-9);
    // The lap of 30 × 20 mm = 0.6 m is 15 units; the tick 2·20/40 = 1 unit.
    const DrawnLine& tick = l[5 * j + 1];
    EXPECT_NEAR(tick.y1, 15, 1e-9);
    EXPECT_NEAR(tick.y2, 14, 1e-9);
    EXPECT_NEAR(tick.x2 - tick.x1, j < 2 ? -1 : 0.5, 1e-9);
    // Crank to the level 90, then the continuation from 90 + 15 down to it.
    EXPECT_NEAR(l[5 * j + 2].y2, 90, 1e-9);
    EXPECT_NEAR(l[5 * j + 3].y1, 105, 1e-9);
    EXPECT_NEAR(l[5 * j + 3].y2, 90, 1e-9);
  }
}

TEST(MemberColumnElevation, KindOneRunsWithStartersAndNoLapAtTheirEnd) {
  cot_l_t c = StackOf({3.6, 7.2, 10.8});
  // Row 1 of d20 (the lap below segment 2 reads row 1), inner bars in
  // segment 2 only: the first and last of their run.
  c.MainBars.push_back(ColumnBar(c, 1, 1, 4, 20, 1, 1, 0, 3.6));
  c.MainBars.push_back(ColumnBar(c, 1, 2, 4, 16, 2, 2, 0, 3.6));
  MarkColumnBarRuns(c);
  ASSERT_EQ(c.MainBars[2].NoStarter, 0);
  ASSERT_EQ(c.MainBars[2].LastOfType, 1);
  MemberSheetRun run = ColumnRun({c});
  std::string out;
  DrawColumnMainBars(out, run, 1, "thep");
  const std::vector<DrawnLine> l = DrawnLinesOf(out);
  // Row 1: two faces of bar, tick, crank, continuation, tick = 10 lines.
  // Row 2: two faces of starter, bar, crank = 6 lines.
  ASSERT_EQ(l.size(), 16u);
  const DrawnLine& starter = l[10];
  // One diameter outside the inner line: 3.75 − (0.05 + 0.016)·25 = 2.1;
  // from the foot 90 down the lap of row 1: 30 × 20 mm → 15 units.
  EXPECT_NEAR(starter.x1, 2.1, 1e-9);
  EXPECT_NEAR(starter.y1, 90, 1e-9);
  EXPECT_NEAR(starter.y2, 75, 1e-9);
  // The inner bar line 0.10 inside the face: 3.75 − 2.5.
  EXPECT_NEAR(l[11].x1, 1.25, 1e-9);
  // The second face's starter mirrors it.
  EXPECT_NEAR(l[13].x1, -2.1, 1e-9);
}

TEST(MemberColumnElevation, MarkColumnBarRunsTable) {
  cot_l_t c = StackOf({3, 6, 9});
  // Layer codes and start segments; the two centre rows are split by a face row.
  const int rows[][2] = {{2, 1}, {2, 2}, {3, 2}, {1, 1}, {3, 3}};
  for (const auto& r : rows) c.MainBars.push_back(ColumnBar(c, 1, r[0], 2, 16, r[1], r[1]));
  c.MainBars.push_back(ColumnBar(c, 0, 0, 8, 16, 1, 1));
  MarkColumnBarRuns(c);
  const int noStarter[] = {1, 1, 0, 1, 1, 1};
  const int lastOfType[] = {0, 1, 0, 0, 1, 0};
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(c.MainBars[r].NoStarter, noStarter[r - 1]) << r;
    EXPECT_EQ(c.MainBars[r].LastOfType, lastOfType[r - 1]) << r;
  }
}

// The bar counts and spacings of a row are checked where the member file is
// read (member_reader_test); the drawing stops only on what a record built
// otherwise can hold.
TEST(MemberColumnElevation, ChecksThatStopTheDrawing) {
  // A horizontal segment has no face to draw.
  cot_l_t flat = StackOf({3.6, 7.2});
  flat.SegAngle[2] = 180;
  MemberSheetRun run = ColumnRun({flat});
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(CheckColumnDrawing(run));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Cột C-1, đoạn 2: đoạn cột nằm ngang, không vẽ được."});
}

TEST(MemberColumnElevation, CalloutsReachAcrossTheirRow) {
  cot_l_t c = StackOf({3.6});
  c.MainBars.push_back(ColumnBar(c, 0, 0, 8, 20, 1, 1));
  c.MainBars.push_back(ColumnBar(c, 1, 3, 2, 18, 1, 1));
  MemberSheetRun run = ColumnRun({c});
  std::string out;
  DrawColumnBarCallouts(out, run, 1, "text");
  const std::vector<std::string> texts = TextsOf(out);
  EXPECT_EQ(texts, (std::vector<std::string>{"8%%c20", "1", "2%%c18", "2"}));
}

// Two rows whose callouts stand at the same height of a storey, and the
// stirrup dimensions of a beam across the one-file drawing at that height
// (3 beam depths under the beam: 3.0 − 3 × 0.5 = 1.5 m, the storey's middle),
// leave every label and circle clear of the others.
TEST(MemberColumnElevation, CalloutsClearEachOtherAndTheBeamStirrupDimensions) {
  for (const int beams : {0, 1}) {
    cot_l_t c = StackOf({3.0});
    c.MainBars.push_back(ColumnBar(c, 0, 0, 8, 20, 1, 1));
    c.MainBars.push_back(ColumnBar(c, 1, 1, 4, 18, 1, 1));
    MemberSheetRun run = ColumnRun({c});
    if (beams != 0) {
      dam_l_t b;
      AddSpan(b, 0.15, 6, 3.0, 0.3, 0.3, 0.5);
      b.StirrupZones.push_back(Zone(b, 6, 150, 0, 1, 1.2, 1));
      b.StirrupZones.push_back(Zone(b, 6, 200, 1.2, 1, 4.6, 1));
      run.MemberBeamCount = 1;
      run.MemberBeams.push_back(b);
    }
    std::string callouts, dims;
    DrawColumnBarCallouts(callouts, run, 1, "text");
    if (beams != 0) BeamStirrupDims(dims, run, DimPass::kBlocks, 1, 0);
    EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(callouts)), std::vector<std::string>{}) << beams;
    EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(callouts), DrawnBoxesOf(dims)), std::vector<std::string>{}) << beams;
  }
}

}  // namespace
}  // namespace zeb
