#include "drawingdata/frame_drawing_temp_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace zeb {
namespace {

namespace fs = std::filesystem;

TEST(FrameDrawingTempFiles, TheDrawingProgramsFilesGoAndEverythingElseStays) {
  const fs::path folder = fs::temp_directory_path() / ("zeb_drawingdata_test_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Some of the files are there, some are not; a link to a file of the
  // user's is removed without touching that file.
  for (const char* name : {"vaskha.$$$", "vaskha2d.$$$", "mcdc.dxf", "KHUNG1.dxf", "KHUNG1.slv"})
    std::ofstream(folder / name) << "x\n";
  fs::create_symlink(folder / "KHUNG1.slv", folder / "vaskha1.$$$");

  DeleteFrameDrawingTempFiles(folder);
  for (const std::string& name : FrameDrawingTempFileNames())
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / name))) << name;
  EXPECT_TRUE(fs::exists(folder / "KHUNG1.dxf"));
  EXPECT_TRUE(fs::exists(folder / "KHUNG1.slv"));

  // A folder that is gone is no failure.
  DeleteFrameDrawingTempFiles(folder / "gone");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace zeb
