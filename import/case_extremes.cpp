#include "import/case_extremes.h"

#include "core/notice.h"
#include "core/text.h"
#include "import/information.h"

namespace zeb {

namespace {
constexpr int kMaxListed = 255;  // the case and combination counts are bytes
const char* const kMaxSuffix = " Max";
const char* const kMinSuffix = " Min";

int ListedCount(const Model& model) {
  const int n = model.LoadCaseCount + model.CombinationCount;
  const int listed = static_cast<int>(TableCount(model.LoadCaseNames));
  return n < listed ? n : listed;
}

int FindName(const Model& model, const std::string& name) {
  const int n = ListedCount(model);
  for (int c = 1; c <= n; ++c) {
    if (model.LoadCaseNames[c].Name == name) return c;
  }
  return 0;
}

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

void SplitTwoSidedCases(Model& model, const std::set<std::string>& names) {
  if (names.empty()) return;
  const int n = ListedCount(model);
  std::vector<TLCom> list(1);
  int cases = 0, combinations = 0;
  std::string split, kept;
  for (int c = 1; c <= n; ++c) {
    const TLCom& entry = model.LoadCaseNames[c];
    int& count = entry.IsCombination ? combinations : cases;
    const int room = kMaxListed - count;
    if (names.count(entry.Name) && room >= 2) {
      for (const char* suffix : {kMaxSuffix, kMinSuffix}) {
        TLCom side = entry;
        side.Name += suffix;
        list.push_back(side);
      }
      count += 2;
      split += (split.empty() ? "" : ", ") + entry.Name;
      continue;
    }
    if (names.count(entry.Name)) kept += (kept.empty() ? "" : ", ") + entry.Name;
    list.push_back(entry);
    ++count;
  }
  model.LoadCaseNames = std::move(list);
  model.LoadCaseCount = static_cast<std::uint8_t>(cases);
  model.CombinationCount = static_cast<std::uint8_t>(combinations);
  if (!split.empty()) {
    TellInformation("Các trường hợp tải có hai giá trị cực trị (bao hoặc phổ phản ứng, dòng Max và Min): " + split +
               ". Mỗi trường hợp được đọc thành hai trường hợp \"<tên> Max\" và \"<tên> Min\"; phổ phản ứng chỉ có"
               " dòng Max được lấy cả hai dấu. Hãy xếp hai trường hợp này vào cùng một loại tải để chúng thay"
               " thế nhau, không cộng với nhau.");
  }
  if (!kept.empty()) {
    ShowNotice("Không còn chỗ trong danh sách 255 trường hợp tải để tách hai cực trị của: " + kept +
               ". Chỉ dòng sau cùng của mỗi trường hợp tại một mặt cắt được đọc.");
  }
}

RowCases FindRowCases(const Model& model, const std::string& name, CaseStep step) {
  if (const int c = FindName(model, name)) return {c, 0};
  const int mx = FindName(model, name + kMaxSuffix);
  const int mn = FindName(model, name + kMinSuffix);
  if (mx == 0 || mn == 0) return {};
  if (step == CaseStep::Max) return {mx, 0};
  if (step == CaseStep::Min) return {mn, 0};
  return {mx, mn};
}

std::vector<int> OtherExtremes(const Model& model) {
  const int n = ListedCount(model);
  std::vector<int> other(static_cast<std::size_t>(n) + 1, 0);
  for (int c = 1; c < n; ++c) {
    const std::string& a = model.LoadCaseNames[c].Name;
    const std::string& b = model.LoadCaseNames[c + 1].Name;
    if (EndsWith(a, kMaxSuffix) && EndsWith(b, kMinSuffix) &&
        a.compare(0, a.size() - 4, b, 0, b.size() - 4) == 0) {
      other[static_cast<std::size_t>(c)] = c + 1;
      other[static_cast<std::size_t>(c) + 1] = c;
    }
  }
  return other;
}

void UnmatchedCases::Tell(const std::string& table) {
  if (names_.empty()) return;
  std::string list;
  int i = 0;
  for (const std::string& name : names_) {
    if (i++ == 20) {
      list += ", ...";
      break;
    }
    list += (list.empty() ? "" : ", ") + name;
  }
  ShowNotice("Bảng " + table + " có kết quả của trường hợp tải không có trong danh sách trường hợp tải (" + list +
             "); các dòng này không được đọc.");
  names_.clear();
}

}  // namespace zeb
