#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <string>

#include "app/ui/main_window.h"
#include "app/ui/result_database_menu.h"
#include "app_environment.h"
#include "core/model.h"
#include "db/database.h"
#include "project/ui/access_export_dialog.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

struct Shown {
  bool opened = false;
  std::string path;
  bool openBox = true;
};

// Triggers the command; the options dialog it opens is read and closed with
// the button given.
Shown RunCommand(TfrmMain& main, const char* item, const char* button) {
  Shown shown;
  QTimer::singleShot(0, [&shown, button] {
    for (int attempt = 0; attempt < 50; ++attempt) {
      if (auto* dialog = qobject_cast<TfrmChuyenDLAccess_ThongSo*>(QApplication::activeModalWidget())) {
        shown.opened = true;
        shown.path = dialog->edTenfilex()->text().toStdString();
        shown.openBox = dialog->chGoiAccess()->isChecked();
        dialog->findChild<QPushButton*>(button)->click();
        return;
      }
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  });
  main.action(item)->trigger();
  QApplication::processEvents();
  return shown;
}

TEST(ResultDatabaseMenu, BothCommandsOfferTheDatabaseBesideTheModelWithTheOpenBoxUnticked) {
  TfrmMain main;
  InstallResultDatabaseMenu(main);
  GlobalModel() = Model{};
  EXPECT_FALSE(RunCommand(main, "MnTep_XuatKq_MDB", "btHuy").opened);  // no model: nothing

  GlobalModel().ModelPath = "/p/frame1.s2k";
  Shown results = RunCommand(main, "MnTep_XuatKq_MDB", "btHuy");
  ASSERT_TRUE(results.opened);
  EXPECT_EQ(results.path, "/p/frame1_kq.sqlite");
  EXPECT_FALSE(results.openBox);
  Shown model = RunCommand(main, "mnBanVe_ChuyenVOREX", "btHuy");
  ASSERT_TRUE(model.opened);
  EXPECT_EQ(model.path, "/p/frame1_slv.sqlite");
  EXPECT_FALSE(model.openBox);
  GlobalModel() = Model{};
}

TEST(ResultDatabaseMenu, CancelTouchesNoFileAndOkWritesTheDatabase) {
  const fs::path folder = testing_support::FreshFolder("zeb_result_db_menu").toStdString();
  TfrmMain main;
  InstallResultDatabaseMenu(main);
  GlobalModel() = Model{};
  GlobalModel().ModelPath = (folder / "frame1.s2k").string();
  GlobalModel().Nodes = {KNode{}, KNode{}};
  GlobalModel().Nodes[1].Number = 7;
  ASSERT_TRUE(RunCommand(main, "mnBanVe_ChuyenVOREX", "btHuy").opened);
  EXPECT_TRUE(fs::is_empty(folder));
  ASSERT_TRUE(RunCommand(main, "mnBanVe_ChuyenVOREX", "btDongy").opened);
  auto db = db::OpenDatabase(folder / "frame1_slv.sqlite");
  ASSERT_TRUE(db);
  EXPECT_EQ(db->OpenTable("Joints")->RowCount(), 1);
  GlobalModel() = Model{};
}

}  // namespace
}  // namespace zeb
