// A picture of the post-tensioned slab form as a user meets it. Writes PNG files into the folder given (default:
// the current one); run under a display or Xvfb.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>

#include "calculators/slab/ui/slab_form.h"
#include "core/engineering_tables.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  zeb::EngineeringTables tables;
  zeb::TfrmctSan_UL form(1, tables, folder.toStdString(), {});
  form.show();
  form.adjustSize();
  QApplication::processEvents();
  form.grab().save(folder + "/slab_form.png");
  return 0;
}
