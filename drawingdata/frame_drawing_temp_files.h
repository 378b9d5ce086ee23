#pragma once

// The frame drawing program writes a few files that it reads back within the
// same run (the bar layouts and section cuts of the frame, and the section
// sheet before it is merged into the frame's drawing). They live under fixed
// names in a folder of the user's own under the system's temporary folder;
// the main program deletes them before each frame drawing and at exit, so
// nothing of one run is taken for the next.

#include <filesystem>
#include <string>
#include <vector>

namespace zeb {

// The folder of those files: "zeb-framesheet-<user id>" under the system's
// temporary folder.
std::filesystem::path FrameDrawingTempFolder();

// Their names, in the order they are deleted.
const std::vector<std::string>& FrameDrawingTempFileNames();

// Deletes them from `folder`; a file that is missing or cannot be deleted is
// passed over without a message.
void DeleteFrameDrawingTempFiles(const std::filesystem::path& folder = FrameDrawingTempFolder());

}  // namespace zeb
