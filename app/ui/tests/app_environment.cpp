// Every window test runs under a German locale (decimal comma) with its own
// configuration folder, inside one application object made before the tests.
#include "app_environment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "app/ui/main_window.h"
#include "app/ui/startup.h"
#include "cad/document.h"
#include "cad/ui/drawing_view.h"
#include "core/model.h"

namespace zeb::testing_support {
namespace {

QString g_before;
bool g_german = false;
int g_argc = 1;
char g_arg0[] = "appui_tests";
char* g_argv[] = {g_arg0, nullptr};

class AppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QString config = FreshFolder("config");
    ::setenv("XDG_CONFIG_HOME", config.toLocal8Bit().constData(), 1);
    app_ = new QApplication(g_argc, g_argv);
    // Windows shown by the tests write their tables into a folder of their own.
    QDir::setCurrent(FreshFolder("cwd"));
    g_german = std::setlocale(LC_NUMERIC, nullptr) != nullptr &&
               QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)).startsWith("de_DE");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 1.5);
    g_before = QString::fromLatin1(text);
    ApplyNumberConventions();
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace

QString NumberBeforeConventions() { return g_before; }
bool GermanLocaleInstalled() { return g_german; }

void PickInView(TfrmMain& main, std::vector<int> positions, bool* asked) {
  QTimer::singleShot(0, [&main, positions, asked] {
    DrawingView* view = main.modelView();
    *asked = view->contextMenuPolicy() == Qt::NoContextMenu;
    std::vector<CadRef>& set = main.modelDocument().SelectionSet(kPreviousSelectionSet);
    for (int p : positions) set.push_back(main.modelDocument().At(p).handle);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
  });
}

QString FreshFolder(const char* name) {
  const QString path = QDir::tempPath() + QStringLiteral("/zeb-appui-%1-%2").arg(::getpid()).arg(QString::fromLatin1(name));
  QDir(path).removeRecursively();
  QDir().mkpath(path);
  return path;
}

SmallFrameJoints AppendSmallFrameWithSlab(Model& m) {
  auto joint = [&m](float x, float y, float z) {
    KNode n;
    n.Number = static_cast<std::uint32_t>(m.NodeCount() + 1);
    n.X = x, n.Y = y, n.Z = z;
    return static_cast<std::uint32_t>(m.AppendNode(n, 0));
  };
  SmallFrameJoints j{};
  j.a0 = joint(0, 0, 0), j.b0 = joint(6, 0, 0), j.a3 = joint(0, 0, 3), j.b3 = joint(6, 0, 3);
  j.a6 = joint(0, 0, 6), j.b6 = joint(6, 0, 6), j.c3 = joint(6, 5, 3), j.d3 = joint(0, 5, 3);
  const std::uint32_t ends[][2] = {{j.a0, j.a3}, {j.b0, j.b3}, {j.a3, j.a6}, {j.a3, j.b3}, {j.a6, j.b6}};
  for (std::uint32_t i = 0; i < 5; ++i) {
    Kpt el;
    el.Number = i + 1;
    el.JointI = ends[i][0];
    el.JointJ = ends[i][1];
    m.AppendElement(el, 0);
  }
  KShell slab;
  slab.Number = 10;
  slab.CornerCount = 4;
  slab.Corners = {0, j.a3, j.b3, j.c3, j.d3};
  m.AppendShell(slab, 0);
  return j;
}

}  // namespace zeb::testing_support
