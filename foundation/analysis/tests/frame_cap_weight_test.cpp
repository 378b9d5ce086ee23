// The run with the frame loads every pile cap and pad footing with its own
// weight and the soil over it, as the foundation's design and the run alone
// weigh them: Lx x Ly x depth at 2 T/m3, unfactored, in every slot the
// springs are combined into, in every unit system; the caps' concrete does
// not weigh a second time in the model's self-weight cases.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/pile_cap.h"
#include "foundation/soil.h"

namespace zeb {
namespace {

using namespace foundationtest;

// A unit system as the frame file's SYSTEM line declares it.
struct FileUnits {
  UnitSystem u;
  const char* length;
  const char* force;
};

const FileUnits kSystems[] = {{kMetresTonnes, "M", "TON"},
                              {{kLengthCm, kForceKg, 100, 1000, "cm kG"}, "CM", "KGF"},
                              {{kLengthM, kForceKn, 1, 9.80665, "m kN"}, "M", "KN"},
                              {{kLengthMm, kForceKn, 1000, 9.80665, "mm kN"}, "MM", "KN"}};

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// The portal of PortalText loaded symmetrically at its joints only and
// weightless itself, so that each column brings its cap exactly half of
// every case, and nothing turns the caps: DEAD 10 T down on each top
// joint, LIVE 5 T on each. `selfWeight`: DEAD asks for the self weight
// (SW=1), where the foundations' concrete would weigh; else SW=0. The
// combination: one group 1.1 DEAD + 1.2 LIVE typed directly, so each column
// brings 1.1 x 10 + 1.2 x 5 = 17 T in every slot.
void OpenSymmetricPortal(Job& j, const FileUnits& s, bool selfWeight, const std::string& moreCases = "") {
  const double lf = s.u.Lf, ff = s.u.Ff;
  auto F = [&](double v) { return N(v * ff); };
  std::string text = PortalText(s.length, s.force, lf, ff);
  ASSERT_NO_FATAL_FAILURE(Replace(text, "W=" + N(2.5 * ff / (lf * lf * lf)), "W=0"));
  ASSERT_NO_FATAL_FAILURE(Replace(text, "ADD=2  UX=" + F(1) + "  UZ=" + F(-10), "ADD=2  UZ=" + F(-10)));
  ASSERT_NO_FATAL_FAILURE(Replace(text, "ADD=2  UY=" + F(0.5) + "  UZ=" + F(-4), "ADD=2  UZ=" + F(-5)));
  ASSERT_NO_FATAL_FAILURE(Replace(text, "ADD=4  UZ=" + F(-6), "ADD=4  UZ=" + F(-5)));
  if (!selfWeight) ASSERT_NO_FATAL_FAILURE(Replace(text, "NAME=DEAD  SW=1", "NAME=DEAD  SW=0"));
  if (!moreCases.empty()) {
    // In the file's own line ends, before the combinations.
    std::string more;
    for (char c : moreCases) more += c == '\n' && text.find('\r') != std::string::npos ? std::string("\r\n") : std::string(1, c);
    ASSERT_NO_FATAL_FAILURE(Replace(text, "COMBO", more + "COMBO"));
  }
  ASSERT_TRUE(WriteFileReplacing(j.dir.path() / "FRAMES.S2K", text));
  ASSERT_NO_FATAL_FAILURE(OpenPortalWithFootings(j, s.u, nullptr));
  j.model.LoadGroups[1].Terms[1].Factor = 1.1f;
  j.model.LoadGroups[1].Terms[2].Factor = 1.2f;
  j.model.FoundationIterations = 1;
}

constexpr double kColumn = 1.1 * 10 + 1.2 * 5;  // T each column brings its cap

// A pile cap lx by ly, 1 m high, 1.5 m deep, on 0.3 m piles at `piles`
// (m from its centre), no soil under it, its 0.3 m column at the centre
// bringing 17 T: all in units u.
KMong CapIn(const UnitSystem& u, double lx, double ly, const std::vector<std::pair<double, double>>& piles) {
  KMong f = PileCapWithoutPilesIn(u, lx, ly, 1);
  f.ColumnBlocks[1] = Block(0, 0, float(0.3 * u.Lf), float(0.3 * u.Lf), 0);
  for (const auto& [x, y] : piles) {
    PileRow pile;
    pile.X = float(x * u.Lf);
    pile.Y = float(y * u.Lf);
    pile.Force = float(10 * u.Ff);
    f.Piles.push_back(pile);
  }
  Load(f, ColumnIn(u, kColumn, 0, 0));
  return f;
}

// The same foundation under both columns of the portal.
void PutUnderBoth(Job& j, const KMong& f) {
  j.model.Foundations = {KMong{}};
  for (std::int32_t joint : {1, 3}) {
    KMong g = f;
    g.Joint = joint;
    j.model.Foundations.push_back(g);
  }
}

// The four-pile cap of FourPileCap, 2 x 2 x 1 m, 1.5 m deep, piles at
// (+-0.6, +-0.6), under each column of the symmetric portal, the piles
// typed to carry 7.3 T: the menu's run with the frame. By statics each cap
// carries its column's 17 T and its weight with the fill over it, 2 x 2 x
// 1.5 x 2 T/m3 = 12 T, unfactored as its design adds it: 29 T over four
// piles alike, 7.25 T each, within their 7.3 T. Before, the caps' concrete
// alone weighed, in DEAD only and factored with it: 17 + 1.1 x (2 x 2 x 1 x
// 2.5 = 10 T, and the links' few tenths): 28.15 T, 7.04 T a pile.
// Typed at 7.2 T the piles are beyond it and told, in the notice and in
// the report's spring-force lines; they were not.
TEST(FrameCapWeight, FourPileCapsCarryTheirColumnWithTheCapAndFillInEverySlotAndUnit) {
  const double each = (kColumn + 2 * 2 * 1.5 * 2) / 4;  // 7.25 T
  for (const FileUnits& s : kSystems)
    for (float capacity : {7.3f, 7.2f}) {
      SCOPED_TRACE(testing::Message() << s.u.Name << ", capacity " << capacity);
      Job j;
      ASSERT_NO_FATAL_FAILURE(OpenSymmetricPortal(j, s, true));
      j.model.PileTypes[1].CapacityMethod = 5;  // typed
      j.model.PileTypes[1].CompressionCapacity = float(capacity * s.u.Ff);
      j.model.PileTypes[1].UpliftCapacity = float(5 * s.u.Ff);
      PutUnderBoth(j, CapIn(s.u, 2, 2, {{-0.6, -0.6}, {-0.6, 0.6}, {0.6, -0.6}, {0.6, 0.6}}));
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << progress.lines[3];
      for (std::size_t i : {1u, 2u}) {
        const KMong& f = j.f(i);
        for (int slot = 1; slot <= kFoundationSlots; ++slot)
          for (const auto& [pile, force] : PileForces(f, slot))
            EXPECT_NEAR(force / s.u.Ff, each, 0.002 * each) << "cap " << i << " slot " << slot << " pile " << pile;
        // The forces the notice and the report weigh.
        for (std::size_t p = 1; p <= f.PileCount(); ++p) {
          EXPECT_NEAR(f.PileForceMax[p] / s.u.Ff, each, 0.002 * each) << p;
          EXPECT_NEAR(f.PileForceMin[p] / s.u.Ff, each, 0.002 * each) << p;
        }
      }
      std::string told;
      for (const std::string& n : notices.notices) told += n;
      const bool beyond = capacity < each;
      EXPECT_EQ(told.find("Các cọc sau vượt sức chịu tải:") != std::string::npos, beyond) << told;
      EXPECT_EQ(told.find("Móng 2, cọc 4: chịu nén ") != std::string::npos, beyond) << told;
      std::string report;
      ASSERT_TRUE(ReadFileText(j.dir.path() / "FRAMES.nlm", report));
      EXPECT_EQ(report.find("VUOT SUC CHIU TAI") != std::string::npos, beyond);
    }
}

// Every sort of foundation under the symmetric portal, with DEAD asking
// for the self weight or not, in four unit systems: each foundation's
// springs carry, in every slot, its column's 17 T and its weight with the
// fill over it, Lx x Ly x 1.5 m at 2 T/m3 (by statics: the portal is
// symmetric and weightless, so each column brings half of each case); the
// piles of a cap share it as rigid-cap statics of its springs give it (the
// load at the centre of a group about its centre: alike, V / n, where every
// pile is alike by symmetry), and the run alone and the design of the same
// foundation under the same column give the same total. Before, the frame
// run counted 17 + 1.1 x the cap's concrete at 2.5 T/m3 where DEAD held the
// self weight and 17 alone where it did not.
TEST(FrameCapWeight, SweepCapsAndPadsWithAndWithoutSelfWeightInFourUnitSystems) {
  struct Layout {
    const char* what;
    double lx, ly;
    std::vector<std::pair<double, double>> piles;  // none: a pad footing
    bool alike;  // every pile alike by symmetry
    double soil = 0;  // the subgrade modulus under the cap, T/m3
  };
  const double r = 0.6, c = 0.6 * std::sqrt(3.0) / 2;
  const std::vector<Layout> layouts = {
      // Two piles on a line stand on the soil as well, which holds the cap
      // from turning about it; the piles and the soil share the total (the
      // design gives it to the piles alone).
      {"2 piles on soil", 2.4, 1.0, {{-0.75, 0}, {0.75, 0}}, false, 500},
      {"3 piles", 2.0, 2.0, {{0, r}, {-c, -r / 2}, {c, -r / 2}}, true},
      {"4 piles", 2.0, 2.0, {{-0.6, -0.6}, {-0.6, 0.6}, {0.6, -0.6}, {0.6, 0.6}}, true},
      {"5 piles", 2.2, 2.2, {{-0.7, -0.7}, {-0.7, 0.7}, {0, 0}, {0.7, -0.7}, {0.7, 0.7}}, false},
      {"6 piles", 3.0, 2.0, {{-0.9, -0.5}, {0, -0.5}, {0.9, -0.5}, {-0.9, 0.5}, {0, 0.5}, {0.9, 0.5}}, false},
      {"8 piles", 3.0, 3.0, {{-0.9, -0.9}, {0, -0.9}, {0.9, -0.9}, {-0.9, 0}, {0.9, 0}, {-0.9, 0.9}, {0, 0.9},
                            {0.9, 0.9}}, false},
      {"9 piles", 3.0, 3.0, {{-0.9, -0.9}, {0, -0.9}, {0.9, -0.9}, {-0.9, 0}, {0, 0}, {0.9, 0}, {-0.9, 0.9},
                            {0, 0.9}, {0.9, 0.9}}, false},
      {"pad", 1.6, 1.6, {}, false},
  };
  for (const FileUnits& s : kSystems)
    for (const Layout& l : layouts)
      for (bool selfWeight : {true, false}) {
        SCOPED_TRACE(testing::Message() << s.u.Name << ", " << l.what << (selfWeight ? ", SW" : ", no SW"));
        const double weight = l.lx * l.ly * 1.5 * 2, total = kColumn + weight;
        Job j;
        ASSERT_NO_FATAL_FAILURE(OpenSymmetricPortal(j, s, selfWeight));
        KMong f;
        if (l.piles.empty()) {
          f = j.f(1);  // the portal's own pad, 1.6 x 1.6 x 0.6 m, 1.5 m deep
          Load(f, ColumnIn(s.u, kColumn, 0, 0));
        } else {
          f = CapIn(s.u, l.lx, l.ly, l.piles);
          f.SubgradeModulus = float(l.soil * s.u.Ff / (s.u.Lf * s.u.Lf * s.u.Lf));
        }
        PutUnderBoth(j, f);
        // The design's rule and the run alone's weight, in the model's units.
        EXPECT_NEAR(CapAndFillWeight(j.f(1), UnitsOf(j.model)) / s.u.Ff, weight, 1e-5 * weight);
        ScopedProgressRecorder progress;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << progress.lines[3];
        for (std::size_t i : {1u, 2u})
          for (int slot = 1; slot <= kFoundationSlots; ++slot) {
            const KMong& g = j.f(i);
            EXPECT_NEAR(SpringSum(g, slot) / s.u.Ff, total, 1e-3 * total) << "foundation " << i << " slot " << slot;
            if (!l.alike) continue;
            for (const auto& [pile, force] : PileForces(g, slot))
              EXPECT_NEAR(force / s.u.Ff, total / double(l.piles.size()), 2e-3 * total) << "pile " << pile;
          }
        // The design of the same cap under the same column: its piles share
        // the same total.
        if (!l.piles.empty()) {
          KMong d = f;
          CheckPileReactions(d, j.model.PileTypes[1], true, UnitsOf(j.model));  // passing or not
          for (int slot = 1; slot <= kFoundationSlots; ++slot) {
            double sum = 0;
            for (std::size_t p = 1; p <= d.PileCount(); ++p) sum += d.Piles[p].Reactions[slot];
            EXPECT_NEAR(sum / s.u.Ff, total, 1e-4 * total) << "design, slot " << slot;
          }
        }
        // The run alone of the same foundation under the same column.
        Job alone;
        PlaceIn(alone, s.u);
        alone.model.FoundationIterations = 1;
        KMong a = f;
        a.Joint = 1;
        // Alone, the column stands on the cap as a block 1 m high.
        a.ColumnBlocks[1] = Block(0, 0, float(0.3 * s.u.Lf), float(0.3 * s.u.Lf), float(1 * s.u.Lf));
        Load(a, ColumnIn(s.u, kColumn, 0, 0));
        alone.model.Foundations = {KMong{}, a};
        ASSERT_TRUE(RunFoundationAnalysis(alone.model, false, Engine, Tables()).Completed);
        for (int slot = 1; slot <= kFoundationSlots; ++slot)
          EXPECT_NEAR(SpringSum(alone.f(1), slot) / s.u.Ff, total, 1e-3 * total) << "alone, slot " << slot;
      }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

using namespace foundationtest;

// The symmetric portal with three groups typed directly: TH1 = sw x DEAD +
// 1.2 LIVE (DEAD asks for the self weight, SW=1), TH2 = 1.2 LIVE (no
// self-weight case) and, with `lift`, TH3 = 1.1 DEAD - 5 LIVE, which lifts
// each column: 11 - 25 = -14 T. With `combo`, TH1 is the file's own
// combination C1 (1.1 DEAD + 1.3 LIVE) alone at 1: 11 + 6.5 = 17.5 T, the
// self weight at 1.1.
void OpenThreeGroupPortal(Job& j, const FileUnits& s, double sw, bool lift, bool combo = false) {
  ASSERT_NO_FATAL_FAILURE(OpenSymmetricPortal(j, s, true));
  j.model.LoadGroups[1].Terms[1].Factor = float(sw);
  Knhomtai live = j.model.LoadGroups[1];
  live.Name = "TH2";
  live.TermCount = 1;
  live.Terms[1] = j.model.LoadGroups[1].Terms[2];
  j.model.LoadGroups.push_back(live);
  if (lift) {
    Knhomtai up = j.model.LoadGroups[1];
    up.Name = "TH3";
    up.Terms[1].Factor = 1.1f;
    up.Terms[2].Factor = -5;
    j.model.LoadGroups.push_back(up);
  }
  if (combo) {
    std::size_t c = 1;
    while (c < j.model.LoadCaseNames.size() && j.model.LoadCaseNames[c].Name != "C1 Max") ++c;
    ASSERT_LT(c, j.model.LoadCaseNames.size());
    j.model.LoadGroups[1].TermCount = 1;
    j.model.LoadGroups[1].Terms[1].LoadCase = std::uint8_t(c);
    j.model.LoadGroups[1].Terms[1].Factor = 1;
  }
}

// The four-pile cap 2 x 2 m, 1 m high (piles at +-0.6 m), at depths from
// its height to three times it, under both columns of that portal, run
// with the frame as the menu runs it. By statics each cap carries its
// column's load of the group and a weight, alike over its four piles. The
// design weighs the block with its fill, W = 2 x 2 x D x 2 T/m3, unfactored;
// the frame model file weighed the cap's concrete, C = 2 x 2 x 1 x 2.5 =
// 10 T, at the group's factor of its self-weight case. A pressed pile
// carries no less than either: column + max(W, sw x C); TH2 has no
// self-weight case, so column + W. A pulled pile keeps the design's own
// tension: column + W. E.g. D = 1 m, sw = 1.1: TH1 17 + max(8, 11) = 28 T,
// 7 T a pile (the block alone gave 25 T, 6.25); D = 1.4: max(11.2, 11) =
// 11.2, 28.2 T; TH2 6 + 8 = 14 T; TH3 -14 + 8 = -6 T, -1.5 T a pile (the
// concrete would give -3 T, -0.75). TH1 as C1, D = 1: 17.5 + max(8, 11) =
// 28.5 T.
TEST(FrameCapWeight, SweepPressedPilesCarryTheHeavierOfBlockAndFactoredConcreteAndPulledOnesTheDesignsTension) {
  struct Row {
    double depth, sw;
    bool lift, combo = false;  // combo: TH1 is C1, sw 1.1
  };
  const std::vector<Row> rows = {{1.0, 1.1, false}, {1.0, 1.0, true},  {1.2, 1.1, true},  {1.25, 1.0, false},
                                 {1.4, 1.1, false}, {1.4, 1.1, true},  {1.5, 1.0, false}, {2.0, 1.1, true},
                                 {3.0, 1.1, false}, {1.0, 1.0, false}, {3.0, 1.0, true},
                                 {1.0, 1.1, false, true}, {1.4, 1.1, true, true}};
  for (const FileUnits& s : {kSystems[0], kSystems[2]})
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << s.u.Name << ", D " << row.depth << ", sw " << row.sw
                                      << (row.lift ? ", lift" : "") << (row.combo ? ", C1" : ""));
      const double block = 2 * 2 * row.depth * 2, concrete = 2 * 2 * 1 * 2.5;
      const double column = row.combo ? 1.1 * 10 + 1.3 * 5 : row.sw * 10 + 1.2 * 5;
      const double th1 = column + std::max(block, row.sw * concrete);  // pressed
      const double low = row.lift ? 1.1 * 10 - 5 * 5 + block : 1.2 * 5 + block;      // TH3 or TH2
      Job j;
      ASSERT_NO_FATAL_FAILURE(OpenThreeGroupPortal(j, s, row.sw, row.lift, row.combo));
      j.model.PileTypes[1].CapacityMethod = 5;  // typed
      j.model.PileTypes[1].CompressionCapacity = float(100 * s.u.Ff);
      j.model.PileTypes[1].UpliftCapacity = float(100 * s.u.Ff);
      KMong f = CapIn(s.u, 2, 2, {{-0.6, -0.6}, {-0.6, 0.6}, {0.6, -0.6}, {0.6, 0.6}});
      f.Depth = float(row.depth * s.u.Lf);
      PutUnderBoth(j, f);
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << progress.lines[3];
      for (std::size_t i : {1u, 2u}) {
        const KMong& g = j.f(i);
        // Slot 5 the largest force down, slot 6 the smallest.
        EXPECT_NEAR(SpringSum(g, 5) / s.u.Ff, th1, 1e-3 * th1) << "foundation " << i;
        EXPECT_NEAR(SpringSum(g, 6) / s.u.Ff, low, 2e-3 * std::fabs(th1)) << "foundation " << i;
        for (std::size_t p = 1; p <= g.PileCount(); ++p) {
          EXPECT_NEAR(g.PileForceMax[p] / s.u.Ff, th1 / 4, 2e-3 * th1) << "foundation " << i << " pile " << p;
          EXPECT_NEAR(g.PileForceMin[p] / s.u.Ff, low / 4, 2e-3 * th1) << "foundation " << i << " pile " << p;
        }
      }
    }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

using namespace foundationtest;

// The frame file holds cases whose forces its output does not ask for, so
// the model does not keep them, named as the run names its weight cases:
// TLDAIDAT, 100 T down on a top joint, and TLBTDAI. The run names its own
// cases apart (the engine refuses a case defined twice) and the four-pile
// caps (D = 1.5 m) carry by statics 17 T + 2 x 2 x 1.5 x 2 = 12 T (heavier
// than 1.1 x 10 T of concrete): 29 T, 7.25 T a pile, the file's own cases
// weighing in no slot. Before, the engine refused the model and the run
// stopped.
TEST(FrameCapWeight, CasesOfTheFileNamedAsTheWeightCasesButNotKeptLeaveTheRunItsOwn) {
  const double each = (kColumn + 2 * 2 * 1.5 * 2) / 4;  // 7.25 T
  for (const FileUnits& s : {kSystems[0], kSystems[2]}) {
    SCOPED_TRACE(s.u.Name);
    Job j;
    const std::string more = "NAME=TLDAIDAT  SW=1  CSYS=0\nTYPE=FORCE\nADD=2  UZ=" + N(-100 * s.u.Ff) +
                             "\nNAME=TLBTDAI  SW=0  CSYS=0\nTYPE=FORCE\nADD=4  UZ=" + N(-50 * s.u.Ff) + "\n";
    ASSERT_NO_FATAL_FAILURE(OpenSymmetricPortal(j, s, true, more));
    for (std::size_t c = 1; c < j.model.LoadCaseNames.size(); ++c)
      ASSERT_EQ(j.model.LoadCaseNames[c].Name.rfind("TL", 0), std::string::npos);  // not kept
    PutUnderBoth(j, CapIn(s.u, 2, 2, {{-0.6, -0.6}, {-0.6, 0.6}, {0.6, -0.6}, {0.6, 0.6}}));
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << progress.lines[3];
    for (std::size_t i : {1u, 2u})
      for (int slot = 1; slot <= kFoundationSlots; ++slot)
        for (const auto& [pile, force] : PileForces(j.f(i), slot))
          EXPECT_NEAR(force / s.u.Ff, each, 0.002 * each) << "cap " << i << " slot " << slot << " pile " << pile;
  }
}

}  // namespace
}  // namespace zeb
