#pragma once

// The section sheet of the frame drawing: every beam and column section type
// of the frame, drawn at the section scale in a grid right of the elevation,
// each with its bars, callouts and title. Beam cells run five to a row, rows
// 80 units apart going up, from 110 units right of the rightmost beam end at
// the height of the highest one (the frame's origin without beams).
//
// The run's BeamSectionTypes are what the section sheet calls its beam
// sections: Heading3 and Heading4 the left and right slab thicknesses (0: no
// slab on that side), Heading1 and Heading2 the depths of the left and right
// slab's top below the beam's top; TopGroups 1..4 and BottomGroups 1..4 the
// bar groups 1..8, the constructive bars the two side bars. Layers are those
// of the drawing parameters: 1 outline, 2 bar dots, 3 callouts, 5 titles,
// 6 stirrups.

#include <array>
#include <string>
#include <vector>

#include "framesheet/frame_records.h"

namespace zeb {

// The radius of every mark bubble of the sheet, written as an integer.
inline constexpr int kSectionBubbleRadius = 3;

// One beam section laid out in its cell, drawing units. P[1..20] the outline
// points: P1 top left of the web, P2 top right, P3..P6 the right slab stub,
// P7 bottom right, P8 bottom left, P9..P12 the left stub, P13..P16 and
// P17..P20 the right and left break marks. C[1..4] the stirrup corners: top
// left, top right, bottom left, bottom right, 20 mm inside the web.
struct BeamSectionCell {
  std::array<DimPoint, 21> P{};
  std::array<DimPoint, 5> C{};
  double w = 0, h = 0;  // the web's width and depth
  double u = 0;         // one millimetre of the real section
};

// Cell k (1-based) of the beam grid for the run's beam section type k.
BeamSectionCell LayOutBeamSectionCell(const FrameSheetRun& run, int k);

// Beam section type k: outline, stirrup, the bar groups that have bars, the
// stirrup callout and the title "n-n".
void DrawBeamCrossSection(std::string& out, const FrameSheetRun& run, int k);

// A mark bubble: CIRCLE with the radius as a five-column integer.
void WriteSectionBubble(std::string& out, std::string_view layer, double x, double y);

// A bar: two identical filled dots of one unit across.
void WriteSectionBarDots(std::string& out, std::string_view layer, double x, double y);

// One column section laid out in its cell (grid 400 units right of the
// beams', rows going down), drawing units. O[1..4] the outline corners
// (top-left, top-right, bottom-right, bottom-left; O[1] the centre of a round
// section), T[1..4] the tie corners in the same order, 20 mm inside; the
// corner bars 40 mm inside; centre midway between them.
struct ColumnSectionCell {
  std::array<DimPoint, 5> O{};
  std::array<DimPoint, 5> T{};
  std::array<DimPoint, 5> CornerBars{};
  DimPoint centre;
  double W = 0, D = 0;
};

// Cell k (1-based) of the column grid for the run's column section type k.
// The run's ColumnSectionTypes are the sheet's column sections: Size1 the
// width (a round section's diameter), Size2 the depth (0: round), Layers 1
// and 2 the main and the extra bars.
ColumnSectionCell LayOutColumnSectionCell(const FrameSheetRun& run, int k);

// Rectangular column section type k: outline, tie, bars (main bars down the
// left and right faces, four extra bars near the top and bottom corners),
// callouts and the title "n-n". A section without main bars gets no bar
// lines and no main-bar callout.
void DrawColumnSection(std::string& out, const FrameSheetRun& run, int k);

// Round column section type k, always at 1:20: outline and tie rings (radius
// width x 1000 / 40 and one less), the main bars evenly round a circle one
// unit inside the tie, the tie and main-bar callouts and the title.
void DrawRoundColumnSection(std::string& out, const FrameSheetRun& run, int k);

// The outline radius of a round column section, drawing units at 1:20.
double RoundOuterRadius(const ColumnSectionType& t);

// The points of a section's dimensions, drawing units: D[1..8] the width
// (a round section's diameter) dimension, D[9..16] the depth dimension (0
// for a round section). The blocks and the DIMENSION entities both take them
// from here.
using DimensionSlot = std::array<double, 17>;

// One slot per section of the sheet: entry i for beam section i, entry
// beams + j for column section j (none in a beam-only sheet); entry 0 unused.
// A width's text stands over the middle of its dimension, or, when it is
// wider (its digits at the dimension text height and the STANDARD style's
// width), beyond the dimension's right end.
std::vector<DimensionSlot> SectionDimensionSlots(const FrameSheetRun& run);

// The sheet's DIMSTYLE table, from "  0", "TABLE" to "ENDTAB": the same
// layout and values as the elevation's, one entry per dimension style.
void WriteSectionDimStyleTable(std::string& out, const FrameSheetRun& run);

// The dimensions of the sheet in block order: beam section i owns blocks
// 2i - 2 (width) and 2i - 1 (depth); the column sections follow in their
// order, two blocks for a rectangular one (width, depth), one for a round
// one (diameter); none in a beam-only sheet. Block names are "*D<Block>".
enum class SectionDimensionKind { BeamWidth, BeamDepth, ColumnWidth, ColumnDepth, RoundDiameter };
struct SectionDimension {
  SectionDimensionKind Kind = SectionDimensionKind::BeamWidth;
  int Block = 0;
  bool Column = false;  // written after the column sections
  bool Depth = false;   // a vertical dimension, text turned 90 degrees
  DimensionSlot D{};    // the section's slot
  std::string Text;     // millimetres, whole
};
std::vector<SectionDimension> SectionDimensionList(const FrameSheetRun& run);

// Every dimension block of the sheet, inside its BLOCKS section; sets
// run.SectionBlockCount to their number (0 without sections).
void WriteSectionDimensionBlocks(std::string& out, FrameSheetRun& run);

// The DIMENSION entities naming those blocks: the beams' (which sets
// run.SectionBlockCount to twice the beam sections) and the columns' (which
// counts it on to the number of blocks).
void WriteBeamSectionDimensions(std::string& out, FrameSheetRun& run);
void WriteColumnSectionDimensions(std::string& out, FrameSheetRun& run);

// The ENTITIES section of the sheet and the end of file: every beam section
// and the beams' dimensions, then (unless the mode word is "DLT" in any case)
// every column section and the columns' dimensions, reporting its progress
// 50..60 over the beams and 60..70 over the columns; then the steel schedule
// of run.ScheduleRows.
void WriteSectionSheetEntities(std::string& out, FrameSheetRun& run);

// The section sheet whole: reads the steel schedule (ScheduleFileName), then
// writes the header, the tables (re-reading the "LOP VE" section, with the
// sheet's own dimension style), its dimension blocks and its entities with
// the schedule to "mcdc.dxf" in the run's work folder, whose path goes to
// run.SectionSheetFile for the merge. False after the message of the
// schedule reader or of the tables, or "Không ghi được tệp tin <file>", with
// SectionSheetFile unset.
inline constexpr const char* kSectionSheetFile = "mcdc.dxf";
bool MakeSectionSheet(FrameSheetRun& run);

}  // namespace zeb
