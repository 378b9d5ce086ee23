#include "app/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include <cstdlib>

#include "app/launcher_paths.h"
#include "app/recent_files.h"
#include "app/ui/about_box.h"
#include "app/ui/help.h"
#include "app/ui/launcher.h"
#include "app/ui/profile.h"
#include "app/ui/report_window.h"
#include "app/ui/unit_dialog.h"
#include "app/version_text.h"
#include "app/working_folder.h"
#include "cad/ui/drawing_view.h"
#include "core/engineering_tables.h"
#include "core/model.h"
#include "core/notice.h"

namespace zeb {
namespace {

TfrmMain* g_mainWindow = nullptr;
const QString kReady = QStringLiteral("Sẵn sàng");

// What panel 0 says when no hint is due: the name of the foundation plan on
// show (the command that drew it), otherwise that the program is ready.
QString IdleHint(const Model& model) {
  if (model.ViewKind == 5) return QStringLiteral("Nội lực tổ hợp móng");
  if (model.ViewKind == 6)
    return model.ResultSelector == 2 ? QStringLiteral("Phản lực, ứng suất, lún móng")
                                     : QStringLiteral("Sơ đồ kích thước móng");
  return kReady;
}

}  // namespace

// The status bar's model-path panel: it takes the width the other panels
// leave and shows the whole path, elided in the middle (the folder's start
// and the file name stay) only when the path is wider than the panel; the
// whole path is its text and its tooltip.
class PathPanel : public QLabel {
 public:
  explicit PathPanel(QWidget* parent) : QLabel(parent) {
    setMinimumWidth(250);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  void setPath(const QString& path) {
    setText(path);
    setToolTip(path);
  }
  QString shown() const { return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    drawFrame(&p);
    p.drawText(contentsRect(), static_cast<int>(alignment()), shown());
  }
};

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TfrmMain");
  g_mainWindow = this;
  setWindowTitle(QStringLiteral("ZEB"));
  resize(1024, 720);

  buildMenus();
  buildToolbars();
  buildStatusBar();
  // The model view fills the client area; it stays empty until a model is
  // drawn.
  buildModelView();
  QWidget* view = centralWidget();

  // The view's pop-up menu.
  for (const char* name : {"pop_Cuaso", "pop_Toanbo", "pop_Phongto", "pop_Thunho", "pop_Dichchuyen", "pop_AutoCAD"})
    if (QAction* a = actions_.value(name)) view->addAction(a);

  recentFiles_ = LoadRecentFiles();
  refreshRecentMenu();

  setCommand("MnTep_Ketthuc", [this] { MnTep_KetthucClick(); });
  setCommand("mntgTacgia", [this] { mntgTacgiaClick(); });
  setCommand("mntgNoidung", [this] { mntgNoidungClick(); });
  setCommand("mnThuvien_TienIch_Doidv", [this] { mnThuvien_TienIch_DoidvClick(); });
  setCommand("mnThuvien_TienIch_Maytinh", [this] { mnThuvien_TienIch_MaytinhClick(); });
}

TfrmMain::~TfrmMain() {
  if (g_mainWindow == this) g_mainWindow = nullptr;
}

TfrmMain* TfrmMain::Instance() { return g_mainWindow; }

QAction* TfrmMain::action(const QString& name) const { return actions_.value(name); }

QStringList TfrmMain::actionNames() const { return actions_.keys(); }

void TfrmMain::setCommand(const QString& name, std::function<void()> handler) {
  QAction* a = actions_.value(name);
  if (!a) return;
  disconnect(a, &QAction::triggered, this, nullptr);
  connect(a, &QAction::triggered, this, [handler] { handler(); });
  a->setEnabled(true);
}

void TfrmMain::setLongLivedWindows(TfrmHTMoGhi* fileDialog, TForm3* reportWindow, Tfrmtiendo* progressWindow) {
  fileDialog_ = fileDialog;
  reportWindow_ = reportWindow;
  progressWindow_ = progressWindow;
}

void TfrmMain::buildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(true);
  hint_ = new QLabel(kReady, bar);
  hint_->setObjectName("StatusPanel0");
  hint_->setFixedWidth(250);
  modelPath_ = new PathPanel(bar);
  modelPath_->setObjectName("StatusPanel1");
  viewProgress_ = new QProgressBar(bar);
  viewProgress_->setObjectName("StatusPanel2");
  viewProgress_->setFixedWidth(200);
  viewProgress_->setRange(0, 100);
  viewProgress_->setValue(0);
  viewProgress_->setTextVisible(false);
  for (QLabel* panel : {hint_, static_cast<QLabel*>(modelPath_)}) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bar->addWidget(hint_);
  bar->addWidget(modelPath_, 1);
  bar->addWidget(viewProgress_);
}

bool TfrmMain::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    // The hint goes to panel 0; without one the panel names the foundation
    // plan on show or says the program is ready, or during a pick how to end it. The status bar's own message
    // line is not used.
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    hint_->setText(!tip.isEmpty() ? tip : !pickHint_.isEmpty() ? pickHint_ : IdleHint(GlobalModel()));
    return true;
  }
  return QMainWindow::event(event);
}

QString TfrmMain::hintText() const { return hint_->text(); }

void TfrmMain::showHint(const QString& text) { hint_->setText(text); }

void TfrmMain::showReady() { hint_->setText(IdleHint(GlobalModel())); }

void TfrmMain::setModelPath(const QString& path) { modelPath_->setPath(path); }

QString TfrmMain::shownModelPath() const { return modelPath_->shown(); }

void TfrmMain::setModelView(QWidget* view) {
  if (!view) return;
  const QList<QAction*> popup = centralWidget() ? centralWidget()->actions() : QList<QAction*>();
  setCentralWidget(view);
  view->addActions(popup);
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TfrmMain::refreshRecentMenu() {
  for (int i = 0; i < recentActions_.size(); ++i) {
    QAction* a = recentActions_[i];
    if (i < static_cast<int>(recentFiles_.size())) {
      const QString path = QString::fromStdString(recentFiles_[i]);
      QString shown = path;
      shown.replace('&', QStringLiteral("&&"));  // a path's own "&" is no accelerator
      a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
      a->setStatusTip(path);
      a->setVisible(true);
      a->setEnabled(static_cast<bool>(recentHandler_));
    } else {
      a->setVisible(false);
    }
  }
}

void TfrmMain::addRecentFile(const QString& path) {
  AddRecentFile(recentFiles_, path.toStdString());
  if (!SaveRecentFiles(recentFiles_))
    ShowNotice("Không ghi được tệp tin " + ProfileFilePath().toStdString());
  refreshRecentMenu();
}

void TfrmMain::setRecentFileHandler(std::function<void(const QString&)> handler) {
  recentHandler_ = std::move(handler);
  refreshRecentMenu();
}

void TfrmMain::setCommandsEnabled(bool enabled) {
  commandsEnabled_ = enabled;
  menuBar()->setEnabled(enabled);
  for (QToolBar* bar : toolbars_) bar->setEnabled(enabled);
  if (centralWidget()) centralWidget()->setContextMenuPolicy(enabled ? Qt::ActionsContextMenu : Qt::NoContextMenu);
}

bool TfrmMain::OpenReport(const QString& path) {
  GlobalModel().ReportFileName = path.toStdString();
  if (!QFileInfo(path).isFile() || !reportWindow_ || !reportWindow_->loadTextFile(path)) {
    ShowNotice("Không mở được tệp tin " + path.toStdString());
    return false;
  }
  // Opened from a modal window (a calculator) the report must take the input
  // itself: beside it, it could be neither read nor closed until that window
  // is. Opened from the main window it stays beside it.
  QWidget* modal = QApplication::activeModalWidget();
  const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
  if (modal != reportWindow_ && reportWindow_->windowModality() != wanted) {
    reportWindow_->hide();  // a shown window keeps the modality it was shown with
    reportWindow_->setWindowModality(wanted);
  }
  if (!reportWindow_->isVisible()) reportWindow_->showMaximized();
  reportWindow_->raise();
  reportWindow_->activateWindow();
  return true;
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void TfrmMain::FormShow() {
  // The working folder first: the engineering tables are read from it and,
  // where missing, written into it.
  workingDir_ = QString::fromStdString(EnterWorkingFolder(std::getenv("ZEB_WORK_DIR")).string());
  loadEngineeringTables();
  Model& model = GlobalModel();
  model.WorkingDir = workingDir_.toStdString();
  // Names and design marks off, bars and plates shown; the plate fill keeps
  // its setting.
  model.BarDisplay[0] = 0;
  model.BarDisplay[1] = 1;
  model.BarDisplay[2] = 0;
  model.PlateDisplay[0] = 0;
  model.PlateDisplay[1] = 1;
  model.PlateDisplay[2] = 0;
  setWindowTitle(QString::fromStdString(MainWindowCaption()));
}

void TfrmMain::loadEngineeringTables() {
  // Each table is read from its file in the working folder or, when that
  // cannot be read, takes its built-in values and is written anew.
  LoadEngineeringTables(std::filesystem::path(workingDir_.toStdString()));
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program without a question.
  event->accept();
  QCoreApplication::exit(0);
}

// File > Exit ends at once, without a question or saving. The frame drawing
// program removes its own work files when its run ends.
void TfrmMain::MnTep_KetthucClick() {
  QCoreApplication::exit(0);
}

void TfrmMain::mntgTacgiaClick() {
  TfrmAbout about(this);
  about.exec();
}

void TfrmMain::mnThuvien_TienIch_DoidvClick() {
  TfrmDoidv dialog(this);
  dialog.exec();
}

void TfrmMain::mntgNoidungClick() { OpenHelp(); }

void TfrmMain::mnThuvien_TienIch_MaytinhClick() {
  const char* searchPath = std::getenv("PATH");
  const auto calculator = FindCalculator(searchPath ? searchPath : "");
  if (!calculator) {
    ShowNotice("Không tìm thấy máy tính của hệ thống (gnome-calculator, kcalc, galculator, mate-calc, xcalc).");
    return;
  }
  RunOutsideProgram(*calculator, {});
}

LaunchResult TfrmMain::RunOutsideProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  // The menu that started the command closes and the window is painted
  // before the wait; during it the wait keeps handling window events, so the
  // window repaints whenever it is uncovered, while no command can start.
  const bool enabled = commandsEnabled();
  setCommandsEnabled(false);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const LaunchResult result = RunProgramAndWait(program, arguments, WorkingDir().toStdString(), true);
  setCommandsEnabled(enabled);
  return result;
}

}  // namespace zeb
