/*
 * Provides folders for the drawing program to write in: a fresh one under a random name, or a
 * named one that is created if missing and then vetted. Both functions tell the user about a
 * failure themselves, so a caller only has to test for an empty path or false.
 */
#include "drawingdata/frame_drawing_temp_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "core/notice.h"

namespace zeb {

std::filesystem::path MakePrivateWorkFolder() {
  std::error_code error;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) base = "/tmp";
  std::string name = (base / "zeb-framesheet-XXXXXX").string();
  // mkdtemp overwrites the six X characters in the string's own buffer, so `name` holds the real
  // folder name once the call succeeds.
  if (::mkdtemp(name.data()) != nullptr) return name;
  ShowNotice("Không tạo được thư mục tạm " + name + ": " + std::strerror(errno) + ".");
  return {};
}

bool PrepareFrameDrawingTempFolder(const std::filesystem::path& folder) {
  // An entry that already exists is no failure yet; the checks below decide whether it can be
  // used.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    ShowNotice("Không tạo được thư mục tạm " + folder.string() + ": " + std::strerror(errno) + ".");
    return false;
  }
  // Asked of the name itself (a link is not followed), whether it was made
  // just now or was there before.
  struct stat st {};
  // Stays null while no check objects. The lstat result comes first because the later checks read
  // `st`, which is filled only on success.
  const char* reason = nullptr;
  if (::lstat(folder.c_str(), &st) != 0)
    reason = std::strerror(errno);
  else if (S_ISLNK(st.st_mode))
    reason = "đó là một liên kết, không phải thư mục";
  else if (!S_ISDIR(st.st_mode))
    reason = "đó không phải là thư mục";
  else if (st.st_uid != ::geteuid())
    reason = "thư mục thuộc người dùng khác";
  else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    reason = "người khác ghi được vào thư mục";
  if (reason == nullptr) return true;
  ShowNotice("Không dùng được thư mục tạm " + folder.string() + ": " + reason + ". Hãy xoá nó rồi vẽ lại.");
  return false;
}

}  // namespace zeb
