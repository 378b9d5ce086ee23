// Building the finite-element model of one pile cap: 25 piles on a 5 x 5
// grid at 1.2 m in a 6 x 6 x 1.2 m cap, a 0.5 x 0.5 x 3 m column block and
// four tie beams, one out of each face, at 6 x 6 x 4 and 30 x 30 x 12
// divisions. The counters report the mesh crossings (nodes before the unused
// ones are dropped), the nodes kept and the solids, and the time per
// crossing, which stays flat when the work grows linearly.

#include <benchmark/benchmark.h>

#include "foundation/analysis/foundation_model.h"

namespace {

struct PileCap {
  zeb::Model model;
  zeb::KMong foundation;
};

PileCap MakePileCap() {
  PileCap c;
  zeb::Model& m = c.model;
  m.Nodes.resize(1);
  zeb::KNode joint;
  joint.Number = 1;
  m.Nodes.push_back(joint);
  m.Elements.resize(1);
  m.TieBeams.resize(1);
  const float ends[4][2] = {{8, 0}, {-7, 0}, {0, 9}, {0, -6}};
  for (const auto& e : ends) {
    zeb::KNode far;
    far.Number = static_cast<std::uint32_t>(m.Nodes.size());
    far.X = e[0];
    far.Y = e[1];
    m.Nodes.push_back(far);
    zeb::Kpt bar;
    bar.JointI = 1;
    bar.JointJ = static_cast<std::uint32_t>(m.Nodes.size() - 1);
    bar.Sections.resize(2);
    bar.Sections[1].Width = 0.3f;
    bar.Sections[1].Depth = 0.6f;
    m.Elements.push_back(bar);
    zeb::KDamGiang beam;
    beam.Element = static_cast<std::uint32_t>(m.Elements.size() - 1);
    beam.TopLevel = 1.2f;
    beam.SubgradeModulus = 500;
    beam.EndConditions.Dof = {1, 1, 1, 0, 0, 0};
    m.TieBeams.push_back(beam);
  }
  zeb::KMong& f = c.foundation;
  f.Joint = 1;
  f.PlanSizeX = f.PlanSizeY = 6;
  f.FootingHeight = 1.2f;
  f.Depth = 2;
  f.Piles.resize(1);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      zeb::PileRow p;
      p.X = -2.4f + 1.2f * i;
      p.Y = -2.4f + 1.2f * j;
      f.Piles.push_back(p);
    }
  f.ColumnBlocks.resize(2);
  zeb::Kcotmong& block = f.ColumnBlocks[1];
  block.BlockSize1 = block.BlockSize2 = 0.5f;
  block.BlockHeight = 3;
  for (int s = 1; s <= zeb::kFoundationSlots; ++s) block.BlockLoads[s] = {2, 1, 300, 10, 20, 0};
  return c;
}

void BM_BuildPileCapModel(benchmark::State& state) {
  const int nxy = static_cast<int>(state.range(0));
  const int nz = static_cast<int>(state.range(1));
  const PileCap base = MakePileCap();
  std::size_t nodes = 0;
  std::int32_t solids = 0, crossings = 0;
  for (auto _ : state) {
    zeb::KMong f = base.foundation;
    zeb::FoundationRun run;
    run.NextNodeNumber = 1000;
    zeb::BuildTieBeamModels(base.model, f);
    run.MeshSpacing = f.PlanSizeX / nxy;
    zeb::PhatSinhLuoiX(f, run);
    run.MeshSpacing = f.PlanSizeY / nxy;
    zeb::PhatSinhLuoiY(f, run);
    run.MeshSpacing = f.FootingHeight / nz;
    zeb::PhatSinhLuoiZ(f, run);
    zeb::GenerateFoundationNodes(base.model, f, run);
    zeb::GenerateCapSolids(f, run);
    zeb::GenerateColumnBlockSolids(f, run);
    zeb::GenerateTieBeamSolids(f, run);
    zeb::CompactFoundationNodes(f);
    zeb::ApplyColumnFootLoads(f, run);
    zeb::SetColumnBlockBoundary(f);
    zeb::SetTieBeamSprings(f, run);
    zeb::SetTieBeamEndRestraints(base.model, f);
    nodes = 0;
    for (const auto& layer : f.NodeLayers) nodes += zeb::TableCount(layer.LayerNodes);
    solids = run.SolidElementCounter;
    crossings = run.NextNodeNumber - 1000;
    benchmark::DoNotOptimize(f);
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["solids"] = static_cast<double>(solids);
  // Every mesh crossing gets a node before the unused ones are dropped.
  state.counters["crossings"] = static_cast<double>(crossings);
  state.counters["per_crossing"] = benchmark::Counter(
      static_cast<double>(crossings), benchmark::Counter::kIsIterationInvariantRate |
                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildPileCapModel)->Args({6, 4})->Args({30, 12})->Unit(benchmark::kMillisecond);

}  // namespace
