#include "app/ui/result_database_menu.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QUrl>

#include "app/ui/file_menu.h"
#include "app/ui/launcher.h"
#include "app/ui/main_window.h"
#include "core/model.h"
#include "core/notice.h"
#include "project/access_export.h"
#include "project/ui/access_export_dialog.h"

namespace zeb {
namespace {

// Both commands: the options with the default target beside the model, the
// open box unticked; OK exports. Every message comes from the export.
void ExportDatabase(TfrmMain& main, std::uint8_t mode) {
  const Model& model = GlobalModel();
  if (model.ModelPath.empty()) return;
  TfrmChuyenDLAccess_ThongSo dialog(mode, &main);
  dialog.setFileChooser(ProgramFileChooser(main));
  dialog.edTenfilex()->setText(QString::fromStdString(DefaultExportPath(model.ModelPath, mode).string()));
  dialog.chGoiAccess()->setChecked(false);
  if (dialog.exec() != QDialog::Accepted) return;
  const AccessExportOptions options = dialog.options();
  // No command may start inside the export.
  main.setCommandsEnabled(false);
  const bool written = ExportToAccess(model, mode, options, ProgramFolder() / "template");
  main.setCommandsEnabled(true);
  if (written && options.OpenAfterwards &&
      !QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(options.TargetPath.string()))))
    ShowNotice("Có lỗi khi gọi phần mềm Access.");
}

}  // namespace

void InstallResultDatabaseMenu(TfrmMain& main) {
  main.setCommand("MnTep_XuatKq_MDB", [&main] { ExportDatabase(main, kExportResults); });
  main.setCommand("mnBanVe_ChuyenVOREX", [&main] { ExportDatabase(main, kExportModel); });
}

}  // namespace zeb
