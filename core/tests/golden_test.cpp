#include "core/tests/golden.h"

#include <gtest/gtest.h>

#include <string>

namespace zeb {
namespace {

// A drawing-sized text: 35,000 lines "L<i>" ending CR LF, i from 1.
std::string Drawing() {
  std::string text;
  for (int i = 1; i <= 35000; ++i) text += "L" + std::to_string(i) + "\r\n";
  return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// A failing comparison of two large texts says where they part and how much
// differs in a few lines; the split at "\n" gives 35,001 lines (the last one
// empty after the final line end).
TEST(SameLines, NamesTheFirstDifferingLineAndHowManyDiffer) {
  const std::string drawing = Drawing();
  struct Case {
    const char* what;
    std::string actual;
    std::string message;
  } cases[] = {
      {"one line changed in the middle", Replaced(drawing, "\nL17500\r", "\nL17500x\r"),
       "line 17500 differs (1 of 35001 lines differ; 35001 lines against 35001 expected)\n"
       "  actual:   \"L17500x\\r\"\n  expected: \"L17500\\r\""},
      {"two lines changed: the count takes both", Replaced(Replaced(drawing, "\nL2\r", "\nL2 \r"), "\nL9\r", "\nL8\r"),
       "line 2 differs (2 of 35001 lines differ; 35001 lines against 35001 expected)\n"
       "  actual:   \"L2 \\r\"\n  expected: \"L2\\r\""},
      {"a line end without CR", Replaced(drawing, "L1\r\n", "L1\n"),
       "line 1 differs (1 of 35001 lines differ; 35001 lines against 35001 expected)\n"
       "  actual:   \"L1\"\n  expected: \"L1\\r\""},
      {"the last line missing", Replaced(drawing, "L35000\r\n", ""),
       "line 35000 differs (2 of 35001 lines differ; 35000 lines against 35001 expected)\n"
       "  actual:   \"\"\n  expected: \"L35000\\r\""},
      {"a line too many", drawing + "L35001",
       "line 35001 differs (1 of 35001 lines differ; 35001 lines against 35001 expected)\n"
       "  actual:   \"L35001\"\n  expected: \"\""},
      {"nothing written", "",
       "line 1 differs (35001 of 35001 lines differ; 1 lines against 35001 expected)\n"
       "  actual:   \"\"\n  expected: \"L1\\r\""},
  };
  for (const Case& c : cases) {
    const ::testing::AssertionResult r = SameLines(c.actual, drawing);
    EXPECT_FALSE(r) << c.what;
    EXPECT_EQ(std::string(r.message()), c.message) << c.what;
  }
  EXPECT_TRUE(SameLines(drawing, drawing));
  EXPECT_TRUE(SameLines("", ""));
}

// A line longer than 200 characters is shown cut, so that one long line does
// not fill the log.
TEST(SameLines, ALongLineIsShownCut) {
  const std::string longLine(300, 'a');
  const ::testing::AssertionResult r = SameLines(longLine + "b", longLine);
  EXPECT_EQ(std::string(r.message()), "line 1 differs (1 of 1 lines differ; 1 lines against 1 expected)\n  actual:   \"" +
                                          std::string(200, 'a') + "\"...\n  expected: \"" + std::string(200, 'a') +
                                          "\"...");
}

}  // namespace
}  // namespace zeb
