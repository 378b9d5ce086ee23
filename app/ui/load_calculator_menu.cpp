#include "app/ui/load_calculator_menu.h"

#include <QCoreApplication>

#include <filesystem>

#include "app/ui/file_menu.h"
#include "app/ui/main_window.h"
#include "calculators/loads/province_file.h"
#include "calculators/loads/ui/earthquake_tcxd_form.h"
#include "calculators/loads/ui/earthquake_ubc_form.h"
#include "calculators/loads/ui/wind_load_form.h"
#include "core/model.h"

namespace zeb {

namespace {

void CopyProvinceFiles() {
  CopyMissingProvinceFiles(QCoreApplication::applicationDirPath().toStdString(), std::filesystem::current_path());
}

}  // namespace

void InstallLoadCalculatorMenu(TfrmMain& main) {
  auto opener = [&main](const QString& path) { main.OpenReport(path); };
  main.setCommand("mnThuvien_TaiTrong_Gio", [&main, opener] {
    CopyProvinceFiles();
    TfrmDNGio form(GlobalModel().GridCountZ(), &main);
    form.openReport = opener;
    form.exec();
  });
  main.setCommand("mnThuvien_TaiTrong_DongDat_UBC", [&main, opener] {
    CopyProvinceFiles();
    TfrmTaiDD_UBC form(&main);
    form.openReport = opener;
    form.exec();
  });
  main.setCommand("mnThuvien_TaiTrong_DongDat_SNIP", [&main, opener] {
    CopyProvinceFiles();
    TfrmTaiDD_tcvn198 form(&main);
    form.openReport = opener;
    form.chooseFile = ProgramFileChooser(main);
    form.exec();
  });
}

}  // namespace zeb
