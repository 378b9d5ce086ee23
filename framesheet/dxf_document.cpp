/*
 * Builds the elevation's DXF text in memory, section by section, and holds the writers for its
 * tables, lines, texts and circles. MakeElevationDrawing appends header, tables, blocks and
 * entities to a local string and stores it in the run once the last step has succeeded. The tables
 * step also loads run.Drawing from the parameter file, so it has to come before the blocks and
 * entities. run.CurrentSheet decides whether the dimension style and blocks come from the
 * elevation's code or from the section sheet's callbacks.
 */
#include "framesheet/dxf_document.h"

#include <utility>

#include "core/text.h"
#include "dxf/dxf_lines.h"
#include "framesheet/elevation_dimensions.h"
#include "framesheet/elevation_entities.h"

namespace zeb {

std::filesystem::path ParameterFilePath(const FrameSheetRun& run) {
  // filename() drops a folder written with the parameter file's name: BaseName "job/k1" and
  // "old/k1.txt" give "job/k1.txt".
  return std::filesystem::path(run.BaseName).parent_path() / std::filesystem::path(run.ParameterFileName).filename();
}

namespace {

void TableHead(DxfLines& d, const char* name, int count) {
  d.C(0).Text("TABLE").C(2).Text(name).C(70).I(count, 6);
}

}  // namespace

void WriteLtypeTable(std::string& out, const FrameDrawingParameters& p) {
  DxfLines d(out);
  TableHead(d, "LTYPE", p.LinetypeCount());
  for (int k = 1; k <= p.LinetypeCount(); ++k) {
    const bool hidden = p.LinetypeNames[k] == "HIDDEN";
    d.C(0).Text("LTYPE").C(2).Text(p.LinetypeNames[k]).C(70).I(64, 6);
    // Code 73 announces how many 49 groups follow: two for HIDDEN, a dash of 0.25 and a gap,
    // written negative, of 0.125. Code 40 is the length of the pattern, 0.25 + 0.125 = 0.375, so
    // the three change together.
    d.C(3).Text(PadLeft(p.LinetypeDescriptions[k], 6)).C(72).I(65, 6).C(73).I(hidden ? 2 : 0, 6);
    if (hidden)
      d.C(40).Text("0.375").C(49).Text("0.25").C(49).Text("-0.125");
    else
      d.C(40).Text("0.0");
  }
  d.C(0).Text("ENDTAB");
}

void WriteLayerTable(std::string& out, const FrameDrawingParameters& p) {
  DxfLines d(out);
  TableHead(d, "LAYER", p.LayerCount());
  for (int k = 1; k <= p.LayerCount(); ++k) {
    std::string linetype = p.LayerLinetypes[k];
    // The line type may come from the file in small letters; "hidden" goes out as HIDDEN, the
    // spelling of the LTYPE table.
    UpperText(linetype);
    d.C(0).Text("LAYER").C(2).Text(p.LayerNames[k]).C(70).I(64, 6).C(62).I(p.LayerColours[k], 6);
    d.C(6).Text(linetype);
  }
  d.C(0).Text("ENDTAB");
}

void WriteStyleTable(std::string& out, const FrameDrawingParameters& p) {
  DxfLines d(out);
  TableHead(d, "STYLE", p.StyleCount());
  for (int k = 1; k <= p.StyleCount(); ++k) {
    d.C(0).Text("STYLE").C(2).Text(p.StyleNames[k]).C(70).I(p.StyleFlags[k], 6);
    // A height of 0.0 in code 40 means not fixed: the TEXT entities give their own.
    d.C(40).Text("0.0").C(41).F(p.StyleWidths[k], 3, 1).C(50).Text("0.0").C(71).I(0, 6).C(42).Text("0.2");
    d.C(3).Text(p.StyleFonts[k]).P(4).Text(p.StyleBigFonts[k]);
  }
  d.C(0).Text("ENDTAB");
}

void WriteDimStyleTable(std::string& out, const FrameDrawingParameters& p) {
  DxfLines d(out);
  TableHead(d, "DIMSTYLE", p.DimStyleCount());
  for (int k = 1; k <= p.DimStyleCount(); ++k) {
    d.C(0).Text("DIMSTYLE").C(2).Text(p.DimStyleNames[k]).P(70).I(0, 3);
    for (int code = 3; code <= 7; ++code) d.P(code).Text("");
    d.P(40).F(p.DimScale[k], 3, 1).P(41).F(p.DimArrowSize[k], 3, 1).P(42).Text("1.0").P(43).Text("0.5");
    for (int code = 44; code <= 48; ++code) d.P(code).Text("0.0");
    d.P(140).F(p.DimTextHeight[k], 3, 1).P(141).Text("0.1").P(142).Text("0.0").P(143).Text("25.4");
    // The text gap 0.04 goes out with the one decimal of its neighbours.
    d.P(144).Text("1.0").P(145).Text("0.0").P(146).F(0.04, 3, 1).P(147).Text("0.1");
    for (int code = 71; code <= 78; ++code) d.P(code).I(0, 3);
    for (int code = 170; code <= 175; ++code) d.P(code).I(0, 3);
    // Colour by block for the dimension line, extension lines and text.
    for (int code = 176; code <= 178; ++code) d.P(code).I(256, 5);
  }
  d.P(0).Text("ENDTAB");
}

bool WriteDxfTables(std::string& out, FrameSheetRun& run, const SectionSheetWriters& section) {
  // Defaults come first so that layers of an earlier drawing do not survive. The file is read
  // before the first append, which leaves the text untouched on failure, though run.Drawing has
  // been reset by then.
  SetDxfTableDefaults(run.Drawing);
  if (!ReadLayerSection(run.Drawing, ParameterFilePath(run))) return false;
  DxfLines(out).C(0).Text("SECTION").C(2).Text("TABLES");
  WriteLtypeTable(out, run.Drawing);
  WriteLayerTable(out, run.Drawing);
  WriteStyleTable(out, run.Drawing);
  if (run.CurrentSheet == FrameSheetKind::Section) {
    // Calling an empty std::function throws, hence the test.
    if (section.DimStyleTable) section.DimStyleTable(out, run);
  } else {
    WriteDimStyleTable(out, run.Drawing);
  }
  DxfLines(out).C(0).Text("ENDSEC");
  return true;
}

void WriteDxfBlocks(std::string& out, FrameSheetRun& run, const SectionSheetWriters& section) {
  DxfLines(out).C(0).Text("SECTION").C(2).Text("BLOCKS");
  if (run.CurrentSheet == FrameSheetKind::Section) {
    if (section.DimensionBlocks) section.DimensionBlocks(out, run);
  } else {
    WriteElevationDimensionBlocks(out, run);
  }
  DxfLines(out).C(0).Text("ENDSEC");
}

bool MakeElevationDrawing(FrameSheetRun& run) {
  // Cleared before a step can fail, so that a false result leaves no earlier drawing behind.
  // CurrentSheet must be set before the tables and blocks, which branch on it.
  run.ElevationDrawing.clear();
  run.CurrentSheet = FrameSheetKind::Elevation;
  std::string out;
  WriteDxfHeader(out);
  if (!WriteDxfTables(out, run)) return false;
  WriteDxfBlocks(out, run);
  if (!WriteElevationEntities(out, run)) return false;
  run.ElevationDrawing = std::move(out);
  return true;
}

void WriteDxfLine(std::string& out, std::string_view layer, double x1, double y1, double x2, double y2) {
  DxfLines(out).C(0).Text("LINE").C(8).Text(layer)
      .P(10).F(x1, 5, 3).P(20).F(y1, 5, 3).P(30).Text("0.000")
      .P(11).F(x2, 5, 3).P(21).F(y2, 5, 3).P(31).Text("0.000");
}

void WriteDxfTextLeft(std::string& out, std::string_view layer, std::string_view text, double x, double y,
                      double height, double rotation, double widthFactor, std::string_view style) {
  DxfLines(out).C(0).Text("TEXT").C(8).Text(layer)
      .P(10).F(x, 5, 3).P(20).F(y, 5, 3).P(30).Text("0.000")
      .P(40).F(height, 5, 3).C(1).Words(text).P(50).F(rotation, 5, 3).P(41).F(widthFactor, 5, 3)
      .P(7).Text(style).P(72).Text(" 0").P(73).Text(" 0")
      .P(11).F(x, 5, 3).P(21).F(y, 5, 3).P(31).Text("0.000");
}

void WriteDxfNoteText(std::string& out, std::string_view layer, std::string_view text, double x, double y,
                      double height) {
  // The entity is left open, since in DXF it ends at the next group code 0. WriteDxfNoteTextTurned
  // and WriteDxfMarkText append further groups to the same TEXT, so nothing may be written in
  // between.
  DxfLines(out).C(0).Text("TEXT").C(8).Text(layer)
      .P(10).F(x, 5, 3).P(20).F(y, 5, 3).P(30).Text("0.000")
      .P(40).F(height, 5, 3).C(1).Words(text).P(41).F(kPlainTextWidth, 5, 3);
}

void WriteDxfNoteTextTurned(std::string& out, std::string_view layer, std::string_view text, double x, double y,
                            double height, double rotation) {
  WriteDxfNoteText(out, layer, text, x, y, height);
  DxfLines(out).P(50).F(rotation, 5, 3);
}

void WriteDxfMarkText(std::string& out, std::string_view layer, std::string_view text, double x, double y,
                      double height) {
  WriteDxfNoteText(out, layer, text, x, y, height);
  // With a nonzero code 72 the text is placed by its alignment point, codes 11 and 21; the value 4
  // puts its middle there.
  DxfLines(out).P(72).I(4, 2).P(73).I(0, 2).P(11).F(x, 5, 3).P(21).F(y, 5, 3).P(31).Text("0.000");
}

void WriteDxfMarkCircle(std::string& out, std::string_view layer, double cx, double cy, double radius) {
  DxfLines(out).C(0).Text("CIRCLE").C(8).Text(layer)
      .P(10).F(cx, 5, 3).P(20).F(cy, 5, 3).P(30).Text("0.000").P(40).F(radius, 5, 3);
}

}  // namespace zeb
