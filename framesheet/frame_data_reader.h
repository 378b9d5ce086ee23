#pragma once

// The reader of the frame drawing data file `<base>.slv` that the main program
// writes for the frame to draw: a title, the counts of beams and column
// stacks, then per beam its heading, level, end points, section, main bars,
// constructive bars, stirrup zones and supports, and per column stack its
// axis, segments, main bars and tie zones. Numbers are separated by blanks
// (a TAB is no separator) and read with "." whatever the locale; lengths m,
// diameters and spacings mm.

#include "framesheet/frame_records.h"

namespace zeb {

// Sets DataFileName, ElevationFileName and ScheduleFileName from BaseName and
// reads DataFileName into FrameBeams and FrameColumns (replacing them) and
// ModeWord. Shows "Đọc số liệu dầm " at 5 + round(n * 10 / beams) for beam n
// and "Đọc số liệu cột " at 15 + round(n * 10 / columns) for column n (halves
// to the even integer). Lists are as long as the file makes them.
//
// Returns false after a message naming the file and the line when the file
// cannot be opened, ends before all the announced items, or holds a number
// that cannot be read (an empty text included), a negative beam or column
// count, a beam section kind other than 1 or a segment kind other than 1 or
// 2, an axis name that is not text, a bar or zone ending before it starts,
// or a number the drawing cannot hold (core/drawing_limits.h): a count past
// kMaxDrawnCount either way (a row or segment count of 0 or less reads
// none), a row of no bars or of more than the member's largest section
// holds (MaxBarsInSection), a diameter outside 1 .. 100 mm, a spacing
// outside 1 .. 1000 mm, a
// position code other than 1..4 on a beam and 1..2 on a column, a
// coordinate or level past 1000 m, a section size outside 0.001 .. 10 m, or
// a bar, zone or support further past its member's ends than the member is
// long (a beam's x1 .. x2, a column stack's ground .. highest level);
// nothing read may be drawn then.
bool ReadFrameDrawingData(FrameSheetRun& run);

}  // namespace zeb
