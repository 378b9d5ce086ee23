#pragma once

// Where the column stacks fall in the drawing plane. Column lengths are
// metres (levels are SegZ1/SegZ2); the drawing is in drawing units, k =
// 1000 / DrawingScale per metre, X = x·k to the right and Y = z·k upwards.
// Columns and segments are 1-based. The segment above the top one is the top
// one itself, so every segment has one above it.

#include <string>
#include <vector>

#include "membersheet/beam_geometry.h"
#include "membersheet/member_records.h"

namespace zeb {

// The point of a segment's right face at level z (m), for a segment starting
// at (x, zBase) at `angle` degrees with depth and axis offset in the drawing
// plane: Y = z·k, X = ((z − zBase)/tan(angle) + x + depth/2 + offset)·k. The
// segment must not be horizontal (see CheckColumnDrawing).
BeamPoint PlaceOnColumn(int drawingScale, double z, double x, double zBase, double angle, double depth,
                        double offset);

// PlaceOnColumn with segment s's own values: its right face at level z.
BeamPoint ColumnFacePoint(int drawingScale, const cot_l_t& column, int s, double z);

// Segment s is one of the column's segments.
inline bool HasSegment(const cot_l_t& column, int s) { return s >= 1 && s <= column.SegmentCount(); }

// The segment above s: s + 1, the top segment for the top one.
inline int SegmentAbove(const cot_l_t& column, int s) { return s < column.SegmentCount() ? s + 1 : s; }

// The lowest and highest of all SegZ1 and SegZ2 and the largest of all SegX1
// and SegX2 of the column (m); 0 without segments.
double ColumnBottom(const cot_l_t& column);
double ColumnTop(const cot_l_t& column);
double ColumnRightX(const cot_l_t& column);

// The largest ColumnTop over columns 1..count (m); 0 for none.
double HighestColumnTop(const std::vector<cot_l_t>& columns, int count);

// Sets NoStarter and LastOfType of every main-bar row: a row of Layer 2 or 3
// is LastOfType until a later row of the same code follows it, and has no
// starter bars unless it is the first of its code and starts above segment 1.
// Other rows: NoStarter 1, LastOfType 0.
void MarkColumnBarRuns(cot_l_t& column);

// The one-file drawing: every segment starts where the one below it ends, and
// SegLengthCopy becomes the joined segment's length. SegLength and the tops
// stay as read.
void JoinColumnSegments(std::vector<cot_l_t>& columns, int count);

// The check that stops a column drawing because what it would show cannot be
// built (the bar counts and spacings of each row are checked where the member
// file is read, naming its line):
//   a horizontal segment   "Cột <name>, đoạn <s>: đoạn cột nằm ngang, không vẽ được."
// Shows the first failure and returns false; true when every column passes.
bool CheckColumnDrawing(const MemberSheetRun& run);

}  // namespace zeb
