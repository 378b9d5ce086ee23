#include <cmath>
#include <string>
#include <utility>
#include <vector>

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

// Every way a handle comes to the document: given out in a run, after
// handles taken without an entity (a narrow and a wide gap), read from a file
// near the run, far beyond it, below it, and one that is already in use
// (given a new one).
TEST(CadDocument, EveryEntityIsFoundByItsHandleWhereverTheHandleCameFrom) {
  CadDocument doc;
  SetupDrawingStyles(doc, 1000);
  doc.Reset();  // the run now starts past the handles given out before
  std::vector<std::pair<CadRef, std::string>> added;
  auto line = [&](const std::string& what) {
    CadRef r = 0;
    DrawLine(doc, r, 0, 0, 0, 1, 1, 1);
    added.push_back({r, what});
  };
  auto asIs = [&](CadRef handle, const std::string& what) {
    CadEntity e = CadLine({0, 0, 0}, {2, 2, 2});
    e.handle = handle;
    added.push_back({doc.AddAsIs(e), what});
  };
  line("first of the run");
  line("second of the run");
  for (int i = 0; i < 100; ++i) doc.TakeHandle();
  line("after a gap of 100");
  asIs(doc.NextHandle() + 3, "from a file, just past the run");
  for (int i = 0; i < 5000; ++i) doc.TakeHandle();
  line("after a gap of 5000");
  asIs(0x7FFFFF00u, "from a file, far beyond the run");
  line("given out after the far handle");
  asIs(0x20, "from a file, below the run");
  asIs(added[0].first, "from a file, in use");
  ASSERT_NE(added.back().first, added[0].first);  // the clash got a new handle
  for (std::size_t k = 0; k < added.size(); ++k) {
    EXPECT_EQ(doc.PositionOf(added[k].first), static_cast<int>(k)) << added[k].second;
    ASSERT_NE(doc.Find(added[k].first), nullptr) << added[k].second;
    EXPECT_EQ(doc.Find(added[k].first)->handle, added[k].first) << added[k].second;
  }
  // Handles next to the ones in use, and in the gap, name nothing.
  for (CadRef none : {CadRef{0}, CadRef{0x21}, added[1].first + 1, added[4].first + 1, CadRef{0x7FFFFEFFu},
                      added.back().first + 1})
    EXPECT_EQ(doc.Find(none), nullptr) << none;
  // After a reset none of them names an entity, nor does a kept reference
  // find the new entity that happens to stand at its old position.
  doc.Reset();
  CadRef fresh = 0;
  DrawLine(doc, fresh, 0, 0, 0, 3, 3, 3);
  for (const auto& [ref, what] : added) EXPECT_EQ(doc.Find(ref), nullptr) << what;
  EXPECT_EQ(doc.PositionOf(fresh), 0);
}

// A document drawn again after a reset keeps memory from the drawing before;
// none of that drawing's properties may show up on the new entities.
TEST(CadDocument, EntitiesDrawnAfterAResetCarryOnlyTheirOwnProperties) {
  CadDocument doc;
  for (int i = 0; i < 50; ++i) {
    CadRef r = 0;
    DrawLine(doc, r, i, 0, 0, i, 1, 0);
    AddXProperty(*doc.Find(r), "FRAME", kXInt32, i + 1);
    AddXText(*doc.Find(r), "NOTE", "old drawing");
  }
  doc.Reset();
  CadRef bare = 0;
  DrawLine(doc, bare, 0, 0, 0, 1, 0, 0);
  CadRef tagged = 0;
  DrawLine(doc, tagged, 0, 0, 0, 0, 1, 0);
  AddXProperty(*doc.Find(tagged), "SHELL", kXInt32, 7);
  CadEntity given = CadLine({0, 0, 0}, {0, 0, 1});
  AddXText(given, "OWN", "kept");
  const CadRef own = doc.Add(given);
  EXPECT_TRUE(doc.Find(bare)->xprops.empty());
  ASSERT_EQ(doc.Find(tagged)->xprops.size(), 1u);
  EXPECT_EQ(doc.Find(tagged)->xprops[0], (CadXProperty{"SHELL", kXInt32, "", 7}));
  ASSERT_EQ(doc.Find(own)->xprops.size(), 1u);
  EXPECT_EQ(doc.Find(own)->xprops[0], (CadXProperty{"OWN", kXText, "kept", 0}));
  EXPECT_EQ(doc.Count(), 3);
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
