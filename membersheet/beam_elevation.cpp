#include "membersheet/beam_elevation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "dxf/dxf_lines.h"
#include "dxf/entities.h"
#include "membersheet/beam_geometry.h"
#include "membersheet/dimensions.h"

namespace zeb {

namespace {

double Rad(double degrees) { return degrees * std::numbers::pi / 180; }

void Line(std::string& out, std::string_view layer, double x1, double y1, double x2, double y2) {
  WriteDxfMemberLine(out, layer, x1, y1, x2, y2);
}

}  // namespace

std::vector<double> BarLineDepths(const MemberBarRow& row, double h) {
  switch (row.Layer) {
    case 1: return {kBarCover};
    case 2: return {2 * kBarCover};
    case 3: return {h - 2 * kBarCover};
    case 4: return {h - kBarCover};
    case 5:
      if (row.BarCount == 2) return {h / 2};
      if (row.BarCount == 4) return {h / 3, 2 * h / 3};
      return {};
    default: return {};
  }
}

std::string LevelText(double level) {
  std::string digits = DxfFixed(level, 1, 2);
  if (digits == "-0.00") digits = "0.00";
  return digits.front() == '-' ? digits : "+" + digits;
}

DxfMarkStyle MarkStyle(const MemberDrawingTables& t) { return {t.StyleNames[2], t.StyleWidthFactors[4]}; }

void DrawSupportStubs(std::string& out, const MemberSheetRun& run, std::string_view layer, double X, double Z,
                      double hL, double rL, double hR, double rR, double W, double thetaL, double thetaR) {
  const double k = ElevationScale(run);
  const double qL = (X - W / 2) * k, qR = (X + W / 2) * k, d = W * k;
  // Upper stub (sign +1) and lower stub (sign −1): the two faces from the
  // beam's face to the end, and the break symbol across the end.
  for (const double sign : {1.0, -1.0}) {
    const double yL = (Z + rL + sign * hL / 2 - std::tan(Rad(thetaL)) * W / 2) * k;
    const double yR = (Z + rR + sign * hR / 2 + std::tan(Rad(thetaR)) * W / 2) * k;
    const double e = yL + sign * d;
    Line(out, layer, qL, yL, qL, e);
    Line(out, layer, qR, yR, qR, e);
    Line(out, layer, qL - kStubEndOverhang, e, qL + 0.4 * d, e);
    Line(out, layer, qL + 0.4 * d, e, qL + 0.4 * d, e + d / 4);
    Line(out, layer, qL + 0.4 * d, e + d / 4, qL + 0.6 * d, e - d / 4);
    Line(out, layer, qL + 0.6 * d, e - d / 4, qL + 0.6 * d, e);
    Line(out, layer, qL + 0.6 * d, e, qR + kStubEndOverhang, e);
  }
}

void DrawBeamOutline(std::string& out, const MemberSheetRun& run, int b, std::string_view layer) {
  const dam_l_t& beam = run.MemberBeams[b];
  const double k = ElevationScale(run);
  const int n = beam.SpanCount();
  const bool stubs = run.MemberColumnCount == 0;
  for (int i = 1; i <= n; ++i) {
    const double h = beam.SectionHeight[i], r = beam.BeamAxisRaise[i], tn = std::tan(Rad(beam.SpanAngle[i]));
    const double wl = beam.SupportWidthStart[i], wr = beam.SupportWidthEnd[i];
    for (const double face : {h / 2, -h / 2}) {
      Line(out, layer, (beam.SpanX1[i] + wl / 2) * k, (beam.SpanZ1[i] + tn * wl / 2 + r + face) * k,
           (beam.SpanX2[i] - wr / 2) * k, (beam.SpanZ2[i] - tn * wr / 2 + r + face) * k);
    }
    if (i == 1 && wl == 0) {
      Line(out, layer, beam.SpanX1[1] * k, (beam.SpanZ1[1] + r + h / 2) * k, beam.SpanX1[1] * k,
           (beam.SpanZ1[1] + r - h / 2) * k);
    } else if (stubs) {
      // The first support has no beam on its left.
      const bool left = i > 1;
      DrawSupportStubs(out, run, layer, beam.SpanX1[i], beam.SpanZ1[i], left ? beam.SectionHeight[i - 1] : 0,
                       left ? beam.BeamAxisRaise[i - 1] : 0, h, r, wl, left ? beam.SpanAngle[i - 1] : 0,
                       beam.SpanAngle[i]);
    }
    if (i == n) {
      if (wr != 0 && stubs) {
        DrawSupportStubs(out, run, layer, beam.SpanX2[n], beam.SpanZ2[n], h, r, h, r, wr, beam.SpanAngle[n],
                         beam.SpanAngle[n]);
      }
      const double xe = (beam.SpanX2[n] + wr / 2) * k;
      Line(out, layer, xe, (beam.SpanZ2[n] + tn * wr / 2 + r + h / 2) * k, xe,
           (beam.SpanZ2[n] + tn * wr / 2 + r - h / 2) * k);
    }
  }
}

namespace {

enum class AnchorEnd { kStart, kEnd };

// The part of one bar line inside the support at the start or the end of span
// i, with the bend of a top bar and the hooks.
void DrawBarAnchor(std::string& out, const MemberSheetRun& run, std::string_view layer, const dam_l_t& beam, int i,
                   const MemberBarRow& row, double t, double depth, AnchorEnd end) {
  const double k = ElevationScale(run);
  const double h = beam.SectionHeight[i], theta = Rad(beam.SpanAngle[i]);
  const BeamPoint p = PlaceOnSpan(run.tables.DrawingScale, beam, i, t, h);
  const double x = p.X, y = p.Y - depth * k;
  const bool start = end == AnchorEnd::kStart;
  // The bar ends at the cover from the support's far face, or 0.05 m inside
  // a free end.
  const double w = start ? beam.SupportWidthStart[i] : -beam.SupportWidthEnd[i];
  const double m = start ? (w / 2 - kBarCover * std::cos(theta)) * k : (kBarCover * std::cos(theta) + w / 2) * k;
  const double ex = x - m, ey = y - std::tan(theta) * m;
  if (w != 0) Line(out, layer, ex, ey, x, y);
  const double hook = kBarCover * k, back = start ? 1.0 : -1.0;
  const double sin30 = 0.5, cos30 = std::cos(std::numbers::pi / 6);
  // Top bars bend down by the legs the schedule lists, at both ends.
  if (row.Layer == 1 || row.Layer == 2) {
    const double by = ey - TopBarLeg(beam, i, row.Layer, w == 0) * k;
    Line(out, layer, ex, ey, ex, by);
    Line(out, layer, ex, by, ex + back * hook * sin30, by + hook * cos30);
  } else if (row.Layer == 3 || row.Layer == 4) {
    Line(out, layer, ex, ey, ex + back * hook * cos30, ey + hook * sin30);
  }
}

void DrawBarRun(std::string& out, const MemberSheetRun& run, std::string_view layer, const dam_l_t& beam, int i,
                double t1, double t2, double depth) {
  const double k = ElevationScale(run), h = beam.SectionHeight[i];
  const BeamPoint a = PlaceOnSpan(run.tables.DrawingScale, beam, i, t1, h);
  const BeamPoint c = PlaceOnSpan(run.tables.DrawingScale, beam, i, t2, h);
  Line(out, layer, a.X, a.Y - depth * k, c.X, c.Y - depth * k);
}

}  // namespace

void DrawBeamMainBars(std::string& out, const MemberSheetRun& run, int b, std::string_view barLayer) {
  const dam_l_t& beam = run.MemberBeams[b];
  for (int j = 1; j <= beam.MainBarCount(); ++j) {
    const MemberBarRow& row = beam.MainBars[j];
    const int s1 = row.StartSpan, s2 = row.EndSpan;
    if (!HasSpan(beam, s1) || !HasSpan(beam, s2) || s2 < s1) continue;
    const double t1 = row.StartOffset, t2 = row.EndOffset;
    const bool atStart = t1 == 0, atEnd = std::fabs(t2 - SpanRun(beam, s2)) < kSameStation;
    // A bar from or to a free end stops at the cover from it, as its
    // schedule row measures it.
    const double e1 = atStart && beam.SupportWidthStart[s1] == 0 ? kBarCover : 0;
    const double e2 = atEnd && beam.SupportWidthEnd[s2] == 0 ? kBarCover : 0;
    for (int i = s1; i <= s2; ++i) {
      const std::vector<double> depths = BarLineDepths(row, beam.SectionHeight[i]);
      const double from = i > s1 ? 0 : t1 + e1;
      const double to = i < s2 ? SpanRun(beam, i) : t2 - e2;
      for (const double d : depths) DrawBarRun(out, run, barLayer, beam, i, from, to, d);
      if (i == s1 && atStart) {
        for (const double d : depths) DrawBarAnchor(out, run, barLayer, beam, i, row, t1, d, AnchorEnd::kStart);
      }
      if (i == s2 && atEnd) {
        for (const double d : depths) DrawBarAnchor(out, run, barLayer, beam, i, row, t2, d, AnchorEnd::kEnd);
      }
    }
  }
}

void DrawStirrupZoneMarks(std::string& out, const MemberSheetRun& run, int b, std::string_view barLayer) {
  const dam_l_t& beam = run.MemberBeams[b];
  const double k = ElevationScale(run);
  for (int z = 1; z <= beam.StirrupZoneCount(); ++z) {
    const MemberBarRow& zone = beam.StirrupZones[z];
    if (!HasSpan(beam, zone.StartSpan)) continue;
    // Each end stands on the span it names, across that span's depth: a zone
    // may run into a span of another depth, raise or level. An end in no
    // span is measured along the start span.
    const bool endInItsSpan = HasSpan(beam, zone.EndSpan);
    const std::pair<int, double> ends[] = {
        {zone.StartSpan, zone.StartOffset},
        endInItsSpan ? std::pair{zone.EndSpan, zone.EndOffset}
                     : std::pair{zone.StartSpan, zone.StartOffset + RunAlongBeam(beam, zone)}};
    for (const auto& [s, t] : ends) {
      const double h = beam.SectionHeight[s];
      const BeamPoint p = PlaceOnSpan(run.tables.DrawingScale, beam, s, t, h);
      Line(out, barLayer, p.X, p.Y - kBarCover * k, p.X, p.Y - (h - kBarCover) * k);
    }
  }
}

void DrawBeamBarCallouts(std::string& out, const MemberSheetRun& run, int b, std::string_view layer,
                         std::vector<DxfBox>* taken) {
  const dam_l_t& beam = run.MemberBeams[b];
  const double g = run.tables.LabelTextHeight;
  const int scale = run.tables.DrawingScale;
  const DxfMarkStyle style = MarkStyle(run.tables);
  const double k = ElevationScale(run);
  // The callouts drawn so far by bar layer and span, and their labels and
  // circles.
  std::map<std::pair<int, int>, int> drawn;
  std::vector<DxfBox> boxesSoFar;
  for (int j = 1; j <= beam.MainBarCount(); ++j) {
    const MemberBarRow& row = beam.MainBars[j];
    const int s1 = row.StartSpan, s2 = row.EndSpan;
    if (!HasSpan(beam, s1) || (s2 != s1 && !HasSpan(beam, s2))) continue;
    const double t1 = row.StartOffset, t2 = row.EndOffset, h1 = beam.SectionHeight[s1];
    const std::string label = DxfBarLabel(row.BarCount, row.Diameter);
    const std::string mark = std::to_string(row.RowNumber);
    // Each callout stands on the part of the bar drawn in its span: from t1
    // (its first span) or the span's start, to t2 (its last) or the span's end.
    const auto from = [&](int i) { return i == s1 ? t1 : 0.0; };
    const auto to = [&](int i) { return i == s2 ? t2 : SpanRun(beam, i); };
    // Each further callout of a layer in a span gets a leader 1.25 text
    // heights longer, which lifts (or drops) its line 2.5 heights: its circle
    // then clears the label before it wherever along the span both stand.
    // One that would still meet a label or circle drawn before (of another
    // layer) gets longer again until it clears them.
    // Whether the row has a callout already, in an earlier span.
    bool called = false;
    const auto callout = [&](int i, double t, double line, double size) {
      int kind = row.Layer;
      // The label and its circle reach (label + 2 text heights) along the
      // span from the tick, onwards for kinds 1 and 4, back for 2 and 3. One
      // that would reach over a support's face, or over the line across the
      // end of its stub where stubs are drawn, moves along its bar into the
      // clear span; where the bar is too short for that, it turns round.
      const double reach = (DxfBarLabelLength(label) + 2) * g / k * std::cos(Rad(beam.SpanAngle[i]));
      const double overhang = run.MemberColumnCount == 0 ? kStubEndOverhang / k : 0;
      const double lo = beam.SupportWidthStart[i] / 2 + (beam.SupportWidthStart[i] != 0 ? overhang : 0);
      const double hi = SpanRun(beam, i) - beam.SupportWidthEnd[i] / 2 - (beam.SupportWidthEnd[i] != 0 ? overhang : 0);
      const auto fits = [&](int kd, double& at) {
        const bool onwards = kd == 1 || kd == 4;
        const double first = std::max(from(i), onwards ? lo : lo + reach);
        const double last = std::min(to(i), onwards ? hi - reach : hi);
        if (first > last) return false;
        at = std::clamp(t, first, last);
        return true;
      };
      const int turned = kind == 1 ? 2 : kind == 2 ? 1 : kind == 3 ? 4 : 3;
      if (double at = t; fits(kind, at)) {
        t = at;
      } else if (fits(turned, at)) {
        t = at, kind = turned;
      } else if (called) {
        // Its part in this span lies over the support: the callout in the
        // span before names the row.
        return;
      }
      called = true;
      // The leader reaches far enough from a bar d inside the beam's face
      // for the callout to stand a quarter text height clear of that face:
      // over the top its circle (g under its line), under the underside its
      // label (1.5 g over its line).
      const double d = (beam.SectionHeight[i] - std::fabs(line)) / 2 * k;
      size = std::max(size, (d + (row.Layer <= 2 ? 1.25 : 1.75) * g) / 2);
      size += (++drawn[{row.Layer, i}] - 1) * 1.25 * g;
      const BeamPoint p = PlaceOnSpan(scale, beam, i, t, line);
      std::string one;
      TickCalloutBoxes boxes;
      for (;; size += 1.25 * g) {
        one.clear();
        boxes = DrawTickCallout(one, layer, label, beam.SpanAngle[i], p.X, p.Y, g, size, mark, kind, style);
        const auto meets = [&](const DxfBox& b) { return Meets(b, boxes.label) || Meets(b, boxes.circle); };
        if (size >= 20 * g || std::none_of(boxesSoFar.begin(), boxesSoFar.end(), meets)) break;
      }
      out += one;
      boxesSoFar.insert(boxesSoFar.end(), {boxes.label, boxes.circle});
      if (taken != nullptr) taken->insert(taken->end(), {boxes.label, boxes.circle});
    };
    const auto along = [&](int i, double share) { return from(i) + (to(i) - from(i)) * share; };
    if (row.Layer == 1) {
      const double t = s1 == s2 || row.BarCount >= 2 ? along(s1, 3.0 / 7) : std::min(t1 + h1, to(s1));
      callout(s1, t, h1 - 0.1, g);
    } else if (row.Layer == 3) {
      callout(s1, along(s1, 0.25), -(h1 - 0.2), 1.25 * g);
    } else if (row.Layer == 4) {
      callout(s1, along(s1, 0.5), -(h1 - 0.1), 1.25 * g);
    }
    if (s2 == s1) continue;
    for (int i = s1 + 1; i <= s2; ++i) {
      const double h = beam.SectionHeight[i];
      if (row.Layer == 1 && row.TopBarMark == -1 && row.BarCount >= 2) {
        callout(i, along(i, 0.5), h - 0.1, g);
      } else if (row.Layer == 2) {
        callout(i, along(i, 0.25), h - 0.2, g);
      } else if (row.Layer == 4) {
        callout(i, along(i, 0.5), -(h - 0.1), 1.25 * g);
      }
    }
  }
}

void DrawBeamAxisMarks(std::string& out, const MemberSheetRun& run, int b, std::string_view symbolLayer,
                       std::string_view textLayer) {
  const dam_l_t& beam = run.MemberBeams[b];
  const double k = ElevationScale(run);
  const double y = run.MemberColumnCount == 0 ? BeamLowestLevel(beam) * k - 45 - beam.UnderDrop : -15;
  for (int j = 1; j <= beam.AxisCount(); ++j) {
    const truc_kt& axis = beam.Axes[j];
    const int s = axis.AxisSpan;
    if (!HasSpan(beam, s)) continue;
    // The axis after the last span stands at that span's end.
    const double x = ((j == beam.SpanCount() + 1 ? beam.SpanX2[s] : beam.SpanX1[s]) + axis.AxisOffset) * k;
    DrawAxisBubble(out, axis.AxisName, symbolLayer, textLayer, x, y, 0, run.tables.LabelTextHeight,
                   MarkStyle(run.tables));
  }
}

void DrawBeamLevelMarks(std::string& out, const MemberSheetRun& run, int b, std::string_view symbolLayer,
                        std::string_view textLayer) {
  const dam_l_t& beam = run.MemberBeams[b];
  if (beam.SpanCount() < 1) return;
  const double k = ElevationScale(run), g = run.tables.LabelTextHeight;
  const bool beamsOnly = run.MemberColumnCount == 0;
  const double low = BeamLowestLevel(beam), high = BeamHighestLevel(beam), h = beam.SectionHeight[1];
  DrawLevelMark(out, symbolLayer, textLayer, LeftmostBeamX(run.MemberBeams, run.MemberBeamCount) * k - 20,
                (low + h / 2) * k, g, LevelText(beamsOnly ? beam.Level : low), MarkStyle(run.tables));
  if (low != high) {
    DrawLevelMark(out, symbolLayer, textLayer, beam.SpanX1[1] * k - 20, (high + h / 2) * k, g,
                  LevelText(beamsOnly ? beam.Level : high), MarkStyle(run.tables));
  }
}

void DrawBeamTitle(std::string& out, const MemberSheetRun& run, int b) {
  const dam_l_t& beam = run.MemberBeams[b];
  const MemberDrawingTables& t = run.tables;
  const double k = ElevationScale(run);
  // Above the bars' extension dimensions too, whose texts reach a little
  // over their line, and so above the callouts and cut numbers under it.
  const double y =
      std::max((BeamHighestLevel(beam) + 2 * BeamMaxHeight(beam)) * k,
               BeamLowestLevel(beam) * k + kExtensionDimRise + beam.ExtensionDimLift + 10);
  WriteDxfTextMiddle(out, t.LayerNames[5], "%%u" + beam.Name, BeamRightX(beam) * k / 2, y, 5, 0,
                     t.StyleWidthFactors[4], t.StyleNames[2]);
}

}  // namespace zeb
