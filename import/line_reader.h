#pragma once

// Reading the analysis programs' text files line by line: a reader that
// knows its line number and can give a line back, and the two tests by which
// a block of these files ends.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files.h"

namespace zeb {

// ----------------------------------------------------------- reading lines

// The lines of a file's whole content read before (ReadFileText), found
// once so that every reader of the content goes from line to line without
// searching for line ends again. They are the lines the file gives: a line
// ends at "\r\n", "\r" or "\n"; a UTF-8 byte-order mark at the start and a
// DOS end-of-file mark as the very last byte are no part of the text; a
// file that holds only the mark has one empty line. The text must outlive
// the lines.
class TextLines {
 public:
  explicit TextLines(std::string_view text);
  std::size_t Count() const { return lines_.size(); }
  // Line k (0-based), without its line end.
  std::string_view operator[](std::size_t k) const { return lines_[k]; }

 private:
  std::vector<std::string_view> lines_;
};

// A text file read line by line that knows the number of the line last read
// (for messages) and can give one line back to be read again. It reads the
// file itself, or the file's whole content read before (ReadFileText), so
// that the readers of one model each keep their own scan of the file while
// the file is read from disk once: lines, line ends, the byte-order mark and
// the end-of-file mark come out the same either way.
class LineReader {
 public:
  LineReader() = default;
  explicit LineReader(std::filesystem::path path) : file_(std::move(path)) {}
  // Reads the lines of text, the content of the file at path; path is only
  // named (Path()). The text must outlive the reader; a null text reads the
  // file at path.
  LineReader(std::filesystem::path path, const std::string* text)
      : file_(std::move(path)), text_(text != nullptr ? std::make_shared<const TextLines>(*text) : nullptr) {}
  // The same with the lines of the content found before, which the readers
  // of one file share; null reads the file at path.
  LineReader(std::filesystem::path path, std::shared_ptr<const TextLines> lines)
      : file_(std::move(path)), text_(std::move(lines)) {}

  void Bind(std::filesystem::path path);
  const std::filesystem::path& Path() const { return file_.Path(); }
  // Opens (or reopens) the file at its first line; false when it cannot.
  bool Reset();
  bool IsOpen() const { return text_ != nullptr ? textOpen_ : file_.IsOpen(); }
  void Close();

  // The next line as it stands; false at the end of the file.
  bool ReadLine(std::string& line);
  // The same without a copy: the view holds until the next read.
  bool ReadLineView(std::string_view& line);
  // The line last read is read again by the next ReadLine.
  void Unread();
  bool AtEnd();
  // The number (from 1) of the line last read; 0 before the first.
  long LineNumber() const { return SourceLineNumber() - (pending_ ? 1 : 0); }

  // The line searches of the readers; each starts again at the top of the
  // file and leaves it after the line found (or at its end).
  bool SeekLineWithKey(std::string_view key);
  bool SeekLineEqualTo(std::string_view text);

 private:
  // Reads the next line of the file or of the text in memory as the line
  // last read.
  bool NextSourceLine();
  // The next line of the text in memory, not copied.
  bool NextTextLine(std::string_view& line) {
    if (!textOpen_ || textLine_ >= text_->Count()) return false;
    line = (*text_)[textLine_++];
    return true;
  }
  // Reads from the top to the first line for which match(line) holds.
  template <class Match>
  bool SeekLine(Match match);
  bool SourceAtEnd();
  long SourceLineNumber() const {
    return text_ != nullptr ? static_cast<long>(textLine_) : file_.LineNumber();
  }

  TextFile file_;
  // The lines of the file's content when it was read before; then file_ is
  // only named. textLine_ lines of them have been read.
  std::shared_ptr<const TextLines> text_;
  bool textOpen_ = false;
  std::size_t textLine_ = 0;

  // The line last read: from the file in last_, from the text in memory a
  // view into it (the text outlives the reader).
  std::string_view LastLine() const { return text_ != nullptr ? lastText_ : std::string_view(last_); }
  std::string last_;
  std::string_view lastText_;
  bool pending_ = false;
};

// The keyword test of a block in the SAP90, SAP2000 and STAAD-III text
// files. Reads to the next data line of the current block: each line is
// trimmed and upper-cased; the block ends at the end of the file or at a line
// that opens a block (IsBlockKeyword), which is given back to the reader;
// empty lines are passed over (or end the block when emptyEnds is set, as in
// STAAD-III files); a line beginning with commentMark ("C" in SAP90 and
// SAP2000 files, "*" in STAAD-III files) is a comment and is passed over.
// False at the end of the block.
bool NextKeywordBlockLine(LineReader& file, std::string& line, std::string_view commentMark,
                          bool emptyEnds = false);

// The number of lines NextKeywordBlockLine would give from here to the end
// of the block, counted without copying them; the reader is then where
// NextKeywordBlockLine leaves it at the end of the block.
std::size_t CountKeywordBlockLines(LineReader& file, std::string_view commentMark, bool emptyEnds = false);

// The number test of a block: the trimmed line (not upper-cased), comments
// passed over; the block ends at the end of the file, at an empty line or at
// a line whose first field (up to the first blank or comma) is not an
// integer, which is then given back. number receives that first field.
bool NextNumberedBlockLine(LineReader& file, std::string& line, long long& number,
                           std::string_view commentMark);

// The first field of a line: the text up to the first blank or comma.
std::string_view FirstFieldOf(std::string_view line);

// The lines of a block that could not be read, each leaving its element out
// of the model; told together at the end of the block, with the file and
// their lines.
class LeftOutLines {
 public:
  void Add(long line, const std::string& text) { lines_.emplace_back(line, text); }
  // Tells the lines kept, if any: block names the block, what the elements
  // they leave out.
  void Tell(const std::string& path, const char* block, const char* what) const;

 private:
  std::vector<std::pair<long, std::string>> lines_;
};

}  // namespace zeb
