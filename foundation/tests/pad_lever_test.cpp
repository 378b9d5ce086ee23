// A pad footing takes its column's sideways forces over the depth from
// level +0.0, where the model's supports stand, down to its base: the
// force acts there, not on the footing's top. Judged by the base's statics
// worked here.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "foundation/pad_footing.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

struct UnitSystem {
  const char* name;
  int length, force;
};
const UnitSystem kUnits[] = {{"m/kN", kLengthM, kForceKn}, {"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}};

// The share of a base b wide that stays in contact under a load N at
// eccentricity e across it (one way, no tension): 1 within the kern (e <=
// b / 6), else 3 (b / 2 - e) / b.
double Share(double e, double b) { return e <= b / 6 ? 1.0 : 3 * (b / 2 - e) / b; }

// The inner column of a steel portal on a pad 2 m deep, first height 1.0
// m, sides 1 : 1.5: uplift 8.73 kN, MY -119.87 kN.m, FX -45.0 kN at the
// support at +0.0. By hand (kN, m; the block 2 m of 19.6133 kN/m3): the
// base turns under my = 119.87 + 45 x 2.0 = 209.87 kN.m (lever 2.0, the
// depth) and N = -8.73 + 1.5 B^2 x 2 x 19.6133 = 58.84 B^2 - 8.73; half
// the base in contact needs e = my / N <= B / 3, which first holds at B =
// 2.3 (e 0.703 <= 0.767; at 2.2, e 0.764 > 0.733). With the lever 1.0 of
// the footing's height (my 164.87) B 2.1 seemed enough: there e = 209.87
// / 250.75 = 0.837 leaves 3 (1.05 - 0.837) / 2.1 = 30 % of the base in
// contact, below half. The same in every unit system, with sideways
// forces of each sign.
TEST(PadLever, SweepAPadTakesTheSidewaysForceOverTheDepthBelowItsSupport) {
  const EngineeringTables tables = test::BuiltInTables();
  auto n_of = [](double b) { return -8.73 + 1.5 * b * b * 2 * 19.6133; };
  ASSERT_GT(209.87 / n_of(2.2), 2.2 / 3);
  ASSERT_LE(209.87 / n_of(2.3), 2.3 / 3);
  ASSERT_LT(Share(209.87 / n_of(2.1), 2.1), 0.5);
  for (const UnitSystem& u : kUnits) {
    for (double sign : {1.0, -1.0}) {
      SCOPED_TRACE(std::string(u.name) + (sign > 0 ? " +" : " -"));
      Model m = test::SmallModel();
      m.Boreholes[1] = test::Profile({test::Layer(40, 2.0f, 36, 0.5f, 4000)});
      const double l = LengthUnitFactor(kLengthM, u.length), f = ForceUnitFactor(kForceKn, u.force);
      test::ScaleIntoUnits(m, u.length, u.force, l, ForceUnitFactor(kForceT, u.force));
      KMong p = test::PadFootingData();
      p.Depth = float(2.0 * l);
      p.InitialHeight = float(1.0 * l);
      p.InitialWidth = float(1.0 * l);
      p.SizeRatio = 1.5f;
      p.ColumnSizeX = p.ColumnSizeY = float(0.4 * l);
      p.CoverA1 = p.CoverA2 = float(0.04 * l);
      test::SetAllRows(p, float(-45 * sign * f), 0, float(-8.73 * f), 0, float(-119.87 * sign * f * l));
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      ASSERT_TRUE(DesignPadFooting(m, p, tables));
      ASSERT_EQ(p.PadFootingOk, 1) << PadFootingRefusal(m, p, tables);
      const double b = p.PlanSizeX / l;
      EXPECT_NEAR(b, 2.3, 1e-4);
      EXPECT_GE(Share(209.87 / n_of(b), b), 0.5);
    }
  }
}

}  // namespace
}  // namespace zeb
