#pragma once

// How the combination by load-case types takes the analysis load cases,
// told before it runs: load cases of one single type (dead load, a live
// load, a static wind, a crane's pressure or braking) are added together as
// one load in every group, and a typed load case that no group can take is
// named with the reason. The load-case dialog shows these notes while the
// engineer types; the combination run tells the left-out ones again.

#include <string>
#include <vector>

#include "core/model.h"

namespace zeb {

// Whether every load case of the type is added to the others of it as one
// load (1 to 7 and the crane types 22 to 29); the dynamic wind and
// earthquake modes form root-sum families instead, and "Tổ hợp tải" marks
// the analysis program's own combinations.
bool SingleLoadType(int typeCode);

// Why analysis load case `loadCase` (1..LoadCaseCount), typed in `rows`,
// can take part in no group built from the types: "" when it can (or has no
// type).
std::string LoadCaseLeftOutReason(const Model& model, const std::vector<KLoadCase>& rows, bool windReversal,
                                  int loadCase);

// A load case as the notes name it: its number and, when it has one, its
// name in brackets.
std::string LoadCaseLabel(const Model& model, int loadCase);

// The notes on typed rows: each single type given to two or more analysis
// load cases (dead load cases "added together", those of a variable load
// each joining a group where it makes the force worse), then each load case
// left out with its reason; "" when there is nothing to say. otherExtreme
// gives, for each entry of the case list, the entry of the same case's other
// extreme (0 for none): the two extremes, the second listed after the
// program's combinations, are one case taken one or the other.
std::string LoadCaseTypeNotes(const Model& model, const std::vector<KLoadCase>& rows, bool windReversal,
                              const std::vector<int>& otherExtreme = {});

}  // namespace zeb
