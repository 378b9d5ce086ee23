// Pictures of the main window with a small model drawn, to look at the model
// view as a user sees it: model_view_shot <folder>. Writes 3d.png (the space
// view with names), xz.png (the frame on axis A with its names turned),
// selected.png (the columns selected) and region.png (one floor). With a
// model file and its kind (the File > Open filter's position + 1, 4 for a
// SAP2000 7.42 text model) it opens that model through the File menu's
// opening first and writes opened.png: the main window with its commands
// set up as zeb sets them up, the README's picture.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "app/model_view.h"
#include "app/ui/file_dialog.h"
#include "app/ui/file_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/progress_window.h"
#include "app/ui/report_window.h"
#include "app/ui/startup.h"
#include "core/model.h"
#include "core/progress.h"

namespace {

// Three bays by two, three storeys, with the floor slabs.
void BuildModel(zeb::Model& m) {
  m.LengthUnit = zeb::kLengthM;
  auto joint = [&m](float x, float y, float z) {
    zeb::KNode n;
    n.Number = static_cast<std::uint32_t>(m.NodeCount() + 1);
    n.X = x, n.Y = y, n.Z = z;
    return static_cast<std::uint32_t>(m.AppendNode(n, 0));
  };
  const float xs[] = {0, 6, 12, 18}, ys[] = {0, 5, 10}, zs[] = {0, 3.6f, 7.2f, 10.8f};
  std::uint32_t at[4][3][4];
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i) at[i][j][k] = joint(xs[i], ys[j], zs[k]);
  auto bar = [&m](std::uint32_t a, std::uint32_t b) {
    zeb::Kpt el;
    el.Number = static_cast<std::uint32_t>(m.ElementCount() + 1);
    el.JointI = a, el.JointJ = b;
    m.AppendElement(el, 0);
  };
  for (int k = 1; k < 4; ++k) {
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i) bar(at[i][j][k - 1], at[i][j][k]);
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) bar(at[i][j][k], at[i + 1][j][k]);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 4; ++i) bar(at[i][j][k], at[i][j + 1][k]);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) {
        zeb::KShell sh;
        sh.Number = static_cast<std::uint32_t>(100 + m.ShellCount() + 1);
        sh.CornerCount = 4;
        sh.Corners = {0, at[i][j][k], at[i + 1][j][k], at[i + 1][j + 1][k], at[i][j + 1][k]};
        m.AppendShell(sh, 0);
      }
  }
  m.GridLinesX = {zeb::Kluoi{}, {"1", 0}, {"2", 6}, {"3", 12}, {"4", 18}};
  m.GridLinesY = {zeb::Kluoi{}, {"A", 0}, {"B", 5}, {"C", 10}};
  m.GridLinesZ = {zeb::Kluoi{}, {"", 0}, {"", 3.6f}, {"", 7.2f}, {"", 10.8f}};
  m.BarDisplay = {1, 1, 0, 0};
  m.PlateDisplay = {1, 1, 0, 0};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zeb::ApplyNumberConventions();
  zeb::UseProgramFont();
  if (argc < 2) return 2;
  const QDir out(QString::fromLocal8Bit(argv[1]));
  zeb::TfrmMain main;
  zeb::TfrmHTMoGhi fileDialog(&main);
  zeb::TForm3 report;
  zeb::Tfrmtiendo progress(&main);
  zeb::SetProgressSink(&progress);
  main.setLongLivedWindows(&fileDialog, &report, &progress);
  zeb::InstallMainWindowCommands(main);
  if (QScreen* screen = QGuiApplication::primaryScreen()) main.setGeometry(screen->availableGeometry());
  main.showMaximized();
  int failures = 0;
  auto shot = [&](const char* name) {
    QApplication::processEvents();
    if (!main.grab().save(out.filePath(QString::fromLatin1(name)), "PNG")) ++failures;
  };
  QTimer::singleShot(200, [&] {
    if (argc > 3) {
      if (!zeb::OpenModel(main, QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]))) ++failures;
      shot("opened.png");
      std::fprintf(stderr, "elements %zu shells %zu nodes %zu figures %d entities %d unit %d bars %d\n",
                   zeb::GlobalModel().ElementCount(), zeb::GlobalModel().ShellCount(), zeb::GlobalModel().NodeCount(),
                   zeb::GlobalModel().ElementEntityCount, main.modelDocument().Count(), zeb::GlobalModel().LengthUnit,
                   zeb::GlobalModel().BarDisplay[1]);
    }
    zeb::GlobalModel() = zeb::Model{};
    BuildModel(zeb::GlobalModel());
    main.Ve();
    main.MnXem_3DClick();
    shot("3d.png");
    zeb::GlobalModel().ViewRangeFrom = zeb::GlobalModel().ViewRangeTo = 0;
    main.MnXem_XZClick();
    main.MnXem_extendClick();
    shot("xz.png");
    main.Ve();
    main.MnXem_3DClick();
    main.MnChon_Chon_ZClick();
    shot("selected.png");
    zeb::GlobalModel().ViewRangeFrom = zeb::GlobalModel().ViewRangeTo = 3.6f;
    zeb::HideOutsideRegion(zeb::GlobalModel(), zeb::kViewXY);
    main.Ve();
    main.MnXem_XYClick();
    main.MnXem_extendClick();
    shot("region.png");
    app.exit(failures);
  });
  const int code = app.exec();
  zeb::SetModelRedraw(nullptr);
  zeb::SetProgressSink(nullptr);
  return code;
}
