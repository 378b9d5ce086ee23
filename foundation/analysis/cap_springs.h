#pragma once

// The vertical springs under a pile cap or pad footing (BaseSprings), pass by
// pass: the first pass builds them from the soil's subgrade modulus, the
// footing's pressure over its settlement and the piles; every later pass
// replaces each iterated spring by the secant force / settlement of the last
// engine run and tells whether the springs have settled. Also the copy of the
// engine's results into the boundary rows and the pile iteration file.
// Law of a secant spring: UZ = F / S, F in T, S in m, UZ in T/m; pressures
// T/m2, the subgrade modulus T/m3. Tables 1-based, entry 0 unused.

#include <cstddef>
#include <filesystem>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "foundation/analysis/analysis_units.h"

namespace zeb {

// What one call of UpdateCapSprings found.
struct CapSpringPass {
  // Later passes: no iterated spring changed by more than the tolerance
  // (relative to its new value). Always false after the first pass.
  bool Converged = false;
  // Later passes: the largest change of an iterated spring (relative to its
  // new value), what the tolerance is weighed against.
  double LargestChange = 0;
  // Springs whose settlement could not be worked out (the settlement routine
  // showed why); they keep the previous pass's stiffness.
  int KeptSprings = 0;
  // False when the pile iteration file could not be written (reported).
  bool FileWritten = true;
  // The first pass of a pile cap whose piles all got no stiffness: no pile
  // carries a force from the design and none has a given stiffness.
  bool PilesWithoutStiffness = false;
};

// The pile iteration file of a pass: <model without extension>.pl<pass>.
std::filesystem::path PileIterationFilePath(const std::string& modelPath, int pass);

// Pass `pass` of the springs of foundation f, whose model (mesh, nodes,
// solids) is built. Pass 1 replaces BaseSprings: a row per corner node of
// the cap's bottom layer with k dx dy / 4 of each solid on it; a pad
// footing's row adds (smallest over the slots of pressure / settlement)
// times dx dy of the first solid that made it. A pile's stiffness (its
// given one, else Force / GroupSettlement, 100 when that is 0) bears at the
// node on its axis, so that its head carries none of the cap's moment as a
// couple: the bottom solids inside the head (PileHeadSide) hold no soil and
// share a thousandth of it by area, a quarter to each corner, which only
// holds a cap on one line of piles against turning about that line, and
// the axis node takes the rest; the rows a pile reaches name it (PileNo)
// unless its stiffness was given. A pile whose head meets no solid (no
// pile type) is all at its axis. Later passes rewrite UZ, Settlements and
// GoverningSettlement from the spring forces and displacements that
// StoreBoundaryResults put there: each row of a pad footing takes the
// largest over the slots of F / S: where the whole base presses, at the
// fixed point of the settlement rule on a stiff base (every node settling
// under all the springs' forces through one compressible zone, set by the
// base's mean pressure); elsewhere F the engine's and S from the settlement
// routine (that zone) averaged with the engine's displacement; a
// settlement that is not above 0 gives the ratio 0.0001, a ratio not above
// 0 gives 0.00001 (a footing's soil that would pull). Each iterated pile takes the largest over the slots of
// F / S, F the sum of its rows' forces, S downward positive: the settlement
// that gives it its stiffness at the fixed point of the group rule on a
// stiff cap under the resultant of the piles' forces, where every pile
// settles under its own and its neighbours' forces through the ground
// (PileGroupInteractionOf); where a pulled pile would hold only by a spring
// that pulls there, every pile of that slot holds by its flexibility in the
// group (PileGroupFlexibility), so that the pulls are kept. Slots where
// the pile carries under a thousandth of the cap's largest pile force, or
// moves against its force, are passed over; a pile no slot tells keeps its
// stiffness. Its rows keep their shares of it. Then writes the pile iteration
// file beside model.ModelPath, in the units of fileUnits. The soil is
// model.Boreholes[f.BoreholeIndex], the piles model.PileTypes[f.PileTypeIndex];
// model.FootingSettlementMethod and model.PileSettlementMethod pick the
// settlement routines.
CapSpringPass UpdateCapSprings(const Model& model, KMong& f, int pass,
                               const EngineeringTables& tables = GlobalEngineeringTables(),
                               const AnalysisScale& fileUnits = {});

// After the last pass: each pile's largest pressing force (f.PileForceMax,
// what the run reports and weighs against the capacity) becomes at least
// its force at the fixed point of the group rule on a stiff cap under the
// resultant of the piles' forces of each slot, every pile settling under
// its own and its neighbours' forces. Where that point would hold a pulled
// pile only by a spring that pulls, the springs are its flexibilities in
// the group and the engine puts less on the pressed piles than the rule
// does; they are told the rule's force. The pulls stay the engine's. Only
// with the group rule (model.PileSettlementMethod 1) and a soil the piles
// do not outrun. A cap taller than its depth is raised as well under the
// forces its other lever gives (OtherLeverMoments, by rigid statics).
void RaisePressedPilesToGroupRule(const Model& model, KMong& f,
                                  const EngineeringTables& tables = GlobalEngineeringTables());

// Each pile's force (entry p for pile p, 0 unused, the model's units) at the
// fixed point of the group rule on a stiff cap under the resultant of
// `force` (the same entries): what the run's rule gives the piles of f
// under that load, every pile settling under its own and its neighbours'
// forces. Empty where the run does not use the rule (as
// RaisePressedPilesToGroupRule) or the piles' entries do not match.
std::vector<double> GroupRulePileForces(const Model& model, const KMong& f, const std::vector<double>& force,
                                        const EngineeringTables& tables = GlobalEngineeringTables());

// Copies the spring forces (model.ReactionLists[0]) and displacements
// (ReactionLists[1]) of slots 1..12 of every joint into the rows of f's
// BaseSprings and of its tie beams' Conditions with that joint's number
// (all 32 bits). A row whose joint has no entry keeps its lists.
void StoreBoundaryResults(const Model& model, KMong& f);

// The pile iteration file of f for `pass`: a line per row of BaseSprings,
// "%5d%15.3f%10.5f" of node, UZ and GoverningSettlement, and from pass 2 on
// "%10.5f" thrice of the vertical displacement of slot 5, the node's
// tributary area and the vertical spring force of slot 1, a blank always
// before a real (one wider than its field takes the room it needs). CR LF
// line ends.
// f is in metres and tonnes; the values are written in the units that
// `units` turns into metres and tonnes (the model's). Returns false with
// "Không ghi được tệp tin: <path>" when it cannot be written.
bool WritePileIterationFile(const KMong& f, int pass, const std::filesystem::path& path,
                            const AnalysisScale& units = {});

// The tributary length of mesh line g (1-based) of lines: half of each
// neighbouring gap.
double TributaryLength(const std::vector<float>& lines, std::size_t g);

}  // namespace zeb
