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

// Makes that folder owner-only (0700) when it is missing, and checks one
// that is there: it must be a folder itself (not a link to one) of the
// current user that no one else can write to, since another user of the
// shared temporary folder could otherwise have made it beforehand and put
// links in it for the drawing program to write through. False, with a
// message naming the folder and the reason, when it is refused or cannot be
// made.
bool PrepareFrameDrawingTempFolder(const std::filesystem::path& folder = FrameDrawingTempFolder());

// Their names, in the order they are deleted.
const std::vector<std::string>& FrameDrawingTempFileNames();

// Deletes them from `folder`; a file that is missing or cannot be deleted is
// passed over without a message.
void DeleteFrameDrawingTempFiles(const std::filesystem::path& folder = FrameDrawingTempFolder());

}  // namespace zeb
