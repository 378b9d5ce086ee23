#include "foundation/soil.h"

#include <gtest/gtest.h>

#include <numbers>

#include "foundation/pile_cap.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

using test::Layer;
using test::Profile;

TEST(TerzaghiFactors, TableOfAngles) {
  struct Case {
    double phi, nc, nq, ngamma;
  } cases[] = {
      // phi 0: Nq = 1 / (2 cos^2 45) = 1, Ngamma = tan 0 ... = 0, Nc the first row.
      {0, 5.7, 1, 0},
      // 30: a = exp((3pi/4 - pi/12) tan 30) = 3.3507, Nq = a^2 / (2 cos^2 60) = 22.456,
      // Ngamma = tan30/2 (52/cos^2 30 - 1) = 19.726 (the textbook 22.5 and 19.7).
      {30, 37.2, 22.4557, 19.7261},
      // 32.5 halfway between the 30 and 35 degree rows (Nc 37.2 and 57.8, Kp 52 and 82):
      // Ngamma = tan 32.5 / 2 (67 / cos^2 32.5 - 1).
      {32.5, (37.2 + 57.8) / 2, 30.3086, 29.6851},
      // Outside the table: below 0 as 0, from 50 on the 50 degree row.
      {-5, 5.7, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phi);
    const TerzaghiFactorSet n = TerzaghiFactors(c.phi);
    EXPECT_NEAR(n.Nc, c.nc, 1e-9);
    EXPECT_NEAR(n.Nq, c.nq, 1e-3);
    EXPECT_NEAR(n.Ngamma, c.ngamma, 1e-3);
  }
  EXPECT_NEAR(TerzaghiFactors(60).Nc, 374.5, 1e-9);
  EXPECT_DOUBLE_EQ(TerzaghiFactors(60).Nq, TerzaghiFactors(50).Nq);
}

TEST(StandardSoilFactors, ZeroAngleAndThirtyDegrees) {
  const StandardSoilFactorSet zero = StandardSoilFactors(0);
  EXPECT_EQ(zero.A, 0);
  EXPECT_EQ(zero.B, 1);
  EXPECT_DOUBLE_EQ(zero.D, std::numbers::pi);
  // q = cot 30 + pi/6 - pi/2 = 0.684854: A = 0.785398/q, B = 1 + pi/q, D = pi cot 30 / q
  // (the code's table gives 1.15, 5.59, 7.95).
  const StandardSoilFactorSet thirty = StandardSoilFactors(30);
  EXPECT_NEAR(thirty.A, 1.14681, 1e-5);
  EXPECT_NEAR(thirty.B, 5.58725, 1e-5);
  EXPECT_NEAR(thirty.D, 7.94535, 1e-5);
}

TEST(SoilResistances, CohesiveBearingLayer) {
  const Kmkcl soil = Profile({Layer(5, 1.8f, 0, 2, 500)});
  KMong f;
  f.BearingLayer = 1;
  SoilResistances(f, soil, 2, 3, 1.5);
  // R = 1.8 (0 x 2 + 1 x 1.5) + pi 2 = 2.7 + 6.2832.
  EXPECT_NEAR(f.SoilResistance, 8.98319, 1e-4);
  // (0 + 1.8 x 1.5 x 0 + 1.3 x 2 x 5.7) / 2.5 + 1.8 x 1.5 = 5.928 + 2.7.
  EXPECT_NEAR(f.BearingPressure, 8.628, 1e-4);
  f.BearingLayer = 2;  // outside the profile
  SoilResistances(f, soil, 2, 3, 1.5);
  EXPECT_EQ(f.SoilResistance, 0);
  EXPECT_EQ(f.BearingPressure, 0);
}

TEST(CentreStressFactor, SurfaceAndSquareBase) {
  EXPECT_EQ(CentreStressFactor(7.3, 2, 3, 0), 7.3);
  // g = k = 1, z = 1, R = sqrt 3: 2/pi (4 / (4 sqrt 3) + atan(1 / sqrt 3)) = 0.70089.
  EXPECT_NEAR(CentreStressFactor(1, 2, 2, 1), 0.7009, 5e-5);
  EXPECT_DOUBLE_EQ(CentreStressFactor(5, 2, 4, 1.5), CentreStressFactor(5, 4, 2, 1.5));
}

TEST(BearingLayer, FirstLayerReachingTheDepth) {
  const Kmkcl soil = Profile({Layer(2, 1, 0, 0, 1), Layer(3, 1, 0, 0, 1), Layer(5, 1, 0, 0, 1)});
  const std::pair<double, int> cases[] = {{0, 1}, {2, 1}, {2.01, 2}, {5, 2}, {9.5, 3}, {12, 3}};
  for (auto [depth, layer] : cases) EXPECT_EQ(BearingLayer(soil, depth), layer) << depth;
  EXPECT_EQ(BearingLayer(Kmkcl{}, 1), 0);
}

TEST(BasePressureAt, HandWorkedRowWithDivisorAndEccentricity) {
  KMong f;
  // The support's reaction on the column: FX 2, FY 1, FZ 100, MX 5, MY 10;
  // the column acts on the base with their opposites.
  f.ReactionRows[1] = {2, 1, 100, 5, 10, 0};
  // A = 6, about Y 3 x 2^3 / 12 = 2, about X 2 x 3^3 / 12 = 4.5; lever 1:
  // mx = MX - FY x 1 = 4, my = -MY - FX x 1 = -12 (down on the -X side).
  // At (-1, 1.5): 112 / 6 + 1 x 12 / 2 + 1.5 x 4 / 4.5 = 18.667 + 6 + 1.333.
  EXPECT_NEAR(BasePressureAt(f, 1, 2, 3, 1, 12, -1, 1.5, 1), 26.0, 1e-4);
  EXPECT_NEAR(BasePressureAt(f, 1, 2, 3, 1, 12, 1, 1.5, 1), 14.0, 1e-4);
  EXPECT_NEAR(BasePressureAt(f, 1, 2, 3, 1, 12, -1, 1.5, 1.15), 26.0 / 1.15, 1e-4);
  // Column at the high X edge of its own 2 m base: ex = 1 - 0.2 - 0.1 = 0.7,
  // in a design by its alignment, in a check where the check placed it
  // (ColumnOffsetX), whatever alignment a design left. Its load presses the
  // base on its own side: my = -12 + 100 x 0.7 = 58 in both, and at x = 1
  // 18.6667 + 1 x 58 / 2 = 47.6667, at x = -1 18.6667 - 29 = -10.3333.
  f.EccentricMoments = 1;
  f.PlanSizeX = 2;
  f.ColumnSizeX = 0.4f;
  f.EccentricityX = -0.1f;
  for (std::uint8_t mode : {1, 0}) {
    f.DesignMode = mode;
    f.EccentricityKindX = mode == 1 ? 3 : 1;
    f.ColumnOffsetX = mode == 1 ? 0 : 0.7f;
    EXPECT_NEAR(BasePressureAt(f, 1, 2, 3, 1, 12, 1, 0, 1), 18.6667 + 29, 1e-4) << int(mode);
    EXPECT_NEAR(BasePressureAt(f, 1, 2, 3, 1, 12, -1, 0, 1), 18.6667 - 29, 1e-4) << int(mode);
  }
  // The Y offset the same way: a column at the high Y edge of a 3 m base,
  // ey = 1.5 - 0.2 = 1.3, mx = 4 + 130 = 134, at y = 1.5: 134 x 1.5 / 4.5 = 44.6667.
  f.EccentricityKindX = 1;
  f.ColumnOffsetX = 0;
  f.PlanSizeY = 3;
  f.ColumnSizeY = 0.4f;
  for (std::uint8_t mode : {1, 0}) {
    f.DesignMode = mode;
    f.EccentricityKindY = mode == 1 ? 3 : 1;
    f.ColumnOffsetY = mode == 1 ? 0 : 1.3f;
    EXPECT_NEAR(BasePressureAt(f, 1, 2, 3, 1, 12, 0, 1.5, 1), 18.6667 + 44.6667, 1e-4) << int(mode);
  }
}

TEST(FindBasePressures, ExtremesAndTheirFirstRows) {
  KMong f;
  test::SetAllRows(f, 0, 0, 100, 0, 0);
  f.ReactionRows[2][4] = 12;   // MY: corners 100/6 +- 6
  f.ReactionRows[7][4] = -12;  // the same extremes again: the first row stays
  f.ReactionRows[5][2] = 130;  // the largest centre pressure
  FindBasePressures(f, 2, 3, 0, 0);
  EXPECT_NEAR(f.MaxEdgePressure, 22.6667, 1e-4);
  EXPECT_EQ(f.MaxPressureComb, 2);
  EXPECT_NEAR(f.MinEdgePressure, 10.6667, 1e-4);
  EXPECT_EQ(f.MinPressureComb, 2);
  EXPECT_NEAR(f.MaxCentrePressure, 130.0 / 6, 1e-4);
  EXPECT_EQ(f.MaxCentreComb, 5);
}

class SettlementAtTest : public ::testing::Test {
 protected:
  FoundationUnits units_;
  KMong f_;
  void SetUp() override {
    f_.PlanSizeX = 2;
    f_.PlanSizeY = 2;
  }
};

TEST_F(SettlementAtTest, NetPressureNotPositiveSettlesNothing) {
  // Service pressure 2 x 1 / 1.15 = 1.74 against an overburden of 1.8.
  const Kmkcl soil = Profile({Layer(10, 1.8f, 0, 0, 100)});
  EXPECT_EQ(SettlementAt(f_, soil, units_, 1, 2, 2, 1, 0, 0, 0), 0.0);
  EXPECT_EQ(f_.BearingLayer, 1);
}

TEST_F(SettlementAtTest, OneSubLayerByHand) {
  // Base 10 m deep: 0.2 x (2 x 10 + 1.8 x 0.2) = 4.07 passes the stress of the
  // load at z = 0.2 (0.99429), so one sub-layer of 0.2 m counts:
  // 0.8 (1 + 0.99429) / 2 x 0.2 / 1000.
  const Kmkcl soil = Profile({Layer(5, 1.8f, 0, 0, 1), Layer(20, 1.8f, 0, 0, 1000)});
  EXPECT_NEAR(SettlementAt(f_, soil, units_, 1, 2, 2, 10, 0, 0, 1), 1.59544e-4, 1e-8);
  EXPECT_EQ(f_.BearingLayer, 2);
}

TEST_F(SettlementAtTest, TinyGivenPressureCountsAsNone) {
  const Kmkcl soil = Profile({Layer(30, 1.0f, 0, 0, 100)});
  test::SetAllRows(f_, 0, 0, 40, 0, 0);
  const double computed = SettlementAt(f_, soil, units_, 1, 2, 2, 1, 0, 0, 0);
  EXPECT_GT(computed, 0);
  EXPECT_EQ(SettlementAt(f_, soil, units_, 1, 2, 2, 1, 0, 0, 0.00005), computed);
  EXPECT_NE(SettlementAt(f_, soil, units_, 1, 2, 2, 1, 0, 0, 0.0002), computed);
}

TEST_F(SettlementAtTest, AtMostFiveHundredSubLayersPerLayer) {
  // Weightless soil and a large pressure never stop the walk by stress: a
  // 200 m layer counts its first 500 sub-layers (100 m), and a stiff layer
  // below adds nothing, as under a layer of exactly 100 m below the base
  // (on the ground surface, so that its bottom lies 100 m below the base).
  const Kmkcl thick = Profile({Layer(200, 0, 0, 0, 1), Layer(300, 0, 0, 0, 1e12f)});
  const Kmkcl exact = Profile({Layer(100, 0, 0, 0, 1), Layer(300, 0, 0, 0, 1e12f)});
  const double s_thick = SettlementAt(f_, thick, units_, 1, 2, 2, 0, 0, 0, 1e6);
  const double s_exact = SettlementAt(f_, exact, units_, 1, 2, 2, 0, 0, 0, 1e6);
  EXPECT_GT(s_exact, 0);
  EXPECT_NEAR(s_thick, s_exact, 1e-9 * s_exact);
}

// The layers lie at their true depth below the base: base at 1.0 m in a
// layer whose bottom is at 1.2 m (gamma 2, E 1000), a softer layer below
// (E 500); 2 x 2 m, net 0.5. Sub-layer 1 (0.0-0.2 m below the base, layer 1):
// sigma 2 + 0.4 = 2.4, sigma_z 0.5 x 0.994294 = 0.497147 (a fifth of 2.4 is
// 0.48, go on); sub-layer 2 (0.2-0.4 m, layer 2): sigma 2.8, sigma_z 0.5 x
// 0.960398 = 0.480199 <= 0.56, stop.
// S = 0.8 (0.5 + 0.497147) / 2 x 0.2 / 1000 + 0.8 (0.497147 + 0.480199) / 2 x
//     0.2 / 500 = 0.0000797718 + 0.000156375 = 0.000236147 m (the calculator's
// footing gives the same). Counting layer 1 whole from the base put both
// sub-layers in E 1000: 0.000157960.
TEST_F(SettlementAtTest, LayersLieAtTheirTrueDepthBelowTheBase) {
  const Kmkcl soil = Profile({Layer(1.2f, 2, 0, 0, 1000), Layer(5, 2, 0, 0, 500)});
  EXPECT_NEAR(SettlementAt(f_, soil, units_, 1, 2, 2, 1, 0, 0, 0.5), 0.000236147, 1e-8);
  EXPECT_EQ(f_.BearingLayer, 1);
  const SettlementSum sum = SumSettlement(soil, 1, 0.5, 2, 2, 2, 0.2);
  ASSERT_EQ(sum.SubLayers.size(), 2u);
  EXPECT_EQ(sum.SubLayers[0].Layer, 1u);
  EXPECT_EQ(sum.SubLayers[1].Layer, 2u);
  EXPECT_NEAR(sum.SubLayers[1].Depth, 0.4, 1e-12);
  EXPECT_NEAR(sum.SubLayers[0].Depth, 0.2, 1e-6);  // 1.2f - 1
}

// The settlement does not change when a layer is split into identical
// layers, over a grid of base depths, split depths (above, at and below the
// base, on and off the sub-layer grid), layer orders and loads. Counting the
// bearing layer whole from the base gave +56 % for a split above the base;
// restarting the sub-layers at every layer bottom moved the stop of the
// walk and the sum by up to 10 % for a split below it.
TEST(SettlementSweep, SplittingALayerChangesNoSettlement) {
  const FoundationUnits units;
  const KSoilLayer top = Layer(4, 1.8f, 0, 0, 800), soft = Layer(6, 1.7f, 0, 0, 100);
  const KSoilLayer deep = Layer(30, 1.9f, 0, 0, 2500);
  struct Order {
    KSoilLayer a, b, c;
  } orders[] = {{top, soft, deep}, {soft, top, deep}, {deep, soft, top}};
  int cases = 0;
  for (const Order& o : orders) {
    const Kmkcl whole = Profile({o.a, o.b, o.c});
    for (double d : {0.0, 1.5, 3.9, 4.0, 4.5, 7.3, 12.0}) {
      for (double p : {5.0, 23.15, 80.0}) {
        for (double b : {1.0, 2.4}) {
          KMong f;
          const double s = SettlementAt(f, whole, units, 1, b, 1.2 * b, d, 0, 0, p);
          // Split each layer in turn at several depths within it.
          double layer_top = 0;
          for (int i = 1; i <= 3; ++i) {
            const KSoilLayer& l = whole.Layers[i];
            for (double share : {0.1, 0.25, 0.5, 0.8}) {
              const double cut = layer_top + share * l.Thickness;
              Kmkcl split;
              split.Layers.resize(1);
              for (int j = 1; j <= 3; ++j) {
                KSoilLayer x = whole.Layers[j];
                if (j != i) {
                  split.Layers.push_back(x);
                  continue;
                }
                x.Thickness = static_cast<float>(share * l.Thickness);
                split.Layers.push_back(x);
                x.Thickness = static_cast<float>(l.Thickness - x.Thickness);
                split.Layers.push_back(x);
              }
              const double s_split = SettlementAt(f, split, units, 1, b, 1.2 * b, d, 0, 0, p);
              SCOPED_TRACE(testing::Message() << "d " << d << " p " << p << " b " << b << " layer " << i << " cut "
                                              << cut);
              // Only the single-precision thicknesses of the parts differ.
              EXPECT_NEAR(s_split, s, 1e-6 * s);
              ++cases;
            }
            layer_top += l.Thickness;
          }
          EXPECT_GT(s, 0);
        }
      }
    }
  }
  EXPECT_GT(cases, 1000);
}

// A pile group settles as a block on the pile tips: cap 2 x 2 m at 1.5 m,
// 5 piles 0.3 x 12 m (tips at 13.5 m), 400 T, sand from 3 to 18 m (E 2000)
// over clay (E 150). Splitting the sand at 10 m into two identical layers
// moved the block base's layer top from 3 to 10 m, and with it every layer
// below, by the 7 m: the clay's 4.5 m below the tips counted as 11.5 m.
// The split changes nothing now, and the clay below counts: with it as stiff
// as the sand the group settles far less.
TEST(SettlementSweep, APileGroupSettlesTheSameOnASplitLayer) {
  KMong f;
  f.Depth = 1.5f;
  f.PlanSizeX = f.PlanSizeY = 2;
  f.FootingHeight = 0.8f;
  test::SetPiles(f, {{-0.7f, -0.7f}, {0.7f, -0.7f}, {0, 0}, {-0.7f, 0.7f}, {0.7f, 0.7f}});
  test::SetAllRows(f, 0, 0, 400, 0, 0);
  Kcoc pile;
  pile.Size = 0.3f;
  pile.Length = 12;
  const FoundationUnits units;
  const KSoilLayer top = Layer(3, 1.8f, 10, 1, 500), clay = Layer(30, 1.8f, 8, 2, 150);
  const KSoilLayer sand = Layer(15, 1.9f, 30, 0, 2000);
  KSoilLayer upper = sand, lower = sand;
  upper.Thickness = 7;
  lower.Thickness = 8;
  KSoilLayer stiff = clay;
  stiff.Modulus = 2000;
  const Kmkcl profiles[] = {Profile({top, sand, clay}), Profile({top, upper, lower, clay}), Profile({top, sand, stiff})};
  double s[3];
  for (int i = 0; i < 3; ++i) {
    CapGroupSettlement(f, profiles[i], pile, units);
    s[i] = f.Settlement;
  }
  EXPECT_GT(s[0], 0);
  EXPECT_NEAR(s[1], s[0], 1e-6 * s[0]);
  EXPECT_GT(s[0], 1.5 * s[2]);
}

TEST(FoundationUnits, FixedConstantsFollowTheModelUnits) {
  Model m;
  m.LengthUnit = kLengthMm;
  m.ForceUnit = kForceKn;
  const FoundationUnits u = UnitsOf(m);
  // 2.0 T/m3 = 2 x 9.80665 kN / 1e9 mm3; 0.2 m = 200 mm; 1 kG/cm2 = 9.80665e-3 kN / 100 mm2.
  EXPECT_NEAR(u.BlockUnitWeight, 2 * 9.80665e-9, 1e-20);
  EXPECT_NEAR(u.PileUnitWeight, 2.5 * 9.80665e-9, 1e-20);
  EXPECT_NEAR(u.SubLayer, 200, 1e-9);
  EXPECT_NEAR(u.KgPerCm2, 9.80665e-5, 1e-15);
  EXPECT_NEAR(u.Centimetre, 10, 1e-12);
}

}  // namespace
}  // namespace zeb
