/*
 * Chooses the reader for a database file by its first bytes, and holds the row walking and value
 * conversion shared by the backends. A backend supplies Rewind, Fetch and Get; Table tracks the
 * current row around them, so Get is called only on a row and with a valid position. Text, Integer
 * and Real fetch the cell through Value and convert it by its kind, with an empty result when that
 * fails.
 */
#include "db/database.h"

#include "db/backends.h"

#include "core/text.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace zeb::db {

namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A whole field as a number: optional sign, digits, "." and exponent, with
// blanks around it allowed.
std::optional<double> ParseReal(std::string_view s) {
  double v = 0;
  if (!ParseDouble(TrimBlanks(s), v) || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::int64_t> ParseInteger(std::string_view s) {
  s = TrimBlanks(s);
  // from_chars takes a minus sign but no plus, so one plus is removed: "+5" gives 5, "++5"
  // nothing. Text left over, as in "12.0", or a value beyond 64 bits is refused as well.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return std::nullopt;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Writes the shortest digits that read back to the same value. A single 0.1 must be narrowed
// first, or it would appear as 0.10000000149011612.
std::string RealText(double v, bool single) {
  char buf[64];
  std::to_chars_result r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v))
                                  : std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

// A position of 0 or more takes precedence over the name; among columns of equal name the first
// wins.
int Table::ColumnPosition(const Column& column) const {
  if (column.position >= 0) return column.position < ColumnCount() ? column.position : -1;
  for (int i = 0; i < ColumnCount(); ++i) {
    if (columns_[i] == column.name) return i;
  }
  return -1;
}

// The state is cleared before Rewind, so a failed rewind leaves no current row.
bool Table::First() {
  onRow_ = false;
  rowNumber_ = 0;
  if (!Rewind()) return false;
  return Next();
}

bool Table::Next() {
  // After three rows the failing fetch leaves rowNumber_ at 4 and onRow_ false, so Fetch is not
  // called again until First() resets both. On a new table rowNumber_ is 0 and Next() fetches the
  // first row.
  if (!onRow_ && rowNumber_ > 0) return false;  // already past the end
  onRow_ = Fetch();
  ++rowNumber_;
  return onRow_;
}

Cell Table::Value(const Column& column) const {
  int pos = ColumnPosition(column);
  if (!onRow_ || pos < 0) return {};
  return Get(pos);
}

std::optional<std::string> Table::Text(const Column& column) const {
  Cell c = Value(column);
  switch (c.kind) {
    case Cell::Kind::Null: return std::nullopt;
    case Cell::Kind::Integer: return std::to_string(c.integer);
    case Cell::Kind::Real: return RealText(c.real, c.single);
    case Cell::Kind::Text: return std::move(c.text);
  }
  return std::nullopt;
}

std::optional<std::int64_t> Table::Integer(const Column& column) const {
  Cell c = Value(column);
  switch (c.kind) {
    case Cell::Kind::Null: return std::nullopt;
    case Cell::Kind::Integer: return c.integer;
    case Cell::Kind::Real:
      // The limit lies below 2^63, about 9.22e18, so the cast cannot overflow. 12.0 gives 12, 12.5
      // nothing.
      if (std::isfinite(c.real) && c.real == std::trunc(c.real) && std::fabs(c.real) < 9.0e18) {
        return static_cast<std::int64_t>(c.real);
      }
      return std::nullopt;
    case Cell::Kind::Text: return ParseInteger(c.text);
  }
  return std::nullopt;
}

std::optional<double> Table::Real(const Column& column) const {
  Cell c = Value(column);
  switch (c.kind) {
    case Cell::Kind::Null: return std::nullopt;
    case Cell::Kind::Integer: return static_cast<double>(c.integer);
    case Cell::Kind::Real: return c.real;
    case Cell::Kind::Text: return ParseReal(c.text);
  }
  return std::nullopt;
}

bool Database::HasTable(std::string_view name) const {
  for (const std::string& t : UserTables()) {
    if (t == name) return true;
  }
  return false;
}

std::unique_ptr<Database> OpenDatabase(const std::filesystem::path& path, std::string* error) {
  std::string dummy;
  std::string& err = error ? *error : dummy;
  std::error_code ec;
  // With the error code this does not throw; a path that cannot be examined counts as not found.
  if (!std::filesystem::is_regular_file(path, ec)) {
    err = "Không tìm thấy tệp tin " + path.string();
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  char head[32] = {};
  in.read(head, sizeof head);
  // A file shorter than 32 bytes sets the fail state, yet 20 bytes are enough to tell the kind.
  if (!in && in.gcount() < 20) {
    err = "Tệp tin " + path.string() + " không phải là cơ sở dữ liệu.";
    return nullptr;
  }
  std::string_view h(head, static_cast<std::size_t>(in.gcount()));
  // The length is given because the signature ends in a NUL, which a plain literal would lose.
  if (h.substr(0, 16) == std::string_view("SQLite format 3\0", 16)) return OpenSqliteReader(path, err);
  if (h.size() >= 19 && h.substr(4, 15) == "Standard ACE DB") {
    err = "Tệp tin " + path.string() +
          " là cơ sở dữ liệu Access 2007 trở lên (.accdb); chương trình chỉ đọc được cơ sở dữ liệu "
          "Access 97-2003 (.mdb, Jet 3 hoặc Jet 4). Hãy xuất lại dữ liệu ra tệp .mdb.";
    return nullptr;
  }
  if (h.size() >= 19 && h.substr(4, 15) == "Standard Jet DB") return OpenMdbReader(path, err);
  err = "Tệp tin " + path.string() + " không phải là cơ sở dữ liệu Access (.mdb) hay SQLite.";
  return nullptr;
}

}  // namespace zeb::db
