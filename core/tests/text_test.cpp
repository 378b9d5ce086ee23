#include "core/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zeb {
namespace {

using Strings = std::vector<std::string>;

TEST(TrimBlanks, OnlyTheBlankIsTrimmed) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"  a b  ", "a b"}, {"    ", ""}, {"", ""}, {"\ta b\t", "\ta b\t"}, {" \tx ", "\tx"}, {"x", "x"},
  };
  for (auto& c : cases) {
    std::string s = c.in;
    TrimBlanks(s);
    EXPECT_EQ(s, c.out) << "[" << c.in << "]";
  }
}

TEST(UpperText, OnlyAsciiLettersChange) {
  std::string s = "tải trọng đứng q=1.5 kN/m Ưu";
  UpperText(s);
  EXPECT_EQ(s, "TảI TRọNG đứNG Q=1.5 KN/M ƯU");
  EXPECT_EQ(TrimmedUpper("  load 1  "), "LOAD 1");
}

TEST(UpperText, EveryByteValueAtEveryPlaceOfALine) {
  // Lines are upper-cased several bytes at a time: each byte value, at each
  // place of lines of several lengths, must come out as the one-byte rule
  // gives it ('`' and '{' border the small letters; UTF-8 bytes such as 0xE1
  // carry the bits of 'a' under their high bit).
  for (std::size_t length = 1; length <= 19; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string s(length, 'q');
        s[at] = static_cast<char>(byte);
        UpperText(s);
        const char expected = byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 32) : static_cast<char>(byte);
        ASSERT_EQ(s[at], expected) << "byte " << byte << " at " << at << " of " << length;
        for (std::size_t k = 0; k < length; ++k) {
          if (k != at) {
            ASSERT_EQ(s[k], 'Q') << "byte " << byte << " at " << at << " of " << length;
          }
        }
      }
    }
  }
}

TEST(TakeWordAfterKey, WordEndsAtBlankAndTrimmedFormSkipsBlanks) {
  struct Case {
    std::string line, plain, trimmed;
  } cases[] = {
      {"NAME=B1 SH=R", "B1", "B1"},
      {"NAME= B1", "", "B1"},
      {"SH=R NAME=C30", "C30", "C30"},
      {"NOKEY here", "", ""},
      {"NAME=", "", ""},
      {"X NAME=A NAME=B", "A", "A"},  // first occurrence
  };
  for (auto& c : cases) {
    EXPECT_EQ(TakeWordAfterKey("NAME=", c.line), c.plain) << c.line;
    EXPECT_EQ(TakeTrimmedWordAfterKey("NAME=", c.line), c.trimmed) << c.line;
  }
}

TEST(LineStartsWith, TrimsAndUpperCasesTheLine) {
  EXPECT_TRUE(LineStartsWith("   c comment", "C"));
  EXPECT_TRUE(LineStartsWith("thietke", "THIETKE"));
  EXPECT_FALSE(LineStartsWith("  x c", "C"));
  EXPECT_FALSE(LineStartsWith("", "C"));
}

// The line searches compare in place; each answer is the one the trimmed,
// upper-cased copy of the line gives.
TEST(LineEquals, AnswersAsTheTrimmedUpperCasedCopy) {
  const std::string lines[] = {"FRAME", "  frame  ", "Frame Section", "FRAMES", "FRAM", " f r a m e", "",
                               "   ", "xframe", "c frame", "\tFRAME", "Đ frame", "frame\r", "SHELL SECTION",
                               "SET ", " set  ", "set"};
  const std::string keys[] = {"FRAME", "FRAME SECTION", "SECTION", "SHELL", "C", "Đ FRAME", "", "SET ", " FRAME"};
  for (const std::string& line : lines) {
    const std::string copy = TrimmedUpper(line);
    for (const std::string& key : keys) {
      SCOPED_TRACE("[" + line + "] [" + key + "]");
      EXPECT_EQ(LineEquals(line, key), copy == key);
      EXPECT_EQ(LineContains(line, key), copy.find(key) != std::string::npos);
      EXPECT_EQ(LineStartsWith(line, key), copy.starts_with(key));
    }
  }
  EXPECT_TRUE(LineEquals("  frame ", "FRAME"));
  EXPECT_TRUE(LineContains(" the frame section", "FRAME SECTION"));
  EXPECT_FALSE(LineContains("frame sectio", "FRAME SECTION"));
  EXPECT_FALSE(LineEquals("frame", "frame"));  // keys are given upper-case
  EXPECT_FALSE(LineContains("a frame", "frame"));
  EXPECT_TRUE(LineContains("a [frame]", "[FRAME]"));
}

TEST(SplitFields, FixedCountWithMissingAndEmptyFields) {
  struct Case {
    std::string line;
    char sep;
    int count;
    Strings fields;  // entries 0..count
  } cases[] = {
      {"a, b ,c", ',', 3, {"", "a", "b", "c"}},
      {"a,b", ',', 3, {"", "a", "", ""}},  // missing separator: b is lost
      {"a,,c", ',', 3, {"", "a", "", "c"}},
      {"a,b,c,d", ',', 3, {"", "a", "b", "c,d"}},  // the rest stays in the last field
      {"  1   2  3 ", ' ', 3, {"", "1", "2", "3"}},  // runs of blanks are one separator
      {"x", ',', 1, {"", "x"}},
      {"  whole line ", ',', 0, {"whole line"}},
      {"", ',', 2, {"", "", ""}},
      {"1;2;3", ',', 2, {"", "", ""}},
      {"1 2   ", ' ', 3, {"", "1", "", ""}},  // trailing blanks separate nothing
      {"a ,b  ", ',', 2, {"", "a", "b"}},
      {"  0.5 -1 2 3 4 5 6  7 ", ' ', 7, {"", "0.5", "-1", "2", "3", "4", "5", "6  7"}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(SplitFields(c.line, c.sep, c.count), c.fields) << c.line;
  }
}

TEST(SplitCountedFields, NonEmptyTrimmedPiecesOnly) {
  struct Case {
    std::string line;
    char sep;
    Strings pieces;  // entries 1..n
  } cases[] = {
      {"a,,b,", ',', {"a", "b"}},
      {",a", ',', {"a"}},
      {"", ',', {}},
      {"     ", ',', {}},
      {"    ", ' ', {}},
      {" 1  2   3.5 ", ' ', {"1", "2", "3.5"}},
      {" a , b ", ',', {"a", "b"}},
      {", , ,", ',', {}},
      {"tầng 1,tầng 2", ',', {"tầng 1", "tầng 2"}},
  };
  for (auto& c : cases) {
    CountedFields got = SplitCountedFields(c.line, c.sep);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], "");
    EXPECT_EQ(Strings(got.begin() + 1, got.end()), c.pieces) << "[" << c.line << "]";
  }
  // A long line: no limit on the number of pieces.
  std::string many;
  for (int i = 0; i < 70000; ++i) many += "1 ";
  EXPECT_EQ(SplitCountedFieldsWide(many, ' ').size(), 70001u);
}

TEST(SplitToWordTable, LikeSplitFieldsInAFixedTable) {
  WordTable t = SplitToWordTable("a,b,c", ',', 2);
  ASSERT_EQ(t.size(), 201u);
  EXPECT_EQ(t[1], "a");
  EXPECT_EQ(t[2], "b,c");
  EXPECT_EQ(t[3], "");
  EXPECT_EQ(SplitToWordTable("a", ',', 3)[1], "");
}

TEST(IsBlockKeyword, BeginningsAndTheResultMark) {
  struct Case {
    std::string line;
    bool block;
  } cases[] = {
      {"load 1 dead", true},
      {"LOADS", true},
      {"  LOAD", false},  // not trimmed
      {"xx END OF LATEST ANALYSIS RESULT xx", true},
      {"DAMPING", true},
      {"SET", false},  // "SET " needs its blank
      {"SET 1", true},
      {"THIETKE", true},
      {"KETTHUC", false},
      {"KET THUC", true},
      {"TKVACHBTCT", true},
      {"J O I N T   R E A C T I O N S", true},
      {"J O I N T  R E A C T I O N S", false},
      {" S H E L L     E L E M E N T   J O I N T   F O R C E S", true},
      {"1 2 3", false},
      {"", false},
      {"c joints", false},
      {"joints", true},
  };
  for (auto& c : cases) EXPECT_EQ(IsBlockKeyword(c.line), c.block) << "[" << c.line << "]";
}

// Lines are compared only with the keywords of their first letter: each
// letter in either case, a keyword's own leading blank, lines that only
// resemble a keyword, and the result mark anywhere in a line in any case.
TEST(IsBlockKeyword, EachFirstLetterInEitherCase) {
  struct Case {
    std::string line;
    bool block;
  } cases[] = {
      {"frame section", true},
      {"Shell", true},
      {"sHELL SECTION", true},
      {"combo", true},
      {"cOT 1", true},
      {"vach", true},
      {"gROUP", false},
      {"g l o b a l   f o r c e   b a l a n c e", true},
      {"pdelta", true},
      {"Restraint", true},
      {"ENVELOPE", true},
      {"end", true},
      {"E", false},
      {"EN", false},
      {"s h e l l     e l e m e n t   j o i n t   f o r c e s", true},
      {" SHELL", false},
      {" s h e l l     e l e m e n t   j o i n t   f o r c e s", true},
      {" FRAME", false},
      {"\tFRAME", false},
      {"Đ NUT", false},
      {"9 FRAME", false},
      {" 1 J=1,401 SEC=COL NSEG=10 ANG=0", false},
      {" 1 X=6.00000 Y=5.00000 Z=3.00000", false},
      {" 1 J=1,2 end of latest analysis result", true},
      {"12345End Of Latest Analysis Result", true},
      {"* END OF LATEST ANALYSIS RESULTS *", true},
      {"1 END OF LATEST ANALYSIS RESUL", false},
      {"1 END  OF LATEST ANALYSIS RESULT", false},
      {"1 ENDOF LATEST ANALYSIS RESULT", false},
  };
  for (auto& c : cases) EXPECT_EQ(IsBlockKeyword(c.line), c.block) << "[" << c.line << "]";
}

TEST(Columns, CountCharactersNotBytes) {
  EXPECT_EQ(CharCount("Mác"), 3u);
  EXPECT_EQ(PadLeft("Mác", 6), "   Mác");
  EXPECT_EQ(PadRight("Ø10", 5), "Ø10  ");
  EXPECT_EQ(PadLeft("toolong", 3), "toolong");
  EXPECT_EQ(CharSlice("ĐĐab cd", 1, 3), "Đab");
  EXPECT_EQ(CharSlice("ab", 1, 10), "b");
  EXPECT_EQ(CharSlice("ab", 5, 10), "");
}

TEST(FloatToField, RoundsHalfAwayFromZeroOnEighteenDigits) {
  struct Case {
    int decimals;
    double x;
    std::string text;
  } cases[] = {
      {2, 0.125, "0.13"},
      {0, 2.5, "3"},
      {0, -2.5, "-3"},
      {3, -0.0001, "-0.000"},
      {2, -0.001, "-0.00"},
      {2, 1234.5, "1234.50"},
      {2, 0.0, "0.00"},
      {2, -0.0, "0.00"},
      {0, 0.4999, "0"},
      {1, 9.96, "10.0"},
      {0, 99.5, "100"},
      {2, 2.675, "2.67"},  // the double is 2.67499999...
      {2, 1.005, "1.00"},  // likewise below the half
      {3, 1e-20, "0.000"},
      {4, 123456789.12345, "123456789.1234"},  // the double is ...1234499961
      {2, 1e20, "100000000000000000000.00"},
      {0, 123456789012345678901234.0, "123456789012345686000000"},  // ...5685803008: 18 digits, then zeros
      {2, 2e36, "2.00E+36"},
      {1, -1.5e40, "-1.5E+40"},
      {2, std::nan(""), "NAN"},
      {2, -HUGE_VAL, "-INF"},
  };
  for (auto& c : cases) EXPECT_EQ(FloatToField(c.decimals, c.x), c.text) << c.x << " / " << c.decimals;
}

TEST(FloatToField, SingleIsWidenedExactly) {
  EXPECT_EQ(FloatToFieldSingle(10, 0.1f), "0.1000000015");
  EXPECT_EQ(FloatToFieldSingle(2, 65.0f), "65.00");
}

TEST(GeneralNumberText, FifteenDigitsNoTrailingZerosExponentAtTheEnds) {
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {1200, "1200"},
      {0.5, "0.5"},
      {2.4 * 3 * 2 / 1000, "0.0144"},  // the double is 0.014399999999999998
      {1234.5, "1234.5"},
      {7.0, "7"},
      {-0.0, "0"},
      {0.00001, "0.00001"},
      {0.000001, "1E-6"},
      {-1.5e-7, "-1.5E-7"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {1.5e20, "1.5E20"},
      {99999999999999.99, "100000000000000"},  // rounds up into a new decade
      {2.0 / 3.0, "0.666666666666667"},
  };
  for (const auto& c : cases) EXPECT_EQ(GeneralNumberText(c.x), c.text) << c.x;
}

TEST(ReadEditFloat, WholeTextMustConvert) {
  struct Case {
    std::string text;
    bool ok;
    float value;
  } cases[] = {
      {"1.5e2", true, 150.0f}, {"1,5", false, 0},   {"1.5 ", false, 0},  {".", true, 0.0f},
      {"  -2.25", true, -2.25f}, {"+3", true, 3.0f}, {"5.", true, 5.0f},  {".5", true, 0.5f},
      {"1E-2", true, 0.01f},   {"1e", false, 0},    {"e5", false, 0},    {"-", false, 0},
      {"1.2.3", false, 0},     {"abc", false, 0},   {"\t1", false, 0},   {"1e40", false, 0},
      {"1e-60", true, 0.0f},   {"3.4e38", true, 3.4e38f},
  };
  for (auto& c : cases) {
    float v = -999.0f;
    EXPECT_EQ(ReadEditFloat(c.text, v), c.ok) << "[" << c.text << "]";
    if (c.ok) {
      EXPECT_EQ(v, c.value) << "[" << c.text << "]";
    }
  }
  float keep = 7.0f;
  EXPECT_FALSE(ReadEditFloat("", keep));
  EXPECT_EQ(keep, 7.0f);
  float single = 0;
  ASSERT_TRUE(ReadEditSingle("0.1", single));
  EXPECT_EQ(single, 0.1f);
}

TEST(ReadEditSmallInt, RefusesWhatDoesNotFitSixteenBits) {
  struct Case {
    std::string text;
    bool ok;
    int value;
  } cases[] = {
      {"$10", true, 16},       {"0x1F", true, 31},     {"X10", true, 16},     {"-$10", true, -16},
      {"  42", true, 42},      {"+7", true, 7},        {"32767", true, 32767}, {"-32768", true, -32768},
      {"32768", false, 0},     {"70000", false, 0},    {"$FFFF", false, 0},   {"-32769", false, 0},
      {"12 ", false, 0},       {"1.0", false, 0},      {"$", false, 0},       {"-", false, 0},
      {"99999999999999", false, 0}, {"0x", false, 0},  {"$1G", false, 0},
  };
  for (auto& c : cases) {
    std::int16_t v = 123;
    EXPECT_EQ(ReadEditSmallInt(c.text, v), c.ok) << "[" << c.text << "]";
    if (c.ok) {
      EXPECT_EQ(v, c.value) << "[" << c.text << "]";
    } else {
      EXPECT_EQ(v, 123) << "a refused number leaves the value: [" << c.text << "]";
    }
  }
}

TEST(ParseNumbers, DataFileNumbers) {
  double d = 0;
  EXPECT_TRUE(ParseDouble("210000.00", d));
  EXPECT_EQ(d, 210000.0);
  EXPECT_TRUE(ParseDouble("-1.25E+03", d));
  EXPECT_EQ(d, -1250.0);
  EXPECT_FALSE(ParseDouble("", d));
  EXPECT_FALSE(ParseDouble("1,5", d));
  // The forms the analysis programs print, each checked against the value
  // the number means; the number is read in place, not copied first.
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"5.", true, 5.0},           {".5", true, 0.5},         {"-.25", true, -0.25},
      {"1.E2", true, 100.0},       {"+1e+2", true, 100.0},    {"  7", true, 7.0},
      {".", true, 0.0},            {"-.E3", true, 0.0},       {"1e-400", true, 0.0},
      {"0.1", true, 0.1},          {"1e400", false, 0},       {"e5", false, 0},
      {"1e", false, 0},            {"1.5 ", false, 0},        {"--1", false, 0},
      {"0x10", false, 0},          {"inf", false, 0},         {"1.2.3", false, 0},
  };
  for (const auto& c : cases) {
    double v = -99;
    EXPECT_EQ(ParseDouble(c.text, v), c.ok) << "[" << c.text << "]";
    if (c.ok) {
      EXPECT_EQ(v, c.value) << "[" << c.text << "]";
    }
  }
  // Forms that begin with a digit: the whole text must be the number.
  const struct {
    const char* text;
    bool ok;
    double value;
  } digitFirst[] = {
      {"12e-3", true, 0.012},  {"0007", true, 7.0},  {"3.", true, 3.0},      {"-2.5E-3", true, -0.0025},
      {"1e308", true, 1e308},  {"1e309", false, 0},  {"7x", false, 0},       {"1e+", false, 0},
      {"1.5e", false, 0},      {"1.5e3.5", false, 0}, {"4-", false, 0},      {"2 3", false, 0},
  };
  for (const auto& c : digitFirst) {
    double v = -99;
    EXPECT_EQ(ParseDouble(c.text, v), c.ok) << "[" << c.text << "]";
    if (c.ok) {
      EXPECT_EQ(v, c.value) << "[" << c.text << "]";
    }
  }
  EXPECT_TRUE(ParseDouble("-0", d));
  EXPECT_TRUE(std::signbit(d));
  EXPECT_TRUE(ParseDouble("-.", d));
  EXPECT_TRUE(std::signbit(d)) << "a minus sign on zero is kept";
  int i = 0;
  EXPECT_TRUE(ParseInt("-12", i));
  EXPECT_EQ(i, -12);
  EXPECT_TRUE(ParseInt("+12", i));
  EXPECT_FALSE(ParseInt("+-1", i));
  EXPECT_FALSE(ParseInt("1.0", i));
  EXPECT_FALSE(ParseInt("99999999999", i));
}

// Plain decimals are read to the nearest double, as the compiler reads the
// same literal: at and beyond the 2^53 of exact whole numbers, with up to 22
// fraction digits and past them, with halfway cases and trailing zeros.
TEST(ParseNumbers, DecimalsReadToTheNearestDouble) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"0.1", 0.1},
      {"0.3", 0.3},
      {"3.00000", 3.0},
      {"6.12345", 6.12345},
      {"-245.67891", -245.67891},
      {"123456789012345.678", 123456789012345.678},
      {"9007199254740991", 9007199254740991.0},     // 2^53 - 1, exact
      {"9007199254740992", 9007199254740992.0},     // 2^53
      {"9007199254740993", 9007199254740993.0},     // halfway: to even, 2^53
      {"9007199254740995", 9007199254740995.0},     // halfway: to even, 2^53 + 4
      {"900719925474099.3", 900719925474099.3},
      {"0.1234567890123456789012", 0.1234567890123456789012},    // 22 fraction digits
      {"0.12345678901234567890123", 0.12345678901234567890123},  // 23
      {"1.0000000000000000000000000", 1.0},
      {"0.000000000000000000000001", 1e-24},
      {"00000000000000000000000012.5", 12.5},
      {"2.5e0", 2.5},
      {"0.30000000000000004", 0.30000000000000004},
      {"-0.0", -0.0},
  };
  for (const auto& c : cases) {
    double v = -99;
    ASSERT_TRUE(ParseDouble(c.text, v)) << "[" << c.text << "]";
    EXPECT_EQ(std::memcmp(&v, &c.value, sizeof v), 0) << "[" << c.text << "] gives " << v;
    double fields[2] = {};
    ASSERT_TRUE(ParseSingleFields(std::string(c.text) + " 1", 2, fields)) << "[" << c.text << "]";
    EXPECT_EQ(std::memcmp(&fields[0], &c.value, sizeof v), 0) << "[" << c.text << "] in a line";
  }
}

TEST(ParseSingleFields, AsTheSplitFieldsReadOneByOne) {
  // Each line read at once must give what cutting it with SplitFields and
  // reading each field with ParseSingle gives: the same numbers, to the bit,
  // or the same refusal.
  const char* lines[] = {
      "   0.000   -10.000     1.500     0.250     0.000    -0.700    -1.000",
      "0.5 -1 2 3 4 5 6   ",
      "+1 2e3 3E-2 -.5 5. .25 -7",
      "1 2 3 4 5 6 7  8",       // the rest is the last field
      "1 2 3",                  // fields missing
      "1 2 3 4 5 6",
      "1.5x 2 3 4 5 6 7",
      "1 2 1e400 4 5 6 7",      // beyond any real
      "1 2 3.5e38 4 5 6 1e39",  // beyond the single range
      "1 2 3 4 5 6 3.5e38",
      "1 2 3 4 5 6 1e-400",     // reads as zero
      "1e 2 3 4 5 6 7",
      "- 1 2 3 4 5 6 7",
      "1\t2 3 4 5 6 7 8",
      "1 2 3 4 5 6 .",
      "",
      "       ",
      "1 2 3 4 5 6 7x",
      "9 8 7 6 5 4 +-3",
  };
  for (const char* line : lines) {
    const FixedFields fields = SplitFields(line, ' ', 7);
    double expected[7] = {};
    bool expectedOk = true;
    for (int k = 1; k <= 7 && expectedOk; ++k) expectedOk = ParseSingle(fields[static_cast<std::size_t>(k)], expected[k - 1]);
    double got[7] = {};
    ASSERT_EQ(ParseSingleFields(line, 7, got), expectedOk) << "[" << line << "]";
    if (!expectedOk) continue;
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(std::memcmp(&got[k], &expected[k], sizeof(double)), 0) << "[" << line << "] field " << k + 1;
    }
  }
  double one[1] = {};
  EXPECT_TRUE(ParseSingleFields("  -2.5  ", 1, one));
  EXPECT_EQ(one[0], -2.5);
}

// Older files hold their Vietnamese in the 8-bit VN3 code page; a text is
// taken for UTF-8 only when every sequence is well-formed UTF-8.
TEST(CodePages, Vn3TextIsToldFromUtf8AndTurnedIntoIt) {
  const struct {
    const char* bytes;
    bool utf8;
    const char* text;
  } cases[] = {
      {"TENCT=Nha 1", true, "TENCT=Nha 1"},
      {"Nhà ở", true, "Nhà ở"},
      {"Nh\xB5 \xEB", false, "Nhà ở"},  // VN3: à B5, ở EB
      {"\xA7\xB5 N\xBD" "ng", false, "Đà Nẵng"},  // Đ A7, ẵ BD
      {"\xC3", false, nullptr},         // a lead byte without its follower
      {"\xC0\x80", false, nullptr},     // an overlong 0
      {"\xED\xA0\x80", false, nullptr}, // a surrogate half
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.bytes;
    if (c.text != nullptr) {
      EXPECT_EQ(TextFromVn3OrUtf8(c.bytes), c.text) << c.bytes;
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// One line of VN3 in a UTF-8 text (a name typed in another program) is
// read as VN3 alone; the UTF-8 lines around it stay as they are.
TEST(CodePages, EachLineIsReadInItsOwnCodePage) {
  EXPECT_EQ(TextFromVn3OrUtf8("Nhà làm việc\r\nK\xFC s\xAD\r\nĐà Nẵng"), "Nhà làm việc\r\nKỹ sư\r\nĐà Nẵng");
  EXPECT_EQ(TextFromVn3OrUtf8("Nh\xB5\nA\nK\xFC"), "Nhà\nA\nKỹ");
  EXPECT_EQ(TextFromVn3OrUtf8("Nhà"), "Nhà");
}

}  // namespace
}  // namespace zeb
