#include "membersheet/section_details.h"

#include <cmath>

#include <gtest/gtest.h>

#include "dxf/tests/text_boxes.h"
#include "membersheet/beam_elevation.h"
#include "membersheet/beam_sections.h"
#include "membersheet/section_callouts.h"
#include "membersheet/tests/member_test_files.h"

namespace zeb {
namespace {

// Sections at 1:20: u = 0.05 units per mm, 50 units per metre.
constexpr double kTol = 1e-3;

BeamSectionRow Section(double tL = 0, double dL = 0, double tR = 0, double dR = 0) {
  BeamSectionRow s;
  s.Width = 0.22, s.Height = 0.5;
  s.LeftSlabTop = tL, s.LeftSlabThickness = dL, s.RightSlabTop = tR, s.RightSlabThickness = dR;
  s.StirrupMark = 9, s.StirrupDiameter = 6, s.StirrupSpacing = 200;
  return s;
}

MemberSheetRun EmptyRun() {
  MemberSheetRun run;
  SetDefaultDrawingTables(run.tables);
  return run;
}

TEST(BeamSectionDetails, OutlineByTheSlabStubs) {
  const MemberSheetRun run = EmptyRun();
  const struct {
    const char* what;
    BeamSectionRow s;
    std::size_t outline;
  } cases[] = {
      {"no stub", Section(), 4},
      {"both", Section(0, 0.1, 0, 0.1), 24},
      {"left only", Section(0, 0.1, 0, 0), 14},
      {"right only", Section(0, 0, 0, 0.1), 14},
  };
  for (const auto& c : cases) {
    std::string out;
    DrawSection(out, run, c.s, {100, 50}, 1);
    std::size_t outline = 0;
    for (const DrawnLine& l : DrawnLinesOf(out)) outline += l.layer == "0";
    EXPECT_EQ(outline, c.outline) << c.what;
  }
  // The plain rectangle 11 × 25 and the stirrup 1 (20 mm) inside it.
  std::string out;
  DrawSection(out, run, Section(), {100, 50}, 2);
  const std::vector<DrawnLine> lines = DrawnLinesOf(out);
  EXPECT_NEAR(lines[1].x1, 111, kTol);
  EXPECT_NEAR(lines[2].y1, 25, kTol);
  EXPECT_EQ(lines[4].layer, "thep");
  EXPECT_NEAR(lines[4].x1, 101, kTol);
  EXPECT_NEAR(lines[4].y1, 49, kTol);
  EXPECT_NEAR(lines[4].x2, 110, kTol);
  const std::vector<DrawnEntity> texts = EntitiesOf(out, "TEXT");
  EXPECT_EQ(texts.back().Str("1"), "%%u2-2");
  EXPECT_NEAR(texts.back().Num("10"), 105.5, kTol);
  EXPECT_NEAR(texts.back().Num("20"), 65, kTol);
}

TEST(BeamSectionDetails, StubPointsAndBreakMarks) {
  // Right slab top 0.1 and thickness 0.12 m: 5 and 6 units; the stub reaches
  // 100 mm = 5 units beyond the side; the break zigzag sits at 2/5 and 3/5.
  const SectionGeometry g = ComputeSectionGeometry(EmptyRun(), Section(0, 0, 0.1, 0.12), {100, 50});
  EXPECT_NEAR(g.x[4], 116, kTol);
  EXPECT_NEAR(g.y[4], 45, kTol);
  EXPECT_NEAR(g.y[5], 39, kTol);
  EXPECT_NEAR(g.y[13], 45 - 2.4, kTol);
  EXPECT_NEAR(g.x[14], 117, kTol);
  EXPECT_NEAR(g.x[15], 115, kTol);
  EXPECT_NEAR(g.y[16], 45 - 3.6, kTol);
  EXPECT_NEAR(g.cx[4], 110, kTol);
  EXPECT_NEAR(g.cy[4], 26, kTol);
}

TEST(BeamSectionDetails, PlacementAndTheAreaTheSectionsTake) {
  dam_l_t beam;
  AddSpan(beam, 0, 6, 3.6, 0.3, 0.3, 0.5);
  MemberSheetRun run = RunWith(beam);
  run.MemberBeams[1].SectionRows.assign(4, Section());
  std::string out;
  DrawBeamSections(out, run, 1);
  // X0 = 6·25 + 40 = 190, then 270 and 350; the area ends 80·3 + 20 = 260
  // right of the beam's end.
  EXPECT_NEAR(BeamSectionOrigin(run, 1, 1).x, 190, kTol);
  EXPECT_NEAR(BeamSectionOrigin(run, 1, 3).x, 350, kTol);
  EXPECT_NEAR(BeamSectionOrigin(run, 1, 3).y, 90, kTol);
  EXPECT_NEAR(run.MemberBeams[1].SectionAreaRight, 150 + 260, kTol);
  EXPECT_NEAR(run.MemberBeams[1].SectionAreaWidth, 240, kTol);
  EXPECT_EQ(EntitiesOf(out, "TEXT").back().Str("1"), "%%u3-3");

  // With columns in the file only beam 1 draws its sections here.
  MemberSheetRun second = RunWith(beam, 1);
  second.MemberBeams.push_back(second.MemberBeams[1]);
  second.MemberBeamCount = 2;
  second.MemberBeams[2].SectionRows.assign(2, Section());
  std::string none;
  DrawBeamSections(none, second, 2);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(second.MemberBeams[2].SectionAreaRight, 0);
}

// The circle of the first callout and the line before it.
struct FirstCallout {
  DrawnLine line;
  double cx = 0, cy = 0;
};

FirstCallout CalloutOf(const BeamSectionRow& s, int group) {
  const MemberSheetRun run = EmptyRun();
  const SectionGeometry g = ComputeSectionGeometry(run, s, {100, 50});
  std::string out;
  DrawBarGroupCallout(out, run, g, s, group);
  FirstCallout f;
  const std::vector<DrawnLine> lines = DrawnLinesOf(out);
  if (lines.empty()) return f;
  f.line = lines.back();
  const DrawnEntity c = EntitiesOf(out, "CIRCLE").at(0);
  f.cx = c.Num("10"), f.cy = c.Num("20");
  return f;
}

TEST(BeamSectionCallouts, PositionsTable) {
  // Stirrup corners of the 0.22 × 0.5 section at (100, 50): C1 (101, 49),
  // C2 (110, 49), C3 (101, 26), C4 (110, 26); corner bars 1 further in:
  // TL (102, 48), TR (109, 48), BL (102, 27), BR (109, 27).
  BeamSectionRow s = Section();
  s.BarGroups[1] = {2, 4, 16};
  s.BarGroups[3] = {2, 5, 14};
  s.BarGroups[5] = {2, 6, 20};
  s.BarGroups[9] = {2, 7, 12};
  const struct {
    int group;
    double freeX, otherX, lineY, circleX;
  } cases[] = {
      // "2%%c16", len 5 (the sign counts two): from TL.x + 10 to TL.x at 48 + 6; circle 12.5 right.
      {1, 112, 102, 54, 114.5},
      // Second top layer at 49 − 3 = 46, leaders down 2: from C1x − 2 − 6,
      // but its label beside the circle, 5 × 2.5 × 0.75 = 9.375 wide, ends a
      // quarter text height left of the face, at 100 − 0.625, and so reaches
      // 99.375 − 9.375 = 90: the line goes on to there and the circle beyond.
      {3, 90, 109, 44, 87.5},
      // Main bottom bars: from C4x + 10 to BL.x at 27 − 7.
      {5, 120, 102, 20, 122.5},
      // Web bars "2%%c12" at (48 + 27)/2 = 37.5, down 3: from C3x − 2 − 7.5,
      // on to the end of the label that ends 0.625 left of the face: 90.
      {9, 90, 109, 34.5, 87.5},
  };
  for (const auto& c : cases) {
    const FirstCallout f = CalloutOf(s, c.group);
    EXPECT_NEAR(f.line.x1, c.freeX, kTol) << c.group;
    EXPECT_NEAR(f.line.x2, c.otherX, kTol) << c.group;
    EXPECT_NEAR(f.line.y1, c.lineY, kTol) << c.group;
    EXPECT_NEAR(f.cx, c.circleX, kTol) << c.group;
    EXPECT_NEAR(f.cy, c.lineY, kTol) << c.group;
  }
  // A left slab stub (45 to 50 high, its break mark out to 100 − 5 − 1 = 94)
  // moves the second top layer's label, level with it, to end at 94 − 0.625:
  // the line reaches 93.375 − 9.375 = 84.
  BeamSectionRow stub = Section(0, 0.1);
  stub.BarGroups[3] = {2, 5, 14};
  EXPECT_NEAR(CalloutOf(stub, 3).line.x1, 84, kTol);
}

// Each group's label stands clear of its circle, in sections with and
// without slab stubs and with single or paired extra bars.
TEST(BeamSectionCallouts, NoLabelUnderItsCircle) {
  const MemberSheetRun run = EmptyRun();
  for (const BeamSectionRow& base : {Section(), Section(0, 0.1, 0, 0.1)}) {
    for (const bool single : {false, true}) {
      BeamSectionRow s = base;
      for (const int g : {1, 3, 5, 7}) s.BarGroups[g] = {2, g, 16};
      const std::vector<int> extra = single ? std::vector<int>{2, 6} : std::vector<int>{4, 8};
      for (const int g : extra) s.BarGroups[g] = {single ? 1 : 2, g, 16};
      s.BarGroups[9] = {2, 9, 12};
      const SectionGeometry geometry = ComputeSectionGeometry(run, s, {100, 50});
      for (int g = 1; g <= 9; ++g) {
        if (s.BarGroups[g].Count == 0) continue;
        std::string out;
        DrawBarGroupCallout(out, run, geometry, s, g);
        std::vector<DrawnBox> labels, circles;
        for (const DrawnBox& b : DrawnBoxesOf(out)) (b.circle ? circles : labels).push_back(b);
        EXPECT_EQ(OverlappingBoxes(labels, circles), std::vector<std::string>{})
            << g << " " << single << " " << base.LeftSlabThickness;
      }
    }
  }
}

// Every label stands a quarter text height (0.625) clear of the section's
// faces, with and without slab stubs, at 1:20 and 1:25. The web bars' "4%%c12"
// (5 characters, 5 × 2.5 × 0.75 = 9.375 wide) was centred 0.75 × 5 = 3.75
// left of C1x = 101 at 1:20: its box ran to 97.25 + 4.6875 = 101.94, across
// the web's left face at 100; it must end at 100 − 0.625 = 99.375 or before.
TEST(BeamSectionCallouts, LabelsStandClearOfTheFaces) {
  for (const int scale : {20, 25}) {
    MemberSheetRun run = EmptyRun();
    run.tables.SectionScale = scale;
    for (const BeamSectionRow& base : {Section(), Section(0, 0.1, 0, 0.1), Section(0, 0.1), Section(0, 0, 0, 0.1)}) {
      for (const bool single : {false, true}) {
        for (const int web : {2, 4}) {
          BeamSectionRow s = base;
          for (const int g : {1, 3, 5, 7}) s.BarGroups[g] = {2, g, 16};
          for (const int g : single ? std::vector<int>{2, 6} : std::vector<int>{4, 8})
            s.BarGroups[g] = {single ? 1 : 2, g, 16};
          s.BarGroups[9] = {web, 9, 12};
          std::string section;
          DrawSection(section, run, s, {100, 50}, 1);
          const SectionGeometry geometry = ComputeSectionGeometry(run, s, {100, 50});
          std::vector<DrawnBox> labels;
          for (int g = 1; g <= 9; ++g) {
            if (s.BarGroups[g].Count == 0) continue;
            std::string out;
            DrawBarGroupCallout(out, run, geometry, s, g);
            for (DrawnBox b : DrawnBoxesOf(out)) {
              if (b.circle) continue;
              b.x0 -= 0.625, b.x1 += 0.625, b.y0 -= 0.625, b.y1 += 0.625;
              labels.push_back(b);
            }
          }
          EXPECT_EQ(TextsCrossed(labels, DrawnLinesOf(section, run.tables.LayerNames[1])), std::vector<std::string>{})
              << scale << " " << base.LeftSlabThickness << " " << base.RightSlabThickness << " " << single << " "
              << web;
        }
      }
    }
  }
}

TEST(BeamSectionCallouts, SingleAndAdditionalBarsShareTheTop) {
  BeamSectionRow s = Section();
  s.BarGroups[2] = {1, 3, 16};
  s.BarGroups[4] = {2, 4, 16};
  // Both present: the single bar's callout goes right of the section (C2x +
  // 7 + 1.2·5 = 123, on to its label's end 120 + 4.6875) and the additional
  // bars sit at the quarter points.
  EXPECT_NEAR(CalloutOf(s, 2).line.x1, 124.6875, kTol);
  EXPECT_NEAR(CalloutOf(s, 4).line.x2, 102 + 3 * 7.0 / 4, kTol);
  // Alone: left (TL.x − 6 = 96, on to 99 − 4.6875) and the third points.
  BeamSectionRow alone = s;
  alone.BarGroups[4] = {};
  EXPECT_NEAR(CalloutOf(alone, 2).line.x1, 94.3125, kTol);
  alone = s;
  alone.BarGroups[2] = {};
  EXPECT_NEAR(CalloutOf(alone, 4).line.x2, 102 + 2 * 7.0 / 3, kTol);
}

// With the main top bars "2%%c18" (group 1) too, on the 0.22 beam (stirrup
// corners x 101 and 110): their line runs from TL.x = 102 to 102 + 5 + 5 =
// 112 (the label's end, 107 + 4.6875, is short of it) and their circle to
// 112 + 5 = 117, at the height of the single bar's label, whose left end
// stood at 120 − 4.6875 = 115.3125. It moves 117 + 0.625 − 115.3125 =
// 2.3125 right: its line then ends at 124.6875 + 2.3125 = 127.
TEST(BeamSectionCallouts, TheSingleTopBarStandsClearOfTheMainTopBarsCircle) {
  BeamSectionRow s = Section();
  s.BarGroups[1] = {2, 1, 18};
  s.BarGroups[2] = {1, 3, 16};
  s.BarGroups[4] = {2, 4, 16};
  EXPECT_NEAR(CalloutOf(s, 2).line.x1, 127, kTol);
}

// Sweep: beams 0.22 to 0.4 wide, with and without slab stubs, bars of 12 to
// 25 mm in every top group: the callouts over the section stand on none of
// each other.
TEST(BeamSectionCallouts, TheTopCalloutsStandOnNoneOfEachOther) {
  const MemberSheetRun run = EmptyRun();
  for (const double width : {0.22, 0.25, 0.3, 0.4}) {
    for (const BeamSectionRow& base : {Section(), Section(0, 0.1, 0, 0.1)}) {
      for (const int d : {12, 16, 20, 25}) {
        BeamSectionRow s = base;
        s.Width = width;
        s.BarGroups[1] = {2, 1, d};
        s.BarGroups[2] = {1, 12, d};
        s.BarGroups[4] = {2, 4, d};
        const SectionGeometry geometry = ComputeSectionGeometry(run, s, {100, 50});
        std::vector<std::vector<DrawnBox>> groups;
        for (const int g : {1, 2, 4}) {
          std::string out;
          DrawBarGroupCallout(out, run, geometry, s, g);
          groups.push_back(DrawnBoxesOf(out));
        }
        for (std::size_t a = 0; a < groups.size(); ++a)
          for (std::size_t b = a + 1; b < groups.size(); ++b)
            EXPECT_EQ(OverlappingBoxes(groups[a], groups[b]), std::vector<std::string>{})
                << width << " " << base.LeftSlabThickness << " " << d << " " << a << " " << b;
      }
    }
  }
}

TEST(BeamSectionCallouts, WebBarsOfThreeGiveNothingOfFourACross) {
  const MemberSheetRun run = EmptyRun();
  BeamSectionRow s = Section();
  const SectionGeometry g = ComputeSectionGeometry(run, s, {100, 50});
  const struct {
    int count;
    std::size_t lines, discs;
  } cases[] = {{3, 0, 0}, {4, 3, 4}, {2, 3, 2}};
  for (const auto& c : cases) {
    s.BarGroups[9] = {c.count, 7, 12};
    std::string out;
    DrawBarGroupCallout(out, run, g, s, 9);
    EXPECT_EQ(DrawnLinesOf(out).size(), c.lines) << c.count;
    EXPECT_EQ(EntitiesOf(out, "POLYLINE").size(), c.discs) << c.count;
  }
}

TEST(BeamSectionCallouts, TheStirrupCalloutStepsAwayFromAShallowWeb) {
  const MemberSheetRun run = EmptyRun();
  // D = (0.25 − (tR + dR))·50: 0.25 − 0.1 → 7.5 > 4: 1 unit; 0.25 − 0.2 →
  // 2.5: 6 units. "a200" has 4 characters: line to C2x + e + 8.
  const struct {
    double tR, e;
  } cases[] = {{0.1, 1}, {0.2, 6}};
  for (const auto& c : cases) {
    const BeamSectionRow s = Section(0, 0, c.tR, 0);
    const SectionGeometry g = ComputeSectionGeometry(run, s, {100, 50});
    std::string out;
    DrawStirrupCallout(out, run, g, s);
    const DrawnLine l = DrawnLinesOf(out).at(0);
    EXPECT_NEAR(l.x1, 110, kTol);
    EXPECT_NEAR(l.x2, 110 + c.e + 8, kTol);
    EXPECT_NEAR(l.y1, 37.5, kTol);
    const std::vector<DrawnEntity> texts = EntitiesOf(out, "TEXT");
    EXPECT_EQ(texts[0].Str("1"), "9");
    EXPECT_EQ(texts[1].Str("1"), "%%c6");
    EXPECT_EQ(texts[2].Str("1"), "a200");
    EXPECT_NEAR(texts[1].Num("10"), 110 + c.e + 4, kTol);
  }
}

TEST(BeamSectionCutNumbers, AShortSpanHasNoMiddleNumber) {
  dam_l_t beam;
  AddSpan(beam, 0, 2.0, 0, 0.3, 0.4, 0.5);
  AddSpan(beam, 2.0, 8.0, 0, 0.3, 0.4, 0.5);
  MemberSheetRun run = RunWith(beam);
  SelectBeamSections(run, 1);
  run.MemberBeams[1].SectionCuts[6].CutNumber = 12;
  std::string out;
  DrawSectionCutNumbers(out, run, 1);
  const std::vector<DrawnEntity> texts = EntitiesOf(out, "TEXT");
  ASSERT_EQ(texts.size(), 10u);  // 2 for the 2.0 m span, 3 for the other, twice
  // The start cut 0.25 m into span 1: 0.25·25 + 3 = 9.25; above at 6.25 +
  // 5, below at 6.25 − 5 − 12.5.
  EXPECT_NEAR(texts[0].Num("10"), 9.25, kTol);
  EXPECT_NEAR(texts[0].Num("20"), 11.25, kTol);
  EXPECT_NEAR(texts[1].Num("20"), -11.25, kTol);
  // A two-digit number at an end cut: 7.75·25 − 0.4·500/40 = 188.75, its
  // tick 2.5·0.75·2 = 3.75 right of it and 1.875 each way.
  EXPECT_EQ(texts[8].Str("1"), "12");
  EXPECT_NEAR(texts[8].Num("10"), 188.75, kTol);
  const std::vector<DrawnLine> ticks = DrawnLinesOf(out);
  EXPECT_NEAR(ticks[8].x1, 192.5, kTol);
  EXPECT_NEAR(ticks[8].y1 - ticks[8].y2, 3.75, kTol);

  // The one-file drawing: the same cuts from the running list, ticks growing
  // with the number; the span of 2.0 m still uses three entries.
  MemberSheetRun one = RunWith(beam, 1);
  SelectCombinedSections(one);
  one.CombinedCuts[6].CutNumber = 12;
  std::string combined;
  EXPECT_EQ(DrawCombinedSectionCutNumbers(combined, one, 1, 0), 6);
  const std::vector<DrawnLine> grown = DrawnLinesOf(combined);
  ASSERT_EQ(grown.size(), 10u);
  EXPECT_NEAR(grown[8].y1 - grown[8].y2, 7.5, kTol);
  EXPECT_NEAR(grown[0].y1 - grown[0].y2, 3.75, kTol);
}

// A top row from 1.5 to 5 m of a 6 m span has its callout at 3 m (75), its
// label from 75 to 85 and up to 6.25 + 5.75 = 12; the middle cut at 3.25 m
// would put its number at 81.25 + 3 = 84.25, 11.25 high, on that label. The
// number steps up past it: 12 + 1 + 1.875 (half its tick) = 14.875.
TEST(BeamSectionCutNumbers, ANumberStepsAwayFromACalloutItWouldStandOn) {
  dam_l_t beam;
  AddSpan(beam, 0, 6, 0, 0.3, 0.3, 0.5);
  beam.MainBars.push_back(Bar(1, 2, 1.5, 1, 5, 1));
  MemberSheetRun run = RunWith(beam);
  run.MemberBeams[1].MainBars[1].TopBarMark = -1;
  SelectBeamSections(run, 1);
  std::string callouts, numbers, before;
  std::vector<DxfBox> taken;
  DrawBeamBarCallouts(callouts, run, 1, "text", &taken);
  DrawSectionCutNumbers(before, run, 1);
  DrawSectionCutNumbers(numbers, run, 1, taken);
  EXPECT_NE(OverlappingBoxes(DrawnBoxesOf(callouts), DrawnBoxesOf(before)), std::vector<std::string>{});
  EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(callouts), DrawnBoxesOf(numbers)), std::vector<std::string>{});
  const std::vector<DrawnEntity> texts = EntitiesOf(numbers, "TEXT");
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_NEAR(texts[2].Num("10"), 84.25, kTol);
  EXPECT_NEAR(texts[2].Num("20"), 14.875, kTol);
  // The others stand where they always did.
  EXPECT_NEAR(texts[0].Num("20"), 11.25, kTol);
  EXPECT_NEAR(texts[3].Num("20"), -11.25, kTol);
}

// Span 2 (6 .. 12 m, 0.3 deep) starts on a support 0.5 wide: its first cut,
// 0.15 m past the axis (x 153.75), lies inside the support, whose stubs'
// right face stands at 6.25 m (156.25). Its number, one digit, stood at
// 153.75 + 3 = 156.75, its box from 156.75 − 1.25 × 0.75 = 155.81 (across
// the face); it stands clear of the face and of the line across the stub's
// end, 1 past it: 156.25 + 1 + 0.9375 + 0.5 = 158.6875.
TEST(BeamSectionCutNumbers, AFirstCutInsideAWideSupportHasItsNumberClearOfTheStubs) {
  dam_l_t beam;
  AddSpan(beam, 0, 6, 0, 0.5, 0.5, 0.3);
  AddSpan(beam, 6, 12, 0, 0.5, 0.5, 0.3);
  MemberSheetRun run = RunWith(beam);
  SelectBeamSections(run, 1);
  std::string numbers, outline;
  DrawSectionCutNumbers(numbers, run, 1);
  DrawBeamOutline(outline, run, 1, "0");
  const std::vector<DrawnEntity> texts = EntitiesOf(numbers, "TEXT");
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_NEAR(texts[6].Num("10"), 158.6875, kTol);
  EXPECT_EQ(TextsCrossed(DrawnBoxesOf(numbers), DrawnLinesOf(outline)), std::vector<std::string>{});
}

// A cantilever of 1.11 m, 0.69 deep, ending on a support 0.46 wide: no
// middle cut; the first cut 0.345 m past its free end at −0.765 m puts its
// number at −19.125 + 3 = −16.125, its box −17.06 .. −14.25; the last cut
// 0.345 m before the axis puts its number at −8.625 − 0.46 × 12.5 =
// −14.375, box −15.31 .. −12.5, on the first. Over the beam (top 8.625)
// both stood at 8.625 + 5 = 13.625 (± 1.875 with the tick): the second
// steps past the first, to 15.5 + 1 + 1.875 = 18.375.
TEST(BeamSectionCutNumbers, TheNumbersOfAShortSpanStepPastEachOther) {
  dam_l_t beam;
  AddSpan(beam, -1.11, 0, 0, 0, 0.46, 0.69);
  AddSpan(beam, 0, 5.02, 0, 0.46, 0.32, 0.69);
  MemberSheetRun run = RunWith(beam);
  SelectBeamSections(run, 1);
  std::string numbers;
  DrawSectionCutNumbers(numbers, run, 1);
  const std::vector<DrawnEntity> texts = EntitiesOf(numbers, "TEXT");
  ASSERT_GE(texts.size(), 4u);
  EXPECT_NEAR(texts[0].Num("10"), -16.125, kTol);
  EXPECT_NEAR(texts[0].Num("20"), 13.625, kTol);
  EXPECT_NEAR(texts[2].Num("10"), -14.375, kTol);
  EXPECT_NEAR(texts[2].Num("20"), 18.375, kTol);
  EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(numbers)), std::vector<std::string>{});
}

// Sweep: supports from none to 0.8 m wide under beams 0.3 to 0.7 deep, spans
// of 5, 2.5 and 1.5 m: no cut number stands across the beam's outline or its
// stubs, nor on another number.
TEST(BeamSectionCutNumbers, NoNumberCrossesTheOutlineOrTheStubs) {
  for (const double w : {0.0, 0.22, 0.4, 0.6, 0.8}) {
    for (const double h : {0.3, 0.5, 0.7}) {
      dam_l_t beam;
      AddSpan(beam, 0, 5, 0, w, w, h);
      AddSpan(beam, 5, 7.5, 0, w, w, h);
      AddSpan(beam, 7.5, 9, 0, w, 0, h);
      MemberSheetRun run = RunWith(beam);
      SelectBeamSections(run, 1);
      std::string numbers, outline;
      DrawSectionCutNumbers(numbers, run, 1);
      DrawBeamOutline(outline, run, 1, "0");
      EXPECT_EQ(TextsCrossed(DrawnBoxesOf(numbers), DrawnLinesOf(outline)), std::vector<std::string>{})
          << w << " " << h;
      EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(numbers)), std::vector<std::string>{}) << w << " " << h;
    }
  }
}

}  // namespace
}  // namespace zeb
