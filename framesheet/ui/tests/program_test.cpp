#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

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
// machine without one.
ProgramRun StartWithoutDisplay(const fs::path& folder) {
  const fs::path err = folder / "stderr.txt";
  const std::string cmd = "cd '" + folder.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                          Program().string() + "' 2> '" + err.string() + "'";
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

}  // namespace
}  // namespace zeb
