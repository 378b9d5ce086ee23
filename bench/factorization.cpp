// The engine's numeric factorization alone, ours against the sparse library's
// own, on the stiffness of the brick mesh on springs that bench_solver solves
// (nx x ny x nz bricks from ZEB_BENCH_MESH, default 30x30x10), ordered as the
// engine orders it (nested dissection of the joint graph). Both factor the
// same symbolic analysis, alternating in every repetition (ZEB_BENCH_REPS,
// default 3) with the threads the engine would give them (EngineThreads);
// their solves must agree to 1e-9 of the largest displacement or the run is
// reported as an error. Beside them in every repetition, a square dgemm of
// the BLAS the engine links (n = ZEB_BENCH_DGEMM_N, default 2500, on the same
// thread count) gives the rate the machine reaches in the same minutes: the
// factorization's GFLOP/s read against it say how much of the peak the
// engine gets; ours is read against the dgemm of its own repetition, as the
// rate of a shared machine drifts from one minute to the next. Ours then
// factors the same matrix again into the factor it has just filled: the
// first time, every page of the factor's values is written for the first
// time, and a virtual machine can take from 0.1 to 0.9 s on eight threads to
// give 2 GB (60 x 60 x 20); the second time tells the arithmetic apart from
// that, as the dgemm's own arrays are written before it is timed. Counters:
// median seconds and GFLOP/s of each, the dgemm's median GFLOP/s and ours as
// a percentage of it (the median of the repetitions' ratios), the same for
// the second factorization, the factor's terms, the flops and the load
// average at the start.

#include <benchmark/benchmark.h>
#include <cblas.h>
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "solverhost/blas_threads.h"
#include "solverhost/fe_elements.h"
#include "solverhost/supernodal_cholesky.h"

namespace {

struct Stiffness {
  int n = 0;
  std::vector<int> p, i, order;
  std::vector<double> x;
};

// 3 equations a joint (i, j, k), joint number i + (nx+1)(j + (ny+1)k); the
// bottom joints on springs, as the benchmark's model file has them.
Stiffness BrickMesh(int nx, int ny, int nz) {
  const double dx = 0.25, dy = 0.25, dz = 0.1;
  auto joint = [&](int a, int b, int c) { return a + (nx + 1) * (b + (ny + 1) * c); };
  const int joints = (nx + 1) * (ny + 1) * (nz + 1);
  zeb::SolidGeometry g;
  for (int k = 0; k < 8; ++k) g.x[k] = Eigen::Vector3d((k >> 1 & 1) * dx, (k >> 2 & 1) * dy, (k & 1) * dz);
  zeb::Mat24 ke;
  zeb::SolidStiffness(g, 2650000, 0.2, true, ke);
  // Columns as sorted rows; every brick is the same, so its matrix is added
  // at each position.
  std::vector<std::vector<int>> adj(joints);
  for (int c = 0; c < nz; ++c)
    for (int b = 0; b < ny; ++b)
      for (int a = 0; a < nx; ++a)
        for (int u = 0; u < 8; ++u)
          for (int v = 0; v < 8; ++v)
            adj[joint(a + (u >> 1 & 1), b + (u >> 2 & 1), c + (u & 1))].push_back(
                joint(a + (v >> 1 & 1), b + (v >> 2 & 1), c + (v & 1)));
  Stiffness s;
  s.n = 3 * joints;
  s.p.assign(s.n + 1, 0);
  for (auto& l : adj) {
    std::sort(l.begin(), l.end());
    l.erase(std::unique(l.begin(), l.end()), l.end());
  }
  for (int j = 0; j < joints; ++j)
    for (int d = 0; d < 3; ++d) {
      for (int q : adj[j])
        if (q < j)
          for (int e = 0; e < 3; ++e) s.i.push_back(3 * q + e);
      for (int e = 0; e <= d; ++e) s.i.push_back(3 * j + e);
      s.p[3 * j + d + 1] = static_cast<int>(s.i.size());
    }
  s.x.assign(s.i.size(), 0.0);
  auto at = [&](int r, int c) -> double& {
    auto b = s.i.begin() + s.p[c], e = s.i.begin() + s.p[c + 1];
    return s.x[std::lower_bound(b, e, r) - s.i.begin()];
  };
  for (int c = 0; c < nz; ++c)
    for (int b = 0; b < ny; ++b)
      for (int a = 0; a < nx; ++a) {
        int dof[24];
        for (int u = 0; u < 8; ++u)
          for (int d = 0; d < 3; ++d) dof[3 * u + d] = 3 * joint(a + (u >> 1 & 1), b + (u >> 2 & 1), c + (u & 1)) + d;
        for (int u = 0; u < 24; ++u)
          for (int v = 0; v < 24; ++v)
            if (dof[u] <= dof[v]) at(dof[u], dof[v]) += ke(u, v);
      }
  for (int b = 0; b <= ny; ++b)
    for (int a = 0; a <= nx; ++a) {
      const int j = joint(a, b, 0);
      at(3 * j, 3 * j) += 300;
      at(3 * j + 1, 3 * j + 1) += 300;
      at(3 * j + 2, 3 * j + 2) += 2000;
    }
  // Nested dissection of the joint graph, each joint's equations together.
  std::vector<int> gp(joints + 1, 0), gi;
  for (int j = 0; j < joints; ++j) {
    for (int q : adj[j])
      if (q <= j) gi.push_back(q);
    gp[j + 1] = static_cast<int>(gi.size());
  }
  cholmod_common cc;
  cholmod_start(&cc);
  cholmod_sparse gr{};
  gr.nrow = gr.ncol = joints;
  gr.nzmax = gi.size();
  gr.p = gp.data();
  gr.i = gi.data();
  gr.stype = 1;
  gr.itype = CHOLMOD_INT;
  gr.xtype = CHOLMOD_PATTERN;
  gr.dtype = CHOLMOD_DOUBLE;
  gr.sorted = 1;
  gr.packed = 1;
  std::vector<int> jp(joints);
  cholmod_metis(&gr, nullptr, 0, 1, jp.data(), &cc);
  cholmod_finish(&cc);
  for (int q : jp)
    for (int d = 0; d < 3; ++d) s.order.push_back(3 * q + d);
  return s;
}

double Seconds(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Square matrices of order n, multiplied with the BLAS on the given threads
// for at least a second (one product at least); returns GFLOP/s.
struct Dgemm {
  int n;
  std::vector<double> a, b, c;
  explicit Dgemm(int order) : n(order), a(std::size_t(n) * n), b(a.size()), c(a.size()) {
    for (std::size_t e = 0; e < a.size(); ++e) {
      a[e] = 1.0 + static_cast<double>(e % 7) / 7;
      b[e] = 1.0 - static_cast<double>(e % 5) / 11;
    }
  }
  void Once() {
    cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, n, n, n, 1.0, a.data(), n, b.data(), n, 0.0, c.data(), n);
  }
  double GFlops(int threads) {
    const zeb::ScopedBlasThreads blas(threads);
    const auto t0 = std::chrono::steady_clock::now();
    int products = 0;
    do {
      Once();
      ++products;
    } while (Seconds(t0) < 1.0);
    return 2.0 * n * n * static_cast<double>(n) * products / Seconds(t0) / 1e9;
  }
};

void BM_Factorization(benchmark::State& state) {
  int nx = 30, ny = 30, nz = 10, reps = 3;
  if (const char* s = std::getenv("ZEB_BENCH_MESH")) std::sscanf(s, "%dx%dx%d", &nx, &ny, &nz);
  if (const char* s = std::getenv("ZEB_BENCH_REPS")) reps = std::max(1, std::atoi(s));
  // Threads for both instead of the engine's count (to see how each scales).
  const int threads = std::getenv("ZEB_BENCH_THREADS") ? std::atoi(std::getenv("ZEB_BENCH_THREADS")) : 0;
  double load = 0;
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0;
    std::fclose(f);
  }
  Stiffness k = BrickMesh(nx, ny, nz);
  cholmod_sparse a{};
  a.nrow = a.ncol = k.n;
  a.nzmax = k.x.size();
  a.p = k.p.data();
  a.i = k.i.data();
  a.x = k.x.data();
  a.stype = 1;
  a.itype = CHOLMOD_INT;
  a.xtype = CHOLMOD_REAL;
  a.dtype = CHOLMOD_DOUBLE;
  a.sorted = 1;
  a.packed = 1;
  omp_set_max_active_levels(0);  // as the engine runs the library
  const char* only = std::getenv("ZEB_BENCH_ONLY");  // "0": the library's alone, "1": ours alone (profiling)
  std::vector<double> oldS, newS, againS, dgemmRate, pct, againPct;
  double flops = 0, lnz = 0, disagreement = 0;
  const int dgemmN = std::getenv("ZEB_BENCH_DGEMM_N") ? std::max(1, std::atoi(std::getenv("ZEB_BENCH_DGEMM_N"))) : 2500;
  const int cores = threads > 0 ? threads : zeb::EngineThreads().threads;
  Dgemm dgemm(dgemmN);
  if (!only) {
    const zeb::ScopedBlasThreads blas(cores);
    dgemm.Once();  // the BLAS starts its threads outside the timing
  }
  for (auto _ : state) {
    for (int r = 0; r < reps; ++r) {
      if (!only) dgemmRate.push_back(dgemm.GFlops(cores));
      std::vector<double> answers[2];
      for (int which = 0; which < 2; ++which) {
        if (only && *only - '0' != which) continue;
        cholmod_common c;
        cholmod_start(&c);
        c.print = 0;
        c.nmethods = 1;
        c.method[0].ordering = CHOLMOD_GIVEN;
        c.postorder = 1;
        c.supernodal = CHOLMOD_SUPERNODAL;
        cholmod_factor* l = cholmod_analyze_p(&a, k.order.data(), nullptr, 0, &c);
        const zeb::ScopedBlasThreads blas(cores);
        const auto t0 = std::chrono::steady_clock::now();
        bool ok = which == 0 ? cholmod_factorize(&a, l, &c) && c.status == CHOLMOD_OK
                             : zeb::FactorSupernodal(a, l, c, cores);
        (which == 0 ? oldS : newS).push_back(Seconds(t0));
        flops = c.fl;
        lnz = c.lnz;
        if (!ok) state.SkipWithError(which == 0 ? "the library's factorization failed" : "ours failed");
        if (which == 1 && ok) {
          const auto t1 = std::chrono::steady_clock::now();
          if (!zeb::FactorSupernodal(a, l, c, cores)) state.SkipWithError("ours failed the second time");
          againS.push_back(Seconds(t1));
          if (!dgemmRate.empty()) {
            pct.push_back(100 * flops / newS.back() / 1e9 / dgemmRate.back());
            againPct.push_back(100 * flops / againS.back() / 1e9 / dgemmRate.back());
          }
        }
        cholmod_dense* b = cholmod_ones(k.n, 1, CHOLMOD_REAL, &c);
        cholmod_dense* x = cholmod_solve(CHOLMOD_A, l, b, &c);
        answers[which].assign(static_cast<double*>(x->x), static_cast<double*>(x->x) + k.n);
        cholmod_free_dense(&b, &c);
        cholmod_free_dense(&x, &c);
        cholmod_free_factor(&l, &c);
        cholmod_finish(&c);
      }
      double scale = 0, worst = 0;
      if (only) continue;
      for (int e = 0; e < k.n; ++e) {
        scale = std::max(scale, std::abs(answers[0][e]));
        worst = std::max(worst, std::abs(answers[0][e] - answers[1][e]));
      }
      disagreement = std::max(disagreement, worst / scale);
    }
  }
  if (disagreement > 1e-9) state.SkipWithError("the two factorizations' solves differ by more than 1e-9");
  state.counters["old_s"] = Median(oldS);
  state.counters["new_s"] = Median(newS);
  state.counters["old_GFLOPs"] = flops / Median(oldS) / 1e9;
  state.counters["new_GFLOPs"] = flops / Median(newS) / 1e9;
  state.counters["again_s"] = Median(againS);
  state.counters["again_GFLOPs"] = flops / Median(againS) / 1e9;
  if (!dgemmRate.empty()) {
    state.counters["dgemm_GFLOPs"] = Median(dgemmRate);
    state.counters["new_pct_of_dgemm"] = Median(pct);
    state.counters["again_pct_of_dgemm"] = Median(againPct);
    state.counters["dgemm_n"] = dgemmN;
  }
  state.counters["GFLOP"] = flops / 1e9;
  state.counters["lnz_M"] = lnz / 1e6;
  state.counters["differs"] = disagreement;
  state.counters["load"] = load;
}

BENCHMARK(BM_Factorization)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
