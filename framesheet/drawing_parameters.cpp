#include "framesheet/drawing_parameters.h"

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"
#include "dxf/entities.h"

namespace zeb {

void SetDxfTableDefaults(FrameDrawingParameters& p) {
  p.BarCover = 0.05;
  p.LayerNames = {"", "0", "thep", "text", "DEFPOINTS", "Gchan", "ThepDai"};
  p.LayerLinetypes.assign(7, "CONTINUOUS");
  p.LayerLinetypes[0].clear();
  p.LayerColours = {0, 7, 1, 3, 7, 9, 6};
  p.LinetypeNames = {"", "CONTINUOUS", "HIDDEN"};
  p.LinetypeDescriptions = {"", "Solid line", "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --"};
  p.StyleNames = {"", "ROMANS", "ROMANC", "ROMAND", "STANDARD"};
  p.StyleFonts = {"", kDxfTextFont, kDxfTextFont, kDxfTextFont, kDxfTextFont};
  p.StyleBigFonts = {"", "", "", "", ""};
  p.StyleFlags = {0, 64, 0, 0, 64};
  p.StyleWidths = {0, 1.0, 0.8, 0.75, 0.75};
  p.DimStyleNames = {"", "CTVASK"};
  p.DimScale = {0, 1.0};
  p.DimArrowSize = {0, 1.5};
  p.DimTextHeight = {0, 3.0};
}

namespace {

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
  if (read.LayerCount() < 5) SetDxfTableDefaults(read);
  std::size_t i = at;  // index of the line last read; its number is i + 1
  auto next = [&](std::string& line) {
    if (++i >= lines.size()) return false;
    line = lines[i];
    TrimBlanks(line);
    return true;
  };
  auto fault = [&](const std::string& text) {
    ShowNotice("Tệp tin " + name + ", dòng " + std::to_string(i + 1) + ": không đọc được số \"" + text + "\".");
    return false;
  };
  auto ended = [&]() {
    ShowNotice("Tệp tin " + name + " kết thúc ở dòng " + std::to_string(lines.size()) + ": thiếu số liệu.");
    return false;
  };
  std::string line;
  if (!next(line)) return ended();
  const std::string frame = AfterEquals(TakeWord(line));
  if (!ParseInt(frame, read.FrameScale) || read.FrameScale <= 0) return fault(frame);
  const std::string section = AfterEquals(TakeWord(line));
  if (!ParseInt(section, read.SectionScale) || read.SectionScale <= 0) return fault(section);
  read.SectionScaleCopy = read.SectionScale;
  const std::string height = AfterEquals(line);
  if (!ParseDouble(height, read.TextHeight)) return fault(height);
  for (int k = 1; k <= 5; ++k) {
    if (!next(line)) return ended();
    read.LayerNames[k] = TakeWord(line);
    read.LayerLinetypes[k] = TakeWord(line);
    if (!ParseInt(line, read.LayerColours[k])) return fault(line);
  }
  p = read;
  return true;
}

}  // namespace zeb
