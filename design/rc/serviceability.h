#pragma once

// Stiffness, deflection and crack width of a cracked rectangular beam under a
// service moment, from the characteristic strengths of the member's own
// standard (LookUpRcServiceMaterials). Laws: B = h0 z1 / (psi_a/(Ea Fa) +
// 0.9/(nu Eb (gamma' + xi) b h0)), f = s M l^2 / B;
// aT = k Cd eta (sigma_a/Ea) (70 - 20 p) d^(1/3), sigma_a = M / (Fa z1).
// Lengths and moment in the caller's units; areas cm2, bar diameter mm;
// f in cm, B in kG·cm2, aT in mm.

#include "design/rc/beam_sections.h"

namespace zeb {

enum LoadDuration : int { kLongTermLoad = 1, kShortTermLoad = 2 };

struct BeamDeflection {
  RcStatus status = RcStatus::kDone;
  double f = 0;  // cm, never negative
  double B = 0;  // kG·cm2
};

// A negative M puts the top bars in tension: the areas and covers change
// places, so mirrored inputs give the same f and B. M = 0 gives f = 0 and
// B = b h^2/6. kSectionTooSmall without tension steel.
BeamDeflection ComputeBeamDeflection(ConcreteStandard standard, const RcMaterialsChoice& choice, double span,
                                     const RectSection& s, double coefficient, int duration, double M,
                                     double bottomArea, double topArea);

struct BeamCrackWidth {
  RcStatus status = RcStatus::kDone;
  double width = 0;  // mm
};

// Crack width at the tension bars (area tensionArea, cover s.a; the caller
// chooses the face). The steel percentage counts at most 2 %.
BeamCrackWidth ComputeBeamCrackWidth(ConcreteStandard standard, const RcMaterialsChoice& choice, const RectSection& s,
                                     double barDiameterMm, int duration, double M, double tensionArea,
                                     double compressionArea);

inline BeamDeflection ComputeBeamDeflection5574(const RcMaterialsChoice& c, double l, const RectSection& s,
                                                double coefficient, int duration, double M, double fb, double ft) {
  return ComputeBeamDeflection(ConcreteStandard::k5574, c, l, s, coefficient, duration, M, fb, ft);
}
inline BeamDeflection ComputeBeamDeflection356(const RcMaterialsChoice& c, double l, const RectSection& s,
                                               double coefficient, int duration, double M, double fb, double ft) {
  return ComputeBeamDeflection(ConcreteStandard::k356, c, l, s, coefficient, duration, M, fb, ft);
}
inline BeamCrackWidth ComputeBeamCrackWidth5574(const RcMaterialsChoice& c, const RectSection& s, double d,
                                                int duration, double M, double fa, double fc) {
  return ComputeBeamCrackWidth(ConcreteStandard::k5574, c, s, d, duration, M, fa, fc);
}
inline BeamCrackWidth ComputeBeamCrackWidth356(const RcMaterialsChoice& c, const RectSection& s, double d,
                                               int duration, double M, double fa, double fc) {
  return ComputeBeamCrackWidth(ConcreteStandard::k356, c, s, d, duration, M, fa, fc);
}

}  // namespace zeb
