// Feeds arbitrary bytes to the analysis program's "TABLE:" text form, read
// from a file as the model opening reads it, and reads every table back.

#include <cstddef>
#include <cstdint>
#include <string>

#include "db/database.h"
#include "fuzz/reader_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  const auto path = zeb::fuzz::WriteInput("input.txt", data, size);
  auto database = zeb::db::OpenTextTables(path);
  if (!database) return 0;
  for (const std::string& name : database->UserTables()) {
    if (!database->HasTable(name)) __builtin_trap();  // every listed table can be found by its name
    auto table = database->OpenTable(name);
    if (!table) continue;
    for (bool more = table->First(); more; more = table->Next()) {
      for (int c = -1; c <= table->ColumnCount(); ++c) {
        table->Text(c);
        table->Integer(c);
        table->Real(c);
      }
    }
  }
  return 0;
}
