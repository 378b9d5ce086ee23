// SAP2000 database shells: corner joints and area-section thicknesses.

#include "core/notice.h"
#include "core/progress.h"
#include "import/db_reading.h"
#include "import/information.h"
#include "import/sap2000_db.h"

namespace zeb {

namespace {

struct AreaSection {
  std::string name;
  float thickness = 0;
  float bendingThickness = 0;
};

bool AreaNumber(const db::Table& table, std::uint32_t& number) {
  std::int64_t value = 0;
  if (!GetInteger(table, "Area", value)) return false;
  if (!ToObjectNumber(value, number)) {
    ShowNotice(BadValueText(table, "Area"));
    return false;
  }
  return true;
}

// Step 1: the corners of each area. False when a value did not convert.
bool ReadConnectivity(db::Database& database, Model& model) {
  const char* name = "Connectivity - Area";
  if (!database.HasTable(name)) {
    // A frame-only export has no shells to leave out.
    TellInformation("Chưa xuất bảng Connectivity - Area ra MDB.");
    model.ReadShellsSwitch = false;
    return true;
  }
  auto table = OpenDbTable(database, name);
  if (!table) return false;
  model.Shells.clear();
  StartTable(model.Shells);
  model.InvalidateLookups();
  bool ok = true;
  for (table->First(); !table->AtEnd(); table->Next()) {
    KShell& s = model.ShellBuffer;
    s = KShell{};
    if (!AreaNumber(*table, s.Number)) {
      ok = false;
      break;
    }
    std::array<std::size_t, 5> corner{};
    bool missing = false;
    for (int k = 1; k <= 4; ++k) {
      const std::string column = "Joint" + std::to_string(k);
      std::int64_t joint = 0;
      if (k == 4 && table->Value(column).kind == db::Cell::Kind::Null) {
        // Some exports leave the fourth joint of a triangle empty.
        corner[4] = corner[3];
        continue;
      }
      if (!GetInteger(*table, column, joint)) {
        ok = false;
        break;
      }
      NodeLookup found = FindNodeIndex(model, joint);
      if (!found.found) {
        missing = true;  // the shells read so far stay; the rest are told
        ShowNotice(MissingJointText(*table, s.Number, joint));
        break;
      }
      corner[k] = found.index;
    }
    if (!ok || missing) break;
    s.CornerCount = corner[3] == corner[4] ? 3 : 4;
    for (int k = 1; k <= s.CornerCount; ++k) s.Corners[k] = static_cast<std::uint32_t>(corner[k]);
    model.AppendShell(s, 3);
    Progress().SetLine(3, "Đọc vị trí phần tử tấm " + std::to_string(s.Number));
    Progress().SetPosition(RowProgress(table->RowNumber(), table->RowCount()));
  }
  TrimTable(model.Shells);
  Progress().SetLine(3, "Tổng số tấm " + std::to_string(model.ShellCount()));
  return ok;
}

}  // namespace

bool ReadSap2000DbShells(db::Database& database, Model& model) {
  if (!ReadConnectivity(database, model)) return false;
  if (!model.ReadShellsSwitch) return true;

  // Step 2: the area sections.
  std::vector<AreaSection> sections;
  if (!database.HasTable("Area Section Properties")) {
    ShowNotice("Chưa xuất bảng Area Section Properties ra MDB.");
    model.ReadShellsSwitch = false;
    return true;
  }
  {
    auto table = OpenDbTable(database, "Area Section Properties");
    if (!table) return false;
    for (table->First(); !table->AtEnd(); table->Next()) {
      AreaSection a;
      double thickness = 0, bending = 0;
      if (!GetText(*table, "Section", a.name) || !GetReal(*table, "Thickness", thickness) ||
          !GetReal(*table, "BendThick", bending)) {
        return false;
      }
      a.thickness = static_cast<float>(thickness);
      a.bendingThickness = static_cast<float>(bending);
      sections.push_back(std::move(a));
    }
  }

  // Step 3: the section of each shell, matched by the shell's number, so
  // that the table may list the shells in any order.
  if (!database.HasTable("Area Section Assignments")) {
    ShowNotice("Chưa xuất bảng Area Section Assignments ra MDB.");
    model.ReadShellsSwitch = false;
    return true;
  }
  auto table = OpenDbTable(database, "Area Section Assignments");
  if (!table) return false;
  for (table->First(); !table->AtEnd(); table->Next()) {
    std::uint32_t number = 0;
    if (!AreaNumber(*table, number)) return false;
    auto ordinal = static_cast<std::size_t>(table->RowNumber());
    std::size_t index = ordinal <= model.ShellCount() && model.Shells[ordinal].Number == number
                            ? ordinal
                            : FindShellIndex(model, number);
    if (index == 0) continue;
    // An area without a section (none assigned) keeps zero thicknesses.
    auto section = table->Text("Section");
    if (!section) continue;
    for (const AreaSection& a : sections) {
      if (a.name == *section) {
        model.Shells[index].Thickness = a.thickness;
        model.Shells[index].BendingThickness = a.bendingThickness;
        break;
      }
    }
  }
  return true;
}

bool ReadSap2000DbShells(const std::filesystem::path& path, Model& model) {
  auto database = OpenModelDatabase(path);
  return database && ReadSap2000DbShells(*database, model);
}

}  // namespace zeb
