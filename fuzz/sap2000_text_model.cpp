// Feeds arbitrary bytes as a SAP2000 7.42 text model to its reader chain
// (control data, joints, frames, shells).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/engineering_tables.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/steel_sections.h"
#include "import/sap2000_text_model.h"

namespace {

// Messages and progress go nowhere, so that nothing piles up between runs.
struct Quiet : zeb::NoticeSink, zeb::ProgressSink {
  void Show(const std::string&) override {}
  void Begin(const std::string&) override {}
  void SetCaption(const std::string&) override {}
  void SetLine(int, const std::string&) override {}
  void SetPosition(int) override {}
  void Finish() override {}
};

const std::string& ModelPath() {
  static const std::string path = [] {
    static Quiet quiet;
    zeb::SetNoticeSink(&quiet);
    zeb::SetProgressSink(&quiet);
    zeb::EngineeringTables& t = zeb::GlobalEngineeringTables();
    zeb::HandleEqualAngleTable(t, zeb::kTableDefaults);
    zeb::HandleUnequalAngleTable(t, zeb::kTableDefaults);
    return (std::filesystem::temp_directory_path() /
            ("zeb_fuzz_s2k_" + std::to_string(::getpid()) + ".s2k"))
        .string();
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = ModelPath();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  zeb::Model model;
  model.LengthUnit = size > 0 ? data[0] % 5 : 1;
  model.ReadShellsSwitch = true;
  zeb::ReadSap2000TextChain(model, path);
  return 0;
}
