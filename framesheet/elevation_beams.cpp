// Beams in the frame elevation: corners, outline, main bars, the mid-depth
// line and the stirrup zone ends.

#include "framesheet/elevation_entities.h"
#include "framesheet/elevation_lines.h"

namespace zeb {

using elevation::From;
using elevation::kCos30;
using elevation::kSin30;
using elevation::Lines;

// 6 m at 1:50 gives 6 * 1000 / 50 = 120. The scale must not be 0; ReadLayerSection admits 1 to
// 1000.
double ToDrawing(double metres, int scale) {
  // Multiplied and divided in extended precision, then kept as a double.
  return static_cast<double>(static_cast<long double>(metres) * 1000 / scale);
}

// The rise Z2 - Z1 is added to top and underside alike, so the depth stays the same along a
// sloping beam. At 1:50 a Level of 3.6, a depth of 0.6 and a rise of 0.5 give tops at 72 and 82
// and undersides at 60 and 70.
BeamElevationEnd BeamElevationEndOf(const FrameBeamRecord& b, int scale) {
  BeamElevationEnd e;
  e.TopStartX = ToDrawing(b.X1, scale);
  e.TopStartY = ToDrawing(b.Level, scale);
  e.TopEndX = ToDrawing(b.X2, scale);
  e.TopEndY = ToDrawing(b.Z2 - b.Z1, scale) + e.TopStartY;
  e.BottomStartX = e.TopStartX;
  e.BottomStartY = e.TopStartY - ToDrawing(b.SectionDepth, scale);
  e.BottomEndX = ToDrawing(b.X2, scale);
  e.BottomEndY = ToDrawing(b.Z2 - b.Z1, scale) + e.BottomStartY;
  return e;
}

void ComputeBeamElevationEnds(FrameSheetRun& run) {
  // Entry 0 is a filler, so that entry i belongs to FrameBeams[i]; assign also drops the ends of
  // an earlier call. FrameScale must have been read by then.
  run.BeamElevationEnds.assign(1, {});
  for (int i = 1; i <= run.FrameBeamCount(); ++i)
    run.BeamElevationEnds.push_back(BeamElevationEndOf(run.FrameBeams[i], run.Drawing.FrameScale));
}

namespace {

// Whether a column stack's outline, from its foot to its top, runs through
// the height y (drawing units) within a support's faces: its sides then
// draw the joint, and the beam's edge stops at the faces. A beam at the
// foot of the frame rests on columns that stand on its top: none runs down
// through it.
bool ColumnRunsThrough(const std::vector<kclt>& columns, const FrameSupport& support, double y, int S) {
  // Half a millimetre of the real frame, 0.01 units at 1:50, so that rounding does not decide
  // whether a column meets a level or a face.
  const double tolerance = ToDrawing(0.0005, S);
  const double left = ToDrawing(support.FaceLeft, S), right = ToDrawing(support.FaceRight, S);
  for (std::size_t c = 1; c < columns.size(); ++c) {
    const kclt& column = columns[c];
    const int n = column.SegmentCount();
    if (n <= 0) continue;
    const double foot = ColumnElevationCornerOf(column, 1, S).LeftBottomY;
    const double head = ToDrawing(column.Segments[static_cast<std::size_t>(n)].TopLevel, S);
    // A foot at y fails the first test, a head at y passes the second. For an edge at 72, a stack
    // from 0 to 72 counts as running through and one from 72 to 144 does not.
    if (!(foot < y - tolerance && head > y - tolerance)) continue;
    for (int j = 1; j <= n; ++j) {
      const ColumnElevationCorner k = ColumnElevationCornerOf(column, j, S);
      if (k.LeftBottomX < right - tolerance && k.RightBottomX > left + tolerance) return true;
    }
  }
  return false;
}

}  // namespace

void DrawBeamOutlines(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& b,
                      const BeamElevationEnd& e, const std::vector<kclt>& columns) {
  const std::string& layer = p.LayerNames[1];
  const int S = p.FrameScale;
  const int n = b.SupportCount();
  if (n == 0) {
    // No support to stop at: the edges run from end to end.
    Lines(out, layer, {{e.TopStartX, e.TopStartY, e.TopEndX, e.TopEndY},
                       {e.BottomStartX, e.BottomStartY, e.BottomEndX, e.BottomEndY}});
    return;
  }
  // Supports have to stand in order from left to right, as the edges run from the right face of
  // one to the left face of the next. With one support this loop draws nothing and the overhangs
  // below make up the rest.
  for (int j = 1; j < n; ++j) {
    const double from = ToDrawing(b.Supports[j].FaceRight, S), to = ToDrawing(b.Supports[j + 1].FaceLeft, S);
    Lines(out, layer, {{from, e.TopStartY, to, e.TopStartY}, {from, e.BottomStartY, to, e.BottomStartY}});
  }
  // Across a support no column runs through, the edge goes on under (or
  // over) the column standing there.
  for (int j = 1; j <= n; ++j) {
    const double from = ToDrawing(b.Supports[j].FaceLeft, S), to = ToDrawing(b.Supports[j].FaceRight, S);
    for (const double y : {e.TopStartY, e.BottomStartY})
      if (!ColumnRunsThrough(columns, b.Supports[j], y, S)) WriteDxfLine(out, layer, from, y, to, y);
  }
  // Compared exactly, in metres: a beam that starts at its first support's left face has no
  // overhang, and lines of no length are left out.
  if (b.X1 != b.Supports[1].FaceLeft) {
    const double to = ToDrawing(b.Supports[1].FaceLeft, S);
    Lines(out, layer,
          {{e.TopStartX, e.TopStartY, to, e.TopStartY}, {e.BottomStartX, e.BottomStartY, to, e.BottomStartY}});
  }
  if (b.X2 != b.Supports[n].FaceRight) {
    const double to = ToDrawing(b.Supports[n].FaceRight, S);
    Lines(out, layer, {{e.TopEndX, e.TopEndY, to, e.TopEndY}, {e.BottomEndX, e.BottomEndY, to, e.BottomEndY}});
  }
}

void DrawBeamEndFaces(std::string& out, const FrameDrawingParameters& p, const BeamElevationEnd& e) {
  Lines(out, p.LayerNames[1], {{e.TopStartX, e.TopStartY, e.BottomStartX, e.BottomStartY},
                               {e.TopEndX, e.TopEndY, e.BottomEndX, e.BottomEndY}});
}

// Codes 1 and 2 are top rows, one and two covers below the top edge; codes 3 and 4 are bottom
// rows, two and one covers above the underside. WriteBeamBarCallouts starts its leaders at the
// same levels, so the two must change together.
void DrawBeamLongitudinalBars(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& b,
                              const BeamElevationEnd& e) {
  const std::string& layer = p.LayerNames[2];
  const int S = p.FrameScale;
  const double c = ToDrawing(p.BarCover, S), L = kHookLength;
  const double yT = e.TopStartY, yB1 = e.BottomStartY, yB2 = e.BottomEndY;
  for (int j = 1; j <= b.MainBarCount(); ++j) {
    const FrameBarRow& row = b.MainBars[j];
    const double xs = ToDrawing(row.Start, S), xe = ToDrawing(row.End, S);
    // For top rows exact equality picks the shape: a bar that reaches the beam's end turns down to
    // the underside there, while a free end gets a short slanted hook. A row end that is merely
    // close to X1 or X2 counts as free.
    const bool left = row.Start == b.X1, right = row.End == b.X2;
    switch (row.PositionCode) {
      case 1:
      case 2: {
        const double y = yT - (row.PositionCode == 1 ? c : 2 * c);
        if (left && right) {
          Lines(out, layer, {{xs + c, yB1, xs + c, y}, {xs + c, y, xe - c, y}, {xe - c, y, xe - c, yB2},
                             From(xs + c, yB1, L * kSin30, L * kCos30), From(xe - c, yB2, -L * kSin30, L * kCos30)});
        } else if (left) {
          Lines(out, layer,
                {{xs + c, yB1, xs + c, y}, {xs + c, y, xe - c, y}, From(xe - c, y, -L * kCos30, -L * kSin30)});
        } else if (right) {
          Lines(out, layer,
                {{xs - c, y, xe - c, y}, {xe - c, y, xe - c, yB2}, From(xs - c, y, L * kCos30, -L * kSin30)});
        } else {
          Lines(out, layer,
                {{xs, y, xe, y}, From(xs, y, L * kCos30, -L * kSin30), From(xe, y, -L * kCos30, -L * kSin30)});
        }
        break;
      }
      case 3:
      case 4: {
        double x0, y0, x1, y1;
        if (row.PositionCode == 3) {
          x0 = row.Start == 0.0 ? xs + c : xs;
          y0 = yB1 + 2 * c;
          // The length loses one cover: at 1:50 with a cover of 0.05, a row from 2 to 6 runs from
          // 40 to 40 + 3.95 * 20 = 119.
          x1 = x0 + ToDrawing(row.End - row.Start - p.BarCover, S);
          y1 = yB2 + 2 * c;
        } else {
          // Code 4 runs the length of the beam, one cover in at both ends, whatever the row's
          // Start and End say.
          x0 = e.BottomStartX + c;
          y0 = yB1 + c;
          x1 = e.BottomEndX - c;
          y1 = yB2 + c;
        }
        Lines(out, layer,
              {{x0, y0, x1, y1}, From(x0, y0, L * kCos30, L * kSin30), From(x1, y1, -L * kCos30, L * kSin30)});
        break;
      }
      default:
        break;
    }
  }
}

void DrawBeamSideBarLines(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& b,
                          const BeamElevationEnd& e) {
  if (b.ExtraBarCount() != 1) return;
  const int S = p.FrameScale;
  // S is an int, so 50.0 and 2.0 keep the fractions: 50 / 40 would give 1, not 1.25. A depth of
  // 0.6 at 1:50 gives half = 600 / 100 = 6, the middle of 12 units.
  const double inset = 50.0 / S, half = b.SectionDepth * 1000 / (2.0 * S);
  WriteDxfLine(out, p.LayerNames[2], e.TopStartX + inset, e.TopStartY - half, e.TopEndX - inset, e.TopEndY - half);
}

void DrawBeamStirrupZoneEnds(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& b,
                             const BeamElevationEnd& e) {
  const int S = p.FrameScale;
  const double c = ToDrawing(p.BarCover, S);
  // The lines stop one cover short of both edges, measured at the beam's start. Two zones that
  // meet draw their common end twice.
  const double yt = e.TopStartY - c, yb = e.BottomStartY + c;
  for (int z = 1; z <= b.StirrupZoneCount(); ++z) {
    const double xs = ToDrawing(b.StirrupZones[z].Start, S), xe = ToDrawing(b.StirrupZones[z].End, S);
    Lines(out, p.LayerNames[6], {{xs, yt, xs, yb}, {xe, yt, xe, yb}});
  }
}

}  // namespace zeb
