#pragma once

// The Foundation menu's pile-cap data command (the dialog, then the copy
// into the picked foundations), its design command, the two commands of the
// simultaneous analysis with the soil and the report of that analysis.

namespace zeb {

class TfrmMain;

// Connects those commands of the main window and enables them.
void InstallFoundationMenu(TfrmMain& main);

}  // namespace zeb
