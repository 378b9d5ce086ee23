/*
 * Draws beam cross-sections and writes their numbers at the cuts on the elevation, appending DXF
 * entities to the caller's string. A section starts from an origin in the beam's row or in the
 * shared grid; its outline and stirrup corners are computed once from there, and the outline,
 * stirrup, callouts and title are all drawn from those points. The cut numbers work separately:
 * they are placed span by span, and the boxes already occupied are carried along so that later
 * numbers step past earlier ones. Drawing a beam's row of sections also records on the beam how
 * far right it reaches.
 */
#include "membersheet/section_details.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dxf/entities.h"
#include "membersheet/beam_elevation.h"
#include "membersheet/beam_geometry.h"
#include "membersheet/column_geometry.h"
#include "membersheet/section_callouts.h"

namespace zeb {

namespace {


}  // namespace

SectionOrigin BeamSectionOrigin(const MemberSheetRun& run, int b, int k) {
  const dam_l_t& beam = run.MemberBeams[b];
  return {BeamRightX(beam) * ElevationScale(run) + 40 + 80.0 * (k - 1), BeamHighestLevel(beam) * ElevationScale(run)};
}

SectionOrigin CombinedSectionOrigin(const MemberSheetRun& run, int k) {
  // Column r counts from 1 but row q from 0, so k = 7 gives r = 2 and q = 1: 160 right of the
  // beams and 80 below the top row. k has to start at 1.
  const int r = (k - 1) % 5 + 1, q = (k - 1) / 5;
  return {RightmostBeamX(run.MemberBeams, run.MemberBeamCount) * ElevationScale(run) + 80.0 * r,
          HighestColumnTop(run.MemberColumns, run.MemberColumnCount) * ElevationScale(run) - 80.0 * q};
}

// Slab tops are measured down from the beam's top, and y grows upwards, so depths are subtracted.
// At SectionScale 25, u is 0.04: a 0.3 m width becomes 12 units, a stub 4 and the stirrup inset
// 0.8.
SectionGeometry ComputeSectionGeometry(const MemberSheetRun& run, const BeamSectionRow& s, SectionOrigin o) {
  const double u = 1.0 / run.tables.SectionScale, m = 1000 * u;
  const double b = s.Width * m, h = s.Height * m, tL = s.LeftSlabTop * m, tR = s.RightSlabTop * m;
  const double dL = s.LeftSlabThickness * m, dR = s.RightSlabThickness * m;
  const double x0 = o.x, y0 = o.y, stub = 100 * u;
  SectionGeometry g;
  // The unused first entry keeps each row's index equal to its point number, which the outline and
  // callouts refer to. A slab of thickness 0 still gets points, but they collapse onto one height.
  const double pts[21][2] = {
      {0, 0},
      {x0, y0},
      {x0 + b, y0},
      {x0 + b, y0 - tR},
      {x0 + b + stub, y0 - tR},
      {x0 + b + stub, y0 - tR - dR},
      {x0 + b, y0 - tR - dR},
      {x0 + b, y0 - h},
      {x0, y0 - h},
      {x0, y0 - tL - dL},
      {x0 - stub, y0 - tL - dL},
      {x0 - stub, y0 - tL},
      {x0, y0 - tL},
      // The break marks: a zigzag of ±1 between two and three fifths of a
      // stub's thickness at its cut end.
      {x0 + b + stub, y0 - tR - 2 * dR / 5},
      {x0 + b + stub + 1, y0 - tR - 2 * dR / 5},
      {x0 + b + stub - 1, y0 - tR - 3 * dR / 5},
      {x0 + b + stub, y0 - tR - 3 * dR / 5},
      {x0 - stub, y0 - tL - 2 * dL / 5},
      {x0 - stub + 1, y0 - tL - 2 * dL / 5},
      {x0 - stub - 1, y0 - tL - 3 * dL / 5},
      {x0 - stub, y0 - tL - 3 * dL / 5},
  };
  for (int i = 1; i <= 20; ++i) g.x[i] = pts[i][0], g.y[i] = pts[i][1];
  const double in = 20 * u;
  g.cx[1] = g.x[1] + in, g.cy[1] = g.y[1] - in;
  g.cx[2] = g.x[2] - in, g.cy[2] = g.y[2] - in;
  // The corners are numbered row by row while the outline runs clockwise, so corner 3 comes from
  // point 8 and corner 4 from point 7.
  g.cx[3] = g.x[8] + in, g.cy[3] = g.y[8] + in;
  g.cx[4] = g.x[7] - in, g.cy[4] = g.y[7] + in;
  return g;
}

namespace {

// Where a stub joins the beam, the side between its top and bottom (3 to 6, or 9 to 12) is left
// open, so slab and beam read as one piece of concrete. The cut end is closed by the zigzag
// instead of a straight line.
void DrawOutline(std::string& out, const MemberSheetRun& run, const BeamSectionRow& s, const SectionGeometry& g) {
  const std::string& layer = run.tables.LayerNames[1];
  const auto seg = [&](int a, int b) { WriteDxfMemberLine(out, layer, g.x[a], g.y[a], g.x[b], g.y[b]); };
  // The 1-unit overrun of a break line at point a, upwards or downwards.
  const auto up = [&](int a) { WriteDxfMemberLine(out, layer, g.x[a], g.y[a], g.x[a], g.y[a] + 1); };
  const auto down = [&](int a) { WriteDxfMemberLine(out, layer, g.x[a], g.y[a], g.x[a], g.y[a] - 1); };
  // Thickness alone decides whether there is a stub; a slab top without a thickness draws nothing.
  const bool left = s.LeftSlabThickness != 0, right = s.RightSlabThickness != 0;
  if (left && right) {
    for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {11, 12},
                               {1, 12}, {13, 14}, {14, 15}, {15, 16}, {16, 5}, {13, 4}, {17, 18}, {18, 19},
                               {19, 20}, {11, 17}, {10, 20}})
      seg(a, b);
    up(4), down(5), down(10), up(11);
  } else if (!left && !right) {
    for (const auto& [a, b] : {std::pair{1, 2}, {2, 7}, {7, 8}, {8, 1}}) seg(a, b);
  } else if (left) {
    for (const auto& [a, b] : {std::pair{1, 2}, {2, 7}, {7, 8}, {8, 9}, {9, 10}, {20, 10}, {20, 19}, {19, 18},
                               {17, 18}, {17, 11}, {11, 12}, {1, 12}})
      seg(a, b);
    down(10), up(11);
  } else {
    for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 1}, {13, 14}, {14, 15},
                               {15, 16}, {16, 5}, {13, 4}})
      seg(a, b);
    up(4), down(5);
  }
}

}  // namespace

void DrawSection(std::string& out, const MemberSheetRun& run, const BeamSectionRow& s, SectionOrigin o, int title) {
  const SectionGeometry g = ComputeSectionGeometry(run, s, o);
  DrawOutline(out, run, s, g);
  const std::string& bars = run.tables.LayerNames[2];
  for (const auto& [a, b] : {std::pair{1, 2}, {2, 4}, {3, 4}, {1, 3}})
    WriteDxfMemberLine(out, bars, g.cx[a], g.cy[a], g.cx[b], g.cy[b]);
  for (int group = 1; group <= 9; ++group) {
    if (s.BarGroups[group].Count > 0) DrawBarGroupCallout(out, run, g, s, group);
  }
  DrawStirrupCallout(out, run, g, s);
  DrawSectionTitle(out, run, g, std::to_string(title) + "-" + std::to_string(title));
}

void DrawBeamSections(std::string& out, MemberSheetRun& run, int b) {
  dam_l_t& beam = run.MemberBeams[b];
  const int n = beam.SectionCount();
  // Returning here leaves the beam's SectionAreaWidth and SectionAreaRight as they were.
  if ((run.MemberColumnCount != 0 && b != 1) || n < 1) return;
  beam.SectionAreaWidth = 80.0 * n;
  // The last section starts at 80n − 40 from the beam's end, so 60 units remain for its width and
  // callouts: with three sections it starts at 200 and the area ends at 260. The beam schedule is
  // anchored by this value, so it must be set before that is drawn.
  beam.SectionAreaRight = BeamRightX(beam) * ElevationScale(run) + 80.0 * n + 20;
  for (int k = 1; k <= n; ++k) DrawSection(out, run, beam.SectionRows[k], BeamSectionOrigin(run, b, k), k);
}

void DrawCombinedSection(std::string& out, const MemberSheetRun& run, int k) {
  DrawSection(out, run, run.CombinedSections[k], CombinedSectionOrigin(run, k), k);
}

void DrawSectionTitle(std::string& out, const MemberSheetRun& run, const SectionGeometry& g, std::string_view t) {
  const MemberDrawingTables& tb = run.tables;
  // %%u is the DXF code that switches underlining on. Centring between points 1 and 2 keeps slab
  // stubs from shifting the title.
  WriteDxfTextMiddle(out, tb.LayerNames[5], "%%u" + std::string(t), (g.x[1] + g.x[2]) / 2, g.y[1] + 15, 3.75, 0,
                     tb.StyleWidthFactors[4], tb.StyleNames[2]);
}

namespace {

// The numbers of the three cuts of span i; `growingTicks` lengthens the tick
// with the number (the one-file drawing).
void DrawSpanCutNumbers(std::string& out, const MemberSheetRun& run, const dam_l_t& beam, int i,
                        const SectionCut cuts[3], bool growingTicks, std::vector<DxfBox>& taken,
                        std::vector<DxfBox>* drawn = nullptr) {
  const MemberDrawingTables& t = run.tables;
  const double w = t.StyleWidthFactors[4], h = beam.SectionHeight[i];
  // On a sloped span the vertical offset shrinks with the cosine of the angle; a level span gets
  // the full 5.
  const double rise = 5 * std::cos(beam.SpanAngle[i] * std::numbers::pi / 180);
  for (int c = 0; c < 3; ++c) {
    if (c == 1 && !(beam.SpanLength[i] > 2.0)) continue;
    // The station is measured like SpanX1, so the difference is the distance into the span. The
    // point is taken as the top face: the lower number goes a further h down.
    const BeamPoint p = PlaceOnSpan(t.DrawingScale, beam, i, cuts[c].CutStation - beam.SpanX1[i], h);
    const std::string number = std::to_string(cuts[c].CutNumber);
    const double len = static_cast<double>(number.size()), half = 2.5 * w * (growingTicks ? len : 1);
    // The last cut's number moves left by half the end support: 0.3 m at 1:40 gives 3.75 units.
    double x = c < 2 ? p.X + 3 : p.X - beam.SupportWidthEnd[i] * 500 / t.DrawingScale;
    // The first cut, half a depth from the axis, lies inside a support wider
    // than the beam is deep: its number stands clear of the support's stubs.
    if (c == 0 && beam.SupportWidthStart[i] != 0 && !growingTicks) {
      const double face = (beam.SpanX1[i] + beam.SupportWidthStart[i] / 2) * ElevationScale(run);
      x = std::max(x, face + kStubEndOverhang + 1.25 * w * len + 0.5);
    }
    // The number with its tick, and a step of 1 past a callout it meets.
    const double up = std::max(1.25, half);
    for (const double dir : {1.0, -1.0}) {
      double y = dir > 0 ? p.Y + rise : p.Y - rise - h * ElevationScale(run);
      // A move can land on a box tested earlier, so passes repeat until one finds no overlap.
      // Moves go only away from the beam, which lets the search end. Above the beam, a box
      // reaching up to 12 puts y at 12 + 1 + 1.875 = 14.875.
      for (bool moved = true; moved;) {
        moved = false;
        for (const DxfBox& b : taken) {
          if (!Meets({x - 1.25 * w * len, x + 2.5 * w * len, y - up, y + up}, b)) continue;
          y = dir > 0 ? b.y1 + 1 + up : b.y0 - 1 - up;
          moved = true;
        }
      }
      WriteDxfTextMiddle(out, t.LayerNames[5], number, x, y, 2.5, 0, w, t.StyleNames[2]);
      WriteDxfMemberLine(out, t.LayerNames[5], x + 2.5 * w * len, y + half, x + 2.5 * w * len, y - half);
      // The numbers after it step past it too: a short span's cuts share
      // their places.
      taken.push_back({x - 1.25 * w * len, x + 2.5 * w * len, y - up, y + up});
      if (drawn != nullptr) drawn->push_back(taken.back());
    }
  }
}

}  // namespace

void DrawSectionCutNumbers(std::string& out, const MemberSheetRun& run, int b, const std::vector<DxfBox>& taken,
                           std::vector<DxfBox>* drawn) {
  const dam_l_t& beam = run.MemberBeams[b];
  // A copy, because each number drawn adds its box; it is shared by all spans of the beam while
  // the caller's list stays unchanged.
  std::vector<DxfBox> avoid = taken;
  // Cuts count from 1, three per span: span 2 uses entries 4 to 6, so the list needs at least
  // seven entries. Spans without all three cuts are skipped.
  for (int i = 1; i <= beam.SpanCount() && 3 * i < static_cast<int>(beam.SectionCuts.size()); ++i)
    DrawSpanCutNumbers(out, run, beam, i, &beam.SectionCuts[3 * i - 2], false, avoid, drawn);
}

int DrawCombinedSectionCutNumbers(std::string& out, const MemberSheetRun& run, int b, int start,
                                  const std::vector<DxfBox>& taken) {
  const dam_l_t& beam = run.MemberBeams[b];
  int next = start;
  std::vector<DxfBox> avoid = taken;
  // The index advances even for a span whose cuts are not drawn, so the returned value still fits
  // as the next beam's start. From start 0, two spans use entries 1 to 6 and return 6.
  for (int i = 1; i <= beam.SpanCount(); ++i, next += 3) {
    if (next + 3 < static_cast<int>(run.CombinedCuts.size()))
      DrawSpanCutNumbers(out, run, beam, i, &run.CombinedCuts[next + 1], true, avoid);
  }
  return next;
}

}  // namespace zeb
