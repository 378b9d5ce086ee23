#pragma once

// The settlement of a pile node of a pile cap for one load slot, by
// superposition over the cap's piles: each pile settles under its own force
// by the flexibility of a single pile, and every other pile adds the ground
// displacement its loads cause at this one (mindlin.h). The soil constants
// are the thickness-weighted means over the pile length.
// Forces in T, lengths in m, soil moduli E0 in T/m2, the concrete modulus Eb
// of the tables in kG/cm2. Lists 1-based, entry 0 unused.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/engineering_tables.h"
#include "core/foundation_records.h"
#include "foundation/analysis/mindlin.h"

namespace zeb {

// The soil along a pile from the cap bottom (depth df) to its tip (df +
// length), from the layers of `soil`; sets f.ShaftTopLayer and
// f.ShaftTipLayer. A layer is the one at a depth when its bottom lies
// strictly below it. No result, with the message "Cao độ đài vượt quá các
// lớp đất" or "Cọc dài vượt quá các lớp đất.", when the profile ends at or
// above the cap bottom or the tip.
std::optional<MindlinSoil> PileShaftSoil(KMong& f, const Kmkcl& soil, double df, double length);

// The settlement (m) of the pile node at (x, y) in the mesh frame (from the
// cap centre) under slot `slot` (1..12): the sum over the piles of w0 F for
// the pile at the point itself (within 1e-4 m) and of the surface
// displacement at their offset times F otherwise. A pile is the springs of
// f.BaseSprings with its PileNo (its head), F the sum of the vertical
// forces the last run gave them, its axis the middle of their nodes. All piles share one single-pile solution, solved once per call.
// The soil is `soil` below f.Depth, the piles are `pile`, their modulus ten
// times Eb of f.ConcreteGrade. No settlement when the soil does not reach
// the cap bottom or the tips (the message is shown), when f.ConcreteGrade
// lies outside the table ("Mác bê tông của đài không có trong bảng."), or
// when the pile system is singular (the solver's message).
std::optional<double> PileGroupSettlement(int slot, KMong& f, const Kmkcl& soil, const Kcoc& pile,
                                          const EngineeringTables& tables, double x, double y);

// The settlement (m per T) of the pile node at (x, y) when every pile of
// the group carries one tonne: its own flexibility and that of every
// neighbour at its offset, as PileGroupSettlement sums them. It is the
// same whatever the piles carry and whichever way, so a pile pulled and a
// pile pressed by the same force move by the same amount, and the piles of
// a group that stands symmetric about its centre share one value. No
// result where PileGroupSettlement has none.
std::optional<double> PileGroupFlexibility(KMong& f, const Kmkcl& soil, const Kcoc& pile,
                                           const EngineeringTables& tables, double x, double y);

// The interaction of the piles of f (the PileNo of f.BaseSprings, each at
// the middle of its springs' nodes): Matrix[i][j] the settlement (m) of
// pile Piles[i] under one tonne on pile Piles[j], as PileGroupSettlement
// sums them. No result where PileGroupSettlement has none.
struct PileGroupInteraction {
  std::vector<std::uint16_t> Piles;
  std::vector<double> X, Y;
  std::vector<std::vector<double>> Matrix;
};
std::optional<PileGroupInteraction> PileGroupInteractionOf(KMong& f, const Kmkcl& soil, const Kcoc& pile,
                                                           const EngineeringTables& tables);

}  // namespace zeb
