// The concrete section routines at the rate a design run calls them: 100,000
// rectangular beam designs and 100,000 symmetric column designs with varied
// moments, and the worst round-column search, which steps through all 2400
// steel ratios without finding one (a section far too small).

#include <benchmark/benchmark.h>

#include "core/materials.h"
#include "design/rc/column_sections.h"
#include "design/rc/round_columns.h"

namespace {

const zeb::EngineeringTables& Tables() {
  static const zeb::EngineeringTables tables = [] {
    zeb::EngineeringTables t;
    zeb::HandleConcrete5574Table(t, zeb::kTableDefaults);
    zeb::HandleConcrete356Table(t, zeb::kTableDefaults);
    zeb::HandleRebarTable(t, zeb::kTableDefaults);
    return t;
  }();
  return tables;
}

// 250# with AII main bars and AI stirrups, in T and m as models are.
zeb::RcMaterialsChoice Choice() {
  zeb::RcMaterialsChoice c;
  c.mainGroup = 2;
  c.stirrupGroup = 1;
  c.concrete = 3;
  c.lengthUnit = 1;
  c.forceUnit = 1;
  c.tables = &Tables();
  return c;
}

constexpr int kSections = 100000;

void RectangularBeams(benchmark::State& state) {
  const zeb::RcMaterialsChoice c = Choice();
  const zeb::RectSection s{0.22, 0.5, 0.04, 0.03};
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < kSections; ++i) {
      const double M = -30 + 60.0 * i / kSections;  // -30..30 T·m
      sum += zeb::DesignRectBeamSteel5574(c, s, M, 1, 1).bottom;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(RectangularBeams)->Unit(benchmark::kMillisecond);

void SymmetricColumns(benchmark::State& state) {
  const zeb::RcMaterialsChoice c = Choice();
  const zeb::ColumnSection s{0.3, 0.4, 0.04, 0.04, 1, 3.3};
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < kSections; ++i) {
      const double M = 1 + 20.0 * i / kSections;  // 1..21 T·m under 60 T
      sum += zeb::DesignSymmetricRectColumn5574(c, s, {-20, 0.5 * M, -60, M}, 1).face1;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(SymmetricColumns)->Unit(benchmark::kMillisecond);

void WorstRoundColumnSearch(benchmark::State& state) {
  const zeb::RcMaterialsChoice c = Choice();
  const zeb::RoundSection s{0.2, 0.04, 1, 4};
  for (auto _ : state) {
    // 60 T at 5 m: no ratio up to 2.4 carries it.
    const zeb::RoundColumnSteel r = zeb::DesignRoundColumn5574(c, s, {-30, 150, -60, 300}, 0);
    benchmark::DoNotOptimize(r.total);
  }
}
BENCHMARK(WorstRoundColumnSearch)->Unit(benchmark::kMillisecond);

}  // namespace
