#pragma once

// "Nhập chi tiết bố trí thép Dầm.": the beam drawing editor window (Drawings
// > Edit > Beam). The continuous beams of the picked frame, one drawn at a
// time; the engineer picks and changes bars, supports and stirrup zones and
// chooses the beams to draw; "&Nhận" writes `<model>.dam`. Its rules are
// drawingdata/beam_editor.h.
//
//   TfrmQueryDam_BV window(GlobalModel(), runMemberSheet, &main);
//   window.exec();

#include "drawingdata/beam_editor.h"
#include "drawingdata/ui/member_editor_window.h"

namespace zeb {

class TfrmQueryDam_BV : public MemberEditorWindow {
  Q_OBJECT

 public:
  // `run` starts the member drawing program for "Xem bản vẽ"; without it
  // that command does nothing.
  TfrmQueryDam_BV(Model& model, MemberSheetRunner run = {}, QWidget* parent = nullptr);

  BeamEditor& beamEditor() const { return static_cast<BeamEditor&>(editor()); }
  QLineEdit* edDam_ten() const { return name_; }
  QLineEdit* edDam_SL() const { return quantity_; }
  QLineEdit* edDam_CD() const { return level_; }
  QLineEdit* edDam_B() const { return width_; }
  QLineEdit* edDam_H() const { return height_; }
  QWidget* field(MemberField f) const override;
  QLabel* caption(MemberField f) const override;

 protected:
  void ShowMemberFields() override;
  void TakeMemberFields() override;

 private:
  QLineEdit *name_, *quantity_, *level_, *width_, *height_;
  QLineEdit *supportName_, *supportLeft_, *supportRight_;
  QLabel *supportNameCaption_, *supportLeftCaption_, *supportRightCaption_;
};

}  // namespace zeb
