#include "combination/load_groups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/load_case_types.h"
#include "core/notice.h"
#include "import/case_extremes.h"

namespace zeb {

namespace {

constexpr const char* kCannotCombine = " Không thể tổ hợp nội lực.";

// Load-case type codes that the arrangement by types uses.
enum TypeCode : int {
  kTT = 1, kHT1 = 2, kHT2 = 3, kGX1 = 4, kGX2 = 5, kGY1 = 6, kGY2 = 7,
  kDMAX1 = 22, kDMIN1 = 23, kTHAMD1 = 24, kTHAMA1 = 25,
  kDMAX2 = 26, kDMIN2 = 27, kTHAMD2 = 28, kTHAMA2 = 29,
};

// The mode families: dynamic wind X and Y, earthquake X, Y and Z.
struct Family {
  int firstCode;
  int lastCode;
  const char* name;
};
constexpr std::array<Family, 5> kFamilies{{
    {8, 10, "Gió động phương X"},
    {11, 13, "Gió động phương Y"},
    {14, 16, "ĐĐ phương X"},
    {17, 19, "ĐĐ phương Y"},
    {20, 20, "ĐĐ phương Z"},
}};
enum FamilyIndex { kWindX = 0, kWindY = 1, kQuakeX = 2, kQuakeY = 3, kQuakeZ = 4 };

// Groups under construction, 1-based, with the limits of the records. Once a
// limit is hit nothing more is added and the run fails.
class GroupBuilder {
 public:
  GroupBuilder() : groups_(1) {}

  std::size_t Count() const { return groups_.size() - 1; }
  Knhomtai& operator[](std::size_t g) { return groups_[g]; }
  bool Failed() const { return !message_.empty(); }
  const std::string& Message() const { return message_; }
  std::vector<Knhomtai> Take() { return std::move(groups_); }

  // Whether term t of group g is a wind term whose direction was reversed.
  bool Reversed(std::size_t g, int t) const { return reversed_[g][static_cast<std::size_t>(t)]; }
  void SetReversed(std::size_t g, int t) { reversed_[g][static_cast<std::size_t>(t)] = true; }

  // A new empty group at the end; 0 when the table is full.
  std::size_t NewGroup() {
    if (Failed()) return 0;
    if (Count() >= kMaxLoadGroups) {
      Fail("Số nhóm tổ hợp vượt quá " + std::to_string(kMaxLoadGroups) + ".");
      return 0;
    }
    groups_.emplace_back();
    reversed_.emplace_back();
    return Count();
  }

  // An exact copy of group g at the end; 0 when the table is full.
  std::size_t Copy(std::size_t g) {
    const std::size_t n = NewGroup();
    if (n == 0) return 0;
    groups_[n] = groups_[g];
    reversed_[n] = reversed_[g];
    return n;
  }

  // Appends a linear term with zero factors; 0 when the group is full.
  int AddTerm(std::size_t g, int loadCase) {
    if (Failed()) return 0;
    Knhomtai& group = groups_[g];
    if (group.TermCount >= kMaxGroupTerms) {
      Fail("Nhóm tổ hợp " + std::to_string(g) + " có quá " + std::to_string(kMaxGroupTerms) +
           " trường hợp tải.");
      return 0;
    }
    if (loadCase < 1 || loadCase > 255) {
      Fail("Trường hợp tải " + std::to_string(loadCase) + " vượt quá giới hạn 255.");
      return 0;
    }
    const int t = ++group.TermCount;
    KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    term = KGroupTerm{};
    term.LoadCase = static_cast<std::uint8_t>(loadCase);
    term.Linear = 1;
    reversed_[g][static_cast<std::size_t>(t)] = false;
    return t;
  }

  void Fail(const std::string& what) {
    if (!Failed()) message_ = what + kCannotCombine;
  }

 private:
  std::vector<Knhomtai> groups_;
  std::vector<std::array<bool, kMaxGroupTerms + 1>> reversed_{1};
  std::string message_;
};

KGroupTerm& TermOf(Knhomtai& group, int t) { return group.Terms[static_cast<std::size_t>(t)]; }

// BS 8110 takes the dead load at 1.0 Gk where it relieves.
constexpr float kFavourableDeadFactor = 1.0f;
// TCVN 2737-95 takes the weight at 0.9 of its characteristic value where
// less weight is worse.
constexpr float kTcvnReliefDeadFactor = 0.9f;

// The factor of a dead load term of factor `factor` where less dead load is
// worse (a support pulled, a moment the dead load works against), 0 where
// there is none below the factor. BS 8110: 1.0 Gk. TCVN 2737-95: 0.9 of
// the characteristic load, where the factor is a load factor above 1 (the
// analysis loads characteristic). A factor of 1 or less takes the analysis
// loads as the design loads, whose own load factor is not told: they are
// taken as typed.
float DeadLoadRelief(int combinationCode, float factor) {
  const float relief = combinationCode == kCombinationBs8110 ? kFavourableDeadFactor : kTcvnReliefDeadFactor;
  return factor > 1 && factor > relief ? relief : 0.0f;
}

// Marks the dead load terms of a group of dead load with short-term loads
// to be taken also at their relief factor where that is worse: under BS
// 8110 each part on its own (the standard's loaded and relieved spans),
// under TCVN 2737-95 the dead load as one load, all of it at 0.9.
void RelieveDeadLoad(Knhomtai& group, const std::vector<int>& deadTerms, int combinationCode) {
  for (int t : deadTerms) {
    KGroupTerm& term = TermOf(group, t);
    const float relief = DeadLoadRelief(combinationCode, term.Factor);
    if (term.Linear == 0 || relief <= 0 || relief >= term.Factor) continue;
    term.WhereWorse = combinationCode == kCombinationBs8110 ? kJoinsWhereWorse : kJoinsWhereWorseTogether;
    term.ReliefFactor = relief;
  }
}

// ---------------------------------------------------------------------------
// By load-case types.

class TypeArrangement {
 public:
  TypeArrangement(const Model& model, GroupBuilder& groups) : model_(model), groups_(groups) {}

  void Run(std::uint32_t& longTermGroup) {
    IndexTypes();
    if (groups_.Failed()) return;

    // The long-term load alone, then with each live-load arrangement.
    if (Has(kTT)) {
      const std::size_t g = groups_.NewGroup();
      SetFactor(g, AddCases(g, kTT), 1);
      longTermGroup = 1;
    }
    for (int live : {kHT1, kHT2}) {
      if (!Has(live)) continue;
      for (std::size_t g = groups_.Count(); g >= 1 && !groups_.Failed(); --g) {
        const std::size_t n = groups_.Copy(g);
        if (n == 0) break;
        SetFactor(n, AddCases(n, live), 1);
      }
    }
    const std::size_t base = groups_.Count();

    Wind(base, kGX1, kGX2, kWindX);
    Wind(base, kGY1, kGY2, kWindY);
    for (int family : {kQuakeX, kQuakeY, kQuakeZ}) Quake(base, family);
    Crane(kDMAX1, kDMIN1, kTHAMD1, kTHAMA1);
    Crane(kDMAX2, kDMIN2, kTHAMD2, kTHAMA2);
    if (model_.CombinationCode == kCombinationBs8110) FavourableDeadLoad();
    else ReliefDeadLoad();

    // The analysis program's own combinations, each a group of its own;
    // the extremes of a case listed among them, once typed, joined above.
    for (int k = 1; k <= model_.CombinationCount && !groups_.Failed(); ++k) {
      const int loadCase = model_.LoadCaseCount + k;
      if (indexed_[static_cast<std::size_t>(loadCase)]) continue;
      const std::size_t n = groups_.NewGroup();
      if (n == 0) break;
      const int t = groups_.AddTerm(n, loadCase);
      if (t != 0) TermOf(groups_[n], t).Factor = Factor(loadCase, 1);
    }
  }

 private:
  // Factor number (1..4) of a load case's row; 0 for a row that is missing.
  float Factor(int loadCase, int number) const {
    if (loadCase < 1 || static_cast<std::size_t>(loadCase) >= model_.LoadCases.size()) return 0;
    const KLoadCase& row = model_.LoadCases[static_cast<std::size_t>(loadCase)];
    switch (number) {
      case 1: return row.BasicMainFactor;
      case 2: return row.BasicSecondaryFactor;
      case 3: return row.SpecialMainFactor;
      default: return row.SpecialSecondaryFactor;
    }
  }

  // The load cases of a single type are one load: all of them join a group
  // together, each with its own factor of the number the group's rule
  // gives. Every load case of a mode family joins its list, at most three,
  // a case's two extremes counted as one mode. The two extremes of a case
  // (an envelope's or a spectrum's Max and Min) take their types as the
  // analysis load cases do, wherever the list holds them; a group holding
  // both takes one or the other (ArrangeLoadGroups pairs them).
  void IndexTypes() {
    const std::vector<int> other = OtherExtremes(model_);
    const int listed = std::min<int>(static_cast<int>(other.size()) - 1, static_cast<int>(model_.LoadCases.size()) - 1);
    const int count = std::max(listed, std::min<int>(model_.LoadCaseCount, static_cast<int>(model_.LoadCases.size()) - 1));
    const auto otherOf = [&](int lc) { return lc < static_cast<int>(other.size()) ? other[static_cast<std::size_t>(lc)] : 0; };
    for (int lc = 1; lc <= count && lc <= 255; ++lc) {
      if (lc > model_.LoadCaseCount && otherOf(lc) == 0) continue;
      const int code = model_.LoadCases[static_cast<std::size_t>(lc)].TypeCode;
      if (code <= 0 || code >= kLoadCaseTypeCount) continue;
      if (SingleLoadType(code)) {
        std::vector<int>& cases = cases_[static_cast<std::size_t>(code)];
        if (!cases.empty()) follower_[static_cast<std::size_t>(lc)] = true;
        cases.push_back(lc);
        indexed_[static_cast<std::size_t>(lc)] = true;
      }
      for (std::size_t f = 0; f < kFamilies.size(); ++f) {
        if (code >= kFamilies[f].firstCode && code <= kFamilies[f].lastCode) {
          indexed_[static_cast<std::size_t>(lc)] = true;
          std::vector<int>& modes = modes_[f];
          const bool pairsOne = std::find(modes.begin(), modes.end(), otherOf(lc)) != modes.end() && otherOf(lc) != 0;
          std::size_t distinct = 0;
          for (int mode : modes)
            if (!(otherOf(mode) != 0 && otherOf(mode) < mode &&
                  std::find(modes.begin(), modes.end(), otherOf(mode)) != modes.end()))
              ++distinct;
          if (!pairsOne && distinct == kMaxModesPerFamily) {
            groups_.Fail("Có quá " + std::to_string(kMaxModesPerFamily) + " trường hợp tải " +
                         kFamilies[f].name + ".");
            return;
          }
          modes_[f].push_back(lc);
        }
      }
    }
  }

  bool Has(int code) const { return !cases_[static_cast<std::size_t>(code)].empty(); }
  bool OfType(int loadCase, int code) const {
    for (int lc : cases_[static_cast<std::size_t>(code)])
      if (lc == loadCase) return true;
    return false;
  }

  // Appends every load case of the type to group g; the first new term, or
  // 0 when nothing was appended. Several load cases of a variable type
  // (positions of a live load, wind or crane cases typed alike) may act
  // together or one without the other: each joins the group only where it
  // makes the value worse, which holds both readings. Dead load cases of
  // one type are all there at once and are added.
  int AddCases(std::size_t g, int code) {
    if (g == 0) return 0;
    const std::vector<int>& cases = cases_[static_cast<std::size_t>(code)];
    const bool alternatives = code != kTT && cases.size() > 1;
    int first = 0;
    for (int lc : cases) {
      const int t = groups_.AddTerm(g, lc);
      if (t == 0) return 0;
      if (alternatives) TermOf(groups_[g], t).WhereWorse = 1;
      if (first == 0) first = t;
    }
    return first;
  }

  // Terms from `from` to the last of group g take factor `number` of their
  // load cases.
  void SetFactor(std::size_t g, int from, int number) {
    if (g == 0 || from == 0) return;
    for (int t = from; t <= groups_[g].TermCount; ++t) {
      KGroupTerm& term = TermOf(groups_[g], t);
      term.Factor = Factor(term.LoadCase, number);
    }
  }

  // The loads of group g: its terms, the load cases of one type counted
  // once.
  int Loads(std::size_t g) {
    const Knhomtai& group = groups_[g];
    int loads = 0;
    for (int t = 1; t <= group.TermCount; ++t)
      if (!follower_[group.Terms[static_cast<std::size_t>(t)].LoadCase]) ++loads;
    return loads;
  }

  bool IsWindCase(int lc) const {
    for (int code : {kGX1, kGX2, kGY1, kGY2})
      if (OfType(lc, code)) return true;
    for (int family : {kWindX, kWindY})
      for (int mode : modes_[static_cast<std::size_t>(family)])
        if (mode == lc) return true;
    return false;
  }

  bool HasWind(std::size_t g) {
    const Knhomtai& group = groups_[g];
    for (int t = 1; t <= group.TermCount; ++t)
      if (IsWindCase(group.Terms[static_cast<std::size_t>(t)].LoadCase)) return true;
    return false;
  }

  // After a wind or crane load was appended (its terms from firstNew on): a
  // group of more than two loads is a combination with several short-term
  // loads and every term takes its factor 2; otherwise the new terms take
  // factor 1. Under BS 8110 factor 2 (1.2) belongs to imposed load with
  // wind: a group whose short-term loads are all imposed (live loads,
  // crane pressures and braking) keeps the dead and imposed factors 1 (1.4
  // and 1.6) on every term, however many there are. A reversed wind term
  // stays reversed. Returns the factor number used.
  int RuleA(std::size_t g, int firstNew) {
    Knhomtai& group = groups_[g];
    const bool several = Loads(g) > 2 && !(model_.CombinationCode == kCombinationBs8110 && !HasWind(g));
    if (several) {
      for (int t = 1; t <= group.TermCount; ++t) {
        KGroupTerm& term = TermOf(group, t);
        term.Factor = Factor(term.LoadCase, 2) * (groups_.Reversed(g, t) ? -1.0f : 1.0f);
      }
      return 2;
    }
    for (int t = firstNew; t <= group.TermCount; ++t) {
      KGroupTerm& term = TermOf(group, t);
      term.Factor = Factor(term.LoadCase, 1) * (groups_.Reversed(g, t) ? -1.0f : 1.0f);
    }
    return 1;
  }

  // Copy g, extend it with the wind load (reversed when asked) under rule A
  // and add the family's dynamic modes as the root-sum part; then the twin
  // whose root-sum part enters negatively.
  void WindGroup(std::size_t g, int code, bool reversed, const std::vector<int>& dynamic) {
    const std::size_t n = groups_.Copy(g);
    if (n == 0) return;
    const int t = AddCases(n, code);
    if (t == 0) return;
    if (reversed)
      for (int k = t; k <= groups_[n].TermCount; ++k) groups_.SetReversed(n, k);
    const int number = RuleA(n, t);
    for (int mode : dynamic) {
      const int m = groups_.AddTerm(n, mode);
      if (m == 0) return;
      KGroupTerm& term = TermOf(groups_[n], m);
      term.Linear = 0;
      term.Factor = Factor(mode, number);
    }
    groups_[n].GroupFactor = 1.0f;
    if (!dynamic.empty()) {
      const std::size_t twin = groups_.Copy(n);
      if (twin != 0) groups_[twin].GroupFactor = -1.0f;
    }
  }

  void Wind(std::size_t base, int positive, int negative, int family) {
    const std::vector<int>& dynamic = modes_[static_cast<std::size_t>(family)];
    if (Has(positive)) {
      for (std::size_t g = base; g >= 1 && !groups_.Failed(); --g) {
        WindGroup(g, positive, false, dynamic);
        if (model_.ReverseWindSwitch) WindGroup(g, positive, true, dynamic);
      }
    }
    if (!model_.ReverseWindSwitch && Has(negative)) {
      for (std::size_t g = base; g >= 1 && !groups_.Failed(); --g) WindGroup(g, negative, false, dynamic);
    }
  }

  // Each base group with the family's modes as the root-sum part: on the
  // long-term load alone every term takes factor 3 (special combination
  // without live load), otherwise factor 4; then the negative twin.
  void Quake(std::size_t base, int family) {
    const std::vector<int>& modes = modes_[static_cast<std::size_t>(family)];
    if (modes.empty()) return;
    for (std::size_t g = base; g >= 1 && !groups_.Failed(); --g) {
      const std::size_t n = groups_.Copy(g);
      if (n == 0) return;
      int number = 0;
      for (int mode : modes) {
        const int t = groups_.AddTerm(n, mode);
        if (t == 0) return;
        TermOf(groups_[n], t).Linear = 0;
        if (number == 0) {
          number = Loads(n) > 2 ? 4 : 3;
          for (int k = 1; k < t; ++k) {
            KGroupTerm& term = TermOf(groups_[n], k);
            term.Factor = Factor(term.LoadCase, number) * (groups_.Reversed(n, k) ? -1.0f : 1.0f);
          }
        }
        TermOf(groups_[n], t).Factor = Factor(mode, number);
      }
      groups_[n].GroupFactor = 1.0f;
      const std::size_t twin = groups_.Copy(n);
      if (twin != 0) groups_[twin].GroupFactor = -1.0f;
    }
  }

  // Whether a term of group g is an earthquake mode: the group is a special
  // combination.
  bool IsQuakeGroup(std::size_t g) {
    Knhomtai& group = groups_[g];
    for (int t = 1; t <= group.TermCount; ++t) {
      const int lc = TermOf(group, t).LoadCase;
      for (int family : {kQuakeX, kQuakeY, kQuakeZ})
        for (int mode : modes_[static_cast<std::size_t>(family)])
          if (mode == lc) return true;
    }
    return false;
  }

  // A crane load joining a special combination keeps every term's special
  // factor (the basic factor 2 of an earthquake mode is 0, and would drop
  // the earthquake from a group named with it) and takes its own factor 4,
  // that of a further short-term load in a special combination.
  void CraneStep(std::size_t g, int code) {
    const bool special = IsQuakeGroup(g);
    const std::size_t n = groups_.Copy(g);
    if (n == 0) return;
    const int t = AddCases(n, code);
    if (t == 0) return;
    if (special) SetFactor(n, t, 4);
    else RuleA(n, t);
  }

  // Every group so far with each vertical pressure, then the pressure groups
  // with each braking force.
  void Crane(int dmax, int dmin, int brakeOne, int brakeOther) {
    const std::size_t c = groups_.Count();
    for (int code : {dmax, dmin}) {
      if (!Has(code)) continue;
      for (std::size_t g = c; g >= 1 && !groups_.Failed(); --g) CraneStep(g, code);
    }
    const std::size_t e = groups_.Count();
    for (int code : {brakeOne, brakeOther}) {
      if (!Has(code)) continue;
      for (std::size_t g = c + 1; g <= e && !groups_.Failed(); ++g) CraneStep(g, code);
    }
  }

  // BS 8110 takes the dead load with imposed load, and with wind, at 1.4
  // or, where it works against them (a cantilever's back span loaded, a
  // column pulled by the wind), at 1.0; with imposed load and wind together
  // at 1.2 only. Every group of dead load with imposed load (live or crane)
  // or with wind, not both, therefore comes once more with the dead load at
  // 1.0; the envelope can only widen. Where the dead load is typed as
  // several load cases, each of them, in those groups and in the dead load
  // alone, takes 1.4 where it makes the value worse and 1.0 where it
  // relieves it: the standard's loaded and relieved spans. An earthquake
  // group, a special combination with whatever else it holds, takes its
  // dead load at its factor or at 1.0 where that is worse, part by part.
  void FavourableDeadLoad() {
    if (!Has(kTT)) return;
    const auto isImposed = [this](int lc) {
      for (int code : {kHT1, kHT2})
        if (OfType(lc, code)) return true;
      for (int code = kDMAX1; code <= kTHAMA2; ++code)
        if (OfType(lc, code)) return true;
      return false;
    };
    const auto isQuake = [this](int lc) {
      for (int family : {kQuakeX, kQuakeY, kQuakeZ})
        for (int mode : modes_[static_cast<std::size_t>(family)])
          if (mode == lc) return true;
      return false;
    };
    const std::size_t count = groups_.Count();
    for (std::size_t g = 1; g <= count && !groups_.Failed(); ++g) {
      const Knhomtai& group = groups_[g];
      bool wind = false, imposed = false, quake = false;
      std::vector<int> deadTerms;
      for (int t = 1; t <= group.TermCount; ++t) {
        const int lc = group.Terms[static_cast<std::size_t>(t)].LoadCase;
        wind = wind || IsWindCase(lc);
        imposed = imposed || isImposed(lc);
        quake = quake || isQuake(lc);
        if (OfType(lc, kTT)) deadTerms.push_back(t);
      }
      if (deadTerms.empty() || (wind && imposed && !quake)) continue;
      if (cases_[kTT].size() > 1 || quake) {
        // An earthquake group is read per extreme already (its root has no
        // sign): its dead load joins at 1.0 where that is worse rather
        // than by a copy of the group; the column's rows of each sign of
        // the root take the dead load at 1.4 and at 1.0 alike.
        // Dead load typed span by span (or part by part): each part is at
        // 1.4 where it makes the value worse and at 1.0 where it relieves
        // it, so every pattern of loaded and relieved spans is read.
        RelieveDeadLoad(groups_[g], deadTerms, kCombinationBs8110);
        continue;
      }
      if (!wind && !imposed) continue;
      bool favourable = true;
      for (int t : deadTerms) favourable = favourable && TermOf(groups_[g], t).Factor == kFavourableDeadFactor;
      if (favourable) continue;
      const std::size_t n = groups_.Copy(g);
      if (n == 0) return;
      for (int t : deadTerms) TermOf(groups_[n], t).Factor = kFavourableDeadFactor;
    }
  }

  // TCVN 2737-95 takes the weight at 0.9 where less of it is worse: in
  // every group of dead load with another load (live, wind, crane or an
  // earthquake, whose special factor typed above 1 is a load factor too),
  // the dead load, all its load cases as one, is read at its factor or at
  // its relief, which is worse. No group is added.
  void ReliefDeadLoad() {
    if (!Has(kTT)) return;
    for (std::size_t g = 1; g <= groups_.Count() && !groups_.Failed(); ++g) {
      Knhomtai& group = groups_[g];
      std::vector<int> deadTerms;
      bool shortTerm = false;
      for (int t = 1; t <= group.TermCount; ++t) {
        if (OfType(TermOf(group, t).LoadCase, kTT)) deadTerms.push_back(t);
        else shortTerm = true;
      }
      if (shortTerm) RelieveDeadLoad(group, deadTerms, model_.CombinationCode);
    }
  }

  const Model& model_;
  GroupBuilder& groups_;
  std::array<std::vector<int>, kLoadCaseTypeCount> cases_;
  std::array<bool, 256> follower_{};
  std::array<bool, 256> indexed_{};
  std::array<std::vector<int>, kFamilies.size()> modes_;
};

// ---------------------------------------------------------------------------
// By load-type lists.

class ListArrangement {
 public:
  ListArrangement(const KLoaitai& lists, int combinationCode, GroupBuilder& groups)
      : lists_(lists), code_(combinationCode), groups_(groups) {}

  void Run(std::uint32_t& longTermGroup) {
    const bool hasDL = lists_.IndependentCount() > 0;
    const bool hasXK = lists_.ExclusiveCount() > 0;
    const bool hasDT = lists_.SimultaneousCount() > 0;
    const bool hasDB = lists_.SpecialCount() > 0 && lists_.SpecialCombination == 1;
    const std::size_t ttCount = lists_.LongTermCount();
    // The long-term entries are one load, however many the engineer typed
    // it in: a group holds several short-term loads beyond them or not. The
    // lists hold live loads, so under BS 8110 the dead and imposed loads
    // keep their factors 1 (1.4 Gk + 1.6 Qk) however many act: factor 2
    // (1.2) is that of imposed load with wind, which by types is told.
    const bool bs8110 = code_ == kCombinationBs8110;

    const std::size_t first = groups_.NewGroup();
    for (std::size_t i = 1; i <= ttCount && first != 0; ++i) {
      const int t = Append(first, lists_.LongTermTerms[i]);
      if (t != 0) TermOf(groups_[first], t).Factor = lists_.LongTermTerms[i].BasicMainFactor;
    }
    longTermGroup = 1;
    const std::size_t b0 = groups_.Count();

    if (hasDL) {
      for (std::size_t i = 1; i <= lists_.IndependentCount(); ++i) {
        const std::size_t upTo = groups_.Count();
        for (std::size_t g = 1; g <= upTo && !groups_.Failed(); ++g) {
          const std::size_t n = groups_.Copy(g);
          const int t = n != 0 ? Append(n, lists_.IndependentTerms[i]) : 0;
          if (t != 0) TermOf(groups_[n], t).Factor = lists_.IndependentTerms[i].BasicMainFactor;
        }
      }
    }
    const std::size_t b1 = groups_.Count();

    auto exclusive = [&](std::size_t from, std::size_t to) {
      for (std::size_t i = 1; i <= lists_.ExclusiveCount(); ++i) {
        for (std::size_t g = from; g <= to && !groups_.Failed(); ++g) {
          const std::size_t n = groups_.Copy(g);
          const int t = n != 0 ? Append(n, lists_.ExclusiveTerms[i]) : 0;
          if (t == 0) continue;
          Knhomtai& group = groups_[n];
          if (static_cast<std::size_t>(group.TermCount) == ttCount + 1 || bs8110) {
            TermOf(group, t).Factor = TermOf(group, t).Factors[0];
          } else {
            for (int k = 1; k <= t; ++k) TermOf(group, k).Factor = TermOf(group, k).Factors[1];
          }
        }
      }
    };
    if (hasXK) exclusive(1, b0);
    const std::size_t b2 = groups_.Count();
    if (hasXK && hasDL && !Excluded(kListIndependent, kListExclusive)) exclusive(b0 + 1, b1);
    const std::size_t b3 = groups_.Count();

    auto simultaneous = [&](std::size_t from, std::size_t to) {
      for (std::size_t g = from; g <= to && !groups_.Failed(); ++g) {
        const std::size_t n = groups_.Copy(g);
        if (n == 0) return;
        Knhomtai& group = groups_[n];
        const bool several = static_cast<std::size_t>(group.TermCount) > ttCount && !bs8110;
        if (several) {
          for (int k = 1; k <= group.TermCount; ++k) TermOf(group, k).Factor = TermOf(group, k).Factors[1];
        }
        for (std::size_t i = 1; i <= lists_.SimultaneousCount(); ++i) {
          const int t = Append(n, lists_.SimultaneousTerms[i]);
          if (t == 0) return;
          TermOf(group, t).Factor = TermOf(group, t).Factors[several ? 1 : 0];
        }
      }
    };
    if (hasDT) simultaneous(1, b0);
    const std::size_t b4 = groups_.Count();
    if (hasDT && hasDL && !Excluded(kListIndependent, kListSimultaneous)) simultaneous(b0 + 1, b1);
    const std::size_t b5 = groups_.Count();
    if (hasDT && hasXK && !Excluded(kListExclusive, kListSimultaneous)) simultaneous(b1 + 1, b2);
    const std::size_t b6 = groups_.Count();
    if (hasDT && hasDL && hasXK && !Excluded(kListExclusive, kListSimultaneous) &&
        !Excluded(kListIndependent, kListSimultaneous) && !Excluded(kListIndependent, kListExclusive)) {
      simultaneous(b2 + 1, b3);
    }
    const std::size_t b7 = groups_.Count();
    if (hasDB) Special(ttCount, {b0, b1, b2, b3, b4, b5, b6, b7});

    // Every group of the long-term loads with live or special loads also
    // takes them at their relief where less of them is worse, and under BS
    // 8110, entry by entry, the long-term loads alone when typed in several
    // entries (the spans loaded and relieved, as by types).
    std::vector<int> deadTerms;
    for (std::size_t t = 1; t <= ttCount; ++t) deadTerms.push_back(static_cast<int>(t));
    for (std::size_t g = 1; g <= groups_.Count() && !groups_.Failed(); ++g) {
      const bool live = static_cast<std::size_t>(groups_[g].TermCount) > ttCount;
      if (live || (bs8110 && ttCount > 1)) RelieveDeadLoad(groups_[g], deadTerms, code_);
    }
  }

 private:
  // Special loads: each special entry on the ranges of the basic stages
  // whose lists may act with it (b: the boundaries B0 to B7).
  void Special(std::size_t ttCount, const std::array<std::size_t, 8>& b) {
    const bool hasDL = lists_.IndependentCount() > 0;
    const bool hasXK = lists_.ExclusiveCount() > 0;
    const bool hasDT = lists_.SimultaneousCount() > 0;
    const std::size_t b0 = b[0], b1 = b[1], b2 = b[2], b3 = b[3], b4 = b[4], b5 = b[5], b6 = b[6], b7 = b[7];
    auto special = [&](std::size_t from, std::size_t to) {
      for (std::size_t i = 1; i <= lists_.SpecialCount(); ++i) {
        for (std::size_t g = from; g <= to && !groups_.Failed(); ++g) {
          const std::size_t n = groups_.Copy(g);
          const int t = n != 0 ? Append(n, lists_.SpecialTerms[i]) : 0;
          if (t == 0) continue;
          Knhomtai& group = groups_[n];
          const std::size_t number = static_cast<std::size_t>(group.TermCount) == ttCount + 1 ? 2 : 3;
          for (int k = 1; k <= t; ++k) TermOf(group, k).Factor = TermOf(group, k).Factors[number];
        }
      }
    };
    const bool xDL_DB = Excluded(kListIndependent, kListSpecial);
    const bool xXK_DB = Excluded(kListExclusive, kListSpecial);
    const bool xDT_DB = Excluded(kListSimultaneous, kListSpecial);
    const bool xDL_XK = Excluded(kListIndependent, kListExclusive);
    const bool xDL_DT = Excluded(kListIndependent, kListSimultaneous);
    const bool xXK_DT = Excluded(kListExclusive, kListSimultaneous);
    special(1, b0);
    if (hasDL && !xDL_DB) special(b0 + 1, b1);
    if (hasXK && !xXK_DB) special(b1 + 1, b2);
    if (hasDT && !xDT_DB) special(b3 + 1, b4);
    if (hasDL && hasXK && !xDL_XK && !xDL_DB && !xXK_DB) special(b2 + 1, b3);
    if (hasDL && hasDT && !xDL_DT && !xDL_DB && !xDT_DB) special(b4 + 1, b5);
    if (hasXK && hasDT && !xXK_DT && !xXK_DB && !xDT_DB) special(b5 + 1, b6);
    if (hasDL && hasXK && hasDT && !xDL_XK && !xDL_DT && !xDL_DB && !xXK_DT && !xXK_DB && !xDT_DB) {
      special(b6 + 1, b7);
    }
  }

  // Appends an entry as a linear term carrying its four factors.
  int Append(std::size_t g, const KLoadTypeTerm& entry) {
    const int t = groups_.AddTerm(g, entry.LoadCase);
    if (t == 0) return 0;
    TermOf(groups_[g], t).Factors = {entry.BasicMainFactor, entry.BasicSecondaryFactor,
                                     entry.SpecialMainFactor, entry.SpecialSecondaryFactor};
    return t;
  }

  bool Present(int code) const {
    switch (code) {
      case kListIndependent: return lists_.IndependentCount() > 0;
      case kListExclusive: return lists_.ExclusiveCount() > 0;
      case kListSimultaneous: return lists_.SimultaneousCount() > 0;
      case kListSpecial: return lists_.SpecialCount() > 0;
      default: return false;
    }
  }

  // Two present lists that some exclusion row names together never act at
  // the same time.
  bool Excluded(int a, int b) const {
    if (!Present(a) || !Present(b)) return false;
    for (std::size_t r = 1; r <= lists_.ExclusionCount(); ++r) {
      const KExclusionRow& row = lists_.ExclusionRows[r];
      bool hasA = false;
      bool hasB = false;
      for (int k = 0; k < row.Count && k < static_cast<int>(row.Codes.size()); ++k) {
        hasA = hasA || row.Codes[static_cast<std::size_t>(k)] == a;
        hasB = hasB || row.Codes[static_cast<std::size_t>(k)] == b;
      }
      if (hasA && hasB) return true;
    }
    return false;
  }

  const KLoaitai& lists_;
  int code_;
  GroupBuilder& groups_;
};

}  // namespace

void NameLoadGroup(Knhomtai& group) {
  for (int t = 1; t <= group.TermCount; ++t) {
    const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    const std::string n = std::to_string(term.LoadCase);
    std::string piece;
    if (term.Linear != 0) {
      piece = term.Factor > 0 ? n : "-" + n;
    } else if (group.GroupFactor > 0) {
      piece = "*" + n;
    } else if (group.GroupFactor < 0) {
      piece = "*-" + n;
    } else {
      continue;
    }
    group.Name = t == 1 ? piece : group.Name + "," + piece;
  }
}

std::string ReadingName(const Knhomtai& group, const GroupReading& reading) {
  const GroupReading whole = WholeGroup(group);
  if (reading.joined == whole.joined && reading.left == whole.left && reading.rootFactor == group.GroupFactor)
    return group.Name;
  Knhomtai named;
  named.GroupFactor = reading.rootFactor;
  for (int t = 1; t <= group.TermCount && t <= kMaxGroupTerms; ++t) {
    const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    const bool relieves = term.Linear != 0 && term.WhereWorse != 0 && ((reading.joined >> (t - 1)) & 1) == 0;
    if (relieves && term.ReliefFactor == 0) continue;
    if (term.Linear != 0 && ((reading.left >> (t - 1)) & 1) != 0) continue;
    named.Terms[++named.TermCount] = term;
  }
  NameLoadGroup(named);
  return named.Name;
}

std::vector<std::uint8_t> GroupsReadPerExtreme(const Model& model) {
  std::vector<std::uint8_t> per(model.LoadGroupCount() + 1, 0);
  for (std::size_t g = 1; g <= model.LoadGroupCount(); ++g) per[g] = ReadPerExtreme(model.LoadGroups[g]) ? 1 : 0;
  return per;
}

std::vector<std::uint8_t> GroupsOfRootSignRows(const Model& model) {
  const std::size_t groups = model.LoadGroupCount();
  std::vector<std::uint8_t> of(groups + 1, 0);
  const auto sameTerms = [](const Knhomtai& a, const Knhomtai& b) {
    if (a.TermCount != b.TermCount || std::fabs(a.GroupFactor) != std::fabs(b.GroupFactor)) return false;
    for (int t = 1; t <= a.TermCount && t <= kMaxGroupTerms; ++t) {
      const KGroupTerm& x = a.Terms[static_cast<std::size_t>(t)];
      const KGroupTerm& y = b.Terms[static_cast<std::size_t>(t)];
      if (x.LoadCase != y.LoadCase || x.Factor != y.Factor || x.Linear != y.Linear || x.WhereWorse != y.WhereWorse ||
          x.ReliefFactor != y.ReliefFactor || x.OtherExtreme != y.OtherExtreme)
        return false;
    }
    return true;
  };
  for (std::size_t g = 1; g <= groups; ++g) {
    const Knhomtai& group = model.LoadGroups[g];
    if (!HasRootPart(group) || !LoadGroupActs(group)) continue;
    bool twin = false;
    for (std::size_t h = 1; h < g && !twin; ++h) twin = of[h] != 0 && sameTerms(model.LoadGroups[h], group);
    of[g] = twin ? 0 : 1;
  }
  return of;
}

bool LoadGroupActs(const Knhomtai& group) {
  for (int t = 1; t <= group.TermCount && t <= kMaxGroupTerms; ++t) {
    const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    if (term.Factor != 0 && (term.Linear != 0 || group.GroupFactor != 0)) return true;
  }
  return false;
}

std::vector<std::uint8_t> GroupsInTheExtremes(const Model& model) {
  const std::size_t groups = model.LoadGroupCount();
  std::vector<std::uint8_t> acts(groups + 1, 0);
  bool any = false;
  for (std::size_t g = 1; g <= groups; ++g) {
    acts[g] = LoadGroupActs(model.LoadGroups[g]) ? 1 : 0;
    any = any || acts[g] != 0;
  }
  if (!any) std::fill(acts.begin() + (groups > 0 ? 1 : 0), acts.end(), std::uint8_t{1});
  return acts;
}

bool TellIdleLoadGroups(const Model& model) {
  std::string idle;
  std::size_t count = 0;
  for (std::size_t g = 1; g <= model.LoadGroupCount(); ++g) {
    const Knhomtai& group = model.LoadGroups[g];
    if (LoadGroupActs(group)) continue;
    ++count;
    idle += (idle.empty() ? "" : ", ") + std::to_string(g) + " (" + group.Name + ")";
  }
  if (count == 0) return true;
  if (count == model.LoadGroupCount()) {
    ShowNotice("Mọi nhóm tải đều có hệ số bằng 0: không có gì để tổ hợp. Hãy nhập hệ số cho các trường hợp tải." +
               std::string(kCannotCombine));
    return false;
  }
  // The long-term forces are the long-term group's whatever its factors:
  // of such a group they are all 0.
  const std::size_t longTerm = model.LongTermLoadCase == 0 ? 1 : model.LongTermLoadCase;
  const bool longTermIdle = longTerm <= model.LoadGroupCount() && !LoadGroupActs(model.LoadGroups[longTerm]);
  ShowNotice("Nhóm tải " + idle + " có mọi hệ số bằng 0 nên không tham gia tìm nội lực lớn nhất và nhỏ nhất. " +
             (longTermIdle ? "Nhóm tải dài hạn " + std::to_string(longTerm) +
                                 " là một trong số đó: mọi nội lực dài hạn bằng 0. "
                           : std::string()) +
             "Hãy nhập hệ số cho các trường hợp tải này nếu chúng cần được tổ hợp.");
  return true;
}

bool LoadGroupsFitCases(const Model& model, int lastCase) {
  for (std::size_t g = 1; g <= model.LoadGroupCount(); ++g) {
    const Knhomtai& group = model.LoadGroups[g];
    for (int t = 1; t <= group.TermCount && t <= kMaxGroupTerms; ++t) {
      const int c = group.Terms[static_cast<std::size_t>(t)].LoadCase;
      if (c < 1 || c > lastCase) {
        ShowNotice("Nhóm tải " + std::to_string(g) + " (" + group.Name + ") dùng trường hợp tải " +
                   std::to_string(c) + " không có trong kết quả phân tích.");
        return false;
      }
    }
  }
  if (model.LongTermLoadCase > model.LoadGroupCount()) {
    ShowNotice("Nhóm tải dài hạn " + std::to_string(model.LongTermLoadCase) + " không có trong các nhóm tải.");
    return false;
  }
  return true;
}

bool LoadGroupsFitHeldCases(const Model& model, int delivered, int held, const std::string& what) {
  if (!LoadGroupsFitCases(model, delivered)) return false;
  if (delivered <= held) return true;
  std::vector<int> beyond;
  for (std::size_t g = 1; g <= model.LoadGroupCount(); ++g) {
    const Knhomtai& group = model.LoadGroups[g];
    for (int t = 1; t <= group.TermCount && t <= kMaxGroupTerms; ++t) {
      const int c = group.Terms[static_cast<std::size_t>(t)].LoadCase;
      if (c > held && std::find(beyond.begin(), beyond.end(), c) == beyond.end()) beyond.push_back(c);
    }
  }
  if (beyond.empty()) return true;
  std::sort(beyond.begin(), beyond.end());
  std::string names;
  for (int c : beyond) {
    const std::string name =
        static_cast<std::size_t>(c) < model.LoadCaseNames.size() ? model.LoadCaseNames[static_cast<std::size_t>(c)].Name : "";
    names += (names.empty() ? "" : ", ") + name + " (mục " + std::to_string(c) + ")";
  }
  ShowNotice("Danh sách có " + std::to_string(delivered) + " mục (" + std::to_string(model.LoadCaseCount) +
             " trường hợp tải và " + std::to_string(delivered - model.LoadCaseCount) + " tổ hợp hoặc cực trị); " +
             what + " chỉ giữ được " + std::to_string(held) + " mục đầu. Các nhóm tải dùng mục vượt quá: " + names +
             ". Hãy bớt tổ hợp xuất ra từ chương trình phân tích, hoặc bỏ các mục này khỏi nhóm tải.");
  return false;
}

namespace {

// Whether load case lc is an entry of the list.
bool Listed(const std::vector<KLoadTypeTerm>& list, int lc) {
  for (std::size_t e = 1; e < list.size(); ++e)
    if (list[e].LoadCase == lc) return true;
  return false;
}

// What follows load case lc's label in the notice: why it is held by no
// group the input of the model's mode built.
std::string LeftOutReason(const Model& model, int lc) {
  if (model.CombinationInputMode == kInputDirectGroups) return ": không tổ hợp nào nhập trực tiếp chứa nó";
  if (model.CombinationInputMode == kInputByLoadTypeLists) {
    const KLoaitai& l = model.LoadTypeLists;
    if (Listed(l.SpecialTerms, lc) && l.SpecialCombination == 0)
      return ": nó thuộc danh sách \"HTDB\" mà tổ hợp đặc biệt không được chọn";
    for (const auto* list : {&l.LongTermTerms, &l.IndependentTerms, &l.SimultaneousTerms, &l.ExclusiveTerms,
                             &l.SpecialTerms})
      if (Listed(*list, lc)) return ": không nhóm tải nào theo danh sách kiểu tải chứa nó";
    return ": không có trong danh sách kiểu tải nào";
  }
  const auto row = static_cast<std::size_t>(lc);
  const int code = row < model.LoadCases.size() ? model.LoadCases[row].TypeCode : 0;
  // A case never typed (or whose type line was lost) is as much left out as
  // one typed where no group takes it.
  if (code <= 0 || code >= kLoadCaseTypeCount) return ": chưa có kiểu tải nên không nhóm tải nào chứa nó";
  std::string why = LoadCaseLeftOutReason(model, model.LoadCases, model.ReverseWindSwitch, lc);
  if (why.empty()) why = "không nhóm tải nào theo kiểu tải chứa nó";
  return std::string(" kiểu \"") + LoadCaseTypeName(code) + "\": " + why;
}

// Whether load case lc, a group of its own by types, acts there: some group
// of that one term has a factor other than 0.
bool ActsAlone(const Model& model, int lc) {
  for (std::size_t g = 1; g < model.LoadGroups.size(); ++g) {
    const Knhomtai& group = model.LoadGroups[g];
    if (group.TermCount == 1 && group.Terms[1].LoadCase == lc && LoadGroupActs(group)) return true;
  }
  return false;
}

// Names, in one notice, every analysis load case that no group holds, with
// the reason: nothing is left out of the combination unsaid, whichever way
// the groups were given. A group given as one of the analysis program's own
// combinations may hold such a case through it: the notice says which
// combinations those are, since what they hold is not read.
void TellLoadCasesLeftOut(const Model& model) {
  // Every analysis load case, whether or not its row of types is there, and
  // each extreme of a case of two, listed after the program's combinations.
  const int count = model.LoadCaseCount;
  const std::vector<int> choosable = ChoosableLoadCases(model);
  std::vector<bool> held(static_cast<std::size_t>(std::max(count + model.CombinationCount, 0)) + 1, false);
  std::vector<int> combinations;
  for (std::size_t g = 1; g < model.LoadGroups.size(); ++g) {
    const Knhomtai& group = model.LoadGroups[g];
    for (int t = 1; t <= group.TermCount && t <= kMaxGroupTerms; ++t) {
      const int lc = group.Terms[static_cast<std::size_t>(t)].LoadCase;
      // Groups naming a case the analysis does not hold are refused by the
      // run, which says so: nothing is combined to leave a case out of.
      if (lc < 1 || lc > count + model.CombinationCount) return;
      held[static_cast<std::size_t>(lc)] = true;
      const bool combination = lc > count && std::find(choosable.begin(), choosable.end(), lc) == choosable.end();
      if (combination && std::find(combinations.begin(), combinations.end(), lc) == combinations.end())
        combinations.push_back(lc);
    }
  }
  if (model.LoadGroupCount() == 0) return;
  std::string told;
  // By types the program's own combinations are groups of their own too: an
  // untyped one is told as an untyped extreme is.
  std::vector<int> named = choosable;
  if (model.CombinationInputMode == kInputByLoadCaseNames) {
    for (int lc = count + 1; lc <= count + model.CombinationCount; ++lc)
      if (std::find(named.begin(), named.end(), lc) == named.end()) named.push_back(lc);
    std::sort(named.begin(), named.end());
  }
  for (int lc : named) {
    if (lc >= static_cast<int>(held.size())) continue;
    // By types an extreme after the program's combinations with no type of
    // its own is a group by itself, as a combination is: it acts with no
    // other load, its case's dead load included.
    const auto row = static_cast<std::size_t>(lc);
    const int code = row < model.LoadCases.size() ? model.LoadCases[row].TypeCode : 0;
    if (model.CombinationInputMode == kInputByLoadCaseNames && lc > count && held[row] &&
        (code <= 0 || code >= kLoadCaseTypeCount))
      told += "\n" + LoadCaseLabel(model, lc) +
              (ActsAlone(model, lc) ? ": chưa có kiểu tải nên chỉ được tổ hợp một mình, không cùng trường hợp tải nào khác."
                                    : ": chưa có kiểu tải và hệ số bằng 0 nên không được tổ hợp.");
    else if (!held[row])
      told += "\n" + LoadCaseLabel(model, lc) + LeftOutReason(model, lc) + ".";
  }
  if (told.empty()) return;
  // By load-case types every analysis program's combination is a group of its
  // own, as the combinations' rows say.
  if (model.CombinationInputMode != kInputByLoadCaseNames && !combinations.empty()) {
    std::sort(combinations.begin(), combinations.end());
    std::string named;
    for (int lc : combinations) named += (named.empty() ? "" : ", ") + LoadCaseLabel(model, lc);
    told += "\nCác nhóm tải dùng tổ hợp " + named +
            " của chương trình phân tích: trường hợp tải nào có trong tổ hợp đó được tổ hợp qua nó.";
  }
  ShowNotice("Các trường hợp tải sau không tham gia tổ hợp nội lực:" + told);
}

}  // namespace

namespace {

// Marks in every group the terms of a case's two extremes (of one kind,
// both summed or both in the root sum) as alternatives: a group takes one
// or the other, never both.
void PairExtremes(Model& model) {
  const std::vector<int> other = OtherExtremes(model);
  for (std::size_t g = 1; g < model.LoadGroups.size(); ++g) {
    Knhomtai& group = model.LoadGroups[g];
    const int terms = std::min<int>(group.TermCount, kMaxGroupTerms);
    for (int t = 1; t <= terms; ++t) TermOf(group, t).OtherExtreme = 0;
    for (int t = 1; t <= terms; ++t) {
      KGroupTerm& a = TermOf(group, t);
      const int o = a.LoadCase < other.size() ? other[a.LoadCase] : 0;
      if (o == 0 || a.OtherExtreme != 0) continue;
      for (int u = t + 1; u <= terms; ++u) {
        KGroupTerm& b = TermOf(group, u);
        if (b.LoadCase != o || b.OtherExtreme != 0 || (a.Linear != 0) != (b.Linear != 0)) continue;
        a.OtherExtreme = static_cast<std::uint8_t>(u);
        b.OtherExtreme = static_cast<std::uint8_t>(t);
        break;
      }
    }
  }
}

}  // namespace

bool ArrangeLoadGroups(Model& model) {
  switch (model.CombinationInputMode) {
    case kInputByLoadCaseNames:
    case kInputByLoadTypeLists: {
      GroupBuilder groups;
      std::uint32_t longTerm = model.LongTermLoadCase;
      if (model.CombinationInputMode == kInputByLoadCaseNames) {
        TypeArrangement(model, groups).Run(longTerm);
      } else {
        ListArrangement(model.LoadTypeLists, model.CombinationCode, groups).Run(longTerm);
      }
      if (groups.Failed()) {
        ShowNotice(groups.Message());
        return false;
      }
      model.LoadGroups = groups.Take();
      model.LongTermLoadCase = longTerm;
      TellLoadCasesLeftOut(model);
      break;
    }
    case kInputDirectGroups:
      // Terms typed as SRSS (modes of a dynamic load, say) have no sign of
      // their own: their root enters each extreme with the sign that makes
      // it worse, as in the program's own earthquake groups. The terms stay
      // as typed, so the project file keeps them.
      for (std::size_t g = 1; g < model.LoadGroups.size(); ++g) model.LoadGroups[g].RootBothSigns = 1;
      TellLoadCasesLeftOut(model);
      break;
    default:
      break;
  }
  PairExtremes(model);
  for (std::size_t g = 1; g < model.LoadGroups.size(); ++g) NameLoadGroup(model.LoadGroups[g]);
  return true;
}

}  // namespace zeb
