#pragma once

// The foundation design run of the Foundation menu: every foundation of the
// model in turn, pile caps and pad footings, then the numbering of all piles.
// Computes in the model's units (LengthUnit, ForceUnit); the fixed
// constants are held in tonnes and metres and converted. Tables 1-based,
// entry 0 unused. Results stay in model.Foundations; no file is written.

#include <cstdint>
#include <string>

#include "core/model.h"

namespace zeb {

// mode 1 designs (or checks, per foundation's DesignMode) every pile cap
// and pad footing; any other mode only clears the result flags and numbers
// the piles. Shows its progress; a model without foundations does nothing.
// Foundations that cannot be designed (no soil profile, a pile type without
// size or capacity, or whose method finds no capacity on the foundation's
// profile, with what the profile lacks) keep their previous results and are
// listed in one notice at the end. Pad footings that lift or overturn are
// listed in a second, and every other cap or footing that fails its design
// or check (its OK flag not set) in a third, a cap with why (PileCapRefusal,
// its piles named by the numbers this run gives them), a pad likewise
// (PadFootingRefusal).
// Pile caps whose piles stand on one line and leave a moment about it to
// their tie beams are listed in a notice of their own, with the moment
// (TieBeamMomentNote), and pad footings and pile caps whose column's
// eccentric moment is left out likewise (EccentricMomentNote).
void DesignFoundations(Model& model, int mode);

// Foundation i as the design run's notices and the report window's list
// name it: "i (nút n)", its place among the foundations and its joint's
// number (no joint: "i"); FoundationName is "Móng " before that.
std::string FoundationLabel(const Model& model, std::size_t i);
std::string FoundationName(const Model& model, std::size_t i);

// The first line of that notice.
inline constexpr const char* kTieBeamMomentsTitle =
    "Các đài cọc sau có các cọc nằm trên một đường thẳng, không chịu được mô men quanh đường đó; cần giằng móng "
    "chịu mô men này:";

// The first line of the notice of the pad footings and pile caps whose
// column's eccentric moment is left to tie beams (EccentricMomentNote).
inline constexpr const char* kEccentricMomentsTitle =
    "Các móng sau có cột đặt lệch tâm, mô men lệch tâm không được kể đến khi tính móng; cần giằng móng chịu "
    "mô men này:";

// Numbers the piles of every foundation from `first`, across the plan: by
// plan Y ascending, then by plan X ascending among piles whose Y lie within
// 0.0001. Returns false, numbering nothing, when there are more than 65535
// piles (the pile number field holds 16 bits) and says so.
bool NumberPiles(Model& model, std::uint32_t first);

}  // namespace zeb
