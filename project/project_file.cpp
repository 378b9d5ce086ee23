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
#include "core/kept_results.h"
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

// The length of the well-formed UTF-8 character of more than one byte that
// starts at i, or 0 when none does.
std::size_t Utf8CharacterAt(std::string_view bytes, std::size_t i) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  const std::size_t n = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4                                ? 4
                                                                                      : 0;
  return n != 0 && i + n <= bytes.size() && IsUtf8(bytes.substr(i, n)) ? n : 0;
}

// The VN3 letter of a byte from 0x80 on, in UTF-8 (U+FFFD for a byte VN3
// has no letter for); the table is made once.
const std::string& Vn3Letter(unsigned char byte) {
  static const std::array<std::string, 128> letters = [] {
    std::array<std::string, 128> table;
    for (std::size_t b = 0; b < table.size(); ++b) {
      const char c = static_cast<char>(0x80 + b);
      if (!ConvertCodePage("UTF-8", "TCVN5712-1", std::string_view(&c, 1), table[b])) table[b] = "\xEF\xBF\xBD";
    }
    return table;
  }();
  return letters[byte - 0x80u];
}

// One line that is not UTF-8 in UTF-8: its UTF-8 characters as they are,
// every other byte read as the VN3 letter it stands for (a byte VN3 has no
// letter for becomes U+FFFD). hasUtf8 tells whether there were any.
std::string StrayBytesAsVn3(std::string_view line, bool& hasUtf8) {
  std::string out;
  hasUtf8 = false;
  for (std::size_t i = 0; i < line.size();) {
    if ((line[i] & 0x80) == 0) {
      out += line[i++];
      continue;
    }
    if (const std::size_t n = Utf8CharacterAt(line, i)) {
      out.append(line.substr(i, n));
      hasUtf8 = true;
      i += n;
      continue;
    }
    out += Vn3Letter(static_cast<unsigned char>(line[i]));
    ++i;
  }
  return out;
}

// The file's text in UTF-8, line by line: a UTF-8 line as it is, a line in
// the VN3 of older files converted, and a line that is UTF-8 but for stray
// bytes keeps its UTF-8 letters (read whole as VN3 they would be garbled).
// found learns the lines read as VN3 beside UTF-8 letters and the lines with
// stray bytes; a file in one code page throughout gives neither.
std::string TextInUtf8(std::string_view bytes, project_file_detail::FileEnd& found) {
  if (IsUtf8(bytes)) return std::string(bytes);
  std::string text;
  std::vector<std::size_t> vn3;
  bool utf8Letters = false;
  std::size_t number = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::string_view line = bytes.substr(start, next - start);
    ++number;
    start = next;
    if (IsUtf8(line)) {
      utf8Letters = utf8Letters || std::any_of(line.begin(), line.end(), [](char c) { return (c & 0x80) != 0; });
      text += line;
      continue;
    }
    bool hasUtf8 = false;
    const std::string mixed = StrayBytesAsVn3(line, hasUtf8);
    if (hasUtf8) {
      found.strayByteLines.push_back(number);
      utf8Letters = true;
      text += mixed;
      continue;
    }
    vn3.push_back(number);
    std::string converted;
    // Bytes the code page has no character for leave the line as it was.
    text += ConvertCodePage("UTF-8", "TCVN5712-1", line, converted) ? converted : std::string(line);
  }
  if (utf8Letters) found.mixedVn3Lines = std::move(vn3);
  return text;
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

std::optional<std::string> KeyValueIfGiven(std::string_view line, std::string_view key) {
  for (std::size_t at = line.find(key); at != std::string_view::npos; at = line.find(key, at + 1)) {
    if (at == 0 || line[at - 1] == ' ') {
      const std::string_view rest = line.substr(at + key.size());
      return std::string(rest.substr(0, rest.find(' ')));
    }
  }
  return std::nullopt;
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
  const std::string utf8 = TextInUtf8(text, found);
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

bool NumberFaults::ReadGiven(const std::string& text, const std::string& field, double& value) {
  if (!text.empty()) return Read(text, field, value);
  Note(text, field);
  return false;
}

bool NumberFaults::ReadWhole(const std::string& text, const std::string& field, int low, int high, int& value) {
  if (ParseInt(text, value) && value >= low && value <= high) return true;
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

void NoteStrangeKeys(std::string_view line, std::size_t from, std::initializer_list<KeyShape> keys,
                     const std::string& block, NumberFaults& faults) {
  std::vector<std::string_view> seen;
  for (std::size_t at = from; at < line.size();) {
    if (line[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(line.find(' ', at), line.size());
    const std::string_view word = line.substr(at, end - at);
    at = end;
    const std::size_t eq = word.find('=');
    const KeyShape* shape = nullptr;
    if (eq != std::string_view::npos) {
      for (const KeyShape& k : keys) {
        if (word.substr(0, eq + 1) == k.key) shape = &k;
      }
    }
    if (shape == nullptr) {
      faults.Note(std::string(word), "từ không phải khóa của " + block);
      continue;
    }
    if (std::find(seen.begin(), seen.end(), shape->key) != seen.end()) {
      faults.Note(std::string(word), std::string(shape->key) + " (lặp lại)");
      continue;
    }
    seen.push_back(shape->key);
    const std::string_view value = word.substr(eq + 1);
    const int parts = 1 + static_cast<int>(std::count(value.begin(), value.end(), ','));
    if (parts != shape->parts && parts != shape->orParts) {
      faults.Note(std::string(value), std::string(shape->key) + " (cần " + std::to_string(shape->parts) + " phần)");
    }
  }
  for (const KeyShape& k : keys) {
    if (k.required && std::find(seen.begin(), seen.end(), k.key) == seen.end()) {
      faults.Note(std::string(line.substr(std::min(from, line.size()))), std::string(k.key) + " (không có)");
    }
  }
}

void TellNumberFaults(const NumberFaults& faults, const std::filesystem::path& path) {
  if (!faults.Any()) return;
  ShowNotice("Tệp tin " + path.string() + " có giá trị không đọc được hoặc vượt quá giới hạn: " + faults.Text() +
             ". Các giá trị này được thay bằng giá trị mặc định hoặc bỏ qua; hãy kiểm tra số liệu trước khi ghi.");
}

}  // namespace project_file_detail

using namespace project_file_detail;

namespace {

// Whether the save may replace the project file: it asks when the opening
// found the file cut short, or found values it could not read as written
// (the save would make the loss final), and when the file changed on disk since the
// program read or wrote it (another program, or a second window on the same
// model, saved it meanwhile).
bool MayReplace(const Model& m, const std::filesystem::path& path) {
  // A model read with lines of its file left out holds less than the file:
  // its project would be written without what those lines held.
  if (m.ModelLinesLeftOut &&
      !AskQuestion("Tệp tin " + m.ModelPath +
                   " có dòng không đọc được khi mở mô hình (đã báo); mô hình thiếu số liệu của các dòng đó. Ghi "
                   "lại sẽ ghi tệp tin " + path.string() + " chỉ với số liệu chương trình đã đọc. Ghi tệp tin này?")) {
    return false;
  }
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
                   " có giá trị không đọc được như đã ghi khi mở mô hình; ghi lại sẽ ghi số liệu như chương trình "
                   "đã đọc (giá trị mặc định thay cho giá trị không đọc được, tên theo UTF-8). Ghi đè lên tệp tin "
                   "này?")) {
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
  // The kept results older than the data now saved stay so at a reopening:
  // the marks go first, written as of the inputs this file holds, and the
  // project file says whether they could.
  const bool project = path.lexically_normal() == std::filesystem::path(m.ProjectFilePath).lexically_normal();
  const std::uint32_t unsaved = m.UnsavedInputs;
  if (project) {
    m.UnsavedInputs = 0;
    m.KeptMarks = SaveKeptMarks(m) ? KeptMarksSaved::Written : KeptMarksSaved::Unwritten;
  }
  const std::string text = DesignDataFileText(m);
  if (!WriteFileReplacing(path, text)) {
    ShowNotice("Không ghi được tệp tin " + path.string());
    // The earlier file stays: the edits are still unsaved to a reopening.
    if (project) {
      m.UnsavedInputs = unsaved;
      SaveKeptMarks(m);
    }
    return false;
  }
  NoteFileBytes(m, path, true, text);
  m.ProjectFileAsRead.CutShort = false;
  m.ProjectFileAsRead.CombinationNumbersBad = false;
  m.ProjectFileAsRead.DesignNumbersBad = false;
  m.ModelLinesLeftOut = false;  // the user agreed to the thinner project
  return true;
}

}  // namespace zeb
