#include <gtest/gtest.h>

#include <tuple>

#include "foundation/tie_beam_input.h"

namespace zeb {
namespace {

TEST(EndConditionPresetsTest, TheNineButtonsAndWhatTheyHold) {
  constexpr bool X = true, o = false;
  const struct {
    const char* name;
    EndConditions held;
  } expected[] = {{"SpeedButton3", {X, X, X, X, X, X}},  {"SpeedButton4", {X, X, X, o, o, o}},
                  {"SpeedButton10", {X, o, o, o, o, o}}, {"SpeedButton5", {o, X, o, o, o, o}},
                  {"SpeedButton6", {o, o, X, o, o, o}},  {"SpeedButton7", {X, o, o, X, X, X}},
                  {"SpeedButton8", {o, X, o, X, X, X}},  {"SpeedButton12", {o, o, X, X, X, X}},
                  {"SpeedButton9", {o, o, o, o, o, o}}};
  ASSERT_EQ(EndConditionPresets().size(), std::size(expected));
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    EXPECT_STREQ(EndConditionPresets()[k].name, expected[k].name);
    EXPECT_EQ(EndConditionPresets()[k].held, expected[k].held) << expected[k].name;
  }
  EXPECT_EQ(EndConditionValues({X, o, X, o, o, X}), (std::array<double, 6>{1, 0, 1, 0, 0, 1}));
}

// The tie-beam dialog's first values are the same in every model: bar
// centroids 0.04 m from the faces (4 cm, 40 mm, not 0.04 mm) and the
// subgrade modulus of a soil, 1000 T/m3 (1000 x 1000 / 100^3 = 1 kG/cm3,
// 9806.65 kN/m3 = 9.80665e-6 kN/mm3), not the 0.1 T/m3 of no soil at all.
TEST(TieBeamFormTest, DefaultsAreTheSameInEveryUnit) {
  for (auto [length, force, metre, tonne] : {std::tuple{kLengthM, kForceT, 1.0, 1.0},
                                             std::tuple{kLengthCm, kForceKg, 100.0, 1000.0},
                                             std::tuple{kLengthMm, kForceKn, 1000.0, 9.80665}}) {
    SCOPED_TRACE(metre);
    Model m;
    m.LengthUnit = static_cast<std::uint8_t>(length);
    m.ForceUnit = static_cast<std::uint8_t>(force);
    Kpt buffer;
    KDamGiang beam;
    ASSERT_TRUE(ReadTieBeamForm(TieBeamFormDefaults(m), buffer, beam).ok());
    EXPECT_NEAR(buffer.CoverA1 / metre, 0.04, 1e-7);
    EXPECT_NEAR(buffer.CoverA2 / metre, 0.04, 1e-7);
    EXPECT_NEAR(beam.SubgradeModulus / (tonne / (metre * metre * metre)), 1000, 1e-3);
  }
  EXPECT_EQ(TieBeamFormDefaults(Model{}).coverA1, "0.04");
}

TEST(TieBeamFormTest, StoresTheDataWithItsFloors) {
  const struct {
    const char* factor;
    const char* ratio;
    const char* subgrade;
    float storedFactor;
    float storedRatio;  // a fraction of the typed percent
    float storedSubgrade;
  } cases[] = {
      {"0", "0", "-0.1", 1.0f, 0.0005f, 0.0f},
      {"-1", "-2", "0", 1.0f, 0.0005f, 0.0f},
      {"0.9", "0.2", "0.3", 0.9f, 0.002f, 0.3f},
  };
  for (const auto& c : cases) {
    TieBeamForm f;
    f.factor = c.factor;
    f.minRatio = c.ratio;
    f.subgrade = c.subgrade;
    Kpt buffer;
    KDamGiang beam;
    ASSERT_TRUE(ReadTieBeamForm(f, buffer, beam).ok()) << c.factor;
    EXPECT_EQ(buffer.ConcreteFactor, c.storedFactor);
    EXPECT_EQ(buffer.ConcreteFactor2, c.storedFactor);
    EXPECT_FLOAT_EQ(buffer.MinSteelRatio, c.storedRatio);
    EXPECT_EQ(beam.SubgradeModulus, c.storedSubgrade);
  }
}

TEST(TieBeamFormTest, KindsGradesAndEndConditions) {
  TieBeamForm f;  // no kind chosen
  f.grade = 4;    // "300"
  f.group = 2;    // "AII"
  f.minDiameter = "14";
  f.maxDiameter = "25";
  f.topLevel = "-0.5";
  f.held = {true, true, true, false, false, false};
  Kpt buffer;
  KDamGiang beam;
  beam.EccentricityKind = 3;
  ASSERT_TRUE(ReadTieBeamForm(f, buffer, beam).ok());
  EXPECT_EQ(beam.EccentricityKind, 0);
  EXPECT_EQ(buffer.ConcreteGrade, 4);
  EXPECT_EQ(buffer.MainSteelGroup, 2);
  EXPECT_EQ(buffer.MinBarDiameter, 14.0f);
  EXPECT_EQ(buffer.MaxBarDiameter, 25.0f);
  EXPECT_EQ(buffer.CoverA1, 0.04f);
  EXPECT_EQ(beam.TopLevel, -0.5f);
  EXPECT_EQ(beam.EndConditions.Dof, (std::array<double, 6>{1, 1, 1, 0, 0, 0}));
  f.eccentricityKind = 4;  // "Bất kỳ"
  f.eccentricity = "0.15";
  ASSERT_TRUE(ReadTieBeamForm(f, buffer, beam).ok());
  EXPECT_EQ(beam.EccentricityKind, 4);
  EXPECT_EQ(beam.Eccentricity, 0.15f);
}

TEST(TieBeamFormTest, ATextThatIsNoNumberChangesNothing) {
  TieBeamForm f;
  f.subgrade = "0.1 T";
  Kpt buffer;
  buffer.ConcreteFactor = 0.7f;
  KDamGiang beam;
  const TieBeamCheck check = ReadTieBeamForm(f, buffer, beam);
  EXPECT_EQ(check.field, TieBeamField::Subgrade);
  EXPECT_EQ(check.message, "Sai kiểu dữ liệu hệ số nền.");
  EXPECT_EQ(buffer.ConcreteFactor, 0.7f);
  EXPECT_EQ(beam.SubgradeModulus, 0.1f);
}

// Every number of the tie-beam form is read as engineers type it, with a
// decimal comma as with a point: "-1,5" is the top level -1.5 m, "0,9" the
// factor 0.9, "0,15" the ratio 0.15 % kept as 0.0015, and so on; the same
// form typed with points gives the same record. A thousands grouping
// ("1,000") reads a thousandfold apart either way and is refused.
TEST(TieBeamFormTest, EveryNumberTakesADecimalComma) {
  const struct {
    std::string TieBeamForm::*text;
    const char* typed;
    TieBeamField field;
  } fields[] = {{&TieBeamForm::factor, "0,9", TieBeamField::Factor},
                {&TieBeamForm::coverA1, "0,035", TieBeamField::CoverA1},
                {&TieBeamForm::coverA2, "0,045", TieBeamField::CoverA2},
                {&TieBeamForm::minRatio, "0,15", TieBeamField::MinRatio},
                {&TieBeamForm::minDiameter, "12,0", TieBeamField::MinDiameter},
                {&TieBeamForm::maxDiameter, "22,0", TieBeamField::MaxDiameter},
                {&TieBeamForm::eccentricity, "0,15", TieBeamField::Eccentricity},
                {&TieBeamForm::topLevel, "-1,5", TieBeamField::TopLevel},
                {&TieBeamForm::subgrade, "1500,5", TieBeamField::Subgrade}};
  TieBeamForm comma, point;
  comma.eccentricityKind = point.eccentricityKind = 4;
  for (const auto& f : fields) {
    comma.*f.text = f.typed;
    std::string dotted = f.typed;
    dotted[dotted.find(',')] = '.';
    point.*f.text = dotted;
  }
  Kpt bc, bp;
  KDamGiang gc, gp;
  ASSERT_TRUE(ReadTieBeamForm(comma, bc, gc).ok()) << ReadTieBeamForm(comma, bc, gc).message;
  ASSERT_TRUE(ReadTieBeamForm(point, bp, gp).ok());
  EXPECT_FLOAT_EQ(gc.TopLevel, -1.5f);
  EXPECT_FLOAT_EQ(bc.ConcreteFactor, 0.9f);
  EXPECT_FLOAT_EQ(bc.MinSteelRatio, 0.0015f);  // 0.15 % / 100
  EXPECT_FLOAT_EQ(bc.CoverA1, 0.035f);
  EXPECT_FLOAT_EQ(bc.CoverA2, 0.045f);
  EXPECT_FLOAT_EQ(gc.Eccentricity, 0.15f);
  EXPECT_FLOAT_EQ(gc.SubgradeModulus, 1500.5f);
  EXPECT_EQ(bc.MinBarDiameter, bp.MinBarDiameter);
  EXPECT_EQ(bc.MaxBarDiameter, bp.MaxBarDiameter);
  EXPECT_EQ(gc.TopLevel, gp.TopLevel);
  EXPECT_EQ(gc.SubgradeModulus, gp.SubgradeModulus);
  for (const auto& f : fields) {
    SCOPED_TRACE(f.typed);
    TieBeamForm g;
    g.*f.text = "1,000";
    Kpt b;
    KDamGiang k;
    EXPECT_EQ(ReadTieBeamForm(g, b, k).field, f.field);
  }
}

// "Gán thông số dầm móng" with no tie beam picked says what a tie beam is
// and that none is picked; one picked tie beam of two is enough.
TEST(TieBeamFormTest, NoTieBeamPickedIsSaid) {
  Model m;
  m.TieBeams.resize(3);
  const std::string none = NoTieBeamPickedNotice(m);
  EXPECT_NE(none.find("Chưa chọn giằng móng nào"), std::string::npos);
  EXPECT_NE(none.find("thanh của mô hình nằm ở cao độ móng"), std::string::npos);
  m.TieBeams[2].Picked = 1;
  EXPECT_EQ(NoTieBeamPickedNotice(m), "");
}

}  // namespace
}  // namespace zeb
