#pragma once

// A column's forces as a space model's combination writes them: the load
// cases' forces at each station go through the whole combination run (one
// storey-table read per element, as a storey model delivers them), which
// stores 12 rows per station (Q22, M33, N, Q33, M22, M11, each twice).
// Case 1 is dead load, the others live, every factor 1: the rows are the
// dead case alone and the dead case with each live case.

#include <gtest/gtest.h>

#include <vector>

#include "combination/combine.h"
#include "core/notice.h"
#include "design/rc/tests/frame_design_fixture.h"

namespace zeb::frame_test {

// One load case's forces at each station, in cm-kG: Q22, M33, N, Q33, M22, M11.
using CaseForces = std::vector<ForceRow>;

// Combines into each element i from 1 the load cases cases[i - 1] (the
// same count for every element; its stations as Frame::Add placed them);
// false when the run failed. `types` (optional): each load case's type code
// and its four factors, where the default of dead load and live loads at 1
// does not fit.
inline bool CombineSpaceColumns(Frame& frame, const std::vector<std::vector<CaseForces>>& cases,
                                const std::vector<KLoadCase>& types = {}) {
  Model& m = frame.model;
  for (std::uint32_t i = 1; i <= cases.size(); ++i) {
    m.Elements[i].CombinedForces.clear();
    m.Elements[i].LongTermForces.clear();
  }
  const std::size_t count = cases.empty() ? 0 : cases[0].size();
  m.SourceProgram = kSourceEtabs;
  m.AnalysisDataPath = "space.MDB";
  m.FirstCombinedColumn = 1;
  m.CombinationCode = kCombination2737;
  m.CombinationInputMode = kInputByLoadCaseNames;
  m.LoadCaseCount = static_cast<int>(count);
  m.LoadCaseNames.assign(1, TLCom{});
  m.LoadCases.assign(1, KLoadCase{});
  for (std::size_t lc = 1; lc <= count; ++lc) {
    m.LoadCaseNames.push_back(TLCom{(lc == 1 ? "DEAD" : "LIVE" + std::to_string(lc)), 0, 0});
    m.LoadCases.push_back(lc <= types.size() ? types[lc - 1]
                                             : KLoadCase{static_cast<std::uint8_t>(lc == 1 ? 1 : 2), 1.0f, 1.0f, 1.0f, 1.0f});
  }
  SetStoreyModelForceReader([&](Model& model, std::uint32_t i) {
    if (i == 0 || i > cases.size()) return false;
    const Kpt& e = model.Elements[i];
    const int stations = e.StationCount;
    ElementForceRecord& w = model.CombinationWork;
    w.ForceElementLabel = std::to_string(e.Number);
    w.ForceStationCount = stations;
    w.ForceStoreyName = "STORY1";
    w.ForcePartLabel = "C" + std::to_string(e.Number);
    w.StationPositions.assign(e.Positions.begin(), e.Positions.end());
    w.ElementForceBuffer.assign(static_cast<std::size_t>(stations) + 1, std::vector<ForceRow>(count + 1, ForceRow{}));
    for (std::size_t lc = 1; lc <= count; ++lc)
      for (int s = 1; s <= stations; ++s)
        w.ElementForceBuffer[static_cast<std::size_t>(s)][lc] = frame.Scaled(cases[i - 1][lc - 1][static_cast<std::size_t>(s - 1)]);
    return true;
  });
  const bool combined = CombineElementForces(m);
  SetStoreyModelForceReader(nullptr);
  return combined;
}

// The same for a model of one element.
inline bool CombineSpaceColumn(Frame& frame, std::uint32_t index, const std::vector<CaseForces>& cases) {
  EXPECT_EQ(index, 1u);
  return CombineSpaceColumns(frame, {cases});
}

}  // namespace zeb::frame_test
