// The whole frame drawing run on a large frame: 20 column stacks of 20
// storeys (3.6 m) and a 19-span beam on every floor, the column sizes
// shrinking up the building and the bars changing by span and floor, so that
// the section sheet holds far more than a hundred section types of each kind,
// and a schedule of 300 bar marks. Reports the section types, the entities
// and the dimensions of the written drawing.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/notice.h"
#include "core/progress.h"
#include "framesheet/export_driver.h"

namespace {

using namespace zeb;
namespace fs = std::filesystem;

constexpr int kStacks = 20, kStoreys = 20, kSpans = kStacks - 1;

std::string F(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", x);
  return b;
}

std::string FrameData() {
  std::ostringstream o;
  o << "Tep tin so lieu ve khung\r\n" << kStoreys << " " << kStacks << "\r\n";
  int mark = 0;
  for (int f = 1; f <= kStoreys; ++f) {
    const double z = 3.6 * f, h = 0.5 + 0.05 * (f % 4), x2 = 6.0 * kSpans;
    o << "D" << f << " 0.000 0.000 0.100 0.100\r\ndam " << F(z) << "\r\n0.000 " << F(z) << " " << F(x2) << " "
      << F(z) << "\r\n1 " << F(h) << " 0.220\r\n";
    o << "tcl " << 2 * kSpans << "\r\n";
    for (int s = 0; s < kSpans; ++s) {
      o << ++mark % 250 + 1 << " " << 14 + 2 * ((s + f) % 5) << " " << F(6.0 * s) << " " << F(6.0 * s + 1.5) << " "
        << 2 + (s + f) % 3 << " 1\r\n";
      o << ++mark % 250 + 1 << " " << 16 + 2 * (s % 3) << " " << F(6.0 * s) << " " << F(6.0 * s + 6) << " 2 4\r\n";
    }
    o << "tct 1\r\n3 12\r\ntd " << 3 * kSpans << "\r\n";
    for (int s = 0; s < kSpans; ++s)
      o << "4 6 " << F(6.0 * s) << " " << F(6.0 * s + 1.5) << " 100\r\n4 6 " << F(6.0 * s + 1.5) << " "
        << F(6.0 * s + 4.5) << " 200\r\n4 6 " << F(6.0 * s + 4.5) << " " << F(6.0 * s + 6) << " 100\r\n";
    o << "Cot " << kStacks << "\r\n";
    for (int c = 0; c < kStacks; ++c) o << F(6.0 * c - 0.15) << " " << F(6.0 * c) << " " << F(6.0 * c + 0.15) << "\r\n";
    o << "ktd" << f << "\r\n";
  }
  for (int c = 1; c <= kStacks; ++c) {
    o << "C" << c << "\r\nCot" << c << " " << F(6.0 * (c - 1)) << " " << c << " " << kStoreys << "\r\n";
    for (int s = 1; s <= kStoreys; ++s)
      o << "1 " << F(0.3 + 0.01 * (kStoreys - s) + 0.005 * (c % 4)) << " " << F(0.3 + 0.02 * (c % 5)) << " "
        << F(3.6 * s - 0.6) << " " << F(3.6 * s) << " 0\r\n";
    o << "tcl " << kStoreys << "\r\n";
    for (int s = 1; s <= kStoreys; ++s)
      o << 200 + s << " " << (s < 10 ? 22 : 18) << " " << F(3.6 * (s - 1)) << " " << F(3.6 * s) << " "
        << 4 + 2 * (c % 3) << " 1\r\n";
    o << "td " << 3 * kStoreys << "\r\n";
    for (int s = 1; s <= kStoreys; ++s)
      o << "6 8 " << F(3.6 * (s - 1)) << " " << F(3.6 * s - 2.7) << " 100\r\n6 8 " << F(3.6 * s - 2.7) << " "
        << F(3.6 * s - 0.9) << " 200\r\n6 8 " << F(3.6 * s - 0.9) << " " << F(3.6 * s) << " 100\r\n";
    o << "ktc" << c << "\r\n";
  }
  return o.str();
}

std::string Schedule() {
  std::ostringstream o;
  char b[96];
  o << "                 BANG THONG KE CHI TIET THEP KHUNG\r\n     300\r\n";
  for (int m = 1; m <= 300; ++m) {
    std::snprintf(b, sizeof b, "%9d%8d%8d%8d%16d%8d\r\n", m, 2, 3000 + m, 250, 12 + 2 * (m % 6), 4 + m % 7);
    o << b;
  }
  return o.str();
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
  return n;
}

void BM_TwentyStacksOfTwentyStoreys(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / "zeb_bench_framesheet";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "nha1.slv", std::ios::binary) << FrameData();
  std::ofstream(folder / "nha1.tkt", std::ios::binary) << Schedule();
  std::ofstream(folder / "nha1.tsv", std::ios::binary)
      << "[KHUNG]\r\nLop ve\r\nTLK=100 TLMC=25 KTC=2.5\r\n0 CONTINUOUS 7\r\nthep CONTINUOUS 1\r\ntext CONTINUOUS 3\r\n"
         "DEFPOINTS CONTINUOUS 7\r\nGchan HIDDEN 9\r\n";
  std::ofstream(folder / "qixin.sys", std::ios::binary) << (folder / "nha1.tsv").string() << "\r\n";
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  std::size_t beamTypes = 0, columnTypes = 0;
  for (auto _ : state) {
    FrameSheetRun run;
    run.WorkFolder = folder;
    if (D1Click(run, folder) != 0) state.SkipWithError(notices.notices.empty() ? "failed" : notices.notices[0].c_str());
    beamTypes = run.BeamSectionTypes.size() - 1;
    columnTypes = run.ColumnSectionTypes.size() - 1;
  }
  std::ifstream in(folder / "nha1.dxf", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string text = s.str();
  state.counters["beam_types"] = static_cast<double>(beamTypes);
  state.counters["column_types"] = static_cast<double>(columnTypes);
  // The model-space entities: the group-0 records of the ENTITIES section
  // but a polyline's vertices and end, ENDSEC and EOF.
  const std::string entities = text.substr(text.find("\r\nENTITIES\r\n"));
  state.counters["entities"] = static_cast<double>(Count(entities, "\r\n  0\r\n") -
                                                   Count(entities, "\r\n  0\r\nVERTEX") -
                                                   Count(entities, "\r\n  0\r\nSEQEND") - 2);
  state.counters["dimensions"] = static_cast<double>(Count(text, "\r\nDIMENSION\r\n"));
  state.counters["bytes"] = static_cast<double>(text.size());
  fs::remove_all(folder);
}
BENCHMARK(BM_TwentyStacksOfTwentyStoreys)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
