#include "framesheet/section_sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"
#include "dxf/dxf_lines.h"
#include "dxf/entities.h"
#include "framesheet/dxf_document.h"
#include "framesheet/elevation_lines.h"
#include "framesheet/export_progress.h"
#include "framesheet/frame_schedule.h"
#include "framesheet/section_cut_files.h"
#include "framesheet/section_grid.h"

namespace zeb {

using elevation::Lines;
using elevation::Seg;

namespace {

// Layers of the drawing parameters, 1-based.
enum SectionLayer { kOutline = 1, kBars = 2, kCallouts = 3, kTitles = 5, kStirrups = 6 };

const std::string& Layer(const FrameSheetRun& run, int slot) { return run.Drawing.LayerNames.at(slot); }

std::string Digits(int n) { return std::to_string(n); }

// A bar group's callout: the leaders from its bars, then the horizontal line
// to its free end E, the bubble R beyond E on the side the line runs to, the
// label and the mark (or the mark first).
struct GroupCallout {
  std::vector<Seg> leaders;  // the last one is the horizontal line, ending at E
  bool runsRight = true;
  DimPoint label;
  bool markFirst = false;
};

// The width of a callout's label: a text height per character at the width
// of the style a text without one takes (STANDARD).
double LabelWidth(const FrameSheetRun& run, int barCount, int diameter) {
  return DxfBarLabelLength(DxfBarLabel(barCount, diameter)) * run.Drawing.TextHeight *
         run.Drawing.StyleWidths[4];
}

// The boxes of a callout's label and its bubble.
std::vector<DxfBox> BoxesOf(const FrameSheetRun& run, const GroupCallout& c, int barCount, int diameter) {
  const double H = run.Drawing.TextHeight, R = kSectionBubbleRadius;
  const Seg& line = c.leaders.back();
  const double bx = line.x2 + (c.runsRight ? R : -R);
  return {{c.label.x, c.label.x + LabelWidth(run, barCount, diameter), c.label.y, c.label.y + H},
          {bx - R, bx + R, line.y2 - R, line.y2 + R}};
}

// A label beside the bubble that would reach over it: the line goes on to
// the label's end and the bubble beyond.
void ReachPastTheLabel(const FrameSheetRun& run, GroupCallout& c, int barCount, int diameter) {
  const double H = run.Drawing.TextHeight, R = kSectionBubbleRadius;
  Seg& line = c.leaders.back();
  if (std::fabs(c.label.y + H / 2 - line.y2) >= R + H / 2) return;
  if (c.runsRight) {
    line.x2 = std::max(line.x2, c.label.x + LabelWidth(run, barCount, diameter));
  } else {
    line.x2 = std::min(line.x2, c.label.x);
  }
}

// The callout moved dy up: its line, the leaders' ends on it and its label.
void Lift(GroupCallout& c, double dy) {
  const double y = c.leaders.back().y2;
  for (Seg& s : c.leaders) {
    if (s.y1 == y) s.y1 += dy;
    if (s.y2 == y) s.y2 += dy;
  }
  c.label.y += dy;
}

void DrawGroup(std::string& out, const FrameSheetRun& run, std::initializer_list<DimPoint> bars, int barCount,
               const GroupCallout& c, int diameter, int mark) {
  const std::string& dots = Layer(run, kBars);
  if (barCount == 1) {
    // A single bar is written as two identical dots, like a column's bars.
    WriteSectionBarDots(out, dots, bars.begin()->x, bars.begin()->y);
  } else {
    for (const DimPoint& b : bars) WriteDxfDisc(out, dots, b.x, b.y, 0.5, 0);
  }
  const std::string& text = Layer(run, kCallouts);
  for (const Seg& s : c.leaders) WriteDxfLine(out, text, s.x1, s.y1, s.x2, s.y2);
  const Seg& line = c.leaders.back();
  const double bx = line.x2 + (c.runsRight ? kSectionBubbleRadius : -kSectionBubbleRadius);
  WriteSectionBubble(out, text, bx, line.y2);
  const std::string label = DxfBarLabel(barCount, diameter);
  const double H = run.Drawing.TextHeight;
  if (c.markFirst) WriteDxfMarkText(out, text, Digits(mark), bx, line.y2, H);
  WriteDxfNoteText(out, text, label, c.label.x, c.label.y, H);
  if (!c.markFirst) WriteDxfMarkText(out, text, Digits(mark), bx, line.y2, H);
}

Seg Up(DimPoint b, double d) { return {b.x, b.y, b.x, b.y + d}; }

}  // namespace

void WriteSectionBubble(std::string& out, std::string_view layer, double x, double y) {
  DxfLines(out).C(0).Text("CIRCLE").C(8).Text(layer)
      .P(10).F(x, 5, 3).P(20).F(y, 5, 3).P(30).Text("0.000").P(40).I(kSectionBubbleRadius, 5);
}

void WriteSectionBarDots(std::string& out, std::string_view layer, double x, double y) {
  WriteDxfDisc(out, layer, x, y, 0.5, 0);
  WriteDxfDisc(out, layer, x, y, 0.5, 0);
}

BeamSectionCell LayOutBeamSectionCell(const FrameSheetRun& run, int k) {
  const BeamSectionType& t = run.BeamSectionTypes.at(k);
  const FrameDrawingParameters& p = run.Drawing;
  const int row = (k - 1) / 5;
  const int col = (k - 1) % 5 + 1;
  const DimPoint origin = SectionGridOrigin(run);
  const double x0 = origin.x * 1000 / p.FrameScale + 30 + 80 * col;
  const double y0 = origin.y * 1000 / p.FrameScale + 80 * row;
  const double S = p.SectionScale;

  BeamSectionCell c;
  c.u = 1 / S;
  c.w = t.Width * 1000 / S;
  c.h = t.Depth * 1000 / S;
  const double w = c.w, h = c.h, s = 100 * c.u;
  const double dL = t.Heading1 * 1000 / S, dR = t.Heading2 * 1000 / S;
  const double tL = t.Heading3 * 1000 / S, tR = t.Heading4 * 1000 / S;
  c.P = {{{0, 0},
          {x0, y0},
          {x0 + w, y0},
          {x0 + w, y0 - dR},
          {x0 + w + s, y0 - dR},
          {x0 + w + s, y0 - dR - tR},
          {x0 + w, y0 - dR - tR},
          {x0 + w, y0 - h},
          {x0, y0 - h},
          {x0, y0 - dL - tL},
          {x0 - s, y0 - dL - tL},
          {x0 - s, y0 - dL},
          {x0, y0 - dL},
          {x0 + w + s, y0 - dR - 2 * tR / 5},
          {x0 + w + s + 1, y0 - dR - 2 * tR / 5},
          {x0 + w + s - 1, y0 - dR - 3 * tR / 5},
          {x0 + w + s, y0 - dR - 3 * tR / 5},
          {x0 - s, y0 - dL - 2 * tL / 5},
          {x0 - s + 1, y0 - dL - 2 * tL / 5},
          {x0 - s - 1, y0 - dL - 3 * tL / 5},
          {x0 - s, y0 - dL - 3 * tL / 5}}};
  const double cv = 20 * c.u;
  c.C = {{{0, 0}, {x0 + cv, y0 - cv}, {x0 + w - cv, y0 - cv}, {x0 + cv, y0 - h + cv}, {x0 + w - cv, y0 - h + cv}}};
  return c;
}

namespace {

void DrawBeamOutline(std::string& out, const FrameSheetRun& run, const BeamSectionType& t, const BeamSectionCell& c) {
  const auto& P = c.P;
  auto L = [&](int a, int b) { return Seg{P[a].x, P[a].y, P[b].x, P[b].y}; };
  const double cv = 20 * c.u;
  const bool left = t.Heading3 != 0, right = t.Heading4 != 0;
  const std::string& layer = Layer(run, kOutline);
  if (left && right) {
    Lines(out, layer,
          {L(1, 2), L(2, 3), L(3, 4), L(5, 6), L(6, 7), L(7, 8), L(8, 9), L(9, 10), L(11, 12), L(12, 1), L(13, 14),
           L(14, 15), L(15, 16), {P[16].x, P[16].y, P[5].x, P[5].y - cv}, {P[13].x, P[13].y, P[4].x, P[4].y + cv},
           L(17, 18), L(18, 19), L(19, 20), {P[11].x, P[11].y + cv, P[17].x, P[17].y},
           {P[20].x, P[20].y, P[10].x, P[10].y - cv}});
  } else if (!left && !right) {
    Lines(out, layer, {L(1, 2), L(2, 7), L(7, 8), L(8, 1)});
  } else if (left) {
    Lines(out, layer,
          {L(1, 2), L(2, 7), L(7, 8), L(8, 9), L(9, 10), L(10, 20), L(20, 19), L(19, 18), L(18, 17), L(17, 11),
           L(11, 12), L(1, 12)});
  } else {
    Lines(out, layer,
          {L(1, 2), L(2, 3), L(3, 4), L(5, 6), L(6, 7), L(7, 8), L(8, 1), L(13, 14), L(14, 15), L(15, 16), L(16, 5),
           L(13, 4)});
  }
  const auto& C = c.C;
  Lines(out, Layer(run, kStirrups),
        {{C[1].x, C[1].y, C[2].x, C[2].y}, {C[2].x, C[2].y, C[4].x, C[4].y}, {C[3].x, C[3].y, C[4].x, C[4].y},
         {C[3].x, C[3].y, C[1].x, C[1].y}});
}

// The nine bar groups. Groups 4 and 8 and the side bars take their places
// from the top and bottom corner bars of this same section, whether or not
// those groups have bars: the places depend only on the stirrup. Returns the
// top of the highest label or bubble drawn (-infinity when none).
double DrawBeamBarGroups(std::string& out, const FrameSheetRun& run, const BeamSectionType& t,
                         const BeamSectionCell& c) {
  const auto& C = c.C;
  const double u = c.u, w = c.w;
  const DimPoint t1{C[1].x + 20 * u, C[1].y - 20 * u}, t2{C[2].x - 20 * u, C[2].y - 20 * u};
  const DimPoint d1{C[3].x + 20 * u, C[3].y + 20 * u}, d2{C[4].x - 20 * u, C[4].y + 20 * u};
  // A callout whose label or bubble would meet one drawn before moves
  // (dir +1 up, -1 down) until it stands half a unit clear of them.
  std::vector<DxfBox> taken;
  auto draw = [&](const SectionBarGroup& g, std::initializer_list<DimPoint> bars, GroupCallout call, int dir = 1) {
    if (g.Count <= 0) return;
    const int count = static_cast<int>(bars.size());
    ReachPastTheLabel(run, call, count, g.Diameter);
    for (int step = 0; step < 20; ++step) {
      double dy = 0;
      for (const DxfBox& mine : BoxesOf(run, call, count, g.Diameter)) {
        for (const DxfBox& other : taken) {
          if (!Meets(mine, other)) continue;
          dy = dir > 0 ? std::max(dy, other.y1 + 0.5 - mine.y0) : std::min(dy, other.y0 - 0.5 - mine.y1);
        }
      }
      if (dy == 0) break;
      Lift(call, dy);
    }
    const std::vector<DxfBox> boxes = BoxesOf(run, call, count, g.Diameter);
    taken.insert(taken.end(), boxes.begin(), boxes.end());
    DrawGroup(out, run, bars, count, call, g.Diameter, g.Mark);
  };
  auto third = [](DimPoint a, DimPoint b, int n, double y) { return DimPoint{a.x + n * (b.x - a.x) / 3, y}; };

  {  // 1: the top corner bars
    const DimPoint b1 = t1, b2 = t2, e{b1.x + 300 * u, b1.y + 120 * u};
    draw(t.TopGroups[1], {b1, b2},
         {{Up(b2, 120 * u), Up(b1, 120 * u), {b1.x, b1.y + 120 * u, e.x, e.y}}, true, {b1.x + 100 * u, b1.y + 180 * u}});
  }
  {  // 2: one top bar at mid-width
    const DimPoint b{c.P[1].x + w / 2, C[1].y - 20 * u};
    const DimPoint m{b.x - 140 * u, b.y + 140 * u}, e{b.x - 340 * u, b.y + 140 * u};
    draw(t.TopGroups[2], {b}, {{{b.x, b.y, m.x, m.y}, {m.x, m.y, e.x, e.y}}, false, {b.x - 300 * u, b.y + 200 * u}});
  }
  {  // 3: the top second row
    const DimPoint b1{C[1].x + 20 * u, C[1].y - 60 * u}, b2{C[2].x - 20 * u, C[1].y - 60 * u};
    const DimPoint e{b2.x - 500 * u, b2.y - 40 * u};
    draw(t.TopGroups[3], {b1, b2},
         {{Up(b1, -40 * u), Up(b2, -40 * u), {b2.x, b2.y - 40 * u, e.x, e.y}}, false, {b2.x - 500 * u, b2.y}, true});
  }
  {  // 4: two top bars between the corners
    const DimPoint b1 = third(t1, t2, 1, C[1].y - 20 * u), b2 = third(t1, t2, 2, C[1].y - 20 * u);
    const DimPoint e{b2.x - 300 * u, b2.y + 80 * u};
    draw(t.TopGroups[4], {b1, b2},
         {{Up(b1, 80 * u), Up(b2, 80 * u), {b2.x, b2.y + 80 * u, e.x, e.y}}, false, {b2.x - 300 * u, b2.y + 120 * u},
          true});
  }
  {  // 5: the bottom corner bars
    const DimPoint b1 = d1, b2 = d2, e{b1.x + 200 * u + w, b1.y - 160 * u};
    draw(t.BottomGroups[1], {b1, b2},
         {{Up(b2, -160 * u), Up(b1, -160 * u), {b1.x, b1.y - 160 * u, e.x, e.y}}, true,
          {b1.x + 80 * u + w - 5, b1.y - 100 * u}},
         -1);
  }
  {  // 6: one bottom bar at mid-width
    const DimPoint b{c.P[8].x + w / 2, C[3].y + 20 * u};
    const DimPoint m{b.x - 140 * u, b.y - 140 * u}, e{b.x - 140 * u - w, b.y - 140 * u};
    draw(t.BottomGroups[2], {b}, {{{b.x, b.y, m.x, m.y}, {m.x, m.y, e.x, e.y}}, false, {b.x - w - 5, b.y - 100 * u}},
         -1);
  }
  {  // 7: the bottom second row
    const DimPoint b1{C[3].x + 20 * u, C[3].y + 60 * u}, b2{C[4].x - 20 * u, C[3].y + 60 * u};
    const DimPoint e{b2.x - 400 * u, b2.y + 40 * u};
    draw(t.BottomGroups[3], {b1, b2},
         {{Up(b1, 40 * u), Up(b2, 40 * u), {b2.x, b2.y + 40 * u, e.x, e.y}}, false,
          {b2.x - 300 * u - 5, b2.y + 100 * u}},
         -1);
  }
  {  // 8: two bottom bars between the corners
    const DimPoint b1 = third(d1, d2, 1, C[3].y + 20 * u), b2 = third(d1, d2, 2, C[3].y + 20 * u);
    const DimPoint e{b2.x - 160 * u - w, b2.y - 120 * u};
    draw(t.BottomGroups[4], {b1, b2},
         {{Up(b1, -120 * u), Up(b2, -120 * u), {b2.x, b2.y - 120 * u, e.x, e.y}}, false,
          {b2.x - 40 * u - w - 5, b2.y - 80 * u}},
         -1);
  }
  {  // side bars at mid-depth, under the top corner bars
    const DimPoint b1{t1.x, t1.y - (t1.y - d1.y) / 2}, b2{t2.x, t2.y - (t2.y - d2.y) / 2};
    const DimPoint e{b1.x - w, b1.y - 60 * u};
    const SectionBarGroup side{t.ConstructiveBarCount, t.ConstructiveDiameter, t.ConstructiveMark};
    draw(side, {b1, b2},
         {{Up(b1, -60 * u), Up(b2, -60 * u), {b2.x, b2.y - 60 * u, e.x, e.y}}, false, {t1.x - w, t1.y - 15}});
  }
  double top = -std::numeric_limits<double>::infinity();
  for (const DxfBox& b : taken) top = std::max(top, b.y1);
  return top;
}

void DrawBeamStirrupCallout(std::string& out, const FrameSheetRun& run, const BeamSectionCell& c,
                            const FrameTieZoneRow& stirrup) {
  if (stirrup.Diameter <= 0) return;  // a beam without stirrup zones: nothing to call out
  const std::string& layer = Layer(run, kCallouts);
  const double H = run.Drawing.TextHeight, R = kSectionBubbleRadius, g = H * run.Drawing.StyleWidths[4];
  const double ym = c.C[4].y + (c.C[2].y - c.C[4].y) / 2, xs = c.C[2].x;
  const std::string diameter = "%%c" + Digits(stirrup.Diameter), spacing = "a" + Digits(stirrup.Spacing);
  // A text whose height meets the slab stub at the right (from P[3] down
  // to P[6], its end at P[4] running 20 mm past both) stands beyond the
  // stub's end; the bubble beyond the texts.
  const bool stub = c.P[3].y != c.P[6].y;
  const double past = 20 * c.u;
  const auto clear = [&](double x, double y) {
    return stub && y < c.P[3].y + past && y + H > c.P[6].y - past ? std::max(x, c.P[4].x + 1) : x;
  };
  const double xd = clear(xs + 5, ym + 2), xa = clear(xs + 2, ym - 4);
  const double reach = std::max(xd + (DxfBarLabelLength(diameter) * g), xa + CharCount(spacing) * g);
  const double bx = std::max(xs + 12 + R, reach + 0.5 + R);
  WriteDxfLine(out, layer, xs, ym, bx - R, ym);
  WriteSectionBubble(out, layer, bx, ym);
  WriteDxfNoteText(out, layer, diameter, xd, ym + 2, H);
  WriteDxfNoteText(out, layer, spacing, xa, ym - 4, H);
  WriteDxfMarkText(out, layer, Digits(stirrup.Mark), bx, ym, H);
}

}  // namespace

void DrawBeamCrossSection(std::string& out, const FrameSheetRun& run, int k) {
  const BeamSectionType& t = run.BeamSectionTypes.at(k);
  const BeamSectionCell c = LayOutBeamSectionCell(run, k);
  DrawBeamOutline(out, run, t, c);
  const double callouts = DrawBeamBarGroups(out, run, t, c);
  DrawBeamStirrupCallout(out, run, c, t.Stirrup);
  // The title 15 above the section, or above the top bars' callouts where
  // they were lifted higher (the title 1.5 text heights high, centred).
  const double H = run.Drawing.TextHeight;
  const std::string title = Digits(t.Number) + "-" + Digits(t.Number) + " ";
  WriteDxfMarkText(out, Layer(run, kTitles), "%%u" + title + "%%u", c.P[1].x + (c.P[2].x - c.P[1].x) / 2,
                   std::max(c.P[1].y + 15, callouts + 0.75 * H), 1.5 * H);
}

ColumnSectionCell LayOutColumnSectionCell(const FrameSheetRun& run, int k) {
  const ColumnSectionType& t = run.ColumnSectionTypes.at(k);
  const DimPoint corner = ColumnCellCorner(run, k);
  const double X0 = corner.x, Y0 = corner.y;
  const double S = run.Drawing.SectionScale;
  ColumnSectionCell c;
  c.W = t.Size1 * 1000 / S;
  c.D = t.Size2 * 1000 / S;
  const double W = c.W, D = c.D, cv = 20 / S, e = 40 / S;
  c.O = {{{0, 0}, {X0, Y0}, {X0 + W, Y0}, {X0 + W, Y0 - D}, {X0, Y0 - D}}};
  c.T = {{{0, 0}, {X0 + cv, Y0 - cv}, {X0 + W - cv, Y0 - cv}, {X0 + W - cv, Y0 - D + cv}, {X0 + cv, Y0 - D + cv}}};
  c.CornerBars = {{{0, 0}, {X0 + e, Y0 - e}, {X0 + W - e, Y0 - e}, {X0 + W - e, Y0 - D + e}, {X0 + e, Y0 - D + e}}};
  const auto& b = c.CornerBars;
  c.centre = {b[1].x + (b[2].x - b[1].x) / 2, b[4].y + (b[1].y - b[4].y) / 2};
  return c;
}

namespace {

std::string BarLabel(const SectionBarGroup& g) { return DxfBarLabel(g.Count, g.Diameter); }

// The bars of one column section by number, as this section placed them.
class ColumnBars {
 public:
  void Place(int i, DimPoint at) { bars_[i] = at; }
  bool Has(int i) const { return bars_.count(i) != 0; }
  DimPoint At(int i) const { return bars_.at(i); }
  // A line between two bars, drawn only when this section placed both.
  void Join(std::string& out, std::string_view layer, int a, int b) const {
    if (Has(a) && Has(b)) WriteDxfLine(out, layer, At(a).x, At(a).y, At(b).x, At(b).y);
  }

 private:
  std::map<int, DimPoint> bars_;
};

// The tie callout: a line 15 to the left of (xt, ym), the bubble R beyond
// it, the diameter and spacing texts at the given offsets, the mark.
void TieCallout(std::string& out, const FrameSheetRun& run, double xt, double ym, double dyDiameter,
                double dySpacing, double dxDiameter, double dxSpacing, const FrameTieZoneRow& tie) {
  if (tie.Diameter <= 0) return;  // a column without tie zones: "%%c0 a0" is no detail
  const std::string& layer = Layer(run, kCallouts);
  const double H = run.Drawing.TextHeight;
  WriteDxfLine(out, layer, xt, ym, xt - 15, ym);
  WriteSectionBubble(out, layer, xt - 18, ym);
  WriteDxfNoteText(out, layer, "%%c" + Digits(tie.Diameter), xt - dxDiameter, ym + dyDiameter, H);
  WriteDxfNoteText(out, layer, "a" + Digits(tie.Spacing), xt - dxSpacing, ym + dySpacing, H);
  WriteDxfMarkText(out, layer, Digits(tie.Mark), xt - 18, ym, H);
}

void ColumnTitle(std::string& out, const FrameSheetRun& run, int number, double x, double y) {
  WriteDxfMarkText(out, Layer(run, kTitles), "%%u" + Digits(number) + "-" + Digits(number) + "%%u", x, y,
                   1.5 * run.Drawing.TextHeight);
}

}  // namespace

void DrawColumnSection(std::string& out, const FrameSheetRun& run, int k) {
  const ColumnSectionType& t = run.ColumnSectionTypes.at(k);
  const ColumnSectionCell c = LayOutColumnSectionCell(run, k);
  const double S = run.Drawing.SectionScale, H = run.Drawing.TextHeight;
  const auto &O = c.O, &T = c.T;
  Lines(out, Layer(run, kOutline),
        {{O[1].x, O[1].y, O[2].x, O[2].y}, {O[2].x, O[2].y, O[3].x, O[3].y}, {O[3].x, O[3].y, O[4].x, O[4].y},
         {O[4].x, O[4].y, O[1].x, O[1].y}});
  Lines(out, Layer(run, kStirrups),
        {{T[1].x, T[1].y, T[2].x, T[2].y}, {T[2].x, T[2].y, T[3].x, T[3].y}, {T[3].x, T[3].y, T[4].x, T[4].y},
         {T[4].x, T[4].y, T[1].x, T[1].y}});

  const std::string& dots = Layer(run, kBars);
  const std::string& text = Layer(run, kCallouts);
  const SectionBarGroup& main = t.Layers[1];
  const SectionBarGroup& extra = t.Layers[2];
  const int n = main.Count;
  const DimPoint b1 = c.CornerBars[1];
  const double Vs = c.D - 40 / S - 2, Hs = c.W - 40 / S - 2;
  // Bar j (from 0) of a face of m bars: the face's bars run evenly from its
  // top corner bar to its bottom one, each face on its own spacing; a lone
  // bar (n = 2, 3) stands at the top.
  auto faceY = [&](int j, int m) { return m > 1 ? b1.y - Vs * j / (m - 1) : b1.y; };

  // Bars 1..h down the left face, h + 1..n down the right; an odd count's
  // one bar more goes to the right face. Spacing the right face like the
  // left put its last bar below the section.
  ColumnBars bars;
  const int h = n / 2;
  for (int i = 1; i <= h; ++i) bars.Place(i, {b1.x, faceY(i - 1, h)});
  for (int i = 1; i <= h; ++i) WriteSectionBarDots(out, dots, bars.At(i).x, bars.At(i).y);
  for (int i = h + 1; i <= n; ++i) {
    bars.Place(i, {b1.x + Hs, faceY(i - h - 1, n - h)});
    WriteSectionBarDots(out, dots, bars.At(i).x, bars.At(i).y);
  }

  // The bars between the corners of the faces along the frame: half on the
  // top face, half on the bottom, evenly between the corner bars, and their
  // inner row 60 mm inside; each row named under the section from its
  // first bottom bar.
  double calloutY = O[4].y - 2 * H;
  // The width dimension's text stands 12 under the section
  // (SectionDimensionSlots): a row whose callout would stand on it goes
  // under it.
  const double dimensionY = O[4].y - 12, dimensionH = run.Drawing.DimTextHeight[1];
  for (const auto& [row, inset] : {std::pair{&t.Layers[4], 0.0}, {&t.Layers[5], 60 / S}}) {
    if (row->Count < 2) continue;
    // Under it, the leader runs down to just over its text, then beside the
    // section, clear of it.
    const bool under = calloutY + H + 0.5 > dimensionY - dimensionH && calloutY - H < dimensionY + dimensionH;
    if (under) calloutY = dimensionY - dimensionH - 2 * H;
    const int m = row->Count / 2;
    DimPoint first{};
    for (int j = 1; j <= m; ++j) {
      const double x = b1.x + Hs * j / (m + 1);
      WriteSectionBarDots(out, dots, x, b1.y - inset);
      WriteSectionBarDots(out, dots, x, b1.y - Vs + inset);
      if (j == 1) first = {x, b1.y - Vs + inset};
    }
    if (under) {
      const double over = dimensionY + dimensionH + 0.5, beside = O[3].x + 2;
      WriteDxfLine(out, text, first.x, first.y, first.x, over);
      WriteDxfLine(out, text, first.x, over, beside, over);
      first = {beside, over};
    }
    WriteDxfLine(out, text, first.x, first.y, first.x, calloutY);
    WriteDxfLine(out, text, first.x, calloutY, first.x + 12 * H, calloutY);
    WriteDxfNoteText(out, text, BarLabel(*row), first.x + 1, calloutY + 0.5, H);
    WriteSectionBubble(out, text, first.x + 12 * H + 3, calloutY);
    WriteDxfMarkText(out, text, Digits(row->Mark), first.x + 12 * H + 3, calloutY, H);
    calloutY -= 3 * H;
  }

  const DimPoint C = c.centre;
  const double base = C.x + (t.Size2 * 1000 + 100) / (2 * S);
  if (extra.Count != 0) {
    // The four extra bars are numbered after the side bars, whatever their
    // count, and the bracket spans the side bars as drawn: up from the left
    // face's last bar h and the right face's last bar n, across the top to
    // beyond the right face's first bar. Counting them from the main and
    // extra counts less four would, with other than four extra bars, name
    // bars of one face only and draw the bracket across the section.
    const DimPoint extras[] = {{b1.x + 60 / S, b1.y}, {b1.x + 60 / S, b1.y - Vs}, {b1.x + Hs - 60 / S, b1.y},
                               {b1.x + Hs - 60 / S, b1.y - Vs}};
    for (int i = 0; i < 4; ++i) {
      bars.Place(n + 1 + i, extras[i]);
      WriteSectionBarDots(out, dots, extras[i].x, extras[i].y);
    }
    // The bracket over the side bars, when the bars it names were placed.
    if (n > 0 && bars.Has(h) && bars.Has(h + 1)) {
      const DimPoint bh = bars.At(h), bm = bars.At(n), top = bars.At(h + 1);
      WriteDxfLine(out, text, bh.x, bh.y, b1.x, b1.y + 5);
      WriteDxfLine(out, text, bm.x, bm.y, top.x, top.y + 5);
      WriteDxfLine(out, text, b1.x, b1.y + 5, top.x + 5, top.y + 5);
      WriteSectionBubble(out, text, top.x + 8, top.y + 5);
      WriteDxfMarkText(out, text, BarLabel(main), bh.x + (bm.x - bh.x) / 2, top.y + 8, H);
      WriteDxfMarkText(out, text, Digits(main.Mark), top.x + 8, top.y + 5, H);
    }
    bars.Join(out, text, n + 1, n + 4);
    bars.Join(out, text, n + 2, n + 3);
    const DimPoint q{base - 100 / S, C.y - (t.Size2 * 1000 + 300) / (2 * S)};
    WriteDxfLine(out, text, C.x, C.y, q.x, q.y);
    WriteDxfLine(out, text, q.x, q.y, base + 150 / S, q.y);
    WriteSectionBubble(out, text, base + 150 / S + 3, q.y);
    WriteDxfMarkText(out, text, BarLabel(extra), base + 25 / S, q.y + 3, H);
    WriteDxfMarkText(out, text, Digits(extra.Mark), base + 150 / S + 3, q.y, H);
  } else if (n > 0) {
    bars.Join(out, text, 1, n);
    bars.Join(out, text, h, h + 1);
    const DimPoint q{base - 100 / S, C.y + (t.Size2 * 1000 + 300) / (2 * S) - 60 / S};
    WriteDxfLine(out, text, C.x, C.y, q.x, q.y);
    WriteDxfLine(out, text, q.x, q.y, base + 140 / S, q.y);
    WriteSectionBubble(out, text, base + 140 / S + 3, q.y);
    WriteDxfNoteText(out, text, BarLabel(main), q.x, q.y + 2, H);
    WriteDxfMarkText(out, text, Digits(main.Mark), base + 140 / S + 3, q.y, H);
  }
  TieCallout(out, run, O[1].x + 20 / S, O[1].y - c.D / 2, H, -1.5 * H, 11, 15, t.Tie);
  ColumnTitle(out, run, t.Number, O[1].x + (O[2].x - O[1].x) / 2, O[1].y + 15);
}

void DrawRoundColumnSection(std::string& out, const FrameSheetRun& run, int k) {
  const ColumnSectionType& t = run.ColumnSectionTypes.at(k);
  const DimPoint o = LayOutColumnSectionCell(run, k).O[1];
  const double H = run.Drawing.TextHeight;
  const double R = RoundOuterRadius(t), Rt = R - 1;
  WriteDxfMarkCircle(out, Layer(run, kOutline), o.x, o.y, R);
  WriteDxfMarkCircle(out, Layer(run, kStirrups), o.x, o.y, Rt);
  const int n = t.Layers[1].Count;
  DimPoint last{};
  for (int i = 1; i <= n; ++i) {
    const double a = 2 * M_PI * i / n;
    last = {o.x + (Rt - 1) * std::cos(a), o.y + (Rt - 1) * std::sin(a)};
    WriteSectionBarDots(out, Layer(run, kBars), last.x, last.y);
  }
  TieCallout(out, run, o.x - Rt, o.y, 2, -4, 10, 13, t.Tie);
  if (n > 0) {
    const std::string& text = Layer(run, kCallouts);
    const DimPoint e{last.x + 10 * std::cos(M_PI / 3), last.y + 10 * std::sin(M_PI / 3)};
    WriteDxfLine(out, text, last.x, last.y, e.x, e.y);
    WriteDxfLine(out, text, e.x, e.y, e.x + 15, e.y);
    WriteSectionBubble(out, text, e.x + 18, e.y);
    WriteDxfNoteText(out, text, BarLabel(t.Layers[1]), e.x + 3, e.y + 2, H);
    WriteDxfMarkText(out, text, Digits(t.Layers[1].Mark), e.x + 18, e.y, H);
  }
  ColumnTitle(out, run, t.Number, o.x, o.y + 15 + R);
}

double RoundOuterRadius(const ColumnSectionType& t) { return t.Size1 * 1000 / 40; }

namespace {

// The middle of the text of a width dimension from x0 to x1.
double WidthTextX(const FrameSheetRun& run, double x0, double x1) {
  const FrameDrawingParameters& p = run.Drawing;
  const double H = p.DimTextHeight[1], C = p.DimArrowSize[1];
  const double width = static_cast<double>(DxfFixed((x1 - x0) * p.SectionScale, 1, 0).size()) * H * p.StyleWidths[4];
  return width <= x1 - x0 ? x0 + (x1 - x0) / 2 : x1 + C + H / 2 + width / 2;
}

}  // namespace

std::vector<DimensionSlot> SectionDimensionSlots(const FrameSheetRun& run) {
  const double S = run.Drawing.SectionScale;
  std::vector<DimensionSlot> slots(1);
  for (int i = 1; i < static_cast<int>(run.BeamSectionTypes.size()); ++i) {
    const BeamSectionCell c = LayOutBeamSectionCell(run, i);
    const double x0 = c.P[1].x, yT = c.P[1].y, xR = c.P[7].x, yB = c.P[7].y;
    const double m = S > 20 ? 15 : 20;
    const double xD = x0 + (run.BeamSectionTypes[i].Width * 1000 + 100) / S + 25;
    slots.push_back({0, xR, yB - m, WidthTextX(run, x0, xR), yB - m + 2, x0, yB - m + 5, xR, yB - m + 5, xD, yT, xD - 2,
                     yB + (yT - yB) / 2, xD + 3, yB, xD + 3, yT});
  }
  if (IsBeamOnlySheet(run)) return slots;
  for (int j = 1; j < static_cast<int>(run.ColumnSectionTypes.size()); ++j) {
    const ColumnSectionCell c = LayOutColumnSectionCell(run, j);
    if (run.ColumnSectionTypes[j].Size2 == 0) {
      const double xC = c.O[1].x, yC = c.O[1].y, r = RoundOuterRadius(run.ColumnSectionTypes[j]);
      slots.push_back({0, xC + r, yC - r - 12, xC, yC - r - 10, xC - r, yC - r - 8, xC + r, yC - r - 8});
      continue;
    }
    const double xL = c.O[4].x, xR = c.O[2].x, yB = c.O[3].y, yT = c.O[2].y;
    slots.push_back({0, xR, yB - 15, WidthTextX(run, xL, xR), yB - 12, xL, yB - 12, xR, yB - 12, xR + 10, yT, xR + 8,
                     yB + (yT - yB) / 2, xR + 13, yB, xR + 13, yT});
  }
  return slots;
}

void WriteSectionSheetEntities(std::string& out, FrameSheetRun& run) {
  DxfLines(out).C(0).Text("SECTION").C(2).Text("ENTITIES");
  const int beams = static_cast<int>(run.BeamSectionTypes.size()) - 1;
  for (int i = 1; i <= beams; ++i) {
    ShowProgress("Chuyển phần vẽ dầm ra file DXF ", 50 + SectionRounded(i * (10.0 / beams)));
    DrawBeamCrossSection(out, run, i);
  }
  WriteBeamSectionDimensions(out, run);
  if (!IsBeamOnlySheet(run)) {
    const int columns = static_cast<int>(run.ColumnSectionTypes.size()) - 1;
    for (int j = 1; j <= columns; ++j) {
      ShowProgress("Chuyển phần vẽ cột ra file DXF ", 60 + SectionRounded(j * (10.0 / columns)));
      if (run.ColumnSectionTypes[j].Size2 == 0) {
        DrawRoundColumnSection(out, run, j);
      } else {
        DrawColumnSection(out, run, j);
      }
    }
    WriteColumnSectionDimensions(out, run);
  }
  DrawFrameSteelSchedule(out, run);
  DxfLines(out).C(0).Text("ENDSEC").C(0).Text("EOF");
}

bool MakeSectionSheet(FrameSheetRun& run) {
  // The schedule is read first, so that a broken one stops the run before
  // anything is written.
  if (!ReadFrameScheduleFile(run.ScheduleFileName, run.ScheduleRows)) return false;
  run.CurrentSheet = FrameSheetKind::Section;
  std::string out;
  WriteDxfHeader(out);
  const SectionSheetWriters writers{WriteSectionDimStyleTable, WriteSectionDimensionBlocks};
  const bool tables = WriteDxfTables(out, run, writers);
  if (tables) {
    WriteDxfBlocks(out, run, writers);
    WriteSectionSheetEntities(out, run);
  }
  run.CurrentSheet = FrameSheetKind::Elevation;
  if (!tables) return false;
  const std::filesystem::path file = run.WorkFolder / kSectionSheetFile;
  // The sheet is a part of the drawing, in a work folder gone when the run
  // ends: a failure names the drawing.
  if (!WriteFileReplacing(file, out)) {
    ShowNotice("Không ghi được tệp tin " + run.ElevationFileName);
    return false;
  }
  run.SectionSheetFile = file.string();
  return true;
}

}  // namespace zeb
