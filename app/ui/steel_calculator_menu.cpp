#include "app/ui/steel_calculator_menu.h"

#include "app/ui/main_window.h"
#include "core/engineering_tables.h"
#include "core/model.h"
#include "design/steel/ui/angle_truss_calculator.h"
#include "design/steel/ui/i_section_calculator.h"

namespace zeb {

void InstallSteelCalculatorMenu(TfrmMain& main) {
  main.setCommand("mnDamCotThepI", [&main] {
    TfrmMCDCThepI window(GlobalModel(), GlobalEngineeringTables(), &main);
    window.exec();
  });
  main.setCommand("mnDanTG", [&main] {
    TfrmMCDanTG window(GlobalModel(), GlobalEngineeringTables(), &main);
    window.exec();
  });
}

}  // namespace zeb
