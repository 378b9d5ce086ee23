// The section cut marks, worked by hand: at 1:50 a metre is 20 drawing units;
// text height t 3, gap g 1, beam offset v 3, column stroke rise v' 2.

#include <gtest/gtest.h>

#include <algorithm>

#include "dxf/tests/text_boxes.h"
#include "framesheet/tests/elevation_test_util.h"

namespace zeb {
namespace {

using namespace elevationtest;

TEST(SectionCutMarks, BeamNumbersStandAboveAndBelowWithTheirStrokes) {
  struct Case {
    int scale;
    int number;
    Lines drawn;
  } cases[] = {
      // x0 = 6 * 20 + 1 = 121, ya = 72, yb = (3.6 - 0.5) * 20 = 62; xs = 121 + 1.3 * 3 = 124.9
      {50, 9,
       {"TEXT Gchan 121.000 75.000 3.000 9", "TEXT Gchan 121.000 56.000 3.000 9",
        "LINE Gchan 124.900 79.000 124.900 74.000", "LINE Gchan 124.900 60.000 124.900 55.000"}},
      // two digits: xs = 121 + 2.3 * 3 = 127.9
      {50, 10,
       {"TEXT Gchan 121.000 75.000 3.000 10", "TEXT Gchan 121.000 56.000 3.000 10",
        "LINE Gchan 127.900 79.000 127.900 74.000", "LINE Gchan 127.900 60.000 127.900 55.000"}},
      // 1:100: x0 = 61, ya = 36, yb = 31; the texts and strokes keep their sizes
      {100, 9,
       {"TEXT Gchan 61.000 39.000 3.000 9", "TEXT Gchan 61.000 25.000 3.000 9",
        "LINE Gchan 64.900 43.000 64.900 38.000", "LINE Gchan 64.900 29.000 64.900 24.000"}},
  };
  for (const Case& c : cases) {
    std::string out;
    DrawBeamSectionCutMarks(out, Params(c.scale), {{}, {6.0, 3.6, 0.5, c.number}});
    EXPECT_EQ(Drawn(out), c.drawn) << c.scale << " " << c.number;
  }
}

TEST(SectionCutMarks, ColumnNumbersStandLeftAndRightWithLevelStrokes) {
  struct Case {
    int number;
    Lines drawn;
  } cases[] = {
      // xl = (6 - 0.3) * 20 = 114, xr = 126, y = 24, ys = 24 + 3 + 2 = 29
      {7,
       {"TEXT Gchan 110.000 24.000 3.000 7", "TEXT Gchan 125.000 24.000 3.000 7",
        "LINE Gchan 110.000 29.000 113.000 29.000", "LINE Gchan 125.000 29.000 128.000 29.000"}},
      // two digits: left xl - 4 to xl + 2, right xr - 1 to xr + 5
      {10,
       {"TEXT Gchan 110.000 24.000 3.000 10", "TEXT Gchan 125.000 24.000 3.000 10",
        "LINE Gchan 110.000 29.000 116.000 29.000", "LINE Gchan 125.000 29.000 131.000 29.000"}},
  };
  for (const Case& c : cases) {
    std::string out;
    DrawColumnSectionCutMarks(out, Params(), {{}, {6.0, 1.2, 0.3, c.number}});
    EXPECT_EQ(Drawn(out), c.drawn) << c.number;
  }
}

TEST(SectionCutMarks, EmptyListsWriteNothingAndTheLayoutIsMinimal) {
  std::string out;
  DrawBeamSectionCutMarks(out, Params(), {{}});
  DrawColumnSectionCutMarks(out, Params(), {{}});
  EXPECT_EQ(out, "");
  DrawBeamSectionCutMarks(out, Params(), {{}, {0.5, 0, 0.5, 3}});
  // group codes 0, 8 and 1 right-aligned, no style, rotation or alignment;
  // the STANDARD style's width factor its own
  EXPECT_TRUE(out.starts_with("  0\r\nTEXT\r\n  8\r\nGchan\r\n10\r\n11.000\r\n20\r\n3.000\r\n30\r\n0.000\r\n"
                              "40\r\n3.000\r\n  1\r\n3\r\n41\r\n0.750\r\n  0\r\nTEXT\r\n"))
      << out;
}

TEST(SectionCutMarks, TheElevationDrawsTheTablesOfARunBuiltInMemory) {
  FrameSheetRun run;
  run.Drawing = Params();
  run.BeamSectionCuts.push_back({6.0, 3.6, 0.5, 1});
  run.ColumnSectionCuts.push_back({6.0, 1.2, 0.3, 2});
  std::string out;
  ASSERT_TRUE(WriteElevationEntities(out, run));
  const Lines d = Drawn(out);
  ASSERT_GE(d.size(), 10u);
  // the marks end the section: beam marks, then column marks
  EXPECT_EQ(Lines(d.end() - 10, d.end() - 2),
            (Lines{"TEXT Gchan 121.000 75.000 3.000 1", "TEXT Gchan 121.000 56.000 3.000 1",
                   "LINE Gchan 124.900 79.000 124.900 74.000", "LINE Gchan 124.900 60.000 124.900 55.000",
                   "TEXT Gchan 110.000 24.000 3.000 2", "TEXT Gchan 125.000 24.000 3.000 2",
                   "LINE Gchan 110.000 29.000 113.000 29.000", "LINE Gchan 125.000 29.000 128.000 29.000"}));
}

// A cut under the circle of a bottom callout: the number under the beam
// steps down past the circle, its stroke with it, and no number, label or
// circle covers another.
TEST(SectionCutMarks, ABeamNumberStepsAwayFromACalloutCircle) {
  // The beam 0 -> 6 m at 3.3 m, depth 0.5 (top 66, underside 56). The second
  // bottom layer row from 2 to 5 m: X0 = 40 + 60 / 3 = 60, circle at
  // X0 + 5h + g = 73.5, Ey = 56 + 2 - 7 = 51, so from 48.5 to 53.5.
  FrameBeamRecord b = Beam();
  b.MainBars.push_back(Bar(4, 20, 2.0, 5.0, 3, 3));
  std::string callouts, marks;
  std::vector<DxfBox> taken;
  WriteBeamBarCallouts(callouts, Params(), b, BeamElevationEndOf(b, 50), &taken);
  ASSERT_EQ(taken.size(), 4u);  // label, circle, the leader's two segments
  // The cut at 3.6 m: the number from 73 to its stroke at 76.9 would stand
  // from 50 (its stroke from 49 to 54); it steps to 48.5 - 1 - 1 - 3 = 43.5.
  DrawBeamSectionCutMarks(marks, Params(), {{}, {3.6, 3.3, 0.5, 9}}, taken);
  EXPECT_EQ(Drawn(marks), (Lines{"TEXT Gchan 73.000 69.000 3.000 9", "TEXT Gchan 73.000 43.500 3.000 9",
                                 "LINE Gchan 76.900 73.000 76.900 68.000", "LINE Gchan 76.900 47.500 76.900 42.500"}));
  EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(callouts), DrawnBoxesOf(marks)), std::vector<std::string>{});
  // Without the callouts it stands where it always did.
  std::string alone;
  DrawBeamSectionCutMarks(alone, Params(), {{}, {3.6, 3.3, 0.5, 9}});
  EXPECT_EQ(Drawn(alone)[1], "TEXT Gchan 73.000 50.000 3.000 9");
}

// The cut at the left face of a column (a beam's last support, 6.0 m from
// 5.85 to 6.15 at 1:50: 117 .. 123) wrote its number from 118 into the
// column. It stands on the span's side: the number from 117 - 1 - 3 = 113,
// its stroke at 117 - 1 - 3.9 = 112.1; two digits from 117 - 1 - 6 = 110 with
// the stroke at 117 - 1 - 6.9 = 109.1. A cut at a right face keeps its place.
TEST(SectionCutMarks, ANumberAtAColumnFaceStandsOnTheSpansSide) {
  const std::vector<DxfBox> columns = {{117, 123, 0, 0}, {-3, 3, 0, 0}};
  std::string out;
  DrawBeamSectionCutMarks(out, Params(), {{}, {5.85, 3.6, 0.5, 4}, {5.85, 3.6, 0.5, 12}, {0.15, 3.6, 0.5, 1}}, {},
                          columns);
  EXPECT_EQ(Drawn(out), (Lines{"TEXT Gchan 113.000 75.000 3.000 4", "TEXT Gchan 113.000 56.000 3.000 4",
                               "LINE Gchan 112.100 79.000 112.100 74.000", "LINE Gchan 112.100 60.000 112.100 55.000",
                               // The second cut at the same place: its numbers step past the first's
                               // (74 .. 79 above, 55 .. 60 below, strokes included): from 79 + 1 + 1
                               // up, and down to 55 - 1 - 1 - 3.
                               "TEXT Gchan 110.000 81.000 3.000 12", "TEXT Gchan 110.000 50.000 3.000 12",
                               "LINE Gchan 109.100 85.000 109.100 80.000", "LINE Gchan 109.100 54.000 109.100 49.000",
                               "TEXT Gchan 4.000 75.000 3.000 1", "TEXT Gchan 4.000 56.000 3.000 1",
                               "LINE Gchan 7.900 79.000 7.900 74.000", "LINE Gchan 7.900 60.000 7.900 55.000"}));
}

// A column 0.3 wide under the beam (237 .. 243) and 0.4 wide over it: the
// number of a cut at the lower column's left face (11.85 m, 237) stood from
// 233, over the upper column's face at 235; it stands left of that face,
// from 235 - 1 - 3 = 231, its stroke at 235 - 1 - 3.9 = 230.1. At the right
// face (12.15 m, 243) of a lower column under one from 235 to 245, the number
// was mirrored into the columns (239); it stands right of the upper face,
// from 245 + 1 = 246, its stroke at 246 + 3.9 = 249.9.
TEST(SectionCutMarks, ANumberBesideAWiderColumnAboveStandsOffItsFace) {
  struct Case {
    double cut;
    std::vector<DxfBox> columns;
    Lines expected;
  } const cases[] = {
      {11.85,
       {{235, 243, 0, 0}, {237, 243, 0, 0}},
       {"TEXT Gchan 231.000 75.000 3.000 4", "TEXT Gchan 231.000 56.000 3.000 4",
        "LINE Gchan 230.100 79.000 230.100 74.000", "LINE Gchan 230.100 60.000 230.100 55.000"}},
      {12.15,
       {{237, 243, 0, 0}, {235, 245, 0, 0}},
       {"TEXT Gchan 246.000 75.000 3.000 4", "TEXT Gchan 246.000 56.000 3.000 4",
        "LINE Gchan 249.900 79.000 249.900 74.000", "LINE Gchan 249.900 60.000 249.900 55.000"}},
  };
  for (const Case& c : cases) {
    std::string out;
    DrawBeamSectionCutMarks(out, Params(), {{}, {c.cut, 3.6, 0.5, 4}}, {}, c.columns);
    EXPECT_EQ(Drawn(out), c.expected) << c.cut;
  }
}

// A mirrored number stands right of its stroke: its place with the callouts
// runs from the stroke over the number's digits. At the column's left face
// (117) the two-digit number stands from 110 (to 110 + 2 × 3 × 0.75 =
// 114.5), its stroke at 109.1; a callout
// circle from 111 to 116 over 75 .. 78 (the number's place 74 .. 79 with its
// margin) meets the digits only, not the stroke: the number steps up to the
// circle's top 78 + 1 + 1 = 80.
TEST(SectionCutMarks, AMirroredNumberStepsAwayFromACalloutOverItsDigits) {
  const std::vector<DxfBox> columns = {{117, 123, 0, 0}};
  std::string out;
  DrawBeamSectionCutMarks(out, Params(), {{}, {5.85, 3.6, 0.5, 12}}, {{111, 116, 75, 78}}, columns);
  EXPECT_EQ(Drawn(out)[0], "TEXT Gchan 110.000 80.000 3.000 12");
  EXPECT_EQ(Drawn(out)[2], "LINE Gchan 109.100 84.000 109.100 79.000");
}

// The boxes the tie notes keep clear of hold every number and stroke the
// column cut marks draw, one and two digits, at 1:50 and 1:20.
TEST(SectionCutMarks, ColumnMarkBoxesHoldWhatIsDrawn) {
  for (const int scale : {20, 50})
    for (const int number : {7, 10, 123}) {
      const std::vector<SectionCut> cuts = {{}, {6.0, 1.2, 0.3, number}, {0.0, 4.8, 0.45, number}};
      std::string out;
      DrawColumnSectionCutMarks(out, Params(scale), cuts);
      const std::vector<DxfBox> boxes = ColumnSectionCutMarkBoxes(Params(scale), cuts);
      ASSERT_EQ(boxes.size(), 4u);
      // Each drawn text and line inside one of the boxes.
      for (const DrawnBox& d : DrawnBoxesOf(out))
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const DxfBox& b) {
          return d.x0 >= b.x0 - 1e-9 && d.x1 <= b.x1 + 1e-9 && d.y0 >= b.y0 - 1e-9 && d.y1 <= b.y1 + 1e-9;
        })) << d.what << " " << scale;
      for (const DrawnLine& l : DrawnLinesOf(out))
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const DxfBox& b) {
          return std::min(l.x1, l.x2) >= b.x0 - 1e-9 && std::max(l.x1, l.x2) <= b.x1 + 1e-9 &&
                 std::min(l.y1, l.y2) >= b.y0 - 1e-9 && std::max(l.y1, l.y2) <= b.y1 + 1e-9;
        })) << scale;
    }
}

}  // namespace
}  // namespace zeb
