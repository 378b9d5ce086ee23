#include "core/number_line.h"

#include <gtest/gtest.h>

#include "core/notice.h"

namespace zeb {
namespace {

const std::string kStray = "Có ký tự lạ ở dòng : ";
const std::string kParen = "Thiếu ( hoặc ) tại vị trí dòng : ";

struct Case {
  const char* line;
  std::vector<double> values;  // from the rules' first index
  int repeat;
  bool rejected;
  std::string rejection;  // why; the decoder itself shows nothing
};

std::vector<double> ValuesFrom(const DecodedNumberLine& d, int first) {
  return {d.values.begin() + first, d.values.end()};
}

void Check(const Case& c, const NumberLineRules& rules) {
  ScopedNoticeRecorder rec;
  const DecodedNumberLine d = DecodeNumberLine(c.line, rules);
  SCOPED_TRACE(std::string("line \"") + c.line + "\"");
  EXPECT_TRUE(d.converted) << d.unconvertible;
  ASSERT_GE(d.values.size(), static_cast<std::size_t>(rules.firstIndex));
  for (int i = 0; i < rules.firstIndex; ++i) EXPECT_EQ(d.values[i], 0.0);
  EXPECT_EQ(ValuesFrom(d, rules.firstIndex), c.values);
  EXPECT_EQ(d.DecodedRepeat, c.repeat);
  EXPECT_EQ(d.DecodeError, c.rejected);
  EXPECT_EQ(d.rejection, c.rejection);
  // The caller tells it, naming its file and line.
  EXPECT_TRUE(rec.notices.empty());
}

TEST(NumberLine, FrameProgramLinesGiveTheirValuesFromOneAndSayWhyALineIsRejected) {
  const Case cases[] = {
      {"3( 0.2 0.4 2*0.6 )", {0.2, 0.4, 0.6, 0.6}, 3, false, ""},
      {"0.2 0.4", {0.2, 0.4}, 1, false, ""},
      {"2*1.5", {1.5, 1.5}, 1, false, ""},
      {"3( 1 2", {}, 1, true, kParen},  // "(" without ")"
      {"1 2)", {}, 1, true, kParen},    // ")" without "("
      {"1,5 2", {}, 1, true, kStray},   // the comma is not a line character
      {"1 2a", {1}, 1, false, ""},      // the last character is not checked; "2a" gives nothing
      {"0*7 4", {4}, 1, false, ""},
      {"  1   2  ", {1, 2}, 1, false, ""},  // runs of blanks are one separator
      {"", {}, 1, false, ""},
  };
  for (const Case& c : cases) Check(c, kFrameNumberLine);
}

TEST(NumberLine, MemberProgramLinesGiveTheirValuesFromZeroAndSayWhyALineIsRejected) {
  const Case cases[] = {
      {"3 2.5 -1", {3, 2.5, -1}, 1, false, ""},
      {"2*0.5 1", {0.5, 0.5, 1}, 1, false, ""},
      {"0*7 4", {4}, 1, false, ""},
      {"-2*7 4", {4}, 1, false, ""},    // a negative repeat stores nothing either
      {"(1 2 3)", {1, 2, 3}, 1, false, ""},
      {"5(1 2 3)", {1, 2, 3}, 5, false, ""},
      {"1 2 x", {1, 2}, 1, false, ""},  // stray last character: the item is passed over
      {"1 x 2", {}, 1, true, kStray},
      {"1,5", {}, 1, true, kStray},
      {"(1 2", {}, 1, true, kParen},
      {"2(1 2) 3", {1}, 2, false, ""},  // the last character is taken as ")", so "2)" is passed over
      {"1\t2", {}, 1, false, ""},       // a TAB joins two numbers into one item that is neither
      {"+4 .5 6.", {4, 0.5, 6}, 1, false, ""},
      {"", {}, 1, false, ""},
  };
  for (const Case& c : cases) Check(c, kMemberNumberLine);
}

TEST(NumberLine, ALineOpeningWithAParenthesisNeedsItsCountUnderTheFrameRules) {
  // The member program reads "(" alone as "1("; the frame program reads an
  // empty count, which is no integer.
  EXPECT_EQ(DecodeNumberLine("(1 2)", kMemberNumberLine).values, (std::vector<double>{1, 2}));
  const DecodedNumberLine frame = DecodeNumberLine("(1 2)", kFrameNumberLine);
  EXPECT_FALSE(frame.converted);
  EXPECT_EQ(frame.unconvertible, "");
}

TEST(NumberLine, TextThatPassesTheCharacterTestsButIsNoNumberStopsTheLine) {
  struct Bad {
    const char* line;
    const char* unconvertible;
  };
  const Bad cases[] = {
      {"3 -", "-"},     {"1 . 2", "."},       {"1-2", "1-2"},  {"2.5*3 1", "2.5*3"},
      {"*3", "*3"},     {"2*3*4", "2*3*4"},   {"2*x", "2*x"},  {"1 (2 3)", "1 "},
      {"2*", "2*"},     {"99999999*1", "99999999*1"},  // more values than any line holds
  };
  for (const NumberLineRules& rules : {kFrameNumberLine, kMemberNumberLine}) {
    for (const Bad& c : cases) {
      ScopedNoticeRecorder rec;
      const DecodedNumberLine d = DecodeNumberLine(c.line, rules);
      EXPECT_FALSE(d.converted) << c.line;
      EXPECT_EQ(d.unconvertible, c.unconvertible) << c.line;
      // Nothing of the line is usable: no partial values.
      EXPECT_EQ(d.values.size(), static_cast<std::size_t>(rules.firstIndex)) << c.line;
      EXPECT_FALSE(d.DecodeError) << c.line;
      EXPECT_TRUE(rec.notices.empty()) << c.line;  // the caller reports it and ends its run
    }
  }
}

TEST(NumberLine, ALineHoldsAsManyValuesAsItWritesAndMissingPositionsReadAsZero) {
  const DecodedNumberLine d = DecodeNumberLine("45*2 7", kFrameNumberLine);
  ASSERT_EQ(d.values.size(), 47u);  // entry 0 unused, 45 twos, the 7: past the old 40
  EXPECT_EQ(d.Value(0), 0);
  EXPECT_EQ(d.Value(1), 2);
  EXPECT_EQ(d.Value(45), 2);
  EXPECT_EQ(d.Value(46), 7);
  EXPECT_EQ(d.Value(47), 0);
  EXPECT_EQ(d.Value(1000), 0);
}

TEST(NumberLine, CharacterClasses) {
  for (char c : std::string("+-.0123456789")) {
    EXPECT_TRUE(IsNumberChar(c)) << c;
    EXPECT_TRUE(IsLineChar(c)) << c;
  }
  for (char c : std::string("\t ()*")) {
    EXPECT_FALSE(IsNumberChar(c)) << c;
    EXPECT_TRUE(IsLineChar(c)) << c;
  }
  for (char c : std::string(",eE/xa\r\n")) EXPECT_FALSE(IsLineChar(c)) << c;
  EXPECT_TRUE(IsNumberToken(""));
  EXPECT_TRUE(IsNumberToken("-1.5"));
  EXPECT_FALSE(IsNumberToken("1e5"));
}

}  // namespace
}  // namespace zeb
