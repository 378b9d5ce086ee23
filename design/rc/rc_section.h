#pragma once

// What every reinforced-concrete section routine shares: the concrete
// standard, the materials and unit codes a call names, the conversion of the
// caller's lengths and forces to cm and kG, and the outcome of a computation.
// Lengths, forces and moments come in the caller's units; the routines work
// in cm, kG and kG·cm; steel areas are always cm2 (never converted), stirrup
// spacings cm, stirrup and bar diameters mm, strengths kG/cm2.

#include "core/engineering_tables.h"
#include "core/materials.h"

namespace zeb {

enum class ConcreteStandard {
  k5574,  // TCVN 5574-91: grades 1..8
  k356,   // TCXDVN 356:2005: classes 1..15
};

// The standard whose table a member's concrete index is read in under the
// design code: a change of code converts every index to that table.
ConcreteStandard ConcreteStandardOfCode(int designCode);

// The first arguments of every section routine.
struct RcMaterialsChoice {
  int mainGroup = 1;     // reinforcement group of the main bars, 1..8
  int stirrupGroup = 1;  // of the stirrups, 1..8
  int concrete = 1;      // grade 1..8 (TCVN 5574-91) or class 1..15 (TCXDVN 356:2005)
  int lengthUnit = 2;    // 1 m, 2 cm, 3 mm, 4 inch
  int forceUnit = 2;     // 1 T, 2 kG, 3 g, 4 kN, 5 N, 6 kip
  double rnFactor = 1;   // working-condition factor on Rn (Rb)
  double rkFactor = 1;   // working-condition factor on Rk (Rbt)
  // The tables to look the materials up in; null takes the program's.
  const EngineeringTables* tables = nullptr;

  const EngineeringTables& Tables() const { return tables ? *tables : GlobalEngineeringTables(); }
};

// How a computation ended. Every result other than kDone comes with its
// areas and spacing 0.
enum class RcStatus {
  kDone,               // the results hold
  kUnknownMaterials,   // grade, class or group out of range: nothing computed
  kNoEffectiveDepth,   // a cover leaves no effective depth: nothing computed
  kSectionTooSmall,    // no steel lets the section carry the forces
  kNotConverged,       // the steel-ratio iteration found no steady ratio
  kAxialOutOfScope,    // the routine is for compression (or tension) and N is not
};

// Factors from the caller's units to cm and kG.
struct RcUnits {
  double length = 1;  // caller's length unit -> cm
  double force = 1;   // caller's force unit -> kG
  double Moment() const { return length * force; }
};

RcUnits RcUnitsOf(const RcMaterialsChoice& choice);

// The design constants of the choice under the standard. A TCXDVN 356:2005
// class below B12.5 has no xiR of its own in the standard's table and takes
// that of B12.5 (higher classes have lower limits, so this is the safe side).
// False, with `out` untouched, when the grade, class or a group is out of
// range.
bool LookUpRcMaterials(ConcreteStandard standard, const RcMaterialsChoice& choice, DesignMaterials& out);

// The characteristic values the deflection and crack width work from: bars
// from the reinforcement tables (characteristic strength and Ea); concrete
// from the service and design tables of the member's own standard. False
// when the index or group is out of range.
bool LookUpRcServiceMaterials(ConcreteStandard standard, const RcMaterialsChoice& choice, ServiceMaterials& out);

// The cube strength fcu (kG/cm2) of the choice's concrete under the
// standard; 0 when the index is out of range.
double ConcreteFcu(ConcreteStandard standard, const RcMaterialsChoice& choice);

// Whether the group's bars are plain (AI, CI) rather than deformed.
bool PlainBars(int group);

inline constexpr double kPi = 3.14159265358979323846;

// The largest steel ratio of a concrete section designed for an axial force
// (column, member in tension, wall edge): 3 % in all. A rectangle's two
// faces each count over b (h - its cover), a round section's total over the
// area inside its bar circle, a section with bars on all four faces (and a
// wall edge) its total over a width times effective depth as two faces
// count, of the two planes the smaller (BiaxialRatioArea). More steel than
// that cannot be placed and compacted, so a section that needs more is too
// small.
inline constexpr double kColumnMaxSteelRatio = 0.03;

// The one test of that rule, on a ratio so measured. Every section routine
// and every caller asks this, never a limit of its own.
inline bool AboveLargestSteelRatio(double ratio) { return ratio > kColumnMaxSteelRatio; }

// The ratio of a rectangle's two faces, each over b (h - its cover).
inline double RectFacesSteelRatio(double b, double h, double cover1, double face1, double cover2, double face2) {
  return face1 / (b * (h - cover1)) + face2 / (b * (h - cover2));
}

}  // namespace zeb
