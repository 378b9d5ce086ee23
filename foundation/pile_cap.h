#pragma once

// Pile caps: the number and layout of the piles (25 fixed patterns), the
// pile reactions against the pile type's capacities, the cap height from
// punching and shear, and the settlement of the pile group as one block
// whose base lies at the pile tips.
//
// Lengths, forces and pressures in the model's units; pile spacing and
// edge distance in pile sizes; pile positions from the cap centre. Piles
// are 1-based, entry 0 unused; reaction rows 1..12, positive in
// compression.

#include <string>
#include <utility>
#include <vector>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "foundation/soil.h"

namespace zeb {

// The most piles a pattern holds.
inline constexpr int kMaxPatternPiles = 25;

// The positions (X, Y) of pattern n (1..25) for spacing s and diagonal step
// t, in pile order; empty outside 1..25.
std::vector<std::pair<double, double>> PilePattern(int n, double s, double t);

// The diagonal step of the patterns for spacing s: s / sqrt 2 in whole
// millimetres (ties to even), raised to a multiple of 5 mm.
double DiagonalStep(double s, const FoundationUnits& units);

// Places `count` piles of size d by pattern `count` with spacing
// PileSpacing d and edge distance EdgeDistance d; sets Piles, PlanSizeX,
// PlanSizeY (X and Y exchanged when PileRowDirection is 1). Reactions and
// numbers start at 0.
void LayOutPiles(KMong& f, int count, double d, const FoundationUnits& units);

// The reactions of piles at `piles` (X, Y from the cap centre) under a
// rigid cap, positive in compression, that carry the vertical load v (down)
// with the moments mx = Sum R Y and my = Sum R X about the cap centre:
// R = A + B x + C y with x, y from the pile group's own centroid, A, B and C
// from Sum R = v and the two moment sums about the centroid, their product
// term Sum x y included. Piles all on one line carry the moment along it
// and leave the one across it to the cap's ties. A single pile carries no
// moment at all: Carried is false when a moment exceeds `tolerance`, and
// the reaction then carries the load alone.
struct RigidCapReactions {
  std::vector<double> Reactions;  // in the order of `piles`
  bool Carried = true;
  // Piles on one line: the moment about the line, Sum R d with d across
  // it, that the piles leave to the cap's ties (its size; 0 otherwise).
  double LeftToTies = 0;
};
RigidCapReactions RigidCapStatics(const std::vector<std::pair<double, double>>& piles, double v, double mx,
                                  double my, double tolerance);

// Fills every pile's reactions of rows 1..12 by RigidCapStatics and tells
// whether the piles carry every row within the capacities (compression up
// to CompressionCapacity, tension up to UpliftCapacity); a row with a
// moment on a single pile fails. The load is FZ with the weight of cap and
// soil, which acts at the cap centre; the moments are those of ColumnMomentsOnBase (soil.h).
// The lever arm of the horizontal forces is each of the FootingLevers
// (soil.h) at the height the weight is taken over, every lever's force
// judged, the pile keeping the one that takes the most of its capacity. The
// weight of cap and soil is taken over the larger of the depth and the cap
// height, except while a design lays out its piles (not `final`), when it
// is taken over the depth.
bool CheckPileReactions(KMong& f, const Kcoc& pile, bool final, const FoundationUnits& units);

// Cap f as many times as it has levers (FootingLevers at its height,
// soil.h), each copy's piles holding the reactions of rows 1..12 of that
// lever's rigid statics, as CheckPileReactions takes them at the height.
// CheckPileReactions keeps, of each pile, the lever's force that takes the
// most of its capacity: the cap's steel and punching take each lever's
// statics whole.
std::vector<KMong> CapStaticsOnEachLever(const KMong& f, const FoundationUnits& units);

// Whether a pile reaction (positive in compression) passes the pile type's
// capacity: compression beyond CompressionCapacity, a pull beyond
// UpliftCapacity.
bool PileReactionBeyondCapacity(double force, const Kcoc& pile);

// The largest moment about the line of its piles that cap f leaves to its
// tie beams over the reaction rows, with the loads of its final check, and
// the first row that gives it; Moment 0 for piles not on one line or a
// moment within a millimetre's lean of the load.
struct LineMoment {
  int Row = 0;
  double Moment = 0;
};
LineMoment MomentLeftToTieBeams(const KMong& f, const FoundationUnits& units);

// What the design run and the report window say of such a cap ("tổ hợp k:
// ... M = 15.50 T.m ..." in the model's units); empty when it leaves none.
std::string TieBeamMomentNote(const Model& model, const KMong& f);

// Whether a cap of FootingHeight resists, for row comb (1..12), the
// punching of the column and the shear on the four inclined sections, with
// the reactions stored in the piles. A side without piles has no force
// beyond it. Each face's working distance is the shorter of the one the
// nearest pile on that side of the cap centre gives and the one the nearest
// pile beyond the face itself gives (they differ for a column off the
// centre); its limit is the smaller for the face moved by the height either
// way, so a cap and its mirror image meet one rule. The faces stop at the
// cap's free edges as a pad's contour does (free_edges.h): a side whose
// pyramid base would reach past its edge is gone and its neighbours run on
// to that edge, one within its working distance and half its width of the
// edge is taken both ways, and the least governs, never more than the
// pyramid's own faces. Sets CapTopLevel when the cap passes.
bool CheckCapPunching(KMong& f, int comb, double d, const EngineeringTables& tables,
                      const FoundationUnits& units);

// The piles, cap and soil between them as one block on the pile tips:
// BearingLayer, the two soil resistances, the base pressures and the
// Settlement at the block centre. The block spreads from the pile heads by
// a quarter of the friction angle averaged along the piles, from the cap
// base (Depth) to the tips. The block weight is the cap with its soil
// (2.0 T/m3 over the depth) and, for every layer from the cap base to the
// tips, the soil of the block and the piles' concrete in place of soil.
// The column's sideways forces turn the block over the piles' length below
// each of the cap's FootingLevers (soil.h), the worse pressures kept.
void CapGroupSettlement(KMong& f, const Kmkcl& soil, const Kcoc& pile, const FoundationUnits& units);

// The least height of a cap on piles of type `pile`: the pile heads set
// 10 cm into the cap, their bars anchored above them over 20 diameters (40
// for plain bars, groups AI and CI; 12 mm where the type names no bar), and
// the cap's own top cover CoverA2 over them.
double LeastCapHeight(const KMong& f, const Kcoc& pile, const FoundationUnits& units);

// The most heights a cap height search tries (from the start, in steps of
// 5 cm), as the pad footing's.
inline constexpr int kMaxHeightTrials = 101;

// Designs (DesignMode 1) or checks (0) the pile cap f with the pile type
// (its capacities as PileTypeFor gives them for f), soil profile and joint
// that its indexes name; reports its steps on lines
// 2 and 3 of the progress window. A design tries 1 pile more at a time from
// MinPileCount up to 25 until the reactions pass, then raises the cap height
// from InitialHeight (10 cm when not positive) by 5 cm until every row
// passes punching and shear, first with the reactions of the layout, then
// with the final ones (the cap and soil over the cap height), never below
// LeastCapHeight; a check keeps its piles and height and checks them once, a height below the
// least failing. PileCapOk is 1 only when reactions and height pass and the
// block of cap, piles and soil (CapGroupSettlement) presses the soil at the
// tips within 1.2 times the smaller resistance at its edges and within it at
// its centre. Returns
// false, changing nothing, when the soil profile or pile type does not
// exist.
bool DesignPileCap(const Model& model, KMong& f,
                   const EngineeringTables& tables = GlobalEngineeringTables());

// Why pile cap f, designed or checked by DesignPileCap, is not made good,
// with its numbers in the model's units, each check it fails in a sentence
// of its own: the pile (by its number) whose reaction passes its capacity
// most, in compression and in uplift, with the row; a moment that a single
// pile cannot carry; a height below LeastCapHeight or one that punching or
// shear refuses, with the first row; piles whose tips outrun the soil; the
// block at the tips pressing beyond its resistances. Empty when none of
// these fails (the steel that cannot be placed is told by the caller).
std::string PileCapRefusal(const Model& model, const KMong& f,
                           const EngineeringTables& tables = GlobalEngineeringTables());

}  // namespace zeb
