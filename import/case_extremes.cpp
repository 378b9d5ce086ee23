/*
 * Turns a load case whose results come as a largest and a smallest row into two entries of the
 * model's case list, and maps result rows onto them. SplitTwoSidedCases has to run before rows are
 * read, since it fixes the entry numbers that FindRowCases then returns. The pairing is not
 * stored: OtherExtremes works it out again from the " Max" and " Min" suffixes and the order of
 * the entries, and the signed pairing and the list of choosable cases build on it. Entry 0 of the
 * case list is unused, so 0 serves throughout as "no such case".
 */
#include "import/case_extremes.h"

#include <algorithm>

#include "core/notice.h"
#include "core/text.h"
#include "import/information.h"

namespace zeb {

namespace {
constexpr int kMaxListed = 255;  // the case and combination counts are bytes
const char* const kMaxSuffix = " Max";
const char* const kMinSuffix = " Min";

// The counts and the list are separate fields of the model. The smaller number wins, so loops up
// to it stay inside LoadCaseNames.
int ListedCount(const Model& model) {
  const int n = model.LoadCaseCount + model.CombinationCount;
  const int listed = static_cast<int>(TableCount(model.LoadCaseNames));
  return n < listed ? n : listed;
}

// Exact comparison; the first of two equal names is returned, and 0 when none matches.
int FindName(const Model& model, const std::string& name) {
  const int n = ListedCount(model);
  for (int c = 1; c <= n; ++c) {
    if (model.LoadCaseNames[c].Name == name) return c;
  }
  return 0;
}

// The strict size test refuses a name that is nothing but the suffix, so there is a base name left
// to cut out.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

CaseStep StepOf(std::string text) {
  text = TrimmedUpper(text);
  if (text == "MAX") return CaseStep::Max;
  if (text == "MIN") return CaseStep::Min;
  return CaseStep::None;
}

void SplitTwoSidedCases(Model& model, const std::set<std::string>& names, const std::vector<std::string>& added) {
  // A listed case keeps its place as its Max; its Min and the cases newly
  // listed go after the program's combinations, so every entry a project
  // file already types by its number keeps that number.
  const int n = ListedCount(model);
  // Drops entries beyond the counted ones, so that the Min entries appended at the end get the
  // numbers right after n.
  model.LoadCaseNames.resize(static_cast<std::size_t>(n) + 1);
  // New entries are gathered apart, because appending to LoadCaseNames inside the loop could
  // reallocate it under the reference `entry`.
  std::vector<TLCom> after;
  std::string split, kept;
  int combinations = model.CombinationCount;
  // Counts the entries already waiting in `after` too. With 254 combinations one case can still be
  // split; the next one is kept whole.
  auto room = [&](int more) { return combinations + static_cast<int>(after.size()) + more <= kMaxListed; };
  for (int c = 1; c <= n; ++c) {
    TLCom& entry = model.LoadCaseNames[static_cast<std::size_t>(c)];
    if (!names.count(entry.Name)) continue;
    if (!room(1)) {
      kept += (kept.empty() ? "" : ", ") + entry.Name;
      continue;
    }
    // Copied before the entry gets its own suffix, so the Min is built on the plain name.
    TLCom min = entry;
    min.Name += kMinSuffix;
    // Marked as a combination even when split from a static load case, because it stands among the
    // combinations and is counted with them.
    min.IsCombination = 1;
    after.push_back(min);
    split += (split.empty() ? "" : ", ") + entry.Name;
    entry.Name += kMaxSuffix;
  }
  for (const std::string& name : added) {
    // Neither extreme of an added name is listed yet, so it needs two places where a listed case
    // needs one.
    if (!room(2)) {
      kept += (kept.empty() ? "" : ", ") + name;
      continue;
    }
    for (const char* suffix : {kMaxSuffix, kMinSuffix}) after.push_back(TLCom{name + suffix, 1, 1});
    split += (split.empty() ? "" : ", ") + name;
  }
  for (TLCom& entry : after) model.LoadCaseNames.push_back(std::move(entry));
  // Recounted from the list. With 3 load cases and 2 combinations, splitting one case makes 6
  // entries and so 3 combinations.
  model.CombinationCount = static_cast<std::uint8_t>(TableCount(model.LoadCaseNames) - model.LoadCaseCount);
  if (!split.empty()) {
    TellInformation("Các trường hợp tải có hai giá trị cực trị (bao hoặc phổ phản ứng, dòng Max và Min): " + split +
                    ". Mỗi trường hợp được đọc thành hai trường hợp \"<tên> Max\" và \"<tên> Min\" (phổ phản ứng"
                    " ghi sau các tổ hợp, dòng Max được lấy cả hai dấu). Hãy xếp cả hai vào loại tải của trường hợp đó"
                    " (tĩnh tải, hoạt tải, gió hay động đất): mỗi nhóm tổ hợp lấy một trong hai cực trị, cực trị bất"
                    " lợi hơn, không bao giờ cộng cả hai.");
  }
  if (!kept.empty()) {
    ShowNotice("Không còn chỗ trong danh sách 255 tổ hợp để đọc hai cực trị của: " + kept +
               ". Chỉ dòng sau cùng của mỗi trường hợp tại một mặt cắt được đọc.");
  }
}

RowCases FindRowCases(const Model& model, const std::string& name, CaseStep step) {
  // An exact name comes first: a case that was not split takes its row whatever step the row
  // states.
  if (const int c = FindName(model, name)) return {c, 0};
  const int mx = FindName(model, name + kMaxSuffix);
  const int mn = FindName(model, name + kMinSuffix);
  // Both extremes must be listed; a lone "... Max" is not taken for half of a split case.
  if (mx == 0 || mn == 0) return {};
  if (step == CaseStep::Max) return {mx, 0};
  if (step == CaseStep::Min) return {mn, 0};
  return {mx, mn};
}

std::vector<int> OtherExtremes(const Model& model) {
  const int n = ListedCount(model);
  std::vector<int> other(static_cast<std::size_t>(n) + 1, 0);
  for (int c = 1; c <= n; ++c) {
    const std::string& a = model.LoadCaseNames[static_cast<std::size_t>(c)].Name;
    if (!EndsWith(a, kMaxSuffix)) continue;
    const int m = FindName(model, a.substr(0, a.size() - 4) + kMinSuffix);
    // Covers m == 0 (no Min listed) as well as a Min placed before its Max or among the analysis
    // load cases.
    if (m <= c || m <= model.LoadCaseCount) continue;
    other[static_cast<std::size_t>(c)] = m;
    other[static_cast<std::size_t>(m)] = c;
  }
  return other;
}

std::vector<int> SignedOtherExtremes(const Model& model, const std::set<std::string>& eitherSign) {
  std::vector<int> other = OtherExtremes(model);
  for (std::size_t c = 1; c < other.size(); ++c) {
    if (other[c] == 0) continue;
    const std::string& name = model.LoadCaseNames[c].Name;
    const std::size_t cut = EndsWith(name, kMaxSuffix) ? std::string(kMaxSuffix).size() : std::string(kMinSuffix).size();
    // The two entries of a pair share the base name, so both links are cleared or both stay.
    if (!eitherSign.count(name.substr(0, name.size() - cut))) other[c] = 0;
  }
  return other;
}

std::vector<int> ChoosableLoadCases(const Model& model) {
  const std::vector<int> other = OtherExtremes(model);
  const int listed = std::min(static_cast<int>(other.size()) - 1, kMaxListed);
  std::vector<int> choosable;
  for (int c = 1; c <= std::min<int>(model.LoadCaseCount, kMaxListed); ++c) choosable.push_back(c);
  // With 2 load cases, combinations 3 and 4, and 4 split with its Min at 5, the result is 1, 2, 4,
  // 5; the plain combination 3 is left out.
  for (int c = model.LoadCaseCount + 1; c <= listed; ++c)
    if (other[static_cast<std::size_t>(c)] != 0) choosable.push_back(c);
  return choosable;
}

void UnmatchedCases::Tell(const std::string& table) {
  if (names_.empty()) return;
  const std::string list = LabelList(std::vector<std::string>(names_.begin(), names_.end()));
  ShowNotice("Bảng " + table + " có kết quả của trường hợp tải không có trong danh sách trường hợp tải (" + list +
             "); các dòng này không được đọc.");
  names_.clear();
}

void TellMissingRows(const Model& model, const std::string& table, const std::vector<std::string>& labels,
                     const std::vector<std::vector<bool>>& filled, const std::vector<int>& other,
                     const std::vector<bool>& seen) {
  std::size_t cases = 0;
  for (const auto& f : filled) cases = std::max(cases, f.size());
  std::vector<bool> written(cases, false);
  for (const auto& f : filled)
    for (std::size_t c = 1; c < f.size(); ++c) written[c] = written[c] || f[c];
  for (std::size_t c = 1; c < cases && c < seen.size(); ++c) written[c] = written[c] || seen[c];
  // The copy keeps the marks that come from rows, so a case marked through its partner does not
  // pass the mark on.
  const std::vector<bool> own = written;
  for (std::size_t c = 1; c < cases && c < other.size(); ++c) {
    const std::size_t o = static_cast<std::size_t>(other[c]);
    if (o != 0 && o < cases && own[o]) written[c] = true;
  }
  std::string text;
  for (std::size_t c = 1; c < cases; ++c) {
    if (!written[c]) continue;
    std::string where;
    for (std::size_t i = 0; i < filled.size() && i < labels.size(); ++i) {
      // Reached for cases with some row in the table. If "Env Max" has rows and "Env Min" has
      // none, "Env Min" is listed here at each label whose marks include it.
      if (c < filled[i].size() && !filled[i][c]) where += (where.empty() ? "" : ", ") + labels[i];
    }
    if (where.empty()) continue;
    const std::string name = c < model.LoadCaseNames.size() ? model.LoadCaseNames[c].Name : std::to_string(c);
    text += (text.empty() ? "" : "; ") + name + " tại " + where;
  }
  if (text.empty()) return;
  ShowNotice("Bảng " + table + " thiếu dòng kết quả của trường hợp tải: " + text +
             ". Các giá trị thiếu được lấy bằng 0; hãy xuất lại bảng này đầy đủ.");
}

}  // namespace zeb
