// The dimensions of the section sheet: a width and a depth dimension for a
// beam or a rectangular column section, a diameter for a round one. The
// blocks and the DIMENSION entities take one list, so block n and the entity
// naming it cannot drift apart. Drawing units of the sheet; offsets "/ S" at
// the section scale, the beam depth's extension lines at the frame scale.

#include <string>
#include <vector>

#include "dxf/dxf_lines.h"
#include "framesheet/dxf_document.h"
#include "framesheet/section_sheet.h"

namespace zeb {

void WriteSectionDimStyleTable(std::string& out, const FrameSheetRun& run) { WriteDimStyleTable(out, run.Drawing); }

// Slots follow the type tables, beams first and columns after, with slot 0 unused. Blocks count
// from 0 in list order: two beam types take blocks 0 to 3, a rectangular column then takes 4 and
// 5, and a round one takes 6.
std::vector<SectionDimension> SectionDimensionList(const FrameSheetRun& run) {
  const std::vector<DimensionSlot> slots = SectionDimensionSlots(run);
  const double S = run.Drawing.SectionScale;
  auto whole = [](double mm) { return DxfFixed(mm, 1, 0); };
  std::vector<SectionDimension> list;
  int block = 0;
  auto add = [&](SectionDimensionKind kind, bool column, bool depth, const DimensionSlot& D, std::string text) {
    list.push_back({kind, block++, column, depth, D, std::move(text)});
  };
  const int beams = static_cast<int>(run.BeamSectionTypes.size()) - 1;
  for (int i = 1; i <= beams; ++i) {
    const DimensionSlot& D = slots[i];
    // Slot distances are sheet units, and the section scale turns them back into millimetres: 12
    // units at a scale of 25 read "300".
    add(SectionDimensionKind::BeamWidth, false, false, D, whole((D[7] - D[5]) * S));
    add(SectionDimensionKind::BeamDepth, false, true, D, whole((D[16] - D[14]) * S));
  }
  for (std::size_t s = beams + 1; s < slots.size(); ++s) {
    const ColumnSectionType& t = run.ColumnSectionTypes[s - beams];
    const DimensionSlot& D = slots[s];
    if (t.Size2 == 0) {
      // The diameter comes from the type itself, in metres, and not from the slot: 0.4 reads
      // "400".
      add(SectionDimensionKind::RoundDiameter, true, false, D, whole(t.Size1 * 1000));
    } else {
      add(SectionDimensionKind::ColumnWidth, true, false, D, whole((D[7] - D[5]) * S));
      add(SectionDimensionKind::ColumnDepth, true, true, D, whole((D[16] - D[14]) * S));
    }
  }
  return list;
}

namespace {

// The block and its DIMENSION entity both take their name from here; the link between them in the
// DXF is this text alone.
std::string BlockName(int block) { return "*D" + std::to_string(block); }

// A point of a block: one decimal, z "0.0".
void BlockXY(DxfLines& d, int code, DimPoint p) {
  // The DXF codes of y and z lie 10 and 20 above that of x, so code 11 also writes 21 and 31.
  d.C(code).F(p.x, 5, 1).C(code + 10).F(p.y, 5, 1).C(code + 20).F(0, 3, 1);
}

// The lines are in the order first and second extension line, dimension line, then the tick at
// each end.
struct BlockShape {
  DimPoint lines[5][2];
  DimPoint text, textAlign;
  DimPoint points[3];
};

// The five lines, the text's two points and the three definition points of
// one dimension block (C the arrow size).
BlockShape ShapeOf(const SectionDimension& dim, const FrameDrawingParameters& p) {
  const auto& D = dim.D;
  const double S = p.SectionScale, F = p.FrameScale, C = p.DimArrowSize[1];
  switch (dim.Kind) {
    case SectionDimensionKind::BeamWidth: {
      // The dimension line lies 40 / S above D[2] and runs 20 / S past both ends; at S = 20 that
      // is 2 units and 1 unit. Its right end and tick take x from D[1] but the extension line from
      // D[7], so they meet only when the two are equal.
      const double y = D[2] + 40 / S;
      return {{{{D[5], D[6] + 40 / S}, {D[5], D[2]}},
               {{D[7], D[8] + 40 / S}, {D[7], D[2]}},
               {{D[5] - 20 / S, y}, {D[1] + 20 / S, y}},
               {{D[5] - C, y - C}, {D[5] + C, y + C}},
               {{D[1] - C, y - C}, {D[1] + C, y + C}}},
              {D[3], D[2]},
              {D[3], D[4] + C + 20 / S},
              {{D[5], D[6]}, {D[7], D[8]}, {D[1], D[2]}}};
    }
    case SectionDimensionKind::BeamDepth:
    case SectionDimensionKind::ColumnDepth: {
      const bool beam = dim.Kind == SectionDimensionKind::BeamDepth;
      // The beam's extension lines start at the frame scale, the column's at the section scale.
      const double back = beam ? 60 / F : 70 / S, on = beam ? 20 / F : 20 / S;
      // Each end of the dimension line has its own x, from D[13] and D[15], so the line is upright
      // only when these agree. The ticks slope down to the right here, up to the right for the
      // widths.
      const double x = D[13] - 20 / S, x2 = D[15] - 20 / S;
      return {{{{D[9] - back, D[14]}, {D[13] + on, D[14]}},
               {{D[9] - back, D[10]}, {D[15] + on, D[16]}},
               {{x, D[14] - 20 / S}, {x2, D[16] + 20 / S}},
               {{x - C, D[14] + C}, {x + C, D[14] - C}},
               {{x2 - C, D[16] + C}, {x2 + C, D[16] - C}}},
              beam ? DimPoint{D[15] - 20 / S, D[12]} : DimPoint{D[15] - C, D[12]},
              beam ? DimPoint{D[11] + C, D[12]} : DimPoint{D[11] + 20 / S, D[12]},
              {{D[13], D[14]}, {D[15], D[16]}, {D[9], D[10]}}};
    }
    case SectionDimensionKind::ColumnWidth: {
      const double y = D[2] + 20 / S;
      return {{{{D[5], D[6] + 70 / S}, {D[5], D[2] - 20 / S}},
               {{D[7], D[8] + 70 / S}, {D[7], D[2] - 20 / S}},
               {{D[5] - 20 / S, y}, {D[1] + 20 / S, y}},
               {{D[5] - C, y - C}, {D[5] + C, y + C}},
               {{D[1] - C, y - C}, {D[1] + C, y + C}}},
              {D[3], D[2] + C},
              {D[3], D[4] + 15 / S},
              {{D[5], D[6]}, {D[7], D[8]}, {D[1], D[2]}}};
    }
    // Leaves the switch for the shape below it, which also gives the function a result for a kind
    // without a case. Here the dimension line lies on D[2] itself, without the offset the widths
    // have.
    case SectionDimensionKind::RoundDiameter:
      break;
  }
  const double y = D[2];
  return {{{{D[5], D[6] + 50 / S}, {D[5], D[2] - 40 / S}},
           {{D[7], D[8] + 50 / S}, {D[7], D[2] - 40 / S}},
           {{D[5] - 20 / S, y}, {D[1] + 20 / S, y}},
           {{D[5] - C, y - C}, {D[5] + C, y + C}},
           {{D[1] - C, y - C}, {D[1] + C, y + C}}},
          {D[3], D[2] + C},
          {D[3], D[4] + 15 / S},
          {{D[5], D[6]}, {D[7], D[8]}, {D[1], D[2]}}};
}

void WriteBlock(std::string& out, const FrameSheetRun& run, const SectionDimension& dim) {
  const FrameDrawingParameters& p = run.Drawing;
  const BlockShape shape = ShapeOf(dim, p);
  DxfLines d(out);
  d.C(0).Text("BLOCK").C(8).Text("0").C(2).Text(BlockName(dim.Block)).C(70).I(65, 6);
  d.C(10).Text("0.0").C(20).Text("0.0").C(30).Text("0.0").C(3).Text("*D");
  for (const auto& line : shape.lines) {
    d.C(0).Text("LINE").C(8).Text(p.LayerNames[1]).C(6).Text("BYBLOCK");
    BlockXY(d, 10, line[0]);
    BlockXY(d, 11, line[1]);
  }
  d.C(0).Text("TEXT").C(8).Text("0").C(6).Text("BYBLOCK");
  BlockXY(d, 10, shape.text);
  d.C(40).F(p.DimTextHeight[1], 3, 1).C(1).Words(dim.Text);
  // A depth text is turned to run along its upright dimension line and narrowed to 0.85 of its
  // width.
  if (dim.Depth) d.C(50).Text("90.0").C(41).Text("0.850").C(7).Text(p.StyleNames[1]);
  // Codes 72 = 1 and 73 = 2 centre the text both ways, and DXF then places it by the second point,
  // code 11, so textAlign decides where it appears.
  d.C(72).I(1, 6);
  BlockXY(d, 11, shape.textAlign);
  d.C(73).I(2, 6);
  for (const DimPoint& point : shape.points) {
    d.C(0).Text("POINT").C(8).Text(p.LayerNames[4]).C(6).Text("BYBLOCK").C(62).I(0, 6);
    BlockXY(d, 10, point);
  }
  d.C(0).Text("ENDBLK").C(8).Text("0");
}

// A point of a DIMENSION: three decimals, z "  0.0".
void EntityXY(DxfLines& d, int code, double x, double y) {
  d.C(code).F(x, 5, 3).C(code + 10).F(y, 5, 3).C(code + 20).F(0, 5, 1);
}

void WriteEntity(std::string& out, const FrameSheetRun& run, const SectionDimension& dim) {
  const FrameDrawingParameters& p = run.Drawing;
  const auto& D = dim.D;
  DxfLines d(out);
  d.C(0).Text("DIMENSION").C(8).Text(p.LayerNames[3]).C(2).Text(BlockName(dim.Block));
  if (dim.Depth) {
    EntityXY(d, 10, D[15], D[16]);
    EntityXY(d, 11, D[11], D[12]);
    d.C(1).Words(dim.Text);
    // Both extension origins share the x of D[9], so their distance is purely vertical. The angle
    // of 90 below makes the dimension measure along it; at 0 it would measure a horizontal
    // distance of zero.
    EntityXY(d, 13, D[9], D[14]);
    EntityXY(d, 14, D[9], D[10]);
    d.C(3).Text(p.DimStyleNames[1]).C(50).Text("90.0");
  } else {
    EntityXY(d, 10, D[1], D[2]);
    EntityXY(d, 11, D[3], D[4]);
    // The text is given explicitly, so it shows in place of a measured value and matches the one
    // in the block.
    d.C(1).Words(dim.Text);
    EntityXY(d, 13, D[5], D[6]);
    EntityXY(d, 14, D[7], D[8]);
    d.C(3).Text(p.DimStyleNames[1]);
  }
}

void WriteEntities(std::string& out, FrameSheetRun& run, bool columns) {
  int count = 0;
  for (const SectionDimension& dim : SectionDimensionList(run)) {
    // Beam dimensions are counted in the column pass too, so without columns the count stays at
    // the beam total. With blocks 0 to 3 for beams and 4 to 6 for columns, the beam pass leaves 4
    // and the column pass 7.
    if (!dim.Column) count = dim.Block + 1;
    if (dim.Column != columns) continue;
    WriteEntity(out, run, dim);
    count = dim.Block + 1;
  }
  run.SectionBlockCount = count;
}

}  // namespace

// Every block is written at once, beams and columns together, so the entities of either later pass
// find theirs defined.
void WriteSectionDimensionBlocks(std::string& out, FrameSheetRun& run) {
  const std::vector<SectionDimension> list = SectionDimensionList(run);
  for (const SectionDimension& dim : list) WriteBlock(out, run, dim);
  run.SectionBlockCount = static_cast<int>(list.size());
}

void WriteBeamSectionDimensions(std::string& out, FrameSheetRun& run) { WriteEntities(out, run, false); }

void WriteColumnSectionDimensions(std::string& out, FrameSheetRun& run) { WriteEntities(out, run, true); }

}  // namespace zeb
