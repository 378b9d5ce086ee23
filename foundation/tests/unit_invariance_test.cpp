// Pile caps and pad footings designed in m and T, in cm and kG and in mm and
// kN give the same piles, sizes, heights, steel, settlements and messages.

#include <gtest/gtest.h>

#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/detail_drawing.h"
#include "foundation/foundation_design.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

struct Scale {
  double length = 1, force = 1;
};

// The cases, each a model in m and T with a pile cap and a pad footing to
// design: typed pile capacities on two layers; a soft layer under the pile
// tips and a weak one under the pad's base; sideways forces on the pad; the
// pile's capacity computed by the code tables (with fill over peat, where
// the soil cannot hold the pile); typed capacities on piles of 50 m from
// 1.5 m, their tips at 51.5 m below the 3 + 12 + 30 = 45 m of soil.
enum Variant { kTyped, kSoftBelow, kSideways, kByCode, kNegativeFriction, kOutrun };

KSoilLayer Named(KSoilLayer l, bool granular, std::uint8_t name, float il) {
  l.Granular = granular;
  l.SoilName = name;
  l.Density = 1;
  l.LiquidityIndex = il;
  return l;
}

// The model in m and T with a pile cap and a pad footing to design.
Model BaseModel(Variant v = kTyped) {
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
    if (v == kSideways) pad.ReactionRows[k] = {30 * a, -20, 120 * a, 4, -6 * a, 0};
  }
  if (v != kTyped) {
    m.Boreholes[1] = test::Profile({Named(test::Layer(3, 1.8f, 12, 1.5f, 800), false, 2, 0.3f),
                                    Named(test::Layer(12, 1.95f, 28, 0.2f, 2500), true, 5, 0),
                                    Named(test::Layer(30, 1.7f, 8, 1.0f, 150), false, 1, 0.6f)});
    pad.InitialHeight = 0.1f;
    // Cap heights off the 5 cm grid from 10 cm: at 0.75 m a pile of the
    // computed-capacity layout lies on the edge of the punching pyramid,
    // where a rounding decides whether it counts.
    cap.InitialHeight = 0.12f;
  }
  if (v == kOutrun) m.PileTypes[1].Length = 50;
  if (v == kByCode || v == kNegativeFriction) {
    Kcoc& pile = m.PileTypes[1];
    pile.CapacityMethod = 1;  // "Nhỏ nhất"
    pile.ConcreteGrade = 3;
    pile.SteelGroup = 2;
    pile.BarCount = 4;
    pile.BarDiameter = 16;
  }
  if (v == kNegativeFriction) {
    m.Boreholes[1].Layers[1] = Named(test::Layer(4, 1.8f, 10, 1.0f, 300), false, 3, 2);   // fill
    m.Boreholes[1].Layers[2] = Named(test::Layer(12, 1.5f, 4, 0.5f, 100), false, 4, 2);  // peat
  }
  m.Foundations.push_back(cap);
  m.Foundations.push_back(pad);
  return m;
}

Model InUnits(Variant v, int length_unit, int force_unit) {
  Model m = BaseModel(v);
  const double l = LengthUnitFactor(kLengthM, length_unit), f = ForceUnitFactor(kForceT, force_unit);
  auto scale = [](float& v, double by) { v = static_cast<float>(v * by); };
  test::ScaleIntoUnits(m, length_unit, force_unit, l, f);
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i) {
    KMong& fd = m.Foundations[i];
    for (float* v : {&fd.Depth, &fd.InitialHeight, &fd.InitialWidth, &fd.ColumnSizeX, &fd.ColumnSizeY,
                     &fd.EccentricityX, &fd.EccentricityY, &fd.CoverA1, &fd.CoverA2}) {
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
  EXPECT_TRUE(near(other.PlanSizeX / l, base.PlanSizeX)) << other.PlanSizeX << " " << base.PlanSizeX;
  EXPECT_TRUE(near(other.PlanSizeY / l, base.PlanSizeY)) << other.PlanSizeY;
  EXPECT_TRUE(near(other.FootingHeight / l, base.FootingHeight)) << other.FootingHeight << " " << base.FootingHeight;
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
  for (Variant v : {kTyped, kSoftBelow, kSideways, kByCode, kNegativeFriction, kOutrun}) {
    SCOPED_TRACE(int(v));
    Model base = BaseModel(v);
    std::vector<std::string> told;
    {
      ScopedNoticeRecorder notices;
      DesignFoundations(base, 1);
      told = notices.notices;
    }
    const KMong& cap = base.Foundations[1];
    const KMong& pad = base.Foundations[2];
    // The designs are real ones: several piles, a raised cap, a widened
    // footing; fill over peat holds no pile and says so.
    if (v == kNegativeFriction) {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_NE(told[0].find("đất nền không giữ được cọc"), std::string::npos) << told[0];
    } else if (v == kOutrun) {
      // Designed, named once with its pile type and not to be used.
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0],
                "Các móng sau không đạt yêu cầu, kết quả thiết kế không dùng được:\nMóng 1 (nút 1): loại cọc 1 dài "
                "vượt quá các lớp đất, mũi cọc nằm dưới lớp đất cuối của mũi khoan.");
      ASSERT_EQ(cap.PileCapOk, 0);
      ASSERT_GE(cap.PileCount(), 3u);
    } else {
      EXPECT_TRUE(told.empty());
      ASSERT_EQ(cap.PileCapOk, 1);
      ASSERT_GE(cap.PileCount(), 3u);
      ASSERT_GT(cap.FootingHeight, 0.1f);
      ASSERT_GT(cap.Settlement, 0);
    }
    ASSERT_EQ(pad.PadFootingOk, 1);
    ASSERT_GT(pad.PlanSizeX, 1.0f);
    ASSERT_GT(pad.Settlement, 0);
    struct Units {
      int length, force;
    } units[] = {{kLengthCm, kForceKg}, {kLengthMm, kForceKn}};
    for (const Units& u : units) {
      SCOPED_TRACE(u.length);
      Model other = InUnits(v, u.length, u.force);
      ScopedNoticeRecorder notices;
      DesignFoundations(other, 1);
      EXPECT_EQ(notices.notices, told);
      const double l = LengthUnitFactor(kLengthM, u.length);
      ExpectSame(cap, other.Foundations[1], l);
      ExpectSame(pad, other.Foundations[2], l);
    }
  }
}


// Pile caps at spacing 3d, edge 1d, first height 0 (the layouts where a
// clear distance comes out at exactly 0.30 - 0.30 or a pile lies on the
// edge of the punching pyramid) get one design in every unit system.
TEST(FoundationDesignUnits, CapsOnTheEdgesOfTheirRulesGetOneDesignInEveryUnit) {
  GlobalEngineeringTables() = test::BuiltInTables();
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  int designs = 0;
  for (int piles : {1, 2, 3, 4, 5, 6, 8, 9})
    for (float column : {0.3f, 0.4f, 0.6f})
      for (float fz : {60.0f, 150.0f, 300.0f, 450.0f})
        for (float fx : {0.0f, 15.0f}) {
          auto model = [&](int length_unit, int force_unit) {
            Model m = test::SmallModel();
            m.PileTypes[1].CompressionCapacity = 80;
            KMong cap = test::PileCapData();
            cap.MinPileCount = static_cast<std::uint8_t>(piles);
            cap.ColumnSizeX = cap.ColumnSizeY = column;
            cap.InitialHeight = 0;
            test::SetAllRows(cap, fx, 0, fz, 0, 0);
            m.Foundations = {KMong{}, cap};
            const double l = LengthUnitFactor(kLengthM, length_unit), f = ForceUnitFactor(kForceT, force_unit);
            auto scale = [](float& v, double by) { v = static_cast<float>(v * by); };
            test::ScaleIntoUnits(m, length_unit, force_unit, l, f);
            KMong& fd = m.Foundations[1];
            for (float* v : {&fd.Depth, &fd.ColumnSizeX, &fd.ColumnSizeY, &fd.CoverA1, &fd.CoverA2}) scale(*v, l);
            for (int k = 1; k <= kFoundationSlots; ++k)
              for (int c = 0; c < 6; ++c) scale(fd.ReactionRows[k][c], c < 3 ? f : f * l);
            DesignFoundations(m, 1);
            return m.Foundations[1];
          };
          SCOPED_TRACE(testing::Message() << piles << " piles, column " << column << ", FZ " << fz << ", FX " << fx);
          const KMong base = model(kLengthM, kForceT);
          ExpectSame(base, model(kLengthCm, kForceKg), 100);
          ExpectSame(base, model(kLengthMm, kForceKn), 1000);
          ++designs;
        }
  EXPECT_EQ(designs, 192);
}

// The texts of a drawing that start with `head`.
std::vector<std::string> TextsStarting(const CadDocument& doc, const std::string& head) {
  std::vector<std::string> out;
  for (int i = 0; i < doc.Count(); ++i)
    if (doc.At(i).kind == CadKind::Text && doc.At(i).text.rfind(head, 0) == 0) out.push_back(doc.At(i).text);
  return out;
}

// The pile cap's construction sheet after the design run, in m/T, cm/kG and
// mm/kN. The pile type is 60 T in compression and 20 T in uplift (given in
// tonnes and converted into each unit: 60000 kG, 588.399 kN); the sheet's
// note printed the model's own numbers labelled "Tấn" ("60000Tấn" in cm/kG,
// "588.399Tấn" in mm/kN) and the cap-top level mark the model's length
// ("-60.000", "-600.000" for -0.600 m). Capacities print in tonnes and the
// level in metres: the cap top at its height less the 1.5 m depth of the
// design in metres.
TEST(FoundationDesignUnits, TheCapSheetPrintsCapacitiesInTonnesAndLevelsInMetres) {
  GlobalEngineeringTables() = test::BuiltInTables();
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  Model base = InUnits(kTyped, kLengthM, kForceT);
  DesignFoundations(base, 1);
  const double level = base.Foundations[1].FootingHeight - 1.5;  // m
  char mark[32];
  std::snprintf(mark, sizeof mark, "%.3f", level);
  struct Units {
    const char* name;
    int length, force;
  };
  for (const Units u : {Units{"m/T", kLengthM, kForceT}, Units{"cm/kG", kLengthCm, kForceKg},
                        Units{"mm/kN", kLengthMm, kForceKn}, Units{"m/kN", kLengthM, kForceKn}}) {
    SCOPED_TRACE(u.name);
    Model m = InUnits(kTyped, u.length, u.force);
    DesignFoundations(m, 1);
    ASSERT_TRUE(m.Foundations[1].PileCapOk);
    CadDocument doc;
    DrawFoundationDetail(doc, m, m.Foundations[1], true, 0, 0, kDetailConstruction);
    EXPECT_EQ(TextsStarting(doc, "- Sức chịu tải"),
              std::vector<std::string>{
                  "- Sức chịu tải dự kiến của cọc   60Tấn; sức chịu tải kéo dự kiến của cọc Rn=20 Tấn"});
    // Every level mark (a number with three decimals: one a section).
    std::vector<std::string> levels;
    for (int i = 0; i < doc.Count(); ++i) {
      const std::string& t = doc.At(i).text;
      const std::size_t dot = t.find('.');
      if (doc.At(i).kind == CadKind::Text && dot != std::string::npos && dot + 4 == t.size() &&
          t.find_first_not_of("-0123456789.") == std::string::npos)
        levels.push_back(t);
    }
    EXPECT_EQ(levels, std::vector<std::string>(2, mark));
  }
}

}  // namespace
}  // namespace zeb
