// Column stacks in the elevation: faces, steps, foot break, top line, main
// bars, cranks, anchorages, lap ticks and tied zones. Numbers at 1:50
// (k = 20, cover c = 1, hook h = 1, text height 2.5).

#include <algorithm>

#include "framesheet/tests/elevation_test_util.h"

namespace zeb {
namespace {

using namespace elevationtest;

// A run at 1:50 holding the given stacks.
FrameSheetRun RunWith(const std::vector<kclt>& columns) {
  FrameSheetRun run;
  run.Drawing = Params();
  run.FrameColumns.insert(run.FrameColumns.end(), columns.begin(), columns.end());
  return run;
}

std::string DrawStack(FrameSheetRun& run) {
  std::string out;
  DrawColumnElevations(out, run);
  return out;
}

TEST(ColumnElevation, OneSegmentGivesFacesBarsWithAnchorageCalloutAndTopLineOnly) {
  // Axis 0, width 0.3 (x -3..3), underside 3.0 (60), top 3.6 (72).
  FrameSheetRun run = RunWith({Column(0, {{0.3, 3.0, 3.6}}, {Bar(5, 16, 0, 3.6, 4, 1)})});
  const std::string out = DrawStack(run);
  EXPECT_EQ(Drawn(out),
            (Lines{"LINE 0 -3.000 0.000 -3.000 60.000", "LINE 0 3.000 0.000 3.000 60.000",
                   // bar lines one cover inside, then the anchorage: up to 3.55 m (71) and hooks
                   "LINE thep -2.000 0.000 -2.000 60.000", "LINE thep 2.000 0.000 2.000 60.000",
                   "LINE thep -2.000 60.000 -2.000 71.000", "LINE thep 2.000 60.000 2.000 71.000",
                   "LINE thep -2.000 71.000 -1.500 70.134", "LINE thep 2.000 71.000 1.500 70.134",
                   // callout of code 1: Tx = 3 + 1.25, Ty = 30 + 4, Px = 3 - 0.25 * 20, Py = 30 + 3,
                   // Ex = Tx + 4h - h/2 = 13, Cx = Ex + h
                   "TEXT text 4.250 34.000 2.500 4%%c16", "TEXT text 15.500 33.000 2.500 5",
                   "LINE text -2.000 33.000 13.000 33.000", "CIRCLE text 15.500 33.000 2.500",
                   "LINE 0 -3.000 72.000 3.000 72.000"}));
  EXPECT_DOUBLE_EQ(run.TitleAnchorX, -3);
  EXPECT_DOUBLE_EQ(run.TitleAnchorY, -80);  // 4 m below the first bar's start
}

// Two storeys: segment 1 0.3 wide up to 3.0/3.6, segment 2 as given.
kclt TwoStoreys(double size2, double offset2, const std::vector<FrameBarRow>& bars) {
  return Column(0, {{0.3, 3.0, 3.6}, {size2, 6.6, 7.2, offset2}}, bars);
}

TEST(ColumnElevation, WidthStepsFootBreakAndTopLine) {
  // Rows of code 3 draw nothing but give the segments their feet (0, 3.6 m).
  const std::vector<FrameBarRow> bars = {Bar(5, 16, 0, 3.6, 4, 3), Bar(6, 16, 3.6, 7.2, 4, 3)};
  struct Case {
    const char* what;
    double size2, offset2;
    Lines steps;  // at the foot of segment 2 (y 72)
    const char* top;
  } cases[] = {
      {"equal widths: no step even with an offset", 0.3, 0.05, {}, "LINE 0 -2.000 144.000 4.000 144.000"},
      // D = 0.1 * 20 = 2, half on each side, from the face out to the face below.
      {"wider, centred: a step on each side", 0.4, 0,
       {"LINE 0 -4.000 72.000 -3.000 72.000", "LINE 0 4.000 72.000 3.000 72.000"},
       "LINE 0 -4.000 144.000 4.000 144.000"},
      // Left face at (0 - 0.2 - 0.05) * 20 = -5, right face at 3.
      {"wider, negative offset: one step on the left", 0.4, -0.05, {"LINE 0 -5.000 72.000 -3.000 72.000"},
       "LINE 0 -5.000 144.000 3.000 144.000"},
      {"wider, positive offset: one step on the right", 0.4, 0.05, {"LINE 0 5.000 72.000 3.000 72.000"},
       "LINE 0 -3.000 144.000 5.000 144.000"},
  };
  for (const Case& c : cases) {
    FrameSheetRun run = RunWith({TwoStoreys(c.size2, c.offset2, bars)});
    const Lines outline = Only(Drawn(DrawStack(run)), "LINE 0");
    // Segment 1: faces and the foot break (d = 1, w = 6) overhanging both
    // faces with its zigzag in the middle.
    const Lines segment1 = {"LINE 0 -3.000 0.000 -3.000 60.000", "LINE 0 3.000 0.000 3.000 60.000",
                            "LINE 0 -4.000 0.000 -1.000 0.000",  "LINE 0 4.000 0.000 1.000 0.000",
                            "LINE 0 -1.000 0.000 0.000 1.000",   "LINE 0 1.000 0.000 0.000 -1.000",
                            "LINE 0 0.000 1.000 0.000 -1.000"};
    ASSERT_EQ(outline.size(), segment1.size() + 3 + c.steps.size()) << c.what;
    EXPECT_EQ(Lines(outline.begin(), outline.begin() + 7), segment1) << c.what;
    EXPECT_EQ(Lines(outline.begin() + 9, outline.end() - 1), c.steps) << c.what;
    EXPECT_EQ(outline.back(), c.top) << c.what;
  }
  // A width that comes back to segment 1's draws no step where it widens again.
  FrameSheetRun back = RunWith({Column(0, {{0.3, 3.0, 3.6}, {0.25, 6.6, 7.2}, {0.3, 10.2, 10.8}}, {})});
  const Lines outline = Only(Drawn(DrawStack(back)), "LINE 0");
  EXPECT_EQ(outline.size(), 6u + 5 + 2 + 1);  // faces, foot break, the steps of segment 2, top line
}

TEST(ColumnElevation, NoStackOrNoSegmentDrawsNothingAndLeavesTheTitleAnchor) {
  FrameSheetRun none = RunWith({});
  EXPECT_TRUE(DrawStack(none).empty());
  EXPECT_EQ(none.TitleAnchorX, 0);
  FrameSheetRun empty = RunWith({Column(6, {}, {Bar(5, 16, 0, 3.6, 4, 1)})});
  EXPECT_TRUE(DrawStack(empty).empty());
  EXPECT_EQ(empty.TitleAnchorY, 0);
}

// What the rows draw in segment 2 of a two-storey stack 0.3 wide (faces -3
// and 3), after segment 1 has filled the bar end slots.
Lines Segment2Bars(const std::vector<FrameBarRow>& bars, int& innerCount) {
  const kclt stack = TwoStoreys(0.3, 0, bars);
  const FrameDrawingParameters p = Params();
  std::vector<BarEndSlot> slots(1);
  innerCount = 0;
  std::string first, second;
  DrawColumnSegmentBars(first, p, stack, 1, ColumnElevationCornerOf(stack, 1, 50), innerCount, slots);
  DrawColumnSegmentBars(second, p, stack, 2, ColumnElevationCornerOf(stack, 2, 50), innerCount, slots);
  return Drawn(second);
}

TEST(ColumnElevation, OuterRowAboveTheFirstSegmentIsCrankedToTheRowBefore) {
  FrameSheetRun run = RunWith({TwoStoreys(0.3, 0, {Bar(5, 20, 0, 3.6, 4, 1), Bar(6, 20, 3.6, 7.2, 4, 1)})});
  std::string out;
  DrawColumnElevations(out, run);
  const Lines bars = Only(Drawn(out), "LINE thep");
  // l = 30 * 20 / 50 = 12.
  const Lines want = {
      // segment 1, row 1: bar lines, foot ticks (up and in), lap ticks from 12 up, down and in
      "LINE thep -2.000 0.000 -2.000 60.000", "LINE thep 2.000 0.000 2.000 60.000",
      "LINE thep -2.000 0.000 -1.500 0.866", "LINE thep 2.000 0.000 1.500 0.866",
      "LINE thep -2.000 12.000 -1.500 11.134", "LINE thep 2.000 12.000 1.500 11.134",
      // segment 2, row 2: bar lines, cranks to the upper ends of row 1, anchorage 0.05 m below
      // the top (7.15 m = 143) with hooks, then the ticks
      "LINE thep -2.000 72.000 -2.000 132.000", "LINE thep 2.000 72.000 2.000 132.000",
      "LINE thep 2.000 72.000 2.000 60.000", "LINE thep -2.000 72.000 -2.000 60.000",
      "LINE thep -2.000 132.000 -2.000 143.000", "LINE thep 2.000 132.000 2.000 143.000",
      "LINE thep -2.000 143.000 -1.500 142.134", "LINE thep 2.000 143.000 1.500 142.134",
      "LINE thep -2.000 72.000 -1.500 72.866", "LINE thep 2.000 72.000 1.500 72.866",
      "LINE thep -2.000 84.000 -1.500 83.134", "LINE thep 2.000 84.000 1.500 83.134"};
  EXPECT_EQ(bars, want);
}

TEST(ColumnElevation, RowsBarsByLayerAndExactTopLevel) {
  struct Case {
    const char* what;
    std::vector<FrameBarRow> bars;
    Lines upper;  // bar-layer lines of segment 2
    int inner;
  } cases[] = {
      {"row 1 ending in segment 2 has no row before it: no crank to the origin",
       {Bar(5, 20, 3.6, 7.2, 4, 1), Bar(9, 20, 3.6, 7.2, 4, 3)},
       {"LINE thep -2.000 72.000 -2.000 132.000", "LINE thep 2.000 72.000 2.000 132.000",
        "LINE thep -2.000 132.000 -2.000 143.000", "LINE thep 2.000 132.000 2.000 143.000",
        "LINE thep -2.000 143.000 -1.500 142.134", "LINE thep 2.000 143.000 1.500 142.134",
        "LINE thep -2.000 72.000 -1.500 72.866", "LINE thep 2.000 72.000 1.500 72.866",
        "LINE thep -2.000 84.000 -1.500 83.134", "LINE thep 2.000 84.000 1.500 83.134"},
       0},
      {"inner rows: two covers in, up to the top itself without hooks; with no inner row in the "
       "storey below, neither has a crank",
       {Bar(5, 20, 0, 3.6, 4, 1), Bar(7, 20, 3.6, 7.2, 2, 2), Bar(8, 20, 3.6, 7.2, 2, 2)},
       {"LINE thep -1.000 72.000 -1.000 132.000", "LINE thep 1.000 72.000 1.000 132.000",
        "LINE thep -1.000 132.000 -1.000 144.000", "LINE thep 1.000 132.000 1.000 144.000",
        "LINE thep -1.000 72.000 -0.500 72.866", "LINE thep 1.000 72.000 0.500 72.866",
        "LINE thep -1.000 84.000 -0.500 83.134", "LINE thep 1.000 84.000 0.500 83.134",
        "LINE thep -1.000 72.000 -1.000 132.000", "LINE thep 1.000 72.000 1.000 132.000",
        "LINE thep -1.000 132.000 -1.000 144.000", "LINE thep 1.000 132.000 1.000 144.000",
        "LINE thep -1.000 72.000 -0.500 72.866", "LINE thep 1.000 72.000 0.500 72.866",
        "LINE thep -1.000 84.000 -0.500 83.134", "LINE thep 1.000 84.000 0.500 83.134"},
       2},
      {"an End that differs from the top level in the last decimal is never drawn",
       {Bar(5, 20, 3.6, 7.201, 4, 1), Bar(6, 20, 3.6, 7.2000001, 4, 2)}, {}, 0},
      {"position code 3: nothing, and no inner count", {Bar(5, 20, 3.6, 7.2, 4, 3)}, {}, 0},
  };
  for (const Case& c : cases) {
    int inner = -1;
    EXPECT_EQ(Segment2Bars(c.bars, inner), c.upper) << c.what;
    EXPECT_EQ(inner, c.inner) << c.what;
  }
}

TEST(ColumnElevation, InnerRowsOfTheBottomSegmentGetNoTicks) {
  FrameSheetRun run = RunWith({TwoStoreys(0.3, 0, {Bar(5, 20, 0, 3.6, 4, 1), Bar(7, 20, 0, 3.6, 2, 2)})});
  std::string out;
  DrawColumnElevations(out, run);
  const Lines bars = Only(Drawn(out), "LINE thep");
  ASSERT_EQ(bars.size(), 6u + 2);  // the outer row with its four ticks, the inner row's two lines
  EXPECT_EQ(bars[6], "LINE thep -1.000 0.000 -1.000 60.000");
  EXPECT_EQ(bars[7], "LINE thep 1.000 0.000 1.000 60.000");
}

TEST(ColumnElevation, TiedZonesAtFootAndHeadOfEachSegmentOfAStackOfSeveral) {
  FrameSheetRun run = RunWith({TwoStoreys(0.3, 0, {Bar(5, 16, 0, 3.6, 4, 1), Bar(6, 16, 3.6, 7.2, 4, 1)})});
  std::string out;
  DrawColumnElevations(out, run);
  // l = 30 * 16 / 50 = 9.6; segment 1 foot zone from 1 to 1 + 9.6 - 2 = 8.6, head zone from
  // 60 - 9.6 = 50.4 to the underside 60; the connectors join the middles.
  const Lines ties = Only(Drawn(out), "LINE ThepDai");
  ASSERT_EQ(ties.size(), 8u);
  EXPECT_EQ(Lines(ties.begin(), ties.begin() + 4),
            (Lines{"LINE ThepDai -2.000 1.000 2.000 1.000", "LINE ThepDai -2.000 8.600 2.000 8.600",
                   "LINE ThepDai -2.000 50.400 2.000 50.400", "LINE ThepDai -2.000 60.000 2.000 60.000"}));
  EXPECT_EQ(ties[4], "LINE ThepDai -2.000 73.000 2.000 73.000");
  const Lines connectors = Only(Drawn(out), "LINE text");
  EXPECT_EQ(Lines(connectors.begin(), connectors.begin() + 2),
            (Lines{"LINE text 0.000 1.000 0.000 8.600", "LINE text 0.000 50.400 0.000 60.000"}));

  // One segment: no tie at all. A segment without its bar row turns the
  // foot zone over (two covers below the foot tie) and closes the head zone.
  FrameSheetRun single = RunWith({Column(0, {{0.3, 3.0, 3.6}}, {Bar(5, 16, 0, 3.6, 4, 1)})});
  EXPECT_TRUE(Only(Drawn(DrawStack(single)), "LINE ThepDai").empty());
  std::string bare;
  const kclt stack = TwoStoreys(0.3, 0, {});
  DrawColumnSegmentTies(bare, Params(), stack, 2, ColumnElevationCornerOf(stack, 2, 50));
  EXPECT_EQ(Only(Drawn(bare), "LINE ThepDai"),
            (Lines{"LINE ThepDai -2.000 1.000 2.000 1.000", "LINE ThepDai -2.000 -1.000 2.000 -1.000",
                   "LINE ThepDai -2.000 132.000 2.000 132.000", "LINE ThepDai -2.000 132.000 2.000 132.000"}));
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

using namespace elevationtest;

// The rows as the frame drawing data carry them where a storey has an inner
// layer: its outer row, then its inner row right after it. Storeys to 3.6,
// 7.2 and 10.8 m (undersides 0.6 m lower), 0.4 m wide (x -4 .. 4): rows 39
// 4Ø25 and 40 2Ø18 in storey 1, 41 4Ø20 in storey 2, 42 6Ø16 and 43 2Ø18 in
// storey 3. Each storey's callouts name its own rows and stand in it, and
// its tied zones are one lap of its own outer bars.
TEST(ColumnElevation, EachStoreyIsDrawnWithItsOwnRowsWhereInnerRowsComeBetween) {
  FrameSheetRun run;
  run.Drawing = Params();
  run.FrameColumns.push_back(Column(0, {{0.4, 3.0, 3.6}, {0.4, 6.6, 7.2}, {0.4, 10.2, 10.8}},
                                    {Bar(39, 25, 0, 3.6, 4, 1), Bar(40, 18, 0, 3.6, 2, 2), Bar(41, 20, 3.6, 7.2, 4, 1),
                                     Bar(42, 16, 7.2, 10.8, 6, 1), Bar(43, 18, 7.2, 10.8, 2, 2)}));
  std::string out;
  DrawColumnElevations(out, run);
  // Storey s from y0 = 0, 72, 144 to the underside y1 = 60, 132, 204.
  // Outer: Tx = 4 + 1.25, Ty = y0 + (y1 - y0) / 2 + 4, the mark 1 below it
  // at Ex + h = 5.25 + 10 + 2.5. Inner: Tx = -4 - 10, Ty = y0 + (y1 - y0) / 5 + 4,
  // the mark at Tx - h = -16.5.
  EXPECT_EQ(Only(Drawn(out), "TEXT text"),
            (Lines{"TEXT text 5.250 34.000 2.500 4%%c25", "TEXT text 17.750 33.000 2.500 39",
                   "TEXT text -14.000 16.000 2.500 2%%c18", "TEXT text -16.500 15.000 2.500 40",
                   "TEXT text 5.250 106.000 2.500 4%%c20", "TEXT text 17.750 105.000 2.500 41",
                   "TEXT text 5.250 178.000 2.500 6%%c16", "TEXT text 17.750 177.000 2.500 42",
                   "TEXT text -14.000 160.000 2.500 2%%c18", "TEXT text -16.500 159.000 2.500 43"}));
  // Foot zone tie one cover up, the next one lap of 30 d less two covers
  // higher: storey 2 30 * 20 / 50 = 12 from 73 to 83, storey 3
  // 30 * 16 / 50 = 9.6 from 145 to 152.6; the head zone as deep below the
  // underside (132 - 12 = 120, 204 - 9.6 = 194.4).
  const Lines ties = Only(Drawn(out), "LINE ThepDai");
  ASSERT_EQ(ties.size(), 12u);
  EXPECT_EQ(Lines(ties.begin() + 4, ties.end()),
            (Lines{"LINE ThepDai -3.000 73.000 3.000 73.000", "LINE ThepDai -3.000 83.000 3.000 83.000",
                   "LINE ThepDai -3.000 120.000 3.000 120.000", "LINE ThepDai -3.000 132.000 3.000 132.000",
                   "LINE ThepDai -3.000 145.000 3.000 145.000", "LINE ThepDai -3.000 152.600 3.000 152.600",
                   "LINE ThepDai -3.000 194.400 3.000 194.400", "LINE ThepDai -3.000 204.000 3.000 204.000"}));
  // The outer bars of storey 2 (at x -3 and 3) are cranked to the upper
  // ends of storey 1's outer bars (at the underside, 60), not to its inner
  // row (x -2 and 2) listed between them; storey 3's inner row, the first
  // above storey 1, has no crank (none to its outer row's tops at 204).
  const Lines bars = Only(Drawn(out), "LINE thep");
  for (const char* crank : {"LINE thep 3.000 72.000 3.000 60.000", "LINE thep -3.000 72.000 -3.000 60.000",
                            "LINE thep 3.000 144.000 3.000 132.000", "LINE thep -3.000 144.000 -3.000 132.000"})
    EXPECT_EQ(std::count(bars.begin(), bars.end(), crank), 1) << crank;
  for (const char* crank : {"LINE thep 3.000 72.000 2.000 60.000", "LINE thep -3.000 72.000 -2.000 60.000",
                            "LINE thep 2.000 144.000 3.000 204.000", "LINE thep -2.000 144.000 -3.000 204.000"})
    EXPECT_EQ(std::count(bars.begin(), bars.end(), crank), 0) << crank;
  // The tie notes at the margin.
  run.FrameColumns[1].TieZones = {{}, {9, 8, 0, 1, 100}, {9, 8, 1, 2, 200}, {9, 8, 2, 3.6, 100},
                                  {9, 8, 3.6, 4, 100}, {9, 8, 4, 6, 200}, {9, 8, 6, 7.2, 100},
                                  {9, 8, 7.2, 8, 100}, {9, 8, 8, 9, 200}, {9, 8, 9, 10.8, 120}};
  std::string notes;
  WriteColumnTieNotes(notes, run);
  const Lines n = Only(Drawn(notes), "TEXT text");
  ASSERT_GE(n.size(), 17u);
  // Storey 2 from y 72: lap 600 mm (12), 600 / 100 = 6, + 1, at 72 + 12 / 5.
  // Storey 3 from y 144: lap 480 mm (9.6), 480 / 100 = 4.8 -> 5, + 1, at
  // 144 + 9.6 / 5; its head zone from 204 - 9.6 = 194.4 to the top 216,
  // 21.6 units = 1080 mm at 120 -> 9, + 1, at 194.4 + 21.6 / 4.
  EXPECT_EQ(n[6], "TEXT text -20.000 74.400 2.500 7%%c8 90.000");
  EXPECT_EQ(n[12], "TEXT text -20.000 145.920 2.500 6%%c8 90.000");
  EXPECT_EQ(n[16], "TEXT text -20.000 199.800 2.500 10%%c8 90.000");
}

}  // namespace
}  // namespace zeb
