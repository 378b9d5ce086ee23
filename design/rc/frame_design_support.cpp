/*
 * Supports reinforced concrete frame design: it picks material inputs, bounds the force rows read
 * at a station, lists the stations to check and carries governing results into per-plane storage.
 * Station and row loops count from 1, which leaves 0 free to mean "none". A StationGoverning
 * record is narrowed row by row, then written out through the PlaneLists that ListsOf binds to one
 * bending plane.
 */
#include "design/rc/frame_design_support.h"

#include <algorithm>
#include <cmath>

namespace zeb::frame_design {

RcMaterialsChoice ChoiceOf(const Kpt& element, const FrameDesignWorkspace& work) {
  RcMaterialsChoice c;
  c.mainGroup = element.MainSteelGroup;
  c.stirrupGroup = element.StirrupSteelGroup;
  c.concrete = element.ConcreteGrade;
  c.lengthUnit = work.LengthUnit;
  c.forceUnit = work.ForceUnit;
  c.rnFactor = element.ConcreteFactor;
  c.rkFactor = element.ConcreteFactor2;
  c.tables = work.Tables;
  return c;
}

// Only the success of the lookup matters here; the materials it fills in are dropped.
bool MaterialsKnown(ConcreteStandard standard, const RcMaterialsChoice& choice) {
  DesignMaterials m;
  return LookUpRcMaterials(standard, choice, m);
}

// A station outside the table, or a negative request, gives 0, so a loop from 1 to the result does
// nothing.
int RowsAt(const Kpt& element, int j, int wanted) {
  if (j < 0 || static_cast<std::size_t>(j) >= element.CombinedForces.size()) return 0;
  const int held = static_cast<int>(TableCount(element.CombinedForces[j]));
  return std::max(0, std::min({wanted, held, FrameDesignWorkspace::kMaxRows}));
}

// Treats wanted as a minimum: with 4 wanted and 9 held it returns 9, but with 3 held it returns 3.
int ColumnRowsAt(const Kpt& element, int j, int wanted) {
  const int rows = RowsAt(element, j, wanted);
  if (rows < wanted) return rows;
  const int held = static_cast<int>(TableCount(element.CombinedForces[j]));
  return std::max(rows, held);
}

// Does no bounds check; j and k must already be limited, for instance through RowsAt.
const ForceRow& RowAt(const Kpt& element, int j, int k) { return element.CombinedForces[j][k]; }

// A station without long-term forces yields a value-initialised row rather than an error.
ForceRow LongTermAt(const Kpt& element, int j) {
  if (j < 0 || static_cast<std::size_t>(j) >= element.LongTermForces.size()) return ForceRow{};
  return element.LongTermForces[j];
}

int FirstComputed(const FrameDesignWorkspace& work, int rows) {
  for (int k = 1; k <= rows; ++k)
    if (work.Computed[k]) return k;
  return 0;
}

std::vector<int> EndStations(int stations) {
  if (stations <= 0) return {};
  // A single station is both ends, so it is listed once and not handled twice.
  if (stations == 1) return {1};
  return {1, stations};
}

std::vector<int> AllStations(int stations) {
  std::vector<int> out;
  for (int j = 1; j <= stations; ++j) out.push_back(j);
  return out;
}

void KeepClosestSpacing(float rowSpacing, float rowShear, StationGoverning& g) {
  // Equal spacings are settled by shear magnitude, with the sign kept: at spacing 150, a shear of
  // -95 replaces 80. The starting g.spacing must exceed real spacings for the first row to
  // register.
  if (rowSpacing < g.spacing || (rowSpacing == g.spacing && std::fabs(rowShear) > std::fabs(g.shear))) {
    g.spacing = rowSpacing;
    g.shear = rowShear;
  }
}

void PlaneLists::Store(int j, const StationGoverning& g) const {
  results[j] = g.record;
  spacing[j] = g.spacing;
  shear[j] = g.shear;
  momentA1[j] = g.momentA1;
  momentA2[j] = g.momentA2;
  axialA1[j] = g.axialA1;
  axialA2[j] = g.axialA2;
}

PlaneLists ListsOf(KRcResults& r, bool secondPlane) {
  // These initialisers are positional, so their order must match the members of PlaneLists. Moment
  // about one axis pairs with shear along the other: M22 with Q33, M33 with Q22.
  if (secondPlane)
    return {r.StationResults2, r.StirrupSpacing2, r.GoverningMoment2A1, r.GoverningMoment2A2,
            r.GoverningAxial2A1, r.GoverningAxial2A2, r.GoverningShear2, kM22, kQ33};
  return {r.StationResults, r.StirrupSpacing, r.GoverningMomentA1, r.GoverningMomentA2,
          r.GoverningAxialA1, r.GoverningAxialA2, r.GoverningShear, kM33, kQ22};
}

}  // namespace zeb::frame_design
