// The simultaneous analysis of one pile cap with the soil, three passes: 25
// piles on a 5 x 5 grid at 1.2 m in a 6 x 6 x 1.2 m cap with a 0.5 x 0.5 x
// 3 m column block, meshed 6 x 6 x 4, on 3 m of clay over 30 m of sand, our
// engine called in this process. The counters give the time per pass, the
// engine's share of it and the rest (springs with the pile settlements,
// model file, reading back, moments and report).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_run.h"
#include "solverhost/sap_engine_run.h"

namespace {

namespace fs = std::filesystem;

zeb::Model MakeJob(const fs::path& folder) {
  zeb::Model m;
  m.ModelPath = (folder / "NHA.S2K").string();
  m.WorkingDir = folder.string();
  m.Nodes.resize(2);
  m.Nodes[1].Number = 1;
  m.MaxNodeNumber = 1;
  m.FoundationIterations = 3;
  m.FoundationTolerance = 0.0001f;  // so that all three passes run
  zeb::Kmkcl soil;
  soil.Layers.resize(3);
  soil.Layers[1] = {0, 0, 3, 1.8f, 0.4f, 12, 2, 800, 0.35f, 0, 0, 0};
  soil.Layers[2] = {1, 0, 30, 1.9f, 0, 30, 0, 2500, 0.3f, 1, 0, 0};
  m.Boreholes = {zeb::Kmkcl{}, soil};
  zeb::Kcoc pile;
  pile.Length = 15;
  pile.Size = 0.35f;
  m.PileTypes = {zeb::Kcoc{}, pile};
  zeb::KMong f;
  f.Joint = 1;
  f.FoundationKind = zeb::kFoundationPileCap;
  f.BoreholeIndex = 1;
  f.PileTypeIndex = 1;
  f.ConcreteGrade = 3;
  f.PlanSizeX = f.PlanSizeY = 6;
  f.FootingHeight = 1.2f;
  f.Depth = 2;
  f.GroupSettlement = 0.02f;
  f.Piles.resize(1);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      zeb::PileRow p;
      p.X = -2.4f + 1.2f * i;
      p.Y = -2.4f + 1.2f * j;
      p.Force = 60;
      f.Piles.push_back(p);
    }
  f.ColumnBlocks.resize(2);
  zeb::Kcotmong& block = f.ColumnBlocks[1];
  block.BlockSize1 = block.BlockSize2 = 0.5f;
  block.BlockHeight = 3;
  for (int s = 1; s <= zeb::kFoundationSlots; ++s) {
    f.ReactionRows[s] = {2, 1, 1500, 10, 20, 0};
    block.BlockLoads[s] = f.ReactionRows[s];
  }
  m.Foundations = {zeb::KMong{}, f};
  return m;
}

void BM_PileCapAnalysisThreePasses(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "zeb_bench_foundation_analysis";
  fs::create_directories(folder);
  zeb::EngineeringTables tables;
  tables.ConcreteTable5574[3].Eb = 265000;
  zeb::ScopedNoticeRecorder notices;
  zeb::ScopedProgressRecorder progress;
  double engine_seconds = 0;
  int passes = 0;
  bool completed = true;
  for (auto _ : state) {
    zeb::Model m = MakeJob(folder);
    const zeb::FoundationAnalysisOutcome out = zeb::RunFoundationAnalysis(
        m, false,
        [&](const fs::path& model) {
          const auto t0 = std::chrono::steady_clock::now();
          zeb::EngineCall call{true, zeb::RunSapEngine(model.string()), ""};
          engine_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
          return call;
        },
        tables);
    passes += out.EngineRunCount;
    completed = completed && out.Completed;
  }
  fs::remove_all(folder);
  if (!completed || passes == 0) state.SkipWithError("the run did not complete");
  state.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
  state.counters["per_pass"] = benchmark::Counter(passes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["engine_per_pass_s"] = passes > 0 ? engine_seconds / passes : 0;
  state.counters["notices"] = static_cast<double>(notices.notices.size());
}
BENCHMARK(BM_PileCapAnalysisThreePasses)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
