// Frames against closed forms: bending with shear deformation, span loads,
// axial force and the local axes turned by ANG.

#include <cmath>
#include <numbers>

#include "solverhost/sap_output_writer.h"
#include "solverhost/tests/engine_test_support.h"

namespace zeb::testing {
namespace {

constexpr double kE = 2.0e6, kNu = 0.2;
const double kG = kE / (2 * (1 + kNu));

std::string Header(const char* dof = "UX,UY,UZ,RX,RY,RZ") {
  return std::string("; File test saved now in Ton-m\nSYSTEM\nDOF=") + dof +
         "  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\n";
}
const char* kConcrete =
    "MATERIAL\nNAME=CONC   IDES=C   M=0    W=2.5\nT=0  E= 2.00000000000000E+0006  U= 2.00000000000000E-0001  A=.0000117\n\n";

struct CantileverCase {
  double ang;
  double ax, ay, az;  // direction of the member
};

// A cantilever of 3 m, rectangle 0.5 deep (local 2) by 0.3 wide, 10 T at the
// tip along -Z (or along +X for a vertical member): tip displacement is bending
// plus shear in each local plane, the clamped end carries P*L.
TEST(FrameClosedForm, CantileverTipDeflectionAndEndMoment) {
  const double L = 3, P = 10, d = 0.5, b = 0.3;
  const double i33 = b * d * d * d / 12, i22 = d * b * b * b / 12, as = 5.0 / 6.0 * b * d;
  const double f33 = L * L * L / (3 * kE * i33) + L / (kG * as);
  const double f22 = L * L * L / (3 * kE * i22) + L / (kG * as);
  for (double ang : {0.0, 30.0, 90.0, -45.0}) {
    SCOPED_TRACE(ang);
    std::ostringstream t;
    t << Header() << "JOINT\n1   X=0   Y=0   Z=0\n2   X=3   Y=0   Z=0\n\nRESTRAINT\nADD=1  DOF=U1,U2,U3,R1,R2,R3\n\n"
      << kConcrete << "FRAME SECTION\nNAME=B MAT=CONC SH=R T=0.5,0.3\n\nFRAME\n1 J=1,2 SEC=B NSEG=2  ANG=" << ang
      << "\nLOAD\nNAME=TIP  SW=0  CSYS=0\nTYPE=FORCE\nADD=2  UX=0 UY=0 UZ=-10 RX=0  RY=0 RZ=0\nOUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TIP\nEND\n";
    Solved s = SolveText(t.str());
    ASSERT_TRUE(s.ok);
    double c = std::cos(ang * std::numbers::pi / 180), sn = std::sin(ang * std::numbers::pi / 180);
    EXPECT_NEAR(s.U(2)[2], -P * (c * c * f33 + sn * sn * f22), 1e-12);
    EXPECT_NEAR(s.U(2)[1], P * sn * c * (f33 - f22), 1e-12);
    EXPECT_NEAR(s.R(1)[2], P, 1e-9);
    EXPECT_NEAR(s.R(1)[4], -P * L, 1e-9);  // moment about Y holding the tip load
    auto st = FrameStationForces(s.results.frameEndForces[1][1], 0.0, {});
    EXPECT_NEAR(st[5], -P * c * L, 1e-9);   // M3: hogging at the support
    EXPECT_NEAR(st[4], P * sn * L, 1e-9);   // M2
    EXPECT_NEAR(st[1], -P * c, 1e-9);       // V2
    auto mid = FrameStationForces(s.results.frameEndForces[1][1], L / 2, {});
    EXPECT_NEAR(mid[5], -P * c * L / 2, 1e-9);
    ExpectEquilibrium(s);
  }
}

// A vertical member has local 2 along +X; ANG=90 turns it to +Y.
TEST(FrameClosedForm, VerticalMemberLocalAxes) {
  const double L = 3, P = 10, d = 0.5, b = 0.3;
  const double i33 = b * d * d * d / 12, i22 = d * b * b * b / 12, as = 5.0 / 6.0 * b * d;
  struct Case {
    double ang;
    double expectUx;
  } cases[] = {{0, P * (L * L * L / (3 * kE * i33) + L / (kG * as))},
               {90, P * (L * L * L / (3 * kE * i22) + L / (kG * as))}};
  for (const Case& k : cases) {
    std::ostringstream t;
    t << Header() << "JOINT\n1 X=0 Y=0 Z=0\n2 X=0 Y=0 Z=3\nRESTRAINT\nADD=1 DOF=U1,U2,U3,R1,R2,R3\n"
      << kConcrete << "FRAME SECTION\nNAME=C MAT=CONC SH=R T=0.5,0.3\nFRAME\n1 J=1,2 SEC=C NSEG=1 ANG=" << k.ang
      << "\nLOAD\nNAME=H SW=0 CSYS=0\nTYPE=FORCE\nADD=2 UX=10\nEND\n";
    Solved s = SolveText(t.str());
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.U(2)[0], k.expectUx, 1e-12) << k.ang;
    ExpectEquilibrium(s);
  }
}

// The slab strip frame as the post-tensioned slab calculator writes it: a
// plane frame with span loads. A simply supported beam of two halves under a
// uniform load: midspan deflection 5wL^4/384EI + wL^2/8GAs, M = wL^2/8.
TEST(FrameClosedForm, SimplySupportedBeamUnderSpanLoad) {
  const double L = 8, w = 2.5, d = 0.25, b = 8;
  const double i = b * d * d * d / 12, as = 5.0 / 6.0 * b * d;
  std::string t = Header("UX,UZ,RY") +
                  "JOINT\n 1 X=0.00000 Y=0.00000 Z=3.00000\n 2 X=4.00000 Y=0.00000 Z=3.00000\n"
                  " 3 X=8.00000 Y=0.00000 Z=3.00000\n\nRESTRAINT\n  ADD=1  DOF=U1,U3\n  ADD=3  DOF=U3\nPATTERN\nNAME=DEFAULT\n\n"
                  "MATERIAL\nNAME=CONC  IDES=S  M=0  W=0\nT=0  E= 2.00000000000000E+0006  U= 2.00000000000000E-0001  A=0\n\n"
                  "FRAME SECTION\nNAME=DAM MAT=CONC SH=R T=0.25,8\n\nFRAME\n1 J=1,2 SEC=DAM NSEG=2  ANG=0\n"
                  "2 J=2,3 SEC=DAM NSEG=2  ANG=0\nLOAD\nNAME=TINHTAI  SW=1  CSYS=0\nTYPE=DISTRIBUTED SPAN\n"
                  "ADD=1 RD=0,1  UZ=-2.500,-2.500\nADD=2 RD=0,1  UZ=-2.500,-2.500\nOUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nEND\n";
  Solved s = SolveText(t);
  ASSERT_TRUE(s.ok);
  EXPECT_NEAR(s.U(2)[2], -(5 * w * std::pow(L, 4) / (384 * kE * i) + w * L * L / (8 * kG * as)), 1e-12);
  EXPECT_NEAR(s.R(1)[2], w * L / 2, 1e-9);
  EXPECT_NEAR(s.R(3)[2], w * L / 2, 1e-9);
  auto loads = FrameLocalLoads(s.model, 1, 1);
  auto mid = FrameStationForces(s.results.frameEndForces[1][1], 4.0, loads);
  EXPECT_NEAR(mid[5], w * L * L / 8, 1e-9);  // sagging is positive M3
  EXPECT_NEAR(mid[1], 0.0, 1e-9);
  auto start = FrameStationForces(s.results.frameEndForces[1][1], 0.0, loads);
  EXPECT_NEAR(start[1], -w * L / 2, 1e-9);
  EXPECT_NEAR(start[5], 0.0, 1e-9);
  ExpectEquilibrium(s);
}

// Trapezoidal and partial span loads on one simply supported element:
// reactions and the moment at midspan from statics.
TEST(FrameClosedForm, TrapezoidalAndPartialSpanLoads) {
  const double L = 6;
  struct Case {
    const char* load;
    double ra, rb, midMoment;
  } cases[] = {
      // triangle 0 -> 3: R = wL/6, wL/3; M(L/2) = wL^2/16
      {"RD=0,1  UZ=0,-3", 3 * L / 6, 3 * L / 3, 3 * L * L / 16},
      // uniform 2 over the middle half: R = L/2 each; M = R L/2 - 2 (L/4)^2 / 2
      {"RD=0.25,0.75  UZ=-2,-2", L / 2, L / 2, L / 2 * L / 2 - 2 * (L / 4) * (L / 4) / 2},
      // trapezoid 1 -> 2 over the whole span
      {"RD=0,1  UZ=-1,-2", L * (1.0 / 2 + 1.0 / 6), L * (1.0 / 2 + 1.0 / 3),
       L * (1.0 / 2 + 1.0 / 6) * L / 2 - (L / 2) * (L / 2) / 2 - (L / 2) * (L / 2) * (0.5 / 2) / 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.load);
    std::string t = Header("UX,UZ,RY") +
                    "JOINT\n1 X=0 Y=0 Z=0\n2 X=6 Y=0 Z=0\nRESTRAINT\nADD=1 DOF=U1,U3\nADD=2 DOF=U3\n" + kConcrete +
                    "FRAME SECTION\nNAME=S MAT=CONC SH=R T=0.6,0.3\nFRAME\n1 J=1,2 SEC=S NSEG=4 ANG=0\n"
                    "LOAD\nNAME=Q SW=0 CSYS=0\nTYPE=DISTRIBUTED SPAN\nADD=1 " +
                    k.load + "\nEND\n";
    Solved s = SolveText(t);
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.R(1)[2], k.ra, 1e-9);
    EXPECT_NEAR(s.R(2)[2], k.rb, 1e-9);
    auto mid = FrameStationForces(s.results.frameEndForces[1][1], L / 2, FrameLocalLoads(s.model, 1, 1));
    EXPECT_NEAR(mid[5], k.midMoment, 1e-9);
    auto end = FrameStationForces(s.results.frameEndForces[1][1], L, FrameLocalLoads(s.model, 1, 1));
    EXPECT_NEAR(end[5], 0.0, 1e-9);
    EXPECT_NEAR(end[1], k.rb, 1e-9);
    ExpectEquilibrium(s);
  }
}

// An inclined bar: the end moves P L / EA along its axis; self weight of a
// fixed-fixed beam gives the clamped-end moment wL^2/12 whatever the shear area.
TEST(FrameClosedForm, AxialBarAndSelfWeight) {
  std::string t = Header() +
                  "JOINT\n1 X=0 Y=0 Z=0\n2 X=1 Y=2 Z=2\nRESTRAINT\nADD=1 DOF=U1,U2,U3,R1,R2,R3\n" + kConcrete +
                  "FRAME SECTION\nNAME=P MAT=CONC SH=P T=0.2\nFRAME\n1 J=1,2 SEC=P NSEG=1 ANG=0\n"
                  "LOAD\nNAME=N SW=0 CSYS=0\nTYPE=FORCE\nADD=2 UX=" + SapNumber(5.0 / 3) + " UY=" +
                  SapNumber(10.0 / 3) + " UZ=" + SapNumber(10.0 / 3) + "\nEND\n";
  Solved s = SolveText(t);
  ASSERT_TRUE(s.ok);
  const double a = std::numbers::pi * 0.01;
  const double delta = 5.0 * 3 / (kE * a);
  EXPECT_NEAR(s.U(2)[0], delta / 3, 1e-12);
  EXPECT_NEAR(s.U(2)[1], 2 * delta / 3, 1e-12);
  EXPECT_NEAR(s.U(2)[2], 2 * delta / 3, 1e-12);
  ExpectEquilibrium(s);

  std::string fixed = Header() +
                      "JOINT\n1 X=0 Y=0 Z=0\n2 X=5 Y=0 Z=0\nRESTRAINT\nADD=1 DOF=U1,U2,U3,R1,R2,R3\nADD=2 DOF=U1,U2,U3,R1,R2,R3\n" +
                      kConcrete + "FRAME SECTION\nNAME=S MAT=CONC SH=R T=0.6,0.3\nFRAME\n1 J=1,2 SEC=S NSEG=2 ANG=0\n"
                      "LOAD\nNAME=DEAD SW=1.1 CSYS=0\nEND\n";
  Solved g = SolveText(fixed);
  ASSERT_TRUE(g.ok);
  const double w = 2.5 * 0.18 * 1.1, L = 5;
  EXPECT_NEAR(g.R(1)[2], w * L / 2, 1e-9);
  auto st = FrameStationForces(g.results.frameEndForces[1][1], 0, FrameLocalLoads(g.model, 1, 1));
  EXPECT_NEAR(st[5], -w * L * L / 12, 1e-9);
  auto mid = FrameStationForces(g.results.frameEndForces[1][1], L / 2, FrameLocalLoads(g.model, 1, 1));
  EXPECT_NEAR(mid[5], w * L * L / 24, 1e-9);
  ExpectEquilibrium(g);
}

}  // namespace
}  // namespace zeb::testing

namespace zeb::testing {
namespace {

// A beam L = 6 along X, both joints fixed, q = 2 T/m down, no shear
// deformation (no AS=). Local 2 points up, so gravity bends it about 3: a
// release of M3 at one end makes it a propped cantilever. The released end
// carries 3qL/8 = 4.5, the other 5qL/8 = 7.5 and the moment qL^2/8 = 9.
// Releasing P and T at the other end as well changes none of these.
TEST(FrameClosedForm, ReleasedEndMakesAProppedBeam) {
  const double L = 6, q = 2;
  struct Case {
    const char* release;
    long fixedJoint, proppedJoint;
    double sign;  // moment about Y at the fixed joint: -qL^2/8 at x = 0, +qL^2/8 at x = L
  };
  const Case cases[] = {{"JREL=M3", 1, 2, -1}, {"IREL=M3", 2, 1, 1}, {"IREL=P,T JREL=R3", 1, 2, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.release);
    std::ostringstream t;
    t << Header() << "JOINT\n1 X=0 Y=0 Z=0\n2 X=6 Y=0 Z=0\nRESTRAINT\nADD=1 DOF=U1,U2,U3,R1,R2,R3\n"
      << "ADD=2 DOF=U1,U2,U3,R1,R2,R3\n" << kConcrete
      << "FRAME SECTION\nNAME=G MAT=CONC A=0.1 J=0.01 I=0.002,0.001\nFRAME\n1 J=1,2 SEC=G NSEG=4 " << c.release
      << "\nLOAD\nNAME=Q  SW=0  CSYS=0\nTYPE=DISTRIBUTED SPAN\nADD=1 RD=0,1 UZ=-2,-2\nEND\n";
    Solved s = SolveText(t.str());
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.R(c.proppedJoint)[2], 3 * q * L / 8, 1e-9);
    EXPECT_NEAR(s.R(c.fixedJoint)[2], 5 * q * L / 8, 1e-9);
    EXPECT_NEAR(s.R(c.fixedJoint)[4], c.sign * q * L * L / 8, 1e-9);
    EXPECT_NEAR(s.R(c.proppedJoint)[4], 0, 1e-9);
    // The released end's moment in the station forces is zero too.
    const double xr = c.proppedJoint == 2 ? L : 0;
    auto st = FrameStationForces(s.results.frameEndForces[1][1], xr, FrameLocalLoads(s.model, 1, 1));
    EXPECT_NEAR(st[5], 0, 1e-9);
    ExpectEquilibrium(s);
  }
}

}  // namespace
}  // namespace zeb::testing

namespace zeb::testing {
namespace {

std::string FixedBeam(const std::string& loads, const char* j2 = "X=6 Y=0 Z=0", const char* restraintJ = "U1,U2,U3,R1,R2,R3") {
  std::ostringstream t;
  t << Header() << "JOINT\n1 X=0 Y=0 Z=0\n2 " << j2 << "\nRESTRAINT\nADD=1 DOF=U1,U2,U3,R1,R2,R3\n"
    << "ADD=2 DOF=" << restraintJ << "\n" << kConcrete
    << "FRAME SECTION\nNAME=G MAT=CONC A=0.15 J=0.01 I=0.002,0.001\nFRAME\n1 J=1,2 SEC=G NSEG=4\nLOAD\nNAME=L  SW=0  CSYS=0\n"
    << loads << "END\n";
  return t.str();
}

// A fixed-ended beam L = 6 without shear deformation, a force P = 3 down at a
// from joint 1 (b = L - a): R1 = P b^2 (3a + b) / L^3, M1 = -P a b^2 / L^2,
// M2 = P a^2 b / L^2. a = 3: R1 = 1.5, M1 = -2.25; a = 1.5: R1 = 2.53125,
// M1 = -3.796875; a = 4.5 given as D=4.5: R1 = 0.46875, M1 = -1.265625.
TEST(FrameClosedForm, ConcentratedSpanLoadsGlobalLocalRelativeAndAbsolute) {
  const double P = 3, L = 6;
  struct Case {
    const char* line;
    double a;
  };
  const Case cases[] = {{"ADD=1 RD=0.5 UZ=-3", 3}, {"ADD=1 RD=0.25 U2=-3", 1.5}, {"ADD=1 D=4.5 U2=-3", 4.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Solved s = SolveText(FixedBeam(std::string("TYPE=CONCENTRATED SPAN\n") + c.line + "\n"));
    ASSERT_TRUE(s.ok);
    const double a = c.a, b = L - a;
    EXPECT_NEAR(s.R(1)[2], P * b * b * (3 * a + b) / (L * L * L), 1e-9);
    EXPECT_NEAR(s.R(2)[2], P * a * a * (a + 3 * b) / (L * L * L), 1e-9);
    EXPECT_NEAR(s.R(1)[4], -P * a * b * b / (L * L), 1e-9);
    EXPECT_NEAR(s.R(2)[4], P * a * a * b / (L * L), 1e-9);
    // Under the load the bending moment is R1 a + M1 in size.
    auto st = FrameStationForces(s.results.frameEndForces[1][1], a, FrameLocalLoads(s.model, 1, 1));
    EXPECT_NEAR(std::abs(st[5]), std::abs(s.R(1)[2] * a + s.R(1)[4]), 1e-9);
    ExpectEquilibrium(s);
  }
}

// A member from (0,0,0) to (3,0,4), L = 5, local 1 = (0.6, 0, 0.8) and local
// 2 = (-0.8, 0, 0.6): U2 = -2 over its length is 10 T along -2, that is
// (8, 0, -6); fixed at both ends, each carries half: (-4, 0, 3).
TEST(FrameClosedForm, DistributedLoadInLocalAxesOnAnInclinedMember) {
  Solved s = SolveText(FixedBeam("TYPE=DISTRIBUTED SPAN\nADD=1 RD=0,1 U2=-2,-2\n", "X=3 Y=0 Z=4"));
  ASSERT_TRUE(s.ok);
  for (long j : {1, 2}) {
    EXPECT_NEAR(s.R(j)[0], -4, 1e-9);
    EXPECT_NEAR(s.R(j)[1], 0, 1e-9);
    EXPECT_NEAR(s.R(j)[2], 3, 1e-9);
  }
  ExpectEquilibrium(s);
}

// dT = 20 with alpha = 1.17e-5, E = 2e6, A = 0.15: held at both ends the bar
// carries N = 2e6 * 0.15 * 1.17e-5 * 20 = 70.2 in compression; free to slide
// at one end it grows by 1.17e-5 * 20 * 6 = 1.404e-3 and carries nothing.
TEST(FrameClosedForm, UniformTemperatureChange) {
  Solved held = SolveText(FixedBeam("TYPE=TEMPERATURE\nADD=1 T=20\n"));
  ASSERT_TRUE(held.ok);
  EXPECT_NEAR(held.R(1)[0], 70.2, 1e-9);
  EXPECT_NEAR(held.R(2)[0], -70.2, 1e-9);
  auto st = FrameStationForces(held.results.frameEndForces[1][1], 3, {});
  EXPECT_NEAR(st[0], -70.2, 1e-9);
  Solved free = SolveText(FixedBeam("TYPE=TEMPERATURE\nADD=1 T=20\n", "X=6 Y=0 Z=0", "U2,U3,R1,R2,R3"));
  ASSERT_TRUE(free.ok);
  EXPECT_NEAR(free.U(2)[0], 1.404e-3, 1e-15);
  EXPECT_NEAR(FrameStationForces(free.results.frameEndForces[1][1], 3, {})[0], 0, 1e-9);
}

}  // namespace
}  // namespace zeb::testing

namespace zeb::testing {
namespace {

// A tapered cantilever L = 4 from a 0.6 x 0.3 rectangle at the support to a
// 0.3 x 0.3 one at the tip, with I33 varying as (linear)^n. The tip
// deflection is the integral of M m / EI + V v / (G As) (unit load method),
// here summed by Simpson's rule on 20000 pieces: P = 2 at the tip, or q = 1.5
// along it.
TEST(FrameClosedForm, TaperedCantileverAgainstTheIntegralOfMmOverEI) {
  const double L = 4, E = 2e6, G = E / 2.4, P = 2, q = 1.5;
  const double i1 = 0.3 * 0.6 * 0.6 * 0.6 / 12, i2 = 0.3 * 0.3 * 0.3 * 0.3 / 12;
  const double as1 = 5.0 / 6.0 * 0.18, as2 = 5.0 / 6.0 * 0.09;
  for (int n : {1, 2, 3}) {
    for (bool tipLoad : {true, false}) {
      SCOPED_TRACE(std::to_string(n) + (tipLoad ? " tip load" : " uniform load"));
      auto inertia = [&](double x) {
        double r = std::pow(i1, 1.0 / n) + (std::pow(i2, 1.0 / n) - std::pow(i1, 1.0 / n)) * x / L;
        return std::pow(r, n);
      };
      auto shearArea = [&](double x) { return as1 + (as2 - as1) * x / L; };
      auto integrand = [&](double x) {
        double m = tipLoad ? P * (L - x) : q * (L - x) * (L - x) / 2;
        double v = tipLoad ? P : q * (L - x);
        return m * (L - x) / (E * inertia(x)) + v / (G * shearArea(x));
      };
      const int pieces = 20000;
      double h = L / pieces, sum = integrand(0) + integrand(L);
      for (int k = 1; k < pieces; ++k) sum += (k % 2 ? 4 : 2) * integrand(k * h);
      const double expected = sum * h / 3;
      std::ostringstream t;
      t << Header() << "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\nRESTRAINT\nADD=1 DOF=U1,U2,U3,R1,R2,R3\n" << kConcrete
        << "FRAME SECTION\nNAME=S MAT=CONC SH=R T=0.6,0.3\nNAME=E MAT=CONC SH=R T=0.3,0.3\n"
        << "NAME=V MAT=CONC TYPE=NONPR\nSEC=S,E EI=" << n << ",1\nFRAME\n1 J=1,2 SEC=V NSEG=4\nLOAD\nNAME=L  SW=0  CSYS=0\n"
        << (tipLoad ? "TYPE=FORCE\nADD=2 UZ=-2\n" : "TYPE=DISTRIBUTED SPAN\nADD=1 RD=0,1 UZ=-1.5,-1.5\n") << "END\n";
      Solved s = SolveText(t.str());
      ASSERT_TRUE(s.ok);
      EXPECT_NEAR(s.U(2)[2] / -expected, 1.0, 1e-9);
      EXPECT_NEAR(s.R(1)[2], tipLoad ? P : q * L, 1e-9);
      ExpectEquilibrium(s);
    }
  }
}

}  // namespace
}  // namespace zeb::testing

namespace zeb::testing {
namespace {

// A non-prismatic section as the analysis program writes it, one segment a
// line with its length and length type: one segment is the whole member and
// is analysed as the line without them (a cantilever of 4 m tapering from
// 60 to 30 cm deep, EI33 parabolic, tip load 2 T); a section of several
// segments is refused with a plain message naming it, never taken as its
// first or last segment alone.
TEST(FrameClosedForm, ANonPrismaticSectionOfSeveralSegmentsIsNamedNotAnalysed) {
  const auto model = [](const std::string& segments) {
    std::ostringstream t;
    t << Header() << "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\nRESTRAINT\nADD=1 DOF=U1,U2,U3,R1,R2,R3\n" << kConcrete
      << "FRAME SECTION\nNAME=S MAT=CONC SH=R T=0.6,0.3\nNAME=E MAT=CONC SH=R T=0.3,0.3\n"
      << "NAME=V MAT=CONC TYPE=NONPR\n" << segments << "FRAME\n1 J=1,2 SEC=V NSEG=4\n"
      << "LOAD\nNAME=L  SW=0  CSYS=0\nTYPE=FORCE\nADD=2 UZ=-2\nEND\n";
    return t.str();
  };
  const Solved bare = SolveText(model("SEC=S,E EI=2,1\n"));
  ASSERT_TRUE(bare.ok);
  const Solved whole = SolveText(model("  SEC=S,E LENGTH=1 TYPE=VAR EI=2,1\n"));
  ASSERT_TRUE(whole.ok);
  EXPECT_NEAR(whole.U(2)[2] / bare.U(2)[2], 1.0, 1e-12);

  SapModel m;
  std::vector<std::string> errors;
  EXPECT_FALSE(ParseSapModel(model("  SEC=S,S LENGTH=0.7 TYPE=VAR EI=2,1\n  SEC=S,E LENGTH=0.3 TYPE=VAR EI=2,1\n"), m,
                             errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("non-prismatic section V has 2 segments"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("not analysed"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace zeb::testing
