#include "framesheet/export_driver.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <iterator>
#include <system_error>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/readable_text.h"
#include "core/text.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/frame_drawing_temp_files.h"
#include "framesheet/dxf_document.h"
#include "framesheet/export_progress.h"
#include "framesheet/frame_data_reader.h"
#include "framesheet/section_sheet.h"
#include "framesheet/sheet_merge.h"

namespace zeb {

namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The first line of the hand-over file, without its line end.
std::string FirstLine(const fs::path& file) {
  TextFile in(file);
  std::string line;
  if (in.Reset()) in.ReadLine(line);
  return line;
}

// The run's own work folder while it exists, for the signal handler below;
// empty otherwise. Fixed storage: the handler may not allocate.
char g_workFolder[PATH_MAX] = {};
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction g_formerActions[std::size(kEndingSignals)];

// A run ended by a signal (the user's session closing, a kill) removes its
// work folder first, its files one by one (it holds files only), then ends as
// the signal would have ended it. Only calls that are safe in a signal
// handler.
void RemoveWorkFolderAndEnd(int signal) {
  if (g_workFolder[0] != '\0') {
    const int dir = ::open(g_workFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir >= 0) {
      alignas(dirent64) char entries[4096];
      bool removed = true;
      // Names are read again from the start after each pass, since removing
      // them as they are read may skip some.
      while (removed) {
        removed = false;
        ::lseek(dir, 0, SEEK_SET);
        for (ssize_t n; (n = ::getdents64(dir, entries, sizeof entries)) > 0;) {
          for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(entries + at);
            at += e->d_reclen;
            const char* name = e->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
            if (::unlinkat(dir, name, 0) == 0) removed = true;
          }
        }
      }
      ::close(dir);
    }
    ::rmdir(g_workFolder);
  }
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// A run given no work folder works in a private one of its own, removed with
// everything in it when the run ends, by a signal too.
class OwnWorkFolder {
 public:
  explicit OwnWorkFolder(FrameSheetRun& run) : run_(run) {
    if (!run_.WorkFolder.empty()) return;
    run_.WorkFolder = MakePrivateWorkFolder();
    made_ = !run_.WorkFolder.empty();
    failed_ = !made_;
    const std::string folder = run_.WorkFolder.string();
    // A run inside another's (the tests start one from a pass) leaves the
    // outer run's folder to its handler.
    handled_ = made_ && g_workFolder[0] == '\0' && folder.size() < sizeof g_workFolder;
    if (!handled_) return;
    folder.copy(g_workFolder, folder.size());
    g_workFolder[folder.size()] = '\0';
    struct sigaction action {};
    action.sa_handler = RemoveWorkFolderAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t k = 0; k < std::size(kEndingSignals); ++k)
      ::sigaction(kEndingSignals[k], &action, &g_formerActions[k]);
  }
  ~OwnWorkFolder() {
    if (handled_) {
      for (std::size_t k = 0; k < std::size(kEndingSignals); ++k)
        ::sigaction(kEndingSignals[k], &g_formerActions[k], nullptr);
      g_workFolder[0] = '\0';
    }
    if (!made_) return;
    std::error_code ec;
    fs::remove_all(run_.WorkFolder, ec);
    run_.WorkFolder.clear();
  }
  OwnWorkFolder(const OwnWorkFolder&) = delete;
  OwnWorkFolder& operator=(const OwnWorkFolder&) = delete;
  bool Failed() const { return failed_; }

 private:
  FrameSheetRun& run_;
  bool made_ = false, failed_ = false, handled_ = false;
};

// The run failed after the progress window was shown: hide it again.
int Stopped() {
  Progress().Finish();
  return 1;
}

}  // namespace

std::vector<FrameExportPass> FrameExportPasses() {
  return {{"Chuyển phần sơ đồ khung ra file DXF ", 25, MakeElevationDrawing},
          {"Chuyển phần mặt cắt khung ra file DXF ", 50, MakeSectionSheet},
          {"Chuyển phần bảng thống kê thép ra file DXF ", 75, WriteFrameDrawing}};
}

int D1Click(FrameSheetRun& run, const fs::path& folder, const std::vector<FrameExportPass>& passes) {
  const fs::path handOver = FindFileIgnoringCase(folder, "qixin.sys");
  if (!IsFile(handOver)) {
    ShowNotice("Không thấy file hệ thống QIXIN.SYS");
    return 1;
  }
  run.ParameterFileName = FirstLine(handOver);
  if (!IsPrintableText(run.ParameterFileName)) {
    ShowNotice("Tệp tin " + handOver.string() + ", dòng 1: tên tệp tin \"" + ReadableText(run.ParameterFileName) +
               "\" không đọc được.");
    return 1;
  }
  const fs::path parameterFile = folder / fs::path(run.ParameterFileName);
  if (!IsFile(parameterFile)) {
    ShowNotice("Không thấy file số liệu " + run.ParameterFileName);
    return 1;
  }
  // Only the file name's extension goes: a folder such as "v1.2" stays whole.
  run.BaseName = StripExtension(parameterFile).string();
  if (!IsFile(run.BaseName + ".slv")) {
    ShowNotice("Không thấy file số liệu " + StripExtension(run.ParameterFileName) + ".slv");
    return 1;
  }
  // Drawing data left beside a model whose design or data changed after
  // them would be drawn as its design: the model's kept marks say so.
  if (const std::filesystem::path model = ModelBaseOfFrameFiles(run.BaseName); !model.empty()) {
    if (const std::string stale = KeptFileStaleText(model, KeptResult::FrameDrawingData); !stale.empty()) {
      ShowNotice(stale);
      return 1;
    }
  }

  const OwnWorkFolder workFolder(run);
  if (workFolder.Failed()) return 1;
  Progress().Begin("");
  ShowProgress("", 0);
  ShowProgress("Đọc số liệu ", 5);
  if (!ReadFrameDrawingData(run)) return Stopped();
  for (const FrameExportPass& pass : passes) {
    ShowProgress(pass.text, pass.percent);
    if (!pass.run(run)) return Stopped();
  }
  ShowProgress("Kết thúc ", 100);
  Progress().Finish();
  return 0;
}

}  // namespace zeb
