#include "drawingdata/ui/column_editor_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace zeb {
namespace {

const MemberWindowTexts kColumnTexts{"frmQueryCot_BV",
                                     "Chi tiết bố trí thép Cột",
                                     "lsCot",
                                     "lsCot_BV",
                                     "Đầu thép-Tầng",
                                     "Cuối thép-Tầng",
                                     {"4", "6", "8", "10"},
                                     {"Thẳng"},
                                     false,
                                     MemberField::Length};

}  // namespace

TfrmQueryCot_BV::TfrmQueryCot_BV(Model& model, MemberSheetRunner run, QWidget* parent)
    : MemberEditorWindow(std::make_unique<ColumnEditor>(model), kColumnTexts, std::move(run), parent) {
  auto* column = new QGroupBox(QStringLiteral("Cột"), this);
  auto* grid = new QGridLayout(column);
  name_ = AddEdit(grid, 0, 0, "edCot_ten", "Tên cột");
  quantity_ = AddEdit(grid, 1, 0, "edCot_SL", "Số lượng cột");
  position_ = AddEdit(grid, 2, 0, "EdCot_vt", "Vị trí cột");
  width_ = AddEdit(grid, 3, 0, "edCot_B", "Chiều rộng TD");
  height_ = AddEdit(grid, 4, 0, "edCot_H", "Chiều cao TD");
  axisName_ = AddEdit(grid, 5, 0, "edCot_TKT", "Tên trục KT");
  axisOffset_ = AddEdit(grid, 6, 0, "edCot_dlt", "Độ lệch trục");
  grid->setRowStretch(7, 1);
  // Shown only: nothing typed here is taken back.
  for (QLineEdit* e : {name_, quantity_, position_, width_, height_, axisName_, axisOffset_}) e->setReadOnly(true);
  Assemble(column, nullptr);
}

void TfrmQueryCot_BV::ShowMemberFields() {
  const ColumnEditor& e = columnEditor();
  name_->setText(QString::fromStdString(e.NameText));
  quantity_->setText(QString::fromStdString(e.QuantityText));
  position_->setText(QString::fromStdString(e.PositionText));
  width_->setText(QString::fromStdString(e.WidthText));
  height_->setText(QString::fromStdString(e.HeightText));
}

}  // namespace zeb
