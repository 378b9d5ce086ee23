// A pad whose punching pyramid reaches past its base cannot punch through:
// the soil under the pyramid gives back the whole load. Its resistance then
// equals the load but for the round-off of single sums, which differs from
// one unit system to the next; no such pad is refused, in any unit system.

#include <gtest/gtest.h>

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
const UnitSystem kUnits[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"m/kN", kLengthM, kForceKn}};

// A 1.2 m square pad 1.5 m deep, h 0.6 (h0 0.56), under a 0.4 m column, in
// strong sand: each face of the column stands 0.4 m from its edge, less
// than h0 + 0.2 = 0.76, so the block pushed out runs to every edge and
// the soil under all of the base pushes it back with the whole FZ: by hand
// the resistance is FZ (no contour is left inside the base), never less.
// Checked at FZ 1.00, 1.37, ... 30 T in three unit systems: never refused
// for punching, and designed alike in all three. Before, the comparison
// "FZ > resistance" refused some loads in one unit system and not in
// another (round-off of single sums).
TEST(PadPunchingUnits, SweepAPadThatCannotPunchThroughIsNeverRefusedInAnyUnitSystem) {
  const EngineeringTables tables = test::BuiltInTables();
  int refused_for_punching = 0, checked = 0;
  for (double fz = 1.0; fz <= 30.0; fz += 0.37) {
    int passes = -1;
    for (const UnitSystem& u : kUnits) {
      SCOPED_TRACE(std::string(u.name) + " FZ " + std::to_string(fz));
      Model m = test::SmallModel();
      m.Boreholes[1] = test::Profile({test::Layer(40, 2.0f, 36, 0.5f, 4000)});
      const double l = LengthUnitFactor(kLengthM, u.length), f = ForceUnitFactor(kForceT, u.force);
      test::ScaleIntoUnits(m, u.length, u.force, l, f);
      KMong p = test::PadFootingData();
      p.DesignMode = 0;
      p.Depth = float(1.5 * l);
      p.PlanSizeX = p.PlanSizeY = float(1.2 * l);
      p.FootingHeight = float(0.6 * l);
      p.ColumnSizeX = p.ColumnSizeY = float(0.4 * l);
      p.CoverA1 = p.CoverA2 = float(0.04 * l);
      test::SetAllRows(p, 0, 0, float(fz * f), 0, 0);
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      ASSERT_TRUE(DesignPadFooting(m, p, tables));
      const std::string why = PadFootingRefusal(m, p, tables);
      if (why.find("chọc thủng") != std::string::npos) ++refused_for_punching;
      EXPECT_EQ(why.find("chọc thủng"), std::string::npos) << why;
      if (passes < 0) passes = p.PadFootingOk;
      EXPECT_EQ(p.PadFootingOk, passes);
      ++checked;
    }
  }
  EXPECT_EQ(refused_for_punching, 0);
  EXPECT_GT(checked, 200);
}

}  // namespace
}  // namespace zeb
