#pragma once

// The program's version as its windows show it: the main window's caption and the About box.

#include <string>
#include <vector>

namespace zeb {

// The program's version as text, taken from the build.
std::string ProgramVersionText();

// The main window's caption: "ZEB - version " followed by the version.
std::string MainWindowCaption();

// The lines of the About box's scrolling text, in order.
std::vector<std::string> AboutBoxLines();

}  // namespace zeb
