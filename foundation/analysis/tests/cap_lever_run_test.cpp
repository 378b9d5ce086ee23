// The soil run alone loads a pile cap's column at its support at +0.0, the
// cap's depth above its base, as the cap's design takes it, not at the
// cap's top: the piles' forces balance the column's sideways force over
// that depth. Judged by the statics of the cap worked here.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"

namespace zeb {
namespace {

using namespace foundationtest;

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
      const KMong& g = j.f();
      double sum = 0, sum_x = 0;
      for (const auto& [pile, force] : PileForces(g, 1)) {
        sum += force / u.Ff;
        sum_x += force / u.Ff * g.Piles[pile].X / u.Lf;
      }
      EXPECT_NEAR(sum, 123.52, 0.01);
      EXPECT_NEAR(sum_x, -fx * 1.5, 0.05);
    }
  }
}

}  // namespace
}  // namespace zeb
