#pragma once

// The Drawings menu: the frame parameters (the dialog, the model view cut
// to the chosen plane, the build of the frame drawing data), the beam and
// column drawing editors, and the drawings that the member and frame drawing
// programs make, read back into the model view.

#include <filesystem>

namespace zeb {

class TfrmMain;

// Connects those commands of the main window.
void InstallDrawingsMenu(TfrmMain& main);

// The beam (Edit > Beam) or column (Edit > Column) drawing editor, opened
// on the beam or stack marked Current.
void ShowMemberEditor(TfrmMain& main, bool column);

// The folder the drawing programs are started from: beside zeb unless set
// (the tests start stand-ins of their own).
void SetDrawingProgramFolder(const std::filesystem::path& folder);

}  // namespace zeb
