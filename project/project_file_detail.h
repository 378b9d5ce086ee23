#pragma once

// What the readers and writers of the project file's blocks share: the line
// end, the grade and rebar-group names, the reading of the file into lines
// and the finding of a block in them. Private to project/; the one public
// header is project/project_file.h.

#include <array>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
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

// The value of key in line where the key begins a word (at the start of the
// line or after a blank): the text after it up to the next blank; nothing
// when the key is missing.
std::optional<std::string> KeyValueIfGiven(std::string_view line, std::string_view key);

// The position (from 1) of word among names[1..], 0 when it is none of them.
template <std::size_t N>
int WordIndex(const std::array<const char*, N>& names, std::string_view word) {
  for (std::size_t k = 1; k < N; ++k) {
    if (word == names[k]) return static_cast<int>(k);
  }
  return 0;
}

// Splits text at commas into `count` pieces (missing pieces are empty).
std::vector<std::string> CommaPieces(std::string_view text, int count);

// A setting as the file writes it.
std::string Num(float v);

// What the reading of a project file found beside its lines. A file the
// program wrote closes with KETTHUC and a line end; one cut short (a crash,
// a full disk, a copy broken off) has no KETTHUC, and its last line, when it
// has no line end, is only a part of a line: it is left out, so a half line
// never gives a member half its settings (a cover of 0, say).
struct FileEnd {
  bool closed = false;   // a KETTHUC line is there
  bool cutLine = false;  // the last line was cut and left out
  std::size_t lastLine = 0;  // the number of the file's last line, whole or cut
  // The lines read as VN3 in a file whose other lines are UTF-8 with letters
  // beyond ASCII (a name typed in another program); empty otherwise.
  std::vector<std::size_t> mixedVn3Lines;
  // The lines that are UTF-8 but for stray bytes (one byte of a name typed
  // in another program): their UTF-8 letters are kept, each stray byte is
  // read as the VN3 letter it stands for.
  std::vector<std::size_t> strayByteLines;
};

// Reads the project file into lines: UTF-8, or the 8-bit VN3 of older files
// turned into UTF-8 line by line; any line ends; a UTF-8 byte-order mark and
// a closing Ctrl-Z ignored. bytes, when given, receives the file as it is on
// disk.
bool ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines, FileEnd* end = nullptr,
               std::string* bytes = nullptr);

// Remembers a file as read (or as written) for the save, which asks before
// it replaces a file changed on disk since.
void NoteFile(FileSeen& seen, const std::filesystem::path& path, bool existed, std::string_view bytes);
// The same for the file as it is on disk now (missing, or its bytes).
void NoteFileOnDisk(FileSeen& seen, const std::filesystem::path& path);

// The project file as read: only a reading of the design blocks counts,
// as they are what a save writes back.
void NoteFileBytes(Model& m, const std::filesystem::path& path, bool existed, std::string_view bytes);

// Whether a save may replace the file at path: true when the program never
// read it, or it is as seen; else the user is asked (another program, or a
// second window on the same model, saved it meanwhile).
bool MayReplaceChanged(const FileSeen& seen, const std::filesystem::path& path);

// Values of a block that cannot be read, or lie outside what their field
// can hold, are gathered here with their line and field, and told at once.
class NumberFaults {
 public:
  // The line (from 1) the next faults are found on.
  void AtLine(std::size_t line) { line_ = line; }
  std::size_t Line() const { return line_; }
  // Reads text as a number a single can hold; a text that is not one, or
  // one beyond the single range, is noted under field and gives false.
  // An empty text is no fault (the key is missing) and gives false too.
  bool Read(const std::string& text, const std::string& field, double& value);
  // As Read, for a value that is there: an empty text is a fault too.
  bool ReadGiven(const std::string& text, const std::string& field, double& value);
  // Reads a whole number from low to high; anything else is noted.
  bool ReadWhole(const std::string& text, const std::string& field, int low, int high, int& value);
  // Notes a text that is not read as written (outside its field, a name
  // the field does not know, an empty value).
  void Note(const std::string& text, const std::string& field);
  bool Any() const { return !faults_.empty(); }
  // "dòng 6, A= (số thứ 1): "0.o4"; ..."
  std::string Text() const;

 private:
  std::size_t line_ = 0;
  std::vector<std::string> faults_;
};

// A key of a block line and the number of parts its value holds; `orParts`
// is a second count that is read as written too (0: none).
struct KeyShape {
  std::string_view key;  // with its "="
  int parts = 1;
  int orParts = 0;
  bool required = false;  // a line without it is told too
};

// Notes the words of line from position `from` on that are no key of the
// block (a key renamed or mistyped would otherwise read as not given), a key
// given twice, a key whose value holds another number of parts than it
// should (a part cut off would take its default) and a required key that is
// missing. `block` names the block in the notice.
void NoteStrangeKeys(std::string_view line, std::size_t from, std::initializer_list<KeyShape> keys,
                     const std::string& block, NumberFaults& faults);

// Tells the values that could not be read in a file and what became of
// them; the caller marks the file so that the next save asks first.
void TellNumberFaults(const NumberFaults& faults, const std::filesystem::path& path);

// Reads the THONGTIN block of the file's lines into the model (see
// ReadProjectInfo); the values it cannot read as written go to faults.
void ApplyProjectInfo(Model& m, const std::vector<std::string>& lines, int modelKind, NumberFaults& faults);

}  // namespace zeb::project_file_detail
