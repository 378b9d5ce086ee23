#pragma once

namespace zeb {

// Sets "." as the decimal point for the whole process, for the C library and
// for the window library alike, whatever the user's regional settings.
void ApplyNumberConventions();

class TfrmMain;

// Connects the main window's commands to their work, as zeb runs them: the
// File, Combination and Standards menus and the redraw after an opening.
void InstallMainWindowCommands(TfrmMain& main);

// The main routine of zeb: number conventions, splash window, the main
// window and the windows that live for the whole run, the event loop with the
// main window maximised. Returns the process's exit code.
int RunZeb(int argc, char** argv);

}  // namespace zeb
