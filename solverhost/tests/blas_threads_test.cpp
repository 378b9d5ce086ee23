// The engine's thread count comes from the environment's thread variables or
// the machine's cores, is chosen without measuring anything, and the dense
// kernels run on one thread whatever the environment says: the results do
// not change with the variables and the log says how many threads ran and
// why.

#include "solverhost/blas_threads.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "solverhost/tests/engine_test_support.h"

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

// Sets (or, given nullopt, removes) an environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* v = std::getenv(name)) before_ = v;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (before_) {
      setenv(name_, before_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(BlasThreads, TheEngineThreadCountFollowsTheThreadVariablesOrElseTheCores) {
  struct Case {
    std::optional<std::string> omp, openblas;
    int threads;  // 0: the machine's cores
    const char* source;
  } cases[] = {
      {std::nullopt, std::nullopt, 0, "the machine's cores"},
      {"3", std::nullopt, 3, "OMP_NUM_THREADS"},
      {"8,2", "5", 8, "OMP_NUM_THREADS"},  // nested counts: the outer one
      {std::nullopt, "2", 2, "OPENBLAS_NUM_THREADS"},
      {"0", "4", 4, "OPENBLAS_NUM_THREADS"},  // no count in the first: the second
      {"many", std::nullopt, 0, "the machine's cores"},
  };
  for (const Case& c : cases) {
    ScopedEnv omp("OMP_NUM_THREADS", c.omp);
    ScopedEnv openblas("OPENBLAS_NUM_THREADS", c.openblas);
    const EngineThreadCount n = EngineThreads();
    EXPECT_EQ(n.threads, c.threads ? c.threads : MachineCores()) << c.omp.value_or("-") << " " << c.openblas.value_or("-");
    EXPECT_EQ(n.source, c.source) << c.omp.value_or("-") << " " << c.openblas.value_or("-");
  }
}

TEST(BlasThreads, ChoosingTheThreadCountWaitsForNothing) {
  // A look at the idle cores used to sleep 60 ms for every analysis; twenty
  // choices now take well under one such sleep.
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 20; ++i) EXPECT_GE(EngineThreads().threads, 1);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(20));
}

TEST(BlasThreads, TheCountIsSetForTheScopeAndPutBackAfter) {
  const int before = BlasThreadCount();
  if (before == 0) GTEST_SKIP() << "the BLAS in use has no thread count";
  {
    ScopedBlasThreads one(1);
    EXPECT_EQ(one.threads(), 1);
    EXPECT_EQ(BlasThreadCount(), 1);
  }
  EXPECT_EQ(BlasThreadCount(), before);
}

TEST(BlasThreads, TheKernelsRunOnOneThreadEvenWhenTheEnvironmentNamesACount) {
  if (BlasThreadCount() == 0) GTEST_SKIP() << "the BLAS in use has no thread count";
  ScopedEnv omp("OMP_NUM_THREADS", "8");
  ScopedEnv openblas("OPENBLAS_NUM_THREADS", "8");
  ScopedBlasThreads one(1);
  EXPECT_EQ(one.threads(), 1);
  EXPECT_EQ(BlasThreadCount(), 1);
}

// A 12 x 12 x 6 brick block on its base, pushed sideways and down at the top
// corner: big enough for supernodes of a few hundred columns, whose dense
// updates the threaded BLAS would split among its threads.
std::string PushedBlock() {
  testing::BrickMesh mesh{12, 12, 6, 12, 12, 6};
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\n"
    << "MATERIAL\nNAME=BT   IDES=C   M=0    W=0\nT=0  E=2000000  U=0.2  A=.0000117\n\n"
    << mesh.Joints() << "RESTRAINT\n";
  for (int j = 0; j <= 12; ++j)
    for (int i = 0; i <= 12; ++i) t << "ADD=" << mesh.Node(i, j, 0) << "  DOF=U1,U2,U3\n";
  t << mesh.Solids("BT") << "LOAD\nNAME=LOAD1 SW=0  CSYS=0\nTYPE=FORCE\n"
    << "ADD=" << mesh.Node(12, 12, 6) << "  UX=10  UZ=-25\n"
    << "ADD=" << mesh.Node(0, 12, 6) << "  UY=7\nEND\n";
  return t.str();
}

bool LogSays(const testing::Solved& s, const std::string& line) {
  for (const auto& l : s.log.lines)
    if (l == line) return true;
  return false;
}

TEST(BlasThreads, TheResultsAreTheSameDigitsWithOrWithoutTheThreadVariables) {
  const std::string text = PushedBlock();
  testing::Solved plain, withCount;
  {
    ScopedEnv omp("OMP_NUM_THREADS", std::nullopt);
    ScopedEnv openblas("OPENBLAS_NUM_THREADS", std::nullopt);
    plain = testing::SolveText(text);
  }
  {
    ScopedEnv omp("OMP_NUM_THREADS", "8");
    withCount = testing::SolveText(text);
  }
  ASSERT_TRUE(plain.ok);
  ASSERT_TRUE(withCount.ok);
  const int cores = MachineCores();
  EXPECT_TRUE(LogSays(plain, "Factorization on " + std::to_string(cores) + (cores == 1 ? " thread" : " threads") +
                                 " (the machine's cores)."));
  EXPECT_TRUE(LogSays(withCount, "Factorization on 8 threads (OMP_NUM_THREADS)."));
  int differing = 0;
  for (size_t j = 1; j < plain.model.joints.size(); ++j)
    for (int d = 0; d < 6; ++d) differing += plain.results.displacement[1][j][d] != withCount.results.displacement[1][j][d];
  EXPECT_EQ(differing, 0) << "displacement terms that differ";
}

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Processor time of every thread but the calling one.
double OtherThreadsCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

// Waits (at most 3 s) until the other threads use no processor for 50 ms: a
// maths library's pool started by an earlier run spins a while before it
// sleeps, longer on a loaded machine, and that is not this run's doing.
void WaitForOtherThreadsToSleep() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < end) {
    const double before = OtherThreadsCpuSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (OtherThreadsCpuSeconds() - before < 0.001) return;
  }
}

TEST(BlasThreads, AOneThreadRunKeepsEveryOtherThreadIdle) {
  ScopedEnv omp("OMP_NUM_THREADS", "1");
  const std::string text = PushedBlock();
  // A first run lets any thread still spinning after earlier tests go to sleep.
  ASSERT_TRUE(testing::SolveText(text).ok);
  WaitForOtherThreadsToSleep();
  const double others0 = OtherThreadsCpuSeconds();
  const testing::Solved s = testing::SolveText(text);
  const double others = OtherThreadsCpuSeconds() - others0;
  ASSERT_TRUE(s.ok);
  EXPECT_TRUE(LogSays(s, "Factorization on 1 thread (OMP_NUM_THREADS)."));
  // The process's processor time is the calling thread's: no helper thread
  // computed, spun or yielded (20 ms: a margin for the system's accounting).
  EXPECT_LT(others, 0.020) << "seconds of processor time in other threads";
}

}  // namespace
}  // namespace zeb
