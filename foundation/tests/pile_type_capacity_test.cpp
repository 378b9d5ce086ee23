// The capacities a pile type gives a foundation when they are computed by
// its method on the foundation's soil profile, worked by hand.

#include "foundation/pile_type_capacity.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/notice.h"
#include "core/progress.h"
#include "foundation/foundation_design.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

// 2 m of clay ("Sét", IL 0.3) over 10 m of medium dense "Cát vừa".
Kmkcl ClayOverSand() {
  KSoilLayer clay = test::Layer(2, 1.8f, 12, 1.5f, 800);
  clay.Granular = 0;
  clay.SoilName = 2;
  clay.LiquidityIndex = 0.3f;
  KSoilLayer sand = test::Layer(10, 1.95f, 28, 0.2f, 2500);
  sand.Granular = 1;
  sand.SoilName = 5;
  sand.Density = 1;
  return test::Profile({clay, sand});
}

// A driven square pile 0.3 x 2 m, 200# concrete, 4 bars of 16 mm AII.
Kcoc ShortPile(std::uint8_t method) {
  Kcoc p;
  p.Size = 0.3f;
  p.Length = 2;
  p.PileShape = 0;
  p.Installation = 0;
  p.ConcreteGrade = 2;
  p.SteelGroup = 2;
  p.BarCount = 4;
  p.BarDiameter = 16;
  p.CapacityMethod = method;
  return p;
}

// The head at 1 m, the tip at 3 m: 1 m in each layer, so the largest part
// is 1 m and each layer has round(1 / 0.2) + 1 = 6 sub-layers whose middles
// lie on one straight stretch of the tables (1..2 m and 2..3 m).
// Clay, IL 0.3: fi from 2.3 (1 m) to 3.0 (2 m), mean 2.65; sand: 4.2 (2 m)
// to 4.8 (3 m), mean 4.5. u = 1.2 m, A = 0.09 m2, mR = mf = 1 (driven).
// Qs = 1.2 x (2.65 x 1 + 4.5 x 1) / 1.4 = 8.58 / 1.4 = 6.128571;
// Qp = 310 (sand at 3 m) x 0.09 / 1.4 = 27.9 / 1.4 = 19.928571;
// code compression 26.057143; uplift 0.6 (tip above 4 m) x 6.128571 = 3.677143.
// Material: 0.85 x 900 x 0.09 + 28000 x 4 x pi 0.016^2 / 4 = 68.85 + 22.519 = 91.369,
// tension 22.519: the uplift stays the code's.
TEST(PileTypeCapacity, ByTheCodeTablesOnATwoLayerProfileByHand) {
  const EngineeringTables tables = test::BuiltInTables();
  const FoundationUnits metres;
  PileTypeCapacity c = CapacityOfPileType(ShortPile(2), ClayOverSand(), 1, metres, tables);
  ASSERT_TRUE(c.ok()) << c.Missing;
  EXPECT_NEAR(c.Compression, 26.057143, 1e-3);
  EXPECT_NEAR(c.Uplift, 3.677143, 1e-3);
  // The smallest of the methods: the code's 26.06 below the material's 91.37 (no CPT data).
  c = CapacityOfPileType(ShortPile(1), ClayOverSand(), 1, metres, tables);
  EXPECT_NEAR(c.Compression, 26.057143, 1e-3);
  // Typed capacities stand as typed.
  Kcoc typed = ShortPile(5);
  typed.CompressionCapacity = 15;
  typed.UpliftCapacity = 7;
  c = CapacityOfPileType(typed, Kmkcl{}, 1, metres, tables);
  EXPECT_EQ(c.Compression, 15);
  EXPECT_EQ(c.Uplift, 7);

  // The same in cm and kG: lengths x 100, capacities x 1000.
  FoundationUnits cm;
  cm.Metre = 100;
  cm.Tonne = 1000;
  Kmkcl soil = ClayOverSand();
  for (std::size_t i = 1; i <= soil.LayerCount(); ++i) soil.Layers[i].Thickness *= 100;
  Kcoc pile = ShortPile(2);
  pile.Size *= 100;
  pile.Length *= 100;
  c = CapacityOfPileType(pile, soil, 100, cm, tables);
  EXPECT_NEAR(c.Compression, 26057.143, 1);
  EXPECT_NEAR(c.Uplift, 3677.143, 1);
}

// Four caps' worth of load on one cap: 60 T a row on piles of 26.06 T.
Model CapOnClayOverSand(std::uint8_t method) {
  Model m = test::SmallModel();
  m.Boreholes[1] = ClayOverSand();
  m.PileTypes[1] = ShortPile(method);
  m.Foundations.resize(1);
  KMong f = test::PileCapData();
  f.Depth = 1;
  f.InitialHeight = 0.5f;
  test::SetAllRows(f, 0, 0, 60, 0, 0);
  m.Foundations.push_back(f);
  return m;
}

TEST(PileTypeCapacity, TheDesignRunTakesTheCodeCapacityOnTheFoundationsProfile) {
  GlobalEngineeringTables() = test::BuiltInTables();
  Model m = CapOnClayOverSand(2);
  ScopedNoticeRecorder notices;
  DesignFoundations(m, 1);
  EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
  const KMong& f = m.Foundations[1];
  // (60 + cap and soil) / n <= 26.06 needs at least 3 piles.
  EXPECT_GE(f.PileCount(), 3u);
  EXPECT_EQ(f.PileCapOk, 1);
  for (std::size_t i = 1; i <= f.PileCount(); ++i) EXPECT_LE(f.Piles[i].Reactions[1], 26.0572) << i;
  EXPECT_NEAR(PileTypeFor(m, f).CompressionCapacity, 26.057143, 1e-3);
}

// A pile type whose method is CPT: 0.3 x 0.3 driven piles 18.5 m long,
// their heads 1 m down in 30 m of medium-dense "Cát vừa" with qc 100
// kG/cm2. The friction 10 x 100 / 100 = 10 T/m2 is held to the sand's 80
// kPa = 8.1577 T/m2: side 8.1577 x 1.2 x 18.5 / 2.5 = 72.44 T, tip 10 x
// min(0.5 x 100, 80) x 0.09 / 3 = 15.00 T, 87.44 T in all (103.80 with the
// friction unbounded), taken as it stands. Under FZ 270 T three piles
// would carry over 90 T each: the design run checks them against 87.44.
TEST(PileTypeCapacity, TheDesignRunChecksPilesAgainstTheCptCapacityWithinTheFrictionLimit) {
  GlobalEngineeringTables() = test::BuiltInTables();
  Model m = CapOnClayOverSand(3);
  KSoilLayer sand = test::Layer(30, 1.95f, 28, 0.2f, 2500);
  sand.Granular = 1;
  sand.SoilName = 5;
  sand.Density = 1;
  sand.ConeResistance = 100;
  m.Boreholes[1] = test::Profile({sand});
  m.PileTypes[1].Length = 18.5f;
  test::SetAllRows(m.Foundations[1], 0, 0, 270, 0, 0);
  const double capacity = 80 / 9.80665 * 1.2 * 18.5 / 2.5 + 10 * 50 * 0.09 / 3;
  ASSERT_NEAR(capacity, 87.44, 0.005);
  EXPECT_NEAR(PileTypeFor(m, m.Foundations[1]).CompressionCapacity, capacity, 1e-3);
  ScopedNoticeRecorder notices;
  DesignFoundations(m, 1);
  const KMong& f = m.Foundations[1];
  EXPECT_GE(f.PileCount(), 4u);
  for (std::size_t i = 1; i <= f.PileCount(); ++i)
    for (int k = 1; k <= kFoundationSlots; ++k) EXPECT_LE(f.Piles[i].Reactions[k], capacity + 1e-3) << i;
}

TEST(PileTypeCapacity, AMethodWithoutItsSoilValuesSaysWhatIsMissing) {
  const EngineeringTables tables = test::BuiltInTables();
  const FoundationUnits metres;
  struct Case {
    std::uint8_t method;
    float length;
    const char* missing;
  } cases[] = {
      {3, 2, "sức chịu tải theo xuyên tĩnh CPT cần sức kháng mũi qc của các lớp đất dọc cọc, mũi khoan không có."},
      {4, 2, "sức chịu tải theo xuyên tiêu chuẩn SPT cần số nhát búa N30 của các lớp đất dọc cọc, mũi khoan không có."},
      // Head at 1 m, 11 m long: the tip at 12 m is the profile's bottom, not below it.
      {2, 11, "sức chịu tải theo TCXD 205-1998 cần các lớp đất đến dưới mũi cọc, mũi khoan chỉ sâu 12.00 m, mũi cọc "
              "ở 12.00 m."},
  };
  for (const Case& k : cases) {
    Kcoc pile = ShortPile(k.method);
    pile.Length = k.length;
    EXPECT_EQ(CapacityOfPileType(pile, ClayOverSand(), 1, metres, tables).Missing, k.missing);
  }
  EXPECT_EQ(CapacityOfPileType(ShortPile(2), Kmkcl{}, 1, metres, tables).Missing,
            "sức chịu tải theo TCXD 205-1998 cần các lớp đất, mũi khoan không có lớp đất nào.");
  // With qc along the pile CPT gives a capacity.
  Kmkcl soil = ClayOverSand();
  soil.Layers[2].ConeResistance = 50;
  EXPECT_TRUE(CapacityOfPileType(ShortPile(3), soil, 1, metres, tables).ok());

  // The design run names the foundation and what its profile lacks.
  GlobalEngineeringTables() = test::BuiltInTables();
  Model m = CapOnClayOverSand(3);
  ScopedNoticeRecorder notices;
  DesignFoundations(m, 1);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Các móng sau không được tính toán:\nMóng 1 (nút 1): " +
                                                      std::string(cases[0].missing)});

  // The pile-type window says it of a method no profile can serve.
  EXPECT_EQ(PileTypeMethodNeeds(m, ShortPile(3)),
            "Sức chịu tải theo xuyên tĩnh CPT được tính trên mũi khoan của từng móng và cần sức kháng mũi qc: chưa "
            "có lớp đất nào có qc.");
  EXPECT_EQ(PileTypeMethodNeeds(m, ShortPile(2)), "");
  EXPECT_EQ(PileTypeMethodNeeds(m, ShortPile(5)), "");
  m.Boreholes.clear();
  EXPECT_EQ(PileTypeMethodNeeds(m, ShortPile(2)),
            "Sức chịu tải theo TCXD 205-1998 được tính trên mũi khoan của từng móng và cần các lớp đất: chưa có "
            "mũi khoan nào có lớp đất.");
}

KSoilLayer Cohesive(float thickness, std::uint8_t name, float il) {
  KSoilLayer l = test::Layer(thickness, 1.8f, 10, 1, 500);
  l.Granular = 0;
  l.SoilName = name;
  l.LiquidityIndex = il;
  return l;
}

KSoilLayer MediumSand(float thickness) {
  KSoilLayer l = test::Layer(thickness, 1.95f, 28, 0.2f, 2500);
  l.Granular = 1;
  l.SoilName = 5;  // "Cát vừa"
  l.Density = 1;   // "Chặt vừa"
  return l;
}

// The calculator's cases as pile types (head at 0): fill 3 m (IL 2) over
// peat 6 m, pile 8 m: code -0.153061 in compression and -1.714286 in uplift;
// fill 3 m over peat 3 m over sand, pile 6.2 m: 22.726286 and -0.2304 (see
// the pile capacity tests). The soil cannot hold the pile: the type gives no
// capacity and says so, "Nhỏ nhất" no less than "Quy phạm", where the
// material's 91.37 T and 22.52 T stood in.
TEST(PileTypeCapacity, ACodeCapacityNotAboveZeroIsTheSoilsAnswer) {
  const EngineeringTables tables = test::BuiltInTables();
  const FoundationUnits metres;
  const Kmkcl down = test::Profile({Cohesive(3, 3, 2), Cohesive(6, 4, 2), MediumSand(10)});
  const Kmkcl up = test::Profile({Cohesive(3, 3, 2), Cohesive(3, 4, 2), MediumSand(10)});
  for (std::uint8_t method : {1, 2}) {
    SCOPED_TRACE(int(method));
    Kcoc pile = ShortPile(method);
    pile.Length = 8;
    EXPECT_EQ(CapacityOfPileType(pile, down, 0, metres, tables).Missing,
              "đất nền không giữ được cọc: sức chịu tải nén theo TCXD 205-1998 trên mũi khoan này là -0.15 T, "
              "không lớn hơn 0.");
    pile.Length = 6.2f;
    EXPECT_EQ(CapacityOfPileType(pile, up, 0, metres, tables).Missing,
              "đất nền không giữ được cọc: sức chịu tải nhổ theo TCXD 205-1998 trên mũi khoan này là -0.23 T, "
              "không lớn hơn 0.");
  }
  // The design run skips the cap and says why.
  GlobalEngineeringTables() = tables;
  Model m = CapOnClayOverSand(1);
  m.Boreholes[1] = down;
  m.PileTypes[1].Length = 8;
  m.Foundations[1].Depth = 0;
  ScopedNoticeRecorder notices;
  DesignFoundations(m, 1);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("Móng 1 (nút 1): đất nền không giữ được cọc"), std::string::npos);
  EXPECT_EQ(m.Foundations[1].PileCapOk, 0);
}

// A pile type without bars has no uplift by any method: the type says that
// the bars are missing, where it said the capacity was not above 0.
TEST(PileTypeCapacity, APileWithoutBarsSaysTheBarsAreMissing) {
  const EngineeringTables tables = test::BuiltInTables();
  const FoundationUnits metres;
  Kmkcl soil = ClayOverSand();
  soil.Layers[2].ConeResistance = 50;
  soil.Layers[2].SptBlows = 20;
  for (std::uint8_t method : {1, 2, 3, 4}) {
    for (bool no_count : {true, false}) {
      Kcoc pile = ShortPile(method);
      if (no_count) pile.BarCount = 0;
      else pile.BarDiameter = 0;
      const PileTypeCapacity c = CapacityOfPileType(pile, soil, 1, metres, tables);
      EXPECT_NE(c.Missing.find("cần cốt thép dọc của cọc cho sức chịu tải nhổ, loại cọc không có thanh thép nào."),
                std::string::npos)
          << c.Missing;
    }
  }
  Kcoc pile = ShortPile(2);
  pile.BarCount = 0;
  EXPECT_EQ(CapacityOfPileType(pile, soil, 1, metres, tables).Missing,
            "sức chịu tải theo TCXD 205-1998 cần cốt thép dọc của cọc cho sức chịu tải nhổ, loại cọc không có thanh "
            "thép nào.");
  // Typed capacities need no bars.
  Kcoc typed = ShortPile(5);
  typed.BarCount = 0;
  typed.CompressionCapacity = 15;
  typed.UpliftCapacity = 7;
  EXPECT_TRUE(CapacityOfPileType(typed, soil, 1, metres, tables).ok());
  // The design run names the foundation and the missing bars.
  GlobalEngineeringTables() = tables;
  Model m = CapOnClayOverSand(2);
  m.PileTypes[1].BarCount = 0;
  ScopedNoticeRecorder notices;
  DesignFoundations(m, 1);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Các móng sau không được tính toán:\nMóng 1 (nút 1): sức chịu "
                                                      "tải theo TCXD 205-1998 cần cốt thép dọc của cọc cho sức chịu "
                                                      "tải nhổ, loại cọc không có thanh thép nào."});
}

// One 60 m limit: a tip at 60 m passes the pre-check and the code method
// serves it, by "Quy phạm" and within "Nhỏ nhất"; a tip below 60 m is
// refused by the pre-check. Head 1 m, sand in two layers to 85 m (the sum
// of the sub-layers' half steps passes 60 m by 6e-13 here).
TEST(PileTypeCapacity, ATipAtSixtyMetresIsServedAndOneBelowIsRefused) {
  const EngineeringTables tables = test::BuiltInTables();
  const FoundationUnits metres;
  const Kmkcl soil = test::Profile({MediumSand(5), MediumSand(80)});
  Kcoc code = ShortPile(2), smallest = ShortPile(1);
  for (Kcoc* p : {&code, &smallest}) p->Length = 59;
  ScopedNoticeRecorder notices;
  const PileTypeCapacity by_code = CapacityOfPileType(code, soil, 1, metres, tables);
  ASSERT_TRUE(by_code.ok()) << by_code.Missing;
  EXPECT_TRUE(notices.notices.empty());
  // The tip share alone: 600 x 0.09 / 1.4 = 38.57.
  EXPECT_GT(by_code.Compression, 38.57);
  const PileTypeCapacity by_smallest = CapacityOfPileType(smallest, soil, 1, metres, tables);
  ASSERT_TRUE(by_smallest.ok()) << by_smallest.Missing;
  // The smaller of the material's 91.37 and the code's.
  EXPECT_NEAR(by_smallest.Compression, std::min(91.3689, by_code.Compression), 1e-3);
  code.Length = 59.5f;
  EXPECT_EQ(CapacityOfPileType(code, soil, 1, metres, tables).Missing,
            "sức chịu tải theo TCXD 205-1998 cần mũi cọc không sâu quá 60 m, mũi cọc ở 60.50 m.");
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// 40 m of "Cát thô" (coarse sand), qc 400 kG/cm2 and N30 50 throughout.
Kmkcl DeepCoarseSand() {
  KSoilLayer sand = test::Layer(40, 2.0f, 36, 0.1f, 4000);
  sand.Granular = 1;
  sand.SoilName = 0;
  sand.Density = 1;
  sand.ConeResistance = 400;
  sand.SptBlows = 50;
  return test::Profile({sand});
}

// The pile's own capacity, 0.85 Rn A + Rsc As for a side up to 0.3 m (1.0
// above), x 0.85 bored; 200# concrete Rn 900 T/m2, AII bars Rsc 28000 T/m2.
double MaterialByHand(double side, bool round, int bars, double bar_mm, bool bored) {
  const double pi = 3.14159265358979;
  const double area = round ? pi * side * side / 4 : side * side;
  const double as = bars * pi * bar_mm * bar_mm / 4e6;
  const double n = (side <= 0.3 ? 0.85 : 1.0) * 900 * area + 28000 * as;
  return bored ? 0.85 * n : n;
}

// A 0.3 m driven pile, 24 m from a head 1 m down, in dense coarse sand:
// the code tables and the cone give the soil far more than the pile holds.
// Its material: 0.85 x 900 x 0.09 + 28000 x 4 x pi 0.016^2 / 4 = 68.85 +
// 22.52 = 91.37 T. Every method's capacity is at most that; the design run
// then lays piles of at most 91.37 T: (500 + cap and fill) / 91.37 > 5, six
// piles or more. Before, the code method gave the soil's capacity, far above
// the pile's own.
TEST(PileTypeCapacity, EveryMethodIsHeldToThePilesMaterial) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const EngineeringTables tables = test::BuiltInTables();
  const double material = MaterialByHand(0.3, false, 4, 16, false);
  ASSERT_NEAR(material, 91.369, 0.001);
  for (std::uint8_t method : {1, 2, 3, 4}) {
    SCOPED_TRACE(int(method));
    Kcoc pile = ShortPile(method);
    pile.Length = 24;
    const PileTypeCapacity c = CapacityOfPileType(pile, DeepCoarseSand(), 1, FoundationUnits{}, tables);
    ASSERT_TRUE(c.ok()) << c.Missing;
    EXPECT_NEAR(c.Compression, material, 1e-3);
  }
  Model m = CapOnClayOverSand(2);
  m.Boreholes[1] = DeepCoarseSand();
  m.PileTypes[1].Length = 24;
  test::SetAllRows(m.Foundations[1], 0, 0, 500, 0, 0);
  ScopedNoticeRecorder notices;
  DesignFoundations(m, 1);
  const KMong& f = m.Foundations[1];
  EXPECT_GE(f.PileCount(), 6u);
  for (std::size_t i = 1; i <= f.PileCount(); ++i)
    for (int k = 1; k <= kFoundationSlots; ++k) EXPECT_LE(f.Piles[i].Reactions[k], material + 1e-3) << i;
}

// Every computed method over shapes, installations, lengths and profiles,
// in m/T and cm/kG: never above the pile's material worked by hand, and the
// smallest of the methods never above any.
TEST(PileTypeCapacity, SweepNoMethodGivesMoreThanThePilesMaterial) {
  const EngineeringTables tables = test::BuiltInTables();
  struct Units {
    double metre, tonne;
  };
  int at_material = 0;
  for (const Units u : {Units{1, 1}, Units{100, 1000}}) {
    for (const Kmkcl& profile : {DeepCoarseSand(), ClayOverSand()}) {
      for (bool round : {false, true}) {
        for (std::uint8_t installation : {0, 1, 2}) {
          for (double length : {6.0, 9.0, 24.0}) {
            if (length > 9 && profile.LayerCount() == 2) continue;  // beyond the short profile
            for (double side : {0.3, 0.4}) {
              const double material = MaterialByHand(side, round, 4, 16, installation == 2);
              double smallest = 0;
              for (std::uint8_t method : {1, 2, 3, 4}) {
                SCOPED_TRACE(std::to_string(u.metre) + (round ? " round " : " square ") + std::to_string(installation) +
                             " L " + std::to_string(length) + " d " + std::to_string(side) + " method " +
                             std::to_string(method));
                Kcoc pile = ShortPile(method);
                pile.PileShape = round ? 1 : 0;
                pile.Installation = installation;
                pile.Size = float(side * u.metre);
                pile.Length = float(length * u.metre);
                Kmkcl soil = profile;
                for (std::size_t i = 1; i <= soil.LayerCount(); ++i) soil.Layers[i].Thickness *= float(u.metre);
                FoundationUnits units;
                units.Metre = u.metre;
                units.Tonne = u.tonne;
                const PileTypeCapacity c = CapacityOfPileType(pile, soil, 1 * u.metre, units, tables);
                if (!c.ok()) continue;
                EXPECT_LE(c.Compression / u.tonne, material * (1 + 1e-5));
                EXPECT_GT(c.Compression, 0);
                if (method == 1) smallest = c.Compression;
                else if (method != 4) EXPECT_LE(smallest, c.Compression * (1 + 1e-6));
                if (c.Compression / u.tonne > material * 0.999) ++at_material;
              }
            }
          }
        }
      }
    }
  }
  // The deep sand takes many methods to the material's bound (before,
  // they went past it).
  EXPECT_GT(at_material, 20);
}

}  // namespace
}  // namespace zeb
