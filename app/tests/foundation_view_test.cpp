#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/result_views.h"
#include "core/kept_results.h"
#include "model_fixture.h"

namespace zeb {
namespace {

using testing_support::ModelBuilder;

// Model coordinates are singles: a millimetre value carries their rounding.
#define EXPECT_MM(a, b) EXPECT_NEAR((a), (b), 1e-3)

std::vector<const CadEntity*> Tagged(const CadDocument& doc, const std::string& name) {
  std::vector<const CadEntity*> out;
  for (const CadEntity& e : doc.Entities())
    if (!e.xprops.empty() && e.xprops[0].name == name) out.push_back(&e);
  return out;
}

std::vector<const CadEntity*> Texts(const CadDocument& doc) {
  std::vector<const CadEntity*> out;
  for (const CadEntity& e : doc.Entities())
    if (e.kind == CadKind::Text) out.push_back(&e);
  return out;
}

// A model in metres with foundations on joints of its own.
struct Plan {
  ModelBuilder b;
  CadDocument doc;
  Plan() { b.model.ProblemKind = kProblemPlane; }
  KMong& Foundation(float x, float y) {
    KMong fd;
    fd.Joint = static_cast<std::int32_t>(b.Joint(x, y, 0));
    if (b.model.Foundations.empty()) b.model.Foundations.resize(1);
    b.model.Foundations.push_back(fd);
    return b.model.Foundations.back();
  }
  static Kcotmong& Block(KMong& fd, std::uint8_t shape, float size1, float size2) {
    fd.ColumnBlocks.resize(2);
    Kcotmong& k = fd.ColumnBlocks[1];
    k.BlockShape = shape, k.BlockSize1 = size1, k.BlockSize2 = size2;
    return k;
  }
  void Draw(int mode) { DrawFoundationResults(doc, b.model, 2, 250, mode); }
};

TEST(FoundationView, RectangularBlockAroundItsJoint) {
  Plan p;
  Plan::Block(p.Foundation(3, 4), kShapeRectangle, 0.3f, 0.5f);
  p.Draw(1);
  ASSERT_GE(p.doc.Count(), 1);
  const CadEntity& r = p.doc.At(0);
  EXPECT_EQ(r.kind, CadKind::Rect);
  // x extent is the second size 500, y extent the first 300.
  EXPECT_MM(r.p1.x, 2750);
  EXPECT_MM(r.p1.y, 3850);
  EXPECT_MM(r.width, 500);
  EXPECT_MM(r.height, 300);
  EXPECT_EQ(r.fill, 1);
  EXPECT_EQ(r.color, 6);
  ASSERT_EQ(r.xprops.size(), 1u);
  EXPECT_EQ(r.xprops[0].name, "JR");
  EXPECT_EQ(r.xprops[0].code, kXInt32);
  EXPECT_EQ(r.xprops[0].number, 1);
  EXPECT_EQ(p.b.model.ElementEntityCount, 1);
}

// A 300 x 500 block (width 0.3, depth 0.5 along the column's local axis 2)
// lies as the column stands: the depth along X at angle 0 and after a half
// turn (180: 500 x 300, not turned), along Y at 90 and 270 (300 x 500). The
// plan is orthogonal: 30 degrees is drawn as 0, 120 as 90.
TEST(FoundationView, BlockLiesByTheColumnsAxes) {
  const struct {
    float angle;
    double w, h;
  } cases[] = {{0, 500, 300}, {90, 300, 500}, {180, 500, 300}, {270, 300, 500},
               {-90, 300, 500}, {30, 500, 300}, {120, 300, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    Plan p;
    Plan::Block(p.Foundation(3, 4), kShapeRectangle, 0.3f, 0.5f).BlockRotation = c.angle;
    p.Draw(1);
    ASSERT_GE(p.doc.Count(), 1);
    const CadEntity& r = p.doc.At(0);
    EXPECT_MM(r.width, c.w);
    EXPECT_MM(r.height, c.h);
    EXPECT_MM(r.p1.x, 3000 - c.w / 2);
    EXPECT_MM(r.p1.y, 4000 - c.h / 2);
  }
}

TEST(FoundationView, EveryFoundationGetsOneSymbolWhateverItsBlock) {
  Plan p;
  Plan::Block(p.Foundation(0, 0), kShapeRectangle, 0.4f, 0.6f).BlockRotation = 90;  // turned: 400 x 600
  Plan::Block(p.Foundation(10, 0), kShapeRound, 0, 0.5f);
  Kcotmong& offset = Plan::Block(p.Foundation(20, 0), kShapeRound, 0, 0.4f);
  offset.BlockOffsetX = 0.1f, offset.BlockOffsetY = -0.2f;
  Plan::Block(p.Foundation(30, 0), kShapeT, 0.3f, 0.3f);  // another shape: a rectangle
  p.Foundation(40, 0);                                     // no block: 0.22 x 0.22
  p.Draw(1);
  ASSERT_EQ(p.b.model.ElementEntityCount, 5);
  const struct {
    CadKind kind;
    double x, y, w, h;
  } expected[] = {
      {CadKind::Rect, -200, -300, 400, 600},
      {CadKind::Circle, 10000, 0, 250, 0},
      {CadKind::Circle, 20100, -200, 200, 0},  // placed by its offsets as a rectangle is
      {CadKind::Rect, 29850, -150, 300, 300},
      {CadKind::Rect, 39890, -110, 220, 220},
  };
  for (int k = 0; k < 5; ++k) {
    const CadEntity& e = p.doc.At(k);
    const auto& x = expected[k];
    EXPECT_EQ(e.kind, x.kind) << k;
    EXPECT_MM(e.p1.x, x.x) << k;
    EXPECT_MM(e.p1.y, x.y) << k;
    if (x.kind == CadKind::Rect) {
      EXPECT_MM(e.width, x.w) << k;
      EXPECT_MM(e.height, x.h) << k;
    } else {
      EXPECT_MM(e.radius, x.w) << k;
    }
    EXPECT_EQ(e.xprops[0].number, k + 1) << "symbol k stands for foundation k + 1";
  }
  // The joint number beside a round block of 500 takes 500 for both
  // extents: (10000 + 125, 0 - 500 - 250).
  const auto texts = Texts(p.doc);
  const auto number = std::find_if(texts.begin(), texts.end(), [](const CadEntity* t) { return t->text == "2"; });
  ASSERT_NE(number, texts.end());
  EXPECT_MM((*number)->p1.x, 10125);
  EXPECT_MM((*number)->p1.y, -750);
}

TEST(FoundationView, PlaneFrameShowsThreeReactionsTheLastTagged) {
  Plan p;
  KMong& fd = p.Foundation(3, 4);
  Plan::Block(fd, kShapeRectangle, 0.3f, 0.5f);
  // Rows of FX FY FZ MX MY MZ; the largest absolute values: FX 2.5 (row 2),
  // FZ 40.25, MY 3.0.
  fd.ReactionRows[1] = {1.0f, 9, -40.25f, 9, 3.0f, 99};
  fd.ReactionRows[2] = {-2.5f, 9, 12, 9, -1, 99};
  p.Draw(1);
  const auto texts = Texts(p.doc);
  ASSERT_EQ(texts.size(), 4u);
  // Joint number at (3000 + round(300 / 4), 4000 - 500 - 250).
  EXPECT_EQ(texts[0]->text, "1");
  EXPECT_MM(texts[0]->p1.x, 3075);
  EXPECT_MM(texts[0]->p1.y, 3250);
  EXPECT_EQ(texts[0]->color, 2);
  // Reactions at y = 4000 + 55 + n (250 + 20).
  const char* values[] = {"2.5", "40.3", "3.0"};
  const double ys[] = {4325, 4595, 4865};
  for (int n = 0; n < 3; ++n) {
    const CadEntity& t = *texts[static_cast<std::size_t>(n + 1)];
    EXPECT_EQ(t.text, values[n]);
    EXPECT_MM(t.p1.x, 3050);
    EXPECT_MM(t.p1.y, ys[n]);
    EXPECT_MM(t.p1.z, 0);
    EXPECT_EQ(t.color, 4);
    EXPECT_EQ(t.height, 250);
  }
  EXPECT_TRUE(texts[0]->xprops.empty());
  EXPECT_TRUE(texts[2]->xprops.empty());
  ASSERT_EQ(texts[3]->xprops.size(), 1u);
  EXPECT_EQ(texts[3]->xprops[0].name, "JR");
}

TEST(FoundationView, ReactionsShownByProblemKind) {
  const struct {
    std::uint8_t kind;
    std::size_t labels;  // joint number and reactions
  } cases[] = {{kProblemPlane, 4}, {kProblemTruss, 4}, {kProblemSpace, 6}, {kProblemNone, 1}};
  for (const auto& c : cases) {
    Plan p;
    p.b.model.ProblemKind = c.kind;
    KMong& fd = p.Foundation(0, 0);
    fd.ReactionRows[3] = {1, 2, 3, 4, 5, 6000};
    p.Draw(1);
    const auto texts = Texts(p.doc);
    EXPECT_EQ(texts.size(), c.labels) << int(c.kind);
    for (const CadEntity* t : texts) EXPECT_NE(t->text, "6000.0") << "MZ is never shown";
    EXPECT_EQ(texts.back()->xprops.size(), 1u) << "the last label carries the tag";
  }
}

TEST(FoundationView, PileCapOutlineArrowsAndPiles) {
  Plan p;
  p.b.model.PileTypes.resize(2);
  p.b.model.PileTypes[1].Size = 0.3f;  // square
  KMong& fd = p.Foundation(5, 5);
  fd.FoundationKind = kFoundationPileCap;
  fd.PileTypeIndex = 1;
  fd.PlanSizeX = 2.0f, fd.PlanSizeY = 1.2f;
  fd.CentreX = 5, fd.CentreY = 5;
  fd.Piles.resize(3);
  fd.Piles[1].Number = 7, fd.Piles[1].X = -0.6f;
  fd.Piles[2].Number = 8, fd.Piles[2].X = 0.6f;
  fd.Piles[1].Reactions[4] = 35.25f, fd.Piles[1].Reactions[5] = -50;
  p.Draw(2);
  const auto tagged = Tagged(p.doc, "DAICOC");
  // Two piles, two labels, the outline and two triangles.
  ASSERT_EQ(tagged.size(), 7u);
  const CadEntity& pile = *tagged[0];
  EXPECT_EQ(pile.kind, CadKind::Rect);
  EXPECT_MM(pile.p1.x, 4400 - 150);
  EXPECT_MM(pile.p1.y, 5000 - 150);
  EXPECT_MM(pile.width, 300);
  EXPECT_EQ(pile.fill, 0);
  EXPECT_EQ(pile.color, 0);
  EXPECT_EQ(tagged[1]->text, "7");
  EXPECT_MM(tagged[1]->p1.x, 4450);
  EXPECT_MM(tagged[1]->p1.y, 5055);
  EXPECT_EQ(tagged[1]->color, 3);
  const CadEntity& outline = *tagged[4];
  EXPECT_EQ(outline.kind, CadKind::Rect);
  EXPECT_MM(outline.p1.x, 4000);
  EXPECT_MM(outline.p1.y, 4400);
  EXPECT_MM(outline.width, 2000);
  EXPECT_MM(outline.height, 1200);
  EXPECT_EQ(outline.color, 0);
  ASSERT_EQ(outline.xprops.size(), 2u);  // the name twice
  EXPECT_EQ(outline.xprops[1].name, "DAICOC");
  const CadEntity& below = *tagged[5];
  ASSERT_EQ(below.vertices.size(), 3u);
  EXPECT_MM(below.vertices[2].p.x, 5000);
  EXPECT_MM(below.vertices[2].p.y, 4000);
  EXPECT_EQ(below.color, 1);
  const CadEntity& left = *tagged[6];
  EXPECT_MM(left.vertices[2].p.x, 3600);
  EXPECT_MM(left.vertices[2].p.y, 5000);
}

TEST(FoundationView, PileLabelsBySelector) {
  const struct {
    int selector;
    std::vector<std::string> texts;
  } cases[] = {{1, {"7", "8"}}, {2, {"35.3", "-2.0"}}, {3, {}}};
  for (const auto& c : cases) {
    Plan p;
    p.b.model.ResultSelector = static_cast<std::uint8_t>(c.selector);
    p.b.model.PileTypes.resize(2);
    p.b.model.PileTypes[1].Size = 0.4f;
    p.b.model.PileTypes[1].PileShape = 1;  // round
    KMong& fd = p.Foundation(0, 0);
    fd.FoundationKind = kFoundationPileCap;
    fd.PileTypeIndex = 1;
    fd.Piles.resize(3);
    fd.Piles[1].Number = 7, fd.Piles[2].Number = 8;
    fd.Piles[1].Reactions.fill(-90), fd.Piles[1].Reactions[3] = 35.25f;  // the largest, not in absolute value
    fd.Piles[2].Reactions.fill(-2);
    p.Draw(2);
    std::vector<std::string> got;
    for (const CadEntity* t : Texts(p.doc))
      if (!t->xprops.empty() && t->xprops[0].name == "DAICOC") got.push_back(t->text);
    EXPECT_EQ(got, c.texts) << c.selector;
    const auto round = Tagged(p.doc, "COC");
    ASSERT_EQ(round.size(), 2u);
    EXPECT_EQ(round[0]->kind, CadKind::Circle);
    EXPECT_MM(round[0]->radius, 200);
    EXPECT_EQ(round[0]->xprops[1].name, "DAICOC");
    EXPECT_TRUE(Tagged(p.doc, "MONGDON").empty()) << "no plan sizes: no outline";
  }
}

// The plan of the foundation designs and of the reactions reads kept
// results: once the load groups are given again (the groups dialog tells
// the kept results), the 2-pile design and its pile forces (35.3 T) and the
// reactions combined under the earlier groups are of no group in force, so
// neither piles nor their numbers nor the reactions' numbers are drawn; the
// model's own column block, its joint number and the boreholes stay.
TEST(FoundationView, AStaleDesignOrStaleReactionsDrawNoNumbers) {
  for (const bool stale : {false, true}) {
    SCOPED_TRACE(stale);
    Plan p;
    p.b.model.ResultSelector = 2;
    p.b.model.PileTypes.resize(2);
    p.b.model.PileTypes[1].Size = 0.4f;
    KMong& fd = p.Foundation(0, 0);
    Plan::Block(fd, kShapeRectangle, 0.3f, 0.5f);
    fd.FoundationKind = kFoundationPileCap;
    fd.PileTypeIndex = 1;
    fd.Piles.resize(3);
    fd.Piles[1].Number = 7, fd.Piles[2].Number = 8;
    fd.Piles[1].Reactions.fill(35.25f);
    fd.Piles[2].Reactions.fill(-2);
    fd.ReactionRows[1][2] = 102.7f;  // FZ of the one group
    if (stale) ResultChanged(p.b.model, KeptResult::LoadGroups);
    p.Draw(2);
    EXPECT_EQ(Tagged(p.doc, "DAICOC").size(), stale ? 0u : 4u);  // two piles, two forces
    p.doc = CadDocument{};
    p.Draw(1);
    std::vector<std::string> texts;
    for (const CadEntity* t : Texts(p.doc)) texts.push_back(t->text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "102.7"), stale ? 0 : 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1"), 1) << "the joint's number";
  }
}

TEST(FoundationView, PadFootingOutlineIsGreenAndTaggedMongdon) {
  Plan p;
  KMong& fd = p.Foundation(0, 0);
  fd.FoundationKind = kFoundationPad;
  fd.PlanSizeX = 1.5f, fd.PlanSizeY = 1.5f;
  p.Draw(2);
  const auto tagged = Tagged(p.doc, "MONGDON");
  ASSERT_EQ(tagged.size(), 3u);
  EXPECT_EQ(tagged[0]->color, 3);
  EXPECT_EQ(tagged[0]->xprops.size(), 2u);
}

TEST(FoundationView, TieBeamsShownAreDrawnAndCountedBoreholesBoth) {
  Plan p;
  p.Foundation(0, 0);
  p.Foundation(6, 0);
  auto shown = p.b.Bar(1, 0, 0, 0, 6, 0, 0);
  auto hidden = p.b.Bar(2, 0, 0, 0, 0, 6, 0);
  p.b.model.Elements[hidden].HiddenByRegion = 1;
  p.b.model.TieBeams.resize(3);
  p.b.model.TieBeams[1].Element = static_cast<std::uint32_t>(hidden);
  p.b.model.TieBeams[2].Element = static_cast<std::uint32_t>(shown);
  p.b.model.Boreholes.resize(2);
  p.b.model.Boreholes[1].Name = "HK1";
  p.b.model.Boreholes[1].PlanX = 2, p.b.model.Boreholes[1].PlanY = 3;
  p.Draw(2);
  EXPECT_EQ(p.b.model.ElementEntityCount, 3);  // two blocks, one tie beam
  const CadEntity& beam = p.doc.At(2);
  EXPECT_EQ(beam.kind, CadKind::Line);
  EXPECT_MM(beam.p2.x, 6000);
  EXPECT_EQ(beam.color, 2);
  EXPECT_EQ(beam.xprops[0].name, "FB");
  EXPECT_EQ(beam.xprops[0].number, 2);
  const CadEntity& hole = p.doc.At(3);
  EXPECT_EQ(hole.kind, CadKind::Circle);
  EXPECT_MM(hole.radius, 100);
  EXPECT_EQ(hole.color, 8);
  EXPECT_EQ(hole.fill, 1);
  EXPECT_TRUE(hole.xprops.empty());
  EXPECT_EQ(p.doc.At(4).text, "HK1");
  EXPECT_MM(p.doc.At(4).p1.x, 2050);
  EXPECT_MM(p.doc.At(4).p1.y, 3055);
  EXPECT_EQ(p.doc.At(4).color, 3);
}

TEST(FoundationView, NoFoundationDrawsNothing) {
  Plan p;
  auto beam = p.b.Bar(1, 0, 0, 0, 6, 0, 0);
  p.b.model.TieBeams.resize(2);
  p.b.model.TieBeams[1].Element = static_cast<std::uint32_t>(beam);
  p.b.model.Boreholes.resize(2);
  p.b.model.ElementEntityCount = 0;
  for (int mode : {1, 2}) p.Draw(mode);
  EXPECT_EQ(p.doc.Count(), 0);
  EXPECT_EQ(p.b.model.ElementEntityCount, 0);
}

TEST(FoundationView, RedrawOfKindSixShowsThePlanAndMarksDesignedFoundations) {
  Plan p;
  p.b.Bar(1, 0, 0, 0, 0, 0, 3);  // a frame line the foundation view leaves out
  p.Foundation(0, 0).FoundationKind = kFoundationPad;
  p.Foundation(6, 0);
  p.b.model.ViewKind = 6;
  RegisterResultDrawings();
  DrawModelView(p.doc, p.b.model);
  EXPECT_TRUE(Tagged(p.doc, kFrameTag).empty());
  ASSERT_EQ(p.b.model.ElementEntityCount, 2);
  MarkDesignedMembers(p.doc, p.b.model, kDesignMarkColour);
  EXPECT_EQ(p.doc.At(0).color, kDesignMarkColour);
  EXPECT_EQ(p.doc.At(1).color, 6);  // not designed yet
  for (int kind : {1, 2, 3, 5, 6}) SetResultDrawing(kind, nullptr);
}

}  // namespace
}  // namespace zeb
