// The beam worker: bending steel of both faces and stirrups at every
// station, for rectangles, T, I and box sections.

#include "core/design_quantities.h"
#include "design/rc/bar_selection.h"
#include "design/rc/beam_sections.h"
#include "design/rc/frame_design.h"
#include "design/rc/frame_design_support.h"

namespace zeb {
namespace {

using namespace frame_design;

// The section a station is designed on: a box is an I whose web is its two
// webs together and whose bottom flange is as wide as its top one. The
// change is made on a copy, so the stored section (and a second run) stays
// as read.
KSection DesignedSection(const KSection& stored) {
  KSection s = stored;
  if (s.Shape == kShapeBox) {
    s.Width = s.BoxWeb2 + s.BoxWeb;
    s.BottomFlangeWidth = s.TopFlangeWidth;
  }
  return s;
}

// The concrete that each face's steel is measured against: bottom (A1) and
// top (A2) effective sections, in the model's squared length unit.
struct EffectiveSections {
  double bottom = 0, top = 0;
};

EffectiveSections EffectiveOf(const KSection& s, double A1, double A2) {
  const double B = s.Width, H = s.Depth, TF = s.TopFlangeThickness, BF = s.TopFlangeWidth;
  switch (s.Shape) {
    case kShapeRectangle:
      return {B * (H - A1), B * (H - A2)};
    case kShapeT:
      return {BF * TF + B * (H - TF - A1), (TF - A2) * B + B * (H - TF)};
    default:  // I and box
      return {BF * TF + B * (H - TF - A1), (TF - A2) * B + (H - TF) * s.BottomFlangeWidth};
  }
}

// One combined row of a station into the row record r and its spacing t.
// False when the section routine refused the row (no effective depth, or
// no lever for the compression steel) or the concrete of the web cannot
// carry the row's shear whatever its stirrups (spacing 0): its areas are 0,
// so the row is no design and every reader marks it as one steel cannot
// carry.
bool DesignBeamRow(ConcreteStandard standard, const RcMaterialsChoice& c, const Kpt& e, const KSection& s,
                   const ForceRow& q, double f2, StationDesignResult& r, float& t) {
  const double A1 = e.CoverA1, A2 = e.CoverA2, M = q[kM33];
  const EffectiveSections eff = EffectiveOf(s, A1, A2);
  r.AsMinA1 = static_cast<float>(e.MinSteelRatio * eff.bottom * f2);
  r.AsMinA2 = static_cast<float>(e.MinSteelRatio * eff.top * f2);
  BeamSteel steel;
  switch (s.Shape) {
    case kShapeRectangle:
      steel = DesignRectBeamSteel(standard, c, RectSection{s.Width, s.Depth, A1, A2}, M, r.AsMinA1, r.AsMinA2);
      break;
    case kShapeT:
      steel = DesignTeeBeamSteel(standard, c,
                                 TeeSection{s.Width, s.Depth, s.TopFlangeWidth, s.TopFlangeThickness, A1, A2}, M,
                                 r.AsMinA1, r.AsMinA2);
      break;
    default:
      steel = DesignIBeamSteel(standard, c,
                               ISection{s.Width, s.Depth, s.TopFlangeWidth, s.TopFlangeThickness,
                                        s.BottomFlangeWidth, s.BottomFlangeThickness, A1, A2},
                               M, r.AsMinA1, r.AsMinA2);
      break;
  }
  r.AsLimA1 = static_cast<float>(steel.limitBottom);
  r.AsLimA2 = static_cast<float>(steel.limitTop);
  r.AsA1 = static_cast<float>(steel.bottom);
  r.AsA2 = static_cast<float>(steel.top);
  r.AlphaM = static_cast<float>(steel.alphaM);
  r.RatioA1 = static_cast<float>(r.AsA1 / eff.bottom / f2);
  r.RatioA2 = static_cast<float>(r.AsA2 / eff.top / f2);
  r.RatioLimA1 = static_cast<float>(r.AsLimA1 / eff.bottom / f2);
  r.RatioLimA2 = static_cast<float>(r.AsLimA2 / eff.top / f2);
  const StirrupSpacing stirrups =
      DesignBeamStirrups(standard, c, e.StirrupLegs, e.StirrupDiameter, RectSection{s.Width, s.Depth, A1, A2},
                         q[kQ22], M);
  t = static_cast<float>(stirrups.spacing);
  if (steel.status == RcStatus::kDone && stirrups.status == RcStatus::kDone) return true;
  r.AsA1 = r.AsA2 = r.RatioA1 = r.RatioA2 = 0;
  return false;
}

// The governing values of station j from its computed rows: the largest
// area of each face with the moment of its row (the first refused row's
// zeros and moment instead, when a row was refused: a hogging row no steel
// carries never hides behind a designed sagging one), the smallest spacing
// with the largest shear of the rows that ask it, the largest alpha_m; each
// face's limit from the row of its area; the rest from the first row.
void KeepBeamStation(const Kpt& e, int j, int rows, FrameDesignWorkspace& w, const PlaneLists& lists) {
  const int first = FirstComputed(w, rows);
  if (first == 0) {
    lists.Zero(j);
    return;
  }
  const ForceRow& q1 = RowAt(e, j, first);
  StationGoverning g{w.Rows[first], w.Spacing[first], q1[kQ22], q1[kM33], q1[kM33]};
  bool refused = w.Refused[first];
  for (int k = first + 1; k <= rows; ++k) {
    if (!w.Computed[k]) continue;
    const StationDesignResult& r = w.Rows[k];
    const ForceRow& q = RowAt(e, j, k);
    const bool refusedHere = !refused && w.Refused[k];
    // Each face's largest area with the limit of the row asking it: a T
    // section's limit differs by the side its concrete is compressed on.
    if (refusedHere || (!refused && g.record.AsA1 < r.AsA1)) {
      g.record.AsA1 = r.AsA1;
      g.record.RatioA1 = r.RatioA1;
      g.record.AsLimA1 = r.AsLimA1;
      g.record.RatioLimA1 = r.RatioLimA1;
      g.momentA1 = q[kM33];
    }
    if (refusedHere || (!refused && g.record.AsA2 < r.AsA2)) {
      g.record.AsA2 = r.AsA2;
      g.record.RatioA2 = r.RatioA2;
      g.record.AsLimA2 = r.AsLimA2;
      g.record.RatioLimA2 = r.RatioLimA2;
      g.momentA2 = q[kM33];
    }
    refused = refused || refusedHere;
    KeepClosestSpacing(w.Spacing[k], q[kQ22], g);
    if (g.record.AlphaM < r.AlphaM) g.record.AlphaM = r.AlphaM;
  }
  lists.Store(j, g);
  w.StationRefused = w.StationRefused || refused;
}

FrameWorkerOutcome DesignBeamElement(ConcreteStandard standard, Kpt& e, FrameDesignWorkspace& w) {
  const int n = e.StationCount;
  if (e.DesignKind == kDesignNone || n == 0 || e.Sections.size() <= static_cast<std::size_t>(n) ||
      e.Sections[1].Width == 0 || e.Sections[1].Depth == 0)
    return FrameWorkerOutcome::kSkipped;
  const RcMaterialsChoice c = ChoiceOf(e, w);
  if (!MaterialsKnown(standard, c)) return FrameWorkerOutcome::kNoMaterials;
  const double f2 = w.LengthToCm * w.LengthToCm;
  const PlaneLists lists = ListsOf(e.RcResults, false);
  for (int j = 1; j <= n; ++j) {
    w.Clear();
    const KSection s = DesignedSection(e.Sections[j]);
    const int rows = RowsAt(e, j, j == 1 || j == n ? w.ColumnRows : w.BeamRows);
    if (s.Shape <= kShapeBox) {
      for (int k = 1; k <= rows; ++k) {
        w.Refused[k] = !DesignBeamRow(standard, c, e, s, RowAt(e, j, k), f2, w.Rows[k], w.Spacing[k]);
        w.Computed[k] = true;
      }
    }
    KeepBeamStation(e, j, rows, w, lists);
    if (FirstComputed(w, rows) == 0) continue;
    StationDesignResult& kept = lists.results[j];
    // A face past the most steel its section takes is as undesigned as a
    // refused row: the run names the member and the drawing refuses it.
    if (BeamStationFailing(kept)) w.StationRefused = true;
    kept.Bars2 = SelectBarLayouts(w.LengthUnit, e.MinBarIndex, e.MaxBarIndex, kept.AsA1, s.Width, s.Depth).Result;
    kept.Bars1 = SelectBarLayouts(w.LengthUnit, e.MinBarIndex, e.MaxBarIndex, kept.AsA2, s.Width, s.Depth).Result;
  }
  return FrameWorkerOutcome::kDesigned;
}

}  // namespace

FrameWorkerOutcome DesignBeamElement5574(Kpt& element, FrameDesignWorkspace& work) {
  return DesignBeamElement(ConcreteStandard::k5574, element, work);
}

FrameWorkerOutcome DesignBeamElement356(Kpt& element, FrameDesignWorkspace& work) {
  return DesignBeamElement(ConcreteStandard::k356, element, work);
}

}  // namespace zeb
