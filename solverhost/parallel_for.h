#pragma once

// Plain thread helpers of the engine: loops whose iterations touch disjoint
// data, so no result depends on which thread ran what.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "solverhost/blas_threads.h"

namespace zeb {

// Runs body(i) for i in [0, n) on the engine's threads; on one, in the
// caller alone.
template <class F>
void ParallelFor(size_t n, F body) {
  const unsigned threads = static_cast<unsigned>(std::clamp(EngineThreads().threads, 1, 16));
  if (n < 256 || threads == 1) {
    for (size_t i = 0; i < n; ++i) body(i);
    return;
  }
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (;;) {
        size_t begin = next.fetch_add(64);
        if (begin >= n) break;
        size_t end = std::min(n, begin + 64);
        for (size_t i = begin; i < end; ++i) body(i);
      }
    });
  }
  for (auto& th : pool) th.join();
}

}  // namespace zeb
