/*
 * Rebuilds the drawing records of each stored plane frame from the designed model. For each frame
 * the joints on its plane are marked first, a FrameWork is then constructed from those marks, and
 * the builders run over it in a fixed order. Turned ends, station copies and the joint-to-element
 * maps live in that FrameWork, which lasts for one frame. Joint marks, file paths and the current
 * specification stay in the model, so after the loop they are those of the last frame.
 */
#include "drawingdata/frame_drawing_data.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/column_axes.h"
#include "core/kept_results.h"
#include "core/progress.h"
#include "drawingdata/frame_bars.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {

namespace {

// How far a joint may lie off the plane; single-precision coordinates add
// their own rounding, so that a joint typed 0.0001 off stays in the plane.
bool OnPlane(float coordinate, float position) {
  // At a coordinate of 100 this adds about 0.000024 to the tolerance of 0.0001.
  const double slack = 2.0 * FLT_EPSILON * std::max({1.0f, std::fabs(coordinate), std::fabs(position)});
  return std::fabs(static_cast<double>(coordinate) - position) <= 1e-4 + slack;
}

// Reverses a 1-based table: entry 0 stays a default value, and entries 1 to 3 holding a, b, c
// become c, b, a.
template <class T>
std::vector<T> Reversed(const std::vector<T>& v) {
  std::vector<T> r(v.size());
  if (!v.empty()) std::reverse_copy(v.begin() + 1, v.end(), r.begin() + 1);
  return r;
}

// The element's station data in the orientation of the drawing data.
void CopyStations(const Kpt& k, FrameElement& f) {
  const std::size_t n = k.Sections.size();
  // Takes the table by value, so the model's own stays unchanged. Equal lengths matter for the
  // reversal: surplus entries at the end would otherwise move to the first stations.
  auto sized = [n](auto v) {
    v.resize(n);
    return v;
  };
  f.Sections.assign(k.Sections.begin(), k.Sections.end());
  f.Designs = sized(k.RcResults->StationResults);
  f.Designs2 = sized(k.RcResults->StationResults2);
  f.Spacings = sized(k.RcResults->StirrupSpacing);
  f.Positions = sized(k.Positions);
  if (!f.Reversed) return;
  f.Sections = Reversed(f.Sections);
  f.Designs = Reversed(f.Designs);
  f.Designs2 = Reversed(f.Designs2);
  f.Spacings = Reversed(f.Spacings);
  // Reversed positions still count from the old start, so each is mirrored in the length: 0, 2, 6
  // turns into 6, 2, 0 and then 0, 4, 6.
  const float length = f.Positions.empty() ? 0.0f : f.Positions.back();
  std::vector<float> p = Reversed(f.Positions);
  for (std::size_t s = 1; s < p.size(); ++s) p[s] = length - p[s];
  f.Positions = p;
}

}  // namespace

void MarkPlaneJoints(std::vector<KNode>& nodes, const FrameDrawingSpec& spec) {
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    KNode& n = nodes[i];
    const float normal = spec.PlaneKind == 1 ? n.Z : spec.PlaneKind == 2 ? n.X : n.Y;
    n.InFrame = OnPlane(normal, spec.Position) ? 1 : 0;
    if (!n.InFrame) continue;
    switch (spec.PlaneKind) {
      case 1: n.PlaneU = n.X, n.PlaneV = n.Y; break;
      case 2:
        if (spec.ColumnDirection == 1) n.PlaneU = n.Z, n.PlaneV = n.Y;
        if (spec.ColumnDirection == 2) n.PlaneU = n.Y, n.PlaneV = n.Z;
        break;
      default: n.PlaneU = n.X, n.PlaneV = n.Z; break;
    }
  }
}

KSection FrameWork::ColumnInPlane(std::uint32_t e) const {
  KSection s = StationOne(e);
  float alongX = 0, alongY = 0;
  if (s.Shape != kShapeRectangle || !ColumnPlanSizes(s, model.Elements[e].AxisAngle, alongX, alongY)) return s;
  // Plane 2 (YZ) runs along the plan's second axis; planes 1 and 3 along X.
  const bool planeAlongY = model.CurrentFrameSpec.PlaneKind == 2;
  // With 30 along X and 50 along Y, plane 2 gives Depth 50 and Width 30, the other planes the
  // reverse.
  s.Depth = planeAlongY ? alongY : alongX;
  s.Width = planeAlongY ? alongX : alongY;
  return s;
}

FrameWork::FrameWork(Model& m) : model(m), elements(m.Elements.size()) {
  for (std::uint32_t e = 1; e < m.Elements.size(); ++e) {
    const Kpt& k = m.Elements[e];
    FrameElement& f = elements[e];
    f.First = k.JointI, f.Second = k.JointJ;
    // Stands before the plane checks, so elements outside the plane can be looked up too; emplace
    // keeps the first of a repeated number.
    byNumber.emplace(k.Number, e);
    if (k.JointI >= m.Nodes.size() || k.JointJ >= m.Nodes.size()) continue;
    const KNode& a = m.Nodes[k.JointI];
    const KNode& b = m.Nodes[k.JointJ];
    if (!a.InFrame || !b.InFrame) continue;
    const bool beam = k.MemberKind == kMemberBeam, column = k.MemberKind == kMemberColumn;
    if (!beam && !column) continue;
    if (beam) {
      // A beam whose ends share PlaneU has no left or right end and enters neither map.
      if (a.PlaneU != b.PlaneU) {
        // at its right end the other end lies to the left, and the reverse
        const KNode& left = a.PlaneU < b.PlaneU ? a : b;
        const KNode& right = a.PlaneU < b.PlaneU ? b : a;
        beamFromLeft.emplace(right.Number, e);
        beamFromRight.emplace(left.Number, e);
      }
      // Only a level beam is turned; a sloping one keeps its own station order.
      f.Reversed = a.PlaneV == b.PlaneV && a.PlaneU > b.PlaneU;
    } else {
      if (a.PlaneV > b.PlaneV) columnBelow.emplace(a.Number, e), columnAbove.emplace(b.Number, e);
      if (b.PlaneV > a.PlaneV) columnBelow.emplace(b.Number, e), columnAbove.emplace(a.Number, e);
      f.Reversed = a.PlaneU == b.PlaneU && a.PlaneV > b.PlaneV;
    }
    if (f.Reversed) std::swap(f.First, f.Second);
    // Reads f.Reversed, so the orientation must be settled first. Elements skipped above keep
    // empty station tables.
    CopyStations(k, f);
  }
}

bool FrameWork::InPlane(std::uint32_t e, int kind) const {
  const Kpt& k = model.Elements[e];
  return k.MemberKind == kind && k.JointI < model.Nodes.size() && k.JointJ < model.Nodes.size() &&
         model.Nodes[k.JointI].InFrame && model.Nodes[k.JointJ].InFrame;
}

void PrepareFrameDrawingData(Model& model, ProgressSink* progress) {
  if (progress) progress->Begin("Chuẩn bị số liệu vẽ khung");
  for (std::size_t i = 1; i <= model.FrameSpecCount(); ++i) {
    for (KNode& n : model.Nodes) n.InFrame = 0;
    // Set before the copy below, so that CurrentFrameSpec carries the flag too.
    model.FrameSpecs[i].Prepared = 1;
    model.CurrentFrameSpec = model.FrameSpecs[i];
    model.FrameDataPaths = MakeFrameDataPaths(model.ModelPath, i);
    MarkPlaneJoints(model.Nodes, model.CurrentFrameSpec);
    FrameWork w(model);
    using Builder = void (*)(FrameWork&);
    // Bars are laid before they are checked and numbered; beams and columns are numbered with the
    // same ScheduleMarkCount, beams first.
    const Builder builders[] = {
        BuildContinuousBeams,
        BuildColumnStacks,
        BuildFrameAxes,
        GatherBeamBarLimits,
        FindBeamSupports,
        [](FrameWork& fw) { LayOutBeamMainBars(fw.model, fw.model.ContinuousBeams); },
        CheckBeamSteel,
        [](FrameWork& fw) { NumberBeamBars(fw.model.ContinuousBeams, fw.model.ScheduleMarkCount); },
        BuildColumnSegments,
        [](FrameWork& fw) { LayOutColumnBars(fw.model, fw.model.ColumnStacks); },
        [](FrameWork& fw) { NumberColumnBars(fw.model.ColumnStacks, fw.model.ScheduleMarkCount); },
    };
    int done = 0;
    for (Builder b : builders) {
      b(w);
      // Multiplying before the integer division keeps the steps: of 11 builders the first gives 9,
      // the last 100. Each frame starts again from 0.
      if (progress) progress->SetPosition(++done * 100 / static_cast<int>(std::size(builders)));
    }
  }
  // The bars of the design in force now.
  ResultBuilt(model, KeptResult::FrameDrawingData);
  if (progress) progress->Finish();
}

}  // namespace zeb
