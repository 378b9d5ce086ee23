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

// "1,000" is 1 with a decimal comma and 1000 with English thousands
// grouping: a thousandfold apart, so a comma after a whole number of one to
// three digits (not starting with 0) and before exactly three more is
// refused rather than guessed. A comma no grouping could make is read.
TEST(TypedNumber, ACommaThatCouldGroupThousandsIsRefused) {
  for (const char* text : {"1,000", "12,500", "-2,500", "+100,250", " 1,000 ", "9,500"}) {
    double v = -777;
    EXPECT_FALSE(ReadTypedNumber(text, v)) << '"' << text << '"';
    EXPECT_EQ(v, -777) << '"' << text << '"';
  }
  struct Case {
    const char* text;
    double value;
  } const readable[] = {{"0,125", 0.125}, {"-0,600", -0.6}, {"1000,500", 1000.5}, {"1,0005", 1.0005},
                        {"1,00", 1.0},     {"12,5", 12.5},   {"1.000", 1.0}};
  for (const Case& c : readable) {
    double v = -777;
    EXPECT_TRUE(ReadTypedNumber(c.text, v)) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(v, c.value) << '"' << c.text << '"';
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
