#pragma once

// Rectangular columns with bars on all four faces under N and two moments,
// by the method of BS 8110: each direction's moment takes its additional
// moment Madd = N (le/b')^2/2000 K D, b' the depth D of the direction (the
// width where a column bent about its major axis is too deep or too slender
// for it), and the two become one enhanced moment Mt = (M + Madd) + beta
// (d/d2) (M2 + Madd2) in the direction whose whole moment over d is the
// larger; bent about one axis only, M2 takes no Madd2 there. A column too
// deep or too slender about its major axis is held besides to bending
// about both axes with b' its own depth about the major axis and the
// minor axis's Madd2 even without M2. The steel is
// found by stepping the ratio until the section test holds. A column also
// carries, by the same test in the other direction, M2 with that
// direction's own additional moment. Besides the section formulas, the
// area carries the same moments by the standard's strain analysis of the
// section (the formulas' lever stands two covers short of the bars' and may
// ask for more than can be placed where the standard does not); a wall
// edge's analysis takes its bars as they are placed, half on each face and
// spread evenly along its length h, not in two layers at its ends. fcu is the
// cube strength column of the member's concrete table, fy the yield strength of the
// main-bar group (never above its characteristic strength); design and check
// take them alike.
// Lengths, forces and moments in the caller's units, areas cm2.

#include "design/rc/column_sections.h"

namespace zeb {

// Where a column's bars lie, as its result states them and its drawings lay
// them: the strain analysis holds every placement the column may be built
// with to the forces. Bars spread evenly round the perimeter (what the
// result file states); besides, half the total on each face of the pair
// bent by Mh (a plane frame's drawing, Mh its in-plane moment), or of
// either pair (a space frame's column is drawn in the frames of both its
// planes, each laying the face bars on the faces its own plane bends). A
// plane whose faces then hold their corner bars only takes the face bars
// spread along its sides, as they are laid; with the engineer's bar
// diameters known (BiaxialSection's lowestBar and highestBar), either
// pair's placement takes, where it carries more, at the faces of the other
// plane the corner bars of the face bars' own choice where the drawings lay
// them, 4 cm from the faces (DepthFaceCornersCarry, to which the frame
// drawing then holds those faces), and the rest of the total at the middle
// of that plane, the least any bars between the corners do.
//
// kMhFaces and kMbFaces: a space frame's column whose station states the
// pair its face bars lie on (that bent by Mh, or by Mb), which the frames
// of both its planes then lay alike, the other pair holding the ends of
// those face bars: the bars on that pair only, half at each face, spread
// along the other plane's sides. Such a column is taken by the standard's
// strain analysis alone: the section formulas' lever stands two covers
// short of the bars' and asks for up to twice what the standard does.
enum class ColumnBarFaces { kPerimeter, kMhPair, kEitherPair, kMhFaces, kMbFaces };

struct BiaxialSection {
  double b = 0, h = 0;
  double cb = 0;  // cover of the bars across b
  double ch = 0;  // cover of the bars across h
  double le = 0;  // effective length: the engineer's factor times the member's length
  // Whether the section must carry, besides the enhanced moment of its main
  // direction, the other direction's moment with that direction's own
  // additional moment for slenderness: a column slender about its minor
  // axis is no less slender for a moment about its major one. A wall edge
  // counts its slenderness across its thickness by a rule of its own.
  bool otherDirectionSlender = true;
  ColumnBarFaces faces = ColumnBarFaces::kPerimeter;
  // The engineer's main-bar diameters (indexes into BarDiameters); 0 when
  // not known.
  int lowestBar = 0, highestBar = 0;
  // The whole area of the bars laid (cm2) where a check counts only some
  // of them (one pair's): the squash load of the additional moments' K is
  // that of every bar in the section, and more bars give a larger K. 0: the
  // area checked.
  double laidArea = 0;
};

// Mb bends in the plane of b (modulus h b^2/6), Mh in the plane of h. The
// larger bending stress gives the main direction; stresses equal to a part
// in a million count as equal, and then Mb's is the main one.
struct BiaxialForces {
  double N = 0, Mb = 0, Mh = 0;
};

// beta of the other moment by n = N/(b h fcu).
double BiaxialBeta(double n);

struct BiaxialSteel {
  RcStatus status = RcStatus::kDone;
  double total = 0;  // cm2, never below the minimum
  // TCVN 5574-91: eta of the section (0 when N reaches its buckling load);
  // TCXDVN 356:2005: N/(b h fcu).
  double eta = 0;
  double n = 0;  // N/(b h fcu)
  DesignMaterials materials;
};

// The area a total of bars on four faces is measured over against the
// largest steel ratio, in the section's units: as bars on two faces are,
// the width times the effective depth of a plane of bending, B h0; of the
// two planes the smaller, so that the limit does not hang on which moment
// leads.
double BiaxialRatioArea(const BiaxialSection& s);

// The bars' yield strength fy (kG/cm2) BS 8110 designs a main-bar group
// with.
double BsYieldStrength(const EngineeringTables& t, int group);

// The total steel, at least minTotal: the first ratio step that carries the
// forces by the section formulas and by the strain analysis (bars on a
// stated pair, kMhFaces or kMbFaces: by the strain analysis alone); where the
// formulas ask for more than kColumnMaxSteelRatio of BiaxialRatioArea, that
// largest area when the strain analysis carries the forces with it (a
// column only: a wall edge, its bars spread along its length, keeps the
// formulas there too). kSectionTooSmall when no area up to the largest is
// taken, or N exceeds the squash load at it. N is a compression whatever
// its sign: a caller holding a pull designs it by DesignBiaxialTensionMember.
BiaxialSteel DesignBiaxialColumn(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                 const BiaxialSection& s, const BiaxialForces& f, double minTotal);

// A member with bars on all four faces in tension N (positive; a
// compression is out of scope) under the moments Mb and Mh: the tension
// design of the plane of the one moment, both its faces; under two moments
// the sum of the tension designs of the two planes, each under N/2 (each set
// of bars carries its share, so together they carry the whole). Bars at the
// covers cb and ch of the section, the total at least minTotal;
// kSectionTooSmall above kColumnMaxSteelRatio of BiaxialRatioArea.
BiaxialSteel DesignBiaxialTensionMember(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                        const BiaxialSection& s, const BiaxialForces& f, double minTotal);

// A total carries the forces as the design takes them: by the strain
// analysis, and below the largest area (a wall edge at any area) by the
// section formulas too. N is a compression whatever its sign: a pull is
// checked by CheckBiaxialTensionMember.
struct BiaxialCheck {
  RcStatus status = RcStatus::kDone;
  bool carries = false;
  double n = 0;  // N/(b h fcu)
};

BiaxialCheck CheckBiaxialColumn(ConcreteStandard standard, const RcMaterialsChoice& choice, const BiaxialSection& s,
                                const BiaxialForces& f, double total);

// A total carries a pull N (positive) and the moments as the tension design
// takes them: at least the planes' tension designs, and every placement
// carrying the pull and both moments by the strain analysis.
BiaxialCheck CheckBiaxialTensionMember(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                       const BiaxialSection& s, const BiaxialForces& f, double total);

inline BiaxialSteel DesignBiaxialColumn5574(const RcMaterialsChoice& c, const BiaxialSection& s,
                                            const BiaxialForces& f, double minTotal) {
  return DesignBiaxialColumn(ConcreteStandard::k5574, c, s, f, minTotal);
}
inline BiaxialSteel DesignBiaxialColumn356(const RcMaterialsChoice& c, const BiaxialSection& s,
                                           const BiaxialForces& f, double minTotal) {
  return DesignBiaxialColumn(ConcreteStandard::k356, c, s, f, minTotal);
}
inline BiaxialCheck CheckBiaxialColumn5574(const RcMaterialsChoice& c, const BiaxialSection& s,
                                           const BiaxialForces& f, double total) {
  return CheckBiaxialColumn(ConcreteStandard::k5574, c, s, f, total);
}
inline BiaxialCheck CheckBiaxialColumn356(const RcMaterialsChoice& c, const BiaxialSection& s,
                                          const BiaxialForces& f, double total) {
  return CheckBiaxialColumn(ConcreteStandard::k356, c, s, f, total);
}

}  // namespace zeb
