/*
 * Opens small models of several source programs through Moteptin and checks the resulting Model,
 * the notices, the progress window and the hand-over file zeb.sys. The fixture supplies the model,
 * a working folder, a folder for written models and recorders for notices and progress, while the
 * steps argument lets a test play the project file and the model-information dialog. Many tests
 * open one model, then another, because the main rules concern what a second opening may keep: a
 * failed or cancelled one leaves the open model as it was, a successful one drops what belonged to
 * it. Two tests at the end cover the file menu's filter positions and export names.
 */
#include "project/model_opening.h"
#include "project/file_filter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/notice.h"
#include "core/progress.h"
#include "core/tests/special_files.h"
#include "import/tests/db_fixture.h"
#include "import/tests/reader_test_util.h"
#include "project/project_file.h"
#include "project/tests/opening_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing::DbFixture;
using testing::Row;

fs::path ImportFixture(const std::string& name) { return fs::path(ZEB_SOURCE_DIR) / "import/tests/data" / name; }

// Reads in binary mode so that a "\r\n" in zeb.sys is compared byte for byte. A file that cannot
// be opened gives an empty string, not an error.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A model-database as SAP2000 V9/10 exports it: two load cases and a
// two-storey column line; frames and shells are not read.
fs::path BuildV9Database(DbFixture& f) {
  f.Table("Analysis Case Definitions", {"Case", "Type", "InitialCond"},
          {Row{"DEAD", "LinStatic", "Zero"}, Row{"LIVE", "LinStatic", "Zero"}});
  // The heights come as 0, 6.4 and 3.2, so Z grid lines taken from the joints in row order would
  // fail the ascending check in EveryKindOpensEndToEnd.
  f.Table("Joint Coordinates", {"Joint", "CoordSys", "CoordType", "GlobalX", "GlobalY", "GlobalZ"},
          {Row{1, "GLOBAL", "Cartesian", 0.0, 0.0, 0.0}, Row{2, "GLOBAL", "Cartesian", 0.0, 0.0, 6.4},
           Row{3, "GLOBAL", "Cartesian", 0.0, 0.0, 3.2}});
  f.Table("Grid Lines", {"CoordSys", "AxisDir", "GridID", "XRYZCoord"}, {Row{"GLOBAL", "X", "A", 0.0}});
  return f.Path();
}

// Every test opens frames (not shells) into its own model.
class ModelOpening : public OpeningFixture {
 protected:
  void SetUp() override {
    // The base set-up runs first, so nothing it does to the model can overwrite the two switches
    // set here.
    OpeningFixture::SetUp();
    model.ReadFramesSwitch = true;
    model.ReadShellsSwitch = false;
  }
};

// Opens one good model per case into a fresh Model and compares the counts, paths and side effects
// that an opening must leave behind.
TEST_F(ModelOpening, EveryKindOpensEndToEnd) {
  DbFixture database("opening_v9");
  struct Case {
    const char* name;
    fs::path path;
    int kind;
    std::size_t joints, elements;
    int loadCases;
    // 0 means the problem kind is not compared for this case.
    std::uint8_t problemKind;
    // Expected file name at the end of AnalysisDataPath. Its extension depends on the source kind,
    // not on the model's own extension.
    const char* forceFile;
  };
  const Case cases[] = {
      {"SAP90", ImportFixture("sap90_frame.sap"), kSourceSap90, 8, 5, 2, 0, "sap90_frame.F3F"},
      {"STAAD-III", ImportFixture("staad_frame.std"), kSourceStaad, 5, 4, 1, kProblemPlane, "staad_frame.ANL"},
      {"QIX", ImportFixture("qix_frame.qix"), kSourceQix, 0, 0, 3, 0, "qix_frame.VUS"},
      {"SAP2000 7.42", fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K", kSourceSap2000Text, 4, 3,
       2, kProblemPlane, "FRAMES.OUT"},
      {"SAP2000 V9", BuildV9Database(database), kSourceSap2000V9, 3, 0, 2, 0, "opening_v9.MDB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m;
    m.WorkingDir = work.path().string();
    // The database built above has no frame table, so its frames are switched off and its expected
    // element count is 0.
    m.ReadFramesSwitch = c.kind != kSourceSap2000V9;
    m.ReadShellsSwitch = false;
    // This value and the next two are leftovers planted before the opening. Without them the later
    // checks for the new kind, for ForcesCombined being false and for ViewKind being 0 could pass
    // on a model the opening never reset.
    m.SourceProgram = kSourceSap90;  // a previous model of another kind
    m.ForcesCombined = true;
    m.ViewKind = 3;
    notices.notices.clear();
    int asked = 0;
    ModelOpeningSteps steps;
    // Counts the calls and accepts each time, since the counter is at least 1 after the increment.
    // A false result would cancel the opening.
    steps.askModelInformation = [&asked](Model&) { return ++asked > 0; };
    const OpeningResult result = Moteptin(m, c.path.string(), c.kind, steps);
    ASSERT_TRUE(result.opened());
    EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    EXPECT_EQ(m.SourceProgram, c.kind);
    EXPECT_EQ(m.NodeCount(), c.joints);
    EXPECT_EQ(m.ElementCount(), c.elements);
    EXPECT_EQ(m.LoadCaseCount, c.loadCases);
    if (c.problemKind != 0) {
      EXPECT_EQ(m.ProblemKind, c.problemKind);
    }
    EXPECT_EQ(asked, c.kind == kSourceSap2000Text ? 0 : 1);  // a .S2K model is plane without asking
    // The list has one entry more than there are load cases and combinations: 2 load cases without
    // combinations give 3 entries.
    EXPECT_EQ(m.LoadCases.size(), static_cast<std::size_t>(m.LoadCaseCount + m.CombinationCount + 1));
    EXPECT_EQ(fs::path(m.AnalysisDataPath).filename().string(), c.forceFile);
    EXPECT_EQ(m.ModelPath, c.path.string());
    // The last extension is replaced and the folder kept, so staad_frame.std leads to
    // staad_frame.ths beside it.
    EXPECT_EQ(m.ProjectFilePath, (c.path.parent_path() / c.path.stem()).string() + ".ths");
    EXPECT_FALSE(m.ForcesCombined);
    EXPECT_EQ(m.ViewKind, 0);
    EXPECT_EQ(result.recentPath, c.path.string());
    // The hand-over file holds a single line, the model's path with .dlt as its extension, ended
    // by a carriage return and a line feed.
    EXPECT_EQ(Slurp(work.path() / "zeb.sys"), (c.path.parent_path() / c.path.stem()).string() + ".dlt\r\n");
    // The working folder is also the process's current directory once the opening is done.
    EXPECT_EQ(fs::current_path(), work.path());
    EXPECT_FALSE(progress.running);
    EXPECT_EQ(progress.caption, kOpeningCaption);
    EXPECT_EQ(progress.history.front(), kOpeningFirstLine);
    // Starts at 2 so that the first comparison is entry 1 with entry 2; entry 0 takes no part in
    // the order. With fewer than three entries nothing is compared.
    for (std::size_t i = 2; i < m.GridLinesZ.size(); ++i)
      EXPECT_LE(m.GridLinesZ[i - 1].Coordinate, m.GridLinesZ[i].Coordinate);
  }
}

// Runs every broken model against the same open STAAD model, one after another. Anything a failed
// opening left behind would therefore show in its own case and could disturb the next.
TEST_F(ModelOpening, ABrokenModelOfEachKindLeavesThePreviousModelAndNoProgressWindow) {
  // Has joints but no table of load cases, which is enough to make the opening fail.
  DbFixture noCases("opening_no_cases");
  noCases.Table("Joint Coordinates", {"Joint", "CoordSys", "CoordType", "GlobalX", "GlobalY", "GlobalZ"},
                {Row{1, "GLOBAL", "Cartesian", 0.0, 0.0, 0.0}});
  // The second joint row holds the text "x" where GlobalY needs a number; the rows around it are
  // good, so the failure comes part way through the table.
  DbFixture badJointRow("opening_bad_joint_row");
  badJointRow.Table("Analysis Case Definitions", {"Case", "Type", "InitialCond"}, {Row{"DEAD", "LinStatic", "Zero"}});
  badJointRow.Table("Joint Coordinates", {"Joint", "CoordSys", "CoordType", "GlobalX", "GlobalY", "GlobalZ"},
                    {Row{1, "GLOBAL", "Cartesian", 0.0, 0.0, 0.0}, Row{2, "GLOBAL", "Cartesian", 0.0, "x", 3.0},
                     Row{3, "GLOBAL", "Cartesian", 0.0, 0.0, 6.0}});
  struct Case {
    const char* name;
    int kind;
    fs::path path;
    // Start of the first notice expected. When empty, the case just requires that some notice was
    // given.
    std::string notice;
  };
  const fs::path sap90 = models.Write("bad", "C  no control data\nJOINTS\n1 X=0 Y=0 Z=0\n");
  const fs::path staad = models.Write("bad.std", "* nothing but a comment\n");
  const fs::path qix = models.Write("bad.qix", "HE THONG\nKET THUC\n");
  const fs::path missing = models.path() / "missing.S2K";
  const fs::path noJoints = models.Write("nojoints.S2K", "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON\n\n"
                                                         "LOAD\n  NAME=DEAD\nEND\n");
  const fs::path staadNoJoints = models.Write("nojoints.std", "STAAD PLANE X\nUNIT METER MTON\nLOAD 1 DEAD\nFINISH\n");
  // Models that fail part way: four joints of which the third is bad, three
  // frames of which the second has a number beyond 16 bits.
  const std::string system = "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON\n\nLOAD\n  NAME=DEAD\n\n";
  const fs::path badJoint = models.Write("badjoint.S2K", system + "JOINT\n1 X=0 Y=0 Z=0\n2 X=0 Y=0 Z=3\n"
                                                                  "3 X=4 Y=0 Z=1E300\n4 X=4 Y=0 Z=3\n\n"
                                                                  "FRAME\n1 J=1,2\n");
  const fs::path bigFrame = models.Write("bigframe.S2K", system + "JOINT\n1 X=0 Y=0 Z=0\n2 X=0 Y=0 Z=3\n\n"
                                                                  "FRAME\n1 J=1,2\n70000 J=1,2\n3 J=2,1\n");
  std::string sap90Text = Slurp(ImportFixture("sap90_frame.sap"));
  // Swaps the two characters "20" of the element line for "70000". The fixture must keep the text
  // "20,10,11": if find fails, replace throws and the test stops here.
  const fs::path sap90BadFrame =
      models.Write("badframe", sap90Text.replace(sap90Text.find("20,10,11"), 2, "70000"));
  const Case cases[] = {
      {"SAP90", kSourceSap90, sap90, "Không tìm thẵy khối SYSTEM hay COMBO... trong " + sap90.string()},
      {"STAAD-III", kSourceStaad, staad, ""},
      {"QIX", kSourceQix, qix, "Không đọc được số trường hợp tải trọng."},
      {"SAP2000 7.42", kSourceSap2000Text, missing,
       "Tệp tin " + missing.string() + " không thấy trên thư mục hiện hành..."},
      {"SAP2000 7.42 without joints", kSourceSap2000Text, noJoints,
       "Không đọc được toạ độ nút nào trong tệp tin " + noJoints.string() + "."},
      {"STAAD-III without joints", kSourceStaad, staadNoJoints, ""},
      {"SAP2000 7.42 with a bad joint", kSourceSap2000Text, badJoint,
       "Lỗi đọc tệp tin " + badJoint.string() + ", dòng 10: toạ độ nút \"3 X=4 Y=0 Z=1E300\""},
      {"SAP2000 7.42 with a frame number over 65535", kSourceSap2000Text, bigFrame,
       "Tệp tin " + bigFrame.string() + ", dòng 13: số hiệu phần tử thanh 70000 vượt quá 65535."},
      {"SAP90 with a bad frame line", kSourceSap90, sap90BadFrame,
       "Lỗi đọc tệp tin " + sap90BadFrame.string() + ", dòng 23: số hiệu phần tử 70000"},
      {"SAP2000 V9 without load cases", kSourceSap2000V9, noCases.Path(), ""},
      {"SAP2000 V9 with a joint row that does not convert", kSourceSap2000V9, badJointRow.Path(),
       "Sai kiểu dữ liệu: bảng Joint Coordinates, dòng 2, cột GlobalY"},
      {"SAP2000 V8 not a database", kSourceSap2000V8, staad, ""},
  };
  // The model that is open before.
  ASSERT_TRUE(Moteptin(model, ImportFixture("staad_frame.std").string(), kSourceStaad).opened());
  // Taken after the good opening. A failed one that wrote its own path would change this text.
  const std::string handOver = Slurp(work.path() / "zeb.sys");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notices.notices.clear();
    // The counters already include the good opening and the earlier cases, so each case is
    // measured from its own starting value.
    const int begun = progress.begun;
    const OpeningResult result = Moteptin(model, c.path.string(), c.kind);
    EXPECT_EQ(result.outcome, OpeningOutcome::Failed);
    EXPECT_TRUE(result.recentPath.empty());
    // Has to be an assertion that ends the test, because front() on an empty list below is
    // undefined.
    ASSERT_FALSE(notices.notices.empty());
    if (!c.notice.empty()) {
      // Compares just the beginning, so a notice may go on with further detail.
      EXPECT_EQ(notices.notices.front().substr(0, c.notice.size()), c.notice);
    }
    // The progress window was shown and is gone again.
    EXPECT_EQ(progress.begun, begun + 1);
    EXPECT_EQ(progress.finished, progress.begun);
    EXPECT_FALSE(progress.running);
    // Nothing of the broken model is left: the previous one is open as it was.
    EXPECT_EQ(model.SourceProgram, kSourceStaad);
    EXPECT_EQ(model.NodeCount(), 5u);
    EXPECT_EQ(model.ElementCount(), 4u);
    EXPECT_EQ(model.ModelPath, ImportFixture("staad_frame.std").string());
    EXPECT_EQ(Slurp(work.path() / "zeb.sys"), handOver);
  }
}

// For each kind, first records what is said when the path leads to nothing, then puts a pipe there
// and expects exactly the same notices. No wording is fixed here, so the readers' messages can
// change without touching this test.
TEST_F(ModelOpening, APipeOrALinkToOneIsRefusedAsAMissingModelOfItsKindWithoutWaiting) {
  ASSERT_TRUE(Moteptin(model, ImportFixture("staad_frame.std").string(), kSourceStaad).opened());
  const std::string handOver = Slurp(work.path() / "zeb.sys");
  const fs::path pipeFolder = models.path() / "pipes";
  fs::create_directories(pipeFolder);
  const struct {
    int kind;
    const char* name;
  } kinds[] = {{kSourceSap90, "KHUNG"},        {kSourceStaad, "KHUNG.std"},    {kSourceQix, "KHUNG.qix"},
               {kSourceSap2000Text, "KHUNG.S2K"}, {kSourceSap2000V8, "KHUNG8.mdb"}, {kSourceEtabs, "NHA.mdb"},
               {kSourceSap2000V9, "KHUNG9.mdb"}};
  // The names must differ between kinds, since create_symlink throws when the link is already
  // there.
  for (const auto& k : kinds) {
    // The pipe itself, and a link to a pipe.
    const fs::path pipe = pipeFolder / k.name;
    const fs::path link = models.path() / k.name;
    // The link is made before its target exists. That is allowed, and it starts to lead to the
    // pipe once MakePipe has created one.
    fs::create_symlink(pipe, link);
    for (const fs::path& path : {pipe, link}) {
      SCOPED_TRACE(path.string());
      // What the reader of that kind says of a model it cannot open.
      fs::remove(pipe);
      notices.notices.clear();
      ASSERT_EQ(Moteptin(model, path.string(), k.kind).outcome, OpeningOutcome::Failed);
      // A copy, because the recorder is cleared before the second attempt.
      const std::vector<std::string> missing = notices.notices;
      ASSERT_FALSE(missing.empty());

      ASSERT_TRUE(testfiles::MakePipe(pipe));
      notices.notices.clear();
      OpeningResult result;
      // Opening a pipe for reading normally blocks until something opens it for writing, and
      // nobody does here. The time limit turns such a wait into a failed check.
      EXPECT_TRUE(testfiles::FinishesWithin(5, pipe, [&] { result = Moteptin(model, path.string(), k.kind); }));
      EXPECT_EQ(result.outcome, OpeningOutcome::Failed);
      // The whole lists are compared, so an additional notice about the pipe would fail as well.
      EXPECT_EQ(notices.notices, missing);
      EXPECT_EQ(model.SourceProgram, kSourceStaad);
      EXPECT_EQ(model.NodeCount(), 5u);
      EXPECT_EQ(model.ModelPath, ImportFixture("staad_frame.std").string());
      EXPECT_EQ(Slurp(work.path() / "zeb.sys"), handOver);
    }
  }
}

// The dialog is skipped when the upper-cased name contains .S2K, not just when it ends in it:
// "Nha.S2k.bak" is not asked about, while "Khung.txt" with the same content is.
TEST_F(ModelOpening, TextModelRuleIsTestedOnTheUpperCasedNameWhileThePathKeepsItsCase) {
  struct Case {
    const char* name;
    bool asks;
  };
  const Case cases[] = {{"Khung.S2K", false}, {"Khung.s2k", false}, {"Nha.S2k.bak", false}, {"Khung.txt", true}};
  const std::string text = Slurp(fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(models.path() / "Du An");
    const fs::path path = models.path() / "Du An" / c.name;
    // The temporary stream is closed at the end of the statement, so the text is completely on
    // disk before the opening reads it.
    std::ofstream(path, std::ios::binary) << text;
    Model m;
    m.WorkingDir = work.path().string();
    // Starts as a space problem so that the two outcomes differ: a .S2K name must turn it into a
    // plane one, whereas the dialog, which changes nothing here, leaves it.
    m.ProblemKind = kProblemSpace;
    bool asked = false;
    ModelOpeningSteps steps;
    // Assigns and returns the same true, so being asked also means being accepted.
    steps.askModelInformation = [&asked](Model&) { return asked = true; };
    ASSERT_TRUE(Moteptin(m, path.string(), kSourceSap2000Text, steps).opened());
    EXPECT_EQ(asked, c.asks);
    EXPECT_EQ(m.ProblemKind, c.asks ? kProblemSpace : kProblemPlane);
    // A plane problem has 3 components and a space problem 6.
    EXPECT_EQ(m.ComponentCount, c.asks ? 6 : 3);
    EXPECT_EQ(m.ModelPath, path.string());
    // stem() takes off one extension only, so "Nha.S2k.bak" gives the base "Nha.S2k" and the
    // project file "Nha.S2k.ths".
    const std::string base = (path.parent_path() / path.stem()).string();
    EXPECT_EQ(m.ProjectFilePath, base + ".ths");
    EXPECT_EQ(Slurp(work.path() / "zeb.sys"), base + ".dlt\r\n");
  }
}

// The step-by-step mode is the model information's choice for the model it
// opens: a .S2K model, opened without the dialog, after a STAAD model whose
// dialog chose the mode, opens without it.
TEST_F(ModelOpening, TheStepByStepModeIsTheOpeningsOwn) {
  ModelOpeningSteps steps;
  steps.askModelInformation = [](Model& m) {
    m.WizardMode = true;
    return true;
  };
  ASSERT_TRUE(Moteptin(model, ImportFixture("staad_frame.std").string(), kSourceStaad, steps).opened());
  EXPECT_TRUE(model.WizardMode);
  // The same steps are passed, but the dialog is not called for a .S2K name, so its hook cannot
  // set the mode. The true left by the STAAD model has to be cleared by the opening itself.
  ASSERT_TRUE(Moteptin(model, (fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K").string(),
                       kSourceSap2000Text, steps)
                  .opened());
  EXPECT_FALSE(model.WizardMode);
  // A dialog that leaves the box alone opens without it too.
  steps.askModelInformation = [](Model&) { return true; };
  ASSERT_TRUE(Moteptin(model, ImportFixture("staad_frame.std").string(), kSourceStaad, steps).opened());
  EXPECT_FALSE(model.WizardMode);
}

// Cancelling counts as neither success nor failure: there is no notice and no progress window, and
// the SAP90 model stays open with its values.
TEST_F(ModelOpening, CancelledModelInformationChangesNothing) {
  ASSERT_TRUE(Moteptin(model, ImportFixture("sap90_frame.sap").string(), kSourceSap90).opened());
  // The first opening wrote this file. With it removed, its presence at the end would mean that
  // the cancelled opening wrote one.
  fs::remove(work.path() / "zeb.sys");
  const int begun = progress.begun;
  ModelOpeningSteps steps;
  // Both hooks change the Model they are given before the answer is no. Neither the truss kind nor
  // length unit 3 may reach the open model.
  steps.readProjectInfo = [](Model& m, int) { m.ProblemKind = kProblemTruss; };
  steps.askModelInformation = [](Model& m) {
    m.LengthUnit = 3;
    return false;
  };
  const OpeningResult result = Moteptin(model, ImportFixture("staad_frame.std").string(), kSourceStaad, steps);
  EXPECT_EQ(result.outcome, OpeningOutcome::Cancelled);
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_EQ(progress.begun, begun);  // nothing was read
  EXPECT_EQ(model.SourceProgram, kSourceSap90);
  EXPECT_EQ(model.NodeCount(), 8u);
  EXPECT_NE(model.ProblemKind, kProblemTruss);
  EXPECT_NE(model.LengthUnit, 3);
  EXPECT_FALSE(fs::exists(work.path() / "zeb.sys"));
}

TEST_F(ModelOpening, KindZeroTakesTheProjectFilesKindOrKeepsThePreviousOne) {
  const std::string sap90 = ImportFixture("sap90_frame.sap").string();
  // No project file: the previous model's kind reads the new one.
  model.SourceProgram = kSourceSap90;
  ASSERT_TRUE(Moteptin(model, sap90, 0).opened());
  EXPECT_EQ(model.NodeCount(), 8u);
  // The project file names the source; the kind argument reaches it.
  int kindSeen = -1;
  ModelOpeningSteps steps;
  steps.readProjectInfo = [&kindSeen](Model& m, int kind) {
    kindSeen = kind;
    // Plays a project file that names its source. It does so for kind 0 only, because a kind given
    // by the caller needs no such answer.
    if (kind == 0) m.SourceProgram = kSourceStaad;
  };
  ASSERT_TRUE(Moteptin(model, ImportFixture("staad_frame.std").string(), 0, steps).opened());
  // The variable starts at -1, so a hook that was never called cannot pass for one that received
  // 0.
  EXPECT_EQ(kindSeen, 0);
  EXPECT_EQ(model.SourceProgram, kSourceStaad);
  EXPECT_EQ(model.NodeCount(), 5u);
  EXPECT_TRUE(notices.notices.empty());
}

// With kind 0 and no project file the name is tried first, then the previous kind. When neither
// tells anything the opening is refused with one notice and changes nothing.
TEST_F(ModelOpening, KindZeroWithoutAProjectFileTakesTheKindFromTheFileName) {
  // The recent-files list of a fresh start: no project file, no model before.
  struct Case {
    const char* name;
    int previous;
    fs::path path;
    int kind;  // 0: refused
  };
  const fs::path portal = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K";
  // The SAP90 fixture's text under a name without an extension, which is itself enough to tell the
  // kind.
  const fs::path noExtension = models.Write("KHUNG", Slurp(ImportFixture("sap90_frame.sap")));
  const fs::path staad = models.Write("khung.std", Slurp(ImportFixture("staad_frame.std")));
  const fs::path unknown = models.Write("khung.txt", Slurp(portal));
  const Case cases[] = {
      {"SAP2000 text on a fresh start", 0, portal, kSourceSap2000Text},
      {"the name tells over the previous kind", kSourceStaad, portal, kSourceSap2000Text},
      {"no extension is SAP90", 0, noExtension, kSourceSap90},
      {"STAAD in lower case", kSourceQix, staad, kSourceStaad},
      {"a name that tells nothing keeps the previous kind", kSourceSap2000Text, unknown, kSourceSap2000Text},
      {"a name that tells nothing on a fresh start", 0, unknown, 0},
      {"the name the recent-files entry had before (.sap)", 0, ImportFixture("sap90_frame.sap"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notices.notices.clear();
    Model m;
    m.WorkingDir = work.path().string();
    // The previous kind; 0 stands for a fresh start with no model before.
    m.SourceProgram = static_cast<std::uint8_t>(c.previous);
    m.LengthUnit = 0;
    m.ForceUnit = 0;
    ModelOpeningSteps steps;
    steps.askModelInformation = [](Model&) { return true; };
    const OpeningResult result = Moteptin(m, c.path.string(), 0, steps);
    if (c.kind == 0) {
      EXPECT_EQ(result.outcome, OpeningOutcome::Failed);
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_EQ(notices.notices[0], "Không xác định được loại sơ đồ của tệp tin " + c.path.string() + ".");
      EXPECT_EQ(m.SourceProgram, c.previous);
      EXPECT_TRUE(m.ModelPath.empty());
      // Means something only because each successful case removes the file at the end of its pass;
      // otherwise one from an earlier case would be found here.
      EXPECT_FALSE(fs::exists(work.path() / "zeb.sys"));
      EXPECT_FALSE(progress.running);
      continue;
    }
    ASSERT_TRUE(result.opened()) << (notices.notices.empty() ? "" : notices.notices[0]);
    EXPECT_EQ(m.SourceProgram, c.kind);
    EXPECT_GT(m.NodeCount(), 0u);
    fs::remove(work.path() / "zeb.sys");
  }
}

TEST_F(ModelOpening, ATextModelWithoutAProjectFileTakesItsUnitsFromItsSystemLine) {
  // The portal says LENGTH=M FORCE=TON; the model before had none.
  model.LengthUnit = 0;
  model.ForceUnit = 0;
  ASSERT_TRUE(
      Moteptin(model, (fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K").string(), kSourceSap2000Text)
          .opened());
  EXPECT_EQ(model.LengthUnit, kLengthM);
  EXPECT_EQ(model.ForceUnit, kForceT);
  // A model in centimetres and kilonewtons after it.
  const fs::path cm = models.Write("cm.S2K", "SYSTEM\nDOF=UX,UZ,RY  LENGTH=CM  FORCE=KN\n\nJOINT\n1 X=0 Y=0 Z=0\n"
                                             "2 X=0 Y=0 Z=300\n\nFRAME\n1 J=1,2\n");
  // The portal left metres and tonnes in the model, so units carried over from it would fail the
  // two checks below.
  ASSERT_TRUE(Moteptin(model, cm.string(), 0).opened());
  EXPECT_EQ(model.LengthUnit, kLengthCm);
  EXPECT_EQ(model.ForceUnit, kForceKn);
}

TEST_F(ModelOpening, ProjectBlocksAreReadAfterTheModelAndBeforeTheProgressWindowCloses) {
  bool sawModel = false, progressOpen = false;
  ModelOpeningSteps steps;
  // The hook only records what it sees, and the checks follow after the opening. Both flags start
  // false, so a hook that is never called fails the test.
  steps.readProjectBlocks = [&](Model& m) {
    // The joints, the load case and the load-case list must be in place by now, since project
    // blocks are read into a model that already has them: 1 load case without combinations needs 2
    // list entries.
    sawModel = m.NodeCount() == 5 && m.LoadCaseCount == 1 &&
               m.LoadCases.size() == static_cast<std::size_t>(m.LoadCaseCount + m.CombinationCount + 1);
    progressOpen = progress.running;
  };
  ASSERT_TRUE(Moteptin(model, ImportFixture("staad_frame.std").string(), kSourceStaad, steps).opened());
  EXPECT_TRUE(sawModel);
  EXPECT_TRUE(progressOpen);
  EXPECT_FALSE(progress.running);
}

// The example opened first names its project, reverses the wind and designs
// under TCXDVN 356:2005; a model without a project file opened after it
// starts from the defaults: no name to head its reports, no reversal, the
// first concrete code. Before, it kept the example's.
TEST_F(ModelOpening, AModelWithoutAProjectFileTakesNothingOfTheModelOpenedBefore) {
  const std::string frame = "SYSTEM\nDOF=UX,UZ,RY  LENGTH=M  FORCE=TON\n\nJOINT\n1 X=0 Y=0 Z=0\n"
                            "2 X=0 Y=0 Z=3\n\nFRAME\n1 J=1,2\n";
  const fs::path example = models.Write("example.S2K", frame);
  // The project file shares folder and stem with its model, which is how the opening finds it:
  // example.S2K leads to example.ths. The other model gets none.
  models.Write("example.ths", "THONGTIN\r\nBAITOAN=PHANG DONVI=T,M\r\nTENCT=Nhà làm việc\r\nTENCQ=Công ty A\r\n"
                              "TENCB=Kỹ sư B\r\n\r\nTOHOP 2\r\nKTH=3\r\n   1=TT\r\n   1       1,1.1\r\n\r\n"
                              "THIETKE 4\r\nKETTHUC\r\n");
  const fs::path other = models.Write("other.S2K", frame);
  ModelOpeningSteps steps;
  // Reads from the Model's own ProjectFilePath, so the opening must have set that path before it
  // calls this hook.
  steps.readProjectInfo = [](Model& m, int kind) { ReadProjectInfo(m, m.ProjectFilePath, kind); };
  steps.readProjectBlocks = [](Model& m) {
    ReadCombinationBlock(m, m.ProjectFilePath);
    ReadDesignBlocks(m, m.ProjectFilePath);
  };
  ASSERT_TRUE(Moteptin(model, example.string(), 0, steps).opened());
  // These three assertions prove that the first model really brought something to lose; without
  // them the checks for defaults could pass on values that were never set.
  ASSERT_EQ(model.ProjectName, "Nhà làm việc");
  ASSERT_EQ(model.LoadGroupCount(), 1u);
  ASSERT_EQ(model.DesignCode, kCode356);
  model.ReverseWindSwitch = true;  // ticked in the load-case dialog
  model.GradeCodeUnderSteel = kCode356;
  // The same hooks run again, this time with a path where no project file exists, so they have
  // nothing to fill in and the defaults must already be there.
  ASSERT_TRUE(Moteptin(model, other.string(), 0, steps).opened());
  EXPECT_EQ(model.ProjectName, "");
  EXPECT_EQ(model.OrganisationName, "");
  EXPECT_EQ(model.EngineerName, "");
  EXPECT_FALSE(model.ReverseWindSwitch);
  EXPECT_EQ(model.CombinationCode, kCombination2737);
  EXPECT_EQ(model.LoadGroupCount(), 0u);
  EXPECT_EQ(model.DesignCode, kCode5574);
  EXPECT_EQ(model.GradeCodeUnderSteel, 0);
  // The key followed directly by the line end means that the project name is written out empty, so
  // the old one does not return through the saved file.
  EXPECT_EQ(ProjectInfoText(model).find("TENCT=\r\n") != std::string::npos, true);
}

// Model A designed and its frame taken for drawing: its column stacks,
// continuous beams, frame parameters, design reports and tie beams. Model B,
// never designed, opened next starts from none of them: kept, Drawings >
// Frame wrote A's 30 x 40 columns into B's files and the column-results
// command opened A's report.
TEST_F(ModelOpening, AModelOpenedKeepsNothingBuiltOnTheModelBefore) {
  const std::string frame = "SYSTEM\nDOF=UX,UZ,RY  LENGTH=M  FORCE=TON\n\nJOINT\n1 X=0 Y=0 Z=0\n"
                            "2 X=0 Y=0 Z=3\n\nFRAME\n1 J=1,2\n";
  const fs::path a = models.Write("A.S2K", frame);
  const fs::path b = models.Write("B.S2K", frame);
  ASSERT_TRUE(Moteptin(model, a.string(), kSourceSap2000Text).opened());
  // Empty entries are enough, since the checks below look at the counts only. Both models have the
  // same text, so a difference between them cannot hide a leftover.
  model.ColumnStacks.resize(2);
  model.ContinuousBeams.resize(2);
  model.FrameSpecs.resize(2);
  // These files need not exist; what matters is that the stored paths are empty after the next
  // opening.
  model.FrameDataPaths[0] = (models.path() / "A1.slv").string();
  model.DesignReportPaths[kRcColumnReport] = (models.path() / "A.tct").string();
  model.TieBeams.resize(2);
  ASSERT_TRUE(Moteptin(model, b.string(), kSourceSap2000Text).opened());
  EXPECT_EQ(model.ColumnStackCount(), 0u);
  EXPECT_EQ(model.ContinuousBeamCount(), 0u);
  EXPECT_EQ(model.FrameSpecCount(), 0u);
  EXPECT_EQ(model.FrameDataPaths[0], "");
  EXPECT_EQ(model.DesignReportPaths[kRcColumnReport], "");
  EXPECT_EQ(model.TieBeamCount(), 0u);
}

// A text model with shells, then one of frames only, in the same program:
// before, the second kept the first one's switch, so its project file got
// empty slab and wall blocks and its combination looked for shell forces
// it does not have.
TEST_F(ModelOpening, ASecondTextModelDoesNotKeepTheFirstOnesShellSwitch) {
  // Everything the two models have in common. The first adds a shell section and one shell, the
  // second is this text alone.
  const std::string head = "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON\n\nJOINT\n1 X=0 Y=0 Z=0\n"
                           "2 X=0 Y=0 Z=3\n3 X=4 Y=0 Z=0\n4 X=4 Y=0 Z=3\n\nFRAME\n1 J=1,2\n2 J=2,4\n";
  const fs::path withShells =
      models.Write("withshells.S2K", head + "\nSHELL SECTION\n  NAME=SL  TH=0.2\n\nSHELL\n1 J=1,2,4,3 SEC=SL\n");
  const fs::path framesOnly = models.Write("frame2.S2K", head);
  // A model-information dialog unticked the frames before.
  model.ReadFramesSwitch = false;
  // Both switches are off at this point, shells by the fixture's set-up and frames by the line
  // above. Their values after the opening must therefore come from the model's text.
  ASSERT_TRUE(Moteptin(model, withShells.string(), kSourceSap2000Text).opened());
  EXPECT_TRUE(model.ReadShellsSwitch);
  EXPECT_EQ(model.ShellCount(), 1u);
  EXPECT_EQ(model.ElementCount(), 2u) << "a text model reads its frames";
  ASSERT_TRUE(Moteptin(model, framesOnly.string(), kSourceSap2000Text).opened());
  EXPECT_FALSE(model.ReadShellsSwitch);
  EXPECT_EQ(model.ShellCount(), 0u);
  EXPECT_EQ(model.ElementCount(), 2u);
  model.DesignCode = kCode5574;
  const std::string blocks = DesignBlocksText(model);
  // With no shells to read, neither block may appear in the text. The whole text is printed when
  // one does.
  EXPECT_EQ(blocks.find("TKSANBTCT"), std::string::npos) << blocks;
  EXPECT_EQ(blocks.find("TKVACHBTCT"), std::string::npos) << blocks;
}

TEST_F(ModelOpening, AHandOverFileThatCannotBeWrittenIsReportedAndTheOpeningGoesOn) {
  // A folder with something in it takes the file's name, so the file can neither be opened for
  // writing nor put there by a simple remove.
  fs::create_directories(work.path() / "zeb.sys" / "in the way");
  ASSERT_TRUE(Moteptin(model, ImportFixture("staad_frame.std").string(), kSourceStaad).opened());
  // One notice and a successful result together: losing the hand-over file does not undo a model
  // that was read.
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không mở được tệp tin \"zeb.sys\".");
  EXPECT_EQ(model.NodeCount(), 5u);
}

TEST_F(ModelOpening, AWorkingFolderThatIsGoneStopsTheOpeningBeforeAnythingChanges) {
  // This folder is never created, so it cannot become the current directory.
  model.WorkingDir = (work.path() / "gone").string();
  // Differs from the kind asked for below, so a source set too early would be noticed.
  model.SourceProgram = kSourceQix;
  EXPECT_EQ(Moteptin(model, ImportFixture("staad_frame.std").string(), kSourceStaad).outcome,
            OpeningOutcome::Failed);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(model.SourceProgram, kSourceQix);
  EXPECT_EQ(progress.begun, 0);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

TEST(FileMenuRules, OpenPreselectsTheOpenModelsKindAndTheFilterPositionGivesTheKind) {
  struct Case {
    int source, index;
  };
  // Kinds 1 to 7 sit one position lower, such as 4 at 3. A value outside that range, 0 or 9 here,
  // falls back to position 5.
  for (const Case c : {Case{0, 5}, Case{1, 0}, Case{4, 3}, Case{5, 4}, Case{6, 5}, Case{7, 6}, Case{9, 5}})
    EXPECT_EQ(ModelFilterIndex(c.source), c.index) << c.source;
  // Position + 1 is the kind the opening gets.
  const std::vector<FileFilterEntry> filter = ParseFileFilter(kModelFileFilter);
  ASSERT_EQ(filter.size(), 7u);
  struct Masked {
    const char* name;
    int kind;  // the first entry whose masks show the file
  };
  for (const Masked m : {Masked{"KHUNG", 1}, Masked{"nha.std", 2}, Masked{"a.QIX", 3}, Masked{"p.$2K", 4},
                         Masked{"FRAMES.S2K", 4}, Masked{"x.MDB", 5}}) {
    int kind = 0;
    // Stops at the first entry that shows the file. Three entries share the .mdb mask, so "x.MDB"
    // ends at position 4 and gives kind 5.
    for (std::size_t i = 0; i < filter.size() && kind == 0; ++i)
      if (MatchesAnyFileMask(m.name, filter[i].masks)) kind = static_cast<int>(i) + 1;
    EXPECT_EQ(kind, m.kind) << m.name;
  }
  // The two later database entries show the same file, so for an .mdb model the chosen filter
  // position has to tell the kind, not the name.
  EXPECT_TRUE(MatchesAnyFileMask("x.mdb", filter[5].masks));
  EXPECT_TRUE(MatchesAnyFileMask("x.mdb", filter[6].masks));
}

TEST(FileMenuRules, ExportWritesDxfBesideTheChosenName) {
  struct Case {
    const char* chosen;
    const char* target;
  };
  // Only the last extension of the file name is replaced, whatever its case: "nha.v2.DXF" keeps
  // ".v2", and the dot in the folder "/d.v1" is left alone. A name without an extension gets .dxf
  // added.
  for (const Case c : {Case{"/d/Khung.DWG", "/d/Khung.dxf"}, Case{"/d/Khung", "/d/Khung.dxf"},
                       Case{"/d.v1/Khung.dxf", "/d.v1/Khung.dxf"}, Case{"/d/nha.v2.DXF", "/d/nha.v2.dxf"}})
    EXPECT_EQ(ExportTargetPath(c.chosen), c.target) << c.chosen;
}

}  // namespace
}  // namespace zeb
