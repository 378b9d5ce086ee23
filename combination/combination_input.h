#pragma once

// The editing rules of the combination input windows, kept apart from the
// windows so that they can be tested headless: the load-type lists and their
// exclusion rows, the directly typed load groups, the combination options,
// the factor table of the load groups and the choice of a design code.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engineering_tables.h"
#include "core/model.h"

namespace zeb {

inline constexpr const char* kNoCombinationInputText = "Chưa nhập số liệu tổ hợp";
inline constexpr const char* kBadLongTermGroupText = "Thứ tự của phương án không hợp lệ.";
inline constexpr const char* kCannotOpenFileText = "Không mở được tệp tin ";

// ---- Load-type lists (input by load groups) ----

// The list of one code (kListLongTerm .. kListSpecial); nullptr otherwise.
std::vector<KLoadTypeTerm>* LoadTypeList(KLoaitai& lists, int code);

// The code of the first list that holds the load case, searched in the order
// TT, HTDL, HTXK, HTDT and, only with special combinations on, HTDB; 0 when
// none does.
int FindLoadTypeList(const KLoaitai& lists, int loadCase);

// Reads a factor typed in a field of the combination dialogs as engineers
// type it, by the program's one rule for typed numbers ("1,4" is 1.4, as
// " 1.4 " is). A text that is no number ("1,2,0", "x", nothing) is told,
// naming the field (`field`) and the text, and false returned: the caller
// stores nothing.
bool ReadCombinationFactor(std::string_view text, const std::string& field, float& value);

// Files a load case into list `code` with the four factors of `entry`
// (the factors the list does not use are stored as given). Refused (false)
// when another list holds the load case or the list is full (255); an entry
// already in the list gets the new factors. The list stays sorted by load
// case. position receives the entry's 1-based place.
bool FileLoadCase(KLoaitai& lists, int code, const KLoadTypeTerm& entry, int* position = nullptr);

// Removes entry `position` (1-based) of list `code`: the last entry takes its
// place and the list is sorted again. False when there is no such entry.
bool RemoveLoadTypeEntry(KLoaitai& lists, int code, int position);

// Sorts every list by load case, so that a list read from a file shows and
// stores in that order.
void SortLoadTypeLists(KLoaitai& lists);

// Switches special combinations on or off; every list is emptied, the
// exclusion rows stay.
void SetSpecialCombination(KLoaitai& lists, bool on);

// Whether switching special combinations would throw filed entries away.
bool AnyLoadTypeEntries(const KLoaitai& lists);

// One line of a load-type list: the load case in 3 characters, then the
// factors in 5 characters with 2 decimals: factors 1 and 2 (and 3 and 4
// with special combinations) for lists 1 to 4, factors 3 and 4 for list 5.
std::string LoadTypeEntryLine(const KLoadTypeTerm& entry, int code, bool special);

// Parses the text of an exclusion row ("3,2" gives codes 2,3). False when the
// text holds fewer than two codes, a piece that is not a whole number, the
// code 1, a code above 5, the code 5 without special combinations, a code
// twice, or more than 10 codes.
bool ParseExclusionRow(std::string_view text, bool special, KExclusionRow& row);

// The codes joined by ",".
std::string ExclusionRowText(const KExclusionRow& row);

// Whether a stored row (other than `skip`, 1-based; 0 checks them all) with at
// least as many codes begins with the codes of `row`.
bool ExclusionRowRepeats(const KLoaitai& lists, const KExclusionRow& row, int skip = 0);

// Appends the parsed text; false (nothing changed) when it does not parse,
// repeats a stored row or the table is full.
bool AddExclusionRow(KLoaitai& lists, std::string_view text);
// Replaces row `position` by the parsed text, checked against every stored
// row, the replaced one included.
bool ReplaceExclusionRow(KLoaitai& lists, int position, std::string_view text);
// Removes row `position`; the later rows move up.
bool DeleteExclusionRow(KLoaitai& lists, int position);

// ---- Directly typed load groups ----

// Adds a term, or only replaces the factor of the term that has the load
// case. False when the group already holds 50 terms.
bool AddDirectTerm(Knhomtai& group, int loadCase, float factor, bool linear);
// Removes the term of the load case; false when there is none.
bool RemoveDirectTerm(Knhomtai& group, int loadCase);
// The term text of the edited group: "1,1.00 *3,0.80 ".
std::string DirectTermText(const Knhomtai& group);
// A line of the group list: number in 4 characters, then each term in 10:
// "1(1.00)" for a linear term, "3[0.80]" for a root-sum term.
std::string DirectGroupLine(int number, const Knhomtai& group);

// The groups being typed: entry 0 unused, at most 255.
using DirectGroups = std::vector<Knhomtai>;
// Appends `edited` with the SRSS factor typed in `srssText`; false when the
// group has no terms, the text is not a number or the list is full.
bool AppendDirectGroup(DirectGroups& groups, const Knhomtai& edited, std::string_view srssText);
// Replaces group `numberText` (1..count) likewise.
bool ReplaceDirectGroup(DirectGroups& groups, std::string_view numberText, const Knhomtai& edited,
                        std::string_view srssText);
// Removes group `numberText` (1..count); the later ones move up.
bool DeleteDirectGroup(DirectGroups& groups, std::string_view numberText);

enum class DirectConfirm { Applied, NotANumber, OutOfRange };
// OK of the direct input: the long-term group's number must lie in
// 1..count; then the groups and the long-term number go into the model.
// Out of range shows kBadLongTermGroupText. Nothing changes otherwise.
DirectConfirm ConfirmDirectGroups(Model& model, const DirectGroups& groups,
                                  std::string_view longTermText);

// ---- Combination options ----

// The bar component items the options offer for a problem kind.
std::vector<std::string> BarComponentItems(int problemKind);
inline const std::vector<std::string>& PlateComponentItems() {
  static const std::vector<std::string> items = {"ứng lực Fxx", "Mô men đ.vị Mxx",
                                                 "ứng suất Sxx", "ứng lực cắt Vxx"};
  return items;
}

// Stores the options: the state of each bar item and the four plate items,
// whether all elements are combined. Sets CombinedComponents, the column
// counts, FirstCombinedColumn and ReportCompanions.
void ApplyCombinationOptions(Model& model, const std::vector<bool>& barItems,
                             const std::vector<bool>& plateItems, bool allElements);

// ---- Factor table ----

// The cells of the load-group factor table: row 0 the load-case names (cell
// 0 empty), then one row per group (at least one row) with its number and
// the factor of each load case it takes: "1.20", or "*-1.20" for a root-sum
// term times the group's SRSS factor.
std::vector<std::vector<std::string>> LoadGroupFactorTable(const Model& model);

// ---- Report paths ----

// The path of a combination report: the model path without its extension
// plus `extension` (".th", ".tt", ".tht", ".ttt", ".thn").
std::string CombinationReportPath(const Model& model, std::string_view extension);

// The combination report of `extension` while what it reports is current:
// the element reports (".th", ".tt", ".tht", ".ttt") while the combined
// forces are, the reaction report (".thn") while the reactions are;
// nothing (the user told what to run) when they are older than the groups,
// the options or the model file.
std::optional<std::string> CombinationReportToShow(const Model& model, std::string_view extension);

// ---- Load standard ----

// Makes `code` the load standard the groups are made by; another standard
// than the one in force makes what was combined under it stale.
void ChooseCombinationCode(Model& model, int code);

// ---- Design code ----

// Makes `code` the design code. Choosing a concrete code of the other
// concrete standard converts the concrete index of every element that has
// one (never to a stronger concrete); any change of the code tells the user
// once. Choosing a concrete code while the steel code is in force converts
// from the concrete code in force before it, so a road through the steel
// code ends where the direct change ends; when no concrete code came before,
// the indexes' own code is not known and nothing converts. `progress` (0..100)
// follows the elements while they are converted.
void ChooseDesignCode(Model& model, int code,
                      const EngineeringTables& tables = GlobalEngineeringTables(),
                      const std::function<void(int)>& progress = {});

}  // namespace zeb
