#pragma once

// Cases whose results come as two extremes. An envelope, a response
// spectrum and any combination holding one are written by the analysis
// programs as two rows at each station or joint, one of the largest and one
// of the smallest values (StepType "Max" and "Min"; a spectrum sometimes as
// its "Max" row only, since it acts with either sign). Such a case is listed
// as two cases, "<name> Max" and "<name> Min", so each extreme is combined
// as a load of its own and neither is taken for a second station or
// overwritten by the other.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/model.h"

namespace zeb {

enum class CaseStep { None, Max, Min };

// "Max" and "Min" in any case, blanks around allowed; anything else None.
CaseStep StepOf(std::string text);

// Lists each entry named in `names` as its two extremes: the entry becomes
// its Max and its Min goes after the program's combinations; each name of
// `added` (a case the list did not hold, such as a response spectrum) is
// listed after them as its Max and Min. Every entry keeps its number, so a
// project file typing cases by number still names the same ones. The
// engineer is told which cases are so read; a list that would pass 255
// combinations keeps the case whole, and says so.
void SplitTwoSidedCases(Model& model, const std::set<std::string>& names,
                        const std::vector<std::string>& added = {});

// The list entries a result row fills: `first` for its row, or for a split
// case written without a step, `first` for the first row at a position and
// `second` for the next. 0 when the name is not listed.
struct RowCases {
  int first = 0;
  int second = 0;
};
RowCases FindRowCases(const Model& model, const std::string& name, CaseStep step);

// For each case entry 1..cases, the entry of its other extreme (0 for a case
// that is not split). Only the reading splits a case, and it lists the Min
// after the analysis load cases and after its Max: the engineer's own cases
// named "... Max" and "... Min" are two loads, never one case's extremes.
std::vector<int> OtherExtremes(const Model& model);

// OtherExtremes kept for the cases that act with either sign (response
// spectra, named in `eitherSign`): an envelope's or a time history's
// extreme that the table lacks is missing, never the other one negated.
std::vector<int> SignedOtherExtremes(const Model& model, const std::set<std::string>& eitherSign);

// The entries of the case list a load group may take, in list order: every
// analysis load case and each extreme of a case of two, which the list holds
// after the analysis program's own combinations; not those combinations.
std::vector<int> ChoosableLoadCases(const Model& model);

// A split case with rows of one extreme only at a position (a spectrum's
// "Max" row) acts with either sign: its other extreme is the negated row.
template <class Cells, class Filled>
void CompleteOtherExtremes(Cells& cells, Filled& filled, const std::vector<int>& other) {
  for (std::size_t c = 1; c < other.size() && c < cells.size(); ++c) {
    const std::size_t o = static_cast<std::size_t>(other[c]);
    if (o == 0 || o >= cells.size() || !filled[c] || filled[o]) continue;
    for (std::size_t i = 0; i < cells[c].size(); ++i) cells[o][i] = -cells[c][i];
    filled[o] = true;
  }
}

// Tells, by case, table and label, the rows a result table lacks: a case
// the table writes at some of its labels (supports, say) but not at
// others, whose values there stay 0. labels[i] names the position whose
// cases filled[i] marks (entry 0 of each unused). A case written nowhere
// in the table is not told here, unless its other extreme (`other`) is
// written: an envelope's Min rows all missing are told too. seen[c], where
// given, marks a case the table has some row of though it fills no label
// whole (a shell's case written at some of its corners only): it is told
// by label too.
void TellMissingRows(const Model& model, const std::string& table, const std::vector<std::string>& labels,
                     const std::vector<std::vector<bool>>& filled, const std::vector<int>& other = {},
                     const std::vector<bool>& seen = {});

// Names of result rows whose case the list does not hold, told once per
// table with the case and the table.
class UnmatchedCases {
 public:
  void Add(const std::string& name) { names_.insert(name); }
  // Tells the names and forgets them.
  void Tell(const std::string& table);

 private:
  std::set<std::string> names_;
};

}  // namespace zeb
