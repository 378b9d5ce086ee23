// The analysis program's "TABLE:" text form, read as tables.

#include "db/database.h"

#include <string>

#include "core/files.h"

namespace zeb::db {

namespace {

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Folds a-z only; other bytes, such as those of accented letters, must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A cell belongs to the column at the same position. An unset cell means the row never named that
// key, which differs from an empty string. While parsing, earlier rows may be shorter than
// columns; TextTablesFromString evens them out before the data becomes const.
struct TextTableData {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::vector<std::optional<std::string>>> rows;
};

// Splits one logical row into its Key=Value pairs. A value in double quotes
// may hold blanks; two quotes inside stand for one.
std::vector<std::pair<std::string, std::string>> SplitPairs(std::string_view line) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    std::size_t keyStart = i;
    while (i < line.size() && line[i] != '=' && !IsBlank(line[i])) ++i;
    std::string key(line.substr(keyStart, i - keyStart));
    if (i >= line.size() || line[i] != '=') {
      pairs.emplace_back(std::move(key), std::string());  // a word without a value
      continue;
    }
    ++i;  // '='
    std::string value;
    // A quoted value drops its outer quotes: "a ""b"" c" reads as a "b" c. Without a closing quote
    // the value runs to the end of the line.
    if (i < line.size() && line[i] == '"') {
      ++i;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            value += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        value += line[i++];
      }
    } else {
      std::size_t v = i;
      while (i < line.size() && !IsBlank(line[i])) ++i;
      value.assign(line.substr(v, i - v));
    }
    pairs.emplace_back(std::move(key), std::move(value));
  }
  return pairs;
}

// Columns are discovered from the rows, in order of first appearance, and keys match by exact
// case. With columns A, B, the row B=2 C=3 adds C and stores unset, 2, 3. A key repeated in one
// row keeps its last value.
void AddRow(TextTableData& t, std::string_view line) {
  std::vector<std::optional<std::string>> row(t.columns.size());
  for (auto& [key, value] : SplitPairs(line)) {
    std::size_t pos = 0;
    while (pos < t.columns.size() && t.columns[pos] != key) ++pos;
    if (pos == t.columns.size()) {
      t.columns.push_back(key);
      // Grows in step with columns, so pos is a valid index into both.
      row.emplace_back();
    }
    row[pos] = std::move(value);
  }
  t.rows.push_back(std::move(row));
}

class TextTable final : public Table {
 public:
  // The base is initialised before data_, so data is read there before it is moved from.
  explicit TextTable(std::shared_ptr<const TextTableData> data)
      : Table(data->name, data->columns), data_(std::move(data)) {}
  std::int64_t RowCount() const override { return static_cast<std::int64_t>(data_->rows.size()); }

 protected:
  bool Rewind() override {
    next_ = 0;
    return true;
  }
  bool Fetch() override {
    if (next_ >= data_->rows.size()) return false;
    // next_ stays one ahead of current_, the row Get reads; Get therefore needs a successful Fetch
    // first.
    current_ = next_++;
    return true;
  }
  Cell Get(int position) const override {
    Cell c;
    const auto& row = data_->rows[current_];
    // A negative position turns into a huge unsigned value and fails the bound, so it gives a
    // default Cell, as an unset cell does.
    if (static_cast<std::size_t>(position) < row.size() && row[position]) {
      c.kind = Cell::Kind::Text;
      c.text = *row[position];
    }
    return c;
  }

 private:
  std::shared_ptr<const TextTableData> data_;
  std::size_t next_ = 0;
  std::size_t current_ = 0;
};

class TextTables final : public Database {
 public:
  explicit TextTables(std::vector<std::shared_ptr<const TextTableData>> tables) : tables_(std::move(tables)) {}

  std::vector<std::string> UserTables() const override {
    std::vector<std::string> names;
    for (const auto& t : tables_) names.push_back(t->name);
    return names;
  }
  bool HasTable(std::string_view name) const override { return Find(name) != nullptr; }
  // Each call returns a fresh cursor over the shared rows, which stay alive as long as a table
  // holds them. The error text is written only on failure.
  std::unique_ptr<Table> OpenTable(std::string_view name, std::string* error) override {
    auto t = Find(name);
    if (!t) {
      if (error) *error = "Không có bảng " + std::string(name);
      return nullptr;
    }
    return std::make_unique<TextTable>(t);
  }

 private:
  // Where two tables share a name, the first in the text wins, though UserTables lists both.
  std::shared_ptr<const TextTableData> Find(std::string_view name) const {
    for (const auto& t : tables_) {
      if (EqualNoCase(t->name, name)) return t;
    }
    return nullptr;
  }
  std::vector<std::shared_ptr<const TextTableData>> tables_;
};

}  // namespace

std::unique_ptr<Database> TextTablesFromString(std::string_view text) {
  std::vector<std::shared_ptr<TextTableData>> tables;
  std::shared_ptr<TextTableData> current;
  std::string logical;  // a row with its continuation lines joined
  auto flush = [&] {
    if (current && !Trim(logical).empty()) AddRow(*current, logical);
    logical.clear();
  };
  std::size_t pos = 0;
  // The bound is inclusive: text ending in a newline yields one last empty line, which can also
  // close a continued row.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view trimmed = Trim(line);
    bool continued = trimmed.size() >= 2 && trimmed.substr(trimmed.size() - 2) == " _";
    // A pending row takes the next line whatever it holds, until one lacks the mark: "A=1 _" then
    // "B=2" becomes "A=1 B=2".
    if (!logical.empty()) {
      logical += ' ';
      logical += continued ? trimmed.substr(0, trimmed.size() - 2) : trimmed;
      if (!continued) flush();
      continue;
    }
    if (trimmed.substr(0, 6) == "TABLE:") {
      std::string_view rest = Trim(trimmed.substr(6));
      if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
      auto t = std::make_shared<TextTableData>();
      t->name = std::string(rest);
      tables.push_back(t);
      // Shares the object already in tables, so rows added through current land there.
      current = t;
      continue;
    }
    if (EqualNoCase(trimmed, "END TABLE DATA")) {
      current = nullptr;
      continue;
    }
    if (!current || trimmed.empty()) continue;
    if (continued) {
      // Trimming leaves a character before the mark, so logical is never empty here and the test
      // above sees a pending row.
      logical.assign(trimmed.substr(0, trimmed.size() - 2));
      continue;
    }
    AddRow(*current, trimmed);
  }
  // Stores a row whose last line still carried the mark when the text ended.
  flush();
  // Rows read before a later row added a column are as wide as the table.
  std::vector<std::shared_ptr<const TextTableData>> done;
  for (auto& t : tables) {
    // The added cells are unset: a one-cell row in a three-column table gains two.
    for (auto& row : t->rows) row.resize(t->columns.size());
    done.push_back(std::move(t));
  }
  return std::make_unique<TextTables>(std::move(done));
}

std::unique_ptr<Database> OpenTextTables(const std::filesystem::path& path, std::string* error) {
  std::string text;
  if (!ReadFileText(path, text)) {
    if (error) *error = "Không tìm thấy tệp tin " + path.string();
    return nullptr;
  }
  // Text without any table header is no error; it gives a database with no tables.
  return TextTablesFromString(text);
}

}  // namespace zeb::db
