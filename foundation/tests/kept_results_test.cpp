// Every kept result follows the steps before it. A one-column building is
// written as SAP2000 7.42 writes it (text model and output), read by its own
// readers, and taken through the menus' routines in the orders an engineer
// works: edit the load groups, combine, combine the reactions, design the
// foundations, analyse again outside. After each change the result a later
// step reads equals the same step's on a fresh model, or the program says it
// is stale.
//
// The building: column 1 from joint 1 (0, 0, 0), fixed, to joint 2 (0, 0, 3),
// 0.3 x 0.4 m; one load case DEAD. The output gives the column an axial force
// P = -n T at its three stations and the support a vertical reaction F3 = r T.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "combination/combine.h"
#include "combination/reactions.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/progress.h"
#include "cad/draw.h"
#include "foundation/detail_drawing.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_parameters.h"
#include "foundation/pile_type_input.h"
#include "foundation/soil_input.h"
#include "design/rc/frame_design.h"
#include "combination/combination_input.h"
#include "foundation/tests/foundation_fixture.h"
#include "import/model_kinds.h"
#include "import/sap2000_text_model.h"
#include "import/tests/reader_test_util.h"
#include "project/model_opening.h"
#include "project/project_file.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%12.3f", v);
  return text;
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The text model; `depth` the column's section depth (m).
void WriteModel(const fs::path& path, double depth) {
  Write(path, "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON\n\nJOINT\n 1 X=0 Y=0 Z=0\n 2 X=0 Y=0 Z=3\n\n"
              "RESTRAINT\n ADD=1 DOF=U1,U2,U3,R1,R2,R3\n\nFRAME SECTION\n  NAME=C1  SH=R  T=" +
                  std::to_string(depth) + ",0.3\n\nFRAME\n 1  J=1,2  SEC=C1  NSEG=2\n\nLOAD\n  NAME=DEAD\n\n"
                  "OUTPUT\n  ELEM=FRAME  TYPE=FORCE  LOAD=DEAD\n  ELEM=JOINT  TYPE=REAC  LOAD=DEAD\nEND\n");
}

// One output line of CRLF text.
void Line(std::string& out, const std::string& s) { out += s + "\r\n"; }

// The head of an output file `name` and its reactions table, a joint a line
// (F1 F2 F3 M1 M2 M3).
std::string OutputWithReactions(const std::string& name, const std::vector<std::vector<double>>& joints) {
  std::string out;
  Line(out, " SAP2000 v7.42  File: " + name + "  Ton-m Units                          PAGE 1");
  Line(out, " December 13, 2026  10:00");
  Line(out, "");
  Line(out, " R E S T R A I N T   F O R C E S   ( R E A C T I O N S )");
  Line(out, "");
  Line(out, " LOAD DEAD");
  Line(out, "");
  Line(out, " JOINT       F1          F2          F3          M1          M2          M3");
  Line(out, "");
  Line(out, "");
  for (std::size_t j = 0; j < joints.size(); ++j) {
    std::string row = "     " + std::to_string(j + 1);
    for (double v : joints[j]) row += Num(v);
    Line(out, row);
  }
  Line(out, "");
  return out;
}

// The output: the support's reaction F3 = r, the column's P = -n.
void WriteOutput(const fs::path& path, double r, double n) {
  std::string out = OutputWithReactions("COT", {{0, 0, r, 0, 0, 0}});
  Line(out, " F R A M E   E L E M E N T   F O R C E S");
  Line(out, "");
  Line(out, " ELEM     1   ==================   LENGTH =       3.000");
  Line(out, "");
  Line(out, "   LOAD DEAD");
  Line(out, "     REL DIST      P          V2         V3         T          M2         M3");
  for (const char* at : {"      0.000", "      1.500", "      3.000"})
    Line(out, std::string(at) + Num(-n) + Num(0) + Num(0) + Num(0) + Num(0) + Num(0));
  Line(out, "");
  Write(path, out);
}

Knhomtai Group(float factor) {
  Knhomtai g;
  g.Terms[++g.TermCount] = {1, {}, factor, 1};
  return g;
}

struct Building {
  TempFolder dir;
  fs::path model = dir.path() / "COT.S2K";
  fs::path output = dir.path() / "COT.OUT";
  Model m;

  // Opened as the opening does: read, the file stamped, nothing stale; the
  // groups typed directly, one group `factor` x DEAD.
  Building(double r, double n, float factor) {
    WriteModel(model, 0.4);
    WriteOutput(output, r, n);
    ScopedProgressRecorder progress;
    ReadSap2000TextChain(m, model.string());
    const Model soil = test::SmallModel();
    m.Boreholes = soil.Boreholes;
    m.PileTypes = soil.PileTypes;
    m.SourceProgram = kSourceSap2000Text;
    m.ProblemKind = kProblemSpace;
    m.ModelPath = model.string();
    m.AnalysisDataPath = output.string();
    m.CombinedColumnCount = 12;
    m.FirstCombinedColumn = 1;
    for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
      m.Elements[i].Selected = 1;
      m.Elements[i].MemberKind = kMemberColumn;
    }
    m.CombinationInputMode = kInputDirectGroups;
    m.LoadGroups = {Knhomtai{}, Group(factor)};
    m.LongTermLoadCase = 1;
    ModelOpened(m, StampOf(model));
  }
};

// The axial force the combination stores for the column at its foot: the
// long-term group's row. Its P column is the largest in size of the row.
double CombinedAxial(const Model& m) {
  const Kpt& e = m.Elements[1];
  if (e.LongTermForces.size() < 2) return NAN;
  double p = 0;
  for (float v : e.LongTermForces[1]) p = std::fabs(v) > std::fabs(p) ? v : p;
  return std::fabs(p);
}

// The engineer's pile-cap data on the foundation the combination made.
void GivePileCapData(Model& m) {
  ASSERT_EQ(m.FoundationCount(), 1u);
  KMong& f = m.Foundations[1];
  KMong cap = test::PileCapData();
  cap.Joint = f.Joint;
  cap.ReactionRows = f.ReactionRows;
  cap.ColumnBlocks = f.ColumnBlocks;
  f = cap;
}

std::string Said(const ScopedNoticeRecorder& notices) {
  std::string all;
  for (const std::string& n : notices.notices) all += n + "\n";
  return all;
}

bool Told(const ScopedNoticeRecorder& notices, const std::string& text) {
  for (const std::string& n : notices.notices)
    if (n.find(text) != std::string::npos) return true;
  return false;
}

// Every result built in the engineer's order: Combine, the reaction
// combination, the pile-cap data given (on pile type `pileType`; 0 the
// data's own) and Foundation > Design.
void CombineAndDesignCap(Model& m, const ScopedNoticeRecorder& notices, std::uint8_t pileType = 0) {
  ASSERT_TRUE(CombineElementForces(m)) << Said(notices);
  ASSERT_TRUE(CombineSupportReactions(m)) << Said(notices);
  GivePileCapData(m);
  if (pileType != 0) m.Foundations[1].PileTypeIndex = pileType;
  DesignFoundations(m, 1);
}

// Column 1's cover a typed in the concrete column design data dialog.
void GiveColumnCover(Model& m, float cover) {
  m.Elements[1].Selected = 1;
  m.ElementBuffer = m.Elements[1];
  m.ElementBuffer.CoverA1 = cover;
  ASSERT_EQ(ApplyElementDesignData(m, kMemberColumn, kDesignConcrete, kConcreteColumnFields), 1u);
}

// Combined, the cap designed, then the frame designed and its drawing data
// taken.
void CombineAndDesignCapAndFrame(Model& m, const ScopedNoticeRecorder& notices) {
  ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(m, notices));
  ResultBuilt(m, KeptResult::FrameDesign);
  ResultBuilt(m, KeptResult::FrameDrawingData);
}

// A design after the groups are edited: 10 x DEAD with P = -10 T gives
// N = 100 T; the group confirmed as 13 x DEAD must give 13 x 10 = 130 T, as
// a fresh model combined with 13 gives. Design combines first only while
// the forces are not combined, so the confirmed dialog must clear the flag.
TEST(KeptResults, ConfirmedGroupsMakeTheCombinationStaleAndDesignCombinesAgain) {
  GlobalEngineeringTables() = test::BuiltInTables();
  Building b(100, 10, 10);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_TRUE(CombineElementForces(b.m));
  EXPECT_NEAR(CombinedAxial(b.m), 100, 0.01);  // 10 x 10
  ASSERT_TRUE(b.m.ForcesCombined);

  // The direct-group dialog's OK with the group typed again as 13 x DEAD.
  ASSERT_EQ(ConfirmDirectGroups(b.m, {Knhomtai{}, Group(13)}, "1"), DirectConfirm::Applied);
  EXPECT_FALSE(b.m.ForcesCombined);  // was left 1: design took N 100
  EXPECT_TRUE(IsStale(b.m, KeptResult::CombinedForces));
  // Design > Design combines first (CombinedFirst) and reads 13 x 10 = 130.
  ASSERT_TRUE(CombineElementForces(b.m));
  Building fresh(100, 10, 13);
  ASSERT_TRUE(CombineElementForces(fresh.m));
  EXPECT_NEAR(CombinedAxial(b.m), 130, 0.01);
  EXPECT_NEAR(CombinedAxial(b.m), CombinedAxial(fresh.m), 1e-3);
}

// A 2-pile cap designed at 100 T (60 T piles): (100 + cap) / 2 stays under
// 60 T for a cap under 20 T. The reactions combined again at 250 T: a cap
// needs at least 250 / 60 = 4.17, so 5 piles, whatever it weighs; the 2-pile
// design kept would carry (250 + 2.7) / 2 = 126 T a pile. The new reactions
// clear the design (shown undesigned, said), and the design run then gives
// what a fresh model combined at 250 T gives.
TEST(KeptResults, ReactionsCombinedAgainClearTheFoundationDesignAndSaySo) {
  GlobalEngineeringTables() = test::BuiltInTables();
  Building b(100, 10, 1);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(b.m, notices));
  EXPECT_NEAR(b.m.Foundations[1].ReactionRows[5][2], 100, 0.01);
  ASSERT_EQ(b.m.Foundations[1].PileCapOk, 1);
  ASSERT_EQ(b.m.Foundations[1].PileCount(), 2u);

  // Analysed again outside at 250 T; Combine, then the reaction combination.
  WriteOutput(b.output, 250, 25);
  ASSERT_TRUE(CombineElementForces(b.m));
  ASSERT_TRUE(CombineSupportReactions(b.m)) << Said(notices);
  const KMong& f = b.m.Foundations[1];
  EXPECT_NEAR(f.ReactionRows[5][2], 250, 0.01);
  EXPECT_EQ(f.PileCapOk, 0);      // was 1
  EXPECT_EQ(f.PileCount(), 0u);   // was 2 piles at 126 T each
  EXPECT_EQ(f.FoundationKind, kFoundationPileCap);  // the engineer's data stay
  EXPECT_EQ(f.PileTypeIndex, 1);
  EXPECT_TRUE(Told(notices, "đã bị xoá")) << (notices.notices.empty() ? "" : notices.notices.back());
  EXPECT_TRUE(IsStale(b.m, KeptResult::FoundationDesign));

  DesignFoundations(b.m, 1);
  Building fresh(250, 25, 1);
  ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(fresh.m, notices));
  EXPECT_GE(f.PileCount(), 5u);
  EXPECT_EQ(f.PileCount(), fresh.m.Foundations[1].PileCount());
  EXPECT_EQ(f.PileCapOk, fresh.m.Foundations[1].PileCapOk);
  EXPECT_FALSE(IsStale(b.m, KeptResult::FoundationDesign));
}

// Combine alone after the groups changed: the reactions still hold 1 x 100;
// the foundation design says they are older than the combination and
// changes nothing, until the reactions are combined again (1.5 x 100 = 150).
TEST(KeptResults, FoundationDesignTellsReactionsOlderThanTheCombination) {
  GlobalEngineeringTables() = test::BuiltInTables();
  Building b(100, 10, 1);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(b.m, notices));
  ASSERT_EQ(b.m.Foundations[1].PileCount(), 2u);

  ASSERT_EQ(ConfirmDirectGroups(b.m, {Knhomtai{}, Group(1.5f)}, "1"), DirectConfirm::Applied);
  ASSERT_TRUE(CombineElementForces(b.m));
  notices.notices.clear();
  DesignFoundations(b.m, 1);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], kReactionsOlderText);
  ASSERT_TRUE(CombineSupportReactions(b.m)) << Said(notices);
  EXPECT_NEAR(b.m.Foundations[1].ReactionRows[5][2], 150, 0.01);
  notices.notices.clear();
  DesignFoundations(b.m, 1);
  EXPECT_FALSE(Told(notices, kReactionsOlderText));
  EXPECT_EQ(b.m.Foundations[1].PileCapOk, 1);  // (150 + cap) / 3 < 60
}

// The model file analysed again outside while open (the column 0.25 deep
// now, so the file's size changes): Combine and the reaction combination
// refuse and ask for the model to be reopened; nothing combined changes.
TEST(KeptResults, AModelFileChangedOutsideIsRefusedUntilReopened) {
  Building b(100, 10, 1);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_TRUE(CombineElementForces(b.m));
  WriteModel(b.model, 0.25);
  WriteOutput(b.output, 120, 12);
  EXPECT_FALSE(CombineElementForces(b.m));
  EXPECT_FALSE(CombineSupportReactions(b.m));
  ASSERT_GE(notices.notices.size(), 2u);
  EXPECT_EQ(notices.notices[0], ModelFileChangedText(b.model.string()));
  EXPECT_NEAR(CombinedAxial(b.m), 10, 0.01);  // the run at opening's file stays
  EXPECT_EQ(b.m.FoundationCount(), 0u);
}

// A basement held by its walls: fixed bases at joints 1 (0, 0, 0) and 3
// (6, 0, 0), the ground joints 2 (0, 0, 3) and 4 (6, 0, 3) held in U1/U2
// only. Columns 1 (1-2) and 3 (3-4) and beam 6 (2-4), given design data,
// reach the ground joints; element 5 (1-3) joins the two bases. Every joint
// reports reactions, so all four carry a foundation record; only element 5
// lies between two foundations at the foundations' level (Z 0), so it alone
// becomes a tie beam, and, having had design data, it is named.
TEST(KeptResults, OnlyAnElementBetweenFoundationsAtTheirLevelBecomesATieBeam) {
  TempFolder dir;
  const fs::path model = dir.path() / "HAM.S2K", output = dir.path() / "HAM.OUT";
  Write(model, "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON\n\nJOINT\n 1 X=0 Y=0 Z=0\n 2 X=0 Y=0 Z=3\n"
               " 3 X=6 Y=0 Z=0\n 4 X=6 Y=0 Z=3\n\nRESTRAINT\n ADD=1,3 DOF=U1,U2,U3,R1,R2,R3\n ADD=2,4 DOF=U1,U2\n\n"
               "FRAME SECTION\n  NAME=C1  SH=R  T=0.4,0.3\n\nFRAME\n 1  J=1,2  SEC=C1  NSEG=2\n"
               " 3  J=3,4  SEC=C1  NSEG=2\n 5  J=1,3  SEC=C1  NSEG=2\n 6  J=2,4  SEC=C1  NSEG=2\n\n"
               "LOAD\n  NAME=DEAD\n\nOUTPUT\n  ELEM=FRAME  TYPE=FORCE  LOAD=DEAD\n  ELEM=JOINT  TYPE=REAC  LOAD=DEAD\nEND\n");
  Write(output, OutputWithReactions("HAM", {{-2, 0, 50, 0, 3, 0}, {2, 0, 0, 0, 0, 0}, {-2, 0, 50, 0, 3, 0},
                                              {2, 0, 0, 0, 0, 0}}));
  ScopedProgressRecorder progress;
  Model m;
  ReadSap2000TextChain(m, model.string());
  m.SourceProgram = kSourceSap2000Text;
  m.ProblemKind = kProblemSpace;
  m.ModelPath = model.string();
  m.AnalysisDataPath = output.string();
  m.CombinationInputMode = kInputDirectGroups;
  m.LoadGroups = {Knhomtai{}, Group(1)};
  m.LongTermLoadCase = 1;
  ASSERT_EQ(m.ElementCount(), 4u);
  for (std::size_t e = 1; e <= m.ElementCount(); ++e) {
    Kpt& el = m.Elements[e];
    el.MemberKind = m.Nodes[el.JointI].Z == m.Nodes[el.JointJ].Z ? kMemberBeam : kMemberColumn;
    el.DesignKind = kDesignConcrete;
  }
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(CombineSupportReactions(m)) << Said(notices);
  ASSERT_EQ(m.FoundationCount(), 4u);
  ASSERT_EQ(m.TieBeamCount(), 1u);
  const Kpt& tie = m.Elements[m.TieBeams[1].Element];
  EXPECT_EQ(tie.Number, 5u);
  EXPECT_EQ(tie.MemberKind, kMemberTieBeam);
  for (std::size_t e = 1; e <= m.ElementCount(); ++e) {
    const Kpt& el = m.Elements[e];
    SCOPED_TRACE(el.Number);
    // Columns 1 and 3 and beam 6 were made tie beams.
    const std::uint8_t kind = el.Number == 5 ? kMemberTieBeam : el.Number == 6 ? kMemberBeam : kMemberColumn;
    EXPECT_EQ(el.MemberKind, kind);
  }
  EXPECT_TRUE(Told(notices, "giằng móng, số liệu thiết kế cấu kiện của chúng không còn dùng: 5"))
      << (notices.notices.empty() ? "" : notices.notices.back());
}

// The model saved (project file) and opened again through the opening the
// menu runs, its project file read back; with `other` given, that model is
// opened in between, as File > Open of another model does.
// The opening File > Open runs, reading the model's project file.
ModelOpeningSteps ProjectOpeningSteps() {
  ModelOpeningSteps steps;
  steps.readProjectInfo = [](Model& m, int kind) { ReadProjectInfo(m, m.ProjectFilePath, kind); };
  steps.readProjectBlocks = [](Model& m) {
    ReadCombinationBlock(m, m.ProjectFilePath);
    ReadDesignBlocks(m, m.ProjectFilePath);
  };
  steps.writeHandOver = false;
  return steps;
}

void SaveAndReopen(Building& b, const Building* other) {
  b.m.ProjectFilePath = ProjectFilePathFor(b.model).string();
  ASSERT_TRUE(WriteDesignDataFile(b.m, b.m.ProjectFilePath));
  const ModelOpeningSteps steps = ProjectOpeningSteps();
  if (other != nullptr) {
    ASSERT_TRUE(Moteptin(b.m, other->model.string(), kSourceSap2000Text, steps).opened());
  }
  ASSERT_TRUE(Moteptin(b.m, b.model.string(), kSourceSap2000Text, steps).opened());
}

// One sweep over the orders of work: each kept result, each step it is
// built from changed after it, then the step that reads it. The reading
// step gives the fresh model's result or says the result is stale, and
// says the same after the model is saved and opened again (another model
// opened in between or not): a reopening never makes a stale result
// current, nor a current one stale (the soil report aside, whose designs
// no opening reads back).
TEST(KeptResults, SweepEveryKeptResultFollowsEveryStepBeforeIt) {
  GlobalEngineeringTables() = test::BuiltInTables();
  using K = KeptResult;
  enum Change {
    EditGroups, ApplyOptions, Combine, CombineReactions, DesignFoundation, DesignFrame, AnalyseOutside, EditPileType,
    EditBorehole, EditDesignData, ChangeCode, GroupsThenDrawingData, Reopen
  };
  struct Case {
    const char* name;
    Change change;
    K result;      // the kept result read after the change
    bool stale;    // whether the change makes it stale
  };
  const Case cases[] = {
      {"groups -> combined forces", EditGroups, K::CombinedForces, true},
      {"options -> combined forces", ApplyOptions, K::CombinedForces, true},
      {"groups -> reactions", EditGroups, K::Reactions, true},
      {"combine -> reactions", Combine, K::Reactions, true},
      {"groups -> foundation design", EditGroups, K::FoundationDesign, true},
      {"reactions -> foundation design", CombineReactions, K::FoundationDesign, true},
      {"reactions -> soil analysis", CombineReactions, K::SoilAnalysis, true},
      {"foundation design -> soil analysis", DesignFoundation, K::SoilAnalysis, true},
      {"combine -> frame design", Combine, K::FrameDesign, true},
      {"frame design -> drawing data", DesignFrame, K::FrameDrawingData, true},
      {"groups -> frame drawing data", EditGroups, K::FrameDrawingData, true},
      {"model file -> combination", AnalyseOutside, K::ModelFile, true},
      {"combine -> combined forces", Combine, K::CombinedForces, false},
      {"reactions -> reactions", CombineReactions, K::Reactions, false},
      {"reactions -> combined forces", CombineReactions, K::CombinedForces, false},
      {"foundation design -> reactions", DesignFoundation, K::Reactions, false},
      {"frame design -> combined forces", DesignFrame, K::CombinedForces, false},
      {"foundation design -> frame drawing data", DesignFoundation, K::FrameDrawingData, false},
      {"pile type -> foundation design", EditPileType, K::FoundationDesign, true},
      {"pile type -> soil analysis", EditPileType, K::SoilAnalysis, true},
      {"pile type -> frame design", EditPileType, K::FrameDesign, false},
      {"borehole -> foundation design", EditBorehole, K::FoundationDesign, true},
      {"borehole -> soil analysis", EditBorehole, K::SoilAnalysis, true},
      {"borehole -> reactions", EditBorehole, K::Reactions, false},
      {"design data -> frame design", EditDesignData, K::FrameDesign, true},
      {"design data -> frame drawing data", EditDesignData, K::FrameDrawingData, true},
      {"design data -> foundation design", EditDesignData, K::FoundationDesign, false},
      {"design data -> combined forces", EditDesignData, K::CombinedForces, false},
      {"code -> frame design", ChangeCode, K::FrameDesign, true},
      {"code -> frame drawing data", ChangeCode, K::FrameDrawingData, true},
      {"code -> reactions", ChangeCode, K::Reactions, false},
      {"drawing data over a stale design", GroupsThenDrawingData, K::FrameDrawingData, true},
      {"groups -> shell design", EditGroups, K::ShellDesign, true},
      {"code -> shell design", ChangeCode, K::ShellDesign, true},
      {"design data -> shell design", EditDesignData, K::ShellDesign, false},
      {"reopen -> soil analysis", Reopen, K::SoilAnalysis, true},
      {"reopen -> frame design", Reopen, K::FrameDesign, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Building b(100, 10, 1);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    // Every result built once, in the engineer's order.
    ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(b.m, notices));
    ResultBuilt(b.m, K::SoilAnalysis);  // the soil run's report written
    ResultBuilt(b.m, K::FrameDesign);
    ResultBuilt(b.m, K::FrameDrawingData);
    ResultBuilt(b.m, K::ShellDesign);  // the slabs and walls designed
    for (std::size_t r = 0; r < static_cast<std::size_t>(K::Count); ++r)
      ASSERT_FALSE(IsStale(b.m, static_cast<K>(r))) << r;
    switch (c.change) {
      case EditGroups:
        ASSERT_EQ(ConfirmDirectGroups(b.m, {Knhomtai{}, Group(1.2f)}, "1"), DirectConfirm::Applied);
        break;
      case ApplyOptions:
        ApplyCombinationOptions(b.m, {true, true, true, true, true, false}, {}, true);
        break;
      case Combine:
        ASSERT_TRUE(CombineElementForces(b.m));
        break;
      case CombineReactions:
        ASSERT_TRUE(CombineSupportReactions(b.m)) << Said(notices);
        break;
      case DesignFoundation:
        DesignFoundations(b.m, 1);
        break;
      case DesignFrame:
        ResultBuilt(b.m, K::FrameDesign);
        break;
      case AnalyseOutside:
        WriteModel(b.model, 0.25);
        break;
      case EditPileType: {
        Kcoc pile = b.m.PileTypes[1];
        pile.CompressionCapacity = 40;
        ASSERT_TRUE(ChangePileType(b.m, 1, pile));
        break;
      }
      case EditBorehole:
        ASSERT_TRUE(ChangeBorehole(b.m, 1, b.m.Boreholes[1]));
        break;
      case EditDesignData:
        ASSERT_NO_FATAL_FAILURE(GiveColumnCover(b.m, 0.06f));
        break;
      case ChangeCode:
        ChooseDesignCode(b.m, kCode356, GlobalEngineeringTables());
        break;
      case GroupsThenDrawingData:
        ASSERT_EQ(ConfirmDirectGroups(b.m, {Knhomtai{}, Group(1.2f)}, "1"), DirectConfirm::Applied);
        ASSERT_TRUE(CombineElementForces(b.m));
        ResultBuilt(b.m, K::FrameDrawingData);  // the frame parameters taken, no design run
        break;
      case Reopen:
        ModelOpened(b.m, StampOf(b.model));
        break;
    }
    if (c.result == K::ModelFile) {
      // Told by the steps that read the file's output, not kept as a mark.
      notices.notices.clear();
      EXPECT_FALSE(CombineElementForces(b.m));
      EXPECT_FALSE(CombineSupportReactions(b.m));
      EXPECT_EQ(notices.notices, std::vector<std::string>(2, ModelFileChangedText(b.model.string())));
      EXPECT_TRUE(b.m.ForcesCombined);  // the combination of the file read stays
      continue;
    }
    EXPECT_EQ(IsStale(b.m, c.result), c.stale);
    // Every step that reads it asks the same place.
    notices.notices.clear();
    EXPECT_EQ(KeptResultCurrent(b.m, c.result), !c.stale);
    EXPECT_EQ(notices.notices.size(), c.stale ? 1u : 0u) << Said(notices);
    const std::vector<std::string> answer = notices.notices;
    // Saved and opened again, alone and with another model opened between:
    // the same answer, the same words. With the marks file deleted after
    // the save that wrote it, or not written at a build after it, nothing
    // kept can be told current.
    if (c.change != Reopen) {
      enum Way { Alone, OtherBetween, MarksDeleted, MarksUnwritten };
      for (const Way way : {Alone, OtherBetween, MarksDeleted, MarksUnwritten}) {
        SCOPED_TRACE(way == OtherBetween     ? "saved, another model opened, reopened"
                     : way == MarksDeleted   ? "saved, marks deleted, reopened"
                     : way == MarksUnwritten ? "saved, marks not written at a build, reopened"
                                             : "saved and reopened");
        Building other(50, 5, 1);
        const Model held = b.m;
        const fs::path marks = KeptMarksPath(b.m.ModelPath);
        const fs::path longName = b.dir.path() / (std::string(240, 'k') + ".kqc");
        if (way == MarksDeleted || way == MarksUnwritten) {
          b.m.ProjectFilePath = ProjectFilePathFor(b.model).string();
          ASSERT_TRUE(WriteDesignDataFile(b.m, b.m.ProjectFilePath));
          if (way == MarksDeleted) {
            fs::remove(marks);
          } else {
            // As MarksThatCannotBeWrittenAtABuild...: readable, not writable.
            fs::rename(marks, longName);
            fs::create_symlink(longName.filename(), marks);
            EXPECT_FALSE(SaveKeptMarks(b.m));  // the marks write of a build
          }
          ASSERT_TRUE(Moteptin(b.m, b.model.string(), kSourceSap2000Text, ProjectOpeningSteps()).opened());
        } else {
          ASSERT_NO_FATAL_FAILURE(SaveAndReopen(b, way == OtherBetween ? &other : nullptr));
        }
        notices.notices.clear();
        if (way == MarksUnwritten) {
          fs::remove(marks);
          fs::remove(longName);
        }
        if (way == MarksDeleted || way == MarksUnwritten) {
          EXPECT_FALSE(KeptResultCurrent(b.m, c.result));
          EXPECT_EQ(notices.notices.size(), 1u) << Said(notices);
        } else {
          EXPECT_EQ(KeptResultCurrent(b.m, c.result), !c.stale);
          EXPECT_EQ(notices.notices, answer);
        }
        b.m = held;
      }
    }
    // The step that reads it.
    if (c.result == K::CombinedForces) {
      EXPECT_EQ(b.m.ForcesCombined, !c.stale);
    }
    if (c.result == K::Reactions) {
      notices.notices.clear();
      const std::size_t piles = b.m.Foundations[1].PileCount();
      DesignFoundations(b.m, 1);
      EXPECT_EQ(Told(notices, kReactionsOlderText), c.stale);
      if (c.stale) {
        EXPECT_EQ(b.m.Foundations[1].PileCount(), piles);
      }
    }
    if (c.result == K::FoundationDesign && c.change == CombineReactions) {
      EXPECT_EQ(b.m.Foundations[1].PileCount(), 0u);
      EXPECT_EQ(b.m.Foundations[1].PileCapOk, 0);
    }
  }
}

// The files the combination and the reaction combination write beside the
// model (element and long-term reports, the reaction reports, the
// foundation loads), each as it stands ("" when not written), the folder's
// path taken out so that two folders' files compare.
std::vector<std::string> ReportFiles(const Building& b) {
  std::vector<std::string> files;
  const std::string folder = b.dir.path().string();
  for (const char* ext : {".th", ".tt", ".tht", ".ttt", ".thn", ".tp1", ".mong"}) {
    std::ifstream in(CombinationReportPath(b.m, ext), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t at; (at = text.find(folder)) != std::string::npos;) text.replace(at, folder.size(), "<folder>");
    files.push_back(std::string(ext) + "\n" + text);
  }
  return files;
}

// What a later step reads of `a` equals what it reads of `b`: the combined
// rows of every element, the flag, the reactions and the design of every
// foundation, the report files.
void ExpectSameResults(const Building& a, const Building& b) {
  EXPECT_EQ(a.m.ForcesCombined, b.m.ForcesCombined);
  ASSERT_EQ(a.m.ElementCount(), b.m.ElementCount());
  for (std::size_t e = 1; e <= a.m.ElementCount(); ++e) {
    const Kpt &x = a.m.Elements[e], &y = b.m.Elements[e];
    ASSERT_EQ(x.CombinedForces.size(), y.CombinedForces.size()) << e;
    for (std::size_t j = 0; j < x.CombinedForces.size(); ++j) {
      ASSERT_EQ(x.CombinedForces[j].size(), y.CombinedForces[j].size()) << e << " " << j;
      for (std::size_t r = 0; r < x.CombinedForces[j].size(); ++r)
        for (std::size_t k = 0; k < x.CombinedForces[j][r].size(); ++k)
          EXPECT_NEAR(x.CombinedForces[j][r][k], y.CombinedForces[j][r][k], 1e-4) << e << " " << j << " " << r;
    }
    ASSERT_EQ(x.LongTermForces.size(), y.LongTermForces.size()) << e;
    for (std::size_t j = 0; j < x.LongTermForces.size(); ++j)
      for (std::size_t k = 0; k < x.LongTermForces[j].size(); ++k)
        EXPECT_NEAR(x.LongTermForces[j][k], y.LongTermForces[j][k], 1e-4) << e << " " << j;
  }
  ASSERT_EQ(a.m.FoundationCount(), b.m.FoundationCount());
  for (std::size_t i = 1; i <= a.m.FoundationCount(); ++i) {
    const KMong &f = a.m.Foundations[i], &g = b.m.Foundations[i];
    for (std::size_t r = 0; r < f.ReactionRows.size(); ++r)
      for (std::size_t k = 0; k < f.ReactionRows[r].size(); ++k)
        EXPECT_NEAR(f.ReactionRows[r][k], g.ReactionRows[r][k], 1e-4) << r << " " << k;
    EXPECT_EQ(f.PileTypeIndex, g.PileTypeIndex);
    EXPECT_EQ(f.PileCapOk, g.PileCapOk);
    EXPECT_EQ(f.PadFootingOk, g.PadFootingOk);
    EXPECT_EQ(f.CombinedAnalysisDone, g.CombinedAnalysisDone);
    EXPECT_FLOAT_EQ(f.PlanSizeX, g.PlanSizeX);
    EXPECT_FLOAT_EQ(f.PlanSizeY, g.PlanSizeY);
    EXPECT_FLOAT_EQ(f.FootingHeight, g.FootingHeight);
    EXPECT_FLOAT_EQ(f.SteelAreaX, g.SteelAreaX);
    EXPECT_FLOAT_EQ(f.SteelAreaY, g.SteelAreaY);
    ASSERT_EQ(f.PileCount(), g.PileCount());
    for (std::size_t p = 1; p <= f.PileCount(); ++p) {
      EXPECT_FLOAT_EQ(f.Piles[p].X, g.Piles[p].X) << p;
      EXPECT_FLOAT_EQ(f.Piles[p].Y, g.Piles[p].Y) << p;
      EXPECT_NEAR(f.Piles[p].Force, g.Piles[p].Force, 1e-4) << p;
    }
  }
  EXPECT_EQ(ReportFiles(a), ReportFiles(b));
}

// Each change an engineer makes after every result was built (Combine, the
// reaction combination, a 2-pile cap designed at 100 T), then the steps
// that read it taken again in the engineer's order (Combine, the reaction
// combination, Foundation > Design): the model ends where a fresh model
// opened with the changed data from the start and taken through the same
// steps ends, in its combined rows, reactions, foundation design and the
// report files. By hand, the changed data give (60 T piles): groups 13 x
// DEAD, confirmed in the dialog or typed in the project file and read back,
// N 13 x 10 = 130 T and F3 1300 T (13 x 100, at least 1300 / 60 = 21.7, so
// 22 piles); the combination's options without M11 (N 10 T, F3
// 100 T, 2 piles); the long-term group made the second of two (1 x and 1.5
// x DEAD: N 15 T, F3 150 T, at least 150 / 60 = 2.5, so 3 piles); the output
// analysed again at F3 250 T, P -25 T (at least 250 / 60 = 4.17, so 5); the
// cap given a 30 T pile (at least 100 / 30 = 3.33, so 4 piles).
TEST(KeptResults, SweepEveryChangeEndsWhereAFreshModelOfTheChangedDataEnds) {
  GlobalEngineeringTables() = test::BuiltInTables();
  struct Change {
    const char* name;
    double r, n;  // the output the fresh model is opened with
    std::function<void(Building&)> data;    // the changed data, on a fresh model
    std::function<void(Building&)> change;  // the change as the menu makes it
    double axial, reaction;  // by hand: the long-term N at the foot, the F3 the foundation carries
    std::size_t piles;       // by hand: at least F3 / the pile's capacity, rounded up
  };
  const std::vector<bool> withoutTorsion = {true, true, true, true, true, false};
  const auto weakPile = [](Model& m) {
    Kcoc weak = m.PileTypes[1];
    weak.CompressionCapacity = 30;
    m.PileTypes.push_back(weak);
  };
  const Change changes[] = {
      {"groups", 100, 10, [](Building& b) { b.m.LoadGroups = {Knhomtai{}, Group(13)}; },
       [](Building& b) { ASSERT_EQ(ConfirmDirectGroups(b.m, {Knhomtai{}, Group(13)}, "1"), DirectConfirm::Applied); },
       130, 1300, 22},
      {"options", 100, 10, [&](Building& b) { ApplyCombinationOptions(b.m, withoutTorsion, {}, true); },
       [&](Building& b) { ApplyCombinationOptions(b.m, withoutTorsion, {}, true); }, 10, 100, 2},
      {"long-term group", 100, 10,
       [](Building& b) {
         b.m.LoadGroups = {Knhomtai{}, Group(1), Group(1.5f)};
         b.m.LongTermLoadCase = 2;
       },
       [](Building& b) {
         ASSERT_EQ(ConfirmDirectGroups(b.m, {Knhomtai{}, Group(1), Group(1.5f)}, "2"), DirectConfirm::Applied);
       },
       15, 150, 3},
      {"project file edited and read back", 100, 10, [](Building& b) { b.m.LoadGroups = {Knhomtai{}, Group(13)}; },
       [](Building& b) {
         // File > Edit project file: saved, the group's factor typed 13
         // over 1, read back.
         const fs::path file = b.dir.path() / "COT.TKC";
         ASSERT_TRUE(WriteDesignDataFile(b.m, file));
         std::ifstream in(file, std::ios::binary);
         std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         const std::size_t at = text.find("1,1.00 TEN");
         ASSERT_NE(at, std::string::npos) << text;
         text.replace(at, 6, "1,13.00");
         Write(file, text);
         ReadCombinationBlock(b.m, file);
       },
       130, 1300, 22},
      {"output analysed again", 250, 25, [](Building&) {}, [](Building& b) { WriteOutput(b.output, 250, 25); }, 25,
       250, 5},
      {"pile type", 100, 10, [](Building&) {},
       [](Building& b) {
         KMong data = test::PileCapData();
         data.PileTypeIndex = 2;
         b.m.CurrentFoundation = data;
         b.m.Foundations[1].Picked = 1;
         ApplyPileCapData(b.m);
       },
       10, 100, 4},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    const bool pileType = std::string(c.name) == "pile type";
    // Every result built once on the first data, then the change.
    Building b(100, 10, 1);
    weakPile(b.m);
    ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(b.m, notices));
    ASSERT_EQ(b.m.Foundations[1].PileCount(), 2u);
    c.change(b);
    ASSERT_TRUE(CombineElementForces(b.m)) << Said(notices);
    ASSERT_TRUE(CombineSupportReactions(b.m)) << Said(notices);
    DesignFoundations(b.m, 1);

    // A fresh model opened with the changed data from the start.
    Building fresh(c.r, c.n, 1);
    weakPile(fresh.m);
    c.data(fresh);
    ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(fresh.m, notices, pileType ? 2 : 0));
    EXPECT_NEAR(CombinedAxial(b.m), c.axial, 0.01);
    EXPECT_NEAR(b.m.Foundations[1].ReactionRows[5][2], c.reaction, 0.01);
    EXPECT_GE(b.m.Foundations[1].PileCount(), c.piles);
    for (const std::string& file : ReportFiles(b)) {
      if (file.rfind(".th\n", 0) == 0 || file.rfind(".thn\n", 0) == 0 || file.rfind(".mong\n", 0) == 0) {
        EXPECT_GT(file.size(), 100u) << file;
      }
    }
    ExpectSameResults(b, fresh);
  }
}

// The foundation data given again after a design: a 2-pile cap designed at
// 100 T on 60 T piles ((100 + cap) / 2 = about 51 T a pile), then the pile-cap
// data confirmed with a 30 T pile. Two 30 T piles carry 60 T < 100 T; a cap
// needs at least 100 / 30 = 3.33, so 4 piles, as a fresh design on the 30 T
// pile gives. The kept 2-pile design is not shown as this data's: the
// foundation is shown undesigned and the soil analysis of the earlier
// design is stale. Every data command (pile cap, pad design, pad check) does
// the same, and the column-block conditions make the soil analysis stale.
TEST(KeptResults, FoundationDataGivenAgainClearTheDesignMadeOnTheEarlierData) {
  GlobalEngineeringTables() = test::BuiltInTables();
  struct DataCase {
    const char* what;
    void (*apply)(Model&);
    bool clearsDesign;
  };
  const DataCase cases[] = {
      {"pile cap, 30 T pile", [](Model& m) { ApplyPileCapData(m); }, true},
      {"pad footing design", [](Model& m) { ApplyPadFootingDesignData(m); }, true},
      {"pad footing check", [](Model& m) { ApplyPadFootingCheckData(m); }, true},
      {"column block conditions", [](Model& m) { ApplyColumnBlockConditions(m, {1, 1, 1, 1, 1, 1}, true); }, false},
  };
  for (const DataCase& c : cases) {
    SCOPED_TRACE(c.what);
    Building b(100, 10, 1);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Kcoc weak = b.m.PileTypes[1];
    weak.CompressionCapacity = 30;
    b.m.PileTypes.push_back(weak);
    ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(b.m, notices));
    ASSERT_EQ(b.m.Foundations[1].PileCapOk, 1);
    ASSERT_EQ(b.m.Foundations[1].PileCount(), 2u);
    ASSERT_FALSE(IsStale(b.m, KeptResult::FoundationDesign));

    // The dialog's data on the picked foundation, as the menu copies them.
    KMong data = c.apply == cases[0].apply ? test::PileCapData() : test::PadFootingData();
    data.PileTypeIndex = c.apply == cases[0].apply ? 2 : 0;
    data.PlanSizeX = data.PlanSizeY = 1.0f;
    data.FootingHeight = 0.5f;
    b.m.CurrentFoundation = data;
    b.m.Foundations[1].Picked = 1;
    c.apply(b.m);
    const KMong& f = b.m.Foundations[1];
    EXPECT_TRUE(IsStale(b.m, KeptResult::SoilAnalysis));
    if (!c.clearsDesign) {
      EXPECT_EQ(f.PileCount(), 2u);  // the cap's design is not built on them
      continue;
    }
    EXPECT_EQ(f.PileCapOk, 0);     // was 1
    EXPECT_EQ(f.PadFootingOk, 0);
    EXPECT_EQ(f.PileCount(), 0u);  // was 2 piles
    if (c.apply != cases[0].apply) continue;

    // Designed again: as a fresh model given the 30 T pile from the start.
    DesignFoundations(b.m, 1);
    Building fresh(100, 10, 1);
    fresh.m.PileTypes = b.m.PileTypes;
    ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(fresh.m, notices, 2));
    EXPECT_GE(f.PileCount(), 4u);
    EXPECT_EQ(f.PileCount(), fresh.m.Foundations[1].PileCount());
    EXPECT_EQ(f.PileCapOk, fresh.m.Foundations[1].PileCapOk);
  }
}

// The pile type and the soil profile edited after the design, through the
// routines the pile-type and soil-profile windows call. A 2-pile cap
// designed at 100 T on 60 T piles: (100 + 2.7) / 2 = 51.35 T a pile. The
// capacity changed to 40 T: 51.35 T is 128 % of 40, so the 2-pile design
// kept would pass for this type's; a cap now needs at least
// 102.7 / 40 = 2.57, so 3 piles or more, as a fresh design on the 40 T pile
// gives. The design made on the earlier type goes (shown undesigned, said),
// the soil run built on it is stale, and the redesign equals the fresh one.
// The same for the borehole given again and for its groundwater level.
TEST(KeptResults, AnEditedPileTypeOrBoreholeClearsTheCapsDesignedOnIt) {
  GlobalEngineeringTables() = test::BuiltInTables();
  struct EditCase {
    const char* what;
    bool (*edit)(Model&);
    bool redesignAs40;  // the fresh model has the 40 T pile
  };
  const EditCase cases[] = {
      {"pile type 60 -> 40 T", [](Model& m) {
         Kcoc pile = m.PileTypes[1];
         pile.CompressionCapacity = 40;
         return ChangePileType(m, 1, pile);
       }, true},
      {"borehole given again", [](Model& m) { return ChangeBorehole(m, 1, m.Boreholes[1]); }, false},
      {"groundwater level", [](Model& m) {
         int badRow = 0;
         std::string message;
         return AcceptProfileRows(m, {{"1", "MK-1", "2", "0,0", "-1.5"}}, badRow, message);
       }, false},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    Building b(100, 10, 1);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(b.m, notices));
    ASSERT_EQ(b.m.Foundations[1].PileCapOk, 1);
    ASSERT_EQ(b.m.Foundations[1].PileCount(), 2u);
    ResultBuilt(b.m, KeptResult::SoilAnalysis);  // the soil run's report written
    notices.notices.clear();

    ASSERT_TRUE(c.edit(b.m)) << Said(notices);
    const KMong& f = b.m.Foundations[1];
    EXPECT_EQ(f.PileCapOk, 0);     // was 1
    EXPECT_EQ(f.PileCount(), 0u);  // was 2 piles
    EXPECT_TRUE(Told(notices, "Loại cọc hoặc mũi khoan đã thay đổi")) << Said(notices);
    EXPECT_TRUE(IsStale(b.m, KeptResult::SoilAnalysis));
    notices.notices.clear();
    EXPECT_FALSE(KeptResultCurrent(b.m, KeptResult::SoilAnalysis));
    EXPECT_EQ(notices.notices, std::vector<std::string>{kFoundationDesignOlderText});

    DesignFoundations(b.m, 1);
    EXPECT_FALSE(IsStale(b.m, KeptResult::FoundationDesign));
    Building fresh(100, 10, 1);
    fresh.m.PileTypes = b.m.PileTypes;
    fresh.m.Boreholes = b.m.Boreholes;
    ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(fresh.m, notices));
    if (c.redesignAs40) {
      EXPECT_GE(f.PileCount(), 3u);
    }
    EXPECT_EQ(f.PileCount(), fresh.m.Foundations[1].PileCount());
    EXPECT_EQ(f.PileCapOk, fresh.m.Foundations[1].PileCapOk);
  }
}

// The model analysed again outside at 250 T after the cap was designed at
// 100 T: Foundation > Design refuses and asks for the model to be reopened,
// where before it kept 2 piles on 250 T ((250 + 2.7) / 2 = 126.35 T a pile,
// 211 % of 60; a fresh model needs 250 / 60 = 4.17, so 5). Design > Design
// refuses the same way.
TEST(KeptResults, EveryStepThatReadsTheModelComparesItsFile) {
  GlobalEngineeringTables() = test::BuiltInTables();
  Building b(100, 10, 1);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(b.m, notices));
  ASSERT_EQ(b.m.Foundations[1].PileCount(), 2u);
  WriteModel(b.model, 0.25);
  WriteOutput(b.output, 250, 25);
  notices.notices.clear();
  DesignFoundations(b.m, 1);
  EXPECT_EQ(notices.notices, std::vector<std::string>{ModelFileChangedText(b.model.string())});
  notices.notices.clear();
  EXPECT_FALSE(DesignConcreteFrameMembers(b.m));
  EXPECT_EQ(notices.notices, std::vector<std::string>{ModelFileChangedText(b.model.string())});

  Building fresh(250, 25, 1);
  ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(fresh.m, notices));
  EXPECT_GE(fresh.m.Foundations[1].PileCount(), 5u);
}

// A result built over a stale one is stale too: the foundations designed
// while the reactions are older than the groups are refused, and a frame
// design made before the groups changed stays stale after the combination
// alone, whatever is built on it; the design data, the grade and the code
// given again make the frame design stale as the groups do.
TEST(KeptResults, AResultBuiltOverAStaleOneIsStaleAndEditsOfTheDesignDataAreHeard) {
  GlobalEngineeringTables() = test::BuiltInTables();
  Building b(100, 10, 1);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_TRUE(CombineElementForces(b.m));
  ResultBuilt(b.m, KeptResult::FrameDesign);
  ResultBuilt(b.m, KeptResult::FrameDrawingData);
  ASSERT_EQ(ConfirmDirectGroups(b.m, {Knhomtai{}, Group(1.3f)}, "1"), DirectConfirm::Applied);
  ResultBuilt(b.m, KeptResult::FrameDrawingData);  // the frame parameters taken again
  EXPECT_TRUE(IsStale(b.m, KeptResult::FrameDrawingData));
  EXPECT_EQ(KeptResultStaleText(b.m, KeptResult::FrameDrawingData), kCombinedForcesOlderText);
  ASSERT_TRUE(CombineElementForces(b.m));
  ResultBuilt(b.m, KeptResult::FrameDrawingData);
  EXPECT_TRUE(IsStale(b.m, KeptResult::FrameDrawingData));
  EXPECT_EQ(KeptResultStaleText(b.m, KeptResult::FrameDrawingData), kFrameDesignOlderText);
  ResultBuilt(b.m, KeptResult::FrameDesign);
  ResultBuilt(b.m, KeptResult::FrameDrawingData);
  EXPECT_EQ(KeptResultStaleText(b.m, KeptResult::FrameDrawingData), "");

  // The design-data dialogs (a grade or a cover typed), and the code.
  b.m.Elements[1].Selected = 1;
  b.m.ElementBuffer = b.m.Elements[1];
  b.m.ElementBuffer.CoverA1 = 6;
  ASSERT_EQ(ApplyElementDesignData(b.m, kMemberColumn, kDesignConcrete, kConcreteColumnFields), 1u);
  EXPECT_EQ(KeptResultStaleText(b.m, KeptResult::FrameDrawingData), kFrameDesignOlderText);
  ResultBuilt(b.m, KeptResult::FrameDesign);
  ResultBuilt(b.m, KeptResult::FrameDrawingData);
  ChooseDesignCode(b.m, b.m.DesignCode == kCode5574 ? kCode356 : kCode5574, GlobalEngineeringTables());
  EXPECT_EQ(KeptResultStaleText(b.m, KeptResult::FrameDrawingData), kFrameDesignOlderText);
}

// The combination reports the Combination menu opens beside the model.
// Combined at 1 x DEAD, the element report holds N = 1 x 10 = 10 T and the
// reaction report F3 = 1 x 100 = 100 T; the group typed again as 1.2 x DEAD
// gives 12 T and 120 T, so both reports are older than the groups and are
// refused with what to run (they were opened as they stood). Combine again:
// the element reports are current (12 T), the reaction report still the
// 100 T one until the reactions are combined again. Saved and reopened in
// between, the answers stay.
TEST(KeptResults, TheCombinationReportsAskBeforeTheyAreShown) {
  Building b(100, 10, 1);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_TRUE(CombineElementForces(b.m));
  ASSERT_TRUE(CombineSupportReactions(b.m)) << Said(notices);
  const std::vector<std::string> elementReports = {".th", ".tt", ".tht", ".ttt"};
  for (const std::string& x : elementReports) {
    EXPECT_EQ(CombinationReportToShow(b.m, x), std::optional<std::string>(CombinationReportPath(b.m, x))) << x;
  }
  EXPECT_EQ(CombinationReportToShow(b.m, ".thn"), std::optional<std::string>(CombinationReportPath(b.m, ".thn")));
  EXPECT_TRUE(notices.notices.empty()) << Said(notices);

  ASSERT_EQ(ConfirmDirectGroups(b.m, {Knhomtai{}, Group(1.2f)}, "1"), DirectConfirm::Applied);
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "saved and reopened" : "in the session");
    if (reopened) {
      ASSERT_NO_FATAL_FAILURE(SaveAndReopen(b, nullptr));
    }
    for (const std::string& x : elementReports) {
      notices.notices.clear();
      EXPECT_EQ(CombinationReportToShow(b.m, x), std::nullopt) << x;  // was shown: N 10 T for 12
      EXPECT_EQ(notices.notices, std::vector<std::string>{kCombinedForcesOlderText}) << x;
    }
    notices.notices.clear();
    EXPECT_EQ(CombinationReportToShow(b.m, ".thn"), std::nullopt);  // was shown: F3 100 T for 120
    EXPECT_EQ(notices.notices, std::vector<std::string>{kReactionsOlderText});
  }
  ASSERT_TRUE(CombineElementForces(b.m)) << Said(notices);
  EXPECT_NEAR(CombinedAxial(b.m), 12, 0.01);  // 1.2 x 10
  notices.notices.clear();
  EXPECT_EQ(CombinationReportToShow(b.m, ".th"), std::optional<std::string>(CombinationReportPath(b.m, ".th")));
  EXPECT_EQ(CombinationReportToShow(b.m, ".thn"), std::nullopt);
  EXPECT_EQ(notices.notices, std::vector<std::string>{kReactionsOlderText});
  ASSERT_TRUE(CombineSupportReactions(b.m)) << Said(notices);
  EXPECT_EQ(CombinationReportToShow(b.m, ".thn"), std::optional<std::string>(CombinationReportPath(b.m, ".thn")));
}

// The cap designed again from 2 piles to 5: the soil report of the 2-pile
// design is removed, so it is never opened as the 5-pile design's.
TEST(KeptResults, ARedesignRemovesTheSoilReportOfTheDesignBefore) {
  GlobalEngineeringTables() = test::BuiltInTables();
  Building b(100, 10, 1);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(b.m, notices));
  const fs::path report = SoilReportPath(b.m.ModelPath);
  Write(report, "2 coc\r\n");
  ResultBuilt(b.m, KeptResult::SoilAnalysis);
  WriteOutput(b.output, 250, 25);
  ASSERT_TRUE(CombineElementForces(b.m));
  ASSERT_TRUE(CombineSupportReactions(b.m));
  DesignFoundations(b.m, 1);
  EXPECT_GE(b.m.Foundations[1].PileCount(), 5u);
  EXPECT_FALSE(fs::exists(report));
}

// A model analysed again outside and then opened again, as the program
// tells: the cap designed at FZ 100 T on 60 T piles has 2 piles; the new
// output gives FZ 250 T, (250 + 2.7)/2 = 126.35 T a pile, 211 % of 60, so
// the 2-pile cap and the column design of the first file are of no design
// of this one, nor are the files written from them beside the model (the
// design tables, the drawing data, the soil report). Reopened (saved first
// or not) they are stale, not current;
// opened again with the same file they stay current. A marks file that
// cannot be read or is damaged errs on the stale side and the model opens;
// so does a marks file deleted after a save that wrote one, and a save that
// could not write one (its folder gone from under a link, read-only), since
// whatever marks stay beside the model are then older than the data saved.
// A project saved before there were marks (its file names none) opens as it
// always did.
TEST(KeptResults, AReopeningOfAModelAnalysedAgainOutsideKeepsTheEarlierDesignStale) {
  GlobalEngineeringTables() = test::BuiltInTables();
  using K = KeptResult;
  enum Between {
    Nothing, AnalysedAgain, AnalysedAgainUnsaved, MarksDamaged, MarksUnreadable, MarksDeleted, MarksUnwritable,
    SavedBeforeMarks
  };
  const struct {
    const char* name;
    Between between;
    bool stale;
  } cases[] = {{"same file", Nothing, false},
               {"analysed again, saved, reopened", AnalysedAgain, true},
               {"analysed again, reopened unsaved", AnalysedAgainUnsaved, true},
               {"marks damaged", MarksDamaged, true},
               {"marks unreadable", MarksUnreadable, true},
               {"marks deleted after the save", MarksDeleted, true},
               {"marks not writable at the save", MarksUnwritable, true},
               {"saved before there were marks", SavedBeforeMarks, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Building b(100, 10, 1);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    ASSERT_NO_FATAL_FAILURE(CombineAndDesignCapAndFrame(b.m, notices));
    ASSERT_EQ(b.m.Foundations[1].PileCount(), 2u);
    b.m.ProjectFilePath = ProjectFilePathFor(b.model).string();
    if (c.between == MarksUnwritable) {
      // The marks' place a link into a folder that is not there: nothing
      // can be written through it, and it reads as no file.
      fs::remove(KeptMarksPath(b.m.ModelPath));
      fs::create_symlink(b.dir.path() / "gone" / "COT.kqc", KeptMarksPath(b.m.ModelPath));
      notices.notices.clear();
    }
    ASSERT_TRUE(WriteDesignDataFile(b.m, b.m.ProjectFilePath));
    if (c.between == MarksUnwritable) {
      EXPECT_TRUE(Told(notices, "Không ghi được tệp tin " + KeptMarksPath(b.m.ModelPath).string())) << Said(notices);
    }
    if (c.between == MarksDeleted) fs::remove(KeptMarksPath(b.m.ModelPath));
    if (c.between == SavedBeforeMarks) {
      // As an earlier program wrote it: the project file names no marks
      // and none lie beside the model.
      std::string text;
      {
        std::ifstream in(b.m.ProjectFilePath, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
      }
      const std::size_t key = text.find(" DAUKETQUA=");
      ASSERT_NE(key, std::string::npos);
      text.erase(key, text.find_first_of(" \r", key + 1) - key);
      ASSERT_EQ(text.find("DAUKETQUA"), std::string::npos);
      Write(b.m.ProjectFilePath, text);
      fs::remove(KeptMarksPath(b.m.ModelPath));
    }
    if (c.between == AnalysedAgain || c.between == AnalysedAgainUnsaved) {
      WriteModel(b.model, 0.25);
      WriteOutput(b.output, 250, 25);
    }
    if (c.between == MarksDamaged) Write(KeptMarksPath(b.m.ModelPath), "\x01\x02FrameDes");
    if (c.between == MarksUnreadable) {
      fs::remove(KeptMarksPath(b.m.ModelPath));
      fs::create_directory(KeptMarksPath(b.m.ModelPath));
    }
    if (c.between != AnalysedAgain && c.between != Nothing) {  // opened again as the disk holds it
      ASSERT_TRUE(Moteptin(b.m, b.model.string(), kSourceSap2000Text, ProjectOpeningSteps()).opened());
    } else {
      ASSERT_NO_FATAL_FAILURE(SaveAndReopen(b, nullptr));
    }
    for (K r : {K::Reactions, K::FoundationDesign, K::FrameDesign, K::FrameDrawingData}) {
      SCOPED_TRACE(static_cast<int>(r));
      EXPECT_EQ(IsStale(b.m, r), c.stale);
      notices.notices.clear();
      EXPECT_EQ(KeptResultCurrent(b.m, r), !c.stale);
    }
    fs::remove_all(KeptMarksPath(b.m.ModelPath));
  }
}

// The report window's drawings of a cap read its design: every kind of
// drawing asks first. The cap designed at FZ 100 T on 60 T piles has 2
// piles; the groups confirmed as 2.5 x DEAD give 2.5 x 100 = 250 T,
// (250 + 2.7)/2 = 126.35 T a pile, 211 % of 60, so neither its plan nor its
// moment diagrams are of a design of these loads: nothing is drawn until the
// reactions are combined again and the cap designed again.
TEST(KeptResults, TheCapDrawingsOfAStaleDesignDrawNothing) {
  GlobalEngineeringTables() = test::BuiltInTables();
  Building b(100, 10, 1);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_NO_FATAL_FAILURE(CombineAndDesignCap(b.m, notices));
  ASSERT_EQ(b.m.Foundations[1].PileCount(), 2u);
  for (const int mode : {kDetailConstruction, kDetailMoments, kDetailReactions}) {
    CadDocument doc;
    SetupDetailDrawingStyles(doc);
    ScheduleState schedule;
    DrawFoundationDetail(doc, b.m, b.m.Foundations[1], true, 0, 0, mode, GlobalEngineeringTables(), schedule);
    EXPECT_FALSE(doc.Entities().empty()) << mode;  // the current design is drawn
  }
  ASSERT_EQ(ConfirmDirectGroups(b.m, {Knhomtai{}, Group(2.5f)}, "1"), DirectConfirm::Applied);
  ASSERT_EQ(b.m.Foundations[1].PileCount(), 2u);  // the design before stays, stale
  for (const int mode : {kDetailConstruction, kDetailMoments, kDetailReactions}) {
    SCOPED_TRACE(mode);
    CadDocument doc;
    SetupDetailDrawingStyles(doc);
    ScheduleState schedule;
    EXPECT_FALSE(
        DrawFoundationDetail(doc, b.m, b.m.Foundations[1], true, 0, 0, mode, GlobalEngineeringTables(), schedule));
    EXPECT_TRUE(doc.Entities().empty());
  }
}

// Results built again over an edit that was never saved, the model then
// reopened without saving: the project file gives back the earlier data, so
// what was built from the edited data is older (other) than what the
// reopened model holds and must not be read as current. The same steps with
// a save before the reopening leave it current. A drawing program run on its
// own reads the same files as the main program did before the reopening:
// built from the data then in force, they are not refused.
// Column 1 designed at cover a = 0.06 m while the saved file holds the cover
// it was opened with: reopened unsaved, the design is of a = 0.06 m against
// the saved cover, so it is stale; saved first, both say 0.06 m, current.
TEST(KeptResults, ResultsBuiltOverUnsavedEditsAreStaleAtAReopeningWithoutASave) {
  GlobalEngineeringTables() = test::BuiltInTables();
  using K = KeptResult;
  enum Edit { DesignData, Groups, Code };
  struct Case {
    const char* name;
    Edit edit;
    bool savedAfter;  // saved after the rebuild, before the reopening
    K result;
    bool stale;       // stale after the reopening
  };
  const Case cases[] = {
      {"design data, frame designed again, not saved", DesignData, false, K::FrameDesign, true},
      {"design data, drawing data again, not saved", DesignData, false, K::FrameDrawingData, true},
      {"design data, frame designed again, saved", DesignData, true, K::FrameDesign, false},
      {"groups, combined and designed again, not saved", Groups, false, K::FrameDesign, true},
      {"groups, reactions and foundations again, not saved", Groups, false, K::FoundationDesign, true},
      {"groups, combined and designed again, saved", Groups, true, K::FrameDesign, false},
      {"code, frame designed again, not saved", Code, false, K::FrameDesign, true},
      {"code, frame designed again, saved", Code, true, K::FrameDrawingData, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Building b(100, 10, 1);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    ASSERT_NO_FATAL_FAILURE(CombineAndDesignCapAndFrame(b.m, notices));
    b.m.ProjectFilePath = ProjectFilePathFor(b.model).string();
    ASSERT_TRUE(WriteDesignDataFile(b.m, b.m.ProjectFilePath));
    switch (c.edit) {
      case DesignData:
        ASSERT_NO_FATAL_FAILURE(GiveColumnCover(b.m, 0.06f));
        break;
      case Groups:
        ASSERT_EQ(ConfirmDirectGroups(b.m, {Knhomtai{}, Group(1.2f)}, "1"), DirectConfirm::Applied);
        ASSERT_TRUE(CombineElementForces(b.m));
        ASSERT_TRUE(CombineSupportReactions(b.m)) << Said(notices);
        GivePileCapData(b.m);
        DesignFoundations(b.m, 1);
        break;
      case Code:
        ChooseDesignCode(b.m, b.m.DesignCode == kCode5574 ? kCode356 : kCode5574, GlobalEngineeringTables());
        break;
    }
    ResultBuilt(b.m, K::FrameDesign);
    ResultBuilt(b.m, K::FrameDrawingData);
    notices.notices.clear();
    ASSERT_TRUE(KeptResultCurrent(b.m, c.result)) << Said(notices);
    // A drawing program run now reads the files as current.
    const fs::path base = b.model.parent_path() / b.model.stem();
    EXPECT_EQ(KeptFileStaleText(base, K::FrameDrawingData), "");
    if (c.savedAfter) {
      ASSERT_TRUE(WriteDesignDataFile(b.m, b.m.ProjectFilePath));
    }
    // Reopened, alone and with another model opened between.
    for (const bool otherBetween : {false, true}) {
      SCOPED_TRACE(otherBetween ? "another model opened between" : "reopened");
      Building other(50, 5, 1);
      if (otherBetween) {
        ASSERT_TRUE(Moteptin(b.m, other.model.string(), kSourceSap2000Text, ProjectOpeningSteps()).opened());
      }
      ASSERT_TRUE(Moteptin(b.m, b.model.string(), kSourceSap2000Text, ProjectOpeningSteps()).opened());
      notices.notices.clear();
      EXPECT_EQ(KeptResultCurrent(b.m, c.result), !c.stale);
      EXPECT_EQ(notices.notices.size(), c.stale ? 1u : 0u) << Said(notices);
      // The drawing programs read the marks as the session left them.
      EXPECT_EQ(KeptFileStaleText(base, K::FrameDrawingData), "");
    }
  }
}


// Whether the project file keeps the marks key its save wrote: stripped, it
// reads as one saved before there were marks.
void StripMarksKey(const std::string& projectFile) {
  std::string text;
  {
    std::ifstream in(projectFile, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t key = text.find(" DAUKETQUA=");
  ASSERT_NE(key, std::string::npos);
  text.erase(key, text.find_first_of(" \r", key + 1) - key);
  Write(projectFile, text);
}

// A build whose marks cannot be written, after marks written well: the
// earlier marks beside the model say current what the build made stale.
// The design data edited after the save (cover 0.03 -> 0.06 m), the frame
// designed again over them and the marks not written: a reopening reads the
// saved cover back, so the design's reports on disk (of 0.06) are stale to
// it, as they are when the marks are written (a result built over unsaved
// edits), and the drawing programs are not handed files the last marks
// could not speak for.
TEST(KeptResults, MarksThatCannotBeWrittenAtABuildLeaveNoEarlierMarksSayingCurrent) {
  GlobalEngineeringTables() = test::BuiltInTables();
  using K = KeptResult;
  struct Case {
    const char* name;
    bool olderProject;  // the project file saved before there were marks
  };
  const Case cases[] = {{"saved with marks", false}, {"older project file, marks of a build beside it", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Building b(100, 10, 1);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    ASSERT_NO_FATAL_FAILURE(CombineAndDesignCapAndFrame(b.m, notices));
    b.m.ProjectFilePath = ProjectFilePathFor(b.model).string();
    ASSERT_TRUE(WriteDesignDataFile(b.m, b.m.ProjectFilePath));
    if (c.olderProject) {
      ASSERT_NO_FATAL_FAILURE(StripMarksKey(b.m.ProjectFilePath));
      ASSERT_TRUE(Moteptin(b.m, b.model.string(), kSourceSap2000Text, ProjectOpeningSteps()).opened());
      ASSERT_EQ(b.m.KeptMarks, KeptMarksSaved::Unsaid);
      ASSERT_NO_FATAL_FAILURE(CombineAndDesignCapAndFrame(b.m, notices));
    }
    const fs::path marks = KeptMarksPath(b.m.ModelPath);
    ASSERT_TRUE(fs::exists(marks));
    // The marks moved to a name so long that no file can be made beside it
    // to replace it (the name of the replacement passes the longest name a
    // folder holds), read through a link of the marks' own name: they stay
    // readable, and cannot be written, as on a full disk.
    const fs::path held = b.dir.path() / (std::string(240, 'k') + ".kqc");
    fs::rename(marks, held);
    fs::create_symlink(held.filename(), marks);
    ASSERT_NO_FATAL_FAILURE(GiveColumnCover(b.m, 0.06f));
    notices.notices.clear();
    ResultBuilt(b.m, K::FrameDesign);
    // Told once.
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Không ghi được tệp tin " + marks.string()});
    EXPECT_TRUE(KeptResultCurrent(b.m, K::FrameDesign));
    // A drawing program run now cannot tell what the build made stale.
    const fs::path base = b.model.parent_path() / b.model.stem();
    EXPECT_NE(KeptFileStaleText(base, K::FrameDrawingData), "");
    for (const bool otherBetween : {false, true}) {
      SCOPED_TRACE(otherBetween ? "another model opened between" : "reopened");
      Building other(50, 5, 1);
      if (otherBetween) {
        ASSERT_TRUE(Moteptin(b.m, other.model.string(), kSourceSap2000Text, ProjectOpeningSteps()).opened());
      }
      ASSERT_TRUE(Moteptin(b.m, b.model.string(), kSourceSap2000Text, ProjectOpeningSteps()).opened());
      notices.notices.clear();
      EXPECT_FALSE(KeptResultCurrent(b.m, K::FrameDesign));
      EXPECT_EQ(notices.notices.size(), 1u) << Said(notices);
    }
  }
}

}  // namespace
}  // namespace zeb
