/*
 * Fills the drawing's tables with fixed values and lays the scales, text height and layers of a
 * text file over them. The reader works on a copy of the caller's parameters and assigns it back
 * as its last step, so a failure part way changes nothing. Its lambdas share one line index: one
 * advances it, the others parse a value and turn a bad one into a notice and a false that goes
 * straight out.
 */
#include "framesheet/drawing_parameters.h"

#include <type_traits>

#include "core/files.h"
#include "core/notice.h"
#include "core/readable_text.h"
#include "core/text.h"
#include "dxf/entities.h"
#include "framesheet/data_lines.h"

namespace zeb {

// Entry k of one layer vector belongs with entry k of the others, and likewise for the styles,
// line types and dimension styles. The counts come from the name vectors alone, so a new name
// needs a value in its sibling vectors too.
void SetDxfTableDefaults(FrameDrawingParameters& p) {
  p.BarCover = 0.05;
  p.LayerNames = {"", "0", "thep", "text", "DEFPOINTS", "Gchan", "ThepDai"};
  p.LayerLinetypes.assign(7, "CONTINUOUS");
  p.LayerLinetypes[0].clear();
  p.LayerColours = {0, 7, 1, 3, 7, 9, 6};
  // WriteLtypeTable looks for the exact name HIDDEN to write the dashes; under another spelling
  // the type would go out as a solid line.
  p.LinetypeNames = {"", "CONTINUOUS", "HIDDEN"};
  p.LinetypeDescriptions = {"", "Solid line", "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --"};
  p.StyleNames = {"", "ROMANS", "ROMANC", "ROMAND", "STANDARD"};
  p.StyleFonts = {"", kDxfTextFont, kDxfTextFont, kDxfTextFont, kDxfTextFont};
  p.StyleBigFonts = {"", "", "", "", ""};
  p.StyleFlags = {0, 64, 0, 0, 64};
  p.StyleWidths = {0, 1.0, 0.8, 0.75, kPlainTextWidth};
  p.DimStyleNames = {"", "CTVASK"};
  p.DimScale = {0, 1.0};
  p.DimArrowSize = {0, 1.5};
  p.DimTextHeight = {0, 3.0};
}

namespace {

// Scales and text heights (mm of the sheet) that a drawing can use.
constexpr double kMaxScale = 1000;
constexpr double kMinTextHeight = 0.5;
constexpr double kMaxTextHeight = 50;

// The text up to the first blank of `line`, which loses it and the blank
// and is trimmed again.
std::string TakeWord(std::string& line) {
  const std::size_t blank = line.find(' ');
  std::string word = line.substr(0, blank);
  line = blank == std::string::npos ? std::string() : line.substr(blank + 1);
  TrimBlanks(line);
  return word;
}

// What follows the first "=" of a word (the whole word without one), trimmed.
std::string AfterEquals(const std::string& word) {
  const std::size_t eq = word.find('=');
  std::string value = eq == std::string::npos ? word : word.substr(eq + 1);
  TrimBlanks(value);
  return value;
}

}  // namespace

bool ReadLayerSection(FrameDrawingParameters& p, const std::filesystem::path& file) {
  const std::string name = file.string();
  std::vector<std::string> lines;
  if (!ReadAllLines(file, lines)) {
    ShowNotice("Không mở được tệp tin " + name);
    return false;
  }
  std::size_t at = 0;
  while (at < lines.size() && TrimmedUpper(lines[at]) != "LOP VE") ++at;
  // A header on the last line counts as no section: nothing follows it.
  if (at + 1 >= lines.size()) {
    ShowNotice("Không thấy phần số liệu lớp vẽ .");
    return false;
  }
  FrameDrawingParameters read = p;
  // Parameters not filled yet have empty vectors and a count of -1, while the loop below writes to
  // entries 1 to 5. A set with five layers or more keeps its tables.
  if (read.LayerCount() < 5) SetDxfTableDefaults(read);
  std::size_t i = at;  // index of the line last read; its number is i + 1
  auto next = [&](std::string& line) {
    if (++i >= lines.size()) return false;
    line = lines[i];
    TrimBlanks(line);
    return true;
  };
  auto fail = [&](const std::string& what) {
    ShowNotice("Tệp tin " + name + ", dòng " + std::to_string(i + 1) + ": " + what + ".");
    return false;
  };
  auto fault = [&](const std::string& text) { return fail("không đọc được số \"" + ReadableText(text) + "\""); };
  // A number that is read and lies in lo .. hi.
  auto number = [&](const std::string& text, auto& value, double lo, double hi, std::string_view what) {
    double x = 0;
    if (!ParseDouble(text, x)) return fault(text);
    // Written as a negated range test so that a NaN, which fails both comparisons, is refused too.
    if (!(x >= lo && x <= hi)) return fail(OutOfRangeText(what, x, lo, hi));
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>, int>) {
      if (!ParseInt(text, value)) return fault(text);
    } else {
      value = x;
    }
    return true;
  };
  auto word = [&](std::string& line, std::string& out, std::string_view what) {
    out = TakeWord(line);
    return IsPrintableText(out) || fail(std::string(what) + " \"" + ReadableText(out) + "\" không đọc được");
  };
  auto ended = [&]() {
    ShowNotice("Tệp tin " + name + " kết thúc ở dòng " + std::to_string(lines.size()) + ": thiếu số liệu.");
    return false;
  };
  std::string line;
  if (!next(line)) return ended();
  // The || runs from left to right, so a word is gone from the line before the next is taken:
  // "a=50 b=25 c=2.5" gives 50, 25 and 2.5. The last number gets the whole rest of the line.
  if (!number(AfterEquals(TakeWord(line)), read.FrameScale, 1, kMaxScale, "tỷ lệ") ||
      !number(AfterEquals(TakeWord(line)), read.SectionScale, 1, kMaxScale, "tỷ lệ") ||
      !number(AfterEquals(line), read.TextHeight, kMinTextHeight, kMaxTextHeight, "chiều cao chữ"))
    return false;
  read.SectionScaleCopy = read.SectionScale;
  for (int k = 1; k <= 5; ++k) {
    if (!next(line)) return ended();
    if (!word(line, read.LayerNames[k], "tên lớp") || !word(line, read.LayerLinetypes[k], "tên kiểu đường") ||
        !number(line, read.LayerColours[k], 1, 255, "màu"))
      return false;
  }
  p = read;
  return true;
}

}  // namespace zeb
