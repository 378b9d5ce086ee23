#pragma once

// The main window: menus, toolbars, model view and status bar, and the table of named commands that the menu
// handlers plug into.

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/launcher.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;

namespace zeb {

class CadDocument;
class DrawingView;
class PathPanel;
class TForm3;
class TfrmHTMoGhi;
class Tfrmtiendo;

// The main window: the menus and toolbars, the model view that fills the
// client area, the status bar (hint, model path, view progress) and the
// recent-files list. Every command has a named action; a command whose work
// is not in the program yet stays disabled until its subsystem enables and
// connects it through action().
class TfrmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  // The one main window of the run (nullptr before it exists).
  static TfrmMain* Instance();

  // The action of a command by its name ("MnTep_Mo", "mntgTacgia", ...);
  // nullptr for an unknown name.
  QAction* action(const QString& name) const;
  QStringList actionNames() const;
  // Enables a command and connects it to its handler.
  void setCommand(const QString& name, std::function<void()> handler);

  // The windows that live for the whole run.
  TfrmHTMoGhi* fileDialog() const { return fileDialog_; }
  TForm3* reportWindow() const { return reportWindow_; }
  Tfrmtiendo* progressWindow() const { return progressWindow_; }
  void setLongLivedWindows(TfrmHTMoGhi* fileDialog, TForm3* reportWindow, Tfrmtiendo* progressWindow);

  // The folder current at the first showing: tables, hand-over files and
  // the programs started by the launcher live there.
  QString WorkingDir() const { return workingDir_; }

  // The model view in the client area (the drawing view replaces the empty
  // area that the window starts with).
  void setModelView(QWidget* view);

  // The model view's document, rebuilt from the model by Ve, and the drawing
  // view that shows it in the client area.
  CadDocument& modelDocument() { return *modelDocument_; }
  DrawingView* modelView() const;

  // Status bar: panel 0 shows the hint of the control under the mouse or
  // "Sẵn sàng", panel 1 the open model's path, panel 2 the view progress.
  QString hintText() const;
  // Puts a text in panel 0 until the next hint replaces it.
  void showHint(const QString& text);
  // Panel 0 back to "Sẵn sàng" once a wait is over.
  void showReady();
  void setModelPath(const QString& path);
  // The model path as panel 1 shows it now: whole, or elided in the middle
  // when the panel is narrower than the path.
  QString shownModelPath() const;
  QProgressBar* viewProgress() const { return viewProgress_; }
  // Progress (0..100) of work on the model shown in panel 2; the window
  // repaints at every step while the commands wait.
  std::function<void(int)> viewProgressReporter();

  // The recent-files list, most recent first.
  std::vector<std::string> recentFiles() const { return recentFiles_; }
  // After a successful model opening: the path goes to the top of the list
  // and the list is written to the profile file.
  void addRecentFile(const QString& path);
  // What a click on a recent entry runs (the model opening); until one is
  // set, the entries are shown but disabled.
  void setRecentFileHandler(std::function<void(const QString&)> handler);

  // While a long operation runs, no command can start.
  void setCommandsEnabled(bool enabled);
  // Lets the user pick entities in the model view by point or window and
  // returns their handles in pick order (empty without a view). The view's
  // pop-up menu is off while the user picks, because the right button ends
  // the pick, and back on however the pick ends. A hint given (what is
  // picked and how the pick ends) stays in panel 0 while no control under
  // the mouse has one of its own, until the pick ends.
  std::vector<std::uint32_t> pickEntities(const QString& hint = QString());
  // Lets the user pick entities in the model view and returns the frame
  // elements picked (positions in Elements, in pick order), marked selected.
  std::vector<std::size_t> pickFrameElements();
  // ResultViewMode: what the design graphics last showed, read by the
  // concrete member report: with bar results 1 after a design run, 2 beam
  // steel, 3 column steel of the plane of M33, 4 of the plane of M22.
  int ResultViewMode = 0;
  bool commandsEnabled() const { return commandsEnabled_; }

  // Runs an outside program (the calculator, a drawing program) in the
  // working folder and waits until it ends. The window keeps painting during
  // the wait; its commands are off until the program has ended.
  LaunchResult RunOutsideProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);

  // Opens a report file in the report window beside this one, or above the
  // modal window (a calculator) that asked for it, taking the input until it
  // is closed; a missing file gives "Không mở được tệp tin " and the path.
  bool OpenReport(const QString& path);

 public slots:
  // The model view's one redraw: the document is rebuilt from the model by
  // ViewKind and the display switches. A view command should follow it.
  void Ve();
  // Recolours the drawn members that carry design data, then repaints.
  void MarkDesignedMembers(int colour);

  // View commands.
  void MnXem_3DClick();
  void MnXem_XYClick();
  void MnXem_XZClick();
  void MnXem_YZClick();
  void MnXem_VungClick();
  void MnXem_TCClick();
  void MnXem_DoituongClick();
  void MnXem_winClick();
  void MnXem_extendClick();
  void MnXem_priviousClick();
  void MnXem_ZoomInClick();
  void MnXem_ZoomOutClick();
  void MnXem_PanClick();
  void MnXem_rotateClick();
  void MnXem_DistClick();
  void btUpClick();
  void btDownClick();
  void BtSodoKCClick();

  // Selection commands and their mirrors.
  void MnChon_Chon_CSClick();
  void MnChon_Chon_XClick();
  void MnChon_Chon_YClick();
  void MnChon_Chon_ZClick();
  void MnChon_Chon_TenClick();
  void MnChon_Chon_DaoClick();
  void MnChon_Chon_TCClick();
  void MnChon_Chon_TamDCSClick();
  void MnChon_Chon_TamXYClick();
  void MnChon_Chon_TamZClick();
  void MnChon_Chon_Tam_TenClick();
  void MnChon_Chon_DaoTamClick();
  void MnChon_Chon_TCTamClick();
  void MnChon_HuyChon_CSClick();
  void MnChon_HuyChon_XClick();
  void MnChon_HuyChon_YClick();
  void MnChon_HuyChon_ZClick();
  void MnChon_HuyChon_TenClick();
  void MnChon_HuyChon_TCClick();
  void MnChon_HuyChon_TamXYClick();
  void MnChon_HuyChon_TamZClick();
  void MnChon_HuyChon_Tam_TenClick();
  void MnChon_HuyChon_TCTamClick();

  void MnTep_KetthucClick();
  void mntgTacgiaClick();
  void mntgNoidungClick();
  void mnThuvien_TienIch_DoidvClick();
  void mnThuvien_TienIch_MaytinhClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void FormShow();
  void loadEngineeringTables();
  QMenu* addMenu(QMenu* parent, const QString& name, const QString& text, const QString& hint = QString());
  QAction* addItem(QMenu* menu, const QString& name, const QString& text, const QString& hint = QString());
  QAction* addButton(QToolBar* bar, const QString& name, const QString& text, const QString& hint,
                     const QString& command);
  void buildMenus();
  void buildToolbars();
  void buildStatusBar();
  void refreshRecentMenu();
  // The model view and its commands (main_window_view.cpp).
  void buildModelView();
  void planeView(int plane, const char* viewName);
  void regionOrSpaceView(int view);
  void pickFigures(int kind, bool select);
  void selectByName(int kind, bool select);
  void viewChanged();

  QHash<QString, QAction*> actions_;
  QList<QToolBar*> toolbars_;
  QList<QAction*> recentActions_;
  QAction* recentTop_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QLabel* hint_ = nullptr;
  QString pickHint_;
  PathPanel* modelPath_ = nullptr;
  QProgressBar* viewProgress_ = nullptr;
  std::unique_ptr<CadDocument> modelDocument_;
  QPointer<DrawingView> modelView_;
  TfrmHTMoGhi* fileDialog_ = nullptr;
  TForm3* reportWindow_ = nullptr;
  Tfrmtiendo* progressWindow_ = nullptr;
  QString workingDir_;
  std::vector<std::string> recentFiles_;
  std::function<void(const QString&)> recentHandler_;
  bool shown_ = false;
  bool commandsEnabled_ = true;
};

}  // namespace zeb
