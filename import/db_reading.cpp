/*
 * Opens an analysis database and its tables and takes typed values from the current row, showing
 * the user a notice when something cannot be read. The Get functions leave the caller's variable
 * untouched on failure and return false, which is the signal to stop reading that table;
 * BadValueText words their notice from the table's current row, so it must be called before the
 * table moves on. SteelMaterialsOf scans the material tables with plain lookups instead, so an odd
 * cell there stops nothing.
 */
#include "import/db_reading.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/notice.h"
#include "core/text.h"

namespace zeb {

std::unique_ptr<db::Database> OpenModelDatabase(const std::filesystem::path& path) {
  std::string error;
  auto database = db::OpenDatabase(path, &error);
  if (!database) ShowNotice(error);
  return database;
}

std::unique_ptr<db::Table> OpenDbTable(db::Database& database, std::string_view name) {
  std::string error;
  auto table = database.OpenTable(name, &error);
  if (!table) ShowNotice(error);
  return table;
}

std::string MissingJointText(const db::Table& table, std::uint32_t element, std::int64_t joint) {
  // With 120 rows and the current row 100, the notice tells of 20 further elements left unread.
  const std::int64_t after = std::max<std::int64_t>(0, table.RowCount() - table.RowNumber());
  return "Bảng " + table.Name() + ": phần tử " + std::to_string(element) + " nối nút " + std::to_string(joint) +
         ", không có trong bảng Joint Coordinates; phần tử này và " + std::to_string(after) +
         " phần tử sau nó không được đọc.";
}

std::string BadValueText(const db::Table& table, const db::Column& column) {
  int pos = table.ColumnPosition(column);
  std::string columnName = column.position >= 0 ? std::to_string(column.position) : std::string(column.name);
  // A column may be asked for by position or by name. Once it is found, the table's own heading is
  // shown in place of what the caller passed.
  if (pos >= 0) columnName = table.ColumnNames()[pos];
  if (pos < 0) {
    return "Bảng " + table.Name() + " không có cột " + columnName + ". Dừng đọc bảng này.";
  }
  std::string shown = table.Text(column).value_or("(trống)");
  return "Sai kiểu dữ liệu: bảng " + table.Name() + ", dòng " + std::to_string(table.RowNumber()) + ", cột " +
         columnName + ", giá trị \"" + shown + "\". Dừng đọc bảng này.";
}

bool GetInteger(const db::Table& table, const db::Column& column, std::int64_t& value) {
  if (auto v = table.Integer(column)) {
    value = *v;
    return true;
  }
  ShowNotice(BadValueText(table, column));
  return false;
}

// A NaN fails the comparison too, so it is refused together with infinities and values too large
// for a float.
bool GetReal(const db::Table& table, const db::Column& column, double& value) {
  // Every real the model keeps is single precision: a value beyond it would
  // become infinity, so it is refused like one that does not convert.
  if (auto v = table.Real(column); v && std::fabs(*v) <= static_cast<double>(std::numeric_limits<float>::max())) {
    value = *v;
    return true;
  }
  ShowNotice(BadValueText(table, column));
  return false;
}

bool GetText(const db::Table& table, const db::Column& column, std::string& value) {
  if (auto v = table.Text(column)) {
    value = std::move(*v);
    return true;
  }
  ShowNotice(BadValueText(table, column));
  return false;
}

bool ToObjectNumber(std::int64_t value, std::uint32_t& number) {
  // The cast would wrap: -1 would become 4294967295 and 4294967296 would become 0, both of which
  // look like real object numbers.
  if (value < 0 || value > 0xFFFFFFFFLL) return false;
  number = static_cast<std::uint32_t>(value);
  return true;
}

int RowProgress(std::int64_t i, std::int64_t n) {
  if (n <= 0) return 5;
  // Multiplies before dividing, as i / n alone would stay 0 until the last row. Row 50 of 200
  // gives 5 + 22 = 27.
  return 5 + static_cast<int>(90 * i / n);
}

std::set<std::string> SteelMaterialsOf(db::Database& database) {
  // STEEL counts as steel from the start; a later row giving it another type takes it out again.
  std::set<std::string> steel{"STEEL"};
  for (const std::string& name : database.UserTables()) {
    if (name.rfind("Material Properties", 0) != 0) continue;
    auto table = OpenDbTable(database, name);
    if (!table) continue;
    // Returns the first of the candidate headings the table has, since the material tables name
    // the same column differently.
    auto column = [&](std::initializer_list<const char*> names) -> const char* {
      for (const char* n : names) {
        if (table->ColumnPosition(n) >= 0) return n;
      }
      return nullptr;
    };
    const char* material = column({"Material", "MaterialName", "Name"});
    const char* type = column({"Type", "DesignType", "MatType", "MaterialType"});
    if (material == nullptr || type == nullptr) continue;
    for (table->First(); !table->AtEnd(); table->Next()) {
      // The name keeps its own letter case while the type is upper-cased, so a caller must look a
      // material up exactly as the tables write it.
      const std::string m = table->Text(material).value_or("");
      std::string t = table->Text(type).value_or("");
      UpperText(t);
      if (m.empty()) continue;
      // The type need only contain STEEL. A different type removes the material and an empty one
      // changes nothing, so the last row with a type decides.
      if (t.find("STEEL") != std::string::npos) steel.insert(m);
      else if (!t.empty()) steel.erase(m);
    }
  }
  return steel;
}

}  // namespace zeb
