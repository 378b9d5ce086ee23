#pragma once

#include <fstream>
#include <string>

#include "core/notice.h"

namespace zeb {

// A combination report being written: a failure to write it is told with
// its path when it is closed.
class ReportFile {
 public:
  bool Create(const std::string& path) {
    path_ = path;
    stream_.open(path, std::ios::binary | std::ios::trunc);
    return stream_.is_open();
  }
  void Write(const std::string& text) {
    if (stream_.is_open()) stream_ << text;
  }
  // Closes the file; false (after telling the user) when a write failed.
  bool Close() {
    if (!stream_.is_open()) return true;
    stream_.close();
    if (stream_.fail()) {
      ShowNotice("Không ghi được tệp tin: " + path_);
      return false;
    }
    return true;
  }
  bool IsOpen() const { return stream_.is_open(); }

 private:
  std::string path_;
  std::ofstream stream_;
};

}  // namespace zeb
