#include "app/ui/materials_menu.h"

#include "app/ui/main_window.h"
#include "core/model.h"
#include "core/table_editors.h"
#include "core/ui/table_editor_windows.h"

namespace zeb {
namespace {

// Each editor is made when its command runs, shown modally and released.
// Values given again there are not those the kept designs were worked with.
template <typename Editor>
void RunEditor(TfrmMain& main) {
  EngineeringTables& tables = GlobalEngineeringTables();
  Editor editor(tables, &main);
  const GridTexts before = TableGridTexts(tables, editor.kind());
  editor.exec();
  if (TableGridTexts(tables, editor.kind()) != before) MaterialTablesChanged(GlobalModel());
}

void mntsBetongClick(TfrmMain& main) {
  switch (GlobalModel().DesignCode) {
    case kCode5574:
    case kCode5574Bs8110:
      RunEditor<TfrmvlbetongTCVN557491>(main);
      break;
    case kCode356:
    case kCode356Bs8110:
      RunEditor<TfrmvlbetongTCVN3562005>(main);
      break;
    default:  // the steel code has no concrete
      break;
  }
}

}  // namespace

void InstallMaterialsMenu(TfrmMain& main) {
  main.setCommand("mntsThep", [&main] { RunEditor<Tfrmvlthep>(main); });
  main.setCommand("mntsBetong", [&main] { mntsBetongClick(main); });
  main.setCommand("MnTsThepL", [&main] { RunEditor<TfrmVLThepL>(main); });
  main.setCommand("MnTsThepL1", [&main] { RunEditor<TfrmVLThepL1>(main); });
  main.setCommand("mnTSThepU", [&main] { RunEditor<TfrmVLThepC>(main); });
}

}  // namespace zeb
