// Which program made an analysis database, its units, and the SAP2000 load
// cases and combinations.

#include <algorithm>
#include <set>

#include "core/notice.h"
#include "core/text.h"
#include "import/case_extremes.h"
#include "import/db_reading.h"
#include "import/unit_words.h"
#include "import/sap2000_db.h"

namespace zeb {

namespace {

// The load-case and combination counts are bytes in every file this program
// writes: a list beyond them is cut, and the user is told.
constexpr int kMaxListedCases = 255;

std::string StoredText(const db::Table& table, int position) { return table.Text(position).value_or(""); }

// "KN-M": the part before the first "-" is the force unit, the part after it
// the length unit ("Tonf, m, C" is cut at its commas the same way). The
// database's units are the model's: a project file's or the model
// information's that differ are told. A word this program cannot hold (FT,
// LB) or does not know is told, leaves both units as they were, and gives
// false: the model is not to be read in a unit its numbers are not in.
bool TakeUnits(std::string text, std::uint8_t& lengthUnit, std::uint8_t& forceUnit) {
  TrimBlanks(text);
  UpperText(text);
  const char cut = text.find('-') == std::string::npos && text.find(',') != std::string::npos ? ',' : '-';
  FixedFields parts = SplitFields(text, cut, 2);
  std::string force = parts[1];
  std::string length = parts[2];
  if (cut == ',') length = SplitFields(length, ',', 2)[1];  // "m, C": the temperature follows
  TrimBlanks(force);
  TrimBlanks(length);
  if (force.empty() && length.empty()) return true;
  const int f = ForceUnitOfWord(force), l = LengthUnitOfWord(length);
  if (f > 0 && l > 0) {
    TakeFileUnit(forceUnit, f, false, "cơ sở dữ liệu");
    TakeFileUnit(lengthUnit, l, true, "cơ sở dữ liệu");
  } else {
    ShowNotice("Cơ sở dữ liệu ghi đơn vị \"" + text + "\" mà chương trình không dùng được" +
               std::string(f <= 0 ? " (lực: " + force + ")" : "") + std::string(l <= 0 ? " (chiều dài: " + length + ")" : "") +
               ". Mô hình không được đọc. Hãy xuất lại cơ sở dữ liệu với đơn vị TON, KGF, KN, N hoặc KIP và M, CM, "
               "MM hoặc IN.");
    return false;
  }
  return true;
}

constexpr const char* kSpectrumType = "LinRespSpec";

// The response spectra of the case table, in its order.
std::vector<std::string> SpectrumCases(db::Database& database) {
  std::vector<std::string> names;
  if (!database.HasTable("Analysis Case Definitions")) return names;
  if (auto table = OpenDbTable(database, "Analysis Case Definitions")) {
    for (table->First(); !table->AtEnd(); table->Next()) {
      if (table->Text("Type").value_or("") == kSpectrumType) names.push_back(table->Text("Case").value_or(""));
    }
  }
  return names;
}

// The result tables that name a row's case and step.
constexpr const char* kResultTables[] = {"Element Forces - Frames", "Joint Reactions", "Element Forces - Area Shells"};

// Hands `row` each row of every result table that has the column `column`.
template <typename RowFn>
void ForEachResultRow(db::Database& database, const char* column, RowFn row) {
  for (const char* name : kResultTables) {
    if (!database.HasTable(name)) continue;
    auto table = OpenDbTable(database, name);
    if (!table || table->ColumnPosition(column) < 0) continue;
    for (table->First(); !table->AtEnd(); table->Next()) row(*table);
  }
}

// A V8 database's case table lists its static load cases only; its result
// rows name their case's type in CaseType as V9's do. The response spectra
// are the cases those rows give as LinRespSpec, in the order they first
// appear, so that they are read as V9 reads its spectra (two extremes, the
// Max row taken with either sign) and not passed over as unlisted.
std::vector<std::string> SpectrumCasesOfResults(db::Database& database) {
  std::vector<std::string> names;
  ForEachResultRow(database, "CaseType", [&names](db::Table& table) {
    if (table.Text("CaseType").value_or("") != kSpectrumType) return;
    const std::string c = table.Text("OutputCase").value_or("");
    if (!c.empty() && std::find(names.begin(), names.end(), c) == names.end()) names.push_back(c);
  });
  return names;
}

// The listed cases a result table writes with StepType Max or Min
// (envelopes and the combinations that hold a spectrum).
std::set<std::string> TwoSidedCases(db::Database& database) {
  std::set<std::string> names;
  ForEachResultRow(database, "StepType", [&names](db::Table& table) {
    if (StepOf(table.Text("StepType").value_or("")) != CaseStep::None) {
      names.insert(table.Text("OutputCase").value_or(""));
    }
  });
  return names;
}

void AddName(Model& model, const std::string& name, std::uint8_t isCombination) {
  TLCom entry;
  entry.Name = name;
  entry.IsCombination = isCombination;
  entry.Kept = 1;
  if (model.LoadCaseNames.empty()) model.LoadCaseNames.resize(1);
  model.LoadCaseNames.push_back(std::move(entry));
}

// The program's own combinations: one or more consecutive rows per
// combination, its name in column 0; only the names are taken, since their
// forces are already in the result tables.
void ReadCombinationNames(db::Database& database, Model& model) {
  model.CombinationCount = 0;
  if (!database.HasTable("Combination Definitions")) return;
  auto table = OpenDbTable(database, "Combination Definitions");
  if (!table) return;
  std::string previous;
  bool cut = false;
  std::int64_t rows = table->RowCount();
  table->First();
  for (std::int64_t i = 0; i < rows && !table->AtEnd(); ++i, table->Next()) {
    std::string name;
    if (!GetText(*table, 0, name)) return;
    if (name == previous) continue;
    previous = name;
    if (model.CombinationCount == kMaxListedCases) {
      cut = true;
      continue;
    }
    ++model.CombinationCount;
    AddName(model, name, 1);
  }
  if (cut) {
    ShowNotice("Bảng Combination Definitions có hơn 255 tổ hợp; chỉ đọc 255 tổ hợp đầu tiên.");
  }
}

bool ReadLoadCases(db::Database& database, Model& model, bool v9) {
  const char* tableName = v9 ? "Analysis Case Definitions" : "Load Case Definitions";
  if (!database.HasTable(tableName)) {
    ShowNotice(v9 ? "Chưa xuất dữ liệu Analysis Case Definitions ra MDB"
                  : "Chưa xuất dữ liệu Load Case Definitions ra MDB");
    return false;
  }
  auto table = OpenDbTable(database, tableName);
  if (!table) return false;
  model.LoadCaseCount = 0;
  model.CombinationCount = 0;
  model.LoadCaseNames.assign(1, TLCom{});
  bool ok = true;
  bool cut = false;
  for (table->First(); !table->AtEnd(); table->Next()) {
    std::string name;
    if (v9) {
      // Only the linear static cases here: the response spectra are listed
      // after the combinations (their forces act with either sign); modal,
      // time-history and nonlinear cases give no forces this program
      // combines.
      std::string type;
      if (!GetText(*table, "Type", type)) {
        ok = false;
        break;
      }
      if (type != "LinStatic") continue;
    }
    if (!GetText(*table, v9 ? "Case" : "LoadCase", name)) {
      ok = false;
      break;
    }
    if (model.LoadCaseCount == kMaxListedCases) {
      cut = true;
      continue;
    }
    ++model.LoadCaseCount;
    AddName(model, name, 0);
  }
  if (cut) {
    ShowNotice(std::string("Bảng ") + tableName +
               " có hơn 255 trường hợp tải; chỉ đọc 255 trường hợp đầu tiên.");
  }
  table.reset();
  if (!ok) return false;
  ReadCombinationNames(database, model);
  std::vector<std::string> spectra = v9 ? SpectrumCases(database) : SpectrumCasesOfResults(database);
  // A spectrum the static list names already (a V8 load case of that name)
  // is split where it stands, not listed twice.
  spectra.erase(std::remove_if(spectra.begin(), spectra.end(),
                               [&model](const std::string& s) {
                                 for (std::size_t c = 1; c < model.LoadCaseNames.size(); ++c)
                                   if (model.LoadCaseNames[c].Name == s) return true;
                                 return false;
                               }),
                spectra.end());
  SplitTwoSidedCases(model, TwoSidedCases(database), spectra);
  return true;
}

}  // namespace

std::uint8_t DetectDatabaseSource(db::Database& database, std::uint8_t& lengthUnit, std::uint8_t& forceUnit,
                                  bool* unitsHeld) {
  std::uint8_t kind = kSourceNone;
  std::string units;
  bool haveUnits = false;
  if (database.HasTable("Program Control")) {
    auto table = OpenDbTable(database, "Program Control");
    if (table && table->First()) {
      // As stored: a name with blanks around it is not recognised here.
      std::string program = StoredText(*table, 0);
      std::string version = StoredText(*table, 1);
      if (program == "SAP2000" && (version.rfind("10", 0) == 0 || version.rfind("9", 0) == 0)) {
        kind = kSourceSap2000V9;
        units = StoredText(*table, 7);
        haveUnits = true;
      } else if (program == "SAP2000" && version.rfind("8", 0) == 0) {
        kind = kSourceSap2000V8;
        units = StoredText(*table, 3);
        haveUnits = true;
      }
    }
  } else if (database.HasTable("Control Parameters")) {
    auto table = OpenDbTable(database, "Control Parameters");
    if (table && table->First()) {
      if (TrimmedUpper(StoredText(*table, 0)) == "ETABS") kind = kSourceEtabs;
      units = StoredText(*table, 2);
      haveUnits = true;
    }
  }
  const bool held = !haveUnits || TakeUnits(units, lengthUnit, forceUnit);
  if (unitsHeld != nullptr) *unitsHeld = held;
  return kind;
}

std::uint8_t DetectDatabaseSource(const std::filesystem::path& path, std::uint8_t& lengthUnit,
                                  std::uint8_t& forceUnit, bool* unitsHeld) {
  if (unitsHeld != nullptr) *unitsHeld = true;
  auto database = OpenModelDatabase(path);
  return database ? DetectDatabaseSource(*database, lengthUnit, forceUnit, unitsHeld) : std::uint8_t{kSourceNone};
}

bool ReadSap2000V8LoadCases(db::Database& database, Model& model) { return ReadLoadCases(database, model, false); }
bool ReadSap2000V9LoadCases(db::Database& database, Model& model) { return ReadLoadCases(database, model, true); }

bool ReadSap2000V8LoadCases(const std::filesystem::path& path, Model& model) {
  auto database = OpenModelDatabase(path);
  return database && ReadSap2000V8LoadCases(*database, model);
}

bool ReadSap2000V9LoadCases(const std::filesystem::path& path, Model& model) {
  auto database = OpenModelDatabase(path);
  return database && ReadSap2000V9LoadCases(*database, model);
}

void ReadSap2000V8DatabaseChain(Model& model, const std::string& modelPath) {
  model.ReaderOk = false;
  auto database = OpenModelDatabase(modelPath);
  if (!database) return;
  model.ReaderOk = ReadSap2000V8LoadCases(*database, model);
  // A joint row that does not convert has been told and leaves part of the
  // joints: the opening drops the model (a missing table leaves none).
  if (!ReadSap2000V8Joints(*database, model) && model.NodeCount() != 0) model.ReaderOk = false;
  if (model.ReadFramesSwitch) ReadSap2000V8Frames(*database, model);
  if (model.ReadShellsSwitch) ReadSap2000DbShells(*database, model);
}

void ReadSap2000V9DatabaseChain(Model& model, const std::string& modelPath) {
  model.ReaderOk = false;
  auto database = OpenModelDatabase(modelPath);
  if (!database) return;
  model.ReaderOk = ReadSap2000V9LoadCases(*database, model);
  if (!ReadSap2000V9Joints(*database, model) && model.NodeCount() != 0) model.ReaderOk = false;
  ReadSap2000GridLines(*database, model);
  if (model.ReadFramesSwitch) ReadSap2000V9Frames(*database, model);
  if (model.ReadShellsSwitch) ReadSap2000DbShells(*database, model);
}

}  // namespace zeb
