/*
 * Builds the DXF text of the beam, column and one-file drawings by appending to one string. The
 * table writers also reset the layer and style names that the later drawing calls read from
 * run.tables, so they run first. A BLOCKS writer then runs the dimension chains, and the matching
 * ENTITIES writer runs them again among the outlines, bars and marks. Both passes count in
 * run.DimensionBlockCount, so they must call the same chains in the same order, or an entity would
 * name another dimension's block.
 */
#include "membersheet/drawing_file.h"

#include <vector>

#include "core/text.h"
#include "dxf/dxf_lines.h"
#include "membersheet/beam_elevation.h"
#include "membersheet/beam_layout.h"
#include "membersheet/beam_sections.h"
#include "membersheet/column_elevation.h"
#include "membersheet/column_sections.h"
#include "membersheet/dimensions.h"
#include "membersheet/schedule_table.h"
#include "membersheet/section_details.h"

namespace zeb {

// Entry 0 of every list is a filler, as the writers index from 1. The lists of one table run in
// parallel and its count is taken from the names alone, so a new layer needs an entry in
// LayerNames, LayerColors and LayerLinetypes alike.
void SetDefaultDrawingTables(MemberDrawingTables& t) {
  t.LayerNames = {"", "0", "thep", "text", "DEFPOINTS", "Gchan"};
  t.LayerColors = {0, 7, 1, 3, 7, 9};
  t.LayerLinetypes = {"", "CONTINUOUS", "CONTINUOUS", "CONTINUOUS", "CONTINUOUS", "CONTINUOUS"};
  t.LinetypeNames = {"", "CONTINUOUS", "HIDDEN"};
  t.LinetypeTexts = {"", "Solid line", "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --"};
  t.StyleNames = {"", "STANDARD", "ROMANC", "ROMAND", "ROMANS"};
  t.StyleFonts = {"", kDxfTextFont, kDxfTextFont, kDxfTextFont, kDxfTextFont};
  t.StyleBigFonts = {"", "", "", "", ""};
  t.StyleFlags = {0, 0, 0, 0, 64};
  t.StyleWidthFactors = {0, 0.8, 0.8, 0.75, 0.75};
  t.DimStyleNames = {"", "CTVASK"};
  t.DimScales = {0, 1.0};
  t.DimArrowSizes = {0, 1.5};
  t.DimTextHeights = {0, 2.0};
  t.LabelTextHeight = 2.0;
  t.DrawingScale = 40;
  t.SectionScale = 20;
}

namespace {

void TableStart(std::string& out, const char* name, int count) {
  DxfLines(out).C(0).Text("TABLE").C(2).Text(name).C(70).I(count, 6);
}

void TableEnd(std::string& out) { DxfLines(out).C(0).Text("ENDTAB"); }

}  // namespace

// Reads entries 1 to `count` without a bounds check, so `count` may be at most the list size less
// one.
void WriteLinetypeTable(std::string& out, const MemberDrawingTables& t, int count) {
  TableStart(out, "LTYPE", count);
  for (int i = 1; i <= count; ++i) {
    DxfLines l(out);
    l.C(0).Text("LTYPE").C(2).Text(t.LinetypeNames[i]).C(70).I(64, 6).C(3).Text(PadLeft(t.LinetypeTexts[i], 6))
        .C(72).I(65, 6).C(73);
    // Code 73 is already out and gets its value here, so every name in LinetypeNames needs a
    // branch of its own.
    if (t.LinetypeNames[i] == "CONTINUOUS") {
      l.I(0, 6).C(40).F(0.0, 3, 1);
    } else if (t.LinetypeNames[i] == "HIDDEN") {
      // Two elements: a dash of 0.25 and a gap of 0.125, the minus sign marking the gap. Code 40
      // is the length of the whole pattern, 0.25 + 0.125 = 0.375, and must follow any change to
      // the elements.
      l.I(2, 6).C(40).F(0.375, 5, 3).C(49).F(0.25, 4, 2).C(49).F(-0.125, 6, 3);
    }
  }
  TableEnd(out);
}

void WriteLayerTable(std::string& out, const MemberDrawingTables& t, int count) {
  TableStart(out, "LAYER", count);
  for (int i = 1; i <= count; ++i) {
    // Upper-cased in a copy, so that the name matches the LTYPE entries while the caller's table
    // stays as it is.
    std::string linetype = t.LayerLinetypes[i];
    UpperText(linetype);
    DxfLines(out).C(0).Text("LAYER").C(2).Text(t.LayerNames[i]).C(70).I(64, 6).C(62).I(t.LayerColors[i], 6)
        .C(6).Text(linetype);
  }
  TableEnd(out);
}

void WriteStyleTable(std::string& out, const MemberDrawingTables& t, int count) {
  TableStart(out, "STYLE", count);
  for (int i = 1; i <= count; ++i) {
    // A height of 0 under code 40 leaves the style without a fixed height, so each text gives its
    // own. Code 42 is only the last height used.
    DxfLines(out).C(0).Text("STYLE").C(2).Text(t.StyleNames[i]).C(70).I(t.StyleFlags[i], 6)
        .C(40).F(0.0, 3, 1).C(41).F(t.StyleWidthFactors[i], 4, 2).C(50).F(0.0, 3, 1).C(71).I(0, 6)
        .C(42).F(0.2, 3, 1).C(3).Text(t.StyleFonts[i]).P(4).Text(t.StyleBigFonts[i]);
  }
  TableEnd(out);
}

void WriteDimStyleTable(std::string& out, const MemberDrawingTables& t, int count) {
  TableStart(out, "DIMSTYLE", count);
  for (int i = 1; i <= count; ++i) {
    DxfLines l(out);
    l.C(0).Text("DIMSTYLE").C(2).Text(t.DimStyleNames[i]).P(70).I(0, 3);
    for (int code = 3; code <= 7; ++code) l.P(code).Text("");
    l.P(40).F(t.DimScales[i], 3, 1).P(41).F(t.DimArrowSizes[i], 3, 1).P(42).F(1.0, 3, 1).P(43).F(0.5, 3, 1);
    for (int code = 44; code <= 48; ++code) l.P(code).F(0.0, 3, 1);
    // 146 is 0.04 written with one decimal.
    l.P(140).F(t.DimTextHeights[i], 3, 1).P(141).F(0.1, 3, 1).P(142).F(0.0, 3, 1).P(143).F(25.4, 3, 1)
        .P(144).F(1.0, 3, 1).P(145).F(0.0, 3, 1).P(146).F(0.04, 3, 1).P(147).F(0.1, 3, 1);
    for (int code = 71; code <= 78; ++code) l.P(code).I(0, 3);
    for (int code = 170; code <= 175; ++code) l.P(code).I(0, 3);
    // Colour 256 is BYLAYER, for the dimension lines, extension lines and text.
    for (int code = 176; code <= 178; ++code) l.P(code).I(256, 5);
  }
  DxfLines(out).P(0).Text("ENDTAB");
}

void WriteDxfTables(std::string& out, MemberDrawingTables& t) {
  DxfLines(out).C(0).Text("SECTION").C(2).Text("TABLES");
  // Overwrites whatever the caller had put in `t`, and must come before the counts below are taken
  // from the lists.
  SetDefaultDrawingTables(t);
  // Leaves out the filler entry 0: six LayerNames give a count of 5.
  const auto n = [](const auto& v) { return static_cast<int>(v.size()) - 1; };
  WriteLinetypeTable(out, t, n(t.LinetypeNames));
  WriteLayerTable(out, t, n(t.LayerNames));
  WriteStyleTable(out, t, n(t.StyleNames));
  WriteDimStyleTable(out, t, n(t.DimStyleNames));
  DxfLines(out).C(0).Text("ENDSEC");
}

namespace {

void BlocksStart(std::string& out) { DxfLines(out).C(0).Text("SECTION").C(2).Text("BLOCKS"); }
void SectionEnd(std::string& out) { DxfLines(out).C(0).Text("ENDSEC"); }
void EntitiesStart(std::string& out, MemberSheetRun& run) {
  DxfLines(out).C(0).Text("SECTION").C(2).Text("ENTITIES");
  // Restarts the numbering for the second pass. If the BLOCKS pass ended at 12, the first entity
  // would otherwise be number 13 and name *D12 instead of *D0.
  run.DimensionBlockCount = 0;
}
void EntitiesEnd(std::string& out) { DxfLines(out).C(0).Text("ENDSEC").C(0).Text("EOF"); }

// The elevation of beam b up to its level marks with its stirrup and axis
// dimensions, in the order both beam drawings share; returns the number of
// the last dimension written. The boxes of its callouts go to `callouts`,
// for the cut numbers to keep clear of.
int DrawBeamElevation(std::string& out, const MemberSheetRun& run, int b, int last, std::vector<DxfBox>& callouts) {
  const MemberDrawingTables& t = run.tables;
  DrawBeamOutline(out, run, b, t.LayerNames[1]);
  DrawBeamMainBars(out, run, b, t.LayerNames[2]);
  DrawBeamBarCallouts(out, run, b, t.LayerNames[3], &callouts);
  DrawStirrupZoneMarks(out, run, b, t.LayerNames[2]);
  // These two chains have their twins in WriteBeamBlocks and WriteCombinedBlocks. A chain added or
  // moved here must change in both.
  last = BeamStirrupDims(out, run, DimPass::kEntities, b, last);
  last = BeamAxisDims(out, run, DimPass::kEntities, b, last);
  DrawBeamAxisMarks(out, run, b, t.LayerNames[1], t.LayerNames[2]);
  DrawBeamLevelMarks(out, run, b, t.LayerNames[1], t.LayerNames[2]);
  return last;
}

}  // namespace

void WriteBeamBlocks(std::string& out, MemberSheetRun& run) {
  BlocksStart(out);
  // A reference to the run's counter, so each chain starts from the number the one before
  // returned. With 4 stirrup and 3 axis dimensions in beam 1, the section chain gets 7 and its
  // first block, number 8, is *D7.
  int& n = run.DimensionBlockCount;
  for (int b = 1; b <= run.MemberBeamCount; ++b) {
    // The cuts first: the chains under and over the beam keep clear of their
    // numbers.
    SelectBeamSections(run, b);
    PlaceBeamChains(run, b);
    n = BeamStirrupDims(out, run, DimPass::kBlocks, b, n);
    n = BeamAxisDims(out, run, DimPass::kBlocks, b, n);
    n = BeamSectionDims(out, run, DimPass::kBlocks, b, n);
    n = BeamBarExtensionDims(out, run, DimPass::kBlocks, b, n);
  }
  SectionEnd(out);
}

void WriteBeamEntities(std::string& out, MemberSheetRun& run) {
  EntitiesStart(out, run);
  int& n = run.DimensionBlockCount;
  for (int b = 1; b <= run.MemberBeamCount; ++b) {
    // Fresh for each beam: DrawBeamElevation fills it and DrawSectionCutNumbers reads it, so the
    // cut numbers must come after the elevation.
    std::vector<DxfBox> callouts;
    // The same two steps as in the BLOCKS pass, so that each entity gets the points its block was
    // drawn with.
    SelectBeamSections(run, b);
    PlaceBeamChains(run, b);
    n = DrawBeamElevation(out, run, b, n, callouts);
    DrawBeamSections(out, run, b);
    n = BeamSectionDims(out, run, DimPass::kEntities, b, n);
    n = BeamBarExtensionDims(out, run, DimPass::kEntities, b, n);
    DrawSectionCutNumbers(out, run, b, callouts);
    DrawBeamTitle(out, run, b);
  }
  DrawBeamSchedule(out, run);
  EntitiesEnd(out);
}

void WriteColumnBlocks(std::string& out, MemberSheetRun& run) {
  BlocksStart(out);
  int& n = run.DimensionBlockCount;
  for (int c = 1; c <= run.MemberColumnCount; ++c) {
    n = ColumnTieDims(out, run, DimPass::kBlocks, c, n);
    n = ColumnSegmentDims(out, run, DimPass::kBlocks, c, n);
    // Must come before ColumnSectionDims, which reads the column's Sections.
    BuildColumnSections(run, c);
    n = ColumnSectionDims(out, run, DimPass::kBlocks, c, n);
  }
  SectionEnd(out);
}

namespace {

// The elevation of column c with its bars, callouts and tie lines, in the
// order both column drawings share.
void DrawColumnElevation(std::string& out, const MemberSheetRun& run, int c) {
  // Takes and returns no dimension number, unlike DrawBeamElevation. The callers run the column
  // chains themselves, which lets the one-file drawing finish all elevations before the first
  // column dimension.
  const MemberDrawingTables& t = run.tables;
  DrawColumnOutline(out, run, c, t.LayerNames[1]);
  DrawColumnMainBars(out, run, c, t.LayerNames[2]);
  DrawColumnBarCallouts(out, run, c, t.LayerNames[3]);
  DrawTieZoneLines(out, run, c, t.LayerNames[2]);
}

}  // namespace

void WriteColumnEntities(std::string& out, MemberSheetRun& run) {
  EntitiesStart(out, run);
  const MemberDrawingTables& t = run.tables;
  int& n = run.DimensionBlockCount;
  for (int c = 1; c <= run.MemberColumnCount; ++c) {
    DrawColumnElevation(out, run, c);
    n = ColumnTieDims(out, run, DimPass::kEntities, c, n);
    n = ColumnSegmentDims(out, run, DimPass::kEntities, c, n);
    DrawColumnAxisMark(out, run, c, t.LayerNames[1], t.LayerNames[2]);
    DrawColumnLevelMarks(out, run, c, t.LayerNames[1], t.LayerNames[2]);
    BuildColumnSections(run, c);
    DrawColumnSections(out, run, c);
    n = ColumnSectionDims(out, run, DimPass::kEntities, c, n);
    // The count starts from 0 for each column here, whereas WriteCombinedEntities carries it on
    // from column to column.
    DrawSectionMarkers(out, run, c, 0);
    DrawColumnTitle(out, run, c);
  }
  DrawColumnSchedule(out, run);
  EntitiesEnd(out);
}

void WriteCombinedBlocks(std::string& out, MemberSheetRun& run) {
  BlocksStart(out);
  int& n = run.DimensionBlockCount;
  for (int b = 1; b <= run.MemberBeamCount; ++b) {
    n = BeamStirrupDims(out, run, DimPass::kBlocks, b, n);
    n = BeamAxisDims(out, run, DimPass::kBlocks, b, n);
    n = BeamBarExtensionDims(out, run, DimPass::kBlocks, b, n);
  }
  // WriteCombinedEntities makes the same test, so both passes write or skip the section dimensions
  // together and the numbers stay in step.
  if (run.MemberColumnCount != 0) {
    SelectCombinedSections(run);
    // Entry 0 is skipped: a size of 4 gives k = 1 to 3, and an empty list gives no pass at all.
    for (int k = 1; k < static_cast<int>(run.CombinedSections.size()); ++k)
      n = CombinedBeamSectionDims(out, run, DimPass::kBlocks, k, n);
  }
  for (int c = 1; c <= run.MemberColumnCount; ++c) {
    n = ColumnTieDims(out, run, DimPass::kBlocks, c, n);
    n = ColumnSegmentDims(out, run, DimPass::kBlocks, c, n);
  }
  if (run.MemberColumnCount != 0) {
    BuildAllColumnSections(run);
    for (int i = 1; i < static_cast<int>(run.CombinedColumnSections.size()); ++i)
      n = CombinedColumnSectionDims(out, run, DimPass::kBlocks, i, n);
  }
  SectionEnd(out);
}

// Needs WriteCombinedBlocks to have run on the same `run`, since the cut numbers and section
// markers use what that pass left there.
void WriteCombinedEntities(std::string& out, MemberSheetRun& run) {
  EntitiesStart(out, run);
  int& n = run.DimensionBlockCount;
  // The cut numbers read the cuts that the BLOCKS pass selected.
  int cut = 0;
  for (int b = 1; b <= run.MemberBeamCount; ++b) {
    std::vector<DxfBox> callouts;
    n = DrawBeamElevation(out, run, b, n, callouts);
    n = BeamBarExtensionDims(out, run, DimPass::kEntities, b, n);
    // The value returned for one beam goes in for the next, so the beams must be taken in order.
    cut = DrawCombinedSectionCutNumbers(out, run, b, cut, callouts);
  }
  if (run.MemberColumnCount != 0) {
    SelectCombinedSections(run);
    for (int k = 1; k < static_cast<int>(run.CombinedSections.size()); ++k) {
      DrawCombinedSection(out, run, k);
      n = CombinedBeamSectionDims(out, run, DimPass::kEntities, k, n);
    }
  }
  // The section markers read the column cuts that the BLOCKS pass built.
  int columnCut = 0;
  for (int c = 1; c <= run.MemberColumnCount; ++c) {
    DrawColumnElevation(out, run, c);
    columnCut = DrawSectionMarkers(out, run, c, columnCut);
  }
  // The elevations above leave `n` alone, so drawing them first does no harm. Ties and segments
  // must still alternate per column as in the BLOCKS pass: with two columns, all ties first would
  // make column 2's ties name the blocks of column 1's segments.
  for (int c = 1; c <= run.MemberColumnCount; ++c) {
    n = ColumnTieDims(out, run, DimPass::kEntities, c, n);
    n = ColumnSegmentDims(out, run, DimPass::kEntities, c, n);
  }
  if (run.MemberColumnCount != 0) {
    BuildAllColumnSections(run);
    for (int i = 1; i < static_cast<int>(run.CombinedColumnSections.size()); ++i) {
      DrawCombinedColumnSection(out, run, i);
      n = CombinedColumnSectionDims(out, run, DimPass::kEntities, i, n);
    }
  }
  DrawCombinedSchedule(out, run);
  EntitiesEnd(out);
}

}  // namespace zeb
