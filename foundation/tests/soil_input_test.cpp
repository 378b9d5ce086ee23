#include "foundation/soil_input.h"

#include <gtest/gtest.h>

#include "foundation/pile_cap_input.h"
#include "foundation/pile_type_input.h"

namespace zeb {
namespace {

KSoilLayer Sand(float thickness) {
  KSoilLayer l;
  l.Granular = 1;
  l.SoilName = 6;
  l.Thickness = thickness;
  return l;
}

KSoilLayer Fill() {
  KSoilLayer l;
  l.Granular = 0;
  l.SoilName = 3;  // "Đất đắp"
  l.Thickness = 1;
  return l;
}

TEST(SoilLayerForm, ChecksInOrderWithTheirMessages) {
  struct Case {
    std::string SoilLayerForm::*field;
    std::string text;
    SoilLayerField refused;
    std::string message;
  };
  const Case cases[] = {
      {&SoilLayerForm::position, "a", SoilLayerField::Position, "Sai kiểu dữ liệu thứ tự lớp đất."},
      {&SoilLayerForm::thickness, "0", SoilLayerField::Thickness, "Chiều dày lớp đất không thể nhỏ hơn 0"},
      {&SoilLayerForm::thickness, "", SoilLayerField::Thickness, "Sai kiểu dữ liệu chiều dày lớp đất."},
      {&SoilLayerForm::unitWeight, "-1", SoilLayerField::UnitWeight,
       "Dung trọng thiên nhiên của đất không thể nhỏ hơn 0"},
      {&SoilLayerForm::frictionAngle, "0", SoilLayerField::FrictionAngle,
       "Góc ma sát trong của đất không thể nhỏ hơn 0"},
      {&SoilLayerForm::cohesion, "-0.1", SoilLayerField::Cohesion, "Lực dính của đất không thể nhỏ hơn 0"},
      {&SoilLayerForm::modulus, "0", SoilLayerField::Modulus, "Modul biến dạng của đất không thể nhỏ hơn 0"},
      {&SoilLayerForm::coneResistance, "-1", SoilLayerField::ConeResistance,
       "Sức kháng mũi qc trong thí nghiệm CPT không thể nhỏ hơn 0"},
      {&SoilLayerForm::sptBlows, "-1", SoilLayerField::SptBlows,
       "Số nhát búa trong thí nghiệm SPT không thể nhỏ hơn 0"},
      {&SoilLayerForm::lateral, "x", SoilLayerField::Lateral, "Sai kiểu dữ liệu hệ số nở ngang."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SoilLayerForm form;
    form.*c.field = c.text;
    form.cohesion = c.field == &SoilLayerForm::cohesion ? c.text : "0";  // zero cohesion is allowed
    int position = 9;
    KSoilLayer layer = Sand(7);
    const SoilLayerCheck check = ReadSoilLayerForm(form, position, layer);
    EXPECT_EQ(check.field, c.refused);
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(position, 9);
    EXPECT_FLOAT_EQ(layer.Thickness, 7);
  }
}

TEST(SoilLayerForm, DefaultsReadAndLateralClamped) {
  SoilLayerForm form;
  form.lateral = "-0.2";
  int position = 0;
  KSoilLayer layer;
  ASSERT_TRUE(ReadSoilLayerForm(form, position, layer).ok());
  EXPECT_EQ(position, 1);
  EXPECT_EQ(layer.Granular, 1);
  EXPECT_EQ(layer.SoilName, 6);  // "Cát nhỏ"
  EXPECT_EQ(layer.Density, 1);   // "Chặt vừa"
  EXPECT_FLOAT_EQ(layer.Thickness, 5);
  EXPECT_FLOAT_EQ(layer.UnitWeight, 1.8f);
  EXPECT_FLOAT_EQ(layer.LateralCoefficient, 0);

  form.granular = false;  // a cohesive layer needs its liquidity index
  EXPECT_EQ(ReadSoilLayerForm(form, position, layer).field, SoilLayerField::Liquidity);
  form.liquidity = "0.4";
  ASSERT_TRUE(ReadSoilLayerForm(form, position, layer).ok());
  EXPECT_EQ(layer.SoilName, 1);  // "á sét"
  EXPECT_FLOAT_EQ(layer.LiquidityIndex, 0.4f);
}

TEST(SoilLayers, InsertChangeDeleteAndTheFillRule) {
  Kmkcl p;
  std::string message;
  EXPECT_TRUE(AddSoilLayer(p, 1, Sand(1), message));
  EXPECT_TRUE(AddSoilLayer(p, 2, Sand(2), message));
  EXPECT_FALSE(AddSoilLayer(p, 4, Sand(4), message));  // beyond count + 1: nothing
  EXPECT_EQ(message, "");
  EXPECT_FALSE(AddSoilLayer(p, 0, Sand(4), message));
  EXPECT_TRUE(AddSoilLayer(p, 3, Sand(3), message));
  ASSERT_EQ(p.LayerCount(), 3u);
  EXPECT_FLOAT_EQ(p.Layers[3].Thickness, 3);
  EXPECT_TRUE(AddSoilLayer(p, 2, Sand(9), message));  // insertion moves 2, 3 down
  EXPECT_FLOAT_EQ(p.Layers[2].Thickness, 9);
  EXPECT_FLOAT_EQ(p.Layers[4].Thickness, 3);

  EXPECT_FALSE(AddSoilLayer(p, 2, Fill(), message));
  EXPECT_EQ(message, " Lớp đất đắp chỉ là lớp đất đầu tiên.");
  EXPECT_EQ(p.LayerCount(), 4u);

  Kmkcl q;
  ASSERT_TRUE(AddSoilLayer(q, 1, Fill(), message));
  EXPECT_FALSE(AddSoilLayer(q, 1, Sand(1), message));  // before a fill layer
  EXPECT_EQ(message, " Lớp đất đắp chỉ là lớp đất đầu tiên.");

  EXPECT_TRUE(ChangeSoilLayer(p, 4, Sand(8)));
  EXPECT_FALSE(ChangeSoilLayer(p, 5, Sand(8)));
  EXPECT_FLOAT_EQ(p.Layers[4].Thickness, 8);
  EXPECT_TRUE(DeleteSoilLayer(p, 1));
  EXPECT_FALSE(DeleteSoilLayer(p, 4));
  EXPECT_EQ(p.LayerCount(), 3u);
  EXPECT_FLOAT_EQ(p.Layers[1].Thickness, 9);
}

TEST(SoilDefaultsTest, ByName) {
  const Model metres;
  EXPECT_EQ(*SoilDefaults(metres, true, 6),
            (std::array<std::string, 4>{"1.8000000", "0.6000000", "38.00", "370.0000000"}));
  EXPECT_EQ((*SoilDefaults(metres, false, 2))[1], "2.0000000");  // "Sét"
  EXPECT_FALSE(SoilDefaults(metres, false, 3));  // fill
  EXPECT_FALSE(SoilDefaults(metres, false, 4));  // peat
}

// The values a soil name stands for, and the layer editor's first values,
// are the same soil in every model: "Cát nhỏ" of 1.8 T/m3, c 0.6 T/m2, E0
// 370 T/m2 is 0.0018 kG/cm3, 0.06 kG/cm2 and 37 kG/cm2 in a model in cm and
// kG (1 T = 1000 kG, 1 m = 100 cm), not 1.8 kG/cm3 (1800 T/m3); in kN and mm
// 1.8 x 9.80665 / 1e9 kN/mm3.
TEST(SoilDefaultsTest, TheSameSoilInEveryUnit) {
  struct Units {
    int length, force;
    double metre, tonne;
  };
  for (const Units u : {Units{kLengthM, kForceT, 1, 1}, Units{kLengthCm, kForceKg, 100, 1000},
                        Units{kLengthMm, kForceKn, 1000, 9.80665}, Units{kLengthM, kForceKn, 1, 9.80665}}) {
    SCOPED_TRACE(u.metre * u.tonne);
    Model m;
    m.LengthUnit = static_cast<std::uint8_t>(u.length);
    m.ForceUnit = static_cast<std::uint8_t>(u.force);
    const double weight = u.tonne / (u.metre * u.metre * u.metre), stress = u.tonne / (u.metre * u.metre);
    auto value = [](const std::string& text) { return std::stod(text); };
    const auto sand = *SoilDefaults(m, true, 6);
    EXPECT_NEAR(value(sand[0]) / weight, 1.8, 1e-6);
    EXPECT_NEAR(value(sand[1]) / stress, 0.6, 1e-6);
    EXPECT_NEAR(value(sand[2]), 38, 1e-9);  // an angle has no unit
    EXPECT_NEAR(value(sand[3]) / stress, 370, 1e-4);
    const SoilLayerForm form = SoilLayerFormDefaults(m);
    EXPECT_NEAR(value(form.thickness) / u.metre, 5, 1e-6);
    EXPECT_NEAR(value(form.unitWeight) / weight, 1.8, 1e-6);
    EXPECT_NEAR(value(form.cohesion) / stress, 2, 1e-6);
    EXPECT_NEAR(value(form.modulus) / stress, 500, 1e-4);
  }
}

TEST(ProfileRowsTest, NamesCoordinatesAndGroundwater) {
  Model m;
  m.Boreholes.resize(3);
  m.Boreholes[1].Name = "BH1";
  m.Boreholes[2].PlanX = 1.5f;
  auto rows = ProfileRows(m);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(m.Boreholes[2].Name, "MK-2");
  EXPECT_EQ(rows[1][3], "1.50,0.00");

  rows[0][1] = "";
  rows[0][3] = "12.5,3";
  rows[1][4] = "-2";
  int bad = 0;
  std::string message;
  ASSERT_TRUE(AcceptProfileRows(m, rows, bad, message));
  EXPECT_EQ(m.Boreholes[1].Name, "MK-1");
  EXPECT_FLOAT_EQ(m.Boreholes[1].PlanX, 12.5f);
  EXPECT_FLOAT_EQ(m.Boreholes[1].PlanY, 3);
  EXPECT_FLOAT_EQ(m.Boreholes[2].GroundWaterLevel, -2);

  rows[1][3] = "7";  // no comma: Y is missing
  EXPECT_FALSE(AcceptProfileRows(m, rows, bad, message));
  EXPECT_EQ(bad, 2);
  EXPECT_EQ(message, "Sai kiểu dữ liệu toạ độ MB.");
  EXPECT_FLOAT_EQ(m.Boreholes[2].PlanX, 1.5f);  // nothing stored
}

// Numbers typed as engineers type them, with a decimal comma, in every
// number field of the soil-layer, borehole, pile-type and pile-cap windows:
// "-1,5" is -1.5 as "-1.5" is. Each field typed alone with a comma, the
// others at their defaults, reads the same value as with the point.
TEST(SoilAndPileWindows, EveryNumberFieldTakesADecimalComma) {
  struct Field {
    const char* name;
    const char* typed;
    float expected;  // the same text with a point
  };
  const Field layerFields[] = {{"thickness", "2,5", 2.5f},  {"unitWeight", "1,85", 1.85f},
                               {"frictionAngle", "12,5", 12.5f}, {"cohesion", "0,15", 0.15f},
                               {"modulus", "450,5", 450.5f},    {"coneResistance", "2,5", 2.5f},
                               {"sptBlows", "8,5", 8.5f},       {"lateral", "0,35", 0.35f},
                               {"liquidity", "0,45", 0.45f}};
  for (const Field& f : layerFields) {
    SCOPED_TRACE(f.name);
    SoilLayerForm form;
    form.granular = std::string(f.name) != "liquidity";
    form.liquidity = "0.5";
    std::string SoilLayerForm::*const members[] = {&SoilLayerForm::thickness, &SoilLayerForm::unitWeight,
                                                   &SoilLayerForm::frictionAngle, &SoilLayerForm::cohesion,
                                                   &SoilLayerForm::modulus, &SoilLayerForm::coneResistance,
                                                   &SoilLayerForm::sptBlows, &SoilLayerForm::lateral,
                                                   &SoilLayerForm::liquidity};
    const std::size_t at = static_cast<std::size_t>(&f - layerFields);
    form.*members[at] = f.typed;
    KSoilLayer layer;
    int position = 0;
    const SoilLayerCheck check = ReadSoilLayerForm(form, position, layer);
    ASSERT_TRUE(check.ok()) << check.message;
    const float read[] = {layer.Thickness, layer.UnitWeight,     layer.FrictionAngle,
                          layer.Cohesion,  layer.Modulus,        layer.ConeResistance,
                          layer.SptBlows,  layer.LateralCoefficient, layer.LiquidityIndex};
    EXPECT_FLOAT_EQ(read[at], f.expected);
  }

  // The borehole's groundwater level, typed "-1,5" (1.5 m below the ground).
  Model m;
  m.Boreholes.resize(2);
  int bad = 0;
  std::string message;
  ASSERT_TRUE(AcceptProfileRows(m, {{"1", "MK-1", "2", "0,0", "-1,5"}}, bad, message)) << message;
  EXPECT_FLOAT_EQ(m.Boreholes[1].GroundWaterLevel, -1.5f);

  // The borehole's plan position, two numbers in one cell. Between them a
  // ";" or blanks, and then each number takes a decimal comma as every
  // field does; a lone "," between two plain numbers is the form the window
  // shows and earlier rows hold ("12.00,5.00"). A text that could be read
  // two ways ("3,5,4,2": 3.5 and 4.2, or 3 and 5.4?) or holds one number
  // is refused, nothing stored.
  struct Plan {
    const char* typed;
    bool read;
    float x, y;
  };
  const Plan plans[] = {{"3,5 ; 4,2", true, 3.5f, 4.2f},   {"3,5;4,2", true, 3.5f, 4.2f},
                        {"3,5 4,2", true, 3.5f, 4.2f},     {"-12,25\t7,5", true, -12.25f, 7.5f},
                        {"3.5 ; 4.2", true, 3.5f, 4.2f},   {"12.00,5.00", true, 12.0f, 5.0f},
                        {"12.5,3", true, 12.5f, 3.0f},     {" 3, 5 ", true, 3.0f, 5.0f},
                        {"3,5, 4,2", true, 3.5f, 4.2f},    {"3,5,4,2", false, 0, 0},
                        {"3,5", true, 3.0f, 5.0f},         {"3,5 ;", false, 0, 0},
                        {"3,5 ; 4,2 ; 1", false, 0, 0},    {"3,5 4,2 1", false, 0, 0},
                        {"7", false, 0, 0},                {"1.000,5 ; 2", false, 0, 0}};
  for (const Plan& plan : plans) {
    SCOPED_TRACE(plan.typed);
    Model held;
    held.Boreholes.resize(2);
    held.Boreholes[1].PlanX = 99;
    held.Boreholes[1].PlanY = 98;
    const bool read = AcceptProfileRows(held, {{"1", "MK-1", "2", plan.typed, "0"}}, bad, message);
    EXPECT_EQ(read, plan.read) << message;
    EXPECT_FLOAT_EQ(held.Boreholes[1].PlanX, plan.read ? plan.x : 99.0f);
    EXPECT_FLOAT_EQ(held.Boreholes[1].PlanY, plan.read ? plan.y : 98.0f);
    if (!plan.read) {
      EXPECT_EQ(message, "Sai kiểu dữ liệu toạ độ MB.");
    }
  }

  // The pile type: size 0,35 m, length 12,5 m, bars Ø 16,0, capacities
  // 42,5 T and 12,5 T.
  PileTypeForm pile;
  pile.size = "0,35";
  pile.length = "12,5";
  pile.barDiameter = "16,0";
  pile.compression = "42,5";
  pile.uplift = "12,5";
  Kcoc p;
  const PileTypeCheck pileCheck = ReadPileTypeForm(pile, p);
  ASSERT_TRUE(pileCheck.ok()) << pileCheck.message;
  EXPECT_FLOAT_EQ(p.Size, 0.35f);
  EXPECT_FLOAT_EQ(p.Length, 12.5f);
  EXPECT_FLOAT_EQ(p.BarDiameter, 16.0f);
  EXPECT_FLOAT_EQ(p.CompressionCapacity, 42.5f);
  EXPECT_FLOAT_EQ(p.UpliftCapacity, 12.5f);

  // The pile cap: spacing 1,05 m, edge 0,35 m, depth 1,5 m, height 0,8 m,
  // offsets 0,05 m, subgrade 0,2.
  PileCapForm cap;
  cap.spacing = "1,05";
  cap.edgeDistance = "0,35";
  cap.depth = "1,5";
  cap.initialHeight = "0,8";
  cap.offsetX = "0,05";
  cap.offsetY = "0,07";
  cap.subgrade = "0,2";
  KMong f;
  const PileCapCheck capCheck = ReadPileCapForm(cap, f);
  ASSERT_TRUE(capCheck.message.empty()) << capCheck.message;
  EXPECT_FLOAT_EQ(f.PileSpacing, 1.05f);
  EXPECT_FLOAT_EQ(f.EdgeDistance, 0.35f);
  EXPECT_FLOAT_EQ(f.Depth, 1.5f);
  EXPECT_FLOAT_EQ(f.InitialHeight, 0.8f);
  EXPECT_FLOAT_EQ(f.EccentricityX, 0.05f);
  EXPECT_FLOAT_EQ(f.EccentricityY, 0.07f);
  EXPECT_FLOAT_EQ(f.SubgradeModulus, 0.2f);
}

TEST(SoilLayerRowsTest, NamesStatesAndTwoDecimals) {
  Kmkcl p;
  p.Layers.resize(3);
  KSoilLayer& sand = p.Layers[1];
  sand.Granular = 1;
  sand.SoilName = 6;  // "Cát nhỏ"
  sand.Density = 2;   // "Rời"
  sand.Thickness = 2.5f;
  sand.UnitWeight = 1.8f;
  sand.FrictionAngle = 30;
  sand.Cohesion = 0.1f;
  sand.Modulus = 1200;
  sand.SptBlows = 12;
  sand.ConeResistance = 450;
  KSoilLayer& clay = p.Layers[2];
  clay.SoilName = 2;  // "Sét"
  clay.LiquidityIndex = 0.35f;
  const auto rows = SoilLayerRows(p);
  ASSERT_EQ(rows.size(), 2u);
  const std::array<std::string, 12> first = {"1",     "Cát nhỏ", "2.50",  "Rời",   "",       "1.80",
                                             "30.00", "0.10",    "1200.00", "12.00", "450.00", ""};
  EXPECT_EQ(rows[0], first);
  EXPECT_EQ(rows[1][1], "Sét");
  EXPECT_EQ(rows[1][3], "");      // cohesive: no density state
  EXPECT_EQ(rows[1][4], "0.35");  // but its liquidity index
}

}  // namespace
}  // namespace zeb
