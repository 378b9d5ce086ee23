#pragma once

#include <string>
#include <string_view>

#include "core/files.h"
#include "core/notice.h"

namespace zeb {

// A combination report being written. Its text is held in memory until the
// run has come through, so that a run that fails part way (a bad output, a
// full disk) leaves the report of the previous run as it was; Replace then
// puts the whole text in place of the old file at once.
class ReportFile {
 public:
  explicit ReportFile(std::string path = {}) : path_(std::move(path)) {}
  void Write(const std::string& text) { text_ += text; }

  // Replaces the file with the text written (nothing when no path is set);
  // false after telling the user failure + path.
  bool Replace(std::string_view failure) const {
    if (path_.empty() || WriteFileReplacing(path_, text_)) return true;
    ShowNotice(std::string(failure) + path_);
    return false;
  }

 private:
  std::string path_;
  std::string text_;
};

}  // namespace zeb
