/*
 * Takes the pad footing dialogs' data along its whole path: default texts built for a model, the
 * texts read and checked into a KMong record, and that record applied to the picked foundations. A
 * read either stores its data or returns the field it refused with a message, leaving the record
 * alone. Design and check data have forms of their own but fill the same record type, told apart
 * by DesignMode (1 design, 0 check). Applying takes its data from the model's CurrentFoundation,
 * so a form must be read into that record first. No footing is sized here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/foundation_parameters.h"
#include "foundation/pad_footing_input.h"

namespace zeb {
namespace {

TEST(PadFootingDesign, DefaultsAreStoredWithTheirCodes) {
  Model m;
  // Slot 0 is not a borehole, so a size of 2 means one soil profile, at index 1; the default
  // choice is then 1, against 0 for a model without any (last line of this test).
  m.Boreholes.resize(2);
  KMong r;
  // ASSERT, not EXPECT: a refused form writes nothing, and each comparison below would then fail
  // against an untouched record and hide the cause.
  ASSERT_TRUE(ReadPadFootingDesignForm(PadFootingDesignDefaults(m), r).ok());
  EXPECT_EQ(r.FoundationKind, kFoundationPad);
  EXPECT_EQ(r.DesignMode, 1);
  EXPECT_EQ(r.BoreholeIndex, 1);
  EXPECT_EQ(r.Depth, 2.0f);
  EXPECT_EQ(r.SizeRatio, 1.5f);
  EXPECT_EQ(r.InitialWidth, 1.0f);
  EXPECT_EQ(r.InitialHeight, 1.0f);
  EXPECT_EQ(r.ConcreteGrade, 2);   // "200"
  EXPECT_EQ(r.MainSteelGroup, 6);  // "CII"
  EXPECT_EQ(r.ConcreteFactor, 1.0f);
  EXPECT_EQ(r.CoverA1, 0.04f);
  EXPECT_EQ(r.MinSteelRatio, 0.01f);
  EXPECT_EQ(r.MinBarDiameter, 12.0f);
  EXPECT_EQ(r.MaxBarDiameter, 22.0f);
  EXPECT_EQ(r.EccentricityKindX, 1);
  EXPECT_EQ(r.EccentricityX, 0.05f);
  EXPECT_EQ(r.EccentricityY, 0.75f);
  EXPECT_EQ(r.EccentricMoments, 1);
  EXPECT_EQ(PadFootingDesignDefaults(Model{}).borehole, 0);
}

// The lengths a dialog offers are the same lengths in every model: in a
// model in centimetres or millimetres the depth of 2 m shows as 200 or 2000
// and the bars' cover of 0.04 m as 4 or 40, not as 2 mm and 0.04 mm.
TEST(PadFootingDesign, DefaultLengthsAreTheSameLengthsInEveryUnit) {
  for (auto [unit, per_metre] : {std::pair{kLengthM, 1.0}, {kLengthCm, 100.0}, {kLengthMm, 1000.0}}) {
    SCOPED_TRACE(per_metre);
    Model m;
    // The unit must be set before the defaults are asked for, since the texts are made for the
    // model's unit at that moment.
    m.LengthUnit = static_cast<std::uint8_t>(unit);
    m.Boreholes.resize(2);
    KMong d, c;
    ASSERT_TRUE(ReadPadFootingDesignForm(PadFootingDesignDefaults(m), d).ok());
    ASSERT_TRUE(ReadPadFootingCheckForm(PadFootingCheckDefaults(m), c).ok());
    // The record keeps lengths in the model's unit, so they are divided back before comparing: in
    // centimetres a stored depth of 200 / 100 gives 2 m, in millimetres a cover of 40 / 1000 gives
    // 0.04 m.
    auto metres = [&](float v) { return v / per_metre; };
    EXPECT_NEAR(metres(d.Depth), 2.0, 1e-6);
    EXPECT_NEAR(metres(d.InitialWidth), 1.0, 1e-6);
    EXPECT_NEAR(metres(d.InitialHeight), 1.0, 1e-6);
    EXPECT_NEAR(metres(d.CoverA1), 0.04, 1e-7);
    EXPECT_NEAR(metres(d.CoverA2), 0.04, 1e-7);
    EXPECT_NEAR(metres(d.EccentricityX), 0.05, 1e-7);
    EXPECT_NEAR(metres(d.EccentricityY), 0.75, 1e-7);
    EXPECT_EQ(d.SizeRatio, 1.5f);  // a ratio has no unit
    EXPECT_NEAR(metres(c.Depth), 2.0, 1e-6);
    EXPECT_NEAR(metres(c.PlanSizeX), 1.5, 1e-6);
    EXPECT_NEAR(metres(c.PlanSizeY), 1.0, 1e-6);
    EXPECT_NEAR(metres(c.FootingHeight), 1.0, 1e-6);
    EXPECT_NEAR(metres(c.CoverA1), 0.04, 1e-7);
  }
  // A model in metres shows the texts as they always were.
  EXPECT_EQ(PadFootingDesignDefaults(Model{}).initialHeight, "1.0");
  EXPECT_EQ(PadFootingDesignDefaults(Model{}).coverA1, "0.04");
}

TEST(PadFootingDesign, ChecksInOrderAndLeavesTheRecordOnAFailure) {
  // Each row spoils one field of an otherwise acceptable form, through a pointer to member, so the
  // refusal can come from that field alone.
  const struct {
    std::string PadFootingDesignForm::*field;
    const char* text;
    PadFootingField refused;
    const char* message;
  } cases[] = {
      {&PadFootingDesignForm::depth, "-0.1", PadFootingField::Depth, "Sai dữ liệu về chiều sâu mòng."},
      {&PadFootingDesignForm::depth, "", PadFootingField::Depth, "Sai dữ liệu về chiều sâu mòng."},
      {&PadFootingDesignForm::ratio, "-1", PadFootingField::Ratio, "Sai dữ liệu về tỉ lệ móng."},
      {&PadFootingDesignForm::initialWidth, "0", PadFootingField::InitialWidth,
       "Sai dữ liệu về chiều rộng ban đầu của móng."},
      {&PadFootingDesignForm::initialHeight, "0", PadFootingField::InitialHeight,
       "Sai dữ liệu về chiều cao ban đầu của móng."},
      {&PadFootingDesignForm::factor, "một", PadFootingField::Factor,
       "Sai kiểu dữ liệu hệ số điều kiện làm việc."},
      {&PadFootingDesignForm::minRatio, "", PadFootingField::MinRatio, "Sai kiểu dữ liệu hàm lượng tối thiểu."},
      // A decimal comma reads ("0,5" is 0.5); "1,000" could be 1 or 1000 and is refused.
      {&PadFootingDesignForm::offsetY, "1,000", PadFootingField::OffsetY, "Sai kiểu dữ liệu độ lệch tâm Y."},
  };
  for (const auto& c : cases) {
    PadFootingDesignForm f;
    f.*c.field = c.text;
    KMong r;
    // 7 is a marker: the form's own depth is 2, so a reader that stored values as it went would
    // leave 2 here when a later field, such as offsetY, is refused.
    r.Depth = 7;
    const PadFootingCheck check = ReadPadFootingDesignForm(f, r);
    EXPECT_EQ(check.field, c.refused) << c.message;
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(r.Depth, 7.0f);
    EXPECT_EQ(r.FoundationKind, kFoundationNone);
  }
  // The first failure in the dialog's order is the one shown.
  PadFootingDesignForm f;
  // Three bad fields, set in another order than they are checked in: the ratio's message wins, so
  // the ratio is checked before the initial width and the factor.
  f.initialWidth = "0";
  f.factor = "x";
  f.ratio = "-1";
  KMong r;
  EXPECT_EQ(ReadPadFootingDesignForm(f, r).message, "Sai dữ liệu về tỉ lệ móng.");
}

// Zero and negative entries are accepted but replaced, the factor by 1.0 and the steel ratio by
// 0.05. These are not lower bounds for positive entries: a factor of 0.85 stays, and so does the
// default ratio of 0.01 in the first test.
TEST(PadFootingDesign, FloorsOfTheFactorAndTheSteelRatio) {
  const struct {
    const char* factor;
    const char* ratio;
    float storedFactor;
    float storedRatio;
  } cases[] = {{"0", "0", 1.0f, 0.05f}, {"-2", "-0.1", 1.0f, 0.05f}, {"0.85", "0.2", 0.85f, 0.2f}};
  for (const auto& c : cases) {
    PadFootingDesignForm f;
    f.factor = c.factor;
    f.minRatio = c.ratio;
    KMong r;
    ASSERT_TRUE(ReadPadFootingDesignForm(f, r).ok());
    EXPECT_EQ(r.ConcreteFactor, c.storedFactor) << c.factor;
    EXPECT_EQ(r.MinSteelRatio, c.storedRatio) << c.ratio;
  }
}

// A model with no soil profile offers none in the dialogs' list: a pad
// needs the soil it stands on, so both dialogs refuse their data there and
// say why, the record left as it was. (The data were taken, and the design
// then refused every pad.)
TEST(PadFootingDesign, BothDialogsRefuseAPadWithNoSoilProfile) {
  const std::string message =
      "Chưa có mũi khoan cơ lý: móng đơn cần đất nền của nó, nhập ở Móng > Cơ lý đất nền. trước khi gán số liệu móng.";
  Model none;
  PadFootingDesignForm design = PadFootingDesignDefaults(none);
  PadFootingCheckForm check = PadFootingCheckDefaults(none);
  ASSERT_EQ(design.borehole, 0);
  ASSERT_EQ(check.borehole, 0);
  // One record goes through both readers, so the checks at the end cover a write by either of
  // them.
  KMong r;
  r.Depth = 7;
  PadFootingCheck told = ReadPadFootingDesignForm(design, r);
  EXPECT_EQ(told.field, PadFootingField::Borehole);
  EXPECT_EQ(told.message, message);
  told = ReadPadFootingCheckForm(check, r);
  EXPECT_EQ(told.field, PadFootingField::Borehole);
  EXPECT_EQ(told.message, message);
  EXPECT_EQ(r.Depth, 7.0f);
  EXPECT_EQ(r.FoundationKind, kFoundationNone);
}

TEST(PadFootingCheckTest, ChecksSizesAndStoresTheBottomBars) {
  const struct {
    std::string PadFootingCheckForm::*field;
    PadFootingField refused;
    const char* message;
  } cases[] = {
      {&PadFootingCheckForm::sizeX, PadFootingField::SizeX, "Sai dữ liệu về kích thước móng X."},
      {&PadFootingCheckForm::sizeY, PadFootingField::SizeY, "Sai dữ liệu về kích thước móng Y."},
      {&PadFootingCheckForm::height, PadFootingField::Height, "Sai dữ liệu về chiều cao của móng."},
      {&PadFootingCheckForm::spacingX, PadFootingField::SpacingX, "Sai kiểu dữ liệu khoảng cách thép phương X."},
  };
  for (const auto& c : cases) {
    PadFootingCheckForm f;
    // A size of 0 is a readable number but refused as a size; the spacing row tests text that is
    // no number at all.
    f.*c.field = c.field == &PadFootingCheckForm::spacingX ? "x" : "0";
    KMong r;
    const PadFootingCheck check = ReadPadFootingCheckForm(f, r);
    EXPECT_EQ(check.field, c.refused);
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(r.FoundationKind, kFoundationNone);
  }
  PadFootingCheckForm f;
  // This text would be refused if it were parsed as a number; the read succeeds, so stepHeight is
  // ignored.
  f.stepHeight = "not read";
  f.diameterY = "16";
  f.spacingY = "150";
  f.offsetX = "0.1";
  KMong r;
  // Starts as design data, so the 0 expected below must have been written by the check reader.
  r.DesignMode = 1;
  ASSERT_TRUE(ReadPadFootingCheckForm(f, r).ok());
  EXPECT_EQ(r.DesignMode, 0);
  EXPECT_EQ(r.FoundationKind, kFoundationPad);
  EXPECT_EQ(r.PlanSizeX, 1.5f);
  EXPECT_EQ(r.PlanSizeY, 1.0f);
  EXPECT_EQ(r.FootingHeight, 1.0f);
  // Bars count from index 1, so a size of 2 is one set of bars. X keeps the form's defaults, 12 at
  // 100, while Y takes the 16 at 150 typed above.
  ASSERT_EQ(r.BarsX.size(), 2u);
  EXPECT_EQ(r.BarsX[1].Diameter, 12.0f);
  EXPECT_EQ(r.BarsX[1].Spacing, 100.0f);
  ASSERT_EQ(r.BarsY.size(), 2u);
  EXPECT_EQ(r.BarsY[1].Diameter, 16.0f);
  EXPECT_EQ(r.BarsY[1].Spacing, 150.0f);
  EXPECT_EQ(r.ColumnOffsetX, 0.1f);
}

// Three foundations at joints (10, 20), (4, 5), (0, 0); the first two are
// picked.
Model ThreeFootings() {
  Model m;
  // Joints and foundations both count from 1, slot 0 being spare; four slots hold the three of
  // each.
  m.Nodes.resize(4);
  m.Nodes[1].X = 10;
  m.Nodes[1].Y = 20;
  m.Nodes[2].X = 4;
  m.Nodes[2].Y = 5;
  m.Foundations.resize(4);
  for (int i = 1; i <= 3; ++i) m.Foundations[i].Joint = i;
  m.Foundations[1].Picked = m.Foundations[2].Picked = 1;
  // A marker on the foundation that is not picked: its joint is at the origin, so placing it by
  // mistake with no offset would turn 0.7 into 0.
  m.Foundations[3].CentreX = 0.7f;
  // Rectangle B 0.3 × H 0.5, not turned; a round column of diameter 0.4.
  KSection& rect = m.Foundations[1].ColumnSection;
  rect.Shape = kShapeRectangle;
  rect.Width = 0.3f;
  rect.Depth = 0.5f;
  // Block 1 carries the column's rotation, which a later test sets. Foundation 2 gets no blocks,
  // so applying must also cope with a column that has none.
  m.Foundations[1].ColumnBlocks.resize(2);
  KSection& round = m.Foundations[2].ColumnSection;
  round.Shape = kShapeRound;
  round.OuterDiameter = 0.4f;
  return m;
}

TEST(PadFootingApply, PlacesTheFootingUnderItsColumnAndSizesTheColumn) {
  Model m = ThreeFootings();
  PadFootingCheckForm f;
  f.offsetX = "0.25";
  f.offsetY = "-0.1";
  f.sizeX = "2.4";
  // Read straight into CurrentFoundation, the record that applying copies to the picked
  // foundations.
  ASSERT_TRUE(ReadPadFootingCheckForm(f, m.CurrentFoundation).ok());
  ApplyPadFootingCheckData(m);
  const KMong& a = m.Foundations[1];
  // Applying clears the pick, so a second apply would not reach this foundation unless it is
  // picked again.
  EXPECT_EQ(a.Picked, 0);
  EXPECT_EQ(a.DesignMode, 0);
  EXPECT_EQ(a.FoundationKind, kFoundationPad);
  EXPECT_EQ(a.PlanSizeX, 2.4f);
  ASSERT_EQ(a.BarsX.size(), 2u);
  // Joint (10, 20) less the offset (0.25, -0.1): not the origin.
  EXPECT_FLOAT_EQ(a.CentreX, 9.75f);
  EXPECT_FLOAT_EQ(a.CentreY, 20.1f);
  // Not turned: H 0.5 along X, B 0.3 along Y.
  EXPECT_EQ(a.ColumnSizeX, 0.5f);
  EXPECT_EQ(a.ColumnSizeY, 0.3f);
  // Round d 0.4: the square of equal area, √(π·0.16/4) = 0.3545.
  const KMong& b = m.Foundations[2];
  EXPECT_NEAR(b.ColumnSizeX, 0.3545, 1e-4);
  EXPECT_EQ(b.ColumnSizeX, b.ColumnSizeY);
  // The same offset is taken from each foundation's own joint: 4 - 0.25 = 3.75 here, 10 - 0.25 =
  // 9.75 above.
  EXPECT_FLOAT_EQ(b.CentreX, 3.75f);
  // Not picked: unchanged.
  EXPECT_EQ(m.Foundations[3].FoundationKind, kFoundationNone);
  EXPECT_EQ(m.Foundations[3].CentreX, 0.7f);
}

TEST(PadFootingApply, ATurnedColumnTakesItsWidthAlongXAndDesignDataAreCopied) {
  Model m = ThreeFootings();
  // 120 is 30 from 90 and 60 from 180, so the column counts as turned and its sizes swap: B 0.3
  // along X, H 0.5 along Y.
  m.Foundations[1].ColumnBlocks[1].BlockRotation = 120;  // nearer to 90 than to 180
  PadFootingDesignForm f;
  f.ratio = "1.2";
  // The form's eccentricityX is a choice by number and lands in EccentricityKindX, not in the
  // length EccentricityX.
  f.eccentricityX = 3;
  ASSERT_TRUE(ReadPadFootingDesignForm(f, m.CurrentFoundation).ok());
  ApplyPadFootingDesignData(m);
  const KMong& a = m.Foundations[1];
  EXPECT_EQ(a.ColumnSizeX, 0.3f);
  EXPECT_EQ(a.ColumnSizeY, 0.5f);
  EXPECT_EQ(a.DesignMode, 1);
  EXPECT_EQ(a.SizeRatio, 1.2f);
  EXPECT_EQ(a.EccentricityKindX, 3);
  EXPECT_EQ(a.Depth, 2.0f);
  EXPECT_FLOAT_EQ(a.CentreX, 10.0f);  // no column offset yet
  EXPECT_FLOAT_EQ(a.CentreY, 20.0f);
}

}  // namespace
}  // namespace zeb
