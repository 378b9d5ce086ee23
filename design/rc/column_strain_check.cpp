#include "design/rc/column_strain_check.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zeb {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCrushingStrain = 0.0035;
constexpr int kAngles = 90;
constexpr double kMpaPerKgCm2 = 1 / 10.197;

struct Forces {
  double n = 0, mu = 0, mv = 0;  // kG, kG.cm about the centre: lever along u, along v
};

// The concrete of the block beyond `from` (measured along the direction
// (cu, cv) from the centre): its area and first moments, by clipping the
// rectangle at that line.
Forces Block(double halfU, double halfV, double cu, double cv, double from) {
  const std::array<std::array<double, 2>, 4> corners = {
      {{-halfU, -halfV}, {halfU, -halfV}, {halfU, halfV}, {-halfU, halfV}}};
  std::array<std::array<double, 2>, 8> kept{};
  int count = 0;
  for (int i = 0; i < 4; ++i) {
    const auto& p = corners[i];
    const auto& q = corners[(i + 1) % 4];
    const double dp = p[0] * cu + p[1] * cv - from, dq = q[0] * cu + q[1] * cv - from;
    if (dp >= 0) kept[count++] = p;
    if ((dp < 0) != (dq < 0)) {
      const double t = dp / (dp - dq);
      kept[count++] = {p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])};
    }
  }
  Forces f;
  for (int i = 0; i < count; ++i) {
    const auto& p = kept[i];
    const auto& q = kept[(i + 1) % count];
    const double cross = p[0] * q[1] - q[0] * p[1];
    f.n += cross / 2;
    f.mu += (p[0] + q[0]) * cross / 6;
    f.mv += (p[1] + q[1]) * cross / 6;
  }
  return f;
}

// The section's forces with its most compressed corner strained to
// crushing, compression towards (cu, cv), the neutral axis x cm from that
// corner.
Forces SectionForces(const StrainColumnSection& s, double omega, double cu, double cv, double x) {
  const double rn = s.materials.Rn, ra = s.materials.Ra, ea = s.materials.Ea;
  const double halfU = s.widthCm / 2, halfV = s.depthCm / 2;
  const double reach = std::fabs(cu) * halfU + std::fabs(cv) * halfV;  // centre to the corner
  const double block = std::min(omega * x, 2 * reach);
  Forces f = Block(halfU, halfV, cu, cv, reach - block);
  f.n *= rn, f.mu *= rn, f.mv *= rn;
  for (const ArrangedBar& b : s.bars) {
    const double depth = reach - (b.u * cu + b.v * cv);  // from the compressed corner
    double stress = std::clamp(ea * kCrushingStrain * (x - depth) / x, -ra, ra);
    if (depth <= block) stress -= rn;
    f.n += stress * b.area;
    f.mu += stress * b.area * b.u;
    f.mv += stress * b.area * b.v;
  }
  return f;
}

}  // namespace

double ColumnStrainCapacityRatio(const StrainColumnSection& s, double n, double mAcrossWidth,
                                 double mAcrossDepth) {
  return ColumnStrainCapacityRatio(s, n, {{mAcrossWidth, mAcrossDepth}});
}

double ColumnStrainCapacityRatio(const StrainColumnSection& s, double n,
                                 const std::vector<std::pair<double, double>>& pairs) {
  const double omega = 0.85 - 0.008 * s.materials.Rn * kMpaPerKgCm2;
  // The moment pair reached at N for each direction of compression.
  std::array<std::array<double, 2>, kAngles> reached{};
  for (int k = 0; k < kAngles; ++k) {
    const double a = 2 * kPi * k / kAngles, cu = std::cos(a), cv = std::sin(a);
    double shallow = 1e-4, deep = 1e5;
    if (SectionForces(s, omega, cu, cv, deep).n < n || SectionForces(s, omega, cu, cv, shallow).n > n) return 0;
    for (int i = 0; i < 64; ++i) {
      const double x = std::sqrt(shallow * deep);
      (SectionForces(s, omega, cu, cv, x).n < n ? shallow : deep) = x;
    }
    const Forces f = SectionForces(s, omega, cu, cv, deep);
    reached[k] = {f.mu, f.mv};
  }
  double least = 1e9;
  for (const auto& [mAcrossWidth, mAcrossDepth] : pairs) {
    const double mu = std::fabs(mAcrossWidth), mv = std::fabs(mAcrossDepth);
    const double applied = std::hypot(mu, mv);
    if (applied == 0) continue;
    // The chord the applied direction passes through: its two ends lie on
    // either side of that direction, ahead of the centre.
    const double du = mu / applied, dv = mv / applied;
    double along = 0;
    for (int k = 0; k < kAngles; ++k) {
      const auto& p = reached[k];
      const auto& q = reached[(k + 1) % kAngles];
      const double sp = du * p[1] - dv * p[0], sq = du * q[1] - dv * q[0];
      if (sp * sq > 0 || sp == sq) continue;
      const double t = sp / (sp - sq);
      const double hit = (p[0] + t * (q[0] - p[0])) * du + (p[1] + t * (q[1] - p[1])) * dv;
      if (hit > 0) along = along == 0 ? hit : std::min(along, hit);
    }
    least = std::min(least, along / applied);
  }
  return least;
}

}  // namespace zeb
