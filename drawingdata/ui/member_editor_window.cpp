#include "drawingdata/ui/member_editor_window.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "cad/ui/drawing_view.h"

namespace zeb {
namespace {

constexpr int kViewHeight = 250;
constexpr int kFieldWidth = 90;

QString Text(const std::string& s) { return QString::fromStdString(s); }
std::string Std(const QString& s) { return s.toStdString(); }

QComboBox* Combo(QWidget* parent, const char* name, const std::vector<const char*>& items, bool editable) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const char* item : items) box->addItem(QString::fromUtf8(item));
  box->setEditable(editable);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

void SetComboText(QComboBox* box, const std::string& text) {
  if (box->isEditable()) box->setEditText(Text(text));
}

}  // namespace

MemberEditorWindow::MemberEditorWindow(std::unique_ptr<MemberEditor> editor, const MemberWindowTexts& texts,
                                       MemberSheetRunner run, QWidget* parent)
    : QDialog(parent), editor_(std::move(editor)), texts_(texts), run_(std::move(run)) {
  setObjectName(QString::fromLatin1(texts.objectName));
  setWindowTitle(QString::fromUtf8(texts.title));

  view_ = new DrawingView(this);
  view_->setObjectName(QStringLiteral("VDRAW41"));
  view_->setFixedHeight(kViewHeight);
  view_->setDocument(&editor_->View);

  const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  all_ = new QListWidget(this);
  all_->setObjectName(QString::fromLatin1(texts.allList));
  drawing_ = new QListWidget(this);
  drawing_->setObjectName(QString::fromLatin1(texts.drawingList));
  for (QListWidget* list : {all_, drawing_}) {
    list->setFont(mono);
    list->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QString(32, QLatin1Char('M'))));
    list->setMaximumWidth(QFontMetrics(mono).horizontalAdvance(QString(36, QLatin1Char('M'))));
  }
  add_ = Button(this, "btThem_BV", ">");
  addAll_ = Button(this, "btThemTC_BV", ">>");
  remove_ = Button(this, "BtXoa_BV", "<");
  removeAll_ = Button(this, "BtXoaTC_BV", "<<");

  static const std::vector<const char*> kDiameters = {"6",  "8",  "10", "12", "14", "16", "18", "20",
                                                      "22", "25", "28", "30", "32", "36", "40"};
  mark_ = new QLineEdit(this);
  diameter_ = Combo(this, "cbThep_DK", kDiameters, true);
  count_ = Combo(this, "cbThep_ST", texts.countItems, true);
  shape_ = Combo(this, "cbThep_HD", texts.shapeItems, false);
  layer_ = Combo(this, "cbThep_LT", {"1", "2", "3", "4"}, false);
  length_ = new QLineEdit(this);
  hook1_ = new QLineEdit(this);
  hook2_ = new QLineEdit(this);
  startSpan_ = Combo(this, "cbThep_N1", {"1", "2", "3"}, true);
  startDistance_ = new QLineEdit(this);
  endSpan_ = Combo(this, "cbThep_N2", {"1", "2", "3"}, true);
  endDistance_ = new QLineEdit(this);
  const std::pair<QWidget*, const char*> named[] = {
      {mark_, "edThep_SH"},   {length_, "edThep_L"},          {hook1_, "edThep_M1"},
      {hook2_, "edThep_M2"},  {startDistance_, "edThep_D1"}, {endDistance_, "edThep_D2"}};
  for (const auto& [w, name] : named) w->setObjectName(QString::fromLatin1(name));
  for (QWidget* w : std::initializer_list<QWidget*>{mark_, diameter_, count_, shape_, layer_, length_, hook1_, hook2_,
                                                    startSpan_, startDistance_, endSpan_, endDistance_})
    w->setMinimumWidth(kFieldWidth);

  barAdd_ = Button(this, "BitBtThem", "&Thêm");
  barEdit_ = Button(this, "BitBtSua", "&Sửa");
  barDelete_ = Button(this, "BitBtXoa", "&Xoá");
  ok_ = Button(this, "btDongy", "&Nhận");

  popup_ = new QMenu(this);
  pan_ = popup_->addAction(QStringLiteral("Dịch chuyển"));
  zoom_ = popup_->addAction(QStringLiteral("Phóng"));
  extents_ = popup_->addAction(QStringLiteral("Toàn bộ"));
  redraw_ = popup_->addAction(QStringLiteral("Chỉnh sửa số liệu"));
  viewDrawing_ = popup_->addAction(QStringLiteral("Xem bản vẽ"));

  connect(all_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListClick(all_->row(item)); });
  connect(all_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ListDblClick(all_->row(item)); });
  connect(drawing_, &QListWidget::itemDoubleClicked, this, [this] { DrawingListDblClick(); });
  connect(add_, &QPushButton::clicked, this, &MemberEditorWindow::btThem_BVClick);
  connect(addAll_, &QPushButton::clicked, this, &MemberEditorWindow::btThemTC_BVClick);
  connect(remove_, &QPushButton::clicked, this, &MemberEditorWindow::BtXoa_BVClick);
  connect(removeAll_, &QPushButton::clicked, this, &MemberEditorWindow::BtXoaTC_BVClick);
  connect(barAdd_, &QPushButton::clicked, this, &MemberEditorWindow::BitBtThemClick);
  connect(barEdit_, &QPushButton::clicked, this, &MemberEditorWindow::BitBtSuaClick);
  connect(barDelete_, &QPushButton::clicked, this, &MemberEditorWindow::BitBtXoaClick);
  connect(ok_, &QPushButton::clicked, this, &MemberEditorWindow::btDongyClick);
  connect(shape_, qOverload<int>(&QComboBox::activated), this, &MemberEditorWindow::cbThep_HDChange);
  connect(view_, &DrawingView::leftClicked, this, &MemberEditorWindow::LeftMouseButtonDown);
  connect(view_, &DrawingView::rightClicked, this, [this] {
    RightMouseButtonDown();
    popup_->popup(QCursor::pos());
  });
  connect(pan_, &QAction::triggered, view_, &DrawingView::beginPan);
  connect(zoom_, &QAction::triggered, view_, &DrawingView::beginZoomWindow);
  connect(extents_, &QAction::triggered, view_, &DrawingView::zoomExtents);
  connect(redraw_, &QAction::triggered, this, &MemberEditorWindow::mnChinhsuaClick);
  connect(viewDrawing_, &QAction::triggered, this, &MemberEditorWindow::MnXemClick);
}

MemberEditorWindow::~MemberEditorWindow() { view_->setDocument(nullptr); }

QLineEdit* MemberEditorWindow::AddEdit(QGridLayout* grid, int row, int column, const char* name,
                                       const char* caption) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMinimumWidth(kFieldWidth);
  grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, column);
  grid->addWidget(edit, row, column + 1);
  return edit;
}

void MemberEditorWindow::Assemble(QWidget* memberFields, QWidget* further) {
  auto* lists = new QGridLayout;
  lists->addWidget(all_, 0, 0, 5, 1);
  lists->addWidget(add_, 0, 1);
  lists->addWidget(addAll_, 1, 1);
  lists->addWidget(remove_, 2, 1);
  lists->addWidget(removeAll_, 3, 1);
  lists->addWidget(drawing_, 0, 2, 5, 1);
  lists->setRowStretch(4, 1);

  auto* bars = new QGroupBox(QStringLiteral("Thép"), this);
  barGrid_ = new QGridLayout(bars);
  const std::pair<const char*, QWidget*> rows[] = {
      {"Số hiệu thép", mark_},       {"Đường kính thép", diameter_},  {"Số thanh thép", count_},
      {"Hình dáng thép", shape_},    {"Lớp thép", layer_},            {"Ch.dài thanh thép", length_},
      {kHookCaption, hook1_},        {"Ch.dài móc phải", hook2_},     {texts_.startSpan, startSpan_},
      {"Đầu thép-Kh.cách", startDistance_}, {texts_.endSpan, endSpan_}, {"Cuối thép-Kh.cách", endDistance_}};
  for (int i = 0; i < 12; ++i) {
    captions_[i] = new QLabel(QString::fromUtf8(rows[i].first), bars);
    barGrid_->addWidget(captions_[i], i % 6, (i / 6) * 2);
    barGrid_->addWidget(rows[i].second, i % 6, (i / 6) * 2 + 1);
  }
  if (!texts_.hooks)
    for (MemberField f : {MemberField::Hook1, MemberField::Hook2}) {
      caption(f)->hide();
      field(f)->hide();
    }

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {barAdd_, barEdit_, barDelete_, ok_}) buttons->addWidget(b);

  auto* right = new QVBoxLayout;
  auto* fieldRow = new QHBoxLayout;
  fieldRow->addWidget(bars);
  if (further) fieldRow->addWidget(further);
  right->addLayout(fieldRow);
  right->addStretch(1);
  right->addLayout(buttons);

  auto* lower = new QHBoxLayout;
  lower->addLayout(lists);
  if (memberFields) lower->addWidget(memberFields);
  lower->addLayout(right, 1);

  auto* top = new QVBoxLayout(this);
  top->addWidget(view_);
  top->addLayout(lower, 1);

  editor_->Open();
  ShowState(true);
}

QWidget* MemberEditorWindow::field(MemberField f) const {
  switch (f) {
    case MemberField::Mark: return mark_;
    case MemberField::Diameter: return diameter_;
    case MemberField::BarCount: return count_;
    case MemberField::Shape: return shape_;
    case MemberField::Layer: return layer_;
    case MemberField::Length: return length_;
    case MemberField::Hook1: return hook1_;
    case MemberField::Hook2: return hook2_;
    case MemberField::StartSpan: return startSpan_;
    case MemberField::StartDistance: return startDistance_;
    case MemberField::EndSpan: return endSpan_;
    case MemberField::EndDistance: return endDistance_;
    default: return nullptr;
  }
}

QLabel* MemberEditorWindow::caption(MemberField f) const {
  const int i = static_cast<int>(f);
  return i < 12 ? captions_[i] : nullptr;
}

void MemberEditorWindow::TakeFields() {
  MemberFieldTexts& f = editor_->Fields;
  f.Mark = Std(mark_->text());
  f.Diameter = Std(diameter_->currentText());
  f.BarCount = Std(count_->currentText());
  f.ShapeItem = shape_->currentIndex();
  f.LayerItem = layer_->currentIndex();
  f.Length = Std(length_->text());
  f.Hook1 = Std(hook1_->text());
  f.Hook2 = Std(hook2_->text());
  f.StartSpan = Std(startSpan_->currentText());
  f.StartDistance = Std(startDistance_->text());
  f.EndSpan = Std(endSpan_->currentText());
  f.EndDistance = Std(endDistance_->text());
  TakeMemberFields();
}

void MemberEditorWindow::ShowState(bool rebuilt) {
  const MemberFieldTexts& f = editor_->Fields;
  mark_->setText(Text(f.Mark));
  SetComboText(diameter_, f.Diameter);
  SetComboText(count_, f.BarCount);
  shape_->setCurrentIndex(f.ShapeItem < shape_->count() ? f.ShapeItem : -1);
  layer_->setCurrentIndex(f.LayerItem < layer_->count() ? f.LayerItem : -1);
  length_->setText(Text(f.Length));
  hook1_->setText(Text(f.Hook1));
  hook2_->setText(Text(f.Hook2));
  SetComboText(startSpan_, f.StartSpan);
  startDistance_->setText(Text(f.StartDistance));
  SetComboText(endSpan_, f.EndSpan);
  endDistance_->setText(Text(f.EndDistance));
  for (int i = 0; i < 12; ++i) {
    const MemberField which = static_cast<MemberField>(i);
    field(which)->setEnabled(editor_->Enabled(which));
  }
  length_->setReadOnly(editor_->ReadOnly(MemberField::Length));
  caption(texts_.switching)->setText(QString::fromUtf8(editor_->SwitchingCaption()));
  ShowMemberFields();
  ShowLists();
  view_->documentChanged();
  if (rebuilt) view_->zoomExtents();
}

void MemberEditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  view_->zoomExtents();  // the view has its size only now
}

void MemberEditorWindow::ShowLists() {
  const MemberLists lists = editor_->Lists();
  all_->clear();
  drawing_->clear();
  for (const std::string& entry : lists.all) all_->addItem(Text(entry));
  for (const std::string& entry : lists.drawing) drawing_->addItem(Text(entry));
  if (editor_->Shown() >= 1) all_->setCurrentRow(static_cast<int>(editor_->Shown()) - 1);
}

void MemberEditorWindow::ListClick(int row) {
  TakeFields();
  editor_->Choose(static_cast<std::size_t>(row) + 1);
  ShowState(true);
}

void MemberEditorWindow::ListDblClick(int row) {
  editor_->Include(static_cast<std::size_t>(row) + 1);
  ShowLists();
}

void MemberEditorWindow::DrawingListDblClick() {
  if (all_->currentRow() >= 0) BtXoa_BVClick();
}

void MemberEditorWindow::btThem_BVClick() { ListDblClick(all_->currentRow()); }

void MemberEditorWindow::btThemTC_BVClick() {
  editor_->IncludeAll();
  ShowLists();
}

void MemberEditorWindow::BtXoa_BVClick() {
  if (QListWidgetItem* item = drawing_->currentItem()) editor_->Exclude(Std(item->text()));
  ShowLists();
}

void MemberEditorWindow::BtXoaTC_BVClick() {
  editor_->ExcludeAll();
  ShowLists();
}

void MemberEditorWindow::LeftMouseButtonDown(double x, double y) {
  TakeFields();
  editor_->LeftClick(x, y);
  ShowState(false);
}

void MemberEditorWindow::RightMouseButtonDown() {
  TakeFields();
  editor_->RightClick();
  ShowState(false);
}

void MemberEditorWindow::BitBtThemClick() {
  TakeFields();
  if (editor_->Add()) ShowState(true);
}

void MemberEditorWindow::BitBtSuaClick() {
  TakeFields();
  if (editor_->Edit()) ShowState(true);
}

void MemberEditorWindow::BitBtXoaClick() {
  TakeFields();
  editor_->Delete();
  ShowState(true);
}

void MemberEditorWindow::cbThep_HDChange(int item) {
  TakeFields();
  editor_->ShapeChanged(item);
  ShowState(false);
}

void MemberEditorWindow::mnChinhsuaClick() {
  TakeFields();
  editor_->Redraw();
  ShowState(true);
}

void MemberEditorWindow::MnXemClick() {
  TakeFields();
  if (!run_) return;
  editor_->ViewDrawing(run_);
  ShowState(true);
}

void MemberEditorWindow::btDongyClick() {
  TakeFields();
  if (editor_->Accept()) accept();
}

}  // namespace zeb
