#pragma once

// A user's file replaced by content written over time: the content goes into
// a temporary file created beside the file (beside the file a symbolic link
// points to, so the link stays a link) and takes the old file's place in one
// rename only once it is complete and on the disk. Until then, and whenever
// it never is, the old file stays as it was and no temporary file is left
// behind. WriteFileReplacing and its kin write through this.

#include <cstddef>
#include <filesystem>

namespace zeb {

class FileReplacement {
 public:
  FileReplacement() = default;
  // An unfinished replacement is given up: its temporary file is removed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Creates the temporary file for path; false when it cannot. Temporary
  // files of earlier replacements of the same file whose program was killed
  // (and their database journals) are removed first.
  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  const std::filesystem::path& TemporaryPath() const { return temp_; }

  // Appends bytes to the temporary file; false on a write error.
  bool Write(const char* data, std::size_t size);

  // With complete set, gives the temporary file the old file's permissions,
  // syncs it and renames it over the file; false when complete is not set or
  // any step fails, and the temporary file is then removed.
  bool Commit(bool complete = true);

 private:
  void GiveUp();
  int fd_ = -1;
  std::filesystem::path file_, folder_, temp_;
};

// Writes all bytes to a descriptor, again where a write was interrupted or
// took only part; false on an error.
bool WriteAll(int fd, const char* data, std::size_t size);

// A write past the process's file-size limit (a quota, `ulimit -f`) would
// end the program at once by the signal SIGXFSZ, with the temporary files
// left behind and the unsaved work lost. With the signal ignored that write
// fails instead (EFBIG), and the writers report it and clean up as after any
// other write error. Every program calls this first.
void LetWritesFailPastFileSizeLimit();

}  // namespace zeb
