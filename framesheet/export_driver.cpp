#include "framesheet/export_driver.h"

#include <system_error>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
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

// A run given no work folder works in a private one of its own, removed with
// everything in it when the run ends.
class OwnWorkFolder {
 public:
  explicit OwnWorkFolder(FrameSheetRun& run) : run_(run) {
    if (!run_.WorkFolder.empty()) return;
    run_.WorkFolder = MakePrivateWorkFolder();
    made_ = !run_.WorkFolder.empty();
    failed_ = !made_;
  }
  ~OwnWorkFolder() {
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
  bool made_ = false, failed_ = false;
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
