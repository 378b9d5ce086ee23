#pragma once

// Texts compared line by line, and written files compared with their golden
// copies. A failure names the first line that differs, with both lines, and
// how many lines differ: EXPECT_EQ on two whole texts would have the test
// framework build a line-by-line diff whose memory grows with the square of
// the lines, which a drawing of tens of thousands of lines does not survive.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"

namespace zeb {

namespace golden_detail {

// The lines of a text split at "\n"; a "\r" stays with its line, so a
// changed line end shows as a difference.
inline std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// A line as the failure shows it: quoted, with "\r" spelled out, cut at 200
// characters.
inline std::string Shown(const std::vector<std::string_view>& lines, std::size_t i) {
  if (i >= lines.size()) return "(no line)";
  std::string out = "\"";
  const std::string_view line = lines[i].substr(0, 200);
  for (char c : line) out += c == '\r' ? std::string("\\r") : std::string(1, c);
  return out + (lines[i].size() > 200 ? "\"..." : "\"");
}

}  // namespace golden_detail

// Success when the two texts are equal; else the first line that differs
// (1-based), both lines, the count of differing lines and both line counts.
inline ::testing::AssertionResult SameLines(std::string_view actual, std::string_view expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const auto a = golden_detail::LinesOf(actual), e = golden_detail::LinesOf(expected);
  const std::size_t n = std::max(a.size(), e.size());
  std::size_t first = n, count = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i < a.size() && i < e.size() && a[i] == e[i]) continue;
    if (first == n) first = i;
    ++count;
  }
  return ::testing::AssertionFailure() << "line " << first + 1 << " differs (" << count << " of " << n
                                       << " lines differ; " << a.size() << " lines against " << e.size()
                                       << " expected)\n  actual:   " << golden_detail::Shown(a, first)
                                       << "\n  expected: " << golden_detail::Shown(e, first);
}

// Compares a written text with its golden file; ZEB_WRITE_GOLDEN=1 writes the
// golden file instead, to be checked by hand before it is committed.
inline void ExpectGoldenText(const std::string& text, const std::filesystem::path& golden) {
  if (const char* w = std::getenv("ZEB_WRITE_GOLDEN"); w != nullptr && std::string(w) == "1") {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << text;
  }
  std::string expected;
  ASSERT_TRUE(ReadFileText(golden, expected)) << golden;
  EXPECT_TRUE(SameLines(text, expected)) << golden;
}

// The same for a written file.
inline void ExpectGoldenFile(const std::filesystem::path& written, const std::filesystem::path& golden) {
  std::string text;
  ASSERT_TRUE(ReadFileText(written, text)) << written;
  ExpectGoldenText(text, golden);
}

}  // namespace zeb
