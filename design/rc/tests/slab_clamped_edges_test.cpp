// A square slab clamped all round, analysed by our own engine, opened,
// combined and designed by the shell run in quadrilaterals and in both
// patterns of three-node shells: every joint along its clamped edges gets
// the top steel across the edge that a fine mesh gives there, and the fine
// mesh the plate table's edge moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "design/rc/tests/shell_engine_fixture.h"

namespace zeb {
namespace {

using namespace shell_engine;

constexpr double kSide = 6, kLoad = 1.4;  // m, T/m2

enum class Mesh { kQuads, kRising, kAlternating };

// The slab 6 x 6 x 0.15 m in the XY plane, cells h square, every joint of
// its edge clamped (or its edge y = 0 clamped and the other three hinged,
// held in translation), q = 1.4 T/m2 on every shell. Triangles cut each
// cell along its rising diagonal, or alternately along the rising and the
// falling one; all listed counter-clockwise from above.
ModelText ClampedSlab(double h, Mesh mesh, bool hingedSides = false) {
  ModelText m;
  m.t = 0.15;
  m.uniform = kLoad;
  const int n = static_cast<int>(std::lround(kSide / h));
  const auto node = [n](int i, int j) { return 1 + i + (n + 1L) * j; };
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const char* held = nullptr;
      if (j == 0) held = "U1,U2,U3,R1,R2,R3";
      else if (i == 0 || i == n || j == n) held = hingedSides ? "U1,U2,U3" : "U1,U2,U3,R1,R2,R3";
      m.joints.push_back({node(i, j), h * i, h * j, 0, held});
    }
  long number = 0;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const long a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
      if (mesh == Mesh::kQuads) {
        m.shells.push_back({++number, a, b, c, d});
      } else if (mesh == Mesh::kRising || (i + j) % 2 == 0) {
        m.triangles.push_back({++number, a, b, c});
        m.triangles.push_back({++number, a, c, d});
      } else {
        m.triangles.push_back({++number, a, b, d});
        m.triangles.push_back({++number, b, c, d});
      }
    }
  return m;
}

// The top steel across the edge y = 0 (M22, AsTop2) at each of its joints
// by their X (mm), the least over the shells' corners there.
std::map<long, double> EdgeSteel(const Designed& d, const Units& u) {
  std::map<long, double> out;
  for (std::size_t p = 1; p <= d.model.ShellCount(); ++p) {
    const KShell& s = d.model.Shells[p];
    for (int c = 1; c <= s.CornerCount; ++c) {
      const KNode& node = d.model.Nodes[s.Corners[static_cast<std::size_t>(c)]];
      if (std::abs(node.Y) > 1e-6 * u.m()) continue;
      const long x = std::lround(node.X / u.m() * 1000);
      if (x <= 0 || x >= std::lround(kSide * 1000)) continue;  // the slab's corners carry nothing
      const double top = s.CornerResults[static_cast<std::size_t>(c)].AsTop2;
      const auto it = out.find(x);
      out[x] = it == out.end() ? top : std::min(it->second, top);
    }
  }
  return out;
}

// The plate table (clamped square, any Poisson's ratio at the edge): the
// middle of an edge takes -0.0513 q a^2 = 0.0513 x 1.4 x 36 = 2.585 T.m/m;
// by the standard's single-reinforced section (250#, AII, h0 = 12.5 cm):
// A = 258500 / (110 x 100 x 12.5^2) = 0.1504, zeta = (1 + sqrt(1 - 0.3008))
// / 2 = 0.9181, As = 258500 / (2800 x 0.9181 x 12.5) = 8.04 cm2/m. With its
// other three edges hinged the clamped edge's middle takes -0.0840 q a^2 =
// 4.233 T.m/m (A = 0.2463, zeta = 0.8562, As = 14.13 cm2/m). The fine mesh
// (0.25 m quadrilaterals) gives both within 3 %. Against the fine mesh's
// steel at each joint of the edge (the same X), every mesh an engineer
// uses (quadrilaterals and three-node shells of both
// patterns at 0.5 to 1 m), in three unit systems, gives each joint a metre
// or more from the slab's corners at least 0.9 of it, and no joint more
// than 1.25 times the edge's largest: three-node shells at 1 m gave the
// middle joint 3.29 where 8.07 is needed (41 %), rising ones 5.86 for 6.61
// a metre from the middle (0.887), 0.5 m alternating 4.20 for 7.70; beside
// hinged edges 1 m triangles gave a joint no top steel at all; and 1 m
// alternating ones gave 19.06 where the edge's largest is 8.07 (2.36 times);
// 1 m quadrilaterals gave the joints a metre from the corners 2.31 where the
// fine mesh gives 2.83 (0.818).
TEST(SlabClampedEdges, EveryJointOfAClampedEdgeHasTheFineMeshsSteel) {
  for (const bool hinged : {false, true}) {
    Designed fine;
    AnalyseAndDesign(ClampedSlab(0.25, Mesh::kQuads, hinged), kUnits[0], kShellSlab, fine);
    ASSERT_TRUE(fine.ok);
    const std::map<long, double> reference = EdgeSteel(fine, kUnits[0]);
    ASSERT_TRUE(reference.count(3000));
    const double middle = hinged ? 14.13 : 8.04;
    EXPECT_NEAR(reference.at(3000), middle, 0.03 * middle) << hinged;
    double largest = 0;
    for (const auto& [x, top] : reference) largest = std::max(largest, top);
    struct Case {
      double h;
      Mesh mesh;
    } const cases[] = {{0.5, Mesh::kQuads},       {0.75, Mesh::kQuads},       {1.0, Mesh::kQuads},
                       {0.5, Mesh::kRising},
                       {0.75, Mesh::kRising},     {1.0, Mesh::kRising},       {0.5, Mesh::kAlternating},
                       {0.75, Mesh::kAlternating}, {1.0, Mesh::kAlternating}};
    int n = hinged ? 1 : 0;
    for (const Case& c : cases) {
      const Units& u = kUnits[static_cast<std::size_t>(n++ % 3)];
      const std::string what = std::string(u.length) + (hinged ? " hinged sides" : " clamped round") + " h " +
                               std::to_string(c.h) + " mesh " + std::to_string(static_cast<int>(c.mesh));
      Designed d;
      AnalyseAndDesign(ClampedSlab(c.h, c.mesh, hinged), u, kShellSlab, d);
      ASSERT_TRUE(d.ok) << what;
      const std::map<long, double> steel = EdgeSteel(d, u);
      EXPECT_EQ(steel.size(), static_cast<std::size_t>(std::lround(kSide / c.h)) - 1) << what;
      for (const auto& [x, top] : steel) {
        ASSERT_TRUE(reference.count(x)) << what << " x " << x;
        EXPECT_LE(top, 1.25 * largest) << what << " x " << x << " largest " << largest;
        // Within a metre of the slab's corners the edge's moment falls to
        // nothing and its steel to the minimum, 0.05 % of 12.5 x 100 = 0.625
        // cm2/m, which no mesh resolves: judged from there on.
        if (x < 1000 || x > 5000) continue;
        EXPECT_GE(top, 0.9 * reference.at(x)) << what << " x " << x << " fine " << reference.at(x);
      }
    }
  }
}

}  // namespace
}  // namespace zeb
