#include "framesheet/sheet_merge.h"

#include <algorithm>
#include <system_error>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "dxf/dxf_lines.h"
#include "framesheet/dxf_document.h"

namespace zeb {

namespace {

std::string Trimmed(const std::string& s) {
  std::string t = s;
  TrimBlanks(t);
  return t;
}

// Index of the code line "0" of the pair "0"/`value` at or after `from`
// (a code line); npos when there is none.
std::size_t FindPair(const std::vector<std::string>& lines, std::size_t from, const char* value) {
  for (std::size_t i = from; i + 1 < lines.size(); i += 2)
    if (Trimmed(lines[i]) == "0" && Trimmed(lines[i + 1]) == value) return i;
  return std::string::npos;
}

// Index of the code line "0" of the section named `name`; npos without one.
std::size_t FindSection(const std::vector<std::string>& lines, const char* name) {
  for (std::size_t i = FindPair(lines, 0, "SECTION"); i != std::string::npos;
       i = FindPair(lines, i + 2, "SECTION"))
    if (i + 3 < lines.size() && Trimmed(lines[i + 2]) == "2" && Trimmed(lines[i + 3]) == name) return i;
  return std::string::npos;
}

struct Sections {
  std::size_t blocks = 0, blocksEnd = 0, entities = 0, entitiesEnd = 0;
};

// Where a drawing's BLOCKS and ENTITIES sections begin and end (each end the
// code line of its "ENDSEC"); the drawing goes on to its end of file.
std::optional<Sections> Locate(const std::vector<std::string>& lines) {
  Sections s;
  s.blocks = FindSection(lines, "BLOCKS");
  if (s.blocks == std::string::npos) return std::nullopt;
  s.blocksEnd = FindPair(lines, s.blocks + 4, "ENDSEC");
  if (s.blocksEnd == std::string::npos) return std::nullopt;
  s.entities = FindSection(lines, "ENTITIES");
  if (s.entities == std::string::npos || s.entities < s.blocksEnd) return std::nullopt;
  s.entitiesEnd = FindPair(lines, s.entities + 4, "ENDSEC");
  if (s.entitiesEnd == std::string::npos || FindPair(lines, s.entitiesEnd + 2, "EOF") == std::string::npos)
    return std::nullopt;
  return s;
}

// Copies the pairs [from, to) of the section sheet, renumbering the block
// name (group 2) of a BLOCK head or a DIMENSION. A text or a layer that
// happens to hold "*D" is copied as it stands.
void CopyRenumbered(const std::vector<std::string>& lines, std::size_t from, std::size_t to, int offset,
                    std::vector<std::string>& out) {
  std::string entity;
  to = std::min(to, lines.size());
  for (std::size_t i = from; i < to; i += 2) {
    out.push_back(lines[i]);
    if (i + 1 >= lines.size()) break;
    const std::string code = Trimmed(lines[i]);
    std::string value = lines[i + 1];
    if (code == "0") entity = Trimmed(value);
    int number = 0;
    if (code == "2" && (entity == "BLOCK" || entity == "DIMENSION") && value.size() > 2 &&
        value.compare(0, 2, "*D") == 0 && ParseInt(value.substr(2), number) && number >= 0)
      value = "*D" + std::to_string(number + offset);
    out.push_back(value);
  }
}

}  // namespace

std::optional<std::vector<std::string>> MergeSectionSheet(const std::vector<std::string>& elevation,
                                                          const std::vector<std::string>& section,
                                                          int elevationBlockCount) {
  const std::optional<Sections> e = Locate(elevation), s = Locate(section);
  if (!e || !s) return std::nullopt;
  std::vector<std::string> out(elevation.begin(), elevation.begin() + static_cast<long>(e->blocksEnd));
  CopyRenumbered(section, s->blocks + 4, s->blocksEnd, elevationBlockCount, out);
  // The elevation's end of BLOCKS, its ENTITIES section up to its end, then
  // the section sheet's entities with the rest of its file.
  out.insert(out.end(), elevation.begin() + static_cast<long>(e->blocksEnd),
             elevation.begin() + static_cast<long>(e->entitiesEnd));
  CopyRenumbered(section, s->entities + 4, section.size(), elevationBlockCount, out);
  return out;
}

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text.append(l).append("\r\n");
  return text;
}

void ShowProgress(int percent) {
  Progress().SetLine(1, "Chuyển phần bảng thống kê thép ra file DXF ");
  Progress().SetPosition(percent);
}

}  // namespace

bool WriteFrameDrawing(FrameSheetRun& run) {
  std::string drawing = run.ElevationDrawing;
  if (!run.SectionSheetFile.empty()) {
    std::vector<std::string> section;
    if (!ReadAllLines(run.SectionSheetFile, section)) {
      ShowNotice("Không mở được tệp tin " + run.SectionSheetFile);
      return false;
    }
    ShowProgress(80);
    const std::optional<std::vector<std::string>> merged =
        MergeSectionSheet(SplitLines(run.ElevationDrawing), section, run.ElevationBlockCount);
    if (!merged) {
      ShowNotice("Tệp tin " + run.SectionSheetFile + " không phải bản vẽ DXF hoàn chỉnh.");
      return false;
    }
    ShowProgress(85);
    drawing = Joined(*merged);
    ShowProgress(90);
  }
  SetDrawnExtents(drawing);
  if (!WriteFileReplacing(run.ElevationFileName, drawing)) {
    ShowNotice("Không ghi được tệp tin " + run.ElevationFileName);
    return false;
  }
  if (!run.SectionSheetFile.empty()) {
    std::error_code ec;
    std::filesystem::remove(run.SectionSheetFile, ec);
    run.SectionSheetFile.clear();
  }
  return true;
}

}  // namespace zeb
