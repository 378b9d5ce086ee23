#pragma once

// Pad footings: the base size from the base pressures against the soil
// resistances, the height from punching, the settlement at the centre and
// the bending steel.
//
// Lengths, forces and pressures in the model's units; the trial steps are
// 0.1 m in width and 0.05 m in height, converted. Reaction rows 1..12.

#include <string>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "foundation/soil.h"

namespace zeb {

// The most widths and the most heights a design tries.
inline constexpr int kMaxPadTrials = 101;

// What the footing carries in punching at height h under reaction row k:
// the concrete Rk um h0 on the contour at mid-depth, h0 / 2 beyond the
// column faces (h0 = h - CoverA1), that stops at the free edges, never
// more than 2 (bc + hc + h) h Rk; and the soil under the punching pyramid's
// base, h0 beyond each column face and cut at the edges, pushing back with
// the row's contact pressure there (ContactLoadWithin, the part of the base
// that lifts pressing nothing) less the block's weight over it, never more
// than the larger soil resistance of f over that base; under a row whose
// column pulls (FZ below 0) the part within the contour is lifted, and the
// block's weight over it less that soil holds it. A side of the
// contour beyond an edge is gone; one whose column face stands less than
// h0 + w / 2 from its edge (w the face's width), where the contour that
// runs on to the edge is the shorter, is taken both ways, around and gone;
// where a side is gone its neighbours, and the part of the base the block
// cuts out, run to that edge. The least of these governs. The column stands
// where the design's alignment puts it on f's size, or where a check gave
// it (ColumnOffsetX/Y); the row's moments take the FootingLever at h (soil.h).
double PadPunchingCapacity(const KMong& f, double h, int k, const EngineeringTables& tables,
                           const FoundationUnits& units);

// The first reaction row that lifts pad footing f at its size and height,
// told as the design run tells it ("tổ hợp k: ..."): a row whose load with
// the block's weight pulls (FZ + W <= 0), whose resultant falls outside
// the base, or that lifts more than half of the base (kLeastContactShare);
// for a column with an eccentric moment it adds that the footing needs tie
// beams to carry it. Empty when none does.
std::string PadFootingLift(const Model& model, const KMong& f);

// Why pad footing f, designed or checked by DesignPadFooting, is not made
// good, with its numbers in the model's units, each in a sentence of its
// own: the row that lifts it (PadFootingLift); else at its size and height
// the pressure at the centre of its base beyond the smaller soil
// resistance R, the largest beyond 1.2 R with the row that gives it, and
// the first row whose load the height cannot carry in punching (in a
// design only where the base passes, the height being tried only there). Empty when
// none of these fails (the steel that cannot be placed is told by the
// caller).
std::string PadFootingRefusal(const Model& model, const KMong& f,
                              const EngineeringTables& tables = GlobalEngineeringTables());

// Designs (DesignMode 1) or checks (0) the pad footing f on the soil
// profile its BoreholeIndex names; reports its steps on lines 2 and 3 of
// the progress window. A design widens the base from InitialWidth (Y size
// SizeRatio times X) until the pressures lie within the soil resistances:
// the mean within each, and the largest within 1.2 times each with the
// part of the base that lifts left out (the base cannot pull), at least
// half of the base staying in contact under every row; then raises the
// height from InitialHeight until every row passes punching (a height above
// the depth lengthening the lever, the base is weighed again on it and
// widened on where it fails), and computes the settlement and the steel; a footing that fails the sizing keeps its
// last trial and gets no height, settlement or steel. A check tests the
// given sizes and height by the same rules and computes the steel.
// Returns false, changing nothing, when the soil profile does not exist or
// has no layers.
bool DesignPadFooting(const Model& model, KMong& f,
                      const EngineeringTables& tables = GlobalEngineeringTables());

}  // namespace zeb
