#pragma once

// The Combination menu (input, combine, reports), the Foundation menu's
// reaction commands and the Standards menu of the main window.

namespace zeb {

class TfrmMain;

// Connects the Combination menu's and the Foundation menu's combination
// commands of the main window to their work.
void InstallCombinationMenu(TfrmMain& main);

// Connects the Standards menu's items and the check marks it shows.
void InstallStandardsMenu(TfrmMain& main);

}  // namespace zeb
