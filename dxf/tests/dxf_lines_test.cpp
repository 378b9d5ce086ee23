#include "dxf/dxf_lines.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

namespace zeb {
namespace {

TEST(DxfLines, FixedRealsPadToTheirWidthAndNeverCut) {
  struct Case {
    double x;
    int width;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {12.5, 8, 3, "  12.500"},
      {3, 8, 5, " 3.00000"},
      {0, 8, 3, "   0.000"},
      {1234.5678, 8, 3, "1234.568"},   // rounded up at the fourth decimal
      {-0.25, 8, 5, "-0.25000"},       // the sign takes the last free column
      {0.35, 5, 3, "0.350"},           // F(5, 3) never pads
      {12.34, 5, 3, "12.340"},
      {123456.7891, 8, 3, "123456.789"},  // longer than the field: written whole
      {10.04 - 0.25, 3, 1, "9.8"},     // 9.79
      {10.04 + 0.25, 3, 1, "10.3"},    // 10.29
      {0, 3, 1, "0.0"},
      {2.5, 3, 0, "  3"},              // half away from zero
      {-2.5, 3, 0, " -3"},
  };
  for (const Case& c : cases) EXPECT_EQ(DxfFixed(c.x, c.width, c.decimals), c.text) << c.x;
}

TEST(DxfLines, CodesAndIntegersAreRightAlignedOrBareAndEveryLineEndsInCrLf) {
  std::string out = "kept";
  DxfLines(out).C(0).C(66).C(100).P(10).P(0).I(1, 6).I(4, 2).I(-12, 2).Text("").Text("2%%c16 a200");
  EXPECT_EQ(out,
            "kept"
            "  0\r\n 66\r\n100\r\n10\r\n0\r\n     1\r\n 4\r\n-12\r\n\r\n2%%c16 a200\r\n");
}

TEST(DxfLines, ShownWordsKeepAsciiAndEscapeEveryOtherCharacter) {
  // "Ả" is U+1EA2, "Ấ" U+1EA4, "Ø" U+00D8, "Đ" U+0110: each one escape,
  // whatever its number of UTF-8 bytes; "%%c" and "%%U" stay the DXF's own
  // codes.
  std::string out;
  DxfLines(out).Words("%%UBẢNG%%U").Words("TẤN. Ø2 ĐK").Words("2%%c16").Words("");
  EXPECT_EQ(out, "%%UB\\U+1EA2NG%%U\r\nT\\U+1EA4N. \\U+00D82 \\U+0110K\r\n2%%c16\r\n\r\n");
}

TEST(DxfLines, ADecimalCommaLocaleStillWritesAPoint) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
    GTEST_SKIP() << "no German locale installed";
  std::string out;
  DxfLines(out).F(1.5, 5, 3);
  const std::string fixed = DxfFixed(-1234.5, 3, 1);
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_EQ(out, "1.500\r\n");
  EXPECT_EQ(fixed, "-1234.5");
}

}  // namespace
}  // namespace zeb
