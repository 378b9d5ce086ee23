#pragma once

// "Chi tiết bố trí thép Cột": the column drawing editor window (Drawings >
// Edit > Column). The column stacks of the picked frame, one drawn at a
// time lying along the view; the engineer picks and changes main bars and
// tie zones and chooses the stacks to draw; "&Nhận" writes `<model>.cot`.
// Its rules are drawingdata/column_editor.h.
//
//   TfrmQueryCot_BV window(GlobalModel(), runMemberSheet, &main);
//   window.exec();

#include "drawingdata/column_editor.h"
#include "drawingdata/ui/member_editor_window.h"

namespace zeb {

class TfrmQueryCot_BV : public MemberEditorWindow {
  Q_OBJECT

 public:
  // `run` starts the member drawing program for "Xem bản vẽ"; without it
  // that command does nothing.
  TfrmQueryCot_BV(Model& model, MemberSheetRunner run = {}, QWidget* parent = nullptr);

  ColumnEditor& columnEditor() const { return static_cast<ColumnEditor&>(editor()); }
  QLineEdit* edCot_ten() const { return name_; }
  QLineEdit* edCot_SL() const { return quantity_; }
  QLineEdit* EdCot_vt() const { return position_; }
  QLineEdit* edCot_B() const { return width_; }
  QLineEdit* edCot_H() const { return height_; }
  QLineEdit* edCot_TKT() const { return axisName_; }
  QLineEdit* edCot_dlt() const { return axisOffset_; }

 protected:
  void ShowMemberFields() override;

 private:
  QLineEdit *name_, *quantity_, *position_, *width_, *height_, *axisName_, *axisOffset_;
};

}  // namespace zeb
