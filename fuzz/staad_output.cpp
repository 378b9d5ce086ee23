// Feeds arbitrary bytes to the STAAD-III output readers: version detection,
// the copies of the two force listings, the member forces and the support
// reactions. The first three bytes choose the problem kind, the station
// count and the load-case and combination counts.

#include "fuzz/reader_fuzz_support.h"
#include "import/force_file.h"
#include "import/staad_output.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  if (size < 3) return 0;
  zeb::Model model;
  model.ProblemKind = static_cast<std::uint8_t>(1 + data[0] % 3);
  model.StationCount = data[1] % 7;
  model.LoadCaseCount = data[2] % 5;
  model.CombinationCount = (data[2] / 5) % 3;
  const auto path = zeb::fuzz::WriteInput("model.ANL", data + 3, size - 3);
  zeb::ForceFile file;
  if (!file.Open(path.string())) return 0;
  zeb::StaadForceOutput out;
  zeb::OpenStaadForceOutput(model, file, out);
  for (int k = 0; k < 10000 && zeb::ReadStaadMemberForces(model, out); ++k) {
  }
  zeb::CloseStaadForceFiles(out);
  if (file.SeekLineWithKey("PRINT SUPPORT REACTION")) {
    for (int k = 0; k < 10000 && zeb::ReadStaadJointReactions(model, file, out); ++k) {
    }
  }
  return 0;
}
