// The wiring of the pile and footing calculator window: defaults, enabling
// rules, the lists, the calculation and the report.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "combination/tests/report_golden.h"
#include "core/materials.h"
#include "core/notice.h"
#include "foundation/mong_report.h"
#include "foundation/ui/pile_calculator_window.h"

namespace zeb {
namespace {

using combinationtest::TempFolder;

// The three handlers fill one object in turn with their defaults. The strengths the tests read
// back, such as 900.00 for grade 200, rest on these rows.
EngineeringTables Tables() {
  EngineeringTables t;
  HandleConcrete5574Table(t, kTableDefaults);
  HandleConcrete356Table(t, kTableDefaults);
  HandleRebarTable(t, kTableDefaults);
  return t;
}

// Types one layer through the widgets and presses the add button, as a user would. The number n
// goes in as the position, so a caller can append, or aim past the end. Nothing is checked here:
// the window may refuse the layer, and the caller has to look at the layer count or the notices.
void TypeLayer(TfrmTinhcoc& w, int n, const char* thickness, bool fill = false) {
  w.edThutu->setText(QString::number(n));
  w.edDay->setText(thickness);
  if (fill) {
    w.rbDinh->click();
    // The kind constants count from 1 and the rows of the list from 0, hence the minus one.
    w.cbDinh->setCurrentIndex(kFill - 1);
    w.edIL->setText("0.5");
  } else {
    w.rbRoi->click();
  }
  w.edDungtrong->setText("1.85");
  w.edGocMs->setText("30");
  w.edLucDinh->setText("0.3");
  w.edModul->setText("460");
  w.btThem->click();
}

TEST(PileCalculatorWindow, OpensOnThePileTabWithItsDefaults) {
  const EngineeringTables t = Tables();
  PileCalculatorState state;
  TfrmTinhcoc w(state, 1, t, ".");
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Thư viện tính móng."));
  EXPECT_EQ(w.PageControl->currentWidget(), w.tsCoc);
  EXPECT_EQ(w.edTenCoc->text(), "C-1");
  EXPECT_EQ(w.edDaiCoc->text(), "26");
  EXPECT_EQ(w.cbDkThep->currentText(), "12");
  EXPECT_EQ(w.cbMacBT->currentText(), "200");
  // The field is in T/m2: 90 kG/cm2 x 10000 cm2 / 1000 kG gives 900.
  EXPECT_EQ(w.edRn->text(), "900.00");  // 90 kG/cm2
  EXPECT_EQ(w.edRsc->text(), "23000.00");  // AI
  EXPECT_EQ(w.cbRoi->currentText(), QStringLiteral("Cát vừa"));
  EXPECT_EQ(w.cbDinh->currentText(), QStringLiteral("Sét"));
  EXPECT_FALSE(w.btIn->isEnabled());
  EXPECT_EQ(w.cbLuc->currentText(), QStringLiteral("Tấn"));
  // The window is not shown in this test, so isVisible() would be false for any child.
  // isVisibleTo() asks whether the list would appear once its window does.
  EXPECT_FALSE(w.cbEp->isVisibleTo(&w));
}

TEST(PileCalculatorWindow, Code4OffersFifteenClassesWithTheirStrengths) {
  const EngineeringTables t = Tables();
  PileCalculatorState state;
  TfrmTinhcoc w(state, 4, t, ".");
  EXPECT_EQ(w.cbMacMong->count(), 15);
  EXPECT_EQ(w.cbMacBT->currentText(), "15.0");
  EXPECT_EQ(w.lbMacBT->text(), QStringLiteral("C.đ bền nén"));
  EXPECT_EQ(w.edRn->text(), "850.00");  // B15: 85 kG/cm2
}

// SectionChange and InstallationChange are called directly after the index is set, so these checks
// do not depend on which combo box signal reaches them.
TEST(PileCalculatorWindow, SectionsSetTheSecondSizeAndTheDrivenList) {
  const EngineeringTables t = Tables();
  PileCalculatorState state;
  TfrmTinhcoc w(state, 1, t, ".");
  w.cbTietdien->setCurrentIndex(2);  // solid round
  w.SectionChange();
  EXPECT_FALSE(w.edKtY->isEnabled());
  EXPECT_EQ(w.edKtY->text(), "0");
  EXPECT_EQ(w.lbKtX->text(), QStringLiteral("Đường kính cọc"));
  w.cbTietdien->setCurrentIndex(0);
  w.SectionChange();
  EXPECT_TRUE(w.edKtY->isEnabled());
  // Going back to a section with two sizes opens the field again but does not bring back an
  // earlier size: the 0 written for the round pile stays.
  EXPECT_EQ(w.edKtY->text(), "0");
  // A hollow round pile chosen twice adds its two entries once.
  w.cbTietdien->setCurrentIndex(4);
  w.SectionChange();
  w.SectionChange();
  EXPECT_EQ(w.cbDong->count(), 9);
  w.cbTietdien->setCurrentIndex(6);
  w.SectionChange();
  // Leaving the hollow round section takes its two entries out again: 9 - 2 = 7.
  EXPECT_EQ(w.cbDong->count(), 7);
  // The installation shows only its own list.
  w.cbThiCong->setCurrentIndex(2);
  w.InstallationChange();
  EXPECT_TRUE(w.cbNhoi->isVisibleTo(&w));
  EXPECT_FALSE(w.cbDong->isVisibleTo(&w));
}

TEST(PileCalculatorWindow, SoilLayersWithTheFillRuleAndAnAddOutOfRange) {
  const EngineeringTables t = Tables();
  PileCalculatorState state;
  TfrmTinhcoc w(state, 1, t, ".");
  w.PageControl->setCurrentWidget(w.tsDat);
  // The recorder has to exist before the first add, since it collects the notices raised while it
  // is alive.
  ScopedNoticeRecorder notices;
  TypeLayer(w, 1, "2");
  TypeLayer(w, 2, "1", true);  // fill as layer 2
  EXPECT_EQ(notices.notices, std::vector<std::string>{" Lớp đất đắp chỉ là lớp đất đầu tiên."});
  // The refused fill left position 2 free, so this layer takes it. With the next one there are
  // three layers, and the position field moves on to 4, the place for appending.
  TypeLayer(w, 2, "3");
  TypeLayer(w, 3, "4");
  EXPECT_EQ(w.edThutu->text(), "4");
  // Position 4 would append; 5 would leave a gap. It is dropped without a notice, and both the
  // state and the list stay at three.
  TypeLayer(w, 5, "4");  // 5 of 3: nothing
  EXPECT_EQ(state.PileCalc.LayerCount(), 3);
  EXPECT_EQ(w.lbLopdat->count(), 3);
  // A click loads the layer into the fields.
  w.lbLopdat->setCurrentRow(1);
  w.LayerListClick();
  EXPECT_EQ(w.edDay->text(), "3.000");
  EXPECT_EQ(w.edThutu->text(), "2");
  // The defaults of the kind; nothing for fill.
  w.rbRoi->click();
  ASSERT_TRUE(w.rbRoi->isChecked());
  ASSERT_FALSE(w.rbDinh->isChecked());
  w.cbRoi->setCurrentIndex(0);
  w.btMacdinh->click();
  EXPECT_EQ(w.edModul->text(), "460.0000000");
  // The modulus matches the 460 that TypeLayer typed, so the angle is the real proof that the
  // defaults were loaded: it was typed as 30 and is now 43.
  EXPECT_EQ(w.edGocMs->text(), "43.00");
  EXPECT_FALSE(w.cbDinh->isEnabled());
  w.rbDinh->click();
  EXPECT_TRUE(w.cbDinh->isEnabled());
  EXPECT_FALSE(w.rbChat->isEnabled());
  w.cbDinh->setCurrentIndex(kFill - 1);
  // Fill has no defaults, so the button leaves the modulus text from the earlier click in place.
  w.btMacdinh->click();
  EXPECT_EQ(w.edModul->text(), "460.0000000");
}

TEST(PileCalculatorWindow, LoadRowsAndTheFootingRun) {
  const EngineeringTables t = Tables();
  PileCalculatorState state;
  // The layer goes straight into the state before the window is built, so the run has soil without
  // going through the soil tab. The values are given by position and must follow the order of the
  // members.
  state.PileCalc.Layers.push_back({kGranular, kMediumSand, 10, 1.8f, 0, 30, 2, 500, kMediumDense, 0, 0});
  TfrmTinhcoc w(state, 1, t, ".");
  w.PageControl->setCurrentWidget(w.tsMong);
  EXPECT_FALSE(w.edTile->isEnabled());
  w.edNz->setText("100");
  // A row with 0 in this field is not added to the loads. The same row with 1 is, so this field
  // alone decides between the two clicks.
  w.edNc->setText("0");  // not stored
  w.btThemTai->click();
  EXPECT_EQ(state.PileCalc.LoadCount(), 0);
  w.edNc->setText("1");
  w.btThemTai->click();
  ASSERT_EQ(w.lbTai->count(), 1);
  w.edDf->setText("1");
  w.edBx->setText("2");
  w.edBy->setText("2");
  w.edH->setText("0.5");
  w.edBc->setText("0.3");
  w.edHc->setText("0.3");
  w.PageControl->setCurrentWidget(w.tsTinh);
  // The problem is chosen before the run, and the choice already changes the column titles above
  // the result list.
  w.rbMongDon->click();
  EXPECT_EQ(w.lbTitle[0]->text(), QStringLiteral("PA Tải"));
  w.btTinh->click();
  EXPECT_TRUE(w.btIn->isEnabled());
  EXPECT_EQ(w.lbKQ[0]->text(), QStringLiteral("1.Kích thước móng   : 2.00x2.00x0.50(m)"));
  ASSERT_EQ(w.lbKetqua->count(), 1);
  // The 25.00 agrees with the typed load over the plan area: 100 / (2.00 x 2.00).
  EXPECT_TRUE(w.lbKetqua->item(0)->text().startsWith("  1     25.00"));
  // Unchecking the check box designs the footing: the ratio is read.
  w.PageControl->setCurrentWidget(w.tsMong);
  // The two modes swap their input: while checking, the sizes are typed and the ratio is closed;
  // while designing, the ratio is open and the size closed.
  w.chkKiemtra->click();
  EXPECT_TRUE(w.edTile->isEnabled());
  EXPECT_FALSE(w.edBx->isEnabled());
}

TEST(PileCalculatorWindow, PileRunAndItsReport) {
  const EngineeringTables t = Tables();
  TempFolder folder;
  PileCalculatorState state;
  state.PileCalc.Layers.push_back({kGranular, kMediumSand, 30, 1.8f, 0, 30, 2, 500, kMediumDense, 0, 0});
  TfrmTinhcoc w(state, 1, t, folder.path().string());
  QString previewed;
  // The preview hook is replaced so that the test gets the text instead of a window that would
  // wait for a user.
  w.preview = [&previewed](QWidget*, const QString& text) { previewed = text; };
  w.PageControl->setCurrentWidget(w.tsTinh);
  w.btTinh->click();
  EXPECT_TRUE(w.lbKQ[1]->text().startsWith(QStringLiteral("2.Sức chịu tải theo quy phạm: Nén ")));
  EXPECT_GT(state.PileCalc.Pile.CodeCompression, 0);
  EXPECT_EQ(w.lbKetqua->item(0)->text().left(13), QStringLiteral("Theo đất nền:"));
  w.btIn->click();
  const std::string written = combinationtest::ReadText(folder.path() / kMongReportName);
  // The expected text is built from the same state the window calculated into, so nothing may
  // change that state between the run and this comparison.
  EXPECT_TRUE(SameLines(written, MongReportText(state.PileCalc, kPileProblem)));
  EXPECT_TRUE(SameLines(previewed.toStdString(), written));
  // A folder that cannot take the report: told with its path.
  ScopedNoticeRecorder notices;
  // The subfolder is never created, so the report file cannot be opened there. The window shares
  // the state of the first one but needs its own run before printing.
  TfrmTinhcoc bad(state, 1, t, (folder.path() / "missing").string());
  bad.preview = [&previewed](QWidget*, const QString&) { previewed = "shown"; };
  bad.PageControl->setCurrentWidget(bad.tsTinh);
  bad.btTinh->click();
  // Cleared just before the click, so text found afterwards could only come from a preview opened
  // in spite of the failed write.
  previewed.clear();
  bad.btIn->click();
  EXPECT_TRUE(previewed.isEmpty());
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Không ghi được tệp tin " + (folder.path() / "missing" / "MONG.TXT").string()});
}

TEST(PileCalculatorWindow, AReopenedWindowShowsTheEarlierData) {
  const EngineeringTables t = Tables();
  PileCalculatorState state;
  {
    // The first window is destroyed at the end of this block, which leaves the state as the only
    // way for its data to reach the second.
    TfrmTinhcoc w(state, 1, t, ".");
    w.edDaiCoc->setText("12");
    w.PageControl->setCurrentWidget(w.tsTinh);
    w.btTinh->click();
  }
  TfrmTinhcoc again(state, 1, t, ".");
  // Typed as 12 and shown as 12.00: the text is written anew from the stored number, and the
  // default of 26 does not replace it.
  EXPECT_EQ(again.edDaiCoc->text(), "12.00");
}

}  // namespace
}  // namespace zeb
