#include <cmath>

#include "schedule/tests/schedule_test_support.h"

namespace zeb {
namespace {

ScheduleBarRow Bar(int shape, int mark, std::array<double, 5> lengths, int diameter = 12, int count = 2) {
  ScheduleBarRow r;
  r.Shape = static_cast<std::uint8_t>(shape);
  r.Mark = mark;
  r.Count = count;
  r.Diameter = diameter;
  r.Lengths = lengths;
  return r;
}

KCauKienTKCT Member(const std::string& name, int count, std::vector<ScheduleBarRow> bars) {
  return {name, count, std::move(bars)};
}

// The base line of every drawn row: the y its weight cell records.
std::vector<double> RowBaseLines(const CadDocument& doc) {
  std::vector<double> out;
  for (const CadEntity* t : EntitiesFrom(doc, 0, CadKind::Text))
    if (t->xprops.size() == 4 && t->xprops[1] == XText("Diem chen")) out.push_back(t->xprops[3].number);
  return out;
}

// A drawing state for the driver: table mode on, as the foundation drawing
// sets it, and a fixed seed.
ScheduleState DriverState() {
  ScheduleState st;
  st.ScheduleTableMode = true;
  st.groupIds.Seed(3);
  return st;
}

TEST(SteelSchedule, OneMemberOfThreeRowsStepsNineUnitsAndCentresItsTitles) {
  CadDocument doc;
  ScheduleState st = DriverState();
  const double Y = 1000, s = 25;
  const KBangTKCT schedule = {Member("M1", 4,
                                     {Bar(1, 1, {3000}), Bar(8, 2, {300, 1500, 300}),
                                      Bar(13, 3, {400, 250, 100})})};
  DrawSteelSchedule(doc, st, schedule, 0, Y, s);
  // Header to Y - 35s, then bands of 9s: Y - 44s, Y - 53s, Y - 62s.
  EXPECT_EQ(RowBaseLines(doc), (std::vector<double>{Y - 44 * s, Y - 53 * s, Y - 62 * s}));

  const CadEntity* name = doc.Find(st.ScheduleTitleTexts[0]);
  const CadEntity* count = doc.Find(st.ScheduleTitleTexts[1]);
  ASSERT_NE(name, nullptr);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(name->text, "%%uM1");
  EXPECT_EQ(count->text, "Số lượng: 4");
  // Inserted at Y - 35s, lowered by 4.5s per row: Y - 48.5s.
  EXPECT_EQ(name->p1, (CadPoint{6.5 * s, Y - 48.5 * s, 0}));
  EXPECT_EQ(count->p1, (CadPoint{11 * s, Y - 48.5 * s, 0}));
  for (const CadEntity* t : {name, count}) {
    EXPECT_EQ(t->height, 62.5);
    EXPECT_EQ(t->color, 0);
    EXPECT_EQ(t->vAlign, kAlignBaseline);
    EXPECT_EQ(t->hAlign, kAlignCenter);
    EXPECT_EQ(t->rotation, 1.5708);
    EXPECT_EQ(t->style, "VnArialH");
  }
  for (CadRef ref : st.ScheduleColumnLines) EXPECT_EQ(doc.Find(ref)->p2.y, Y - 62 * s);
  EXPECT_EQ(doc.Find(st.ScheduleBottomLine)->p1.y, Y - 62 * s);
  EXPECT_EQ(doc.Find(st.ScheduleBottomLine)->p2.y, Y - 62 * s);
  EXPECT_EQ(st.ScheduleX, 0);
  EXPECT_EQ(st.ScheduleY, Y - 62 * s);
  // The detail-drawing set-up ran first.
  EXPECT_NE(doc.FindLayer("Steel"), nullptr);
  EXPECT_NE(doc.FindBlock("GachCheo"), nullptr);
}

TEST(SteelSchedule, TitlesAreInsertedOnTheHeadersBottomLine) {
  CadDocument doc;
  ScheduleState st = DriverState();
  DrawSteelSchedule(doc, st, {Member("Móng M2", 1, {})}, 100, 0, 25);
  EXPECT_EQ(doc.Find(st.ScheduleTitleTexts[0])->p1, (CadPoint{100 + 6.5 * 25, -875, 0}));
  EXPECT_EQ(doc.Find(st.ScheduleTitleTexts[0])->text, "%%uMóng M2");
  EXPECT_EQ(doc.Find(st.ScheduleTitleTexts[1])->p1, (CadPoint{100 + 11 * 25, -875, 0}));
  EXPECT_TRUE(RowBaseLines(doc).empty());
}

TEST(SteelSchedule, BandsFollowTheRowKindAndEmptyCodesLeaveTheirBand) {
  const double s = 25;
  struct Case {
    const char* what;
    std::vector<int> shapes;
    std::vector<double> baseLines;  // of the drawn rows, in schedule units below Y
    double bottom;                  // where the outline ends
  } cases[] = {
      // A tall band (28) after a normal one lies 18 lower; its row records
      // its reference line 4.5 above its bottom.
      {"tall", {1, 28, 1}, {-44, -57.5, -71}, -71},
      // Code 0 before a tall row: the tall row still takes its own 18.
      {"code 0 then tall", {1, 0, 29, 1}, {-44, -66.5, -80}, -80},
      // Code 0 leaves an empty 9-unit band between its neighbours.
      {"code 0", {1, 0, 1}, {-44, -62}, -62},
      // Codes above 40 draw nothing; the band below the last drawn row lies
      // outside the outline.
      {"code 41 last", {1, 41}, {-44}, -44},
  };
  for (const Case& c : cases) {
    CadDocument doc;
    ScheduleState st = DriverState();
    std::vector<ScheduleBarRow> bars;
    for (int shape : c.shapes) bars.push_back(Bar(shape, 1, {1000, 200, 300, 400, 500}));
    DrawSteelSchedule(doc, st, {Member("M", 1, bars)}, 0, 0, s);
    std::vector<double> expected;
    for (double y : c.baseLines) expected.push_back(y * s);
    EXPECT_EQ(RowBaseLines(doc), expected) << c.what;
    EXPECT_EQ(doc.Find(st.ScheduleBottomLine)->p1.y, c.bottom * s) << c.what;
  }
}

TEST(SteelSchedule, TitlesKeepTheirHeightAtAnyScaleWhileRowTextsFollowIt) {
  CadDocument doc;
  ScheduleState st = DriverState();
  DrawSteelSchedule(doc, st, {Member("M1", 4, {Bar(1, 1, {3000})})}, 0, 0, 20);
  EXPECT_EQ(doc.Find(st.ScheduleTitleTexts[0])->height, 62.5);
  EXPECT_EQ(doc.Find(st.ScheduleTitleTexts[1])->height, 62.5);
  int rowTexts = 0;
  for (const CadEntity* t : EntitiesFrom(doc, 0, CadKind::Text))
    if (!t->xprops.empty() && t->xprops[0].code == kXReal && t->style != "VnArialH") {
      EXPECT_EQ(t->height, 50) << t->text;  // 2.5 * 20
      ++rowTexts;
    }
  EXPECT_EQ(rowTexts, 8);  // mark, one label, six number cells
}

TEST(SteelSchedule, OnlyTheFirstEntryGetsTitlesAndEveryRowMovesThem) {
  CadDocument doc;
  ScheduleState st = DriverState();
  const KBangTKCT schedule = {Member("M1", 2, {Bar(1, 1, {1000})}),
                              Member("M2", 3, {Bar(1, 2, {1000}), Bar(1, 3, {1000})})};
  DrawSteelSchedule(doc, st, schedule, 0, 0, 25);
  int titles = 0;
  for (const CadEntity* t : EntitiesFrom(doc, 0, CadKind::Text)) titles += t->text.rfind("%%u", 0) == 0;
  EXPECT_EQ(titles, 1);
  EXPECT_EQ(doc.Find(st.ScheduleTitleTexts[0])->p1.y, -(35 + 3 * 4.5) * 25);
  // Each row counts with the members of its own entry: 2 bars x 2, 2 x 3.
  std::vector<std::string> totals;
  for (const CadEntity* t : EntitiesFrom(doc, 0, CadKind::Text))
    if (std::abs(t->p1.x - 138.75 * 25) < 1e-9 && t->vAlign == kAlignBottom) totals.push_back(t->text);
  EXPECT_EQ(totals, (std::vector<std::string>{"4", "6", "6"}));
}

TEST(SteelSchedule, AnEmptyScheduleTouchesNothing) {
  CadDocument doc;
  ScheduleState st = DriverState();
  st.ScheduleBottomLine = 77;
  DrawSteelSchedule(doc, st, {}, 0, 0, 25);
  EXPECT_EQ(doc.Count(), 0);
  EXPECT_EQ(doc.FindLayer("Steel"), nullptr);
  EXPECT_EQ(st.ScheduleBottomLine, 77u);
}

TEST(SteelSchedule, ALaterScheduleGetsItsOwnTitlesAndOutline) {
  CadDocument doc;
  ScheduleState st = DriverState();
  DrawSteelSchedule(doc, st, {Member("M1", 1, {Bar(1, 1, {1000}), Bar(1, 2, {1000})})}, 0, 0, 25);
  const CadRef firstName = st.ScheduleTitleTexts[0];
  const CadRef firstBottom = st.ScheduleBottomLine;
  const int before = doc.Count();
  DrawSteelSchedule(doc, st, {Member("M2", 1, {Bar(1, 1, {1000})})}, 0, -5000, 25);
  EXPECT_NE(st.ScheduleTitleTexts[0], firstName);
  EXPECT_EQ(doc.Find(st.ScheduleTitleTexts[0])->text, "%%uM2");
  EXPECT_EQ(doc.Find(firstName)->p1.y, -(35 + 2 * 4.5) * 25);  // left where its rows put it
  EXPECT_EQ(doc.Find(firstBottom)->p1.y, -53 * 25);
  // The new schedule's first row draws no separator: every line after the
  // header's fifteen belongs to no row.
  EXPECT_EQ(EntitiesFrom(doc, before, CadKind::Line).size(), 15u);
}

TEST(SteelSchedule, TheDrawerGetsOnlyTheShapesLengths) {
  // Shape 1 takes L1 only; the later lengths of the stored row are not
  // passed (its one label and the bar length show L1 alone).
  CadDocument doc;
  ScheduleState st = DriverState();
  DrawSteelSchedule(doc, st, {Member("M", 1, {Bar(1, 1, {1500, 99, 99, 99, 99})})}, 0, 0, 25);
  int labels = 0;
  for (const CadEntity* t : EntitiesFrom(doc, 0, CadKind::Text))
    if (t->xprops.size() == 3 && t->xprops[1].text.rfind("Chieu dai", 0) == 0) {
      EXPECT_EQ(t->text, "1500");
      ++labels;
    }
  EXPECT_EQ(labels, 1);
}

TEST(SteelSchedule, TheFoundationDrawingHasOneStateForTheWholeRun) {
  EXPECT_EQ(&FoundationScheduleState(), &FoundationScheduleState());
  EXPECT_FALSE(FoundationScheduleState().ScheduleTableMode);
  EXPECT_TRUE(FoundationScheduleState().SteelSchedule.empty());
}

}  // namespace
}  // namespace zeb
