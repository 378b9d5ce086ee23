// Combinations as the engineer types them: the load cases filed through the
// load-type lists' editing routines (factors typed as "1.4"), saved in the
// project file and read back as the model opening reads it, combined on the
// forces our own engine gives for a continuous beam; the combinations of
// the standard worked by hand beside.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "combination/combination_input.h"
#include "combination/tests/engine_fixture.h"
#include "core/text.h"

namespace zeb {
namespace {

using namespace enginefixture;
using readertest::TempFolder;

// An entry as the dialog files it: the load case and the factors typed in
// its edits ("T.H chính", "T.H bổ xung"), read as the dialog reads them
// (ReadCombinationFactor: "1,4" is 1.4).
struct Typed {
  int list;
  int loadCase;
  const char* main;
  const char* additional;
  // "T.H chính" and "T.H bổ xung" of the special box, when it is ticked.
  const char* specialMain = nullptr;
  const char* specialAdditional = nullptr;
};

// The project file's combination block of the lists typed through the
// dialog's routines, under load standard `code`.
std::string ListsProject(int code, const std::vector<Typed>& entries) {
  Model m;
  m.CombinationCode = static_cast<std::uint8_t>(code);
  m.CombinationInputMode = kInputByLoadTypeLists;
  m.LoadCaseCount = 30;
  for (const Typed& t : entries) {
    KLoadTypeTerm entry;
    entry.LoadCase = static_cast<std::uint8_t>(t.loadCase);
    EXPECT_TRUE(ReadCombinationFactor(t.main, "main", entry.BasicMainFactor)) << t.main;
    EXPECT_TRUE(ReadCombinationFactor(t.additional, "additional", entry.BasicSecondaryFactor)) << t.additional;
    if (t.specialMain != nullptr) {
      m.LoadTypeLists.SpecialCombination = 1;
      EXPECT_TRUE(ReadCombinationFactor(t.specialMain, "special main", entry.SpecialMainFactor)) << t.specialMain;
      EXPECT_TRUE(ReadCombinationFactor(t.specialAdditional, "special additional", entry.SpecialSecondaryFactor))
          << t.specialAdditional;
    }
    EXPECT_TRUE(FileLoadCase(m.LoadTypeLists, t.list, entry));
  }
  return CombinationBlockText(m) + "KETTHUC\r\n";
}

// Uniform loads on all three spans give moments in proportion to the load:
// at 2.4 m into span 1 the simple span's 2.4 x 3.6 / 2 = 4.32 and 0.4 of
// MB = -(1 + 1) x 36 / 4 x 3 / 15 = -3.6, so 4.32 - 1.44 = 2.88 per T/m
// (element 1, station 5).
constexpr double kPerUnitLoad = 2.88;

double LargestAt24(const Combined& run) { return ReportMoment(run.barReport, 1, 5, true).moment; }

// Dead load typed in two entries of the long-term list (self weight 10
// T/m, finishes 5 T/m) beside the live load of 8 T/m in the list of loads
// acting together: the dead load is one load, so the live load is the
// group's only short-term load and takes its factor 1, as it does beside
// the dead load typed in one entry, and as in the lists of independent and
// of exclusive loads.
//   TCVN 2737-95 (factors 1.00 / 1.00 dead, 1.00 / 0.90 live):
//     15 + 8 = 23.00 T/m, 2.88 x 23.00 = 66.24 (before 15 + 0.9 x 8 = 22.20,
//     63.94: the second entry counted as a second load);
//   BS 8110 (1.4 / 1.2 dead, 1.6 / 1.2 imposed):
//     1.4 x 15 + 1.6 x 8 = 33.80 T/m, 97.34 (before 1.2 x 23 = 27.60, 79.49).
TEST(TypedCombinations, DeadLoadTypedInTwoEntriesNeverChangesTheLiveLoadsFactor) {
  const std::vector<LoadCaseOfModel> cases = {
      {"BANTHAN", {10, 10, 10}}, {"HOANTHIEN", {5, 5, 5}}, {"HOAT", {8, 8, 8}}, {"TINH", {15, 15, 15}}};
  struct Code {
    int code;
    const char *deadMain, *deadAdditional, *liveMain, *liveAdditional;
    double total;
  };
  EXPECT_NEAR(kPerUnitLoad * 23.00, 66.24, 1e-9);
  EXPECT_NEAR(kPerUnitLoad * (1.4 * 15 + 1.6 * 8), 97.344, 1e-9);
  for (const Code& c : {Code{1, "1.00", "1.00", "1.00", "0.90", 15 + 8.0},
                        Code{2, "1.4", "1.2", "1.6", "1.2", 1.4 * 15 + 1.6 * 8}}) {
    for (int liveList : {int{kListSimultaneous}, int{kListIndependent}, int{kListExclusive}}) {
      for (bool twoEntries : {true, false}) {
        SCOPED_TRACE("code " + std::to_string(c.code) + ", live load in list " + std::to_string(liveList) +
                     (twoEntries ? ", dead load in two entries" : ", dead load in one entry"));
        std::vector<Typed> entries;
        if (twoEntries) {
          entries = {{kListLongTerm, 1, c.deadMain, c.deadAdditional}, {kListLongTerm, 2, c.deadMain, c.deadAdditional}};
        } else {
          entries = {{kListLongTerm, 4, c.deadMain, c.deadAdditional}};
        }
        entries.push_back({liveList, 3, c.liveMain, c.liveAdditional});
        TempFolder folder;
        Combined run;
        OpenAndCombine(folder, BeamModel(cases), ListsProject(c.code, entries), run);
        ASSERT_TRUE(run.ok);
        EXPECT_NEAR(LargestAt24(run), kPerUnitLoad * c.total, 2e-3);
      }
    }
  }
}

// BS 8110 takes dead and imposed load at 1.4 Gk + 1.6 Qk however many
// imposed loads act; 1.2 is the factor of imposed load with wind. Dead
// load 15 T/m, an independent imposed load 8 T/m and an exclusive one 6
// T/m: 1.4 x 15 + 1.6 x (8 + 6) = 43.40 T/m, 2.88 x 43.40 = 124.99 (before
// 1.2 x 29 = 34.80, 100.22, -20 %). Under TCVN 2737-95 the same group is
// one with several short-term loads: 15 + 0.9 x (8 + 6) = 27.60, 79.49.
TEST(TypedCombinations, Bs8110ListsKeepTheDeadAndImposedFactorsWithSeveralImposedLoads) {
  const std::vector<LoadCaseOfModel> cases = {{"TINH", {15, 15, 15}}, {"HOAT1", {8, 8, 8}}, {"HOAT2", {6, 6, 6}}};
  EXPECT_NEAR(kPerUnitLoad * 43.40, 124.992, 1e-9);
  struct Code {
    int code;
    const char *deadMain, *deadAdditional, *liveMain, *liveAdditional;
    double total;
  };
  for (const Code& c : {Code{2, "1.4", "1.2", "1.6", "1.2", 1.4 * 15 + 1.6 * (8 + 6)},
                        Code{1, "1.00", "1.00", "1.00", "0.90", 15 + 0.9 * (8 + 6)}}) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    TempFolder folder;
    Combined run;
    OpenAndCombine(folder, BeamModel(cases),
                   ListsProject(c.code, {{kListLongTerm, 1, c.deadMain, c.deadAdditional},
                                         {kListIndependent, 2, c.liveMain, c.liveAdditional},
                                         {kListExclusive, 3, c.liveMain, c.liveAdditional}}),
                   run);
    ASSERT_TRUE(run.ok);
    EXPECT_NEAR(LargestAt24(run), kPerUnitLoad * c.total, 2e-3);
  }
}

// Where less dead load is worse TCVN 2737-95 takes the weight at 0.9 of its
// characteristic value. Dead load 2 T/m on every span (typed 1.1: the loads
// characteristic), a suction of 6 T/m up on span 1 typed as wind (1.2). By
// the three-moment equation (BeamReactions): the dead load gives A 0.4 x 2
// x 6 = 4.8 T up and MB = -7.2; the suction MB = (4 x 54) / 15 = +14.4 and
// at A -18 + 14.4 / 6 = -15.6. So A is pulled by
//   1.1 x 4.8 - 1.2 x 15.6 = -13.44 T at 1.1 D, -14.40 T at 0.9 D (+7 %),
// and the moment over B reverses to
//   0.9 x (-7.2) + 1.2 x 14.4 = 10.80 T.m (9.36 at 1.1 D).
// By load-case types, by load-type lists (the dead load in one entry or in
// two, 1.5 + 0.5 T/m), the run and the reaction run alike.
TEST(TypedCombinations, TcvnTakesTheDeadLoadAtPointNineWhereItRelieves) {
  const std::array<double, 4> dead = BeamReactions({2, 2, 2}), wind = BeamReactions({-6, 0, 0});
  EXPECT_NEAR(dead[0], 4.8, 1e-9);
  EXPECT_NEAR(wind[0], -15.6, 1e-9);
  EXPECT_NEAR(BeamMoment({-6, 0, 0}, 2, 0), 14.4, 1e-9);
  EXPECT_NEAR(1.1 * dead[0] + 1.2 * wind[0], -13.44, 1e-9);
  EXPECT_NEAR(0.9 * dead[0] + 1.2 * wind[0], -14.40, 1e-9);
  EXPECT_NEAR(0.9 * -7.2 + 1.2 * 14.4, 10.80, 1e-9);
  struct Input {
    const char* what;
    std::vector<LoadCaseOfModel> cases;
    std::string block;
  };
  const std::vector<LoadCaseOfModel> one = {{"TINH", {2, 2, 2}}, {"GIO", {-6, 0, 0}}};
  const std::vector<LoadCaseOfModel> two = {{"BANTHAN", {1.5, 1.5, 1.5}}, {"GIO", {-6, 0, 0}}, {"HOANTHIEN", {0.5, 0.5, 0.5}}};
  const std::vector<Input> inputs = {
      {"types", one, "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT  HSTH=1.1,1.1,1.1,1.1\r\n    2=GX1 HSTH=1.2,1.08,0,0\r\nKETTHUC\r\n"},
      {"types, dead load in two cases", two,
       "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT  HSTH=1.1,1.1,1.1,1.1\r\n    2=GX1 HSTH=1.2,1.08,0,0\r\n"
       "    3=TT  HSTH=1.1,1.1,1.1,1.1\r\nKETTHUC\r\n"},
      {"lists", one, ListsProject(1, {{kListLongTerm, 1, "1.1", "1.1"}, {kListExclusive, 2, "1.2", "1.08"}})},
      {"lists, dead load in two entries", two,
       ListsProject(1, {{kListLongTerm, 1, "1.1", "1.1"}, {kListLongTerm, 3, "1.1", "1.1"},
                        {kListExclusive, 2, "1.2", "1.08"}})},
  };
  for (const Input& in : inputs) {
    SCOPED_TRACE(in.what);
    TempFolder folder;
    Combined run;
    OpenAndCombine(folder, BeamModel(in.cases, true), in.block, run, true);
    ASSERT_TRUE(run.ok);
    EXPECT_NEAR(Reaction(run.reactionReport, 1, "FZ", false).moment, -14.40, 2e-3);
    EXPECT_NEAR(Reaction(run.reactionReport, 1, "FZ", true).moment, 1.1 * 4.8, 2e-3);
    EXPECT_NEAR(ReportMoment(run.barReport, 2, 1, true).moment, 10.80, 2e-3);
    EXPECT_NEAR(ReportMoment(run.barReport, 2, 1, false).moment, -1.1 * 7.2, 2e-3);
  }
}

// BS 8110 takes the dead load at 1.0 Gk where it relieves, in an
// earthquake group or a special combination too. Dead load 2 T/m on every
// span (1.4 Gk) and on the column down 24, push 0.5; an earthquake mode (a
// special load by lists) of a suction 6 T/m up on span 1 and on the
// column down 14, push 2.5, at 1.4. By the three-moment equation the dead
// load gives A 4.8 T up and MB = -7.2, the suction A -15.6 and MB +14.4:
//   A pulled 1.0 x 4.8 - 1.4 x 15.6 = -17.04 T (1.4 Gk: -15.12);
//   MB reversed 1.0 x (-7.2) + 1.4 x 14.4 = 12.96 T.m (1.4 Gk: 10.08).
// By types the mode is a root (no sign): the column meets its four pairs of
// signs with the dead load at 1.4 and at 1.0, at the foot (M33 = push x 3,
// N = -down): M 1.4 x 1.5 +- 1.4 x 7.5 = 12.6 or -8.4 with N -33.6 +- 19.6
// = -14 or -53.2; M 1.5 +- 10.5 = 12 or -9 with N -24 +- 19.6 = -4.4 or
// -43.6.
TEST(TypedCombinations, Bs8110EarthquakeAndSpecialGroupsTakeTheDeadLoadAtOneWhereItRelieves) {
  const std::array<double, 4> dead = BeamReactions({2, 2, 2}), quake = BeamReactions({-6, 0, 0});
  EXPECT_NEAR(1.0 * dead[0] + 1.4 * quake[0], -17.04, 1e-9);
  EXPECT_NEAR(1.4 * dead[0] + 1.4 * quake[0], -15.12, 1e-9);
  EXPECT_NEAR(1.0 * BeamMoment({2, 2, 2}, 2, 0) + 1.4 * BeamMoment({-6, 0, 0}, 2, 0), 12.96, 1e-9);
  const std::vector<LoadCaseOfModel> cases = {{"TINH", {2, 2, 2}, 0, 24, 0.5}, {"DD", {-6, 0, 0}, 0, 14, 2.5}};
  struct Input {
    const char* what;
    std::string block;
    bool root;
  };
  const std::vector<Input> inputs = {
      {"types", "TOHOP 2\r\nKTH=1  TAOGION=0\r\n    1=TT  HSTH=1.4,1.2,1.4,1.2\r\n    2=DDX1 HSTH=0,0,1.4,1.4\r\nKETTHUC\r\n",
       true},
      {"lists", ListsProject(2, {{kListLongTerm, 1, "1.4", "1.2", "1.4", "1.2"}, {kListSpecial, 2, "0", "0", "1.4", "1.4"}}),
       false},
  };
  TempFolder folder;
  for (const Input& in : inputs) {
    SCOPED_TRACE(in.what);
    Combined run;
    OpenAndCombine(folder, BeamModel(cases, true, true), in.block, run, true);
    ASSERT_TRUE(run.ok);
    EXPECT_NEAR(Reaction(run.reactionReport, 1, "FZ", false).moment, -17.04, 2e-3);
    EXPECT_NEAR(ReportMoment(run.barReport, 2, 1, true).moment, 12.96, 2e-3);
    if (!in.root) continue;
    const Kpt& column = run.model.Elements[4];
    ASSERT_GE(column.CombinedForces.size(), 2u);
    std::set<std::pair<long, long>> offered;
    for (std::size_t r = 1; r < column.CombinedForces[1].size(); ++r)
      offered.insert({std::lround(column.CombinedForces[1][r][kM33] * 100), std::lround(column.CombinedForces[1][r][kN] * 100)});
    const double m = kColumnMomentSign * kColumnHeight;
    for (const double f : {1.4, 1.0})
      for (const double sm : {1.0, -1.0})
        for (const double sn : {1.0, -1.0}) {
          const double moment = (f * 0.5 + sm * 1.4 * 2.5) * m, axial = -24 * f + sn * 1.4 * 14;
          EXPECT_EQ(offered.count({std::lround(moment * 100), std::lround(axial * 100)}), 1u)
              << "dead at " << f << ": M " << moment << ", N " << axial;
        }
  }
}

// The sweep: the input modes (by types, by lists, typed directly), the
// dead load in one, two and three entries, the live load in each list,
// with and without wind, under TCVN 2737-95 and BS 8110, on the beam whose
// suction on span 1 pulls support A and reverses the moment over B. Every
// bar station's M33 and every support's FZ, largest and smallest, are held
// to the worst of the standard's combinations worked here from the loads
// of each case (the three-moment equation), each with its factors:
//   TCVN (dead 1.1, live and wind 1.2 alone, 1.08 = 0.9 x 1.2 together):
//     1.1 D; 1.1 D + 1.2 L; 1.1 D + 1.2 W; 1.1 D + 1.08 L + 1.08 W; with a
//     short-term load the dead load, all of it, at 0.9 where that is worse;
//   BS 8110 (dead 1.4, imposed 1.6, wind 1.4, all 1.2 together):
//     1.4 D; 1.4 D + 1.6 L; 1.4 D + 1.4 W; 1.2 (D + L + W); with imposed
//     load or with wind, not both, each dead entry at 1.0 where that is
//     worse, in the dead load alone too when typed in several entries.
// The lists hold live loads: under BS 8110 they are taken as imposed loads
// (wind, which by types is told apart, is left to the types there). Wind
// filed as an exclusive load beside a live load filed as exclusive never
// acts with it. Typed directly, each group is combined as typed.
// Without wind, an earthquake E (a suction on span 1 that pulls A and
// reverses the moment over B; on the column down 14, push 2.5) joins the
// dead load and the dead and live load in special combinations, at the
// special factors (TCVN dead 1.1, live 0.9, E 1.0; BS 8110 1.4, 1.2, 1.4):
// by types a mode, a root with no sign, +-e |E| (the root of e^2 E^2 for a
// factor e of 1 or more); by lists a special load, e E as it acts; the dead
// load there too at 0.9 (TCVN, all of it) or 1.0 Gk (BS 8110, entry by
// entry) where that is worse. Beside the beam stands the column (element
// 4): by types every pair of signs of each earthquake group's root, with
// the dead load at its factor and at its relief, is in a row the column
// reads at its foot: M33 = push x 3, N = -down, summed over the cases at
// their factors (dead 24 down, 0.5 push in every typing; live 6, 0.2).
TEST(TypedCombinations, SweepModesDeadEntriesListsCodesAndWindHeldToTheStandardsCombinations) {
  const std::vector<LoadCaseOfModel> cases = {
      {"D1", {3.5, 3.5, 3.5}, 0, 24, 0.5},   {"D2A", {2.5, 2.5, 2.5}, 0, 16, 0.5}, {"D2B", {1, 1, 1}, 0, 8, 0},
      {"D3A", {2, 2, 2}, 0, 12, 0.25},       {"D3B", {1, 1, 1}, 0, 8, 0.25},       {"D3C", {0.5, 0.5, 0.5}, 0, 4, 0},
      {"L", {3, 0, 3}, 0, 6, 0.2},           {"W", {-6, 0, 0}, 0, -10, 1},         {"E", {-4, 0, 0}, 0, 14, 2.5},
  };
  constexpr int kLive = 7, kWind = 8, kQuake = 9;
  const std::vector<std::vector<int>> deadEntries = {{1}, {2, 3}, {4, 5, 6}};
  TempFolder folder;  // the engine runs once; each input reopens the model
  const std::string modelText = BeamModel(cases, true, true);

  // A combination: the dead load at `dead` or, where worse, at `relief`
  // (0: never), each entry on its own or all together; the others fixed;
  // a root of no sign, root x |E|, taken the way that is worse.
  struct Combo {
    double dead, relief;
    bool perEntry;
    std::vector<std::pair<int, double>> others;
    double root = 0;
  };
  const auto worst = [](const std::vector<Combo>& combos, const std::vector<int>& dead,
                        const std::array<double, 10>& v, bool largest) {
    double best = largest ? -1e300 : 1e300;
    const auto pick = [&](double a, double b) { return largest ? std::max(a, b) : std::min(a, b); };
    for (const Combo& c : combos) {
      double x = 0;
      if (c.relief == 0) {
        for (int d : dead) x += c.dead * v[static_cast<std::size_t>(d)];
      } else if (c.perEntry) {
        for (int d : dead) x += pick(c.dead * v[static_cast<std::size_t>(d)], c.relief * v[static_cast<std::size_t>(d)]);
      } else {
        double sum = 0;
        for (int d : dead) sum += v[static_cast<std::size_t>(d)];
        x = pick(c.dead * sum, c.relief * sum);
      }
      for (const auto& [lc, f] : c.others) x += f * v[static_cast<std::size_t>(lc)];
      x += (largest ? 1 : -1) * c.root * std::fabs(v[kQuake]);
      best = pick(best, x);
    }
    return best;
  };

  int checked = 0;
  for (int mode : {1, 2, 3}) {
    for (int code : {1, 2}) {
      for (std::size_t n = 1; n <= 3; ++n) {
        const std::vector<int>& dead = deadEntries[n - 1];
        for (int list : {int{kListIndependent}, int{kListExclusive}, int{kListSimultaneous}}) {
          if (mode != 2 && list != kListIndependent) continue;  // one typing of the live load
          for (const auto& [wind, quake] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
            if (mode == 2 && code == 2 && wind) continue;  // the lists' loads are imposed loads
            if (mode == 3 && quake) continue;  // typed directly, groups are sums as typed
            SCOPED_TRACE("mode " + std::to_string(mode) + ", code " + std::to_string(code) + ", dead in " +
                         std::to_string(n) + " entries, live in list " + std::to_string(list) +
                         (wind ? ", wind" : "") + (quake ? ", earthquake" : ""));
            const bool tcvn = code == 1;
            const double d1 = tcvn ? 1.1 : 1.4, d2 = tcvn ? 1.1 : 1.2, l1 = tcvn ? 1.2 : 1.6, l2 = tcvn ? 1.08 : 1.2,
                         w1 = tcvn ? 1.2 : 1.4, w2 = tcvn ? 1.08 : 1.2;
            // The special combinations' factors (both special factors alike).
            const double d3 = d1, l3 = tcvn ? 0.9 : 1.2, e3 = tcvn ? 1.0 : 1.4;
            const double relief = tcvn ? 0.9 : 1.0;
            const bool perEntry = !tcvn;
            const bool together = wind && !(mode == 2 && list == kListExclusive);
            std::vector<Combo> combos;
            std::string project;
            if (mode == 3) {
              // The standard's combinations typed as groups, the relieved
              // dead load typed as groups of its own.
              combos = {{d1, 0, false, {}}, {d1, 0, false, {{kLive, l1}}}, {relief, 0, false, {{kLive, l1}}}};
              if (wind) {
                combos.push_back({d1, 0, false, {{kWind, w1}}});
                combos.push_back({relief, 0, false, {{kWind, w1}}});
                combos.push_back({d2, 0, false, {{kLive, l2}, {kWind, w2}}});
              }
              project = "TOHOP " + std::to_string(code) + "\r\nKTH=3\r\n   1=TT\r\n";
              for (std::size_t g = 0; g < combos.size(); ++g) {
                std::string row = "   " + std::to_string(g + 1);
                for (int d : dead) row += "  " + std::to_string(d) + "," + FactorText(static_cast<float>(combos[g].dead));
                for (const auto& [lc, f] : combos[g].others) row += "  " + std::to_string(lc) + "," + FactorText(static_cast<float>(f));
                project += row + "\r\n";
              }
              project += "\r\nKETTHUC\r\n";
            } else {
              const double deadAlone = perEntry && n > 1 ? relief : 0;
              combos = {{d1, deadAlone, perEntry, {}}, {d1, relief, perEntry, {{kLive, l1}}}};
              if (wind) combos.push_back({d1, relief, perEntry, {{kWind, w1}}});
              if (together) combos.push_back({d2, tcvn ? relief : 0, perEntry, {{kLive, l2}, {kWind, w2}}});
              if (quake && mode == 1) {
                combos.push_back({d3, relief, perEntry, {}, e3});
                combos.push_back({d3, relief, perEntry, {{kLive, l3}}, e3});
              } else if (quake) {
                combos.push_back({d3, relief, perEntry, {{kQuake, e3}}});
                combos.push_back({d3, relief, perEntry, {{kLive, l3}, {kQuake, e3}}});
              }
              // Factors typed as engineers type them: "1,1" is 1.1.
              const auto text = [](double f) {
                std::string t = FactorText(static_cast<float>(f));
                std::replace(t.begin(), t.end(), '.', ',');
                return t;
              };
              const auto special = [&](double f) { return quake ? text(f) : std::string("0"); };
              if (mode == 1) {
                const auto line = [](double a, double b, double c) {
                  return " HSTH=" + FactorText(static_cast<float>(a)) + "," + FactorText(static_cast<float>(b)) + "," +
                         FactorText(static_cast<float>(c)) + "," + FactorText(static_cast<float>(c)) + "\r\n";
                };
                project = "TOHOP " + std::to_string(code) + "\r\nKTH=1  TAOGION=0\r\n";
                for (int d : dead) project += "    " + std::to_string(d) + "=TT " + line(d1, d2, quake ? d3 : 0);
                project += "    7=HT1" + line(l1, l2, quake ? l3 : 0);
                if (wind) project += "    8=GX1" + line(w1, w2, 0);
                if (quake) project += "    9=DDX1" + line(0, 0, e3);
                project += "KETTHUC\r\n";
              } else {
                std::vector<Typed> entries;
                std::vector<std::string> keep;  // the typed texts outlive the entries
                keep.reserve(10);
                for (double f : {d1, d2, l1, l2, w1, w2}) keep.push_back(text(f));
                for (double f : {d3, l3, e3}) keep.push_back(special(f));
                keep.push_back("0");
                const char* none = quake ? keep[9].c_str() : nullptr;
                const auto or0 = [&](std::size_t k) { return quake ? keep[k].c_str() : nullptr; };
                for (int d : dead) entries.push_back({kListLongTerm, d, keep[0].c_str(), keep[1].c_str(), or0(6), or0(6)});
                entries.push_back({list, kLive, keep[2].c_str(), keep[3].c_str(), or0(7), or0(7)});
                if (wind) entries.push_back({kListExclusive, kWind, keep[4].c_str(), keep[5].c_str()});
                if (quake) entries.push_back({kListSpecial, kQuake, none, none, or0(8), or0(8)});
                project = ListsProject(code, entries);
              }
            }
            Combined run;
            OpenAndCombine(folder, modelText, project, run, true);
            ASSERT_TRUE(run.ok);
            for (int e = 1; e <= 3; ++e) {
              for (int st = 1; st <= 11; st += 2) {
                std::array<double, 10> v{};
                for (std::size_t c = 1; c <= 9; ++c) v[c] = BeamMoment(cases[c - 1].spans, e, 0.6 * (st - 1));
                for (bool largest : {true, false}) {
                  const ReportRow row = ReportMoment(run.barReport, e, st, largest);
                  EXPECT_NEAR(row.moment, worst(combos, dead, v, largest), 2e-3)
                      << "M33 element " << e << " station " << st << (largest ? " largest " : " smallest ")
                      << row.group;
                  ++checked;
                }
              }
            }
            for (int j = 1; j <= 4; ++j) {
              std::array<double, 10> v{};
              for (std::size_t c = 1; c <= 9; ++c) v[c] = BeamReactions(cases[c - 1].spans)[static_cast<std::size_t>(j - 1)];
              for (bool largest : {true, false}) {
                const ReportRow row = Reaction(run.reactionReport, j, "FZ", largest);
                EXPECT_NEAR(row.moment, worst(combos, dead, v, largest), 2e-3)
                    << "FZ joint " << j << (largest ? " largest " : " smallest ") << row.group;
                ++checked;
              }
            }
            if (!quake || mode != 1) continue;
            // The column's foot: each earthquake group's four pairs of
            // signs at the dead factor and at its relief, in the rows a
            // column reads.
            const Kpt& column = run.model.Elements[4];
            ASSERT_GE(column.CombinedForces.size(), 2u);
            std::set<std::pair<long, long>> offered;
            for (std::size_t r = 1; r < column.CombinedForces[1].size(); ++r)
              offered.insert({std::lround(column.CombinedForces[1][r][kM33] * 100),
                              std::lround(column.CombinedForces[1][r][kN] * 100)});
            const double m = kColumnMomentSign * kColumnHeight;
            for (const bool withLive : {false, true})
              for (const double f : {d3, relief})
                for (const double sm : {1.0, -1.0})
                  for (const double sn : {1.0, -1.0}) {
                    const double live = withLive ? l3 : 0;
                    const double moment = (f * 0.5 + live * 0.2) * m + sm * e3 * 2.5 * kColumnHeight;
                    const double axial = -(f * 24 + live * 6) + sn * e3 * 14;
                    EXPECT_EQ(offered.count({std::lround(moment * 100), std::lround(axial * 100)}), 1u)
                        << "column foot, dead at " << f << (withLive ? " with live load" : "") << ": M " << moment
                        << ", N " << axial;
                    ++checked;
                  }
          }
        }
      }
    }
  }
  // Inputs: by types and typed directly 2 codes x 3 x 2; by lists TCVN
  // 3 x 3 x 2 and BS 8110 3 x 3; with the earthquake, by types 2 x 3 and by
  // lists 2 x 3 x 3; each 18 stations and 4 supports both ways; by types
  // with the earthquake also 2 groups x 2 dead factors x 4 signs at the
  // column's foot.
  EXPECT_EQ(checked, (2 * 2 * 3 * 2 + 3 * 3 * 2 + 3 * 3 + 2 * 3 + 2 * 3 * 3) * (18 + 4) * 2 + 2 * 3 * 16);
}

}  // namespace
}  // namespace zeb
