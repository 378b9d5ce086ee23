// Walls of several storeys designed for the forces at every storey's foot:
// each model is written as a SAP2000 text model, analysed by our own
// engine, opened, combined and designed by the shell run, and each storey's
// foot is judged against the statics of the loads above it, whatever the
// mesh (one to three shells a storey, one to three along), on a clamped
// foot or on a transfer beam, in three unit systems.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/text.h"
#include "design/rc/shell_result_files.h"
#include "design/rc/tests/shell_engine_fixture.h"

namespace zeb {
namespace {

using namespace shell_engine;

constexpr double kStorey = 3.3;

// A wall B wide along X and t thick, `storeys` storeys of 3.3 m, meshed nx
// shells along it and nz up each storey; clamped along its foot, or
// standing on a transfer beam (0.8 x 0.4 m frames along its foot, the
// beam's two ends held in translation and against twisting), a floor
// beam's stub leaving it at each floor. Each floor
// carries W T along the wall (X) and H T across it (Y), shared over the
// floor's joints (half at the two ends), as a floor hands a wall its wind.
// Joints 1 + i + (nx + 1) k, shells 1 + i + nx k from their lower left
// joint round their edge.
struct StoreyWall {
  double B = 3, t = 0.2;
  int storeys = 2, nx = 1, nz = 1;
  bool transfer = false;
  double W = 10, H = 0;
  double V = 0;  // T a floor down, shared as W
  // 0: quadrilaterals; three-node shells cutting each cell along its rising
  // diagonal (1), or alternately along the rising and the falling one (2).
  int cut = 0;

  long Node(int i, int k) const { return 1 + i + (nx + 1L) * k; }
  long Shell(int i, int k) const { return 1 + i + static_cast<long>(nx) * k; }

  ModelText Text() const {
    ModelText m;
    m.t = t;
    const int rows = storeys * nz;
    for (int k = 0; k <= rows; ++k)
      for (int i = 0; i <= nx; ++i) {
        const char* held = nullptr;
        if (k == 0) held = transfer ? (i == 0 || i == nx ? "U1,U2,U3,R1" : nullptr) : "U1,U2,U3,R1,R2,R3";
        m.joints.push_back({Node(i, k), B * i / nx, 0, kStorey * k / nz, held});
      }
    long number = 0;
    for (int k = 0; k < rows; ++k)
      for (int i = 0; i < nx; ++i) {
        const long a = Node(i, k), b = Node(i + 1, k), c = Node(i + 1, k + 1), e = Node(i, k + 1);
        if (cut == 0) {
          m.shells.push_back({Shell(i, k), a, b, c, e});
        } else if (cut == 1 || (i + k) % 2 == 0) {
          m.triangles.push_back({++number, a, b, c});
          m.triangles.push_back({++number, a, c, e});
        } else {
          m.triangles.push_back({++number, a, b, e});
          m.triangles.push_back({++number, b, c, e});
        }
      }
    if (transfer)
      for (int i = 0; i < nx; ++i) m.frames.push_back({i + 1L, Node(i, 0), Node(i + 1, 0)});
    // A stub of a floor beam leaving the wall at each floor, which holds
    // the wall's plane there (its storey buckles between floors) and
    // carries nothing.
    for (int s = 1; s <= storeys; ++s) {
      m.joints.push_back({5000L + s, 0, 1, kStorey * s, nullptr});
      m.frames.push_back({100L + s, Node(0, s * nz), 5000L + s});
    }
    for (int s = 1; s <= storeys; ++s)
      for (int i = 0; i <= nx; ++i) {
        const double share = (i == 0 || i == nx ? 0.5 : 1.0) / nx;
        m.forces.push_back({Node(i, s * nz), {W * share, H * share, -V * share}});
      }
    return m;
  }

  // The storey's foot by statics: the floors s to `storeys` above it, floor
  // j at 3.3 j, lever 3.3 (j - s + 1): M = P 3.3 (1 + 2 + ... + m) = P 3.3
  // m (m + 1) / 2, m = storeys - s + 1 (storey 2 of 2 under 10 T: 33 T.m;
  // storey 1: 10 x 3.3 x 3 = 99).
  double FootMoment(double P, int s) const {
    const int m = storeys - s + 1;
    return P * kStorey * m * (m + 1) / 2;
  }
};

// What the foot of storey s gives, from the corners of the storey's shells
// on its foot line whatever the mesh: the axial force and in-plane moment
// (T, T.m) of F22 linear along each side on the line, F22 at the wall's two
// ends (X = 0 and X = B), and the largest M22 (T.m/m) by size at any of its
// corners with the least.
struct Foot {
  double N = 0, M = 0, largestM22 = 0, leastM22 = 1e30;
  double startF22 = 0, endF22 = 0;
  std::vector<double> areas;  // cm2, the foot edge of each quadrilateral along
  bool refused = false;
};

Foot FootOf(const Designed& d, const StoreyWall& w, int s, const Units& u) {
  Foot f;
  const double level = kStorey * (s - 1);
  int sides = 0;
  for (std::size_t p = 1; p <= d.model.ShellCount(); ++p) {
    const KShell& shell = d.model.Shells[p];
    const auto z = [&](int q) { return d.model.Nodes[shell.Corners[static_cast<std::size_t>(q)]].Z / u.m(); };
    const auto x = [&](int q) { return d.model.Nodes[shell.Corners[static_cast<std::size_t>(q)]].X / u.m(); };
    double centre = 0;
    for (int q = 1; q <= shell.CornerCount; ++q) centre += z(q) / shell.CornerCount;
    if (centre < level || centre > level + kStorey) continue;  // the storey's shells
    bool onLine = false;
    for (int q = 1; q <= shell.CornerCount; ++q) {
      if (std::abs(z(q) - level) > 1e-6) continue;
      const double m22 = std::abs(Governing(d.model, shell, q, 4, u));
      f.largestM22 = std::max(f.largestM22, m22);
      f.leastM22 = std::min(f.leastM22, m22);
      const double f22 = Governing(d.model, shell, q, 1, u);
      if (std::abs(x(q)) < 1e-6) f.startF22 = f22;
      if (std::abs(x(q) - w.B) < 1e-6) f.endF22 = f22;
      const int r = q % shell.CornerCount + 1;
      if (std::abs(z(r) - level) > 1e-6) continue;
      onLine = true;
      ++sides;
      const double xa = x(q), xb = x(r), fa = f22, fb = Governing(d.model, shell, r, 1, u);
      const double l = std::abs(xb - xa), mid = (xa + xb) / 2 - w.B / 2;
      const double f1 = xa < xb ? fa : fb, f2 = xa < xb ? fb : fa;
      f.N += (f1 + f2) * l / 2;
      f.M += (f1 + f2) * l / 2 * mid + (f2 - f1) * l * l / 12;
    }
    if (!onLine) continue;
    if (w.cut == 0) f.areas.push_back(shell.CornerResults[1].AsBot1);
    f.refused = f.refused || (shell.RefusedStrips[1] & kRefusedDirection1) != 0;
  }
  if (sides != w.nx) ADD_FAILURE() << sides << " sides on storey " << s << "'s foot for " << w.nx;
  return f;
}

// The foot's in-plane capacity by the standard's section at its strength
// (T.m): the bars of the shells on its pulled half (each shell's As centred
// on its stretch) at Ra, T = Ra sum As_i, press a block of concrete Rn t x =
// T at the other end and carry sum Ra As_i (d_i - x / 2), d_i from the
// pressed end; the pressed half's bars are left out (the safe side). One
// shell along: the edge's bars spread evenly between the end covers, the
// outer ones at Ra, carry Ra As (B - 2 a) / 6 (As >= 6 x 33e5 / (2800 x
// 295) = 23.97 cm2 for 33 T.m on 3 m, where the mid-height forces gave
// 11.99).
double InPlaneCapacity(const Foot& f, const StoreyWall& w) {
  if (w.nx == 1) return kRa * f.areas[0] * (w.B * 100 - 2 * kCover) / 6 / 1e5;
  const double l = w.B / w.nx;
  double pull = 0, lever = 0;
  for (int i = 0; i < w.nx; ++i) {
    // The floors push along +X: pulled at X = 0; along -X at X = B.
    const double fromPressed = w.W >= 0 ? w.B - l * (i + 0.5) : l * (i + 0.5);
    if (fromPressed <= w.B / 2) continue;
    pull += kRa * f.areas[static_cast<std::size_t>(i)];
    lever += kRa * f.areas[static_cast<std::size_t>(i)] * fromPressed * 100;
  }
  const double x = pull / (kRn * w.t * 100);
  return (lever - pull * x / 2) / 1e5;
}

// A 3.0 x 0.2 m wall of two 3.3 m storeys, one shell a storey, 10 T along
// it at each floor: storey 2's foot carries M = 10 x 3.3 = 33 T.m by
// statics, F22 = 6 x 33 / 3^2 = +-22.0 T/m at its ends (the shell's middle
// gave +-10.97, Me 16.46); the edge's steel by the run's own formula for a
// pulled edge, 6 Me / ((L - 2 a) Ra) = 6 x 33e5 / (295 x 2800) = 23.97 cm2
// (11.99 given). Storey 1: 99 T.m, +-66.0 T/m. The same on a transfer beam
// (it gave 11.99 too) and in every unit system; the wall file prints the
// edge's steel and its Me.
TEST(WallStoreyFeet, TheSecondStoreysFootCarriesTheStoreysMoment) {
  for (const Units& u : kUnits)
    for (const bool transfer : {false, true}) {
      StoreyWall w;
      w.transfer = transfer;
      const std::string what = std::string(u.length) + (transfer ? " transfer" : " clamped");
      Designed d;
      AnalyseAndDesign(w.Text(), u, kShellWall, d);
      ASSERT_TRUE(d.ok) << what;
      for (const int s : {1, 2}) {
        const double M = w.FootMoment(10, s), end = 6 * M / 9;
        const KShell& foot = d.model.Shells[static_cast<std::size_t>(s)];
        // The floors push along +X: the wall's end at X = 0 pulls.
        EXPECT_NEAR(Governing(d.model, foot, 1, 1, u), end, 5e-3 * end) << what << " storey " << s;
        EXPECT_NEAR(Governing(d.model, foot, 2, 1, u), -end, 5e-3 * end) << what << " storey " << s;
        EXPECT_NEAR(std::abs(foot.CornerResults[1].MomentBot1) / (u.T() * u.m()), M, 5e-3 * M) << what;
        const double hand = 6 * M * 1e5 / ((300 - 2 * kCover) * kRa);  // 23.97 cm2 for 33 T.m
        EXPECT_NEAR(foot.CornerResults[1].AsBot1, hand, 5e-3 * hand) << what << " storey " << s;
      }
    }
}

// The sweep: walls of 1 to 6 storeys, 1.5 to 6 m wide, 0.2 or 0.3 m thick, meshed one to three
// shells a storey and along, in quadrilaterals and in triangles of both
// patterns, clamped or on a transfer beam, in their plane (floors pushing
// either way, with or without 1 T a metre of floor weight) and out of it
// (either way), in three unit systems (a sample of the cases, to stay
// fast): every storey's foot gives the storey's statics within the mesh's
// error and on the safe side: its ends N / B +- 6 M / B^2, N the floors'
// weight within 0.1 % of the storey's shear and weight, M
// no less than statics (less 0.001 %, the combined rows' single precision:
// the joints' turning about the wall's normal, which the edge's forces left
// out, kept 0.65 to 0.78 % of it on a 1.5 m wall one shell a storey, 19.71
// T.m at the foot of three storeys of 1 T a floor for 1 x 3.3 x 6 = 19.8,
// and shared with the upright edges between shells, 0.9995 of it on a 3 m
// wall three shells along, 197.90 T.m for 4 x 3.3 x 15 = 198.0) and no more than 2 % above, the steel
// carrying M; out of the plane each foot
// corner's M22 no less than the storey's H 3.3 m (m + 1) / 2 / B a metre
// less 3 %, and above the first storey no more than 3 % above it (a fine
// mesh of a 6 m wall gives 0.97 to 1.03 of it there; at the held foot the
// plate peaks at its middle, 2.11 where the metre's statics is 1.98, and
// falls to 1.08 at its free ends, which are raised), the steel of the foot's metres
// carrying it, As / 2 Ra (t - 2 a) >= M22 l; and no foot refused (the
// middle shell of a 3 m wall meshed three along read 0.72 of the metre's
// moment at both its foot corners above the first storey).
TEST(WallStoreyFeet, EveryStoreysFootOfEveryMeshCarriesItsStatics) {
  struct Case {
    double B;
    int storeys, nx, nz, cut;
  };
  const Case cases[] = {{3.0, 1, 1, 1, 0}, {3.0, 2, 1, 2, 0}, {1.5, 3, 1, 1, 0}, {6.0, 3, 2, 1, 0},
                        {3.0, 4, 3, 1, 0}, {3.0, 3, 2, 3, 0}, {6.0, 6, 1, 1, 0}, {1.5, 2, 3, 2, 0},
                        {3.0, 5, 1, 3, 0}, {4.5, 3, 3, 2, 0}, {3.0, 3, 2, 1, 1}, {6.0, 2, 3, 2, 2},
                        {1.5, 4, 1, 1, 2}, {6.0, 3, 3, 1, 0}};
  int n = 0;
  for (const Case& c : cases)
    for (const bool transfer : {false, true})
      for (const bool inPlane : {true, false}) {
        const Units& u = kUnits[static_cast<std::size_t>(n % 3)];
        // Both signs, and a floor's weight on every other wall.
        const double sign = n / 2 % 2 == 0 ? 1 : -1;
        const double t = n / 3 % 2 == 0 ? 0.2 : 0.3;
        const bool weighed = n++ / 4 % 2 == 0;
        StoreyWall w;
        w.t = t;
        w.B = c.B;
        w.storeys = c.storeys;
        w.nx = c.nx;
        w.nz = c.nz;
        w.cut = c.cut;
        w.transfer = transfer;
        // 1 to 4 T a floor along the wall, 0.05 T a metre across it, 1 T a
        // metre down.
        w.W = inPlane ? sign * 2 * c.B / 3 : 0;
        w.H = inPlane ? 0 : sign * 0.05 * c.B;
        w.V = inPlane && weighed ? c.B : 0;
        const std::string what = std::string(u.length) + " B " + std::to_string(c.B) + " storeys " +
                                 std::to_string(c.storeys) + " nx " + std::to_string(c.nx) + " nz " +
                                 std::to_string(c.nz) + " cut " + std::to_string(c.cut) +
                                 (transfer ? " transfer" : " clamped") + (inPlane ? " in" : " out") +
                                 (sign > 0 ? " +" : " -") + (weighed ? " weighed" : "") + " t " + std::to_string(t);
        Designed d;
        AnalyseAndDesign(w.Text(), u, kShellWall, d);
        ASSERT_TRUE(d.ok) << what;
        for (int s = 1; s <= c.storeys; ++s) {
          const Foot f = FootOf(d, w, s, u);
          const int m = c.storeys - s + 1;
          // Three-node walls are refused (no four corners); their forces
          // are judged all the same.
          if (c.cut == 0) EXPECT_FALSE(f.refused) << what << " storey " << s;
          if (inPlane) {
            const double M = w.FootMoment(std::abs(w.W), s), shear = std::abs(w.W) * m, N = -w.V * m;
            // The ends by statics, N / B +- 6 M / B^2 (storey 2 of two of a
            // 3 m wall under 10 T a floor: 6 x 33 / 9 = 22.0 T/m), pulled
            // at X = 0 when the floors push along +X.
            const double bend = 6 * M / (c.B * c.B), start = N / c.B + sign * bend, end = N / c.B - sign * bend;
            const std::string ends = " ends " + std::to_string(f.startF22) + " " + std::to_string(f.endF22) +
                                     " for " + std::to_string(start) + " " + std::to_string(end);
            // Above the foot every line is the storey's statics: N, M and
            // both ends exact (two or three quadrilaterals along read 0.67
            // to 1.59 of 6 M / B^2 at the ends, where a fine mesh reads 0.43
            // to 1.3, its load joints' peaks growing with refinement: a 6 m
            // wall of three storeys on a transfer beam, three shells along,
            // 2 T a floor: storey 2's 2 x 3.3 x 3 = 19.8 T.m gives 6 x 19.8
            // / 36 = 3.30 T/m at its ends, read 2.22).
            // At the foot or on a beam both ends at least statics, the rest
            // as the elastic plate peaks at its held ends: a clamped foot's
            // 1.04 to 1.27 of 6 M / B^2 (a fine mesh 1.37 to 1.77), on a
            // beam held at its ends up to 3.7 (a fine mesh 4.1 to 12.8,
            // growing without bound), and the line's sum what its own
            // corners give, no less than statics. Three-node shells at the
            // foot keep their support line's own rule (safe side only:
            // 1.29 of M on a 6 m wall, 0.9996 of it on a 1.5 m one).
            const bool foot = s == 1, triangleFoot = foot && c.cut != 0;
            const double over = !foot ? 1e-3 : transfer ? 3.0 : 0.3;
            EXPECT_GE(sign * (f.startF22 - start), -1e-3 * bend) << what << " storey " << s << ends;
            EXPECT_GE(sign * (end - f.endF22), -1e-3 * bend) << what << " storey " << s << ends;
            EXPECT_GE(std::abs(f.M), M * (1 - (triangleFoot ? 1e-3 : 1e-5))) << what << " storey " << s << " M " << f.M;
            if (!triangleFoot) {
              EXPECT_LE(std::abs(f.startF22 - start), over * bend) << what << " storey " << s << ends;
              EXPECT_LE(std::abs(f.endF22 - end), over * bend) << what << " storey " << s << ends;
              EXPECT_NEAR(f.N, N, (!foot ? 1e-3 : 0.05) * (shear - N)) << what << " storey " << s;
              EXPECT_LE(std::abs(f.M), M * (!foot ? 1.02 : 1.3)) << what << " storey " << s;
            }
            if (c.cut == 0 && N == 0) EXPECT_GE(InPlaneCapacity(f, w), M * (1 - 1e-3)) << what << " storey " << s;
            // One shell along: the edge's steel by the run's formula for a
            // pulled edge, 6 M / ((B - 2 a) Ra) (23.97 cm2 for 33 T.m on 3 m).
            if (c.cut == 0 && c.nx == 1 && N == 0)
              EXPECT_GE(f.areas[0], 6 * M * 1e5 / ((c.B * 100 - 2 * kCover) * kRa) * (1 - 1e-3)) << what << " storey " << s;
          } else {
            const double M22 = w.FootMoment(std::abs(w.H), s) / c.B;  // T.m/m
            // Above the first storey 1.03; at a clamped foot the plate's
            // rise to its middle (1.066 on a fine mesh), 1.1 (coarse shells
            // read 1.30 there before their joints' spread was taken); on a
            // transfer beam, which twists between its held ends, the plate
            // gathers the foot's moment at the wall's ends over them (a
            // 0.25 m mesh: 4.03 T.m a metre at the ends of a 3 m wall of
            // three storeys whose metre carries 2.64, 1.53; 6 m: 3.93,
            // 1.49; a 6 x 0.3 m wall two shells along 2.36, where 1 m
            // shells give 3.32 and 0.5 m 3.85, a peak over the beam's held
            // end that grows as the mesh is refined), 2.5.
            // Three-node shells at the foot: their support line's rule
            // (up to 3.3 of it, on the safe side).
            if (s > 1 || c.cut == 0)
              EXPECT_LE(f.largestM22, M22 * (s > 1 ? 1.03 : transfer ? 2.5 : 1.1)) << what << " storey " << s;
            EXPECT_GE(f.leastM22, M22 * (1 - 0.03)) << what << " storey " << s;
            const double l = c.B / c.nx;
            for (double As : f.areas)
              EXPECT_GE(As / 2 * kRa * (w.t * 100 - 2 * kCover), M22 * l * 1e5 * (1 - 0.03)) << what << " storey " << s;
          }
        }
      }
}

// A 3.0 x 0.2 m wall of two 3.3 m storeys whose second storey is two piers
// 1 m wide beside a door 1 m wide running up to the roof (nothing joins
// them above; the storey line joins them through the storey below), W T
// along the wall at each floor shared over its joints (half at the ends):
// each pier takes its own top joints' share P, a cantilever from the
// storey's foot, M = P x 3.3, so its foot's ends read N / 1 +- 6 M / 1^2,
// pulled at each pier's end at X = 0 and X = 2 when the floors push along
// +X. One shell along each pier (three along the wall), W = 10: P = 10 (1/6
// + 1/3) = 5 T, M = 16.5 T.m, +-99.0 T/m; the whole line's spread (33 T.m
// about the wall's middle over two 1 m piers, I = 2 (1/12 + 1) = 2.1667
// m3) gave 33 x 1.5 / 2.1667 = 22.8 at X = 0 and -7.6 at X = 2, where the
// door's jamb is pulled. Two shells along each pier: P = 10 (1/12 + 1/6 +
// 1/6) = 4.167 T, M 13.75 T.m, +-82.5. The floors' weight V T a floor
// shared so too gives each pier N its joints' share. One shell along a
// pier: its foot edge takes the run's steel for a pulled edge, 6 M / ((L -
// 2 a) Ra) = 6 x 16.5e5 / (95 x 2800) = 37.22 cm2. Meshed one and two
// shells a storey, on a clamped foot and on a transfer beam, both signs,
// in every unit system.
TEST(WallStoreyFeet, EachPierBesideADoorCarriesItsOwnStaticsAtItsFoot) {
  struct Case {
    int nx, nz;
    bool transfer;
    double W, V;
  };
  const Case cases[] = {{3, 1, false, 10, 0}, {3, 2, true, -10, 0}, {6, 1, true, 10, 0},
                        {6, 2, false, -6, 3}, {3, 1, true, 6, 3},   {6, 1, false, 10, 0}};
  int n = 0;
  for (const Case& c : cases) {
    const Units& u = kUnits[static_cast<std::size_t>(n++ % 3)];
    StoreyWall w;
    w.nx = c.nx;
    w.nz = c.nz;
    w.transfer = c.transfer;
    w.W = c.W;
    w.V = c.V;
    ModelText text = w.Text();
    // The door: the middle third of the second storey's cells, and the
    // joints above its foot that nothing then holds.
    const auto door = [&](long shell) {
      const long i = (shell - 1) % c.nx, k = (shell - 1) / c.nx;
      return k >= c.nz && i >= c.nx / 3 && i < 2 * c.nx / 3;
    };
    std::erase_if(text.shells, [&](const auto& shell) { return door(shell[0]); });
    const auto held = [&](long joint) {
      return std::any_of(text.shells.begin(), text.shells.end(), [&](const auto& shell) {
        return std::find(shell.begin() + 1, shell.end(), joint) != shell.end();
      });
    };
    std::erase_if(text.joints, [&](const auto& j) { return j.number < 5000 && !held(j.number); });
    std::erase_if(text.forces, [&](const auto& f) { return !held(f.first); });
    // Each pier's share of the roof's push and weight (T), summed from the
    // joints atop it, and the weight's moment about the pier's middle (the
    // left pier: V / 6 at its left end, V / 3 at its right, V / 12 T.m,
    // pressing its right end; the right pier the other way).
    double P = 0, weight = 0, eccentric = 0;
    for (int i = 0; i <= c.nx / 3; ++i) {
      const double share = (i == 0 ? 0.5 : 1.0) / c.nx;
      P += c.W * share;
      weight += c.V * share;
      eccentric += c.V * share * (3.0 * i / c.nx - 0.5);
    }
    Designed d;
    AnalyseAndDesign(text, u, kShellWall, d);
    const std::string what = std::string(u.length) + " nx " + std::to_string(c.nx) + " nz " + std::to_string(c.nz) +
                             (c.transfer ? " transfer" : " clamped") + " W " + std::to_string(c.W);
    ASSERT_TRUE(d.ok) << what;
    const double M = P * kStorey, bend = 6 * std::abs(M);  // 1 m piers: 6 x 16.5 = 99.0 T/m
    for (const double pier : {0.0, 2.0}) {
      const double pulled = pier + (c.W > 0 ? 0 : 1), pressed = pier + (c.W > 0 ? 1 : 0);
      // N / 1 -+ 6 M / 1^2 at the pier's pulled and pressed ends, the
      // weight's moment pressing the right end of the left pier.
      const double weighed = 6 * (pier == 0 ? eccentric : -eccentric);
      const auto hand = [&](double x) {
        return -weight + (x == pulled ? bend : -bend) - (x == pier + 1 ? weighed : -weighed);
      };
      for (std::size_t p = 1; p <= d.model.ShellCount(); ++p) {
        const KShell& shell = d.model.Shells[p];
        const auto node = [&](int q) { return d.model.Nodes[shell.Corners[static_cast<std::size_t>(q)]]; };
        double bottom = 1e30, x0 = 1e30, x1 = -1e30;
        for (int q = 1; q <= 4; ++q) {
          bottom = std::min(bottom, node(q).Z / u.m());
          x0 = std::min(x0, node(q).X / u.m());
          x1 = std::max(x1, node(q).X / u.m());
        }
        if (std::abs(bottom - kStorey) > 1e-6 || x0 < pier - 1e-6 || x1 > pier + 1 + 1e-6) continue;
        for (int q = 1; q <= 4; ++q) {
          if (std::abs(node(q).Z / u.m() - kStorey) > 1e-6) continue;
          const double x = node(q).X / u.m(), f22 = Governing(d.model, shell, q, 1, u);
          const std::string at = what + " X " + std::to_string(x);
          for (const double end : {pulled, pressed})
            if (std::abs(x - end) < 1e-6) EXPECT_NEAR(f22, hand(end), 5e-3 * bend) << at;
        }
        if (c.nx == 3 && c.V == 0) {
          const double hand = 6 * std::abs(M) * 1e5 / ((100 - 2 * kCover) * kRa);  // 37.22 cm2 for 16.5 T.m
          EXPECT_GE(shell.CornerResults[1].AsBot1, hand * (1 - 5e-3)) << what << " pier at " << pier;
        }
        EXPECT_EQ(shell.RefusedStrips[1], 0) << what;
      }
    }
  }
}

// An edge of a wall shell: its two corners and the steel the run gave it.
struct WallEdgesCheck {
  int p, q;
  float area;
};

// A 3 x 0.2 m wall of three 3.3 m storeys meshed two shells along and two
// up each storey, carrying at each floor a slab 6 m long on one side
// (0.15 m, 1.5 m shells, hinged along its far edge, which holds it across
// the wall) under 1.0 + 0.4 T/m2, and wind of 6 T a floor along the wall:
// an ordinary wall the standard designs within its largest ratio (3 % of t
// L: 90 cm2 on a 1.5 m edge). By hand per metre (TCVN 5574-91), a pulled
// corner's two bar layers, z = 20 - 2 x 2.5 = 15 cm apart, carry its F22
// and M22: As >= (F22 + 2 |M22| / z) / Ra a metre, so its edge, whose bars
// lie evenly along it, needs that times 1.5 m; the run refused the roof's
// top edges "với mọi lượng thép" (N 6.9 T, M22 8.3 T.m over 1.5 m, the
// roof slab's fixed end, where equal faces of 19.3 cm2 carry it by the
// standard's section), though every edge stood well inside 90 cm2.
// The wall of three storeys meshed two shells along and two up each, wind
// of 6 T a floor along it, and at each floor a slab 6 m long on one side
// (0.15 m, 1.5 m shells, hinged along its far edge, which holds it across
// the wall) under 1.0 + 0.4 T/m2.
ModelText WallWithFloors(StoreyWall& w) {
  w.storeys = 3;
  w.nx = 2;
  w.nz = 2;
  w.W = 6;
  ModelText text = w.Text();
  // The slabs: joints 1000 s + i + 3 k at Y = 1.5 k, k = 1..4, i = 0..2;
  // at k = 0 the wall's floor joints.
  const auto slabNode = [&](int s, int i, int k) { return k == 0 ? w.Node(i, s * w.nz) : 1000L * s + i + 3L * k; };
  long number = 100;
  for (int s = 1; s <= 3; ++s) {
    for (int k = 1; k <= 4; ++k)
      for (int i = 0; i <= 2; ++i)
        text.joints.push_back({slabNode(s, i, k), 1.5 * i, 1.5 * k, kStorey * s, k == 4 ? "U2,U3" : nullptr});
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < 2; ++i)
        text.slabs.push_back({++number, slabNode(s, i, k), slabNode(s, i + 1, k), slabNode(s, i + 1, k + 1), slabNode(s, i, k + 1)});
  }
  text.uniform = 1.4;
  return text;
}

// Each wall shell of a designed run: not refused, and every pulled corner
// of its foot and top carried by its edge's bars by hand (below), within
// the edge's largest ratio, 3 % of t L: 90 cm2 on a 1.5 m edge. `least` is
// the code's minimum on the edge (cm2).
void WallEdgesCarryTheirCorners(const Designed& d, const Units& u, const std::string& what, double least) {
  for (std::size_t p = 1; p <= d.model.ShellCount(); ++p) {
    const KShell& s = d.model.Shells[p];
    if (s.ShellKind != kShellWall) continue;
    const std::string shell = what + " shell " + std::to_string(s.Number);
    EXPECT_EQ(s.RefusedStrips[1], 0) << shell;
    const WallEdgesCheck edges[] = {{1, 2, s.CornerResults[1].AsBot1}, {4, 3, s.CornerResults[1].AsTop1}};
    for (const WallEdgesCheck& e : edges) {
      EXPECT_GE(e.area, least * (1 - 1e-6)) << shell;
      EXPECT_LE(e.area, 90 * (1 + 1e-6)) << shell;
      for (int c : {e.p, e.q}) {
        const double F22 = Governing(d.model, s, c, 1, u), M22 = std::abs(Governing(d.model, s, c, 4, u));
        if (F22 <= 0) continue;
        const double perMetre = (F22 * 1000 + 2 * M22 * 1e5 / 15) / kRa, need = perMetre * 1.5;
        EXPECT_LE(need, 90) << shell << " corner " << c << ": an ordinary wall, inside its largest ratio";
        EXPECT_GE(e.area, need * (1 - 2e-3)) << shell << " corner " << c << " F22 " << F22 << " M22 " << M22;
      }
    }
  }
}

TEST(WallStoreyFeet, AnOrdinaryWallUnderFloorsAndWindIsDesigned) {
  for (const Units& u : kUnits) {
    StoreyWall w;
    const ModelText text = WallWithFloors(w);
    Designed d;
    AnalyseAndDesign(text, u, kShellWall, d);
    ASSERT_TRUE(d.ok) << u.length;
    for (const std::string& notice : d.notices) EXPECT_EQ(notice.find(kShellsRefusedText), std::string::npos) << notice;
    WallEdgesCarryTheirCorners(d, u, u.length, 0);
  }
}

// The same wall and its floors designed whole, walls and slabs, under every
// concrete code (250#, or B20 where the code takes classes; AII, Ra 2800
// kG/cm2 either way), typed in every unit system. No wall or slab is
// refused. The walls: each pulled corner carried as above, and at least the
// code's minimum, 0.05 % of t L (1.5 cm2 on 20 x 150 cm), 0.4 % where
// columns go by BS 8110 (12.0 cm2). (The storey's moment in the wall's
// plane is not the wind's alone here: the slabs' far edges, held up at both
// ends, take a couple of it.) The slabs, 6 m across (L), q = 1.4 T/m2, held by the wall at
// one end (at most clamped) and hinged at the other: the moment at the
// wall is at most q L2 / 8 = 6.30 T.m a metre, and with any fixing up to
// that the span's largest is at least 9 q L2 / 128 = 3.544 T.m (the
// propped cantilever) and at most q L2 / 8 (hinged at both). A one-metre
// strip h0 = 15 - 2.5 = 12.5 cm: A = M / (Rn b h0^2), Fa = (1 - sqrt(1 - 2
// A)) Rn b h0 / Ra; 250# Rn 110: 6.30 T.m gives A 0.367, Fa 23.8 cm2/m,
// 3.544 gives A 0.206, 11.4 cm2/m (B20, Rn 115: 23.3 and 11.3). The slabs
// along the span (their local 2, along Y): the top at the wall within
// 1.1 x the steel of q L2 / 8 (the wall holds them nearly clamped: 24.03
// for 23.74), the bottom's largest no less than 0.9 x the propped
// cantilever's (its corners stand 1.5 m apart and may miss the span's
// peak; 12.71 for 11.46) and no more than 1.1 x that of q L2 / 8.
TEST(WallStoreyFeet, AWallWithItsFloorsIsDesignedUnderEveryCode) {
  int n = 0;
  for (const int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    const Units& u = kUnits[static_cast<std::size_t>(n++ % 3)];
    StoreyWall w;
    const ModelText text = WallWithFloors(w);
    Designed d;
    AnalyseAndDesign(text, u, kShellWall, d, code, true);
    const std::string what = std::string(u.length) + " code " + std::to_string(code);
    ASSERT_TRUE(d.ok) << what;
    for (const std::string& notice : d.notices) ADD_FAILURE() << what << ": " << notice;
    const bool bs = code == kCode5574Bs8110 || code == kCode356Bs8110;
    WallEdgesCarryTheirCorners(d, u, what, (bs ? 0.004 : 0.0005) * 20 * 150);
    const double Rn = UsesConcreteClasses(code) ? 115 : 110, h0 = 12.5;
    const auto steel = [&](double M) {  // T.m a metre -> cm2 a metre
      const double A = M * 1e5 / (Rn * 100 * h0 * h0);
      return (1 - std::sqrt(1 - 2 * A)) * Rn * 100 * h0 / kRa;
    };
    const double q = 1.4, L = 6, hinged = steel(q * L * L / 8), propped = steel(9 * q * L * L / 128);
    double largestBottom = 0, largestTop = 0;
    for (std::size_t p = 1; p <= d.model.ShellCount(); ++p) {
      const KShell& s = d.model.Shells[p];
      if (s.ShellKind != kShellSlab) continue;
      for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(s.RefusedStrips[static_cast<std::size_t>(c)], 0) << what << " slab " << s.Number;
        largestBottom = std::max(largestBottom, double(s.CornerResults[static_cast<std::size_t>(c)].AsBot2));
        largestTop = std::max(largestTop, double(s.CornerResults[static_cast<std::size_t>(c)].AsTop2));
      }
    }
    EXPECT_LE(largestTop, 1.1 * hinged) << what;
    EXPECT_GE(largestBottom, 0.9 * propped) << what;
    EXPECT_LE(largestBottom, 1.1 * hinged) << what;
  }
}

// A 6 x 0.2 m wall of six 3.3 m storeys, one shell a storey, 0.6 T across
// it at each floor: no axial force, so every storey's foot is a pulled
// edge bent out of its plane. Storey s carries M22 = 0.6 x 3.3 m (m + 1) /
// 2 T.m over its 6 m (m = 7 - s: 29.70 T.m at storey 2), whose two faces
// z = 20 - 2 x 2.5 = 15 cm apart need 2 M22 / (z Ra) = 2 x 29.70e5 / (15 x
// 2800) = 141.43 cm2 (storey 6: 1.98 T.m, 9.43). A force of noise at the
// edge (F22 -0.000 in one unit system) sent storeys 2 to 6 down the path of
// a compressed edge: 298 cm2 in cm and kN where m and mm gave 141.43. The
// same in every unit system.
TEST(WallStoreyFeet, AFootWithoutAxialForceIsAlikeInEveryUnitSystem) {
  for (const Units& u : kUnits) {
    StoreyWall w;
    w.B = 6;
    w.storeys = 6;
    w.W = 0;
    w.H = 0.6;
    Designed d;
    AnalyseAndDesign(w.Text(), u, kShellWall, d);
    ASSERT_TRUE(d.ok) << u.length;
    for (int s = 2; s <= 6; ++s) {
      const KShell& foot = d.model.Shells[static_cast<std::size_t>(s)];
      const double M22 = w.FootMoment(0.6, s), hand = 2 * M22 * 1e5 / ((w.t * 100 - 2 * kCover) * kRa);
      EXPECT_EQ(foot.RefusedStrips[1] & kRefusedDirection1, 0) << u.length << " storey " << s;
      EXPECT_NEAR(foot.CornerResults[1].AsBot1, hand, 0.01 * hand) << u.length << " storey " << s;
    }
  }
}

// A 3 x 0.2 m wall of six 3.3 m storeys meshed three shells along and one a
// storey, clamped, 0.4 T across it at each floor: its
// foot carries M22 = 0.4 x 3.3 x (1 + 2 + ... + 6) / 3 = 9.24 T.m a metre by
// statics, and each 1 m foot edge, with no axial force, needs 2 x 9.24e5 x
// 1.0 / (15 x 2800) = 44.0 cm2 (faces z = 20 - 2 x 2.5 = 15 cm apart); a
// fine mesh peaks at 1.066 of the metre's moment at the wall's middle
// (2.11 for 1.98), so no edge needs more than 1.1 x 44.0 = 48.4. The
// coarse shells read 11.99 T.m/m (1.30 of statics) at both corners of the
// middle shell's foot, whose 57.1 cm2 went past its largest ratio and was
// refused, and 10.68 at the end shells' inner corners (50.84 cm2). (On a
// transfer beam held at its ends the plate gathers the foot's moment at the
// wall's ends, about 1.5 of the metre's statics, 13.9 T.m a metre, beyond
// what 20 cm carries within its largest ratio: that wall is not here.)
TEST(WallStoreyFeet, AClampedFootBentAcrossCarriesTheMetresStatics) {
  for (const Units& u : kUnits) {
    StoreyWall w;
    w.storeys = 6;
    w.nx = 3;
    w.W = 0;
    w.H = 0.4;
    const std::string what = u.length;
    Designed d;
    AnalyseAndDesign(w.Text(), u, kShellWall, d);
    ASSERT_TRUE(d.ok) << what;
    const double M22 = 0.4 * kStorey * 21 / 3;  // 9.24 T.m/m
    const double hand = 2 * M22 * 1e5 * 1.0 / ((w.t * 100 - 2 * kCover) * kRa);  // 44.0 cm2
    const Foot f = FootOf(d, w, 1, u);
    EXPECT_FALSE(f.refused) << what;
    EXPECT_GE(f.leastM22, M22 * (1 - 1e-3)) << what;
    EXPECT_LE(f.largestM22, M22 * 1.1) << what;
    for (double As : f.areas) {
      EXPECT_GE(As, hand * (1 - 5e-3)) << what;
      EXPECT_LE(As, hand * 1.1) << what;
    }
  }
}

// A 6 x 0.2 m wall clamped along its foot, a beam framing in at one end of
// each floor handing it 0.4 T across its plane there (a wall's end beside a
// column, a floor's edge beam ending on it). By statics its foot carries
// 0.4 x 3.3 x (1 + 2 + 3) = 7.92 T.m over 6 m, 1.32 T.m a metre, three
// storeys (one storey: 0.4 x 3.3 = 1.32 T.m, 0.22 a metre); the plate
// gathers it toward the loaded end, where a 0.25 x 0.825 m mesh reads 1.87
// T.m a metre (one storey: 0.555). Each corner of the foot reads no less
// than the metre's statics (three storeys), and the loaded end no less than 0.9 of the
// plate's: 1.68 (0.50). Smoothing the joints' turning over a joint and its
// neighbours lowered that end to 1.418 on one shell along (0.76), 1.614 on
// two, and on one storey 0.252 (0.47). The end shell's foot, with no axial
// force, then needs faces z = 20 - 2 x 2.5 = 15 cm apart carrying the
// end's moment over its length l: As >= 2 x 0.9 x 1.87e5 l / (15 x 2800).
TEST(WallStoreyFeet, AWallLoadedAtItsEndCarriesThatEndAtItsFoot) {
  struct Case {
    int storeys, nx;
    double fineEnd;  // T.m a metre, the 0.25 m mesh's loaded end
  };
  const Case cases[] = {{3, 1, 1.869}, {3, 2, 1.869}, {3, 3, 1.869}, {1, 1, 0.555}, {1, 3, 0.555}};
  int n = 0;
  for (const Case& c : cases)
    for (const double sign : {1.0, -1.0}) {
      const Units& u = kUnits[static_cast<std::size_t>(n++ % 3)];
      StoreyWall w;
      w.B = 6;
      w.storeys = c.storeys;
      w.nx = c.nx;
      w.W = 0;
      w.H = 0;
      ModelText text = w.Text();
      for (int s = 1; s <= c.storeys; ++s) text.forces.push_back({w.Node(0, s), {0, 0.4 * sign, 0}});
      const std::string what = std::string(u.length) + " storeys " + std::to_string(c.storeys) + " nx " +
                               std::to_string(c.nx) + (sign > 0 ? " +" : " -");
      Designed d;
      AnalyseAndDesign(text, u, kShellWall, d);
      ASSERT_TRUE(d.ok) << what;
      const double mean = w.FootMoment(0.4, 1) / w.B;  // 1.32 (one storey 0.22) T.m a metre
      const Foot f = FootOf(d, w, 1, u);
      EXPECT_FALSE(f.refused) << what;
      // (A single storey loaded at its end bends back a little at its far
      // end, 0.07 T.m a metre against the load's sign: the plate's own.)
      if (c.storeys > 1) {
        EXPECT_GE(f.leastM22, mean * (1 - 1e-3)) << what;
      }
      const KShell& end = d.model.Shells[1];  // the loaded end's shell, its corner 1 at X = 0
      const double endM22 = std::abs(Governing(d.model, end, 1, 4, u));
      EXPECT_GE(endM22, 0.9 * c.fineEnd) << what;
      const double l = w.B / c.nx, hand = 2 * 0.9 * c.fineEnd * 1e5 * l / ((w.t * 100 - 2 * kCover) * kRa);
      EXPECT_GE(end.CornerResults[1].AsBot1, hand * (1 - 1e-3)) << what;
    }
}

// A 3 x 0.2 m wall of six 3.3 m storeys, one shell a storey, clamped, W T
// along it at each floor, either way. 4 T: the foot carries M = 4 x 3.3 x
// (1 + 2 + ... + 6) = 277.2 T.m, N = 0. The elastic edge, 6 M / ((L - 2 a)
// Ra) = 6 x 277.2e5 / (295 x 2800) = 201.4 cm2, passes the largest ratio,
// 3 % of min(300 x 17.5, 20 x 297.5) = 157.5 cm2, and the end metres' F22 =
// 6 M / L2 = 184.8 T/m ask 66.0 cm2 a metre (60 the largest): it was
// refused. By the standard's strain method (250#: Rn 110, Rb 11 MPa,
// omega = 0.85 - 0.008 x 11 = 0.762; sigma = 400 MPa / (1 - omega / 1.1)
// (omega d / x - 1) = 13,340 kG/cm2 (0.762 d / x - 1) within +-2800; block
// x deep at Rn over b = 20 cm): the bars, a cm2 a cm evenly from d = 2.5 to
// 297.5 cm, press at Ra up to d = 1.028 x, pull at Ra beyond 1.591 x, and
// in between vary linearly about 1.309 x (their force nets nothing, their
// moment a Ra 2 h2 / 3, h = 0.2815 x). N = 0: 2200 x = 2800 a (300 -
// 2.619 x). x = 56.0 cm: a = 123,200 / (2800 x 153.3) = 0.2870 cm2/cm,
// As = 0.287 x 295 = 84.7 cm2; moments about the middle (a Ra = 803.6
// kG/cm): concrete 123,200 x (150 - 28) = 15.03e6, pressed bars 803.6 x
// 55.07 x 119.96 = 5.31e6, pulled bars 803.6 x 208.4 x 43.3 = 7.25e6,
// between 803.6 x 2 x 15.76^2 / 3 = 0.13e6: 27.72e6 kG.cm = 277.2 T.m.
// Leaving out the bars within 1.6 x (the safe side) gives 2200 x (0.3 x +
// 148.75) = 277.2e5, x = 73.7 cm, pull 162.2 T on 297.5 - 117.9 = 179.6
// cm: 95.2 cm2. The foot is designed with 84.7 to 1.25 x 84.7 = 105.9
// cm2, and the wall file prints it; storey 2's foot (4 x 3.3 x 15 = 198
// T.m: 6 x 198e5 / (295 x 2800) = 143.8 cm2, within the ratio) keeps the
// elastic steel. 8 T: 554.4 T.m; the largest total, 157.5 cm2 (a = 0.5339,
// 2200 x = 1495 (300 - 2.619 x), x = 73.3 cm), carries 161.3e3 x 113.3 +
// 1495 x 72.9 x 111.05 + 1495 x 180.9 x 57.05 + 1495 x 2 x 20.63^2 / 3 =
// 46.2e6 kG.cm = 462 T.m < 554.4: refused.
TEST(WallStoreyFeet, AWallBentHardInItsPlaneIsDesignedByTheStrainOfItsSection) {
  for (const Units& u : kUnits)
    for (const double W : {4.0, -4.0, 8.0, -8.0}) {
      StoreyWall w;
      w.storeys = 6;
      w.W = W;
      const std::string what = std::string(u.length) + " W " + std::to_string(W);
      Designed d;
      AnalyseAndDesign(w.Text(), u, kShellWall, d);
      ASSERT_TRUE(d.ok) << what;
      const KShell& foot = d.model.Shells[1];
      EXPECT_NEAR(std::abs(foot.CornerResults[1].MomentBot1) / (u.T() * u.m()), w.FootMoment(std::abs(W), 1),
                  5e-3 * w.FootMoment(std::abs(W), 1))
          << what;
      const bool refused = (foot.RefusedStrips[1] & kRefusedDirection1) != 0;
      if (std::abs(W) == 8) {
        EXPECT_TRUE(refused) << what;
        continue;
      }
      EXPECT_FALSE(refused) << what;
      const double As = foot.CornerResults[1].AsBot1;
      EXPECT_GE(As, 84.7 * 0.995) << what;
      EXPECT_LE(As, 84.7 * 1.25) << what;
      const KShell& second = d.model.Shells[2];
      EXPECT_EQ(second.RefusedStrips[1], 0) << what;
      EXPECT_NEAR(second.CornerResults[1].AsBot1, 143.8, 0.005 * 143.8) << what;
      readertest::TempFolder folder;
      ASSERT_TRUE(WriteWallDesignResults(d.model, folder.path() / "W.tvc"));
      std::ifstream in(folder.path() / "W.tvc", std::ios::binary);
      const std::string tvc{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      EXPECT_NE(tvc.find(FloatToField(2, As)), std::string::npos) << what;
    }
}

// A 3.0 x 0.2 m wall of three 3.3 m storeys meshed in three-node shells
// (one cell a storey or 2 x 2 cells a storey, cut along the rising
// diagonal or alternately), clamped at its foot or on a transfer beam, 10
// T along it and 0.4 T across it at each floor. At the foot of storey s, a
// line inside the wall, statics gives m = 4 - s floors above: in the plane
// M = 10 x 3.3 x m (m + 1) / 2 (storey 2: 99 T.m, F22 = 6 x 99 / 3^2 =
// +-66.0 T/m at its ends; storey 3: 33 T.m, +-22.0), pulled at X = 0;
// across it 0.4 x 3.3 x m (m + 1) / 2 / 3 a metre (1.320 and 0.440
// T.m/m). The sides of the shells above the line, F22 linear along each,
// carry at least M (less 0.5 %) and no more than 1.25 times it; the
// corners at its ends at least the end's F22 of its sign (less 1 %); and
// every corner on the line of the shells above it M22 within 3 % of the
// metre's, in three unit systems. Three-node shells' constant membrane
// read +-2.4 T/m at storey 3's foot for +-22.0 (one cell a storey) and 0.37
// to 9.4 (2 x 2 cells); a shell with only its corner on the line read 0.74
// of the metre's M22 there.
TEST(WallStoreyFeet, AWallMeshedInTrianglesCarriesItsStoreysMomentAboveItsFoot) {
  struct Case {
    int n, cut;
    bool transfer;
  } const cases[] = {{1, 1, false}, {2, 2, false}, {2, 1, true}, {1, 2, true}};
  int k = 0;
  for (const Case& c : cases) {
    StoreyWall w;
    w.storeys = 3;
    w.nx = w.nz = c.n;
    w.cut = c.cut;
    w.transfer = c.transfer;
    w.H = 0.4;
    const Units& u = kUnits[static_cast<std::size_t>(k++ % 3)];
    const std::string what = std::string(u.length) + " mesh " + std::to_string(c.n) + " cut " +
                             std::to_string(c.cut) + (c.transfer ? " transfer" : " clamped");
    Designed d;
    AnalyseAndDesign(w.Text(), u, kShellWall, d);
    ASSERT_TRUE(d.ok) << what;
    for (const int storey : {2, 3}) {
      const double floors = w.storeys - storey + 1;
      const double M = w.FootMoment(w.W, storey), end = 6 * M / 9;
      const double across = w.H * kStorey * floors * (floors + 1) / 2 / w.B;
      const Foot f = FootOf(d, w, storey, u);
      EXPECT_NEAR(f.largestM22, across, 0.03 * across) << what << " storey " << storey;
      EXPECT_NEAR(f.leastM22, across, 0.03 * across) << what << " storey " << storey;
      // Pulled at X = 0: the moment of the pulls about the middle.
      EXPECT_GE(f.startF22, end * (1 - 0.01)) << what << " storey " << storey;
      EXPECT_LE(f.endF22, -end * (1 - 0.01)) << what << " storey " << storey;
      EXPECT_GE(-f.M, M * (1 - 5e-3)) << what << " storey " << storey;
      EXPECT_LE(-f.M, 1.25 * M) << what << " storey " << storey;
    }
  }
}

// A wall edge's section by the standard's strain method, in cm and kG: t x
// L, its bars As in all, half on each face ct in from it and spread evenly
// along the length between the end covers cl (in 60 rows, as closely as
// the drawing spaces them).
struct EdgeSection {
  double t, L, ct, cl;
  double Rn, Ra;
  bool bs = false;  // by BS 8110: fcu in Rn, fy in Ra
};

// The bars as (depth from the pressed face, area), bent in the plane (60
// rows along L) or across it (the two faces).
std::vector<std::pair<double, double>> EdgeBars(const EdgeSection& s, double As, bool inPlane) {
  std::vector<std::pair<double, double>> bars;
  if (inPlane) {
    constexpr int kRows = 60;
    for (int i = 0; i < kRows; ++i) bars.push_back({s.cl + (s.L - 2 * s.cl) * (i + 0.5) / kRows, As / kRows});
  } else {
    bars = {{s.ct, As / 2}, {s.t - s.ct, As / 2}};
  }
  return bars;
}

// The moment (kG.cm) the section carries about its middle bent one way
// (across its thickness, or in its plane along L) under a pull N (kG, pull
// positive), with its bars As (cm2); -1 where N is beyond what the bars
// pull or the section squashes. x is the depth from the pressed face.
// TCVN 5574-91 and TCXDVN 356:2005 alike: the concrete's block x deep at
// Rn; a bar at depth d stressed sigma = sigma_u / (1 - omega / 1.1) (omega
// d / x - 1), pull positive, within +-Ra, sigma_u 400 MPa (4,079 kG/cm2),
// omega = 0.85 - 0.008 Rb (Rb in MPa: 250#, Rn 110 kG/cm2 = 10.79 MPa,
// omega 0.7637). BS 8110: x the neutral axis, the block 0.9 x deep at 0.45
// fcu, a bar Es 0.0035 (d - x) / x within 0.87 fy (Es 200 GPa = 2.04e6
// kG/cm2).
double EdgeCapacity(const EdgeSection& s, double As, double N, bool inPlane) {
  constexpr double kSigmaU = 400 * 10.197;
  const double omega = 0.85 - 0.008 * s.Rn / 10.197, slope = kSigmaU / (1 - omega / 1.1);
  const double fc = s.bs ? 0.45 * s.Rn : s.Rn, fy = s.bs ? 0.87 * s.Ra : s.Ra;
  const double depth = inPlane ? s.L : s.t, width = inPlane ? s.t : s.L;
  const std::vector<std::pair<double, double>> bars = EdgeBars(s, As, inPlane);
  const auto pull = [&](double x, double& moment) {
    const double block = std::min(s.bs ? 0.9 * x : x, depth);
    double net = -fc * width * block;
    moment = fc * width * block * (depth / 2 - block / 2);
    for (const auto& [d, a] : bars) {
      const double strained = s.bs ? 2.04e6 * 0.0035 * (d - x) / x : slope * (omega * d / x - 1);
      const double sigma = std::clamp(strained, -fy, fy);
      net += sigma * a;
      moment += sigma * a * (d - depth / 2);
    }
    return net;
  };
  double moment = 0, low = 1e-6, high = s.bs ? depth / 0.9 : depth;
  if (pull(low, moment) < N || pull(high, moment) > N) return -1;
  for (int i = 0; i < 80; ++i) {
    const double x = (low + high) / 2;
    (pull(x, moment) > N ? low : high) = x;
  }
  pull(high, moment);
  return moment;
}

// Whether As carries N with both moments at once: each moment over what
// the section carries bent that way alone under N, summed, within 1 (the
// straight line between the two: the section's own surface of capacities
// bulges beyond it, so this is the safe side).
double EdgeUse(const EdgeSection& s, double As, double N, double Me, double M22) {
  double use = 0;
  for (const auto& [M, inPlane] : {std::pair{Me, true}, std::pair{M22, false}}) {
    if (std::abs(M) < 1e-9) continue;
    const double carried = EdgeCapacity(s, As, N, inPlane);
    if (carried <= 0) return 1e9;
    use += std::abs(M) / carried;
  }
  if (use == 0 && EdgeCapacity(s, As, N, true) < 0) return 1e9;
  return use;
}

// The least As the standard's section asks for N, Me and M22 (as above),
// at least `least`; 1e9 where no steel carries them.
double LeastEdgeSteel(const EdgeSection& s, double N, double Me, double M22, double least) {
  if (EdgeUse(s, least, N, Me, M22) <= 1) return least;
  double low = least, high = std::max(4 * least, 1.0);
  for (int i = 0; i < 40 && EdgeUse(s, high, N, Me, M22) > 1; ++i) high *= 2;
  if (EdgeUse(s, high, N, Me, M22) > 1) return 1e9;
  while (high - low > 1e-4 * high) {
    const double mid = (low + high) / 2;
    (EdgeUse(s, mid, N, Me, M22) <= 1 ? high : low) = mid;
  }
  return high;
}

// The sweep of walls whose edges are pulled or bear no axial force: 1.5 to
// 6 m long, 0.2 to 0.3 m thick, 1 to 6 storeys, meshed 1 to 3 shells a
// storey and along, clamped or on a transfer beam, under codes 1, 3, 4 and
// 5 (250#, B20 where the code takes classes; AII), typed in m, cm and mm,
// under wind in the wall's plane either way or across it, from a half to
// three times what the elastic rule's largest total carries. Each edge not
// pressed (the forces at its corners as the combination gives them): P22 =
// (F22_1 + F22_2) L / 2, Me the larger of (F22_1 - F22_2) L2 / 12 and P22 L
// / 6, M22 the larger corner's times L. The standard's section (above)
// with the designed bars carries them, or the edge is refused; the least
// steel it asks (the same section) within the largest total, 3 % of min(L
// (t - c), t (L - c)), is never refused; and an edge the elastic rule, 6
// Me / (L - 2 c) + 2 M22 / (t - 2 c) + P22 over Ra, would give past that
// largest total (the strain check's) gets no more than 1.25 times the
// standard's least. Codes 3 and 5, which design columns by BS 8110, judge
// by its section (EdgeCapacityBs). (Pressed edges go by the biaxial
// method: not here.) The end metres' elastic check took back the strain
// check's steel (a 1.5 x 0.2 m edge, Me 53.3 T.m: 76.1 cm2 where the
// section needs 31.2, 2.44 times), and under codes 3 and 5 the edges,
// designed at Ra 2800 kG/cm2 and Rn, carried 0.76 to 0.95 of their forces
// by BS 8110's 0.87 fy and 0.45 fcu.
TEST(WallStoreyFeet, EveryWallEdgeBentPastTheElasticRuleIsDesignedByTheStandardsSection) {
  struct Case {
    double B, t;
    int storeys, nx, nz;
    bool transfer;
  };
  const Case cases[] = {{3.0, 0.2, 6, 1, 1, false}, {1.5, 0.2, 3, 1, 2, false}, {4.5, 0.25, 4, 2, 1, false},
                        {6.0, 0.3, 2, 3, 1, false}, {3.0, 0.3, 5, 1, 3, true},   {6.0, 0.2, 1, 1, 1, false},
                        {1.5, 0.25, 6, 2, 2, true}, {4.5, 0.2, 3, 3, 2, false},  {3.0, 0.25, 2, 2, 1, true},
                        {6.0, 0.25, 6, 1, 1, true}};
  const int codes[] = {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110};
  int n = 0, fallback = 0, refusedByBoth = 0, designedEdges = 0;
  double worstUse = 0, mostOver = 0, worstElasticOver = 0;
  for (const Case& c : cases)
    for (const int load : {0, 1, 2, 3}) {  // in the plane +, -, across, across -
      const int code = codes[n % 4];
      const Units& u = kUnits[static_cast<std::size_t>(n % 3)];
      const double k = std::array{0.6, 1.3, 2.0, 3.0}[static_cast<std::size_t>((n / 2) % 4)];
      ++n;
      StoreyWall w;
      w.B = c.B;
      w.t = c.t;
      w.storeys = c.storeys;
      w.nx = c.nx;
      w.nz = c.nz;
      w.transfer = c.transfer;
      const double tCm = c.t * 100, lCm = c.B * 100, cover = kCover;
      const double largestWhole = 0.03 * std::min(lCm * (tCm - cover), tCm * (lCm - cover));
      const int m = c.storeys;
      const double lever = kStorey * m * (m + 1) / 2;  // the foot's moment per T a floor, T.m
      if (load < 2) {
        // The whole wall's elastic capacity at the largest total: 6 M / ((L
        // - 2 c) Ra) = As.
        const double elastic = largestWhole * (lCm - 2 * cover) * kRa / 6 / 1e5;  // T.m
        w.W = (load == 0 ? 1 : -1) * k * elastic / lever;
        w.H = 0;
      } else {
        // Across: each metre's faces, 2 M22 / ((t - 2 c) Ra) = 3 % of 100 (t - c).
        const double perMetre = 0.03 * 100 * (tCm - cover) * (tCm - 2 * cover) * kRa / 2 / 1e5;  // T.m a metre
        w.W = 0;
        w.H = (load == 2 ? 1 : -1) * std::min(k, 1.5) * 0.6 * perMetre * c.B / lever;
      }
      const std::string what = std::string(u.length) + " code " + std::to_string(code) + " B " +
                               std::to_string(c.B) + " t " + std::to_string(c.t) + " storeys " +
                               std::to_string(c.storeys) + " nx " + std::to_string(c.nx) + " nz " +
                               std::to_string(c.nz) + (c.transfer ? " transfer" : " clamped") + " load " +
                               std::to_string(load) + " k " + std::to_string(k);
      Designed d;
      AnalyseAndDesign(w.Text(), u, kShellWall, d, code);
      ASSERT_TRUE(d.ok) << what;
      // Codes 1 and 4: Rn 110 (250#) or 115 (B20), Ra 2800. Codes 3 and 5
      // design columns by BS 8110: fcu of the grade's table, 162.5 (250#) or
      // 166.985 (B20) kG/cm2, and fy 3000 for AII.
      const bool bs = code == kCode5574Bs8110 || code == kCode356Bs8110;
      const EdgeSection section =
          bs ? EdgeSection{tCm, lCm / c.nx, cover, cover, UsesConcreteClasses(code) ? 166.985 : 162.5, 3000, true}
             : EdgeSection{tCm, lCm / c.nx, cover, cover, UsesConcreteClasses(code) ? 115.0 : 110.0, kRa};
      const double Ra = bs ? 0.87 * 3000 : kRa;
      const double L = c.B / c.nx;  // m
      const double largest = 0.03 * std::min(section.L * (tCm - cover), tCm * (section.L - cover));
      const double least = (bs ? 0.004 : 0.0005) * tCm * section.L;  // the form's minimum ratio
      for (std::size_t p = 1; p <= d.model.ShellCount(); ++p) {
        const KShell& s = d.model.Shells[p];
        for (const bool foot : {true, false}) {
          const int a = foot ? 1 : 4, b = foot ? 2 : 3;
          const auto at = [&](int corner, int component) {
            const double v = s.CombinedForces[static_cast<std::size_t>(corner)][1][static_cast<std::size_t>(component)];
            return v / (component <= 2 ? u.T() / u.m() : u.T());
          };
          const double Fa = at(a, 1), Fb = at(b, 1), P22 = (Fa + Fb) * L / 2;  // T
          if (P22 < -1e-6 * 110 * tCm * section.L / 1000) continue;           // pressed
          const double varying = (Fa - Fb) * L * L / 12, allowance = P22 * L / 6;
          const double Me = std::max(std::abs(varying), std::abs(allowance));
          const double M22 = std::max(std::abs(at(a, 4)), std::abs(at(b, 4))) * L;
          const double N = P22 * 1000, MeKg = Me * 1e5, M22Kg = M22 * 1e5;
          const double elastic =
              (N + 2 * M22Kg / (tCm - 2 * cover) + 6 * MeKg / (section.L - 2 * cover)) / Ra;
          const double need = LeastEdgeSteel(section, N, MeKg, M22Kg, least);
          const bool refused = (s.RefusedStrips[1] & (foot ? kRefusedDirection1 : kRefusedDirection2)) != 0;
          const double As = foot ? s.CornerResults[1].AsBot1 : s.CornerResults[1].AsTop1;
          const std::string edge = what + " shell " + std::to_string(s.Number) + (foot ? " foot" : " top") +
                                   " P22 " + std::to_string(P22) + " Me " + std::to_string(Me) + " M22 " +
                                   std::to_string(M22) + " elastic " + std::to_string(elastic) + " need " +
                                   std::to_string(need) + " largest " + std::to_string(largest) + " As " +
                                   std::to_string(As);
          if (refused) {
            EXPECT_GT(need, 0.97 * largest) << edge << ": the standard designs it";
            refusedByBoth += need > largest;
            continue;
          }
          ++designedEdges;
          if (elastic <= largest) worstElasticOver = std::max(worstElasticOver, As / need);
          const double use = EdgeUse(section, As, N, MeKg, M22Kg);
          worstUse = std::max(worstUse, use);
          EXPECT_LE(use, 1 + 2e-3) << edge << ": the bars do not carry the edge";
          EXPECT_LE(As, largest * (1 + 1e-4)) << edge;
          if (elastic > largest) {
            ++fallback;
            mostOver = std::max(mostOver, As / need);
            EXPECT_LE(As, 1.25 * need) << edge;
          }
        }
      }
    }
  std::printf("edges designed %d, by the strain check %d, refused by the standard too %d; worst use %.3f, most "
              "over the standard's least %.3f\n",
              designedEdges, fallback, refusedByBoth, worstUse, mostOver);
  std::printf("elastic edges over the standard's least at most %.3f\n", worstElasticOver);
  EXPECT_GT(fallback, 10);
}


// The blocks of a result file (lines up to a blank one) whose first field
// is a shell's number: whether any of its lines marks a refused edge or
// strip with "*".
bool PrintedRefused(const std::string& file, long number, bool& found) {
  found = false;
  bool marked = false;
  std::size_t at = 0;
  while (at < file.size()) {
    std::size_t end = file.find("\r\n\r\n", at);
    if (end == std::string::npos) end = file.size();
    const std::string block = file.substr(at, end - at);
    std::size_t first = block.find_first_not_of(" \r\n");
    const std::size_t stop = first == std::string::npos ? first : block.find_first_of(" *", first);
    if (first != std::string::npos && block.substr(first, stop - first) == std::to_string(number)) {
      found = true;
      marked = marked || block.find('*') != std::string::npos;
    }
    at = end + 4;
  }
  return marked;
}

// Shells refused by every path the run has marked refused in their
// records and printed with "*" in the wall and slab files, the notice
// naming each and no other: a wall edge past its largest ratio by the
// elastic rule and by the strain check (a 3 x 0.2 m wall of six storeys,
// 8 T a floor in its plane: 554.4 T.m, where 157.5 cm2 carries about 462),
// bent across (6 storeys of 3 T a floor across a 3 x 0.2 m wall: M22 = 3
// x 3.3 x 21 / 3 = 69.3 T.m a metre, where the largest ratio's faces, 3 %
// of 100 x 17.5 = 52.5 cm2 a metre, carry 2800 x 26.25 x 15 = 11.0),
// pressed past its squash load (1,000 T at each floor joint, 12,000 T on
// 20 x 300 cm, where 110 x 6,000 + 2800 x 157.5 = 1,101 T), a wall meshed
// in triangles (no four corners), a wall whose forces the output lacks, and slabs 0.1 m thick under 20 T/m2 on a
// 4 x 4 m panel hinged round (about 0.048 q a2 = 15.3 T.m a metre, where
// h0 = 7.5 cm carries at most about 0.42 x 110 x 100 x 7.5^2 = 2.6), in
// quads and in
// triangles; shells the run designs are not marked. In every unit system.
TEST(WallStoreyFeet, EveryRefusedShellIsMarkedAndPrintedRefused) {
  struct Case {
    const char* name;
    ModelText text;
    int kind;
  };
  std::vector<Case> cases;
  {
    StoreyWall w;
    w.storeys = 6;
    w.W = 8;
    cases.push_back({"in plane", w.Text(), kShellWall});
    w.W = 0;
    w.H = 3;
    cases.push_back({"across", w.Text(), kShellWall});
    w.H = 0;
    ModelText pressed = w.Text();
    for (int s = 1; s <= 6; ++s) pressed.forces.push_back({w.Node(0, s), {0, 0, -1000}}), pressed.forces.push_back({w.Node(1, s), {0, 0, -1000}});
    cases.push_back({"pressed", pressed, kShellWall});
    w.storeys = 2;
    w.nx = 2;
    w.W = 10;
    ModelText triangles = w.Text();
    for (const auto& q : triangles.shells) {
      triangles.triangles.push_back({q[0], q[1], q[2], q[3]});
      triangles.triangles.push_back({q[0] + 100, q[1], q[3], q[4]});
    }
    triangles.shells.clear();
    cases.push_back({"wall triangles", triangles, kShellWall});
    // A wall whose forces the analysis output lacks for two of its four
    // shells: nothing to design them for (they were printed 0.00 and
    // unmarked, as if they needed no steel).
    w.W = 1;
    ModelText unreported = w.Text();
    unreported.unreported = {2, 3};
    cases.push_back({"wall without forces", unreported, kShellWall});
  }
  for (const bool tri : {false, true}) {
    ModelText slab;
    slab.t = 0.1;
    slab.uniform = 20;
    const auto node = [](int i, int k) { return 1L + i + 5L * k; };
    for (int k = 0; k <= 4; ++k)
      for (int i = 0; i <= 4; ++i)
        slab.joints.push_back({node(i, k), 1.0 * i, 1.0 * k, 0, i == 0 || i == 4 || k == 0 || k == 4 ? "U1,U2,U3" : nullptr});
    long number = 0;
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < 4; ++i) {
        if (!tri) {
          slab.shells.push_back({++number, node(i, k), node(i + 1, k), node(i + 1, k + 1), node(i, k + 1)});
        } else {
          slab.triangles.push_back({++number, node(i, k), node(i + 1, k), node(i + 1, k + 1)});
          slab.triangles.push_back({++number, node(i, k), node(i + 1, k + 1), node(i, k + 1)});
        }
      }
    cases.push_back({tri ? "slab triangles" : "slab quads", slab, kShellSlab});
  }
  int n = 0, refusedShells = 0;
  for (const Case& c : cases) {
    const Units& u = kUnits[static_cast<std::size_t>(n++ % 3)];
    const std::string what = std::string(c.name) + " " + u.length;
    Designed d;
    AnalyseAndDesign(c.text, u, c.kind, d);
    ASSERT_TRUE(d.ok) << what;
    readertest::TempFolder folder;
    const bool wall = c.kind == kShellWall;
    const fs::path file = folder.path() / (wall ? "W.tvc" : "S.tsn");
    ASSERT_TRUE(wall ? WriteWallDesignResults(d.model, file) : WriteSlabDesignResults(d.model, file));
    std::ifstream in(file, std::ios::binary);
    const std::string printed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string named;
    for (const std::string& notice : d.notices)
      if (notice.find(kShellsRefusedText) == 0 || notice.find(kWallsWithoutFourCornersText) == 0 ||
          notice.find(kShellsWithoutForcesText) == 0)
        named += "," + notice.substr(notice.find_first_of("0123456789")) + ",";
    for (char& ch : named)
      if (ch == ' ' || ch == '.') ch = ',';
    int refused = 0;
    for (std::size_t p = 1; p <= d.model.ShellCount(); ++p) {
      const KShell& s = d.model.Shells[p];
      bool marked = false;
      for (std::uint8_t bits : s.RefusedStrips) marked = marked || bits != 0;
      bool found = false;
      const bool starred = PrintedRefused(printed, static_cast<long>(s.Number), found);
      const bool inNotice = named.find("," + std::to_string(s.Number) + ",") != std::string::npos;
      const std::string shell = what + " shell " + std::to_string(s.Number);
      EXPECT_TRUE(found) << shell << " not printed";
      EXPECT_EQ(starred, marked) << shell;
      EXPECT_EQ(inNotice, marked) << shell << " notice: " << named;
      refused += marked;
    }
    EXPECT_GT(refused, 0) << what;
    if (std::string(c.name) == "wall without forces") EXPECT_EQ(refused, 2) << what;
    refusedShells += refused;
  }
  EXPECT_GT(refusedShells, 8);
}


// Pressed wall corners and edges, in the ordinary building and in walls
// bent across under their own floors' weight, judged by the codes' own
// sections (EdgeCapacity: TCVN 5574-91 / TCXDVN 356:2005 under codes 1
// and 4; BS 8110's 0.45 fcu and 0.87 fy under codes 3 and 5, which design
// columns by it). Every pressed corner metre, in every combined row,
// carries its own F22 and M22 with the bars its edge lays on it (the
// edge's As over its length, half on each face, 2.5 cm in, a strip 100 x
// 20 cm): e.g. the 3 m wall of three storeys, 0.5 T across and 5 T down a
// floor, clamped: the foot's metre F22 = -3 x 5 / 3 = -5 T/m, M22 = 0.5 x
// 3.3 x (1 + 2 + 3) / 3 = 3.3 T.m/m. So does each pressed edge bent
// across as a whole (N = P22, M22 of its larger corner over its length).
// The ordinary building (a 3 x 0.2 m wall meshed 2 x 2 a storey, 6 m slabs
// at 1.0 + 0.4 T/m2, wind W a floor along it) at W = 6 T and at W = 10 T,
// where the pulled half of the foot passes the elastic rule's largest total
// under codes 3 and 5 and is designed by the strain check: the ground
// storey's foot carries the wind's moment by statics, W x 3.3 x (1 + 2 +
// 3) = 118.8 and 198.0 T.m (the slabs' far edges take a couple of about
// half a percent: at least 0.99 of it read), and under codes 1 and 4 the
// foot's bars as laid (InPlaneCapacity, at Ra and Rn) carry at least that.
TEST(WallStoreyFeet, EveryPressedWallCornerCarriesItsMetreByTheCodesSection) {
  struct Probe {
    double wind, across, down;  // T a floor
    int storeys, nx, nz;        // 0 storeys: the building with its floors
    double B;
  };
  const Probe probes[] = {{6, 0, 0, 0, 0, 0, 0},      {10, 0, 0, 0, 0, 0, 0},     {0, 0.5, 5, 3, 1, 1, 3},
                          {0, 0.6, 3, 2, 2, 2, 3},    {0, 0.8, 20, 4, 1, 2, 4.5}, {2, 0.8, 6, 3, 3, 1, 6}};
  const EngineeringTables& tables = GlobalEngineeringTables();
  int n = 0, metres = 0, edgesChecked = 0;
  for (const Probe& pr : probes)
    for (const int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
      const Units& u = kUnits[static_cast<std::size_t>(n++ % 3)];
      StoreyWall w;
      ModelText text;
      if (pr.storeys == 0) {
        text = WallWithFloors(w);
        w.W = pr.wind;
        for (auto& f : text.forces) f.second[0] *= pr.wind / 6.0;
      } else {
        w.storeys = pr.storeys;
        w.nx = pr.nx;
        w.nz = pr.nz;
        w.B = pr.B;
        w.W = pr.wind;
        w.H = pr.across;
        text = w.Text();
        // The floor's weight shared as its wind is: down / across of each share.
        for (auto& f : text.forces) f.second[2] = -pr.down * f.second[1] / pr.across;
      }
      Designed d;
      AnalyseAndDesign(text, u, kShellWall, d, code, pr.storeys == 0);
      const std::string what = std::string(u.length) + " code " + std::to_string(code) + " wind " +
                               std::to_string(pr.wind) + " across " + std::to_string(pr.across) + " B " +
                               std::to_string(w.B);
      ASSERT_TRUE(d.ok) << what;
      for (const std::string& notice : d.notices) ADD_FAILURE() << what << ": " << notice;
      const bool bs = code == kCode5574Bs8110 || code == kCode356Bs8110, classes = UsesConcreteClasses(code);
      // 250# (Rn 110, fcu 240) or B20 (Rb 115, its fcu); AII: Ra 2800, fy 3000.
      const double Rn = bs ? (classes ? tables.ConcreteTable356[7].Fcu : tables.ConcreteTable5574[3].Fcu)
                           : (classes ? 115.0 : 110.0);
      const double Ra = bs ? 3000 : kRa, L = w.B / w.nx;
      const double perForce = u.T() / u.m(), perMoment = u.T();
      if (pr.storeys == 0) {
        const Foot foot = FootOf(d, w, 1, u);
        const double statics = w.FootMoment(pr.wind, 1);
        EXPECT_GE(std::abs(foot.M), 0.99 * statics) << what;
        EXPECT_FALSE(foot.refused) << what;
        if (!bs) EXPECT_GE(InPlaneCapacity(foot, w), statics) << what;
      }
      for (std::size_t p = 1; p <= d.model.ShellCount(); ++p) {
        const KShell& s = d.model.Shells[p];
        if (s.ShellKind != kShellWall) continue;
        EXPECT_EQ(s.RefusedStrips[1], 0) << what << " shell " << s.Number;
        const WallEdgesCheck edges[] = {{1, 2, s.CornerResults[1].AsBot1}, {4, 3, s.CornerResults[1].AsTop1}};
        for (const WallEdgesCheck& e : edges) {
          const std::size_t rows = s.CombinedForces[static_cast<std::size_t>(e.p)].size();
          for (std::size_t k = 1; k < rows; ++k) {
            const auto at = [&](int c, int component, double per) {
              return double(s.CombinedForces[static_cast<std::size_t>(c)][k][static_cast<std::size_t>(component)]) /
                     per;
            };
            const double Fp = at(e.p, 1, perForce), Fq = at(e.q, 1, perForce);
            const double Mp = at(e.p, 4, perMoment), Mq = at(e.q, 4, perMoment);
            const std::string where = what + " shell " + std::to_string(s.Number) + " corners " +
                                      std::to_string(e.p) + "-" + std::to_string(e.q) + " row " + std::to_string(k);
            // T/m -> kG a metre; T.m/m -> kG.cm a metre.
            for (const auto& [F, M] : {std::pair{Fp, Mp}, std::pair{Fq, Mq}}) {
              if (F >= 0 || std::abs(M) < 1e-6) continue;
              ++metres;
              const double carried = EdgeCapacity({20, 100, kCover, kCover, Rn, Ra, bs}, e.area / L, F * 1000, false);
              EXPECT_GE(carried, std::abs(M) * 1e5 * (1 - 2e-3)) << where << " F22 " << F << " M22 " << M;
            }
            const double P22 = (Fp + Fq) * L / 2, M22 = std::max(std::abs(Mp), std::abs(Mq)) * L;
            if (P22 < 0 && M22 > 1e-6) {
              ++edgesChecked;
              const double carried = EdgeCapacity({20, 100 * L, kCover, kCover, Rn, Ra, bs}, e.area, P22 * 1000, false);
              EXPECT_GE(carried, M22 * 1e5 * (1 - 2e-3)) << where << " P22 " << P22 << " M22 " << M22;
            }
          }
        }
      }
    }
  EXPECT_GT(metres, 200);
  EXPECT_GT(edgesChecked, 50);
}

// A wall designed by the run, then given slab design data by mistake (the
// data dialog takes any selected shell) and designed again: the slab worker
// finds it upright and says so, but its corners kept the wall's results, so
// the slab file printed shell 1's foot steel as its first corner's bottom
// steel, unmarked, as if the slab had been designed. A shell with design
// data that the run cannot design is printed with no steel and every
// direction marked refused, never with an earlier run's results.
TEST(WallStoreyFeet, AWallGivenSlabDataIsPrintedRefusedNotWithItsWallSteel) {
  for (const Units& u : kUnits) {
    StoreyWall w;  // 3 x 0.2 m, two storeys, 10 T along it a floor
    Designed d;
    AnalyseAndDesign(w.Text(), u, kShellWall, d);
    ASSERT_TRUE(d.ok) << u.length;
    Model& model = d.model;
    const KShell& foot = model.Shells[1];
    // Storey 1's foot: 10 x 3.3 x (1 + 2) = 99 T.m, steel well above nothing.
    ASSERT_GT(foot.CornerResults[1].AsBot1, 10) << u.length;
    // The run's folder is gone with the fixture: the model file is put back.
    std::filesystem::create_directories(std::filesystem::path(model.ModelPath).parent_path());
    std::ofstream(model.ModelPath) << "model\n";
    model.OpenedModelFile = StampOf(model.ModelPath);  // as it was opened
    RcShellForm slab = ShellFormDefaults(kCode5574, u.lengthCode, kShellSlab);
    slab.grade = 3;
    slab.mainGroup = 2;
    slab.coverA1 = slab.coverA2 = u.cover;
    for (std::size_t i = 1; i <= model.ShellCount(); ++i) model.Shells[i].Selected = i == 1;
    ASSERT_TRUE(ReadShellForm(slab, kShellSlab, model.ShellBuffer, ThinnestSelectedShell(model)).ok());
    ASSERT_EQ(ApplyShellDesignData(model, kShellSlab), 1u);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    ASSERT_TRUE(DesignConcreteShellMembers(model)) << u.length << " " << model.ModelPath << " " << (notices.notices.empty() ? "" : notices.notices.back());
    for (int c = 1; c <= 4; ++c) {
      const ShellCornerResult& r = foot.CornerResults[static_cast<std::size_t>(c)];
      EXPECT_EQ(r.AsBot1, 0) << u.length << " corner " << c;
      EXPECT_EQ(r.AsTop1, 0) << u.length << " corner " << c;
      EXPECT_EQ(foot.RefusedStrips[static_cast<std::size_t>(c)], kRefusedDirection1 | kRefusedDirection2)
          << u.length << " corner " << c;
    }
    std::ifstream in(StripExtension(model.ModelPath) + ".tsn", std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(file.find("*1-1"), std::string::npos) << u.length << "\n" << file.substr(0, 600);
    std::filesystem::remove_all(std::filesystem::path(model.ModelPath).parent_path());
  }
}

}  // namespace
}  // namespace zeb

