/*
 * Checks the rows of bar shapes 1 to 16 against values worked out by hand, and the shape table
 * itself for codes 1 to 40. A ShapeRow draws one row into a document of its own; the tests then
 * read back its number cells, labels and sketch entities. Tables cover what the shapes have in
 * common, and separate tests take the special cases: the hoop's rounding and fixed radius, the
 * stirrup's overlap mark and the sloping label. Expected points are given in schedule units and
 * converted by the row's At, so they follow the row's scale.
 */
#include <cmath>
#include <numbers>

#include "core/text.h"
#include "schedule/tests/schedule_test_support.h"

namespace zeb {
namespace {

TEST(BarShapes, CellsFollowEachShapesBarLength) {
  const struct {
    int code;
    // Trailing lengths that a case leaves out are zero, so shape 1 can be listed with its single
    // length.
    std::array<double, 5> L;
    double diameter, count, members;
    std::vector<std::string> cells;  // one bar, total count, total length, weight
  } cases[] = {
      // Weights: (d / 2000)^2 * 24609.35 per m: d8 0.393750, d10 0.615234,
      // d12 0.885937, d16 1.574998 kg/m.
      {1, {4000}, 12, 1, 1, {"4000", "1", "4", "3.54"}},
      {2, {2000, 100}, 12, 1, 1, {"2200", "1", "2.2", "1.95"}},
      {3, {2000, 100}, 12, 1, 1, {"2200", "1", "2.2", "1.95"}},
      {4, {2000, 100}, 12, 1, 1, {"2200", "1", "2.2", "1.95"}},
      {5, {400, 2000}, 12, 1, 1, {"2400", "1", "2.4", "2.13"}},
      {6, {400, 2000, 100}, 12, 1, 1, {"2500", "1", "2.5", "2.21"}},
      // 800 + 1500 + 2 * 100; 12 bars, 30 m * 1.574998 = 47.2499.
      {7, {800, 1500, 100}, 16, 4, 3, {"2500", "12", "30", "47.25"}},
      // 300 + 1500 + 300; 20 bars, 42 m * 0.885937 = 37.2094.
      {8, {300, 1500, 300}, 12, 10, 2, {"2100", "20", "42", "37.21"}},
      {9, {300, 1500, 300}, 12, 10, 2, {"2100", "20", "42", "37.21"}},
      // 250 + 1200 + 250 + 80; 53.4 m * 0.615234 = 32.8535.
      {10, {250, 1200, 250, 80}, 10, 6, 5, {"1780", "30", "53.4", "32.85"}},
      // 250 + 1200 + 250 + 2 * 80; 55.8 m * 0.615234 = 34.3300.
      {11, {250, 1200, 250, 80}, 10, 6, 5, {"1860", "30", "55.8", "34.33"}},
      // 300 + 2 * 1000 + 2 * 100; 30 m * 0.885937 = 26.5781.
      {12, {300, 1000, 100}, 12, 4, 3, {"2500", "12", "30", "26.58"}},
      // 2 * (400 + 250 + 100); 30 m * 0.393750 = 11.8125 (11.81249...).
      {13, {400, 250, 100}, 8, 10, 2, {"1500", "20", "30", "11.81"}},
      // 2 * 400 + 2 * 250 + 150; 29 m * 0.393750 = 11.4187.
      {14, {400, 250, 150}, 8, 10, 2, {"1450", "20", "29", "11.42"}},
      // (3.14 * 300 + 2 * 150) / 10 = 124.2 -> 124 -> 1240; 9.92 m -> 3.906.
      {15, {300, 150}, 8, 4, 2, {"1240", "8", "9.92", "3.91"}},
      // 200 + 1500 + 600; 23 m * 1.574998 = 36.2250 (36.22497...).
      {16, {200, 1500, 600}, 16, 2, 5, {"2300", "10", "23", "36.22"}},
  };
  for (const auto& c : cases) {
    ShapeRow r(c.code, c.L, c.diameter, c.count, c.members);
    const auto cells = NumberCells(r, r.first);
    // Cells 0 and 2 are left out of the comparison; the four taken are the computed ones, in the
    // order the table lists them.
    EXPECT_EQ((std::vector<std::string>{cells[1], cells[3], cells[4], cells[5]}), c.cells) << c.code;
    // Runs over the whole sketch and not just the polylines, so the hoop's circle must carry the
    // shape name too.
    for (const CadEntity* e : r.Sketch()) EXPECT_EQ(e->xprops[1], XText("Thep " + std::to_string(c.code)));
  }
}

// The hoop's length is brought to whole tens before it is written. An exact half goes to the even
// ten, so 25 gives 20 while 35 gives 40.
TEST(BarShapes, HoopLengthRoundsToTensWithHalvesToTheEvenTen) {
  const struct {
    double lap;
    const char* length;
  } cases[] = {{12.5, "20"}, {17.5, "40"}, {22.5, "40"}, {27.5, "60"}};  // 2.5 -> 2, 3.5 -> 4, 4.5 -> 4, 5.5 -> 6
  for (const auto& c : cases) {
    // A zero diameter removes the 3.14 * D part and leaves twice the lap. A lap of 12.5 gives 25 /
    // 10 = 2.5 with no floating-point error, so the case really is a tie.
    ShapeRow r(15, {0, c.lap}, 8, 1, 1);
    EXPECT_EQ(NumberCells(r, r.first)[1], c.length) << c.lap;
  }
}

// Expected labels stand in drawing order and are matched by index. Shapes 9 and 11 get different
// values for their two legs (300 and 350, 250 and 260), so a label showing the wrong leg is
// noticed.
TEST(BarShapes, LabelsCarryTheirLengthNameAlignmentAndPlace) {
  struct Expect {
    const char* text;
    const char* name;
    double a, b;
    int hAlign;
  };
  const struct {
    int code;
    std::array<double, 5> L;
    std::vector<Expect> labels;
  } cases[] = {
      {1, {3000}, {{"3000", "Chieu dai L2", 55.25, 2, kAlignCenter}}},
      // Both hook labels show the hook.
      {2, {2000, 100},
       {{"2000", "Chieu dai L2", 55.25, 2, kAlignCenter}, {"100", "Chieu dai M", 35.625, 3.5, kAlignCenter},
        {"100", "Chieu dai M", 74.875, 3.5, kAlignCenter}}},
      // Outside the bar's ends: the left one ends at 42.625, the right one
      // starts at 68.125, both on y 2.
      {4, {2000, 100},
       {{"2000", "Chieu dai L2", 55.25, 3.5, kAlignCenter}, {"100", "Chieu dai M", 42.625, 2, kAlignRight},
        {"100", "Chieu dai M", 68.125, 2, kAlignLeft}}},
      // The run first, then the leg, ending left of the leg at x 37.
      {5, {400, 2000},
       {{"2000", "Chieu dai L2", 55.25, 1.5, kAlignCenter}, {"400", "Chieu dai L1", 36.125, 1.5, kAlignRight}}},
      {6, {400, 2000, 100},
       {{"2000", "Chieu dai L2", 55.25, 2, kAlignCenter}, {"400", "Chieu dai L1", 36.125, 1.5, kAlignRight},
        {"100", "Chieu dai M", 39.375, 0.5, kAlignLeft}}},
      {7, {800, 1500, 100},
       {{"1500", "Chieu dai L2", 55.25, 2, kAlignCenter}, {"800", "Chieu dai L1", 36.125, 1.5, kAlignRight},
        {"100", "Chieu dai M", 39.375, 0.5, kAlignLeft}, {"100", "Chieu dai M", 70.375, 0.5, kAlignLeft}}},
      {9, {300, 1500, 350},
       {{"1500", "Chieu dai L2", 55.25, 2, kAlignCenter}, {"300", "Chieu dai L1", 44.125, 1.5, kAlignRight},
        {"350", "Chieu dai L3", 66.375, 1.5, kAlignLeft}}},
      {11, {250, 1200, 260, 80},
       {{"1200", "Chieu dai L2", 55.25, 2, kAlignCenter}, {"250", "Chieu dai L1", 33.125, 1.5, kAlignRight},
        {"80", "Chieu dai M", 36.375, 0.5, kAlignLeft}, {"80", "Chieu dai M", 73.875, 0.5, kAlignRight},
        {"260", "Chieu dai L3", 77.875, 1.5, kAlignLeft}}},
      {14, {400, 250, 150},
       {{"250", "Chieu dai L2", 55.25, 2.25, kAlignCenter}, {"400", "Chieu dai L1", 39.125, 2.25, kAlignRight},
        {"150", "Chieu dai L3", 72.875, 4, kAlignLeft}}},
      {15, {300, 150},
       {{"300", "Duong kinh D", 50.25, 2.25, kAlignRight}, {"150", "Chieu dai M", 60.25, 2.25, kAlignLeft}}},
      // Zero lengths still write 0.
      {13, {0, 0, 0},
       {{"0", "Chieu dai L2", 55.25, 2.25, kAlignCenter}, {"0", "Chieu dai L1", 39.125, 2.25, kAlignRight},
        {"0", "Chieu dai M", 71.625, 2.25, kAlignLeft}}},
  };
  for (const auto& c : cases) {
    ShapeRow r(c.code, c.L, 12, 1, 1);
    const auto labels = r.Labels();
    // Has to stop the test on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(labels.size(), c.labels.size()) << c.code;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const CadEntity& t = *labels[i];
      const Expect& e = c.labels[i];
      EXPECT_EQ(t.text, e.text) << c.code << " #" << i;
      EXPECT_EQ(t.xprops[1], XText(e.name)) << c.code << " #" << i;
      double value = 0;
      ASSERT_TRUE(ParseDouble(e.text, value));
      // The property holds the length as a number beside the text that shows it, and the two must
      // agree.
      EXPECT_EQ(t.xprops[2], XReal(value)) << c.code << " #" << i;
      // Exact equality works because both sides come from the same conversion and none of these
      // labels is turned. Turned labels need a tolerance instead.
      EXPECT_EQ(t.p1, r.At(e.a, e.b)) << c.code << " #" << i;
      EXPECT_EQ(t.hAlign, e.hAlign) << c.code << " #" << i;
      EXPECT_EQ(t.vAlign, kAlignBottom) << c.code << " #" << i;
      EXPECT_EQ(t.height, 2.5 * 25) << c.code << " #" << i;
      EXPECT_EQ(t.color, 7) << c.code << " #" << i;
      // The labels in this table are all level; shape 16, with its sloping leg, is left to a test
      // of its own.
      EXPECT_EQ(t.rotation, 0) << c.code << " #" << i;
    }
  }
}

// Counts are listed per polyline in drawing order. Shape 14 has four of them: three for its
// overlap mark and dimension line, then the bar itself.
TEST(BarShapes, EachNamedCornerIsRounded) {
  // Per sketch entity: its corners as listed, and how many are rounded
  // (each rounding turns one vertex into two joined by an arc).
  const struct {
    int code;
    std::vector<std::pair<int, int>> polylines;  // listed corners, rounded corners
  } cases[] = {
      {1, {{2, 0}}},  {2, {{6, 4}}},  {3, {{6, 4}}},  {4, {{6, 4}}},   {5, {{3, 0}}},
      {6, {{5, 2}}},  {7, {{7, 4}}},  {8, {{4, 0}}},  {9, {{4, 0}}},   {10, {{6, 2}}},
      {11, {{8, 4}}}, {12, {{8, 4}}}, {13, {{5, 0}}}, {14, {{2, 0}, {2, 0}, {3, 1}, {11, 4}}},
      {15, {{3, 1}, {3, 1}}},         {16, {{4, 0}}},
  };
  for (const auto& c : cases) {
    ShapeRow r(c.code, {1000, 200, 300, 100, 0}, 12, 1, 1);
    const auto sketch = r.Sketch();
    std::vector<std::pair<int, int>> got;
    for (const CadEntity* e : sketch) {
      // The hoop of shape 15 is a circle. Without this skip it would add a third entry where the
      // table lists two polylines.
      if (e->kind != CadKind::Polyline) continue;
      int arcs = 0;
      for (const CadVertex& v : e->vertices) arcs += v.bulge != 0;
      // Each arc stands for one extra vertex, so the difference is the number of corners before
      // rounding. Shape 14's bar has 15 vertices and 4 arcs, which gives {11, 4}.
      got.emplace_back(static_cast<int>(e->vertices.size()) - arcs, arcs);
      EXPECT_EQ(e->layer, "Steel");
    }
    EXPECT_EQ(got, c.polylines) << c.code;
  }
}

// The later corner is rounded first because each rounding inserts a vertex and moves the indices
// behind it. Done the other way round, index 2 would no longer mean the corner (37, 1).
TEST(BarShapes, HookBendsTakeSevenTenthsOfAUnitAtAnyDiameter) {
  // Shape 6's hook: (38.5, 3.5), (38.5, 1), (37, 1), (37, 6), ...; rounding
  // vertex 2, then 1, with 0.7 units: the foot's corners become quarter
  // arcs (bulge tan(22.5 deg) = 0.41421) from 0.7 units before the corner.
  for (double diameter : {8.0, 32.0}) {
    ShapeRow r(6, {400, 2000, 100}, diameter, 1, 1);
    // Sketch returns a temporary list of pointers, but the entity belongs to the row's document,
    // so the reference stays valid as long as r does.
    const CadEntity& bar = *r.Sketch()[0];
    // Five corners plus one extra vertex for each of the two bends. The indices used below depend
    // on this count.
    ASSERT_EQ(bar.vertices.size(), 7u);
    EXPECT_EQ(bar.vertices[0].p, r.At(38.5, 3.5));
    EXPECT_NEAR(bar.vertices[1].p.y, r.At(0, 1.7).y, 1e-9);  // 1 + 0.7
    EXPECT_NEAR(std::abs(bar.vertices[1].bulge), std::tan(M_PI / 8), 1e-12);
    EXPECT_NEAR(bar.vertices[2].p.x, r.At(37.8, 0).x, 1e-9);  // 38.5 - 0.7
    // The foot is 38.5 - 37 = 1.5 units wide and the two bends take 1.4 of it, which leaves 0.1 of
    // straight line between 37.8 and 37.7.
    EXPECT_NEAR(bar.vertices[3].p.x, r.At(37.7, 0).x, 1e-9);  // 37 + 0.7
    EXPECT_NEAR(bar.vertices[4].p.y, r.At(0, 1.7).y, 1e-9);
    EXPECT_EQ(bar.vertices[5].p, r.At(37, 6));  // leg to run stays sharp
    EXPECT_EQ(bar.vertices[5].bulge, 0);
  }
}

// Drawing order matters here: the three mark entities come first and the bar last, so the bar is
// found at index 3. All four carry equal properties, which lets the mark be recognised as part of
// the same bar.
TEST(BarShapes, StirrupDrawsItsOverlapMarkInColourOneBeforeTheBar) {
  ShapeRow r(14, {400, 250, 150}, 8, 10, 2);
  const auto sketch = r.Sketch();
  ASSERT_EQ(sketch.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sketch[i]->color, 1) << i;
  EXPECT_EQ(sketch[3]->color, 4);
  for (const CadEntity* e : sketch) EXPECT_EQ(e->xprops, sketch[3]->xprops);
  EXPECT_EQ(sketch[3]->xprops[1], XText("Thep 14"));
  // The dimension line's corner: radius 1.5 units, 1.5 before (71.5, 7.75).
  EXPECT_NEAR(sketch[2]->vertices[1].p.x, r.At(70, 0).x, 1e-9);
  // Sketch entities follow the mark directly.
  EXPECT_EQ(&r.doc.At(r.first + 1), sketch[0]);
}

// The radius is the one measure here that does not follow the scale: it stays 83 at scale 10,
// where it spans 8.3 schedule units. The centre and the lap ends do scale, as their expected
// values through At and 0.4 * scale show.
TEST(BarShapes, HoopKeepsItsRadiusInDrawingUnitsAtEveryScale) {
  for (double scale : {25.0, 10.0}) {
    ShapeRow r(15, {300, 150}, 8, 4, 2, scale);
    const auto sketch = r.Sketch();
    ASSERT_EQ(sketch.size(), 3u);
    EXPECT_EQ(sketch[0]->kind, CadKind::Polyline);
    EXPECT_EQ(sketch[1]->kind, CadKind::Polyline);
    const CadEntity& hoop = *sketch[2];
    ASSERT_EQ(hoop.kind, CadKind::Circle);
    EXPECT_EQ(hoop.radius, 83);  // 3.32 units at scale 25
    EXPECT_EQ(hoop.p1, r.At(55.25, 4.5));
    EXPECT_EQ(hoop.color, 4);
    EXPECT_EQ(hoop.xprops, sketch[0]->xprops);
    // The lap ends' bends are rounded with 0.4 units: the corner at
    // (57.5, 5.5) gives way to two points within 0.4 * scale of it.
    const CadPoint corner = r.At(57.5, 5.5);
    // Vertices 1 and 2 are the two ends of the bend. At a right angle they would lie exactly one
    // radius from the corner; the gentler turn here brings them nearer, so the strict comparison
    // holds. The limit is 10 drawing units at scale 25 and 4 at scale 10.
    for (int i : {1, 2})
      EXPECT_LT(std::hypot(sketch[0]->vertices[i].p.x - corner.x, sketch[0]->vertices[i].p.y - corner.y),
                0.4 * scale);
  }
}

// Turning a label about its own insertion point changes its rotation and leaves its place alone,
// so the expected point is simply (66, 3.7). The first label is checked as well, to show that the
// turn does not spread to the level ones.
TEST(BarShapes, SlopingLegLabelTurnsAboutItsInsertionPoint) {
  ShapeRow r(16, {200, 1500, 600}, 16, 2, 5);
  const auto labels = r.Labels();
  ASSERT_EQ(labels.size(), 3u);
  const CadEntity& slope = *labels[2];
  EXPECT_EQ(slope.text, "600");
  EXPECT_EQ(slope.xprops[1], XText("Chieu dai L3"));
  EXPECT_EQ(slope.hAlign, kAlignCenter);
  EXPECT_NEAR(slope.rotation, -std::numbers::pi / 15, 1e-15);  // -12 degrees
  EXPECT_NEAR(slope.p1.x, r.At(66, 3.7).x, 1e-9);
  EXPECT_NEAR(slope.p1.y, r.At(66, 3.7).y, 1e-9);
  EXPECT_EQ(labels[0]->rotation, 0);
  EXPECT_EQ(labels[0]->p1, r.At(47, 1.5));
}

TEST(BarShapes, EveryCodeHasItsLengthCountAndRowKind) {
  // Lengths taken, by code 1 to 40.
  const int lengths[41] = {0, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 3, 3, 3, 2, 3, 2, 3, 3, 3,
                           5, 4, 4, 4, 5, 4, 3, 2, 3, 4, 5, 4, 4, 4, 4, 4, 3, 3, 3, 3};
  for (int code = 1; code <= 40; ++code) {
    const BarShape* shape = FindBarShape(code);
    // Fatal, because the lines below read through the pointer.
    ASSERT_NE(shape, nullptr) << code;
    EXPECT_EQ(shape->code, code);
    EXPECT_EQ(shape->lengths, lengths[code]) << code;
    const bool tall = code == 28 || code == 29 || code == 30 || code == 31 || code == 32 || code == 35 ||
                      code == 37 || code == 40;
    EXPECT_EQ(shape->tall, tall) << code;
    // A tall row takes twice the height of an ordinary one, and this must agree with the shape's
    // own tall flag. Changing one without the other fails here.
    EXPECT_EQ(ScheduleBandHeight(code), tall ? 18 : 9) << code;
    EXPECT_NE(shape->barLength, nullptr) << code;
  }
  // Codes just outside the range and far beyond it have no shape, yet still get the ordinary
  // height of 9. A caller can therefore ask for the band height without looking the shape up
  // first.
  for (int code : {0, 41, 255}) {
    EXPECT_EQ(FindBarShape(code), nullptr);
    EXPECT_EQ(ScheduleBandHeight(code), 9);
  }
}

}  // namespace
}  // namespace zeb
