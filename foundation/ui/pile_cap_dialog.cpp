#include "foundation/ui/pile_cap_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "design/rc/design_data_input.h"
#include "core/ui/form_widgets.h"
#include "foundation/soil.h"
#include "foundation/ui/data_dialog_parts.h"

namespace zeb {
namespace {

using namespace formwidgets;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A list of names; an empty table leaves it empty with nothing chosen.
template <class Record>
QComboBox* NameList(QWidget* owner, const char* name, const std::vector<Record>& table, int chosen) {
  std::vector<std::string> names;
  for (std::size_t i = 1; i < table.size(); ++i) names.push_back(table[i].Name);
  QComboBox* box = Combo(owner, name, names);
  box->setCurrentIndex(chosen - 1);
  return box;
}

// The offset is typed only for an eccentric kind.
void FollowKind(QComboBox* kind, QLineEdit* offset) {
  const auto follow = [offset](int index) { offset->setEnabled(OffsetIsTyped(index + 1)); };
  QObject::connect(kind, &QComboBox::currentIndexChanged, offset, follow);
  follow(kind->currentIndex());
}

QGroupBox* Group(const QString& title, QGridLayout*& grid) {
  auto* box = new QGroupBox(title);
  grid = new QGridLayout(box);
  return box;
}

}  // namespace

TfrmThongsoCoc::TfrmThongsoCoc(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmThongsoCoc");
  setWindowTitle(QStringLiteral("Nhập số liệu thiết kế móng cọc."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const PileCapForm d = PileCapFormDefaults(model);
  const std::vector<std::string> diameters = BarDiameterItems();

  borehole_ = NameList(this, "cbMuiKhoan", model.Boreholes, d.borehole);
  pileType_ = NameList(this, "cbLoaiCoc", model.PileTypes, d.pileType);
  direction_ = Combo(this, "cbPhuong", PileLayoutItems());
  direction_->setCurrentIndex(d.direction - 1);
  spacing_ = Edit(this, "edKCCoc", Q(d.spacing));
  edge_ = Edit(this, "edKCMep", Q(d.edgeDistance));
  minPiles_ = Edit(this, "edSoCoc", Q(d.minPileCount));
  depth_ = Edit(this, "edChieuSau", Q(d.depth));
  height_ = Edit(this, "edChieuCao", Q(d.initialHeight));
  subgrade_ = Edit(this, "edHeSoNen", Q(d.subgrade));
  moment_ = new QCheckBox(QStringLiteral("Kể đến mô men lệch tâm"), this);
  moment_->setObjectName("chkMomen");
  moment_->setChecked(d.eccentricMoment);
  eccentricityX_ = Combo(this, "cbLTX", EccentricityItemsX());
  eccentricityX_->setCurrentIndex(d.eccentricityX - 1);
  offsetX_ = Edit(this, "edLTX", Q(d.offsetX));
  eccentricityY_ = Combo(this, "cbLTY", EccentricityItemsY());
  eccentricityY_->setCurrentIndex(d.eccentricityY - 1);
  offsetY_ = Edit(this, "edLTY", Q(d.offsetY));
  grade_ = Combo(this, "cbMacBT", ConcreteGradeItems(kCode5574));
  grade_->setCurrentIndex(d.grade - 1);
  factor_ = Edit(this, "edHSDK", Q(d.factor));
  group_ = Combo(this, "cbNhomThep", RebarGroupItems());
  group_->setCurrentIndex(d.group - 1);
  minRatio_ = Edit(this, "edHamLuong", Q(d.minRatio));
  minDiameter_ = Combo(this, "cbDKMin", diameters);
  SetChoice(minDiameter_, Q(d.minDiameter));
  maxDiameter_ = Combo(this, "cbDKMax", diameters);
  SetChoice(maxDiameter_, Q(d.maxDiameter));
  bottomCentroid_ = Edit(this, "edTTDuoi", Q(d.bottomCentroid));
  topCentroid_ = Edit(this, "edTTTren", Q(d.topCentroid));
  FollowKind(eccentricityX_, offsetX_);
  FollowKind(eccentricityY_, offsetY_);

  QGridLayout* grid = nullptr;
  QGroupBox* soil = Group(QStringLiteral("Chỉ tiêu cơ lý và sức chịu tải của cọc."), grid);
  PairGrid pile(grid);
  pile.add(QStringLiteral("Mũi khoan cơ lý"), borehole_);
  pile.add(QStringLiteral("Loại cọc"), pileType_);
  pile.add(QStringLiteral("Phương bố trí"), direction_);
  pile.add(QStringLiteral("Kh.cách cọc (d)"), spacing_);
  pile.add(QStringLiteral("Kh.cách mép (d)"), edge_);
  pile.add(QStringLiteral("Số cọc nhỏ nhất"), minPiles_);

  QGroupBox* geometry = Group(QStringLiteral("Thông số hình học đài"), grid);
  PairGrid cap(grid);
  cap.add(QStringLiteral("Ch.sâu móng"), depth_);
  cap.add(QStringLiteral("Ch.cao ban đầu"), height_);
  // The modulus is typed in the model's own units.
  cap.add(Q(SubgradeModulusLabel(model_)), subgrade_);
  cap.add(QString(), moment_);
  cap.add(QStringLiteral("Lệch tâm X"), eccentricityX_);
  cap.add(QStringLiteral("Độ lệch tâm X"), offsetX_);
  cap.add(QStringLiteral("Lệch tâm Y"), eccentricityY_);
  cap.add(QStringLiteral("Độ lệch tâm Y"), offsetY_);

  QGroupBox* design = Group(QStringLiteral("Thông số thiết kế đài"), grid);
  PairGrid concrete(grid);
  concrete.add(QStringLiteral("Bê tông mác"), grade_);
  concrete.add(QStringLiteral("HSĐK l.việc BT"), factor_);
  concrete.add(QStringLiteral("Nhóm thép dọc"), group_);
  concrete.add(QStringLiteral("H.lượng t.thiểu %"), minRatio_);
  concrete.add(QStringLiteral("ĐK thép nhỏ nhất"), minDiameter_);
  concrete.add(QStringLiteral("ĐK thép lớn nhất"), maxDiameter_);
  concrete.add(QStringLiteral("KC tr.tâm dưới"), bottomCentroid_);
  concrete.add(QStringLiteral("KC tr.tâm trên"), topCentroid_);

  QPushButton* ok = Button(this, "BtnOK", QStringLiteral("&Đồng ý"));
  QPushButton* cancel = Button(this, "BtnCancel", QStringLiteral("&Huỷ bỏ"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TfrmThongsoCoc::BtnOKClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(soil);
  layout->addWidget(geometry);
  layout->addWidget(design);
  layout->addLayout(buttons);
}

PileCapForm TfrmThongsoCoc::form() const {
  PileCapForm f;
  f.borehole = borehole_->currentIndex() + 1;
  f.pileType = pileType_->currentIndex() + 1;
  f.direction = direction_->currentIndex() + 1;
  f.spacing = Text(spacing_);
  f.edgeDistance = Text(edge_);
  f.minPileCount = Text(minPiles_);
  f.depth = Text(depth_);
  f.initialHeight = Text(height_);
  f.subgrade = Text(subgrade_);
  f.eccentricMoment = moment_->isChecked();
  f.eccentricityX = eccentricityX_->currentIndex() + 1;
  f.offsetX = Text(offsetX_);
  f.eccentricityY = eccentricityY_->currentIndex() + 1;
  f.offsetY = Text(offsetY_);
  f.grade = grade_->currentIndex() + 1;
  f.factor = Text(factor_);
  f.group = group_->currentIndex() + 1;
  f.minRatio = Text(minRatio_);
  f.minDiameter = Text(minDiameter_);
  f.maxDiameter = Text(maxDiameter_);
  f.bottomCentroid = Text(bottomCentroid_);
  f.topCentroid = Text(topCentroid_);
  return f;
}

QWidget* TfrmThongsoCoc::fieldWidget(PileCapField field) const {
  switch (field) {
    case PileCapField::Spacing: return spacing_;
    case PileCapField::EdgeDistance: return edge_;
    case PileCapField::Depth: return depth_;
    case PileCapField::InitialHeight: return height_;
    case PileCapField::MinPileCount: return minPiles_;
    case PileCapField::None: break;
  }
  return nullptr;
}

void TfrmThongsoCoc::BtnOKClick() {
  const PileCapCheck check = ReadPileCapForm(form(), model_.CurrentFoundation);
  if (!check.ok()) {
    Refuse(check.message, fieldWidget(check.field));
    return;
  }
  accept();
}

TfrmThongsoCocA::TfrmThongsoCocA(Model& model, QWidget* parent)
    : QDialog(parent), model_(model), shown_(PileCapCheckFormOf(model.CurrentFoundation)) {
  using namespace foundationform;
  setObjectName("TfrmThongsoCocA");
  setWindowTitle(QStringLiteral("Thông số móng"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const PileCapCheckForm& d = shown_;

  borehole_ = NameList(this, "cbmkcl", model.Boreholes, d.borehole);
  pileType_ = NameList(this, "cbLoaicoc", model.PileTypes, d.pileType);
  spacing_ = Edit(this, "eddc", Q(d.spacing));
  edge_ = Edit(this, "eddmep", Q(d.edgeDistance));
  depth_ = Edit(this, "edHs", Q(d.depth));
  direction_ = Combo(this, "cbPhuongbtc", PileLayoutItems());
  direction_->setCurrentIndex(d.direction - 1);
  const ConcreteFields concrete = MakeConcreteFields(this, d);
  grade_ = concrete.grade, group_ = concrete.group, factor_ = concrete.factor;
  coverA1_ = concrete.coverA1, coverA2_ = concrete.coverA2;
  const BarLimits limits = MakeBarLimits(this, d);
  minRatio_ = limits.minRatio, minDiameter_ = limits.minDiameter, maxDiameter_ = limits.maxDiameter;
  // The column's section is the model's: shown, never typed here.
  columnShape_ = Combo(this, "cbTdCot", ColumnShapeItems());
  columnShape_->setCurrentIndex(d.columnShape - 1);
  columnShape_->setEnabled(false);
  columnX_ = Edit(this, "edCotX", Q(d.columnX));
  columnY_ = Edit(this, "edCotY", Q(d.columnY));
  columnX_->setReadOnly(true);
  columnY_->setReadOnly(true);
  offsetX_ = Edit(this, "edex", Q(d.offsetX));
  offsetY_ = Edit(this, "edey", Q(d.offsetY));
  moment_ = new QCheckBox(QStringLiteral("Kể đến mô men lệch tâm"), this);
  moment_->setObjectName("chMlt");
  moment_->setChecked(d.eccentricMoment);

  QGridLayout* grid = nullptr;
  QGroupBox* piles = Group(QStringLiteral("Thông số bố trí cọc"), grid);
  PairGrid layout(grid);
  layout.add(QStringLiteral("Mũi khoan cơ lý"), borehole_);
  layout.add(QStringLiteral("Loại cọc"), pileType_);
  layout.add(QStringLiteral("Khoảng cách (d)"), spacing_);
  layout.add(QStringLiteral("Kh.cách mép (d)"), edge_);
  layout.add(QStringLiteral("Chiều sâu móng"), depth_);
  layout.add(QStringLiteral("Phương bố trí"), direction_);
  QGroupBox* design = PairGroup(QStringLiteral("Thông số thiết kế đài"), DesignPairs(concrete, &limits));
  QGroupBox* geometry = Group(QStringLiteral("Thông số hình học đài"), grid);
  PairGrid cap(grid);
  cap.add(QStringLiteral("Tiết diện cột"), columnShape_);
  cap.add(QString(), moment_);
  columnXLabel_ = cap.add(QStringLiteral("Cột X"), columnX_);
  cap.add(QStringLiteral("Cột Y"), columnY_);
  cap.add(QStringLiteral("Độ lệch tâm X"), offsetX_);
  cap.add(QStringLiteral("Độ lệch tâm Y"), offsetY_);
  connect(columnShape_, &QComboBox::currentIndexChanged, this, &TfrmThongsoCocA::cbTdCotChange);
  cbTdCotChange();

  const OkCancel buttons = MakeOkCancel(this);
  buttons.ok->setDefault(true);
  connect(buttons.ok, &QPushButton::clicked, this, &TfrmThongsoCocA::SpeedButton1Click);
  auto* column = new QVBoxLayout(this);
  column->addWidget(piles);
  column->addWidget(design);
  column->addWidget(geometry);
  column->addLayout(ButtonRow({}, buttons));
}

void TfrmThongsoCocA::cbTdCotChange() {
  const bool round = columnShape_->currentIndex() == 1;
  columnXLabel_->setText(round ? QStringLiteral("Đường kính") : QStringLiteral("Cột X"));
  columnY_->setEnabled(!round);
}

PileCapCheckForm TfrmThongsoCocA::form() const {
  PileCapCheckForm f = shown_;
  f.borehole = borehole_->currentIndex() + 1;
  f.pileType = pileType_->currentIndex() + 1;
  f.direction = direction_->currentIndex() + 1;
  f.spacing = Text(spacing_);
  f.edgeDistance = Text(edge_);
  f.depth = Text(depth_);
  f.grade = grade_->currentIndex() + 1;
  f.group = group_->currentIndex() + 1;
  f.factor = Text(factor_);
  f.coverA1 = Text(coverA1_);
  f.coverA2 = Text(coverA2_);
  f.minRatio = Text(minRatio_);
  f.minDiameter = Text(minDiameter_);
  f.maxDiameter = Text(maxDiameter_);
  f.offsetX = Text(offsetX_);
  f.offsetY = Text(offsetY_);
  f.eccentricMoment = moment_->isChecked();
  return f;
}

QWidget* TfrmThongsoCocA::fieldWidget(PileCapField field) const {
  switch (field) {
    case PileCapField::Spacing: return spacing_;
    case PileCapField::EdgeDistance: return edge_;
    case PileCapField::Depth: return depth_;
    default: return nullptr;
  }
}

void TfrmThongsoCocA::SpeedButton1Click() {
  const PileCapCheck check = ReadPileCapCheckForm(form(), model_.CurrentFoundation);
  if (!check.ok()) {
    Refuse(check.message, fieldWidget(check.field));
    return;
  }
  accept();
}

}  // namespace zeb
