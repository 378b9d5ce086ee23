/*
 * Pins the numeric helpers to worked tables: unit conversion factors for length, force and stress,
 * linear interpolation, and powers. Unit codes count from 1, so code f reads row f - 1 of a table.
 * The double versions are held to 1e-9 of the expected factor and the single ones to 1e-6, about
 * what their precision can carry.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zeb {
namespace {

TEST(UnitFactors, LengthTable) {
  // Rows from, columns to: m, cm, mm, inch.
  const double table[4][4] = {
      {1, 100, 1000, 39.37007874},
      {0.01, 1, 10, 0.3937007874},
      {0.001, 0.1, 1, 0.03937007874},
      {0.0254, 2.54, 25.4, 1},
  };
  for (int f = 1; f <= 4; ++f) {
    for (int t = 1; t <= 4; ++t) {
      EXPECT_NEAR(LengthUnitFactor(f, t), table[f - 1][t - 1], table[f - 1][t - 1] * 1e-9) << f << "->" << t;
      EXPECT_NEAR(LengthUnitFactorSingle(f, t), table[f - 1][t - 1], table[f - 1][t - 1] * 1e-6);
    }
  }
  // Exact equality is asked here, so a factor that is merely close, such as one carrying the
  // rounding of an extra multiplication, would fail.
  EXPECT_EQ(LengthUnitFactor(2, 3), 10.0);
  EXPECT_EQ(LengthUnitFactor(3, 2), 0.1);  // the double nearest to 1/10
  EXPECT_EQ(LengthUnitFactorSingle(3, 2), 0.1f);
}

TEST(UnitFactors, ForceTable) {
  // Rows from, columns to: T, kG, g, kN, N, kip.
  const double table[6][6] = {
      {1, 1000, 1000000, 9.80665, 9806.65, 2.204732464},
      {0.001, 1, 1000, 0.00980665, 9.80665, 0.002204732464},
      {0.000001, 0.001, 1, 0.00000980665, 0.00980665, 0.000002204732464},
      {0.1019716213, 101.9716213, 101971.6213, 1, 1000, 0.2248201439},
      {0.0001019716213, 0.1019716213, 101.9716213, 0.001, 1, 0.0002248201439},
      {0.4535697715, 453.5697715, 453569.7715, 4.448, 4448, 1},
  };
  // The last row rests on 4.448 kN: 4.448 / 9.80665 = 0.4535697715 T, and its inverse is
  // 2.204732464. A finer value for the kip would miss the 1e-9 tolerance.
  for (int f = 1; f <= 6; ++f) {
    for (int t = 1; t <= 6; ++t) {
      EXPECT_NEAR(ForceUnitFactor(f, t), table[f - 1][t - 1], table[f - 1][t - 1] * 1e-9) << f << "->" << t;
      EXPECT_NEAR(ForceUnitFactorSingle(f, t), table[f - 1][t - 1], table[f - 1][t - 1] * 1e-6);
      // There and back multiply to 1.
      EXPECT_NEAR(ForceUnitFactor(f, t) * ForceUnitFactor(t, f), 1.0, 1e-15);
    }
  }
  // The tolerance is half a unit in the last printed decimal.
  EXPECT_NEAR(ForceUnitFactor(4 /*kN*/, 2 /*kG*/), 101.9716213, 5e-8);
  EXPECT_EQ(ForceUnitFactor(2, 4), 0.00980665);
  EXPECT_EQ(ForceUnitFactor(2, 5), 9.80665);
}

TEST(UnitFactors, OutsideCodesGiveOne) {
  for (int code : {0, 5, 7, 255, -1}) {
    EXPECT_EQ(LengthUnitFactor(code, 2), 1.0) << code;
    EXPECT_EQ(LengthUnitFactor(1, code == 5 ? 5 : code), 1.0);
  }
  // Code 5 is left out here because it is a valid force unit, while for lengths it is already
  // outside.
  for (int code : {0, 7, -3}) {
    EXPECT_EQ(ForceUnitFactor(code, 1), 1.0);
    EXPECT_EQ(ForceUnitFactor(4, code), 1.0);
    EXPECT_EQ(ForceUnitFactorSingle(code, 2), 1.0f);
    EXPECT_EQ(StressUnitFactor(code, 2), 1.0f);
  }
  // Stress codes end at 3, so 4 gives the neutral factor.
  EXPECT_EQ(StressUnitFactor(1, 4), 1.0f);
}

TEST(UnitFactors, StressTable) {
  const double table[3][3] = {
      {1, 0.1, 0.00980665},
      {10, 1, 0.0980665},
      {101.9716213, 10.19716213, 1},
  };
  for (int f = 1; f <= 3; ++f) {
    for (int t = 1; t <= 3; ++t) {
      EXPECT_NEAR(StressUnitFactor(f, t), table[f - 1][t - 1], table[f - 1][t - 1] * 1e-6) << f << "->" << t;
    }
  }
}

TEST(InterpolateLinear, InsideOutsideAndDegenerate) {
  struct Case {
    double x1, x2, x, y1, y2, y;
  } cases[] = {
      {0, 10, 5, 0, 100, 50},
      {0, 10, 15, 0, 100, 150},  // extrapolation
      {2, 4, 1, 10, 20, 5},
      {1, 1, 1, 7, 9, 7},  // x = x1 = x2: y1 without dividing
      {1, 1, 3, 7, 9, 7},  // no line through one abscissa: y1, never infinity
      {3, 1, 3, -4, 8, -4},
  };
  // Extrapolation follows the same line: for 2, 4 and x = 1 it is 10 + (1 - 2) * (20 - 10) / (4 -
  // 2) = 5.
  for (auto& c : cases) EXPECT_DOUBLE_EQ(InterpolateLinear(c.x1, c.x2, c.x, c.y1, c.y2), c.y) << c.x;
}

TEST(RaiseToPower, CallersValuesAndTheSignOfANegativeBase) {
  struct Case {
    double base, exponent, result;
  } cases[] = {
      {0, 0, 0},        {0, 3, 0},         {0, -1, 0},
      {20, 2, 400},     {16, 0.5, 4},      {2100.0 / 2.1e6, 0.5, std::sqrt(0.001)},
      {81, 0.25, 3},    {-2, 3, -8},       {-2, 2, 4},
      {-2, -1, -0.5},   {2, -2, 0.25},
  };
  // A zero base gives 0 for any exponent in the table, where std::pow would give 1 for 0^0 and
  // infinity for 0^-1.
  for (auto& c : cases) EXPECT_DOUBLE_EQ(RaiseToPower(c.base, c.exponent), c.result) << c.base << "^" << c.exponent;
  // A negative base with a fractional exponent has no real result and comes back as NaN.
  EXPECT_TRUE(std::isnan(RaiseToPower(-16, 0.5)));
}

}  // namespace
}  // namespace zeb
