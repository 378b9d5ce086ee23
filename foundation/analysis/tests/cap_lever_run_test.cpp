// The soil run alone loads a pile cap's column at its support at +0.0, the
// cap's depth above its base, as the cap's design takes it, not at the
// cap's top: the piles' forces balance the column's sideways force over
// that depth. Judged by the statics of the cap worked here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>
#include <string>
#include <utility>

#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/foundation_model.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"

namespace zeb {
namespace {

using namespace foundationtest;

// The piles' forces of slot 1 summed, and their moment sum R x, in T and
// T.m.
std::pair<double, double> PilesSumAndMoment(const KMong& g, const UnitSystem& u) {
  double sum = 0, sum_x = 0;
  for (const auto& [pile, force] : PileForces(g, 1)) {
    sum += force / u.Ff;
    sum_x += force / u.Ff * g.Piles[pile].X / u.Lf;
  }
  return {sum, sum_x};
}

// A 2.8 m square cap 1.0 m high, 1.5 m deep, on 9 piles of 0.3 m at 1.05 m,
// no soil under the cap; the support's FZ 100 T and FX +-8 T. By hand (T,
// m): the piles carry V = 100 + 2.8 x 2.8 x 1.5 x 2 = 123.52 and, about the
// pile heads' plane, the column's push -FX acting 1.5 above it: sum R x =
// -FX x 1.5 = -/+12 T.m (the cap's top, 1.0 above the base, gave -/+8).
// The sideways force itself the piles take at their heads, in that plane.
TEST(CapLeverRun, ThePilesBalanceTheSidewaysForceOverTheDepthBelowTheSupport) {
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2]}) {
    for (double fx : {8.0, -8.0}) {
      SCOPED_TRACE(std::string(u.Name) + (fx > 0 ? " +" : " -"));
      Job j;
      PlaceIn(j, u);
      j.model.FoundationIterations = 1;
      j.model.MeshDivisionsX = j.model.MeshDivisionsY = 4;
      j.model.MeshDivisionsZ = 2;
      j.model.PileTypes[1].CapacityMethod = 5;
      j.model.PileTypes[1].CompressionCapacity = j.model.PileTypes[1].UpliftCapacity = float(1000 * u.Ff);
      KMong f = PileCapWithoutPilesIn(u, 2.8, 2.8, 1.0);
      for (int i = -1; i <= 1; ++i)
        for (int k = -1; k <= 1; ++k) AddPileIn(f, u, 1.05 * i, 1.05 * k, 100.0 / 9);
      Load(f, {float(fx * u.Ff), 0, float(100 * u.Ff), 0, 0, 0});
      j.model.Foundations = {KMong{}, f};
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
      const auto [sum, sum_x] = PilesSumAndMoment(j.f(), u);
      EXPECT_NEAR(sum, 123.52, 0.01);
      EXPECT_NEAR(sum_x, -fx * 1.5, 0.05);
    }
  }
}


// A cap taller than its depth: the support at +0.0 may stand inside it,
// the depth D above its base, or on its top, h above it; the run, as the
// design, takes the worse of the two levers. A 2.8 m square cap 1.5 m high,
// 1.0 m deep, on 9 piles of 0.35 m at 1.05 m; FZ 200 T, FX 8 T, MY -12 T.m
// (turning against FX). By hand (T, m): V = 200 + 2.8 x 2.8 x 1.5 x 2 =
// 223.52; the moment on the pile group my = -MY - FX lever: over h = 1.5,
// 12 - 8 x 1.5 = 0; over D = 1.0, 12 - 8 x 1.0 = 4 (the worse). Sum x2 =
// 6 x 1.05^2 = 6.615, so the outer rows carry 223.52 / 9 +- 4 x 1.05 /
// 6.615 = 24.836 +- 0.635: the heaviest pile 25.470, the lightest 24.200
// (over h all 24.836).
TEST(CapLeverRun, ACapTallerThanItsDepthCarriesTheWorseOfItsTwoLevers) {
  const UnitSystem& u = kUnitSystems[0];
  Job j;
  PlaceIn(j, u);
  j.model.FoundationIterations = 1;
  j.model.MeshDivisionsX = j.model.MeshDivisionsY = 4;
  j.model.MeshDivisionsZ = 2;
  j.model.PileSettlementMethod = 0;  // each pile its own spring: no group rule
  j.model.PileTypes[1].Size = float(0.35 * u.Lf);
  j.model.PileTypes[1].CapacityMethod = 5;
  j.model.PileTypes[1].CompressionCapacity = float(25.2 * u.Ff);
  j.model.PileTypes[1].UpliftCapacity = float(1000 * u.Ff);
  KMong f = PileCapWithoutPilesIn(u, 2.8, 2.8, 1.5);
  f.Depth = float(1.0 * u.Lf);
  for (int i = -1; i <= 1; ++i)
    for (int k = -1; k <= 1; ++k) AddPileIn(f, u, 1.05 * i, 1.05 * k, 200.0 / 9);
  Load(f, {float(8 * u.Ff), 0, float(200 * u.Ff), 0, float(-12 * u.Ff * u.Lf), 0});
  j.model.Foundations = {KMong{}, f};
  const RunRead run = RunAndRead(j, false);
  ASSERT_TRUE(run.completed) << run.stopped;
  const KMong& g = j.f();
  const auto [sum, sum_x] = PilesSumAndMoment(g, u);
  EXPECT_NEAR(sum, 223.52, 0.02);
  EXPECT_NEAR(sum_x, 4.0, 0.05);  // main: 0 (over h only)
  double heaviest = 0, lightest = 1e9;
  for (std::size_t p = 1; p < g.PileForceMax.size(); ++p) {
    heaviest = std::max(heaviest, double(g.PileForceMax[p]) / u.Ff);
    lightest = std::min(lightest, double(g.PileForceMin[p]) / u.Ff);
  }
  EXPECT_NEAR(heaviest, 25.470, 0.12);
  EXPECT_NEAR(lightest, 24.200, 0.12);
  // Past 25.2 T only over D: the report names the heaviest piles.
  EXPECT_NE(run.told.find("chịu nén"), std::string::npos) << run.told;
}


// Pads and caps with their height below, at and above their depth, pushed
// and turned both ways along X or Y, in three unit systems, run alone: the
// base's springs hold the moment of the worse lever by statics, the
// depth's where the footing is taller than it and the column's moment and
// sideways force turn opposite ways, else max(D, h) as before; a cap's
// piles each at their largest and smallest over both levers; the run with
// the frame stands the footing on the lever worse over its rows. By hand (T, m), a
// 2.8 m square footing, FZ 200: about Y my = -MY - FX L, about X mx = MX -
// FY L; the cap's 9 piles at 1.05 m carry V / 9 +- |m| 1.05 / 6.615, V =
// 200 + 2.8 x 2.8 x max(D, h) x 2.
TEST(CapLeverRun, SweepPadsAndCapsTakeTheWorseLeverAloneAndWithTheFrame) {
  struct Case {
    bool pad;
    double depth, height, fx, my, fy, mx;
    int units;  // index into kUnitSystems
    double lever;  // the worse lever by hand
  };
  const Case cases[] = {
      {false, 1.0, 1.5, 8, -12, 0, 0, 0, 1.0},   // -(-12) - 8 x 1.0 = 4 against 12 - 12 = 0
      {false, 1.0, 1.5, 8, 12, 0, 0, 2, 1.5},    // -12 - 8 x 1.5 = -24 against -20
      {false, 1.0, 1.5, -8, 12, 0, 0, 3, 1.0},   // -12 + 8 = -4 against 0
      {false, 1.0, 1.5, 0, 0, 8, 12, 0, 1.0},    // 12 - 8 x 1.0 = 4 against 0
      // Both ways: over h my 0, mx -12 - 4 x 1.5 = -18, a corner 18 x 1.05
      // / 6.615; over D my 4, mx -16, a corner (4 + 16) x 1.05 / 6.615, the
      // worse; the pile at (0, -1.05) carries the more over h, 18 x 1.05 /
      // 6.615 = 2.857 above V / 9 against 16 x 1.05 / 6.615 = 2.540.
      {false, 1.0, 1.5, 8, -12, 4, -12, 2, 1.0},
      {false, 1.5, 1.0, 8, -12, 0, 0, 0, 1.5},   // h below D: 12 - 12 = 0, D only
      {false, 1.5, 1.5, -8, -12, 0, 0, 2, 1.5},  // h at D: 12 + 12 = 24
      {true, 1.0, 1.5, 8, -12, 0, 0, 3, 1.0},    // as the first cap
      {true, 1.0, 1.5, -8, -12, 0, 0, 0, 1.5},   // 12 + 12 = 24 against 20
      {true, 1.5, 1.0, 8, 12, 0, 0, 2, 1.5},     // h below D: -12 - 12 = -24
  };
  for (const Case& c : cases) {
    const UnitSystem& u = kUnitSystems[c.units];
    SCOPED_TRACE(std::string(u.Name) + (c.pad ? " pad" : " cap") + " D " + std::to_string(c.depth) + " h " +
                 std::to_string(c.height) + " FX " + std::to_string(c.fx) + " FY " + std::to_string(c.fy));
    Job j;
    PlaceIn(j, u);
    j.model.FoundationIterations = 1;
    j.model.PileSettlementMethod = 0;
    j.model.MeshDivisionsX = j.model.MeshDivisionsY = 4;
    j.model.MeshDivisionsZ = 2;
    j.model.PileTypes[1].Size = float(0.35 * u.Lf);
    j.model.PileTypes[1].CapacityMethod = 5;
    j.model.PileTypes[1].CompressionCapacity = j.model.PileTypes[1].UpliftCapacity = float(1000 * u.Ff);
    KMong f = PileCapWithoutPilesIn(u, 2.8, 2.8, c.height);
    f.Depth = float(c.depth * u.Lf);
    if (c.pad) {
      f.FoundationKind = kFoundationPad;
      f.PileTypeIndex = 0;
    } else {
      for (int i = -1; i <= 1; ++i)
        for (int k = -1; k <= 1; ++k) AddPileIn(f, u, 1.05 * i, 1.05 * k, 200.0 / 9);
    }
    Load(f, {float(c.fx * u.Ff), float(c.fy * u.Ff), float(200 * u.Ff), float(c.mx * u.Ff * u.Lf),
             float(c.my * u.Ff * u.Lf), 0});
    j.model.Foundations = {KMong{}, f};
    // With the frame the footing stands on the worse lever for its rows.
    EXPECT_NEAR(FrameLever(j.f()) / u.Lf, c.lever, 1e-6);
    EXPECT_NEAR(SupportRise(j.f()) / u.Lf, c.lever - c.height, 1e-6);
    const RunRead run = RunAndRead(j, false);
    ASSERT_TRUE(run.completed) << run.stopped;
    const KMong& g = j.f();
    const double my = -c.my - c.fx * c.lever, mx = c.mx - c.fy * c.lever;
    // The springs' moments about the base's centre, each node once.
    double sum_x = 0, sum_y = 0;
    std::set<std::int32_t> seen;
    for (std::size_t n = 1; n <= g.BaseSpringCount(); ++n) {
      const KDKbien& row = g.BaseSprings[n];
      if (row.Kind != 1 || row.SpringForces.size() < 2 || !seen.insert(row.Node).second) continue;
      const double force = row.SpringForces[1][2] / u.Ff;
      sum_x += force * g.MeshX.at(row.GridX) / u.Lf;
      sum_y += force * g.MeshY.at(row.GridY) / u.Lf;
    }
    EXPECT_NEAR(sum_x, my, 0.05);
    EXPECT_NEAR(sum_y, mx, 0.05);
    if (c.pad) continue;
    // Each pile's largest and smallest force over both levers by rigid
    // statics: V / 9 + my x / 6.615 + mx y / 6.615.
    const double v = 200 + 2.8 * 2.8 * std::max(c.depth, c.height) * 2;
    std::vector<double> levers = {std::max(c.depth, c.height)};
    if (c.height > c.depth) levers.push_back(c.depth);
    ASSERT_EQ(g.PileForceMax.size(), std::size_t(10));
    for (std::size_t p = 1; p <= 9; ++p) {
      const double x = g.Piles[p].X / u.Lf, y = g.Piles[p].Y / u.Lf;
      double most = -1e9, least = 1e9;
      for (double l : levers) {
        const double force = v / 9 + (-c.my - c.fx * l) * x / 6.615 + (c.mx - c.fy * l) * y / 6.615;
        most = std::max(most, force);
        least = std::min(least, force);
      }
      EXPECT_NEAR(g.PileForceMax[p] / u.Ff, most, 0.12) << "pile " << p;
      EXPECT_NEAR(g.PileForceMin[p] / u.Ff, least, 0.12) << "pile " << p;
    }
    // With the frame the cap stands on FrameLever for every case and its
    // piles are weighed with what the other lever adds by statics; here on
    // the springs of the run alone, which the frame's match (every slot
    // alike, so the worse of the two levers again).
    const std::vector<float> most = g.PileForceMax, least = g.PileForceMin;
    StoreSpringPileForces(j.model, j.f());
    for (std::size_t p = 1; p <= 9; ++p) {
      EXPECT_NEAR(g.PileForceMax[p], most[p], 1e-3 * u.Ff) << "with the frame, pile " << p;
      EXPECT_NEAR(g.PileForceMin[p], least[p], 1e-3 * u.Ff) << "with the frame, pile " << p;
    }
  }
}


// The run with the frame stands a cap taller than its depth on its depth
// where its rows turn it the worse over that (FrameLever): the support
// joint inside the cap, 0.5 m below its top, joined up to the top by a stub
// of the column. The portal's two caps (2.8 m square, 1.5 m high, 1.0 m
// deep, 9 piles) given rows FX 8 against MY -12 (by hand |12 - 8 x 1.0| =
// 4 against |12 - 8 x 1.5| = 0); the run closes and each pile is weighed
// at least at its springs' force.
TEST(CapLeverRun, WithTheFrameACapTallerThanItsDepthStandsOnTheWorseLever) {
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2]}) {
    SCOPED_TRACE(u.Name);
    Job j;
    ASSERT_NO_FATAL_FAILURE(
        OpenPortalWithFootings(j, u, u.Length == kLengthM ? "M" : "CM", u.Force == kForceT ? "TON" : "KGF"));
    j.model.FoundationIterations = 1;
    j.model.MeshDivisionsX = j.model.MeshDivisionsY = 4;
    j.model.MeshDivisionsZ = 2;
    j.model.PileSettlementMethod = 0;
    j.model.PileTypes[1].CapacityMethod = 5;
    j.model.PileTypes[1].CompressionCapacity = j.model.PileTypes[1].UpliftCapacity = float(1000 * u.Ff);
    KMong f = PileCapWithoutPilesIn(u, 2.8, 2.8, 1.5);
    f.Depth = float(1.0 * u.Lf);
    for (int i = -1; i <= 1; ++i)
      for (int k = -1; k <= 1; ++k) AddPileIn(f, u, 1.05 * i, 1.05 * k, 200.0 / 9);
    PlaceUnderThePortal(j, u, f);
    for (std::size_t i = 1; i <= 2; ++i)
      Load(j.f(i), {float(8 * u.Ff), 0, float(200 * u.Ff), 0, float(-12 * u.Ff * u.Lf), 0});
    EXPECT_NEAR(SupportRise(j.f(1)) / u.Lf, -0.5, 1e-6);
    const RunRead run = RunAndRead(j, true);
    ASSERT_TRUE(run.completed) << run.stopped << run.told;
    for (std::size_t i = 1; i <= 2; ++i) {
      const KMong& g = j.f(i);
      const std::map<int, double> springs = PileForces(g, 1);
      ASSERT_EQ(springs.size(), std::size_t(9));
      ASSERT_EQ(g.PileForceMax.size(), std::size_t(10));
      for (const auto& [pile, force] : springs) {
        EXPECT_GT(force, 0) << i << " pile " << pile;
        EXPECT_GE(g.PileForceMax[pile], force - 1e-3 * u.Ff) << i << " pile " << pile;
      }
    }
  }
}

}  // namespace
}  // namespace zeb
