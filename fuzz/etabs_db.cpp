// Feeds arbitrary tables to the readers of the storey tables that ETABS
// exports: control data, storeys, points, beams, columns, sections and their
// assignments, the beam and column forces, the support reactions and the
// grid labels, then the copy of each element's forces that the combination
// asks for. The input is the analysis program's "TABLE:" text form, so that
// the fuzzer reaches the readers' rules rather than the file format.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/model.h"
#include "db/database.h"
#include "fuzz/reader_fuzz_support.h"
#include "import/etabs_db.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto database = zeb::db::TextTablesFromString(text);
  if (!database) return 0;
  zeb::Model model;
  zeb::EtabsTables tables;
  static zeb::EngineeringTables angles;
  if (!zeb::ReadEtabsDatabase(*database, model, tables, angles)) return 0;
  for (std::size_t i = 1; i <= model.ElementCount(); ++i) zeb::ReadEtabsElementForces(model, i);
  return 0;
}
