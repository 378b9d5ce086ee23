#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <string>

#include "app/ui/main_window.h"
#include "app/ui/materials_menu.h"
#include "app_environment.h"
#include "core/engineering_tables.h"
#include "core/model.h"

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

}  // namespace
}  // namespace zeb
