/*
 * Shows the design of the picked foundations one at a time and lets the engineer adjust, check,
 * redraw and export it. Data runs in a circle: a foundation is copied from Foundations into
 * CurrentFoundation, CapNhatDanhSach writes that copy into the fields, and form() reads the fields
 * back as text for the rule functions. The fields must therefore be refreshed before a
 * construction drawing is made from them. The drawing lives in doc_, which draw() refills and the
 * view and the DXF export share.
 */
#include "foundation/ui/foundation_report_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

#include "cad/draw.h"
#include "cad/dxf.h"
#include "cad/ui/drawing_view.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/ui/form_widgets.h"
#include "foundation/detail_drawing.h"
#include "foundation/foundation_design.h"
#include "foundation/ui/pile_cap_dialog.h"

namespace zeb {
namespace {

using namespace formwidgets;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Drawings are exchanged as DXF.
const char* const kCadFilter = "Tệp tin SL AUTOCAD (*.DXF)|*.DXF";

QTableWidget* Grid(QWidget* owner, const char* name, const QStringList& headers) {
  auto* grid = new QTableWidget(0, headers.size(), owner);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels(headers);
  grid->verticalHeader()->setVisible(false);
  grid->horizontalHeader()->setDefaultSectionSize(62);
  grid->verticalHeader()->setDefaultSectionSize(20);
  return grid;
}

// Replaces the grid's rows. Columns editableFrom to editableTo can be typed in: with 1 and 2,
// column 0 fails the first test and column 3 the second, so both become read-only. The default of
// -1 and -1 locks the whole grid, as each column index is above -1.
template <std::size_t N>
void Fill(QTableWidget* grid, const std::vector<std::array<std::string, N>>& rows, int editableFrom = -1,
          int editableTo = -1) {
  grid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r)
    for (int c = 0; c < int(N); ++c) {
      auto* item = new QTableWidgetItem(Q(rows[r][c]));
      if (c < editableFrom || c > editableTo) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      grid->setItem(r, c, item);
    }
  grid->resizeColumnsToContents();
}

// A cell that was given no item returns null and reads as empty text.
std::string Cell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text().trimmed().toStdString() : std::string();
}

// A name without an extension gets the drawing extension.
QString WithExtension(const QString& path) {
  return std::filesystem::path(path.toStdString()).has_extension() ? path : path + ".dxf";
}

}  // namespace

// Builds, lays out and connects the widgets. The fields stay empty until the window is shown, when
// FormShow loads the data.
TfrmQueryMong::TfrmQueryMong(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmQueryMong");
  setWindowTitle(QStringLiteral("Báo cáo chi tiết thiết kế móng."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);

  foundations_ = Combo(this, "cbTenmong", {});
  forces_ = Grid(this, "AdNutPL", {"Nút ch.cột", "FX", "FY", "FZ", "MX", "MY"});
  piles_ = Grid(this, "AdPlc", {"Tên cọc", "X", "Y", "P lớn nhất", "P nhỏ nhất", "Độ cứng"});
  pileCount_ = Edit(this, "edscoc", {});
  capHeight_ = Edit(this, "edhdai", {});
  capTop_ = Edit(this, "edCotmd", {});
  capX_ = Edit(this, "edDaiX", {});
  capY_ = Edit(this, "edDaiY", {});
  const char* names[4][2] = {{"cbdkdx", "edadx"}, {"cbdkdy", "edady"}, {"cbdktx", "edatx"}, {"cbdkty", "edaty"}};
  for (int i = 0; i < 4; ++i) {
    bars_[i].diameter = Combo(this, names[i][0], {}, true);
    bars_[i].spacing = Edit(this, names[i][1], {});
    // Picking a diameter brings its spacing. Entry 0 of choices is not listed, so with four
    // choices the items 0 to 2 read entries 1 to 3. An index with no choice behind it leaves the
    // spacing as it is.
    connect(bars_[i].diameter, &QComboBox::activated, this, [this, i](int index) {
      if (index >= 0 && std::size_t(index) + 1 < bars_[i].choices.size())
        bars_[i].spacing->setText(Q(FloatToFieldSingle(0, bars_[i].choices[index + 1].Spacing)));
    });
  }
  topBars_ = new QCheckBox(QStringLiteral("Thép c.tạo trên"), this);
  topBars_->setObjectName("chTheptren");
  adjust_ = new QCheckBox(QStringLiteral("Điều chỉnh và kiểm tra"), this);
  adjust_->setObjectName("chThietKe");
  userPiles_ = new QCheckBox(QStringLiteral("Người dùng bố trí cọc"), this);
  userPiles_->setObjectName("chBotricoc");
  kind_ = Combo(this, "cbBieuDo", {"Thi công đài", "Mô men đài", "Phản lực cọc", "Lún tổng thể đài", "Lún cọc đơn"});
  // Drawing kinds count from 1 and list positions from 0, hence the -1 here and the +1 in
  // cbBieuDoChange. The texts above must keep the order of the kind numbers.
  kind_->setCurrentIndex(kDetailMoments - 1);
  check_ = Button(this, "btThietKe", QStringLiteral("&Kiểm tra"));
  redraw_ = Button(this, "btVeLai", QStringLiteral("&Vẽ lại"));
  cad_ = Button(this, "btCAD", QStringLiteral("&Từ CAD"));
  preview_ = Button(this, "btBaocao", QStringLiteral("&Báo cáo"));
  close_ = Button(this, "BtnThoat", QStringLiteral("&Thoát"));
  view_ = new DrawingView(this);
  view_->setObjectName("VDPro1");
  view_->setDocument(&doc_);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);

  // The left side: list, grids, sizes and bars, modes and commands.
  auto* left = new QWidget(this);
  auto* column = new QVBoxLayout(left);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Móng")));
  top->addWidget(foundations_, 1);
  column->addLayout(top);
  forces_->setMinimumHeight(130);
  column->addWidget(forces_, 3);
  column->addWidget(piles_, 2);
  auto* sizes = new QGroupBox(left);
  auto* sizeGrid = new QGridLayout(sizes);
  PairGrid pairs(sizeGrid);
  pairs.add(QStringLiteral("Số cọc"), pileCount_);
  pairs.add(QStringLiteral("Ch.cao"), capHeight_);
  pairs.add(QStringLiteral("Cốt m.đài"), capTop_);
  pairs.add(QStringLiteral("K.th đài p.X"), capX_);
  pairs.add(QStringLiteral("K.th đài p.Y"), capY_);
  pairs.add({}, new QWidget);
  pairs.add(QStringLiteral("Đ.kính dưới.X"), bars_[0].diameter);
  pairs.add(QStringLiteral("Kh.C dưới  X"), bars_[0].spacing);
  pairs.add(QStringLiteral("Đ.kính p.Y"), bars_[1].diameter);
  pairs.add(QStringLiteral("Kh.cách p.Y"), bars_[1].spacing);
  column->addWidget(sizes);
  auto* top_bars = new QGroupBox(left);
  auto* topGrid = new QGridLayout(top_bars);
  topGrid->addWidget(topBars_, 0, 0, 1, 5);
  PairGrid topPairs(topGrid);
  // The first row holds the check box.
  topPairs.add({}, new QWidget);
  topPairs.add({}, new QWidget);
  topPairs.add(QStringLiteral("Đ.kính p.X"), bars_[2].diameter);
  topPairs.add(QStringLiteral("Kh.cách p.X"), bars_[2].spacing);
  topPairs.add(QStringLiteral("Đ.kính p.Y"), bars_[3].diameter);
  topPairs.add(QStringLiteral("Kh.cách p.Y"), bars_[3].spacing);
  column->addWidget(top_bars);
  auto* modes = new QHBoxLayout;
  modes->addWidget(adjust_);
  modes->addWidget(userPiles_);
  column->addLayout(modes);
  auto* kindRow = new QHBoxLayout;
  kindRow->addWidget(new QLabel(QStringLiteral("Biểu đồ")));
  kindRow->addWidget(kind_, 1);
  column->addLayout(kindRow);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {check_, redraw_, cad_, preview_, close_}) buttons->addWidget(b);
  column->addLayout(buttons);

  // The right side: zoom buttons over the drawing.
  auto* right = new QWidget(this);
  auto* rightColumn = new QVBoxLayout(right);
  auto* zoomRow = new QHBoxLayout;
  auto* zoomIn = Button(this, "btZoomIn", QStringLiteral("Phóng to"));
  auto* zoomOut = Button(this, "btZoomout", QStringLiteral("Thu nhỏ"));
  auto* zoomAll = Button(this, "btZoomAll", QStringLiteral("Toàn bộ"));
  for (QPushButton* b : {zoomIn, zoomOut, zoomAll}) zoomRow->addWidget(b);
  zoomRow->addStretch();
  rightColumn->addLayout(zoomRow);
  rightColumn->addWidget(view_, 1);

  auto* split = new QSplitter(this);
  split->addWidget(left);
  split->addWidget(right);
  split->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(split);
  resize(1400, 860);

  // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
  // moves a list also calls the matching slot itself.
  connect(foundations_, &QComboBox::activated, this, &TfrmQueryMong::cbTenmongChange);
  connect(kind_, &QComboBox::activated, this, &TfrmQueryMong::cbBieuDoChange);
  connect(redraw_, &QPushButton::clicked, this, &TfrmQueryMong::btVeLaiClick);
  connect(check_, &QPushButton::clicked, this, &TfrmQueryMong::btThietKeClick);
  connect(cad_, &QPushButton::clicked, this, &TfrmQueryMong::btCADClick);
  connect(preview_, &QPushButton::clicked, this, &TfrmQueryMong::btBaocaoClick);
  // Closing rejects even after a successful check; callers look at checked() instead of the result
  // of exec().
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(topBars_, &QCheckBox::toggled, this, &TfrmQueryMong::applyModeRules);
  connect(adjust_, &QCheckBox::toggled, this, &TfrmQueryMong::applyModeRules);
  connect(userPiles_, &QCheckBox::toggled, this, &TfrmQueryMong::applyModeRules);
  connect(zoomIn, &QPushButton::clicked, view_, [this] { view_->zoomScale(1.1); });
  connect(zoomOut, &QPushButton::clicked, view_, [this] { view_->zoomScale(0.9); });
  connect(zoomAll, &QPushButton::clicked, view_, &DrawingView::zoomExtents);
  connect(view_, &QWidget::customContextMenuRequested, this, &TfrmQueryMong::showViewMenu);
  applyModeRules();
}

// Spontaneous show events come from the window system, for example on restoring a minimized
// window. Reloading then would clear checked_ and replace CurrentFoundation in the middle of the
// work.
void TfrmQueryMong::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

// Starts a showing. Entry k of the list stands for Foundations[shown_[k]], so shown_ and the list
// must be rebuilt together.
void TfrmQueryMong::FormShow() {
  checked_ = false;
  shown_ = ReportFoundations(model_);
  foundations_->clear();
  for (std::size_t i : shown_) foundations_->addItem(Q(FoundationLabel(model_, i)));
  if (shown_.empty()) {
    // Nothing to show: say what is missing and close, rather than an empty
    // report of zeros.
    model_.CurrentFoundation = KMong{};
    ShowNotice(kNoFoundationToReport);
    // The show event is still being handled here; the zero timer puts the rejection off until the
    // event loop runs again.
    QTimer::singleShot(0, this, &QDialog::reject);
    return;
  } else {
    foundations_->setCurrentIndex(0);
    model_.CurrentFoundation = model_.Foundations[shown_.front()];
  }
  // The fields come first: if the list still stands at the construction drawing from an earlier
  // showing, cbBieuDoChange ends in btVeLaiClick, which reads them.
  CapNhatDanhSach();
  cbBieuDoChange();
}

// Loads a fresh copy of the picked foundation. Whatever CurrentFoundation held that no check had
// stored, such as an imported pile layout, is replaced.
void TfrmQueryMong::cbTenmongChange() {
  const int index = foundations_->currentIndex();
  if (index < 0 || std::size_t(index) >= shown_.size()) return;
  model_.CurrentFoundation = model_.Foundations[shown_[index]];
  CapNhatDanhSach();
  // btVeLaiClick draws the construction kind without looking at the list, so the list is moved to
  // match.
  kind_->setCurrentIndex(kDetailConstruction - 1);
  btVeLaiClick();
}

// Writes CurrentFoundation into the widgets. Text typed but not yet applied is overwritten and
// each bar pair goes back to its first choice; the three mode check boxes keep their state.
void TfrmQueryMong::CapNhatDanhSach() {
  applyModeRules();
  const KMong& f = model_.CurrentFoundation;
  Fill(forces_, ReportForceGrid(model_, f));
  // Only the pile positions and stiffness are the engineer's to edit.
  Fill(piles_, ReportPileGrid(f), 1, 2);
  // Stiffness is column 5, outside the one range that Fill can open, so its flag is put back row
  // by row.
  for (int r = 0; r < piles_->rowCount(); ++r) piles_->item(r, 5)->setFlags(piles_->item(r, 5)->flags() | Qt::ItemIsEditable);
  const ReportForm shown = ReportFormOf(f);
  pileCount_->setText(Q(shown.pileCount));
  capHeight_->setText(Q(shown.capHeight));
  capTop_->setText(Q(shown.capTopLevel));
  capX_->setText(Q(shown.capLengthX));
  capY_->setText(Q(shown.capWidthY));
  const std::vector<BarChoice>* lists[4] = {&f.BarsX, &f.BarsY, &f.HalfBarChoicesX, &f.HalfBarChoicesY};
  for (int i = 0; i < 4; ++i) {
    BarPair& b = bars_[i];
    b.choices = *lists[i];
    b.diameter->clear();
    b.spacing->clear();
    // Entry 0 is passed over, so item 0 is choices[1], and a list of one entry or none leaves both
    // fields empty.
    for (std::size_t k = 1; k < b.choices.size(); ++k) b.diameter->addItem(Q(SingleText(b.choices[k].Diameter)));
    if (b.diameter->count() > 0) {
      b.diameter->setCurrentIndex(0);
      // setCurrentIndex does not raise activated, so the spacing of the first choice is written
      // here.
      b.spacing->setText(Q(FloatToFieldSingle(0, b.choices[1].Spacing)));
    }
  }
}

// Derives the enabled states from the three check boxes. With adjusting on and user piles off, the
// cap fields and the check button open, the force preview closes, and the pile grid stays locked
// because it needs both. The CAD import asks for user piles alone.
void TfrmQueryMong::applyModeRules() {
  const bool adjust = adjust_->isChecked(), user = userPiles_->isChecked(), top = topBars_->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{pileCount_, capHeight_, capX_, capY_, check_})
    w->setEnabled(adjust);
  preview_->setEnabled(!adjust);
  piles_->setEnabled(adjust && user);
  cad_->setEnabled(user);
  for (int i = 2; i < 4; ++i) {
    bars_[i].diameter->setEnabled(top);
    bars_[i].spacing->setEnabled(top);
  }
}

// Numbers stay as text, so that the rule functions can judge them and name the field they refuse.
ReportForm TfrmQueryMong::form() const {
  ReportForm f;
  f.pileCount = Text(pileCount_);
  f.capHeight = Text(capHeight_);
  f.capTopLevel = Text(capTop_);
  f.capLengthX = Text(capX_);
  f.capWidthY = Text(capY_);
  f.bottomDiameterX = Text(bars_[0].diameter);
  f.bottomSpacingX = Text(bars_[0].spacing);
  f.bottomDiameterY = Text(bars_[1].diameter);
  f.bottomSpacingY = Text(bars_[1].spacing);
  f.topBars = topBars_->isChecked();
  f.topDiameterX = Text(bars_[2].diameter);
  f.topSpacingX = Text(bars_[2].spacing);
  f.topDiameterY = Text(bars_[3].diameter);
  f.topSpacingY = Text(bars_[3].spacing);
  // Piles go in grid order, so a refused pile can be found again by its row. Columns 1, 2 and 5
  // are X, Y and stiffness.
  for (int r = 0; r < piles_->rowCount(); ++r) f.piles.push_back({Cell(piles_, r, 1), Cell(piles_, r, 2), Cell(piles_, r, 5)});
  return f;
}

// Gives the widget to point at when a field is refused. Column and None have none here and give
// null.
QWidget* TfrmQueryMong::fieldWidget(ReportField field) const {
  switch (field) {
    case ReportField::PileCount: return pileCount_;
    case ReportField::CapHeight: return capHeight_;
    case ReportField::CapTopLevel: return capTop_;
    case ReportField::BottomDiameterX: return bars_[0].diameter;
    case ReportField::BottomSpacingX: return bars_[0].spacing;
    case ReportField::BottomDiameterY: return bars_[1].diameter;
    case ReportField::BottomSpacingY: return bars_[1].spacing;
    case ReportField::TopDiameterX: return bars_[2].diameter;
    case ReportField::TopSpacingX: return bars_[2].spacing;
    case ReportField::TopDiameterY: return bars_[3].diameter;
    case ReportField::TopSpacingY: return bars_[3].spacing;
    case ReportField::PileGrid: return piles_;
    case ReportField::Column:
    case ReportField::None: break;
  }
  return nullptr;
}

// Rebuilds doc_ from nothing, the styles before the drawing. If the kept design is not current,
// doc_ holds the styles alone, and the view is still refreshed so that the earlier drawing does
// not stay on screen.
void TfrmQueryMong::draw(int kind) {
  doc_.Reset();
  SetupDetailDrawingStyles(doc_);
  // The user is told why a stale design shows no drawing.
  if (KeptResultCurrent(model_, KeptResult::FoundationDesign))
    DrawFoundationDetail(doc_, model_, model_.CurrentFoundation, true, 0, 0, kind);
  view_->documentChanged();
  view_->zoomExtents();
}

// Applies the typed values, then draws. A refusal returns before draw(), so the former drawing
// stays in view while the field is corrected.
void TfrmQueryMong::btVeLaiClick() {
  const ReportCheck check = ApplyReportDrawing(model_, form(), model_.CurrentFoundation);
  if (!check.ok()) {
    Refuse(check.message, fieldWidget(check.field));
    return;
  }
  draw(kDetailConstruction);
}

// The construction drawing depends on typed values and so goes through btVeLaiClick with its
// checks; the other kinds are drawn straight from CurrentFoundation without reading the fields.
void TfrmQueryMong::cbBieuDoChange() {
  const int kind = kind_->currentIndex() + 1;
  if (kind == kDetailConstruction) {
    btVeLaiClick();
  } else {
    draw(kind);
  }
}

// Asks for the pile-cap data and, once it is accepted, has CheckReportPileCap work on the fields
// and CurrentFoundation. A refused check returns early, leaving Foundations and checked_ as they
// were.
void TfrmQueryMong::btThietKeClick() {
  bool accepted = false;
  if (askPileCapData) {
    accepted = askPileCapData();
  } else {
    TfrmThongsoCocA dialog(model_, this);
    accepted = dialog.exec() == QDialog::Accepted;
  }
  if (accepted) {
    const ReportCheck check = CheckReportPileCap(model_, form(), model_.CurrentFoundation);
    if (!check.ok()) {
      Refuse(check.message, fieldWidget(check.field));
      // pileRow counts from 1: pile 3 is grid row 2. The cursor lands in column 1, its X.
      if (check.field == ReportField::PileGrid) piles_->setCurrentCell(check.pileRow - 1, 1);
      return;
    }
    // The check may have changed CurrentFoundation; the fields must show that before btVeLaiClick
    // below reads them, or the old text would be applied again.
    CapNhatDanhSach();
  }
  const int index = foundations_->currentIndex();
  // Stored before the redraw, so that a redraw the rules refuse does not lose it.
  if (index >= 0 && std::size_t(index) < shown_.size()) model_.Foundations[shown_[index]] = model_.CurrentFoundation;
  checked_ = true;
  kind_->setCurrentIndex(kDetailConstruction - 1);
  btVeLaiClick();
}

// Takes a pile layout from a DXF file into CurrentFoundation. It reaches Foundations with
// btThietKeClick, and the drawing follows at the next redraw.
void TfrmQueryMong::btCADClick() {
  if (!chooseFile) return;
  const QString chosen = chooseFile(QString::fromUtf8(kCadFilter), false);
  if (chosen.isEmpty()) return;
  CadDocument drawing;
  if (!ReadDxf(WithExtension(chosen).toStdString(), drawing)) return;
  std::string message;
  if (!ApplyCadPileLayout(model_, ReadCadPileLayout(drawing), model_.CurrentFoundation, message)) {
    ShowNotice(message);
    return;
  }
  CapNhatDanhSach();
}

// Writes doc_ as last drawn, so the file holds the kind now in view and not values typed since.
void TfrmQueryMong::ExportClick() {
  if (!chooseFile) return;
  const QString chosen = chooseFile(QString::fromUtf8(kCadFilter), true);
  if (chosen.isEmpty()) return;
  WriteDxf(doc_, WithExtension(chosen).toStdString());
}

void TfrmQueryMong::btBaocaoClick() {
  if (previewGrid) previewGrid(forces_);
}

// The signal gives the point in the view's own coordinates, while exec() wants screen coordinates.
// exec() returns once the menu is closed, so the menu can live on the stack.
void TfrmQueryMong::showViewMenu(const QPoint& at) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("Cửa sổ"), view_, &DrawingView::beginZoomWindow);
  menu.addAction(QStringLiteral("Phóng to"), view_, [this] { view_->zoomScale(1.1); });
  menu.addAction(QStringLiteral("Thu nhỏ"), view_, [this] { view_->zoomScale(0.9); });
  menu.addAction(QStringLiteral("Toàn bộ"), view_, &DrawingView::zoomExtents);
  menu.addAction(QStringLiteral("Dịch chuyển"), view_, &DrawingView::beginPan);
  menu.addAction(QStringLiteral("Xuất ra AutoCAD"), this, &TfrmQueryMong::ExportClick);
  // Printing the drawing has no command of its own here.
  menu.addAction(QStringLiteral("In"))->setEnabled(false);
  menu.exec(view_->mapToGlobal(at));
}

}  // namespace zeb
