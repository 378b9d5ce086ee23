// Shells against closed forms: square plates (simply supported and clamped)
// against the classical series solutions, the membrane patch test on a
// distorted mesh, cantilevers of shells in both bending planes, and the corner
// forces against statics.

#include <cmath>
#include <numbers>

#include "solverhost/tests/engine_test_support.h"

namespace zeb::testing {
namespace {

std::string Header(const char* dof = "UX,UY,UZ,RX,RY,RZ") {
  return std::string("SYSTEM\nDOF=") + dof + "  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\n";
}

// A rectangular grid of shells over [0,lx] x [0,ly] in the X-Y plane (z = 0),
// joints numbered 1 + i + (nx+1) j, shells listed around their edge.
struct ShellGrid {
  int nx, ny;
  double lx, ly;
  long Node(int i, int j) const { return 1 + i + (nx + 1L) * j; }
  std::string Joints() const {
    std::ostringstream o;
    o.precision(17);
    o << "JOINT\n";
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) o << Node(i, j) << " X=" << lx * i / nx << " Y=" << ly * j / ny << " Z=0\n";
    return o.str();
  }
  std::string Shells(const char* sec, bool pairs = false) const {
    std::ostringstream o;
    o << "SHELL\n";
    long n = 0;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        long a = Node(i, j), b = Node(i + 1, j), c = Node(i + 1, j + 1), d = Node(i, j + 1);
        // Either corner order of the files: around the edge, or 1 2 4 3.
        if (pairs) o << ++n << " J=" << a << "," << b << "," << d << "," << c << " SEC=" << sec << "\n";
        else o << ++n << " J=" << a << "," << b << "," << c << "," << d << " SEC=" << sec << "\n";
      }
    return o.str();
  }
};

// Square plate a = 4 m, t = 0.04 m (a/t = 100), E = 2e6, nu = 0.3, loaded by
// its own weight q = W t = 25 * 0.04 = 1 T/m2. D = E t^3 / (12 (1 - nu^2)).
// Centre deflection q a^4 / D times 0.00406235 (simply supported) or
// 0.00126532 (clamped), the classical series values for nu = 0.3.
struct PlateCase {
  const char* name;
  bool clamped;
  int n;
  double coefficient;
  double tolerance;  // relative
};

class SquarePlate : public ::testing::TestWithParam<PlateCase> {};

TEST_P(SquarePlate, CentreDeflectionConvergesToTheSeriesSolution) {
  const PlateCase& pc = GetParam();
  const double a = 4, t = 0.04, e = 2e6, nu = 0.3, q = 25 * t;
  const double d = e * t * t * t / (12 * (1 - nu * nu));
  ShellGrid g{pc.n, pc.n, a, a};
  std::ostringstream m;
  m << Header() << g.Joints() << "RESTRAINT\n";
  for (int i = 0; i <= pc.n; ++i)
    for (int j = 0; j <= pc.n; ++j) {
      bool edge = i == 0 || j == 0 || i == pc.n || j == pc.n;
      // The membrane is held at one corner against rigid motion in its plane.
      std::string dof = edge ? (pc.clamped ? "U3,R1,R2" : "U3") : "";
      if (i == 0 && j == 0) dof += (dof.empty() ? "" : ",") + std::string("U1,U2,R3");
      if (i == pc.n && j == 0) dof += ",U2";
      if (!dof.empty()) m << "ADD=" << g.Node(i, j) << " DOF=" << dof << "\n";
    }
  m << "MATERIAL\nNAME=C  IDES=C  M=0  W=25\nT=0  E=2E6  U=0.3  A=0\n"
    << "SHELL SECTION\nNAME=P  MAT=C  TYPE=SHELL  TH=0.04\n" << g.Shells("P")
    << "LOAD\nNAME=SW  SW=1  CSYS=0\nEND\n";
  Solved s = SolveText(m.str());
  ASSERT_TRUE(s.ok);
  const double expected = -pc.coefficient * q * a * a * a * a / d;
  const double w = s.U(g.Node(pc.n / 2, pc.n / 2))[2];
  EXPECT_NEAR(w / expected, 1.0, pc.tolerance) << "w = " << w << ", series " << expected;
  ExpectEquilibrium(s);
  // The weight 1 T/m2 * 16 m2 rests on the edge joints.
  double rz = 0;
  for (size_t j = 1; j < s.model.joints.size(); ++j) rz += s.results.reaction[1][j][2];
  EXPECT_NEAR(rz, q * a * a, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, SquarePlate,
    ::testing::Values(PlateCase{"SimplySupported8", false, 8, 0.00406235, 0.02},
                      PlateCase{"SimplySupported16", false, 16, 0.00406235, 0.005},
                      PlateCase{"Clamped8", true, 8, 0.00126532, 0.02},
                      PlateCase{"Clamped16", true, 16, 0.00126532, 0.005}),
    [](const auto& info) { return std::string(info.param.name); });

// The membrane patch of five distorted quadrilaterals in a 0.24 x 0.12
// rectangle: a constant stress state from edge forces gives the linear field
// exactly. sigma = 1000, t = 0.001, E = 1e6, nu = 0.25 (G = 4e5).
struct PatchCase {
  const char* name;
  double sx, txy;  // stress state
};

TEST(ShellPatch, ConstantStressOnADistortedMeshIsExact) {
  const PatchCase cases[] = {{"tension along X", 1000, 0}, {"pure shear", 0, 1000}};
  const double L = 0.24, H = 0.12, t = 0.001, e = 1e6, nu = 0.25, gmod = e / (2 * (1 + nu));
  const double xs[8][2] = {{0, 0}, {L, 0}, {L, H}, {0, H}, {0.04, 0.02}, {0.18, 0.03}, {0.16, 0.08}, {0.08, 0.08}};
  for (const PatchCase& pc : cases) {
    SCOPED_TRACE(pc.name);
    std::ostringstream m;
    m << Header("UX,UY,RZ") << "JOINT\n";
    for (int k = 0; k < 8; ++k) m << k + 1 << " X=" << xs[k][0] << " Y=" << xs[k][1] << " Z=0\n";
    m << "RESTRAINT\nADD=1 DOF=U1,U2\n" << (pc.txy == 0 ? "ADD=4 DOF=U1\n" : "ADD=2 DOF=U2\n")
      << "MATERIAL\nNAME=S  IDES=S  M=0  W=0\nT=0  E=1E6  U=0.25  A=0\n"
      << "SHELL SECTION\nNAME=M  MAT=S  TYPE=MEMBRANE  TH=0.001\n"
      << "SHELL\n1 J=1,2,6,5 SEC=M\n2 J=2,3,7,6 SEC=M\n3 J=3,4,8,7 SEC=M\n4 J=4,1,5,8 SEC=M\n5 J=5,6,7,8 SEC=M\n"
      << "LOAD\nNAME=P  SW=0  CSYS=0\nTYPE=FORCE\n";
    // Edge forces: stress * t * half of each edge, summed at the corners.
    const double fx = pc.sx * t * H / 2, fs = pc.txy * t / 2;
    m << "ADD=1 UX=" << -fx - fs * L << " UY=" << -fs * H << "\n"
      << "ADD=2 UX=" << fx - fs * L << " UY=" << fs * H << "\n"
      << "ADD=3 UX=" << fx + fs * L << " UY=" << fs * H << "\n"
      << "ADD=4 UX=" << -fx + fs * L << " UY=" << -fs * H << "\nEND\n";
    Solved s = SolveText(m.str());
    ASSERT_TRUE(s.ok);
    for (int k = 0; k < 8; ++k) {
      const double x = xs[k][0], y = xs[k][1];
      // Tension: u = sx x / E, v = -nu sx y / E. Shear: u = txy y / G, v = 0.
      const double u = pc.sx * x / e + pc.txy * y / gmod, v = -nu * pc.sx * y / e;
      EXPECT_NEAR(s.U(k + 1)[0], u, 1e-10 * 0.24) << "joint " << k + 1;
      EXPECT_NEAR(s.U(k + 1)[1], v, 1e-10 * 0.24) << "joint " << k + 1;
    }
    // Every corner of every shell carries the constant membrane forces.
    for (size_t sh = 1; sh < s.model.shells.size(); ++sh)
      for (int q = 0; q < 4; ++q) {
        const auto& f = s.results.shellForces[1][sh][q];
        EXPECT_NEAR(f[0], pc.sx * t, 1e-9) << "shell " << sh;
        EXPECT_NEAR(f[1], 0, 1e-9);
        EXPECT_NEAR(f[2], pc.txy * t, 1e-9);
      }
    // The edge loads balance among themselves: the supports carry nothing.
    for (size_t j = 1; j < s.model.joints.size(); ++j)
      for (int k = 0; k < 6; ++k) EXPECT_NEAR(s.results.reaction[1][j][k], 0.0, 1e-12);
  }
}

// A cantilever strip L = 10, width h = 1, thickness 0.1, E = 1e6, nu = 0,
// meshed 20 x 4, clamped at x = 0, P = 1 at the tip shared by its joints.
// In its plane: PL^3/(3EI) + PL/(5/6 G A) with I = t h^3/12;
// out of plane: PL^3/(3EI) with I = h t^3/12 (nu = 0: no plate effect).
TEST(ShellCantilever, TipDeflectionInBothBendingPlanesAgreesWithBeamTheory) {
  const double L = 10, h = 1, t = 0.1, e = 1e6, gm = e / 2, P = 1;
  for (bool inPlane : {true, false}) {
    for (bool pairs : {false, true}) {
      SCOPED_TRACE(std::string(inPlane ? "in plane" : "out of plane") + (pairs ? ", corners 1 2 4 3" : ""));
      ShellGrid g{20, 4, L, h};
      std::ostringstream m;
      m << Header() << g.Joints() << "RESTRAINT\n";
      for (int j = 0; j <= 4; ++j) m << "ADD=" << g.Node(0, j) << " DOF=U1,U2,U3,R1,R2,R3\n";
      m << "MATERIAL\nNAME=S  IDES=S  M=0  W=0\nT=0  E=1E6  U=0  A=0\n"
        << "SHELL SECTION\nNAME=P  MAT=S  TH=0.1\n" << g.Shells("P", pairs) << "LOAD\nNAME=TIP  SW=0  CSYS=0\nTYPE=FORCE\n";
      for (int j = 0; j <= 4; ++j)
        m << "ADD=" << g.Node(20, j) << (inPlane ? " UY=" : " UZ=") << (j == 0 || j == 4 ? 0.125 : 0.25) * P << "\n";
      m << "END\n";
      Solved s = SolveText(m.str());
      ASSERT_TRUE(s.ok);
      double expected = inPlane ? P * L * L * L / (3 * e * t * h * h * h / 12) + P * L / (5.0 / 6.0 * gm * h * t)
                                : P * L * L * L / (3 * e * h * t * t * t / 12);
      const double tip = s.U(g.Node(20, 2))[inPlane ? 1 : 2];
      EXPECT_NEAR(tip / expected, 1.0, 0.02) << tip << " against " << expected;
      ExpectEquilibrium(s);
      // Out of plane the moment per unit width at the centre of a root shell
      // (x = 0.25) is P (L - 0.25) / h; the upward tip load puts the bottom
      // face in tension, which is a positive moment.
      if (!inPlane) {
        double m11 = 0;
        for (int q = 0; q < 4; ++q) m11 += s.results.shellForces[1][1 + 20 * 2][q][3] / 4;  // second row, root
        EXPECT_NEAR(m11, P * (L - 0.25) / h, 0.05 * P * L / h);
      }
    }
  }
}

// Triangles (two per square) carry a square plate's membrane tension exactly
// and come close in bending.
TEST(ShellTriangles, TriangleMeshCarriesTensionExactlyAndBendsLikeTheQuads) {
  const double L = 10, h = 1, P = 1;
  ShellGrid g{20, 2, L, h};
  std::ostringstream m;
  m << Header() << g.Joints() << "RESTRAINT\n";
  for (int j = 0; j <= 2; ++j) m << "ADD=" << g.Node(0, j) << " DOF=U1,U2,U3,R1,R2,R3\n";
  m << "MATERIAL\nNAME=S  IDES=S  M=0  W=0\nT=0  E=1E6  U=0  A=0\nSHELL SECTION\nNAME=P  MAT=S  TH=0.1\nSHELL\n";
  long n = 0;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 20; ++i) {
      m << ++n << " J=" << g.Node(i, j) << "," << g.Node(i + 1, j) << "," << g.Node(i + 1, j + 1) << " SEC=P\n";
      m << ++n << " J=" << g.Node(i, j) << "," << g.Node(i + 1, j + 1) << "," << g.Node(i, j + 1) << " SEC=P\n";
    }
  m << "LOAD\nNAME=PULL  SW=0  CSYS=0\nTYPE=FORCE\n";
  for (int j = 0; j <= 2; ++j) m << "ADD=" << g.Node(20, j) << " UX=" << (j == 1 ? 0.5 : 0.25) * P << "\n";
  m << "NAME=BEND  SW=0  CSYS=0\nTYPE=FORCE\n";
  for (int j = 0; j <= 2; ++j) m << "ADD=" << g.Node(20, j) << " UZ=" << (j == 1 ? 0.5 : 0.25) * P << "\n";
  m << "END\n";
  Solved s = SolveText(m.str());
  ASSERT_TRUE(s.ok);
  // PL/(EA), A = 0.1: 1e-4; PL^3/(3EI), I = 1 * 0.1^3/12: 4.
  for (int j = 0; j <= 2; ++j) EXPECT_NEAR(s.U(g.Node(20, j), 1)[0], 1e-4, 1e-12);
  EXPECT_NEAR(s.U(g.Node(20, 1), 2)[2] / 4.0, 1.0, 0.05);
  ExpectEquilibrium(s);
}

}  // namespace
}  // namespace zeb::testing
