// A SAP2000 7.42 text model declares its units on its SYSTEM line; opened
// beside a project file (or after a model information) that says another
// unit, it is read, combined and designed in its own units and the engineer
// is told both. The model is solved by our own engine, as the program binds it.

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "combination/combination_input.h"
#include "combination/combine.h"
#include "core/engineering_tables.h"
#include "core/materials.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "app/tests/space_frame_model.h"
#include "import/tests/reader_test_util.h"
#include "project/model_opening.h"
#include "project/project_file.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;

using spaceframe::Engine;
using spaceframe::Num;
using spaceframe::SpaceFrame;
using spaceframe::Units;

constexpr Units kUnits[] = {{"LENGTH=M  FORCE=TON", "T,M", kLengthM, kForceT, 1, 1},
                            {"LENGTH=CM  FORCE=KGF", "KG,CM", kLengthCm, kForceKg, 100, 1000},
                            {"LENGTH=MM  FORCE=KN", "KN,MM", kLengthMm, kForceKn, 1000, 9.80665},
                            {"LENGTH=M  FORCE=KN", "KN,M", kLengthM, kForceKn, 1, 9.80665}};

// The project file in its own units; the one load case is dead load,
// factor 1 in every combination.
std::string Project(const Units& p) {
  return std::string("THONGTIN\r\n CHUONGTRINH=SAP2000 DONVI=") + p.project +
         "\r\nTENCT=\r\nTENCQ=\r\nTENCB=\r\n\r\nTOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1.00,1.00,1.00,1.00\r\nKETTHUC\r\n";
}

struct Designed {
  double m33, m22, n;  // in T and m
  double steel1, steel2;  // cm2
};

// Opens the model with the project file, combines it and designs its
// columns (250#, AII bars, covers 3 cm); the foot of column 1.
Designed OpenCombineDesign(const Units& file, const Units& project, std::vector<std::string>& told) {
  Designed d{};
  TempFolder folder;
  const fs::path modelPath = folder.Write("KHUNG.S2K", SpaceFrame(file));
  const fs::path projectPath = folder.Write("KHUNG.ths", Project(project));
  EXPECT_TRUE(Engine()(modelPath.string().c_str()));
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model model;
  model.WorkingDir = folder.path().string();
  model.DesignCode = kCode5574;
  const OpeningResult opened = spaceframe::OpenWithProject(model, modelPath, projectPath);
  told = notices.notices;
  if (!opened.opened()) {
    ADD_FAILURE() << "not opened";
    return d;
  }
  EXPECT_EQ(model.LengthUnit, file.length);
  EXPECT_EQ(model.ForceUnit, file.force);
  ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true), {}, true);
  EXPECT_TRUE(CombineElementForces(model));
  Kpt& column = model.Elements[1];
  for (const ForceRow& row : column.CombinedForces[1]) {
    d.m33 = std::max(d.m33, std::fabs(row[kM33]) / (file.perT * file.perM));
    d.m22 = std::max(d.m22, std::fabs(row[kM22]) / (file.perT * file.perM));
    d.n = std::min(d.n, row[kN] / file.perT);
  }
  spaceframe::GiveColumnsDesignData(model, static_cast<float>(0.03 * file.perM));
  EXPECT_TRUE(DesignConcreteFrameMembers(model));
  if (!column.RcResults.Written()) return d;
  const KRcResults& r = *std::as_const(column.RcResults);
  d.steel1 = r.StationResults[1].ColAsA1 + r.StationResults[1].ColAsA2;
  d.steel2 = r.StationResults2[1].ColAsA1 + r.StationResults2[1].ColAsA2;
  return d;
}

TEST(FileUnitsOpening, EveryPairOfFileAndProjectUnitsIsReadInTheFilesUnitsAndTold) {
  ASSERT_NE(Engine(), nullptr);
  // The reference: file and project both in T and m.
  std::vector<std::string> told;
  const Designed reference = OpenCombineDesign(kUnits[0], kUnits[0], told);
  EXPECT_TRUE(told.empty()) << told[0];
  ASSERT_GT(reference.steel1, 0);
  for (const Units& file : kUnits) {
    for (const Units& project : kUnits) {
      SCOPED_TRACE(std::string(file.system) + " beside DONVI=" + project.project);
      const Designed d = OpenCombineDesign(file, project, told);
      // The statics of the cantilever, in T and m, whatever the units:
      // before, a TON model beside a kN project gave 3 / 9.81 = 0.31 T.m.
      EXPECT_NEAR(d.m33, 3.0, 1e-3);
      EXPECT_NEAR(d.m22, 6.0, 1e-3);
      EXPECT_NEAR(d.n, -10.0, 1e-3);
      EXPECT_NEAR(d.steel1, reference.steel1, 2e-3 * reference.steel1);
      EXPECT_NEAR(d.steel2, reference.steel2, 2e-3 * reference.steel2);
      // Units that differ are told, both named; the same units are not.
      bool toldUnits = false;
      for (const std::string& n : told) toldUnits = toldUnits || n.find("khai báo đơn vị") != std::string::npos;
      EXPECT_EQ(toldUnits, file.length != project.length || file.force != project.force);
    }
  }
}

// The project file's design blocks are typed in its own units (DONVI=):
// columns' covers of 3 cm and the beams' steel strength 21000 T/m2
// (2100 kG/cm2) and modulus 2.1e7 T/m2. Opened beside a model file that
// declares other units, the model is read in the file's units, and so must
// these be: 0.03 m read as 0.03 cm puts the column steel 3 cm from where
// it is (its lever arm 27 cm taken as 29.97 cm for a 30 cm column: the
// steel about a tenth short); R = 215000 kN/m2 read as T/m2 is 9.81 times
// too strong a steel.
TEST(FileUnitsOpening, TheProjectFilesDesignDataTypedInItsOwnUnitsAreTakenIntoTheFilesUnits) {
  for (const Units& file : kUnits) {
    for (const Units& project : kUnits) {
      SCOPED_TRACE(std::string(file.system) + " beside DONVI=" + project.project);
      TempFolder folder;
      const fs::path modelPath = folder.Write("KHUNG.S2K", SpaceFrame(file));
      const std::string cover = Num(0.03 * project.perM);
      // R and E in the project's force per its length squared.
      const double stress = project.perT / (project.perM * project.perM);
      const fs::path projectPath = folder.Write(
          "KHUNG.ths", Project(project).substr(0, Project(project).rfind("KETTHUC")) + "THIETKE 1\r\nTKCOTBTCT TCVN5574-91\r\n1,2,3,4 BT=250,1 CTDOC=AII,12,20 CTDAI=AI,2,8 A=" +
                           cover + "," + cover + " MUY=0.1 KDT=DX LK=N-K LDGH=400,120\r\nKTDAMTHEP TCVN5575-91\r\n5,6,7,8 GM=0.95 MUYX=1 MUYY=1 LDK=400 LDN=150 E=" +
                           Num(21000000 * stress) + " R=" + Num(21000 * stress) + " RC=" + Num(13000 * stress) +
                           "\r\nKETTHUC\r\n");
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      const fs::path start = fs::current_path();
      Model model;
      model.WorkingDir = folder.path().string();
      ModelOpeningSteps steps;
      steps.readProjectInfo = [projectPath](Model& m, int kind) { ReadProjectInfo(m, projectPath, kind); };
      steps.readProjectBlocks = [projectPath](Model& m) {
        ReadCombinationBlock(m, projectPath);
        ReadDesignBlocks(m, projectPath);
      };
      const OpeningResult opened = Moteptin(model, modelPath.string(), kSourceSap2000Text, steps);
      fs::current_path(start);
      ASSERT_TRUE(opened.opened());
      ASSERT_EQ(model.LengthUnit, file.length);
      // 3 cm in the file's length unit: 0.03 m, 3 cm, 30 mm.
      EXPECT_NEAR(model.Elements[1].CoverA1, 0.03 * file.perM, 1e-6 * file.perM);
      EXPECT_NEAR(model.Elements[4].CoverA2, 0.03 * file.perM, 1e-6 * file.perM);
      // 21000 T/m2 in the file's units: 21000, 2100 kG/cm2, 0.20594 kN/mm2, 205939 kN/m2.
      const double fileStress = file.perT / (file.perM * file.perM);
      EXPECT_NEAR(model.Elements[5].SteelStrength, 21000 * fileStress, 1e-5 * 21000 * fileStress);
      EXPECT_NEAR(model.Elements[8].SteelShearStrength, 13000 * fileStress, 1e-5 * 13000 * fileStress);
      EXPECT_NEAR(model.Elements[6].SteelModulus, 21000000 * fileStress, 1e-5 * 21000000 * fileStress);
    }
  }
}

}  // namespace
}  // namespace zeb
