#pragma once

// What the beam and column drawing editors share: the list of members to
// draw, locating a position on spans or storeys, the tags by which a picked
// entity names its row, the typed fields read back with a message, and the
// hand-over to the member drawing program. No Qt.
//
// The editors' view works in millimetres; lengths of the records are in the
// model length unit. Tables are 1-based, entry 0 unused.

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cad/document.h"
#include "core/drawing_records.h"

namespace zeb {

// ------------------------------------------------------------ drawing list

// A list entry: "%10s" of the name and of the quantity, and for the drawing
// list "%10s" of "CAD" as well.
std::string MemberListEntry(const std::string& name, int quantity, bool drawingList);

// The first blank-separated word of a list entry (the member's name).
std::string MemberNameOfEntry(const std::string& entry);

// The drawing-list commands over any member table with `Name` and
// `Included`: ">" adds one, ">>" all, "<" removes the first member of that
// name, "<<" empties the list. Positions outside the table change nothing.
template <class Member>
void IncludeMember(std::vector<Member>& members, std::size_t i) {
  if (i >= 1 && i < members.size()) members[i].Included = 1;
}
template <class Member>
void IncludeAllMembers(std::vector<Member>& members) {
  for (std::size_t i = 1; i < members.size(); ++i) members[i].Included = 1;
}
template <class Member>
void ExcludeMemberNamed(std::vector<Member>& members, const std::string& name) {
  for (std::size_t i = 1; i < members.size(); ++i)
    if (members[i].Name == name) {
      members[i].Included = 0;
      return;
    }
}
template <class Member>
void ExcludeAllMembers(std::vector<Member>& members) {
  for (std::size_t i = 1; i < members.size(); ++i) members[i].Included = 0;
}
// The entries of both lists, with the table position behind each.
struct MemberLists {
  std::vector<std::string> all, drawing;
  std::vector<std::size_t> drawingMembers;
};
template <class Member>
MemberLists ListMembers(const std::vector<Member>& members) {
  MemberLists lists;
  for (std::size_t i = 1; i < members.size(); ++i) {
    lists.all.push_back(MemberListEntry(members[i].Name, members[i].Quantity, false));
    if (!members[i].Included) continue;
    lists.drawing.push_back(MemberListEntry(members[i].Name, members[i].Quantity, true));
    lists.drawingMembers.push_back(i);
  }
  return lists;
}
// The member an editor opens on: the first with `Current`; else member 1,
// which receives it. Every member is put into the drawing list. 0 for an
// empty table.
template <class Member>
std::size_t OpenMemberList(std::vector<Member>& members) {
  if (members.size() < 2) return 0;
  std::size_t shown = 0;
  for (std::size_t i = 1; i < members.size() && !shown; ++i)
    if (members[i].Current) shown = i;
  if (!shown) members[shown = 1].Current = 1;
  IncludeAllMembers(members);
  return shown;
}
// Puts the working copy back in place of the member that carries `Current`
// (keeping that member's own `Included`: the list may have changed since the
// copy was taken) and moves `Current` to member `next`.
template <class Member>
void WriteBackMember(std::vector<Member>& members, const Member& copy, std::size_t next) {
  for (std::size_t b = 1; b < members.size(); ++b) {
    if (!members[b].Current) continue;
    const std::uint8_t included = members[b].Included;
    members[b] = copy;
    members[b].Included = included;
  }
  for (std::size_t b = 1; b < members.size(); ++b) members[b].Current = b == next ? 1 : 0;
}

// -------------------------------------------------- positions on the member

// Where a position lies: the span (storey) from 1, 0 for none, and the
// distance from that span's start.
struct MemberPosition {
  int span = 0;
  double distance = 0;
};

// `lengths` [1..n] are the spans' lengths laid end to end from 0. A start
// lies in the span whose [sum before it, sum before + length) holds it;
// before 0 it belongs to span 1 (with a negative distance).
MemberPosition LocateStart(const std::vector<double>& lengths, double s);
// An end lies in the span whose [sum before, sum before + length) holds it
// (with `closed`, the span's end belongs to it too); past the last span's
// start it belongs to the last span.
MemberPosition LocateEnd(const std::vector<double>& lengths, double e, bool closed = false);
// Sum of the lengths of spans 1 .. n - 1; nothing for a span number outside
// 1 .. n.
std::optional<double> SpanStart(const std::vector<double>& lengths, int n);

// ---------------------------------------------------------- picking

// Kind texts of the tagged entities (extended property 1000) and the row
// index behind them (1071).
inline constexpr const char* kTagBar = "STEEL";
inline constexpr const char* kTagSupport = "GOI";
inline constexpr const char* kTagZone = "THEPDAI";

void TagEntity(CadDocument& doc, CadRef ref, const char* kind, std::size_t row);
// The kind text and row of a tagged entity; kind empty for an untagged one.
struct EntityTag {
  std::string kind;
  std::size_t row = 0;
};
EntityTag TagOf(const CadEntity& e);

enum class PickKind { None, Bar, Support, Zone };
struct PickResult {
  PickKind kind = PickKind::None;  // what the click toggled on; None when
                                   // nothing was hit or it was toggled off
  std::size_t row = 0;             // the row hit (also when toggled off)
  PickKind hit = PickKind::None;
};

// A left click at drawing point (x, y): the first entity in drawing order
// that it hits has its highlight toggled: a bar line within 100 units of its
// height and between its ends, a support line (only with `supportsPickable`)
// within 100 units of its x and between its ends, a zone dimension within
// 200 units of its first point's height and between its two points. When the
// hit was highlighted, every other tagged line and dimension loses its
// highlight.
PickResult PickMemberEntity(CadDocument& doc, double x, double y, bool supportsPickable);
// Sets a pick flag (Selected, Picked) on row k alone.
template <class Row>
void PickOnlyRow(std::vector<Row>& rows, std::size_t k, std::uint8_t Row::*flag) {
  for (std::size_t i = 1; i < rows.size(); ++i) rows[i].*flag = i == k ? 1 : 0;
}
// Clears it on every row.
template <class Row>
void ClearRowFlags(std::vector<Row>& rows, std::uint8_t Row::*flag) {
  for (Row& r : rows) r.*flag = 0;
}

// Removes every highlight (the right button).
void ClearHighlights(CadDocument& doc);

// ---------------------------------------------------------- drawing

// Sets the colour of an entity just drawn.
void PaintEntity(CadDocument& doc, CadRef ref, int colour);
// Main bar row k from x1 to x2 (mm) at height y: its line tagged "STEEL" and
// k, a hook line down at each end with a hook (mm x hook), the text of count
// and diameter ("2T16") and the mark above a circle, at the middle.
// `textStyle` empty keeps the current one.
void DrawMemberBar(CadDocument& doc, std::size_t k, const BarRow& bar, double x1, double x2, double y, double mm,
                   const std::string& textStyle);
// Stirrup or tie zone k from x1 to x2 (mm): a dimension below the member
// showing "%%c" and the diameter, and the zone's length, both tagged
// "THEPDAI" and k.
void DrawMemberZone(CadDocument& doc, std::size_t k, const StirrupZone& zone, double x1, double x2);

// ------------------------------------------------- edit fields

// The edit fields that the beam and column editors share.
enum class MemberField {
  Mark,           // edThep_SH
  Diameter,       // cbThep_DK
  BarCount,       // cbThep_ST
  Shape,          // cbThep_HD
  Layer,          // cbThep_LT
  Length,         // edThep_L
  Hook1,          // edThep_M1 (a zone's spacing in the beam editor)
  Hook2,          // edThep_M2
  StartSpan,      // cbThep_N1
  StartDistance,  // edThep_D1
  EndSpan,        // cbThep_N2
  EndDistance,    // edThep_D2
  SupportName,    // EdGoi_Ten
  SupportLeft,    // EdGoi_bt
  SupportRight,   // EdGoi_bp
};

// The texts of the edit fields as the window shows them and the user types
// them; the two fixed lists by item (-1 for none).
struct MemberFieldTexts {
  std::string Mark, Diameter, BarCount, Length, Hook1, Hook2;
  std::string StartSpan, StartDistance, EndSpan, EndDistance;
  std::string SupportName, SupportLeft, SupportRight;
  int ShapeItem = -1;
  int LayerItem = -1;
};

// Captions of the fields that change with what is picked.
inline constexpr const char* kHookCaption = "Ch.dài móc trái";
inline constexpr const char* kSpacingCaption = "Kh.cách đặt đai";
inline constexpr const char* kLengthCaption = "Ch.dài thanh thép";

// The bar fields as read for Edit and Add.
struct BarInput {
  int mark = 0;
  float diameter = 0;  // cm
  std::uint8_t layer = 0;
  std::uint32_t count = 0;
  float startHook = 0, endHook = 0;  // model length unit
  int startSpan = 0, endSpan = 0;
  double startDistance = 0, endDistance = 0;  // model length unit
};
// Reads the bar fields (lengths in mm, diameter in mm) leniently; false,
// with a message naming the field, when the mark or a span (storey) number
// is not a whole number, or when the bar could not be drawn: a diameter
// outside 1 .. 100 mm, no layer 1 .. `layers` chosen, fewer than one bar.
bool ReadBarInput(const MemberFieldTexts& fields, double mm, const char* startSpanCaption,
                  const char* endSpanCaption, int layers, BarInput& input);
// Sets a bar's start and end from the span numbers and distances: the sum
// of the spans before the span plus the distance plus `lead` (the distance
// of span 1 from where the editor measures), less `offset` (record to editor
// distance). A span number outside the spans leaves that end as it was, or
// puts it at the editor's 0 when `add`. Length := |EndU - StartU|.
void PlaceBar(BarRow& bar, const BarInput& input, const std::vector<double>& lengths, double lead, double offset,
              bool add);
// Fills mark, diameter, layer, count, length and the two positions of a
// picked bar.
void FillBarFields(MemberFieldTexts& fields, const BarRow& bar, const MemberPosition& start,
                   const MemberPosition& end, double mm);


// The whole number typed in a field named by its caption. False, with the
// message "<caption>: phải là một số nguyên.", when the text is not one, and
// with "<caption>: phải là một số nguyên từ <low> đến <high>." when it lies
// outside those bounds.
bool ReadIntegerField(const std::string& text, const std::string& caption, int& value, int low = INT_MIN,
                      int high = INT_MAX);
// The diameter (mm) typed in "Đường kính thép", read leniently; false, with
// the message "Đường kính thép: phải là một số nguyên từ 1 đến 100.", for one
// the member drawing cannot draw (none, or beyond 100 mm).
bool ReadDiameterField(const std::string& text, double& mm);
// A number typed in a field with "." as the decimal point. False, with the
// message "<caption>: phải là một số.", when the text is not one.
bool ReadNumberField(const std::string& text, const std::string& caption, double& value);
// A number field read leniently: 0 for a text that is not a number.
double LenientNumber(const std::string& text);

// A length in the model unit as whole millimetres of the view (halves to
// even).
double ViewMillimetres(double value, double mm);
// Whole millimetres as field text ("1250").
std::string MillimetreText(double value);

// ------------------------------------------------- hand-over

// The member file of a model: the model path without the extension of its
// file name, then ".dam" or ".cot".
std::filesystem::path MemberFilePath(const std::string& modelPath, const char* extension);

// The drawing the member drawing program writes for a member file: the
// member file's path without its extension, then the suffix ("_dam.dxf",
// "_cot.dxf"), so that a model path with more dots is still found.
std::filesystem::path MemberDrawingPath(const std::filesystem::path& memberFile, const char* suffix);

// Writes "zeb.sys" in the working folder with the one line naming the
// member file. False, with "Không mở được tệp tin zeb.sys", when it cannot
// be written.
bool WriteMemberHandOver(const std::filesystem::path& workingDir, const std::filesystem::path& memberFile);

// How a run of the member drawing program ended.
struct MemberSheetOutcome {
  bool started = false;  // started and its end observed
  int exitCode = -1;
};

// Runs the member drawing program in the working folder and waits for it.
using MemberSheetRunner = std::function<MemberSheetOutcome(const std::filesystem::path& workingDir)>;

// "Xem bản vẽ" once the member file is written: writes "zeb.sys" naming it,
// runs the program and reads the drawing it writes (MemberDrawingPath with
// `suffix`) into `doc`, set up with the drawing styles at 1000. False, with
// `doc` as it was and a message, when "zeb.sys" cannot be written, the
// program cannot start, ends with a failure status, or leaves no new drawing
// (an older drawing of the same name is never shown for a new one).
bool ShowMemberDrawing(const std::filesystem::path& memberFile, const std::filesystem::path& workingDir,
                       const char* suffix, const MemberSheetRunner& run, CadDocument& doc);

// ------------------------------------------------- the editors' face

// What the editor windows call: both drawing editors answer the same
// commands, so one window frame serves both. Fields and View are what the
// window shows; the window copies the user's typing into Fields before a
// command and shows Fields, the enabled states and View after it.
class MemberEditor {
 public:
  virtual ~MemberEditor() = default;

  virtual void Open() = 0;
  // The member shown (its table position), 0 for none.
  virtual std::size_t Shown() const = 0;
  // A click on member i of the list. False (the member shown stays) when a
  // field of the member shown cannot be read back.
  virtual bool Choose(std::size_t i) = 0;
  virtual void Include(std::size_t i) = 0;
  virtual void IncludeAll() = 0;
  virtual void Exclude(const std::string& drawingListEntry) = 0;
  virtual void ExcludeAll() = 0;
  virtual MemberLists Lists() const = 0;

  virtual void LeftClick(double x, double y) = 0;
  virtual void RightClick() = 0;
  virtual bool Edit() = 0;
  virtual bool Add() = 0;
  virtual void Delete() = 0;
  virtual void ShapeChanged(int) {}
  virtual void Redraw() = 0;
  virtual bool Accept() = 0;
  virtual bool ViewDrawing(const MemberSheetRunner& run) = 0;

  virtual bool Enabled(MemberField field) const = 0;
  // Shown but not typed into: a bar's length is worked out from its ends.
  virtual bool ReadOnly(MemberField field) const { return field == MemberField::Length; }
  // Caption of the field that changes meaning with the pick (edThep_M1 of
  // beams, edThep_L of columns).
  virtual const char* SwitchingCaption() const = 0;
  virtual PickKind Picked() const = 0;

  MemberFieldTexts Fields;
  CadDocument View;
};

}  // namespace zeb
