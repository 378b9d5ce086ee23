// The slab and wall design run: hand-worked strips and walls, the
// governing rows, unit and code invariance, the result files and the
// run's own edge cases.
//
// Slab strips, one metre wide, grade 250# (Rn 110 kG/cm2), AII (Ra 2800):
// t 12 cm, A1 2 cm (h0 10 cm), A2 1.5 cm (h0 10.5 cm), minimum 0.1 %:
//   M11 = 1 T.m/m:    alpha_m = 1e5/(110 x 100 x 10^2) = 0.09091,
//                     zeta = (1 + sqrt(1 - 2 x 0.09091))/2 = 0.95227,
//                     Fa = 1e5/(2800 x 0.95227 x 10) = 3.7504 cm2/m;
//   M22 = -0.5 T.m/m: alpha_m = 5e4/(110 x 100 x 10.5^2) = 0.04123,
//                     Fa (top) = 5e4/(2800 x 0.97894 x 10.5) = 1.7373 cm2/m;
//   M22 = 0.3 T.m/m:  Fa = 3e4/(2800 x 0.98617 x 10) = 1.0865 cm2/m;
//   minimum bottom 0.001 x 100 x 10 = 1.00, top 0.001 x 100 x 10.5 = 1.05.
// Wall t 0.2 m on an edge L 3 m: minimum 0.001 x 20 x 300 = 6.00 cm2.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "combination/combination_input.h"
#include "combination/tests/report_golden.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/design_quantities.h"
#include "design/rc/biaxial_columns.h"
#include "design/rc/design_data_input.h"
#include "design/rc/frame_design.h"
#include "design/rc/shell_design.h"
#include "design/rc/shell_result_files.h"
#include "design/rc/slab_panel_calculator.h"
#include "design/rc/tension_members.h"
#include "design/rc/tests/shell_design_fixture.h"

namespace zeb {
namespace {

using combinationtest::ExpectGolden;
using combinationtest::ReadText;
using shell_test::PlateRow;
using shell_test::Corner;
using shell_test::EqualFacesCarryByHand;
using shell_test::Shells;

// A square slab on joints 1..4 (4 m) and the given corners.
KShell& Slab(Shells& s, std::uint32_t number, const std::vector<Corner>& corners) {
  std::vector<std::uint32_t> joints;
  for (std::uint32_t j = 1; j <= corners.size(); ++j)
    joints.push_back(s.Joint(100 * number + j, j == 2 || j == 3 ? 4 : 0, j >= 3 ? 4 : 0, 0));
  return s.Add(number, kShellSlab, joints, 0.12, corners);
}

// A wall 3 m long and 3 m high: joints 1-2 at the bottom, 3-4 on top.
KShell& Wall(Shells& s, std::uint32_t number, const std::vector<Corner>& corners) {
  const std::uint32_t j1 = s.Joint(100 * number + 1, 0, 0, 0), j2 = s.Joint(100 * number + 2, 3, 0, 0),
                      j3 = s.Joint(100 * number + 3, 0, 0, 3), j4 = s.Joint(100 * number + 4, 3, 0, 3);
  return s.Add(number, kShellWall, {j1, j2, j3, j4}, 0.2, corners);
}

const Corner kSagging = {{0, 1.0, -0.5}, {0, 0.5, 0.3}};

TEST(SlabShell, ACornerTakesTheGoverningRowOfEachFaceAndDirection) {
  Shells s(kLengthM, kForceT);
  KShell& slab = Slab(s, 1, {kSagging, kSagging, kSagging, kSagging});
  ShellDesignWorkspace work(s.model);
  ASSERT_EQ(DesignSlabShell(s.model, slab, work), ShellWorkerOutcome::kDesigned);
  const ShellCornerResult& r = slab.CornerResults[2];
  EXPECT_NEAR(r.AsBot1, 3.7504, 1e-3);
  EXPECT_NEAR(r.RatioBot1, 3.7504 / 1000, 1e-6);
  EXPECT_FLOAT_EQ(r.MomentBot1, 1.0f);
  // Both rows need only the minimum on top: the first row stays.
  EXPECT_NEAR(r.AsTop1, 1.05, 1e-4);
  EXPECT_NEAR(r.RatioTop1, 0.001, 1e-7);
  EXPECT_FLOAT_EQ(r.MomentTop1, 1.0f);
  EXPECT_NEAR(r.AsBot2, 1.0865, 1e-3);
  EXPECT_FLOAT_EQ(r.MomentBot2, 0.3f);
  EXPECT_NEAR(r.AsTop2, 1.7373, 1e-3);
  EXPECT_NEAR(r.RatioTop2, 1.7373 / 1050, 1e-6);
  EXPECT_FLOAT_EQ(r.MomentTop2, -0.5f);
  EXPECT_EQ(r.Unused3 + r.Unused4 + r.Unused9 + r.Unused10, 0.0f);
  EXPECT_EQ(r.AxialBot + r.AxialTop, 0.0f);
}

TEST(SlabShell, ACornerWithoutMomentGetsTheMinimumOfEachFace) {
  Shells s(kLengthM, kForceT);
  KShell& slab = Slab(s, 1, {{{0, 0, 0}, {0, 0, 0}}, kSagging, kSagging, kSagging});
  ShellDesignWorkspace work(s.model);
  DesignSlabShell(s.model, slab, work);
  const ShellCornerResult& r = slab.CornerResults[1];
  EXPECT_NEAR(r.AsBot1, 0.001 * (0.12 - 0.02) * 1e4, 1e-4);  // mu (t - A1) f^2
  EXPECT_NEAR(r.AsTop1, 0.001 * (0.12 - 0.015) * 1e4, 1e-4);
  EXPECT_NEAR(r.AsBot2, 1.00, 1e-4);
  EXPECT_NEAR(r.AsTop2, 1.05, 1e-4);
}

TEST(SlabShell, AThreeCornerShellLeavesItsFourthRecordAlone) {
  Shells s(kLengthM, kForceT);
  KShell& slab = Slab(s, 1, {kSagging, kSagging, kSagging});
  slab.CornerResults[4].AsBot1 = 99;
  ShellDesignWorkspace work(s.model);
  DesignSlabShell(s.model, slab, work);
  EXPECT_NEAR(slab.CornerResults[3].AsBot1, 3.7504, 1e-3);
  EXPECT_EQ(slab.CornerResults[4].AsBot1, 99.0f);
}

TEST(SlabShell, ShellsWithoutDesignDataThicknessForcesOrMaterialsKeepTheirResults) {
  Shells s(kLengthM, kForceT);
  ShellDesignWorkspace work(s.model);
  const struct {
    const char* what;
    void (*spoil)(KShell&);
    ShellWorkerOutcome outcome;
  } cases[] = {
      {"no design data", [](KShell& x) { x.HasDesignData = 0; }, ShellWorkerOutcome::kSkipped},
      {"no thickness", [](KShell& x) { x.BendingThickness = 0; }, ShellWorkerOutcome::kSkipped},
      {"not combined", [](KShell& x) { x.CombinedForces.clear(); }, ShellWorkerOutcome::kSkipped},
      {"grade 9", [](KShell& x) { x.ConcreteGrade = 9; }, ShellWorkerOutcome::kNoMaterials},
  };
  for (const auto& c : cases) {
    KShell slab = Slab(s, 1, {kSagging, kSagging, kSagging, kSagging});
    c.spoil(slab);
    slab.CornerResults[1].AsBot1 = 7;
    EXPECT_EQ(DesignSlabShell(s.model, slab, work), c.outcome) << c.what;
    EXPECT_EQ(slab.CornerResults[1].AsBot1, 7.0f) << c.what;
  }
}

// Covers typed 2 (cm) into a metre model are 2 m: on a slab 0.12 m thick
// both strips have h0 = 0.12 - 2 < 0 under M11 = +1 and M22 = -0.5 T.m/m.
// No steel designs them: every corner and direction is refused (both faces
// 0 with the row's moments), the file marks them and says so, no callout
// is given, and the run names the shell.
TEST(SlabShell, CoversDeeperThanTheSlabRefuseEveryStripAndTheRunSaysSo) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Shells s(kLengthM, kForceT);
  const Corner forces = {{0, 1.0, -0.5}};
  KShell& slab = Slab(s, 7, {forces, forces, forces, forces});
  slab.CoverA1 = slab.CoverA2 = 2;
  ASSERT_TRUE(DesignConcreteShellMembers(s.model));
  const KShell& done = s.model.Shells[1];
  for (int c = 1; c <= 4; ++c) {
    SCOPED_TRACE(c);
    const ShellCornerResult& r = done.CornerResults[static_cast<std::size_t>(c)];
    EXPECT_EQ(done.RefusedStrips[static_cast<std::size_t>(c)], kRefusedDirection1 | kRefusedDirection2);
    EXPECT_EQ(r.AsBot1 + r.AsTop1 + r.AsBot2 + r.AsTop2, 0.0f);
    EXPECT_FLOAT_EQ(r.MomentBot1, 1.0f);
    EXPECT_FLOAT_EQ(r.MomentTop2, -0.5f);
  }
  EXPECT_TRUE(ShellRefused(done));
  EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kShellsRefusedText) + "7."});
  const std::string text = ReadText(s.File(".tsn"));
  EXPECT_NE(text.find("*1-1"), std::string::npos);
  EXPECT_NE(text.find("*2-2"), std::string::npos);
  EXPECT_EQ(text.find("T8a"), std::string::npos);  // no callout of steel never designed
  EXPECT_EQ(text.find("T10a"), std::string::npos);
  EXPECT_NE(text.find(kSlabTooThin), std::string::npos);
}

// Top cover 0.15 m on a 0.12 m slab (A1 0.02): a sagging row (M11 = +1,
// h0 = 0.10 m) is designed, 3.7504 cm2/m; a hogging one (M11 = -0.5,
// h0 = 0.12 - 0.15 < 0) has no steel. Whichever comes first, the
// direction is refused with the hogging row's moment: a larger designed
// area never hides the refused row. Direction 2 (M22 = +0.3 in both rows,
// h0 0.10) is designed: 1.0865 cm2/m at the bottom, the minimum
// 0.001 x 100 x max(0, 12 - 15) = 0 on top.
TEST(SlabShell, ARefusedHoggingRowIsNotHiddenByADesignedSaggingRow) {
  for (bool saggingFirst : {true, false}) {
    SCOPED_TRACE(saggingFirst);
    Shells s(kLengthM, kForceT);
    const PlateRow sagging{0, 1.0, 0.3}, hogging{0, -0.5, 0.3};
    const Corner rows = saggingFirst ? Corner{sagging, hogging} : Corner{hogging, sagging};
    KShell& slab = Slab(s, 1, {rows, rows, rows, rows});
    slab.CoverA2 = 0.15f;
    ShellDesignWorkspace work(s.model);
    ASSERT_EQ(DesignSlabShell(s.model, slab, work), ShellWorkerOutcome::kDesigned);
    const ShellCornerResult& r = slab.CornerResults[1];
    EXPECT_EQ(slab.RefusedStrips[1], kRefusedDirection1);
    EXPECT_EQ(r.AsBot1, 0.0f);
    EXPECT_EQ(r.AsTop1, 0.0f);
    EXPECT_FLOAT_EQ(r.MomentBot1, -0.5f);
    EXPECT_FLOAT_EQ(r.MomentTop1, -0.5f);
    EXPECT_NEAR(r.AsBot2, 1.0865, 1e-3);
  }
}

// Every sign and size of the two moments on slabs of several thicknesses
// and top covers: each corner's direction is either refused (both faces 0,
// marked) or designed with steel on both faces (0.1 % minimum), never 0.00
// passed off as designed; and a direction whose tension face has no
// effective depth (t - a <= 0, worked here apart from the routine) is
// always refused.
TEST(SlabShell, SweepEveryStripIsDesignedOrRefusedNeverZeroAsDesigned) {
  for (double t : {0.12, 0.05, 0.015})
    for (double a2 : {0.015, 0.1, 0.2})
      for (double m11 : {1.0, -1.0, 0.0, 30.0, -30.0})
        for (double m22 : {-0.5, 0.5, 8.0}) {
          SCOPED_TRACE(std::to_string(t) + " " + std::to_string(a2) + " " + std::to_string(m11) + " " +
                       std::to_string(m22));
          Shells s(kLengthM, kForceT);
          const Corner rows = {{0, m11, m22}, {0, m11 / 2, -m22}};
          KShell& slab = Slab(s, 1, {rows, rows, rows, rows});
          slab.BendingThickness = static_cast<float>(t);
          slab.CoverA2 = static_cast<float>(a2);
          ShellDesignWorkspace work(s.model);
          ASSERT_EQ(DesignSlabShell(s.model, slab, work), ShellWorkerOutcome::kDesigned);
          const double a1 = slab.CoverA1;
          // h0 of a row's moment: the bottom face's for M >= 0, the top's else.
          const auto noDepth = [&](double m) { return (m >= 0 ? t - a1 : t - a2) <= 0; };
          const ShellCornerResult& r = slab.CornerResults[1];
          const bool refused1 = (slab.RefusedStrips[1] & kRefusedDirection1) != 0;
          const bool refused2 = (slab.RefusedStrips[1] & kRefusedDirection2) != 0;
          if (noDepth(m11) || noDepth(m11 / 2)) {
            EXPECT_TRUE(refused1);
          }
          if (noDepth(m22) || noDepth(-m22)) {
            EXPECT_TRUE(refused2);
          }
          for (const auto& [refused, bot, top] :
               {std::tuple{refused1, r.AsBot1, r.AsTop1}, std::tuple{refused2, r.AsBot2, r.AsTop2}}) {
            if (refused) {
              EXPECT_EQ(bot + top, 0.0f);
            } else {
              EXPECT_GT(bot, 0.0f);
              // The top face's minimum is 0 when its cover is the slab's depth.
              if (t > a2) {
                EXPECT_GT(top, 0.0f);
              }
            }
          }
        }
}

// The slab dialog's default covers are 1 cm in any model unit: a 12 cm slab
// then has h0 = 11 cm under M11 = 1 T.m/m (250#, Rn 110; AII, Ra 2800):
// alpha_m = 1e5 / (110 x 100 x 11^2), zeta = (1 + sqrt(1 - 2 alpha_m)) / 2,
// Fa = 1e5 / (2800 zeta 11), the same in m/T, cm/kG and mm/kN.
TEST(SlabShell, TheDialogsDefaultCoversDesignTheSameStripInEveryUnit) {
  const double alpha = 1e5 / (110.0 * 100 * 11 * 11);
  const double zeta = (1 + std::sqrt(1 - 2 * alpha)) / 2;
  const double fa = 1e5 / (2800 * zeta * 11);
  for (const rc_test::UnitSystem& u : rc_test::kUnitSystems) {
    SCOPED_TRACE(u.name);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Shells s(u.lengthUnit, u.forceUnit);
    const Corner sagging = {{0, 1.0, 0}};
    KShell& slab = Slab(s, 1, {sagging, sagging, sagging, sagging});
    slab.Selected = 1;
    ASSERT_TRUE(ReadShellForm(ShellFormDefaults(kCode5574, u.lengthUnit), kShellSlab, s.model.ShellBuffer,
                              ThinnestSelectedShell(s.model))
                    .ok());
    ApplyShellDesignData(s.model, kShellSlab, {});
    // The dialog's grade and groups are 200# and AI: the fixture's again.
    KShell& given = s.model.Shells[1];
    given.ConcreteGrade = 3, given.MainSteelGroup = 2;
    ASSERT_TRUE(DesignConcreteShellMembers(s.model));
    EXPECT_NEAR(given.CornerResults[1].AsBot1, fa, 1e-3);
  }
}

TEST(WallShell, UniformF22GivesTheEdgeItsEccentricityAllowanceAndTheMinimumSteel) {
  Shells s(kLengthM, kForceT);
  const Corner uniform = {{-10, 0, 0.2}};
  KShell& wall = Wall(s, 1, {uniform, uniform, uniform, uniform});
  ShellDesignWorkspace work(s.model);
  ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
  const ShellCornerResult& r = wall.CornerResults[1];
  // P22 = (-10 - 10) x 3/2 = -30 T; a uniform F22 has no moment about the
  // edge's middle, (-10 + 10) x 3^2/12 = 0, so the allowance P22 L/6 = -15
  // T.m is the edge's Me; M22 = (0.2 + 0.2) x 3/2 = 0.6 T.m; 30 T at e = 50
  // cm on 20 x 300 cm needs only the minimum.
  EXPECT_FLOAT_EQ(r.AxialBot, -30.0f);
  EXPECT_FLOAT_EQ(r.MomentBot1, -15.0f);
  EXPECT_FLOAT_EQ(r.MomentBot2, 0.6f);
  EXPECT_NEAR(r.AsBot1, 6.00, 1e-3);
  EXPECT_NEAR(r.RatioBot1, 0.001, 1e-7);
  EXPECT_FLOAT_EQ(r.AxialTop, -30.0f);
  EXPECT_NEAR(r.AsTop1, 6.00, 1e-3);
}

// A wall designed once (6.00 cm2 at each edge, as above), whose forces the
// next analysis output lacks: its steel and flags are cleared and both
// edges marked refused, never left from the earlier run.
TEST(WallShell, AWallWithoutForcesKeepsNoEarlierSteelAndIsMarkedRefused) {
  Shells s(kLengthM, kForceT);
  const Corner uniform = {{-10, 0, 0.2}};
  KShell& wall = Wall(s, 1, {uniform, uniform, uniform, uniform});
  ShellDesignWorkspace work(s.model);
  ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
  ASSERT_NEAR(wall.CornerResults[1].AsBot1, 6.00, 1e-3);
  wall.CombinedForces.clear();
  EXPECT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kNoForces);
  EXPECT_EQ(wall.CornerResults[1].AsBot1, 0.0f);
  EXPECT_EQ(wall.CornerResults[1].AsTop1, 0.0f);
  EXPECT_EQ(wall.RefusedStrips[1], kRefusedDirection1 | kRefusedDirection2);
}

TEST(WallShell, AnEdgeIsTheBiaxialSectionTByLOfItsWallHeightWithTheLargerRowKept) {
  Shells s(kLengthM, kForceT);
  // Row 2 loads the bottom edge with 300 T, F22 running from -250 to +50
  // T/m: P22 = (-250 + 50) x 3/2 = -300 T, and -300 x 3^2/12 = -225 T.m
  // about the middle, more than the allowance P22 L/6 = -150 T.m: Me = -225
  // T.m; M22 = (0.5 + 0.5) x 3/2 = 1.5 T.m.
  const Corner bottom1 = {{-10, 0, 0.2}, {-250, 0, 0.5}};
  const Corner bottom2 = {{-10, 0, 0.2}, {50, 0, 0.5}};
  const Corner top = {{-10, 0, 0.2}, {0, 0, 0}};
  KShell& wall = Wall(s, 1, {bottom1, bottom2, top, top});
  ShellDesignWorkspace work(s.model);
  DesignWallShell(s.model, wall, work);
  const ShellCornerResult& r = wall.CornerResults[1];
  RcMaterialsChoice c = rc_test::Grade250AII();
  c.lengthUnit = kLengthM;
  c.forceUnit = kForceT;
  const BiaxialSteel expected =
      DesignBiaxialColumn5574(c, {0.2, 3, 0.015, 0.02, 3, false}, {300, 1.5, 225}, 6.0);
  ASSERT_EQ(expected.status, RcStatus::kDone);
  ASSERT_GT(expected.total, 6.0);
  EXPECT_NEAR(r.AsBot1, expected.total, 1e-3 * expected.total);
  EXPECT_NEAR(r.RatioBot1, expected.total / 6000, 1e-6);
  EXPECT_NEAR(r.AxialBot, -300, 1e-2);
  EXPECT_NEAR(r.MomentBot1, -225, 1e-2);
  EXPECT_TRUE(CheckBiaxialColumn5574(c, {0.2, 3, 0.015, 0.02, 3, false}, {300, 1.5, 225}, r.AsBot1).carries);
  // The top edge: row 2 carries nothing, row 1 governs.
  EXPECT_FLOAT_EQ(r.AxialTop, -30.0f);
  EXPECT_NEAR(r.AsTop1, 6.00, 1e-3);
}

// F22 is tension positive. An edge in tension is a tie: its steel carries N
// whatever the concrete, never the compression minimum.
TEST(WallShell, AnEdgeInTensionCarriesItsForceInSteel) {
  Shells s(kLengthM, kForceT);
  // Bottom F22 = +10 T/m: P22 = (10 + 10) x 3/2 = 30 T of tension, no
  // moment about the edge's middle, so Me is the allowance P22 L/6 = 15
  // T.m: the bars between the end bars (zl = 300 - 2 x 2 = 296 cm) carry
  // (30,000 + 6 x 1.5e6 / 296) / 2800 = 21.5734 cm2 (above the 6.00
  // minimum). Top F22 = +2 T/m: P22 = 6 T, Me = 3 T.m: (6000 + 6 x 3e5 /
  // 296) / 2800 = 4.3147 cm2, so the wall minimum 0.001 x 20 x 300 = 6.00
  // cm2 governs.
  const Corner bottom = {{10, 0, 0}};
  const Corner top = {{2, 0, 0}};
  KShell& wall = Wall(s, 1, {bottom, bottom, top, top});
  ShellDesignWorkspace work(s.model);
  ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
  const ShellCornerResult& r = wall.CornerResults[1];
  EXPECT_FLOAT_EQ(r.AxialBot, 30.0f);
  EXPECT_FLOAT_EQ(r.MomentBot1, 15.0f);
  EXPECT_NEAR(r.AsBot1, 21.5734, 1e-3);
  EXPECT_NEAR(r.RatioBot1, 21.5734 / 6000, 1e-7);
  EXPECT_NEAR(r.AsTop1, 6.00, 1e-3);
}

// An edge in tension or without axial force is carried by its bars, spread
// evenly on its two faces: As = (N + 2 |M22| / zt + 6 |Me| / zl) / Ra, zt =
// 20 - 2 x 1.5 = 17 cm between the faces, zl = 300 - 2 x 2 = 296 cm between
// the end bars, Ra 2800; at least the 6.00 cm2 minimum. Each case is the
// bottom edge (corners 1, 2: F22, M22 in T/m and T.m/m).
TEST(WallShell, AnEdgeInTensionOrWithoutAxialForceIsCarriedByItsBars) {
  struct Case {
    const char* what;
    PlateRow corner1, corner2;
    float N, Me, M22;  // T, T.m
    double area;
  } cases[] = {
      // N = 0, Me = (10 + 10) x 3^2/12 = 15 T.m: 6 x 1.5e6 / 296 / 2800 =
      // 10.8591 (the compression routine refused N = 0 and 0 was stored).
      {"in-plane bending", {10, 0, 0}, {-10, 0, 0}, 0, 15, 0, 10.8591},
      // N = 0, M22 = (1 + 1) x 3/2 = 3 T.m: 2 x 3e5 / 17 / 2800 = 12.6050.
      {"out-of-plane bending", {0, 0, 1}, {0, 0, 1}, 0, 0, 3, 12.6050},
      {"no force at all", {0, 0, 0}, {0, 0, 0}, 0, 0, 0, 6.00},
      // N = 30 T, Me the allowance 30 x 3/6 = 15 T.m, M22 = 0.6 T.m (e0 = 2
      // cm inside the face layers, 8.5 cm): (30,000 + 2 x 6e4 / 17 + 6 x
      // 1.5e6 / 296) / 2800 = (30,000 + 7058.8235 + 30,405.4054) / 2800 =
      // 24.0944.
      {"tension, M22 inside the layers", {10, 0, 0.2}, {10, 0, 0.2}, 30, 15, 0.6f, 24.0944},
      // M22 = 6 T.m, e0 = 20 cm beyond the layers: (30,000 + 2 x 6e5 / 17 +
      // 30,405.4054) / 2800 = 46.7834. Of it the M22 part is the standard's
      // equal faces, x < 2 a': each face 30,000 (20 + 10 - 1.5) / (2800 x 17)
      // = 17.9622 without Me. The tension routine on the L x t section gave
      // 146 cm2 with the full limit zone.
      {"tension, M22 beyond the layers", {10, 0, 2}, {10, 0, 2}, 30, 15, 6, 46.7834},
      // N = (15 + 5) x 3/2 = 30 T; 10 x 9/12 = 7.5 T.m about the middle is
      // less than the allowance 15 T.m, M22 0.6 T.m: 24.0944 as above.
      {"tension, both moments", {15, 0, 0.2}, {5, 0, 0.2}, 30, 15, 0.6f, 24.0944},
  };
  for (const Case& c : cases) {
    Shells s(kLengthM, kForceT);
    const Corner one = {c.corner1}, two = {c.corner2}, none = {{0, 0, 0}};
    KShell& wall = Wall(s, 1, {one, two, none, none});
    ShellDesignWorkspace work(s.model);
    ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned) << c.what;
    const ShellCornerResult& r = wall.CornerResults[1];
    EXPECT_NEAR(r.AxialBot, c.N, 1e-4) << c.what;
    EXPECT_NEAR(r.MomentBot1, c.Me, 1e-4) << c.what;
    EXPECT_NEAR(r.MomentBot2, c.M22, 1e-4) << c.what;
    EXPECT_NEAR(r.AsBot1, c.area, 1e-3) << c.what;
    EXPECT_NEAR(r.AsTop1, 6.00, 1e-3) << c.what;
  }
}

// The equal faces of an edge in tension, less the bars of its in-plane
// allowance Me = 30 x 3/6 = 15 T.m (6 x 1.5e6 / 296 / 2800 = 10.859073
// cm2), pass the check of eccentric tension across the wall (b = L, h = t)
// under N and M22, and 1 % less does not.
TEST(WallShell, TheBarsOfAnEdgeInTensionPassTheTensionCheck) {
  RcMaterialsChoice c = rc_test::Grade250AII();
  c.lengthUnit = kLengthM;
  c.forceUnit = kForceT;
  const ColumnSection across{3, 0.2, 0.015, 0.015, 1, 0};
  for (const float m22 : {0.2f, 2.0f}) {
    Shells s(kLengthM, kForceT);
    const Corner edge = {{10, 0, m22}}, none = {{0, 0, 0}};
    KShell& wall = Wall(s, 1, {edge, edge, none, none});
    ShellDesignWorkspace work(s.model);
    DesignWallShell(s.model, wall, work);
    const double face = (wall.CornerResults[1].AsBot1 - 10.859073) / 2, M22 = 3.0 * m22;
    EXPECT_TRUE(CheckTensionRectMember5574(c, across, 30, M22, face, face).carries) << m22;
    EXPECT_FALSE(CheckTensionRectMember5574(c, across, 30, M22, 0.99 * face, 0.99 * face).carries) << m22;
  }
}

// A row that no steel lets the edge carry leaves the edge too small: 0,
// with that row's forces, whatever the other rows need.
TEST(WallShell, AnEdgeTooSmallOnOneRowIsTooSmall) {
  Shells s(kLengthM, kForceT);
  // Row 2: 30,000 T on the 20 x 300 cm bottom edge.
  const Corner bottom = {{-10, 0, 0}, {-10000, 0, 0}};
  const Corner top = {{-10, 0, 0}, {-10, 0, 0}};
  KShell& wall = Wall(s, 1, {bottom, bottom, top, top});
  ShellDesignWorkspace work(s.model);
  ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
  const ShellCornerResult& r = wall.CornerResults[1];
  EXPECT_EQ(r.AsBot1, 0.0f);
  EXPECT_EQ(r.RatioBot1, 0.0f);
  EXPECT_FLOAT_EQ(r.AxialBot, -30000.0f);
  EXPECT_NEAR(r.AsTop1, 6.00, 1e-3);
  EXPECT_EQ(wall.RefusedStrips[1], kRefusedDirection1);  // the bottom edge only
}

// A wall of length L and height H (m), thickness t, on its own joints.
KShell& WallOf(Shells& s, std::uint32_t number, double L, double H, double t, const std::vector<Corner>& corners) {
  const std::uint32_t j1 = s.Joint(100 * number + 1, 0, 0, 0), j2 = s.Joint(100 * number + 2, L, 0, 0),
                      j3 = s.Joint(100 * number + 3, 0, 0, H), j4 = s.Joint(100 * number + 4, L, 0, H);
  return s.Add(number, kShellWall, {j1, j2, j3, j4}, t, corners);
}

// The edge's in-plane moment is the larger of the allowance P22 L/6 and the
// moment of F22 varying along it. Edge 0.2 x 2.0 m, 3 m high, F22 -100 T/m
// at both corners: P22 = -200 T, Me = 200 x 2/6 = 66.667 T.m (the varying
// F22 gives 0, and the edge got its minimum 4.00 cm2). BS 8110 method on b
// 20, h 200, cb 1.5, ch 2, le 300 (250#: fcu 162.5; AII: fy 3000): n =
// 200,000 / (200 x 20 x 162.5) = 0.3077; the steps run over (20 - 1.5)(200 -
// 2) = 3663 cm2 from the minimum 4.00: As 4.00, 7.326, 10.989. At 7.326: K =
// (292,500 + 2610 x 7.326 - 200,000) / (292,500 + 2610 x 7.326 - 159,250) =
// 0.7326, Mt = 6.6667e6 + 200,000 (300/196)^2 / 2000 x K x 200 = 6.7010e6,
// e = 33.505, t = e/D = 0.16753, required (200,000 / ((0.5 - t)(2 + t)) -
// 0.4 x 162.5 x 4000) / 2250 = 7.79 > 7.326; at 10.989 it needs 7.80 <=
// 10.989: 10.989 cm2.
TEST(WallShell, AnEdgeTakesTheLargerOfItsAllowanceAndItsVaryingMoment) {
  Shells s(kLengthM, kForceT);
  const Corner edge = {{-100, 0, 0}}, none = {{0, 0, 0}};
  KShell& wall = WallOf(s, 1, 2, 3, 0.2, {edge, edge, none, none});
  ShellDesignWorkspace work(s.model);
  ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
  const ShellCornerResult& r = wall.CornerResults[1];
  EXPECT_NEAR(r.AxialBot, -200, 1e-3);
  EXPECT_NEAR(r.MomentBot1, -66.6667, 1e-3);
  EXPECT_NEAR(r.AsBot1, 10.989, 1e-3);
  // F22 -100 / +100 T/m: P22 = 0, no allowance; 200 x 2^2/12 = 66.667 T.m
  // in the plane, carried by the bars between the end bars (zl = 196): 6 x
  // 6.6667e6 / 196 / 2800 = 72.886 cm2, 3663 x 3 % = 109.9 above it.
  Shells s2(kLengthM, kForceT);
  const Corner minus = {{-100, 0, 0}}, plus = {{100, 0, 0}};
  KShell& bent = WallOf(s2, 1, 2, 3, 0.2, {minus, plus, none, none});
  ShellDesignWorkspace work2(s2.model);
  ASSERT_EQ(DesignWallShell(s2.model, bent, work2), ShellWorkerOutcome::kDesigned);
  EXPECT_NEAR(bent.CornerResults[1].MomentBot1, -66.6667, 1e-3);
  EXPECT_NEAR(bent.CornerResults[1].AsBot1, 72.886, 1e-3);
}

// No edge holds more than the largest steel ratio: 3 % of the area inside
// its bar layers, here (10 - 1.5)(200 - 2) = 1683 cm2, at most 50.49 cm2.
// The edge 0.10 x 2.0 m at F22 -500 / -300 / -100 T/m was designed with 95.6
// / 56.5 / 17.4 % of its section; at -100 T/m, P22 = 200 T already exceeds
// what the concrete and 3 % of AII take (0.45 x 162.5 x 2000 + 0.87 x 3000 x
// 50.49 = 278 T at no eccentricity, far less at Me = 66.7 T.m). In tension
// +60 T/m: (120,000 + 6 x 4e6 / 196) / 2800 = 86.6 cm2, too small as well.
TEST(WallShell, AnEdgeAboveTheLargestRatioIsTooSmall) {
  for (double F22 : {-500.0, -300.0, -100.0, 60.0}) {
    Shells s(kLengthM, kForceT);
    const Corner edge = {{F22, 0, 0}}, light = {{-1, 0, 0}};
    KShell& wall = WallOf(s, 1, 2, 3, 0.1, {edge, edge, light, light});
    ShellDesignWorkspace work(s.model);
    ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
    const ShellCornerResult& r = wall.CornerResults[1];
    EXPECT_EQ(r.AsBot1, 0.0f) << F22;
    EXPECT_EQ(r.RatioBot1, 0.0f) << F22;
    EXPECT_NEAR(r.AxialBot, 2 * F22, 1e-3) << F22;
    // The light top edge, 2 T: its minimum 0.001 x 10 x 200 = 2.00.
    EXPECT_NEAR(r.AsTop1, 2.00, 1e-4) << F22;
  }
}

// Walls 0.1 and 0.2 m thick, F22 uniform and varying, compression and
// tension, growing: more force never less steel, no edge above the largest
// ratio, once too small always too small, and a compressed edge passes the
// check of the biaxial routine under its own forces or, out of its reach,
// carries each moment with bars of its own.
TEST(WallShell, SweepOfThicknessesAndForces) {
  RcMaterialsChoice c = rc_test::Grade250AII();
  c.lengthUnit = kLengthM;
  c.forceUnit = kForceT;
  const double levels[] = {0, 1, 5, 10, 20, 40, 80, 160, 320};
  for (double t : {0.1, 0.2}) {
    for (double sign : {-1.0, 1.0}) {
      for (double spread : {0.0, 0.5, 2.0}) {  // F22 at corner 2 is level x (1 - spread)
        double last = 0;
        bool tooSmall = false;
        for (double level : levels) {
          const double F1 = sign * level, F2 = sign * level * (1 - spread);
          Shells s(kLengthM, kForceT);
          const Corner one = {{F1, 0, 0.1 * level}}, two = {{F2, 0, 0.1 * level}}, none = {{0, 0, 0}};
          KShell& wall = WallOf(s, 1, 2, 3, t, {one, two, none, none});
          ShellDesignWorkspace work(s.model);
          ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
          const ShellCornerResult& r = wall.CornerResults[1];
          const std::string what = "t " + std::to_string(t) + " F22 " + std::to_string(F1) + " / " +
                                   std::to_string(F2);
          if (r.AsBot1 == 0) {
            tooSmall = true;
            continue;
          }
          EXPECT_FALSE(tooSmall) << "designed after a smaller force was too small: " << what;
          EXPECT_GE(r.AsBot1, last * (1 - 1e-6)) << what;
          last = r.AsBot1;
          const double net = std::min(t * (2 - 0.02), 2 * (t - 0.015)) * 1e4;
          EXPECT_LE(r.AsBot1 / net, kColumnMaxSteelRatio * (1 + 1e-6)) << what;
          if (r.AxialBot < 0) {
            const BiaxialForces f{-r.AxialBot, std::abs(r.MomentBot2), std::abs(r.MomentBot1)};
            if (!CheckBiaxialColumn5574(c, {t, 2, 0.015, 0.02, 3, false}, f, r.AsBot1 * (1 + 1e-6)).carries) {
              // The column's biaxial method is out of its reach on an edge
              // 10 to 20 times as long as it is thick; there the bars carry
              // each moment on their own. Spread bars carry Me as 6 Me / (zl
              // Ra), zl = 200 - 2 x 2 = 196 cm; the rest, equal faces, carry
              // N with M22 and the slenderness moment N t (300 / t)^2 / 2000,
              // the accidental eccentricity max(t / 25, 2 cm) on top.
              const double Ncm = -r.AxialBot * 1000, tc = t * 100, x = Ncm / (110 * 200);
              const double spread = 6 * std::abs(r.MomentBot1) * 1e5 / (196 * 2800);
              const double e0 = (std::abs(r.MomentBot2) * 1e5 + Ncm * tc * (300 / tc) * (300 / tc) / 2000) / Ncm +
                                std::max(tc / 25, 2.0);
              EXPECT_LE(x, 0.62 * (tc - 2)) << what;
              EXPECT_TRUE(EqualFacesCarryByHand(200, tc, 2, 1.5, (r.AsBot1 - spread) / 2, Ncm, e0)) << what;
              EXPECT_TRUE(EqualFacesCarryByHand(200, tc, 1.5, 2, (r.AsBot1 - spread) / 2, Ncm, e0)) << what;
            }
          }
        }
        EXPECT_TRUE(tooSmall || last > 0);
      }
    }
  }
}

// The moment about its mid-depth that a compressed strip b x t carries
// under N with As split equally between its faces (covers c1, c2 from
// them), by equilibrium of the rectangular block, both faces yielding (the
// cases below keep the block between 2 a' and alpha0 h0): x = N / (Rn b);
// 250# Rn 110, AII Ra 2800; cm, kG.
double StripMomentByHand(double b, double t, double c1, double c2, double N, double As) {
  const double Rn = 110, Ra = 2800, x = N / (Rn * b);
  return Rn * b * x * (t / 2 - x / 2) + Ra * As / 2 * (t / 2 - c1) + Ra * As / 2 * (t / 2 - c2);
}

// A slender wall never rests at steel that cannot carry its slenderness
// moment about the thickness, N t (le / t)^2 / 2000. Wall 0.15 m thick, edge
// 1 m, storey 4.2 m, F22 -50 T/m, M22 0: P22 = -50 T, Me = 50 / 6 = 8.33
// T.m keeps the length the main direction, and its additional moment is
// small; about the thickness 50 x 0.15 x (4.2 / 0.15)^2 / 2000 = 2.94 T.m,
// which the minimum 0.001 x 15 x 100 = 1.50 cm2 does not carry (2.86 T.m
// by the block: 110 x 100 x 4.545 x (7.5 - 2.27) + 2800 x 0.75 x (5.5 + 6)
// = 261,450 + 24,150 kG.cm).
TEST(WallShell, ASlenderEdgeCarriesItsSlendernessMomentAboutTheThickness) {
  const double N = 50000, slenderness = N * 15 * (420.0 / 15) * (420.0 / 15) / 2000;
  ASSERT_NEAR(slenderness, 2.94e5, 1);
  ASSERT_LT(StripMomentByHand(100, 15, 2, 1.5, N, 1.5), slenderness);
  Shells s(kLengthM, kForceT);
  const Corner edge = {{-50, 0, 0}}, none = {{0, 0, 0}};
  KShell& wall = WallOf(s, 1, 1, 4.2, 0.15, {edge, edge, none, none});
  ShellDesignWorkspace work(s.model);
  ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
  const ShellCornerResult& r = wall.CornerResults[1];
  EXPECT_NEAR(r.AxialBot, -50, 1e-4);
  EXPECT_GT(r.AsBot1, 1.5);
  EXPECT_GE(StripMomentByHand(100, 15, 2, 1.5, N, r.AsBot1), slenderness);
}

// Sweep: walls 0.15 and 0.2 thick, edges 1 and 2 m, storeys 3 and 4.2 m, F22
// -20, -30 and -50 T/m, M22 from 0 upward, in m/T: the steel never falls as
// M22 grows; a designed edge holds at least the biaxial design of its
// forces (or, where that method finds none, spread bars for Me besides the
// faces) and carries, as a strip about its thickness, M22 with the slenderness
// moment (by the block, where the block lies between 2 a' and alpha0 h0);
// once too small it stays so.
TEST(WallShell, SweepOfSlenderEdgesUnderGrowingM22) {
  RcMaterialsChoice c = rc_test::Grade250AII();
  c.lengthUnit = kLengthM;
  c.forceUnit = kForceT;
  int designed = 0, refused = 0;
  for (double t : {0.15, 0.2}) {
    for (double L : {1.0, 2.0}) {
      for (double H : {3.0, 4.2}) {
        for (double F22 : {-20.0, -30.0, -50.0}) {
          double last = 0;
          bool tooSmall = false;
          // No M22 at which the two bending stresses tie (|F22| t / 6), where
          // the rounding of the model's singles picks the main direction.
          for (double m22 : {0.0, 0.1, 0.2, 0.3, 0.45, 0.52, 0.6, 0.8, 1.1, 1.5, 2.0, 3.0, 4.5, 6.0}) {
            Shells s(kLengthM, kForceT);
            const Corner edge = {{F22, 0, m22}}, none = {{0, 0, 0}};
            KShell& wall = WallOf(s, 1, L, H, t, {edge, edge, none, none});
            ShellDesignWorkspace work(s.model);
            ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
            const ShellCornerResult& r = wall.CornerResults[1];
            const std::string what = "t " + std::to_string(t) + " L " + std::to_string(L) + " H " +
                                     std::to_string(H) + " F22 " + std::to_string(F22) + " M22 " +
                                     std::to_string(m22);
            if (r.AsBot1 == 0) {
              tooSmall = true;
              ++refused;
              continue;
            }
            ++designed;
            EXPECT_FALSE(tooSmall) << "designed after a smaller M22 was too small: " << what;
            EXPECT_GE(r.AsBot1, last * (1 - 1e-6)) << what;
            last = r.AsBot1;
            const double N = -F22 * L;  // T
            const BiaxialForces f{N, m22 * L, N * L / 6};
            // At least the biaxial design of the edge's forces (its check is
            // not monotone in the area: more steel raises K).
            const BiaxialSteel biaxial =
                DesignBiaxialColumn5574(c, {t, L, 0.015, 0.02, H, false}, f, 0.001 * t * L * 1e4);
            // Where the column's biaxial method, out of its reach on a thin
            // edge, finds no steel, the bars carry each moment on their own:
            // spread bars carry Me = N L / 6 as 6 Me / (zl Ra), zl = L - 2 x 2
            // cm, and the rest, equal faces, carry N with M22 below.
            double spread = 0;  // cm2
            if (biaxial.status == RcStatus::kDone) {
              EXPECT_LE(biaxial.total, r.AsBot1 * (1 + 1e-6)) << what;
            } else {
              EXPECT_EQ(biaxial.status, RcStatus::kSectionTooSmall) << what;
              spread = 6 * (N * L / 6) * 1e5 / ((L * 100 - 4) * 2800);
            }
            const double faces = r.AsBot1 - spread;
            const double Ncm = N * 1000, b = L * 100, tc = t * 100, le = H * 100;
            const double demand = m22 * L * 1e5 + Ncm * tc * (le / tc) * (le / tc) / 2000;
            const double x = Ncm / (110 * b);
            if (x >= 2 * 2 && x <= 0.62 * (tc - 2)) {
              EXPECT_GE(StripMomentByHand(b, tc, 2, 1.5, Ncm, faces), demand * (1 - 1e-6)) << what;
            }
            // With either face in tension, the accidental eccentricity on top.
            const double e0 = demand / Ncm + std::max(tc / 25, 2.0);
            if (x <= 0.62 * (tc - 2)) {
              EXPECT_TRUE(EqualFacesCarryByHand(b, tc, 2, 1.5, faces / 2, Ncm, e0)) << what;
              EXPECT_TRUE(EqualFacesCarryByHand(b, tc, 1.5, 2, faces / 2, Ncm, e0)) << what;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(designed, 100);
  EXPECT_GT(refused, 5);
}

// A slender edge without M22 may bulge to either face, so its bars carry the
// slenderness moment with either face in tension. Wall 0.15 m, edge 1 m,
// storey 4.2 m, F22 -50 T/m, covers A1 4 cm and A2 1.5 cm: N 50 T, N t
// (le/t)^2 / 2000 = 50,000 x 15 x 28^2 / 2000 = 294,000 kG.cm, e0 = 5.88 + 2
// = 7.88 cm. With the A2 face in tension (h0 13.5, a' 4, x = 4.545 < 8):
// about the bars 50,000 x 4.38 / (2800 x 9.5) = 8.23 cm2 a face, without
// them x = 6.01 (x (13.5 - x/2) = 63.09) and (11,000 x 6.01 - 50,000) /
// 2800 = 5.76 cm2 a face; with the A1 face in tension far less.
TEST(WallShell, ASlenderEdgeCarriesItsSlendernessMomentToEitherFace) {
  for (const bool swapped : {false, true}) {
    Shells s(kLengthM, kForceT);
    const Corner edge = {{-50, 0, 0}}, none = {{0, 0, 0}};
    KShell& wall = WallOf(s, 1, 1, 4.2, 0.15, {edge, edge, none, none});
    wall.CoverA1 = swapped ? 0.015f : 0.04f;
    wall.CoverA2 = swapped ? 0.04f : 0.015f;
    ShellDesignWorkspace work(s.model);
    ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
    const double F = wall.CornerResults[1].AsBot1 / 2, N = 50000, e0 = 294000 / N + 2;
    ASSERT_NEAR(e0, 7.88, 1e-9);
    EXPECT_TRUE(EqualFacesCarryByHand(100, 15, 1.5, 4, F, N, e0)) << "thin cover in tension, F " << F;
    EXPECT_TRUE(EqualFacesCarryByHand(100, 15, 4, 1.5, F, N, e0)) << "thick cover in tension, F " << F;
    EXPECT_FALSE(EqualFacesCarryByHand(100, 15, 1.5, 4, 5.75, N, e0));
  }
}

// At the tie of the two bending stresses, M22 / P22 = t / 6 (0.15 m wall, 1
// m edge, 3 m high, F22 -20 T/m, M22 0.5 T.m/m: 0.5 / (1 x 0.15^2 / 6) =
// 133.3 = (20 / 6) / (0.15 x 1 / 6)), every unit system takes the same main
// direction (M22's, as at any tie): the model's singles in other units
// must not tip it.
TEST(WallShell, AStressTieTakesTheSameDirectionInEveryUnitSystem) {
  float reference = -1;
  for (const auto& [length, force] : {std::pair{kLengthM, kForceT}, std::pair{kLengthCm, kForceKg},
                                      std::pair{kLengthMm, kForceKn}}) {
    Shells s(length, force);
    const Corner edge = {{-20, 0, 0.5}}, none = {{0, 0, 0}};
    KShell& wall = WallOf(s, 1, 1, 3, 0.15, {edge, edge, none, none});
    ShellDesignWorkspace work(s.model);
    ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
    const float area = wall.CornerResults[1].AsBot1;
    if (reference < 0) reference = area;
    EXPECT_GT(area, 0) << length;
    EXPECT_NEAR(area, reference, 1e-4 * reference) << length;
  }
}

// The same shells in m/T, cm/kG and mm/kN, under every concrete code: given
// 250# under code 1, and under codes 4 and 5 B20 (the class the Standards
// menu turns 250# into), each designed with its own concrete. Under B20
// (Rb 115, AII Rs 2800): M11 = 1 T.m/m: alpha_m = 1e5 / (115 x 100 x 10^2)
// = 0.086957, zeta = (1 + sqrt(1 - 2 x 0.086957)) / 2 = 0.954446, Fa = 1e5
// / (2800 x 0.954446 x 10) = 3.7419 cm2/m; M22 = -0.5 T.m/m: alpha_m = 5e4
// / (115 x 100 x 10.5^2) = 0.039436, zeta = 0.979877, Fa = 5e4 / (2800 x
// 0.979877 x 10.5) = 1.7356 cm2/m. The wall's foot is the same in every
// unit under one standard.
TEST(ShellRun, AreasDoNotDependOnUnitsAndFollowTheConcreteOfTheCode) {
  const struct {
    int length, force, code;
    double bottom, top;
  } cases[] = {{kLengthM, kForceT, kCode5574, 3.7504, 1.7373},
               {kLengthCm, kForceKg, kCode5574, 3.7504, 1.7373},
               {kLengthMm, kForceKn, kCode5574, 3.7504, 1.7373},
               {kLengthM, kForceT, kCode356, 3.7419, 1.7356},
               {kLengthCm, kForceKg, kCode5574Bs8110, 3.7504, 1.7373},
               {kLengthMm, kForceKn, kCode356Bs8110, 3.7419, 1.7356},
               {kLengthCm, kForceKg, kCode356, 3.7419, 1.7356}};
  std::map<bool, float> metreWall;
  for (const auto& c : cases) {
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Shells s(c.length, c.force, kCode5574);
    Slab(s, 1, {kSagging, kSagging, kSagging, kSagging});
    Wall(s, 2, {{{-10, 0, 0.2}, {-100, 0, 0.5}}, {{-10, 0, 0.2}, {-100, 0, 0.5}}, {{-5, 0, 0}}, {{-5, 0, 0}}});
    ChooseDesignCode(s.model, c.code, shell_test::kShellTables, {});
    notices.notices.clear();
    const bool classes = CodeHoldsConcreteClasses(c.code);
    ASSERT_EQ(s.model.Shells[1].ConcreteGrade, classes ? 7 : 3);
    ASSERT_TRUE(DesignConcreteShellMembers(s.model));
    EXPECT_TRUE(notices.notices.empty());
    const ShellCornerResult& slab = s.model.Shells[1].CornerResults[1];
    const std::string where = std::to_string(c.length) + "/" + std::to_string(c.force) + "/" + std::to_string(c.code);
    EXPECT_NEAR(slab.AsBot1, c.bottom, 2e-3) << where;
    EXPECT_NEAR(slab.AsTop2, c.top, 2e-3) << where;
    EXPECT_NEAR(slab.RatioBot1, c.bottom / 1000, 2e-6) << where;
    EXPECT_NEAR(slab.MomentBot1, s.F(1.0), 1e-4 * s.F(1.0)) << where;  // T.m/m is a force
    const ShellCornerResult& wall = s.model.Shells[2].CornerResults[1];
    EXPECT_GT(wall.AsBot1, 6.0f) << where;
    EXPECT_NEAR(wall.AsTop1, 6.00, 1e-3) << where;
    if (c.length == kLengthM) metreWall[classes] = wall.AsBot1;
    ASSERT_TRUE(metreWall.count(classes)) << where;
    EXPECT_NEAR(wall.AsBot1, metreWall[classes], 1e-3 * metreWall[classes]) << where;
    EXPECT_NEAR(wall.AxialBot, s.F(-300), 1e-4 * s.F(300)) << where;
    EXPECT_NEAR(s.model.LengthFactor, LengthUnitFactor(c.length, kLengthCm), 1e-6) << where;
  }
}

TEST(SlabBarCallout, SpacingIsCappedAtTwoHundredAndRoundedToWholeMillimetres) {
  const struct {
    double area, diameter;
    const char* callout;
  } cases[] = {
      {3.7504, 8, "T8a134"},     // 1000 x 0.50265/3.7504 = 134.03
      {5.22206, 10, "T10a150"},  // 1000 x 0.78540/5.22206 = 150.40
      {1.05, 8, "T8a200"},       // 478.7 -> 200
      {0, 8, ""},                // no steel: no bar to place, so no callout
      {12.27185, 12.5, "T12.5a100"},  // 1000 x 1.227185/12.27185 = 100.0
      {2, 0, ""},                // no bar chosen
  };
  for (const auto& c : cases) EXPECT_EQ(SlabBarCallout(c.area, c.diameter), c.callout) << c.area;
}

// The two slabs and two walls of the golden files, in the model's own units.
void SmallModel(Shells& s) {
  const Corner none = {{0, 0, 0}};
  const Corner one = {{0, 1.0, -0.5}};
  Slab(s, 1, {one, none, one, one});
  Slab(s, 2, {one, one, one});
  Wall(s, 3, {{{-10, 0, 0.2}}, {{-10, 0, 0.2}}, {{-10, 0, 0.2}}, {{-10, 0, 0.2}}});
  Wall(s, 4, {{{-20, 0, 0}}, {{-20, 0, 0}}, {{-10, 0, 0}}, {{-10, 0, 0}}});
}

// Two slabs (four corners and three), two walls and a shell without a kind,
// in metres and tonnes. Checked by hand against the numbers at the top:
// slab 1 corner 1 3.75 0.38 1.05 0.10 1.00 / 1.00 0.10 1.74 0.17 -0.50;
// corner 2 (no moment) the minimum areas with both moments blank; the mean
// bottom steel of direction 1 (3.7504 x 3 + 1.00)/4 = 3.0628 gives 164 mm
// of 8 mm bars; the mean top steel of direction 2 (1.7373 x 3 + 1.05)/4 =
// 1.5655 gives 502 mm of 10 mm bars, written 200. Slab 2 has three
// corners, all as corner 1 of slab 1 (134 mm). Wall 3 under -10 T/m: 6.00
// cm2, 0.10 %, P22 -30, Me -15, M22 0.60 at both edges; wall 4 under -20 and
// -10 T/m at its bottom and top: P22 -60 and -30, Me -30 and -15.
TEST(ShellResultFiles, GoldenSlabAndWallFilesOfASmallModel) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Shells s(kLengthM, kForceT, kCode5574, "small");
  SmallModel(s);
  const Corner one = {{0, 1.0, -0.5}};
  KShell& plain = Slab(s, 5, {one, one, one, one});
  plain.ShellKind = kShellNone;
  ASSERT_TRUE(DesignConcreteShellMembers(s.model));
  EXPECT_TRUE(notices.notices.empty());
  ExpectGolden(s.File(".tsn"), "shell_results/small.tsn");
  ExpectGolden(s.File(".tvc"), "shell_results/small.tvc");
  EXPECT_EQ(progress.captions.back(), "ZEB-Thiết kế kiểm tra cấu kiện BTCT.");
  EXPECT_EQ(progress.lines[1], "Thiết kế kiểm tra phần tử Tấm Vỏ - Số phần tử 5");
  EXPECT_EQ(progress.lines[2], "Ghi kết quả Thiết kế kiểm tra phần tử Sàn - Số phần tử 2");
  EXPECT_EQ(progress.lines[3], "Ghi kết quả Thiết kế kiểm tra phần tử Vách - Số phần tử 2");
  EXPECT_EQ(progress.position, 100);
  EXPECT_EQ(progress.finished, 1);
}

// The model of the golden files in cm and kG: the same steel, and forces
// and moments printed in the headings' T, T.m and T.m/m (a slab moment of
// 1 T.m/m is 1000 kG.cm/cm in this model, a wall P22 of -30 T is -30000 kG),
// so the files are those of the metre model to the digit.
TEST(ShellResultFiles, ACentimetreKilogramModelPrintsTheUnitsOfItsHeadings) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Shells s(kLengthCm, kForceKg, kCode5574, "small");
  SmallModel(s);
  ASSERT_TRUE(DesignConcreteShellMembers(s.model));
  EXPECT_TRUE(notices.notices.empty());
  ExpectGolden(s.File(".tsn"), "shell_results/small.tsn");
  ExpectGolden(s.File(".tvc"), "shell_results/small.tvc");
}

// The shell and joint numbers of a corner line stay two numbers whatever
// their size: shell 1 on joint 10001 printed "    110001" (one number) in
// two 5-wide fields. Every shell number with every joint number: the line
// starts with the shell number, then the joint number, apart; numbers of up
// to 4 and 5 digits keep the 10 characters of the headings.
TEST(ShellResultFiles, ShellAndJointNumbersNeverRunTogether) {
  ScopedProgressRecorder progress;
  for (std::uint32_t shell : {1u, 12u, 9999u, 10000u, 123456u})
    for (std::uint32_t joint : {1u, 101u, 10001u, 99999u, 1234567u}) {
      SCOPED_TRACE(std::to_string(shell) + " on " + std::to_string(joint));
      Shells s(kLengthM, kForceT);
      const std::vector<std::uint32_t> joints = {s.Joint(joint, 0, 0, 0), s.Joint(joint + 1, 4, 0, 0),
                                                 s.Joint(joint + 2, 4, 4, 0)};
      const Corner one = {{0, 1.0, -0.5}};
      s.Add(shell, kShellSlab, joints, 0.12, {one, one, one});
      ASSERT_TRUE(WriteSlabDesignResults(s.model, s.File(".tsn")));
      const std::string text = ReadText(s.File(".tsn"));
      const std::size_t at = text.find("\r\n\r\n") + 4;
      const std::string line = text.substr(at, text.find("\r\n", at) - at);
      std::istringstream words(line);
      std::string first, second;
      words >> first >> second;
      EXPECT_EQ(first, std::to_string(shell)) << line;
      EXPECT_EQ(second, std::to_string(joint)) << line;
      // Not designed: the areas are 0, the first one in its place after 10.
      if (shell <= 9999 && joint <= 99999) {
        EXPECT_EQ(line.substr(10, 10), "      0.00") << line;
      }
    }
}

TEST(ShellResultFiles, AModelWithoutShellsGetsTheHeadingLinesOnly) {
  ScopedProgressRecorder progress;
  Shells s(kLengthM, kForceT);
  ASSERT_TRUE(DesignConcreteShellMembers(s.model));
  EXPECT_EQ(ReadText(s.File(".tsn")),
            "Cấu kiện sàn BTCT\r\n"
            "Cấu    Tên         Fa     Hàm       Fa         Hàm     Mô men    Mô men    Phương\r\n"
            "Kiện   Nút       dưới   lượng      trên      lượng       dưới      trên      tính\r\n"
            "                cm2/m     %        cm2/m       %         Tm/m      Tm/m      thép\r\n"
            "\r\n");
  EXPECT_EQ(ReadText(s.File(".tvc")),
            "Cấu kiện Vách BTCT\r\n\r\n"
            "Cấu     Vi       Fa        Hàm      P22         Me       M22\r\n"
            "Kiện   Tri               lượng\r\n"
            "                cm2        %         T          Tm       Tm\r\n"
            "\r\n");
}

TEST(ShellResultFiles, AFileThatCannotBeWrittenIsReportedWithItsPath) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Shells s(kLengthM, kForceT);
  const std::filesystem::path missing = s.Dir() / "no-such-folder" / "x.tsn";
  EXPECT_FALSE(WriteSlabDesignResults(s.model, missing));
  EXPECT_FALSE(WriteWallDesignResults(s.model, s.Dir() / "no-such-folder" / "x.tvc"));
  EXPECT_EQ(notices.notices, (std::vector<std::string>{"Không ghi được tệp tin " + missing.string(),
                                                       "Không ghi được tệp tin " +
                                                           (s.Dir() / "no-such-folder" / "x.tvc").string()}));
}

TEST(ShellRun, AMissingModelFileStopsTheRunBeforeAnything) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Shells s(kLengthM, kForceT);
  Slab(s, 1, {kSagging, kSagging, kSagging, kSagging});
  std::filesystem::remove(s.model.ModelPath);
  EXPECT_FALSE(DesignConcreteShellMembers(s.model));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không tìm thấy tệp tin " + s.model.ModelPath});
  EXPECT_EQ(progress.begun, 0);
  EXPECT_EQ(s.model.Shells[1].CornerResults[1].AsBot1, 0.0f);
  EXPECT_FALSE(std::filesystem::exists(s.File(".tsn")));
}

TEST(ShellRun, ShellsWhoseMaterialsAreNotInTheTablesAreNamed) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Shells s(kLengthM, kForceT);
  Slab(s, 1, {kSagging, kSagging, kSagging, kSagging}).ConcreteGrade = 0;
  Wall(s, 2, {{{-10, 0, 0}}, {{-10, 0, 0}}, {{-10, 0, 0}}, {{-10, 0, 0}}}).MainSteelGroup = 9;
  ASSERT_TRUE(DesignConcreteShellMembers(s.model));
  EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kMissingMaterialsText) + "1, 2."});
}

// The wall worker takes joints 1-2 as the bottom edge and 3-4 as the top:
// a wall of three corners given design data has no top edge and is not
// designed. The run says so, naming it, instead of leaving it in the wall
// file with 0.00 as if designed.
TEST(ShellRun, AWallWithoutFourCornersIsNamed) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Shells s(kLengthM, kForceT);
  const std::uint32_t j1 = s.Joint(1, 0, 0, 0), j2 = s.Joint(2, 3, 0, 0), j3 = s.Joint(3, 0, 0, 3);
  const Corner axial = {{-10, 0, 0}};
  s.Add(5, kShellWall, {j1, j2, j3}, 0.2, {axial, axial, axial});
  // Results an earlier mesh left are no design of this one.
  s.model.Shells[1].CornerResults[1].AsBot1 = 12.5f;
  ASSERT_TRUE(DesignConcreteShellMembers(s.model));
  EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kWallsWithoutFourCornersText) + "5."});
  // Marked refused as a wall too small for its forces is, and printed so.
  const KShell& wall = s.model.Shells[1];
  EXPECT_EQ(wall.RefusedStrips[1], kRefusedDirection1 | kRefusedDirection2);
  EXPECT_EQ(wall.CornerResults[1].AsBot1, 0.0f);
  EXPECT_TRUE(ShellRefused(wall));
  std::ifstream in(s.File(".tvc"));
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("    5  *D"), std::string::npos) << text;
  EXPECT_NE(text.find("       *T"), std::string::npos) << text;
  EXPECT_NE(text.find(kWallWithoutFourCorners), std::string::npos) << text;
}

}  // namespace
}  // namespace zeb
