#pragma once

// The forces of a pile group under a rigid cap with every pile settling
// under its own and its neighbours' forces through the ground, worked
// apart from the analysis run for the tests to hold its results to.

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/analysis/mindlin.h"
#include "foundation/analysis/pile_group_settlement.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"

namespace zeb::foundationtest {

// Solves m z = rhs by Gauss elimination with partial pivots.
inline std::vector<double> SolveByGauss(std::vector<std::vector<double>> m, std::vector<double> rhs) {
  const std::size_t n = rhs.size();
  for (std::size_t p = 0; p < n; ++p) {
    std::size_t best = p;
    for (std::size_t r = p + 1; r < n; ++r)
      if (std::fabs(m[r][p]) > std::fabs(m[best][p])) best = r;
    std::swap(m[p], m[best]);
    std::swap(rhs[p], rhs[best]);
    for (std::size_t r = p + 1; r < n; ++r) {
      const double q = m[r][p] / m[p][p];
      for (std::size_t k = p; k < n; ++k) m[r][k] -= q * m[p][k];
      rhs[r] -= q * rhs[p];
    }
  }
  std::vector<double> z(n);
  for (std::size_t r = n; r-- > 0;) {
    double s = rhs[r];
    for (std::size_t k = r + 1; k < n; ++k) s -= m[r][k] * z[k];
    z[r] = s / m[r][r];
  }
  return z;
}

// The forces (T, pressed positive) of the square piles `side` m, `length`
// m long at `piles` (m from the cap centre) in the tests' Soil below 1.5 m,
// of concrete grade 3 of Tables, under a rigid cap carrying v T with the
// column's mx and my (T.m): each pile's settlement the sum over the piles
// of the interaction times their forces (a pile's own single-pile
// settlement w0 at itself, the ground displacement of Mindlin's solution at
// the others) equals the cap's movement w + a x_i + b y_i, with sum F = v,
// sum F y = mx and sum F x = -my (the column's moments as it gives them).
// `moved`, when given, gets each pile's settlement w + a x_i + b y_i.
inline std::vector<double> InteractingPileForces(const std::vector<std::pair<double, double>>& piles, double side,
                                                 double length, double v, double mx, double my,
                                                 std::vector<double>* moved = nullptr) {
  KMong f;
  const std::optional<MindlinSoil> s = PileShaftSoil(f, Soil(), 1.5, length);
  const double d = 2 * std::sqrt(side * side / std::numbers::pi);  // the round pile of the same area
  const double ep = Tables().ConcreteTable5574[3].Eb * 10.0;
  const std::optional<SinglePileSolution> single = SolvePileSettlement(*s, 1, length, d, ep);
  const std::size_t np = piles.size();
  std::vector<std::vector<double>> m(np + 3, std::vector<double>(np + 3, 0.0));
  std::vector<double> rhs(np + 3, 0.0);
  for (std::size_t i = 0; i < np; ++i) {
    for (std::size_t j = 0; j < np; ++j)
      m[i][j] = i == j ? single->HeadSettlement
                       : PileSurfaceDisplacement(*s, single->Loads, piles[i].first - piles[j].first,
                                                 piles[i].second - piles[j].second, length, d);
    m[i][np] = -1, m[i][np + 1] = -piles[i].first, m[i][np + 2] = -piles[i].second;
    m[np][i] = 1, m[np + 1][i] = piles[i].second, m[np + 2][i] = piles[i].first;
  }
  rhs[np] = v;
  rhs[np + 1] = mx;
  rhs[np + 2] = -my;
  std::vector<double> z = SolveByGauss(m, rhs);
  if (moved != nullptr) {
    moved->clear();
    for (std::size_t i = 0; i < np; ++i) moved->push_back(z[np] + z[np + 1] * piles[i].first + z[np + 2] * piles[i].second);
  }
  z.resize(np);
  return z;
}

}  // namespace zeb::foundationtest
