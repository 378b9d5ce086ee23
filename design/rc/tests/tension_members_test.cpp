#include "design/rc/tension_members.h"

#include <gtest/gtest.h>

#include <utility>

#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

using rc_test::Grade250AII;

// b 30, h 40, covers 4: h0 = 36, h0 - ac = 32; mu_min 0.1 %: minimum 0.001 x 30 x 36 = 1.08.
const ColumnSection kTie{30, 40, 4, 4, 1, 0};

TEST(TensionMember, DesignByHand) {
  struct Case {
    const char* what;
    double N, M, face1, face2;
  } cases[] = {
      // e0 = 5 <= 20 - 4: e' = 20 + 5 - 4 = 21, e = 20 - 5 - 4 = 11;
      // Fa = 40,000 x 21 / (2800 x 32) = 9.375; Fa' = 40,000 x 11 / 89,600 = 4.9107143.
      {"between the layers", 40000, 2e5, 9.375, 4.9107143},
      {"mirrored", 40000, -2e5, 4.9107143, 9.375},
      // e0 = 16 exactly: e = 0, e' = 32: Fa = 1,280,000 / 89,600 = 14.285714; Fa' the minimum.
      {"at the tension layer", 40000, 6.4e5, 14.285714, 1.08},
      // e0 = 25: e = 9; Fa' = (360,000 - 0.4278 x 110 x 30 x 1296) / 89,600 < 0: 1.08.
      // With Fa' at its minimum the compressed zone follows from equilibrium
      // about the tension bars: 360,000 = 3300 x (36 - x/2) + 2800 x 1.08 x 32,
      // alpha_m = (360,000 - 96,768) / (3300 x 1296) = 0.0615488,
      // xi = 1 - sqrt(1 - 2 alpha_m) = 0.0635694, x = 2.2885 < 2 a' = 8, so the
      // compression resultant sits at the bars: e' = 25 + 20 - 4 = 41,
      // Fa = 40,000 x 41 / 89,600 = 18.303571 (the full limit zone gave 41.67).
      {"beyond the layers", 40000, 1e6, 18.303571, 1.08},
      {"beyond the layers, mirrored", 40000, -1e6, 1.08, 18.303571},
      // e0 = 1016 (2 T at 20.32 T.m): e = 1000, N e = 2,000,000 above A0 Rn b
      // h0^2 = 1,829,615: the limit zone x = 0.62 x 36 = 22.32 with Fa' =
      // 170,385 / 89,600 = 1.901618, Fa = (2000 + 0.62 x 110 x 30 x 36 + 2800
      // x 1.901618) / 2800 = 28.921618: (28.92 + 1.90) / 1080 = 2.85 %.
      // (40 T at 2.4 or 8 T.m needed 3.6 and 15 %: see the largest ratio.)
      {"limit zone", 2000, 2.032e6, 28.921618, 1.901618},
      // e0 = 1.75e6 / 40,000 = 43.75: e = 43.75 - 20 + 4 = 27.75, N e =
      // 1,110,000 < 1,829,615: Fa' = 1.08; alpha_m = (1,110,000 - 96,768) /
      // 4,276,800 = 0.2369136, xi = 1 - sqrt(1 - 2 alpha_m) = 0.2746223, x =
      // 9.886402 between 2 a' = 8 and 3 a' = 12: Fa = (40,000 + 3300 x
      // 9.886402 + 3024) / 2800 = 27.017545.
      {"between 2a' and 3a'", 40000, 1.75e6, 27.017545, 1.08},
      // M = 0: N / (2 Ra) = 7.1428571 on each face.
      {"pure tension", 40000, 0, 7.1428571, 7.1428571},
      {"pure tension, light", 2000, 0, 1.08, 1.08},
  };
  for (const Case& c : cases) {
    const ColumnSteel r = DesignTensionRectMember5574(Grade250AII(), kTie, 0.001, c.N, c.M);
    ASSERT_EQ(r.status, RcStatus::kDone) << c.what;
    EXPECT_NEAR(r.face1, c.face1, 1e-6) << c.what;
    EXPECT_NEAR(r.face2, c.face2, 1e-6) << c.what;
  }
}

// Unequal covers 3 (face 1) and 6 (face 2), 40 T, e0 = 5 between the
// layers. M > 0, face 1 in tension: h0 = 37, h0 - a' = 31; Fa = 40,000 (20 +
// 5 - 6) / (2800 x 31) = 8.7557604, Fa' = 40,000 (20 - 5 - 3) / 86,800 =
// 5.5299539. M < 0, face 2 in tension: h0 = 34; Fa = 40,000 (20 + 5 - 3) /
// 86,800 = 10.1382488, Fa' = 40,000 (20 - 5 - 6) / 86,800 = 4.1474654.
// Minima 0.001 x 30 x 37 = 1.11 and 0.001 x 30 x 34 = 1.02.
TEST(TensionMember, UnequalCoversByHand) {
  const ColumnSection s{30, 40, 3, 6, 1, 0};
  const ColumnSteel up = DesignTensionRectMember5574(Grade250AII(), s, 0.001, 40000, 2e5);
  ASSERT_EQ(up.status, RcStatus::kDone);
  EXPECT_NEAR(up.face1, 8.7557604, 1e-6);
  EXPECT_NEAR(up.face2, 5.5299539, 1e-6);
  const ColumnSteel down = DesignTensionRectMember5574(Grade250AII(), s, 0.001, 40000, -2e5);
  ASSERT_EQ(down.status, RcStatus::kDone);
  EXPECT_NEAR(down.face1, 4.1474654, 1e-6);
  EXPECT_NEAR(down.face2, 10.1382488, 1e-6);
}

// Steel above the largest ratio is no design. 40 T at 2.4 T.m (e0 = 60):
// e = 44, N e = 1,760,000 < 1,829,615, Fa' = 1.08; alpha_m = (1,760,000 -
// 96,768) / 4,276,800 = 0.3888964, x = 19.030009: Fa = (40,000 + 3300 x
// 19.030009 + 3024) / 2800 = 37.793939, (37.79 + 1.08) / 1080 = 3.6 %. 40 T
// at 8 T.m: Fa' = (7,360,000 - 1,829,615) / 89,600 = 61.72, Fa = 102.31,
// 15 %. Pure tension of 120 T: 120,000 / 5600 = 21.43 a face, 2 x 21.43 /
// 1080 = 3.97 %. 80 T: 14.29 a face, 2.65 %: designed.
TEST(TensionMember, AboveTheLargestRatioTheSectionIsTooSmall) {
  for (const auto& [N, M] : {std::pair{4e4, 2.4e6}, std::pair{4e4, 8e6}, std::pair{1.2e5, 0.0}}) {
    const ColumnSteel r = DesignTensionRectMember5574(Grade250AII(), kTie, 0.001, N, M);
    EXPECT_EQ(r.status, RcStatus::kSectionTooSmall) << N << " " << M;
    EXPECT_EQ(r.face1 + r.face2, 0) << N << " " << M;
  }
  const ColumnSteel ok = DesignTensionRectMember5574(Grade250AII(), kTie, 0.001, 8e4, 0);
  ASSERT_EQ(ok.status, RcStatus::kDone);
  EXPECT_NEAR(ok.face1, 14.285714, 1e-6);
}

// Pure tension acts at mid-depth, halfway between the layers of kTie: each
// face carries half of N. 4 + 4 cm2 carry 2 x 2800 x 4 = 22,400; 5 + 3 carry
// only 2 x 2800 x 3 = 16,800 (the sum 2800 x 8 = 22,400 was taken, which
// holds only with N off the middle).
TEST(TensionMember, PureTensionCheckAtExactlyItsCapacity) {
  EXPECT_TRUE(CheckTensionRectMember5574(Grade250AII(), kTie, 22400, 0, 4, 4).carries);
  EXPECT_FALSE(CheckTensionRectMember5574(Grade250AII(), kTie, 22401, 0, 4, 4).carries);
  EXPECT_TRUE(CheckTensionRectMember5574(Grade250AII(), kTie, 16800, 0, 5, 3).carries);
  EXPECT_FALSE(CheckTensionRectMember5574(Grade250AII(), kTie, 16801, 0, 5, 3).carries);
  EXPECT_FALSE(CheckTensionRectMember5574(Grade250AII(), kTie, 22400, 0, 5, 3).carries);
}

TEST(TensionMember, DesignedStepsPassTheCheck) {
  for (double M : {0.0, 2e5, -2e5, 6.4e5, 1e6, -1e6, 1.75e6, -1.75e6}) {
    const ColumnSteel d = DesignTensionRectMember5574(Grade250AII(), kTie, 0.001, 40000, M);
    ASSERT_EQ(d.status, RcStatus::kDone) << M;
    EXPECT_TRUE(CheckTensionRectMember5574(Grade250AII(), kTie, 40000, M, d.face1, d.face2).carries) << M;
  }
  const ColumnSteel limit = DesignTensionRectMember5574(Grade250AII(), kTie, 0.001, 2000, 2.032e6);
  EXPECT_TRUE(CheckTensionRectMember5574(Grade250AII(), kTie, 2000, 2.032e6, limit.face1, limit.face2).carries);
}

// Beyond the bar layers the designed tension face is what the check needs,
// not many times it: 1 % less steel on that face no longer carries the force.
TEST(TensionMember, BeyondTheLayersTheDesignHasLittleMargin) {
  for (double M : {1e6, -1e6, 1.75e6, -1.75e6}) {
    const ColumnSteel d = DesignTensionRectMember5574(Grade250AII(), kTie, 0.001, 40000, M);
    const double face1 = M > 0 ? 0.99 * d.face1 : d.face1, face2 = M > 0 ? d.face2 : 0.99 * d.face2;
    EXPECT_FALSE(CheckTensionRectMember5574(Grade250AII(), kTie, 40000, M, face1, face2).carries) << M;
  }
}

TEST(TensionMember, BetweenTheLayersTheFarFaceMustCarryItsShare) {
  // The near face alone (9.375 cm2) holds 40,000 x 21 about the far bars, but the
  // far face must still take 40,000 x 11 / 89,600 = 4.91 cm2.
  EXPECT_FALSE(CheckTensionRectMember5574(Grade250AII(), kTie, 40000, 2e5, 9.375, 0).carries);
  EXPECT_FALSE(CheckTensionRectMember5574(Grade250AII(), kTie, 40000, 2e5, 9.375, 4.8).carries);
  EXPECT_TRUE(CheckTensionRectMember5574(Grade250AII(), kTie, 40000, 2e5, 9.375, 4.92).carries);
}

TEST(TensionMember, CompressionIsOutOfScope) {
  EXPECT_EQ(DesignTensionRectMember5574(Grade250AII(), kTie, 0.001, -40000, 2e5).status,
            RcStatus::kAxialOutOfScope);
}

TEST(ColumnStirrups, TheBeamRuleOnTheColumnFaces) {
  const StirrupSpacing col = DesignColumnStirrups5574(Grade250AII(), 2, 8, {20, 50, 4, 3, 1, 0}, 25000, 1, 0);
  EXPECT_NEAR(col.spacing, 8.626024, 2e-6);  // the beam's hand-worked spacing
}

}  // namespace
}  // namespace zeb
