#include "solverhost/blas_threads.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace zeb {
namespace {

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

EngineThreadCount EngineThreads() {
  for (const char* name : {"OMP_NUM_THREADS", "OPENBLAS_NUM_THREADS"}) {
    const char* v = std::getenv(name);
    if (!v) continue;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);  // OpenMP allows a list ("8,2"): its first is the outer count
    if (end != v && n > 0) return {static_cast<int>(std::min<long>(n, 1024)), name};
  }
  return {MachineCores(), "the machine's cores"};
}

ScopedBlasThreads::ScopedBlasThreads(int threads) : threads_(std::max(1, threads)) {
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
