#include "core/typed_number.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/notice.h"
#include "core/text.h"

namespace zeb {

namespace {
// The text without the blanks, tabs and line ends a pasted cell brings.
std::string_view Trimmed(std::string_view t) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = t.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return t.substr(first, t.find_last_not_of(kSpace) - first + 1);
}

// "1,000" or "-12,500": a whole number of one to three digits, not starting
// with 0, a comma and exactly three digits. Read with a decimal comma it is
// 1, with English thousands grouping 1000: the readings are a thousandfold
// apart, so the text is not read either way.
bool CouldGroupThousands(std::string_view s, std::size_t comma) {
  const auto digits = [](std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  std::string_view whole = s.substr(0, comma);
  if (!whole.empty() && (whole[0] == '-' || whole[0] == '+')) whole.remove_prefix(1);
  const std::string_view fraction = s.substr(comma + 1);
  return digits(whole) && whole.size() <= 3 && whole[0] != '0' && digits(fraction) && fraction.size() == 3;
}
}  // namespace

bool ReadTypedNumber(std::string_view text, double& value) {
  std::string s(Trimmed(text));
  if (std::none_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) return false;
  const std::size_t comma = s.find(',');
  if (comma != std::string::npos) {
    if (s.find(',', comma + 1) != std::string::npos || s.find('.') != std::string::npos) return false;
    if (CouldGroupThousands(s, comma)) return false;
    s[comma] = '.';
  }
  double v = 0;
  if (!ParseDouble(s, v) || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool ReadTypedSingle(std::string_view text, float& value) {
  double v = 0;
  if (!ReadTypedNumber(text, v) || !std::isfinite(static_cast<float>(v))) return false;
  value = static_cast<float>(v);
  return true;
}

bool ReadTypedPair(std::string_view text, float& first, float& second) {
  const std::string_view t = Trimmed(text);
  constexpr std::string_view kBlanks = " \t\r\n";
  std::string_view a, b;
  if (const std::size_t semicolon = t.find(';'); semicolon != std::string_view::npos) {
    a = t.substr(0, semicolon);
    b = t.substr(semicolon + 1);
  } else if (const std::size_t blank = t.find_first_of(kBlanks); blank != std::string_view::npos) {
    a = t.substr(0, blank);
    b = t.substr(blank);
    if (!a.empty() && a.back() == ',') a.remove_suffix(1);
  } else {
    const std::size_t comma = t.find(',');
    if (comma == std::string_view::npos || t.find(',', comma + 1) != std::string_view::npos) return false;
    a = t.substr(0, comma);
    b = t.substr(comma + 1);
  }
  // Each part one number: a further separator or blank inside is refused by
  // the number's own reading.
  float x = 0, y = 0;
  if (!ReadTypedSingle(a, x) || !ReadTypedSingle(b, y)) return false;
  first = x;
  second = y;
  return true;
}

bool ReadTypedWhole(std::string_view text, int& value) {
  int v = 0;
  if (!ParseInt(Trimmed(text), v)) return false;
  value = v;
  return true;
}

namespace {
bool RefuseText(std::string_view text, const std::string& field, const char* what) {
  if (TrimView(text).empty())
    ShowNotice("Không tính được: " + field + " chưa có số liệu. Hãy nhập số liệu rồi tính lại.");
  else
    ShowNotice("Không tính được: " + field + " \"" + std::string(text) + "\" " + what +
               ". Hãy sửa số liệu rồi tính lại.");
  return false;
}
}  // namespace

bool ReadField(std::string_view text, const std::string& field, double& value) {
  return ReadTypedNumber(text, value) || RefuseText(text, field, "không phải là số");
}

bool ReadWholeField(std::string_view text, const std::string& field, int& value) {
  return ReadTypedWhole(text, value) || RefuseText(text, field, "không phải là số nguyên");
}

bool RefuseField(const std::string& field, const std::string& rule) {
  ShowNotice("Không tính được: " + field + " " + rule + ". Hãy sửa số liệu rồi tính lại.");
  return false;
}

}  // namespace zeb
