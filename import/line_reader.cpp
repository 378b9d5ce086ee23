#include "import/line_reader.h"

#include "core/text.h"

namespace zeb {

// ----------------------------------------------------------- reading lines

void LineReader::Bind(std::filesystem::path path) {
  file_.Bind(std::move(path));
  pending_ = false;
}

bool LineReader::Reset() {
  pending_ = false;
  return file_.Reset();
}

void LineReader::Close() {
  file_.Close();
  pending_ = false;
}

bool LineReader::ReadLine(std::string& line) {
  std::string_view view;
  if (!ReadLineView(view)) return false;
  line = view;
  return true;
}

bool LineReader::ReadLineView(std::string_view& line) {
  if (pending_) {
    pending_ = false;
  } else if (!file_.ReadLine(last_)) {
    return false;
  }
  line = last_;
  return true;
}

void LineReader::Unread() {
  if (file_.LineNumber() > 0) pending_ = true;
}

bool LineReader::AtEnd() { return !pending_ && file_.AtEnd(); }

bool LineReader::SeekLineWithKey(std::string_view key) {
  if (!Reset()) return false;
  std::string line;
  while (ReadLine(line)) {
    if (TrimmedUpper(line).find(key) != std::string::npos) return true;
  }
  return false;
}

bool LineReader::SeekLineEqualTo(std::string_view text) {
  if (!Reset()) return false;
  std::string line;
  while (ReadLine(line)) {
    if (TrimmedUpper(line) == text) return true;
  }
  return false;
}

bool NextKeywordBlockLine(LineReader& file, std::string& line, std::string_view commentMark,
                          bool emptyEnds) {
  while (file.ReadLine(line)) {
    TrimBlanks(line);
    UpperText(line);
    if (line.empty()) {
      if (emptyEnds) return false;
      continue;
    }
    if (IsBlockKeyword(line)) {
      file.Unread();
      return false;
    }
    if (line.compare(0, commentMark.size(), commentMark) == 0) continue;
    return true;
  }
  return false;
}

std::string_view FirstFieldOf(std::string_view line) {
  const std::size_t end = line.find_first_of(" ,");
  return line.substr(0, end);
}

bool NextNumberedBlockLine(LineReader& file, std::string& line, long long& number,
                           std::string_view commentMark) {
  while (file.ReadLine(line)) {
    TrimBlanks(line);
    if (LineStartsWith(line, commentMark)) continue;
    if (line.empty()) return false;
    int value = 0;
    if (!ParseInt(FirstFieldOf(line), value)) {
      file.Unread();
      return false;
    }
    number = value;
    return true;
  }
  return false;
}

}  // namespace zeb
