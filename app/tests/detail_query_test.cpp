#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/detail_query.h"
#include "cad/draw.h"

namespace zeb {
namespace {

TEST(DetailQuery, EachViewKindOpensItsWindowAndPlateResultsNothing) {
  const std::pair<int, DetailQuery> cases[] = {
      {0, DetailQuery::ElementListing}, {1, DetailQuery::BarReport},     {2, DetailQuery::BarReport},
      {3, DetailQuery::None},           {4, DetailQuery::DrawingEditor}, {5, DetailQuery::NodeReactions},
      {6, DetailQuery::FoundationReport}, {7, DetailQuery::None},        {-1, DetailQuery::None},
  };
  for (const auto& [kind, query] : cases) EXPECT_EQ(DetailQueryFor(kind), query) << kind;
}

// Elements 1..5: 1 without design data, 2 a beam, 3 a column, 4 a truss
// member, 5 without design data.
Model BarKinds() {
  Model m;
  m.Elements.resize(6);
  const std::uint8_t kinds[] = {0, kMemberNone, kMemberBeam, kMemberColumn, kMemberTruss, kMemberNone};
  for (std::size_t i = 1; i <= 5; ++i) m.Elements[i].MemberKind = kinds[i];
  return m;
}

TEST(DetailQuery, EveryReportedBarKeepsItsOwnKindAndBarsWithoutDataArePassedOver) {
  const Model m = BarKinds();
  using Bars = std::vector<std::pair<std::size_t, int>>;
  // A bar without data, then a beam: the beam is reported as a beam, and a
  // column picked after it as a column (not as a second beam).
  EXPECT_EQ(BarsToReport(m, {1, 2, 3}), (Bars{{2, kMemberBeam}, {3, kMemberColumn}}));
  EXPECT_EQ(BarsToReport(m, {3, 5, 2, 4}), (Bars{{3, kMemberColumn}, {2, kMemberBeam}, {4, kMemberTruss}}));
  EXPECT_TRUE(BarsToReport(m, {1, 5}).empty());
  EXPECT_TRUE(BarsToReport(m, {}).empty());
}

// Two continuous beams (elements 4 5, then 6) and two column stacks
// (elements 1 2, then 3), every one Current to start with.
Model FrameLists() {
  Model m;
  m.Elements.resize(7);
  m.ContinuousBeams.resize(3);
  m.ContinuousBeams[1].Elements = {0, 4, 5};
  m.ContinuousBeams[2].Elements = {0, 6};
  m.ColumnStacks.resize(3);
  m.ColumnStacks[1].Elements = {0, 1, 2};
  m.ColumnStacks[2].Elements = {0, 3};
  for (auto& b : m.ContinuousBeams) b.Current = 1;
  for (auto& c : m.ColumnStacks) c.Current = 1;
  return m;
}

std::vector<int> Currents(const Model& m, bool beams) {
  std::vector<int> out;
  if (beams)
    for (std::size_t i = 1; i < m.ContinuousBeams.size(); ++i) out.push_back(m.ContinuousBeams[i].Current);
  else
    for (std::size_t i = 1; i < m.ColumnStacks.size(); ++i) out.push_back(m.ColumnStacks[i].Current);
  return out;
}

TEST(DetailQuery, TheFirstPickedMemberOfABeamOrStackChoosesTheEditorAndTheRestIsIgnored) {
  struct Case {
    std::vector<std::size_t> picked;
    DrawingEditorChoice choice;
    std::vector<int> beams, stacks;
  };
  const Case cases[] = {
      // A column, then a beam: the column's stack, the beams untouched.
      {{3, 5}, DrawingEditorChoice::Column, {1, 1}, {0, 1}},
      {{5, 3}, DrawingEditorChoice::Beam, {1, 0}, {1, 1}},
      {{2}, DrawingEditorChoice::Column, {1, 1}, {1, 0}},
      // Nothing of either list: nothing opens, nothing changes.
      {{}, DrawingEditorChoice::None, {1, 1}, {1, 1}},
  };
  for (const Case& c : cases) {
    Model m = FrameLists();
    EXPECT_EQ(ChooseDrawingEditor(m, c.picked), c.choice);
    EXPECT_EQ(Currents(m, true), c.beams);
    EXPECT_EQ(Currents(m, false), c.stacks);
  }
}

// Three foundations and one figure of each tag that may stand for one.
struct Figures {
  Model m;
  CadDocument doc;
  CadRef Tagged(const char* name, double value) {
    CadEntity e;
    e.xprops.push_back({name, kXInt32, "", value});
    return doc.Add(e);
  }
  Figures() { m.Foundations.resize(4); }
  std::vector<int> Picked() const {
    std::vector<int> out;
    for (std::size_t i = 1; i < m.Foundations.size(); ++i) out.push_back(m.Foundations[i].Picked);
    return out;
  }
};

TEST(DetailQuery, NodeReactionPicksAddUpWhileTheFoundationReportStartsAfresh) {
  Figures f;
  const CadRef jr1 = f.Tagged("JR", 1), jr3 = f.Tagged("JR", 3), cap2 = f.Tagged("DAICOC", 2);
  const CadRef pad2 = f.Tagged("MONGDON", 2), frame = f.Tagged("FRAME", 1), past = f.Tagged("JR", 9);
  // Two node-reaction queries: both picks stay; a cap is no support marker.
  MarkPickedReactions(f.doc, f.m, {jr1, cap2});
  MarkPickedReactions(f.doc, f.m, {jr3, frame, past});
  EXPECT_EQ(f.Picked(), (std::vector<int>{1, 0, 1}));
  // The foundation report clears the earlier picks first.
  MarkPickedFoundations(f.doc, f.m, {cap2});
  EXPECT_EQ(f.Picked(), (std::vector<int>{0, 1, 0}));
  MarkPickedFoundations(f.doc, f.m, {pad2, f.Tagged("MONGCOC", 3)});
  EXPECT_EQ(f.Picked(), (std::vector<int>{0, 1, 1}));
  MarkPickedFoundations(f.doc, f.m, {});
  EXPECT_EQ(f.Picked(), (std::vector<int>{0, 0, 0}));
}

}  // namespace
}  // namespace zeb
