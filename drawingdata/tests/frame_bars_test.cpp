/*
 * Checks how the reinforcement of beams and columns becomes rows of bars and zones of stirrups or
 * ties, and how these then get schedule marks. Most tests build spans or column segments by hand,
 * run a layout function that fills the lists inside the beam or stack, and compare the result with
 * a table; the rest run PrepareFrameDrawingData on a whole frame. Lists count from 1, slot 0 being
 * a default element, so sizes are one more than the number of real entries. Positions and lengths
 * are in the model's unit, while bar diameters and zone spacings stay in centimetres whatever that
 * unit is. Numbering comes after layout and takes beams before columns, since the count left by
 * NumberBeamBars is where NumberColumnBars goes on.
 */
#include "drawingdata/frame_bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/notice.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/tests/frame_fixture.h"

namespace zeb {
namespace {

using testing::FrameFixture;

KNode At(float u) {
  KNode n;
  n.PlaneU = u, n.InFrame = 1;
  return n;
}

// Each count is paired with an index into the bar sizes: 3 is 10 mm, 4 is 12, 5 is 14, 6 is 16, 7
// is 18 and 8 is 20. The kind tells which groups exist: 1 has the first alone, 2 adds the second,
// 3 adds the third, 4 has all three in one layer, 5 and 6 put the third in a second layer.
BarLayout Bars(std::uint8_t kind, int c1, int i1, int c2 = 0, int i2 = 0, int c3 = 0, int i3 = 0) {
  BarLayout b;
  b.Kind = kind, b.Count1 = c1, b.Index1 = i1, b.Count2 = c2, b.Index2 = i2, b.Count3 = c3, b.Index3 = i3;
  return b;
}

KSection Rect(float b, float h) {
  KSection s;
  s.Width = b, s.Depth = h;
  return s;
}

// Joints are given along the frame and half supports are the distance from a joint to the column
// face, so the clear span is right minus left minus both halves. A half support of 0 stands for a
// free end.
BeamSpan Span(float left, float right, float leftHalf, float rightHalf, KSection s) {
  BeamSpan span;
  span.LeftJoint = At(left), span.RightJoint = At(right);
  span.LeftHalfSupport = leftHalf, span.RightHalfSupport = rightHalf;
  span.Section = s;
  // Kind 1 with two bars of index 6 is just the corner bars that run through the whole beam. A
  // span left like this adds no row of its own, so a test sees extra rows only for the groups it
  // overrides.
  span.LeftTopBars = span.RightTopBars = span.BottomBars = Bars(1, 2, 6);
  span.StirrupDiameter = 6;
  return span;
}

// A beam over its spans; corner bars 16 mm (cover 2 cm when 15 cm deep or more).
KDamlt Beam(std::vector<BeamSpan> spans, float leftExtension, float rightExtension) {
  // The extensions carry the through bars past the end joints: with joints at 0 and 6.4 and 0.2 at
  // both ends, the bars run from -0.2 to 6.6.
  KDamlt beam;
  beam.Name = "D-1";
  beam.LeftJoint = spans.front().LeftJoint;
  beam.RightJoint = spans.back().RightJoint;
  beam.Section = spans.front().Section;
  beam.TopBarIndex = beam.BottomBarIndex = 6;
  beam.LeftExtension = leftExtension, beam.RightExtension = rightExtension;
  // The default span fills slot 0, so the first real span is Spans[1].
  beam.Spans = {BeamSpan{}};
  for (const BeamSpan& s : spans) beam.Spans.push_back(s);
  return beam;
}

// One expected row. Positions, hooks and lap are written for a model in metres and scaled by
// ExpectRows; the diameter is in centimetres and is never scaled.
struct RowCase {
  std::uint32_t count;
  float diameter;  // cm
  double start, end;  // model units at scale 1
  int layer, face, shape;
  double startHook, endHook;
  double lap = 0;  // column bars: run on into the storey above
};

void ExpectRows(const std::vector<BarRow>& rows, const std::vector<RowCase>& expected, double scale = 1) {
  // A fatal assertion leaves only this helper, not the calling test, but it does keep the loop
  // below from reading past the end of a list that is too short.
  ASSERT_EQ(rows.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const BarRow& r = rows[i + 1];
    const RowCase& e = expected[i];
    // The tolerance grows with the scale, so a millimetre model is held to the same relative
    // accuracy as one in metres.
    const double tol = 1e-5 * scale;
    EXPECT_EQ(r.BarCount, e.count);
    EXPECT_FLOAT_EQ(r.Diameter, e.diameter);
    EXPECT_NEAR(r.StartU, e.start * scale, tol);
    EXPECT_NEAR(r.EndU, e.end * scale, tol);
    // Length is the drawn extent plus the lap, while StartU and EndU leave the lap out: a column
    // row from 0 to 3 with a lap of 0.48 is 3.48 long.
    EXPECT_NEAR(r.Length, (std::fabs(e.end - e.start) + e.lap) * scale, tol);
    EXPECT_EQ(r.Layer, e.layer);
    EXPECT_EQ(r.Face, e.face);
    EXPECT_EQ(r.Shape, e.shape);
    EXPECT_NEAR(r.StartHook, e.startHook * scale, tol);
    EXPECT_NEAR(r.EndHook, e.endHook * scale, tol);
    // Layout leaves rows unnumbered; marks come only from the numbering functions.
    EXPECT_EQ(r.Mark, 0u);
  }
}

// Start and end are scaled to the model's unit; the spacing in centimetres and the number of
// stirrups must come out the same in any unit.
struct ZoneCase {
  double start, end;
  float spacing;
  int count;
};

void ExpectZones(const std::vector<StirrupZone>& zones, const std::vector<ZoneCase>& expected, double scale = 1) {
  ASSERT_EQ(zones.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("zone " + std::to_string(i + 1));
    const StirrupZone& z = zones[i + 1];
    EXPECT_NEAR(z.StartU, expected[i].start * scale, 1e-5 * scale);
    EXPECT_NEAR(z.EndU, expected[i].end * scale, 1e-5 * scale);
    EXPECT_EQ(z.Spacing, expected[i].spacing);
    EXPECT_EQ(z.StirrupCount, expected[i].count);
  }
}

// ------------------------------------------------------------ cover

TEST(BeamBarCover, StepsFromTheLargestBarWithAShallowBeamStartingLower) {
  // Covers go up in half centimetres to the first step that holds the bar: 1.4 gives 1.5, 1.6
  // gives 2.0, 2.2 gives 2.5. The depth matters only at the low end, where 15 cm or more lifts the
  // smallest cover from 1.5 to 2.0; with 2.0 cm bars and larger both depths agree.
  struct Case {
    double depthCm, diameterCm, cover;
  } const cases[] = {
      {14.9, 1.0, 1.5}, {15.0, 1.0, 2.0},  // under 15 cm deep a small bar gets 1.5
      {14.9, 1.4, 1.5}, {14.9, 1.6, 2.0},
      {14.9, 2.0, 2.0}, {15.0, 2.0, 2.0},  // a step holds its own diameter
      {14.9, 2.2, 2.5}, {15.0, 2.2, 2.5},
      {15.0, 2.8, 3.0}, {15.0, 3.2, 3.5},
      {14.9, 3.6, 3.6}, {15.0, 3.6, 3.6},  // past 3.5 the cover is the bar
      {14.9, 4.0, 4.0}, {15.0, 4.0, 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.depthCm) + " cm, d " + std::to_string(c.diameterCm));
    EXPECT_DOUBLE_EQ(BeamBarCover(c.depthCm, c.diameterCm), c.cover);
  }
}

TEST(LayOutBeamMainBars, TheCoverComesFromTheDepthAndBarInTheModelUnitAndSetsHooksAndStirrups) {
  // hook = H - 2c and stirrup width = B - 2c, B 30 cm
  struct Case {
    std::uint8_t unit;  // 1 m, 3 mm
    float depth;        // model units
    std::uint8_t top, bottom;  // bar indexes: 3 = 1.0, 8 = 2.0, 9 = 2.2, 14 = 3.6, 15 = 4.0 cm
    double hook, width;
  } const cases[] = {
      {1, 0.149f, 3, 3, 0.149 - 0.03, 0.30 - 0.03},   // c 1.5 cm
      {1, 0.15f, 3, 3, 0.15 - 0.04, 0.30 - 0.04},     // c 2.0 cm
      {1, 0.149f, 3, 8, 0.149 - 0.04, 0.30 - 0.04},   // the larger of top and bottom: 2.0
      {1, 0.60f, 9, 3, 0.60 - 0.05, 0.30 - 0.05},     // 2.2 -> 2.5
      {1, 0.60f, 3, 14, 0.60 - 0.072, 0.30 - 0.072}, // 3.6 -> 3.6
      {3, 149, 3, 3, 149 - 30, 300 - 30},
      {3, 150, 3, 3, 150 - 40, 300 - 40},
      {3, 600, 15, 3, 600 - 80, 300 - 80},            // 4.0 -> 4.0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unit) + ": H " + std::to_string(c.depth));
    // Positions and widths are scaled here, while the depth in the table is already in the model's
    // unit: 149 mm and 0.149 m must both count as 14.9 cm, just below the 15 cm step.
    const float s = c.unit == 1 ? 1.0f : 1000.0f;
    KDamlt beam = Beam({Span(0, 6 * s, 0.2f * s, 0.2f * s, Rect(0.3f * s, c.depth))}, 0.2f * s, 0.2f * s);
    // These indexes set the through bars, and the larger of the two decides the cover for the
    // whole beam. The third case has 1.0 cm on top and 2.0 cm below, so even the top hook is cut
    // back by 2.0 cm twice.
    beam.TopBarIndex = c.top, beam.BottomBarIndex = c.bottom;
    Model m;
    m.LengthUnit = c.unit;
    std::vector<KDamlt> beams = {KDamlt{}, beam};
    LayOutBeamMainBars(m, beams);
    ASSERT_GE(beams[1].MainBarCount(), 1u);
    EXPECT_NEAR(beams[1].MainBars[1].StartHook, c.hook, 1e-5 * s);
    EXPECT_NEAR(beams[1].MainBars[1].EndHook, c.hook, 1e-5 * s);
    ASSERT_EQ(beams[1].StirrupZoneCount(), 3u);
    EXPECT_NEAR(beams[1].StirrupZones[1].Width, c.width, 1e-5 * s);
    // Stirrup height and hook length are both the depth less two covers, so the same expected
    // value serves for both.
    EXPECT_NEAR(beams[1].StirrupZones[1].Height, c.hook, 1e-5 * s);
  }
}

// ------------------------------------------------------------ beams

// One span between two columns 40 cm wide at U 0 and 6.4 (6 m clear), the
// drawing origin at the left face -0.2, at the model's scale.
std::vector<KDamlt> SingleSpan(float s) {
  // The joints are 6.4 apart and each half support takes 0.2, which leaves the 6 m clear span that
  // the stirrup zones divide up.
  BeamSpan span = Span(0, 6.4f * s, 0.2f * s, 0.2f * s, Rect(0.3f * s, 0.6f * s));
  span.LeftTopBars = Bars(2, 2, 6, 1, 4);         // + 1 x 12 mm
  span.RightTopBars = Bars(3, 2, 6, 0, 0, 2, 5);  // + 2 x 14 mm
  span.BottomBars = Bars(6, 2, 6, 1, 5, 2, 3);    // + 1 x 14, 2 x 10 in a second layer
  // The left value counts from the column face and the right one from the left joint, before the
  // half support is taken off. The left bars therefore end at 0.2 + 1.5 = 1.7 and the right ones
  // start at 4.9 - 0.2 = 4.7, which makes both rows 1.9 long out to the column's far face.
  span.LeftTopEnd = 1.5f * s, span.RightTopStart = 4.9f * s;
  span.StirrupDiameter = 8;
  return {KDamlt{}, Beam({span}, 0.2f * s, 0.2f * s)};
}

TEST(LayOutBeamMainBars, ASingleSpanBetweenTwoColumnsInMetresAndInMillimetres) {
  for (std::uint8_t unit : {1, 3}) {
    SCOPED_TRACE("unit " + std::to_string(unit));
    const float s = unit == 1 ? 1.0f : 1000.0f;
    Model m;
    m.LengthUnit = unit;
    // Rows are measured from the drawing origin, so an origin at -0.2 moves the beam from -0.2 ..
    // 6.6 to 0 .. 6.8.
    m.FrameOriginX = -0.2f * s;
    std::vector<KDamlt> beams = SingleSpan(s);
    LayOutBeamMainBars(m, beams);
    // hooks 0.6 - 2 x 0.02; the beam runs 0 .. 6.8 from the origin
    ExpectRows(beams[1].MainBars,
               {
                   {2, 1.6f, 0, 6.8, 1, 1, 3, 0.56, 0.56},  // through top, hooked at both columns
                   {2, 1.6f, 0, 6.8, 4, 1, 1, 0, 0},        // through bottom
                   {1, 1.2f, 0, 1.9, 1, 2, 2, 0.56, 0},     // left end: to 0 + 0.2 + 1.5 + 0.2
                   {2, 1.4f, 4.9, 6.8, 1, 3, 2, 0, 0.56},   // right end: from 0 + 4.9 - 0.2 + 0.2
                   {1, 1.4f, 0, 6.8, 4, 2, 1, 0, 0},        // bottom group 2
                   {2, 1.0f, 0, 6.8, 3, 1, 1, 0, 0},        // bottom group 3, second layer
               },
               s);
    // q = 600 cm / 4 = 150 cm; 150 / 10 + 1, 300 / 20 + 1, 150 / 10 + 1
    // stirrups, one at each end of a zone
    ExpectZones(beams[1].StirrupZones, {{0.4, 1.9, 10, 16}, {1.9, 4.9, 20, 16}, {4.9, 6.4, 10, 16}}, s);
    // All zones of a span share one stirrup size; only extent, spacing and count differ. The size
    // comes from the section less two covers of 2 cm: 30 - 4 = 26 and 60 - 4 = 56.
    for (std::size_t z = 1; z <= 3; ++z) {
      const StirrupZone& zone = beams[1].StirrupZones[z];
      EXPECT_EQ(zone.Diameter, 8);
      EXPECT_NEAR(zone.Width, 0.26 * s, 1e-5 * s);
      EXPECT_NEAR(zone.Height, 0.56 * s, 1e-5 * s);
      EXPECT_EQ(zone.ZoneKind, 1);
      EXPECT_EQ(zone.Mark, 0u);
    }
    // Side bars come from the extra count of the bottom layout, which this span leaves unset.
    EXPECT_EQ(beams[1].ConstructiveBarCount(), 0u);
  }
}

// A zone holds one stirrup at each end and none farther apart than its
// spacing: L / s taken up to the next whole number, plus one.
TEST(LayOutBeamMainBars, AQuarterOfTheClearSpanIsTakenInWholeCentimetresAndCountsUpPlusOne) {
  // The end zones are rounded to whole centimetres first and the middle zone takes what is left,
  // so the three always fill the clear span: 502 cm gives 126 + 250 + 126.
  struct Case {
    float clear;  // m
    double q;     // m
    int end, middle;
  } const cases[] = {
      {5.0f, 1.25, 14, 14},  // 125 / 10 = 12.5 -> 13 + 1; 250 / 20 = 12.5 -> 13 + 1
      {5.4f, 1.35, 15, 15},  // 13.5 -> 14 + 1, 270 / 20 = 13.5 -> 14 + 1
      {5.02f, 1.26, 14, 14}, // 125.5 cm -> 126 cm: 12.6 -> 13 + 1; 250 / 20 = 12.5 -> 13 + 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.clear));
    Model m;
    m.LengthUnit = 1;
    // Adding 0.4 makes up for the two half supports, so the clear span is exactly the value in the
    // table and starts at the column face, 0.2.
    std::vector<KDamlt> beams = {KDamlt{}, Beam({Span(0, c.clear + 0.4f, 0.2f, 0.2f, Rect(0.3f, 0.6f))}, 0.2f, 0.2f)};
    LayOutBeamMainBars(m, beams);
    const double to = 0.2 + c.clear;
    ExpectZones(beams[1].StirrupZones,
                {{0.2, 0.2 + c.q, 10, c.end}, {0.2 + c.q, to - c.q, 20, c.middle}, {to - c.q, to, 10, c.end}});
  }
}

TEST(LayOutBeamMainBars, AFreeLeftEndHasOneStirrupZoneAndItsTopBarsRunStraightFromTheFreeEnd) {
  Model m;
  m.LengthUnit = 1;
  // The cantilever is made 0.5 deep and the next span 0.6 so that the hook shows which section was
  // used: 0.5 would give 0.46, and the expected 0.56 can only come from the last span.
  BeamSpan cantilever = Span(0, 1.5f, 0, 0.2f, Rect(0.3f, 0.5f));
  cantilever.RightTopBars = Bars(2, 2, 6, 1, 4);  // not laid: span 2's left bars cover the support
  BeamSpan span = Span(1.5f, 7.5f, 0.2f, 0.2f, Rect(0.3f, 0.6f));
  span.LeftTopBars = Bars(2, 2, 6, 1, 5);
  span.RightTopBars = Bars(2, 2, 6, 1, 4);
  span.LeftTopEnd = 1.5f, span.RightTopStart = 4.5f;
  // A left extension of 0 makes the bars start right at the free end, with no column to hook into
  // there. On the right they still pass the joint by 0.2, to 7.7.
  std::vector<KDamlt> beams = {KDamlt{}, Beam({cantilever, span}, 0, 0.2f)};
  LayOutBeamMainBars(m, beams);
  ExpectRows(beams[1].MainBars,
             {
                 // the one bend is at the right end (H of the last span - 2c), held in StartHook
                 {2, 1.6f, 0, 7.7, 1, 1, 2, 0.56, 0},
                 {2, 1.6f, 0, 7.7, 4, 1, 1, 0, 0},
                 {1, 1.4f, 0, 3.2, 1, 2, 1, 0, 0},     // over the first support: 1.5 + 0.2 + 1.5
                 {1, 1.2f, 5.8, 7.7, 1, 2, 2, 0, 0.56},  // right end: 1.5 + 4.5 - 0.2
             });
  // the cantilever from its free end to the column face, 0 .. 1.3: 130 / 10
  // + 1; span 2: 1.7 .. 7.3, q = 560 / 4 = 140 cm: 140 / 10 + 1, 280 / 20 + 1
  ExpectZones(beams[1].StirrupZones,
              {{0, 1.3, 10, 14}, {1.7, 3.1, 10, 15}, {3.1, 5.9, 20, 15}, {5.9, 7.3, 10, 15}});
}

// A cantilever whose design fitted no bottom bars (count 0) and a span with
// no second top group: only rows that hold bars are laid, the drawing
// programs refusing a row of 0 bars.
TEST(LayOutBeamMainBars, GroupsOfNoBarsLayNoRow) {
  Model m;
  m.LengthUnit = 1;
  // The bottom group holds no bars at all, and the left top layout is of kind 2 with an empty
  // second group, so both ways of being empty are covered.
  BeamSpan cantilever = Span(0, 1.5f, 0, 0.2f, Rect(0.3f, 0.5f));
  cantilever.BottomBars = Bars(1, 0, 0);
  cantilever.LeftTopBars = Bars(2, 2, 6, 0, 0);
  std::vector<KDamlt> beams = {KDamlt{}, Beam({cantilever}, 0, 0.2f)};
  LayOutBeamMainBars(m, beams);
  // At least one real row must exist, or the loop below would pass without checking anything.
  ASSERT_GE(beams[1].MainBars.size(), 2u);
  // Starting at 1 skips the default row in slot 0, which is no laid row and need not hold bars.
  for (std::size_t i = 1; i < beams[1].MainBars.size(); ++i) {
    EXPECT_GT(beams[1].MainBars[i].BarCount, 0u) << "row " << i;
    EXPECT_NE(beams[1].MainBars[i].Layer, 4) << "no bottom row";
  }
}

TEST(LayOutBeamMainBars, AFreeRightEndEndsTheSupportsBeforeItAndTakesTheLastSupportsBarsToTheTip) {
  Model m;
  m.LengthUnit = 1;
  std::vector<BeamSpan> spans = {Span(0, 6, 0.2f, 0.2f, Rect(0.3f, 0.6f)), Span(6, 12, 0.2f, 0.2f, Rect(0.3f, 0.6f)),
                                 Span(12, 13.5f, 0.2f, 0, Rect(0.3f, 0.6f))};
  // Every span gets a different bar size at its left, so a diameter tells where a row came from.
  // The 12 mm row over the interior support belongs to span 2, the span to the right of it. The 14
  // mm bars of span 3 appear in no row, because the bars of span 2 run on over that support.
  for (int k = 0; k < 3; ++k) {
    spans[k].LeftTopBars = Bars(2, 2, 6, 1, 3 + k);  // 10, 12, 14 mm
    spans[k].LeftTopEnd = 1.5f, spans[k].RightTopStart = 4.5f;
  }
  // Kind 3 with an empty second group puts two 18 mm bars in the third, which is why the expected
  // row has face 3 and not 2.
  spans[1].RightTopBars = Bars(3, 2, 6, 0, 0, 2, 7);  // 18 mm
  // With a right extension of 0 the through bars stop at the tip, 13.5, and are bent only at the
  // left column.
  std::vector<KDamlt> beams = {KDamlt{}, Beam(spans, 0.2f, 0)};
  LayOutBeamMainBars(m, beams);
  ExpectRows(beams[1].MainBars,
             {
                 {2, 1.6f, -0.2, 13.5, 1, 1, 2, 0.56, 0},
                 {2, 1.6f, -0.2, 13.5, 4, 1, 1, 0, 0},
                 {1, 1.0f, -0.2, 1.7, 1, 2, 2, 0.56, 0},  // left end, hooked into the column
                 {2, 1.8f, 10.3, 13.5, 1, 3, 1, 0, 0},    // span 2's right bars to the tip: 6 + 4.5 - 0.2
                 {1, 1.2f, 4.3, 7.7, 1, 2, 1, 0, 0},      // the one interior support: 4.5 - 0.2 .. 6 + 0.2 + 1.5
             });
  ASSERT_EQ(beams[1].StirrupZoneCount(), 7u);  // spans 1 and 2, and the cantilever's one
  EXPECT_NEAR(beams[1].StirrupZones[4].StartU, 6.2, 1e-5);
  EXPECT_NEAR(beams[1].StirrupZones[6].EndU, 11.8, 1e-5);
  // the cantilever from the column face to its tip: 12.2 .. 13.5, 130 / 10 + 1
  EXPECT_NEAR(beams[1].StirrupZones[7].StartU, 12.2, 1e-5);
  EXPECT_NEAR(beams[1].StirrupZones[7].EndU, 13.5, 1e-5);
  // The cantilever has a single zone at the close spacing of 10, not the three zones of a span
  // between columns.
  EXPECT_EQ(beams[1].StirrupZones[7].StirrupCount, 14);
}

TEST(LayOutBeamMainBars, ABeamWithoutSpansGetsNoRowsAndRebuildingReplacesTheRows) {
  Model m;
  m.LengthUnit = 1;
  std::vector<KDamlt> beams = SingleSpan(1);
  beams.push_back(KDamlt{});
  // Only the default entry in slot 0 is present, which is how a beam without spans looks.
  beams[2].Spans = {BeamSpan{}};
  LayOutBeamMainBars(m, beams);
  // The second run must clear the lists before it fills them; if it appended, the first beam would
  // end up with 12 rows and 6 zones.
  LayOutBeamMainBars(m, beams);
  EXPECT_EQ(beams[1].MainBarCount(), 6u);
  EXPECT_EQ(beams[1].StirrupZoneCount(), 3u);
  EXPECT_EQ(beams[2].MainBarCount(), 0u);
  EXPECT_EQ(beams[2].StirrupZoneCount(), 0u);
  EXPECT_EQ(beams[2].ConstructiveBarCount(), 0u);
}

// A 6 m beam between two columns, built through the whole frame build.
Model BuiltSingleBeam(float depth) {
  // The fixture ends with this function, so the model is handed back by value and the tests own
  // their copy.
  FrameFixture f;
  f.Column(0, 0, 3);
  f.Column(6, 0, 3);
  const std::uint32_t beam = f.Beam(0, 6, 3, FrameFixture::Rect(0.3f, depth));
  // Stations count from 1 to 3 along the element, and all of them are given steel so that the
  // design has bottom bars to choose.
  for (int s = 1; s <= 3; ++s) f.model.Elements[beam].RcResults->StationResults[s].AsA1 = 3;  // bottom bars
  f.SetFrame(0);
  PrepareFrameDrawingData(f.model);
  return f.model;
}

TEST(LayOutBeamMainBars, ABeamSeventyCentimetresDeepGetsOneRowOfTwoTenMillimetreSideBars) {
  // The limit is inclusive: 0.70 gets side bars and 0.69, at the end of the test, gets none. The
  // depth is stored as a float, so the comparison has to hold for a value that is not exactly 70
  // cm.
  const Model deep = BuiltSingleBeam(0.70f);
  ASSERT_EQ(deep.ContinuousBeamCount(), 1u);
  const KDamlt& beam = deep.ContinuousBeams[1];
  ASSERT_EQ(beam.ConstructiveBarCount(), 1u);
  const BarRow& side = beam.ConstructiveBars[1];
  EXPECT_EQ(side.BarCount, 2u);
  EXPECT_FLOAT_EQ(side.Diameter, 1.0f);
  EXPECT_EQ(side.Layer, 1);
  EXPECT_EQ(side.Face, 1);
  EXPECT_EQ(side.Shape, 1);
  EXPECT_FLOAT_EQ(side.StartU, beam.MainBars[1].StartU);  // over the whole beam, as the through bars
  EXPECT_FLOAT_EQ(side.EndU, beam.MainBars[1].EndU);
  // Side bars are straight and have no lap, so their length is simply their extent.
  EXPECT_FLOAT_EQ(side.Length, side.EndU - side.StartU);
  EXPECT_EQ(BuiltSingleBeam(0.69f).ContinuousBeams[1].ConstructiveBarCount(), 0u);
}

// ------------------------------------------------------------ columns

ColumnSegment Segment(float bottom, float top, BarLayout bars, KSection s = Rect(0.3f, 0.4f)) {
  // Levels are in the model's unit, as are the sides of the section; the bars and the tie diameter
  // do not depend on the unit.
  ColumnSegment seg;
  seg.BottomLevel = bottom, seg.TopLevel = top;
  seg.Bars = bars;
  seg.Section = s;
  seg.TieDiameter = 6;
  return seg;
}

KCot Stack(std::vector<ColumnSegment> segments, std::string name = "C-1") {
  KCot stack;
  stack.Name = std::move(name);
  // Slot 0 is filled with a default segment, as with the spans of a beam, and the storeys follow
  // from bottom to top.
  stack.Segments = {ColumnSegment{}};
  for (const ColumnSegment& s : segments) stack.Segments.push_back(s);
  return stack;
}

TEST(LayOutColumnBars, ThreeStoreysGiveThreeRowsLappedIntoTheStoreyAboveAndNineTieZones) {
  for (std::uint8_t unit : {1, 3}) {
    SCOPED_TRACE("unit " + std::to_string(unit));
    const float s = unit == 1 ? 1.0f : 1000.0f;
    Model m;
    m.LengthUnit = unit;
    // The origin sits at the foot of the lowest storey, so levels of -1 .. 8 come out as 0 .. 9.
    m.FrameOriginZ = -1 * s;
    const BarLayout four16 = Bars(1, 2, 6);
    const KSection section = Rect(0.3f * s, 0.4f * s);
    // The same bars and section in every storey leave the lap as the only difference between the
    // rows: the two lower storeys run on into the one above, and the top one has nothing to run
    // into.
    std::vector<KCot> stacks = {KCot{}, Stack({Segment(-1 * s, 2 * s, four16, section),
                                               Segment(2 * s, 5 * s, four16, section),
                                               Segment(5 * s, 8 * s, four16, section)})};
    LayOutColumnBars(m, stacks);
    // 3 m storeys from the origin; lap 30 x 1.6 cm = 0.48 m; the top storey none
    ExpectRows(stacks[1].MainBars, {{4, 1.6f, 0, 3, 1, 1, 1, 0, 0, 0.48}, {4, 1.6f, 3, 6, 1, 1, 1, 0, 0, 0.48},
                                    {4, 1.6f, 6, 9, 1, 1, 1, 0, 0}},
               s);
    // 75 / 10 = 7.5 -> 8 + 1 ties, 150 / 20 = 7.5 -> 8 + 1
    ExpectZones(stacks[1].TieZones,
                {{0, 0.75, 10, 9}, {0.75, 2.25, 20, 9}, {2.25, 3, 10, 9},
                 {3, 3.75, 10, 9}, {3.75, 5.25, 20, 9}, {5.25, 6, 10, 9},
                 {6, 6.75, 10, 9}, {6.75, 8.25, 20, 9}, {8.25, 9, 10, 9}},
                s);
    // Rectangular ties have kind 1 and use width and height; their hoop diameter stays 0.
    for (std::size_t z = 1; z <= 9; ++z) {
      const StirrupZone& tie = stacks[1].TieZones[z];
      EXPECT_EQ(tie.Diameter, 6);
      EXPECT_NEAR(tie.Width, 0.26 * s, 1e-5 * s);   // 30 - 2 x 2 cm
      EXPECT_NEAR(tie.Height, 0.36 * s, 1e-5 * s);  // 40 - 2 x 2 cm
      EXPECT_EQ(tie.HoopDiameter, 0);
      EXPECT_EQ(tie.ZoneKind, 1);
    }
  }
}

// Quarters of 75, 65, 85 and 90 cm at 10 cm and halves of 150, 130, 170 and
// 180 at 20: L / s up to the next whole number, plus one.
TEST(LayOutColumnBars, TieCountsAreTheirZoneOverTheSpacingUpToAWholeNumberPlusOne) {
  // Worked through: 2.6 m has quarters of 65 cm, 6.5 taken up to 7, plus one is 8. For 3.6 m the
  // 90 cm divide evenly into 9, plus one is 10; this case also catches a float that lands a hair
  // above 9 and would be taken up to 10 and give 11.
  struct Case {
    float storey;  // m
    int end, middle;
  } const cases[] = {{3.0f, 9, 9}, {2.6f, 8, 8}, {3.4f, 10, 10}, {3.6f, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.storey));
    Model m;
    m.LengthUnit = 1;
    std::vector<KCot> stacks = {KCot{}, Stack({Segment(0, c.storey, Bars(1, 2, 6))})};
    LayOutColumnBars(m, stacks);
    ASSERT_EQ(stacks[1].TieZoneCount(), 3u);
    EXPECT_EQ(stacks[1].TieZones[1].StirrupCount, c.end);
    EXPECT_EQ(stacks[1].TieZones[2].StirrupCount, c.middle);
    EXPECT_EQ(stacks[1].TieZones[3].StirrupCount, c.end);
  }
}

TEST(LayOutColumnBars, EachLayoutKindGivesItsRowsAndARoundStackItsBarsAndHoops) {
  // In a rectangular column each count stands for one of two opposite faces, so it is doubled.
  // Kind 4 with 2, 1 and 2 bars gives 2 x 5 = 10 in one row. Kind 6 with the same counts gives 2 x
  // 3 = 6 in the first row and 2 x 2 = 4 in the second.
  struct Case {
    KSection section;
    BarLayout bars;
    std::vector<std::pair<std::uint32_t, int>> rows;  // count, layer (= face)
  } const cases[] = {
      {Rect(0.3f, 0.4f), Bars(0, 0, 0), {}},
      {Rect(0.3f, 0.4f), Bars(1, 2, 6), {{4, 1}}},
      {Rect(0.3f, 0.4f), Bars(2, 2, 6, 1, 6), {{6, 1}}},
      {Rect(0.3f, 0.4f), Bars(3, 2, 6, 0, 0, 2, 6), {{8, 1}}},
      {Rect(0.3f, 0.4f), Bars(4, 2, 6, 1, 6, 2, 6), {{10, 1}}},
      {Rect(0.3f, 0.4f), Bars(5, 2, 6, 0, 0, 2, 6), {{4, 1}, {4, 2}}},
      {Rect(0.3f, 0.4f), Bars(6, 2, 6, 1, 6, 2, 6), {{6, 1}, {4, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.bars.Kind));
    Model m;
    m.LengthUnit = 1;
    // A stack of a single segment still gets the lap of 30 x 1.6 cm, though the top segment of a
    // taller stack does not.
    std::vector<KCot> stacks = {KCot{}, Stack({Segment(0, 3, c.bars, c.section)})};
    LayOutColumnBars(m, stacks);
    ASSERT_EQ(stacks[1].MainBarCount(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(stacks[1].MainBars[i + 1].BarCount, c.rows[i].first);
      EXPECT_EQ(stacks[1].MainBars[i + 1].Layer, c.rows[i].second);
      EXPECT_EQ(stacks[1].MainBars[i + 1].Face, c.rows[i].second);
      EXPECT_NEAR(stacks[1].MainBars[i + 1].Length, 3.48, 1e-5);  // one segment: lapped
    }
    EXPECT_EQ(stacks[1].TieZoneCount(), 3u);  // a segment without bars still has its ties
  }

  // In a round column the first count is the whole ring, so 8 stays 8 and is not doubled. Its ties
  // are hoops of kind 2, which have a diameter and leave the width at 0.
  KSection round;
  round.Shape = kShapeRound, round.OuterDiameter = 0.5f;
  Model m;
  m.LengthUnit = 1;
  std::vector<KCot> stacks = {KCot{}, Stack({Segment(0, 3, Bars(1, 8, 7), round)})};
  LayOutColumnBars(m, stacks);
  ExpectRows(stacks[1].MainBars, {{8, 1.8f, 0, 3, 1, 1, 1, 0, 0, 0.54}});  // 30 x 1.8 cm
  ASSERT_EQ(stacks[1].TieZoneCount(), 3u);
  for (std::size_t z = 1; z <= 3; ++z) {
    EXPECT_EQ(stacks[1].TieZones[z].ZoneKind, 2);
    EXPECT_NEAR(stacks[1].TieZones[z].HoopDiameter, 0.46, 1e-6);  // 50 - 2 x 2 cm
    EXPECT_EQ(stacks[1].TieZones[z].Width, 0);
  }
}

TEST(LayOutColumnBars, SegmentsOfOtherShapesGetNoBarsNorTiesAndTheirStacksAreNamedOnce) {
  // The recorder has to exist before the layout runs in order to collect its notice.
  ScopedNoticeRecorder notices;
  KSection tee = Rect(0.3f, 0.4f);
  tee.Shape = kShapeT;
  Model m;
  m.LengthUnit = 1;
  // Stack C-4 has two unsuitable segments around a good one, to show that its name is not repeated
  // and that the good segment keeps its bars. C-7 is rectangular throughout and must not be named;
  // C-9 has nothing left to lay.
  std::vector<KCot> stacks = {
      KCot{},
      Stack({Segment(0, 3, Bars(1, 2, 6), tee), Segment(3, 6, Bars(1, 2, 6)), Segment(6, 9, Bars(1, 2, 6), tee)},
            "C-4"),
      Stack({Segment(0, 3, Bars(1, 2, 6))}, "C-7"),
      Stack({Segment(0, 3, Bars(1, 2, 6), tee)}, "C-9"),
  };
  LayOutColumnBars(m, stacks);
  ASSERT_EQ(stacks[1].MainBarCount(), 1u);
  // The one remaining row belongs to the middle segment and keeps its own level instead of moving
  // down to 0.
  EXPECT_NEAR(stacks[1].MainBars[1].StartU, 3, 1e-6);
  ASSERT_EQ(stacks[1].TieZoneCount(), 3u);
  for (std::size_t z = 1; z <= 3; ++z) EXPECT_EQ(stacks[1].TieZones[z].ZoneKind, 1);
  EXPECT_EQ(stacks[2].MainBarCount(), 1u);
  EXPECT_EQ(stacks[3].MainBarCount(), 0u);
  EXPECT_EQ(stacks[3].TieZoneCount(), 0u);
  // One notice, which no longer says that the drawing goes on: the frame
  // drawing refuses such a frame (its refusal names the segment and says
  // the same: only rectangular or round columns are drawn).
  ASSERT_EQ(notices.notices.size(), 1u);
  // In English: columns C-4, C-9 have segments that are neither rectangular nor round; those
  // segments get no bars, and no frame drawing can be made of this frame, since it draws only
  // rectangular or round columns.
  EXPECT_EQ(notices.notices[0],
            "Cột C-4, C-9 có đoạn tiết diện không phải chữ nhật hay tròn: các đoạn đó không được bố trí thép, và "
            "khung này không vẽ được bản vẽ khung (bản vẽ khung chỉ vẽ cột tiết diện chữ nhật hoặc tròn).");
}

// ------------------------------------------------------------ marks

BarRow Bar(float length, float diameter = 1.6f, std::uint8_t shape = 1, float startHook = 0, float endHook = 0,
           std::uint8_t face = 1) {
  BarRow r;
  r.Length = length, r.Diameter = diameter, r.Shape = shape, r.StartHook = startHook, r.EndHook = endHook;
  r.Face = face, r.Layer = 1, r.BarCount = 2;
  r.Mark = 99;  // a mark left from an earlier numbering is cleared
  return r;
}

// The rows go in as given, without layout, so that numbering can be tested on exact lengths and
// hooks. The beam has no side bars or stirrups, so its main bars alone use up marks.
KDamlt BeamWithRows(std::vector<BarRow> rows) {
  KDamlt beam;
  beam.MainBars = {BarRow{}};
  for (const BarRow& r : rows) beam.MainBars.push_back(r);
  return beam;
}

TEST(NumberBeamBars, ALaterRowSharesAMarkOnlyWhenLengthDiameterShapeAndHooksAgree) {
  // The difference in length is measured against the later row, so order matters: 4.96 then 5.01
  // allows 0.0501 and shares, while 5.01 then 4.96 allows only 0.0496 and does not. A shape
  // outside 1 to 3 never matches, not even an identical row.
  struct Case {
    const char* what;
    BarRow reference, later;
    bool shared;
  } const cases[] = {
      {"equal straight bars", Bar(5.0f), Bar(5.0f), true},
      {"0.05 is under 1 % of the later 5.01", Bar(4.96f), Bar(5.01f), true},
      {"0.05 is over 1 % of the later 4.96", Bar(5.01f), Bar(4.96f), false},
      {"1.2 % longer", Bar(5.0f), Bar(5.06f), false},
      {"another diameter", Bar(5.0f), Bar(5.0f, 1.8f), false},
      {"straight and bent", Bar(5.0f), Bar(5.0f, 1.6f, 2, 0.56f), false},
      {"bent at the start alike", Bar(5.0f, 1.6f, 2, 0.56f), Bar(5.0f, 1.6f, 2, 0.56f), true},
      {"bent at the start, other hook", Bar(5.0f, 1.6f, 2, 0.56f), Bar(5.0f, 1.6f, 2, 0.46f), false},
      {"bent at the end, other hook", Bar(5.0f, 1.6f, 2, 0, 0.56f), Bar(5.0f, 1.6f, 2, 0, 0.46f), false},
      {"bent at the end alike", Bar(5.0f, 1.6f, 2, 0, 0.56f), Bar(5.0f, 1.6f, 2, 0, 0.56f), true},
      {"both ends alike", Bar(5.0f, 1.6f, 3, 0.56f, 0.46f), Bar(5.0f, 1.6f, 3, 0.56f, 0.46f), true},
      {"both ends, other end hook", Bar(5.0f, 1.6f, 3, 0.56f, 0.46f), Bar(5.0f, 1.6f, 3, 0.56f, 0.56f), false},
      {"unknown shape", Bar(5.0f, 1.6f, 4), Bar(5.0f, 1.6f, 4), false},
      {"layer, face and count are not compared", Bar(5.0f), [] {
         // Everything that must not be compared is changed here, while length, diameter, shape and
         // hooks stay as in the reference.
         BarRow r = Bar(5.0f, 1.6f, 1, 0, 0, 3);
         r.Layer = 4, r.BarCount = 7, r.StartU = 3;
         return r;
       }(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The two rows sit in different beams, so a shared mark also shows that the search goes back
    // over earlier beams.
    std::vector<KDamlt> beams = {KDamlt{}, BeamWithRows({c.reference}), BeamWithRows({c.later})};
    // The starting value must be ignored: beam numbering begins again at 1 and writes the last
    // mark used.
    std::uint32_t count = 42;
    NumberBeamBars(beams, count);
    EXPECT_EQ(beams[1].MainBars[1].Mark, 1u);
    EXPECT_EQ(beams[2].MainBars[1].Mark, c.shared ? 1u : 2u);
    EXPECT_EQ(count, c.shared ? 1u : 2u);
    EXPECT_FLOAT_EQ(beams[2].MainBars[1].Length, c.later.Length);  // each row keeps its own length
  }
}

TEST(NumberBeamBars, TwoBeamsWithIdenticalSpansShareTheirMarksInTheirOwnFamilies) {
  Model m;
  m.LengthUnit = 1;
  std::vector<KDamlt> beams = SingleSpan(1);
  beams.push_back(beams[1]);
  // The extra bars of the bottom layout become the side bars, which gives the beams a row in all
  // three families.
  beams[1].Spans[1].BottomBars.ExtraIndex = 3, beams[1].Spans[1].BottomBars.ExtraCount = 2;
  beams[2].Spans[1].BottomBars = beams[1].Spans[1].BottomBars;
  // Both beams must be laid out before numbering, which works on the rows and zones and not on the
  // spans.
  LayOutBeamMainBars(m, beams);
  std::uint32_t count = 0;
  NumberBeamBars(beams, count);
  // main bars: through top 1, through bottom 2, left end 3, right end 4,
  // bottom 14 mm 5 and 10 mm 6; then the side bars 7; then the stirrups 8
  const std::uint32_t main[] = {1, 2, 3, 4, 5, 6};
  for (int b = 1; b <= 2; ++b) {
    SCOPED_TRACE("beam " + std::to_string(b));
    ASSERT_EQ(beams[b].MainBarCount(), 6u);
    // Through top and through bottom have the same length and diameter but get marks 1 and 2,
    // because the top bars are hooked at both ends and the bottom ones are straight.
    for (std::size_t i = 1; i <= 6; ++i) EXPECT_EQ(beams[b].MainBars[i].Mark, main[i - 1]);
    EXPECT_EQ(beams[b].ConstructiveBars[1].Mark, 7u);
    for (std::size_t z = 1; z <= 3; ++z) EXPECT_EQ(beams[b].StirrupZones[z].Mark, 8u);
  }
  EXPECT_EQ(count, 8u);
}

TEST(NumberBeamBars, SideBarsShareOnlyAtFaceOneAndStirrupsBySizeDiameterAndKind) {
  KDamlt beam;
  beam.MainBars = {BarRow{}};
  // 6.02 differs from 6 by 0.02, well under 1 %, and shares mark 1. The third bar equals the first
  // except for face 2 and so gets a mark of its own; the fourth differs in diameter.
  beam.ConstructiveBars = {BarRow{}, Bar(6), Bar(6.02f), Bar(6, 1.6f, 1, 0, 0, 2), Bar(6, 1.2f)};
  auto zone = [](float w, float h, float d, std::uint8_t kind, float spacing) {
    StirrupZone z;
    z.Width = w, z.Height = h, z.Diameter = d, z.ZoneKind = kind, z.Spacing = spacing, z.StirrupCount = 5;
    return z;
  };
  // The first two zones differ only in spacing, which must not split a mark, since the stirrup
  // itself is the same. The others change height, diameter and kind one at a time, and each takes
  // a new mark.
  beam.StirrupZones = {StirrupZone{},         zone(0.26f, 0.56f, 8, 1, 10), zone(0.26f, 0.56f, 8, 1, 20),
                       zone(0.26f, 0.46f, 8, 1, 10), zone(0.26f, 0.56f, 6, 1, 10), zone(0.26f, 0.56f, 8, 0, 10)};
  std::vector<KDamlt> beams = {KDamlt{}, beam};
  std::uint32_t count = 0;
  NumberBeamBars(beams, count);
  const std::uint32_t side[] = {1, 1, 2, 3};
  for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(beams[1].ConstructiveBars[i].Mark, side[i - 1]) << i;
  const std::uint32_t stirrups[] = {4, 4, 5, 6, 7};
  for (std::size_t i = 1; i <= 5; ++i) EXPECT_EQ(beams[1].StirrupZones[i].Mark, stirrups[i - 1]) << i;
  EXPECT_EQ(count, 7u);
}

TEST(NumberBeamBars, AFrameNeedingThreeHundredMarksIsNumberedOneToThreeHundred) {
  // lengths 2 % apart, so that no two rows share a mark
  std::vector<KDamlt> beams = {KDamlt{}};
  // Against the later row a step of 2 % is 0.02 / 1.02, about 1.96 %, clearly over the 1 %
  // allowed. 300 is also more than an 8-bit number can hold, so a mark kept in one byte would fail
  // here.
  for (int i = 0; i < 300; ++i) beams.push_back(BeamWithRows({Bar(static_cast<float>(std::pow(1.02, i)))}));
  std::uint32_t count = 0;
  NumberBeamBars(beams, count);
  EXPECT_EQ(count, 300u);
  for (std::uint32_t b = 1; b <= 300; ++b) EXPECT_EQ(beams[b].MainBars[1].Mark, b);
}

TEST(NumberColumnBars, ColumnMarksFollowTheLastBeamMarkOrStartAtOneWithoutBeams) {
  Model m;
  m.LengthUnit = 1;
  KSection round;
  round.Shape = kShapeRound, round.OuterDiameter = 0.5f;
  // The lower segments of both stacks are alike, and the upper ones differ in section and number
  // of bars but not in length, diameter or shape, so the stacks can share marks for their main
  // bars and only part of their ties.
  std::vector<KCot> built = {KCot{}, Stack({Segment(0, 3, Bars(1, 2, 6)), Segment(3, 6, Bars(1, 2, 6))}),
                             Stack({Segment(0, 3, Bars(1, 2, 6)), Segment(3, 6, Bars(1, 8, 6), round)})};
  LayOutColumnBars(m, built);
  struct Case {
    std::size_t beamRows;
    std::uint32_t first;
  } const cases[] = {{3, 4}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.beamRows) + " beam rows");
    std::vector<KDamlt> beams = {KDamlt{}};
    // The third row, a straight 16 mm bar 3 long, would match the top rows of the columns. These
    // still get a new mark, as columns never take over a mark from a beam.
    if (c.beamRows) beams.push_back(BeamWithRows({Bar(1), Bar(2), Bar(3)}));
    // Numbering writes marks into the stacks and may reorder their rows, so each case starts from
    // a fresh copy.
    std::vector<KCot> stacks = built;
    std::uint32_t count = 77;
    // Beams must be numbered first, even when there are none: this call resets the count from 77
    // to 0, and the columns then start at 1.
    NumberBeamBars(beams, count);
    NumberColumnBars(stacks, count);
    const std::uint32_t f = c.first;
    // lapped 3.48 in both stacks: one mark; the top rows 3.0 of four 16 mm
    // bars and of eight round ones: one more (hooks and counts not compared)
    EXPECT_EQ(stacks[1].MainBars[1].Mark, f);
    EXPECT_EQ(stacks[1].MainBars[2].Mark, f + 1);
    EXPECT_EQ(stacks[2].MainBars[1].Mark, f);
    EXPECT_EQ(stacks[2].MainBars[2].Mark, f + 1);
    // rectangular ties one mark; the round stack's hoops another
    for (std::size_t z = 1; z <= 6; ++z) EXPECT_EQ(stacks[1].TieZones[z].Mark, f + 2);
    for (std::size_t z = 1; z <= 3; ++z) EXPECT_EQ(stacks[2].TieZones[z].Mark, f + 2);
    for (std::size_t z = 4; z <= 6; ++z) EXPECT_EQ(stacks[2].TieZones[z].Mark, f + 3);
    // Two marks for main bars and two for ties, so the last one is three past the first.
    EXPECT_EQ(count, f + 3);
  }
}

TEST(NumberColumnBars, TiesMatchBySizeOfTheirOwnKindAndNeverAcrossKinds) {
  // Unlike the layout, which fills only the fields that belong to a kind, this sets width, height
  // and hoop freely, to show which of them numbering looks at for each kind.
  auto tie = [](std::uint8_t kind, float w, float h, float hoop, float d = 6) {
    StirrupZone z;
    z.ZoneKind = kind, z.Width = w, z.Height = h, z.HoopDiameter = hoop, z.Diameter = d;
    return z;
  };
  KCot stack;
  stack.MainBars = {BarRow{}};
  stack.TieZones = {StirrupZone{},
                    tie(1, 0.26f, 0.36f, 0),     // 1
                    tie(1, 0.26f, 0.36f, 0.46f),  // 1: a rectangle's hoop is not compared
                    tie(1, 0.26f, 0.46f, 0),      // 2
                    tie(1, 0.26f, 0.36f, 0, 8),   // 3
                    tie(2, 0, 0, 0.46f),          // 4
                    tie(2, 0.26f, 0.36f, 0.46f),  // 4: a hoop's width is not compared
                    tie(2, 0.26f, 0.36f, 0),      // 5: not the rectangle
                    tie(0, 0, 0, 0),              // 6
                    tie(0, 0, 0, 0)};             // 7: a zone of no kind never matches
  std::vector<KCot> stacks = {KCot{}, stack};
  std::uint32_t count = 0;
  NumberColumnBars(stacks, count);
  const std::uint32_t marks[] = {1, 1, 2, 3, 4, 4, 5, 6, 7};
  for (std::size_t i = 1; i <= 9; ++i) EXPECT_EQ(stacks[1].TieZones[i].Mark, marks[i - 1]) << i;
}

TEST(NumberColumnBars, TheFirstRowsComeBottomToTopThenTheSecondRowsWithTheirMarks) {
  Model m;
  m.LengthUnit = 1;
  // The first and last segments have a second layer and the middle one has none, so building
  // segment by segment gives layers 1, 2, 1, 1, 2 and the rows have to be rearranged. The top
  // segment holds 2 x (2 + 1) = 6 bars in the first layer and 2 x 3 = 6 in the second.
  std::vector<KCot> stacks = {KCot{}, Stack({Segment(0, 3, Bars(5, 2, 6, 0, 0, 2, 6)), Segment(3, 6, Bars(1, 2, 5)),
                                             Segment(6, 9, Bars(6, 2, 7, 1, 7, 3, 7))})};
  LayOutColumnBars(m, stacks);
  std::uint32_t count = 0;
  NumberColumnBars(stacks, count);
  // The order expected after numbering: all first-layer rows, then all second-layer rows, each
  // group from the bottom up.
  struct Expected {
    float start;
    int layer;
    std::uint32_t count, mark;
  } const expected[] = {
      // built in segment order: (0, 1) 4 bars mark 1, (0, 2) 4 bars mark 1 (the same bar),
      // (3, 1) 4 x 14 mm mark 2, (6, 1) 6 x 18 mm mark 3, (6, 2) 6 x 18 mm mark 3
      {0, 1, 4, 1}, {3, 1, 4, 2}, {6, 1, 6, 3}, {0, 2, 4, 1}, {6, 2, 6, 3},
  };
  ASSERT_EQ(stacks[1].MainBarCount(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const BarRow& r = stacks[1].MainBars[i + 1];
    EXPECT_FLOAT_EQ(r.StartU, expected[i].start);
    EXPECT_EQ(r.Layer, expected[i].layer);
    EXPECT_EQ(r.BarCount, expected[i].count);
    EXPECT_EQ(r.Mark, expected[i].mark);
  }

  // Rows given out of order: the first rows keep theirs, the second rows
  // go by level.
  KCot mixed;
  // The length is derived from the level, 3 + start, so after the reordering it shows whether a
  // row was moved as a whole or only some of its fields.
  auto row = [](std::uint8_t layer, float start) {
    BarRow r = Bar(3.0f + start);
    r.Layer = layer, r.StartU = start;
    return r;
  };
  // The first-layer rows are given top before bottom and must stay so, at 3 then 0; only the
  // second-layer rows are sorted, from 6 and 0 to 0 and 6.
  mixed.MainBars = {BarRow{}, row(2, 6), row(1, 3), row(2, 0), row(1, 0)};
  std::vector<KCot> scrambled = {KCot{}, mixed};
  NumberColumnBars(scrambled, count);
  const std::pair<int, float> order[] = {{1, 3}, {1, 0}, {2, 0}, {2, 6}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(scrambled[1].MainBars[i + 1].Layer, order[i].first) << i;
    EXPECT_EQ(scrambled[1].MainBars[i + 1].StartU, order[i].second) << i;
    EXPECT_FLOAT_EQ(scrambled[1].MainBars[i + 1].Length, 3.0f + order[i].second) << i;  // marks move with rows
  }
}

TEST(PrepareFrameDrawingData, EveryBarAndZoneOfABuiltFrameHasAMarkAndTheMarksRunWithoutGaps) {
  FrameFixture f;
  // Three columns of two storeys, 3.6 and 3.3 high, give three stacks of two segments and so 2 x 3
  // = 6 tie zones in each.
  for (float x : {0.0f, 6.0f, 10.0f}) {
    f.Column(x, 0, 3.6f);
    f.Column(x, 3.6f, 6.9f);
  }
  // The beams at one level join into one continuous beam over both spans, so there are two in all,
  // each with at least 2 x 3 = 6 stirrup zones.
  for (float z : {3.6f, 6.9f}) {
    f.Beam(0, 6, z);
    f.Beam(6, 10, z);
  }
  f.Beam(10, 11.5f, 6.9f);  // a cantilever on the roof
  // Results vary with the element number, so that sections can end up with different bars and the
  // numbering has more to tell apart than one repeated layout.
  for (std::size_t e = 1; e < f.model.Elements.size(); ++e)
    for (int s = 1; s <= 3; ++s) {
      auto& d = f.model.Elements[e].RcResults->StationResults[s];
      d.AsA2 = s == 2 ? 1.0f : 6.0f + static_cast<float>(e % 3), d.AsA1 = s == 2 ? 5.0f : 1.0f;
      d.ColAsA1 = 4.0f + static_cast<float>(e % 2), d.AsTotal = 12;
    }
  f.SetFrame(0);
  PrepareFrameDrawingData(f.model);
  const Model& m = f.model;
  ASSERT_EQ(m.ContinuousBeamCount(), 2u);
  ASSERT_EQ(m.ColumnStackCount(), 3u);
  // Sets drop the repeats of shared marks and keep the rest in order, so the first, the last and
  // the size are enough to find a gap.
  std::set<std::uint32_t> beamMarks, columnMarks;
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) {
    const KDamlt& beam = m.ContinuousBeams[b];
    EXPECT_GE(beam.MainBarCount(), 2u);
    EXPECT_GE(beam.StirrupZoneCount(), 6u);
    for (std::size_t i = 1; i <= beam.MainBarCount(); ++i) beamMarks.insert(beam.MainBars[i].Mark);
    for (std::size_t i = 1; i <= beam.StirrupZoneCount(); ++i) beamMarks.insert(beam.StirrupZones[i].Mark);
    for (std::size_t i = 1; i <= beam.ConstructiveBarCount(); ++i) beamMarks.insert(beam.ConstructiveBars[i].Mark);
  }
  for (std::size_t c = 1; c <= m.ColumnStackCount(); ++c) {
    const KCot& stack = m.ColumnStacks[c];
    EXPECT_GT(stack.MainBarCount(), 0u) << stack.Name;
    EXPECT_EQ(stack.TieZoneCount(), 6u) << stack.Name;
    for (std::size_t i = 1; i <= stack.MainBarCount(); ++i) columnMarks.insert(stack.MainBars[i].Mark);
    for (std::size_t i = 1; i <= stack.TieZoneCount(); ++i) columnMarks.insert(stack.TieZones[i].Mark);
  }
  ASSERT_FALSE(beamMarks.empty());
  ASSERT_FALSE(columnMarks.empty());
  EXPECT_EQ(*beamMarks.begin(), 1u);
  // The marks are distinct whole numbers starting at 1, so the largest can equal their number only
  // if none is missing.
  EXPECT_EQ(*beamMarks.rbegin(), beamMarks.size());
  // Columns go on right after the last beam mark. Together with the last two checks this shows
  // that the two ranges do not overlap and fill 1 to ScheduleMarkCount completely.
  EXPECT_EQ(*columnMarks.begin(), beamMarks.size() + 1);
  EXPECT_EQ(*columnMarks.rbegin(), m.ScheduleMarkCount);
  EXPECT_EQ(beamMarks.size() + columnMarks.size(), m.ScheduleMarkCount);
}

}  // namespace
}  // namespace zeb
