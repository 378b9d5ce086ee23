// Reading a large SAP2000 7.42 text model (20,000 joints, 40,000 frames of
// 11 stations) and its output (10 load cases), against `wc -l` on the same
// files: the counters give MB/s and how many times longer than `wc -l` the
// reading takes, `wc -l` run before every reading so that both see the
// machine as it is at that moment (the time shown is the reading's alone). BM_PlainParseOutput is the floor for the
// output reader: the same file read in blocks and every number on it
// converted, nothing else.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/notice.h"
#include "core/progress.h"
#include "import/sap2000_text_model.h"
#include "import/sap2000_text_output.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNx = 20, kNy = 20, kNz = 50;  // 20,000 joints
constexpr int kFrames = 40000;
constexpr int kSegments = 10;  // 11 stations
constexpr int kCases = 10;

struct Quiet : zeb::NoticeSink, zeb::ProgressSink {
  void Show(const std::string&) override {}
  void Begin(const std::string&) override {}
  void SetCaption(const std::string&) override {}
  void SetLine(int, const std::string&) override {}
  void SetPosition(int) override {}
  void Finish() override {}
};

int Joint(int i, int j, int k) { return 1 + i + kNx * (j + kNy * k); }

struct Files {
  fs::path folder, model, output;
  std::uintmax_t modelBytes = 0, outputBytes = 0;

  Files() {
    static Quiet quiet;
    zeb::SetNoticeSink(&quiet);
    zeb::SetProgressSink(&quiet);
    folder = fs::temp_directory_path() / ("zeb_bench_sap_text_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    model = folder / "big.s2k";
    output = folder / "big.OUT";
    WriteModel();
    WriteOutput();
    modelBytes = fs::file_size(model);
    outputBytes = fs::file_size(output);
  }
  ~Files() { fs::remove_all(folder); }

  // The frames: columns, then beams along X, then beams along Y.
  template <class F>
  static void ForEachFrame(F f) {
    int n = 0;
    for (int k = 0; k + 1 < kNz; ++k)
      for (int j = 0; j < kNy; ++j)
        for (int i = 0; i < kNx && n < kFrames; ++i) f(++n, Joint(i, j, k), Joint(i, j, k + 1), 3.0);
    for (int k = 1; k < kNz; ++k)
      for (int j = 0; j < kNy; ++j)
        for (int i = 0; i + 1 < kNx && n < kFrames; ++i) f(++n, Joint(i, j, k), Joint(i + 1, j, k), 6.0);
    for (int k = 1; k < kNz; ++k)
      for (int j = 0; j + 1 < kNy; ++j)
        for (int i = 0; i < kNx && n < kFrames; ++i) f(++n, Joint(i, j, k), Joint(i, j + 1, k), 5.0);
  }

  void WriteModel() const {
    std::FILE* f = std::fopen(model.string().c_str(), "w");
    std::fprintf(f, "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON  PAGE=SECTIONS\n\nJOINT\n");
    for (int k = 0; k < kNz; ++k)
      for (int j = 0; j < kNy; ++j)
        for (int i = 0; i < kNx; ++i)
          std::fprintf(f, " %d X=%.5f Y=%.5f Z=%.5f\n", Joint(i, j, k), i * 6.0, j * 5.0, k * 3.0);
    std::fprintf(f, "\nFRAME SECTION\n  NAME=COL MAT=CONC SH=R T=0.5,0.5\n  NAME=BEAM MAT=CONC SH=R "
                    "T=0.6,0.3\n\nFRAME\n");
    ForEachFrame([&](int n, int a, int b, double) {
      std::fprintf(f, " %d J=%d,%d SEC=%s NSEG=%d ANG=0\n", n, a, b, n <= (kNz - 1) * kNx * kNy ? "COL" : "BEAM",
                   kSegments);
    });
    std::fprintf(f, "\nLOAD\n");
    for (int c = 1; c <= kCases; ++c) std::fprintf(f, "  NAME=L%d  SW=0\n", c);
    std::fprintf(f, "\nOUTPUT\n");
    for (int c = 1; c <= kCases; ++c) std::fprintf(f, "  ELEM=FRAME  TYPE=FORCE  LOAD=L%d\n", c);
    std::fprintf(f, "END\n");
    std::fclose(f);
  }

  void WriteOutput() const {
    std::FILE* f = std::fopen(output.string().c_str(), "w");
    int lines = 0, page = 0;
    auto line = [&](const char* fmt, auto... args) {
      if (lines++ % 60 == 0) {
        std::fprintf(f, " SAP2000 v7.42  File: BIG  Ton-m Units   PAGE %d\n December 13, 2026\n\n", ++page);
        std::fprintf(f, " F R A M E   E L E M E N T   F O R C E S\n\n");
      }
      std::fprintf(f, fmt, args...);
    };
    ForEachFrame([&](int n, int, int, double length) {
      line(" ELEM %6d   ==================   LENGTH = %10.3f\n", n, length);
      for (int c = 1; c <= kCases; ++c) {
        line("\n   LOAD L%d\n", c);
        line("     REL DIST      P        V2        V3        T         M2        M3\n");
        for (int s = 0; s <= kSegments; ++s) {
          const double x = length * s / kSegments;
          line("   %8.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f\n", x, -10.0 * c, 1.5 + s, 0.25 * c, 0.01 * s,
               0.3 * c - s, 2.0 * s - c);
        }
      }
    });
    std::fclose(f);
  }

};

// Seconds of one `wc -l` on the file (through a shell, as a user runs it);
// 0 when it could not be run.
double TimeWc(const fs::path& path) {
  const std::string command = "wc -l < '" + path.string() + "' > /dev/null";
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) return 0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const Files& Generated() {
  static const Files files;
  return files;
}

// wcSeconds and seconds: the sums over the iterations.
void Report(benchmark::State& state, std::uintmax_t bytes, double wcSeconds, double seconds) {
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["MB"] = double(bytes) / 1e6;
  state.counters["x_wc_l"] = wcSeconds > 0 ? seconds / wcSeconds : 0;
}

void BM_ReadSap2000TextModel(benchmark::State& state) {
  const Files& files = Generated();
  double seconds = 0, wc = 0;
  for (auto _ : state) {
    wc += TimeWc(files.model);
    const auto start = std::chrono::steady_clock::now();
    zeb::Model model;
    zeb::ReadSap2000TextChain(model, files.model.string());
    benchmark::DoNotOptimize(model.Elements.data());
    const double read = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(read);
    seconds += read;
    if (model.NodeCount() != std::size_t(kNx) * kNy * kNz || model.ElementCount() != std::size_t(kFrames) ||
        !model.ReaderOk) {
      state.SkipWithError("the generated model was not read whole");
    }
  }
  Report(state, files.modelBytes, wc, seconds);
}
BENCHMARK(BM_ReadSap2000TextModel)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_ReadSap2000OutFrameForces(benchmark::State& state) {
  const Files& files = Generated();
  zeb::Model model;
  zeb::ReadSap2000TextChain(model, files.model.string());
  double seconds = 0, wc = 0;
  for (auto _ : state) {
    wc += TimeWc(files.output);
    const auto start = std::chrono::steady_clock::now();
    zeb::ForceFile file;
    file.Open(files.output.string());
    std::size_t elements = 0;
    while (zeb::ReadSap2000OutFrameForces(model, file).found) ++elements;
    const double read = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(read);
    seconds += read;
    if (elements != std::size_t(kFrames) || file.Faulted()) {
      state.SkipWithError("the generated output was not read whole");
    }
  }
  Report(state, files.outputBytes, wc, seconds);
}
BENCHMARK(BM_ReadSap2000OutFrameForces)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_PlainParseOutput(benchmark::State& state) {
  const Files& files = Generated();
  double seconds = 0, wc = 0;
  for (auto _ : state) {
    wc += TimeWc(files.output);
    const auto start = std::chrono::steady_clock::now();
    std::FILE* f = std::fopen(files.output.string().c_str(), "rb");
    std::vector<char> block(1 << 20);
    std::size_t kept = 0, numbers = 0;
    double sum = 0;
    for (;;) {
      const std::size_t got = std::fread(block.data() + kept, 1, block.size() - kept, f);
      const std::size_t size = kept + got;
      const char* p = block.data();
      const char* end = p + size;
      // Whole lines only; the rest waits for the next block.
      const char* last = got ? static_cast<const char*>(memrchr(p, '\n', size)) : end;
      const char* stop = last ? (got ? last + 1 : end) : p;
      while (p < stop) {
        while (p < stop && (*p == ' ' || *p == '\n' || *p == '\r')) ++p;
        const char* q = p;
        while (q < stop && *q != ' ' && *q != '\n' && *q != '\r') ++q;
        double v;
        if (q > p && std::from_chars(p, q, v).ec == std::errc()) {
          sum += v;
          ++numbers;
        }
        p = q;
      }
      kept = static_cast<std::size_t>(end - stop);
      std::memmove(block.data(), stop, kept);
      if (got == 0) break;
    }
    std::fclose(f);
    benchmark::DoNotOptimize(sum);
    const double read = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(read);
    seconds += read;
    state.counters["numbers"] = static_cast<double>(numbers);
  }
  Report(state, files.outputBytes, wc, seconds);
}
BENCHMARK(BM_PlainParseOutput)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace
