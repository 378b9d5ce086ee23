// Feeds arbitrary bytes as a SAP2000 text model to the engine's model reader
// (the subset the program writes and the blocks of a user's model that the
// foundation analysis copies).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "solverhost/sap_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  zeb::SapModel model;
  std::vector<std::string> errors;
  zeb::ParseSapModel(text, model, errors);
  return 0;
}
