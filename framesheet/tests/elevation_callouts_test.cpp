// Bar callouts of the elevation. Numbers at 1:50 (k = 20, c = 1), text
// height h = 2.5, width factor g = 1.0; the beam 0 -> 6 m at level 3.3 m,
// depth 0.5 m (top 66, bottom 56).

#include "dxf/tests/text_boxes.h"
#include "framesheet/dxf_document.h"
#include "framesheet/tests/elevation_test_util.h"

namespace zeb {
namespace {

using namespace elevationtest;

Lines BeamCallouts(const FrameBeamRecord& b) {
  std::string out;
  WriteBeamBarCallouts(out, Params(), b, BeamElevationEndOf(b, 50));
  return Drawn(out);
}

TEST(BarCallouts, Code3CalloutIsFiveEntitiesByteForByte) {
  FrameBeamRecord b = Beam();
  b.MainBars.push_back(Bar(4, 20, 2.0, 5.0, 3, 3));
  std::string out;
  WriteBeamBarCallouts(out, Params(), b, BeamElevationEndOf(b, 50));
  // X0 = 40 + 60 / 3 = 60; Ty = 66 - 0.7 * 20 = 52; Ax = 60 + 5h = 72.5, Cx = Ax + g = 73.5;
  // Px = 60 - 10 / 50; Py = 56 + 2c = 58; Ey = 58 - 0.35 * 20 = 51; Ex = Cx - h = 71.
  // Each text carries the STANDARD style's width 0.75 as its own.
  const std::string want =
      "  0\r\nTEXT\r\n  8\r\ntext\r\n10\r\n60.000\r\n20\r\n52.000\r\n30\r\n0.000\r\n40\r\n2.500\r\n  1\r\n3%%c20\r\n"
      "41\r\n0.750\r\n"
      "  0\r\nTEXT\r\n  8\r\ntext\r\n10\r\n73.500\r\n20\r\n51.000\r\n30\r\n0.000\r\n40\r\n2.500\r\n  1\r\n4\r\n"
      "41\r\n0.750\r\n72\r\n 4\r\n73\r\n 0\r\n11\r\n73.500\r\n21\r\n51.000\r\n31\r\n0.000\r\n"
      "  0\r\nLINE\r\n  8\r\ntext\r\n10\r\n59.800\r\n20\r\n58.000\r\n30\r\n0.000\r\n"
      "11\r\n59.800\r\n21\r\n51.000\r\n31\r\n0.000\r\n"
      "  0\r\nLINE\r\n  8\r\ntext\r\n10\r\n59.800\r\n20\r\n51.000\r\n30\r\n0.000\r\n"
      "11\r\n71.000\r\n21\r\n51.000\r\n31\r\n0.000\r\n"
      "  0\r\nCIRCLE\r\n  8\r\ntext\r\n10\r\n73.500\r\n20\r\n51.000\r\n30\r\n0.000\r\n40\r\n2.500\r\n";
  EXPECT_EQ(out, want);
}

TEST(BarCallouts, TwoDigitMarkMovesTheCircleFromGTo2point5G) {
  for (int mark : {9, 10}) {
    FrameBeamRecord b = Beam();
    b.MainBars.push_back(Bar(mark, 20, 2.0, 5.0, 3, 3));
    const Lines d = BeamCallouts(b);
    ASSERT_EQ(d.size(), 5u);
    const std::string cx = mark == 9 ? "73.500" : "75.000";  // Ax 72.5 + g or + 2.5 g
    const std::string ex = mark == 9 ? "71.000" : "72.500";
    EXPECT_EQ(d[1], "TEXT text " + cx + " 51.000 2.500 " + std::to_string(mark));
    EXPECT_EQ(d[3], "LINE text 59.800 51.000 " + ex + " 51.000");
    EXPECT_EQ(d[4], "CIRCLE text " + cx + " 51.000 2.500");
  }
}

// Supports at 0, 3 and 6 m (columns 0.3 wide, faces flush with the beam ends).
const std::vector<FrameSupport> kThree = {{-0.15, 0, 0.15}, {2.85, 3, 3.15}, {5.85, 6, 6.15}};

TEST(BarCallouts, BeamRowsByCodeAndEnds) {
  struct Case {
    const char* what;
    FrameBeamRecord beam;
    FrameBarRow row;
    Lines labels;  // label and mark texts of each callout
  } cases[] = {
      // Each 0.4 of the clear span 2.7 from the left face of its left support:
      // X0 = -3 + 2.7 * 0.4 * 20 = 18.6 and 57 + 21.6 = 78.6; Ty = 66 + 4; Ax = X0 + 12.5;
      // Ey = 65 + 3 + 1.25.
      {"code 1 over a beam of three supports: one per span", Beam(-0.15, 6.15, kThree), Bar(1, 16, -0.15, 6.15, 2, 1),
       {"TEXT text 18.600 70.000 2.500 2%%c16", "TEXT text 32.100 69.250 2.500 1",
        "TEXT text 78.600 70.000 2.500 2%%c16", "TEXT text 92.100 69.250 2.500 1"}},
      // One support: 0.8 of the way from its right face (3) to X2 (120): -3 + 117 * 0.8 = 90.6.
      {"code 1 over a beam of one support: one at 0.8 towards the right end", Beam(-0.15, 6, {{-0.15, 0, 0.15}}),
       Bar(1, 16, -0.15, 6, 2, 1), {"TEXT text 90.600 70.000 2.500 2%%c16", "TEXT text 104.100 69.250 2.500 1"}},
      // X0 = -3 + (57 - 3) / 6 = 6; Ty = 66 + 10; Py = 65, Ey = 65 + 9 + 1.25.
      {"code 1 from the left end", Beam(-0.15, 6.15, kThree), Bar(1, 16, -0.15, 2, 2, 1),
       {"TEXT text 6.000 76.000 2.500 2%%c16", "TEXT text 19.500 75.250 2.500 1"}},
      // p = FaceRight[2] = 63; X0 = 123 - (117 - 63) * 2 / 6 = 105; Tx = 100; Ax = 95, Cx = 96.
      {"code 1 to the right end: leader from the right", Beam(-0.15, 6.15, kThree), Bar(1, 16, 4, 6.15, 2, 1),
       {"TEXT text 100.000 76.000 2.500 2%%c16", "TEXT text 96.000 75.250 2.500 1"}},
      // X0 = 4 * 20 = 80; Tx = 67.5; Ty = 66 + 8; Ax = 80, Cx = 81; Ey = 65 + 7 + 1.25.
      {"code 1 inside the beam", Beam(-0.15, 6.15, kThree), Bar(1, 16, 2, 4, 2, 1),
       {"TEXT text 67.500 74.000 2.500 2%%c16", "TEXT text 81.000 73.250 2.500 1"}},
      // As code 1 from the left end, Ty = 66 + 4, Py = 64, Ey = 64 + 4 + 1.25.
      {"code 2 from the left end", Beam(-0.15, 6.15, kThree), Bar(2, 14, -0.15, 2, 2, 2),
       {"TEXT text 6.000 70.000 2.500 2%%c14", "TEXT text 19.500 69.250 2.500 2"}},
      {"code 2 over both ends: none", Beam(-0.15, 6.15, kThree), Bar(2, 14, -0.15, 6.15, 2, 2), {}},
      // X0 = 2 * 20 + 40 / 4 = 50; Ty = 66 - 14; Ey = 57 - 6. Its circle
      // (Cx = 63.5, to 66) would stand on the column under the support at 3 m
      // (57 .. 63): the callout moves back until its leader (Px = X0 - 0.2)
      // stands on the bar's start, 40: X0 = 40.2, Cx = 53.7, the circle to
      // 56.2, short of the face at 57.
      {"code 4 not over both ends", Beam(-0.15, 6.15, kThree), Bar(3, 18, 2, 4, 2, 4),
       {"TEXT text 40.200 52.000 2.500 2%%c18", "TEXT text 53.700 51.000 2.500 3"}},
      // X0 = -3 + 54 * 3 / 4 = 37.5 and 57 + 40.5 = 97.5.
      {"code 4 over both ends: one per span at 3/4", Beam(-0.15, 6.15, kThree), Bar(3, 18, -0.15, 6.15, 2, 4),
       {"TEXT text 37.500 52.000 2.500 2%%c18", "TEXT text 51.000 51.000 2.500 3",
        "TEXT text 97.500 52.000 2.500 2%%c18", "TEXT text 111.000 51.000 2.500 3"}},
      {"code 4 over both ends of a beam of one support: none", Beam(-0.15, 6, {{-0.15, 0, 0.15}}),
       Bar(3, 18, -0.15, 6, 2, 4), {}},
      {"code 0: none", Beam(-0.15, 6.15, kThree), Bar(3, 18, 2, 4, 2, 0), {}},
      {"code 5: none", Beam(-0.15, 6.15, kThree), Bar(3, 18, 2, 4, 2, 5), {}},
  };
  for (const Case& c : cases) {
    FrameBeamRecord b = c.beam;
    b.MainBars.push_back(c.row);
    EXPECT_EQ(Only(BeamCallouts(b), "TEXT text"), c.labels) << c.what;
  }
}

// No callout's label or circle stands on a column: none is crossed by the
// columns' faces, drawn from y = 0 to 140 at each support's faces. Supports
// at 0, 1.5, 3 and 4.5 m (0.3 wide), spans clear 1.2 m (24 units); a callout
// is about 16 units wide (label 4 × 2.5, circle of 2.5 beyond 5h).
TEST(BarCallouts, NoCalloutStandsOnAColumn) {
  const std::vector<FrameSupport> kShort = {
      {-0.15, 0, 0.15}, {1.35, 1.5, 1.65}, {2.85, 3, 3.15}, {4.35, 4.5, 4.65}};
  struct Case {
    const char* what;
    FrameBarRow row;
  } cases[] = {
      // X0 = 93 - 24 * 2 / 6 = 85, its label from Tx = 80 to 88 over the
      // face at 87.
      {"code 1 to the right end", Bar(1, 16, 3.5, 4.65, 2, 1)},
      {"code 2 to the right end", Bar(2, 16, 3.5, 4.65, 2, 2)},
      // Cx = 2.8 * 20 + 1 = 57, the circle over the face at 57.
      {"code 1 inside the beam, ending before a support", Bar(1, 16, 0.5, 2.8, 2, 1)},
      // X0 = 0.5 * 20 + 40 / 3 = 23.3, the circle at 37.8 to 40.3 over the face at 27.
      {"code 3 under a support", Bar(3, 18, 0.5, 2.5, 2, 3)},
      {"code 4 under a support", Bar(3, 18, 0.5, 2.5, 2, 4)},
      {"code 1 from the left end", Bar(1, 16, -0.15, 1.2, 2, 1)},
  };
  std::string faces;
  for (const FrameSupport& s : kShort)
    for (const double x : {s.FaceLeft, s.FaceRight}) WriteDxfLine(faces, "0", x * 20, 0, x * 20, 140);
  for (const Case& c : cases) {
    FrameBeamRecord b = Beam(-0.15, 4.65, kShort);
    b.MainBars.push_back(c.row);
    std::string out;
    WriteBeamBarCallouts(out, Params(), b, BeamElevationEndOf(b, 50));
    EXPECT_EQ(TextsCrossed(DrawnBoxesOf(out, Params().StyleWidths[4]), DrawnLinesOf(faces)),
              std::vector<std::string>{})
        << c.what;
  }
}

// Rows of one beam whose callouts fall on one another: a later one stands
// 2.5 h further from the beam. At 1:50 the code-2 row from the left end has
// its circle at (19.5, 69.25), from 17 to 22 and 66.75 to 71.75, on the
// label of the code-1 row over the whole beam (18.6 .. 28.6, 70 .. 72.5); a
// code-3 and a code-4 row over the same bars stand at the same place.
TEST(BarCallouts, NoLabelOrCircleStandsOnAnother) {
  struct Case {
    const char* what;
    int scale;
    std::vector<FrameBarRow> rows;
  } cases[] = {
      {"code 1 over the beam, code 2 from the left end", 50,
       {Bar(1, 16, -0.15, 6.15, 2, 1), Bar(2, 14, -0.15, 1.5, 2, 2)}},
      {"code 1 over the beam, code 1 inside span 1", 50, {Bar(1, 16, -0.15, 6.15, 2, 1), Bar(2, 14, 0.5, 1.8, 2, 1)}},
      {"a code-3 and a code-4 row under the same part of span 1", 50,
       {Bar(3, 18, 0.5, 2.5, 2, 3), Bar(4, 18, 0.6, 2.6, 2, 4)}},
      {"code 1 and code 2 from the left end at 1:100", 100,
       {Bar(1, 16, -0.15, 2, 2, 1), Bar(2, 14, -0.15, 1.5, 2, 2)}},
      {"code 1 and code 2 to the right end at 1:100", 100,
       {Bar(1, 16, 4, 6.15, 2, 1), Bar(2, 14, 4.5, 6.15, 2, 2)}},
  };
  for (const Case& c : cases) {
    FrameBeamRecord b = Beam(-0.15, 6.15, kThree);
    b.MainBars.insert(b.MainBars.end(), c.rows.begin(), c.rows.end());
    std::string out;
    WriteBeamBarCallouts(out, Params(c.scale), b, BeamElevationEndOf(b, c.scale));
    EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(out, Params().StyleWidths[4])), std::vector<std::string>{}) << c.what;
  }
}

TEST(BarCallouts, LeaderRisesFromTheBarToTheCircle) {
  // Code 1 to the right end (case above): Px = X0 + 5g = 110, Py = 65, Ey = 75.25, Ex = Cx + h.
  FrameBeamRecord b = Beam(-0.15, 6.15, kThree);
  b.MainBars.push_back(Bar(1, 16, 4, 6.15, 2, 1));
  EXPECT_EQ(Only(BeamCallouts(b), "LINE text"),
            (Lines{"LINE text 110.000 65.000 110.000 75.250", "LINE text 110.000 75.250 98.500 75.250"}));
}

// Two top rows over the whole beam: the second's label and circle stand
// 2.5h = 6.25 over the first's in each span, clear of them.
TEST(BarCallouts, TwoTopRowsOverTheWholeBeamStandOneOverTheOther) {
  FrameBeamRecord b = Beam(-0.15, 6.15, kThree);
  b.MainBars.push_back(Bar(1, 18, -0.15, 6.15, 2, 1));
  b.MainBars.push_back(Bar(2, 16, -0.15, 6.15, 2, 1));
  std::string out;
  WriteBeamBarCallouts(out, Params(), b, BeamElevationEndOf(b, 50));
  EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(out, Params().StyleWidths[4])), std::vector<std::string>{});
  const Lines labels = Only(Drawn(out), "TEXT text");
  ASSERT_EQ(labels.size(), 8u);
  // Span 1: X0 = -3 + (2.85 - 0.15) × 20 × 0.4 = 18.6; top 66: the first
  // row's label at 66 + 4 = 70, the second's at 76.25.
  EXPECT_EQ(labels[0], "TEXT text 18.600 70.000 2.500 2%%c18");
  EXPECT_EQ(labels[4], "TEXT text 18.600 76.250 2.500 2%%c16");
}

TEST(BarCallouts, RepeatedCode4RowsShiftByTenTextHeightsOnce) {
  FrameBeamRecord b = Beam(-0.15, 6.15, kThree);
  for (int r = 0; r < 3; ++r) b.MainBars.push_back(Bar(3, 18, -0.15, 6.15, 2, 4));
  const Lines labels = Only(BeamCallouts(b), "TEXT text");
  ASSERT_EQ(labels.size(), 12u);
  // The second and the third row both lie 10h = 25 right of the first. In
  // span 1 that is 62.5, its label over the face of the column at 63: the
  // callout (62.5 .. 78.5, to its circle's edge) stands mostly in span 2 and
  // moves to start h / 2 clear of that face, at 64.25. The third row's
  // callouts would stand exactly on the second's: they stand 2.5h lower,
  // their labels at 52 - 6.25 = 45.75. In span 2 the third row lies at
  // 57 + 25 + 54 * 3 / 4 = 122.5, callout 122.5 .. 138.5 past the beam's end
  // (123) with its leader (122.3) in the last column: it moves into the
  // nearest clear span its bar reaches, span 2 (64.25 .. 115.75), ending at
  // 115.75 (label at 122.5 - 22.75 = 99.75, leader at 99.55); there it
  // meets the callouts of the rows before and stands two steps lower, its
  // line at 51 - 12.5 = 38.5, and its leader down from 57 would cross the
  // first row's line (97.3 .. 108.5 at 51): it moves to run h / 2 before
  // that row's leader, 97.3 - 1.25 = 96.05 (by -3.5, the label at 96.25),
  // and, stepped clear again, stands at 39.5.
  EXPECT_EQ(labels[0], "TEXT text 37.500 52.000 2.500 2%%c18");
  EXPECT_EQ(labels[4], "TEXT text 64.250 52.000 2.500 2%%c18");
  EXPECT_EQ(labels[8], "TEXT text 64.250 45.750 2.500 2%%c18");
  EXPECT_EQ(labels[10], "TEXT text 96.250 39.500 2.500 2%%c18");
}

TEST(BarCallouts, OneSupportBeamReadsItsRightEndForTheSecondSupportAndKeepsItsRecord) {
  // A code-2 row from the left end before the code-1 row over the whole
  // beam: X0 = -3 + (120 - 3) / 6 = 16.5 whichever row comes first.
  FrameBeamRecord b = Beam(-0.15, 6, {{-0.15, 0, 0.15}});
  b.MainBars.push_back(Bar(2, 14, -0.15, 2, 2, 2));
  b.MainBars.push_back(Bar(1, 16, -0.15, 6, 2, 1));
  const FrameBeamRecord before = b;
  const Lines labels = Only(BeamCallouts(b), "TEXT text");
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[0], "TEXT text 16.500 70.000 2.500 2%%c14");
  EXPECT_EQ(labels[2], "TEXT text 90.600 70.000 2.500 2%%c16");
  EXPECT_EQ(b.SupportCount(), 1);
  EXPECT_EQ(b.Supports.size(), before.Supports.size());
}

TEST(BarCallouts, ColumnRowsEndingAtTheSegmentTop) {
  // Stack at 0, 0.3 wide (XL -3, XR 3), foot 0, underside 3.0 (60), top 3.6.
  const kclt stack = Column(0, {{0.3, 3.0, 3.6}},
                            {Bar(5, 16, 0, 3.6, 4, 1), Bar(12, 14, 0, 3.6, 2, 2), Bar(7, 14, 0, 3.6001, 2, 2),
                             Bar(8, 14, 0, 3.6, 2, 3)});
  std::string out;
  WriteColumnBarCallouts(out, Params(), stack, 1, ColumnElevationCornerOf(stack, 1, 50), {{}});
  EXPECT_EQ(Drawn(out),
            (Lines{// code 1: Tx = 4.25, Ty = 34, Px = -2, Py = 33, Ex = 13, Cx = 15.5
                   "TEXT text 4.250 34.000 2.500 4%%c16", "TEXT text 15.500 33.000 2.500 5",
                   "LINE text -2.000 33.000 13.000 33.000", "CIRCLE text 15.500 33.000 2.500",
                   // code 2, mark 12: Tx = -3 - 10, Ty = 12 + 4, Px = -3 + 4, Py = 15, Ex = Tx, Cx = Ex - h
                   "TEXT text -13.000 16.000 2.500 2%%c14", "TEXT text -15.500 15.000 2.500 12",
                   "LINE text 1.000 15.000 -13.000 15.000", "CIRCLE text -15.500 15.000 2.500"}));
}

TEST(BarCallouts, OuterColumnRowIsLabelledByItself) {
  // Segment 2's outer row 3 (mark 15, 2Ø20) names itself, not row 2 (the
  // second row of the list, here a row of another layer).
  const kclt stack = Column(0, {{0.3, 3.0, 3.6}, {0.3, 6.6, 7.2}},
                            {Bar(5, 16, 0, 3.6, 4, 1), Bar(6, 18, 3.6, 7.2, 4, 3), Bar(15, 20, 3.6, 7.2, 2, 1)});
  std::string out;
  WriteColumnBarCallouts(out, Params(), stack, 2, ColumnElevationCornerOf(stack, 2, 50), {{}});
  // YB 72 (its own start 3.6), YT 132: Ty = 102 + 4, Py = 105; Ex = 4.25 + 10 = 14.25, Cx = 16.75.
  EXPECT_EQ(Only(Drawn(out), "TEXT text"),
            (Lines{"TEXT text 4.250 106.000 2.500 2%%c20", "TEXT text 16.750 105.000 2.500 15"}));
}

// Ten bars or more make a label of five glyphs (3.75 text heights of width
// 0.75): "10%%c20" from Tx = 3 + 1.25 = 4.25 ends at 13.625, past the
// circle's left edge at Tx + 4h - h / 2 = 13 (mark 8); the leader runs on to
// 13.625 + h / 4 = 14.25 and the circle stands at 16.75, clear of it.
TEST(BarCallouts, ALongColumnLabelKeepsClearOfItsCircle) {
  const kclt stack = Column(0, {{0.3, 3.0, 3.6}}, {Bar(8, 20, 0, 3.6, 10, 1)});
  std::string out;
  WriteColumnBarCallouts(out, Params(), stack, 1, ColumnElevationCornerOf(stack, 1, 50), {{}});
  EXPECT_EQ(Drawn(out), (Lines{"TEXT text 4.250 34.000 2.500 10%%c20", "TEXT text 16.750 33.000 2.500 8",
                               "LINE text -2.000 33.000 14.250 33.000", "CIRCLE text 16.750 33.000 2.500"}));
  EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(out, 0.75)), std::vector<std::string>{});
}

// A short storey (segment 2 from 3.6 m, y 72, to its underside 5.1 m, y
// 102) under a beam 0.3 deep at 5.4 m whose stirrup notes stand from
// (5.4 - 0.3) * 20 - 25 - 2 - 2.5 = 72.5 to 79.5: the inner row's callout
// (Ty = 72 + 30 / 5 + 4 = 82, Py = 81, mark 12) meets them. Dropped under
// them it would stand at 68.75, in the storey below; it stays in its own
// and steps up 2.5 h = 6.25 clear of them: Ty 88.25, Py 87.25.
TEST(BarCallouts, AColumnCalloutStaysInItsStoreyClearOfTheStirrupNotes) {
  const kclt stack = Column(0, {{0.3, 3.0, 3.6}, {0.3, 5.1, 5.4}},
                            {Bar(5, 16, 0, 3.6, 4, 1), Bar(6, 16, 3.6, 5.4, 4, 3), Bar(12, 14, 3.6, 5.4, 2, 2)});
  FrameBeamRecord beam = Beam(-6.15, 6.15, {{-6.15, -6, -5.85}, {-0.15, 0, 0.15}, {5.85, 6, 6.15}});
  beam.Level = beam.Z1 = beam.Z2 = 5.4;
  beam.SectionDepth = 0.3;
  std::vector<DxfBox> taken;
  std::string out;
  WriteColumnBarCallouts(out, Params(), stack, 2, ColumnElevationCornerOf(stack, 2, 50), {{}, beam}, &taken);
  EXPECT_EQ(Only(Drawn(out), "TEXT text"),
            (Lines{"TEXT text -13.000 88.250 2.500 2%%c14", "TEXT text -15.500 87.250 2.500 12"}));
}

// The column callouts of a storey and the stirrup notes of the beams that
// frame into its top stand clear of each other, for storeys low and high,
// where the beams are deeper than the columns' underside says.
TEST(BarCallouts, ColumnCalloutsClearTheBeamStirrupNotes) {
  for (const double top : {3.3, 3.6, 4.5, 6.0}) {
    // Beams of depth 0.5 at the storey's top over two bays, 0 - 6 - 12 m.
    std::vector<FrameBeamRecord> beams(1);
    for (const double x : {0.0, 6.0}) {
      FrameBeamRecord b = Beam(x, x + 6, {{x - 0.15, x, x + 0.15}, {x + 5.85, x + 6, x + 6.15}});
      b.Level = b.Z1 = b.Z2 = top;
      b.StirrupZones = {{}, {4, 6, 0.15, 1.5, 100}, {4, 6, 1.5, 4.5, 200}, {4, 8, 4.5, 5.85, 150}};
      beams.push_back(b);
    }
    std::string notes, callouts;
    for (std::size_t b = 1; b < beams.size(); ++b) WriteBeamStirrupNotes(notes, Params(), beams[b]);
    for (const double x : {0.0, 6.0, 12.0}) {
      const kclt stack = Column(x, {{0.3, top - 0.3, top}}, {Bar(5, 16, 0, top, 4, 1), Bar(12, 14, 0, top, 2, 2)});
      WriteColumnBarCallouts(callouts, Params(), stack, 1, ColumnElevationCornerOf(stack, 1, 50), beams);
    }
    EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(notes), DrawnBoxesOf(callouts)), std::vector<std::string>{}) << top;
  }
}

// A column callout that would meet a callout placed before (the top bar
// callouts rising from the beam at the storey's foot) stands 2.5h = 6.25
// higher, its leader still level from its bar; the boxes of both its
// callouts (label, circle, leader) go to the list. The stack of ColumnRowsEndingAtTheSegmentTop: the
// code 2 label from -13 (5 characters: -13 .. -0.5) at 16 .. 18.5, its
// circle about (-15.5, 15), 12.5 .. 17.5; a label placed from -16 to -10
// at 14 .. 17 meets both. At 22.25 (circle 18.75 .. 23.75) they clear it.
TEST(BarCallouts, AColumnCalloutStepsUpPastACalloutPlacedBefore) {
  const kclt stack = Column(0, {{0.3, 3.0, 3.6}}, {Bar(5, 16, 0, 3.6, 4, 1), Bar(12, 14, 0, 3.6, 2, 2)});
  std::vector<DxfBox> taken = {{-16, -10, 14, 17}};
  std::string out;
  WriteColumnBarCallouts(out, Params(), stack, 1, ColumnElevationCornerOf(stack, 1, 50), {{}}, &taken);
  const Lines d = Drawn(out);
  ASSERT_EQ(d.size(), 8u);
  EXPECT_EQ(d[0], "TEXT text 4.250 34.000 2.500 4%%c16");  // the code 1 callout, clear, stays
  EXPECT_EQ(Lines(d.begin() + 4, d.end()),
            (Lines{"TEXT text -13.000 22.250 2.500 2%%c14", "TEXT text -15.500 21.250 2.500 12",
                   "LINE text 1.000 21.250 -13.000 21.250", "CIRCLE text -15.500 21.250 2.500"}));
  EXPECT_EQ(taken.size(), 7u);  // and the label, circle and leader of both callouts
}

// Bottom bar callouts stepping down from each other (rows of one place, 2.5h
// = 6.25 apart from Ty 52) stand clear of the span's stirrup notes (the
// chain at yt = 56 - 10h = 31, its texts from 26.5 to 33.5): the fourth
// would stand at 52 - 3 * 6.25 = 33.25 on the middle zone's "3000" (60 ..
// 67.5, 31 .. 33.5); it steps on, past the notes, to 20.75.
TEST(BarCallouts, BottomCalloutsStepPastTheStirrupNotes) {
  FrameBeamRecord b = Beam(0, 6, {{0, 0.15, 0.3}, {5.7, 5.85, 6}});
  b.StirrupZones = {{}, {4, 6, 0.3, 1.5, 100}, {4, 6, 1.5, 4.5, 200}, {4, 6, 4.5, 5.7, 100}};
  for (int r = 0; r < 4; ++r) b.MainBars.push_back(Bar(4 + r, 20, 2.0, 5.0, 3, 3));
  std::string notes, callouts;
  WriteBeamStirrupNotes(notes, Params(), b);
  WriteBeamBarCallouts(callouts, Params(), b, BeamElevationEndOf(b, 50));
  EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(notes), DrawnBoxesOf(callouts)), std::vector<std::string>{});
  const Lines labels = Only(Drawn(callouts), "TEXT text");
  ASSERT_EQ(labels.size(), 8u);
  EXPECT_EQ(labels[4], "TEXT text 60.000 39.500 2.500 3%%c20");
  EXPECT_EQ(labels[6], "TEXT text 60.000 20.750 2.500 3%%c20");
}

// A cantilever's top bar (5 m to the tip at 6.8 m, over the last support,
// a column 0.6 wide: 114 .. 126): X0 = 136 - (5.7 - 3.15) * 20 * 2 / 6 =
// 119, its label from Tx = X0 - 2h = 114 to 126.5, its circle about
// X0 - 4h + g = 110 (107.5 ..), its leader at X0 + 5g = 124: the callout's
// middle (117) and its leader both stand over the column, and the clear span
// of the cantilever (127.25 .. 134.75) is too short for it. It moves into
// the nearest clear span its bar reaches, the last one (64.25 .. 112.75):
// by 112.75 - 126.5 = -13.75, the label at 100.25, the leader at 110.25 on
// the bar (from 100), rising from the bar one cover under the top (66 - 1)
// by 450 / 50 + h / 2 to 75.25.
TEST(BarCallouts, ACalloutOverASupportMovesIntoTheNearestSpanItsBarReaches) {
  FrameBeamRecord b = Beam(-0.15, 6.8, {{-0.15, 0, 0.15}, {2.85, 3, 3.15}, {5.7, 6, 6.3}});
  b.MainBars.push_back(Bar(7, 16, 5.0, 6.8, 2, 1));
  std::string out;
  WriteBeamBarCallouts(out, Params(), b, BeamElevationEndOf(b, 50));
  const Lines d = Drawn(out);
  ASSERT_EQ(d.size(), 5u);
  EXPECT_EQ(d[0], "TEXT text 100.250 76.000 2.500 2%%c16");
  EXPECT_EQ(d[2], "LINE text 110.250 65.000 110.250 75.250");
  const std::vector<DrawnBox> boxes = DrawnBoxesOf(out, Params().StyleWidths[4]);
  EXPECT_EQ(TextsCrossed(boxes, {{"0", 114, 0, 114, 200}, {"0", 126, 0, 126, 200}}), std::vector<std::string>{});
}

// Two second-layer bottom rows a little apart (2 .. 5 m and 2.1 .. 5.1 m):
// the first's leader runs down from the bar at 59.8 (58) to its line at 51,
// over to 71; the second, from X0 = 42 + 60 / 3 = 62, meets its label and
// steps down to 45.75, its leader down from 61.8 to 44.75 across the first's
// line. It moves to run h / 2 before the first's leader, at 59.8 - 1.25 =
// 58.55 (label 58.75), and steps down as before: its line at 44.75 passes
// under the first's leader's end (51), its label clear of it.
TEST(BarCallouts, ALeaderDoesNotCrossOneDrawnBefore) {
  FrameBeamRecord b = Beam();
  b.MainBars.push_back(Bar(4, 20, 2.0, 5.0, 3, 3));
  b.MainBars.push_back(Bar(5, 20, 2.1, 5.1, 3, 3));
  const Lines d = BeamCallouts(b);
  ASSERT_EQ(d.size(), 10u);
  EXPECT_EQ(d[2], "LINE text 59.800 58.000 59.800 51.000");
  EXPECT_EQ(d[3], "LINE text 59.800 51.000 71.000 51.000");
  EXPECT_EQ(d[5], "TEXT text 58.750 45.750 2.500 3%%c20");
  EXPECT_EQ(d[7], "LINE text 58.550 58.000 58.550 44.750");
}

}  // namespace
}  // namespace zeb
