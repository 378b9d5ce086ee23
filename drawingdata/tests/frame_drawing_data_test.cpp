#include "drawingdata/frame_drawing_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/rc/bar_selection.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/rc_test_support.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/tests/column_design_fixture.h"
#include "drawingdata/tests/frame_fixture.h"

namespace zeb {
namespace {

using testing::FrameFixture;

void ExpectSameLayout(const BarLayout& a, const BarLayout& b) {
  EXPECT_EQ(a.Kind, b.Kind);
  EXPECT_EQ(a.Index1, b.Index1);
  EXPECT_EQ(a.Count1, b.Count1);
  EXPECT_EQ(a.Index2, b.Index2);
  EXPECT_EQ(a.Count2, b.Count2);
  EXPECT_EQ(a.Index3, b.Index3);
  EXPECT_EQ(a.Count3, b.Count3);
  EXPECT_EQ(a.ExtraIndex, b.ExtraIndex);
  EXPECT_EQ(a.ExtraCount, b.ExtraCount);
  EXPECT_EQ(a.Area, b.Area);
  EXPECT_EQ(a.ClearSpacing, b.ClearSpacing);
}

// The element fields the drawing data read, compared one by one.
void ExpectSameElements(const std::vector<Kpt>& before, const std::vector<Kpt>& after) {
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t e = 1; e < before.size(); ++e) {
    SCOPED_TRACE("element " + std::to_string(e));
    const Kpt& a = before[e];
    const Kpt& b = after[e];
    EXPECT_EQ(a.JointI, b.JointI);
    EXPECT_EQ(a.JointJ, b.JointJ);
    EXPECT_EQ(a.Positions, b.Positions);
    EXPECT_EQ(a.RcResults->StirrupSpacing, b.RcResults->StirrupSpacing);
    ASSERT_EQ(a.Sections.size(), b.Sections.size());
    for (std::size_t s = 1; s < a.Sections.size(); ++s) {
      const KSection &x = a.Sections[s], &y = b.Sections[s];
      EXPECT_EQ(x.Shape, y.Shape);
      EXPECT_EQ(x.Width, y.Width);
      EXPECT_EQ(x.Depth, y.Depth);
      EXPECT_EQ(x.OuterDiameter, y.OuterDiameter);
      EXPECT_EQ(x.EndDepth, y.EndDepth);
      EXPECT_EQ(x.InertiaMajor, y.InertiaMajor);
      EXPECT_EQ(x.InertiaMinor, y.InertiaMinor);
      EXPECT_EQ(x.Area, y.Area);
    }
    ASSERT_EQ(a.RcResults->StationResults.size(), b.RcResults->StationResults.size());
    for (std::size_t s = 1; s < a.RcResults->StationResults.size(); ++s) {
      const StationDesignResult &x = a.RcResults->StationResults[s], &y = b.RcResults->StationResults[s];
      EXPECT_EQ(x.AsA1, y.AsA1);
      EXPECT_EQ(x.AsA2, y.AsA2);
      EXPECT_EQ(x.ColAsA1, y.ColAsA1);
      EXPECT_EQ(x.ColAsA2, y.ColAsA2);
      EXPECT_EQ(x.AsTotal, y.AsTotal);
      ExpectSameLayout(x.Bars1, y.Bars1);
      ExpectSameLayout(x.Bars2, y.Bars2);
    }
  }
}

// ------------------------------------------------------------ marking

TEST(MarkPlaneJoints, JointsWithinATenThousandthOfThePlaneAreMarkedWithTheirPlaneCoordinates) {
  struct Case {
    std::uint8_t kind, direction;
    float x, y, z, position;
    bool in;
    float u, v;  // expected; 91/92 mean "kept as it was"
  } const cases[] = {
      {1, 2, 1, 2, 3.0001f, 3, true, 1, 2},    // XY: Z normal, U = X, V = Y
      {1, 2, 1, 2, 3.0002f, 3, false, 91, 92},
      {2, 1, 4.0001f, 2, 3, 4, true, 3, 2},    // YZ direction 1: U = Z, V = Y
      {2, 2, 3.9999f, 2, 3, 4, true, 2, 3},    // YZ direction 2: U = Y, V = Z
      {2, 2, 4.0002f, 2, 3, 4, false, 91, 92},
      {2, 0, 4, 2, 3, 4, true, 91, 92},        // no direction: marked, kept
      {3, 2, 1, 0.0001f, 3, 0, true, 1, 3},    // XZ: Y normal, U = X, V = Z
      {3, 2, 1, -0.0002f, 3, 0, false, 91, 92},
      {3, 2, 1, 12.5001f, 3, 12.5f, true, 1, 3},
      {3, 2, 1, 12.4998f, 3, 12.5f, false, 91, 92},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.direction) + " at " + std::to_string(c.position));
    std::vector<KNode> nodes(2);
    nodes[1].X = c.x, nodes[1].Y = c.y, nodes[1].Z = c.z;
    nodes[1].PlaneU = 91, nodes[1].PlaneV = 92, nodes[1].InFrame = 1;
    FrameDrawingSpec spec;
    spec.PlaneKind = c.kind, spec.ColumnDirection = c.direction, spec.Position = c.position;
    MarkPlaneJoints(nodes, spec);
    EXPECT_EQ(nodes[1].InFrame, c.in ? 1 : 0);
    EXPECT_EQ(nodes[1].PlaneU, c.u);
    EXPECT_EQ(nodes[1].PlaneV, c.v);
  }
}

// A two-bay, two-storey frame at Y = 0 and a copy of it at Y = 6.
FrameFixture TwoBaysTwoStoreys() {
  FrameFixture f;
  for (float y : {0.0f, 6.0f}) {
    for (float x : {0.0f, 6.0f, 12.0f}) {
      f.Column(x, 0, 3, y);
      f.Column(x, 3, 6, y);
    }
    for (float z : {3.0f, 6.0f}) {
      f.Beam(0, 6, z, FrameFixture::Rect(0.3f, 0.6f), y);
      f.Beam(12, 6, z, FrameFixture::Rect(0.3f, 0.6f), y);  // runs right to left
    }
  }
  return f;
}

TEST(PrepareFrameDrawingData, OnlyThePlaneIsMarkedAndTheModelComesOutAsItWentIn) {
  FrameFixture f = TwoBaysTwoStoreys();
  for (std::size_t e = 1; e < f.model.Elements.size(); ++e)
    for (int s = 1; s <= 3; ++s) {
      auto& d = f.model.Elements[e].RcResults->StationResults[s];
      d.AsA1 = 2.5f + s, d.AsA2 = 3.5f * s, d.ColAsA1 = 4.0f + s, d.ColAsA2 = 1.5f, d.AsTotal = 9;
    }
  f.SetFrame(6, 1.2f, 1.3f);
  const std::vector<Kpt> before = f.model.Elements;
  PrepareFrameDrawingData(f.model);
  for (std::size_t i = 1; i < f.model.Nodes.size(); ++i)
    EXPECT_EQ(f.model.Nodes[i].InFrame, f.model.Nodes[i].Y == 6 ? 1 : 0) << i;
  ExpectSameElements(before, f.model.Elements);
  EXPECT_EQ(f.model.FrameSpecs[1].Prepared, 1);
  EXPECT_EQ(f.model.CurrentFrameSpec.Position, 6);
  EXPECT_EQ(f.model.ContinuousBeamCount(), 2u);
  EXPECT_EQ(f.model.ColumnStackCount(), 3u);
}

TEST(PrepareFrameDrawingData, TwoBuildsWithFactorsGiveTheSameRecords) {
  FrameFixture f = TwoBaysTwoStoreys();
  for (std::size_t e = 1; e < f.model.Elements.size(); ++e)
    for (int s = 1; s <= 3; ++s) f.model.Elements[e].RcResults->StationResults[s].AsA2 = s == 2 ? 1 : 6;
  f.SetFrame(0, 1.2f, 1.2f);
  PrepareFrameDrawingData(f.model);
  const auto beams = f.model.ContinuousBeams;
  const auto stacks = f.model.ColumnStacks;
  PrepareFrameDrawingData(f.model);
  ASSERT_EQ(beams.size(), f.model.ContinuousBeams.size());
  for (std::size_t b = 1; b < beams.size(); ++b)
    for (std::size_t s = 1; s < beams[b].Spans.size(); ++s) {
      ExpectSameLayout(beams[b].Spans[s].LeftTopBars, f.model.ContinuousBeams[b].Spans[s].LeftTopBars);
      ExpectSameLayout(beams[b].Spans[s].BottomBars, f.model.ContinuousBeams[b].Spans[s].BottomBars);
      EXPECT_EQ(beams[b].Spans[s].LeftTopEnd, f.model.ContinuousBeams[b].Spans[s].LeftTopEnd);
    }
  ASSERT_EQ(stacks.size(), f.model.ColumnStacks.size());
  for (std::size_t c = 1; c < stacks.size(); ++c)
    for (std::size_t s = 1; s < stacks[c].Segments.size(); ++s)
      EXPECT_EQ(stacks[c].Segments[s].RequiredArea, f.model.ColumnStacks[c].Segments[s].RequiredArea);
}

// The builders over a hand-made frame, stopping where a test looks.
struct Built {
  FrameFixture& f;
  FrameWork w;
  explicit Built(FrameFixture& fixture) : f(fixture), w((Prepare(fixture), fixture.model)) {
    BuildContinuousBeams(w);
    BuildColumnStacks(w);
    BuildFrameAxes(w);
    GatherBeamBarLimits(w);
    FindBeamSupports(w);
    BuildColumnSegments(w);
  }
  static void Prepare(FrameFixture& f) {
    if (f.model.FrameSpecs.empty()) f.SetFrame(0);
    f.model.CurrentFrameSpec = f.model.FrameSpecs[1];
    MarkPlaneJoints(f.model.Nodes, f.model.CurrentFrameSpec);
  }
  const KDamlt& beam(std::size_t b) const { return f.model.ContinuousBeams.at(b); }
  const KCot& stack(std::size_t c) const { return f.model.ColumnStacks.at(c); }
};

TEST(FactoredDesigns, FactorOneKeepsTheAreasAndChoosesTheSameBarsAndOtherFactorsScaleOnlyTheCopies) {
  for (float factor : {1.0f, 1.2f}) {
    FrameFixture f;
    f.Column(0, 0, 3);
    const std::uint32_t e = f.Beam(0, 6, 3);
    auto& d = f.model.Elements[e].RcResults->StationResults;
    d[1].AsA2 = 7.5f, d[2].AsA1 = 5.0f;
    for (int s = 1; s <= 3; ++s) {
      d[s].Bars1 = SelectBarLayouts(1, 3, 6, d[s].AsA2, 0.3f, 0.6f).Result;
      d[s].Bars2 = SelectBarLayouts(1, 3, 6, d[s].AsA1, 0.3f, 0.6f).Result;
    }
    f.model.Elements[1].RcResults->StationResults[3].ColAsA1 = 10;
    f.SetFrame(0, factor, factor);
    Built b(f);
    const FrameElement& copy = b.w.elements[e];
    EXPECT_FLOAT_EQ(copy.Designs[1].AsA2, 7.5f * factor);
    EXPECT_FLOAT_EQ(copy.Designs[2].AsA1, 5.0f * factor);
    EXPECT_FLOAT_EQ(b.w.elements[1].Designs[3].ColAsA1, 10 * factor);
    EXPECT_EQ(d[1].AsA2, 7.5f);  // the model's own results stay
    if (factor == 1.0f)
      for (int s = 1; s <= 3; ++s) {
        ExpectSameLayout(copy.Designs[s].Bars1, d[s].Bars1);
        ExpectSameLayout(copy.Designs[s].Bars2, d[s].Bars2);
      }
    // The four values after the diameter, on the copy only.
    EXPECT_EQ(copy.Sections[1].EndDepth, 0);
    EXPECT_EQ(copy.Sections[1].InertiaMajor, 0);
    EXPECT_FLOAT_EQ(copy.Sections[1].InertiaMinor, 0.1f);
    EXPECT_FLOAT_EQ(copy.Sections[1].Area, 0.1f);
    EXPECT_EQ(f.model.Elements[e].Sections[1].InertiaMinor, 9);
  }
}

TEST(FrameElements, AnElementRunningRightToLeftIsReadFromTheLeftWithoutTurningTheModel) {
  FrameFixture f;
  const std::uint32_t e = f.Beam(6, 0, 3);  // joint I at x = 6
  auto& k = f.model.Elements[e];
  k.Positions = {0, 0, 1, 6};
  k.RcResults->StirrupSpacing = {0, 10, 20, 30};
  k.RcResults->StationResults[1].AsA2 = 11;  // at x = 6
  Built b(f);
  const FrameElement& fe = b.w.elements[e];
  EXPECT_TRUE(fe.Reversed);
  EXPECT_EQ(f.model.Nodes[fe.First].X, 0);
  EXPECT_EQ(fe.Positions, (std::vector<float>{0, 0, 5, 6}));  // 6 - 6, 6 - 1, 6 - 0
  EXPECT_EQ(fe.Spacings, (std::vector<float>{0, 30, 20, 10}));
  EXPECT_EQ(fe.Designs[3].AsA2, 11);
  EXPECT_EQ(k.JointI, 1u);  // the model keeps its ends
  EXPECT_EQ(b.beam(1).LeftJoint.X, 0);
  EXPECT_EQ(b.beam(1).RightJoint.X, 6);
}

// ------------------------------------------------------------ beams

TEST(ContinuousBeams, BeamsSplitWhereTheyDoNotTouchOrTheSectionChanges) {
  FrameFixture f;
  f.Beam(0, 6, 3);
  f.Beam(12, 18, 3);                              // a gap from 6 to 12
  f.Beam(0, 6, 6);
  f.Beam(6, 12, 6, FrameFixture::Rect(0.3f, 0.5f));  // a shallower section from x = 6
  f.Beam(-3, 0, 6);
  Built b(f);
  ASSERT_EQ(f.model.ContinuousBeamCount(), 4u);
  // By level, then from the left.
  EXPECT_EQ(b.beam(1).Name, "D-1");
  EXPECT_EQ(b.beam(2).Name, "D-2");
  EXPECT_EQ(b.beam(2).LeftJoint.X, 12);
  EXPECT_EQ(b.beam(3).Name, "D-5");  // x = -3 .. 6, two elements
  EXPECT_EQ(b.beam(3).ElementCount(), 2u);
  EXPECT_EQ(b.beam(3).RightJoint.X, 6);
  EXPECT_EQ(b.beam(4).Name, "D-4");
  EXPECT_EQ(b.beam(4).LeftJoint.X, 6);
  EXPECT_EQ(b.beam(4).Section.Depth, 0.5f);
  EXPECT_EQ(b.beam(4).Level, 6);
  EXPECT_EQ(b.beam(4).Quantity, 1);
}

TEST(ContinuousBeams, TheNameIsThePositionOfTheFirstElementNotItsNumber) {
  FrameFixture f;
  for (int i = 0; i < 11; ++i) f.Column(100 + i, 0, 3, /*y=*/9, 500 + i);  // out of the plane
  const std::uint32_t e = f.Beam(0, 6, 3);
  f.model.Elements[e].Number = 77;
  Built b(f);
  ASSERT_EQ(e, 12u);
  EXPECT_EQ(b.beam(1).Name, "D-12");
}

TEST(BeamSupports, AStartAtAColumnExtendsByHalfItsWidthAndAnOverhangIsACantilever) {
  FrameFixture f;
  f.Column(0, 0, 3);
  f.Column(6, 0, 3);
  f.Beam(-2, 0, 3);
  f.Beam(0, 6, 3);
  f.Beam(0, 6, 6);  // starts at a column line without a column below: free
  f.Column(0, 3, 6);
  f.Column(6, 3, 6);
  Built b(f);
  const KDamlt& over = b.beam(1);
  ASSERT_EQ(over.SupportCount(), 2u);
  EXPECT_EQ(over.Supports[1].ColumnWidth, 0.4f);  // H of a 0.3 x 0.4 column
  EXPECT_FLOAT_EQ(over.Supports[1].LeftFace, -0.2f);
  EXPECT_FLOAT_EQ(over.Supports[1].RightFace, 0.2f);
  EXPECT_EQ(over.LeftExtension, 0);
  EXPECT_NEAR(over.RightExtension, 0.2f, 1e-6);  // 6.2 - 6
  ASSERT_EQ(over.SpanCount(), 2u);
  EXPECT_EQ(over.Spans[1].LeftHalfSupport, 0);
  EXPECT_FLOAT_EQ(over.Spans[1].RightHalfSupport, 0.2f);
  EXPECT_EQ(over.Spans[1].Length, 2);
  EXPECT_EQ(over.Spans[2].Length, 6);
  const KDamlt& top = b.beam(2);
  EXPECT_FLOAT_EQ(top.LeftExtension, 0.2f);  // 0 - (-0.2)
  EXPECT_FLOAT_EQ(f.model.FrameOriginX, -2);  // the overhang's end
}

TEST(BeamSupports, APlainSpanTakesTheTwoContinuousBarsAndAnInteriorSupportTakesTheLargerChoice) {
  // Three 6 m spans at level 3. The middle one needs 10 cm2 of top steel at
  // both ends (stations 1 and 3), the outer ones 1 cm2, less than two bars.
  FrameFixture f;
  for (float x : {0.0f, 6.0f, 12.0f, 18.0f}) f.Column(x, 0, 3);
  f.Beam(0, 6, 3);
  const std::uint32_t mid = f.Beam(6, 12, 3);
  f.Beam(12, 18, 3);
  auto& d = f.model.Elements[mid].RcResults->StationResults;
  d[1].AsA2 = d[3].AsA2 = 10;
  Built b(f);
  const KDamlt& beam = b.beam(1);
  ASSERT_EQ(beam.SpanCount(), 3u);
  const BeamSpan &s1 = beam.Spans[1], &s2 = beam.Spans[2], &s3 = beam.Spans[3];
  // Span 1: kind 1 over its left support, reach 0 there.
  EXPECT_EQ(s1.LeftTopBars.Kind, 1);
  EXPECT_EQ(s1.LeftTopBars.Count1, 2);
  EXPECT_EQ(s1.LeftTopBars.Index1, beam.TopBarIndex);
  EXPECT_EQ(s1.LeftTopEnd, 0);
  // Span 2, one element, middle station 2: station 1 needs more, so the
  // left reach is the distance of station 2 = 3 m (above 6/4); likewise the
  // right bars start at station 2, 3 m (below 0.75 x 6).
  EXPECT_EQ(s2.LeftTopEnd, 3);
  EXPECT_EQ(s2.RightTopStart, 3);
  EXPECT_GE(s2.LeftTopBars.Area, 10);
  // Support 2: span 2's larger choice is copied left, span 1's plain side
  // reaches to 0.75 x 6 = 4.5 m.
  ExpectSameLayout(s1.RightTopBars, s2.LeftTopBars);
  EXPECT_FLOAT_EQ(s1.RightTopStart, 4.5f);
  // Support 3: copied right, span 3's plain side reaches a quarter, 1.5 m.
  ExpectSameLayout(s3.LeftTopBars, s2.RightTopBars);
  EXPECT_FLOAT_EQ(s3.LeftTopEnd, 1.5f);
  EXPECT_EQ(s3.RightTopStart, 0);
  EXPECT_EQ(s3.RightTopBars.Kind, 1);
  // Spacings: the governing (smallest) over the region, mean in the middle.
  EXPECT_EQ(s2.LeftStirrupSpacing, 15);
  EXPECT_EQ(s2.MidStirrupSpacing, 15);
}

// ------------------------------------------------------------ stacks and axes

TEST(ColumnStacks, AMissingStoreyMakesTwoStacksNamedAfterTheirOwnLowestElement) {
  FrameFixture f;
  f.Column(0, 6, 9, 0, 40);
  f.Column(0, 0, 3, 0, 41);
  f.Beam(0, 6, 3);
  f.Beam(0, 6, 9);
  Built b(f);
  ASSERT_EQ(f.model.ColumnStackCount(), 2u);
  EXPECT_EQ(b.stack(1).Name, "C-41");  // one axis: the lower chain first
  EXPECT_EQ(b.stack(2).Name, "C-40");
  EXPECT_EQ(b.stack(1).TopJoint.Z, 3);
  EXPECT_EQ(b.stack(2).BottomJoint.Z, 6);
}

TEST(ColumnStacks, NumbersKeepTheirPlacesAndTheNameIsTheLowestElements) {
  // Table order top, bottom, middle; numbers 30, 7, 12.
  FrameFixture f;
  const std::uint32_t top = f.Column(0, 6, 9, 0, 30);
  const std::uint32_t bottom = f.Column(0, 0, 3, 0, 7);
  const std::uint32_t middle = f.Column(0, 3, 6, 0, 12);
  for (float z : {3.0f, 6.0f, 9.0f}) f.Beam(0, 6, z);
  Built b(f);
  ASSERT_EQ(f.model.ColumnStackCount(), 1u);
  EXPECT_EQ(b.stack(1).Name, "C-7");
  EXPECT_EQ(b.stack(1).Elements, (std::vector<std::uint32_t>{0, bottom, middle, top}));
  const KtrucKT& axis = f.model.FrameAxes.at(1);
  ASSERT_EQ(axis.MemberCount(), 3u);
  const std::uint32_t numbers[] = {0, 7, 12, 30}, positions[] = {0, bottom, middle, top};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(axis.Members[i].ElementNumber, numbers[i]);
    EXPECT_EQ(axis.Members[i].ElementIndex, positions[i]);
    EXPECT_EQ(axis.Members[i].MemberKind, 3);
  }
  EXPECT_EQ(axis.BaseElement, bottom);
}

TEST(ColumnStacks, ThreeLinesAreLetteredInOrderAndARoofColumnWithoutABeamHasNoSegment) {
  FrameFixture f;
  for (float x : {12.0f, 0.0f, 6.0f}) {
    f.Column(x, 0, 3);
    f.Column(x, 3, 6);
    f.Column(x, 6, 9);  // no beam at 9
  }
  for (float z : {3.0f, 6.0f}) {
    f.Beam(0, 6, z);
    f.Beam(6, 12, z);
  }
  f.SetFrame(0, 1, 1, -0.5f);
  Built b(f);
  ASSERT_EQ(f.model.FrameAxisCount(), 3u);
  const char* letters[] = {"", "A", "B", "C"};
  const float positions[] = {0, 0, 6, 12};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(f.model.FrameAxes[i].Name, letters[i]);
    EXPECT_EQ(f.model.FrameAxes[i].Position, positions[i]);
    EXPECT_EQ(b.stack(i).AxisIndex, static_cast<std::uint32_t>(i));
    // FrameOriginX is the first beam's end less half the column: -0.2.
    EXPECT_FLOAT_EQ(b.stack(i).AxisOffset, positions[i] + 0.2f);
  }
  const KCot& a = b.stack(1);
  ASSERT_EQ(a.SegmentCount(), 2u);
  EXPECT_EQ(a.Segments[1].BottomLevel, -0.5f);  // fixed base lowers the first
  EXPECT_EQ(a.Segments[1].TopLevel, 3);
  EXPECT_EQ(a.Segments[2].BottomLevel, 3);
  EXPECT_EQ(a.Segments[1].BeamA, 0u);
  EXPECT_NE(a.Segments[1].BeamB, 0u);
  EXPECT_EQ(a.Segments[1].BeamDepth, 0.6f);
  EXPECT_NE(b.stack(2).Segments[1].BeamA, 0u);
  EXPECT_FLOAT_EQ(f.model.FrameOriginZ, -0.5f);
}

TEST(ColumnSegments, RequiredAreaIsTheLargestOfItsStationsAfterTheFactorAndRoundTakesItsTotal) {
  FrameFixture f;
  const std::uint32_t c1 = f.Column(0, 0, 3);
  const std::uint32_t c2 = f.Column(0, 3, 6);
  KSection round;
  round.Shape = kShapeRound, round.OuterDiameter = 0.5f;
  f.model.Elements[c2].Sections = {KSection{}, round, round, round};
  f.Beam(0, 6, 3);
  f.Beam(0, 6, 6);
  // Designed with the bars 4 cm in, where the drawing lays them: at the
  // fixture's 3 cm no layout of 10 to 16 mm carries 9.75 cm2 a face of a
  // section 40 deep (five 16 mm bars, 10.055 cm2 4 cm in, hold
  // 10.055 x ((40 - 8) / (40 - 6))^2 = 8.91 of what 3 cm asks).
  for (std::uint32_t e : {c1, c2}) f.model.Elements[e].CoverA1 = f.model.Elements[e].CoverA2 = 0.04f;
  auto& d1 = f.model.Elements[c1].RcResults->StationResults;
  // Every station is designed and the bars run the column's height: the
  // middle station's 6.5 cm2 governs.
  d1[1].ColAsA1 = 4, d1[2].ColAsA1 = 6.5f, d1[3].ColAsA1 = 6;
  auto& d2 = f.model.Elements[c2].RcResults->StationResults;
  d2[1].AsTotal = 8, d2[2].AsTotal = 8.5f, d2[3].AsTotal = 9, d2[1].ColAsA1 = 99;
  f.SetFrame(0, 1, 1.5f);
  Built b(f);
  const KCot& s = b.stack(1);
  ASSERT_EQ(s.SegmentCount(), 2u);
  EXPECT_FLOAT_EQ(s.Segments[1].RequiredArea, 9.75f);  // 6.5 x 1.5
  EXPECT_FLOAT_EQ(s.Segments[2].RequiredArea, 13.5f);  // 9 x 1.5, the round total
  EXPECT_NE(s.Segments[1].Bars.Kind, 0);
  EXPECT_NE(s.Segments[2].Bars.Kind, 0);
  EXPECT_EQ(s.Segments[1].BottomTieSpacing, 15);
  EXPECT_EQ(s.Segments[1].MidTieSpacing, 15);
}

// A rectangular column is drawn with the bars of one face on two faces.
// The biaxial design of BS 8110 keeps only a total (25.20 cm2, no face
// areas): each face must carry half of it, 12.60 cm2, so that the two faces
// drawn hold the 25.20 designed (the faces used to be read alone, and the
// column drawn with the least bars the sizes allow). A design by faces that
// gives 4.0 and 9.0 cm2 (unsymmetric) draws 9.0 on each face.
TEST(ColumnSegments, AColumnDesignedForItsTotalDrawsHalfOnEachFaceAndUnequalFacesTheLarger) {
  FrameFixture f;
  const std::uint32_t c1 = f.Column(0, 0, 3);
  const std::uint32_t c2 = f.Column(0, 3, 6);
  f.Beam(0, 6, 3);
  f.Beam(0, 6, 6);
  for (std::uint32_t c : {c1, c2}) f.model.Elements[c].MaxBarIndex = 10;  // up to 25 mm
  auto& total = f.model.Elements[c1].RcResults->StationResults;
  total[1].AsTotal = 25.20f, total[3].AsTotal = 20.0f;
  auto& faces = f.model.Elements[c2].RcResults->StationResults;
  faces[1].ColAsA1 = 4.0f, faces[1].ColAsA2 = 9.0f;
  f.SetFrame(0);
  PrepareFrameDrawingData(f.model);
  ASSERT_EQ(f.model.ColumnStackCount(), 1u);
  const KCot& s = f.model.ColumnStacks[1];
  ASSERT_EQ(s.SegmentCount(), 2u);
  const double half = 25.20 / 2;
  EXPECT_FLOAT_EQ(s.Segments[1].RequiredArea, static_cast<float>(half));
  EXPECT_GE(2.0 * s.Segments[1].Bars.Area, 25.20 - 1e-4);
  EXPECT_FLOAT_EQ(s.Segments[2].RequiredArea, 9.0f);
  EXPECT_GE(s.Segments[2].Bars.Area, 9.0 - 1e-4);
}

// A space model designs a rectangular column's faces in both planes: those
// of M33 (the faces across its depth) and those of M22 (across its width):
// here 2.0 cm2 a face of M33 and 12.0 of M22. The frame (plane XZ) cuts
// across the faces of M33 at 0 and 30 degrees, those of M22 turned a
// quarter; each pair is drawn with its own plane's steel, the pair along
// the frame with bars between its corners (the faces drawn used to carry
// the larger, 12.0, and the pair the 12.0 belongs to its corners alone).
TEST(ColumnSegments, AColumnOfASpaceModelIsDrawnWithEachPlanesFacesOnItsOwnPair) {
  for (float angle : {0.0f, 30.0f, 90.0f}) {
    SCOPED_TRACE(angle);
    FrameFixture f;
    f.model.ProblemKind = kProblemSpace;
    const std::uint32_t c = f.Column(0, 0, 3);
    f.Beam(0, 6, 3);
    Kpt& e = f.model.Elements[c];
    e.AxisAngle = angle;
    e.MaxBarIndex = 10;  // up to 25 mm
    auto& m33 = e.RcResults->StationResults;
    auto& m22 = e.RcResults->StationResults2;
    m22.assign(4, StationDesignResult{});
    m33[1].ColAsA1 = m33[1].ColAsA2 = 2.0f;
    m22[1].ColAsA1 = m22[1].ColAsA2 = 12.0f;
    f.SetFrame(0);
    PrepareFrameDrawingData(f.model);
    ASSERT_EQ(f.model.ColumnStackCount(), 1u);
    const ColumnSegment& seg = f.model.ColumnStacks[1].Segments[1];
    const bool turned = angle == 90.0f;
    EXPECT_FLOAT_EQ(seg.RequiredArea, turned ? 12.0f : 2.0f);
    EXPECT_FLOAT_EQ(seg.SideArea, turned ? 2.0f : 12.0f);
    // Bars of the corner size: one face across the frame Count1 + Count2 +
    // Count3 of them (one row here), one along it 2 + ExtraCount.
    const BarLayout& b = seg.Bars;
    const double bar = BarAreas[b.Index1];
    EXPECT_GE((b.Count1 + b.Count2 + b.Count3) * bar, (turned ? 12.0 : 2.0) - 1e-4);
    EXPECT_GE((2 + b.ExtraCount) * bar, (turned ? 2.0 : 12.0) - 1e-4);
    EXPECT_EQ(FrameSectionRefusal(f.model), "");
  }
}

// A face that must carry 15 cm2 with bars of at most 16 mm: five of them,
// the most a face takes, hold 5 x pi x 1.6^2 / 4 = 10.05 cm2. No layout
// carries the steel designed, and a column drawn without it (or without
// main bars at all) would pass for designed: the frame drawing is refused,
// naming the column and its segment.
TEST(ColumnSegments, ASegmentWhoseSteelNoBarsCarryRefusesTheFrameDrawing) {
  FrameFixture f;
  const std::uint32_t c = f.Column(0, 0, 3);
  f.Beam(0, 6, 3);
  auto& d = f.model.Elements[c].RcResults->StationResults;
  d[1].ColAsA1 = d[1].ColAsA2 = 15.0f;
  f.SetFrame(0);
  PrepareFrameDrawingData(f.model);
  ASSERT_EQ(f.model.ColumnStackCount(), 1u);
  const ColumnSegment& seg = f.model.ColumnStacks[1].Segments[1];
  EXPECT_FLOAT_EQ(seg.RequiredArea, 15.0f);
  EXPECT_LT(5 * 3.14159265358979 * 1.6 * 1.6 / 4, 15.0);
  EXPECT_EQ(FrameSectionRefusal(f.model),
            "Cột C-1, đoạn 1: không bố trí được 15.00 cm2 thép của một cạnh bằng các đường kính đã chọn: hãy "
            "tăng đường kính thép lớn nhất hoặc tiết diện cột.");
  // Bars up to 25 mm carry it (3 x 4.91 = 14.73 < 15 <= 4 x 4.91 = 19.63).
  f.model.Elements[c].MaxBarIndex = 10;
  PrepareFrameDrawingData(f.model);
  EXPECT_GE(f.model.ColumnStacks[1].Segments[1].Bars.Area, 15.0f);
  EXPECT_EQ(FrameSectionRefusal(f.model), "");
}

// A column of the fixture given the data of a concrete design under `code`
// (250# or B20, bars 10 .. 25 mm, covers 4 cm), its lists sized as the
// design run sizes them, and designed by its code's worker under one row of
// axial force `n` T (compression negative) and 2 T.m about each axis.
FrameWorkerOutcome DesignFixtureColumn(FrameFixture& f, std::uint32_t c, int code, bool round, float n,
                                       float m33 = 2, float m22 = 2) {
  Kpt& e = f.model.Elements[c];
  if (round) {
    KSection r;
    r.Shape = kShapeRound, r.OuterDiameter = 0.4f;
    e.Sections = {KSection{}, r, r, r};
  }
  return testing::DesignColumnUnderOneRow(f, c, code, n, m33, m22);
}

// A two-storey column, 0.3 x 0.4 m (or D 0.4 m) under every code, in a
// plane model and a space one (both planes designed): the lower
// storey under N = 40 T is designed; the upper under N = 2000 T is refused
// by its worker (no steel lets 0.3 x 0.4 = 1200 cm2 carry 2e6 kG: concrete
// at no more than 200 kG/cm2 takes 240 T, and 6 % of steel, 72 cm2 at no
// more than 4000 kG/cm2, 288 T more; 528 T < 2000 T; the circle of
// 1257 cm2 even less). Its stations keep no steel, with the force of the
// refused row. The frame drawing would draw the least bars there, as if
// designed: it is refused, naming the column, the segment and the element.
// The same column never designed (no design lists) is drawn as before.
TEST(ColumnSegments, ASegmentTheDesignRunRefusedRefusesTheFrameDrawing) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  EXPECT_LT(1200 * 200.0 + 0.06 * 1200 * 4000, 2e6);
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (bool round : {false, true})
      for (std::uint8_t problem : {kProblemPlane, kProblemSpace}) {
        SCOPED_TRACE("code " + std::to_string(code) + (round ? " round" : " rectangle") + " problem " +
                     std::to_string(problem));
        FrameFixture f;
        f.model.ProblemKind = problem;
        f.model.ForceUnit = kForceT;
        f.model.DesignCode = static_cast<std::uint8_t>(code);
        f.model.CombinedColumnCount = 6;
        const std::uint32_t lower = f.Column(0, 0, 3);
        const std::uint32_t upper = f.Column(0, 3, 6);
        f.Beam(0, 6, 3);
        f.Beam(0, 6, 6);
        f.SetFrame(0);
        // Never designed: drawn with bars, nothing refused.
        PrepareFrameDrawingData(f.model);
        ASSERT_EQ(f.model.ColumnStackCount(), 1u);
        ASSERT_EQ(f.model.ColumnStacks[1].SegmentCount(), 2u);
        EXPECT_NE(f.model.ColumnStacks[1].Segments[2].Bars.Kind, 0);
        EXPECT_EQ(FrameSectionRefusal(f.model), "");
        ASSERT_EQ(DesignFixtureColumn(f, lower, code, round, -40), FrameWorkerOutcome::kDesigned);
        ASSERT_EQ(DesignFixtureColumn(f, upper, code, round, -2000), FrameWorkerOutcome::kDesigned);
        for (int j : {1, 3}) {
          const StationDesignResult& d = f.model.Elements[upper].RcResults->StationResults[j];
          EXPECT_EQ(d.ColAsA1 + d.ColAsA2 + d.AsTotal, 0.0f) << j;
          EXPECT_FLOAT_EQ(f.model.Elements[upper].RcResults->GoverningAxialA1[j], -2000) << j;
        }
        PrepareFrameDrawingData(f.model);
        ASSERT_EQ(f.model.ColumnStacks[1].SegmentCount(), 2u);
        EXPECT_EQ(FrameSectionRefusal(f.model),
                  "Cột C-1, đoạn 2: tiết diện phần tử 2 không đủ khả năng chịu lực với mọi lượng thép, chưa thiết kế "
                  "được: hãy tăng tiết diện hoặc mác bê tông rồi tính lại thép.");
        // The upper one designed under 40 T as well: drawn.
        ASSERT_EQ(DesignFixtureColumn(f, upper, code, round, -40), FrameWorkerOutcome::kDesigned);
        PrepareFrameDrawingData(f.model);
        EXPECT_EQ(FrameSectionRefusal(f.model), "");
      }
}

// A 35 x 50 column of a space model designed under every code under N =
// 100 T and 20 T.m about one axis, 2 or 20 about the other. Codes 1 and 4
// design the faces of both planes; the pair along the frame used to get its
// two corner bars only (19.69 cm2 designed, 2 x 25 mm = 9.82, 50 %) and
// then refused the frame drawing. Now each pair holds its own plane's face
// (the corners and the bars between them, of the corner size), in either
// plane of the frame and any turn of the column, and it is drawn: 19.69 on
// a 35 face takes five 25 mm bars (4 x 4.91 = 19.63 short), clear
// (35 - 2 x 2 - 5 x 2.5) / 4 = 4.6 cm over 1.5 x 2.5. The codes designing
// the total (BS 8110 columns) are drawn with half of it on each face of the
// pair the station states, across the frame or along it.
TEST(ColumnSegments, ASpaceColumnIsDrawnWithEachPairOfFacesHoldingItsOwnPlane) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  int refused = 0, drawn = 0, notDesigned = 0;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (float angle : {0.0f, 30.0f, 90.0f})
      for (std::uint8_t plane : {2, 3})
        for (auto [m33, m22] : {std::pair{20.0f, 20.0f}, {20.0f, 2.0f}, {2.0f, 20.0f}, {2.0f, 2.0f}}) {
          SCOPED_TRACE("code " + std::to_string(code) + " angle " + std::to_string(angle) + " plane " +
                       std::to_string(plane) + " M33 " + std::to_string(m33) + " M22 " + std::to_string(m22));
          FrameFixture f;
          f.model.ProblemKind = kProblemSpace;
          f.model.ForceUnit = kForceT;
          f.model.DesignCode = static_cast<std::uint8_t>(code);
          f.model.CombinedColumnCount = 12;
          const bool alongY = plane == 2;
          const std::uint32_t c = f.Column(0, 0, 3);
          if (alongY) {
            f.Element(kMemberBeam, f.Joint(0, 0, 3), f.Joint(0, 6, 3), FrameFixture::Rect(0.3f, 0.6f));
            f.Column(0, 0, 3, 6);
          } else {
            f.Beam(0, 6, 3);
            f.Column(6, 0, 3);
          }
          f.model.Elements[c].Sections = {KSection{}, FrameFixture::Rect(0.35f, 0.5f), FrameFixture::Rect(0.35f, 0.5f),
                                          FrameFixture::Rect(0.35f, 0.5f)};
          f.model.Elements[c].AxisAngle = angle;
          ASSERT_EQ(DesignFixtureColumn(f, c, code, false, -100, m33, m22), FrameWorkerOutcome::kDesigned);
          f.SetFrame(0);
          f.model.FrameSpecs[1].PlaneKind = plane;
          PrepareFrameDrawingData(f.model);
          ASSERT_GE(f.model.ColumnStackCount(), 1u);
          const KCot* stack = nullptr;
          for (std::size_t k = 1; k <= f.model.ColumnStackCount(); ++k)
            if (f.model.ColumnStacks[k].Name == "C-" + std::to_string(c)) stack = &f.model.ColumnStacks[k];
          ASSERT_NE(stack, nullptr);
          ASSERT_EQ(stack->SegmentCount(), 1u);
          const ColumnSegment& seg = stack->Segments[1];
          // The pair with face bars is the one whose width the frame cuts
          // across: the 35 faces (those of M33) when the 50 side runs along
          // the frame, the 50 faces (those of M22) when the 35 side does.
          const auto& r = f.model.Elements[c].RcResults;
          auto face = [&](const std::vector<StationDesignResult>& d) {
            return std::max({d[1].ColAsA1, d[1].ColAsA2, d[3].ColAsA1, d[3].ColAsA2});
          };
          const bool barredAreM33 = std::fabs(seg.Section.Width - 0.35f) < 1e-4f;
          const double other = barredAreM33 ? face(r->StationResults2) : face(r->StationResults);
          const double bar = 3.14159265358979 * std::pow(BarDiameters[seg.Bars.Index1], 2) / 4;
          const double along = (2 + seg.Bars.ExtraCount) * bar;
          const std::string why = FrameSectionRefusal(f.model);
          // A station the run itself could not design is refused as such.
          if (why.find("không đủ khả năng chịu lực") != std::string::npos) {
            ++notDesigned;
            // Under codes 1 and 4 only 20 T.m about both axes at once under
            // 100 T: each plane alone asks (eta 1), at e0 = 20 + 2 cm about the 35
            // depth (code 1), N e - Rn b x (h0 - x/2) over Ra (h0 - a') =
            // (100000 x 35.5 - 110 x 50 x 18.2 x 21.9) / (2800 x 27) = 18.0
            // cm2 a face, and both at once ask more than the largest ratio.
            if (code == kCode5574 || code == kCode356) EXPECT_TRUE(m33 == 20 && m22 == 20) << why;
            continue;
          }
          if (!why.empty()) {
            ++refused;
            ADD_FAILURE() << why;
          } else {
            ++drawn;
            const bool byFaces = code == kCode5574 || code == kCode356;
            if (byFaces) EXPECT_GE(along, 0.999 * other);
            // Face by face: the pair with face bars carries its own plane's
            // faces (and the larger of both); the whole, any total designed.
            const double own = barredAreM33 ? face(r->StationResults) : face(r->StationResults2);
            double bars = 0;
            for (auto [count, index] : {std::pair{seg.Bars.Count1, seg.Bars.Index1}, {seg.Bars.Count2, seg.Bars.Index2},
                                        {seg.Bars.Count3, seg.Bars.Index3}})
              bars += count * 3.14159265358979 * std::pow(BarDiameters[index], 2) / 4;
            const double total = std::max(r->StationResults[1].AsTotal, r->StationResults[3].AsTotal);
            if (byFaces) {
              EXPECT_GE(bars, 0.999 * own);
              EXPECT_GE(2 * bars, 0.999 * total);
            } else {
              // Half the total on each face of the pair the station states
              // (M33's where its faces hold it), across the frame or along it.
              const bool onM33 = r->StationResults[1].ColAsA1 > 0;
              const double alongAll = (2 + seg.Bars.ExtraCount + seg.Bars.ExtraInnerCount) * bar;
              EXPECT_GE(onM33 == barredAreM33 ? bars : alongAll, 0.999 * total / 2);
            }
          }
        }
  EXPECT_EQ(refused, 0);
  EXPECT_GT(drawn, 0);
  // Was fewer than those drawn: the 20 T.m pair under codes 1 and 4 is now
  // refused by the design (6 each), as are 18 each under codes 3 and 5.
  EXPECT_LE(notDesigned, drawn);
}

// The first beam of the fixture, 0.3 x 0.6 m, given the data of a concrete
// design under `code` (250# or B20, covers 4 cm, stirrups 2 legs of 8 mm)
// and designed by its code's beam worker under one row per station: 2 T.m
// and shear `q` T at the inner station, 5 T at the ends.
FrameWorkerOutcome DesignFixtureBeam(FrameFixture& f, std::uint32_t b, int code, float q) {
  Kpt& e = f.model.Elements[b];
  e.DesignKind = kDesignConcrete;
  e.Length = 6;
  e.ConcreteGrade = code == kCode356 || code == kCode356Bs8110 ? 7 : 3;
  e.ConcreteFactor = e.ConcreteFactor2 = 1;
  e.MainSteelGroup = 2, e.StirrupSteelGroup = 1;
  e.StirrupLegs = 2, e.StirrupDiameter = 8;
  e.CoverA1 = e.CoverA2 = 0.04f;
  e.MinSteelRatio = 0.001f;
  e.MinBarIndex = 3, e.MaxBarIndex = 10;
  e.LongTermForces.assign(4, ForceRow{});
  e.CombinedForces.assign(4, {ForceRow{}, ForceRow{5, 2, 0, 0, 0, 0}});
  e.CombinedForces[2][1][kQ22] = q;
  KRcResults& results = e.RcResults;
  results.StationResults.assign(4, StationDesignResult{});
  results.StationResults2.assign(4, StationDesignResult{});
  for (std::vector<float>* list :
       {&results.StirrupSpacing, &results.StirrupSpacing2, &results.GoverningMomentA1, &results.GoverningMomentA2,
        &results.GoverningShear, &results.GoverningAxialA1, &results.GoverningAxialA2, &results.GoverningMoment2A1,
        &results.GoverningMoment2A2, &results.GoverningAxial2A1, &results.GoverningAxial2A2,
        &results.GoverningShear2})
    list->assign(4, 0.0f);
  FrameDesignWorkspace w(f.model);
  return code == kCode5574 || code == kCode5574Bs8110 ? DesignBeamElement5574(e, w) : DesignBeamElement356(e, w);
}

// A beam 0.3 x 0.6 m (h0 = 56 cm) whose inner station carries 150 T of
// shear: the web of 250# (Rn 110 kG/cm2) or B20 (Rb 115 kG/cm2) takes at
// most 0.35 x 115 x 30 x 56 = 67.6 T whatever its stirrups, so the design
// run refuses the station (no steel, spacing 0). Drawn, the beam would take
// the bars of its designed end stations and the drawing's own stirrups, as
// if designed: the frame drawing is refused, naming the beam and the
// element. Under 5 T the same beam is drawn.
TEST(BeamSpans, ABeamStationTheDesignRunRefusedRefusesTheFrameDrawing) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  EXPECT_GT(150e3, 0.35 * 115 * 30 * (60 - 4));
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (std::uint8_t problem : {kProblemPlane, kProblemSpace}) {
      SCOPED_TRACE("code " + std::to_string(code) + " problem " + std::to_string(problem));
      FrameFixture f;
      f.model.ProblemKind = problem;
      f.model.ForceUnit = kForceT;
      f.model.DesignCode = static_cast<std::uint8_t>(code);
      f.model.CombinedColumnCount = 6;
      f.Column(0, 0, 3);
      f.Column(6, 0, 3);
      const std::uint32_t beam = f.Beam(0, 6, 3);
      f.SetFrame(0);
      ASSERT_EQ(DesignFixtureBeam(f, beam, code, 150), FrameWorkerOutcome::kDesigned);
      const KRcResults& r = f.model.Elements[beam].RcResults;
      EXPECT_EQ(r.StationResults[2].AsA1 + r.StationResults[2].AsA2, 0.0f);
      EXPECT_EQ(r.StirrupSpacing[2], 0.0f);
      EXPECT_GT(r.StationResults[1].AsA1, 0.0f);
      PrepareFrameDrawingData(f.model);
      ASSERT_EQ(f.model.ContinuousBeamCount(), 1u);
      const std::string name = f.model.ContinuousBeams[1].Name;
      // Named by beam (and span) and element, in the words every beam
      // drawing refuses such a station by.
      const std::string refusal = FrameSectionRefusal(f.model);
      EXPECT_EQ(refusal.rfind("Dầm " + name, 0), 0u) << refusal;
      EXPECT_NE(refusal.find("phần tử " + std::to_string(f.model.Elements[beam].Number) +
                             " vượt hàm lượng cốt thép lớn nhất của tiết diện hoặc không đủ khả năng chịu lực"),
                std::string::npos)
          << refusal;
      ASSERT_EQ(DesignFixtureBeam(f, beam, code, 5), FrameWorkerOutcome::kDesigned);
      PrepareFrameDrawingData(f.model);
      EXPECT_EQ(FrameSectionRefusal(f.model), "");
    }
}

// Every code's worker designs a column, rectangular (symmetric and not) and
// round, under one row (N 40 T in compression, M33 6 T.m and M22 2 T.m, or
// M33 1 T.m and M22 3 T.m, the M22 faces the larger), in a plane model and in a space one (both planes
// designed), the column straight or turned a quarter; the drawing data must
// carry at least the steel designed: under codes 1 and 4 each pair of
// faces its own plane's larger face (the pair the frame cuts across in the
// bars of one face, the pair along it in its corners and the bars between
// them), under BS 8110 twice a face's bars the total (a plane model's on
// the faces M33 bends, along the frame when turned a quarter; a space
// model's on the pair its station states), the bars of the circle for a
// round one.
TEST(ColumnSegments, EveryCodesColumnIsDrawnWithAtLeastTheSteelDesigned) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (bool round : {false, true})
      for (std::uint8_t arrangement : {1, 2})
        for (std::uint8_t problem : {kProblemPlane, kProblemSpace})
          for (const auto& [m33, m22] : {std::pair{6.0f, 2.0f}, {1.0f, 3.0f}})
            for (float angle : {0.0f, 90.0f}) {
              SCOPED_TRACE("code " + std::to_string(code) + (round ? " round" : " rectangle") + " arrangement " +
                           std::to_string(arrangement) + " problem " + std::to_string(problem) + " M33 " +
                           std::to_string(m33) + " angle " + std::to_string(angle));
              FrameFixture f;
              f.model.ForceUnit = kForceT;
              f.model.DesignCode = static_cast<std::uint8_t>(code);
              f.model.ProblemKind = problem;
              f.model.CombinedColumnCount = 6;
              const std::uint32_t c = f.Column(0, 0, 3);
              f.Beam(0, 6, 3);
              Kpt& e = f.model.Elements[c];
              if (round) {
                KSection r;
                r.Shape = kShapeRound, r.OuterDiameter = 0.5f;
                e.Sections = {KSection{}, r, r, r};
              }
              e.DesignKind = kDesignConcrete;
              e.Length = 3;
              e.ConcreteGrade = code == kCode356 || code == kCode356Bs8110 ? 7 : 3;  // B20 or 250#
              e.ConcreteFactor = e.ConcreteFactor2 = 1;
              e.MainSteelGroup = 2, e.StirrupSteelGroup = 1;
              e.StirrupLegs = 2, e.StirrupDiameter = 8;
              e.CoverA1 = e.CoverA2 = 0.04f;
              e.MinSteelRatio = 0.001f;
              e.LengthFactorX = e.LengthFactorY = 1;
              e.BarArrangement = arrangement;
              e.MinBarIndex = 3, e.MaxBarIndex = 10;  // 10 .. 25 mm
              e.AxisAngle = angle;
              const ForceRow row{2, m33, -40, 1, m22, 0};  // Q22, M33, N, Q33, M22, M11
              e.LongTermForces.assign(4, ForceRow{});
              e.CombinedForces.assign(4, {ForceRow{}, row});
              // The lists sized to the stations, as the design run sizes them.
              KRcResults& results = e.RcResults;
              results.StationResults.resize(4);
              results.StationResults2.resize(4);
              for (std::vector<float>* list :
                   {&results.StirrupSpacing, &results.StirrupSpacing2, &results.GoverningMomentA1,
                    &results.GoverningMomentA2, &results.GoverningShear, &results.GoverningAxialA1,
                    &results.GoverningAxialA2, &results.GoverningMoment2A1, &results.GoverningMoment2A2,
                    &results.GoverningAxial2A1, &results.GoverningAxial2A2, &results.GoverningShear2})
                list->resize(4);
              FrameDesignWorkspace w(f.model);
              const bool bs = code == kCode5574Bs8110 || code == kCode356Bs8110;
              const FrameWorkerOutcome outcome = bs                   ? DesignColumnElementBS8110(e, w)
                                                 : code == kCode5574 ? DesignColumnElement5574(e, w)
                                                                     : DesignColumnElement356(e, w);
              ASSERT_EQ(outcome, FrameWorkerOutcome::kDesigned);
              // What one face across the frame (a round column's circle)
              // and one along it must carry: a plane model designs M33 only,
              // whose faces the frame cuts across unless turned a quarter.
              double designed = 0, alongFrame = 0, faces33 = 0, faces22 = 0;
              for (int j : {1, 3}) {
                const StationDesignResult& d = e.RcResults->StationResults[j];
                const StationDesignResult& d2 = e.RcResults->StationResults2[j];
                faces33 = std::max({faces33, double(d.ColAsA1), double(d.ColAsA2)});
                if (problem == kProblemSpace) faces22 = std::max({faces22, double(d2.ColAsA1), double(d2.ColAsA2)});
                if (round || bs) designed = std::max(designed, round ? double(d.AsTotal) : d.AsTotal / 2.0);
              }
              if (!round && !bs) {
                designed = angle == 90.0f ? faces22 : faces33;
                alongFrame = angle == 90.0f ? faces33 : faces22;
              }
              // A plane model's BS 8110 column holds half its total on the
              // faces M33 bends, along the frame when it is turned.
              if (!round && bs && problem == kProblemPlane && angle == 90.0f) std::swap(designed, alongFrame);
              // A space model's holds it on the pair its station states (the
              // faces M33 bends where their areas hold it), which the frame
              // cuts across standing, or the other pair turned a quarter.
              if (!round && bs && problem == kProblemSpace &&
                  (e.RcResults->StationResults[1].ColAsA1 > 0) == (angle == 90.0f))
                std::swap(designed, alongFrame);
              ASSERT_GT(designed + alongFrame, 0);
              f.SetFrame(0);
              PrepareFrameDrawingData(f.model);
              ASSERT_EQ(f.model.ColumnStackCount(), 1u);
              ASSERT_EQ(f.model.ColumnStacks[1].SegmentCount(), 1u);
              const BarLayout& bars = f.model.ColumnStacks[1].Segments[1].Bars;
              ASSERT_NE(bars.Kind, 0);
              EXPECT_GE(bars.Area, designed - 1e-4);
              if (!round)
                EXPECT_GE((2 + bars.ExtraCount + bars.ExtraInnerCount) * BarAreas[bars.Index1], alongFrame - 1e-4);
              EXPECT_EQ(FrameSectionRefusal(f.model), "");
            }
}

// A column's side in the frame follows the angle of its axes, as the
// foundation design takes it: at angle 0 the depth (local axis 2) runs along
// X, a quarter turn lays the width along X, 45° counts as nearer to 90°. A
// 0.35 × 0.5 column under a 6 m beam: in a frame along X (plane XZ) its side
// in the frame is 0.5 at 0°, 30°, 180°, and 0.35 at 45°, 90°, 270°; in a
// frame along Y (plane YZ) the other side. The beam's supports stand on
// that side (faces at ±half of it), and the data file's segment line gives
// it first.
TEST(ColumnSegments, ATurnedColumnIsDrawnWithTheSideThatLiesInTheFrame) {
  const struct {
    std::uint8_t plane;
    float angle;
    float inPlane, across;
  } cases[] = {{3, 0, 0.5f, 0.35f},  {3, 30, 0.5f, 0.35f},   {3, 45, 0.35f, 0.5f},  {3, 90, 0.35f, 0.5f},
               {3, 180, 0.5f, 0.35f}, {3, 270, 0.35f, 0.5f},  {3, -90, 0.35f, 0.5f}, {2, 0, 0.35f, 0.5f},
               {2, 90, 0.5f, 0.35f},  {2, 135, 0.5f, 0.35f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.plane) + " " + std::to_string(c.angle));
    FrameFixture f;
    const bool alongY = c.plane == 2;
    auto joint = [&](float u, float z) { return alongY ? f.Joint(0, u, z) : f.Joint(u, 0, z); };
    const std::uint32_t col = f.Element(kMemberColumn, joint(0, 0), joint(0, 3), FrameFixture::Rect(0.35f, 0.5f));
    f.Element(kMemberColumn, joint(6, 0), joint(6, 3), FrameFixture::Rect(0.35f, 0.5f));
    f.Element(kMemberBeam, joint(0, 3), joint(6, 3), FrameFixture::Rect(0.3f, 0.6f));
    f.model.Elements[col].AxisAngle = c.angle;
    f.SetFrame(0);
    f.model.FrameSpecs[1].PlaneKind = c.plane;
    Built b(f);
    const KDamlt& beam = b.beam(1);
    ASSERT_EQ(beam.SupportCount(), 2u);
    EXPECT_FLOAT_EQ(beam.Supports[1].ColumnWidth, c.inPlane);
    EXPECT_FLOAT_EQ(beam.Supports[1].LeftFace, -c.inPlane / 2);
    EXPECT_FLOAT_EQ(beam.Supports[1].RightFace, c.inPlane / 2);
    EXPECT_FLOAT_EQ(beam.Supports[2].ColumnWidth, alongY ? 0.35f : 0.5f);  // the column at angle 0
    const KCot& stack = b.stack(1);
    ASSERT_EQ(stack.SegmentCount(), 1u);
    EXPECT_FLOAT_EQ(stack.Segments[1].Section.Depth, c.inPlane);
    EXPECT_FLOAT_EQ(stack.Segments[1].Section.Width, c.across);
    const std::string data = FrameDrawingDataText(f.model);
    char line[40];
    std::snprintf(line, sizeof line, "1    %.3f   %.3f", c.inPlane, c.across);
    EXPECT_NE(data.find(line), std::string::npos) << line << "\n" << data;
  }
}

TEST(BeamSupports, AColumnOfAnotherShapeHasNoWidth) {
  FrameFixture f;
  const std::uint32_t c = f.Column(0, 0, 3);
  f.model.Elements[c].Sections[1].Shape = kShapeI;
  f.Beam(0, 6, 3);
  Built b(f);
  ASSERT_EQ(b.beam(1).SupportCount(), 1u);
  EXPECT_EQ(b.beam(1).Supports[1].ColumnWidth, 0);
}

TEST(PrepareFrameDrawingData, NoBeamsAndNoColumnsLeaveEmptyListsAndZeroOrigins) {
  FrameFixture f = TwoBaysTwoStoreys();
  f.SetFrame(3);  // no joint lies at Y = 3
  f.model.FrameOriginX = f.model.FrameOriginZ = 5;
  PrepareFrameDrawingData(f.model);
  EXPECT_EQ(f.model.ContinuousBeamCount(), 0u);
  EXPECT_EQ(f.model.ColumnStackCount(), 0u);
  EXPECT_EQ(f.model.FrameAxisCount(), 0u);
  EXPECT_EQ(f.model.FrameOriginX, 0);
  EXPECT_EQ(f.model.FrameOriginZ, 0);
}

}  // namespace
}  // namespace zeb
