#include "membersheet/section_callouts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text.h"
#include "dxf/entities.h"

namespace zeb {

namespace {

struct Pt {
  double x = 0, y = 0;
};

// One callout: the bars, their leaders (dy from each bar; 0: none), extra
// lines (the web bars' cross), the line from its free end to its other end at
// the height lineY, and the label's point.
struct Callout {
  std::string label;
  std::vector<Pt> bars;
  double leader = 0;
  std::vector<std::pair<Pt, Pt>> extra;
  double freeX = 0, otherX = 0, lineY = 0;
  Pt labelAt;
};

void TextAt(std::string& out, const MemberSheetRun& run, std::string_view text, double x, double y) {
  const MemberDrawingTables& t = run.tables;
  WriteDxfTextMiddle(out, t.LayerNames[3], text, x, y, 2.5, 0, t.StyleWidthFactors[4], t.StyleNames[2]);
}

// The mark's circle sits beyond the free end, away from the other end.
void MarkAt(std::string& out, const MemberSheetRun& run, int mark, double x, double y) {
  WriteDxfCircle(out, run.tables.LayerNames[3], x, y, 2.5);
  TextAt(out, run, std::to_string(mark), x, y);
}

// The end of the callout's line: its free end, or, where a label beside
// the circle, as wide as its characters at height 2.5 and the style's width
// factor, would reach past it, the label's end: the circle stands beyond.
double LineEnd(const MemberSheetRun& run, const Callout& c) {
  const double side = c.freeX >= c.otherX ? 1 : -1;
  const double reach = c.labelAt.x + side * DxfBarLabelLength(c.label) * 2.5 * run.tables.StyleWidthFactors[4] / 2;
  return std::fabs(c.labelAt.y - c.lineY) < 2.5 + 1.25 && side * (reach - c.freeX) > 0 ? reach : c.freeX;
}

void Draw(std::string& out, const MemberSheetRun& run, const Callout& c, int mark) {
  const std::string& text = run.tables.LayerNames[3];
  for (const Pt& p : c.bars) WriteDxfDisc(out, run.tables.LayerNames[2], p.x, p.y, 0.5, 0);
  if (c.leader != 0) {
    for (const Pt& p : c.bars) WriteDxfMemberLine(out, text, p.x, p.y, p.x, p.y + c.leader);
  }
  for (const auto& [a, b] : c.extra) WriteDxfMemberLine(out, text, a.x, a.y, b.x, b.y);
  const double side = c.freeX >= c.otherX ? 1 : -1;
  const double freeX = LineEnd(run, c);
  WriteDxfMemberLine(out, text, freeX, c.lineY, c.otherX, c.lineY);
  MarkAt(out, run, mark, freeX + side * 2.5, c.lineY);
  TextAt(out, run, c.label, c.labelAt.x, c.labelAt.y);
}

bool Has(const BeamSectionRow& s, int group) { return s.BarGroups[group].Count > 0; }

// A label beside the section moves away from it until its box stands a
// quarter text height clear of the faces at its height: the web's side, or
// the end of a slab stub (its break mark included) where the label is level
// with the stub. Labels wholly above or below the section stay.
void KeepClearOfTheFaces(const MemberSheetRun& run, const SectionGeometry& g, const BeamSectionRow& s, Callout& c) {
  const double H = 2.5, q = H / 4;
  const double w = DxfBarLabelLength(c.label) * H * run.tables.StyleWidthFactors[4];
  const double lo = c.labelAt.y - H / 2 - q, hi = c.labelAt.y + H / 2 + q;
  const auto level = [&](double bottom, double top) { return lo < top && bottom < hi; };
  if (!level(g.y[8], g.y[1])) return;
  if (c.labelAt.x < (g.x[1] + g.x[2]) / 2) {
    double face = g.x[1];
    if (s.LeftSlabThickness != 0 && level(g.y[10], g.y[12])) face = g.x[19];
    c.labelAt.x = std::min(c.labelAt.x, face - q - w / 2);
  } else {
    double face = g.x[2];
    if (s.RightSlabThickness != 0 && level(g.y[6], g.y[4])) face = g.x[14];
    c.labelAt.x = std::max(c.labelAt.x, face + q + w / 2);
  }
}

}  // namespace

namespace {

// The callout of bar group `group` where DrawBarGroupCallout puts it; false
// for a group it does not draw.
bool GroupCallout(const MemberSheetRun& run, const SectionGeometry& g, const BeamSectionRow& s, int group,
                  Callout& c) {
  const SectionBarGroup& bars = s.BarGroups[group];
  const double u = 1.0 / run.tables.SectionScale;
  const double c1x = g.cx[1], c1y = g.cy[1], c2x = g.cx[2], c2y = g.cy[2], c3x = g.cx[3], c3y = g.cy[3];
  const double c4x = g.cx[4], c4y = g.cy[4];
  const Pt tl{c1x + 20 * u, c1y - 20 * u}, tr{c2x - 20 * u, c2y - 20 * u};
  const Pt bl{c3x + 20 * u, c3y + 20 * u}, br{c4x - 20 * u, c4y + 20 * u};
  c.label = DxfBarLabel(group == 2 || group == 6 ? 1 : 2, bars.Diameter);
  const double len = DxfBarLabelLength(c.label);
  switch (group) {
    case 1: {
      const double yb = tl.y;
      c.bars = {tl, tr};
      c.leader = 120 * u;
      c.freeX = tl.x + len + 5, c.otherX = tl.x, c.lineY = yb + 120 * u;
      c.labelAt = {tl.x + len / 2 + 2.5, yb + 160 * u};
      break;
    }
    case 2: {
      const Pt m{(c1x + c2x) / 2, c1y - 20 * u};
      c.bars = {m};
      c.otherX = m.x;
      if (Has(s, 4)) {
        c.leader = 60 * u, c.freeX = c2x + 7 + 1.2 * len, c.lineY = m.y + 60 * u;
        c.labelAt = {c2x + 7 + 0.6 * len, m.y + 100 * u};
      } else {
        c.leader = 90 * u, c.freeX = tl.x - 1.2 * len, c.lineY = m.y + 90 * u;
        c.labelAt = {tl.x - 0.6 * len, m.y + 120 * u};
      }
      break;
    }
    case 3: {
      const double yb = c1y - 60 * u, t = s.LeftSlabThickness != 0 ? 7 : 2;
      c.bars = {{tl.x, yb}, {tr.x, yb}};
      c.leader = -40 * u;
      c.freeX = c1x - t - 1.2 * len, c.otherX = tr.x, c.lineY = yb - 40 * u;
      c.labelAt = {c1x - t - 0.6 * len, yb};
      break;
    }
    case 4: {
      const double yb = c1y - 20 * u, k = Has(s, 2) ? 4 : 3;
      c.bars = {{tl.x + (tr.x - tl.x) / k, yb}, {tl.x + (k - 1) * (tr.x - tl.x) / k, yb}};
      c.leader = 80 * u;
      c.freeX = c1x - 1.2 * len, c.otherX = c.bars[1].x, c.lineY = yb + 80 * u;
      c.labelAt = {c1x - 0.6 * len, yb + 120 * u};
      break;
    }
    case 5: {
      const double yb = bl.y;
      c.bars = {bl, br};
      c.leader = -140 * u;
      c.freeX = c4x + 2 * len, c.otherX = bl.x, c.lineY = yb - 140 * u;
      c.labelAt = {c4x + len, yb - 100 * u};
      break;
    }
    case 6: {
      const Pt m{(c1x + c2x) / 2, c3y + 20 * u};
      const double e = Has(s, 8) ? 5 : 0;
      c.bars = {m};
      c.leader = -(100 * u + e);
      c.freeX = c3x - 1.5 * len, c.otherX = m.x, c.lineY = m.y - 100 * u - e;
      c.labelAt = {c3x - 0.75 * len, m.y - 60 * u - e};
      break;
    }
    case 7: {
      const double yb = c3y + 60 * u, t = s.LeftSlabTop != 0 ? 7 : 2;
      c.bars = {{bl.x, yb}, {br.x, yb}};
      c.leader = 40 * u;
      c.freeX = c3x - 1.2 * len - t, c.otherX = br.x, c.lineY = yb + 40 * u;
      c.labelAt = {c3x - 0.6 * len - t, yb + 80 * u};
      break;
    }
    case 8: {
      const double yb = c3y + 20 * u, k = Has(s, 6) ? 4 : 3;
      c.bars = {{bl.x + (br.x - bl.x) / k, yb}, {bl.x + (k - 1) * (br.x - bl.x) / k, yb}};
      c.leader = -100 * u;
      c.freeX = c3x - 1.5 * len, c.otherX = c.bars[1].x, c.lineY = yb - 100 * u;
      c.labelAt = {c3x - 0.75 * len, yb - 60 * u};
      break;
    }
    case 9: {
      c.label = DxfBarLabel(bars.Count, bars.Diameter);
      const double n = DxfBarLabelLength(c.label);
      if (bars.Count == 2) {
        const double ym = (tl.y + bl.y) / 2;
        c.bars = {{tl.x, ym}, {tr.x, ym}};
        c.leader = -60 * u;
        c.freeX = c3x - 2 - 1.5 * n, c.otherX = tr.x, c.lineY = ym - 60 * u;
        c.labelAt = {c3x - 2 - 0.75 * n, ym - 20 * u};
      } else if (bars.Count == 4) {
        const double delta = (tl.y - bl.y) / 3;
        const Pt a{tl.x, tl.y - delta}, b{tr.x, tl.y - delta}, e{tl.x, tl.y - 2 * delta}, f{tr.x, tl.y - 2 * delta};
        c.bars = {a, b, e, f};
        c.extra = {{a, f}, {e, b}};
        c.freeX = c1x - 1.5 * n, c.otherX = (tl.x + tr.x) / 2, c.lineY = (c1y + c3y) / 2;
        c.labelAt = {c1x - 0.75 * n, (c1y + c3y) / 2 + 40 * u};
      } else {
        return false;
      }
      break;
    }
    default: return false;
  }
  KeepClearOfTheFaces(run, g, s, c);
  return true;
}

}  // namespace

void DrawBarGroupCallout(std::string& out, const MemberSheetRun& run, const SectionGeometry& g,
                         const BeamSectionRow& s, int group) {
  Callout c;
  if (!GroupCallout(run, g, s, group, c)) return;
  // The single top bar's callout beside the main top bars' (when the extra
  // top bars take the left side) stands a quarter text height clear of their
  // circle, which on a narrow beam reaches past the section's right side.
  Callout main;
  if (group == 2 && Has(s, 4) && Has(s, 1) && GroupCallout(run, g, s, 1, main)) {
    const double circleRight = LineEnd(run, main) + 2 * 2.5;
    const double labelLeft = c.labelAt.x - DxfBarLabelLength(c.label) * 2.5 * run.tables.StyleWidthFactors[4] / 2;
    const double shift = circleRight + 2.5 / 4 - labelLeft;
    if (shift > 0) c.labelAt.x += shift, c.freeX += shift;
  }
  Draw(out, run, c, s.BarGroups[group].Mark);
}

void DrawStirrupCallout(std::string& out, const MemberSheetRun& run, const SectionGeometry& g,
                        const BeamSectionRow& s) {
  const double u = 1.0 / run.tables.SectionScale;
  const double depth = (s.Height / 2 - (s.RightSlabTop + s.RightSlabThickness)) * 1000 * u;
  const double ym = (g.cy[2] - g.cy[4]) / 2 + g.cy[4], e = depth > 4 ? 1 : 6;
  const std::string t1 = "%%c" + std::to_string(s.StirrupDiameter);
  const std::string t2 = "a" + GeneralNumberText(s.StirrupSpacing);
  const double len2 = static_cast<double>(t2.size()), x = g.cx[2];
  WriteDxfMemberLine(out, run.tables.LayerNames[3], x, ym, x + e + 2 * len2, ym);
  MarkAt(out, run, s.StirrupMark, x + e + 2 * len2 + 2.5, ym);
  TextAt(out, run, t1, x + e + len2, ym + 2);
  TextAt(out, run, t2, x + e + len2, ym - 2);
}

}  // namespace zeb
