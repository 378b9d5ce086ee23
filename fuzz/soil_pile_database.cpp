// Feeds arbitrary tables to the readers of the soil layers and pile types of
// a project's database. The input is the analysis program's "TABLE:" text
// form, so that the fuzzer reaches the readers' rules; the SQLite file itself
// is covered by the database_file target.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/engineering_tables.h"
#include "core/materials.h"
#include "core/model.h"
#include "db/database.h"
#include "fuzz/reader_fuzz_support.h"
#include "project/soil_pile_database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto database = zeb::db::TextTablesFromString(text);
  if (!database) return 0;
  // The built-in grade and steel tables, where the readers find the names.
  static const zeb::EngineeringTables tables = [] {
    zeb::EngineeringTables t;
    zeb::HandleConcrete5574Table(t, zeb::kTableDefaults);
    zeb::HandleConcrete356Table(t, zeb::kTableDefaults);
    zeb::HandleRebarTable(t, zeb::kTableDefaults);
    return t;
  }();
  zeb::Model model;
  zeb::ReadSoilLayers(model, *database, "coly.sqlite");
  zeb::ReadPiles(model, *database, "coly.sqlite", tables);
  return 0;
}
