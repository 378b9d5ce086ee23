#include "app/recent_files.h"

#include <algorithm>

namespace zeb {

std::string RecentFileKey(int position) { return "File" + std::to_string(position); }

std::vector<std::string> RecentFilesFromValues(const std::vector<std::string>& values) {
  std::vector<std::string> list;
  for (const std::string& value : values) {
    if (static_cast<int>(list.size()) == kRecentFileCount) break;
    if (!value.empty()) list.push_back(value);
  }
  return list;
}

void AddRecentFile(std::vector<std::string>& list, const std::string& path) {
  if (path.empty()) return;
  list.erase(std::remove(list.begin(), list.end(), path), list.end());
  list.insert(list.begin(), path);
  if (static_cast<int>(list.size()) > kRecentFileCount) list.resize(kRecentFileCount);
}

std::vector<std::string> RecentFilesToValues(const std::vector<std::string>& list) {
  std::vector<std::string> values(kRecentFileCount);
  for (int i = 0; i < kRecentFileCount && i < static_cast<int>(list.size()); ++i) values[i] = list[i];
  return values;
}

}  // namespace zeb
