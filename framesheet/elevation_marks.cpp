// The section cut marks: the number of the section shown at every cut,
// written on both sides of the member with a short stroke beside it. Sizes
// are fixed on the sheet (text 3.0, gap 1.0); only the places scale.

#include <algorithm>
#include <array>
#include <string>

#include "framesheet/dxf_document.h"
#include "framesheet/elevation_entities.h"

namespace zeb {

namespace {

constexpr double kMarkHeight = 3.0;     // t
constexpr double kMarkGap = 1.0;        // g
constexpr double kBeamMarkOffset = 3.0;    // v: the numbers from the beam's edges
constexpr double kColumnStrokeRise = 2.0;  // v': the strokes above the numbers

// One digit gets a stroke one text height long (beams: 1.3 t off), more
// digits two (2.3 t).
bool TwoDigits(int number) { return number >= 10; }

// A number's width as written, at the plain texts' width factor.
double NumberWidth(const std::string& number) {
  return static_cast<double>(number.size()) * kMarkHeight * kPlainTextWidth;
}

}  // namespace

void DrawBeamSectionCutMarks(std::string& out, const FrameDrawingParameters& p, const std::vector<SectionCut>& cuts,
                             const std::vector<DxfBox>& takenBefore, const std::vector<DxfBox>& columns) {
  const std::string& layer = p.LayerNames[5];
  const double t = kMarkHeight, v = kBeamMarkOffset;
  // Each number keeps clear of the numbers placed before it too.
  std::vector<DxfBox> taken = takenBefore;
  for (std::size_t n = 1; n < cuts.size(); ++n) {
    const SectionCut& c = cuts[n];
    const std::string number = std::to_string(c.TypeNumber);
    const double x = ToDrawing(c.X, p.FrameScale), stroke = (TwoDigits(c.TypeNumber) ? 2.3 : 1.3) * t;
    const double ya = ToDrawing(c.Level, p.FrameScale);
    const double yb = ToDrawing(c.Level - c.Size, p.FrameScale);
    double x0 = x + kMarkGap, xs = x0 + stroke;
    // A cut at a column's face writes its number on the span's side, not
    // over the column: beside the faces of the columns its place meets (a
    // column above wider than the one below), on the side of the nearer.
    double left = x, right = x;
    for (const DxfBox& column : columns)
      if (x0 < column.x1 && column.x0 < xs) left = std::min(left, column.x0), right = std::max(right, column.x1);
    const bool meets = left < x || right > x;
    if (meets && x - left <= right - x) {
      xs = left - kMarkGap - stroke;
      x0 = left - kMarkGap - (TwoDigits(c.TypeNumber) ? 2 : 1) * t;
    } else if (meets) {
      x0 = right + kMarkGap, xs = x0 + stroke;
    }
    // The number's baseline from y, stepped away from the beam (dir +1 up,
    // -1 down) past any callout its place with its stroke meets (the stroke
    // left of a mirrored number).
    const double x1 = std::max(xs, x0 + NumberWidth(number));
    const auto clear = [&](double y, double dir) {
      for (bool moved = true; moved;) {
        moved = false;
        for (const DxfBox& b : taken) {
          if (!Meets({std::min(x0, xs), x1, y - 1.0, y + t + 1.0}, b)) continue;
          y = dir > 0 ? b.y1 + 1.0 + kMarkGap : b.y0 - 1.0 - kMarkGap - t;
          moved = true;
        }
      }
      return y;
    };
    const double top = clear(ya + v, 1), bottom = clear(yb - v - t, -1);
    for (const double y : {top, bottom}) taken.push_back({std::min(x0, xs), x1, y - 1.0, y + t + 1.0});
    WriteDxfNoteText(out, layer, number, x0, top, t);
    WriteDxfNoteText(out, layer, number, x0, bottom, t);
    WriteDxfLine(out, layer, xs, top + t + 1.0, xs, top - 1.0);
    WriteDxfLine(out, layer, xs, bottom + t + 1.0, xs, bottom - 1.0);
  }
}

namespace {

// The places of a column cut's two numbers (left, right of the column) and
// of their strokes.
struct ColumnCutMark {
  double xl = 0, xr = 0, y = 0, ys = 0, length = 0;
};

ColumnCutMark ColumnCutMarkOf(const FrameDrawingParameters& p, const SectionCut& c) {
  const double t = kMarkHeight, g = kMarkGap, y = ToDrawing(c.Level, p.FrameScale);
  return {ToDrawing(c.X - c.Size, p.FrameScale) - t - g, ToDrawing(c.X + c.Size, p.FrameScale) - g, y,
          y + t + kColumnStrokeRise, TwoDigits(c.TypeNumber) ? 2 * t : t};
}

}  // namespace

std::vector<SectionCut> ColumnSectionCutsClearOf(const FrameDrawingParameters& p, std::vector<SectionCut> cuts,
                                                 const std::vector<DxfBox>& taken) {
  std::vector<DxfBox> placed = taken;
  for (std::size_t n = 1; n < cuts.size(); ++n) {
    SectionCut& c = cuts[n];
    const double w = std::max(ColumnCutMarkOf(p, c).length, NumberWidth(std::to_string(c.TypeNumber)));
    const auto boxes = [&](double level) {
      SectionCut moved = c;
      moved.Level = level;
      const ColumnCutMark m = ColumnCutMarkOf(p, moved);
      return std::array<DxfBox, 2>{DxfBox{m.xl, m.xl + w, m.y, m.ys}, DxfBox{m.xr, m.xr + w, m.y, m.ys}};
    };
    const auto meets = [&](double level) {
      for (const DxfBox& mine : boxes(level))
        for (const DxfBox& d : placed)
          if (Meets(mine, d)) return true;
      return false;
    };
    // A step of the number's height with its stroke and a gap, in metres.
    const double step = (kMarkHeight + kColumnStrokeRise + kMarkGap) * p.FrameScale / 1000.0;
    const double level = c.Level;
    for (int k = 1; k <= 8 && meets(c.Level); ++k)
      for (const double l : {level + k * step, level - k * step})
        if (meets(c.Level) && !meets(l)) c.Level = l;
    if (meets(c.Level)) c.Level = level;
    for (const DxfBox& mine : boxes(c.Level)) placed.push_back(mine);
  }
  return cuts;
}

std::vector<DxfBox> ColumnSectionCutMarkBoxes(const FrameDrawingParameters& p, const std::vector<SectionCut>& cuts) {
  std::vector<DxfBox> boxes;
  for (std::size_t n = 1; n < cuts.size(); ++n) {
    const ColumnCutMark m = ColumnCutMarkOf(p, cuts[n]);
    const double w = std::max(m.length, NumberWidth(std::to_string(cuts[n].TypeNumber)));
    for (const double x : {m.xl, m.xr}) boxes.push_back({x, x + w, m.y, m.ys});
  }
  return boxes;
}

void DrawColumnSectionCutMarks(std::string& out, const FrameDrawingParameters& p,
                               const std::vector<SectionCut>& cuts) {
  const std::string& layer = p.LayerNames[5];
  for (std::size_t n = 1; n < cuts.size(); ++n) {
    const std::string number = std::to_string(cuts[n].TypeNumber);
    const ColumnCutMark m = ColumnCutMarkOf(p, cuts[n]);
    WriteDxfNoteText(out, layer, number, m.xl, m.y, kMarkHeight);
    WriteDxfNoteText(out, layer, number, m.xr, m.y, kMarkHeight);
    WriteDxfLine(out, layer, m.xl, m.ys, m.xl + m.length, m.ys);
    WriteDxfLine(out, layer, m.xr, m.ys, m.xr + m.length, m.ys);
  }
}

}  // namespace zeb
