#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/model.h"
#include "core/notice.h"
#include "foundation/ui/pad_footing_dialog.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

Model TwoProfiles() {
  Model m;
  m.Boreholes.resize(3);
  m.Boreholes[1].Name = "MK-1";
  m.Boreholes[2].Name = "MK-2";
  return m;
}

TEST(PadFootingDialogs, ShowTheirDefaults) {
  Model m = TwoProfiles();
  TfrmThongsoMongDon d(m);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nhập số liệu thiết kế móng đơn."));
  const struct {
    QLineEdit* edit;
    const char* text;
  } edits[] = {{d.edHs(), "2"},    {d.edtlm(), "1.5"},  {d.edbobd(), "1"},   {d.edhobd(), "1.0"},
               {d.edmbn(), "1.00"}, {d.eda1(), "0.04"}, {d.eda2(), "0.04"},  {d.edmnn(), "0.01"},
               {d.edltx(), "0.05"}, {d.edlty(), "0.75"}};
  for (const auto& e : edits) EXPECT_EQ(e.edit->text(), e.text) << e.edit->objectName().toStdString();
  EXPECT_EQ(d.cbmkcl()->currentText(), "MK-1");
  EXPECT_EQ(d.cbmbt()->currentText(), "200");
  EXPECT_EQ(d.cbnct()->currentText(), "CII");
  EXPECT_EQ(d.cbdknn()->currentText(), "12");
  EXPECT_EQ(d.cbdkln()->currentText(), "22");
  EXPECT_EQ(d.cbltX()->currentText(), "Đúng tâm");
  EXPECT_TRUE(d.chMlt()->isChecked());
  // Centred: the offsets are closed until an eccentric kind is chosen.
  EXPECT_FALSE(d.edltx()->isEnabled());
  d.cbltX()->setCurrentIndex(1);
  EXPECT_TRUE(d.edltx()->isEnabled());
  EXPECT_FALSE(d.edlty()->isEnabled());

  TfrmThongsoMongDonKT k(m);
  EXPECT_EQ(k.windowTitle(), QStringLiteral("Nhập số liệu kiểm tra móng đơn."));
  const struct {
    QLineEdit* edit;
    const char* text;
  } checks[] = {{k.edHs(), "2"},   {k.edDaiX(), "1.5"}, {k.edDaiY(), "1"},   {k.edDaiH(), "1.0"},
                {k.eDDaiH1(), "1.0"}, {k.edkctx(), "100"}, {k.edkcty(), "100"}, {k.edltx(), "0"},
                {k.edlty(), "0"}};
  for (const auto& e : checks) EXPECT_EQ(e.edit->text(), e.text) << e.edit->objectName().toStdString();
  EXPECT_EQ(k.cbdktx()->currentText(), "12");
  EXPECT_EQ(k.cbdkty()->currentText(), "12");
}

TEST(PadFootingDialogs, ARefusalKeepsTheDialogAndTheRecord) {
  ScopedNoticeRecorder notices;
  Model m = TwoProfiles();
  TfrmThongsoMongDon d(m);
  d.edtlm()->setText("-1");
  Click(d, "SpeedButton1");
  EXPECT_NE(d.result(), QDialog::Accepted);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Sai dữ liệu về tỉ lệ móng.");
  EXPECT_EQ(d.focusWidget(), d.edtlm());
  EXPECT_EQ(m.CurrentFoundation.FoundationKind, kFoundationNone);
  d.edtlm()->setText("1.2");
  d.edmnn()->setText("0");
  d.cbmkcl()->setCurrentIndex(1);
  Click(d, "SpeedButton1");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(m.CurrentFoundation.SizeRatio, 1.2f);
  EXPECT_EQ(m.CurrentFoundation.MinSteelRatio, 0.05f);
  EXPECT_EQ(m.CurrentFoundation.BoreholeIndex, 2);
  EXPECT_EQ(m.CurrentFoundation.DesignMode, 1);
}

TEST(PadFootingDialogs, OkOfTheCheckFillsTheRecordAndCancelChangesNothing) {
  Model m = TwoProfiles();
  {
    TfrmThongsoMongDonKT k(m);
    k.edDaiX()->setText("2.2");
    Click(k, "SpeedButton2");
    EXPECT_EQ(k.result(), QDialog::Rejected);
  }
  EXPECT_EQ(m.CurrentFoundation.FoundationKind, kFoundationNone);
  EXPECT_EQ(m.CurrentFoundation.PlanSizeX, 0.0f);
  TfrmThongsoMongDonKT k(m);
  k.edDaiX()->setText("2.2");
  k.cbdkty()->setCurrentText("18");
  Click(k, "SpeedButton1");
  EXPECT_EQ(k.result(), QDialog::Accepted);
  EXPECT_EQ(m.CurrentFoundation.FoundationKind, kFoundationPad);
  EXPECT_EQ(m.CurrentFoundation.DesignMode, 0);
  EXPECT_EQ(m.CurrentFoundation.PlanSizeX, 2.2f);
  ASSERT_EQ(m.CurrentFoundation.BarsY.size(), 2u);
  EXPECT_EQ(m.CurrentFoundation.BarsY[1].Diameter, 18.0f);
}

}  // namespace
}  // namespace zeb
