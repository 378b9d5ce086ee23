#include "app/ui/combination_menu.h"

#include "app/ui/main_window.h"

namespace zeb {

void InstallCombinationMenu(TfrmMain& main) { (void)main; }

void InstallStandardsMenu(TfrmMain& main) { (void)main; }

}  // namespace zeb
