#include "combination/combine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "combination/load_groups.h"
#include "combination/reactions.h"
#include "combination/tests/report_golden.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "db/database.h"
#include "project/access_export.h"
#include "import/sap2000_text_model.h"
#include "import/tests/db_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

using namespace combinationtest;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

Knhomtai Group(std::initializer_list<std::pair<int, float>> linear, std::initializer_list<std::pair<int, float>> root = {},
               float rootFactor = 1, std::string name = {}) {
  Knhomtai g;
  for (auto [c, f] : linear) g.Terms[++g.TermCount] = {static_cast<std::uint8_t>(c), {}, f, 1};
  for (auto [c, f] : root) g.Terms[++g.TermCount] = {static_cast<std::uint8_t>(c), {}, f, 0};
  g.GroupFactor = rootFactor;
  g.Name = std::move(name);
  return g;
}

Kpt Element(std::uint32_t number, int stations) {
  Kpt e;
  e.Number = number;
  e.StationCount = static_cast<std::uint8_t>(stations);
  e.Selected = 1;
  return e;
}

// ----------------------------------------------------------- evaluation

TEST(CombineStationForces, ExtremesCompanionsNamesAndTies) {
  Model m;
  m.ProblemKind = kProblemSpace;
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}}, {}, 1, "A"), Group({{2, 1}}, {}, 1, "B"),
                  Group({{1, 1}, {2, 0}}, {}, 1, "C"), Group({}, {{1, 0.9f}}, -1, "D")};
  m.LongTermLoadCase = 0;
  ElementForceRecord& w = m.CombinationWork;
  w.ForceStationCount = 1;
  w.ElementForceBuffer.assign(2, std::vector<ForceRow>(3, ForceRow{}));
  // Case 1: Q22 10, M33 -4, N 3 (equal to case 2), Q33 0; case 2: Q22 -5, M33 -4.
  w.ElementForceBuffer[1][1] = {10, -4, 3, 0, 1, 2};
  w.ElementForceBuffer[1][2] = {-5, -4, 3, 0, 1, 7};
  CombineStationForces(m);
  EXPECT_EQ(m.LongTermLoadCase, 1u);
  // Values per group and component: A = case 1, B = case 2, C = case 1,
  // D = -sqrt(0.9 x F1^2).
  struct Expect {
    int component;
    int high, low;
  };
  // Ties: for M33 A, B and C give -4, D -sqrt(14.4): A stays smallest.
  // N: A, B, C give 3; D -sqrt(8.1): A largest, D smallest.
  // Q33: all zero but D = -0: A largest and smallest (strict comparisons).
  const Expect cases[] = {{kQ22, 1, 4}, {kM33, 4, 1}, {kN, 1, 4}, {kQ33, 1, 1}, {kM22, 1, 4}, {kM11, 2, 4}};
  for (const Expect& e : cases) {
    SCOPED_TRACE(e.component);
    EXPECT_EQ(w.StationMaxGroups[1][e.component], e.high);
    EXPECT_EQ(w.StationMinGroups[1][e.component], e.low);
    const std::string names = "?ABCD";
    EXPECT_EQ(w.StationCombinationNames[1][2 * e.component + 1], std::string(1, names[e.high]));
    EXPECT_EQ(w.StationCombinationNames[1][2 * e.component + 2], std::string(1, names[e.low]));
  }
  EXPECT_FLOAT_EQ(w.StationMin[1][kQ22], -std::sqrt(90.0f));  // the factor multiplies the square
  EXPECT_FLOAT_EQ(w.StationCombined[1][2][kM33], -std::sqrt(14.4f));  // the row of Q22's smallest
  EXPECT_FLOAT_EQ(w.StationCombined[1][12][kM11], -std::sqrt(0.9f * 4));
  EXPECT_EQ(w.StationCombined[1][11], w.ElementForceBuffer[1][2]);  // B's row for M11's largest
  EXPECT_EQ(w.StationLongTerm[1], w.ElementForceBuffer[1][1]);
}

TEST(CombineStationForces, PlaneModelsEvaluateThreeComponents) {
  Model m;
  m.ProblemKind = kProblemPlane;
  m.LongTermLoadCase = 2;
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}}, {}, 1, "1"), Group({{1, 2}}, {}, 1, "2")};
  ElementForceRecord& w = m.CombinationWork;
  w.ForceStationCount = 2;
  w.ElementForceBuffer.assign(3, std::vector<ForceRow>(2, ForceRow{1, 2, 3, 4, 5, 6}));
  CombineStationForces(m);
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(w.StationCombined[s][1], (ForceRow{2, 4, 6, 0, 0, 0}));
    EXPECT_EQ(w.StationCombined[s][7], ForceRow{});  // only rows 1..6 are filled
    EXPECT_EQ(w.StationLongTerm[s], (ForceRow{2, 4, 6, 0, 0, 0}));
  }
}

TEST(CombineShellForces, TwentyEightRowsPerCornerAndTheLongTermGroup) {
  Model m;
  m.LongTermLoadCase = 2;
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}}, {}, 1, "1"), Group({{1, 1}, {2, 1}}, {}, 1, "1,2")};
  ShellForceRecord& b = m.ShellForceBuffer;
  b.ShellCornerCount = 3;
  for (int p = 1; p <= 4; ++p) {
    for (int k = 0; k < 14; ++k) {
      b.ShellForces[p][1][k] = float(p * 100 + k);
      b.ShellForces[p][2][k] = k % 2 == 0 ? 1.0f : -1.0f;
    }
  }
  CombineShellForces(m);
  for (int p = 1; p <= 3; ++p) {
    for (int k = 0; k < 14; ++k) {
      const bool up = k % 2 == 0;
      EXPECT_EQ(b.ShellMaxGroups[p][k], up ? 2 : 1);
      EXPECT_EQ(b.ShellCombinationNames[(p - 1) * 28 + 2 * k + 1], up ? "1,2" : "1");
      EXPECT_FLOAT_EQ(b.ShellRows[p][2 * k + 2][k], float(p * 100 + k) - (up ? 0 : 1));
    }
    EXPECT_FLOAT_EQ(b.ShellLongTerm[p][3], float(p * 100 + 3) - 1);
  }
  EXPECT_EQ(b.ShellRows[4][1], ShellComponents{});  // corner 4 is not one of its corners
}

// A model carrying its analysis program's own combination as load case 4,
// opened untyped with factors 0 (dead 1, live 2, wind 3), every other
// factor 1 and the wind reversed too: groups 1; 1,2; 1,2,3; 1,2,-3; 1,3;
// 1,-3; -4.
Model DeadLiveWindAndAnUntypedCombination() {
  Model m;
  m.ProblemKind = kProblemPlane;
  m.CombinationInputMode = kInputByLoadCaseNames;
  m.ReverseWindSwitch = true;
  m.LoadCaseCount = 3;
  m.CombinationCount = 1;
  m.LoadCases = {KLoadCase{}, {1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {4, 1, 1, 1, 1}, {0, 0, 0, 0, 0}};
  return m;
}

TEST(CombineStationForces, AGroupOfFactorsZeroTakesNoPartInTheExtremes) {
  Model m = DeadLiveWindAndAnUntypedCombination();
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ArrangeLoadGroups(m));
  ASSERT_EQ(m.LoadGroupCount(), 7u);
  ASSERT_EQ(m.LoadGroups[7].Name, "-4");
  ElementForceRecord& w = m.CombinationWork;
  w.ForceStationCount = 1;
  w.ElementForceBuffer.assign(2, std::vector<ForceRow>(5, ForceRow{}));
  w.ElementForceBuffer[1][1] = {0, 10, -100};  // dead
  w.ElementForceBuffer[1][2] = {10, 30, -30};  // live
  w.ElementForceBuffer[1][3] = {0, 5, 60};     // wind
  w.ElementForceBuffer[1][4] = {10, 45, -70};  // the program's combination
  CombineStationForces(m);
  // By hand, (Q, M, N):
  //   1      = (0, 10, -100)
  //   1,2    = (10, 40, -130)
  //   1,2,3  = (10, 45, -70)      1,2,-3 = (10, 35, -190)
  //   1,3    = (0, 15, -40)       1,-3   = (0, 5, -160)
  // N largest -40 in 1,3; M smallest 5 in 1,-3; the group -4 gives 0 and
  // must not stand in for them.
  EXPECT_EQ(w.StationCombinationNames[1][2 * kN + 1], "1,3");
  EXPECT_EQ(w.StationCombined[1][2 * kN + 1], (ForceRow{0, 15, -40}));
  EXPECT_EQ(w.StationCombinationNames[1][2 * kM33 + 2], "1,-3");
  EXPECT_EQ(w.StationCombined[1][2 * kM33 + 2], (ForceRow{0, 5, -160}));
  EXPECT_EQ(w.StationCombinationNames[1][2 * kQ22 + 2], "1");  // Q 0 first in group 1
  EXPECT_EQ(w.StationCombinationNames[1][2 * kN + 2], "1,2,-3");
}

TEST(CombineShellForces, AGroupOfFactorsZeroTakesNoPartInTheExtremes) {
  Model m = DeadLiveWindAndAnUntypedCombination();
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ArrangeLoadGroups(m));
  ShellForceRecord& b = m.ShellForceBuffer;
  b.ShellCornerCount = 1;
  // F11 of the four cases as N above: dead -100, live -30, wind 60.
  b.ShellForces[1][1][0] = -100;
  b.ShellForces[1][2][0] = -30;
  b.ShellForces[1][3][0] = 60;
  b.ShellForces[1][4][0] = 5;
  CombineShellForces(m);
  EXPECT_EQ(b.ShellCombinationNames[1], "1,3");  // -100 + 60 = -40, not the 0 of -4
  EXPECT_FLOAT_EQ(b.ShellMax[1][0], -40);
  EXPECT_EQ(b.ShellCombinationNames[2], "1,2,-3");  // -100 - 30 - 60 = -190
}

// An envelope found apart from the combination: every group's value by
// its terms, the largest and smallest over the groups with a factor other
// than 0, ties to the lower group.
struct Envelope {
  std::vector<std::size_t> high, low;
};
Envelope IndependentEnvelope(const std::vector<std::vector<std::pair<int, float>>>& groups,
                             const std::vector<ForceRow>& cases, int components) {
  Envelope e{std::vector<std::size_t>(6, 0), std::vector<std::size_t>(6, 0)};
  for (int k = 0; k < components; ++k) {
    double most = 0, least = 0;
    for (std::size_t g = 1; g < groups.size(); ++g) {
      bool acts = false;
      double v = 0;
      for (auto [c, f] : groups[g]) {
        acts = acts || f != 0;
        v += static_cast<double>(f) * static_cast<double>(cases[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)]);
      }
      if (!acts) continue;
      const float value = static_cast<float>(v);
      if (e.high[k] == 0 || value > most) most = value, e.high[k] = g;
      if (e.low[k] == 0 || value < least) least = value, e.low[k] = g;
    }
  }
  return e;
}

TEST(CombineStationForces, EveryGroupWithAFactorReachesTheExtremesWhenItGoverns) {
  // Random direct groups over four cases, about one in three of factors 0
  // only, on random forces: the stored extremes are the independent ones.
  std::srand(7);
  const auto pick = [](int n) { return std::rand() % n; };
  int idleSeen = 0;
  for (int trial = 0; trial < 400; ++trial) {
    Model m;
    m.ProblemKind = kProblemSpace;
    m.CombinationInputMode = kInputDirectGroups;
    const int groups = 1 + pick(8);
    std::vector<std::vector<std::pair<int, float>>> terms(static_cast<std::size_t>(groups) + 1);
    m.LoadGroups.assign(static_cast<std::size_t>(groups) + 1, Knhomtai{});
    for (int g = 1; g <= groups; ++g) {
      const bool idle = pick(3) == 0;
      idleSeen += idle;
      const int count = 1 + pick(3);
      Knhomtai& group = m.LoadGroups[static_cast<std::size_t>(g)];
      for (int t = 1; t <= count; ++t) {
        const int c = 1 + pick(4);
        const float f = idle ? 0.0f : static_cast<float>(pick(5) - 2) * 0.5f;
        group.Terms[++group.TermCount] = {static_cast<std::uint8_t>(c), {}, f, 1};
        terms[static_cast<std::size_t>(g)].push_back({c, f});
      }
      group.Name = "G" + std::to_string(g);
    }
    std::vector<ForceRow> cases(5, ForceRow{});
    for (int c = 1; c <= 4; ++c)
      for (float& v : cases[static_cast<std::size_t>(c)]) v = static_cast<float>(pick(41) - 20);
    ElementForceRecord& w = m.CombinationWork;
    w.ForceStationCount = 1;
    w.ElementForceBuffer.assign(2, cases);
    JointReactionRecord& r = m.JointReactionBuffer;
    ShellForceRecord& b = m.ShellForceBuffer;
    b.ShellCornerCount = 1;
    for (int c = 1; c <= 4; ++c) {
      r.JointReactions[static_cast<std::size_t>(c)] = cases[static_cast<std::size_t>(c)];
      b.ShellForces[1][static_cast<std::size_t>(c)] = ShellComponents{};
      for (std::size_t k = 0; k < 6; ++k) b.ShellForces[1][static_cast<std::size_t>(c)][k] = cases[static_cast<std::size_t>(c)][k];
    }
    CombineStationForces(m);
    CombineNodeReactions(m);
    CombineShellForces(m);
    const Envelope e = IndependentEnvelope(terms, cases, 6);
    for (int k = 0; k < 6; ++k) {
      if (e.high[k] == 0) continue;  // no group acts: all give 0
      SCOPED_TRACE("trial " + std::to_string(trial) + " component " + std::to_string(k));
      const std::size_t kk = static_cast<std::size_t>(k);
      EXPECT_EQ(w.StationMaxGroups[1][kk], e.high[kk]);
      EXPECT_EQ(w.StationMinGroups[1][kk], e.low[kk]);
      EXPECT_EQ(r.ReactionMaxGroups[kk], e.high[kk]);
      EXPECT_EQ(r.ReactionMinGroups[kk], e.low[kk]);
      EXPECT_EQ(b.ShellMaxGroups[1][kk], e.high[kk]);
      EXPECT_EQ(b.ShellMinGroups[1][kk], e.low[kk]);
    }
  }
  EXPECT_GT(idleSeen, 100);
}

TEST(CombineElementForces, TheRunTellsTheGroupsItLeavesOut) {
  Model m = DeadLiveWindAndAnUntypedCombination();
  m.LoadGroups.assign(2, Knhomtai{});
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ArrangeLoadGroups(m));
  // The untyped combination is named as a case with no type (before it was
  // not, where an untyped extreme was), and its group as one of factors 0.
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("\n4: chưa có kiểu tải và hệ số bằng 0 nên không được tổ hợp."), std::string::npos)
      << notices.notices[0];
  EXPECT_TRUE(TellIdleLoadGroups(m));
  ASSERT_EQ(notices.notices.size(), 2u);
  EXPECT_NE(notices.notices[1].find("7 (-4)"), std::string::npos) << notices.notices[1];
  // Every factor 0: nothing to combine, and the run says so.
  for (KLoadCase& row : m.LoadCases) row = {row.TypeCode, 0, 0, 0, 0};
  ASSERT_TRUE(ArrangeLoadGroups(m));
  EXPECT_FALSE(TellIdleLoadGroups(m));
  EXPECT_EQ(notices.notices.size(), 4u);
}

// The long-term forces are those of group LongTermLoadCase: when that
// group has factors 0 only, every long-term force is 0 (a column's
// long-term share of its moment, and the growth of its eccentricity with
// it, lost). Before, the run named the group as left out of the extremes
// and said nothing of the long-term forces; now it says they are 0.
TEST(CombineElementForces, TheRunTellsWhenTheLongTermGroupHasFactorsZeroOnly) {
  Model m;
  m.CombinationInputMode = kInputDirectGroups;
  m.LoadCaseCount = 2;
  m.LoadGroups.assign(3, Knhomtai{});
  m.LoadGroups[1].Terms[++m.LoadGroups[1].TermCount] = {1, {}, 0.0f, 1};
  m.LoadGroups[2].Terms[++m.LoadGroups[2].TermCount] = {1, {}, 1.1f, 1};
  m.LoadGroups[2].Terms[++m.LoadGroups[2].TermCount] = {2, {}, 1.2f, 1};
  for (std::uint16_t longTerm : {1, 2}) {
    m.LongTermLoadCase = longTerm;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ArrangeLoadGroups(m));
    EXPECT_TRUE(TellIdleLoadGroups(m));
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0].find("dài hạn") != std::string::npos, longTerm == 1) << notices.notices[0];
  }
}

// ------------------------------------------------------------- full runs

// The SAP90 plane output of the import fixtures: elements 1 and 2 with 3
// stations, load cases 1 and 2.
Model Sap90Plane(const TempFolder& dir) {
  Model m;
  m.ProblemKind = kProblemPlane;
  m.SourceProgram = kSourceSap90;
  m.StationCount = 3;
  m.LoadCaseCount = 2;
  m.LoadCaseNames = {TLCom{}, TLCom{"1", 0, 0}, TLCom{"2", 0, 0}};
  m.AppendElement(Element(1, 3), 0);
  m.AppendElement(Element(2, 3), 0);
  m.ModelPath = (dir.path() / "plane.SAP").string();
  m.AnalysisDataPath = ImportFixture("sap90_plane.F3F").string();
  m.CombinedColumnCount = 6;
  m.FirstCombinedColumn = 1;
  return m;
}

TEST(CombineElementForces, Sap90PlaneDirectGroupsGolden) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  TempFolder dir;
  Model m = Sap90Plane(dir);
  m.CombinationInputMode = kInputDirectGroups;
  // Group 3 equals group 1 everywhere: group 1 must win every tie.
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}}), Group({{1, 1.1f}, {2, 0.9f}}), Group({{1, 1}, {2, 0}})};
  m.LongTermLoadCase = 2;
  ASSERT_TRUE(CombineElementForces(m));
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_TRUE(m.ForcesCombined);
  ExpectGolden(dir.path() / "plane.th", "sap90_plane_mode3.th");
  ExpectGolden(dir.path() / "plane.tt", "sap90_plane_mode3.tt");
  EXPECT_FALSE(fs::exists(dir.path() / "plane.tht"));
  const std::string th = ReadText(dir.path() / "plane.th");
  EXPECT_EQ(th.find(" 1,-2"), std::string::npos);  // the tying group never governs
  EXPECT_EQ(progress.position, 100);
  EXPECT_EQ(progress.finished, 1);
  EXPECT_EQ(progress.caption, "ZEB - Tổ hợp nội lực theo TCVN2737-95");
  // Stored rows: extremes 1..6 of components 1..3 at every station.
  const Kpt& e1 = m.Elements[1];
  ASSERT_EQ(e1.CombinedForces.size(), 4u);
  ASSERT_EQ(e1.CombinedForces[1].size(), 7u);
  EXPECT_EQ(e1.CombinedForces[2][3], m.Elements[1].CombinedForces[2][3]);
  ASSERT_EQ(e1.LongTermForces.size(), 4u);
}

// A plane or truss combination keeps seven rows a station (the extremes of
// Q22, M33 and N): the result database takes them as they are, the three
// other components 0.
TEST(CombineElementForces, APlaneOrTrussCombinationGoesIntoTheResultDatabase) {
  for (const int kind : {kProblemPlane, kProblemTruss}) {
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    TempFolder dir;
    Model m = Sap90Plane(dir);
    m.ProblemKind = static_cast<std::uint8_t>(kind);
    m.ReadFramesSwitch = true;
    // The station positions, as the model reader gives them.
    for (const auto& [i, step] : {std::pair{1, 2.0f}, std::pair{2, 3.0f}}) {
      for (float p : {0.0f, 0.0f, step, 2 * step}) m.Elements[static_cast<std::size_t>(i)].Positions.push_back(p);
    }
    m.CombinationInputMode = kInputDirectGroups;
    m.LoadGroups = {Knhomtai{}, Group({{1, 1}}), Group({{1, 1.1f}, {2, 0.9f}}), Group({{1, 1}, {2, 0}})};
    m.LongTermLoadCase = 2;
    ASSERT_TRUE(CombineElementForces(m));
    AccessExportOptions o;
    o.TargetPath = dir.path() / "plane_kq.sqlite";
    o.BarItems[0] = true;
    ASSERT_TRUE(ExportToAccess(m, kExportResults, o, fs::path(ZEB_SOURCE_DIR) / "template"));
    EXPECT_TRUE(notices.notices.empty());
    auto database = db::OpenDatabase(o.TargetPath);
    ASSERT_TRUE(database);
    auto table = database->OpenTable("Thanh NL to hop");
    ASSERT_TRUE(table);
    // Element 1, load 1 / load 2 at its stations 0, 2, 4: Q22 2 / 4, M33
    // -3, 1, 5 / -6, 2, 10, N -10 at 0 and -10.5 at 4 / -20 and -21.
    // Group 2 = 1.1 load 1 + 0.9 load 2: Q22 2.2 + 3.6 = 5.8; M33 -3.3 - 5.4
    // = -8.7, 1.1 + 1.8 = 2.9, 5.5 + 9 = 14.5; N -11 - 18 = -29 and
    // -11.55 - 18.9 = -30.45. Groups 1 and 3 give load 1 alone.
    struct Expected {
      const char* frame;
      double station, q22, m33, n;
      const char* kind;
    } const expected[] = {
        {"1", 0, 5.8, -3, -10, "MAX"},  {"", 0, 2, -8.7, -29, "MIN"},
        {"", 2, 5.8, 2.9, 0, "MAX"},    {"", 2, 2, 1, 0, "MIN"},  // no N inside the element
        {"", 4, 5.8, 14.5, -10.5, "MAX"}, {"", 4, 2, 5, -30.45, "MIN"},
    };
    EXPECT_EQ(table->RowCount(), 12) << kind;  // two elements, three stations, MAX and MIN
    // The SAP90 reader takes no forces of a truss model's members from this
    // output (all 0); the rows are there all the same.
    if (kind == kProblemTruss) continue;
    bool row = table->First();
    for (const Expected& e : expected) {
      ASSERT_TRUE(row) << kind;
      EXPECT_EQ(table->Text(0).value_or(""), e.frame) << kind;
      EXPECT_NEAR(table->Real(1).value_or(-1), e.station, 1e-6) << kind;
      EXPECT_NEAR(table->Real(2).value_or(-1), e.q22, 1e-5) << kind << " " << e.station << e.kind;
      EXPECT_NEAR(table->Real(3).value_or(-1), e.m33, 1e-5) << kind << " " << e.station << e.kind;
      EXPECT_NEAR(table->Real(4).value_or(-1), e.n, 1e-5) << kind << " " << e.station << e.kind;
      for (int c = 5; c <= 7; ++c) EXPECT_EQ(table->Real(c).value_or(-1), 0) << kind;
      EXPECT_EQ(table->Text(8).value_or(""), e.kind) << kind;
      row = table->Next();
    }
  }
}

TEST(CombineElementForces, ReportColumnsWidenForLongNamesAndLargeValues) {
  TempFolder dir;
  Model m = Sap90Plane(dir);
  m.CombinationWork.ForceElementLabel = "7";
  m.CombinationWork.ForceStationCount = 2;
  m.CombinationWork.StationPositions = {0, 0, 4};
  m.CombinationWork.StationCombined.assign(3, {});
  m.CombinationWork.StationLongTerm.assign(3, ForceRow{});
  m.CombinationWork.StationCombinationNames.assign(3, {});
  m.CombinationWork.StationCombined[1][1] = {-12345678901.5f, 1, 2, 0, 0, 0};
  m.CombinationWork.StationCombinationNames[1][1] = "1,2,3,4,5,6,7,8,9,10";
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}}, {}, 1, "a-very-long-name")};
  m.LongTermLoadCase = 1;
  std::string bar = "head\r\n";
  BarElementRows(m, bar);
  const std::vector<std::string> rows = Lines(bar.substr(6));
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "7--- ");
  EXPECT_EQ(rows[1], " 1  0.00    Qln-12345678848.000        1.000        2.000 1,2,3,4,5,6,7,8,9,10");
  std::string longTerm;
  LongTermElementRows(m, longTerm);
  const std::vector<std::string> lt = Lines(longTerm);
  EXPECT_EQ(lt[1], " 0.00        0.000        0.000        0.000a-very-long-name");
  EXPECT_EQ(lt[2].size(), 5u + 3 * 13 + 16);
}

// A STAAD plane model: members 1 and 2 with five stations.
Model StaadPlane(const TempFolder& dir) {
  Model m;
  m.ProblemKind = kProblemPlane;
  m.SourceProgram = kSourceStaad;
  m.StationCount = 5;
  m.LoadCaseCount = 1;
  m.CombinationCount = 1;
  m.LoadCaseNames = {TLCom{}, TLCom{"DEAD", 0, 0}, TLCom{"COMBI", 0, 1}};
  m.AppendElement(Element(1, 5), 0);
  m.AppendElement(Element(2, 5), 0);
  m.ModelPath = (dir.path() / "frame.std").string();
  m.AnalysisDataPath = ImportFixture("staad_v2.anl").string();
  m.CombinationInputMode = kInputByLoadCaseNames;
  m.LoadCases = {KLoadCase{}, KLoadCase{1, 1.1f, 1.1f, 1.0f, 1.0f}, KLoadCase{2, 1.2f, 0.9f, 1.0f, 0.9f}};
  m.CombinedColumnCount = 6;
  m.FirstCombinedColumn = 1;
  return m;
}

TEST(CombineElementForces, StaadStoresTheReversedSignAndReportsAsRead) {
  ScopedNoticeRecorder notices;
  TempFolder dir;
  Model m = StaadPlane(dir);
  ASSERT_TRUE(CombineElementForces(m));
  // The listing prints SHEAR-Z and MOM-Y (13, 15, ... 33, 35) for both
  // members of this plane model: a plane reading leaves them out, and says
  // so, naming both members; nothing else is told.
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find(std::string(kOutOfPlaneForcesText) + "1, 2."), std::string::npos)
      << notices.notices[0];
  ExpectGolden(dir.path() / "frame.th", "staad_plane_mode1.th");
  ExpectGolden(dir.path() / "frame.tt", "staad_plane_mode1.tt");
  // The work record holds member 2 as reported. A changed sign makes the
  // row of a component's largest value that of its smallest: stations 1 to
  // 4 store row 2k+1 (largest of component k) from the reported row 2k+2,
  // negated, and the other way round, so each stored pair still holds the
  // largest value of its component first.
  const ElementForceRecord& w = m.CombinationWork;
  const Kpt& e = m.Elements[2];
  int distinct = 0;
  for (int s = 1; s <= 5; ++s) {
    const bool negated = s < 5;
    const float sign = negated ? -1.0f : 1.0f;
    for (int c = 1; c <= 6; ++c) {
      const int from = negated ? (c % 2 == 1 ? c + 1 : c - 1) : c;
      for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(e.CombinedForces[s][c][k], sign * w.StationCombined[s][from][k]) << s << " " << c;
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_FLOAT_EQ(e.LongTermForces[s][k], sign * w.StationLongTerm[s][k]);
      const float most = e.CombinedForces[s][2 * k + 1][k], least = e.CombinedForces[s][2 * k + 2][k];
      EXPECT_GE(most, least) << "station " << s << " component " << k << ": the MAX row is the larger";
      if (most > least) ++distinct;
    }
  }
  EXPECT_GT(distinct, 0) << "the fixture tells MAX from MIN somewhere";
}

// The SAP2000 text model of the import fixtures, with its shells: elements
// 1 (3 stations), 2 (2) and 3 (3); shells 1 and 2; cases DEAD, LIVE and the
// two entries of C1.
Model Sap2000Frames(const TempFolder& dir) {
  ScopedProgressRecorder progress;
  Model m;
  m.ReadShellsSwitch = true;
  ReadSap2000TextChain(m, ImportFixture("sap2000/frames.s2k").string());
  m.SourceProgram = kSourceSap2000Text;
  m.ProblemKind = kProblemSpace;
  m.ModelPath = (dir.path() / "frames.s2k").string();
  m.AnalysisDataPath = ImportFixture("sap2000/frames.OUT").string();
  m.CombinedColumnCount = 12;
  m.FirstCombinedColumn = 1;
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) m.Elements[i].Selected = 1;
  for (std::size_t i = 1; i <= m.ShellCount(); ++i) m.Shells[i].Selected = 1;
  return m;
}

KLoadTypeTerm ListEntry(int loadCase, float f) { return {static_cast<std::uint8_t>(loadCase), f, f, f, f}; }

TEST(CombineElementForces, Sap2000TextSpaceAndShellsByLoadTypeListsGolden) {
  ScopedNoticeRecorder notices;
  TempFolder dir;
  Model m = Sap2000Frames(dir);
  m.CombinationInputMode = kInputByLoadTypeLists;
  m.LoadTypeLists.LongTermTerms = {KLoadTypeTerm{}, ListEntry(1, 1.1f)};
  m.LoadTypeLists.IndependentTerms = {KLoadTypeTerm{}, ListEntry(2, 1.2f)};
  ASSERT_TRUE(CombineElementForces(m)) << (notices.notices.empty() ? "" : notices.notices[0]);
  EXPECT_TRUE(notices.notices.empty());
  for (const char* ext : {".th", ".tt", ".tht", ".ttt"}) {
    ExpectGolden(dir.path() / ("frames" + std::string(ext)), std::string("sap2000_space_mode2") + ext);
  }
  // Element 2 has two stations of its own, stored as such.
  EXPECT_EQ(m.Elements[2].CombinedForces.size(), 3u);
  EXPECT_EQ(m.Elements[2].CombinedForces[1].size(), 13u);
  ASSERT_EQ(m.Shells[1].CombinedForces.size(), 5u);
  EXPECT_EQ(m.Shells[1].CombinedForces[4][1], m.ShellForceBuffer.ShellRows[4][1]);
}

// The printed force table as the analysis program prints it for every case
// of its run: a WIND case the model does not keep stands after LIVE for
// every element. Every element reaches the combination, each with its own
// LIVE forces: the fixture prints component k of element e, case i, station
// j as e*1000 + i*100 + j*10 + k, so LIVE's (case 2) M3 is 1216, 1226, 1236
// at element 1's three stations and 2216, 2226 at element 2's two (printed
// after an element 99 the model lacks); and WIND is told.
TEST(CombineElementForces, APrintedTableWithACaseTheModelLacksCombinesEveryElement) {
  TempFolder dir;
  Model m = Sap2000Frames(dir);
  m.ReadShellsSwitch = false;
  std::string table = ReadText(ImportFixture("sap2000/frames.TXT"));
  for (std::size_t at = table.find("        LIVE\n"); at != std::string::npos;
       at = table.find("        LIVE\n", at + 1)) {
    const std::size_t end = table.find("\n\n", at) + 2;
    std::string wind = table.substr(at, end - at);
    wind.replace(wind.find("LIVE"), 4, "WIND");
    table.insert(end, wind);
    at = end + wind.size();
  }
  const fs::path output = dir.path() / "frames.TXT";
  std::ofstream(output, std::ios::binary) << table;
  m.AnalysisDataPath = output.string();
  m.CombinationInputMode = kInputDirectGroups;
  m.LoadGroups = {Knhomtai{}, Group({{2, 1}})};
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_TRUE(CombineElementForces(m)) << (notices.notices.empty() ? "" : notices.notices[0]);
  const std::vector<std::vector<float>> live = {{}, {1216, 1226, 1236}, {2216, 2226}};
  for (std::uint32_t e = 1; e <= 2; ++e) {
    const Kpt& element = m.Elements[FindElementIndex(m, e)];
    ASSERT_EQ(element.CombinedForces.size(), live[e].size() + 1) << "element " << e;
    for (std::size_t s = 1; s <= live[e].size(); ++s) {
      for (std::size_t row = 1; row < element.CombinedForces[s].size(); ++row) {
        EXPECT_FLOAT_EQ(element.CombinedForces[s][row][kM33], live[e][s - 1]) << e << " " << s << " " << row;
      }
    }
  }
  // DEAD, which the one group leaves out, is named before the forces are
  // read; then the reader's notice of the case the model lacks.
  ASSERT_EQ(notices.notices.size(), 2u);
  EXPECT_EQ(notices.notices[0],
            "Các trường hợp tải sau không tham gia tổ hợp nội lực:\n1 (DEAD): không tổ hợp nào nhập trực tiếp chứa nó.");
  EXPECT_NE(notices.notices[1].find(output.string()), std::string::npos) << notices.notices[1];
  EXPECT_NE(notices.notices[1].find("WIND"), std::string::npos) << notices.notices[1];
}

TEST(CombineElementForces, SelectedOnlyKeepsTheOtherElementsRows) {
  TempFolder dir;
  Model m = Sap2000Frames(dir);
  m.CombinationInputMode = kInputDirectGroups;
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}})};
  m.ReadShellsSwitch = false;
  m.CombineAllElements = false;
  m.Elements[2].Selected = 0;
  const std::vector<std::vector<ForceRow>> earlier(3, std::vector<ForceRow>(13, ForceRow{9, 9, 9, 9, 9, 9}));
  m.Elements[2].CombinedForces = earlier;
  ASSERT_TRUE(CombineElementForces(m));
  EXPECT_EQ(m.Elements[2].CombinedForces, earlier);
  EXPECT_NE(m.Elements[1].CombinedForces.size(), 0u);
  const std::string th = ReadText(dir.path() / "frames.th");
  EXPECT_NE(th.find("\r\n1--- \r\n"), std::string::npos);
  EXPECT_EQ(th.find("\r\n2--- \r\n"), std::string::npos);
  EXPECT_NE(th.find("\r\n3--- \r\n"), std::string::npos);
}

TEST(CombineElementForces, DatabaseElementsUseTheirOwnStationCount) {
  ScopedNoticeRecorder notices;
  TempFolder dir;
  const std::vector<std::string> columns = {"Frame", "Station", "OutputCase", "CaseType", "P",
                                            "V2",    "V3",      "T",          "M2",       "M3"};
  // P V2 V3 T M2 M3 = N Q22 Q33 M11 M22 M33.
  std::vector<testing::Row> rows;
  for (double x : {0.0, 2.0, 4.0, 6.0}) {
    rows.push_back({1, x, "DEAD", "LinStatic", 1.0, x, 0.0, 0.0, 0.0, 10 * x});
    rows.push_back({1, x, "LIVE", "LinStatic", 2.0, -x, 0.0, 0.0, 0.0, 5 * x});
  }
  for (double x : {0.0, 6.0}) rows.push_back({2, x, "DEAD", "LinStatic", 3.0, 1.0, 0.0, 0.0, 0.0, x});
  testing::DbFixture f("combine_db");
  f.Table("Element Forces - Frames", columns, rows);
  Model m;
  m.ProblemKind = kProblemPlane;
  m.SourceProgram = kSourceSap2000V9;
  m.StationCount = 2;
  m.LoadCaseCount = 2;
  m.LoadCaseNames = {TLCom{}, TLCom{"DEAD", 0, 0}, TLCom{"LIVE", 0, 0}};
  for (std::uint32_t i = 1; i <= 2; ++i) {
    Kpt e = Element(i, 2);
    e.Length = 6;
    e.Positions = {0, 0, 6};
    e.Sections.resize(3);
    m.AppendElement(e, 0);
  }
  m.ModelPath = (dir.path() / "db.mdb").string();
  m.AnalysisDataPath = f.Path().string();
  m.CombinationInputMode = kInputDirectGroups;
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}}), Group({{1, 1}, {2, 1}})};
  m.CombinedColumnCount = 6;
  m.FirstCombinedColumn = 1;
  ASSERT_TRUE(CombineElementForces(m)) << (notices.notices.empty() ? "" : notices.notices[0]);
  ExpectGolden(dir.path() / "db.th", "db_plane_mode3.th");
  ExpectGolden(dir.path() / "db.tt", "db_plane_mode3.tt");
  EXPECT_EQ(m.Elements[1].CombinedForces.size(), 5u);
  EXPECT_EQ(m.Elements[2].CombinedForces.size(), 3u);
  // Largest M33 at x = 6 of element 1: 60 + 30 from "1,2".
  EXPECT_FLOAT_EQ(m.Elements[1].CombinedForces[4][3][kM33], 90);
}

TEST(CombineElementForces, StoreyModelsCombineFromMemory) {
  TempFolder dir;
  Model m;
  m.ProblemKind = kProblemSpace;
  m.SourceProgram = kSourceEtabs;
  m.ReadShellsSwitch = true;
  m.LoadCaseCount = 1;
  m.LoadCaseNames = {TLCom{}, TLCom{"DEAD", 0, 0}};
  m.AppendElement(Element(1, 2), 0);
  m.ModelPath = (dir.path() / "tower.EDB").string();
  m.AnalysisDataPath = "tower.MDB";
  m.CombinationInputMode = kInputDirectGroups;
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}})};
  m.CombinedColumnCount = 12;
  m.FirstCombinedColumn = 1;
  SetStoreyModelForceReader([](Model& model, std::uint32_t) {
    ElementForceRecord& w = model.CombinationWork;
    w.ForceElementLabel = "1";
    w.ForceStationCount = 2;
    w.ForceStoreyName = "STORY2";
    w.ForcePartLabel = "C3";
    w.StationPositions = {0, 0, 3};
    w.ElementForceBuffer.assign(3, std::vector<ForceRow>(2, ForceRow{1, 2, 3, 4, 5, 6}));
    return true;
  });
  ScopedProgressRecorder progress;
  const bool ok = CombineElementForces(m);
  SetStoreyModelForceReader(nullptr);
  ASSERT_TRUE(ok);
  EXPECT_FALSE(fs::exists(dir.path() / "tower.tht"));  // no shells for storey models
  const std::vector<std::string> th = Lines(ReadText(dir.path() / "tower.th"));
  EXPECT_NE(std::find(th.begin(), th.end(), "1--- STORY2 C3"), th.end());
  EXPECT_NE(std::find(progress.history.begin(), progress.history.end(),
                      "Tổ hợp nội lực và ghi kết quả tính toán phần tử thanh C3 thuộc tầng STORY2"),
            progress.history.end());
}

// --------------------------------------------------------------- failures

TEST(CombineElementForces, FailuresAreToldAndLeaveForcesNotCombined) {
  struct Case {
    const char* name;
    std::function<void(Model&, const TempFolder&)> change;
    std::string notice;  // "@" stands for the analysis output's path
    bool reportsWritten;
  };
  const std::vector<Case> cases = {
      {"empty analysis path", [](Model& m, const TempFolder&) { m.AnalysisDataPath.clear(); },
       "Không mở được tệp tin số liệu.", false},
      {"missing output", [](Model& m, const TempFolder& d) { m.AnalysisDataPath = (d.path() / "none.F3F").string(); },
       "Không mở được tệp tin: @", false},
      {"no groups", [](Model& m, const TempFolder&) { m.LoadGroups.clear(); }, "Chưa có nhóm tải nào để tổ hợp.",
       false},
      {"case outside the output",
       [](Model& m, const TempFolder&) { m.LoadGroups = {Knhomtai{}, Group({{3, 1}})}; },
       "Nhóm tải 1 (3) dùng trường hợp tải 3 không có trong kết quả phân tích.", false},
      {"long-term group missing", [](Model& m, const TempFolder&) { m.LongTermLoadCase = 5; },
       "Nhóm tải dài hạn 5 không có trong các nhóm tải.", false},
      {"report folder missing",
       [](Model& m, const TempFolder& d) { m.ModelPath = (d.path() / "no" / "plane.SAP").string(); },
       "Không ghi được tệp tin: @", false},
      {"output cut short", nullptr, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    TempFolder dir;
    Model m = Sap90Plane(dir);
    m.CombinationInputMode = kInputDirectGroups;
    m.LoadGroups = {Knhomtai{}, Group({{1, 1}})};
    m.ForcesCombined = true;  // from an earlier run
    std::string notice = c.notice;
    if (c.change) {
      c.change(m, dir);
    } else {
      std::string text = ReadText(ImportFixture("sap90_plane.F3F"));
      text = text.substr(0, text.find("4.000    2.00     5.00"));
      const fs::path cut = dir.path() / "cut.F3F";
      std::ofstream(cut, std::ios::binary) << text;
      m.AnalysisDataPath = cut.string();
    }
    std::string path = c.name == std::string("report folder missing") ? StripExtension(m.ModelPath) + ".th"
                                                                       : m.AnalysisDataPath;
    if (auto at = notice.find('@'); at != std::string::npos) notice.replace(at, 1, path);
    EXPECT_FALSE(CombineElementForces(m));
    EXPECT_FALSE(m.ForcesCombined);
    // Load case 2, which the one group leaves out, is named before the
    // failure; what follows is the failure's.
    DropLeftOutNotices(notices.notices);
    ASSERT_FALSE(notices.notices.empty());
    if (!notice.empty()) {
      EXPECT_EQ(notices.notices[0], notice);
    }
    EXPECT_EQ(fs::exists(dir.path() / "plane.th"), c.reportsWritten);
    EXPECT_EQ(progress.finished, 1);
    EXPECT_FALSE(progress.running);
  }
}

TEST(CombineElementForces, AnOutputWithoutForcesIsToldAndChangesNothing) {
  struct Case {
    const char* name;
    Model (*model)(const TempFolder&);
    const char* output;  // the output's name and text
    const char* text;
  };
  const Case cases[] = {
      {"empty .OUT", Sap2000Frames, "empty.OUT", ""},
      {"listing without a force banner", Sap2000Frames, "frames.TXT", "SAP2000 v7.42\nnothing printed\n"},
      {".F3F without blocks", Sap90Plane, "none.F3F", "VORDALI page\nno element here\n"},
      {"empty .F3F", Sap90Plane, "empty.F3F", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    Model m = c.model(dir);
    m.ReadShellsSwitch = false;
    m.CombinationInputMode = kInputDirectGroups;
    m.LoadGroups = {Knhomtai{}, Group({{1, 1}})};
    const fs::path output = dir.path() / c.output;
    std::ofstream(output, std::ios::binary) << c.text;
    m.AnalysisDataPath = output.string();
    const std::string base = StripExtension(m.ModelPath);
    for (const char* ext : {".th", ".tt"}) std::ofstream(base + ext, std::ios::binary) << "earlier run";
    m.ForcesCombined = true;  // the earlier run's rows stay usable
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    EXPECT_FALSE(CombineElementForces(m));
    DropLeftOutNotices(notices.notices);  // the cases the one group leaves out
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0],
              "Tệp tin kết quả " + output.string() + " không có nội lực của phần tử nào được tổ hợp.");
    EXPECT_TRUE(m.ForcesCombined);
    for (const char* ext : {".th", ".tt"}) EXPECT_EQ(ReadText(base + ext), "earlier run");
    EXPECT_EQ(progress.finished, 1);
  }
}

TEST(CombineElementForces, AFailedRunLeavesEveryEarlierReportWhole) {
  TempFolder dir;
  Model m = Sap2000Frames(dir);
  m.CombinationInputMode = kInputDirectGroups;
  m.LoadGroups = {Knhomtai{}, Group({{1, 1}})};
  ASSERT_TRUE(CombineElementForces(m));
  std::map<std::string, std::string> earlier;
  for (const char* ext : {".th", ".tt", ".tht", ".ttt"}) earlier[ext] = ReadText(dir.path() / ("frames" + std::string(ext)));
  // The output breaks off in the middle of the second element's block.
  std::string out = ReadText(ImportFixture("sap2000/frames.OUT"));
  out = out.substr(0, out.find("ELEM     2"));
  out += " ELEM     2   ==================   LENGTH =       4.000\n\n   LOAD DEAD\n";
  const fs::path cut = dir.path() / "cut.OUT";
  std::ofstream(cut, std::ios::binary) << out;
  m.AnalysisDataPath = cut.string();
  m.LoadGroups = {Knhomtai{}, Group({{2, 1}})};
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(CombineElementForces(m));
  EXPECT_FALSE(notices.notices.empty());
  EXPECT_FALSE(m.ForcesCombined);
  for (const auto& [ext, text] : earlier) EXPECT_EQ(ReadText(dir.path() / ("frames" + ext)), text) << ext;
  // The reports were written beside the old ones as the run went: nothing of
  // them stays behind.
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
}

TEST(CombineElementForces, AStaadMemberThatCannotBeReadFailsTheRun) {
  TempFolder dir;
  Model m = StaadPlane(dir);
  // Member 2's second end of case 3 holds a value that is no number; member
  // 1 was combined before it.
  std::string text = ReadText(ImportFixture("staad_v2.anl"));
  text.replace(text.find("-32.000"), 7, "-3x.000");
  const fs::path output = dir.path() / "frame.anl";
  std::ofstream(output, std::ios::binary) << text;
  m.AnalysisDataPath = output.string();
  std::ofstream(dir.path() / "frame.th", std::ios::binary) << "earlier run";
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  m.ForcesCombined = true;
  EXPECT_FALSE(CombineElementForces(m));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("nội lực đầu thanh không đọc được"), std::string::npos) << notices.notices[0];
  EXPECT_FALSE(m.ForcesCombined);
  EXPECT_EQ(ReadText(dir.path() / "frame.th"), "earlier run");
}

}  // namespace
}  // namespace zeb
