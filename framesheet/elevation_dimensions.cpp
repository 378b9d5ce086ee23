/*
 * Works out the dimensions of the frame elevation and writes them to DXF in two forms, as
 * DIMENSION entities and as the blocks holding their drawn lines and text. ElevationDimensionList
 * feeds both passes and numbers the axis spacings first, then the beam overhangs, then the storey
 * heights. Entity and block are tied together only by the name made from that number, so the run's
 * columns and beams must not change between the passes. Four further functions write a single
 * overhang under a number given by the caller.
 */
#include "framesheet/elevation_dimensions.h"

#include "dxf/dxf_lines.h"

namespace zeb {

namespace {

// Drawing units per metre.
double Scale(const FrameSheetRun& run) { return 1000.0 / run.Drawing.FrameScale; }

// Turns a drawn length back into full size in whole millimetres: 60 units at scale 100 read 6000.
std::string LengthText(double drawingUnits, const FrameSheetRun& run) {
  return DxfFixed(drawingUnits * run.Drawing.FrameScale, 1, 0);
}

// A text that would cross the extension lines (as wide as its characters
// times the dimension text height, a gap of 1 either side) stands beyond
// them: left of the first for `outwardsLeft`, right of the second otherwise.
ElevationDimension Horizontal(const FrameSheetRun& run, int number, DimPoint ext1, DimPoint ext2, DimPoint def,
                              DimPoint text, bool outwardsLeft = false) {
  ElevationDimension dim{number, false, def, text, ext1, ext2, LengthText(ext2.x - ext1.x, run)};
  const double width = static_cast<double>(dim.Text.size()) * run.Drawing.DimTextHeight[1];
  // The text stays inside only if a gap of 1 fits on both sides. At text height 3, "1200" is 12
  // wide and needs 14; at scale 100 the span is only 12, so the text centre moves to 1 + 6 = 7
  // beyond the extension line.
  if (width + 2 > ext2.x - ext1.x) dim.TextAt.x = outwardsLeft ? ext1.x - 1 - width / 2 : ext2.x + 1 + width / 2;
  return dim;
}

ElevationDimension LeftOverhang(const FrameSheetRun& run, int number, double leftX, double overhang) {
  // From the leftmost beam end to the first support's axis (the main program
  // measures x from that end, so it starts at 0 in its files).
  const double s = Scale(run), x = leftX * s, a = (leftX + overhang) * s;
  return Horizontal(run, number, {x, -25}, {a, -25}, {a, -35}, {(x + a) / 2, -30}, true);
}

// Measures from the last support's axis to the beam end, both found from the right end inwards. A
// text that is too wide moves right, away from the frame, where the left overhang sends it left.
ElevationDimension RightOverhang(const FrameSheetRun& run, int number, double rightX, double overhang) {
  const double s = Scale(run);
  const double b = (rightX - overhang) * s;
  const double r = rightX * s;
  return Horizontal(run, number, {b, -25}, {r, -25}, {r, -35}, {b + overhang * s / 2, -30});
}

// Numbers count from 1 but block names from 0, so dimension 1 uses *D0. Entities and blocks both
// take their name from here and would lose each other if either built it differently.
std::string BlockName(int number) { return "*D" + std::to_string(number - 1); }

// Writes a DXF point as three groups: code for x, code + 10 for y and code + 20 for z, which is 0
// on this flat sheet. Code 11 thus gives 11, 21 and 31.
void Point(DxfLines& d, int code, DimPoint p, int decimals) {
  d.C(code).F(p.x, 5, decimals).C(code + 10).F(p.y, 5, decimals).C(code + 20).F(0, 5, 1);
}

void WriteDimensionEntity(std::string& out, const FrameSheetRun& run, const ElevationDimension& dim) {
  const FrameDrawingParameters& p = run.Drawing;
  DxfLines d(out);
  d.C(0).Text("DIMENSION").C(8).Text(p.LayerNames[3]).C(2).Text(BlockName(dim.Number));
  if (dim.Vertical) {
    // A storey height is a rotated dimension: its line through x = -40, the
    // extension lines from x = -35.
    Point(d, 10, dim.Ext2, 3);
    Point(d, 11, dim.TextAt, 3);
    // The length is written out as text, so a reader shows this string and not a measurement of
    // its own.
    d.C(1).Words(dim.Text);
    Point(d, 13, {-35, dim.Ext1.y}, 3);
    Point(d, 14, {-35, dim.Ext2.y}, 3);
    d.C(3).Text(p.DimStyleNames[1]).C(50).Text("90.0");
  } else {
    Point(d, 10, dim.Def, 3);
    Point(d, 11, dim.TextAt, 3);
    d.C(1).Words(dim.Text);
    Point(d, 13, dim.Ext1, 3);
    Point(d, 14, dim.Ext2, 3);
    d.C(3).Text(p.DimStyleNames[1]);
  }
}

void BlockLine(DxfLines& d, const FrameDrawingParameters& p, DimPoint a, DimPoint b) {
  d.C(0).Text("LINE").C(8).Text(p.LayerNames[1]).C(6).Text("BYBLOCK");
  Point(d, 10, a, 1);
  Point(d, 11, b, 1);
}

void BlockPoint(DxfLines& d, const FrameDrawingParameters& p, DimPoint a) {
  d.C(0).Text("POINT").C(8).Text(p.LayerNames[4]).C(6).Text("BYBLOCK").C(62).I(0, 6);
  Point(d, 10, a, 1);
}

// Draws by hand what the entity stands for: two extension lines, the dimension line, a slanting
// tick at each end, the text and the definition points. Positions come from the same record as the
// entity, so the two pictures agree.
void WriteDimensionBlock(std::string& out, const FrameSheetRun& run, const ElevationDimension& dim) {
  const FrameDrawingParameters& p = run.Drawing;
  const double A = p.DimArrowSize[1];
  DxfLines d(out);
  d.C(0).Text("BLOCK").C(8).Text("0").C(2).Text(BlockName(dim.Number)).C(70).I(65, 6);
  d.C(10).Text("0.0").C(20).Text("0.0").C(30).Text("0.0").C(3).Text("*D");
  if (dim.Vertical) {
    const double x = -40, t0 = dim.Ext1.y, t1 = dim.Ext2.y;
    BlockLine(d, p, {-35, t0}, {x, t0});
    BlockLine(d, p, {-35, t1}, {x, t1});
    BlockLine(d, p, {x, t0}, {x, t1});
    // These ticks fall to the right, which is the rising tick of a horizontal dimension turned by
    // 90 degrees, like the text.
    BlockLine(d, p, {x - A, t0 + A}, {x + A, t0 - A});
    BlockLine(d, p, {x - A, t1 + A}, {x + A, t1 - A});
    d.C(0).Text("TEXT").C(8).Text("0").C(6).Text("BYBLOCK");
    Point(d, 10, {x - A, dim.TextAt.y}, 1);
    d.C(40).F(p.DimTextHeight[1], 3, 1).C(1).Words(dim.Text).C(50).Text("90.0");
    // The width factor 0.85, with one decimal as the old drawings carry it.
    d.C(41).Text("0.9").C(7).Text(p.StyleNames[1]).C(72).I(1, 6);
    Point(d, 11, dim.TextAt, 1);
    d.C(73).I(2, 6);
    BlockPoint(d, p, {x, t0});
    BlockPoint(d, p, {x, t1});
    BlockPoint(d, p, {-35, t1});
  } else {
    // Def already lies on the dimension line below Ext2, so only the foot of the first extension
    // line has to be built.
    const DimPoint foot1{dim.Ext1.x, dim.Def.y};
    BlockLine(d, p, dim.Ext1, foot1);
    BlockLine(d, p, dim.Ext2, {dim.Ext2.x, dim.Def.y});
    BlockLine(d, p, foot1, dim.Def);
    BlockLine(d, p, {foot1.x - A, foot1.y - A}, {foot1.x + A, foot1.y + A});
    BlockLine(d, p, {dim.Def.x - A, dim.Def.y - A}, {dim.Def.x + A, dim.Def.y + A});
    d.C(0).Text("TEXT").C(8).Text("0").C(6).Text("BYBLOCK");
    Point(d, 10, {dim.TextAt.x, dim.Def.y + A}, 1);
    d.C(40).F(p.DimTextHeight[1], 3, 1).C(1).Words(dim.Text).C(72).I(1, 6);
    Point(d, 11, dim.TextAt, 1);
    d.C(73).I(2, 6);
    BlockPoint(d, p, dim.Ext1);
    BlockPoint(d, p, dim.Ext2);
    BlockPoint(d, p, dim.Def);
  }
  d.C(0).Text("ENDBLK").C(8).Text("0");
}

}  // namespace

// Tallest means the most segments, not the highest level; on a tie the first column wins. The run
// must hold at least one column, because the search starts from column 1 unchecked.
const kclt& TallestColumn(const FrameSheetRun& run) {
  int best = 1;
  for (int k = 2; k <= run.FrameColumnCount(); ++k)
    if (run.FrameColumns[k].SegmentCount() > run.FrameColumns[best].SegmentCount()) best = k;
  return run.FrameColumns[best];
}

// Numbers run without gaps in list order. Three columns with both overhangs and two storeys give
// spacings 1 and 2, overhangs 3 and 4 and storeys 5 and 6, hence blocks *D0 to *D5.
std::vector<ElevationDimension> ElevationDimensionList(const FrameSheetRun& run) {
  std::vector<ElevationDimension> dims;
  const int columns = run.FrameColumnCount();
  // Without a column there is no axis to measure from nor a storey to stack.
  if (columns < 1) return dims;
  const double s = Scale(run);
  // Spacings are taken between neighbours in the array, so the columns must be sorted by ascending
  // X for the lengths to be positive.
  for (int k = 1; k < columns; ++k) {
    const double a = run.FrameColumns[k].X * s, b = run.FrameColumns[k + 1].X * s;
    dims.push_back(Horizontal(run, k, {a, -25}, {b, -25}, {b, -35}, {a + (b - a) / 2, -30}));
  }

  if (run.FrameBeamCount() >= 1) {
    // The overhang is the distance from the beam end to its nearest listed support axis. A beam
    // without supports counts as having none, which also keeps Supports[1] from being read when it
    // does not exist.
    auto leftOverhang = [](const FrameBeamRecord& b) {
      return b.SupportCount() >= 1 ? b.Supports[1].AxisX - b.X1 : 0.0;
    };
    auto rightOverhang = [](const FrameBeamRecord& b) {
      return b.SupportCount() >= 1 ? b.X2 - b.Supports[b.SupportCount()].AxisX : 0.0;
    };
    // The outermost beam ends are searched for, since beams need not be sorted. On equal ends the
    // left search keeps the lowest index and the right search the highest.
    const FrameBeamRecord* first = &run.FrameBeams[1];
    for (int k = 2; k <= run.FrameBeamCount(); ++k)
      if (run.FrameBeams[k].X1 < first->X1) first = &run.FrameBeams[k];
    const FrameBeamRecord* last = &run.FrameBeams[run.FrameBeamCount()];
    for (int k = run.FrameBeamCount() - 1; k >= 1; --k)
      if (run.FrameBeams[k].X2 > last->X2) last = &run.FrameBeams[k];
    const double leftX = first->X1, left = leftOverhang(*first);
    const double rightX = last->X2, right = rightOverhang(*last);
    const double c1 = run.FrameColumns[1].X, cN = run.FrameColumns[columns].X;
    // A positive overhang is not enough: the beam end must also lie outside the outermost column
    // axis, so a beam that starts between two columns gives no left overhang.
    const bool leftDrawn = left > 0 && leftX < c1;
    const bool rightDrawn = right > 0 && rightX > cN;
    if (leftDrawn && rightDrawn) {
      dims.push_back(LeftOverhang(run, columns, leftX, left));
      dims.push_back(RightOverhang(run, columns + 1, rightX, right));
    } else if (leftDrawn && right <= 0) {
      dims.push_back(LeftOverhang(run, columns, leftX, left));
    } else if (left <= 0 && rightDrawn) {
      dims.push_back(RightOverhang(run, columns, rightX, right));
    }
  }

  // The list length equals the last number used so far, so the storeys carry on from it whether or
  // not overhangs were added.
  const int before = static_cast<int>(dims.size());
  const kclt& column = TallestColumn(run);
  // The first storey is measured from level 0, not from the foot of the bars. Tops at 4.2 and 7.8
  // read 4200 and 3600.
  double below = 0;
  for (int j = 1; j <= column.SegmentCount(); ++j) {
    const double top = column.Segments[j].TopLevel * s;
    ElevationDimension dim{before + j, true, {-35, top}, {-45, below + (top - below) / 2}, {-40, below},
                           {-40, top}, LengthText(top - below, run)};
    dims.push_back(dim);
    below = top;
  }
  return dims;
}

void WriteElevationDimensions(std::string& out, const FrameSheetRun& run) {
  for (const ElevationDimension& dim : ElevationDimensionList(run)) WriteDimensionEntity(out, run, dim);
}

void WriteElevationDimensionBlocks(std::string& out, FrameSheetRun& run) {
  const std::vector<ElevationDimension> dims = ElevationDimensionList(run);
  for (const ElevationDimension& dim : dims) WriteDimensionBlock(out, run, dim);
  // The last number equals the count because numbering starts at 1 without gaps; with no columns
  // the count is reset to 0.
  run.ElevationBlockCount = dims.empty() ? 0 : dims.back().Number;
}

// The number decides which block the entity refers to, so WriteLeftOverhangBlock must be given the
// same number, position and overhang.
void WriteLeftOverhangDimension(std::string& out, const FrameSheetRun& run, int number, double leftX,
                                double overhang) {
  WriteDimensionEntity(out, run, LeftOverhang(run, number, leftX, overhang));
}

void WriteRightOverhangDimension(std::string& out, const FrameSheetRun& run, int number, double rightX,
                                 double overhang) {
  WriteDimensionEntity(out, run, RightOverhang(run, number, rightX, overhang));
}

void WriteLeftOverhangBlock(std::string& out, const FrameSheetRun& run, int number, double leftX, double overhang) {
  WriteDimensionBlock(out, run, LeftOverhang(run, number, leftX, overhang));
}

// Adds its block without touching ElevationBlockCount, so a caller has to account for the number
// itself.
void WriteRightOverhangBlock(std::string& out, const FrameSheetRun& run, int number, double rightX,
                             double overhang) {
  WriteDimensionBlock(out, run, RightOverhang(run, number, rightX, overhang));
}

}  // namespace zeb
