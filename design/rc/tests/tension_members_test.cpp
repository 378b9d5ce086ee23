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
      // e0 = 25: e = 9; Fa' = (360,000 - 0.4278 x 110 x 30 x 1296) / 89,600 < 0: 1.08;
      // Fa = (40,000 + 0.62 x 110 x 30 x 36 + 2800 x 1.08) / 2800 = 41.671429.
      {"beyond the layers", 40000, 1e6, 41.671429, 1.08},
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
  for (double M : {2e5, -2e5, 6.4e5, 1e6, -1e6}) {
    const ColumnSteel d = DesignTensionRectMember5574(Grade250AII(), kTie, 0.001, 40000, M);
    EXPECT_TRUE(CheckTensionRectMember5574(Grade250AII(), kTie, 40000, M, d.face1, d.face2).carries) << M;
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
