#pragma once

// Round column sections with bars spread evenly round a circle, in eccentric
// compression. Ratios over the area inside the bar circle Ac = pi (R - a)^2:
// omega = Ra Fa / (Rn Ac), n = N / (Rn Ac), m = N eta e0 / (Rn Ac R); the
// section carries the forces when 0.67 sin^3(pi xi)/pi + (sin(pi xi)/pi +
// phi2) omega (R - a)/R >= m, xi the relative compressed zone.
// Lengths, forces and moments in the caller's units, areas cm2.

#include "design/rc/column_sections.h"

namespace zeb {

struct RoundSection {
  double R = 0;  // radius
  double a = 0;  // surface to the bar centres
  double lengthFactor = 1, length = 0;  // l0 = lengthFactor x length
};

struct ZoneRatio {
  bool converged = false;  // steady within 2000 steps and positive
  double xi = 0;           // 0 unless converged
};

// xi of the fixed point x = (n + omega + sin(2 pi x)/(2 pi)) / (1 + 2.55 omega)
// from x = 0, steady when two steps differ by less than 0.0001.
ZoneRatio SolveRoundZoneRatio1(double omega, double n);
// The same for x = (n + sin(2 pi x)/(2 pi)) / (1 + omega).
ZoneRatio SolveRoundZoneRatio2(double omega, double n);

// The compressed zone of a section with ratios omega and n: the first form
// (with phi2 = 1.6 (1 - 1.55 xi) xi, at most 1) while n <= 0.77 + 0.645
// omega, the second (phi2 = 0) beyond.
struct RoundZone {
  ZoneRatio ratio;
  double phi2 = 0;
  int form = 1;  // which fixed point gave ratio
};
RoundZone SolveRoundZone(double omega, double n);

// phi of centric compression by l0/(2R).
double CentricPhiRound(double slenderness);

struct RoundColumnSteel {
  RcStatus status = RcStatus::kDone;
  double total = 0;  // cm2, never below the minimum
  double eta = 1;    // phi in the centric case
  DesignMaterials materials;
};

// The total area: the first ratio omega, in steps of 0.001 from the ratio
// of minTotal, whose section carries the forces, never below the area of
// centric compression by the same N. Centric compression takes the area at
// which the centric check holds, the concrete net of the bars.
// Signs of the forces do not matter. kSectionTooSmall when no area up to
// kColumnMaxSteelRatio of the area inside the bar circle carries them;
// kAxialOutOfScope for a moment without axial force.
RoundColumnSteel DesignRoundColumn(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                   const RoundSection& s, const ColumnForces& f, double minTotal);

// Whether the total area carries the forces, with the materials of the
// member's own standard: under a moment both the eccentric and the centric
// rule.
ColumnCheck CheckRoundColumn(ConcreteStandard standard, const RcMaterialsChoice& choice, const RoundSection& s,
                             const ColumnForces& f, double total);

// A round member in tension N (positive; a compression is out of scope)
// under the moment M: the bars alone carry the forces, evenly round their
// circle, As = (N + 2 |M| / (R - a)) / Ra, at least minTotal;
// kSectionTooSmall above kColumnMaxSteelRatio of the area inside the bar
// circle.
RoundColumnSteel DesignRoundTensionMember(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                          const RoundSection& s, double N, double M, double minTotal);
ColumnCheck CheckRoundTensionMember(ConcreteStandard standard, const RcMaterialsChoice& choice, const RoundSection& s,
                                    double N, double M, double total);

// Stirrups of a round section of diameter D: the rectangle of the same area
// and depth D, width sqrt(pi D^2/4), both covers a; N the axial force
// (tension positive), whose pull reduces the concrete's share.
StirrupSpacing DesignRoundColumnStirrups(ConcreteStandard standard, const RcMaterialsChoice& choice, int legs,
                                         double diameterMm, double D, double a, double Q, double M, double N);

inline RoundColumnSteel DesignRoundColumn5574(const RcMaterialsChoice& c, const RoundSection& s,
                                              const ColumnForces& f, double minTotal) {
  return DesignRoundColumn(ConcreteStandard::k5574, c, s, f, minTotal);
}
inline RoundColumnSteel DesignRoundColumn356(const RcMaterialsChoice& c, const RoundSection& s,
                                             const ColumnForces& f, double minTotal) {
  return DesignRoundColumn(ConcreteStandard::k356, c, s, f, minTotal);
}
inline ColumnCheck CheckRoundColumn5574(const RcMaterialsChoice& c, const RoundSection& s, const ColumnForces& f,
                                        double total) {
  return CheckRoundColumn(ConcreteStandard::k5574, c, s, f, total);
}
inline ColumnCheck CheckRoundColumn356(const RcMaterialsChoice& c, const RoundSection& s, const ColumnForces& f,
                                       double total) {
  return CheckRoundColumn(ConcreteStandard::k356, c, s, f, total);
}

}  // namespace zeb
