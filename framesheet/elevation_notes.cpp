// Notes and marks of the frame elevation: the stirrup and tie zone chains
// with their counts and spacings, the level marks and the axis bubbles. All
// on layer 3 but the axis names (layer 5).

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "core/drawing_limits.h"
#include "dxf/entities.h"
#include "framesheet/elevation_dimensions.h"
#include "framesheet/elevation_entities.h"
#include "framesheet/elevation_lines.h"

namespace zeb {

using elevation::Lines;

namespace {

// Rounded to the nearest integer, halves to even.
long long RoundEven(double x) { return static_cast<long long>(std::nearbyint(x)); }

// A zone the data hold with a spacing to count by; other zones keep their
// chain lines but get no count or spacing text.
bool Countable(const std::vector<FrameTieZoneRow>& zones, int z) {
  return z < static_cast<int>(zones.size()) && zones[z].Spacing != 0;
}

// "<bars>%%c<d>": the stirrups over `length` drawing units.
std::string CountText(const FrameTieZoneRow& zone, double length, int S) {
  return std::to_string(StirrupsInZone(length * S, zone.Spacing)) + "%%c" + std::to_string(zone.Diameter);
}

std::string SpacingText(const FrameTieZoneRow& zone) { return "a" + std::to_string(zone.Spacing); }

// The shortest form of a level, "." as separator, up to 15 digits.
std::string LevelText(double level) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, level, std::chars_format::general, 15);
  return std::string(buf, r.ptr);
}

// The text of the level mark at the top of segment s (the base for 0):
// "+" and the level in its shortest form; only the base carries two
// decimals.
std::string LevelMarkText(const kclt& column, int s) {
  return s == 0 ? "+0.00" : "+" + LevelText(column.Segments[s].TopLevel);
}

}  // namespace

namespace {

// The chain's upper end: 10 text heights under the beam's underside.
double StirrupChainTop(const FrameDrawingParameters& p, const FrameBeamRecord& b) {
  return ToDrawing(b.Level - b.SectionDepth, p.FrameScale) - 10 * p.TextHeight;
}

// The zone rows of span s, left end, middle and right end: the three rows
// that lie between the span's support faces, in their order, so that a
// cantilever's zones, which the list holds too, are passed over. Where the
// span does not hold exactly three, the rows that reach into it, in their
// order, as many as there are (a slot left over is 0, no row); where more
// than three reach into it, none: the notes of a span never read a zone of
// another span or of a cantilever, whose bars they would name.
std::array<int, 3> SpanZones(const FrameBeamRecord& b, int s) {
  // The faces and the zones' ends are read to the millimetre.
  constexpr double kSlack = 0.0015;
  const double from = b.Supports[s].FaceRight - kSlack, to = b.Supports[s + 1].FaceLeft + kSlack;
  std::vector<int> inside, reaching;
  for (int z = 1; z <= b.StirrupZoneCount(); ++z) {
    const FrameTieZoneRow& zone = b.StirrupZones[z];
    if (zone.End <= zone.Start) continue;
    if (zone.Start >= from && zone.End <= to) inside.push_back(z);
    if (zone.End > from + 2 * kSlack && zone.Start < to - 2 * kSlack) reaching.push_back(z);
  }
  if (inside.size() == 3) return {inside[0], inside[1], inside[2]};
  std::array<int, 3> slots = {0, 0, 0};
  if (reaching.size() <= 3) std::copy(reaching.begin(), reaching.end(), slots.begin());
  return slots;
}

}  // namespace

DxfBox StirrupNotesBox(const FrameDrawingParameters& p, const FrameBeamRecord& b) {
  if (b.SupportCount() < 1) return {};
  const double yt = StirrupChainTop(p, b);
  const int S = p.FrameScale;
  // from the first support's right face to the last's left one, and over
  // the cantilevers' zones
  double x0 = b.Supports[1].FaceRight, x1 = b.Supports[b.SupportCount()].FaceLeft;
  if (b.SupportCount() < 2) std::swap(x0, x1);
  for (int z = 1; z <= b.StirrupZoneCount(); ++z)
    if (b.StirrupZones[z].End > b.StirrupZones[z].Start && b.StirrupZones[z].Spacing != 0)
      x0 = std::min(x0, b.StirrupZones[z].Start), x1 = std::max(x1, b.StirrupZones[z].End);
  if (x1 <= x0) return {};
  return {ToDrawing(x0, S), ToDrawing(x1, S), yt - 2 - p.TextHeight, yt + p.TextHeight};
}

void WriteBeamStirrupNotes(std::string& out, const FrameDrawingParameters& p, const FrameBeamRecord& b,
                           std::vector<DxfBox>* taken) {
  const std::string& layer = p.LayerNames[3];
  const int S = p.FrameScale;
  const double h = p.TextHeight;
  const std::vector<FrameTieZoneRow>& zones = b.StirrupZones;
  std::vector<DxfBox> none;
  std::vector<DxfBox>& placed = taken != nullptr ? *taken : none;
  const double yt = StirrupChainTop(p, b), yb = yt - 2;
  // A zone's two texts, the count (or length) on the chain and the spacing
  // under it; where they would stand on a text or circle placed before (a
  // callout, the texts of a short zone beside), both step together, a
  // pair's height at a time, up to 8 steps, to the first place clear, or
  // else half a text height at a time within that reach; where the
  // callouts' leaders leave no such place, the nearest where they stand
  // across a leader but on no text or circle.
  const auto pair = [&](const std::string& upper, const std::string& lower, double tx, double lo, double hi) {
    const auto boxes = [&](double dy) {
      std::vector<DxfBox> two = {{tx, tx + DxfBarLabelLength(upper) * h * kPlainTextWidth, yt + dy, yt + dy + h}};
      if (!lower.empty())
        two.push_back({tx, tx + DxfBarLabelLength(lower) * h * kPlainTextWidth, yb - h + dy, yb + dy});
      return two;
    };
    bool strict = true;
    const auto meets = [&](double dy) {
      for (const DxfBox& mine : boxes(dy))
        for (const DxfBox& d : placed)
          // Leaders are kept as boxes of no width or no height.
          if ((strict || (d.x0 != d.x1 && d.y0 != d.y1)) && Meets(mine, d)) return true;
      return false;
    };
    // Down first; up only as far as leaves the pair half a text height
    // under the beam.
    const double pairStep = yt + h - (yb - h) + h / 2;
    const double underside = ToDrawing(b.Level - b.SectionDepth, S);
    double dy = 0;
    for (int step = 1; step <= 8 && meets(dy); ++step)
      for (const double d : {-step * pairStep, step * pairStep})
        if (meets(dy) && (d < 0 || yt + d + h <= underside - h / 2) && !meets(d)) dy = d;
    // Where no such step clears them, the nearest clear place half a text
    // height at a time, as far as the steps reach.
    const int fine = static_cast<int>(8 * pairStep / (h / 2));
    const auto fineSearch = [&] {
      for (int step = 1; step <= fine && meets(dy); ++step)
        for (const double d : {-step * h / 2, step * h / 2})
          if (meets(dy) && (d < 0 || yt + d + h <= underside - h / 2) && !meets(d)) dy = d;
      if (meets(dy)) dy = 0;
    };
    fineSearch();
    if (meets(dy)) {
      strict = false;
      fineSearch();
    }
    // Where none is clear either, the nearest such place within that
    // reach with the pair slid along its zone half a text height at a
    // time, its texts still within the zone.
    if (meets(dy)) {
      const double width = std::max(DxfBarLabelLength(upper), DxfBarLabelLength(lower)) * h * kPlainTextWidth;
      const double tx0 = tx;
      bool found = false;
      for (int step = 0; step <= fine && !found; ++step)
        for (const double d : {-step * h / 2, step * h / 2})
          for (int k = 1; k <= 40 && !found; ++k)
            for (const double dx : {-k * h / 2, k * h / 2}) {
              if (found || tx0 + dx < lo || tx0 + dx + width > hi) continue;
              if (d > 0 && yt + d + h > underside - h / 2) continue;
              tx = tx0 + dx;
              if (!meets(d)) dy = d, found = true;
            }
      if (!found) tx = tx0, dy = 0;
    }
    WriteDxfNoteText(out, layer, upper, tx, yt + dy, h);
    if (!lower.empty()) WriteDxfNoteText(out, layer, lower, tx, yb - h + dy, h);
    for (const DxfBox& mine : boxes(dy)) placed.push_back(mine);
  };
  for (int s = 1; s <= b.SupportCount() - 1; ++s) {
    const auto [z1, z2, z3] = SpanZones(b, s);
    const double x[4] = {ToDrawing(b.Supports[s].FaceRight, S), ToDrawing(RowOrEmpty(zones, z1).End, S),
                         ToDrawing(RowOrEmpty(zones, z2).End, S), ToDrawing(b.Supports[s + 1].FaceLeft, S)};
    for (double xm : x) WriteDxfLine(out, layer, xm, yt, xm, yb);
    for (double xm : x) WriteDxfLine(out, layer, xm - 1, yb, xm + 1, yt);
    WriteDxfLine(out, layer, x[0], yt - 1, x[3], yt - 1);

    struct EndZone {
      int z;
      double from, to;
    };
    for (const EndZone& ez : {EndZone{z1, x[0], x[1]}, EndZone{z3, x[2], x[3]}}) {
      if (!Countable(zones, ez.z) || ez.to <= ez.from) continue;
      pair(CountText(zones[ez.z], ez.to - ez.from, S), SpacingText(zones[ez.z]), ez.from + (ez.to - ez.from) / 4,
           ez.from, ez.to);
    }
    if (z2 > 0 && z2 < static_cast<int>(zones.size()) && x[2] > x[1]) {
      // Rounded in drawing units, so the length is a multiple of the scale.
      pair(std::to_string(RoundEven(x[2] - x[1]) * S), zones[z2].Spacing != 0 ? SpacingText(zones[z2]) : "",
           x[1] + (x[2] - x[1]) / 2, x[1], x[2]);
    }
  }
  // A cantilever's zone, outside the faces of the end supports: its chain
  // and its count and spacing, as an end zone's.
  if (b.SupportCount() < 1) return;
  constexpr double kSlack = 0.0015;
  const double first = b.Supports[1].FaceLeft + kSlack, last = b.Supports[b.SupportCount()].FaceRight - kSlack;
  for (int z = 1; z <= b.StirrupZoneCount(); ++z) {
    const FrameTieZoneRow& zone = zones[z];
    if (!Countable(zones, z) || zone.End <= zone.Start || (zone.End > first && zone.Start < last)) continue;
    const double from = ToDrawing(zone.Start, S), to = ToDrawing(zone.End, S);
    for (double xm : {from, to}) WriteDxfLine(out, layer, xm, yt, xm, yb);
    for (double xm : {from, to}) WriteDxfLine(out, layer, xm - 1, yb, xm + 1, yt);
    WriteDxfLine(out, layer, from, yt - 1, to, yt - 1);
    pair(CountText(zone, to - from, S), SpacingText(zone), from + (to - from) / 4, from, to);
  }
}

namespace {

// The box of a note text turned upright at (x, y): its glyphs run up from y,
// its height to the left of x.
DxfBox UprightNoteBox(const std::string& text, double x, double y, double h) {
  return {x - h, x, y, y + DxfBarLabelLength(text) * h * kPlainTextWidth};
}

// The baseline start of a zone's pair of upright texts: `y` when they meet
// none of `taken`, otherwise the place nearest to it, in steps of half a text
// height along the zone (starting from `lo` up to where the longer text ends
// at `hi`, or up to `y` when it is longer than the zone), where both stand
// half a text height clear of them; where the zone has none, the nearest
// such place up to ten text heights beyond its ends; `y` when there is none.
double ClearAlongZone(const std::vector<std::pair<std::string, double>>& texts, double y, double lo, double hi,
                      double h, const std::vector<DxfBox>& taken) {
  double top = hi;
  for (const auto& [t, x] : texts) top = std::min(top, hi - UprightNoteBox(t, x, 0, h).y1);
  top = std::max(top, y);
  const auto meets = [&](double yy, double pad) {
    for (const auto& [t, x] : texts) {
      DxfBox b = UprightNoteBox(t, x, yy, h);
      b.x0 -= pad, b.x1 += pad, b.y0 -= pad, b.y1 += pad;
      for (const DxfBox& d : taken)
        if (Meets(b, d)) return true;
    }
    return false;
  };
  if (!meets(y, 0)) return y;
  for (int k = 1; k <= 200; ++k)
    for (const double yy : {y + k * h / 2, y - k * h / 2})
      if (yy >= lo && yy <= top && !meets(yy, h / 2)) return yy;
  // None in the zone: the nearest clear place beside it, within ten text
  // heights, rather than on what stands there.
  for (int k = 1; k <= 200; ++k)
    for (const double yy : {y + k * h / 2, y - k * h / 2})
      if (yy >= lo - 10 * h && yy <= top + 10 * h && !meets(yy, h / 2)) return yy;
  return y;
}

}  // namespace

void WriteColumnTieNotes(std::string& out, const FrameSheetRun& run, std::vector<DxfBox>* taken) {
  if (run.FrameColumnCount() < 1) return;
  const FrameDrawingParameters& p = run.Drawing;
  const std::string& layer = p.LayerNames[3];
  const int S = p.FrameScale;
  const double h = p.TextHeight;
  const kclt& column = TallestColumn(run);
  const std::vector<FrameTieZoneRow>& zones = column.TieZones;
  const double x0 = -20, x1 = -18;
  std::vector<DxfBox> none;
  std::vector<DxfBox>& placed = taken != nullptr ? *taken : none;
  for (int s = 1; s <= column.SegmentCount(); ++s) {
    const int z1 = 3 * s - 2, z2 = 3 * s - 1, z3 = 3 * s;
    // The end zones are always one lap of 30 main-bar diameters.
    const double d = 30.0 * SegmentOuterRow(column, s).Diameter;
    const double y0 = s == 1 ? 0 : ToDrawing(column.Segments[s - 1].TopLevel, S), y1 = y0 + d / S;
    const double y2 = ToDrawing(column.Segments[s].UndersideLevel, S) - d / S;
    const double y3 = ToDrawing(column.Segments[s].TopLevel, S);
    for (double ym : {y0, y1, y2, y3}) WriteDxfLine(out, layer, x0, ym, x1, ym);
    for (double ym : {y0, y1, y2, y3}) WriteDxfLine(out, layer, x1, ym - 1, x0, ym + 1);
    WriteDxfLine(out, layer, -19, y0, -19, y3);

    // The count (or length) left of the chain and the spacing right of it,
    // side by side, slid along their zone clear of what stands there.
    const auto pair = [&](const std::string& left, const std::string& right, double ty, double lo, double hi) {
      std::vector<std::pair<std::string, double>> texts = {{left, x0}};
      if (!right.empty()) texts.emplace_back(right, x1 + 3);
      ty = ClearAlongZone(texts, ty, lo, hi, h, placed);
      for (const auto& [t, x] : texts) {
        WriteDxfNoteTextTurned(out, layer, t, x, ty, h, 90);
        placed.push_back(UprightNoteBox(t, x, ty, h));
      }
    };
    if (Countable(zones, z1))
      pair(CountText(zones[z1], y1 - y0, S), SpacingText(zones[z1]), y0 + (y1 - y0) / 5, y0, y1);
    if (z2 < static_cast<int>(zones.size())) {
      // Rounded after scaling, unlike the beams' middle text.
      pair(std::to_string(RoundEven((y2 - y1) * S)), zones[z2].Spacing != 0 ? SpacingText(zones[z2]) : "",
           y1 + (y2 - y1) / 4, y1, y2);
    }
    if (Countable(zones, z3))
      pair(CountText(zones[z3], y3 - y2, S), SpacingText(zones[z3]), y2 + (y3 - y2) / 4, y2, y3);
  }
  WriteLevelMarks(out, run);
}

void WriteLevelMarks(std::string& out, const FrameSheetRun& run) {
  if (run.FrameColumnCount() < 1) return;
  const FrameDrawingParameters& p = run.Drawing;
  const std::string& layer = p.LayerNames[3];
  const kclt& column = TallestColumn(run);
  for (int s = 0; s <= column.SegmentCount(); ++s) {
    const double y = s == 0 ? 0 : ToDrawing(column.Segments[s].TopLevel, p.FrameScale);
    Lines(out, layer, {{-20, y, -35, y}, {-35, y, -37, y + 2}, {-37, y + 2, -30, y + 2}, {-35, y, -35, y + 12},
                       {-37, y + 5, -25, y + 5}});
    // The text ends half a text height short of the tie notes' upright
    // texts (their height left of x -20): a long level or tall texts start
    // further left.
    const std::string text = LevelMarkText(column, s);
    const double h = p.TextHeight, w = DxfBarLabelLength(text) * h * kPlainTextWidth;
    WriteDxfNoteText(out, layer, text, std::min(-35.0, -20 - 1.5 * h - w), y + 8, h);
    WriteDxfSolid(out, layer, -35, y, -37, y + 2, -35, y + 2, -35, y + 2);
  }
}

void WriteColumnAxisBubbles(std::string& out, const FrameSheetRun& run) {
  const FrameDrawingParameters& p = run.Drawing;
  const double h = p.TextHeight, yc = -45 - 2 * h;
  for (int c = 1; c <= run.FrameColumnCount(); ++c) {
    const double x = ToDrawing(run.FrameColumns[c].X, p.FrameScale);
    WriteDxfLine(out, p.LayerNames[3], x, -35, x, -45);
    WriteDxfMarkCircle(out, p.LayerNames[3], x, yc, 2 * h);
    WriteDxfMarkText(out, p.LayerNames[5], run.FrameColumns[c].AxisName, x, yc, 2 * h);
  }
}

}  // namespace zeb
