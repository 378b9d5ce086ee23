// Feeds arbitrary bytes to the SAP90 frame-force reader; the first three
// bytes choose the problem kind, the station count and the load-case count.

#include "fuzz/reader_fuzz_support.h"
#include "import/force_file.h"
#include "import/sap90.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  if (size < 3) return 0;
  zeb::Model model;
  model.ProblemKind = static_cast<std::uint8_t>(data[0] % 4);
  model.StationCount = data[1] % 12;
  model.LoadCaseCount = data[2] % 6;
  const auto path = zeb::fuzz::WriteInput("model.F3F", data + 3, size - 3);
  zeb::ForceFile file;
  if (!file.Open(path.string())) return 0;
  for (int k = 0; k < 10000 && zeb::ReadSap90ElementForces(model, file); ++k) {
  }
  return 0;
}
