// Drawing 100,000 lines into an offscreen image with the drawing view, and
// picking among them by point and by window.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <random>

#include "cad/draw.h"
#include "cad/ui/drawing_view.h"

namespace {

zeb::CadDocument& Lines() {
  static zeb::CadDocument doc = [] {
    zeb::CadDocument d;
    zeb::SetupDrawingStyles(d, 1000);
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> u(0, 100000);
    for (int i = 0; i < 100000; ++i) {
      zeb::CadRef r = 0;
      const double x = u(rng), y = u(rng), z = u(rng) / 10;
      zeb::DrawLine(d, r, x, y, z, x + u(rng) / 50, y + u(rng) / 50, z + u(rng) / 50);
      d.Find(r)->color = 1 + i % 7;
    }
    return d;
  }();
  return doc;
}

zeb::DrawingView& View() {
  // Left to the end of the program: a widget must not outlive the application.
  static zeb::DrawingView* view = [] {
    auto* v = new zeb::DrawingView;
    v->resize(1600, 1000);
    v->setDocument(&Lines());
    v->setView("VISE");
    v->zoomExtents();
    return v;
  }();
  return *view;
}

void BM_RenderLines(benchmark::State& state) {
  zeb::DrawingView& v = View();
  QImage img(1600, 1000, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&img);
    v.render(p, img.rect(), false);
    p.end();
    benchmark::DoNotOptimize(img.constBits());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_RenderLines)->Unit(benchmark::kMillisecond);

void BM_BuildScene(benchmark::State& state) {
  zeb::DrawingView& v = View();
  for (auto _ : state) v.documentChanged();
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond);

void BM_PickAt(benchmark::State& state) {
  zeb::DrawingView& v = View();
  int x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v.pickAt(QPoint(200 + x % 1200, 150 + x % 700)));
    x += 37;
  }
}
BENCHMARK(BM_PickAt)->Unit(benchmark::kMillisecond);

void BM_SelectWindow(benchmark::State& state) {
  zeb::DrawingView& v = View();
  size_t n = 0;
  for (auto _ : state) n = v.selectWindow(QRect(400, 250, 600, 400)).size();
  state.counters["selected"] = static_cast<double>(n);
}
BENCHMARK(BM_SelectWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
