#pragma once

// Helpers of the reader tests: a private folder for files written by a test,
// and the paths of the fixtures and of the real files.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zeb::readertest {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    path_ = fs::temp_directory_path() /
            ("zeb_import_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return path_; }

  // Writes the bytes as they stand (line ends included) into the folder.
  fs::path Write(const std::string& name, const std::string& bytes) const {
    fs::path p = path_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

inline fs::path Fixture(const std::string& name) { return fs::path(ZEB_TESTDATA_DIR) / name; }

// The folder of real files written by the analysis programs, or empty.
inline fs::path RealData(const std::string& relative) {
  const std::string root = ZEB_REALDATA_DIR;
  if (root.empty()) return {};
  fs::path p = fs::path(root) / relative;
  return fs::exists(p) ? p : fs::path();
}

}  // namespace zeb::readertest
