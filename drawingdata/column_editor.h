#pragma once

// The rules of the column drawing editor: the column stacks of the picked
// frame shown one at a time lying along the view (x is the level, from the
// stack's bottom), the working copy, the drawing list, picking main bars and
// tie zones, and Edit, Add and Delete. The window
// (drawingdata/ui/column_editor_window.h) shows what is held here. No Qt.
//
// Levels of the records are in the model length unit; the view and the
// length fields show whole millimetres, diameters mm. Tables 1-based, entry
// 0 unused.

#include <cstddef>
#include <string>

#include "cad/document.h"
#include "core/model.h"
#include "drawingdata/member_editor.h"

namespace zeb {

class ColumnEditor : public MemberEditor {
 public:
  explicit ColumnEditor(Model& model);

  // Opening as the beam editor: every stack into the drawing list, the
  // stack with Current (else stack 1) shown.
  void Open() override;
  // Shows stack i: the working copy, its fields, the drawing with the floor
  // lines; nothing picked.
  void Show(std::size_t i);
  std::size_t Shown() const override { return EditedStackIndex; }
  // The working copy back in place of the stack with Current (its edits are
  // never dropped by a switch), Current moved to stack i, stack i shown.
  bool Choose(std::size_t i) override;

  void Include(std::size_t i) override { IncludeMember(model_.ColumnStacks, i); }
  void IncludeAll() override { IncludeAllMembers(model_.ColumnStacks); }
  void Exclude(const std::string& drawingListEntry) override {
    ExcludeMemberNamed(model_.ColumnStacks, MemberNameOfEntry(drawingListEntry));
  }
  void ExcludeAll() override { ExcludeAllMembers(model_.ColumnStacks); }
  MemberLists Lists() const override { return ListMembers(model_.ColumnStacks); }

  // Picks (or un-picks) the main bar or tie zone under the point; the floor
  // lines cannot be picked.
  void LeftClick(double x, double y) override;
  void RightClick() override;
  // "&Sửa": the fields into the first selected bar (face 2; shape and hooks
  // kept) or the first picked tie zone. False, with a message naming the
  // field and nothing changed, when the mark or a storey number is not a
  // whole number.
  bool Edit() override;
  // "&Thêm": with a bar picked, a straight bar (shape 1, no hooks, face 2)
  // from the fields appended; otherwise only a redraw. False as Edit.
  bool Add() override;
  void Delete() override;
  // "Chỉnh sửa số liệu": drawn again without the floor lines.
  void Redraw() override { Draw(false); }
  // "&Nhận": the stack shown written back and `<model>.cot` written; with
  // no stack shown nothing is written and true is returned.
  bool Accept() override;
  bool ViewDrawing(const MemberSheetRunner& run) override;

  void VeCot(const KCot& stack);
  void VeGoi(const KCot& stack);
  void VeThep(const KCot& stack);
  void VeThepDai(const KCot& stack);

  bool Enabled(MemberField field) const override;
  bool ReadOnly(MemberField field) const override {
    return field == MemberField::Length && picked_ != PickKind::Zone;
  }
  const char* SwitchingCaption() const override {
    return picked_ == PickKind::Zone ? kSpacingCaption : kLengthCaption;
  }
  PickKind Picked() const override { return picked_; }

  KCot EditedStack;
  std::size_t EditedStackIndex = 0;
  // The stack's own fields, shown only: edCot_ten, edCot_SL, EdCot_vt,
  // edCot_B, edCot_H.
  std::string NameText, QuantityText, PositionText, WidthText, HeightText;

 private:
  void Draw(bool floors);
  double ViewX(double recordLevel) const;
  double Offset() const;

  Model& model_;
  double mm_ = 1;
  PickKind picked_ = PickKind::None;
};

}  // namespace zeb
