#pragma once

// What must hold of the bars and zones of every prepared frame that is not
// refused, worked from the bars' own diameters (pi d^2 / 4) and the design
// results held by the elements, not from the rules that chose the bars:
// every beam station carries at least its designed top and bottom steel
// (with the frame's beam steel factor) under the rows laid over it; every
// station's stirrups or ties give at least the steel a cm of length its
// design asks (its legs of its diameter at its spacing) from the two-leg
// zone that covers it (for a station inside a column, the nearest zone over
// its own element: at a support both zones are judged, each by its own
// side's station);
// and every zone holds one stirrup at each end and none farther apart
// than its spacing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/model.h"
#include "core/numbers.h"

namespace zeb::testing {

inline constexpr double kPi = 3.14159265358979323846;

// One bar of `diameter` cm, by its diameter.
inline double BarArea(double diameterCm) { return kPi * diameterCm * diameterCm / 4; }

// The bars of one face laid over the point u (from FrameOriginX) of a beam.
inline double DrawnArea(const KDamlt& beam, double u, bool top, double slack = 1e-5) {
  double area = 0;
  for (std::size_t r = 1; r < beam.MainBars.size(); ++r) {
    const BarRow& row = beam.MainBars[r];
    if ((row.Layer <= 2) != top) continue;
    if (u < std::min(row.StartU, row.EndU) - slack || u > std::max(row.StartU, row.EndU) + slack) continue;
    area += row.BarCount * BarArea(row.Diameter);
  }
  return area;
}

// Where station s of element k stands along the frame, from FrameOriginX.
inline double StationU(const Model& m, const Kpt& k, std::size_t s) {
  const double a = m.Nodes[k.JointI].PlaneU, b = m.Nodes[k.JointJ].PlaneU;
  return a + (b >= a ? k.Positions[s] : -k.Positions[s]) - m.FrameOriginX;
}

// The two-leg steel a cm of length of a zone (cm2/cm), and the steel a cm
// the design asks at a station: its legs of its diameter at its spacing.
inline double ZoneSteel(const StirrupZone& z) { return 2 * BarArea(z.Diameter / 10) / z.Spacing; }
inline double DesignedSteel(const Kpt& k, float spacing) {
  const int legs = k.StirrupLegs > 0 ? k.StirrupLegs : 2;
  return legs * BarArea(k.StirrupDiameter / 10.0) / spacing;
}

// The zone that holds u, else the nearest of those that reach into the
// element from lo to hi (the nearest of all when none does); null when there
// are none.
inline const StirrupZone* ZoneAt(const std::vector<StirrupZone>& zones, double u, double slack, double lo, double hi) {
  const StirrupZone* best = nullptr;
  bool bestOver = false;
  double distance = std::numeric_limits<double>::max();
  for (std::size_t z = 1; z < zones.size(); ++z) {
    const double a = std::min(zones[z].StartU, zones[z].EndU), b = std::max(zones[z].StartU, zones[z].EndU);
    const bool over = b > lo + slack && a < hi - slack;
    const double d = u < a - slack ? a - u : u > b + slack ? u - b : 0;
    if ((over && !bestOver) || (over == bestOver && d < distance)) distance = d, best = &zones[z], bestOver = over;
  }
  return best;
}

// One stirrup at each end of the zone and none farther apart than its
// spacing: its length over its spacing taken up to a whole number, plus one.
inline void ExpectCountedOnce(const StirrupZone& z, double toCm, const std::string& what) {
  const double q = std::fabs(z.EndU - z.StartU) * toCm / z.Spacing;
  const long whole = std::lround(std::ceil(q - 1e-4));
  EXPECT_EQ(z.StirrupCount, q > 1e-9 ? whole + 1 : 0) << what;
  if (z.StirrupCount > 1) {
    EXPECT_LE(std::fabs(z.EndU - z.StartU) * toCm / (z.StirrupCount - 1), z.Spacing + 1e-3) << what;
  }
}

inline void ExpectEveryBeamStationDrawn(const Model& m) {
  const double slack = 1e-3 * LengthUnitFactor(2, m.LengthUnit);
  const float factor = m.CurrentFrameSpec.BeamSteelFactor;
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) {
    const KDamlt& beam = m.ContinuousBeams[b];
    for (std::size_t i = 1; i <= beam.ElementCount(); ++i) {
      const Kpt& k = m.Elements[beam.Elements[i]];
      for (std::size_t s = 1; s <= k.StationCount; ++s) {
        const StationDesignResult& d = k.RcResults->StationResults[s];
        const double u = StationU(m, k, s);
        const std::string what = beam.Name + " element " + std::to_string(k.Number) + " station " + std::to_string(s);
        // The table's bar areas lie within 0.1 % of pi d^2 / 4.
        EXPECT_GE(DrawnArea(beam, u, true, slack), 0.999 * d.AsA2 * factor) << what << " top";
        EXPECT_GE(DrawnArea(beam, u, false, slack), 0.999 * d.AsA1 * factor) << what << " bottom";
      }
    }
  }
}

inline void ExpectEveryZoneDrawnWithItsShearSteel(const Model& m) {
  const double toCm = LengthUnitFactor(m.LengthUnit, 2), slack = 1e-3 / toCm;
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) {
    const KDamlt& beam = m.ContinuousBeams[b];
    for (std::size_t z = 1; z <= beam.StirrupZoneCount(); ++z)
      ExpectCountedOnce(beam.StirrupZones[z], toCm, beam.Name + " zone " + std::to_string(z));
    for (std::size_t i = 1; i <= beam.ElementCount(); ++i) {
      const Kpt& k = m.Elements[beam.Elements[i]];
      for (std::size_t s = 1; s <= k.StationCount; ++s) {
        const float spacing = k.RcResults->StirrupSpacing[s];
        if (!(spacing > 0)) continue;
        const std::string what = beam.Name + " element " + std::to_string(k.Number) + " station " + std::to_string(s);
        const double ui = m.Nodes[k.JointI].PlaneU - m.FrameOriginX, uj = m.Nodes[k.JointJ].PlaneU - m.FrameOriginX;
        const StirrupZone* z = ZoneAt(beam.StirrupZones, StationU(m, k, s), slack, std::min(ui, uj), std::max(ui, uj));
        ASSERT_NE(z, nullptr) << what;
        EXPECT_GE(ZoneSteel(*z), 0.999 * DesignedSteel(k, spacing)) << what;
      }
    }
  }
  for (std::size_t c = 1; c <= m.ColumnStackCount(); ++c) {
    const KCot& stack = m.ColumnStacks[c];
    for (std::size_t z = 1; z <= stack.TieZoneCount(); ++z)
      ExpectCountedOnce(stack.TieZones[z], toCm, stack.Name + " tie zone " + std::to_string(z));
    for (std::size_t i = 1; i <= stack.ElementCount(); ++i) {
      const Kpt& k = m.Elements[stack.Elements[i]];
      const double lo = std::min(m.Nodes[k.JointI].PlaneV, m.Nodes[k.JointJ].PlaneV) - m.FrameOriginZ;
      const double hi = std::max(m.Nodes[k.JointI].PlaneV, m.Nodes[k.JointJ].PlaneV) - m.FrameOriginZ;
      for (std::size_t s : {std::size_t{1}, std::size_t{k.StationCount}}) {
        const float spacing = k.RcResults->StirrupSpacing[s];
        if (!(spacing > 0)) continue;
        // every tie zone over the element's height
        for (std::size_t z = 1; z <= stack.TieZoneCount(); ++z) {
          const StirrupZone& t = stack.TieZones[z];
          if (std::max(t.StartU, t.EndU) <= lo + slack || std::min(t.StartU, t.EndU) >= hi - slack) continue;
          EXPECT_GE(ZoneSteel(t), 0.999 * DesignedSteel(k, spacing))
              << stack.Name << " element " << k.Number << " station " << s << " zone " << z;
        }
      }
    }
  }
}

}  // namespace zeb::testing
