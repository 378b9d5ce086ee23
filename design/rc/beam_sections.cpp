#include "design/rc/beam_sections.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zeb {

namespace {

RectSection InCm(const RectSection& s, double f) { return {s.b * f, s.h * f, s.a * f, s.aTop * f}; }

TeeSection InCm(const TeeSection& s, double f) {
  return {s.b * f, s.h * f, s.bf * f, s.hf * f, s.a * f, s.aTop * f};
}

BeamSteel Failed(RcStatus status, const DesignMaterials& m) {
  BeamSteel r;
  r.status = status;
  r.materials = m;
  return r;
}

// With compression steel the compressed zone is alpha0 h0; where that is
// shallower than 2 a' (a' the compression bars' cover) the compression
// resultant sits at the bars, and the tension bars must carry M about them
// alone: M / (Ra (h0 - a')). 0 where the zone reaches 2 a'.
double TensionAboutCompressionBars(const DesignMaterials& m, double h0, double compressionCover, double M) {
  return m.Alpha0 * h0 < 2 * compressionCover ? M / (m.Ra * (h0 - compressionCover)) : 0;
}

// The rectangle in cm, kG and kG·cm.
BeamSteel RectSteelCm(const DesignMaterials& m, const RectSection& s, double M, double minBottom, double minTop) {
  BeamSteel r;
  r.materials = m;
  const double h0 = M >= 0 ? s.h - s.a : s.h - s.aTop;
  if (h0 <= 0) return Failed(RcStatus::kNoEffectiveDepth, m);
  const double a0 = m.Alpha0, Rn = m.Rn, Ra = m.Ra;
  r.h0 = h0;
  r.limitBottom = a0 * Rn * s.b * (s.h - s.a) / Ra;
  r.limitTop = a0 * Rn * s.b * (s.h - s.aTop) / Ra;
  r.A0 = a0 * (1 - 0.5 * a0);
  r.alphaM = std::fabs(M) / (Rn * s.b * h0 * h0);
  if (r.alphaM > r.A0) {
    // The lever arm of the compression steel: the other face's cover.
    const double arm = h0 - (M > 0 ? s.aTop : s.a);
    if (arm <= 0) return Failed(RcStatus::kSectionTooSmall, m);
    const double dM = std::fabs(M) - r.A0 * Rn * s.b * h0 * h0;
    const double compressed = dM / (Ra * arm);
    const double aboutBars = TensionAboutCompressionBars(m, h0, M > 0 ? s.aTop : s.a, std::fabs(M));
    if (M > 0) {
      r.top = std::max(compressed, minTop);
      r.bottom = std::max({(a0 * Rn * s.b * h0 + Ra * r.top) / Ra, aboutBars, minBottom});
    } else {
      r.bottom = std::max(compressed, minBottom);
      r.top = std::max({(a0 * Rn * s.b * h0 + Ra * r.bottom) / Ra, aboutBars, minTop});
    }
    return r;
  }
  r.zeta = (1 + std::sqrt(1 - 2 * r.alphaM)) / 2;
  const double tension = std::fabs(M) / (Ra * r.zeta * h0);
  (M >= 0 ? r.bottom : r.top) = tension;
  r.bottom = std::max(r.bottom, minBottom);
  r.top = std::max(r.top, minTop);
  return r;
}

BeamSteel TeeSteelCm(const DesignMaterials& m, const TeeSection& s, double M, double minBottom, double minTop) {
  const double h0 = s.h - s.a;
  if (h0 <= 0) return Failed(RcStatus::kNoEffectiveDepth, m);
  if (M <= 0) return RectSteelCm(m, {s.b, s.h, s.a, s.aTop}, M, minBottom, minTop);
  const double a0 = m.Alpha0, Rn = m.Rn, Ra = m.Ra;
  const double flangeArm = h0 - s.hf / 2;
  if (M <= Rn * s.bf * s.hf * flangeArm) return RectSteelCm(m, {s.bf, s.h, s.a, s.aTop}, M, minBottom, minTop);
  BeamSteel r;
  r.materials = m;
  r.h0 = h0;
  r.limitBottom = a0 * Rn * s.b * h0 / Ra;
  r.limitTop = a0 * Rn * s.b * (s.h - s.aTop) / Ra;
  r.A0 = a0 * (1 - 0.5 * a0);
  const double overhangs = Rn * (s.bf - s.b) * s.hf * flangeArm;
  r.alphaM = (M - overhangs) / (Rn * s.b * h0 * h0);
  if (r.alphaM > r.A0) {
    if (h0 - s.aTop <= 0) return Failed(RcStatus::kSectionTooSmall, m);
    r.alphaM = r.A0;
    r.top = std::max((M - r.A0 * Rn * s.b * h0 * h0 - overhangs) / (Ra * (h0 - s.aTop)), minTop);
    r.bottom = std::max({(a0 * Rn * s.b * h0 + Rn * (s.bf - s.b) * s.hf + Ra * r.top) / Ra,
                         TensionAboutCompressionBars(m, h0, s.aTop, M), minBottom});
    return r;
  }
  r.zeta = (1 + std::sqrt(1 - 2 * r.alphaM)) / 2;
  r.bottom = std::max((Rn / Ra) * (s.b * h0 * (1 - std::sqrt(1 - 2 * r.alphaM)) + (s.bf - s.b) * s.hf), minBottom);
  r.top = minTop;
  return r;
}

// Capacity in kG·cm of a rectangle whose tension face has area fa at cover
// ac and whose compression face has fc at cover cc, the compression bars
// counted.
BeamCapacity RectCapacityWithBarsCm(const DesignMaterials& m, double b, double h, double fa, double ac, double fc,
                                    double cc) {
  BeamCapacity r;
  r.materials = m;
  const double h0 = h - ac;
  if (h0 <= 0) {
    r.status = RcStatus::kNoEffectiveDepth;
    return r;
  }
  const double Ra = m.Ra, Rn = m.Rn;
  r.xi = Ra * (fa - fc) / (Rn * b * h0);
  if (r.xi > m.Alpha0) {
    r.xi = m.Alpha0;
    r.A = m.Alpha0 * (1 - 0.5 * m.Alpha0);
    r.moment = r.A * Rn * b * h0 * h0 + Ra * fc * (h0 - cc);
  } else if (r.xi < 2 * cc / h0 && fc > 0) {
    r.moment = Ra * fa * (h0 - cc);
  } else {
    r.A = r.xi * (1 - 0.5 * r.xi);
    r.moment = r.A * Rn * b * h0 * h0 + Ra * fc * (h0 - cc);
  }
  return r;
}

// The larger of a section's capacities with its compression bars and
// without them: below 2 a' the rule with the bars takes moments about them
// and may give less than the concrete zone alone would, and a section may
// always leave bars uncounted.
template <class Capacity>
BeamCapacity LargerWithOrWithoutBars(double fc, Capacity capacity) {
  const BeamCapacity with = capacity(fc);
  if (fc <= 0 || with.status != RcStatus::kDone) return with;
  const BeamCapacity without = capacity(0.0);
  return without.moment > with.moment ? without : with;
}

BeamCapacity RectCapacityCm(const DesignMaterials& m, double b, double h, double fa, double ac, double fc,
                            double cc) {
  return LargerWithOrWithoutBars(fc, [&](double bars) { return RectCapacityWithBarsCm(m, b, h, fa, ac, bars, cc); });
}

// Capacity in kG·cm of a T section with its flange compressed, the
// compression bars counted.
BeamCapacity TeeCapacityWithBarsCm(const DesignMaterials& m, const TeeSection& s, double fa, double fc) {
  BeamCapacity r;
  r.materials = m;
  const double h0 = s.h - s.a;
  if (h0 <= 0) {
    r.status = RcStatus::kNoEffectiveDepth;
    return r;
  }
  const double Ra = m.Ra, Rn = m.Rn, a0 = m.Alpha0;
  const double x = (Ra * fa - Rn * (s.bf - s.b) * s.hf - Ra * fc) / (Rn * s.b);
  if (x < s.hf) return RectCapacityWithBarsCm(m, s.bf, s.h, fa, s.a, fc, s.aTop);
  const double overhangs = Rn * (s.bf - s.b) * s.hf * (h0 - s.hf / 2);
  if (x > a0 * h0) {
    r.xi = a0;
    r.A = a0 * (1 - 0.5 * a0);
    r.moment = r.A * Rn * s.b * h0 * h0 + overhangs + Ra * fc * (h0 - s.aTop);
  } else if (x < 2 * s.aTop && fc > 0) {
    // Moments about the compression bars, as in a rectangle. Without them
    // nothing asks the zone to reach 2 a': the web and the overhangs carry
    // the moment as they stand.
    r.xi = x / h0;
    r.moment = Ra * fa * (h0 - s.aTop);
  } else {
    r.xi = x / h0;
    r.moment = Rn * s.b * x * (h0 - x / 2) + overhangs + Ra * fc * (h0 - s.aTop);
  }
  return r;
}

BeamCapacity TeeCapacityCm(const DesignMaterials& m, const TeeSection& s, double fa, double fc) {
  return LargerWithOrWithoutBars(fc, [&](double bars) { return TeeCapacityWithBarsCm(m, s, fa, bars); });
}

BeamCapacity InCallerUnits(BeamCapacity r, const RcUnits& u) {
  r.moment /= u.Moment();
  return r;
}

}  // namespace

BeamSteel DesignRectBeamSteel(ConcreteStandard standard, const RcMaterialsChoice& choice, const RectSection& s,
                              double M, double minBottom, double minTop) {
  DesignMaterials m;
  if (!LookUpRcMaterials(standard, choice, m)) return Failed(RcStatus::kUnknownMaterials, m);
  const RcUnits u = RcUnitsOf(choice);
  return RectSteelCm(m, InCm(s, u.length), M * u.Moment(), minBottom, minTop);
}

BeamSteel DesignTeeBeamSteel(ConcreteStandard standard, const RcMaterialsChoice& choice, const TeeSection& s,
                             double M, double minBottom, double minTop) {
  DesignMaterials m;
  if (!LookUpRcMaterials(standard, choice, m)) return Failed(RcStatus::kUnknownMaterials, m);
  const RcUnits u = RcUnitsOf(choice);
  return TeeSteelCm(m, InCm(s, u.length), M * u.Moment(), minBottom, minTop);
}

BeamSteel DesignIBeamSteel(ConcreteStandard standard, const RcMaterialsChoice& choice, const ISection& s, double M,
                           double minBottom, double minTop) {
  if (M > 0) {
    return DesignTeeBeamSteel(standard, choice, {s.b, s.h, s.bfTop, s.hfTop, s.a, s.aTop}, M, minBottom, minTop);
  }
  // Upside down: the bottom flange is compressed, the top bars in tension.
  BeamSteel r =
      DesignTeeBeamSteel(standard, choice, {s.b, s.h, s.bfBottom, s.hfBottom, s.aTop, s.a}, -M, minTop, minBottom);
  std::swap(r.bottom, r.top);
  std::swap(r.limitBottom, r.limitTop);
  return r;
}

double ConstructiveStirrupSpacing(double hCm) { return hCm > 45 ? std::min(hCm / 3, 30.0) : std::min(hCm / 2, 15.0); }

StirrupSpacing DesignBeamStirrups(ConcreteStandard standard, const RcMaterialsChoice& choice, int legs,
                                  double diameterMm, const RectSection& section, double Q, double M, double N) {
  StirrupSpacing r;
  if (!LookUpRcMaterials(standard, choice, r.materials)) {
    r.status = RcStatus::kUnknownMaterials;
    return r;
  }
  const DesignMaterials& m = r.materials;
  const RcUnits u = RcUnitsOf(choice);
  const RectSection s = InCm(section, u.length);
  Q = std::fabs(Q) * u.force;
  const double h0 = M > 0 ? s.h - s.a : s.h - s.aTop;
  if (h0 <= 0) {
    r.status = RcStatus::kNoEffectiveDepth;
    return r;
  }
  const double constructive = ConstructiveStirrupSpacing(s.h);
  if (Q >= m.K0 * m.Rn * s.b * h0) {
    r.status = RcStatus::kSectionTooSmall;
    return r;
  }
  const double fd = legs * kPi * (diameterMm / 10) * (diameterMm / 10) / 4;
  // Under TCXDVN 356:2005 the web between inclined cracks crushes at
  // 0.3 phi_w1 phi_b1 Rb b h0: phi_b1 = 1 - 0.01 Rb (Rb in MPa, the table's
  // kG/cm2 over 10), phi_w1 = 1 + 5 (Esw/Eb) n fd / (b s) up to 1.3. A shear
  // above the web's strength with phi_w1 = 1 asks for stirrups close enough
  // to raise phi_w1 to it; above 1.3 times that, none can.
  double webSpacing = constructive;
  if (standard == ConcreteStandard::k356) {
    const double plainWeb = 0.3 * (1 - 0.001 * m.Rn) * m.Rn * s.b * h0;
    const double alpha = m.Eb > 0 ? m.Ead / m.Eb : 0;
    if (Q > 1.3 * plainWeb || (Q > plainWeb && alpha * fd <= 0)) {
      r.status = RcStatus::kSectionTooSmall;
      return r;
    }
    if (Q > plainWeb) webSpacing = 5 * alpha * fd / (s.b * (Q / plainWeb - 1));
  }
  const double pull = std::max(N, 0.0) * u.force;
  const double Rk = m.Rk * (1 + std::max(-0.2 * pull / (m.Rk * s.b * h0), -0.8));
  if (Q <= 0.6 * Rk * s.b * h0) {
    r.spacing = std::min(constructive, webSpacing);
    return r;
  }
  const double qd = Q * Q / (8 * Rk * s.b * h0 * h0);
  const double calculated = m.Rad * fd / qd;
  const double largest = 1.5 * Rk * s.b * h0 * h0 / Q;
  r.spacing = std::min({calculated, constructive, largest, webSpacing});
  return r;
}

BeamCapacity CheckRectBeamMoment(ConcreteStandard standard, const RcMaterialsChoice& choice, const RectSection& section,
                                 double M, double bottomArea, double topArea) {
  BeamCapacity r;
  if (!LookUpRcMaterials(standard, choice, r.materials)) {
    r.status = RcStatus::kUnknownMaterials;
    return r;
  }
  const RcUnits u = RcUnitsOf(choice);
  const RectSection s = InCm(section, u.length);
  if (M > 0) return InCallerUnits(RectCapacityCm(r.materials, s.b, s.h, bottomArea, s.a, topArea, s.aTop), u);
  return InCallerUnits(RectCapacityCm(r.materials, s.b, s.h, topArea, s.aTop, bottomArea, s.a), u);
}

BeamCapacity CheckTeeBeamMoment(ConcreteStandard standard, const RcMaterialsChoice& choice, const TeeSection& section,
                                double M, double bottomArea, double topArea) {
  BeamCapacity r;
  if (!LookUpRcMaterials(standard, choice, r.materials)) {
    r.status = RcStatus::kUnknownMaterials;
    return r;
  }
  if (M < 0) {
    return CheckRectBeamMoment(standard, choice, {section.b, section.h, section.a, section.aTop}, M, bottomArea,
                               topArea);
  }
  const RcUnits u = RcUnitsOf(choice);
  return InCallerUnits(TeeCapacityCm(r.materials, InCm(section, u.length), bottomArea, topArea), u);
}

BeamCapacity CheckIBeamMoment(ConcreteStandard standard, const RcMaterialsChoice& choice, const ISection& s, double M,
                              double bottomArea, double topArea) {
  if (M >= 0) {
    return CheckTeeBeamMoment(standard, choice, {s.b, s.h, s.bfTop, s.hfTop, s.a, s.aTop}, M, bottomArea, topArea);
  }
  return CheckTeeBeamMoment(standard, choice, {s.b, s.h, s.bfBottom, s.hfBottom, s.aTop, s.a}, -M, topArea,
                            bottomArea);
}

}  // namespace zeb
