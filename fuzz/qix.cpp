// Feeds arbitrary bytes to the QIX load-case count.

#include "fuzz/reader_fuzz_support.h"
#include "import/qix.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  const auto path = zeb::fuzz::WriteInput("model.qix", data, size);
  zeb::Model model;
  zeb::ReadQixChain(model, path.string());
  return 0;
}
