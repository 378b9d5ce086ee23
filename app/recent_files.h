#pragma once

// The File menu's list of recently opened models, as the profile file keeps it.

#include <string>
#include <vector>

namespace zeb {

// The recent-files list of the File menu: at most four model paths, the most
// recent first. The profile file keeps it under the keys "File1" to "File4"
// of its section "Files".
inline constexpr int kRecentFileCount = 4;
inline constexpr const char* kRecentFilesSection = "Files";

// "File1" .. "File4".
std::string RecentFileKey(int position);

// The list as the profile file's four values give it (value i is key
// "File" + i): empty values are no entry, the others keep their key order.
std::vector<std::string> RecentFilesFromValues(const std::vector<std::string>& values);

// Puts a successfully opened model path at the top; an equal entry further
// down moves up instead of showing twice, and the oldest entry beyond four
// drops out.
void AddRecentFile(std::vector<std::string>& list, const std::string& path);

// The four values to store for the list: its entries, then empty values.
std::vector<std::string> RecentFilesToValues(const std::vector<std::string>& list);

}  // namespace zeb
