// The frame drawing program: started by zeb without arguments in the working
// folder, it exports the frame named by "qixin.sys" there and exits with 0
// when the drawing was written, 1 after a message that ended the run.

#include <QApplication>
#include <filesystem>
#include <iostream>

#include "core/file_replacement.h"
#include "core/notice.h"
#include "framesheet/export_driver.h"
#include "framesheet/ui/main_window.h"

int main(int argc, char** argv) {
  zeb::LetWritesFailPastFileSizeLimit();
  zeb::FrameSheetRun run;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  if (zeb::RunsWithoutDisplay()) {
    zeb::StreamNoticeSink errors(std::cerr);
    zeb::SetNoticeSink(&errors);
    const int status = zeb::D1Click(run, folder);
    zeb::SetNoticeSink(nullptr);
    return status;
  }
  QApplication app(argc, argv);
  run.Beep = [] { QApplication::beep(); };
  zeb::FrameSheetWindows windows(run);
  windows.InstallSinks();
  return windows.main->D1Click();
}
