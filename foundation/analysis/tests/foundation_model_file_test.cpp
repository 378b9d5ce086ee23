// MONG.S2K: one pile cap with its column block and two tie beams, written,
// analysed by our engine and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

#include "combination/combination_input.h"
#include "core/materials.h"
#include "core/notice.h"
#include "core/tests/golden.h"
#include "foundation/analysis/engine_output.h"
#include "foundation/analysis/foundation_model_files.h"
#include "foundation/analysis/tests/engine_test_util.h"
#include "foundation/analysis/tests/foundation_fixture.h"
#include "solverhost/sap_analysis.h"
#include "solverhost/sap_model.h"
#include "solverhost/stiffness_assembly.h"

namespace zeb {
namespace {

using namespace foundationtest;

// 250# under the cap (Eb 265000 kG/cm2), 300# in the tie beams (290000).
EngineeringTables Tables() {
  EngineeringTables t;
  t.ConcreteTable5574[3].Eb = 265000;
  t.ConcreteTable5574[4].Eb = 290000;
  return t;
}

struct PileCap {
  Model model;
  FoundationRun run;
  KMong& f() { return model.Foundations[1]; }
};

// A 2 x 2 x 1 m cap on four piles, a 0.4 x 0.4 x 1 m column block at its
// centre (support joint 7), tie beams to (5, 0) and (0, -4) whose far ends
// are held in plan only, so that every vertical load goes to the springs.
// Slot j carries FX 0.1j, FY 0.2j, FZ 10 + j, MX 0.5j, MY 0.3j; the cap and
// backfill add 2 x 2 x 1.5 x 2 = 12 T.
PileCap MakePileCap() {
  PileCap p;
  p.model = TieBeamModel(0, 0, {{5, 0}, {0, -4}});
  for (std::size_t t = 1; t <= p.model.TieBeamCount(); ++t) {
    p.model.TieBeams[t].EndConditions.Dof = {1, 1, 0, 0, 0, 0};
    p.model.Elements[p.model.TieBeams[t].Element].ConcreteGrade = 4;
  }
  KMong f = Cap(2, 2, 1);
  f.ConcreteGrade = 3;
  f.FoundationKind = kFoundationPileCap;
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  for (float x : {-0.6f, 0.6f})
    for (float y : {-0.6f, 0.6f}) {
      PileRow pile;
      pile.X = x;
      pile.Y = y;
      f.Piles.push_back(pile);
    }
  for (int j = 1; j <= kFoundationSlots; ++j)
    f.ColumnBlocks[1].BlockLoads[j] = {0.1f * j, 0.2f * j, 10.0f + j, 0.5f * j, 0.3f * j, 0};
  p.model.Foundations = {KMong{}, f};
  BuildAll(p.model, p.f(), p.run, 2, 2, 2);
  // Springs under every base node: 5000 T/m under a pile, 300 T/m
  // elsewhere, none (0) at the first node.
  KMong& cap = p.f();
  cap.BaseSprings.assign(1, KDKbien{});
  for (std::size_t n = 1; n < cap.NodeLayers[1].LayerNodes.size(); ++n) {
    const MeshNode& node = cap.NodeLayers[1].LayerNodes[n];
    KDKbien row;
    row.Kind = 1;
    row.Node = node.Number;
    const bool pile = std::abs(std::abs(node.X) - 0.6) < 1e-4 && std::abs(std::abs(node.Y) - 0.6) < 1e-4;
    row.Dof[2] = n == 1 ? 0.0 : pile ? 5000.0 : 300.0;
    cap.BaseSprings.push_back(row);
  }
  // A tie-beam spring of exactly 0.0001 is switched off.
  cap.TieBeamModels[1].Conditions[1].Dof[2] = 0.0001;
  return p;
}

std::string Written(const std::vector<std::string>& lines, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

fs::path Golden(const std::string& name) { return fs::path(ZEB_TESTDATA_DIR) / "golden" / name; }

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(FoundationModelFile, PileCapMatchesItsGoldenFile) {
  PileCap p = MakePileCap();
  TempFolder dir;
  const fs::path path = dir.path() / "RUN" / "MONG.S2K";  // RUN does not exist yet
  ASSERT_TRUE(WriteFoundationModel(p.model, p.f(), p.run, path, Tables()));
  std::string bytes;
  ASSERT_TRUE(ReadFileText(path, bytes));
  EXPECT_NE(bytes.find("SYSTEM\r\n"), std::string::npos);  // CR LF line ends
  const std::vector<std::string> lines = FileLines(path);
  ASSERT_GT(lines.size(), 3u);

  // The header names the file and the units; its time changes.
  EXPECT_EQ(lines[0].rfind("; File " + path.string() + " saved ", 0), 0u) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(" in Ton-m ")) << lines[0];

  // Worked by hand.
  const std::vector<std::string> exact = {
      "DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS",
      // Moduli 10 x Eb: 250# 2650000, 300# 2900000 T/m2.
      "NAME=BTDAI   IDES=C   M=0    W=0", "T=0  E=2650000  U=0.2  A=.0000117",
      "NAME=BTCOT   IDES=C   M=0    W=0", "T=0  E=2400000  U=0.2  A=.0000117",
      "NAME=BTGIANG   IDES=C   M=0    W=0", "T=0  E=2900000  U=0.2  A=.0000117",
      // The support joint 7 at the foot's centre: the tie beams' lines
      // (+-0.15) cut the 0.4 foot into cells, and the joint takes four
      // 0.15 x 0.15 quarters: share = 0.15f^2 / 0.4f^2 = 0.140625007 (the
      // lines are singles). The block's loads are the support's reactions
      // on the column, which pushes the cap with their opposites: UX =
      // -0.1f share, UY = -0.2f share, UZ = -11 share, with the weight of cap
      // and fill, 12 T over the 2 x 2 top (3 T/m2), on the joint's 0.15 x
      // 0.15 of the top: -(1.546875 + 0.0675), each kept as a single:
      // -0.0140625005587935, -0.0281250011175871, -1.61437523365021. No
      // couple on the axis.
      "ADD=7  UX=-0.0140625005587935 UY=-0.0281250011175871 UZ=-1.61437523365021 RX=0  RY=0 RZ=0",
      "NAME=LOAD1 SW=1.1  CSYS=0", "TYPE=FORCE", "NAME=LOAD12 SW=1.1  CSYS=0",
      "ELEM=JOINT  TYPE=DISP  LOAD=LOAD1", "ELEM=JOINT  TYPE=REAC  LOAD=LOAD12",
      "ELEM=SOLID  TYPE=STRESS  LOAD=LOAD7", "END"};
  for (const std::string& line : exact) EXPECT_TRUE(Has(lines, line)) << line;
  // The zero spring has its line; the switched-off tie-beam spring has none.
  EXPECT_TRUE(Has(lines, "ADD=" + std::to_string(p.f().BaseSprings[1].Node) + "  U3=0"));
  const std::int32_t off = p.f().TieBeamModels[1].Conditions[1].Node;
  for (const std::string& line : lines) EXPECT_NE(line, "ADD=" + std::to_string(off) + "  U3=0.0001");
  // A mesh line is a single: -0.85 is written -0.850000023841858.
  EXPECT_NE(Written(lines, 0).find("Y=-0.850000023841858   Z="), std::string::npos);
  // A free block top (all six values 0) gives no restraint line; the rows
  // that hold the plan at the base do.
  for (std::size_t r = 1; r <= p.f().ColumnBlocks[1].ConditionCount(); ++r) {
    const KDKbien& row = p.f().ColumnBlocks[1].Conditions[r];
    const std::string line = "ADD=" + std::to_string(row.Node) + "  DOF=";
    const bool written = std::any_of(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(line, 0) == 0; });
    const bool held = row.Dof != std::array<double, 6>{};
    EXPECT_EQ(written, held) << line;
  }
  // No empty line before LOAD, OUTPUT or END.
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i] == "LOAD" || lines[i] == "OUTPUT" || lines[i] == "END") {
      EXPECT_NE(lines[i - 1], "") << lines[i];
    }

  // The rest, line by line, from the golden file (ZEB_WRITE_GOLDEN=1 writes it).
  const std::string text = Written(lines, 1);
  ExpectGoldenText(text, Golden("MONG.S2K"));
}

// Reads the model back into the engine's own results, for the comparisons.
struct EngineAnswer {
  SapModel model;
  SapResults results;
};

EngineAnswer Analyse(const fs::path& path) {
  EngineAnswer a;
  std::vector<std::string> errors;
  EXPECT_TRUE(ReadSapModel(path, a.model, errors));
  SapAnalysisLog log;
  EXPECT_TRUE(AnalyseSapModel(a.model, a.results, log));
  return a;
}

TEST(FoundationModelFile, EngineRunsItAndEveryValueReadsBack) {
  PileCap p = MakePileCap();
  TempFolder dir;
  const fs::path path = dir.path() / "RUN" / "MONG.S2K";
  ASSERT_TRUE(WriteFoundationModel(p.model, p.f(), p.run, path, Tables()));
  ExpectCleanEngineRun(path);
  const fs::path out = dir.path() / "RUN" / "MONG.out";
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadSpringForces(p.model, out, 12, 0, false));
  ASSERT_TRUE(ReadJointDisplacements(p.model, out, 12, 0, false));
  ASSERT_TRUE(ReadFoundationStresses(p.model, out, 1, 12, 0));
  EXPECT_TRUE(notices.notices.empty());

  const EngineAnswer a = Analyse(path);
  const auto& springs = p.model.ReactionLists[0];
  const auto& displacements = p.model.ReactionLists[1];
  // Every joint has its displacements; every spring but the zero one its force.
  const std::size_t joints = a.model.joints.size() - 1;
  ASSERT_EQ(displacements.size() - 1, joints);
  std::size_t sprung = 0;
  for (std::size_t j = 1; j <= joints; ++j) sprung += a.model.joints[j].spring[2] != 0;
  ASSERT_EQ(springs.size() - 1, sprung);
  // The cap's springs but the zero one, and the tie beams' but the one
  // switched off.
  std::size_t written = p.f().BaseSpringCount() - 1;
  for (std::size_t t = 1; t <= p.f().TieBeamModelCount(); ++t)
    for (std::size_t r = 1; r <= p.f().TieBeamModels[t].ConditionCount(); ++r)
      written += p.f().TieBeamModels[t].Conditions[r].Kind == 1 && p.f().TieBeamModels[t].Conditions[r].Dof[2] > 0.0001;
  EXPECT_EQ(sprung, written);

  std::map<long, int> index = {};
  for (std::size_t j = 1; j <= joints; ++j) index[a.model.joints[j].number] = int(j);
  for (int c = 1; c <= 12; ++c) {
    for (std::size_t e = 1; e < displacements.size(); ++e) {
      const int j = index.at(displacements[e].Key);
      for (int k = 0; k < 6; ++k)
        ASSERT_EQ(displacements[e].Rows[c][k], static_cast<float>(a.results.displacement[c][j][k]));
    }
    double sum = 0;
    for (std::size_t e = 1; e < springs.size(); ++e) {
      const int j = index.at(springs[e].Key);
      for (int k = 0; k < 6; ++k) ASSERT_EQ(springs[e].Rows[c][k], static_cast<float>(a.results.springForce[c][j][k]));
      sum += springs[e].Rows[c][2];
    }
    // Equilibrium: the springs carry FZ + 12 T of slot c (couples sum to 0).
    EXPECT_NEAR(sum, 22.0 + c, 1e-4) << "slot " << c;
  }

  // Every corner stress of every solid, in the model's order.
  std::size_t s = 0;
  auto check = [&](const std::vector<KLuoisolid>& groups) {
    for (std::size_t g = 1; g < groups.size(); ++g)
      for (std::size_t n = 1; n < groups[g].Solids.size(); ++n) {
        const Ksolid& solid = groups[g].Solids[n];
        ++s;
        ASSERT_EQ(a.model.solids[s].number, solid.Number);
        ASSERT_EQ(solid.S11.size(), 13u);
        const SapMaterial& mat = a.model.materials[a.model.solids[s].material];
        const SolidGeometry geometry = SolidSetup(a.model, int(s));
        for (int c = 1; c <= 12; ++c) {
          Vec24 u;
          for (int q = 0; q < 8; ++q)
            for (int d = 0; d < 3; ++d) u(3 * q + d) = a.results.displacement[c][a.model.solids[s].corners[q]][d];
          const auto corner = SolidCornerStresses(geometry, mat.e, mat.u, true, u);
          for (int q = 0; q < 8; ++q) {
            ASSERT_EQ(solid.S11[c][q + 1], static_cast<float>(corner[q][0]));
            ASSERT_EQ(solid.S22[c][q + 1], static_cast<float>(corner[q][1]));
            ASSERT_EQ(solid.S33[c][q + 1], static_cast<float>(corner[q][2]));
          }
        }
      }
  };
  check(p.f().CapLayers);
  check(p.f().ColumnBlocks[1].Layers);
  for (std::size_t t = 1; t <= p.f().TieBeamModelCount(); ++t) check(p.f().TieBeamModels[t].Layers);
  EXPECT_EQ(s, a.model.solids.size() - 1);
}

TEST(FoundationModelFile, CapWithoutConcreteGradeStopsNamingItsJoint) {
  PileCap p = MakePileCap();
  p.f().ConcreteGrade = 0;
  TempFolder dir;
  const fs::path path = dir.path() / "RUN" / "MONG.S2K";
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(WriteFoundationModel(p.model, p.f(), p.run, path, Tables()));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0],
            "Móng tại nút 7 chưa có mác bê tông: vật liệu BTDAI của đài móng không xác định được, chưa lập "
            "được sơ đồ tính.");
  EXPECT_FALSE(fs::exists(path));
}

TEST(FoundationModelFile, FailedWritesAreReported) {
  PileCap p = MakePileCap();
  TempFolder dir;
  // RUN is a file, so no folder can be made; MONG.S2K is a folder, so no
  // file can replace it.
  std::ofstream(dir.path() / "RUN") << "x";
  fs::create_directories(dir.path() / "OK" / "MONG.S2K");
  struct Case {
    fs::path path;
    std::string notice;
  } cases[] = {
      {dir.path() / "RUN" / "MONG.S2K", "Không tạo được thư mục " + (dir.path() / "RUN").string()},
      {dir.path() / "OK" / "MONG.S2K", "Không ghi được tệp tin: " + (dir.path() / "OK" / "MONG.S2K").string()},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(WriteFoundationModel(p.model, p.f(), p.run, c.path, Tables())) << c.path;
    ASSERT_EQ(notices.notices.size(), 1u) << c.path;
    EXPECT_EQ(notices.notices[0], c.notice);
  }
}

// The modulus a tie beam's concrete enters the soil-foundation model with
// after changes of code made as the Standards menu makes them, for every
// grade the tie beam's dialog offers under code 1. By hand from the
// standards (10 x Eb, T/m2): TCVN 5574-91 150# 2.10e6, 200# 2.40e6, 250#
// 2.65e6, 300# 2.90e6, 350# 3.10e6, 400# 3.30e6, 500# 3.60e6, 600# 3.80e6;
// TCXDVN 356:2005 (Eb GPa x 1e5) B10 1.80e6, B15 2.30e6, B20 2.70e6, B25
// 3.00e6, B30 3.25e6, B40 3.60e6, B45 3.75e6. A grade turns into the class
// whose equivalent grade carries its number, the nearest weaker where none
// does: 150# B10, 200# B15, 250# B20, 300# B20, 350# B25, 400# B30, 500#
// B40, 600# B45; a class back into the grade of its equivalent grade, the
// nearest weaker where none: B10 150#, B15 200#, B20 250#, B25 350#, B30
// 400#, B40 500#, B45 600#. So 200# after code 4 enters with 2.30e6 (not
// 400#'s 3.30e6, the grade of index 6), and 300# after codes 4 and 1 with
// 250#'s 2.65e6. The steel code in between keeps the concrete.
TEST(FoundationModelFile, ATieBeamEntersWithTheModulusOfTheConcreteItHoldsAfterAChangeOfCode) {
  const double grades[] = {0, 2.10e6, 2.40e6, 2.65e6, 2.90e6, 3.10e6, 3.30e6, 3.60e6, 3.80e6};
  const double classes[] = {0, 1.80e6, 2.30e6, 2.70e6, 2.70e6, 3.00e6, 3.25e6, 3.60e6, 3.75e6};
  const double back[] = {0, 2.10e6, 2.40e6, 2.65e6, 2.65e6, 3.10e6, 3.30e6, 3.60e6, 3.80e6};
  const struct {
    std::vector<int> codes;  // after code 1
    const double* expected;
  } paths[] = {{{}, grades},
               {{kCode5574Bs8110}, grades},
               {{kCode356}, classes},
               {{kCode356Bs8110}, classes},
               {{kCode356, kCodeSteel}, classes},
               {{kCodeSteel, kCode356Bs8110}, classes},
               {{kCode356, kCode356Bs8110}, classes},
               {{kCode356, kCode5574}, back},
               {{kCode356Bs8110, kCodeSteel, kCode5574Bs8110}, back}};
  EngineeringTables tables;
  HandleConcrete5574Table(tables, kTableDefaults);
  HandleConcrete356Table(tables, kTableDefaults);
  HandleRebarTable(tables, kTableDefaults);
  ScopedNoticeRecorder notices;
  for (const auto& path : paths) {
    for (int grade = 1; grade <= 8; ++grade) {
      PileCap p = MakePileCap();
      p.model.DesignCode = kCode5574;
      for (std::size_t t = 1; t <= p.model.TieBeamCount(); ++t)
        p.model.Elements[p.model.TieBeams[t].Element].ConcreteGrade = static_cast<std::uint8_t>(grade);
      for (int code : path.codes) ChooseDesignCode(p.model, code, tables, {});
      TempFolder dir;
      const fs::path file = dir.path() / "MONG.S2K";
      ASSERT_TRUE(WriteFoundationModel(p.model, p.f(), p.run, file, tables));
      const std::vector<std::string> lines = FileLines(file);
      const auto at = std::find(lines.begin(), lines.end(), "NAME=BTGIANG   IDES=C   M=0    W=0");
      ASSERT_NE(at, lines.end());
      ASSERT_NE(at + 1, lines.end());
      const std::string e = (at + 1)->substr(0, (at + 1)->find("  U="));
      EXPECT_NEAR(std::stod(e.substr(e.find("E=") + 2)), path.expected[grade], 1)
          << "grade " << grade << " after " << path.codes.size() << " changes, ending at code "
          << (path.codes.empty() ? 1 : path.codes.back());
    }
  }
}

}  // namespace
}  // namespace zeb
