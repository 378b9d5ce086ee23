// The slab panel calculator against statics: the bars its callouts name
// give at least the area printed beside them, a strip that spans one way
// takes the largest span moment its support moments leave, and a
// cantilever panel is designed from whichever edge holds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "design/rc/shell_result_files.h"
#include "design/rc/slab_panel.h"
#include "design/rc/slab_panel_calculator.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

constexpr int F = kEdgeFixed, H = kEdgeHinged, X = kEdgeFree;
constexpr double kPiHere = 3.14159265358979323846;

// Bars of d mm at s mm give 1000 (pi d^2 / 400) / s cm2 a metre.
double BarsArea(double d, double s) { return 1000 * kPiHere * d * d / 400 / s; }

// 3.6 x 4.5 x 0.10 m fixed all round, 1.2 T/m2, 200#, AI, bars of 8 mm,
// covers 0.015 m (the window's defaults but the sizes and load). An edge
// needs 5.09 cm2/m: 100 / (5.09 / 0.50265) = 9.88 cm, which rounded to the
// nearest cm printed d8a100, 1000 x 0.50265 / 100 = 5.03 cm2/m, 1.3 % short
// of the area beside it; rounded down, a90 gives 5.585.
TEST(SlabPanelStatics, AnEdgesCalloutGivesTheAreaPrintedBesideIt) {
  SlabPanelTexts t;
  t.concreteItem = SlabConcreteDefaultItem(1);  // 200#
  t.side12 = "3,6";
  t.side23 = "4.5";
  t.thickness = "0.10";
  t.load = "1,2";
  CalculatorRecord state;
  ASSERT_TRUE(ReadSlabPanelInputs(t, state).ok());
  ASSERT_TRUE(DesignSlabPanel(state, 1, rc_test::BuiltInTables()));
  const SlabResultTexts labels = SlabResultLabels(state, 1, rc_test::BuiltInTables());
  int seen = 0;
  for (const std::string& r : labels.results)
    if (r.find("Fa=5.09cm2; ") != std::string::npos) {
      ++seen;
      EXPECT_NE(r.find("d8a90"), std::string::npos) << r;
    }
  EXPECT_GE(seen, 1);
}

// The largest sagging moment of a strip L long under q whose ends hold it
// as `a` and `b` (fixed, hinged or free), sampled along it from the
// statics of the strip: end moments qL^2/12 both fixed, qL^2/8 at the fixed
// end of a fixed and hinged one, none hinged; a reaction from the moments'
// difference, M(x) = -Ma + R x - q x^2 / 2.
double LargestSpanMoment(double q, double L, int a, int b) {
  if (a == X || b == X) return 0;  // a cantilever's span hogs
  double Ma = 0, Mb = 0;
  if (a == F && b == F) Ma = Mb = q * L * L / 12;
  else if (a == F) Ma = q * L * L / 8;
  else if (b == F) Mb = q * L * L / 8;
  const double R = q * L / 2 + (Ma - Mb) / L;
  double best = 0;
  for (int i = 0; i <= 4000; ++i) {
    const double x = L * i / 4000;
    best = std::max(best, -Ma + R * x - q * x * x / 2);
  }
  return best;
}

// Every edge pattern, sides either way round, at ratios on both sides of
// 2 and three unit systems: the bars every callout names (the window's in
// whole cm, the slab file's in whole mm) give at least the area beside it,
// and no more than one step above it; a strip spanning one way (ratio above
// 2, or its other edges free) takes the largest span moment by statics
// (9 qL^2/128 fixed and hinged: 3 x 7 m, 1.0 T/m2 gives 0.6328 T.m/m where
// qL^2/16 gave 0.5625) and its fixed ends qL^2/12 or qL^2/8.
TEST(SlabPanelStatics, EveryPatternsCalloutsAndOneWayStripsHoldByStatics) {
  struct Units {
    const char* length;
    int lengthItem, forceItem;
    double m, T;  // one metre, one tonne in the units
  } const units[] = {{"m T", 0, 0, 1, 1}, {"cm kG", 1, 1, 100, 1000}, {"mm kN", 2, 3, 1000, 9.80665}};
  const int kinds[] = {F, H, X};
  const std::array<std::array<double, 2>, 4> sizes = {{{3, 7}, {3.6, 8}, {3.6, 4.5}, {2, 3}}};
  int oneWay = 0, callouts = 0;
  for (const Units& u : units)
    for (const auto& size : sizes)
      for (bool turned : {false, true})
        for (int a : kinds)
          for (int b : kinds)
            for (int c : kinds)
              for (int d : kinds) {
                // Edge codes of the panel as typed: sides 1-2 and 2-3.
                SlabPanelTexts t;
                t.concreteItem = SlabConcreteDefaultItem(1);
                const double s12 = turned ? size[1] : size[0], s23 = turned ? size[0] : size[1];
                const auto typed = [&](double v) {
                  char text[32];
                  std::snprintf(text, sizeof text, "%.10g", v);
                  std::string s = text;
                  std::replace(s.begin(), s.end(), '.', ',');  // as engineers type it
                  return s;
                };
                t.side12 = typed(s12 * u.m);
                t.side23 = typed(s23 * u.m);
                t.thickness = typed(0.12 * u.m);
                t.load = typed(1.0 * u.T / (u.m * u.m));
                t.coverTop = t.coverBottom = typed(0.015 * u.m);
                t.lengthItem = u.lengthItem;
                t.forceItem = u.forceItem;
                t.edgeItems = {a - 1, b - 1, c - 1, d - 1};
                CalculatorRecord state;
                ASSERT_TRUE(ReadSlabPanelInputs(t, state).ok());
                if (!DesignSlabPanel(state, 1, rc_test::BuiltInTables())) continue;
                const SlabPanelRecord& s = state.Slab;
                const std::string what = std::string(u.length) + " " + std::to_string(s12) + "x" +
                                         std::to_string(s23) + " " + std::to_string(a) + std::to_string(b) +
                                         std::to_string(c) + std::to_string(d);
                for (int i = 1; i <= 6; ++i) {
                  const double area = s.SlabSteelAreas[static_cast<std::size_t>(i)];
                  const double spacing = s.SlabBarSpacings[static_cast<std::size_t>(i)];
                  if (!(area > 0)) continue;
                  ++callouts;
                  EXPECT_GE(BarsArea(8, spacing), area * (1 - 1e-6)) << what << " position " << i;
                  if (spacing < 200) {
                    EXPECT_LT(BarsArea(8, spacing + 10), area) << what << " position " << i;
                  }
                  // The slab file's callout of the same area, whole mm.
                  const std::string callout = SlabBarCallout(area, 8);
                  const double mm = std::stod(callout.substr(callout.find('a') + 1));
                  EXPECT_GE(BarsArea(8, mm), area * (1 - 1e-6)) << what << " " << callout;
                  if (mm < 200) {
                    EXPECT_LT(BarsArea(8, mm + 1), area) << what << " " << callout;
                  }
                }
                // Strips spanning the short side L1 between the long edges
                // (or the long side between the short ones when the long
                // edges are free): the one-way rows.
                const bool turnedPanel = s23 < s12;
                const double L1 = std::min(s12, s23), L2 = std::max(s12, s23);
                // Edges in the normalised order: e1, e3 of length L1.
                const std::array<int, 4> code = turnedPanel ? std::array<int, 4>{b, c, d, a}
                                                            : std::array<int, 4>{a, b, c, d};
                const auto edgeMoment = [&](int e) {  // e 1..4 in the normalised order, T.m/m
                  const int own = turnedPanel ? (e % 4) + 1 : e;
                  return s.SlabMoments[static_cast<std::size_t>(own)] / (u.T * u.m / u.m);
                };
                const double M1 = s.SlabMoments[turnedPanel ? 6u : 5u] / u.T;
                const double M2 = s.SlabMoments[turnedPanel ? 5u : 6u] / u.T;
                const bool freeLong = code[1] == X && code[3] == X, freeShort = code[0] == X && code[2] == X;
                const auto strip = [&](double L, int ea, int eb, double span, double ma, double mb) {
                  ++oneWay;
                  const double hand = LargestSpanMoment(1, L, ea, eb);
                  EXPECT_NEAR(span, hand, 1e-4 * std::max(1.0, hand)) << what << " span";
                  const double fixedEnd = ea == F && eb == F ? L * L / 12 : (ea == X || eb == X ? L * L / 2 : L * L / 8);
                  if (ea == F) {
                    EXPECT_NEAR(ma, fixedEnd, 1e-4 * fixedEnd) << what << " edge";
                  }
                  if (eb == F) {
                    EXPECT_NEAR(mb, fixedEnd, 1e-4 * fixedEnd) << what << " edge";
                  }
                };
                if (freeShort && !freeLong)
                  strip(L1, code[1], code[3], M1, edgeMoment(2), edgeMoment(4));
                else if (freeLong && !freeShort)
                  strip(L2, code[0], code[2], M2, edgeMoment(1), edgeMoment(3));
                else if (L2 / L1 > 2 && !freeLong)
                  strip(L1, code[1], code[3], M1, edgeMoment(2), edgeMoment(4));
              }
  EXPECT_GT(oneWay, 100);
  EXPECT_GT(callouts, 1000);
}

// A cantilever panel, one edge fixed and three free: by statics its fixed
// edge takes q l^2 / 2 with l the panel's side across that edge, whichever
// edge it is. A 2 x 3 m balcony fixed along its long edge (l = 2 m, 1.0
// T/m2): 2.00 T.m/m, where it found no scheme; a square 3 x 3 one 4.50
// from each of its four edges (it was refused from edges 2-3 and 4-1).
TEST(SlabPanelStatics, ACantileverPanelIsDesignedFromWhicheverEdgeHoldsIt) {
  struct Case {
    double s12, s23;
    int fixedEdge;  // 1..4
    double moment;
  } const cases[] = {{2, 3, 1, 4.5}, {2, 3, 2, 2.0}, {2, 3, 3, 4.5}, {2, 3, 4, 2.0},
                     {3, 2, 1, 2.0}, {3, 2, 2, 4.5}, {3, 3, 1, 4.5}, {3, 3, 2, 4.5},
                     {3, 3, 3, 4.5}, {3, 3, 4, 4.5}};
  for (const Case& c : cases) {
    SlabPanelRecord p;
    p.SlabSide12 = static_cast<float>(c.s12);
    p.SlabSide23 = static_cast<float>(c.s23);
    p.SlabLoad = 1;
    for (int e = 1; e <= 4; ++e) p.SlabEdgeCodes[static_cast<std::size_t>(e)] = e == c.fixedEdge ? F : X;
    ComputeSlabPanelMoments(p);
    const std::string what = std::to_string(c.s12) + "x" + std::to_string(c.s23) + " edge " + std::to_string(c.fixedEdge);
    ASSERT_EQ(p.SlabSchemeFound, 1) << what;
    for (int e = 1; e <= 4; ++e)
      EXPECT_NEAR(p.SlabMoments[static_cast<std::size_t>(e)], e == c.fixedEdge ? c.moment : 0, 1e-5) << what;
  }
}

}  // namespace
}  // namespace zeb
