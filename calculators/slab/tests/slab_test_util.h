#pragma once

// Helpers of the slab tests: a private folder, the engine of this build
// called in process as the program calls its library, and the comparison of
// a written file with its golden copy.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calculators/slab/slab_run.h"
#include "core/files.h"
#include "core/tests/golden.h"
#include "import/tests/reader_test_util.h"
#include "solverhost/sap_engine_run.h"

namespace zeb::slabtest {

namespace fs = std::filesystem;
using readertest::TempFolder;

inline SlabEngine InProcessEngine() {
  return [](const std::string& path) { return RunSapEngine(path); };
}

inline std::string ReadText(const fs::path& path) {
  std::string text;
  ReadFileText(path, text);
  return text;
}

// ZEB_WRITE_GOLDEN=1 writes the golden file instead (to be checked by hand
// before it is committed).
inline void ExpectGolden(const std::string& text, const std::string& golden) {
  ExpectGoldenText(text, fs::path(ZEB_TESTDATA_DIR) / "golden" / golden);
}

}  // namespace zeb::slabtest
