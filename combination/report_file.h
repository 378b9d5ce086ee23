#pragma once

// The combination report, written piece by piece into a temporary file and put in place of the old one only
// when the run ends well.

#include <concepts>
#include <string>
#include <string_view>

#include "core/file_replacement.h"
#include "core/notice.h"

namespace zeb {

// A combination report being written. Its text goes into a temporary file
// beside the report as the run goes, a piece at a time, so that the memory
// does not grow with the model; a run that fails part way (a bad output, a
// full disk) leaves the report of the previous run as it was, and Replace
// then puts the whole text in place of the old file at once.
class ReportFile {
 public:
  explicit ReportFile(std::string path = {}) : path_(std::move(path)) {
    if (!path_.empty()) written_ = file_.Open(path_);
  }

  void Write(std::string_view text) {
    Write([text](std::string& pending) { pending += text; });
  }
  // The text that append(text) adds at the end of the report's, written
  // there with no string of its own in between.
  template <class Append>
    requires std::invocable<Append, std::string&>
  void Write(Append&& append) {
    if (path_.empty()) return;
    append(pending_);
    if (pending_.size() >= kPiece) Flush();
  }

  // Replaces the file with the text written (nothing when no path is set);
  // false after telling the user that the file could not be written.
  bool Replace() {
    if (path_.empty()) return true;
    Flush();
    if (file_.Commit(written_)) return true;
    ShowNotice("Không ghi được tệp tin: " + path_);
    return false;
  }

 private:
  static constexpr std::size_t kPiece = 1 << 16;

  void Flush() {
    written_ = written_ && file_.Write(pending_.data(), pending_.size());
    pending_.clear();
  }

  std::string path_;
  FileReplacement file_;
  bool written_ = false;  // the temporary file exists and took every piece
  std::string pending_;
};

}  // namespace zeb
