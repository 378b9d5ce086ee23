#include "app/ui/combination_menu.h"

#include <QAction>
#include <QMenu>

#include "app/ui/file_menu.h"
#include "app/ui/foundation_menu.h"
#include "app/ui/main_window.h"
#include "combination/combination_input.h"
#include "combination/combine.h"
#include "combination/reactions.h"
#include "combination/ui/direct_combination_dialog.h"
#include "combination/ui/factor_table_window.h"
#include "combination/ui/load_group_dialog.h"
#include "combination/ui/options_dialog.h"
#include "core/model.h"
#include "core/notice.h"
#include "project/ui/load_case_dialog.h"

namespace zeb {
namespace {

void SetMark(TfrmMain& main, const char* item, bool checked) {
  if (QAction* a = main.action(item)) a->setChecked(checked);
}

// ---------------------------------------------------------------- Standards

struct CodeItem {
  const char* item;
  int code;
};
constexpr CodeItem kDesignCodeItems[] = {
    {"MnTieuChuan_BTCT_5574", kCode5574},     {"MnTieuChuan_BTCT_5574bs", kCode5574Bs8110},
    {"MnTieuChuan_BTCT_3562005", kCode356},   {"MnTieuChuan_BTCT_3562005bs", kCode356Bs8110},
    {"MnTieuChuan_Thep_3022005", kCodeSteel},
};
constexpr CodeItem kCombinationCodeItems[] = {
    {"MnTieuChuan_ToHop_TCVN273795", kCombination2737},
    {"MnTieuChuan_ToHop_BS8110", kCombinationBs8110},
};

// The marks of the Standards menu: the design code in force with its
// submenu, and the load standard; a code outside the lists leaves its marks.
void MnTieuChuanClick(TfrmMain& main) {
  const Model& model = GlobalModel();
  const int design = model.DesignCode;
  if (design >= kCode5574 && design <= kCode356Bs8110) {
    for (const CodeItem& c : kDesignCodeItems) SetMark(main, c.item, c.code == design);
    SetMark(main, "MnTieuChuan_BTCT", design != kCodeSteel);
    SetMark(main, "MnTieuChuan_Thep", design == kCodeSteel);
  }
  const int combination = model.CombinationCode;
  if (combination == kCombination2737 || combination == kCombinationBs8110)
    for (const CodeItem& c : kCombinationCodeItems) SetMark(main, c.item, c.code == combination);
}

// A design code item: the concrete of the elements follows the code, with
// the status bar showing the progress.
void ChooseDesignCodeItem(TfrmMain& main, int code) {
  ChooseDesignCode(GlobalModel(), code, GlobalEngineeringTables(), main.viewProgressReporter());
  MnTieuChuanClick(main);
}

void ChooseCombinationCodeItem(TfrmMain& main, int code) {
  // The groups are made by the load standard's rules.
  ChooseCombinationCode(GlobalModel(), code);
  MnTieuChuanClick(main);
}

// ---------------------------------------------------------------- Combination

struct InputItem {
  const char* item;
  int mode;
};
constexpr InputItem kInputItems[] = {
    {"MnTH_NSL_Ten", kInputByLoadCaseNames},
    {"MnTH_NSL_Nhom", kInputByLoadTypeLists},
    {"MnTH_NSL_Nhap", kInputDirectGroups},
};

// The one input item of the mode carries the mark; any other mode leaves
// the marks as they are.
void MarkInputMode(TfrmMain& main, int mode) {
  if (mode < kInputByLoadCaseNames || mode > kInputDirectGroups) return;
  for (const InputItem& i : kInputItems) SetMark(main, i.item, i.mode == mode);
}

void mnTohopNLClick(TfrmMain& main) { MarkInputMode(main, GlobalModel().CombinationInputMode); }

// An input command: the dialog edits the model's input; OK makes its way the
// input mode and the marked item. A checkable item flips its own mark when
// it is triggered, so the marks are put back first: a cancelled dialog
// leaves them as they were.
template <typename Dialog>
void RunInputDialog(TfrmMain& main, const char* item, int mode) {
  if (QAction* a = main.action(item)) a->setChecked(!a->isChecked());
  Model& model = GlobalModel();
  Dialog dialog(model, &main);
  if (dialog.exec() != QDialog::Accepted) return;
  model.CombinationInputMode = static_cast<std::uint8_t>(mode);
  MarkInputMode(main, mode);
}

void OpenCombinationReport(TfrmMain& main, const char* extension) {
  if (const auto path = CombinationReportToShow(GlobalModel(), extension))
    main.OpenReport(QString::fromStdString(*path));
}

// Combine: the project file is saved before the options are asked, so it is
// written even when they are cancelled.
void mnTHopThanhClick(TfrmMain& main) {
  Model& model = GlobalModel();
  if (model.CombinationInputMode == kInputNone) {
    ShowNotice(kNoCombinationInputText);
    return;
  }
  SaveProjectFile(main);
  TfrmToHopNL_ThongSo options(model, &main);
  if (options.exec() != QDialog::Accepted) return;
  // The reactions shown on the model make way for the plain model.
  if (model.ViewKind == 5) {
    model.ViewKind = 0;
    main.Ve();
    main.MnXem_3DClick();
  }
  // ForcesCombined is set only by a run that came through: design must not
  // take the rows of a combination that stopped half way.
  CombineElementForces(model);
}

// The factor table of the load groups, modal.
void mnXemKQTH_banghsthClick(TfrmMain& main) {
  Tfrmbanghsth window(GlobalModel(), &main);
  window.exec();
}

// Combines the support reactions and shows them on the foundation plan,
// seen from above so that the labels of neighbouring supports lie flat.
void mnTHopPLNutClick(TfrmMain& main) {
  CombineSupportReactions(GlobalModel());
  ShowFoundationPlan(main, 5, 0, false);  // the run said why it refused
}

}  // namespace

void InstallCombinationMenu(TfrmMain& main) {
  if (QAction* menu = main.action("MnTH"); menu != nullptr && menu->menu() != nullptr)
    QObject::connect(menu->menu(), &QMenu::aboutToShow, &main, [&main] { mnTohopNLClick(main); });
  main.setCommand("MnTH_NSL_Ten", [&main] {
    RunInputDialog<TfrmslTentai>(main, "MnTH_NSL_Ten", kInputByLoadCaseNames);
  });
  main.setCommand("MnTH_NSL_Nhom", [&main] {
    RunInputDialog<TfrmslNhomtai>(main, "MnTH_NSL_Nhom", kInputByLoadTypeLists);
  });
  main.setCommand("MnTH_NSL_Nhap", [&main] {
    RunInputDialog<TfrmpaTaidh>(main, "MnTH_NSL_Nhap", kInputDirectGroups);
  });

  main.setCommand("mnTHopThanh", [&main] { mnTHopThanhClick(main); });
  main.setCommand("mnXemKQTH_banghsth", [&main] { mnXemKQTH_banghsthClick(main); });

  const struct {
    const char* item;
    const char* extension;
  } reports[] = {
      {"mnKqTohop", ".th"},
      {"MnKQTinhTai", ".tt"},
      {"MnTohopNL_KqTinh_nlthtam", ".tht"},
      {"MnTohopNL_KqTinh_nldhtam", ".ttt"},
      {"mnMong_Ketqua_baocao_TohopPL", ".thn"},
  };
  for (const auto& r : reports) {
    const char* extension = r.extension;
    main.setCommand(r.item, [&main, extension] { OpenCombinationReport(main, extension); });
  }
  main.setCommand("mnTHopPLNut", [&main] { mnTHopPLNutClick(main); });
}

void InstallStandardsMenu(TfrmMain& main) {
  if (QAction* menu = main.action("MnTieuChuan"); menu != nullptr && menu->menu() != nullptr)
    QObject::connect(menu->menu(), &QMenu::aboutToShow, &main, [&main] { MnTieuChuanClick(main); });
  // The submenus carry the mark of the standard in force.
  for (const char* submenu : {"MnTieuChuan_BTCT", "MnTieuChuan_Thep"})
    if (QAction* a = main.action(submenu)) a->setCheckable(true);
  for (const CodeItem& c : kDesignCodeItems) {
    const int code = c.code;
    main.setCommand(c.item, [&main, code] { ChooseDesignCodeItem(main, code); });
  }
  for (const CodeItem& c : kCombinationCodeItems) {
    const int code = c.code;
    main.setCommand(c.item, [&main, code] { ChooseCombinationCodeItem(main, code); });
  }
  MnTieuChuanClick(main);
}

}  // namespace zeb
