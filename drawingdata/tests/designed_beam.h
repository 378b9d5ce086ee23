#pragma once

// A beam element of a test model designed by the concrete code's own beam
// worker under the forces of a beam fixed at both ends (or a cantilever
// fixed at one) under a uniform load, worked here from statics.

#include <cmath>

#include "core/model.h"
#include "core/numbers.h"
#include "design/rc/frame_design.h"

namespace zeb::testing {

// Element b of m (three stations, lengths in the model's unit, forces in T)
// given the data of a concrete design under `code` (250# or B20, bars
// `lowest` .. `highest`, `legs` legs of `stirrup` mm, covers `cover` m, 3 cm
// unless told) and designed under w T/m: fixed at both ends, M = w (6 L x - 6 x^2 - L^2) / 12
// (-w L^2 / 12 at the ends, w L^2 / 24 at mid-span) and V = w (L / 2 - x);
// a cantilever fixed at its `fixedEnd` (1 its first joint, 2 its second),
// M = -w a^2 / 2 and V = w a at distance a from its free end. `named` tells
// whether the worker found a station it could not design.
inline FrameWorkerOutcome DesignFixtureBeam(Model& m, std::uint32_t b, int code, float w, bool& named,
                                            int fixedEnd = 0, std::uint8_t lowest = 4, std::uint8_t highest = 10,
                                            std::uint8_t legs = 2, float stirrup = 6, double cover = 0.03) {
  Kpt& e = m.Elements[b];
  const double toM = LengthUnitFactor(m.LengthUnit, 1);
  const double L = e.Positions[3] * toM;
  e.DesignKind = kDesignConcrete;
  e.Length = e.Positions[3];
  e.ConcreteGrade = code == kCode356 || code == kCode356Bs8110 ? 7 : 3;
  e.ConcreteFactor = e.ConcreteFactor2 = 1;
  e.MainSteelGroup = 2, e.StirrupSteelGroup = 1;
  e.StirrupLegs = legs, e.StirrupDiameter = stirrup;
  e.CoverA1 = e.CoverA2 = static_cast<float>(cover / toM);
  e.MinSteelRatio = 0.001f;
  e.MinBarIndex = lowest, e.MaxBarIndex = highest;
  e.LongTermForces.assign(4, ForceRow{});
  e.CombinedForces.assign(4, {});
  for (int s = 1; s <= 3; ++s) {
    const double x = e.Positions[s] * toM;
    double M = 0, V = 0;
    if (fixedEnd == 0) {
      M = w * (6 * L * x - 6 * x * x - L * L) / 12, V = w * (L / 2 - x);
    } else {
      const double a = fixedEnd == 1 ? L - x : x;  // from the free end
      M = -w * a * a / 2, V = fixedEnd == 1 ? w * a : -w * a;
    }
    ForceRow row{};
    row[kQ22] = static_cast<float>(V);
    row[kM33] = static_cast<float>(M / toM);  // T times the model's length unit
    e.CombinedForces[s] = {ForceRow{}, row};
  }
  KRcResults& r = e.RcResults;
  r.StationResults.assign(4, StationDesignResult{});
  for (std::vector<float>* list : {&r.StirrupSpacing, &r.GoverningMomentA1, &r.GoverningMomentA2, &r.GoverningShear,
                                   &r.GoverningAxialA1, &r.GoverningAxialA2})
    list->assign(4, 0.0f);
  FrameDesignWorkspace ws(m);
  const FrameWorkerOutcome out =
      code == kCode356 || code == kCode356Bs8110 ? DesignBeamElement356(e, ws) : DesignBeamElement5574(e, ws);
  named = ws.StationRefused;
  return out;
}

}  // namespace zeb::testing
