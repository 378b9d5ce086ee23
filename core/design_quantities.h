#pragma once

// The design forces of a reinforced-concrete station, taken by meaning from
// the per-station lists of the design run, so that every reader of the
// results (tables, reports, drawings) reads the same list for the same
// quantity.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/model_records.h"

namespace zeb {

// The governing forces of one station in one plane, in the model's units.
struct RcStationForces {
  float momentMax = 0;  // largest moment (beams: tension at the bottom)
  float momentMin = 0;  // smallest moment
  float moment = 0;     // columns: the design moment of the plane
  float axial = 0;      // columns: the design axial force of the plane
  float shear = 0;      // design shear (the plane of M33 for both planes)
};

// Column results come in two directions: direction 2 (beams and every
// column: the first plane the design run works in, the lists without "2")
// and direction 3 (space columns: the lists ending in "2").

// The station results of a direction.
inline const std::vector<StationDesignResult>& RcStationResults(const Kpt& e, int direction) {
  return direction == 3 ? e.RcResults->StationResults2 : e.RcResults->StationResults;
}

// Whether a beam station is to be marked as failing: a face above its
// limit area, or no steel on either face, which a designed station never
// has (it holds at least its minimum) and a station whose section the
// design refused always has.
inline bool BeamStationFailing(const StationDesignResult& r) {
  return r.AsA1 > r.AsLimA1 || r.AsA2 > r.AsLimA2 || (r.AsA1 == 0 && r.AsA2 == 0);
}

// Whether the design run sized the result and force lists of `direction`
// for every station of the element.
inline bool HasRcDesign(const Kpt& e, int direction = 2) {
  const KRcResults& r = e.RcResults;
  const std::size_t n = e.StationCount;
  const bool first = n > 0 && e.Positions.size() > n && r.StationResults.size() > n &&
                     r.StirrupSpacing.size() > n && r.GoverningMomentA1.size() > n &&
                     r.GoverningMomentA2.size() > n && r.GoverningAxialA1.size() > n &&
                     r.GoverningShear.size() > n;
  if (direction != 3) return first;
  return first && r.StationResults2.size() > n && r.GoverningMoment2A1.size() > n &&
         r.GoverningAxial2A1.size() > n;
}

// Whether the design run refused a column station in a direction: it sized
// the station's lists and left it no steel, neither faces nor total, which a
// designed station never has (it holds at least its minimum); its forces
// are those of the refused row. A column the run never designed is not
// refused. Every reader that marks or withholds a column station as
// refused asks this.
inline bool ColumnStationRefused(const Kpt& e, std::size_t s, int direction = 2) {
  if (s == 0 || s > e.StationCount || !HasRcDesign(e, direction)) return false;
  const StationDesignResult& r = RcStationResults(e, direction)[s];
  return r.ColAsA1 == 0 && r.ColAsA2 == 0 && r.AsTotal == 0;
}

// The stations a column's design is shown at: its two ends, and each
// station between them that asks more than both in a plane (a face or the
// total of that plane above both ends' in it, closer ties in it, or a row
// refused). Every station is designed; the bars run the column's length, so
// a station inside it that asks no more than its ends adds nothing to what
// the ends show, and each plane's table shows what its plane asks.
inline std::vector<std::size_t> ColumnStations(const Kpt& e) {
  const std::size_t n = e.StationCount;
  if (n == 0) return {};
  if (n == 1) return {1};
  std::vector<std::size_t> out{1};
  if (HasRcDesign(e)) {
    // A refused station asks more than designed ends. The plane of M22
    // holds faces only where the code designs them there (then an end
    // holds at least its minimum, or the end is refused).
    const auto endsDesigned = [&](int direction) {
      return HasRcDesign(e, direction) && !ColumnStationRefused(e, 1, direction) &&
             !ColumnStationRefused(e, n, direction);
    };
    const bool second = endsDesigned(2), third = endsDesigned(3);
    const KRcResults& r = e.RcResults;
    // Whether station s asks more than both ends in a direction.
    const auto asksMore = [&](std::size_t s, int direction) {
      if (!HasRcDesign(e, direction)) return false;
      const std::vector<StationDesignResult>& list = RcStationResults(e, direction);
      const StationDesignResult &here = list[s], &first = list[1], &last = list[n];
      for (float StationDesignResult::*area :
           {&StationDesignResult::ColAsA1, &StationDesignResult::ColAsA2, &StationDesignResult::AsTotal})
        if (here.*area > std::max(first.*area, last.*area)) return true;
      const std::vector<float>& ties = direction == 3 ? r.StirrupSpacing2 : r.StirrupSpacing;
      if (ties.size() <= n) return false;
      const float t = ties[s], ends = std::min(ties[1], ties[n]);
      return t > 0 && ends > 0 && t < ends;
    };
    for (std::size_t s = 2; s < n; ++s) {
      const bool refused =
          (second && ColumnStationRefused(e, s)) || (third && ColumnStationRefused(e, s, 3));
      if (refused || asksMore(s, 2) || asksMore(s, 3)) out.push_back(s);
    }
  }
  out.push_back(n);
  return out;
}

// Whether the design run refused a column station in any plane it designs:
// that of M33, and, where `bothPlanes` (a space model under the codes that
// design a rectangle's faces in both planes), that of M22 too for a
// rectangle (round sections and totals are held in the first plane only).
inline bool ColumnStationRefusedInItsPlanes(const Kpt& e, std::size_t s, bool bothPlanes) {
  if (ColumnStationRefused(e, s)) return true;
  return bothPlanes && s < e.Sections.size() && e.Sections[s].Shape == kShapeRectangle &&
         ColumnStationRefused(e, s, 3);
}

// Whether the design run left a beam station undesigned: a face past the
// most steel its section takes or no steel at all (BeamStationFailing, the
// stations the files mark), or no stirrup spacing, which a designed station
// always has. A beam the run never designed is not refused. Every reader
// that withholds a beam station as refused asks this.
inline bool BeamStationRefused(const Kpt& e, std::size_t s) {
  if (s == 0 || s > e.StationCount || !HasRcDesign(e)) return false;
  return BeamStationFailing(e.RcResults->StationResults[s]) || !(e.RcResults->StirrupSpacing[s] > 0);
}

// The forces of station s (1..n) in a direction; the caller has checked
// HasRcDesign.
inline RcStationForces RcForcesAt(const Kpt& e, std::size_t s, int direction) {
  const KRcResults& r = e.RcResults;
  RcStationForces f;
  f.momentMax = r.GoverningMomentA1[s];
  f.momentMin = r.GoverningMomentA2[s];
  f.moment = direction == 3 ? r.GoverningMoment2A1[s] : r.GoverningMomentA1[s];
  f.axial = direction == 3 ? r.GoverningAxial2A1[s] : r.GoverningAxialA1[s];
  f.shear = r.GoverningShear[s];
  return f;
}

// Whether shell design has written a corner's record: a designed section
// always has a limiting area.
inline bool HasShellDesign(const ShellCornerResult& r) {
  return r.AsLimShell != 0 || r.AsBot1 != 0 || r.AsTop1 != 0 || r.AsBot2 != 0 || r.AsTop2 != 0;
}

// Whether the last shell design run refused a strip or edge of the shell
// (no steel lets it carry its forces; its areas are 0).
inline bool ShellRefused(const KShell& shell) {
  for (std::uint8_t bits : shell.RefusedStrips)
    if (bits != 0) return true;
  return false;
}

}  // namespace zeb
