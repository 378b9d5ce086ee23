// The storey of the strips of a wall meshed across its length: a floor that
// holds the wall's plane at a level holds every strip of that plane there,
// whichever of the plane's joints its slab or beams meet.
//
// By hand (cm, kG; 250# Rn 110, AII Ra 2800): a strip 1 m long and 0.15 m
// thick under F22 -50 T/m carries N = 50,000 kG with the slenderness moment
// N t (le/t)^2 / 2000 and the accidental 2 cm, e0 = 15 (le/15)^2 / 2000 + 2:
// over a 3.3 m storey e0 = 5.63 cm, over two storeys (6.6 m) 16.52 cm.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/rc/shell_design.h"
#include "design/rc/tests/shell_design_fixture.h"
#include "design/rc/wall_storeys.h"

namespace zeb {
namespace {

using shell_test::Corner;
using shell_test::EqualFacesCarryByHand;
using shell_test::Shells;

// How the floors meet the wall at a floor level.
enum class Floor {
  kBeamsAtBothEnds,   // beams square to the wall into its two end joints
  kBeamAtStart,       // one beam square to the wall into its start joint
  kSlabOnFirstStrip,  // a slab along the first strip's top edge only
  kSlabAlongTheWall,  // a slab along the whole wall
  kLintelsOnly,       // beams running on from the wall's ends in its plane: no floor
};

struct WallCase {
  int across = 3;   // strips along the wall's length (1 m each)
  int high = 1;     // shells a storey
  double storeys[2] = {3.3, 3.3};
  Floor floor = Floor::kBeamsAtBothEnds;
  double dx = 1, dy = 0;  // the wall's direction in plan
  int length = kLengthM, force = kForceT;
};

// The wall of `c` from (2, 5, 0), two storeys, floors at the top of each
// storey but the last (where the wall stops); every strip F22 -50 T/m.
// Shells 1.. run strip by strip along the wall, bottom to top.
void BuildWall(Shells& s, const WallCase& c) {
  std::vector<double> levels;
  for (int k = 0; k <= c.high; ++k) levels.push_back(c.storeys[0] * k / c.high);
  for (int k = 1; k <= c.high; ++k) levels.push_back(c.storeys[0] + c.storeys[1] * k / c.high);
  const auto at = [&](double u, double z) { return std::array<double, 3>{2 + u * c.dx, 5 + u * c.dy, z}; };
  std::vector<std::vector<std::uint32_t>> joints(static_cast<std::size_t>(c.across + 1));
  for (int i = 0; i <= c.across; ++i)
    for (std::size_t k = 0; k < levels.size(); ++k) {
      const auto p = at(i, levels[k]);
      joints[static_cast<std::size_t>(i)].push_back(
          s.Joint(static_cast<std::uint32_t>(1000 + 100 * i + static_cast<int>(k)), p[0], p[1], p[2]));
    }
  const Corner corner = {{-50, 0, 0}};
  std::uint32_t number = 0;
  for (int i = 0; i < c.across; ++i)
    for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
      const auto& a = joints[static_cast<std::size_t>(i)];
      const auto& b = joints[static_cast<std::size_t>(i + 1)];
      s.Add(++number, kShellWall, {a[k], b[k], a[k + 1], b[k + 1]}, 0.15, {corner, corner, corner, corner});
    }
  const double nx = -c.dy, ny = c.dx;  // square to the wall in plan
  const std::size_t floorAt = static_cast<std::size_t>(c.high);
  const double z = levels[floorAt];
  std::uint32_t next = 5000;
  const auto beamTo = [&](std::uint32_t from, const std::array<double, 3>& to) {
    Kpt beam;
    beam.Number = ++next;
    beam.JointI = from;
    beam.JointJ = s.Joint(next, to[0], to[1], to[2]);
    s.model.AppendElement(beam, 0);
  };
  const auto& start = joints.front();
  const auto& end = joints.back();
  switch (c.floor) {
    case Floor::kBeamsAtBothEnds:
      beamTo(end[floorAt], {at(c.across, z)[0] + nx, at(c.across, z)[1] + ny, z});
      [[fallthrough]];
    case Floor::kBeamAtStart:
      beamTo(start[floorAt], {at(0, z)[0] + nx, at(0, z)[1] + ny, z});
      break;
    case Floor::kSlabOnFirstStrip:
    case Floor::kSlabAlongTheWall: {
      const int to = c.floor == Floor::kSlabOnFirstStrip ? 1 : c.across;
      const auto p = at(0, z), q = at(to, z);
      const std::uint32_t a = s.Joint(++next, p[0] + nx, p[1] + ny, z), b = s.Joint(++next, q[0] + nx, q[1] + ny, z);
      KShell& slab = s.Add(++next, kShellSlab,
                           {start[floorAt], joints[static_cast<std::size_t>(to)][floorAt], b, a}, 0.15, {});
      slab.HasDesignData = 0;
      break;
    }
    case Floor::kLintelsOnly:
      beamTo(start[floorAt], at(-1.5, z));
      beamTo(end[floorAt], at(c.across + 1.5, z));
      break;
  }
}

// A core wall 3 m long meshed in three strips across its length, two
// storeys of 3.3 m, its floor at 3.3 m carried on beams that frame into the
// wall's two end joints only. Every strip's storey is 3.3 m: the middle
// strip is held by the floor that holds its plane, as the end strips are.
// With the 1.50 cm2 minimum as two faces of 0.75 cm2 (x = 50,000 / (110 x
// 100) = 4.545 cm), the block carries 110 x 100 x 4.545 x (13 - 2.27) +
// 2800 x 0.75 x 11.5 = 560,700 kG.cm: above 50,000 x (5.63 + 5.5) = 556,500
// over 3.3 m, far below 50,000 x (16.52 + 5.5) = 1,101,000 over 6.6 m.
TEST(WallPlaneStoreys, TheMiddleStripOfACoreWallIsHeldByTheFloorThatHoldsItsEnds) {
  const double N = 50000;
  ASSERT_TRUE(EqualFacesCarryByHand(100, 15, 2, 1.5, 0.75, N, 15 * 22.0 * 22.0 / 2000 + 2));
  ASSERT_FALSE(EqualFacesCarryByHand(100, 15, 2, 1.5, 0.75, N, 15 * 44.0 * 44.0 / 2000 + 2));
  Shells s(kLengthM, kForceT);
  BuildWall(s, WallCase{});
  const std::vector<double> storeys = WallStoreyHeights(s.model);
  ASSERT_EQ(storeys.size(), 7u);
  for (std::size_t i = 1; i <= 6; ++i) EXPECT_NEAR(storeys[i], 3.3, 1e-5) << "shell " << i;
  ShellDesignWorkspace work(s.model);
  std::vector<float> feet;
  for (std::size_t i = 1; i <= 6; ++i) {
    ASSERT_EQ(DesignWallShell(s.model, s.model.Shells[i], work), ShellWorkerOutcome::kDesigned);
    feet.push_back(s.model.Shells[i].CornerResults[1].AsBot1);
  }
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(feet[i], 1.5, 1e-4) << "shell " << i + 1;
}

// Sweep: walls 1 to 4 strips long, 1 or 2 shells a storey, storeys 3.3 and
// 4.5 m (and 4.5 over 3.3), along X, along Y or skew at 30 degrees, in m/T
// and mm/kN, each way a floor meets it. Where a floor meets any joint of
// the plane at the first storey's top (beams at one end or both, a slab on
// one strip or along the wall) every strip's storey is its own storey's
// height; where only lintels in the plane meet it, every strip buckles over
// the whole wall. Each strip's foot carries its N over that length by hand,
// and strips of one storey get the same steel.
TEST(WallPlaneStoreys, SweepEveryMeshAndFloorHoldsEveryStripOfThePlane) {
  int checked = 0;
  const double root3 = std::sqrt(3.0) / 2;
  for (const auto& [length, force] : {std::pair{kLengthM, kForceT}, std::pair{kLengthMm, kForceKn}})
    for (const auto& [dx, dy] : {std::pair{1.0, 0.0}, std::pair{0.0, 1.0}, std::pair{root3, 0.5}})
      for (const auto& [s1, s2] : {std::pair{3.3, 3.3}, std::pair{4.5, 4.5}, std::pair{4.5, 3.3}})
        for (const Floor floor : {Floor::kBeamsAtBothEnds, Floor::kBeamAtStart, Floor::kSlabOnFirstStrip,
                                  Floor::kSlabAlongTheWall, Floor::kLintelsOnly})
          for (int across = 1; across <= 4; ++across)
            for (int high = 1; high <= 2; ++high) {
              WallCase c;
              c.across = across;
              c.high = high;
              c.storeys[0] = s1;
              c.storeys[1] = s2;
              c.floor = floor;
              c.dx = dx;
              c.dy = dy;
              c.length = length;
              c.force = force;
              const std::string what = "units " + std::to_string(length) + " dir " + std::to_string(dx) + " storeys " +
                                       std::to_string(s1) + "/" + std::to_string(s2) + " floor " +
                                       std::to_string(static_cast<int>(floor)) + " across " + std::to_string(across) +
                                       " high " + std::to_string(high);
              Shells s(length, force);
              BuildWall(s, c);
              const double toM = LengthUnitFactor(length, kLengthM);
              const std::vector<double> storeys = WallStoreyHeights(s.model);
              ShellDesignWorkspace work(s.model);
              std::vector<float> first(2, -1);
              for (int i = 0; i < across; ++i)
                for (int k = 0; k < 2 * high; ++k) {
                  const std::size_t shell = static_cast<std::size_t>(i * 2 * high + k + 1);
                  const bool lower = k < high;
                  const double le = floor == Floor::kLintelsOnly ? s1 + s2 : lower ? s1 : s2;
                  EXPECT_NEAR(storeys[shell] * toM, le, 1e-4 * le) << what << " shell " << shell;
                  KShell& wall = s.model.Shells[shell];
                  ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned) << what;
                  const float area = wall.CornerResults[1].AsBot1;
                  const double lc = le * 100, e0 = 15 * (lc / 15) * (lc / 15) / 2000 + 2;
                  if (area > 0) {
                    EXPECT_TRUE(EqualFacesCarryByHand(100, 15, 2, 1.5, area / 2, 50000, e0)) << what << " " << area;
                    EXPECT_TRUE(EqualFacesCarryByHand(100, 15, 1.5, 2, area / 2, 50000, e0)) << what << " " << area;
                  }
                  float& same = first[lower ? 0 : 1];
                  if (same < 0) same = area;
                  EXPECT_NEAR(area, same, 1e-4 * std::max(1.0f, same)) << what << " shell " << shell;
                  ++checked;
                }
            }
  EXPECT_EQ(checked, 2 * 3 * 3 * 5 * (1 + 2 + 3 + 4) * (2 + 4));
}

}  // namespace
}  // namespace zeb
