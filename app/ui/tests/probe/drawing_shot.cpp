// Pictures of the main window after the drawing commands, to look at a
// drawing read back as a user sees it: drawing_shot <folder>. Runs the
// stand-in drawing programs built beside it (drawing_standins/), which hand
// back the fixture drawings, and writes frame.png (Drawings > Make drawing >
// Frame) and column.png (Drawings > Make drawing > Column).
#include <QAction>
#include <QApplication>
#include <QDir>

#include <cstdio>
#include <filesystem>

#include "app/ui/drawings_menu.h"
#include "app/ui/launcher.h"
#include "app/ui/main_window.h"
#include "core/model.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: drawing_shot <folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out / "work");
  QDir::setCurrent(QString::fromStdString((out / "work").string()));
  zeb::SetDrawingProgramFolder(zeb::ProgramFolder() / "drawing_standins");
  zeb::Model& m = zeb::GlobalModel();
  m.ModelPath = (out / "house.s2k").string();
  m.FrameSpecs.resize(2);
  m.FrameSpecs[1].PlaneKind = 3;
  zeb::TfrmMain main;
  zeb::InstallDrawingsMenu(main);
  main.resize(1280, 800);
  main.show();
  const struct {
    const char* command;
    const char* picture;
  } shots[] = {{"mnDXF_Khung", "frame.png"}, {"mnDXF_Cot", "column.png"}};
  for (const auto& s : shots) {
    main.action(s.command)->trigger();
    QApplication::processEvents();
    if (!main.grab().save(QString::fromStdString((out / s.picture).string()))) return 1;
  }
  return 0;
}
