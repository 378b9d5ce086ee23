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

// What the footing carries in punching at height h under a column load
// `load`: 2 (bc + hc + h) h Rk + (bc + 2h)(hc + 2h) p for a column h or
// more from every edge, with p the pressure the load puts on the base,
// load / (Lx Ly), bounded by the larger of the two soil resistances of f.
// Only what lies within the base counts: the faces carry that share of
// 2 (bc + hc + h) h Rk that the vertical projection of the 45-degree
// pyramid's faces within the base is of the whole pyramid's, 2 (bc + hc +
// 2h) h (a face whose column face stands e < h from the edge goes down
// only to e; a face along an edge loses its flare beyond it), and the
// pyramid's base is cut at the edges. The column stands where the design's
// alignment puts it on f's size, or where a check gave it
// (ColumnOffsetX/Y).
double PadPunchingCapacity(const KMong& f, double h, double load, const EngineeringTables& tables,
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
// the first row whose load the height cannot carry in punching. Empty when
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
// height from InitialHeight until every row passes punching, and computes
// the settlement and the steel; a footing that fails the sizing keeps its
// last trial and gets no height, settlement or steel. A check tests the
// given sizes and height by the same rules and computes the steel.
// Returns false, changing nothing, when the soil profile does not exist or
// has no layers.
bool DesignPadFooting(const Model& model, KMong& f,
                      const EngineeringTables& tables = GlobalEngineeringTables());

}  // namespace zeb
