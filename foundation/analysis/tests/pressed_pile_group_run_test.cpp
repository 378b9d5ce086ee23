// Pressed pile groups under a stiff cap: each pile settles under its own
// force and the forces its neighbours actually carry, so the piles with few
// neighbours (corners) and those on the pressed side take more than their
// equal share. Held to that rule solved in the test for a rigid cap: the
// pile interaction of Mindlin's solution, every pile's settlement the sum of
// its own and its neighbours' forces times the interaction, equal to the
// rigid cap's movement at the pile, with the load and moments in balance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/analysis/tests/pile_group_fixture.h"

namespace zeb {
namespace {

using namespace foundationtest;

struct Place2 {
  double x, y;
};

// A group of square piles `side` m, `length` m long, on a spacing, in
// metres; its cap `h` thick reaching one pile side beyond the outer axes,
// 1.5 m deep, no soil under it.
struct Group {
  const char* name;
  std::vector<Place2> piles;
  double side, length, h;
};

Group Grid(const char* name, int nx, int ny, double spacing, double side, double length, double h) {
  Group g{name, {}, side, length, h};
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) g.piles.push_back({(i - (nx - 1) / 2.0) * spacing, (j - (ny - 1) / 2.0) * spacing});
  return g;
}

double Extent(const Group& g, bool alongX) {
  double e = 0;
  for (const Place2& p : g.piles) e = std::max(e, std::fabs(alongX ? p.x : p.y));
  return 2 * (e + g.side);
}

std::vector<double> InteractingGroupForces(const Group& g, double n, double mx, double my) {
  std::vector<std::pair<double, double>> at;
  for (const Place2& p : g.piles) at.push_back({p.x, p.y});
  return InteractingPileForces(at, g.side, g.length, n + Extent(g, true) * Extent(g, false) * 1.5 * 2.0, mx, my);
}

// The model with the group under the column's n, mx, my (T, T.m), in units
// u, its piles typed at `capacity` T in compression, `passes` passes.
void PlaceGroup(Job& j, const UnitSystem& u, const Group& g, double n, double mx, double my, double capacity,
                int passes) {
  PlaceIn(j, u);
  j.model.FoundationIterations = passes;
  j.model.MeshDivisionsX = j.model.MeshDivisionsY = 4;
  j.model.MeshDivisionsZ = 2;
  Kcoc& pile = j.model.PileTypes[1];
  pile.Length = float(g.length * u.Lf);
  pile.Size = float(g.side * u.Lf);
  pile.CapacityMethod = 5;
  pile.CompressionCapacity = float(capacity * u.Ff);
  pile.UpliftCapacity = float(capacity * u.Ff);
  KMong f = PileCapWithoutPilesIn(u, Extent(g, true), Extent(g, false), g.h);
  for (const Place2& at : g.piles) AddPileIn(f, u, at.x, at.y, n / double(g.piles.size()));
  Load(f, ColumnIn(u, n, mx, my));
  j.model.Foundations = {KMong{}, f};
}

std::vector<double> RunForces(const KMong& f, const UnitSystem& u) {
  std::vector<double> forces;
  const std::map<int, double> piles = PileForces(f, 1);
  for (std::size_t p = 1; p <= f.PileCount(); ++p) forces.push_back(piles.count(int(p)) ? piles.at(int(p)) / u.Ff : 0);
  return forces;
}

// The run's forces against the interacting group on a rigid cap. The
// springs the run gave the piles carry on a rigid cap (statics) each pile's
// force of the group to a thousandth of the heaviest; the engine's cap is a
// solid that bends a little and moves up to 1 % of the heaviest pile's
// force between the piles; each pile is told (and weighed against its
// capacity) at least its force of the group.
void ExpectInteractingGroup(const Group& g, const KMong& f, const UnitSystem& u, double n, double mx, double my) {
  const std::vector<double> part = InteractingGroupForces(g, n, mx, my);
  const double heaviest = *std::max_element(part.begin(), part.end());
  const std::vector<double> forces = RunForces(f, u);
  const std::map<int, double> rigid = RigidCapPileForces(f, u, n + Extent(g, true) * Extent(g, false) * 1.5 * 2.0, mx, my);
  ASSERT_EQ(forces.size(), part.size());
  ASSERT_EQ(f.PileForceMax.size(), part.size() + 1);
  for (std::size_t p = 0; p < forces.size(); ++p) {
    EXPECT_NEAR(rigid.at(int(p + 1)), part[p], 1e-3 * heaviest) << "pile " << p + 1;
    EXPECT_NEAR(forces[p], part[p], 0.01 * heaviest) << "pile " << p + 1;
    EXPECT_GE(f.PileForceMax[p + 1] / u.Ff, part[p] - 1e-3 * heaviest) << "pile " << p + 1;
  }
}

// A 3 x 3 group of 0.35 m piles 18 m long at 1.05 m under a 1.2 m cap, FZ
// 300 T and MY 60 T.m, the piles typed at 55 T. Equal piles would carry
// (300 + 3.5 x 3.5 x 1.5 x 2) / 9 = 37.42 T, the column of the pressed side
// 60 x 1.05 / (6 x 1.05^2) = 9.52 T more: 46.9 T. The interacting group
// puts 63.8 T on the corners of the pressed side (worked above), beyond
// the 55 T typed, and the run says so.
TEST(PressedPileGroup, TheCornerPilesOfAPressedGroupCarryTheirNeighboursLoad) {
  const Group g = Grid("3 x 3", 3, 3, 1.05, 0.35, 18, 1.2);
  const std::vector<double> part = InteractingGroupForces(g, 300, 0, 60);
  ASSERT_GT(*std::max_element(part.begin(), part.end()), 55);  // the interaction passes the capacity
  ASSERT_LT(37.42 + 9.52, 55);                                   // the equal share does not
  Job j;
  PlaceGroup(j, kMetresTonnes, g, 300, 0, 60, 55, 15);
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
  EXPECT_LT(j.model.FoundationIteration, 15) << progress.lines[3];
  ExpectInteractingGroup(g, j.f(), kMetresTonnes, 300, 0, 60);
  EXPECT_NE(PilesBeyondCapacity(j.model, 1).find("chịu nén"), std::string::npos);
}

// Groups of 4 to 16 piles, centred and under moments about one or both
// axes, in metres and tonnes and (the 3 x 3 and the 5 piles) centimetres
// and kilograms and millimetres and kilonewtons: every pile against the
// interacting group worked above, the run settled within 15 passes.
TEST(PressedPileGroup, SweepGroupsOfFourToSixteenPilesCarryTheInteractingGroupsForces) {
  Group five{"5 piles", {{-0.9, -0.9}, {-0.9, 0.9}, {0, 0}, {0.9, -0.9}, {0.9, 0.9}}, 0.3, 12, 1.1};
  const Group groups[] = {Grid("2 x 2", 2, 2, 1.2, 0.35, 15, 1.0), Grid("2 x 3", 3, 2, 1.05, 0.35, 18, 1.1), five,
                          Grid("3 x 3", 3, 3, 1.05, 0.35, 18, 1.2), Grid("4 x 4", 4, 4, 0.9, 0.3, 12, 1.4)};
  const struct {
    const char* name;
    double n, mx, my;
  } loads[] = {{"centred", 300, 0, 0}, {"MY", 300, 0, 60}, {"MX and MY", 250, -40, 35}};
  for (const Group& g : groups)
    for (const auto& l : loads) {
      const std::vector<double> part = InteractingGroupForces(g, l.n, l.mx, l.my);
      ASSERT_GT(*std::min_element(part.begin(), part.end()), 0) << g.name << ", " << l.name;  // all pressed
      const bool allUnits = std::string(g.name) == "3 x 3" || std::string(g.name) == "5 piles";
      for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]}) {
        if (!allUnits && u.Lf != 1) continue;
        SCOPED_TRACE(testing::Message() << g.name << ", " << l.name << ", " << u.Name);
        Job j;
        PlaceGroup(j, u, g, l.n, l.mx, l.my, 1000, 15);
        ScopedProgressRecorder progress;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
        EXPECT_LT(j.model.FoundationIteration, 15) << progress.lines[3];
        ExpectInteractingGroup(g, j.f(), u, l.n, l.mx, l.my);
      }
    }
}

// Groups that a large moment lifts on one side: where the group rule would
// hold a pulled pile only by a spring that pulls, the engine's springs are
// the piles' flexibilities in the group and put less on the pressed side
// than the rule does (a 3 x 3 group under FZ 300 T and MY 300 T.m: 85.8 T
// on the corners where the rule gives 105.7 T). Each pressed pile is told
// at least the rule's force, worked in the test on a rigid cap, and a
// capacity 2 % under the rule's heaviest pile is told for that pile; in
// metres and tonnes and (the 3 x 3 and the 5 piles) centimetres and
// kilograms and millimetres and kilonewtons.
TEST(PressedPileGroup, SweepLiftedGroupsTellTheirPressedPilesAtLeastTheGroupRulesForce) {
  Group five{"5 piles", {{-0.9, -0.9}, {-0.9, 0.9}, {0, 0}, {0.9, -0.9}, {0.9, 0.9}}, 0.3, 12, 1.1};
  const Group three = Grid("3 x 3", 3, 3, 1.05, 0.35, 18, 1.2);
  const struct {
    Group g;
    double n, mx, my;
  } cases[] = {{three, 300, 0, 300},
               {three, 300, -150, 200},
               {three, 300, 0, -250},
               {five, 300, 0, 300},
               {five, 300, -150, 200},
               {Grid("2 x 3", 3, 2, 1.05, 0.35, 18, 1.1), 300, 0, 300},
               {Grid("4 x 4", 4, 4, 0.9, 0.3, 12, 1.4), 300, 0, 300},
               {Grid("2 x 2", 2, 2, 1.2, 0.35, 15, 1.0), 300, -150, 200}};
  for (const auto& c : cases) {
    const std::vector<double> part = InteractingGroupForces(c.g, c.n, c.mx, c.my);
    ASSERT_LT(*std::min_element(part.begin(), part.end()), 0) << c.g.name;  // a pile pulls
    const std::size_t heaviest = std::size_t(std::max_element(part.begin(), part.end()) - part.begin());
    const double capacity = 0.98 * part[heaviest];
    const bool allUnits = std::string(c.g.name) == "3 x 3" || std::string(c.g.name) == "5 piles";
    for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]}) {
      if (!allUnits && u.Lf != 1) continue;
      SCOPED_TRACE(testing::Message() << c.g.name << ", MX " << c.mx << ", MY " << c.my << ", " << u.Name);
      Job j;
      PlaceGroup(j, u, c.g, c.n, c.mx, c.my, capacity, 15);
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
      const KMong& f = j.f();
      ASSERT_EQ(f.PileForceMax.size(), part.size() + 1);
      for (std::size_t p = 0; p < part.size(); ++p) {
        if (part[p] > 0) {
          EXPECT_GE(f.PileForceMax[p + 1] / u.Ff, part[p] - 1e-3 * part[heaviest]) << "pile " << p + 1;
        }
      }
      // The report's line of the heaviest pile: its number in 5 places, its
      // largest force in the next 10, in the model's units.
      std::string report;
      ASSERT_TRUE(ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), report));
      const std::size_t table = report.find("Luc dau coc lon nhat");
      ASSERT_NE(table, std::string::npos);
      const std::string number = std::string(5 - std::to_string(heaviest + 1).size(), ' ') + std::to_string(heaviest + 1);
      const std::size_t row = report.find("\n" + number, table);
      ASSERT_NE(row, std::string::npos);
      std::string largest = report.substr(row + 1 + 5, 10);
      std::replace(largest.begin(), largest.end(), ',', '.');
      EXPECT_GE(std::stod(largest) / u.Ff, part[heaviest] - 1e-3 * part[heaviest]) << report.substr(row, 60);
      const std::string told = PilesBeyondCapacity(j.model, 1);
      EXPECT_NE(told.find("cọc " + std::to_string(heaviest + 1) + ": chịu nén"), std::string::npos) << told;
    }
  }
}

// The pile files carry the forces the design weighs: a 3 x 3 group under FZ
// 300 T and MY 300 T.m, lifted on one side, whose engine springs put 85.8 T
// on the pressed corners where the group rule (worked in the test on a
// rigid cap) gives 105.7 T. The last pile file of the run names each pile's
// largest force as the report does, the heaviest at least the rule's, in
// metres and tonnes, centimetres and kilograms and millimetres and
// kilonewtons.
TEST(PressedPileGroup, TheLastPileFileNamesThePileForcesRaisedToTheGroupRule) {
  const Group g = Grid("3 x 3", 3, 3, 1.05, 0.35, 18, 1.2);
  const std::vector<double> part = InteractingGroupForces(g, 300, 0, 300);
  const std::size_t heaviest = std::size_t(std::max_element(part.begin(), part.end()) - part.begin());
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]}) {
    SCOPED_TRACE(u.Name);
    Job j;
    PlaceGroup(j, u, g, 300, 0, 300, 1000, 15);
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
    ASSERT_TRUE(out.Completed) << progress.lines[3];
    std::string pile;
    ASSERT_TRUE(ReadFileText(PileIterationFilePath(j.model.ModelPath, out.PileFiles), pile));
    const std::string head = "Mong 1, coc " + std::to_string(heaviest + 1) + ": luc lon nhat ";
    const std::size_t at = pile.find(head);
    ASSERT_NE(at, std::string::npos) << pile.substr(pile.size() > 2000 ? pile.size() - 2000 : 0);
    const double told = std::stod(pile.substr(at + head.size(), 20));
    EXPECT_GE(told / u.Ff, part[heaviest] - 1e-3 * part[heaviest]) << pile.substr(at, 80);
    EXPECT_NEAR(told, j.f().PileForceMax[heaviest + 1], 1e-3 * std::fabs(told) + 1e-3);
  }
}

}  // namespace
}  // namespace zeb
