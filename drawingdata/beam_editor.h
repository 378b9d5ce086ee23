#pragma once

// The rules of the beam drawing editor: the continuous beams of the picked
// frame shown one at a time as a schematic elevation in millimetres, the
// working copy that every edit changes, the drawing list, picking bars,
// supports and stirrup zones, and Edit, Add and Delete. The window
// (drawingdata/ui/beam_editor_window.h) shows the texts and states held here
// and calls these routines; it decides nothing itself. No Qt.
//
// Lengths of the records are in the model length unit; the view and the
// length fields show whole millimetres, diameters mm. Tables 1-based, entry
// 0 unused.

#include <cstddef>
#include <string>

#include "cad/document.h"
#include "core/model.h"
#include "drawingdata/member_editor.h"

namespace zeb {

class BeamEditor : public MemberEditor {
 public:
  explicit BeamEditor(Model& model);

  // Opening: every beam into the drawing list and the beam to show (the
  // first with Current, else beam 1) shown. Nothing shown without beams.
  void Open() override;
  // Shows beam i: the working copy, the beam's fields, the drawing; nothing
  // picked, every bar and support field disabled.
  void Show(std::size_t i);
  // The beam's own fields (name, quantity, level) into the working copy, the
  // copy back in place of the beam with Current, Current moved to beam i and
  // beam i copied anew. False, with a message naming the field and nothing
  // changed, when the quantity is not a whole number 0..255 or the level not
  // a number.
  bool WriteBack(std::size_t i);
  // A click on beam i of the list: write back, then show it. False as
  // WriteBack (the beam shown stays).
  bool Choose(std::size_t i) override;

  // The drawing list: ">" (and a double-click in the beam list), ">>", "<"
  // (and a double-click in the drawing list) with the chosen entry's text,
  // "<<".
  void Include(std::size_t i) override { IncludeMember(model_.ContinuousBeams, i); }
  void IncludeAll() override { IncludeAllMembers(model_.ContinuousBeams); }
  void Exclude(const std::string& drawingListEntry) override {
    ExcludeMemberNamed(model_.ContinuousBeams, MemberNameOfEntry(drawingListEntry));
  }
  void ExcludeAll() override { ExcludeAllMembers(model_.ContinuousBeams); }
  MemberLists Lists() const override { return ListMembers(model_.ContinuousBeams); }

  // Left click at a drawing point: picks (or un-picks) the bar, support or
  // zone under it and fills the fields of what is picked.
  void LeftClick(double x, double y) override;
  // Right click: nothing picked any more, no highlight.
  void RightClick() override;

  // "&Sửa": the fields into the picked rows, then the drawing anew. False,
  // with a message naming the field and nothing changed, when a whole-number
  // field (mark, span numbers) is not one.
  bool Edit() override;
  // "&Thêm": a main bar from the fields appended (face 2); drawn without the
  // zones. False as Edit.
  bool Add() override;
  // "&Xoá": the first selected main bar removed; the drawing anew.
  void Delete() override;
  // The shape list: "Thẳng" zeroes both hook fields, "Uốn móc 1 đầu" the
  // left one.
  void ShapeChanged(int item) override;
  // "Chỉnh sửa số liệu": drawn again without the zones.
  void Redraw() override { Draw(false); }

  // "&Nhận": writes the beam shown back and writes the member file. False
  // (the window stays open) when the write-back or the file fails.
  bool Accept() override;
  // "Xem bản vẽ": the member file, the hand-over and the program's drawing
  // into the view (see ShowMemberDrawing).
  bool ViewDrawing(const MemberSheetRunner& run) override;

  // The drawing steps, each for the beam given, into the view's document.
  void VeDam(const KDamlt& beam);
  void VeGoi(const KDamlt& beam);
  void VeThep(const KDamlt& beam);
  void VeThepDai(const KDamlt& beam);

  bool Enabled(MemberField field) const override;
  const char* SwitchingCaption() const override {
    return picked_ == PickKind::Zone ? kSpacingCaption : kHookCaption;
  }
  PickKind Picked() const override { return picked_; }
  std::size_t Shown() const override { return EditedBeamIndex; }

  KDamlt EditedBeam;
  std::size_t EditedBeamIndex = 0;
  // The beam's own fields: edDam_ten, edDam_SL, edDam_CD, edDam_B, edDam_H.
  std::string NameText, QuantityText, LevelText, WidthText, HeightText;

 private:
  // Clears the view and draws the working copy (zones too when asked).
  void Draw(bool zones);
  // The distance of a record position from the beam's left end, in mm.
  double ViewX(double recordU) const;
  void FillBar(const BarRow& bar);
  std::vector<double> Lengths() const;
  // Record position to distance from the beam's left end.
  double Offset() const;

  Model& model_;
  double mm_ = 1;
  PickKind picked_ = PickKind::None;
};

}  // namespace zeb
