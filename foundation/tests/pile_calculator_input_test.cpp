// The rules of the pile and footing calculator window: reading the fields,
// the layer and load lists, the grade lists and the result texts.

#include <gtest/gtest.h>

#include "core/notice.h"
#include "foundation/pile_calculator_input.h"
#include "foundation/pile_capacity.h"
#include "foundation/single_footing.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

SoilLayerFields SandFields() {
  SoilLayerFields f;
  f.Number = "1";
  f.Thickness = "2";
  f.UnitWeight = "1.85";
  f.FrictionAngle = "30";
  f.Cohesion = "0.3";
  f.Modulus = "460";
  f.Qc = "0";
  f.N30 = "0";
  f.IL = "0.5";
  f.Group = kGranular;
  f.KindIndex = 5;
  f.DensityIndex = 1;
  return f;
}

CalcSoilLayer Fill() {
  CalcSoilLayer l;
  l.Group = kCohesive;
  l.Kind = kFill;
  l.Thickness = 1;
  return l;
}

CalcSoilLayer Sand() {
  CalcSoilLayer l;
  l.Kind = kMediumSand;
  l.Thickness = 2;
  return l;
}

TEST(PileCalculatorInput, ReadingALayerStopsAtTheFirstBadValueWithItsMessage) {
  struct Case {
    std::string SoilLayerFields::*field;
    const char* text;
    const char* message;
  } cases[] = {
      {&SoilLayerFields::Thickness, "0", "Chiều dày lớp đất không thể nhỏ hơn 0"},
      // Not a number: refused naming the field (it used to be refused silently).
      {&SoilLayerFields::Thickness, "2m",
       "Không tính được: Chiều dày \"2m\" không phải là số. Hãy sửa số liệu rồi tính lại."},
      {&SoilLayerFields::UnitWeight, "-1", "Dung trọng thiên nhiên của đất không thể nhỏ hơn 0"},
      {&SoilLayerFields::FrictionAngle, "0", "Góc ma sát trong của đất không thể nhỏ hơn 0"},
      {&SoilLayerFields::Cohesion, "-0.1", "Lực dính của đất không thể nhỏ hơn 0"},
      {&SoilLayerFields::Modulus, "0", "Modul biến dạng của đất không thể nhỏ hơn 0"},
      {&SoilLayerFields::Qc, "-1", "Sức kháng mũi qc trong thí nghiệm CPT không thể nhỏ hơn 0"},
      {&SoilLayerFields::N30, "-1", "Số nhát búa trong thí nghiệm SPT không thể nhỏ hơn 0"},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    SoilLayerFields f = SandFields();
    f.*c.field = c.text;
    CalcSoilLayer l;
    int n = 0;
    EXPECT_FALSE(ReadSoilLayer(f, l, n)) << c.text;
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.message}) << c.text;
  }
  CalcSoilLayer l;
  int n = 0;
  ASSERT_TRUE(ReadSoilLayer(SandFields(), l, n));
  EXPECT_EQ(l.Kind, kMediumSand);
  EXPECT_EQ(l.Density, kMediumDense);
  EXPECT_EQ(l.IL, 0);  // a granular layer keeps its old IL
}

TEST(PileCalculatorInput, FillOnlyOnTopAndAtMostTenLayers) {
  ScopedNoticeRecorder notices;
  KMongCoc c;
  ASSERT_TRUE(AddSoilLayer(c, Fill(), 1));
  // Fill as layer 2, and a layer put in front of the fill.
  EXPECT_FALSE(AddSoilLayer(c, Fill(), 2));
  EXPECT_FALSE(AddSoilLayer(c, Sand(), 1));
  EXPECT_EQ(c.LayerCount(), 1);
  EXPECT_EQ(notices.notices, std::vector<std::string>(2, " Lớp đất đắp chỉ là lớp đất đầu tiên."));
  ASSERT_TRUE(AddSoilLayer(c, Sand(), 2));
  ASSERT_TRUE(AddSoilLayer(c, Sand(), 3));
  // "&Thêm" at 5 with 3 layers does nothing.
  notices.notices.clear();
  EXPECT_FALSE(AddSoilLayer(c, Sand(), 5));
  EXPECT_FALSE(AddSoilLayer(c, Sand(), 0));
  EXPECT_EQ(c.LayerCount(), 3);
  EXPECT_TRUE(notices.notices.empty());
  // Insert in the middle moves the later layers down.
  CalcSoilLayer thick = Sand();
  thick.Thickness = 7;
  ASSERT_TRUE(AddSoilLayer(c, thick, 2));
  EXPECT_EQ(c.Layers[2].Thickness, 7);
  EXPECT_EQ(c.Layers[3].Thickness, 2);
  while (c.LayerCount() < kCalcMaxLayers) ASSERT_TRUE(AddSoilLayer(c, Sand(), c.LayerCount() + 1));
  EXPECT_FALSE(AddSoilLayer(c, Sand(), 11));
  EXPECT_EQ(c.LayerCount(), 10);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Chỉ nhập được tối đa 10 lớp đất."});
  ASSERT_TRUE(DeleteSoilLayer(c, 2));
  EXPECT_EQ(c.Layers[2].Thickness, 2);
  EXPECT_FALSE(DeleteSoilLayer(c, 10));
  EXPECT_FALSE(ChangeSoilLayer(c, thick, 10));
  EXPECT_TRUE(ChangeSoilLayer(c, thick, 9));
}

TEST(PileCalculatorInput, LoadRows) {
  ScopedNoticeRecorder notices;
  KMongCoc c;
  LoadFields f{"1", "100", "2", "3", "0.5", "0.25", "0"};
  FootingLoad row;
  int n = 0;
  EXPECT_FALSE(ReadLoadRow(f, row, n));  // nc 0 is not stored, and the form says why
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Không tính được: nc phải lớn hơn 0. Hãy sửa số liệu rồi tính lại."});
  notices.notices.clear();
  f.nc = "1.15";
  ASSERT_TRUE(ReadLoadRow(f, row, n));
  EXPECT_EQ(row.Mx, 2);
  EXPECT_EQ(row.Qy, 0.25f);
  for (int i = 1; i <= kCalcMaxLoads; ++i) ASSERT_TRUE(AddLoadRow(c, row, i));
  EXPECT_FALSE(AddLoadRow(c, row, 13));
  EXPECT_EQ(c.LoadCount(), 12);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Chỉ nhập được tối đa 12 phương án tải."});
  EXPECT_EQ(LoadRowText(1, row), "  1    100.0    2.0   3.0    0.5   0.3");
  ClearLoadRows(c);
  EXPECT_EQ(c.LoadCount(), 0);
}

TEST(PileCalculatorInput, GradeListsFollowTheDesignCode) {
  const EngineeringTables t = test::BuiltInTables();
  EngineeringTables t356 = t;
  HandleConcrete356Table(t356, kTableDefaults);
  EXPECT_EQ(ConcreteGradeList(4).Names.size(), 15u);
  EXPECT_EQ(ConcreteGradeList(4).Names[ConcreteGradeList(4).Selected], "15.0");
  EXPECT_EQ(ConcreteGradeList(4).Caption, "C.đ bền nén");
  EXPECT_EQ(ConcreteGradeList(1).Names[ConcreteGradeList(1).Selected], "200");
  EXPECT_EQ(ConcreteGradeList(3).Caption, "Bê tông mác");
  // Class 15.0 (B15): Rb 85, Rbt 7.5 kG/cm2; grade 200: 90 and 7.5.
  EXPECT_FLOAT_EQ(ConcreteStrengths(t356, 4, 6).Compressive, 850);
  EXPECT_FLOAT_EQ(ConcreteStrengths(t, 1, 2).Compressive, 900);
  EXPECT_FLOAT_EQ(ConcreteStrengths(t, 1, 2).Tensile, 75);
  EXPECT_FLOAT_EQ(RebarStrengths(t, 2).Compressive, 28000);
}

TEST(PileCalculatorInput, ReadingThePile) {
  PileFields f{"C-1", "1", "900", "75", "28000", "28000", "0.3", "0.3", "26", "4", "16", 0, 0, -1, -1};
  Kieu_coc p;
  ASSERT_TRUE(ReadPile(f, p));
  EXPECT_FLOAT_EQ(p.BarDiameter, 0.016f);
  EXPECT_EQ(p.SubMethod, 1);
  EXPECT_EQ(p.WorkingType, 1);
  ScopedNoticeRecorder notices;
  f.L = "0";
  EXPECT_FALSE(ReadPile(f, p));
  f.L = "26";
  f.Y = "-0.1";
  EXPECT_FALSE(ReadPile(f, p));
  f.Y = "0";  // a rectangle of no second side has no section
  EXPECT_FALSE(ReadPile(f, p));
  f.Y = "0.3";
  f.HeadDepth = "-1";  // said too (it used to be refused without a message)
  EXPECT_FALSE(ReadPile(f, p));
  EXPECT_EQ(notices.notices,
            (std::vector<std::string>{
                "Chiều dài cọc không thể nhỏ hơn 0",
                "Không tính được: Kích thước phương Y phải lớn hơn 0. Hãy sửa số liệu rồi tính lại.",
                "Không tính được: Kích thước phương Y phải lớn hơn 0. Hãy sửa số liệu rồi tính lại.",
                "Không tính được: KC đầu cọc không thể nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."}));
  EXPECT_FLOAT_EQ(p.L, 26);  // a refused reading leaves the pile as it was
}

TEST(PileCalculatorInput, DefaultsByKind) {
  EXPECT_DOUBLE_EQ(DefaultSoilValues(kGranular, 1)->Modulus, 460);
  EXPECT_DOUBLE_EQ(DefaultSoilValues(kGranular, kSiltySand)->FrictionAngle, 31);
  EXPECT_DOUBLE_EQ(DefaultSoilValues(kCohesive, kClay)->Cohesion, 2);
  EXPECT_FALSE(DefaultSoilValues(kCohesive, kFill));
  EXPECT_FALSE(DefaultSoilValues(-1, 1));
}

TEST(PileCalculatorInput, LayerTextHasNoDensityTextForDensityZero) {
  CalcSoilLayer l = Sand();
  l.UnitWeight = 1.85f;
  l.FrictionAngle = 30;
  l.Cohesion = 0.3f;
  l.Modulus = 460;
  l.Density = kDense;
  EXPECT_EQ(SoilLayerText(l), "  2.00      1.85   30.0    0.30       460  Cát vừa     Chặt");
  l.Density = 0;
  EXPECT_EQ(SoilLayerText(l), "  2.00      1.85   30.0    0.30       460  Cát vừa         ");
}

TEST(PileCalculatorInput, FootingResultsLeaveOutCasesWithoutSettlement) {
  KMongCoc c;
  c.Layers.push_back(Sand());  // results on a soil profile
  c.DesignLoads.resize(3);
  c.Cases.resize(3);
  c.Cases[1] = {30, 20, 25, 0.02f, 3};  // 25 / 0.02 = 1250
  c.Cases[2] = {30, 20, 40, 0, 3};      // no settlement: left out
  c.MaxSettlement = 0.02f;
  const auto labels = FootingResultLabels(c);
  EXPECT_EQ(labels[4], "5.Ks=Pdm/độ lún     : 1250.00");
  EXPECT_EQ(labels[2], "3.Lún lớn nhất      : 2.00(cm)");
  EXPECT_EQ(FootingResultList(c)[0], "  1     30.00      2.00");
}

TEST(PileCalculatorInput, WithoutSoilTheLabelsSayWhatIsMissingAndShowTheMaterial) {
  KMongCoc c;  // no soil layer
  c.Pile.X = c.Pile.Y = 0.3f;
  c.Pile.SectionType = 1;
  c.Pile.Rn = 900;
  c.Pile.Rs = c.Pile.Rsc = 28000;
  c.Pile.BarCount = 4;
  c.Pile.BarDiameter = 0.016f;
  ScopedNoticeRecorder notices;
  RunPileCapacity(c);
  EXPECT_EQ(notices.notices, std::vector<std::string>{kPileWithoutSoil});
  // 0.85 x 900 x 0.09 + 28000 x 4 x pi x 0.016^2 / 4 = 68.85 + 22.519 = 91.37; tension 22.52.
  EXPECT_EQ(PileResultLabels(c), (std::vector<std::string>{
                                     "1.Sức chịu tải theo Vật liệu: Nén 91.37 - Kéo 22.52 Tấn",
                                     "2.Sức chịu tải theo quy phạm: chưa có lớp đất",
                                     "3.Sức chịu tải theo CPT     : chưa có lớp đất",
                                     "4.Sức chịu tải theo SPT     : chưa có lớp đất",
                                     "5.Sức chịu tải chọn         : chưa có lớp đất",
                                 }));
  EXPECT_EQ(PileResultList(c), std::vector<std::string>{"Theo đất nền:0.00 0.00 Tấn"});

  // A footing check without soil: the base pressures, 100 T on 2 x 2 m = 25 T/m2.
  KMongCoc f;
  f.Bx = f.By = 2;
  f.h = 0.5f;
  f.DesignLoads.push_back({0, 0, 0, 0, 100, 1});
  RunFooting(f);
  EXPECT_EQ(notices.notices.back(), kFootingWithoutSoil);
  EXPECT_EQ(FootingResultList(f), std::vector<std::string>{"  1     25.00      0.00"});
  EXPECT_EQ(FootingResultLabels(f), (std::vector<std::string>{
                                        "1.Kích thước móng   : 2.00x2.00x0.50(m)",
                                        "2.áp lực tiêu chuẩn : chưa có lớp đất",
                                        "3.Lún lớn nhất      : chưa có lớp đất",
                                        "4.Diện tích cốt thép: 0.00x0.00(cm2)",
                                        "5.Ks=Pdm/độ lún     : chưa có lớp đất",
                                    }));
  // A design has nothing to size against.
  f.DesignFlag = 1;
  RunFooting(f);
  EXPECT_EQ(notices.notices.size(), 3u);
  EXPECT_EQ(FootingResultLabels(f)[0], "1.Kích thước móng   : chưa có lớp đất");
  EXPECT_EQ(FootingResultLabels(f)[3], "4.Diện tích cốt thép: chưa có lớp đất");
}

// The choice says when the soil cannot hold the pile: fill 3 m (IL 2) over
// 6 m of peat (IL 2), a driven 0.3 x 0.3 pile 8 m long from the surface:
// code -0.15 in compression and -1.71 in uplift (see the pile capacity
// tests), chosen in place of the material's 91.37 and 22.52.
TEST(PileCalculatorInput, TheChoiceSaysWhenTheSoilCannotHoldThePile) {
  KMongCoc c;
  CalcSoilLayer fill = Fill(), peat = Fill();
  fill.Thickness = 3;
  fill.IL = 2;
  peat.Kind = kPeat;
  peat.Thickness = 6;
  peat.IL = 2;
  c.Layers.insert(c.Layers.end(), {fill, peat, Sand()});
  c.Pile.X = c.Pile.Y = 0.3f;
  c.Pile.L = 8;
  c.Pile.Rn = 900;
  c.Pile.Rs = c.Pile.Rsc = 28000;
  c.Pile.BarCount = 4;
  c.Pile.BarDiameter = 0.016f;
  RunPileCapacity(c);
  EXPECT_EQ(PileResultLabels(c)[4], "5.Sức chịu tải chọn         : Nén -0.15 - Kéo -1.71 Tấn (" +
                                        std::string(kSoilCannotHoldPile) + ")");
}

FootingFields GoodFooting(bool check) {
  FootingFields f;
  f.Name = "M1";
  f.Df = "1.5";
  f.h = "";
  f.bc = "0.3";
  f.hc = "0.4";
  f.Bx = "2";
  f.By = "2.4";
  f.Ratio = "1.2";
  f.GradeIndex = 1;
  f.GroupIndex = 1;
  f.Check = check;
  return f;
}

// A footing field out of range is refused where it is typed, with its name:
// a ratio of -1.2 designed 0.25 x -0.30 m with pmax -2040.6, a ratio of 0
// gave NaN pressures and a search to 50 m, Bx 0 NaN pressures, Bx = By = -2
// a 2 x 2 footing, a base 1 m above the ground was designed.
TEST(PileCalculatorInput, FootingFieldsOutOfRangeAreRefusedByName) {
  const EngineeringTables tables = test::BuiltInTables();
  struct Case {
    bool check;
    std::string FootingFields::*field;
    const char* text;
    const char* message;  // nullptr: read
  } cases[] = {
      {false, &FootingFields::Ratio, "-1.2", "Tỉ lệ B/L phải lớn hơn 0"},
      {false, &FootingFields::Ratio, "0", "Tỉ lệ B/L phải lớn hơn 0"},
      {false, &FootingFields::Ratio, "0.5", nullptr},
      {true, &FootingFields::Bx, "0", "Kích thước móng phương X phải lớn hơn 0"},
      {true, &FootingFields::Bx, "-2", "Kích thước móng phương X phải lớn hơn 0"},
      {true, &FootingFields::By, "-2", "Kích thước móng phương Y phải lớn hơn 0"},
      {true, &FootingFields::Df, "-1", "Độ sâu đặt móng không thể nhỏ hơn 0"},
      {false, &FootingFields::Df, "-1", "Độ sâu đặt móng không thể nhỏ hơn 0"},
      {true, &FootingFields::Df, "0", nullptr},
      {true, &FootingFields::h, "-0.5", "Chiều cao móng không thể nhỏ hơn 0"},
      {true, &FootingFields::bc, "0", "Kích thước cột phương X phải lớn hơn 0"},
      {false, &FootingFields::hc, "-0.3", "Kích thước cột phương Y phải lớn hơn 0"},
      // The size of the other mode is not read.
      {false, &FootingFields::Bx, "-2", nullptr},
      {true, &FootingFields::Ratio, "-1", nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    FootingFields f = GoodFooting(k.check);
    f.*k.field = k.text;
    KMongCoc c;
    ScopedNoticeRecorder notices;
    const bool read = ReadFooting(f, tables, 1, c);
    EXPECT_EQ(read, k.message == nullptr);
    EXPECT_EQ(notices.notices, k.message ? std::vector<std::string>{k.message} : std::vector<std::string>{});
  }
  // A good design reads its ratio, a check its sizes.
  KMongCoc c;
  ASSERT_TRUE(ReadFooting(GoodFooting(false), tables, 1, c));
  EXPECT_FLOAT_EQ(c.Ratio, 1.2f);
  EXPECT_EQ(c.DesignFlag, 1);
  ASSERT_TRUE(ReadFooting(GoodFooting(true), tables, 1, c));
  EXPECT_FLOAT_EQ(c.By, 2.4f);
  EXPECT_EQ(c.h, 0);
}

}  // namespace
}  // namespace zeb
