#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calculators/loads/tests/exact_cantilever.h"
#include "calculators/loads/wind_load.h"
#include "combination/tests/report_golden.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"

namespace zeb {
namespace {

using combinationtest::ExpectGolden;
using combinationtest::ReadText;
using combinationtest::TempFolder;
using loadstest::ExactCantilever;
namespace fs = std::filesystem;

// The number a result cell or report field holds; NaN when it holds none.
double Number(std::string_view text) {
  double v = NAN;
  return ReadTypedNumber(text, v) ? v : NAN;
}

TEST(WindZones, StandardPressureByZoneAndSubZone) {
  struct Case {
    int zone, subZone;
    double Wo;
  } const cases[] = {{1, 1, 55}, {1, 2, 65}, {2, 2, 95}, {2, 1, 83}, {2, 0, 95}, {3, 1, 110}, {3, 2, 125},
                     {4, 1, 155}, {4, 2, 155}, {5, 1, 185}, {5, 0, 185},
                     // sub-zone C (3) shows no sub-zone in the form and takes the B value
                     {2, 3, 95}, {6, 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(StandardWindPressure(c.zone, c.subZone), c.Wo) << c.zone << "/" << c.subZone;
}

TEST(WindZones, LimitFrequencyByZoneAndKind) {
  EXPECT_EQ(LimitFrequencyText(1, kWindConcrete), "1.1");
  EXPECT_EQ(LimitFrequencyText(2, kWindConcrete), "1.3");
  EXPECT_EQ(LimitFrequencyText(5, kWindConcrete), "1.9");
  EXPECT_EQ(LimitFrequencyText(2, kWindSteel), "4.1");
  EXPECT_EQ(LimitFrequencyText(3, kWindSteel), "5.0");
  EXPECT_EQ(LimitFrequencyText(5, kWindSteel), "5.9");
  EXPECT_EQ(LimitFrequencyText(kWindZoneOther, kWindSteel), "");
}

TEST(WindFactors, PressureHeightFactorOfTheThreeTerrains) {
  // 1.844·(10/300)^0.18 = 1.844·e^(0.18·ln(1/30)) = 1.844·0.54215 = 0.99972
  EXPECT_NEAR(PressureHeightFactor(2, 10), 0.99972, 5e-6);
  EXPECT_NEAR(PressureHeightFactor(1, 10), 1.17503, 5e-6);
  EXPECT_NEAR(PressureHeightFactor(3, 10), 0.65642, 5e-6);
  EXPECT_NEAR(PressureHeightFactor(2, 300), 1.844, 1e-12);  // at the gradient height
  // The standard's table starts at 3 m and holds that value below it.
  for (double z : {3.0, 2.0, 0.2, 0.0, -5.0}) EXPECT_DOUBLE_EQ(PressureHeightFactor(2, z), PressureHeightFactor(2, 3));
  EXPECT_GT(PressureHeightFactor(2, 3.01), PressureHeightFactor(2, 3));
}

TEST(WindFactors, PressureHeightFactorBelowThreeMetresKeepsTheThreeMetreValue) {
  // Terrain C: 1.844·(3/400)^0.28 = 1.844·e^(0.28·(−4.89285)) = 1.844·0.25412 = 0.46860;
  // at 1 m the formula alone would give 1.844·(1/400)^0.28 = 1.844·0.18682 = 0.34450.
  EXPECT_NEAR(PressureHeightFactor(3, 3), 0.46860, 5e-5);
  EXPECT_NEAR(PressureHeightFactor(3, 1), 0.46860, 5e-5);
  // Terrain A at 0.5 m: 1.844·(3/250)^0.14 = 1.844·e^(0.14·(−4.42285)) = 1.844·0.53838 = 0.99276
  EXPECT_NEAR(PressureHeightFactor(1, 0.5), 0.99276, 5e-5);
  // A sweep over the three terrains: never below the 3 m value, never falling with height.
  for (int terrain = 1; terrain <= 3; ++terrain) {
    double last = 0;
    for (double z = -6; z <= 60; z += 0.25) {
      const double k = PressureHeightFactor(terrain, z);
      EXPECT_GE(k, PressureHeightFactor(terrain, 3)) << terrain << " " << z;
      EXPECT_GE(k, last) << terrain << " " << z;
      last = k;
    }
  }
}

TEST(WindFactors, PulsationFactorAtTenMetresAndClamped) {
  EXPECT_NEAR(PulsationFactor(1, 10), 0.303, 1e-12);
  EXPECT_NEAR(PulsationFactor(2, 10), 0.486, 1e-12);
  EXPECT_NEAR(PulsationFactor(3, 10), 0.684, 1e-12);
  // 0.486·(0.02)^(−0.09) = 0.486·1.4221
  EXPECT_NEAR(PulsationFactor(2, 0.1), 0.486 * std::pow(0.02, -0.09), 1e-12);
  EXPECT_DOUBLE_EQ(PulsationFactor(3, -1), PulsationFactor(3, 0.2));
}

TEST(WindFactors, CorrelationFactorInterpolatesAndClamps) {
  struct Case {
    double chi, rho, nu;
  } const cases[] = {
      {30, 20, 0.745},    // row ρ 20 exact: (0.76 + 0.73)/2
      {16.5, 30, 0.737},  // ρ 20: 0.767, ρ 40: 0.707, halfway: 0.737
      {3, 0.05, 0.95},    // below both axes: first entry
      {500, 200, 0.38},   // above both: last entry
      {40, 10, 0.77},     // exact hit on both axes
      {350, 0.1, 0.56},
  };
  for (const Case& c : cases) EXPECT_NEAR(CorrelationFactor(c.chi, c.rho), c.nu, 1e-9) << c.chi << "," << c.rho;
}

TEST(WindFactors, DynamicFactorCurves) {
  // halfway between 1.586046591 (0.05) and 1.656619892 (0.06)
  EXPECT_NEAR(DynamicFactor(kWindConcrete, 0.055), 1.62133, 5e-6);
  EXPECT_DOUBLE_EQ(DynamicFactor(kWindConcrete, 0.10), 1.909802038);
  EXPECT_DOUBLE_EQ(DynamicFactor(kWindSteel, 0.10), 2.426654013);
  EXPECT_DOUBLE_EQ(DynamicFactor(kWindConcrete, 0.25), 2.169023086);
  EXPECT_DOUBLE_EQ(DynamicFactor(kWindConcrete, -0.1), 1.123494537);
  EXPECT_DOUBLE_EQ(DynamicFactor(kWindSteel, 0.0), 1.142939707);
}

TEST(WindFactors, UniformCantileverOfThreeStoreys) {
  // m = 3000/9.9 = 303.03 t/m; sqrt(1e5/m) = 18.166; f1 = 18.166·1.87510²/(2π·9.9²) = 0.10372;
  // f_i scale with β_i²: f2 = 0.10372·(4.69409/1.87510)² = 0.650, f3 = 0.10372·(7.85476/1.87510)² = 1.820
  const std::vector<double> h = {0, 3.3, 3.3, 3.3};
  const CantileverModes m = UniformCantileverModel(h, 1e5, 3000 / 9.9, kUniformCantilever);
  EXPECT_EQ(FloatToField(3, m.f[1]), "0.104");
  EXPECT_EQ(FloatToField(3, m.f[2]), "0.650");
  EXPECT_EQ(FloatToField(3, m.f[3]), "1.820");
  // At the free end every mode reaches twice its σ' in size, sign alternating:
  // 2·1.36222 = 2.72444, −2·0.98187 = −1.96374, 2·1.00078 = 2.00155.
  EXPECT_NEAR(m.y[3][1], 2.72444, 5e-5);
  EXPECT_NEAR(m.y[3][2], -1.96374, 5e-5);
  EXPECT_NEAR(m.y[3][3], 2.00155, 5e-5);
}

// The constants are the cantilever's own: β 1.87510, 4.69409, 7.85476 and
// σ' 1.36222, 0.98187, 1.00078. Rounded to 7.86 and 1.0, the third mode's top
// ordinate came out 1.006 where 2.002 is due (ch 7.86 is about 1,300, so the
// last digits of σ' decide the ordinate), and the second's −2.066 for −1.964.
TEST(WindFactors, UniformCantileverConstantsSolveTheFrequencyEquation) {
  const ExactCantilever exact;
  const double beta[] = {1.87510407, 4.69409113, 7.85475744};
  const double sigma[] = {1.36222056, 0.98186754, 1.00077611};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(exact.beta[i], beta[i], 1e-8) << i;
    EXPECT_NEAR(exact.sigma[i], sigma[i], 1e-8) << i;
    EXPECT_NEAR(kUniformCantilever.beta[i], exact.beta[i], 1e-12) << i;
    EXPECT_NEAR(kUniformCantilever.sigma[i], exact.sigma[i], 1e-12) << i;
  }
}

// Every storey of every mode within 0.5 % of the exact ordinate, over
// buildings of 1 to 60 storeys of equal and of mixed heights, and the
// frequencies in the ratio of the β_i².
TEST(WindFactors, SweepUniformCantileverModesAreTheExactOnes) {
  const ExactCantilever exact;
  for (int n : {1, 2, 3, 5, 10, 21, 40, 60})
    for (bool mixed : {false, true}) {
      std::vector<double> h(n + 1, 3.3);
      h[0] = 0;
      if (mixed)
        for (int j = 1; j <= n; ++j) h[j] = j == 1 ? 4.5 : 2.8 + 0.1 * (j % 5);
      double H = 0;
      for (int j = 1; j <= n; ++j) H += h[j];
      const CantileverModes m = UniformCantileverModel(h, 6e9, 1000 * n / H, kUniformCantilever);
      for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(m.f[i] / m.f[1], std::pow(exact.beta[i - 1] / exact.beta[0], 2), 1e-9) << n << " " << i;
        double level = 0;
        for (int j = 1; j <= n; ++j) {
          level += h[j];
          const double want = exact.Y(i, level / H);
          EXPECT_NEAR(m.y[j][i], want, 0.005 * std::fabs(want) + 1e-9) << n << " " << mixed << " " << i << " " << j;
        }
      }
    }
}

TEST(WindFactors, EpsilonOfTheDynamicFactor) {
  // sqrt(1.2·0.95·1000)/(940·0.5) = 33.764/470
  EXPECT_NEAR(std::sqrt(1.2 * 95.0 / 100 * 1000) / (940 * 0.5), 0.071838, 5e-7);
}

GridCells StaticGrid(int storeys, const char* height) {
  GridCells g;
  RebuildWindGrid(g, storeys, 0, false);
  FillGridColumn(g, 1, height);
  return g;
}

TEST(StaticWind, OneStoreyOfTheHandWorkedExample) {
  TempFolder t;
  ScopedNoticeRecorder notices;
  GridCells g = StaticGrid(1, "3.3");
  WindInput in;  // terrain B, γ 1.2, Wo 95, D 30, Zo 0
  ASSERT_TRUE(ComputeStaticWind(in, g, t.path() / kWindReportFile));
  // q = 0.81888·1.2·95 = 93.350 daN/m2; e = q·3.3 = 308.06
  EXPECT_NEAR(PressureHeightFactor(2, 3.3) * 1.2 * 95, 93.350, 5e-4);
  EXPECT_EQ(g[1][4], "2.464");    // 308.06·0.8/100
  EXPECT_EQ(g[1][5], "1.848");    // 308.06·0.6/100
  EXPECT_EQ(g[1][6], "129.384");  // 1.4/100·308.06·30
  EXPECT_TRUE(notices.notices.empty());
}

TEST(StaticWind, EachStoreyUsesItsOwnCoefficientsAndHeightAboveTheFoot) {
  TempFolder t;
  GridCells g = StaticGrid(2, "3.3");
  g[2][2] = "1.0";
  g[2][3] = "0";
  WindInput in;
  in.Zo = 3.3;  // storey 1 then reaches 6.6 m, storey 2 9.9 m
  ASSERT_TRUE(ComputeStaticWind(in, g, t.path() / kWindReportFile));
  const double q1 = PressureHeightFactor(2, 6.6) * 1.2 * 95 * 3.3;
  const double q2 = PressureHeightFactor(2, 9.9) * 1.2 * 95 * 3.3;
  EXPECT_EQ(g[1][4], FloatToField(3, q1 * 0.8 / 100));
  EXPECT_EQ(g[2][4], FloatToField(3, q2 * 1.0 / 100));
  EXPECT_EQ(g[2][5], "0.000");
  EXPECT_EQ(g[2][6], FloatToField(3, q2 / 100 * 30));
}

TEST(StaticWind, ReportIsLineExact) {
  TempFolder t;
  GridCells g = StaticGrid(3, "3.3");
  WindInput in;
  ASSERT_TRUE(ComputeStaticWind(in, g, t.path() / kWindReportFile));
  ExpectGolden(t.path() / kWindReportFile, "gio_static.txt");
}

TEST(StaticWind, AReportThatCannotBeWrittenIsTold) {
  TempFolder t;
  ScopedNoticeRecorder notices;
  GridCells g = StaticGrid(1, "3.3");
  const auto path = t.path() / "missing-folder" / kWindReportFile;
  EXPECT_FALSE(ComputeStaticWind(WindInput{}, g, path));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không ghi được tệp tin " + path.string());
}

TEST(WindGrid, DynamicRebuildEmptiesAllButHeightsAndRestoresCoefficients) {
  GridCells g;
  RebuildWindGrid(g, 2, 3, true);
  ASSERT_EQ(g.size(), 3u);
  ASSERT_EQ(g[0].size(), 13u);  // 2·3 + 7
  EXPECT_EQ(g[0][6], "Biên độ 1");
  EXPECT_EQ(g[0][9], "P tĩnh KN chưa nhân γ");
  EXPECT_EQ(g[0][12], "P động 3 KN đã nhân γ");
  FillGridColumn(g, 1, "3.3");
  FillGridColumn(g, 2, "100000");
  g[1][4] = "1.2";
  RebuildWindGrid(g, 2, 1, true);
  EXPECT_EQ(g[0].size(), 9u);
  EXPECT_EQ(g[1][1], "3.3");
  EXPECT_EQ(g[1][2], "");
  EXPECT_EQ(g[1][4], "0.8");
  EXPECT_EQ(g[2][5], "0.6");
  // without the dynamic component only the coefficients are reset
  g = StaticGrid(1, "3.3");
  g[1][4] = "9.999";
  g[1][2] = "1.1";
  RebuildWindGrid(g, 1, 0, false);
  EXPECT_EQ(g[1][4], "9.999");
  EXPECT_EQ(g[1][2], "0.8");
}

// Three storeys of 3.3 m, 1000 t, EJ 1e5 with the uniform-mass model: f =
// 0.104, 0.650, 1.820 Hz against fL 1.3, so modes 1 and 2 give forces and
// mode 3 none.
struct DynamicFixture {
  GridCells grid, modes;
  WindInput in;
  DynamicFixture() {
    RebuildWindGrid(grid, 3, 3, true);
    RebuildModeGrid(modes, 3);
    FillGridColumn(grid, 1, "3.3");
    FillGridColumn(grid, 2, "100000");
    FillGridColumn(grid, 3, "1000");
    in.uniformModel = true;
    in.L = 5;
  }
};

TEST(DynamicWind, UniformModelGivesModesBelowTheLimitOnly) {
  TempFolder t;
  ScopedNoticeRecorder notices;
  DynamicFixture d;
  d.grid[2][12] = "stale";
  ASSERT_TRUE(ComputeDynamicWind(d.in, d.grid, d.modes, t.path() / kWindReportFile));
  EXPECT_EQ(d.modes[1][1], "0.104");
  EXPECT_EQ(d.modes[2][1], "0.650");
  EXPECT_EQ(d.modes[3][1], "1.820");
  EXPECT_EQ(d.grid[3][6], "2.724");  // 2·σ'1 = 2·1.36222
  for (int j = 1; j <= 3; ++j) {
    EXPECT_NE(d.grid[j][10], "") << j;
    EXPECT_NE(d.grid[j][11], "") << j;
    EXPECT_EQ(d.grid[j][12], "") << j;  // f3 > fL: no force, nothing stale left
  }
  // Static force of storey 1: (0.8 + 0.6)·k(3.3)·0.95·3.3·30 (no load factor)
  EXPECT_EQ(d.grid[1][9], FloatToField(3, 1.4 * PressureHeightFactor(2, 3.3) * 0.95 * 3.3 * 30));

  // Mode 1 by hand from the same numbers: ψ = Σ y·ζ·P·ν1 / Σ y²·M, Wp = M·ξ·ψ·y·γ
  const std::vector<double> h = {0, 3.3, 3.3, 3.3};
  const CantileverModes cm = UniformCantileverModel(h, 1e5, 3000 / 9.9, kUniformCantilever);
  const double nu1 = CorrelationFactor(9.9, 30);
  const double xi1 = DynamicFactor(kWindConcrete, std::sqrt(1.2 * 0.95 * 1000) / (940 * cm.f[1]));
  double top = 0, bottom = 0;
  for (int j = 1; j <= 3; ++j) {
    const double z = 3.3 * j;
    const double P = 1.4 * PressureHeightFactor(2, z) * 0.95 * 3.3 * 30;
    top += cm.y[j][1] * PulsationFactor(2, z) * P * nu1;
    bottom += cm.y[j][1] * cm.y[j][1] * 1000;
  }
  EXPECT_EQ(d.grid[3][10], FloatToField(3, 1000 * xi1 * top / bottom * cm.y[3][1] * 1.2));
  EXPECT_TRUE(notices.notices.empty());
}

// The three storeys of the fixture by the uniform-mass model against the same
// computation with the exact modes typed in (frequencies f_i = f1·(β_i/β1)²
// and ordinates worked from the frequency equation): every storey force of
// modes 1 and 2 (f2 = 0.650 Hz ≤ fL) agrees. The rounded constants left the
// second mode's column 13 to 16 % low.
TEST(DynamicWind, UniformModelForcesAreThoseOfTheExactModesTypedIn) {
  const ExactCantilever exact;
  TempFolder t;
  DynamicFixture model;
  ASSERT_TRUE(ComputeDynamicWind(model.in, model.grid, model.modes, t.path() / kWindReportFile));
  DynamicFixture typed;
  typed.in.uniformModel = false;
  // m = 3000/9.9 t/m: f_i = sqrt(1e5·9.9/3000)·β_i²/(2π·9.9²)
  for (int i = 1; i <= 3; ++i) {
    const double b = exact.beta[i - 1];
    typed.modes[i][1] = ShortestText(std::sqrt(1e5 * 9.9 / 3000) * b * b / (2 * std::numbers::pi * 9.9 * 9.9));
    for (int j = 1; j <= 3; ++j) typed.grid[j][5 + i] = ShortestText(exact.Y(i, j / 3.0));
  }
  ASSERT_TRUE(ComputeDynamicWind(typed.in, typed.grid, typed.modes, t.path() / kWindReportFile));
  for (int j = 1; j <= 3; ++j)
    for (int c : {10, 11}) {
      const double want = Number(typed.grid[j][c]);
      EXPECT_NE(want, 0) << j << " " << c;
      EXPECT_NEAR(Number(model.grid[j][c]), want, 0.005 * std::fabs(want) + 0.002) << j << " " << c;
    }
}

TEST(DynamicWind, ReportIsLineExact) {
  TempFolder t;
  DynamicFixture d;
  d.in.modeCountText = "3";
  ASSERT_TRUE(ComputeDynamicWind(d.in, d.grid, d.modes, t.path() / kWindReportFile));
  ExpectGolden(t.path() / kWindReportFile, "gio_dynamic.txt");
  const std::vector<std::string> lines = SplitLines(ReadText(t.path() / kWindReportFile));
  // 26 head lines (with the line saying which forces carry γ), s = 3 mode
  // lines, then exactly N storey lines.
  ASSERT_EQ(lines.size(), 26u + 3u + 3u);
}

TEST(DynamicWind, FirstFrequencyAtOrAboveTheLimitGivesTheSingleTerm) {
  TempFolder t;
  DynamicFixture d;
  d.in.uniformModel = false;
  RebuildWindGrid(d.grid, 2, 1, true);
  RebuildModeGrid(d.modes, 1);
  FillGridColumn(d.grid, 1, "3.3");
  FillGridColumn(d.grid, 3, "1000");
  FillGridColumn(d.grid, 6, "1");
  d.modes[1][1] = "1.3";  // f1 = fL
  ASSERT_TRUE(ComputeDynamicWind(d.in, d.grid, d.modes, t.path() / kWindReportFile));
  const double nu1 = CorrelationFactor(6.6, 30);
  const double P2 = 1.4 * PressureHeightFactor(2, 6.6) * 0.95 * 3.3 * 30;
  // The load factor multiplies the single term as it does the modes' forces:
  // ζ(6.6) = 0.486·0.66^(−0.09) = 0.50452; ν1(χ 6.6, ρ 30) = 0.7568;
  // P2 = 1.4·1.844·0.022^0.18·0.95·3.3·30 = 1.4·0.92766·94.05 = 122.145 kN;
  // 0.50452·0.7568·122.145·1.2 = 55.965 kN (46.637 without γ).
  EXPECT_EQ(d.grid[2][8], FloatToField(3, PulsationFactor(2, 6.6) * nu1 * P2 * 1.2));
  EXPECT_NEAR(Number(d.grid[2][8]), 55.965, 0.005);
  EXPECT_NE(ReadText(t.path() / kWindReportFile).find("f1 >= fL: P.động1 = ζ(z)·ν1·P.tinh·γ"), std::string::npos);
}

// The load factor scales every force it multiplies: the static forces and
// the single term in proportion, each mode's force as γ·ξ(γ) (ξ takes γ
// through ε). The first frequency sweeps across fL: each side of the limit
// follows its own formula and none takes γ twice or not at all.
TEST(DynamicWind, LoadFactorScalesEveryForceItMultiplies) {
  for (double f1 : {0.3, 0.8, 1.2, 1.299, 1.3, 1.301, 2.0, 5.0}) {
    std::vector<std::vector<double>> forces;  // per γ: the static then the dynamic values of every storey
    const double gammas[] = {1.0, 1.2, 2.0};
    std::vector<double> xi;
    for (double gamma : gammas) {
      TempFolder t;
      DynamicFixture d;
      d.in.uniformModel = false;
      d.in.gamma = gamma;
      RebuildWindGrid(d.grid, 3, 1, true);
      RebuildModeGrid(d.modes, 1);
      FillGridColumn(d.grid, 1, "3.3");
      FillGridColumn(d.grid, 2, "100000");
      FillGridColumn(d.grid, 3, "1000");
      d.grid[1][6] = "0.2";
      d.grid[2][6] = "0.6";
      d.grid[3][6] = "1";
      d.modes[1][1] = FloatToField(3, f1);
      ASSERT_TRUE(ComputeDynamicWind(d.in, d.grid, d.modes, t.path() / kWindReportFile));
      std::vector<double> row;
      for (int j = 1; j <= 3; ++j) row.push_back(Number(d.grid[j][8]));
      forces.push_back(row);
      xi.push_back(DynamicFactor(kWindConcrete, std::sqrt(gamma * 0.95 * 1000) / (940 * f1)));
      GridCells g = StaticGrid(3, "3.3");
      WindInput s;
      s.gamma = gamma;
      ASSERT_TRUE(ComputeStaticWind(s, g, t.path() / kWindReportFile));
      for (int j = 1; j <= 3; ++j) forces.back().push_back(Number(g[j][6]));
    }
    const bool single = f1 >= 1.3;
    for (int k = 1; k < 3; ++k)
      for (int j = 0; j < 3; ++j) {
        const double scale = single ? gammas[k] : gammas[k] * xi[k] / xi[0];
        EXPECT_NEAR(forces[k][j], forces[0][j] * scale, 0.002 + 1e-4 * forces[k][j]) << f1 << " " << gammas[k];
        EXPECT_NEAR(forces[k][3 + j], forces[0][3 + j] * gammas[k], 0.002 + 1e-4 * forces[k][3 + j]);
      }
  }
}

// A value below 0 where none can be is refused where it is typed, the message
// naming the field (the form's caption, or the grid's column with its storey
// or mode), and nothing is written. A negative stiffness or mass used to give
// the root of a negative number, "NAN" forces in the grid and the report and
// a dynamic factor read before the start of its curve; a frequency of −0.5 Hz
// gave ε < 0 and the curve's first point, a top force of 93.7 kN where 0.5 Hz
// gives 145.1.
TEST(DynamicWind, NegativeInputsAreRefusedNamingTheField) {
  struct Case {
    const char* what;
    void (*spoil)(DynamicFixture&);
    const char* field;
  } const cases[] = {
      {"stiffness", [](DynamicFixture& d) { d.grid[1][2] = "-100000"; }, "Độ cứng KNm2 của tầng 1"},
      {"stiffness above", [](DynamicFixture& d) { d.grid[3][2] = "-1"; }, "Độ cứng KNm2 của tầng 3"},
      {"mass", [](DynamicFixture& d) { d.grid[2][3] = "-1000"; }, "Khối lượng Tấn của tầng 2"},
      {"height", [](DynamicFixture& d) { d.grid[2][1] = "-3.3"; }, "Chiều cao m của tầng 2"},
      {"frequency",
       [](DynamicFixture& d) {
         d.in.uniformModel = false;
         FillGridColumn(d.grid, 6, "1");
         d.modes[1][1] = "-0.5";
         d.modes[2][1] = "0.9";
         d.modes[3][1] = "2";
       },
       "Tần số 1/s của dạng 1"},
      {"load factor", [](DynamicFixture& d) { d.in.gamma = -1.2; }, "Hệ số vượt tải"},
      {"pressure", [](DynamicFixture& d) { d.in.Wo = -95; }, "Áp lực Wo (daN/m2)"},
      {"width", [](DynamicFixture& d) { d.in.D = -30; }, "Bề rộng đón gió (m)"},
      {"limit frequency", [](DynamicFixture& d) { d.in.fL = -1.3; }, "Tần số giới hạn fL (Hz)"},
      {"depth", [](DynamicFixture& d) { d.in.L = -5; }, "Chiều sâu CT (m)"},
      {"push coefficient", [](DynamicFixture& d) { d.grid[3][4] = "-0.8"; }, "c đẩy của tầng 3"},
      {"suction coefficient", [](DynamicFixture& d) { d.grid[2][5] = "-0.6"; }, "c hút của tầng 2"},
  };
  for (const Case& c : cases) {
    TempFolder t;
    ScopedNoticeRecorder notices;
    DynamicFixture d;
    c.spoil(d);
    const GridCells before = d.grid, modesBefore = d.modes;
    EXPECT_FALSE(ComputeDynamicWind(d.in, d.grid, d.modes, t.path() / kWindReportFile)) << c.what;
    ASSERT_EQ(notices.notices.size(), 1u) << c.what;
    EXPECT_EQ(notices.notices[0],
              std::string("Không tính được: ") + c.field + " nhỏ hơn 0. Hãy sửa số liệu rồi tính lại.");
    EXPECT_EQ(d.grid, before) << c.what;
    EXPECT_EQ(d.modes, modesBefore) << c.what;
    EXPECT_FALSE(std::filesystem::exists(t.path() / kWindReportFile)) << c.what;
  }
}

// The fields the static component reads are held to the same rule. The two
// coefficients are sizes, added: the standard's tables give the leeward one
// as −0.6, and typed so it cut the storey's total from (0.8 + 0.6)·q·h·D to
// (0.8 − 0.6)·q·h·D, a seventh, with success.
TEST(StaticWind, NegativeInputsAreRefusedNamingTheField) {
  struct Case {
    const char* what;
    void (*spoil)(WindInput&, GridCells&);
    const char* field;
  } const cases[] = {
      {"height", [](WindInput&, GridCells& g) { g[2][1] = "-3.3"; }, "Chiều cao của tầng 2"},
      {"load factor", [](WindInput& in, GridCells&) { in.gamma = -1.2; }, "Hệ số vượt tải"},
      {"pressure", [](WindInput& in, GridCells&) { in.Wo = -95; }, "Áp lực Wo (daN/m2)"},
      {"width", [](WindInput& in, GridCells&) { in.D = -30; }, "Bề rộng đón gió (m)"},
      {"push coefficient", [](WindInput&, GridCells& g) { g[1][2] = "-0.8"; }, "c đẩy của tầng 1"},
      {"suction coefficient", [](WindInput&, GridCells& g) { g[2][3] = "-0.6"; }, "c hút của tầng 2"},
  };
  for (const Case& c : cases) {
    TempFolder t;
    ScopedNoticeRecorder notices;
    GridCells g = StaticGrid(3, "3.3");
    WindInput in;
    c.spoil(in, g);
    const GridCells before = g;
    EXPECT_FALSE(ComputeStaticWind(in, g, t.path() / kWindReportFile)) << c.what;
    ASSERT_EQ(notices.notices.size(), 1u) << c.what;
    EXPECT_EQ(notices.notices[0],
              std::string("Không tính được: ") + c.field + " nhỏ hơn 0. Hãy sửa số liệu rồi tính lại.");
    EXPECT_EQ(g, before) << c.what;
    EXPECT_FALSE(std::filesystem::exists(t.path() / kWindReportFile)) << c.what;
  }
}

// No number typed into any field of either component gives a result that is
// not a number or out of range, nor reads a table outside its entries: each
// field in turn takes every sign, zero and the extremes a field accepts, on
// the uniform-mass model and on typed modes; the computation either refuses
// it with one message and writes nothing, or fills every result with a
// number, and every dynamic factor it reports lies on its curve.
TEST(DynamicWind, SweepNoTypedValueGivesNaNOrReadsOutsideATable) {
  const char* values[] = {"-1e300", "-100000", "-1", "-0.5", "0", "0.5", "1", "3.3", "1000", "1e300", "abc", ""};
  enum Field { kHeight, kStiffness, kMass, kPush, kSuck, kOrdinate, kFrequency, kGamma, kWo, kD, kL, kZo, kFL, kCount };
  const auto isNumber = [](const std::string& text) {
    double v = 0;
    return !text.empty() && ParseDouble(text, v) && std::isfinite(v);
  };
  for (bool dynamic : {true, false})
    for (bool model : {true, false})
      for (int field = 0; field < kCount; ++field)
        for (int storey : {1, 3})
          for (const char* value : values) {
            if (!dynamic && model) continue;
            const std::string at = std::string(dynamic ? "dynamic " : "static ") + (model ? "model " : "typed ") +
                                   std::to_string(field) + " storey " + std::to_string(storey) + " value " + value;
            TempFolder t;
            ScopedNoticeRecorder notices;
            DynamicFixture d;
            d.in.uniformModel = model;
            if (!dynamic) d.grid = StaticGrid(3, "3.3");
            if (dynamic && !model) {
              d.modes[1][1] = "0.5";
              d.modes[2][1] = "0.9";
              d.modes[3][1] = "2";
              for (int j = 1; j <= 3; ++j)
                for (int i = 1; i <= 3; ++i) d.grid[j][5 + i] = FloatToField(3, 0.3 * j * (i == 2 ? -1 : 1) + 0.1 * i);
            }
            const double v = Number(value);
            // A typed field's text that is no number never reaches the
            // computation (ReadWindInput refuses it, tested apart).
            if (field >= kGamma && std::isnan(v)) continue;
            const int cp = dynamic ? 4 : 2;
            switch (field) {
              case kHeight: d.grid[storey][1] = value; break;
              case kStiffness: if (dynamic) d.grid[storey][2] = value; break;
              case kMass: if (dynamic) d.grid[storey][3] = value; break;
              case kPush: d.grid[storey][cp] = value; break;
              case kSuck: d.grid[storey][cp + 1] = value; break;
              case kOrdinate: if (dynamic) d.grid[storey][5 + storey] = value; break;
              case kFrequency: if (dynamic) d.modes[storey][1] = value; break;
              case kGamma: d.in.gamma = v; break;
              case kWo: d.in.Wo = v; break;
              case kD: d.in.D = v; break;
              case kL: d.in.L = v; break;
              case kZo: d.in.Zo = v; break;
              case kFL: d.in.fL = v; break;
            }
            const fs::path report = t.path() / kWindReportFile;
            const bool done = dynamic ? ComputeDynamicWind(d.in, d.grid, d.modes, report)
                                      : ComputeStaticWind(d.in, d.grid, report);
            if (!done) {
              EXPECT_EQ(notices.notices.size(), 1u) << at;
              EXPECT_FALSE(fs::exists(report)) << at;
              continue;
            }
            EXPECT_TRUE(notices.notices.empty()) << at;
            const std::string text = ReadText(report);
            EXPECT_EQ(text.find("NAN"), std::string::npos) << at;
            EXPECT_EQ(text.find("INF"), std::string::npos) << at;
            if (!dynamic) {
              for (int j = 1; j <= 3; ++j)
                for (int c = 4; c <= 6; ++c) EXPECT_TRUE(isNumber(d.grid[j][c])) << at << " " << j << " " << c;
              continue;
            }
            for (int j = 1; j <= 3; ++j) {
              EXPECT_TRUE(isNumber(d.grid[j][9])) << at << " " << j;
              // The first dynamic column always holds a force: the single
              // term or mode 1 (f1 is at most fL whenever it is not the single term).
              EXPECT_TRUE(isNumber(d.grid[j][10])) << at << " " << j;
              for (int c = 11; c <= 12; ++c)
                EXPECT_TRUE(d.grid[j][c].empty() || isNumber(d.grid[j][c])) << at << " " << j << " " << c;
            }
            // The mode lines of the report: ν and ξ, each within its table.
            const std::vector<std::string> lines = SplitLines(text);
            std::size_t k = 0;
            while (k < lines.size() && lines[k].find("tương quan") == std::string::npos) ++k;
            ASSERT_LT(k + 3, lines.size()) << at;
            for (std::size_t i = k + 1; i <= k + 3; ++i) {
              const std::string& line = lines[i];
              ASSERT_GE(line.size(), 24u) << at;
              const double nu = Number(line.substr(line.size() - 24, 12)), xi = Number(line.substr(line.size() - 12));
              EXPECT_TRUE(nu >= 0.38 && nu <= 1.0) << at << ": " << line;
              EXPECT_TRUE(xi >= 1.123 && xi <= 2.188) << at << ": " << line;
            }
          }
}


TEST(DynamicWind, DivisionsByZeroAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    void (*spoil)(DynamicFixture&);
    const char* notice;
  } const cases[] = {
      {"no height", [](DynamicFixture& d) { FillGridColumn(d.grid, 1, "0"); },
       "Không tính được: tổng chiều cao các tầng H bằng 0. Hãy sửa số liệu rồi tính lại."},
      {"no mass", [](DynamicFixture& d) { FillGridColumn(d.grid, 3, "0"); },
       "Không tính được: tổng khối lượng các tầng ΣM bằng 0. Hãy sửa số liệu rồi tính lại."},
      {"zero frequency",
       [](DynamicFixture& d) {
         d.in.uniformModel = false;
         d.modes[1][1] = "0.5";
         d.modes[2][1] = "0";
         d.modes[3][1] = "2";
       },
       "Không tính được: tần số dạng 2 bằng 0. Hãy sửa số liệu rồi tính lại."},
      {"zero ordinates",
       [](DynamicFixture& d) {
         d.in.uniformModel = false;
         d.modes[1][1] = "0.5";
         d.modes[2][1] = "0.9";
         d.modes[3][1] = "2";
         FillGridColumn(d.grid, 6, "1");
         FillGridColumn(d.grid, 7, "0");
       },
       "Không tính được: tổng y²·M của dạng 2 bằng 0. Hãy sửa số liệu rồi tính lại."},
      // Σ y²·M beyond every number: 1e300 t at an ordinate of 1e5 makes it
      // 1e310, ψ = Σ y·ζ·P·ν / ∞ came out 0 and every force of every mode
      // was written as 0.000 with success.
      {"modal mass beyond range",
       [](DynamicFixture& d) {
         d.in.uniformModel = false;
         d.modes[1][1] = "0.5";
         d.modes[2][1] = "0.9";
         d.modes[3][1] = "2";
         for (int i = 1; i <= 3; ++i) FillGridColumn(d.grid, 5 + i, "0.5");
         d.grid[3][3] = "1e300";
         d.grid[3][6] = "1e5";
       },
       "Không tính được: số liệu quá lớn, kết quả không phải là số. Hãy sửa số liệu rồi tính lại."},
  };
  for (const Case& c : cases) {
    TempFolder t;
    ScopedNoticeRecorder notices;
    DynamicFixture d;
    c.spoil(d);
    const GridCells before = d.grid;
    EXPECT_FALSE(ComputeDynamicWind(d.in, d.grid, d.modes, t.path() / kWindReportFile)) << c.what;
    ASSERT_EQ(notices.notices.size(), 1u) << c.what;
    EXPECT_EQ(notices.notices[0], c.notice);
    EXPECT_EQ(d.grid, before) << c.what;
    EXPECT_FALSE(std::filesystem::exists(t.path() / kWindReportFile)) << c.what;
  }
}

// Ten storeys of 3.3 m, terrain B, Wo 95 daN/m², γ 1.2, D 30 m, c 0.8 + 0.6:
// storey j at z = 3.3·j takes 1.4/100 · 1.844·(z/300)^0.18 · 1.2·95 · 3.3·30 kN,
// 1,710.93 kN in all (storey 5 at 16.5 m: k = 1.0940, 172.86 kN).
// A height typed "3,3" is 3.3 and a push coefficient "0,8" is 0.8: they used
// to be taken as 0 (the storey lost its force and those above were lowered:
// 1,515.10 kN in all). An empty or unreadable cell, or a storey left empty by
// a raised storey count, is refused naming its column and storey, and
// nothing is written.
TEST(StaticWind, NumbersTypedWithADecimalCommaAreReadAndEmptyCellsRefused) {
  const auto hand = [](int j) {
    return 1.4 / 100 * 1.844 * std::pow(3.3 * j / 300, 0.18) * 1.2 * 95 * 3.3 * 30;
  };
  double total = 0;
  for (int j = 1; j <= 10; ++j) total += hand(j);
  ASSERT_NEAR(total, 1710.93, 0.01);
  struct Case {
    int row, col;
    const char* text;
    const char* refusal;  // nullptr: read as the point
  } const cases[] = {
      {5, 1, "3,3", nullptr},
      {5, 1, " 3,3 ", nullptr},
      {5, 2, "0,8", nullptr},
      {10, 3, "0,60", nullptr},
      {5, 1, "", "Không tính được: Chiều cao của tầng 5 chưa có số liệu. Hãy nhập số liệu rồi tính lại."},
      {5, 1, "  ", "Không tính được: Chiều cao của tầng 5 chưa có số liệu. Hãy nhập số liệu rồi tính lại."},
      {5, 2, "abc", "Không tính được: c đẩy của tầng 5 \"abc\" không phải là số. Hãy sửa số liệu rồi tính lại."},
      {7, 3, "0.6.", "Không tính được: c hút của tầng 7 \"0.6.\" không phải là số. Hãy sửa số liệu rồi tính lại."},
      {2, 1, "3 3", "Không tính được: Chiều cao của tầng 2 \"3 3\" không phải là số. Hãy sửa số liệu rồi tính lại."},
      {2, 1, "1.000,5",
       "Không tính được: Chiều cao của tầng 2 \"1.000,5\" không phải là số. Hãy sửa số liệu rồi tính lại."},
  };
  for (const Case& c : cases) {
    const std::string at = std::to_string(c.row) + "/" + std::to_string(c.col) + " \"" + c.text + "\"";
    TempFolder t;
    ScopedNoticeRecorder notices;
    GridCells g = StaticGrid(10, "3.3");
    g[c.row][c.col] = c.text;
    const GridCells before = g;
    const bool done = ComputeStaticWind(WindInput{}, g, t.path() / kWindReportFile);
    if (c.refusal) {
      EXPECT_FALSE(done) << at;
      EXPECT_EQ(notices.notices, std::vector<std::string>{c.refusal}) << at;
      EXPECT_EQ(g, before) << at;
      EXPECT_FALSE(fs::exists(t.path() / kWindReportFile)) << at;
      continue;
    }
    ASSERT_TRUE(done) << at;
    EXPECT_TRUE(notices.notices.empty()) << at;
    double sum = 0;
    for (int j = 1; j <= 10; ++j) {
      EXPECT_NEAR(Number(g[j][6]), hand(j), 0.0006) << at << " storey " << j;
      sum += Number(g[j][6]);
    }
    EXPECT_NEAR(sum, 1710.93, 0.01) << at;
    // The report carries the same storey, its height as typed.
    EXPECT_NE(ReadText(t.path() / kWindReportFile).find(FloatToField(3, hand(c.row))), std::string::npos) << at;
  }
  // Storeys 6 to 10 of a count raised from 5 are empty until typed.
  GridCells g = StaticGrid(5, "3.3");
  RebuildWindGrid(g, 10, 0, false);
  TempFolder t;
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(ComputeStaticWind(WindInput{}, g, t.path() / kWindReportFile));
  EXPECT_EQ(notices.notices, std::vector<std::string>{
                                 "Không tính được: Chiều cao của tầng 6 chưa có số liệu. Hãy nhập số liệu rồi tính lại."});
}

// Every field of the form a computation reads, in both layouts, given the
// texts engineers type: "3,3", " 3.3 " and "3.3" are 3.3; "", "abc", "3 3",
// "3,3.0" and "1,000" (1 or 1000?) are refused naming the field; the counts
// take whole numbers from 1 only.
TEST(WindInputTexts, SweepEveryFieldIsReadAsTypedOrRefusedNamingIt) {
  struct Field {
    std::string WindTexts::*text;
    double WindInput::*value;  // nullptr for the counts
    const char* caption;
    bool dynamicOnly;
  } const fields[] = {
      {&WindTexts::Wo, &WindInput::Wo, kWindPressureCaption, false},
      {&WindTexts::gamma, &WindInput::gamma, kWindLoadFactorCaption, false},
      {&WindTexts::D, &WindInput::D, kWindWidthCaption, false},
      {&WindTexts::Zo, &WindInput::Zo, kWindFootCaption, false},
      {&WindTexts::L, &WindInput::L, kWindDepthCaption, true},
      {&WindTexts::fL, &WindInput::fL, kWindLimitFrequencyCaption, true},
      {&WindTexts::storeys, nullptr, kWindStoreyCountCaption, false},
      {&WindTexts::modes, nullptr, kWindModeCountCaption, true},
  };
  for (bool dynamic : {false, true})
    for (const Field& f : fields)
      for (const char* text : {"3,3", " 3.3 ", "3.3", "", "abc", "3 3", "3,3.0", " 7 ", "0,5", "1,000", "0,125"}) {
        const std::string at = std::string(dynamic ? "dynamic " : "static ") + f.caption + " \"" + text + "\"";
        ScopedNoticeRecorder notices;
        WindTexts t;
        t.*f.text = text;
        WindInput in;
        in.Wo = in.gamma = in.D = in.Zo = in.L = in.fL = -12345;  // never left so when read
        const bool read = ReadWindInput(t, dynamic, in);
        if (f.dynamicOnly && !dynamic) {
          EXPECT_TRUE(read) << at;  // a field this layout does not read
          continue;
        }
        const std::string s = text;
        double want = NAN;
        if (f.value) {
          if (s == "3,3" || s == " 3.3 " || s == "3.3") want = 3.3;
          if (s == " 7 ") want = 7;
          if (s == "0,5") want = 0.5;
          if (s == "0,125") want = 0.125;
        } else if (s == " 7 ") {
          want = 7;
        }
        if (std::isnan(want)) {
          EXPECT_FALSE(read) << at;
          ASSERT_EQ(notices.notices.size(), 1u) << at;
          EXPECT_NE(notices.notices[0].find(std::string("Không tính được: ") + f.caption), std::string::npos)
              << at << ": " << notices.notices[0];
          continue;
        }
        ASSERT_TRUE(read) << at;
        EXPECT_TRUE(notices.notices.empty()) << at;
        if (f.value) {
          EXPECT_DOUBLE_EQ(in.*f.value, want) << at;
        }
      }
}

// The static column of the dynamic layout is the standard force (no load
// factor), its dynamic columns carry γ; the static layout's total carries γ
// too. Storey 3 of the fixture at 9.9 m: k = 1.844·(9.9/300)^0.18 = 0.99791,
// P = 1.4·0.99791·0.95·3.3·30 = 131.40 kN standard, 157.67 kN with γ 1.2
// in the static layout. The headers and Gio.txt say which is which.
TEST(DynamicWind, HeadersAndReportSayWhichForcesCarryTheLoadFactor) {
  const double k3 = 1.844 * std::pow(9.9 / 300, 0.18);
  const double standard = 1.4 * k3 * 0.95 * 3.3 * 30;
  TempFolder t;
  DynamicFixture d;
  ASSERT_TRUE(ComputeDynamicWind(d.in, d.grid, d.modes, t.path() / kWindReportFile));
  EXPECT_NEAR(Number(d.grid[3][9]), standard, 0.0006);
  EXPECT_EQ(d.grid[0][9], "P tĩnh KN chưa nhân γ");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.grid[0][9 + i], "P động " + std::to_string(i) + " KN đã nhân γ");
  EXPECT_NE(ReadText(t.path() / kWindReportFile)
                .find("  P.tinh chưa nhân hệ số vượt tải; P.động đã nhân hệ số vượt tải γ = 1.200"),
            std::string::npos);
  GridCells s = StaticGrid(3, "3.3");
  ASSERT_TRUE(ComputeStaticWind(WindInput{}, s, t.path() / kWindReportFile));
  EXPECT_NEAR(Number(s[3][6]), 1.2 * standard, 0.0006);
}

}  // namespace
}  // namespace zeb
