#pragma once

// The frame drawing program writes a few files that it reads back within the
// same run (the bar layouts and section cuts of the frame, and the section
// sheet before it is merged into the frame's drawing). Each run keeps them in
// a folder of its own, made fresh and removed when the run ends, so two runs
// at the same time (two main programs, or one that exits while another
// draws) never read or delete each other's files.

#include <filesystem>

namespace zeb {

// Makes a new owner-only (0700) folder "zeb-framesheet-XXXXXX" under the
// system's temporary folder and returns it; empty, with a message naming the
// folder and the reason, when it cannot be made.
std::filesystem::path MakePrivateWorkFolder();

// Makes `folder` owner-only (0700) when it is missing, and checks one that is
// there: it must be a folder itself (not a link to one) of the current user
// that no one else can write to, since another user could otherwise have made
// it beforehand and put links in it for the drawing program to write through.
// False, with a message naming the folder and the reason, when it is refused
// or cannot be made.
bool PrepareFrameDrawingTempFolder(const std::filesystem::path& folder);

}  // namespace zeb
