#pragma once

// Help: the user guide beside the program, opened in the desktop's browser
// at the topic a window asks for (app/help_topics.h), or in a window of the
// program's own ("HelpBrowser") when the desktop cannot open it.

#include <filesystem>
#include <string>

class QAbstractButton;
class QWidget;

namespace zeb {

// Opens the guide at `topic` (the contents page for an empty or unknown
// topic, or when the topic's page is missing). When the contents page
// itself is missing, tells the user with the system's own message
// ("<path>: No such file or directory") and returns false.
bool OpenHelp(const std::string& topic = {});
bool OpenHelp(const std::string& topic, const std::filesystem::path& programFolder);

// A window's help: F1 in `window`, and a click on `button` when it has one,
// open the guide at `topic`.
void ConnectHelp(QWidget* window, QAbstractButton* button, const std::string& topic);

}  // namespace zeb
