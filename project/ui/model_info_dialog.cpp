/*
 * Asks for the units, problem kind, names, standards and reading options of a model and writes
 * them back on OK. The constructor builds the fields and connects the rules between them, then
 * FormActivate loads the model's values, so those rules already act while values are being set.
 * The rules dim or reset fields that depend on others: problem kind governs shell reading, each
 * reading box governs its direction list, and column direction governs the wizard box. Model codes
 * mostly start at 1 while button ids and list indexes start at 0, so loading subtracts 1 and
 * BtnOKClick adds it again. The design standard is the exception and goes through two tables that
 * must stay inverse to each other.
 */
#include "project/ui/model_info_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zeb {

namespace {

// Gives each button its position in the list as id, which the loading and saving code relies on
// for unit codes. The list must not be empty, since button 0 is checked without a test.
QButtonGroup* RadioGroup(QWidget* owner, QVBoxLayout* into, const char* name, const QString& title,
                         const QString& hint, const QStringList& items) {
  auto* box = new QGroupBox(title, owner);
  box->setObjectName(name);
  box->setToolTip(hint);
  auto* row = new QHBoxLayout(box);
  auto* group = new QButtonGroup(owner);
  for (int k = 0; k < items.size(); ++k) {
    auto* button = new QRadioButton(items[k], box);
    group->addButton(button, k);
    row->addWidget(button);
  }
  group->button(0)->setChecked(true);
  into->addWidget(box);
  return group;
}

// Starts with nothing selected, unlike a filled combo box, which would select its first item. A
// list that needs a start value gets it from the caller.
QComboBox* List(QWidget* owner, const char* name, const QStringList& items) {
  auto* list = new QComboBox(owner);
  list->setObjectName(name);
  list->addItems(items);
  list->setCurrentIndex(-1);
  return list;
}

// The item index of a code by a table of (code, index) pairs; -1 when none.
int IndexOfCode(int code, std::initializer_list<std::pair<int, int>> table) {
  for (const auto& [c, index] : table) {
    if (c == code) return index;
  }
  return -1;
}

}  // namespace

TfrmDonvi::TfrmDonvi(Model& model, bool projectFileExists, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName("TfrmDonvi");
  setWindowTitle(QStringLiteral("Thông tin sơ đồ."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  forceUnit_ = RadioGroup(this, layout, "RadioDVluc", QStringLiteral(" Đơn vị lực "),
                          QStringLiteral("Bảng đơn vị lực hay trọng lượng dùng trong chương trình"),
                          {QStringLiteral("Tấn"), "Kg", "Gam", "KN", "N"});
  lengthUnit_ = RadioGroup(this, layout, "RadioDVdai", QStringLiteral(" Đơn vị dài "),
                           QStringLiteral("Bảng đơn vị chiều dài dùng trong chương trình"),
                           {QStringLiteral("Mét"), "Cm", "Mm"});

  auto* fields = new QGridLayout;
  int row = 0;
  // Shares the running row counter with the unlabelled fields, which step it themselves through
  // row++. The label is returned because two of them are dimmed together with their field.
  auto addRow = [&](const QString& label, QWidget* field) {
    auto* l = new QLabel(label, this);
    l->setBuddy(field);
    fields->addWidget(l, row, 0);
    fields->addWidget(field, row, 1);
    ++row;
    return l;
  };
  project_ = new QLineEdit(this);
  project_->setObjectName("edCongtrinh");
  organisation_ = new QLineEdit(this);
  organisation_->setObjectName("edCoquan");
  engineer_ = new QLineEdit(this);
  engineer_->setObjectName("edCanbo");
  addRow(QStringLiteral("Tên công trình"), project_);
  addRow(QStringLiteral("Cơ quan chủ trì"), organisation_);
  addRow(QStringLiteral("Cán bộ  thiết kế"), engineer_);
  problem_ = List(this, "cbBaitoan",
                  {QStringLiteral(" Phẳng"), QStringLiteral(" Không gian"), QStringLiteral(" Dàn")});
  fields->addWidget(problem_, row++, 1);
  wizard_ = new QCheckBox(QStringLiteral("Sử dụng ZEB từng bước (Wizard)"), this);
  wizard_->setObjectName("Chstep");
  wizard_->setChecked(true);
  fields->addWidget(wizard_, row++, 1);
  loadCode_ = List(this, "cbTieuChuanTai", {"TCVN 2737-95", "BS 8110"});
  loadCode_->setCurrentIndex(0);
  addRow(QStringLiteral("Tiêu chuẩn tải trọng"), loadCode_);
  designCode_ = List(this, "cbTieuChuanTK",
                     {"TCVN 356-2005", QStringLiteral("TCVN 356-2005+BS8110(Cột)"), "TCVN 5574-1991",
                      QStringLiteral("TCVN 5574-1991+BS8110(Cột)"), "TCVN 338-2005"});
  addRow(QStringLiteral("Tiêu chuẩn thiết kế"), designCode_);
  readFrames_ = new QCheckBox(QStringLiteral("Đọc số liệu Frame"), this);
  readFrames_->setObjectName("chDocFrame");
  readFrames_->setChecked(true);
  fields->addWidget(readFrames_, row++, 1);
  columnDirection_ = List(this, "cbPhuongCot", {"Z", QStringLiteral("Bất kỳ")});
  columnDirection_->setCurrentIndex(0);
  columnLabel_ = addRow(QStringLiteral("Phương cột"), columnDirection_);
  columnLabel_->setObjectName("lbphuongcot");
  readShells_ = new QCheckBox(QStringLiteral("Đọc số liệu Shell-Area"), this);
  readShells_->setObjectName("chDocShell");
  readShells_->setChecked(true);
  fields->addWidget(readShells_, row++, 1);
  wallDirection_ = List(this, "cbPhuongVach", {"Z", QStringLiteral("Bất kỳ")});
  wallDirection_->setCurrentIndex(0);
  wallLabel_ = addRow(QStringLiteral("Phương vách"), wallDirection_);
  wallLabel_->setObjectName("lbPhuongvach");
  layout->addLayout(fields);

  auto* ok = new QPushButton(QStringLiteral("Đồ&ng ý"), this);
  ok->setObjectName("BtnOK");
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Huỷ bỏ"), this);
  cancel->setObjectName("BtnCancel");
  auto* help = new QPushButton(QStringLiteral("&Trợ giúp"), this);
  help->setObjectName("BtnHelp");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &TfrmDonvi::BtnOKClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(6); });
  // The wall direction list calls the same rule as the problem kind, so choosing another wall
  // direction also sets the shell box again from the problem kind.
  connect(problem_, &QComboBox::currentIndexChanged, this, &TfrmDonvi::ProblemKindRule);
  connect(wallDirection_, &QComboBox::currentIndexChanged, this, &TfrmDonvi::ProblemKindRule);
  connect(readShells_, &QCheckBox::toggled, this, &TfrmDonvi::ReadShellRule);
  connect(readFrames_, &QCheckBox::toggled, this, &TfrmDonvi::ReadFrameRule);
  connect(columnDirection_, &QComboBox::currentIndexChanged, this, &TfrmDonvi::ColumnDirectionRule);

  // Comes last, when all the fields exist and the rules are connected.
  FormActivate(projectFileExists);
}

void TfrmDonvi::FormActivate(bool projectFileExists) {
  // Code 3 checks button 2, "Gam". A code outside 1 to 5 falls back to the first unit, as does a
  // length code outside 1 to 3.
  forceUnit_->button(model_.ForceUnit >= 1 && model_.ForceUnit <= 5 ? model_.ForceUnit - 1 : 0)
      ->setChecked(true);
  lengthUnit_->button(model_.LengthUnit >= 1 && model_.LengthUnit <= 3 ? model_.LengthUnit - 1 : 0)
      ->setChecked(true);
  // A missing or unknown problem kind selects index 1, "Không gian", not the first item.
  problem_->setCurrentIndex(model_.ProblemKind >= 1 && model_.ProblemKind <= 3 ? model_.ProblemKind - 1 : 1);
  // An unknown load standard keeps the first item, chosen in the constructor. An unknown design
  // standard below gives -1 and leaves that list blank, which BtnOKClick takes as no choice.
  const int load = IndexOfCode(model_.CombinationCode, {{1, 0}, {2, 1}});
  if (load >= 0) loadCode_->setCurrentIndex(load);
  // The pairs are (model code, list index), since the list is not in code order: code 1 selects
  // index 2, "TCVN 5574-1991". They must match kDesignCodes in BtnOKClick, where entry 2 is 1.
  designCode_->setCurrentIndex(IndexOfCode(model_.DesignCode, {{1, 2}, {2, 4}, {3, 3}, {4, 0}, {5, 1}}));
  project_->setText(QString::fromStdString(model_.ProjectName));
  organisation_->setText(QString::fromStdString(model_.OrganisationName));
  engineer_->setText(QString::fromStdString(model_.EngineerName));
  ProblemKindRule();
  wizard_->setChecked(!projectFileExists);
  // The directions the project file saved, when it saved them; otherwise
  // "Bất kỳ" for a model that has a project, "Z" for a new one.
  const auto direction = [projectFileExists](std::uint8_t saved) {
    // A saved 2 gives index 1. A saved 0 gives index 1 when the project file exists and 0 when it
    // does not.
    return saved == 1 || saved == 2 ? saved - 1 : projectFileExists ? 1 : 0;
  };
  columnDirection_->setCurrentIndex(direction(model_.ColumnDirection));
  wallDirection_->setCurrentIndex(direction(model_.WallDirection));
  // Called directly because a list sends its signal only when its index really changes. It must
  // follow the setting of the wizard box above, so that "Bất kỳ" ends with the box cleared even
  // for a new project.
  ColumnDirectionRule();
  ReadFrameRule();
  ReadShellRule();
}

// Only "Không gian" allows shells to be read. Any other kind clears the box and locks it, and
// going back to that kind ticks it again, whatever the user had chosen before.
void TfrmDonvi::ProblemKindRule() {
  const bool space = problem_->currentIndex() == 1;
  readShells_->setEnabled(space);
  readShells_->setChecked(space);
  // The toggled signal is sent only on a change of state, so the wall fields are brought in line
  // here even when the box already had the right value.
  ReadShellRule();
}

void TfrmDonvi::ReadShellRule() {
  wallLabel_->setEnabled(readShells_->isChecked());
  wallDirection_->setEnabled(readShells_->isChecked());
}

void TfrmDonvi::ReadFrameRule() {
  columnLabel_->setEnabled(readFrames_->isChecked());
  columnDirection_->setEnabled(readFrames_->isChecked());
}

// "Bất kỳ" switches the wizard off and locks its box. Returning to "Z" unlocks the box but does
// not tick it again, and no selection leaves it as it is.
void TfrmDonvi::ColumnDirectionRule() {
  if (columnDirection_->currentIndex() == 1) {
    wizard_->setEnabled(false);
    wizard_->setChecked(false);
  } else if (columnDirection_->currentIndex() == 0) {
    wizard_->setEnabled(true);
  }
}

// Writes the fields straight into the model without checking them, then closes the dialog.
void TfrmDonvi::BtnOKClick() {
  Model& m = model_;
  m.ForceUnit = static_cast<std::uint8_t>(forceUnit_->checkedId() + 1);
  m.LengthUnit = static_cast<std::uint8_t>(lengthUnit_->checkedId() + 1);
  // An index of -1 means nothing is selected; adding 1 would store 0, so the model keeps its
  // earlier code. The other lists below are guarded in the same way.
  if (problem_->currentIndex() >= 0) m.ProblemKind = static_cast<std::uint8_t>(problem_->currentIndex() + 1);
  m.ProjectName = project_->text().toStdString();
  m.OrganisationName = organisation_->text().toStdString();
  m.EngineerName = engineer_->text().toStdString();
  m.WizardMode = wizard_->isChecked();
  m.ReadFramesSwitch = readFrames_->isChecked();
  m.BarDisplay[1] = m.ReadFramesSwitch ? 1 : 0;
  m.ReadShellsSwitch = readShells_->isChecked();
  // Uses the two switches stored just above, so it must stay after them: plates start displayed
  // only when shells are read and the wizard is off. Bars depend on the frame switch alone.
  m.PlateDisplay[1] = m.ReadShellsSwitch && !m.WizardMode ? 1 : 0;
  if (columnDirection_->currentIndex() >= 0)
    m.ColumnDirection = static_cast<std::uint8_t>(columnDirection_->currentIndex() + 1);
  if (wallDirection_->currentIndex() >= 0)
    m.WallDirection = static_cast<std::uint8_t>(wallDirection_->currentIndex() + 1);
  if (loadCode_->currentIndex() >= 0)
    m.CombinationCode = static_cast<std::uint8_t>(loadCode_->currentIndex() + 1);
  // Model codes in the order of the list items: index 0, "TCVN 356-2005", stores 4 and index 4,
  // "TCVN 338-2005", stores 2. An item added to the list needs an entry here and a pair in
  // FormActivate.
  static constexpr int kDesignCodes[] = {4, 5, 1, 3, 2};
  if (designCode_->currentIndex() >= 0)
    m.DesignCode = static_cast<std::uint8_t>(kDesignCodes[designCode_->currentIndex()]);
  accept();
}

}  // namespace zeb
