#pragma once

// The frame drawing program's DXF document: the HEADER section (shared with
// the member drawing program, dxf/header.h), the TABLES section from the
// drawing parameters, the frame of the BLOCKS section, and
// the program's own LINE and left-aligned TEXT writers. Every writer appends
// R12 text lines (CR LF) to a text the caller owns, so a drawing is made
// whole in memory and reaches the disk only when it is complete.
//
// Group codes are fixed per writer down to the blank: the HEADER unpadded;
// the LTYPE, LAYER and STYLE tables right-aligned (but the "4" of a style's
// big font); the DIMSTYLE table right-aligned in its frame and entry heads
// and unpadded inside the entries; the LINE and TEXT writers right-aligned
// for the codes 0, 8 and 1 and unpadded for the others.

#include <functional>
#include <string>
#include <filesystem>
#include <string_view>

#include "dxf/header.h"
#include "framesheet/frame_records.h"

namespace zeb {

// The section sheet's own DIMSTYLE table (from "  0", "TABLE" to "ENDTAB")
// and its dimension blocks, supplied by the section sheet's writer. The
// table and block writers call them while the run's CurrentSheet is the
// section sheet; an empty one writes nothing.
struct SectionSheetWriters {
  std::function<void(std::string& out, const FrameSheetRun& run)> DimStyleTable;
  std::function<void(std::string& out, FrameSheetRun& run)> DimensionBlocks;
};

// The frame's parameter file as a path: the line of "qixin.sys" taken from
// the folder of the run's BaseName.
std::filesystem::path ParameterFilePath(const FrameSheetRun& run);

// The TABLES section: sets run.Drawing to its defaults, reads the "LOP VE"
// section of the parameter file over them and writes the LTYPE, LAYER, STYLE
// and DIMSTYLE tables. Returns false after ReadLayerSection's message, with
// nothing appended.
bool WriteDxfTables(std::string& out, FrameSheetRun& run, const SectionSheetWriters& section = {});

void WriteLtypeTable(std::string& out, const FrameDrawingParameters& p);
void WriteLayerTable(std::string& out, const FrameDrawingParameters& p);
void WriteStyleTable(std::string& out, const FrameDrawingParameters& p);
void WriteDimStyleTable(std::string& out, const FrameDrawingParameters& p);

// The BLOCKS section with the dimension blocks of the current sheet (the
// elevation's set run.ElevationBlockCount).
void WriteDxfBlocks(std::string& out, FrameSheetRun& run, const SectionSheetWriters& section = {});

// Makes the elevation drawing whole in run.ElevationDrawing: header, tables,
// the dimension blocks and the ENTITIES section with what the elevation's
// writers draw, ended by "  0", "EOF". False after the message of the tables
// or of the section cut analysis, with ElevationDrawing left empty.
bool MakeElevationDrawing(FrameSheetRun& run);

// One LINE entity; coordinates in drawing units.
void WriteDxfLine(std::string& out, std::string_view layer, double x1, double y1, double x2, double y2);

// One TEXT entity, left-aligned on its base line; the alignment point
// repeats the insertion point. Rotation in degrees.
void WriteDxfTextLeft(std::string& out, std::string_view layer, std::string_view text, double x, double y,
                      double height, double rotation, double widthFactor, std::string_view style);

// The plain TEXT of callout labels, notes and level marks: left-aligned on
// its base line, no style or alignment groups, the width factor of the
// STANDARD style its own (a TEXT without one is drawn at width 1 by programs
// that follow the format to the letter); the turned form adds the rotation
// (degrees) after the text.
void WriteDxfNoteText(std::string& out, std::string_view layer, std::string_view text, double x, double y,
                      double height);
void WriteDxfNoteTextTurned(std::string& out, std::string_view layer, std::string_view text, double x, double y,
                            double height, double rotation);

// A TEXT centred on (x, y) without style or rotation groups (72 " 4",
// 73 " 0", the point repeated as the alignment point): bar marks and axis
// names.
void WriteDxfMarkText(std::string& out, std::string_view layer, std::string_view text, double x, double y,
                      double height);

// CIRCLE of the elevation: centre and radius with three decimals.
void WriteDxfMarkCircle(std::string& out, std::string_view layer, double cx, double cy, double radius);

}  // namespace zeb
