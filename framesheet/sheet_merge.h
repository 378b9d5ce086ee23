#pragma once

// Joins the section sheet into the frame's elevation drawing: the header and
// tables of the elevation, the blocks of both in one BLOCKS section, the
// entities of both in one ENTITIES section, one end of file. The section
// sheet's "*D" dimension blocks are renumbered after the elevation's, and so
// are the DIMENSION entities that name them; nothing else is touched.

#include <optional>
#include <string>
#include <vector>

#include "framesheet/frame_records.h"

namespace zeb {

// The merged drawing's lines. The section sheet's block names "*D<n>" in a
// BLOCK head and in a DIMENSION become "*D<n + elevationBlockCount>". Any
// number of blocks in either drawing, none included. No result when either
// drawing lacks its BLOCKS or ENTITIES section or its end.
std::optional<std::vector<std::string>> MergeSectionSheet(const std::vector<std::string>& elevation,
                                                          const std::vector<std::string>& section,
                                                          int elevationBlockCount);

// Writes the run's drawing to ElevationFileName: the elevation drawing
// merged with the section sheet when one was written (which is then
// deleted), else the elevation alone. The file is replaced only once the
// whole drawing is made, so a failure leaves an existing drawing as it was.
// Shows "Chuyển phần bảng thống kê thép ra file DXF " at 80, 85 and 90 while
// merging. Returns false after a message.
bool WriteFrameDrawing(FrameSheetRun& run);

}  // namespace zeb
