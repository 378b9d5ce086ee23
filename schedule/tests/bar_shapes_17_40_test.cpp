/*
 * Builds one schedule row for each bar shape from 17 to 40 and compares what is drawn with tables
 * worked out by hand. Each case makes its own ShapeRow from a code, lengths, diameter, count and
 * member number, so nothing carries over between cases. The tests then pick entities out of that
 * row by kind, as labels or as number cells, and check text, properties and geometry. Expected
 * places are written in schedule units and pass through the row's At to become drawing
 * coordinates, with Rise added for shapes whose points are given from a raised reference line.
 */
#include <cmath>
#include <numbers>

#include "core/text.h"
#include "schedule/tests/schedule_test_support.h"

namespace zeb {
namespace {

constexpr double kPi = std::numbers::pi;

// Tall rows of the later shapes give their points from the reference line
// 4.5 units above the band's bottom; 28 and 29 from the bottom itself.
double Rise(int code) {
  // A result of 0 does not mean an ordinary row, since 28 and 29 are tall too; the cell height
  // check below therefore names those two separately. For shape 30, whose first label is listed at
  // -2.5, the label stands at -2.5 + 4.5 = 2 above the band's bottom.
  return code == 30 || code == 31 || code == 32 || code == 35 || code == 37 || code == 40 ? 4.5 : 0;
}

TEST(BarShapes17To40, CellsFollowEachShapesBarLength) {
  const struct {
    // Lengths left out of a row's braces are zero, because aggregate initialisation fills the rest
    // of the array. A shape with two lengths can thus be listed with just two.
    int code;
    std::array<double, 5> L;
    double diameter, count, members;
    // Compared as written text, so the number format is tested as well: lengths drop trailing
    // zeros (4100 mm becomes "4.1"), while weights keep two decimals (3.5 m * 0.885937 = 3.1008
    // becomes "3.10").
    std::vector<std::string> cells;  // one bar, total count, total length, weight
  } cases[] = {
      // kg per m: d8 0.393750, d10 0.615234, d12 0.885937, d16 1.574998,
      // d32 6.299994.
      {17, {1000, 3000}, 12, 1, 1, {"4000", "1", "4", "3.54"}},
      {18, {1000, 3000, 100}, 12, 1, 1, {"4100", "1", "4.1", "3.63"}},
      // 300 + 2000 + 2 * 100; 25 m * 0.885937 = 22.148.
      {19, {300, 2000, 100}, 12, 5, 2, {"2500", "10", "25", "22.15"}},
      {20, {1000, 500, 2000}, 12, 1, 1, {"3500", "1", "3.5", "3.10"}},
      // 150 + 400 + 2 * 300 + 1200 + 400; 33 m * 0.615234 = 20.303.
      {21, {150, 400, 300, 1200, 400}, 10, 6, 2, {"2750", "12", "33", "20.30"}},
      // 1000 + 500 + 1200 + 2 * 100; 34.8 m * 1.574998 = 54.810.
      {22, {1000, 500, 1200, 100}, 16, 4, 3, {"2900", "12", "34.8", "54.81"}},
      {23, {200, 500, 500, 200}, 12, 1, 1, {"1400", "1", "1.4", "1.24"}},
      {24, {200, 1000, 500, 1000}, 12, 1, 1, {"2700", "1", "2.7", "2.39"}},
      {25, {200, 1000, 500, 1000, 100}, 12, 1, 1, {"2900", "1", "2.9", "2.57"}},
      // 400 + 1500 + 400 + 2 * 100; 20 m * 0.885937 = 17.719.
      {26, {400, 1500, 400, 100}, 12, 4, 2, {"2500", "8", "20", "17.72"}},
      // 2 * 300 + 2 * 450 + 1800; 33 m * 1.574998 = 51.975 (51.97495).
      {27, {300, 450, 1800}, 16, 2, 5, {"3300", "10", "33", "51.97"}},
      // 2 * 500 + 2 * 80; 27.84 m * 0.615234 = 17.128.
      {28, {500, 80}, 10, 6, 4, {"1160", "24", "27.84", "17.13"}},
      // 4 * 300 + 2 * 80 (the height 420 is no part of it); 40.8 m * 0.393750 = 16.065.
      {29, {300, 420, 80}, 8, 10, 3, {"1360", "30", "40.8", "16.06"}},
      {30, {1200, 300, 800, 100}, 12, 1, 1, {"2500", "1", "2.5", "2.21"}},
      {31, {1200, 300, 800, 300, 100}, 12, 1, 1, {"2800", "1", "2.8", "2.48"}},
      // 2000 + 400 + 200 + 3.14 * 100 = 2914; weighed with 2914.159 mm:
      // 5.828318 m * 0.885937 = 5.1635.
      {32, {1000, 200, 100, 100}, 12, 2, 1, {"2914", "2", "5.828", "5.16"}},
      {33, {100, 100, 100, 100}, 12, 1, 1, {"800", "1", "0.8", "0.71"}},
      {34, {100, 200, 300, 50}, 12, 1, 1, {"1300", "1", "1.3", "1.15"}},
      // 400 + 2 * 350 + 2 * 80 (H = 300 is no part of it); 6.3 m * 0.615234 = 3.876.
      {35, {400, 350, 300, 80}, 10, 5, 1, {"1260", "5", "6.3", "3.88"}},
      // 100 + 1000 + 500 + 100; 13.6 m * 0.885937 = 12.049.
      {36, {100, 1000, 500, 100}, 12, 4, 2, {"1700", "8", "13.6", "12.05"}},
      {37, {200, 300, 1000}, 12, 1, 1, {"2000", "1", "2", "1.77"}},
      {38, {300, 300, 1000}, 12, 1, 1, {"1600", "1", "1.6", "1.42"}},
      {39, {300, 2000, 300}, 12, 1, 1, {"2600", "1", "2.6", "2.30"}},
      // 3.14 * 1000 = 3140 written; weighed with pi: 314.159 m * 6.299994 =
      // 1979.20 (with 3.14 it would be 1978.20).
      {40, {0, 0, 1000}, 32, 10, 10, {"3140", "100", "314", "1979.20"}},
  };
  for (const auto& c : cases) {
    // The total count is count times members. Shape 19 has 5 * 2 = 10 bars, and 10 bars of 2500 mm
    // give the 25 m in its third expected cell.
    ShapeRow r(c.code, c.L, c.diameter, c.count, c.members);
    const auto cells = NumberCells(r, r.first);
    // Takes the four computed cells and passes over those at 0 and 2, so a change in the order of
    // the number cells breaks this line first.
    EXPECT_EQ((std::vector<std::string>{cells[1], cells[3], cells[4], cells[5]}), c.cells) << c.code;
    // Each polyline of the row must name the shape in its second property, including leaders and
    // separate hook strokes where a shape has them.
    for (const CadEntity* e : r.OfKind(CadKind::Polyline))
      EXPECT_EQ(e->xprops[1], XText("Thep " + std::to_string(c.code))) << c.code;
  }
}

// Labels are compared by index, so the tables also fix the order in which a shape draws them. A
// shape that shows one length in two places lists it twice, as shape 19 does with its hook value
// 330.
TEST(BarShapes17To40, EveryLabelWithItsValueNamePlaceAlignmentAndTurn) {
  // The row's lengths are 110, 220, 330, 440, 550, so each label's text names
  // the length it shows. Positions as the shapes give them; y counts from
  // the band's bottom plus Rise(code).
  struct L {
    const char* text;
    const char* name;
    double a, b;
    int hAlign;
    // In radians, with a negative angle turning clockwise: the text then runs downhill to the
    // right. Shape 17's -kPi / 12 is 15 degrees of that turn.
    double rotation;
  };
  // Short names keep a label on one line of the table. Center puts the text's middle on the point,
  // Right makes the text end there and Left makes it begin there.
  constexpr int C = kAlignCenter, R = kAlignRight, Lt = kAlignLeft;
  const char *l1 = "Chieu dai L1", *l2 = "Chieu dai L2", *l3 = "Chieu dai L3", *l4 = "Chieu dai L4",
             *l5 = "Chieu dai L5", *m = "Chieu dai M", *rad = "Ban kinh R";
  // Shape 25 turns its slope label about (55, 3.8): (53, 3.8) goes to
  // (55 - 2 cos 15deg, 3.8 + 2 sin 15deg) = (53.068, 4.318).
  const double a25 = 55 - 2 * std::cos(kPi / 12), b25 = 3.8 + 2 * std::sin(kPi / 12);
  const struct {
    int code;
    std::vector<L> labels;
  } cases[] = {
      {17, {{"220", l2, 61.75, 2, C, 0}, {"110", l1, 43.5, 3.7, C, -kPi / 12}}},
      {18, {{"220", l2, 61.75, 2, C, 0}, {"110", l1, 43.5, 3.7, C, -kPi / 12}, {"330", m, 36, 1.8, C, -kPi / 12}}},
      {19,
       {{"220", l2, 61.75, 2, C, 0}, {"110", l1, 43.5, 3.7, C, -kPi / 12}, {"330", m, 36, 1.8, C, -kPi / 12},
        {"330", m, 72, 3.5, C, 0}}},
      {20, {{"110", l1, 40, 2.3, C, 0}, {"220", l2, 55, 3.8, C, -kPi / 12}, {"330", l3, 69, 2, C, 0}}},
      // The leg's label ends at 33.125, left of the leg at 34; the two slopes
      // turn by equal angles in opposite senses.
      {21,
       {{"110", l1, 33.125, 1.5, R, 0}, {"220", l2, 39, 2.3, C, 0}, {"330", l3, 48, 4.2, C, -2 * kPi / 13},
        {"440", l4, 57.5, 2, C, 0}, {"330", l3, 66.5, 4.3, C, 2 * kPi / 13}, {"550", l5, 75, 2.3, C, 0}}},
      {22,
       {{"110", l1, 42, 2.3, C, 0}, {"220", l2, 55, 3.8, C, -kPi / 12}, {"330", l3, 67.5, 2, C, 0},
        {"440", m, 35.375, 0.6, C, 0}, {"440", m, 75.625, 3.6, C, 0}}},
      {23,
       {{"110", l1, 39, 1, R, 0}, {"220", l2, 48, 2.5, C, kPi / 19}, {"330", l3, 62, 2.5, C, -kPi / 19},
        {"440", l4, 71, 1, Lt, 0}}},
      {24,
       {{"110", l1, 33.125, 1.5, R, 0}, {"220", l2, 40, 2.3, C, 0}, {"330", l3, 55, 3.8, C, -kPi / 12},
        {"440", l4, 69, 2, C, 0}}},
      {25,
       {{"110", l1, 33.125, 1.5, R, 0}, {"220", l2, 42, 2.3, C, 0}, {"330", l3, a25, b25, C, -kPi / 12},
        {"440", l4, 68, 2, C, 0}, {"550", m, 36.375, -0.5, Lt, 0}, {"550", m, 75.625, 3.6, C, 0}}},
      // "Chieu dai L3" records L3.
      {26,
       {{"110", l1, 43.5, 3.7, C, -kPi / 12}, {"220", l2, 55.25, 2, C, 0}, {"330", l3, 66.5, 3.7, C, kPi / 13},
        {"440", m, 36, 1.8, C, -kPi / 12}, {"440", m, 74.5, 1.8, C, kPi / 13}}},
      {27,
       {{"110", l1, 39, 2.3, C, 0}, {"220", l2, 48, 4.2, C, -2 * kPi / 13}, {"330", l3, 57.5, 2, C, 0},
        {"220", l2, 66.5, 4.3, C, 2 * kPi / 13}, {"110", l1, 75, 2.3, C, 0}}},
      {28,
       {{"110", l1, 46, 4.7, C, -5 * kPi / 23}, {"110", l1, 64, 4.7, C, 5 * kPi / 23},
        {"220", m, 44, 13.5, C, -5 * kPi / 23}, {"220", m, 66, 13.5, C, 5 * kPi / 23}}},
      {29,
       {{"110", l1, 47.5, 2.2, C, -10 * kPi / 57}, {"110", l1, 62.5, 2.2, C, 10 * kPi / 57},
        {"330", m, 55, 14, C, 0}}},
      {30,
       {{"110", l1, 50, -2.5, C, -kPi / 10.8}, {"220", l2, 41.125, 5, R, 0}, {"330", l3, 55, 9.8, C, 0},
        {"440", m, 67, 4.3, C, 0}, {"440", m, 61, 0.2, C, -kPi / 10.8}}},
      // The fifth length twice, the fourth once.
      {31,
       {{"110", l1, 50, -2.5, C, -kPi / 10.8}, {"220", l2, 41.125, 5, R, 0}, {"330", l3, 55, 9.8, C, 0},
        {"440", l4, 68.875, 5, Lt, 0}, {"550", m, 65.65, 4.3, R, 0}, {"550", m, 61, 0.2, C, -kPi / 10.8}}},
      {32,
       {{"110", l1, 53, -2.2, C, 0}, {"110", l1, 53, 7, C, 0}, {"220", l2, 68.875, 7.5, Lt, 0},
        {"220", l2, 68.875, -2.6, Lt, 0}, {"330", m, 65.625, 9, R, 0}, {"330", m, 65.625, -4.1, R, 0},
        {"440", rad, 39.5, 4.4, R, 0}}},
      {33,
       {{"110", l1, 33.125, 3.5, R, 0}, {"110", l1, 77.375, 2.5, Lt, 0}, {"220", l2, 40, 3.75, C, 0},
        {"220", l2, 68, 2.75, C, 0}, {"330", l3, 51, 3.5, C, kPi / 2}, {"440", l4, 55.25, 1, C, 0}}},
      {34,
       {{"110", l1, 41, 2, C, 0}, {"110", l1, 68, 1, C, 0}, {"220", l2, 51, 5, C, kPi / 2},
        {"330", l3, 55.25, 2, C, 0}, {"440", m, 33.5, 3.5, C, 0}, {"440", m, 77, 2.5, C, 0}}},
      {35,
       {{"110", l1, 55, -5, C, 0}, {"220", l2, 51.2, 6, C, kPi / 3.1}, {"220", l2, 58.8, 6, C, -kPi / 3.1},
        {"440", m, 46.125, -3, R, 0}}},
      {36,
       {{"110", l1, 39.125, 4, R, 0}, {"220", l2, 47, 4, C, 0}, {"330", l3, 61.5, 2.1, C, -kPi / 12},
        {"440", l4, 70.875, 0, Lt, 0}}},
      {37,
       {{"110", l1, 47, -3.5, C, kPi / 10.3}, {"110", l1, 65, -3.5, C, kPi / 10.3}, {"220", l2, 49.75, 6, C, kPi / 2},
        {"220", l2, 64, 4, C, kPi / 2}, {"330", l3, 55, 8.7, C, -kPi / 12.5}}},
      {38, {{"110", l1, 40, 3.6, C, -kPi / 6.8}, {"220", l2, 71, 4, C, kPi / 6.8}, {"330", l3, 55, 1.5, C, 0}}},
      // Beside the legs: L1 ends at its point, L3 begins at its point.
      {39, {{"110", l1, 36.125, 0.5, R, 0}, {"220", l2, 55.25, 4, C, 0}, {"330", l3, 74.375, 3.5, Lt, 0}}},
      {40,
       {{"110", l1, 53, -2.2, C, 0}, {"110", l1, 53, 7, C, 0}, {"220", l2, 68.875, 7.5, Lt, 0},
        {"220", l2, 68.875, -2.6, Lt, 0}, {"330", rad, 39.5, 4.4, R, 0}}},
  };
  for (const auto& c : cases) {
    ShapeRow r(c.code, {110, 220, 330, 440, 550}, 12, 1, 1);
    const auto labels = r.Labels();
    // A fatal check, because the loop below indexes the expected list by the drawn label's
    // position. On a mismatch the test ends here and later codes are not examined.
    ASSERT_EQ(labels.size(), c.labels.size()) << c.code;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const CadEntity& t = *labels[i];
      const L& e = c.labels[i];
      const std::string where = std::to_string(c.code) + " #" + std::to_string(i);
      EXPECT_EQ(t.text, e.text) << where;
      double value = 0;
      // Reads the expected number from the expected text, so the table need not hold it twice. The
      // check is fatal because a failed parse would leave no meaningful value to compare.
      ASSERT_TRUE(ParseDouble(e.text, value));
      // The label's own first property is put into the expected list, so that entry matches
      // itself. What is really tested is that there are exactly three properties and that the last
      // two are the name and the numeric length.
      EXPECT_EQ(t.xprops, (std::vector<CadXProperty>{t.xprops[0], XText(e.name), XReal(value)})) << where;
      // The shift applies to y alone and is added in schedule units before At scales the point.
      const CadPoint at = r.At(e.a, e.b + Rise(c.code));
      EXPECT_NEAR(t.p1.x, at.x, 1e-9) << where;
      EXPECT_NEAR(t.p1.y, at.y, 1e-9) << where;
      EXPECT_EQ(t.hAlign, e.hAlign) << where;
      EXPECT_EQ(t.vAlign, kAlignBottom) << where;
      EXPECT_NEAR(t.rotation, e.rotation, 1e-15) << where;
      // 2.5 schedule units at the row's default scale of 25 give 62.5 drawing units.
      EXPECT_EQ(t.height, 62.5) << where;
      EXPECT_EQ(t.color, 7) << where;
    }
    // The cells of a tall row stand 6.5 above its band's bottom, the others 2.
    const double cellY = (c.code == 28 || c.code == 29 || Rise(c.code) > 0) ? 6.5 : 2;
    // Only y is compared, so the 0 passed to At as x has no bearing on the result. Shape 17
    // expects its cell at 2, shape 30 at 6.5.
    EXPECT_EQ(CellAt(r, r.first, 109)->p1.y, r.At(0, cellY).y) << c.code;
  }
}

// The sketches are not drawn to the bar's real size, so the dimension has to carry the entered
// height as its own text. Shape 29 spans 14.3 - 2.5 = 11.8 units, which is 295 in the drawing, yet
// must read 420.
TEST(BarShapes17To40, HeightDimensionsShowTheirLengthNotWhatTheyMeasure) {
  const struct {
    int code;
    std::array<double, 5> L;
    const char* text;
    double from, to, x;  // y of the measured points and x of the dimension, from the band's bottom
    double measured;     // schedule units
  } cases[] = {
      {29, {300, 420, 80}, "420", 2.5, 14.3, 70, 11.8},
      {35, {400, 350, 300, 80}, "300", 3.5, 16.5, 70, 13},
  };
  for (const auto& c : cases) {
    ShapeRow r(c.code, c.L, 10, 5, 1);
    const auto dims = r.OfKind(CadKind::Dimension);
    // Must hold before the first dimension is dereferenced on the next line.
    ASSERT_EQ(dims.size(), 1u) << c.code;
    const CadEntity& d = *dims[0];
    EXPECT_EQ(d.text, c.text);
    // The displayed text is also asked for through DimensionText, which shows that the stored text
    // wins over the measurement checked below.
    EXPECT_EQ(DimensionText(d, &r.doc), c.text);
    EXPECT_NEAR(DimensionMeasurement(d, &r.doc), c.measured * 25, 1e-9) << c.code;
    EXPECT_NEAR(d.p1.y, r.At(0, c.from).y, 1e-9) << c.code;
    EXPECT_NEAR(d.p2.y, r.At(0, c.to).y, 1e-9) << c.code;
    // The third point lies at x 75 and the first measured point at x 70, so the dimension line
    // stands 5 units to the right of what it measures.
    EXPECT_NEAR(d.p3.x, r.At(75, 0).x, 1e-9) << c.code;
    EXPECT_EQ(d.p1.x, r.At(c.x, 0).x) << c.code;
    EXPECT_EQ(d.color, 1);
    EXPECT_EQ(d.dimStyle, "DIMBTK");
    EXPECT_EQ(d.layer, "Text");  // no layer of its own
    double value = 0;
    ASSERT_TRUE(ParseDouble(c.text, value));
    // The first property must equal that of the row's first entity, which ties the dimension to
    // its row. The value is the entered height, not the measured distance.
    EXPECT_EQ(d.xprops, (std::vector<CadXProperty>{r.doc.At(r.first).xprops[0], XText("Chieu cao H"), XReal(value)}));
    // The dimension follows the labels, before the number cells.
    EXPECT_EQ(r.doc.At(r.PositionOfCell(91.75) - 1).kind, CadKind::Dimension) << c.code;
  }
  // The height is no part of the bar: a change of it changes no cell.
  ShapeRow low(29, {300, 420, 80}, 8, 10, 3), high(29, {300, 990, 80}, 8, 10, 3);
  // Compares the whole list of number cells, so a height of 990 in place of 420 must leave count,
  // length and weight alike unchanged.
  EXPECT_EQ(NumberCells(low, low.first), NumberCells(high, high.first));
}

TEST(BarShapes17To40, EveryNamedCornerIsRoundedWithItsRadius) {
  // Per sketch polyline: corners as listed, corners rounded.
  const struct {
    int code;
    std::vector<std::pair<int, int>> polylines;
  } cases[] = {
      {17, {{3, 0}}},  {18, {{5, 2}}},  {19, {{7, 4}}},  {20, {{4, 0}}},  {21, {{7, 0}}},
      {22, {{8, 4}}},  {23, {{5, 0}}},  {24, {{5, 0}}},  {25, {{9, 4}}},  {26, {{8, 4}}},
      {27, {{6, 0}}},  {28, {{7, 4}}},  {29, {{9, 4}}},  {30, {{8, 4}}},  {31, {{9, 4}}},
      {32, {{3, 0}, {2, 0}, {10, 6}}},  {33, {{8, 0}}},  {34, {{10, 4}}},
      {35, {{2, 0}, {2, 0}, {4, 0}}},   {36, {{5, 0}}},  {37, {{6, 0}}},  {38, {{4, 0}}},
      {39, {{4, 0}}},  {40, {{3, 0}, {2, 0}, {6, 2}}},
  };
  for (const auto& c : cases) {
    // One set of lengths serves every code here, because the test looks at the number of corners
    // and arcs and not at any value written in the row.
    ShapeRow r(c.code, {1000, 200, 300, 100, 50}, 12, 1, 1);
    std::vector<std::pair<int, int>> got;
    for (const CadEntity* e : r.OfKind(CadKind::Polyline)) {
      int arcs = 0;
      for (const CadVertex& v : e->vertices) arcs += v.bulge != 0;
      // Rounding replaces one corner by two vertices, the first of which carries the bulge.
      // Subtracting the arcs therefore gives back the listed corners: shape 18 has 7 vertices with
      // 2 bulges, hence {5, 2}.
      got.emplace_back(static_cast<int>(e->vertices.size()) - arcs, arcs);
    }
    EXPECT_EQ(got, c.polylines) << c.code;
  }
  // Shape 40's bend: vertex 3 (42, 1.8) and then vertex 2 (42, 7) rounded
  // with 2.5 units: two quarter circles joined by 0.2 units of straight.
  ShapeRow r(40, {0, 0, 1000}, 32, 1, 1);
  // The bar comes after the two leaders, so it is the third polyline. Its 6 corners with 2 rounded
  // make the 8 vertices required next, before any of them is indexed.
  const CadEntity& bar = *r.OfKind(CadKind::Polyline)[2];
  ASSERT_EQ(bar.vertices.size(), 8u);
  // The same shift that Rise gives for code 40, since the points below are measured from the
  // reference line.
  const double y0 = 4.5;
  // The corner (42, 7) becomes (44.5, 7) and (42, 4.5), and (42, 1.8) becomes (42, 4.3) and (44.5,
  // 1.8). The upright between them is 5.2 long and the two bends use 5 of it, so a radius above
  // 2.6 would not fit.
  const SchedulePoint expected[8] = {{68, 12.3}, {68, 7}, {44.5, 7}, {42, 4.5}, {42, 4.3}, {44.5, 1.8}, {68, 1.8}, {68, -3.5}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(bar.vertices[i].p.x, r.At(expected[i].x, 0).x, 1e-9) << i;
    EXPECT_NEAR(bar.vertices[i].p.y, r.At(0, expected[i].y + y0).y, 1e-9) << i;
  }
  // A bulge is the tangent of a quarter of the arc's angle, so a quarter circle has tan(22.5
  // degrees), about 0.41421. Its sign only tells the direction of travel, hence the absolute
  // value.
  EXPECT_NEAR(std::abs(bar.vertices[2].bulge), std::tan(kPi / 8), 1e-12);
  EXPECT_NEAR(std::abs(bar.vertices[4].bulge), std::tan(kPi / 8), 1e-12);
}

// Colours are listed in drawing order. Shapes 32 and 40 draw two leaders in colour 1 before the
// bar in colour 4, while shape 35's hook strokes belong to the bar and share its colour.
TEST(BarShapes17To40, LeadersAndHookStrokesCarryTheBarsProperties) {
  const struct {
    int code;
    std::vector<int> colours;
  } cases[] = {{32, {1, 1, 4}}, {40, {1, 1, 4}}, {35, {4, 4, 4}}};
  for (const auto& c : cases) {
    ShapeRow r(c.code, {1000, 200, 300, 100, 50}, 12, 3, 2);
    const auto polylines = r.OfKind(CadKind::Polyline);
    ASSERT_EQ(polylines.size(), c.colours.size()) << c.code;
    for (std::size_t i = 0; i < polylines.size(); ++i) {
      EXPECT_EQ(polylines[i]->color, c.colours[i]) << c.code;
      EXPECT_EQ(polylines[i]->layer, "Steel") << c.code;
      // After the shape name the properties hold members, diameter and count, in that order and
      // not in the constructor's. The row uses 12, 3 and 2 so that a swapped pair would show. The
      // first property has to match that of the first stroke.
      EXPECT_EQ(polylines[i]->xprops, (std::vector<CadXProperty>{polylines[0]->xprops[0],
                                                                 XText("Thep " + std::to_string(c.code)), XReal(2),
                                                                 XReal(12), XReal(3)}))
          << c.code;
    }
  }
}

// Limits are the lowest and highest vertex of the whole sketch, leaders included. For shape 40 the
// bar's ends at -3.5 and 12.3 set them: with the shift of 4.5 they become 1 and 16.8.
TEST(BarShapes17To40, SketchesStayInsideTheirBands) {
  const struct {
    int code;
    double low, high;  // from the band's bottom
  } cases[] = {{37, 3.5, 14.3}, {40, 1, 16.8}, {38, 1.5, 6.5}, {39, 0.5, 7.5}, {32, 1, 16.8}, {35, 3.5, 16.5}};
  for (const auto& c : cases) {
    ShapeRow r(c.code, {1000, 200, 300, 100, 50}, 12, 1, 1);
    // Starting values far outside any drawing, so the first vertex replaces both.
    double low = 1e18, high = -1e18;
    for (const CadEntity* e : r.Sketch())
      for (const CadVertex& v : e->vertices) low = std::min(low, v.p.y), high = std::max(high, v.p.y);
    EXPECT_NEAR(low, r.At(0, c.low).y, 1e-9) << c.code;
    EXPECT_NEAR(high, r.At(0, c.high).y, 1e-9) << c.code;
  }
}

}  // namespace
}  // namespace zeb
