#pragma once

// The cross-sections of the column drawings. Every segment is cut at a third
// of its height; the cut finds the main-bar rows (start and end inclusive)
// and the tie zone (end exclusive) present there, and cuts that would look
// the same share one numbered section. In the column file the sections of a
// column stand right of it from its top down, 80 units apart; in the one-file
// drawing all column sections stand in a grid of five per row right of the
// beams, below the grid of beam sections, numbered on after them. Sections
// are at 1:SectionScale (ks = 1000/SectionScale per metre); h runs along X,
// b downwards.

#include <string>

#include "membersheet/beam_geometry.h"
#include "membersheet/member_records.h"

namespace zeb {

// The section of the cut of segment s of a column (its tie slot from the
// last zone running over the cut, else zone 1), and whether two sections are
// drawn alike: equal sizes, bar slots, tie row and tie diameter.
ColumnSection ColumnSectionAt(const cot_l_t& column, int s);
bool SameColumnSection(const ColumnSection& a, const ColumnSection& b);

// The column file: the cuts (SectionCuts) and distinct sections (Sections) of
// column c.
void BuildColumnSections(MemberSheetRun& run, int c);

// The one-file drawing: the cuts of all columns in one list
// (CombinedColumnCuts) and one table of sections (CombinedColumnSections).
void BuildAllColumnSections(MemberSheetRun& run);

// The top left corner of section u of column c in the column file: X0 =
// ColumnRightX·k + 40, Y0 = ColumnTop·k − 80(u − 1); the centre of a circular
// section.
BeamPoint ColumnSectionOrigin(const MemberSheetRun& run, int c, int u);

// Entry i of the one-file table: place p = (i − 1) mod 5 + 1, row q = (i − 1)
// div 5; X0 = RightmostBeamX·k + 80p, Y0 = (HighestColumnTop − 80·(beam
// sections div 5 + 1)/SectionScale)·k − 80q.
BeamPoint CombinedColumnSectionOrigin(const MemberSheetRun& run, int i);

// One section at `o` titled "<title>-<title>": outline, tie, bar dots, bar
// and tie callouts; returns the right edge of what it and its size
// dimensions take.
double DrawColumnSection(std::string& out, const MemberSheetRun& run, const ColumnSection& section, BeamPoint o,
                         int title);

// The sections of column c; sets its SectionAreaRight (ColumnRightX·k + 40 ×
// section count) and SectionsDrawnRight.
void DrawColumnSections(std::string& out, MemberSheetRun& run, int c);

// Entry i of the one-file table, titled after the beam sections.
void DrawCombinedColumnSection(std::string& out, const MemberSheetRun& run, int i);

// The section number of every segment of column c, half a depth beside each
// face at a fifth of the segment's height, with a bar above it. In the
// one-file drawing the cuts from index `start` + 1 are column c's and the
// numbers follow the beam sections; returns the index after its last cut.
int DrawSectionMarkers(std::string& out, const MemberSheetRun& run, int c, int start);

}  // namespace zeb
