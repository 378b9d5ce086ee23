#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/notice.h"
#include "core/steel_sections.h"
#include "design/steel/ui/steel_design_data_dialog.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

EngineeringTables PlateTables() {
  EngineeringTables t;
  HandlePlateSteelTable(t, kTableDefaults);
  return t;
}

TEST(SteelDesignDataDialog, GradesAndStrengthsInTheModelsUnits) {
  const EngineeringTables tables = PlateTables();
  struct Case {
    int length, force;
    const char* r;
    const char* rc;
    const char* e;
  } const cases[] = {
      // The second grade, BCT3KP2-T: Rkn 2200, Rc 1250, E 2100000 kG/cm2.
      {2, 2, "2200.00", "1250.00", "2100000.00"},
      {1, 1, "22000.00", "12500.00", "21000000.00"},  // T and m: ten times
  };
  for (const Case& c : cases) {
    Model m;
    m.LengthUnit = static_cast<std::uint8_t>(c.length);
    m.ForceUnit = static_cast<std::uint8_t>(c.force);
    TfrmSLDamThep d(m, tables, kMemberTruss);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Thông số kiểm tra cấu kiện Dàn thép"));
    EXPECT_EQ(d.cbnct()->count(), 13);
    EXPECT_EQ(d.cbnct()->currentText(), "BCT3KP2-T");
    EXPECT_EQ(d.EdRkn()->text(), c.r);
    EXPECT_EQ(d.EdRc()->text(), c.rc);
    EXPECT_EQ(d.edE()->text(), c.e);
    EXPECT_EQ(d.edGm()->text(), "1.00");
    EXPECT_EQ(d.edldk()->text(), "400");
    EXPECT_EQ(d.edldn()->text(), "120");
  }
}

// In kN and mm the second grade's Rkn 2200 kG/cm2 is 2200 x 0.00980665 /
// 10^2 = 0.2157463 kN/mm2 and its Rc 1250 is 0.1225831; in T and mm 2200 x
// 0.001 / 100 = 0.022 and 0.0125. OK stores what the fields show, to
// single precision: never 0.22 (2 % high) nor 0.02 (9 % low).
TEST(SteelDesignDataDialog, SmallStrengthsKeepTheirValueThroughTheDialog) {
  const EngineeringTables tables = PlateTables();
  struct Case {
    int length, force;
    double r, rc;
  } const cases[] = {{3, 4, 2200 * 0.00980665 / 100, 1250 * 0.00980665 / 100}, {3, 1, 0.022, 0.0125}};
  for (const Case& c : cases) {
    Model m;
    m.LengthUnit = static_cast<std::uint8_t>(c.length);
    m.ForceUnit = static_cast<std::uint8_t>(c.force);
    TfrmSLDamThep d(m, tables, kMemberBeam);
    Click(d, "BtnOK");
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_NEAR(m.ElementBuffer.SteelStrength, c.r, 1.2e-7 * c.r) << d.EdRkn()->text().toStdString();
    EXPECT_NEAR(m.ElementBuffer.SteelShearStrength, c.rc, 1.2e-7 * c.rc) << d.EdRc()->text().toStdString();
  }
}

TEST(SteelDesignDataDialog, ChoosingAGradeOverwritesTypedStrengths) {
  const EngineeringTables tables = PlateTables();
  Model m;
  m.LengthUnit = 2;
  m.ForceUnit = 2;
  TfrmSLDamThep d(m, tables, kMemberBeam);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Thông số kiểm tra cấu kiện Dầm thép"));
  d.EdRkn()->setText("1");
  d.cbnct()->setCurrentIndex(0);  // BCT3KP2-G
  EXPECT_EQ(d.EdRkn()->text(), "2150.00");
}

TEST(SteelDesignDataDialog, RefusedValueKeepsTheDialogOpenWithTheFocusOnIt) {
  ScopedNoticeRecorder notices;
  const EngineeringTables tables = PlateTables();
  Model m;
  TfrmSLDamThep d(m, tables, kMemberColumn);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Thông số kiểm tra cấu kiện Cột thép"));
  d.edmuyY()->setText("0");
  Click(d, "BtnOK");
  EXPECT_NE(d.result(), QDialog::Accepted);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Hệ số chiều dài phải lớn hơn 0.");
  EXPECT_EQ(d.focusWidget(), d.edmuyY());
  d.edmuyY()->setText("1.2");
  d.edldk()->setText("0");  // a zero limit is accepted
  Click(d, "BtnOK");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(m.ElementBuffer.LengthFactorY, 1.2f);
  EXPECT_EQ(m.ElementBuffer.TensionSlenderness, 0.0f);
  EXPECT_EQ(m.ElementBuffer.SteelStrength, 2200.0f);
}

// A haunch modelled as its own 1.5 m member of a rafter unbraced over 6 m is
// checked for lateral buckling over LY = MuyY x 1.5 m: the dialog says, under
// the factor and as its tooltip, that LY is taken over the element's own
// length, so that the engineer types MuyY = 6 / 1.5 = 4 for it.
TEST(SteelDesignDataDialog, TheOutOfPlaneFactorSaysItIsTakenOverTheElementsOwnLength) {
  const EngineeringTables tables = PlateTables();
  Model m;
  for (int kind : {kMemberColumn, kMemberBeam, kMemberTruss}) {
    TfrmSLDamThep d(m, tables, kind);
    const auto* note = d.findChild<QLabel*>("lbMuyYNote");
    ASSERT_NE(note, nullptr) << kind;
    EXPECT_EQ(note->text(), QString::fromUtf8(kLengthFactorYNote));
    EXPECT_TRUE(note->text().contains(QStringLiteral("chiều dài của chính phần tử")));
    const auto* edit = d.findChild<QLineEdit*>("edmuyY");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toolTip(), note->text());
  }
}

}  // namespace
}  // namespace zeb
