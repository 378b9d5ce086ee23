// The steel checks' worst cases: a welded design that runs its whole bound
// of 5000 steps without finding a section, and 100,000 I-column checks (a
// model run checks every station of every combined row).

#include <benchmark/benchmark.h>

#include "core/steel_sections.h"
#include "design/steel/ibeam_check.h"
#include "design/steel/icolumn_check.h"

namespace {

using namespace zeb;

EngineeringTables& Tables() {
  static EngineeringTables t = [] {
    EngineeringTables x;
    HandleISectionTable(x, kTableDefaults);
    HandlePhiETable(x, kTableDefaults);
    return x;
  }();
  return t;
}

KSection Welded(float H, float BF, float DTC, float DTB) {
  KSection s;
  s.Shape = kShapeNonPrismatic;
  s.Depth = H;
  s.TopFlangeWidth = BF;
  s.FlangeThicknessC = DTC;
  s.WebThicknessC = DTB;
  s.SteelStrengthAt = 21500;
  s.SteelShearStrengthAt = 12500;
  s.SteelModulusAt = 2.1e7f;
  s.SteelFactorAt = 1;
  s.EffectiveLengthX = s.EffectiveLengthY = 10;
  return s;
}

void BM_WorstWeldedDesign(benchmark::State& state) {
  SteelContext c{&Tables(), 1};
  c.IProportionTF = 0.005f;  // the flange outstand never holds: all 5000 steps run
  for (auto _ : state) {
    KSection s = Welded(0.25f, 0.115f, 0.00125f, 0.00375f);
    s.M = s.MS = 10;
    s.FOUND = 1;
    DesignCheckIBeam(5000, kSteelDesign, s, c);
    benchmark::DoNotOptimize(s.Depth);
  }
}
BENCHMARK(BM_WorstWeldedDesign)->Unit(benchmark::kMillisecond);

void BM_HundredThousandIColumnChecks(benchmark::State& state) {
  SteelContext c{&Tables(), 1};
  for (auto _ : state) {
    for (int k = 0; k < 100000; ++k) {
      KSection s = Welded(0.4f, 0.25f, 0.012f, 0.008f);
      s.N = 40.0f + static_cast<float>(k % 100);
      s.M = s.MS = 5.0f + static_cast<float>(k % 17);
      s.Q = 5;
      s.OKSTRENGTH = s.OKSTABILITY = s.OKLOCAL = s.PASS = 1;
      DesignCheckIColumn(1, kSteelCheck, s, c);
      benchmark::DoNotOptimize(s.PASS);
    }
  }
}
BENCHMARK(BM_HundredThousandIColumnChecks)->Unit(benchmark::kMillisecond);

}  // namespace
