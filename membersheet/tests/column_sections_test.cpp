#include "membersheet/column_sections.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "dxf/tests/text_boxes.h"
#include "membersheet/dimensions.h"
#include "membersheet/tests/column_test_files.h"

namespace zeb {
namespace {

std::vector<int> CutNumbers(const cot_l_t& c) {
  std::vector<int> n;
  for (std::size_t i = 1; i < c.SectionCuts.size(); ++i) n.push_back(c.SectionCuts[i].CutNumber);
  return n;
}

TEST(MemberColumnSections, EqualStoreysShareOneSection) {
  cot_l_t same = StackOf({3, 6, 9});
  same.MainBars.push_back(ColumnBar(same, 0, 0, 8, 20, 1, 3, 0, 3));
  same.Ties.push_back(TieZone(same, 6, 100, 0, 1, 3, 3));
  cot_l_t middle = same;
  middle.SegSectionWidth[2] = 0.4;
  MemberSheetRun run = ColumnRun({same, middle});
  BuildColumnSections(run, 1);
  BuildColumnSections(run, 2);
  EXPECT_EQ(CutNumbers(run.MemberColumns[1]), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(run.MemberColumns[1].ColumnSectionCount(), 1);
  EXPECT_EQ(CutNumbers(run.MemberColumns[2]), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(run.MemberColumns[2].Sections[2].Number, 2);
  EXPECT_DOUBLE_EQ(run.MemberColumns[2].Sections[2].Width, 0.4);
  // The cut of storey 2 stands a third up it: 3 + 3/3.
  EXPECT_DOUBLE_EQ(run.MemberColumns[2].SectionCuts[2].CutLevel, 4);
}

TEST(MemberColumnSections, TieZonesEndBeforeTheCutAndBarRowsAtIt) {
  // The cut of a 3.6 storey is at 1.2.
  cot_l_t c = StackOf({3.6});
  c.MainBars.push_back(ColumnBar(c, 1, 1, 4, 20, 1, 1, 0, 1.2));  // ends at the cut: present
  c.MainBars.push_back(ColumnBar(c, 1, 2, 4, 16, 1, 1, 1.21, 3.6));  // starts above it: absent
  c.Ties.push_back(TieZone(c, 8, 100, 0, 1, 1.2, 1));  // ends at the cut: absent
  c.Ties.push_back(TieZone(c, 6, 150, 1.2, 1, 3.6, 1));
  const ColumnSection s = ColumnSectionAt(c, 1);
  EXPECT_EQ(s.FaceBars.BarCount, 4);
  EXPECT_EQ(s.FaceBars.RowNumber, 1);
  EXPECT_EQ(s.InnerBars.BarCount, 0);
  EXPECT_EQ(s.Tie.RowNumber, 4);
  EXPECT_EQ(s.Tie.Spacing, 150);
  // A tie zone running into the next storey covers the cut there.
  cot_l_t two = StackOf({3, 6});
  two.Ties.push_back(TieZone(two, 6, 100, 0, 1, 0.5, 1));
  two.Ties.push_back(TieZone(two, 8, 100, 2.5, 1, 2, 2));
  EXPECT_EQ(ColumnSectionAt(two, 2).Tie.Diameter, 8);
}

TEST(MemberColumnSections, DifferentTieRowsKeepSectionsApart) {
  cot_l_t c = StackOf({3, 6});
  c.Ties.push_back(TieZone(c, 6, 100, 0, 1, 3, 1));
  c.Ties.push_back(TieZone(c, 6, 100, 0, 2, 3, 2));
  MemberSheetRun run = ColumnRun({c});
  BuildColumnSections(run, 1);
  EXPECT_EQ(CutNumbers(run.MemberColumns[1]), (std::vector<int>{1, 2}));
}

TEST(MemberColumnSections, OneFileTableNumbersAllColumnsInOneSequence) {
  cot_l_t a = StackOf({3, 6}), b = StackOf({3, 6}, 0.3, 0.5);
  MemberSheetRun run = ColumnRun({a, b});
  BuildAllColumnSections(run);
  ASSERT_EQ(run.CombinedColumnCuts.size(), 5u);
  EXPECT_EQ(run.CombinedColumnCuts[3].CutNumber, 2);
  EXPECT_EQ(run.CombinedColumnSections.size(), 3u);
  // More than fifty segments in all keep every cut.
  std::vector<cot_l_t> many(30, StackOf({3, 6}));
  MemberSheetRun big = ColumnRun(many);
  BuildAllColumnSections(big);
  EXPECT_EQ(big.CombinedColumnCuts.size(), 61u);
}

TEST(MemberColumnSections, MarkersBesideBothFacesWithBarsByTheirLength) {
  cot_l_t c = StackOf({3});
  MemberSheetRun run = ColumnRun({c});
  BuildColumnSections(run, 1);
  for (const int number : {1, 12}) {
    run.MemberColumns[1].SectionCuts[1].CutNumber = number;
    std::string out;
    DrawSectionMarkers(out, run, 1, 0);
    const std::vector<DrawnEntity> texts = EntitiesOf(out, "TEXT");
    const std::vector<DrawnLine> bars = DrawnLinesOf(out);
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(bars.size(), 2u);
    // At a fifth of the storey (0.6·25 = 15) + 5; right face 3.75 + 7.5/2,
    // left face 3.75 − 1.5·7.5.
    EXPECT_NEAR(texts[0].Num("10"), 7.5, 1e-9);
    EXPECT_NEAR(texts[0].Num("20"), 20, 1e-9);
    EXPECT_NEAR(texts[1].Num("10"), -7.5, 1e-9);
    // Bar half-length and height: characters × 2.5 × 0.75.
    const double half = std::to_string(number).size() * 1.875;
    EXPECT_NEAR(bars[0].x1 - bars[0].x2, 2 * half, 1e-9) << number;
    EXPECT_NEAR(bars[0].y1, 20 + half, 1e-9) << number;
  }
}

TEST(MemberColumnSections, RectangularSectionFrameDotsAndCallouts) {
  MemberSheetRun run = ColumnRun({});
  ColumnSection s;
  s.Width = 0.3;
  s.Depth = 0.4;
  s.RoundBars = {8, 3, 20};
  s.Tie = {5, 8, 300};
  std::string out;
  DrawColumnSection(out, run, s, {0, 0}, 2);
  const std::vector<DrawnLine> l = DrawnLinesOf(out);
  // Outline 0.4·50 = 20 along x and 0.3·50 = 15 down; tie 1 inside, bars 2.
  EXPECT_NEAR(l[0].x2, 20, 1e-9);
  EXPECT_NEAR(l[1].y1, -15, 1e-9);
  EXPECT_NEAR(l[4].x1, 1, 1e-9);
  EXPECT_NEAR(l[4].y1, -1, 1e-9);
  EXPECT_NEAR(l[4].x2, 19, 1e-9);
  // Eight bars: three per side, corner dots written twice: twelve dots.
  EXPECT_EQ(EntitiesOf(out, "POLYLINE").size(), 12u);
  const std::vector<std::string> texts = TextsOf(out);
  EXPECT_EQ(texts, (std::vector<std::string>{"8%%c20", "3", "%%c8a300", "5", "%%u2-2"}));
  // The bar diagonals start at the bar rectangle's corner (2, −2).
  EXPECT_NEAR(l[8].x1, 2, 1e-9);
  EXPECT_NEAR(l[8].y1, -2, 1e-9);
}

// The tie's label and mark stand left of the section's left face, clear of
// it: the leader runs from the tie out past the face. Rectangle 0.4 × 0.3 at
// (0, 0): face x = 0; circle of 0.4 about (100, 50): face x = 100 − 10 = 90.
// Before, the label's right end stood on the tie, 1 inside the face, and the
// face ran through it.
TEST(MemberColumnSections, TheTiesLabelStandsClearOfTheFace) {
  MemberSheetRun run = ColumnRun({});
  for (const double width : {0.3, 0.0}) {
    ColumnSection s;
    s.Width = width;
    s.Depth = 0.4;
    s.RoundBars = {width == 0 ? 6 : 8, 1, 18};
    s.Tie = {2, 8, 150};
    std::string out;
    const BeamPoint o = width == 0 ? BeamPoint{100, 50} : BeamPoint{0, 0};
    DrawColumnSection(out, run, s, o, 1);
    const double face = width == 0 ? 90 : 0;
    int labels = 0;
    for (const DrawnBox& b : DrawnBoxesOf(out)) {
      if (b.what.find("a150") == std::string::npos && b.what != "TEXT %%c8" && b.what != "TEXT 2") continue;
      ++labels;
      EXPECT_LE(b.x1, face - 0.5) << b.what << " " << width;
    }
    EXPECT_EQ(labels, width == 0 ? 3 : 2) << width;
  }
}

TEST(MemberColumnSections, InnerAndCentreBarsLeadFromTheirSecondDot) {
  MemberSheetRun run = ColumnRun({});
  ColumnSection s;
  s.Width = 0.3;
  s.Depth = 0.4;
  s.InnerBars = {6, 2, 16};
  std::string out;
  DrawColumnSection(out, run, s, {0, 0}, 1);
  EXPECT_EQ(EntitiesOf(out, "POLYLINE").size(), 6u);
  const std::vector<DrawnLine> l = DrawnLinesOf(out);
  // After the two rectangles: the two leaders from the second dots (spacing
  // (15 − 4)/2 = 5.5 below y −2) up to 15/3 above the first, 2.5 in from the
  // bar rectangle (x 2 + 2.5 and 18 − 2.5).
  ASSERT_GE(l.size(), 11u);
  EXPECT_NEAR(l[8].x1, 4.5, 1e-9);
  EXPECT_NEAR(l[8].y1, -7.5, 1e-9);
  EXPECT_NEAR(l[8].y2, 3, 1e-9);
  EXPECT_NEAR(l[9].x1, 15.5, 1e-9);
}

// A section 0.4 deep and 0.5 wide (20 along x, 25 down) with inner bars: the
// callout's line stands 25/3 over the bar rectangle's top (y −2), at 6.333,
// its label's top 1.5 × 2.5 over it at 10.083; the title, 7.5 over the
// section before (its box 6.25 .. 8.75, on the label), stands a quarter
// height clear over the label: 10.083 + 0.625 + 1.25 = 11.958.
TEST(MemberColumnSections, TheTitleStandsOverTheCalloutsThatRiseOverTheSection) {
  MemberSheetRun run = ColumnRun({});
  ColumnSection s;
  s.Width = 0.5;
  s.Depth = 0.4;
  s.InnerBars = {4, 2, 14};
  s.Tie = {3, 6, 150};
  std::string out;
  DrawColumnSection(out, run, s, {0, 0}, 2);
  const std::vector<DrawnEntity> texts = EntitiesOf(out, "TEXT");
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().Str("1"), "%%u2-2");
  EXPECT_NEAR(texts.back().Num("21"), 10.0 + 1.0 / 12 + 0.625 + 1.25, 1e-3);  // written to 3 decimals
  EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(out)), std::vector<std::string>{});
}

// Sweep: sections from 0.22 to 0.6 wide and deep, with inner or centre bars:
// no text or circle of a section stands on another, its title included.
TEST(MemberColumnSections, NoTextOfASectionStandsOnAnother) {
  MemberSheetRun run = ColumnRun({});
  for (const double width : {0.22, 0.3, 0.4, 0.5, 0.6}) {
    for (const double depth : {0.22, 0.3, 0.4, 0.5, 0.6}) {
      for (const bool inner : {true, false}) {
        ColumnSection s;
        s.Width = width;
        s.Depth = depth;
        (inner ? s.InnerBars : s.CentreBars) = {inner ? 4 : 3, 2, 16};
        s.RoundBars = {4, 1, 20};
        s.Tie = {3, 6, 150};
        std::string out;
        DrawColumnSection(out, run, s, {0, 0}, 12);
        EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(out)), std::vector<std::string>{})
            << width << " x " << depth << (inner ? " inner" : " centre");
      }
    }
  }
}

TEST(MemberColumnSections, CircularSectionBarsEverySixtyDegrees) {
  MemberSheetRun run = ColumnRun({});
  ColumnSection s;
  s.Depth = 0.4;
  s.RoundBars = {6, 1, 18};
  s.Tie = {2, 8, 200};
  std::string out;
  DrawColumnSection(out, run, s, {100, 50}, 1);
  const std::vector<DrawnEntity> vertices = EntitiesOf(out, "VERTEX");
  ASSERT_EQ(vertices.size(), 12u);
  for (int j = 1; j <= 6; ++j) {
    const double cx = (vertices[2 * j - 2].Num("10") + vertices[2 * j - 1].Num("10")) / 2 - 100;
    const double cy = vertices[2 * j - 2].Num("20") - 50;
    // Radius 10 − 2 = 8; the one-decimal vertices round the centres.
    EXPECT_NEAR(std::hypot(cx, cy), 8, 0.08) << j;
    EXPECT_NEAR(std::atan2(cy, cx), std::remainder(std::numbers::pi * j / 3, 2 * std::numbers::pi), 0.02) << j;
  }
  const std::vector<std::string> texts = TextsOf(out);
  EXPECT_EQ(texts, (std::vector<std::string>{"2", "%%c8", "a200", "1", "6%%c18", "%%u1-1"}));
}

TEST(MemberColumnSections, StackedBesideTheColumn) {
  MemberSheetRun run = ColumnRun({StackOf({3, 6, 9})});
  const BeamPoint first = ColumnSectionOrigin(run, 1, 1), third = ColumnSectionOrigin(run, 1, 3);
  EXPECT_NEAR(first.X, 40, 1e-9);
  EXPECT_NEAR(first.Y, 225, 1e-9);
  EXPECT_NEAR(first.Y - third.Y, 160, 1e-9);
}

TEST(MemberColumnDimensions, TieZonesEveryThirdToTheSegmentTop) {
  cot_l_t c = StackOf({3.6, 7.2});
  for (int s = 1; s <= 2; ++s) {
    c.Ties.push_back(TieZone(c, 6, 100, 0, s, 0.9, s));
    c.Ties.push_back(TieZone(c, 6, 150, 0.9, s, 2.7, s));
    c.Ties.push_back(TieZone(c, 6, 100, 2.7, s, 3.4, s));
  }
  MemberSheetRun run = ColumnRun({c});
  std::string out;
  EXPECT_EQ(ColumnTieDims(out, run, DimPass::kEntities, 1, 4), 10);
  const std::vector<DrawnDimension> d = DimensionsOf(out);
  ASSERT_EQ(d.size(), 6u);
  // The ties the schedule buys, one at each end of the zone: 0.9 / 0.1 = 9
  // gaps, 10 ties (9 before, round(L/s)); 1.8 / 0.15 = 12 gaps, 13 ties.
  EXPECT_EQ(d[0].text, "10%%c6a100");
  EXPECT_EQ(d[1].text, "13%%c6a150");
  // The zone is drawn up to the storey top, but its ties are the schedule's,
  // over the zone from 2.7 to 3.4: 0.7 / 0.1 = 7 gaps, 8 ties.
  EXPECT_EQ(d[2].text, "8%%c6a100");
  // 20 left of the axis x = 0.
  EXPECT_NEAR(d[0].x1, -20, 1e-3);
  EXPECT_NEAR(d[0].y2, 22.5, 1e-3);
  // The third and sixth reach the segment tops 90 and 180, not 3.4 m.
  EXPECT_NEAR(d[2].y2, 90, 1e-3);
  EXPECT_NEAR(d[5].y1, 3.6 * 25 + 2.7 * 25, 1e-3);
  EXPECT_NEAR(d[5].y2, 180, 1e-3);
}

// The member file gives a zone up to a storey's top as ending on the storey
// above: "2.700 1 0.000 2". It is drawn up to the top, 0.9 m, and its ties
// are counted over that length as the schedule counts them, (3.6 − 2.7) /
// 0.1 = 9 gaps, 10 ties, not from the offset on the storey above, (0.0 −
// 2.7) / 0.1 = −27.
TEST(MemberColumnDimensions, AZoneEndingOnTheStoreyAboveIsCountedOverItsDrawnLength) {
  cot_l_t c = StackOf({3.6, 7.2});
  for (int s = 1; s <= 2; ++s) {
    c.Ties.push_back(TieZone(c, 6, 100, 0, s, 0.9, s));
    c.Ties.push_back(TieZone(c, 6, 200, 0.9, s, 2.7, s));
    c.Ties.push_back(s == 1 ? TieZone(c, 6, 100, 2.7, 1, 0, 2) : TieZone(c, 6, 100, 2.7, 2, 3.6, 2));
  }
  MemberSheetRun run = ColumnRun({c});
  std::string out;
  ColumnTieDims(out, run, DimPass::kEntities, 1, 0);
  const std::vector<DrawnDimension> d = DimensionsOf(out);
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[2].text, "10%%c6a100");
  EXPECT_NEAR(d[2].y2 - d[2].y1, 0.9 * 25, 1e-3);
  EXPECT_EQ(d[5].text, "10%%c6a100");
}

TEST(MemberColumnDimensions, StoreysLapsAndFootWidths) {
  cot_l_t c = StackOf({3.6, 7.2});
  c.MainBars.push_back(ColumnBar(c, 0, 0, 8, 16, 1, 1, 0, 3.6));
  c.MainBars.push_back(ColumnBar(c, 0, 0, 8, 20, 2, 2, 0, 3.6));
  for (const double axis : {0.0, 0.15}) {
    c.Axes[1].AxisOffset = axis;
    MemberSheetRun run = ColumnRun({c});
    std::string out;
    ColumnSegmentDims(out, run, DimPass::kEntities, 1, 0);
    const std::vector<DrawnDimension> d = DimensionsOf(out);
    ASSERT_EQ(d.size(), axis == 0 ? 6u : 5u);
    EXPECT_EQ(d[0].text, "3600");
    EXPECT_NEAR(d[0].x1, -30, 1e-3);
    EXPECT_NEAR(d[0].y2, 90, 1e-3);
    // Both laps read row 1 (d16): 30 × 16 = 480, 12 units; 10 left of the axis.
    EXPECT_EQ(d[1].text, "480");
    EXPECT_NEAR(d[1].x1, -10, 1e-3);
    EXPECT_NEAR(d[1].y2 - d[1].y1, 12, 1e-3);
    EXPECT_EQ(d[3].text, "480");
    EXPECT_NEAR(d[3].y1, 90, 1e-3);
    // 10 under the foot: 150 + 150 about a centred axis, 300 with the axis on a face.
    EXPECT_NEAR(d[4].y1, -10, 1e-3);
    if (axis == 0) {
      EXPECT_EQ(d[4].text, "150");
      EXPECT_EQ(d[5].text, "150");
    } else {
      EXPECT_EQ(d[4].text, "300");
    }
  }
}

TEST(MemberColumnDimensions, SectionSizes) {
  cot_l_t c = StackOf({3, 6}, 0.3, 0.4);
  c.SegSectionWidth[2] = 0;  // the upper storey is round, 0.4 across
  MemberSheetRun run = ColumnRun({c});
  BuildColumnSections(run, 1);
  std::string out;
  EXPECT_EQ(ColumnSectionDims(out, run, DimPass::kEntities, 1, 0), 3);
  const std::vector<DrawnDimension> d = DimensionsOf(out);
  ASSERT_EQ(d.size(), 3u);
  // Section 1 at X0 = 40, Y0 = 150: b 15 right of it, h 10 under it.
  EXPECT_EQ(d[0].text, "300");
  EXPECT_NEAR(d[0].x1, 40 + 20 + 15, 1e-3);
  EXPECT_EQ(d[1].text, "400");
  EXPECT_NEAR(d[1].y1, 150 - 15 - 10, 1e-3);
  // The round one centred at (40, 70): its diameter 20 below the centre.
  EXPECT_EQ(d[2].text, "400");
  EXPECT_NEAR(d[2].y1, 50, 1e-3);
  EXPECT_NEAR(d[2].x1, 30, 1e-3);
}

}  // namespace
}  // namespace zeb
