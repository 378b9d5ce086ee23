#include "app/working_folder.h"

#include <string>
#include <system_error>

#include "core/notice.h"

namespace zeb {

namespace fs = std::filesystem;

fs::path EnterWorkingFolder(const char* chosen) {
  std::error_code error;
  const fs::path start = fs::current_path(error);
  if (chosen == nullptr || *chosen == '\0') return start;
  const fs::path folder = fs::absolute(fs::path(chosen), error).lexically_normal();
  fs::create_directories(folder, error);
  if (!error) fs::current_path(folder, error);
  if (error) {
    ShowNotice("Không vào được thư mục \"" + std::string(chosen) + "\".");
    return start;
  }
  return fs::current_path(error);
}

}  // namespace zeb
