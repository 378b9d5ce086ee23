// Feeds arbitrary bytes as a drawing to the DXF reader (both dialects and
// releases), and writes back what it read, so that a document left in a
// state the writer cannot take shows up too.

#include <cstddef>
#include <cstdint>
#include <string>

#include "cad/document.h"
#include "cad/dxf.h"
#include "fuzz/reader_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  const std::string text(reinterpret_cast<const char*>(data), size);
  zeb::CadDocument doc;
  zeb::DxfReadReport report;
  if (zeb::ParseDxf(text, doc, &report)) zeb::FormatDxf(doc);
  return 0;
}
