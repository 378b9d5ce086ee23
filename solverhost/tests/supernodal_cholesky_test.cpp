// Our supernodal factorization against the sparse library's own on the same
// symbolic analysis: equal solves, the same refusal of a matrix that is not
// positive definite, and the same digits whatever the thread count.

#include "solverhost/supernodal_cholesky.h"

#include "solverhost/blas_threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace zeb {
namespace {

// Upper triangle of a stiffness-like matrix: 3 equations a node of an
// nx x ny x nz grid, every node tied to its 26 neighbours (as the corners of
// solids are), diagonally dominant and so positive definite. Nested
// dissection of such a grid gives a branching tree of supernodes, some wider
// than a column block. The last `tied` nodes are also all tied to each other
// (as a rigid floor ties its joints): a supernode as wide as they are.
struct GridMatrix {
  int n = 0;
  std::vector<int> p, i;
  std::vector<double> x;

  GridMatrix(int nx, int ny, int nz, int tied = 0) {
    const int nodes = nx * ny * nz;
    n = 3 * nodes;
    auto node = [&](int a, int b, int c) { return a + nx * (b + ny * c); };
    std::vector<std::vector<std::pair<int, double>>> cols(n);
    std::vector<double> offSum(n, 0.0);
    auto tie = [&](int u, int v) {  // v <= u
      for (int du = 0; du < 3; ++du)
        for (int dv = 0; dv < 3; ++dv) {
          const int row = 3 * v + dv, col = 3 * u + du;
          if (row >= col) continue;  // the diagonal is set below
          const double val = -0.1 - 0.01 * ((row * 7 + col * 13) % 17);
          cols[col].push_back({row, val});
          offSum[row] += std::abs(val);
          offSum[col] += std::abs(val);
        }
    };
    for (int c = 0; c < nz; ++c)
      for (int b = 0; b < ny; ++b)
        for (int a = 0; a < nx; ++a)
          for (int dc = -1; dc <= 1; ++dc)
            for (int db = -1; db <= 1; ++db)
              for (int da = -1; da <= 1; ++da) {
                const int a2 = a + da, b2 = b + db, c2 = c + dc;
                if (a2 < 0 || b2 < 0 || c2 < 0 || a2 >= nx || b2 >= ny || c2 >= nz) continue;
                const int u = node(a, b, c), v = node(a2, b2, c2);
                if (v <= u) tie(u, v);
              }
    // Tied nodes that are not neighbours already.
    auto near = [&](int u, int v) {
      return std::abs(u % nx - v % nx) <= 1 && std::abs(u / nx % ny - v / nx % ny) <= 1 &&
             std::abs(u / (nx * ny) - v / (nx * ny)) <= 1;
    };
    for (int u = nodes - tied; u < nodes; ++u)
      for (int v = nodes - tied; v < u; ++v)
        if (!near(u, v)) tie(u, v);
    for (int col = 0; col < n; ++col) {
      cols[col].push_back({col, offSum[col] + 1.0 + 0.001 * (col % 5)});
      std::sort(cols[col].begin(), cols[col].end());
    }
    p.push_back(0);
    for (const auto& c : cols) {
      for (const auto& [r, v] : c) {
        i.push_back(r);
        x.push_back(v);
      }
      p.push_back(static_cast<int>(i.size()));
    }
  }

  cholmod_sparse View() {
    cholmod_sparse a{};
    a.nrow = a.ncol = n;
    a.nzmax = x.size();
    a.p = p.data();
    a.i = i.data();
    a.x = x.data();
    a.stype = 1;
    a.itype = CHOLMOD_INT;
    a.xtype = CHOLMOD_REAL;
    a.dtype = CHOLMOD_DOUBLE;
    a.sorted = 1;
    a.packed = 1;
    return a;
  }

  double& Diagonal(int e) { return x[p[e + 1] - 1]; }
};

class Session {
 public:
  Session() {
    cholmod_start(&c);
    c.print = 0;
    c.nmethods = 1;
    c.method[0].ordering = CHOLMOD_METIS;
    c.postorder = 1;
    c.supernodal = CHOLMOD_SUPERNODAL;
  }
  ~Session() {
    if (l) cholmod_free_factor(&l, &c);
    cholmod_finish(&c);
  }
  cholmod_common c;
  cholmod_factor* l = nullptr;
};

std::vector<double> Solve(cholmod_factor* l, cholmod_common& c, int n) {
  cholmod_dense* b = cholmod_zeros(n, 1, CHOLMOD_REAL, &c);
  double* bx = static_cast<double*>(b->x);
  for (int k = 0; k < n; ++k) bx[k] = 1.0 + 0.1 * ((k * 31) % 7) - 0.05 * (k % 3);
  cholmod_dense* x = cholmod_solve(CHOLMOD_A, l, b, &c);
  std::vector<double> out(static_cast<double*>(x->x), static_cast<double*>(x->x) + n);
  cholmod_free_dense(&b, &c);
  cholmod_free_dense(&x, &c);
  return out;
}

// Supernodes with two children or more: the tree branches there.
int Branchings(const cholmod_factor* l) {
  const int* super = static_cast<const int*>(l->super);
  const int* pi = static_cast<const int*>(l->pi);
  const int* s = static_cast<const int*>(l->s);
  std::vector<int> superOf(l->n), children(l->nsuper, 0);
  for (size_t k = 0; k < l->nsuper; ++k)
    for (int j = super[k]; j < super[k + 1]; ++j) superOf[j] = static_cast<int>(k);
  for (size_t k = 0; k < l->nsuper; ++k) {
    const int ncol = super[k + 1] - super[k];
    if (pi[k + 1] - pi[k] > ncol) ++children[superOf[s[pi[k] + ncol]]];
  }
  return static_cast<int>(std::count_if(children.begin(), children.end(), [](int c) { return c >= 2; }));
}

int WidestSupernode(const cholmod_factor* l) {
  const int* super = static_cast<const int*>(l->super);
  int w = 0;
  for (size_t k = 0; k < l->nsuper; ++k) w = std::max(w, super[k + 1] - super[k]);
  return w;
}

// 13 x 12 x 7 nodes (3276 equations) factor in narrow blocks only; 700 of
// them tied together make a supernode wide enough for the wide blocks, above
// narrow ones.
struct Grid {
  int nx, ny, nz, tied;
  int widest;  // at least this many columns in the widest supernode
};
constexpr Grid kGrids[] = {{13, 12, 7, 0, 130}, {13, 12, 7, 700, 1536}};

TEST(SupernodalCholesky, SolvesAsTheLibrarysOwnFactorization) {
  const ScopedBlasThreads oneBlasThread(1);  // keeps the library's own factorization quick here
  for (const Grid& grid : kGrids) {
    SCOPED_TRACE(grid.tied);
    GridMatrix g(grid.nx, grid.ny, grid.nz, grid.tied);
    cholmod_sparse a = g.View();
    Session theirs, ours;
    theirs.l = cholmod_analyze(&a, &theirs.c);
    ASSERT_TRUE(theirs.l);
    ASSERT_TRUE(cholmod_factorize(&a, theirs.l, &theirs.c));
    ASSERT_EQ(theirs.l->minor, static_cast<size_t>(g.n));
    ours.l = cholmod_analyze(&a, &ours.c);
    ASSERT_TRUE(ours.l);
    ASSERT_TRUE(FactorSupernodal(a, ours.l, ours.c, 4));
    // The fixture is what it must be to show anything: a branching tree, and
    // supernodes wider than one column block and taller than a row block.
    EXPECT_GT(Branchings(ours.l), 10);
    EXPECT_GE(WidestSupernode(ours.l), grid.widest);
    EXPECT_EQ(ours.l->minor, static_cast<size_t>(g.n));
    EXPECT_EQ(ours.c.status, CHOLMOD_OK);
    EXPECT_TRUE(ours.l->is_ll);
    // The engine's log prints the factor's terms from here: unchanged.
    EXPECT_EQ(ours.c.lnz, theirs.c.lnz);

    const std::vector<double> x1 = Solve(theirs.l, theirs.c, g.n), x2 = Solve(ours.l, ours.c, g.n);
    double scale = 0, worst = 0;
    for (int k = 0; k < g.n; ++k) {
      scale = std::max(scale, std::abs(x1[k]));
      worst = std::max(worst, std::abs(x1[k] - x2[k]));
    }
    EXPECT_LE(worst, 1e-12 * scale);
    // The condition estimate reads the same diagonal.
    EXPECT_NEAR(cholmod_rcond(ours.l, &ours.c), cholmod_rcond(theirs.l, &theirs.c),
                1e-12 * cholmod_rcond(theirs.l, &theirs.c));
  }
}

// A negative pivot in the first, a middle or the last supernode (in a subtree
// of its own or at the top of the tree): refused, and the library then reports
// it exactly as it does for a fresh factor.
TEST(SupernodalCholesky, ANotPositiveDefiniteMatrixIsRefusedAndTheLibraryReportsIt) {
  const ScopedBlasThreads oneBlasThread(1);  // keeps the library's own factorization quick here
  for (double where : {0.0, 0.5, 1.0}) {
    GridMatrix g(11, 10, 6);
    Session probe;
    cholmod_sparse a = g.View();
    probe.l = cholmod_analyze(&a, &probe.c);
    ASSERT_TRUE(probe.l);
    const int* perm = static_cast<const int*>(probe.l->Perm);
    const int e = perm[std::min(g.n - 1, static_cast<int>(where * g.n))];
    g.Diagonal(e) = -g.Diagonal(e);
    a = g.View();

    Session theirs, ours;
    theirs.l = cholmod_analyze(&a, &theirs.c);
    cholmod_factorize(&a, theirs.l, &theirs.c);
    ASSERT_EQ(theirs.c.status, CHOLMOD_NOT_POSDEF) << where;
    ours.l = cholmod_analyze(&a, &ours.c);
    EXPECT_FALSE(FactorSupernodal(a, ours.l, ours.c, 4)) << where;
    cholmod_factorize(&a, ours.l, &ours.c);
    EXPECT_EQ(ours.c.status, CHOLMOD_NOT_POSDEF) << where;
    EXPECT_EQ(ours.l->minor, theirs.l->minor) << where;
  }
}

TEST(SupernodalCholesky, TheDigitsAreTheSameForAnyThreadCountAndRun) {
  const ScopedBlasThreads oneBlasThread(1);  // keeps the library's own factorization quick here
  for (const Grid& grid : kGrids) {
    SCOPED_TRACE(grid.tied);
    GridMatrix g(grid.nx, grid.ny, grid.nz, grid.tied);
    cholmod_sparse a = g.View();
    std::vector<double> first;
    for (int threads : {1, 3, 8, 8, 2}) {
      Session s;
      s.l = cholmod_analyze(&a, &s.c);
      ASSERT_TRUE(FactorSupernodal(a, s.l, s.c, threads)) << threads;
      const double* x = static_cast<const double*>(s.l->x);
      if (first.empty()) {
        first.assign(x, x + s.l->xsize);
      } else {
        ASSERT_EQ(first.size(), s.l->xsize);
        EXPECT_EQ(std::memcmp(first.data(), x, first.size() * sizeof(double)), 0) << threads << " threads";
      }
    }
  }
}

}  // namespace
}  // namespace zeb
