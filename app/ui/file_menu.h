#pragma once

// The File menu of the main window: Open, Other files, Save, Edit, Export
// (as DXF), Print, the recent-files list, and the opening of a model that
// they share (Exit is the main window's own). The opening takes what the
// project file knows of the model, asks the model information the source
// does not declare and, in the step-by-step mode, goes on to the load-case
// types.

#include <QString>

#include <functional>

#include "core/ui/file_chooser.h"

class QPrinter;

namespace zeb {

class TfrmMain;

// Connects the File menu's commands of the main window to their work.
void InstallFileMenu(TfrmMain& main);

// Opens a model into the program's model (kind 1..7, or 0 for the kind the
// project file names or the previous one). On success the model becomes the
// top entry of the recent-files list, its path shows in the status bar and
// the model view is redrawn. False when the opening was cancelled or failed;
// the model open before stays.
bool OpenModel(TfrmMain& main, const QString& path, int kind);

// Saves the project file of the open model (the commands that work on the
// project, such as Combine, save through this first). False when there is no
// model or the file could not be written (the writer has said why).
bool SaveProjectFile(TfrmMain& main);

// What redraws the model view after an opening (the redraw and the space
// view). Until the model view installs one, nothing is drawn.
void SetModelRedraw(std::function<void()> redraw);

// The program's file dialog as the chooser of the windows below the main
// program. The dialog lives for the whole run, so the caption and button
// captions a request sets are put back afterwards.
FileChooser ProgramFileChooser(TfrmMain& main);

// What a browse for a file to write asks of the program's file dialog: the
// caption "Ghi tệp tin" and the button "&Ghi" (the dialog's own are those of
// opening).
FileRequest SaveFileRequest(const QString& filter);

// Writes the drawing of the model view to a DXF file; a failure is reported.
bool ExportModelDrawing(TfrmMain& main, const QString& chosenPath);

// File > Print: prints the drawing of the model view as it is shown. A
// printer that cannot be opened (none is installed, or the one named is
// missing) says "Không in được." and gives false.
bool PrintModelDrawing(TfrmMain& main, QPrinter& printer);

}  // namespace zeb
