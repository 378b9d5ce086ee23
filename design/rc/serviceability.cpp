#include "design/rc/serviceability.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zeb {

namespace {

// The cracked section of one tension face: the quantities the deflection and
// the crack width share (cm, kG).
struct CrackedSection {
  double h0 = 0, mu = 0, n = 0, gamma = 0, lambda = 0, xi = 0, z1 = 0;
};

CrackedSection Cracked(const ServiceMaterials& m, double b, double h, double a, double aTop, double Mt, double fa,
                       double fc, double nu) {
  CrackedSection c;
  c.h0 = h - a;
  c.mu = fa / (b * c.h0);
  const double L = Mt / (m.Rn * b * c.h0 * c.h0);
  c.n = m.Ea / m.Eb;
  c.gamma = c.n * fc / (nu * b * c.h0);
  c.lambda = 2 * aTop / c.h0;
  const double T = c.gamma * (1 - c.lambda / 2);
  c.xi = 1 / (1.8 + (1 + 5 * (L + T)) / (10 * c.mu * c.n));
  c.z1 = c.h0 * (1 - (c.lambda * c.gamma + c.xi * c.xi) / (2 * (c.gamma + c.xi)));
  return c;
}

double Nu(int duration) { return duration == kLongTermLoad ? 0.15 : 0.45; }

}  // namespace

BeamDeflection ComputeBeamDeflection(ConcreteStandard standard, const RcMaterialsChoice& choice, double span,
                                     const RectSection& section, double coefficient, int duration, double M,
                                     double bottomArea, double topArea) {
  BeamDeflection r;
  const RcUnits u = RcUnitsOf(choice);
  double b = section.b * u.length, h = section.h * u.length;
  double a = section.a * u.length, aTop = section.aTop * u.length;
  const double l = span * u.length;
  double fa = bottomArea, fc = topArea;
  if (M < 0) {
    std::swap(fa, fc);
    std::swap(a, aTop);
  }
  const double Mt = std::fabs(M) * u.Moment();
  ServiceMaterials m;
  if (!LookUpRcServiceMaterials(standard, choice, m)) {
    r.status = RcStatus::kUnknownMaterials;
    return r;
  }
  if (Mt == 0) {
    r.B = b * h * h / 6;
    return r;
  }
  if (h - a <= 0) {
    r.status = RcStatus::kNoEffectiveDepth;
    return r;
  }
  if (fa <= 0) {
    r.status = RcStatus::kSectionTooSmall;
    return r;
  }
  const double nu = Nu(duration);
  const double S = duration == kLongTermLoad ? 0.8 : (PlainBars(choice.mainGroup) ? 1.0 : 1.1);
  const CrackedSection c = Cracked(m, b, h, a, aTop, Mt, fa, fc, nu);
  const double Wpl = (0.292 + 0.75 * 2 * c.n * fa / (b * h) + 0.15 * c.n * fc / (b * h)) * b * h * h;
  // The share of the tension the concrete between cracks carries is at most
  // 1: below the cracking moment the bars' strain factor stays at 1.25 - S,
  // never falling to 0 or below, which would make the stiffness infinite or
  // negative and the deflection of a lightly loaded beam 0.
  const double phiM = std::min(m.Rk * Wpl / Mt, 1.0);
  const double psi = std::min(1.25 - S * phiM, 1.0);
  r.B = c.h0 * c.z1 / (psi / (m.Ea * fa) + 0.9 / (nu * m.Eb * (c.gamma + c.xi) * b * c.h0));
  r.f = std::max(coefficient * Mt * l * l / r.B, 0.0);
  return r;
}

BeamCrackWidth ComputeBeamCrackWidth(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                     const RectSection& section, double barDiameterMm, int duration, double M,
                                     double tensionArea, double compressionArea) {
  BeamCrackWidth r;
  const RcUnits u = RcUnitsOf(choice);
  const double b = section.b * u.length, h = section.h * u.length;
  const double a = section.a * u.length, aTop = section.aTop * u.length;
  const double Mt = std::fabs(M) * u.Moment();
  ServiceMaterials m;
  if (!LookUpRcServiceMaterials(standard, choice, m)) {
    r.status = RcStatus::kUnknownMaterials;
    return r;
  }
  if (Mt == 0) return r;
  if (h - a <= 0) {
    r.status = RcStatus::kNoEffectiveDepth;
    return r;
  }
  if (tensionArea <= 0) {
    r.status = RcStatus::kSectionTooSmall;
    return r;
  }
  const double nu = Nu(duration);
  const double Cd = duration == kLongTermLoad ? 1.5 : 1.0;
  const double eta = PlainBars(choice.mainGroup) ? 1.2 : 1.0;
  const double k = 1.0;
  const CrackedSection c = Cracked(m, b, h, a, aTop, Mt, tensionArea, compressionArea, nu);
  // Beyond 2 % the term 70 - 20 p would fall towards zero and below: the
  // standard counts the ratio up to 2 % only.
  const double p = std::min(100 * c.mu, 2.0);
  const double sigma = Mt / (tensionArea * c.z1);
  r.width = k * Cd * eta * (sigma / m.Ea) * (70 - 20 * p) * std::cbrt(barDiameterMm);
  return r;
}

}  // namespace zeb
