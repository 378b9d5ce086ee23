// Turning the end-joint numbers of every element into joint positions, as a
// frame reader does when a model is opened: 200,000 elements among 100,000
// joints, and the same model at a quarter and a half of that size, to show
// that the time grows in proportion to the model. The ends are drawn at
// random, the worst case for the caches; the index is built anew in every
// iteration, as at every opening.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "core/model.h"

namespace {

struct Frame {
  zeb::Model model;
  std::vector<std::uint32_t> endNumbers;  // two per element
};

// Joints numbered 1..n in shuffled order with a gap every so often, as
// analysis programs number them; two elements per joint.
Frame MakeFrame(std::size_t joints) {
  Frame f;
  std::vector<std::uint32_t> numbers(joints);
  for (std::size_t i = 0; i < joints; ++i) {
    numbers[i] = static_cast<std::uint32_t>(i + 1 + i / 97);
  }
  std::mt19937 rng(12345);
  std::shuffle(numbers.begin(), numbers.end(), rng);
  zeb::StartTable(f.model.Nodes);
  for (std::uint32_t n : numbers) {
    zeb::KNode node;
    node.Number = n;
    f.model.AppendNode(node, 0);
  }
  std::uniform_int_distribution<std::size_t> pick(0, joints - 1);
  const std::size_t elements = 2 * joints;
  f.endNumbers.reserve(2 * elements);
  for (std::size_t e = 0; e < elements; ++e) {
    f.endNumbers.push_back(numbers[pick(rng)]);
    f.endNumbers.push_back(numbers[pick(rng)]);
  }
  return f;
}

void BM_EndJointLookup(benchmark::State& state) {
  const auto joints = static_cast<std::size_t>(state.range(0));
  Frame f = MakeFrame(joints);
  for (auto _ : state) {
    // A fresh opening: the index is built from nothing within the timing.
    f.model.InvalidateLookups();
    std::size_t sum = 0;
    for (std::uint32_t number : f.endNumbers) {
      zeb::NodeLookup hit = zeb::FindNodeIndex(f.model, number);
      if (!hit.found) state.SkipWithError("an end joint was not found");
      sum += hit.index;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["elements"] = static_cast<double>(2 * joints);
  // Time per lookup, index build included: flat when the growth is linear.
  state.counters["per_lookup"] = benchmark::Counter(
      static_cast<double>(f.endNumbers.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_EndJointLookup)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
