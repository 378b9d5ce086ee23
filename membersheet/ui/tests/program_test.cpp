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
// machine without one.
ProgramRun StartWithoutDisplay(const fs::path& folder) {
  const fs::path err = folder.parent_path() / (folder.filename().string() + "_stderr.txt");
  const std::string cmd = "cd '" + folder.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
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

}  // namespace
}  // namespace zeb
