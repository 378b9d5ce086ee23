// One pile cap and one pad footing designed in m and T, in cm and kG and in
// mm and kN give the same piles, sizes, heights and steel.

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/progress.h"
#include "foundation/foundation_design.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

struct Scale {
  double length = 1, force = 1;
};

// The model in m and T with a pile cap and a pad footing to design.
Model BaseModel() {
  Model m = test::SmallModel();
  m.Foundations.resize(1);
  KMong cap = test::PileCapData();
  cap.EccentricMoments = 1;
  cap.EccentricityKindX = 2;
  cap.EccentricityX = 0.05f;
  KMong pad = test::PadFootingData();
  pad.Joint = 2;
  for (int k = 1; k <= kFoundationSlots; ++k) {
    const float a = 1 + 0.05f * k;
    cap.ReactionRows[k] = {1.2f * a, 0.8f, 180 * a, 6, 9 * a, 0};
    pad.ReactionRows[k] = {0.5f, 0.3f * a, 80 * a, 4 * a, 3, 0};
  }
  m.Foundations.push_back(cap);
  m.Foundations.push_back(pad);
  return m;
}

Model InUnits(int length_unit, int force_unit) {
  Model m = BaseModel();
  const double l = LengthUnitFactor(kLengthM, length_unit), f = ForceUnitFactor(kForceT, force_unit);
  auto scale = [](float& v, double by) { v = static_cast<float>(v * by); };
  m.LengthUnit = static_cast<std::uint8_t>(length_unit);
  m.ForceUnit = static_cast<std::uint8_t>(force_unit);
  for (std::size_t i = 1; i <= m.NodeCount(); ++i) scale(m.Nodes[i].X, l), scale(m.Nodes[i].Y, l);
  for (KSoilLayer& layer : m.Boreholes[1].Layers) {
    scale(layer.Thickness, l);
    scale(layer.UnitWeight, f / (l * l * l));
    scale(layer.Cohesion, f / (l * l));
    scale(layer.Modulus, f / (l * l));
  }
  Kcoc& pile = m.PileTypes[1];
  scale(pile.Size, l), scale(pile.Length, l);
  scale(pile.CompressionCapacity, f), scale(pile.UpliftCapacity, f);
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i) {
    KMong& fd = m.Foundations[i];
    for (float* v : {&fd.Depth, &fd.InitialHeight, &fd.InitialWidth, &fd.ColumnSizeX, &fd.ColumnSizeY,
                     &fd.EccentricityX, &fd.EccentricityY, &fd.CoverA1}) {
      scale(*v, l);
    }
    for (int k = 1; k <= kFoundationSlots; ++k) {
      for (int c = 0; c < 6; ++c) scale(fd.ReactionRows[k][c], c < 3 ? f : f * l);
    }
  }
  return m;
}

void ExpectSame(const KMong& base, const KMong& other, double l) {
  auto near = [](double a, double b) { return std::abs(a - b) <= 2e-4 * std::max(1.0, std::abs(b)); };
  EXPECT_EQ(other.PileCapOk, base.PileCapOk);
  EXPECT_EQ(other.PadFootingOk, base.PadFootingOk);
  ASSERT_EQ(other.PileCount(), base.PileCount());
  for (std::size_t i = 1; i <= base.PileCount(); ++i) {
    EXPECT_TRUE(near(other.Piles[i].X / l, base.Piles[i].X)) << i;
    EXPECT_TRUE(near(other.Piles[i].Y / l, base.Piles[i].Y)) << i;
    EXPECT_EQ(other.Piles[i].Number, base.Piles[i].Number);
  }
  EXPECT_TRUE(near(other.PlanSizeX / l, base.PlanSizeX)) << other.PlanSizeX;
  EXPECT_TRUE(near(other.PlanSizeY / l, base.PlanSizeY)) << other.PlanSizeY;
  EXPECT_TRUE(near(other.FootingHeight / l, base.FootingHeight)) << other.FootingHeight;
  EXPECT_TRUE(near(other.SteelAreaX / (l * l) * 1e4, base.SteelAreaX * 1e4)) << other.SteelAreaX;
  EXPECT_TRUE(near(other.SteelAreaY / (l * l) * 1e4, base.SteelAreaY * 1e4)) << other.SteelAreaY;
  EXPECT_TRUE(near(other.Settlement / l * 1000, base.Settlement * 1000)) << other.Settlement;
  ASSERT_EQ(other.BarsX.size(), base.BarsX.size());
  for (std::size_t i = 1; i < base.BarsX.size(); ++i) {
    EXPECT_EQ(other.BarsX[i].Diameter, base.BarsX[i].Diameter);
    EXPECT_EQ(other.BarsX[i].Spacing, base.BarsX[i].Spacing);
    EXPECT_EQ(other.HalfBarChoicesY[i].Spacing, base.HalfBarChoicesY[i].Spacing);
  }
}

TEST(FoundationDesignUnits, SameDesignInEveryUnit) {
  GlobalEngineeringTables() = test::BuiltInTables();
  ScopedProgressRecorder progress;
  Model base = BaseModel();
  DesignFoundations(base, 1);
  const KMong& cap = base.Foundations[1];
  const KMong& pad = base.Foundations[2];
  // The designs are real ones: several piles, a raised cap, a widened footing.
  ASSERT_EQ(cap.PileCapOk, 1);
  ASSERT_GE(cap.PileCount(), 3u);
  ASSERT_GT(cap.FootingHeight, 0.1f);
  ASSERT_EQ(pad.PadFootingOk, 1);
  ASSERT_GT(pad.PlanSizeX, 1.0f);
  ASSERT_GT(pad.Settlement, 0);
  struct Units {
    int length, force;
  } units[] = {{kLengthCm, kForceKg}, {kLengthMm, kForceKn}};
  for (const Units& u : units) {
    SCOPED_TRACE(u.length);
    Model other = InUnits(u.length, u.force);
    DesignFoundations(other, 1);
    const double l = LengthUnitFactor(kLengthM, u.length);
    ExpectSame(cap, other.Foundations[1], l);
    ExpectSame(pad, other.Foundations[2], l);
  }
}

}  // namespace
}  // namespace zeb
