#pragma once

// The load groups of a combination run: which load cases act together and
// with which factors. They are rebuilt from the engineer's input before every
// run (by load-case types or by load-type lists); directly typed groups are
// only normalised.

#include <algorithm>
#include <cmath>

#include "core/model.h"

namespace zeb {

inline constexpr std::size_t kMaxLoadGroups = 255;
inline constexpr std::size_t kMaxModesPerFamily = 3;

// Builds model.LoadGroups from the input of model.CombinationInputMode and
// names every group. When the input would give more than 255 groups, more
// than 50 terms in a group or a fourth mode in one family, it says what does
// not fit, leaves the groups as they were and returns false: nothing may be
// combined then.
bool ArrangeLoadGroups(Model& model);

// The group's name from its terms: "," between terms, "-" before a load case
// whose factor is 0 or less, "*" before a term of the root-sum-of-squares part
// ("*-" when that part enters negatively). A group without terms keeps its
// name.
void NameLoadGroup(Knhomtai& group);

// Whether every term of every group names a load case 1..lastCase and the
// long-term group exists; otherwise says which does not and returns false.
bool LoadGroupsFitCases(const Model& model, int lastCase);

// The group's value for one force component: the sum of factor x force over
// its linear terms plus GroupFactor x the square root of the magnitude of
// the sum of factor x force squared over the others (a negative factor may
// make that sum negative). force(loadCase) gives the force.
template <class ForceOf>
double LoadGroupValue(const Knhomtai& group, ForceOf&& force) {
  double linear = 0;
  double squares = 0;
  bool hasRoot = false;
  for (int t = 1; t <= group.TermCount; ++t) {
    const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    const double f = static_cast<double>(force(term.LoadCase));
    if (term.Linear != 0) {
      linear += static_cast<double>(term.Factor) * f;
    } else {
      squares += static_cast<double>(term.Factor) * f * f;
      hasRoot = true;
    }
  }
  if (!hasRoot) return linear;
  return linear + static_cast<double>(group.GroupFactor) * std::sqrt(std::fabs(squares));
}

}  // namespace zeb
