#include <array>
#include <cmath>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "cad/draw.h"
#include "cad/dxf.h"
#include "cad/scene.h"
#include "cad/view.h"

namespace zeb {
namespace {

struct ViewCase {
  const char* name;
  CadPoint along;     // a world direction
  double sx, sy;      // where it points on the screen (x right, y up), unit length
};

class NamedViewTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(NamedViewTest, LooksAlongItsAxis) {
  const ViewCase c = GetParam();
  CadCamera cam;
  cam.SetViewport(200, 100);
  ASSERT_TRUE(cam.SetNamedView(c.name));
  const CadScreenPoint o = cam.ToScreen({0, 0, 0});
  const CadScreenPoint p = cam.ToScreen(c.along);
  const double k = cam.PixelsPerUnit();
  EXPECT_NEAR((p.x - o.x) / k, c.sx, 1e-9) << c.name;
  EXPECT_NEAR(-(p.y - o.y) / k, c.sy, 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Views, NamedViewTest,
    ::testing::Values(ViewCase{"VTOP", {1, 0, 0}, 1, 0}, ViewCase{"VTOP", {0, 1, 0}, 0, 1},
                      ViewCase{"VTOP", {0, 0, 1}, 0, 0}, ViewCase{"VFRONT", {1, 0, 0}, 1, 0},
                      ViewCase{"VFRONT", {0, 0, 1}, 0, 1}, ViewCase{"VFRONT", {0, 1, 0}, 0, 0},
                      ViewCase{"VRIGHT", {0, 1, 0}, 1, 0}, ViewCase{"VRIGHT", {0, 0, 1}, 0, 1},
                      ViewCase{"VRIGHT", {1, 0, 0}, 0, 0},
                      // The space view from the south-east: x runs down to the
                      // right, y up to the right, z straight up.
                      ViewCase{"vise", {1, 0, 0}, 0.7071067811865476, -0.4082482904638631},
                      ViewCase{"VISE", {0, 1, 0}, 0.7071067811865476, 0.4082482904638631},
                      ViewCase{"VISE", {0, 0, 1}, 0, 0.816496580927726}));

TEST(CadCamera, UnknownViewNameIsRefused) {
  CadCamera cam;
  EXPECT_FALSE(cam.SetNamedView("VBOTTOM"));
  EXPECT_TRUE(cam.SetNamedView("VROT"));
}

CadDocument Grid() {
  // Four lines of a 6000 x 3000 frame and a label.
  CadDocument doc;
  CadRef r = 0;
  DrawLine(doc, r, 0, 0, 0, 6000, 0, 0);
  DrawLine(doc, r, 6000, 0, 0, 6000, 0, 3000);
  DrawLine(doc, r, 6000, 0, 3000, 0, 0, 3000);
  DrawLine(doc, r, 0, 0, 3000, 0, 0, 0);
  DrawText(doc, "B1", r, 3000, 0, 250);
  doc.Find(r)->normal = {0, -1, 0};  // read in the frame's plane
  return doc;
}

TEST(CadCamera, ZoomExtentsFitsTheDrawingWithAMargin) {
  const CadDocument doc = Grid();
  const auto scene = BuildScene(doc);
  CadCamera cam;
  cam.SetViewport(800, 600);
  cam.SetNamedView("VFRONT");
  cam.ZoomExtents(scene);
  const CadScreenPoint a = cam.ToScreen({0, 0, 0}), b = cam.ToScreen({6000, 0, 3000});
  // Width governs: 6000 units over 90 % of 800 pixels.
  EXPECT_NEAR(b.x - a.x, 720, 1e-6);
  EXPECT_NEAR(a.y - b.y, 360, 1e-6);
  EXPECT_NEAR((a.x + b.x) / 2, 400, 1e-6);
  EXPECT_NEAR((a.y + b.y) / 2, 300, 1e-6);
}

TEST(CadCamera, PreviousUndoesZoomPanAndViewChanges) {
  const auto scene = BuildScene(Grid());
  CadCamera cam;
  cam.SetViewport(800, 600);
  cam.SetNamedView("VFRONT");
  cam.ZoomExtents(scene);
  const CadScreenPoint fitted = cam.ToScreen({6000, 0, 3000});
  cam.ZoomScale(1.1);
  cam.Pan(30, -20);
  cam.SetNamedView("VISE");
  cam.ZoomWindow({100, 100, 300, 200});
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(cam.ZoomPrevious());
  const CadScreenPoint back = cam.ToScreen({6000, 0, 3000});
  EXPECT_NEAR(back.x, fitted.x, 1e-6);
  EXPECT_NEAR(back.y, fitted.y, 1e-6);
}

TEST(CadCamera, ZoomWindowFillsTheViewWithTheWindow) {
  CadCamera cam;
  cam.SetViewport(400, 400);
  const CadPoint w = cam.ToWorld({150, 150});
  cam.ZoomWindow({100, 100, 200, 200});
  const CadScreenPoint s = cam.ToScreen(w);
  EXPECT_NEAR(s.x, 200, 1e-9);  // the window's centre is the view's centre
  EXPECT_NEAR(s.y, 200, 1e-9);
  EXPECT_NEAR(cam.PixelsPerUnit(), 4, 1e-12);
  cam.ZoomWindow({10, 10, 10.5, 10.2});  // a click is no window
  EXPECT_NEAR(cam.PixelsPerUnit(), 4, 1e-12);
}

TEST(Picking, PointPicksTheNearestWithinToleranceAndWindowTakesWholeEntities) {
  const CadDocument doc = Grid();
  const auto scene = BuildScene(doc);
  CadCamera cam;
  cam.SetViewport(800, 600);
  cam.SetNamedView("VFRONT");
  cam.ZoomExtents(scene);
  const CadScreenPoint right = cam.ToScreen({6000, 0, 1500});
  EXPECT_EQ(PickAt(scene, cam, {right.x + 3, right.y}), 1);
  EXPECT_EQ(PickAt(scene, cam, {right.x + 6, right.y}), -1);
  const CadScreenPoint label = cam.ToScreen({3000 + 100, 0, 100});
  EXPECT_EQ(PickAt(scene, cam, label), 4);
  const CadScreenPoint a = cam.ToScreen({-100, 0, -100});
  const CadScreenPoint b = cam.ToScreen({6100, 0, 1000});
  // Only the bottom beam lies wholly inside; the label (at z 0..250) too.
  EXPECT_EQ(SelectWindow(scene, cam, {a.x, a.y, b.x, b.y}), (std::vector<int>{0, 4}));
  // Crossing takes everything the window touches.
  EXPECT_EQ(SelectWindow(scene, cam, {a.x, a.y, b.x, b.y}, true), (std::vector<int>{0, 1, 3, 4}));
}

TEST(Picking, EntityAtADrawingPointHitsFilledDotsInsideAndLinesNearby) {
  // The preview of joints: dots of radius 150 and position lines.
  CadDocument doc;
  DrawFilledDot(doc, 2, 0, 4000, 300);
  DrawFilledDot(doc, 2, 6000, 4000, 300);
  CadRef r = 0;
  DrawLine(doc, r, 0, 8000, 0, 6000, 8000, 0);
  DrawCircle(doc, r, 3000, 0, 150);  // an outline only
  const auto scene = BuildScene(doc);
  struct Case {
    CadPoint at;
    int expected;
  };
  for (const Case& c : {Case{{60, 4040, 0}, 0}, Case{{6100, 3950, 0}, 1}, Case{{200, 4000, 0}, -1},
                        Case{{3000, 8004, 0}, 2}, Case{{3000, 8020, 0}, -1},
                        Case{{3000, 0, 0}, -1}, Case{{3000, 148, 0}, 3}})
    EXPECT_EQ(EntityAtPoint(scene, c.at, 5), c.expected) << c.at.x << " " << c.at.y;
}

TEST(Scene, ColoursResolveThroughLayersAndBlocks) {
  CadDocument doc;
  SetupDrawingStyles(doc, 1000);
  CadEntity ins;
  ins.kind = CadKind::Insert;
  ins.block = "GachCheo";
  ins.color = 6;
  ins.layer = "Dim";
  doc.AddAsIs(ins);
  CadEntity l = CadLine({0, 0, 0}, {1, 0, 0});
  l.layer = "Axis";
  doc.AddAsIs(l);
  const auto scene = BuildScene(doc);
  ASSERT_EQ(scene[0].strokes.size(), 3u);
  EXPECT_EQ(scene[0].strokes[0].color, 3);  // its own colour
  EXPECT_EQ(scene[0].strokes[1].color, 6);  // by block: the insert's
  EXPECT_EQ(scene[1].strokes[0].color, 5);  // by layer "Axis"
  EXPECT_EQ(scene[1].strokes[0].lineSetting, 100);
}

TEST(Scene, FillSwitchGivesSolidOrHatchedAreasInTheFillColour) {
  CadDocument doc;
  doc.currentColor = 3;
  DrawFilledDot(doc, 5, 0, 0, 20);
  CadRef r = 0;
  DrawRect(doc, r, 0, 0, 100, -100);
  doc.Find(r)->fill = 12;  // a hatch
  DrawRect(doc, r, 0, 0, 100, 100);  // not filled
  const auto scene = BuildScene(doc);
  ASSERT_EQ(scene[0].strokes.size(), 2u);
  EXPECT_TRUE(scene[0].strokes[0].filled);
  EXPECT_FALSE(scene[0].strokes[0].hatched);
  EXPECT_EQ(scene[0].strokes[0].color, 5);
  ASSERT_EQ(scene[1].strokes.size(), 2u);
  EXPECT_TRUE(scene[1].strokes[0].hatched);
  EXPECT_EQ(scene[1].strokes[0].color, 3);
  ASSERT_EQ(scene[2].strokes.size(), 1u);
  EXPECT_FALSE(scene[2].strokes[0].filled);
}

// An arc or a bulge read from someone's drawing may hold any angle: the
// look goes round at most once, in at most 65 points (64 steps a turn),
// and an angle that is no number draws nothing rather than something
// undefined. A quarter arc takes ceil(64 / 4) = 16 steps, 17 points; a
// sweep of 1e300 radians is the whole circle, 64 steps; one of −1e300 goes
// round to its end through less than a turn.
TEST(Scene, AnArcOfAnyAnglesGoesRoundAtMostOnce) {
  const double inf = HUGE_VAL, nan = std::nan("");
  struct Case {
    double a0, a1;
    std::size_t most;  // points at most
  };
  for (const Case& c : {Case{0, M_PI / 2, 17}, Case{0, 1e300, 65}, Case{1e300, 0, 65}, Case{0, -1e300, 65},
                        Case{-1e300, 1e300, 65}, Case{0, inf, 0}, Case{-inf, 0, 0}, Case{0, nan, 0},
                        Case{nan, 0, 0}}) {
    CadDocument doc;
    doc.AddAsIs(CadArc({0, 0, 0}, 1, c.a0, c.a1));
    const auto scene = BuildScene(doc);
    ASSERT_EQ(scene.size(), 1u);
    std::size_t points = 0;
    for (const CadStroke& s : scene[0].strokes) points += s.pts.size();
    EXPECT_LE(points, c.most) << c.a0 << " " << c.a1;
    for (const CadStroke& s : scene[0].strokes) {
      for (const CadPoint& p : s.pts) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.a0 << " " << c.a1;
    }
  }
  // A bulge of no number is a straight segment, as a bulge of 0 is; a
  // bulge of 1 is a half circle in ceil(64 / 2) = 32 steps.
  for (const auto& [bulge, points] : {std::pair{0.0, 2u}, std::pair{nan, 2u}, std::pair{inf, 2u},
                                      std::pair{1.0, 33u}}) {
    CadDocument doc;
    CadEntity pl;
    pl.kind = CadKind::Polyline;
    pl.vertices = {{{0, 0, 0}, bulge}, {{1, 0, 0}, 0}};
    doc.AddAsIs(pl);
    const auto scene = BuildScene(doc);
    ASSERT_EQ(scene.size(), 1u);
    ASSERT_EQ(scene[0].strokes.size(), 1u) << bulge;
    EXPECT_EQ(scene[0].strokes[0].pts.size(), points) << bulge;
  }
}

TEST(Scene, TextPlaneFollowsItsNormal) {
  CadDocument doc;
  CadRef r = 0;
  DrawText3D(doc, "C1", r, 0, 0, 1500, 0, 125);
  doc.Find(r)->normal = {0, -1, 0};  // read in the XZ plane
  CadShape sh;
  ExplodeEntity(doc, *doc.Find(r), sh);
  ASSERT_EQ(sh.labels.size(), 1u);
  EXPECT_NEAR(sh.labels[0].xdir.x, 1, 1e-12);
  EXPECT_NEAR(sh.labels[0].ydir.z, 1, 1e-12);
  doc.Find(r)->normal = {1, 0, 0};  // the YZ plane
  sh = {};
  ExplodeEntity(doc, *doc.Find(r), sh);
  EXPECT_NEAR(sh.labels[0].xdir.y, 1, 1e-12);
  EXPECT_NEAR(sh.labels[0].ydir.z, 1, 1e-12);
}

// A TEXT's width factor (group 41, 1 when the entity has none) is its own:
// the style's width factor is what a CAD program gives a text it creates,
// not a second factor on a text read. Read so, the view draws a text as long
// as every CAD program does, and as long as it is picked.
TEST(Scene, ATextIsDrawnAtItsOwnWidthFactorWhateverItsStyles) {
  // Hand numbers: a glyph of the view's narrow font runs 0.6 of the height,
  // so "12345" of height 2.5 is 0.6 x 2.5 x 5 = 7.5 long at width 1 and
  // 7.5 x 0.75 = 5.625 at width 0.75, whether its style says 0.8, 1 or 2
  // (the style's factor times the text's gave 4.5 for 0.75 under 0.8).
  struct Case {
    const char* styleWidth;
    const char* textWidth;  // nullptr: the TEXT has no group 41
    double length;
  } cases[] = {
      {"0.8", "0.75", 5.625}, {"0.8", nullptr, 7.5},  {"1.0", "0.75", 5.625}, {"1.0", nullptr, 7.5},
      {"0.5", "1.0", 7.5},    {"2.0", "0.5", 3.75},   {"0.75", "2.0", 15.0},  {"2.0", nullptr, 7.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.styleWidth) + " / " + (c.textWidth ? c.textWidth : "none"));
    std::string dxf = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nSTYLE\n 70\n1\n  0\nSTYLE\n  2\nROMANC\n 70\n0\n"
                      " 40\n0.0\n 41\n" + std::string(c.styleWidth) + "\n  3\narial.ttf\n  0\nENDTAB\n  0\nENDSEC\n"
                      "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n10.0\n 20\n20.0\n 30\n0.0\n 40\n2.5\n"
                      "  1\n12345\n  7\nROMANC\n";
    if (c.textWidth) dxf += " 41\n" + std::string(c.textWidth) + "\n";
    dxf += "  0\nENDSEC\n  0\nEOF\n";
    CadDocument doc;
    ASSERT_TRUE(ParseDxf(dxf, doc));
    ASSERT_EQ(doc.Entities().size(), 1u);
    const std::vector<CadShape> scene = BuildScene(doc);
    ASSERT_EQ(scene.size(), 1u);
    ASSERT_EQ(scene[0].labels.size(), 1u);
    EXPECT_NEAR(scene[0].labels[0].width, c.length, 1e-9);
    // What is drawn is what is picked.
    const std::vector<double> box = TextExtent(doc.Entities()[0], &doc);
    EXPECT_NEAR(scene[0].labels[0].width, box[2] - box[0], 1e-9);
  }
}

// The measuring command's dimension in each view of two points 4 apart in
// x, 2 in y and 3 in z: a plane view measures what it shows, the space view
// the distance in space; the text always faces the viewer.
TEST(MeasuredDimension, MeasuresInThePlaneOfTheViewOrInSpace) {
  struct Case {
    const char* view;
    double reads;
  } cases[] = {
      {"VTOP", std::hypot(4, 2)},           // 4.47
      {"VFRONT", 5},                        // hypot(4, 3)
      {"VRIGHT", std::hypot(2, 3)},         // 3.61
      {"VISE", std::sqrt(16.0 + 4 + 9)},    // 5.39
  };
  const CadPoint a{1, 1, 1}, b{5, 3, 4}, place{2, 0, 7};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    CadCamera cam;
    ASSERT_TRUE(cam.SetNamedView(c.view));
    const CadEntity d = MeasuredDimension(cam, a, b, place);
    EXPECT_EQ(d.kind, CadKind::Dimension);
    EXPECT_TRUE(d.aligned);
    EXPECT_NEAR(DimensionMeasurement(d), c.reads, 1e-9);
    // The normal faces the viewer; the dimension line lies in the plane of
    // the first point.
    const CadPoint f = cam.Forward();
    EXPECT_LT(d.normal.x * f.x + d.normal.y * f.y + d.normal.z * f.z, 0);
    const CadPoint off{d.p3.x - a.x, d.p3.y - a.y, d.p3.z - a.z};
    EXPECT_NEAR(off.x * d.normal.x + off.y * d.normal.y + off.z * d.normal.z, 0, 1e-9);
  }
  // A plan dimension as the drawing programs place it keeps measuring in plan.
  CadEntity plan;
  plan.kind = CadKind::Dimension;
  plan.p1 = a;
  plan.p2 = b;
  EXPECT_NEAR(DimensionMeasurement(plan), std::hypot(4, 2), 1e-12);
  plan.aligned = false;
  plan.rotation = M_PI / 2;  // along y only
  EXPECT_NEAR(DimensionMeasurement(plan), 2, 1e-12);
}

TEST(MeasuredDimension, ItsLookLiesInItsPlaneAndItsTextReadsFromTheFront) {
  CadDocument doc;
  SetupDrawingStyles(doc, 1000);
  CadCamera cam;
  cam.SetNamedView("VFRONT");
  // A column 3000 high seen from the front.
  const CadRef ref = doc.Add(MeasuredDimension(cam, {0, 0, 0}, {0, 0, 3000}, {800, 2000, 1500}));
  const std::vector<CadShape> scene = BuildScene(doc);
  ASSERT_EQ(scene.size(), 1u);
  ASSERT_FALSE(scene[0].strokes.empty());
  for (const CadStroke& s : scene[0].strokes)
    for (const CadPoint& p : s.pts) EXPECT_NEAR(p.y, 0, 1e-6);  // all in the plane y = 0
  ASSERT_EQ(scene[0].labels.size(), 1u);
  const CadLabel& text = scene[0].labels[0];
  EXPECT_EQ(text.text, "3000");
  EXPECT_EQ(ReadableLabel(text, cam).origin.x, text.origin.x);  // not turned: it reads as drawn
  EXPECT_EQ(ReadableLabel(text, cam).xdir.z, text.xdir.z);
  EXPECT_NE(doc.Find(ref), nullptr);
}

// A label's frame on the screen: base line and letters' up, per unit.
struct ScreenFrame {
  double xx, xy, yx, yy;
};
ScreenFrame FrameOf(const CadLabel& l, const CadCamera& cam) {
  const CadScreenPoint o = cam.ToScreen(l.origin);
  const CadScreenPoint x = cam.ToScreen({l.origin.x + l.xdir.x, l.origin.y + l.xdir.y, l.origin.z + l.xdir.z});
  const CadScreenPoint y = cam.ToScreen({l.origin.x + l.ydir.x, l.origin.y + l.ydir.y, l.origin.z + l.ydir.z});
  return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y};
}

// The screen box of a label (its four corners).
std::array<double, 4> BoxOf(const CadLabel& l, const CadCamera& cam) {
  std::array<double, 4> box{1e300, 1e300, -1e300, -1e300};
  for (double u : {0.0, l.width})
    for (double v : {0.0, l.height}) {
      const CadScreenPoint p = cam.ToScreen({l.origin.x + l.xdir.x * u + l.ydir.x * v,
                                             l.origin.y + l.xdir.y * u + l.ydir.y * v,
                                             l.origin.z + l.xdir.z * u + l.ydir.z * v});
      box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x), std::max(box[3], p.y)};
    }
  return box;
}

TEST(ReadableLabel, ALabelSeenFromBehindIsTurnedToReadRightOrUpInItsPlace) {
  struct Case {
    const char* name;
    CadPoint xdir, ydir;
    bool turned;
    bool upright;  // reads from below when turned
  } cases[] = {
      {"plan label from above", {1, 0, 0}, {0, 1, 0}, false, false},
      {"front label", {1, 0, 0}, {0, 0, 1}, false, false},
      {"front label seen from behind", {-1, 0, 0}, {0, 0, 1}, true, false},
      {"plan label from below", {1, 0, 0}, {0, -1, 0}, true, false},
      {"upright label from behind", {0, 0, 1}, {1, 0, 0}, true, true},
  };
  CadCamera cam;
  cam.SetNamedView("VFRONT");  // for the plan labels the view from above
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CadCamera view = cam;
    if (std::string(c.name).find("plan") != std::string::npos) view.SetNamedView("VTOP");
    CadLabel l;
    l.text = "C12";
    l.origin = {10, 0, 20};
    l.xdir = c.xdir;
    l.ydir = c.ydir;
    l.width = 3;
    l.height = 1;
    const CadLabel r = ReadableLabel(l, view);
    const ScreenFrame f = FrameOf(r, view);
    // Never mirror-reversed: from the base line to the letters' up turns the
    // way a text drawn on the screen does.
    EXPECT_LT(f.xx * f.yy - f.xy * f.yx, 0);
    if (!c.turned) {
      EXPECT_EQ(r.origin.x, l.origin.x);
      EXPECT_EQ(r.xdir.x, l.xdir.x);
      continue;
    }
    if (c.upright) EXPECT_LT(f.xy, 0);  // the base line runs up the screen
    else EXPECT_GT(f.xx, 0);            // the base line runs to the right
    const auto before = BoxOf(l, view), after = BoxOf(r, view);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(after[k], before[k], 1e-9) << k;
  }
}

}  // namespace
}  // namespace zeb
