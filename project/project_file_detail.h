#pragma once

// What the readers and writers of the project file's blocks share: the line
// end, the grade and rebar-group names, the reading of the file into lines
// and the finding of a block in them. Private to project/; the one public
// header is project/project_file.h.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace zeb::project_file_detail {

inline constexpr const char* kEol = "\r\n";

inline constexpr std::array<const char*, 9> kGrades5574 = {
    "", "150", "200", "250", "300", "350", "400", "500", "600"};
inline constexpr std::array<const char*, 16> kClasses356 = {
    "",      "B3.5",  "B5.0",  "B7.5",  "B10.0", "B12.5", "B15.0", "B20.0",
    "B25.0", "B30.0", "B35.0", "B40.0", "B45.0", "B50.0", "B55.0", "B60.0"};
inline constexpr std::array<const char*, 9> kRebarGroups = {
    "", "AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};

bool IsConcreteCode(int code);
bool Is356Code(int code);

// A name as one line: every line break becomes a blank.
std::string OneLine(const std::string& s);

// The position of the first line at or after `from` whose first word is
// keyword; lines.size() when none.
std::size_t FindBlock(const std::vector<std::string>& lines, std::string_view keyword, std::size_t from = 0);

// True for a line that opens a block of this file or of an analysis file, or
// closes the file: the end of any block's rows.
bool EndsRows(const std::string& trimmedUpper);

bool IsComment(const std::string& trimmedUpper);

// A number read from the file as a single; 0 for one beyond the single
// range, which no setting can hold.
float Single(double v);

// Splits text at commas into `count` pieces (missing pieces are empty).
std::vector<std::string> CommaPieces(std::string_view text, int count);

// A setting as the file writes it.
std::string Num(float v);

// How a project file read ends. A file the program wrote closes with
// KETTHUC and a line end; one cut short (a crash, a full disk, a copy broken
// off) has no KETTHUC, and its last line, when it has no line end, is only
// a part of a line: it is left out, so a half line never gives a member half
// its settings (a cover of 0, say).
struct FileEnd {
  bool closed = false;   // a KETTHUC line is there
  bool cutLine = false;  // the last line was cut and left out
  std::size_t lastLine = 0;  // the number of the file's last line, whole or cut
};

// Reads the project file into lines: UTF-8, or the 8-bit VN3 of older files
// turned into UTF-8; any line ends; a UTF-8 byte-order mark and a closing
// Ctrl-Z ignored. The bytes are remembered for the save.
bool ReadLines(Model& m, const std::filesystem::path& path, std::vector<std::string>& lines,
               FileEnd* end = nullptr);

}  // namespace zeb::project_file_detail
