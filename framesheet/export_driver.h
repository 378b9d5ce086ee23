#pragma once

// The export driver of the frame drawing program: finds the frame through the
// hand-over file "qixin.sys" in the working folder, reads its drawing data and
// runs the drawing passes, showing its progress (0, 5, 5..25 while reading,
// then each pass's own position, 100 at the end).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framesheet/frame_records.h"

namespace zeb {

// One step of the export after the data are read: its progress text and
// position, and the work, which returns false after reporting its failure.
struct FrameExportPass {
  std::string text;
  int percent = 0;
  std::function<bool(FrameSheetRun&)> run;
};

// The drawing passes of the program in their order.
std::vector<FrameExportPass> FrameExportPasses();

// Runs one export from the working folder `folder` and returns the exit
// status: 0 when every pass has done its work, 1 after any message that ends
// it. A run whose WorkFolder is empty works in a private folder made for it
// (MakePrivateWorkFolder) and removed, with WorkFolder emptied again, when it
// ends. The messages, through ShowNotice, with nothing written:
//   no "qixin.sys"                 "Không thấy file hệ thống QIXIN.SYS"
//   its first line is not text     "Tệp tin <folder>/qixin.sys, dòng 1: tên tệp tin "<text>" không đọc được."
//                                  (<text> as ReadableText shows it)
//   the file it names is missing   "Không thấy file số liệu " + that name
//   "<base>.slv" is missing         "Không thấy file số liệu " + "<base>.slv"
// where <base> is the named file's path without its file name's extension
// (a relative name is taken from `folder`); then those of the reader and of
// the passes.
int D1Click(FrameSheetRun& run, const std::filesystem::path& folder,
            const std::vector<FrameExportPass>& passes = FrameExportPasses());

}  // namespace zeb
