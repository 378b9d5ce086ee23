#pragma once

// How zeb starts: number conventions, font and translations, the splash window, the main window and its
// commands, the event loop.

class QCoreApplication;

namespace zeb {

class TfrmMain;

// Sets "." as the decimal point for the whole process, for the C library and
// for the window library alike, whatever the user's regional settings.
void ApplyNumberConventions();

// The program's default font for every window: DejaVu Sans, 9 points.
void UseProgramFont();

// Qt's own texts (the buttons of its print, preview and file dialogs) in
// Vietnamese when the system has Qt's Vietnamese translation; false, and
// Qt's English texts with the program's own captions, when it has none.
bool InstallQtTranslations(QCoreApplication& app);

// Connects the main window's commands to their work, as zeb runs them: the
// File, Combination and Standards menus and the redraw after an opening.
void InstallMainWindowCommands(TfrmMain& main);

// The main routine of zeb: number conventions, splash window, the main
// window and the windows that live for the whole run, the event loop with the
// main window maximised. Returns the process's exit code.
int RunZeb(int argc, char** argv);

}  // namespace zeb
