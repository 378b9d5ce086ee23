/*
 * Checks which drawn lines run through a text or a circle. Each test joins DXF fragments into one
 * string, reads it once for boxes and once for lines, and hands both lists to TextsCrossed. The
 * result has one entry per crossing pair, so most checks compare counts.
 */
#include "dxf/tests/text_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeb {
namespace {

// "2%%c20", 4 glyphs 2 high at (0, 0), width factor 1: its box is
// x 0 .. 8, y 0 .. 2.
const std::string kLabel = "  0\nTEXT\n  8\nTHEP\n 10\n0.0\n 20\n0.0\n 40\n2.0\n  1\n2%%c20\n";

// std::to_string writes six decimals, so a coordinate as small as 0.005 survives the trip through
// the text.
std::string Line(const char* layer, double x1, double y1, double x2, double y2) {
  return "  0\nLINE\n  8\n" + std::string(layer) + "\n 10\n" + std::to_string(x1) + "\n 20\n" + std::to_string(y1) +
         "\n 11\n" + std::to_string(x2) + "\n 21\n" + std::to_string(y2) + "\n";
}

TEST(TextBoxes, FindsTheLinesThatCrossATextAndNotThoseThatPassBy) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool crosses;
  } const cases[] = {
      {"up through the middle", 3, -1, 3, 3, true},
      {"ending inside the box", -2, 1, 1, 1, true},
      {"across the top right corner: y = 9.7 - x is 1.7 at x = 8", 7.3, 2.4, 8.7, 1.0, true},
      {"along the baseline (within a hair)", -1, 0.005, 9, 0.005, false},
      {"beside the last glyph", 8.5, -1, 8.5, 3, false},
      {"above the text", -1, 2.5, 9, 2.5, false},
      {"past the corner: y = x + 2.1 stays above (0, 2)", -2, 0.1, 1, 3.1, false},
  };
  for (const Case& c : cases) {
    const std::string dxf = kLabel + Line("COT", c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(TextsCrossed(DrawnBoxesOf(dxf), DrawnLinesOf(dxf)).size(), c.crosses ? 1u : 0u) << c.what;
  }
}

TEST(TextBoxes, ReadsTheLinesOfOneLayerAndTheSegmentsOfAPolyline) {
  // A closed square polyline round (3, 1) of side 1 lies inside the label:
  // its four sides cross it; the line on the other layer is not read.
  const std::string square =
      "  0\nLWPOLYLINE\n  8\nCOT\n 90\n4\n 70\n1\n 10\n2.5\n 20\n0.5\n 10\n3.5\n 20\n0.5\n 10\n3.5\n 20\n1.5\n"
      " 10\n2.5\n 20\n1.5\n";
  // Flag 70 = 1 closes the polyline, so its four vertices give four segments, not three; the DAM
  // line makes five.
  const std::string dxf = kLabel + square + Line("DAM", 3, -1, 3, 3);
  EXPECT_EQ(DrawnLinesOf(dxf).size(), 5u);
  EXPECT_EQ(DrawnLinesOf(dxf, "COT").size(), 4u);
  EXPECT_EQ(TextsCrossed(DrawnBoxesOf(dxf), DrawnLinesOf(dxf, "COT")).size(), 4u);
  // The entry keeps the raw %%c code and drops the trailing zeros that Line wrote.
  EXPECT_EQ(TextsCrossed(DrawnBoxesOf(dxf), DrawnLinesOf(dxf, "DAM")),
            std::vector<std::string>{"TEXT 2%%c20 / (3, -1)-(3, 3)"});
}

// The circle's box is x 18 .. 22, y -2 .. 2. The last case follows y = 23.2 - x: at x = 22 it is
// at 1.2, inside the box, yet it stays 3.2 / sqrt(2) = 2.26 from the centre, so the box alone
// cannot decide.
TEST(TextBoxes, ALineCrossesACircleWhereItPassesInsideIt) {
  // A circle of radius 2 about (20, 0).
  const std::string circle = "  0\nCIRCLE\n  8\nTHEP\n 10\n20.0\n 20\n0.0\n 40\n2.0\n";
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool crosses;
  } const cases[] = {
      {"a leader ending on it", 10, 0, 18, 0, false},
      {"through its middle", 20, -3, 20, 3, true},
      {"1.5 from the centre", 10, 1.5, 30, 1.5, true},
      {"across its box's corner, 2.26 from the centre", 21, 2.2, 22.2, 1.0, false},
  };
  for (const Case& c : cases) {
    const std::string dxf = circle + Line("COT", c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(TextsCrossed(DrawnBoxesOf(dxf), DrawnLinesOf(dxf)).size(), c.crosses ? 1u : 0u) << c.what;
  }
}

}  // namespace
}  // namespace zeb
