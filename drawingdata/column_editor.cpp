/*
 * Edits one column stack at a time in a working copy, EditedStack, drawn lying down with levels
 * along x. Show loads the copy, LeftClick flags a main bar or tie zone and fills Fields, and Edit
 * and Add read those fields back into the copy before a redraw. Choose and Accept put the copy
 * back into the model; Show alone would discard it. The stack's own texts, such as name and
 * quantity, are never read back, so switching stacks cannot fail on a bad field.
 */
#include "drawingdata/column_editor.h"

#include <algorithm>
#include <cmath>

#include "cad/draw.h"
#include "core/numbers.h"
#include "core/text.h"
#include "drawingdata/member_files.h"

namespace zeb {
namespace {

constexpr int kMillimetres = 3;
// The layers of a column's bars the drawing has: 1 on the faces, 2 an
// inner pair of lines, 3 the centre line (the list offers a fourth, which
// would be drawn nowhere).
constexpr int kColumnBarLayers = 3;

// Height of a bar band: layer 1 alternates 750 and 800 by the row's parity
// so that overlapping bars (a lap) stay apart; layers 2 and 3 at 1500 and
// 2250; any other layer in a band of its own at 3000.
double StackBarHeight(int layer, std::size_t row) {
  switch (layer) {
    case 1: return row % 2 ? 750 : 800;
    case 2: return 1500;
    case 3: return 2250;
    default: return 3000;
  }
}

}  // namespace

ColumnEditor::ColumnEditor(Model& model) : model_(model) {
  mm_ = LengthUnitFactorSingle(model.LengthUnit, kMillimetres);
}

void ColumnEditor::Open() {
  const std::size_t shown = OpenMemberList(model_.ColumnStacks);
  if (shown) Show(shown);
}

void ColumnEditor::Show(std::size_t i) {
  if (i < 1 || i > model_.ColumnStackCount()) return;
  EditedStack = model_.ColumnStacks[i];
  EditedStackIndex = i;
  ClearRowFlags(EditedStack.MainBars, &BarRow::Selected);
  ClearRowFlags(EditedStack.TieZones, &StirrupZone::Picked);
  NameText = EditedStack.Name;
  QuantityText = std::to_string(EditedStack.Quantity);
  PositionText = FloatToField(3, EditedStack.AxisU);
  // A stack without segments has no Segments[1] to read, so an empty section stands in for it.
  const KSection first = EditedStack.SegmentCount() ? EditedStack.Segments[1].Section : KSection{};
  WidthText = FloatToField(3, first.Width);
  HeightText = FloatToField(3, first.Depth);
  picked_ = PickKind::None;
  Draw(true);
}

bool ColumnEditor::Choose(std::size_t i) {
  std::vector<KCot>& stacks = model_.ColumnStacks;
  // Checked before the write-back, so a bad index changes neither the model nor the copy.
  if (i < 1 || i >= stacks.size()) return false;
  // Must precede Show, which replaces EditedStack.
  WriteBackMember(stacks, EditedStack, i);
  Show(i);
  return true;
}

double ColumnEditor::Offset() const { return StackPositionOffset(EditedStack, model_.FrameOriginZ); }

// Adds the stack's bottom to the distance above it: with the bottom at 3.6 m, a position 1.2 m up
// is drawn at x = 4800.
double ColumnEditor::ViewX(double recordLevel) const {
  const double bottom = EditedStack.SegmentCount() ? EditedStack.Segments[1].BottomLevel : 0.0;
  return ViewMillimetres(bottom, mm_) + ViewMillimetres(recordLevel + Offset(), mm_);
}

// Tie zones are drawn each time and the floor lines are optional, the reverse of the beam editor,
// where the zones are the optional part.
void ColumnEditor::Draw(bool floors) {
  View.Reset();
  SetupDrawingStyles(View, 4000);
  VeCot(EditedStack);
  if (floors) VeGoi(EditedStack);
  VeThep(EditedStack);
  VeThepDai(EditedStack);
}

void ColumnEditor::VeCot(const KCot& stack) {
  for (std::size_t j = 1; j < stack.Segments.size(); ++j) {
    const double bottom = ViewMillimetres(stack.Segments[j].BottomLevel, mm_);
    const double top = ViewMillimetres(stack.Segments[j].TopLevel, mm_);
    CadRef ref = 0;
    DrawLine(View, ref, bottom, 0, 0, top, 0, 0);
    PaintEntity(View, ref, 1);
    DrawDimension(View, ref, bottom, -600, top, -600, bottom, -1000);
    PaintEntity(View, ref, 1);
  }
}

// Draws the bottom of segment 1 and then the top of each segment, so three segments give four
// floor lines.
void ColumnEditor::VeGoi(const KCot& stack) {
  for (std::size_t j = 0; j < stack.Segments.size(); ++j) {
    // A table holding only the unused entry 0 has no segment 1 whose bottom could be drawn.
    if (j == 0 && stack.Segments.size() < 2) break;
    const double x = ViewMillimetres(j == 0 ? stack.Segments[1].BottomLevel : stack.Segments[j].TopLevel, mm_);
    CadRef ref = 0;
    DrawLine(View, ref, x, -250, 0, x, 250, 0);
    PaintEntity(View, ref, 6);
    // The bottom line has no segment of its own and shares number 1 with the top of segment 1.
    TagEntity(View, ref, kTagSupport, j == 0 ? 1 : j);
  }
}

void ColumnEditor::VeThep(const KCot& stack) {
  for (std::size_t k = 1; k < stack.MainBars.size(); ++k) {
    const BarRow& bar = stack.MainBars[k];
    DrawMemberBar(View, k, bar, ViewX(bar.StartU), ViewX(bar.EndU), StackBarHeight(bar.Layer, k), mm_, "");
  }
}

void ColumnEditor::VeThepDai(const KCot& stack) {
  for (std::size_t k = 1; k < stack.TieZones.size(); ++k)
    DrawMemberZone(View, k, stack.TieZones[k], ViewX(stack.TieZones[k].StartU), ViewX(stack.TieZones[k].EndU));
}

void ColumnEditor::LeftClick(double x, double y) {
  // The beam editor passes true here and handles supports; floor lines are not picked, so only
  // bars and zones are handled below.
  const PickResult pick = PickMemberEntity(View, x, y, false);
  picked_ = pick.kind;
  const std::uint8_t on = pick.kind != PickKind::None ? 1 : 0;
  if (pick.hit == PickKind::Bar && pick.row < EditedStack.MainBars.size()) {
    if (on) PickOnlyRow(EditedStack.MainBars, pick.row, &BarRow::Selected);
    BarRow& bar = EditedStack.MainBars[pick.row];
    bar.Selected = on;
    // An un-picked row only loses its flag; the fields keep their texts.
    if (!on) return;
    const std::vector<double> lengths = StackStoreyLengths(EditedStack);
    const double start = bar.StartU + Offset();
    // The end comes from the start plus Length, not from EndU, because Length can include a lap
    // that EndU leaves out: a bar over a 3.6 m storey with a 0.6 m lap ends at 4.2 m, in the
    // storey above.
    FillBarFields(Fields, bar, LocateStart(lengths, start), LocateEnd(lengths, start + bar.Length, true), mm_);
    Fields.ShapeItem = 0;
  } else if (pick.hit == PickKind::Zone && pick.row < EditedStack.TieZones.size()) {
    if (on) PickOnlyRow(EditedStack.TieZones, pick.row, &StirrupZone::Picked);
    StirrupZone& zone = EditedStack.TieZones[pick.row];
    zone.Picked = on;
    if (!on) return;
    Fields.Mark = std::to_string(zone.Mark);
    Fields.Diameter = GeneralNumberText(zone.Diameter);
    // The Length field carries the spacing while a zone is picked, in millimetres where the record
    // has centimetres: 20 becomes 200. ReadOnly opens the field for that case.
    Fields.Length = MillimetreText(std::nearbyint(zone.Spacing * 10.0));
  }
}

void ColumnEditor::RightClick() {
  ClearHighlights(View);
  ClearRowFlags(EditedStack.MainBars, &BarRow::Selected);
  ClearRowFlags(EditedStack.TieZones, &StirrupZone::Picked);
  picked_ = PickKind::None;
}

bool ColumnEditor::Edit() {
  if (picked_ == PickKind::Bar) {
    BarInput input;
    // All fields are checked before a bar is looked up, so a refusal changes nothing.
    if (!ReadBarInput(Fields, mm_, "Đầu thép-Tầng", "Cuối thép-Tầng", kColumnBarLayers, input)) return false;
    auto bar = std::find_if(EditedStack.MainBars.begin() + 1, EditedStack.MainBars.end(),
                            [](const BarRow& b) { return b.Selected != 0; });
    // Finding no flagged bar, as after Delete, is no failure: Edit then only redraws and returns
    // true.
    if (bar != EditedStack.MainBars.end()) {
      PlaceBar(*bar, input, StackStoreyLengths(EditedStack), 0, Offset(), false);
      // Set whatever face the bar had before, so editing a bar can also move it to another face.
      bar->Face = 2;
      Fields.Length = MillimetreText(ViewMillimetres(bar->Length, mm_));
    }
  } else if (picked_ == PickKind::Zone) {
    auto zone = std::find_if(EditedStack.TieZones.begin() + 1, EditedStack.TieZones.end(),
                             [](const StirrupZone& z) { return z.Picked != 0; });
    if (zone != EditedStack.TieZones.end()) {
      int mark = 0;
      double diameter = 0;
      // Both values are read before either is stored, so the zone is never half changed.
      if (!ReadIntegerField(Fields.Mark, "Số hiệu thép", mark, 0) || !ReadDiameterField(Fields.Diameter, diameter))
        return false;
      zone->Mark = static_cast<std::uint32_t>(mark);
      zone->Diameter = static_cast<float>(diameter);
      const double spacing = LenientNumber(Fields.Length) / 10;
      // Zero or less falls back to 20 cm. The zone keeps its flag, so it can be edited again
      // without a new click.
      zone->Spacing = spacing > 0 ? static_cast<float>(spacing) : 20.0f;
    }
  }
  // Drawn without the floor lines, which come back when Show runs again.
  Draw(false);
  return true;
}

bool ColumnEditor::Add() {
  // The picked bar only opens the way for adding; the new row is built from the fields, and with
  // no bar picked the call still returns true.
  if (picked_ == PickKind::Bar) {
    BarInput input;
    if (!ReadBarInput(Fields, mm_, "Đầu thép-Tầng", "Cuối thép-Tầng", kColumnBarLayers, input)) return false;
    BarRow bar;  // straight, no hooks, nothing picked
    bar.Shape = 1;
    bar.Face = 2;
    PlaceBar(bar, input, StackStoreyLengths(EditedStack), 0, Offset(), true);
    Fields.Length = MillimetreText(ViewMillimetres(bar.Length, mm_));
    // Keeps entry 0 unused: the first real bar has to stand at index 1, where VeThep starts.
    if (EditedStack.MainBars.empty()) EditedStack.MainBars.emplace_back();
    EditedStack.MainBars.push_back(bar);
  }
  Draw(false);
  return true;
}

void ColumnEditor::Delete() {
  std::vector<BarRow>& bars = EditedStack.MainBars;
  // Starts behind the unused entry 0, or at the end when the table is empty.
  auto first = std::find_if(bars.begin() + (bars.empty() ? 0 : 1), bars.end(),
                            [](const BarRow& b) { return b.Selected != 0; });
  if (first == bars.end()) return;
  // Later rows move down by one, which also swaps their heights between 750 and 800 in layer 1, as
  // those go by the row's parity.
  bars.erase(first);
  Draw(false);
}

bool ColumnEditor::Accept() {
  if (EditedStackIndex < 1 || EditedStackIndex > model_.ColumnStackCount()) return true;
  WriteBackMember(model_.ColumnStacks, EditedStack, EditedStackIndex);
  return WriteColumnMemberFile(model_);
}

bool ColumnEditor::ViewDrawing(const MemberSheetRunner& run) {
  // Needs its own test for a shown stack, because Accept returns true without writing a file when
  // there is none.
  if (EditedStackIndex < 1 || !Accept()) return false;
  return ShowMemberDrawing(MemberFilePath(model_.ModelPath, ".cot"), model_.WorkingDir, "_cot.dxf", run, View);
}

bool ColumnEditor::Enabled(MemberField field) const {
  switch (picked_) {
    case PickKind::Bar:
      // The order of MemberField decides which fields belong to a bar. The hooks are taken out
      // because Edit keeps a bar's hooks and Add makes straight bars.
      return field <= MemberField::EndDistance && field != MemberField::Hook1 && field != MemberField::Hook2;
    case PickKind::Zone:
      return field == MemberField::Mark || field == MemberField::Diameter || field == MemberField::Length;
    default:
      return false;
  }
}

}  // namespace zeb
