// Pictures of the two steel calculators as a user meets them: each window
// as it opens, the I-section window in check mode for a column, and the
// truss window with a pipe chosen. Writes PNG files into the folder given
// (default: the current one); run under a display or Xvfb.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "design/steel/ui/angle_truss_calculator.h"
#include "design/steel/ui/i_section_calculator.h"

namespace {

void Shoot(QWidget& w, const QString& file) {
  w.show();
  w.adjustSize();
  QApplication::processEvents();
  w.grab().save(file);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  zeb::EngineeringTables tables;
  zeb::LoadEngineeringTables(folder.toStdString(), tables);
  zeb::Model model;
  model.WorkingDir = folder.toStdString();
  {
    zeb::TfrmMCDCThepI window(model, tables);
    Shoot(window, folder + "/i_section_design.png");
    window.cbKCK->setCurrentIndex(1);
    window.rdBtKt->setChecked(true);
    Shoot(window, folder + "/i_section_check_column.png");
    window.CbMC->setCurrentIndex(1);
    Shoot(window, folder + "/i_section_check_rolled.png");
  }
  {
    zeb::TfrmMCDanTG window(model, tables);
    Shoot(window, folder + "/truss_design.png");
    window.cbTietdien->setCurrentIndex(6);
    Shoot(window, folder + "/truss_pipe.png");
    // The report's preview as it opens after "Tính toán".
    window.cbTietdien->setCurrentIndex(1);
    QTimer::singleShot(1500, [&folder] {
      if (QWidget* preview = QApplication::activeModalWidget()) {
        preview->grab().save(folder + "/truss_preview.png");
        preview->close();
      }
    });
    window.btTinh->click();
  }
  return 0;
}
