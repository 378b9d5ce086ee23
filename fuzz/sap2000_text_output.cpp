// Feeds arbitrary bytes as a SAP2000 7.42 text output to every force reader:
// the frame blocks, the printed frame table, the shell blocks and the
// reaction listing, on a small model of frames and shells.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/notice.h"
#include "core/progress.h"
#include "core/sap_output_landmarks.h"
#include "import/sap2000_text_model.h"
#include "import/sap2000_text_output.h"

namespace {

struct Quiet : zeb::NoticeSink, zeb::ProgressSink {
  void Show(const std::string&) override {}
  void Begin(const std::string&) override {}
  void SetCaption(const std::string&) override {}
  void SetLine(int, const std::string&) override {}
  void SetPosition(int) override {}
  void Finish() override {}
};

std::filesystem::path Folder() {
  return std::filesystem::temp_directory_path() / ("zeb_fuzz_out_" + std::to_string(::getpid()));
}

// Elements 1..3 of 3, 2 and 3 stations, shells of 4 and 3 corners, two load
// cases and one combination.
const zeb::Model& BaseModel() {
  static const zeb::Model model = [] {
    static Quiet quiet;
    zeb::SetNoticeSink(&quiet);
    zeb::SetProgressSink(&quiet);
    std::filesystem::create_directories(Folder());
    const auto path = Folder() / "m.s2k";
    std::ofstream(path) << "SYSTEM\nX\nJOINT\n1 X=0 Y=0 Z=0\n2 X=0 Y=0 Z=3\n3 X=4 Y=0 Z=0\n"
                           "4 X=4 Y=0 Z=3\n\nFRAME\n1 J=1,2 NSEG=2\n2 J=2,4 NSEG=1\n3 J=3,4 NSEG=2\n"
                           "SHELL\n1 J=1,2,4,3\n2 J=1,2,4\nLOAD\nNAME=A\nNAME=B\nCOMBO\nNAME=C\n"
                           "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=A\nELEM=FRAME  TYPE=FORCE  LOAD=B\n"
                           "ELEM=FRAME  TYPE=FORCE  COMB=C\n";
    zeb::Model m;
    m.ReadShellsSwitch = true;
    zeb::ReadSap2000TextChain(m, path.string());
    return m;
  }();
  return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::Model model = BaseModel();
  const std::string path = (Folder() / "m.OUT").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Each loop ends at the end of the file: a reader that kept returning
  // found would show up as a time-out.
  zeb::ForceFile file;
  if (!file.Open(path)) return 0;
  while (zeb::ReadSap2000OutFrameForces(model, file).found) {
  }
  file.Open(path);
  while (zeb::ReadSap2000OutShellForces(model, file).found) {
  }
  file.Open(path);
  if (file.SeekLineWithKey(zeb::sap_out::kFrameForcesBanner)) {
    while (zeb::ReadSap2000TxtFrameForces(model, file).found) {
    }
  }
  file.Open(path);
  if (file.SeekLineWithKey(zeb::sap_out::kReactionsBanner)) zeb::ReadSap2000OutJointReactions(model, file);
  return 0;
}
