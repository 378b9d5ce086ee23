/*
 * Turns the model's joints into a small millimetre view of one plane, and a picked or typed
 * position back into a slice of the model. BuildFramePlaneView fills the view once; the highlight
 * and pick functions afterwards change nothing in it but the lines' highlight flags.
 * HideOutsideFrameSlice filters by the range that StoreFrameSpec sets, so the frame is stored
 * first. The model's lists and PlanePoints count from 1 with an unused slot 0, while dots, lines
 * and positions count from 0.
 */
#include "drawingdata/frame_plane_view.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {

namespace {

constexpr double kSameJoint = 0.01;  // model units
constexpr double kNewLine = 0.001;   // model units
constexpr double kNearLine = 500;    // mm
constexpr double kNearDot = 500;     // mm
constexpr double kNearPosition = 100;  // mm

double Mm(double v, double factor) { return std::round(v * factor); }

}  // namespace

FramePlaneView BuildFramePlaneView(const Model& model, int planeKind) {
  FramePlaneView view;
  view.planeKind = planeKind;
  view.mmFactor = LengthUnitFactorSingle(model.LengthUnit, 3);
  const std::vector<Kluoi>& grid =
      planeKind == 1 ? model.GridLinesZ : planeKind == 2 ? model.GridLinesX : model.GridLinesY;
  for (std::size_t i = 1; i < grid.size(); ++i) view.positions.push_back(FloatToFieldSingle(4, grid[i].Coordinate));

  // The frames stand on the bars: a joint no bar reaches (inside a meshed
  // slab or wall) is no frame position. A model without bars shows every
  // joint.
  std::vector<bool> onBar(model.Nodes.size(), model.ElementCount() == 0);
  for (std::size_t e = 1; e <= model.ElementCount(); ++e)
    for (std::uint32_t j : {model.Elements[e].JointI, model.Elements[e].JointJ})
      if (j < onBar.size()) onBar[j] = true;
  for (std::size_t i = 1; i < model.Nodes.size(); ++i) {
    if (!onBar[i]) continue;
    const KNode& n = model.Nodes[i];
    const std::pair<double, double> p{n.X, planeKind == 1 ? n.Z : n.Y};
    // The search starts past the placeholder (0, 0) in slot 0; otherwise a real joint at the
    // origin would be taken as already known and get no dot. The first joint found stands for all
    // that fall within the tolerance of it.
    const bool known = std::any_of(view.PlanePoints.begin() + 1, view.PlanePoints.end(), [&](const auto& q) {
      return std::fabs(q.first - p.first) < kSameJoint && std::fabs(q.second - p.second) < kSameJoint;
    });
    if (!known) view.PlanePoints.push_back(p);
  }
  const double f = view.mmFactor;
  for (std::size_t i = 1; i < view.PlanePoints.size(); ++i)
    view.dots.emplace_back(Mm(view.PlanePoints[i].first, f), Mm(view.PlanePoints[i].second, f));
  // Only the placeholder is there, so there are no extents to measure and slot 1 must not be read.
  if (view.PlanePoints.size() < 2) return view;

  double minX = view.PlanePoints[1].first, maxX = minX, minY = view.PlanePoints[1].second, maxY = minY;
  for (std::size_t i = 2; i < view.PlanePoints.size(); ++i) {
    minX = std::min(minX, view.PlanePoints[i].first), maxX = std::max(maxX, view.PlanePoints[i].first);
    minY = std::min(minY, view.PlanePoints[i].second), maxY = std::max(maxY, view.PlanePoints[i].second);
  }
  const bool vertical = planeKind == 2;
  double last = 0;
  for (std::size_t i = 1; i < view.PlanePoints.size(); ++i) {
    const double c = vertical ? view.PlanePoints[i].first : view.PlanePoints[i].second;
    // Each point is compared with the last line drawn, not with all of them, and the points keep
    // joint order: levels 0, 0, 3, 0 give lines at 0, 3 and 0. The test on `i` lets the first
    // point draw its line even when its coordinate equals the initial 0.
    if (i > 1 && std::fabs(c - last) <= kNewLine) continue;
    last = c;
    PlaneViewLine line;
    if (vertical) line = {Mm(c, f), Mm(minY, f), Mm(c, f), Mm(maxY, f)};
    else line = {Mm(minX, f), Mm(c, f), Mm(maxX, f), Mm(c, f)};
    view.lines.push_back(line);
  }
  return view;
}

void HighlightPlaneLines(FramePlaneView& view, double mm) {
  for (PlaneViewLine& l : view.lines)
    l.highlighted = std::fabs((view.planeKind == 2 ? l.x1 : l.y1) - mm) <= kNearLine;
}

bool HighlightPlanePosition(FramePlaneView& view, std::string_view text) {
  float p = 0;
  if (!ReadTypedSingle(text, p)) return false;
  // The typed position is in model units and the lines are in mm: 3.5 with a factor of 1000
  // highlights around 3500.
  HighlightPlaneLines(view, p * view.mmFactor);
  return true;
}

int PickPlanePosition(FramePlaneView& view, double x, double y) {
  const auto dot = std::find_if(view.dots.begin(), view.dots.end(), [&](const auto& d) {
    return std::fabs(d.first - x) <= kNearDot && std::fabs(d.second - y) <= kNearDot;
  });
  if (dot == view.dots.end()) return -1;
  const bool vertical = view.planeKind == 2;
  // The grid position is matched against the dot, not the click, so a click 400 mm off the joint
  // still finds a grid line that passes through it.
  const double c = vertical ? dot->first : dot->second;
  for (std::size_t i = 0; i < view.positions.size(); ++i) {
    float v = 0;
    // A position text that cannot be read is passed over and the search goes on with the next.
    if (ReadEditFloat(view.positions[i], v) && std::fabs(c - v * view.mmFactor) < kNearPosition) {
      HighlightPlaneLines(view, vertical ? x : y);
      return static_cast<int>(i);
    }
  }
  return -1;
}

bool ReadFrameSpecFields(const FrameSpecFields& fields, FrameDrawingSpec& drawing) {
  drawing.PlaneKind = static_cast<std::uint8_t>(fields.planeKind);
  if (!ReadTypedSingle(fields.position, drawing.Position)) return false;
  if (!ReadTypedSingle(fields.fixedBase, drawing.FixedBaseLevel)) return false;
  if (!ReadTypedSingle(fields.beamFactor, drawing.BeamSteelFactor)) return false;
  if (!ReadTypedSingle(fields.columnFactor, drawing.ColumnSteelFactor)) return false;
  if (const std::string why = SteelFactorRefusal(drawing); !why.empty()) {
    ShowNotice(why);
    return false;
  }
  // The lists count from 0 and the stored indexes from 1, so a list with nothing selected (-1) is
  // stored as 0.
  drawing.ColumnDirection = static_cast<std::uint8_t>(fields.columnDirection + 1);
  drawing.FrameScaleIndex = static_cast<std::uint8_t>(fields.frameScale + 1);
  drawing.SectionScaleIndex = static_cast<std::uint8_t>(fields.sectionScale + 1);
  drawing.TextHeightIndex = static_cast<std::uint8_t>(fields.textHeight + 1);
  return true;
}

void StoreFrameSpec(Model& model, const FrameDrawingSpec& spec) {
  // Both bounds get the same value, so the slice has no thickness and holds just the joints at
  // that coordinate.
  model.ViewRangeFrom = model.ViewRangeTo = spec.Position;
  model.FrameSpecs = {FrameDrawingSpec{}, spec};
}

void HideOutsideFrameSlice(Model& model, int planeKind, const std::function<void(int)>& progress) {
  const std::size_t count = model.ElementCount();
  auto inSlice = [&](std::uint32_t joint) {
    // A joint number beyond the node list counts as outside, which hides its element instead of
    // reading past the end.
    if (joint >= model.Nodes.size()) return false;
    const KNode& n = model.Nodes[joint];
    const float c = planeKind == 1 ? n.Z : planeKind == 2 ? n.X : n.Y;
    // Both bounds must be inclusive: with From equal to To, a strict comparison would hide every
    // element.
    return c >= model.ViewRangeFrom && c <= model.ViewRangeTo;
  };
  for (std::size_t e = 1; e <= count; ++e) {
    Kpt& k = model.Elements[e];
    k.HiddenByRegion = inSlice(k.JointI) && inSlice(k.JointJ) ? 0 : 1;
    // The last element reports 100. With no elements the loop never runs, so nothing is divided by
    // zero.
    if (progress) progress(static_cast<int>(std::lround(100.0 * e / count)));
  }
  if (progress) progress(0);
}

}  // namespace zeb
