#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "membersheet/tests/member_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

fs::path Program() { return fs::canonical("/proc/self/exe").parent_path() / "membersheet"; }

struct ProgramRun {
  int status;
  std::string errors;
};

// Starts the built program in `folder` with no display, as zeb would on a
// machine without one. A shell command in `limits` (a `ulimit`) runs first.
ProgramRun StartWithoutDisplay(const fs::path& folder, const std::string& limits = "") {
  const fs::path err = folder.parent_path() / (folder.filename().string() + "_stderr.txt");
  const std::string cmd = "cd '" + folder.string() + "' && " + (limits.empty() ? "" : limits + " && ") + "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                          Program().string() + "' 2> '" + err.string() + "'";
  const int raw = std::system(cmd.c_str());
  const std::string errors = ReadWhole(err);
  fs::remove(err);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, errors};
}

TEST(MemberSheetProgram, WithoutADisplayItExitsZeroOnGoodDataAndOneWithTheMessageOnStandardError) {
  ASSERT_TRUE(fs::exists(Program())) << Program();
  const fs::path folder = MemberTestFolder("program");
  fs::copy_file(ThreeBeamFixture(), folder / "nha.dam");
  WriteCrLfLines(folder / "zeb.sys", {"nha.dam"});
  const ProgramRun good = StartWithoutDisplay(folder);
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.errors, "");
  EXPECT_TRUE(fs::is_regular_file(folder / "nha_dam.dxf"));

  fs::remove(folder / "nha_dam.dxf");
  fs::remove(folder / "nha.dam");
  const ProgramRun missing = StartWithoutDisplay(folder);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.errors, "Không mở được tệp tin " + (folder / "nha.dam").string() + "\n");
  EXPECT_FALSE(fs::exists(folder / "nha_dam.dxf"));
  // Nothing else is left behind either (no temporary drawing).
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

// A disk that takes no more than a few kilobytes (a quota, `ulimit -f`): the
// drawing cannot be written, which the run tells and ends with 1; the
// program is not killed by the file-size signal and leaves no temporary
// file behind.
TEST(MemberSheetProgram, AFileSizeLimitEndsTheRunWithItsMessageAndNoTemporaryFile) {
  ASSERT_TRUE(fs::exists(Program())) << Program();
  const fs::path folder = MemberTestFolder("size_limit");
  fs::copy_file(ThreeBeamFixture(), folder / "nha.dam");
  WriteCrLfLines(folder / "zeb.sys", {"nha.dam"});
  // The drawing of three beams is far larger than 16 blocks (8 kB at most,
  // 512-byte blocks in dash, 1 kB in bash); the inputs are smaller.
  const ProgramRun run = StartWithoutDisplay(folder, "ulimit -f 16");
  EXPECT_EQ(run.status, 1);  // 153 (128 + SIGXFSZ) when the signal ends it
  EXPECT_NE(run.errors.find("nha_dam.dxf"), std::string::npos) << run.errors;
  // Only the two inputs: no drawing, no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 2);
}

}  // namespace
}  // namespace zeb
