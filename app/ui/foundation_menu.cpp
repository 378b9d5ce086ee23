#include "app/ui/foundation_menu.h"

#include <QCoreApplication>
#include <QDialog>

#include "app/foundation_picking.h"
#include "app/ui/copy_to_selected.h"
#include "app/ui/main_window.h"
#include "cad/ui/drawing_view.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "core/notice.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/engine_library.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_parameters.h"
#include "foundation/tie_beam_input.h"
#include "foundation/ui/analysis_parameters_dialog.h"
#include "foundation/ui/analysis_run_window.h"
#include "foundation/ui/pad_footing_dialog.h"
#include "foundation/ui/pile_cap_dialog.h"
#include "foundation/ui/pile_type_window.h"
#include "foundation/ui/soil_profile_window.h"
#include "foundation/ui/tie_beam_dialog.h"

namespace zeb {
namespace {

// The view kinds of the foundation plan: the combined reactions and the
// foundation design.
constexpr std::uint8_t kReactionView = 5;
constexpr std::uint8_t kFoundationDesignView = 6;

// The pick and unpick buttons: the user picks figures of the plan; the
// foundations and tie beams among them are marked or released.
void PickOnPlan(TfrmMain& main, bool pick) {
  const std::vector<CadRef> refs =
      main.pickEntities(QString::fromUtf8(pick ? kFoundationPickHint : kFoundationUnpickHint));
  Model& model = GlobalModel();
  const std::function<void(int)> progress = main.viewProgressReporter();
  if (pick) PickFoundations(main.modelDocument(), model, refs, progress);
  else UnpickFoundations(main.modelDocument(), model, refs, progress);
  if (DrawingView* view = main.modelView()) view->documentChanged();
  progress(0);
}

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

// The soil profiles and the pile types are edited in place: each window
// keeps or restores the model's lists itself.
template <class Window>
void EditFoundationList(TfrmMain& main) {
  Window window(GlobalModel(), &main);
  window.exec();
}

// A parameter dialog: on OK its edit record goes into the picked
// foundations; Cancel changes nothing and the picks stay.
template <class Dialog>
bool Confirmed(TfrmMain& main) {
  Dialog dialog(GlobalModel(), &main);
  return dialog.exec() == QDialog::Accepted;
}

void mnMong_NhapGiangClick(TfrmMain& main) {
  // With no tie beam picked the data would go nowhere.
  if (const std::string none = NoTieBeamPickedNotice(GlobalModel()); !none.empty()) {
    ShowNotice(none);
    return;
  }
  Restraints ends{};
  {
    TfrmThongsoGiang dialog(GlobalModel(), &main);
    if (dialog.exec() != QDialog::Accepted) return;
    ends = EndConditionValues(dialog.endConditions()->held());
  }
  ApplyTieBeamCommand(main, ends);
}

void mnMong_CotMongClick(TfrmMain& main) {
  Restraints top{};
  bool loadAtTop = false;
  {
    TfrmThongsoCotMong dialog(GlobalModel(), &main);
    if (dialog.exec() != QDialog::Accepted) return;
    top = dialog.endConditions();
    loadAtTop = dialog.loadAtTop() != 0;
  }
  ApplyColumnBlockCommand(main, top, loadAtTop);
}

// Designs every pile cap and pad footing (the run shows its own progress),
// then shows the foundation sizes on the whole plan.
void mnMong_TinhtoanTKClick(TfrmMain& main) {
  DesignFoundations(GlobalModel(), 1);
  ShowFoundationPlan(main, kFoundationDesignView, 1, false);  // the run said why it refused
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
  const std::filesystem::path report = FoundationAnalysisReportToShow(GlobalModel());
  if (!report.empty()) main.OpenReport(QString::fromStdString(report.string()));
}

}  // namespace

void ShowFoundationPlan(TfrmMain& main, std::uint8_t viewKind, std::uint8_t result, bool tellStale) {
  Model& model = GlobalModel();
  if (tellStale)
    KeptResultCurrent(model, viewKind == kReactionView ? KeptResult::Reactions : KeptResult::FoundationDesign);
  model.ViewKind = viewKind;
  if (result != 0) model.ResultSelector = result;
  main.Ve();
  main.MnXem_XYClick();
  main.MnXem_extendClick();
  main.showReady();  // the plan's name, not the hint of a control the pointer crossed
}

void ApplyPadFootingDesignCommand(TfrmMain& main) {
  CopyToSelected(main, [](const std::function<void(int)>&) { ApplyPadFootingDesignData(GlobalModel()); });
}

void ApplyPadFootingCheckCommand(TfrmMain& main) {
  CopyToSelected(main, [](const std::function<void(int)>&) { ApplyPadFootingCheckData(GlobalModel()); });
}

void ApplyTieBeamCommand(TfrmMain& main, const Restraints& ends) {
  CopyToSelected(main, [&ends](const std::function<void(int)>& progress) {
    ApplyTieBeamData(GlobalModel(), ends, progress);
  });
}

void ApplyColumnBlockCommand(TfrmMain& main, const Restraints& top, bool loadAtTop) {
  CopyToSelected(main, [&](const std::function<void(int)>&) {
    ApplyColumnBlockConditions(GlobalModel(), top, loadAtTop);
  });
}

void InstallFoundationMenu(TfrmMain& main) {
  main.setCommand("btChonmong", [&main] { PickOnPlan(main, true); });
  main.setCommand("btHuyChonMong", [&main] { PickOnPlan(main, false); });
  main.setCommand("mnMong_ChiTieuCoLy", [&main] { EditFoundationList<TfrmDnCoLy>(main); });
  main.setCommand("mnMong_Tdcoc", [&main] { EditFoundationList<TfrmCoc>(main); });
  main.setCommand("mnMong_NhapSLTKMongDon", [&main] {
    if (Confirmed<TfrmThongsoMongDon>(main)) ApplyPadFootingDesignCommand(main);
  });
  main.setCommand("mnMong_NhapSLKTMongDon", [&main] {
    if (Confirmed<TfrmThongsoMongDonKT>(main)) ApplyPadFootingCheckCommand(main);
  });
  main.setCommand("mnMong_NhapSL", [&main] { mnMong_NhapSLClick(main); });
  main.setCommand("mnMong_NhapGiang", [&main] { mnMong_NhapGiangClick(main); });
  main.setCommand("mnMong_CotMong", [&main] { mnMong_CotMongClick(main); });
  main.setCommand("mnMong_TinhtoanTK", [&main] { mnMong_TinhtoanTKClick(main); });
  main.setCommand("mnXemKQTH_DoHoa_PhanLucLN", [&main] { ShowFoundationPlan(main, kReactionView, 0); });
  main.setCommand("mnXemKQTH_DoHoa_SoDoMong", [&main] { ShowFoundationPlan(main, kFoundationDesignView, 1); });
  main.setCommand("mnXemKQTH_DoHoa_NLcoc", [&main] { ShowFoundationPlan(main, kFoundationDesignView, 2); });
  // The simultaneous analysis and its report.
  main.setCommand("mnMong_KiemTraDongThoi", [&main] { mnMong_KiemTraDongThoiClick(main, false); });
  main.setCommand("mnMong_KiemTraDongThoiKhungMong", [&main] { mnMong_KiemTraDongThoiClick(main, true); });
  main.setCommand("mnMong_Ketqua_baocao_TKDT", [&main] { mnMong_Ketqua_baocao_TKDTClick(main); });
}

}  // namespace zeb
