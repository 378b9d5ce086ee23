#pragma once

// Reports compared line for line with their golden files in tests/data: the
// lines are written as the calculators write them (UTF-8, CR LF) and the two
// files must be equal byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calculators/sections/beam_calculator.h"
#include "core/files.h"
#include "core/tests/golden.h"

namespace zeb {

inline void ExpectReportEqualsGolden(const std::vector<std::string>& lines, const std::string& golden) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / ("zeb_golden_" + golden);
  ASSERT_TRUE(WriteCalcReport(out.string(), lines));
  std::string written;
  ASSERT_TRUE(ReadFileText(out, written));
  std::filesystem::remove(out);
  ExpectGoldenText(written, std::filesystem::path(ZEB_TESTDATA_DIR) / golden);
}

}  // namespace zeb
