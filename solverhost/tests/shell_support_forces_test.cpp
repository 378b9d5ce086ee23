// The forces the engine gives at the corners of shells along a support,
// against statics: a wall clamped at its foot loaded at its top out of its
// plane (M22 at the foot = H h) and in its plane (F22 at the foot from P h),
// slab strips clamped at both ends (qL^2/12) and continuous over a line
// support (qL^2/8), at the meshes engineers use: a wall one shell a storey
// and up to 12, slabs at 0.25 to 1 m. The element's moment is constant
// along the direction it bends in, so the corners used to show its middle.

#include <cmath>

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
