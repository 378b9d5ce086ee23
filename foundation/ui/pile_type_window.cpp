#include "foundation/ui/pile_type_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/ui/form_widgets.h"
#include "design/rc/design_data_input.h"
#include "foundation/pile_type_capacity.h"
#include "foundation/pile_type_input.h"
#include "foundation/soil.h"
#include "foundation/ui/data_dialog_parts.h"
#include "foundation/ui/table_rows.h"

namespace zeb {
namespace {

using namespace formwidgets;
using namespace foundationform;

QString Q(const std::string& s) { return QString::fromStdString(s); }

template <std::size_t N>
std::vector<std::string> Names(const std::array<const char*, N>& names) {
  return {names.begin(), names.end()};
}

}  // namespace

TfrmCoc::TfrmCoc(Model& model, QWidget* parent) : QDialog(parent), model_(model), opened_(TakePileTypes(model)) {
  setObjectName("TfrmCoc");
  setWindowTitle(QStringLiteral("Nhập số liệu cơ lý đất nền."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const PileTypeForm d = PileTypeFormDefaults(model);
  length_ = Edit(this, "edL", Q(d.length));
  size_ = Edit(this, "edD", Q(d.size));
  shape_ = Combo(this, "cbTdien", Names(kPileShapes));
  grade_ = Combo(this, "cbmbt", ConcreteGradeItems(kCode5574));
  diameter_ = Combo(this, "cbdkt", BarDiameterItems(), true);
  barCount_ = Edit(this, "edStt", Q(d.barCount));
  group_ = Combo(this, "cbnct", RebarGroupItems());
  installation_ = Combo(this, "cbThicong", Names(kInstallations));
  compression_ = Edit(this, "edQn", Q(d.compression));
  uplift_ = Edit(this, "edQk", Q(d.uplift));

  QGridLayout* grid = nullptr;
  auto* pile = new QGroupBox(QStringLiteral("Thông số cọc"));
  grid = new QGridLayout(pile);
  PairGrid pairs(grid);
  // The size was labelled in metres whatever the model's unit: both are
  // held in the model's length unit.
  const std::string unit = " (" + LengthUnitSymbol(model) + ")";
  pairs.add(Q("Chiều dài cọc" + unit), length_);
  pairs.add(Q("Kích thước" + unit), size_);
  pairs.add(QStringLiteral("Tiết diện"), shape_);
  pairs.add(QStringLiteral("Bê tông mác"), grade_);
  pairs.add(QStringLiteral("ĐK thép"), diameter_);
  pairs.add(QStringLiteral("Số thanh thép"), barCount_);
  pairs.add(QStringLiteral("Nh.thép dọc"), group_);
  pairs.add(QStringLiteral("Thi công"), installation_);

  auto* capacity = new QGroupBox(QStringLiteral("Sức chịu tải của cọc"));
  auto* capacityGrid = new QGridLayout(capacity);
  const struct {
    const char* name;
    const char* caption;
  } methods[5] = {{"rdSctnn", "Giá trị nhỏ nhất"},
                  {"rdSctQp", "TCXD 205-1998"},
                  {"rdSctXT", "Xuyên tĩnh CPT"},
                  {"rdSctXTC", "Xuyên t.chuẩn SPT"},
                  {"rdSctNhap", "Giá trị nhập"}};
  auto* methodGroup = new QButtonGroup(this);
  for (int k = 0; k < 5; ++k) {
    methods_[k] = new QRadioButton(QString::fromUtf8(methods[k].caption), this);
    methods_[k]->setObjectName(methods[k].name);
    methodGroup->addButton(methods_[k], k + 1);
    capacityGrid->addWidget(methods_[k], k, 0);
    connect(methods_[k], &QRadioButton::toggled, this, &TfrmCoc::followMethod);
  }
  auto* capacityEdits = new QGridLayout;
  // Clicking a label follows the same rule as the radio buttons.
  const auto clickable = [this](const QString& text) {
    auto* label = new QPushButton(text, this);
    label->setFlat(true);
    label->setAutoDefault(false);
    connect(label, &QPushButton::clicked, this, &TfrmCoc::followMethod);
    return label;
  };
  capacityEdits->addWidget(clickable(QStringLiteral("Sức chịu tải nén")), 0, 0);
  capacityEdits->addWidget(compression_, 0, 1);
  capacityEdits->addWidget(clickable(QStringLiteral("Sức chịu tải nhổ")), 1, 0);
  capacityEdits->addWidget(uplift_, 1, 1);
  capacityGrid->addLayout(capacityEdits, 5, 0);

  grid_ = EntryList(this, "LsCoc",
                    {"Thứ tự", "Tên cọc", "Hình dáng", "Kích thước", "Chiều dài", "Số th.thép", "Đường kính",
                     "Thi công", "Bê tông", "Nhóm thép", "K.tính S.c.tải", "S.c.tải nén", "S.c.tải nhổ"},
                    160, [this](int row) { selectRow(row); });
  SetHeaders(grid_, PileTypeHeaders(model_));

  const EntryButtons entry = MakeEntryButtons(this);
  const OkCancel close = MakeOkCancel(this);
  connect(entry.add, &QPushButton::clicked, this, &TfrmCoc::BtThemClick);
  connect(entry.change, &QPushButton::clicked, this, &TfrmCoc::btThaydoiClick);
  connect(entry.remove, &QPushButton::clicked, this, &TfrmCoc::btXoaClick);
  connect(close.ok, &QPushButton::clicked, this, &QDialog::accept);
  QHBoxLayout* buttons = ButtonRow({entry.add, entry.change, entry.remove}, close);

  auto* top = new QHBoxLayout;
  top->addWidget(pile);
  top->addWidget(capacity);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  resize(1100, 520);

  showForm(d);
  Capnhatdscoc();
  if (model_.PileTypeCount() > 0) selectRow(1);
}

void TfrmCoc::showForm(const PileTypeForm& f) {
  length_->setText(Q(f.length));
  size_->setText(Q(f.size));
  shape_->setCurrentIndex(f.shape);
  grade_->setCurrentIndex(f.grade);
  group_->setCurrentIndex(f.group);
  installation_->setCurrentIndex(f.installation);
  barCount_->setText(Q(f.barCount));
  diameter_->setCurrentText(Q(f.barDiameter));
  if (f.method >= 1 && f.method <= 5) methods_[f.method - 1]->setChecked(true);
  if (CapacitiesTyped(f.method)) {
    compression_->setText(Q(f.compression));
    uplift_->setText(Q(f.uplift));
  }
  followMethod();
}

PileTypeForm TfrmCoc::form() const {
  PileTypeForm f;
  f.length = Text(length_);
  f.size = Text(size_);
  f.shape = shape_->currentIndex();
  f.grade = grade_->currentIndex();
  f.barDiameter = Text(diameter_);
  f.barCount = Text(barCount_);
  f.group = group_->currentIndex();
  f.installation = installation_->currentIndex();
  f.method = 1;
  for (int k = 0; k < 5; ++k)
    if (methods_[k]->isChecked()) f.method = k + 1;
  f.compression = Text(compression_);
  f.uplift = Text(uplift_);
  return f;
}

void TfrmCoc::followMethod() {
  const bool typed = methods_[4]->isChecked();
  compression_->setEnabled(typed);
  uplift_->setEnabled(typed);
}

bool TfrmCoc::readForm(Kcoc& pile) {
  const PileTypeCheck check = ReadPileTypeForm(form(), pile);
  if (check.ok()) return true;
  QWidget* field = nullptr;
  switch (check.field) {
    case PileTypeField::Length: field = length_; break;
    case PileTypeField::Size: field = size_; break;
    case PileTypeField::BarDiameter: field = diameter_; break;
    case PileTypeField::BarCount: field = barCount_; break;
    case PileTypeField::Compression: field = compression_; break;
    case PileTypeField::Uplift: field = uplift_; break;
    case PileTypeField::None: break;
  }
  Refuse(check.message, field);
  return false;
}

void TfrmCoc::Capnhatdscoc() {
  FillRows(grid_, PileTypeRows(model_, ConcreteGradeItems(kCode5574), RebarGroupItems()));
}

void TfrmCoc::selectRow(int row) {
  if (row < 1 || static_cast<std::size_t>(row) > model_.PileTypeCount()) return;
  row_ = row;
  grid_->selectRow(row - 1);
  showForm(PileTypeFormOf(model_.PileTypes[static_cast<std::size_t>(row)]));
}

void TfrmCoc::BtThemClick() {
  Kcoc pile;
  if (!readForm(pile)) return;
  if (model_.PileTypes.empty()) model_.PileTypes.emplace_back();
  model_.PileTypes.push_back(pile);
  Capnhatdscoc();
  sayWhatTheMethodNeeds(pile);
}

void TfrmCoc::btThaydoiClick() {
  if (row_ < 1 || static_cast<std::size_t>(row_) > model_.PileTypeCount()) return;
  Kcoc read = model_.PileTypes[static_cast<std::size_t>(row_)];
  if (!readForm(read)) return;
  ChangePileType(model_, row_, read);
  Capnhatdscoc();
  sayWhatTheMethodNeeds(read);
}

void TfrmCoc::sayWhatTheMethodNeeds(const Kcoc& pile) {
  const std::string needs = PileTypeMethodNeeds(model_, pile);
  if (!needs.empty()) ShowNotice(needs);
}

void TfrmCoc::btXoaClick() {
  std::string message;
  if (!DeletePileType(model_, row_, message)) {
    if (!message.empty()) ShowNotice(message);
    return;
  }
  Capnhatdscoc();
}

void TfrmCoc::done(int result) {
  // Cancel, or closing the window, gives back the list it opened with.
  if (result != QDialog::Accepted) RestorePileTypes(model_, opened_);
  QDialog::done(result);
}

}  // namespace zeb
