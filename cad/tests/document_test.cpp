#include <cmath>

#include <gtest/gtest.h>

#include "cad/document.h"
#include "cad/draw.h"
#include "cad/scene.h"

namespace zeb {
namespace {

TEST(CadDocument, ReferencesStayValidWhileLaterEntitiesAreAdded) {
  CadDocument doc;
  CadRef first = 0;
  DrawText(doc, "Số lượng: 2", first, 0, 0, 62.5);
  for (int i = 0; i < 5000; ++i) {
    CadRef r = 0;
    DrawLine(doc, r, i, 0, 0, i, 1, 0);
  }
  ASSERT_NE(doc.Find(first), nullptr);
  EXPECT_EQ(doc.Find(first)->text, "Số lượng: 2");
  EXPECT_EQ(doc.PositionOf(first), 0);
  doc.Find(first)->p1 = {5, 6, 0};  // set after the rows were added
  EXPECT_EQ(doc.At(0).p1, (CadPoint{5, 6, 0}));
}

TEST(CadDocument, ResetDropsEverythingAndOldReferencesNameNothing) {
  CadDocument doc;
  SetupDrawingStyles(doc, 1000);
  CadRef r = 0;
  DrawLine(doc, r, 0, 0, 0, 1, 1, 1);
  doc.SelectionSet(kPreviousSelectionSet).push_back(r);
  doc.Reset();
  EXPECT_EQ(doc.Count(), 0);
  EXPECT_EQ(doc.Find(r), nullptr);
  EXPECT_EQ(doc.FindSelectionSet(kPreviousSelectionSet), nullptr);
  EXPECT_EQ(doc.layers.size(), 1u);
  EXPECT_EQ(doc.layers[0].name, "0");
  EXPECT_EQ(doc.currentLayer, "0");
  CadRef again = 0;
  DrawLine(doc, again, 0, 0, 0, 1, 1, 1);
  EXPECT_NE(again, r);
}

TEST(CadDocument, TableNamesAreUniqueWithoutRegardToCase) {
  CadDocument doc;
  doc.AddLayer("Text").color = 2;
  doc.AddLayer("TEXT").color = 3;
  EXPECT_EQ(doc.layers.size(), 2u);
  EXPECT_EQ(doc.FindLayer("text")->color, 3);
  EXPECT_EQ(doc.FindLayer("text")->name, "Text");
}

TEST(CadDocument, EntitiesTakeCurrentLayerPenAndStyles) {
  CadDocument doc;
  SetupDrawingStyles(doc, 1000);
  doc.currentLayer = "Axis";
  doc.currentColor = 5;
  CadRef d = 0, t = 0;
  DrawDimension(doc, d, 0, 0, 6000, 0, 3000, -500);
  DrawText(doc, "A", t, 0, 0, 100);
  EXPECT_EQ(doc.Find(d)->layer, "Axis");
  EXPECT_EQ(doc.Find(d)->color, 5);
  EXPECT_EQ(doc.Find(d)->dimStyle, "DIM11");
  EXPECT_EQ(doc.Find(t)->style, "STANDARD");
  // A new layer name given as current is added to the table.
  doc.currentLayer = "Mới";
  DrawLine(doc, t, 0, 0, 0, 1, 0, 0);
  EXPECT_NE(doc.FindLayer("Mới"), nullptr);
}

TEST(CadDocument, ExtendedPropertiesKeepOrderNamesAndCodes) {
  CadEntity e;
  AddXProperty(e, "FRAME_LABEL_DAM", kXDistance, 0.5);
  AddXProperty(e, "FRAME_LABEL_DAM", kXDistance, M_PI / 2);
  AddXProperty(e, "", kXReal, 17);
  AddXText(e, "", "Thep 30");
  ASSERT_EQ(e.xprops.size(), 4u);
  EXPECT_EQ(e.xprops[1].name, "FRAME_LABEL_DAM");
  EXPECT_DOUBLE_EQ(e.xprops[1].number, M_PI / 2);
  EXPECT_EQ(e.xprops[2].code, 1040);
  EXPECT_EQ(e.xprops[3].text, "Thep 30");
}

struct CornerCase {
  const char* what;
  std::vector<CadPoint> pts;
  bool closed;
  int index;
  double radius;
  bool rounded;
  double bulgeSign;  // sign of the bulge of the new arc
  CadPoint t1, t2;   // tangent points
};

class RoundCornerTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(RoundCornerTest, ReplacesTheCornerWithATangentArc) {
  const CornerCase c = GetParam();
  CadEntity pl = CadPolyline(c.pts, c.closed);
  const size_t n = pl.vertices.size();
  EXPECT_EQ(RoundPolylineCorner(pl, c.index, c.radius), c.rounded) << c.what;
  if (!c.rounded) {
    EXPECT_EQ(pl.vertices.size(), n);
    return;
  }
  ASSERT_EQ(pl.vertices.size(), n + 1);
  const CadVertex& a = pl.vertices[c.index];
  const CadVertex& b = pl.vertices[c.index + 1];
  EXPECT_NEAR(a.p.x, c.t1.x, 1e-9) << c.what;
  EXPECT_NEAR(a.p.y, c.t1.y, 1e-9) << c.what;
  EXPECT_NEAR(b.p.x, c.t2.x, 1e-9) << c.what;
  EXPECT_NEAR(b.p.y, c.t2.y, 1e-9) << c.what;
  // A right-angle corner turns a quarter circle: bulge tan(pi/8).
  EXPECT_NEAR(a.bulge, c.bulgeSign * std::tan(M_PI / 8), 1e-12) << c.what;
  EXPECT_EQ(b.bulge, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, RoundCornerTest,
    ::testing::Values(
        CornerCase{"left turn", {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}}, false, 1, 10, true, 1,
                   {90, 0, 0}, {100, 10, 0}},
        CornerCase{"right turn", {{0, 0, 0}, {100, 0, 0}, {100, -50, 0}}, false, 1, 10, true, -1,
                   {90, 0, 0}, {100, -10, 0}},
        CornerCase{"closed first corner", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}},
                   true, 0, 5, true, 1, {0, 5, 0}, {5, 0, 0}},
        CornerCase{"open end", {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}}, false, 0, 10, false, 0, {}, {}},
        CornerCase{"radius too big", {{0, 0, 0}, {100, 0, 0}, {100, 5, 0}}, false, 1, 10, false, 0,
                   {}, {}},
        CornerCase{"straight", {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, false, 1, 10, false, 0, {}, {}},
        CornerCase{"zero segment", {{0, 0, 0}, {0, 0, 0}, {100, 0, 0}}, false, 1, 10, false, 0, {}, {}}));

TEST(RoundCorner, TheRoundedOutlinePassesThroughTheArcMiddle) {
  // Corner (100, 0) with radius 10: the arc centre is (90, 10) and its middle
  // lies on the diagonal at distance 10 from the centre.
  CadDocument doc;
  CadEntity pl = CadPolyline({{0, 0, 0}, {100, 0, 0}, {100, 50, 0}});
  ASSERT_TRUE(RoundPolylineCorner(pl, 1, 10));
  CadShape sh;
  ExplodeEntity(doc, pl, sh);
  const CadPoint mid{90 + 10 / std::sqrt(2.0), 10 - 10 / std::sqrt(2.0), 0};
  double best = 1e9;
  for (const auto& p : sh.strokes[0].pts) best = std::min(best, std::hypot(p.x - mid.x, p.y - mid.y));
  EXPECT_LT(best, 0.05);
}

TEST(RotateEntity, TurnsPointsAndTextAngleAboutTheCentre) {
  CadEntity t = CadText("12", {10, 0, 0}, 2.5);
  RotateEntity(t, {0, 0, 0}, M_PI / 2);
  EXPECT_NEAR(t.p1.x, 0, 1e-12);
  EXPECT_NEAR(t.p1.y, 10, 1e-12);
  EXPECT_DOUBLE_EQ(t.rotation, M_PI / 2);
}

TEST(Dimensions, MeasurementAndShownText) {
  CadDocument doc;
  CadRef d = 0;
  DrawDimension(doc, d, 70, -1, 70, 12, 75, 12);
  EXPECT_DOUBLE_EQ(DimensionMeasurement(*doc.Find(d), &doc), 13);
  EXPECT_EQ(DimensionText(*doc.Find(d), &doc), "13");
  doc.Find(d)->text = "250";
  EXPECT_EQ(DimensionText(*doc.Find(d), &doc), "250");
  CadEntity rot;
  rot.kind = CadKind::Dimension;
  rot.aligned = false;
  rot.rotation = M_PI / 2;
  rot.p1 = {-35, 0, 0};
  rot.p2 = {-40, 3300, 0};
  EXPECT_NEAR(DimensionMeasurement(rot), 3300, 1e-9);
}

TEST(TextExtent, WidthGrowsWithCharactersNotBytes) {
  CadEntity a = CadText("ab", {}, 10);
  CadEntity b = CadText("ốợ", {}, 10);
  auto ea = TextExtent(a), eb = TextExtent(b);
  EXPECT_DOUBLE_EQ(ea[2] - ea[0], eb[2] - eb[0]);
  EXPECT_GT(ea[2] - ea[0], 0);
  a.hAlign = kAlignCenter;
  auto ec = TextExtent(a);
  EXPECT_DOUBLE_EQ(ec[0], -(ea[2] - ea[0]) / 2);
}

TEST(TextExtent, ControlCodesCountAsTheSignsTheyShow) {
  // 0.6 of the height per shown character: "%%uM1" shows "M1", "2%%c16"
  // shows "2Ø16".
  const struct {
    const char* text;
    int shown;
  } cases[] = {{"%%uM1", 2}, {"%%UM1%%u", 2}, {"2%%c16", 4}, {"45%%d", 3}, {"100%%%", 4},
               {"%%p0.000", 6}, {"5%", 2}, {"%%x", 3}, {"Số lượng", 8}};
  for (const auto& c : cases) {
    const auto e = TextExtent(CadText(c.text, {}, 10));
    EXPECT_DOUBLE_EQ(e[2] - e[0], 6.0 * c.shown) << c.text;
  }
}

}  // namespace
}  // namespace zeb
