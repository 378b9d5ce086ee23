// The build of the drawing data of one plane frame, 20 bays of 6 m and 20
// storeys of 3.5 m, picked out of a model of 50,000 joints: 114 such planes
// side by side (Y = 0, 6, 12, ...), 93,480 elements of 11 stations with
// design results. The frame built is the one at Y = 60.

#include <benchmark/benchmark.h>

#include "bench/frame_model.h"
#include "drawingdata/frame_drawing_data.h"

namespace {

constexpr int kPlanes = 114;

void BM_FrameDrawingData(benchmark::State& state) {
  zeb::Model m = bench::FrameModel(kPlanes, 60);
  for (auto _ : state) {
    zeb::PrepareFrameDrawingData(m);
    benchmark::DoNotOptimize(m.ContinuousBeams.size());
  }
  state.counters["joints"] = static_cast<double>(m.NodeCount());
  state.counters["beams"] = static_cast<double>(m.ContinuousBeamCount());
  state.counters["stacks"] = static_cast<double>(m.ColumnStackCount());
}
BENCHMARK(BM_FrameDrawingData)->Unit(benchmark::kMillisecond);

}  // namespace
