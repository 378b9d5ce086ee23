#pragma once

// The profile file ZEBcfg.ini, where the recent-files list is kept between runs.

#include <QString>

#include <string>
#include <vector>

namespace zeb {

// The profile file ZEBcfg.ini in the user's configuration folder
// ($XDG_CONFIG_HOME/zeb, else ~/.config/zeb).
QString ProfileFilePath();

// The recent-files list of section "Files"; a missing or unreadable file
// gives an empty list.
std::vector<std::string> LoadRecentFiles();

// Writes the list under "File1" to "File4"; false when the file could not be
// written.
bool SaveRecentFiles(const std::vector<std::string>& list);

}  // namespace zeb
