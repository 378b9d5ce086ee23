/*
 * Shared work of the member editors: it converts between distances along a member and span
 * numbers, draws bars and stirrup zones, finds the one under a click, moves bar data between text
 * fields and rows, and has an outside program make the finished drawing. The tag that TagEntity
 * puts on an entity is the link back to its row, and PickMemberEntity relies on it. Length lists
 * count from 1 with slot 0 unused. Fields and drawings are in mm and rows in model units, with
 * `mm` as the factor between them; bar diameters are the exception, stored at a tenth of their mm
 * value.
 */
#include "drawingdata/member_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cad/draw.h"
#include "cad/dxf.h"
#include "core/drawing_limits.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"

namespace zeb {

std::string MemberListEntry(const std::string& name, int quantity, bool drawingList) {
  std::string entry = PadLeft(name, 10) + PadLeft(std::to_string(quantity), 10);
  if (drawingList) entry += PadLeft("CAD", 10);
  return entry;
}

std::string MemberNameOfEntry(const std::string& entry) {
  const std::size_t first = entry.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // When no blank follows the name, `find` gives npos, and the count is still large enough to take
  // the rest of the entry.
  return entry.substr(first, entry.find(' ', first) - first);
}

// Spans include their start but not their end: with lengths 4 and 5, s = 4 is span 2 at distance
// 0. A negative s belongs to span 1 with a negative distance, and an s at or beyond the member's
// end leaves the default position.
MemberPosition LocateStart(const std::vector<double>& lengths, double s) {
  MemberPosition at;
  double before = 0;
  for (std::size_t m = 1; m < lengths.size(); ++m) {
    if ((before <= s && s < before + lengths[m]) || (m == 1 && s < 0)) {
      at = {static_cast<int>(m), s - before};
      break;
    }
    before += lengths[m];
  }
  return at;
}

// `closed` decides who owns a point on a span boundary: with lengths 4 and 5, e = 4 is span 1 at
// distance 4 when closed and span 2 at distance 0 when not. An e beyond the member falls in the
// last span, so e = 10 gives span 2 at distance 6. A negative e matches no span and leaves the
// default position.
MemberPosition LocateEnd(const std::vector<double>& lengths, double e, bool closed) {
  MemberPosition at;
  double before = 0;
  const std::size_t last = lengths.size() - 1;
  for (std::size_t m = 1; m < lengths.size(); ++m) {
    const double after = before + lengths[m];
    if ((before <= e && (e < after || (closed && e == after))) || (m == last && e > before)) {
      at = {static_cast<int>(m), e - before};
      break;
    }
    before = after;
  }
  return at;
}

// Gives nothing for a span the member does not have, which PlaceBar must be able to tell from the
// valid start 0 of span 1.
std::optional<double> SpanStart(const std::vector<double>& lengths, int n) {
  if (n < 1 || static_cast<std::size_t>(n) >= lengths.size()) return std::nullopt;
  double sum = 0;
  for (int m = 1; m < n; ++m) sum += lengths[m];
  return sum;
}

void TagEntity(CadDocument& doc, CadRef ref, const char* kind, std::size_t row) {
  CadEntity* e = doc.Find(ref);
  if (!e) return;
  // The kind goes in before the row because TagOf expects them as the first and second property;
  // any property added earlier would hide the tag.
  AddXText(*e, "", kind);
  AddXProperty(*e, "", kXInt32, static_cast<double>(row));
}

EntityTag TagOf(const CadEntity& e) {
  EntityTag tag;
  // Entities without this exact pair get the default tag, which matches no kind in HitKind.
  if (e.xprops.size() < 2 || e.xprops[0].code != kXText || e.xprops[1].code != kXInt32) return tag;
  tag.kind = e.xprops[0].text;
  tag.row = static_cast<std::size_t>(e.xprops[1].number);
  return tag;
}

namespace {

// The hit areas are 100 mm either side of a bar or support line and 200 mm either side of a
// dimension. The end tests need p1 to be the left point, or the lower one for a support; an entity
// drawn the other way round could not be hit.
PickKind HitKind(const CadEntity& e, const EntityTag& tag, double x, double y, bool supportsPickable) {
  if (e.kind == CadKind::Line && tag.kind == kTagBar) {
    if (std::fabs(y - e.p1.y) <= 100 && e.p1.x <= x && x <= e.p2.x) return PickKind::Bar;
  } else if (e.kind == CadKind::Line && tag.kind == kTagSupport && supportsPickable) {
    if (std::fabs(x - e.p1.x) <= 100 && e.p1.y <= y && y <= e.p2.y) return PickKind::Support;
  } else if (e.kind == CadKind::Dimension && tag.kind == kTagZone) {
    if (std::fabs(y - e.p1.y) <= 200 && e.p1.x <= x && x <= e.p2.x) return PickKind::Zone;
  }
  return PickKind::None;
}

}  // namespace

PickResult PickMemberEntity(CadDocument& doc, double x, double y, bool supportsPickable) {
  PickResult result;
  for (int i = 0; i < doc.Count(); ++i) {
    CadEntity& e = doc.At(i);
    const EntityTag tag = TagOf(e);
    const PickKind hit = HitKind(e, tag, x, y, supportsPickable);
    if (hit == PickKind::None) continue;
    // Clicking an entity that is already highlighted switches it off. `hit` and `row` then still
    // tell what was clicked, while `kind` is set only when the click switches something on.
    e.highlight = !e.highlight;
    result.hit = hit;
    result.row = tag.row;
    if (!e.highlight) return result;
    result.kind = hit;
    for (int j = 0; j < doc.Count(); ++j) {
      CadEntity& other = doc.At(j);
      // One selection at a time: the other tagged lines and dimensions lose their highlight, while
      // untagged lines such as hooks are left alone.
      if (j != i && (other.kind == CadKind::Line || other.kind == CadKind::Dimension) &&
          !TagOf(other).kind.empty())
        other.highlight = false;
    }
    return result;
  }
  return result;
}

void ClearHighlights(CadDocument& doc) {
  for (CadEntity& e : doc.Entities()) e.highlight = false;
}

void PaintEntity(CadDocument& doc, CadRef ref, int colour) {
  if (CadEntity* e = doc.Find(ref)) e->color = colour;
}

void DrawMemberBar(CadDocument& doc, std::size_t k, const BarRow& bar, double x1, double x2, double y, double mm,
                   const std::string& textStyle) {
  CadRef ref = 0;
  DrawLine(doc, ref, x1, y, 0, x2, y, 0);
  // Tagged before the hooks are drawn, because those calls reuse `ref`. The hooks, texts and
  // circle carry no tag, so only the bar's own line answers a click.
  TagEntity(doc, ref, kTagBar, k);
  if (CadEntity* line = doc.Find(ref)) line->highlight = bar.Selected != 0;
  if (bar.StartHook != 0) DrawLine(doc, ref, x1, y, 0, x1, y - ViewMillimetres(bar.StartHook, mm), 0);
  if (bar.EndHook != 0) DrawLine(doc, ref, x2, y, 0, x2, y - ViewMillimetres(bar.EndHook, mm), 0);
  const double xm = std::trunc((x1 + x2) / 2);
  // Four bars with a stored diameter of 2.0 read "4T20"; the mark is the second text, 450 mm
  // lower.
  const std::string texts[] = {std::to_string(bar.BarCount) + "T" + FloatToField(0, bar.Diameter * 10.0f),
                               std::to_string(bar.Mark)};
  for (int i = 0; i < 2; ++i) {
    DrawText3D(doc, texts[i], ref, xm, y - 450 * i, 0, 0, 250);
    PaintEntity(doc, ref, 2);
    if (CadEntity* text = doc.Find(ref); text && !textStyle.empty()) text->style = textStyle;
  }
  DrawCircle(doc, ref, xm, y - 250, 250);
  PaintEntity(doc, ref, 1);
}

void DrawMemberZone(CadDocument& doc, std::size_t k, const StirrupZone& zone, double x1, double x2) {
  CadRef ref = 0;
  DrawDimension(doc, ref, x1, -1200, x2, -1200, x1, -1600);
  if (CadEntity* dim = doc.Find(ref)) {
    // "%%c" is the CAD control code for the diameter sign. A zone's diameter is already in mm, so
    // it is not multiplied by 10 as a bar's is.
    dim->text = "%%c" + CadNumber(zone.Diameter);
    dim->color = 1;
    dim->highlight = zone.Picked != 0;
  }
  TagEntity(doc, ref, kTagZone, k);
  DrawText3D(doc, MillimetreText(x2 - x1), ref, std::trunc((x1 + x2) / 2), -2000, 0, 0, 250);
  PaintEntity(doc, ref, 2);
  // The text gets the zone's tag as well, but HitKind accepts only the dimension, so a click on
  // the text alone selects nothing.
  TagEntity(doc, ref, kTagZone, k);
}

namespace {

// A whole number of a field within low .. high; otherwise the message that
// names the field and the bounds.
bool FieldWithin(double value, const std::string& caption, int low, int high) {
  // Written as a test for being inside the bounds, so a value that is not a number (NaN) fails it
  // and is refused.
  if (value >= low && value <= high) return true;
  ShowNotice(caption + ": phải là một số nguyên từ " + std::to_string(low) + " đến " + std::to_string(high) + ".");
  return false;
}

}  // namespace

bool ReadIntegerField(const std::string& text, const std::string& caption, int& value, int low, int high) {
  std::string trimmed = text;
  TrimBlanks(trimmed);
  int read = 0;
  if (!ParseInt(trimmed, read)) {
    ShowNotice(caption + ": phải là một số nguyên.");
    return false;
  }
  if (!FieldWithin(read, caption, low, high)) return false;
  // Stored only after both tests, so a refused text leaves the caller's value as it was.
  value = read;
  return true;
}

bool ReadDiameterField(const std::string& text, double& mm) {
  const double read = LenientNumber(text);
  if (!FieldWithin(std::nearbyint(read), "Đường kính thép", kMinDrawnDiameter, kMaxDrawnDiameter)) return false;
  mm = read;
  return true;
}

bool ReadNumberField(const std::string& text, const std::string& caption, double& value) {
  std::string trimmed = text;
  TrimBlanks(trimmed);
  if (ParseDouble(trimmed, value)) return true;
  ShowNotice(caption + ": phải là một số.");
  return false;
}

bool ReadBarInput(const MemberFieldTexts& fields, double mm, const char* startSpanCaption,
                  const char* endSpanCaption, int layers, BarInput& input) {
  // Everything is read into a local copy, so a refusal at any field leaves the caller's `input`
  // unchanged.
  BarInput in;
  if (!ReadIntegerField(fields.Mark, "Số hiệu thép", in.mark, 0) ||
      !ReadIntegerField(fields.StartSpan, startSpanCaption, in.startSpan) ||
      !ReadIntegerField(fields.EndSpan, endSpanCaption, in.endSpan))
    return false;
  // A bar the member drawing cannot draw is refused where it is typed: one
  // without a diameter, without a layer chosen in the list (or one the
  // member has not), or of no bars.
  double diameter = 0;
  const double count = std::nearbyint(LenientNumber(fields.BarCount));
  // The list item counts from 0 and the layer from 1; nothing selected (-1) becomes 0 and fails
  // the lower bound. The chain stops at the first refusal, so the user sees one message and not
  // several.
  if (!ReadDiameterField(fields.Diameter, diameter) || !FieldWithin(fields.LayerItem + 1, "Lớp thép", 1, layers) ||
      !FieldWithin(count, "Số thanh thép", 1, kMaxDrawnCount))
    return false;
  // From mm to the row's unit: 20 is stored as 2.0. The hooks and distances below are divided by
  // `mm` instead, so 300 with a factor of 1000 becomes 0.3, and a text that is no number counts as
  // 0.
  in.diameter = static_cast<float>(diameter / 10);
  in.layer = static_cast<std::uint8_t>(fields.LayerItem + 1);
  in.count = static_cast<std::uint32_t>(count);
  in.startHook = static_cast<float>(LenientNumber(fields.Hook1) / mm);
  in.endHook = static_cast<float>(LenientNumber(fields.Hook2) / mm);
  in.startDistance = LenientNumber(fields.StartDistance) / mm;
  in.endDistance = LenientNumber(fields.EndDistance) / mm;
  input = in;
  return true;
}

void PlaceBar(BarRow& bar, const BarInput& input, const std::vector<double>& lengths, double lead, double offset,
              bool add) {
  bar.Mark = static_cast<std::uint32_t>(input.mark);
  bar.Diameter = input.diameter;
  bar.Layer = input.layer;
  bar.BarCount = input.count;
  // With lengths 4 and 5, start span 2, distance 0.5, lead 0.2 and offset 0.1, the bar starts at 4
  // + 0.5 + 0.2 - 0.1 = 4.6. For a span number outside the member, an existing bar keeps its old
  // end and a new one gets -offset.
  if (const auto s = SpanStart(lengths, input.startSpan))
    bar.StartU = static_cast<float>(*s + input.startDistance + lead - offset);
  else if (add)
    bar.StartU = static_cast<float>(-offset);
  if (const auto s = SpanStart(lengths, input.endSpan))
    bar.EndU = static_cast<float>(*s + input.endDistance + lead - offset);
  else if (add)
    bar.EndU = static_cast<float>(-offset);
  // Taken after both ends are settled, including one that kept its old value, and positive even if
  // the ends are in reverse order.
  bar.Length = std::fabs(bar.EndU - bar.StartU);
}

// The reverse of ReadBarInput and PlaceBar, except that the caller must already have turned the
// bar's ends into span and distance. The hook fields are not touched.
void FillBarFields(MemberFieldTexts& fields, const BarRow& bar, const MemberPosition& start,
                   const MemberPosition& end, double mm) {
  fields.Mark = std::to_string(bar.Mark);
  fields.Diameter = GeneralNumberText(bar.Diameter * 10.0f);
  fields.LayerItem = bar.Layer - 1;
  fields.BarCount = std::to_string(bar.BarCount);
  fields.Length = MillimetreText(ViewMillimetres(bar.Length, mm));
  fields.StartSpan = std::to_string(start.span);
  fields.StartDistance = MillimetreText(ViewMillimetres(start.distance, mm));
  fields.EndSpan = std::to_string(end.span);
  fields.EndDistance = MillimetreText(ViewMillimetres(end.distance, mm));
}

double LenientNumber(const std::string& text) {
  std::string trimmed = text;
  TrimBlanks(trimmed);
  double value = 0;
  return ParseDouble(trimmed, value) ? value : 0.0;
}

// Under the default rounding mode halves go to the even number, so 2.5 gives 2 and 3.5 gives 4.
double ViewMillimetres(double value, double mm) { return std::nearbyint(value * mm); }

std::string MillimetreText(double value) { return FloatToField(0, value); }

std::filesystem::path MemberFilePath(const std::string& modelPath, const char* extension) {
  return std::filesystem::path(StripExtension(modelPath) + extension);
}

std::filesystem::path MemberDrawingPath(const std::filesystem::path& memberFile, const char* suffix) {
  std::filesystem::path drawing = StripExtension(memberFile.string());
  // `+=` joins the suffix straight to the file name; `/=` would make it an entry inside a folder
  // of that name.
  drawing += suffix;
  return drawing;
}

bool WriteMemberHandOver(const std::filesystem::path& workingDir, const std::filesystem::path& memberFile) {
  if (WriteFileReplacing(workingDir / "zeb.sys", memberFile.string() + "\r\n")) return true;
  ShowNotice("Không mở được tệp tin zeb.sys");
  return false;
}

bool ShowMemberDrawing(const std::filesystem::path& memberFile, const std::filesystem::path& workingDir,
                       const char* suffix, const MemberSheetRunner& run, CadDocument& doc) {
  // This must come before the run: the runner is given just the working folder, and zeb.sys there
  // is what names the member file.
  if (!WriteMemberHandOver(workingDir, memberFile)) return false;
  const std::filesystem::path drawing = MemberDrawingPath(memberFile, suffix);
  std::error_code ec;
  const bool existed = std::filesystem::is_regular_file(drawing, ec);
  // The time is taken before the run so that a drawing left from an earlier run can be told from a
  // new one.
  const auto before = existed ? std::filesystem::last_write_time(drawing, ec) : std::filesystem::file_time_type{};
  const MemberSheetOutcome result = run(workingDir);
  if (!result.started) {
    ShowNotice("Không chạy được chương trình vẽ cấu kiện membersheet.");
    return false;
  }
  if (result.exitCode != 0) {
    ShowNotice("Chương trình vẽ cấu kiện membersheet kết thúc với lỗi (mã " + std::to_string(result.exitCode) +
               "); bản vẽ không được mở.");
    return false;
  }
  // An exit code of 0 is not enough: the drawing must exist and, if it was there before, carry a
  // different write time. Otherwise an old drawing would be shown as the current one.
  const bool written = std::filesystem::is_regular_file(drawing, ec) &&
                       (!existed || std::filesystem::last_write_time(drawing, ec) != before);
  if (!written) {
    ShowNotice("Chương trình vẽ cấu kiện không tạo ra bản vẽ " + drawing.string());
    return false;
  }
  // Read into a separate document, so a drawing that cannot be read leaves the one on screen in
  // place.
  CadDocument read;
  if (!ReadDxf(drawing, read)) return false;
  doc = std::move(read);
  SetupDrawingStyles(doc, 1000);
  return true;
}

}  // namespace zeb
