#pragma once

// The steel schedule rows of the beams and the bar marks every drawing
// prints. One row per main-bar row (straight part with the anchorages into
// the supports, the legs of top bars) and per stirrup zone (closed stirrup
// with its hooks); equal rows are merged, the rows renumbered 1, 2, 3 ... and
// each main bar and zone takes the number of its row as its RowNumber.
// Lengths are metres, diameters and spacings millimetres; tables are 1-based
// with entry 0 unused.

#include <vector>

#include "membersheet/member_records.h"

namespace zeb {

// The row of main bar j of `beam`, unmerged: Mark = RowNumber, Shape = Layer;
// an anchorage of half the support width less 0.05 at an end that sits at its
// span's end (the end within 1e-4 m); top bars (Layer 1, 2) also a leg of
// h − 0.1 there. Layers outside 1..5, and rows that name a span the beam has
// not, get no lengths.
MemberScheduleRow MainBarScheduleRow(const dam_l_t& beam, int j);

// The row of stirrup zone z, unmerged: Count = zone length / Spacing rounded
// half to even, hooks 100 mm for d6, 120 mm for d8 and d10, else 0; sides
// width − 0.05 and height − 0.05 of its start span. False (row untouched) for a
// Spacing of 0 or a start span the beam has not.
bool StirrupScheduleRow(const dam_l_t& beam, int z, MemberScheduleRow& row);

// Merges rows first..last of `rows` in place: a later row of the same
// Diameter whose TotalLength, StraightLength, SideLength and legs (either way
// round) are within `tolerance` of an earlier kept row's is added to that
// row's Count; bars of one length but other shapes keep rows of their own. The kept rows move up in order to first, first +
// 1, ... and are renumbered (Mark = position); the list is cut after them.
// Returns, for every row first..last as it was, the position of the kept row
// it went into (index 0 of the result is row `first`).
std::vector<int> MergeScheduleRows(std::vector<MemberScheduleRow>& rows, int first, int last, double tolerance);

// The beam file: BeamScheduleRows of beam b (main rows merged within 1e-4 m,
// then the stirrup rows merged on exact lengths) and the marks of its bars and
// zones. A bar merged into a row of a slightly different length takes that
// row's mark. False after the message naming the beam and the zone when a
// zone's spacing is 0 (nothing is changed then).
bool BuildBeamScheduleRows(MemberSheetRun& run, int b);

// The row of main-bar row r of a column, unmerged: Mark = RowNumber, Kind =
// BarKind; the length of its start segment L0 with laps of 30 d: kind 0 (Shape
// 1) L0 + lap; kind 1 (Shape = Layer) Layer 1, and Layers 4 and 5 (the faces
// along the frame, beside the corner bars): L0 + lap, L0 in the top
// segment; Layer 2 and 3: L0 + one lap for each of NoStarter and LastOfType
// that is 0. `oneFile`: a kind-0, Layer-1, 4 or 5 row in the top segment is
// 0.05 shorter. Rows naming a segment the column has not get no lengths.
MemberScheduleRow ColumnMainBarScheduleRow(const cot_l_t& column, int r, bool oneFile);

// The ties of zone t, as the schedule buys them and the elevation's callout
// names them: StirrupsInZone over the zone's length from its start to its
// end level (one tie at each end). 0 for a Spacing of 0 or a zone naming a
// segment the column has not.
int ColumnTieCount(const cot_l_t& column, int t);

// The row of tie zone t, unmerged: Count = ColumnTieCount; a closed tie (Shape 6,
// sides b − 0.05 and h − 0.05, hooks as the stirrups') or, in a circular
// section, a circle of diameter h − 0.05 (Shape 7). False (row untouched) for
// a Spacing of 0 or a zone naming a segment the column has not.
bool TieScheduleRow(const cot_l_t& column, int t, MemberScheduleRow& row);

// The column file: ColumnScheduleRows of column c (main rows merged within
// 1e-4 m, then the tie rows merged on exact lengths) and the marks of its bars
// and ties. False after the message naming the column and the zone when a
// zone's spacing is 0 (nothing is changed then).
bool BuildColumnScheduleRows(MemberSheetRun& run, int c);

// The one-file drawing: the rows of all beams, then of all columns, in one
// list ScheduleList, merged on exact diameter and length, and the marks of
// every bar, zone and tie. False after the same messages as above.
bool BuildCombinedScheduleRows(MemberSheetRun& run);

}  // namespace zeb
