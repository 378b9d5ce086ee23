// The pad footing of the calculator: pressures, resistances, the design
// search with its bounds and the settlement, with hand-worked numbers.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <numbers>

#include "core/notice.h"
#include "foundation/single_footing.h"

namespace zeb {
namespace {

CalcSoilLayer Layer(float thickness, float gamma, float phi, float c, float modulus) {
  CalcSoilLayer l;
  l.Group = kGranular;
  l.Kind = kMediumSand;
  l.Density = kMediumDense;
  l.Thickness = thickness;
  l.UnitWeight = gamma;
  l.FrictionAngle = phi;
  l.Cohesion = c;
  l.Modulus = modulus;
  return l;
}

KMongCoc Footing(std::initializer_list<CalcSoilLayer> layers, float df, std::initializer_list<FootingLoad> loads) {
  KMongCoc c;
  c.Layers.insert(c.Layers.end(), layers);
  c.DesignLoads.insert(c.DesignLoads.end(), loads);
  c.Df = df;
  c.bc = c.hc = 0.3f;
  c.Rk = 75;    // grade 200: 7.5 kG/cm2
  c.Ra = 28000;  // AII
  return c;
}

FootingLoad Axial(float nz) {
  FootingLoad l;
  l.Nz = nz;
  return l;
}

// The standard resistance of a layer by its own formula, apart from the
// program: k = cot phi + phi - pi/2, A = pi/4/k, B = 1 + pi/k, D = pi cot phi/k,
// R = (A b + B Df) gamma + D c.
double HandR(double phiDeg, double gamma, double c, double b, double df) {
  const double phi = phiDeg * std::numbers::pi / 180;
  const double k = 1 / std::tan(phi) + phi - std::numbers::pi / 2;
  return (std::numbers::pi / 4 / k * b + (1 + std::numbers::pi / k) * df) * gamma +
         std::numbers::pi / std::tan(phi) / k * c;
}

// The corner pressures of a Bx by By base of height h under one design row,
// by statics: N/A with each bending term at both signs.
struct Corners {
  double max, min;
};
Corners HandCorners(const FootingLoad& d, double bx, double by, double h) {
  const double n = d.Nz / d.nc, a = bx * by;
  const double tx = (d.Qx / d.nc * h + d.My / d.nc) / (bx * bx * by / 6);
  const double ty = (d.Qy / d.nc * h + d.Mx / d.nc) / (by * by * bx / 6);
  Corners c{-1e30, 1e30};
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      const double p = n / a + sx * tx + sy * ty;
      c.max = std::max(c.max, p);
      c.min = std::min(c.min, p);
    }
  return c;
}

TEST(SingleFooting, PressuresOfACentralLoad) {
  // 100 T on 2 x 2 m: 25 T/m2 everywhere; with nc 1.25 the normative 80 T
  // gives 20; Mx 4 T.m over Wy = 2 x 2 x 2 / 6 adds and takes 3.
  KMongCoc c = Footing({Layer(5, 1.8f, 20, 1, 500)}, 1, {Axial(100), {4, 0, 0, 0, 100, 1}, {0, 0, 0, 0, 100, 1.25f}});
  c.Bx = c.By = 2;
  c.h = 0.5f;
  FootingPressures(c);
  EXPECT_FLOAT_EQ(c.Cases[1].Pmax, 25);
  EXPECT_FLOAT_EQ(c.Cases[1].Pmin, 25);
  EXPECT_FLOAT_EQ(c.Cases[1].Pavg, 25);
  EXPECT_FLOAT_EQ(c.Cases[2].Pmax, 28);
  EXPECT_FLOAT_EQ(c.Cases[2].Pmin, 22);
  EXPECT_FLOAT_EQ(c.Cases[3].Pavg, 20);
  EXPECT_FLOAT_EQ(c.NormativeLoads[3].Nz, 80);
  // Overburden 1.8 x 1 and 2 Df.
  EXPECT_FLOAT_EQ(c.SigmaBt, 1.8f);
  EXPECT_FLOAT_EQ(c.SigmaBt0, 2);
  EXPECT_EQ(c.HeadLayer, 1);
}

TEST(SingleFooting, ResistanceWithoutFrictionIsDfGammaPlusPiC) {
  KMongCoc c = Footing({Layer(5, 1.8f, 0, 2, 500)}, 1.5f, {});
  c.Bx = c.By = 2;
  FootingPressures(c);
  FootingSoilResistance(c);
  EXPECT_NEAR(c.R, 1.5 * 1.8 + std::numbers::pi * 2, 1e-5);  // 8.9832
}

TEST(SingleFooting, CentreStressFactor) {
  EXPECT_DOUBLE_EQ(FootingCentreStressFactor(2, 2, 0), 1);
  // l = b = 1, R = sqrt 3: (2/pi)(4 / (4 sqrt 3) + atan(1 / sqrt 3)) = 0.70089.
  EXPECT_NEAR(FootingCentreStressFactor(2, 2, 1), 0.7008859, 1e-6);
}

TEST(SingleFooting, DesignThatPassesAtOnceKeepsTheSmallestSize) {
  KMongCoc c = Footing({Layer(5, 1.8f, 30, 2, 500)}, 1, {Axial(0.01f)});
  c.DesignFlag = 1;
  c.Ratio = 1.2f;
  RunFooting(c);
  EXPECT_FLOAT_EQ(c.Bx, 0.25f);
  EXPECT_FLOAT_EQ(c.By, 0.3f);
  EXPECT_FLOAT_EQ(c.h, 0.3f * 0.25f);  // not given: 0.3 Bx
  EXPECT_FALSE(c.SizeFailed);
}

TEST(SingleFooting, GivenHeightRisesOnlyByPunchingInCentimetreSteps) {
  KMongCoc c = Footing({Layer(5, 1.8f, 30, 2, 500)}, 1, {Axial(300)});
  c.DesignFlag = 1;
  c.h = 0.3f;
  RunFooting(c);
  const double steps = (c.h - 0.3) / 0.01;
  EXPECT_GT(steps, 0.5);
  EXPECT_NEAR(steps, std::round(steps), 1e-3);
  auto passes = [&c](double h) { return 300 - (0.3 + 2 * h) * (0.3 + 2 * h) * c.R <= 2 * (0.6 + h) * h * 75; };
  EXPECT_TRUE(passes(c.h));
  EXPECT_FALSE(passes(c.h - 0.01));
  // The steel at the final size: p By (Bx - bc)^2 / 8 / (0.9 h0 Ra), p the
  // larger of R and the load's pressure 300 / (Bx By), the bars 0.04 m above
  // the bottom face as in the model's footings.
  const double p = std::max<double>(c.R, 300 / (double(c.Bx) * c.By));
  EXPECT_NEAR(c.Fx, p * c.By * (c.Bx - 0.3) * (c.Bx - 0.3) / 8 / (0.9 * (c.h - 0.04) * 28000), 1e-7);
}

// The soil under the punching pyramid pushes back with the pressure the
// design row puts on the base, Nz / (Bx By), never more than R: where a
// moment sizes the base that pressure lies well below R, and counting R
// would leave the column punching through. Each height is worked here: the
// concrete 2 (bc + hc + h) h Rk against Nz less that pressure on (bc + 2h)
// (hc + 2h).
TEST(SingleFooting, PunchingCountsThePressureTheLoadPutsOnTheBase) {
  for (float my : {40.0f, -40.0f, 0.0f}) {
    SCOPED_TRACE(my);
    KMongCoc c = Footing({Layer(10, 1.8f, 18, 2, 800)}, 1.5f, {{0, my, 0, 0, 150, 1}});
    c.DesignFlag = 1;
    c.h = 0.2f;
    RunFooting(c);
    ASSERT_FALSE(c.SizeFailed);
    const double area = double(c.Bx) * c.By, p = std::min(double(c.R), 150 / area);
    auto passes = [&](double h) { return 150 - (0.3 + 2 * h) * (0.3 + 2 * h) * p <= 2 * (0.6 + h) * h * 75; };
    EXPECT_TRUE(passes(c.h)) << c.h;
    EXPECT_FALSE(passes(c.h - 0.01)) << c.h;
  }
}

// The shears act on the final height. Clay phi 0, c 4, gamma 1.8, Df 1.2:
// R = 1.8 x 1.2 + 4 pi = 14.72637 (1.2 R = 17.67164), Rgh = 1.3 x 4 x 5.7 /
// 2.5 + 2.16 = 14.016, both whatever the width. Nz 80, My 3, Qx 18 with nc
// 1.15: N 69.5652, M 2.6087, Q 15.6522; ratio 1.2, so A = 1.2 Bx^2 and
// Wx = 1.2 Bx^3 / 6.
// Sized with no height: Bx 2.00 has pavg 14.49 > Rgh; Bx 2.05 pavg 13.79,
// pmax 13.794 + 2.6087 / 1.72302 = 15.31, passes; h = 0.3 x 2.05 = 0.615
// passes punching (80 - 1.53^2 R = 45.53 <= 2 x 1.215 x 0.615 x 75 = 112.08).
// At h 0.615 that footing has pmax 13.794 + (15.6522 x 0.615 + 2.6087) /
// 1.72302 = 20.90 > 17.67: the check refuses it. Again with the lever 0.615:
// Bx 2.20 pmax 11.977 + 5.745 = 17.72 (no), Bx 2.25 11.451 + 5.371 = 16.82
// (yes); h = 0.3 x 2.25 = 0.675, pmax 11.451 + (15.6522 x 0.675 + 2.6087) /
// 2.27813 = 17.234 <= 17.67. Steel with h0 = 0.675 - 0.04, under the
// largest pressure of the design row (above R = 14.72637): 80 / 6.075 +
// (18 x 0.675 + 3) / 2.278125 = 13.1687 + 6.6502 = 19.819 T/m2:
// Fx = 19.819 x 2.7 x 1.95^2 / 8 / (0.9 x 0.635 x 28000) = 15.894 cm2,
// Fy = 19.819 x 2.25 x 2.4^2 / 8 / (0.9 x 0.635 x 28000) = 20.064 cm2
// (with R they would be 11.810 and 14.909 cm2).
TEST(SingleFooting, ShearsAreCheckedWithTheFinalHeight) {
  CalcSoilLayer clay = Layer(10, 1.8f, 0, 4, 1000);
  KMongCoc c = Footing({clay}, 1.2f, {{0, 3, 18, 0, 80, 1.15f}});
  c.DesignFlag = 1;
  c.Ratio = 1.2f;
  RunFooting(c);
  EXPECT_FALSE(c.SizeFailed);
  EXPECT_NEAR(c.Bx, 2.25, 1e-4);
  EXPECT_NEAR(c.By, 2.70, 1e-4);
  EXPECT_NEAR(c.h, 0.675, 1e-4);
  EXPECT_NEAR(c.Cases[1].Pmax, 17.234, 1e-3);
  const double p = 80 / (2.25 * 2.7) + (18 * 0.675 + 3) / (2.25 * 2.25 * 2.7 / 6);
  EXPECT_NEAR(p, 19.819, 1e-3);
  EXPECT_NEAR(c.Fx * 1e4, p * 2.7 * 1.95 * 1.95 / 8 / (0.9 * 0.635 * 28000) * 1e4, 1e-3);
  EXPECT_NEAR(c.Fy * 1e4, p * 2.25 * 2.4 * 2.4 / 8 / (0.9 * 0.635 * 28000) * 1e4, 1e-3);
  EXPECT_NEAR(c.Fx * 1e4, 15.894, 2e-3);
  EXPECT_NEAR(c.Fy * 1e4, 20.064, 2e-3);
}

// Over a grid of shears, moments, loads, ratios and given heights, the
// footing a design finds passes a check at its size and height.
TEST(SingleFooting, DesignedFootingPassesItsOwnCheckUnderEveryShear) {
  int cases = 0, refused = 0;
  for (float nz : {20.0f, 80.0f, 300.0f}) {
    for (float qx : {0.0f, 10.0f, -25.0f, 60.0f}) {
      for (float qy : {0.0f, 12.0f}) {
        for (float my : {0.0f, 6.0f}) {
          for (float ratio : {0.8f, 1.2f, 2.0f}) {
            for (float h : {0.0f, 0.4f}) {
              KMongCoc c = Footing({Layer(1.5f, 1.8f, 18, 1.2f, 600), Layer(20, 1.9f, 26, 0.5f, 1500)}, 1.5f,
                                   {{0, my, qx, qy, nz, 1.15f}, {0, -my, -qx, qy, 0.8f * nz, 1.1f}});
              c.DesignFlag = 1;
              c.Ratio = ratio;
              c.h = h;
              RunFooting(c);
              SCOPED_TRACE(testing::Message() << "Nz " << nz << " Qx " << qx << " Qy " << qy << " My " << my
                                              << " ratio " << ratio << " h " << h);
              if (c.SizeFailed) {
                // The base cannot pull: where the shear's lever grows with the
                // width (h = 0.3 Bx) a corner lifts at every width, and no
                // footing is found. The search stopped at a lifting corner.
                const double lift = std::min(HandCorners(c.DesignLoads[1], c.Bx, c.By, c.h).min,
                                             HandCorners(c.DesignLoads[2], c.Bx, c.By, c.h).min);
                EXPECT_LT(lift, 0);
                EXPECT_EQ(h, 0);
                ++refused;
                continue;
              }
              const float pmax = std::max(c.Cases[1].Pmax, c.Cases[2].Pmax);
              KMongCoc check = c;
              check.DesignFlag = 0;
              RunFooting(check);
              for (int i = 1; i <= 2; ++i) {
                EXPECT_LE(check.Cases[i].Pmax, 1.2 * check.R * (1 + 1e-6));
                EXPECT_LE(check.Cases[i].Pavg, check.Rgh * (1 + 1e-6));
                EXPECT_EQ(check.Cases[i].Pmax, c.Cases[i].Pmax);
              }
              EXPECT_LE(pmax, 1.2 * c.R * (1 + 1e-6));
              const double punching = 2 * (0.6 + c.h) * c.h * 75;
              EXPECT_LE(nz - (0.3 + 2 * c.h) * (0.3 + 2 * c.h) * c.R, punching * (1 + 1e-6));
              EXPECT_GT(c.Fx, 0);
              ++cases;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(cases + refused, 288);
  EXPECT_GT(cases, 200);
}

TEST(SingleFooting, CheckModeKeepsTheSteelOfTheLastDesign) {
  KMongCoc c = Footing({Layer(5, 1.8f, 30, 2, 500)}, 1, {Axial(50)});
  c.DesignFlag = 1;
  RunFooting(c);
  const float fx = c.Fx;
  ASSERT_GT(fx, 0);
  c.DesignFlag = 0;
  c.Bx = c.By = 3;
  RunFooting(c);
  EXPECT_EQ(c.Fx, fx);
  EXPECT_FLOAT_EQ(c.Cases[1].Pavg, 50.0f / 9);
}

TEST(SingleFooting, DesignWithoutAnyResistanceStopsAtItsBound) {
  // phi, c and Df all 0: R is 0 and no width passes.
  KMongCoc c = Footing({Layer(5, 1.8f, 0, 0, 500)}, 0, {Axial(10)});
  c.DesignFlag = 1;
  RunFooting(c);
  EXPECT_TRUE(c.SizeFailed);
  EXPECT_LE(c.Bx, kMaxFootingWidth);
}

// 2 x 2 m at Df = 1 m on 1.2 m of soil (gamma 2, E 1000) over soil of E 500:
// pavg = 10 / 4 = 2.5, sigma bt = 2, net 0.5. Points every 0.2 m from the
// base, the first in layer 1 (down to its bottom at 1.2 m), the second in
// layer 2: stresses 0.5 x 0.994294 = 0.497147 and 0.5 x 0.960398 = 0.480199;
// overburden 2 + 0.4 = 2.4 (a fifth 0.48, not yet) and 2.8 (0.56, stop).
// S = 0.8 (0.5 + 0.497147)/2 x 0.2 / 1000 + 0.8 (0.497147 + 0.480199)/2 x 0.2 / 500
//   = 0.000236147 m; active zone to 1.4 m.
TEST(SingleFooting, SettlementOfALayeredProfileMeasuresDepthsFromTheSurface) {
  KMongCoc c = Footing({Layer(1.2f, 2, 30, 0, 1000), Layer(5, 2, 30, 0, 500)}, 1, {Axial(10)});
  c.Bx = c.By = 2;
  RunFooting(c);
  EXPECT_NEAR(c.Cases[1].Settlement, 0.000236147, 1e-8);
  EXPECT_NEAR(c.Cases[1].ActiveDepth, 1.4, 1e-5);
  EXPECT_EQ(c.SettlementPoints[1].size(), 1u);
  EXPECT_EQ(c.SettlementPoints[2].size(), 1u);
  EXPECT_EQ(c.LastSettlementLayer, 2);
  EXPECT_EQ(c.MaxSettlement, c.Cases[1].Settlement);
}

TEST(SingleFooting, BaseInALowerLayerStartsThereAndLongZonesKeepEveryPoint) {
  // The base at 3 m lies in layer 2; a heavy load keeps the stress above a
  // fifth of the overburden for more than 200 sub-layers of the thick layer 3.
  KMongCoc c = Footing({Layer(2, 1.8f, 30, 0, 1000), Layer(2, 1.8f, 30, 0, 1000), Layer(60, 0.001f, 30, 0, 1000)}, 3,
                       {Axial(20000)});
  c.Bx = c.By = 10;
  RunFooting(c);
  EXPECT_EQ(c.HeadLayer, 2);
  EXPECT_TRUE(c.SettlementPoints[1].empty());
  EXPECT_EQ(c.SettlementPoints[2].size(), 5u);  // 3 to 4 m
  EXPECT_GT(c.SettlementPoints[3].size(), 200u);
  EXPECT_GT(c.Cases[1].Settlement, 0);
}

TEST(SingleFooting, NetPressureNotAboveTheOverburdenSettlesNothing) {
  KMongCoc c = Footing({Layer(5, 2, 30, 0, 1000)}, 1, {Axial(4)});  // pavg 1 < sigma bt 2
  c.Bx = c.By = 2;
  RunFooting(c);
  EXPECT_EQ(c.Cases[1].Settlement, 0);
}


// A negative term raises the pressure at the opposite corner as much as a
// positive one at its own: 100 T on 2 x 2 (A 4, W 8/6) with Mx -5 and My +5
// gives 25 + 3.75 + 3.75 = 32.5 at one corner and 17.5 at the other.
TEST(SingleFooting, EachBendingTermCountsInSizeAtTheWorstCorner) {
  KMongCoc c = Footing({Layer(5, 1.8f, 20, 1, 500)}, 1, {{-5, 5, 0, 0, 100, 1}, {0, -20, 0, 0, 100, 1}});
  c.Bx = c.By = 2;
  c.h = 0.5f;
  FootingPressures(c);
  EXPECT_FLOAT_EQ(c.Cases[1].Pmax, 32.5f);
  EXPECT_FLOAT_EQ(c.Cases[1].Pmin, 17.5f);
  EXPECT_FLOAT_EQ(c.Cases[2].Pmax, 25 + 20 / (8.0 / 6));  // 40
  EXPECT_FLOAT_EQ(c.Cases[2].Pmin, 25 - 20 / (8.0 / 6));  // 10
}

// N 100 T, column 0.3 x 0.4, Df 1.5, clay phi 18 c 2 gamma 1.8, ratio 1.2,
// under every sign of Mx, My, Qx, Qy: the worst corner by statics lies
// within 1.2 R of the hand formula and the least corner does not lift, the
// check of that footing agrees, and the mirrored load (My with Qx, or Mx
// with Qy, both reversed) gives the same footing.
TEST(SingleFooting, EverySignOfEveryTermGivesASafeFootingAndMirrorsTheSame) {
  const CalcSoilLayer clay = Layer(10, 1.8f, 18, 2, 800);
  int designs = 0;
  for (float mx : {0.0f, 5.0f, 20.0f})
    for (float my : {0.0f, 20.0f, 60.0f})
      for (float qx : {0.0f, 8.0f})
        for (float qy : {0.0f, 6.0f})
          for (int sign = 0; sign < 4; ++sign) {
            std::optional<std::array<float, 3>> first;
            for (int mirror = 0; mirror < 4; ++mirror) {
              const float sx = mirror & 1 ? -1 : 1, sy = mirror & 2 ? -1 : 1;
              const float smx = sy * (sign & 1 ? -mx : mx), smy = sx * (sign & 2 ? -my : my);
              const FootingLoad load{smx, smy, sx * qx, sy * qy, 100, 1.1f};
              KMongCoc c = Footing({clay}, 1.5f, {load});
              c.bc = 0.3f;
              c.hc = 0.4f;
              c.DesignFlag = 1;
              c.Ratio = 1.2f;
              ScopedNoticeRecorder notices;
              RunFooting(c);
              SCOPED_TRACE(testing::Message() << "Mx " << smx << " My " << smy << " Qx " << sx * qx << " Qy "
                                              << sy * qy);
              ASSERT_FALSE(c.SizeFailed);
              EXPECT_TRUE(notices.notices.empty());
              const Corners hand = HandCorners(load, c.Bx, c.By, c.h);
              const double r = HandR(18, 1.8, 2, std::min(c.Bx, c.By), 1.5);
              EXPECT_LE(hand.max, 1.2 * r * (1 + 1e-5));
              EXPECT_GE(hand.min, -1e-5);
              EXPECT_NEAR(c.Cases[1].Pmax, hand.max, 1e-3);
              EXPECT_NEAR(c.Cases[1].Pmin, hand.min, 1e-3);
              const std::array<float, 3> size{c.Bx, c.By, c.h};
              if (!first) first = size;
              EXPECT_EQ(size, *first);
              KMongCoc check = c;
              check.DesignFlag = 0;
              RunFooting(check);
              EXPECT_EQ(check.Cases[1].Pmax, c.Cases[1].Pmax);
              EXPECT_TRUE(notices.notices.empty());
              ++designs;
            }
          }
  EXPECT_EQ(designs, 36 * 16);
}

// A row that lifts the footing is never taken as designed: a design whose
// row pulls (N <= 0) finds no size and says which row; a check at a size
// where the resultant leaves the base (N 10, My 40 on 2 x 2: e = 4 m > 1 m)
// or a corner lifts (N 100, My 40: e = 0.4 m > 2/6 m, corner 25 - 30 < 0)
// says so for that row, the pressure of a base that cannot pull not being
// the linear one.
TEST(SingleFooting, ALiftingFootingIsToldAndNeverDesigned) {
  const CalcSoilLayer clay = Layer(10, 1.8f, 18, 2, 800);
  {
    KMongCoc c = Footing({clay}, 1.5f, {Axial(50), {0, 0, 0, 0, -10, 1}});
    c.DesignFlag = 1;
    ScopedNoticeRecorder notices;
    RunFooting(c);
    EXPECT_TRUE(c.SizeFailed);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], FootingLiftText(2, FootingLift::Uplift));
  }
  {
    KMongCoc c = Footing({clay}, 1.5f, {Axial(50), {0, 40, 0, 0, 10, 1}, {0, 40, 0, 0, 100, 1}});
    c.Bx = c.By = 2;
    ScopedNoticeRecorder notices;
    RunFooting(c);
    EXPECT_LT(c.Cases[2].Pmin, 0);
    ASSERT_EQ(notices.notices.size(), 2u);
    EXPECT_EQ(notices.notices[0], FootingLiftText(2, FootingLift::Overturns));
    EXPECT_EQ(notices.notices[1], FootingLiftText(3, FootingLift::CornerLifts));
    EXPECT_NEAR(c.Cases[3].Pmin, 25 - 40 / (8.0 / 6), 1e-4);
  }
}

}  // namespace
}  // namespace zeb
