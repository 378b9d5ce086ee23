#pragma once

// The two database exports of the main window: File > "Xuất sang" > "Ms
// Access (*.MDB)" (and the toolbar's "Acc"), the result database, and
// Drawings > "Chuyển VOREX", the model database for the drawing transfer.

namespace zeb {

class TfrmMain;

void InstallResultDatabaseMenu(TfrmMain& main);

}  // namespace zeb
