#include "design/rc/column_arrangement.h"

#include <algorithm>

#include "core/model.h"
#include "design/rc/bar_selection.h"

namespace zeb {

namespace {

constexpr int kLastBar = static_cast<int>(BarDiameters.size()) - 1;

bool KnownBar(int index) { return index >= 1 && index <= kLastBar; }

// The layout with the bars a depth face needs between its corners, when
// the corner size carries them in one row on that face (with `many`, as
// many bars as a face of that length takes where five do not carry).
bool AddDepthFaceBars(int lengthUnit, double asDepthFaces, double depth, double width, double cover,
                      BarLayout& bars, bool many = false) {
  if (bars.Kind < 1 || bars.Kind > 6 || !KnownBar(bars.Index1)) return false;
  const int i = bars.Index1;
  bars.ExtraIndex = 0, bars.ExtraCount = 0, bars.ExtraInnerCount = 0;
  // The corners alone, counted where they stand as any face's bars are.
  BarLayout corners;
  corners.Kind = 1, corners.Index1 = i, corners.Count1 = 2;
  const double f = LengthToCmFactor(lengthUnit);
  if (ColumnFaceCarries(corners, asDepthFaces, width * f, cover * f)) return true;
  // One face of the corner size only, by the rule a face is chosen by: 2 to
  // 5 bars, the corners among them, in one row (kinds 1 to 4) or with two
  // of them in a second row (kinds 5 and 6), every bar of the corner size.
  const BarSelection face =
      SelectRectColumnBars(lengthUnit, i, i, asDepthFaces, depth, width, BarLayout{}, cover, many);
  for (int k = 1; k <= face.Count(); ++k) {
    const BarLayout& c = face.Candidates[k];
    const int all = WidthFaceBarCount(c);
    if (all == 0 || (all > 5 && !many) || c.Index1 != i || all * BarAreas[i] < asDepthFaces) continue;
    const int inner = c.Kind >= 5 ? c.Count3 : 0;
    bars.ExtraCount = all - 2 - inner;
    bars.ExtraInnerCount = inner;
    bars.ExtraIndex = bars.ExtraCount + inner > 0 ? i : 0;
    return true;
  }
  return false;
}

}  // namespace

ColumnStationFaces ColumnFacesOfStation(const Model& m, const Kpt&, const KSection& section,
                                        const StationDesignResult& d, const StationDesignResult& d2,
                                        double) {
  if (section.Shape == kShapeRound) return {d.AsTotal, 0, true};
  const bool byFaces = m.DesignCode == kCode5574 || m.DesignCode == kCode356;
  if (!byFaces || section.Shape != kShapeRectangle) {
    const float face = std::max({d.ColAsA1, d.ColAsA2, d.AsTotal / 2, d2.ColAsA1, d2.ColAsA2});
    if (section.Shape != kShapeRectangle) return {face, 0, true};
    if (m.ProblemKind != kProblemSpace) return {face, 0, false};
    // The pair the design states: half the total on each face of the pair
    // M33 bends, or those faces 0 and the half on the pair M22 bends.
    if (d.ColAsA1 > 0 || d.ColAsA2 > 0) return {face, 0, false};
    return {0, d.AsTotal / 2, false};
  }
  const float m33 = std::max({d.ColAsA1, d.ColAsA2, d.AsTotal / 2});
  const float m22 = m.ProblemKind == kProblemSpace ? std::max(d2.ColAsA1, d2.ColAsA2) : 0.0f;
  return {m33, m22, false};
}

bool FacesHoldMoreThanFiveBars(int designCode) {
  return designCode == kCode5574Bs8110 || designCode == kCode356Bs8110;
}

BarLayout ArrangeRectColumnBars(int lengthUnit, int lowest, int highest, double asWidthFaces, double asDepthFaces,
                                double width, double depth, const BarLayout& below, double cover, bool manyBars) {
  BarLayout chosen =
      SelectRectColumnBars(lengthUnit, lowest, highest, asWidthFaces, width, depth, below, cover, manyBars).Result;
  if (chosen.Kind == 0 || AddDepthFaceBars(lengthUnit, asDepthFaces, depth, width, cover, chosen)) return chosen;
  for (int i = std::max({lowest, 1, chosen.Index1 + 1}); i <= std::min(highest, kLastBar); ++i) {
    const BarSelection fresh = SelectRectColumnBars(lengthUnit, i, i, asWidthFaces, width, depth, BarLayout{}, cover);
    for (int k = 1; k <= fresh.Count(); ++k) {
      BarLayout c = fresh.Candidates[k];
      if (AddDepthFaceBars(lengthUnit, asDepthFaces, depth, width, cover, c)) return c;
    }
  }
  // With `manyBars`, no corner size laying the depth faces in five bars:
  // as many bars of the largest size as carry them, as the face rule lays
  // such a face when the frame cuts across it (SelectRectColumnBars), so
  // that both frames of a column draw the same bars.
  const int last = std::min(highest, kLastBar);
  if (!manyBars || last < std::max(lowest, 1)) return chosen;
  const BarSelection fresh =
      SelectRectColumnBars(lengthUnit, last, last, asWidthFaces, width, depth, BarLayout{}, cover, true);
  for (int k = 1; k <= fresh.Count(); ++k) {
    BarLayout c = fresh.Candidates[k];
    if (AddDepthFaceBars(lengthUnit, asDepthFaces, depth, width, cover, c, true)) return c;
  }
  return chosen;
}

double DepthFaceCornersCarry(int lengthUnit, int lowest, int highest, double asWidthFaces, double width,
                             double depth, double cover) {
  const BarLayout chosen =
      SelectRectColumnBars(lengthUnit, lowest, highest, asWidthFaces, width, depth, BarLayout{}, cover).Result;
  if (chosen.Kind == 0 || !KnownBar(chosen.Index1)) return 0;
  const double f = LengthToCmFactor(lengthUnit);
  // A hair under what the two bars carry, so that they carry it again
  // whatever the rounding of the count and of the float the need is kept
  // in (a float holds some 7 digits: a hair of 1e-9 is rounded away).
  return 2 * static_cast<double>(BarAreas[chosen.Index1]) *
         ColumnRowShare(width * f, cover * f, kColumnFirstRowCm) * (1 - 1e-6);
}

int WidthFaceBarCount(const BarLayout& b) {
  switch (b.Kind) {
    case 1: return b.Count1;
    case 2: return b.Count1 + b.Count2;
    case 3: case 5: return b.Count1 + b.Count3;
    case 4: case 6: return b.Count1 + b.Count2 + b.Count3;
    default: return 0;
  }
}

int DepthFaceBarCount(const BarLayout& b) {
  return b.Kind >= 1 && b.Kind <= 6 ? 2 + b.ExtraCount + b.ExtraInnerCount : 0;
}

double WidthFaceArea(const BarLayout& b) {
  return KnownBar(b.Index1) ? WidthFaceBarCount(b) * static_cast<double>(BarAreas[b.Index1]) : 0.0;
}

double DepthFaceArea(const BarLayout& b) {
  return KnownBar(b.Index1) ? DepthFaceBarCount(b) * static_cast<double>(BarAreas[b.Index1]) : 0.0;
}

std::vector<ArrangedBar> ArrangedColumnBars(const BarLayout& b, double widthCm, double depthCm) {
  std::vector<ArrangedBar> bars;
  if (!KnownBar(b.Index1) || b.Kind < 1 || b.Kind > 6) return bars;
  const double a = BarAreas[b.Index1];
  // The first row's centres on each face; the second row stands further in.
  const double eu = widthCm / 2 - kColumnFirstRowCm, ev = depthCm / 2 - kColumnFirstRowCm;
  const double inset = kColumnSecondRowCm - kColumnFirstRowCm;
  const int inner = b.Kind >= 5 ? b.Count3 : 0;
  const int first = ColumnFirstRowCount(b);
  // `count` bars of one row evenly from `from` to `to` along u, at v.
  const auto acrossWidth = [&](int count, double v, double from, double to) {
    for (int j = 0; j < count; ++j)
      bars.push_back({count > 1 ? from + (to - from) * j / (count - 1) : from, v, a});
  };
  for (double side : {-1.0, 1.0}) {
    acrossWidth(first, side * ev, -eu, eu);
    acrossWidth(inner, side * (ev - inset), -eu, eu);
  }
  // The faces as long as the depth: between the corners, none at them.
  for (const auto& [count, u] : {std::pair{b.ExtraCount, eu}, {b.ExtraInnerCount, eu - inset}})
    for (double side : {-1.0, 1.0})
      for (int j = 1; j <= count; ++j) bars.push_back({side * u, -ev + 2 * ev * j / (count + 1), a});
  return bars;
}

}  // namespace zeb
