#pragma once

// A column of a FrameFixture designed by its code's own worker, as the
// design run designs it, for the tests that draw designed columns.

#include <cstdint>
#include <vector>

#include "design/rc/frame_design.h"
#include "drawingdata/tests/frame_fixture.h"

namespace zeb::testing {

// Column element `c` given the data of a concrete design under `code`
// (250# or B20, CII bars of 10 mm up to position `largest` in BarDiameters,
// covers `cover` (4 cm unless told), ties 2 legs of 8 mm, 3 m long) and designed by its code's
// worker under one row at every station: Q22 1, M33, N (a pull positive),
// Q33 1, M22. Lengths are given in metres times `unit` (100 for a model in
// cm, 1000 in mm), and so are the moments' lengths.
inline FrameWorkerOutcome DesignColumnUnderOneRow(FrameFixture& f, std::uint32_t c, int code, float n, float m33,
                                                  float m22, int largest = 10, float unit = 1, float cover = 0.04f) {
  Kpt& e = f.model.Elements[c];
  e.DesignKind = kDesignConcrete;
  e.Length = 3 * unit;
  e.ConcreteGrade = code == kCode356 || code == kCode356Bs8110 ? 7 : 3;
  e.ConcreteFactor = e.ConcreteFactor2 = 1;
  e.MainSteelGroup = 2, e.StirrupSteelGroup = 1;
  e.StirrupLegs = 2, e.StirrupDiameter = 8;
  e.CoverA1 = e.CoverA2 = cover * unit;
  e.MinSteelRatio = 0.001f;
  e.LengthFactorX = e.LengthFactorY = 1;
  e.BarArrangement = 1;
  e.MinBarIndex = 3, e.MaxBarIndex = static_cast<std::uint8_t>(largest);
  const ForceRow row{1, m33 * unit, n, 1, m22 * unit, 0};  // Q22, M33, N, Q33, M22, M11
  e.LongTermForces.assign(4, ForceRow{});
  e.CombinedForces.assign(4, {ForceRow{}, row});
  KRcResults& results = e.RcResults;
  results.StationResults.assign(4, StationDesignResult{});
  results.StationResults2.assign(4, StationDesignResult{});
  for (std::vector<float>* list :
       {&results.StirrupSpacing, &results.StirrupSpacing2, &results.GoverningMomentA1, &results.GoverningMomentA2,
        &results.GoverningShear, &results.GoverningAxialA1, &results.GoverningAxialA2, &results.GoverningMoment2A1,
        &results.GoverningMoment2A2, &results.GoverningAxial2A1, &results.GoverningAxial2A2,
        &results.GoverningShear2})
    list->assign(4, 0.0f);
  FrameDesignWorkspace w(f.model);
  if (code == kCode5574Bs8110 || code == kCode356Bs8110) return DesignColumnElementBS8110(e, w);
  return code == kCode5574 ? DesignColumnElement5574(e, w) : DesignColumnElement356(e, w);
}

}  // namespace zeb::testing
