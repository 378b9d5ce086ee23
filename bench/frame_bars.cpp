// The bars and schedule marks of one plane frame of 20 bays and 20 storeys:
// the beams' bar rows, stirrup zones and side bars, the columns' bar rows
// and tie zones, and their marks, which compare the rows of each family
// pairwise. The design results vary from element to element so that most
// rows differ and the numbering meets its worst case.

#include <benchmark/benchmark.h>

#include "bench/frame_model.h"
#include "drawingdata/frame_bars.h"
#include "drawingdata/frame_drawing_data.h"

namespace {

zeb::Model PreparedFrame() {
  zeb::Model m = bench::FrameModel(1, 0);
  for (std::size_t e = 1; e < m.Elements.size(); ++e) {
    const float f = 1.0f + 0.1f * static_cast<float>((e * 7) % 13);
    for (auto& d : m.Elements[e].RcResults->StationResults) {
      d.AsA1 *= f, d.AsA2 *= f;
      d.ColAsA1 *= f, d.AsTotal *= f;
    }
  }
  zeb::PrepareFrameDrawingData(m);
  return m;
}

void Count(benchmark::State& state, const zeb::Model& m) {
  std::size_t rows = 0, zones = 0;
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) {
    rows += m.ContinuousBeams[b].MainBarCount() + m.ContinuousBeams[b].ConstructiveBarCount();
    zones += m.ContinuousBeams[b].StirrupZoneCount();
  }
  for (std::size_t c = 1; c <= m.ColumnStackCount(); ++c) {
    rows += m.ColumnStacks[c].MainBarCount();
    zones += m.ColumnStacks[c].TieZoneCount();
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["zones"] = static_cast<double>(zones);
  state.counters["marks"] = static_cast<double>(m.ScheduleMarkCount);
}

void BM_FrameBarsAndMarks(benchmark::State& state) {
  zeb::Model m = PreparedFrame();
  for (auto _ : state) {
    zeb::LayOutBeamMainBars(m, m.ContinuousBeams);
    zeb::NumberBeamBars(m.ContinuousBeams, m.ScheduleMarkCount);
    zeb::LayOutColumnBars(m, m.ColumnStacks);
    zeb::NumberColumnBars(m.ColumnStacks, m.ScheduleMarkCount);
    benchmark::DoNotOptimize(m.ScheduleMarkCount);
  }
  Count(state, m);
}
BENCHMARK(BM_FrameBarsAndMarks)->Unit(benchmark::kMillisecond);

void BM_FrameMarks(benchmark::State& state) {
  zeb::Model m = PreparedFrame();
  for (auto _ : state) {
    zeb::NumberBeamBars(m.ContinuousBeams, m.ScheduleMarkCount);
    zeb::NumberColumnBars(m.ColumnStacks, m.ScheduleMarkCount);
    benchmark::DoNotOptimize(m.ScheduleMarkCount);
  }
  Count(state, m);
}
BENCHMARK(BM_FrameMarks)->Unit(benchmark::kMillisecond);

// The worst case of the numbering: no two rows or zones of the frame alike
// (lengths 2 % apart, stirrups 1 mm apart), so that every row is compared
// with every later one.
void BM_FrameMarksAllDifferent(benchmark::State& state) {
  zeb::Model m = PreparedFrame();
  float length = 1, width = 0.1f;
  auto differ = [&](auto& rows, auto& zones) {
    for (std::size_t i = 1; i < rows.size(); ++i) rows[i].Length = length *= 1.02f;
    for (std::size_t i = 1; i < zones.size(); ++i) zones[i].Width = width += 0.001f;
  };
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b)
    differ(m.ContinuousBeams[b].MainBars, m.ContinuousBeams[b].StirrupZones);
  length = 1;
  for (std::size_t c = 1; c <= m.ColumnStackCount(); ++c)
    differ(m.ColumnStacks[c].MainBars, m.ColumnStacks[c].TieZones);
  for (auto _ : state) {
    zeb::NumberBeamBars(m.ContinuousBeams, m.ScheduleMarkCount);
    zeb::NumberColumnBars(m.ColumnStacks, m.ScheduleMarkCount);
    benchmark::DoNotOptimize(m.ScheduleMarkCount);
  }
  Count(state, m);
}
BENCHMARK(BM_FrameMarksAllDifferent)->Unit(benchmark::kMillisecond);

}  // namespace
