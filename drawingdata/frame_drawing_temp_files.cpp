#include "drawingdata/frame_drawing_temp_files.h"

#include <unistd.h>

#include <system_error>

namespace zeb {

std::filesystem::path FrameDrawingTempFolder() {
  std::error_code error;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) base = "/tmp";
  return base / ("zeb-framesheet-" + std::to_string(::getuid()));
}

const std::vector<std::string>& FrameDrawingTempFileNames() {
  static const std::vector<std::string> names = {"vaskha.$$$", "vaskha1.$$$", "vaskha2c.$$$", "vaskha2d.$$$",
                                                 "mcdc.dxf"};
  return names;
}

void DeleteFrameDrawingTempFiles(const std::filesystem::path& folder) {
  for (const std::string& name : FrameDrawingTempFileNames()) {
    std::error_code error;
    // A link is removed itself, never what it points to.
    std::filesystem::remove(folder / name, error);
  }
}

}  // namespace zeb
