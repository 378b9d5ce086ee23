#pragma once

// Rectangular column sections in eccentric compression: the slenderness
// factor eta, equal steel on both faces (symmetric), steel of each face
// (asymmetric) and the check of given steel. Law: e0 = |M/N| + max(h/25,
// 2 cm); eta = 1 / (1 - N/Ncr); the compressed zone x = N / (Rn b) decides
// between large and small eccentricity.
//
// Face 1 is in tension under a positive M, face 2 under a negative M.
// Lengths, forces and moments in the caller's units (RcMaterialsChoice), N
// in compression by magnitude, areas cm2.

#include "design/rc/beam_sections.h"

namespace zeb {

struct ColumnSection {
  double b = 0, h = 0;  // h lies in the plane of bending
  double cover1 = 0;    // face 1 to its bars
  double cover2 = 0;    // face 2 to its bars
  double lengthFactor = 1, length = 0;  // l0 = lengthFactor x length
};

// Nl, Ml: the long-term parts of N and M. Signs of N and Nl do not matter.
struct ColumnForces {
  double Nl = 0, Ml = 0, N = 0, M = 0;
};

// What eta is formed from, in cm and kG: the section, the covers of the two
// bar layers, the total steel ratio of both faces, the forces and the
// computation's e0 and h0.
struct EtaInput {
  double b = 0, h = 0, l0 = 0;
  double aTop = 0, a = 0;
  double muT = 0;
  double Nl = 0, Ml = 0, N = 0, M = 0;
  double e0 = 0, h0 = 0;
};

struct ColumnEta {
  double eta = 1;
  double Ncr = 0;        // kG; 0 when l0 is 0 (no slenderness)
  bool buckles = false;  // N >= Ncr: the section cannot carry N at all
};

// TCVN 5574-91: Ncr = 6.4 (S/Kdh Eb J + Ea Ja) / l0^2, Kdh = 1 + (|Ml| +
// |Nl| h/2) / (|M| + |N| h/2). Eb and Ea from m.
ColumnEta ComputeColumnEta5574(const DesignMaterials& m, const EtaInput& in);
// TCXDVN 356:2005: Ncr = 6.4 (Eb (0.11/(0.1 + de) + 0.1)/phi_l J + Es Is) /
// l0^2, de = e0/h at least 0.5 - 0.01 l0/h - 0.01 Rb (Rb in MPa, given in
// kG/cm2), phi_l = 1 + (|Ml| + |Nl| h/2) / (|M| + |N| h/2), at most 2.
ColumnEta ComputeColumnEta356(const DesignMaterials& m, double RbKgCm2, const EtaInput& in);

// The eta of the standard (the 356 one with m.Rn as Rb).
ColumnEta ComputeColumnEta(ConcreteStandard standard, const DesignMaterials& m, const EtaInput& in);

struct ColumnSteel {
  RcStatus status = RcStatus::kDone;
  double face1 = 0, face2 = 0;  // cm2
  double eta = 1;               // phi in the centric case
  DesignMaterials materials;
};

// Equal steel on both faces, each at least minArea. M = 0 is centric
// compression, N <= phi (Rn b h + Ra (Fa + Fa')) with phi of l0/b (eta :=
// phi); under a moment the faces are the least equal faces, not below that
// centric area, that pass CheckRectColumn (to a part in 1e12). N = 0 with M != 0 is designed as a beam (face 1 at
// the bottom) and both faces take the larger area. Under compression, faces
// above kColumnMaxSteelRatio end as kSectionTooSmall (both areas 0).
ColumnSteel DesignSymmetricRectColumn(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                      const ColumnSection& s, const ColumnForces& f, double minArea);
// Steel of each face, each at least its minimum, as the symmetric routine
// for M = 0 and for the centric floor and the check. Where the standard's
// iteration finds no faces within kColumnMaxSteelRatio, the least equal
// faces that pass the check, or else the least faces split unequally that
// do; kSectionTooSmall when none do. N = 0 with M != 0 is designed as a
// beam.
ColumnSteel DesignAsymmetricRectColumn(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                       const ColumnSection& s, const ColumnForces& f, double minFace1,
                                       double minFace2);

struct ColumnCheck {
  RcStatus status = RcStatus::kDone;
  bool carries = false;
  double eta = 1;
  DesignMaterials materials;
};

// Whether the given face areas carry N and M: M = 0 by the centric rule,
// otherwise by it and the eccentric one. N = 0 checks the beam capacity.
ColumnCheck CheckRectColumn(ConcreteStandard standard, const RcMaterialsChoice& choice, const ColumnSection& s,
                            const ColumnForces& f, double face1Area, double face2Area);

// phi of centric compression by l0/b.
double CentricPhiRect(double slenderness);

// The accidental eccentricity (cm) of a section hCm deep in the plane of
// bending: h/25, never below 2 cm.
double AccidentalEccentricity(double hCm);

// The eccentricity e0 (cm) a compressed section hCm deep in the plane of
// bending is designed and checked for where N acts e1 cm from its centre,
// under both standards: e1 with the accidental eccentricity added. (TCXDVN
// 356:2005 lets a statically indeterminate frame take the larger of the
// two alone; a section cannot tell its frame, nor a cantilever column in
// it, so it takes the sum, never less.)
double DesignEccentricity(double e1, double hCm);

inline ColumnSteel DesignSymmetricRectColumn5574(const RcMaterialsChoice& c, const ColumnSection& s,
                                                 const ColumnForces& f, double minArea) {
  return DesignSymmetricRectColumn(ConcreteStandard::k5574, c, s, f, minArea);
}
inline ColumnSteel DesignSymmetricRectColumn356(const RcMaterialsChoice& c, const ColumnSection& s,
                                                const ColumnForces& f, double minArea) {
  return DesignSymmetricRectColumn(ConcreteStandard::k356, c, s, f, minArea);
}
inline ColumnSteel DesignAsymmetricRectColumn5574(const RcMaterialsChoice& c, const ColumnSection& s,
                                                  const ColumnForces& f, double min1, double min2) {
  return DesignAsymmetricRectColumn(ConcreteStandard::k5574, c, s, f, min1, min2);
}
inline ColumnSteel DesignAsymmetricRectColumn356(const RcMaterialsChoice& c, const ColumnSection& s,
                                                 const ColumnForces& f, double min1, double min2) {
  return DesignAsymmetricRectColumn(ConcreteStandard::k356, c, s, f, min1, min2);
}
inline ColumnCheck CheckRectColumn5574(const RcMaterialsChoice& c, const ColumnSection& s, const ColumnForces& f,
                                       double face1, double face2) {
  return CheckRectColumn(ConcreteStandard::k5574, c, s, f, face1, face2);
}
inline ColumnCheck CheckRectColumn356(const RcMaterialsChoice& c, const ColumnSection& s, const ColumnForces& f,
                                      double face1, double face2) {
  return CheckRectColumn(ConcreteStandard::k356, c, s, f, face1, face2);
}

}  // namespace zeb
