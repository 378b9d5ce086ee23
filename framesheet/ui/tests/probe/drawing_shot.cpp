// Writes a picture of a written frame drawing, to look at it as a user would:
// framesheet_drawing_shot <file.dxf> <picture.png> [x0 y0 x1 y1], the last
// four a window of the drawing (drawing units): only the entities whose
// first point lies in it are shown; the whole drawing otherwise.

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cad/dxf.h"
#include "cad/ui/drawing_view.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "framesheet_drawing_shot <file.dxf> <picture.png> [x0 y0 x1 y1]\n");
    return 2;
  }
  zeb::CadDocument doc;
  if (!zeb::ReadDxf(argv[1], doc, nullptr)) return 1;
  if (argc >= 7) {
    const double x0 = std::atof(argv[3]), y0 = std::atof(argv[4]), x1 = std::atof(argv[5]), y1 = std::atof(argv[6]);
    std::vector<zeb::CadEntity>& all = doc.Entities();
    std::erase_if(all, [&](const zeb::CadEntity& e) {
      return e.p1.x < x0 || e.p1.x > x1 || e.p1.y < y0 || e.p1.y > y1;
    });
  }
  zeb::DrawingView view;
  view.resize(1600, 1000);
  view.setDocument(&doc);
  view.show();
  QApplication::processEvents();
  view.zoomExtents();
  return view.renderImage(view.size()).save(argv[2]) ? 0 : 1;
}
