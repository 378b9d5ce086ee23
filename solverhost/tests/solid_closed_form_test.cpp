// Solids against closed forms: the patch test on a distorted mesh, a
// cantilever of bricks one element deep, a rigid block on springs; and the
// mechanism and unsupported-load reports.

#include <algorithm>

#include "solverhost/stiffness_assembly.h"
#include "solverhost/tests/engine_test_support.h"

namespace zeb::testing {
namespace {

std::string Header(double e, double nu) {
  std::ostringstream o;
  o.precision(17);
  o << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\n"
    << "MATERIAL\nNAME=BTDAI   IDES=C   M=0    W=0\nT=0  E=" << e << "  U=" << nu << "  A=.0000117\n\n";
  return o.str();
}

// Uniform tension on a 2x2x2 cube whose inner joint is moved off the grid:
// every joint follows the linear field and every corner stress is exact.
TEST(SolidClosedForm, PatchTestOnDistortedMesh) {
  const double e = 1000, nu = 0.25, sigma = 3;
  BrickMesh mesh{2, 2, 2, 1, 1, 1};
  const long inner = mesh.Node(1, 1, 1);
  mesh.moved[inner] = {0.55, 0.42, 0.61};
  std::ostringstream t;
  t << Header(e, nu) << mesh.Joints() << "RESTRAINT\n";
  for (int k = 0; k <= 2; ++k)
    for (int j = 0; j <= 2; ++j)
      for (int i = 0; i <= 2; ++i) {
        std::string dofs;
        if (i == 0) dofs += "U1,";
        if (j == 0) dofs += "U2,";
        if (k == 0) dofs += "U3,";
        if (!dofs.empty()) t << "ADD=" << mesh.Node(i, j, k) << "  DOF=" << dofs.substr(0, dofs.size() - 1) << "\n";
      }
  t << mesh.Solids("BTDAI") << "LOAD\nNAME=LOAD1 SW=0  CSYS=0\nTYPE=FORCE\n";
  for (int k = 0; k <= 2; ++k)
    for (int j = 0; j <= 2; ++j) {
      double w = (j == 1 ? 2 : 1) * (k == 1 ? 2 : 1) * sigma / 16;
      t << "ADD=" << mesh.Node(2, j, k) << "  UX=" << w << "\n";
    }
  t << "END\n";
  Solved s = SolveText(t.str());
  ASSERT_TRUE(s.ok);
  for (size_t j = 1; j < s.model.joints.size(); ++j) {
    const SapJoint& jt = s.model.joints[j];
    const Dof6& u = s.results.displacement[1][j];
    EXPECT_NEAR(u[0], sigma * jt.x / e, 1e-12) << jt.number;
    EXPECT_NEAR(u[1], -nu * sigma * jt.y / e, 1e-12) << jt.number;
    EXPECT_NEAR(u[2], -nu * sigma * jt.z / e, 1e-12) << jt.number;
  }
  for (size_t so = 1; so < s.model.solids.size(); ++so) {
    Vec24 u;
    for (int q = 0; q < 8; ++q)
      for (int d = 0; d < 3; ++d) u(3 * q + d) = s.results.displacement[1][s.model.solids[so].corners[q]][d];
    auto st = SolidCornerStresses(SolidSetup(s.model, static_cast<int>(so)), e, nu, true, u);
    for (const auto& c : st) {
      EXPECT_NEAR(c[0], sigma, 1e-9);
      for (int k = 1; k < 6; ++k) EXPECT_NEAR(c[k], 0.0, 1e-9);
    }
  }
  ExpectEquilibrium(s);
}

// A cantilever 10 long, 1 by 1, ten bricks and one through the depth, tip
// shear P: the incompatible modes come within 2% of beam theory with shear;
// plain trilinear bricks lock far stiffer.
TEST(SolidClosedForm, CantileverOfBricksOneElementDeep) {
  const double e = 1000, L = 10, P = 1;
  const double beam = P * L * L * L / (3 * e / 12.0) + P * L / (e / 2 * 5.0 / 6.0);
  struct Case {
    const char* inc;
    double lo, hi;  // range of tip deflection / beam theory
  } cases[] = {{"Y", 0.98, 1.02}, {"N", 0.0, 0.8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inc);
    BrickMesh mesh{10, 1, 1, L, 1, 1};
    std::ostringstream t;
    t << Header(e, 0) << mesh.Joints() << "RESTRAINT\n";
    for (int k = 0; k <= 1; ++k)
      for (int j = 0; j <= 1; ++j) t << "ADD=" << mesh.Node(0, j, k) << "  DOF=U1,U2,U3\n";
    t << mesh.Solids("BTDAI", c.inc) << "LOAD\nNAME=TIP SW=0 CSYS=0\nTYPE=FORCE\n";
    for (int k = 0; k <= 1; ++k)
      for (int j = 0; j <= 1; ++j) t << "ADD=" << mesh.Node(10, j, k) << " UZ=-0.25\n";
    t << "END\n";
    Solved s = SolveText(t.str());
    ASSERT_TRUE(s.ok);
    double tip = -s.U(mesh.Node(10, 0, 0))[2];
    EXPECT_GT(tip / beam, c.lo);
    EXPECT_LT(tip / beam, c.hi);
    ExpectEquilibrium(s);
  }
}

// A stiff block on four corner springs with the load over one corner: the
// springs share it 3/4, 1/4, 1/4, -1/4 as a rigid plane does. The joints'
// rotations, which only the solid touches, are left out and stay 0.
TEST(SolidClosedForm, RigidBlockOnSprings) {
  const double k = 1000, P = 8;
  BrickMesh mesh{1, 1, 1, 2, 2, 1};
  std::ostringstream t;
  t << Header(1e11, 0.2) << mesh.Joints() << "SPRING\n";
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 1; ++i) t << "ADD=" << mesh.Node(i, j, 0) << "  U1=100 U2=100 U3=" << k << "\n";
  t << mesh.Solids("BTDAI") << "LOAD\nNAME=LOAD1 SW=0 CSYS=0\nTYPE=FORCE\nADD=" << mesh.Node(0, 0, 1)
    << "  UX=0 UY=0 UZ=-8 RX=0  RY=0 RZ=0\nEND\n";
  Solved s = SolveText(t.str());
  ASSERT_TRUE(s.ok);
  struct Corner {
    int i, j;
    double share;
  } corners[] = {{0, 0, 0.75}, {1, 0, 0.25}, {0, 1, 0.25}, {1, 1, -0.25}};
  for (const Corner& c : corners) {
    long n = mesh.Node(c.i, c.j, 0);
    EXPECT_NEAR(s.S(n)[2], c.share * P, 1e-6 * P) << n;
    EXPECT_NEAR(s.U(n)[2], -c.share * P / k, 1e-6 * P / k) << n;
    EXPECT_EQ(s.U(n)[3], 0.0);
    EXPECT_EQ(s.U(n)[5], 0.0);
  }
  EXPECT_EQ(s.results.equations, 8 * 3);
  // The block is 1e8 times stiffer than the springs: element forces lose
  // about that much of the last digits.
  ExpectEquilibrium(s, 1e-7);
}

TEST(SolidClosedForm, MechanismIsReported) {
  BrickMesh mesh{1, 1, 1, 2, 2, 1};
  struct Case {
    std::string springs, load, expect;
  } cases[] = {
      // Vertical springs only: the block can slide in X and Y and turn about Z.
      {"U3=1000", "UZ=-8", "Mechanism: joint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expect);
    std::ostringstream t;
    t << Header(1e6, 0.2) << mesh.Joints() << "SPRING\n";
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 1; ++i) t << "ADD=" << mesh.Node(i, j, 0) << "  " << c.springs << "\n";
    t << mesh.Solids("BTDAI") << "LOAD\nNAME=LOAD1 SW=0 CSYS=0\nTYPE=FORCE\nADD=" << mesh.Node(0, 0, 1) << " "
      << c.load << "\nEND\n";
    SapModel m;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseSapModel(t.str(), m, errors));
    SapResults r;
    SapAnalysisLog log;
    EXPECT_FALSE(AnalyseSapModel(m, r, log));
    bool found = std::any_of(log.lines.begin(), log.lines.end(),
                             [&](const std::string& l) { return l.find(c.expect) != std::string::npos; });
    EXPECT_TRUE(found);
  }
}

// A rigid block (2 x 2 in plan) on vertical springs of 1000 under three
// corners and -1000 under the fourth (2, 2), loaded by 8 down at (0, 0).
// For a rigid move w = a + b x + c y the spring stiffness is
// [[2000, 0, 0], [0, 0, -4000], [0, -4000, 0]]: one negative eigenvalue, not
// singular, so the matrix is factored as LDL' with one negative pivot. The load
// (-8, 0, 0) gives a = -0.004, b = c = 0: every corner sinks 0.004, the three
// springs push up 4 each and the negative one pulls down 4.
TEST(SolidClosedForm, NegativeSpringIsSolvedByLdlWithAWarning) {
  BrickMesh mesh{1, 1, 1, 2, 2, 1};
  std::ostringstream t;
  t << Header(1e11, 0.2) << mesh.Joints() << "SPRING\n";
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 1; ++i)
      t << "ADD=" << mesh.Node(i, j, 0) << "  U1=100 U2=100 U3=" << (i == 1 && j == 1 ? -1000 : 1000) << "\n";
  t << mesh.Solids("BTDAI") << "LOAD\nNAME=LOAD1 SW=0 CSYS=0\nTYPE=FORCE\nADD=" << mesh.Node(0, 0, 1)
    << "  UX=0 UY=0 UZ=-8 RX=0  RY=0 RZ=0\nEND\n";
  Solved s = SolveText(t.str());
  ASSERT_TRUE(s.ok);
  EXPECT_EQ(std::count(s.log.lines.begin(), s.log.lines.end(),
                       "Warning: the stiffness matrix is not positive definite (1 negative pivots, e.g. negative "
                       "springs); solved by LDL' factorization."),
            1);
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 1; ++i) {
      const long n = mesh.Node(i, j, 0);
      EXPECT_NEAR(s.U(n)[2], -0.004, 1e-9) << n;
      EXPECT_NEAR(s.S(n)[2], i == 1 && j == 1 ? -4.0 : 4.0, 1e-6) << n;
    }
}

// A moment on a joint that only solids meet has nothing to act on: it is left
// out with a warning naming it, and the rest of the load is carried.
TEST(SolidClosedForm, MomentOnSolidJointIsLeftOutWithWarning) {
  BrickMesh mesh{1, 1, 1, 2, 2, 1};
  std::ostringstream t;
  t << Header(1e6, 0.2) << mesh.Joints() << "SPRING\n";
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 1; ++i) t << "ADD=" << mesh.Node(i, j, 0) << "  U1=100 U2=100 U3=1000\n";
  t << mesh.Solids("BTDAI") << "LOAD\nNAME=LOAD1 SW=0 CSYS=0\nTYPE=FORCE\nADD=" << mesh.Node(1, 1, 1)
    << "  UX=0 UY=0 UZ=-8 RX=5  RY=-3 RZ=0\nEND\n";
  Solved s = SolveText(t.str());
  ASSERT_TRUE(s.ok);
  int warnings = 0;
  for (const std::string& l : s.log.lines)
    if (l.find("Warning: load case LOAD1, joint " + std::to_string(mesh.Node(1, 1, 1))) == 0) ++warnings;
  EXPECT_EQ(warnings, 2);
  double vertical = 0;
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= 1; ++i) vertical += s.S(mesh.Node(i, j, 0))[2];
  EXPECT_NEAR(vertical, 8.0, 1e-9);
  ExpectEquilibrium(s);
}

}  // namespace
}  // namespace zeb::testing
