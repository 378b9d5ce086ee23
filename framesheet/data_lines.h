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

#include <string>
#include <string_view>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"

namespace zeb {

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
    return Fail(token.empty() ? std::string("thiếu số") : "không đọc được số \"" + std::string(token) + "\"");
  }

  std::string path_;
  TextFile file_;
  std::string line_;
  std::string_view rest_;
};

}  // namespace zeb
