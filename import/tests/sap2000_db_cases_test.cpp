#include <gtest/gtest.h>

#include "core/notice.h"
#include "import/model_kinds.h"
#include "import/sap2000_db.h"
#include "import/tests/db_fixture.h"

namespace zeb {
namespace {

using testing::DbFixture;
using testing::Row;
using db::Param;

const std::vector<std::string> kProgramControl = {"ProgramName", "Version", "ProgLevel", "CurrUnitsV8",
                                                  "SteelCode", "ConcCode", "RegenHinge", "CurrUnits"};

TEST(DetectDatabaseSource, ProgramVersionAndUnits) {
  struct Case {
    const char* program;
    const char* version;
    const char* units3;
    const char* units7;
    std::uint8_t kind;
    std::uint8_t length;  // expected, starting from 9
    std::uint8_t force;   // expected, starting from 9
  } cases[] = {
      {"SAP2000", "10.0.1", "KG-CM", "KN-M", 7, 1, 4},
      {"SAP2000", "9.0.3", "KG-CM", "TON-M", 7, 1, 1},
      {"SAP2000", "8.3.5", "KG-CM", "KN-M", 5, 2, 2},
      {"SAP2000", "8.3.5", "N-MM", "", 5, 3, 5},
      // A later version's export is read as V9/10's: before, kind 0 and the
      // dialog's units (9) in place of the file's KN-M.
      {"SAP2000", "11.0.0", "KG-CM", "KN-M", 7, 1, 4},
      {" SAP2000", "9.0.3", "KN-M", "KN-M", 0, 9, 9},   // as stored, not trimmed
      {"ETABS", "9.0.0", "KN-M", "KN-M", 0, 9, 9},      // ETABS is looked for elsewhere
      // Every unit word the program writes that this program holds is read:
      // before, KIP-IN, "KN, m, C" and the Tonf and Kgf of later versions
      // left the dialog's units (9 here) in their place.
      {"SAP2000", "10.0.1", "", "KIP-IN", 7, kLengthInch, kForceKip},
      {"SAP2000", "10.0.1", "", "KN, m, C", 7, kLengthM, kForceKn},
      {"SAP2000", "10.0.1", "", "Tonf, m, C", 7, kLengthM, kForceT},
      {"SAP2000", "10.0.1", "", "Kgf-cm", 7, kLengthCm, kForceKg},
      {"SAP2000", "9.0.3", "", " g-mm ", 7, 3, 3},      // trimmed and upper-cased
      // FT or LB, which it cannot hold, is told and the database is not
      // read: neither unit is taken.
      {"SAP2000", "9.0.3", "", "KN-FT", 7, 9, 9},
      {"SAP2000", "9.0.3", "", "LB-IN", 7, 9, 9},
  };
  int i = 0;
  for (const Case& c : cases) {
    DbFixture f("detect" + std::to_string(i++));
    f.Table("Program Control", kProgramControl,
            {Row{c.program, c.version, "Advanced", c.units3, "x", "y", "No", c.units7}});
    std::uint8_t length = 9, force = 9;
    auto database = f.Open();
    EXPECT_EQ(DetectDatabaseSource(*database, length, force), c.kind) << c.program << " " << c.version;
    EXPECT_EQ(length, c.length) << c.version << " " << c.units7;
    EXPECT_EQ(force, c.force) << c.version << " " << c.units7;
  }
}

// A units text the reader cannot take apart, or none at all, is never read
// in silence as the units already held: the user is told the file's text and
// the units that would be used, and asked. Yes keeps those units; no leaves
// the database unread. Before, every row here was read in the held T, m with
// no word (a T-m file beside a kN project: 12.24 T·m taken as 12.24 kN·m).
TEST(DetectDatabaseSource, UnitsTextItCannotTakeApartIsToldAndAsked) {
  struct Case {
    bool etabs;
    const char* version;
    const char* units;  // nullptr: the control table has no row
    const char* told;   // what the question quotes
  } cases[] = {
      {false, "10.0.1", "TONM", "\"TONM\""},
      {false, "10.0.1", "TON M", "\"TON M\""},
      {false, "9.0.3", "Ton/m", "\"TON/M\""},
      {false, "10.0.1", "", "không ghi đơn vị"},
      {false, "10.0.1", nullptr, "không có dòng nào"},
      {false, "7.42", "KN-M", "phiên bản \"7.42\""},
      {true, "9.7.4", "TONM", "\"TONM\""},
      {true, "9.7.4", "", "không ghi đơn vị"},
      {true, "9.7.4", nullptr, "không có dòng nào"},
  };
  int i = 0;
  for (const Case& c : cases) {
    for (const bool answer : {true, false}) {
      SCOPED_TRACE(std::string(c.etabs ? "ETABS " : "SAP2000 ") + c.version + " " + (c.units ? c.units : "(no row)"));
      DbFixture f("units_asked" + std::to_string(i++));
      if (c.etabs) {
        std::vector<Row> rows;
        if (c.units) rows.push_back(Row{"ETABS", c.version, c.units});
        f.Table("Control Parameters", {"ProgramName", "Version", "CurrUnits"}, rows);
      } else {
        std::vector<Row> rows;
        if (c.units) rows.push_back(Row{"SAP2000", c.version, "Advanced", "", "x", "y", "No", c.units});
        f.Table("Program Control", kProgramControl, rows);
      }
      ScopedNoticeRecorder notices;
      notices.answer = answer;
      std::uint8_t length = kLengthM, force = kForceT;
      bool held = !answer;
      auto database = f.Open();
      DetectDatabaseSource(*database, length, force, &held);
      ASSERT_EQ(notices.questions.size(), 1u);
      EXPECT_NE(notices.questions[0].find(c.told), std::string::npos) << notices.questions[0];
      // The units that will be used are named: the held T and m.
      EXPECT_NE(notices.questions[0].find("lực T, chiều dài m"), std::string::npos) << notices.questions[0];
      EXPECT_EQ(held, answer);
      EXPECT_EQ(length, kLengthM);
      EXPECT_EQ(force, kForceT);
    }
  }
}

// A later version's control table, its units column moved: the column's
// name finds it. 14.2.2 in Kgf-cm reads kG and cm, told of nothing but the
// change from the held units.
TEST(DetectDatabaseSource, LaterVersionsAreReadAsV9WithTheirNamedUnitsColumn) {
  const std::vector<std::string> later = {"ProgramName", "Version", "ProgLevel", "LicenseNum", "LicenseOS",
                                          "LicenseSC",   "LicenseBR", "LicenseHT", "CurrUnits",  "SteelCode"};
  struct Case {
    const char* version;
    const char* units;
    std::uint8_t length, force;
  } cases[] = {{"14.2.2", "Kgf, cm, C", kLengthCm, kForceKg},
               {"11.0.0", "KN-M", kLengthM, kForceKn},
               {"25.3.1", "Tonf, m, C", kLengthM, kForceT}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    DbFixture f("later" + std::to_string(i++));
    f.Table("Program Control", later, {Row{"SAP2000", c.version, "Ultimate", "1", "2", "3", "4", "5", c.units, "AISC"}});
    ScopedNoticeRecorder notices;
    std::uint8_t length = 9, force = 9;
    bool held = false;
    auto database = f.Open();
    EXPECT_EQ(DetectDatabaseSource(*database, length, force, &held), kSourceSap2000V9);
    EXPECT_TRUE(held);
    EXPECT_TRUE(notices.questions.empty());
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(force, c.force);
  }
}

TEST(DetectDatabaseSource, ControlParametersNameEtabsTrimmedAndUpperCased) {
  struct Case {
    const char* program;
    std::uint8_t kind;
  } cases[] = {{" etabs ", 6}, {"ETABS", 6}, {"SAP2000", 0}};
  int i = 0;
  for (const Case& c : cases) {
    DbFixture f("control" + std::to_string(i++));
    f.Table("Control Parameters", {"ProgramName", "Version", "CurrUnits"}, {Row{c.program, "9.0.4", "KN-MM"}});
    std::uint8_t length = 9, force = 9;
    auto database = f.Open();
    EXPECT_EQ(DetectDatabaseSource(*database, length, force), c.kind) << c.program;
    // The units are read whatever the program name.
    EXPECT_EQ(length, 3);
    EXPECT_EQ(force, 4);
  }
  DbFixture none("control_none");
  none.Table("Something Else", {"A"}, {Row{1}});
  std::uint8_t length = 9, force = 9;
  EXPECT_EQ(DetectDatabaseSource(none.Path(), length, force), 0);
  EXPECT_EQ(length, 9);
}

TEST(ReadSap2000LoadCases, V9TakesLinearStaticCasesAndMergesOnlyConsecutiveCombinationRows) {
  DbFixture f("cases_v9");
  f.Table("Analysis Case Definitions", {"Case", "Type", "InitialCond"},
          {Row{"DEAD", "LinStatic", "Zero"}, Row{"MODAL", "LinModal", "Zero"}, Row{"LIVE", "LinStatic", "Zero"},
           Row{"WIND", "linstatic", "Zero"}});
  f.Table("Combination Definitions", {"ComboName", "ComboType", "CaseName", "ScaleFactor"},
          {Row{"COMB1", "Linear Add", "DEAD", 1.1}, Row{"COMB1", "Linear Add", "LIVE", 1.2},
           Row{"COMB2", "Linear Add", "DEAD", 1.0}, Row{"COMB1", "Linear Add", "LIVE", 1.0}});
  Model model;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadSap2000V9LoadCases(f.Path(), model));
  // "linstatic" is no Type word SAP2000 writes: WIND is told, not read.
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("WIND (\"linstatic\")"), std::string::npos) << notices.notices[0];
  EXPECT_EQ(model.LoadCaseCount, 2);
  EXPECT_EQ(model.CombinationCount, 3);
  ASSERT_EQ(model.LoadCaseNames.size(), 6u);
  const char* names[] = {"", "DEAD", "LIVE", "COMB1", "COMB2", "COMB1"};
  const int marks[] = {0, 0, 0, 1, 1, 1};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(model.LoadCaseNames[k].Name, names[k]);
    EXPECT_EQ(model.LoadCaseNames[k].IsCombination, marks[k]) << k;
    EXPECT_EQ(model.LoadCaseNames[k].Kept, 1);
  }
}

TEST(ReadSap2000LoadCases, V8EveryRowIsALoadCaseAndCombinationsFollow) {
  DbFixture f("cases_v8");
  f.Table("Load Case Definitions", {"LoadCase", "DesignType", "SelfWtMult"},
          {Row{"TT", "DEAD", 1}, Row{"HT", "LIVE", 0}, Row{"GX", "WIND", 0}, Row{"GY", "WIND", 0}});
  f.Table("Combination Definitions", {"ComboName", "CaseName"},
          {Row{"TH1", "TT"}, Row{"TH1", "HT"}, Row{"TH2", "GX"}});
  Model model;
  ASSERT_TRUE(ReadSap2000V8LoadCases(f.Path(), model));
  EXPECT_EQ(model.LoadCaseCount, 4);
  EXPECT_EQ(model.CombinationCount, 2);
  ASSERT_EQ(model.LoadCaseNames.size(), 7u);
  EXPECT_EQ(model.LoadCaseNames[4].Name, "GY");
  EXPECT_EQ(model.LoadCaseNames[4].IsCombination, 0);
  EXPECT_EQ(model.LoadCaseNames[5].Name, "TH1");
  EXPECT_EQ(model.LoadCaseNames[5].IsCombination, 1);
  EXPECT_EQ(model.LoadCaseNames[6].IsCombination, 1);
}

TEST(ReadSap2000LoadCases, MissingTablesKeepThePreviousListOrGiveNoCombinations) {
  struct Case {
    bool v9;
    const char* message;
  } cases[] = {{false, "Chưa xuất dữ liệu Load Case Definitions ra MDB"},
               {true, "Chưa xuất dữ liệu Analysis Case Definitions ra MDB"}};
  for (const Case& c : cases) {
    DbFixture f(c.v9 ? "nocases9" : "nocases8");
    f.Table("Joint Coordinates", {"Joint"}, {Row{1}});
    Model model;
    model.LoadCaseCount = 1;
    model.CombinationCount = 0;
    model.LoadCaseNames = {TLCom{}, TLCom{"OLD", 0, 1}};
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(c.v9 ? ReadSap2000V9LoadCases(f.Path(), model) : ReadSap2000V8LoadCases(f.Path(), model));
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.message});
    EXPECT_EQ(model.LoadCaseCount, 1);
    ASSERT_EQ(model.LoadCaseNames.size(), 2u);
    EXPECT_EQ(model.LoadCaseNames[1].Name, "OLD");
  }
  DbFixture f("nocombos");
  f.Table("Load Case Definitions", {"LoadCase"}, {Row{"DEAD"}});
  Model model;
  model.CombinationCount = 5;
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(ReadSap2000V8LoadCases(f.Path(), model));
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_EQ(model.CombinationCount, 0);
  EXPECT_EQ(model.LoadCaseNames.size(), 2u);
}

TEST(ReadSap2000LoadCases, MoreThan255CasesAreCutWithANotice) {
  std::vector<Row> rows;
  for (int i = 1; i <= 257; ++i) rows.push_back(Row{"C" + std::to_string(i)});
  DbFixture f("manycases");
  f.Table("Load Case Definitions", {"LoadCase"}, rows);
  Model model;
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(ReadSap2000V8LoadCases(f.Path(), model));
  EXPECT_EQ(model.LoadCaseCount, 255);
  EXPECT_EQ(model.LoadCaseNames.back().Name, "C255");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("255"), std::string::npos);
}

TEST(ReadSap2000LoadCases, AnUnreadableDatabaseIsReportedNotThrown) {
  Model model;
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(ReadSap2000V9LoadCases(std::filesystem::path("/nonexistent/model.mdb"), model));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không tìm thấy tệp tin /nonexistent/model.mdb");
}

TEST(DatabaseReaderChains, KindSevenReadsCasesJointsGridLabelsFramesAndShells) {
  DbFixture f("chain9");
  f.Table("Analysis Case Definitions", {"Case", "Type"}, {Row{"DEAD", "LinStatic"}});
  f.Table("Joint Coordinates", {"Joint", "GlobalX", "GlobalY", "GlobalZ"},
          {Row{1, 0.0, 0.0, 0.0}, Row{2, 4.0, 0.0, 0.0}, Row{3, 4.0, 3.0, 0.0}});
  f.Table("Grid Lines", {"CoordSys", "AxisDir", "GridID", "XRYZCoord"}, {Row{"GLOBAL", "X", "B", 4.0}});
  f.Table("Connectivity - Frame", {"Frame", "JointI", "JointJ", "Length"}, {Row{1, 1, 2, 4.0}});
  f.Table("Connectivity - Area", {"Area", "Joint1", "Joint2", "Joint3", "Joint4"}, {Row{1, 1, 2, 3, 3}});
  Model model;
  model.ReadShellsSwitch = true;
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(RunReaderChain(model, kSourceSap2000V9, f.Path().string()));
  EXPECT_TRUE(model.ReaderOk);
  EXPECT_EQ(model.LoadCaseCount, 1);
  EXPECT_EQ(model.NodeCount(), 3u);
  EXPECT_EQ(model.GridLinesX[2].Label, "B");
  EXPECT_EQ(model.ElementCount(), 1u);
  EXPECT_EQ(model.ShellCount(), 1u);

  // A database that cannot be opened is told once, and the model stays open.
  Model broken;
  ScopedNoticeRecorder once;
  EXPECT_TRUE(RunReaderChain(broken, kSourceSap2000V8, "/nonexistent/model.mdb"));
  EXPECT_FALSE(broken.ReaderOk);
  EXPECT_EQ(once.notices.size(), 1u);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A frame-only export read with shells asked for, holding an envelope: the
// absent "Connectivity - Area" and the envelope's two extremes are told, but
// neither is a line of the file left out, so the save does not ask as if the
// project were thinner than its file. Before, the absent table marked it.
// A section assignment naming a section the table lacks is a loss: marked.
TEST(DatabaseReaderChains, AnAbsentShellTableAndAnEnvelopeAreNoLinesLeftOut) {
  for (bool lossToo : {false, true}) {
    SCOPED_TRACE(lossToo ? "with a lost assignment" : "frame-only");
    DbFixture f(lossToo ? "frame_only_loss" : "frame_only");
    f.Table("Analysis Case Definitions", {"Case", "Type"}, {Row{"DEAD", "LinStatic"}});
    f.Table("Combination Definitions", {"ComboName", "ComboType", "CaseName", "ScaleFactor"},
            {Row{"ENV", "Envelope", "DEAD", 1.0}});
    f.Table("Joint Coordinates", {"Joint", "GlobalX", "GlobalY", "GlobalZ"}, {Row{1, 0.0, 0.0, 0.0}, Row{2, 4.0, 0.0, 0.0}});
    f.Table("Grid Lines", {"CoordSys", "AxisDir", "GridID", "XRYZCoord"}, {Row{"GLOBAL", "X", "A", 0.0}});
    f.Table("Connectivity - Frame", {"Frame", "JointI", "JointJ", "Length"}, {Row{1, 1, 2, 4.0}});
    f.Table("Frame Section Properties 01 - General",
            {"SectionName", "Material", "Shape", "t3", "t2", "tf", "tw", "t2b", "tfb", "Area", "I33", "I22"},
            {Row{"B", "CONC", "Rectangular", 0.5, 0.22, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}});
    f.Table("Frame Output Station Assignments", {"Frame", "StationType", "MinNumSta", "MaxStaSpcg"},
            {Row{1, "MinNumSta", 3, 0.5}});
    f.Table("Frame Section Assignments", {"Frame", "SectionType", "AnalSect"},
            {Row{1, "Rectangular", lossToo ? "NOSUCH" : "B"}});
    f.Table("Frame Local Axes Assignments 1 - Typical", {"Frame", "Angle"}, {Row{1, 0.0}});
    f.Table("Element Forces - Frames", {"Frame", "Station", "OutputCase", "CaseType", "StepType", "P", "V2", "V3", "T", "M2", "M3"},
            {Row{1, 0.0, "ENV", "Combination", "Max", 0.0, 1.0, 0.0, 0.0, 0.0, 1.0},
             Row{1, 0.0, "ENV", "Combination", "Min", 0.0, -1.0, 0.0, 0.0, 0.0, -1.0}});
    Model model;
    model.ReadShellsSwitch = true;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunReaderChain(model, kSourceSap2000V9, f.Path().string()));
    EXPECT_TRUE(model.ReaderOk);
    ASSERT_GE(notices.notices.size(), 2u);
    EXPECT_EQ(model.ModelLinesLeftOut, lossToo);
  }
}

}  // namespace
}  // namespace zeb
