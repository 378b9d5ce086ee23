#include "solverhost/supernodal_cholesky.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <queue>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>


#include "core/large_pages.h"
#include "solverhost/blas_threads.h"

extern "C" {
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
            const int* ldc, std::size_t, std::size_t);
void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha, const double* a,
            const int* lda, const double* beta, double* c, const int* ldc, std::size_t, std::size_t);
void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
            const double* alpha, const double* a, const int* lda, double* b, const int* ldb, std::size_t, std::size_t,
            std::size_t, std::size_t);
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info, std::size_t);
}

namespace zeb {
namespace {

// Columns of a supernode are updated, factored and shared out among threads in
// blocks; the trailing rows are solved in blocks of kRowBlock. Both depend on
// nothing but the matrix, which keeps the digits fixed. A wider block makes
// each update a product of more terms for every value it reads and writes
// (one thread factored the 60 x 60 x 20 brick mesh at 29 GFLOP/s in blocks
// of 64, 35 in blocks of 192) but leaves fewer blocks to share out, which
// made the 30 x 30 x 10 mesh 18 % slower on eight threads: a supernode takes
// the wide blocks only when it has eight of them or more.
constexpr int kNarrowBlock = 64;
constexpr int kWideBlock = 192;
constexpr int kWideFrom = 8 * kWideBlock;
constexpr int kRowBlock = 256;

// c (m x n, leading dimension ldc) = alpha a b' + beta c, a m x k, b n x k.
void Gemm(int m, int n, int k, double alpha, const double* a, int lda, const double* b, int ldb, double beta,
          double* c, int ldc) {
  if (m <= 0 || n <= 0) return;
  dgemm_("N", "T", &m, &n, &k, &alpha, a, &lda, b, &ldb, &beta, c, &ldc, 1, 1);
}

// Lower triangle of c (n x n) = alpha a a' + beta c, a n x k.
void Syrk(int n, int k, double alpha, const double* a, int lda, double beta, double* c, int ldc) {
  if (n <= 0) return;
  dsyrk_("L", "N", &n, &k, &alpha, a, &lda, &beta, c, &ldc, 1, 1);
}

// Threads that sleep between jobs (never spin), the caller taking part. A job
// is over when its last task is: a worker that the system has not given a
// turn by then is not waited for, else on a busy machine every one of the
// thousands of jobs would last until the slowest thread got a turn.
class Workers {
 public:
  explicit Workers(int count) {
    try {
      for (int w = 1; w < count; ++w) threads_.emplace_back([this, w] { Loop(w); });
    } catch (const std::system_error&) {
      // Fewer threads than asked: those there are do the work.
    }
  }
  ~Workers() {
    {
      std::lock_guard<std::mutex> lock(mu_);
      stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  int size() const { return static_cast<int>(threads_.size()) + 1; }

  // fn(task, worker) for every task in [0, tasks); returns when all are done.
  void Run(int tasks, const std::function<void(int, int)>& fn) {
    if (tasks <= 0) return;
    if (threads_.empty() || tasks == 1) {
      for (int t = 0; t < tasks; ++t) fn(t, 0);
      return;
    }
    const auto job = std::make_shared<Job>(fn, tasks);
    {
      std::lock_guard<std::mutex> lock(mu_);
      job_ = job;
      ++generation_;
    }
    wake_.notify_all();
    Work(*job, 0);
    std::unique_lock<std::mutex> lock(mu_);
    done_.wait(lock, [&] { return job->finished == tasks; });
  }

 private:
  // A worker that wakes late holds on to the job it was woken for: it finds
  // every task taken and never calls fn, which may be gone by then.
  struct Job {
    Job(const std::function<void(int, int)>& f, int n) : fn(f), tasks(n) {}
    const std::function<void(int, int)>& fn;
    const int tasks;
    std::atomic<int> next{0};
    int finished = 0;  // under mu_
  };

  void Work(Job& job, int w) {
    int ran = 0;
    for (int t; (t = job.next.fetch_add(1)) < job.tasks; ++ran) job.fn(t, w);
    if (ran == 0) return;
    std::lock_guard<std::mutex> lock(mu_);
    job.finished += ran;
    if (job.finished == job.tasks) done_.notify_one();
  }

  void Loop(int w) {
    unsigned seen = 0;
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock<std::mutex> lock(mu_);
        wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
        if (stop_) return;
        seen = generation_;
        job = job_;
      }
      Work(*job, w);
    }
  }

  std::mutex mu_;
  std::condition_variable wake_, done_;
  std::shared_ptr<Job> job_;
  unsigned generation_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

class Factorization {
 public:
  Factorization(const cholmod_sparse& a, cholmod_factor* l, Workers& workers)
      : n_(static_cast<int>(l->n)),
        nsuper_(static_cast<int>(l->nsuper)),
        super_(static_cast<const int*>(l->super)),
        pi_(static_cast<const int*>(l->pi)),
        px_(static_cast<const int*>(l->px)),
        ls_(static_cast<const int*>(l->s)),
        lx_(static_cast<double*>(l->x)) {
    LowerPermuted(a, static_cast<const int*>(l->Perm), workers);
  }

  // The supernodal elimination tree and the lists of the supernodes that
  // update each one; false when the layout is not the one expected.
  bool Prepare() {
    parent_.assign(nsuper_, -1);
    std::vector<int> superOf(n_);
    for (int s = 0; s < nsuper_; ++s) {
      if (super_[s + 1] <= super_[s]) return false;
      for (int j = super_[s]; j < super_[s + 1]; ++j) superOf[j] = s;
    }
    if (super_[nsuper_] != n_) return false;
    std::vector<int> count(nsuper_ + 1, 0);
    // Each supernode's rows: its own columns first, then rising rows below.
    for (int s = 0; s < nsuper_; ++s) {
      const int ncol = super_[s + 1] - super_[s], p0 = pi_[s], p1 = pi_[s + 1];
      if (p1 - p0 < ncol || static_cast<long>(px_[s + 1]) - px_[s] != static_cast<long>(p1 - p0) * ncol)
        return false;
      for (int k = 0; k < ncol; ++k)
        if (ls_[p0 + k] != super_[s] + k) return false;
      for (int p = p0 + ncol; p < p1; ++p) {
        if (ls_[p] < 0 || ls_[p] >= n_ || ls_[p] <= ls_[p - 1]) return false;
        const int t = superOf[ls_[p]];
        if (p == p0 + ncol) parent_[s] = t;
        if (p == p0 + ncol || t != superOf[ls_[p - 1]]) ++count[t + 1];
      }
      if (parent_[s] >= 0 && parent_[s] <= s) return false;
      maxRows_ = std::max(maxRows_, p1 - p0);
    }
    for (int s = 0; s < nsuper_; ++s) count[s + 1] += count[s];
    updStart_ = count;
    upd_.resize(count[nsuper_]);
    for (int d = 0; d < nsuper_; ++d) {
      const int ncol = super_[d + 1] - super_[d];
      for (int p = pi_[d] + ncol; p < pi_[d + 1]; ++p) {
        const int t = superOf[ls_[p]];
        if (p == pi_[d] + ncol || t != superOf[ls_[p - 1]]) upd_[count[t]++] = {d, p};
      }
    }
    return true;
  }

  // Supernodes first..last in rising order on one worker.
  bool FactorRange(int first, int last, int worker) {
    for (int s = first; s <= last; ++s) {
      if (failed_.load(std::memory_order_relaxed)) return false;
      for (int b = 0; b < Blocks(s); ++b) Gather(s, b, work_[worker]);
      for (int k = 0; k < Blocks(s); ++k) {
        if (!FactorDiagonal(s, k)) return false;
        for (int r = 0; r < RowBlocks(s, k); ++r) SolveRows(s, k, r);
        for (int b = k + 1; b < Blocks(s); ++b) UpdateTrailing(s, k, b);
      }
    }
    return true;
  }

  bool FactorAll(Workers& workers) {
    const int threads = workers.size();
    int widest = 0;
    for (int s = 0; s < nsuper_; ++s) widest = std::max(widest, Width(s));
    work_.resize(threads);
    workers.Run(threads, [&](int t, int) {
      work_[t].map.assign(n_, -1);
      work_[t].c.resize(static_cast<std::size_t>(maxRows_) * widest);
    });
    if (threads == 1) return FactorRange(0, nsuper_ - 1, 0);

    // Subtrees: the heaviest one is replaced by its children (its root moves
    // to the top) until none holds more than half a thread's share.
    std::vector<double> weight(nsuper_, 0.0);
    std::vector<int> first(nsuper_);
    std::vector<std::vector<int>> children(nsuper_);
    std::vector<int> roots, size(nsuper_, 1);
    for (int s = 0; s < nsuper_; ++s) first[s] = s;
    for (int s = 0; s < nsuper_; ++s) {
      const double ncol = super_[s + 1] - super_[s], nrow = pi_[s + 1] - pi_[s];
      for (int k = 0; k < ncol; ++k) weight[s] += (nrow - k) * (nrow - k);
      if (parent_[s] < 0) {
        roots.push_back(s);
      } else {
        weight[parent_[s]] += weight[s];
        first[parent_[s]] = std::min(first[parent_[s]], first[s]);
        size[parent_[s]] += size[s];
        children[parent_[s]].push_back(s);
      }
    }
    // A subtree must be the run of supernodes just below its root.
    for (int s = 0; s < nsuper_; ++s)
      if (s - first[s] + 1 != size[s]) return FactorRange(0, nsuper_ - 1, 0);
    std::priority_queue<std::pair<double, int>> heap;
    double inHeap = 0;
    for (int r : roots) {
      heap.push({weight[r], r});
      inHeap += weight[r];
    }
    std::vector<int> top;
    while (!heap.empty()) {
      const auto [w, s] = heap.top();
      if (children[s].empty() || (w <= inHeap / (2.0 * threads) && heap.size() >= static_cast<size_t>(threads)))
        break;
      heap.pop();
      inHeap -= w;
      top.push_back(s);
      for (int c : children[s]) {
        heap.push({weight[c], c});
        inHeap += weight[c];
      }
    }
    std::vector<int> subtrees;
    for (; !heap.empty(); heap.pop()) subtrees.push_back(heap.top().second);  // heaviest first
    std::sort(top.begin(), top.end());

    workers.Run(static_cast<int>(subtrees.size()), [&](int t, int w) {
      const int r = subtrees[t];
      if (!FactorRange(first[r], r, w)) failed_ = true;
    });
    if (failed_) return false;

    // The top in waves: a supernode comes in the wave after its last child's,
    // and the blocks of a whole wave are shared out together, so that
    // independent supernodes up there are worked on at once too.
    std::vector<int> level(nsuper_, -1);
    std::vector<std::vector<int>> waves;
    for (int s : top) {
      level[s] = 0;
      for (int c : children[s]) level[s] = std::max(level[s], level[c] + 1);
      if (level[s] >= static_cast<int>(waves.size())) waves.resize(level[s] + 1);
      waves[level[s]].push_back(s);
    }
    for (const auto& wave : waves)
      if (!FactorWave(wave, workers)) return false;
    return true;
  }

 private:
  struct Update {
    int d;  // the supernode that updates
    int p;  // position in the row indices of its first row in the updated one
  };
  struct Work {
    std::vector<int> map;  // row -> position in the supernode `mapOf`
    int mapOf = -1;
    std::vector<double> c;
  };

  // Lower triangle of P A P' in compressed columns, from A's upper triangle.
  // A's columns are cut into one range a thread, of about equal terms; each
  // range counts its terms in every column, then writes them after those of
  // the ranges before it: the layout one pass over all the columns gives.
  void LowerPermuted(const cholmod_sparse& a, const int* perm, Workers& workers) {
    const int* ap = static_cast<const int*>(a.p);
    const int* ai = static_cast<const int*>(a.i);
    const double* ax = static_cast<const double*>(a.x);
    std::vector<int> pinv(n_);
    for (int k = 0; k < n_; ++k) pinv[perm ? perm[k] : k] = k;
    const int parts = workers.size();
    std::vector<int> from(parts + 1, n_);
    for (int t = 0; t < parts; ++t)
      from[t] = static_cast<int>(std::lower_bound(ap, ap + n_, static_cast<long>(ap[n_]) * t / parts) - ap);
    // next[t][c]: where range t writes its next term of column c.
    std::vector<std::vector<int>> next(parts);
    workers.Run(parts, [&](int t, int) {
      next[t].assign(n_, 0);
      for (int j = from[t]; j < from[t + 1]; ++j)
        for (int q = ap[j]; q < ap[j + 1]; ++q)
          if (ai[q] <= j) ++next[t][std::min(pinv[ai[q]], pinv[j])];
    });
    cp_.assign(n_ + 1, 0);
    for (int c = 0; c < n_; ++c) {
      int at = cp_[c];
      for (auto& range : next) {
        const int count = range[c];
        range[c] = at;
        at += count;
      }
      cp_[c + 1] = at;
    }
    // Written whole below, on every thread: no zeros first.
    ci_.reset(new int[cp_[n_]]);
    cx_.reset(new double[cp_[n_]]);
    AdviseLargePages(ci_.get(), sizeof(int) * cp_[n_]);
    AdviseLargePages(cx_.get(), sizeof(double) * cp_[n_]);
    workers.Run(parts, [&](int t, int) {
      for (int j = from[t]; j < from[t + 1]; ++j)
        for (int q = ap[j]; q < ap[j + 1]; ++q) {
          if (ai[q] > j) continue;
          const int r = pinv[ai[q]], c = pinv[j];
          const int at = next[t][std::min(r, c)]++;
          ci_[at] = std::max(r, c);
          cx_[at] = ax[q];
        }
    });
  }

  void MapRows(Work& w, int s) {
    if (w.mapOf == s) return;
    for (int p = pi_[s]; p < pi_[s + 1]; ++p) w.map[ls_[p]] = p - pi_[s];
    w.mapOf = s;
  }

  int Width(int s) const { return super_[s + 1] - super_[s] >= kWideFrom ? kWideBlock : kNarrowBlock; }
  int Blocks(int s) const { return (super_[s + 1] - super_[s] + Width(s) - 1) / Width(s); }
  // Row blocks below the diagonal of column block k.
  int RowBlocks(int s, int k) const {
    const int below = pi_[s + 1] - pi_[s] - std::min(super_[s + 1] - super_[s], (k + 1) * Width(s));
    return (below + kRowBlock - 1) / kRowBlock;
  }

  // Column block b of supernode s: its terms of A less the updates of the
  // supernodes below, in their rising order.
  void Gather(int s, int b, Work& w) {
    MapRows(w, s);
    const int c0 = b * Width(s), c1 = std::min(super_[s + 1] - super_[s], c0 + Width(s));
    const int k1 = super_[s], nrow = pi_[s + 1] - pi_[s];
    double* x = lx_ + px_[s];
    std::fill(x + static_cast<std::size_t>(c0) * nrow, x + static_cast<std::size_t>(c1) * nrow, 0.0);
    for (int j = k1 + c0; j < k1 + c1; ++j) {
      double* col = x + static_cast<std::size_t>(j - k1) * nrow;
      for (int q = cp_[j]; q < cp_[j + 1]; ++q) col[w.map[ci_[q]]] += cx_[q];
    }
    for (int u = updStart_[s]; u < updStart_[s + 1]; ++u) {
      const int d = upd_[u].d, end = pi_[d + 1], drow = pi_[d + 1] - pi_[d], dcol = super_[d + 1] - super_[d];
      const int* b = std::lower_bound(ls_ + upd_[u].p, ls_ + end, k1 + c0);
      const int* e = std::lower_bound(b, ls_ + end, k1 + c1);
      const int cols = static_cast<int>(e - b), rows = static_cast<int>(ls_ + end - b);
      if (cols == 0) continue;
      const double* ld = lx_ + px_[d] + (b - ls_ - pi_[d]);
      double* c = w.c.data();
      Syrk(cols, dcol, 1.0, ld, drow, 0.0, c, rows);
      Gemm(rows - cols, cols, dcol, 1.0, ld + cols, drow, ld, drow, 0.0, c + cols, rows);
      for (int jj = 0; jj < cols; ++jj) {
        double* col = x + static_cast<std::size_t>(b[jj] - k1) * nrow;
        const double* cj = c + static_cast<std::size_t>(jj) * rows;
        for (int ii = jj; ii < rows; ++ii) col[w.map[b[ii]]] -= cj[ii];
      }
    }
  }

  // The right-looking steps over the column blocks of a supernode: the
  // diagonal block k, the rows below it, the blocks to its right.
  bool FactorDiagonal(int s, int k) {
    const int nrow = pi_[s + 1] - pi_[s], k0 = k * Width(s), bw = std::min(Width(s), super_[s + 1] - super_[s] - k0);
    int info = 0;
    dpotrf_("L", &bw, lx_ + px_[s] + k0 + static_cast<std::size_t>(k0) * nrow, &nrow, &info, 1);
    return info == 0;
  }

  void SolveRows(int s, int k, int r) {
    const int nrow = pi_[s + 1] - pi_[s], k0 = k * Width(s), bw = std::min(Width(s), super_[s + 1] - super_[s] - k0);
    const int r0 = k0 + bw + r * kRowBlock, rn = std::min(kRowBlock, nrow - r0);
    const double one = 1.0;
    double* panel = lx_ + px_[s] + static_cast<std::size_t>(k0) * nrow;
    dtrsm_("R", "L", "T", "N", &rn, &bw, &one, panel + k0, &nrow, panel + r0, &nrow, 1, 1, 1, 1);
  }

  void UpdateTrailing(int s, int k, int b) {
    const int ncol = super_[s + 1] - super_[s], nrow = pi_[s + 1] - pi_[s];
    const int width = Width(s), k0 = k * width, bw = std::min(width, ncol - k0), j0 = b * width,
              jn = std::min(width, ncol - j0);
    const double* lk = lx_ + px_[s] + static_cast<std::size_t>(k0) * nrow;
    double* target = lx_ + px_[s] + j0 + static_cast<std::size_t>(j0) * nrow;
    Syrk(jn, bw, -1.0, lk + j0, nrow, 1.0, target, nrow);
    Gemm(nrow - j0 - jn, jn, bw, -1.0, lk + j0 + jn, nrow, lk + j0, nrow, 1.0, target + jn, nrow);
  }

  // A wave of supernodes whose children are all factored, its blocks' steps
  // run as soon as what they need is done, with no point where every thread
  // waits for the slowest: on a busy machine a thread that is not given a
  // turn holds up only the steps that need its own. A block still receives
  // its updates in the order of the columns that make them, so the digits do
  // not depend on which thread runs what.
  //
  // The steps of supernode s with B column blocks: G(b) gathers block b;
  // D(k) factors the diagonal of block k once every earlier block has updated
  // it; S(k, r) solves row block r below it after D(k); U(k, b), b > k,
  // updates block b with block k once all of block k's rows are solved and
  // the update before it on block b (U(k - 1, b), or G(b) at k = 0) is done.
  bool FactorWave(const std::vector<int>& wave, Workers& workers) {
    enum Kind : std::uint8_t { kGather, kDiagonal, kSolve, kUpdate };
    struct Step {
      int rank;  // the order among ready steps: the path the others wait on first
      int k, b;  // the column block and the block or row block
      int i;     // the supernode's place in the wave
      Kind kind;
      bool operator<(const Step& o) const {
        return std::tie(rank, k, b, i) > std::tie(o.rank, o.k, o.b, o.i);  // smallest on top
      }
    };
    struct Node {
      int s, blocks;
      std::vector<int> unsolved;  // [k]: row blocks of block k not yet solved
      std::vector<int> waiting;   // [k * blocks + b]: what U(k, b) still waits for
    };
    std::vector<Node> nodes;
    std::priority_queue<Step> ready;
    long pending = 0;
    for (int s : wave) {
      Node n{s, Blocks(s), {}, {}};
      n.unsolved.resize(n.blocks);
      for (int k = 0; k < n.blocks; ++k) n.unsolved[k] = RowBlocks(s, k);
      n.waiting.assign(static_cast<std::size_t>(n.blocks) * n.blocks, 2);
      for (int b = 0; b < n.blocks; ++b) {
        ready.push({b == 0 ? 0 : 3, -1, b, static_cast<int>(nodes.size()), kGather});
        pending += 2 + n.unsolved[b] + (n.blocks - 1 - b);
      }
      nodes.push_back(std::move(n));
    }
    std::mutex mu;
    std::condition_variable more;
    bool stop = false;

    // With mu held: the steps that `done` lets go.
    auto finish = [&](const Step& done) {
      Node& n = nodes[done.i];
      auto add = [&](const Step& step) { ready.push(step); };
      auto columnSolved = [&](int k) {
        for (int b = k + 1; b < n.blocks; ++b)
          if (--n.waiting[static_cast<std::size_t>(k) * n.blocks + b] == 0) add({b == k + 1 ? 2 : 3, k, b, done.i, kUpdate});
      };
      // The next step on block b after one at column k (k = -1: the gather).
      auto blockReady = [&](int k, int b) {
        if (b == k + 1) {
          add({0, b, 0, done.i, kDiagonal});
        } else if (--n.waiting[static_cast<std::size_t>(k + 1) * n.blocks + b] == 0) {
          add({k + 2 == b ? 2 : 3, k + 1, b, done.i, kUpdate});
        }
      };
      switch (done.kind) {
        case kGather: blockReady(-1, done.b); break;
        case kDiagonal:
          for (int r = 0; r < n.unsolved[done.k]; ++r) add({1, done.k, r, done.i, kSolve});
          if (n.unsolved[done.k] == 0) columnSolved(done.k);
          break;
        case kSolve:
          if (--n.unsolved[done.k] == 0) columnSolved(done.k);
          break;
        case kUpdate: blockReady(done.k, done.b); break;
      }
    };

    // Each worker takes ready steps until the wave is done or has failed.
    workers.Run(workers.size(), [&](int, int w) {
      std::unique_lock<std::mutex> lock(mu);
      for (;;) {
        more.wait(lock, [&] { return stop || pending == 0 || !ready.empty(); });
        if (stop || pending == 0) return;
        const Step step = ready.top();
        ready.pop();
        lock.unlock();
        const int s = nodes[step.i].s;
        bool ok = true;
        switch (step.kind) {
          case kGather: Gather(s, step.b, work_[w]); break;
          case kDiagonal: ok = FactorDiagonal(s, step.k); break;
          case kSolve: SolveRows(s, step.k, step.b); break;
          case kUpdate: UpdateTrailing(s, step.k, step.b); break;
        }
        lock.lock();
        const std::size_t before = ready.size();
        if (!ok) {
          stop = true;
        } else {
          finish(step);
          --pending;
        }
        const std::size_t added = ready.size() - before;  // only pushed to while mu is held
        if (stop || pending == 0 || added > 1) {
          more.notify_all();
        } else if (added == 1) {
          more.notify_one();
        }
      }
    });
    if (stop) failed_ = true;
    return !stop;
  }

  const int n_, nsuper_;
  const int *super_, *pi_, *px_, *ls_;
  double* lx_;
  std::vector<int> cp_;
  std::unique_ptr<int[]> ci_;
  std::unique_ptr<double[]> cx_;
  std::vector<int> parent_, updStart_;
  std::vector<Update> upd_;
  int maxRows_ = 0;
  std::vector<Work> work_;
  std::atomic<bool> failed_{false};
};

}  // namespace

bool FactorSupernodal(const cholmod_sparse& a, cholmod_factor* l, cholmod_common& c, int threads) {
  if (!l || !l->is_super || l->itype != CHOLMOD_INT || a.itype != CHOLMOD_INT || a.xtype != CHOLMOD_REAL ||
      a.dtype != CHOLMOD_DOUBLE || a.stype != 1 || !a.packed || a.nrow != l->n || a.ncol != l->n)
    return false;
  if (l->n == 0) return false;
  if (!cholmod_change_factor(CHOLMOD_REAL, 1, 1, 1, 1, l, &c) || c.status != CHOLMOD_OK || !l->x || !l->is_ll)
    return false;
  // The factor's values are written for the first time here: a fault a 4 KiB
  // page costs more than the arithmetic of the small supernodes that touch it.
  AdviseLargePages(l->x, l->xsize * sizeof(double));
  // One thread per BLAS call: the threads here are the parallelism. When the
  // BLAS cannot be told, it keeps its own threads and we add none.
  const ScopedBlasThreads blasThreads(1);
  if (blasThreads.threads() == 0) threads = 1;
  try {
    Workers workers(std::max(1, threads));
    Factorization f(a, l, workers);
    if (!f.Prepare()) return false;
    if (!f.FactorAll(workers)) return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  l->minor = l->n;
  c.status = CHOLMOD_OK;
  return true;
}

}  // namespace zeb
