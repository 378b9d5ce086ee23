// Groups typed in the direct combination, read from the project file as the
// model opening reads it and combined on the forces our own engine gives:
// terms typed as SRSS are combined as the square root of the sum of their
// squares, taken with both signs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "combination/tests/engine_fixture.h"

namespace zeb {
namespace {

using namespace enginefixture;
using readertest::TempFolder;

// Dead load with two terms typed as SRSS, each of factor 1: dead load 10
// T/m on every span and a pull of 10 T on the panel; the first SRSS case
// the same, the second -8 T/m and -8 T. On the panel F11 is the pull over
// its 1 m width: 10, 10 and -8, so 10 + sqrt(10^2 + 8^2) = 22.81 and
// 10 - sqrt(10^2 + 8^2) = -2.81, where the terms added give 12 both ways.
// At the middle of span 2 the dead load gives 45 - 36 = 9 (three-moment
// equation), so 9 +- sqrt(9^2 + 7.2^2) = 20.53 and -2.53; the held corners
// of the panel take -5, -5 and +4 along X: -5 +- sqrt(5^2 + 4^2) = 1.40 and
// -11.40.
TEST(DirectGroups, TermsTypedAsSrssAreCombinedAsTheRootOfTheirSquaresWithBothSigns) {
  const std::vector<LoadCaseOfModel> cases = {
      {"TINH", {10, 10, 10}, 10}, {"S1", {10, 10, 10}, 10}, {"S2", {-8, -8, -8}, -8}};
  TempFolder folder;
  Combined run;
  OpenAndCombine(folder, BeamModel(cases, true),
                 "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1.00  *2,1.00  *3,1.00 SRSS=1\r\n\r\n", run, true);
  ASSERT_TRUE(run.ok);
  const double root = std::sqrt(10.0 * 10 + 8.0 * 8);
  EXPECT_NEAR(10 + root, 22.81, 5e-3);
  EXPECT_NEAR(10 - root, -2.81, 5e-3);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_NEAR(PlateF11(run.plateReport, 1, p, true).moment, 10 + root, 2e-3) << "corner " << p;
    EXPECT_NEAR(PlateF11(run.plateReport, 1, p, false).moment, 10 - root, 2e-3) << "corner " << p;
  }
  const double dead = BeamMoment(cases[0].spans, 2, 3.0), s1 = BeamMoment(cases[1].spans, 2, 3.0),
               s2 = BeamMoment(cases[2].spans, 2, 3.0);
  EXPECT_NEAR(dead, 9, 1e-9);
  EXPECT_NEAR(s2, -7.2, 1e-9);
  EXPECT_NEAR(ReportMoment(run.barReport, 2, 6, true).moment, dead + std::sqrt(s1 * s1 + s2 * s2), 2e-3);
  EXPECT_NEAR(ReportMoment(run.barReport, 2, 6, false).moment, dead - std::sqrt(s1 * s1 + s2 * s2), 2e-3);
  const double held = std::sqrt(5.0 * 5 + 4.0 * 4);
  EXPECT_NEAR(Reaction(run.reactionReport, 11, "FX", true).moment, -5 + held, 2e-3);
  EXPECT_NEAR(Reaction(run.reactionReport, 11, "FX", false).moment, -5 - held, 2e-3);
  // The reports name the root part's sign of each extreme; what member
  // design takes is the same row.
  EXPECT_EQ(PlateF11(run.plateReport, 1, 1, true).group, "1,*2,*3");
  EXPECT_EQ(PlateF11(run.plateReport, 1, 1, false).group, "1,*-2,*-3");
  EXPECT_EQ(ReportMoment(run.barReport, 2, 6, false).group, "1,*-2,*-3");
  const std::size_t smallestM33 = 2 * kM33 + 2;
  EXPECT_NEAR(run.model.Elements[2].CombinedForces[6][smallestM33][kM33], dead - std::sqrt(s1 * s1 + s2 * s2), 2e-3);
  // The run leaves the typed terms as they were: the project file saved
  // after it still holds them as SRSS terms.
  EXPECT_NE(CombinationBlockText(run.model).find("*2,1.00"), std::string::npos) << CombinationBlockText(run.model);
}

// Typed groups of algebraic and SRSS terms, each alone and all together, on
// dead load and three cases of mixed signs: every bar station, panel corner
// and support holds, as its largest and smallest value, the worst of the
// groups, each worked here as the sum of its algebraic terms plus and minus
// |SRSS factor| x the root of the sum of (factor x force)^2 over its SRSS
// terms, a factor below 1 as factor x force^2 (so 1.2 on case C is 1.44 x
// C^2 under the root, 0.8 on case B 0.8 x B^2); a group of algebraic terms
// only gives its sum both ways.
TEST(DirectGroups, SweepGroupsOfSrssAndAlgebraicTermsThroughBarShellAndReactionReports) {
  const std::vector<LoadCaseOfModel> cases = {
      {"TINH", {10, 10, 10}, 10}, {"A", {8, 0, 0}, 3}, {"B", {0, -6, 0}, -2}, {"C", {0, 3, 5}, 1.5}};
  struct Term {
    int loadCase;
    double factor;
    bool srss;
  };
  struct TypedGroup {
    std::vector<Term> terms;
    double srssFactor;
  };
  const std::vector<TypedGroup> groups = {
      {{{1, 1.1, false}, {2, 1.0, true}, {3, 0.8, true}}, 1},
      {{{1, 0.9, false}, {2, 1.0, true}, {3, 1.0, true}, {4, 1.0, true}}, 1},
      {{{2, 1.0, true}, {4, 1.2, true}}, 1},
      {{{1, 1.0, false}, {2, 1.2, false}, {3, 1.0, true}}, -1},
      {{{1, 1.0, false}, {3, -1.0, false}}, 0},
  };
  const auto line = [](std::size_t number, const TypedGroup& g) {
    char text[64];
    std::string row = "   " + std::to_string(number);
    for (const Term& t : g.terms) {
      std::snprintf(text, sizeof text, "  %s%d,%.2f", t.srss ? "*" : "", t.loadCase, t.factor);
      row += text;
    }
    bool root = false;
    for (const Term& t : g.terms) root = root || t.srss;
    if (root) row += " SRSS=" + std::to_string(static_cast<int>(g.srssFactor));
    return row + "\r\n";
  };
  // The selections: each group alone, then all of them.
  std::vector<std::vector<std::size_t>> selections;
  for (std::size_t g = 0; g < groups.size(); ++g) selections.push_back({g});
  selections.push_back({0, 1, 2, 3, 4});
  TempFolder folder;
  const std::string modelText = BeamModel(cases, true);
  int checked = 0;
  for (const auto& selection : selections) {
    std::string project = "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n";
    for (std::size_t i = 0; i < selection.size(); ++i) project += line(i + 1, groups[selection[i]]);
    project += "\r\n";
    SCOPED_TRACE(project);
    Combined run;
    OpenAndCombine(folder, modelText, project, run, true);
    ASSERT_TRUE(run.ok);
    const auto worst = [&](const std::array<double, 5>& perCase, bool largest) {
      double best = largest ? -1e300 : 1e300;
      for (std::size_t g : selection) {
        double sum = 0, squares = 0;
        for (const Term& t : groups[g].terms) {
          const double f = perCase[static_cast<std::size_t>(t.loadCase)];
          if (t.srss) squares += (t.factor > 1 ? t.factor * t.factor : t.factor) * f * f;
          else sum += t.factor * f;
        }
        const double root = std::fabs(groups[g].srssFactor) * std::sqrt(std::fabs(squares));
        best = largest ? std::max(best, sum + root) : std::min(best, sum - root);
      }
      return best;
    };
    const auto expect = [&](const std::array<double, 5>& perCase, const ReportRow& high, const ReportRow& low,
                            const std::string& where) {
      EXPECT_NEAR(high.moment, worst(perCase, true), 2e-3) << where << " largest, " << high.group;
      EXPECT_NEAR(low.moment, worst(perCase, false), 2e-3) << where << " smallest, " << low.group;
      ++checked;
    };
    for (int e = 1; e <= 3; ++e) {
      for (int st = 1; st <= 11; ++st) {
        std::array<double, 5> perCase{};
        for (std::size_t c = 1; c <= 4; ++c) perCase[c] = BeamMoment(cases[c - 1].spans, e, 0.6 * (st - 1));
        expect(perCase, ReportMoment(run.barReport, e, st, true), ReportMoment(run.barReport, e, st, false),
               "M33 element " + std::to_string(e) + " station " + std::to_string(st));
      }
    }
    for (int p = 1; p <= 4; ++p) {
      std::array<double, 5> perCase{};
      for (std::size_t c = 1; c <= 4; ++c) perCase[c] = cases[c - 1].pull;
      expect(perCase, PlateF11(run.plateReport, 1, p, true), PlateF11(run.plateReport, 1, p, false),
             "F11 corner " + std::to_string(p));
    }
    for (int j = 1; j <= 4; ++j) {
      std::array<double, 5> perCase{};
      for (std::size_t c = 1; c <= 4; ++c)
        perCase[c] = BeamReactions(cases[c - 1].spans)[static_cast<std::size_t>(j - 1)];
      expect(perCase, Reaction(run.reactionReport, j, "FZ", true), Reaction(run.reactionReport, j, "FZ", false),
             "FZ joint " + std::to_string(j));
    }
    for (int j : {11, 14}) {
      std::array<double, 5> perCase{};
      for (std::size_t c = 1; c <= 4; ++c) perCase[c] = -cases[c - 1].pull / 2;
      expect(perCase, Reaction(run.reactionReport, j, "FX", true), Reaction(run.reactionReport, j, "FX", false),
             "FX joint " + std::to_string(j));
    }
  }
  EXPECT_EQ(checked, 6 * (33 + 4 + 6));
}

}  // namespace
}  // namespace zeb
