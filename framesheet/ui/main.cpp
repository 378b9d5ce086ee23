// The frame drawing program: started by zeb without arguments in the working
// folder, it exports the frame named by "qixin.sys" there and exits with 0
// when the drawing was written, 1 after a message that ended the run.

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "core/notice.h"
#include "framesheet/export_driver.h"
#include "framesheet/ui/main_window.h"

namespace {

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

// Without a screen to show a window on (or with Qt told to draw nowhere),
// nobody could press the message window's button: the program then runs as
// a console program and writes its messages to standard error.
bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && (std::strcmp(platform, "offscreen") == 0 || std::strcmp(platform, "minimal") == 0))
    return false;
  return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  zeb::FrameSheetRun run;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  if (!HasDisplay()) {
    zeb::StreamNoticeSink errors(std::cerr);
    zeb::SetNoticeSink(&errors);
    const int status = zeb::D1Click(run, folder);
    zeb::SetNoticeSink(nullptr);
    return status;
  }
  QApplication app(argc, argv);
  zeb::FrameSheetWindows windows(run);
  windows.InstallSinks();
  return windows.main->D1Click();
}
