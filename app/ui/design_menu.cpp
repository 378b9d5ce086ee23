#include "app/ui/design_menu.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

#include <algorithm>
#include <memory>

#include "app/model_selection.h"
#include "app/ui/copy_to_selected.h"
#include "app/ui/file_menu.h"
#include "app/ui/main_window.h"
#include "cad/ui/drawing_view.h"
#include "core/engineering_tables.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "core/notice.h"
#include "design/rc/frame_design.h"
#include "design/rc/shell_design.h"
#include "design/rc/ui/bar_tool_windows.h"
#include "design/rc/ui/design_data_dialogs.h"
#include "design/rc/ui/member_report_windows.h"
#include "design/rc/ui/steel_table_windows.h"
#include "design/steel/steel_check_run.h"
#include "design/steel/ui/steel_design_data_dialog.h"

namespace zeb {

// The reports of the last design run of this run of the program, by the
// slots the concrete and the steel runs keep them in.
namespace {
constexpr struct {
  const char* item;
  std::size_t slot;       // concrete codes
  std::size_t steelSlot;  // steel code
} kDesignReportItems[] = {{"MnThKe_KQ_Dam", kRcBeamReport, kSteelBeamReport},
                          {"MnThKe_KQ_Cot_P2", kRcColumnReport, kSteelColumnReport},
                          {"MnThKe_KQ_Dan", kRcTrussReport, kSteelTrussReport}};

// The reports the concrete runs write beside the model under their names:
// the column tables of the plane of M22 and the totals only for a space
// problem under codes 1 and 4, the slab and wall tables under every
// concrete code; each is the result of the run that wrote it.
constexpr struct {
  const char* item;
  const char* extension;
  bool spaceColumnsOnly;
  KeptResult result;
} kModelReportItems[] = {{"MnThKe_KQ_Cot_P3", ".ct3", true, KeptResult::FrameDesign},
                         {"MnThKe_KQ_Cot_TH", ".ctt", true, KeptResult::FrameDesign},
                         {"MnThKe_KQ_San", ".tsn", false, KeptResult::ShellDesign},
                         {"MnThKe_KQ_Vach", ".tvc", false, KeptResult::ShellDesign}};

// The result drawings: each sets the view kind and the result (0 keeps
// the result), redraws and turns the view to 3D.
constexpr struct {
  const char* item;
  std::uint8_t viewKind;
  std::uint8_t result;
} kResultGraphicsItems[] = {
    {"MnThKe_KQ_DH_KhungCT", 1, 3},   {"MnThKe_KQ_DH_DamCT", 1, 2},     {"MnThKe_KQ_DH_CotCTM33", 1, 3},
    {"MnThKe_KQ_DH_CotCTM22", 1, 4},  {"MnThKe_KQ_DH_SanCTM11d", 3, 1}, {"MnThKe_KQ_DH_SanCTM11t", 3, 2},
    {"MnThKe_KQ_DH_SanCTM22d", 3, 3}, {"MnThKe_KQ_DH_SanCTM22t", 3, 4}, {"MnThKe_KQ_DH_VachBTCT", 3, 5}};
}  // namespace

namespace {

bool IsConcreteCode(int code) {
  return code == kCode5574 || code == kCode5574Bs8110 || code == kCode356 || code == kCode356Bs8110;
}

template <class T>
bool NoneSelected(const std::vector<T>& table) {
  return std::none_of(table.begin() + std::min<std::size_t>(1, table.size()), table.end(),
                      [](const T& x) { return x.Selected != 0; });
}

// Beams, columns and truss members: beams and columns of a concrete code
// get the concrete dialog, those of the steel code and every truss member
// the steel dialog.
void FrameDesignData(TfrmMain& main, std::uint8_t memberKind) {
  Model& model = GlobalModel();
  // Along-Z columns: with nothing selected, columns are the bars parallel to
  // Z and beams all the others.
  if (memberKind != kMemberTruss && model.ColumnDirection == 1 && NoneSelected(model.Elements)) {
    main.MnChon_Chon_ZClick();
    if (memberKind == kMemberBeam) main.MnChon_Chon_DaoClick();
    if (model.DesignCode != kCodeSteel) UnselectSteelSectionMembers(model);
  }
  const int code = model.DesignCode;
  const bool steel = memberKind == kMemberTruss || code == kCodeSteel;
  if (!steel && !IsConcreteCode(code)) return;
  std::unique_ptr<QDialog> dialog;
  if (steel) {
    dialog = std::make_unique<TfrmSLDamThep>(model, GlobalEngineeringTables(), memberKind, &main);
  } else if (memberKind == kMemberBeam) {
    dialog = std::make_unique<TfrmSLDamBTCT>(model, &main);
  } else {
    dialog = std::make_unique<TfrmSLCotBTCT>(model, &main);
  }
  if (dialog->exec() != QDialog::Accepted) return;
  // Each dialog's own fields, so what another dialog gave stays.
  std::uint8_t material = kDesignSteel;
  unsigned fields = kSteelMemberFields;
  if (!steel && memberKind == kMemberBeam) {
    material = model.ElementBuffer.DesignKind;
    fields = kConcreteBeamFields;
  } else if (!steel) {
    material = kDesignConcrete;
    fields = kConcreteColumnFields;
  }
  std::size_t given = 0;
  CopyToSelected(main, [&](const std::function<void(int)>& progress) {
    given = ApplyElementDesignData(model, memberKind, material, fields, progress);
  });
  if (given == 0) ShowNotice(kNoMemberGivenDataText);
}

// Slabs and walls, under the concrete codes only.
void ShellDesignData(TfrmMain& main, std::uint8_t shellKind) {
  Model& model = GlobalModel();
  if (model.WallDirection == 1 && NoneSelected(model.Shells)) {
    main.MnChon_Chon_TamZClick();
    if (shellKind == kShellSlab) main.MnChon_Chon_DaoTamClick();
  }
  if (!IsConcreteCode(model.DesignCode)) return;
  std::unique_ptr<QDialog> dialog;
  if (shellKind == kShellSlab) {
    dialog = std::make_unique<TfrmSLSanBTCT>(model, &main);
  } else {
    dialog = std::make_unique<TfrmSLVachBTCT>(model, &main);
  }
  if (dialog->exec() != QDialog::Accepted) return;
  std::size_t given = 0;
  CopyToSelected(main, [&](const std::function<void(int)>& progress) {
    given = ApplyShellDesignData(model, shellKind, progress);
  });
  if (given == 0) ShowNotice(kNoMemberGivenDataText);
}

// Shows a result kind of the model view, redrawn, in 3D; result 0 keeps
// the result shown last.
void ShowResults(TfrmMain& main, std::uint8_t viewKind, std::uint8_t result) {
  Model& model = GlobalModel();
  // A design older than its data is drawn without its numbers; the user is
  // told why once, here, not at every redraw.
  KeptResultCurrent(model, viewKind == 3 ? KeptResult::ShellDesign : KeptResult::FrameDesign);
  model.ViewKind = viewKind;
  if (result != 0) model.ResultSelector = result;
  // The member reports follow the bar results shown.
  if (viewKind == 1) main.ResultViewMode = model.ResultSelector;
  main.Ve();
  main.MnXem_3DClick();
}

// Whether the forces are combined, combining them first when they were not:
// Combine says why it stopped, and forces never combined are not designed.
bool CombinedFirst(TfrmMain& main) {
  Model& model = GlobalModel();
  if (!model.ForcesCombined) {
    if (QAction* combine = main.action("mnTHopThanh"); combine != nullptr && combine->isEnabled())
      combine->trigger();
  }
  return model.ForcesCombined;
}

// Design > Design: combines the forces first when they were not, saves the
// project file, designs the frame and shows its results on the model; under
// the steel code it checks the steel members and shows the check.
void MnThKe_ThkeThanhClick(TfrmMain& main) {
  Model& model = GlobalModel();
  if (!model.ReadFramesSwitch || model.ElementCount() == 0) {
    ShowNotice(" Sơ đồ không có cấu kiện thanh.");
    return;
  }
  const bool steel = model.DesignCode == kCodeSteel;
  if (!steel && !IsConcreteCode(model.DesignCode)) return;
  if (!CombinedFirst(main)) return;
  SaveProjectFile(main);
  if (steel) {
    // A check refused for stale forces or a changed model file has told
    // why; the view of the earlier check would tell it again. One made (its
    // files perhaps not all written, as told) is shown.
    if (!CheckSteelMembers(model, GlobalEngineeringTables()) &&
        !KeptResultStaleText(model, KeptResult::FrameDesign).empty())
      return;
    ShowResults(main, 2, 1);
    return;
  }
  if (!DesignConcreteFrameMembers(model)) return;
  ShowResults(main, 1, 0);
  main.ResultViewMode = 1;
}

// Design > Delete design data: the selected members shown lose their design
// data and stay selected.
void MnThKe_XoaClick(TfrmMain& main) {
  const std::function<void(int)> progress = main.viewProgressReporter();
  DeleteDesignData(main.modelDocument(), GlobalModel(), progress);
  if (DrawingView* view = main.modelView()) view->documentChanged();
  progress(0);
}

// The detail commands of the design results: the user picks members in the
// view, and the report window lists those of its kind. They ask for nothing
// while the plain model is shown.
void ShowMemberDetails(TfrmMain& main, int kind) {
  if (GlobalModel().ViewKind == 0) return;
  const std::vector<std::size_t> picked = main.pickFrameElements();
  TfrmQueryThanh_TK window(GlobalModel(), main.ResultViewMode, &main);
  for (std::size_t i : picked) window.InTKThanh(kind, i);
  window.exec();
}

// Design > Slabs and walls: combines the forces first when they were not,
// saves the project file and designs every slab and wall from the combined
// forces the shells hold; the view stays as it is. Nothing under the steel
// code.
void MnThKe_ThkeTamVoClick(TfrmMain& main) {
  Model& model = GlobalModel();
  if (!IsConcreteCode(model.DesignCode)) return;
  if (!CombinedFirst(main)) return;
  SaveProjectFile(main);
  DesignConcreteShellMembers(model);
}

void OpenDesignReport(TfrmMain& main, const std::string& path) {
  GlobalModel().ResultFileName = path;
  main.OpenReport(QString::fromStdString(path));
}

template <class Window, class... Args>
void ShowTool(Args&&... args) {
  Window window(std::forward<Args>(args)...);
  window.exec();
}

}  // namespace

void InstallDesignMenu(TfrmMain& main) {
  main.setCommand("MnThKe_ThkeThanh", [&main] { MnThKe_ThkeThanhClick(main); });
  main.setCommand("MnThKe_ThkeTamVo", [&main] { MnThKe_ThkeTamVoClick(main); });
  main.setCommand("MnThKe_Xoa", [&main] { MnThKe_XoaClick(main); });
  for (const auto& r : kResultGraphicsItems) {
    const std::uint8_t viewKind = r.viewKind, result = r.result;
    main.setCommand(r.item, [&main, viewKind, result] { ShowResults(main, viewKind, result); });
  }
  // The steel check is shown as the steel run shows it; under the concrete
  // codes the item shows the column steel of M33.
  main.setCommand("MnThKe_KQ_DH_TDTheoKT", [&main] {
    if (GlobalModel().DesignCode == kCodeSteel) ShowResults(main, 2, 1);
    else ShowResults(main, 1, 3);
  });
  for (const auto& r : kDesignReportItems) {
    const std::size_t slot = r.slot, steelSlot = r.steelSlot;
    main.setCommand(r.item, [&main, slot, steelSlot] {
      const Model& model = GlobalModel();
      const auto path = FrameDesignReportToShow(model, model.DesignCode == kCodeSteel ? steelSlot : slot);
      if (path) OpenDesignReport(main, *path);
    });
  }
  for (const auto& r : kModelReportItems) {
    const char* extension = r.extension;
    const bool spaceColumnsOnly = r.spaceColumnsOnly;
    const KeptResult result = r.result;
    main.setCommand(r.item, [&main, extension, spaceColumnsOnly, result] {
      const Model& model = GlobalModel();
      const bool open = spaceColumnsOnly ? model.ProblemKind == kProblemSpace &&
                                               (model.DesignCode == kCode5574 || model.DesignCode == kCode356)
                                         : IsConcreteCode(model.DesignCode);
      if (!open) return;
      if (const auto path = KeptReportToShow(model, result, StripExtension(model.ModelPath) + extension))
        OpenDesignReport(main, *path);
    });
  }
  main.setCommand("MnThKe_KQ_ChiTiet_Dam", [&main] { ShowMemberDetails(main, kMemberBeam); });
  main.setCommand("MnThKe_KQ_ChiTiet_Cot", [&main] { ShowMemberDetails(main, kMemberColumn); });
  main.setCommand("MnThKe_SLDam", [&main] { FrameDesignData(main, kMemberBeam); });
  main.setCommand("MnThKe_SLCot", [&main] { FrameDesignData(main, kMemberColumn); });
  main.setCommand("MnThKe_SLDan", [&main] { FrameDesignData(main, kMemberTruss); });
  main.setCommand("MnThKe_SLSan", [&main] { ShellDesignData(main, kShellSlab); });
  main.setCommand("MnThKe_SLVach", [&main] { ShellDesignData(main, kShellWall); });
  main.setCommand("MNChonThep", [&main] { ShowTool<TfrmChonthep>(&main); });
  main.setCommand("MNDTichThep", [&main] { ShowTool<TfrmDTThep>(GlobalModel(), &main); });
  main.setCommand("MnTsThepTam", [&main] { ShowTool<TfrmVLThepTam>(GlobalEngineeringTables(), &main); });
  main.setCommand("MnTsThepIdh", [&main] { ShowTool<TfrmVLThepIdh>(GlobalEngineeringTables(), &main); });
}

}  // namespace zeb
