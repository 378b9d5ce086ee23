#pragma once

// A check of rectangular column sections written from the standard's
// equilibrium of the rectangular block, apart from the program's own, for
// the tests to hold designs to.

#include <algorithm>
#include <cmath>

#include "core/materials.h"

namespace zeb::rc_test {

inline double PhiByHand(double l) {
  const double knots[][2] = {{8, 1}, {10, 0.98}, {14, 0.93}, {18, 0.85}, {22, 0.77}, {26, 0.68}, {32, 0.54}, {38, 0.4}};
  if (l <= 8) return 1;
  for (int i = 1; i < 8; ++i) {
    if (l <= knots[i][0]) {
      const double share = (l - knots[i - 1][0]) / (knots[i][0] - knots[i - 1][0]);
      return knots[i - 1][1] + (knots[i][1] - knots[i - 1][1]) * share;
    }
  }
  return 0.4;
}

// The standard's eta = 1 / (1 - N/Ncr) of a section b x h (cm, h in the
// plane of bending) at the eccentricity e0 (cm), l0 cm long, bars at covers
// at and ac holding the total ratio muT of both faces, under TCVN 5574-91
// or TCXDVN 356:2005 (Nl, Ml the long-term parts, kG and kG.cm); 1 where
// l0 is 0, 0 where N reaches Ncr.
inline double EtaByHand(bool is356, const DesignMaterials& m, double b, double h, double l0, double at, double ac,
                        double muT, double Nl, double Ml, double N, double M, double e0) {
  if (l0 <= 0) return 1;
  N = std::fabs(N);
  const double h0 = h - at;
  const double share = (std::fabs(Ml) + std::fabs(Nl) * h / 2) / (std::fabs(M) + N * h / 2);
  const double J = b * h * h * h / 12, Ja = muT * b * h0 * (h / 2 - at) * (h / 2 - ac);
  double concrete = 0;
  if (is356) {
    const double de = std::max(e0 / h, 0.5 - 0.01 * l0 / h - 0.01 * m.Rn * 0.0980665);
    concrete = (0.11 / (0.1 + de) + 0.1) / std::min(1 + share, 2.0);
  } else {
    concrete = (e0 < 0.05 * h ? 0.84 : e0 > 5 * h ? 0.122 : 0.11 / (0.1 + e0 / h) + 0.1) / (1 + share);
  }
  const double Ncr = 6.4 * (concrete * m.Eb * J + m.Ea * Ja) / (l0 * l0);
  if (N >= Ncr) return 0;
  return std::max(1.0, 1 / (1 - N / Ncr));
}

// Whether faces f1 (tension under M > 0, cover c1) and f2 carry the
// compression N with M: the centric rule with phi of l0/b, and the
// eccentric one with eta = 1 / (1 - N/Ncr) of TCVN 5574-91 or TCXDVN
// 356:2005 (Ja of the faces' total ratio), by the block between 2 a' and
// alpha0 h0, moments about the compression bars below it, and the
// standard's small-eccentricity zone above it.
inline bool ColumnCarriesByHand(bool is356, const DesignMaterials& m, double b, double h, double l0, double c1,
                                double c2, double Nl, double Ml, double N, double M, double f1, double f2) {
  N = std::fabs(N);
  const bool face1 = M > 0;
  const double at = face1 ? c1 : c2, ac = face1 ? c2 : c1, Fa = face1 ? f1 : f2, Fc = face1 ? f2 : f1;
  const double h0 = h - at, Rn = m.Rn, Ra = m.Ra, a0 = m.Alpha0, tol = 1 + 1e-6;
  if (N > PhiByHand(l0 / b) * (Rn * b * h + Ra * (Fa + Fc)) * tol) return false;
  const double e0 = std::max(h / 25, 2.0) + std::fabs(M / N);
  const double eta = EtaByHand(is356, m, b, h, l0, at, ac, (Fa + Fc) / (b * h), Nl, Ml, N, M, e0);
  if (eta == 0) return false;
  const double ee = eta * e0, e = ee + h / 2 - at, eBars = ee - h / 2 + ac;
  double x = (N + Ra * Fa - Ra * Fc) / (Rn * b);
  if (x < 2 * ac) return Ra * Fa * (h0 - ac) * tol >= N * eBars;
  if (x > a0 * h0) {
    x = ee <= 0.2 * h0 ? h - (1.8 + h / (2 * h0) - 1.4 * a0) * ee
                       : std::max(1.8 * (0.4 * (1.25 * h - a0 * h0) - ee) + a0 * h0, a0 * h0);
    if (x > 0.9 * h0 && (Rn * b * x * (x / 2 - at) + Ra * (1 - ee / h0) * Fa * (h0 - ac)) * tol < N * eBars) {
      return false;
    }
  }
  return (Rn * b * x * (h0 - x / 2) + Ra * Fc * (h0 - ac)) * tol >= N * e;
}

}  // namespace zeb::rc_test
