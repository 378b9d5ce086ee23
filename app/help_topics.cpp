#include "app/help_topics.h"

namespace zeb {
namespace {

struct TopicRow {
  const char* topic;
  const char* page;
};

// One row per topic that a window asks for.
const TopicRow kTopics[] = {
    {"6", "tep-tin.html"},              // model information of the opening
    {"file-dialog", "tep-tin.html"},    // the program's file dialog
    {"17", "xem.html"},                 // region view
    {"107", "xem.html"},                // display parameters
    {"30", "chon.html"},                // select and unselect by name
    {"unit-conversion", "thu-vien.html"},
};

}  // namespace

std::filesystem::path HelpFolder(const std::filesystem::path& programFolder) { return programFolder / "help"; }

std::filesystem::path HelpIndexPath(const std::filesystem::path& programFolder) {
  return HelpFolder(programFolder) / "index.html";
}

std::optional<HelpPlace> FindHelpTopic(std::string_view topic) {
  if (topic.empty()) return HelpPlace{"index.html", ""};
  for (const TopicRow& row : kTopics)
    if (topic == row.topic) return HelpPlace{row.page, "topic-" + std::string(topic)};
  return std::nullopt;
}

std::vector<std::string> HelpTopics() {
  std::vector<std::string> topics;
  for (const TopicRow& row : kTopics) topics.emplace_back(row.topic);
  return topics;
}

}  // namespace zeb
