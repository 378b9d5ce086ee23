/*
 * Builds two modal dialogs for soil data: one lists the profiles of a model, the other edits the
 * layers of a single profile. The outer one lends its member working_ to the inner one, which
 * alters it on the spot, and stores the result in the model only after an Accepted close with at
 * least one layer left. In both, text from editors or cells goes to the soil_input functions,
 * which check and store it, and the grid is then refilled from the stored data. Those functions
 * count layers and profiles from 1, while Qt counts grid rows from 0.
 */
#include "foundation/ui/soil_profile_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/text.h"
#include "core/ui/form_widgets.h"
#include "foundation/pile_type_input.h"
#include "foundation/soil.h"
#include "foundation/soil_input.h"
#include "foundation/ui/data_dialog_parts.h"
#include "foundation/ui/table_rows.h"

namespace zeb {
namespace {

using namespace formwidgets;
using namespace foundationform;

QString Q(const std::string& s) { return QString::fromStdString(s); }

template <std::size_t N>
std::vector<std::string> Names(const std::array<const char*, N>& names) {
  // The braces pick vector's iterator-range constructor, which turns each C string into a
  // std::string; an iterator over pointers does not itself convert to a string, so this is not
  // read as a two-element list.
  return {names.begin(), names.end()};
}

// A cell that was not filled or typed in has no item, as in the spare rows FillRows leaves below
// the data, so a null item reads as empty text.
std::string Cell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text().toStdString() : std::string();
}

}  // namespace

// Keeps a reference to profile, which must outlive the dialog, but copies just the two unit codes
// out of units. The codes are set first because the default texts and the grid headers are
// computed from units_.
TfrmCoLy::TfrmCoLy(const Model& units, Kmkcl& profile, bool fillGrid, QWidget* parent)
    : QDialog(parent), profile_(profile) {
  units_.LengthUnit = units.LengthUnit;
  units_.ForceUnit = units.ForceUnit;
  setObjectName("TfrmCoLy");
  setWindowTitle(QStringLiteral("Nhập số liệu cơ lý đất nền."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const SoilLayerForm d = SoilLayerFormDefaults(units_);
  position_ = Edit(this, "EdThutu", Q(d.position));
  position_->setToolTip(QStringLiteral("Thứ tự lớp đất"));
  thickness_ = Edit(this, "EdChieuday", Q(d.thickness));
  thickness_->setToolTip(QStringLiteral("Chiều dày lớp đất"));
  granular_ = new QRadioButton(QStringLiteral("Đất rời"), this);
  granular_->setObjectName("RdDatroi");
  cohesive_ = new QRadioButton(QStringLiteral("Đất dính"), this);
  cohesive_->setObjectName("RdDatdinh");
  // The combo's index is what form() stores and what SoilDefaults receives, so the items must stay
  // in the order of kGranularSoils.
  granularName_ = Combo(this, "CbTendatroi", Names(kGranularSoils));
  densityGroup_ = new QGroupBox(QStringLiteral("Tên đất và độ chặt"), this);
  density_ = new QButtonGroup(this);
  auto* densityLayout = new QVBoxLayout(densityGroup_);
  densityLayout->addWidget(granularName_);
  // The button ids 0 to 2 are the density values themselves: form() reads them back with
  // checkedId() and showForm() finds the button by them.
  for (int k = 0; k < 3; ++k) {
    auto* state = new QRadioButton(QString::fromUtf8(kDensityStates[static_cast<std::size_t>(k)]), densityGroup_);
    density_->addButton(state, k);
    densityLayout->addWidget(state);
  }
  cohesiveGroup_ = new QGroupBox(QStringLiteral("Tên đất và độ sệt"), this);
  cohesiveName_ = Combo(this, "CbTendatdinh", Names(kCohesiveSoils));
  liquidity_ = Edit(this, "EdDoset", Q(d.liquidity));
  {
    PairGrid p(new QGridLayout(cohesiveGroup_));
    p.add(QStringLiteral("Tên đất"), cohesiveName_);
    p.add(QStringLiteral("Độ sệt"), liquidity_);
  }
  unitWeight_ = Edit(this, "Eddungtrong", Q(d.unitWeight));
  friction_ = Edit(this, "EDgocms", Q(d.frictionAngle));
  cohesion_ = Edit(this, "Edlucdinh", Q(d.cohesion));
  modulus_ = Edit(this, "EdModulDH", Q(d.modulus));
  cone_ = Edit(this, "edqc", Q(d.coneResistance));
  spt_ = Edit(this, "edn30", Q(d.sptBlows));
  lateral_ = Edit(this, "edmuy", Q(d.lateral));
  // One connection covers both kinds: the two radio buttons share a parent and exclude each other,
  // so checking cohesive_ unchecks granular_ and emits this signal too.
  connect(granular_, &QRadioButton::toggled, this, &TfrmCoLy::followKind);

  // Created without a parent; the group boxes pass to the dialog when the nested layouts are added
  // to its top-level layout below.
  auto* place = new QGroupBox(QStringLiteral("Lớp đất"));
  PairGrid p(new QGridLayout(place));
  p.add(QStringLiteral("Thứ tự"), position_);
  p.add(Q("Chiều dày (" + LengthUnitSymbol(units_) + ")"), thickness_);
  p.add(QString(), granular_);
  p.add(QString(), cohesive_);
  auto* values = new QGroupBox(QStringLiteral("Chỉ tiêu cơ lý"));
  PairGrid v(new QGridLayout(values));
  v.add(QStringLiteral("Dung trọng"), unitWeight_);
  v.add(QStringLiteral("Góc ma sát"), friction_);
  v.add(QStringLiteral("Lực dính kết"), cohesion_);
  v.add(QStringLiteral("Modul biến dạng"), modulus_);
  v.add(QStringLiteral("Sức kh mũi qc"), cone_);
  v.add(QStringLiteral("Số nh búa SPT"), spt_);
  v.add(QStringLiteral("Hệ số nở ngang"), lateral_);

  grid_ = EntryList(this, "LsLopdat",
                    {"Thứ tự", "Tên đất", "Chiều dày", "Trạng thái", "Độ sệt", "Dung trọng", "Góc m.sát", "Lực dính",
                     "Eo", "N30 (SPT)", "qc (CPT)", "Hs nở ngang"},
                    150, [this](int row) { selectRow(row); });
  // Replaces the plain column titles given above with those made for the current units.
  SetHeaders(grid_, SoilLayerHeaders(units_));

  const EntryButtons entry = MakeEntryButtons(this);
  QPushButton* defaults = Button(this, "btMacdinh", QStringLiteral("&Mặc định"));
  const OkCancel close = MakeOkCancel(this, QStringLiteral("Đồ&ng ý"));
  connect(entry.add, &QPushButton::clicked, this, &TfrmCoLy::BtThemClick);
  connect(entry.change, &QPushButton::clicked, this, &TfrmCoLy::btThaydoiClick);
  connect(entry.remove, &QPushButton::clicked, this, &TfrmCoLy::btXoaClick);
  connect(defaults, &QPushButton::clicked, this, &TfrmCoLy::btMacdinhClick);
  // OK only closes the window. The layers are already in profile_, so values typed but not added
  // or applied with Change are not stored.
  connect(close.ok, &QPushButton::clicked, this, &QDialog::accept);
  QHBoxLayout* buttons = ButtonRow({entry.add, entry.change, entry.remove, defaults}, close);

  auto* kinds = new QVBoxLayout;
  kinds->addWidget(place);
  kinds->addWidget(cohesiveGroup_);
  auto* top = new QHBoxLayout;
  top->addLayout(kinds);
  top->addWidget(densityGroup_);
  top->addWidget(values);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  resize(1000, 560);

  // Runs after every widget exists, since it writes to all the editors. It also sets the kind, the
  // names and the density, which the texts passed at creation do not cover.
  showForm(d);
  if (fillGrid) Capnhatdsld();
}

void TfrmCoLy::showForm(const SoilLayerForm& f) {
  position_->setText(Q(f.position));
  thickness_->setText(Q(f.thickness));
  (f.granular ? granular_ : cohesive_)->setChecked(true);
  granularName_->setCurrentIndex(f.granularName);
  // button() returns null for an id outside 0 to 2; the density checked before then stays.
  if (QAbstractButton* state = density_->button(f.density)) state->setChecked(true);
  cohesiveName_->setCurrentIndex(f.cohesiveName);
  liquidity_->setText(Q(f.liquidity));
  unitWeight_->setText(Q(f.unitWeight));
  friction_->setText(Q(f.frictionAngle));
  cohesion_->setText(Q(f.cohesion));
  modulus_->setText(Q(f.modulus));
  cone_->setText(Q(f.coneResistance));
  spt_->setText(Q(f.sptBlows));
  lateral_->setText(Q(f.lateral));
  // Called directly because toggled is emitted only on a change: a cohesive form shown while
  // granular_ is already unchecked would otherwise leave the greying as it was.
  followKind();
}

SoilLayerForm TfrmCoLy::form() const {
  SoilLayerForm f;
  f.position = Text(position_);
  f.thickness = Text(thickness_);
  f.granular = granular_->isChecked();
  f.granularName = granularName_->currentIndex();
  // checkedId() is -1 while no density is checked; that counts as state 0.
  f.density = std::max(0, density_->checkedId());
  f.cohesiveName = cohesiveName_->currentIndex();
  f.liquidity = Text(liquidity_);
  f.unitWeight = Text(unitWeight_);
  f.frictionAngle = Text(friction_);
  f.cohesion = Text(cohesion_);
  f.modulus = Text(modulus_);
  f.coneResistance = Text(cone_);
  f.sptBlows = Text(spt_);
  f.lateral = Text(lateral_);
  return f;
}

// The kind's own names and state are open; the other kind's are greyed.
void TfrmCoLy::followKind() {
  const bool granular = granular_->isChecked();
  // In Qt a child disabled on its own stays disabled when its parent is enabled again, so the
  // names and the liquidity editor are switched along with their groups. The density buttons have
  // no setting of their own and follow densityGroup_.
  granularName_->setEnabled(granular);
  densityGroup_->setEnabled(granular);
  cohesiveGroup_->setEnabled(!granular);
  cohesiveName_->setEnabled(!granular);
  liquidity_->setEnabled(!granular);
}

// Fills position and layer from the editors. On a refused value it shows the message, passes along
// the editor that belongs to the reported field, and returns false, upon which the callers stop
// before touching profile_.
bool TfrmCoLy::readForm(int& position, KSoilLayer& layer) {
  const SoilLayerCheck check = ReadSoilLayerForm(form(), position, layer);
  if (check.ok()) return true;
  QWidget* field = nullptr;
  switch (check.field) {
    case SoilLayerField::Position: field = position_; break;
    case SoilLayerField::Thickness: field = thickness_; break;
    case SoilLayerField::UnitWeight: field = unitWeight_; break;
    case SoilLayerField::FrictionAngle: field = friction_; break;
    case SoilLayerField::Cohesion: field = cohesion_; break;
    case SoilLayerField::Modulus: field = modulus_; break;
    case SoilLayerField::ConeResistance: field = cone_; break;
    case SoilLayerField::SptBlows: field = spt_; break;
    case SoilLayerField::Lateral: field = lateral_; break;
    case SoilLayerField::Liquidity: field = liquidity_; break;
    case SoilLayerField::None: break;
  }
  Refuse(check.message, field);
  return false;
}

void TfrmCoLy::Capnhatdsld() { FillRows(grid_, SoilLayerRows(profile_)); }

// row counts from 1, as Layers does. The grid has more rows than layers: 3 layers give max(2, 3 +
// 1) = 4 rows, so row 4 is ignored and the editors keep their text.
void TfrmCoLy::selectRow(int row) {
  if (row < 1 || static_cast<std::size_t>(row) > profile_.LayerCount()) return;
  grid_->selectRow(row - 1);
  showForm(SoilLayerFormOf(profile_.Layers[static_cast<std::size_t>(row)], row));
}

void TfrmCoLy::BtThemClick() {
  int position = 0;
  KSoilLayer layer;
  if (!readForm(position, layer)) return;
  std::string message;
  if (!AddSoilLayer(profile_, position, layer, message)) {
    if (!message.empty()) ShowNotice(message);
    return;
  }
  Capnhatdsld();
  // Moves on to the next place, so repeated adding builds the profile downwards: after a layer
  // added at 2 the editor shows 3.
  position_->setText(QString::number(position + 1));
}

void TfrmCoLy::btThaydoiClick() {
  int position = 0;
  KSoilLayer layer;
  if (!readForm(position, layer)) return;
  if (ChangeSoilLayer(profile_, position, layer)) Capnhatdsld();
}

// Only the position is parsed, so invalid text in the other editors does not block a deletion.
void TfrmCoLy::btXoaClick() {
  int position = 0;
  if (!ParseInt(Text(position_), position)) {
    Refuse("Sai kiểu dữ liệu thứ tự lớp đất.", position_);
    return;
  }
  if (DeleteSoilLayer(profile_, position)) Capnhatdsld();
}

void TfrmCoLy::btMacdinhClick() {
  const bool granular = granular_->isChecked();
  QComboBox* names = granular ? granularName_ : cohesiveName_;
  const auto values = SoilDefaults(units_, granular, std::max(0, names->currentIndex()));
  if (!values) return;  // fill and peat have no defaults: the editors stay
  // The array order is unit weight, cohesion, friction angle, modulus; cohesion comes before
  // friction, unlike in the form. Thickness, cone resistance, SPT and lateral values are left as
  // typed.
  unitWeight_->setText(Q((*values)[0]));
  cohesion_->setText(Q((*values)[1]));
  friction_->setText(Q((*values)[2]));
  modulus_->setText(Q((*values)[3]));
}

TfrmDnCoLy::TfrmDnCoLy(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmDnCoLy");
  setWindowTitle(QStringLiteral("Số liệu cơ lý chính"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  grid_ = RowGrid(this, "LsMkCL", {"Thứ tự", "Tên MK", "Số lớp đất", "Toạ độ MB", "CĐ nước ngầm"});
  SetHeaders(grid_, ProfileHeaders(model_));
  grid_->setMinimumWidth(520);
  connect(grid_, &QTableWidget::cellClicked, grid_, [this](int row, int) { grid_->selectRow(row); });
  add_ = Button(this, "BtThem", QStringLiteral("&Thêm"));
  change_ = Button(this, "btThaydoi", QStringLiteral("&Sửa"));
  delete_ = Button(this, "btXoa", QStringLiteral("&Xoá"));
  accept_ = Button(this, "btDongy", QStringLiteral("&Nhận"));
  connect(add_, &QPushButton::clicked, this, &TfrmDnCoLy::BtThemClick);
  connect(change_, &QPushButton::clicked, this, &TfrmDnCoLy::btThaydoiClick);
  connect(delete_, &QPushButton::clicked, this, &TfrmDnCoLy::btXoaClick);
  connect(accept_, &QPushButton::clicked, this, &TfrmDnCoLy::btDongyClick);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {add_, change_, delete_, accept_}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  resize(680, 320);
  CapNhatds();
  // Gives the grid a current row from the start, so selectedProfile() returns 1 instead of 0.
  grid_->selectRow(0);
}

void TfrmDnCoLy::CapNhatds() {
  FillRows(grid_, ProfileRows(model_));
  // The position and layer count follow the profiles; only the name, the
  // coordinates and the groundwater level are typed.
  for (int r = 0; r < grid_->rowCount(); ++r)
    for (int c : {0, 2})
      if (QTableWidgetItem* item = grid_->item(r, c)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

// Turns Qt's row into an index of Boreholes, whose profiles start at 1. With no current row, -1
// becomes 0, which btThaydoiClick rejects.
int TfrmDnCoLy::selectedProfile() const { return grid_->currentRow() + 1; }

// The profile is edited in place, so it may be altered even when this returns false; callers pass
// working_ and discard it in that case.
bool TfrmDnCoLy::showLayers(Kmkcl& profile, bool existing) {
  if (editLayers) return editLayers(profile, existing);
  TfrmCoLy layers(model_, profile, existing, this);
  return layers.exec() == QDialog::Accepted;
}

void TfrmDnCoLy::BtThemClick() {
  working_.Layers.clear();
  if (!showLayers(working_, false) || working_.LayerCount() == 0) return;
  // Slot 0 of Boreholes holds no profile. On an empty list it is created first, so that the first
  // profile lands at index 1.
  if (model_.Boreholes.empty()) model_.Boreholes.emplace_back();
  model_.Boreholes.push_back(working_);
  CapNhatds();
}

void TfrmDnCoLy::btThaydoiClick() {
  const int row = selectedProfile();
  if (row < 1 || static_cast<std::size_t>(row) > model_.BoreholeCount()) return;
  // Works on a copy, so a cancelled edit, or one that ends with no layers, leaves the stored
  // profile as it was.
  working_ = model_.Boreholes[static_cast<std::size_t>(row)];
  if (!showLayers(working_, true) || working_.LayerCount() == 0) return;
  ChangeBorehole(model_, row, working_);
  CapNhatds();
  grid_->selectRow(row - 1);
}

void TfrmDnCoLy::btXoaClick() {
  std::string message;
  if (!DeleteBorehole(model_, selectedProfile(), message)) {
    // A refusal may come without a message; then nothing is shown and the list stays.
    if (!message.empty()) ShowNotice(message);
    return;
  }
  CapNhatds();
}

void TfrmDnCoLy::btDongyClick() {
  std::vector<std::array<std::string, 5>> rows;
  // Reads every grid row, the spare ones below the profiles included: 3 profiles give 4 rows, the
  // last one with empty texts unless something was typed there.
  for (int r = 0; r < grid_->rowCount(); ++r) {
    std::array<std::string, 5> row;
    for (int c = 0; c < 5; ++c) row[static_cast<std::size_t>(c)] = Cell(grid_, r, c);
    rows.push_back(row);
  }
  int badRow = 0, badColumn = 0;
  std::string message;
  if (!AcceptProfileRows(model_, rows, badRow, message, &badColumn)) {
    ShowNotice(message);
    // badRow counts from 1 and badColumn from 0, hence the single subtraction. The window stays
    // open on the refused cell.
    grid_->setCurrentCell(badRow - 1, badColumn);
    grid_->setFocus();
    return;
  }
  accept();
}

}  // namespace zeb
