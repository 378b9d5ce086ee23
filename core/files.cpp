#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <locale>
#include <ostream>
#include <streambuf>
#include <system_error>

#include "core/file_replacement.h"
#include "core/large_pages.h"
#include "core/text.h"

namespace zeb {

namespace fs = std::filesystem;

// ------------------------------------------------------------ TextFile

TextFile::~TextFile() { Close(); }

TextFile::TextFile(TextFile&& other) noexcept
    : path_(std::move(other.path_)),
      file_(other.file_),
      failed_(other.failed_),
      atStart_(other.atStart_),
      lineNumber_(other.lineNumber_),
      buffer_(std::move(other.buffer_)),
      pos_(other.pos_),
      end_(other.end_) {
  other.file_ = nullptr;
  other.pos_ = other.end_ = 0;
}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
  if (this != &other) {
    Close();
    path_ = std::move(other.path_);
    file_ = other.file_;
    failed_ = other.failed_;
    atStart_ = other.atStart_;
    lineNumber_ = other.lineNumber_;
    buffer_ = std::move(other.buffer_);
    pos_ = other.pos_;
    end_ = other.end_;
    other.file_ = nullptr;
    other.pos_ = other.end_ = 0;
  }
  return *this;
}

void TextFile::Bind(fs::path path) {
  Close();
  path_ = std::move(path);
  failed_ = false;
}

void TextFile::Close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  pos_ = end_ = 0;
}

bool TextFile::Reset() {
  Close();
  failed_ = false;
  atStart_ = true;
  lineNumber_ = 0;
  file_ = OpenRegularFileForReading(path_);
  if (file_ == nullptr) {
    failed_ = true;
    return false;
  }
  return true;
}

bool TextFile::Fill() {
  if (file_ == nullptr || failed_) return false;
  constexpr std::size_t kBlock = 256 * 1024;
  if (buffer_.size() < kBlock) buffer_.resize(kBlock);
  if (pos_ > 0) {
    std::copy(buffer_.begin() + pos_, buffer_.begin() + end_, buffer_.begin());
    end_ -= pos_;
    pos_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
  if (got == 0 && std::ferror(file_)) failed_ = true;
  end_ += got;
  return got > 0;
}

int TextFile::Get() {
  if (pos_ == end_ && !Fill()) return EOF;
  return static_cast<unsigned char>(buffer_[pos_++]);
}

int TextFile::Peek() {
  if (pos_ == end_ && !Fill()) return EOF;
  return static_cast<unsigned char>(buffer_[pos_]);
}

bool TextFile::AtEnd() {
  if (file_ == nullptr || failed_) return true;
  int c = Peek();
  if (c == 0x1A) {
    // A DOS end-of-file mark as the last byte ends the text.
    if (end_ - pos_ < 2) Fill();
    return end_ - pos_ == 1;
  }
  return c == EOF;
}

bool TextFile::ReadLine(std::string& line) {
  if (AtEnd()) return false;
  line.clear();
  if (atStart_) {
    atStart_ = false;
    // Skip a UTF-8 byte-order mark.
    int a = Get();
    if (a == 0xEF) {
      int b = Get();
      int c = b == 0xBB ? Get() : EOF;
      if (!(b == 0xBB && c == 0xBF)) {
        line += static_cast<char>(a);
        if (b != EOF) line += static_cast<char>(b);
        if (c != EOF) line += static_cast<char>(c);
      }
    } else if (a != EOF) {
      --pos_;
    }
  }
  for (;;) {
    if (pos_ == end_ && !Fill()) {
      // The text ended without a line end; a DOS end-of-file mark as its
      // last byte is not part of the line.
      if (!failed_ && !line.empty() && line.back() == '\x1A') line.pop_back();
      break;
    }
    const char* from = buffer_.data() + pos_;
    const std::size_t n = end_ - pos_;
    const char* stop = static_cast<const char*>(std::memchr(from, '\n', n));
    const char* cr = static_cast<const char*>(std::memchr(from, '\r', stop ? stop - from : n));
    if (cr) stop = cr;
    if (!stop) {
      line.append(from, n);
      pos_ = end_;
      continue;
    }
    line.append(from, stop - from);
    pos_ += stop - from + 1;
    if (*stop == '\r' && Peek() == '\n') ++pos_;
    break;
  }
  if (!failed_) ++lineNumber_;
  return !failed_;
}

bool ReadAllLines(const fs::path& path, std::vector<std::string>& lines) {
  std::string content;
  if (!ReadFileText(path, content)) return false;
  if (content.starts_with("\xEF\xBB\xBF")) content.erase(0, 3);
  if (!content.empty() && content.back() == '\x1A') content.pop_back();
  lines = SplitLines(content);
  return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      lines.emplace_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

// ------------------------------------------------------- line searches

namespace {
template <class Match>
bool SeekLine(TextFile& f, std::string* lastLine, Match match) {
  if (!f.Reset()) return false;
  std::string line;
  while (f.ReadLine(line)) {
    std::string upper = TrimmedUpper(line);
    if (lastLine != nullptr) *lastLine = upper;
    if (match(upper)) return true;
  }
  return false;
}
}  // namespace

bool SeekLineWithKey(std::string_view key, TextFile& f) {
  return SeekLine(f, nullptr, [key](const std::string& l) { return l.find(key) != std::string::npos; });
}

bool SeekLineWithKeyInto(std::string_view key, TextFile& f, std::string& line) {
  return SeekLine(f, &line, [key](const std::string& l) { return l.find(key) != std::string::npos; });
}

bool SeekLineEqualTo(std::string_view text, TextFile& f) {
  return SeekLine(f, nullptr, [text](const std::string& l) { return l == text; });
}

std::string SeekLineStartingWith(std::string_view key, TextFile& f) {
  std::string line;
  if (SeekLine(f, &line, [key](const std::string& l) { return l.starts_with(key); })) return line;
  return std::string();
}

// --------------------------------------------------------------- paths

namespace {
// Length of the folder part of a path, its last "/" included.
std::size_t FolderLength(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}
}  // namespace

std::string StripExtension(const std::string& path) {
  std::size_t folder = FolderLength(path);
  std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < folder) return path;
  return path.substr(0, dot);
}

std::string StripExtension(const char* path) { return StripExtension(std::string(path)); }

fs::path StripExtension(const fs::path& path) { return fs::path(StripExtension(path.string())); }

std::string CutAtFirstDot(const std::string& path) {
  std::size_t folder = FolderLength(path);
  std::size_t dot = path.find('.', folder);
  if (dot == std::string::npos) return path;
  return path.substr(0, dot);
}

std::string CutAtFirstDot(const char* path) { return CutAtFirstDot(std::string(path)); }

fs::path CutAtFirstDot(const fs::path& path) { return fs::path(CutAtFirstDot(path.string())); }

// ------------------------------------------------------- whole files

std::FILE* OpenRegularFileForReading(const fs::path& path) {
  // Opened without waiting (a pipe with no writer would block the open), and
  // the kind is asked of what was opened, not of the name, so nothing can be
  // swapped in between.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (f == nullptr) ::close(fd);
  return f;
}

bool ReadFileText(const fs::path& path, std::string& content) {
  std::FILE* f = OpenRegularFileForReading(path);
  if (f == nullptr) return false;
  // Room for the whole file at once, in large pages where it is large: a
  // buffer grown piece by piece is copied at each step and its pages are
  // touched over and over.
  struct stat st {};
  const std::size_t expected = ::fstat(::fileno(f), &st) == 0 && st.st_size > 0 ? std::size_t(st.st_size) : 0;
  content.clear();
  content.reserve(LargePageCapacity(expected + 1, 1));
  AdviseLargePageRoom(content.data(), content.capacity(), 1);
  char buf[65536];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
  bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

namespace {

// A stream buffer that writes to a file descriptor and remembers a failure.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
  bool Failed() const { return failed_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    if (!failed_ && !WriteAll(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()))) failed_ = true;
    setp(buffer_, buffer_ + sizeof buffer_);
    return !failed_;
  }
  int fd_;
  bool failed_ = false;
  char buffer_[65536];
};

// Lets `write` fill the temporary file of a replacement through its
// descriptor or its path, and puts it in the file's place.
bool ReplaceFile(const fs::path& path, const std::function<bool(int, const fs::path&)>& write) {
  FileReplacement out;
  if (!out.Open(path)) return false;
  bool ok = false;
  try {
    ok = write(out.Descriptor(), out.TemporaryPath());
  } catch (...) {
    // A writer that gives up by throwing leaves the old file as any other.
    ok = false;
  }
  return out.Commit(ok);
}

}  // namespace

bool WriteFileReplacing(const fs::path& path, std::string_view content) {
  return ReplaceFile(path, [content](int fd, const fs::path&) { return WriteAll(fd, content.data(), content.size()); });
}

bool WriteFileReplacingStream(const fs::path& path, const std::function<bool(std::ostream&)>& write) {
  return ReplaceFile(path, [&write](int fd, const fs::path&) {
    DescriptorBuffer buffer(fd);
    std::ostream out(&buffer);
    out.imbue(std::locale::classic());
    const bool wrote = write(out);
    out.flush();
    return wrote && out.good() && !buffer.Failed();
  });
}

bool WriteFileReplacingThrough(const fs::path& path, const std::function<bool(const fs::path&)>& write) {
  return ReplaceFile(path, [&write](int fd, const fs::path& temp) {
    if (!write(temp)) return false;
    // The writer must have written into the file created here, not into one
    // it put in its place, since only this one is synced.
    struct stat mine {}, now {};
    return ::fstat(fd, &mine) == 0 && ::lstat(temp.c_str(), &now) == 0 && mine.st_ino == now.st_ino &&
           mine.st_dev == now.st_dev;
  });
}

bool CopyFileStream(const fs::path& dest, const fs::path& source) {
  std::string content;
  if (!ReadFileText(source, content)) return false;
  return WriteFileReplacing(dest, content);
}

fs::path FindFileIgnoringCase(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / std::string(name);
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  std::string wanted(name);
  UpperText(wanted);
  // Of several names that differ only in case, the first in byte order, so
  // the choice does not depend on the order of the folder's entries.
  std::string best;
  fs::path base = folder.empty() ? fs::path(".") : folder;
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    std::string upper = candidate;
    UpperText(upper);
    if (upper == wanted && (best.empty() || candidate < best)) best = candidate;
  }
  return best.empty() ? exact : folder / best;
}

}  // namespace zeb
