#include "core/text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace zeb {

namespace {

constexpr char kBlank = ' ';

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// text, upper-cased, begins with key: compared in place.
bool UpperStartsWith(std::string_view text, std::string_view key) {
  if (text.size() < key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (AsciiUpper(text[i]) != key[i]) return false;
  }
  return true;
}

// text, upper-cased, holds key anywhere.
bool UpperContains(std::string_view text, std::string_view key) {
  if (key.empty()) return true;
  if (text.size() < key.size()) return false;
  // A character upper-cases to a letter A..Z when it is that letter in
  // either case, which one "or" with the case bit tells; any other key
  // character is only itself, and a small letter is never an upper-cased
  // one.
  const char first = key[0];
  if (first >= 'a' && first <= 'z') return false;
  const bool letter = first >= 'A' && first <= 'Z';
  const char caseBit = letter ? 0x20 : 0;
  const char wanted = static_cast<char>(first | caseBit);
  const char* const data = text.data();
  const std::size_t last = text.size() - key.size();
  for (std::size_t at = 0; at <= last; ++at) {
    if (static_cast<char>(data[at] | caseBit) != wanted) continue;
    std::size_t i = 1;
    while (i < key.size() && AsciiUpper(data[at + i]) == key[i]) ++i;
    if (i == key.size()) return true;
  }
  return false;
}

// Keywords that open a block of the analysis programs' text files, their
// output banners and the project file, in the order they are tested.
constexpr std::string_view kBlockKeywords[] = {
    "UNIT",
    "INPUT",
    "OUTPUT",
    "SET ",
    "SEPERATOR",
    "PAGE",
    "JOINT COORDINATES",
    "MEMBER INCIDENCES",
    "ELEMENT INCIDENCES",
    "SUBST",
    "START GROUP",
    "PERFORM ROTATION",
    "INACTIVE",
    "START USER TABLE",
    "MEMBER PROPERTY",
    "CONSTANT",
    "SUPPORT",
    "LOAD",
    "SECTION",
    "PERFORM",
    "PRINT",
    "START",
    "END",
    "FINISH",
    "DEFINE MATERIAL START",
    "HE THONG",
    "DONVI",
    "NUT",
    "PHAN TU",
    "VAT LIEU",
    "TIET DIEN",
    "LIEN KET",
    "DK BIEN",
    "TAI TRONG",
    "TO HOP",
    "THIET KE",
    "DAM",
    "COT",
    "BAN VE",
    "SL DAM",
    "SL COT",
    "LOP VE",
    "KET THUC",
    "SYSTEM",
    "JOINTS",
    "RESTRAINTS",
    "SPRINGS",
    "MASSES",
    "POTENTIAL",
    "CONSTRAINTS",
    "FRAME",
    "SHELL",
    "ASOLID",
    "SOLID",
    "LOADS",
    "DISPLACEMENTS",
    "PRESTRESS",
    "PDELTA",
    "SPEC",
    "TIMEH",
    "COMBO",
    "ENVELOPE",
    "SELECT",
    "RESTRAINT",
    "PATTERN",
    "MATERIAL",
    "FRAME SECTION",
    "G L O B A L   F O R C E   B A L A N C E",
    "J O I N T   D I S P L A C E M E N T S",
    "J O I N T   R E A C T I O N S",
    "F R A M E   E L E M E N T   F O R C E S",
    "S H E L L   E L E M E N T   R E S U L T A N T S",
    "S H E L L   E L E M E N T   P R I N C I P A L S",
    "S H E L L   E L E M E N T   S T R E S S E S",
    "S H E L L   E L E M E N T   P R I N C I P A L  S T R E S S E S",
    "G R O U P   J O I N T   F O R C E   S U M M A T I O N",
    "S H E L L     E L E M E N T   J O I N T   F O R C E S",
    "R E S T R A I N T   F O R C E S   ( R E A C T I O N S )",
    "A P P L I E D   L O A D S",
    "F R A M E   E L E M E N T   I N T E R N A L   F O R C E S",
    "F R A M E     E L E M E N T   J O I N T   F O R C E S",
    "S H E L L   E L E M   I N T E R N A L   F O R C E S   &   S T R E S S E S",
    " S H E L L     E L E M E N T   J O I N T   F O R C E S",
    "VACH",
    "SAN",
    "THIETKE",
    "TKDAMBTCT",
    "TKCOTBTCT",
    "KTDAMTHEP",
    "KTCOTTHEP",
    "KTDANTHEP",
    "TKSANBTCT",
    "TKVACHBTCT",
};

// The banner that closes the results of an analysis, anywhere in a line.
constexpr std::string_view kEndOfResults = "END OF LATEST ANALYSIS RESULT";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The plain form of a number that starts at p: an optional sign, then a
// digit, and from there what from_chars takes, in range. Its end, or nullptr
// when the text there is not of this form (the full grammar decides then).
// Digits with an optional point and fraction digits, ending before a
// character that from_chars would not take on with: the value is the whole
// number of the digits over a power of ten, both exact in a double, so the
// one division rounds it as from_chars does. Its end, or nullptr for a form
// left to from_chars (an exponent, a point without fraction digits, more
// digits than a double holds exactly, more than 22 fraction digits).
const char* ReadShortDecimal(const char* p, const char* end, double& value) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
  std::uint64_t digits = 0;
  while (p < end && IsDigit(*p)) {
    digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
    if (digits >= kExactLimit) return nullptr;
  }
  std::size_t fraction = 0;
  if (p < end && *p == '.') {
    ++p;
    if (p == end || !IsDigit(*p)) return nullptr;
    while (p < end && IsDigit(*p)) {
      digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
      if (digits >= kExactLimit || ++fraction > 22) return nullptr;
    }
  }
  if (p < end && (*p == 'e' || *p == 'E' || *p == '.')) return nullptr;
  value = static_cast<double>(digits) / kPowersOfTen[fraction];
  return p;
}

const char* ReadPlainNumber(const char* p, const char* end, double& value) {
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '+' || *p == '-')) ++p;
  if (p == end || !IsDigit(*p)) return nullptr;
  double v = 0.0;
  if (const char* stop = ReadShortDecimal(p, end, v)) {
    value = negative ? -v : v;
    return stop;
  }
  auto [stop, ec] = std::from_chars(p, end, v);
  if (ec != std::errc()) return nullptr;
  value = negative ? -v : v;
  return stop;
}

// Checks the number grammar of edit fields and data files (leading blanks,
// sign, digits, optional point and fraction, optional exponent) and converts
// the whole text with "." as the decimal point, independent of the locale.
bool ParseNumberText(std::string_view text, double& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == kBlank) ++i;
  // The plain form taking the whole text: the checks below have nothing to
  // add to it.
  const char* const end = text.data() + text.size();
  double plain = 0.0;
  const char* const stop = ReadPlainNumber(text.data() + i, end, plain);
  if (stop != nullptr && stop == end) {
    value = plain;
    return true;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // digits[.digits][e[+-]digits] is what from_chars takes, without a copy.
  const std::size_t start = i;
  std::size_t intDigits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    ++i;
    ++intDigits;
  }
  std::size_t fracDigits = 0;
  bool point = false;
  if (i < text.size() && text[i] == '.') {
    point = true;
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
      ++fracDigits;
    }
  }
  if (intDigits == 0 && fracDigits == 0 && !point) return false;
  bool negativeExponent = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    std::size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  if (i != text.size()) return false;
  double v = 0.0;
  // A lone point (with or without an exponent) reads as zero.
  if (intDigits + fracDigits > 0) {
    auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + text.size(), v);
    if (ec == std::errc::result_out_of_range) {
      if (!negativeExponent) return false;  // too large for any real
      v = 0.0;                              // too small: reads as zero
    } else if (ec != std::errc() || ptr != text.data() + text.size()) {
      return false;
    }
  }
  value = negative ? -v : v;
  return true;
}

}  // namespace

std::string_view TrimView(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == kBlank) ++b;
  std::size_t e = s.size();
  while (e > b && s[e - 1] == kBlank) --e;
  return s.substr(b, e - b);
}

void TrimBlanks(std::string& s) {
  std::string_view t = TrimView(s);
  if (t.size() == s.size()) return;
  // In place: no new string for each line trimmed.
  const std::size_t first = static_cast<std::size_t>(t.data() - s.data());
  s.erase(first + t.size());
  s.erase(0, first);
}

void UpperText(std::string& s) {
  // Eight bytes at a time: the force readers upper-case every line of files
  // of hundreds of megabytes. A byte is a small letter when it is ASCII
  // (high bit clear) and its value lies in 'a'..'z'; adding to the seven low
  // bits never carries into the next byte.
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  char* p = s.data();
  const std::size_t n = s.size();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x;
    std::memcpy(&x, p + i, 8);
    const std::uint64_t low7 = x & (0x7F * kOnes);
    const std::uint64_t fromA = low7 + (0x80 - 'a') * kOnes;
    const std::uint64_t pastZ = low7 + (0x80 - 'z' - 1) * kOnes;
    const std::uint64_t small = fromA & ~pastZ & ~x & (0x80 * kOnes);
    x ^= small >> 2;  // clears 0x20 of each small letter
    std::memcpy(p + i, &x, 8);
  }
  for (; i < n; ++i) p[i] = AsciiUpper(p[i]);
}

std::string TrimmedUpper(std::string_view s) {
  std::string r;
  TrimmedUpperInto(s, r);
  return r;
}

void TrimmedUpperInto(std::string_view s, std::string& out) {
  out.assign(TrimView(s));
  UpperText(out);
}

std::string_view WordAfterKey(std::string_view key, std::string_view line) {
  const std::size_t at = line.find(key);
  if (at == std::string_view::npos) return {};
  const std::string_view rest = line.substr(at + key.size());
  return rest.substr(0, rest.find(kBlank));
}

std::string TakeWordAfterKey(std::string_view key, std::string_view line) {
  return std::string(WordAfterKey(key, line));
}

std::string TakeTrimmedWordAfterKey(std::string_view key, std::string_view line) {
  std::size_t at = line.find(key);
  if (at == std::string_view::npos) return {};
  std::string_view rest = TrimView(line.substr(at + key.size()));
  return std::string(rest.substr(0, rest.find(kBlank)));
}

bool LineStartsWith(std::string_view line, std::string_view key) {
  return UpperStartsWith(TrimView(line), key);
}

bool LineEquals(std::string_view line, std::string_view key) {
  // The searches test every line of a file: a line whose first character
  // after its blanks differs is passed without looking at its end. A key
  // with a blank at either end cannot equal a trimmed line; the full test
  // says so.
  if (!key.empty() && key.front() != kBlank && key.back() != kBlank) {
    std::size_t b = 0;
    while (b < line.size() && line[b] == kBlank) ++b;
    if (b == line.size() || AsciiUpper(line[b]) != key.front()) return false;
  }
  const std::string_view trimmed = TrimView(line);
  return trimmed.size() == key.size() && UpperStartsWith(trimmed, key);
}

bool LineContains(std::string_view line, std::string_view key) { return UpperContains(TrimView(line), key); }

bool IsBlockKeyword(std::string_view line) {
  // Every line of a block passes here, so the line is compared only with the
  // keywords that begin with its own first character, upper-cased: a data
  // line that starts with a digit meets none.
  static const auto byFirst = [] {
    std::array<std::vector<std::string_view>, 256> table;
    for (std::string_view keyword : kBlockKeywords) {
      table[static_cast<unsigned char>(keyword[0])].push_back(keyword);
    }
    return table;
  }();
  if (UpperContains(line, kEndOfResults)) return true;
  if (line.empty()) return false;
  for (std::string_view keyword : byFirst[static_cast<unsigned char>(AsciiUpper(line[0]))]) {
    if (UpperStartsWith(line, keyword)) return true;
  }
  return false;
}

void SplitFieldViews(std::string_view line, char sep, int count, std::string_view* fields) {
  for (int k = 0; k <= count; ++k) fields[k] = {};
  // The rest of the line is trimmed before each field is cut; every rest
  // ends where the line does, so its trailing blanks go once, here.
  const char* const text = line.data();
  std::size_t b = 0, e = line.size();
  while (e > 0 && text[e - 1] == kBlank) --e;
  for (int k = 1; k <= count - 1; ++k) {
    while (b < e && text[b] == kBlank) ++b;
    std::size_t at = b;
    while (at < e && text[at] != sep) ++at;
    if (at == e) return;  // later fields stay empty
    // A field cut at a blank has no blank to trim.
    fields[k] = sep == kBlank ? line.substr(b, at - b) : TrimView(line.substr(b, at - b));
    b = at + 1;
  }
  while (b < e && text[b] == kBlank) ++b;
  fields[count] = line.substr(b, e - b);
}

FixedFields SplitFields(std::string_view line, char sep, int count) {
  if (count < 0) count = 0;
  std::vector<std::string_view> views(static_cast<std::size_t>(count) + 1);
  SplitFieldViews(line, sep, count, views.data());
  return FixedFields(views.begin(), views.end());
}

CountedFields SplitCountedFields(std::string_view line, char sep) {
  CountedFields pieces(1);
  std::string_view rest = line;
  while (!rest.empty()) {
    rest = TrimView(rest);
    if (rest.empty()) break;
    std::size_t at = rest.find(sep);
    std::string_view piece = rest.substr(0, at);
    std::string_view trimmed = TrimView(piece);
    if (!trimmed.empty()) pieces.emplace_back(trimmed);
    if (at == std::string_view::npos) break;
    rest.remove_prefix(at + 1);
  }
  return pieces;
}

WordTable SplitToWordTable(std::string_view line, char sep, int count) {
  count = std::clamp(count, 0, kWordTableSize);
  WordTable table(kWordTableSize + 1);
  if (count == 0) return table;
  FixedFields fields = SplitFields(line, sep, count);
  for (int k = 1; k <= count; ++k) {
    table[static_cast<std::size_t>(k)] = std::move(fields[static_cast<std::size_t>(k)]);
  }
  return table;
}

// ------------------------------------------------------------- columns

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character number `chars` (0-based) in s, or s.size().
std::size_t ByteOffsetOfChar(std::string_view s, std::size_t chars) {
  std::size_t i = 0;
  while (i < s.size() && chars > 0) {
    ++i;
    while (i < s.size() && IsContinuationByte(s[i])) ++i;
    --chars;
  }
  return i;
}
}  // namespace

std::size_t CharCount(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) {
    if (!IsContinuationByte(c)) ++n;
  }
  return n;
}

std::string CharSlice(std::string_view s, std::size_t first, std::size_t count) {
  std::size_t b = ByteOffsetOfChar(s, first);
  std::size_t e = b + ByteOffsetOfChar(s.substr(b), count);
  return std::string(s.substr(b, e - b));
}

std::string PadLeft(std::string_view s, std::size_t width) {
  std::size_t n = CharCount(s);
  std::string r;
  if (n < width) r.assign(width - n, kBlank);
  r += s;
  return r;
}

std::string PadRight(std::string_view s, std::size_t width) {
  std::string r(s);
  std::size_t n = CharCount(s);
  if (n < width) r.append(width - n, kBlank);
  return r;
}

// ------------------------------------------------------- numbers as text

std::string FloatToField(int decimals, double x) {
  if (decimals < 0) decimals = 0;
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  const bool negative = x < 0;
  const double mag = std::fabs(x);
  std::array<char, 64> buf{};
  if (mag >= 1e36) {
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific,
                             std::min(decimals, 17));
    std::string s(buf.data(), res.ptr);
    for (char& c : s) c = AsciiUpper(c);
    return s;
  }
  // The value's first 18 significant digits: d.ddddddddddddddddde<exp>.
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), mag, std::chars_format::scientific, 17);
  const std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
  const std::size_t epos = sci.find('e');
  char digits[18];
  digits[0] = sci[0];
  std::memcpy(digits + 1, sci.data() + 2, 17);
  int exponent = 0;
  std::from_chars(sci.data() + epos + 1 + (sci[epos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

  // Fixed-point digits from the highest integer place down to one place
  // beyond the last decimal, which decides the rounding, after one place
  // for a carry. A report writes millions of these: the usual few digits fit
  // in the string itself, with no block of their own.
  const int high = std::max(exponent, 0);
  const std::size_t count = static_cast<std::size_t>(high) + static_cast<std::size_t>(decimals) + 2;
  std::string places(count + 1, '0');
  char* const carry = places.data();
  char* fixed = carry + 1;
  for (std::size_t i = 0; i < count; ++i) {
    const long long idx = static_cast<long long>(exponent) - high + static_cast<long long>(i);
    fixed[i] = idx >= 0 && idx < 18 ? digits[idx] : '0';
  }
  std::size_t kept = count - 1;
  if (fixed[kept] >= '5') {
    std::size_t i = kept;
    while (i > 0 && fixed[i - 1] == '9') fixed[--i] = '0';
    if (i > 0) {
      ++fixed[i - 1];
    } else {
      *carry = '1';
      fixed = carry;
      ++kept;
    }
  }
  const std::size_t intLen = kept - static_cast<std::size_t>(decimals);
  std::size_t nz = 0;
  while (nz < intLen && fixed[nz] == '0') ++nz;
  std::string out;
  if (negative) out += '-';
  if (nz == intLen) {
    out += '0';
  } else {
    out.append(fixed + nz, intLen - nz);
  }
  if (decimals > 0) {
    out += '.';
    out.append(fixed + intLen, static_cast<std::size_t>(decimals));
  }
  return out;
}

std::string FloatToFieldSingle(int decimals, float x) { return FloatToField(decimals, static_cast<double>(x)); }

std::string GeneralNumberText(double value) {
  if (value == 0) return "0";
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Fifteen significant digits and the decimal exponent.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  const std::size_t e = sci.find('e');
  std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
  const int exponent = std::stoi(sci.substr(e + 1));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  if (exponent >= -5 && exponent < 15) {
    if (exponent >= 0) {
      const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= intDigits) {
        out += digits + std::string(intDigits - digits.size(), '0');
      } else {
        out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
      }
    } else {
      out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
  } else {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += "E" + std::to_string(exponent);
  }
  return out;
}

bool ReadEditFloat(std::string_view text, float& value) {
  if (text.empty()) return false;
  double v = 0.0;
  if (!ParseNumberText(text, v)) return false;
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
    // Values just above the largest single still round to it.
    float f = static_cast<float>(v);
    if (std::isinf(f)) return false;
  }
  value = static_cast<float>(v);
  return true;
}

bool ReadEditSmallInt(std::string_view text, std::int16_t& value) {
  if (text.empty()) return false;
  std::size_t i = 0;
  while (i < text.size() && text[i] == kBlank) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  }
  if (i == text.size()) return false;
  std::int64_t n = 0;
  for (; i < text.size(); ++i) {
    int d = base == 16 ? HexValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (d < 0) return false;
    n = n * base + d;
    if (n > 100000) n = 100000;  // already too large; keep reading for bad characters
  }
  if (negative) n = -n;
  if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max()) return false;
  value = static_cast<std::int16_t>(n);
  return true;
}

bool ParseDouble(std::string_view text, double& value) {
  if (text.empty()) return false;
  return ParseNumberText(text, value);
}

bool ParseSingle(std::string_view text, double& value) {
  double v = 0;
  if (text.empty() || !ParseNumberText(text, v) || !(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) {
    return false;
  }
  value = v;
  return true;
}

bool ParseSingle(std::string_view text, float& value) {
  double v = 0;
  if (!ParseSingle(text, v)) return false;
  value = static_cast<float>(v);
  return true;
}

bool ParseSingleFields(std::string_view line, int count, double* values) {
  // The fields as SplitFieldViews cuts them at blanks: trailing blanks go
  // first; each field but the last ends at the next blank (a line without
  // one lacks the field), the last is the rest.
  const char* p = line.data();
  const char* end = p + line.size();
  while (end > p && end[-1] == kBlank) --end;
  for (int k = 1; k <= count; ++k) {
    while (p < end && *p == kBlank) ++p;
    const bool last = k == count;
    double v = 0.0;
    const char* stop = ReadPlainNumber(p, end, v);
    if (stop != nullptr && (last ? stop == end : stop < end && *stop == kBlank)) {
      // The number is the whole field: as ParseSingle would read it.
      if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    } else {
      stop = last ? end : static_cast<const char*>(std::memchr(p, kBlank, static_cast<std::size_t>(end - p)));
      if (stop == nullptr) return false;
      if (!ParseSingle(std::string_view(p, static_cast<std::size_t>(stop - p)), v)) return false;
    }
    values[k - 1] = v;
    p = stop;
  }
  return true;
}

bool ParseInt(std::string_view text, int& value) {
  // Up to nine digits alone, the numbers of the data files, are read here:
  // they always fit.
  if (!text.empty() && text.size() <= 9) {
    int v = 0;
    std::size_t k = 0;
    while (k < text.size() && IsDigit(text[k])) v = v * 10 + (text[k++] - '0');
    if (k == text.size()) {
      value = v;
      return true;
    }
  }
  std::size_t i = 0;
  if (!text.empty() && text[0] == '+') i = 1;
  if (i == text.size()) return false;
  int v = 0;
  auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  if (i == 1 && text.size() > 1 && text[1] == '-') return false;
  value = v;
  return true;
}

// ------------------------------------------------ code pages

bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t more = 0;
    std::uint32_t least = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      more = 1, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      more = 3, least = 0x10000;
    } else {
      return false;
    }
    if (i + more >= s.size()) return false;
    std::uint32_t code = c & (0x3F >> more);
    for (std::size_t k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are no UTF-8.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    i += more + 1;
  }
  return true;
}

bool ConvertCodePage(const char* to, const char* from, std::string_view in, std::string& out) {
  out.clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string src(in);
  out.assign(src.size() * 4 + 8, '\0');
  char* inPtr = src.data();
  std::size_t inLeft = src.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
                  iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return ok;
}

// Line by line: a line that is UTF-8 stays as it is and only the others are
// read as VN3, so one name typed in another program never garbles the lines
// around it.
std::string TextFromVn3OrUtf8(std::string_view bytes) {
  if (IsUtf8(bytes)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 2);
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::string_view line = bytes.substr(start, next - start);
    std::string converted;
    // Bytes the code page has no character for leave the line as it was.
    text += IsUtf8(line) || !ConvertCodePage("UTF-8", "TCVN5712-1", line, converted) ? std::string(line) : converted;
    start = next;
  }
  return text;
}

}  // namespace zeb
