#include "foundation/foundation_steel.h"

#include <gtest/gtest.h>

#include "foundation/foundation_report.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

TEST(ChooseBarSpacing, TableValueJustBelow) {
  const std::pair<double, float> cases[] = {
      {150, 140}, {155, 150}, {45, 50}, {500, 300}, {400, 300}, {50, 50}, {51, 50}, {125.5, 125}, {230, 225},
  };
  for (auto [computed, chosen] : cases) EXPECT_EQ(ChooseBarSpacing(computed), chosen) << computed;
}

class FoundationSteelTest : public ::testing::Test {
 protected:
  KMong f_ = test::PileCapData();
  EngineeringTables tables_ = test::BuiltInTables();
  FoundationUnits units_;
  void SetUp() override {
    // Four piles at (+-0.45, +-0.45) under a centred 0.4 column, cap 1.5 x
    // 1.5 x 1.0, bars of group AII (Ra 2800 kG/cm2 = 28000 T/m2).
    test::SetPiles(f_, {{-0.45f, 0.45f}, {0.45f, 0.45f}, {-0.45f, -0.45f}, {0.45f, -0.45f}});
    for (std::size_t i = 1; i <= 4; ++i) f_.Piles[i].Reactions.fill(50);
    f_.PlanSizeX = f_.PlanSizeY = 1.5f;
    f_.FootingHeight = 1.0f;
  }
};

TEST_F(FoundationSteelTest, PileCapMomentsAreaAndBarsByHand) {
  DesignFoundationSteel(f_, tables_, units_);
  // Two piles 0.25 beyond each face: M = 2 x 50 x 0.25 = 25; bars 0.04 above
  // the bottom, h0 = 1.0 - 0.04 = 0.96;
  // As = 25 / (0.9 x 0.96 x 28000) = 25 / 24192 = 1.03340e-3 m2 = 10.334 cm2.
  EXPECT_FLOAT_EQ(f_.MomentsX[4][2], 25);
  EXPECT_FLOAT_EQ(f_.MomentsY[12][3], 25);
  EXPECT_EQ(f_.MomentsX[4][1], 0);
  EXPECT_EQ(f_.SectionsX, (std::vector<float>{0, -0.75f, -0.2f, 0.2f, 0.75f}));
  EXPECT_NEAR(f_.SteelAreaX, 1.03340e-3, 1e-8);
  EXPECT_NEAR(f_.SteelAreaY, 1.03340e-3, 1e-8);
  // Diameters 12 to 25 mm: 12 14 16 18 20 22 25.
  ASSERT_EQ(f_.BarsX.size(), 8u);
  // The area lies across the 1.5 m cap: 10.334 / 1.5 = 6.8893 cm2 per metre;
  // 12 mm: 100 x 1.131 / 6.8893 = 16.42 cm -> 164.2 mm -> 160; 16 mm:
  // 100 x 2.011 / 6.8893 = 291.9 mm -> 290; half area, 12 mm: 328.3 mm -> 300.
  EXPECT_EQ(f_.BarsX[1].Diameter, 12);
  EXPECT_EQ(f_.BarsX[1].Spacing, 160);
  EXPECT_EQ(f_.BarsX[3].Diameter, 16);
  EXPECT_EQ(f_.BarsX[3].Spacing, 290);
  EXPECT_EQ(f_.HalfBarChoicesX[1].Spacing, 300);
  EXPECT_EQ(f_.BarsX[7].Diameter, 25);
  EXPECT_EQ(f_.BarsY.size(), 8u);
}

// A 2-pile cap 1.5 long and 0.7 wide, 0.5 high (h0 0.46), piles 0.25 beyond
// the faces of a 0.4 column with 16.32 T each: M = 4.08 T.m, As = 4.08 /
// (0.9 x 0.46 x 28000) = 3.5197 cm2 to be placed across the 0.7 m width,
// 5.0281 cm2 per metre. 12 mm: 100 x 1.131 / 5.0281 = 22.49 cm -> 224.9 mm
// -> 220, round(0.64 / 0.22 + 1) = 4 bars, 4.52 cm2 (the whole area taken
// as an area per metre gave 321 mm -> 300, 3 bars, 3.39 cm2); 14 mm: 30.51 cm
// -> 300, 3 bars, 4.60 cm2; half the area, 12 mm: 449.9 mm -> 300. The other
// direction has no moment: the minimum 0.01 % x 0.5 x 1.5 = 0.75 cm2 across
// 1.5 m, 0.5 cm2 per metre, 12 mm at 226 cm -> 400 -> 300.
TEST_F(FoundationSteelTest, SpacingsPlaceTheAreaAcrossTheCapsWidth) {
  for (int along_y : {0, 1}) {
    SCOPED_TRACE(along_y);
    if (along_y) {
      test::SetPiles(f_, {{0, -0.45f}, {0, 0.45f}});
      f_.PlanSizeX = 0.7f;
      f_.PlanSizeY = 1.5f;
    } else {
      test::SetPiles(f_, {{-0.45f, 0}, {0.45f, 0}});
      f_.PlanSizeX = 1.5f;
      f_.PlanSizeY = 0.7f;
    }
    for (std::size_t i = 1; i <= 2; ++i) f_.Piles[i].Reactions.fill(16.32f);
    f_.FootingHeight = 0.5f;
    DesignFoundationSteel(f_, tables_, units_);
    const float area = along_y ? f_.SteelAreaY : f_.SteelAreaX;
    const std::vector<BarChoice>& bars = along_y ? f_.BarsY : f_.BarsX;
    const std::vector<BarChoice>& half = along_y ? f_.HalfBarChoicesY : f_.HalfBarChoicesX;
    const std::vector<BarChoice>& other = along_y ? f_.BarsX : f_.BarsY;
    EXPECT_NEAR(area, 3.5197e-4, 1e-8);
    ASSERT_EQ(bars.size(), 8u);
    EXPECT_EQ(bars[1].Diameter, 12);
    EXPECT_EQ(bars[1].Spacing, 220);
    EXPECT_EQ(bars[2].Spacing, 300);
    EXPECT_EQ(half[1].Spacing, 300);
    EXPECT_EQ(other[1].Spacing, 300);
    // What the spacing places across the width covers the area.
    const int count = ReportBarCount(0.7, bars[1].Spacing);
    EXPECT_EQ(count, 4);
    EXPECT_GE(count * 1.131e-4, area);
  }
}

TEST_F(FoundationSteelTest, SteelIsTakenOnTheEffectiveDepthAboveTheBars) {
  // M = 25 T.m at each face (two piles of 50 T, 0.25 m beyond it), Ra 28000 T/m2.
  const struct {
    float h, a;
    double as;
  } cases[] = {
      // h0 = 0.50 - 0.04 = 0.46: 25 / (0.9 x 0.46 x 28000) = 25 / 11592; the full
      // height would give 25 / 12600, 8.7 % short.
      {0.50f, 0.04f, 2.15666e-3},
      // Piles set 0.10 into the cap, bars 0.05 above them: h0 = 0.35,
      // 25 / (0.9 x 0.35 x 28000) = 25 / 8820.
      {0.50f, 0.15f, 2.83447e-3},
      // h0 = 1.20 - 0.10 = 1.10: 25 / (0.9 x 1.10 x 28000) = 25 / 27720.
      {1.20f, 0.10f, 9.01876e-4},
  };
  for (const auto& c : cases) {
    f_.FootingHeight = c.h;
    f_.CoverA1 = c.a;
    EXPECT_NEAR(EffectiveDepth(f_), double(c.h) - c.a, 1e-7);
    DesignFoundationSteel(f_, tables_, units_);
    EXPECT_NEAR(f_.SteelAreaX, c.as, 1e-8) << c.h << " " << c.a;
    EXPECT_NEAR(f_.SteelAreaY, c.as, 1e-8) << c.h << " " << c.a;
    f_.DesignMode = 0;  // a check takes the same lever
    DesignFoundationSteel(f_, tables_, units_);
    EXPECT_NEAR(f_.SteelAreaX, c.as, 1e-8) << "check " << c.h << " " << c.a;
    f_.DesignMode = 1;
  }
}

TEST_F(FoundationSteelTest, PilesUnderTheColumnGiveTheMinimumSteel) {
  f_.ColumnSizeX = f_.ColumnSizeY = 1.2f;
  DesignFoundationSteel(f_, tables_, units_);
  EXPECT_EQ(f_.MomentsX[1][2], 0);
  // 0.01 % x 1.0 x 1.5.
  EXPECT_NEAR(f_.SteelAreaX, 1.5e-4, 1e-9);
  EXPECT_NEAR(f_.SteelAreaY, 1.5e-4, 1e-9);
}

TEST_F(FoundationSteelTest, CheckTakesNoMinimumAndFillsNoBars) {
  f_.DesignMode = 0;
  f_.ColumnSizeX = f_.ColumnSizeY = 1.2f;
  DesignFoundationSteel(f_, tables_, units_);
  EXPECT_EQ(f_.SteelAreaX, 0);
  EXPECT_TRUE(f_.BarsX.empty());
  f_.ColumnSizeX = f_.ColumnSizeY = 0.4f;
  f_.FootingHeight = 0;  // no height: no area
  DesignFoundationSteel(f_, tables_, units_);
  EXPECT_EQ(f_.SteelAreaX, 0);
}

TEST_F(FoundationSteelTest, DiametersOutsideTheLimitsGiveNoBars) {
  f_.MinBarDiameter = 30;
  f_.MaxBarDiameter = 20;
  DesignFoundationSteel(f_, tables_, units_);
  EXPECT_EQ(f_.BarsX.size(), 1u);  // entry 0 only
}

TEST_F(FoundationSteelTest, PadFootingCantileverUnderTheGoverningPressure) {
  f_.FoundationKind = kFoundationPad;
  f_.PlanSizeX = f_.PlanSizeY = 2;
  f_.FootingHeight = 0.5f;
  f_.Depth = 1;
  test::SetAllRows(f_, 0, 0, 100, 0, 0);
  f_.SoilResistance = 10;
  f_.BearingPressure = 20;
  DesignFoundationSteel(f_, tables_, units_);
  // p = (100 + 2 x 2 x 1 x 2.0) / 4 = 27 over 0.8 m beyond each face, 2 m wide:
  // 27 x 2 x 0.8^2 / 2.
  EXPECT_NEAR(f_.MomentsX[1][2], 17.28, 1e-4);
  EXPECT_NEAR(f_.MomentsY[1][3], 17.28, 1e-4);
  f_.SoilResistance = 30;  // the resistance governs when larger
  DesignFoundationSteel(f_, tables_, units_);
  EXPECT_NEAR(f_.MomentsX[1][3], 19.2, 1e-4);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The area one bar of `mm` holds, cm2, and what bars of it at `spacing` mm
// place across `width` m, from the circle.
double BarCm2(double mm) { return 3.14159265358979 * mm * mm / 400; }
double PlacedCm2(const BarChoice& b, double width) { return BarCm2(b.Diameter) * width * 1000 / b.Spacing; }

// A heavy cap: four piles at (+-0.9, +-0.9) of 170 T under a 0.4 column,
// cap 2.4 x 2.4 x 1.0. Two piles 0.7 beyond each face: M = 2 x 170 x 0.7 =
// 238 T.m; As = 238 / (0.9 x 0.96 x 28000) = 98.38 cm2 across 2.4 m, 40.99
// cm2 a metre. A 12 mm bar (1.131 cm2) needs 100 x 1.131 / 40.99 = 2.76 cm,
// 27.6 mm apart: at the least spacing of 50 mm it places 1.131 x 2400 / 50
// = 54.3 cm2, not 98.38, so it is not offered; 16 mm needs 49.1 mm (48.3
// cm2 at 50 mm): not offered either; 18 mm needs 62.1 mm -> 60 (101.8 cm2).
// With bars up to 16 mm none carries the area: the cap is refused.
TEST_F(FoundationSteelTest, NoDiameterIsOfferedWhoseBarsCannotCarryTheArea) {
  test::SetPiles(f_, {{-0.9f, 0.9f}, {0.9f, 0.9f}, {-0.9f, -0.9f}, {0.9f, -0.9f}});
  for (std::size_t i = 1; i <= 4; ++i) f_.Piles[i].Reactions.fill(170);
  f_.PlanSizeX = f_.PlanSizeY = 2.4f;
  const double need_cm2 = 2 * 170 * 0.7 / (0.9 * 0.96 * 28000) * 1e4;
  DesignFoundationSteel(f_, tables_, units_);
  EXPECT_NEAR(f_.SteelAreaX * 1e4, need_cm2, 0.01);
  ASSERT_GE(f_.BarsX.size(), 2u);
  EXPECT_EQ(f_.BarsX[1].Diameter, 18);
  EXPECT_EQ(f_.BarsX[1].Spacing, 60);
  for (std::size_t i = 1; i < f_.BarsX.size(); ++i) EXPECT_GE(PlacedCm2(f_.BarsX[i], 2.4), need_cm2) << i;
  EXPECT_TRUE(SteelIsPlaced(f_));
  f_.MaxBarDiameter = 16;
  DesignFoundationSteel(f_, tables_, units_);
  EXPECT_EQ(f_.BarsX.size(), 1u);
  EXPECT_FALSE(SteelIsPlaced(f_));
}

}  // namespace
}  // namespace zeb
