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

// Combines `cases` into the element at `index` (its stations as Frame::Add
// placed them); false when the run failed.
inline bool CombineSpaceColumn(Frame& frame, std::uint32_t index, const std::vector<CaseForces>& cases) {
  Model& m = frame.model;
  Kpt& e = m.Elements[index];
  const int stations = e.StationCount;
  e.CombinedForces.clear();
  e.LongTermForces.clear();
  m.SourceProgram = kSourceEtabs;
  m.AnalysisDataPath = "space.MDB";
  m.FirstCombinedColumn = 1;
  m.CombinationCode = kCombination2737;
  m.CombinationInputMode = kInputByLoadCaseNames;
  m.LoadCaseCount = static_cast<int>(cases.size());
  m.LoadCaseNames.assign(1, TLCom{});
  m.LoadCases.assign(1, KLoadCase{});
  for (std::size_t lc = 1; lc <= cases.size(); ++lc) {
    m.LoadCaseNames.push_back(TLCom{(lc == 1 ? "DEAD" : "LIVE" + std::to_string(lc)), 0, 0});
    m.LoadCases.push_back(KLoadCase{static_cast<std::uint8_t>(lc == 1 ? 1 : 2), 1.0f, 1.0f, 1.0f, 1.0f});
  }
  const std::vector<float> positions(e.Positions.begin(), e.Positions.end());
  SetStoreyModelForceReader([&](Model& model, std::uint32_t i) {
    if (i != index) return false;
    ElementForceRecord& w = model.CombinationWork;
    w.ForceElementLabel = std::to_string(model.Elements[i].Number);
    w.ForceStationCount = stations;
    w.ForceStoreyName = "STORY1";
    w.ForcePartLabel = "C1";
    w.StationPositions = positions;
    w.ElementForceBuffer.assign(static_cast<std::size_t>(stations) + 1,
                                std::vector<ForceRow>(cases.size() + 1, ForceRow{}));
    for (std::size_t lc = 1; lc <= cases.size(); ++lc)
      for (int s = 1; s <= stations; ++s)
        w.ElementForceBuffer[static_cast<std::size_t>(s)][lc] = frame.Scaled(cases[lc - 1][static_cast<std::size_t>(s - 1)]);
    return true;
  });
  const bool combined = CombineElementForces(m);
  SetStoreyModelForceReader(nullptr);
  return combined;
}

}  // namespace zeb::frame_test
