/*
 * Runs the crack width and deflection calculators from their entry boxes to their reports. The
 * crack form turns a list of bars into a steel area and cover in the record, writes DAMNUT.TXT and
 * hands its path to a replaceable hook, while the deflection form takes no folder and shows its
 * report in a modal preview. Both are also saved to a section file and opened again in a second
 * form with its own record. The steps within a test build on each other, so bars, box texts and
 * notices carry over from one click to the next.
 */
#include "calculators/sections/ui/beam_service_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>

#include "core/files.h"
#include "core/notice.h"
#include "design/rc/tests/rc_test_support.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;
namespace fs = std::filesystem;

// Each test gets a new record, an empty folder that is deleted with the fixture, and a recorder
// that collects notices as text for comparison.
class ServiceForms : public ::testing::Test {
 protected:
  // The tables first: building them installs and then removes a recorder of
  // their own, which must not undo the test's recorder.
  const EngineeringTables& tables = rc_test::BuiltInTables();
  CalculatorRecord state;
  QTemporaryDir folder;
  ScopedNoticeRecorder notices;
  fs::path Dir() const { return folder.path().toStdString(); }
};

TEST_F(ServiceForms, CrackWidthFromItsBarListsToTheReport) {
  TfrmctDCN_NWT form(1, state, rc_test::BuiltInTables(), Dir());
  QString opened;
  // Set before the first calculation so that the report's path is only recorded. The crack form
  // needs no modal handler, as its report goes through this hook.
  form.openReport = [&](const QString& path) { opened = path; };
  // Nothing in the tension list: refused with a word.
  Click(form, "btTinhtoan");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Chưa có cốt thép chịu kéo.");

  // 3Ø20 in layer 1 ("1", "3", "20").
  form.findChild<QLineEdit*>("edSothanhK")->setText("3");
  Click(form, "btThemKeo");
  // The layer and diameter boxes keep their first texts, so the count of 3 gives one entry for
  // three bars, and the row below reads layer 1, 3 bars, Ø20.
  ASSERT_EQ(form.tensionBars().size(), 1u);
  EXPECT_EQ(form.findChild<QListWidget*>("lsThepKeo")->item(0)->text(), QStringLiteral(" 1   3  Ø20"));
  Click(form, "btTinhtoan");
  // Three bars of 2 cm diameter give 3 * pi * 2^2 / 4 = 9.425 cm2, so the list and not a typed
  // area supplies the steel.
  EXPECT_NEAR(state.SteelAreaBottom, 9.425, 5e-4);
  EXPECT_NEAR(state.CoverBottom, 0.030, 1e-6);
  EXPECT_EQ(opened.toStdString(), (Dir() / "DAMNUT.TXT").string());
  std::string report;
  ASSERT_TRUE(ReadFileText(Dir() / "DAMNUT.TXT", report));
  EXPECT_NE(report.find(" Tải dài hạn        : 51.20\r\n"), std::string::npos);

  // The eleventh entry is refused with the list-full message.
  for (int i = 0; i < 9; ++i) Click(form, "btThemKeo");
  // One entry was there and the loop added nine, so the list now holds its ten. The earlier
  // refusal is cleared because the whole notice list is compared below.
  notices.notices.clear();
  Click(form, "btThemKeo");
  EXPECT_EQ(form.tensionBars().size(), 10u);
  EXPECT_EQ(notices.notices, std::vector<std::string>{kBarListFull});

  // Save and reopen through the section file (kind 6).
  form.findChild<QLineEdit*>("edm")->setText("40");
  // The name is given without an extension, and reopening with ".ZEB" added shows that saving
  // appended it.
  const QString file = QString::fromStdString((Dir() / "crack").string());
  form.chooseFile = [&](QWidget*, const FileRequest&) { return file; };
  Click(form, "BtGhi");
  CalculatorRecord other;
  TfrmctDCN_NWT reopened(1, other, rc_test::BuiltInTables(), Dir());
  reopened.chooseFile = [&](QWidget*, const FileRequest&) { return file + ".ZEB"; };
  Click(reopened, "BtMo");
  EXPECT_EQ(reopened.findChild<QLineEdit*>("edm")->text(), "40");
}

TEST_F(ServiceForms, DeflectionPreviewsItsReportAndRoundTrips) {
  TfrmctDCN_VONG form(1, state, rc_test::BuiltInTables());
  form.edit(DeflectionField::DistributedLoad)->setText("2");
  bool preview = false;
  // Queued before the click, which blocks while the preview is open. The captured locals are still
  // alive because the timer fires within that click.
  QTimer::singleShot(0, [&] {
    if (auto* p = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
      preview = true;
      p->reject();
    }
  });
  Click(form, "btTinhtoan");
  EXPECT_TRUE(preview);
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_FLOAT_EQ(state.Moment, 16);  // 2 * 8^2 / 8
  EXPECT_GT(state.Deflection, 0);

  // A point load beyond the span is refused, the focus on its distance.
  form.show();
  form.edit(DeflectionField::PointLoad)->setText("5");
  // The span is 8, as the moment above shows, so a distance of 9 lies beyond it. No preview
  // handler is queued because the refusal must come before the report.
  form.edit(DeflectionField::PointDistance)->setText("9");
  Click(form, "btTinhtoan");
  EXPECT_EQ(notices.notices, std::vector<std::string>{kOffSpanLoad});
  EXPECT_EQ(form.focusWidget(), form.edit(DeflectionField::PointDistance));

  // A cantilever saved as kind 5 reopens as a cantilever.
  form.edit(DeflectionField::PointDistance)->setText("4");
  // Index 0 is the cantilever. The choice has to survive in the file, since the second form starts
  // from a fresh record.
  form.findChild<QComboBox*>("cbSodo")->setCurrentIndex(0);
  const QString file = QString::fromStdString((Dir() / "span").string());
  form.chooseFile = [&](QWidget*, const FileRequest&) { return file; };
  Click(form, "BtGhi");
  CalculatorRecord other;
  TfrmctDCN_VONG reopened(1, other, rc_test::BuiltInTables());
  reopened.chooseFile = [&](QWidget*, const FileRequest&) { return file + ".ZEB"; };
  Click(reopened, "BtMo");
  // The box and the record are both checked, because opening a file has to bring the two into
  // step.
  EXPECT_EQ(reopened.findChild<QComboBox*>("cbSodo")->currentIndex(), 0);
  EXPECT_EQ(other.EndRestraint, kCantilever);
  EXPECT_EQ(reopened.edit(DeflectionField::PointLoad)->text(), "5");
  // The area passes through a float: 36.95 is held as about 36.95000076293945, and fifteen
  // significant digits of that give this text. A change of storage type or of the digits printed
  // would alter it.
  EXPECT_EQ(reopened.edit(DeflectionField::SteelBottom)->text(), "36.9500007629395");
}

// A DAMNUT.TXT that cannot be written is named and nothing is opened.
TEST_F(ServiceForms, CrackReportThatCannotBeWrittenIsNamed) {
  // The path lies inside the temporary folder but is never created, so the write fails wherever
  // the test runs.
  const fs::path missing = Dir() / "no such folder";
  TfrmctDCN_NWT form(1, state, tables, missing);
  bool opened = false;
  form.openReport = [&](const QString&) { opened = true; };
  // A bar is needed first, as an empty tension list is refused before any report is written and
  // would give a different notice.
  Click(form, "btThemKeo");
  Click(form, "btTinhtoan");
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không ghi được tệp tin " + (missing / "DAMNUT.TXT").string()});
  EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace zeb
