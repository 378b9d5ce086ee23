// Bar callouts of the frame elevation: the label "<count>%%c<diameter>", a
// leader from the bar and the bar's mark in a circle of radius h.

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "dxf/entities.h"
#include "framesheet/elevation_entities.h"
#include "framesheet/elevation_lines.h"

namespace zeb {

namespace {

std::string Label(const FrameBarRow& row) {
  return DxfBarLabel(row.Count, row.Diameter);
}

// Support s of a beam, or zeros where the beam has none. A beam with one
// support has its right end where the rules look for the second support's
// left face.
FrameSupport SupportOf(const FrameBeamRecord& b, int s) {
  if (s >= 1 && s <= b.SupportCount()) return b.Supports[s];
  FrameSupport none;
  if (b.SupportCount() == 1 && s == 2) none.FaceLeft = b.X2;
  return none;
}

// One beam callout: label at (Tx, Ty), a leader up (or down) from the bar at
// (Px, Py) to the level Ey and across to the circle, whose centre lies g
// (2.5 g for a two-digit mark) right of Ax.
struct BeamCallout {
  double Tx = 0, Ty = 0, Px = 0, Py = 0, Ey = 0, Ax = 0;
  bool fromRight = false;
};

// A callout keeps its label and circle half a text height clear of the
// faces of the supports either side of them: it moves along the beam into
// the clear span its middle stands in (or, where that is a support, its
// leader; where that is one too, the nearest clear span its bar reaches),
// its leader staying on its bar. One wider than its clear span stays.
void KeepInClearSpan(const FrameDrawingParameters& p, const FrameBeamRecord& b, const FrameBarRow& row,
                     BeamCallout& v) {
  const int S = p.FrameScale;
  const double h = p.TextHeight, g = p.StyleWidths[1];
  const double Cx = v.Ax + (row.Mark <= 9 ? g : 2.5 * g);
  const double x0 = std::min(v.Tx, Cx - h), x1 = std::max(v.Tx + DxfBarLabelLength(Label(row)) * h, Cx + h);
  // The clear span about x, shrunk by h / 2 at each face; empty in a support.
  const auto clearSpan = [&](double x) {
    double lo = ToDrawing(b.X1, S) + h / 2, hi = ToDrawing(b.X2, S) - h / 2;
    for (int s = 1; s <= b.SupportCount(); ++s) {
      const double left = ToDrawing(b.Supports[s].FaceLeft, S), right = ToDrawing(b.Supports[s].FaceRight, S);
      if (right <= x) {
        lo = std::max(lo, right + h / 2);
      } else if (left >= x) {
        hi = std::min(hi, left - h / 2);
      } else {
        return std::pair{0.0, -1.0};
      }
    }
    return std::pair{lo, hi};
  };
  const double start = ToDrawing(row.Start, S), end = ToDrawing(row.End, S);
  const auto move = [&](double lo, double hi) { return x1 > hi ? hi - x1 : x0 < lo ? lo - x0 : 0; };
  auto [lo, hi] = clearSpan((x0 + x1) / 2);
  if (hi < lo) std::tie(lo, hi) = clearSpan(v.Px);
  if (hi < lo) {
    // Callout and leader both over a support: into the nearest clear span
    // that holds the callout with its leader still on the bar.
    double best = 0;
    bool found = false;
    std::vector<double> faces = {ToDrawing(b.X1, S)};
    for (int s = 1; s <= b.SupportCount(); ++s)
      faces.insert(faces.end(), {ToDrawing(b.Supports[s].FaceLeft, S), ToDrawing(b.Supports[s].FaceRight, S)});
    faces.push_back(ToDrawing(b.X2, S));
    for (std::size_t f = 0; f + 1 < faces.size(); f += 2) {
      const double l = faces[f] + h / 2, r = faces[f + 1] - h / 2, dx = move(l, r);
      if (x1 - x0 > r - l || v.Px + dx < start || v.Px + dx > end) continue;
      if (!found || std::fabs(dx) < std::fabs(best)) best = dx, found = true;
    }
    if (found) v.Tx += best, v.Ax += best, v.Px += best;
    return;
  }
  if (x1 - x0 > hi - lo) return;
  const double px = std::clamp(v.Px + move(lo, hi), start, end);
  v.Tx += px - v.Px, v.Ax += px - v.Px, v.Px = px;
}

// The boxes of a callout's label and circle.
std::array<DxfBox, 2> BoxesOf(const FrameDrawingParameters& p, const FrameBarRow& row, const BeamCallout& v) {
  const double h = p.TextHeight, Cx = v.Ax + (row.Mark <= 9 ? 1 : 2.5) * p.StyleWidths[1];
  return {DxfBox{v.Tx, v.Tx + DxfBarLabelLength(Label(row)) * h, v.Ty, v.Ty + h},
          DxfBox{Cx - h, Cx + h, v.Ey - h, v.Ey + h}};
}

// Whether the callout's label or circle meets one of `drawn`.
bool MeetsAny(const FrameDrawingParameters& p, const FrameBarRow& row, const BeamCallout& v,
              const std::vector<DxfBox>& drawn) {
  const std::array<DxfBox, 2> mine = BoxesOf(p, row, v);
  const auto meets = [&](const DxfBox& d) { return Meets(d, mine[0]) || Meets(d, mine[1]); };
  return std::any_of(drawn.begin(), drawn.end(), meets);
}

// The callout stepped 2.5 text heights further from the beam (its leader
// longer) until its label and circle clear `drawn`, up to 8 steps.
BeamCallout SteppedClear(const FrameDrawingParameters& p, const FrameBarRow& row, BeamCallout v,
                         const std::vector<DxfBox>& drawn) {
  const double h = p.TextHeight;
  const double away = v.Ey >= v.Py ? 2.5 * h : -2.5 * h;
  for (int step = 0; step < 8 && MeetsAny(p, row, v, drawn); ++step) v.Ty += away, v.Ey += away;
  return v;
}

// A callout's leader, its run from the bar and its line to the circle, as
// boxes of no width and no height, with its label and its whole extent
// along the beam.
struct CalloutLeader {
  DxfBox run, line, label;
  double x0 = 0, x1 = 0;
};

CalloutLeader LeaderOf(const FrameDrawingParameters& p, const FrameBarRow& row, const BeamCallout& v) {
  const double h = p.TextHeight, Cx = v.Ax + (row.Mark <= 9 ? 1 : 2.5) * p.StyleWidths[1];
  const double Ex = v.fromRight ? Cx + h : Cx - h;
  const std::array<DxfBox, 2> boxes = BoxesOf(p, row, v);
  return {{v.Px, v.Px, std::min(v.Py, v.Ey), std::max(v.Py, v.Ey)},
          {std::min(v.Px, Ex), std::max(v.Px, Ex), v.Ey, v.Ey},
          boxes[0],
          std::min({v.Px, boxes[0].x0, boxes[1].x0}),
          std::max({v.Px, boxes[0].x1, boxes[1].x1})};
}

// Whether one leader runs across the other's line or label.
bool Crosses(const CalloutLeader& a, const CalloutLeader& b) {
  return Meets(a.run, b.line) || Meets(a.run, b.label) || Meets(b.run, a.line) || Meets(b.run, a.label);
}

// `drawn`: the labels and circles drawn before (this beam's callouts, its
// stirrup notes' place and what the beams before placed), and `leaders` the
// leaders of this beam's callouts. One this callout's label or circle would
// meet stands further from the beam (SteppedClear). One whose leader would
// then cross a leader drawn before moves along the beam, its leader just
// before that one's or just past its far end, the nearer place where,
// stepped clear again, it crosses none, its leader on its bar and itself in
// its clear span; where there is none it stays. One that still meets a
// label or circle takes the nearest clear place finer and along its bar.
void WriteBeamCallout(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& b,
                      const FrameBarRow& row, BeamCallout v, std::vector<DxfBox>& drawn,
                      std::vector<CalloutLeader>& leaders, std::vector<DxfBox>* taken) {
  KeepInClearSpan(p, b, row, v);
  const std::string& layer = p.LayerNames[3];
  const double h = p.TextHeight, g = p.StyleWidths[1];
  const auto crossesAny = [&](const BeamCallout& w) {
    const CalloutLeader mine = LeaderOf(p, row, w);
    return std::any_of(leaders.begin(), leaders.end(), [&](const CalloutLeader& e) { return Crosses(mine, e); });
  };
  BeamCallout placed = SteppedClear(p, row, v, drawn);
  if (crossesAny(placed)) {
    const CalloutLeader mine = LeaderOf(p, row, placed);
    std::vector<double> shifts;
    for (const CalloutLeader& e : leaders) {
      if (!Crosses(mine, e)) continue;
      shifts.push_back(e.run.x0 - h / 2 - v.Px);
      shifts.push_back(e.x1 + h / 2 - (mine.x0 - placed.Px + v.Px));
    }
    std::sort(shifts.begin(), shifts.end(), [](double a, double c) { return std::fabs(a) < std::fabs(c); });
    const double start = ToDrawing(row.Start, p.FrameScale), end = ToDrawing(row.End, p.FrameScale);
    for (const double dx : shifts) {
      BeamCallout w = v;
      w.Tx += dx, w.Ax += dx, w.Px += dx;
      BeamCallout kept = w;
      KeepInClearSpan(p, b, row, kept);
      if (w.Px < start || w.Px > end || kept.Tx != w.Tx) continue;
      w = SteppedClear(p, row, w, drawn);
      if (!crossesAny(w)) {
        placed = w;
        break;
      }
    }
  }
  if (MeetsAny(p, row, placed, drawn)) {
    // No whole step clears it: the nearest place clear, a fifth of a step
    // further from the beam at a time within the same reach, and at each
    // half a text height along the beam at a time, its leader on its bar and
    // itself in its clear span; one whose leader crosses none first.
    const double away = (v.Ey >= v.Py ? 2.5 : -2.5) * h / 5;
    const double start = ToDrawing(row.Start, p.FrameScale), end = ToDrawing(row.End, p.FrameScale);
    bool found = false;
    for (const bool crossing : {false, true})
      for (int k = 0; k <= 40 && !found; ++k)
        for (int j = 0; j <= 40 && !found; ++j)
          for (const double dx : {j * h / 2, -j * h / 2}) {
            BeamCallout w = v;
            w.Tx += dx, w.Ax += dx, w.Px += dx, w.Ty += k * away, w.Ey += k * away;
            if (found || w.Px < start || w.Px > end) continue;
            BeamCallout kept = w;
            KeepInClearSpan(p, b, row, kept);
            if (kept.Tx != w.Tx || MeetsAny(p, row, w, drawn) || (!crossing && crossesAny(w))) continue;
            placed = w;
            found = true;
          }
  }
  v = placed;
  const std::array<DxfBox, 2> mine = BoxesOf(p, row, v);
  drawn.insert(drawn.end(), mine.begin(), mine.end());
  leaders.push_back(LeaderOf(p, row, v));
  const double Cx = v.Ax + (row.Mark <= 9 ? g : 2.5 * g), Cy = v.Ey;
  const double Ex = v.fromRight ? Cx + h : Cx - h;
  if (taken != nullptr) {
    // The leader too, as boxes of no width: a cut number keeps off it.
    taken->insert(taken->end(), mine.begin(), mine.end());
    taken->push_back(leaders.back().run);
    taken->push_back(leaders.back().line);
  }
  WriteDxfNoteText(out, layer, Label(row), v.Tx, v.Ty, h);
  WriteDxfMarkText(out, layer, std::to_string(row.Mark), Cx, Cy, h);
  WriteDxfLine(out, layer, v.Px, v.Py, v.Px, v.Ey);
  WriteDxfLine(out, layer, v.Px, v.Ey, Ex, v.Ey);
  WriteDxfMarkCircle(out, layer, Cx, Cy, h);
}

}  // namespace

void WriteBeamBarCallouts(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& b,
                          const BeamElevationEnd& e, std::vector<DxfBox>* taken) {
  const int S = p.FrameScale, n = b.SupportCount();
  const double k = ToDrawing(1, S), c = ToDrawing(p.BarCover, S), h = p.TextHeight, g = p.StyleWidths[1];
  auto faceLeft = [&](int s) { return SupportOf(b, s).FaceLeft; };
  auto faceRight = [&](int s) { return SupportOf(b, s).FaceRight; };
  // The stirrup notes hang under the beam: a bottom bar's callout stepping
  // down clears them too. A callout stepping away from its beam clears the
  // callouts of the beams placed before as well: a top bar's callout of the
  // beam below may reach those under the beam above.
  std::vector<DxfBox> drawn;
  if (taken != nullptr) drawn = *taken;
  if (n >= 2) drawn.push_back(StirrupNotesBox(p, b));
  std::vector<CalloutLeader> leaders;

  for (int j = 1; j <= b.MainBarCount(); ++j) {
    const FrameBarRow& row = b.MainBars[j];
    const bool left = row.Start == b.X1, right = row.End == b.X2;
    const int code = row.PositionCode;
    if (code == 1 || code == 2) {
      if (left && right) {
        if (code == 2) continue;
        // Each earlier row over the whole beam stands at the same places:
        // this one's label and circle stand 2.5 text heights higher for each.
        double lift = 0;
        for (int r = 1; r < j; ++r) {
          const FrameBarRow& before = b.MainBars[r];
          if (before.PositionCode == 1 && before.Start == b.X1 && before.End == b.X2) lift += 2.5 * h;
        }
        for (int s = 1; s == 1 || s <= n - 1; ++s) {
          const double f = n == 1 ? 0.8 : 0.4;
          const double X0 = ToDrawing(faceLeft(s), S) + (faceLeft(s + 1) - faceRight(s)) * f * k;
          BeamCallout v{X0, e.TopStartY + 200.0 / S + lift, X0 - 10.0 / S, e.TopStartY - c, 0, X0 + 5 * h};
          v.Ey = v.Py + 150.0 / S + h / 2 + lift;
          WriteBeamCallout(out, p, b, row, v, drawn, leaders, taken);
        }
        continue;
      }
      // The code-1 position of the case; the second layer lies lower and
      // its leader rises by the first layer's depth.
      BeamCallout v;
      double y = e.TopStartY;
      if (left) {
        const double X0 = e.TopStartX + (faceLeft(2) - faceRight(1)) * k / 6;
        v = {X0, 0, X0 - 10.0 / S, 0, 0, X0 + 5 * h};
      } else if (right) {
        const double pFace = n == 1 ? b.X1 : faceRight(n - 1);
        const double X0 = e.TopEndX - (faceLeft(n) - pFace) * 2 * k / 6;
        v = {X0 - 2 * h, 0, X0 + 5 * g, 0, 0, X0 - 4 * h, true};
        y = e.TopEndY;
      } else {
        const double X0 = ToDrawing(row.End, S);
        v = {X0 - 5 * h, 0, X0 - 10.0 / S - 5 * h, 0, 0, X0};
      }
      if (code == 1) {
        const double rise = left || right ? 450.0 / S : 350.0 / S;
        v.Ty = y + (left || right ? 500.0 / S : 400.0 / S);
        v.Py = y - c;
        v.Ey = v.Py + rise + h / 2;
      } else {
        v.Ty = y + 200.0 / S;
        v.Py = y - 2 * c;
        v.Ey = v.Py + ToDrawing(0.15 + p.BarCover, S) + h / 2;
      }
      WriteBeamCallout(out, p, b, row, v, drawn, leaders, taken);
    } else if (code == 3 || code == 4) {
      const double Ty = e.TopStartY - ToDrawing(0.2 + b.SectionDepth, S);
      if (code == 4 && left && right) {
        bool repeated = false;
        for (int r = 1; r < j; ++r)
          repeated = repeated || (b.MainBars[r].Start == row.Start && b.MainBars[r].End == row.End &&
                                  b.MainBars[r].PositionCode == row.PositionCode);
        const double off = repeated ? 10 * h : 0;
        for (int s = 1; s <= n - 1; ++s) {
          const double X0 = ToDrawing(faceLeft(s), S) + off + (faceLeft(s + 1) - faceRight(s)) * k * 3 / 4;
          BeamCallout v{X0, Ty, X0 - 10.0 / S, e.BottomStartY + c, 0, X0 + 5 * h};
          v.Ey = v.Py - ToDrawing(p.BarCover + 0.25, S);
          WriteBeamCallout(out, p, b, row, v, drawn, leaders, taken);
        }
        continue;
      }
      const double xs = ToDrawing(row.Start, S), span = ToDrawing(row.End - row.Start, S);
      const double X0 = xs + span / (code == 3 ? 3 : 4);
      BeamCallout v{X0, Ty, X0 - 10.0 / S, 0, 0, X0 + 5 * h};
      if (code == 3) {
        v.Py = e.BottomStartY + 2 * c;
        v.Ey = v.Py - ToDrawing(2 * p.BarCover + 0.25, S);
      } else {
        v.Py = e.BottomStartY + c;
        v.Ey = v.Py - ToDrawing(p.BarCover + 0.25, S);
      }
      WriteBeamCallout(out, p, b, row, v, drawn, leaders, taken);
    }
  }
}

void WriteColumnBarCallouts(std::string& out, const FrameDrawingParameters& p, const kclt& column, int s,
                            const ColumnElevationCorner& k, const std::vector<FrameBeamRecord>& beams,
                            std::vector<DxfBox>* taken) {
  const std::string& layer = p.LayerNames[3];
  const int S = p.FrameScale;
  const double h = p.TextHeight;
  const FrameColumnSegment& seg = RowOrEmpty(column.Segments, s);
  const double XL = k.LeftBottomX, XR = k.RightBottomX, YB = k.RightBottomY, YT = k.RightTopY;
  for (int j = 1; j <= column.MainBarCount(); ++j) {
    const FrameBarRow& row = column.MainBars[j];
    if (row.End != seg.TopLevel) continue;
    const bool small = row.Mark <= 9;
    double Tx, Ty, Px, Py, Ex, Cx;
    if (row.PositionCode == 1) {
      Tx = XR + h / 2;
      Ty = YB + (YT - YB) / 2 + 200.0 / S;
      Px = XR - ToDrawing(seg.Size1 - p.BarCover, S);
      Py = YB + (YT - YB) / 2 + 150.0 / S;
      // A label longer than four glyphs (ten bars or more) pushes the
      // circle right, a quarter text height clear of its end.
      const double glyphs = std::to_string(row.Count).size() + 1 + std::to_string(row.Diameter).size();
      Ex = std::max(small ? Tx + 4 * h - h / 2 : Tx + 4 * h, Tx + glyphs * h * kPlainTextWidth + h / 4);
      Cx = Ex + h;
    } else if (row.PositionCode == 2) {
      Tx = XL - 4 * h;
      Ty = YB + (YT - YB) / 5 + 200.0 / S;
      Px = XL + ToDrawing(seg.Size1 - 2 * p.BarCover, S);
      Py = YB + (YT - YB) / 5 + 150.0 / S;
      Ex = small ? Tx - h / 2 : Tx;
      Cx = Ex - h;
    } else {
      continue;
    }
    // The stirrup notes of the beams hang below their undersides; a callout
    // that would reach them (its label about 4 text heights long) moves down
    // under them, half a text height clear.
    const double x0 = std::min(Cx - h, Tx), x1 = std::max(Cx + h, Tx + 4 * h);
    double drop = 0;
    for (std::size_t b = 1; b < beams.size(); ++b) {
      const DxfBox n = StirrupNotesBox(p, beams[b]);
      if (Meets(n, {x0, x1, Py - h, Ty + 1.5 * h}))
        drop = std::min(drop, n.y0 - h / 2 - (Ty + h));
    }
    // Not out of its storey, though: there it would name the bars below.
    if (Py + drop - h >= YB) Ty += drop, Py += drop;
    // One whose label or circle would meet a callout placed before stands
    // 2.5 text heights higher (its leader still level on its bar), or where
    // that leaves its storey or meets another, as much lower, until it
    // clears them and the stirrup notes; where no place up to 8 steps does,
    // at the nearest clear place in its storey half a text height at a time.
    // Where the storey has none either (a short storey crowded with the
    // callouts of both its beams), the nearest place in it where its label
    // and circle stand clear of the texts and circles placed before, though
    // they cross a leader or stand on the stirrup notes' place: those notes
    // are placed later and step clear of them. Where there is none, it stays.
    if (taken != nullptr) {
      const double w = DxfBarLabelLength(Label(row)) * h;
      bool strict = true;
      const auto meets = [&](double dy) {
        const DxfBox label{Tx, Tx + w, Ty + dy, Ty + dy + h}, circle{Cx - h, Cx + h, Py + dy - h, Py + dy + h};
        const DxfBox leader{std::min(Px, Ex), std::max(Px, Ex), Py + dy, Py + dy};
        const auto hit = [&](const DxfBox& d) {
          // Leaders are kept as boxes of no width or no height.
          if (!strict && (d.x0 == d.x1 || d.y0 == d.y1)) return false;
          return Meets(d, label) || Meets(d, circle) || (strict && Meets(d, leader));
        };
        if (std::any_of(taken->begin(), taken->end(), hit)) return true;
        for (std::size_t b = 1; b < beams.size() && strict; ++b)
          if (hit(StirrupNotesBox(p, beams[b]))) return true;
        return false;
      };
      // Up first, then down, as long as the circle stays in the storey.
      const auto inStorey = [&](double dy) { return Py + dy - h >= YB && Py + dy + h <= YT; };
      bool placed = !meets(0);
      const auto search = [&](int steps, double step) {
        for (int k = 1; k <= steps && !placed; ++k)
          for (const double dy : {k * step, -k * step})
            if (!placed && inStorey(dy) && !meets(dy)) {
              Ty += dy, Py += dy;
              placed = true;
            }
      };
      search(8, 2.5 * h);
      search(40, h / 2);
      strict = false;
      placed = placed || !meets(0);
      search(40, h / 2);
      taken->push_back({Tx, Tx + w, Ty, Ty + h});
      taken->push_back({Cx - h, Cx + h, Py - h, Py + h});
      taken->push_back({std::min(Px, Ex), std::max(Px, Ex), Py, Py});
    }
    WriteDxfNoteText(out, layer, Label(row), Tx, Ty, h);
    WriteDxfMarkText(out, layer, std::to_string(row.Mark), Cx, Py, h);
    WriteDxfLine(out, layer, Px, Py, Ex, Py);
    WriteDxfMarkCircle(out, layer, Cx, Py, h);
  }
}

}  // namespace zeb
