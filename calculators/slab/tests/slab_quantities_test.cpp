#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "calculators/slab/slab_design.h"

namespace zeb {
namespace {

// The form's defaults, worked by hand:
//   g = 0.22·2500 = 550; DL = 550 + 70 + 223.5 = 843.5; TL = 993.5; wb = 0.8·550 = 440
//   e1 = e2 = 110 − 30 − 20 − 10 = 50; sE = 25 + 50 = 75; sI = 100
//   F = (440·81/8)/0.1 = 44550; wbE = 8·44550·75/81/1000 = 330
//   fpi = 1395; Lt = 27; Δf = 0.0025·27·1395 = 94.1625; fa0 = (2790 − 94.1625)/2 = 1347.91875
//   Δa = 6·190000/27000 = 42.2222; fa = 1305.6965; fe = 0.82·fa = 1070.6712;
//   Pe = fe·140 N = 149893.97 N = 149893.97/9.80665 = 15284.93 kg
//   N = trunc(44550·9/15284.93 = 26.232) + 1 = 27 (the strip is L2 = 9 m wide)
//   Ic = 1000⁴/12; Kc = 4·28000·Ic/(3200 − 440) = 3.3816e12
//   C = (1 − 0.63·0.22)·220³·1000/3 = 3.0574e9; Kt = 18·C·28000/(9000·(8/9)³) = 2.4378e11
//   Kc' = 4·28000·Ic/3200 = 2.9167e12; Kec = 2·Kc·Kt/(2·Kc + Kt) = 2.3530e11
//   ceq = 1000·((Kec/2)/Kc')^0.25 = 448.15
TEST(SlabQuantities, DefaultsGiveTheHandWorkedValues) {
  const SlabQuantities q = ComputeSlabQuantities(SlabInputs{});
  EXPECT_DOUBLE_EQ(q.g, 550);
  EXPECT_DOUBLE_EQ(q.DL, 843.5);
  EXPECT_DOUBLE_EQ(q.TL, 993.5);
  EXPECT_DOUBLE_EQ(q.wb, 440);
  EXPECT_DOUBLE_EQ(q.e1, 50);
  EXPECT_DOUBLE_EQ(q.e2, 50);
  EXPECT_DOUBLE_EQ(q.sE, 75);
  EXPECT_DOUBLE_EQ(q.sI, 100);
  EXPECT_NEAR(q.F, 44550, 1e-9);
  EXPECT_NEAR(q.wbE, 330, 1e-9);
  EXPECT_DOUBLE_EQ(q.fpi, 1395);
  EXPECT_NEAR(q.df, 94.1625, 1e-9);
  EXPECT_NEAR(q.fa0, 1347.91875, 1e-9);
  EXPECT_NEAR(q.da, 42.2222, 1e-4);
  EXPECT_NEAR(q.fa, 1305.6965, 1e-4);
  EXPECT_NEAR(q.fe, 1070.6712, 1e-4);
  EXPECT_NEAR(q.Pe, 15284.93, 1e-2);
  EXPECT_EQ(q.N, 27);
  EXPECT_NEAR(q.Kc / 1e12, 3.3816, 1e-4);
  EXPECT_NEAR(q.Kt / 1e11, 2.4378, 1e-4);
  EXPECT_NEAR(q.Kc2 / 1e12, 2.9167, 1e-4);
  EXPECT_NEAR(q.ceq, 448.15, 0.01);
}

TEST(SlabQuantities, EccentricitiesTakeTheirOwnCover) {
  SlabInputs in;
  in.a1 = 25;  // e1 = 110 − 25 − 30 = 55
  in.a2 = 40;  // e2 = 110 − 40 − 30 = 40
  const SlabQuantities q = ComputeSlabQuantities(in);
  EXPECT_DOUBLE_EQ(q.e1, 55);
  EXPECT_DOUBLE_EQ(q.e2, 40);
  EXPECT_DOUBLE_EQ(q.sE, 75);  // 20 + 55
  EXPECT_DOUBLE_EQ(q.sI, 80);
}

// The tendons serve the strip of width L2 that every check takes: with
// F = 44550 kg/m and Pe = 15284.93 kg, L2 = 4.5 m gives trunc(13.116) + 1 = 14,
// 9 m 27 and 18 m trunc(52.463) + 1 = 53, whatever L1 (9 m here).
TEST(SlabQuantities, TendonsServeTheWidthL2) {
  for (const auto& [L2, N] : {std::pair{4.5, 14}, std::pair{9.0, 27}, std::pair{18.0, 53}}) {
    SlabInputs in;
    in.L2 = L2;
    EXPECT_EQ(ComputeSlabQuantities(in).N, N) << L2;
  }
}

TEST(SlabQuantities, FrictionIsTakenOverThreeSpansWhateverTheirNumber) {
  SlabInputs in;
  in.n = 5;
  EXPECT_NEAR(ComputeSlabQuantities(in).df, 94.1625, 1e-9);
}

TEST(SlabQuantities, AnExactQuotientStillAddsATendon) {
  struct Case {
    double F, width, Pe;
    int N;
  };
  for (const Case& c : {Case{1000, 9, 3000, 4},     // 9000/3000 = 3 exactly
                        Case{1000, 9, 3001, 3},     // 2.999
                        Case{44550, 9, 15284.93, 27}, // 26.232
                        Case{0, 9, 100, 1},
                        // 44550 · 1e9 / 15284.93 = 2.91e9, more than an int counts:
                        // told as more than the most tendons, never wrapped.
                        Case{44550, 1e9, 15284.93, kMaxTendonCount + 1},
                        Case{44550, 1e300, 15284.93, kMaxTendonCount + 1},
                        // 44550 · 9 / 4.0101 = 99,985.0: the last count below the limit.
                        Case{44550, 9, 4.0101, 99986}}) {
    EXPECT_EQ(TendonCount(c.F, c.width, c.Pe), c.N) << c.F << " " << c.Pe;
  }
}

TEST(SlabSolveLinear3, AZeroFirstPivotExchangesRowsOneAndTwo) {
  // The end span's system: x = 0 first, so row 1 is (0, 0, 1).
  Linear3 s;
  const double rows[4][4] = {{}, {0, 0, 0, 1}, {0, 16, 4, 1}, {0, 81, 9, 1}};
  const double b[4] = {0, 5, 1, 2};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) s.A[i][j] = rows[i][j];
    s.b[i] = b[i];
  }
  ASSERT_TRUE(SolveLinear3(s));
  // After the exchange row 1 is the second row scaled by 1/16.
  EXPECT_DOUBLE_EQ(s.A[1][1], 1);
  EXPECT_DOUBLE_EQ(s.A[1][2], 0.25);
  // y = a x² + b x + c through (0, 5), (4, 1), (9, 2):
  //   c = 5; 16a + 4b = −4; 81a + 9b = −3 → b = −1 − 4a, 45a = 6:
  //   a = 2/15, b = −23/15.
  EXPECT_NEAR(s.x[1], 2.0 / 15, 1e-12);
  EXPECT_NEAR(s.x[2], -23.0 / 15, 1e-12);
  EXPECT_NEAR(s.x[3], 5, 1e-12);
}

TEST(SlabSolveLinear3, ASingularSystemIsReportedAndLeavesTheSolution) {
  Linear3 s;
  s.A[1][1] = 1, s.A[1][2] = 2, s.A[1][3] = 3;
  s.A[2][1] = 2, s.A[2][2] = 4, s.A[2][3] = 6;
  s.A[3][1] = 1, s.A[3][2] = 0, s.A[3][3] = 1;
  s.x[1] = s.x[2] = s.x[3] = 7;
  EXPECT_FALSE(SolveLinear3(s));
  EXPECT_EQ(s.x[1], 7);
  EXPECT_EQ(s.x[3], 7);
}

TEST(SlabProfile, EndSpanPassesItsThreePoints) {
  const Parabola p = EndSpanProfile(9, 50, 50);
  const auto y = [&p](double x) { return p.a * x * x + p.b * x + p.c; };
  EXPECT_NEAR(y(0), 0.05, 1e-12);
  EXPECT_NEAR(y(3.726), 0, 1e-12);   // 0.414 · 9
  EXPECT_NEAR(y(8.1), 0.083, 1e-12); // 0.9 · 9; 0.66 · 0.05 + 0.05
}

TEST(SlabProfile, InteriorSpanIsLowestAtMidSpan) {
  const Parabola p = InteriorSpanProfile(9, 50, 50);
  const auto y = [&p](double x) { return p.a * x * x + p.b * x + p.c; };
  EXPECT_NEAR(y(0.9), 0.08, 1e-12);  // 0.6 · 0.05 + 0.05
  EXPECT_NEAR(y(8.1), 0.08, 1e-12);
  EXPECT_NEAR(y(4.5), 0, 1e-12);
  EXPECT_NEAR(-p.b / (2 * p.a), 4.5, 1e-9);
}

TEST(SlabDeflection, TheLimitItselfFails) {
  EXPECT_FALSE(DeflectionPasses(36, 9));  // 9000/250 = 36
  EXPECT_TRUE(DeflectionPasses(35.999, 9));
  EXPECT_FALSE(DeflectionPasses(36.001, 9));
}

}  // namespace
}  // namespace zeb
