/*
 * Draws single bar rows below the fixture's heading and checks what each one adds to the drawing
 * and what it changes there. A row takes one group id from the state, draws separators unless it
 * is the first, then its mark, sketch, length label and six number cells. In table mode it also
 * lowers the member titles and the outline. Tests note the entity count before a row and look only
 * at what follows, and they predict ids with a second source of the same seed.
 */
#include <cmath>
#include <set>

#include "schedule/tests/schedule_test_support.h"

namespace zeb {
namespace {

TEST(ScheduleRow, NumberCellsOfAStraightBar) {
  const struct {
    double length, diameter, count, members;
    std::vector<std::string> cells;  // diameter, one bar, count, total count, total length, weight
  } cases[] = {
      // (0.008 m)^2 * 24609.35 * 3000 * 8 / 1000 = 37.79996 kg
      {3000, 16, 4, 2, {"16", "3000", "4", "8", "24", "37.80"}},
      // (0.006)^2 * 24609.35 * 2 = 1.7719 kg
      {1000, 12, 2, 1, {"12", "1000", "2", "2", "2", "1.77"}},
      // (0.008)^2 * 24609.35 * 30 = 47.24996 kg
      {2500, 16, 4, 3, {"16", "2500", "4", "12", "30", "47.25"}},
      // (0.005)^2 * 24609.35 * 15 = 9.2285 kg
      {1250, 10, 6, 2, {"10", "1250", "6", "12", "15", "9.23"}},
      {1000, 12, 0, 3, {"12", "1000", "0", "0", "0", "0.00"}},
      {1000, 12, 3, 0, {"12", "1000", "3", "0", "0", "0.00"}},
      // A fraction of a mm keeps its decimals; 1234.5 * 2 / 1000 = 2.469 m,
      // (0.01)^2 * 24609.35 * 2.469 = 6.0760 kg.
      {1234.5, 20, 2, 1, {"20", "1234.5", "2", "2", "2.469", "6.08"}},
      // 2.4 * 3 * 2 / 1000 is 0.014399999999999998 in binary: written 0.0144.
      {2.4, 6, 3, 2, {"6", "2.4", "3", "6", "0.0144", "0.00"}},
  };
  // A new fixture for each case makes its row the first one, so no separators or earlier cells mix
  // in.
  for (const auto& c : cases) {
    ScheduleFixture f;
    const int first = f.doc.Count();
    DrawBarRow1(f.doc, f.state, f.X, f.RowY(1), f.s, 7, c.length, c.diameter, c.count, c.members);
    EXPECT_EQ(NumberCells(f, first), c.cells) << c.length << " " << c.diameter;
  }
}

TEST(ScheduleRow, WeightRoundsToTwoDecimalsHalfAwayFromZero) {
  // 0.125 is exact in binary and therefore a true tie; rounding half to even would give 0.12.
  EXPECT_EQ(ScheduleWeightText(0.125), "0.13");
  EXPECT_EQ(ScheduleWeightText(12.345), "12.35");  // the double lies just below: 18 digits decide
  EXPECT_EQ(ScheduleWeightText(0), "0.00");
  EXPECT_EQ(ScheduleWeightText(1234.5), "1234.50");
  // The law: 16 mm, 1 m of bar: 0.008^2 * 7833.4 * pi = 1.57500 kg.
  EXPECT_NEAR(ScheduleBarWeight(16, 1000, 1, 1), 0.008 * 0.008 * 7833.4 * M_PI, 1e-12);
}

TEST(ScheduleRow, TextsStandOnTheCellLineWithTheRowSettings) {
  ScheduleFixture f(500, 200, 20);
  const int first = f.doc.Count();
  const double Y = f.RowY(1);
  DrawBarRow1(f.doc, f.state, f.X, Y, f.s, 12, 3000, 16, 4, 2);
  const auto texts = EntitiesFrom(f.doc, first, CadKind::Text);
  ASSERT_EQ(texts.size(), 8u);
  // Column centres in drawing order: mark, length label, diameter, bar length, count, total count,
  // total length and weight.
  const double columns[8] = {20, 55.25, 91.75, 109, 126.25, 138.75, 156, 178};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const CadEntity& t = *texts[i];
    EXPECT_DOUBLE_EQ(t.p1.x, 500 + columns[i] * 20) << t.text;
    EXPECT_DOUBLE_EQ(t.p1.y, Y + 2 * 20) << t.text;
    EXPECT_EQ(t.height, 50) << t.text;
    EXPECT_EQ(t.color, 7) << t.text;
    EXPECT_EQ(t.vAlign, kAlignBottom) << t.text;
    EXPECT_EQ(t.hAlign, kAlignCenter) << t.text;
    EXPECT_EQ(t.rotation, 0) << t.text;
    EXPECT_EQ(t.layer, "Text") << t.text;  // the header's layer stays current
    EXPECT_EQ(t.style, f.doc.currentTextStyle) << t.text;
    // The numbers must come without leading padding, which would also shift a centred text.
    EXPECT_NE(t.text.front(), ' ') << t.text;
  }
  EXPECT_EQ(texts[0]->text, "12");
  EXPECT_EQ(texts[1]->text, "3000");
}

TEST(ScheduleRow, EveryEntityCarriesTheRowsIdAndItsProperties) {
  ScheduleFixture f;
  const int first = f.doc.Count();
  const double Y = f.RowY(1);
  DrawBarRow1(f.doc, f.state, f.X, Y, f.s, 12, 3000, 16, 4, 2);
  // Nine entities are the mark, the sketch, one label and six number cells.
  ASSERT_EQ(f.doc.Count() - first, 9);  // no separator on the first row
  // The seed-7 source's first id, drawn again from a twin.
  ScheduleGroupIds twin(7);
  // The id is an integer but is stored as a real property, so it has to be compared as one.
  const CadXProperty id = XReal(twin.Next());
  // Listed in drawing order, since the loop below pairs entry i with the i-th entity of the row.
  const std::vector<std::vector<CadXProperty>> expected = {
      {id, XText("So hieu thep"), XReal(12)},
      {id, XText("Thep 1"), XReal(2), XReal(16), XReal(4)},  // members, diameter, count
      {id, XText("Chieu dai L2"), XReal(3000)},
      {id, XText("Duong kinh")},
      {id},
      {id, XText("So luong")},
      {id},
      {id},
      {id, XText("Diem chen"), XReal(0), XReal(Y)},
  };
  for (int i = 0; i < 9; ++i) EXPECT_EQ(f.doc.At(first + i).xprops, expected[i]) << i;
  const CadEntity& sketch = f.doc.At(first + 1);
  EXPECT_EQ(sketch.kind, CadKind::Polyline);
  EXPECT_EQ(sketch.layer, "Steel");
  EXPECT_EQ(sketch.color, 4);
  // The straight bar runs 42 units, from 34.25 to 76.25, which centres it on 55.25 like its
  // heading, at the same height as the row's texts.
  EXPECT_EQ(sketch.vertices.front().p, (CadPoint{34.25 * 25, Y + 50, 0}));
  EXPECT_EQ(sketch.vertices.back().p, (CadPoint{76.25 * 25, Y + 50, 0}));
}

TEST(ScheduleRow, GroupIdsAreUniformBoundedAndRepeatForASeed) {
  // mt19937 seeded 5489 first gives 3499211612; 3499211612 - 109350 * 32000
  // = 11612.
  ScheduleGroupIds ids(5489);
  EXPECT_EQ(ids.Next(), 11612);
  // Two sources with one seed must stay in step over the whole run; the tests that predict ids
  // with a twin rely on this.
  ScheduleGroupIds a(42), b(42);
  std::set<int> seen;
  int low = 0;
  for (int i = 0; i < 20000; ++i) {
    const int v = a.Next();
    ASSERT_EQ(v, b.Next());
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 31999);
    seen.insert(v);
    low += v < 16000;
  }
  // Counting distinct values catches a source that keeps to the range but soon repeats itself.
  EXPECT_GT(seen.size(), 14000u);  // 32000 * (1 - e^-0.625) = 14854 expected
  EXPECT_NEAR(low, 10000, 400);    // half below the middle, within 5.6 sigma
}

TEST(ScheduleRow, EachRowDrawsItsOwnId) {
  ScheduleFixture f;
  DrawBarRow1(f.doc, f.state, f.X, f.RowY(1), f.s, 1, 1000, 12, 1, 1);
  const int second = f.doc.Count();
  DrawBarRow1(f.doc, f.state, f.X, f.RowY(2), f.s, 2, 1000, 12, 1, 1);
  ScheduleGroupIds twin(7);
  // Declarators are initialised from left to right, so firstId surely gets the first draw. The
  // second matches only if a row takes exactly one id.
  const double firstId = twin.Next(), secondId = twin.Next();
  // Separators carry nothing; every other entity of the row the second id.
  for (int i = second; i < f.doc.Count(); ++i) {
    const CadEntity& e = f.doc.At(i);
    if (e.kind == CadKind::Line) {
      EXPECT_TRUE(e.xprops.empty());
    } else {
      EXPECT_EQ(e.xprops.front(), XReal(secondId)) << i;
    }
  }
  // The entity just before the second row is the first row's weight cell, which must have kept its
  // own id.
  EXPECT_EQ(f.doc.At(second - 1).xprops.front(), XReal(firstId));
}

// The two separators cover 15 to 25 and 85.5 to 189, leaving the member column and the sketch
// column open.
TEST(ScheduleRow, SeparatorsFromTheSecondRowOnAlongTheBandsTop) {
  ScheduleFixture f(100, 0, 25);
  const int first = f.doc.Count();
  DrawBarRow1(f.doc, f.state, f.X, f.RowY(1), f.s, 1, 1000, 12, 1, 1);
  EXPECT_TRUE(EntitiesFrom(f.doc, first, CadKind::Line).empty());
  EXPECT_TRUE(f.state.ScheduleRowDrawn);
  const int second = f.doc.Count();
  DrawBarRow1(f.doc, f.state, f.X, f.RowY(2), f.s, 2, 1000, 12, 1, 1);
  // The separators come first, before the mark.
  ASSERT_EQ(f.doc.At(second).kind, CadKind::Line);
  ASSERT_EQ(f.doc.At(second + 1).kind, CadKind::Line);
  // The same height as the first row's bottom: -1325 + 225 = -1100.
  const double top = f.RowY(2) + 9 * 25;
  EXPECT_EQ(f.doc.At(second).p1, (CadPoint{100 + 15 * 25, top, 0}));
  EXPECT_EQ(f.doc.At(second).p2, (CadPoint{100 + 25 * 25, top, 0}));
  EXPECT_EQ(f.doc.At(second + 1).p1, (CadPoint{100 + 85.5 * 25, top, 0}));
  EXPECT_EQ(f.doc.At(second + 1).p2, (CadPoint{100 + 189 * 25, top, 0}));
  for (int i : {second, second + 1}) EXPECT_EQ(f.doc.At(i).color, 5);
  EXPECT_EQ(EntitiesFrom(f.doc, second, CadKind::Line).size(), 2u);
}

TEST(ScheduleRow, TitlesMoveHalfABandPerRowAndTheOutlineFollows) {
  ScheduleFixture f;
  // Titles where the driver would put them, on the header's bottom line.
  for (int i = 0; i < 2; ++i) {
    // DrawText leaves the new text's reference in the state, which is how the rows find it. The x
    // values are 162.5 for the name and 275 for the count.
    DrawText(f.doc, i ? "Số lượng: 4" : "%%uM1", f.state.ScheduleTitleTexts[i], (6.5 + 4.5 * i) * 25, -875, 62.5);
  }
  for (int n = 1; n <= 3; ++n) {
    DrawBarRow1(f.doc, f.state, 0, f.RowY(n), 25, n, 1000, 12, 1, 1);
    // Half a band per row keeps the titles in the middle of the member's rows: after three rows
    // they stand at -1212.5, halfway between -875 and -1550.
    for (CadRef t : f.state.ScheduleTitleTexts) EXPECT_EQ(f.doc.Find(t)->p1.y, -875 - 4.5 * n * 25) << n;
    for (CadRef l : f.state.ScheduleColumnLines) EXPECT_EQ(f.doc.Find(l)->p2.y, f.RowY(n)) << n;
    EXPECT_EQ(f.doc.Find(f.state.ScheduleBottomLine)->p1, (CadPoint{0, f.RowY(n), 0}));
    EXPECT_EQ(f.doc.Find(f.state.ScheduleBottomLine)->p2, (CadPoint{4725, f.RowY(n), 0}));
  }
  // The tops and the x of the lines never move.
  EXPECT_EQ(f.doc.Find(f.state.ScheduleColumnLines[6])->p1, (CadPoint{132.5 * 25, -23.5 * 25, 0}));
  EXPECT_EQ(f.doc.Find(f.state.ScheduleColumnLines[6])->p2.x, 132.5 * 25);
}

TEST(ScheduleRow, ATallRowStandsHigherInItsBandAndMovesTheTitlesNineUnits) {
  ScheduleFixture f;
  DrawText(f.doc, "%%uM1", f.state.ScheduleTitleTexts[0], 162.5, -875, 62.5);
  DrawBarRow1(f.doc, f.state, 0, f.RowY(1), 25, 1, 1000, 12, 1, 1);
  // Changing only the flag on a copy of shape 1 means that every difference from a normal row
  // comes from the band's height.
  BarShape tall = *FindBarShape(1);
  tall.tall = true;
  // The caller passes the bottom of the band, so a tall row needs 18 units of room: -1100 - 450 =
  // -1550.
  const double Y = f.RowY(1) - 18 * 25;
  const int first = f.doc.Count();
  DrawBarRow(f.doc, f.state, tall, 0, Y, 25, 2, std::array<double, 5>{1000}, 12, 1, 1);
  // Separators on the band's top, 18 above its bottom: the previous row's bottom.
  EXPECT_EQ(f.doc.At(first).p1.y, f.RowY(1));
  // Texts and sketch 4.5 units higher than in a normal band.
  EXPECT_EQ(CellAt(f, first, 20)->p1.y, Y + 6.5 * 25);
  // The normal first row gives 4.5 units and the tall one 9, which makes -875 - 337.5 = -1212.5.
  EXPECT_EQ(f.doc.Find(f.state.ScheduleTitleTexts[0])->p1.y, -875 - (4.5 + 9) * 25);
  EXPECT_EQ(f.doc.Find(f.state.ScheduleBottomLine)->p1.y, Y);
  // The weight cell records the raised reference line, -1550 + 112.5 = -1437.5, and not the band's
  // bottom.
  EXPECT_EQ(CellAt(f, first, 178)->xprops.back(), XReal(Y + 4.5 * 25));
}

TEST(ScheduleRow, OutsideTableModeARowChangesNoTitleAndNoLine) {
  ScheduleFixture f;
  DrawText(f.doc, "%%uM1", f.state.ScheduleTitleTexts[0], 162.5, -875, 62.5);
  DrawBarRow1(f.doc, f.state, 0, f.RowY(1), 25, 1, 1000, 12, 1, 1);
  // Switched off only after one row is drawn, so the missing separator below is due to the mode
  // and not to being the first row.
  f.state.ScheduleTableMode = false;
  // A full copy of the drawing, so that any change to an earlier title or line shows up in the
  // comparison.
  const CadDocument before = f.doc;
  BarShape tall = *FindBarShape(1);
  tall.tall = true;
  const double Y = -3000;
  DrawBarRow(f.doc, f.state, tall, 0, Y, 25, 2, std::array<double, 5>{1000}, 12, 1, 1);
  // Everything drawn before is as it was; the new row has no separator and
  // stands on Y itself, tall or not.
  for (int i = 0; i < before.Count(); ++i) EXPECT_EQ(f.doc.At(i), before.At(i)) << i;
  EXPECT_EQ(f.doc.Count() - before.Count(), 9);
  EXPECT_EQ(CellAt(f, before.Count(), 20)->p1.y, Y + 2 * 25);
  EXPECT_EQ(CellAt(f, before.Count(), 178)->xprops.back(), XReal(Y));
}

}  // namespace
}  // namespace zeb
