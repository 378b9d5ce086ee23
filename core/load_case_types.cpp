#include "core/load_case_types.h"

#include <algorithm>

namespace zeb {

namespace {

constexpr int kDead = 1, kWindXPlus = 4, kWindXMinus = 5, kWindYPlus = 6, kWindYMinus = 7;
constexpr int kCombinationType = 21;

int CaseCount(const Model& model, const std::vector<KLoadCase>& rows) {
  return std::max(0, std::min<int>(model.LoadCaseCount, static_cast<int>(rows.size()) - 1));
}

int TypeOf(const std::vector<KLoadCase>& rows, int loadCase) {
  const int code = rows[static_cast<std::size_t>(loadCase)].TypeCode;
  return code > 0 && code < kLoadCaseTypeCount ? code : 0;
}

bool HasType(const Model& model, const std::vector<KLoadCase>& rows, int code) {
  for (int lc = 1; lc <= CaseCount(model, rows); ++lc)
    if (TypeOf(rows, lc) == code) return true;
  return false;
}

std::string Quoted(int code) { return std::string("\"") + LoadCaseTypeName(code) + "\""; }

}  // namespace

bool SingleLoadType(int typeCode) { return (typeCode >= 1 && typeCode <= 7) || (typeCode >= 22 && typeCode <= 29); }

std::string LoadCaseLabel(const Model& model, int loadCase) {
  std::string label = std::to_string(loadCase);
  const auto at = static_cast<std::size_t>(loadCase);
  if (at < model.LoadCaseNames.size() && !model.LoadCaseNames[at].Name.empty())
    label += " (" + model.LoadCaseNames[at].Name + ")";
  return label;
}

std::string LoadCaseLeftOutReason(const Model& model, const std::vector<KLoadCase>& rows, bool windReversal,
                                  int loadCase) {
  if (loadCase < 1 || loadCase > CaseCount(model, rows)) return "";
  const int code = TypeOf(rows, loadCase);
  if (code == 0) return "";
  if (code == kCombinationType)
    return "kiểu " + Quoted(code) + " chỉ dành cho các tổ hợp của chương trình phân tích";
  // Every group by types starts from the dead load.
  if (!HasType(model, rows, kDead))
    return "không có trường hợp tải kiểu " + Quoted(kDead) + ", mọi nhóm tải theo kiểu tải bắt đầu từ nó";
  if (windReversal && (code == kWindXMinus || code == kWindYMinus))
    return "đã chọn \"Tạo tổ hợp gió đổi chiều.\": gió ngược chiều là " + Quoted(code - 1) + " đổi dấu";
  // Dynamic wind modes join the static wind of their direction.
  const bool modeX = code >= 8 && code <= 10, modeY = code >= 11 && code <= 13;
  if (modeX || modeY) {
    const int plus = modeX ? kWindXPlus : kWindYPlus;
    if (!HasType(model, rows, plus) && (windReversal || !HasType(model, rows, plus + 1)))
      return "không có gió tĩnh cùng phương (" + Quoted(plus) + (windReversal ? "" : " hoặc " + Quoted(plus + 1)) +
             ") để gió động đi cùng";
  }
  // Braking forces join the groups of their crane's vertical pressures.
  if (code == 24 || code == 25 || code == 28 || code == 29) {
    const int dmax = code <= 25 ? 22 : 26;
    if (!HasType(model, rows, dmax) && !HasType(model, rows, dmax + 1))
      return "lực hãm chỉ đi cùng áp lực đứng của cầu trục, mà không có " + Quoted(dmax) + " hoặc " +
             Quoted(dmax + 1);
  }
  return "";
}

std::string LoadCaseTypeNotes(const Model& model, const std::vector<KLoadCase>& rows, bool windReversal,
                              const std::vector<int>& otherExtreme) {
  const int n = CaseCount(model, rows);
  const bool bs8110 = model.CombinationCode == kCombinationBs8110;
  const auto other = [&](int lc) {
    const auto at = static_cast<std::size_t>(lc);
    const int o = at < otherExtreme.size() ? otherExtreme[at] : 0;
    return o > 0 && o < static_cast<int>(rows.size()) ? o : 0;
  };
  // The analysis load cases and each extreme listed after the combinations.
  std::vector<int> listed;
  for (int lc = 1; lc < static_cast<int>(rows.size()); ++lc)
    if (lc <= n || other(lc) != 0) listed.push_back(lc);
  std::string notes;
  // A case's two extremes are one load taken one or the other: typed alike
  // they are said to be so; typed apart (or one left untyped) a sign of the
  // case is lost from the groups of its type.
  for (int lc : listed) {
    const int o = other(lc);
    if (o == 0 || o < lc || (TypeOf(rows, lc) == 0 && TypeOf(rows, o) == 0)) continue;
    const std::string pair = LoadCaseLabel(model, lc) + " và " + LoadCaseLabel(model, o);
    if (TypeOf(rows, lc) == TypeOf(rows, o))
      notes += "Các trường hợp tải " + pair + " là hai cực trị của một trường hợp tải: mỗi nhóm tải lấy một trong "
               "hai, cực trị bất lợi hơn, không cộng cả hai.\n";
    else
      notes += "Các trường hợp tải " + pair + " là hai cực trị của một trường hợp tải mà không cùng kiểu tải: hãy "
               "gán cho cả hai kiểu tải của trường hợp đó, nếu không một cực trị không đi cùng các tải trọng kia.\n";
  }
  int deadCases = 0;
  bool livePatterns = false;
  for (int code = 1; code < kLoadCaseTypeCount; ++code) {
    if (!SingleLoadType(code)) continue;
    std::string cases;
    int count = 0;
    for (int lc : listed) {
      if (TypeOf(rows, lc) != code) continue;
      // Two extremes typed alike count as their one case.
      const int o = other(lc);
      if (o != 0 && o < lc && TypeOf(rows, o) == code) continue;
      cases += (count++ == 0 ? "" : ", ") + LoadCaseLabel(model, lc);
      if (o != 0 && o > lc && TypeOf(rows, o) == code) cases += " hoặc " + LoadCaseLabel(model, o);
    }
    if (code == kDead) deadCases = count;
    if (count > 1 && (code == 2 || code == 3)) livePatterns = true;
    // Dead load cases act together (under BS 8110 each at 1.4 where it
    // worsens and 1.0 where it relieves); the cases of a variable load are
    // its positions, which may act together or one without the other, so
    // a case that already holds the others' loads is added to them.
    if (count > 1 && code == kDead && bs8110)
      notes += "Các trường hợp tải " + cases + " cùng kiểu " + Quoted(code) +
               " là tĩnh tải của từng phần (từng nhịp): trong các nhóm tải cho phép hệ số 1.0 (tĩnh tải với hoạt "
               "tải hoặc với gió, không cả hai), mỗi trường hợp lấy hệ số của nó nơi nó làm nội lực bất lợi hơn và "
               "1.0 nơi nó làm giảm nội lực.\n";
    else if (count > 1 && code == kDead)
      notes += "Các trường hợp tải " + cases + " cùng kiểu " + Quoted(code) +
               " được cộng với nhau thành một tải trọng trong mọi nhóm tải.\n";
    else if (count > 1)
      notes += "Các trường hợp tải " + cases + " cùng kiểu " + Quoted(code) +
               " là các cách đặt của một tải trọng: trong mỗi nhóm tải, mỗi trường hợp chỉ tham gia nơi nó làm nội "
               "lực bất lợi hơn (phần dương vào giá trị lớn nhất, phần âm vào giá trị nhỏ nhất), và có thể tham gia "
               "cùng các trường hợp khác: một trường hợp đã chứa tải của các trường hợp khác (như \"mọi nhịp\" bên "
               "cạnh các cách đặt cách nhịp) được cộng thêm vào chúng, nên đừng gán cùng kiểu cho nó.\n";
  }
  // One dead load case cannot be relieved span by span: the standard's
  // pattern loading needs each span's dead load as a case of its own.
  if (bs8110 && deadCases == 1 && livePatterns)
    notes += "Theo BS 8110 các nhịp không chất hoạt tải lấy tĩnh tải với hệ số 1.0: hãy nhập tĩnh tải của từng nhịp "
             "thành một trường hợp tải riêng kiểu " +
             Quoted(kDead) + " để tổ hợp đạt được cách chất tải cách nhịp.\n";
  for (int lc = 1; lc <= n; ++lc) {
    const std::string why = LoadCaseLeftOutReason(model, rows, windReversal, lc);
    if (!why.empty())
      notes += "Trường hợp tải " + LoadCaseLabel(model, lc) + " kiểu " + Quoted(TypeOf(rows, lc)) +
               " không tham gia nhóm tải nào: " + why + ".\n";
  }
  if (!notes.empty()) notes.pop_back();
  return notes;
}

}  // namespace zeb
