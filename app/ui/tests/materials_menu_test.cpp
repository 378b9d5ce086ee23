#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>

#include <string>

#include "app/ui/main_window.h"
#include "app/ui/materials_menu.h"
#include "app_environment.h"
#include "core/engineering_tables.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "core/ui/table_editor_windows.h"

namespace zeb {
namespace {

// Triggers the command and gives the title of the modal window it opened
// (closed again at once), or an empty text when it opened none.
std::string TitleOpenedBy(TfrmMain& main, const char* item) {
  std::string title;
  QTimer::singleShot(0, [&title] {
    for (int attempt = 0; attempt < 50; ++attempt) {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        title = dialog->windowTitle().toStdString();
        dialog->close();
        return;
      }
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  });
  main.action(item)->trigger();
  QApplication::processEvents();
  return title;
}

TEST(MaterialsMenu, EachCommandOpensItsEditorAndConcreteFollowsTheCode) {
  LoadEngineeringTables(testing_support::FreshFolder("zeb_materials_menu").toStdString());
  TfrmMain main;
  InstallMaterialsMenu(main);
  const struct {
    const char* item;
    int code;
    const char* title;  // empty: nothing opens
  } cases[] = {
      {"mntsThep", kCode5574, "Bảng vật liệu thép - Đơn vị kg-cm."},
      {"mntsBetong", kCode5574, "Bảng vật liệu bê tông theo TCVN5574-1991 (Đơn vị kg-cm)."},
      {"mntsBetong", kCode5574Bs8110, "Bảng vật liệu bê tông theo TCVN5574-1991 (Đơn vị kg-cm)."},
      {"mntsBetong", kCode356, "Bảng vật liệu bê tông theo TCVN356-2005 (Đơn vị kg-cm)."},
      {"mntsBetong", kCode356Bs8110, "Bảng vật liệu bê tông theo TCVN356-2005 (Đơn vị kg-cm)."},
      {"mntsBetong", kCodeSteel, ""},
      {"MnTsThepL", kCode5574, "Bảng vật liệu thép góc đều cạnh."},
      {"MnTsThepL1", kCode5574, "Bảng vật liệu thép góc không đều cạnh."},
      {"mnTSThepU", kCode5574, "Bảng thép C định hình."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " under code " + std::to_string(c.code));
    GlobalModel().DesignCode = static_cast<std::uint8_t>(c.code);
    EXPECT_TRUE(main.action(c.item)->isEnabled());
    EXPECT_EQ(TitleOpenedBy(main, c.item), c.title);
  }
  GlobalModel() = Model{};
}

// The concrete table given again under a kept design: the steel of the
// frame, slabs and walls was worked with the first grade's strength as it
// stood, so those designs are stale until designed again; the editor
// closed with nothing changed leaves them current.
TEST(MaterialsMenu, AConcreteTableGivenAgainMakesTheDesignsWorkedWithItStale) {
  LoadEngineeringTables(testing_support::FreshFolder("zeb_materials_stale").toStdString());
  TfrmMain main;
  InstallMaterialsMenu(main);
  for (const bool edited : {false, true}) {
    SCOPED_TRACE(edited);
    GlobalModel() = Model{};
    GlobalModel().DesignCode = kCode5574;
    QTimer::singleShot(0, [edited] {
      for (int attempt = 0; attempt < 50; ++attempt) {
        if (auto* editor = qobject_cast<TableEditorWindow*>(QApplication::activeModalWidget())) {
          if (edited) {
            QTableWidgetItem* cell = editor->grid->item(0, 1);
            cell->setText(cell->text() == "77" ? "78" : "77");
          }
          editor->btKetthucClick();
          return;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 10);
      }
    });
    main.action("mntsBetong")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(IsStale(GlobalModel(), KeptResult::FrameDesign), edited);
    EXPECT_EQ(IsStale(GlobalModel(), KeptResult::ShellDesign), edited);
    EXPECT_FALSE(IsStale(GlobalModel(), KeptResult::Reactions));
  }
  GlobalModel() = Model{};
}

}  // namespace
}  // namespace zeb
