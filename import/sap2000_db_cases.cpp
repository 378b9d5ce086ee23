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

// The question put when a database's units cannot be read: the file's own
// text (or why there is none) and the units the model would be read in, those
// the project file or the model information gave. Yes reads the model in
// them; no leaves it unread.
bool AskUnitsToUse(const std::string& what, std::uint8_t lengthUnit, std::uint8_t forceUnit) {
  return AskQuestion(what + ". Mô hình sẽ được đọc theo đơn vị lực " + ForceUnitWord(forceUnit) + ", chiều dài " +
                     LengthUnitWord(lengthUnit) +
                     " của tệp tin dự án hoặc thông tin mô hình; mọi số liệu của cơ sở dữ liệu được coi là lập theo "
                     "các đơn vị này. Đọc mô hình theo các đơn vị này?");
}

// "KN-M": the part before the first "-" is the force unit, the part after it
// the length unit ("Tonf, m, C" is cut at its commas the same way). The
// database's units are the model's: a project file's or the model
// information's that differ are told. A word this program cannot hold (FT,
// LB) or does not know is told, leaves both units as they were, and gives
// false: the model is not to be read in a unit its numbers are not in. A
// text that cannot be taken apart at all ("TONM", "Ton/m", empty) names no
// unit: the user is asked whether the units already held are the file's.
bool TakeUnits(std::string text, std::uint8_t& lengthUnit, std::uint8_t& forceUnit) {
  TrimBlanks(text);
  UpperText(text);
  std::string force, length;
  if (!SplitDatabaseUnits(text, force, length)) {
    return AskUnitsToUse(text.empty() ? std::string("Cơ sở dữ liệu không ghi đơn vị")
                                      : "Cơ sở dữ liệu ghi đơn vị \"" + text +
                                            "\" mà chương trình không tách được thành đơn vị lực và chiều dài",
                         lengthUnit, forceUnit);
  }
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

// The leading whole number of a version text: 10 for "10.0.1", 14 for
// "14.2.2", -1 when it does not begin with a digit.
int MajorVersion(const std::string& version) {
  int major = -1;
  for (char c : version) {
    if (c < '0' || c > '9') break;
    major = (major < 0 ? 0 : major * 10) + (c - '0');
    if (major > 10000) break;
  }
  return major;
}

// The cases of two extremes of the case table (response spectra, time
// histories), in its order; each case whose Type word this program does
// not know is told once, by name, with its word.
std::vector<std::string> TwoExtremeCases(db::Database& database) {
  std::vector<std::string> names;
  const std::string caseTable = AnalysisCaseTableOf(database);
  if (!database.HasTable(caseTable)) return names;
  std::string unknown;
  if (auto table = OpenDbTable(database, caseTable)) {
    for (table->First(); !table->AtEnd(); table->Next()) {
      const std::string type = table->Text("Type").value_or("");
      const std::string name = table->Text("Case").value_or("");
      const AnalysisCaseUse use = AnalysisCaseUseOf(type);
      if (use == AnalysisCaseUse::TwoExtremes) names.push_back(name);
      if (use == AnalysisCaseUse::Unknown) unknown += (unknown.empty() ? "" : ", ") + name + " (\"" + type + "\")";
    }
  }
  if (!unknown.empty()) {
    ShowNotice("Bảng " + caseTable + " có trường hợp tải với loại (Type) mà chương trình không biết: " +
               unknown + ". Các trường hợp này không được đọc; hãy kiểm tra loại của chúng trong chương trình "
               "phân tích và xuất lại cơ sở dữ liệu.");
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
// and time histories are the cases those rows give such a type, in the
// order they first appear, so that they are read as V9 reads them (two
// extremes, a spectrum's Max row taken with either sign) and not passed
// over as unlisted.
std::vector<std::string> TwoExtremeCasesOfResults(db::Database& database) {
  std::vector<std::string> names;
  ForEachResultRow(database, "CaseType", [&names](db::Table& table) {
    if (AnalysisCaseUseOf(table.Text("CaseType").value_or("")) != AnalysisCaseUse::TwoExtremes) return;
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
  const std::string tableName = v9 ? AnalysisCaseTableOf(database) : "Load Case Definitions";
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
      // Only the linear static cases here: the response spectra and time
      // histories are listed after the combinations as their two extremes;
      // the other types are told where their rows are met.
      std::string type;
      if (!GetText(*table, "Type", type)) {
        ok = false;
        break;
      }
      if (AnalysisCaseUseOf(type) != AnalysisCaseUse::Static) continue;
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
  std::vector<std::string> spectra = v9 ? TwoExtremeCases(database) : TwoExtremeCasesOfResults(database);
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

std::string AnalysisCaseTableOf(db::Database& database) {
  constexpr const char* kAnalysisCases = "Analysis Case Definitions";
  constexpr const char* kLaterCases = "Load Case Definitions";
  if (database.HasTable(kAnalysisCases) || !database.HasTable(kLaterCases)) return kAnalysisCases;
  auto table = OpenDbTable(database, kLaterCases);
  const bool caseAndType = table && table->ColumnPosition("Case") >= 0 && table->ColumnPosition("Type") >= 0;
  return caseAndType ? kLaterCases : kAnalysisCases;
}

AnalysisCaseUse AnalysisCaseUseOf(const std::string& type) {
  if (type == "LinStatic") return AnalysisCaseUse::Static;
  if (type == kSpectrumCaseType || type == "LinModHist" || type == "NonModHist" || type == "LinDirHist" ||
      type == "NonDirHist") {
    return AnalysisCaseUse::TwoExtremes;
  }
  if (type == "LinModal" || type == "LinBuckling") return AnalysisCaseUse::NoForces;
  if (type == "NonStatic" || type == "LinMoving" || type == "LinSteady" || type == "LinPSD" ||
      type == "NonStaged" || type == "LinHyperStatic" || type == "HyperStatic") {
    return AnalysisCaseUse::NotCombined;
  }
  return AnalysisCaseUse::Unknown;
}

std::uint8_t DetectDatabaseSource(db::Database& database, std::uint8_t& lengthUnit, std::uint8_t& forceUnit,
                                  bool* unitsHeld) {
  std::uint8_t kind = kSourceNone;
  std::string units;
  bool haveUnits = false;
  // Why no units text was read from a control table the database has; empty
  // when one was read or the database has no control table at all.
  std::string noUnits;
  if (database.HasTable("Program Control")) {
    auto table = OpenDbTable(database, "Program Control");
    if (table && table->First() && !table->AtEnd()) {
      // As stored: a name with blanks around it is not recognised here.
      std::string program = StoredText(*table, 0);
      std::string version = StoredText(*table, 1);
      const int major = program == "SAP2000" ? MajorVersion(version) : -1;
      if (major >= 9) {
        // Versions after 10 export the V9/10 tables; where their control
        // table has moved its units column, the column's name finds it.
        kind = kSourceSap2000V9;
        const int named = major >= 11 ? table->ColumnPosition("CurrUnits") : -1;
        units = StoredText(*table, named >= 0 ? named : 7);
        haveUnits = true;
      } else if (major == 8) {
        kind = kSourceSap2000V8;
        units = StoredText(*table, 3);
        haveUnits = true;
      } else {
        noUnits = "Bảng Program Control của cơ sở dữ liệu ghi chương trình \"" + program + "\" phiên bản \"" +
                  version + "\" mà chương trình không nhận ra, nên không đọc được đơn vị";
      }
    } else if (table) {
      noUnits = "Bảng Program Control của cơ sở dữ liệu không có dòng nào, nên không đọc được đơn vị";
    }
  } else if (database.HasTable("Control Parameters")) {
    auto table = OpenDbTable(database, "Control Parameters");
    if (table && table->First() && !table->AtEnd()) {
      if (TrimmedUpper(StoredText(*table, 0)) == "ETABS") kind = kSourceEtabs;
      units = StoredText(*table, 2);
      haveUnits = true;
    } else if (table) {
      noUnits = "Bảng Control Parameters của cơ sở dữ liệu không có dòng nào, nên không đọc được đơn vị";
    }
  }
  bool held = true;
  if (haveUnits) {
    held = TakeUnits(units, lengthUnit, forceUnit);
  } else if (!noUnits.empty()) {
    held = AskUnitsToUse(noUnits, lengthUnit, forceUnit);
  }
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
