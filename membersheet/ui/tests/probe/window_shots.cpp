// Writes a picture of each window of the member drawing program and, given a
// drawing, a picture of it into the folder given, to look at them as a user
// would: membersheet_window_shots <folder> [drawing.dxf].

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "cad/dxf.h"
#include "cad/ui/drawing_view.h"
#include "membersheet/ui/status_windows.h"

namespace {

void Shot(QWidget& w, const QString& folder, const char* name) {
  w.show();
  QApplication::processEvents();
  w.grab().save(folder + "/" + name + ".png");
  w.hide();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  zeb::TfmStatus status;
  status.pbRun()->setValue(37);
  Shot(status, folder, "status");
  zeb::TfmCDMessage message;
  message.setMessage(QStringLiteral("Không mở được tệp tin /home/ks/du an/Nha 5 tang/v1.2/nha5tang.dam"));
  Shot(message, folder, "message");
  message.BtnOK()->setText(QStringLiteral("&Thoát"));
  message.setMessage(QStringLiteral("Thông báo ngắn"));
  Shot(message, folder, "message_short");
  if (argc > 2) {
    zeb::CadDocument doc;
    if (zeb::ReadDxf(argv[2], doc)) {
      zeb::DrawingView view;
      view.resize(1600, 1000);
      view.setDocument(&doc);
      view.zoomExtents();
      view.renderImage(QSize(1600, 1000), true).save(folder + "/drawing.png");
    }
  }
  return 0;
}
