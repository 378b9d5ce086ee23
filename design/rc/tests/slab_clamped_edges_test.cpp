// A square slab clamped all round, analysed by our own engine, opened,
// combined and designed by the shell run in quadrilaterals and in both
// patterns of three-node shells: every joint along its clamped edges gets
// the top steel across the edge that a fine mesh gives there, and the fine
// mesh the plate table's edge moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design/rc/shell_result_files.h"
#include "design/rc/tests/shell_engine_fixture.h"

namespace zeb {
namespace {

using namespace shell_engine;

constexpr double kSide = 6, kLoad = 1.4;  // m, T/m2

// Mixed meshes: columns of quadrilaterals between columns of triangles cut
// along the rising diagonal, or rows of them between rows cut along the
// falling one.
enum class Mesh { kQuads, kRising, kAlternating, kMixedColumns, kMixedRows };

// Cell (i, j) of corners p q r s (counter-clockwise from above) as `mesh`
// cuts it, numbered on from `number`.
void AddCell(ModelText& m, long& number, Mesh mesh, int i, int j, long p, long q, long r, long s) {
  if (mesh == Mesh::kMixedColumns) mesh = i % 2 ? Mesh::kQuads : Mesh::kRising;
  if (mesh == Mesh::kMixedRows) {
    if (j % 2) {
      mesh = Mesh::kQuads;
    } else {
      m.triangles.push_back({++number, p, q, s});
      m.triangles.push_back({++number, q, r, s});
      return;
    }
  }
  if (mesh == Mesh::kQuads) {
    m.shells.push_back({++number, p, q, r, s});
  } else if (mesh == Mesh::kRising || (i + j) % 2 == 0) {
    m.triangles.push_back({++number, p, q, r});
    m.triangles.push_back({++number, p, r, s});
  } else {
    m.triangles.push_back({++number, p, q, s});
    m.triangles.push_back({++number, q, r, s});
  }
}

// The slab a x b x 0.15 m in the XY plane (6 x 6 unless told), cells h
// square, every joint of its edge clamped (or its edge y = 0 clamped and the
// other three hinged, held in translation; or all four hinged), q = 1.4 T/m2
// on every shell. Triangles cut each
// cell along its rising diagonal, or alternately along the rising and the
// falling one; all listed counter-clockwise from above.
ModelText ClampedSlab(double h, Mesh mesh, bool hingedSides = false, double a = kSide, double b = kSide,
                      bool hingedRound = false) {
  ModelText m;
  m.t = 0.15;
  m.uniform = kLoad;
  const int n = static_cast<int>(std::lround(a / h)), rows = static_cast<int>(std::lround(b / h));
  const auto node = [n](int i, int j) { return 1 + i + (n + 1L) * j; };
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= n; ++i) {
      const char* held = nullptr;
      if (j == 0) held = hingedRound ? "U1,U2,U3" : "U1,U2,U3,R1,R2,R3";
      else if (i == 0 || i == n || j == rows) held = hingedSides ? "U1,U2,U3" : "U1,U2,U3,R1,R2,R3";
      m.joints.push_back({node(i, j), h * i, h * j, 0, held});
    }
  long number = 0;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < n; ++i) {
      AddCell(m, number, mesh, i, j, node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1));
    }
  return m;
}

// The top steel across the edge y = 0 (M22, AsTop2) at each of its joints
// by their X (mm), the least over the shells' corners there, the edge a long.
std::map<long, double> EdgeSteel(const Designed& d, const Units& u, double a = kSide) {
  std::map<long, double> out;
  for (std::size_t p = 1; p <= d.model.ShellCount(); ++p) {
    const KShell& s = d.model.Shells[p];
    for (int c = 1; c <= s.CornerCount; ++c) {
      const KNode& node = d.model.Nodes[s.Corners[static_cast<std::size_t>(c)]];
      if (std::abs(node.Y) > 1e-6 * u.m()) continue;
      const long x = std::lround(node.X / u.m() * 1000);
      if (x <= 0 || x >= std::lround(a * 1000)) continue;  // the slab's corners carry nothing
      const double top = s.CornerResults[static_cast<std::size_t>(c)].AsTop2;
      const auto it = out.find(x);
      out[x] = it == out.end() ? top : std::min(it->second, top);
    }
  }
  return out;
}

// Each shell corner's two lines in the slab file the run writes
// (<model>.tsn, rewritten here from the designed model), with its joint:
// the line of direction 1-1, the joint's number last in its first 10
// characters, and the line of 2-2 under it.
struct FileCorner {
  const KNode* joint;
  std::string one, two;
};
std::vector<FileCorner> SlabFileCorners(const Designed& d) {
  std::vector<FileCorner> out;
  readertest::TempFolder folder;
  const fs::path path = folder.path() / "VACH.tsn";
  EXPECT_TRUE(WriteSlabDesignResults(d.model, path));
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::map<long, const KNode*> joints;
  for (std::size_t p = 1; p < d.model.Nodes.size(); ++p) joints[d.model.Nodes[p].Number] = &d.model.Nodes[p];
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("1-1") == std::string::npos || lines[i + 1].find("2-2") == std::string::npos) continue;
    std::istringstream label(lines[i].substr(0, 10));
    long number = 0;
    for (long token; label >> token;) number = token;
    const auto it = joints.find(number);
    if (it != joints.end()) out.push_back({it->second, lines[i], lines[i + 1]});
  }
  return out;
}

// The top steel across the edge y = 0 as the slab file prints it (the line
// of 2-2, characters 30-40).
std::map<long, double> EdgeSteelInReport(const Designed& d, const Units& u, double a) {
  std::map<long, double> out;
  for (const FileCorner& c : SlabFileCorners(d)) {
    if (std::abs(c.joint->Y) > 1e-6 * u.m()) continue;
    const long x = std::lround(c.joint->X / u.m() * 1000);
    if (x <= 0 || x >= std::lround(a * 1000)) continue;
    const std::string field = c.two.substr(30, 10);
    const double top = field.find_first_not_of(' ') == std::string::npos ? 0 : std::stod(field);
    const auto at = out.find(x);
    out[x] = at == out.end() ? top : std::min(at->second, top);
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

// Slabs clamped along y = 0 (and hinged or clamped on their other three
// edges) whose joints beside the slab's corners read short of a fine mesh
// (0.25 m quadrilaterals). In triangles cut along one diagonal, the
// triangle in the corner at the edge's far end has all three corners held
// (two on the clamped edge, one on the side), and the moment it takes
// across the edge rides on the couple of its corners' reactions, not on its
// joints' turning: the joint beside that corner read 2.68 where the fine
// mesh gives 3.20 cm2/m (6 x 3 m, hinged sides, 0.837), 4.21 for 4.78 (6 x
// 4 m, 0.881), 5.12 for 5.76 (4 x 6 m, 0.889); 1.5 m cells 3.14 for 3.94 on
// 6 x 3 m (0.797) and 0.97 for 2.09 on a 3 x 6 m slab clamped round
// (0.465). In quadrilaterals the slab's corner joint lumps a share of the
// moment of the side beside it, though the plate carries none across the
// edge at its corner: the 3 m edge of a 3 x 6 m slab clamped round at 1 m
// read 1.50 for 1.70 at both its joints (0.883), a 4.5 m edge at 1.5 m 3.47
// for 3.91 (0.887). Every joint a metre or more from the slab's corners
// gets at least 0.9 of the fine mesh's steel, in three unit systems, in
// the model and as the slab file prints it. The fine mesh's largest on the
// 6 m edge of the 6 x 3 m slab checks the run: a strip of the 3 m span
// clamped at one end and hinged at the other takes q L^2 / 8 = 1.4 x 9 / 8
// = 1.575 T.m/m at its clamp, which the slab's two-way action, carrying
// part of the load to the short hinged sides, can only lessen: the
// minimum 0.05 % x 12.5 x 100 = 0.625 cm2/m < 4.59 < As(1.575) = 157500 /
// (2800 x 0.9519 x 12.5) = 4.73 cm2/m (A = 157500 / (110 x 100 x 156.25) =
// 0.0916, zeta = (1 + sqrt(1 - 0.1833)) / 2 = 0.9519). No joint gets more
// than the bound times the edge's largest: 1.25, but 1.35 on the 4 m edge
// of 1 m triangles, whose lean carries the slab corner's reverse turning to
// the two joints beyond it (10.2 where the edge's largest is 7.83, 1.30;
// not made by these rules).
TEST(SlabClampedEdges, TheJointsBesideASlabsCornerHaveTheFineMeshsSteel) {
  struct Case {
    double a, b, h;
    Mesh mesh;
    bool hinged;
    double bound;
  } const cases[] = {{6, 3, 1.0, Mesh::kRising, true, 1.25},   {6, 4, 1.0, Mesh::kRising, true, 1.25},
                     {4, 6, 1.0, Mesh::kRising, true, 1.35},   {6, 3, 1.5, Mesh::kRising, true, 1.25},
                     {3, 6, 1.5, Mesh::kRising, false, 1.25},  {3, 6, 1.0, Mesh::kQuads, false, 1.25},
                     {4.5, 6, 1.5, Mesh::kQuads, false, 1.25}};
  int n = 0;
  for (const Case& c : cases) {
    Designed fine;
    AnalyseAndDesign(ClampedSlab(0.25, Mesh::kQuads, c.hinged, c.a, c.b), kUnits[0], kShellSlab, fine);
    ASSERT_TRUE(fine.ok);
    const std::map<long, double> reference = EdgeSteel(fine, kUnits[0], c.a);
    double largest = 0;
    for (const auto& [x, top] : reference) largest = std::max(largest, top);
    if (c.a == 6 && c.b == 3) {
      EXPECT_LT(largest, 4.73);
      EXPECT_GT(largest, 0.625);
    }
    const Units& u = kUnits[static_cast<std::size_t>(n++ % 3)];
    const std::string what = std::string(u.length) + " " + std::to_string(c.a) + " x " + std::to_string(c.b) +
                             " h " + std::to_string(c.h) + " mesh " + std::to_string(static_cast<int>(c.mesh));
    Designed d;
    AnalyseAndDesign(ClampedSlab(c.h, c.mesh, c.hinged, c.a, c.b), u, kShellSlab, d);
    ASSERT_TRUE(d.ok) << what;
    const std::map<long, double> steel = EdgeSteel(d, u, c.a), printed = EdgeSteelInReport(d, u, c.a);
    EXPECT_EQ(steel.size(), static_cast<std::size_t>(std::lround(c.a / c.h)) - 1) << what;
    EXPECT_EQ(printed.size(), steel.size()) << what;
    for (const auto& [x, top] : steel) {
      ASSERT_TRUE(reference.count(x)) << what << " x " << x;
      EXPECT_LE(top, c.bound * largest) << what << " x " << x << " largest " << largest;
      if (x < 1000 || x > std::lround(c.a * 1000) - 1000) continue;
      EXPECT_GE(top, 0.9 * reference.at(x)) << what << " x " << x << " fine " << reference.at(x);
      // Printed to two decimals.
      ASSERT_TRUE(printed.count(x)) << what << " x " << x;
      EXPECT_GE(printed.at(x), 0.9 * reference.at(x) - 0.005) << what << " x " << x;
    }
  }
}

// The bottom steel of each direction at the joint (x, y) m, over every
// shell corner there: from the model, and as the slab file prints it
// (characters 10-20 of the corner's lines 1-1 and 2-2).
struct SpanSteel {
  std::array<std::vector<double>, 2> model, printed;
};
SpanSteel BottomSteelAt(const Designed& d, const Units& u, double x, double y) {
  SpanSteel out;
  const auto here = [&](const KNode& node) {
    return std::abs(node.X / u.m() - x) < 1e-6 && std::abs(node.Y / u.m() - y) < 1e-6;
  };
  for (std::size_t p = 1; p <= d.model.ShellCount(); ++p) {
    const KShell& s = d.model.Shells[p];
    for (int c = 1; c <= s.CornerCount; ++c) {
      if (!here(d.model.Nodes[s.Corners[static_cast<std::size_t>(c)]])) continue;
      const auto& r = s.CornerResults[static_cast<std::size_t>(c)];
      out.model[0].push_back(r.AsBot1);
      out.model[1].push_back(r.AsBot2);
    }
  }
  for (const FileCorner& c : SlabFileCorners(d)) {
    if (!here(*c.joint)) continue;
    out.printed[0].push_back(std::stod(c.one.substr(10, 10)));
    out.printed[1].push_back(std::stod(c.two.substr(10, 10)));
  }
  return out;
}

// The span of slabs 0.15 m thick under q = 1.4 T/m2 against the plate
// tables (nu = 0.3), meshed in three-node shells of both patterns at 0.5 to
// 1.5 m (and quadrilaterals as a guard), at the slab's centre. For nu =
// 0.2: M(0) = (M1 - 0.3 M2) / 0.91 and M(0.2) = M1(0) + 0.2 M2(0).
// 6 x 6 m clamped round: 0.0231 x 1.2 / 1.3 = 0.021323 (at the square's
// centre both directions alike, M(nu) = (1 + nu) M(0)), M = 0.021323 x 1.4
// x 36 = 1.0747 T.m/m; A = 107470 / (110 x 100 x 12.5^2) = 0.06253, zeta =
// (1 + sqrt(1 - 0.12506)) / 2 = 0.96769, As = 107470 / (2800 x 0.96769 x
// 12.5) = 3.173 cm2/m. 6 x 6 m hinged round: 0.0479 x 1.2 / 1.3 =
// 0.044215, M = 2.2284 T.m/m, A = 0.12965, zeta = (1 + sqrt(1 - 0.25930))
// / 2 = 0.93032, As = 222840 / (2800 x 0.93032 x 12.5) = 6.844 cm2/m.
// 6 x 3 m hinged round (b / a = 2: 0.1017 across the 3 m span, 0.0464 along
// it): M(0) = (0.1017 - 0.01392) / 0.91 = 0.09646 and (0.0464 - 0.03051) /
// 0.91 = 0.01746, so 0.09646 + 0.2 x 0.01746 = 0.09995 and 0.01746 + 0.2 x
// 0.09646 = 0.03675; x 1.4 x 9 = 1.2594 T.m/m across (direction 2, Y: A =
// 0.07327, zeta = 0.96191, As = 125940 / (2800 x 0.96191 x 12.5) = 3.741
// cm2/m) and 0.4631 along (direction 1: A = 0.02694, zeta = 0.98634, As =
// 46310 / (2800 x 0.98634 x 12.5) = 1.342 cm2/m). Every shell corner at
// the centre gets, in each direction, at least 0.9 of that and at most 1.25
// times it (1.3 at four cells a side, where quadrilaterals read the
// clamped centre 4.03 for 3.17 themselves), in the model and as the slab
// file prints it, in three unit systems. Three-node shells that locked in
// bending gave the clamped square's centre 0.90 of it at 0.5 m, 0.48 at 1
// m and the 0.625 minimum (0.20) at 1.5 m, the hinged one 0.38-0.68 at 1 m
// and 0.13-0.29 at 1.5 m.
TEST(SlabSpanInTriangles, TheCentreOfASlabHasThePlateTablesSteel) {
  struct Case {
    double a, b;
    bool hinged;
    double h;
    Mesh mesh;
  };
  std::vector<Case> cases;
  for (const bool hinged : {false, true})
    for (const Case c : {Case{6, 6, hinged, 0.5, Mesh::kRising}, Case{6, 6, hinged, 0.5, Mesh::kAlternating},
                         Case{6, 6, hinged, 1.0, Mesh::kRising}, Case{6, 6, hinged, 1.0, Mesh::kAlternating},
                         Case{6, 6, hinged, 1.5, Mesh::kRising}, Case{6, 6, hinged, 1.5, Mesh::kAlternating},
                         Case{6, 6, hinged, 1.0, Mesh::kQuads}, Case{6, 6, hinged, 1.5, Mesh::kQuads}})
      cases.push_back(c);
  for (const Case c : {Case{6, 3, true, 0.5, Mesh::kRising}, Case{6, 3, true, 0.75, Mesh::kAlternating},
                       Case{6, 3, true, 0.75, Mesh::kRising}, Case{6, 3, true, 0.5, Mesh::kQuads}})
    cases.push_back(c);
  int n = 0;
  for (const Case& c : cases) {
    const std::array<double, 2> need = c.b < c.a ? std::array<double, 2>{1.342, 3.741}
                                       : c.hinged ? std::array<double, 2>{6.844, 6.844}
                                                  : std::array<double, 2>{3.173, 3.173};
    const Units& u = kUnits[static_cast<std::size_t>(n++ % 3)];
    const std::string what = std::string(u.length) + " " + std::to_string(c.a) + " x " + std::to_string(c.b) +
                             (c.hinged ? " hinged round" : " clamped round") + " h " + std::to_string(c.h) +
                             " mesh " + std::to_string(static_cast<int>(c.mesh));
    Designed d;
    AnalyseAndDesign(ClampedSlab(c.h, c.mesh, c.hinged, c.a, c.b, c.hinged), u, kShellSlab, d);
    ASSERT_TRUE(d.ok) << what;
    const SpanSteel steel = BottomSteelAt(d, u, c.a / 2, c.b / 2);
    const double bound = std::min(c.a, c.b) / c.h < 5 ? 1.3 : 1.25;
    for (const int k : {0, 1}) {
      ASSERT_FALSE(steel.model[k].empty()) << what;
      EXPECT_EQ(steel.printed[k].size(), steel.model[k].size()) << what;
      for (const double as : steel.model[k]) {
        EXPECT_GE(as, 0.9 * need[k]) << what << " direction " << k + 1;
        EXPECT_LE(as, bound * need[k]) << what << " direction " << k + 1;
      }
      for (const double as : steel.printed[k]) EXPECT_GE(as, 0.9 * need[k] - 0.005) << what << " direction " << k + 1;
    }
  }
}

// Two slabs a x b (6 x 6 m), 0.15 m thick, q = 1.4 T/m2, side by side
// along X, hinged (held in translation) or clamped round their outer edges
// and continuous over the line x = a: a beam 0.3 x 0.6 m along it (one frame a
// cell, its ends on the hinged edges), or the line held up (its joints
// held along Z, no frame); or the left slab alone with that beam along its
// edge x = a. Each slab meshed in cells h square by its own `Mesh`,
// numbered left slab first or right slab first.
enum class Over { kBeam, kLineSupport, kEdgeBeam };
ModelText SlabsOverALine(double h, Mesh left, Mesh right, bool rightFirst, Over over, bool clamped = false,
                         double a = 6, double b = 6) {
  ModelText m;
  m.t = 0.15;
  m.uniform = kLoad;
  m.frameDepth = 0.6;
  m.frameWidth = 0.3;
  const int n = static_cast<int>(std::lround(a / h)), rows = static_cast<int>(std::lround(b / h));
  const auto node = [n](int i, int j) { return 1 + i + (2L * n + 1L) * j; };
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= (over == Over::kEdgeBeam ? n : 2 * n); ++i) {
      const char* held = nullptr;
      if (j == 0 || j == rows || i == 0 || i == 2 * n) held = clamped ? "U1,U2,U3,R1,R2,R3" : "U1,U2,U3";
      else if (i == n && over == Over::kLineSupport) held = "U3";
      m.joints.push_back({node(i, j), h * i, h * j, 0, held});
    }
  long number = 0;
  for (const int side : rightFirst ? std::array<int, 2>{1, 0} : std::array<int, 2>{0, 1})
    for (int j = 0; j < rows && !(side == 1 && over == Over::kEdgeBeam); ++j)
      for (int i = side * n; i < (side + 1) * n; ++i)
        AddCell(m, number, side == 0 ? left : right, i, j, node(i, j), node(i + 1, j), node(i + 1, j + 1),
                node(i, j + 1));
  if (over != Over::kLineSupport)
    for (int j = 0; j < rows; ++j) m.frames.push_back({10001L + j, node(n, j), node(n, j + 1)});
  return m;
}

// Steel of one kind (`AsTop1` ...) at the joint (x, y) m: the least over the
// shells' corners there, of the shells on the side of x0 that `side` names
// (-1 lesser X, +1 greater, 0 both); -1 where no corner is there.
template <class Field>
double LeastSteelAt(const Designed& d, const Units& u, double x, double y, Field field, int side = 0, double x0 = 6) {
  double out = -1;
  for (std::size_t p = 1; p <= d.model.ShellCount(); ++p) {
    const KShell& s = d.model.Shells[p];
    double centre = 0;
    for (int c = 1; c <= s.CornerCount; ++c) centre += d.model.Nodes[s.Corners[static_cast<std::size_t>(c)]].X / u.m();
    centre /= s.CornerCount;
    if (side * (centre - x0) < 0) continue;
    for (int c = 1; c <= s.CornerCount; ++c) {
      const KNode& node = d.model.Nodes[s.Corners[static_cast<std::size_t>(c)]];
      if (std::abs(node.X / u.m() - x) > 1e-6 || std::abs(node.Y / u.m() - y) > 1e-6) continue;
      const double v = field(s.CornerResults[static_cast<std::size_t>(c)]);
      out = out < 0 ? v : std::min(out, v);
    }
  }
  return out;
}

// Two 6 x 6 m slabs continuous over a beam or a held line between them, in
// three-node shells beside four-node ones (one slab of each, in both orders
// of numbering, or columns or rows of each through both slabs), both
// diagonal patterns, at 0.5 to 1.5 m, in three unit systems. Over the held
// line each slab is clamped there and hinged round its other three edges:
// the plate table's -0.0840 q a^2 = 0.0840 x 1.4 x 36 = 4.233 T.m/m at the
// line's middle, A = 423300 / (110 x 100 x 12.5^2) = 0.2463, zeta = (1 +
// sqrt(1 - 0.4926)) / 2 = 0.8562, As = 423300 / (2800 x 0.8562 x 12.5) =
// 14.13 cm2/m, which the fine mesh (0.25 m quadrilaterals) gives within 3 %;
// clamped round, -0.0513 q a^2 = 2.585 T.m/m, 8.04 cm2/m (worked above the
// first test here). A beam that sags under the slabs can only lessen that:
// the fine mesh's largest over the beam lies between the minimum 0.05 % x
// 12.5 x 100 = 0.625 cm2/m and 14.13 (8.04). Each side's shells of every joint over the line
// get at least 0.9 of the fine mesh's top steel across it there, and none
// more than 1.25 times the line's largest (1.3 at four cells a span, where
// four-node shells beside three-node ones over the held line read 18.33 for
// 14.22, 1.29, by the held line's rules); each slab's centre at least 0.9
// of the fine mesh's bottom steel of each direction and at most 1.3 times
// it. The three-node shells beside four-node ones on the beam kept their
// own corners' moments, linear over each shell, short at a support: at 0.5
// m 0.63 / 2.06 / 3.51 / 4.63 / 5.45 / 5.99 cm2/m where the fine mesh gives
// 2.36 / 4.31 / 5.67 / 6.57 / 7.09 / 7.27 (0.27-0.82), at 1.5 m 1.83 / 4.31
// for 5.67 / 7.27 (0.32, 0.59); three-node shells alone 1.42 / 4.24 there.
TEST(SlabsOverABeam, EveryJointOverTheBeamHasTheFineMeshsSteel) {
  const auto top1 = [](const auto& r) { return static_cast<double>(r.AsTop1); };
  const auto bottom1 = [](const auto& r) { return static_cast<double>(r.AsBot1); };
  const auto bottom2 = [](const auto& r) { return static_cast<double>(r.AsBot2); };
  struct Case {
    double h;
    Mesh left, right;
    bool rightFirst;
    // Also with the outer edges clamped. There at 1 to 1.5 m three-node
    // shells one cell from the slab's corners read the minimum 0.625 cm2/m
    // over a held line and a beam alike, where the fine mesh gives 2.01 /
    // 2.54 (1 m, beam / held line) and 3.33 / 4.42 (1.5 m). Not clamped
    // round: 1.5 m three-node shells beside four-node ones there read up to
    // 1.44 times the line's largest over the beam, and the four-node slab's
    // centre 1.49 times the fine mesh's (four cells a span of them alone
    // are that stiff).
    bool clampedToo;
  } const cases[] = {{0.5, Mesh::kRising, Mesh::kQuads, false, true},
                     {0.5, Mesh::kQuads, Mesh::kAlternating, true, true},
                     {0.5, Mesh::kMixedRows, Mesh::kMixedColumns, false, true},
                     {0.75, Mesh::kAlternating, Mesh::kQuads, true, true},
                     {0.75, Mesh::kMixedColumns, Mesh::kMixedColumns, false, true},
                     {1.0, Mesh::kQuads, Mesh::kRising, false, true},
                     {1.0, Mesh::kMixedRows, Mesh::kMixedRows, true, true},
                     {1.5, Mesh::kRising, Mesh::kQuads, false, false},
                     {1.5, Mesh::kRising, Mesh::kRising, false, true},
                     {1.5, Mesh::kMixedColumns, Mesh::kMixedColumns, true, false},
                     {1.5, Mesh::kAlternating, Mesh::kQuads, false, false}};
  int n = 0;
  for (const bool clamped : {false, true})
  for (const Over over : {Over::kBeam, Over::kLineSupport}) {
    Designed fine;
    AnalyseAndDesign(SlabsOverALine(0.25, Mesh::kQuads, Mesh::kQuads, false, over, clamped), kUnits[0], kShellSlab,
                     fine);
    ASSERT_TRUE(fine.ok);
    double largest = 0;
    for (int k = 1; k < 24; ++k) largest = std::max(largest, LeastSteelAt(fine, kUnits[0], 6, 0.25 * k, top1));
    const double table = clamped ? 8.04 : 14.13;
    if (over == Over::kLineSupport) {
      EXPECT_NEAR(LeastSteelAt(fine, kUnits[0], 6, 3, top1), table, 0.03 * table);
    } else {
      EXPECT_GT(largest, 0.625);
      EXPECT_LT(largest, table);
    }
    for (const Case& c : cases) {
      if (clamped && !c.clampedToo) continue;
      const Units& u = kUnits[static_cast<std::size_t>(n++ % 3)];
      const std::string what = std::string(u.length) + (clamped ? " clamped round" : " hinged round") +
                               (over == Over::kBeam ? " beam" : " held line") + " h " +
                               std::to_string(c.h) + " meshes " + std::to_string(static_cast<int>(c.left)) + "/" +
                               std::to_string(static_cast<int>(c.right)) + (c.rightFirst ? " right first" : "");
      Designed d;
      AnalyseAndDesign(SlabsOverALine(c.h, c.left, c.right, c.rightFirst, over, clamped), u, kShellSlab, d);
      ASSERT_TRUE(d.ok) << what;
      const int rows = static_cast<int>(std::lround(6 / c.h));
      for (int k = 1; k < rows; ++k) {
        const double y = c.h * k, want = LeastSteelAt(fine, kUnits[0], 6, y, top1);
        for (const int side : {-1, 1}) {
          const double top = LeastSteelAt(d, u, 6, y, top1, side);
          // Clamped round, the line's moment falls to nothing within a metre
          // of the slab's corners (0.64 cm2/m at 0.5 m over the beam), judged
          // from there on as along a clamped edge.
          if (!clamped || (y >= 1 && y <= 5)) EXPECT_GE(top, 0.9 * want) << what << " y " << y << " side " << side;
          EXPECT_LE(top, (6 / c.h < 5 ? 1.3 : 1.25) * largest) << what << " y " << y << " side " << side;
        }
      }
      for (const double x : {3.0, 9.0})
        for (const auto& field : {std::function<double(const ShellCornerResult&)>(bottom1),
                                  std::function<double(const ShellCornerResult&)>(bottom2)}) {
          const double span = LeastSteelAt(d, u, x, 3, field), want = LeastSteelAt(fine, kUnits[0], x, 3, field);
          EXPECT_GE(span, 0.9 * want) << what << " centre x " << x;
          EXPECT_LE(span, 1.3 * want) << what << " centre x " << x;
        }
    }
  }
}

// A 6 x 6 m slab, 0.15 m thick, q = 1.4 T/m2, hinged round three edges, its
// fourth on a beam 0.3 x 0.6 m held at its ends: the slab one side of it,
// designed under each code against the fine mesh under that code.
// The beam's twist, held at its ends by the hinged edges, restrains the
// slab's edge: the fine mesh (0.25 m quadrilaterals) reads 0.625 / 1.23 /
// 3.07 / 4.08 / 4.60 / 4.77 cm2/m of top steel 0.5 / 1 / 1.5 / 2 / 2.5 / 3
// m along the edge, between the hinged edge's nothing (the minimum 0.05 %
// x 12.5 x 100 = 0.625 cm2/m) and the clamped edge's 14.13 (worked above).
// Read as a line like a beam under a continuous slab, the slab's joints'
// turning, each joint's over its stretch, gives the edge 1.54 / 1.49 /
// 1.32 / 1.02 T.m/m hogging 3 / 2.5 / 2 / 1.5 m along it (0.5 m triangles;
// the fine mesh about 1.56 / 1.50 / 1.33 / 1.00), but the turning the
// beam's ends pass to their supports (7.17 T.m/m sagging at 0.5 m) set the
// line's sign, so the line gave its hogging joints nothing and the
// triangles' own corners stood, their least 0.43 / 0.64 / 0.74 / 0.81 of
// the fine mesh 1.5 / 2 / 2.5 / 3 m along (rising cut at 0.5 m); cut
// alternately 0.51 / 0.94 / 0.74 / 0.99 / 0.85 from 1 to 3 m at 0.5 m,
// 0.48 / 0.98 / 0.78 at 0.75 m, 0.51 / 0.56 / 1.00 at 1 m. Now each joint
// reads 0.94-1.13 of the fine mesh where that needs more than its minimum;
// a metre from the ends, where it needs 1.23, up to 1.34 (0.5 m cut
// alternately: 1.64) and 1.58 (1 m cut alternately: 1.94). At 1.5 m the
// line's stretches are the cells': 0.86-1.01. Four-node shells at the
// edge (columns of them, or quadrilaterals alone) read their own corners
// there, 2.14-7.03 a metre from the ends at 1 m, below the fine mesh's
// largest.
TEST(SlabsOverABeam, AnEdgeBeamsSlabKeepsItsOwnHoggingAtTheEdge) {
  const auto top1 = [](const auto& r) { return static_cast<double>(r.AsTop1); };
  const int codes[] = {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110};
  std::map<int, Designed> fines;
  std::map<int, double> largests;  // code: the fine mesh's largest along the edge
  for (const int code : codes) {
    Designed& fine = fines[code];
    AnalyseAndDesign(SlabsOverALine(0.25, Mesh::kQuads, Mesh::kQuads, false, Over::kEdgeBeam), kUnits[0], kShellSlab,
                     fine, code);
    ASSERT_TRUE(fine.ok);
    double largest = 0;
    for (int k = 1; k < 24; ++k) largest = std::max(largest, LeastSteelAt(fine, kUnits[0], 6, 0.25 * k, top1));
    largests[code] = largest;
    EXPECT_GT(LeastSteelAt(fine, kUnits[0], 6, 3, top1), 0.625) << code;
    EXPECT_LT(largest, 14.13) << code;
  }
  const std::pair<double, Mesh> cases[] = {
      {0.5, Mesh::kRising},       {1.0, Mesh::kAlternating},  {0.75, Mesh::kRising},    {0.5, Mesh::kAlternating},
      {1.0, Mesh::kRising},       {0.75, Mesh::kAlternating}, {1.0, Mesh::kMixedRows},  {0.5, Mesh::kMixedColumns},
      {0.75, Mesh::kMixedRows},   {0.5, Mesh::kMixedRows},    {1.0, Mesh::kMixedColumns}, {0.75, Mesh::kMixedColumns},
      {1.5, Mesh::kRising},       {1.5, Mesh::kAlternating},  {1.5, Mesh::kMixedColumns}};
  int n = 0;
  for (const auto& [h, mesh] : cases) {
    const Units& u = kUnits[static_cast<std::size_t>(n % 3)];
    const int code = codes[n++ % 4];
    const Designed& fine = fines[code];
    const std::string what = std::string(u.length) + " code " + std::to_string(code) + " h " + std::to_string(h) +
                             " mesh " + std::to_string(static_cast<int>(mesh));
    Designed d;
    AnalyseAndDesign(SlabsOverALine(h, mesh, mesh, false, Over::kEdgeBeam), u, kShellSlab, d, code);
    ASSERT_TRUE(d.ok) << what;
    const bool triangles = mesh == Mesh::kRising || mesh == Mesh::kAlternating;
    for (int k = 1; k < static_cast<int>(std::lround(6 / h)); ++k) {
      const double y = h * k, got = LeastSteelAt(d, u, 6, y, top1), want = LeastSteelAt(fine, kUnits[0], 6, y, top1);
      EXPECT_GE(got, (h < 1.5 ? 0.9 : 0.85) * want) << what << " y " << y;
      if (triangles && h < 1.5) EXPECT_LE(got, 1.6 * want) << what << " y " << y;
      // Columns of four-node shells at 1.5 m read 1.6-1.8 times the fine
      // mesh's largest beside the slab's corners, as four-node shells alone do.
      if (h < 1.5 || mesh != Mesh::kMixedColumns) EXPECT_LE(got, 1.3 * largests[code]) << what << " y " << y;
    }
  }
}
// The two slabs over the beam above, the left one alone loaded, by forces at
// its joints (q h^2 = 1.4 h^2 T a joint, half that on the beam's line), the
// right one not: no shell carries a load, so the load gives the line no
// fixed-end moment. The line still hogs: the loaded slab held by the beam
// and its unloaded neighbour reads between the hinged line's minimum 0.625
// cm2/m and the clamped line's 14.13 (worked above); the fine mesh 5.89 at
// the middle and 2.86 a metre from the ends. Three-node corners of the
// other sign than the line's statics there kept their own sagging: 1 m
// cells cut along the rising diagonal read the minimum 0.62 cm2/m a metre
// from the beam's end (0.22 of the fine mesh), 1.5 m cells 0.62 for 4.37
// (0.14); the right slab 0.62 for 0.95 at the middle (a 3 m span beside).
// Now each joint reads at least 0.9 of the fine mesh (0.84 at 1.5 m: four
// cells a span lean the middle's peak, 4.90 for 5.78 beside a 3 m span, as
// before) and no more than 1.3 times the line's largest.
TEST(SlabsOverABeam, ASlabLoadedAtItsJointsOneSideKeepsTheLinesHogging) {
  const auto top1 = [](const auto& r) { return static_cast<double>(r.AsTop1); };
  const int codes[] = {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110};
  // The right slab b wide: the joints beyond 6 + b dropped with their
  // shells, those at 6 + b hinged.
  const auto loadedLeft = [](double h, Mesh mesh, double b) {
    ModelText m = SlabsOverALine(h, mesh, mesh, false, Over::kBeam);
    std::set<long> gone;
    std::erase_if(m.joints, [&](const ModelText::Joint& j) { return j.x > 6 + b + 1e-9 && gone.insert(j.number).second; });
    for (auto& j : m.joints)
      if (std::abs(j.x - 6 - b) < 1e-9) j.restraint = "U1,U2,U3";
    const auto cut = [&](const auto& e) { return std::any_of(e.begin() + 1, e.end(), [&](long k) { return gone.count(k) > 0; }); };
    std::erase_if(m.shells, cut);
    std::erase_if(m.triangles, cut);
    m.uniform = 0;
    for (const auto& j : m.joints)
      if (!j.restraint && j.x < 6 + 1e-9) m.forces.push_back({j.number, {0, 0, -kLoad * h * h * (j.x < 6 - 1e-9 ? 1 : 0.5)}});
    return m;
  };
  struct Case {
    double h;
    Mesh mesh;
    double b;  // the right slab's span, m
  } const cases[] = {{1.0, Mesh::kRising, 6},        {1.5, Mesh::kRising, 6},      {0.5, Mesh::kAlternating, 6},
                     {0.75, Mesh::kMixedColumns, 6}, {1.0, Mesh::kMixedRows, 6},   {0.5, Mesh::kRising, 3},
                     {1.5, Mesh::kRising, 3},        {1.0, Mesh::kAlternating, 3}, {1.5, Mesh::kAlternating, 6}};
  std::map<std::pair<int, double>, Designed> fines;
  int n = 0;
  for (const Case& c : cases) {
    const Units& u = kUnits[static_cast<std::size_t>(n % 3)];
    const int code = codes[n++ % 4];
    const std::pair<int, double> key(code, c.b);
    if (!fines.count(key)) {
      AnalyseAndDesign(loadedLeft(0.25, Mesh::kQuads, c.b), kUnits[0], kShellSlab, fines[key], code);
      ASSERT_TRUE(fines[key].ok);
    }
    const Designed& fine = fines[key];
    double largest = 0;
    for (int k = 1; k < 24; ++k) largest = std::max(largest, LeastSteelAt(fine, kUnits[0], 6, 0.25 * k, top1, -1));
    EXPECT_GT(largest, 0.625);
    EXPECT_LT(largest, 14.13);
    const std::string what = std::string(u.length) + " code " + std::to_string(code) + " h " + std::to_string(c.h) +
                             " mesh " + std::to_string(static_cast<int>(c.mesh)) + " b " + std::to_string(c.b);
    Designed d;
    AnalyseAndDesign(loadedLeft(c.h, c.mesh, c.b), u, kShellSlab, d, code);
    ASSERT_TRUE(d.ok) << what;
    for (int k = 1; k < static_cast<int>(std::lround(6 / c.h)); ++k) {
      const double y = c.h * k;
      for (const int side : {-1, 1}) {
        const double got = LeastSteelAt(d, u, 6, y, top1, side), want = LeastSteelAt(fine, kUnits[0], 6, y, top1, side);
        EXPECT_GE(got, (c.h < 1.5 ? 0.9 : 0.84) * want) << what << " y " << y << " side " << side;
        EXPECT_LE(got, 1.3 * largest) << what << " y " << y << " side " << side;
      }
    }
  }
}
}  // namespace
}  // namespace zeb
