#pragma once

// Helpers of the combination tests: the import fixtures the models come
// from, and the comparison of a written report with its golden file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/tests/golden.h"
#include "import/tests/reader_test_util.h"

namespace zeb::combinationtest {

namespace fs = std::filesystem;
using readertest::TempFolder;

inline fs::path ImportFixture(const std::string& name) {
  return fs::path(ZEB_SOURCE_DIR) / "import/tests/data" / name;
}
inline fs::path Golden(const std::string& name) { return fs::path(ZEB_TESTDATA_DIR) / "golden" / name; }

inline std::string ReadText(const fs::path& path) {
  std::string text;
  ReadFileText(path, text);
  return text;
}

// Compares a written report with its golden file; ZEB_WRITE_GOLDEN=1 writes
// the golden file instead (to be checked by hand before it is committed).
inline void ExpectGolden(const fs::path& written, const std::string& golden) {
  ExpectGoldenFile(written, Golden(golden));
}

// Takes out the run's naming of the load cases no group holds, for tests
// whose fixture groups leave cases out and that look at other notices.
inline void DropLeftOutNotices(std::vector<std::string>& notices) {
  const std::string head = "Các trường hợp tải sau không tham gia tổ hợp nội lực:";
  notices.erase(std::remove_if(notices.begin(), notices.end(),
                               [&head](const std::string& n) { return n.rfind(head, 0) == 0; }),
                notices.end());
}

}  // namespace zeb::combinationtest
