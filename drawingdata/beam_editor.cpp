/*
 * Edits one continuous beam at a time in a working copy, EditedBeam, and draws it as a schematic
 * elevation. Show copies a beam out of the model, LeftClick flags a row of the copy and fills
 * Fields from it, and Edit, Add and Delete change the copy and draw it again. These edits reach
 * the model only through WriteBack, which Choose and Accept call; Show on its own overwrites the
 * copy and drops them. Bars, supports and zones are drawn with their row numbers, which is how a
 * click finds its row again.
 */
#include "drawingdata/beam_editor.h"

#include <algorithm>
#include <cmath>

#include "cad/draw.h"
#include "core/numbers.h"
#include "core/text.h"
#include "drawingdata/member_files.h"

namespace zeb {
namespace {

constexpr int kMillimetres = 3;
// The layers of a beam's bars the list offers: 1 top, 2 second top, 3
// second bottom, 4 bottom.
constexpr int kBeamBarLayers = 4;

// Height of a bar band by layer (1, 2 above the beam line, 3, 4 below) and
// face (1 to 3 away from the line); values outside take the nearest band.
double BarBandHeight(int layer, int face) {
  // The steps of 750 give each of the twelve bands a height of its own: layer 1 face 3 lies at 750
  // + 2 * 750 = 2250, just under layer 2 at 3000, and layer 4 face 3 at -3250 - 1500 = -4750.
  static const double firstFace[] = {750, 3000, -1000, -3250};
  layer = std::clamp(layer, 1, 4);
  face = std::clamp(face, 1, 3);
  const double step = layer <= 2 ? 750 : -750;
  return firstFace[layer - 1] + step * (face - 1);
}

// The hooks of the fields, and the shape they make: straight, one hook or
// two, whatever the shape list shows.
void SetHooks(BarRow& bar, const BarInput& input) {
  bar.StartHook = input.startHook;
  bar.EndHook = input.endHook;
  // Each nonzero hook adds one: a single hook gives shape 2 at whichever end it is, two give 3, so
  // shape and hooks cannot disagree.
  bar.Shape = static_cast<std::uint8_t>(1 + (input.startHook != 0) + (input.endHook != 0));
}

}  // namespace

BeamEditor::BeamEditor(Model& model) : model_(model) {
  // Read once, so the editor works in the length unit the model has at construction.
  mm_ = LengthUnitFactorSingle(model.LengthUnit, kMillimetres);
}

void BeamEditor::Open() {
  const std::size_t shown = OpenMemberList(model_.ContinuousBeams);
  if (shown) Show(shown);
}

void BeamEditor::Show(std::size_t i) {
  // Entry 0 of the table is unused, so index 0 is refused like one past the last beam.
  if (i < 1 || i > model_.ContinuousBeamCount()) return;
  EditedBeam = model_.ContinuousBeams[i];
  EditedBeamIndex = i;
  // Flags that came along with the copied beam are dropped, since picked_ starts at None and the
  // two must agree.
  ClearRowFlags(EditedBeam.MainBars, &BarRow::Selected);
  ClearRowFlags(EditedBeam.Supports, &BeamSupport::Picked);
  ClearRowFlags(EditedBeam.StirrupZones, &StirrupZone::Picked);
  NameText = EditedBeam.Name;
  QuantityText = std::to_string(EditedBeam.Quantity);
  LevelText = FloatToField(3, EditedBeam.Level);
  WidthText = FloatToField(3, EditedBeam.Section.Width);
  HeightText = FloatToField(3, EditedBeam.Section.Depth);
  picked_ = PickKind::None;
  Draw(true);
}

bool BeamEditor::WriteBack(std::size_t i) {
  std::vector<KDamlt>& beams = model_.ContinuousBeams;
  if (i < 1 || i >= beams.size()) return false;
  int quantity = 0;
  double level = 0;
  // Both fields are read into locals before anything is stored, so a bad level leaves name and
  // quantity untouched too. The range 0 to 255 is what makes the cast to one byte below lossless.
  if (!ReadIntegerField(QuantityText, "Số lượng", quantity, 0, 255) || !ReadNumberField(LevelText, "Cao độ", level))
    return false;
  EditedBeam.Name = NameText;
  EditedBeam.Level = static_cast<float>(level);
  EditedBeam.Quantity = static_cast<std::uint8_t>(quantity);
  // The copy replaces the beam with Current, which need not be beam i, hence the fresh copy
  // afterwards. EditedBeamIndex is not moved here; Show does that.
  WriteBackMember(beams, EditedBeam, i);
  EditedBeam = beams[i];
  return true;
}

bool BeamEditor::Choose(std::size_t i) {
  // Must come before Show, which overwrites both the working copy and the field texts.
  if (!WriteBack(i)) return false;
  Show(i);
  return true;
}

std::vector<double> BeamEditor::Lengths() const { return BeamSpanLengths(EditedBeam); }

double BeamEditor::Offset() const { return BeamPositionOffset(EditedBeam, model_.FrameOriginX); }

// Adds the left end's place in the frame to the distance from that end. With span 1's left joint
// at 5 m and an extension of 0.2 m the end lies at 4800 mm, so a position 1.5 m along the beam is
// drawn at 6300.
double BeamEditor::ViewX(double recordU) const {
  double leftEnd = 0;
  if (EditedBeam.SpanCount() >= 1) leftEnd = EditedBeam.Spans[1].LeftJoint.PlaneU - EditedBeam.LeftExtension;
  return ViewMillimetres(leftEnd, mm_) + ViewMillimetres(recordU + Offset(), mm_);
}

// Rebuilds the whole view from the working copy, so row numbers and highlights follow the current
// tables after each edit.
void BeamEditor::Draw(bool zones) {
  View.Reset();
  SetupDrawingStyles(View, 4000);
  VeDam(EditedBeam);
  VeGoi(EditedBeam);
  VeThep(EditedBeam);
  if (zones) VeThepDai(EditedBeam);
}

void BeamEditor::VeDam(const KDamlt& beam) {
  for (std::size_t m = 1; m < beam.Spans.size(); ++m) {
    // Joints and support axes are frame coordinates and only change unit; bar and zone positions
    // have another origin and go through ViewX. Both end on the same x scale.
    const double left = ViewMillimetres(beam.Spans[m].LeftJoint.PlaneU, mm_);
    const double right = ViewMillimetres(beam.Spans[m].RightJoint.PlaneU, mm_);
    CadRef ref = 0;
    DrawLine(View, ref, left, 0, 0, right, 0, 0);
    PaintEntity(View, ref, 1);
    DrawDimension(View, ref, left, -600, right, -600, left, -1000);
    PaintEntity(View, ref, 1);
  }
}

void BeamEditor::VeGoi(const KDamlt& beam) {
  for (std::size_t k = 1; k < beam.Supports.size(); ++k) {
    const BeamSupport& support = beam.Supports[k];
    const double axis = ViewMillimetres(support.AxisU, mm_);
    CadRef ref = 0;
    DrawLine(View, ref, axis, -250, 0, axis, 250, 0);
    PaintEntity(View, ref, 6);
    TagEntity(View, ref, kTagSupport, k);
    // Taken from the flag, so a picked support stays highlighted when Edit draws the view again.
    if (CadEntity* line = View.Find(ref)) line->highlight = support.Picked != 0;
    DrawDimension(View, ref, ViewMillimetres(support.LeftFace, mm_), -450, axis, -450, axis, -750);
    PaintEntity(View, ref, 1);
  }
}

void BeamEditor::VeThep(const KDamlt& beam) {
  for (std::size_t k = 1; k < beam.MainBars.size(); ++k) {
    const BarRow& bar = beam.MainBars[k];
    DrawMemberBar(View, k, bar, ViewX(bar.StartU), ViewX(bar.EndU), BarBandHeight(bar.Layer, bar.Face), mm_,
                  "Arial");
  }
}

void BeamEditor::VeThepDai(const KDamlt& beam) {
  for (std::size_t k = 1; k < beam.StirrupZones.size(); ++k)
    DrawMemberZone(View, k, beam.StirrupZones[k], ViewX(beam.StirrupZones[k].StartU),
                   ViewX(beam.StirrupZones[k].EndU));
}

void BeamEditor::FillBar(const BarRow& bar) {
  const std::vector<double> lengths = Lengths();
  // LocateStart and LocateEnd measure from span 1's left joint, not from the beam's end, so the
  // extension comes off: a bar starting at the end of a 0.2 m extension is passed as -0.2.
  const double toSpanOne = Offset() - EditedBeam.LeftExtension;
  FillBarFields(Fields, bar, LocateStart(lengths, bar.StartU + toSpanOne), LocateEnd(lengths, bar.EndU + toSpanOne),
                mm_);
  // List items count from 0, shapes from 1.
  Fields.ShapeItem = bar.Shape - 1;
  Fields.Hook1 = MillimetreText(ViewMillimetres(bar.StartHook, mm_));
  Fields.Hook2 = MillimetreText(ViewMillimetres(bar.EndHook, mm_));
}

// pick.hit tells what lies under the point, pick.kind what is picked afterwards: None when the
// click un-picks. Un-picking clears the row's flag but leaves the field texts as they are.
void BeamEditor::LeftClick(double x, double y) {
  const PickResult pick = PickMemberEntity(View, x, y, true);
  picked_ = pick.kind;
  const std::uint8_t on = pick.kind != PickKind::None ? 1 : 0;
  switch (pick.hit) {
    case PickKind::Bar:
      if (pick.row < EditedBeam.MainBars.size()) {
        if (on) PickOnlyRow(EditedBeam.MainBars, pick.row, &BarRow::Selected);
        EditedBeam.MainBars[pick.row].Selected = on;
        if (on) FillBar(EditedBeam.MainBars[pick.row]);
      }
      break;
    case PickKind::Support:
      if (pick.row < EditedBeam.Supports.size()) {
        if (on) PickOnlyRow(EditedBeam.Supports, pick.row, &BeamSupport::Picked);
        BeamSupport& support = EditedBeam.Supports[pick.row];
        support.Picked = on;
        if (on) {
          Fields.SupportName = std::to_string(pick.row);
          // The faces are shown as distances from the axis, both positive outwards; Edit turns
          // them back into positions.
          Fields.SupportLeft = MillimetreText(ViewMillimetres(support.AxisU - support.LeftFace, mm_));
          Fields.SupportRight = MillimetreText(ViewMillimetres(support.RightFace - support.AxisU, mm_));
        }
      }
      break;
    case PickKind::Zone:
      if (pick.row < EditedBeam.StirrupZones.size()) {
        if (on) PickOnlyRow(EditedBeam.StirrupZones, pick.row, &StirrupZone::Picked);
        StirrupZone& zone = EditedBeam.StirrupZones[pick.row];
        zone.Picked = on;
        if (on) {
          Fields.Mark = std::to_string(zone.Mark);
          Fields.Diameter = GeneralNumberText(zone.Diameter);
          // A zone has no hooks, so the Hook1 field carries its spacing, in millimetres where the
          // record has centimetres: 15 becomes 150.
          Fields.Hook1 = MillimetreText(std::nearbyint(zone.Spacing * 10.0));
        }
      }
      break;
    case PickKind::None:
      break;
  }
}

void BeamEditor::RightClick() {
  ClearHighlights(View);
  ClearRowFlags(EditedBeam.MainBars, &BarRow::Selected);
  ClearRowFlags(EditedBeam.Supports, &BeamSupport::Picked);
  ClearRowFlags(EditedBeam.StirrupZones, &StirrupZone::Picked);
  picked_ = PickKind::None;
}

bool BeamEditor::Edit() {
  switch (picked_) {
    case PickKind::Bar: {
      BarInput input;
      // Reads and checks all fields before the first row is touched, so a refusal leaves every bar
      // as it was.
      if (!ReadBarInput(Fields, mm_, "Đầu thép-Nhịp", "Cuối thép-Nhịp", kBeamBarLayers, input)) return false;
      for (BarRow& bar : EditedBeam.MainBars) {
        if (!bar.Selected) continue;
        SetHooks(bar, input);
        PlaceBar(bar, input, Lengths(), EditedBeam.LeftExtension, Offset(), false);
        // The length follows from the placed bar and is shown back, not taken from the field.
        Fields.Length = MillimetreText(ViewMillimetres(bar.Length, mm_));
      }
      break;
    }
    case PickKind::Support:
      for (BeamSupport& support : EditedBeam.Supports) {
        if (!support.Picked) continue;
        support.AxisName = CharSlice(Fields.SupportName, 0, 20);
        // Inverse of the fill in LeftClick: with the axis at 5 m, 150 mm in the field gives 5 -
        // 150 / 1000 = 4.85 m.
        support.LeftFace = static_cast<float>(support.AxisU - LenientNumber(Fields.SupportLeft) / mm_);
        support.RightFace = static_cast<float>(support.AxisU + LenientNumber(Fields.SupportRight) / mm_);
      }
      break;
    case PickKind::Zone: {
      auto zone = std::find_if(EditedBeam.StirrupZones.begin() + 1, EditedBeam.StirrupZones.end(),
                               [](const StirrupZone& z) { return z.Picked != 0; });
      if (zone == EditedBeam.StirrupZones.end()) break;
      int mark = 0;
      double diameter = 0;
      // Mark and diameter are both read before the zone changes, so a bad diameter does not leave
      // a new mark behind.
      if (!ReadIntegerField(Fields.Mark, "Số hiệu thép", mark, 0) || !ReadDiameterField(Fields.Diameter, diameter))
        return false;
      zone->Mark = static_cast<std::uint32_t>(mark);
      zone->Diameter = static_cast<float>(diameter);
      const double spacing = LenientNumber(Fields.Hook1) / 10;
      // Field millimetres become centimetres, 150 giving 15; zero or less falls back to 20, so no
      // zone gets a spacing that cannot be divided by.
      zone->Spacing = spacing > 0 ? static_cast<float>(spacing) : 20.0f;
      // Unlike bars and supports, the zone loses its flag, so another Edit without a new click
      // finds no zone and only redraws.
      zone->Picked = 0;
      break;
    }
    case PickKind::None:
      break;
  }
  Draw(true);
  return true;
}

bool BeamEditor::Add() {
  BarInput input;
  if (!ReadBarInput(Fields, mm_, "Đầu thép-Nhịp", "Cuối thép-Nhịp", kBeamBarLayers, input)) return false;
  BarRow bar;
  bar.Face = 2;
  SetHooks(bar, input);
  PlaceBar(bar, input, Lengths(), EditedBeam.LeftExtension, Offset(), true);
  Fields.Length = MillimetreText(ViewMillimetres(bar.Length, mm_));
  // Entry 0 must exist as the unused one, or the new bar would land there and never be drawn.
  if (EditedBeam.MainBars.empty()) EditedBeam.MainBars.emplace_back();
  EditedBeam.MainBars.push_back(bar);
  Draw(false);
  return true;
}

void BeamEditor::Delete() {
  std::vector<BarRow>& bars = EditedBeam.MainBars;
  // Skips the unused entry 0; the test for empty keeps the iterator from stepping past the end.
  auto first = std::find_if(bars.begin() + (bars.empty() ? 0 : 1), bars.end(),
                            [](const BarRow& b) { return b.Selected != 0; });
  if (first == bars.end()) return;
  // The rows behind move down by one, so the drawing has to be rebuilt before the next click or
  // its row numbers would be stale.
  bars.erase(first);
  Draw(true);
}

// Changes the fields only. A bar takes them at Edit or Add, where SetHooks derives its shape from
// the hooks and not from ShapeItem.
void BeamEditor::ShapeChanged(int item) {
  Fields.ShapeItem = item;
  if (item == 0) Fields.Hook1 = Fields.Hook2 = "0";
  if (item == 1) Fields.Hook1 = "0";
}

bool BeamEditor::Accept() {
  // With no beam shown the write-back is skipped, but the member file is still written.
  if (EditedBeamIndex >= 1 && EditedBeamIndex <= model_.ContinuousBeamCount() && !WriteBack(EditedBeamIndex))
    return false;
  return WriteBeamMemberFile(model_);
}

bool BeamEditor::ViewDrawing(const MemberSheetRunner& run) {
  // The drawing is made from the member file, so the pending edits have to be written to it first.
  if (!Accept()) return false;
  return ShowMemberDrawing(MemberFilePath(model_.ModelPath, ".dam"), model_.WorkingDir, "_dam.dxf", run, View);
}

bool BeamEditor::Enabled(MemberField field) const {
  switch (picked_) {
    case PickKind::Bar:
      // These comparisons rest on the order in which MemberField declares its values; a new field
      // put in the wrong place would be enabled for the wrong kind.
      return field <= MemberField::EndDistance;
    case PickKind::Support:
      return field >= MemberField::SupportName;
    case PickKind::Zone:
      return field == MemberField::Mark || field == MemberField::Diameter || field == MemberField::Hook1;
    case PickKind::None:
      break;
  }
  return false;
}

}  // namespace zeb
