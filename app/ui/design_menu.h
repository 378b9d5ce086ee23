#pragma once

// The Design menu: its design-data commands (beams, columns, truss
// members, slabs, walls) and their deletion, the Design command (the
// concrete frame design run or the steel check), the Slabs and walls command
// (the shell design run), the result drawings, the reports of the last
// design run (opened in the report window), the details of picked members,
// and the Design library's bar tools and steel-table editors.

namespace zeb {

class TfrmMain;

// Connects those commands of the main window to their dialogs and enables
// them.
void InstallDesignMenu(TfrmMain& main);

}  // namespace zeb
