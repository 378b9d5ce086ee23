#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dxf/entities.h"

namespace zeb {
namespace {

// One written entity: its type and its group codes with their values.
struct Written {
  std::string type;
  std::vector<std::pair<int, std::string>> groups;

  const std::string& Str(int code) const {
    for (const auto& [c, v] : groups)
      if (c == code) return v;
    static const std::string none = "<missing>";
    return none;
  }
  double Num(int code) const { return std::strtod(Str(code).c_str(), nullptr); }
};

// Splits what the writers appended into entities, checking the CR LF line
// ends on the way.
std::vector<Written> Entities(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t end = out.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    if (end == std::string::npos) break;
    lines.push_back(out.substr(at, end - at));
    at = end + 2;
  }
  std::vector<Written> entities;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const int code = std::atoi(lines[i].c_str());
    if (code == 0)
      entities.push_back({lines[i + 1], {}});
    else if (!entities.empty())
      entities.back().groups.emplace_back(code, lines[i + 1]);
  }
  return entities;
}

// A line, circle or text by its type, layer and points: "LINE" x1 y1 x2 y2,
// "CIRCLE" x y r, "TEXT" x y height rotation with its text, "SOLID" four
// corners.
struct Expect {
  const char* type;
  const char* layer;
  std::vector<double> numbers;
  const char* text = "";
};

void ExpectEntities(const std::string& out, const std::vector<Expect>& expected, const std::string& what) {
  const std::vector<Written> got = Entities(out);
  ASSERT_EQ(got.size(), expected.size()) << what << "\n" << out;
  for (std::size_t i = 0; i < got.size(); ++i) {
    const Written& g = got[i];
    const Expect& e = expected[i];
    SCOPED_TRACE(what + " entity " + std::to_string(i) + " " + e.type);
    ASSERT_EQ(g.type, e.type);
    EXPECT_EQ(g.Str(8), e.layer);
    std::vector<int> codes;
    if (g.type == "LINE") codes = {10, 20, 11, 21};
    if (g.type == "CIRCLE") codes = {10, 20, 40};
    if (g.type == "TEXT") codes = {10, 20, 40, 50};
    if (g.type == "SOLID") codes = {10, 20, 11, 21, 12, 22, 13, 23};
    ASSERT_EQ(codes.size(), e.numbers.size());
    // Every value is written with 3 decimals or more.
    for (std::size_t k = 0; k < codes.size(); ++k) EXPECT_NEAR(g.Num(codes[k]), e.numbers[k], 6e-4) << codes[k];
    if (g.type == "TEXT") {
      EXPECT_EQ(g.Str(1), e.text);
      EXPECT_EQ(g.Str(7), "ROMANC");
      EXPECT_EQ(g.Str(41), "0.750");
      EXPECT_EQ(g.Str(11), g.Str(10));
      EXPECT_EQ(g.Str(21), g.Str(20));
    }
  }
}

// Tick ends of a callout at (100, 50) along x: 0.75 * cos 45 = 0.53033 either
// side.
constexpr double kTick = 0.53033;

TEST(DxfMarks, TickCalloutsOfEveryKindAlongX) {
  // h = 2.5, s = 4, text1 "2%%c16" of 5 characters (the diameter sign
  // counts two): the text line is 5 * 2.5 = 12.5 long, the leader 2s = 8
  // across, the circle of radius h beyond the line.
  struct Case {
    int kind;
    std::vector<Expect> entities;
  };
  const Case cases[] = {
      {1,
       {{"LINE", "thep", {100 - kTick, 50 - kTick, 100 + kTick, 50 + kTick}},
        {"LINE", "thep", {100, 50, 100, 58}},  // leader up: left of the direction
        {"LINE", "thep", {100, 58, 112.5, 58}},  // text line onwards
        {"TEXT", "thep", {106.25, 60.5, 2.5, 0}, "2%%c16"},
        {"CIRCLE", "thep", {115, 58, 2.5}},
        {"TEXT", "thep", {115, 58, 2.5, 0}, "3"}}},
      {2,
       {{"LINE", "thep", {100 - kTick, 50 - kTick, 100 + kTick, 50 + kTick}},
        {"LINE", "thep", {100, 50, 100, 58}},
        {"LINE", "thep", {100, 58, 87.5, 58}},  // backwards
        {"TEXT", "thep", {93.75, 60.5, 2.5, 0}, "2%%c16"},
        {"CIRCLE", "thep", {85, 58, 2.5}},
        {"TEXT", "thep", {85, 58, 2.5, 0}, "3"}}},
      {3,
       {{"LINE", "thep", {100 - kTick, 50 - kTick, 100 + kTick, 50 + kTick}},
        {"LINE", "thep", {100, 50, 100, 42}},  // leader down: right of the direction
        {"LINE", "thep", {100, 42, 87.5, 42}},
        {"TEXT", "thep", {93.75, 44.5, 2.5, 0}, "2%%c16"},
        {"CIRCLE", "thep", {85, 42, 2.5}},
        {"TEXT", "thep", {85, 42, 2.5, 0}, "3"}}},
      {4,
       {{"LINE", "thep", {100 - kTick, 50 - kTick, 100 + kTick, 50 + kTick}},
        {"LINE", "thep", {100, 50, 100, 42}},
        {"LINE", "thep", {100, 42, 112.5, 42}},
        {"TEXT", "thep", {106.25, 44.5, 2.5, 0}, "2%%c16"},
        {"CIRCLE", "thep", {115, 42, 2.5}},
        {"TEXT", "thep", {115, 42, 2.5, 0}, "3"}}},
      {5,  // no leader; the tick and the line start move back by s = 4
       {{"LINE", "thep", {96 - kTick, 50 - kTick, 96 + kTick, 50 + kTick}},
        {"LINE", "thep", {96, 50, 112.5, 50}},
        {"TEXT", "thep", {106.25, 52.5, 2.5, 0}, "2%%c16"},
        {"CIRCLE", "thep", {115, 50, 2.5}},
        {"TEXT", "thep", {115, 50, 2.5, 0}, "3"}}},
  };
  for (const Case& c : cases) {
    std::string out;
    DrawTickCallout(out, "thep", "2%%c16", 0, 100, 50, 2.5, 4, "3", c.kind);
    ExpectEntities(out, c.entities, "kind " + std::to_string(c.kind));
  }
}

TEST(DxfMarks, TickCalloutTurnsWithItsAngle) {
  // Angle 90 at the origin, h = 2, s = 3, text1 "ab": direction up, leader
  // 6 to the left (-x), text line 2 * 2 = 4 up, its text h further left,
  // circle 2 beyond the line's end. The tick (225 and 45 degrees turned by
  // 90) runs from (0.53033, -0.53033) to (-0.53033, 0.53033).
  std::string out;
  DrawTickCallout(out, "thep", "ab", 90, 0, 0, 2, 3, "12", 1);
  ExpectEntities(out,
                 {{"LINE", "thep", {kTick, -kTick, -kTick, kTick}},
                  {"LINE", "thep", {0, 0, -6, 0}},
                  {"LINE", "thep", {-6, 0, -6, 4}},
                  {"TEXT", "thep", {-8, 2, 2, 90}, "ab"},
                  {"CIRCLE", "thep", {-6, 6, 2}},
                  {"TEXT", "thep", {-6, 6, 2, 90}, "12"}},
                 "angle 90");
}

TEST(DxfMarks, BarLabelWritesTheDiameterSignAndCountsItAsTwoCharacters) {
  EXPECT_EQ(DxfBarLabel(2, 16), "2%%c16");
  EXPECT_EQ(DxfBarLabel(12, 8), "12%%c8");
  struct Case {
    const char* text;
    double length;
  };
  for (const Case& c : {Case{"2%%c16", 5}, Case{"2%%C16", 5}, Case{"12%%c8", 5}, Case{"3", 1}, Case{"", 0}})
    EXPECT_DOUBLE_EQ(DxfBarLabelLength(c.text), c.length) << c.text;
}

TEST(DxfMarks, TickCalloutOfAnUnknownKindDrawsNothing) {
  for (int kind : {0, 6, -1}) {
    std::string out;
    DrawTickCallout(out, "thep", "2%%c16", 0, 100, 50, 2.5, 4, "3", kind);
    EXPECT_EQ(out, "") << kind;
  }
}

TEST(DxfMarks, AxisBubbleHangsItsCircleAlongTheAngle) {
  struct Case {
    double a;
    std::vector<Expect> entities;
  };
  // At (10, 0) with r = 4: leader 2r, circle centre 3r away.
  const Case cases[] = {
      {0,  // pointing down
       {{"LINE", "truc", {10, 0, 10, -8}}, {"CIRCLE", "truc", {10, -12, 4}}, {"TEXT", "chu", {10, -12, 4, 0}, "A"}}},
      {M_PI / 2,  // pointing right, the name turned by 90 degrees
       {{"LINE", "truc", {10, 0, 18, 0}}, {"CIRCLE", "truc", {22, 0, 4}}, {"TEXT", "chu", {22, 0, 4, 90}, "A"}}},
      {M_PI,  // pointing up
       {{"LINE", "truc", {10, 0, 10, 8}}, {"CIRCLE", "truc", {10, 12, 4}}, {"TEXT", "chu", {10, 12, 4, 180}, "A"}}},
  };
  for (const Case& c : cases) {
    std::string out;
    DrawAxisBubble(out, "A", "truc", "chu", 10, 0, c.a, 4);
    ExpectEntities(out, c.entities, "a " + std::to_string(c.a));
  }
}

TEST(DxfMarks, LevelMarkDrawsATriangleOnTheLevelAndLinesAsLongAsItsText) {
  // At (50, 20) with h = 2: h * cos 45 = 1.41421, so V = (48.58579, 21.41421).
  constexpr double vx = 50 - 1.41421;
  constexpr double vy = 20 + 1.41421;
  struct Case {
    const char* text;
    double len;  // characters * h
  };
  for (const Case& c : {Case{"+3.600", 12}, Case{"", 0}}) {
    std::string out;
    DrawLevelMark(out, "thep", "text", 50, 20, 2, c.text);
    ExpectEntities(out,
                   {{"LINE", "thep", {50, 20, 50, 26}},
                    {"LINE", "thep", {50, 20, vx, vy}},
                    {"SOLID", "thep", {vx, vy, 50, vy, 50, 20, 50, 20}},
                    {"LINE", "thep", {50, vy, 50 + c.len, vy}},
                    {"TEXT", "text", {50 + c.len / 2, vy + 2, 2, 0}, c.text},
                    {"LINE", "thep", {vx, 20, vx + c.len, 20}}},
                   std::string("text \"") + c.text + "\"");
  }
}

TEST(DxfMarks, MarksTakeTheCallersTextStyle) {
  std::string out;
  DrawAxisBubble(out, "B", "truc", "chu", 0, 0, 0, 4, DxfMarkStyle{"VNI", 1.0});
  const std::vector<Written> got = Entities(out);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2].Str(7), "VNI");
  EXPECT_EQ(got[2].Str(41), "1.000");
}

// Box 0..4 × 0..2. A segment meets it when some part of it lies inside;
// running along an edge or ending on one is not inside.
TEST(SegmentMeets, OnlyAPartInsideTheBoxCounts) {
  const DxfBox box{0, 4, 0, 2};
  struct Case {
    double ax, ay, bx, by;
    bool meets;
  } const cases[] = {
      {-1, 1, 5, 1, true},     // straight through
      {1, 1, 2, 1.5, true},    // wholly inside
      {2, 3, 2, 1.9, true},    // from above, its end inside
      {-1, -1, 5, 3, true},    // diagonal through
      {-1, 2, 5, 2, false},    // along the top edge
      {4, -1, 4, 3, false},    // along the right edge
      {2, 3, 2, 2, false},     // ends on the top edge
      {-2, 1, -0.5, 1, false}, // short of the box
      {-1, 2.5, 5, 4, false},  // above it, slanting
      {3.9, 3, 5, 1.5, false}, // past the corner
      {1, 1, 1, 1, true},      // a point inside
      {5, 1, 5, 1, false},     // a point outside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SegmentMeets(c.ax, c.ay, c.bx, c.by, box), c.meets) << c.ax << "," << c.ay << " " << c.bx << "," << c.by;
    EXPECT_EQ(SegmentMeets(c.bx, c.by, c.ax, c.ay, box), c.meets) << "reversed";
  }
  EXPECT_FALSE(SegmentMeets(-1, 1, 5, 1, DxfBox{})) << "the empty box meets nothing";
}

}  // namespace
}  // namespace zeb
