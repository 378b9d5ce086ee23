// Bearing capacity of one pile: the code tables, the division of the pile
// into sub-layers, the installation factors and the four methods, with
// values worked by hand beside each expectation.

#include <gtest/gtest.h>

#include "core/notice.h"
#include "foundation/pile_capacity.h"

namespace zeb {
namespace {

CalcSoilLayer Sand(float thickness, int kind = kMediumSand, int density = kMediumDense) {
  CalcSoilLayer l;
  l.Group = kGranular;
  l.Kind = kind;
  l.Density = density;
  l.Thickness = thickness;
  l.UnitWeight = 1.85f;
  l.FrictionAngle = 30;
  l.Modulus = 1000;
  return l;
}

CalcSoilLayer Clay(float thickness, int kind, float il) {
  CalcSoilLayer l;
  l.Group = kCohesive;
  l.Kind = kind;
  l.IL = il;
  l.Thickness = thickness;
  l.UnitWeight = 1.8f;
  l.FrictionAngle = 15;
  l.Modulus = 500;
  return l;
}

// A 0.3 x 0.3 driven pile (u = 1.2 m, A = 0.09 m2).
KMongCoc Calc(std::initializer_list<CalcSoilLayer> layers, float head, float length) {
  KMongCoc c;
  c.Layers.insert(c.Layers.end(), layers);
  c.Pile.HeadDepth = head;
  c.Pile.L = length;
  c.Pile.X = c.Pile.Y = 0.3f;
  c.Pile.SectionType = 1;
  c.Pile.Installation = kDriven;
  c.Pile.SubMethod = 1;
  return c;
}

struct TableCase {
  const char* what;
  std::optional<double> (*lookup)(double);
  double expected;
};

TEST(PileTables, ValuesByDepthAndIL) {
  const TableCase cases[] = {
      // "Cát thô" above the first row: 3.5 - (1 - 0.5) 3.5.
      {"coarse sand 0.5 m", [](double) { return SideFrictionGranular(kCoarseSand, 0.5); }, 1.75},
      {"coarse sand 1 m", [](double) { return SideFrictionGranular(kCoarseSand, 1); }, 3.5},
      // Between 6 m (5.8) and 8 m (6.2).
      {"coarse sand 7 m", [](double) { return SideFrictionGranular(kCoarseSand, 7); }, 6.0},
      {"gravel shares column 1", [](double) { return SideFrictionGranular(2, 2); }, 4.2},
      {"silty sand 2 m", [](double) { return SideFrictionGranular(kSiltySand, 2); }, 2.1},
      // IL 0.1 below the first column takes IL 0.2.
      {"cohesive IL 0.1", [](double) { return SideFrictionCohesive(1, 0.1); }, 3.5},
      // Halfway between IL 1.0 (0.6) and IL 2 (0).
      {"cohesive IL 1.5", [](double) { return SideFrictionCohesive(5, 1.5); }, 0.3},
      {"cohesive IL 3", [](double) { return SideFrictionCohesive(5, 3); }, 0.0},
      // Between IL 0.2 (4.2) and 0.3 (3.0) at 2 m.
      {"cohesive IL 0.25", [](double) { return SideFrictionCohesive(2, 0.25); }, 3.6},
      // Tip, IL 1.5: 80 at IL 0.6 falling to 0 at IL 2: 80 x 0.5 / 1.4.
      {"cohesive tip IL 1.5", [](double) { return TipResistanceCohesive(5, 1.5); }, 80 * 0.5 / 1.4},
      {"sand tip 3 m", [](double) { return TipResistanceGranular(kMediumSand, 3); }, 310},
      {"sand tip 2.5 m", [](double) { return TipResistanceGranular(kMediumSand, 2.5); }, 155},
      // 310 - 2 x 310 would be negative.
      {"sand tip 1 m", [](double) { return TipResistanceGranular(kMediumSand, 1); }, 0},
      {"gravel tip 60 m", [](double) { return TipResistanceGranular(1, 60); }, 1500},
  };
  for (const TableCase& c : cases) {
    const auto v = c.lookup(0);
    ASSERT_TRUE(v.has_value()) << c.what;
    EXPECT_NEAR(*v, c.expected, 1e-9) << c.what;
  }
}

TEST(PileTables, DepthBeyondTheTablesIsToldWithTheRoutinesOwnText) {
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(SideFrictionGranular(kCoarseSand, 61).has_value());
  EXPECT_FALSE(SideFrictionCohesive(61, 0.5).has_value());
  EXPECT_FALSE(TipResistanceCohesive(61, 0.5).has_value());
  const std::string text = "Độ sâu tính toán đã vượt qua độ sâu tính toán của chương trình.";
  EXPECT_EQ(notices.notices, (std::vector<std::string>{" " + text, text, " " + text}));
}

TEST(PileDivision, SubLayersAndHeadAndTipLayers) {
  // Head and tip in one layer, L = 0.5: 0.5 / 0.2 = 2.5 rounds to 2, n = 3.
  KMongCoc one = Calc({Sand(10)}, 1, 0.5f);
  auto d = DivideLayersAlongPile(one);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->SubLayerCount, 3);
  EXPECT_NEAR(d->SubLayerThickness(1), 0.5 / 3, 1e-6);

  // L = 1.3: 6.5 rounds to 6, n = 7.
  KMongCoc odd = Calc({Sand(10)}, 1, 1.3f);
  EXPECT_EQ(DivideLayersAlongPile(odd)->SubLayerCount, 7);

  // A head exactly at the bottom of layer 1 starts in layer 2 with its whole
  // thickness; the tip at 2 + 6 = 8 m lies 3 m into layer 3.
  KMongCoc three = Calc({Sand(2), Sand(3), Sand(4)}, 2, 6);
  d = DivideLayersAlongPile(three);
  ASSERT_TRUE(d);
  EXPECT_EQ(three.HeadLayer, 2);
  EXPECT_EQ(three.TipLayer, 3);
  EXPECT_FLOAT_EQ(three.HeadPart, 3);
  EXPECT_FLOAT_EQ(three.TipPart, 3);
  EXPECT_EQ(d->SubLayerCount, 16);  // 3 / 0.2 + 1
}

TEST(PileDivision, HeadOrTipBelowTheProfileIsTold) {
  ScopedNoticeRecorder notices;
  KMongCoc deepHead = Calc({Sand(2)}, 2, 1);
  EXPECT_FALSE(DivideLayersAlongPile(deepHead));
  KMongCoc longPile = Calc({Sand(2)}, 0, 2);
  EXPECT_FALSE(DivideLayersAlongPile(longPile));
  EXPECT_EQ(notices.notices,
            (std::vector<std::string>{"Cao độ đài vượt quá các lớp đất", "Cọc dài vượt quá các lớp đất."}));
}

TEST(PileInstallation, FactorsByMethod) {
  struct Case {
    int group, kind, method, sub;
    double il, y, mR, mf;
  } cases[] = {
      {kGranular, kMediumSand, kDriven, 4, 0, 0, 1, 0.5},
      {kGranular, kMediumSand, kDriven, 7, 0, 0.5, 1, 0.7},
      {kGranular, kMediumSand, kDriven, 7, 0, 0.2, 1, 1},
      {kCohesive, kSandyLoam, kDriven, 9, 0.3, 0, 0.8, 1},
      {kCohesive, kClay, kDriven, 9, 0.3, 0, 0.7, 1},
      {kGranular, kFineSand, kPressed, 1, 0, 0, 1.1, 1},
      {kCohesive, kLoam, kPressed, 1, 0.5, 0, 1.1, 1},
      {kCohesive, kFill, kPressed, 1, 0.5, 0, 0.7, 0.9},
      {kCohesive, kLoam, kPressed, 1, 0, 0, 0.8, 0.9},
      // 1.2 - 0.6 x 0.25, 1 - 0.2 x 0.25.
      {kCohesive, kClay, kPressed, 1, 0.25, 0, 1.05, 0.95},
      {kCohesive, kClay, kPressed, 1, 0.8, 0, 0.7, 0.9},
      {kGranular, kCoarseSand, kBored, 1, 0, 0, 1, 0.8},
      {kGranular, 2, kBored, 1, 0, 0, 1, 0.7},
      {kCohesive, kClay, kBored, 1, 0.3, 0, 1, 0.7},
      {kCohesive, kPeat, kBored, 2, 0.3, 0, 1, 0.8},
      {kCohesive, kClay, kBored, 3, 0.3, 0, 1, 0.6},
  };
  for (const Case& c : cases) {
    double mR = 1, mf = 1;
    InstallationFactors(c.group, c.kind, c.method, c.il, c.sub, c.y, mR, mf);
    EXPECT_NEAR(mR, c.mR, 1e-9) << c.method << " " << c.kind << " " << c.sub;
    EXPECT_NEAR(mf, c.mf, 1e-9) << c.method << " " << c.kind << " " << c.sub;
  }
}

// The pile of 2 m with its head at 1 m in "Cát vừa": 11 sub-layers of 2/11 m;
// the friction 3.5 + 0.7 (z - 1) to 2 m and 4.2 + 0.6 (z - 2) below, the
// sub-layer around 2 m taking 4.2 at its middle:
// sum fi h = 3.471074 + 0.763636 + 4.115702 = 8.350413;
// Qs = 8.350413 x 1.2 / 1.4 = 7.157497; the tip at 3 m: 310 x 0.09 / 1.4 =
// 19.928571; uplift 0.6 x Qs (D + L = 3 m < 4 m) = 4.294498.
TEST(PileCapacity, ByCodeFollowsTheWorkingType) {
  struct Case {
    int workingType;
    double compression;
  } cases[] = {{kWorkingAuto, 27.086068}, {kEndBearing, 19.928571}, {kFriction, 7.157497}};
  for (const Case& c : cases) {
    KMongCoc calc = Calc({Sand(10)}, 1, 2);
    calc.Pile.WorkingType = c.workingType;
    CapacityByCode(calc);
    EXPECT_NEAR(calc.Pile.CodeCompression, c.compression, 1e-4) << c.workingType;
    EXPECT_NEAR(calc.Pile.CodeUplift, 4.294498, 1e-4);
    EXPECT_NEAR(calc.CodeSide[1], 7.157497, 1e-4);
    EXPECT_NEAR(calc.CodeTip[1], 19.928571, 1e-4);
  }
}

// qc 50 kG/cm2 in medium dense sand, driven: fs = 10 x 50 / 100 = 5,
// side 5 x 1.2 x 2 / 2.5 = 4.8; qp = 10 min(0.5 x 50, 80) = 250, tip
// 250 x 0.09 / 3 = 7.5. N30 = 20 driven: fs 4, side 3.84; qp 800, tip 24;
// bored: fs 2, side 1.92; qp 240, tip 7.2.
TEST(PileCapacity, ByCptAndSpt) {
  struct Case {
    int installation, workingType;
    double cpt, spt;
  } cases[] = {
      {kDriven, kWorkingAuto, 12.3, 27.84},   {kPressed, kWorkingAuto, 12.3, 27.84},
      {kBored, kWorkingAuto, 4.8 + 0.4 * 500 * 0.09 / 3, 9.12},
      {kDriven, kEndBearing, 7.5, 24},        {kDriven, kFriction, 4.8, 3.84},
  };
  for (const Case& c : cases) {
    CalcSoilLayer sand = Sand(10);
    sand.Qc = 50;
    sand.N30 = 20;
    KMongCoc calc = Calc({sand}, 1, 2);
    calc.Pile.Installation = c.installation;
    calc.Pile.WorkingType = c.workingType;
    CapacityByCpt(calc);
    CapacityBySpt(calc);
    EXPECT_NEAR(calc.CptCapacity, c.cpt, 1e-4) << c.installation << " " << c.workingType;
    EXPECT_NEAR(calc.SptCapacity, c.spt, 1e-4) << c.installation << " " << c.workingType;
  }
}

// 4 bars of 16 mm: As = 8.0425e-4 m2; 0.85 x 900 x 0.09 + 28000 As = 91.3689;
// tension 28000 As = 22.5189.
TEST(PileCapacity, ByMaterialAndTheChoice) {
  KMongCoc calc = Calc({Sand(10)}, 1, 2);
  calc.Pile.Rn = 900;
  calc.Pile.Rs = calc.Pile.Rsc = 28000;
  calc.Pile.BarCount = 4;
  calc.Pile.BarDiameter = 0.016f;
  RunPileCapacity(calc);
  EXPECT_NEAR(calc.Pile.MaterialCompression, 91.3689, 1e-3);
  EXPECT_NEAR(calc.Pile.MaterialTension, 22.5189, 1e-3);
  // No CPT data: 0, and left out of the choice.
  EXPECT_EQ(calc.CptCapacity, 0);
  ChosenCapacity chosen = ChooseCapacity(calc);
  EXPECT_NEAR(chosen.Compression, 27.086068, 1e-4);
  EXPECT_NEAR(chosen.Tension, 4.294498, 1e-4);

  calc.Layers[1].Qc = 50;
  RunPileCapacity(calc);
  EXPECT_NEAR(ChooseCapacity(calc).Compression, 12.3, 1e-4);

  calc.Pile.Installation = kBored;
  calc.Pile.X = calc.Pile.Y = 0.4f;  // wider than 0.3 m: phi 1.0, times 0.85 bored
  CapacityByMaterial(calc);
  EXPECT_NEAR(calc.Pile.MaterialCompression, (900 * 0.16 + 28000 * 8.0424772e-4) * 0.85, 1e-3);
}

TEST(PileCapacity, NegativeFrictionUnderFillOverPeat) {
  // Fill 3 m over 0.5 m of peat: the fill takes -0.4 times its friction,
  // the peat -0.5 T/m2 (share -0.5 x 1.2 x 0.5 / 1.4), the sand below its own.
  KMongCoc negative = Calc({Clay(3, kFill, 0.5f), Clay(0.5f, kPeat, 0.5f), Sand(10)}, 0, 6);
  KMongCoc plain = Calc({Clay(3, kSandyLoam, 0.5f), Clay(0.5f, kPeat, 0.5f), Sand(10)}, 0, 6);
  CapacityByCode(negative);
  CapacityByCode(plain);
  ASSERT_GT(plain.CodeSide[1], 0);
  EXPECT_NEAR(negative.CodeSide[1], -0.4 * plain.CodeSide[1], 1e-5);
  EXPECT_NEAR(negative.CodeSide[2], -0.5 * 1.2 * 0.5 / 1.4, 1e-5);
  EXPECT_NEAR(negative.CodeSide[3], plain.CodeSide[3], 1e-5);

  // Fill 1.5 m: no friction in the fill, the others keep theirs.
  KMongCoc thin = Calc({Clay(1.5f, kFill, 0.5f), Clay(0.5f, kPeat, 0.5f), Sand(10)}, 0, 6);
  KMongCoc thinPlain = Calc({Clay(1.5f, kSandyLoam, 0.5f), Clay(0.5f, kPeat, 0.5f), Sand(10)}, 0, 6);
  CapacityByCode(thin);
  CapacityByCode(thinPlain);
  EXPECT_EQ(thin.CodeSide[1], 0);
  EXPECT_GT(thin.CodeSide[2], 0);
  EXPECT_NEAR(thin.CodeSide[2], thinPlain.CodeSide[2], 1e-6);
  EXPECT_NEAR(thin.CodeSide[3], thinPlain.CodeSide[3], 1e-6);
}

// A pile with bars of 16 mm x 4 and 900 T/m2 concrete (material 91.3689 in
// compression, 22.5189 in tension).
KMongCoc WithBars(KMongCoc calc) {
  calc.Pile.Rn = 900;
  calc.Pile.Rs = calc.Pile.Rsc = 28000;
  calc.Pile.BarCount = 4;
  calc.Pile.BarDiameter = 0.016f;
  return calc;
}

// Negative friction the soil cannot carry is kept in the choice. Fill 3 m
// (IL 2: no friction of its own) over 6 m of peat (IL 2), a pile from 0 to
// 8 m ending in the peat: the peat pulls down with -0.5 T/m2 over 5 m,
// Qs = -0.5 x 1.2 x 5 = -3. Tip: peat IL 2 taken as 1.5, at 8 m the IL 0.6
// column gives 85 + (90 - 85) / 3 = 86.667, towards 0 at IL 2:
// 86.667 x 0.5 / 1.4 = 30.952; Qp = 30.952 x 0.09 = 2.7857.
// Code compression (-3 + 2.7857) / 1.4 = -0.153061; uplift 0.8 x -3 / 1.4 =
// -1.714286. Chosen: those two, not the material's 91.37 and 22.52.
// Fill 3 m over 3 m of peat, sand from 6 m, the tip at 6.2 m: Qs = -1.8 +
// 1.2 x 0.2 x 5.82 (the sand's friction at 6.1 m) = -0.4032, Qp = 358 x
// 0.09 = 32.22 (Cát vừa at 6.2 m); compression (32.22 - 0.4032) / 1.4 =
// 22.726286, uplift 0.8 x -0.4032 / 1.4 = -0.2304: the soil holds the pile
// down but not up, the chosen tension is -0.2304, not the bars' 22.52.
TEST(PileCapacity, ACodeCapacityNotAboveZeroIsChosenAndTold) {
  KMongCoc down = WithBars(Calc({Clay(3, kFill, 2), Clay(6, kPeat, 2), Sand(10)}, 0, 8));
  RunPileCapacity(down);
  ASSERT_TRUE(down.Pile.CodeComputed);
  EXPECT_NEAR(down.Pile.CodeCompression, -0.153061, 1e-5);
  EXPECT_NEAR(down.Pile.CodeUplift, -1.714286, 1e-5);
  ChosenCapacity chosen = ChooseCapacity(down);
  EXPECT_NEAR(chosen.Compression, -0.153061, 1e-5);
  EXPECT_NEAR(chosen.Tension, -1.714286, 1e-5);
  EXPECT_TRUE(chosen.SoilCannotHold);

  KMongCoc up = WithBars(Calc({Clay(3, kFill, 2), Clay(3, kPeat, 2), Sand(10)}, 0, 6.2f));
  RunPileCapacity(up);
  EXPECT_NEAR(up.Pile.CodeCompression, 22.726286, 1e-4);
  EXPECT_NEAR(up.Pile.CodeUplift, -0.2304, 1e-5);
  chosen = ChooseCapacity(up);
  EXPECT_NEAR(chosen.Compression, 22.726286, 1e-4);
  EXPECT_NEAR(chosen.Tension, -0.2304, 1e-5);
  EXPECT_TRUE(chosen.SoilCannotHold);

  // A code method that could not run (no soil below the tip) is left out.
  KMongCoc shallow = WithBars(Calc({Sand(5)}, 0, 8));
  ScopedNoticeRecorder notices;
  RunPileCapacity(shallow);
  EXPECT_FALSE(shallow.Pile.CodeComputed);
  chosen = ChooseCapacity(shallow);
  EXPECT_NEAR(chosen.Compression, 91.3689, 1e-3);
  EXPECT_NEAR(chosen.Tension, 22.5189, 1e-3);
  EXPECT_FALSE(chosen.SoilCannotHold);
}

// Over fills, peats, lengths, working types and installations, the chosen
// capacity is never above the code's when the code's is computed, and the
// soil is said not to hold the pile exactly when the code's is not above 0.
TEST(PileCapacity, ChosenNeverAboveTheComputedCode) {
  int computed = 0, negative = 0;
  for (float fill : {0.0f, 1.5f, 3.0f, 6.0f}) {
    for (float peat : {0.5f, 3.0f}) {
      for (float length : {2.0f, 5.0f, 8.0f, 9.5f, 14.0f}) {
        for (int working : {kWorkingAuto, kEndBearing, kFriction}) {
          for (int installation : {kDriven, kPressed, kBored}) {
            std::vector<CalcSoilLayer> layers;
            if (fill > 0) layers.push_back(Clay(fill, kFill, 0.6f));
            layers.push_back(Clay(peat, kPeat, 1.2f));
            layers.push_back(Sand(20));
            KMongCoc calc;
            calc.Layers.insert(calc.Layers.end(), layers.begin(), layers.end());
            calc.Pile = WithBars(Calc({}, 0.5f, length)).Pile;
            calc.Pile.WorkingType = working;
            calc.Pile.Installation = installation;
            RunPileCapacity(calc);
            const ChosenCapacity c = ChooseCapacity(calc);
            SCOPED_TRACE(testing::Message() << "fill " << fill << " peat " << peat << " L " << length << " type "
                                            << working << " installation " << installation);
            EXPECT_LE(c.Compression, calc.Pile.MaterialCompression);
            EXPECT_LE(c.Tension, calc.Pile.MaterialTension);
            if (!calc.Pile.CodeComputed) continue;
            ++computed;
            EXPECT_LE(c.Compression, calc.Pile.CodeCompression);
            EXPECT_LE(c.Tension, calc.Pile.CodeUplift);
            const bool holds = calc.Pile.CodeCompression > 0 && calc.Pile.CodeUplift > 0;
            EXPECT_EQ(c.SoilCannotHold, !holds);
            negative += holds ? 0 : 1;
          }
        }
      }
    }
  }
  EXPECT_EQ(computed, 4 * 2 * 5 * 3 * 3);
  EXPECT_GT(negative, 0);
}

// A tip at exactly the tables' last row (60 m) is served: the tip is looked
// up at the tip, not at the sum of the half steps that may pass it. Medium
// sand at 60 m: qp 600, tip share 600 x 0.09 / 1.4 = 38.571429.
TEST(PileCapacity, ATipAtTheTablesLastRowIsServed) {
  for (float head : {0.0f, 0.5f, 1.25f, 2.0f, 3.0f}) {
    SCOPED_TRACE(head);
    ScopedNoticeRecorder notices;
    KMongCoc calc = Calc({Sand(5), Sand(80)}, head, kDeepestTableDepth - head);
    ASSERT_EQ(PileTipDepth(calc.Pile), 60);
    CapacityByCode(calc);
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_TRUE(calc.Pile.CodeComputed);
    EXPECT_NEAR(calc.CodeTip[2], 38.571429, 1e-4);
    EXPECT_GT(calc.Pile.CodeCompression, 38.57);
  }
}

TEST(PileCapacity, DepthBeyondTheTablesGivesNothingAndIsToldOnce) {
  ScopedNoticeRecorder notices;
  KMongCoc calc = Calc({Sand(80)}, 0, 62);
  CapacityByCode(calc);
  EXPECT_EQ(calc.Pile.CodeCompression, 0);
  EXPECT_EQ(calc.CodeSide[1], 0);
  EXPECT_EQ(notices.notices.size(), 1u);
}

// A 0.3 x 0.3 driven pile 18.5 m long, its head 1 m down in medium-dense
// sand 30 m thick with qc 100 kG/cm2: the method's friction 10 x 100 / 100
// = 10 T/m2 passes the largest unit friction of medium-dense sand, 80 kPa =
// 80 / 9.80665 = 8.1577 T/m2, so the side carries 8.1577 x 1.2 x 18.5 /
// 2.5 = 72.44 T (it counted 88.80); the tip 10 min(0.5 x 100, 80) x 0.09 /
// 3 = 15.00 T. Capacity 87.44 T, was 103.80.
TEST(PileCapacity, CptFrictionIsHeldToTheLayersLimit) {
  CalcSoilLayer sand = Sand(30);
  sand.Qc = 100;
  KMongCoc calc = Calc({sand}, 1, 18.5f);
  CapacityByCpt(calc);
  EXPECT_NEAR(calc.CptCapacity, 80 / 9.80665 * 1.2 * 18.5 / 2.5 + 15, 1e-3);
  EXPECT_NEAR(calc.CptCapacity, 87.44, 0.005);
}

// Every soil kind, density, installation and qc from 5 to 300 kG/cm2: the
// unit friction is 10 qc / alpha (the method's table) held to the layer's
// largest unit friction in kPa turned into T/m2 (1 T/m2 = 9.80665 kPa);
// the tip 10 min(kc qc, limit) as before, never more than that.
TEST(PileCapacity, SweepCptFrictionOfEveryLayerWithinItsLimit) {
  struct Row {
    int group, kind, density;
    double limit_kpa;
  };
  const Row rows[] = {
      {kGranular, 1, 0, 120}, {kGranular, 2, 0, 120}, {kGranular, 3, 0, 35},
      {kGranular, 4, kDense, 120}, {kGranular, kCoarseSand, kDense, 120}, {kGranular, kMediumSand, kMediumDense, 80},
      {kGranular, kFineSand, kLoose, 35}, {kGranular, kSiltySand, kMediumDense, 80}, {kGranular, 4, kLoose, 35},
      {kCohesive, kSandyLoam, 0, 35}, {kCohesive, kLoam, 0, 35}, {kCohesive, kClay, 0, 35},
      {kCohesive, kFill, 0, 15}, {kCohesive, kPeat, 0, 15},
  };
  // The method's alpha, as its table gives it.
  auto alpha = [](const Row& r, int method, double qc) {
    const bool bored = method == kBored;
    if (r.group == kCohesive) return (r.kind == kFill || r.kind == kPeat) ? 30.0 : 40.0;
    if (r.kind <= 2) return 60.0;
    if (r.kind == 3) return 100.0;
    if (r.density == kDense) return 150.0;
    if (r.density == kMediumDense) return qc < 25 ? 180.0 : qc <= 100 ? 100.0 : bored ? 180.0 : 100.0;
    return qc < 25 ? 120.0 : bored ? 120.0 : 80.0;
  };
  int held = 0;
  for (const Row& r : rows)
    for (int method : {kDriven, kPressed, kBored})
      for (double qc : {5.0, 20.0, 24.0, 25.0, 40.0, 50.0, 80.0, 100.0, 101.0, 150.0, 300.0}) {
        SCOPED_TRACE(testing::Message() << r.group << "/" << r.kind << "/" << r.density << " method " << method
                                        << " qc " << qc);
        const double free = 10 * qc / alpha(r, method, qc), limit = r.limit_kpa / 9.80665;
        const double fs = CptSideFriction(r.kind, r.group, r.density, 0, method, qc);
        EXPECT_NEAR(fs, std::min(free, limit), 1e-9);
        EXPECT_LE(fs, limit + 1e-12);
        if (free > limit) ++held;
        EXPECT_LE(CptTipResistance(r.kind, r.group, r.density, 0, method, qc), 10 * r.limit_kpa + 1e-9);
      }
  EXPECT_GT(held, 100);
}

}  // namespace
}  // namespace zeb
