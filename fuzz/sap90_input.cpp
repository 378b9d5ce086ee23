// Feeds arbitrary bytes to the SAP90 input readers: control data, joints
// with generation, section sets and frame elements with generation.

#include "fuzz/reader_fuzz_support.h"
#include "import/sap90.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  const auto path = zeb::fuzz::WriteInput("model.sap", data, size);
  zeb::Model model;
  zeb::ReadSap90Chain(model, path.string());
  return 0;
}
