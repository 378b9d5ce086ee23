#pragma once

// Load cases, load-type lists and load groups: how the engineer tells the
// combination what each analysis load case is, and the groups the
// combination forms from them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"

namespace zeb {

// How the load groups are given for the open model.
enum CombinationInputModeCode : std::uint8_t {
  kInputNone = 0,            // nothing entered
  kInputByLoadCaseNames = 1, // a type and four factors per load case
  kInputByLoadTypeLists = 2, // groups built from the load-type lists
  kInputDirectGroups = 3,    // groups entered directly
};

// One load-case row: its type (0..29, see LoadCaseTypeKeyword) and its
// factors in the main and secondary basic and special combinations.
struct KLoadCase {
  std::uint8_t TypeCode = 0;
  float BasicMainFactor = 0;
  float BasicSecondaryFactor = 0;
  float SpecialMainFactor = 0;
  float SpecialSecondaryFactor = 0;
};

// The load-case types: project-file keyword and the name shown to the user,
// index = type code 0..29.
inline constexpr int kLoadCaseTypeCount = 30;
const char* LoadCaseTypeKeyword(int typeCode);  // "" for 0 and out of range
const char* LoadCaseTypeName(int typeCode);     // "" out of range
// The type code of a project-file keyword (exact, upper case), -1 if none.
int LoadCaseTypeFromKeyword(const std::string& keyword);

// A term of a load-type list: the load case (its position in
// LoadCaseNames) and its four factors, in the order of KLoadCase.
struct KLoadTypeTerm {
  std::uint8_t LoadCase = 0;
  float BasicMainFactor = 0;
  float BasicSecondaryFactor = 0;
  float SpecialMainFactor = 0;
  float SpecialSecondaryFactor = 0;
};

// Codes of the load-type lists in an exclusion row.
enum LoadListCode : std::uint8_t {
  kListLongTerm = 1,     // "TT"
  kListIndependent = 2,  // "HTDL"
  kListExclusive = 3,    // "HTXK"
  kListSimultaneous = 4, // "HTDT"
  kListSpecial = 5,      // "HTDB"
};

// Load-type lists that do not occur at the same time: Count codes in
// Codes[0..Count-1], the rest zero.
struct KExclusionRow {
  std::uint8_t Count = 0;  // at most 10
  std::array<std::uint8_t, 10> Codes{};
};

// The load-type lists of input mode 2. Every list is 1-based with entry 0
// unused; copying the record copies the lists.
struct KLoaitai {
  std::vector<KLoadTypeTerm> LongTermTerms;      // "TT"
  std::vector<KLoadTypeTerm> IndependentTerms;   // "HTDL"
  std::vector<KLoadTypeTerm> SimultaneousTerms;  // "HTDT"
  std::vector<KLoadTypeTerm> ExclusiveTerms;     // "HTXK"
  std::uint8_t SpecialCombination = 0;           // 1 = special combinations
  std::vector<KLoadTypeTerm> SpecialTerms;       // "HTDB"
  std::vector<KExclusionRow> ExclusionRows;      // "QHNT"

  std::size_t LongTermCount() const { return TableCount(LongTermTerms); }
  std::size_t IndependentCount() const { return TableCount(IndependentTerms); }
  std::size_t SimultaneousCount() const { return TableCount(SimultaneousTerms); }
  std::size_t ExclusiveCount() const { return TableCount(ExclusiveTerms); }
  std::size_t SpecialCount() const { return TableCount(SpecialTerms); }
  std::size_t ExclusionCount() const { return TableCount(ExclusionRows); }
};

// One term of a load group. A linear term adds Factor x force; the others
// add their Factor x force squared to the sum whose square root, times the
// group's GroupFactor, is added to the linear part. A linear term that is
// one of several load cases of one variable type (positions of a live load,
// say) joins the group only where it makes the value worse.
struct KGroupTerm {
  std::uint8_t LoadCase = 0;           // position 1..30 in LoadCaseNames
  std::array<float, 4> Factors{};      // the load case's four factors
  float Factor = 0;                    // the factor in use
  std::uint8_t Linear = 0;             // 1 summed, 0 part of the root sum
  std::uint8_t WhereWorse = 0;         // 1 a linear term that joins only where it adds to the extreme
  float ReliefFactor = 0;              // the factor of a WhereWorse term where it relieves the extreme
  // The term of the same load case's other extreme (its Max beside its Min)
  // in this group, 0 for none: of the two only one acts at a time.
  std::uint8_t OtherExtreme = 0;
};

inline constexpr int kMaxGroupTerms = 50;

// One load group.
struct Knhomtai {
  std::string Name;
  std::uint8_t TermCount = 0;                        // at most 50
  std::array<KGroupTerm, kMaxGroupTerms + 1> Terms{};  // [1..TermCount]
  float GroupFactor = 0;  // SRSS factor; new groups come zeroed
  // 1: the root-sum part enters the largest values with +|GroupFactor| and
  // the smallest with -|GroupFactor| (typed groups); 0: with GroupFactor.
  std::uint8_t RootBothSigns = 0;
  ForceRow GroupResult{};               // working value per bar component
  ShellComponents ShellGroupResult{};   // working value per shell component
};

// One group of the square-root-of-sum-of-squares dialogs.
struct KSrssGroup {
  std::uint8_t CaseCount = 0;
  std::array<std::uint8_t, 31> Cases{};  // [1..CaseCount]
  float Factor = 0;
};

inline constexpr int kMaxSrssGroups = 10;

}  // namespace zeb
