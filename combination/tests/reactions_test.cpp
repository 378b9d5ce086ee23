#include "combination/reactions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "combination/load_groups.h"
#include "combination/tests/report_golden.h"
#include "core/notice.h"
#include "core/progress.h"
#include "import/etabs_db.h"
#include "import/sap2000_text_model.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

using namespace combinationtest;

Knhomtai Group(std::initializer_list<std::pair<int, float>> terms, std::string name) {
  Knhomtai g;
  for (auto [c, f] : terms) g.Terms[++g.TermCount] = {static_cast<std::uint8_t>(c), {}, f, 1};
  g.Name = std::move(name);
  return g;
}

TEST(CombineNodeReactions, EqualLargestValuesKeepTheLowerGroup) {
  Model m;
  // Groups 2 and 5 give the same largest FZ; group 4 the smallest.
  m.LoadGroups = {Knhomtai{},        Group({{1, 1}}, "1"),         Group({{1, 1}, {2, 1}}, "1,2"),
                  Group({{2, 1}}, "2"), Group({{1, 1}, {2, -1}}, "1,-2"), Group({{1, 1}, {2, 1}, {3, 0}}, "1,2,-3")};
  JointReactionRecord& b = m.JointReactionBuffer;
  b.JointReactions[1] = {1, 2, 10, 0, 0, 0};
  b.JointReactions[2] = {-3, 1, 5, 0, 0, 4};
  b.JointReactions[3] = {100, 100, 100, 100, 100, 100};
  CombineNodeReactions(m);
  EXPECT_EQ(m.LongTermLoadCase, 1u);
  EXPECT_EQ(b.ReactionMaxGroups[2], 2);  // FZ: 15 in groups 2 and 5
  EXPECT_EQ(b.ReactionMinGroups[2], 3);  // FZ 5 in group 3, 5 in group 4 too
  EXPECT_EQ(b.ReactionCombinationNames[5], "1,2");
  EXPECT_EQ(b.ReactionRows[5], (ReactionRow{-2, 3, 15, 0, 0, 4}));
  EXPECT_EQ(b.ReactionMaxGroups[0], 4);  // FX: 1 + 3
  EXPECT_EQ(b.ReactionMinGroups[0], 3);
  EXPECT_EQ(b.ReactionRows[2], (ReactionRow{-3, 1, 5, 0, 0, 4}));
  EXPECT_EQ(b.ReactionMaxGroups[3], 1);  // MX all zero: group 1 both ways
  EXPECT_EQ(b.ReactionMinGroups[3], 1);
  EXPECT_EQ(b.ReactionLongTerm, (ReactionRow{1, 2, 10, 0, 0, 0}));
  EXPECT_EQ(m.LoadGroups[4].GroupResult, (ForceRow{4, 1, 5, 0, 0, -4}));
}

TEST(CombineNodeReactions, AGroupOfFactorsZeroTakesNoPart) {
  // Dead 1, live 2, wind 3 (reversed too) and the analysis program's own
  // combination 4 left untyped with factors 0: groups 1; 1,2; 1,2,3;
  // 1,2,-3; 1,3; 1,-3; -4, every other factor 1.
  Model m;
  m.CombinationInputMode = kInputByLoadCaseNames;
  m.ReverseWindSwitch = true;
  m.LoadCaseCount = 3;
  m.CombinationCount = 1;
  m.LoadCases = {KLoadCase{}, {1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {4, 1, 1, 1, 1}, {0, 0, 0, 0, 0}};
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ArrangeLoadGroups(m));
  JointReactionRecord& b = m.JointReactionBuffer;
  b.JointReactions[1] = {0, 0, 100, 0, 10, 0};  // FZ, MY
  b.JointReactions[2] = {0, 0, 30, 0, 30, 0};
  b.JointReactions[3] = {0, 0, -60, 0, 5, 0};
  b.JointReactions[4] = {0, 0, 70, 0, 45, 0};
  CombineNodeReactions(m);
  // FZ: 1 = 100, 1,2 = 130, 1,2,3 = 70, 1,2,-3 = 190, 1,3 = 40, 1,-3 = 160;
  // the smallest is 40 of 1,3 with MY 10 + 5 = 15, not the 0 of -4.
  EXPECT_EQ(b.ReactionCombinationNames[6], "1,3");
  EXPECT_EQ(b.ReactionRows[6], (ReactionRow{0, 0, 40, 0, 15, 0}));
  // MY smallest: 1,-3 = 10 - 5 = 5.
  EXPECT_EQ(b.ReactionCombinationNames[10], "1,-3");
}

// Joints 1 (0,0,0), 2 (0,0,3), 3 (4,0,0), 4 (4,0,3), 5 (8,0,0), 6 (8,0.5,3),
// 7 (12,0,0); a foundation at 1, 3, 5 and 7.
Model ColumnModel() {
  Model m;
  const float xyz[][3] = {{0, 0, 0}, {0, 0, 3}, {4, 0, 0}, {4, 0, 3}, {8, 0, 0}, {8, 0.5f, 3}, {12, 0, 0}};
  for (std::uint32_t i = 1; i <= 7; ++i) {
    KNode n;
    n.Number = i;
    n.X = xyz[i - 1][0];
    n.Y = xyz[i - 1][1];
    n.Z = xyz[i - 1][2];
    m.AppendNode(n, 0);
  }
  for (std::int32_t j : {1, 3, 5, 7}) {
    KMong f;
    f.Joint = j;
    f.Picked = 1;
    f.ReactionRows[5] = {0, 0, float(j), 0, 0, 0};
    AppendToTable(m.Foundations, f);
  }
  return m;
}

Kpt Bar(std::uint32_t number, std::uint32_t i, std::uint32_t j, float length, std::vector<KSection> sections) {
  Kpt e;
  e.Number = number;
  e.JointI = i;
  e.JointJ = j;
  e.Length = length;
  e.MemberKind = kMemberBeam;
  e.AxisAngle = 90;
  e.StationCount = static_cast<std::uint8_t>(sections.size());
  e.Sections.push_back(KSection{});
  for (KSection& s : sections) e.Sections.push_back(s);
  return e;
}

KSection Rect(float w, float d) {
  KSection s;
  s.Shape = kShapeRectangle;
  s.Width = w;
  s.Depth = d;
  return s;
}

TEST(BuildFoundationColumns, ShapesSupportEndsAndMissingColumns) {
  Model m = ColumnModel();
  KSection pipe;
  pipe.Shape = kShapeRound;
  pipe.OuterDiameter = 0.4f;
  pipe.WallThickness = 0.01f;
  KSection tee = Rect(0.3f, 0.6f);
  tee.Shape = kShapeT;
  // Element 1 stands on joint 1 with its first end; element 2 on joint 3 with
  // its second end; element 3 leans from joint 5 (0.5 over 3: not vertical),
  // element 4 stands on 5 as a T; a pipe would come later on joint 1.
  m.AppendElement(Bar(1, 1, 2, 3, {Rect(0.3f, 0.5f), Rect(0.2f, 0.4f)}), 0);
  m.AppendElement(Bar(2, 4, 3, 3, {Rect(0.3f, 0.5f), Rect(0.25f, 0.45f)}), 0);
  m.AppendElement(Bar(3, 5, 6, 3.04f, {pipe, pipe}), 0);
  m.AppendElement(Bar(4, 5, 6, 3, {tee, tee}), 0);  // its joints lean too: no column
  m.AppendElement(Bar(5, 1, 2, 3, {pipe, pipe}), 0);
  m.Elements[4].JointJ = 2;  // joint 5 to joint 2: not vertical either
  // A pipe on joint 7.
  KNode top;
  top.Number = 8;
  top.X = 12;
  top.Z = 4;
  m.AppendNode(top, 0);
  m.AppendElement(Bar(6, 7, 8, 4, {pipe, pipe}), 0);
  m.AppendElement(Bar(7, 3, 4, 3, {tee, tee}), 0);
  BuildFoundationColumns(m);

  struct Expect {
    std::size_t foundation;
    std::uint8_t shape, sectionShape;
    float size1, size2, height, rotation, sectionWidth;
  };
  const Expect cases[] = {
      {1, 0, kShapeRectangle, 0.3f, 0.5f, 3, 90, 0.3f},   // station 1 of element 1
      {2, 0, kShapeRectangle, 0.25f, 0.45f, 3, 90, 0.25f},  // last station of element 2
      {3, 0, kShapeRectangle, 0.22f, 0.22f, 3, 0, 0},    // nothing vertical on joint 5
      {4, 4, kShapeRound, 0, 0.4f, 4, 90, 0},             // the pipe keeps its diameter
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(e.foundation);
    const KMong& f = m.Foundations[e.foundation];
    EXPECT_EQ(f.Picked, 0);
    ASSERT_EQ(f.ColumnBlocks.size(), 2u);
    const Kcotmong& b = f.ColumnBlocks[1];
    EXPECT_EQ(b.BlockShape, e.shape);
    EXPECT_FLOAT_EQ(b.BlockSize1, e.size1);
    EXPECT_FLOAT_EQ(b.BlockSize2, e.size2);
    EXPECT_FLOAT_EQ(b.BlockHeight, e.height);
    EXPECT_FLOAT_EQ(b.BlockRotation, e.rotation);
    EXPECT_EQ(f.ColumnSection.Shape, e.sectionShape);
    EXPECT_FLOAT_EQ(f.ColumnSection.Width, e.sectionWidth);
    EXPECT_EQ(b.BlockLoads[5], f.ReactionRows[5]);
  }
  EXPECT_FLOAT_EQ(m.Foundations[4].ColumnSection.OuterDiameter, 0.4f);

  // A T-section column: 0.22 x 0.22 and the section recorded as a rectangle
  // with its own first two values.
  m.Elements[2].Sections[1] = tee;
  m.Elements[2].Sections[2] = tee;
  BuildFoundationColumns(m);
  const KMong& f2 = m.Foundations[2];
  EXPECT_EQ(f2.ColumnBlocks[1].BlockShape, 0);
  EXPECT_FLOAT_EQ(f2.ColumnBlocks[1].BlockSize1, 0.22f);
  EXPECT_FLOAT_EQ(f2.ColumnBlocks[1].BlockSize2, 0.22f);
  EXPECT_EQ(f2.ColumnSection.Shape, kShapeRectangle);
  EXPECT_FLOAT_EQ(f2.ColumnSection.Depth, 0.6f);
}

TEST(BuildTieBeams, BeamsBetweenSupportedJointsKeepTheirParameters) {
  Model m = ColumnModel();
  m.AppendElement(Bar(1, 1, 3, 4, {Rect(0.3f, 0.5f)}), 0);  // 1 - 3: a tie beam
  m.AppendElement(Bar(2, 2, 4, 4, {Rect(0.3f, 0.5f)}), 0);  // 2 - 4: not supported
  m.AppendElement(Bar(3, 3, 4, 3, {Rect(0.3f, 0.5f)}), 0);  // one end only
  m.AppendElement(Bar(4, 5, 7, 4, {Rect(0.3f, 0.5f)}), 0);  // 5 - 7: a tie beam
  KDamGiang earlier;
  earlier.Element = 4;
  earlier.Eccentricity = 0.15f;
  earlier.EccentricityKind = 2;
  earlier.Picked = 1;
  m.TieBeams = {KDamGiang{}, earlier};
  BuildTieBeams(m);
  ASSERT_EQ(m.TieBeamCount(), 2u);
  EXPECT_EQ(m.TieBeams[1].Element, 1u);
  EXPECT_FLOAT_EQ(m.TieBeams[1].Eccentricity, 0);
  EXPECT_EQ(m.TieBeams[2].Element, 4u);
  EXPECT_FLOAT_EQ(m.TieBeams[2].Eccentricity, 0.15f);
  EXPECT_EQ(m.TieBeams[2].EccentricityKind, 2);
  EXPECT_EQ(m.TieBeams[2].Picked, 0);
  EXPECT_EQ(m.Elements[1].MemberKind, kMemberTieBeam);
  EXPECT_EQ(m.Elements[2].MemberKind, kMemberBeam);
  EXPECT_EQ(m.Elements[3].MemberKind, kMemberBeam);
}

TEST(NodeReactionRows, AJointWithoutRowsStillEndsItsLine) {
  Model m;
  m.JointReactionBuffer.JointLabel = "12";
  m.JointReactionBuffer.ReactionRows[6] = {0, 0, 0.0009f, 0, 0, 0};
  EXPECT_EQ(NodeReactionRows(m), "12---\r\n");
  m.JointReactionBuffer.ReactionRows[6] = {1, 0, -0.001f, 0, 0, 0};
  m.JointReactionBuffer.ReactionCombinationNames[6] = "1,2,3,4,5,6,7";
  EXPECT_EQ(NodeReactionRows(m),
            "12---     1.000     0.000    -0.001     0.000     0.000     0.000 1,2,3,4,5,6,7-FZNN\r\n\r\n");
}

// The SAP2000 text model of the import fixtures: supports at joints 1 and 3,
// columns 1 (joints 1-2) and 3 (joints 3-4), and a tie beam 4 added here.
Model Frames(const TempFolder& dir) {
  ScopedProgressRecorder progress;
  Model m;
  ReadSap2000TextChain(m, ImportFixture("sap2000/frames.s2k").string());
  m.ProblemKind = kProblemSpace;
  m.SourceProgram = kSourceSap2000Text;
  m.ModelPath = (dir.path() / "frames.s2k").string();
  m.AnalysisDataPath = ImportFixture("sap2000/frames.OUT").string();
  m.CombinationInputMode = kInputByLoadTypeLists;
  m.LoadTypeLists.LongTermTerms = {KLoadTypeTerm{}, {1, 1.1f, 1.1f, 1.1f, 1.1f}};
  m.LoadTypeLists.IndependentTerms = {KLoadTypeTerm{}, {2, 1.2f, 1.2f, 1.2f, 1.2f}};
  for (std::size_t e = 1; e <= m.ElementCount(); ++e) {
    m.Elements[e].MemberKind = kMemberColumn;
    m.Elements[e].Sections.resize(std::size_t{m.Elements[e].StationCount} + 1);
    for (KSection& s : m.Elements[e].Sections) s = Rect(0.3f, 0.5f);
  }
  for (KSection& s : m.Elements[3].Sections) {
    s.Shape = kShapeRound;
    s.OuterDiameter = 0.4f;
    s.WallThickness = 0.01f;
  }
  Kpt tie = Bar(4, 1, 3, 4, {Rect(0.3f, 0.6f), Rect(0.3f, 0.6f)});
  m.AppendElement(tie, 0);
  return m;
}

TEST(CombineSupportReactions, Sap2000TextGoldenAndASecondRunKeepsTheParameters) {
  TempFolder dir;
  Model m = Frames(dir);  // before the recorders: reading has its own
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_TRUE(CombineSupportReactions(m)) << (notices.notices.empty() ? "" : notices.notices[0]);
  EXPECT_TRUE(notices.notices.empty());
  ExpectGolden(dir.path() / "frames.thn", "sap2000_reactions.thn");
  ExpectGolden(dir.path() / "frames.tp1", "sap2000_reactions.tp1");
  ExpectGolden(dir.path() / "frames.mong", "sap2000_reactions.mong");
  ASSERT_EQ(m.FoundationCount(), 2u);
  EXPECT_EQ(m.Foundations[1].Joint, 1);
  EXPECT_EQ(m.Foundations[2].Joint, 3);
  EXPECT_EQ(m.Foundations[2].ColumnBlocks[1].BlockShape, 4);
  ASSERT_EQ(m.TieBeamCount(), 1u);
  EXPECT_EQ(m.TieBeams[1].Element, 4u);
  EXPECT_TRUE(m.ReactionLists[0].empty());
  EXPECT_EQ(progress.finished, 1);

  // The engineer sets the foundations up; joint 3 then loses its support.
  m.Foundations[1].FoundationKind = kFoundationPad;
  m.Foundations[1].PlanSizeX = 2.4f;
  m.Foundations[1].FoundationName = "M1";
  m.Foundations[1].ColumnBlocks[1].BlockOffsetX = 0.1f;
  m.Foundations[2].FoundationName = "M2";
  m.TieBeams[1].SubgradeModulus = 0.5f;
  ASSERT_TRUE(CombineSupportReactions(m));
  ASSERT_EQ(m.FoundationCount(), 2u);
  EXPECT_EQ(m.Foundations[1].FoundationKind, kFoundationPad);
  EXPECT_FLOAT_EQ(m.Foundations[1].PlanSizeX, 2.4f);
  EXPECT_EQ(m.Foundations[1].FoundationName, "M1");
  EXPECT_FLOAT_EQ(m.Foundations[1].ColumnBlocks[1].BlockOffsetX, 0.1f);
  EXPECT_EQ(m.Foundations[2].FoundationName, "M2");
  EXPECT_FLOAT_EQ(m.TieBeams[1].SubgradeModulus, 0.5f);
  EXPECT_EQ(m.Elements[4].MemberKind, kMemberTieBeam);
  ExpectGolden(dir.path() / "frames.mong", "sap2000_reactions.mong");

  // A joint no longer supported loses its foundation; a new one starts empty.
  std::string out = ReadText(ImportFixture("sap2000/frames.OUT"));
  for (std::size_t at = 0; (at = out.find("\n     3     3", at)) != std::string::npos;) out.replace(at, 13, "\n     4     3");
  const fs::path moved = dir.path() / "moved.OUT";
  std::ofstream(moved, std::ios::binary) << out;
  m.AnalysisDataPath = moved.string();
  ASSERT_TRUE(CombineSupportReactions(m)) << (notices.notices.empty() ? "" : notices.notices[0]);
  ASSERT_EQ(m.FoundationCount(), 2u);
  EXPECT_EQ(m.Foundations[1].FoundationName, "M1");
  EXPECT_EQ(m.Foundations[2].Joint, 4);
  EXPECT_EQ(m.Foundations[2].FoundationName, "");
}

// A foundation and a tie beam the combination makes hold the same soil in
// every unit system until the engineer types one: 0.1 T/m3, which is
// 0.1 x 1000 kG / (100 cm)^3 = 1e-4 kG/cm3 and 0.1 x 9.80665 kN /
// (1000 mm)^3 = 9.80665e-10 kN/mm3; one typed before stays as typed. Its
// covers a1 and a2 are 0.04 m, which is 4 cm and 40 mm. The column of an
// I section on the first support stands on the stand-in block, 0.22 m
// square, 22 cm and 220 mm (it was 0.22 model units: 2.2 mm in cm, a
// point in mm).
TEST(CombineSupportReactions, NewFoundationsAndTieBeamsHoldTheSameSoilInEveryUnitSystem) {
  const struct {
    std::uint8_t length, force;
    double perCubicMetre;  // one T/m3 in the model's units
    double metre;          // one metre in the model's units
  } systems[] = {{kLengthM, kForceT, 1, 1},
                 {kLengthCm, kForceKg, 1000 / 1e6, 100},
                 {kLengthMm, kForceKn, 9.80665 / 1e9, 1000}};
  for (const auto& u : systems) {
    SCOPED_TRACE(testing::Message() << int(u.length) << " " << int(u.force));
    TempFolder dir;
    Model m = Frames(dir);
    m.LengthUnit = u.length;
    m.ForceUnit = u.force;
    for (KSection& s : m.Elements[1].Sections) s.Shape = kShapeI;
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    ASSERT_TRUE(CombineSupportReactions(m));
    ASSERT_EQ(m.FoundationCount(), 2u);
    int standIns = 0;
    for (std::size_t i = 1; i <= 2; ++i) {
      const Kcotmong& block = m.Foundations[i].ColumnBlocks[1];
      if (m.Foundations[i].Joint != std::int32_t(m.Elements[1].JointI) &&
          m.Foundations[i].Joint != std::int32_t(m.Elements[1].JointJ))
        continue;
      ++standIns;
      EXPECT_NEAR(block.BlockSize1 / u.metre, 0.22, 1e-6) << i;
      EXPECT_NEAR(block.BlockSize2 / u.metre, 0.22, 1e-6) << i;
    }
    EXPECT_EQ(standIns, 1);
    ASSERT_EQ(m.TieBeamCount(), 1u);
    for (std::size_t i = 1; i <= 2; ++i) {
      EXPECT_NEAR(m.Foundations[i].SubgradeModulus / u.perCubicMetre, 0.1, 1e-6) << i;
      EXPECT_NEAR(m.Foundations[i].CoverA1 / u.metre, 0.04, 1e-7) << i;
      EXPECT_NEAR(m.Foundations[i].CoverA2 / u.metre, 0.04, 1e-7) << i;
    }
    EXPECT_NEAR(m.TieBeams[1].SubgradeModulus / u.perCubicMetre, 0.1, 1e-6);
    m.Foundations[1].SubgradeModulus = 7;
    m.TieBeams[1].SubgradeModulus = 9;
    ASSERT_TRUE(CombineSupportReactions(m));
    EXPECT_EQ(m.Foundations[1].SubgradeModulus, 7.0f);
    EXPECT_NEAR(m.Foundations[2].SubgradeModulus / u.perCubicMetre, 0.1, 1e-6);
    EXPECT_EQ(m.TieBeams[1].SubgradeModulus, 9.0f);
  }
}

TEST(CombineSupportReactions, FailuresAreToldAndKeepTheFoundations) {
  struct Case {
    const char* name;
    void (*change)(Model&, const TempFolder&);
    std::string notice;
    bool thn;
    std::size_t foundations;
  };
  const std::vector<Case> cases = {
      {"empty path", [](Model& m, const TempFolder&) { m.AnalysisDataPath.clear(); }, "Không mở được tệp tin số liệu.",
       false, 1},
      {"more than 30 load cases",
       [](Model& m, const TempFolder&) {
         m.LoadCaseCount = 31;
         m.CombinationCount = 0;
       },
       "Mô hình có 31 trường hợp tải; chỉ tổ hợp được phản lực của tối đa 30 trường hợp tải.", false, 1},
      {"missing output",
       [](Model& m, const TempFolder& d) { m.AnalysisDataPath = (d.path() / "none.OUT").string(); },
       "Có lỗi khi mở tệp tin kết quả@", false, 1},
      {"foundation file unwritable",
       [](Model&, const TempFolder& d) { fs::create_directories(d.path() / "frames.mong" / "x"); },
       "Không ghi được tệp tin: @", true, 2},
      {"no reactions from SAP90", [](Model& m, const TempFolder&) { m.SourceProgram = kSourceSap90; }, "", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    Model m = Frames(dir);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    KMong kept;
    kept.Joint = 2;
    kept.FoundationName = "kept";
    m.Foundations = {KMong{}, kept};
    c.change(m, dir);
    std::string notice = c.notice;
    const std::string at = c.name == std::string("missing output") ? m.AnalysisDataPath
                                                                   : (dir.path() / "frames.mong").string();
    if (auto p = notice.find('@'); p != std::string::npos) notice.replace(p, 1, at);
    const bool ok = CombineSupportReactions(m);
    EXPECT_EQ(ok, notice.empty());
    // Load cases 31 of which the fixture's groups leave out are named
    // before the refusal.
    if (c.name == std::string("more than 30 load cases")) DropLeftOutNotices(notices.notices);
    if (notice.empty()) {
      EXPECT_TRUE(notices.notices.empty());
    } else {
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_EQ(notices.notices[0], notice);
    }
    EXPECT_EQ(fs::exists(dir.path() / "frames.thn"), c.thn);
    EXPECT_EQ(m.FoundationCount(), c.foundations);
    EXPECT_EQ(progress.finished, 1);
  }
}

// The column model as an ETABS storey model of one load case and
// `combinations` of the program's own, its groups typed directly, no
// foundation yet; `dir` holds its files.
Model StoreyModel(const TempFolder& dir, int combinations) {
  Model m = ColumnModel();
  m.Foundations.clear();
  m.ProblemKind = kProblemSpace;
  m.SourceProgram = kSourceEtabs;
  m.LoadCaseCount = 1;
  m.CombinationCount = combinations;
  m.ModelPath = (dir.path() / "tower.EDB").string();
  m.AnalysisDataPath = "tower.MDB";
  m.CombinationInputMode = kInputDirectGroups;
  return m;
}

TEST(CombineSupportReactions, StoreyModelsTakeTheReactionsFromTheirTables) {
  TempFolder dir;
  Model m = StoreyModel(dir, 1);
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}}, ""), Group({{2, 1}}, "")};
  EtabsTables& tables = GlobalEtabsTables();
  const EtabsTables before = tables;
  Kple joint;
  joint.StoreyName = "BASE";
  joint.PointLabel = "C1";
  joint.Rows = {ReactionRow{}, ReactionRow{1, 2, 3, 4, 5, 6}, ReactionRow{-1, -2, 30, -4, -5, -6}};
  joint.Joint = 3;
  tables.Reactions = {Kple{}, joint};
  ScopedNoticeRecorder notices;
  const bool ok = CombineSupportReactions(m);
  tables = before;
  ASSERT_TRUE(ok);
  ASSERT_EQ(m.FoundationCount(), 1u);
  EXPECT_EQ(m.Foundations[1].Joint, 3);
  EXPECT_EQ(m.Foundations[1].ReactionRows[5], (ForceRow{-1, -2, 30, -4, -5, -6}));
  EXPECT_EQ(ReadText(dir.path() / "tower.tp1").substr(0, 12), "BASE C1---\r\n");
}

// An ETABS support whose point the model lacks (its entry without a joint)
// gets no foundation and is told with its storey and point; before, it was
// dropped without a word.
TEST(CombineSupportReactions, AStoreyModelsSupportAtAPointTheModelLacksIsTold) {
  TempFolder dir;
  Model m = StoreyModel(dir, 0);
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}}, "")};
  EtabsTables& tables = GlobalEtabsTables();
  const EtabsTables before = tables;
  Kple known, lost;
  known.StoreyName = lost.StoreyName = "BASE";
  known.PointLabel = "C1";
  lost.PointLabel = "C9";
  known.Rows = lost.Rows = {ReactionRow{}, ReactionRow{0, 0, 30, 0, 0, 0}};
  known.Joint = 3;
  lost.Joint = 0;
  tables.Reactions = {Kple{}, known, lost};
  ScopedNoticeRecorder notices;
  const bool ok = CombineSupportReactions(m);
  tables = before;
  ASSERT_TRUE(ok);
  ASSERT_EQ(m.FoundationCount(), 1u);
  bool told = false;
  for (const std::string& n : notices.notices) told = told || n.find("(BASE C9)") != std::string::npos;
  EXPECT_TRUE(told) << (notices.notices.empty() ? std::string("no notice") : notices.notices[0]);
}

// The plane frame of the import fixtures (supports at joints 1 (0,0,0) and
// 3 (4,0,0)) with groups typed directly, one of them on the program's own
// combination: cases 1 DEAD, 2 LIVE, 3 "C1 Min", 4 "C1 Max". Its output lists
// for joint 1 the reactions 111..116 (DEAD), 121..126 (LIVE), 131..136
// (C1 Min), 141..146 (C1 Max), and for joint 3 the same from 311, 321, 331,
// 341.
Model PlaneFrameWithProgramCombination(const TempFolder& dir) {
  Model m = Frames(dir);
  m.ProblemKind = kProblemPlane;
  m.CombinationInputMode = kInputDirectGroups;
  m.LongTermLoadCase = 1;
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}, {2, 1}}, ""), Group({{3, 1}}, ""), Group({{1, 1}, {4, 0.9f}}, "")};
  m.Elements.resize(4);  // no tie beam: the foundations keep their columns
  for (std::size_t e = 1; e <= 3; ++e)
    for (KSection& s : m.Elements[e].Sections) s = Rect(0.3f, 0.5f);
  return m;
}

TEST(CombineSupportReactions, GroupsOnTheProgramsCombinationsTakeTheirRows) {
  TempFolder dir;
  Model m = PlaneFrameWithProgramCombination(dir);
  ASSERT_EQ(m.LoadCaseCount, 2);
  ASSERT_EQ(m.CombinationCount, 2);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_TRUE(CombineSupportReactions(m)) << (notices.notices.empty() ? "" : notices.notices[0]);
  EXPECT_TRUE(notices.notices.empty());

  // Joint 1, per component FX FY FZ MX MY MZ:
  //   "1,2" = DEAD + LIVE       = 232 234 236 238 240 242
  //   "3"   = C1 Min            = 131 132 133 134 135 136   (smallest)
  //   "1,4" = DEAD + 0.9 C1 Max = 111 + 126.9 = 237.9, 239.8, 241.7, 243.6, 245.5, 247.4 (largest)
  // Joint 3:
  //   "1,2" = 632 634 636 638 640 642                     (largest)
  //   "3"   = 331 332 333 334 335 336                     (smallest)
  //   "1,4" = 311 + 306.9 = 617.9, 619.8, 621.7, 623.6, 625.5, 627.4
  const std::string g1j1 = "   232.000   234.000   236.000   238.000   240.000   242.000";
  const std::string g2j1 = "   131.000   132.000   133.000   134.000   135.000   136.000";
  const std::string g3j1 = "   237.900   239.800   241.700   243.600   245.500   247.400";
  const std::string g1j3 = "   632.000   634.000   636.000   638.000   640.000   642.000";
  const std::string g2j3 = "   331.000   332.000   333.000   334.000   335.000   336.000";
  const std::string g3j3 = "   617.900   619.800   621.700   623.600   625.500   627.400";

  const std::string thn = ReadText(dir.path() / "frames.thn");
  const std::string head = ReactionReportHead(m);
  ASSERT_EQ(thn.substr(0, head.size()), head);
  std::string j1 = "1---";
  std::string j3 = "3---";
  const char* codes[] = {"FX", "FY", "FZ", "MX", "MY", "MZ"};
  for (const char* code : codes) {
    j1 += g3j1 + "      1,4-" + code + "LN\r\n\r\n" + g2j1 + "        3-" + code + "NN\r\n\r\n";
    j3 += g1j3 + "      1,2-" + code + "LN\r\n\r\n" + g2j3 + "        3-" + code + "NN\r\n\r\n";
  }
  EXPECT_EQ(thn.substr(head.size()), j1 + j3);

  EXPECT_EQ(ReadText(dir.path() / "frames.tp1"),
            "1---\r\n" + g1j1 + "            1,2\r\n" + g2j1 + "              3\r\n" + g3j1 + "            1,4\r\n\r\n" +
                "3---\r\n" + g1j3 + "            1,2\r\n" + g2j3 + "              3\r\n" + g3j3 + "            1,4\r\n\r\n");

  // A plane problem hands the foundations rows 1..6: FX, FY, FZ largest and
  // smallest; there every value is followed by a blank.
  const std::string m3j1 = "   237.900    239.800    241.700    243.600    245.500    247.400 \r\n";
  const std::string m2j1 = "   131.000    132.000    133.000    134.000    135.000    136.000 \r\n";
  const std::string m1j3 = "   632.000    634.000    636.000    638.000    640.000    642.000 \r\n";
  const std::string m2j3 = "   331.000    332.000    333.000    334.000    335.000    336.000 \r\n";
  std::string mong = "     SOMONG=2,6\r\n    1 TDO=0,0,0 TDIEN=CN,0.300000011920929,0.5\r\n";
  for (int k = 0; k < 3; ++k) mong += m3j1 + m2j1;
  mong += "    3 TDO=4,0,0 TDIEN=CN,0.300000011920929,0.5\r\n";
  for (int k = 0; k < 3; ++k) mong += m1j3 + m2j3;
  EXPECT_EQ(ReadText(dir.path() / "frames.mong"), mong);
  ASSERT_EQ(m.FoundationCount(), 2u);
  EXPECT_EQ(m.Foundations[1].ReactionRows[6], (ReactionRow{131, 132, 133, 134, 135, 136}));
  EXPECT_FLOAT_EQ(m.Foundations[1].ReactionRows[5][2], 241.7f);
  EXPECT_EQ(m.Foundations[2].ReactionRows[5], (ReactionRow{632, 634, 636, 638, 640, 642}));
}

TEST(CombineSupportReactions, AGroupOnACaseTheOutputLacksIsRefusedAndTheOldReportsStay) {
  TempFolder dir;
  Model m = PlaneFrameWithProgramCombination(dir);
  const std::string old = "the report of the run before\r\n";
  for (const char* ext : {".thn", ".tp1", ".mong"}) std::ofstream(dir.path() / ("frames" + std::string(ext))) << old;
  m.LoadGroups.push_back(Group({{5, 1}}, ""));
  KMong kept;
  kept.Joint = 2;
  m.Foundations = {KMong{}, kept};
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  EXPECT_FALSE(CombineSupportReactions(m));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Nhóm tải 4 (5) dùng trường hợp tải 5 không có trong kết quả phân tích.");
  for (const char* ext : {".thn", ".tp1", ".mong"}) EXPECT_EQ(ReadText(dir.path() / ("frames" + std::string(ext))), old);
  ASSERT_EQ(m.FoundationCount(), 1u);
  EXPECT_EQ(m.Foundations[1].Joint, 2);
}

TEST(CombineSupportReactions, AnOutputWithoutReactionsIsToldAndChangesNothing) {
  const char* outputs[] = {"", "garbage\nmore garbage\n"};
  for (const char* text : outputs) {
    SCOPED_TRACE(text);
    TempFolder dir;
    Model m = PlaneFrameWithProgramCombination(dir);
    const fs::path out = dir.path() / "empty.OUT";
    std::ofstream(out, std::ios::binary) << text;
    m.AnalysisDataPath = out.string();
    std::ofstream(dir.path() / "frames.thn") << "old";
    KMong kept;
    kept.Joint = 2;
    m.Foundations = {KMong{}, kept};
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    EXPECT_FALSE(CombineSupportReactions(m));
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], "Tệp tin kết quả " + out.string() + " không có phản lực liên kết nào.");
    EXPECT_EQ(ReadText(dir.path() / "frames.thn"), "old");
    EXPECT_FALSE(fs::exists(dir.path() / "frames.tp1"));
    EXPECT_EQ(m.FoundationCount(), 1u);
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// An export with many combinations: 2 load cases, then the program's own
// combinations and a spectrum's Max and Min listed after them, 31 to 40
// entries in all, the groups naming the spectrum's two (the last two
// entries). The reaction buffer holds 30 entries: the refusal says how many
// entries the list holds (2 load cases and the rest combinations or
// extremes, not "N load cases") and names each entry a group uses beyond
// the 30, by name and number. Before: "Mô hình có 35 trường hợp tải" for a
// model of 2.
TEST(CombineSupportReactions, AGroupOnAnEntryBeyondTheThirtyHeldIsToldByNameAndNumber) {
  for (const int entries : {31, 32, 35, 40}) {
    SCOPED_TRACE(entries);
    TempFolder dir;
    Model m = PlaneFrameWithProgramCombination(dir);
    m.CombinationCount = static_cast<std::uint8_t>(entries - m.LoadCaseCount);
    m.LoadCaseNames.resize(static_cast<std::size_t>(entries) + 1);
    for (int c = m.LoadCaseCount + 1; c <= entries - 2; ++c) {
      m.LoadCaseNames[static_cast<std::size_t>(c)] = TLCom{"DCON" + std::to_string(c), 1, 1};
    }
    m.LoadCaseNames[static_cast<std::size_t>(entries - 1)] = TLCom{"SPECX Max", 1, 1};
    m.LoadCaseNames[static_cast<std::size_t>(entries)] = TLCom{"SPECX Min", 1, 1};
    m.LoadGroups.push_back(Group({{entries - 1, 1}}, ""));
    m.LoadGroups.push_back(Group({{entries, 1}}, ""));
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    EXPECT_FALSE(CombineSupportReactions(m));
    DropLeftOutNotices(notices.notices);
    ASSERT_EQ(notices.notices.size(), 1u);
    // With 31 entries SPECX Max is entry 30, still held.
    const std::string beyond = (entries - 1 > 30 ? "SPECX Max (mục " + std::to_string(entries - 1) + "), " : "") +
                               "SPECX Min (mục " + std::to_string(entries) + ")";
    EXPECT_EQ(notices.notices[0],
              "Danh sách có " + std::to_string(entries) + " mục (2 trường hợp tải và " + std::to_string(entries - 2) +
                  " tổ hợp hoặc cực trị); phản lực chỉ giữ được 30 mục đầu. Các nhóm tải dùng mục vượt quá: " +
                  beyond + ". Hãy bớt tổ hợp xuất ra từ chương trình phân tích, hoặc bỏ các mục này khỏi nhóm tải.");
  }
}

}  // namespace
}  // namespace zeb
