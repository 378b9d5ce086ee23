#include "foundation/ui/tie_beam_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "design/rc/design_data_input.h"
#include "core/ui/form_widgets.h"
#include "foundation/soil.h"
#include "foundation/ui/data_dialog_parts.h"

namespace zeb {
namespace {

using namespace formwidgets;
using namespace foundationform;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A small picture of a preset: a filled square for each held degree of
// freedom, translations on the top row, rotations below.
QIcon PresetIcon(const EndConditions& held) {
  QPixmap picture(28, 20);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  for (int k = 0; k < 6; ++k) {
    const QRect cell(1 + (k % 3) * 9, 1 + (k / 3) * 9, 7, 7);
    painter.setPen(Qt::black);
    painter.setBrush(held[static_cast<std::size_t>(k)] ? QBrush(Qt::black) : QBrush(Qt::white));
    painter.drawRect(cell);
  }
  return QIcon(picture);
}

// "&Đồng ý", the default, and "&Huỷ bỏ".
OkCancel DefaultOkCancel(QDialog* dialog) {
  const OkCancel buttons = MakeOkCancel(dialog);
  buttons.ok->setDefault(true);
  return buttons;
}

}  // namespace

EndConditionGroup::EndConditionGroup(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  auto* grid = new QGridLayout(this);
  for (int k = 0; k < 6; ++k) {
    boxes_[k] = new QCheckBox(QString::fromUtf8(EndConditionCaptions()[k]), this);
    boxes_[k]->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
    grid->addWidget(boxes_[k], k % 3, k / 3);
  }
  auto* presets = new QHBoxLayout;
  for (std::size_t k = 0; k < presets_.size(); ++k) {
    const EndConditionPreset& preset = EndConditionPresets()[k];
    presets_[k] = Button(this, preset.name, QString());
    presets_[k]->setIcon(PresetIcon(preset.held));
    presets_[k]->setIconSize(QSize(28, 20));
    presets_[k]->setToolTip(QString::fromUtf8(preset.name));
    connect(presets_[k], &QPushButton::clicked, this, [this, held = preset.held] {
      for (std::size_t d = 0; d < 6; ++d) boxes_[d]->setChecked(held[d]);
    });
    presets->addWidget(presets_[k]);
  }
  presets->addStretch();
  grid->addLayout(presets, 3, 0, 1, 2);
}

EndConditions EndConditionGroup::held() const {
  EndConditions held{};
  for (std::size_t k = 0; k < 6; ++k) held[k] = boxes_[k]->isChecked();
  return held;
}

TfrmThongsoGiang::TfrmThongsoGiang(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmThongsoGiang");
  setWindowTitle(QStringLiteral("Nhập số liệu thiết kế giằng BTCT"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const TieBeamForm d = TieBeamFormDefaults(model);
  const ConcreteFields concrete = MakeConcreteFields(this, d, ConcreteCodeInForce(model));
  grade_ = concrete.grade, group_ = concrete.group, factor_ = concrete.factor;
  coverA1_ = concrete.coverA1, coverA2_ = concrete.coverA2;
  const BarLimits limits = MakeBarLimits(this, d);
  minRatio_ = limits.minRatio, minDiameter_ = limits.minDiameter, maxDiameter_ = limits.maxDiameter;
  std::vector<std::string> kinds(TieBeamEccentricityItems().begin(), TieBeamEccentricityItems().end());
  kind_ = Combo(this, "cbklt", kinds);
  // Shows "Đúng tâm" with no kind chosen: accepting it so stores kind 0.
  kind_->setCurrentIndex(-1);
  kind_->setPlaceholderText(QString::fromUtf8(kinds[0].c_str()));
  eccentricity_ = Edit(this, "eddlt", Q(d.eccentricity));
  topLevel_ = Edit(this, "edcdg", Q(d.topLevel));
  subgrade_ = Edit(this, "edKn", Q(d.subgrade));
  ends_ = new EndConditionGroup(QStringLiteral("Điều kiện biên cuối dầm móng"), this);
  connect(kind_, &QComboBox::currentIndexChanged, this, &TfrmThongsoGiang::cbkltChange);
  cbkltChange();

  QGroupBox* data = PairGroup(QStringLiteral("Thông số thiết kế"), DesignPairs(concrete, &limits));
  QGroupBox* geometry = PairGroup(QStringLiteral("Thông số hình học"), {{QStringLiteral("Kiểu lệch tâm"), kind_},
                                                                        {QStringLiteral("Độ lệch tâm"), eccentricity_},
                                                                        {QStringLiteral("Cao độ mặt"), topLevel_},
                                                                        {Q(SubgradeModulusLabel(model)), subgrade_}});

  const OkCancel buttons = DefaultOkCancel(this);
  connect(buttons.ok, &QPushButton::clicked, this, &TfrmThongsoGiang::SpeedButton1Click);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(data);
  layout->addWidget(geometry);
  layout->addWidget(ends_);
  layout->addLayout(ButtonRow({}, buttons));
}

void TfrmThongsoGiang::cbkltChange() {
  const int kind = kind_->currentIndex() + 1;
  if (kind == 0) return;
  eccentricity_->setEnabled(TieBeamOffsetTyped(kind));
}

TieBeamForm TfrmThongsoGiang::form() const {
  TieBeamForm f;
  f.grade = grade_->currentIndex() + 1;
  f.group = group_->currentIndex() + 1;
  f.factor = Text(factor_);
  f.coverA1 = Text(coverA1_);
  f.coverA2 = Text(coverA2_);
  f.minRatio = Text(minRatio_);
  f.minDiameter = Text(minDiameter_);
  f.maxDiameter = Text(maxDiameter_);
  f.eccentricityKind = kind_->currentIndex() + 1;
  f.eccentricity = Text(eccentricity_);
  f.topLevel = Text(topLevel_);
  f.subgrade = Text(subgrade_);
  f.held = ends_->held();
  return f;
}

QWidget* TfrmThongsoGiang::fieldWidget(TieBeamField field) const {
  using F = TieBeamField;
  switch (field) {
    case F::Factor: return factor_;
    case F::CoverA1: return coverA1_;
    case F::CoverA2: return coverA2_;
    case F::MinRatio: return minRatio_;
    case F::MinDiameter: return minDiameter_;
    case F::MaxDiameter: return maxDiameter_;
    case F::Eccentricity: return eccentricity_;
    case F::TopLevel: return topLevel_;
    case F::Subgrade: return subgrade_;
    case F::None: break;
  }
  return nullptr;
}

void TfrmThongsoGiang::SpeedButton1Click() {
  const TieBeamCheck check = ReadTieBeamForm(form(), model_.ElementBuffer, model_.CurrentTieBeam);
  if (!check.ok()) {
    Refuse(check.message, fieldWidget(check.field));
    return;
  }
  accept();
}

TfrmThongsoCotMong::TfrmThongsoCotMong(Model&, QWidget* parent) : QDialog(parent) {
  setObjectName("TfrmThongsoCotMong");
  setWindowTitle(QStringLiteral("Nhập Cột BTCT (phân tích đồng thời)"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  grade_ = Combo(this, "cbmbt", ConcreteGradeItems(kCode5574));
  grade_->setCurrentIndex(1);  // "200"
  loadAtTop_ = new QCheckBox(QStringLiteral("Tải trọng đặt trên đỉnh Cột"), this);
  loadAtTop_->setObjectName("ChvtTai");
  offsetX_ = Edit(this, "edex", QStringLiteral("0"));
  offsetY_ = Edit(this, "edey", QStringLiteral("0"));
  rotation_ = Edit(this, "edKn", QStringLiteral("0.1"));
  ends_ = new EndConditionGroup(QStringLiteral("Điều kiện biên đỉnh Cột"), this);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Bê tông mác")));
  top->addWidget(grade_);
  top->addSpacing(24);
  top->addWidget(loadAtTop_);
  top->addStretch();
  QGroupBox* data = PairGroup(QStringLiteral("Thông số hình học cột"), {{QStringLiteral("Độ lệch tâm X"), offsetX_},
                                                                        {QStringLiteral("Độ lệch tâm Y"), offsetY_},
                                                                        {QStringLiteral("Góc xoay"), rotation_}});

  const OkCancel buttons = DefaultOkCancel(this);
  connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(data);
  layout->addWidget(ends_);
  layout->addLayout(ButtonRow({}, buttons));
}

std::array<double, 6> TfrmThongsoCotMong::endConditions() const { return EndConditionValues(ends_->held()); }

std::uint8_t TfrmThongsoCotMong::loadAtTop() const { return loadAtTop_->isChecked() ? 1 : 0; }

}  // namespace zeb
