#include "drawingdata/ui/beam_editor_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace zeb {
namespace {

const MemberWindowTexts kBeamTexts{"frmQueryDam_BV",
                                   "Nhập chi tiết bố trí thép Dầm.",
                                   "lsDam",
                                   "lsDam_BV",
                                   "Đầu thép-Nhịp",
                                   "Cuối thép-Nhịp",
                                   {"1", "2"},
                                   {"Thẳng", "Uốn móc 1 đầu", "Uốn móc 2 đầu"},
                                   true,
                                   MemberField::Hook1};

QLabel* CaptionOf(QGridLayout* grid, int row) {
  return static_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
}

}  // namespace

TfrmQueryDam_BV::TfrmQueryDam_BV(Model& model, MemberSheetRunner run, QWidget* parent)
    : MemberEditorWindow(std::make_unique<BeamEditor>(model), kBeamTexts, std::move(run), parent) {
  auto* beam = new QGroupBox(QStringLiteral("Dầm"), this);
  auto* beamGrid = new QGridLayout(beam);
  name_ = AddEdit(beamGrid, 0, 0, "edDam_ten", "Tên dầm");
  quantity_ = AddEdit(beamGrid, 1, 0, "edDam_SL", "Số lượng");
  level_ = AddEdit(beamGrid, 2, 0, "edDam_CD", "Cao độ");
  width_ = AddEdit(beamGrid, 3, 0, "edDam_B", "Ch.Rộng TD");
  height_ = AddEdit(beamGrid, 4, 0, "edDam_H", "Ch.Cao TD");
  beamGrid->setRowStretch(5, 1);
  width_->setReadOnly(true);
  height_->setReadOnly(true);

  auto* supports = new QGroupBox(QStringLiteral("Gối"), this);
  auto* supportGrid = new QGridLayout(supports);
  supportName_ = AddEdit(supportGrid, 0, 0, "EdGoi_Ten", "Tên trục KT");
  supportLeft_ = AddEdit(supportGrid, 1, 0, "EdGoi_bt", "B.R gối trái");
  supportRight_ = AddEdit(supportGrid, 2, 0, "EdGoi_bp", "B.R gối phải");
  supportGrid->setRowStretch(3, 1);
  supportNameCaption_ = CaptionOf(supportGrid, 0);
  supportLeftCaption_ = CaptionOf(supportGrid, 1);
  supportRightCaption_ = CaptionOf(supportGrid, 2);

  Assemble(beam, supports);
}

QWidget* TfrmQueryDam_BV::field(MemberField f) const {
  switch (f) {
    case MemberField::SupportName: return supportName_;
    case MemberField::SupportLeft: return supportLeft_;
    case MemberField::SupportRight: return supportRight_;
    default: return MemberEditorWindow::field(f);
  }
}

QLabel* TfrmQueryDam_BV::caption(MemberField f) const {
  switch (f) {
    case MemberField::SupportName: return supportNameCaption_;
    case MemberField::SupportLeft: return supportLeftCaption_;
    case MemberField::SupportRight: return supportRightCaption_;
    default: return MemberEditorWindow::caption(f);
  }
}

void TfrmQueryDam_BV::ShowMemberFields() {
  const BeamEditor& e = beamEditor();
  name_->setText(QString::fromStdString(e.NameText));
  quantity_->setText(QString::fromStdString(e.QuantityText));
  level_->setText(QString::fromStdString(e.LevelText));
  width_->setText(QString::fromStdString(e.WidthText));
  height_->setText(QString::fromStdString(e.HeightText));
  supportName_->setText(QString::fromStdString(e.Fields.SupportName));
  supportLeft_->setText(QString::fromStdString(e.Fields.SupportLeft));
  supportRight_->setText(QString::fromStdString(e.Fields.SupportRight));
  for (MemberField f : {MemberField::SupportName, MemberField::SupportLeft, MemberField::SupportRight})
    field(f)->setEnabled(e.Enabled(f));
}

void TfrmQueryDam_BV::TakeMemberFields() {
  BeamEditor& e = beamEditor();
  e.NameText = name_->text().toStdString();
  e.QuantityText = quantity_->text().toStdString();
  e.LevelText = level_->text().toStdString();
  e.Fields.SupportName = supportName_->text().toStdString();
  e.Fields.SupportLeft = supportLeft_->text().toStdString();
  e.Fields.SupportRight = supportRight_->text().toStdString();
}

}  // namespace zeb
