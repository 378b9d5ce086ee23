// Column stacks in the frame elevation: faces, width steps, foot break, top
// line, main bars with cranks and anchorages, and the tied zones.

#include "framesheet/elevation_entities.h"
#include "framesheet/elevation_lines.h"

namespace zeb {

using elevation::From;
using elevation::kCos30;
using elevation::kSin30;
using elevation::Lines;

// Draws each column of the elevation as a stack of segments, from the foot up: faces and width
// steps, bars, ties and callouts, with a foot break and a top line at the ends. Bars are found by
// level: a row belongs to the segment whose TopLevel equals its End, and this lookup returns the
// first such outer row, or row j if there is none. The corners built from it are handed to the
// helpers for bars and ties. Storeys must be drawn in ascending order, because bar rows leave
// their end points in BarEndSlots for the storey above to join to.
const FrameBarRow& SegmentOuterRow(const kclt& column, int j) {
  if (j >= 1 && j <= column.SegmentCount())
    for (int r = 1; r <= column.MainBarCount(); ++r)
      if (column.MainBars[r].PositionCode == 1 && column.MainBars[r].End == column.Segments[j].TopLevel)
        return column.MainBars[r];
  return RowOrEmpty(column.MainBars, j);
}

ColumnElevationCorner ColumnElevationCornerOf(const kclt& column, int j, int scale) {
  const FrameColumnSegment& seg = RowOrEmpty(column.Segments, j);
  ColumnElevationCorner c;
  c.LeftBottomX = ToDrawing(column.X - seg.Size1 / 2 + seg.Offset, scale);
  c.LeftTopX = c.LeftBottomX;
  c.RightBottomX = c.LeftBottomX + ToDrawing(seg.Size1, scale);
  c.RightTopX = c.RightBottomX;
  c.LeftBottomY = ToDrawing(SegmentOuterRow(column, j).Start, scale);
  c.RightBottomY = c.LeftBottomY;
  c.LeftTopY = ToDrawing(seg.UndersideLevel, scale);
  c.RightTopY = c.LeftTopY;
  return c;
}

// Entry 0 of both arrays stays idle because columns and bar rows count from 1. The bar slots are
// not cleared between columns: a row's slot is overwritten when the row is drawn, before the
// storey above reads it.
void DrawColumnElevations(std::string& out, FrameSheetRun& run, std::vector<DxfBox>* taken) {
  run.InnerBarCounts.assign(run.FrameColumnCount() + 1, 0);
  run.BarEndSlots.assign(1, {});
  for (int i = 1; i <= run.FrameColumnCount(); ++i) DrawColumnStack(out, run, i, taken);
}

void DrawColumnStack(std::string& out, FrameSheetRun& run, int i, std::vector<DxfBox>* taken) {
  const FrameDrawingParameters& p = run.Drawing;
  const int S = p.FrameScale;
  const std::string& layer = p.LayerNames[1];
  // Grows the array when i lies beyond it, as when no DrawColumnElevations call has sized it. The
  // count is zeroed before the early return, so a column without segments still has an entry.
  if (static_cast<int>(run.InnerBarCounts.size()) <= i) run.InnerBarCounts.resize(i + 1, 0);
  run.InnerBarCounts[i] = 0;
  const kclt& column = run.FrameColumns[i];
  const int n = column.SegmentCount();
  if (n <= 0) return;
  // Sized once for all segments, so the reference k taken in the loop stays valid while the
  // helpers use it.
  run.ColumnElevationCorners.assign(n + 1, {});
  for (int j = 1; j <= n; ++j) {
    const FrameColumnSegment& seg = column.Segments[j];
    const ColumnElevationCorner& k = run.ColumnElevationCorners[j] = ColumnElevationCornerOf(column, j, S);
    Lines(out, layer, {{k.LeftBottomX, k.LeftBottomY, k.LeftTopX, k.LeftTopY},
                       {k.RightBottomX, k.RightBottomY, k.RightTopX, k.RightTopY}});

    if (seg.Size1 != column.Segments[1].Size1) {
      // D < 0 for a narrowing stack: the step runs outwards to the face below.
      const double D = ToDrawing(seg.Size1 - column.Segments[j - 1].Size1, S), y = k.LeftBottomY;
      if (seg.Offset == 0) {
        // A centred segment shares the difference between both faces: 0.5 below and 0.4 above make
        // D -0.1 before scaling, so each line runs 0.05 outwards.
        Lines(out, layer,
              {{k.LeftBottomX, y, k.LeftBottomX + D / 2, y}, {k.RightBottomX, y, k.RightBottomX - D / 2, y}});
      } else if (seg.Offset > 0) {
        WriteDxfLine(out, layer, k.RightBottomX, y, k.RightBottomX - D, y);
      } else {
        WriteDxfLine(out, layer, k.LeftBottomX, y, k.LeftBottomX + D, y);
      }
    }

    const kclt& first = run.FrameColumns[1];
    const kclt& last = run.FrameColumns[run.FrameColumnCount()];
    // The anchor depends only on the first and last columns, so each pass stores the same values.
    // It lies midway between their left faces and, at full size, 4 m below the first column's
    // foot.
    run.TitleAnchorX =
        (ColumnElevationCornerOf(first, 1, S).LeftBottomX + ColumnElevationCornerOf(last, 1, S).LeftBottomX) / 2;
    run.TitleAnchorY = ToDrawing(SegmentOuterRow(first, 1).Start, S) - 4000.0 / S;

    DrawColumnSegmentBars(out, p, column, j, k, run.InnerBarCounts[i], run.BarEndSlots);
    DrawColumnSegmentTies(out, p, column, j, k);
    WriteColumnBarCallouts(out, p, column, j, k, run.FrameBeams, taken);

    if (j == 1 && n != 1) {
      const double d = 50.0 / S, w = ToDrawing(column.Segments[1].Size1, S), y = k.LeftBottomY;
      // The foot line overshoots both faces by d and has a zigzag in its middle third. With w 6
      // and d 0.5, measured from the left face, it runs from -0.5 to 2, rises to y + 0.5 at 3,
      // drops there to y - 0.5, returns to y at 4 and ends at 6.5.
      Lines(out, layer, {{k.LeftBottomX - d, y, k.LeftBottomX + w / 3, y},
                         {k.RightBottomX + d, y, k.RightBottomX - w / 3, y},
                         {k.LeftBottomX + w / 3, y, k.LeftBottomX + w / 2, y + d},
                         {k.RightBottomX - w / 3, y, k.RightBottomX - w / 2, y - d},
                         {k.LeftBottomX + w / 2, y + d, k.RightBottomX - w / 2, y - d}});
    }
    if (j == n) {
      // The closing line lies at TopLevel, above the ends of the faces, which stop at
      // UndersideLevel.
      const double y = ToDrawing(seg.TopLevel, S);
      WriteDxfLine(out, layer, k.LeftBottomX, y, k.LeftBottomX + ToDrawing(seg.Size1, S), y);
    }
  }
}

// Rows are matched by exact equality of End and TopLevel, so a level that differs by rounding is
// not drawn. PositionCode 1 is the outer layer, one cover in from the face; 2 is the inner layer,
// two covers in and added to the caller's count. Rows with other codes are skipped.
void DrawColumnSegmentBars(std::string& out, const FrameDrawingParameters& p, const kclt& column, int j,
                           const ColumnElevationCorner& k, int& innerBarCount, std::vector<BarEndSlot>& slots) {
  const std::string& layer = p.LayerNames[2];
  const int S = p.FrameScale, n = column.SegmentCount();
  const FrameColumnSegment& seg = RowOrEmpty(column.Segments, j);
  const double h = kHookLength, cover = ToDrawing(p.BarCover, S);
  for (int r = 1; r <= column.MainBarCount(); ++r) {
    const FrameBarRow& row = column.MainBars[r];
    if (row.End != seg.TopLevel) continue;
    const bool outer = row.PositionCode == 1;
    if (!outer && row.PositionCode != 2) continue;
    const double c = outer ? cover : 2 * cover;
    if (!outer) ++innerBarCount;

    // Lap length of 30 diameters in drawing units: a 20 mm bar at scale 50 gives 600 / 50 = 12.
    const double l = 30.0 * row.Diameter / S;
    const DimPoint A{k.LeftBottomX + c, k.LeftBottomY}, B{k.RightBottomX - c, k.RightBottomY};
    const DimPoint C{k.RightTopX - c, k.RightTopY}, D{k.LeftTopX + c, k.LeftTopY};
    if (static_cast<int>(slots.size()) <= r) slots.resize(r + 1);
    slots[r] = {A, B, C, D};

    Lines(out, layer, {{A.x, A.y, D.x, D.y}, {B.x, B.y, C.x, C.y}});
    // Joined to the bars of its layer in the storey below, whose row (drawn
    // with that storey) need not be the row before it: the data put a
    // storey's inner row between two outer ones. A layer that starts here
    // (or a row with no storey below) has none to be joined to.
    int joined = 0;
    if (j > 1)
      for (int rb = 1; rb <= column.MainBarCount() && joined == 0; ++rb)
        if (column.MainBars[rb].PositionCode == row.PositionCode &&
            column.MainBars[rb].End == column.Segments[j - 1].TopLevel && rb < static_cast<int>(slots.size()))
          joined = rb;
    // The joint bridges the gap from the top of the lower faces to this segment's foot. Where
    // width or offset changes between the storeys, it slopes and shows the crank.
    if (joined != 0) {
      const BarEndSlot& below = slots[joined];
      Lines(out, layer, {{B.x, B.y, below.C.x, below.C.y}, {A.x, A.y, below.D.x, below.D.y}});
    }
    // In the top segment the bars continue past the underside level. Outer bars stop one cover
    // short of the top and end in hooks turned down and inwards; inner bars run straight up to
    // TopLevel.
    if (j == n) {
      const double x1 = k.LeftBottomX + c, x2 = k.LeftBottomX + ToDrawing(seg.Size1, S) - c;
      if (outer) {
        const double y = ToDrawing(seg.TopLevel - p.BarCover, S);
        Lines(out, layer, {{D.x, D.y, x1, y}, {C.x, C.y, x2, y}, From(x1, y, h * kSin30, -h * kCos30),
                           From(x2, y, -h * kSin30, -h * kCos30)});
      } else {
        const double y = ToDrawing(seg.TopLevel, S);
        Lines(out, layer, {{D.x, D.y, x1, y}, {C.x, C.y, x2, y}});
      }
    }
    if (n != 1 && (outer || j != 1)) {
      // Foot ticks up and inwards; lap ticks from the top of the lap down
      // and inwards (150 degrees).
      Lines(out, layer, {From(A.x, A.y, h * kSin30, h * kCos30), From(B.x, B.y, -h * kSin30, h * kCos30),
                         {A.x, A.y + l, A.x + h * kSin30, A.y - h * kCos30 + l},
                         {B.x, B.y + l, B.x - h * kSin30, B.y - h * kCos30 + l}});
    }
  }
}

// Marks a tied zone at the foot and another at the top of the faces, each one lap length of the
// outer bars high. A single-segment column gets none.
void DrawColumnSegmentTies(std::string& out, const FrameDrawingParameters& p, const kclt& column, int j,
                           const ColumnElevationCorner& k) {
  if (column.SegmentCount() == 1) return;
  const int S = p.FrameScale;
  const double c = ToDrawing(p.BarCover, S);
  const double l = 30.0 * SegmentOuterRow(column, j).Diameter / S;
  const double u = ToDrawing(RowOrEmpty(column.Segments, j).UndersideLevel, S);
  // The second tie works out at l - c above the foot. With c 0.5 and l 12 the ties lie 0.5 and
  // 11.5 above the foot, then 12 below the underside level and on it.
  const elevation::Seg ties[4] = {{k.LeftBottomX + c, k.LeftBottomY + c, k.RightBottomX - c, k.RightBottomY + c},
                                  {k.LeftBottomX + c, k.LeftBottomY + c + l - 2 * c, k.RightBottomX - c,
                                   k.RightBottomY + c + l - 2 * c},
                                  {k.LeftBottomX + c, u - l, k.RightBottomX - c, u - l},
                                  {k.LeftTopX + c, u, k.RightTopX - c, u}};
  for (const elevation::Seg& t : ties) WriteDxfLine(out, p.LayerNames[6], t.x1, t.y1, t.x2, t.y2);
  auto mid = [](const elevation::Seg& t) { return (t.x1 + t.x2) / 2; };
  Lines(out, p.LayerNames[3], {{mid(ties[0]), ties[0].y1, mid(ties[1]), ties[1].y1},
                               {mid(ties[2]), ties[2].y1, mid(ties[3]), ties[3].y1}});
}

}  // namespace zeb
