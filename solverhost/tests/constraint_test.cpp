// Rigid constraints (applied exactly, by elimination) and joints with local
// axes: a floor diaphragm, a body joining two members, an inclined roller.

#include <cmath>
#include <numbers>

#include "solverhost/tests/engine_test_support.h"

namespace zeb::testing {
namespace {

const char* kHeader = "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton\n";
const char* kConcrete = "MATERIAL\nNAME=C  IDES=C  M=0  W=0\nT=0  E=2E6  U=0.2  A=0\n";

// Two storeys of 3 m on four columns at the corners of a 6 x 4 plan, every
// floor a diaphragm. Joints 10 i + k: storey i (0 base), corner k.
std::string TwoStoreys(const std::string& loads) {
  const double xy[4][2] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
  std::ostringstream t;
  t << kHeader << "JOINT\n";
  for (int i = 0; i <= 2; ++i)
    for (int k = 0; k < 4; ++k) t << 10 * i + k + 1 << " X=" << xy[k][0] << " Y=" << xy[k][1] << " Z=" << 3 * i << "\n";
  t << "RESTRAINT\n";
  for (int k = 1; k <= 4; ++k) t << "ADD=" << k << " DOF=U1,U2,U3,R1,R2,R3\n";
  t << "CONSTRAINT\nNAME=F1 TYPE=DIAPH AXIS=Z\nADD=11,12\nADD=13\nADD=14\nNAME=F2 TYPE=DIAPH\nADD=21,22,23,24\n"
    << kConcrete << "FRAME SECTION\nNAME=COL MAT=C SH=R T=0.4,0.4\nFRAME\n";
  int n = 0;
  for (int i = 0; i < 2; ++i)
    for (int k = 1; k <= 4; ++k) t << ++n << " J=" << 10 * i + k << "," << 10 * (i + 1) + k << " SEC=COL NSEG=1\n";
  t << "LOAD\nNAME=L  SW=0  CSYS=0\nTYPE=FORCE\n" << loads << "END\n";
  return t.str();
}

TEST(Constraint, EveryFloorJointMovesAsTheRigidDiaphragmSays) {
  // A push along X at one corner and along Y at another twists the floors.
  Solved s = SolveText(TwoStoreys("ADD=22 UX=10\nADD=24 UY=5 UZ=-3\nADD=13 UX=4\n"));
  ASSERT_TRUE(s.ok);
  for (int floor : {10, 20}) {
    const Dof6& m = s.U(floor + 1);
    const SapJoint& jm = s.model.joints[s.Joint(floor + 1)];
    double scale = std::abs(m[0]) + std::abs(m[1]);
    ASSERT_GT(std::abs(m[5]), 0) << "the floor turns";
    for (int k = 2; k <= 4; ++k) {
      const Dof6& u = s.U(floor + k);
      const SapJoint& j = s.model.joints[s.Joint(floor + k)];
      EXPECT_NEAR(u[0], m[0] - m[5] * (j.y - jm.y), 1e-12 * scale) << floor + k;
      EXPECT_NEAR(u[1], m[1] + m[5] * (j.x - jm.x), 1e-12 * scale) << floor + k;
      EXPECT_NEAR(u[5], m[5], 1e-12 * std::abs(m[5])) << floor + k;
    }
  }
  // The vertical load stays at its column: the diaphragm does not tie UZ.
  EXPECT_NEAR(s.R(4)[2], 3, 1e-9);
  ExpectEquilibrium(s);
}

// Pushed without twist, 5 T along X at each top corner: the four equal
// columns share the base shear of 20 T, 5 T each.
TEST(Constraint, EqualColumnsShareTheStoreyShear) {
  Solved s = SolveText(TwoStoreys("ADD=21 UX=5\nADD=24 UX=5\nADD=22 UX=5\nADD=23 UX=5\n"));
  ASSERT_TRUE(s.ok);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(s.R(k)[0], -5, 1e-9) << k;
  ExpectEquilibrium(s);
}

// Two members of 3 m joined by a body constraint at x = 3 act as one
// cantilever of 6 m: tip deflection P L^3/(3EI) + P L/(G As), exactly.
TEST(Constraint, BodyJoinsTwoMembersIntoOneCantilever) {
  const double P = 2, L = 6, e = 2e6, g = e / 2.4, b = 0.3, d = 0.5;
  std::ostringstream t;
  t << kHeader << "JOINT\n1 X=0 Y=0 Z=0\n2 X=3 Y=0 Z=0\n3 X=3 Y=0 Z=0\n4 X=6 Y=0 Z=0\nRESTRAINT\n"
    << "ADD=1 DOF=U1,U2,U3,R1,R2,R3\nCONSTRAINT\nNAME=B TYPE=BODY\nADD=2,3\n" << kConcrete
    << "FRAME SECTION\nNAME=R MAT=C SH=R T=0.5,0.3\nFRAME\n1 J=1,2 SEC=R NSEG=1\n2 J=3,4 SEC=R NSEG=1\n"
    << "LOAD\nNAME=L  SW=0  CSYS=0\nTYPE=FORCE\nADD=4 UZ=-2\nEND\n";
  Solved s = SolveText(t.str());
  ASSERT_TRUE(s.ok);
  const double i = b * d * d * d / 12, as = 5.0 / 6.0 * b * d;
  EXPECT_NEAR(s.U(4)[2], -(P * L * L * L / (3 * e * i) + P * L / (g * as)), 1e-12);
  EXPECT_NEAR(s.R(1)[4], -P * L, 1e-9);
  ExpectEquilibrium(s);
}

// A beam of 6 m along X pinned at joint 1 and resting at joint 2 on a roller
// whose local axes are turned 30 degrees about Y: it holds joint 2 only along
// local 3 = (sin 30, 0, cos 30). P = 4 down at midspan: the roller carries
// P/2 upward, so its force is P/(2 cos 30) along local 3, with a horizontal
// part P/2 tan 30 = 1.1547 that the pin balances.
TEST(JointLocalAxes, RollerInclinedAt30Degrees) {
  std::ostringstream t;
  t << kHeader << "JOINT\n1 X=0 Y=0 Z=0\n2 X=6 Y=0 Z=0\n3 X=3 Y=0 Z=0\nRESTRAINT\nADD=1 DOF=U1,U2,U3,R1\n"
    << "ADD=2 DOF=U2,U3\nLOCAL\nADD=2 ANG=0,30,0\n" << kConcrete
    << "FRAME SECTION\nNAME=R MAT=C SH=R T=0.5,0.3\nFRAME\n1 J=1,3 SEC=R NSEG=1\n2 J=3,2 SEC=R NSEG=1\n"
    << "LOAD\nNAME=L  SW=0  CSYS=0\nTYPE=FORCE\nADD=3 UZ=-4\nEND\n";
  Solved s = SolveText(t.str());
  ASSERT_TRUE(s.ok);
  const double tan30 = std::tan(std::numbers::pi / 6);
  EXPECT_NEAR(s.R(2)[2], 2, 1e-9);
  EXPECT_NEAR(s.R(2)[0], 2 * tan30, 1e-9);
  EXPECT_NEAR(s.R(1)[0], -2 * tan30, 1e-9);
  EXPECT_NEAR(s.R(1)[2], 2, 1e-9);
  // Joint 2 does not move along local 3.
  const double c = std::cos(std::numbers::pi / 6), sn = std::sin(std::numbers::pi / 6);
  EXPECT_NEAR(s.U(2)[0] * sn + s.U(2)[2] * c, 0, 1e-15);
  EXPECT_GT(std::abs(s.U(2)[0]), 1e-7);
  ExpectEquilibrium(s);
}

TEST(Constraint, ConstraintsThatCannotBeAppliedAreRefused) {
  struct Case {
    const char* name;
    const char* extra;
    const char* message;
  };
  const Case cases[] = {
      {"restrained in a tied DOF", "CONSTRAINT\nNAME=B TYPE=BODY\nADD=2,1\n",
       "Constraint B, joint 1: it is restrained in UX, which the constraint ties"},
      {"in two constraints", "CONSTRAINT\nNAME=B TYPE=BODY\nADD=2,3\nNAME=D TYPE=DIAPH\nADD=4,3\n",
       "Constraint D, joint 3: the joint is in two constraints."},
      {"local axes", "CONSTRAINT\nNAME=B TYPE=BODY\nADD=2,3\nLOCAL\nADD=3 ANG=10\n",
       "Constraint B, joint 3: a constrained joint with local axes is not analysed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream t;
    t << kHeader << "JOINT\n1 X=0 Y=0 Z=0\n2 X=3 Y=0 Z=0\n3 X=3 Y=0 Z=0\n4 X=6 Y=0 Z=0\nRESTRAINT\n"
      << "ADD=1 DOF=U1,U2,U3,R1,R2,R3\n" << c.extra << kConcrete
      << "FRAME SECTION\nNAME=R MAT=C SH=R T=0.5,0.3\nFRAME\n1 J=1,2 SEC=R NSEG=1\n2 J=3,4 SEC=R NSEG=1\n"
      << "LOAD\nNAME=L  SW=0  CSYS=0\nTYPE=FORCE\nADD=4 UZ=-2\nEND\n";
    SapModel m;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseSapModel(t.str(), m, errors));
    SapResults r;
    SapAnalysisLog log;
    EXPECT_FALSE(AnalyseSapModel(m, r, log));
    bool found = false;
    for (const auto& l : log.lines) found = found || l.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.message;
  }
}

}  // namespace
}  // namespace zeb::testing
