/*
 * Edits the load combination data of a model and switches its codes. The tables here leave slot 0
 * unused, so a position is also an index, and an empty vector is given its slot 0 before the first
 * entry. One path files load cases into type lists, with exclusion rows naming those lists by
 * code; the other edits a separate DirectGroups table that reaches the model in
 * ConfirmDirectGroups. Refused edits return false and leave the data as it was.
 * ConfirmDirectGroups, ApplyCombinationOptions and the code choosers call ResultChanged for the
 * results concerned.
 */
#include "combination/combination_input.h"

#include <algorithm>
#include <cstdio>

#include "core/files.h"
#include "core/materials.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"

namespace zeb {

namespace {

constexpr std::size_t kMaxListEntries = 255;
constexpr std::size_t kMaxExclusionRows = 255;

// The const_cast lets one switch serve both kinds of caller. LoadTypeList just picks an address,
// and the result is const again here.
const std::vector<KLoadTypeTerm>* ListOf(const KLoaitai& lists, int code) {
  return LoadTypeList(const_cast<KLoaitai&>(lists), code);
}

// Sorting starts after the unused slot 0, which has to stay in front.
void SortByLoadCase(std::vector<KLoadTypeTerm>& list) {
  if (list.size() <= 1) return;
  std::stable_sort(list.begin() + 1, list.end(),
                   [](const KLoadTypeTerm& a, const KLoadTypeTerm& b) { return a.LoadCase < b.LoadCase; });
}

std::string Fixed2(float x) { return FloatToFieldSingle(2, x); }

// Reads a position from 1 to count, which the callers use directly as an index. n is written on
// success alone.
bool ReadCount(std::string_view text, std::size_t count, std::size_t& n) {
  std::int16_t value = 0;
  if (!ReadEditSmallInt(text, value)) return false;
  if (value < 1 || static_cast<std::size_t>(value) > count) return false;
  n = static_cast<std::size_t>(value);
  return true;
}

}  // namespace

// On false the user has already been told which factor could not be read, so callers need no
// notice of their own.
bool ReadCombinationFactor(std::string_view text, const std::string& field, float& value) {
  if (ReadTypedSingle(text, value)) return true;
  ShowNotice("Hệ số " + field + " \"" + std::string(text) +
             "\" không phải là một số: chưa nhập được. Hãy gõ lại hệ số (ví dụ 1.4 hoặc 1,4).");
  return false;
}

std::vector<KLoadTypeTerm>* LoadTypeList(KLoaitai& lists, int code) {
  switch (code) {
    case kListLongTerm: return &lists.LongTermTerms;
    case kListIndependent: return &lists.IndependentTerms;
    case kListExclusive: return &lists.ExclusiveTerms;
    case kListSimultaneous: return &lists.SimultaneousTerms;
    case kListSpecial: return &lists.SpecialTerms;
    default: return nullptr;
  }
}

// Returns the code of the list holding the load case, or 0 for none. The special list is searched
// only while the special combination is on. The loops over codes here need the kList values to be
// consecutive, as a gap would give a null list.
int FindLoadTypeList(const KLoaitai& lists, int loadCase) {
  const int last = lists.SpecialCombination != 0 ? kListSpecial : kListSimultaneous;
  for (int code = kListLongTerm; code <= last; ++code) {
    const auto& list = *ListOf(lists, code);
    for (std::size_t i = 1; i < list.size(); ++i)
      if (list[i].LoadCase == loadCase) return code;
  }
  return 0;
}

// Adds a load case to a list or overwrites its entry there. A case found in another list is
// refused, not moved: one filed as long-term must be removed there before it can become exclusive.
// Load case 0 is refused too.
bool FileLoadCase(KLoaitai& lists, int code, const KLoadTypeTerm& entry, int* position) {
  std::vector<KLoadTypeTerm>* list = LoadTypeList(lists, code);
  if (list == nullptr || entry.LoadCase == 0) return false;
  const int holder = FindLoadTypeList(lists, entry.LoadCase);
  if (holder != 0 && holder != code) return false;
  if (list->empty()) list->resize(1);
  auto place = std::find_if(list->begin() + 1, list->end(),
                            [&](const KLoadTypeTerm& t) { return t.LoadCase == entry.LoadCase; });
  if (place != list->end()) {
    *place = entry;
  } else {
    if (TableCount(*list) >= kMaxListEntries) return false;
    list->push_back(entry);
    SortByLoadCase(*list);
  }
  // Looked up after the sort, because a new entry seldom stays at the end: filing case 3 into a
  // list of 1 and 5 gives position 2.
  if (position != nullptr) {
    for (std::size_t i = 1; i < list->size(); ++i)
      if ((*list)[i].LoadCase == entry.LoadCase) *position = static_cast<int>(i);
  }
  return true;
}

bool RemoveLoadTypeEntry(KLoaitai& lists, int code, int position) {
  std::vector<KLoadTypeTerm>* list = LoadTypeList(lists, code);
  if (list == nullptr || position < 1 || static_cast<std::size_t>(position) > TableCount(*list))
    return false;
  (*list)[static_cast<std::size_t>(position)] = list->back();
  // The last entry has been copied over the removed one, so dropping the end loses nothing, and
  // the sort restores the order. Removing position 2 from cases 1, 3, 5, 7 leaves 1, 7, 5 and then
  // 1, 5, 7.
  list->pop_back();
  SortByLoadCase(*list);
  return true;
}

void SortLoadTypeLists(KLoaitai& lists) {
  for (int code = kListLongTerm; code <= kListSpecial; ++code) SortByLoadCase(*LoadTypeList(lists, code));
}

// Empties the lists even when the switch keeps its value, so a caller that wants to warn first has
// to ask AnyLoadTypeEntries before this. The exclusion rows are not touched.
void SetSpecialCombination(KLoaitai& lists, bool on) {
  lists.SpecialCombination = on ? 1 : 0;
  for (int code = kListLongTerm; code <= kListSpecial; ++code) LoadTypeList(lists, code)->clear();
}

bool AnyLoadTypeEntries(const KLoaitai& lists) {
  for (int code = kListLongTerm; code <= kListSpecial; ++code)
    if (TableCount(*ListOf(lists, code)) > 0) return true;
  return false;
}

// The case number is padded to 3 columns and each factor to 5. An entry of the special list shows
// its special pair alone; the others show the basic pair, followed by the special pair when
// special is set.
std::string LoadTypeEntryLine(const KLoadTypeTerm& entry, int code, bool special) {
  std::string line = PadLeft(std::to_string(entry.LoadCase), 3);
  if (code == kListSpecial) {
    line += PadLeft(Fixed2(entry.SpecialMainFactor), 5);
    line += PadLeft(Fixed2(entry.SpecialSecondaryFactor), 5);
    return line;
  }
  line += PadLeft(Fixed2(entry.BasicMainFactor), 5);
  line += PadLeft(Fixed2(entry.BasicSecondaryFactor), 5);
  if (special) {
    line += PadLeft(Fixed2(entry.SpecialMainFactor), 5);
    line += PadLeft(Fixed2(entry.SpecialSecondaryFactor), 5);
  }
  return line;
}

// Reads list codes separated by commas into a sorted row. Blanks and empty pieces are skipped, so
// where 2, 3 and 4 are allowed, "4, 2,,3" gives 2,3,4. Fewer than two codes, a repeated code or
// the long-term list refuse the text, and row is written only at the end, on success.
bool ParseExclusionRow(std::string_view text, bool special, KExclusionRow& row) {
  std::vector<int> codes;
  std::size_t start = 0;
  // The last piece puts comma at text.size() and start one past it, which ends the loop.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    std::string piece(text.substr(start, comma - start));
    TrimBlanks(piece);
    start = comma + 1;
    if (piece.empty()) continue;
    int code = 0;
    if (!ParseInt(piece, code)) return false;
    if (code > kListSpecial || code == kListLongTerm || code < 1) return false;
    if (code == kListSpecial && !special) return false;
    codes.push_back(code);
  }
  if (codes.size() < 2) return false;
  if (codes.size() > row.Codes.size()) return false;
  std::sort(codes.begin(), codes.end());
  if (std::adjacent_find(codes.begin(), codes.end()) != codes.end()) return false;
  KExclusionRow parsed;
  parsed.Count = static_cast<std::uint8_t>(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) parsed.Codes[i] = static_cast<std::uint8_t>(codes[i]);
  row = parsed;
  return true;
}

std::string ExclusionRowText(const KExclusionRow& row) {
  std::string text;
  for (int i = 0; i < row.Count; ++i) {
    if (i > 0) text += ',';
    text += std::to_string(row.Codes[static_cast<std::size_t>(i)]);
  }
  return text;
}

// A row repeats when its codes are the beginning of a stored row. With 2,3,4 stored, 2,3 repeats
// but 3,4 does not, and a stored 2,3 does not stop a new 2,3,4. The comparison relies on both rows
// being sorted, as ParseExclusionRow leaves them. Position skip is not compared.
bool ExclusionRowRepeats(const KLoaitai& lists, const KExclusionRow& row, int skip) {
  for (std::size_t r = 1; r <= lists.ExclusionCount(); ++r) {
    if (static_cast<int>(r) == skip) continue;
    const KExclusionRow& stored = lists.ExclusionRows[r];
    if (stored.Count < row.Count) continue;
    if (std::equal(row.Codes.begin(), row.Codes.begin() + row.Count, stored.Codes.begin())) return true;
  }
  return false;
}

bool AddExclusionRow(KLoaitai& lists, std::string_view text) {
  KExclusionRow row;
  if (!ParseExclusionRow(text, lists.SpecialCombination != 0, row)) return false;
  if (ExclusionRowRepeats(lists, row)) return false;
  if (lists.ExclusionCount() >= kMaxExclusionRows) return false;
  if (lists.ExclusionRows.empty()) lists.ExclusionRows.resize(1);
  lists.ExclusionRows.push_back(row);
  return true;
}

bool ReplaceExclusionRow(KLoaitai& lists, int position, std::string_view text) {
  if (position < 1 || static_cast<std::size_t>(position) > lists.ExclusionCount()) return false;
  KExclusionRow row;
  if (!ParseExclusionRow(text, lists.SpecialCombination != 0, row)) return false;
  if (ExclusionRowRepeats(lists, row)) return false;
  lists.ExclusionRows[static_cast<std::size_t>(position)] = row;
  return true;
}

bool DeleteExclusionRow(KLoaitai& lists, int position) {
  if (position < 1 || static_cast<std::size_t>(position) > lists.ExclusionCount()) return false;
  lists.ExclusionRows.erase(lists.ExclusionRows.begin() + position);
  return true;
}

// A load case occurs once in a group: adding it again changes the factor and keeps the Linear mark
// it was first given. Terms are numbered from 1, so the array needs kMaxGroupTerms + 1 slots.
bool AddDirectTerm(Knhomtai& group, int loadCase, float factor, bool linear) {
  for (int t = 1; t <= group.TermCount; ++t) {
    KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    if (term.LoadCase == loadCase) {
      term.Factor = factor;
      return true;
    }
  }
  if (group.TermCount >= kMaxGroupTerms) return false;
  KGroupTerm& term = group.Terms[static_cast<std::size_t>(++group.TermCount)];
  term = KGroupTerm{};
  term.LoadCase = static_cast<std::uint8_t>(loadCase);
  term.Factor = factor;
  term.Linear = linear ? 1 : 0;
  return true;
}

bool RemoveDirectTerm(Knhomtai& group, int loadCase) {
  for (int t = 1; t <= group.TermCount; ++t) {
    if (group.Terms[static_cast<std::size_t>(t)].LoadCase != loadCase) continue;
    // Moves the later terms down one place to keep them contiguous and in order; the freed last
    // slot is then blanked.
    for (int u = t; u < group.TermCount; ++u)
      group.Terms[static_cast<std::size_t>(u)] = group.Terms[static_cast<std::size_t>(u + 1)];
    group.Terms[group.TermCount] = KGroupTerm{};
    --group.TermCount;
    return true;
  }
  return false;
}

std::string DirectTermText(const Knhomtai& group) {
  std::string text;
  for (int t = 1; t <= group.TermCount; ++t) {
    const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    // A star marks a term that is not linear: load case 3 starts as "*3," and its factor follows.
    // Each term ends in a blank, the last one included.
    if (term.Linear == 0) text += '*';
    text += std::to_string(term.LoadCase) + "," + Fixed2(term.Factor) + " ";
  }
  return text;
}

std::string DirectGroupLine(int number, const Knhomtai& group) {
  std::string line = PadLeft(std::to_string(number), 4);
  for (int t = 1; t <= group.TermCount; ++t) {
    const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    const bool linear = term.Linear != 0;
    // Round brackets stand for a linear term, square ones for the rest. Padding each term to 10
    // columns lines the groups up under one another.
    line += PadLeft(std::to_string(term.LoadCase) + (linear ? "(" : "[") + Fixed2(term.Factor) +
                        (linear ? ")" : "]"),
                    10);
  }
  return line;
}

namespace {
constexpr const char* kSrssFactorField = "SRSS";
}  // namespace

// A group without terms is refused before the SRSS text is read, so it brings no notice about the
// factor. The factor read here replaces the GroupFactor that edited came with.
bool AppendDirectGroup(DirectGroups& groups, const Knhomtai& edited, std::string_view srssText) {
  float srss = 0;
  if (edited.TermCount == 0 || !ReadCombinationFactor(srssText, kSrssFactorField, srss)) return false;
  if (TableCount(groups) >= 255) return false;
  if (groups.empty()) groups.resize(1);
  groups.push_back(edited);
  groups.back().GroupFactor = srss;
  return true;
}

bool ReplaceDirectGroup(DirectGroups& groups, std::string_view numberText, const Knhomtai& edited,
                        std::string_view srssText) {
  std::size_t n = 0;
  float srss = 0;
  if (!ReadCount(numberText, TableCount(groups), n)) return false;
  if (edited.TermCount == 0 || !ReadCombinationFactor(srssText, kSrssFactorField, srss)) return false;
  // Reached after the number, the terms and the factor have all been accepted, so a refusal leaves
  // the stored group whole.
  groups[n] = edited;
  groups[n].GroupFactor = srss;
  return true;
}

bool DeleteDirectGroup(DirectGroups& groups, std::string_view numberText) {
  std::size_t n = 0;
  if (!ReadCount(numberText, TableCount(groups), n)) return false;
  // Later groups move down one number: after deleting 2, the former group 3 is group 2.
  groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(n));
  return true;
}

// Copies the edited groups into the model. The long-term text is the number of one of these
// groups, so an empty table makes every number out of range. Both checks come before the first
// write, so a refusal leaves the model unchanged.
DirectConfirm ConfirmDirectGroups(Model& model, const DirectGroups& groups,
                                  std::string_view longTermText) {
  std::int16_t value = 0;
  if (!ReadEditSmallInt(longTermText, value)) return DirectConfirm::NotANumber;
  if (value < 1 || static_cast<std::size_t>(value) > TableCount(groups)) {
    ShowNotice(kBadLongTermGroupText);
    return DirectConfirm::OutOfRange;
  }
  model.LongTermLoadCase = static_cast<std::uint32_t>(value);
  model.LoadGroups = groups;
  for (std::size_t g = 1; g < model.LoadGroups.size(); ++g) model.LoadGroups[g].Name.clear();
  ResultChanged(model, KeptResult::LoadGroups);
  return DirectConfirm::Applied;
}

// The order matters: ApplyCombinationOptions takes its ticks by position in this list, and treats
// positions 2 and 5, the axial force and the torsion, differently.
std::vector<std::string> BarComponentItems(int problemKind) {
  if (problemKind == kProblemPlane || problemKind == kProblemTruss)
    return {"Lực cắt Qy", "Mô men Mz", "Lực dọc Fx"};
  if (problemKind == kProblemSpace)
    return {"Lực cắt Qy", "Mô men Mz", "Lực dọc Fx", "Lực căt Qz", "Mô men My", "Mô men xoắn Mx"};
  return {"Lực cắt Q22", "Mô men M33", "Lực dọc N", "Lực căt Q33", "Mô men M22", "Mô men xoắn M11"};
}

// Each bar item i sets the two columns 2i+1 and 2i+2, so item 1 sets columns 3 and 4. Six items
// fill columns 1 to 12, and the plate items follow from 13 to 16. Columns with no item given keep
// their earlier state.
void ApplyCombinationOptions(Model& model, const std::vector<bool>& barItems,
                             const std::vector<bool>& plateItems, bool allElements) {
  model.CombineAllElements = allElements;
  model.ReportCompanions = 1;
  int combined = 0;
  int design = 0;
  const std::size_t items = std::min<std::size_t>(barItems.size(), 6);
  for (std::size_t i = 0; i < items; ++i) {
    const std::uint8_t state = barItems[i] ? 1 : 0;
    model.CombinedComponents[2 * i + 1] = state;
    model.CombinedComponents[2 * i + 2] = state;
    combined += 2;
    // The counts cover the items offered, ticked or not; axial force and torsion stay out of the
    // second one. Three items give 6 and 4, six give 12 and 8.
    if (i != 2 && i != 5) design += 2;
  }
  model.CombinedColumnCount = static_cast<std::uint8_t>(combined);
  model.CombinedBendingColumnCount = static_cast<std::uint8_t>(design);
  // One past the last column stands for nothing ticked, for example 7 with three items. The loop
  // below lowers it to the first ticked column.
  model.FirstCombinedColumn = static_cast<std::uint8_t>(combined + 1);
  for (int e = 1; e <= combined; ++e) {
    if (model.CombinedComponents[static_cast<std::size_t>(e)] == 1) {
      model.FirstCombinedColumn = static_cast<std::uint8_t>(e);
      break;
    }
  }
  for (std::size_t j = 0; j < 4 && j < plateItems.size(); ++j)
    model.CombinedComponents[13 + j] = plateItems[j] ? 1 : 0;
  ResultChanged(model, KeptResult::LoadGroups);
}

// Row 0 holds the load case names and column 0 the group numbers. Without groups the table still
// has one blank row below the names.
std::vector<std::vector<std::string>> LoadGroupFactorTable(const Model& model) {
  const int cases = model.LoadCaseCount;
  const std::size_t groups = model.LoadGroupCount();
  std::vector<std::vector<std::string>> table(std::max<std::size_t>(groups, 1) + 1,
                                              std::vector<std::string>(static_cast<std::size_t>(cases) + 1));
  for (int i = 1; i <= cases; ++i)
    if (static_cast<std::size_t>(i) < model.LoadCaseNames.size())
      table[0][static_cast<std::size_t>(i)] = model.LoadCaseNames[static_cast<std::size_t>(i)].Name;
  for (std::size_t g = 1; g <= groups; ++g) {
    const Knhomtai& group = model.LoadGroups[g];
    table[g][0] = std::to_string(g);
    for (int t = 1; t <= group.TermCount; ++t) {
      const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
      // The load case is used as a column index, so a term beyond the model's cases must be
      // skipped.
      if (term.LoadCase < 1 || term.LoadCase > cases) continue;
      // A linear term shows its own factor. The others are starred and multiplied by the group
      // factor, so 0.9 in a group with 1.1 shows as 0.99.
      table[g][term.LoadCase] = term.Linear != 0
                                    ? FloatToField(2, term.Factor)
                                    : "*" + FloatToField(2, static_cast<double>(term.Factor) * group.GroupFactor);
    }
  }
  return table;
}

std::string CombinationReportPath(const Model& model, std::string_view extension) {
  return StripExtension(model.ModelPath) + std::string(extension);
}

// The extension includes its point. ".thn" is tied to the reactions, and any other extension to
// the combined forces.
std::optional<std::string> CombinationReportToShow(const Model& model, std::string_view extension) {
  const KeptResult reported = extension == ".thn" ? KeptResult::Reactions : KeptResult::CombinedForces;
  return KeptReportToShow(model, reported, CombinationReportPath(model, extension));
}

void ChooseCombinationCode(Model& model, int code) {
  // Compared before the new code is stored; choosing the same code again leaves the results alone.
  if (model.CombinationCode != code) ResultChanged(model, KeptResult::LoadGroups);
  model.CombinationCode = static_cast<std::uint8_t>(code);
}

void ChooseDesignCode(Model& model, int code, const EngineeringTables& tables,
                      const std::function<void(int)>& progress) {
  const int previous = model.DesignCode;
  if (code == kCodeSteel) {
    // Remembers which concrete code the grade indexes belong to while steel is in force. Choosing
    // steel twice must not overwrite it with the steel code itself.
    if (previous != kCodeSteel) model.GradeCodeUnderSteel = static_cast<std::uint8_t>(previous);
    model.DesignCode = kCodeSteel;
    return;
  }
  // A concrete design made under another concrete code, or its grades, is
  // not this one's; the steel code between leaves the concrete one in force.
  if (code != ConcreteCodeInForce(model)) {
    ResultChanged(model, KeptResult::DesignData);
    ResultChanged(model, KeptResult::ShellData);
  }
  // Coming from steel, the remembered concrete code goes along, as the steel code says nothing
  // about the grades.
  ConcreteCodeChange change(tables, previous, code, previous == kCodeSteel ? model.GradeCodeUnderSteel : 0);
  model.DesignCode = static_cast<std::uint8_t>(code);
  if (!change.Converts()) {
    change.ShowNotice();
    return;
  }
  const auto report = [&progress](int percent) {
    if (progress) progress(percent);
  };
  // Slabs and walls carry their grade by index as frame members do: under
  // the new standard the same index names another concrete, so both are
  // converted alike and told by the one notice.
  const std::size_t elements = model.ElementCount(), count = elements + model.ShellCount();
  const auto convert = [&change](std::uint8_t& grade) {
    // Grade 0 is left as it is and does not reach Convert.
    if (grade != 0) grade = static_cast<std::uint8_t>(change.Convert(grade));
  };
  report(0);
  // One counter runs through the frame members and then the shells: with 10 elements and 4 shells,
  // i = 12 is shell 2 and reports 86 percent. With neither, the loop is not entered and nothing is
  // divided by zero.
  for (std::size_t i = 1; i <= count; ++i) {
    report(static_cast<int>(100.0 * static_cast<double>(i) / static_cast<double>(count) + 0.5));
    convert(i <= elements ? model.Elements[i].ConcreteGrade : model.Shells[i - elements].ConcreteGrade);
  }
  report(0);
  // After the conversion, so that the notice names every concrete that had no
  // equal counterpart.
  change.ShowNotice();
}

}  // namespace zeb
