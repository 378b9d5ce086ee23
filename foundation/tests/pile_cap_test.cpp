#include "foundation/pile_cap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

using test::Layer;
using test::Profile;

TEST(PilePattern, EveryPatternHoldsItsCountOfDistinctPiles) {
  for (int n = 1; n <= kMaxPatternPiles; ++n) {
    SCOPED_TRACE(n);
    const auto piles = PilePattern(n, 0.9, 0.64);
    ASSERT_EQ(piles.size(), std::size_t(n));
    std::set<std::pair<long, long>> places;
    for (auto [x, y] : piles) places.insert({std::lround(x * 1000), std::lround(y * 1000)});
    EXPECT_EQ(places.size(), std::size_t(n));
  }
  EXPECT_TRUE(PilePattern(0, 0.9, 0.64).empty());
  EXPECT_TRUE(PilePattern(26, 0.9, 0.64).empty());
}

TEST(PilePattern, RowsTopDownAndExplicitOrders) {
  // 9: rows Y = s, 0, -s from the top, each from the smallest X.
  const auto nine = PilePattern(9, 1, 0.7);
  EXPECT_EQ(nine[0], std::make_pair(-1.0, 1.0));
  EXPECT_EQ(nine[5], std::make_pair(1.0, 0.0));
  EXPECT_EQ(nine[8], std::make_pair(1.0, -1.0));
  // 3: (-0.5s, 0.5s) (-0.5s, -0.5s) (0.5s, 0).
  const auto three = PilePattern(3, 2, 1);
  EXPECT_EQ(three[1], std::make_pair(-1.0, -1.0));
  EXPECT_EQ(three[2], std::make_pair(1.0, 0.0));
  // 19: the middle row reaches s + 2t on both sides.
  const auto nineteen = PilePattern(19, 1, 0.5);
  EXPECT_EQ(nineteen[7], std::make_pair(-2.0, 0.0));
  EXPECT_EQ(nineteen[11], std::make_pair(2.0, 0.0));
}

TEST(DiagonalStep, WholeMillimetresRaisedToFive) {
  const FoundationUnits metres;
  const std::pair<double, double> cases[] = {
      {0.9, 0.640},  // 636.4 -> 636 -> 640
      {1.2, 0.850},  // 848.5 -> 849 -> 850
      {0.6, 0.425},  // 424.3 -> 424 -> 425
      {1.0606601717798212, 0.750},  // 750.0 stays
  };
  for (auto [s, t] : cases) EXPECT_NEAR(DiagonalStep(s, metres), t, 1e-12) << s;
  Model mm;
  mm.LengthUnit = kLengthMm;
  EXPECT_NEAR(DiagonalStep(900, UnitsOf(mm)), 640, 1e-9);
}

class PileCapTest : public ::testing::Test {
 protected:
  Model model_ = test::SmallModel();
  KMong f_ = test::PileCapData();
  EngineeringTables tables_ = test::BuiltInTables();
  FoundationUnits units_;
  Kcoc& Pile() { return model_.PileTypes[1]; }
};

TEST_F(PileCapTest, FivePilesUseTheRoundedDiagonalStep) {
  LayOutPiles(f_, 5, 0.3, units_);  // s = 0.9, t = 0.640, e = 0.3
  ASSERT_EQ(f_.PileCount(), 5u);
  EXPECT_FLOAT_EQ(f_.Piles[1].X, -0.64f);
  EXPECT_FLOAT_EQ(f_.Piles[2].Y, 0.64f);
  EXPECT_FLOAT_EQ(f_.PlanSizeX, 0.6f + 1.28f);
}

TEST_F(PileCapTest, FourPilesCarryingEverythingMakeASquare) {
  Pile().CompressionCapacity = 1000;
  f_.MinPileCount = 4;
  test::SetAllRows(f_, 0, 0, 100, 0, 0);
  ASSERT_TRUE(DesignPileCap(model_, f_, tables_));
  ASSERT_EQ(f_.PileCount(), 4u);
  EXPECT_FLOAT_EQ(f_.PlanSizeX, 0.9f + 0.6f);  // s + 2e
  EXPECT_FLOAT_EQ(f_.PlanSizeY, 0.9f + 0.6f);
}

TEST_F(PileCapTest, LayoutAlongYExchangesAxesAndSizes) {
  LayOutPiles(f_, 6, 0.3, units_);
  EXPECT_FLOAT_EQ(f_.PlanSizeX, 1.8f + 0.6f);
  EXPECT_FLOAT_EQ(f_.PlanSizeY, 0.9f + 0.6f);
  f_.PileRowDirection = 1;
  LayOutPiles(f_, 6, 0.3, units_);
  std::set<float> xs, ys;
  for (std::size_t i = 1; i <= f_.PileCount(); ++i) {
    xs.insert(f_.Piles[i].X);
    ys.insert(f_.Piles[i].Y);
  }
  EXPECT_EQ(xs, (std::set<float>{-0.45f, 0.45f}));      // two columns
  EXPECT_EQ(ys, (std::set<float>{-0.9f, 0.0f, 0.9f}));  // of three along Y
  EXPECT_FLOAT_EQ(f_.PlanSizeX, 0.9f + 0.6f);
  EXPECT_FLOAT_EQ(f_.PlanSizeY, 1.8f + 0.6f);
}

TEST_F(PileCapTest, ReactionsByHand) {
  LayOutPiles(f_, 4, 0.3, units_);  // (-+0.45, +-0.45), cap 1.5 x 1.5
  // The support's reaction on the column: FX 2, FY 1, FZ 100, MX 10, MY 20;
  // the column acts on the cap with their opposites.
  test::SetAllRows(f_, 2, 1, 100, 10, 20);
  // Layout step: lever = depth 1.5; W = 1.5 x 1.5 x 1.5 x 2.0 = 6.75; Sx = Sy = 0.81;
  // Sum Y P = MX - FY x 1.5 = 8.5, Sum X P = -MY - FX x 1.5 = -23: the pile at
  // (-0.45, +0.45) takes 26.6875 + (8.5 + 23) x 0.45 / 0.81 = 44.1875, the one
  // at (+0.45, -0.45) 26.6875 - 17.5 = 9.1875.
  Pile().CompressionCapacity = 44.2f;
  EXPECT_TRUE(CheckPileReactions(f_, Pile(), false, units_));
  EXPECT_NEAR(f_.Piles[1].Reactions[7], 44.1875, 1e-4);
  EXPECT_NEAR(f_.Piles[4].Reactions[7], 9.1875, 1e-4);
  EXPECT_NEAR(f_.Piles[2].Reactions[7], 26.6875 + (8.5 - 23) * 0.45 / 0.81, 1e-4);  // 18.632
  Pile().CompressionCapacity = 44.1f;
  EXPECT_FALSE(CheckPileReactions(f_, Pile(), false, units_));
  // Final step, the cap 1.0 high: the lever is still the depth 1.5 below
  // the support at +0.0, the weight over the depth: the same 44.1875 (with
  // the height as the lever it was 26.6875 + 31 x 0.45 / 0.81 = 43.9097).
  f_.FootingHeight = 1.0f;
  Pile().CompressionCapacity = 44.2f;
  EXPECT_TRUE(CheckPileReactions(f_, Pile(), true, units_));
  EXPECT_NEAR(f_.Piles[1].Reactions[1], 44.1875, 1e-4);
  // Tension beyond the uplift capacity fails.
  test::SetAllRows(f_, 0, 0, 100, 0, 200);
  EXPECT_FALSE(CheckPileReactions(f_, Pile(), true, units_));
}

TEST_F(PileCapTest, APilePulledBeyondItsUpliftCapacityIsRefusedThoughAllCarryTheirCompression) {
  LayOutPiles(f_, 4, 0.3, units_);  // (-+0.45, +-0.45), cap 1.5 x 1.5
  test::SetAllRows(f_, 0, 0, 20, 0, 60);
  // Lever = depth 1.5, W = 6.75, Sx = 0.81; the support's MY 60 on the column
  // means the column turns the cap by -60 about Y, down on its -X side:
  // P = (20 + 6.75) / 4 -+ 60 x 0.45 / 0.81 = 6.6875 -+ 33.3333: 40.0208 on
  // the left (capacity 60 holds it), -26.6458 on the right.
  ASSERT_EQ(Pile().CompressionCapacity, 60);
  Pile().UpliftCapacity = 20;
  EXPECT_FALSE(CheckPileReactions(f_, Pile(), false, units_));
  EXPECT_NEAR(f_.Piles[1].Reactions[1], 40.0208, 1e-4);
  EXPECT_NEAR(f_.Piles[2].Reactions[1], -26.6458, 1e-4);
  Pile().UpliftCapacity = 26.7f;
  EXPECT_TRUE(CheckPileReactions(f_, Pile(), false, units_));
}

TEST_F(PileCapTest, AColumnOffTheCentreLoadsThePilesOnItsOwnSideInDesignAndInCheck) {
  // Column 0.4 wide against the right edge of the 1.5 cap: ex = 1.5/2 - 0.4/2 = 0.55,
  // in a design by its alignment, in a check where the check placed it
  // (ColumnOffsetX), whatever alignment a design left.
  // FZ 100 alone: My = 100 x 0.55 = 55; P = 26.6875 +- 55 x 0.45 / 0.81 = 26.6875 +- 30.5556,
  // the piles at X = +0.45 (2 and 4), under the column, taking 57.2431, those at -0.45 -3.8681.
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    f_.DesignMode = static_cast<std::uint8_t>(mode);
    LayOutPiles(f_, 4, 0.3, units_);
    f_.EccentricityKindX = mode == 1 ? 3 : 1;
    f_.ColumnOffsetX = mode == 1 ? 0 : 0.55f;
    f_.EccentricMoments = 1;
    test::SetAllRows(f_, 0, 0, 100, 0, 0);
    EXPECT_TRUE(CheckPileReactions(f_, Pile(), false, units_));  // lever 1.5 (design) or 0 (check): no FX
    for (std::size_t i : {2u, 4u}) EXPECT_NEAR(f_.Piles[i].Reactions[1], 57.2431, 1e-4) << i;
    for (std::size_t i : {1u, 3u}) EXPECT_NEAR(f_.Piles[i].Reactions[1], -3.8681, 1e-4) << i;
  }
}

// Two piles on the line Y = 0 carry the moment about Y by their lever; the
// one across the line is left to the cap's ties, as for any line of piles.
TEST_F(PileCapTest, PilesOnOneAxisLeaveTheOtherMomentOut) {
  f_.DesignMode = 0;
  test::SetPiles(f_, {{-0.45f, 0}, {0.45f, 0}});
  f_.PlanSizeX = 1.5f;
  f_.PlanSizeY = 0.9f;
  test::SetAllRows(f_, 0, 0, 100, 50, 9);
  Pile().CompressionCapacity = 100;
  // Check: lever the cap height 0, W = 1.5 x 0.9 x 1.5 x 2 = 4.05, V = 104.05;
  // the support's MY 9 turns the cap by -9 about Y, down on the left:
  // R = 52.025 -+ 9 x 0.45 / 0.405 = 52.025 -+ 10.
  EXPECT_TRUE(CheckPileReactions(f_, Pile(), false, units_));
  EXPECT_NEAR(f_.Piles[1].Reactions[1], 52.025 + 9 * 0.45 / 0.405, 1e-4);
  EXPECT_NEAR(f_.Piles[2].Reactions[1], 52.025 - 10, 1e-4);
}

class CapPunchingTest : public PileCapTest {
 protected:
  // Column 0.5 x 0.5 at the centre of a wide 10 x 10 cap 0.5 high on four
  // 0.25 m piles at (+-0.75, +-0.75): the clear distance to each pile is
  // 0.625 - 0.25 = 0.375 < h, each face slopes 0.375 : 0.5 (cos 0.6) and
  // covers (2 x 0.5 + 0.75) 0.375 / 2 = 0.328125, so the capacity is
  // Rk 4 x 0.328125 / 0.6 = 2.1875 Rk = 164.0625 T at Rk 75 T/m2 (grade 2).
  void SetUp() override {
    test::SetPiles(f_, {{-0.75f, 0.75f}, {0.75f, 0.75f}, {-0.75f, -0.75f}, {0.75f, -0.75f}});
    f_.PlanSizeX = f_.PlanSizeY = 10;
    f_.ColumnSizeX = f_.ColumnSizeY = 0.5f;
    f_.FootingHeight = 0.5f;
    f_.ConcreteGrade = 2;
  }
  void Load(float each) {
    for (std::size_t i = 1; i <= 4; ++i) f_.Piles[i].Reactions[3] = each;
  }
};

TEST_F(CapPunchingTest, CapacityByHand) {
  Load(164.0625f / 4 - 1e-4f);
  EXPECT_TRUE(CheckCapPunching(f_, 3, 0.25, tables_, units_));
  EXPECT_FLOAT_EQ(f_.CapTopLevel, 0.5f - 1.5f);
  Load(164.0625f / 4 + 1e-4f);
  EXPECT_FALSE(CheckCapPunching(f_, 3, 0.25, tables_, units_));
}

// The same column on the same four piles, all moved together away from the
// cap's centre (the cap wide enough that no edge comes near): the faces and
// the piles keep their clear distances 0.375, so the capacity stays the
// 164.0625 T worked above, whichever side of the centre the piles now lie.
TEST_F(CapPunchingTest, AColumnOffTheCentrePunchesAsAtTheCentre) {
  for (auto [dx, dy] : {std::pair{1.0f, 0.0f}, {0.0f, -1.0f}, {1.0f, 1.0f}, {-2.0f, 0.5f}, {0.5f, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << dx << " " << dy);
    test::SetPiles(f_, {{-0.75f + dx, 0.75f + dy}, {0.75f + dx, 0.75f + dy}, {-0.75f + dx, -0.75f + dy},
                        {0.75f + dx, -0.75f + dy}});
    f_.ColumnOffsetX = dx;
    f_.ColumnOffsetY = dy;
    Load(164.0625f / 4 - 1e-4f);
    EXPECT_TRUE(CheckCapPunching(f_, 3, 0.25, tables_, units_));
    Load(164.0625f / 4 + 1e-4f);
    EXPECT_FALSE(CheckCapPunching(f_, 3, 0.25, tables_, units_));
  }
}

TEST_F(CapPunchingTest, ForceEqualToCapacityPasses) {
  f_.ConcreteGrade = 0;  // no strength: capacity 0, against a force of 0
  Load(0);
  EXPECT_TRUE(CheckCapPunching(f_, 3, 0.25, tables_, units_));
}

TEST_F(CapPunchingTest, NonPositiveReactionsAddNothing) {
  Load(-500);
  f_.Piles[1].Reactions[3] = 170;  // alone above the capacity: fails
  EXPECT_FALSE(CheckCapPunching(f_, 3, 0.25, tables_, units_));
  Load(0);
  f_.Piles[2].Reactions[3] = -1000;
  EXPECT_TRUE(CheckCapPunching(f_, 3, 0.25, tables_, units_));
}

TEST_F(CapPunchingTest, ASidePileFreeHasNoForceBeyondIt) {
  test::SetPiles(f_, {{0, 0}});  // one pile under the column: no pile on any side
  f_.Piles[1].Reactions[3] = 1e6f;
  EXPECT_TRUE(CheckCapPunching(f_, 3, 0.25, tables_, units_));
}

TEST_F(PileCapTest, RectangularCapsAgainstTheirPunchingAndShearLimits) {
  // Column 0.3 x 0.3, h 0.5, piles 0.3, Rk 75 T/m2 (grade 2). A pile nearer than 0.5 h
  // keeps the working distance at 0.5 h = 0.25.
  struct Case {
    const char* why;
    std::initializer_list<std::pair<float, float>> piles;
    float lx, ly, column_y;
    std::vector<float> loads;
    bool holds;
  };
  // Column at Y 1.0 near the top edge of a 1.5 x 2.6 cap. Faces L -0.15, R 0.15, B 0.85,
  // T 1.15. L: clear |-0.45 + 0.15| - 0.15 = 0.15 < a 0.5 (|-0.15 + 0.5| <= 0.75), raised to
  // c 0.25; R alike. B: the pile at Y -0.5 gives no clear distance, a = |0.85 + 0.5| - 1.3 =
  // 0.05, c raised to 0.25. T: a = c = 1.65 - 1.3 = 0.35. Faces: SL = SR = (0.6 + 0.25 +
  // 0.35) 0.25 / 2 = 0.15, SB = (0.6 + 0.5) 0.25 / 2 = 0.1375, ST = 1.1 x 0.35 / 2 = 0.1925;
  // corners L-T and R-T (c < a on L, R; c = a on T) move t = 0.5 x 0.35 x 0.25 (0.5 - 0.35)
  // / 0.5 = 0.013125 each: SL = SR = 0.163125, ST = 0.16625. cos 1/sqrt 5 on L, R, B (0.25 : 0.5),
  // 0.70711 on T: the pyramid's faces give 75 (sqrt 5 x 0.46375 + 0.16625 / 0.70711) = 95.4066.
  // But the cap ends 0.15 above the top face, where T's base would reach 0.35: the top face is
  // gone and L, R run on to the edge, a strip 0.15 x 0.25 in place of the corner's triangle
  // 0.35 x 0.25 / 2: SL = SR = 0.15 + 0.0375 - 0.04375 = 0.14375, SB = 0.1375. Punching
  // capacity 75 sqrt 5 (2 x 0.14375 + 0.1375) = 75 x 0.950329 = 71.2747 (the faces within the
  // cap, the top face's 0.15 included, are 75 x 1.001 = 75.1). Shear: L, R 75 (0.3 + 2.6)
  // sqrt(0.3125) / 2 = 60.79 > 30; B 75 (0.3 + 1.5) 0.559017 / 2 = 37.73 > 11.35: punching
  // governs.
  const std::initializer_list<std::pair<float, float>> edge = {{-0.45f, 1.0f}, {0.45f, 1.0f}, {0, -0.5f}};
  // Two piles in a 1.5 x 0.6 cap, column at the centre: c as above (L, R 0.25; B 0.25 from a
  // 0.05; T 0.35). Shear on the left: 75 (hc 0.3 + Ly 0.6) sqrt(0.25 + 0.0625) / 2 = 75 x 0.9 x
  // 0.559017 / 2 = 18.8668 (punching 75 x 1.272088 = 95.41 holds both piles).
  const std::initializer_list<std::pair<float, float>> pair = {{-0.45f, 0}, {0.45f, 0}};
  const Case cases[] = {
      {"punching 71.2 < 71.2747", edge, 1.5f, 2.6f, 1.0f, {30, 30, 11.2f}, true},
      {"punching 71.35 > 71.2747", edge, 1.5f, 2.6f, 1.0f, {30, 30, 11.35f}, false},
      {"shear 18.8 < 18.8668", pair, 1.5f, 0.6f, 0, {18.8f, 18.8f}, true},
      {"shear 18.95 > 18.8668", pair, 1.5f, 0.6f, 0, {18.95f, 18.95f}, false},
  };
  for (const Case& c : cases) {
    test::SetPiles(f_, c.piles);
    for (std::size_t i = 1; i <= f_.PileCount(); ++i) f_.Piles[i].Reactions[3] = c.loads[i - 1];
    f_.PlanSizeX = c.lx;
    f_.PlanSizeY = c.ly;
    f_.ColumnSizeX = f_.ColumnSizeY = 0.3f;
    f_.ColumnOffsetX = 0;
    f_.ColumnOffsetY = c.column_y;
    f_.FootingHeight = 0.5f;
    f_.ConcreteGrade = 2;
    EXPECT_EQ(CheckCapPunching(f_, 3, 0.3, tables_, units_), c.holds) << c.why;
  }
}

// The cap of the case above turned over: the column near an edge meets the
// same limits whichever edge it is near, and so does its design.
TEST_F(PileCapTest, AMirroredCapMeetsTheSameLimits) {
  // The column at Y 1.0 near the top edge of a 1.5 x 2.6 cap, as above: the
  // near (top) face's pyramid would reach a = c = (1.15 + 0.5) - 1.3 = 0.35
  // past a face 0.15 from the edge, so that face is gone and the punching
  // capacity is 75 x 0.950329 = 71.2747. Mirrored, the column stands at
  // -1.0 near the bottom edge (and, turned, at X +-1.0 near a side of a
  // 2.6 x 1.5 cap): its near face lies 0.15 from the edge all the same, so
  // the same 71.2747 holds.
  struct Case {
    bool alongX;
    float sign, load;
    bool holds;
  };
  const Case cases[] = {{false, 1, 11.2f, true},  {false, 1, 11.35f, false}, {false, -1, 11.2f, true},
                        {false, -1, 11.35f, false}, {true, 1, 11.2f, true},   {true, 1, 11.35f, false},
                        {true, -1, 11.2f, true},   {true, -1, 11.35f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.alongX ? "X " : "Y ") << c.sign << " " << c.load);
    const float s = c.sign;
    auto at = [&](float along, float across) {
      return c.alongX ? std::pair{s * along, across} : std::pair{across, s * along};
    };
    test::SetPiles(f_, {at(1.0f, -0.45f), at(1.0f, 0.45f), at(-0.5f, 0)});
    const float loads[] = {30, 30, c.load};
    for (std::size_t i = 1; i <= 3; ++i) f_.Piles[i].Reactions[3] = loads[i - 1];
    f_.PlanSizeX = c.alongX ? 2.6f : 1.5f;
    f_.PlanSizeY = c.alongX ? 1.5f : 2.6f;
    f_.ColumnSizeX = f_.ColumnSizeY = 0.3f;
    f_.ColumnOffsetX = c.alongX ? s * 1.0f : 0;
    f_.ColumnOffsetY = c.alongX ? 0 : s * 1.0f;
    f_.FootingHeight = 0.5f;
    f_.ConcreteGrade = 2;
    EXPECT_EQ(CheckCapPunching(f_, 3, 0.3, tables_, units_), c.holds);
  }
  // Designs with the column at one edge under a load, and at the other
  // under the load mirrored (FX and MY change sign), are one design turned
  // over: the same piles, height and steel.
  int designs = 0;
  for (int n : {2, 4, 5})
    for (float fx : {-20.0f, 0.0f, 20.0f})
      for (float fy : {-20.0f, 20.0f})
        for (float fz : {-30.0f, 100.0f})
          for (float mx : {-30.0f, 30.0f})
            for (float my : {-30.0f, 0.0f, 30.0f}) {
              SCOPED_TRACE(testing::Message() << n << " F " << fx << " " << fy << " " << fz << " M " << mx << " " << my);
              auto design = [&](float mirror) {
                KMong f = f_;
                f.MinPileCount = static_cast<std::uint8_t>(n);
                f.EccentricityKindX = mirror > 0 ? 2 : 3;
                f.EccentricityX = 0.05f;
                test::SetAllRows(f, mirror * fx, fy, 180, mx, mirror * my);
                f.ReactionRows[5] = {mirror * fx, fy, fz, mx, mirror * my, 0};
                EXPECT_TRUE(DesignPileCap(model_, f, tables_));
                return f;
              };
              const KMong a = design(1), b = design(-1);
              EXPECT_EQ(a.PileCapOk, b.PileCapOk);
              ASSERT_EQ(a.PileCount(), b.PileCount());
              EXPECT_NEAR(a.FootingHeight, b.FootingHeight, 1e-5);
              EXPECT_NEAR(a.SteelAreaX, b.SteelAreaX, 1e-8);
              EXPECT_NEAR(a.SteelAreaY, b.SteelAreaY, 1e-8);
              designs += a.PileCapOk;
            }
  EXPECT_GT(designs, 50);
}

// The cap, its piles and the soil between them stand as one block on the
// soil at the pile tips; a cap whose block presses that soil beyond its
// resistance is no design, whatever each pile carries. Soft clay (gamma
// 1.8, phi 0, c 1) to 40 m; four 0.3 m piles of 12 m typed at 60 T under
// FZ 200 in a 1.5 x 1.5 cap 1.5 deep: tips at 13.5 m; with phi 0 the block
// does not spread, Bq = Lq = 1.5 - 0.3 = 1.2; its weight 1.5^2 x 1.5 x 2 +
// 1.2^2 x 12 x 1.8 + 4 x 0.3^2 x 12 x (2.5 - 1.8) = 6.75 + 31.104 + 3.024 =
// 40.878 T; it presses (200 + 40.878) / 1.44 = 167.28 T/m2 against R = 1.8 x
// 13.5 + pi x 1 = 27.44 and Rgh = 1.3 x 1 x 5.7 / 2.5 + 24.3 = 27.26.
TEST_F(PileCapTest, ACapWhoseBlockOverpressesTheSoilAtThePileTipsFails) {
  model_.Boreholes[1] = Profile({Layer(40, 1.8f, 0, 1, 1000)});
  f_.MinPileCount = 4;
  test::SetAllRows(f_, 0, 0, 200, 0, 0);
  ASSERT_TRUE(DesignPileCap(model_, f_, tables_));
  ASSERT_EQ(f_.PileCount(), 4u);
  ASSERT_NEAR(f_.PlanSizeX, 1.5, 1e-5);
  for (std::size_t i = 1; i <= 4; ++i) ASSERT_LE(f_.Piles[i].Reactions[1], 60);  // each pile carries its share
  const double weight = 1.5 * 1.5 * 1.5 * 2 + 1.2 * 1.2 * 12 * 1.8 + 4 * 0.09 * 12 * (2.5 - 1.8);
  const double centre = (200 + weight) / (1.2 * 1.2);
  const double resistance = std::min(1.8 * 13.5 + std::numbers::pi, 1.3 * 5.7 / 2.5 + 1.8 * 13.5);
  EXPECT_NEAR(f_.MaxCentrePressure, centre, 1e-2);
  ASSERT_GT(centre, resistance);
  EXPECT_EQ(f_.PileCapOk, 0);
  // The same cap on the model's sand at the tips stands.
  KMong sand = test::PileCapData();
  sand.MinPileCount = 4;
  test::SetAllRows(sand, 0, 0, 200, 0, 0);
  ASSERT_TRUE(DesignPileCap(test::SmallModel(), sand, tables_));
  EXPECT_EQ(sand.PileCapOk, 1);
}

TEST_F(PileCapTest, HeightGrowsInStepsOfFiveCentimetres) {
  f_.InitialHeight = 0.3f;
  test::SetAllRows(f_, 1, 2, 150, 3, 4);
  ASSERT_TRUE(DesignPileCap(model_, f_, tables_));
  const double steps = (f_.FootingHeight - 0.3) / 0.05;
  EXPECT_GE(steps, 1);
  EXPECT_NEAR(steps, std::round(steps), 1e-4);
  // The height is the first that passes: 5 cm less fails for some row
  // (with the reactions of the layout step).
  KMong lower = f_;
  CheckPileReactions(lower, Pile(), false, units_);
  lower.FootingHeight -= 0.05f;
  bool all = true;
  for (int k = 1; k <= kFoundationSlots; ++k) all = all && CheckCapPunching(lower, k, 0.3, tables_, units_);
  EXPECT_FALSE(all);
  EXPECT_EQ(f_.PileCapOk, 1);
}


// The pile forces of a rigid cap by statics, apart from the program: the
// load V at the cap centre with the moments about the pile group's
// centroid, R = V/n + B x' + C y' from the normal equations of the moments.
std::vector<double> HandRigidCap(const KMong& f, const ForceRow& r, double lever, double weight) {
  const std::size_t n = f.PileCount();
  double xc = 0, yc = 0;
  for (std::size_t i = 1; i <= n; ++i) xc += f.Piles[i].X / double(n), yc += f.Piles[i].Y / double(n);
  double sxx = 0, syy = 0, sxy = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    const double x = f.Piles[i].X - xc, y = f.Piles[i].Y - yc;
    sxx += x * x, syy += y * y, sxy += x * y;
  }
  const double v = r[2] + weight;
  // The column acts with the opposite of the support's reaction.
  const double my = -r[4] - r[0] * lever - v * xc, mx = r[3] - r[1] * lever - v * yc;
  const double det = sxx * syy - sxy * sxy;
  const double b = (my * syy - mx * sxy) / det, c = (mx * sxx - my * sxy) / det;
  std::vector<double> out;
  for (std::size_t i = 1; i <= n; ++i) out.push_back(v / n + b * (f.Piles[i].X - xc) + c * (f.Piles[i].Y - yc));
  return out;
}

// A designed cap passes punching and shear under the reactions of its final
// check (the cap and fill over the larger of the depth and the height, the
// lever the larger of the 1.5 m depth below the support at +0.0 and the
// height, a cap standing above +0.0 carrying its column on its top), not
// only those of the layout step: under
// every sign of FX, FY, MX, MY the rigid-cap forces by statics at the
// designed height pass every row.
TEST_F(PileCapTest, ADesignedCapPassesPunchingWithItsFinalReactions) {
  Pile().CompressionCapacity = 80;
  int designed = 0;
  for (int n : {3, 4, 5, 6, 9})
    for (float fz : {80.0f, 150.0f, 300.0f})
      for (float fx : {0.0f, 25.0f, -25.0f, 60.0f})
        for (float fy : {0.0f, -20.0f, 50.0f})
          for (float my : {0.0f, 30.0f, -30.0f}) {
            KMong f = f_;
            f.MinPileCount = static_cast<std::uint8_t>(n);
            f.ConcreteGrade = 1;
            test::SetAllRows(f, fx, fy, fz, 0, my);
            f.ReactionRows[4] = {-fx, fy, 0.6f * fz, 10, 0, 0};
            ASSERT_TRUE(DesignPileCap(model_, f, tables_));
            if (f.PileCapOk != 1) continue;
            ++designed;
            SCOPED_TRACE(testing::Message() << n << " " << fz << " " << fx << " " << fy << " " << my);
            const double h = f.FootingHeight;
            const double weight = double(f.PlanSizeX) * f.PlanSizeY * std::max(1.5, h) * 2;
            // A pile pulled under the cap and fill over the depth alone (1.5
            // m, 2 T/m3) is relieved by no more than that.
            const double shallow = double(f.PlanSizeX) * f.PlanSizeY * 1.5 * 2;
            // A cap taller than its depth on both levers: each pile shows the
            // lever's force that takes the most of its capacity, and punches
            // under each lever's statics whole.
            std::vector<double> levers = {std::max(1.5, h)};
            if (h > 1.5 + 1e-6) levers.push_back(1.5);
            std::vector<KMong> hand(levers.size(), f);
            for (int k = 1; k <= kFoundationSlots; ++k) {
              std::vector<double> kept;
              for (std::size_t j = 0; j < levers.size(); ++j) {
                std::vector<double> r = HandRigidCap(f, f.ReactionRows[k], levers[j], weight);
                const std::vector<double> pulled = HandRigidCap(f, f.ReactionRows[k], levers[j], shallow);
                for (std::size_t i = 0; i < r.size(); ++i)
                  if (pulled[i] < 0) r[i] = std::min(r[i], pulled[i]);
                auto share = [&](double v) { return v >= 0 ? v / Pile().CompressionCapacity : -v / Pile().UpliftCapacity; };
                for (std::size_t i = 0; i < r.size(); ++i) {
                  hand[j].Piles[i + 1].Reactions[k] = static_cast<float>(r[i]);
                  if (j == 0) kept.push_back(r[i]);
                  else if (share(r[i]) > share(kept[i]) + 1e-9) kept[i] = r[i];
                }
              }
              for (std::size_t i = 1; i <= f.PileCount(); ++i) EXPECT_NEAR(f.Piles[i].Reactions[k], kept[i - 1], 1e-3);
            }
            for (const KMong& g : hand)
              for (int k = 1; k <= kFoundationSlots; ++k) {
                KMong one = g;
                one.Depth = one.FootingHeight;  // its own statics, not the levers' again
                EXPECT_TRUE(CheckCapPunching(one, k, 0.3, tables_, units_));
              }
          }
  EXPECT_GT(designed, 50);
}

// The search starts at 10 cm and steps by 5 cm, never below the least
// height of the piles' heads (10 cm in the cap), the anchorage of their
// bars (none named: 20 x 12 mm = 0.24 m) and the top cover 0.04: 0.38 m,
// so 0.10 + 6 x 0.05 = 0.40 m even where nothing punches.
TEST_F(PileCapTest, InitialHeightZeroStartsAtTenCentimetresBelowTheLeastHeight) {
  test::SetAllRows(f_, 0, 0, -30, 0, 0);  // piles in tension only: nothing punches
  ASSERT_TRUE(DesignPileCap(model_, f_, tables_));
  EXPECT_NEAR(f_.FootingHeight, 0.40, 1e-6);
}

TEST_F(PileCapTest, HeightSearchStopsAtItsBoundAndFails) {
  // No concrete strength, and piles 9 m apart: within 5 m of height the
  // piles stay beyond the punching pyramid, so no height passes.
  f_.ConcreteGrade = 0;
  f_.PileSpacing = 30;
  f_.InitialHeight = 0.3f;
  test::SetAllRows(f_, 0, 0, 100, 0, 0);
  ASSERT_TRUE(DesignPileCap(model_, f_, tables_));
  EXPECT_NEAR(f_.FootingHeight, 0.3 + 100 * 0.05, 1e-5);
  EXPECT_EQ(f_.PileCapOk, 0);
}

TEST_F(PileCapTest, MoreThanTwentyFiveMinimumPilesTriesNothing) {
  f_.MinPileCount = 26;
  test::SetAllRows(f_, 0, 0, 100, 0, 0);
  ScopedProgressRecorder progress;
  ASSERT_TRUE(DesignPileCap(model_, f_, tables_));
  EXPECT_EQ(f_.PileCount(), 0u);
  EXPECT_EQ(f_.PileCapOk, 0);
  EXPECT_EQ(progress.lines[2], "Xác định chiều cao làm việc của đài.");
}

TEST_F(PileCapTest, StepsShownInOrder) {
  test::SetAllRows(f_, 0, 0, 100, 0, 0);
  ScopedProgressRecorder progress;
  DesignPileCap(model_, f_, tables_);
  std::vector<std::string> steps;
  for (const std::string& line : progress.history) {
    if (!line.empty()) steps.push_back(line);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"Bố trí cọc trong đài.", "Xác định chiều cao làm việc của đài.",
                                             "Kiểm tra phản lực đầu cộc.", "Xác định diện tích thép tròng đài.",
                                             "Tính toán lún tổng thể của đài."}));
}

TEST_F(PileCapTest, CheckKeepsPilesAndHeight) {
  f_.DesignMode = 0;
  test::SetPiles(f_, {{-0.45f, 0}, {0.45f, 0}});
  f_.PlanSizeX = 1.5f;
  f_.PlanSizeY = 0.6f;
  f_.FootingHeight = 0.8f;
  test::SetAllRows(f_, 0, 0, 60, 0, 0);
  ASSERT_TRUE(DesignPileCap(model_, f_, tables_));
  EXPECT_EQ(f_.PileCount(), 2u);
  EXPECT_FLOAT_EQ(f_.FootingHeight, 0.8f);
  EXPECT_EQ(f_.PileCapOk, 1);
  f_.FootingHeight = 0.1f;  // too thin: fails once, is not raised
  DesignPileCap(model_, f_, tables_);
  EXPECT_FLOAT_EQ(f_.FootingHeight, 0.1f);
  EXPECT_EQ(f_.PileCapOk, 0);
}

// The report window's check keeps the column where its pile-cap dialog put
// it (ColumnOffsetX): 0.1 m right of the centre of a 1.5 x 0.6 cap on piles
// at -+0.45, whatever alignment the design left (here centred). FZ 60 with
// the moment of its eccentricity, my = 60 x 0.1 = 6, Sum X^2 = 2 x 0.45^2 =
// 0.405: the right pile carries 6 x 0.45 / 0.405 = 6.667 more than the mean
// and the left as much less, 13.333 apart; the cap's centre 0.1 left of
// joint 1. The check took the column back to the centre: both piles equal.
TEST_F(PileCapTest, CheckKeepsTheColumnWhereItWasGiven) {
  f_.DesignMode = 0;
  test::SetPiles(f_, {{-0.45f, 0}, {0.45f, 0}});
  f_.PlanSizeX = 1.5f;
  f_.PlanSizeY = 0.6f;
  f_.FootingHeight = 0.8f;
  f_.EccentricMoments = 1;
  f_.ColumnOffsetX = 0.1f;
  test::SetAllRows(f_, 0, 0, 60, 0, 0);
  ASSERT_TRUE(DesignPileCap(model_, f_, tables_));
  EXPECT_FLOAT_EQ(f_.ColumnOffsetX, 0.1f);
  EXPECT_NEAR(f_.CentreX, -0.1, 1e-6);
  EXPECT_NEAR(f_.Piles[2].Reactions[1] - f_.Piles[1].Reactions[1], 13.3333, 1e-3);
}

TEST_F(PileCapTest, MissingSoilOrPileTypeDesignsNothing) {
  f_.BoreholeIndex = 2;
  EXPECT_FALSE(DesignPileCap(model_, f_, tables_));
  f_.BoreholeIndex = 1;
  f_.PileTypeIndex = 0;
  EXPECT_FALSE(DesignPileCap(model_, f_, tables_));
  EXPECT_EQ(f_.PileCount(), 0u);
}

class GroupSettlementTest : public PileCapTest {
 protected:
  void SetUp() override {
    test::SetPiles(f_, {{-0.45f, 0.45f}, {0.45f, 0.45f}, {-0.45f, -0.45f}, {0.45f, -0.45f}});
    f_.PlanSizeX = f_.PlanSizeY = 1.5f;
    f_.FootingHeight = 0.8f;
    test::SetAllRows(f_, 0, 0, 100, 0, 0);
    Pile().Length = 10;
  }
};

TEST_F(GroupSettlementTest, FrictionZeroGivesTheCapLessOnePile) {
  const Kmkcl soil = Profile({Layer(50, 1.8f, 0, 2, 1000)});
  CapGroupSettlement(f_, soil, Pile(), units_);
  // Block 1.2 x 1.2 on the tips at 11.5 m. W = 1.5 x 1.5 x 1.5 x 2.0 (cap and
  // its soil) + 1.2 x 1.2 x 10 x 1.8 + 4 x 0.09 x 10 x (2.5 - 1.8) = 35.19;
  // centre pressure (100 + 35.19) / 1.44.
  EXPECT_NEAR(f_.MaxCentrePressure, 93.8819, 1e-3);
  EXPECT_EQ(f_.BearingLayer, 1);
  EXPECT_NEAR(f_.SoilResistance, 1.8 * 11.5 + 3.14159265 * 2, 1e-4);
  EXPECT_GE(f_.Settlement, 0);
}

TEST_F(GroupSettlementTest, PilesEndingAtALayerBoundaryCountItWhole) {
  const Kmkcl soil =
      Profile({Layer(1.5f, 1.8f, 10, 0, 500), Layer(10, 1.8f, 20, 0, 800), Layer(40, 1.8f, 40, 0, 3000)});
  CapGroupSettlement(f_, soil, Pile(), units_);
  // The piles run from the cap base at 1.5 to 11.5, the whole of layer 2 and
  // nothing of layer 1 above their heads: phi_m = 20; Bq = 1.2 + 2 x 10
  // tan(5) = 2.94977; W = 6.75 + Bq^2 x 10 x 1.8 + 2.52 = 165.891;
  // (100 + W) / Bq^2 = 30.5581.
  EXPECT_NEAR(f_.MaxCentrePressure, 30.5581, 1e-3);
  EXPECT_EQ(f_.BearingLayer, 2);
}

// The friction angle is the mean along the piles, from their heads at the
// cap base down to their tips, not from the top of the layer that holds the
// cap base. Cap base at 2.0, tips at 12.0; layer 1 (phi 10) down to 4.0,
// layer 2 (phi 30) below. Along the piles: 2 m of layer 1 and 8 m of layer
// 2, phi_m = (2 x 10 + 8 x 30) / 10 = 26 (taking layer 1 whole from 0 gave
// (4 x 10 + 8 x 30) / 12 = 23.33 and a block 3.243 wide: 5 % more
// pressure). Bq = 1.2 + 2 x 10 tan(6.5) = 3.47871; W = 1.5 x 1.5 x 2 x 2 +
// Bq^2 x 10 x 1.8 + 4 x 0.09 x 10 x 0.7 = 9 + 217.826 + 2.52 = 229.346;
// (100 + W) / Bq^2 = 27.2154. The same when layer 2 ends at 10.0, above the
// tips: the last layer goes on downwards, for the friction as for the weight
// (taking both layers whole gave (4 x 10 + 6 x 30) / 10 = 22).
TEST_F(GroupSettlementTest, FrictionIsAveragedFromThePileHeads) {
  for (float second : {40.0f, 6.0f}) {
    SCOPED_TRACE(second);
    f_.Depth = 2;
    const Kmkcl soil = Profile({Layer(4, 1.8f, 10, 0, 500), Layer(second, 1.8f, 30, 0, 3000)});
    CapGroupSettlement(f_, soil, Pile(), units_);
    EXPECT_NEAR(f_.MaxCentrePressure, 27.2154, 1e-3);
    EXPECT_EQ(f_.BearingLayer, 2);
  }
}

}  // namespace
}  // namespace zeb
