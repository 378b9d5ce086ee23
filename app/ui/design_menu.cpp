#include "app/ui/design_menu.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

#include <algorithm>
#include <memory>

#include "app/ui/copy_to_selected.h"
#include "app/ui/file_menu.h"
#include "app/ui/main_window.h"
#include "combination/combine.h"
#include "core/engineering_tables.h"
#include "core/model.h"
#include "core/notice.h"
#include "design/rc/frame_design.h"
#include "design/rc/frame_result_files.h"
#include "design/rc/shell_design.h"
#include "design/rc/ui/bar_tool_windows.h"
#include "design/rc/ui/design_data_dialogs.h"
#include "design/rc/ui/member_report_windows.h"
#include "design/rc/ui/steel_table_windows.h"
#include "design/steel/steel_check_run.h"
#include "design/steel/ui/steel_design_data_dialog.h"

namespace zeb {

// The reports of the last design run, beside the model: beams, columns of
// the plane of M33 and truss members, by their result-file kinds.
namespace {
constexpr struct {
  const char* item;
  int kind;       // concrete codes
  int steelKind;  // steel code
} kDesignReportItems[] = {{"MnThKe_KQ_Dam", 2, kSteelBeamResults},
                          {"MnThKe_KQ_Cot_P2", 3, kSteelColumnResults},
                          {"MnThKe_KQ_Dan", 4, kSteelTrussResults}};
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
  CopyToSelected(main, [&](const std::function<void(int)>& progress) {
    ApplyElementDesignData(model, memberKind, steel ? kDesignSteel : kDesignConcrete, progress);
  });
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
  CopyToSelected(main, [&](const std::function<void(int)>& progress) {
    ApplyShellDesignData(model, shellKind, progress);
  });
}

// Design > Design: combines the forces first when they were not, saves the
// project file, designs the frame and shows its results on the model; under
// the steel code it checks the steel members.
void MnThKe_ThkeThanhClick(TfrmMain& main) {
  Model& model = GlobalModel();
  if (model.ElementCount() == 0) {
    ShowNotice(" Sơ đồ không có cấu kiện thanh.");
    return;
  }
  const bool steel = model.DesignCode == kCodeSteel;
  if (!steel && !IsConcreteCode(model.DesignCode)) return;
  if (!model.ForcesCombined && !CombineElementForces(model)) return;
  SaveProjectFile(main);
  if (steel) {
    CheckSteelMembers(model, GlobalEngineeringTables());
    return;
  }
  if (!DesignConcreteFrameMembers(model)) return;
  model.ViewKind = 1;
  main.ResultViewMode = 1;
  main.Ve();
  main.MnXem_3DClick();
}

// The detail commands of the design results: the user picks members in the
// view, and the report window lists those of its kind.
void ShowMemberDetails(TfrmMain& main, int kind) {
  const std::vector<std::size_t> picked = main.pickFrameElements();
  TfrmQueryThanh_TK window(GlobalModel(), main.ResultViewMode, &main);
  for (std::size_t i : picked) window.InTKThanh(kind, i);
  window.exec();
}

// Design > Slabs and walls: saves the project file, designs every slab and
// wall from the combined forces the shells hold and shows the slab steel on
// the model. Nothing under the steel code.
void MnThKe_ThkeTamVoClick(TfrmMain& main) {
  Model& model = GlobalModel();
  if (!IsConcreteCode(model.DesignCode)) return;
  SaveProjectFile(main);
  if (!DesignConcreteShellMembers(model)) return;
  model.ViewKind = 3;
  model.ViewResultItem = 1;
  main.Ve();
  main.MnXem_3DClick();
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
  for (const auto& r : kDesignReportItems) {
    const int kind = r.kind, steelKind = r.steelKind;
    main.setCommand(r.item, [&main, kind, steelKind] {
      const Model& model = GlobalModel();
      main.OpenReport(QString::fromStdString(model.DesignCode == kCodeSteel ? SteelResultPath(model, steelKind)
                                                                              : BarDesignResultPath(model, kind)));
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
