#pragma once

// What the reader fuzz targets share: sinks that drop notices and progress
// (the recorders would keep every text of millions of runs), and a private
// file that each input is written to before a reader opens it.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/notice.h"
#include "core/progress.h"

namespace zeb::fuzz {

class DropNotices : public NoticeSink {
 public:
  void Show(const std::string&) override {}
};

class DropProgress : public ProgressSink {
 public:
  void Begin(const std::string&) override {}
  void SetCaption(const std::string&) override {}
  void SetLine(int, const std::string&) override {}
  void SetPosition(int) override {}
  void Finish() override {}
};

inline void InstallSinks() {
  static DropNotices notices;
  static DropProgress progress;
  SetNoticeSink(&notices);
  SetProgressSink(&progress);
}

// Writes the input to a file of the given name in a private folder and
// returns its path.
inline std::filesystem::path WriteInput(const std::string& name, const std::uint8_t* data,
                                        std::size_t size) {
  static const std::filesystem::path folder = [] {
    auto p = std::filesystem::temp_directory_path() / ("zeb_fuzz_readers_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  const std::filesystem::path path = folder / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace zeb::fuzz
