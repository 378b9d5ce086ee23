// Stirrup and tie notes, level marks, axis bubbles and the order and
// progress of the whole ENTITIES section. Numbers at 1:50 (k = 20), text
// height h = 2.5.

#include "core/progress.h"
#include "dxf/tests/text_boxes.h"
#include "framesheet/tests/elevation_test_util.h"

namespace zeb {
namespace {

using namespace elevationtest;

// A span between supports whose faces are at 0.3 m and 5.7 m (x 6 and 114).
FrameBeamRecord OneSpan(const std::vector<FrameTieZoneRow>& zones) {
  FrameBeamRecord b = Beam(0, 6, {{0, 0.15, 0.3}, {5.7, 5.85, 6}});
  b.StirrupZones.insert(b.StirrupZones.end(), zones.begin(), zones.end());
  return b;
}

Lines BeamNotes(const FrameBeamRecord& b) {
  std::string out;
  WriteBeamStirrupNotes(out, Params(), b);
  return Drawn(out);
}

TEST(StirrupNotes, BeamSpanChainCountsAndSpacings) {
  // Left zone ends 1.2 m from the face (x 30), the right zone starts 1.2 m
  // before the other face (x 90): L = 24, 24 * 50 / 100 = 12 -> 13 and
  // 24 * 50 / 150 = 8 -> 9. The middle 60 units give 3000.
  const Lines d = BeamNotes(OneSpan({{4, 6, 0.3, 1.5, 100}, {4, 6, 1.5, 4.5, 200}, {4, 8, 4.5, 5.7, 150}}));
  // yt = (3.3 - 0.5) * 20 - 10h = 31, yb = 29.
  EXPECT_EQ(d, (Lines{"LINE text 6.000 31.000 6.000 29.000", "LINE text 30.000 31.000 30.000 29.000",
                      "LINE text 90.000 31.000 90.000 29.000", "LINE text 114.000 31.000 114.000 29.000",
                      "LINE text 5.000 29.000 7.000 31.000", "LINE text 29.000 29.000 31.000 31.000",
                      "LINE text 89.000 29.000 91.000 31.000", "LINE text 113.000 29.000 115.000 31.000",
                      "LINE text 6.000 30.000 114.000 30.000",
                      "TEXT text 12.000 31.000 2.500 13%%c6", "TEXT text 12.000 26.500 2.500 a100",
                      "TEXT text 96.000 31.000 2.500 9%%c8", "TEXT text 96.000 26.500 2.500 a150",
                      "TEXT text 60.000 31.000 2.500 3000", "TEXT text 60.000 26.500 2.500 a200"}));
}

TEST(StirrupNotes, MiddleTextsRoundBeforeOrAfterScaling) {
  // A middle zone of 45.6 units: the beam rounds the drawing length (46 * 50),
  // the column the length in mm (45.6 * 50).
  const Lines beam = Only(BeamNotes(OneSpan({{4, 6, 0.3, 1.5, 100}, {4, 6, 1.5, 3.78, 200}, {4, 6, 3.78, 5.7, 100}})),
                          "TEXT text");
  ASSERT_EQ(beam.size(), 6u);
  EXPECT_EQ(beam[4], "TEXT text 52.800 31.000 2.500 2300");

  // Column: d = 30 * 20 mm = 600, y1 = 12; y2 = 3.48 * 20 - 12 = 57.6; the
  // bottom zone of 600 mm at 100 gives 7 whatever the zone's own extent.
  FrameSheetRun run;
  run.Drawing = Params();
  kclt c = Column(0, {{0.3, 3.48, 3.6}}, {Bar(5, 20, 0, 3.6, 4, 1)});
  c.TieZones = {{}, {6, 8, 0, 2.0, 100}, {6, 8, 2.0, 2.9, 200}, {6, 8, 2.9, 3.48, 100}};
  run.FrameColumns.push_back(c);
  std::string out;
  WriteColumnTieNotes(out, run);
  const Lines d = Drawn(out);
  EXPECT_EQ(Lines(d.begin(), d.begin() + 15),
            (Lines{"LINE text -20.000 0.000 -18.000 0.000", "LINE text -20.000 12.000 -18.000 12.000",
                   "LINE text -20.000 57.600 -18.000 57.600", "LINE text -20.000 72.000 -18.000 72.000",
                   "LINE text -18.000 -1.000 -20.000 1.000", "LINE text -18.000 11.000 -20.000 13.000",
                   "LINE text -18.000 56.600 -20.000 58.600", "LINE text -18.000 71.000 -20.000 73.000",
                   "LINE text -19.000 0.000 -19.000 72.000",
                   "TEXT text -20.000 2.400 2.500 7%%c8 90.000", "TEXT text -15.000 2.400 2.500 a100 90.000",
                   "TEXT text -20.000 23.400 2.500 2280 90.000", "TEXT text -15.000 23.400 2.500 a200 90.000",
                   // top zone: 72 - 57.6 = 14.4 units = 720 mm at 100 -> 7.2, up to 8
                   // for no gap wider than 100, + 1
                   "TEXT text -20.000 61.200 2.500 9%%c8 90.000",
                   "TEXT text -15.000 61.200 2.500 a100 90.000"}));
  // The level marks follow.
  EXPECT_EQ(d[15], "LINE text -20.000 0.000 -35.000 0.000");
}

// The column of MiddleTextsRoundBeforeOrAfterScaling with a column cut
// number placed at the margin (-19 .. -16.6, 24 .. 29) on its middle zone's
// texts ("2280" and "a200" from 23.4 up, 4 × 2.5 × 0.75 = 7.5 long): both
// slide along the zone, half a text height at a time, to the nearest place
// h / 2 = 1.25 clear of it: up by 6 steps to 30.9 (from 29.65 with the
// margin, clear of 29); down would take 7 (to 14.65). The end zones' texts
// stay; every text's box goes to the list.
TEST(StirrupNotes, ColumnTieTextsSlideAlongTheirZoneClearOfWhatStandsThere) {
  FrameSheetRun run;
  run.Drawing = Params();
  kclt c = Column(0, {{0.3, 3.48, 3.6}}, {Bar(5, 20, 0, 3.6, 4, 1)});
  c.TieZones = {{}, {6, 8, 0, 2.0, 100}, {6, 8, 2.0, 2.9, 200}, {6, 8, 2.9, 3.48, 100}};
  run.FrameColumns.push_back(c);
  std::vector<DxfBox> taken = {{-19, -16.6, 24, 29}};
  std::string out;
  WriteColumnTieNotes(out, run, &taken);
  EXPECT_EQ(Only(Drawn(out), "TEXT text"),
            (Lines{"TEXT text -20.000 2.400 2.500 7%%c8 90.000", "TEXT text -15.000 2.400 2.500 a100 90.000",
                   "TEXT text -20.000 30.900 2.500 2280 90.000", "TEXT text -15.000 30.900 2.500 a200 90.000",
                   "TEXT text -20.000 61.200 2.500 9%%c8 90.000", "TEXT text -15.000 61.200 2.500 a100 90.000",
                   "TEXT text -35.000 8.000 2.500 +0.00", "TEXT text -35.000 80.000 2.500 +3.6"}));
  EXPECT_EQ(taken.size(), 7u);
}

TEST(StirrupNotes, MissingZonesAndZeroSpacingKeepTheChainWithoutTexts) {
  // Two spans, three zone rows: the second span has no zone rows; the first
  // span's right zone has no spacing.
  FrameBeamRecord b = Beam(0, 12, {{0, 0.15, 0.3}, {5.7, 6, 6.3}, {11.7, 12, 12.0}});
  b.StirrupZones = {{}, {4, 6, 0.3, 1.5, 100}, {4, 6, 1.5, 4.5, 200}, {4, 6, 4.5, 5.7, 0}};
  const Lines d = BeamNotes(b);
  EXPECT_EQ(Only(d, "LINE text").size(), 18u);  // two chains of nine lines
  EXPECT_EQ(Only(d, "TEXT text"), (Lines{"TEXT text 12.000 31.000 2.500 13%%c6", "TEXT text 12.000 26.500 2.500 a100",
                                         "TEXT text 60.000 31.000 2.500 3000", "TEXT text 60.000 26.500 2.500 a200"}));

  // Many spans: the zone list grows with them, so span 20 reads rows 58 to 60
  // (each zone from the end of the one before, or from its span's face).
  FrameBeamRecord wide = Beam(0, 120);
  for (int s = 0; s <= 20; ++s) wide.Supports.push_back({6.0 * s - 0.15, 6.0 * s, 6.0 * s + 0.15});
  for (int s = 0; s < 20; ++s) {
    double start = 6.0 * s + 0.15;
    for (double end : {1.2, 4.8, 5.85}) {
      wide.StirrupZones.push_back({4, 6, start, 6.0 * s + end, 150});
      start = 6.0 * s + end;
    }
  }
  const Lines texts = Only(BeamNotes(wide), "TEXT text");
  ASSERT_EQ(texts.size(), 120u);
  // Span 20 from 114.15 m (2283) to 119.85 m (2397): left zone to 115.2 m (2304), 21 units -> 7 + 1.
  EXPECT_EQ(texts[114], "TEXT text 2288.250 31.000 2.500 8%%c6");

  // A beam with one support writes no note.
  EXPECT_TRUE(BeamNotes(Beam(0, 6, {{0, 0.15, 0.3}})).empty());
}

// The texts of a beam's notes that stand between the span's faces (x 3 ..
// 117 of these tests), and those outside, over its cantilevers.
std::pair<Lines, Lines> SpanAndCantileverTexts(const Lines& texts) {
  Lines inside, outside;
  for (const std::string& t : texts) {
    const double x = std::stod(t.substr(std::string("TEXT text ").size()));
    (x >= 3 && x <= 117 ? inside : outside).push_back(t);
  }
  return {inside, outside};
}

// A cantilever's stirrup zones come in the list before (left) or after
// (right) the spans' own: each span's note reads the zones that lie in it.
// The span between the faces 0.15 m and 5.85 m (x 3 and 117), zones ending
// at 1.5 and 4.5 m (x 30 and 90): the end zones of 27 units, 27 * 50 / 150
// = 9 -> 10 stirrups; the middle 60 units -> 3000. A zone of no length, or
// one whose spacing is 0, gets no count, and no count is below 1.
TEST(StirrupNotes, EachSpanReadsTheZonesThatLieInIt) {
  const std::vector<FrameTieZoneRow> span = {{4, 6, 0.15, 1.5, 150}, {4, 6, 1.5, 4.5, 200}, {4, 8, 4.5, 5.85, 150}};
  const std::vector<FrameTieZoneRow> left = {{5, 6, -1.5, -1.1, 100}, {5, 6, -1.1, -0.55, 150},
                                             {5, 6, -0.55, -0.15, 100}};
  const std::vector<FrameTieZoneRow> right = {{5, 6, 6.15, 6.55, 100}, {5, 6, 6.55, 7.1, 150},
                                              {5, 6, 7.1, 7.5, 100}};
  const Lines want = {"TEXT text 9.750 31.000 2.500 10%%c6", "TEXT text 9.750 26.500 2.500 a150",
                      "TEXT text 96.750 31.000 2.500 10%%c8", "TEXT text 96.750 26.500 2.500 a150",
                      "TEXT text 60.000 31.000 2.500 3000", "TEXT text 60.000 26.500 2.500 a200"};
  struct Case {
    const char* what;
    double x1, x2;
    std::vector<std::vector<FrameTieZoneRow>> zones;
  } cases[] = {
      {"no cantilever", 0, 6, {span}},
      {"a left cantilever", -1.5, 6, {left, span}},
      {"a right cantilever", 0, 7.5, {span, right}},
      {"cantilevers at both ends", -1.5, 7.5, {left, span, right}},
  };
  for (const Case& c : cases) {
    FrameBeamRecord b = Beam(c.x1, c.x2, {{-0.15, 0, 0.15}, {5.85, 6, 6.15}});
    for (const auto& z : c.zones) b.StirrupZones.insert(b.StirrupZones.end(), z.begin(), z.end());
    const Lines d = BeamNotes(b);
    // The span's notes read its own zones; each cantilever zone gets its own
    // count and spacing over the cantilever (the left one's first, -1.5 ..
    // -1.1 m: 8 units = 400 mm at 100 -> 4 + 1, at -30 + 8 / 4 = -28).
    const auto [inside, outside] = SpanAndCantileverTexts(Only(d, "TEXT text"));
    EXPECT_EQ(inside, want) << c.what;
    EXPECT_EQ(outside.size(), 2 * (c.zones.size() - 1) * 3) << c.what;
    if (c.x1 < 0) {
      ASSERT_FALSE(outside.empty());
      EXPECT_EQ(outside[0], "TEXT text -28.000 31.000 2.500 5%%c6") << c.what;
    }
    // The chain's ticks at the faces and the zones' ends.
    EXPECT_EQ(Lines(d.begin(), d.begin() + 4),
              (Lines{"LINE text 3.000 31.000 3.000 29.000", "LINE text 30.000 31.000 30.000 29.000",
                     "LINE text 90.000 31.000 90.000 29.000", "LINE text 117.000 31.000 117.000 29.000"}))
        << c.what;
  }
}

// A span whose zones are not three (a file written by hand) reads the zones
// that reach into it by their own ends, never a cantilever's before or after
// it in the list. Faces 0.15 and 5.85 m (x 3 and 117); the span's two zones
// of Ø8, 0.15 .. 3.0 m at 150 mm and 3.0 .. 5.85 m at 250 mm: the left end
// zone 57 units, 57 * 50 / 150 = 19 -> 20 stirrups at 3 + 57 / 4 = 17.25;
// the rest the middle, 57 * 50 = 2850 mm at 60 + 57 / 2 = 88.5. The
// cantilevers' zones (Ø6 at 100 and 150) name nothing in the span. Four
// zones in the span cannot be told apart into three notes: none is written
// rather than one zone's count over two.
TEST(StirrupNotes, ASpanWithoutThreeZonesNamesOnlyItsOwn) {
  const std::vector<FrameTieZoneRow> left = {{5, 6, -1.5, -1.1, 100}, {5, 6, -1.1, -0.55, 150},
                                             {5, 6, -0.55, -0.15, 100}};
  const std::vector<FrameTieZoneRow> right = {{5, 6, 6.15, 6.55, 100}, {5, 6, 6.55, 7.1, 150},
                                              {5, 6, 7.1, 7.5, 100}};
  const std::vector<FrameTieZoneRow> two = {{4, 8, 0.15, 3.0, 150}, {4, 8, 3.0, 5.85, 250}};
  const std::vector<FrameTieZoneRow> four = {{4, 8, 0.15, 1.0, 100}, {4, 8, 1.0, 3.0, 200}, {4, 8, 3.0, 5.0, 250},
                                             {4, 8, 5.0, 5.85, 100}};
  const Lines want = {"TEXT text 17.250 31.000 2.500 20%%c8", "TEXT text 17.250 26.500 2.500 a150",
                      "TEXT text 88.500 31.000 2.500 2850", "TEXT text 88.500 26.500 2.500 a250"};
  struct Case {
    const char* what;
    double x1, x2;
    std::vector<std::vector<FrameTieZoneRow>> zones;
    Lines texts;
  } cases[] = {
      {"two zones", 0, 6, {two}, want},
      {"two zones after a left cantilever", -1.5, 6, {left, two}, want},
      {"two zones before a right cantilever", 0, 7.5, {two, right}, want},
      {"two zones between cantilevers", -1.5, 7.5, {left, two, right}, want},
      {"four zones after a left cantilever", -1.5, 6, {left, four}, {}},
  };
  for (const Case& c : cases) {
    FrameBeamRecord b = Beam(c.x1, c.x2, {{-0.15, 0, 0.15}, {5.85, 6, 6.15}});
    for (const auto& z : c.zones) b.StirrupZones.insert(b.StirrupZones.end(), z.begin(), z.end());
    // The cantilevers' zones are named over the cantilevers only.
    const auto [inside, outside] = SpanAndCantileverTexts(Only(BeamNotes(b), "TEXT text"));
    EXPECT_EQ(inside, c.texts) << c.what;
    EXPECT_EQ(outside.size(), 2 * 3 * ((c.x1 < 0) + (c.x2 > 6))) << c.what;
  }
}

// A short span at 1:50 with texts 3 high (3 × 0.75 = 2.25 a glyph): faces
// at 0.15 and 2.25 m (x 3 and 45), zones ending at 0.6 and 0.9 m (x 12 and
// 18). The chain's top yt = (3.3 - 0.5) * 20 - 30 = 26, a pair's step
// 3 + 2 + 3 + 1.5 = 9.5. The left count: 9 units = 450 mm at 50, + 1 =
// "10%%c8" at 3 + 9 / 4 = 5.25, 13.5 long (to 18.75), stays on the chain.
// The middle length "300" at 12 + 6 / 2 = 15 would stand on it: its pair
// steps down to 16.5 and 11.5. The right count: 27 units = 1350 mm at 100,
// 13.5 -> 14, + 1 = "15%%c8" at 18 + 27 / 4 = 24.75 (to 38.25) would stand
// on a callout's circle placed before (30 .. 36, 27 .. 33): a step down too.
TEST(StirrupNotes, TextsOfShortZonesStepClearOfEachOtherAndOfWhatStandsThere) {
  FrameDrawingParameters p = Params();
  p.TextHeight = 3;
  FrameBeamRecord b = Beam(0, 2.4, {{0, 0.075, 0.15}, {2.25, 2.325, 2.4}});
  b.StirrupZones = {{}, {4, 8, 0.15, 0.6, 50}, {4, 8, 0.6, 0.9, 200}, {4, 8, 0.9, 2.25, 100}};
  std::vector<DxfBox> taken = {{30, 36, 27, 33}};
  std::string out;
  WriteBeamStirrupNotes(out, p, b, &taken);
  const std::vector<DrawnBox> boxes = DrawnBoxesOf(out, 0.75);
  EXPECT_EQ(OverlappingBoxes(boxes), std::vector<std::string>{});
  for (const DrawnBox& box : boxes) EXPECT_FALSE(Meets({box.x0, box.x1, box.y0, box.y1}, taken[0])) << box.what;
  const Lines texts = Only(Drawn(out), "TEXT text");
  EXPECT_EQ(texts, (Lines{"TEXT text 5.250 26.000 3.000 10%%c8", "TEXT text 5.250 21.000 3.000 a50",
                          "TEXT text 24.750 16.500 3.000 15%%c8", "TEXT text 24.750 11.500 3.000 a100",
                          "TEXT text 15.000 16.500 3.000 300", "TEXT text 15.000 11.500 3.000 a200"}));
  EXPECT_EQ(taken.size(), 7u);
}

// Texts 3 high: a level mark's text ends half a text height short of the
// tie notes' upright texts (x -23 .. -20): "+26.82", 6 glyphs of 2.25, 13.5
// long, starts at -20 - 4.5 - 13.5 = -38; "+3.6" (9 long) keeps -35.
TEST(LevelMarks, ALongLevelStandsClearOfTheTieNotes) {
  FrameSheetRun run;
  run.Drawing = Params();
  run.Drawing.TextHeight = 3;
  kclt c = Column(0, {{0.3, 3.0, 3.6}, {0.3, 26.22, 26.82}}, {Bar(5, 20, 0, 3.6, 4, 1), Bar(6, 20, 3.6, 26.82, 4, 1)});
  c.TieZones = {{}, {6, 8, 0, 1, 100}, {6, 8, 1, 2, 200}, {6, 8, 2, 3.6, 100},
                {6, 8, 3.6, 5, 100}, {6, 8, 5, 25, 200}, {6, 8, 25, 26.82, 100}};
  run.FrameColumns.push_back(c);
  std::string out;
  WriteColumnTieNotes(out, run);
  EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(out, 0.75)), std::vector<std::string>{});
  const Lines levels = Only(Drawn(out), "TEXT text");
  EXPECT_EQ(levels[levels.size() - 2], "TEXT text -35.000 80.000 3.000 +3.6");
  EXPECT_EQ(levels.back(), "TEXT text -38.000 544.400 3.000 +26.82");
}

TEST(LevelMarks, BaseAndEveryStoreyTopOfTheTallestStack) {
  FrameSheetRun run;
  run.Drawing = Params();
  run.FrameColumns.push_back(Column(0, {{0.3, 3.0, 3.6}, {0.3, 6.6, 7.0}}));
  run.FrameColumns.push_back(Column(6, {{0.3, 3.0, 3.6}, {0.3, 6.6, 7.2}, {0.3, 10.2, 10.8}}));
  run.FrameColumns.push_back(Column(12, {{0.3, 3.0, 3.6}, {0.3, 6.6, 7.0}, {0.3, 10.2, 10.5}}));
  std::string out;
  WriteLevelMarks(out, run);
  const Lines d = Drawn(out);
  ASSERT_EQ(d.size(), 4u * 7);
  EXPECT_EQ(Lines(d.begin(), d.begin() + 7),
            (Lines{"LINE text -20.000 0.000 -35.000 0.000", "LINE text -35.000 0.000 -37.000 2.000",
                   "LINE text -37.000 2.000 -30.000 2.000", "LINE text -35.000 0.000 -35.000 12.000",
                   "LINE text -37.000 5.000 -25.000 5.000", "TEXT text -35.000 8.000 2.500 +0.00",
                   "SOLID text -35.000 0.000 -37.000 2.000 -35.000 2.000 -35.000 2.000"}));
  // The second stack is the first with three segments; the third ties it.
  EXPECT_EQ(Only(d, "TEXT text"),
            (Lines{"TEXT text -35.000 8.000 2.500 +0.00", "TEXT text -35.000 80.000 2.500 +3.6",
                   "TEXT text -35.000 152.000 2.500 +7.2", "TEXT text -35.000 224.000 2.500 +10.8"}));

  // A whole level has no decimals; only the base mark carries ".00".
  FrameSheetRun whole;
  whole.Drawing = Params();
  whole.FrameColumns.push_back(Column(0, {{0.3, 6.5, 7.0}}));
  std::string o;
  WriteLevelMarks(o, whole);
  EXPECT_EQ(Only(Drawn(o), "TEXT text")[1], "TEXT text -35.000 148.000 2.500 +7");

  // Without a stack there is nothing to mark, and no tie note either.
  FrameSheetRun none;
  none.Drawing = Params();
  std::string empty;
  WriteLevelMarks(empty, none);
  WriteColumnTieNotes(empty, none);
  EXPECT_TRUE(empty.empty());
}

TEST(AxisBubbles, LineCircleAndNameBelowEachAxis) {
  FrameSheetRun run;
  run.Drawing = Params();
  run.FrameColumns.push_back(Column(6.0, {}));
  run.FrameColumns.back().AxisName = "1";
  std::string out;
  WriteColumnAxisBubbles(out, run);
  EXPECT_EQ(out,
            "  0\r\nLINE\r\n  8\r\ntext\r\n10\r\n120.000\r\n20\r\n-35.000\r\n30\r\n0.000\r\n"
            "11\r\n120.000\r\n21\r\n-45.000\r\n31\r\n0.000\r\n"
            "  0\r\nCIRCLE\r\n  8\r\ntext\r\n10\r\n120.000\r\n20\r\n-50.000\r\n30\r\n0.000\r\n40\r\n5.000\r\n"
            "  0\r\nTEXT\r\n  8\r\nGchan\r\n10\r\n120.000\r\n20\r\n-50.000\r\n30\r\n0.000\r\n40\r\n5.000\r\n"
            "  1\r\n1\r\n41\r\n0.750\r\n72\r\n 4\r\n73\r\n 0\r\n11\r\n120.000\r\n21\r\n-50.000\r\n31\r\n0.000\r\n");
  FrameSheetRun none;
  none.Drawing = Params();
  std::string empty;
  WriteColumnAxisBubbles(empty, none);
  EXPECT_TRUE(empty.empty());
}

struct ProgressSteps : ScopedProgressRecorder {
  void SetPosition(int percent) override {
    ScopedProgressRecorder::SetPosition(percent);
    steps.push_back(percent);
  }
  std::vector<int> steps;
};

TEST(ElevationEntities, ProgressMovesOverTheBeamsHalvesToEven) {
  struct Case {
    int beams;
    std::vector<int> steps;
  } cases[] = {
      {0, {}},
      {1, {45}},
      {3, {32, 38, 45}},  // 6.67, 13.33, 20
      {8, {27, 30, 33, 35, 37, 40, 43, 45}},  // 2.5 -> 2, 7.5 -> 8, 12.5 -> 12, 17.5 -> 18
  };
  for (const Case& c : cases) {
    ProgressSteps progress;
    FrameSheetRun run;
    run.Drawing = Params();
    for (int i = 0; i < c.beams; ++i) run.FrameBeams.push_back(Beam(6.0 * i, 6.0 * i + 6));
    std::string out;
    WriteElevationEntities(out, run);
    EXPECT_EQ(progress.steps, c.steps) << c.beams;
    if (c.beams > 0) {
      EXPECT_EQ(progress.lines[1], "Chuyển phần vẽ dầm ra file DXF ");
    }
  }
}

TEST(ElevationEntities, SectionHoldsTheDrawersInTheirOrder) {
  FrameSheetRun run;
  run.Drawing = Params();
  FrameBeamRecord b = Beam(-0.15, 6.15, {{-0.15, 0, 0.15}, {5.85, 6, 6.15}});
  b.MainBars = {{}, Bar(1, 16, -0.15, 6.15, 2, 1)};
  b.ExtraBars = {{}, {2, 12}};
  b.StirrupZones = {{}, {4, 6, 0.15, 1.5, 100}, {4, 6, 1.5, 4.5, 200}, {4, 6, 4.5, 5.85, 100}};
  run.FrameBeams.push_back(b);
  run.FrameColumns.push_back(Column(0, {{0.3, 2.8, 3.3}}, {Bar(5, 16, 0, 3.3, 4, 1)}));
  run.FrameColumns.push_back(Column(6, {{0.3, 2.8, 3.3}}, {Bar(6, 16, 0, 3.3, 4, 1)}));
  std::string out;
  WriteElevationEntities(out, run);
  EXPECT_TRUE(out.starts_with("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"));
  EXPECT_TRUE(out.ends_with("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
  // Each entity's kind and layer, runs of one kind folded.
  Lines kinds;
  for (const std::string& d : Drawn(out)) {
    const std::string kind = d.substr(0, d.find(' ', d.find(' ') + 1));
    if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
  }
  EXPECT_EQ(kinds, (Lines{"SECTION ENTITIES",
                          "LINE 0",  // outline and end faces
                          "LINE thep",  // bars and the mid-depth line
                          "TEXT text", "LINE text", "CIRCLE text",  // the beam callout
                          "LINE ThepDai",  // stirrup zone ends
                          "DIMENSION text",  // the span
                          // stack 1: faces, bars, callout, top line; stack 2 alike
                          "LINE 0", "LINE thep", "TEXT text", "LINE text", "CIRCLE text", "LINE 0", "LINE thep",
                          "TEXT text", "LINE text", "CIRCLE text", "LINE 0",
                          "LINE text", "TEXT text",  // the span's stirrup note
                          // the tie chain of the one-segment stack (no zones, so no texts) and
                          // the lines of the base level mark, then the two marks' texts and solids
                          "LINE text", "TEXT text", "SOLID text", "LINE text", "TEXT text", "SOLID text",
                          "LINE text", "CIRCLE text", "TEXT Gchan", "LINE text", "CIRCLE text", "TEXT Gchan",
                          "ENDSEC", "EOF"}));
}

}  // namespace
}  // namespace zeb
