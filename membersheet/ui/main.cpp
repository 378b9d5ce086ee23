// The member drawing program: started by zeb without arguments in the working
// folder, it draws the member file named by "zeb.sys" there and exits with 0
// after a normal run, 1 after a message that ended it (no drawing is then
// left behind).

#include <QApplication>
#include <filesystem>
#include <iostream>

#include "core/file_replacement.h"
#include "core/notice.h"
#include "core/progress.h"
#include "membersheet/export_driver.h"
#include "membersheet/ui/status_windows.h"

int main(int argc, char** argv) {
  zeb::LetWritesFailPastFileSizeLimit();
  zeb::MemberSheetRun run;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  if (zeb::RunsWithoutDisplay()) {
    zeb::StreamNoticeSink errors(std::cerr);
    zeb::SetNoticeSink(&errors);
    const int status = zeb::Chay(run, folder);
    zeb::SetNoticeSink(nullptr);
    return status;
  }
  QApplication app(argc, argv);
  zeb::TfmStatus status;
  zeb::MemberMessageSink messages;
  zeb::SetProgressSink(&status);
  zeb::SetNoticeSink(&messages);
  const int result = zeb::Chay(run, folder);
  zeb::SetNoticeSink(nullptr);
  zeb::SetProgressSink(nullptr);
  return result;
}
