#pragma once

// The progress the drawing passes of the export show: the window's first
// line and its bar.

#include <string>

namespace zeb {

// Sets the progress window's first line and its bar (0..100).
void ShowProgress(const std::string& text, int percent);

}  // namespace zeb
