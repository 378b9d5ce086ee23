#include "core/number_line.h"

#include "core/text.h"

namespace zeb {

namespace {

// Blanks and control characters at both ends go, as the programs trim their
// lines; a TAB inside the line stays.
std::string_view TrimControls(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

bool HasDigit(std::string_view s) {
  for (char c : s)
    if (c >= '0' && c <= '9') return true;
  return false;
}

// A real of number characters: at least one digit, so that "-" and "." are
// refused as the programs refuse them.
bool ConvertReal(std::string_view text, double& value) { return HasDigit(text) && ParseDouble(text, value); }

DecodedNumberLine Rejected(const DecodedNumberLine& base, const char* why) {
  DecodedNumberLine r = base;
  r.DecodeError = true;
  r.rejection = why;
  return r;
}

DecodedNumberLine Unconvertible(const DecodedNumberLine& base, std::string_view text) {
  DecodedNumberLine r = base;
  r.converted = false;
  r.unconvertible = std::string(text);
  return r;
}

}  // namespace

bool IsNumberChar(char c) { return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9'); }

bool IsLineChar(char c) { return IsNumberChar(c) || c == '\t' || c == ' ' || c == '(' || c == ')' || c == '*'; }

bool IsNumberToken(std::string_view text) {
  for (char c : text)
    if (!IsNumberChar(c)) return false;
  return true;
}

DecodedNumberLine DecodeNumberLine(std::string_view lineIn, const NumberLineRules& rules) {
  DecodedNumberLine empty;
  empty.values.assign(static_cast<std::size_t>(rules.firstIndex), 0.0);

  std::string line(lineIn);
  if (rules.implicitGroupCount && !line.empty() && line.front() == '(') line.insert(0, "1");

  // The last character is left out of the check: a stray character there
  // only spoils the last item, which is then passed over.
  for (std::size_t i = 0; i + 1 < line.size(); ++i)
    if (!IsLineChar(line[i])) return Rejected(empty, "Có ký tự lạ ở dòng : ");

  std::string_view rest = TrimControls(line);
  const std::size_t open = rest.find('(');
  const bool hasOpen = open != std::string_view::npos;
  const bool hasClose = rest.find(')') != std::string_view::npos;
  if (hasOpen != hasClose) return Rejected(empty, "Thiếu ( hoặc ) tại vị trí dòng : ");

  DecodedNumberLine result = empty;
  if (hasOpen) {
    // The group's last character is taken to be its ")", whatever it is.
    const std::string_view count = rest.substr(0, open);
    if (!ParseInt(count, result.DecodedRepeat)) return Unconvertible(empty, count);
    rest.remove_prefix(open + 1);
    if (!rest.empty()) rest.remove_suffix(1);
    rest = TrimControls(rest);
  }

  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    const std::string_view item = rest.substr(0, blank);
    if (IsNumberToken(item)) {
      double v = 0;
      if (!ConvertReal(item, v)) return Unconvertible(empty, item);
      result.values.push_back(v);
    } else if (const std::size_t star = item.find('*'); star != std::string_view::npos) {
      int copies = 0;
      if (!ParseInt(item.substr(0, star), copies)) return Unconvertible(empty, item);
      if (copies > 0) {
        if (result.values.size() + static_cast<std::size_t>(copies) > kMaxNumberLineValues)
          return Unconvertible(empty, item);
        double v = 0;
        if (!ConvertReal(item.substr(star + 1), v)) return Unconvertible(empty, item);
        result.values.insert(result.values.end(), static_cast<std::size_t>(copies), v);
      }
    }
    if (blank == std::string_view::npos) break;
    rest = TrimControls(rest.substr(blank + 1));
  }
  return result;
}

}  // namespace zeb
