#include "design/rc/serviceability.h"

#include <gtest/gtest.h>

#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

using rc_test::BuiltInTables;
using rc_test::ClassB20AII;
using rc_test::Grade250AII;

const RectSection kBeam{20, 50, 4, 3};

TEST(BeamDeflection, LongTermByHand) {
  // Service values of 250# and AII: Rn 140, Rk 13, Eb 265,000, Ea 2,100,000.
  // h0 = 46; mu = 8/920 = 0.0086957; L = 8e5 / (140 x 20 x 46^2) = 0.1350257;
  // n = 7.924528; gamma' = n x 2 / (0.15 x 20 x 46) = 0.1148482; lambda = 6/46;
  // T = 0.1073581; xi = 1 / (1.8 + (1 + 5 (L + T)) / (10 mu n)) = 0.1996042;
  // z1 = 46 (1 - (lambda gamma' + xi^2) / (2 (gamma' + xi))) = 41.990151;
  // Wpl = (0.292 + 0.75 x 2 n 8/1000 + 0.15 n 2/1000) 20 x 50^2 = 19,473.585;
  // psi_a = 1.25 - 0.8 x 13 x 19,473.585 / 8e5 = 0.9968434;
  // B = 46 z1 / (psi_a / (Ea 8) + 0.9 / (0.15 Eb (gamma' + xi) 20 x 46)) = 1.4037403e10;
  // f = (5/48) 8e5 x 600^2 / B = 2.137148 cm.
  const BeamDeflection r = ComputeBeamDeflection5574(Grade250AII(), 600, kBeam, 5.0 / 48, kLongTermLoad, 8e5, 8, 2);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.B / 1e10, 1.4037403, 1e-6);
  EXPECT_NEAR(r.f, 2.137148, 1e-5);
}

TEST(BeamDeflection, MirroredInputsGiveTheSameResult) {
  const BeamDeflection down = ComputeBeamDeflection5574(Grade250AII(), 600, kBeam, 0.1, kShortTermLoad, 8e5, 8, 2);
  const BeamDeflection up =
      ComputeBeamDeflection5574(Grade250AII(), 600, {20, 50, 3, 4}, 0.1, kShortTermLoad, -8e5, 2, 8);
  EXPECT_DOUBLE_EQ(down.f, up.f);
  EXPECT_DOUBLE_EQ(down.B, up.B);
}

TEST(BeamDeflection, NoMomentAndTinyMoment) {
  const BeamDeflection none = ComputeBeamDeflection5574(Grade250AII(), 600, kBeam, 0.1, kLongTermLoad, 0, 8, 2);
  EXPECT_EQ(none.f, 0);
  EXPECT_DOUBLE_EQ(none.B, 20.0 * 50 * 50 / 6);
  // 13 x 19,473.6 / 100 is far above 1, and the share the concrete carries
  // between cracks is at most 1: psi_a = 1.25 - 0.8 x 1 = 0.45, not far below
  // 0 (which reported f = 0 through a negative stiffness). Worked as in
  // LongTermByHand with M = 100: L = 100 / (140 x 20 x 46^2), xi = 1 / (1.8
  // + (1 + 5 (L + T)) / (10 mu n)) = 0.24812, z1 = 41.1497, B = 2.0012e10,
  // f = 0.1 x 100 x 600^2 / B = 1.799e-4 cm.
  const BeamDeflection tiny = ComputeBeamDeflection5574(Grade250AII(), 600, kBeam, 0.1, kLongTermLoad, 100, 8, 2);
  const double n = 2100000.0 / 265000, mu = 8.0 / 920, gamma = n * 2 / (0.15 * 20 * 46), T = 0.1073581;
  const double L = 100.0 / (140 * 20 * 46 * 46);
  const double xi = 1 / (1.8 + (1 + 5 * (L + T)) / (10 * mu * n));
  const double z1 = 46 * (1 - (6.0 / 46 * gamma + xi * xi) / (2 * (gamma + xi)));
  const double B = 46 * z1 / (0.45 / (2100000.0 * 8) + 0.9 / (0.15 * 265000 * (gamma + xi) * 20 * 46));
  EXPECT_NEAR(B / 1e10, 2.0012, 1e-3);
  EXPECT_NEAR(tiny.B / B, 1, 1e-6);
  EXPECT_NEAR(tiny.f / (0.1 * 100 * 600 * 600 / B), 1, 1e-6);
}

// Moments from the tiniest up past cracking: the stiffness stays positive,
// never rises as the moment grows, and the deflection grows with the moment.
TEST(BeamDeflection, SweepOverMomentsKeepsTheStiffnessPositiveAndTheDeflectionGrowing) {
  for (int duration : {kShortTermLoad, kLongTermLoad}) {
    double lastB = 0, lastF = 0;
    for (double M : {1.0, 100.0, 1e4, 1e5, 2e5, 4e5, 8e5, 1.6e6}) {
      SCOPED_TRACE("duration " + std::to_string(duration) + " M " + std::to_string(M));
      const BeamDeflection r = ComputeBeamDeflection5574(Grade250AII(), 600, kBeam, 0.1, duration, M, 8, 2);
      ASSERT_EQ(r.status, RcStatus::kDone);
      EXPECT_GT(r.B, 0);
      EXPECT_GT(r.f, lastF);
      if (lastB > 0) {
        EXPECT_LE(r.B, lastB * (1 + 1e-9));
      }
      lastB = r.B, lastF = r.f;
    }
  }
}

TEST(BeamDeflection, ClassMembersUseTheClassServiceValues) {
  // B20: service 150 / 14 and Eb 270,000. A grade with exactly these values
  // must give the same stiffness; grade 7 (500#), by the same index, must not.
  EngineeringTables alike = BuiltInTables();
  alike.ConcreteServiceTable5574[1] = {150, 14};
  alike.ConcreteTable5574[1].Eb = 270000;
  RcMaterialsChoice grade = Grade250AII();
  grade.tables = &alike;
  grade.concrete = 1;
  const BeamDeflection cls = ComputeBeamDeflection356(ClassB20AII(), 600, kBeam, 0.1, kLongTermLoad, 8e5, 8, 2);
  const BeamDeflection same = ComputeBeamDeflection5574(grade, 600, kBeam, 0.1, kLongTermLoad, 8e5, 8, 2);
  EXPECT_DOUBLE_EQ(cls.B, same.B);
  EXPECT_DOUBLE_EQ(cls.f, same.f);
  RcMaterialsChoice byIndex = Grade250AII();
  byIndex.concrete = 7;
  const BeamDeflection wrong = ComputeBeamDeflection5574(byIndex, 600, kBeam, 0.1, kLongTermLoad, 8e5, 8, 2);
  EXPECT_GT(wrong.B / cls.B, 1.05);
  const BeamCrackWidth c356 = ComputeBeamCrackWidth356(ClassB20AII(), kBeam, 16, kShortTermLoad, 8e5, 8, 2);
  const BeamCrackWidth cSame = ComputeBeamCrackWidth5574(grade, kBeam, 16, kShortTermLoad, 8e5, 8, 2);
  EXPECT_DOUBLE_EQ(c356.width, cSame.width);
}

TEST(BeamDeflection, NoTensionSteelIsNotAResult) {
  const BeamDeflection r = ComputeBeamDeflection5574(Grade250AII(), 600, kBeam, 0.1, kLongTermLoad, 8e5, 0, 2);
  EXPECT_EQ(r.status, RcStatus::kSectionTooSmall);
}

TEST(BeamCrackWidth, ShortTermByHand) {
  // As the deflection with nu = 0.45: gamma' = 0.0382827, xi = 0.2226878,
  // z1 = 41.189439; sigma_a = 8e5 / (8 x 41.189439) = 2427.807;
  // p = 0.8696 %; AII: eta 1, Cd 1 (short-term):
  // aT = 2427.807 / 2.1e6 x (70 - 17.391) x 16^(1/3) = 0.1532589 mm.
  const BeamCrackWidth r = ComputeBeamCrackWidth5574(Grade250AII(), kBeam, 16, kShortTermLoad, 8e5, 8, 2);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_NEAR(r.width, 0.1532589, 1e-6);
  // No moment, no crack.
  const BeamCrackWidth zero = ComputeBeamCrackWidth5574(Grade250AII(), kBeam, 16, kShortTermLoad, 0, 8, 2);
  EXPECT_EQ(zero.width, 0);
}

TEST(BeamCrackWidth, HeavySteelNeverGivesANegativeWidth) {
  // 60 cm2 in 20 x 46 is 6.5 %: 70 - 20 p would be -60; counted at 2 % it is 30.
  const BeamCrackWidth r = ComputeBeamCrackWidth5574(Grade250AII(), kBeam, 25, kShortTermLoad, 4e6, 60, 0);
  EXPECT_GT(r.width, 0);
}

}  // namespace
}  // namespace zeb
