#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/text.h"
#include "design/steel/steel_design_data.h"

namespace zeb {
namespace {

SteelForm Filled() {
  SteelForm f;
  f.strength = "2100.00";
  f.shearStrength = "1250.00";
  f.modulus = "2100000.00";
  return f;
}

TEST(SteelDesignData, GradeFieldsInTheModelsUnits) {
  KThep g;
  g.Rkn = 2150;
  g.Rc = 1250;
  g.E = 2100000;
  struct Case {
    int length, force;
    const char* r;
    const char* rc;
    const char* e;
  } const cases[] = {
      {2, 2, "2150.00", "1250.00", "2100000.00"},      // kG, cm: the table's figures
      {1, 1, "21500.00", "12500.00", "21000000.00"},   // T, m: 0.001 / 0.01^2 = 10
      // N, mm: 9.80665 / 10^2; 210.842975 and 122.583125 need more than two
      // decimals to keep their single-precision values.
      {3, 5, "210.84297", "122.58312", "205939.65"},
  };
  for (const Case& c : cases) {
    const SteelGradeTexts t = SteelGradeFields(g, c.length, c.force);
    EXPECT_EQ(t.strength, c.r);
    EXPECT_EQ(t.shearStrength, c.rc);
    EXPECT_EQ(t.modulus, c.e);
  }
}

// Every strength shows the value it stands for: read back from its field,
// it is the grade's kG/cm2 figure in the model's units to single precision
// (the model keeps singles). In kN and mm a grade of Rkn 2200 is 2200 x
// 0.00980665 / 10^2 = 0.215746 kN/mm2, which two decimals showed as 0.22
// (2 % high); in T and mm 2200 x 0.001 / 100 = 0.022 showed as 0.02.
TEST(SteelDesignData, GradeFieldsKeepTheirValueInEveryUnit) {
  // Force per kG and length per cm of each unit: T, kG, kN, N, kip (4.448
  // kN); m, cm, mm, inch (2.54 cm).
  const double perKg[] = {0, 0.001, 1, 1e3, 0.00980665, 9.80665, 0.00980665 / 4.448};
  const double perCm[] = {0, 0.01, 1, 10, 1 / 2.54};
  const std::pair<int, int> units[] = {{1, 1}, {2, 2}, {3, 4}, {3, 6}, {3, 1}, {1, 4}, {3, 5}, {4, 6}, {2, 1}};
  for (double figure : {2100.0, 2150.0, 2200.0, 1250.0, 1300.0, 2100000.0, 2060000.0, 1850.0, 3400.0, 2900.0}) {
    KThep g;
    g.Rkn = g.Rc = g.E = figure;
    for (auto [length, force] : units) {
      SCOPED_TRACE(std::to_string(figure) + " length " + std::to_string(length) + " force " + std::to_string(force));
      const float expected = static_cast<float>(figure * perKg[force] / (perCm[length] * perCm[length]));
      const SteelGradeTexts t = SteelGradeFields(g, length, force);
      for (const std::string& text : {t.strength, t.shearStrength, t.modulus}) {
        float shown = 0;
        ASSERT_TRUE(ReadEditFloat(text, shown)) << text;
        EXPECT_NEAR(shown, expected, 1.2e-7 * expected) << text;
        EXPECT_NE(text.find('.'), std::string::npos) << "at least the two decimals of the table's figures";
      }
    }
  }
  KThep g;
  g.Rkn = 2200;
  EXPECT_EQ(SteelGradeFields(g, 3, 4).strength.substr(0, 6), "0.2157");
}

TEST(SteelDesignData, ChecksInOrderWithTheirMessages) {
  struct Case {
    std::string SteelForm::*field;
    const char* text;
    SteelField focus;
    const char* message;
  } const cases[] = {
      {&SteelForm::factor, "0", SteelField::Factor, "Hệ số điều kiện làm việc phải lớn hơn 0."},
      {&SteelForm::factor, "x", SteelField::Factor, ""},
      {&SteelForm::lengthFactorX, "-1", SteelField::LengthFactorX, "Hệ số chiều dài phải lớn hơn 0."},
      {&SteelForm::lengthFactorY, "0", SteelField::LengthFactorY, "Hệ số chiều dài phải lớn hơn 0."},
      {&SteelForm::tensionSlenderness, "-1", SteelField::TensionSlenderness, "Hệ số độ mảnh phải lớn hơn 0."},
      {&SteelForm::compressionSlenderness, "-0.5", SteelField::CompressionSlenderness,
       "Hệ số độ mảnh phải lớn hơn 0."},
      {&SteelForm::modulus, "0", SteelField::Modulus, "Mô đun đàn hồi của thép phải lớn hơn 0."},
      {&SteelForm::strength, "0", SteelField::Strength, "Cường đồ kéo nén của thép phải lớn hơn 0."},
      {&SteelForm::shearStrength, "-5", SteelField::ShearStrength, "Cường đồ cắt của thép phải lớn hơn 0."},
      {&SteelForm::shearStrength, "", SteelField::ShearStrength, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SteelForm f = Filled();
    f.*c.field = c.text;
    Kpt b;
    const SteelFormCheck r = ReadSteelForm(f, b);
    EXPECT_EQ(r.field, c.focus);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(b.SteelFactor, 0.0f);  // nothing stored
  }
}

TEST(SteelDesignData, ZeroSlendernessLimitsAreAcceptedAndAllEightValuesStored) {
  SteelForm f = Filled();
  f.factor = "0.95";
  f.lengthFactorX = "0.7";
  f.lengthFactorY = "2";
  f.tensionSlenderness = "0";
  f.compressionSlenderness = "0";
  Kpt b;
  ASSERT_TRUE(ReadSteelForm(f, b).ok());
  EXPECT_EQ(b.SteelFactor, 0.95f);
  EXPECT_EQ(b.LengthFactorX, 0.7f);
  EXPECT_EQ(b.LengthFactorY, 2.0f);
  EXPECT_EQ(b.TensionSlenderness, 0.0f);
  EXPECT_EQ(b.CompressionSlenderness, 0.0f);
  EXPECT_EQ(b.SteelStrength, 2100.0f);
  EXPECT_EQ(b.SteelShearStrength, 1250.0f);
  EXPECT_EQ(b.SteelModulus, 2100000.0f);
}

// A decimal comma typed in any field reads as the point: "0,95" is 0.95.
TEST(SteelDesignData, NumbersTypedWithADecimalCommaReadAsTyped) {
  SteelForm f;
  f.factor = "0,95";
  f.lengthFactorX = "0,7";
  f.lengthFactorY = "1,5";
  f.tensionSlenderness = "400,5";
  f.compressionSlenderness = "120,5";
  f.strength = "2100,5";
  f.shearStrength = "1250,5";
  f.modulus = "2100000,5";
  Kpt b;
  const SteelFormCheck r = ReadSteelForm(f, b);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(b.SteelFactor, 0.95f);
  EXPECT_EQ(b.LengthFactorX, 0.7f);
  EXPECT_EQ(b.LengthFactorY, 1.5f);
  EXPECT_EQ(b.TensionSlenderness, 400.5f);
  EXPECT_EQ(b.CompressionSlenderness, 120.5f);
  EXPECT_EQ(b.SteelStrength, 2100.5f);
  EXPECT_EQ(b.SteelShearStrength, 1250.5f);
  EXPECT_EQ(b.SteelModulus, 2100000.5f);
  f.strength = "2,100";  // 2.1 or 2100: no number
  Kpt refused;
  EXPECT_EQ(ReadSteelForm(f, refused).field, SteelField::Strength);
  EXPECT_EQ(refused.SteelFactor, 0.0f);
}

TEST(SteelDesignData, CaptionsByMemberKind) {
  EXPECT_EQ(SteelDialogCaption(kMemberBeam), "Thông số kiểm tra cấu kiện Dầm thép");
  EXPECT_EQ(SteelDialogCaption(kMemberColumn), "Thông số kiểm tra cấu kiện Cột thép");
  EXPECT_EQ(SteelDialogCaption(kMemberTruss), "Thông số kiểm tra cấu kiện Dàn thép");
}

}  // namespace
}  // namespace zeb
