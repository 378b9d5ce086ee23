#pragma once

// The capacities a pile type gives one foundation. A type whose capacities
// were typed ("Giá trị nhập") gives them as typed; any other type computes
// them by its method with the pile calculator's routines, on the
// foundation's soil profile with the pile head at the foundation's depth:
// "TCXD 205-1998" the code tables, CPT and SPT the field tests, "Giá trị nhỏ
// nhất" the smallest of the material, the code and the CPT capacities;
// every method's compression at most the material's.
// Uplift is the smaller of the material's tension and the code's uplift.
// The pile is square (side Size) or round (solid, diameter Size), driven,
// pressed or bored by its installation, first sub-method of each, with the
// concrete and bars of TCVN 5574-91 and the working type found by the code.
//
// Model units in and out: lengths in the model's length unit, capacities in
// its force unit; the cone resistance qc stays in kG/cm2 and N30 a count.

#include <string>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "foundation/soil.h"

namespace zeb {

struct PileTypeCapacity {
  double Compression = 0, Uplift = 0;
  // Why the method gives no capacity (what the soil profile lacks); empty
  // when it gives one.
  std::string Missing;
  bool ok() const { return Missing.empty(); }
};

// The capacities of `pile` on `soil` with its head `headDepth` below the
// ground surface (the top of layer 1).
PileTypeCapacity CapacityOfPileType(const Kcoc& pile, const Kmkcl& soil, double headDepth,
                                    const FoundationUnits& units, const EngineeringTables& tables);

// The pile type that foundation f names, its capacities as they hold for f
// (a copy). f's pile type and soil profile must exist.
Kcoc PileTypeFor(const Model& model, const KMong& f, const EngineeringTables& tables = GlobalEngineeringTables());

// Whether piles from headDepth, `length` long, reach the end of the soil
// profile or beyond (their tips stand in no layer, or the cap bottom
// already lies below it): no layer tells how the soil under them settles.
bool PilesOutrunTheSoil(const Kmkcl& soil, double headDepth, double length);

// What the pile-type window says when a pile type's method needs soil
// values that none of the model's soil profiles has: no profile with layers
// (every method but the typed one), no layer with qc (CPT) or with N30
// (SPT). Empty when nothing is missing.
std::string PileTypeMethodNeeds(const Model& model, const Kcoc& pile);

}  // namespace zeb
