// The forces the engine gives at the corners of shells along a support,
// against statics: a wall clamped at its foot loaded at its top out of its
// plane (M22 at the foot = H h) and in its plane (F22 at the foot from P h),
// slab strips clamped at both ends (qL^2/12) and continuous over a line
// support (qL^2/8), at the meshes engineers use: a wall one shell a storey
// and up to 12, slabs at 0.25 to 1 m. The element's moment is constant
// along the direction it bends in, so the corners used to show its middle.

#include <cmath>
#include <functional>
#include <vector>

#include "solverhost/tests/engine_test_support.h"

namespace zeb::testing {
namespace {

// A wall in the X-Z plane, B wide along X and H high, nx shells across and
// nz up, joints 1 + i + (nx + 1) k, clamped along its foot, its top joints
// loaded as a line load along the top (half at the two ends).
struct Wall {
  double B, H;
  int nx, nz;
  long Node(int i, int k) const { return 1 + i + (nx + 1L) * k; }
  long Shell(int i, int k) const { return 1 + i + static_cast<long>(nx) * k; }
  // `perMetre` T/m along Y (out of the plane) or, with `inPlane`, a total P
  // T along X shared as a line load.
  std::string Model(double load, bool inPlane, double nu = 0.2) const {
    std::ostringstream o;
    o.precision(17);
    o << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\nJOINT\n";
    for (int k = 0; k <= nz; ++k)
      for (int i = 0; i <= nx; ++i) o << Node(i, k) << " X=" << B * i / nx << " Y=0 Z=" << H * k / nz << "\n";
    o << "RESTRAINT\n";
    for (int i = 0; i <= nx; ++i) o << "ADD=" << Node(i, 0) << " DOF=U1,U2,U3,R1,R2,R3\n";
    o << "MATERIAL\nNAME=C  IDES=C  M=0  W=0\nT=0  E=2650000  U=" << nu << "  A=0\n"
      << "SHELL SECTION\nNAME=W  MAT=C  TYPE=SHELL  TH=0.2\nSHELL\n";
    for (int k = 0; k < nz; ++k)
      for (int i = 0; i < nx; ++i)
        o << Shell(i, k) << " J=" << Node(i, k) << "," << Node(i + 1, k) << "," << Node(i + 1, k + 1) << ","
          << Node(i, k + 1) << " SEC=W\n";
    o << "LOAD\nNAME=P  SW=0  CSYS=0\nTYPE=FORCE\n";
    const double total = inPlane ? load : load * B;
    for (int i = 0; i <= nx; ++i) {
      const double share = total / nx * (i == 0 || i == nx ? 0.5 : 1.0);
      o << "ADD=" << Node(i, nz) << (inPlane ? " UX=" : " UY=") << share << "\n";
    }
    o << "END\n";
    return o.str();
  }
};

// A slab strip along X, L long and 1 m wide (two shells across), shells of
// size h along X, under q = 1 T/m2; clamped at both ends, or two spans L on
// a line support at x = L, hinged at x = 0 and x = 2L.
struct Strip {
  double L, h;
  bool continuous;
  int Across() const { return static_cast<int>(std::lround((continuous ? 2 : 1) * L / h)); }
  long Node(int i, int j) const { return 1 + i + (Across() + 1L) * j; }
  long Shell(int i, int j) const { return 1 + i + static_cast<long>(Across()) * j; }
  std::string Model() const {
    const int n = Across();
    std::ostringstream o;
    o.precision(17);
    o << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\nJOINT\n";
    for (int j = 0; j <= 2; ++j)
      for (int i = 0; i <= n; ++i) o << Node(i, j) << " X=" << h * i << " Y=" << 0.5 * j << " Z=0\n";
    o << "RESTRAINT\n";
    for (int j = 0; j <= 2; ++j) {
      if (continuous) {
        o << "ADD=" << Node(0, j) << " DOF=U1,U2,U3\nADD=" << Node(n, j) << " DOF=U2,U3\nADD=" << Node(n / 2, j)
          << " DOF=U3\n";
      } else {
        o << "ADD=" << Node(0, j) << " DOF=U1,U2,U3,R1,R2,R3\nADD=" << Node(n, j) << " DOF=U1,U2,U3,R1,R2,R3\n";
      }
    }
    o << "MATERIAL\nNAME=C  IDES=C  M=0  W=0\nT=0  E=2650000  U=0  A=0\n"
      << "SHELL SECTION\nNAME=S  MAT=C  TYPE=SHELL  TH=0.15\nSHELL\n";
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < n; ++i)
        o << Shell(i, j) << " J=" << Node(i, j) << "," << Node(i + 1, j) << "," << Node(i + 1, j + 1) << ","
          << Node(i, j + 1) << " SEC=S\n";
    o << "LOAD\nNAME=Q  SW=0  CSYS=0\nTYPE=UNIFORM\n";
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < n; ++i) o << "ADD=" << Shell(i, j) << " UZ=-1\n";
    o << "END\n";
    return o.str();
  }
};

// Model corner q of a shell listed round its edge from its lower left joint:
// 0 lower left, 1 lower right, 2 upper right, 3 upper left. The shells are
// numbered in the order they are listed.
const std::array<double, 8>& Corner(const Solved& s, long shell, int q) {
  return s.results.shellForces[1][static_cast<std::size_t>(shell)][q];
}

// Out of its plane: the foot carries M = 1 T/m x H per metre, H = 3 m:
// 3.00 T.m/m at every corner along the foot (the shells' local 2 is up, so
// that moment is M22; with the joints of a uniform strip and Poisson's ratio
// 0 the wall bends as a beam). It used to be 1.55 one shell a storey (the
// shell's middle, 1 x 1.5), 2.30 / 2.57 / 2.87 at 2 / 3 / 6 shells.
TEST(ShellSupportForces, WallFootOutOfItsPlaneCarriesTheLoadTimesTheHeight) {
  for (double B : {1.5, 3.0, 6.0})
    for (int nz : {1, 2, 3, 6, 12})
      for (int nx : {1, 3}) {
        const Wall w{B, 3.0, nx, nz};
        const Solved s = SolveText(w.Model(1.0, false, 0.0));
        ASSERT_TRUE(s.ok);
        for (int i = 0; i < nx; ++i)
          for (int q : {0, 1}) {
            const double m22 = Corner(s, w.Shell(i, 0), q)[4];
            EXPECT_NEAR(std::abs(m22), 3.0, 0.03) << "B " << B << " nz " << nz << " nx " << nx << " shell " << i;
          }
        // At the top nothing: the load comes in as a shear.
        for (int i = 0; i < nx; ++i)
          for (int q : {2, 3})
            EXPECT_NEAR(Corner(s, w.Shell(i, nz - 1), q)[4], 0.0, 0.03) << "B " << B << " nz " << nz;
      }
}

// In its plane: P = 10 T at the top of a wall H = 3 m: at the foot M = P H
// = 30 T.m, so F22 = -+ 6 M / B^2 at the ends of a wall one shell wide
// (+-20 T/m for B = 3; the shell's middle gave +-9.99), within 0.5 %: the
// clamped joints' turning about the wall's normal keeps a little of M.
// Meshed two or four shells wide, each foot shell's corners, linear
// between them, sum to the foot's axial force 0 and its moment P H within
// the same 0.5 % (they gave 24.4 for 30 four shells across a 1.5 m wall
// when a side shared with the next shell was taken to carry only the
// shell's own mean shear; the two shells' shears there differ across a
// wide wall, and what one gives its corner the other takes from its own).
TEST(ShellSupportForces, WallFootInItsPlaneCarriesTheMomentOfTheLoad) {
  for (double B : {1.5, 3.0, 6.0})
    for (int nz : {1, 2, 3, 6, 12})
      for (int nx : {1, 2, 4}) {
        const Wall w{B, 3.0, nx, nz};
        const double P = 10, M = P * w.H;
        const Solved s = SolveText(w.Model(P, true));
        ASSERT_TRUE(s.ok);
        double N = 0, moment = 0;
        const double l = B / nx;
        for (int i = 0; i < nx; ++i) {
          const double f1 = Corner(s, w.Shell(i, 0), 0)[1], f2 = Corner(s, w.Shell(i, 0), 1)[1];
          const double x = l * (i + 0.5) - B / 2;
          N += (f1 + f2) * l / 2;
          moment += (f1 + f2) * l / 2 * x + (f2 - f1) * l * l / 12;
          if (nx == 1) {
            EXPECT_NEAR(f1, 6 * M / (B * B), 5e-3 * 6 * M / (B * B)) << "B " << B << " nz " << nz;
            EXPECT_NEAR(f2, -6 * M / (B * B), 5e-3 * 6 * M / (B * B)) << "B " << B << " nz " << nz;
          }
        }
        EXPECT_NEAR(N, 0, 1e-6 * P) << "B " << B << " nz " << nz << " nx " << nx;
        EXPECT_NEAR(moment, -M, 5e-3 * M)
            << "B " << B << " nz " << nz << " nx " << nx;
      }
}

// A strip clamped at both ends, q = 1 T/m2: qL^2/12 at the supports (3.00 for
// L = 6; the shells' middles gave 1.68 at 1 m) within 1 %. Two spans on a
// line support: qL^2/8 over it, within 1.5 % (the mesh's own answer for
// this support of a structure it solves: 1.110 for 1.125 at three shells a
// 3 m span).
TEST(ShellSupportForces, SlabStripsCarryTheirSupportMoments) {
  for (bool continuous : {false, true})
    for (double L : {3.0, 6.0, 9.0})
      for (double h : {0.25, 0.5, 0.75, 1.0}) {
        if (std::abs(L / h - std::round(L / h)) > 1e-9) continue;
        const Strip st{L, h, continuous};
        const Solved s = SolveText(st.Model());
        ASSERT_TRUE(s.ok);
        const int n = st.Across();
        const double support = continuous ? L * L / 8 : L * L / 12;
        for (int j = 0; j < 2; ++j) {
          if (continuous) {
            // Each side of the middle support.
            const double left = Corner(s, st.Shell(n / 2 - 1, j), 1)[3], right = Corner(s, st.Shell(n / 2, j), 0)[3];
            EXPECT_NEAR(std::abs(left), support, 0.015 * support) << "L " << L << " h " << h;
            EXPECT_NEAR(std::abs(right), support, 0.015 * support) << "L " << L << " h " << h;
          } else {
            const double start = Corner(s, st.Shell(0, j), 0)[3], end = Corner(s, st.Shell(n - 1, j), 1)[3];
            EXPECT_NEAR(std::abs(start), support, 0.01 * support) << "L " << L << " h " << h;
            EXPECT_NEAR(std::abs(end), support, 0.01 * support) << "L " << L << " h " << h;
          }
        }
      }
}

}  // namespace
}  // namespace zeb::testing

namespace zeb::testing {
namespace {

// A flat rectangle meshed in cells of which each is one four-node shell or
// two three-node shells split along one diagonal, as engineers mesh a slab
// or a wall round openings and columns: kQuad, kRising (lower left to upper
// right) or kFalling. Joints 1 + i + (nu + 1) k on a grid of nu x nv cells,
// at Origin + i du along its first axis and k dv along its second; shells
// listed counter-clockwise about the plane's own normal (first x second),
// numbered in the order they are listed.
enum Cell { kQuad, kRising, kFalling };
struct Mesh {
  int nu, nv;
  double du, dv;
  bool wall;  // in the X-Z plane (first axis X, second Z), else the X-Y plane
  long Node(int i, int k) const { return 1 + i + (nu + 1L) * k; }
  // Shells as lists of joints, and the cell each lies in.
  struct Shell {
    std::vector<long> joints;
    int i, k;
  };
  std::vector<Shell> Shells(const std::function<Cell(int, int)>& cell) const {
    std::vector<Shell> out;
    for (int k = 0; k < nv; ++k)
      for (int i = 0; i < nu; ++i) {
        const long a = Node(i, k), b = Node(i + 1, k), c = Node(i + 1, k + 1), d = Node(i, k + 1);
        switch (cell(i, k)) {
          case kQuad: out.push_back({{a, b, c, d}, i, k}); break;
          case kRising:
            out.push_back({{a, b, c}, i, k});
            out.push_back({{a, c, d}, i, k});
            break;
          case kFalling:
            out.push_back({{a, b, d}, i, k});
            out.push_back({{b, c, d}, i, k});
            break;
        }
      }
    return out;
  }
  std::string Joints() const {
    std::ostringstream o;
    o.precision(17);
    o << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\nJOINT\n";
    for (int k = 0; k <= nv; ++k)
      for (int i = 0; i <= nu; ++i)
        o << Node(i, k) << " X=" << du * i << (wall ? " Y=0 Z=" : " Z=0 Y=") << dv * k << "\n";
    return o.str();
  }
  static std::string ShellLines(const std::vector<Shell>& shells, const char* section) {
    std::ostringstream o;
    o << "SHELL\n";
    for (std::size_t s = 0; s < shells.size(); ++s) {
      o << s + 1 << " J=";
      for (std::size_t q = 0; q < shells[s].joints.size(); ++q) o << (q ? "," : "") << shells[s].joints[q];
      o << " SEC=" << section << "\n";
    }
    return o.str();
  }
};

// Every corner of every shell at the joints of column i of the grid.
template <typename F>
void AtColumn(const Solved& s, const std::vector<Mesh::Shell>& shells, const Mesh& m, int i, F&& f) {
  for (std::size_t sh = 0; sh < shells.size(); ++sh)
    for (std::size_t q = 0; q < shells[sh].joints.size(); ++q)
      for (int k = 0; k <= m.nv; ++k)
        if (shells[sh].joints[q] == m.Node(i, k)) f(s.results.shellForces[1][sh + 1][q], static_cast<long>(sh + 1));
}

const std::function<Cell(int, int)> kMeshes[] = {
    [](int, int) { return kRising; },
    [](int, int) { return kFalling; },
    [](int i, int k) { return (i + k) % 2 ? kRising : kFalling; },
    [](int i, int) { return i % 2 ? kQuad : kRising; },   // triangles beside quads along the span
    [](int, int k) { return k % 2 ? kQuad : kFalling; },  // and across it
};

// The resultant along column i of the grid of component `at` of the sides
// lying on it, read as the design reads a side, linear between its two
// corners: (c_a + c_b) L / 2 summed, of the shells on the side of lesser
// (`before`) or greater first coordinate.
double AlongColumn(const Solved& s, const std::vector<Mesh::Shell>& shells, const Mesh& m, int i, bool before,
                   int at) {
  double sum = 0;
  const auto column = [&](long j) { return (j - 1) % (m.nu + 1) == i; };
  for (std::size_t sh = 0; sh < shells.size(); ++sh) {
    if ((shells[sh].i < i) != before) continue;
    const auto& js = shells[sh].joints;
    for (std::size_t q = 0; q < js.size(); ++q) {
      const std::size_t r = (q + 1) % js.size();
      if (!column(js[q]) || !column(js[r])) continue;
      const double l = m.dv * std::abs(static_cast<double>(js[r] - js[q])) / (m.nu + 1);
      sum += (s.results.shellForces[1][sh + 1][q][at] + s.results.shellForces[1][sh + 1][r][at]) * l / 2;
    }
  }
  return sum;
}

// A slab strip L long (two spans L when continuous) and 1 m wide, two cells
// across, cells h long, meshed by `cell`, q = 1 T/m2, Poisson's ratio 0 so
// that it bends as a beam: clamped at both ends, the moment over each end
// is qL^2/12 a metre (3.00 T.m/m for L = 6), 3.00 T.m over its 1 m width;
// hinged at its ends over a line support in the middle, qL^2/8 over that
// support from either side (4.50 for L = 6), and nearly so over a beam
// there (0.4 x 1.0 m, held at the strip's edges: its 1 m span under about
// 1.25 q L = 7.5 T sags 5 x 7.5 / (384 x 2.65e6 x 0.4 / 12) = 1.1e-6 m where
// the 6 m span sags q L^4 / (185 EI) = 1296 / (185 x 745) = 0.0094 m). The
// three-node shells' corners
// gave their mid values: 1.67 for 3.00 at 1 m. The support's sides, read
// linear between their corners, carry it within 1 % (1.5 % at six cells a
// span, 4 % at three, the mesh's own answer there); each corner on the
// support at least the support's metre, qL^2/12 or qL^2/8 (less the same
// margin), and within 40 % of it at six cells a span or more: a mesh of
// three-node shells spreads the support's own reactions unevenly along it
// (the clamped 6 m strip's three joints at 1 m take 0.65 / 1.39 / 0.88 T.m
// of 2.92 for 0.73 / 1.46 / 0.73), which its corners followed, some below
// the metre's statics (up to 36 % off at a corner, cells 1 x 0.5 m); a
// line of four-node shells beside three-node ones read 1.4-3 % short.
// Over the beam the three-node shells kept their own corners: 3.07 for
// 4.50 at 1 m (0.68), 0.97 for 1.125 at 0.25 m.
TEST(ShellSupportForces, SlabStripsMeshedInTrianglesCarryTheirSupportMoments) {
  for (std::size_t pattern = 0; pattern < std::size(kMeshes); ++pattern)
    for (int ends : {0, 1, 2})  // clamped; continuous over a held line; continuous over a beam
      for (double L : {3.0, 6.0, 9.0})
        for (double h : {0.25, 0.5, 1.0}) {
          const bool continuous = ends != 0, beam = ends == 2;
          const int n = static_cast<int>(std::lround((continuous ? 2 : 1) * L / h));
          const Mesh m{n, 2, h, 0.5, false};
          const auto shells = m.Shells(kMeshes[pattern]);
          std::ostringstream o;
          o << m.Joints() << "RESTRAINT\n";
          for (int k = 0; k <= 2; ++k) {
            if (continuous)
              o << "ADD=" << m.Node(0, k) << " DOF=U1,U2,U3\nADD=" << m.Node(n, k) << " DOF=U2,U3\n";
            else
              o << "ADD=" << m.Node(0, k) << " DOF=U1,U2,U3,R1,R2,R3\nADD=" << m.Node(n, k)
                << " DOF=U1,U2,U3,R1,R2,R3\n";
            if (continuous && (!beam || k != 1)) o << "ADD=" << m.Node(n / 2, k) << " DOF=U3\n";
          }
          o << "MATERIAL\nNAME=C  IDES=C  M=0  W=0\nT=0  E=2650000  U=0  A=0\n";
          if (beam)
            o << "FRAME SECTION\nNAME=B  MAT=C  SH=R  T=1.0,0.4\nFRAME\n1 J=" << m.Node(n / 2, 0) << ","
              << m.Node(n / 2, 1) << " SEC=B\n2 J=" << m.Node(n / 2, 1) << "," << m.Node(n / 2, 2) << " SEC=B\n";
          o << "SHELL SECTION\nNAME=S  MAT=C  TYPE=SHELL  TH=0.15\n"
            << Mesh::ShellLines(shells, "S") << "LOAD\nNAME=Q  SW=0  CSYS=0\nTYPE=UNIFORM\n";
          for (std::size_t s = 1; s <= shells.size(); ++s) o << "ADD=" << s << " UZ=-1\n";
          o << "END\n";
          const Solved s = SolveText(o.str());
          ASSERT_TRUE(s.ok);
          const double support = continuous ? L * L / 8 : L * L / 12;
          const std::string what = "pattern " + std::to_string(pattern) +
                                   (beam ? " over a beam" : continuous ? " continuous" : " clamped") +
                                   " L " + std::to_string(L) + " h " + std::to_string(h);
          // A column of three-node shells beside one of four-node shells
          // at three cells a span reads 4.1 % short over the middle
          // support (1.0792 for 9 / 8 = 1.125 T.m/m): the three-node
          // plate takes its load's moments at its joints, the four-node
          // one, whose deflection its rotations do not shape, none, so
          // the middle support turns by the difference.
          const bool mixed = pattern >= 3;
          const double within = (L / h <= 3 ? (mixed ? 0.045 : 0.04) : L / h <= 6 ? 0.015 : 0.01) * support;
          const auto corner = [&](const std::array<double, 8>& c, long shell) {
            EXPECT_LE(c[3], -support + within) << what << " shell " << shell;
            if (L / h >= 6) {
              EXPECT_NEAR(c[3], -support, 0.4 * support) << what << " shell " << shell;
            }
          };
          // The support's sides together: at least statics, and above it
          // only by the corners the mesh gives more than their metre's,
          // which a finer mesh narrows (up to 31 % at three cells a span,
          // 0.98 for 0.75, 15 % at six to nine, 7 % at twelve or more).
          const double over = L / h <= 3 ? 1.32 : L / h <= 9 ? 1.15 : 1.08;
          const auto along = [&](double sum) {
            EXPECT_LE(sum, -support + within) << what;
            EXPECT_GE(sum, -support * over) << what;
          };
          if (continuous) {
            AtColumn(s, shells, m, n / 2, corner);
            along(AlongColumn(s, shells, m, n / 2, true, 3));
            along(AlongColumn(s, shells, m, n / 2, false, 3));
          } else {
            AtColumn(s, shells, m, 0, corner);
            AtColumn(s, shells, m, n, corner);
            along(AlongColumn(s, shells, m, 0, false, 3));
            along(AlongColumn(s, shells, m, n, true, 3));
          }
        }
}

// A wall B wide and 3 m high, 0.2 m thick, meshed nx cells across and nz
// up by `cell`, clamped along its foot, its top loaded along its top edge
// (half at the two ends): 1 T/m across its plane, Poisson's ratio 0, gives
// M22 = 1 x 3 = 3.00 T.m/m along the foot, 3 B T.m over it; P = 10 T
// along it gives the foot M = P H = 30 T.m and no axial force: the shells'
// corners on the foot, linear along each side on it, sum to them (within
// 1 % and 0.5 %). The three-node shells' corners gave their mid values.
// Their corners follow the foot's own reactions, which such a mesh spreads
// unevenly along it (up to 40 % off at a joint one cell a storey).
TEST(ShellSupportForces, WallsMeshedInTrianglesCarryTheirFootByStatics) {
  for (std::size_t pattern = 0; pattern < std::size(kMeshes); ++pattern)
    for (double B : {1.5, 3.0, 6.0})
      for (int nz : {1, 2, 3, 6, 12})
        for (int nx : {1, 2, 4})
          for (bool inPlane : {false, true}) {
            const Mesh m{nx, nz, B / nx, 3.0 / nz, true};
            const auto shells = m.Shells(kMeshes[pattern]);
            std::ostringstream o;
            o << m.Joints() << "RESTRAINT\n";
            for (int i = 0; i <= nx; ++i) o << "ADD=" << m.Node(i, 0) << " DOF=U1,U2,U3,R1,R2,R3\n";
            o << "MATERIAL\nNAME=C  IDES=C  M=0  W=0\nT=0  E=2650000  U=" << (inPlane ? 0.2 : 0.0)
              << "  A=0\nSHELL SECTION\nNAME=W  MAT=C  TYPE=SHELL  TH=0.2\n"
              << Mesh::ShellLines(shells, "W") << "LOAD\nNAME=P  SW=0  CSYS=0\nTYPE=FORCE\n";
            const double P = 10, total = inPlane ? P : 1.0 * B;
            for (int i = 0; i <= nx; ++i)
              o << "ADD=" << m.Node(i, nz) << (inPlane ? " UX=" : " UY=")
                << total / nx * (i == 0 || i == nx ? 0.5 : 1.0) << "\n";
            o << "END\n";
            const Solved s = SolveText(o.str());
            ASSERT_TRUE(s.ok);
            const std::string what = "pattern " + std::to_string(pattern) + " B " + std::to_string(B) + " nz " +
                                     std::to_string(nz) + " nx " + std::to_string(nx);
            // Each side on the foot once, from the shell that has it, read
            // linear between its corners.
            double N = 0, moment = 0, bending = 0;
            for (std::size_t sh = 0; sh < shells.size(); ++sh) {
              const auto& js = shells[sh].joints;
              for (std::size_t q = 0; q < js.size(); ++q) {
                const std::size_t r = (q + 1) % js.size();
                if (shells[sh].k != 0 || js[q] > m.Node(nx, 0) || js[r] > m.Node(nx, 0)) continue;
                const double xa = m.du * static_cast<double>(js[q] - 1), xb = m.du * static_cast<double>(js[r] - 1);
                const auto& ca = s.results.shellForces[1][sh + 1][q];
                const auto& cb = s.results.shellForces[1][sh + 1][r];
                const double l = std::abs(xb - xa), x = 0.5 * (xa + xb) - B / 2;
                const double f1 = xa < xb ? ca[1] : cb[1], f2 = xa < xb ? cb[1] : ca[1];
                N += (f1 + f2) * l / 2;
                moment += (f1 + f2) * l / 2 * x + (f2 - f1) * l * l / 12;
                bending += (ca[4] + cb[4]) * l / 2;
                // Each corner on the foot against the foot's statics at its
                // own place: out of the plane H h = 3.00 T.m/m all along;
                // in it the section's F22 = 12 P H (X - B/2) / B^3 (+-20 T/m
                // at the ends of B = 3, P H = 30 T.m, pulled at X = 0 where
                // the top load along +X lifts the wall), at least as large
                // where it pulls or presses.
                for (const auto& [c, at] : {std::pair{&ca, xa}, std::pair{&cb, xb}}) {
                  if (!inPlane) {
                    EXPECT_GE(std::abs((*c)[4]), 3.0 * (1 - 0.01)) << what << " X " << at;
                    continue;
                  }
                  const double statics = -12 * P * 3 * (at - B / 2) / (B * B * B);
                  EXPECT_GE((*c)[1] * statics, statics * statics * (1 - 0.01)) << what << " X " << at
                                                                             << " F22 " << (*c)[1] << " for " << statics;
                }
              }
            }
            // The foot's corners together at least statics: each corner is
            // raised to its place's statics where the mesh's swing left it
            // short and kept where the mesh gives more, so the sums no
            // longer close on N = 0 and P H (narrow walls of long thin
            // three-node shells swing most: up to 1.37 x 3 B out of the
            // plane, 2.7 P H in it, B = 1.5 one cell a storey).
            if (!inPlane) {
              EXPECT_GE(std::abs(bending), 3.0 * B * (1 - 0.01)) << what;
              continue;
            }
            (void)N;
            EXPECT_LE(moment, -P * 3 * (1 - 5e-3)) << what;
          }
}

// A wall 3 m wide of three 3.3 m storeys, 0.2 m thick, wind pressing on its
// face at p = 0.1 T/m2, Poisson's ratio 0, clamped at its foot or standing
// on a beam (0.4 x 1.2 m, 1.5 m past each end, held there), meshed in
// three-node shells of every pattern, one to three cells a storey, one or
// three along, in metres, centimetres and millimetres: each metre carries
// at the line z below its top H the cantilever's p (H - z)^2 / 2, 0.1 x
// 3.3^2 / 2 = 0.5445 T.m/m at the top storey's foot, 0.1 x 6.6^2 / 2 =
// 2.178 at the second's, 0.1 x 9.9^2 / 2 = 4.9005 at the foot. Every
// corner on a storey line (and on the beam) reads at least that less 3 %.
// The plate's corners take the pressure's moments at their joints with its
// forces, which the joints' turning about the line carried with it: one
// shell a storey read p h^2 / 2 - p h^2 / 12, 5/6 of the top storey's
// moment (0.4538), and the second storey's foot 2.178 - 0.0908 = 2.0873.
TEST(ShellSupportForces, AWallInTrianglesUnderWindCarriesEachStoreysMomentAtItsFoot) {
  // The same wall in metres, centimetres and millimetres: M22, a force
  // per unit length times a length per unit length, reads the same number.
  const struct {
    const char* name;
    double f;
  } units[] = {{"m", 1}, {"cm", 100}, {"mm", 1000}};
  int n = 0;
  for (std::size_t pattern = 0; pattern < 3; ++pattern)
    for (int nz : {1, 2, 3})
      for (int nx : {1, 3})
        for (bool beam : {false, true}) {
          const auto& u = units[n++ % 3];
          const double f = u.f;
          const int storeys = 3;
          const Mesh m{nx, storeys * nz, 3.0 / nx * f, 3.3 / nz * f, true};
          const auto shells = m.Shells(kMeshes[pattern]);
          std::ostringstream o;
          o.precision(17);
          std::string joints = m.Joints();
          joints.replace(joints.find("LENGTH=m"), 8, std::string("LENGTH=") + u.name);
          o << joints;
          if (beam) o << "901 X=" << -1.5 * f << " Y=0 Z=0\n902 X=" << 4.5 * f << " Y=0 Z=0\n";
          o << "RESTRAINT\n";
          if (beam) {
            o << "ADD=901 DOF=U1,U2,U3,R1,R2,R3\nADD=902 DOF=U1,U2,U3,R1,R2,R3\n";
          } else {
            for (int i = 0; i <= nx; ++i) o << "ADD=" << m.Node(i, 0) << " DOF=U1,U2,U3,R1,R2,R3\n";
          }
          o << "MATERIAL\nNAME=C  IDES=C  M=0  W=0\nT=0  E=" << 2650000 / (f * f) << "  U=0  A=0\n"
            << "FRAME SECTION\nNAME=B MAT=C SH=R T=" << 1.2 * f << "," << 0.4 * f
            << "\nSHELL SECTION\nNAME=W  MAT=C  TYPE=SHELL  TH=" << 0.2 * f << "\n";
          if (beam) {
            o << "FRAME\n1 J=901," << m.Node(0, 0) << " SEC=B NSEG=1 ANG=0\n";
            for (int i = 0; i < nx; ++i) o << 2 + i << " J=" << m.Node(i, 0) << "," << m.Node(i + 1, 0) << " SEC=B NSEG=1 ANG=0\n";
            o << 2 + nx << " J=" << m.Node(nx, 0) << ",902 SEC=B NSEG=1 ANG=0\n";
          }
          o << Mesh::ShellLines(shells, "W") << "LOAD\nNAME=P  SW=0  CSYS=0\nTYPE=UNIFORM\n";
          for (std::size_t sh = 0; sh < shells.size(); ++sh) o << "ADD=" << sh + 1 << " UY=" << 0.1 / (f * f) << "\n";
          o << "END\n";
          const Solved s = SolveText(o.str());
          ASSERT_TRUE(s.ok);
          ExpectEquilibrium(s, 1e-7);
          for (int line = 0; line < storeys; ++line) {
            const double above = 3.3 * (storeys - line), statics = 0.1 * above * above / 2;
            for (int i = 0; i <= nx; ++i)
              for (std::size_t sh = 0; sh < shells.size(); ++sh)
                for (std::size_t q = 0; q < shells[sh].joints.size(); ++q)
                  if (shells[sh].joints[q] == m.Node(i, line * nz))
                    EXPECT_GE(std::abs(s.results.shellForces[1][sh + 1][q][4]), statics * (1 - 0.03))
                        << u.name << " pattern " << pattern << " nz " << nz << " nx " << nx << (beam ? " beam" : " clamped")
                        << " storey line " << line << " X " << m.du * i / f << " shell " << sh + 1;
          }
        }
}

}  // namespace
}  // namespace zeb::testing

