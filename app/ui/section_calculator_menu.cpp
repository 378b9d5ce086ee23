#include "app/ui/section_calculator_menu.h"

#include "app/ui/main_window.h"
#include "calculators/sections/ui/beam_section_windows.h"
#include "calculators/sections/ui/beam_service_windows.h"
#include "calculators/sections/ui/column_section_windows.h"
#include "core/engineering_tables.h"
#include "core/model.h"

namespace zeb {

namespace {

template <class Form>
void ShowSectionForm(TfrmMain& main) {
  Model& model = GlobalModel();
  Form form(model.DesignCode, model.CalculatorState, GlobalEngineeringTables(), main.WorkingDir().toStdString(),
            &main);
  form.exec();
}

}  // namespace

void InstallSectionCalculatorMenu(TfrmMain& main) {
  main.setCommand("mnThepDamCN", [&main] { ShowSectionForm<TfrmctDCN>(main); });
  main.setCommand("mnThepDamT", [&main] { ShowSectionForm<TfrmctdcT>(main); });
  main.setCommand("mnThepDamI", [&main] { ShowSectionForm<TfrmctdcI>(main); });
  main.setCommand("mnThepDamHop", [&main] { ShowSectionForm<Tfrmctdhop>(main); });
  main.setCommand("mnThepCotP", [&main] { ShowSectionForm<TfrmctCPCN>(main); });
  main.setCommand("mnThepCotTr", [&main] { ShowSectionForm<TfrmctCtron>(main); });
  main.setCommand("mnThepCotCNKG", [&main] { ShowSectionForm<TfrmctCKCN>(main); });
  main.setCommand("mnThepCotCNKeo", [&main] { ShowSectionForm<TfrmctCPCNK>(main); });
  main.setCommand("MnDamNut", [&main] {
    Model& model = GlobalModel();
    TfrmctDCN_NWT form(model.DesignCode, model.CalculatorState, GlobalEngineeringTables(),
                       main.WorkingDir().toStdString(), &main);
    form.openReport = [&main](const QString& path) { main.OpenReport(path); };
    form.exec();
  });
  main.setCommand("MnDamVong", [&main] {
    Model& model = GlobalModel();
    TfrmctDCN_VONG form(model.DesignCode, model.CalculatorState, GlobalEngineeringTables(), &main);
    form.exec();
  });
}

}  // namespace zeb
