#include "import/line_reader.h"

#include <algorithm>
#include <cstring>

#include "core/large_pages.h"
#include "core/notice.h"
#include "core/text.h"

namespace zeb {

// ----------------------------------------------------------- reading lines

void LineReader::Bind(std::filesystem::path path) {
  file_.Bind(std::move(path));
  text_ = nullptr;
  textOpen_ = false;
  pending_ = false;
}

TextLines::TextLines(std::string_view text) {
  // As the file reads: a DOS end-of-file mark as the very last byte is no
  // part of the text.
  if (!text.empty() && text.back() == '\x1A') text.remove_suffix(1);
  if (text.empty()) return;
  // A UTF-8 byte-order mark is skipped; the line after it is read even when
  // it is empty, as from the file.
  std::size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  // Room for every line at once (one more than the "\n"s; a "\r" alone ends
  // a line too, rare enough to be left to growing).
  lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  PopulateRoom(lines_.data(), lines_.capacity() * sizeof(std::string_view));
  do {
    // The first line end: a "\n", or a "\r" before it (looked for only up
    // to it, since a search for either character at once is slow).
    const std::string_view rest = text.substr(pos);
    const char* lf = static_cast<const char*>(std::memchr(rest.data(), '\n', rest.size()));
    const std::size_t lfAt = lf ? static_cast<std::size_t>(lf - rest.data()) : rest.size();
    const char* cr = static_cast<const char*>(std::memchr(rest.data(), '\r', lfAt));
    const std::size_t length = cr ? static_cast<std::size_t>(cr - rest.data()) : lfAt;
    lines_.push_back(rest.substr(0, length));
    pos += length;
    if (pos < text.size()) {
      ++pos;  // the line end
      if (cr && pos < text.size() && text[pos] == '\n') ++pos;
    }
  } while (pos < text.size());
}

bool LineReader::Reset() {
  pending_ = false;
  if (text_ == nullptr) return file_.Reset();
  textOpen_ = true;
  textLine_ = 0;
  return true;
}

void LineReader::Close() {
  file_.Close();
  textOpen_ = false;
  pending_ = false;
}

bool LineReader::SourceAtEnd() {
  if (text_ == nullptr) return file_.AtEnd();
  return !textOpen_ || textLine_ >= text_->Count();
}

bool LineReader::NextSourceLine() {
  return text_ == nullptr ? file_.ReadLine(last_) : NextTextLine(lastText_);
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
  } else if (!NextSourceLine()) {
    return false;
  }
  line = LastLine();
  return true;
}

void LineReader::Unread() {
  if (SourceLineNumber() > 0) pending_ = true;
}

bool LineReader::AtEnd() { return !pending_ && SourceAtEnd(); }

template <class Match>
bool LineReader::SeekLine(Match match) {
  if (!Reset()) return false;
  if (text_ != nullptr) {
    // The lines are tested where they stand; the one found (or the last) is
    // the line last read, to be given back by Unread as from the file.
    std::string_view line;
    bool any = false, found = false;
    while (!found && NextTextLine(line)) {
      any = true;
      found = match(line);
    }
    if (any) lastText_ = line;
    return found;
  }
  std::string line;
  while (ReadLine(line)) {
    if (match(line)) return true;
  }
  return false;
}

bool LineReader::SeekLineWithKey(std::string_view key) {
  return SeekLine([key](std::string_view line) { return LineContains(line, key); });
}

bool LineReader::SeekLineEqualTo(std::string_view text) {
  return SeekLine([text](std::string_view line) { return LineEquals(line, text); });
}

namespace {

// What the keyword test of a block makes of a line, trimmed; its case does
// not matter.
enum class BlockLine { kData, kPassedOver, kEnd, kEndGivenBack };

BlockLine ClassifyKeywordBlockLine(std::string_view trimmed, std::string_view commentMark, bool emptyEnds) {
  if (trimmed.empty()) return emptyEnds ? BlockLine::kEnd : BlockLine::kPassedOver;
  if (IsBlockKeyword(trimmed)) return BlockLine::kEndGivenBack;
  if (LineStartsWith(trimmed, commentMark)) return BlockLine::kPassedOver;
  return BlockLine::kData;
}

}  // namespace

bool NextKeywordBlockLine(LineReader& file, std::string& line, std::string_view commentMark,
                          bool emptyEnds) {
  std::string_view read;
  while (file.ReadLineView(read)) {
    TrimmedUpperInto(read, line);
    switch (ClassifyKeywordBlockLine(line, commentMark, emptyEnds)) {
      case BlockLine::kData:
        return true;
      case BlockLine::kPassedOver:
        break;
      case BlockLine::kEndGivenBack:
        file.Unread();
        return false;
      case BlockLine::kEnd:
        return false;
    }
  }
  return false;
}

std::size_t CountKeywordBlockLines(LineReader& file, std::string_view commentMark, bool emptyEnds) {
  std::size_t count = 0;
  std::string_view read;
  while (file.ReadLineView(read)) {
    switch (ClassifyKeywordBlockLine(TrimView(read), commentMark, emptyEnds)) {
      case BlockLine::kData:
        ++count;
        break;
      case BlockLine::kPassedOver:
        break;
      case BlockLine::kEndGivenBack:
        file.Unread();
        return count;
      case BlockLine::kEnd:
        return count;
    }
  }
  return count;
}

std::string_view FirstFieldOf(std::string_view line) {
  const std::size_t end = line.find_first_of(" ,");
  return line.substr(0, end);
}

bool NextNumberedBlockLine(LineReader& file, std::string& line, long long& number,
                           std::string_view commentMark) {
  std::string_view read;
  while (file.ReadLineView(read)) {
    line.assign(TrimView(read));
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

void LeftOutLines::Tell(const std::string& path, const char* block, const char* what) const {
  if (lines_.empty()) return;
  std::string text = "Tệp tin " + path + ": " + std::to_string(lines_.size()) + " dòng của khối " + block +
                     " không đọc được; các " + what + " này không có trong mô hình:";
  for (std::size_t i = 0; i < lines_.size() && i < 20; ++i) {
    text += "\ndòng " + std::to_string(lines_[i].first) + ": \"" + lines_[i].second + "\"";
  }
  if (lines_.size() > 20) text += "\n...";
  ShowNotice(text);
}

}  // namespace zeb
