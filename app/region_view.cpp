#include "app/region_view.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "cad/draw.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"

namespace zeb {
namespace {

constexpr double kSameJoint = 0.01;
constexpr int kLineSetting = 104;

const std::vector<Kluoi>& NormalAxisLines(const Model& model, int plane) {
  return plane == kViewXY ? model.GridLinesZ : plane == kViewXZ ? model.GridLinesY : model.GridLinesX;
}

void SetMark(CadEntity& line, int mark) {
  line.lineProperty2 = mark;
  line.color = mark == kRegionLineChosen ? kRegionChosenColour : kRegionLineColour;
}

bool IsPositionLine(const CadEntity& e) { return e.kind == CadKind::Line && e.lineProperty == kLineSetting; }

// The coordinate of a line that a click or a position is compared with.
double LineStart(const CadEntity& line, int plane) { return plane == kViewYZ ? line.p1.x : line.p1.y; }

}  // namespace

std::string GeneralNumber15(double value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::string s(buf, r.ptr);
  return s == "-0" ? "0" : s;
}

std::vector<std::string> RegionPositionItems(const Model& model, int plane) {
  std::vector<std::string> items;
  const auto& lines = NormalAxisLines(model, plane);
  for (std::size_t i = 1; i < lines.size(); ++i) items.push_back(GeneralNumber15(lines[i].Coordinate));
  return items;
}

std::vector<RegionPoint> RegionPreviewPoints(const Model& model, int plane) {
  // Points are looked up in cells of 0.01 so that the list stays linear in
  // the number of joints; a duplicate lies in the cell or a neighbour.
  std::vector<RegionPoint> points;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells;
  auto cellOf = [](double w) { return static_cast<std::int64_t>(std::floor(w / kSameJoint)); };
  auto key = [](std::int64_t a, std::int64_t b) {
    return (static_cast<std::uint64_t>(a) << 32) ^ (static_cast<std::uint64_t>(b) & 0xFFFFFFFFull);
  };
  for (std::size_t i = 1; i <= model.NodeCount(); ++i) {
    const KNode& n = model.Nodes[i];
    const RegionPoint p{n.X, plane == kViewXY ? n.Z : n.Y};
    const std::int64_t cu = cellOf(p.u), cv = cellOf(p.v);
    bool duplicate = false;
    for (std::int64_t a = cu - 1; a <= cu + 1 && !duplicate; ++a)
      for (std::int64_t b = cv - 1; b <= cv + 1 && !duplicate; ++b) {
        auto it = cells.find(key(a, b));
        if (it == cells.end()) continue;
        for (std::size_t k : it->second)
          if (std::fabs(points[k].u - p.u) < kSameJoint && std::fabs(points[k].v - p.v) < kSameJoint) {
            duplicate = true;
            break;
          }
      }
    if (duplicate) continue;
    cells[key(cu, cv)].push_back(points.size());
    points.push_back(p);
  }
  return points;
}

void DrawRegionPreview(CadDocument& doc, const Model& model, int plane, double factor) {
  doc.Reset();
  const std::vector<RegionPoint> points = RegionPreviewPoints(model, plane);
  if (points.empty()) return;
  double umin = points[0].u, umax = umin, vmin = points[0].v, vmax = vmin;
  for (const RegionPoint& p : points) {
    DrawFilledDot(doc, kRegionDotColour, RoundHalfEven(factor * p.u), RoundHalfEven(factor * p.v),
                  2 * kRegionDotRadius);
    umin = std::min(umin, p.u), umax = std::max(umax, p.u);
    vmin = std::min(vmin, p.v), vmax = std::max(vmax, p.v);
  }
  const bool vertical = plane == kViewYZ;
  bool any = false;
  double lastDrawn = 0;
  for (const RegionPoint& p : points) {
    const double w = vertical ? p.u : p.v;
    if (any && std::fabs(w - lastDrawn) <= 0.001) continue;
    any = true;
    lastDrawn = w;
    const double at = RoundHalfEven(factor * w);
    CadRef ref = 0;
    if (vertical)
      DrawLine(doc, ref, at, RoundHalfEven(factor * vmin), 0, at, RoundHalfEven(factor * vmax), 0);
    else
      DrawLine(doc, ref, RoundHalfEven(factor * umin), at, 0, RoundHalfEven(factor * umax), at, 0);
    CadEntity* line = doc.Find(ref);
    line->lineProperty = kLineSetting;
    SetMark(*line, kRegionLinePlain);
  }
}

const CadEntity* RegionDotAt(const CadDocument& doc, double x, double y, double tolerance) {
  const CadEntity* best = nullptr;
  double bestDistance = 0;
  for (const CadEntity& e : doc.Entities()) {
    if (e.kind != CadKind::Circle) continue;
    const double d = std::hypot(e.p1.x - x, e.p1.y - y);
    if (d > e.radius + tolerance) continue;
    if (!best || d < bestDistance) best = &e, bestDistance = d;
  }
  return best;
}

std::optional<double> RegionPositionOfFigure(const CadEntity& figure, int plane, double factor) {
  if (figure.kind != CadKind::Circle || factor == 0) return std::nullopt;
  return (plane == kViewYZ ? figure.p1.x : figure.p1.y) / factor;
}

void MarkRegionLineAtClick(CadDocument& doc, int plane, double x, double y) {
  for (CadEntity& e : doc.Entities())
    if (IsPositionLine(e) && RegionLineMark(e) == kRegionLineChosen) {
      SetMark(e, kRegionLinePlain);
      break;
    }
  const double at = plane == kViewYZ ? x : y;
  for (CadEntity& e : doc.Entities()) {
    if (!IsPositionLine(e)) continue;
    if (std::fabs(LineStart(e, plane) - at) < kRegionLineReach) {
      SetMark(e, kRegionLineChosen);
      break;
    }
    SetMark(e, kRegionLinePlain);
  }
}

bool MarkRegionLinesAtText(CadDocument& doc, int plane, double factor, std::string_view text) {
  float p = 0;
  if (!ReadTypedSingle(text, p)) return false;
  for (CadEntity& e : doc.Entities())
    if (IsPositionLine(e))
      SetMark(e, std::fabs(LineStart(e, plane) - p * factor) < kRegionLineReach ? kRegionLineChosen
                                                                                 : kRegionLinePlain);
  return true;
}

int RegionLineMark(const CadEntity& line) { return line.lineProperty2; }

std::optional<AxisChoice> FindAxisByLabel(const Model& model, const std::string& label) {
  for (std::size_t i = 1; i <= model.GridCountX(); ++i)
    if (model.GridLinesX[i].Label == label) return AxisChoice{kViewYZ, model.GridLinesX[i].Coordinate};
  for (std::size_t i = 1; i <= model.GridCountY(); ++i)
    if (model.GridLinesY[i].Label == label) return AxisChoice{kViewXZ, model.GridLinesY[i].Coordinate};
  return std::nullopt;
}

std::vector<std::string> RegionAxisLabels(const Model& model) {
  std::vector<std::string> labels;
  for (const auto* lines : {&model.GridLinesX, &model.GridLinesY})
    for (std::size_t i = 1; i < lines->size(); ++i)
      if (!(*lines)[i].Label.empty()) labels.push_back((*lines)[i].Label);
  return labels;
}

int ReadRegionRange(const std::string& from, const std::string& to, float& rangeFrom, float& rangeTo) {
  std::string a = from, b = to;
  TrimBlanks(a);
  TrimBlanks(b);
  float x = 0, y = 0;
  if (!ReadTypedSingle(a, x)) {
    ShowNotice("Sai kiểu dữ liệu vị trí từ.");
    return 1;
  }
  if (!ReadTypedSingle(b, y)) {
    ShowNotice("Sai kiểu dữ liệu vị trí đến.");
    return 2;
  }
  rangeFrom = x;
  rangeTo = y;
  return 0;
}

}  // namespace zeb
