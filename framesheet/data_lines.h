#pragma once

// The line reader of the frame drawing program's input files (the drawing
// data `.slv` and the schedule `.tkt`): line by line and each line token by
// token. A token ends at the first blank, and the last value of a line is the
// whole trimmed rest, so that a line with more values than expected is
// refused. Every failure is reported once through ShowNotice, naming the file
// and the line:
//   the file cannot be opened   "Không mở được tệp tin <file>"
//   it ends early               "Tệp tin <file> kết thúc ở dòng <n>: thiếu số liệu."
//   a number is missing         "Tệp tin <file>, dòng <n>: thiếu số."
//   or cannot be read           "Tệp tin <file>, dòng <n>: không đọc được số "<text>"."
//   or cannot be drawn          "Tệp tin <file>, dòng <n>: <name> <x> nằm ngoài khoảng <lo> .. <hi>."
// where <text> is the token as ReadableText shows it.

#include <string>
#include <string_view>

#include "core/drawing_limits.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/readable_text.h"
#include "core/text.h"

namespace zeb {

// "<name> <x> nằm ngoài khoảng <lo> .. <hi>", the numbers as GeneralNumberText writes them.
inline std::string OutOfRangeText(std::string_view name, double x, double lo, double hi) {
  return std::string(name) + " " + GeneralNumberText(x) + " nằm ngoài khoảng " + GeneralNumberText(lo) + " .. " +
         GeneralNumberText(hi);
}

inline std::string_view TrimmedLine(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// One input file of the run, read as said above.
class SlvLines {
 public:
  explicit SlvLines(const std::string& path) : path_(path), file_(path) {}

  bool Open() {
    if (file_.Reset()) return true;
    ShowNotice("Không mở được tệp tin " + path_);
    return false;
  }

  bool Next() {
    if (!file_.ReadLine(line_)) {
      ShowNotice("Tệp tin " + path_ + " kết thúc ở dòng " + std::to_string(file_.LineNumber()) +
                 ": thiếu số liệu.");
      return false;
    }
    rest_ = TrimmedLine(line_);
    return true;
  }

  bool Word(std::string& word) {
    word = std::string(Take(false));
    return true;
  }

  bool Int(int& value, bool last = false) {
    const std::string_view t = Take(last);
    return ParseInt(t, value) || Fault(t);
  }

  bool Real(double& value, bool last = false) {
    const std::string_view t = Take(last);
    return ParseDouble(t, value) || Fault(t);
  }

  // The next number, which must lie in lo .. hi.
  bool Int(int& value, int lo, int hi, std::string_view name, bool last = false) {
    return Int(value, last) && InRange(value, lo, hi, name);
  }
  bool Real(double& value, double lo, double hi, std::string_view name, bool last = false) {
    return Real(value, last) && InRange(value, lo, hi, name);
  }

  // x, read on the current line, lies in lo .. hi; else refused with its name.
  bool InRange(double x, double lo, double hi, std::string_view name) {
    return (x >= lo && x <= hi) || Fail(OutOfRangeText(name, x, lo, hi));
  }

  // The next word, refused unless it is printable text.
  bool Text(std::string& word, std::string_view name) {
    Word(word);
    return IsPrintableText(word) || Fail(std::string(name) + " \"" + ReadableText(word) + "\" không đọc được");
  }

  bool Fail(const std::string& what) {
    ShowNotice("Tệp tin " + path_ + ", dòng " + std::to_string(file_.LineNumber()) + ": " + what + ".");
    return false;
  }

 private:
  std::string_view Take(bool last) {
    std::string_view token = rest_;
    const std::size_t blank = rest_.find(' ');
    if (last || blank == std::string_view::npos) {
      rest_ = {};
    } else {
      token = rest_.substr(0, blank);
      rest_ = TrimmedLine(rest_.substr(blank + 1));
    }
    return token;
  }

  bool Fault(std::string_view token) {
    return Fail(token.empty() ? std::string("thiếu số") : "không đọc được số \"" + ReadableText(token) + "\"");
  }

  std::string path_;
  TextFile file_;
  std::string line_;
  std::string_view rest_;
};

}  // namespace zeb
