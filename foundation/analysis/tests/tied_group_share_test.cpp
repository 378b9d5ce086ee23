// A tied pile group: what its piles would carry without the ties is at
// least what the group rule gives them under the whole load, worked apart
// from the run on a rigid cap (each pile settling under its own and its
// neighbours' forces through the ground), in the share, the notice and the
// report, in every unit system.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/analysis/tests/pile_group_fixture.h"

namespace zeb {
namespace {

using namespace foundationtest;

// The piles of the 3 x 3 group at 1.05 m (m from the cap's centre), row
// by row along Y.
std::vector<std::pair<double, double>> GroupPlaces() {
  std::vector<std::pair<double, double>> at;
  for (int i = -1; i <= 1; ++i)
    for (int k = -1; k <= 1; ++k) at.emplace_back(i * 1.05, k * 1.05);
  return at;
}

// A 3 x 3 group of 0.35 m piles 18 m long at 1.05 m under a 2.8 x 2.8 x
// 1.2 m cap 1.5 m deep, FZ 300 T and MY `my` T.m on a 0.4 m column, four
// tie beams 0.3 x 0.5 m to (+-5, 0), (0, +-5) on 1000 T/m3 of soil, their
// far ends free; in units u.
void PlaceTiedGroup(Job& j, const UnitSystem& u, double my) {
  PlaceTieBeams(j, u, {{5, 0}, {0, 5}, {-5, 0}, {0, -5}}, 1.2, 1000, {0, 0, 0, 0, 0, 0});
  PlaceIn(j, u);
  j.model.FoundationIterations = 15;
  j.model.MeshDivisionsX = j.model.MeshDivisionsY = 4;
  j.model.MeshDivisionsZ = 2;
  Kcoc& pile = j.model.PileTypes[1];
  pile.Length = float(18 * u.Lf);
  pile.Size = float(0.35 * u.Lf);
  pile.CapacityMethod = 5;
  pile.CompressionCapacity = pile.UpliftCapacity = float(1000 * u.Ff);
  KMong f = PileCapWithoutPilesIn(u, 2.8, 2.8, 1.2);
  for (const auto& [x, y] : GroupPlaces()) AddPileIn(f, u, x, y, 300.0 / 9);
  Load(f, ColumnIn(u, 300, 0, my));
  j.model.Foundations = {KMong{}, f};
}

// Runs the analysis over `j` with the program's tables: the tie beams'
// share of foundation 1 in slot 1, and the run's notices one a line.
void RunTiedGroup(Job& j, TieBeamLoadShare& share, std::string& told) {
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
  share = TieBeamLoads(j.model, 1, 1);
  ASSERT_EQ(share.PileForcesWithoutTies.size(), 10u);
  for (const std::string& n : notices.notices) told += n + "\n";
}

// Without the ties the group carries the whole load, 300 + 2.8 x 2.8 x 1.5
// x 2 = 323.52 T, and MY: equal piles would take 323.52 / 9 = 35.95 T and
// 60 x 1.05 / (6 x 1.05^2) = 9.52 T more on the pressed side, 45.47 T; the
// group rule (pile_group_fixture, solved in the test) loads the pressed
// corners with their neighbours' settlement, about 64 T. The share, the
// notice's heaviest pile and the report's carry at least that (the share
// had 61.94 T for the rule's 64.02: the ties' part put back by equal-pile
// statics).
TEST(TiedGroupShare, WithoutTheTiesEachPileCarriesAtLeastTheGroupRulesForce) {
  const std::vector<std::pair<double, double>> at = GroupPlaces();
  // The program's tables, as the run's.
  const EngineeringTables kept = GlobalEngineeringTables();
  GlobalEngineeringTables() = Tables();
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]})
    for (double my : {60.0, -60.0}) {
      SCOPED_TRACE(testing::Message() << u.Name << ", MY " << my);
      const std::vector<double> rule = InteractingPileForces(at, 0.35, 18, 300 + 2.8 * 2.8 * 1.5 * 2, 0, my);
      const double heaviest = *std::max_element(rule.begin(), rule.end());
      ASSERT_GT(heaviest, 45.47 + 5);  // the rule, well above equal piles
      Job j;
      PlaceTiedGroup(j, u, my);
      TieBeamLoadShare share;
      std::string told;
      ASSERT_NO_FATAL_FAILURE(RunTiedGroup(j, share, told));
      double most = 0;
      for (std::size_t p = 1; p <= 9; ++p) {
        EXPECT_GE(share.PileForcesWithoutTies[p] / u.Ff, rule[p - 1] - 1e-3 * heaviest) << "pile " << p;
        most = std::max(most, share.PileForcesWithoutTies[p] / u.Ff);
      }
      // The notice names the heaviest pile without the ties with its force.
      const std::size_t at_ = told.find("không kể giằng (đài cứng), cọc ");
      ASSERT_NE(at_, std::string::npos) << told;
      const std::size_t carries = told.find(" chịu ", at_ + 1);
      ASSERT_NE(carries, std::string::npos);
      EXPECT_GE(std::stod(told.substr(carries + std::string(" chịu ").size())) / u.Ff, heaviest - 0.01) << told;
      // The heaviest is the rule's, not above it by more than the cap's
      // bending gives the run's springs.
      EXPECT_NEAR(most, heaviest, 0.02 * heaviest);
    }
  GlobalEngineeringTables() = kept;
}

// Under MY 260 T.m the rigid cap without the ties lifts its lighter side:
// 323.52 / 9 - 260 x 1.05 / (6 x 1.05^2) = 35.95 - 41.27 = -5.32 T on each
// of the three piles there (MY presses the piles at x = -1.05, as the rule
// does), while the group rule, sharing the whole load by settlement, gives
// those corners a press of about 7.9 T. A pile that statics pulls stays
// pulled without the ties: the rule raises presses, it does not turn a
// pull of 5.32 T into a press (the share had +7.89 for -5.32 and told no
// pull), and with an uplift capacity of 3 T the notice names the pull.
TEST(TiedGroupShare, APileTheRigidCapPullsStaysPulledWithoutTheTies) {
  const std::vector<std::pair<double, double>> at = GroupPlaces();
  const EngineeringTables kept = GlobalEngineeringTables();
  GlobalEngineeringTables() = Tables();
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]})
    for (double my : {260.0, -260.0}) {
      SCOPED_TRACE(testing::Message() << u.Name << ", MY " << my);
      const double n = 300 + 2.8 * 2.8 * 1.5 * 2;
      const std::vector<double> rule = InteractingPileForces(at, 0.35, 18, n, 0, my);
      Job j;
      PlaceTiedGroup(j, u, my);
      j.model.PileTypes[1].UpliftCapacity = float(3 * u.Ff);
      TieBeamLoadShare share;
      std::string told;
      ASSERT_NO_FATAL_FAILURE(RunTiedGroup(j, share, told));
      int pulled = 0;
      for (std::size_t p = 1; p <= 9; ++p) {
        const double statics = n / 9 - my * at[p - 1].first / (6 * 1.05 * 1.05);
        if (!(statics < 0)) continue;
        ++pulled;
        EXPECT_NEAR(statics, -5.32, 0.01);
        if (at[p - 1].second != 0) EXPECT_GT(rule[p - 1], 5.32);  // the rule's press at the corners
        EXPECT_LE(share.PileForcesWithoutTies[p] / u.Ff, statics + 0.01) << "pile " << p;
        EXPECT_NE(told.find("cọc " + std::to_string(p) + ", trường hợp tải 1: chịu "), std::string::npos)
            << "pile " << p << "\n" << told;
      }
      EXPECT_EQ(pulled, 3);
    }
  GlobalEngineeringTables() = kept;
}

}  // namespace
}  // namespace zeb
