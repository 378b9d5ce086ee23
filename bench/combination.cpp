// Combining a plane frame of many elements with 11 stations under 255 load
// groups of a generated frame-force output: the time, and the peak memory
// beyond the model's own tables (which must not grow with the elements).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "combination/combine.h"
#include "core/notice.h"
#include "core/progress.h"

namespace {

namespace fs = std::filesystem;
constexpr int kStations = 11;
constexpr int kLoadCases = 10;
constexpr int kGroups = 255;

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A frame-force output of the plane layout: per element its header, per
// load case the axial force, one line per station and the end line.
fs::path WriteOutput(const fs::path& dir, int elements) {
  const fs::path path = dir / ("bench" + std::to_string(elements) + ".F3F");
  std::ofstream out(path, std::ios::binary);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-100, 100);
  char line[128];
  for (int e = 1; e <= elements; ++e) {
    std::snprintf(line, sizeof line, "%5d --------------------------------------------\n", e);
    out << line;
    for (int c = 1; c <= kLoadCases; ++c) {
      std::snprintf(line, sizeof line, "   LOAD %d  %.2f\n", c, u(rng));
      out << line;
      for (int s = 0; s < kStations; ++s) {
        std::snprintf(line, sizeof line, "           %.3f    %.2f    %.2f\n", 0.5 * s, u(rng), u(rng));
        out << line;
      }
      std::snprintf(line, sizeof line, "           %.3f    %.2f\n", 0.5 * (kStations - 1), u(rng));
      out << line;
    }
    out << "\n";
  }
  return path;
}

zeb::Model BuildModel(const fs::path& dir, const fs::path& output, int elements) {
  zeb::Model m;
  m.ProblemKind = zeb::kProblemPlane;
  m.SourceProgram = zeb::kSourceSap90;
  m.StationCount = kStations;
  m.LoadCaseCount = kLoadCases;
  m.LoadCaseNames.resize(kLoadCases + 1);
  for (int e = 1; e <= elements; ++e) {
    zeb::Kpt k;
    k.Number = static_cast<std::uint32_t>(e);
    k.StationCount = kStations;
    m.AppendElement(k, 0);
  }
  m.ModelPath = (dir / "bench.SAP").string();
  m.AnalysisDataPath = output.string();
  m.CombinationInputMode = zeb::kInputDirectGroups;
  m.LoadGroups.resize(kGroups + 1);
  for (int g = 1; g <= kGroups; ++g) {
    zeb::Knhomtai& group = m.LoadGroups[static_cast<std::size_t>(g)];
    group.TermCount = 4;
    for (int t = 1; t <= 4; ++t) {
      group.Terms[static_cast<std::size_t>(t)].LoadCase = static_cast<std::uint8_t>(1 + (g * t) % kLoadCases);
      group.Terms[static_cast<std::size_t>(t)].Factor = 0.9f + 0.01f * static_cast<float>(t);
    }
  }
  m.CombinedColumnCount = 6;
  m.FirstCombinedColumn = 1;
  return m;
}

void BM_CombineElementForces(benchmark::State& state) {
  const int elements = static_cast<int>(state.range(0));
  const fs::path dir = fs::temp_directory_path() / ("zeb_bench_combination_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path output = WriteOutput(dir, elements);
  zeb::ScopedNoticeRecorder notices;
  zeb::ScopedProgressRecorder progress;
  double growthMb = 0;
  double storedMb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    zeb::Model m = BuildModel(dir, output, elements);
    const double before = PeakRssMb();
    state.ResumeTiming();
    if (!zeb::CombineElementForces(m)) state.SkipWithError("combination failed");
    state.PauseTiming();
    growthMb = PeakRssMb() - before;
    // The rows stored in the elements are the model's own tables.
    storedMb = static_cast<double>(elements) * (kStations + 1) *
               (sizeof(zeb::ForceRow) * 8 + sizeof(std::vector<zeb::ForceRow>)) / (1024.0 * 1024.0);
    state.ResumeTiming();
  }
  state.counters["peak_rss_MB"] = PeakRssMb();
  state.counters["growth_MB"] = growthMb;
  state.counters["stored_rows_MB"] = storedMb;
  fs::remove_all(dir);
}
BENCHMARK(BM_CombineElementForces)->Arg(5000)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
