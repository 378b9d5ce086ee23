// The cap springs pass by pass, the results stored in the boundary rows and
// the pile iteration file.

#include <gtest/gtest.h>

#include <cmath>

#include "core/notice.h"
#include "foundation/analysis/cap_springs.h"
#include "foundation/analysis/tests/engine_test_util.h"
#include "foundation/analysis/tests/foundation_fixture.h"
#include "foundation/soil.h"

namespace zeb {
namespace {

using namespace foundationtest;

// One sandy layer 20 m thick, E0 1500 T/m2, 1.8 T/m3.
Kmkcl Sand() {
  Kmkcl soil;
  soil.Layers.resize(1);
  KSoilLayer layer;
  layer.Thickness = 20;
  layer.UnitWeight = 1.8f;
  layer.Modulus = 1500;
  layer.FrictionAngle = 28;
  soil.Layers.push_back(layer);
  return soil;
}

// A 2 x 2 x 0.5 pad footing 1.5 m deep with a 0.4 x 0.4 column block at its
// centre, 100 T down in every slot, meshed 2 x 2 x 1.
struct Pad {
  Model model;
  FoundationRun run;
  KMong& f() { return model.Foundations[1]; }
};

Pad MakePad(float k) {
  Pad p;
  p.model = TieBeamModel(0, 0, {});
  p.model.Boreholes = {Kmkcl{}, Sand()};
  KMong f = Cap(2, 2, 0.5f);
  f.FoundationKind = kFoundationPad;
  f.BoreholeIndex = 1;
  f.SubgradeModulus = k;
  f.Piles.clear();
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  for (int s = 1; s <= kFoundationSlots; ++s) f.ReactionRows[s] = {0, 0, 100, 0, 0, 0};
  p.model.Foundations = {KMong{}, f};
  BuildAll(p.model, p.f(), p.run, 2, 2, 1);
  return p;
}

const KDKbien* RowAt(const KMong& f, double x, double y) {
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& r = f.BaseSprings[n];
    if (std::fabs(f.MeshX[r.GridX] - x) < 1e-6 && std::fabs(f.MeshY[r.GridY] - y) < 1e-6) return &r;
  }
  return nullptr;
}

TEST(CapSprings, PadFootingFirstPassAddsPressureOverSettlementOnceAndTheModulusOfEverySolid) {
  Pad p = MakePad(500);
  TempFolder dir;
  p.model.ModelPath = (dir.path() / "NHA.S2K").string();
  const CapSpringPass pass = UpdateCapSprings(p.model, p.f(), 1);
  EXPECT_FALSE(pass.Converged);
  EXPECT_EQ(pass.KeptSprings, 0);
  const KMong& f = p.f();
  // One row per base node, every one a soil spring.
  EXPECT_EQ(f.BaseSpringCount(), f.MeshXCount() * f.MeshYCount());

  // The centre node is a corner of four bottom solids. Pressure under
  // every slot: (100 + W) / 1.15 / 4 with W = 2 * 2 * 1.5 * 2 = 12 T,
  // = 24.3478 T/m2.
  const KDKbien* centre = RowAt(f, 0, 0);
  ASSERT_NE(centre, nullptr);
  ASSERT_EQ(centre->Pressures.size(), 13u);
  EXPECT_NEAR(centre->Pressures[1], 112 / 1.15 / 4, 1e-4);
  KMong copy = f;
  const double s = SettlementAt(copy, p.model.Boreholes[1], FoundationUnits{}, 1, 2, 2, 1.5, 0, 0, 0);
  ASSERT_GT(s, 0);
  EXPECT_NEAR(centre->GoverningSettlement, s, 1e-7);
  double first_area = -1, modulus_part = 0;
  int solids = 0;
  for (const Ksolid& solid : f.CapLayers[1].Solids) {
    if (solid.Number == 0) continue;
    for (int c : {1, 3, 5, 7})
      if (solid.Corners[c] == centre->Node) {
        const double a = (f.MeshX[solid.CornerGridX[3]] - f.MeshX[solid.CornerGridX[1]]) *
                         (f.MeshY[solid.CornerGridY[5]] - f.MeshY[solid.CornerGridY[3]]);
        if (first_area < 0) first_area = a;
        modulus_part += 500 * a / 4;
        ++solids;
      }
  }
  ASSERT_EQ(solids, 4);
  const double r = centre->Pressures[1] / s;
  EXPECT_NEAR(centre->Dof[2], r * first_area + modulus_part, 1e-3 * centre->Dof[2]);

  // A corner node has one solid: r dx dy + k dx dy / 4 of it.
  const KDKbien* corner = RowAt(f, -1, -1);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->Kind, 1);
  EXPECT_EQ(corner->PileNo, 0);
  EXPECT_EQ(corner->Settlements.size(), 13u);
}

// The pad's support stands at +0.0, 1.5 m above its base: FX 10 T turns
// the base over that depth, as the pad's design takes it, not over the
// 0.5 m height. By hand: N = 100 + 12 = 112 T, my = -FX x 1.5 = -15 T.m,
// Iy = 2 x 2^3 / 12 = 1.3333 m4 (e = 15 / 112 = 0.134 < 2 / 6, the base
// all in contact); at the corner (-1, -1) (112 / 4 + 15 x 1 / 1.3333) /
// 1.15 = (28 + 11.25) / 1.15 = 34.130 T/m2, at (1, 1) (28 - 11.25) / 1.15
// = 14.565 (over the height it seemed 27.609 and 21.087).
TEST(CapSprings, PadFootingSpringsTakeTheSidewaysForceOverTheDepthBelowTheSupport) {
  Pad p = MakePad(500);
  for (int s = 1; s <= kFoundationSlots; ++s) p.f().ReactionRows[s] = {10, 0, 100, 0, 0, 0};
  TempFolder dir;
  p.model.ModelPath = (dir.path() / "NHA.S2K").string();
  UpdateCapSprings(p.model, p.f(), 1);
  const KDKbien* low = RowAt(p.f(), -1, -1);
  const KDKbien* high = RowAt(p.f(), 1, 1);
  ASSERT_NE(low, nullptr);
  ASSERT_NE(high, nullptr);
  EXPECT_NEAR(low->Pressures[1], (28 + 15 / (8.0 / 6)) / 1.15, 1e-3);
  EXPECT_NEAR(high->Pressures[1], (28 - 15 / (8.0 / 6)) / 1.15, 1e-3);
}

// A pad 2.0 m high, 1.5 m deep (its support on its top or at +0.0 inside
// it), FX 10 T against MY -20 T.m: over its height my = 20 - 10 x 2.0 = 0,
// over its depth 20 - 15 = 5 T.m, the worse, which the run loads it over.
// Its corners settle under the pressure that lever gives them: by hand N
// = 112 T, (28 +- 5 / 1.3333) / 1.15 = 27.6087 at (1, 1) and 21.0870 at
// (-1, -1), less the overburden 1.8 x 1.5 = 2.7: net 24.9087 and 18.3870.
// (Over the height both corners settled alike, under (28 / 1.15) - 2.7 =
// 21.6478, while the springs were loaded otherwise.)
TEST(CapSprings, APadTallerThanItsDepthSettlesUnderThePressureOfTheLeverItIsLoadedOver) {
  Pad p;
  p.model = TieBeamModel(0, 0, {});
  p.model.Boreholes = {Kmkcl{}, Sand()};
  KMong f = Cap(2, 2, 2.0f);
  f.FoundationKind = kFoundationPad;
  f.BoreholeIndex = 1;
  f.SubgradeModulus = 500;
  f.Piles.clear();
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  for (int s = 1; s <= kFoundationSlots; ++s)
    f.ReactionRows[s] = f.ColumnBlocks[1].BlockLoads[s] = {10, 0, 100, 0, -20, 0};
  p.model.Foundations = {KMong{}, f};
  BuildAll(p.model, p.f(), p.run, 2, 2, 1);
  TempFolder dir;
  p.model.ModelPath = (dir.path() / "NHA.S2K").string();
  UpdateCapSprings(p.model, p.f(), 1);
  const struct {
    double x, pressure, net;
  } corners[] = {{1, 27.6087, 24.9087}, {-1, 21.0870, 18.3870}};
  for (const auto& c : corners) {
    const KDKbien* row = RowAt(p.f(), c.x, c.x);
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->Pressures[1], c.pressure, 1e-3) << c.x;
    KMong copy = p.f();
    const double s = SettlementAt(copy, p.model.Boreholes[1], FoundationUnits{}, 1, 2, 2, 1.5, c.x, c.x, c.net);
    ASSERT_GT(s, 0);
    EXPECT_NEAR(row->Settlements[1], s, 1e-4 * s) << c.x;
  }
}

TEST(CapSprings, PadFootingThatDoesNotSettleTakesTheGuardedRatio) {
  // Net pressure below the overburden: no settlement in any slot, so the
  // ratio is 0.0001 and the spring is the subgrade's alone.
  Pad p = MakePad(0);
  for (int s = 1; s <= kFoundationSlots; ++s) p.f().ReactionRows[s] = {0, 0, -30, 0, 0, 0};
  TempFolder dir;
  p.model.ModelPath = (dir.path() / "NHA.S2K").string();
  UpdateCapSprings(p.model, p.f(), 1);
  for (std::size_t n = 1; n <= p.f().BaseSpringCount(); ++n) {
    const KDKbien& r = p.f().BaseSprings[n];
    EXPECT_TRUE(std::isfinite(r.Dof[2]));
    EXPECT_GT(r.Dof[2], 0);
    EXPECT_LT(r.Dof[2], 0.0001 * 4);  // 0.0001 times at most the 1 x 1 solid
  }
}

// A 2 x 2 x 1 cap on four piles at (+-0.6, +-0.6), meshed 2 x 2 x 2.
struct PileCapModel {
  Model model;
  FoundationRun run;
  KMong& f() { return model.Foundations[1]; }
};

// Piles of `head` m (none: no pile type) meshed with their heads' edges.
PileCapModel MakeCap(const std::array<float, 4>& stiffness, float force, float group, float head = 0) {
  PileCapModel p;
  p.model = TieBeamModel(0, 0, {});
  p.run.PileHeadSide = head;
  KMong f = Cap(2, 2, 1);
  f.FoundationKind = kFoundationPileCap;
  f.SubgradeModulus = 0;
  f.GroupSettlement = group;
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  int n = 0;
  for (float x : {-0.6f, 0.6f})
    for (float y : {-0.6f, 0.6f}) {
      PileRow pile;
      pile.X = x;
      pile.Y = y;
      pile.Force = force;
      pile.Stiffness = stiffness[std::size_t(n++)];
      f.Piles.push_back(pile);
    }
  if (head > 0) {
    Kcoc pile;
    pile.Size = head;
    p.model.PileTypes = {Kcoc{}, pile};
    f.PileTypeIndex = 1;
  }
  p.model.Foundations = {KMong{}, f};
  BuildAll(p.model, p.f(), p.run, 2, 2, 2);
  return p;
}

TEST(CapSprings, APileBearsAtItsHeadCentre) {
  // 2500 T/m (50 T / 0.02 m) on a 0.3 m head of four 0.15 m cells: the
  // pile bears at its axis, and only a thousandth of it, 2.5 T/m, is spread
  // over the head to hold a cap on one line of piles against turning about
  // it: each cell gives a quarter of its share to each corner, 2.5 x 0.0225
  // / 0.09 / 4 = 0.15625 T/m. The head's corners have one cell (0.15625),
  // the middles of its sides two (0.3125), the axis node four (0.625) and
  // the rest, 2500 - 2.5 = 2497.5; the nine add up to the pile's 2500.
  // Outside the heads the soil carries nothing (no subgrade modulus).
  PileCapModel p = MakeCap({0, 0, 0, 0}, 50, 0.02f, 0.3f);
  TempFolder dir;
  p.model.ModelPath = (dir.path() / "NHA.S2K").string();
  const CapSpringPass pass = UpdateCapSprings(p.model, p.f(), 1);
  EXPECT_FALSE(pass.PilesWithoutStiffness);
  const double corner = 2500 / 1000.0 * 0.0225 / 0.09 / 4;
  const struct {
    double dx, dy, uz;
  } at[] = {{0, 0, 4 * corner + 2500 - 2.5}, {0.15, 0, 2 * corner}, {0, -0.15, 2 * corner},
            {-0.15, 0.15, corner}, {0.15, 0.15, corner}};
  for (const auto& a : at) {
    const KDKbien* row = RowAt(p.f(), 0.6 + a.dx, -0.6 + a.dy);
    ASSERT_NE(row, nullptr) << a.dx << " " << a.dy;
    EXPECT_NEAR(row->Dof[2], a.uz, 1e-3) << a.dx << " " << a.dy;
    EXPECT_EQ(row->PileNo, 3);  // the pile at (0.6, -0.6)
  }
  double total = 0;
  for (std::size_t n = 1; n <= p.f().BaseSpringCount(); ++n) total += p.f().BaseSprings[n].Dof[2];
  EXPECT_NEAR(total, 4 * 2500, 1e-2);
  EXPECT_EQ(RowAt(p.f(), 1, -0.6f)->Dof[2], 0);  // the cap edge beyond the head
  EXPECT_EQ(RowAt(p.f(), 1, -0.6f)->PileNo, 0);

  // Before the design no pile carries a force: every pile spring is 0.
  PileCapModel none = MakeCap({0, 0, 0, 0}, 0, 0.02f, 0.3f);
  none.model.ModelPath = p.model.ModelPath;
  EXPECT_TRUE(UpdateCapSprings(none.model, none.f(), 1).PilesWithoutStiffness);
}

TEST(CapSprings, PileCapFirstPassTable) {
  struct Case {
    float stiffness, force, group;
    double uz;
    int pile_no;  // of the first pile
  } cases[] = {
      {8000, 50, 0.02f, 8000, 0},  // a given stiffness wins, and is not iterated
      {0, 50, 0.02f, 2500, 1},     // 50 T / 0.02 m (not / 0.002 m)
      {0, 50, 0, 100, 1},          // no settlement: 100
  };
  for (const Case& c : cases) {
    PileCapModel p = MakeCap({c.stiffness, 0, 0, 0}, c.force, c.group);
    TempFolder dir;
    p.model.ModelPath = (dir.path() / "NHA.S2K").string();
    UpdateCapSprings(p.model, p.f(), 1);
    const KDKbien* row = RowAt(p.f(), -0.6f, -0.6f);
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->Dof[2], c.uz, 1e-3) << c.stiffness << " " << c.group;
    EXPECT_EQ(row->PileNo, c.pile_no);
    // No subgrade modulus: the soil under the cap carries nothing.
    EXPECT_EQ(RowAt(p.f(), 0, 0)->Dof[2], 0);
  }
}

TEST(CapSprings, AllGivenStiffnessesConvergeAfterPassTwo) {
  PileCapModel p = MakeCap({8000, 8000, 8000, 8000}, 50, 0.02f);
  TempFolder dir;
  p.model.ModelPath = (dir.path() / "NHA.S2K").string();
  UpdateCapSprings(p.model, p.f(), 1);
  const CapSpringPass second = UpdateCapSprings(p.model, p.f(), 2);
  EXPECT_TRUE(second.Converged);
  EXPECT_EQ(RowAt(p.f(), 0.6f, 0.6f)->Dof[2], 8000);
}

// Later passes of a pile: with the settlement routine off (method 0) the
// settlement is (u + S before) / 2, u its downward movement and S before
// the settlement the pass before gave it (downward positive, a pulled pile
// having risen), and the spring the largest F / S of the slots where the
// pile moved the way its force pushes it; a pile no slot tells keeps its
// stiffness.
TEST(CapSprings, SecantUpdateAndConvergenceTable) {
  struct Case {
    const char* what;
    double before;       // UZ from the pass before
    float force1, force3;  // vertical forces of slots 1 and 3
    float others;          // of the other slots
    float u3;             // vertical displacement of every slot
    double uz;            // new stiffness
    double governing;
    bool converged;
  } cases[] = {
      // S = (0.01 + 0.01) / 2 = 0.01; slot 3: 40 / 0.01 = 4000 governs.
      {"a change of 1/3 runs on", 2666.0, 30, 40, 10, -0.01f, 4000, 0.01, false},
      // |(4000 - 3990) / 4000| = 0.0025 <= 0.01.
      {"within the tolerance", 3990.0, 30, 40, 10, -0.01f, 4000, 0.01, true},
      // |(4000 - 3950) / 4000| = 0.0125 > 0.01.
      {"just above the tolerance", 3950.0, 30, 40, 10, -0.01f, 4000, 0.01, false},
      // S = (0 + 0) / 2 = 0 in every slot: no slot tells, the spring stays.
      {"nothing settled", 0.0001, 30, 40, 10, 0, 0.0001, 0, true},
      // Every force pulls and the pile rose 0.01 after rising 0.01: a pile
      // holds in tension by its shaft, S = -(0.01 + 0.01) / 2 = -0.01 and
      // slot 3's -40 / -0.01 = 4000 governs, far from the 0.00001 before.
      {"piles in tension", 0.00001, -30, -40, -10, 0.01f, 4000, -0.01, false},
      // The same 4000 as the pile pressed as hard, from 4000 before: settled.
      {"a pulled pile rises", 4000, -30, -40, -10, 0.01f, 4000, -0.01, true},
      // Pulled, yet gone down by as much as it rose before: S = 0, nothing
      // tells its stiffness and it keeps the one it had.
      {"a pulled pile that went down", 4000, -30, -40, -10, -0.01f, 4000, 0, true},
  };
  for (const Case& c : cases) {
    PileCapModel p = MakeCap({0, 0, 0, 0}, 50, 0.02f);
    p.model.PileSettlementMethod = 0;
    TempFolder dir;
    p.model.ModelPath = (dir.path() / "NHA.S2K").string();
    UpdateCapSprings(p.model, p.f(), 1);
    for (std::size_t n = 1; n <= p.f().BaseSpringCount(); ++n) {
      KDKbien& row = p.f().BaseSprings[n];
      row.Settlements.assign(13, c.u3 == 0 ? 0.0f : c.force1 < 0 ? -0.01f : 0.01f);
      row.Dof[2] = c.before;
      row.SpringForces.assign(13, ForceRow{0, 0, c.others, 0, 0, 0});
      row.Displacements.assign(13, ForceRow{0, 0, c.u3, 0, 0, 0});
      row.SpringForces[1][2] = c.force1;
      row.SpringForces[3][2] = c.force3;
    }
    const CapSpringPass pass = UpdateCapSprings(p.model, p.f(), 2);
    EXPECT_EQ(pass.Converged, c.converged) << c.what;
    const KDKbien* pile = RowAt(p.f(), 0.6f, -0.6f);
    ASSERT_NE(pile, nullptr);
    EXPECT_NEAR(pile->Dof[2], c.uz, 1e-6 * c.uz) << c.what;
    EXPECT_NEAR(pile->GoverningSettlement, c.governing, 1e-7) << c.what;
    // The soil under the cap (PileNo 0) is not iterated.
    EXPECT_EQ(RowAt(p.f(), 0, 0)->Dof[2], c.before) << c.what;
  }
}

TEST(CapSprings, AFailedSettlementKeepsTheSpring) {
  // The pile's soil ends above the cap bottom: the group settlement cannot
  // be found, for any pile or slot.
  PileCapModel p = MakeCap({0, 0, 0, 0}, 50, 0.02f);
  Kmkcl shallow;
  shallow.Layers.resize(2);
  shallow.Layers[1].Thickness = 1;
  shallow.Layers[1].Modulus = 1000;
  p.model.Boreholes = {Kmkcl{}, shallow};
  Kcoc pile;
  pile.Length = 10;
  pile.Size = 0.3f;
  p.model.PileTypes = {Kcoc{}, pile};
  p.f().BoreholeIndex = 1;
  p.f().PileTypeIndex = 1;
  TempFolder dir;
  p.model.ModelPath = (dir.path() / "NHA.S2K").string();
  UpdateCapSprings(p.model, p.f(), 1);
  for (std::size_t n = 1; n <= p.f().BaseSpringCount(); ++n) {
    p.f().BaseSprings[n].SpringForces.assign(13, ForceRow{0, 0, 10, 0, 0, 0});
    p.f().BaseSprings[n].Displacements.assign(13, ForceRow{0, 0, -0.004f, 0, 0, 0});
  }
  ScopedNoticeRecorder notices;
  const CapSpringPass pass = UpdateCapSprings(p.model, p.f(), 2);
  EXPECT_EQ(pass.KeptSprings, 4);
  // Not told here, pass after pass: the run names the cap and its pile
  // type once, with every foundation whose piles outrun their soil.
  EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
  EXPECT_NEAR(RowAt(p.f(), 0.6f, 0.6f)->Dof[2], 2500, 1e-3);
}

TEST(CapSprings, StoredResultsMatchAllBitsOfTheNodeAndTheFirstEntry) {
  KMong f;
  f.BaseSprings.resize(3);
  f.BaseSprings[1].Node = 70000;  // above 16 bits
  f.BaseSprings[2].Node = 4464;   // 70000 cut to 16 bits: no entry
  f.BaseSprings[2].SpringForces.assign(13, ForceRow{9, 9, 9, 9, 9, 9});
  f.TieBeamModels.resize(2);
  f.TieBeamModels[1].Conditions.resize(2);
  f.TieBeamModels[1].Conditions[1].Node = 12;
  Model model;
  auto entry = [](std::int32_t key, float v) {
    Kpls k;
    k.Key = key;
    k.Rows.assign(13, ReactionRow{});
    for (int s = 1; s <= 12; ++s) k.Rows[s] = {v, 0, v * s, 0, 0, 0};
    return k;
  };
  model.ReactionLists[0] = {Kpls{}, entry(70000, 1), entry(12, 2), entry(70000, 5)};
  model.ReactionLists[1] = {Kpls{}, entry(12, 3), entry(70000, 4)};
  StoreBoundaryResults(model, f);
  ASSERT_EQ(f.BaseSprings[1].SpringForces.size(), 13u);
  EXPECT_EQ(f.BaseSprings[1].SpringForces[12][2], 12);  // the first entry of 70000
  EXPECT_EQ(f.BaseSprings[1].Displacements[7][2], 28);
  EXPECT_EQ(f.BaseSprings[2].SpringForces[1][0], 9);  // kept
  EXPECT_TRUE(f.BaseSprings[2].Displacements.empty());
  EXPECT_EQ(f.TieBeamModels[1].Conditions[1].SpringForces[2][2], 4);
  EXPECT_EQ(f.TieBeamModels[1].Conditions[1].Displacements[2][2], 6);
}

TEST(CapSprings, PileIterationFileColumnsByPass) {
  KMong f;
  f.MeshX = {0, -1, 0, 1.5f};
  f.MeshY = {0, -1, 1};
  f.BaseSprings.resize(3);
  KDKbien& a = f.BaseSprings[1];
  a.Kind = 1;
  a.Node = 12;
  a.GridX = 2;  // m = 0.5 + 0.75
  a.GridY = 1;  // o = 1
  a.Dof[2] = 2500;
  a.GoverningSettlement = 0.02f;
  a.Displacements.assign(13, ForceRow{});
  a.Displacements[5][2] = -0.0125f;
  a.SpringForces.assign(13, ForceRow{});
  a.SpringForces[1][2] = 31.25f;
  KDKbien& b = f.BaseSprings[2];
  b.Node = 123456;  // wider than its field: written whole
  b.Dof[2] = 12345678901.5;
  TempFolder dir;
  const fs::path one = PileIterationFilePath((dir.path() / "NHA.S2K").string(), 1);
  EXPECT_EQ(one.filename(), "NHA.pl1");
  ASSERT_TRUE(WritePileIterationFile(f, 1, one));
  std::string text;
  ReadFileText(one, text);
  EXPECT_EQ(text,
            "   12       2500.000   0.02000\r\n"
            // Node 123456 and 12345678901.500 are each wider than their
            // 5 and 15 characters: written whole, with a blank between them
            // so that the line still reads as its two numbers.
            "123456 12345678901.500   0.00000\r\n");
  const fs::path two = PileIterationFilePath((dir.path() / "NHA.S2K").string(), 2);
  ASSERT_TRUE(WritePileIterationFile(f, 2, two));
  ReadFileText(two, text);
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "   12       2500.000   0.02000  -0.01250   1.25000  31.25000");

  ScopedNoticeRecorder notices;
  const fs::path nowhere = dir.path() / "missing" / "NHA.pl3";
  EXPECT_FALSE(WritePileIterationFile(f, 3, nowhere));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không ghi được tệp tin: " + nowhere.string()});
}

}  // namespace
}  // namespace zeb
