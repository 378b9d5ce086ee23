/*
 * Lets the user build load groups by hand, one at a time, on the dialog's own data. The group in
 * progress is edited_; the load-case list and factor field add terms to it, and nhtairach redraws
 * the read-only term field from it. Add and Change put edited_ into groups_, a click on a listed
 * group copies it back, and CapnhatdsTohop redraws the list after groups_ changes. Entry 0 of
 * groups_ is not listed, so group n stands in list row n - 1. OK hands groups_ to
 * ConfirmDirectGroups, the one step here that can put them into the model.
 */
#include "combination/ui/direct_combination_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/text.h"
#include "import/case_extremes.h"

namespace zeb {

namespace {

// Enter in a field must not press a button of its own accord.
QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QLineEdit* LineEdit(const char* name, const char* text, QWidget* parent) {
  auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
  edit->setObjectName(name);
  return edit;
}

QLabel* Label(const char* text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

TfrmpaTaidh::TfrmpaTaidh(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmpaTaidh");
  setWindowTitle(QStringLiteral("Nhập số liệu tổ hợp trực tiếp."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);

  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setStyleHint(QFont::Monospace);

  loadCases_ = new QListWidget(this);
  loadCases_->setObjectName("lstht");
  termFactor_ = LineEdit("edhsth", "1", this);
  auto* addTerm = Button(">>", "btThemtht", this);
  auto* removeTerm = Button("<<", "btXoatht", this);
  auto* kind = new QGroupBox(QStringLiteral("Kiểu tổ hợp"), this);
  kind->setObjectName("GroupBox2");
  linear_ = new QRadioButton(QStringLiteral("Cộng ĐS"), kind);
  linear_->setObjectName("rdCDS");
  rootSum_ = new QRadioButton(QStringLiteral("SRSS"), kind);
  rootSum_->setObjectName("RdSRSS");
  // Both radio buttons have kind as parent, so Qt keeps them exclusive and linear_ alone tells
  // which one is chosen.
  linear_->setChecked(true);
  auto* kindLayout = new QVBoxLayout(kind);
  kindLayout->addWidget(linear_);
  kindLayout->addWidget(rootSum_);

  terms_ = LineEdit("eddstht", "", this);
  terms_->setReadOnly(true);
  // QLineEdit has no double-click signal, so the dialog watches the field's events in eventFilter
  // instead.
  terms_->installEventFilter(this);
  number_ = LineEdit("edttth", "1", this);
  srssFactor_ = LineEdit("edhs5", "1.00", this);
  // The group number and its SRSS factor show whole beside the buttons.
  for (QLineEdit* edit : {number_, srssFactor_})
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 12);
  srssFactor_->setReadOnly(true);
  srssFactor_->setEnabled(false);
  auto* add = Button("&Thêm", "BtThem", this);
  auto* change = Button("T&hay đổi", "btThaydoi", this);
  auto* remove = Button("&Xoá", "btXoa", this);
  groupList_ = new QListWidget(this);
  groupList_->setObjectName("lsdstohop");
  groupList_->setFont(mono);
  longTerm_ = LineEdit("edttntdh", "1", this);
  auto* ok = Button("Đồng ý", "btDongy", this);
  auto* cancel = Button("&Huỷ bỏ", "btHuybo", this);

  auto* left = new QVBoxLayout;
  left->addWidget(Label("Trường hợp tải", loadCases_, this));
  left->addWidget(loadCases_, 1);
  auto* factorRow = new QHBoxLayout;
  factorRow->addWidget(Label("C", termFactor_, this));
  factorRow->addWidget(termFactor_);
  left->addLayout(factorRow);
  auto* termButtons = new QHBoxLayout;
  termButtons->addWidget(addTerm);
  termButtons->addWidget(removeTerm);
  left->addLayout(termButtons);
  left->addWidget(kind);

  auto* right = new QVBoxLayout;
  right->addWidget(
      Label("Danh sách trường hợp tải và hệ số tổ hợp - Nhấp đúp chuôtj để xoá", terms_, this));
  right->addWidget(terms_);
  auto* groupRow = new QHBoxLayout;
  groupRow->addWidget(Label("Tổ hợp", number_, this));
  groupRow->addWidget(number_);
  groupRow->addWidget(Label("Hệ số SRSS", srssFactor_, this));
  groupRow->addWidget(srssFactor_);
  for (QPushButton* b : {add, change, remove}) groupRow->addWidget(b);
  right->addLayout(groupRow);
  right->addWidget(groupList_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Label("Trường hợp tải dài hạn", longTerm_, this));
  bottom->addWidget(longTerm_);
  bottom->addStretch();
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  right->addLayout(bottom);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(right, 1);
  resize(720, 420);

  connect(addTerm, &QPushButton::clicked, this, &TfrmpaTaidh::btThemthtClick);
  connect(removeTerm, &QPushButton::clicked, this, &TfrmpaTaidh::btXoathtClick);
  connect(add, &QPushButton::clicked, this, &TfrmpaTaidh::BtThemClick);
  connect(change, &QPushButton::clicked, this, &TfrmpaTaidh::btThaydoiClick);
  connect(remove, &QPushButton::clicked, this, &TfrmpaTaidh::btXoaClick);
  // itemClicked comes from the mouse, not from setCurrentRow. Code that selects a row and wants
  // its group loaded must call lsdstohopClick itself, as btXoaClick does.
  connect(groupList_, &QListWidget::itemClicked, this, &TfrmpaTaidh::lsdstohopClick);
  connect(groupList_, &QListWidget::itemDoubleClicked, this, &TfrmpaTaidh::lsdstohopDblClick);
  connect(ok, &QPushButton::clicked, this, &TfrmpaTaidh::BtNhanClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Only the analysis load cases are offered, not the analysis program's own
  // combinations; but each extreme of a case of two, listed after them, is.
  for (int i : ChoosableLoadCases(model_)) {
    const auto n = static_cast<std::size_t>(i);
    // A number past the end of LoadCaseNames is listed without a name. The item text is for
    // reading only; the handlers find the load case by its row, not by parsing the text.
    const std::string name = n < model_.LoadCaseNames.size() ? model_.LoadCaseNames[n].Name : std::string();
    loadCases_->addItem(QString::fromStdString(std::to_string(i) + " " + name));
  }
  groups_ = model_.LoadGroups;
  // Entry 0 must exist even when the model has no groups: the loops start at 1 and the next free
  // number is taken from groups_.size().
  if (groups_.empty()) groups_.resize(1);
  CapnhatdsTohop();
}

// Returning true ends the event here, so the line edit does not also run its own double-click
// selection on text that has just been cleared.
bool TfrmpaTaidh::eventFilter(QObject* watched, QEvent* event) {
  if (watched == terms_ && event->type() == QEvent::MouseButtonDblClick) {
    eddsthtDblClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Rebuilds the whole list, which also drops the current row; callers that want a row selected must
// set it afterwards.
void TfrmpaTaidh::CapnhatdsTohop() {
  groupList_->clear();
  for (std::size_t g = 1; g < groups_.size(); ++g)
    groupList_->addItem(QString::fromStdString(DirectGroupLine(static_cast<int>(g), groups_[g])));
}

// The term field only displays edited_ and is not read back, so each change to edited_ has to be
// followed by this call.
void TfrmpaTaidh::nhtairach() { terms_->setText(QString::fromStdString(DirectTermText(edited_))); }

void TfrmpaTaidh::btThemthtClick() {
  const int row = loadCases_->currentRow();
  // The constructor filled the list in the order of this same function, so the row is an index
  // into its result. That holds as long as the model's load cases do not change while the dialog
  // is open.
  const std::vector<int> choosable = ChoosableLoadCases(model_);
  // A term keeps its load case in a byte (the list holds none past 255).
  if (row < 0 || row >= static_cast<int>(choosable.size())) return;
  float factor = 0;
  if (!ReadCombinationFactor(termFactor_->text().toStdString(), "của trường hợp tải", factor)) return;
  // The radio choice is passed with each term. When the term is refused, the displayed text is
  // left as it was.
  if (!AddDirectTerm(edited_, choosable[static_cast<std::size_t>(row)], factor, linear_->isChecked())) return;
  nhtairach();
}

void TfrmpaTaidh::btXoathtClick() {
  const int row = loadCases_->currentRow();
  const std::vector<int> choosable = ChoosableLoadCases(model_);
  if (row < 0 || row >= static_cast<int>(choosable.size())) return;
  // The term to remove is chosen by the load case selected on the left, not by a position in the
  // term field; the factor field plays no part.
  RemoveDirectTerm(edited_, choosable[static_cast<std::size_t>(row)]);
  nhtairach();
}

void TfrmpaTaidh::eddsthtDblClick() {
  // Empties only the group in progress. The groups already in groups_, the number field and the
  // SRSS factor stay.
  edited_ = Knhomtai{};
  nhtairach();
}

void TfrmpaTaidh::BtThemClick() {
  if (!AppendDirectGroup(groups_, edited_, srssFactor_->text().toStdString())) return;
  CapnhatdsTohop();
  // With entry 0 counted in, size() is the number the next group will get: after the second group
  // is added the size is 3, so 3 is shown.
  number_->setText(QString::number(groups_.size()));  // the count + 1
  // A fresh group starts after a successful add; after a refused one edited_ is kept, so the user
  // does not lose the terms.
  edited_ = Knhomtai{};
  nhtairach();
  number_->setFocus();
}

void TfrmpaTaidh::btThaydoiClick() {
  const std::string n = number_->text().toStdString();
  if (!ReplaceDirectGroup(groups_, n, edited_, srssFactor_->text().toStdString())) return;
  std::int16_t row = 0;
  // ReplaceDirectGroup has already accepted this text as a group number, so it is read again just
  // to find the row: group 3 is row 2. The selection is set after the redraw because the redraw
  // clears it.
  ReadEditSmallInt(n, row);
  CapnhatdsTohop();
  groupList_->setCurrentRow(row - 1);
}

void TfrmpaTaidh::btXoaClick() {
  const std::string n = number_->text().toStdString();
  if (!DeleteDirectGroup(groups_, n)) return;
  std::int16_t row = 0;
  ReadEditSmallInt(n, row);
  CapnhatdsTohop();
  // The group that took the deleted one's number is shown, if there is one.
  if (row <= groupList_->count()) {
    groupList_->setCurrentRow(row - 1);
    lsdstohopClick();
  }
}

void TfrmpaTaidh::lsdstohopClick() {
  const int row = groupList_->currentRow();
  // Covers an empty list or no current row, and keeps row + 1 a valid index into groups_.
  if (row < 0 || static_cast<std::size_t>(row) + 1 >= groups_.size()) return;
  const std::size_t n = static_cast<std::size_t>(row) + 1;
  // This is a copy: later edits change the stored group only when Change is pressed, and number_
  // is set below so that Change and Delete aim at this group.
  edited_ = groups_[n];
  number_->setText(QString::number(n));
  srssFactor_->setText(QString::fromStdString(FloatToFieldSingle(2, edited_.GroupFactor)));
  nhtairach();
}

void TfrmpaTaidh::lsdstohopDblClick() {
  // A double click on any row drops every group at once, without a question; entry 0 stays. The
  // model's groups are untouched until OK.
  groups_.resize(1);
  CapnhatdsTohop();
}

void TfrmpaTaidh::BtNhanClick() {
  // Any result but Applied leaves the dialog open with the typed groups intact, so the user can
  // correct the entry and press OK again.
  if (ConfirmDirectGroups(model_, groups_, longTerm_->text().toStdString()) == DirectConfirm::Applied) accept();
}

}  // namespace zeb
