/*
 * Gathers table definitions in memory and writes them to a SQLite file when the path or a
 * connection is first asked for. That first request fixes the contents, so every table has to be
 * given before it; later requests reuse the file.
 */
#pragma once

// Analysis databases built by the tests: SQLite files with the tables and
// columns that the analysis programs export, filled with the rows a test
// needs.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "db/database.h"

namespace zeb::testing {

using Row = std::vector<db::Param>;

class DbFixture {
 public:
  explicit DbFixture(const std::string& name) {
    // The process id keeps test processes running at once apart; within one process, fixtures of
    // the same name share a file.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zeb_import_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    path_ = dir / (name + ".sqlite");
  }

  // A table of a name already given replaces it.
  DbFixture& Table(const std::string& name, const std::vector<std::string>& columns, const std::vector<Row>& rows) {
    for (TableData& t : tables_) {
      if (t.name == name) {
        t = {name, columns, rows};
        return *this;
      }
    }
    tables_.push_back({name, columns, rows});
    return *this;
  }

  const std::filesystem::path& Path() {
    if (!built_) Build();
    return path_;
  }

  std::unique_ptr<db::Database> Open() {
    std::string error;
    auto database = db::OpenDatabase(Path(), &error);
    if (!database) throw std::runtime_error(error);
    return database;
  }

 private:
  struct TableData {
    std::string name;
    std::vector<std::string> columns;
    std::vector<Row> rows;
  };

  // Table and column names such as Beam Forces hold spaces, which SQL accepts only inside quotes.
  static std::string Quote(const std::string& s) { return "\"" + s + "\""; }

  void Build() {
    std::filesystem::path schema = path_;
    schema.replace_extension(".sql");
    {
      // The inner scope closes the stream, so the whole script is on disk before CreateDatabase is
      // given its path.
      std::ofstream out(schema);
      for (const TableData& t : tables_) {
        out << "CREATE TABLE " << Quote(t.name) << " (";
        for (std::size_t i = 0; i < t.columns.size(); ++i) out << (i ? ", " : "") << Quote(t.columns[i]);
        out << ");\n";
      }
    }
    std::string error;
    // Clears a database left by an earlier fixture of this name; a file that does not exist is no
    // error.
    std::filesystem::remove(path_);
    auto w = db::CreateDatabase(path_, schema, &error);
    if (!w) throw std::runtime_error(error);
    w->Begin();
    for (const TableData& t : tables_) {
      for (const Row& r : t.rows) {
        if (!w->Insert(t.name, r, &error)) throw std::runtime_error(error);
      }
    }
    w->Commit();
    // Set last, so a build that throws is tried again on the next request.
    built_ = true;
  }

  std::filesystem::path path_;
  std::vector<TableData> tables_;
  bool built_ = false;
};

}  // namespace zeb::testing
