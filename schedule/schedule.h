#pragma once

// The reinforcement schedule of the foundation detail drawings: a table drawn
// into a drawing document with a header, the member's titles and one row per
// bar (schedule_row.h draws the rows).
//
// Units: positions and text heights are schedule units times the scale s
// (drawing units per schedule unit; the foundation drawing passes 25), bar
// lengths and diameters millimetres, total lengths metres, weights kilograms.
// The table's top left corner is (X, Y); it grows towards negative y.
// Tables here are 0-based dynamic arrays, in drawing order.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cad/document.h"

namespace zeb {

// One bar row of a schedule member. Shape 0 marks a row that draws nothing;
// Lengths L1 to L5 mean what the shape makes of them (a shape uses the first
// n of them, n by shape).
struct ScheduleBarRow {
  std::uint8_t Shape = 0;
  std::int32_t Mark = 0;
  std::int32_t Count = 0;     // bars of this row in one member
  std::int32_t Diameter = 0;  // mm
  std::array<double, 5> Lengths{};  // mm
};

// One schedule entry: a member, or a group of identical members.
struct KCauKienTKCT {
  std::string Name;
  std::int32_t Count = 0;  // how many such members
  std::vector<ScheduleBarRow> Bars;
};

// A reinforcement schedule: its entries in drawing order; may be empty.
using KBangTKCT = std::vector<KCauKienTKCT>;

// The ids that tie the entities of one row together: uniform over 0 to
// 31999, from a generator that a test can seed to get the same ids again.
class ScheduleGroupIds {
 public:
  ScheduleGroupIds();  // seeded from the system's entropy source
  explicit ScheduleGroupIds(std::uint32_t seed) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  int Next();

 private:
  std::mt19937 engine_;
};

// What the header, the driver and the row drawers share while schedules are
// drawn. The entity slots hold references into the document being drawn; a
// slot of 0 is empty.
struct ScheduleState {
  // Table mode: the rows open (separators) and close (carry the table's
  // outline and the titles down) only while it is on. The foundation drawing
  // turns it on around its call of DrawSteelSchedule.
  bool ScheduleTableMode = false;
  // A row has opened in table mode since the last header: the next row draws
  // separators along its top.
  bool ScheduleRowDrawn = false;
  std::array<CadRef, 2> ScheduleTitleTexts{};   // [0] member name, [1] member count
  std::array<CadRef, 10> ScheduleColumnLines{};  // x 0, 15, 25, 85.5, 98, 120, 132.5, 145, 167, 189
  CadRef ScheduleBottomLine = 0;
  double ScheduleX = 0;  // the table's left edge while a schedule is drawn
  double ScheduleY = 0;  // the current row's base line (bottom of its band)
  ScheduleGroupIds groupIds;
  // The foundation drawing's schedule: filled, drawn and emptied by it.
  KBangTKCT SteelSchedule;
};

// The one state of the program's foundation drawings; tests build their own.
ScheduleState& FoundationScheduleState();

// Column edges of the table in schedule units, left border to right border;
// the ten vertical lines stand on them.
inline constexpr std::array<double, 10> kScheduleColumnX = {0, 15, 25, 85.5, 98, 120, 132.5, 145, 167, 189};
inline constexpr double kScheduleWidth = 189;
inline constexpr double kScheduleHeaderHeight = 35;

// Draws the table's header with its top left corner at (X, Y): the frame,
// the title "Bảng thống kê cốt thép", the column headings, and the dimension
// style "DIMBTK", made current. Makes "Text" the current layer and 0 the
// current colour. Fills the column-line and bottom-line slots with the new
// lines (the lines of an earlier header stay in the document but no longer
// move) and clears ScheduleRowDrawn, so the first row draws no separator.
// Expects the detail-drawing set-up to have run (layer "Text", text styles
// "VnArialH" and "Arial", block "GachCheo").
void DrawScheduleHeader(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale);

// Draws the schedule with its top left corner at (X, Y): nothing at all for
// an empty schedule; otherwise the detail-drawing set-up, the header, the
// first entry's titles ("%%u" and its name, "Số lượng: " and its count,
// standing at 90 degrees in the member column, 62.5 units high at every
// scale) and one band per bar row, stepping 9 * Scale for a normal row and
// 18 * Scale for a tall one. Rows of shape 0 and of codes above 40 leave
// their band empty. Later entries draw rows only; their rows keep
// moving the first entry's titles.
void DrawSteelSchedule(CadDocument& doc, ScheduleState& state, const KBangTKCT& schedule, double X,
                       double Y, double Scale);

}  // namespace zeb
