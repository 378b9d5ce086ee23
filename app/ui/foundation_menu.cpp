#include "app/ui/foundation_menu.h"

#include <QCoreApplication>
#include <QDialog>

#include "app/ui/copy_to_selected.h"
#include "app/ui/main_window.h"
#include "core/model.h"
#include "foundation/foundation_design.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/engine_library.h"
#include "foundation/pile_cap_input.h"
#include "foundation/ui/analysis_parameters_dialog.h"
#include "foundation/ui/analysis_run_window.h"
#include "foundation/ui/pile_cap_dialog.h"

namespace zeb {
namespace {

// The view kind of the foundation design results.
constexpr int kFoundationDesignView = 6;

// Pile-cap data: the dialog starts from its defaults every time; on OK its
// data go into the picked foundations. Cancel changes nothing and the
// foundations stay picked.
void mnMong_NhapSLClick(TfrmMain& main) {
  Model& model = GlobalModel();
  {
    TfrmThongsoCoc dialog(model, &main);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  CopyToSelected(main, [&model](const std::function<void(int)>&) { ApplyPileCapData(model); });
}

// Designs every pile cap and pad footing (the run shows its own progress),
// then shows the foundation results on the whole model.
void mnMong_TinhtoanTKClick(TfrmMain& main) {
  Model& model = GlobalModel();
  DesignFoundations(model, 1);
  model.ViewKind = kFoundationDesignView;
  main.Ve();
  main.MnXem_extendClick();
}

// The simultaneous analysis of the foundations with the soil, alone or with
// the frame above: the parameters dialog, then, unless it was cancelled, the
// run window, whose showing runs the analysis with the engine library beside
// the program.
void mnMong_KiemTraDongThoiClick(TfrmMain& main, bool withFrame) {
  Model& model = GlobalModel();
  {
    TfrmThongso dialog(model, &main);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
  TfrmtkmongPTHH window(model, withFrame, EngineLibraryPath(program), &main);
  window.setBusyHandler([&main](bool busy) { main.setCommandsEnabled(!busy); });
  window.exec();
}

// The analysis report <model>.nlm in the report window.
void mnMong_Ketqua_baocao_TKDTClick(TfrmMain& main) {
  main.OpenReport(QString::fromStdString(FoundationAnalysisReportPath(GlobalModel().ModelPath).string()));
}

}  // namespace

void InstallFoundationMenu(TfrmMain& main) {
  main.setCommand("mnMong_NhapSL", [&main] { mnMong_NhapSLClick(main); });
  main.setCommand("mnMong_TinhtoanTK", [&main] { mnMong_TinhtoanTKClick(main); });
  // The simultaneous analysis and its report.
  main.setCommand("mnMong_KiemTraDongThoi", [&main] { mnMong_KiemTraDongThoiClick(main, false); });
  main.setCommand("mnMong_KiemTraDongThoiKhungMong", [&main] { mnMong_KiemTraDongThoiClick(main, true); });
  main.setCommand("mnMong_Ketqua_baocao_TKDT", [&main] { mnMong_Ketqua_baocao_TKDTClick(main); });
}

}  // namespace zeb
