/*
 * Checks how the texts typed in the section forms become a CalculatorRecord, and which message and
 * focus come back when a text is refused. Two helpers supply valid forms; a test overwrites single
 * texts in them and passes the result to ReadBeamForm, which also takes the member name, or
 * straight to CheckSectionInputs. A table of one-field changes covers the limits and the wording.
 * The remaining tests look at the record: what was already written when a check stopped, and what
 * is worked out after the fields are read.
 */
#include "calculators/sections/section_checks.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

using In = SectionInput;

// The rectangular beam form as it first shows.
SectionTexts RectBeamTexts() {
  SectionTexts t;
  t.edits = {{In::Width, "0.22"},      {In::Height, "0.50"},        {In::CoverBottom, "0.04"},
             {In::CoverTop, "0.04"},   {In::MinRatio, "0.05"},      {In::Legs, "2"},
             {In::StirrupDiameter, "8"}, {In::Moment, "26.00"},     {In::Shear, "10.00"},
             {In::SteelBottom, "3.14"}, {In::SteelTop, "0.00"},     {In::Factor, "1.00"}};
  // List positions count from 0 and the record counts from 1: item 1 becomes ConcreteGrade 2 and
  // MainSteelGroup 2, item 0 becomes StirrupSteelGroup 1.
  t.concreteItem = 1, t.mainGroupItem = 1, t.stirrupGroupItem = 0;
  return t;
}

SectionTexts RectColumnTexts() {
  SectionTexts t;
  t.edits = {{In::Width, "0.40"},       {In::Height, "0.60"},          {In::Length, "3.60"},
             {In::CoverLeft, "0.04"},   {In::CoverRight, "0.04"},      {In::MinRatio, "0.05"},
             {In::Legs, "2"},           {In::StirrupDiameter, "6"},    {In::Moment, "26.00"},
             {In::AxialForce, "96.00"}, {In::LongTermMoment, "12.00"}, {In::LongTermAxialForce, "61.30"},
             {In::Shear, "10.00"},      {In::EffectiveLength, "1.00"}};
  // The layout list is shifted in the same way: item 1 is expected back as ReinforcementLayout 2.
  t.concreteItem = 1, t.mainGroupItem = 1, t.stirrupGroupItem = 0, t.layoutItem = 1;
  return t;
}

TEST(SectionChecks, DefaultsPassAndReadEveryField) {
  CalculatorRecord s;
  const SectionCheck c = ReadBeamForm(SectionForm::RectBeam, "Dầm 1A", RectBeamTexts(), s);
  ASSERT_TRUE(c.ok);
  EXPECT_TRUE(c.messages.empty());
  EXPECT_EQ(s.MemberName, "Dầm 1A");
  EXPECT_EQ(s.SectionShape, kCalcRectangle);
  EXPECT_EQ(s.ConcreteGrade, 2);
  EXPECT_EQ(s.MainSteelGroup, 2);
  EXPECT_EQ(s.StirrupSteelGroup, 1);
  EXPECT_FLOAT_EQ(s.Width, 0.22f);
  EXPECT_FLOAT_EQ(s.MinRatio, 0.0005f);  // 0.05 % as a fraction
  EXPECT_EQ(s.StirrupLegs, 2);
  EXPECT_FLOAT_EQ(s.Moment, 26);
  EXPECT_FLOAT_EQ(s.ConcreteFactorRn, 1);
  EXPECT_FLOAT_EQ(s.ConcreteFactorRk, 1);
  EXPECT_EQ(s.SteelAreaBottom, 0) << "design problem: the given areas are not read";
}

// One field changed from the defaults, and what the check says.
struct Case {
  SectionForm form;
  In field;
  const char* text;
  bool ok;
  // Compared only when ok is false; In::None then means that no field is given the focus, as for a
  // refused axial force.
  In focus;
  const char* message;
};

class SectionCheckCases : public ::testing::TestWithParam<Case> {};

TEST_P(SectionCheckCases, FirstFailureStops) {
  const Case& c = GetParam();
  // Relies on the column forms standing from RectColumn onwards in SectionForm; a beam form added
  // behind it would be given the column texts.
  const bool column = c.form >= SectionForm::RectColumn;
  SectionTexts t = column ? RectColumnTexts() : RectBeamTexts();
  // Replaces one default text and leaves the others valid, so a failure can come only from this
  // field.
  t.edits[c.field] = c.text;
  CalculatorRecord s;
  const SectionCheck r = column ? CheckSectionInputs(c.form, t, s) : ReadBeamForm(c.form, "D", t, s);
  EXPECT_EQ(r.ok, c.ok) << c.text;
  if (c.ok) {
    EXPECT_TRUE(r.messages.empty());
  } else {
    EXPECT_EQ(r.focus, c.focus) << c.text;
    // The ASSERT also keeps messages[0] below from reading an empty vector.
    ASSERT_EQ(r.messages.size(), 1u) << c.text;
    EXPECT_EQ(r.messages[0], c.message) << c.text;
  }
}

// Zero is treated differently by field: a Width of 0 passes, while 0 for Legs, StirrupDiameter,
// Factor, the column Length and AxialForce is refused. A Moment of -26 passes. Legs also has an
// upper end, 255 in and 256 out, and 2.5 counts as a wrong type, not as a range error.
INSTANTIATE_TEST_SUITE_P(
    Table, SectionCheckCases,
    ::testing::Values(
        Case{SectionForm::RectBeam, In::Width, "0", true, In::None, ""},  // >= 0
        Case{SectionForm::RectBeam, In::Width, "-0.1", false, In::Width,
             " Chiều rộng của tiết diện không thể nhỏ hơn 0."},
        Case{SectionForm::RectBeam, In::StirrupDiameter, "0", false, In::StirrupDiameter,
             " Đường kính thép đai không thể nhỏ hơn 0."},
        Case{SectionForm::RectBeam, In::Legs, "0", false, In::Legs, " Số nhánh cốt đai không thể nhỏ hơn 0."},
        Case{SectionForm::RectBeam, In::Legs, "-2", false, In::Legs, " Số nhánh cốt đai không thể nhỏ hơn 0."},
        Case{SectionForm::RectBeam, In::Legs, "256", false, In::Legs, " Số nhánh cốt đai không thể lớn hơn 255."},
        Case{SectionForm::RectBeam, In::Legs, "2.5", false, In::Legs, "Sai kiểu dữ liệu: Số nhánh thép đai."},
        Case{SectionForm::RectBeam, In::Factor, "0", false, In::Factor,
             "Hệ số điều kiện làm việc của bê tông phải lớn hơn 0."},
        Case{SectionForm::RectBeam, In::Factor, "", false, In::Factor, "Sai kiểu dữ liệu: HSĐK làm việc BT."},
        // Empty or non-numeric texts are named, in the order of the checks.
        Case{SectionForm::RectBeam, In::Moment, "26a", false, In::Moment, "Sai kiểu dữ liệu: Mô men."},
        Case{SectionForm::RectBeam, In::CoverTop, "", false, In::CoverTop, "Sai kiểu dữ liệu: Phía trên a'."},
        Case{SectionForm::RectBeam, In::CoverBottom, "-0.01", false, In::CoverBottom,
             " Lớp bảo vệ cốt thép phía dưới không thể nhỏ hơn 0."},
        Case{SectionForm::RectColumn, In::Length, "0", false, In::Length,
             " Chiều dài tính toán của cột không thể nhỏ hơn 0."},
        Case{SectionForm::RectColumn, In::AxialForce, "0", false, In::None,  // the focus stays
             "Theo quy ước thì lực dọc phải lớn hơn 0."},
        Case{SectionForm::TensionColumn, In::AxialForce, "-5", false, In::None,
             "Theo quy ước thì lực dọc phải lớn hơn 0."},
        Case{SectionForm::RectColumn, In::Moment, "-26", true, In::None, ""},
        // A leg count is handed on in one byte: above 255 it would wrap.
        Case{SectionForm::RectColumn, In::Legs, "255", true, In::None, ""},
        Case{SectionForm::RectColumn, In::Legs, "256", false, In::Legs, " Số nhánh cốt đai không thể lớn hơn 255."},
        Case{SectionForm::TensionColumn, In::Legs, "300", false, In::Legs,
             " Số nhánh cốt đai không thể lớn hơn 255."}));

TEST(SectionChecks, FieldsAfterTheFailureKeepTheirValues) {
  CalculatorRecord s;
  // Values as if from an earlier run, each unlike the form's texts, so an untouched field can be
  // told from a freshly read one.
  s.Moment = 5, s.ShearForce = 7, s.MinRatio = 0.33f;
  SectionTexts t = RectBeamTexts();
  t.edits[In::Moment] = "x";
  t.edits[In::CoverTop] = "0.05";
  EXPECT_FALSE(CheckSectionInputs(SectionForm::RectBeam, t, s).ok);
  EXPECT_FLOAT_EQ(s.CoverTop, 0.05f);  // read before the failure
  EXPECT_FLOAT_EQ(s.Moment, 5);
  EXPECT_FLOAT_EQ(s.ShearForce, 7);
  // MinRatio is read before Moment fails, so 0.33 becomes the raw 0.05; the division that would
  // give 0.0005 is not reached.
  EXPECT_FLOAT_EQ(s.MinRatio, 0.05f) << "the per cent is made a fraction only after the last field";
}

TEST(SectionChecks, CheckProblemReadsTheGivenAreas) {
  CalculatorRecord s;
  // CheckMode is set on the record, not in the texts, and decides whether the two steel areas are
  // read. With it on, an empty area is an error.
  s.CheckMode = true;
  SectionTexts t = RectBeamTexts();
  t.edits[In::SteelTop] = "1.57";
  ASSERT_TRUE(ReadBeamForm(SectionForm::RectBeam, "D", t, s).ok);
  EXPECT_FLOAT_EQ(s.SteelAreaBottom, 3.14f);
  EXPECT_FLOAT_EQ(s.SteelAreaTop, 1.57f);
  t.edits[In::SteelTop] = "";
  const SectionCheck c = ReadBeamForm(SectionForm::RectBeam, "D", t, s);
  EXPECT_FALSE(c.ok);
  EXPECT_EQ(c.focus, In::SteelTop);
  EXPECT_EQ(c.messages, std::vector<std::string>{"Sai kiểu dữ liệu: Phía trên (cm2)."});
}

TEST(SectionChecks, TeeShowsBothMessagesAndSetsItsShapeLate) {
  SectionTexts t = RectBeamTexts();
  t.edits[In::FlangeWidth] = "0.30";
  t.edits[In::FlangeThickness] = "-0.08";
  t.edits[In::Factor] = "0";
  CalculatorRecord s;
  s.SectionShape = kCalcI;
  const SectionCheck c = ReadBeamForm(SectionForm::TeeBeam, "D", t, s);
  EXPECT_FALSE(c.ok);
  // The flange failure does not end the reading as the failures in the table do: Factor is still
  // checked, so two messages come back and the focus ends on the later field.
  EXPECT_EQ(c.messages, (std::vector<std::string>{" Chiều cao cánh của tiết diện chữ T không thể nhỏ hơn 0.",
                                                  "Hệ số điều kiện làm việc của bê tông phải lớn hơn 0."}));
  EXPECT_EQ(c.focus, In::Factor);
  EXPECT_EQ(s.SectionShape, kCalcI) << "the T shape is set only once the section passed";
}

TEST(SectionChecks, BoxDerivesItsWebAndBottomFlange) {
  SectionTexts t = RectBeamTexts();
  t.edits[In::FlangeWidth] = "0.60";
  t.edits[In::FlangeThickness] = "0.08";
  t.edits[In::BottomFlangeThickness] = "0.08";
  t.edits[In::WebLeft] = "0.11";
  t.edits[In::WebRight] = "0.11";
  CalculatorRecord s;
  ASSERT_TRUE(ReadBeamForm(SectionForm::BoxBeam, "D", t, s).ok);
  EXPECT_EQ(s.SectionShape, kCalcBox);
  EXPECT_FLOAT_EQ(s.Width, 0.22f);
  // The form gives no text for the bottom flange width, so its 0.6 comes from FlangeWidth; the web
  // width is expected as 0.11 + 0.11 = 0.22.
  EXPECT_FLOAT_EQ(s.BottomFlangeWidth, 0.6f);
  t.edits[In::WebRight] = "-0.11";
  const SectionCheck c = ReadBeamForm(SectionForm::BoxBeam, "D", t, s);
  EXPECT_EQ(c.messages, std::vector<std::string>{" Chiều rộng sườn phải của tiết diện hộp không thể nhỏ hơn 0."});
}

TEST(SectionChecks, ColumnReadsLayoutFactorAndRoundLegs) {
  CalculatorRecord s;
  SectionTexts t = RectColumnTexts();
  t.edits[In::EffectiveLength] = "0.85";
  ASSERT_TRUE(CheckSectionInputs(SectionForm::RectColumn, t, s).ok);
  EXPECT_EQ(s.ReinforcementLayout, 2);
  EXPECT_FLOAT_EQ(s.EffectiveLengthFactor, 0.85f);
  EXPECT_FLOAT_EQ(s.LongTermAxialForce, 61.3f);

  SectionTexts round;
  round.edits = {{In::EffectiveLength, "1"}, {In::Diameter, "-0.5"}, {In::Width, "x"}};
  const SectionCheck c = CheckSectionInputs(SectionForm::RoundColumn, round, s);
  EXPECT_EQ(c.messages, std::vector<std::string>{" Đường kính của tiết diện không thể nhỏ hơn 0."});
  // Unlike the T form, the round form has its shape set even though the check failed.
  EXPECT_EQ(s.SectionShape, kCalcRound);
  // The round texts hold no Legs; the 2 is left in the record by the column check above.
  EXPECT_EQ(s.StirrupLegs, 2);
}

}  // namespace
}  // namespace zeb
