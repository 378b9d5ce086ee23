#pragma once

// The exact modes of a uniform cantilever, worked apart from the program for
// the tests of both calculators that use the model.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zeb::loadstest {

// The modes of a uniform cantilever fixed at x = 0 and free at x = 1, worked
// here from the beam's own conditions: y = σ'(ch βx − cos βx) − (sh βx − sin βx)
// holds y(0) = y'(0) = 0; the free end's zero moment (y'' = 0 at x = 1) gives
// σ' = (sh β + sin β)/(ch β + cos β), and its zero shear (y''' = 0) then
// leaves cos β·ch β = −1, whose roots are found by bisection (the i-th lies
// within 0.5 of (2i − 1)π/2, where the function changes sign).
struct ExactCantilever {
  double beta[3], sigma[3];
  ExactCantilever() {
    const auto g = [](double b) { return std::cos(b) * std::cosh(b) + 1; };
    for (int i = 0; i < 3; ++i) {
      double lo = (2 * i + 1) * std::numbers::pi / 2 - 0.5, hi = lo + 1;
      EXPECT_LT(g(lo) * g(hi), 0) << i;
      for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        (g(lo) * g(mid) <= 0 ? hi : lo) = mid;
      }
      beta[i] = (lo + hi) / 2;
      sigma[i] = (std::sinh(beta[i]) + std::sin(beta[i])) / (std::cosh(beta[i]) + std::cos(beta[i]));
    }
  }
  double Y(int mode, double x) const {
    const double b = beta[mode - 1] * x;
    return sigma[mode - 1] * (std::cosh(b) - std::cos(b)) - (std::sinh(b) - std::sin(b));
  }
};

}  // namespace zeb::loadstest
