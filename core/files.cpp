#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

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
      lineNumber_(other.lineNumber_) {
  other.file_ = nullptr;
}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
  if (this != &other) {
    Close();
    path_ = std::move(other.path_);
    file_ = other.file_;
    failed_ = other.failed_;
    atStart_ = other.atStart_;
    lineNumber_ = other.lineNumber_;
    other.file_ = nullptr;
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
}

bool TextFile::Reset() {
  Close();
  failed_ = false;
  atStart_ = true;
  lineNumber_ = 0;
  std::error_code ec;
  if (fs::is_directory(path_, ec)) {
    failed_ = true;
    return false;
  }
  file_ = std::fopen(path_.c_str(), "rb");
  if (file_ == nullptr) {
    failed_ = true;
    return false;
  }
  return true;
}

int TextFile::Get() {
  int c = getc_unlocked(file_);
  if (c == EOF && std::ferror(file_)) failed_ = true;
  return c;
}

int TextFile::Peek() {
  int c = Get();
  if (c != EOF) ungetc(c, file_);
  return c;
}

bool TextFile::AtEnd() {
  if (file_ == nullptr || failed_) return true;
  int c = Peek();
  if (c == 0x1A) {
    // A DOS end-of-file mark as the last byte ends the text.
    long here = std::ftell(file_);
    if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0) return false;
    long end = std::ftell(file_);
    std::fseek(file_, here, SEEK_SET);
    return end == here + 1;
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
      ungetc(a, file_);
    }
  }
  for (;;) {
    int c = Get();
    if (c == EOF) break;
    if (c == '\n') break;
    if (c == '\r') {
      if (Peek() == '\n') Get();
      break;
    }
    if (c == 0x1A && Peek() == EOF) break;
    line += static_cast<char>(c);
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

bool ReadFileText(const fs::path& path, std::string& content) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  content.clear();
  char buf[65536];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
  bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

bool WriteFileReplacing(const fs::path& path, std::string_view content) {
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::random_device rd;
  std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
  int fd = -1;
  fs::path temp;
  for (int attempt = 0; attempt < 20 && fd < 0; ++attempt) {
    temp = folder / ("." + path.filename().string() + "." + std::to_string(gen() % 1000000000ULL) + ".tmp");
    // Mode 0666 less the umask, as for any new file; an existing file keeps
    // its own permissions below.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  bool ok = true;
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) ::unlink(temp.c_str());
  return ok;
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
