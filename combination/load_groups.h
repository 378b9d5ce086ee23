#pragma once

// The load groups of a combination run: which load cases act together and
// with which factors. They are rebuilt from the engineer's input before every
// run (by load-case types or by load-type lists); directly typed groups are
// only normalised.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/model.h"

namespace zeb {

inline constexpr std::size_t kMaxLoadGroups = 255;
inline constexpr std::size_t kMaxModesPerFamily = 3;

// Builds model.LoadGroups from the input of model.CombinationInputMode and
// names every group. By load-case types, the dead load cases are added
// together as one load; the cases of one variable type are positions of one
// load, each joining a group only where it makes the value worse (the
// combination reads each extreme so); every load case, typed or not, that
// no group holds is named in one notice with the reason (the run goes on).
// Under BS 8110 a group whose short-term loads are all imposed keeps the
// dead and imposed factors 1 however many loads it holds, and every group
// of dead load with imposed load or with wind, not both, comes once more,
// before the analysis program's own combinations, with the dead load at
// its favourable 1.0; where the dead load is typed as several load cases,
// each of them takes instead 1.4 where it makes the value worse and 1.0
// where it relieves it, in those groups and in the dead load alone. When
// the input would give more than 255 groups, more than 50 terms in a group
// or a fourth mode in one family, it says what does not fit, leaves the
// groups as they were and returns false: nothing may be combined then.
// Directly typed groups keep their terms; the root-sum part of their SRSS
// terms is taken with both signs. By load-type lists and typed directly too,
// each load case that no group holds is named in one notice.
bool ArrangeLoadGroups(Model& model);

// The group's name from its terms: "," between terms, "-" before a load case
// whose factor is 0 or less, "*" before a term of the root-sum-of-squares part
// ("*-" when that part enters negatively). A group without terms keeps its
// name.
void NameLoadGroup(Knhomtai& group);

// Whether every term of every group names a load case 1..lastCase and the
// long-term group exists; otherwise says which does not and returns false.
bool LoadGroupsFitCases(const Model& model, int lastCase);

// The same, where the buffer a reading fills holds only the first `held`
// entries of the `delivered` ones (30 for support reactions, 28 for shell
// forces; `what` names that reading): a group naming an entry beyond it is
// told with the count of entries, the limit, and each entry beyond it by
// name and number.
bool LoadGroupsFitHeldCases(const Model& model, int delivered, int held, const std::string& what);

// Whether the group can give a force: some term has a factor other than 0
// (a term of the root-sum part also needs the part's own factor). A group
// of factors 0 only, such as an analysis program's combination row left
// without type or factors, evaluates to 0 everywhere and would push the
// real governing rows out of the extremes.
bool LoadGroupActs(const Knhomtai& group);

// The groups that take part in the extremes: entry g (1..LoadGroupCount)
// is 1 when group g acts. When none acts, all of them take part (they all
// give 0).
std::vector<std::uint8_t> GroupsInTheExtremes(const Model& model);

// Says which groups have no factor other than 0 and so are left out of the
// extremes; false, after saying so, when no group is left.
bool TellIdleLoadGroups(const Model& model);

// The values of KGroupTerm::WhereWorse: a term that joins only where it
// makes the value worse (at its relief factor elsewhere) does so on its own
// (a position of a live load, a span's dead load under BS 8110), or, as the
// dead load under TCVN 2737-95, together with every other term of the group
// so marked: they are one load, all at their factors or all relieved.
inline constexpr std::uint8_t kJoinsWhereWorse = 1;
inline constexpr std::uint8_t kJoinsWhereWorseTogether = 2;

// How a group is read for one extreme: which of its terms that join only
// where they make the value worse take them at their factor (bit t - 1 for
// term t; the others take their relief factor), and the factor of its
// root-sum part. A root has no sign: the reading of an extreme of one
// component gives that component the root with rootFactor and each other
// component the sign RootSign gives. component -1: every component the same.
// The two extremes of one load case (OtherExtreme) are alternatives: the
// reading leaves one of them out (bit t - 1 of `left` for term t).
struct GroupReading {
  std::uint64_t joined = ~std::uint64_t{0};
  float rootFactor = 0;
  int component = -1;
  std::uint64_t left = 0;
};

// The sign, beside rootFactor's and those of the linear parts (below), of
// the root on component j in the reading of an extreme of component k (of
// count). A root has no sign, so the readings are laid out for the rows of
// the extremes to hold every sign a member meets at once: of any two
// components all four sign pairs within the four rows of their own
// extremes (the entries below the diagonal are the opposites of those
// above), and where there are 6 components or more, of any three all eight
// sign triples within all the rows. The rows of a bar's N, M33 and M22
// extremes (a support's N, Mx and My) hold among them, relative to the
// signs of the linear parts, every moment at its larger size with N at its
// larger size and with N at its smaller: a design taking both moments at
// once meets them, whatever the other components' roots. The rows of a
// bar's shear extremes pair the moment of their plane with N the other way
// from that moment's own rows (Q22 with M33, Q33 with M22; a plane bar's Q
// with M): where a group gives a column's shear and moment extremes and
// another group its N extremes, the group's four rows still hold each
// moment with N at its larger and at its smaller size.
inline int RootSign(std::size_t count, std::size_t k, std::size_t j) {
  if (j == k) return 1;
  // Rows found by search and checked by the tests: row k, column j.
  static constexpr const char* kThree[3] = {"++-", "-++", "+-+"};
  static constexpr const char* kSix[6] = {"++++++", "-+--++", "-++++-", "---+-+", "-+--++", "--+--+"};
  static constexpr const char* kFourteen[14] = {
      "++-+--++---+-+", "-+---+++-++-++", "+++-++-+++--++", "-+++-----++---", "++-++++---++++",
      "+--+-+-+-----+", "--++-++++++---", "---++--+-+-+++", "++-+++-++++++-", "+---++---+-+--",
      "+-+--+-+-+++++", "-+++-++----++-", "+--+-++--+--+-", "---+--+-++-+++"};
  const auto above = [&](std::size_t a, std::size_t b) {
    if (count == 3) return kThree[a][b] == '+' ? 1 : -1;
    if (count == 6) return kSix[a][b] == '+' ? 1 : -1;
    if (count == 14) return kFourteen[a][b] == '+' ? 1 : -1;
    return 1;
  };
  return k < j ? above(k, j) : -above(j, k);
}

// What an SRSS term's factor multiplies the square of its force by: a
// factor of 1 or more is a load factor, so it multiplies the force and is
// squared with it; a factor below 1 multiplies the square as it stands (its
// square root on the force is the larger), and so does a negative one
// (squared, it would take more away from the root).
inline double RootWeight(float factor) {
  const double f = static_cast<double>(factor);
  return f >= 1 ? f * f : f;
}

// The group as it stands: every term, its own root factor; of a load
// case's two extremes, the first.
inline GroupReading WholeGroup(const Knhomtai& group) {
  GroupReading reading{~std::uint64_t{0}, group.GroupFactor, -1};
  for (int t = 1; t <= group.TermCount && t <= kMaxGroupTerms; ++t) {
    const int other = group.Terms[static_cast<std::size_t>(t)].OtherExtreme;
    if (other != 0 && other < t) reading.left |= std::uint64_t{1} << (t - 1);
  }
  return reading;
}

// Whether root-sum term t of the group gives way, on a component, to its
// load case's other extreme: of the two only the larger weighted square
// counts (the first of two equal ones), so an extreme and its opposite
// (a spectrum's two signs) count once, not as two modes.
template <class RowOf>
bool RootTermGivesWay(const Knhomtai& group, int t, double weightedSquare, RowOf&& rowOf, std::size_t k) {
  const int o = group.Terms[static_cast<std::size_t>(t)].OtherExtreme;
  if (o == 0 || o > group.TermCount) return false;
  const KGroupTerm& other = group.Terms[static_cast<std::size_t>(o)];
  if (other.Linear != 0) return false;
  const auto* row = rowOf(other.LoadCase);
  const double f = row ? static_cast<double>(row[k]) : 0.0;
  const double w = RootWeight(other.Factor) * f * f;
  return w > weightedSquare || (w == weightedSquare && o < t);
}

// Whether the group reads each extreme its own way: it has terms that join
// only where they make the value worse, or a root-sum part.
inline bool ReadPerExtreme(const Knhomtai& group) {
  for (int t = 1; t <= group.TermCount && t <= kMaxGroupTerms; ++t) {
    const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    if (term.WhereWorse != 0 || term.Linear == 0 || term.OtherExtreme != 0) return true;
  }
  return false;
}

// The group's values under a reading for the first `count` (at most N)
// force components of a row at once: for each, the sum of factor x force
// over its linear terms that take part plus the reading's root factor x
// the square root of the magnitude of the sum of factor x force squared
// over the others (a negative factor may make that sum negative).
// rowOf(loadCase) gives a pointer to the load case's forces, or nullptr
// where it has none (all zero). One pass over the terms serves every
// component; each component is summed in term order, so its value does not
// depend on how many are taken together.
template <std::size_t N, class RowOf>
std::array<double, N> LoadGroupValues(const Knhomtai& group, std::size_t count, RowOf&& rowOf,
                                      const GroupReading& reading) {
  count = std::min(count, N);
  std::array<double, N> linear{};
  std::array<double, N> squares{};
  bool hasRoot = false;
  for (int t = 1; t <= group.TermCount; ++t) {
    const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    const bool relieves = term.Linear != 0 && term.WhereWorse != 0 && ((reading.joined >> (t - 1)) & 1) == 0;
    if (relieves && term.ReliefFactor == 0) continue;
    if (term.Linear != 0 && ((reading.left >> (t - 1)) & 1) != 0) continue;
    const auto* row = rowOf(term.LoadCase);
    const double factor = static_cast<double>(relieves ? term.ReliefFactor : term.Factor);
    if (term.Linear != 0) {
      for (std::size_t k = 0; k < count; ++k) linear[k] += factor * (row ? static_cast<double>(row[k]) : 0.0);
    } else {
      const double weight = RootWeight(term.Factor);
      for (std::size_t k = 0; k < count; ++k) {
        const double f = row ? static_cast<double>(row[k]) : 0.0;
        if (!RootTermGivesWay(group, t, weight * f * f, rowOf, k)) squares[k] += weight * f * f;
      }
      hasRoot = true;
    }
  }
  if (hasRoot) {
    // Relative to the signs of the linear parts, so the larger size of each
    // component is the one the rows pair (a part of 0 counts as positive).
    const std::array<double, N> before = linear;
    const auto of = [&](std::size_t x) { return before[x] < 0 ? -1 : 1; };
    const auto c = static_cast<std::size_t>(reading.component);
    for (std::size_t k = 0; k < count; ++k) {
      const double sign = reading.component < 0 ? 1.0 : RootSign(count, c, k) * of(c) * of(k);
      linear[k] = linear[k] + sign * static_cast<double>(reading.rootFactor) * std::sqrt(std::fabs(squares[k]));
    }
  }
  return linear;
}

// The group's values as it stands.
template <std::size_t N, class RowOf>
std::array<double, N> LoadGroupValues(const Knhomtai& group, std::size_t count, RowOf&& rowOf) {
  return LoadGroupValues<N>(group, count, rowOf, WholeGroup(group));
}

// The largest and the smallest value a group can give each component, and
// the reading that gives it: a term that joins only where it makes the value
// worse joins the largest value at its factor where factor x force is above
// relief factor x force, at its relief factor otherwise (the other way for
// the smallest), the terms joining where worse together by the sum of their
// forces; every other term always at its factor; of a load case's
// two extremes, the one (at its factor or, joining where worse, at its
// relief factor) that gives the larger value, the other left out (the other
// way for the smallest). A root-sum part
// taken with both signs adds |GroupFactor| x the root to the largest value
// and takes it from the smallest. The values are those LoadGroupValues
// gives under the readings.
template <std::size_t N>
struct GroupBounds {
  std::array<double, N> high{}, low{};
  std::array<GroupReading, N> highReading{}, lowReading{};
};

template <std::size_t N, class RowOf>
GroupBounds<N> LoadGroupBounds(const Knhomtai& group, std::size_t count, RowOf&& rowOf) {
  count = std::min(count, N);
  GroupBounds<N> b;
  std::array<double, N> squares{};
  std::array<std::uint64_t, N> highJoined{}, lowJoined{}, highLeft{}, lowLeft{};
  highJoined.fill(~std::uint64_t{0});
  lowJoined.fill(~std::uint64_t{0});
  bool hasRoot = false;
  // The terms that are relieved together: their sums at factor and at
  // relief factor, compared once per component.
  std::array<double, N> togetherAt{}, togetherRelieved{};
  std::uint64_t together = 0;
  // Terms `bits` at their factor (v) or at their relief (r), whichever is
  // worse for each bound; a bound taking the relief leaves them out of the
  // reading's joined terms.
  const auto keepWorse = [&](std::size_t k, double v, double r, std::uint64_t bits) {
    if (v > r) b.high[k] += v;
    else {
      b.high[k] += r;
      highJoined[k] &= ~bits;
    }
    if (v < r) b.low[k] += v;
    else {
      b.low[k] += r;
      lowJoined[k] &= ~bits;
    }
  };
  for (int t = 1; t <= group.TermCount; ++t) {
    const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    const auto* row = rowOf(term.LoadCase);
    const double factor = static_cast<double>(term.Factor);
    if (term.Linear == 0) {
      const double weight = RootWeight(term.Factor);
      for (std::size_t k = 0; k < count; ++k) {
        const double f = row ? static_cast<double>(row[k]) : 0.0;
        if (!RootTermGivesWay(group, t, weight * f * f, rowOf, k)) squares[k] += weight * f * f;
      }
      hasRoot = true;
      continue;
    }
    const std::uint64_t bit = std::uint64_t{1} << (t - 1);
    const int o = term.OtherExtreme;
    if (o != 0 && o <= group.TermCount && group.Terms[static_cast<std::size_t>(o)].Linear != 0) {
      // A load case's two extremes, read together at the first of them:
      // each extreme's choices (at its factor; joining where worse, at its
      // relief factor too), the largest and the smallest taken.
      if (o < t) continue;
      const KGroupTerm& other = group.Terms[static_cast<std::size_t>(o)];
      const auto* otherRow = rowOf(other.LoadCase);
      const std::uint64_t otherBit = std::uint64_t{1} << (o - 1);
      for (std::size_t k = 0; k < count; ++k) {
        struct Choice {
          double value;
          bool second, atFactor;
        };
        Choice choices[4];
        int n = 0;
        for (const bool second : {false, true}) {
          const KGroupTerm& x = second ? other : term;
          const auto* r = second ? otherRow : row;
          const double f = r ? static_cast<double>(r[k]) : 0.0;
          choices[n++] = {static_cast<double>(x.Factor) * f, second, true};
          if (x.WhereWorse != 0) choices[n++] = {static_cast<double>(x.ReliefFactor) * f, second, false};
        }
        Choice hi = choices[0], lo = choices[0];
        for (int c = 1; c < n; ++c) {
          if (choices[c].value > hi.value) hi = choices[c];
          if (choices[c].value < lo.value) lo = choices[c];
        }
        const auto keep = [&](const Choice& c, double& bound, std::uint64_t& joined, std::uint64_t& left) {
          bound += c.value;
          const std::uint64_t taken = c.second ? otherBit : bit;
          if (!c.atFactor) joined &= ~taken;
          left |= c.second ? bit : otherBit;
        };
        keep(hi, b.high[k], highJoined[k], highLeft[k]);
        keep(lo, b.low[k], lowJoined[k], lowLeft[k]);
      }
      continue;
    }
    const double relief = static_cast<double>(term.ReliefFactor);
    if (term.WhereWorse == kJoinsWhereWorseTogether) {
      together |= bit;
      for (std::size_t k = 0; k < count; ++k) {
        const double f = row ? static_cast<double>(row[k]) : 0.0;
        togetherAt[k] += factor * f;
        togetherRelieved[k] += relief * f;
      }
      continue;
    }
    for (std::size_t k = 0; k < count; ++k) {
      const double f = row ? static_cast<double>(row[k]) : 0.0;
      const double v = factor * f;
      if (term.WhereWorse == 0) {
        b.high[k] += v;
        b.low[k] += v;
        continue;
      }
      keepWorse(k, v, relief * f, bit);
    }
  }
  for (std::size_t k = 0; k < count && together != 0; ++k) keepWorse(k, togetherAt[k], togetherRelieved[k], together);
  const bool bothSigns = group.RootBothSigns != 0;
  const float highRoot = bothSigns ? std::fabs(group.GroupFactor) : group.GroupFactor;
  const float lowRoot = bothSigns ? -std::fabs(group.GroupFactor) : group.GroupFactor;
  for (std::size_t k = 0; k < count; ++k) {
    b.highReading[k] = {highJoined[k], highRoot, static_cast<int>(k), highLeft[k]};
    b.lowReading[k] = {lowJoined[k], lowRoot, static_cast<int>(k), lowLeft[k]};
    if (!hasRoot) continue;
    const double root = std::sqrt(std::fabs(squares[k]));
    b.high[k] = b.high[k] + static_cast<double>(highRoot) * root;
    b.low[k] = b.low[k] + static_cast<double>(lowRoot) * root;
  }
  return b;
}

// Groups whose extremes each come from a reading of their own: entry g
// (1..LoadGroupCount) is 1 when ReadPerExtreme holds for group g.
std::vector<std::uint8_t> GroupsReadPerExtreme(const Model& model);

// The row of float components (Row: a std::array of float) that a group
// gives under a reading, components 0..count-1.
template <class Row, class RowOf>
Row LoadGroupRow(const Knhomtai& group, std::size_t count, RowOf&& rowOf, const GroupReading& reading) {
  constexpr std::size_t n = std::tuple_size_v<Row>;
  const auto v = LoadGroupValues<n>(group, count, rowOf, reading);
  Row row{};
  for (std::size_t k = 0; k < std::min(count, n); ++k) row[k] = static_cast<float>(v[k]);
  return row;
}

// Whether the group has a root-sum part.
inline bool HasRootPart(const Knhomtai& group) {
  for (int t = 1; t <= group.TermCount && t <= kMaxGroupTerms; ++t)
    if (group.Terms[static_cast<std::size_t>(t)].Linear == 0) return true;
  return false;
}

// The groups whose sign rows (RootSignRows) a column takes beside the rows
// of the extremes: entry g (1..LoadGroupCount) is 1 for a group with a
// root-sum part that acts, unless an earlier one has the same terms and the
// same size of root factor (the twin of the other root sign: the sign rows
// take both signs, so its rows would be the same).
std::vector<std::uint8_t> GroupsOfRootSignRows(const Model& model);

// The rows a root-sum group gives a column beside the rows of the extremes,
// appended to `out`: a root has no sign, and the rows of the extremes hold
// every pair of signs of one group only where that group gives them, at
// one reading of the terms that join where worse. So for the group at its
// factors and, where it has terms that join where worse, with all of them
// at their relief factor, four rows with the root (taken at the size of the
// group's root factor) of M33, N and M22 at the signs (+, +, +), (+, -, -),
// (-, +, -), (-, -, +): of any two of them all four pairs of signs. Each
// shear takes the sign of the moment of its plane (Q22 with M33, Q33 with
// M22) and M11 its root added. `count`: 3 (Q22, M33, N) or 6.
template <class Row, class RowOf>
void RootSignRows(const Knhomtai& group, std::size_t count, RowOf&& rowOf, std::vector<Row>& out) {
  constexpr std::size_t n = std::tuple_size_v<Row>;
  count = std::min(count, n);
  GroupReading whole = WholeGroup(group);
  const float size = std::fabs(group.GroupFactor);
  bool relieves = false;
  for (int t = 1; t <= group.TermCount && t <= kMaxGroupTerms; ++t) {
    const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    relieves = relieves || (term.Linear != 0 && term.WhereWorse != 0);
  }
  // M33, N and M22 signs of the four rows; of any two, every pair.
  static constexpr int kSigns[4][3] = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
  for (const bool relieved : {false, true}) {
    if (relieved && !relieves) continue;
    const std::uint64_t joined = relieved ? 0 : ~std::uint64_t{0};
    const auto linear = LoadGroupValues<n>(group, count, rowOf, GroupReading{joined, 0, -1, whole.left});
    const auto plus = LoadGroupValues<n>(group, count, rowOf, GroupReading{joined, size, -1, whole.left});
    for (const auto& signs : kSigns) {
      const auto at = [&](std::size_t k, int sign) {
        return static_cast<float>(linear[k] + sign * (plus[k] - linear[k]));
      };
      Row row{};
      for (std::size_t k = 0; k < count; ++k) {
        int sign = 1;
        if (k == 0 || k == 1) sign = signs[0];       // Q22, M33
        else if (k == 2) sign = signs[1];            // N
        else if (k == 3 || k == 4) sign = signs[2];  // Q33, M22
        row[k] = at(k, sign);
      }
      out.push_back(row);
    }
  }
}

// The name of the group under a reading: the terms that take part, the root
// part's sign that of the reading's factor.
std::string ReadingName(const Knhomtai& group, const GroupReading& reading);

// The group's value for one force component; force(loadCase) gives the force.
template <class ForceOf>
double LoadGroupValue(const Knhomtai& group, ForceOf&& force) {
  std::decay_t<decltype(force(0))> f{};
  return LoadGroupValues<1>(group, 1, [&](int loadCase) {
    f = force(loadCase);
    return &f;
  })[0];
}

}  // namespace zeb
