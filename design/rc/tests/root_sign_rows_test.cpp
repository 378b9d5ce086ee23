// A column whose earthquake group gives none of its extremes is designed
// for that group's pairs of signs all the same: the design reads the sign
// rows the combination stores after the rows of the extremes.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "design/rc/tests/engine_column_fixture.h"

namespace zeb {
namespace {

using namespace engine_column;

// A cantilever 3 m high, 40 x 40 cm, fixed at its foot (joint 1) and free
// at its head (joint 2), in the frame X-Z; five load cases at the head
// (T; UX along the frame, UZ up): dead load 0.5, -24; wind X 4, -16; wind
// Y -4, -16; an uplift 0, +30; an earthquake mode 3.5, -14.
std::string CantileverText() {
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\n"
    << "JOINT\n 1 X=0 Y=0 Z=0\n 2 X=0 Y=0 Z=3\n\n"
    << "RESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\n  ADD=2  DOF=U2,R1,R3\n\n"
    << "MATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=2650000  U=0.2  A=0\n\n"
    << "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=0.4,0.4\n\n"
    << "FRAME\n1 J=1,2 SEC=COT NSEG=2 ANG=0\n\nLOAD\n";
  const struct {
    const char* name;
    double x, z;
  } cases[] = {{"TT", 0.5, -24}, {"GX", 4, -16}, {"GY", -4, -16}, {"UP", 0, 30}, {"DD", 3.5, -14}};
  for (const auto& c : cases)
    t << "NAME=" << c.name << "  SW=0  CSYS=0\nTYPE=FORCE\nADD=2  UX=" << c.x << " UZ=" << c.z << "\n";
  t << "OUTPUT\n";
  for (const auto& c : cases) t << "ELEM=FRAME  TYPE=FORCE  LOAD=" << c.name << "\n";
  t << "END\n";
  return t.str();
}

// Typed directly, factors 1 (the loads already factored), long-term group
// 1: dead; dead + wind X; dead + wind Y; dead + uplift; dead with the mode
// as a root (SRSS 1). At the foot (N = -down, |M33| = push x 3):
//   dead (1.5, -24); wind X (13.5, -40); wind Y (-10.5, -40);
//   uplift (1.5, +6); earthquake 1.5 +- 10.5 = 12 or -9 with -24 +- 14 =
//   -10 or -38, Q 0.5 +- 3.5 = 4 or -3.
// The winds give M33's extremes and the least N, the uplift the largest N,
// Q's extremes are the winds' 4.5 and -3.5: the earthquake gives none. Its
// (12, -10) and (-9, -10), nearly the winds' moments with a quarter of
// their compression, ask more steel of each face: below the balance point
// compression relieves the bars, about (M - N x 0.16 m) on them, 120 - 16
// = 104 kN.m against 135 - 64 = 71 (90 - 16 = 74 against 105 - 64 = 41).
// So under every concrete code the foot's governing row is the
// earthquake's, N -10 T; before, the column never met it and was designed
// from the winds' rows.
TEST(RootSignRows, AColumnIsDesignedForTheEarthquakePairsThatGiveNoneOfItsExtremes) {
  ColumnRun run;
  const std::string project =
      "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1\r\n   2  1,1  2,1\r\n   3  1,1  3,1\r\n   4  1,1  4,1\r\n"
      "   5  1,1  *5,1 SRSS=1\r\n\r\nKETTHUC\r\n";
  AnalyseAndCombineText(CantileverText(), kProblemPlane, run, project);
  ASSERT_TRUE(run.ok);
  const Kpt& before = run.model.Elements[1];
  // The rows of the extremes hold no earthquake state at the foot.
  for (int r = 1; r <= 6; ++r) EXPECT_GT(std::fabs(before.CombinedForces[1][static_cast<std::size_t>(r)][kN] + 10), 0.5) << r;
  for (int code : {int{kCode5574}, int{kCode5574Bs8110}, int{kCode356}, int{kCode356Bs8110}}) {
    SCOPED_TRACE("code " + std::to_string(code));
    Design(run, code, [](RcFrameForm& f) { f.maxDiameter = "32"; });
    const Kpt& e = run.model.Elements[1];
    ASSERT_GE(e.RcResults->GoverningAxialA1.size(), 2u);
    EXPECT_NEAR(e.RcResults->GoverningAxialA1[1], -10, 1e-2);
    EXPECT_NEAR(std::fabs(e.RcResults->GoverningMomentA1[1]), std::fabs(e.RcResults->GoverningMomentA1[1]) > 10.5 ? 12 : 9,
                1e-2);
  }
}

// Two earthquake groups: the second takes the mode at 1.2, so at the foot
// 1.5 +- 3.5 x 1.2 x 3 = 14.1 or -11.1 with -24 +- 14 x 1.2 = -7.2 or
// -40.8. Its (14.1, -7.2) and (-11.1, -7.2) ask more of each face than the
// first group's (12, -10) and (-9, -10) and the winds' rows. The foot holds
// the six rows of the extremes and four sign rows of each group, 14 rows:
// every code designs it from the second group's rows 12 and 14. Before, the
// BS 8110 columns' workspace was sized for 12 rows on each face pair's
// trial, and the rows past it were written beyond its end.
TEST(RootSignRows, AColumnReadsTheSignRowsOfEveryEarthquakeGroupPastTheTwelfthRow) {
  ColumnRun run;
  const std::string project =
      "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1\r\n   2  1,1  2,1\r\n   3  1,1  3,1\r\n   4  1,1  4,1\r\n"
      "   5  1,1  *5,1 SRSS=1\r\n   6  1,1  *5,1.2 SRSS=1\r\n\r\nKETTHUC\r\n";
  AnalyseAndCombineText(CantileverText(), kProblemPlane, run, project);
  ASSERT_TRUE(run.ok);
  ASSERT_EQ(run.model.Elements[1].CombinedForces[1].size(), 15u);
  for (int code : {int{kCode5574}, int{kCode5574Bs8110}, int{kCode356}, int{kCode356Bs8110}}) {
    SCOPED_TRACE("code " + std::to_string(code));
    Design(run, code, [](RcFrameForm& f) { f.maxDiameter = "32"; });
    const Kpt& e = run.model.Elements[1];
    ASSERT_GE(e.RcResults->GoverningAxialA1.size(), 2u);
    // Both faces are governed by the second group's row with the least
    // compression; under BS 8110 the second face is the other plane's, which
    // this frame does not bend.
    for (const auto* axial : {&e.RcResults->GoverningAxialA1, &e.RcResults->GoverningAxialA2})
      EXPECT_NEAR((*axial)[1], -7.2, 1e-2);
    EXPECT_NEAR(std::fabs(e.RcResults->GoverningMomentA1[1]), 14.1, 1e-2);
  }
}

}  // namespace
}  // namespace zeb
