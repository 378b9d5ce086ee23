// Pictures of the six table editors as a user meets them, each as it opens
// and a section editor scrolled to its last row. Writes PNG files into the
// folder given (default: the current one), whose table files it reads or
// writes; run under a display or Xvfb.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTableWidget>

#include "core/ui/table_editor_windows.h"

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
  zeb::EngineeringTables tables;
  zeb::LoadEngineeringTables(folder.toStdString(), tables);
  {
    zeb::Tfrmvlthep w(tables);
    Shoot(w, folder + "/rebar.png");
  }
  {
    zeb::TfrmvlbetongTCVN557491 w(tables);
    Shoot(w, folder + "/concrete5574.png");
  }
  {
    zeb::TfrmvlbetongTCVN3562005 w(tables);
    Shoot(w, folder + "/concrete356.png");
  }
  {
    zeb::TfrmVLThepL w(tables);
    Shoot(w, folder + "/equal_angles.png");
    w.grid->scrollToItem(w.grid->item(w.grid->rowCount() - 1, 0));
    Shoot(w, folder + "/equal_angles_last.png");
  }
  {
    zeb::TfrmVLThepL1 w(tables);
    Shoot(w, folder + "/unequal_angles.png");
  }
  {
    zeb::TfrmVLThepC w(tables);
    Shoot(w, folder + "/channels.png");
  }
  return 0;
}
