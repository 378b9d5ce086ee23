#pragma once

// Frame drawing data files for the tests: the hand-written portal fixture and
// small files put together line by line, in a private folder per test
// program.

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/tests/golden.h"

namespace zeb {

inline std::filesystem::path FrameTestFolder(const std::string& name) {
  const std::filesystem::path d = std::filesystem::temp_directory_path() /
                                  ("zeb_framesheet_" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}

// Writes the lines with CR LF ends, as the main program writes its files.
inline void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& l : lines) out << l << "\r\n";
}

// A parameter file's "LOP VE" section as the main program writes it: scales
// 1:50 and 1:20, text height 2.5, the five layers (the bar layer's line type
// in lower case, as a hand-edited file may have it).
inline std::vector<std::string> LayerSectionLines() {
  return {"[KHUNG]", "Lop ve", "TLK=50 TLMC=20 KTC=2.5", "0 CONTINUOUS 7", "thep continuous 1",
          "text CONTINUOUS 3", "DEFPOINTS CONTINUOUS 7", "Gchan HIDDEN 9"};
}

// A fixture of framesheet/tests/data.
inline std::filesystem::path FrameFixture(const std::string& name) {
  return std::filesystem::path(ZEB_SOURCE_DIR) / "framesheet" / "tests" / "data" / name;
}

// Compares a written drawing with its golden file in the fixtures' "golden"
// folder; ZEB_WRITE_GOLDEN=1 writes the golden file instead, to be checked by
// hand before it is committed.
inline void ExpectFrameGolden(const std::string& text, const std::string& name) {
  ExpectGoldenText(text, FrameFixture("golden") / name);
}

inline std::filesystem::path PortalFixture() { return FrameFixture("portal1.slv"); }

// One beam of the data file: heading, level, ends, the section line, `rows`
// main-bar rows, no constructive bars, three stirrup zones, two supports.
inline std::vector<std::string> BeamLines(int n, const std::string& section = "1 0.300 0.600", int rows = 1) {
  std::vector<std::string> l = {"D" + std::to_string(n) + " 0 6 0.3 0.6", "dam 3.600", "0.000 3.600 6.000 3.600",
                                section, "tcl " + std::to_string(rows)};
  for (int j = 1; j <= rows; ++j) l.push_back(std::to_string(j) + " 16 0.000 6.000 2 1");
  for (const char* s : {"tct 0", "td 3", "4 6 0.000 1.500 100", "4 6 1.500 4.500 200", "4 6 4.500 6.000 100",
                        "Cot 2", "-0.110 0.000 0.110", "5.890 6.000 6.110"})
    l.push_back(s);
  l.push_back("ktd" + std::to_string(n));
  return l;
}

// One column stack of `segments` storeys of 3.6 m, one main-bar row, no ties.
inline std::vector<std::string> ColumnLines(int n, int segments = 1, const std::string& kind = "1") {
  std::vector<std::string> l = {"C" + std::to_string(n), "Cot" + std::to_string(n) + " 0.000 A " +
                                                            std::to_string(segments)};
  for (int i = 1; i <= segments; ++i)
    l.push_back(kind + " 0.220 0.300 " + std::to_string(3.6 * i - 0.6) + " " + std::to_string(3.6 * i) + " 0");
  for (const char* s : {"tcl 1", "5 16 0.000 3.600 4 1", "td 0"}) l.push_back(s);
  l.push_back("ktc" + std::to_string(n));
  return l;
}

// One row of a schedule file as the main program writes it: the mark in 9
// columns, the shape code and each length in 8, the diameter ending in
// column 49, the count in 8.
inline std::string TktRow(int mark, int shape, const std::vector<int>& lengths, int diameter, int count) {
  auto right = [](long v, std::size_t w) {
    std::string t = std::to_string(v);
    return std::string(t.size() < w ? w - t.size() : 0, ' ') + t;
  };
  std::string line = right(mark, 9) + right(shape, 8);
  for (int l : lengths) line += right(l, 8);
  return line + right(diameter, 8 * (4 - lengths.size())) + right(count, 8);
}

// A schedule file: the title right-aligned in 50 columns, the row count in 8,
// the rows.
inline std::vector<std::string> TktLines(const std::vector<std::string>& rows) {
  std::vector<std::string> l = {std::string(16, ' ') + "BANG THONG KE CHI TIET THEP KHUNG",
                                std::string(7, ' ') + std::to_string(rows.size())};
  l.insert(l.end(), rows.begin(), rows.end());
  return l;
}

// The portal's schedule: its main bars, stirrups and ties.
inline std::vector<std::string> PortalScheduleLines() {
  return TktLines({TktRow(1, 2, {6300, 300}, 16, 4), TktRow(2, 1, {3900}, 16, 8), TktRow(3, 4, {250, 550}, 6, 40)});
}

// A whole data file: title, the counts line as given, then the blocks.
inline std::vector<std::string> FrameFile(const std::string& counts,
                                          const std::vector<std::vector<std::string>>& blocks) {
  std::vector<std::string> l = {"Tep tin so lieu ve khung", counts};
  for (const auto& b : blocks) l.insert(l.end(), b.begin(), b.end());
  return l;
}

}  // namespace zeb
