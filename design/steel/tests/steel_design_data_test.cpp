#include <gtest/gtest.h>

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
      {3, 5, "210.84", "122.58", "205939.65"},         // N, mm: 9.80665 / 10^2
  };
  for (const Case& c : cases) {
    const SteelGradeTexts t = SteelGradeFields(g, c.length, c.force);
    EXPECT_EQ(t.strength, c.r);
    EXPECT_EQ(t.shearStrength, c.rc);
    EXPECT_EQ(t.modulus, c.e);
  }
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

TEST(SteelDesignData, CaptionsByMemberKind) {
  EXPECT_EQ(SteelDialogCaption(kMemberBeam), "Thông số kiểm tra cấu kiện Dầm thép");
  EXPECT_EQ(SteelDialogCaption(kMemberColumn), "Thông số kiểm tra cấu kiện Cột thép");
  EXPECT_EQ(SteelDialogCaption(kMemberTruss), "Thông số kiểm tra cấu kiện Dàn thép");
}

}  // namespace
}  // namespace zeb
