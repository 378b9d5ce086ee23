#include "app/ui/foundation_menu.h"

#include <QDialog>

#include "app/foundation_picking.h"
#include "app/ui/copy_to_selected.h"
#include "app/ui/main_window.h"
#include "cad/ui/drawing_view.h"
#include "core/model.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_parameters.h"
#include "foundation/ui/pile_cap_dialog.h"

namespace zeb {
namespace {

// The view kinds of the foundation plan: the combined reactions and the
// foundation design.
constexpr std::uint8_t kReactionView = 5;
constexpr std::uint8_t kFoundationDesignView = 6;

// The foundation plan of the view kind and result (0 keeps the result),
// redrawn and zoomed to its extents.
void ShowFoundationPlan(TfrmMain& main, std::uint8_t viewKind, std::uint8_t result) {
  Model& model = GlobalModel();
  model.ViewKind = viewKind;
  if (result != 0) model.ResultSelector = result;
  main.Ve();
  main.MnXem_extendClick();
}

// The pick and unpick buttons: the user picks figures of the plan; the
// foundations and tie beams among them are marked or released.
void PickOnPlan(TfrmMain& main, bool pick) {
  const std::vector<CadRef> refs = main.pickEntities();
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

// Designs every pile cap and pad footing (the run shows its own progress),
// then shows the foundation sizes on the whole plan.
void mnMong_TinhtoanTKClick(TfrmMain& main) {
  DesignFoundations(GlobalModel(), 1);
  ShowFoundationPlan(main, kFoundationDesignView, 1);
}

}  // namespace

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
  main.setCommand("mnMong_NhapSL", [&main] { mnMong_NhapSLClick(main); });
  main.setCommand("mnMong_TinhtoanTK", [&main] { mnMong_TinhtoanTKClick(main); });
  main.setCommand("mnXemKQTH_DoHoa_PhanLucLN", [&main] { ShowFoundationPlan(main, kReactionView, 0); });
  main.setCommand("mnXemKQTH_DoHoa_SoDoMong", [&main] { ShowFoundationPlan(main, kFoundationDesignView, 1); });
  main.setCommand("mnXemKQTH_DoHoa_NLcoc", [&main] { ShowFoundationPlan(main, kFoundationDesignView, 2); });
}

}  // namespace zeb
