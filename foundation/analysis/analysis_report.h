#pragma once

// Bending moments at sections through a foundation's cap (or footing) and its
// tie beams, from the stresses of its solids, and the analysis report
// <model>.nlm that lists them. Stresses in T/m2, lengths in m, moments T.m.
// A cap section's moment is taken about the cap's mid-depth, positive with
// the bottom in tension: by statics from the spring forces and the loads
// where the part of the cap beyond the section holds nothing else, else
// the resultant -∫σ (z - h/2) dA of the normal stresses inside the
// solids beside it (never a free face's extrapolated corners). The base
// stresses are the springs' pressures on the cap bottom, the soil's and the
// pile heads' apart. A tie beam's section keeps
// the face law M = (s1 - s2) I / d, I = w d^3 / 12, s1 and s2 the mean
// normal stresses at its bottom and top faces, w its width and d its depth.
// Tables 1-based, entry 0 unused.

#include <filesystem>
#include <string>
#include <vector>

#include "core/model.h"

namespace zeb {

// The node of a section: its number, place and, per slot 1..12, the mean of
// the stresses that the solids meeting there give it.
struct SectionNode {
  std::int32_t Node = 0;
  double X = 0, Y = 0, Z = 0;
  std::array<double, kFoundationSlots + 1> Sum{};
  std::array<int, kFoundationSlots + 1> Count{};
  double Value(int slot) const { return Count[slot] > 0 ? Sum[slot] / Count[slot] : 0; }
};

enum class SectionAxis { X = 0, Y = 1, Z = 2 };
enum class StressKind { S11, S22, S33 };

// The distinct nodes of the solids of `layers` whose grid coordinate along
// `axis` lies within 1e-4 of c, in the order first met; a node shared by
// several solids counts each of their stresses once. Coordinates from f's
// own mesh lines.
std::vector<SectionNode> GatherSectionNodes(const KMong& f, const std::vector<KLuoisolid>& layers,
                                            SectionAxis axis, double c, StressKind stress);

// The nodes of slot `slot` grouped by their coordinate along `group` (within
// 1e-4), each level the mean of its nodes; the value of the last level
// within 1e-4 of t, 0 when none is.
double LevelValueAt(const std::vector<SectionNode>& nodes, int slot, SectionAxis group, double t);

// (s1 - s2) (w d^3 / 12) / d; 0 when d is 0.
double SectionMoment(double s1, double s2, double w, double d);

// Fills MomentsX, MomentsY, BaseMoments, BaseStressMax/Min,
// PileHeadStressMax/Min of f and the
// Moments of its tie beams, for slots 1..12, and marks f as analysed
// (CombinedAnalysisDone 1). `loads` are the column-foot loads the engine
// was given (FoundationRun::NodeLoads). Once the base springs hold the
// engine's forces (StoreBoundaryResults), a cap section with a side free of
// restraints and tie beams takes the moment about it of the springs' forces
// and the loads on that side; any other section between two columns of
// solids takes the straight line between the columns' stress moments; a
// section on a free face is 0. The soil's base stresses are the extremes
// of each base spring's force over its node's share of the cap bottom
// (negative in compression) outside the pile heads; a pile head's is the
// pile's force (its head's springs, the head's edge included) over the
// head's area (PileHeadSide squared; a pile without a head: its nodes'
// shares). The base moment is Σ F·y of all the springs. Tie beams take
// their bar and section from model.
void ComputeFoundationMoments(const Model& model, KMong& f, const std::vector<KtaiNut>& loads);

// The analysed piles of foundation i whose head force passes the pile
// type's compression capacity, or whose pull passes its uplift capacity
// (the soil cannot hold them), a line each ("\nMóng i, cọc p: ..."); empty
// when every pile holds or the pile type gives no capacity at all. A
// capacity of 0 beside one that is given holds nothing: a pile type without
// an uplift capacity holds no pull. A pile that holds only because its
// cap's tie beams take part of its force off it (its force without them,
// TieBeamLoads, passes a capacity in some slot) is told too, with that
// force and the slot.
std::string PilesBeyondCapacity(const Model& model, std::size_t i);

// A run with the frame leaves no moments or stresses, but its springs hold
// the piles: each pile's largest and smallest force over the slots
// (PileForceMax, PileForceMin) is the sum of the spring forces over its
// head (its edge included; a pile without a head: the node on its axis).
void StoreSpringPileForces(const Model& model, KMong& f);

// The piles of foundation i whose forces StoreSpringPileForces left pass a
// capacity, told as PilesBeyondCapacity tells them; and the lines the run's
// report gives them: every pile's largest and smallest force with the
// capacities, "VUOT SUC CHIU TAI" where one passes.
std::string SpringPilesBeyondCapacity(const Model& model, std::size_t i);
std::vector<std::string> SpringPileForceLines(const Model& model, std::size_t i);

// For an analysed pad footing i whose springs pull in a slot (the soil under
// it cannot, so the footing lifts or turns over and hangs on springs that are
// all but gone): the text that says so, naming the footing and the first
// such slot; empty otherwise.
std::string FootingPulledFromTheSoil(const Model& model, std::size_t i);

// For an analysed foundation i whose tie beams' soil springs pull in a slot
// (the soil under a tie beam cannot, so the tie lifts and hangs on springs
// that are not there), beyond a thousandth of the largest spring force of
// the foundation and its ties: the text that says so with that pull, naming
// the foundation and the first such slot; empty otherwise.
std::string TieBeamSoilPulled(const Model& model, std::size_t i);

// For an analysed pile cap i whose piles all stand on one line (they bear
// at their axes and hold no moment about it, so only tie beams or soil
// can): the text that says the cap turns freely about the line, naming the
// cap and the first slot where the turn, fitted as a plane through the
// pile heads' movements, moves the head's rows farthest off the line by
// more than the piles settle or rise along it; empty otherwise.
std::string CapTurnsAboutItsPileLine(const Model& model, std::size_t i);

// Where the vertical load of an analysed foundation i goes in a slot, in
// the model's units: Load the column's FZ with the cap and fill (2 T/m3),
// Cap what the cap's springs (piles and the soil under the cap) carry,
// UnderTies the soil springs of its tie beams, AtHeldEnds the rest, which
// the far ends of the tie beams held in Z (HeldTies, by their number in
// the foundation) take; 0 when no end is held.
// The moments likewise, about the axes through the cap centre at its base,
// with the column's signs (MX, MY as the column gives them, its FZ at its
// place on the cap and its sideways forces at the cap top): MomentX and
// MomentY the column's, CapMomentX = Σ F y and CapMomentY = −Σ F x what the
// cap's springs carry; the tie beams (their soil and held ends) take the
// rest. With piles, each pile's force (entry 0 unused) as the run gives it
// (its springs') and as it would be without the ties: the larger in size of
// the design's rigid-cap statics (RigidCapStatics) of the column's load
// and moments, and the run's force with its share by those statics of what
// the ties take (load and both moments) put back, and where the run shares
// a group's load by the group rule at least the rule's force of a pressed
// pile under the whole load (GroupRulePileForces); the ties' part apart.
struct TieBeamLoadShare {
  double Load = 0, Cap = 0, UnderTies = 0, AtHeldEnds = 0;
  std::vector<std::size_t> HeldTies;
  double MomentX = 0, MomentY = 0, CapMomentX = 0, CapMomentY = 0;
  std::vector<double> PileForces, PileForcesWithoutTies;
  std::vector<double> PileForcesTiesTake;  // the ties' part by those statics
  double OffLoad() const { return Load - Cap; }
  double OffMomentX() const { return MomentX - CapMomentX; }
  double OffMomentY() const { return MomentY - CapMomentY; }
};
TieBeamLoadShare TieBeamLoads(const Model& model, std::size_t i, int slot);

// Whether the tie beams of analysed foundation i are in its own model
// (their solids, soil and ends; alone, not with the frame).
bool TieBeamsModelled(const KMong& f);

// For an analysed foundation i with tie beams where more than a thousandth
// of the load, or of a pile's force, leaves its cap's springs in some slot:
// the text that says how much of the load and of the two moments the soil
// under the ties and the held ends take, in the slot where a pile's force
// would grow the most without them (where the load leaves the most for a
// foundation without piles), and the largest pile force without them;
// empty otherwise.
std::string LoadTakenByTieBeams(const Model& model, std::size_t i);

// Whether pile cap f's piles reach the end of its soil profile or beyond
// (their tips stand in no layer): the settlement of its piles, and so its
// springs, cannot be worked out.
bool PilesOutrunTheSoil(const Model& model, const KMong& f);

// The load slots (1..12) of an analysed foundation i whose results cannot
// be used: a footing that lifts or overturns, a tie beam whose soil would
// pull, a cap that turns about its one line of piles, and every slot of a
// cap whose piles outrun the soil.
std::vector<int> UnusableSlots(const Model& model, std::size_t i);

// The line the files that hold such a foundation's results put before
// them, naming the slots; empty for none.
std::string UnusableSlotsMark(const std::vector<int>& slots);

// Writes <model.ModelPath without extension>.nlm: per foundation its
// section moments, base moments, the extremes of the soil's and the pile
// heads' base stresses (the latter for a foundation with piles), each pile's
// largest and smallest head force over the slots with its compression and
// uplift capacities, and tie-beam moments of slot 1, a foundation whose
// results cannot be used marked first (UnusableSlotsMark), in 10-character fields with 3 decimals, a blank always before a value (one wider
// than its field takes the room it needs); a foundation that was
// never analysed gets its headings only. The headings name the model's
// length and force units, in which the values are. CR LF. Returns false with "Không
// ghi được tệp tin: <path>" when it cannot be written.
// marks, when given, replace that mark: the lines of marks[0] head the
// report, those of marks[i] stand first in foundation i's block (the run's
// marks, RunMarks).
bool WriteFoundationAnalysisReport(const Model& model, const std::vector<std::vector<std::string>>& marks = {});

std::filesystem::path FoundationAnalysisReportPath(const std::string& modelPath);

// The report to show as the model's: its path while the soil analysis is
// this foundation design's; otherwise an empty path, having told that the
// analysis must run again (the file of an earlier design stays on disk).
std::filesystem::path FoundationAnalysisReportToShow(const Model& model);

}  // namespace zeb
