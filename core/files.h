#pragma once

// Text files read line by line with whatever line endings they carry, the
// keyword line searches of the readers, path routines, file copy and safe
// file replacement.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

// A text file bound to a path and read line by line. Lines end at "\n",
// "\r\n" or a lone "\r" (files written on Windows and old Macs read alike);
// the line end is not part of the line. A UTF-8 byte-order mark at the start
// and a DOS end-of-file mark (Ctrl-Z) at the very end are ignored.
class TextFile {
 public:
  TextFile() = default;
  explicit TextFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  TextFile(TextFile&& other) noexcept;
  TextFile& operator=(TextFile&& other) noexcept;

  // Binds the file to another path and closes it.
  void Bind(std::filesystem::path path);
  const std::filesystem::path& Path() const { return path_; }

  // Opens (or reopens) the file for reading from its first line. False when
  // it cannot be opened; Failed() then tells so too.
  bool Reset();

  // Reads the next line; false at the end of the file, on a read error
  // (Failed() true) and when the file is not open.
  bool ReadLine(std::string& line);

  // True when no further line can be read.
  bool AtEnd();

  // True once opening or reading has failed, until the next Reset.
  bool Failed() const { return failed_; }

  // The number of the line that ReadLine gave last (1 for the first line
  // after Reset, 0 before any), so that a message can name the line.
  long LineNumber() const { return lineNumber_; }

  bool IsOpen() const { return file_ != nullptr; }
  void Close();

 private:
  int Get();
  int Peek();
  // Reads on into the buffer, keeping the bytes not taken yet; false when
  // nothing more came (end of file or a read error).
  bool Fill();

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  bool atStart_ = true;
  long lineNumber_ = 0;
  // Read in large blocks: a line is cut out of the buffer, not taken a
  // character at a time.
  std::vector<char> buffer_;
  std::size_t pos_ = 0, end_ = 0;
};

// Reads the file at path into lines (any line ends, see TextFile). False when
// the file cannot be opened or read.
bool ReadAllLines(const std::filesystem::path& path, std::vector<std::string>& lines);

// Splits text into lines at "\n", "\r\n" or "\r"; a final line end adds no
// empty line.
std::vector<std::string> SplitLines(std::string_view text);

// Reopens f from its first line and reads to the first line that, trimmed and
// upper-cased, contains key (given in upper case). True when found; f is left
// after the found line, or at its end. A file that cannot be opened or read
// gives false with f.Failed() true. Every search starts at the top, so blocks
// are found in any order.
bool SeekLineWithKey(std::string_view key, TextFile& f);

// As SeekLineWithKey, and line receives the last line read, trimmed and
// upper-cased (unchanged when the file has no line).
bool SeekLineWithKeyInto(std::string_view key, TextFile& f, std::string& line);

// As SeekLineWithKey, but the trimmed, upper-cased line must equal text as a
// whole.
bool SeekLineEqualTo(std::string_view text, TextFile& f);

// Reopens f from its first line and returns the first line that, trimmed and
// upper-cased, begins with key (given in upper case), in that form; the
// empty text when there is none. f is left after the line returned.
std::string SeekLineStartingWith(std::string_view key, TextFile& f);

// The path without the extension of its file name: the name is cut before
// its last "."; a name without "." stays whole, a name whose only "." is its
// first character becomes empty. Folder names are never cut.
std::string StripExtension(const std::string& path);
std::string StripExtension(const char* path);
std::filesystem::path StripExtension(const std::filesystem::path& path);

// The path with its file name cut before the name's first "." (so
// "./proj/v1.2/house.dam" gives "./proj/v1.2/house"); folder names are
// never cut. Without a "." in the name the path is returned unchanged.
std::string CutAtFirstDot(const std::string& path);
std::string CutAtFirstDot(const char* path);
std::filesystem::path CutAtFirstDot(const std::filesystem::path& path);

// Copies the whole file source to dest, which is created or replaced (through
// a temporary file, so a failure never leaves half a file). False when the
// source cannot be read or the destination cannot be written.
bool CopyFileStream(const std::filesystem::path& dest, const std::filesystem::path& source);

// Replaces (or creates) the file at path with content. Every write that
// replaces a user's file goes through here: a temporary file is created
// exclusively in the folder of the file (of the file a symbolic link points
// to, so the link stays a link), given the old file's permissions, written,
// flushed and synced to the disk, and renamed over the file, so a failure
// never leaves half a file and the old file stays as it was. False on
// failure; no temporary file is left behind.
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view content);

// As WriteFileReplacing, for content written piece by piece: `write` gets a
// stream on the temporary file (numbers in the C locale) and returns false to
// give up, which leaves the old file as it was.
bool WriteFileReplacingStream(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& write);

// As WriteFileReplacing, for writers that only take a file name (the PDF
// printer, the database engine): `write` gets the path of the temporary file,
// which exists and is empty, writes it there and returns false to give up.
bool WriteFileReplacingThrough(const std::filesystem::path& path,
                               const std::function<bool(const std::filesystem::path&)>& write);

// Opens path for reading when it is a regular file (a link to one is
// followed). A pipe, a device, a socket or a folder is refused without
// waiting on it: reading one would hang or never end. Null when refused or
// when the file cannot be opened.
std::FILE* OpenRegularFileForReading(const std::filesystem::path& path);

// Reads a whole file as bytes. False when it cannot be opened or read.
bool ReadFileText(const std::filesystem::path& path, std::string& content);

// The file named `name` in `folder`: the exact name when it exists, else the
// first entry whose name equals it ignoring ASCII letter case (files written
// by Windows programs), else folder / name as given.
std::filesystem::path FindFileIgnoringCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace zeb
