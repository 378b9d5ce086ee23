// The example SAP2000 V9/10 database (a one-bay, two-storey portal exported
// in T and m) beside a project file in kN and m, its control row as an
// engineer meets it: a units text the reader cannot take apart, or a later
// program version. Opened, combined and designed as the program does, the
// beam's end is designed for the file's own moment, or the engineer is
// asked first.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "combination/combination_input.h"
#include "combination/combine.h"
#include "core/engineering_tables.h"
#include "core/materials.h"
#include "core/notice.h"
#include "core/progress.h"
#include "db/database.h"
#include "design/rc/frame_design.h"
#include "import/tests/reader_test_util.h"
#include "project/model_opening.h"
#include "project/project_file.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;

// The example's tables with its Program Control row replaced, built as the
// database the program opens.
fs::path ExampleDatabase(const TempFolder& folder, const std::string& version, const std::string& units) {
  std::ifstream in(fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-database/KHUNG_V9.sql");
  std::string sql, line;
  while (std::getline(in, line)) {
    if (line.rfind("INSERT INTO \"Program Control\"", 0) == 0) {
      line = "INSERT INTO \"Program Control\" VALUES ('SAP2000', '" + version +
             "', 'Advanced', '', 'AISC-ASD89', 'ACI 318-99', 'No', '" + units + "');";
    }
    sql += line + "\n";
  }
  const fs::path script = folder.Write("KHUNG_V9.sql", sql);
  const fs::path path = folder.path() / "KHUNG_V9.mdb";
  std::string error;
  EXPECT_NE(db::CreateDatabase(path, script, &error), nullptr) << error;
  return path;
}

// The project file beside it, in kN and m: dead load DEAD (case 1) at 1.1,
// live load LIVE (case 2) at 1.2 in the first basic combination, and the
// beams 3 and 6 of 250# concrete, AII bars, the steel's centre 4 cm (0.04
// m) inside each face.
constexpr char kProject[] =
    "THONGTIN\r\nBAITOAN=PHANG DONVI=KN,M\r\nTENCT=\r\nTENCQ=\r\nTENCB=\r\n\r\n"
    "TOHOP 1\r\nKTH=1  TAOGION=0\r\n"
    "    1=TT       HSTH=1.1,1.1,1.1,1.1\r\n"
    "    2=HT1      HSTH=1.2,1.08,1.2,1.08\r\n"
    "THIETKE 1\r\nTKDAMBTCT TCVN5574-91\r\n"
    "3,6 BT=250,1 CTDOC=AII,12,20 CTDAI=AI,2,6 A=0.04,0.04 MUY=0.05\r\n"
    "KETTHUC\r\n";

struct Designed {
  bool opened = false;
  std::vector<std::string> questions;
  double top = 0;  // cm2, beam 3's top steel at its first end
};

// Opens the database beside the project file, the model information
// answered in `length`, `force` (0: as the project file gives them) and the
// question in `answer`; combines and designs the beams.
Designed OpenCombineDesign(const std::string& version, const std::string& units, int length, int force, bool answer) {
  Designed run;
  TempFolder folder;
  const fs::path modelPath = ExampleDatabase(folder, version, units);
  const fs::path projectPath = folder.Write("KHUNG_V9.ths", kProject);
  EngineeringTables& tables = GlobalEngineeringTables();
  {
    ScopedNoticeRecorder quiet;
    tables.Folder = "/nonexistent-folder-for-tests";
    HandleConcrete5574Table(tables, kTableLoad);
    HandleRebarTable(tables, kTableLoad);
  }
  ScopedNoticeRecorder notices;
  notices.answer = answer;
  ScopedProgressRecorder progress;
  Model model;
  model.WorkingDir = folder.path().string();
  ModelOpeningSteps steps;
  steps.readProjectInfo = [projectPath](Model& m, int kind) { ReadProjectInfo(m, projectPath, kind); };
  steps.askModelInformation = [length, force](Model& m) {
    if (length != 0) m.LengthUnit = static_cast<std::uint8_t>(length);
    if (force != 0) m.ForceUnit = static_cast<std::uint8_t>(force);
    return true;
  };
  steps.readProjectBlocks = [projectPath](Model& m) {
    ReadCombinationBlock(m, projectPath);
    ReadDesignBlocks(m, projectPath);
  };
  const fs::path start = fs::current_path();
  run.opened = Moteptin(model, modelPath.string(), kSourceSap2000V9, steps).opened();
  fs::current_path(start);
  run.questions = notices.questions;
  if (!run.opened) return run;
  ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true), {}, true);
  EXPECT_TRUE(CombineElementForces(model));
  EXPECT_TRUE(DesignConcreteFrameMembers(model));
  const Kpt& beam = model.Elements[3];
  EXPECT_EQ(beam.MemberKind, kMemberBeam);
  if (!beam.RcResults.Written()) return run;
  run.top = std::as_const(beam.RcResults)->StationResults[1].AsA2;
  return run;
}

// Beam 3 (50 x 22 cm) at its first end: DEAD -7.2 T.m, LIVE -3.6 T.m in the
// file, so 1.1 x 7.2 + 1.2 x 3.6 = 7.92 + 4.32 = 12.24 T.m hogging.
// 250#: Rn = 110 kG/cm2; AII: Ra = 2800 kG/cm2; h0 = 50 - 4 = 46 cm.
//   A = M / (Rn b h0^2) = 1,224,000 / (110 x 22 x 46^2) = 0.23903
//   gamma = (1 + sqrt(1 - 2A)) / 2 = (1 + 0.72245) / 2 = 0.86123
//   Fa = M / (Ra gamma h0) = 1,224,000 / (2800 x 0.86123 x 46) = 11.03 cm2
// The same numbers read as kN.m: 12.24 / 9.80665 = 1.2481 T.m,
//   A = 124,813 / 5,120,720 = 0.024374, gamma = 0.98766,
//   Fa = 124,813 / (2800 x 0.98766 x 46) = 0.98 cm2
// (above the least steel, 0.05% x 22 x 46 = 0.51 cm2).
// Before, each of these files opened in the project's kN with no word and
// the beam end took 0.98 cm2 for 11.03.
TEST(DatabaseUnitsDesign, TheExampleBesideAKnProjectIsDesignedForItsOwnMomentOrAsked) {
  constexpr double kInT = 11.03, kReadAsKn = 0.98;
  // A units text the reader cannot take apart: asked, the kN of the project
  // named. No leaves the model unread; yes reads it as told, in kN.
  for (const bool answer : {false, true}) {
    SCOPED_TRACE(answer ? "TONM, yes" : "TONM, no");
    const Designed run = OpenCombineDesign("10.0.1", "TONM", 0, 0, answer);
    ASSERT_EQ(run.questions.size(), 1u);
    EXPECT_NE(run.questions[0].find("\"TONM\""), std::string::npos) << run.questions[0];
    EXPECT_NE(run.questions[0].find("lực kN, chiều dài m"), std::string::npos) << run.questions[0];
    EXPECT_EQ(run.opened, answer);
    if (answer) {
      EXPECT_NEAR(run.top, kReadAsKn, 0.005);
    }
  }
  // The engineer, asked, gives the file's real units in the model
  // information: the beam end is designed for 12.24 T.m.
  {
    SCOPED_TRACE("TONM, answered in T and m");
    const Designed run = OpenCombineDesign("10.0.1", "TONM", kLengthM, kForceT, true);
    ASSERT_EQ(run.questions.size(), 1u);
    EXPECT_NE(run.questions[0].find("lực T, chiều dài m"), std::string::npos) << run.questions[0];
    ASSERT_TRUE(run.opened);
    EXPECT_NEAR(run.top, kInT, 0.005);
  }
  // A later version, its units readable: read in T and m with no question.
  {
    SCOPED_TRACE("14.2.2, Tonf, m, C");
    const Designed run = OpenCombineDesign("14.2.2", "Tonf, m, C", 0, 0, false);
    EXPECT_TRUE(run.questions.empty());
    ASSERT_TRUE(run.opened);
    EXPECT_NEAR(run.top, kInT, 0.005);
  }
}

}  // namespace
}  // namespace zeb
