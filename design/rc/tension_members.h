#pragma once

// Rectangular members in eccentric tension (steel of both faces, and the
// check of given steel) and the stirrup spacing of column sections. Law:
// with the force between the bar layers (e0 <= h/2 - at, pure tension being
// e0 = 0 at mid-depth) each face carries its lever share, Fa = N e' / (Ra
// (h0 - ac)), which under unequal covers is not half of N; beyond them the
// compressed
// zone takes part as in bending, its depth x from equilibrium with the
// compression bars (at most alpha0 h0; below 2 ac the compression resultant
// is taken at the bars).
// Face 1 is in tension under a positive M. N is tension positive. Lengths,
// forces and moments in the caller's units, areas cm2, spacing cm.

#include "design/rc/column_sections.h"

namespace zeb {

// Both face areas, each at least muMin b (h - its cover); kSectionTooSmall
// (areas 0) above kColumnMaxSteelRatio. N = 0 with M != 0 is designed as a
// beam (face 1 at the bottom); a compressive N is out of scope.
ColumnSteel DesignTensionRectMember(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                    const ColumnSection& s, double muMin, double N, double M);

// Whether the face areas carry the tension N and M. With the force between
// the layers (pure tension too), each face must carry its share.
ColumnCheck CheckTensionRectMember(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                   const ColumnSection& s, double N, double M, double face1Area, double face2Area);

// The beam stirrup rule on a column section: cover1 takes the place of the
// bottom cover, cover2 of the top one; N is the section's axial force
// (tension positive), whose pull reduces the concrete's share.
StirrupSpacing DesignColumnStirrups(ConcreteStandard standard, const RcMaterialsChoice& choice, int legs,
                                    double diameterMm, const ColumnSection& s, double Q, double M, double N);

inline ColumnSteel DesignTensionRectMember5574(const RcMaterialsChoice& c, const ColumnSection& s, double muMin,
                                               double N, double M) {
  return DesignTensionRectMember(ConcreteStandard::k5574, c, s, muMin, N, M);
}
inline ColumnSteel DesignTensionRectMember356(const RcMaterialsChoice& c, const ColumnSection& s, double muMin,
                                              double N, double M) {
  return DesignTensionRectMember(ConcreteStandard::k356, c, s, muMin, N, M);
}
inline ColumnCheck CheckTensionRectMember5574(const RcMaterialsChoice& c, const ColumnSection& s, double N, double M,
                                              double face1, double face2) {
  return CheckTensionRectMember(ConcreteStandard::k5574, c, s, N, M, face1, face2);
}
inline ColumnCheck CheckTensionRectMember356(const RcMaterialsChoice& c, const ColumnSection& s, double N, double M,
                                             double face1, double face2) {
  return CheckTensionRectMember(ConcreteStandard::k356, c, s, N, M, face1, face2);
}
inline StirrupSpacing DesignColumnStirrups5574(const RcMaterialsChoice& c, int legs, double d, const ColumnSection& s,
                                               double Q, double M, double N) {
  return DesignColumnStirrups(ConcreteStandard::k5574, c, legs, d, s, Q, M, N);
}
inline StirrupSpacing DesignColumnStirrups356(const RcMaterialsChoice& c, int legs, double d, const ColumnSection& s,
                                              double Q, double M, double N) {
  return DesignColumnStirrups(ConcreteStandard::k356, c, legs, d, s, Q, M, N);
}

}  // namespace zeb
