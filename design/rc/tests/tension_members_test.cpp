#include "design/rc/tension_members.h"

#include <gtest/gtest.h>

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
      // e0 = 60: e = 44, N e = 1,760,000 < A0 Rn b h0^2 = 1,829,615: Fa' = 1.08;
      // alpha_m = (1,760,000 - 96,768) / 4,276,800 = 0.3888964, xi = 0.5286114,
      // x = 19.030009 >= 8: Fa = (40,000 + 110 x 30 x 19.030009 + 2800 x 1.08) / 2800
      // = 37.793939.
      {"far beyond the layers", 40000, 2.4e6, 37.793939, 1.08},
      // e0 = 200: e = 184, N e = 7,360,000: Fa' = (7,360,000 - 1,829,615) / 89,600
      // = 61.723046 above its minimum; the limit zone x = 0.62 x 36 holds:
      // Fa = (40,000 + 0.62 x 110 x 30 x 36 + 2800 x 61.723046) / 2800 = 102.314475.
      {"beyond the limit zone", 40000, 8e6, 102.314475, 61.723046},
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

TEST(TensionMember, PureTensionCheckAtExactlyItsCapacity) {
  // Ra (Fa + Fa') = 2800 x (5 + 3) = 22,400.
  EXPECT_TRUE(CheckTensionRectMember5574(Grade250AII(), kTie, 22400, 0, 5, 3).carries);
  EXPECT_FALSE(CheckTensionRectMember5574(Grade250AII(), kTie, 22401, 0, 5, 3).carries);
}

TEST(TensionMember, DesignedStepsPassTheCheck) {
  for (double M : {2e5, -2e5, 6.4e5, 1e6, -1e6, 2.4e6, -2.4e6, 8e6}) {
    const ColumnSteel d = DesignTensionRectMember5574(Grade250AII(), kTie, 0.001, 40000, M);
    EXPECT_TRUE(CheckTensionRectMember5574(Grade250AII(), kTie, 40000, M, d.face1, d.face2).carries) << M;
  }
}

// Beyond the bar layers the designed tension face is what the check needs,
// not many times it: 1 % less steel on that face no longer carries the force.
TEST(TensionMember, BeyondTheLayersTheDesignHasLittleMargin) {
  for (double M : {1e6, -1e6, 2.4e6, 8e6}) {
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
  const StirrupSpacing col = DesignColumnStirrups5574(Grade250AII(), 2, 8, {20, 50, 4, 3, 1, 0}, 25000, 1);
  EXPECT_NEAR(col.spacing, 8.626024, 2e-6);  // the beam's hand-worked spacing
}

}  // namespace
}  // namespace zeb
