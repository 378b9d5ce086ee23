// The model view's redraw on a building of 20,000 frame elements and 5,000
// slab panels (and, in BM_Redraw100k, of 80,000 and 20,000): the document rebuilt from the model tables, then the same
// with the look of every entity worked out as the view does before it
// paints, and the commands that walk the drawn figures (a plane view, select
// all, a region).

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/model_selection.h"
#include "app/model_view.h"
#include "cad/scene.h"
#include "core/model.h"
#include "core/notice.h"

namespace {


// A grid of 21 x 21 columns 6 m apart in plan, storeys of 3.6 m: every
// storey adds its columns, the beams of its floor both ways and the floor's
// 400 panels, until the counts are reached.
zeb::Model Building(std::size_t elements = 20000, std::size_t shells = 5000) {
  zeb::Model m;
  m.LengthUnit = zeb::kLengthM;
  constexpr int n = 21;
  auto joint = [&m](int i, int j, int k) {
    return static_cast<std::uint32_t>(1 + (k * n + j) * n + i);
  };
  const int storeys = std::max(20, static_cast<int>(std::max(elements / 1281, shells / 400)) + 1);
  for (int k = 0; k <= storeys; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        zeb::KNode node;
        node.Number = joint(i, j, k);
        node.X = 6.0f * i, node.Y = 6.0f * j, node.Z = 3.6f * k;
        m.AppendNode(node, 0);
      }
  auto bar = [&m, elements](std::uint32_t a, std::uint32_t b) {
    if (m.ElementCount() >= elements) return;
    zeb::Kpt el;
    el.Number = static_cast<std::uint32_t>(m.ElementCount() + 1);
    el.JointI = a, el.JointJ = b;
    m.AppendElement(el, 0);
  };
  for (int k = 1; k <= storeys && (m.ElementCount() < elements || m.ShellCount() < shells); ++k) {
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) bar(joint(i, j, k - 1), joint(i, j, k));
    for (int j = 0; j < n; ++j)
      for (int i = 0; i + 1 < n; ++i) bar(joint(i, j, k), joint(i + 1, j, k)), bar(joint(j, i, k), joint(j, i + 1, k));
    for (int j = 0; j + 1 < n; ++j)
      for (int i = 0; i + 1 < n && m.ShellCount() < shells; ++i) {
        zeb::KShell sh;
        sh.Number = static_cast<std::uint32_t>(m.ShellCount() + 1);
        sh.CornerCount = 4;
        sh.Corners = {0, joint(i, j, k), joint(i + 1, j, k), joint(i + 1, j + 1, k), joint(i, j + 1, k)};
        m.AppendShell(sh, 0);
      }
  }
  return m;
}

zeb::Model& Shared() {
  static zeb::Model model = Building();
  return model;
}

void BM_Redraw(benchmark::State& state) {
  zeb::Model& m = Shared();
  zeb::CadDocument doc;
  for (auto _ : state) {
    zeb::DrawModelView(doc, m);
    benchmark::DoNotOptimize(doc.Count());
  }
  state.counters["elements"] = static_cast<double>(m.ElementCount());
  state.counters["shells"] = static_cast<double>(m.ShellCount());
  state.counters["entities"] = doc.Count();
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond);

// The same at 100,000 entities.
void BM_Redraw100k(benchmark::State& state) {
  static zeb::Model m = Building(80000, 20000);
  zeb::CadDocument doc;
  for (auto _ : state) {
    zeb::DrawModelView(doc, m);
    benchmark::DoNotOptimize(doc.Count());
  }
  state.counters["entities"] = doc.Count();
}
BENCHMARK(BM_Redraw100k)->Unit(benchmark::kMillisecond);

// What the main window does on a redraw: the document and then the view's
// scene of it.
void BM_RedrawAndScene(benchmark::State& state) {
  zeb::Model& m = Shared();
  zeb::CadDocument doc;
  for (auto _ : state) {
    zeb::DrawModelView(doc, m);
    auto scene = zeb::BuildScene(doc);
    benchmark::DoNotOptimize(scene.size());
  }
}
BENCHMARK(BM_RedrawAndScene)->Unit(benchmark::kMillisecond);

// With names asked for: the labels are refused above 2000 entities, so the
// cost is the same drawing and one notice.
void BM_RedrawWithNames(benchmark::State& state) {
  zeb::Model m = Shared();
  m.BarDisplay[0] = 1;
  m.PlateDisplay[0] = 1;
  zeb::ScopedNoticeRecorder notices;
  zeb::CadDocument doc;
  for (auto _ : state) {
    zeb::DrawModelView(doc, m);
    benchmark::DoNotOptimize(doc.Count());
  }
}
BENCHMARK(BM_RedrawWithNames)->Unit(benchmark::kMillisecond);

void BM_SelectAllAndInvert(benchmark::State& state) {
  zeb::Model m = Shared();
  zeb::CadDocument doc;
  zeb::DrawModelView(doc, m);
  for (auto _ : state) {
    zeb::SelectAll(doc, m, zeb::FigureKind::Bar, true);
    zeb::InvertSelection(doc, m, zeb::FigureKind::Plate);
    zeb::SelectBarsParallel(doc, m, 3, false);
  }
}
BENCHMARK(BM_SelectAllAndInvert)->Unit(benchmark::kMillisecond);

void BM_RegionOfOneFloor(benchmark::State& state) {
  zeb::Model m = Shared();
  zeb::CadDocument doc;
  for (auto _ : state) {
    m.ViewRangeFrom = m.ViewRangeTo = 3.6f * 5;
    zeb::HideOutsideRegion(m, zeb::kViewXY);
    zeb::DrawModelView(doc, m);
    zeb::TurnLabelsToPlane(doc, m, zeb::kViewXY);
    zeb::ShowWholeModel(m, true, true);
  }
}
BENCHMARK(BM_RegionOfOneFloor)->Unit(benchmark::kMillisecond);

}  // namespace
