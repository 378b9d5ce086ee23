#include "membersheet/column_elevation.h"

#include <map>
#include <utility>

#include "dxf/entities.h"
#include "membersheet/beam_elevation.h"
#include "membersheet/column_geometry.h"
#include "membersheet/dimensions.h"

namespace zeb {

namespace {

void Line(std::string& out, std::string_view layer, BeamPoint a, BeamPoint b) {
  WriteDxfMemberLine(out, layer, a.X, a.Y, b.X, b.Y);
}

BeamPoint Left(BeamPoint p, double dx) { return {p.X - dx, p.Y}; }

// The stub of a beam of depth d framing into the top z2 of a segment, with
// its underside from `a` outwards (dir +1 right, −1 left) and its top edge
// from the face of the segment above at xTop.
void DrawStub(std::string& out, std::string_view layer, BeamPoint a, double e, int dir, double xTop, double yTop) {
  const double c = a.X + dir * e;
  const double y = a.Y;
  WriteDxfMemberLine(out, layer, a.X, y, c, y);
  WriteDxfMemberLine(out, layer, c, y, c, y - 0.1 * e);
  WriteDxfMemberLine(out, layer, c, y, c, y + 0.4 * e);
  WriteDxfMemberLine(out, layer, c, y + 0.4 * e, c + 0.2 * e, y + 0.4 * e);
  WriteDxfMemberLine(out, layer, c - 0.2 * e, y + 0.6 * e, c + 0.2 * e, y + 0.4 * e);
  WriteDxfMemberLine(out, layer, c - 0.2 * e, y + 0.6 * e, c, y + 0.6 * e);
  WriteDxfMemberLine(out, layer, c, y + 0.6 * e, c, y + 1.1 * e);
  WriteDxfMemberLine(out, layer, xTop, yTop, c, yTop);
}

}  // namespace

void DrawColumnOutline(std::string& out, const MemberSheetRun& run, int c, std::string_view layer) {
  const cot_l_t& col = run.MemberColumns[c];
  const int scale = run.tables.DrawingScale, n = col.SegmentCount();
  const double k = ElevationScale(run);
  for (int s = 1; s <= n; ++s) {
    const double u = col.SegSectionDepth[s] * k, z2 = col.SegZ2[s];
    const double dL = col.LeftBeamDepth[s], dR = col.RightBeamDepth[s];
    const BeamPoint foot = ColumnFacePoint(scale, col, s, col.SegZ1[s]);
    Line(out, layer, foot, ColumnFacePoint(scale, col, s, z2 - dR));
    Line(out, layer, Left(foot, u), Left(ColumnFacePoint(scale, col, s, z2 - dL), u));
    if (run.MemberBeamCount == 0) {
      const int up = SegmentAbove(col, s);
      const double hUp = col.SegSectionDepth[up], offUp = col.SegAxisOffset[up];
      DrawStub(out, layer, ColumnFacePoint(scale, col, s, z2 - dR), dR * k, 1,
               (col.SegX2[s] + hUp / 2 + offUp) * k, z2 * k);
      DrawStub(out, layer, Left(ColumnFacePoint(scale, col, s, z2 - dL), u), dL * k, -1,
               (col.SegX2[s] - hUp / 2 + offUp) * k, z2 * k);
    }
    if (s == n) {
      const double h = col.SegSectionDepth[n], off = col.SegAxisOffset[n];
      WriteDxfMemberLine(out, layer, (col.SegX2[n] + h / 2 + off) * k, z2 * k, (col.SegX2[n] - h / 2 + off) * k,
                         z2 * k);
    }
    if (s == 1) {
      const double xl = (col.SegX1[1] - col.SegSectionDepth[1] / 2 + col.SegAxisOffset[1]) * k;
      const double xr = xl + u, y0 = col.SegZ1[1] * k;
      WriteDxfMemberLine(out, layer, xl - 0.1 * u, y0, xl + 0.4 * u, y0);
      WriteDxfMemberLine(out, layer, xl + 0.4 * u, y0, xl + 0.4 * u, y0 + 0.2 * u);
      WriteDxfMemberLine(out, layer, xl + 0.6 * u, y0 - 0.2 * u, xl + 0.4 * u, y0 + 0.2 * u);
      WriteDxfMemberLine(out, layer, xl + 0.6 * u, y0 - 0.2 * u, xl + 0.6 * u, y0);
      WriteDxfMemberLine(out, layer, xl + 0.6 * u, y0, xr + 0.1 * u, y0);
    }
  }
}

void DrawTieZoneLines(std::string& out, const MemberSheetRun& run, int c, std::string_view layer) {
  const cot_l_t& col = run.MemberColumns[c];
  const double k = ElevationScale(run);
  for (int t = 2; t <= col.TieZoneCount(); ++t) {
    const int s = col.Ties[t].StartSpan;
    if (!HasSegment(col, s)) continue;
    const BeamPoint p = ColumnFacePoint(run.tables.DrawingScale, col, s, col.SegZ1[s] + col.Ties[t].StartOffset);
    WriteDxfMemberLine(out, layer, p.X - kBarCover * k, p.Y, p.X - (col.SegSectionDepth[s] - kBarCover) * k, p.Y);
  }
}

void DrawColumnLevelMarks(std::string& out, const MemberSheetRun& run, int c, std::string_view symbolLayer,
                          std::string_view textLayer) {
  const cot_l_t& col = run.MemberColumns[c];
  const double k = ElevationScale(run);
  const auto mark = [&](int s, double z) {
    const BeamPoint p = ColumnFacePoint(run.tables.DrawingScale, col, s, z);
    DrawLevelMark(out, symbolLayer, textLayer, p.X - col.SegSectionDepth[s] * k - 48, p.Y,
                  run.tables.LabelTextHeight, LevelText(z), MarkStyle(run.tables));
  };
  for (int s = 1; s <= col.SegmentCount(); ++s) mark(s, col.SegZ1[s]);
  if (col.SegmentCount() >= 1) mark(col.SegmentCount(), col.SegZ2[col.SegmentCount()]);
}

void DrawColumnAxisMark(std::string& out, const MemberSheetRun& run, int c, std::string_view lineLayer,
                        std::string_view textLayer) {
  const cot_l_t& col = run.MemberColumns[c];
  if (col.SegmentCount() < 1 || col.Axes.size() < 2) return;
  const double k = ElevationScale(run);
  DrawAxisBubble(out, col.Axes[1].AxisName, lineLayer, textLayer, (col.SegX1[1] + col.Axes[1].AxisOffset) * k,
                 ColumnBottom(col) * k - 10, 0, run.tables.LabelTextHeight, MarkStyle(run.tables));
}

void DrawColumnTitle(std::string& out, const MemberSheetRun& run, int c) {
  const cot_l_t& col = run.MemberColumns[c];
  const MemberDrawingTables& t = run.tables;
  const double k = ElevationScale(run);
  WriteDxfTextMiddle(out, t.LayerNames[5], "%%u" + col.Name, ColumnRightX(col) * k, ColumnTop(col) * k + 7.5, 5,
                     0, t.StyleWidthFactors[4], t.StyleNames[2]);
}

std::vector<double> ColumnBarLineOffsets(const MemberBarRow& row, double h) {
  if (row.BarKind == 0) {
    const int m = row.BarCount / 4 + 1;
    // Fewer than 4 bars: one line at the first place, no spacing to divide.
    const double sp = m > 1 ? (h - 2 * kBarCover) / (m - 1) : 0;
    std::vector<double> e;
    for (int j = 1; j <= m; ++j) e.push_back((j - 1) * sp + kBarCover);
    return e;
  }
  if (row.BarKind != 1) return {};
  switch (row.Layer) {
    case 1:
    case 2: {
      const double in = (row.Layer - 1) * kBarCover;
      return {kBarCover + in, h - kBarCover - in};
    }
    case 3: return {h / 2};
    default: return {};
  }
}

namespace {

// The diameter (mm) of the main-bar row numbered i, which the laps of segment
// i + 1 take; row 0 is row 1. A row the column has not gives `own`.
int LapDiameter(const cot_l_t& col, int i, int own) {
  if (i == 0) i = 1;
  return i >= 1 && i <= col.MainBarCount() ? col.MainBars[i].Diameter : own;
}

}  // namespace

void DrawColumnMainBars(std::string& out, const MemberSheetRun& run, int c, std::string_view barLayer) {
  const cot_l_t& col = run.MemberColumns[c];
  const int scale = run.tables.DrawingScale, n = col.SegmentCount();
  const double k = ElevationScale(run);
  for (int r = 1; r <= col.MainBarCount(); ++r) {
    const MemberBarRow& row = col.MainBars[r];
    const int s = row.StartSpan;
    if (!HasSegment(col, s)) continue;
    const int up = SegmentAbove(col, s);
    // A point of the row at level z and distance e (m) left of the right face,
    // with the depth, offset and angle of segment g.
    const auto q = [&](double z, int g, double e) {
      const BeamPoint p = PlaceOnColumn(scale, z, col.SegX1[s], col.SegZ1[s], col.SegAngle[g],
                                        col.SegSectionDepth[g], col.SegAxisOffset[g]);
      return Left(p, e * k);
    };
    const double t = 2.0 * row.Diameter / scale;
    const double lapBelow = 30.0 * LapDiameter(col, s - 1, row.Diameter) / 1000;
    const double lapAbove = 30.0 * LapDiameter(col, s, row.Diameter) / 1000;
    const double z1 = col.SegZ1[s], z2 = col.SegZ2[s], zb = z2 - col.LeftBeamDepth[s];
    const std::vector<double> here = ColumnBarLineOffsets(row, col.SegSectionDepth[s]);
    const std::vector<double> above = ColumnBarLineOffsets(row, col.SegSectionDepth[up]);
    const bool kind1 = row.BarKind == 1;
    const bool ends = kind1 && row.LastOfType != 0;
    for (std::size_t j = 0; j < here.size(); ++j) {
      const double e = here[j], eUp = above[j];
      // The tick leans outwards at the last line of a kind-0 row and the
      // second face of a kind-1 row, inwards elsewhere.
      const bool last = j + 1 == here.size() && (here.size() > 1 || !kind1);
      const auto tick = [&](BeamPoint p) {
        const BeamPoint end = last ? BeamPoint{p.X + t / 2, p.Y - t}
                                   : BeamPoint{p.X - (kind1 ? t / 2 : t), p.Y - t};
        Line(out, barLayer, p, end);
      };
      if (kind1 && (row.Layer == 2 || row.Layer == 3) && row.NoStarter == 0) {
        // Starter bars stand one bar diameter outside the line (Layer 2), or
        // on it (Layer 3).
        const double d = row.Diameter / 1000.0, h = col.SegSectionDepth[s];
        const double eS = row.Layer == 3 ? e : j == 0 ? kBarCover + d : h - kBarCover - d;
        Line(out, barLayer, q(z1, s, eS), q(z1 - lapBelow, s, eS));
      }
      const BeamPoint a = q(z1, s, e), b = q(zb, s, e), cr = q(z2, up, eUp);
      Line(out, barLayer, a, b);
      if (!ends) tick(q(z1 + lapBelow, s, e));
      Line(out, barLayer, b, cr);
      if (row.EndSpan != n && !ends) {
        const BeamPoint d = q(z2 + lapAbove, up, eUp);
        Line(out, barLayer, d, cr);
        tick(d);
      }
    }
  }
}

void DrawColumnBarCallouts(std::string& out, const MemberSheetRun& run, int c, std::string_view layer) {
  const cot_l_t& col = run.MemberColumns[c];
  const double k = ElevationScale(run), g = run.tables.LabelTextHeight;
  // The callouts drawn so far by segment and share of its height.
  std::map<std::pair<int, double>, int> drawn;
  for (int r = 1; r <= col.MainBarCount(); ++r) {
    const MemberBarRow& row = col.MainBars[r];
    const int s = row.StartSpan;
    if (!HasSegment(col, s)) continue;
    const double h = col.SegSectionDepth[s];
    double f = 0, reach = 0;
    if (row.BarKind == 0 || (row.BarKind == 1 && row.Layer == 1)) {
      f = 0.5, reach = (h - 2 * kBarCover) * k;
    } else if (row.BarKind == 1 && row.Layer == 2) {
      f = 1.0 / 3, reach = (h - 2 * kBarCover - row.Diameter / 1000.0) * k;
    } else if (row.BarKind == 1 && row.Layer == 3) {
      f = 1.0 / 3, reach = (h - 2 * kBarCover) / 2 * k;
    } else {
      continue;
    }
    // A callout spans from its circle, g under its line, to the top of its
    // label, 1.5 g over it. One that would meet the stirrup dimensions of a
    // beam across the sheet (the one-file drawing) moves down under them; a
    // further one at the same place stands 2.5 g lower than the one before.
    double z = col.SegZ1[s] + f * (col.SegZ2[s] - col.SegZ1[s]);
    for (int b = 1; b <= run.MemberBeamCount; ++b) {
      const double y = BeamStirrupDimY(run, b), top = y + 1.5 * g + g / 2, foot = y - kDimensionTick - g / 2;
      if (z * k - g < top && foot < z * k + 1.5 * g) z = (foot - 1.5 * g) / k;
    }
    z -= (drawn[{s, f}]++) * 2.5 * g / k;
    const std::string label = DxfBarLabel(row.BarCount, row.Diameter);
    const BeamPoint p = PlaceOnColumn(run.tables.DrawingScale, z, col.SegX1[s], col.SegZ1[s], col.SegAngle[s],
                                      h - 2 * kBarCover, col.SegAxisOffset[s]);
    DrawTickCallout(out, layer, label, 0, p.X, p.Y, g, reach, std::to_string(row.RowNumber), 5,
                    MarkStyle(run.tables));
  }
}

}  // namespace zeb
