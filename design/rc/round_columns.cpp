#include "design/rc/round_columns.h"

#include <algorithm>
#include <cmath>

namespace zeb {

namespace {

constexpr int kZoneSteps = 2000;
constexpr double kZoneTolerance = 0.0001;
constexpr double kOmegaStep = 0.001;
constexpr double kOmegaLimit = 2.4;
// Moments up to this (kG·cm) count as none: centric compression.
constexpr double kNoMoment = 0.001;

template <class Step>
ZoneRatio Solve(Step step) {
  double x = 0;
  for (int k = 0; k < kZoneSteps; ++k) {
    const double next = step(x);
    if (std::fabs(next - x) < kZoneTolerance) {
      if (next > 0) return {true, next};
      return {};
    }
    x = next;
  }
  return {};
}

// One round computation in cm and kG; forces by magnitude.
struct Round {
  double R = 0, a = 0, l0 = 0;
  double N = 0, M = 0, Nl = 0, Ml = 0;
  double Ac = 0, d = 0, h0 = 0, e0 = 0;
};

Round SetUp(const RcMaterialsChoice& choice, const RoundSection& s, const ColumnForces& f) {
  const RcUnits u = RcUnitsOf(choice);
  Round r;
  r.R = s.R * u.length;
  r.a = s.a * u.length;
  r.l0 = s.lengthFactor * s.length * u.length;
  r.N = std::fabs(f.N) * u.force;
  r.Nl = std::fabs(f.Nl) * u.force;
  r.M = std::fabs(f.M) * u.Moment();
  r.Ml = std::fabs(f.Ml) * u.Moment();
  r.Ac = kPi * (r.R - r.a) * (r.R - r.a);
  r.d = std::sqrt(2.0) * r.R;
  r.h0 = r.d - r.a;
  r.e0 = r.N > 0 ? r.M / r.N : 0;
  return r;
}

// The section with total area fa, by the inscribed square for eta.
struct Trial {
  bool buckles = false;
  bool carries = false;
  double eta = 1;
};

Trial TryArea(ConcreteStandard standard, const DesignMaterials& m, const Round& r, double fa) {
  Trial t;
  const EtaInput in{r.d, r.d, r.l0, r.a, r.a, fa / r.Ac, r.Nl, r.Ml, r.N, r.M, r.e0, r.h0};
  const ColumnEta eta = ComputeColumnEta(standard, m, in);
  if (eta.buckles) {
    t.buckles = true;
    return t;
  }
  t.eta = eta.eta;
  const double omega = m.Ra * fa / (m.Rn * r.Ac);
  const double n = r.N / (m.Rn * r.Ac);
  const double mRatio = r.N * eta.eta * r.e0 / (m.Rn * r.Ac * r.R);
  const RoundZone zone = SolveRoundZone(omega, n);
  const double s = std::sin(kPi * zone.ratio.xi);
  const double resisting = 0.67 * s * s * s / kPi + (s / kPi + zone.phi2) * omega * (r.R - r.a) / r.R;
  t.carries = zone.ratio.converged && resisting >= mRatio;
  return t;
}

RoundColumnSteel Failed(RcStatus status, const DesignMaterials& m) {
  RoundColumnSteel r;
  r.status = status;
  r.materials = m;
  return r;
}

// Whether a centric section with total area fa carries N: phi (Rn (pi R^2
// - Fa) + Ra Fa) >= N, the concrete net of the bars.
bool CentricCarries(const Round& r, const DesignMaterials& m, double phi, double fa) {
  return r.N <= phi * (m.Rn * (kPi * r.R * r.R - fa) + m.Ra * fa);
}

// The area at which the centric check holds with equality, Fa = (N/phi - Rn
// pi R^2) / (Ra - Rn), at least the minimum; raised by the last rounding
// step should the check's own sum fall short of N.
RoundColumnSteel Centric(const Round& r, const DesignMaterials& m, double minTotal) {
  const double phi = CentricPhiRound(r.l0 / (2 * r.R));
  const double gross = kPi * r.R * r.R;
  double fa = std::max((r.N / phi - m.Rn * gross) / (m.Ra - m.Rn), minTotal);
  for (int ulp = 0; ulp < 8 && !CentricCarries(r, m, phi, fa); ++ulp) fa = std::nextafter(fa, gross);
  // A section too small still reports the phi it was designed with.
  const bool placeable = !AboveLargestSteelRatio(fa / r.Ac);
  RoundColumnSteel out = Failed(placeable ? RcStatus::kDone : RcStatus::kSectionTooSmall, m);
  if (out.status == RcStatus::kDone) out.total = fa;
  out.eta = phi;
  return out;
}

// The bars of a round member in tension, cracked through: a ring of area
// As on the radius r (kG, kG·cm, cm) has the modulus As r / 2, so its most
// stressed bar reaches Ra at As = (N + 2 M / r) / Ra.
double RoundTensionArea(double N, double M, double r, double Ra) { return (N + 2 * M / r) / Ra; }

}  // namespace

ZoneRatio SolveRoundZoneRatio1(double omega, double n) {
  return Solve([&](double x) { return (n + omega + std::sin(2 * kPi * x) / (2 * kPi)) / (1 + 2.55 * omega); });
}

ZoneRatio SolveRoundZoneRatio2(double omega, double n) {
  return Solve([&](double x) { return (n + std::sin(2 * kPi * x) / (2 * kPi)) / (1 + omega); });
}

RoundZone SolveRoundZone(double omega, double n) {
  RoundZone z;
  if (n <= 0.77 + 0.645 * omega) {
    z.ratio = SolveRoundZoneRatio1(omega, n);
    if (z.ratio.converged) z.phi2 = std::min(1.6 * (1 - 1.55 * z.ratio.xi) * z.ratio.xi, 1.0);
  } else {
    z.form = 2;
    z.ratio = SolveRoundZoneRatio2(omega, n);
  }
  return z;
}

double CentricPhiRound(double l) {
  if (l <= 7) return 1.0;
  if (l <= 8.5) return 1 - (l - 7) / 75;
  if (l <= 12) return 0.98 - (l - 8.5) / 70;
  if (l <= 15.5) return 0.93 - 0.08 * (l - 12) / 3.5;
  if (l <= 19) return 0.85 - 0.08 * (l - 15.5) / 3.5;
  if (l <= 22.5) return 0.77 - 0.09 * (l - 19) / 3.5;
  if (l <= 28) return 0.68 - 0.14 * (l - 22.5) / 5.5;
  if (l <= 33) return 0.54 - 0.028 * (l - 28);
  return 0.4;
}

RoundColumnSteel DesignRoundColumn(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                   const RoundSection& s, const ColumnForces& f, double minTotal) {
  DesignMaterials m;
  if (!LookUpRcMaterials(standard, choice, m)) return Failed(RcStatus::kUnknownMaterials, m);
  const Round r = SetUp(choice, s, f);
  if (r.R - r.a <= 0 || r.h0 <= 0) return Failed(RcStatus::kNoEffectiveDepth, m);
  // A moment never lowers the steel below the centric design of the same
  // N: the eccentric rule counts slenderness only through eta e0, which
  // tends to nothing with the moment, the centric one through phi.
  const RoundColumnSteel centric = Centric(r, m, minTotal);
  if (r.M <= kNoMoment) return centric;
  if (r.N == 0) return Failed(RcStatus::kAxialOutOfScope, m);
  if (centric.status != RcStatus::kDone) return Failed(centric.status, m);
  // TCXDVN 356:2005 starts at 0.001 at least; both start at the minimum.
  double first = m.Ra * minTotal / (m.Rn * r.Ac);
  if (standard == ConcreteStandard::k356) first = std::max(first, kOmegaStep);
  RoundColumnSteel out = Failed(RcStatus::kSectionTooSmall, m);
  // Counted in whole steps, so that 2400 additions do not drift off 2.4.
  for (int step = 0;; ++step) {
    const double omega = first + step * kOmegaStep;
    if (omega > kOmegaLimit + kOmegaStep / 2) break;
    const double fa = std::max(m.Rn * r.Ac * omega / m.Ra, centric.total);
    if (AboveLargestSteelRatio(fa / r.Ac)) break;
    const Trial t = TryArea(standard, m, r, fa);
    if (t.buckles) continue;
    out.eta = t.eta;
    if (t.carries) {
      out.status = RcStatus::kDone;
      out.total = fa;
      return out;
    }
  }
  return out;
}

ColumnCheck CheckRoundColumn(ConcreteStandard standard, const RcMaterialsChoice& choice, const RoundSection& s,
                             const ColumnForces& f, double total) {
  ColumnCheck out;
  if (!LookUpRcMaterials(standard, choice, out.materials)) {
    out.status = RcStatus::kUnknownMaterials;
    return out;
  }
  const DesignMaterials& m = out.materials;
  const Round r = SetUp(choice, s, f);
  if (r.R - r.a <= 0 || r.h0 <= 0) {
    out.status = RcStatus::kNoEffectiveDepth;
    return out;
  }
  if (r.M <= kNoMoment) {
    const double phi = CentricPhiRound(r.l0 / (2 * r.R));
    out.eta = phi;
    out.carries = CentricCarries(r, m, phi, total);
    return out;
  }
  if (r.N == 0) {
    out.status = RcStatus::kAxialOutOfScope;
    return out;
  }
  const Trial t = TryArea(standard, m, r, total);
  out.eta = t.eta;
  out.carries = !t.buckles && t.carries && CentricCarries(r, m, CentricPhiRound(r.l0 / (2 * r.R)), total);
  return out;
}

RoundColumnSteel DesignRoundTensionMember(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                          const RoundSection& s, double N, double M, double minTotal) {
  DesignMaterials m;
  if (!LookUpRcMaterials(standard, choice, m)) return Failed(RcStatus::kUnknownMaterials, m);
  const RcUnits u = RcUnitsOf(choice);
  const double r = (s.R - s.a) * u.length;
  if (r <= 0) return Failed(RcStatus::kNoEffectiveDepth, m);
  if (N * u.force < 0) return Failed(RcStatus::kAxialOutOfScope, m);
  const double total = std::max(RoundTensionArea(N * u.force, std::fabs(M) * u.Moment(), r, m.Ra), minTotal);
  if (AboveLargestSteelRatio(total / (kPi * r * r))) return Failed(RcStatus::kSectionTooSmall, m);
  RoundColumnSteel out = Failed(RcStatus::kDone, m);
  out.total = total;
  return out;
}

ColumnCheck CheckRoundTensionMember(ConcreteStandard standard, const RcMaterialsChoice& choice, const RoundSection& s,
                                    double N, double M, double total) {
  ColumnCheck out;
  if (!LookUpRcMaterials(standard, choice, out.materials)) {
    out.status = RcStatus::kUnknownMaterials;
    return out;
  }
  const RcUnits u = RcUnitsOf(choice);
  const double r = (s.R - s.a) * u.length;
  if (r <= 0) {
    out.status = RcStatus::kNoEffectiveDepth;
    return out;
  }
  if (N * u.force < 0) {
    out.status = RcStatus::kAxialOutOfScope;
    return out;
  }
  out.carries = total >= RoundTensionArea(N * u.force, std::fabs(M) * u.Moment(), r, out.materials.Ra);
  return out;
}

StirrupSpacing DesignRoundColumnStirrups(ConcreteStandard standard, const RcMaterialsChoice& choice, int legs,
                                         double diameterMm, double D, double a, double Q, double M, double N) {
  return DesignBeamStirrups(standard, choice, legs, diameterMm, {std::sqrt(kPi * D * D / 4), D, a, a}, Q, M, N);
}

}  // namespace zeb
