// The foundation detail drawing: an entity dump of small caps and footings,
// checked against positions worked out by hand from the cap's sizes (mm,
// plan origin (0, 0); section 1-1 below, section 2-2 right of the plan).

#include "foundation/detail_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cad/draw.h"
#include "foundation/tests/detail_drawing_fixture.h"

namespace zeb {
namespace {

using test::BuiltInTables;

TEST(DetailDrawingTexts, CalloutsAndLevels) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {MeshCalloutText(12, 1000.0 * 0.2f, true), "Ø12a200"},  // 0.2 m is 200.0000030 mm
      {MeshCalloutText(12, 50, true), "Ø12a 50"},             // padded to three characters
      {MeshCalloutText(10, 149.6, true), "Ø10a150"},          // rounded to whole mm
      {MeshCalloutText(12, 50, false), "Ø12a50"},
      {MeshCalloutText(16, 1000.0 * 0.15f, false), "Ø16a150"},
      {TieCalloutText(8, 1000.0 * 0.1f), "%%c8a100"},
      {LevelText(0), "±0.000"},
      {LevelText(-1.5f), "-1.500"},
      {LevelText(2.25f), "2.250"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Plan of the 2 x 2 m cap, piles at (+-0.5, +-0.5): PX = PY = (500, 1500),
// the chain below 500 + 1000 + 500 on y = -200 and 2000 on y = -400; the chain
// right of the plan likewise on x = 2200 and 2400.
TEST(DetailDrawingPlan, FourPileCapChainsAndPositions) {
  CadDocument doc;
  SetupDetailDrawingStyles(doc);
  const EngineeringTables tables = BuiltInTables();
  ScheduleState state;
  FoundationDetailFrame fr(doc, test::DrawingModel(), test::FourPileCap(), tables, state);
  DrawPilePlan(fr, 0);
  EXPECT_EQ(fr.PX, (std::vector<double>{0, 500, 1500}));
  EXPECT_EQ(fr.PY, (std::vector<double>{0, 500, 1500}));

  const auto below = test::Dimensions(doc, [](const CadEntity& e) { return e.p1.y == 0 && e.p2.y == 0; });
  EXPECT_EQ(below, (std::vector<test::Dim>{{0, 500, -200}, {500, 1500, -200}, {1500, 2000, -200}, {0, 2000, -400}}));
  const auto right = test::Dimensions(doc, [](const CadEntity& e) { return e.p1.x == 2000 && e.p2.x == 2000; });
  EXPECT_EQ(right, (std::vector<test::Dim>{{0, 500, 2200}, {500, 1500, 2200}, {1500, 2000, 2200}, {0, 2000, 2400}}));
  for (const CadEntity& e : doc.Entities()) {
    if (e.kind == CadKind::Dimension) {
      EXPECT_EQ(e.color, 1);
    }
  }

  // Four round piles of 0.3 m: circles of radius 150 at the pile centres.
  std::vector<std::pair<double, double>> centres;
  for (const CadEntity& e : doc.Entities())
    if (e.kind == CadKind::Circle) {
      EXPECT_NEAR(e.radius, 150, 1e-3);
      EXPECT_EQ(e.color, 3);
      centres.push_back({e.p1.x, e.p1.y});
    }
  EXPECT_EQ(centres, (std::vector<std::pair<double, double>>{{500, 500}, {1500, 500}, {500, 1500}, {1500, 1500}}));
  // Section marks at the ends of the two cuts.
  EXPECT_EQ(test::TextsAt(doc), (std::vector<test::Placed>{{"%%u 1", -150, 1000, 80},
                                                          {"%%u 1", 2450, 1000, 80},
                                                          {"2|", 1000, -600, 80},
                                                          {"2|", 1000, 2050, 80}}));
}

TEST(DetailDrawingPlan, PilesCloserThanATenMillionthOfAMetreShareAChainPoint) {
  struct Case {
    float second;
    std::vector<double> PX;
  } cases[] = {
      {0.5f + 4e-6f, {0, 1500}},         // 4 um apart: one position
      {0.5f + 5e-5f, {0, 1500, 1500.05}},  // 50 um apart: two
      {-0.5f, {0, 500, 1500}},
  };
  const EngineeringTables tables = BuiltInTables();
  for (const Case& c : cases) {
    CadDocument doc;
    ScheduleState state;
    KMong f = test::FourPileCap();
    test::SetPiles(f, {{0.5f, 0.5f}, {c.second, -0.5f}});
    FoundationDetailFrame fr(doc, test::DrawingModel(), f, tables, state);
    DrawPilePlan(fr, 0);
    ASSERT_EQ(fr.PX.size(), c.PX.size()) << c.second;
    for (std::size_t i = 1; i < c.PX.size(); ++i) EXPECT_NEAR(fr.PX[i], c.PX[i], 1e-3) << c.second;
  }
}

// SizeX 3, SizeY 2: K = 1000, the break line from (2000, 2000) to (3000, 1000);
// the X bars every 200 from y = 1950 stop below y = 1000 (five bars, the last
// at 1150), the Y bars every 200 from x = 2950 stop left of x = 2000.
TEST(DetailDrawingPlan, ReinforcementStaysInsideTheCornerTriangle) {
  CadDocument doc;
  const EngineeringTables tables = BuiltInTables();
  ScheduleState state;
  KMong f = test::FourPileCap();
  f.PlanSizeX = 3;
  FoundationDetailFrame fr(doc, test::DrawingModel(), f, tables, state);
  DrawPlanReinforcement(fr);
  std::vector<double> xBars, yBars;
  bool breakLine = false;
  for (const CadEntity& e : doc.Entities()) {
    if (e.kind != CadKind::Line) continue;
    if (e.color == 7) breakLine = e.p1 == CadPoint{2000, 2000, 0} && e.p2 == CadPoint{3000, 1000, 0};
    if (e.color != 4) continue;
    if (e.p1.y == e.p2.y) {
      xBars.push_back(e.p1.y);
      EXPECT_EQ(e.p1.x, 2975);
      EXPECT_NEAR(e.p2.x, 4000 - e.p1.y, 1e-3);  // 2050 + (1950 - y): 50 short of the break line
    } else {
      yBars.push_back(e.p1.x);
    }
  }
  EXPECT_TRUE(breakLine);
  ASSERT_EQ(xBars.size(), 5u);
  EXPECT_NEAR(xBars.back(), 1150, 1e-3);
  ASSERT_EQ(yBars.size(), 5u);
  EXPECT_NEAR(yBars.back(), 2150, 1e-3);
  // The tie outline and 2 x 6 starter dots of 24 at 37 inside the column.
  int dots = 0;
  for (const CadEntity& e : doc.Entities()) dots += e.kind == CadKind::Circle && e.fill == 1 && e.radius == 12;
  EXPECT_EQ(dots, 12);
}

TEST(DetailDrawingPlan, NoColumnBarsDrawsNoReinforcementButTheCallouts) {
  CadDocument doc;
  const EngineeringTables tables = BuiltInTables();
  ScheduleState state;
  KMong f = test::FourPileCap();
  f.ColumnBarDiameter = 0;
  FoundationDetailFrame fr(doc, test::DrawingModel(), f, tables, state);
  DrawPlanReinforcement(fr);
  EXPECT_EQ(doc.Count(), 0);
  DrawPlanBarCallouts(fr);
  // a = 2000 - 50 - 300 = 1650: bubble at (1120, 2250), callout at (1250, 2250);
  // e = 2000 - 50 - 100 = 1850: bubble at (2330, 2250), callout at (1900, 2250).
  EXPECT_EQ(test::TextsAt(doc), (std::vector<test::Placed>{{"3", 1120, 2250, 75.6},
                                                          {"Ø12a200", 1250, 2250, 63},
                                                          {"4", 2330, 2250, 75.6},
                                                          {"Ø12a200", 1900, 2250, 63}}));
}

// Section 1-1 of the 2 x 2 m cap, 0.8 thick: ys = -1000, yc = -1200, yb = -2000.
// Section 2-2: xs = 3500, ys = 2200, yc = 2000, yb = 1200.
TEST(DetailDrawingSections, LowerLayerFollowsTheLongerSide) {
  struct Case {
    float sx, sy;
    double line1, dots1, line2, dots2;  // above yb
  } cases[] = {
      {2, 2, 60, 72, 90, 70},  // equal: X bars lower in both sections
      {3, 2, 60, 72, 90, 70},
      {2, 3, 90, 72, 60, 70},
  };
  const EngineeringTables tables = BuiltInTables();
  for (const Case& c : cases) {
    CadDocument doc;
    ScheduleState state;
    KMong f = test::FourPileCap();
    f.PlanSizeX = c.sx;
    f.PlanSizeY = c.sy;
    f.TopDiameterX = f.TopDiameterY = 0;  // only the bottom mesh's dots
    FoundationDetailFrame fr(doc, test::DrawingModel(), f, tables, state);
    DrawPilePlan(fr, 0);
    const int plan = doc.Count();
    DrawFoundationSection1(fr);
    const double yb1 = -2000, xs2 = 1000.0 * c.sx + 1500, yb2 = 1000.0 * c.sy + 200 - 1000;
    const int section1 = doc.Count();
    DrawFoundationSection2(fr);
    EXPECT_EQ(fr.x0, xs2);
    EXPECT_TRUE(test::HasLine(doc, plan, section1, 25, yb1 + c.line1, 1000.0 * c.sx - 25, yb1 + c.line1, 4))
        << c.sx << " " << c.sy;
    EXPECT_EQ(test::DotHeights(doc, plan, section1), (std::vector<double>{yb1 + c.dots1})) << c.sx;
    EXPECT_TRUE(test::HasLine(doc, section1, doc.Count(), xs2 + 25, yb2 + c.line2, xs2 + 1000.0 * c.sy - 25,
                              yb2 + c.line2, 4))
        << c.sx << " " << c.sy;
    EXPECT_EQ(test::DotHeights(doc, section1, doc.Count()), (std::vector<double>{yb2 + c.dots2})) << c.sx;
  }
}

// Top bars in section 1-1 need X bars; with Y bars only, section 2-2 alone
// shows the top mesh: its dots at yc - 45 (yc = 2000), 14 of them.
TEST(DetailDrawingSections, TopMeshFollowsItsOwnDiameter) {
  struct Case {
    int dx, dy;
    std::vector<double> section1, section2;  // dot heights: bottom mesh, then top
  } cases[] = {
      {10, 10, {-1928, -1245}, {1270, 1955}},
      {0, 10, {-1928}, {1270, 1955}},
      {10, 0, {-1928, -1245}, {1270}},
  };
  const EngineeringTables tables = BuiltInTables();
  for (const Case& c : cases) {
    CadDocument doc;
    ScheduleState state;
    KMong f = test::FourPileCap();
    f.TopDiameterX = static_cast<std::int16_t>(c.dx);
    f.TopDiameterY = static_cast<std::int16_t>(c.dy);
    FoundationDetailFrame fr(doc, test::DrawingModel(), f, tables, state);
    DrawFoundationSection1(fr);
    const int one = doc.Count();
    DrawFoundationSection2(fr);
    EXPECT_EQ(test::DotHeights(doc, 0, one), c.section1) << c.dx << " " << c.dy;
    EXPECT_EQ(test::DotHeights(doc, one, doc.Count()), c.section2) << c.dx << " " << c.dy;
  }
}

// Ties every 100 from ys - 50 = -1050 down to yb + 150 = -1850: nine, from
// x = 825 to 1175 (column 0.4 centred at 1000, 25 inside its faces), although
// 1000 x 0.1f is a little over 100.
TEST(DetailDrawingSections, TiesEveryHundredDownToTheFoot) {
  CadDocument doc;
  const EngineeringTables tables = BuiltInTables();
  ScheduleState state;
  FoundationDetailFrame fr(doc, test::DrawingModel(), test::FourPileCap(), tables, state);
  DrawFoundationSection1(fr);
  std::vector<double> ties;
  for (const CadEntity& e : doc.Entities())
    if (e.kind == CadKind::Line && test::Near(e.p1.x, 825) && test::Near(e.p2.x, 1175) && e.p1.y == e.p2.y) ties.push_back(e.p1.y);
  ASSERT_EQ(ties.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(ties[i], -1050 - 100 * i, 1e-3);

  // Spacing 0: one tie, and the drawing ends.
  CadDocument one;
  KMong f = test::FourPileCap();
  f.TieSpacing = 0;
  FoundationDetailFrame fr0(one, test::DrawingModel(), f, tables, state);
  DrawFoundationSection1(fr0);
  int count = 0;
  for (const CadEntity& e : one.Entities())
    count += e.kind == CadKind::Line && test::Near(e.p1.x, 825) && test::Near(e.p2.x, 1175) && e.p1.y == e.p2.y;
  EXPECT_EQ(count, 1);
}

TEST(DetailDrawingSections, LevelTitlesCalloutsAndPileStubs) {
  CadDocument doc;
  const EngineeringTables tables = BuiltInTables();
  ScheduleState state;
  KMong f = test::FourPileCap();
  f.CapTopLevel = 0;
  FoundationDetailFrame fr(doc, test::DrawingModel(), f, tables, state);
  DrawPilePlan(fr, 0);
  const int plan = doc.Count();
  DrawFoundationSection1(fr);
  const auto texts = test::TextsAt(doc, plan);
  // Level at (xs - 550, ys - 50); bottom dots' callout at (xs + W + 100, yb + 250);
  // top mesh (q = 1000 - 200 - 200 = 600): bubble (70, -1025), callout (200, -1025);
  // tie mark at (xr + 500, yc + 125), callout at (xr + 100, yc + 175); title.
  const std::vector<test::Placed> want = {
      {"±0.000", -550, -1050, 63},    {"4", 2480, -1750, 75.6},      {"Ø12a200", 2100, -1750, 63},
      {"5", 70, -1025, 75.6},         {"Ø10a150", 200, -1025, 63},   {"2", 1700, -1075, 63},
      {"%%c8a100", 1300, -1025, 63},  {"%%u1-1", 930, -2950, 80},
  };
  EXPECT_EQ(texts, want);
  // Two pile stubs of 300 with their heads at yb + 50.
  EXPECT_TRUE(test::HasLine(doc, plan, doc.Count(), 350, -1950, 650, -1950, 3));
  EXPECT_TRUE(test::HasLine(doc, plan, doc.Count(), 1350, -1950, 1650, -1950, 3));
  // The lean-concrete bed hangs 100 below the cap and is hatched.
  int beds = 0;
  for (int i = plan; i < doc.Count(); ++i) {
    const CadEntity& e = doc.At(i);
    if (e.kind != CadKind::Rect) continue;
    ++beds;
    EXPECT_NEAR(e.p1.x, -50, 1e-3);
    EXPECT_NEAR(e.p1.y, -2000, 1e-3);
    EXPECT_EQ(e.width, 2100);
    EXPECT_EQ(e.height, -100);
    EXPECT_EQ(e.hatchPattern, "AR-CONC");
    EXPECT_EQ(e.hatchScale, 0.8);
  }
  EXPECT_EQ(beds, 1);
}

TEST(DetailDrawingNotes, PileCapacitiesConcreteAndSteel) {
  CadDocument doc;
  const EngineeringTables tables = BuiltInTables();
  ScheduleState state;
  FoundationDetailFrame fr(doc, test::DrawingModel(), test::FourPileCap(), tables, state);
  DrawFoundationSection1(fr);
  DrawFoundationSection2(fr);
  const int before = doc.Count();
  ASSERT_TRUE(DrawFoundationNotes(fr));
  // Section 2-2: xs = 3500, yb = 1200: heading at (3500, 0), lines from (3600, -150).
  EXPECT_EQ(test::TextsAt(doc, before),
            (std::vector<test::Placed>{
                {"%%uGhi chú:", 3500, 0, 80},
                {"- Sức chịu tải dự kiến của cọc   45Tấn; sức chịu tải kéo dự kiến của cọc Rn=12 Tấn", 3600, -150, 63},
                {"- Bê tông mác   250# có cường độ Rn=110 Kg/cm2", 3600, -250, 63},
                {"- Cốt thép nhóm AII  có cường độ Ra=2800 kg/cm2", 3600, -350, 63},
                // h 0.8 m less the bars' 0.04 m above the bottom face.
                {"- Thép đáy tính với chiều cao làm việc h0=760 mm (h=800 mm, a=40 mm)", 3600, -450, 63},
                {"- Lót móng bằng bê tông gạch vỡ mác #50 dày 100 mm", 3600, -550, 63},
            }));
  for (int i = before; i < doc.Count(); ++i) EXPECT_EQ(doc.At(i).style, "VnArialH");

  // A grade outside the table stops before the notes.
  KMong bad = test::FourPileCap();
  bad.ConcreteGrade = 9;
  FoundationDetailFrame frBad(doc, test::DrawingModel(), bad, tables, state);
  const int count = doc.Count();
  EXPECT_FALSE(DrawFoundationNotes(frBad));
  EXPECT_EQ(doc.Count(), count);
}

}  // namespace
}  // namespace zeb
