#include "core/file_replacement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace zeb {

namespace fs = std::filesystem;

namespace {

// The file that a replacing write replaces: the path itself, or the file a
// symbolic link points to (through links of links), so that the link stays.
fs::path ReplacedFile(const fs::path& path) {
  fs::path file = path;
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec)) || ec) break;
    fs::path target = fs::read_symlink(file, ec);
    if (ec) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

// Whether name is one of the temporary files a replacement of `file` makes
// (".<file>.<digits>.tmp"), or a journal the database engine keeps beside
// one ("-journal", "-wal", "-shm" after it). base receives the temporary
// file's own name.
bool IsOwnTemporary(const std::string& name, const std::string& file, std::string& base) {
  const std::string head = "." + file + ".";
  if (!name.starts_with(head)) return false;
  std::size_t at = head.size();
  const std::size_t digits = at;
  while (at < name.size() && name[at] >= '0' && name[at] <= '9') ++at;
  if (at == digits || name.compare(at, 4, ".tmp") != 0) return false;
  base = name.substr(0, at + 4);
  const std::string rest = name.substr(at + 4);
  return rest.empty() || rest == "-journal" || rest == "-wal" || rest == "-shm";
}

// Removes the temporary files that replacements of `file` left behind when
// their program was killed, and their journals. A replacement under way
// holds a lock on its temporary file, so only those nobody holds go.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& file) {
  std::error_code ec;
  std::vector<std::string> journals;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::string base;
    if (!IsOwnTemporary(name, file, base)) continue;
    if (name != base) {
      journals.push_back(name);
      continue;
    }
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(it->path().c_str());
    ::close(fd);
  }
  for (const std::string& name : journals) {
    std::string base;
    IsOwnTemporary(name, file, base);
    if (!fs::exists(folder / base, ec)) ::unlink((folder / name).c_str());
  }
}

}  // namespace

void LetWritesFailPastFileSizeLimit() { ::signal(SIGXFSZ, SIG_IGN); }

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

FileReplacement::~FileReplacement() { GiveUp(); }

void FileReplacement::GiveUp() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(temp_.c_str());
}

bool FileReplacement::Open(const fs::path& path) {
  GiveUp();
  file_ = ReplacedFile(path);
  folder_ = file_.parent_path();
  if (folder_.empty()) folder_ = ".";
  RemoveStaleTemporaries(folder_, file_.filename().string());
  std::random_device rd;
  std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
  for (int attempt = 0; attempt < 20 && fd_ < 0; ++attempt) {
    temp_ = folder_ / ("." + file_.filename().string() + "." + std::to_string(gen() % 1000000000ULL) + ".tmp");
    // Mode 0666 less the umask, as for any new file; an existing file keeps
    // its own permissions at the commit.
    fd_ = ::open(temp_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) return false;
  }
  // The lock tells a later replacement of the same file that this one is
  // under way; it goes with the descriptor, also when the program is killed.
  if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
  return fd_ >= 0;
}

bool FileReplacement::Write(const char* data, std::size_t size) { return fd_ >= 0 && WriteAll(fd_, data, size); }

bool FileReplacement::Commit(bool complete) {
  if (fd_ < 0) return false;
  bool ok = complete;
  // The old file's permissions are given after the write, since a writer
  // that opens the temporary file by name could not write a read-only one.
  struct stat old {};
  if (ok && ::stat(file_.c_str(), &old) == 0 && ::fchmod(fd_, old.st_mode & 07777) != 0) ok = false;
  // Renamed only once the bytes are on the disk, so a crash right after
  // leaves the old file or the new one whole, never an empty one.
  ok = ok && ::fsync(fd_) == 0;
  if (::close(fd_) != 0) ok = false;
  fd_ = -1;
  if (ok && std::rename(temp_.c_str(), file_.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp_.c_str());
    return false;
  }
  int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace zeb
