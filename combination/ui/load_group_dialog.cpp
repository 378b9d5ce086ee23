/*
 * Lets the user sort load cases into five load-type lists, give them combination factors, and
 * enter rows of lists that never act together. The handlers change the working copy behind Edit()
 * through the load-type functions and then redraw the widget concerned, so widget rows always
 * follow the data. Lists and exclusion rows count from 1 and widgets from 0, hence the row + 1 and
 * position - 1 throughout. The special switch decides which factors are read and whether the fifth
 * list is shown. OK copies the working lists over the stored ones; Cancel copies nothing.
 */
#include "combination/ui/load_group_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "combination/combination_input.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/text.h"
#include "import/case_extremes.h"

namespace zeb {

namespace {

// The caption and the object names of one load-type list and its two buttons, so that the
// constructor can build all five in one loop.
struct ListForm {
  const char* list;
  const char* label;
  const char* fileButton;
  const char* removeButton;
};

// Indexed by list code; entry 0 unused.
const ListForm kListForms[] = {
    {},
    {"lstinhtai", "1.Nhóm tải trọng dài hạn", "btNhapTinhtai", "BtXoaTinhtai"},
    {"lshoattaiDL", "2.Nhóm hoạt tải độc lập", "btNhapHoattaiDL", "btXoaHoattaiDL"},
    {"lshoattaiXK", "3.Nhóm hoạt tải xung khắc", "btNhapHoattaiXK", "btXoaHoattaiXK"},
    {"lshoattaiDT", "4.Nhóm hoạt tải đồng thời", "BtNhapHoattaiDT", "BtXoaHoattaiDT"},
    {"lshoattaiDB", "5.Nhóm hoạt tải đặc biệt", "BtNhapHoattaiDB", "BtXoaHoattaiDB"},
};

// Buttons that do not take Enter from an edit field: Enter must not close
// the dialog while a factor or a row is being typed.
QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QListWidget* List(const char* name, const QFont& font, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setFont(font);
  return list;
}

QLineEdit* LineEdit(const char* name, const char* text, QWidget* parent) {
  auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
  edit->setObjectName(name);
  return edit;
}

// Puts a caption above a field in a box of its own. The layout makes the box the field's parent,
// and the field takes the spare height through its stretch of 1.
QWidget* Labelled(const char* label, QWidget* field, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(QString::fromUtf8(label), box);
  caption->setBuddy(field);
  layout->addWidget(caption);
  layout->addWidget(field, 1);
  return box;
}

}  // namespace

TfrmslNhomtai::TfrmslNhomtai(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmslNhomtai");
  setWindowTitle(QStringLiteral("Số liệu tổ hợp theo nhóm tải."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setStyleHint(QFont::Monospace);

  loadCases_ = List("lsthtct", mono, this);
  auto* caseColumn = Labelled("Trường hợp tải trọng", loadCases_, this);

  // The five load-type lists, each with its ">>" and "<<".
  auto* listGrid = new QGridLayout;
  // The list codes must stay consecutive and match the order of kListForms, as the same code
  // indexes the captions, the widgets and the buttons.
  for (int code = kListLongTerm; code <= kListSpecial; ++code) {
    const ListForm& form = kListForms[code];
    const auto c = static_cast<std::size_t>(code);
    lists_[c] = List(form.list, mono, this);
    fileButtons_[c] = Button(">>", form.fileButton, this);
    removeButtons_[c] = Button("<<", form.removeButton, this);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fileButtons_[c]);
    buttons->addWidget(removeButtons_[c]);
    buttons->addStretch();
    // Three lists to a grid row, each taking a column for its buttons and one for itself. Code 5
    // gives row 1 and columns 2 and 3, which leaves columns 4 and 5 of that row for the exclusion
    // rows below.
    const int row = (code - 1) / 3;
    const int column = 2 * ((code - 1) % 3);
    listGrid->addLayout(buttons, row, column);
    listGrid->addWidget(Labelled(form.label, lists_[c], this), row, column + 1);
    // The code is captured by value; a reference to the loop variable would be dead by the time
    // the button is clicked.
    connect(fileButtons_[c], &QPushButton::clicked, this, [this, code] { FileLoadCaseClick(code); });
    connect(removeButtons_[c], &QPushButton::clicked, this, [this, code] { RemoveEntryClick(code); });
    // A click loads the basic factors into the fields, and entries of the special list are filed
    // without reading those, so that list gets no handler.
    if (code != kListSpecial)
      connect(lists_[c], &QListWidget::itemClicked, this, [this, code] { EntryClick(code); });
  }

  // The rows of lists that never act together.
  rows_ = List("lsDSNTXK", font(), this);
  rowText_ = LineEdit("edDsntXK", "", this);
  auto* add = Button("&Thêm", "BtThem", this);
  auto* change = Button("T&hay đổi", "btThaydoi", this);
  auto* remove = Button("&Xoá", "btXoa", this);
  auto* rowColumn = new QVBoxLayout;
  rowColumn->addWidget(Labelled("Nhóm tải không xảy ra đồng  thời", rows_, this), 1);
  rowColumn->addWidget(rowText_);
  auto* rowButtons = new QHBoxLayout;
  for (QPushButton* b : {add, change, remove}) rowButtons->addWidget(b);
  rowColumn->addLayout(rowButtons);
  listGrid->addLayout(rowColumn, 1, 4, 1, 2);

  // The factors of a new entry.
  const char* const names[] = {"edhs1", "edhs2", "edhs3", "edhs4"};
  const char* const texts[] = {"1.00", "0.90", "0.00", "0.00"};
  // factors_[0] and factors_[1] are the basic main and secondary factors, factors_[2] and
  // factors_[3] the special ones.
  for (std::size_t k = 0; k < 4; ++k) factors_[k] = LineEdit(names[k], texts[k], this);
  auto factorBox = [this](const char* title, QLineEdit* main, QLineEdit* secondary) {
    auto* box = new QGroupBox(QString::fromUtf8(title), this);
    auto* layout = new QGridLayout(box);
    layout->addWidget(new QLabel(QStringLiteral("T.H chính"), box), 0, 0);
    layout->addWidget(main, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("T.H bổ xung"), box), 1, 0);
    layout->addWidget(secondary, 1, 1);
    return box;
  };
  special_ = new QCheckBox(QStringLiteral("Tổ hợp tải đặc biệt"), this);
  special_->setObjectName("chTHDB");
  auto* ok = Button("Đồng ý", "btDongy", this);
  auto* cancel = Button("&Huỷ bỏ", "btHuybo", this);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(factorBox("Hệ số tổ hợp cơ bản", factors_[0], factors_[1]));
  bottom->addWidget(factorBox("Hệ số tổ hợp đặc biệt", factors_[2], factors_[3]));
  bottom->addWidget(special_);
  bottom->addStretch();
  bottom->addWidget(ok);
  bottom->addWidget(cancel);

  auto* top = new QHBoxLayout;
  top->addWidget(caseColumn);
  top->addLayout(listGrid, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
  resize(760, 460);

  // clicked follows the user's action and not setChecked, unlike toggled, so the code can set the
  // box without emptying the lists.
  connect(special_, &QCheckBox::clicked, this, &TfrmslNhomtai::chTHDBClick);
  connect(add, &QPushButton::clicked, this, &TfrmslNhomtai::btThemClick);
  connect(change, &QPushButton::clicked, this, &TfrmslNhomtai::btThaydoiClick);
  connect(remove, &QPushButton::clicked, this, &TfrmslNhomtai::BtXoaClick);
  connect(rows_, &QListWidget::itemClicked, this, &TfrmslNhomtai::lsDSNTXKClick);
  connect(ok, &QPushButton::clicked, this, &TfrmslNhomtai::BtDongyClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // The working copy starts as the stored lists, shown as stored: setting the
  // box here does not run the user's switch.
  Edit() = model_.LoadTypeLists;
  // Sorting comes before the lists are shown, because a widget row is later used as the position
  // of its entry.
  SortLoadTypeLists(Edit());
  CapnhatdsTai();
  special_->setChecked(Special());
  EnableSpecial(Special());
  for (int code = kListLongTerm; code <= kListSpecial; ++code) CapnhatdsNhom(code);
  CapnhatdsNhTaiXK();
}

// Rows follow the order of ChoosableLoadCases, and FileLoadCaseClick turns a row back into a load
// case by that order. Filtering or sorting the widget alone would file the wrong case.
void TfrmslNhomtai::CapnhatdsTai() {
  loadCases_->clear();
  // The analysis load cases and each extreme of a case of two (listed after
  // the program's combinations): an envelope or spectrum can be filed.
  for (int i : ChoosableLoadCases(model_)) {
    const auto n = static_cast<std::size_t>(i);
    const std::string name = n < model_.LoadCaseNames.size() ? model_.LoadCaseNames[n].Name : std::string();
    loadCases_->addItem(QString::fromStdString(PadLeft(std::to_string(i), 3) + " " + name));
  }
}

void TfrmslNhomtai::CapnhatdsNhom(int code) {
  QListWidget* shown = TypeList(code);
  shown->clear();
  // The special list is shown only while special combinations are on.
  if (code == kListSpecial && !Special()) return;
  // Entry 0 is skipped, so entry i stands in row i - 1. The line depends on Special() as well, so
  // all lists must be redrawn when the switch changes.
  std::vector<KLoadTypeTerm>& list = *LoadTypeList(Edit(), code);
  for (std::size_t i = 1; i < list.size(); ++i)
    shown->addItem(QString::fromStdString(LoadTypeEntryLine(list[i], code, Special())));
}

void TfrmslNhomtai::CapnhatdsNhTaiXK() {
  rows_->clear();
  const KLoaitai& lists = Edit();
  // The count leaves out entry 0, so the last row is ExclusionCount() itself and the loop includes
  // it.
  for (std::size_t r = 1; r <= lists.ExclusionCount(); ++r)
    rows_->addItem(QString::fromStdString(ExclusionRowText(lists.ExclusionRows[r])));
}

// Affects only what the user can type or press: the two special factors and the buttons of the
// special list. The lists themselves are changed by SetSpecialCombination.
void TfrmslNhomtai::EnableSpecial(bool on) {
  factors_[2]->setEnabled(on);
  factors_[3]->setEnabled(on);
  FileButton(kListSpecial)->setEnabled(on);
  RemoveButton(kListSpecial)->setEnabled(on);
}

void TfrmslNhomtai::FileLoadCaseClick(int code) {
  const int row = loadCases_->currentRow();
  const std::vector<int> choosable = ChoosableLoadCases(model_);
  // Load cases are stored in a byte: one past 255 cannot be filed.
  if (row < 0 || row >= static_cast<int>(choosable.size()) || LoadTypeList(Edit(), code) == nullptr) return;
  // The entry is completed here first; a field that cannot be read returns before the working
  // lists are touched.
  KLoadTypeTerm entry;
  entry.LoadCase = static_cast<std::uint8_t>(choosable[static_cast<std::size_t>(row)]);
  // The fields as their boxes name them.
  static constexpr const char* kFields[] = {"", "\"T.H chính\" cơ bản", "\"T.H bổ xung\" cơ bản",
                                            "\"T.H chính\" đặc biệt", "\"T.H bổ xung\" đặc biệt"};
  // k counts from 1, which is why kFields begins with an unused entry; k = 3 is the special main
  // factor.
  auto read = [this](int k, float& value) {
    return ReadCombinationFactor(edhs(k)->text().toStdString(), kFields[k], value);
  };
  // An entry for the special list takes only the special factors. The other lists always take the
  // basic ones, and the special ones only while the switch is on, so a bad text in a disabled
  // field does not block filing.
  if (code == kListSpecial) {
    if (!read(3, entry.SpecialMainFactor) || !read(4, entry.SpecialSecondaryFactor)) return;
  } else {
    if (!read(1, entry.BasicMainFactor) || !read(2, entry.BasicSecondaryFactor)) return;
    if (Special() && (!read(3, entry.SpecialMainFactor) || !read(4, entry.SpecialSecondaryFactor))) return;
  }
  // This has to be asked before filing, since afterwards the case would be found in the list
  // either way.
  const bool held = FindLoadTypeList(Edit(), entry.LoadCase) == code;
  int position = 0;
  if (!FileLoadCase(Edit(), code, entry, &position)) return;
  CapnhatdsNhom(code);
  QListWidget* shown = TypeList(code);
  // A case that was already in this list is selected where it stands, so position 2 selects row 1;
  // a new one is selected as the last row.
  shown->setCurrentRow(held ? position - 1 : shown->count() - 1);
}

void TfrmslNhomtai::RemoveEntryClick(int code) {
  QListWidget* shown = TypeList(code);
  if (shown == nullptr) return;
  const int row = shown->currentRow();
  if (row < 0 || !RemoveLoadTypeEntry(Edit(), code, row + 1)) return;
  CapnhatdsNhom(code);
  // Selects the row above the removed one, so repeated presses work upwards. After the first row
  // is removed this is -1, meaning no row, and the next press does nothing until one is picked.
  shown->setCurrentRow(row - 1);
}

void TfrmslNhomtai::EntryClick(int code) {
  if (code < kListLongTerm || code >= kListSpecial) return;
  const int row = TypeList(code)->currentRow();
  const std::vector<KLoadTypeTerm>& list = *LoadTypeList(Edit(), code);
  // Entry 0 counts in size(), so row + 1 must be below it to name a listed entry.
  if (row < 0 || static_cast<std::size_t>(row) + 1 >= list.size()) return;
  const KLoadTypeTerm& entry = list[static_cast<std::size_t>(row) + 1];
  factors_[0]->setText(QString::fromStdString(FloatToFieldSingle(2, entry.BasicMainFactor)));
  factors_[1]->setText(QString::fromStdString(FloatToFieldSingle(2, entry.BasicSecondaryFactor)));
}

void TfrmslNhomtai::chTHDBClick(bool checked) {
  // The switch empties every list; entries the user filed are not thrown
  // away without asking.
  if (AnyLoadTypeEntries(Edit()) && !AskQuestion(kSpecialSwitchQuestion)) {
    const QSignalBlocker blocker(special_);
    // The click has already flipped the box, so a refusal must put it back to agree with the
    // unchanged lists. The blocker keeps this from being signalled as a change.
    special_->setChecked(!checked);
    return;
  }
  // The data is switched first because CapnhatdsNhom reads Special() to format the entries and to
  // decide whether the fifth list shows.
  SetSpecialCombination(Edit(), checked);
  EnableSpecial(checked);
  for (int code = kListLongTerm; code <= kListSpecial; ++code) CapnhatdsNhom(code);
}

void TfrmslNhomtai::btThemClick() {
  // A refused text leaves the rows and the edit field as they are, so the user can correct it.
  if (!AddExclusionRow(Edit(), rowText_->text().toStdString())) return;
  CapnhatdsNhTaiXK();
}

void TfrmslNhomtai::btThaydoiClick() {
  const int row = rows_->currentRow();
  if (row < 0 || !ReplaceExclusionRow(Edit(), row + 1, rowText_->text().toStdString())) return;
  CapnhatdsNhTaiXK();
  // The redraw cleared the selection; setting it again lets the same row be changed once more.
  rows_->setCurrentRow(row);
}

void TfrmslNhomtai::BtXoaClick() {
  const int row = rows_->currentRow();
  if (row < 0 || !DeleteExclusionRow(Edit(), row + 1)) return;
  CapnhatdsNhTaiXK();
  // As with the load-type lists, the row above is selected, or none after the first row is
  // deleted.
  rows_->setCurrentRow(row - 1);
}

void TfrmslNhomtai::lsDSNTXKClick() {
  const QListWidgetItem* item = rows_->currentItem();
  // Brings the row's text into the edit field, where it can be altered and written back with
  // Change.
  if (item != nullptr) rowText_->setText(item->text());
}

void TfrmslNhomtai::BtDongyClick() {
  model_.LoadTypeLists = model_.LoadTypeListsEdit;
  // Reported after the copy, so the stored lists are already the new ones. It is reported on every
  // OK, even when the user altered nothing.
  ResultChanged(model_, KeptResult::LoadGroups);
  accept();
}

}  // namespace zeb
