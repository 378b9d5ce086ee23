// Feeds arbitrary bytes as a database file to the database layer: the kind is
// told by the first bytes (Access through mdbtools, SQLite, or neither), the
// program that exported it is told from its tables, and every user table is
// read row by row with every column taken as text, integer and real, as the
// readers take them.

#include <cstddef>
#include <cstdint>
#include <string>

#include "db/database.h"
#include "fuzz/reader_fuzz_support.h"
#include "import/sap2000_db.h"

namespace {

// Rows read per table at most: a corrupt page count must not turn one input
// into a run of minutes.
constexpr std::int64_t kRowLimit = 2000;

void ReadEveryTable(zeb::db::Database& database) {
  for (const std::string& name : database.UserTables()) {
    std::string error;
    auto table = database.OpenTable(name, &error);
    if (!table) continue;
    table->RowCount();
    std::int64_t rows = 0;
    for (bool more = table->First(); more && rows < kRowLimit; more = table->Next(), ++rows) {
      for (int c = -1; c <= table->ColumnCount(); ++c) {
        table->Text(c);
        table->Integer(c);
        table->Real(c);
      }
      for (const std::string& column : table->ColumnNames()) table->Real(column);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  const auto path = zeb::fuzz::WriteInput("input.mdb", data, size);
  std::string error;
  auto database = zeb::db::OpenDatabase(path, &error);
  if (!database) return 0;
  std::uint8_t length = 0, force = 0;
  zeb::DetectDatabaseSource(*database, length, force);
  ReadEveryTable(*database);
  return 0;
}
