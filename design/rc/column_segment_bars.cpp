#include "design/rc/column_segment_bars.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/design_quantities.h"
#include "core/model.h"
#include "design/rc/bar_selection.h"
#include "design/rc/column_arrangement.h"

namespace zeb {

namespace {

constexpr double kStep = 1.02, kMostRaise = 4.0;

// The whole area of a layout's bars as drawn: both width faces, corners
// included, and the bars between the corners on both depth faces.
double LaidArea(const BarLayout& b) {
  if (b.Kind == 0 || b.Index1 < 1 || b.Index1 >= static_cast<int>(BarAreas.size())) return 0;
  return 2 * WidthFaceArea(b) + 2.0 * (b.ExtraCount + b.ExtraInnerCount) * BarAreas[b.Index1];
}

// Whether the layout holds each face's need as the drawing holds it.
bool Holds(const BarLayout& b, double across, double along) {
  return b.Kind != 0 && b.Area >= 0.99 * across && DepthFaceArea(b) >= 0.999 * along;
}

// What each pair's faces of `bars` hold together (cm2), every bar counted
// where the drawing lays it against the design's `cover` as a face's rows
// are counted (ColumnFaceCarries): the width faces' pair, then the depth
// faces' (a corner bar on both).
std::pair<double, double> PairTotals(const BarLayout& bars, double widthCm, double depthCm, double coverCm) {
  double widthPair = 0, depthPair = 0;
  for (const ArrangedBar& bar : ArrangedColumnBars(bars, widthCm, depthCm)) {
    const double fromWidthFace = depthCm / 2 - std::fabs(bar.v), fromDepthFace = widthCm / 2 - std::fabs(bar.u);
    if (fromWidthFace <= kColumnSecondRowCm + 1e-6)
      widthPair += bar.area * ColumnRowShare(depthCm, coverCm, fromWidthFace);
    if (fromDepthFace <= kColumnSecondRowCm + 1e-6)
      depthPair += bar.area * ColumnRowShare(widthCm, coverCm, fromDepthFace);
  }
  return {widthPair, depthPair};
}

// The lightest of the layouts `lay(f33, f22)` gives along the raise paths
// (both factors together, the first alone, the second alone, each from 1
// in 2 % steps up to fourfold, a path stopping at its first layout that
// `carries`, or at one no lighter than the best found); `best` the lightest
// so far (Kind 0 for none), its factors in `bestAcross`, `bestAlong`.
template <class Lay, class Carries>
void LightestRaised(Lay lay, Carries carries, const std::vector<std::pair<bool, bool>>& paths, BarLayout& best,
                    double& bestAcross, double& bestAlong) {
  for (const auto& [raiseAcross, raiseAlong] : paths)
    for (double f = 1;;) {
      const double fa = raiseAcross ? f : 1, fd = raiseAlong ? f : 1;
      const BarLayout bars = lay(fa, fd);
      if (bars.Kind == 0) break;  // past what the bars lay
      if (best.Kind != 0 && LaidArea(bars) >= LaidArea(best)) break;
      if (carries(bars, fa, fd)) {
        best = bars, bestAcross = fa, bestAlong = fd;
        break;
      }
      if (f >= kMostRaise) break;
      f = std::min(f * kStep, kMostRaise);
    }
}

}  // namespace

SegmentBars LayColumnSegmentBars(const Model& model, const SegmentBarsRequest& r) {
  const bool space = model.ProblemKind == kProblemSpace;
  const bool bothAtOnce = space && (model.DesignCode == kCode5574 || model.DesignCode == kCode356);
  const bool byPair = space && FacesHoldMoreThanFiveBars(model.DesignCode);
  const bool manyBars = FacesHoldMoreThanFiveBars(model.DesignCode);
  SegmentBars out;
  out.across = r.across, out.along = r.along;
  if (bothAtOnce) {
    // Laid afresh over the segment's own elements' range, as their design
    // judged each station's bars.
    const auto lay = [&](double fa, double fd) {
      const BarLayout b = ArrangeRectColumnBars(model.LengthUnit, r.lowest, r.highest, fa * r.across, fd * r.along,
                                                r.width, r.depth, BarLayout{}, r.cover);
      return Holds(b, fa * r.across, fd * r.along) ? b : BarLayout{};
    };
    const auto carries = [&](const BarLayout& bars, double, double) {
      for (const JudgedColumn& c : r.columns) {
        if (!HasRcDesign(*c.element, 3)) continue;  // a column no design run reached
        for (int j = 1; j <= static_cast<int>(c.element->StationCount); ++j)
          if (!ColumnBarsCarryStation(model, *c.element, j, bars, c.turned)) return false;
      }
      return true;
    };
    const BarLayout first = ArrangeRectColumnBars(model.LengthUnit, r.lowest, r.highest, r.across, r.along, r.width,
                                                  r.depth, BarLayout{}, r.cover);
    // Bars that do not hold the faces are returned as laid, for the caller
    // to refuse as such.
    if (!Holds(first, r.across, r.along) || carries(first, 1, 1)) {
      out.bars = first;
      return out;
    }
    BarLayout best;
    double fa = 1, fd = 1;
    LightestRaised(lay, carries, {{true, true}, {true, false}, {false, true}}, best, fa, fd);
    out.bars = best;  // Kind 0: no raise within fourfold carries
    out.across = fa * r.across, out.along = fd * r.along;
    return out;
  }
  const BarLayout both = ArrangeRectColumnBars(model.LengthUnit, r.lowest, r.highest, r.across, r.along, r.width,
                                               r.depth, r.below, r.cover, manyBars);
  out.bars = both;
  // A station's total lies on the one pair it states: where the stations
  // state both pairs, the bars of one pair alone may carry them all.
  if (!byPair || (r.across <= 0 && r.along <= 0)) return out;
  // Faces a steel factor or the stations' two pairs have raised past what
  // they lay may still be carried by the other pair's faces alone: the
  // layout as asked is returned, for the caller to refuse, only where no
  // pair alone carries.
  const bool bothHeld = Holds(both, r.across, r.along);
  const double f = LengthToCmFactor(model.LengthUnit);
  const double factor = std::max(1.0, r.steelFactor);
  const auto carries = [&](const BarLayout& bars, double, double) {
    const auto [widthPair, depthPair] = PairTotals(bars, r.width * f, r.depth * f, r.cover * f);
    for (const JudgedColumn& c : r.columns) {
      if (!HasRcDesign(*c.element, 2)) continue;  // a column no design run reached
      const double on33 = (c.turned ? depthPair : widthPair) / factor;
      const double on22 = (c.turned ? widthPair : depthPair) / factor;
      for (int j = 1; j <= static_cast<int>(c.element->StationCount); ++j)
        if (!Bs8110BarsCarryStation(model, *c.element, j, on33, on22, LaidArea(bars))) return false;
    }
    return true;
  };
  const auto onBothPairs = [&](double raiseAcross, double raiseAlong) {
    const BarLayout b = ArrangeRectColumnBars(model.LengthUnit, r.lowest, r.highest, raiseAcross * r.across,
                                              raiseAlong * r.along, r.width, r.depth, r.below, r.cover, manyBars);
    return Holds(b, raiseAcross * r.across, raiseAlong * r.along) ? b : BarLayout{};
  };
  if (r.across <= 0 || r.along <= 0) {
    // Every station on one pair: its faces as asked where they carry,
    // otherwise raised until they do (Kind 0 where fourfold does not).
    if (!bothHeld || carries(both, 1, 1)) return out;
    BarLayout raised;
    double across = 1, along = 1;
    LightestRaised(onBothPairs, carries, {{true, true}}, raised, across, along);
    out.bars = raised, out.across = across * r.across, out.along = along * r.along;
    return out;
  }
  // The layout for both pairs' largest faces holds each station's total on
  // its own pair, but the bars rounded up and the steel factor add to the
  // squash load of the standard's K, and a larger additional moment can turn
  // which plane takes the other's enhanced share: it is judged as the others.
  const bool bothCarries = bothHeld && carries(both, 1, 1);
  BarLayout best = bothCarries ? both : BarLayout{};
  double fa = 1, fd = 1;
  const auto lighter = [&](const BarLayout& b) { return b.Kind != 0 && (best.Kind == 0 || LaidArea(b) < LaidArea(best)); };
  // The width faces' pair alone, from its own largest need; the depth
  // faces' alone (the width faces then hold their corners).
  const auto onWidthFaces = [&](double raise, double) {
    const double need = raise * r.across;
    const BarLayout b = ArrangeRectColumnBars(model.LengthUnit, r.lowest, r.highest, need, 0, r.width, r.depth,
                                              r.below, r.cover, manyBars);
    return Holds(b, need, 0) ? b : BarLayout{};
  };
  const auto onDepthFaces = [&](double, double raise) {
    const double need = raise * r.along;
    const BarLayout b = ArrangeRectColumnBars(model.LengthUnit, r.lowest, r.highest, 0, need, r.width, r.depth,
                                              r.below, r.cover, manyBars);
    return Holds(b, 0, need) ? b : BarLayout{};
  };
  double raisedAcross = 0, raisedAlong = 0;
  BarLayout chosen = best;
  LightestRaised(onWidthFaces, carries, {{true, false}}, chosen, raisedAcross, fd);
  if (lighter(chosen)) best = chosen, out.across = raisedAcross * r.across, out.along = 0;
  chosen = best;
  LightestRaised(onDepthFaces, carries, {{false, true}}, chosen, fa, raisedAlong);
  if (lighter(chosen)) best = chosen, out.across = 0, out.along = raisedAlong * r.along;
  if (best.Kind == 0 && !bothHeld) return out;
  if (best.Kind == 0) {
    // Neither pair alone, nor both as asked: both raised (Kind 0 where no
    // raise within fourfold carries, for the caller to refuse).
    double across = 1, along = 1;
    LightestRaised(onBothPairs, carries, {{true, true}, {true, false}, {false, true}}, best, across, along);
    out.across = across * r.across, out.along = along * r.along;
  }
  out.bars = best;
  return out;
}

}  // namespace zeb
