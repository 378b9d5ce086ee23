#include "drawingdata/frame_plane_view.h"

#include <gtest/gtest.h>

#include "drawingdata/tests/frame_fixture.h"

namespace zeb {
namespace {

using testing::FrameFixture;

// Joints in metres on two Y lines (0 and 6) and three X lines; one joint a
// hair (0.005) from another; grid lines Y 0 and 6, X 0 and 12.
FrameFixture Grid() {
  FrameFixture f;
  for (float y : {0.0f, 6.0f})
    for (float x : {0.0f, 6.0f, 12.0f}) f.Joint(x, y, 0);
  f.Joint(6.005f, 0.004f, 3);  // the same point seen from above
  f.model.GridLinesY = {Kluoi{}, {"1", 0}, {"2", 6}};
  f.model.GridLinesX = {Kluoi{}, {"A", 0}, {"B", 12}};
  f.model.GridLinesZ = {Kluoi{}, {"0", 0}};
  return f;
}

TEST(FramePlaneView, JointsCloserThanAHundredthAreOneDotAndLinesSpanTheExtents) {
  FrameFixture f = Grid();
  const FramePlaneView v = BuildFramePlaneView(f.model, 3);  // XZ: view (X, Y)
  EXPECT_EQ(v.mmFactor, 1000);
  ASSERT_EQ(v.dots.size(), 6u);
  EXPECT_EQ(v.dots[1], (std::pair<double, double>{6000, 0}));
  EXPECT_EQ(v.positions, (std::vector<std::string>{"0.0000", "6.0000"}));
  ASSERT_EQ(v.lines.size(), 2u);  // horizontal at Y 0 and 6, X 0 .. 12 m
  EXPECT_EQ(v.lines[1].x1, 0);
  EXPECT_EQ(v.lines[1].x2, 12000);
  EXPECT_EQ(v.lines[1].y1, 6000);
  EXPECT_FALSE(v.lines[0].highlighted);

  const FramePlaneView yz = BuildFramePlaneView(f.model, 2);  // vertical lines per X
  EXPECT_EQ(yz.positions, (std::vector<std::string>{"0.0000", "12.0000"}));
  // A line whenever X differs from the last line drawn: 0, 6, 12, 0, 6, 12.
  ASSERT_EQ(yz.lines.size(), 6u);
  EXPECT_EQ(yz.lines[0].y1, 0);
  EXPECT_EQ(yz.lines[0].y2, 6000);
}

// A building whose floors are meshed into shells: the frames stand on the
// joints of the bars; the mesh joints inside a slab panel are no frame and
// would bury the frame lines under one line per mesh row. Beams along X at
// Y 0 and 5 (split at the mesh, as the first hour's), columns at their ends,
// a 5 x 5 panel meshed every 1 m: the plan for plane XZ shows two lines (Y 0
// and 5) and the bars' joints only, whatever the mesh; without any bar (a
// model of joints alone) every joint stays.
TEST(FramePlaneView, TheFramesOfAMeshedFloorAreTheBarsJointsNotTheMesh) {
  for (int mesh : {1, 2, 5, 10}) {
    SCOPED_TRACE(mesh);
    FrameFixture f;
    const float step = 5.0f / static_cast<float>(mesh);
    for (float y : {0.0f, 5.0f}) {
      f.Column(0, 0, 3.6f, y);
      f.Column(5, 0, 3.6f, y);
      for (int k = 0; k < mesh; ++k) f.Beam(k * step, (k + 1) * step, 3.6f, FrameFixture::Rect(0.22f, 0.5f), y);
    }
    for (int i = 1; i < mesh; ++i)
      for (int j = 0; j <= mesh; ++j) f.Joint(j * step, i * step, 3.6f);  // inside the panel: shells only
    f.model.GridLinesY = {Kluoi{}, {"1", 0}, {"2", 5}};
    const FramePlaneView v = BuildFramePlaneView(f.model, 3);
    ASSERT_EQ(v.lines.size(), 2u);
    EXPECT_EQ(v.lines[0].y1, 0);
    EXPECT_EQ(v.lines[1].y1, 5000);
    for (const auto& [x, y] : v.dots) EXPECT_TRUE(y == 0 || y == 5000) << x << "," << y;
    EXPECT_EQ(v.dots.size(), static_cast<std::size_t>(2 * (mesh + 1)));
  }
  FrameFixture joints;
  for (float y : {0.0f, 1.0f, 5.0f}) joints.Joint(0, y, 0);
  EXPECT_EQ(BuildFramePlaneView(joints.model, 3).lines.size(), 3u);
}

TEST(FramePlaneView, AClickWithin500PicksTheJointsPositionAndFartherOnEitherAxisNothing) {
  FrameFixture f = Grid();
  struct Case {
    double x, y;
    int picked;
  } const cases[] = {
      {499, 5501, 1},     // near (0, 6000): position "6.0000"
      {12000, 400, 0},    // near (12000, 0)
      {501, 6000, -1},    // 501 off in x
      {0, 5499, -1},      // 501 off in y
      {3000, 3000, -1},
  };
  for (const Case& c : cases) {
    FramePlaneView v = BuildFramePlaneView(f.model, 3);
    EXPECT_EQ(PickPlanePosition(v, c.x, c.y), c.picked) << c.x << "," << c.y;
    // The lines at the click's level stand out; nothing changes on a miss.
    EXPECT_EQ(v.lines[1].highlighted, c.picked == 1);
    EXPECT_EQ(v.lines[0].highlighted, c.picked == 0);
  }
}

TEST(FramePlaneView, AJointMatchingNoPositionPicksNothingAndTypedPositionsHighlight) {
  FrameFixture f = Grid();
  f.model.GridLinesY = {Kluoi{}, {"1", 0.2f}};  // 200 mm off the joints at 0
  FramePlaneView v = BuildFramePlaneView(f.model, 3);
  EXPECT_EQ(PickPlanePosition(v, 0, 0), -1);
  EXPECT_TRUE(HighlightPlanePosition(v, "5.6"));  // 400 mm from the line at 6
  EXPECT_TRUE(v.lines[1].highlighted);
  EXPECT_FALSE(v.lines[0].highlighted);
  EXPECT_TRUE(HighlightPlanePosition(v, "6,0"));  // typed with a decimal comma: the line at 6
  EXPECT_FALSE(HighlightPlanePosition(v, "6,0,0"));
  EXPECT_TRUE(v.lines[1].highlighted);
  EXPECT_TRUE(HighlightPlanePosition(v, "5.4"));  // 600 mm away
  EXPECT_FALSE(v.lines[1].highlighted);
}

TEST(FrameSpecFields, TheFirstFieldThatIsNotANumberStopsAndTheRestIsRead) {
  FrameSpecFields in;
  in.planeKind = 2, in.position = "6.0000", in.fixedBase = "-0.5", in.beamFactor = "1.2", in.columnFactor = "1.1";
  in.columnDirection = 1, in.frameScale = 4, in.sectionScale = 0, in.textHeight = 1;
  FrameDrawingSpec spec;
  ASSERT_TRUE(ReadFrameSpecFields(in, spec));
  EXPECT_EQ(spec.PlaneKind, 2);
  EXPECT_EQ(spec.Position, 6);
  EXPECT_EQ(spec.FixedBaseLevel, -0.5f);
  EXPECT_EQ(spec.ColumnDirection, 2);
  EXPECT_EQ(spec.FrameScaleIndex, 5);
  EXPECT_EQ(spec.TextHeightIndex, 2);

  FrameSpecFields bad = in;
  bad.beamFactor = "1.2x";
  FrameDrawingSpec partial;
  EXPECT_FALSE(ReadFrameSpecFields(bad, partial));
  EXPECT_EQ(partial.FixedBaseLevel, -0.5f);  // read before the bad one
  EXPECT_EQ(partial.ColumnSteelFactor, 0);
  bad = in;
  bad.position = "";
  EXPECT_FALSE(ReadFrameSpecFields(bad, partial));
}

// Engineers type a decimal comma: a column steel factor "1,1" is 1.1, as in
// every other form; a text that is no number still stops the reading.
TEST(FrameSpecFields, NumbersTypedWithADecimalCommaReadAsTyped) {
  FrameSpecFields in;
  in.planeKind = 2, in.position = "6,5", in.fixedBase = "-0,5", in.beamFactor = "1,2", in.columnFactor = "1,1";
  in.columnDirection = 0, in.frameScale = 0, in.sectionScale = 0, in.textHeight = 0;
  FrameDrawingSpec spec;
  ASSERT_TRUE(ReadFrameSpecFields(in, spec));
  EXPECT_EQ(spec.Position, 6.5f);
  EXPECT_EQ(spec.FixedBaseLevel, -0.5f);
  EXPECT_EQ(spec.BeamSteelFactor, 1.2f);
  EXPECT_EQ(spec.ColumnSteelFactor, 1.1f);
  in.columnFactor = "1,1,0";
  FrameDrawingSpec refused;
  EXPECT_FALSE(ReadFrameSpecFields(in, refused));
  EXPECT_EQ(refused.ColumnSteelFactor, 0);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

TEST(FrameSlice, OnlyElementsWithBothEndsInTheSliceStayShown) {
  testing::FrameFixture f;
  const std::uint32_t in = f.Beam(0, 6, 3);                                  // Y 0 .. 0
  const std::uint32_t across = f.Element(kMemberBeam, f.Joint(0, 0, 3), f.Joint(0, 6, 3), {});  // Y 0 .. 6
  const std::uint32_t out = f.Beam(0, 6, 3, FrameFixture::Rect(0.3f, 0.6f), 6);
  f.model.Elements[in].HiddenByRegion = 1;
  f.model.ViewRangeFrom = f.model.ViewRangeTo = 0;
  std::vector<int> steps;
  HideOutsideFrameSlice(f.model, 3, [&](int p) { steps.push_back(p); });
  EXPECT_EQ(f.model.Elements[in].HiddenByRegion, 0);
  EXPECT_EQ(f.model.Elements[across].HiddenByRegion, 1);
  EXPECT_EQ(f.model.Elements[out].HiddenByRegion, 1);
  EXPECT_EQ(steps, (std::vector<int>{33, 67, 100, 0}));
}

}  // namespace
}  // namespace zeb
