// SQLite databases: the ones the program writes and reads back.

#include "db/backends.h"

#include <sqlite3.h>

#include <map>

#include "core/files.h"

namespace zeb::db {

namespace {

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::shared_ptr<sqlite3>;

struct StmtCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StmtCloser>;

// A table or column name inside a statement: names cannot be bound, so the
// name is quoted with its own quotes doubled, and is used only after it was
// found among the database's tables.
std::string QuoteName(std::string_view name) {
  std::string q = "\"";
  for (char c : name) {
    q += c;
    if (c == '"') q += '"';
  }
  q += '"';
  return q;
}

std::string Message(sqlite3* db, const std::string& what) {
  return what + ": " + (db ? sqlite3_errmsg(db) : "không đủ bộ nhớ");
}

Connection Connect(const std::filesystem::path& path, int flags, std::string& error) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Connection db(raw, DbCloser());
  if (rc != SQLITE_OK) {
    error = Message(raw, "Không mở được cơ sở dữ liệu " + path.string());
    return nullptr;
  }
  sqlite3_busy_timeout(raw, 2000);
  return db;
}

Statement Prepare(sqlite3* db, const std::string& sql, std::string& error) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &s, nullptr) != SQLITE_OK) {
    error = Message(db, "Lỗi cơ sở dữ liệu");
    sqlite3_finalize(s);
    return nullptr;
  }
  return Statement(s);
}

class SqliteTable final : public Table {
 public:
  SqliteTable(std::string name, std::vector<std::string> columns, Connection db, Statement stmt,
              std::int64_t rows)
      : Table(std::move(name), std::move(columns)), db_(std::move(db)), stmt_(std::move(stmt)), rows_(rows) {}

  std::int64_t RowCount() const override { return rows_; }

 protected:
  bool Rewind() override { return sqlite3_reset(stmt_.get()) == SQLITE_OK; }
  bool Fetch() override { return sqlite3_step(stmt_.get()) == SQLITE_ROW; }
  Cell Get(int position) const override {
    Cell c;
    sqlite3_stmt* s = stmt_.get();
    switch (sqlite3_column_type(s, position)) {
      case SQLITE_INTEGER:
        c.kind = Cell::Kind::Integer;
        c.integer = sqlite3_column_int64(s, position);
        break;
      case SQLITE_FLOAT:
        c.kind = Cell::Kind::Real;
        c.real = sqlite3_column_double(s, position);
        break;
      case SQLITE_TEXT:
      case SQLITE_BLOB: {
        c.kind = Cell::Kind::Text;
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, position));
        c.text.assign(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(s, position)));
        break;
      }
      default:
        break;
    }
    return c;
  }

 private:
  Connection db_;
  Statement stmt_;
  std::int64_t rows_;
};

class SqliteDatabase final : public WritableDatabase {
 public:
  SqliteDatabase(std::filesystem::path path, Connection db) : path_(std::move(path)), db_(std::move(db)) {}

  std::vector<std::string> UserTables() const override {
    std::vector<std::string> names;
    std::string err;
    Statement s = Prepare(db_.get(),
                          "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                          "ESCAPE '\\' ORDER BY rowid",
                          err);
    if (!s) return names;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)));
    }
    return names;
  }

  std::unique_ptr<Table> OpenTable(std::string_view name, std::string* error) override {
    std::string dummy;
    std::string& err = error ? *error : dummy;
    if (!HasTable(name)) {
      err = "Cơ sở dữ liệu " + path_.string() + " không có bảng " + std::string(name);
      return nullptr;
    }
    std::string q = QuoteName(name);
    Statement count = Prepare(db_.get(), "SELECT COUNT(*) FROM " + q, err);
    if (!count || sqlite3_step(count.get()) != SQLITE_ROW) {
      if (count) err = Message(db_.get(), "Không đọc được bảng " + std::string(name));
      return nullptr;
    }
    std::int64_t rows = sqlite3_column_int64(count.get(), 0);
    // Rows in the order they were written.
    Statement rowsStmt = Prepare(db_.get(), "SELECT * FROM " + q + " ORDER BY rowid", err);
    if (!rowsStmt) rowsStmt = Prepare(db_.get(), "SELECT * FROM " + q, err);
    if (!rowsStmt) return nullptr;
    std::vector<std::string> columns;
    for (int i = 0; i < sqlite3_column_count(rowsStmt.get()); ++i) {
      columns.emplace_back(sqlite3_column_name(rowsStmt.get(), i));
    }
    return std::make_unique<SqliteTable>(std::string(name), std::move(columns), db_, std::move(rowsStmt), rows);
  }

  bool Insert(std::string_view table, const std::vector<Param>& values, std::string* error) override {
    std::string dummy;
    std::string& err = error ? *error : dummy;
    auto it = inserts_.find(std::string(table));
    if (it == inserts_.end()) {
      if (!HasTable(table)) {
        err = "Cơ sở dữ liệu " + path_.string() + " không có bảng " + std::string(table);
        return false;
      }
      std::string sql = "INSERT INTO " + QuoteName(table) + " VALUES (";
      for (std::size_t i = 0; i < values.size(); ++i) sql += i ? ", ?" : "?";
      sql += ")";
      Statement s = Prepare(db_.get(), sql, err);
      if (!s) return false;
      it = inserts_.emplace(std::string(table), std::move(s)).first;
    }
    sqlite3_stmt* s = it->second.get();
    if (sqlite3_bind_parameter_count(s) != static_cast<int>(values.size())) {
      // A row of another width than the first one for this table.
      inserts_.erase(it);
      return Insert(table, values, error);
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const Cell& c = values[i].cell;
      int n = static_cast<int>(i) + 1;
      switch (c.kind) {
        case Cell::Kind::Null: sqlite3_bind_null(s, n); break;
        case Cell::Kind::Integer: sqlite3_bind_int64(s, n, c.integer); break;
        case Cell::Kind::Real: sqlite3_bind_double(s, n, c.real); break;
        case Cell::Kind::Text:
          sqlite3_bind_text(s, n, c.text.data(), static_cast<int>(c.text.size()), SQLITE_TRANSIENT);
          break;
      }
    }
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) {
      err = Message(db_.get(), "Không ghi được vào bảng " + std::string(table));
      return false;
    }
    return true;
  }

  bool Begin(std::string* error) override { return Exec("BEGIN", error); }
  bool Commit(std::string* error) override { return Exec("COMMIT", error); }

 private:
  bool Exec(const char* sql, std::string* error) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      if (error) *error = Message(db_.get(), "Lỗi cơ sở dữ liệu");
      return false;
    }
    return true;
  }

  std::filesystem::path path_;
  Connection db_;
  std::map<std::string, Statement, std::less<>> inserts_;
};

}  // namespace

namespace {

// Whether every page of the database reads. SQLite opens a file without
// reading it: a damaged page or header shows only when read, and then as a
// table that is missing or short, which a reader cannot tell from an empty
// one. The structural check reads them all before any table is trusted.
bool ReadsWhole(sqlite3* db, const std::filesystem::path& path, std::string& error) {
  std::string prepareError;
  Statement check = Prepare(db, "PRAGMA quick_check(1)", prepareError);
  const int rc = check ? sqlite3_step(check.get()) : SQLITE_ERROR;
  std::string found;
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    found = text ? text : "";
    if (found == "ok") return true;
  } else {
    found = sqlite3_errmsg(db);
  }
  error = "Cơ sở dữ liệu " + path.string() + " bị hỏng, không đọc được trọn vẹn: " + found;
  return false;
}

}  // namespace

std::unique_ptr<Database> OpenSqliteReader(const std::filesystem::path& path, std::string& error) {
  Connection db = Connect(path, SQLITE_OPEN_READONLY, error);
  if (!db || !ReadsWhole(db.get(), path, error)) return nullptr;
  return std::make_unique<SqliteDatabase>(path, std::move(db));
}

std::unique_ptr<WritableDatabase> OpenWritableDatabase(const std::filesystem::path& path, std::string* error) {
  std::string dummy;
  std::string& err = error ? *error : dummy;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    err = "Không tìm thấy tệp tin " + path.string();
    return nullptr;
  }
  Connection db = Connect(path, SQLITE_OPEN_READWRITE, err);
  if (!db) return nullptr;
  // A file that is not a database shows only when it is first read.
  std::string probe;
  if (!Prepare(db.get(), "SELECT COUNT(*) FROM sqlite_master", probe)) {
    err = "Tệp tin " + path.string() + " không phải là cơ sở dữ liệu SQLite.";
    return nullptr;
  }
  return std::make_unique<SqliteDatabase>(path, std::move(db));
}

namespace {

// Whether a failed schema statement is the template's fault. Everything
// else (a full disk, a write or sync that fails, a folder that cannot be
// written) is a failure to write the database, and is told as such.
bool IsTemplateFault(int rc) {
  switch (rc & 0xff) {
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_TOOBIG:
      return true;
    default:
      return false;
  }
}

// Creates the template's tables in the empty temporary file of a replacing
// write; null, with the template's fault or the write failure told, when
// they cannot be made.
Connection CreateSchema(const std::filesystem::path& temp, const std::string& schema,
                        const std::filesystem::path& templateSql, const std::string& writeFailure,
                        std::string& err) {
  // The temporary file exists and is empty, which the engine takes as an
  // empty database.
  std::string unused;
  Connection db = Connect(temp, SQLITE_OPEN_READWRITE, unused);
  if (!db) {
    err = writeFailure;
    return nullptr;
  }
  char* msg = nullptr;
  const int rc = sqlite3_exec(db.get(), schema.c_str(), nullptr, nullptr, &msg);
  if (rc != SQLITE_OK) {
    const std::string text = msg ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    err = IsTemplateFault(rc) ? "Mẫu cơ sở dữ liệu " + templateSql.string() + " bị lỗi: " + text
                              : writeFailure + ": " + text;
    return nullptr;
  }
  return db;
}

// Writes a database through a replacing write: the template's tables, then
// whatever `fill` adds before the file is closed.
bool WriteDatabase(const std::filesystem::path& path, const std::filesystem::path& templateSql,
                   const std::function<bool(Connection&, std::string&)>& fill, std::string& err) {
  std::string schema;
  if (!ReadFileText(templateSql, schema)) {
    err = "Không tìm thấy tệp tin " + templateSql.string();
    return false;
  }
  const std::string writeFailure = "Không ghi được tệp tin " + path.string();
  err.clear();
  const bool written = WriteFileReplacingThrough(path, [&](const std::filesystem::path& temp) {
    Connection db = CreateSchema(temp, schema, templateSql, writeFailure, err);
    return db && fill(db, err);
  });
  if (!written && err.empty()) err = writeFailure;
  return written;
}

}  // namespace

std::unique_ptr<WritableDatabase> CreateDatabase(const std::filesystem::path& path,
                                                 const std::filesystem::path& templateSql, std::string* error) {
  std::string dummy;
  std::string& err = error ? *error : dummy;
  if (!WriteDatabase(path, templateSql, [](Connection&, std::string&) { return true; }, err)) return nullptr;
  return OpenWritableDatabase(path, &err);
}

bool BuildDatabase(const std::filesystem::path& path, const std::filesystem::path& templateSql,
                   const std::function<bool(WritableDatabase&, std::string&)>& fill, std::string* error) {
  std::string dummy;
  std::string& err = error ? *error : dummy;
  return WriteDatabase(path, templateSql, [&](Connection& db, std::string& e) {
    // Every row in one transaction, committed before the file is renamed
    // into place.
    SqliteDatabase target(path, std::move(db));
    return target.Begin(&e) && fill(target, e) && target.Commit(&e);
  }, err);
}

}  // namespace zeb::db
