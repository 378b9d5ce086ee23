// The main window's model view: the redraw, the view commands and the
// selection commands, on the drawing view in the client area. The rules live
// in app/model_view.h and app/model_selection.h; these handlers run them on
// the window's document and model and ask the view for the named view.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusTipEvent>

#include "app/model_selection.h"
#include "app/ui/main_window.h"
#include "app/ui/model_view_dialogs.h"
#include "cad/ui/drawing_view.h"
#include "core/model.h"

namespace zeb {

// The document is made before the view because the view is handed a bare pointer to it; ownership
// stays with modelDocument_. The view itself becomes a child of the window, so Qt destroys it, and
// the handlers below therefore test modelView_ before they use it.
void TfrmMain::buildModelView() {
  modelDocument_ = std::make_unique<CadDocument>();
  modelView_ = new DrawingView(this);
  modelView_->setObjectName("VDRAW41");
  modelView_->setDocument(modelDocument_.get());
  // With this policy Qt builds the right-click menu from the view's own actions. pickEntities
  // switches it off while a selection runs.
  modelView_->setContextMenuPolicy(Qt::ActionsContextMenu);
  setCentralWidget(modelView_);

  struct Command {
    const char* name;
    void (TfrmMain::*handler)();
  };
  // Each row ties a command name to a member function. A handler may serve several names: BtSodoKC
  // and MnThKe_KQ_DH_SoDo both run BtSodoKCClick. A new view or selection command needs a row here
  // to be reachable by its name.
  const Command commands[] = {
      {"MnXem_3D", &TfrmMain::MnXem_3DClick},
      {"MnXem_XY", &TfrmMain::MnXem_XYClick},
      {"MnXem_XZ", &TfrmMain::MnXem_XZClick},
      {"MnXem_YZ", &TfrmMain::MnXem_YZClick},
      {"MnXem_Vung", &TfrmMain::MnXem_VungClick},
      {"MnXem_TC", &TfrmMain::MnXem_TCClick},
      {"MnXem_Doituong", &TfrmMain::MnXem_DoituongClick},
      {"MnXem_win", &TfrmMain::MnXem_winClick},
      {"MnXem_extend", &TfrmMain::MnXem_extendClick},
      {"MnXem_privious", &TfrmMain::MnXem_priviousClick},
      {"MnXem_ZoomIn", &TfrmMain::MnXem_ZoomInClick},
      {"MnXem_ZoomOut", &TfrmMain::MnXem_ZoomOutClick},
      {"MnXem_Pan", &TfrmMain::MnXem_PanClick},
      {"MnXem_rotate", &TfrmMain::MnXem_rotateClick},
      {"MnXem_Dist", &TfrmMain::MnXem_DistClick},
      {"btUp", &TfrmMain::btUpClick},
      {"btDown", &TfrmMain::btDownClick},
      {"BtSodoKC", &TfrmMain::BtSodoKCClick},
      {"MnThKe_KQ_DH_SoDo", &TfrmMain::BtSodoKCClick},
      {"MnChon_Chon_CS", &TfrmMain::MnChon_Chon_CSClick},
      {"MnChon_Chon_X", &TfrmMain::MnChon_Chon_XClick},
      {"MnChon_Chon_Y", &TfrmMain::MnChon_Chon_YClick},
      {"MnChon_Chon_Z", &TfrmMain::MnChon_Chon_ZClick},
      {"MnChon_Chon_Ten", &TfrmMain::MnChon_Chon_TenClick},
      {"MnChon_Chon_Dao", &TfrmMain::MnChon_Chon_DaoClick},
      {"MnChon_Chon_TC", &TfrmMain::MnChon_Chon_TCClick},
      {"MnChon_Chon_TamDCS", &TfrmMain::MnChon_Chon_TamDCSClick},
      {"MnChon_Chon_TamXY", &TfrmMain::MnChon_Chon_TamXYClick},
      {"MnChon_Chon_TamZ", &TfrmMain::MnChon_Chon_TamZClick},
      {"MnChon_Chon_Tam_Ten", &TfrmMain::MnChon_Chon_Tam_TenClick},
      {"MnChon_Chon_DaoTam", &TfrmMain::MnChon_Chon_DaoTamClick},
      {"MnChon_Chon_TCTam", &TfrmMain::MnChon_Chon_TCTamClick},
      {"MnChon_HuyChon_CS", &TfrmMain::MnChon_HuyChon_CSClick},
      {"MnChon_HuyChon_X", &TfrmMain::MnChon_HuyChon_XClick},
      {"MnChon_HuyChon_Y", &TfrmMain::MnChon_HuyChon_YClick},
      {"MnChon_HuyChon_Z", &TfrmMain::MnChon_HuyChon_ZClick},
      {"MnChon_HuyChon_Ten", &TfrmMain::MnChon_HuyChon_TenClick},
      {"MnChon_HuyChon_TC", &TfrmMain::MnChon_HuyChon_TCClick},
      {"MnChon_HuyChon_TamXY", &TfrmMain::MnChon_HuyChon_TamXYClick},
      {"MnChon_HuyChon_TamZ", &TfrmMain::MnChon_HuyChon_TamZClick},
      {"MnChon_HuyChon_Tam_Ten", &TfrmMain::MnChon_HuyChon_Tam_TenClick},
      {"MnChon_HuyChon_TCTam", &TfrmMain::MnChon_HuyChon_TCTamClick},
  };
  // The member pointer is copied into h because the table is local and gone by the time a command
  // runs; a reference to c would dangle.
  for (const Command& c : commands) setCommand(c.name, [this, h = c.handler] { (this->*h)(); });
}

DrawingView* TfrmMain::modelView() const { return modelView_.data(); }

// The returned function holds the window's address, so it must not be kept longer than the window
// lives. QProgressBar ignores a percent outside its range.
std::function<void(int)> TfrmMain::viewProgressReporter() {
  return [this](int percent) {
    viewProgress_->setValue(percent);
    // The window repaints while the view works; commands wait until it ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
}

// The handlers change the document directly, so each follows its change with this call to tell the
// view. It does nothing once the view is gone.
void TfrmMain::viewChanged() {
  if (modelView_) modelView_->documentChanged();
}

// ---------------------------------------------------------------- redraw

void TfrmMain::Ve() {
  // Draws the document from the global model. No named view is set here; callers that want one ask
  // for it afterwards, as MnXem_TCClick does with MnXem_3DClick.
  DrawModelView(*modelDocument_, GlobalModel(), viewProgressReporter());
  viewChanged();
}

// The member function hides the free function of the same name, so the body must qualify the call
// with ::zeb::. Without it the name would resolve to this member, which takes only the colour.
void TfrmMain::MarkDesignedMembers(int colour) {
  ::zeb::MarkDesignedMembers(*modelDocument_, GlobalModel(), colour);
  viewChanged();
}

// ---------------------------------------------------------------- views

void TfrmMain::MnXem_3DClick() {
  Model& model = GlobalModel();
  // btUpClick and btDownClick read ViewPlane back to decide which view to show again, so the space
  // view has to be recorded here.
  model.ViewPlane = kViewSpace;
  setWindowTitle(QString::fromStdString(ViewCaption(model, kViewSpace)));
  viewProgress_->setValue(0);
  hint_->setText(QStringLiteral("Xin vui lòng chờ"));
  // Lets the new title and the waiting text paint before setView occupies the thread. User input
  // is held back so that no second command starts in the middle of this one.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (modelView_) modelView_->setView(QStringLiteral("VISE"));
  viewProgress_->setValue(0);
  // The wait is over: the text must not stay after the design or redraw that ended in this view.
  showReady();
}

// Shared by the three plane commands. The labels are turned in the document first and the view is
// told, so that the named view appears with labels already facing it. If TurnLabelsToPlane returns
// false, the handler stops there and the named view and title stay as they were.
void TfrmMain::planeView(int plane, const char* viewName) {
  Model& model = GlobalModel();
  viewProgress_->setValue(0);
  if (!TurnLabelsToPlane(*modelDocument_, model, plane, viewProgressReporter())) return;
  viewChanged();
  if (modelView_) modelView_->setView(QString::fromLatin1(viewName));
  viewProgress_->setValue(0);
  setWindowTitle(QString::fromStdString(ViewCaption(model, plane)));
}

// Plane and named view must match in each of these: XY is seen from the top, XZ from the front and
// YZ from the right.
void TfrmMain::MnXem_XYClick() { planeView(kViewXY, "VTOP"); }
void TfrmMain::MnXem_XZClick() { planeView(kViewXZ, "VFRONT"); }
void TfrmMain::MnXem_YZClick() { planeView(kViewYZ, "VRIGHT"); }

// Maps a plane number to its command. A value that is none of the three planes, kViewSpace
// included, falls to the space view.
void TfrmMain::regionOrSpaceView(int view) {
  switch (view) {
    case kViewXY: MnXem_XYClick(); break;
    case kViewXZ: MnXem_XZClick(); break;
    case kViewYZ: MnXem_YZClick(); break;
    default: MnXem_3DClick(); break;
  }
}

// The dialog stores the range in the model when it is accepted; only the plane and the whole-model
// choice are read from it here. Cancelling returns before anything is hidden or redrawn.
void TfrmMain::MnXem_VungClick() {
  Model& model = GlobalModel();
  int plane = 0;
  bool all = false;
  {
    // The inner block destroys the dialog before the redraw starts, which is why its answers are
    // copied to locals first.
    TfrmView dialog(model, this);
    if (dialog.exec() != QDialog::Accepted) return;
    plane = dialog.plane();
    all = dialog.viewAll();
  }
  if (all) {
    // Passes on the present show flags for bars and plates, where MnXem_TCClick passes true for
    // both.
    ShowWholeModel(model, model.BarDisplay[1] != 0, model.PlateDisplay[1] != 0);
    Ve();
    MnXem_3DClick();
    return;
  }
  // Hiding comes before Ve so that the redraw works from the changed model. The view shown
  // afterwards follows the returned value, not the plane the user picked.
  const int view = HideOutsideRegion(model, plane);
  Ve();
  regionOrSpaceView(view);
}

void TfrmMain::MnXem_TCClick() {
  ShowWholeModel(GlobalModel(), true, true);
  Ve();
  MnXem_3DClick();
}

void TfrmMain::MnXem_DoituongClick() {
  // The dialog writes its settings into the model in its own accept, so after Accepted only the
  // redraw is left to do.
  TfrmThamSo dialog(GlobalModel(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  Ve();
  MnXem_3DClick();
}

void TfrmMain::MnXem_winClick() {
  if (modelView_) modelView_->beginZoomWindow();
}
void TfrmMain::MnXem_extendClick() {
  if (modelView_) modelView_->zoomExtents();
}
void TfrmMain::MnXem_priviousClick() {
  if (modelView_) modelView_->zoomPrevious();
}
void TfrmMain::MnXem_ZoomInClick() {
  if (modelView_) modelView_->zoomScale(1.1);
}
void TfrmMain::MnXem_ZoomOutClick() {
  // Together with the zoom-in factor this gives 1.1 × 0.9 = 0.99, so zooming in and then out does
  // not restore the scale exactly. MnXem_priviousClick is the command for going back.
  if (modelView_) modelView_->zoomScale(0.9);
}
void TfrmMain::MnXem_PanClick() {
  if (modelView_) modelView_->beginPan();
}
void TfrmMain::MnXem_rotateClick() {
  if (modelView_) modelView_->setView(QStringLiteral("VROT"));
}

void TfrmMain::MnXem_DistClick() {
  if (!modelView_) return;
  // MarkMeasuredDistances works on the document as execDimension leaves it, so the two cannot
  // change places.
  modelView_->execDimension();
  MarkMeasuredDistances(*modelDocument_, GlobalModel());
  viewChanged();
}

void TfrmMain::btUpClick() {
  // A false result from StepViewRange leaves the present view alone. Otherwise the view is chosen
  // again from ViewPlane, and btDownClick differs only in the direction flag.
  if (StepViewRange(GlobalModel(), true)) regionOrSpaceView(GlobalModel().ViewPlane);
}

void TfrmMain::btDownClick() {
  if (StepViewRange(GlobalModel(), false)) regionOrSpaceView(GlobalModel().ViewPlane);
}

void TfrmMain::BtSodoKCClick() {
  // Has to be set before Ve, which draws from the model.
  GlobalModel().ViewKind = 0;
  Ve();
  MnXem_3DClick();
}

// ---------------------------------------------------------------- selection

namespace {
// Anything other than 1 counts as a plate, so callers should pass only kBars or kPlates.
FigureKind KindOf(int kind) { return kind == 1 ? FigureKind::Bar : FigureKind::Plate; }
constexpr int kBars = 1;
constexpr int kPlates = 2;
}  // namespace

// Runs a pick on screen and applies it to one kind of figure. An empty pick is still passed on to
// SelectPicked.
void TfrmMain::pickFigures(int kind, bool select) {
  if (!modelView_) return;
  Model& model = GlobalModel();
  CadDocument& doc = *modelDocument_;
  // Selecting bars first drops the selected plates, and the other way round. Unselecting leaves
  // the other kind as it is.
  if (select) UnselectShown(doc, model, kind == kBars ? FigureKind::Plate : FigureKind::Bar);
  // Shows the dropped selection before the user starts to pick; the second call below shows the
  // result of the pick.
  viewChanged();
  const std::vector<CadRef> picked = pickEntities();
  SelectPicked(doc, model, KindOf(kind), picked, select, viewProgressReporter());
  viewChanged();
  viewProgress_->setValue(0);
}

// Waits in execSelection, then reads the result from the named selection set that call was given.
// An empty hint leaves the hint text alone, and a missing view gives an empty list.
std::vector<CadRef> TfrmMain::pickEntities(const QString& hint) {
  if (!modelView_) return {};
  // A scope guard: the destructor puts the menu and hint back on every way out of the function, an
  // exception included.
  struct PopupOff {
    TfrmMain& main;
    PopupOff(TfrmMain& m, const QString& hint) : main(m) {
      main.modelView_->setContextMenuPolicy(Qt::NoContextMenu);
      main.pickHint_ = hint;
      if (!hint.isEmpty()) main.hint_->setText(hint);
    }
    ~PopupOff() {
      // The view is tested again because it may have been destroyed while the selection ran. The
      // menu returns only if commands are enabled at this moment, not because it was on before.
      if (main.modelView_)
        main.modelView_->setContextMenuPolicy(main.commandsEnabled() ? Qt::ActionsContextMenu : Qt::NoContextMenu);
      if (main.pickHint_.isEmpty()) return;
      // Cleared before the event goes out, since sendEvent delivers at once and the window must
      // already see no pick hint while handling it. An empty tip is Qt's way of saying that there
      // is no tip to show.
      main.pickHint_.clear();
      QStatusTipEvent ready{QString()};
      QCoreApplication::sendEvent(&main, &ready);
    }
  } popupOff(*this, hint);
  modelView_->execSelection(kPreviousSelectionSet);
  return modelDocument_->SelectionSet(kPreviousSelectionSet);
}

std::vector<std::size_t> TfrmMain::pickFrameElements() {
  const std::vector<CadRef> refs = pickEntities();
  // Callers get the indices SelectPickedBars returns, not the raw references of the pick.
  std::vector<std::size_t> picked = SelectPickedBars(*modelDocument_, GlobalModel(), refs);
  viewChanged();
  return picked;
}

void TfrmMain::selectByName(int kind, bool select) {
  NameRange range;
  {
    // The dialog stays open until its fields form a valid range, so an accepted range needs no
    // further test here.
    TfrmChonTen dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    range = dialog.range();
  }
  SelectByName(*modelDocument_, GlobalModel(), KindOf(kind), range, select, viewProgressReporter());
  viewChanged();
}

void TfrmMain::MnChon_Chon_CSClick() { pickFigures(kBars, true); }
void TfrmMain::MnChon_Chon_TamDCSClick() { pickFigures(kPlates, true); }
void TfrmMain::MnChon_HuyChon_CSClick() { pickFigures(kBars, false); }

void TfrmMain::MnChon_Chon_XClick() {
  // The number picks the axis: 1 for X, 2 for Y and 3 for Z, in the select and unselect handlers
  // alike.
  SelectBarsParallel(*modelDocument_, GlobalModel(), 1, true, viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_Chon_YClick() {
  SelectBarsParallel(*modelDocument_, GlobalModel(), 2, true, viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_Chon_ZClick() {
  SelectBarsParallel(*modelDocument_, GlobalModel(), 3, true, viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_HuyChon_XClick() {
  SelectBarsParallel(*modelDocument_, GlobalModel(), 1, false, viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_HuyChon_YClick() {
  SelectBarsParallel(*modelDocument_, GlobalModel(), 2, false, viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_HuyChon_ZClick() {
  SelectBarsParallel(*modelDocument_, GlobalModel(), 3, false, viewProgressReporter());
  viewChanged();
}

void TfrmMain::MnChon_Chon_TenClick() { selectByName(kBars, true); }
void TfrmMain::MnChon_Chon_Tam_TenClick() { selectByName(kPlates, true); }
void TfrmMain::MnChon_HuyChon_TenClick() { selectByName(kBars, false); }
void TfrmMain::MnChon_HuyChon_Tam_TenClick() { selectByName(kPlates, false); }

void TfrmMain::MnChon_Chon_DaoClick() {
  InvertSelection(*modelDocument_, GlobalModel(), FigureKind::Bar, viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_Chon_DaoTamClick() {
  InvertSelection(*modelDocument_, GlobalModel(), FigureKind::Plate, viewProgressReporter());
  viewChanged();
}

void TfrmMain::MnChon_Chon_TCClick() {
  SelectAll(*modelDocument_, GlobalModel(), FigureKind::Bar, true, viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_Chon_TCTamClick() {
  SelectAll(*modelDocument_, GlobalModel(), FigureKind::Plate, true, viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_HuyChon_TCClick() {
  // Unlike its plate counterpart below, this call takes no figure kind, so it must not be read as
  // limited to bars.
  UnselectAllFigures(*modelDocument_, GlobalModel(), viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_HuyChon_TCTamClick() {
  SelectAll(*modelDocument_, GlobalModel(), FigureKind::Plate, false, viewProgressReporter());
  viewChanged();
}

void TfrmMain::MnChon_Chon_TamXYClick() {
  // The plate commands sort by plane: XY here, ParallelZ in the TamZ handlers.
  SelectPlatesByPlane(*modelDocument_, GlobalModel(), PlatePlane::XY, true, viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_Chon_TamZClick() {
  SelectPlatesByPlane(*modelDocument_, GlobalModel(), PlatePlane::ParallelZ, true, viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_HuyChon_TamXYClick() {
  SelectPlatesByPlane(*modelDocument_, GlobalModel(), PlatePlane::XY, false, viewProgressReporter());
  viewChanged();
}
void TfrmMain::MnChon_HuyChon_TamZClick() {
  SelectPlatesByPlane(*modelDocument_, GlobalModel(), PlatePlane::ParallelZ, false, viewProgressReporter());
  viewChanged();
}

}  // namespace zeb
