#include <sys/wait.h>

#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "cad/tests/dxf_audit.h"
#include "core/tests/golden.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

fs::path Program() { return fs::canonical("/proc/self/exe").parent_path() / "framesheet"; }

struct ProgramRun {
  int status;
  std::string errors;
};

// Starts the built program in `folder` with no display, as zeb would on a
// machine without one. Each run gets a temporary folder of its own (beside
// `folder`, which must hold only what the program writes), so that tests
// running at the same time never share the program's private work files.
// A shell command in `limits` (a `ulimit`) runs first.
ProgramRun StartWithoutDisplay(const fs::path& folder, const std::string& limits = "") {
  const fs::path err = folder / "stderr.txt";
  fs::path tmp = folder;
  tmp += "_tmp";
  fs::create_directories(tmp);
  const std::string cmd = "cd '" + folder.string() + "' && " + (limits.empty() ? "" : limits + " && ") + "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TMPDIR='" +
                          tmp.string() + "' '" + Program().string() + "' 2> '" + err.string() + "'";
  const int raw = std::system(cmd.c_str());
  std::ifstream in(err);
  std::stringstream s;
  s << in.rdbuf();
  fs::remove(err);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, s.str()};
}

TEST(FrameSheetProgram, WithoutADisplayItExitsZeroOnGoodDataAndOneWithTheMessageOnStandardError) {
  ASSERT_TRUE(fs::exists(Program())) << Program();
  const fs::path folder = FrameTestFolder("program");
  WriteLines(folder / "qixin.sys", {(folder / "khung1.tsv").string()});
  WriteLines(folder / "khung1.tsv", LayerSectionLines());
  fs::copy_file(PortalFixture(), folder / "khung1.slv");
  WriteLines(folder / "khung1.tkt", PortalScheduleLines());
  const ProgramRun good = StartWithoutDisplay(folder);
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.errors, "");
  EXPECT_TRUE(fs::is_regular_file(folder / "khung1.dxf"));  // 0 only with the drawing written

  fs::remove(folder / "khung1.slv");
  const ProgramRun missing = StartWithoutDisplay(folder);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.errors, "Không thấy file số liệu " + (folder / "khung1").string() + ".slv\n");

  fs::remove(folder / "qixin.sys");
  const ProgramRun none = StartWithoutDisplay(folder);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.errors, "Không thấy file hệ thống QIXIN.SYS\n");
}

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A working folder named `name` holding the two-bay frame's hand-over files
// as zeb leaves them, with the analysis program's model file in Windows'
// upper case.
fs::path TwoBayFrameFolder(const std::string& name) {
  const fs::path folder = FrameTestFolder(name);
  WriteLines(folder / "qixin.sys", {(folder / "nha1.tsv").string()});
  WriteLines(folder / "nha1.tsv", LayerSectionLines());
  fs::copy_file(FrameFixture("frame2x2.slv"), folder / "nha1.slv");
  fs::copy_file(FrameFixture("frame2x2.tkt"), folder / "nha1.tkt");
  fs::copy_file(FrameFixture("KHUNG2.QIX"), folder / "NHA1.QIX");
  return folder;
}

// The whole run on the two-bay frame, as zeb starts it in its working folder:
// the drawing "<model>1.dxf" and nothing else; a broken schedule keeps it.
TEST(FrameSheetProgram, TheWholeRunWritesTheFramesDrawingAndNothingElse) {
  ASSERT_TRUE(fs::exists(Program())) << Program();
  const fs::path folder = TwoBayFrameFolder("whole_run");
  const std::vector<std::string> inputs = Entries(folder);

  const ProgramRun run = StartWithoutDisplay(folder);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  std::vector<std::string> written = inputs;
  written.push_back("nha1.dxf");
  std::sort(written.begin(), written.end());
  EXPECT_EQ(Entries(folder), written);
  const std::string drawing = FileText(folder / "nha1.dxf");
  ExpectFrameGolden(drawing, "frame2x2_drawing.dxf");
  // It opens in the drawing document, every dimension with it, and passes
  // the audit: six dimensions of the elevation, 22 of the section sheet.
  const DxfAudit audit = AuditDxfFile(folder / "nha1.dxf");
  ASSERT_TRUE(audit.readBack);
  EXPECT_EQ(audit.report.skipped, 0);
  EXPECT_EQ(audit.CadKindCount("VDDIMENSION"), 28);
  if (audit.ezdxfRan) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
    EXPECT_EQ(audit.Kind("DIMENSION"), 28);
  }

  // A schedule row that lacks its count: the message names the file and the
  // line, status 1, and the drawing of the run before stays as it was.
  WriteLines(folder / "nha1.tkt", {"title", "       1", "        1       1    6300      18"});
  const ProgramRun broken = StartWithoutDisplay(folder);
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.errors, "Tệp tin " + (folder / "nha1.tkt").string() + ", dòng 3: thiếu số.\n");
  EXPECT_EQ(Entries(folder), written);
  EXPECT_TRUE(SameLines(FileText(folder / "nha1.dxf"), drawing));
}

// A disk that takes no more than a few kilobytes (a quota, `ulimit -f`): the
// drawing cannot be written, which the run tells and ends with 1; the
// program is not killed by the file-size signal and leaves no temporary
// file behind.
TEST(FrameSheetProgram, AFileSizeLimitEndsTheRunWithItsMessageAndNoTemporaryFile) {
  ASSERT_TRUE(fs::exists(Program())) << Program();
  const fs::path folder = TwoBayFrameFolder("size_limit");
  const std::vector<std::string> inputs = Entries(folder);
  // The whole drawing is far larger than 16 blocks (8 kB at most, 512-byte
  // blocks in dash, 1 kB in bash); every input is smaller.
  const ProgramRun run = StartWithoutDisplay(folder, "ulimit -f 16");
  EXPECT_EQ(run.status, 1);  // 153 (128 + SIGXFSZ) when the signal ends it
  // The first write past the limit is the program's own work drawing.
  EXPECT_TRUE(run.errors.starts_with("Không ghi được tệp tin ")) << run.errors;
  EXPECT_EQ(Entries(folder), inputs);  // no drawing, no temporary file
}

}  // namespace
}  // namespace zeb
