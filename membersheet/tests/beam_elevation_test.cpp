#include "membersheet/beam_elevation.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "dxf/entities.h"
#include "dxf/tests/text_boxes.h"
#include "membersheet/beam_layout.h"
#include "membersheet/dimensions.h"
#include "membersheet/drawing_file.h"
#include "membersheet/member_reader.h"
#include "membersheet/schedule_rows.h"
#include "membersheet/tests/member_test_files.h"

namespace zeb {
namespace {

// Scale 1:40 throughout: k = 25 drawing units per metre.
constexpr double kTol = 1e-3;

bool HasLine(const std::vector<DrawnLine>& lines, double x1, double y1, double x2, double y2) {
  for (const DrawnLine& l : lines) {
    if (std::fabs(l.x1 - x1) < kTol && std::fabs(l.y1 - y1) < kTol && std::fabs(l.x2 - x2) < kTol &&
        std::fabs(l.y2 - y2) < kTol)
      return true;
  }
  return false;
}

// One span 0 → 6 m at z = 0, h 0.5, supports 0.3 m (or a free start).
dam_l_t OneSpan(double wl = 0.3) {
  dam_l_t b;
  b.Name = "D-1";
  AddSpan(b, 0, 6, 0, wl, 0.3, 0.5);
  return b;
}

TEST(BeamOutline, StubsClosingLinesAndFreeStartTable) {
  struct Case {
    const char* what;
    double wl;
    int columns;
    std::size_t lineCount;
    bool leftStub, startClosing;
  } cases[] = {
      // 2 faces + 7 + 7 lines of stubs at each support + the right closing line.
      {"beam file", 0.3, 0, 31, true, false},
      // Columns drawn elsewhere: faces and the right closing line only.
      {"one file", 0.3, 2, 3, false, false},
      // A free start closes itself and has no stubs.
      {"free start", 0, 0, 18, false, true},
  };
  for (const Case& c : cases) {
    std::string out;
    DrawBeamOutline(out, RunWith(OneSpan(c.wl), c.columns), 1, "0");
    const auto lines = DrawnLinesOf(out);
    EXPECT_EQ(lines.size(), c.lineCount) << c.what;
    const double left = c.wl / 2 * 25;
    // Top and bottom faces between the support faces: y = ±0.25 × 25.
    EXPECT_TRUE(HasLine(lines, left, 6.25, 146.25, 6.25)) << c.what;
    EXPECT_TRUE(HasLine(lines, left, -6.25, 146.25, -6.25)) << c.what;
    // Closing line at the outer face of the right support: 6.15 × 25.
    EXPECT_TRUE(HasLine(lines, 153.75, 6.25, 153.75, -6.25)) << c.what;
    // The first stub's left face runs up from the beam axis: T = 0 + 0.3 × 25.
    EXPECT_EQ(HasLine(lines, -3.75, 0, -3.75, 7.5), c.leftStub) << c.what;
    EXPECT_EQ(HasLine(lines, 0, 6.25, 0, -6.25), c.startClosing) << c.what;
    for (const DrawnLine& l : lines) EXPECT_EQ(l.layer, "0");
  }
}

TEST(BeamOutline, StubBreakSymbolAndAZeroWidthInteriorSupport) {
  std::string out;
  DrawBeamOutline(out, RunWith(OneSpan()), 1, "0");
  const auto lines = DrawnLinesOf(out);
  // Right support: qL = 5.85 × 25 = 146.25, Δ = 7.5, T = 6.25 + 7.5 = 13.75;
  // the tick at 0.4Δ = 3 rises Δ/4 = 1.875, the tip at 0.6Δ = 4.5 drops to T − 1.875.
  EXPECT_TRUE(HasLine(lines, 145.25, 13.75, 149.25, 13.75));
  EXPECT_TRUE(HasLine(lines, 149.25, 13.75, 149.25, 15.625));
  EXPECT_TRUE(HasLine(lines, 149.25, 15.625, 150.75, 11.875));
  EXPECT_TRUE(HasLine(lines, 150.75, 13.75, 154.75, 13.75));
  // Lower stub: B = −6.25 − 7.5.
  EXPECT_TRUE(HasLine(lines, 146.25, -6.25, 146.25, -13.75));

  dam_l_t two;
  AddSpan(two, 0, 6, 0, 0.3, 0, 0.5);
  AddSpan(two, 6, 10, 0, 0, 0.3, 0.5);
  std::string zero;
  DrawBeamOutline(zero, RunWith(two), 1, "0");
  // A support of width 0 at x = 6 (150): the break symbol leaves a line 2
  // units long at the top and the bottom of the beam.
  const auto z = DrawnLinesOf(zero);
  EXPECT_TRUE(HasLine(z, 149, 6.25, 150, 6.25));
  EXPECT_TRUE(HasLine(z, 150, 6.25, 151, 6.25));
  EXPECT_TRUE(HasLine(z, 149, -6.25, 150, -6.25));
}

TEST(BeamBars, FirstLayerTopBarAnchoredAtBothEnds) {
  dam_l_t b = OneSpan();
  b.MainBars.push_back(Bar(1, 2, 0, 1, 6, 1));
  std::string out;
  DrawBeamMainBars(out, RunWith(b), 1, "thep");
  const auto lines = DrawnLinesOf(out);
  ASSERT_EQ(lines.size(), 7u);
  // The bar line 0.05 m below the top face: 6.25 − 1.25 = 5.
  EXPECT_TRUE(HasLine(lines, 0, 5, 150, 5));
  // Start: m = (0.15 − 0.05) × 25 = 2.5; bend down by the scheduled leg
  // (0.5 − 0.1) × 25 = 10, to one cover above the bottom face (−6.25 + 1.25);
  // hook 1.25 long at 30°: (0.625, 1.0825).
  EXPECT_TRUE(HasLine(lines, -2.5, 5, 0, 5));
  EXPECT_TRUE(HasLine(lines, -2.5, 5, -2.5, -5));
  EXPECT_TRUE(HasLine(lines, -2.5, -5, -1.875, -3.91747));
  // End, mirrored: E = 150 + 2.5.
  EXPECT_TRUE(HasLine(lines, 152.5, 5, 150, 5));
  EXPECT_TRUE(HasLine(lines, 152.5, 5, 152.5, -5));
  EXPECT_TRUE(HasLine(lines, 152.5, -5, 151.875, -3.91747));
  for (const DrawnLine& l : lines) EXPECT_EQ(l.layer, "thep");
}

TEST(BeamBars, RowsByLayerTable) {
  struct Case {
    const char* what;
    MemberBarRow row;
    double wl;
    std::size_t lineCount;
    std::vector<std::array<double, 4>> lines;
  } cases[] = {
      // Second layer, 0.10 m down (y = 3.75): bent down at both ends by the
      // scheduled leg 0.5 − 0.1 (10), to the bottom face inside the columns.
      {"second top layer", Bar(2, 2, 0, 1, 6, 1), 0.3, 7,
       {{0, 3.75, 150, 3.75}, {-2.5, 3.75, -2.5, -6.25}, {152.5, 3.75, 150, 3.75}, {152.5, 3.75, 152.5, -6.25}}},
      // Bottom first layer (h − 0.05 down: y = −5): hooks only, up at 30°: (1.0825, 0.625).
      {"bottom first layer", Bar(4, 2, 0, 1, 6, 1), 0.3, 5,
       {{0, -5, 150, -5}, {-2.5, -5, -1.41747, -4.375}, {152.5, -5, 151.41747, -4.375}}},
      // Bottom second layer: y = 6.25 − 0.4 × 25 = −3.75.
      {"bottom second layer", Bar(3, 2, 1, 1, 5, 1), 0.3, 1, {{25, -3.75, 125, -3.75}}},
      // Web bars of 2 at mid-depth, no hooks.
      {"web 2", Bar(5, 2, 0, 1, 6, 1), 0.3, 3, {{0, 0, 150, 0}, {-2.5, 0, 0, 0}, {152.5, 0, 150, 0}}},
      // Web bars of 4: two lines at h/3 and 2h/3 (6.25 − 4.1667, 6.25 − 8.3333), each anchored.
      {"web 4", Bar(5, 4, 0, 1, 6, 1), 0.3, 6, {{0, 2.08333, 150, 2.08333}, {0, -2.08333, 150, -2.08333}}},
      {"web 3", Bar(5, 3, 0, 1, 6, 1), 0.3, 0, {}},
      {"unknown layer", Bar(7, 2, 0, 1, 6, 1), 0.3, 0, {}},
      // A free start: the bar from 0.05 m inside the free end (1.25), bent
      // down there to one cover above the bottom face.
      {"free start", Bar(1, 2, 0, 1, 3, 1), 0, 3, {{1.25, 5, 75, 5}, {1.25, 5, 1.25, -5}}},
      {"span out of range", Bar(1, 2, 0, 1, 3, 4), 0.3, 0, {}},
  };
  for (const Case& c : cases) {
    dam_l_t b = OneSpan(c.wl);
    b.MainBars.push_back(c.row);
    std::string out;
    DrawBeamMainBars(out, RunWith(b), 1, "thep");
    const auto lines = DrawnLinesOf(out);
    EXPECT_EQ(lines.size(), c.lineCount) << c.what;
    for (const auto& l : c.lines) EXPECT_TRUE(HasLine(lines, l[0], l[1], l[2], l[3])) << c.what << " " << l[0];
  }
}

// Three spans 0-4-10-16 m, h 0.5, supports 0.3.
dam_l_t ThreeSpans() {
  dam_l_t b;
  b.Name = "D-3";
  AddSpan(b, 0, 4, 0, 0.3, 0.3, 0.5);
  AddSpan(b, 4, 10, 0, 0.3, 0.3, 0.5);
  AddSpan(b, 10, 16, 0, 0.3, 0.3, 0.5);
  return b;
}

TEST(BeamBars, ARowOverSeveralSpansEndsItsHookOnlyAtTheSpanEnd) {
  struct Case {
    double t2;
    bool hook;
  } cases[] = {
      {6.0, true},
      {6.0 - 5e-5, true},  // the schedule rows' tolerance
      {5.6, false},        // rounding to whole metres would have hooked it
  };
  for (const Case& c : cases) {
    dam_l_t b = ThreeSpans();
    b.MainBars.push_back(Bar(4, 2, 0.5, 1, c.t2, 3));
    std::string out;
    DrawBeamMainBars(out, RunWith(b), 1, "thep");
    const auto lines = DrawnLinesOf(out);
    // Runs: span 1 from 0.5 to 4, span 2 whole, span 3 from 0 to t2 (y = −5).
    EXPECT_TRUE(HasLine(lines, 12.5, -5, 100, -5)) << c.t2;
    EXPECT_TRUE(HasLine(lines, 100, -5, 250, -5)) << c.t2;
    EXPECT_TRUE(HasLine(lines, 250, -5, (10 + c.t2) * 25, -5)) << c.t2;
    EXPECT_EQ(lines.size(), c.hook ? 5u : 3u) << c.t2;
    // The hook from the cover of the end support's far face: E = P(t2) + 2.5.
    const double e = (10 + c.t2) * 25 + 2.5;
    EXPECT_EQ(HasLine(lines, e, -5, e - 1.08253, -4.375), c.hook) << c.t2;
  }
  // A one-span row ending short of its span's end gets no hook either.
  dam_l_t one = OneSpan();
  one.MainBars.push_back(Bar(4, 2, 1, 1, 5.6, 1));
  std::string out;
  DrawBeamMainBars(out, RunWith(one), 1, "thep");
  EXPECT_EQ(DrawnLinesOf(out).size(), 1u);
}

TEST(BeamBars, ARowOverSeveralSpansStopsAtTheCoverOfFreeEnds) {
  dam_l_t b;
  AddSpan(b, 0, 2, 0, 0, 0.3, 0.5);
  AddSpan(b, 2, 8, 0, 0.3, 0, 0.5);
  b.MainBars.push_back(Bar(1, 2, 0, 1, 6, 2));
  std::string out;
  DrawBeamMainBars(out, RunWith(b), 1, "thep");
  const auto lines = DrawnLinesOf(out);
  // From 0.05 m after the free start, to 0.05 m before the free end: 7.95 × 25.
  EXPECT_TRUE(HasLine(lines, 1.25, 5, 50, 5));
  EXPECT_TRUE(HasLine(lines, 50, 5, 198.75, 5));
  // The start is anchored (t1 = 0), bent 0.05 m inside the free end, to
  // one cover above the bottom face.
  EXPECT_TRUE(HasLine(lines, 1.25, 5, 1.25, -5));
}

TEST(BeamZones, TwoLinesAcrossTheBeamBetweenTheBarLines) {
  dam_l_t b = ThreeSpans();
  MemberBarRow z;
  z.StartSpan = 2;
  z.EndSpan = 2;
  z.StartOffset = 0;
  z.EndOffset = 1.2;
  b.StirrupZones.push_back(z);
  std::string out;
  DrawStirrupZoneMarks(out, RunWith(b), 1, "thep");
  const auto lines = DrawnLinesOf(out);
  ASSERT_EQ(lines.size(), 2u);
  // Span 2 starts at x = 4 (100); 1.2 m further is 130; each line 0.1 m
  // shorter than the beam is deep: from 6.25 − 1.25 to 6.25 − 11.25.
  EXPECT_TRUE(HasLine(lines, 100, 5, 100, -5));
  EXPECT_TRUE(HasLine(lines, 130, 5, 130, -5));
}

// A zone from 4.0 m into span 1 (0 → 6) to 1.0 m into span 2 (6 → 12): its
// start line stands on span 1 at x = 4 × 25 = 100, its end line on span 2 at
// x = (6 + 1) × 25 = 175, each across its own span between the bar lines:
// from the top face Y less c·k = 1.25 to Y less (h − c)·k. The top face
// Y = (z + h/2 + raise) × 25.
TEST(BeamZones, AZoneIntoTheNextSpanEndsOnThatSpansLine) {
  struct Case {
    const char* what;
    double h1, h2, z2, raise2;
    double start[2], end[2];  // the lines' upper and lower Y
  } cases[] = {
      // Span 1 Y = 0.25 × 25 = 6.25: 5 .. −5. Span 2 Y = 0.35 × 25 = 8.75:
      // 7.5 .. 8.75 − 0.65 × 25 = −7.5 (not span 1's 5 .. −5).
      {"deeper end span", 0.5, 0.7, 0, 0, {5, -5}, {7.5, -7.5}},
      // Span 1 Y = 8.75: 7.5 .. −7.5; span 2 Y = 6.25: 5 .. −5.
      {"shallower end span", 0.7, 0.5, 0, 0, {7.5, -7.5}, {5, -5}},
      // Span 2 raised 0.1: Y = 0.35 × 25 = 8.75: 7.5 .. 8.75 − 11.25 = −2.5.
      {"raised end span", 0.5, 0.5, 0, 0.1, {5, -5}, {7.5, -2.5}},
      // Span 2 at z = 0.3 (a stepped beam keeps its levels in the one-file
      // drawing): Y = 0.55 × 25 = 13.75: 12.5 .. 2.5.
      {"higher end span", 0.5, 0.5, 0.3, 0, {5, -5}, {12.5, 2.5}},
  };
  for (const Case& c : cases) {
    dam_l_t b;
    b.Name = "D-1";
    AddSpan(b, 0, 6, 0, 0.3, 0.3, c.h1);
    AddSpan(b, 6, 12, c.z2, 0.3, 0.3, c.h2);
    b.BeamAxisRaise[2] = c.raise2;
    b.StirrupZones.push_back(Zone(b, 6, 150, 4.0, 1, 1.0, 2));
    std::string out;
    DrawStirrupZoneMarks(out, RunWith(b), 1, "thep");
    const auto lines = DrawnLinesOf(out);
    ASSERT_EQ(lines.size(), 2u) << c.what;
    EXPECT_TRUE(HasLine(lines, 100, c.start[0], 100, c.start[1])) << c.what;
    EXPECT_TRUE(HasLine(lines, 175, c.end[0], 175, c.end[1]))
        << c.what << ": " << lines[1].x1 << " " << lines[1].y1 << " " << lines[1].x2 << " " << lines[1].y2;
  }
}

// The callouts a beam should get, written through the same mark writer with
// hand-worked stations: the mark writer's own layout is tested with dxf/.
std::string Callout(const char* label, double x, double y, double s, const char* mark, int kind) {
  std::string out;
  DrawTickCallout(out, "text", label, 0, x, y, 2.0, s, mark, kind, DxfMarkStyle{"ROMANC", 0.75});
  return out;
}

// The three-span beam with `rows`, its first-layer top rows marked as the
// reader marks them: a single bar -2, the first row -1, a further one -4.
MemberSheetRun ThreeSpansWith(const std::vector<MemberBarRow>& rows) {
  dam_l_t b = ThreeSpans();
  for (const MemberBarRow& r : rows) b.MainBars.push_back(r);
  MemberSheetRun run = RunWith(b);
  bool first = true;
  for (int j = 1; j <= run.MemberBeams[1].MainBarCount(); ++j) {
    MemberBarRow& r = run.MemberBeams[1].MainBars[j];
    if (r.Layer == 1) r.TopBarMark = r.BarCount == 1 ? -2 : (first ? -1 : -4), first = first && r.BarCount == 1;
  }
  return run;
}

TEST(BeamCallouts, StationsLinesAndLeaderSizes) {
  struct Case {
    const char* what;
    std::vector<MemberBarRow> rows;
    std::string expected;
  } cases[] = {
      // A one-span top row from 0 to 1.4 m: at 0.6 m (15) on the first top
      // bar line (5); a second top row in span 1 gets G + 1.25G.
      {"two top rows",
       {Bar(1, 2, 0, 1, 1.4, 1, 18), Bar(1, 3, 0, 1, 2.1, 1, 16)},
       Callout("2%%c18", 15, 5, 2, "1", 1) + Callout("3%%c16", 22.5, 5, 4.5, "2", 1)},
      // Two first-layer bottom rows: 1.25G then 2.5G, at the middle of
      // their run, on the first bottom line (−5); second-layer bottom rows
      // at the quarter point on y = −3.75 with 1.5G and 2.75G (their bar 2.5
      // over the underside, their labels' tops 1.5G over their lines, a
      // quarter G clear of it: (2.5 + 1.75 × 2) / 2 = 3), but the one from 0 to
      // 2 m would reach back from 0.5 m over the support's face at 0.15 m
      // and the line across its stub's end, 1 unit (0.04 m) past the face,
      // which its circle (y −16.75 .. −12.75) would cross at y = −6.25 −
      // 7.5 = −13.75: its label and circle reach (5 + 2) × 2 / 25 = 0.56 m,
      // so it stands at 0.15 + 0.04 + 0.56 = 0.75 m (18.75).
      {"bottom rows",
       {Bar(4, 2, 0, 1, 4, 1), Bar(4, 2, 0, 1, 2, 1), Bar(3, 2, 0, 1, 4, 1), Bar(3, 2, 0, 1, 2, 1)},
       Callout("2%%c20", 50, -5, 2.5, "1", 4) + Callout("2%%c20", 25, -5, 5, "2", 4) +
           Callout("2%%c20", 25, -3.75, 3, "3", 3) + Callout("2%%c20", 18.75, -3.75, 5.5, "4", 3)},
      // Two second-layer top rows over the whole beam stand at the same
      // quarter points of spans 2 and 3: the first gets 1.25G (its bar 2.5
      // under the top face, its circle G under its line, a quarter G clear
      // of the face: (2.5 + 1.25 × 2) / 2),
      // the second 2.5G in each span, and a third 3.75G.
      {"second top rows over the beam",
       {Bar(2, 2, 0, 1, 6, 3), Bar(2, 3, 0, 1, 6, 3, 16), Bar(2, 4, 0, 1, 6, 3, 14)},
       Callout("2%%c20", 137.5, 3.75, 2.5, "1", 2) + Callout("2%%c20", 287.5, 3.75, 2.5, "1", 2) +
           Callout("3%%c16", 137.5, 3.75, 5, "2", 2) + Callout("3%%c16", 287.5, 3.75, 5, "2", 2) +
           Callout("4%%c14", 137.5, 3.75, 7.5, "3", 2) + Callout("4%%c14", 287.5, 3.75, 7.5, "3", 2)},
      // An extra top row from span 2 meets the continuous row's callout in
      // span 2 (its own at 3/7 of span 2: 4 + 6 × 3/7 m) and gets 2.25G.
      {"extra top row in a later span",
       {Bar(1, 2, 0, 1, 6, 3), Bar(1, 2, 0, 2, 6, 2, 16)},
       Callout("2%%c20", 300.0 / 7, 5, 2, "1", 1) + Callout("2%%c20", 175, 5, 2, "1", 1) +
           Callout("2%%c20", 325, 5, 2, "1", 1) + Callout("2%%c16", 100 + 450.0 / 7, 5, 4.5, "2", 1)},
      // A continuous top row over spans 1-3: at 3/7 of span 1 (4 × 3/7 × 25)
      // and at the middles of spans 2 (x = 7) and 3 (x = 13).
      {"continuous top row",
       {Bar(1, 2, 0, 1, 6, 3)},
       Callout("2%%c20", 300.0 / 7, 5, 2, "1", 1) + Callout("2%%c20", 175, 5, 2, "1", 1) +
           Callout("2%%c20", 325, 5, 2, "1", 1)},
      // A second-layer top row over spans 1-3: only at the quarter points of
      // spans 2 (x = 5.5) and 3 (x = 11.5), on y = 3.75, with 1.25G.
      {"second top row", {Bar(2, 2, 0, 1, 6, 3)},
       Callout("2%%c20", 137.5, 3.75, 2.5, "1", 2) + Callout("2%%c20", 287.5, 3.75, 2.5, "1", 2)},
      // A bottom row from 0 in span 2 to 4 m in span 3: at the middle of its
      // part in span 2 (4 + 6 / 2 = 7 m, 175) and of its part in span 3
      // (10 + 4 / 2 = 12 m, 300).
      {"bottom row over two spans", {Bar(4, 2, 0, 2, 4, 3)},
       Callout("2%%c20", 175, -5, 2.5, "1", 4) + Callout("2%%c20", 300, -5, 2.5, "1", 4)},
      // A single top bar over spans: at t1 + h (1 + 0.5 m), no repeats.
      {"single top bar", {Bar(1, 1, 1, 1, 2, 2)}, Callout("1%%c20", 37.5, 5, 2, "1", 1)},
      {"web bars", {Bar(5, 2, 0, 1, 6, 3)}, ""},
  };
  for (const Case& c : cases) {
    MemberSheetRun run = ThreeSpansWith(c.rows);
    std::string out;
    DrawBeamBarCallouts(out, run, 1, "text");
    EXPECT_EQ(out, c.expected) << c.what;
  }
}

// However the rows of a three-span beam meet in a span, no two callouts
// labels or circles overlap.
TEST(BeamCallouts, NoLabelOrCircleCoversAnother) {
  struct Case {
    const char* what;
    std::vector<MemberBarRow> rows;
  } cases[] = {
      {"two top rows over the beam", {Bar(1, 2, 0, 1, 6, 3), Bar(1, 2, 0, 1, 6, 3, 16)}},
      {"two second-layer top rows over the beam", {Bar(2, 2, 0, 1, 6, 3), Bar(2, 2, 0, 1, 6, 3, 16)}},
      {"an extra top row from span 2", {Bar(1, 2, 0, 1, 6, 3), Bar(1, 2, 0, 2, 6, 2, 16)}},
      {"two bottom rows over the beam", {Bar(4, 2, 0, 1, 6, 3), Bar(4, 2, 0, 1, 6, 3, 16)}},
      {"an extra bottom row in mid-span 2", {Bar(4, 2, 0, 1, 6, 3), Bar(4, 2, 1, 2, 5, 2, 16)}},
      // Rows of different layers in one span: the second-layer row's callout
      // at 0.75 m into span 2 (x = 118.75, its label over x 110.75 .. 118.75,
      // y 8.75 .. 10.75) and the extra top row's at 3/7 of 1 m (x = 110.7,
      // label y 10 .. 12, circle x 118.7 .. 122.7, y 7 .. 11).
      {"a second-layer row and a short extra top row in span 2",
       {Bar(2, 2, 3.0, 1, 3.0, 2), Bar(1, 2, 0, 2, 1.0, 2, 16)}},
      {"a second-layer row and an extra top row in span 2",
       {Bar(2, 2, 3.0, 1, 3.0, 2), Bar(1, 2, 0, 2, 2.0, 2, 16)}},
      {"a first- and a second-layer bottom row in span 2",
       {Bar(4, 2, 0, 2, 2.0, 2), Bar(3, 2, 0, 2, 4.0, 2, 16)}},
      {"a second-layer bottom row beside the continuous one",
       {Bar(4, 2, 0, 1, 6, 3), Bar(3, 2, 2.0, 2, 6.0, 2, 16)}},
  };
  for (const Case& c : cases) {
    MemberSheetRun run = ThreeSpansWith(c.rows);
    std::string out;
    DrawBeamBarCallouts(out, run, 1, "text");
    EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(out)), std::vector<std::string>{}) << c.what;
  }
}

// A callout stands in the clear span, not over the stub of a support (its
// faces and break symbol), which stands 0.15 m (3.75) either side of the
// supports at 4 m (x = 100) and 10 m (250), from the beam's faces (y = ±6.25)
// to 0.3 m beyond them (±13.75). Text 2, k = 25.
// A callout stands clear of the beam's faces (y = ±6.25): a second-layer top
// row's circle dipped to 3.75 + 2 × 2 - 2 = 5.75, a second-layer bottom row's
// label reached up to -3.75 - 2 × 2.5 + 1.5 × 2 = -5.75. At 1:50 (k = 20)
// both touched their faces.
TEST(BeamCallouts, NoCalloutStandsOnTheBeamsFaces) {
  for (const int scale : {40, 50, 25}) {
    for (const MemberBarRow& row : {Bar(1, 2, 0, 1, 6, 3), Bar(2, 2, 0, 1, 6, 3), Bar(3, 2, 0, 2, 6, 2),
                                    Bar(4, 2, 0, 2, 6, 2)}) {
      MemberSheetRun run = ThreeSpansWith({row});
      run.tables.DrawingScale = scale;
      std::string outline, callouts;
      DrawBeamOutline(outline, run, 1, "0");
      DrawBeamBarCallouts(callouts, run, 1, "text");
      std::vector<DrawnBox> near;  // the faces a quarter text height thicker
      for (const DrawnLine& l : DrawnLinesOf(outline))
        if (l.y1 == l.y2 && std::fabs(l.x2 - l.x1) > 50) near.push_back({"FACE", l.x1, l.y1 - 0.5, l.x2, l.y2 + 0.5});
      EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(callouts), near), std::vector<std::string>{})
          << scale << " layer " << row.Layer;
    }
  }
}

TEST(BeamCallouts, NoCalloutStandsOverASupport) {
  struct Case {
    const char* what;
    MemberBarRow row;
  } cases[] = {
      // At a quarter of 1.5 m into span 2: x = 109.4, its label to the left
      // over x 101.4 .. 109.4 and y 8.75 .. 10.75, across the face x = 103.75.
      {"a second-layer top row over the support", Bar(2, 2, 3.0, 1, 1.5, 2)},
      // At t1 + h = 4.3 m, held at the span's end: on the support's axis,
      // its label to the right over x 100 .. 108.
      {"a single top bar ending over the support", Bar(1, 1, 3.8, 1, 1.0, 2)},
      // A quarter of 1 m into span 2: x = 106.25, its label to the left
      // over x 98.25 .. 106.25 and y -7.75 .. -5.75.
      {"a short second-layer bottom row", Bar(3, 2, 0, 2, 1.0, 2)},
      // Half of 1 m before the support: x = 87.5, its label to the right to
      // 95.5 and its circle about x = 97.5 across the face x = 96.25.
      {"a short bottom row", Bar(4, 2, 3.0, 1, 4.0, 1)},
      {"a short bottom row after the support", Bar(4, 2, 0, 2, 0.6, 2)},
      {"a short top row after the support", Bar(1, 2, 0, 2, 0.6, 2)},
      {"a short second-layer top row after the support", Bar(2, 2, 3.9, 1, 0.4, 2)},
      // Into span 3 by 0.1 m only, inside the support's half width 0.15:
      // its repeat there is left out, span 2's names it.
      {"a second-layer top row ending inside a support", Bar(2, 2, 3.0, 1, 0.1, 3)},
      {"a bottom row ending inside a support", Bar(4, 2, 1.0, 1, 0.12, 3)},
  };
  for (const Case& c : cases) {
    MemberSheetRun run = ThreeSpansWith({c.row});
    std::string outline, callouts;
    DrawBeamOutline(outline, run, 1, "0");
    DrawBeamBarCallouts(callouts, run, 1, "text");
    // The stubs: the outline's lines within 5 of a support's axis.
    std::vector<DrawnLine> stubs;
    for (const DrawnLine& l : DrawnLinesOf(outline)) {
      for (const double axis : {0.0, 100.0, 250.0, 400.0})
        if (std::fabs(l.x1 - axis) <= 5 && std::fabs(l.x2 - axis) <= 5) stubs.push_back(l);
    }
    ASSERT_GE(stubs.size(), 4u * 2 * 7) << "seven lines above and below each of the four supports";
    EXPECT_EQ(TextsCrossed(DrawnBoxesOf(callouts), stubs), std::vector<std::string>{}) << c.what;
  }
}

// A second-layer top row from 3.0 m in span 1 to 0.1 m into span 3 has its
// callouts in spans 2 and 3 only; in span 3 its part (0 .. 0.1 m) lies
// within the support's half width (0.15 m, and 0.04 more to the line across
// the stub's end), with no room for a callout clear of it: span 2's callout
// (at a quarter of 6 m, 5.5 m, x 137.5) is the only one.
TEST(BeamCallouts, ARepeatOverASupportIsLeftOutWhenTheRowIsNamedBefore) {
  MemberSheetRun run = ThreeSpansWith({Bar(2, 2, 3.0, 1, 0.1, 3)});
  std::string out;
  DrawBeamBarCallouts(out, run, 1, "text");
  EXPECT_EQ(out, Callout("2%%c20", 137.5, 3.75, 2.5, "1", 2));
}

// Every callout of a three-span beam (spans 0-4, 4-10, 10-16 m) stands on
// its own bar, inside the span where it is drawn: its tick's middle lies
// between the bar's two ends.
TEST(BeamCallouts, EveryCalloutStandsOnItsBar) {
  struct Case {
    MemberBarRow row;
    double startX, endX;  // the bar's ends along the beam, m
  } cases[] = {
      {Bar(4, 2, 2.0, 1, 4.0, 1), 2.0, 4.0},   // bottom, 2.0 .. 4.0 m in span 1
      {Bar(4, 2, 5.0, 2, 1.0, 3), 9.0, 11.0},  // bottom, from late in span 2 to early in span 3
      {Bar(3, 2, 4.0, 2, 0.5, 3), 8.0, 10.5},  // second bottom layer over two spans
      {Bar(1, 2, 3.0, 2, 2.0, 3), 7.0, 12.0},  // top row starting in span 2
      {Bar(1, 1, 5.8, 2, 0.3, 3), 9.8, 10.3},  // a single top bar near a support
      {Bar(2, 2, 1.0, 1, 1.0, 3), 1.0, 11.0},  // second top layer over three spans
      // Moved or turned off a support, each stays on its bar.
      {Bar(2, 2, 3.0, 1, 1.5, 2), 3.0, 5.5},
      {Bar(1, 1, 3.8, 1, 1.0, 2), 3.8, 5.0},
      {Bar(3, 2, 0, 2, 1.0, 2), 4.0, 5.0},
      {Bar(4, 2, 3.0, 1, 4.0, 1), 3.0, 4.0},
      {Bar(4, 2, 0, 2, 0.6, 2), 4.0, 4.6},
      {Bar(2, 2, 3.9, 1, 0.4, 2), 3.9, 4.4},
  };
  for (const Case& c : cases) {
    MemberSheetRun run = ThreeSpansWith({c.row});
    std::string out;
    DrawBeamBarCallouts(out, run, 1, "text");
    int ticks = 0;
    for (const DrawnLine& l : DrawnLinesOf(out)) {
      // The tick: 1.5 long at 45 degrees, its middle on the bar line.
      if (std::fabs(std::fabs(l.x2 - l.x1) - 0.75 * std::cos(std::numbers::pi / 4) * 2) > kTol) continue;
      ++ticks;
      const double x = (l.x1 + l.x2) / 2 / 25;  // m along the beam
      EXPECT_GE(x, c.startX - kTol) << c.startX << " " << c.endX;
      EXPECT_LE(x, c.endX + kTol) << c.startX << " " << c.endX;
    }
    EXPECT_GT(ticks, 0) << c.startX;
  }
}

// The bar extension dimensions of a beam whose top callouts stack up in
// span 2: row 1 runs from 2.0 m in span 1 to 1.5 m into span 2 (the
// dimensions 2000 and 1500), `stacked` more top rows run over its first
// 1.5 m, their callouts under the text "1500".
std::vector<std::string> ExtensionDimFaults(int stacked, double* y = nullptr) {
  std::vector<MemberBarRow> rows = {Bar(1, 2, 2.0, 1, 1.5, 2)};
  for (int r = 0; r < stacked; ++r) rows.push_back(Bar(1, 2, 0, 2, 1.5, 2));
  MemberSheetRun run = ThreeSpansWith(rows);
  PlaceBeamChains(run, 1);
  std::string callouts, dims;
  DrawBeamBarCallouts(callouts, run, 1, "text");
  BeamBarExtensionDims(dims, run, DimPass::kBlocks, 1, 0);
  if (y != nullptr) *y = BeamBarExtensionDimY(run, 1);
  std::vector<std::string> faults = OverlappingBoxes(DrawnBoxesOf(dims), DrawnBoxesOf(callouts));
  for (const std::string& c : TextsCrossed(DrawnBoxesOf(callouts), DrawnLinesOf(dims))) faults.push_back(c);
  return faults;
}

TEST(BeamExtensionDims, TheirLineStandsATickClearOverTheCalloutsUnderIt) {
  // The top bar line is 0.05 under the top face: y = 0.2 × 25 = 5. In span 2
  // row 1's callout has the leader of size 2 (2G; (1.25 + 2.5)/2 is less),
  // rows 2, 3, 4 each 1.25G longer: 4.5, 7, 9.5; the last one's line stands
  // 2 × 9.5 = 19 over the bar (y = 24) and its label's top 1.5G over that,
  // at 27. The line of the dimensions rises from 20 to 27 + 2 = 29.
  double y = 0;
  EXPECT_EQ(ExtensionDimFaults(3, &y), std::vector<std::string>{});
  EXPECT_NEAR(y, 29, kTol);
  // Without stacked callouts it stays 20 over the lowest level (0).
  ExtensionDimFaults(0, &y);
  EXPECT_NEAR(y, 20, kTol);
}

// Sweep: from none to six callouts stacked under them, the dimensions' texts
// stand on no callout and their lines run through none.
TEST(BeamExtensionDims, StandClearOfAnyStackOfCallouts) {
  for (int stacked = 0; stacked <= 6; ++stacked)
    EXPECT_EQ(ExtensionDimFaults(stacked), std::vector<std::string>{}) << stacked;
}

// The beam with `stacked` first-layer bottom rows over span 2 and a stirrup
// zone over it: what under the beam stands on or crosses another (callouts
// against the stirrup and axis chains and the axis bubbles).
std::vector<std::string> UnderBeamFaults(int stacked, double* drop = nullptr) {
  std::vector<MemberBarRow> rows;
  for (int r = 0; r < stacked; ++r) rows.push_back(Bar(4, 2, 0, 2, 6, 2));
  MemberSheetRun run = ThreeSpansWith(rows);
  dam_l_t& beam = run.MemberBeams[1];
  beam.StirrupZones.push_back(Zone(beam, 6, 150, 0, 2, 6, 2));
  for (int j = 1; j <= 4; ++j) beam.Axes.push_back({std::to_string(j), 0, j < 4 ? j : 3});
  PlaceBeamChains(run, 1);
  std::string callouts, under;
  DrawBeamBarCallouts(callouts, run, 1, "text");
  const int n = BeamStirrupDims(under, run, DimPass::kBlocks, 1, 0);
  BeamAxisDims(under, run, DimPass::kBlocks, 1, n);
  DrawBeamAxisMarks(under, run, 1, "0", "text");
  if (drop != nullptr) *drop = run.MemberBeams[1].UnderDrop;
  std::vector<std::string> faults = OverlappingBoxes(DrawnBoxesOf(under), DrawnBoxesOf(callouts));
  for (const std::string& c : TextsCrossed(DrawnBoxesOf(callouts), DrawnLinesOf(under))) faults.push_back(c);
  for (const std::string& c : TextsCrossed(DrawnBoxesOf(under), DrawnLinesOf(callouts))) faults.push_back(c);
  return faults;
}

TEST(BeamUnderChains, TheStirrupChainStandsClearUnderTheCalloutsOverIt) {
  // The first bottom bar line is 0.05 over the underside: y = −0.2 × 25 =
  // −5. Five bottom rows in span 2 take leaders of 2.5 (1.25G), 5, 7.5, 10
  // and 12.5: the last one's line 25 under the bar (y = −30) and its circle
  // G under that, to −32. The stirrup chain on y = −30 reaches 3 over its
  // line (its text, G over it and G high, and its extension lines), to −27:
  // it moves −27 + 0.5 − (−32) = 5.5 down, to −35.5, and the axis chains
  // and bubbles with it.
  double drop = 0;
  EXPECT_EQ(UnderBeamFaults(5, &drop), std::vector<std::string>{});
  EXPECT_NEAR(drop, 5.5, kTol);
  // Two rows reach −17 only: nothing moves.
  UnderBeamFaults(2, &drop);
  EXPECT_NEAR(drop, 0, kTol);
}

// Sweep: from none to eight callouts stacked over them, the chains and
// bubbles under the beam stand on no callout and no line crosses one.
TEST(BeamUnderChains, StandClearOfAnyStackOfCallouts) {
  for (int stacked = 0; stacked <= 8; ++stacked)
    EXPECT_EQ(UnderBeamFaults(stacked), std::vector<std::string>{}) << stacked;
}

TEST(BeamMarks, AxisBubblesStandUnderTheAxes) {
  dam_l_t b = ThreeSpans();
  for (int j = 1; j <= 4; ++j) b.Axes.push_back({std::to_string(j), 0, j < 4 ? j : 3});
  // Beam 2 of a beam file lies at z = 5: y = 125 − 45 = 80.
  for (int i = 1; i <= 3; ++i) b.SpanZ1[i] = b.SpanZ2[i] = 5;
  for (const int columns : {0, 1}) {
    MemberSheetRun run = RunWith(b, columns);
    std::string out;
    DrawBeamAxisMarks(out, run, 1, "0", "thep");
    std::string expected;
    const double y = columns == 0 ? 80 : -15;
    // Axes 1-3 at the starts of spans 1-3, axis 4 at the end of span 3.
    for (const auto& [name, x] : std::vector<std::pair<const char*, double>>{{"1", 0}, {"2", 100}, {"3", 250}, {"4", 400}})
      DrawAxisBubble(expected, name, "0", "thep", x, y, 0, 2.0, DxfMarkStyle{"ROMANC", 0.75});
    EXPECT_EQ(out, expected) << columns;
  }
}

TEST(BeamMarks, LevelTextsTable) {
  const struct {
    double level;
    const char* text;
  } cases[] = {{3.6, "+3.60"}, {0, "+0.00"}, {-1.5, "-1.50"}, {105.25, "+105.25"}, {12345.678, "+12345.68"},
               {-0.001, "+0.00"}, {0.005, "+0.01"}};
  for (const auto& c : cases) EXPECT_EQ(LevelText(c.level), c.text) << c.level;
}

TEST(BeamMarks, LevelMarksAndTitle) {
  dam_l_t b = ThreeSpans();
  b.Level = 3.6;
  b.Name = "D-12";
  b.SectionHeight[2] = 0.7;
  MemberSheetRun run = RunWith(b);
  std::string out;
  DrawBeamLevelMarks(out, run, 1, "0", "thep");
  std::string expected;
  // x = 0 × 25 − 20; y = (0 + 0.5/2) × 25 = 6.25.
  DrawLevelMark(expected, "0", "thep", -20, 6.25, 2.0, "+3.60", DxfMarkStyle{"ROMANC", 0.75});
  EXPECT_EQ(out, expected);

  // A sloped beam in a file with columns: two marks with the span levels.
  dam_l_t sloped = b;
  sloped.SpanZ2[3] = 1.2;
  MemberSheetRun withColumns = RunWith(sloped, 1);
  std::string two;
  DrawBeamLevelMarks(two, withColumns, 1, "0", "thep");
  std::string expectedTwo;
  DrawLevelMark(expectedTwo, "0", "thep", -20, 6.25, 2.0, "+0.00", DxfMarkStyle{"ROMANC", 0.75});
  DrawLevelMark(expectedTwo, "0", "thep", -20, 36.25, 2.0, "+1.20", DxfMarkStyle{"ROMANC", 0.75});
  EXPECT_EQ(two, expectedTwo);

  std::string title;
  DrawBeamTitle(title, run, 1);
  std::string expectedTitle;
  // x = 16 × 25 / 2; y = (0 + 2 × 0.7) × 25 = 35.
  WriteDxfTextMiddle(expectedTitle, "Gchan", "%%uD-12", 200, 35, 5, 0, 0.75, "ROMANC");
  EXPECT_EQ(title, expectedTitle);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A second-layer top bar from the free end of a cantilever (h 0.5, the bar
// line 0.1 m under the top, y 3.75): it starts 0.05 m inside the free end
// (x 1.25) and bends down to one cover above the bottom face (-6.25 + 1.25 =
// -5), a leg of 0.5 - 0.15 = 0.35 m; the hook rises back 30° from the foot.
TEST(BeamBars, ASecondLayerTopBarAtAFreeEndStaysInsideTheConcrete) {
  dam_l_t b = OneSpan(0);
  b.MainBars.push_back(Bar(2, 2, 0, 1, 0.396, 1));
  std::string out;
  DrawBeamMainBars(out, RunWith(b), 1, "thep");
  const auto lines = DrawnLinesOf(out);
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_TRUE(HasLine(lines, 1.25, 3.75, 9.9, 3.75));
  EXPECT_TRUE(HasLine(lines, 1.25, 3.75, 1.25, -5));
  EXPECT_TRUE(HasLine(lines, 1.25, -5, 1.875, -3.91747));
}

// Every main bar as drawn against its schedule row, over beams of two spans
// (0 → 4 → 10 m, h 0.5 and 0.6, k 25) with a support of 0.3 or a free end at
// either end, rows of layers 1 to 4 starting at a span's start or inside it
// and ending at a span's end or inside it: the drawn straight parts add up
// to the row's straight length, the legs bent down at the start and the
// end are the row's legs, and every point of the bar lies inside the concrete
// with its cover (over a support the column goes on below).
TEST(BeamBars, EveryBarIsDrawnAsItsScheduleRowInsideTheConcrete) {
  const double k = 25, c = 0.05;
  int checked = 0;
  for (const double wl : {0.0, 0.3})
    for (const double wr : {0.0, 0.3})
      for (int layer = 1; layer <= 4; ++layer)
        for (const auto& [t1, s1] : {std::pair{0.0, 1}, std::pair{1.0, 1}, std::pair{0.0, 2}})
          for (const auto& [t2, s2] : {std::pair{4.0, 1}, std::pair{6.0, 2}, std::pair{5.0, 2}}) {
            if (s2 < s1 || (s1 == s2 && t2 <= t1)) continue;
            dam_l_t b;
            b.Name = "D-1";
            AddSpan(b, 0, 4, 0, wl, 0.3, 0.5);
            AddSpan(b, 4, 10, 0, 0.3, wr, 0.6);
            b.MainBars.push_back(Bar(layer, 2, t1, s1, t2, s2));
            const MemberScheduleRow row = MainBarScheduleRow(b, 1);
            std::string out;
            DrawBeamMainBars(out, RunWith(b), 1, "thep");
            const std::string what = "layer " + std::to_string(layer) + " from " + std::to_string(t1) + " in " +
                                     std::to_string(s1) + " to " + std::to_string(t2) + " in " +
                                     std::to_string(s2) + ", supports " + std::to_string(wl) + " " +
                                     std::to_string(wr);
            double straight = 0, legStart = 0, legEnd = 0;
            // Legs nearer the bar's start than its end are its start legs.
            const double middle = (b.SpanX1[s1] + t1 + b.SpanX1[s2] + t2) / 2 * k;
            for (const DrawnLine& l : DrawnLinesOf(out)) {
              if (std::fabs(l.y1 - l.y2) < kTol) {
                straight += std::fabs(l.x2 - l.x1);
              } else if (std::fabs(l.x1 - l.x2) < kTol) {
                (l.x1 < middle ? legStart : legEnd) += std::fabs(l.y2 - l.y1);
              }
              for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
                // The concrete: the faces at x -0.15 and 10.15 m, or the free
                // ends at 0 and 10; the top and bottom faces of the span the
                // point stands in, the bottom open over a support (the column
                // goes on below).
                const bool overSupport = (wl > 0 && x < 0.15 * k) || std::fabs(x - 4 * k) < 0.15 * k ||
                                         (wr > 0 && x > 9.85 * k);
                // Over the middle support, the deeper span's top.
                const double h = x < 4 * k && !(overSupport && x > 3 * k) ? 0.5 : 0.6;
                EXPECT_GE(x, ((wl > 0 ? -0.15 : 0) + c) * k - kTol) << what;
                EXPECT_LE(x, ((wr > 0 ? 10.15 : 10) - c) * k + kTol) << what;
                EXPECT_LE(y, (h / 2 - c) * k + kTol) << what;
                if (!overSupport) {
                  EXPECT_GE(y, (-h / 2 + c) * k - kTol) << what;
                }
              }
            }
            EXPECT_NEAR(straight, row.StraightLength * k, 1e-6) << what;
            EXPECT_NEAR(legStart, row.HookStart * k, 1e-6) << what;
            EXPECT_NEAR(legEnd, row.HookEnd * k, 1e-6) << what;
            ++checked;
          }
  EXPECT_EQ(checked, 2 * 2 * 4 * 8);
}

}  // namespace
}  // namespace zeb
