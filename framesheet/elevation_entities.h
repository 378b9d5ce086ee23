#pragma once

// The ENTITIES section of the frame elevation: every continuous beam and
// column stack in outline with its main bars, the stirrup and tie zones, the
// bar callouts, the stirrup and tie notes, the dimensions, the level marks
// and the axis bubbles, in one fixed order. The site reads its bars from this
// drawing, so each line sits where the drawing rules put it.
//
// Lengths of the records are metres (bar diameters and spacings mm); drawing
// units are L * 1000 / FrameScale (millimetres of the sheet); hooks, ticks
// and the margin annotations are fixed sheet sizes. Coordinates read from the
// data are compared exactly as stored. Tables are 1-based, entry 0 unused.
// Each drawer appends to `out` and takes what it reads, so a test draws one
// beam or one stack.
//
// Layers by role (FrameDrawingParameters::LayerNames): 1 outlines, 2 main
// bars, 3 callouts, notes, level marks and bubble lines, 5 axis names,
// 6 stirrups and ties.

#include <string>
#include <vector>

#include "dxf/entities.h"
#include "framesheet/frame_records.h"

namespace zeb {

// Length of every hook and bar end tick, drawing units, whatever the scale.
inline constexpr double kHookLength = 1.0;

// `metres` in drawing units at 1:scale.
double ToDrawing(double metres, int scale);

// Row r of a 1-based table, or an empty row (zeros) when the table holds none:
// the drawing rules read rows such as "main-bar row j of segment j" whether or
// not the data gave one.
template <class Row>
const Row& RowOrEmpty(const std::vector<Row>& rows, int r) {
  static const Row empty{};
  return r >= 0 && r < static_cast<int>(rows.size()) ? rows[r] : empty;
}

// The outer bar row of segment j of a stack: the first row of position code 1
// that ends at the segment's TopLevel. The data put a storey's inner row
// right after its outer row, so the j-th row need not be segment j's; main
// bar row j (or an empty row) only where no outer row ends there.
const FrameBarRow& SegmentOuterRow(const kclt& column, int j);

// Writes "  0 SECTION  2 ENTITIES", the whole elevation in its order, then
// "  0 ENDSEC  0 EOF". Fills run.BeamElevationEnds, the column corners, the
// inner bar counts, the bar end slots and the title anchor. While the beams
// are outlined the progress moves to 25 + round(20 / beams * i) (halves to
// even), "Chuyển phần vẽ dầm ra file DXF ". Before the columns it runs the
// section cut analysis of run.DataFileName and loads its tables
// (RunSectionCutAnalysis), whose cut marks, drawn last, the columns'
// callouts and the tie notes keep clear of. A run put together in memory,
// without a data file, draws the marks of the tables it holds. False after
// the analysis's message; `out` is then incomplete.
bool WriteElevationEntities(std::string& out, FrameSheetRun& run);

// ---- beams -------------------------------------------------------------

// The corners of one beam: top at Level, bottom SectionDepth below, the
// right end raised by Z2 - Z1.
BeamElevationEnd BeamElevationEndOf(const FrameBeamRecord& beam, int scale);
// Fills run.BeamElevationEnds for every beam.
void ComputeBeamElevationEnds(FrameSheetRun& run);

// Top and bottom edges (layer 1): between the faces of neighbouring supports
// at the left end's levels, then over a free left end and a free right end
// (an end is free when X1 differs from the first support's left face, X2
// from the last support's right face). A beam without supports gets its top
// and bottom edges from end to end. Across a support through which no
// column of `columns` runs at an edge's height (a beam at the frame's foot,
// under the columns standing on it) the edge is drawn from face to face.
void DrawBeamOutlines(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& beam,
                      const BeamElevationEnd& e, const std::vector<kclt>& columns);
// The two vertical end faces (layer 1), left then right.
void DrawBeamEndFaces(std::string& out, const FrameDrawingParameters& p, const BeamElevationEnd& e);

// The main bar rows by PositionCode (layer 2): 1 and 2 top bars one and two
// covers below the top with legs, hooks and end ticks; 3 the second bottom
// layer over its own length, one cover short; 4 the first bottom layer over
// the whole beam. Other codes draw nothing.
void DrawBeamLongitudinalBars(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& beam,
                              const BeamElevationEnd& e);
// The mid-depth line (layer 2) of a beam with exactly one constructive-bar row.
void DrawBeamSideBarLines(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& beam,
                          const BeamElevationEnd& e);
// One stirrup line at each end of every stirrup zone (layer 6), one cover
// inside the top and bottom edges at the beam's left end.
void DrawBeamStirrupZoneEnds(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& beam,
                             const BeamElevationEnd& e);

// ---- columns -----------------------------------------------------------

// The corners of segment j of a stack: faces at (X - Size1 / 2 + Offset) and
// Size1 to the right, from the Start of its outer row (SegmentOuterRow; 0
// without one) up to the segment's UndersideLevel.
ColumnElevationCorner ColumnElevationCornerOf(const kclt& column, int j, int scale);

// Every stack in order (DrawColumnStack); a frame without stacks leaves the
// title anchor at 0.
void DrawColumnElevations(std::string& out, FrameSheetRun& run, std::vector<DxfBox>* taken = nullptr);
// Stack i: per segment its faces (layer 1), the width step where Size1
// differs from segment 1's, the title anchor, the bars, ties and callouts,
// the foot break (segment 1 of a stack of several) and the top line (last
// segment). Resets run.InnerBarCounts[i]; a stack without segments draws
// nothing. `taken` as WriteColumnBarCallouts takes it.
void DrawColumnStack(std::string& out, FrameSheetRun& run, int i, std::vector<DxfBox>* taken = nullptr);

// The main-bar rows of the stack that end exactly at the TopLevel of segment
// j (layer 2): PositionCode 1 one cover inside the faces, 2 two covers (and
// counted in innerBarCount); cranks above segment 1 to the upper ends in
// `slots` of the first row of the same layer that ends at the top of the
// segment below (none where that layer has no such row), the top anchorage in the last segment (outer bars one cover below
// the top with hooks, inner bars up to it) and the lap ticks in a stack of
// several segments (inner rows not in segment 1). Stores each drawn row's
// ends in `slots`, grown as needed.
void DrawColumnSegmentBars(std::string& out, const FrameDrawingParameters& p, const kclt& column, int j,
                           const ColumnElevationCorner& corner, int& innerBarCount, std::vector<BarEndSlot>& slots);
// The closely tied zones at the foot and the head of segment j, one lap of
// 30 diameters of the segment's outer bars each (layer 6), with their connectors (layer 3); none
// in a stack of one segment.
void DrawColumnSegmentTies(std::string& out, const FrameDrawingParameters& p, const kclt& column, int j,
                           const ColumnElevationCorner& corner);

// ---- callouts: label "<count>%%c<diameter>", leader, mark in a circle -------


// The callouts of every main-bar row of one beam (layer 3), each clear of
// the beam's stirrup notes and of the callouts before it, its leader across
// none of theirs. A beam with one support reads its right end X2 where a
// second support's left face is needed; the record is never changed. The box of every label (a text
// height per character wide) and circle, and of each leader segment (no
// width or no height), goes to `taken` when given.
void WriteBeamBarCallouts(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& beam,
                          const BeamElevationEnd& e, std::vector<DxfBox>* taken = nullptr);
// The callouts of the rows of a stack that end at the top of segment j
// (layer 3): code 1 right of the segment, code 2 left of it; a callout that
// would meet the stirrup notes of one of `beams` (1-based, as the run holds
// them) moves down under them where that leaves it in its storey. With `taken` (the callouts placed before), one
// whose label, circle or leader would still meet one of them steps, 2.5 text
// heights at a time, up first, then down, to the first place in its storey
// clear of them and of the stirrup notes (then half a text height at a
// time); the boxes of its label, circle and leader go to `taken`. An outer
// row's label of five glyphs or more pushes its circle a quarter text height
// past its end.
void WriteColumnBarCallouts(std::string& out, const FrameDrawingParameters& p, const kclt& column, int j,
                            const ColumnElevationCorner& corner, const std::vector<FrameBeamRecord>& beams,
                            std::vector<DxfBox>* taken = nullptr);

// ---- notes and marks (layer 3) -----------------------------------------

// Under every span of a beam: the chain of its three stirrup zones with
// "<count>%%c<d>" of the end zones, the middle zone's length in mm (a
// multiple of the scale) and "a<spacing>" of each zone. A span reads the
// three zone rows that lie between its support faces (a cantilever's zones
// stand in the list too); where it holds other than three, the rows that
// reach into it, up to three (none where more do), never another span's.
// A zone row that the data do not hold, a spacing of 0 or a zone of no
// length keeps its chain lines but gets no count or spacing text.
// A zone's two texts that would meet one of `taken` (the callouts, the
// texts placed before) step together, clear of them, a pair's height at a
// time (up to 8 steps), down first, up while they stay half a text height
// under the beam; where no such step is clear, to the nearest clear place
// half a text height at a time within the same reach; the boxes of the
// texts written go to `taken`.
void WriteBeamStirrupNotes(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& beam,
                           std::vector<DxfBox>* taken = nullptr);
// The box (drawing units) the stirrup notes of a beam take: from its first
// support's right face to its last support's left face, from the foot of the
// spacing texts under the chain to the top of the count texts on it; empty
// for a beam without two supports.
DxfBox StirrupNotesBox(const FrameDrawingParameters& p, const FrameBeamRecord& beam);
// The same chain turned upright at the left margin for every segment of the
// tallest stack, then its level marks. Nothing without a stack. A zone's
// texts that would meet one of `taken` (what stands at the margin: callouts,
// column cut marks) slide along their zone to the nearest place half a text
// height clear of them; the boxes of the texts written go to `taken`.
void WriteColumnTieNotes(std::string& out, const FrameSheetRun& run, std::vector<DxfBox>* taken = nullptr);
// A level mark at the base and at the top of every segment of the tallest
// stack: "+0.00", then "+" and the level in its shortest form ("+3.6",
// "+7"). Nothing without a stack.
void WriteLevelMarks(std::string& out, const FrameSheetRun& run);
// Below every stack's axis: a line, a circle of radius 2h and the axis name
// (layer 5) in it.
void WriteColumnAxisBubbles(std::string& out, const FrameSheetRun& run);


// ---- section cut marks (layer 5) ----------------------------------------

// At every beam cut the type number above the beam (baseline 3 above the
// cut's level) and below it (top 3 below the underside), each with an upright
// stroke 1.3 text heights right of the number's start (2.3 for two digits or
// more). Text 3.0 and the gaps are sheet sizes; only the places scale. A
// number whose place meets a `taken` box (a callout's label, circle or
// leader, a tie note, a column cut mark) steps away from the beam past it,
// its stroke with it. A number whose place from
// the cut meets one of the `columns` (their spans along the frame, drawing
// units: the supports of the beams) is mirrored to the cut's other side, the
// number ending 1 before the cut and its stroke 0.3 text heights left of it.
void DrawBeamSectionCutMarks(std::string& out, const FrameDrawingParameters& p, const std::vector<SectionCut>& cuts,
                             const std::vector<DxfBox>& taken = {}, const std::vector<DxfBox>& columns = {});
// At every column cut the type number left and right of the column (Size
// from the cut's X), each with a level stroke 2 above the number's top, one
// text height long (two for two digits or more).
void DrawColumnSectionCutMarks(std::string& out, const FrameDrawingParameters& p,
                               const std::vector<SectionCut>& cuts);
// The boxes the column cut marks take, each number with its stroke, left
// then right of the column, cut by cut.
std::vector<DxfBox> ColumnSectionCutMarkBoxes(const FrameDrawingParameters& p, const std::vector<SectionCut>& cuts);
// The column cuts with each one's marks moved along its column (its Level,
// a number's height with its stroke and a gap at a time, up first, up to 8
// steps) where they would meet one of `taken` (the beams' callouts) or the
// marks moved before; a cut whose marks find no clear place keeps its level.
std::vector<SectionCut> ColumnSectionCutsClearOf(const FrameDrawingParameters& p, std::vector<SectionCut> cuts,
                                                 const std::vector<DxfBox>& taken);

}  // namespace zeb
