// Pictures of the three load forms as a user meets them: each as it opens
// (with the shipped province list in the folder), the wind form with the
// dynamic component computed by the uniform-mass model, and the two
// earthquake forms after "Tính toán". Writes PNG files into the folder given
// (default: the current one), which becomes the forms' working folder; run
// under a display or Xvfb.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "calculators/loads/province_file.h"
#include "calculators/loads/ui/earthquake_tcxd_form.h"
#include "calculators/loads/ui/earthquake_ubc_form.h"
#include "calculators/loads/ui/wind_load_form.h"

namespace {

void Shoot(QWidget& w, const QString& file) {
  w.show();
  QApplication::processEvents();
  w.grab().save(file);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  std::filesystem::current_path(folder.toStdString());
  zeb::CopyMissingProvinceFiles(QCoreApplication::applicationDirPath().toStdString(), folder.toStdString());
  {
    zeb::TfrmDNGio form(4);
    Shoot(form, folder + "/wind_static.png");
    form.chgiodong->setChecked(true);
    form.chtanso->setChecked(true);
    form.edEJdh->setText("1e5");
    form.edMdh->setText("1000.0");
    form.btTinhtoan->click();
    Shoot(form, folder + "/wind_dynamic.png");
  }
  {
    zeb::TfrmTaiDD_UBC form;
    form.btTinhtoan->click();
    Shoot(form, folder + "/ubc.png");
  }
  {
    zeb::TfrmTaiDD_tcvn198 form;
    form.btTinhtoan->click();
    Shoot(form, folder + "/tcxd.png");
  }
  return 0;
}
