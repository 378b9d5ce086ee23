// Slabs and walls after a change of design code: the shells' concrete index
// is converted with the frames' when the code changes, so the design must
// read it in the table of the code in force and design with the concrete
// the project file prints.
//
// The standards' design strengths, typed here as the engineer knows them
// (kG/cm2, 1 MPa taken as 10 kG/cm2 as the tables do):
//   TCVN 5574-91 grades Rn: 150# 65, 200# 90, 250# 110, 300# 130, 350# 155,
//     400# 170, 500# 215, 600# 250; AII Ra 2800, alpha0 0.62.
//   TCXDVN 356:2005 classes Rb: B3.5 21, B5 28, B7.5 45, B10 60, B12.5 75,
//     B15 85, B20 115, B25 145, B30 170, B35 195, B40 220, B45 250, B50 275,
//     B55 300, B60 330; CII/AII Rs 280 MPa; xiR = w / (1 + Rs/400 (1 -
//     w/1.1)), w = 0.85 - 0.008 Rb (MPa), classes below B12.5 taking B12.5's.
// A slab strip one metre wide bent by M (kG.cm) over h0: alpha_m = M / (Rn b
// h0^2), refused above alpha_R = xi (1 - xi/2), else Fa = M / (Ra zeta h0),
// zeta = (1 + sqrt(1 - 2 alpha_m)) / 2, at least the minimum.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "combination/combination_input.h"
#include "core/materials.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/shell_design.h"
#include "design/rc/tests/shell_design_fixture.h"
#include "project/project_file.h"

namespace zeb {
namespace {

using shell_test::Corner;
using shell_test::EqualFacesCarryByHand;
using shell_test::HandMaterials;
using shell_test::Shells;

// The hand materials of a concrete by the name the project file prints.
bool HandConcrete(const std::string& printed, HandMaterials& m) {
  static const std::map<std::string, double> grades = {{"150", 65},  {"200", 90},  {"250", 110}, {"300", 130},
                                                       {"350", 155}, {"400", 170}, {"500", 215}, {"600", 250}};
  static const std::map<std::string, double> classes = {
      {"B3.5", 21},   {"B5.0", 28},   {"B7.5", 45},   {"B10.0", 60},  {"B12.5", 75},
      {"B15.0", 85},  {"B20.0", 115}, {"B25.0", 145}, {"B30.0", 170}, {"B35.0", 195},
      {"B40.0", 220}, {"B45.0", 250}, {"B50.0", 275}, {"B55.0", 300}, {"B60.0", 330}};
  m.Ra = 2800;
  if (const auto g = grades.find(printed); g != grades.end()) {
    m.Rn = g->second;
    m.alpha0 = 0.62;
    return true;
  }
  if (const auto c = classes.find(printed); c != classes.end()) {
    m.Rn = c->second;
    const double w = 0.85 - 0.008 * std::max(m.Rn, 75.0) / 10;
    m.alpha0 = w / (1 + 280.0 / 400 * (1 - w / 1.1));
    return true;
  }
  return false;
}

// The concrete the project file prints in the walls' ("TKVACHBTCT") or the
// slabs' ("TKSANBTCT") block.
std::string PrintedConcrete(const Model& model, const char* block) {
  const std::string text = DesignDataFileText(model);
  const std::size_t at = text.find(" BT=", text.find(block));
  if (at == std::string::npos) return {};
  return text.substr(at + 4, text.find(',', at) - at - 4);
}

// A wall t x L, H high (joints 1-2 at its foot), under F22 at its two foot
// corners; and a 4 m square slab at level 0 bent by M11 at its four corners.
void WallAndSlab(Shells& s, double t, double L, double H, double F22, double slabT, double M11) {
  const Corner foot = {{F22, 0, 0}}, head = {{0, 0, 0}}, corner = {{0, M11, 0}};
  s.Add(1, kShellWall, {s.Joint(1, 0, 0, 0), s.Joint(2, L, 0, 0), s.Joint(3, 0, 0, H), s.Joint(4, L, 0, H)}, t,
        {foot, foot, head, head});
  s.Add(2, kShellSlab, {s.Joint(11, 10, 0, 0), s.Joint(12, 14, 0, 0), s.Joint(13, 14, 4, 0), s.Joint(14, 10, 4, 0)},
        slabT, {corner, corner, corner, corner});
}

// The wall's foot steel carries, with either face in tension, N with the
// slenderness moment N t (le/t)^2 / 2000 and the accidental eccentricity
// max(t/25, 2 cm), on equal faces (covers 2 and 1.5 cm), in cm and kG.
bool WallFootCarriesByHand(double area, double t, double L, double H, double F22, const HandMaterials& m) {
  const double N = -F22 * L * 1000, tc = t * 100, b = L * 100, le = H * 100;
  const double e0 = tc * (le / tc) * (le / tc) / 2000 + std::max(tc / 25, 2.0);
  return EqualFacesCarryByHand(b, tc, 2, 1.5, area / 2, N, e0, m) &&
         EqualFacesCarryByHand(b, tc, 1.5, 2, area / 2, N, e0, m);
}

// The slab strip's bottom steel by hand (0 when refused): h0 = t - 2 cm.
double SlabBottomByHand(double t, double M11, const HandMaterials& m, double minimum) {
  const double h0 = t * 100 - 2, M = M11 * 1e5;
  const double alphaM = M / (m.Rn * 100 * h0 * h0), alphaR = m.alpha0 * (1 - m.alpha0 / 2);
  if (alphaM > alphaR) return 0;
  const double zeta = (1 + std::sqrt(1 - 2 * alphaM)) / 2;
  return std::max(M / (m.Ra * zeta * h0), minimum);
}

// The engineer's first hour: a wall 0.15 x 1 m, storey 3.3 m, F22 -60 T/m
// at 250#, and a 0.15 m slab under 7 T.m/m at 200#, designed under code 1,
// then again after Standards > TCXDVN 356 (code 4). 250# becomes B20 (Rb
// 115), 200# B15 (Rb 85). The wall: N = 60,000 kG, e0 = 15 x 22^2 / 2000 +
// 2 = 5.63 cm, e = 5.63 + 7.5 - 2 = 11.13 cm, N e = 667,800 kG.cm; x =
// 60,000 / (115 x 100) = 5.217 cm; with the 1.50 cm2 minimum the faces
// carry 115 x 100 x 5.217 x (13 - 2.609) + 2800 x 0.75 x 11.5 = 647,508 <
// 667,800, so B20 needs more than the minimum. The slab: alpha_m = 7e5 /
// (85 x 100 x 13^2) = 0.4873 > alpha_R = 0.652 (1 - 0.326) = 0.4394 under
// B15, refused, as it is under 200# (7e5 / (90 x 100 x 169) = 0.4602 >
// 0.62 (1 - 0.31) = 0.4278). The same after the project is saved under code
// 4 and opened again.
TEST(ShellsAfterAChangeOfCode, TheWallAndSlabAreDesignedWithTheConcreteTheyHold) {
  for (const bool reopened : {false, true}) {
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Shells s(kLengthM, kForceT, kCode5574);
    WallAndSlab(s, 0.15, 1, 3.3, -60, 0.15, 7);
    s.model.ReadShellsSwitch = 1;  // as the reader of a model with shells leaves it
    s.model.Shells[2].ConcreteGrade = 2;  // 200#
    ASSERT_TRUE(DesignConcreteShellMembers(s.model));
    HandMaterials m250;
    ASSERT_TRUE(HandConcrete("250", m250));
    EXPECT_FALSE(WallFootCarriesByHand(1.50, 0.15, 1, 3.3, -60, m250));
    EXPECT_TRUE(WallFootCarriesByHand(s.model.Shells[1].CornerResults[1].AsBot1, 0.15, 1, 3.3, -60, m250));
    EXPECT_EQ(s.model.Shells[2].CornerResults[1].AsBot1, 0.0f);
    ChooseDesignCode(s.model, kCode356, shell_test::kShellTables, {});
    if (reopened) {
      s.model.ProjectFilePath = s.File(".ths").string();
      ASSERT_TRUE(WriteDesignDataFile(s.model, s.model.ProjectFilePath));
      for (std::size_t i = 1; i <= s.model.ShellCount(); ++i) s.model.Shells[i].ConcreteGrade = 0;
      s.model.DesignCode = kCode5574;
      ASSERT_TRUE(ReadDesignBlocks(s.model, s.model.ProjectFilePath));
      ASSERT_EQ(s.model.DesignCode, kCode356);
    }
    ASSERT_TRUE(DesignConcreteShellMembers(s.model));
    HandMaterials b20;
    ASSERT_TRUE(HandConcrete("B20.0", b20));
    EXPECT_EQ(PrintedConcrete(s.model, "TKVACHBTCT"), "B20.0");
    EXPECT_EQ(PrintedConcrete(s.model, "TKSANBTCT"), "B15.0");
    const float wall = s.model.Shells[1].CornerResults[1].AsBot1;
    EXPECT_FALSE(WallFootCarriesByHand(1.50, 0.15, 1, 3.3, -60, b20));
    EXPECT_GT(wall, 1.5f) << reopened;
    EXPECT_TRUE(WallFootCarriesByHand(wall, 0.15, 1, 3.3, -60, b20)) << wall << " reopened " << reopened;
    HandMaterials b15;
    ASSERT_TRUE(HandConcrete("B15.0", b15));
    ASSERT_EQ(SlabBottomByHand(0.15, 7, b15, 1.3), 0);
    EXPECT_EQ(s.model.Shells[2].CornerResults[1].AsBot1, 0.0f) << reopened;
    EXPECT_NE(s.model.Shells[2].RefusedStrips[1] & kRefusedDirection1, 0) << reopened;
  }
}

// Sweep: a wall 0.15 x 1 m, storey 3.3 m, F22 -30 T/m and a 0.15 m slab
// under 3 T.m/m, given every concrete of the table of the code they are
// given under (1, 3, 4 or 5, reached from code 1 through the Standards
// menu), then taken through none, one or two more changes of code (back
// again, by the steel code, across), or saved and opened again, in m/T,
// cm/kG and mm/kN. Every design is checked by hand with the concrete the
// project file prints: the slab's bottom steel is the hand area (or both
// refused), and the wall's foot carries its load with either face in
// tension wherever the compressed zone stays within the limit.
TEST(ShellsAfterAChangeOfCode, SweepEveryConcreteThroughEveryChangeOfCode) {
  const std::vector<std::vector<int>> paths = {
      {},  // as given
      {kCode356},
      {kCode5574},
      {kCode356Bs8110, kCode5574Bs8110},
      {kCodeSteel, kCode356},
      {kCode5574, kCodeSteel, kCode356Bs8110},
      {0},  // saved and opened again
  };
  const struct {
    int length, force;
  } units[] = {{kLengthM, kForceT}, {kLengthCm, kForceKg}, {kLengthMm, kForceKn}};
  int slabsDesigned = 0, slabsRefused = 0, wallsChecked = 0;
  for (const int given : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    const int count = CodeHoldsConcreteClasses(given) ? 15 : 8;
    for (int index = 1; index <= count; ++index) {
      for (const std::vector<int>& path : paths) {
        for (const auto& u : units) {
          ScopedNoticeRecorder notices;
          ScopedProgressRecorder progress;
          Shells s(u.length, u.force, kCode5574);
          s.model.ReadShellsSwitch = 1;
          WallAndSlab(s, 0.15, 1, 3.3, -30, 0.15, 3);
          ChooseDesignCode(s.model, given, shell_test::kShellTables, {});
          for (std::size_t i = 1; i <= s.model.ShellCount(); ++i)
            s.model.Shells[i].ConcreteGrade = static_cast<std::uint8_t>(index);  // as the dialog stores it
          for (const int code : path) {
            if (code != 0) {
              ChooseDesignCode(s.model, code, shell_test::kShellTables, {});
              continue;
            }
            s.model.ProjectFilePath = s.File(".ths").string();
            ASSERT_TRUE(WriteDesignDataFile(s.model, s.model.ProjectFilePath));
            for (std::size_t i = 1; i <= s.model.ShellCount(); ++i) s.model.Shells[i].ConcreteGrade = 0;
            s.model.DesignCode = kCode5574;
            ASSERT_TRUE(ReadDesignBlocks(s.model, s.model.ProjectFilePath));
          }
          ASSERT_TRUE(DesignConcreteShellMembers(s.model));
          const std::string what = "given under " + std::to_string(given) + " index " + std::to_string(index) +
                                   " path of " + std::to_string(path.size()) + " ending at " +
                                   std::to_string(s.model.DesignCode) + " units " + std::to_string(u.length);
          HandMaterials wallConcrete, slabConcrete;
          ASSERT_TRUE(HandConcrete(PrintedConcrete(s.model, "TKVACHBTCT"), wallConcrete)) << what;
          ASSERT_TRUE(HandConcrete(PrintedConcrete(s.model, "TKSANBTCT"), slabConcrete)) << what;
          const double hand = SlabBottomByHand(0.15, 3, slabConcrete, 1.3);
          const float slab = s.model.Shells[2].CornerResults[1].AsBot1;
          if (hand == 0) {
            ++slabsRefused;
            EXPECT_EQ(slab, 0.0f) << what;
          } else {
            ++slabsDesigned;
            EXPECT_NEAR(slab, hand, 2e-3 * hand) << what;
          }
          const float wall = s.model.Shells[1].CornerResults[1].AsBot1;
          const double x = 30000 / (wallConcrete.Rn * 100);
          if (x <= wallConcrete.alpha0 * 13) {
            ++wallsChecked;
            EXPECT_GT(wall, 0.0f) << what;
            EXPECT_TRUE(WallFootCarriesByHand(wall, 0.15, 1, 3.3, -30, wallConcrete)) << wall << " " << what;
          }
        }
      }
    }
  }
  EXPECT_GT(slabsDesigned, 300);
  EXPECT_GT(slabsRefused, 40);
  EXPECT_GT(wallsChecked, 300);
}

}  // namespace
}  // namespace zeb
