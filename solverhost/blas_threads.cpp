#include "solverhost/blas_threads.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace zeb {
namespace {

struct CpuTimes {
  unsigned long long idle = 0, total = 0;
};

bool ReadCpuTimes(CpuTimes& t) {
  std::FILE* f = std::fopen("/proc/stat", "r");
  if (!f) return false;
  unsigned long long v[10] = {};
  const int n = std::fscanf(f, "cpu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3],
                            &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
  std::fclose(f);
  if (n < 4) return false;
  t = {};
  for (int k = 0; k < n && k < 8; ++k) t.total += v[k];  // guest times are inside user and nice
  t.idle = v[3] + (n > 4 ? v[4] : 0);                  // idle and waiting for I/O
  return true;
}

using SetThreads = void (*)(int);
using GetThreads = int (*)();

// The BLAS is already loaded by the factorization library; look it up there
// without loading anything new.
void* LoadedBlas() {
  for (const char* name : {"libblas.so.3", "libopenblas.so.0"}) {
    if (void* h = dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) return h;
  }
  return nullptr;
}

}  // namespace

int MachineCores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

int IdleCores() {
  const int cores = MachineCores();
  CpuTimes a, b;
  if (!ReadCpuTimes(a)) return cores;
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  if (!ReadCpuTimes(b) || b.total <= a.total) return cores;
  const double idle = static_cast<double>(b.idle - a.idle) / static_cast<double>(b.total - a.total);
  // Rounded up: a core that is idle more than half the time is worth a thread.
  return std::clamp(static_cast<int>(idle * cores + 0.5), 1, cores);
}

ScopedBlasThreads::ScopedBlasThreads(int threads) : threads_(std::max(1, threads)) {
  if (std::getenv("OPENBLAS_NUM_THREADS") || std::getenv("OMP_NUM_THREADS")) return;
  void* h = LoadedBlas();
  if (!h) return;
  auto set = reinterpret_cast<SetThreads>(dlsym(h, "openblas_set_num_threads"));
  auto get = reinterpret_cast<GetThreads>(dlsym(h, "openblas_get_num_threads"));
  dlclose(h);
  if (!set || !get) return;
  previous_ = get();
  set(threads_);
  set_ = true;
}

ScopedBlasThreads::~ScopedBlasThreads() {
  if (!set_) return;
  if (void* h = LoadedBlas()) {
    if (auto set = reinterpret_cast<SetThreads>(dlsym(h, "openblas_set_num_threads"))) set(previous_);
    dlclose(h);
  }
}

}  // namespace zeb
