#include "core/typed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zeb {
namespace {

// Numbers as engineers here type them: the decimal comma is the point; a
// text that could be read two ways, or is no number, is never a value.
TEST(TypedNumber, DecimalCommaIsThePointAndNothingElseIsGuessed) {
  struct Case {
    const char* text;
    bool read;
    double value;
  } const cases[] = {
      {"3.3", true, 3.3},     {"3,3", true, 3.3},      {" 3,3 ", true, 3.3},   {"\t3.3", true, 3.3},
      {"-0,6", true, -0.6},   {"+1,5", true, 1.5},     {",5", true, 0.5},      {"5,", true, 5},
      {"1e5", true, 1e5},     {"1,5e3", true, 1500},   {"0", true, 0},         {"1000", true, 1000},
      {"", false, 0},         {"   ", false, 0},       {",", false, 0},        {".", false, 0},
      {"abc", false, 0},      {"3 3", false, 0},       {"3,3.0", false, 0},    {"1.000,5", false, 0},
      {"1,000,5", false, 0},  {"3,3 m", false, 0},     {"1e400", false, 0},    {"3..3", false, 0},
      {"0x10", false, 0},     {"nan", false, 0},       {"inf", false, 0},      {"--3", false, 0},
  };
  for (const Case& c : cases) {
    double v = -777;
    EXPECT_EQ(ReadTypedNumber(c.text, v), c.read) << '"' << c.text << '"';
    if (c.read) {
      EXPECT_DOUBLE_EQ(v, c.value) << '"' << c.text << '"';
    } else {
      EXPECT_EQ(v, -777) << '"' << c.text << '"';  // left as it was
    }
  }
}

TEST(TypedNumber, WholeNumbersOnlyForCounts) {
  int n = -1;
  EXPECT_TRUE(ReadTypedWhole(" 10 ", n));
  EXPECT_EQ(n, 10);
  for (const char* bad : {"", "10,0", "10.0", "1 0", "abc", "99999999999"}) {
    n = -1;
    EXPECT_FALSE(ReadTypedWhole(bad, n)) << bad;
    EXPECT_EQ(n, -1) << bad;
  }
}

}  // namespace
}  // namespace zeb
