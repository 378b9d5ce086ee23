#pragma once

// The one mapping of design-result quantities to the fields of the records
// that hold them, shared by the result drawings of the model view, the
// result tables and the exported databases. Areas in cm2 (slab steel per
// metre width); stresses in the model's force per length squared.
// Station lists are 1-based with entry 0 unused.

#include <cstddef>
#include <optional>

#include "core/model_records.h"

namespace zeb {

// Reinforced-concrete station results, by the number each quantity has in
// the result record: 1 bottom steel of a beam, 2 top steel of a beam,
// 13 left-face and 14 right-face steel of a column, 23 the total steel of a
// round column or of one designed to BS 8110.
enum class RcQuantity {
  BeamBottomSteel = 1,
  BeamTopSteel = 2,
  ColumnLeftFace = 13,
  ColumnRightFace = 14,
  ColumnTotal = 23,
};

inline float RcResultValue(const StationDesignResult& r, RcQuantity q) {
  switch (q) {
    case RcQuantity::BeamBottomSteel: return r.AsA1;
    case RcQuantity::BeamTopSteel: return r.AsA2;
    case RcQuantity::ColumnLeftFace: return r.ColAsA2;
    case RcQuantity::ColumnRightFace: return r.ColAsA1;
    case RcQuantity::ColumnTotal: return r.AsTotal;
  }
  return 0;
}

// The first (plane of M33) or second (plane of M22) list of station results,
// or null when the design has not filled stations 1..StationCount of it.
inline const std::vector<StationDesignResult>* RcStationList(const Kpt& el, int list) {
  const auto& v = list == 2 ? el.RcResults->StationResults2 : el.RcResults->StationResults;
  if (el.StationCount == 0 || v.size() <= el.StationCount) return nullptr;
  return &v;
}

// Steel check results of station s: the two stresses the check shows (the
// largest normal and the largest shear stress) and whether the station
// passes.
struct SteelStationCheck {
  float Stress1 = 0;
  float Stress2 = 0;
  bool Passes = false;
};

// False when the check has not filled stations 1..StationCount.
inline bool HasSteelCheckResults(const Kpt& el) {
  const std::size_t n = el.StationCount;
  return n > 0 && el.SteelResults->SteelMaxSigma.size() > n && el.SteelResults->SteelMaxTau.size() > n &&
         el.Sections.size() > n;
}

inline SteelStationCheck SteelCheckAt(const Kpt& el, std::size_t s) {
  return {el.SteelResults->SteelMaxSigma[s], el.SteelResults->SteelMaxTau[s], el.Sections[s].PASS != 0};
}

// A shell corner's result record by value number 1..20, in field order
// (1 and 2 the slab steel for M11+ and M11-, 7 and 8 for M22+ and M22-; a
// wall's first corner: 1 and 2 the steel at its lower and upper end).
float ShellResultValue(const ShellCornerResult& r, int value);

// The spacing, mm, of bars of diameter d (mm) that carry a steel area of
// `area` cm2 per metre: 1000 / (area / (pi d^2 / 400)), shown as at most
// 200 (an area of 0 or less needs no closer bars, so it gives 200). No
// spacing without a bar diameter.
std::optional<double> PlateBarSpacing(double area, double diameter);

// The spacing, mm, of the bars on each face of a wall edge `lengthMm` long
// whose total steel of both faces is `area` cm2: half the area on each face,
// lengthMm / (area / 2 / (pi d^2 / 400)), shown as at most 200 (an area of
// 0 or less gives 200). No spacing without a bar diameter or an edge.
std::optional<double> WallFaceBarSpacing(double area, double diameter, double lengthMm);

}  // namespace zeb
