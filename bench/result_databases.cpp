// The two database exports of a large model: 10,000 elements of 11
// stations with combined forces and concrete results, 500 foundations,
// 2,000 designed slab shells and 500 designed walls, every result kind and
// design item ticked. Counters give the rows written and the file size.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "core/notice.h"
#include "core/progress.h"
#include "db/database.h"
#include "project/access_export.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

const Model& LargeModel() {
  static const Model model = [] {
    Model m;
    m.ProblemKind = kProblemSpace;
    m.LengthUnit = kLengthM;
    m.DesignCode = kCode5574;
    m.ReadFramesSwitch = true;
    m.ForcesCombined = true;
    constexpr int kElements = 10000, kStations = 11, kFoundations = 500;
    m.Nodes.resize(kElements + 2);
    for (int i = 1; i <= kElements + 1; ++i) {
      m.Nodes[i].Number = static_cast<std::uint32_t>(i);
      m.Nodes[i].X = 0.5f * static_cast<float>(i % 100);
      m.Nodes[i].Y = 0.25f * static_cast<float>(i / 100);
      m.Nodes[i].Z = 3.0f * static_cast<float>(i % 7);
    }
    m.GridLinesX = {Kluoi{}, Kluoi{"A", 0}, Kluoi{"B", 6}};
    m.GridLinesY = {Kluoi{}, Kluoi{"1", 0}, Kluoi{"2", 6}};
    m.Elements.resize(kElements + 1);
    for (int i = 1; i <= kElements; ++i) {
      Kpt& e = m.Elements[i];
      e.Number = static_cast<std::uint32_t>(i);
      e.JointI = static_cast<std::uint32_t>(i);
      e.JointJ = static_cast<std::uint32_t>(i + 1);
      e.MemberKind = i % 2 ? kMemberBeam : kMemberColumn;
      e.StationCount = kStations;
      e.Length = 5;
      e.ConcreteGrade = 3;
      e.MainSteelGroup = 2;
      e.StirrupSteelGroup = 1;
      e.StirrupDiameter = 8;
      e.BarArrangement = 1;
      KSection s;
      s.Width = 0.3f;
      s.Depth = 0.5f;
      e.Sections.assign(kStations + 1, s);
      e.Positions.resize(kStations + 1);
      e.CombinedForces.resize(kStations + 1);
      e.LongTermForces.resize(kStations + 1);
      e.RcResults->StationResults.resize(kStations + 1);
      e.RcResults->StationResults2.resize(kStations + 1);
      e.RcResults->StirrupSpacing.assign(kStations + 1, 15);
      KRcResults& r = e.RcResults;
      for (auto* list : {&r.GoverningMomentA1, &r.GoverningMomentA2, &r.GoverningShear, &r.GoverningAxialA1,
                         &r.GoverningMoment2A1, &r.GoverningAxial2A1})
        list->assign(kStations + 1, 1.5f);
      for (int k = 1; k <= kStations; ++k) {
        e.Positions[k] = 0.5f * static_cast<float>(k - 1);
        e.CombinedForces[k].assign(13, ForceRow{1, 2, 3, 4, 5, 6});
        e.LongTermForces[k] = {1, 2, 3, 4, 5, 6};
        e.RcResults->StationResults[k].AsA1 = 3.5f;
        e.RcResults->StationResults[k].ColAsA1 = 4.5f;
      }
    }
    m.Foundations.resize(kFoundations + 1);
    for (int i = 1; i <= kFoundations; ++i) m.Foundations[i].Joint = i;
    constexpr int kSlabs = 2000, kWalls = 500;
    m.Shells.resize(kSlabs + kWalls + 1);
    for (int i = 1; i <= kSlabs + kWalls; ++i) {
      KShell& s = m.Shells[i];
      s.Number = static_cast<std::uint32_t>(i);
      s.ShellKind = i <= kSlabs ? kShellSlab : kShellWall;
      s.CornerCount = 4;
      for (std::size_t c = 1; c <= 4; ++c) s.Corners[c] = static_cast<std::uint32_t>(i % 100 + c);
      s.Thickness = 0.15f;
      s.BarDiameter1 = s.BarDiameter2 = 10;
      for (std::size_t c = 1; c <= 4; ++c) {
        s.CornerResults[c].AsBot1 = s.CornerResults[c].AsBot2 = 3.93f;
        s.CornerResults[c].AsLimShell = 12;
      }
    }
    return m;
  }();
  return model;
}

void Export(benchmark::State& state, std::uint8_t mode) {
  NoticeRecorder notices;
  SetNoticeSink(&notices);
  const fs::path folder = fs::temp_directory_path() / ("zeb_bench_export_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  AccessExportOptions o;
  o.TargetPath = folder / (mode == kExportModel ? "large_slv.sqlite" : "large_kq.sqlite");
  o.BarItems = {true, true, true, true};
  o.ShellItems = {true, true};
  o.ReactionItem = true;
  const Model& model = LargeModel();
  for (auto _ : state)
    if (!ExportToAccess(model, mode, o, fs::path(ZEB_SOURCE_DIR) / "template")) state.SkipWithError("export failed");
  std::int64_t rows = 0;
  if (auto db = db::OpenDatabase(o.TargetPath))
    for (const std::string& t : db->UserTables()) rows += db->OpenTable(t)->RowCount();
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["bytes"] = static_cast<double>(fs::file_size(o.TargetPath));
  SetNoticeSink(nullptr);
  fs::remove_all(folder);
}

void BM_ExportModelDatabase(benchmark::State& state) { Export(state, kExportModel); }
void BM_ExportResultDatabase(benchmark::State& state) { Export(state, kExportResults); }
BENCHMARK(BM_ExportModelDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportResultDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zeb
