/*
 * Checks that three load calculator commands stay disabled until InstallLoadCalculatorMenu runs on
 * the main window, and that the wind command opens its form and leaves its data files in the
 * working folder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <filesystem>

#include "app/ui/load_calculator_menu.h"
#include "app/ui/main_window.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCommands[] = {"mnThuvien_TaiTrong_Gio", "mnThuvien_TaiTrong_DongDat_UBC",
                                     "mnThuvien_TaiTrong_DongDat_SNIP"};

TEST(LoadCalculatorMenu, TheThreeLoadCalculatorsBecomeCommands) {
  TfrmMain main;
  for (const char* name : kCommands) EXPECT_FALSE(main.action(name)->isEnabled()) << name;
  InstallLoadCalculatorMenu(main);
  for (const char* name : kCommands) EXPECT_TRUE(main.action(name)->isEnabled()) << name;
}

// The wind command copies the shipped lists into the working folder and the
// form keeps the list it read as bdgio.dat.
TEST(LoadCalculatorMenu, WindCommandBringsTheProvinceListIntoTheWorkingFolder) {
  readertest::TempFolder work;
  // The working folder belongs to the whole process, so it is put back right after the command,
  // before the temporary folder goes away.
  const fs::path before = fs::current_path();
  fs::current_path(work.path());
  TfrmMain main;
  InstallLoadCalculatorMenu(main);
  QString title;
  // Queued before the trigger because the form is modal: the timer fires inside its event loop,
  // reads the title and closes it, which lets trigger() return.
  QTimer::singleShot(0, [&title] {
    if (QWidget* form = QApplication::activeModalWidget()) {
      title = form->windowTitle();
      form->close();
    }
  });
  main.action("mnThuvien_TaiTrong_Gio")->trigger();
  fs::current_path(before);
  EXPECT_EQ(title, QStringLiteral("Tính tải trọng gió theo TCVN 2737-95"));
  EXPECT_TRUE(fs::exists(work.path() / "giovung.txt"));
  EXPECT_EQ(fs::file_size(work.path() / "bddongdat.dat"), 2u * 900u);
  EXPECT_EQ(fs::file_size(work.path() / "bdgio.dat"), 2u * 900u);
}

}  // namespace
}  // namespace zeb
