#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/ui/file_dialog.h"
#include "app/ui/file_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/progress_window.h"
#include "app_environment.h"
#include "cad/draw.h"
#include "cad/ui/drawing_view.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/progress.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing_support::FreshFolder;

// Answers the program's file dialog once it shows.
void WhenFileDialogShown(std::function<void(TfrmHTMoGhi*)> answer) {
  QTimer::singleShot(0, [answer] {
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (auto* dialog = qobject_cast<TfrmHTMoGhi*>(QApplication::activeModalWidget())) {
        answer(dialog);
        return;
      }
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ADD_FAILURE() << "the file dialog did not appear";
  });
}

const fs::path kExample = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";

// The main window with the windows the File menu uses, as zeb sets them up.
struct MainWindowFixture {
  MainWindowFixture() : dialog(&main), progress(&main) {
    GlobalModel() = Model{};
    GlobalModel().WorkingDir = FreshFolder("opening_work").toStdString();
    SetProgressSink(&progress);
    main.setLongLivedWindows(&dialog, nullptr, &progress);
    InstallFileMenu(main);
  }
  ~MainWindowFixture() {
    SetProgressSink(nullptr);
    QDir::setCurrent(start);
  }
  QString start = QDir::currentPath();
  TfrmMain main;
  TfrmHTMoGhi dialog;
  Tfrmtiendo progress;
  ScopedNoticeRecorder notices;
};

TEST(FileMenu, OpenThroughTheMenuReadsTheModelAndListsItFirst) {
  MainWindowFixture w;
  int shownIndex = -1;
  WhenFileDialogShown([&shownIndex](TfrmHTMoGhi* d) {
    shownIndex = d->filterIndex();
    d->setFolder(QString::fromStdString(kExample.string()));
    d->setFilterIndex(3);
    d->fileNameBox()->setText("FRAMES.S2K");
    d->bbOKClick();
  });
  w.main.action("MnTep_Mo")->trigger();
  EXPECT_EQ(shownIndex, 5);  // no model yet: the ETABS entry
  const Model& model = GlobalModel();
  EXPECT_EQ(model.SourceProgram, kSourceSap2000Text);
  EXPECT_EQ(model.NodeCount(), 4u);
  EXPECT_EQ(model.ElementCount(), 3u);
  const std::string path = (kExample / "FRAMES.S2K").string();
  ASSERT_FALSE(w.main.recentFiles().empty());
  EXPECT_EQ(w.main.recentFiles().front(), path);
  EXPECT_FALSE(w.progress.isVisible());
  EXPECT_TRUE(fs::exists(fs::path(model.WorkingDir) / "zeb.sys"));
  EXPECT_TRUE(w.notices.notices.empty());

  // The next Open preselects the kind of the open model.
  WhenFileDialogShown([&shownIndex](TfrmHTMoGhi* d) {
    shownIndex = d->filterIndex();
    d->reject();
  });
  w.main.action("MnTep_Mo")->trigger();
  EXPECT_EQ(shownIndex, 3);
  EXPECT_EQ(GlobalModel().NodeCount(), 4u);
}

TEST(FileMenu, ABrokenModelLeavesTheOpenModelTheListAndNoProgressWindow) {
  MainWindowFixture w;
  ASSERT_TRUE(OpenModel(w.main, QString::fromStdString((kExample / "FRAMES.S2K").string()), kSourceSap2000Text));
  const auto recent = w.main.recentFiles();
  const QString broken = FreshFolder("opening_broken") + "/bad.std";
  std::ofstream(broken.toStdString()) << "* nothing but a comment\n";
  const QString missing = FreshFolder("opening_broken") + "/missing.S2K";
  for (int kind : {kSourceStaad, kSourceSap2000Text, kSourceSap2000V9}) {
    SCOPED_TRACE(kind);
    w.notices.notices.clear();
    EXPECT_FALSE(OpenModel(w.main, kind == kSourceSap2000Text ? missing : broken, kind));
    EXPECT_FALSE(w.notices.notices.empty());
    EXPECT_FALSE(w.progress.isVisible());
    EXPECT_FALSE(w.progress.running());
    EXPECT_TRUE(w.main.commandsEnabled());
    EXPECT_EQ(GlobalModel().NodeCount(), 4u);
    EXPECT_EQ(w.main.recentFiles(), recent);
  }
}

TEST(FileMenu, ARecentEntryOpensWithTheKindOfTheModelBefore) {
  MainWindowFixture w;
  const QString path = QString::fromStdString((kExample / "FRAMES.S2K").string());
  ASSERT_TRUE(OpenModel(w.main, path, kSourceSap2000Text));
  ClearModelTables(GlobalModel());
  QAction* entry = nullptr;
  for (QAction* a : w.main.findChildren<QAction*>())
    if (a->isVisible() && a->text().contains("FRAMES.S2K")) entry = a;
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  entry->trigger();
  EXPECT_EQ(GlobalModel().SourceProgram, kSourceSap2000Text);
  EXPECT_EQ(GlobalModel().NodeCount(), 4u);
  EXPECT_EQ(w.main.recentFiles().front(), path.toStdString());
}

TEST(FileMenu, ExportWritesTheModelViewAsADxfThatAnIndependentReaderAuditsClean) {
  MainWindowFixture w;
  CadDocument doc;
  SetupDrawingStyles(doc, 1000);
  CadRef line;
  DrawLine(doc, line, 0, 0, 0, 6000, 0, 3000);
  CadRef text;
  DrawText(doc, "C1", text, 3000, 1500, 250);
  auto* view = new DrawingView;
  view->setDocument(&doc);
  w.main.setModelView(view);
  const QString folder = FreshFolder("opening_export");
  WhenFileDialogShown([&folder](TfrmHTMoGhi* d) {
    d->setFolder(folder);
    d->fileNameBox()->setText("Khung.DWG");
    d->bbOKClick();
  });
  w.main.action("MnTep_XuatKq_AutoCAD")->trigger();
  const fs::path written = fs::path(folder.toStdString()) / "Khung.dxf";
  ASSERT_TRUE(fs::exists(written));
  EXPECT_FALSE(fs::exists(fs::path(folder.toStdString()) / "Khung.DWG"));
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ezdxf";
  const std::string cmd = "/usr/bin/python3 -c \"import sys, ezdxf\n"
                          "doc = ezdxf.readfile(sys.argv[1])\n"
                          "a = doc.audit()\n"
                          "print(len(a.errors), len(doc.modelspace().query('LINE')))\n\" '" +
                          written.string() + "' 2>&1";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  EXPECT_EQ(out, "0 1\n");
}

}  // namespace
}  // namespace zeb
