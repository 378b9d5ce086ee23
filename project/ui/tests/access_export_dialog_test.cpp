#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "project/ui/access_export_dialog.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

// The comparison gives a bool, which adds 1 for a fully ticked row and 0 for any other.
int TickedCount(const QListWidget* list) {
  int n = 0;
  for (int k = 0; k < list->count(); ++k) n += list->item(k)->checkState() == Qt::Checked;
  return n;
}

// Runs the dialog modally and presses a button once it shows.
int RunAndPress(TfrmChuyenDLAccess_ThongSo& dialog, const char* button) {
  // The timer must be queued before exec(), which blocks: its zero delay fires inside the dialog's
  // own event loop, and without it exec() would never return.
  QTimer::singleShot(0, &dialog, [&dialog, button] { Click(dialog, button); });
  return dialog.exec();
}

TEST(AccessExportDialog, TheModelDatabaseHasItsFixedTablesAndTheResultDatabaseStartsWithEveryKind) {
  TfrmChuyenDLAccess_ThongSo model(kExportModel);
  EXPECT_EQ(RunAndPress(model, "btHuy"), QDialog::Rejected);
  EXPECT_FALSE(model.PageControl1()->isEnabled());
  // Counts cannot be negative, so a sum of 0 proves that all three lists are unticked.
  EXPECT_EQ(TickedCount(model.chThanh()) + TickedCount(model.chTam()) + TickedCount(model.chNut()), 0);

  TfrmChuyenDLAccess_ThongSo results(kExportResults);
  results.edTenfilex()->setText("/p/frame1_kq.sqlite");
  EXPECT_EQ(RunAndPress(results, "btDongy"), QDialog::Accepted);
  EXPECT_TRUE(results.PageControl1()->isEnabled());
  const AccessExportOptions o = results.options();
  EXPECT_EQ(o.TargetPath, std::filesystem::path("/p/frame1_kq.sqlite"));
  EXPECT_EQ(o.BarItems, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(o.ShellItems, (std::array<bool, 2>{true, true}));
  EXPECT_TRUE(o.ReactionItem);
  EXPECT_TRUE(o.AllElements);
  // The form has the box ticked; the commands untick it before showing.
  EXPECT_TRUE(o.OpenAfterwards);
  EXPECT_EQ(results.windowTitle(), QString::fromUtf8("Thông số xuất dữ liệu Access."));
}

TEST(AccessExportDialog, BrowsingGivesTheChosenNameWithTheDatabaseExtension) {
  TfrmChuyenDLAccess_ThongSo dialog(kExportResults);
  dialog.edTenfilex()->setText("/p/frame1_kq.sqlite");
  FileRequest asked;
  QString answer = "/a/b.xyz";
  dialog.setFileChooser([&](QWidget*, const FileRequest& r) {
    asked = r;
    return answer;
  });
  dialog.findChild<QToolButton*>("btMo")->click();
  EXPECT_EQ(asked.filter, QString::fromUtf8("Tệp tin kết quả ZEB (*.sqlite)|*.sqlite"));
  // The extension is replaced, not appended: "/a/b.xyz" becomes "/a/b.sqlite".
  EXPECT_EQ(dialog.edTenfilex()->text(), "/a/b.sqlite");
  answer.clear();  // cancelled: the field keeps its text
  dialog.findChild<QToolButton*>("btMo")->click();
  EXPECT_EQ(dialog.edTenfilex()->text(), "/a/b.sqlite");
}

TEST(AccessExportDialog, SelectedElementsAndUntickedKindsReachTheOptions) {
  TfrmChuyenDLAccess_ThongSo dialog(kExportResults);
  // The edits happen while the dialog runs, and the press comes last because it ends exec().
  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.rdPTC()->setChecked(true);
    dialog.chThanh()->item(0)->setCheckState(Qt::Unchecked);
    dialog.chNut()->item(0)->setCheckState(Qt::Unchecked);
    dialog.chGoiAccess()->setChecked(false);
    Click(dialog, "btDongy");
  });
  ASSERT_EQ(dialog.exec(), QDialog::Accepted);
  const AccessExportOptions o = dialog.options();
  EXPECT_FALSE(o.AllElements);
  EXPECT_EQ(o.BarItems, (std::array<bool, 4>{false, true, true, true}));
  EXPECT_FALSE(o.ReactionItem);
  EXPECT_FALSE(o.OpenAfterwards);
}

}  // namespace
}  // namespace zeb
