// Walls and slabs designed for the forces at their supports: each model is
// written as a SAP2000 text model, analysed by our own engine (AnlSapFile
// from libsolverhost.so, as the program binds it), opened with its project
// file, combined, given design data through the dialogs' reading and
// designed by the shell run; the support's steel is judged against statics
// worked here: H h at a wall's foot out of its plane, P h in its plane,
// qL^2/12 and qL^2/8 over a slab's supports. In m/T, cm/kN and mm/kN.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "combination/combination_input.h"
#include "combination/combine.h"
#include "combination/tests/engine_fixture.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "design/rc/design_data_input.h"
#include "design/rc/shell_design.h"
#include "design/rc/tests/rc_test_support.h"
#include "import/tests/reader_test_util.h"
#include "project/model_opening.h"
#include "project/project_file.h"
#include "design/rc/tests/shell_engine_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;

using enginefixture::AnlSapFileFn;
using enginefixture::Engine;
using namespace shell_engine;

// A wall B wide (along X) and 3 m high in one storey, meshed nz shells up,
// 0.2 m thick, clamped along its foot, loaded at its top by 1 T/m across
// its plane (along Y) or by 10 T along it (X), shared over its two top
// joints. Shells listed from their lower left joint round their edge.
ModelText WallModel(double B, int nz, bool inPlane) {
  ModelText m;
  const double H = 3;
  for (int k = 0; k <= nz; ++k) {
    m.joints.push_back({1 + 2L * k, 0, 0, H * k / nz, k == 0 ? "U1,U2,U3,R1,R2,R3" : nullptr});
    m.joints.push_back({2 + 2L * k, B, 0, H * k / nz, k == 0 ? "U1,U2,U3,R1,R2,R3" : nullptr});
  }
  for (int k = 0; k < nz; ++k) m.shells.push_back({k + 1L, 1 + 2L * k, 2 + 2L * k, 4 + 2L * k, 3 + 2L * k});
  const double each = inPlane ? 10.0 / 2 : 1.0 * B / 2;
  for (long j : {1 + 2L * nz, 2 + 2L * nz})
    m.forces.push_back({j, inPlane ? std::array<double, 3>{each, 0, 0} : std::array<double, 3>{0, each, 0}});
  return m;
}

// A wall's foot out of its plane: M = 1 T/m x 3 m = 3.00 T.m/m at both foot
// corners (they were 1.55 one shell a storey, the shell's middle). With no
// axial force the foot's bars, spread on its two faces, carry it: the
// tension face (half the steel) at Ra over the lever between the layers,
// t - 2 a = 20 - 5 = 15 cm, must give 3 T.m/m x B: for B = 3, 9 T.m =
// 900000 kG.cm, As / 2 >= 900000 / (2800 x 15) = 21.43 cm2, As >= 42.86
// cm2 (it got 22.1 from 1.55).
// In its plane: P = 10 T, M = P H = 30 T.m at the foot, F22 = 6 M / B^2 =
// +-20 T/m at its ends for B = 3 (were +-9.99); the bars, spread evenly
// between the end covers (lever zl = B - 2 a), stressed linearly to Ra at
// the outer ones, carry Ra As zl / 6: As >= 6 x 3000000 / (2800 x 295) =
// 21.79 cm2 for B = 3 (it got 10.9).
TEST(ShellSupportDesign, AWallFootOneShellAStoreyCarriesTheStaticsOfItsLoad) {
  const Units& u = kUnits[0];
  for (const bool inPlane : {false, true}) {
    Designed d;
    AnalyseAndDesign(WallModel(3.0, 1, inPlane), u, kShellWall, d);
    ASSERT_TRUE(d.ok);
    const KShell& s = d.model.Shells[1];
    const double As = s.CornerResults[1].AsBot1;
    if (!inPlane) {
      for (int c : {1, 2}) EXPECT_NEAR(std::abs(Governing(d.model, s, c, 4, u)), 3.00, 0.03) << "corner " << c;
      EXPECT_GE(As / 2 * kRa * (20 - 2 * kCover), 900000 * (1 - 1e-3)) << As;
    } else {
      EXPECT_NEAR(Governing(d.model, s, 1, 1, u), 20.0, 0.02);
      EXPECT_NEAR(Governing(d.model, s, 2, 1, u), -20.0, 0.02);
      EXPECT_GE(kRa * As * (300 - 2 * kCover) / 6, 3000000 * (1 - 1e-3)) << As;
    }
  }
}

// The sweep: walls 1.5 to 6 m wide meshed 1 to 12 shells a storey, out of
// and in their plane, in three unit systems: the foot corners against
// statics and the foot's steel against the same hand checks (H h B out of
// the plane, P H in it), in its plane within 0.5 %: the clamped joints'
// turning about the wall's normal keeps up to 0.3 % of P H (a narrow wall
// one shell a storey).
TEST(ShellSupportDesign, WallsOfEveryWidthAndMeshCarryTheirFootByStatics) {
  for (const Units& u : kUnits)
    for (const double B : {1.5, 3.0, 6.0})
      for (const int nz : {1, 2, 3, 6, 12})
        for (const bool inPlane : {false, true}) {
          const std::string what = std::string(u.length) + " B " + std::to_string(B) + " nz " + std::to_string(nz) +
                                   (inPlane ? " in" : " out");
          Designed d;
          AnalyseAndDesign(WallModel(B, nz, inPlane), u, kShellWall, d);
          ASSERT_TRUE(d.ok) << what;
          const KShell& foot = d.model.Shells[1];
          const double As = foot.CornerResults[1].AsBot1, Bcm = B * 100;
          if (!inPlane) {
            for (int c : {1, 2}) EXPECT_NEAR(std::abs(Governing(d.model, foot, c, 4, u)), 3.0, 0.03) << what;
            EXPECT_GE(As / 2 * kRa * (20 - 2 * kCover), 3.0 * 1e5 * B * (1 - 1e-3)) << what << " As " << As;
          } else {
            const double M = 10 * 3.0, end = 6 * M / (B * B);
            EXPECT_NEAR(Governing(d.model, foot, 1, 1, u), end, 5e-3 * end) << what;
            EXPECT_NEAR(Governing(d.model, foot, 2, 1, u), -end, 5e-3 * end) << what;
            EXPECT_GE(kRa * As * (Bcm - 2 * kCover) / 6, M * 1e5 * (1 - 5e-3)) << what << " As " << As;
          }
        }
}

// A wall B wide and 3 m high, 0.2 m thick, meshed nx shells across and nz
// up, clamped along its foot, 10 T along it (X) at its top shared over its
// top joints (half at the two ends). Joints 1 + i + (nx + 1) k, shells
// 1 + i + nx k listed from their lower left joint round their edge.
ModelText WideWallModel(double B, int nx, int nz) {
  ModelText m;
  const double H = 3, P = 10;
  const auto node = [nx](int i, int k) { return 1 + i + (nx + 1L) * k; };
  for (int k = 0; k <= nz; ++k)
    for (int i = 0; i <= nx; ++i)
      m.joints.push_back({node(i, k), B * i / nx, 0, H * k / nz, k == 0 ? "U1,U2,U3,R1,R2,R3" : nullptr});
  for (int k = 0; k < nz; ++k)
    for (int i = 0; i < nx; ++i)
      m.shells.push_back({1 + i + static_cast<long>(nx) * k, node(i, k), node(i + 1, k), node(i + 1, k + 1), node(i, k + 1)});
  for (int i = 0; i <= nx; ++i)
    m.forces.push_back({node(i, nz), {P / nx * (i == 0 || i == nx ? 0.5 : 1.0), 0, 0}});
  return m;
}

// A wall meshed several shells across, in its plane: P = 10 T at its top,
// H = 3 m, so its foot carries no axial force and M = P H = 30 T.m. The
// foot shells' corners, linear along each shell's edge, sum to N = 0 and
// to M within 0.5 % (four shells across a 1.5 m wall gave 24.4, two 26.8:
// a side shared with the next shell was taken to carry the shell's own
// mean shear). The foot by the standard's section at its strength: the
// bars of the shells on its pulled half (each shell's As centred on its
// stretch) at Ra, T = Ra sum As_i, pressing a block of concrete Rn t x =
// T at the other end, carry sum Ra As_i (d_i - x / 2), d_i from the
// pressed end to the middle of shell i's stretch; the pressed half's bars
// are left out, which errs to the safe side. At least M.
TEST(ShellSupportDesign, AWallMeshedSeveralShellsAcrossCarriesItsFootByStatics) {
  for (const Units& u : kUnits)
    for (const double B : {1.5, 3.0, 6.0})
      for (const int nx : {2, 4})
        for (const int nz : {1, 2, 6}) {
          const std::string what = std::string(u.length) + " B " + std::to_string(B) + " nx " + std::to_string(nx) +
                                   " nz " + std::to_string(nz);
          Designed d;
          AnalyseAndDesign(WideWallModel(B, nx, nz), u, kShellWall, d);
          ASSERT_TRUE(d.ok) << what;
          const double M = 10 * 3.0, l = B / nx;
          double N = 0, moment = 0;
          std::vector<double> areas;
          for (int i = 0; i < nx; ++i) {
            const KShell& s = d.model.Shells[static_cast<std::size_t>(i + 1)];
            const double f1 = Governing(d.model, s, 1, 1, u), f2 = Governing(d.model, s, 2, 1, u);
            const double x = l * (i + 0.5) - B / 2;
            N += (f1 + f2) * l / 2;
            moment += (f1 + f2) * l / 2 * x + (f2 - f1) * l * l / 12;
            areas.push_back(s.CornerResults[1].AsBot1);  // cm2
          }
          // Pulled at X = 0 where the moment of the corners is negative.
          const bool pulledAtStart = moment < 0;
          double pull = 0, lever = 0;  // kG, kG.cm
          for (int i = 0; i < nx; ++i) {
            const double mid = l * (i + 0.5);  // m from X = 0
            const double fromPressed = pulledAtStart ? B - mid : mid;
            if (fromPressed <= B / 2) continue;
            pull += kRa * areas[static_cast<std::size_t>(i)];
            lever += kRa * areas[static_cast<std::size_t>(i)] * fromPressed * 100;
          }
          const double x = pull / (kRn * 20);  // cm, t = 20 cm
          const double capacity = (lever - pull * x / 2) / 1e5;  // T.m
          EXPECT_NEAR(N, 0, 1e-3 * 10) << what;
          EXPECT_NEAR(std::abs(moment), M, 5e-3 * M) << what;
          EXPECT_GE(capacity, M * (1 - 5e-3)) << what;
        }
}

// A slab strip along X, L long (spans of L, two of them when continuous)
// and 1 m wide in two shells across, shells h long, L / 25 thick (at least
// 0.15 m), under q =
// 1 T/m2: clamped at both ends, or hinged at its ends and continuous over a
// line support in the middle. Poisson's ratio 0, so that the strip bends as
// the beam statics takes (with 0.2 a clamped edge's middle takes 7 % more
// and its free ends as much less).
double SlabThickness(double L) { return std::max(0.15, L / 25); }

ModelText StripModel(double L, double h, bool continuous) {
  ModelText m;
  m.t = SlabThickness(L);
  m.nu = 0;
  m.uniform = 1;
  const int n = static_cast<int>(std::lround((continuous ? 2 : 1) * L / h));
  const auto node = [n](int i, int j) { return 1 + i + (n + 1L) * j; };
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= n; ++i) {
      const char* r = nullptr;
      if (continuous) {
        if (i == 0) r = "U1,U2,U3";
        else if (i == n) r = "U2,U3";
        else if (i == n / 2) r = "U3";
      } else if (i == 0 || i == n) {
        r = "U1,U2,U3,R1,R2,R3";
      }
      m.joints.push_back({node(i, j), h * i, 0.5 * j, 0, r});
    }
  long number = 0;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < n; ++i) m.shells.push_back({++number, node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)});
  return m;
}

// The top steel of a strip 1 m wide, t cm thick, a = 2.5 cm, under M
// (T.m) by the standard's single-reinforced section: A = M / (Rn b h0^2),
// zeta = (1 + sqrt(1 - 2 A)) / 2, As = M / (Ra zeta h0). For qL^2/12 = 3
// T.m (L = 6): A = 300000 / (110 x 100 x 12.5^2) = 0.1745, zeta = 0.9034,
// As = 9.49 cm2/m for t = 15 (the shells' middles, 1.68, gave 5.0 at 1 m).
double TopSteelByHand(double M, double t) {
  const double h0 = t - kCover, A = M * 1e5 / (kRn * 100 * h0 * h0);
  const double zeta = (1 + std::sqrt(1 - 2 * A)) / 2;
  return M * 1e5 / (kRa * zeta * h0);
}

// Slabs 3 to 9 m meshed 0.25 to 1 m, clamped and continuous, three unit
// systems: the support corners give qL^2/12 (clamped) or qL^2/8 (over the
// middle support) within 1 %, and their top steel the hand's. Over a
// middle support meshed at three shells a span (3 m at 1 m) the mesh's own
// answer to the structure it solves is 1.3 % short (1.110 for 1.125).
TEST(ShellSupportDesign, SlabStripsCarryTheirSupportMomentsAtEveryMesh) {
  for (const Units& u : kUnits)
    for (const bool continuous : {false, true})
      for (const double L : {3.0, 6.0, 9.0})
        for (const double h : {0.25, 0.5, 1.0}) {
          if (continuous && L == 9.0 && h == 0.25) continue;  // the same as 0.5, twice the shells
          const std::string what = std::string(u.length) + (continuous ? " continuous" : " clamped") + " L " +
                                   std::to_string(L) + " h " + std::to_string(h);
          Designed d;
          AnalyseAndDesign(StripModel(L, h, continuous), u, kShellSlab, d);
          ASSERT_TRUE(d.ok) << what;
          const int n = static_cast<int>(std::lround((continuous ? 2 : 1) * L / h));
          const double M = continuous ? L * L / 8 : L * L / 12, hand = TopSteelByHand(M, SlabThickness(L) * 100);
          const double within = L / h <= 3 ? 0.015 : 0.01;
          // Shells at the support: (shell number, corner) on each side.
          std::vector<std::pair<int, int>> at;
          for (int j = 0; j < 2; ++j) {
            if (continuous) {
              at.push_back({j * n + n / 2, 2});
              at.push_back({j * n + n / 2 + 1, 1});
            } else {
              at.push_back({j * n + 1, 1});
              at.push_back({j * n + n, 2});
            }
          }
          for (const auto& [shell, corner] : at) {
            const KShell& s = d.model.Shells[static_cast<std::size_t>(shell)];
            EXPECT_NEAR(Governing(d.model, s, corner, 3, u), -M, within * M) << what << " shell " << shell;
            const double top = s.CornerResults[static_cast<std::size_t>(corner)].AsTop1;
            EXPECT_NEAR(top, hand, 2 * within * hand) << what << " shell " << shell;
          }
        }
}


// A strip of StripModel's clamped at both ends, each cell split into two
// three-node shells along its rising (lower left to upper right) or falling
// diagonal, listed counter-clockwise from above.
ModelText TriangleStripModel(double L, double h, bool rising, bool continuous = false) {
  ModelText m = StripModel(L, h, continuous);
  const int n = static_cast<int>(std::lround((continuous ? 2 : 1) * L / h));
  const auto node = [n](int i, int j) { return 1 + i + (n + 1L) * j; };
  m.shells.clear();
  long number = 0;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < n; ++i) {
      const long a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
      if (rising) {
        m.triangles.push_back({++number, a, b, c});
        m.triangles.push_back({++number, a, c, d});
      } else {
        m.triangles.push_back({++number, a, b, d});
        m.triangles.push_back({++number, b, c, d});
      }
    }
  return m;
}

// A slab strip clamped at both ends and meshed in three-node shells, both
// diagonals, 3 to 9 m at six cells a span or finer, three unit systems:
// over each support qL^2/12 a metre across its 1 m width (3.00 T.m for
// L = 6; the shells' middles gave 2.29 at 1 m, 0.42 for 0.75 with L = 3 at
// 0.5 m). The support's sides, their moments and top steel read linear
// between their corners, carry it: the moment at least, and the steel
// at least the hand's single-reinforced section for qL^2/12 (9.49 cm2 over
// the metre for L = 6, t = 15 cm) less 2 %. A mesh of three-node shells
// spreads the support's own reactions unevenly along it, and each corner
// follows its joint's where that is no less than its metre's.
TEST(ShellSupportDesign, SlabStripsMeshedInTrianglesCarryTheirSupportsByStatics) {
  for (const Units& u : kUnits)
    for (const bool rising : {true, false})
      for (const double L : {3.0, 6.0, 9.0})
        for (const double h : {0.5, 1.0}) {
          if (L / h < 6) continue;
          const std::string what = std::string(u.length) + (rising ? " rising" : " falling") + " L " +
                                   std::to_string(L) + " h " + std::to_string(h);
          const ModelText text = TriangleStripModel(L, h, rising);
          Designed d;
          AnalyseAndDesign(text, u, kShellSlab, d);
          ASSERT_TRUE(d.ok) << what;
          const int n = static_cast<int>(std::lround(L / h));
          const double M = L * L / 12, hand = TopSteelByHand(M, SlabThickness(L) * 100);
          for (const double x : {0.0, L}) {
            double moment = 0, steel = 0;
            for (const auto& t : text.triangles) {
              const KShell& s = d.model.Shells[static_cast<std::size_t>(t[0])];
              for (int q = 0; q < 3; ++q) {
                const int r = (q + 1) % 3;
                const long ja = t[static_cast<std::size_t>(q) + 1], jb = t[static_cast<std::size_t>(r) + 1];
                const auto column = [n](long j) { return static_cast<int>((j - 1) % (n + 1)); };
                const int at = x == 0 ? 0 : n;
                if (column(ja) != at || column(jb) != at) continue;
                const double l = 0.5;  // each side across the strip
                moment += (Governing(d.model, s, q + 1, 3, u) + Governing(d.model, s, r + 1, 3, u)) * l / 2;
                steel += (s.CornerResults[static_cast<std::size_t>(q) + 1].AsTop1 +
                          s.CornerResults[static_cast<std::size_t>(r) + 1].AsTop1) * l / 2;
              }
            }
            // At least statics; above it only by the corners the mesh
            // gives more than their metre's (each is raised to its metre
            // where the mesh left it short), up to 15 % at six to nine cells
            // a span (3.16 for 3.00, L = 6 at 1 m), 8 % finer.
            EXPECT_LE(moment, -M * (1 - 0.015)) << what << " x " << x;
            EXPECT_GE(moment, -M * (L / h <= 9 ? 1.15 : 1.08)) << what << " x " << x;
            EXPECT_GE(steel, hand * (1 - 0.02)) << what << " x " << x;
          }
        }
}


// Every corner on a support of a strip meshed in three-node shells, both
// diagonals, clamped (qL^2/12) and continuous over a middle line support
// (qL^2/8), three unit systems: the strip bends as a beam (Poisson's ratio
// 0, 1 m wide), so each metre along its support carries the same moment,
// and the design reads each corner's steel as that metre's. Each corner's
// top steel at least the hand's single-reinforced section for the support
// moment a metre (TopSteelByHand: 9.49 cm2/m for qL^2/12 = 3.00 T.m, L = 6,
// t = 15 cm; 11.10 for qL^2/8 = 4.50) less 2 %. The mesh spreads the
// support's joint reactions unevenly along it (0.65 / 1.39 / 0.88 T.m at
// 1 m where the metre gives 0.75 / 1.50 / 0.75), and a corner that followed
// its joint read below the metre's statics (3.66 cm2/m for 5.04, L = 6,
// t = 24 cm, over the middle support at 0.5 m; 4.25 for 5.04 clamped).
TEST(ShellSupportDesign, EverySupportCornerOfATriangleMeshedStripHasItsMetresSteel) {
  for (const Units& u : kUnits)
    for (const bool continuous : {false, true})
      for (const bool rising : {true, false})
        for (const double L : {3.0, 6.0, 9.0})
          for (const double h : {0.5, 1.0}) {
            if (L / h < 6) continue;
            const std::string what = std::string(u.length) + (continuous ? " continuous" : " clamped") +
                                     (rising ? " rising" : " falling") + " L " + std::to_string(L) + " h " +
                                     std::to_string(h);
            const ModelText text = TriangleStripModel(L, h, rising, continuous);
            Designed d;
            AnalyseAndDesign(text, u, kShellSlab, d);
            ASSERT_TRUE(d.ok) << what;
            const int n = static_cast<int>(std::lround((continuous ? 2 : 1) * L / h));
            const double M = continuous ? L * L / 8 : L * L / 12, hand = TopSteelByHand(M, SlabThickness(L) * 100);
            const auto column = [n](long j) { return static_cast<int>((j - 1) % (n + 1)); };
            int seen = 0;
            for (const auto& t : text.triangles) {
              const KShell& s = d.model.Shells[static_cast<std::size_t>(t[0])];
              for (int q = 0; q < 3; ++q) {
                const int at = column(t[static_cast<std::size_t>(q) + 1]);
                if (continuous ? at != n / 2 : at != 0 && at != n) continue;
                ++seen;
                const double top = s.CornerResults[static_cast<std::size_t>(q) + 1].AsTop1;
                EXPECT_GE(top, hand * (1 - 0.02)) << what << " shell " << t[0] << " corner " << q + 1;
              }
            }
            EXPECT_GE(seen, 6) << what;
          }
}


// A wall 3 m wide and 3 m high, 0.2 m thick, one shell a storey, clamped
// at its foot, carrying at its top a girder of G T at its end X = 3, wind
// of W T along it and 0.25 T/m across it.
ModelText GirderWall(double G, double W) {
  ModelText m = WallModel(3.0, 1, true);
  m.forces = {{3, {W / 2, 0.25 * 3 / 2, 0}}, {4, {W / 2, 0.25 * 3 / 2, -G}}};
  return m;
}

// Every corner's metre of a wall edge carries its own F22 and M22 with the
// edge's bars, which lie evenly along it: As / L per metre. Where the corner
// pulls (F22 > 0, tension positive) the concrete is cracked and the two bar
// layers alone, z = t - 2 a = 15 cm apart, take the pull and the moment:
// the nearer layer T = F22 / 2 + |M22| / z <= Ra As_m / 2, so As_m >= (F22
// + 2 |M22| / z) / Ra. The girder of 25 T at the top's end alone, shared
// as linearly varying F22 along the top (resultant 25 T at 1.5 m from its
// middle): -25/3 -+ 6 x 37.5 / 9 = +16.7 T/m at the far end, -33.3 at the
// girder; with no M22 at the top that metre needs 16667 / 2800 = 5.95
// cm2/m, where the top edge, compressed as a whole, got its minimum 1.00.
// At the foot with the wind along the girder (G 25, W 5): F22 +26.6 T/m
// and M22 -0.75 T.m/m at the far end need (26627 + 2 x 75000 / 15) / 2800
// = 13.08 cm2/m, where the foot got 7.81. Girders of 0 to 50 T under wind
// both ways, three unit systems.
TEST(ShellSupportDesign, EveryWallCornerCarriesItsOwnForcesPerMetre) {
  int pulled = 0;
  for (const Units& u : kUnits)
    for (const double G : {0.0, 10.0, 25.0, 50.0})
      for (const double W : {-5.0, 5.0}) {
        const std::string what = std::string(u.length) + " G " + std::to_string(G) + " W " + std::to_string(W);
        Designed d;
        AnalyseAndDesign(GirderWall(G, W), u, kShellWall, d);
        ASSERT_TRUE(d.ok) << what;
        const KShell& wall = d.model.Shells[1];
        const ShellCornerResult& r = wall.CornerResults[1];
        ASSERT_EQ(wall.RefusedStrips[1], 0) << what;
        const std::array<std::pair<int, float>, 4> corners = {
            {{1, r.AsBot1}, {2, r.AsBot1}, {3, r.AsTop1}, {4, r.AsTop1}}};
        for (const auto& [c, As] : corners) {
          const double perMetre = As / 3.0;
          // The row of the corner's largest pull with its own M22.
          double pull = 0, moment = 0;
          for (std::size_t k = 1; k < wall.CombinedForces[static_cast<std::size_t>(c)].size(); ++k) {
            const ShellComponents& f = wall.CombinedForces[static_cast<std::size_t>(c)][k];
            const double n = f[1] / (u.T() / u.m()), m = f[4] / u.T();
            if (n > 0 && (n + 2 * std::abs(m) / 0.15) > (pull + 2 * std::abs(moment) / 0.15)) {
              pull = n;
              moment = m;
            }
          }
          if (pull <= 0) continue;
          ++pulled;
          const double needed = (pull * 1000 + 2 * std::abs(moment) * 1e5 / 15) / kRa;
          EXPECT_GE(perMetre, needed * (1 - 2e-3)) << what << " corner " << c << " F22 " << pull << " M22 " << moment;
        }
      }
  EXPECT_GT(pulled, 12);
}

// A corner's metre lightly pressed (the concrete's pressed zone x = |N| /
// (Rn b) within 0.55 h0, inside the standard's limit for 250#, so the
// section fails by its pulled bars): by the standard's eccentric
// compression with the edge's bars evenly on the two faces (As / 2 a face
// a metre, equal so their forces cancel in x), N e <= Rn b x (h0 - x / 2)
// + Ra' As' (h0 - a'), e = e0 + t / 2 - a, e0 = |M22| / |N| with neither
// the storey's slenderness nor the chance eccentricity (both only add), so
// As' >= (N e - Rn b x (h0 - x / 2)) / (Ra (h0 - a)). Walls of
// GirderWall's with wind across of 0.25 and 2 T/m (6 T.m/m at the foot):
// N = -30 T/m with M22 = 6 T.m/m: e = 20 + 10 - 2.5 = 27.5 cm, x = 2.73
// cm, As' = (30000 x 27.5 - 110 x 100 x 2.73 x 16.14) / (2800 x 15) =
// 8.1 cm2 a face.
TEST(ShellSupportDesign, EveryLightlyPressedWallCornerHoldsItsEccentricPressPerMetre) {
  int pressed = 0;
  for (const Units& u : kUnits)
    for (const double G : {0.0, 25.0, 50.0})
      for (const double W : {-5.0, 5.0})
        for (const double across : {0.25, 2.0}) {
          const std::string what = std::string(u.length) + " G " + std::to_string(G) + " W " + std::to_string(W) +
                                   " across " + std::to_string(across);
          ModelText m = GirderWall(G, W);
          m.forces = {{3, {W / 2, across * 3 / 2, 0}}, {4, {W / 2, across * 3 / 2, -G}}};
          Designed d;
          AnalyseAndDesign(m, u, kShellWall, d);
          ASSERT_TRUE(d.ok) << what;
          const KShell& wall = d.model.Shells[1];
          const ShellCornerResult& r = wall.CornerResults[1];
          const std::array<std::pair<int, float>, 4> corners = {
              {{1, r.AsBot1}, {2, r.AsBot1}, {3, r.AsTop1}, {4, r.AsTop1}}};
          const double h0 = 20 - kCover;
          for (const auto& [c, As] : corners) {
            // An edge refused (the heaviest girders under 2 T/m across) is
            // told so with its row and given no steel, never passed as
            // holding.
            if ((wall.RefusedStrips[1] & (c <= 2 ? kRefusedDirection1 : kRefusedDirection2)) != 0) continue;
            const double face = As / 3.0 / 2;  // cm2 a face a metre
            for (std::size_t k = 1; k < wall.CombinedForces[static_cast<std::size_t>(c)].size(); ++k) {
              const ShellComponents& f = wall.CombinedForces[static_cast<std::size_t>(c)][k];
              const double N = -f[1] / (u.T() / u.m()) * 1000, M = std::abs(f[4] / u.T()) * 1e5;  // kG, kG.cm
              if (N <= 0) continue;
              const double x = N / (kRn * 100);
              if (x > 0.55 * h0) continue;
              ++pressed;
              const double e = M / N + 10 - kCover;
              const double need = (N * e - kRn * 100 * x * (h0 - x / 2)) / (kRa * (h0 - kCover));
              EXPECT_GE(face, need * (1 - 2e-3)) << what << " corner " << c << " N " << N << " M " << M;
            }
          }
        }
  EXPECT_GT(pressed, 12);
}

}  // namespace
}  // namespace zeb
