#pragma once

// The Drawings menu's frame parameters command (the dialog, the model view
// cut to the chosen plane, and the build of the frame drawing data) and the
// member drawing editors of Edit.

namespace zeb {

class TfrmMain;

// Connects that command of the main window.
void InstallDrawingsMenu(TfrmMain& main);

}  // namespace zeb
