#include "design/steel/ui/steel_design_data_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/notice.h"
#include "core/ui/form_widgets.h"

namespace zeb {

using namespace formwidgets;

TfrmSLDamThep::TfrmSLDamThep(Model& model, const EngineeringTables& tables, int memberKind, QWidget* parent)
    : QDialog(parent), model_(model), tables_(tables) {
  setObjectName("TfrmSLDamThep");
  setWindowTitle(QString::fromStdString(SteelDialogCaption(memberKind)));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const SteelForm d;
  factor_ = Edit(this, "edGm", QString::fromStdString(d.factor));
  lengthX_ = Edit(this, "edmuyx", QString::fromStdString(d.lengthFactorX));
  lengthY_ = Edit(this, "edmuyY", QString::fromStdString(d.lengthFactorY));
  tension_ = Edit(this, "edldk", QString::fromStdString(d.tensionSlenderness));
  compression_ = Edit(this, "edldn", QString::fromStdString(d.compressionSlenderness));
  std::vector<std::string> names;
  for (int r = 1; r <= tables.PlateSteelCount(); ++r) names.push_back(tables.PlateSteelGrades[r].Name);
  grade_ = Combo(this, "cbnct", names);
  strength_ = Edit(this, "EdRkn", QString());
  shear_ = Edit(this, "EdRc", QString());
  modulus_ = Edit(this, "edE", QString());
  for (QLineEdit* e : {strength_, shear_, modulus_}) e->setToolTip(QStringLiteral("Cường độ chịu kéo của cốt thép "));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Hệ số điều kiện làm việc (Gm)"), factor_);
  form->addRow(QStringLiteral("Hệ số chiều dài tính toán trong mặt phẳng (MuyX)"), lengthX_);
  form->addRow(QStringLiteral("Hệ số chiều dài tính toán ngoài mặt phẳng (MuyY)"), lengthY_);
  lengthY_->setToolTip(QString::fromUtf8(kLengthFactorYNote));
  auto* lengthYNote = new QLabel(QString::fromUtf8(kLengthFactorYNote), this);
  lengthYNote->setObjectName("lbMuyYNote");
  lengthYNote->setWordWrap(true);
  form->addRow(lengthYNote);
  form->addRow(QStringLiteral("Độ mảnh giới hạn kéo"), tension_);
  form->addRow(QStringLiteral("Độ mảnh giới hạn nén"), compression_);
  form->addRow(QStringLiteral("Mác thép"), grade_);
  form->addRow(QStringLiteral("Cường độ kéo (nén )"), strength_);
  form->addRow(QStringLiteral("Cường độ chịu cắt "), shear_);
  form->addRow(QStringLiteral("Mô đun đàn hồi"), modulus_);

  const DialogButtons buttons = OkCancelHelp(this);
  connect(buttons.ok, &QPushButton::clicked, this, &TfrmSLDamThep::BtnOKClick);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addSpacing(8);
  layout->addLayout(buttons.row);

  connect(grade_, &QComboBox::currentIndexChanged, this, &TfrmSLDamThep::cbnctChange);
  if (grade_->count() >= kDefaultSteelGrade) grade_->setCurrentIndex(kDefaultSteelGrade - 1);
  cbnctChange(grade_->currentIndex());
}

void TfrmSLDamThep::cbnctChange(int index) {
  const int row = index + 1;
  if (row < 1 || row > tables_.PlateSteelCount()) return;
  const SteelGradeTexts t = SteelGradeFields(tables_.PlateSteelGrades[row], model_.LengthUnit, model_.ForceUnit);
  strength_->setText(QString::fromStdString(t.strength));
  shear_->setText(QString::fromStdString(t.shearStrength));
  modulus_->setText(QString::fromStdString(t.modulus));
}

QLineEdit* TfrmSLDamThep::fieldWidget(SteelField field) const {
  switch (field) {
    case SteelField::Factor: return factor_;
    case SteelField::LengthFactorX: return lengthX_;
    case SteelField::LengthFactorY: return lengthY_;
    case SteelField::TensionSlenderness: return tension_;
    case SteelField::CompressionSlenderness: return compression_;
    case SteelField::Modulus: return modulus_;
    case SteelField::Strength: return strength_;
    case SteelField::ShearStrength: return shear_;
    case SteelField::None: break;
  }
  return nullptr;
}

void TfrmSLDamThep::BtnOKClick() {
  SteelForm f;
  f.factor = Text(factor_);
  f.lengthFactorX = Text(lengthX_);
  f.lengthFactorY = Text(lengthY_);
  f.tensionSlenderness = Text(tension_);
  f.compressionSlenderness = Text(compression_);
  f.strength = Text(strength_);
  f.shearStrength = Text(shear_);
  f.modulus = Text(modulus_);
  const SteelFormCheck check = ReadSteelForm(f, model_.ElementBuffer);
  if (!check.ok()) {
    if (!check.message.empty()) ShowNotice(check.message);
    if (QLineEdit* e = fieldWidget(check.field)) e->setFocus();
    return;
  }
  accept();
}

}  // namespace zeb
