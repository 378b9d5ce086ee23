// SAP2000 database joints, and the labels of their grid lines.

#include <cmath>

#include "core/notice.h"
#include "core/progress.h"
#include "import/db_reading.h"
#include "import/sap2000_db.h"

namespace zeb {

namespace {

// Both database versions share this pass; `v9` changes only what happens to a row whose joint
// number is unusable: the row is skipped if true, the reading ends if false. A false result can
// leave the joints read so far in the model, so the caller must not take it for an unchanged
// model.
bool ReadJoints(db::Database& database, Model& model, bool v9) {
  if (!database.HasTable("Joint Coordinates")) {
    ShowNotice("Chưa bảng dữ liệu Joint Coordinates ra MDB.");
    return false;
  }
  auto table = OpenDbTable(database, "Joint Coordinates");
  if (!table) return false;
  // Cleared only once the table is open: a missing or unopened table returns above with the old
  // joints and grid lines intact.
  ClearNodesAndGridLines(model);
  StartTable(model.Nodes);
  model.MaxNodeNumber = 0;
  Progress().SetPosition(5);
  bool ok = true;
  const std::int64_t rows = table->RowCount();
  for (table->First(); !table->AtEnd(); table->Next()) {
    KNode node;
    std::uint32_t number = 0;
    auto given = table->Integer("Joint");
    if (!given || !ToObjectNumber(*given, number)) {
      if (!v9) {
        // A joint without a number cannot be connected: stop here.
        ShowNotice(BadValueText(*table, "Joint"));
        ok = false;
        break;
      }
      // Storing it under the number of the joint before would join two
      // joints into one: pass the row over and say so.
      ShowNotice("Sai tên nút " + table->Text("Joint").value_or("") + " (bảng Joint Coordinates, dòng " +
                 std::to_string(table->RowNumber()) + "): nút này không được đọc.");
      continue;
    }
    double x = 0, y = 0, z = 0;
    // A bad coordinate ends the reading for both versions. It breaks instead of returning, so the
    // table is still trimmed and the total shown.
    if (!GetReal(*table, "GlobalX", x) || !GetReal(*table, "GlobalY", y) || !GetReal(*table, "GlobalZ", z)) {
      ok = false;
      break;
    }
    node.Number = number;
    node.X = static_cast<float>(x);
    node.Y = static_cast<float>(y);
    node.Z = static_cast<float>(z);
    model.AppendNode(node, 2);
    if (static_cast<std::int64_t>(number) > model.MaxNodeNumber) model.MaxNodeNumber = number;
    Progress().SetLine(2, "Đọc toạ độ nút " + std::to_string(number));
    Progress().SetPosition(RowProgress(table->RowNumber(), rows));
    // The grid lines are offered the double just read, not the float kept in the node.
    OfferGridCoordinate(model.GridLinesX, x);
    OfferGridCoordinate(model.GridLinesY, y);
    OfferGridCoordinate(model.GridLinesZ, z);
  }
  TrimTable(model.Nodes);
  Progress().SetLine(2, "Tổng số nút: " + std::to_string(model.NodeCount()));
  return ok;
}

}  // namespace

bool ReadSap2000V8Joints(db::Database& database, Model& model) { return ReadJoints(database, model, false); }
bool ReadSap2000V9Joints(db::Database& database, Model& model) { return ReadJoints(database, model, true); }

bool ReadSap2000V8Joints(const std::filesystem::path& path, Model& model) {
  auto database = OpenModelDatabase(path);
  return database && ReadSap2000V8Joints(*database, model);
}

bool ReadSap2000V9Joints(const std::filesystem::path& path, Model& model) {
  auto database = OpenModelDatabase(path);
  return database && ReadSap2000V9Joints(*database, model);
}

// Only labels X and Y grid lines already in the model, so the joints must be read first; no line
// is added here. Labels are optional: every path returns true.
bool ReadSap2000GridLines(db::Database& database, Model& model) {
  Progress().SetLine(2, "Đọc dữ liệu về lưới");
  Progress().SetPosition(0);
  if (!database.HasTable("Grid Lines")) return true;
  auto table = OpenDbTable(database, "Grid Lines");
  if (!table || !table->First()) return true;
  Progress().SetPosition(10);
  const std::int64_t rows = table->RowCount();
  std::string label;
  for (std::int64_t i = 1; i <= rows && !table->AtEnd(); ++i) {
    // A row whose label cannot be read keeps the label of the row before.
    if (auto text = table->Text(2)) label = *text;
    const std::string system = table->Text(0).value_or("");
    const std::string axis = table->Text(1).value_or("");
    // Rows before the first readable label, rows of other systems and rows of other axes are
    // passed over.
    if (!label.empty() && system == "GLOBAL" && (axis == "X" || axis == "Y")) {
      double coordinate = 0;
      // An unreadable coordinate ends the labelling, but the labels already given stay and the
      // result is still true.
      if (!GetReal(*table, 3, coordinate)) break;
      std::vector<Kluoi>& lines = axis == "X" ? model.GridLinesX : model.GridLinesY;
      for (std::size_t k = 1; k <= TableCount(lines); ++k) {
        // With a line at 6.0, a row at 6.000004 matches and one at 6.00002 does not. The first
        // line within the tolerance takes the label, and a later row that matches it again
        // replaces that label.
        if (std::fabs(lines[k].Coordinate - coordinate) <= 0.00001) {
          lines[k].Label = label;
          break;
        }
      }
    }
    table->Next();
    Progress().SetLine(3, "Đọc lưới: " + label);
    // Runs from 10 to 90: row 2 of 4 gives 10 + 40 = 50. The loop condition keeps `rows` above
    // zero here.
    Progress().SetPosition(10 + static_cast<int>(std::lround(80.0 * static_cast<double>(i) / rows)));
  }
  Progress().SetPosition(100);
  return true;
}

// Unlike the joint readers, a database that does not open still gives true, and the lines stay as
// they were.
bool ReadSap2000GridLines(const std::filesystem::path& path, Model& model) {
  auto database = OpenModelDatabase(path);
  if (database) ReadSap2000GridLines(*database, model);
  return true;
}

}  // namespace zeb
