// The README's pictures of the first hour: first_hour_shots <folder>. Copies
// the example building (examples/space-building) into <folder>/model and
// walks it through the main window's commands as a user does (open, combine,
// design, pile caps, frame and beam drawings),
// writing on the way design.png (the beam and column steel drawn on the
// model), report.png (the beam report in the report window), foundation.png
// (the foundation plan after the pile-cap design), frame.png and beam.png
// (the frame and beam drawings the drawing programs wrote as DXF, read back
// into the model view).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/ui/file_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/report_window.h"
#include "app/ui/startup.h"
#include "combination/ui/options_dialog.h"
#include "core/engineering_tables.h"
#include "core/materials.h"
#include "core/model.h"
#include "core/steel_sections.h"
#include "drawingdata/member_files.h"
#include "drawingdata/ui/frame_parameters_dialog.h"
#include "foundation/ui/pile_cap_dialog.h"

namespace {

namespace fs = std::filesystem;

// Runs `step` on the next modal dialog of type T once it shows.
template <typename T>
void WhenShown(std::function<void(T*)> step) {
  auto* timer = new QTimer;
  auto attempts = std::make_shared<int>(0);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, step, attempts] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog && ++*attempts < 1000) return;
    timer->stop();
    timer->deleteLater();
    if (dialog) step(dialog);
  });
  timer->start();
}

int failures = 0;

void Save(QWidget& window, const fs::path& file) {
  QApplication::processEvents();
  if (!window.grab().save(QString::fromStdString(file.string()), "PNG")) {
    std::fprintf(stderr, "could not write %s\n", file.string().c_str());
    ++failures;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_hour_shots <folder>\n");
    return 2;
  }
  const fs::path out = fs::absolute(argv[1]);
  const fs::path model = out / "model";
  fs::create_directories(model);
  fs::create_directories(out / "work");
  QDir::setCurrent(QString::fromStdString((out / "work").string()));
  const fs::path example = fs::path(ZEB_SOURCE_DIR) / "examples/space-building";
  for (const char* f : {"NHA3TANG.S2K", "NHA3TANG.out", "NHA3TANG.ths", "NHA3TANG_coly.sqlite"})
    fs::copy_file(example / f, model / f, fs::copy_options::overwrite_existing);

  zeb::SetEngineeringTableDefaults(zeb::GlobalEngineeringTables());
  zeb::TfrmMain main;
  zeb::TForm3 report;
  main.setLongLivedWindows(nullptr, &report, nullptr);
  zeb::InstallMainWindowCommands(main);
  main.resize(1400, 900);
  main.show();
  auto run = [&main](const char* command) { main.action(command)->trigger(); };

  // The project file gives the problem kind (space) and the SHELL block the
  // slabs: the model opens without asking.
  if (!zeb::OpenModel(main, QString::fromStdString((model / "NHA3TANG.S2K").string()), zeb::kSourceSap2000Text)) {
    std::fprintf(stderr, "the example building did not open\n");
    return 1;
  }
  WhenShown<zeb::TfrmToHopNL_ThongSo>([](zeb::TfrmToHopNL_ThongSo* d) { d->btketthucClick(); });
  run("mnTHopThanh");
  // What the design draws on the model by itself, as README's step 3 says.
  run("MnThKe_ThkeThanh");
  Save(main, out / "design.png");

  run("MnThKe_KQ_Dam");
  report.resize(1100, 700);
  report.show();
  Save(report, out / "report.png");
  report.hide();

  run("mnTHopPLNut");
  zeb::Model& m = zeb::GlobalModel();
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i) m.Foundations[i].Picked = 1;
  WhenShown<zeb::TfrmThongsoCoc>([](zeb::TfrmThongsoCoc* d) {
    d->cbLoaiCoc()->setCurrentIndex(1);
    d->BtnOKClick();
  });
  run("mnMong_NhapSL");
  run("mnMong_TinhtoanTK");
  Save(main, out / "foundation.png");

  WhenShown<zeb::TfrmthamsoKhung>([](zeb::TfrmthamsoKhung* d) {
    // README's frame: plane XZ at "Vị trí" 5.0000 (the inner frame Y = 5).
    d->chXZ()->click();
    d->cbvt1()->setCurrentIndex(d->cbvt1()->findText("5.0000"));
    d->SpeedButton1Click();
  });
  run("mnTsKhung_Khung");
  run("mnDXF_Khung");
  Save(main, out / "frame.png");
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) m.ContinuousBeams[b].Included = true;
  if (zeb::WriteBeamMemberFile(m)) {
    run("mnDXF_Dam");
    Save(main, out / "beam.png");
  } else {
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
