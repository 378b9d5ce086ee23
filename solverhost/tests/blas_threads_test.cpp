// The factorization's BLAS thread count: taken from the idle cores and put
// back afterwards, so that a second analysis in the same program starts as
// the first did.

#include "solverhost/blas_threads.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace zeb {
namespace {

int BlasThreadCount() {
  void* h = dlopen("libblas.so.3", RTLD_LAZY | RTLD_NOLOAD);
  if (!h) return 0;
  auto get = reinterpret_cast<int (*)()>(dlsym(h, "openblas_get_num_threads"));
  const int n = get ? get() : 0;
  dlclose(h);
  return n;
}

TEST(BlasThreads, IdleCoresAreAtLeastOneAndNoMoreThanTheMachineHas) {
  const int n = IdleCores();
  EXPECT_GE(n, 1);
  EXPECT_LE(n, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

TEST(BlasThreads, TheCountIsSetForTheScopeAndPutBackAfter) {
  if (std::getenv("OPENBLAS_NUM_THREADS") || std::getenv("OMP_NUM_THREADS")) GTEST_SKIP() << "count chosen by the user";
  const int before = BlasThreadCount();
  if (before == 0) GTEST_SKIP() << "the BLAS in use has no thread count";
  {
    ScopedBlasThreads one(1);
    EXPECT_EQ(one.threads(), 1);
    EXPECT_EQ(BlasThreadCount(), 1);
  }
  EXPECT_EQ(BlasThreadCount(), before);
}

}  // namespace
}  // namespace zeb
