#pragma once

// Files that are not regular files, for the tests of the readers that must
// refuse them: a named pipe (whose open waits for a writer for ever) and a
// deadline that lets a stuck reader go, so a failing test ends. And a disk
// that fills up, for the tests of the writers.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

namespace zeb::testfiles {

// Makes a named pipe at path; false when it cannot be made.
inline bool MakePipe(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

// Runs work on a thread of its own and tells whether it ended within
// `seconds`. A reader left waiting on the pipe `pipe` is released by opening
// and closing the pipe's writing end (it then reads an empty file), and is
// waited for, so that nothing outlives the test.
inline bool FinishesWithin(double seconds, const std::filesystem::path& pipe, const std::function<void()>& work) {
  std::promise<void> done;
  std::future<void> ended = done.get_future();
  std::thread worker([&] {
    work();
    done.set_value();
  });
  const bool inTime = ended.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready;
  while (ended.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  }
  worker.join();
  return inTime;
}

// A disk that fills up, stood in for by a limit on the size of any file this
// process writes (which holds even for the super-user, unlike a read-only
// folder). A write past the limit fails with EFBIG instead of ending the
// process; the limit is lifted when the object goes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = SIG_DFL;
};

}  // namespace zeb::testfiles
