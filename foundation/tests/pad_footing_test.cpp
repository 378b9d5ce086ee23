#include "foundation/pad_footing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/progress.h"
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

TEST_F(PadFootingTest, NoSoilDesignsNothing) {
  f_.BoreholeIndex = 0;
  EXPECT_FALSE(DesignPadFooting(model_, f_, tables_));
  f_.BoreholeIndex = 1;
  model_.Boreholes[1].Layers.resize(1);
  EXPECT_FALSE(DesignPadFooting(model_, f_, tables_));
}

}  // namespace
}  // namespace zeb
