// Shells against closed forms: square plates (simply supported and clamped)
// against the classical series solutions, the membrane patch test on a
// distorted mesh, cantilevers of shells in both bending planes, and the corner
// forces against statics.

#include <cmath>
#include <numbers>

#include "solverhost/fe_shell.h"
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
  // `triangles`: 0 quadrilaterals, 1 each cell cut along its rising
  // diagonal, 2 alternately along the rising and the falling one.
  std::string Shells(const char* sec, bool pairs = false, int triangles = 0) const {
    std::ostringstream o;
    o << "SHELL\n";
    long n = 0;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        long a = Node(i, j), b = Node(i + 1, j), c = Node(i + 1, j + 1), d = Node(i, j + 1);
        if (triangles == 1 || (triangles == 2 && (i + j) % 2 == 0)) {
          o << ++n << " J=" << a << "," << b << "," << c << " SEC=" << sec << "\n";
          o << ++n << " J=" << a << "," << c << "," << d << " SEC=" << sec << "\n";
        } else if (triangles == 2) {
          o << ++n << " J=" << a << "," << b << "," << d << " SEC=" << sec << "\n";
          o << ++n << " J=" << b << "," << c << "," << d << " SEC=" << sec << "\n";
        } else if (pairs) o << ++n << " J=" << a << "," << b << "," << d << "," << c << " SEC=" << sec << "\n";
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

// The square plate a = 4 over n x n shells, its edges held (simply supported
// or clamped), with `loads` after its load case line.
std::string SquarePlateModel(int n, bool clamped, const std::string& loads, bool pairs = false, int triangles = 0) {
  ShellGrid g{n, n, 4, 4};
  std::ostringstream m;
  m << Header() << g.Joints() << "RESTRAINT\n";
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      bool edge = i == 0 || j == 0 || i == n || j == n;
      // The membrane is held at one corner against rigid motion in its plane.
      std::string dof = edge ? (clamped ? "U3,R1,R2" : "U3") : "";
      if (i == 0 && j == 0) dof += (dof.empty() ? "" : ",") + std::string("U1,U2,R3");
      if (i == n && j == 0) dof += ",U2";
      if (!dof.empty()) m << "ADD=" << g.Node(i, j) << " DOF=" << dof << "\n";
    }
  m << "MATERIAL\nNAME=C  IDES=C  M=0  W=25\nT=0  E=2E6  U=0.3  A=0\n"
    << "SHELL SECTION\nNAME=P  MAT=C  TYPE=SHELL  TH=0.04\n" << g.Shells("P", pairs, triangles) << "LOAD\n" << loads << "END\n";
  return m.str();
}

TEST_P(SquarePlate, CentreDeflectionConvergesToTheSeriesSolution) {
  const PlateCase& pc = GetParam();
  const double a = 4, t = 0.04, e = 2e6, nu = 0.3, q = 25 * t;
  const double d = e * t * t * t / (12 * (1 - nu * nu));
  ShellGrid g{pc.n, pc.n, a, a};
  Solved s = SolveText(SquarePlateModel(pc.n, pc.clamped, "NAME=SW  SW=1  CSYS=0\n"));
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

// The simply supported plate of 8 x 8 shells under 1 T/m2 downward, given as a
// uniform load in global or local axes or as a pressure on either face (the
// shells' local 3 is +Z: face 6, the +3 face, pushed by P = 1 goes down; face
// 5 pulled by P = -1 too): every form gives the same deflection, within 2 %
// of 0.00406235 q a^4 / D, and 16 T on the supports.
TEST(ShellAreaLoad, EveryFormOfAUniformLoadGivesThePlatesDeflection) {
  const int n = 8;
  const double a = 4, t = 0.04, e = 2e6, nu = 0.3, q = 1;
  const double expected = -0.00406235 * q * a * a * a * a / (e * t * t * t / (12 * (1 - nu * nu)));
  struct Case {
    const char* type;
    const char* items;
    bool pairs;
  };
  const Case cases[] = {{"UNIFORM", "UZ=-1", false},
                        {"UNIFORM ELEM=SHELL", "U3=-1", false},
                        {"UNIFORM", "U3=-1", true},
                        {"PRESSURE", "FACE=6 P=1", false},
                        {"PRESSURE ELEM=SHELL", "FACE=5 P=-1", true}};
  double first = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.items);
    std::ostringstream loads;
    loads << "NAME=Q SW=0 CSYS=0\nTYPE=" << c.type << "\n";
    for (int k = 1; k <= n * n; ++k) loads << "ADD=" << k << " " << c.items << "\n";
    Solved s = SolveText(SquarePlateModel(n, false, loads.str(), c.pairs));
    ASSERT_TRUE(s.ok);
    const double w = s.U(ShellGrid{n, n, a, a}.Node(n / 2, n / 2))[2];
    EXPECT_NEAR(w / expected, 1.0, 0.02);
    if (first == 0) first = w;
    EXPECT_NEAR(w, first, 1e-12 * std::abs(first));
    double rz = 0;
    for (size_t j = 1; j < s.model.joints.size(); ++j) rz += s.results.reaction[1][j][2];
    EXPECT_NEAR(rz, q * a * a, 1e-9);
    ExpectEquilibrium(s);
  }
}

// One membrane 2 x 1 (t = 0.1) held at every corner, P = 3 on one edge: each
// of the edge's two joints takes half of 3 * 0.1 * length, pushing into the
// shell, and its support holds it back. Listed around the edge (1 2 3 4) or
// as pairs (1 2 4 3), edge 2 is the side X = 2 (joints 2 and 3) either way:
// each takes 0.15 along -X. Listed clockwise (4 3 2 1), edge 1 is 4-3.
TEST(ShellAreaLoad, EdgePressurePushesIntoTheShellOverItsThickness) {
  struct Case {
    const char* corners;
    int face;
    long a, b;       // the edge's joints
    int dof;         // direction of the push
    double push;     // its sign along it
    double length;
  };
  const Case cases[] = {{"1,2,3,4", 1, 1, 2, 1, +1, 2}, {"1,2,3,4", 2, 2, 3, 0, -1, 1}, {"1,2,4,3", 2, 2, 3, 0, -1, 1},
                        {"1,2,4,3", 3, 3, 4, 1, -1, 2}, {"1,2,3,4", 4, 4, 1, 0, +1, 1}, {"4,3,2,1", 1, 4, 3, 1, -1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.corners) + " face " + std::to_string(c.face));
    std::ostringstream m;
    m << Header() << "JOINT\n1 X=0 Y=0 Z=0\n2 X=2 Y=0 Z=0\n3 X=2 Y=1 Z=0\n4 X=0 Y=1 Z=0\nRESTRAINT\n";
    for (int j = 1; j <= 4; ++j) m << "ADD=" << j << " DOF=U1,U2,U3,R1,R2,R3\n";
    m << "MATERIAL\nNAME=S IDES=S M=0 W=0\nT=0 E=1E6 U=0.25 A=0\nSHELL SECTION\nNAME=M MAT=S TYPE=MEMBRANE TH=0.1\n"
      << "SHELL\n1 J=" << c.corners << " SEC=M\nLOAD\nNAME=P SW=0 CSYS=0\nTYPE=PRESSURE\nADD=1 FACE=" << c.face
      << " P=3\nEND\n";
    Solved s = SolveText(m.str());
    ASSERT_TRUE(s.ok);
    for (long j = 1; j <= 4; ++j)
      for (int k = 0; k < 3; ++k) {
        const bool loaded = (j == c.a || j == c.b) && k == c.dof;
        EXPECT_NEAR(s.R(j)[k], loaded ? -c.push * 3 * 0.1 * c.length / 2 : 0.0, 1e-12) << j << " " << k;
      }
    ExpectEquilibrium(s);
  }
}

// Area load lines that the engine refuses, each with its line.
TEST(ShellAreaLoad, WrongLinesAreReported) {
  struct Case {
    const char* lines;
    const char* error;
  };
  const Case cases[] = {
      {"TYPE=PRESSURE\nADD=1 FACE=7 P=1\n", "LOAD, line 19: bad face FACE=7 (1 to 4 the edges, 5 the -3 face, 6 the +3 face)"},
      {"TYPE=PRESSURE\nADD=1 P=1\n", "LOAD, line 19: the item FACE= is missing"},
      {"TYPE=UNIFORM\nADD=9 UZ=1\n", "LOAD, line 19: shell 9 is not defined"},
      {"TYPE=UNIFORM ELEM=SOLID\n", "LOAD, line 18: the UNIFORM loads on ELEM=SOLID are not analysed by this engine (only ELEM=SHELL)"},
      {"TYPE=FORCE ELEM=SHELL\n", "LOAD, line 18: the load type FORCE takes no ELEM="},
  };
  for (const Case& c : cases) {
    std::ostringstream m;
    m << Header() << "JOINT\n1 X=0 Y=0 Z=0\n2 X=2 Y=0 Z=0\n3 X=2 Y=1 Z=0\n4 X=0 Y=1 Z=0\n"
      << "MATERIAL\nNAME=S IDES=S M=0 W=0\nT=0 E=1E6 U=0.25 A=0\nSHELL SECTION\nNAME=M MAT=S TH=0.1\n"
      << "SHELL\n1 J=1,2,3,4 SEC=M\nLOAD\nNAME=P SW=0 CSYS=0\n" << c.lines << "END\n";
    SapModel model;
    std::vector<std::string> errors;
    EXPECT_FALSE(ParseSapModel(m.str(), model, errors));
    ASSERT_EQ(errors.size(), 1u) << c.lines;
    EXPECT_EQ(errors[0], c.error);
  }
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

// The simply supported square plate of the series test (a = 4, t = 0.04, E
// = 2e6, nu = 0.3, its weight q = 1 T/m2) meshed in three-node shells of
// both patterns: the centre deflects 0.00406235 q a^4 / D = 0.00406235 x 1
// x 256 / (2e6 x 0.04^3 / (12 x 0.91)) = 0.00406235 x 256 / 11.722 = 0.08872
// m, within 3 % on 8 x 8 cells and 1 % on 16 x 16, and the supports take
// its weight 16 T. Three-node shells that lock in bending deflected a
// fraction of it.
TEST(ShellTriangles, SimplySupportedSquarePlateDeflectsAsTheSeries) {
  const double a = 4, t = 0.04, e = 2e6, nu = 0.3, q = 1;
  const double expected = -0.00406235 * q * a * a * a * a / (e * t * t * t / (12 * (1 - nu * nu)));
  EXPECT_NEAR(expected, -0.08872, 1e-4);
  for (const int n : {8, 16})
    for (const int pattern : {1, 2}) {
      SCOPED_TRACE(std::to_string(n) + " cells, pattern " + std::to_string(pattern));
      Solved s = SolveText(SquarePlateModel(n, false, "NAME=SW  SW=1  CSYS=0\n", false, pattern));
      ASSERT_TRUE(s.ok);
      const double w = s.U(ShellGrid{n, n, a, a}.Node(n / 2, n / 2))[2];
      EXPECT_NEAR(w / expected, 1.0, n == 8 ? 0.03 : 0.01) << w;
      double rz = 0;
      for (size_t j = 1; j < s.model.joints.size(); ++j) rz += s.results.reaction[1][j][2];
      EXPECT_NEAR(rz, q * a * a, 1e-9);
      ExpectEquilibrium(s);
    }
}

// A patch of four three-node shells round an inner joint of a distorted
// quadrilateral (E = 2e6, nu = 0.25, t = 0.1: D = 2e6 x 0.001 / (12 x
// 0.9375) = 177.78): its outer joints moved as w = 0.01 x^2 + 0.004 x y +
// 0.006 y^2 (turning rx = dw/dy, ry = -dw/dx) with the membrane stretched
// u = 0.001 x + 0.0005 y, v = 0.002 y (rz the in-plane turning -0.00025),
// the inner joint takes the same field exactly and every corner of every
// shell the constant forces: M11 = D (w_xx + nu w_yy) = 177.78 x (0.02 +
// 0.25 x 0.012) = 4.0889, M22 = 177.78 x (0.012 + 0.005) = 3.0222, M12 = D
// (1 - nu) w_xy = 177.78 x 0.75 x 0.004 = 0.53333 (T.m/m, positive with
// the -3 face in tension); F11 = E t / (1 - nu^2) (eps_x + nu eps_y) =
// 213333 x (0.001 + 0.0005) = 320.0, F22 = 213333 x (0.002 + 0.00025) =
// 480.0, F12 = G t gamma = 80000 x 0.0005 = 40.0 (T/m).
TEST(ShellTriangles, ConstantCurvaturePatchIsExact) {
  const double e = 2e6, nu = 0.25, t = 0.1;
  const std::array<Eigen::Vector3d, 5> x = {Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(2.0, 0.2, 0),
                                            Eigen::Vector3d(2.4, 1.6, 0), Eigen::Vector3d(-0.3, 1.3, 0),
                                            Eigen::Vector3d(0.9, 0.6, 0)};
  const auto field = [](const Eigen::Vector3d& p) {
    std::array<double, 6> d{};
    d[0] = 0.001 * p.x() + 0.0005 * p.y();
    d[1] = 0.002 * p.y();
    d[2] = 0.01 * p.x() * p.x() + 0.004 * p.x() * p.y() + 0.006 * p.y() * p.y();
    d[3] = 0.004 * p.x() + 0.012 * p.y();     // dw/dy
    d[4] = -(0.02 * p.x() + 0.004 * p.y());   // -dw/dx
    d[5] = 0.5 * (0 - 0.0005);                // (dv/dx - du/dy) / 2
    return d;
  };
  const std::array<std::array<int, 3>, 4> tri = {{{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}};
  ShellProperties p;
  p.e = e;
  p.nu = nu;
  p.membrane = p.bending = t;
  Eigen::Matrix<double, 30, 30> k = Eigen::Matrix<double, 30, 30>::Zero();
  for (const auto& c : tri) {
    ShellGeometry g;
    g.corners = 3;
    for (int q = 0; q < 3; ++q) g.x[q] = x[c[q]];
    Mat24 ke;
    ASSERT_TRUE(ShellStiffness(g, p, ke));
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) k.block<6, 6>(6 * c[a], 6 * c[b]) += ke.block<6, 6>(6 * a, 6 * b);
  }
  // The inner joint's six from the outer joints' fields.
  Eigen::Matrix<double, 30, 1> u = Eigen::Matrix<double, 30, 1>::Zero();
  for (int j = 0; j < 4; ++j)
    for (int d = 0; d < 6; ++d) u(6 * j + d) = field(x[j])[d];
  const Eigen::Matrix<double, 6, 1> inner =
      k.block<6, 6>(24, 24).ldlt().solve(-k.block<6, 24>(24, 0) * u.head<24>());
  for (int d = 0; d < 6; ++d) EXPECT_NEAR(inner(d), field(x[4])[d], 1e-10) << "dof " << d;
  u.tail<6>() = inner;
  const double m11 = 4.0889, m22 = 3.0222, m12 = 0.53333, f11 = 320.0, f22 = 480.0, f12 = 40.0;
  EXPECT_NEAR(177.7778 * 0.023, m11, 1e-4);
  for (const auto& c : tri) {
    ShellGeometry g;
    g.corners = 3;
    Vec24 ue = Vec24::Zero();
    for (int q = 0; q < 3; ++q) {
      g.x[q] = x[c[q]];
      ue.segment<6>(6 * q) = u.segment<6>(6 * c[q]);
    }
    const ShellCornerForces f = ShellForces(g, p, ue);
    for (int q = 0; q < 3; ++q) {
      EXPECT_NEAR(f[q][0], f11, 1e-6);
      EXPECT_NEAR(f[q][1], f22, 1e-6);
      EXPECT_NEAR(f[q][2], f12, 1e-6);
      EXPECT_NEAR(f[q][3], m11, 1e-3);
      EXPECT_NEAR(f[q][4], m22, 1e-3);
      EXPECT_NEAR(f[q][5], m12, 1e-3);
      // Constant moments: no transverse shear.
      EXPECT_NEAR(f[q][6], 0, 1e-9);
      EXPECT_NEAR(f[q][7], 0, 1e-9);
    }
  }
}

// A three-node shell in a tilted plane moved as a rigid body (three
// translations, three turnings about a point off it) strains nothing: its
// joints take no force.
TEST(ShellTriangles, RigidBodyMotionCarriesNoForce) {
  ShellGeometry g;
  g.corners = 3;
  g.x[0] = Eigen::Vector3d(0.3, -0.2, 1.0);
  g.x[1] = Eigen::Vector3d(2.1, 0.4, 1.7);
  g.x[2] = Eigen::Vector3d(0.8, 1.9, 2.6);
  ShellProperties p;
  p.e = 2e6;
  p.nu = 0.2;
  p.membrane = p.bending = 0.15;
  Mat24 k;
  ASSERT_TRUE(ShellStiffness(g, p, k));
  const Eigen::Vector3d o(-1, 2, 0.5);
  for (int m = 0; m < 6; ++m) {
    Vec24 u = Vec24::Zero();
    for (int q = 0; q < 3; ++q) {
      Eigen::Vector3d axis = Eigen::Vector3d::Unit(m % 3);
      if (m < 3) {
        u.segment<3>(6 * q) = axis;
      } else {
        u.segment<3>(6 * q) = axis.cross(g.x[q] - o);
        u.segment<3>(6 * q + 3) = axis;
      }
    }
    const Vec24 f = k * u;
    EXPECT_LT(f.norm(), 1e-9 * k.norm() * u.norm()) << "motion " << m;
    const ShellCornerForces c = ShellForces(g, p, u);
    for (int q = 0; q < 3; ++q)
      for (int i = 0; i < 8; ++i) EXPECT_NEAR(c[q][i], 0, 1e-6) << "motion " << m << " corner " << q << " " << i;
  }
}

}  // namespace
}  // namespace zeb::testing
