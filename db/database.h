#pragma once

// The one way the program reads tables of a database: the Access databases
// that the analysis programs export (read only), the SQLite databases that the
// program writes itself, and the tables of the analysis programs' "TABLE:" text
// form. A reader opens the database, finds a table by its exact name, walks its
// rows in table order and asks each column of the current row for text, an
// integer or a real; every value it asks for can fail, and the failure is
// handed back, never thrown.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeb::db {

// A column of a table, given by its position (counted from 0 in the table's
// column order) or by its name (compared exactly, case included).
struct Column {
  Column(int position) : position(position) {}  // NOLINT: a position reads naturally
  Column(const char* name) : name(name) {}      // NOLINT: as does a name
  Column(std::string_view name) : name(name) {}  // NOLINT
  Column(const std::string& name) : name(name) {}  // NOLINT
  int position = -1;
  std::string_view name;
};

// One stored value as the backend holds it.
struct Cell {
  enum class Kind { Null, Integer, Real, Text };
  Kind kind = Kind::Null;
  std::int64_t integer = 0;
  double real = 0;
  bool single = false;  // a single-precision real, shown with the digits a single has
  std::string text;
};

// A table opened for reading: its columns and its rows in table order. After
// opening there is no current row; First() goes to the first row.
class Table {
 public:
  virtual ~Table() = default;
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::string& Name() const { return name_; }
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const std::vector<std::string>& ColumnNames() const { return columns_; }
  // The position of a column, or -1 when the table has no such column.
  int ColumnPosition(const Column& column) const;

  // How many rows the table holds.
  virtual std::int64_t RowCount() const = 0;

  // Goes to the first row; false when the table has none (AtEnd is then true).
  bool First();
  // Moves to the next row; false once the end has been passed.
  bool Next();
  // Whether there is no current row (before First, or past the last row).
  bool AtEnd() const { return !onRow_; }
  // 1 for the first row; 0 when there is no current row.
  std::int64_t RowNumber() const { return onRow_ ? rowNumber_ : 0; }

  // A column of the current row. Empty when there is no current row, no such
  // column, the value is null, or it does not convert: a text must be a whole
  // number with "." as the decimal point (blanks around it are allowed), an
  // integer must be whole.
  std::optional<std::string> Text(const Column& column) const;
  std::optional<std::int64_t> Integer(const Column& column) const;
  std::optional<double> Real(const Column& column) const;
  // The value as stored, or a null cell.
  Cell Value(const Column& column) const;

 protected:
  Table(std::string name, std::vector<std::string> columns)
      : name_(std::move(name)), columns_(std::move(columns)) {}
  // Goes back before the first row.
  virtual bool Rewind() = 0;
  // Moves to the next row; false at the end.
  virtual bool Fetch() = 0;
  // The value at a valid position of the current row.
  virtual Cell Get(int position) const = 0;

 private:
  std::string name_;
  std::vector<std::string> columns_;
  bool onRow_ = false;
  std::int64_t rowNumber_ = 0;
};

// A database opened for reading.
class Database {
 public:
  virtual ~Database() = default;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // The names of the user tables (system tables left out), as stored.
  virtual std::vector<std::string> UserTables() const = 0;
  // Whether a user table has this name. Names compare whole and exactly,
  // case included, but for the text form, whose writer upper-cases them.
  virtual bool HasTable(std::string_view name) const;
  // Opens a table whole; nullptr and the reason in *error when it cannot.
  virtual std::unique_ptr<Table> OpenTable(std::string_view name, std::string* error = nullptr) = 0;

 protected:
  Database() = default;
};

// A value to write into a column.
struct Param {
  Param() = default;  // null
  Param(std::int64_t v) : cell{Cell::Kind::Integer, v, 0, false, {}} {}  // NOLINT
  Param(int v) : Param(static_cast<std::int64_t>(v)) {}  // NOLINT
  Param(double v) : cell{Cell::Kind::Real, 0, v, false, {}} {}  // NOLINT
  Param(std::string v) : cell{Cell::Kind::Text, 0, 0, false, std::move(v)} {}  // NOLINT
  Param(const char* v) : Param(std::string(v)) {}  // NOLINT
  Cell cell;
};

// A database that the program writes: a SQLite file.
class WritableDatabase : public Database {
 public:
  // Adds one row to a table with the values in the table's column order; the
  // values are bound, never pasted into the statement. False and the reason
  // in *error when the table does not exist or the row is refused.
  virtual bool Insert(std::string_view table, const std::vector<Param>& values,
                      std::string* error = nullptr) = 0;
  // Many inserts inside one transaction are many times faster.
  virtual bool Begin(std::string* error = nullptr) = 0;
  virtual bool Commit(std::string* error = nullptr) = 0;
};

// Opens an Access database (Jet 3 or Jet 4 .mdb, read only) or a SQLite
// database for reading; the kind is told by the file's first bytes, not by its
// name. nullptr and a message for the user in *error when it cannot.
std::unique_ptr<Database> OpenDatabase(const std::filesystem::path& path, std::string* error = nullptr);

// Creates a SQLite database at path from a template of SQL statements (the
// tables and their column order) and opens it for writing. The new file is
// built beside the target and renamed over it only when complete, so a
// failure never leaves half a database and never harms a file already there.
std::unique_ptr<WritableDatabase> CreateDatabase(const std::filesystem::path& path,
                                                 const std::filesystem::path& templateSql,
                                                 std::string* error = nullptr);

// Builds a whole database at path in one go: the template's tables are
// created in a uniquely named file beside the target, `fill` writes the rows
// inside one transaction, and only after the commit is the file renamed over
// the target. When the template, `fill` (false, with its reason in the
// error) or the engine fails, the unfinished file is removed and a file
// already at path stays as it was. False and the reason in *error then.
bool BuildDatabase(const std::filesystem::path& path, const std::filesystem::path& templateSql,
                   const std::function<bool(WritableDatabase&, std::string&)>& fill,
                   std::string* error = nullptr);

// Opens an existing SQLite database for writing more rows.
std::unique_ptr<WritableDatabase> OpenWritableDatabase(const std::filesystem::path& path,
                                                       std::string* error = nullptr);

// The tables of an analysis program's "TABLE:" text form: rows of Key=Value
// pairs, values that hold blanks in double quotes, long rows continued on the
// next line after " _". Every value is text; a key that a row lacks is null.
// Table names are compared without regard to ASCII case.
std::unique_ptr<Database> OpenTextTables(const std::filesystem::path& path, std::string* error = nullptr);
std::unique_ptr<Database> TextTablesFromString(std::string_view text);

}  // namespace zeb::db
