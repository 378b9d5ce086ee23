#include "core/file_replacement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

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
  std::random_device rd;
  std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
  for (int attempt = 0; attempt < 20 && fd_ < 0; ++attempt) {
    temp_ = folder_ / ("." + file_.filename().string() + "." + std::to_string(gen() % 1000000000ULL) + ".tmp");
    // Mode 0666 less the umask, as for any new file; an existing file keeps
    // its own permissions at the commit.
    fd_ = ::open(temp_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) return false;
  }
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
