/*
 * Checks the table heading that the fixture draws at a given origin and scale: its frame, column
 * lines, texts and dimension style. Positions are laid out in schedule units, so an expected
 * coordinate is the origin plus units times scale. The heading also leaves references to its
 * column lines and bottom line in the state, and later rows use these to stretch the outline. The
 * last tests therefore draw a row after the heading, and then a second heading, to see which lines
 * move and which stay.
 */
#include <cmath>

#include "schedule/tests/schedule_test_support.h"

namespace zeb {
namespace {

TEST(ScheduleHeader, SpansTheTableAtScale25WithTitleAndHeadingHeights) {
  ScheduleFixture f;  // at (0, 0), scale 25
  const auto lines = EntitiesFrom(f.doc, 0, CadKind::Line);
  ASSERT_EQ(lines.size(), 15u);  // 4 frame lines, the stored bottom line, 10 verticals
  // The extremes start far outside the table, so the first point replaces all four.
  double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
  for (const CadEntity* l : lines)
    for (const CadPoint& p : {l->p1, l->p2}) {
      xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
  // 189 * 25 = 4725 wide, 35 * 25 = 875 high.
  EXPECT_EQ(xmin, 0);
  EXPECT_EQ(xmax, 4725);
  EXPECT_EQ(ymax, 0);
  EXPECT_EQ(ymin, -875);

  const auto texts = EntitiesFrom(f.doc, 0, CadKind::Text);
  // The title comes first, followed by the 18 column headings.
  ASSERT_EQ(texts.size(), 19u);
  EXPECT_EQ(texts[0]->text, "Bảng thống kê cốt thép");
  EXPECT_EQ(texts[0]->height, 112.5);  // 4.5 * 25
  // The middle of the table's width, 94.5 * 25, and 8.25 units below its top.
  EXPECT_EQ(texts[0]->p1, (CadPoint{2362.5, -206.25, 0}));
  EXPECT_EQ(texts[0]->color, 4);
  for (std::size_t i = 1; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i]->height, 62.5) << texts[i]->text;  // 2.5 * 25
    EXPECT_EQ(texts[i]->color, 0) << texts[i]->text;
  }
  for (const CadEntity* t : texts) {
    EXPECT_EQ(t->style, "VnArialH") << t->text;
    EXPECT_EQ(t->hAlign, kAlignCenter) << t->text;
    EXPECT_EQ(t->vAlign, kAlignBaseline) << t->text;
    EXPECT_EQ(t->layer, "Text") << t->text;
  }
  for (const CadEntity* l : lines) {
    EXPECT_EQ(l->layer, "Text");
    EXPECT_EQ(l->color, 0);
  }
}

// An origin away from zero and a scale other than 25 show that both are applied: "Cấu" belongs at
// x = 1000 + 7.5 * 20 = 1150 and y = 500 - 22 * 20 = 60.
TEST(ScheduleHeader, HeadingsStandAtTheirColumnCentresInReadingOrder) {
  ScheduleFixture f(1000, 500, 20);
  const struct {
    const char* text;
    double x, y;
  } expected[] = {
      {"Cấu", 7.5, -22},       {"kiện", 7.5, -27},      {"STT", 20, -23.5},    {"Hình dáng, kích thước", 55.25, -23.5},
      {"Đường", 91.75, -20},   {"kính", 91.75, -25},    {"(mm)", 91.75, -30},  {"Chiều dài", 109, -20},
      {"thanh", 109, -25},     {"(mm)", 109, -30},      {"Số lượng", 132.5, -19}, {"1 ck", 126.25, -30},
      {"T.bộ", 138.75, -30},   {"Tổng", 156, -20},      {"chiều dài", 156, -25}, {"(m)", 156, -30},
      {"Trọng lượng", 178, -22}, {"(kg)", 178, -27},
  };
  const auto texts = EntitiesFrom(f.doc, 0, CadKind::Text);
  ASSERT_EQ(texts.size(), std::size(expected) + 1);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    // Shifted by one because texts[0] is the table title.
    const CadEntity& t = *texts[i + 1];
    EXPECT_EQ(t.text, expected[i].text);
    EXPECT_DOUBLE_EQ(t.p1.x, 1000 + expected[i].x * 20) << t.text;
    EXPECT_DOUBLE_EQ(t.p1.y, 500 + expected[i].y * 20) << t.text;
    EXPECT_EQ(t.height, 50) << t.text;
  }
  // Only the sketch heading carries properties, added in this order.
  const CadEntity& sketch = *texts[4];
  EXPECT_EQ(sketch.xprops, (std::vector<CadXProperty>{XReal(7219), XText("Cao chu")}));
  for (const CadEntity* t : texts)
    if (t != &sketch) {
      EXPECT_TRUE(t->xprops.empty()) << t->text;
    }
}

TEST(ScheduleHeader, InnerLinesStartUnderTheTitleAndTheCountSplitOnlyInItsColumn) {
  ScheduleFixture f;
  // x of each vertical line and the y of its top, schedule units.
  const double tops[10][2] = {{0, 0},     {15, -12},    {25, -12},  {85.5, -12},  {98, -12},
                              {120, -12}, {132.5, -23.5}, {145, -12}, {167, -12}, {189, 0}};
  for (int i = 0; i < 10; ++i) {
    // The references are stored from left to right, so index i is also the order of the columns in
    // `tops`.
    const CadEntity* l = f.doc.Find(f.state.ScheduleColumnLines[i]);
    ASSERT_NE(l, nullptr) << i;
    EXPECT_EQ(l->p1, (CadPoint{tops[i][0] * 25, tops[i][1] * 25, 0})) << i;
    EXPECT_EQ(l->p2, (CadPoint{tops[i][0] * 25, -875, 0})) << i;  // the lower end moves with the rows
  }
  // The only horizontal line inside the heading band is the count split.
  int splits = 0;
  // The split lies at y = -587.5, exactly where the 132.5 line begins, so that line divides only
  // the lower part of the count column.
  for (const CadEntity* l : EntitiesFrom(f.doc, 0, CadKind::Line))
    if (l->p1.y == l->p2.y && l->p1.y == -23.5 * 25) {
      ++splits;
      EXPECT_EQ(l->p1.x, 3000);  // 120 * 25
      EXPECT_EQ(l->p2.x, 3625);  // 145 * 25
    }
  EXPECT_EQ(splits, 1);
}

// The frame has its own bottom line and the state refers to a second one on top of it. When a row
// moves the stored line down, the frame's copy stays behind and closes the heading.
TEST(ScheduleHeader, BottomLineLiesTwiceAndOnlyTheStoredCopyMoves) {
  ScheduleFixture f;
  DrawBarRow1(f.doc, f.state, 0, f.RowY(1), 25, 1, 3000, 16, 4, 2);
  int atHeader = 0, atRow = 0;
  for (const CadEntity* l : EntitiesFrom(f.doc, 0, CadKind::Line)) {
    // Keeps only horizontal lines over the full width. The frame's top line passes as well, but at
    // y = 0 it adds to neither count.
    if (l->p1.x != 0 || l->p2.x != 4725 || l->p1.y != l->p2.y) continue;
    atHeader += l->p1.y == -875;
    atRow += l->p1.y == -1100;  // (35 + 9) * 25
  }
  EXPECT_EQ(atHeader, 1);
  EXPECT_EQ(atRow, 1);
  EXPECT_EQ(f.doc.Find(f.state.ScheduleBottomLine)->p1.y, -1100);
}

TEST(ScheduleHeader, MakesItsDimensionStyleCurrentWithFixedSizes) {
  // The same figures are expected at both scales, so a size that followed the schedule's scale
  // would fail at 10.
  for (double scale : {25.0, 10.0}) {
    ScheduleFixture f(0, 0, scale);
    EXPECT_EQ(f.doc.currentDimStyle, "DIMBTK");
    EXPECT_EQ(f.doc.currentLayer, "Text");
    EXPECT_EQ(f.doc.currentColor, 0);
    const CadDimStyle* d = f.doc.FindDimStyle("DIMBTK");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->arrowBlock, "GachCheo");
    EXPECT_EQ(d->textStyle, "Arial");
    EXPECT_DOUBLE_EQ(d->arrowSize, 5.555555555555555);
    EXPECT_DOUBLE_EQ(d->textHeight, 10.0);
    EXPECT_DOUBLE_EQ(d->textGap, 1.5873015873015872);
    EXPECT_EQ(d->settings, (std::vector<int>{0, 1, 0, 2, 1, 1, 0}));
    EXPECT_DOUBLE_EQ(d->extension1, 6.349206349206349);
    EXPECT_DOUBLE_EQ(d->extension2, 6.349206349206349);
    EXPECT_EQ(d->overallScale, 1.0);
    EXPECT_EQ(d->factor1, 1.0);
    EXPECT_EQ(d->factor2, 1.0);
    EXPECT_DOUBLE_EQ(f.doc.documentScale, 63.492063492063494);
  }
}

TEST(ScheduleHeader, ASecondHeaderTakesOverTheRowsAndClearsTheRowFlag) {
  ScheduleFixture f;
  DrawBarRow1(f.doc, f.state, 0, f.RowY(1), 25, 1, 3000, 16, 4, 2);
  // Has to be a copy, because the second header overwrites the references in the state.
  const auto firstLines = f.state.ScheduleColumnLines;
  EXPECT_TRUE(f.state.ScheduleRowDrawn);
  DrawScheduleHeader(f.doc, f.state, 10000, -5000, 25);
  // This flag decides whether a row draws separators. Left set, it would make the new schedule's
  // first row draw them along the heading's bottom line.
  EXPECT_FALSE(f.state.ScheduleRowDrawn);
  const int before = f.doc.Count();
  DrawBarRow1(f.doc, f.state, 10000, -6100, 25, 1, 3000, 16, 4, 2);  // -5000 - 44 * 25
  // No separator on the new schedule's first row.
  EXPECT_EQ(EntitiesFrom(f.doc, before, CadKind::Line).size(), 0u);
  for (CadRef ref : firstLines) EXPECT_EQ(f.doc.Find(ref)->p2.y, -1100);  // stays where the first row left it
  // The row reaches its outline only through the state, so it now stretches the second table and
  // leaves the first alone.
  for (CadRef ref : f.state.ScheduleColumnLines) EXPECT_EQ(f.doc.Find(ref)->p2.y, -6100);
  EXPECT_EQ(f.doc.Find(f.state.ScheduleColumnLines[0])->p1.x, 10000);
}

}  // namespace
}  // namespace zeb
