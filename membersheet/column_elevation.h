#pragma once

// The elevation of one column stack: the faces of every segment up to the
// underside of the beams framing in, the break at its foot, the line at its
// head, beam stubs (in a file without beams), a line at the start of every tie
// zone after the first, the main bars with their cranks, laps of 30
// diameters, starters and end ticks, the bar callouts, the level marks, the
// axis bubble and the underlined title. Column lengths are metres, the drawing
// is in drawing units at 1:DrawingScale; bar lines lie 0.05 m inside the
// faces. Rows and zones naming a segment the column has not draw nothing.
// CheckColumnDrawing (column_geometry.h) has passed before any of these run.

#include <string>
#include <string_view>
#include <vector>

#include "membersheet/member_records.h"

namespace zeb {

// Faces, foot break, head line and, when the file holds no beams, the stubs
// of the beams at every segment top.
void DrawColumnOutline(std::string& out, const MemberSheetRun& run, int c, std::string_view layer);

// One line across the bars at the start of every tie zone from the second on.
void DrawTieZoneLines(std::string& out, const MemberSheetRun& run, int c, std::string_view layer);

// A level mark 48 units left of the left face at every segment bottom and at
// the top ("+3.60", "-1.50").
void DrawColumnLevelMarks(std::string& out, const MemberSheetRun& run, int c, std::string_view symbolLayer,
                          std::string_view textLayer);

// The axis bubble 10 units under the column's foot.
void DrawColumnAxisMark(std::string& out, const MemberSheetRun& run, int c, std::string_view lineLayer,
                        std::string_view textLayer);

// "%%u<Name>" 7.5 above the column's top at its right-most x, on layer 5.
void DrawColumnTitle(std::string& out, const MemberSheetRun& run, int c);

// The distances (m) of a row's bar lines from the right face of a segment of
// depth h: kind 0: BarCount div 4 + 1 lines from 0.05 to h − 0.05 (one line
// at 0.05 for fewer than 4 bars); kind 1 Layer 1: 0.05 and h − 0.05; Layer 2:
// 0.10 and h − 0.10; Layer 3: h/2; none otherwise.
std::vector<double> ColumnBarLineOffsets(const MemberBarRow& row, double h);

// Every main-bar row in its start segment: the bars up to the underside of
// the left beam, the crank into the segment above, the lap of 30 diameters
// into it (not for the top segment, nor for a row that ends its run), starter
// bars below the first row of an inner or centre run above segment 1, and the
// end ticks of 2d/DrawingScale.
void DrawColumnMainBars(std::string& out, const MemberSheetRun& run, int c, std::string_view barLayer);

// One callout "<count>%%c<diameter>" with the row's mark per main-bar row,
// reaching back across the row's bar lines.
void DrawColumnBarCallouts(std::string& out, const MemberSheetRun& run, int c, std::string_view layer);

}  // namespace zeb
