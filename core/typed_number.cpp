#include "core/typed_number.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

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
}  // namespace

bool ReadTypedNumber(std::string_view text, double& value) {
  std::string s(Trimmed(text));
  if (std::none_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) return false;
  const std::size_t comma = s.find(',');
  if (comma != std::string::npos) {
    if (s.find(',', comma + 1) != std::string::npos || s.find('.') != std::string::npos) return false;
    s[comma] = '.';
  }
  double v = 0;
  if (!ParseDouble(s, v) || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool ReadTypedWhole(std::string_view text, int& value) {
  int v = 0;
  if (!ParseInt(Trimmed(text), v)) return false;
  value = v;
  return true;
}

}  // namespace zeb
