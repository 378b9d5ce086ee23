#pragma once

// The user guide installed beside the program (help/index.html and the pages
// it links) and where each help topic of the windows lies in it. A topic is
// the number a dialog's help asks for ("6" model information, "17" region,
// "30" selection by name, "107" display parameters) or the name of a window
// without a number ("file-dialog", "unit-conversion"); the guide carries it
// as the anchor "topic-<topic>" on the page of its menu.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

struct HelpPlace {
  std::string page;    // file name inside the help folder
  std::string anchor;  // "topic-<topic>", empty for the page's top
};

// The guide's folder beside the program and its contents page.
std::filesystem::path HelpFolder(const std::filesystem::path& programFolder);
std::filesystem::path HelpIndexPath(const std::filesystem::path& programFolder);

// Where a topic lies; the contents page (no anchor) for an empty topic;
// nothing for a topic the guide does not have.
std::optional<HelpPlace> FindHelpTopic(std::string_view topic);

// Every topic of the table, for the check that the guide carries them all.
std::vector<std::string> HelpTopics();

}  // namespace zeb
