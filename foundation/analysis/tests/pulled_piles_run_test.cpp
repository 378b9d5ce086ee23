// Piles pulled by moments about both axes, pass after pass: each stiff cap's
// piles, the pulled ones included, carry the forces that statics gives a
// rigid cap on equal piles, and a pull beyond the uplift capacity is told
// at whatever pass ends the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/cap_springs.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/analysis/tests/pile_group_fixture.h"

namespace zeb {
namespace {

using namespace foundationtest;

struct PilePlace {
  double x, y;
};

// A cap lx x ly x h, 1.5 m deep, on the 0.3 m piles of Place at `piles`
// (metres from its centre), its 0.4 x 0.4 column on the centre, no soil
// under it; all in the units u.
KMong PileCapIn(const UnitSystem& u, double lx, double ly, double h, const std::vector<PilePlace>& piles) {
  KMong f = PileCapWithoutPilesIn(u, lx, ly, h);
  for (const PilePlace& at : piles) AddPileIn(f, u, at.x, at.y, 30);
  return f;
}

// Equal piles under a rigid cap, in T: the column's N with the cap and fill
// (lx ly 1.5 m at 2 T/m3) shared alike, MX shared as x-free bending
// M y / sum y^2 (MX presses the +y side, as the column's forces give it)
// and MY as -M x / sum x^2; the layouts are symmetric about both axes.
std::vector<double> EqualPileStatics(const std::vector<PilePlace>& piles, double lx, double ly, double n, double mx,
                                     double my) {
  const double v = n + lx * ly * 1.5 * 2.0;
  double xx = 0, yy = 0;
  for (const PilePlace& p : piles) xx += p.x * p.x, yy += p.y * p.y;
  std::vector<double> forces;
  for (const PilePlace& p : piles)
    forces.push_back(v / double(piles.size()) + (yy > 0 ? mx * p.y / yy : 0) - (xx > 0 ? my * p.x / xx : 0));
  return forces;
}

// The run's pile forces of a slot in T, in the order of f's piles.
std::vector<double> RunPileForces(const KMong& f, const UnitSystem& u, int slot) {
  std::vector<double> forces;
  const std::map<int, double> piles = PileForces(f, slot);
  for (std::size_t p = 1; p <= f.PileCount(); ++p) forces.push_back(piles.count(int(p)) ? piles.at(int(p)) / u.Ff : 0);
  return forces;
}

// The pile forces of slot 1 in T that pass `pass` gave, in the order of
// f's piles, from the pile file of the pass after it (its sixth column is
// the spring force of slot 1 the engine gave the pass before); empty when
// the run ended before that file.
std::vector<double> PassPileForces(const Job& j, const UnitSystem& u, int pass) {
  std::string text;
  if (!ReadFileText(PileIterationFilePath(j.model.ModelPath, pass + 1), text)) return {};
  const KMong& f = j.model.Foundations[1];
  std::vector<double> forces(f.PileCount(), 0.0);
  std::istringstream lines(text);
  std::string line;
  for (std::size_t n = 1; n <= f.BaseSpringCount() && std::getline(lines, line); ++n) {
    std::istringstream fields(line);
    std::vector<double> v;
    for (double x; fields >> x;) v.push_back(x);
    if (v.size() == 6 && f.BaseSprings[n].PileNo != 0) forces[f.BaseSprings[n].PileNo - 1] += v[5] / u.Ff;
  }
  return forces;
}

const std::vector<PilePlace> kFourPiles = {{-0.6, -0.6}, {-0.6, 0.6}, {0.6, -0.6}, {0.6, 0.6}};

// The tests' own 2 x 2 x 1 cap on four piles at (+-0.6, +-0.6) under FZ 100
// T, MX 60 and MY -40 T.m: (100 + 12) / 4 = 28 T a pile, +- 60 x 0.6 / (4 x
// 0.36) = 25 and +- 40 x 0.6 / 1.44 = 16.67: 69.67 T on the most pressed
// pile, -13.67 T on the pulled one, beyond the uplift capacity of 10 T. Every
// pass count gives these forces and tells the pull.
TEST(PulledPiles, APulledPileKeepsItsPullPassAfterPass) {
  const double pulled = 28 - 25 - 40 * 0.6 / 1.44, pressed = 28 + 25 + 40 * 0.6 / 1.44;
  for (int passes : {1, 3, 6, 15}) {
    SCOPED_TRACE(testing::Message() << passes << " passes");
    Job j;
    PlaceTypedCap(j, passes, 100, 10, FourPileCap(28), {0, 0, 100, 60, -40, 0});
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    const std::vector<double> forces = RunPileForces(j.f(), kMetresTonnes, 1);
    ASSERT_EQ(forces.size(), 4u);
    EXPECT_NEAR(*std::min_element(forces.begin(), forces.end()), pulled, 0.01 * pressed);
    EXPECT_NEAR(*std::max_element(forces.begin(), forces.end()), pressed, 0.01 * pressed);
    const std::string told = PilesBeyondCapacity(j.model, 1);
    EXPECT_NE(told.find("chịu nhổ 13.6"), std::string::npos) << told;
  }
}

// Wind both ways: MX 60 and MY -40 in the odd slots, reversed in the even
// ones, with FZ 100 T, on the same cap: 28 +- 25 +- 16.67 T, so the piles
// at the ends of one diagonal are pulled by 13.67 T in one slot and pressed
// by 69.67 T in the other, at every pass.
TEST(PulledPiles, MomentsReversingBetweenSlotsKeepBothPulls) {
  for (int passes : {3, 15}) {
    SCOPED_TRACE(testing::Message() << passes << " passes");
    Job j;
    PlaceTypedCap(j, passes, 100, 10, FourPileCap(28), {0, 0, 100, 60, -40, 0});
    for (int s = 2; s <= kFoundationSlots; s += 2) {
      j.f().ReactionRows[s] = {0, 0, 100, -60, 40, 0};
      j.f().ColumnBlocks[1].BlockLoads[s] = {0, 0, 100, -60, 40, 0};
    }
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    for (int slot : {1, 2}) {
      SCOPED_TRACE(slot);
      const double sign = slot == 1 ? 1 : -1;
      const std::vector<double> statics = EqualPileStatics(kFourPiles, 2, 2, 100, 60 * sign, -40 * sign);
      const std::vector<double> forces = RunPileForces(j.f(), kMetresTonnes, slot);
      ASSERT_EQ(forces.size(), 4u);
      for (std::size_t p = 0; p < 4; ++p) EXPECT_NEAR(forces[p], statics[p], 0.01 * 69.67) << "pile " << p + 1;
    }
    EXPECT_NE(PilesBeyondCapacity(j.model, 1).find("chịu nhổ 13.6"), std::string::npos);
  }
}

// 4-, 5-, 6- and 9-pile stiff caps under moments about both axes that pull
// some of their piles, in metres and tonnes, centimetres and kilograms and
// millimetres and kilonewtons, each run allowed 15 passes. The first pass
// stands on the design's equal springs: every pile within 5 % of the
// largest of the equal-pile statics worked above. Its later passes (3 and
// 6 from the pile files, and the pass that ends the run) stand on the
// piles in their group, worked on a rigid cap (pile_group_fixture.h):
// where every pile of that group moves the way its force acts, every pile
// within 5 % of the group's largest and each pulled pile within 5 % of its
// own pull.
// Where a pulled pile of the group is dragged down by its neighbours (all
// of these: even the 2 x 2 group's pulled pile settles under its pull), no
// positive spring holds it and the piles keep the equal-pile statics within
// 5 % of the largest, the largest pull at least the group's. The pulls
// beyond the uplift capacity (half the largest expected pull) are told, in
// the model's units.
TEST(PulledPiles, SweepStiffCapsUnderMomentsBothWaysMeetTheInteractingGroupAtEveryPass) {
  const struct {
    const char* name;
    double lx, ly, h;
    std::vector<PilePlace> piles;
    double n, mx, my;
  } caps[] = {
      {"4 piles", 2, 2, 1, kFourPiles, 100, 60, -40},
      {"5 piles", 2.4, 2.4, 1.2, {{-0.8, -0.8}, {-0.8, 0.8}, {0, 0}, {0.8, -0.8}, {0.8, 0.8}}, 150, 90, -70},
      {"6 piles", 3, 2, 1.2, {{-1, -0.5}, {-1, 0.5}, {0, -0.5}, {0, 0.5}, {1, -0.5}, {1, 0.5}}, 120, 30, -80},
      {"9 piles",
       3,
       3,
       1.4,
       {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}},
       200,
       200,
       150},
  };
  const UnitSystem units[] = {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]};
  for (const auto& c : caps) {
    const std::vector<double> statics = EqualPileStatics(c.piles, c.lx, c.ly, c.n, c.mx, c.my);
    std::vector<std::pair<double, double>> at;
    for (const PilePlace& p : c.piles) at.push_back({p.x, p.y});
    std::vector<double> moved;
    const std::vector<double> interacting =
        InteractingPileForces(at, 0.3, 12, c.n + c.lx * c.ly * 1.5 * 2.0, c.mx, c.my, &moved);
    bool held = true;
    for (std::size_t p = 0; p < moved.size(); ++p) held = held && interacting[p] * moved[p] > 0;
    const std::vector<double>& group = held ? interacting : statics;
    const double pull = -*std::min_element(group.begin(), group.end());
    ASSERT_GT(pull, 0) << c.name;
    auto meet = [&](const std::vector<double>& forces, const std::vector<double>& expected) {
      const double largest = *std::max_element(expected.begin(), expected.end());
      ASSERT_EQ(forces.size(), c.piles.size());
      for (std::size_t p = 0; p < forces.size(); ++p) {
        SCOPED_TRACE(testing::Message() << "pile " << p + 1);
        EXPECT_NEAR(forces[p], expected[p], 0.05 * largest);
        if (held && expected[p] < 0) {
          EXPECT_NEAR(forces[p], expected[p], 0.05 * -expected[p]);
        }
      }
      // The largest pull at least the group's largest.
      if (!held) {
        EXPECT_LE(*std::min_element(forces.begin(), forces.end()),
                  0.99 * *std::min_element(interacting.begin(), interacting.end()));
      }
    };
    for (const UnitSystem& u : units) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << u.Name);
      Job j;
      PlaceIn(j, u);
      j.model.FoundationIterations = 15;
      j.model.MeshDivisionsX = j.model.MeshDivisionsY = 4;
      j.model.MeshDivisionsZ = 2;
      j.model.PileTypes[1].CapacityMethod = 5;
      j.model.PileTypes[1].CompressionCapacity = float(1000 * u.Ff);
      j.model.PileTypes[1].UpliftCapacity = float(pull / 2 * u.Ff);
      KMong f = PileCapIn(u, c.lx, c.ly, c.h, c.piles);
      Load(f, ColumnIn(u, c.n, c.mx, c.my));
      j.model.Foundations = {KMong{}, f};
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
      EXPECT_GE(j.model.FoundationIteration, 4) << "the run settled before its third pass";
      for (int pass : {1, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        const std::vector<double> forces = PassPileForces(j, u, pass);
        if (!forces.empty()) meet(forces, pass == 1 ? statics : group);
      }
      SCOPED_TRACE("last pass");
      meet(RunPileForces(j.f(), u, 1), group);
      const std::string told = PilesBeyondCapacity(j.model, 1);
      EXPECT_NE(told.find("chịu nhổ"), std::string::npos) << told;
      ASSERT_FALSE(notices.notices.empty());
      EXPECT_NE(notices.notices[0].find("chịu nhổ"), std::string::npos) << notices.notices[0];
    }
  }
}

}  // namespace
}  // namespace zeb
