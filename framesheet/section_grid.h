#pragma once

// The grid of the section sheet: the cells of the beam and column sections
// and, below the last column section, of the steel schedule. The origin in
// metres of the frame, the cells in drawing units of the sheet.

#include "framesheet/frame_records.h"

namespace zeb {

// Where the section grid starts: the largest end x and end level over the
// frame's beams, metres (0, 0 without beams).
DimPoint SectionGridOrigin(const FrameSheetRun& run);

// The top left corner of cell k (1-based) of the column grid, for any k:
// five cells to a row 80 apart, rows 80 apart going down.
DimPoint ColumnCellCorner(const FrameSheetRun& run, int k);

// True when the run's mode word, upper-cased, is exactly "DLT": a frame drawn
// without its column sections.
bool IsBeamOnlySheet(const FrameSheetRun& run);

}  // namespace zeb
