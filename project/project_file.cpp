#include "project/project_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "project/project_file_detail.h"

namespace zeb {

namespace {

// The first word of the trimmed, upper-cased line.
std::string FirstWord(const std::string& line) {
  std::string t = TrimmedUpper(line);
  const std::size_t blank = t.find(' ');
  if (blank != std::string::npos) t.resize(blank);
  return t;
}

// The numbers (from 1) of the lines that are not UTF-8, when other lines are
// UTF-8 with letters beyond ASCII: a file that mixed the two code pages.
// Empty for a file in one code page throughout.
std::vector<std::size_t> Vn3LinesBesideUtf8(std::string_view bytes) {
  std::vector<std::size_t> vn3;
  bool utf8Letters = false;
  std::size_t number = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::string_view line = bytes.substr(start, next - start);
    ++number;
    const bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; });
    if (!IsUtf8(line)) {
      vn3.push_back(number);
    } else if (!ascii) {
      utf8Letters = true;
    }
    start = next;
  }
  if (!utf8Letters) vn3.clear();
  return vn3;
}

}  // namespace

namespace project_file_detail {

bool IsConcreteCode(int code) { return code == 1 || code == 3 || code == 4 || code == 5; }
bool Is356Code(int code) { return code == 4 || code == 5; }

std::string OneLine(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      out += ' ';
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else if (s[i] == '\n') {
      out += ' ';
    } else {
      out += s[i];
    }
  }
  return out;
}

std::size_t FindBlock(const std::vector<std::string>& lines, std::string_view keyword,
                      std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (FirstWord(lines[i]) == keyword) return i;
  }
  return lines.size();
}

bool EndsRows(const std::string& trimmedUpper) {
  if (IsBlockKeyword(trimmedUpper)) return true;
  const std::string word = FirstWord(trimmedUpper);
  return word == "KETTHUC" || word == "TOHOP" || word == "THONGTIN";
}

bool IsComment(const std::string& trimmedUpper) {
  return !trimmedUpper.empty() && trimmedUpper[0] == 'C';
}

std::vector<std::string> CommaPieces(std::string_view text, int count) {
  std::vector<std::string> pieces(static_cast<std::size_t>(count) + 1);
  int k = 1;
  std::size_t start = 0;
  while (k <= count) {
    const std::size_t comma = text.find(',', start);
    std::string piece(text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                         : comma - start));
    TrimBlanks(piece);
    pieces[static_cast<std::size_t>(k)] = piece;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
    ++k;
  }
  return pieces;
}

std::string Num(float v) { return DesignNumberText(static_cast<double>(v)); }

void NoteFile(FileSeen& seen, const std::filesystem::path& path, bool existed, std::string_view bytes) {
  seen.Path = path.string();
  seen.Existed = existed;
  seen.Size = bytes.size();
  seen.Hash = std::hash<std::string_view>{}(bytes);
}

void NoteFileOnDisk(FileSeen& seen, const std::filesystem::path& path) {
  std::string bytes;
  std::error_code error;
  const bool existed = std::filesystem::exists(path, error) && ReadFileText(path, bytes);
  NoteFile(seen, path, existed, existed ? std::string_view(bytes) : std::string_view());
}

void NoteFileBytes(Model& m, const std::filesystem::path& path, bool existed, std::string_view bytes) {
  ProjectFileSeen& seen = m.ProjectFileAsRead;
  if (seen.Path != path.string()) seen.CutShort = false;  // another file
  NoteFile(seen, path, existed, bytes);
}

bool MayReplaceChanged(const FileSeen& seen, const std::filesystem::path& path) {
  if (seen.Path != path.string()) return true;  // never read: nothing to compare with
  std::error_code error;
  std::string bytes;
  // A file removed since, or one that cannot be read, has nothing to compare.
  if (!std::filesystem::exists(path, error) || !ReadFileText(path, bytes)) return true;
  const bool changed = !seen.Existed || bytes.size() != seen.Size ||
                       std::hash<std::string_view>{}(bytes) != seen.Hash;
  return !changed ||
         AskQuestion("Tệp tin " + path.string() +
                     " đã bị thay đổi từ lúc chương trình đọc nó (có thể bởi một chương trình khác hoặc một "
                     "cửa sổ khác của chương trình). Ghi đè lên tệp tin này?");
}

bool ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines, FileEnd* end,
               std::string* bytesOut) {
  lines.clear();
  std::string bytes;
  if (!ReadFileText(path, bytes)) return false;
  std::string_view text(bytes);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (text.ends_with('\x1A')) text.remove_suffix(1);
  FileEnd found;
  const std::string utf8 = TextFromVn3OrUtf8(text);
  found.mixedVn3Lines = Vn3LinesBesideUtf8(text);
  lines = SplitLines(utf8);
  found.lastLine = lines.size();
  for (const std::string& line : lines) {
    if (FirstWord(line) == "KETTHUC") found.closed = true;
  }
  if (!found.closed && !utf8.empty() && utf8.back() != '\n' && utf8.back() != '\r') {
    found.cutLine = true;
    lines.pop_back();
  }
  if (end != nullptr) *end = std::move(found);
  if (bytesOut != nullptr) *bytesOut = std::move(bytes);
  return true;
}

bool NumberFaults::Read(const std::string& text, const std::string& field, double& value) {
  if (text.empty()) return false;
  if (ParseSingle(text, value)) return true;
  Note(text, field);
  return false;
}

void NumberFaults::Note(const std::string& text, const std::string& field) {
  faults_.push_back("dòng " + std::to_string(line_) + ", " + field + ": \"" + text + "\"");
}

std::string NumberFaults::Text() const {
  std::string text;
  for (const std::string& fault : faults_) text += (text.empty() ? "" : "; ") + fault;
  return text;
}

void TellNumberFaults(const NumberFaults& faults, const std::filesystem::path& path) {
  if (!faults.Any()) return;
  ShowNotice("Tệp tin " + path.string() + " có số không đọc được hoặc vượt quá giới hạn: " + faults.Text() +
             ". Các giá trị này được thay bằng giá trị mặc định; hãy kiểm tra số liệu trước khi ghi.");
}

}  // namespace project_file_detail

using namespace project_file_detail;

namespace {

// Whether the save may replace the project file: it asks when the opening
// found the file cut short or found numbers it could not read (the save
// would make the loss final) and when the file changed on disk since the
// program read or wrote it (another program, or a second window on the same
// model, saved it meanwhile).
bool MayReplace(const Model& m, const std::filesystem::path& path) {
  const ProjectFileSeen& seen = m.ProjectFileAsRead;
  if (seen.Path != path.string()) return true;  // never read: nothing to compare with
  if (seen.CutShort &&
      !AskQuestion("Tệp tin " + path.string() +
                   " bị cắt cụt khi mở mô hình; ghi lại sẽ thay nó bằng số liệu đang có trong chương trình. "
                   "Ghi đè lên tệp tin này?")) {
    return false;
  }
  if ((seen.CombinationNumbersBad || seen.DesignNumbersBad) &&
      !AskQuestion("Tệp tin " + path.string() +
                   " có số không đọc được khi mở mô hình; ghi lại sẽ thay chúng bằng giá trị mặc định. "
                   "Ghi đè lên tệp tin này?")) {
    return false;
  }
  return MayReplaceChanged(seen, path);
}

}  // namespace

// ================================================================= names

const char* ProjectGradeName(int designCode, int index) {
  if (Is356Code(designCode)) {
    return index >= 1 && index < static_cast<int>(kClasses356.size()) ? kClasses356[static_cast<std::size_t>(index)] : "";
  }
  return index >= 1 && index < static_cast<int>(kGrades5574.size()) ? kGrades5574[static_cast<std::size_t>(index)] : "";
}

const char* ProjectRebarGroupName(int index) {
  return index >= 1 && index < static_cast<int>(kRebarGroups.size()) ? kRebarGroups[static_cast<std::size_t>(index)] : "";
}

std::filesystem::path ProjectFilePathFor(const std::filesystem::path& modelPath) {
  std::filesystem::path p = StripExtension(modelPath);
  p += ".ths";
  return p;
}

// ================================================================ numbers

std::string DesignNumberText(double value) { return GeneralNumberText(value); }

std::string FactorText(float value) {
  const std::string two = FloatToFieldSingle(2, value);
  double back = 0;
  if (ParseDouble(two, back) && static_cast<float>(back) == value) return two;
  return DesignNumberText(static_cast<double>(value));
}

std::string DesignDataFileText(const Model& m) {
  return ProjectInfoText(m) + CombinationBlockText(m) + DesignBlocksText(m) + "KETTHUC" + kEol;
}

bool WriteDesignDataFile(Model& m, const std::filesystem::path& path) {
  if (!MayReplace(m, path)) return false;
  const std::string text = DesignDataFileText(m);
  if (!WriteFileReplacing(path, text)) {
    ShowNotice("Không ghi được tệp tin " + path.string());
    return false;
  }
  NoteFileBytes(m, path, true, text);
  m.ProjectFileAsRead.CutShort = false;
  m.ProjectFileAsRead.CombinationNumbersBad = false;
  m.ProjectFileAsRead.DesignNumbersBad = false;
  return true;
}

}  // namespace zeb
