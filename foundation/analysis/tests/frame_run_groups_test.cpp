// The analysis with the frame combines each spring's forces over the load
// groups of the combination as the project file gives them: a model opened
// afresh (no combination run in the session) holds only what the project
// file's TOHOP block says, and the run makes the groups from it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/analysis/tests/engine_test_util.h"
#include "project/project_file.h"

namespace zeb {
namespace {

using namespace foundationtest;

// A unit system as the model file's SYSTEM line declares it.
struct DeclaredUnits {
  UnitSystem u;
  const char* length;
  const char* force;
};

// The portal of OpenPortalWithFootings in the declared units, its file's
// COMBO C1 kept or taken out, opened with the project file's TOHOP block as
// the opening leaves the combination: the defaults, then the block (none:
// the defaults alone).
void OpenWithBlock(Job& j, const DeclaredUnits& s, const char* block, bool fileCombination = true) {
  std::string text = PortalText(s.length, s.force, s.u.Lf, s.u.Ff);
  if (!fileCombination) {
    for (const char* cut : {"COMBO\r\nNAME=C1\r\nLOAD=DEAD  SF=1.1\r\nLOAD=LIVE  SF=1.3\r\n\r\n",
                            "ELEM=FRAME  TYPE=FORCE  COMB=C1\r\n"}) {
      const std::size_t at = text.find(cut);
      ASSERT_NE(at, std::string::npos) << cut;
      text.erase(at, std::string(cut).size());
    }
  }
  ASSERT_TRUE(WriteFileReplacing(j.dir.path() / "FRAMES.S2K", text));
  OpenPortalWithFootings(j, s.u, nullptr);
  ASSERT_EQ(j.model.CombinationCount, fileCombination ? 2 : 0);  // C1 Min and C1 Max, load cases 3 and 4
  SizeLoadCases(j.model);  // as the opening does, rows of no type
  const Model defaults;
  j.model.CombinationInputMode = defaults.CombinationInputMode;
  j.model.LoadGroups = defaults.LoadGroups;
  j.model.LongTermLoadCase = defaults.LongTermLoadCase;
  if (block != nullptr) {
    const fs::path project = j.dir.path() / "FRAMES.ths";
    ASSERT_TRUE(WriteFileReplacing(project, block));
    ReadCombinationBlock(j.model, project);
  }
  // The groups are the project file's as the model opens, read before the
  // footings are designed: nothing kept is older than them.
  ModelOpened(j.model, StampOf(j.dir.path() / "FRAMES.S2K"));
  j.model.FoundationIterations = 2;
}

// The unit systems the groups are checked in.
const DeclaredUnits kPortalSystems[] = {{kMetresTonnes, "M", "TON"},
                                        {{kLengthCm, kForceKg, 100, 1000, "cm kG"}, "CM", "KGF"},
                                        {{kLengthMm, kForceKn, 1000, 9.80665, "mm kN"}, "MM", "KN"}};

// What the springs of both pads carry along Z in a slot, in T.
double SlotLoad(Job& j, int slot, const UnitSystem& u) {
  return (SpringSum(j.f(1), slot) + SpringSum(j.f(2), slot)) / u.Ff;
}

// Each spring's vertical load in a slot, in T, by its node.
std::map<std::int32_t, double> NodeLoads(Job& j, int slot, const UnitSystem& u) {
  std::map<std::int32_t, double> loads;
  for (int p = 1; p <= 2; ++p) {
    const KMong& f = j.f(p);
    auto add = [&](const KDKbien& row) {
      if (std::size_t(slot) < row.SpringForces.size()) loads.emplace(row.Node, row.SpringForces[slot][2] / u.Ff);
    };
    for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) add(f.BaseSprings[n]);
    for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t)
      for (std::size_t n = 1; n <= f.TieBeamModels[t].ConditionCount(); ++n) add(f.TieBeamModels[t].Conditions[n]);
  }
  return loads;
}

// Each spring's vertical load, in T, under one term typed directly as a
// group of its own ("2,-1.00": LIVE at -1), the engine's case as it stands
// with the block's weight.
std::map<std::int32_t, double> CaseLoads(const DeclaredUnits& s, const std::string& term) {
  Job j;
  const std::string block = "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  " + term + "\r\n\r\n";
  OpenWithBlock(j, s, block.c_str());
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << term;
  const std::map<std::int32_t, double> largest = NodeLoads(j, 5, s.u);
  EXPECT_EQ(largest, NodeLoads(j, 6, s.u)) << term;
  return largest;
}

// The portal on its two footings (see OpenPortalWithFootings). By statics
// the springs of both footings take, along Z, all the vertical load of a
// case: DEAD 20 T on the frame and 2.6 T of its weight, 22.6 T; LIVE 4 + 6
// = 10 T. The footings with their fill, 2 x 1.6 x 1.6 x 1.5 x 2 = 15.36 T,
// weigh on them in every slot, unfactored, as their design counts them (in
// no case: their concrete weighs nothing in DEAD, nor do the links). Slot 5
// of a spring is the row of its largest F3, slot 6 that of its smallest.
//
// Each spring's extremes over the groups the project file gives, summed
// over the springs, with d and l the factors of DEAD and LIVE:
// - by load-case types, DEAD typed TT and LIVE HT1: the groups d DEAD and
//   d DEAD + l LIVE; a spring's largest is d DEAD + l LIVE where LIVE
//   presses it and d DEAD where it pulls, its smallest the other, so the two
//   slots add up to 2 d 22.6 + l 10 + 2 x 15.36 and lie at least l 10 apart;
// - typed directly as d DEAD with LIVE an SRSS term of factor 1 and SRSS
//   factor s: a spring's extremes are d DEAD +- |s| |LIVE|, so the slots add
//   up to 2 d 22.6 + 2 x 15.36 and lie at least 2 |s| 10 apart, whichever sign s was
//   typed with.
// In every unit system, the sums in the model's force unit.
TEST(FrameRunGroups, SpringsAreCombinedOverTheGroupsOfTheProjectFileOpenedAfresh) {
  const double dead = 20 + 2.6, live = 4 + 6, block = 2 * 1.6 * 1.6 * 1.5 * 2;
  struct Case {
    const char* what;
    const char* block;
    double slotSum;       // slot 5 + slot 6, T
    double apartAtLeast;  // slot 5 - slot 6, T
  };
  const std::vector<Case> cases = {
      {"types", "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1,1,1,1\r\n    2=HT1 HSTH=1,1,1,1\r\n\r\n",
       2 * dead + live + 2 * block, live},
      {"types, factored",
       "TOHOP 1\r\nKTH=1  TAOGION=1\r\n    1=TT HSTH=1.1,1.1,1.1,1.1\r\n    2=HT1 HSTH=1.2,1.2,1.2,1.2\r\n\r\n",
       2 * 1.1 * dead + 1.2 * live + 2 * block, 1.2 * live},
      {"types, code 2", "TOHOP 2\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1,1,1,1\r\n    2=HT1 HSTH=1,1,1,1\r\n\r\n",
       2 * dead + live + 2 * block, live},
      {"direct SRSS", "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1.00  *2,1.00 SRSS=1\r\n\r\n", 2 * dead + 2 * block,
       2 * live},
      {"direct SRSS typed -1.2", "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1.10  *2,1.00 SRSS=-1.2\r\n\r\n",
       2 * 1.1 * dead + 2 * block, 2 * 1.2 * live},
  };
  for (const DeclaredUnits& s : kPortalSystems) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << s.u.Name << ", " << c.what);
      Job j;
      ASSERT_NO_FATAL_FAILURE(OpenWithBlock(j, s, c.block));
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << progress.lines[3];
      // Nothing is told but, typed by load-case types, the groups of the
      // file's own combination (C1 Max and C1 Min, left without type or
      // factors) that carry nothing, and those two as untyped cases.
      for (const std::string& n : notices.notices) {
        EXPECT_TRUE(n.find("Nhóm tải 3 (-3), 4 (-4) có mọi hệ số bằng 0") != std::string::npos ||
                    n.find("3 (C1 Min): chưa có kiểu tải và hệ số bằng 0 nên không được tổ hợp.\n4 (C1 Max)") !=
                        std::string::npos)
            << n;
        EXPECT_NE(std::string(c.block).find("KTH=1"), std::string::npos) << n;
      }
      const double largest = SlotLoad(j, 5, s.u), smallest = SlotLoad(j, 6, s.u);
      EXPECT_GE(largest - smallest, c.apartAtLeast * (1 - 1e-4));
      if (std::string(c.what) != "types, factored") {
        EXPECT_NEAR(largest + smallest, c.slotSum, 1e-4 * c.slotSum);
      } else {
        // DEAD typed 1.1 is a load factor on characteristic loads: where
        // less of it is worse TCVN takes it at 0.9, so the group of DEAD
        // with LIVE is read as 1.1 or 0.9 DEAD + 1.2 LIVE, DEAD alone at
        // 1.1 only. How the pads share a case among their springs is the
        // plate's on its soil, not statics: each spring's DEAD (D), LIVE
        // (L) and block weight (w) are read from the engine, a case at a
        // time, and combined here:
        //   largest  = max(1.1 D, 1.1 D + 1.2 L, 0.9 D + 1.2 L) + w
        //   smallest = min(1.1 D, 1.1 D + 1.2 L, 0.9 D + 1.2 L) + w
        const std::map<std::int32_t, double> atLargest = NodeLoads(j, 5, s.u), atSmallest = NodeLoads(j, 6, s.u);
        const std::map<std::int32_t, double> deadUp = CaseLoads(s, "1,1.00"), liveUp = CaseLoads(s, "2,1.00"),
                                             liveDown = CaseLoads(s, "2,-1.00");
        ASSERT_EQ(atLargest.size(), deadUp.size());
        double relieved = 0, sumLargest = 0, sumSmallest = 0;
        for (const auto& [node, force] : atLargest) {
          const double w = (liveUp.at(node) + liveDown.at(node)) / 2, l = (liveUp.at(node) - liveDown.at(node)) / 2,
                       d = deadUp.at(node) - w;
          const double both = std::min(1.1 * d, 0.9 * d) + 1.2 * l, bothHigh = std::max(1.1 * d, 0.9 * d) + 1.2 * l;
          const double high = std::max(1.1 * d, bothHigh) + w, low = std::min(1.1 * d, both) + w;
          SCOPED_TRACE(testing::Message() << "spring at node " << node << ", D " << d << ", L " << l << ", w " << w);
          EXPECT_NEAR(force, high, 1e-4 * (std::fabs(high) + 1));
          EXPECT_NEAR(atSmallest.at(node), low, 1e-4 * (std::fabs(low) + 1));
          relieved += std::min(1.1 * d, 1.1 * d + 1.2 * l) + w - low;
          sumLargest += high;
          sumSmallest += low;
        }
        // Over the springs the largest add up to 1.1 x 22.6 + 1.2 x the
        // LIVE that presses + 15.36, the smallest to 1.1 x 22.6 + 1.2 x the
        // LIVE that pulls + 15.36 less the relief: 0.2 D where LIVE pulls a
        // spring, 0.2 D - 1.2 L where it presses it by less than 0.2 D /
        // 1.2. The slots' sum is the statics' 2 x 1.1 x 22.6 + 1.2 x 10 +
        // 2 x 15.36 = 92.44 T less that relief, which some spring takes.
        EXPECT_NEAR(largest + smallest, sumLargest + sumSmallest, 1e-4 * c.slotSum);
        EXPECT_NEAR(sumLargest + sumSmallest + relieved, c.slotSum, 1e-4 * c.slotSum);
        EXPECT_GT(relieved, 0.01);
      }
    }
  }
}

// A direct combination without a group has nothing to combine the springs
// over: the run says so and fails, where the springs would have carried
// nothing.
TEST(FrameRunGroups, NoGroupToCombineOverFailsTheRun) {
  Job j;
  OpenPortalWithFootings(j);
  j.model.LoadGroups = Model{}.LoadGroups;
  ASSERT_EQ(j.model.CombinationInputMode, kInputDirectGroups);
  j.model.FoundationIterations = 2;
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, true, Engine, Tables());
  EXPECT_FALSE(out.Completed);
  EXPECT_EQ(out.FailedPass, 1);
  EXPECT_EQ(out.Fault, "Chưa có nhóm tải nào để tổ hợp.");
  EXPECT_EQ(progress.lines[3], out.Fault);
}

// The portal's file holds its own combination C1 = 1.1 DEAD + 1.3 LIVE
// (read as C1 Max and C1 Min, load cases 3 and 4). By statics its springs take along Z 1.1 x 22.6 + 1.3 x 10
// + 15.36 = 53.22 T, DEAD alone 22.6 + 15.36 = 37.96 T (the footings and
// their fill, 15.36 T, unfactored in every slot). The run builds and checks its groups as
// the combination run does, in every unit system:
// - by load-case types with nothing typed (the opening's default): the only
//   groups are C1's, of factor 0: refused, told, where every spring carried 0;
// - by load-type lists with no list: the one group holds nothing: refused;
// - typed directly as C1 alone: both slots 53.22 in all (0 before: the
//   combinations' rows were not handed to the springs' combination);
// - DEAD typed "Tĩnh tải", LIVE and C1 left untyped: the springs carry DEAD
//   alone, 2 x 37.96 over slots 5 and 6, and the run names LIVE and C1's
//   idle groups, where it was silent.
TEST(FrameRunGroups, TheRunBuildsAndChecksItsGroupsAsTheCombinationRunDoes) {
  const double block = 2 * 1.6 * 1.6 * 1.5 * 2, dead = 20 + 2.6, live = 4 + 6, c1 = 1.1 * dead + 1.3 * live + block;
  struct Case {
    const char* what;
    const char* block;  // nullptr: the opening's defaults, nothing typed
    bool completes;
    double slotSum;            // slot 5 + slot 6, T
    const char* toldContains;  // a notice holds it
  };
  const std::vector<Case> cases = {
      {"nothing typed", nullptr, false, 0, "Mọi nhóm tải đều có hệ số bằng 0"},
      {"lists left empty", "TOHOP 1\r\nKTH=2\r\n\r\n", false, 0, "Mọi nhóm tải đều có hệ số bằng 0"},
      {"direct C1", "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  3,1.00\r\n\r\n", true, 2 * c1, nullptr},
      {"LIVE untyped", "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1,1,1,1\r\n\r\n", true, 2 * (dead + block),
       "(LIVE): chưa có kiểu tải"},
  };
  for (const DeclaredUnits& s : kPortalSystems) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << s.u.Name << ", " << c.what);
      Job j;
      ASSERT_NO_FATAL_FAILURE(OpenWithBlock(j, s, c.block));
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, true, Engine, Tables());
      ASSERT_EQ(out.Completed, c.completes) << progress.lines[3];
      bool told = c.toldContains == nullptr;
      for (const std::string& n : notices.notices) told = told || n.find(c.toldContains) != std::string::npos;
      EXPECT_TRUE(told) << (notices.notices.empty() ? std::string("nothing told") : notices.notices.front());
      if (!c.completes) {
        EXPECT_EQ(out.FailedPass, 1);
        continue;
      }
      const double largest = SlotLoad(j, 5, s.u), smallest = SlotLoad(j, 6, s.u);
      EXPECT_NEAR(largest + smallest, c.slotSum, 1e-4 * c.slotSum);
    }
  }
}

// The run with the frame in every combination mode, each load case taken or
// left out, with and without the file's own combination, in three unit
// systems as the file's SYSTEM line declares them. By statics (see the
// first test) the springs of both pads take along Z DEAD's 22.6 T and
// LIVE's 10 T, and in every slot the pads' and fills' 15.36 T; the file's
// C1 = 1.1 DEAD + 1.3 LIVE, 37.86 T.
// - One group acting: every spring's every slot is that group's row, so
//   each of the 12 slots sums to the group's load with the pads: DEAD +
//   LIVE 47.96, DEAD alone 37.96, C1 alone 53.22.
// - The groups DEAD and DEAD + LIVE (by types, or by lists with LIVE
//   independent): a spring's largest and smallest F3 are one each, so slots
//   5 and 6 sum to 2 x (22.6 + 15.36) + 10 = 85.92.
// A case no group takes is named: LIVE untyped, LIVE in no list, LIVE in no
// direct group; DEAD and LIVE beside a direct group of C1 alone, with C1
// named as what may hold them. Before, only the input by types named it:
// by lists and typed directly the run said nothing and the springs carried
// 37.96 for 47.96.
TEST(FrameRunGroups, SweepEveryModeTakenAndLeftOutWithAndWithoutTheFileCombinationInThreeUnitSystems) {
  const double block = 2 * 1.6 * 1.6 * 1.5 * 2, dead = 20 + 2.6 + block, live = 4 + 6,
               c1 = 1.1 * (20 + 2.6) + 1.3 * live + block;
  const std::string leftOut = "Các trường hợp tải sau không tham gia tổ hợp nội lực:\n";
  struct Case {
    const char* what;
    const char* block;
    bool needsFileCombination;
    bool oneGroup;   // every slot holds one group's row
    double load;     // one group: its load; else slots 5 + 6
    std::string told;  // the left-out notice, empty: none
  };
  const std::vector<Case> cases = {
      {"types, both typed",
       "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1,1,1,1\r\n    2=HT1 HSTH=1,1,1,1\r\n\r\n", false, false,
       2 * dead + live, ""},
      {"types, LIVE untyped", "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1,1,1,1\r\n\r\n", false, true, dead,
       leftOut + "2 (LIVE): chưa có kiểu tải nên không nhóm tải nào chứa nó."},
      {"lists, LIVE independent",
       "TOHOP 1\r\nKTH=2\r\n  TT\r\n   1 HSTH=1,1,1,1\r\n\r\n  HTDL\r\n   2 HSTH=1,1,1,1\r\n\r\n", false, false,
       2 * dead + live, ""},
      {"lists, LIVE in none", "TOHOP 1\r\nKTH=2\r\n  TT\r\n   1 HSTH=1,1,1,1\r\n\r\n", false, true, dead,
       leftOut + "2 (LIVE): không có trong danh sách kiểu tải nào."},
      {"direct, DEAD + LIVE", "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1.00  2,1.00\r\n\r\n", false, true,
       dead + live, ""},
      {"direct, DEAD alone", "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1.00\r\n\r\n", false, true, dead,
       leftOut + "2 (LIVE): không tổ hợp nào nhập trực tiếp chứa nó."},
      {"direct, C1 alone", "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  3,1.00\r\n\r\n", true, true, c1,
       leftOut + "1 (DEAD): không tổ hợp nào nhập trực tiếp chứa nó.\n2 (LIVE): không tổ hợp nào nhập trực tiếp "
                 "chứa nó.\nCác nhóm tải dùng tổ hợp 3 (C1 Min) của chương trình phân tích: trường hợp tải nào có "
                 "trong tổ hợp đó được tổ hợp qua nó."},
  };
  const DeclaredUnits systems[] = {{kMetresTonnes, "M", "TON"},
                                   {{kLengthCm, kForceKg, 100, 1000, "cm kG"}, "CM", "KGF"},
                                   {{kLengthM, kForceKn, 1, 9.80665, "m kN"}, "M", "KN"}};
  for (const DeclaredUnits& s : systems) {
    for (const Case& c : cases) {
      for (bool fileCombination : {true, false}) {
        if (c.needsFileCombination && !fileCombination) continue;
        SCOPED_TRACE(testing::Message() << s.u.Name << ", " << c.what << (fileCombination ? ", C1" : ", no C1"));
        Job j;
        ASSERT_NO_FATAL_FAILURE(OpenWithBlock(j, s, c.block, fileCombination));
        ScopedProgressRecorder progress;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << progress.lines[3];
        // The left-out notice as worked; besides it only, by types with C1
        // in the file, C1's own groups left without factors are told idle.
        std::vector<std::string> told;
        for (const std::string& n : notices.notices)
          if (n.rfind(leftOut, 0) == 0) told.push_back(n);
          else EXPECT_NE(n.find("có mọi hệ số bằng 0"), std::string::npos) << n;
        // By types the file's C1 (its Max and Min), untyped with factors 0,
        // is named too, as untyped cases are.
        std::string expected = c.told;
        if (fileCombination && std::string(c.block).find("KTH=1") != std::string::npos) {
          const std::string c1 = "3 (C1 Min): chưa có kiểu tải và hệ số bằng 0 nên không được tổ hợp.\n4 (C1 Max): "
                                 "chưa có kiểu tải và hệ số bằng 0 nên không được tổ hợp.";
          expected = expected.empty() ? leftOut + c1 : expected + "\n" + c1;
        }
        EXPECT_EQ(told, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
        if (c.oneGroup) {
          for (int slot = 1; slot <= kFoundationSlots; ++slot)
            EXPECT_NEAR(SlotLoad(j, slot, s.u), c.load, 1e-4 * c.load)
                << "slot " << slot;
        } else {
          EXPECT_NEAR(SlotLoad(j, 5, s.u) + SlotLoad(j, 6, s.u), c.load, 1e-4 * c.load);
        }
      }
    }
  }
}

}  // namespace
}  // namespace zeb
