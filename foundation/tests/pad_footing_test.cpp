#include "foundation/pad_footing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/notice.h"
#include "core/progress.h"
#include "foundation/base_contact.h"
#include "foundation/foundation_design.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

using test::Layer;
using test::Profile;

class PadFootingTest : public ::testing::Test {
 protected:
  Model model_ = test::SmallModel();
  KMong f_ = test::PadFootingData();
  EngineeringTables tables_ = test::BuiltInTables();

  // A check of f at the given sizes and height: whether it passes.
  bool Passes(float b, float l, float h) {
    KMong c = f_;
    c.DesignMode = 0;
    c.PlanSizeX = b;
    c.PlanSizeY = l;
    c.FootingHeight = h;
    DesignPadFooting(model_, c, tables_);
    return c.PadFootingOk == 1;
  }
};

TEST_F(PadFootingTest, WidensByTenthsThenHeightensByFiveCentimetres) {
  test::SetAllRows(f_, 0, 0, 80, 0, 0);
  ASSERT_TRUE(DesignPadFooting(model_, f_, tables_));
  ASSERT_EQ(f_.PadFootingOk, 1);
  const double widths = (f_.PlanSizeX - 1.0) / 0.1, heights = (f_.FootingHeight - 0.3) / 0.05;
  EXPECT_GE(widths, 1);
  EXPECT_NEAR(widths, std::round(widths), 1e-4);
  EXPECT_GE(heights, 1);
  EXPECT_NEAR(heights, std::round(heights), 1e-4);
  EXPECT_FLOAT_EQ(f_.PlanSizeY, 1.2f * f_.PlanSizeX);
  // The first width and the first height that pass.
  EXPECT_TRUE(Passes(f_.PlanSizeX, f_.PlanSizeY, f_.FootingHeight));
  EXPECT_FALSE(Passes(f_.PlanSizeX - 0.1f, 1.2f * (f_.PlanSizeX - 0.1f), f_.FootingHeight));
  EXPECT_FALSE(Passes(f_.PlanSizeX, f_.PlanSizeY, f_.FootingHeight - 0.05f));
  EXPECT_GT(f_.Settlement, 0);
  EXPECT_GT(f_.SteelAreaX, 0);
  EXPECT_GT(f_.BarsX.size(), 1u);
  EXPECT_EQ(f_.BearingLayer, 1);
}

TEST_F(PadFootingTest, InitialWidthThatPassesIsKept) {
  test::SetAllRows(f_, 0, 0, 80, 0, 0);
  f_.InitialWidth = 4;
  DesignPadFooting(model_, f_, tables_);
  EXPECT_FLOAT_EQ(f_.PlanSizeX, 4);
  EXPECT_FLOAT_EQ(f_.PlanSizeY, 4.8f);
}

TEST_F(PadFootingTest, PunchingFailingUpToFiveMetresMoreKeepsTheInitialHeight) {
  // Weightless cohesive soil: Terzaghi 1.3 x 10 x 5.7 / 2.5 = 29.64, R = pi 10.
  // A 12 x 12 base carries 3900 / 144 + 2.0 x 1 = 29.08; without concrete
  // strength the punching capacity at 0.3 + 5.0 m is (0.4 + 10.6)^2 x 31.42 =
  // 3801 < 3900.
  model_.Boreholes[1] = Profile({Layer(40, 0, 0, 10, 1000)});
  f_.Depth = 1;
  f_.SizeRatio = 1;
  f_.InitialWidth = 12;
  f_.ConcreteGrade = 0;
  test::SetAllRows(f_, 0, 0, 3900, 0, 0);
  DesignPadFooting(model_, f_, tables_);
  EXPECT_FLOAT_EQ(f_.PlanSizeX, 12);
  EXPECT_FLOAT_EQ(f_.FootingHeight, 0.3f);
  EXPECT_EQ(f_.PadFootingOk, 0);
  EXPECT_GT(f_.SteelAreaX, 0);  // settlement and steel follow all the same
}

TEST_F(PadFootingTest, FailedSizingKeepsTheLastTrialWithoutFurtherSteps) {
  test::SetAllRows(f_, 0, 0, 1e5f, 0, 0);
  ScopedProgressRecorder progress;
  DesignPadFooting(model_, f_, tables_);
  EXPECT_NEAR(f_.PlanSizeX, 1.0 + 10.0, 1e-4);
  EXPECT_EQ(f_.PadFootingOk, 0);
  EXPECT_EQ(f_.SteelAreaX, 0);
  EXPECT_EQ(progress.lines[2], "Xác định kích thước móng của móng đơn.");
}

TEST_F(PadFootingTest, CheckThatFailsPunchingStillGetsItsSteel) {
  test::SetAllRows(f_, 0, 0, 80, 0, 0);
  f_.DesignMode = 0;
  f_.PlanSizeX = 4;
  f_.PlanSizeY = 4;
  f_.FootingHeight = 0.1f;
  DesignPadFooting(model_, f_, tables_);
  EXPECT_EQ(f_.PadFootingOk, 0);
  EXPECT_GT(f_.SteelAreaX, 0);
  EXPECT_TRUE(f_.BarsX.empty());
  EXPECT_EQ(f_.Settlement, 0);
  f_.FootingHeight = 0.6f;
  DesignPadFooting(model_, f_, tables_);
  EXPECT_EQ(f_.PadFootingOk, 1);
}

TEST_F(PadFootingTest, CentreFromTheJointLessTheColumnEccentricity) {
  test::SetAllRows(f_, 0, 0, 80, 0, 0);
  f_.Joint = 2;  // at (10, 5)
  f_.EccentricityKindX = 3;
  f_.EccentricityX = 0.05f;
  DesignPadFooting(model_, f_, tables_);
  const double ex = f_.PlanSizeX / 2 - 0.2 - 0.05;
  EXPECT_NEAR(f_.ColumnOffsetX, ex, 1e-5);
  EXPECT_NEAR(f_.CentreX, 10 - ex, 1e-5);
  EXPECT_FLOAT_EQ(f_.CentreY, 5);
}

// A check keeps the column where its dialog put it (ColumnOffsetX), 0.4 m
// right of the centre of a 2 x 2 footing at Df 1.5, whatever alignment a
// design left (here centred). FZ 80 with the moments of its eccentricity:
// W = 2 x 2 x 1.5 x 2 = 12, my = 80 x 0.4 = 32, Iy = 2 x 2^3 / 12 = 1.3333;
// edges (80 + 12) / 4 +- 32 x 1 / 1.3333 = 23 +- 24: 47 and -1 T/m2; the
// footing's centre 0.4 left of joint 2 at (10, 5). The check took the column
// back to the centre: 23 at both edges, the footing centred on the joint.
TEST_F(PadFootingTest, CheckKeepsTheColumnWhereItWasGiven) {
  test::SetAllRows(f_, 0, 0, 80, 0, 0);
  f_.Joint = 2;
  f_.DesignMode = 0;
  f_.PlanSizeX = f_.PlanSizeY = 2;
  f_.FootingHeight = 0.6f;
  f_.EccentricMoments = 1;
  f_.ColumnOffsetX = 0.4f;
  DesignPadFooting(model_, f_, tables_);
  EXPECT_FLOAT_EQ(f_.ColumnOffsetX, 0.4f);
  EXPECT_FLOAT_EQ(f_.ColumnOffsetY, 0);
  EXPECT_NEAR(f_.CentreX, 9.6, 1e-5);
  EXPECT_FLOAT_EQ(f_.CentreY, 5);
  EXPECT_NEAR(f_.MaxEdgePressure, 47, 1e-4);
  EXPECT_NEAR(f_.MinEdgePressure, -1, 1e-4);
}

// A sideways force turns the base over the depth from +0.0, where the
// support stands, to the base (Df 1.5), whatever the height. Clay phi 0, c
// 6, gamma 1.8; grade 200# (Rk 75 T/m2), column 0.3 x 0.3, square footing
// from 1.0 m and h from 0.1 m; FX 60, FZ 100 in every row.
// Resistances (independent of the width at phi 0): Terzaghi 1.3 x 6 x 5.7 /
// 2.5 + 1.8 x 1.5 = 20.484, R = 2.7 + pi 6 = 21.5496; the peak within 1.2
// x 20.484 = 24.581, the centre within 20.484; centre 100 / B^2 + 2 x 1.5.
// my = 60 x 1.5 = 90 on N = 100 + 3 B^2. The centre first passes at B 2.4
// (20.361); there e = 90 / 117.28 = 0.767 > B / 6: the base lifts and
// presses 2 N / (3 (B / 2 - e) B) = 75.31 at its edge. B 3.4: e 0.668, peak
// 2 x 134.68 / (3 x 1.032 x 3.4) = 25.59 > 24.581 (no); B 3.5: N 136.75, e
// 0.6581, a = 1.75 - 0.6581 = 1.0919, peak 2 x 136.75 / (3 x 1.0919 x 3.5)
// = 23.856 (yes), 3 a / B = 94 % in contact.
// Punching 2 (0.6 + h) h 75 + (0.3 + 2h)^2 p >= 100, p the column's own
// pressure under the pyramid: the contact runs 3 a = 3.2757 from the
// pressed edge, to x0 = -1.5256, so the pressure at the centre is 23.856 x
// 1.5256 / 3.2757 = 11.111 and, less the block's 3, p = 8.111 over the
// centred base of the pyramid. h 0.50 gives 82.5 + 1.69 x 8.111 = 96.21
// (no), h 0.55 gives 94.875 + 1.96 x 8.111 = 110.77 (yes): h 0.55.
// With the lever of the old height 0.5 the base seemed good at 2.8 m, its
// edge 15.755 + 30 x 1.4 / 5.12213 = 23.955; with the real lever it
// presses 43.8 there and keeps 72 % of itself in contact.
TEST_F(PadFootingTest, SidewaysForceTurnsTheBaseOverItsDepth) {
  model_.Boreholes[1] = Profile({Layer(20, 1.8f, 0, 6, 1000)});
  f_.ColumnSizeX = f_.ColumnSizeY = 0.3f;
  f_.ConcreteGrade = 2;
  f_.SizeRatio = 1;
  f_.InitialHeight = 0.1f;
  test::SetAllRows(f_, 60, 0, 100, 0, 0);
  ASSERT_TRUE(DesignPadFooting(model_, f_, tables_));
  EXPECT_EQ(f_.PadFootingOk, 1);
  EXPECT_NEAR(f_.PlanSizeX, 3.5, 1e-5);
  EXPECT_NEAR(f_.PlanSizeY, 3.5, 1e-5);
  EXPECT_NEAR(f_.FootingHeight, 0.55, 1e-5);
  const BaseContact c = RowContact(f_, 1, 3.5, 3.5, FootingLever(f_), 3.5 * 3.5 * 3);
  EXPECT_NEAR(c.MaxPressure, 23.856, 1e-3);
  EXPECT_NEAR(c.Share, 3 * 1.0919 / 3.5, 1e-4);
  EXPECT_NEAR(f_.MaxCentrePressure, 100 / 12.25 + 3, 1e-3);
  EXPECT_TRUE(Passes(f_.PlanSizeX, f_.PlanSizeY, f_.FootingHeight));
  EXPECT_FALSE(Passes(3.4f, 3.4f, 0.55f));
  EXPECT_FALSE(Passes(2.8f, 2.8f, 0.5f));
  EXPECT_FALSE(Passes(3.5f, 3.5f, 0.5f));
}

// The soil under the punching pyramid presses with what the column puts on
// the base, not with what the soil could bear: clay phi 0, c 6 (R 21.5496,
// Rgh 20.484), column 0.3 x 0.3, grade 200# (Rk 75 T/m2), FZ 100 on a 2.8 x
// 2.8 base (centre 100 / 7.84 + 3 = 15.755, no moment). The column presses
// p = 100 / 7.84 = 12.755 T/m2. At h 0.45 the concrete carries 2 (0.6 +
// 0.45) 0.45 x 75 = 70.875 and the soil inside the pyramid's base (0.3 +
// 0.9)^2 x 12.755 = 18.367: 89.24 < 100, the footing punches (counted with
// R it would seem to carry 70.875 + 1.44 x 21.5496 = 101.91). At h 0.50:
// 82.5 + 1.69 x 12.755 = 104.06 >= 100. Where the column presses more than
// R, R bounds the relief as before.
TEST_F(PadFootingTest, PunchingCountsThePressureTheColumnPutsOnTheBase) {
  model_.Boreholes[1] = Profile({Layer(20, 1.8f, 0, 6, 1000)});
  f_.ColumnSizeX = f_.ColumnSizeY = 0.3f;
  f_.ConcreteGrade = 2;
  f_.SizeRatio = 1;
  test::SetAllRows(f_, 0, 0, 100, 0, 0);
  const double p = 100 / (2.8 * 2.8);
  auto carried = [&](double h) { return 2 * (0.6 + h) * h * 75 + (0.3 + 2 * h) * (0.3 + 2 * h) * p; };
  ASSERT_LT(carried(0.45), 100);
  ASSERT_GE(carried(0.50), 100);
  EXPECT_FALSE(Passes(2.8f, 2.8f, 0.45f));
  EXPECT_TRUE(Passes(2.8f, 2.8f, 0.50f));
  // A design from 1.0 m and 0.1 m ends on a height that carries its column.
  KMong d = f_;
  d.InitialHeight = 0.1f;
  ASSERT_TRUE(DesignPadFooting(model_, d, tables_));
  ASSERT_EQ(d.PadFootingOk, 1);
  const double h = d.FootingHeight, q = 100 / (double(d.PlanSizeX) * d.PlanSizeY);
  EXPECT_GE(2 * (0.6 + h) * h * 75 + (0.3 + 2 * h) * (0.3 + 2 * h) * q, 100);
}

// Over a grid of sideways forces, moments, loads, first heights, ratios and
// column places, every footing the design calls passing passes its own
// check, and its steel and settlement are computed. A footing is refused
// only where its steel cannot be placed (columns at the edge of wide,
// thin bases, whose cantilevers need more than any bar places at 50 mm).
TEST_F(PadFootingTest, DesignedFootingPassesItsOwnCheckUnderEverySidewaysForce) {
  model_.Boreholes[1] = Profile({Layer(2, 1.8f, 12, 1.5f, 800), Layer(30, 1.9f, 24, 1.0f, 1500)});
  int designed = 0, cases = 0;
  for (float fz : {30.0f, 100.0f, 250.0f}) {
    for (float fx : {0.0f, 15.0f, -40.0f, 80.0f}) {
      for (float fy : {0.0f, 25.0f}) {
        for (float my : {0.0f, -12.0f}) {
          for (float h0 : {0.1f, 0.3f}) {
            for (float ratio : {1.0f, 1.4f}) {
              for (int align : {1, 2}) {
                KMong f = f_;
                f.SizeRatio = ratio;
                f.InitialHeight = h0;
                f.EccentricMoments = 1;
                f.EccentricityKindX = static_cast<std::uint8_t>(align);
                test::SetAllRows(f, fx, fy, fz, 0, my);
                f.ReactionRows[3] = {-fx, fy, 0.7f * fz, 0, -my, 0};
                DesignPadFooting(model_, f, tables_);
                ++cases;
                if (f.PadFootingOk != 1) {
                  // Refused only where no bar up to 25 mm, 4.909 cm2 every
                  // 50 mm (98.17 cm2 a metre), places the steel it needs.
                  const double need = std::max(f.SteelAreaX / f.PlanSizeY, f.SteelAreaY / f.PlanSizeX) * 1e4;
                  EXPECT_GT(need, 4.909 * 1000 / 50) << "FZ " << fz << " FX " << fx << " align " << align;
                  continue;
                }
                ++designed;
                KMong c = f;
                c.DesignMode = 0;
                DesignPadFooting(model_, c, tables_);
                EXPECT_EQ(c.PadFootingOk, 1) << "FZ " << fz << " FX " << fx << " FY " << fy << " MY " << my
                                             << " h " << h0 << " ratio " << ratio << " align " << align;
                EXPECT_GT(f.SteelAreaX, 0);
                EXPECT_GE(f.Settlement, 0);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(designed, cases / 2);
}

// A column that pulls its pad up (a bracing bay's column, uplift 3 T, no
// moment) on the first base, 1.0 x 1.2 m at 1.5 m deep, h 0.30: N = -3 +
// 2 x 1.5 x 1.0 x 1.2 = 0.6 T still presses the soil, 0.5 T/m2. The least
// punching contour is the one open on every side (the pyramid, h0 = 0.26
// beyond the 0.4 m column, reaches past the base on every side by its
// rule): the whole pad is lifted, held down by its block of 3.6 T less
// the soil's 0.6 T under it, 3.0 T = the pull, so it cannot punch
// through. Before, the relief was taken with the sign of a pressed column
// (0.6 - 3.6 = -3.0) and the pad was refused at every height ("lực dọc
// 3.00 T lớn hơn -3.00 T").
TEST_F(PadFootingTest, APadItsColumnPullsUpIsNotRefusedForPunchingWhereItLiftsWhole) {
  f_.Depth = 1.5f;
  test::SetAllRows(f_, 0, 0, -3, 0, 0);
  ASSERT_TRUE(DesignPadFooting(model_, f_, tables_));
  EXPECT_EQ(f_.PadFootingOk, 1);
  EXPECT_NEAR(f_.PlanSizeX, 1.0, 1e-5);
  EXPECT_NEAR(f_.PlanSizeY, 1.2, 1e-5);
  EXPECT_NEAR(f_.FootingHeight, 0.30, 1e-5);
  EXPECT_NEAR(PadPunchingCapacity(f_, 0.30, 1, tables_, UnitsOf(model_)), 3.6 - 0.6, 1e-4);
}

TEST_F(PadFootingTest, NoSoilDesignsNothing) {
  f_.BoreholeIndex = 0;
  EXPECT_FALSE(DesignPadFooting(model_, f_, tables_));
  f_.BoreholeIndex = 1;
  model_.Boreholes[1].Layers.resize(1);
  EXPECT_FALSE(DesignPadFooting(model_, f_, tables_));
}


// The corner pressures of a b by l base at depth d under one reaction row,
// by statics apart from the program: the block weight b l d 2.0 with FZ
// over the area, and each moment at the base (MX with FY on the lever h,
// MY with FX; h the depth from the support at +0.0 to the base, so the
// sideways forces of a support at +0.0 turn a pad 1.5 m deep over 1.5 m,
// not over its height) in size over its section modulus.
struct HandCorners {
  double max, min;
};
HandCorners CornersOf(const ForceRow& r, double b, double l, double h, double d) {
  const double n = r[2] + b * l * d * 2.0;
  const double tx = std::fabs(r[4] + r[0] * h) / (b * b * l / 6);
  const double ty = std::fabs(r[3] - r[1] * h) / (l * l * b / 6);
  return {n / (b * l) + tx + ty, n / (b * l) - tx - ty};
}

// The largest pressure of such a base that cannot pull and the share of it
// in contact. In full contact, the corners above. A load leaning one way
// (resultant e from the centre, e > b/6) presses a triangle 3 (b/2 - e)
// long, its peak 2 N / (3 l (b/2 - e)). Leaning both ways, the plane the
// routine finds is taken only once it meets statics: integrated where
// positive over a grid of the base, it gives back N and both moments.
struct HandContact {
  double peak, share;
};
HandContact ContactOf(const ForceRow& r, double b, double l, double h, double d) {
  const HandCorners c = CornersOf(r, b, l, h, d);
  if (c.min >= -1e-9) return {c.max, 1};
  const double n = r[2] + b * l * d * 2.0;
  const double my = std::fabs(r[4] + r[0] * h), mx = std::fabs(r[3] - r[1] * h);
  if (mx < 1e-9 || my < 1e-9) {
    const double e = (mx < 1e-9 ? my : mx) / n, w = mx < 1e-9 ? b : l, across = mx < 1e-9 ? l : b;
    return {2 * n / (3 * across * (w / 2 - e)), 3 * (w / 2 - e) / w};
  }
  const BaseContact k = ContactPressure(n, mx, my, b, l);
  EXPECT_TRUE(k.Holds);
  const int cells = 120;
  double sn = 0, sx = 0, sy = 0, area = 0;
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      const double x = -b / 2 + (i + 0.5) * b / cells, y = -l / 2 + (j + 0.5) * l / cells;
      const double p = k.P0 + k.Gx * x + k.Gy * y, da = b * l / (cells * cells);
      if (p <= 0) continue;
      sn += p * da, sx += p * x * da, sy += p * y * da, area += da;
    }
  EXPECT_NEAR(sn, n, 1e-2 * n);
  EXPECT_NEAR(sx, my, 1e-2 * n * b);
  EXPECT_NEAR(sy, mx, 1e-2 * n * l);
  return {k.MaxPressure, area / (b * l)};
}

// A base that lifts is never passed. FZ 60 T with row 3 at -40 T on 2.5 x
// 2.5 m at 1.5 m: weight 18.75 T, so row 3 pulls with 21.25 T; FZ 10 with
// MY 40: N 28.75, e = 40 / 28.75 = 1.39 m > 1.25 m, the resultant outside
// the base. Each is refused in a check and told by the design run, naming
// the row; the design widens until the base stands: at least half of it in
// contact, its peak (the lifted part left out) within 1.2 R.
TEST_F(PadFootingTest, ABaseThatLiftsOrOverturnsIsNeverPassed) {
  struct Case {
    float fz3, my3;
    const char* told;
  };
  for (const Case& k : {Case{-40, 0, "tổ hợp 3: móng bị nhổ (lực dọc cùng trọng lượng móng không nén đáy móng)."},
                        Case{10, 40, "tổ hợp 3: hợp lực nằm ngoài đáy móng (móng bị lật)."}}) {
    SCOPED_TRACE(k.told);
    KMong f = f_;
    test::SetAllRows(f, 0, 0, 60, 0, 0);
    f.ReactionRows[3] = {0, 0, k.fz3, 0, k.my3, 0};
    f.DesignMode = 0;
    f.PlanSizeX = f.PlanSizeY = 2.5f;
    f.FootingHeight = 0.5f;
    ASSERT_TRUE(DesignPadFooting(model_, f, tables_));
    EXPECT_EQ(f.PadFootingOk, 0);
    EXPECT_EQ(PadFootingLift(model_, f), k.told);
    model_.Foundations.assign(1, KMong{});
    model_.Foundations.push_back(f);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    DesignFoundations(model_, 1);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], std::string("Các móng sau bị nhổ hoặc lật, không đạt:\nMóng 1 (nút 1): ") + k.told);
    // Designed, it is wide enough to stand.
    KMong d = f_;
    test::SetAllRows(d, 0, 0, 60, 0, 0);
    d.ReactionRows[3] = {0, 0, k.fz3, 0, k.my3, 0};
    DesignPadFooting(model_, d, tables_);
    ASSERT_EQ(d.PadFootingOk, 1);
    const double limit = 1.2 * std::min(d.BearingPressure, d.SoilResistance);
    for (int r = 1; r <= kFoundationSlots; ++r) {
      const HandContact c = ContactOf(d.ReactionRows[r], d.PlanSizeX, d.PlanSizeY, 1.5, 1.5);
      EXPECT_GE(c.share, 0.5 - 1e-6);
      EXPECT_LE(c.peak, limit * (1 + 1e-5));
    }
    EXPECT_TRUE(PadFootingLift(model_, d).empty());
  }
}

// Every sign of FX, FY, MX, MY with a pulling row: a footing called passing
// stands on at least half of its base under every row, its largest
// pressure by statics (the lifted part left out) within 1.2 times the
// smaller soil resistance; the mirrored load gives the same footing.
TEST_F(PadFootingTest, EverySignOfEveryForcePassesOnlyAFootingThatNeitherLiftsNorOverpresses) {
  int designed = 0;
  for (float fx : {0.0f, 12.0f})
    for (float fy : {0.0f, 9.0f})
      for (float mx : {0.0f, 15.0f})
        for (float my : {0.0f, 30.0f})
          for (float pull : {0.0f, -25.0f})
            for (int sign = 0; sign < 4; ++sign) {
              std::optional<std::array<float, 3>> first;
              for (int mirror = 0; mirror < 4; ++mirror) {
                const float sx = mirror & 1 ? -1 : 1, sy = mirror & 2 ? -1 : 1;
                KMong f = f_;
                test::SetAllRows(f, sx * fx, sy * fy, 100, sy * (sign & 1 ? -mx : mx), sx * (sign & 2 ? -my : my));
                f.ReactionRows[2][2] = pull == 0 ? 100 : pull;
                DesignPadFooting(model_, f, tables_);
                SCOPED_TRACE(testing::Message() << fx << " " << fy << " " << mx << " " << my << " " << pull << " "
                                                << sign << " " << mirror);
                ASSERT_EQ(f.PadFootingOk, 1);
                const double limit = 1.2 * std::min(f.BearingPressure, f.SoilResistance);
                for (int r = 1; r <= kFoundationSlots; ++r) {
                  const HandContact c = ContactOf(f.ReactionRows[r], f.PlanSizeX, f.PlanSizeY, 1.5, 1.5);
                  EXPECT_GE(c.share, 0.5 - 1e-6);
                  EXPECT_LE(c.peak, limit * (1 + 1e-5));
                }
                const std::array<float, 3> size{f.PlanSizeX, f.PlanSizeY, f.FootingHeight};
                if (!first) first = size;
                EXPECT_EQ(size, *first);
                ++designed;
              }
            }
  EXPECT_EQ(designed, 32 * 16);
}

}  // namespace
}  // namespace zeb
