#include "framesheet/elevation_dimensions.h"

#include <gtest/gtest.h>

#include "core/files.h"

namespace zeb {
namespace {

using Lines = std::vector<std::string>;

// A frame drawn at 1:50 (20 drawing units a metre) with column axes at `xs`
// (m); the first column holds `storeys` storeys of 3.6 m.
FrameSheetRun Frame(const std::vector<double>& xs, int storeys = 0) {
  FrameSheetRun run;
  SetDxfTableDefaults(run.Drawing);
  run.Drawing.FrameScale = 50;
  for (double x : xs) {
    kclt c;
    c.X = x;
    run.FrameColumns.push_back(c);
  }
  for (int j = 1; j <= storeys && xs.size() > 0; ++j) {
    FrameColumnSegment s;
    s.TopLevel = 3.6 * j;
    run.FrameColumns[1].Segments.push_back(s);
  }
  return run;
}

void AddBeam(FrameSheetRun& run, double x1, double x2, const std::vector<double>& axes) {
  FrameBeamRecord b;
  b.X1 = x1;
  b.X2 = x2;
  for (double a : axes) b.Supports.push_back({a - 0.1, a, a + 0.1});
  run.FrameBeams.push_back(b);
}

// Block name and text of each dimension, in order.
Lines NamesAndTexts(const FrameSheetRun& run) {
  Lines out;
  for (const ElevationDimension& d : ElevationDimensionList(run))
    out.push_back("*D" + std::to_string(d.Number - 1) + " " + d.Text);
  return out;
}

TEST(ElevationDimensions, SpansOverhangsAndStoreysAreNumberedInOrder) {
  struct Case {
    const char* what;
    std::vector<double> columns;
    int storeys;
    std::vector<std::vector<double>> beams;  // x1, x2, then the support axes
    Lines expected;
  };
  const Case cases[] = {
      {"3 column lines, 2 storeys of 3.6 m", {0, 6, 12}, 2, {{0, 12, 0, 6, 12}},
       {"*D0 6000", "*D1 6000", "*D2 3600", "*D3 3600"}},
      // Numbered FrameColumnCount (2), between the span and the storey.
      {"left cantilever 1.5 m", {1.5, 7.5}, 1, {{0, 7.5, 1.5, 7.5}}, {"*D0 6000", "*D1 1500", "*D2 3600"}},
      {"right cantilever 1.5 m", {1.5, 7.5}, 1, {{1.5, 9, 1.5, 7.5}}, {"*D0 6000", "*D1 1500", "*D2 3600"}},
      {"both cantilevers", {1.5, 7.5}, 0, {{0, 9, 1.5, 7.5}}, {"*D0 6000", "*D1 1500", "*D2 1500"}},
      // The right overhang is positive but no beam end lies beyond the last
      // column: no overhang at all, not even the left one.
      {"right overhang inside the last column", {1.5, 7.5}, 0, {{0, 7.5, 1.5, 7.0}}, {"*D0 6000"}},
      // The outermost ends come from different beams.
      {"two beams", {1, 5, 9}, 0, {{0, 5, 1, 5}, {5, 9.5, 5, 9}}, {"*D0 4000", "*D1 4000", "*D2 1000", "*D3 500"}},
      {"spans 5.25 m apart at 1:50", {0, 5.25}, 0, {}, {"*D0 5250"}},
      {"one column, one storey", {3}, 1, {}, {"*D0 3600"}},
      {"no column", {}, 0, {{0, 9, 1.5, 7.5}}, {}},
  };
  for (const Case& c : cases) {
    FrameSheetRun run = Frame(c.columns, c.storeys);
    for (const auto& b : c.beams) AddBeam(run, b[0], b[1], std::vector<double>(b.begin() + 2, b.end()));
    EXPECT_EQ(NamesAndTexts(run), c.expected) << c.what;
    std::string blocks;
    WriteElevationDimensionBlocks(blocks, run);
    EXPECT_EQ(run.ElevationBlockCount, static_cast<int>(c.expected.size())) << c.what;
  }
}

TEST(ElevationDimensions, TheTallestColumnGivesTheStoreysAndTablesGrowPastTheOldLimits) {
  // Column 2 has three storeys, column 3 also three: the first of the tallest.
  FrameSheetRun run = Frame({0, 6, 12}, 1);
  for (int k : {2, 3})
    for (double top : {3.0, k == 2 ? 6.5 : 7.0, 10.0}) {
      FrameColumnSegment s;
      s.TopLevel = top;
      run.FrameColumns[k].Segments.push_back(s);
    }
  EXPECT_EQ(NamesAndTexts(run), (Lines{"*D0 6000", "*D1 6000", "*D2 3000", "*D3 3500", "*D4 3500"}));

  // 600 column lines 1 m apart and 120 beams: 599 spans and a storey.
  std::vector<double> xs;
  for (int k = 0; k < 600; ++k) xs.push_back(k);
  FrameSheetRun wide = Frame(xs, 1);
  for (int k = 0; k < 120; ++k) AddBeam(wide, k, k + 1, {double(k), double(k + 1)});
  std::string blocks, entities;
  WriteElevationDimensionBlocks(blocks, wide);
  WriteElevationDimensions(entities, wide);
  EXPECT_EQ(wide.ElevationBlockCount, 600);
  EXPECT_NE(blocks.find("\r\n*D599\r\n"), std::string::npos);
  EXPECT_NE(entities.find("\r\n*D599\r\n"), std::string::npos);
}

// A LINE of a dimension block, coordinates as written.
Lines BlockLine(const char* x1, const char* y1, const char* x2, const char* y2) {
  return {"  0", "LINE", "  8", "0", "  6", "BYBLOCK", " 10", x1, " 20", y1, " 30", "  0.0",
          " 11", x2, " 21", y2, " 31", "  0.0"};
}

Lines BlockPoint(const char* x, const char* y) {
  return {"  0", "POINT", "  8", "DEFPOINTS", "  6", "BYBLOCK", " 62", "     0", " 10", x, " 20", y, " 30", "  0.0"};
}

Lines Joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(ElevationDimensions, EntityAndBlockOfASpanAndOfAStoreyLineByLine) {
  // One span of 6 m and one storey of 3.6 m at 1:50: x 0 and 120, top 72.
  FrameSheetRun run = Frame({0, 6}, 1);
  std::string entities, blocks;
  WriteElevationDimensions(entities, run);
  WriteElevationDimensionBlocks(blocks, run);

  const Lines span = {"  0", "DIMENSION", "  8", "text", "  2", "*D0",
                      " 10", "120.000", " 20", "-35.000", " 30", "  0.0",  // the definition point
                      " 11", "60.000", " 21", "-30.000", " 31", "  0.0",   // mid-span, 5 below the line
                      "  1", "6000",
                      " 13", "0.000", " 23", "-25.000", " 33", "  0.0",
                      " 14", "120.000", " 24", "-25.000", " 34", "  0.0", "  3", "CTVASK"};
  const Lines storey = {"  0", "DIMENSION", "  8", "text", "  2", "*D1",
                        " 10", "-40.000", " 20", "72.000", " 30", "  0.0",
                        " 11", "-45.000", " 21", "36.000", " 31", "  0.0", "  1", "3600",
                        " 13", "-35.000", " 23", "0.000", " 33", "  0.0",
                        " 14", "-35.000", " 24", "72.000", " 34", "  0.0", "  3", "CTVASK", " 50", "90.0"};
  EXPECT_EQ(SplitLines(entities), Joined({span, storey}));

  const Lines head0 = {"  0", "BLOCK", "  8", "0", "  2", "*D0", " 70", "    65", " 10", "0.0", " 20", "0.0",
                       " 30", "0.0", "  3", "*D"};
  const Lines spanText = {"  0", "TEXT", "  8", "0", "  6", "BYBLOCK", " 10", " 60.0", " 20", "-33.5", " 30", "  0.0",
                          " 40", "3.0", "  1", "6000", " 72", "     1", " 11", " 60.0", " 21", "-30.0", " 31", "  0.0",
                          " 73", "     2"};
  const Lines head1 = {"  0", "BLOCK", "  8", "0", "  2", "*D1", " 70", "    65", " 10", "0.0", " 20", "0.0",
                       " 30", "0.0", "  3", "*D"};
  const Lines storeyText = {"  0", "TEXT", "  8", "0", "  6", "BYBLOCK", " 10", "-41.5", " 20", " 36.0",
                            " 30", "  0.0", " 40", "3.0", "  1", "3600", " 50", "90.0", " 41", "0.9", "  7", "ROMANS",
                            " 72", "     1", " 11", "-45.0", " 21", " 36.0", " 31", "  0.0", " 73", "     2"};
  const Lines end = {"  0", "ENDBLK", "  8", "0"};
  // Ticks are 2 x 1.5 (the arrow size) across each end of the dimension line.
  EXPECT_EQ(SplitLines(blocks),
            Joined({head0, BlockLine("  0.0", "-25.0", "  0.0", "-35.0"), BlockLine("120.0", "-25.0", "120.0", "-35.0"),
                    BlockLine("  0.0", "-35.0", "120.0", "-35.0"), BlockLine(" -1.5", "-36.5", "  1.5", "-33.5"),
                    BlockLine("118.5", "-36.5", "121.5", "-33.5"), spanText, BlockPoint("  0.0", "-25.0"),
                    BlockPoint("120.0", "-25.0"), BlockPoint("120.0", "-35.0"), end,
                    head1, BlockLine("-35.0", "  0.0", "-40.0", "  0.0"), BlockLine("-35.0", " 72.0", "-40.0", " 72.0"),
                    BlockLine("-40.0", "  0.0", "-40.0", " 72.0"), BlockLine("-41.5", "  1.5", "-38.5", " -1.5"),
                    BlockLine("-41.5", " 73.5", "-38.5", " 70.5"), storeyText, BlockPoint("-40.0", "  0.0"),
                    BlockPoint("-40.0", " 72.0"), BlockPoint("-35.0", " 72.0"), end}));
}

TEST(ElevationDimensions, OverhangWritersPlaceTheDimensionFromTheBeamEndToTheSupportAxis) {
  FrameSheetRun run = Frame({1.5, 7.5});
  std::string left, right;
  // Left: a = (0 + 1.5) * 20 = 30, text at a / 2 = 15.
  WriteLeftOverhangDimension(left, run, 2, 0, 1.5);
  // Right: b = (9 - 1.5) * 20 = 150, r = 180, text at 150 + 1.5 * 20 / 2 = 165.
  WriteRightOverhangDimension(right, run, 3, 9, 1.5);
  const Lines l = SplitLines(left), r = SplitLines(right);
  EXPECT_EQ(Lines(l.begin() + 5, l.begin() + 20),
            (Lines{"*D1", " 10", "30.000", " 20", "-35.000", " 30", "  0.0", " 11", "15.000", " 21", "-30.000", " 31",
                   "  0.0", "  1", "1500"}));
  EXPECT_EQ(Lines(l.begin() + 21, l.begin() + 23), (Lines{"0.000", " 23"}));
  EXPECT_EQ(Lines(r.begin() + 5, r.begin() + 20),
            (Lines{"*D2", " 10", "180.000", " 20", "-35.000", " 30", "  0.0", " 11", "165.000", " 21", "-30.000",
                   " 31", "  0.0", "  1", "1500"}));
  EXPECT_EQ(r[21], "150.000");

  std::string block;
  WriteLeftOverhangBlock(block, run, 2, 0, 1.5);
  EXPECT_EQ(SplitLines(block)[5], "*D1");
  EXPECT_NE(block.find(" 10\r\n 15.0\r\n 20\r\n-33.5\r\n"), std::string::npos);  // its text, above the line
}

// The leftmost beam end at -0.15 m with the first axis at 0 (x measured
// from the axis, as the two-bay fixture has it): the overhang runs from
// -3 to 0 and reads 150, not 0 from 0 to 0 with its text on its own
// extension line. "150" is 3 x 3 = 9 wide and does not fit the 3 between
// the extension lines: it stands left of them, centred on -3 - 1 - 4.5 =
// -8.5. A right overhang too short for its text stands right of its own:
// 0.25 m = 5 wide holds no "250" (9 + 2), which goes to 5 + 1 + 4.5 = 10.5
// past the end; the 1.5 m overhang (30 wide) keeps its text in its middle.
TEST(ElevationDimensions, AShortDimensionsTextStandsBeyondItsExtensionLines) {
  struct Case {
    double x1, x2;  // the beam's ends, its supports on 0 and 6
    std::string text;
    double textX;
  } const cases[] = {
      {-0.15, 6, "150", -8.5},
      {-1.5, 6, "1500", -15},
      {0, 6.25, "250", 120 + 5 + 1 + 4.5},
      {0, 7.5, "1500", 135},
  };
  for (const Case& c : cases) {
    FrameSheetRun run = Frame({0, 6});
    AddBeam(run, c.x1, c.x2, {0, 6});
    const std::vector<ElevationDimension> dims = ElevationDimensionList(run);
    ASSERT_EQ(dims.size(), 2u) << c.x1;
    EXPECT_EQ(dims[1].Text, c.text);
    EXPECT_DOUBLE_EQ(dims[1].TextAt.x, c.textX) << c.text;
    EXPECT_DOUBLE_EQ(dims[1].TextAt.y, -30);
  }
}

}  // namespace
}  // namespace zeb
