#pragma once

// Bending steel, stirrup spacing and bending capacity of one beam section.
// Law: rectangle alpha_m = |M| / (Rn b h0^2), zeta = (1 + sqrt(1 - 2 alpha_m))/2,
// Fa = M / (Ra zeta h0); beyond A0 = alpha0 (1 - alpha0/2) compression steel
// takes the rest. M > 0 puts the bottom fibre in tension; a is the cover of
// the bottom bars, aTop of the top bars. Lengths, forces and moments in the
// caller's units (RcMaterialsChoice), areas cm2, spacings cm, stirrup
// diameter mm.

#include <cmath>

#include "design/rc/rc_section.h"

namespace zeb {

struct RectSection {
  double b = 0, h = 0;
  double a = 0;     // bottom face to the bottom bars
  double aTop = 0;  // top face to the top bars
};

// Flange on top (compressed under a positive M).
struct TeeSection {
  double b = 0, h = 0;  // web width, depth
  double bf = 0, hf = 0;
  double a = 0, aTop = 0;
};

// Top and bottom flange; a box passes the sum of its two webs as b.
struct ISection {
  double b = 0, h = 0;
  double bfTop = 0, hfTop = 0;
  double bfBottom = 0, hfBottom = 0;
  double a = 0, aTop = 0;
};

struct BeamSteel {
  RcStatus status = RcStatus::kDone;
  double limitBottom = 0, limitTop = 0;  // alpha0 Rn b h0 / Ra of each face, cm2
  double bottom = 0, top = 0;            // cm2
  double alphaM = 0;
  // What the calculators print beside the areas: the constants of this
  // computation and its intermediate values (h0 cm).
  DesignMaterials materials;
  double h0 = 0, A0 = 0, zeta = 0;
};

// Both areas of a rectangle; each at least its minimum. alphaM is reported
// uncapped. With compression steel whose zone alpha0 h0 is shallower than
// 2 a', the tension steel carries M about the compression bars. kNoEffectiveDepth when h0 <= 0; kSectionTooSmall when the
// compression steel has no lever arm (h0 <= the other cover).
BeamSteel DesignRectBeamSteel(ConcreteStandard standard, const RcMaterialsChoice& choice, const RectSection& s,
                              double M, double minBottom, double minTop);
// A T section: M <= 0 designs the web as a rectangle, a neutral axis in the
// flange a rectangle of width bf; otherwise alphaM is capped at A0.
BeamSteel DesignTeeBeamSteel(ConcreteStandard standard, const RcMaterialsChoice& choice, const TeeSection& s,
                             double M, double minBottom, double minTop);
// An I or box section: the T routine with the flange on the compressed side.
BeamSteel DesignIBeamSteel(ConcreteStandard standard, const RcMaterialsChoice& choice, const ISection& s, double M,
                           double minBottom, double minTop);

struct StirrupSpacing {
  RcStatus status = RcStatus::kDone;
  double spacing = 0;  // cm; 0 with kSectionTooSmall when the web cannot carry Q
  DesignMaterials materials;
};

// Spacing of `legs` stirrups of diameter `diameterMm` under Q (sign ignored);
// the sign of M picks the effective depth (h - a for M > 0, else h - aTop).
// An axial pull N (tension positive, the caller's force unit; a thrust is
// not counted) cracks the web through: the concrete's share of the shear
// is taken (1 + phi_n) times, phi_n = -0.2 N / (Rk b h0) and at least -0.8,
// in the bound of concrete alone, in the stirrups' share and in the largest
// spacing, as both standards reduce it. A beam's design takes no axial force.
StirrupSpacing DesignBeamStirrups(ConcreteStandard standard, const RcMaterialsChoice& choice, int legs,
                                  double diameterMm, const RectSection& s, double Q, double M, double N = 0);

// The constructive spacing, cm: h/2 up to 15 cm for h <= 45 cm, else h/3 up
// to 30 cm (h in cm).
double ConstructiveStirrupSpacing(double hCm);

struct BeamCapacity {
  RcStatus status = RcStatus::kDone;
  double moment = 0;  // capacity, positive, in the caller's force x length units
  double xi = 0;      // relative depth of the compressed zone
  double A = 0;       // xi (1 - xi/2)
  DesignMaterials materials;
};

// Whether a capacity carries M (any sign): a designed section meets its
// capacity with equality, so the last rounding step (a part in 1e9) does
// not fail it.
inline bool CapacityCarries(const BeamCapacity& c, double M) {
  return c.status == RcStatus::kDone && c.moment >= std::fabs(M) * (1 - 1e-9);
}

// Capacity of a rectangle with the given bottom and top areas: the bottom is
// the tension face when M > 0, the top otherwise. The capacities, here and
// for T, I and box sections, are the larger of those with the compression
// bars counted (below 2 a' by moments about them) and without them.
BeamCapacity CheckRectBeamMoment(ConcreteStandard standard, const RcMaterialsChoice& choice, const RectSection& s,
                                 double M, double bottomArea, double topArea);
// Capacity of a T section, bottom bars in tension. A negative M puts the
// flange in tension: the web is then checked as a rectangle.
BeamCapacity CheckTeeBeamMoment(ConcreteStandard standard, const RcMaterialsChoice& choice, const TeeSection& s,
                                double M, double bottomArea, double topArea);
// Capacity of an I or box section; a negative M turns the section over.
BeamCapacity CheckIBeamMoment(ConcreteStandard standard, const RcMaterialsChoice& choice, const ISection& s, double M,
                              double bottomArea, double topArea);

// The routines of each standard by their own names.
inline BeamSteel DesignRectBeamSteel5574(const RcMaterialsChoice& c, const RectSection& s, double M, double minB,
                                         double minT) {
  return DesignRectBeamSteel(ConcreteStandard::k5574, c, s, M, minB, minT);
}
inline BeamSteel DesignRectBeamSteel356(const RcMaterialsChoice& c, const RectSection& s, double M, double minB,
                                        double minT) {
  return DesignRectBeamSteel(ConcreteStandard::k356, c, s, M, minB, minT);
}
inline BeamSteel DesignTeeBeamSteel5574(const RcMaterialsChoice& c, const TeeSection& s, double M, double minB,
                                        double minT) {
  return DesignTeeBeamSteel(ConcreteStandard::k5574, c, s, M, minB, minT);
}
inline BeamSteel DesignTeeBeamSteel356(const RcMaterialsChoice& c, const TeeSection& s, double M, double minB,
                                       double minT) {
  return DesignTeeBeamSteel(ConcreteStandard::k356, c, s, M, minB, minT);
}
inline BeamSteel DesignIBeamSteel5574(const RcMaterialsChoice& c, const ISection& s, double M, double minB,
                                      double minT) {
  return DesignIBeamSteel(ConcreteStandard::k5574, c, s, M, minB, minT);
}
inline BeamSteel DesignIBeamSteel356(const RcMaterialsChoice& c, const ISection& s, double M, double minB,
                                     double minT) {
  return DesignIBeamSteel(ConcreteStandard::k356, c, s, M, minB, minT);
}
inline StirrupSpacing DesignBeamStirrups5574(const RcMaterialsChoice& c, int legs, double d, const RectSection& s,
                                             double Q, double M) {
  return DesignBeamStirrups(ConcreteStandard::k5574, c, legs, d, s, Q, M);
}
inline StirrupSpacing DesignBeamStirrups356(const RcMaterialsChoice& c, int legs, double d, const RectSection& s,
                                            double Q, double M) {
  return DesignBeamStirrups(ConcreteStandard::k356, c, legs, d, s, Q, M);
}
inline BeamCapacity CheckRectBeamMoment5574(const RcMaterialsChoice& c, const RectSection& s, double M, double fb,
                                            double ft) {
  return CheckRectBeamMoment(ConcreteStandard::k5574, c, s, M, fb, ft);
}
inline BeamCapacity CheckRectBeamMoment356(const RcMaterialsChoice& c, const RectSection& s, double M, double fb,
                                           double ft) {
  return CheckRectBeamMoment(ConcreteStandard::k356, c, s, M, fb, ft);
}
inline BeamCapacity CheckTeeBeamMoment5574(const RcMaterialsChoice& c, const TeeSection& s, double M, double fb,
                                           double ft) {
  return CheckTeeBeamMoment(ConcreteStandard::k5574, c, s, M, fb, ft);
}
inline BeamCapacity CheckTeeBeamMoment356(const RcMaterialsChoice& c, const TeeSection& s, double M, double fb,
                                          double ft) {
  return CheckTeeBeamMoment(ConcreteStandard::k356, c, s, M, fb, ft);
}
inline BeamCapacity CheckIBeamMoment5574(const RcMaterialsChoice& c, const ISection& s, double M, double fb,
                                         double ft) {
  return CheckIBeamMoment(ConcreteStandard::k5574, c, s, M, fb, ft);
}
inline BeamCapacity CheckIBeamMoment356(const RcMaterialsChoice& c, const ISection& s, double M, double fb,
                                        double ft) {
  return CheckIBeamMoment(ConcreteStandard::k356, c, s, M, fb, ft);
}

}  // namespace zeb
