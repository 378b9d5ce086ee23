#include "framesheet/section_sheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/progress.h"
#include "dxf/tests/text_boxes.h"
#include "framesheet/dxf_document.h"
#include "framesheet/section_grid.h"
#include "framesheet/tests/elevation_test_util.h"

namespace zeb {
namespace {

using elevationtest::Drawn;
using elevationtest::Lines;
using elevationtest::Only;

// A frame at 1:50 whose rightmost beam end is at 12.0 m and highest at 9.0 m:
// the first beam cell's corner is at (12 * 20 + 30 + 80, 9 * 20) = (350, 180).
FrameSheetRun SheetRun(int sectionScale = 20) {
  FrameSheetRun run;
  run.Drawing = elevationtest::Params(50);
  run.Drawing.SectionScale = sectionScale;
  FrameBeamRecord low = elevationtest::Beam(0, 12);
  low.Z2 = 9.0;
  FrameBeamRecord other = elevationtest::Beam(2, 6);
  other.Z2 = 4.0;
  run.FrameBeams = {FrameBeamRecord{}, other, low};
  return run;
}

// A 0.3 x 0.6 m web without slabs or bars.
BeamSectionType Web(int number = 1) {
  BeamSectionType t;
  t.Width = 0.3;
  t.Depth = 0.6;
  t.Number = number;
  return t;
}

std::string Draw(FrameSheetRun& run, int k = 1) {
  std::string out;
  DrawBeamCrossSection(out, run, k);
  return out;
}

bool Has(const Lines& drawn, const std::string& entity) {
  return std::find(drawn.begin(), drawn.end(), entity) != drawn.end();
}

TEST(SectionSheet, BeamCellsRunFiveToARowGoingUp) {
  FrameSheetRun run = SheetRun();
  for (int i = 1; i <= 6; ++i) run.BeamSectionTypes.push_back(Web(i));
  const struct {
    int k;
    double x, y;
  } cases[] = {{1, 350, 180}, {2, 430, 180}, {5, 670, 180}, {6, 350, 260}};
  for (const auto& c : cases) {
    const BeamSectionCell cell = LayOutBeamSectionCell(run, c.k);
    EXPECT_DOUBLE_EQ(cell.P[1].x, c.x) << c.k;
    EXPECT_DOUBLE_EQ(cell.P[1].y, c.y) << c.k;
  }
}

TEST(SectionSheet, FrameWithoutBeamsStartsTheGridAtItsOrigin) {
  FrameSheetRun run = SheetRun();
  run.FrameBeams.resize(1);
  run.BeamSectionTypes.push_back(Web());
  const BeamSectionCell cell = LayOutBeamSectionCell(run, 1);
  EXPECT_DOUBLE_EQ(cell.P[1].x, 110);
  EXPECT_DOUBLE_EQ(cell.P[1].y, 0);
}

TEST(SectionSheet, WebStubAndStirrupScaleWithTheSectionScale) {
  // 0.3 x 0.6 m: 300/S and 600/S; stub 100/S; stirrup 20/S inside.
  const struct {
    int S;
    double w, h, stub, inside;
  } cases[] = {{20, 15, 30, 5, 1}, {25, 12, 24, 4, 0.8}};
  for (const auto& c : cases) {
    FrameSheetRun run = SheetRun(c.S);
    BeamSectionType t = Web();
    t.Heading3 = t.Heading4 = 0.12;
    run.BeamSectionTypes.push_back(t);
    const BeamSectionCell cell = LayOutBeamSectionCell(run, 1);
    EXPECT_NEAR(cell.P[2].x - cell.P[1].x, c.w, 1e-9) << c.S;
    EXPECT_NEAR(cell.P[1].y - cell.P[8].y, c.h, 1e-9) << c.S;
    EXPECT_NEAR(cell.P[4].x - cell.P[3].x, c.stub, 1e-9) << c.S;
    EXPECT_NEAR(cell.P[12].x - cell.P[11].x, c.stub, 1e-9) << c.S;
    EXPECT_NEAR(cell.C[1].x - cell.P[1].x, c.inside, 1e-9) << c.S;
    EXPECT_NEAR(cell.P[1].y - cell.C[1].y, c.inside, 1e-9) << c.S;
    EXPECT_NEAR(cell.P[7].x - cell.C[4].x, c.inside, 1e-9) << c.S;
    EXPECT_NEAR(cell.C[4].y - cell.P[7].y, c.inside, 1e-9) << c.S;
  }
}

TEST(SectionSheet, OutlineLinesFollowTheSlabs) {
  const struct {
    double left, right, leftDrop;
    int lines;
  } cases[] = {
      {0, 0, 0, 4}, {0.12, 0, 0, 12}, {0, 0.12, 0, 12}, {0.12, 0.12, 0, 20},
      {0, 0, 0.1, 4},  // a drop without a slab draws no stub
  };
  for (const auto& c : cases) {
    FrameSheetRun run = SheetRun();
    BeamSectionType t = Web();
    t.Heading3 = c.left;
    t.Heading4 = c.right;
    t.Heading1 = c.leftDrop;
    run.BeamSectionTypes.push_back(t);
    const Lines drawn = Drawn(Draw(run));
    EXPECT_EQ(Only(drawn, "LINE 0").size(), static_cast<size_t>(c.lines)) << c.left << " " << c.right;
    EXPECT_EQ(Only(drawn, "LINE ThepDai").size(), 4u);
  }
}

TEST(SectionSheet, LeftSlabBreakRunsFromTheStubsBottomToItsTop) {
  FrameSheetRun run = SheetRun();
  BeamSectionType t = Web();
  t.Heading3 = 0.1;  // 5 units thick: break at 2 and 3 units below the top
  run.BeamSectionTypes.push_back(t);
  const Lines drawn = Drawn(Draw(run));
  // Stub end x 350 - 5 = 345, slab from 180 down to 175.
  EXPECT_TRUE(Has(drawn, "LINE 0 345.000 175.000 345.000 177.000"));
  EXPECT_TRUE(Has(drawn, "LINE 0 345.000 177.000 344.000 177.000"));
  EXPECT_TRUE(Has(drawn, "LINE 0 346.000 178.000 345.000 178.000"));
  EXPECT_TRUE(Has(drawn, "LINE 0 345.000 178.000 345.000 180.000"));
}

TEST(SectionSheet, TopCornerBarsAndTheirCallout) {
  FrameSheetRun run = SheetRun();
  BeamSectionType t = Web();
  t.TopGroups[1] = {2, 20, 4};
  t.Stirrup.Diameter = 8;  // its callout's leader is the fourth line
  t.Stirrup.Spacing = 150;
  run.BeamSectionTypes.push_back(t);
  const Lines drawn = Drawn(Draw(run));
  // Bars 40 mm inside the faces: (352, 178) and (363, 178); leaders 120 mm
  // (6 units) up; the line 300 mm (15 units) to the right; bubble R = 3 on.
  const Lines dots = Only(drawn, "VERTEX thep");
  ASSERT_EQ(dots.size(), 4u);
  EXPECT_EQ(dots[0], "VERTEX thep 351.8 178.0 1.0");
  EXPECT_EQ(dots[1], "VERTEX thep 352.3 178.0 1.0");
  EXPECT_EQ(dots[2], "VERTEX thep 362.8 178.0 1.0");
  EXPECT_EQ(dots[3], "VERTEX thep 363.3 178.0 1.0");
  EXPECT_EQ(Only(drawn, "LINE text"),
            (Lines{"LINE text 363.000 178.000 363.000 184.000", "LINE text 352.000 178.000 352.000 184.000",
                   "LINE text 352.000 184.000 367.000 184.000", "LINE text 364.000 165.000 376.000 165.000"}));
  EXPECT_TRUE(Has(drawn, "CIRCLE text 370.000 184.000     3"));
  EXPECT_TRUE(Has(drawn, "TEXT text 357.000 187.000 2.500 2%%c20"));
  EXPECT_TRUE(Has(drawn, "TEXT text 370.000 184.000 2.500 4"));
}

TEST(SectionSheet, BubbleOffsetDoesNotScaleButLeadersDo) {
  // S = 25: u = 0.04; b1 = (350.8 + 0.8, 179.2 - 0.8) = (351.6, 178.4); the
  // line would end at b1.x + 300u = 363.6, but the label from b1.x + 100u =
  // 355.6, 5 × 2.5 × 0.75 = 9.375 wide, reaches 364.975: the line goes on to
  // there and the bubble stands 3 beyond, at (367.975, 183.2).
  FrameSheetRun run = SheetRun(25);
  BeamSectionType t = Web();
  t.TopGroups[1] = {2, 20, 4};
  run.BeamSectionTypes.push_back(t);
  const Lines drawn = Drawn(Draw(run));
  EXPECT_TRUE(Has(drawn, "CIRCLE text 367.975 183.200     3"));
  EXPECT_TRUE(Has(drawn, "TEXT text 367.975 183.200 2.500 4"));
}

TEST(SectionSheet, StirrupCalloutAndTitle) {
  FrameSheetRun run = SheetRun();
  BeamSectionType t = Web(3);
  t.Stirrup.Diameter = 8;
  t.Stirrup.Spacing = 150;
  t.Stirrup.Mark = 5;
  run.BeamSectionTypes.push_back(t);
  const Lines drawn = Drawn(Draw(run));
  // Stirrup's right leg x 364, mid-depth 165 = y0 - 15.
  const Lines texts = Only(drawn, "TEXT text");
  EXPECT_EQ(texts, (Lines{"TEXT text 369.000 167.000 2.500 %%c8", "TEXT text 366.000 161.000 2.500 a150",
                          "TEXT text 379.000 165.000 2.500 5"}));
  EXPECT_TRUE(Has(drawn, "CIRCLE text 379.000 165.000     3"));
  // Title centred over the web, 15 above it, 1.5 x 2.5 high.
  EXPECT_EQ(Only(drawn, "TEXT Gchan"), Lines{"TEXT Gchan 357.500 195.000 3.750 %%u3-3 %%u"});
}

// The stirrup callout's texts stand 2 above and 4 below the beam's
// mid-depth, from 5 and 2 right of the stirrup's leg (x 364; the face at
// 365, a right slab stub 5 units out to 370). On a shallow beam mid-depth
// lies within the stub's height: a 0.3 deep beam (15 units, mid-depth 172.5)
// under a 0.1 thick slab (5 units, 180 down to 175) set "%%c8" (174.5 ..
// 177) on the stub's end line at x 370. Such a text stands beyond the stub's
// end, from 371, and the bubble beyond the texts; on every depth and slab no
// outline runs through the callout.
TEST(SectionSheet, TheStirrupCalloutStandsClearOfTheSlabStub) {
  for (const double depth : {0.3, 0.35, 0.4, 0.5, 0.6, 0.8}) {
    for (const double slab : {0.0, 0.08, 0.1, 0.15}) {
      for (const double below : {0.0, 0.05}) {
        FrameSheetRun run = SheetRun();
        BeamSectionType t = Web();
        t.Depth = depth;
        t.Heading2 = below, t.Heading4 = slab;
        t.Stirrup.Diameter = 8, t.Stirrup.Spacing = 150, t.Stirrup.Mark = 5;
        run.BeamSectionTypes.push_back(t);
        const std::string out = Draw(run);
        std::vector<DrawnBox> callout;
        for (const DrawnBox& b : DrawnBoxesOf(out, run.Drawing.StyleWidths[4]))
          if (b.what == "TEXT %%c8" || b.what == "TEXT a150" || b.circle) callout.push_back(b);
        ASSERT_EQ(callout.size(), 3u);
        EXPECT_EQ(TextsCrossed(callout, DrawnLinesOf(out, "0")), std::vector<std::string>{})
            << depth << " " << slab << " " << below;
        EXPECT_EQ(OverlappingBoxes(callout), std::vector<std::string>{}) << depth << " " << slab << " " << below;
      }
    }
  }
  // The shallow beam under the 0.1 slab: "%%c8" from 371 (the diameter
  // sign counted one and a half glyphs wide as in every bar label: 3 × 2.5
  // × 0.75 = 5.625, to 376.625); "a150" (168.5 .. 171) stays below the stub
  // at 366; the bubble half a unit and its radius beyond, at 380.125, its
  // line from 364 to 377.125.
  FrameSheetRun run = SheetRun();
  BeamSectionType t = Web();
  t.Depth = 0.3, t.Heading4 = 0.1;
  t.Stirrup.Diameter = 8, t.Stirrup.Spacing = 150, t.Stirrup.Mark = 5;
  run.BeamSectionTypes.push_back(t);
  const Lines drawn = Drawn(Draw(run));
  EXPECT_EQ(Only(drawn, "TEXT text"), (Lines{"TEXT text 371.000 174.500 2.500 %%c8",
                                             "TEXT text 366.000 168.500 2.500 a150", "TEXT text 380.125 172.500 2.500 5"}));
  EXPECT_TRUE(Has(drawn, "LINE text 364.000 172.500 377.125 172.500"));
}

TEST(SectionSheet, SingleBarsAreTwoIdenticalDotsAtMidWidth) {
  FrameSheetRun run = SheetRun();
  BeamSectionType t = Web();
  t.BottomGroups[2] = {1, 18, 7};
  run.BeamSectionTypes.push_back(t);
  const Lines drawn = Drawn(Draw(run));
  // Mid-width 357.5, bottom stirrup 151 + 1 = 152.
  EXPECT_EQ(Only(drawn, "VERTEX thep"), (Lines{"VERTEX thep 357.3 152.0 1.0", "VERTEX thep 357.8 152.0 1.0",
                                               "VERTEX thep 357.3 152.0 1.0", "VERTEX thep 357.8 152.0 1.0"}));
  EXPECT_TRUE(Has(drawn, "TEXT text 337.500 147.000 2.500 1%%c18"));
}

TEST(SectionSheet, InnerAndSideBarsTakeThisSectionsCorners) {
  // Section 2 (x0 430) has groups 4, 8 and side bars but no corner groups:
  // its bars lie in its own cell, thirds between x 432 and 443.
  FrameSheetRun run = SheetRun();
  BeamSectionType first = Web(1);
  first.TopGroups[1] = {2, 20, 1};
  first.BottomGroups[1] = {2, 20, 2};
  BeamSectionType second = Web(2);
  second.TopGroups[4] = {2, 16, 3};
  second.BottomGroups[4] = {2, 16, 4};
  second.ConstructiveBarCount = 2;
  second.ConstructiveDiameter = 12;
  second.ConstructiveMark = 5;
  run.BeamSectionTypes = {BeamSectionType{}, first, second};
  const Lines drawn = Drawn(Draw(run, 2));
  EXPECT_EQ(Only(drawn, "VERTEX thep"),
            (Lines{// group 4 at y 178
                   "VERTEX thep 435.4 178.0 1.0", "VERTEX thep 435.9 178.0 1.0", "VERTEX thep 439.1 178.0 1.0",
                   "VERTEX thep 439.6 178.0 1.0",
                   // group 8 at y 152
                   "VERTEX thep 435.4 152.0 1.0", "VERTEX thep 435.9 152.0 1.0", "VERTEX thep 439.1 152.0 1.0",
                   "VERTEX thep 439.6 152.0 1.0",
                   // side bars at mid-depth 165 under the corners 432 and 443
                   "VERTEX thep 431.8 165.0 1.0", "VERTEX thep 432.3 165.0 1.0", "VERTEX thep 442.8 165.0 1.0",
                   "VERTEX thep 443.3 165.0 1.0"}));
}

// A shallow section with every bar group and side bars: a callout that would
// meet one drawn before moves clear of it (the side bars' over the bottom
// second row's), so no label or bubble covers another. The texts take the
// width factor of the style they are written in (STANDARD).
TEST(SectionSheet, BeamCalloutsStandClearOfEachOther) {
  for (const int scale : {20, 25}) {
    for (const double depth : {0.5, 0.6}) {
      FrameSheetRun run = SheetRun(scale);
      BeamSectionType t = Web(1);
      t.Width = 0.22;
      t.Depth = depth;
      for (int g = 1; g <= 4; ++g) t.TopGroups[g] = {g == 2 ? 1 : 2, 16, g};
      for (int g = 1; g <= 4; ++g) t.BottomGroups[g] = {g == 2 ? 1 : 2, 18, 4 + g};
      t.ConstructiveBarCount = 2;
      t.ConstructiveDiameter = 12;
      t.ConstructiveMark = 9;
      t.Stirrup = {10, 6, 0, 0, 100};
      run.BeamSectionTypes = {BeamSectionType{}, t};
      // The callouts only: the title over the cell is not theirs.
      std::vector<DrawnBox> callouts;
      for (const DrawnBox& b : DrawnBoxesOf(Draw(run), run.Drawing.StyleWidths[4]))
        if (b.what.find("%%u") == std::string::npos) callouts.push_back(b);
      EXPECT_EQ(OverlappingBoxes(callouts), std::vector<std::string>{}) << scale << " " << depth;
    }
  }
}

// At 1:25 a 0.22 m web is 8.8 units wide, its width "220" 3 × 3 × 0.75 =
// 6.75: the text stands over the middle, 350 + 4.4. A 0.15 m web is 6 wide,
// narrower than "150": the text stands beyond its right end, past the
// tick: 356 + 1.5 + 3 / 2 + 6.75 / 2 = 362.375.
TEST(SectionSheet, AWidthTextWiderThanItsDimensionStandsBeyondIt) {
  for (const auto& [width, textX] : {std::pair{0.22, 354.4}, std::pair{0.15, 362.375}}) {
    FrameSheetRun run = SheetRun(25);
    BeamSectionType t = Web();
    t.Width = width;
    run.BeamSectionTypes.push_back(t);
    EXPECT_NEAR(SectionDimensionSlots(run).at(1)[3], textX, 1e-9) << width;
  }
}

TEST(SectionSheet, BeamOnlyModeWord) {
  const struct {
    const char* word;
    bool beamOnly;
  } cases[] = {{"DLT", true}, {"dlt", true}, {"DlT", true}, {"DLTX", false}, {"", false}, {"dam", false}};
  for (const auto& c : cases) {
    FrameSheetRun run;
    run.ModeWord = c.word;
    EXPECT_EQ(IsBeamOnlySheet(run), c.beamOnly) << c.word;
  }
}

struct PositionLog : ScopedProgressRecorder {
  void SetPosition(int percent) override {
    ScopedProgressRecorder::SetPosition(percent);
    positions.push_back(percent);
  }
  std::vector<int> positions;
};

TEST(SectionSheet, EntitiesReportProgressOverTheBeams) {
  // 10 / 4 = 2.5: R(2.5) 2, R(5) 5, R(7.5) 8, R(10) 10.
  FrameSheetRun run = SheetRun();
  for (int i = 1; i <= 4; ++i) run.BeamSectionTypes.push_back(Web(i));
  PositionLog log;
  std::string out;
  WriteSectionSheetEntities(out, run);
  EXPECT_EQ(log.positions, (std::vector<int>{52, 55, 58, 60}));
  EXPECT_EQ(out.rfind("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n", 0), 0u);
  EXPECT_TRUE(out.ends_with("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
}

ColumnSectionType Column(double width, double depth, SectionBarGroup main, SectionBarGroup extra = {}, int number = 9) {
  ColumnSectionType t;
  t.Size1 = width;
  t.Size2 = depth;
  t.Layers[1] = main;
  t.Layers[2] = extra;
  t.Tie.Diameter = 8;
  t.Tie.Spacing = 200;
  t.Tie.Mark = 6;
  t.Number = number;
  return t;
}

std::string DrawColumn(FrameSheetRun& run, const ColumnSectionType& t) {
  run.ColumnSectionTypes = {ColumnSectionType{}, t};
  std::string out;
  if (t.Size2 == 0) {
    DrawRoundColumnSection(out, run, 1);
  } else {
    DrawColumnSection(out, run, 1);
  }
  return out;
}

// The bar centres written, each dot's two vertices averaged, in order.
Lines BarCentres(const Lines& drawn) {
  const Lines v = Only(drawn, "VERTEX thep");
  Lines centres;
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    double x1, y1, x2, y2;
    std::sscanf(v[i].c_str(), "VERTEX thep %lf %lf", &x1, &y1);
    std::sscanf(v[i + 1].c_str(), "VERTEX thep %lf %lf", &x2, &y2);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %.1f", (x1 + x2) / 2, y1);
    centres.push_back(buf);
  }
  return centres;
}

TEST(SectionSheet, ColumnCellsStartRightOfTheBeamsAndGoDown) {
  FrameSheetRun run = SheetRun();
  for (int i = 1; i <= 6; ++i) run.ColumnSectionTypes.push_back(Column(0.3, 0.5, {4, 20, 1}));
  // 12 m at 1:50 is 240; + 30 + 80 + 400.
  EXPECT_DOUBLE_EQ(LayOutColumnSectionCell(run, 1).O[1].x, 750);
  EXPECT_DOUBLE_EQ(LayOutColumnSectionCell(run, 1).O[1].y, 180);
  EXPECT_DOUBLE_EQ(LayOutColumnSectionCell(run, 6).O[1].x, 750);
  EXPECT_DOUBLE_EQ(LayOutColumnSectionCell(run, 6).O[1].y, 100);
}

TEST(SectionSheet, RectangularColumnScalesWithTheSectionScale) {
  const struct {
    int S;
    double W, D, tie, bar;
  } cases[] = {{20, 15, 25, 1, 2}, {25, 12, 20, 0.8, 1.6}};
  for (const auto& c : cases) {
    FrameSheetRun run = SheetRun(c.S);
    run.ColumnSectionTypes.push_back(Column(0.3, 0.5, {4, 20, 1}));
    const ColumnSectionCell cell = LayOutColumnSectionCell(run, 1);
    EXPECT_NEAR(cell.O[2].x - cell.O[1].x, c.W, 1e-9) << c.S;
    EXPECT_NEAR(cell.O[1].y - cell.O[4].y, c.D, 1e-9) << c.S;
    EXPECT_NEAR(cell.T[1].x - cell.O[1].x, c.tie, 1e-9) << c.S;
    EXPECT_NEAR(cell.O[3].y - cell.T[3].y, -c.tie, 1e-9) << c.S;
    EXPECT_NEAR(cell.CornerBars[1].x - cell.O[1].x, c.bar, 1e-9) << c.S;
    EXPECT_NEAR(cell.O[3].x - cell.CornerBars[3].x, c.bar, 1e-9) << c.S;
  }
}

TEST(SectionSheet, ColumnBarsDownBothFaces) {
  // 0.3 x 0.5 at S = 20: bar 1 at (752, 178), Vs = 25 - 2 - 2 = 21, Hs = 11.
  const struct {
    int n, extra;
    Lines centres;
  } cases[] = {
      {4, 0, {"752.0 178.0", "752.0 178.0", "752.0 157.0", "752.0 157.0", "763.0 178.0", "763.0 178.0",
              "763.0 157.0", "763.0 157.0"}},
      {6, 0, {"752.0 178.0", "752.0 178.0", "752.0 167.5", "752.0 167.5", "752.0 157.0", "752.0 157.0",
              "763.0 178.0", "763.0 178.0", "763.0 167.5", "763.0 167.5", "763.0 157.0", "763.0 157.0"}},
      // n = 2: the two top corners, no division by zero.
      {2, 0, {"752.0 178.0", "752.0 178.0", "763.0 178.0", "763.0 178.0"}},
      {0, 0, {}},
  };
  for (const auto& c : cases) {
    FrameSheetRun run = SheetRun();
    const Lines drawn = Drawn(DrawColumn(run, Column(0.3, 0.5, {c.n, 20, 1}, {c.extra, 16, 2})));
    EXPECT_EQ(BarCentres(drawn), c.centres) << c.n;
  }
}

// The faces along the frame (the top and bottom of the cell) hold the bars
// of position codes 4 and 5 between their corners. 0.3 x 0.5 at S = 20:
// bar 1 at (752, 178), Vs = 21, Hs = 11. Code 4, four bars: two a face at
// x = 752 + 11 j / 3 (755.67, 759.33), y 178 and 157; code 5, two bars: one a
// face at mid-width 757.5, 60 / 20 = 3 inside those rows (175, 160).
TEST(SectionSheet, BarsOfTheFacesAlongTheFrameStandBetweenTheirCorners) {
  FrameSheetRun run = SheetRun();
  ColumnSectionType t = Column(0.3, 0.5, {4, 20, 1});
  t.Layers[4] = {4, 20, 12};
  t.Layers[5] = {2, 20, 13};
  const Lines drawn = Drawn(DrawColumn(run, t));
  const Lines centres = BarCentres(drawn);
  const std::vector<std::pair<double, double>> expected = {
      {752, 178}, {752, 157}, {763, 178}, {763, 157}, {752 + 11.0 / 3, 178}, {752 + 11.0 / 3, 157},
      {752 + 22.0 / 3, 178}, {752 + 22.0 / 3, 157}, {757.5, 175}, {757.5, 160}};
  ASSERT_EQ(centres.size(), 2 * expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    double x = 0, y = 0;
    std::sscanf(centres[2 * i].c_str(), "%lf %lf", &x, &y);
    // The dots' vertices are written to the drawing's own precision.
    EXPECT_NEAR(x, expected[i].first, 0.1) << i;
    EXPECT_NEAR(y, expected[i].second, 0.1) << i;
  }
}

// Every main bar lies inside the tie, and each face's bars run evenly from
// its top corner bar to its bottom one; an odd count puts its one extra bar
// on the right face. Worked by hand for n = 5 on the shallow 0.3 x 0.22
// section at S = 20: outline 750..765 x 169..180, tie 1 unit inside it
// (751..764 x 170..179), bar 1 at (752, 178), Vs = 11 - 2 - 2 = 7, Hs = 11.
// Left face bars 1, 2 at (752, 178), (752, 171); right face bars 3..5 at
// (763, 178), (763, 174.5), (763, 171). Spacing the right face like the
// left (7) put bar 5 at y 164, 5 units below the section; for n = 7 the left
// took four bars and the right three bars stopped 7/3 above the bottom row.
TEST(SectionSheet, ColumnMainBarsStayInsideTheSectionForEveryCount) {
  const double depths[] = {0.22, 0.5};
  for (double depth : depths) {
    for (int n : {3, 4, 5, 6, 7, 8, 9}) {
      FrameSheetRun run = SheetRun();
      const ColumnSectionType t = Column(0.3, depth, {n, 20, 1});
      const Lines centres = BarCentres(Drawn(DrawColumn(run, t)));
      ASSERT_EQ(centres.size(), 2u * n) << depth << " " << n;
      const ColumnSectionCell c = LayOutColumnSectionCell(run, 1);
      const double top = c.CornerBars[1].y, bottom = c.O[4].y + 2;
      std::vector<double> left, right;
      for (size_t i = 0; i < centres.size(); i += 2) {
        double x, y;
        std::sscanf(centres[i].c_str(), "%lf %lf", &x, &y);
        EXPECT_TRUE(x > c.T[1].x && x < c.T[2].x && y < c.T[1].y && y > c.T[4].y)
            << depth << " " << n << ": " << centres[i];
        (x < c.centre.x ? left : right).push_back(y);
      }
      EXPECT_EQ(left.size(), static_cast<size_t>(n / 2)) << depth << " " << n;
      EXPECT_EQ(right.size(), static_cast<size_t>(n - n / 2)) << depth << " " << n;
      for (const auto* face : {&left, &right}) {
        const size_t m = face->size();
        for (size_t j = 0; j < m; ++j) {
          const double expected = m > 1 ? top - (top - bottom) * j / (m - 1) : top;
          EXPECT_NEAR((*face)[j], expected, 0.051) << depth << " " << n << " bar " << j;
        }
      }
    }
  }
  FrameSheetRun run = SheetRun();
  EXPECT_EQ(BarCentres(Drawn(DrawColumn(run, Column(0.3, 0.22, {5, 20, 1})))),
            (Lines{"752.0 178.0", "752.0 178.0", "752.0 171.0", "752.0 171.0", "763.0 178.0", "763.0 178.0",
                   "763.0 174.5", "763.0 174.5", "763.0 171.0", "763.0 171.0"}));
}

TEST(SectionSheet, ColumnDiagonalsJoinOnlyPlacedBars) {
  const struct {
    int n;
    Lines diagonals;
  } cases[] = {
      {4, {"LINE text 752.000 178.000 763.000 157.000", "LINE text 752.000 157.000 763.000 178.000"}},
      {2, {"LINE text 752.000 178.000 763.000 178.000", "LINE text 752.000 178.000 763.000 178.000"}},
      {0, {}},
  };
  for (const auto& c : cases) {
    FrameSheetRun run = SheetRun();
    const Lines drawn = Drawn(DrawColumn(run, Column(0.3, 0.5, {c.n, 20, 1})));
    const Lines lines = Only(drawn, "LINE text");
    // Then the main-bar leader and line (none without bars) and the tie line.
    ASSERT_EQ(lines.size(), c.diagonals.size() + (c.n > 0 ? 3 : 1)) << c.n;
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + c.diagonals.size()), c.diagonals) << c.n;
    EXPECT_EQ(Only(drawn, "TEXT text").size(), c.n > 0 ? 5u : 3u) << c.n;
    for (const std::string& d : drawn) EXPECT_EQ(d.find("nan"), std::string::npos) << d;
  }
}

TEST(SectionSheet, ColumnWithExtraBars) {
  // n = 8 and 4 extra: 12 bars, 24 dots; the extra bars 60 mm (3 units)
  // inside the corner bars on the top and bottom rows.
  FrameSheetRun run = SheetRun();
  const Lines drawn = Drawn(DrawColumn(run, Column(0.3, 0.5, {8, 20, 1}, {4, 16, 2})));
  EXPECT_EQ(Only(drawn, "POLYLINE thep").size(), 24u);
  const Lines centres = BarCentres(drawn);
  EXPECT_EQ(Lines(centres.end() - 8, centres.end()),
            (Lines{"755.0 178.0", "755.0 178.0", "755.0 157.0", "755.0 157.0", "760.0 178.0", "760.0 178.0",
                   "760.0 157.0", "760.0 157.0"}));
  // Bracket: bar 4 (752, 157) up to (752, 183), bar 8 (763, 157) to bar 5's
  // top + 5, across to (768, 183), bubble at (771, 183).
  const Lines lines = Only(drawn, "LINE text");
  EXPECT_EQ(lines[0], "LINE text 752.000 157.000 752.000 183.000");
  EXPECT_EQ(lines[1], "LINE text 763.000 157.000 763.000 183.000");
  EXPECT_EQ(lines[2], "LINE text 752.000 183.000 768.000 183.000");
  // Extra-bar diagonals through the four extra bars.
  EXPECT_EQ(lines[3], "LINE text 755.000 178.000 760.000 157.000");
  EXPECT_EQ(lines[4], "LINE text 755.000 157.000 760.000 178.000");
  EXPECT_TRUE(Has(drawn, "CIRCLE text 771.000 183.000     3"));
}

// The main-bar bracket spans the side bars as drawn, whatever the extra-bar
// count: a 0.3 x 0.22 section at S = 20 (outline 750..765 x 169..180, bar 1 at
// (752, 178), Vs = 7, Hs = 11) with 4 main and 2 extra bars runs up from bar 2
// (752, 171) and bar 4 (763, 171) to y 178 + 5 = 183, across to 763 + 5 = 768,
// bubble at (771, 183), label centred over the bracket at (757.5, 186). Taking
// the bars from the count of main and extra bars less four (m = 2, h = 1)
// put the bubble at (760, 176), inside, and the label on the top-left corner.
TEST(SectionSheet, ColumnCalloutsStandOutsideTheSection) {
  const struct {
    double width, depth;
    int n, extra;
  } cases[] = {{0.3, 0.22, 4, 2}, {0.3, 0.22, 4, 4}, {0.3, 0.22, 2, 2}, {0.3, 0.22, 2, 4}, {0.3, 0.22, 4, 0},
               {0.3, 0.5, 6, 2},  {0.3, 0.5, 6, 4},  {0.3, 0.5, 8, 2},  {0.3, 0.5, 8, 4},  {0.3, 0.5, 8, 6},
               {0.3, 0.5, 8, 0},  {0.3, 0.5, 2, 0},  {0.6, 0.22, 4, 2}, {0.6, 0.22, 8, 4}, {0.6, 0.22, 4, 0},
               {0.22, 0.6, 8, 4}, {0.22, 0.6, 6, 0}};
  for (const auto& c : cases) {
    FrameSheetRun run = SheetRun();
    const std::string out = DrawColumn(run, Column(c.width, c.depth, {c.n, 20, 1}, {c.extra, 16, 2}));
    const std::vector<DrawnLine> outline = DrawnLinesOf(out, "0");
    ASSERT_EQ(outline.size(), 4u);
    DrawnBox section{"SECTION", 750, 180 - c.depth * 50, 750 + c.width * 50, 180};
    const std::vector<DrawnBox> boxes = DrawnBoxesOf(out, run.Drawing.StyleWidths[4]);
    EXPECT_EQ(TextsCrossed(boxes, outline), std::vector<std::string>{}) << c.n << " " << c.extra;
    EXPECT_EQ(OverlappingBoxes(boxes, {section}), std::vector<std::string>{}) << c.n << " " << c.extra;
  }
  FrameSheetRun run = SheetRun();
  const Lines drawn = Drawn(DrawColumn(run, Column(0.3, 0.22, {4, 20, 1}, {2, 16, 2})));
  const Lines lines = Only(drawn, "LINE text");
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
            (Lines{"LINE text 752.000 171.000 752.000 183.000", "LINE text 763.000 171.000 763.000 183.000",
                   "LINE text 752.000 183.000 768.000 183.000"}));
  EXPECT_TRUE(Has(drawn, "CIRCLE text 771.000 183.000     3"));
  EXPECT_TRUE(Has(drawn, "TEXT text 757.500 186.000 2.500 4%%c20"));
}

TEST(SectionSheet, TieCalloutLeftOfTheSection) {
  // xt = 750 + 1, ym = 180 - 12.5; texts at (xt - 11, ym + H), (xt - 15, ym - 1.5H).
  FrameSheetRun run = SheetRun();
  const Lines drawn = Drawn(DrawColumn(run, Column(0.3, 0.5, {4, 20, 1})));
  EXPECT_TRUE(Has(drawn, "LINE text 751.000 167.500 736.000 167.500"));
  EXPECT_TRUE(Has(drawn, "CIRCLE text 733.000 167.500     3"));
  EXPECT_TRUE(Has(drawn, "TEXT text 740.000 170.000 2.500 %%c8"));
  EXPECT_TRUE(Has(drawn, "TEXT text 736.000 163.750 2.500 a200"));
  EXPECT_TRUE(Has(drawn, "TEXT text 733.000 167.500 2.500 6"));
  EXPECT_EQ(Only(drawn, "TEXT Gchan"), Lines{"TEXT Gchan 757.500 195.000 3.750 %%u9-9%%u"});
}

// A beam or column whose member has no stirrup or tie zones gets no callout
// of a 0 mm bar at 0 mm spacing: such a detail cannot be built.
TEST(SectionSheet, NoStirrupOrTieCalloutWithoutAZone) {
  FrameSheetRun run = SheetRun();
  run.BeamSectionTypes.push_back(Web(3));
  const Lines beam = Drawn(Draw(run));
  EXPECT_EQ(Only(beam, "TEXT text"), Lines{});
  EXPECT_EQ(Only(beam, "CIRCLE text"), Lines{});
  ColumnSectionType column = Column(0.3, 0.5, {4, 20, 1});
  column.Tie = FrameTieZoneRow{};
  for (const std::string& line : Drawn(DrawColumn(run, column))) {
    EXPECT_EQ(line.find("%%c0"), std::string::npos) << line;
    EXPECT_EQ(line.find(" a0"), std::string::npos) << line;
  }
}

TEST(SectionSheet, RoundColumnAlwaysAtOneToTwenty) {
  FrameSheetRun run = SheetRun(25);
  const Lines drawn = Drawn(DrawColumn(run, Column(0.4, 0, {4, 20, 1})));
  EXPECT_EQ(Only(drawn, "CIRCLE 0"), Lines{"CIRCLE 0 750.000 180.000 10.000"});
  EXPECT_EQ(Only(drawn, "CIRCLE ThepDai"), Lines{"CIRCLE ThepDai 750.000 180.000 9.000"});
  // Bars on radius 8 at 90, 180, 270 and 360 degrees.
  EXPECT_EQ(BarCentres(drawn), (Lines{"750.0 188.0", "750.0 188.0", "742.0 180.0", "742.0 180.0", "750.0 172.0",
                                      "750.0 172.0", "758.0 180.0", "758.0 180.0"}));
  EXPECT_EQ(Only(drawn, "TEXT Gchan"), Lines{"TEXT Gchan 750.000 205.000 3.750 %%u9-9%%u"});
  // Main-bar leader from bar 4 at 60 degrees, 10 long.
  EXPECT_TRUE(Has(drawn, "LINE text 758.000 180.000 763.000 188.660"));
}

TEST(SectionSheet, RoundColumnWithoutBarsHasNoMainCallout) {
  FrameSheetRun run = SheetRun();
  const Lines drawn = Drawn(DrawColumn(run, Column(0.4, 0, {0, 0, 0})));
  EXPECT_EQ(Only(drawn, "POLYLINE thep").size(), 0u);
  EXPECT_EQ(Only(drawn, "LINE text"), Lines{"LINE text 741.000 180.000 726.000 180.000"});
}

TEST(SectionSheet, BeamOnlySheetLeavesOutTheColumns) {
  for (const char* word : {"dLt", "dam"}) {
    FrameSheetRun run = SheetRun();
    run.ModeWord = word;
    run.BeamSectionTypes.push_back(Web());
    for (int j = 0; j < 5; ++j) run.ColumnSectionTypes.push_back(Column(0.3, 0.5, {4, 20, 1}));
    PositionLog log;
    std::string out;
    WriteSectionSheetEntities(out, run);
    const bool columns = std::string(word) == "dam";
    // One beam: 50 + 10 in one step; five columns 2 apart.
    EXPECT_EQ(log.positions, columns ? (std::vector<int>{60, 62, 64, 66, 68, 70}) : (std::vector<int>{60}));
    // The titles of the sections, of the steel schedule and of the frame.
    EXPECT_EQ(Only(Drawn(out), "TEXT Gchan").size(), columns ? 8u : 3u) << word;
  }
}

TEST(SectionSheet, DimensionSlotsOfBeamsAndColumns) {
  const struct {
    int S;
    double margin;
  } cases[] = {{20, 20}, {25, 15}};
  for (const auto& c : cases) {
    FrameSheetRun run = SheetRun(c.S);
    run.BeamSectionTypes.push_back(Web());
    run.ColumnSectionTypes.push_back(Column(0.4, 0, {4, 20, 1}));
    run.ColumnSectionTypes.push_back(Column(0.3, 0.5, {4, 20, 1}));
    const std::vector<DimensionSlot> slots = SectionDimensionSlots(run);
    ASSERT_EQ(slots.size(), 4u);
    const BeamSectionCell b = LayOutBeamSectionCell(run, 1);
    EXPECT_NEAR(slots[1][2], b.P[8].y - c.margin, 1e-9) << c.S;
    EXPECT_NEAR(slots[1][5], 350, 1e-9) << c.S;
    // xD = x0 + (300 + 100) / S + 25.
    EXPECT_NEAR(slots[1][9], 350 + 400.0 / c.S + 25, 1e-9) << c.S;
    EXPECT_NEAR(slots[1][16], 180, 1e-9) << c.S;
    // Round, radius 10 at (750, 180): diameter dimension 12 below, no depth.
    EXPECT_NEAR(slots[2][1], 760, 1e-9);
    EXPECT_NEAR(slots[2][2], 158, 1e-9);
    EXPECT_NEAR(slots[2][5], 740, 1e-9);
    EXPECT_EQ(slots[2][9], 0);
    // Rectangular, cell 2 at x 830: right face 830 + W, depth line 10 right.
    const ColumnSectionCell col = LayOutColumnSectionCell(run, 2);
    EXPECT_NEAR(slots[3][1], col.O[2].x, 1e-9);
    EXPECT_NEAR(slots[3][2], col.O[3].y - 15, 1e-9);
    EXPECT_NEAR(slots[3][9], col.O[2].x + 10, 1e-9);
    EXPECT_NEAR(slots[3][14], col.O[3].y, 1e-9);
  }
  FrameSheetRun beamOnly = SheetRun();
  beamOnly.ModeWord = "DLT";
  beamOnly.BeamSectionTypes.push_back(Web());
  beamOnly.ColumnSectionTypes.push_back(Column(0.3, 0.5, {4, 20, 1}));
  EXPECT_EQ(SectionDimensionSlots(beamOnly).size(), 2u);
}

// The block names and DIMENSION names in the order written.
Lines Names(const std::string& out, const char* entity) {
  Lines names;
  const std::string head = std::string("  0\r\n") + entity + "\r\n";
  for (std::size_t at = out.find(head); at != std::string::npos; at = out.find(head, at + 1)) {
    const std::size_t name = out.find("  2\r\n", at) + 5;
    names.push_back(out.substr(name, out.find("\r\n", name) - name));
  }
  return names;
}

TEST(SectionSheet, BeamDimensionBlocksAndEntitiesWorkedByHand) {
  // The 0.3 x 0.6 web at (350, 180), S 20, F 50: xR 365, yB 150, margin 20;
  // xD = 350 + 400 / 20 + 25 = 395; arrow C 1.5, text height 3.0.
  FrameSheetRun run = SheetRun();
  run.BeamSectionTypes.push_back(Web());
  std::string blocks, entities;
  WriteSectionDimensionBlocks(blocks, run);
  EXPECT_EQ(run.SectionBlockCount, 2);
  WriteBeamSectionDimensions(entities, run);
  EXPECT_EQ(run.SectionBlockCount, 2);
  const Lines b = Drawn(blocks);
  EXPECT_EQ(b, (Lines{"BLOCK 0 *D0     65 0.0 0.0 *D",
                      // extension lines from D6 + 40 / S = 137 down to D2 = 130
                      "LINE 0 BYBLOCK 350.0 137.0 350.0 130.0", "LINE 0 BYBLOCK 365.0 137.0 365.0 130.0",
                      // the dimension line 40 / S above D2, 20 / S past both ends; the ticks
                      "LINE 0 BYBLOCK 349.0 132.0 366.0 132.0", "LINE 0 BYBLOCK 348.5 130.5 351.5 133.5",
                      "LINE 0 BYBLOCK 363.5 130.5 366.5 133.5", "TEXT 0 BYBLOCK 357.5 130.0 3.0 300",
                      "POINT DEFPOINTS BYBLOCK      0 350.0 135.0", "POINT DEFPOINTS BYBLOCK      0 365.0 135.0",
                      "POINT DEFPOINTS BYBLOCK      0 365.0 130.0", "ENDBLK 0", "BLOCK 0 *D1     65 0.0 0.0 *D",
                      // the depth's extension lines start 60 / F = 1.2 left of xD and end 20 / F past D13
                      "LINE 0 BYBLOCK 393.8 150.0 398.4 150.0", "LINE 0 BYBLOCK 393.8 180.0 398.4 180.0",
                      "LINE 0 BYBLOCK 397.0 149.0 397.0 181.0", "LINE 0 BYBLOCK 395.5 151.5 398.5 148.5",
                      "LINE 0 BYBLOCK 395.5 181.5 398.5 178.5", "TEXT 0 BYBLOCK 397.0 165.0 3.0 600 90.0 0.850 ROMANS",
                      "POINT DEFPOINTS BYBLOCK      0 398.0 150.0", "POINT DEFPOINTS BYBLOCK      0 398.0 180.0",
                      "POINT DEFPOINTS BYBLOCK      0 395.0 180.0", "ENDBLK 0"}));
  // The width text's alignment point D4 + C + 20 / S = 134.5, the depth's D11 + C = 394.5.
  EXPECT_NE(blocks.find(" 72\r\n     1\r\n 11\r\n357.5\r\n 21\r\n134.5\r\n 31\r\n0.0\r\n 73\r\n     2\r\n"),
            std::string::npos);
  EXPECT_NE(blocks.find(" 11\r\n394.5\r\n 21\r\n165.0\r\n"), std::string::npos);
  // The entities: the block's definition points with three decimals, z "  0.0"
  // (the last z is the only one the listing keeps).
  EXPECT_EQ(Drawn(entities),
            (Lines{"DIMENSION text *D0 365.000 130.000 357.500 132.000 300 350.000 135.000 365.000 135.000   0.0 CTVASK",
                   "DIMENSION text *D1 398.000 180.000 393.000 165.000 600 395.000 150.000 395.000 180.000   0.0 CTVASK "
                   "90.0"}));
  EXPECT_NE(entities.find(" 30\r\n  0.0\r\n"), std::string::npos);
  EXPECT_TRUE(entities.ends_with("  3\r\nCTVASK\r\n 50\r\n90.0\r\n"));
}

TEST(SectionSheet, DimensionTextIsTheSectionsMillimetres) {
  // A 0.3 m deep, 0.22 m wide beam at both section scales; round 0.4 m.
  for (int S : {20, 25}) {
    FrameSheetRun run = SheetRun(S);
    BeamSectionType t = Web();
    t.Width = 0.22;
    t.Depth = 0.3;
    run.BeamSectionTypes.push_back(t);
    run.ColumnSectionTypes.push_back(Column(0.4, 0, {4, 20, 1}));
    run.ColumnSectionTypes.push_back(Column(0.3, 0.5, {4, 20, 1}));
    const std::vector<SectionDimension> list = SectionDimensionList(run);
    ASSERT_EQ(list.size(), 5u);
    Lines texts;
    for (const SectionDimension& d : list) texts.push_back(d.Text);
    EXPECT_EQ(texts, (Lines{"220", "300", "400", "300", "500"})) << S;
  }
}

TEST(SectionSheet, DimensionBlocksAndEntitiesNumberAlike) {
  const struct {
    const char* name;
    int beams;
    std::vector<double> columnDepths;  // 0: round
    const char* mode;
    Lines blocks;
  } cases[] = {
      {"one beam, one rectangular column", 1, {0.5}, "dam", {"*D0", "*D1", "*D2", "*D3"}},
      {"two beams, round, rectangular", 2, {0, 0.5}, "", {"*D0", "*D1", "*D2", "*D3", "*D4", "*D5", "*D6"}},
      {"rectangular, round, rectangular", 0, {0.5, 0, 0.5}, "", {"*D0", "*D1", "*D2", "*D3", "*D4"}},
      {"beam-only sheet", 2, {0.5, 0}, "Dlt", {"*D0", "*D1", "*D2", "*D3"}},
      {"no sections", 0, {}, "", {}},
  };
  for (const auto& c : cases) {
    FrameSheetRun run = SheetRun();
    run.ModeWord = c.mode;
    for (int i = 1; i <= c.beams; ++i) run.BeamSectionTypes.push_back(Web(i));
    for (double depth : c.columnDepths) run.ColumnSectionTypes.push_back(Column(0.4, depth, {4, 20, 1}));
    std::string blocks;
    WriteSectionDimensionBlocks(blocks, run);
    const int count = static_cast<int>(c.blocks.size());
    EXPECT_EQ(run.SectionBlockCount, count) << c.name;
    EXPECT_EQ(Names(blocks, "BLOCK"), c.blocks) << c.name;
    // The entities reset the count for the beams and count on over the columns.
    std::string entities;
    WriteSectionSheetEntities(entities, run);
    EXPECT_EQ(run.SectionBlockCount, count) << c.name;
    EXPECT_EQ(Names(entities, "DIMENSION"), c.blocks) << c.name;
    // Every block has its definition name "*D" and three definition points.
    EXPECT_EQ(Only(Drawn(blocks), "POINT DEFPOINTS").size(), 3u * count) << c.name;
  }
  // The round section's one block: its diameter 400 across 2r = 20.
  FrameSheetRun run = SheetRun();
  run.ColumnSectionTypes.push_back(Column(0.4, 0, {4, 20, 1}));
  std::string blocks;
  WriteSectionDimensionBlocks(blocks, run);
  EXPECT_EQ(Only(Drawn(blocks), "TEXT"), Lines{"TEXT 0 BYBLOCK 750.0 159.5 3.0 400"});
}

TEST(SectionSheet, SectionDimStyleIsTheElevationsLayout) {
  FrameSheetRun run = SheetRun();
  std::string sheet, elevation;
  WriteSectionDimStyleTable(sheet, run);
  WriteDimStyleTable(elevation, run.Drawing);
  EXPECT_EQ(sheet, elevation);
  EXPECT_NE(sheet.find("147\r\n0.1\r\n"), std::string::npos);
  EXPECT_NE(sheet.find("146\r\n0.0\r\n"), std::string::npos);
  EXPECT_TRUE(sheet.ends_with("0\r\nENDTAB\r\n"));
}

TEST(SectionSheet, BubbleRadiusIsAnInteger) {
  std::string out;
  WriteSectionBubble(out, "text", 370, 184);
  EXPECT_EQ(out, "  0\r\nCIRCLE\r\n  8\r\ntext\r\n10\r\n370.000\r\n20\r\n184.000\r\n30\r\n0.000\r\n40\r\n    3\r\n");
}

}  // namespace
}  // namespace zeb
