#include <gtest/gtest.h>

#include <vector>

#include "app/foundation_picking.h"
#include "app/result_views.h"

namespace zeb {
namespace {

// A foundation plan by hand: foundation 1 a rectangle, 2 a circle, a text
// also tagged with foundation 1, tie beam 1 a line, a figure of foundation
// 9 (not in the table), a frame line and a figure without properties.
struct Plan {
  Model model;
  CadDocument doc;
  std::vector<CadRef> all;
  Plan() {
    model.Foundations.resize(3);
    model.TieBeams.resize(2);
    Add(CadKind::Rect, kFoundationTag, 1, 6);
    Add(CadKind::Circle, kFoundationTag, 2, 6);
    Add(CadKind::Text, kFoundationTag, 1, 7);
    Add(CadKind::Line, kTieBeamTag, 1, kTieBeamColour);
    Add(CadKind::Rect, kFoundationTag, 9, 6);
    Add(CadKind::Line, kFrameTag, 1, 2);
    CadEntity plain;
    plain.kind = CadKind::Line;
    all.push_back(doc.Add(plain));
    doc.Find(all.back())->color = 5;
  }
  void Add(CadKind kind, const char* tag, double position, int colour) {
    CadEntity e;
    e.kind = kind;
    e.color = colour;
    e.xprops.push_back({tag, kXInt32, "", position});
    all.push_back(doc.Add(e));
    // The document gives a new figure its current pen.
    doc.Find(all.back())->color = colour;
  }
  std::vector<int> Colours() const {
    std::vector<int> out;
    for (const CadEntity& e : doc.Entities()) out.push_back(e.color);
    return out;
  }
};

TEST(FoundationPicking, PickMarksFoundationsAndTieBeamsAndColoursTheirSymbols) {
  Plan p;
  std::vector<int> steps;
  PickFoundations(p.doc, p.model, p.all, [&](int v) { steps.push_back(v); });
  EXPECT_EQ(p.model.Foundations[1].Picked, 1);
  EXPECT_EQ(p.model.Foundations[2].Picked, 1);
  EXPECT_EQ(p.model.TieBeams[1].Picked, 1);
  // The text keeps its colour; the frame line, the stray tag and the plain
  // figure are left alone.
  EXPECT_EQ(p.Colours(), (std::vector<int>{3, 3, 7, 3, 6, 2, 5}));
  // Six of seven figures carry a property: 100/7 x 1..6 = 14, 29, 43, 57,
  // 71, 86, then 0.
  EXPECT_EQ(steps, (std::vector<int>{0, 14, 29, 43, 57, 71, 86, 0}));
}

TEST(FoundationPicking, UnpickReleasesFoundationsRoundOrNotAndTieBeams) {
  Plan p;
  PickFoundations(p.doc, p.model, p.all);
  UnpickFoundations(p.doc, p.model, {p.all[1], p.all[3]});
  EXPECT_EQ(p.model.Foundations[1].Picked, 1);
  EXPECT_EQ(p.model.Foundations[2].Picked, 0);
  EXPECT_EQ(p.model.TieBeams[1].Picked, 0);
  EXPECT_EQ(p.Colours(), (std::vector<int>{3, 6, 7, kTieBeamColour, 6, 2, 5}));
  UnpickFoundations(p.doc, p.model, {p.all[0]});
  EXPECT_EQ(p.model.Foundations[1].Picked, 0);
  EXPECT_EQ(p.doc.At(0).color, kReleasedFoundationColour);
}

TEST(FoundationPicking, NothingPickedChangesNothing) {
  Plan p;
  PickFoundations(p.doc, p.model, {});
  EXPECT_EQ(p.model.Foundations[1].Picked, 0);
  EXPECT_EQ(p.Colours(), (std::vector<int>{6, 6, 7, 2, 6, 2, 5}));
}

}  // namespace
}  // namespace zeb
