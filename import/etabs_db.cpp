// ETABS V8/9 databases: the model, its forces and its support reactions.

#include "import/etabs_db.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/steel_sections.h"
#include "core/text.h"
#include "import/case_extremes.h"
#include "import/db_reading.h"
#include "import/information.h"
#include "import/station_forces.h"
#include "import/unit_words.h"

namespace zeb {

namespace {

constexpr int kMaxListed = 255;  // load cases, combinations and stations are bytes
// Output locations of one part closer than this are one station.
constexpr double kEtabsStationTolerance = 0.0099999;

// `b` is the span added to `a`, not the end position: Bar(15, 85, n, n) is 100 and Bar(5, 45, n,
// n) is 50. An empty table gives `a` and avoids dividing by zero.
int Bar(double a, double b, std::int64_t i, std::int64_t n) {
  return n > 0 ? static_cast<int>(a + std::lround(b * static_cast<double>(i) / static_cast<double>(n))) : static_cast<int>(a);
}

// Opens a table of the export. Missing: its message (when it has one) and
// nullptr. Empty: its message (when it has one) and the table, at its end.
std::unique_ptr<db::Table> OpenTable(db::Database& database, const char* name, const char* missing,
                                     const char* empty) {
  if (!database.HasTable(name)) {
    if (missing) ShowNotice(missing);
    return nullptr;
  }
  auto table = OpenDbTable(database, name);
  // First() also puts the table on its first row, which is why the callers' loops test AtEnd()
  // straight away.
  if (table && !table->First() && empty) ShowNotice(empty);
  return table;
}

// A cell that gives no text becomes an empty string without a notice. Use GetText where such a
// cell has to stop the reading.
std::string TextAt(const db::Table& table, int position) { return table.Text(position).value_or(""); }

// The forces and the reactions size their case rows by this count. It grows when
// SplitTwoSidedCases adds entries, so it must be taken after the split.
int CaseCount(const Model& model) {
  int n = model.LoadCaseCount + model.CombinationCount;
  int listed = static_cast<int>(TableCount(model.LoadCaseNames));
  return n < listed ? n : listed;
}

// Storeys count from 1, so 0 means the name was not found. The comparison is exact, and the first
// of equal names is returned.
std::size_t FindStorey(const Model& model, const std::string& name) {
  for (std::size_t s = 1; s <= model.StoreyCount(); ++s) {
    if (model.Storeys[s].Name == name) return s;
  }
  return 0;
}

// The index returned is kept as End1 or End2 of a line, where 0 marks an end without a point;
// BuildEtabsElements tests for it.
std::uint32_t FindPoint(const EtabsTables& t, const std::string& name) {
  for (std::size_t i = 1; i <= t.PointCount(); ++i) {
    if (t.Points[i].Name == name) return static_cast<std::uint32_t>(i);
  }
  return 0;
}

// Starts at 1 because entry 0 of the line tables is a blank placeholder, which leaves 0 free to
// mean "no such line".
std::uint32_t FindLine(const std::vector<KEtabsLine>& lines, const std::string& label) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].Label == label) return static_cast<std::uint32_t>(i);
  }
  return 0;
}

// Creates the unused entry 0 first, so that the first name added gets number 1.
void AddName(Model& model, const std::string& name, std::uint8_t isCombination) {
  if (model.LoadCaseNames.empty()) model.LoadCaseNames.resize(1);
  model.LoadCaseNames.push_back(TLCom{name, isCombination, 1});
}

std::string Totals(const Model& model, const EtabsTables& t) {
  return "Số tầng: " + std::to_string(model.StoreyCount()) + " -  Số nút: " + std::to_string(model.NodeCount()) +
         " - Số dầm:" + std::to_string(t.BeamCount());
}

// Reads the lines of one connectivity table.
bool ReadLines(db::Database& database, Model& model, EtabsTables& t, bool beams) {
  std::vector<KEtabsLine>& lines = beams ? t.Beams : t.Columns;
  // Starts again with only the blank entry 0, so a second import does not add to the lines of the
  // first.
  lines.assign(1, KEtabsLine{});
  Progress().SetLine(3, beams ? "Đọc số liệu về phần tử Dầm - Xin vui lòng chờ."
                              : "Đọc số liệu về phần tử Cột - Xin vui lòng chờ.");
  Progress().SetPosition(5);
  auto table = beams ? OpenTable(database, "Beam Connectivity Data", "Chưa bảng dữ liệu Dầm Beam Connectivity Data ra MDB.",
                                 "Chưa xuất bảng dữ liệu Dầm Beam Connectivity Data.")
                     : OpenTable(database, "Column Connectivity Data", "Chưa xuất bảng dữ liệu Cột Connectivity Data ra MDB.",
                                 "Chưa xuất bảng dữ liệu Cột Column Connectivity Data.");
  Progress().SetPosition(20);
  if (table) {
    const std::int64_t n = table->RowCount();
    for (; !table->AtEnd(); table->Next()) {
      KEtabsLine line;
      // An unreadable label ends the loop; the lines read before it stay in the table and the
      // function still returns true.
      if (!GetText(*table, 0, line.Label)) break;
      // Needs the points, so ReadEtabsJoints must have run. A name that is not found is stored as
      // 0, and the line is kept all the same.
      line.End1 = FindPoint(t, TextAt(*table, 1));
      line.End2 = FindPoint(t, TextAt(*table, 2));
      Progress().SetLine(3, (beams ? "Đọc phần tử Dầm: " : "Đọc phần tử Cột: ") + line.Label);
      lines.push_back(std::move(line));
      Progress().SetPosition(Bar(15, 85, table->RowNumber(), n));
    }
  }
  std::string totals = Totals(model, t);
  if (!beams) totals += " - Số cột:" + std::to_string(t.ColumnCount());
  Progress().SetLine(2, totals);
  Progress().SetPosition(100);
  return true;
}

// The cases an export writes as two extremes: those its rows mark with a
// StepType of Max or Min, and the combinations written twice at one location
// of one part or at one support (an envelope's two rows, without a step
// column). A static load case has one value; a second row of it at a
// location keeps the rule for repeated rows.
std::set<std::string> TwoSidedCases(db::Database& database, const Model& model) {
  // The first entry with the name decides; a name that is not listed counts as no combination.
  auto isCombination = [&model](const std::string& name) {
    for (std::size_t c = 1; c < model.LoadCaseNames.size(); ++c) {
      if (model.LoadCaseNames[c].Name == name) return model.LoadCaseNames[c].IsCombination == 1;
    }
    return false;
  };
  std::set<std::string> names;
  for (const char* name : {"Beam Forces", "Column Forces", "Support Reactions"}) {
    if (!database.HasTable(name)) continue;
    auto table = OpenDbTable(database, name);
    if (!table) continue;
    const bool forces = std::string(name) != "Support Reactions";
    const bool hasStep = table->ColumnPosition("StepType") >= 0;
    // The rows met so far in this table: storey, part or point, case, and location. It starts
    // empty for each table, so the same case in two tables is not a repetition.
    std::set<std::tuple<std::string, std::string, std::string, long long>> seen;
    for (table->First(); !table->AtEnd(); table->Next()) {
      const std::string c = TextAt(*table, 2);
      // A stated step is enough whatever kind of case it is, so a static load case marked Max or
      // Min is split as well.
      if (hasStep && StepOf(table->Text("StepType").value_or("")) != CaseStep::None) {
        names.insert(c);
        continue;
      }
      // Locations are compared as whole multiples of the tolerance, so small differences in the
      // written numbers do not hide a repetition: 3.000 and 3.004 both give 300. A support has no
      // location along a part, so it gets 0.
      const long long at = forces ? std::llround(table->Real(3).value_or(0) / kEtabsStationTolerance) : 0;
      // insert() reports false when the key was there already, which makes this the second row of
      // the case at the place.
      if (!seen.insert({TextAt(*table, 0), TextAt(*table, 1), c, at}).second && isCombination(c)) names.insert(c);
    }
  }
  return names;
}

// The combinations that act with either sign, whose Min is their Max
// negated: an SRSS or an absolute sum (Load Combinations column 1, SRSS or
// ABS). An envelope's, a range's or a sum's that holds a spectrum is not:
// an extreme the tables lack is missing.
std::set<std::string> EitherSignCombinations(db::Database& database) {
  std::set<std::string> names;
  // Without the table the set stays empty, and then no missing extreme is filled in by negating
  // the other.
  if (!database.HasTable("Load Combinations")) return names;
  auto table = OpenDbTable(database, "Load Combinations");
  if (!table) return names;
  for (table->First(); !table->AtEnd(); table->Next()) {
    std::string type = TextAt(*table, 1);
    TrimBlanks(type);
    UpperText(type);
    // SRSS must match whole, while ABS need only begin the word, which lets longer spellings of
    // the absolute sum through.
    if (type == "SRSS" || type.rfind("ABS", 0) == 0) names.insert(TextAt(*table, 0));
  }
  return names;
}

// The entries a row fills, from its case name (column 2) and its StepType
// where the table has one; a name the list lacks is noted.
RowCases RowCasesOf(const Model& model, const db::Table& table, UnmatchedCases& unmatched) {
  const std::string name = TextAt(table, 2);
  const RowCases found = FindRowCases(model, name, StepOf(table.Text("StepType").value_or("")));
  // `first` is 0 exactly when no entry was found, so this one test also covers split cases.
  if (found.first == 0) unmatched.Add(name);
  return found;
}

// Falls back on the number itself for an index outside the list, so a message can be worded in
// either case.
std::string CaseName(const Model& model, int c) {
  return c >= 1 && static_cast<std::size_t>(c) < model.LoadCaseNames.size()
             ? model.LoadCaseNames[static_cast<std::size_t>(c)].Name
             : std::to_string(c);
}

// A static case has one value at a place: a second row of it there (an
// export written twice, two runs merged) replaces the first, and each such
// place is told with its case, so the engineer checks the export.
void TellRepeatedRows(const char* table, const char* place, const std::vector<std::string>& repeated) {
  if (repeated.empty()) return;
  std::string list;
  // Names at most twenty places to keep the notice readable; the count in the text is still the
  // full one.
  for (std::size_t i = 0; i < repeated.size() && i < 20; ++i) list += (i ? "; " : "") + repeated[i];
  if (repeated.size() > 20) list += "; ...";
  ShowNotice(std::string("Bảng ") + table + " có " + std::to_string(repeated.size()) +
             " chỗ một trường hợp tải có hơn một dòng kết quả tại cùng một " + place + " (" + list +
             "); chỉ dòng sau cùng được đọc.");
}

// Reads the forces of one kind of parts, and gives each part its stations.
bool ReadForces(db::Database& database, Model& model, EtabsTables& t, bool beams) {
  // The same codes that ReadEtabsSectionAssignments gives its parts: 1 for a column, 2 for a beam.
  // The kind is compared along with the label, so a beam and a column of one storey may share a
  // label.
  const std::uint8_t kind = beams ? 2 : 1;
  Progress().SetLine(3, beams ? "Đọc nội lực phần tử Dầm - Xin vui lòng chờ."
                              : "Đọc nội lực phần tử Cột - Xin vui lòng chờ.");
  Progress().SetPosition(5);
  auto table = beams ? OpenTable(database, "Beam Forces", "Chưa xuất bảng dữ liệu nội lực Dầm (Beam Force) ra MDB",
                                 "Chưa xuất nội lực dầm ra Access- Cơ sở dữ liệu rỗng")
                     : OpenTable(database, "Column Forces", "Chưa xuất bảng dữ liệu nội lực Cột (Column Force)",
                                 "Chưa xuất nội lực Cột ra Access- Cơ sở dữ liệu rỗng");
  Progress().SetPosition(15);
  const int cases = CaseCount(model);
  const std::size_t partCount = beams ? t.BeamPartCount : t.ColumnPartCount;
  // Counts how often the part changes from row to row; it serves the progress bar alone.
  std::size_t runs = 0;
  Kdce* previous = nullptr;
  // Each part's rows, gathered over the whole table: a table listed by load
  // case or by station holds a part's rows apart.
  std::vector<Kdce*> parts;
  std::vector<std::string> partStoreys;
  std::vector<std::vector<StationRow>> rows;
  // Gives a part's index in `parts`, `partStoreys` and `rows`, which grow together. The pointers
  // point into the storeys' Parts, so those vectors must not be resized while this function runs.
  std::unordered_map<Kdce*, std::size_t> slotOf;
  UnmatchedCases unmatched;
  for (; table && !table->AtEnd(); table->Next()) {
    const std::string storeyName = TextAt(*table, 0);
    const std::string label = TextAt(*table, 1);
    Kdce* part = nullptr;
    // The storey is found first and the part then searched within it, because the same label can
    // occur on several storeys.
    if (std::size_t s = FindStorey(model, storeyName)) {
      KTange& storey = model.Storeys[s];
      for (std::size_t p = 1; p <= storey.PartCount(); ++p) {
        if (storey.Parts[p].Label == label && storey.Parts[p].Kind == kind) {
          part = &storey.Parts[p];
          break;
        }
      }
    }
    // A row whose part was not assigned on that storey is passed over before its case is looked
    // up, so it adds nothing to the notice of unmatched cases.
    if (!part) continue;
    if (part != previous) ++runs;
    previous = part;
    Progress().SetLine(3, std::string(beams ? "Đọc nội lực phần tử Dầm :" : "Đọc nội lực phần tử Cột :") + label +
                              " thuộc tầng " + storeyName);
    if (partCount) Progress().SetPosition(Bar(15, 85, static_cast<std::int64_t>(runs), static_cast<std::int64_t>(partCount)));
    const RowCases found = RowCasesOf(model, *table, unmatched);
    if (found.first == 0) continue;
    StationRow row;
    row.LoadCase = found.first;
    // Set when a split case is written without a step; GatherStationForces needs both entries to
    // place the two rows.
    row.SecondCase = found.second;
    double v[6];
    // A number that cannot be read ends the function before the gathered rows are stored, so no
    // part of this kind gets stations from the table.
    if (!GetReal(*table, 3, row.Position)) return false;
    // Columns 4 to 9 go to v[0] to v[5] in the table's order; the reordering into the model's
    // layout takes place below.
    for (int i = 0; i < 6; ++i) {
      if (!GetReal(*table, 4 + i, v[i])) return false;
    }
    // P, V2, V3, T, M2, M3 into Q22, M33, N, Q33, M22, M11.
    row.Values = ForceRow{static_cast<float>(v[1]), static_cast<float>(v[5]), static_cast<float>(v[0]),
                          static_cast<float>(v[2]), static_cast<float>(v[4]), static_cast<float>(v[3])};
    // The new index is parts.size() before the push, so the three vectors below must be extended
    // together whenever a slot is added.
    auto [slot, added] = slotOf.try_emplace(part, parts.size());
    if (added) {
      parts.push_back(part);
      partStoreys.push_back(storeyName);
      rows.emplace_back();
    }
    rows[slot->second].push_back(row);
  }
  const char* tableName = beams ? "Beam Forces" : "Column Forces";
  unmatched.Tell(tableName);
  // Only an SRSS's or an absolute sum's missing extreme is its other one
  // negated: an envelope's is missing, and told.
  const std::vector<int> other = SignedOtherExtremes(model, EitherSignCombinations(database));
  bool tooManyStations = false;
  std::string gaps;
  int gapCount = 0;
  std::vector<std::string> repeated;
  std::vector<std::string> labels;
  std::vector<std::vector<bool>> hasCase;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The rows of a part become stations here, once the whole table has been read. `other` lists
    // the pairs whose missing extreme may be taken as the negated one.
    StationForces f = GatherStationForces(rows[i], cases, kEtabsStationTolerance, false, other);
    Kdce& part = *parts[i];
    labels.push_back(part.Label + " (" + partStoreys[i] + ")");
    hasCase.push_back(f.HasCase);
    for (const auto& [c, at] : f.Repeated)
      repeated.push_back(CaseName(model, c) + " tại " + part.Label + " (" + partStoreys[i] + ") vị trí " +
                         GeneralNumberText(at));
    // Taken before Positions and Forces are moved out of `f`, since a moved-from vector no longer
    // holds what was gathered.
    part.StationCount = static_cast<std::uint8_t>(f.StationCount());
    part.StationPositions = std::move(f.Positions);
    part.Forces = std::move(f.Forces);
    tooManyStations = tooManyStations || f.TooManyStations;
    // The increment stands inside the condition: every part with gaps is counted, but the names
    // stop after the first twenty.
    if (f.MissingCells > 0 && gapCount++ < 20) gaps += (gaps.empty() ? "" : ", ") + part.Label;
  }
  if (tooManyStations) {
    ShowNotice(std::string("Bảng ") + tableName + " có phần tử hơn 255 mặt cắt; chỉ đọc 255 mặt cắt đầu tiên.");
  }
  TellRepeatedRows(tableName, "mặt cắt", repeated);
  // A case with no row at all on a part the table gives other cases for (or
  // an extreme whose other one it gives) is named with the part.
  TellMissingRows(model, tableName, labels, hasCase, OtherExtremes(model));
  if (gapCount > 0) {
    ShowNotice(std::string("Bảng ") + tableName + ": " + std::to_string(gapCount) +
               " phần tử thiếu kết quả của một trường hợp tải tại một số mặt cắt (" + gaps +
               (gapCount > 20 ? ", ..." : "") + "); các giá trị thiếu được lấy bằng 0.");
  }
  Progress().SetLine(3, "Số Dầm:" + std::to_string(t.BeamCount()) + " - Số Cột:" + std::to_string(t.ColumnCount()) +
                            " - Số phần tử:" + std::to_string(model.ElementCount()) +
                            " - Số Tdiện:" + std::to_string(model.MaterialCount));
  Progress().SetPosition(100);
  return true;
}

// The first joint at (x, y, z) within 1e-4 on each axis; 0 when none.
std::uint32_t JointAt(const Model& model, double x, double y, double z) {
  // Joints keep single-precision coordinates and points double ones, so an exact comparison would
  // miss a joint made from the very same point.
  for (std::size_t i = 1; i <= model.NodeCount(); ++i) {
    const KNode& n = model.Nodes[i];
    if (std::fabs(n.X - x) <= 1e-4 && std::fabs(n.Y - y) <= 1e-4 && std::fabs(n.Z - z) <= 1e-4) {
      return static_cast<std::uint32_t>(i);
    }
  }
  return 0;
}

// The first joint of a point at a level (strictly within 1e-4); 0 when none.
std::uint32_t JointOfPoint(const Model& model, const std::string& label, double z) {
  // One point has a joint on several storeys, all with the same label, so the level is needed to
  // tell them apart.
  for (std::size_t i = 1; i <= model.NodeCount(); ++i) {
    const KNode& n = model.Nodes[i];
    if (n.PointLabel == label && std::fabs(n.Z - z) < 1e-4) return static_cast<std::uint32_t>(i);
  }
  return 0;
}

}  // namespace

// The single set of tables used by ReadEtabsChain. It outlives the import, and the readers reset
// the tables they fill before reading new rows.
EtabsTables& GlobalEtabsTables() {
  static EtabsTables tables;
  return tables;
}

bool ReadEtabsControlData(db::Database& database, Model& model) {
  Progress().SetLine(1, "Đọc thông tin điều khiển");
  Progress().SetPosition(5);
  auto cases = OpenTable(database, "Static Load Cases", "Chưa xuất bảng các trường hợp tải Static Load Cases ra MDB.",
                         "Chưa xuất bảng các trường hợp tải Static Load Cases.");
  // Without the static cases the function ends here: the case list, the combinations and the units
  // stay as the model had them, and the result is still true.
  if (!cases) return true;
  model.LoadCaseCount = 0;
  model.CombinationCount = 0;
  model.LoadCaseNames.assign(1, TLCom{});
  const std::int64_t n = cases->RowCount();
  bool cut = false;
  for (; !cases->AtEnd(); cases->Next()) {
    std::string name;
    if (!GetText(*cases, 0, name)) break;
    // The count is a byte and would wrap to 0 after 255. Going on instead of leaving the loop lets
    // the reading finish, and `cut` leads to one notice for both lists.
    if (model.LoadCaseCount == kMaxListed) {
      cut = true;
      continue;
    }
    ++model.LoadCaseCount;
    AddName(model, name, 0);
    Progress().SetLine(1, "Đọc trường hợp tải: " + name);
    Progress().SetPosition(Bar(5, 45, cases->RowNumber(), n));
  }
  Progress().SetLine(1, "Số trường hợp tải trọng " + std::to_string(model.LoadCaseCount));
  Progress().SetPosition(50);

  Progress().SetLine(1, "Đọc số liệu về tổ hợp tải trọng");
  Progress().SetPosition(60);
  if (auto combos = OpenTable(database, "Load Combinations", nullptr, nullptr)) {
    std::string previous;
    for (; !combos->AtEnd(); combos->Next()) {
      const std::string name = TextAt(*combos, 0);
      // A combination takes several rows, one after another, under the same name. Comparing with
      // the row before counts it once: rows A, A, B give two combinations.
      if (name == previous) continue;
      previous = name;
      if (model.CombinationCount == kMaxListed) {
        cut = true;
        continue;
      }
      ++model.CombinationCount;
      AddName(model, name, 1);
      Progress().SetLine(1, "Đọc trường hợp tải: " + name);
    }
  }
  if (cut) ShowNotice("Mô hình có hơn 255 trường hợp tải hoặc tổ hợp; chỉ đọc 255 mục đầu tiên của mỗi loại.");
  Progress().SetLine(1, "Số trường hợp tải " + std::to_string(model.LoadCaseCount) + " - Số tổ hợp tải " +
                            std::to_string(model.CombinationCount));
  Progress().SetPosition(100);

  if (auto control = OpenTable(database, "Control Parameters", "Chưa xuất dữ liệu Control Parameters ra MDB.", nullptr)) {
    std::string units;
    bool any = false;
    for (; !control->AtEnd(); control->Next()) {
      // Later rows overwrite earlier ones, so the last row's units are used.
      units = TextAt(*control, 2);
      any = true;
    }
    if (any) {
      TrimBlanks(units);
      UpperText(units);
      // The words of every database reader; a word no unit answers to, or a
      // text that cannot be taken apart, was told when the source was
      // detected, and leaves its unit.
      std::string forceWord, lengthWord;
      if (SplitDatabaseUnits(units, forceWord, lengthWord)) {
        // A word that gives no positive unit code leaves the model's unit alone, and force and
        // length are decided independently.
        if (const int f = ForceUnitOfWord(forceWord); f > 0) model.ForceUnit = static_cast<std::uint8_t>(f);
        if (const int l = LengthUnitOfWord(lengthWord); l > 0) model.LengthUnit = static_cast<std::uint8_t>(l);
      }
    }
  }
  return true;
}

bool ReadEtabsStoreys(db::Database& database, Model& model) {
  Progress().SetLine(2, "Đọc dữ liệu về tầng");
  Progress().SetPosition(0);
  // Entry 0 is a placeholder, so storeys number from 1 and FindStorey can return 0 for "none".
  model.Storeys.assign(1, KTange{});
  auto table = OpenTable(database, "Story Data", "Chưa xuất bảng dữ liệu tầng Story Data ra MDB.",
                         "Chưa xuất bảng dữ liệu tầng Story Data.");
  if (!table) return false;
  Progress().SetPosition(10);
  const std::int64_t n = table->RowCount();
  for (; !table->AtEnd(); table->Next()) {
    KTange storey;
    if (!GetText(*table, 0, storey.Name)) return false;
    storey.SecondValue = table->Real(1).value_or(0.0);  // kept; nothing reads it
    if (!GetReal(*table, 2, storey.Elevation)) return false;
    // Reserves part entry 0 in the same way, so that parts also number from 1.
    storey.Parts.resize(1);
    Progress().SetLine(2, "Đọc dữ liệu tầng: " + storey.Name);
    model.Storeys.push_back(std::move(storey));
    Progress().SetPosition(Bar(10, 80, table->RowNumber(), n));
  }
  Progress().SetPosition(90);
  // The export lists the top storey first: storey 1 is the lowest.
  std::reverse(model.Storeys.begin() + 1, model.Storeys.end());
  Progress().SetLine(2, "Tổng số tầng: " + std::to_string(model.StoreyCount()));
  Progress().SetPosition(100);
  return true;
}

// Works in two passes. The first reads the points, which have a plan position and an offset but no
// storey. The second makes one joint for each point assigned to a storey, taking its level from
// that storey, so ReadEtabsStoreys has to come first.
bool ReadEtabsJoints(db::Database& database, Model& model, EtabsTables& t) {
  Progress().SetLine(2, "Đọc số liệu về nút-Xin vui lòng chờ.");
  Progress().SetPosition(5);
  t.Points.assign(1, Knute{});
  auto points = OpenTable(database, "Point Coordinates", "Chưa xuất dữ liệu toạ độ nút Point Coordinates ra MDB.",
                          "Chưa xuất bảng dữ liệu toạ độ nút Point Coordinates.");
  if (!points) return false;
  std::int64_t n = points->RowCount();
  for (; !points->AtEnd(); points->Next()) {
    Knute p;
    if (!GetText(*points, 0, p.Name) || !GetReal(*points, 1, p.X) || !GetReal(*points, 2, p.Y) ||
        !GetReal(*points, 3, p.Offset)) {
      return false;
    }
    Progress().SetLine(2, "Đọc dữ liệu nút: " + p.Name);
    t.Points.push_back(std::move(p));
    Progress().SetPosition(Bar(5, 45, points->RowNumber(), n));
  }
  Progress().SetPosition(50);

  // Grid lines are cleared with the joints because both are rebuilt together: each joint below
  // offers its three coordinates as grid lines.
  ClearNodesAndGridLines(model);
  StartTable(model.Nodes);
  model.MaxNodeNumber = 0;
  auto table = OpenTable(database, "Point Assignments Summary",
                         "Chưa xuất dữ liệu toạ độ nút Point Assignments Summary ra MDB.",
                         "Chưa xuất bảng dữ liệu toạ độ nút Point Assignments Summary.");
  Progress().SetPosition(60);
  if (table) {
    n = table->RowCount();
    for (; !table->AtEnd(); table->Next()) {
      // Full names: points and storeys whose names share their first
      // characters stay apart.
      KNode node;
      node.PointLabel = TextAt(*table, 1);
      const std::string storeyName = TextAt(*table, 0);
      double x = 0, y = 0, z = 0;
      // A joint's number is its position in the table. A row naming an unknown point is still
      // appended, so later positions follow the rows.
      const std::size_t position = model.NodeCount() + 1;
      if (std::uint32_t p = FindPoint(t, node.PointLabel)) {
        node.Number = static_cast<std::uint32_t>(position);
        x = t.Points[p].X;
        y = t.Points[p].Y;
        z = t.Points[p].Offset;
        if (static_cast<std::int64_t>(position) > model.MaxNodeNumber) model.MaxNodeNumber = static_cast<std::int64_t>(position);
      }
      if (std::size_t s = FindStorey(model, storeyName)) {
        // The offset is measured downwards from the storey level: a point with offset 0.6 on a
        // storey at 7.2 gives a joint at 6.6.
        z = model.Storeys[s].Elevation - z;
        node.StoreyName = storeyName;
      }
      node.X = static_cast<float>(x);
      node.Y = static_cast<float>(y);
      node.Z = static_cast<float>(z);
      model.AppendNode(node, 2);
      OfferGridCoordinate(model.GridLinesX, x);
      OfferGridCoordinate(model.GridLinesY, y);
      OfferGridCoordinate(model.GridLinesZ, z);
      Progress().SetLine(2, "Đọc dữ liệu nút: " + node.PointLabel);
      Progress().SetPosition(Bar(5, 45, table->RowNumber(), n));
    }
    TrimTable(model.Nodes);
  }
  Progress().SetLine(2, "Số tầng: " + std::to_string(model.StoreyCount()) + " -  Số nút: " +
                            std::to_string(model.NodeCount()));
  Progress().SetPosition(100);
  return true;
}

bool ReadEtabsBeams(db::Database& database, Model& model, EtabsTables& t) { return ReadLines(database, model, t, true); }
bool ReadEtabsColumns(db::Database& database, Model& model, EtabsTables& t) {
  return ReadLines(database, model, t, false);
}

// Fills SectionNames, Sections and SectionSteel side by side, so that one index gives a section's
// name, its shape and its steel mark. An unreadable number ends the reading with the earlier
// sections kept. The length unit must already be known, because the gap of a double channel is
// stored in millimetres.
bool ReadEtabsSections(db::Database& database, Model& model, EtabsTables& t, EngineeringTables& angles) {
  Progress().SetLine(3, "Đọc dữ liệu về định nghĩa tiết diện - Xin vui lòng chờ.");
  Progress().SetPosition(5);
  t.SectionNames.assign(1, std::string());
  t.Sections.assign(1, KSection{});
  t.SectionSteel.assign(1, 0);
  model.MaterialCount = 0;
  const std::set<std::string> steel = SteelMaterialsOf(database);
  std::vector<std::string> notInTables;  // angles no row of the angle tables names
  auto table = OpenTable(database, "Frame Section Properties",
                         "Chưa xuất bảng dữ liệu tiết diện thanh Frame Section Properties ra MDB.",
                         "Chưa xuất bảng dữ liệu tiết diện thanh Frame Section Properties.");
  Progress().SetPosition(15);
  if (!table) return true;
  const std::int64_t n = table->RowCount();
  for (; !table->AtEnd(); table->Next()) {
    const std::string shape = TextAt(*table, 5);
    // Such a row yields no section. A frame assigned to one finds no match by name in
    // BuildEtabsElements and is listed there as having no section.
    if (TextAt(*table, 2) == "Yes" || shape == "Auto Select") continue;
    const std::string name = TextAt(*table, 0);
    KSection s;
    bool ok = true;
    // After the first failure further calls do nothing, so a bad row shows one notice and not one
    // for each remaining column. The row is refused once, at the test of `ok` below.
    auto real = [&](int position, float& field) {
      double v = 0;
      if (ok && !GetReal(*table, position, v)) ok = false;
      if (ok) field = static_cast<float>(v);
    };
    // Drops the leading characters of the name and looks the rest up: with skip 1, "L100x10" is
    // searched as "100x10". The equal angles come first, then the unequal ones. When neither has
    // it, the section is kept with the equal shape and its name goes to the notice at the end.
    auto angle = [&](std::size_t skip, std::uint8_t equal, std::uint8_t unequal) {
      const std::string row = name.size() > skip ? name.substr(skip) : std::string();
      s.Shape = equal;
      if (SectionRow r = FindEqualAngleRow(angles, row); r.found) {
        s.TableRow = static_cast<std::uint8_t>(r.row);
      } else if (SectionRow u = FindUnequalAngleRow(angles, row); u.found) {
        s.Shape = unequal;
        s.TableRow = static_cast<std::uint8_t>(u.row);
      } else {
        notInTables.push_back(name);
      }
    };
    if (shape == "Rectangular") {
      s.Shape = kShapeRectangle;
      real(6, s.Depth);
      real(7, s.Width);
    } else if (shape == "Tee") {
      s.Shape = kShapeT;
      real(6, s.Depth);
      real(7, s.TopFlangeWidth);
      real(8, s.TopFlangeThickness);
      real(9, s.Width);
    } else if (shape == "I/Wide Flange") {
      s.Shape = kShapeI;
      real(6, s.Depth);
      real(7, s.TopFlangeWidth);
      real(8, s.TopFlangeThickness);
      real(9, s.Width);
      real(10, s.BottomFlangeWidth);
      real(11, s.BottomFlangeThickness);
      // For this shape Width holds the web thickness read from column 9. The two thicknesses are
      // repeated here for code that reads the C fields.
      s.FlangeThicknessC = s.TopFlangeThickness;
      s.WebThicknessC = s.Width;
    } else if (shape == "Box/Tube") {
      s.Shape = kShapeBox;
      real(6, s.Depth);
      real(7, s.Width);
      real(8, s.TopFlangeThickness);
      // The table gives one flange thickness and one web thickness for a box, so both sides get
      // the same value.
      s.BottomFlangeThickness = s.TopFlangeThickness;
      real(9, s.BoxWeb);
      s.BoxWeb2 = s.BoxWeb;
    } else if (shape == "Circle") {
      s.Shape = kShapeRound;
      real(6, s.OuterDiameter);
      // A solid circle is stored as a tube whose wall equals its radius: diameter 400 gives a wall
      // of 200 and no hole.
      s.WallThickness = s.OuterDiameter / 2;
    } else if (shape == "Pipe") {
      s.Shape = kShapeRound;
      real(6, s.OuterDiameter);
      double tw = 0;
      // The wall is looked up by column name and not by position. Testing `ok` first avoids a
      // second notice when the diameter has already failed.
      if (ok && !GetReal(*table, "tw", tw)) ok = false;
      s.WallThickness = static_cast<float>(tw);
    } else if (shape == "Angle") {
      s.ProfileCount = 1;
      angle(1, kShapeEqualAngle, kShapeUnequalAngle);
    } else if (shape == "Double Angle") {
      s.ProfileCount = 2;
      angle(2, kShapeDoubleEqualAngle, kShapeDoubleUnequalAngle);
    } else if (shape == "Channel") {
      s.Shape = kShapeChannel;
      s.ProfileCount = 1;
      real(6, s.Depth);
      real(7, s.TopFlangeWidth);
      s.BottomFlangeWidth = s.TopFlangeWidth;
      real(8, s.FlangeThicknessC);
      real(9, s.WebThicknessC);
    } else if (shape == "Double Channel") {
      // Column 7 is the width of the pair and column 10 the gap between the
      // backs of the two channels.
      s.Shape = kShapeDoubleChannel;
      s.ProfileCount = 2;
      float width = 0, gap = 0;
      real(6, s.Depth);
      real(7, width);
      real(8, s.FlangeThicknessC);
      real(9, s.WebThicknessC);
      // An empty gap cell means no gap. Passing it to GetReal could refuse the row, and with it
      // the rest of the table.
      if (table->Value(10).kind != db::Cell::Kind::Null) real(10, gap);
      // What is left after the gap is shared by the two channels: a pair 210 wide with a gap of 10
      // has flanges of 100.
      s.TopFlangeWidth = (width - gap) / 2;
      s.BottomFlangeWidth = s.TopFlangeWidth;
      double mm = std::round(gap * LengthUnitFactor(model.LengthUnit, kLengthMm));
      // The gap is kept as whole millimetres in one byte. The limits stop a negative or very large
      // value from wrapping: 0.012 m is stored as 12, and 300 mm as 255.
      s.ProfileGap = static_cast<std::uint8_t>(std::clamp(mm, 0.0, 255.0));
    } else if (shape == "Nonprismatic") {
      s.Shape = kShapeNonPrismatic;
    } else {
      s.Shape = kShapeGeneral;
      // For a shape without dimensions of its own here, the area and the two moments of inertia
      // are taken directly from the table.
      real(12, s.Area);
      real(14, s.InertiaMajor);
      real(15, s.InertiaMinor);
    }
    if (!ok) return false;
    ++model.MaterialCount;
    t.SectionNames.push_back(name);
    t.Sections.push_back(s);
    // The material name must match the set exactly. A row without a material is looked up as an
    // empty name.
    t.SectionSteel.push_back(steel.count(table->Text("Material").value_or("")) != 0 ? 1 : 0);
    Progress().SetLine(3, "Đọc định nghĩa tiết diện: " + name);
    Progress().SetPosition(Bar(15, 85, table->RowNumber(), n));
  }
  if (!notInTables.empty()) {
    ShowNotice("Bảng Frame Section Properties: các tiết diện thép góc sau không có trong bảng thép góc của chương "
               "trình: " + LabelList(notInTables) + ". Các thanh có tiết diện này không kiểm tra được.");
  }
  Progress().SetPosition(100);
  return true;
}

// Hangs a part on its storey for each beam or column row; the elements themselves are made later
// by BuildEtabsElements. The storeys and both line tables must have been read. The old elements
// are dropped here because their storey and part indexes would point at parts that no longer
// exist.
bool ReadEtabsSectionAssignments(db::Database& database, Model& model, EtabsTables& t) {
  Progress().SetLine(3, "Đọc dữ liệu về gán tiết diện - Xin vui lòng chờ.");
  Progress().SetPosition(5);
  auto table = OpenTable(database, "Frame Section Assignments",
                         "Chưa xuất bảng gán tiết diện thanh Frame Frame Section Assignments ra MDB",
                         "Chưa xuất bảng gán tiết diện thanh Frame Frame Section Assignments");
  Progress().SetPosition(15);
  model.Elements.clear();
  StartTable(model.Elements);
  model.InvalidateLookups();
  t.BeamPartCount = 0;
  t.ColumnPartCount = 0;
  // Leaves just the blank entry 0 on each storey, so parts of an earlier import cannot receive
  // forces.
  for (std::size_t s = 1; s <= model.StoreyCount(); ++s) model.Storeys[s].Parts.assign(1, Kdce{});
  std::size_t parts = 0;
  if (table) {
    const std::int64_t n = table->RowCount();
    for (; !table->AtEnd(); table->Next()) {
      const std::size_t s = FindStorey(model, TextAt(*table, 0));
      const std::string kind = TextAt(*table, 2);
      // Rows on an unknown storey and rows of other kinds are passed over, though they still move
      // the progress bar.
      if (s != 0 && (kind == "Column" || kind == "Beam")) {
        const bool column = kind == "Column";
        Kdce part;
        part.Label = TextAt(*table, 1);
        part.Kind = column ? 1 : 2;
        // An index of 0 means the connectivity table has no such line. The part is still listed,
        // but without a section name, and BuildEtabsElements makes no element of it.
        part.LineIndex = FindLine(column ? t.Columns : t.Beams, part.Label);
        if (part.LineIndex != 0) part.SectionName = TextAt(*table, 5);
        Progress().SetLine(3, "Đọc gán tiết diện phần tử :" + part.Label);
        // The parts must be complete before the forces are read: ReadForces keeps pointers to
        // them, and adding one later could move them.
        model.Storeys[s].Parts.push_back(std::move(part));
        ++parts;
        ++(column ? t.ColumnPartCount : t.BeamPartCount);
      }
      Progress().SetPosition(Bar(15, 85, table->RowNumber(), n));
    }
  }
  Progress().SetLine(2, Totals(model, t) + " - Số cột:" + std::to_string(t.ColumnCount()) +
                            " - Số phần tử:" + std::to_string(parts));
  Progress().SetPosition(100);
  return true;
}

bool ReadEtabsBeamForces(db::Database& database, Model& model, EtabsTables& t) {
  return ReadForces(database, model, t, true);
}
bool ReadEtabsColumnForces(db::Database& database, Model& model, EtabsTables& t) {
  return ReadForces(database, model, t, false);
}

// Makes the model's elements from the parts of the storeys. It runs after the forces, because the
// number and positions of an element's stations come from its part. A part whose ends cannot both
// be matched to joints gives no element, and beams left out for that reason are told.
void BuildEtabsElements(Model& model, EtabsTables& t) {
  Progress().SetLine(3, "Chuyển số liệu - Xin vui lòng chờ.");
  Progress().SetPosition(5);
  model.Elements.clear();
  StartTable(model.Elements);
  model.InvalidateLookups();
  std::size_t parts = 0;
  for (std::size_t s = 1; s <= model.StoreyCount(); ++s) parts += model.Storeys[s].PartCount();
  std::vector<std::string> unbuilt;
  std::map<std::string, std::vector<std::string>> unsectioned;  // section name -> frames
  for (std::size_t s = 1; s <= model.StoreyCount(); ++s) {
    KTange& storey = model.Storeys[s];
    // The lowest storey has none beneath it, so its columns start from level 0.
    const double below = s > 1 ? model.Storeys[s - 1].Elevation : 0.0;
    for (std::size_t p = 1; p <= storey.PartCount(); ++p) {
      const Kdce& part = storey.Parts[p];
      std::uint32_t jointI = 0, jointJ = 0;
      if (part.Kind == 1) {
        const std::uint32_t line = FindLine(t.Columns, part.Label);
        if (line == 0 || t.Columns[line].End1 == 0 || t.Columns[line].End2 == 0) continue;
        const Knute& p1 = t.Points[t.Columns[line].End1];
        const Knute& p2 = t.Points[t.Columns[line].End2];
        // Offset 0 puts the first end at the storey below and the second at the storey itself.
        // With levels 3.6 and 7.2, a column without offsets runs from 3.6 to 7.2; an offset of 1.2
        // at the first end lifts it to 7.2 - 1.2 = 6.0.
        const double z1 = p1.Offset != 0 ? storey.Elevation - p1.Offset : below;
        const double z2 = p2.Offset != 0 ? storey.Elevation - p2.Offset : storey.Elevation;
        // Searched by coordinates because the foot of a column usually belongs to a joint made for
        // another storey.
        jointI = JointAt(model, p1.X, p1.Y, z1);
        jointJ = JointAt(model, p2.X, p2.Y, z2);
      } else if (part.Kind == 2) {
        // A beam uses the line index stored at assignment, and the upper bound protects the access
        // to t.Beams.
        if (part.LineIndex == 0 || part.LineIndex >= t.Beams.size()) continue;
        const KEtabsLine& line = t.Beams[part.LineIndex];
        if (line.End1 == 0 || line.End2 == 0) continue;
        // An end whose point lies below the storey level is found at its
        // own level, where the joint reader put it.
        const Knute& p1 = t.Points[line.End1];
        const Knute& p2 = t.Points[line.End2];
        jointI = JointOfPoint(model, p1.Name, storey.Elevation - p1.Offset);
        jointJ = JointOfPoint(model, p2.Name, storey.Elevation - p2.Offset);
        if (jointI == 0 || jointJ == 0) unbuilt.push_back(part.Label + " (" + storey.Name + ")");
      } else {
        continue;
      }
      if (jointI == 0 || jointJ == 0) continue;
      Kpt e;
      // Numbers follow the elements actually made, so a part that is left out causes no gap.
      e.Number = static_cast<std::uint32_t>(model.ElementCount() + 1);
      e.JointI = jointI;
      e.JointJ = jointJ;
      const int n = part.StationCount;
      e.StationCount = static_cast<std::uint8_t>(n);
      KSection section;
      bool sectioned = false;
      // Stops at the first section with the part's name. The steel mark is taken by the same
      // index, which holds because the section tables grow together.
      for (std::size_t k = 1; k < t.SectionNames.size() && !sectioned; ++k) {
        if (t.SectionNames[k] == part.SectionName) {
          section = t.Sections[k];
          e.SteelMaterial = k < t.SectionSteel.size() ? t.SectionSteel[k] : 0;
          sectioned = true;
        }
      }
      // A frame keeps no section rather than a 0 x 0 one taken for its
      // size; it is told by the name it was given, also when the section
      // table gave no section at all (auto-select lists only, or left out).
      if (!sectioned) {
        unsectioned[part.SectionName].push_back(part.Label + " (" + storey.Name + ")");
      }
      // A part without forces has no stations, so its element gets neither sections nor positions.
      if (n > 0) {
        // One copy of the section for each station 1 to n; entry 0 is then blanked, as stations
        // count from 1.
        e.Sections.assign(n + 1, section);
        e.Sections[0] = KSection{};
        e.Positions.assign(n + 1, 0.0f);
        for (int k = 1; k <= n; ++k) e.Positions[k] = static_cast<float>(part.StationPositions[k]);
      }
      // These two indexes are how ReadEtabsElementForces finds the forces again, so storeys and
      // parts must keep their order once the elements exist.
      e.StoreyIndex = static_cast<std::uint32_t>(s);
      e.PartIndex = static_cast<std::uint32_t>(p);
      const KNode& a = model.Nodes[jointI];
      const KNode& b = model.Nodes[jointJ];
      e.Length = static_cast<float>(std::sqrt(double(a.X - b.X) * (a.X - b.X) + double(a.Y - b.Y) * (a.Y - b.Y) +
                                              double(a.Z - b.Z) * (a.Z - b.Z)));
      model.AppendElement(std::move(e), 3);
      if (parts) Progress().SetPosition(Bar(5, 95, static_cast<std::int64_t>(model.ElementCount()), static_cast<std::int64_t>(parts)));
    }
  }
  TrimTable(model.Elements);
  if (!unsectioned.empty()) {
    std::string text = "Bảng Frame Section Assignments: các phần tử thanh sau không có tiết diện:";
    for (const auto& [name, frames] : unsectioned) {
      text += "\nSection=" + name + " không có trong bảng Frame Section Properties:";
      for (std::size_t k = 0; k < frames.size(); ++k) text += (k == 0 ? " " : ", ") + frames[k];
    }
    ShowNotice(text);
  }
  if (!unbuilt.empty()) {
    std::string list;
    for (std::size_t i = 0; i < unbuilt.size() && i < 20; ++i) list += (i ? ", " : "") + unbuilt[i];
    if (unbuilt.size() > 20) list += ", ...";
    ShowNotice("Không tìm thấy nút ở đầu của " + std::to_string(unbuilt.size()) + " dầm: " + list +
               ". Các dầm này không được đọc.");
  }
}

// Gathers one entry for each support, with a row of six values per case. The table is optional:
// when it is missing the function succeeds without a notice and leaves no reactions. A value that
// cannot be read ends it with false before missing extremes are filled in.
bool ReadEtabsSupportReactions(db::Database& database, Model& model, EtabsTables& t) {
  Progress().SetLine(2, "Đọc số liệu về phản lực nút-Xin vui lòng chờ.");
  Progress().SetPosition(5);
  t.Reactions.assign(1, Kple{});
  auto table = OpenTable(database, "Support Reactions", nullptr, "Chưa xuất bảng phản lực nút Support Reactions");
  if (!table) return true;
  const int cases = CaseCount(model);
  const std::int64_t n = table->RowCount();
  // A support's entry, found by its storey and point wherever its rows
  // stand: a table listed case by case gives each support one entry.
  std::map<std::pair<std::string, std::string>, std::size_t> entryOf;
  // Runs parallel to t.Reactions, including its blank entry 0, so one index serves both.
  std::vector<std::vector<bool>> filled(1);  // [entry][case]
  std::vector<std::string> repeated;
  UnmatchedCases unmatched;
  for (; !table->AtEnd(); table->Next()) {
    const std::string storey = TextAt(*table, 0);
    const std::string point = TextAt(*table, 1);
    // These rows hold totals and not a support, so they are skipped before an entry is made.
    if (storey == "Summation") continue;
    auto [entry, added] = entryOf.try_emplace({storey, point}, t.Reactions.size());
    if (added) {
      Kple r;
      r.StoreyName = storey;
      r.PointLabel = point;
      r.Rows.assign(cases + 1, ReactionRow{});
      // The joint must match both names, because a point label by itself occurs on several
      // storeys.
      for (std::size_t i = 1; i <= model.NodeCount(); ++i) {
        if (model.Nodes[i].PointLabel == point && model.Nodes[i].StoreyName == storey) {
          r.Joint = static_cast<std::uint32_t>(i);
          break;
        }
      }
      t.Reactions.push_back(std::move(r));
      filled.emplace_back(cases + 1, false);
    }
    // Taken after the push above, which may reallocate the vector and would leave an earlier
    // reference dangling.
    Kple& current = t.Reactions[entry->second];
    const RowCases found = RowCasesOf(model, *table, unmatched);
    // A split case written without its step: its second row is its other
    // extreme.
    const int c = found.second != 0 && filled[entry->second][found.first] ? found.second : found.first;
    if (c != 0) {
      // The mark is tested before it is set. A further row for the same entry is noted here and
      // then overwrites the values below.
      if (filled[entry->second][c]) repeated.push_back(CaseName(model, c) + " tại " + point + " (" + storey + ")");
      filled[entry->second][c] = true;
      // Columns 3 to 8 are stored in the table's own order, unlike the element forces, which are
      // rearranged.
      for (int i = 0; i < 6; ++i) {
        double v = 0;
        if (!GetReal(*table, 3 + i, v)) return false;
        current.Rows[c][i] = static_cast<float>(v);
      }
    }
    Progress().SetLine(2, "Đọc phản lực nút: " + current.PointLabel);
    Progress().SetPosition(Bar(5, 95, table->RowNumber(), n));
  }
  unmatched.Tell("Support Reactions");
  TellRepeatedRows("Support Reactions", "nút", repeated);
  const std::vector<int> other = SignedOtherExtremes(model, EitherSignCombinations(database));
  // Runs before the missing rows are told: an extreme filled in by negation is marked as present
  // and is then not reported as lacking.
  for (std::size_t i = 1; i < t.Reactions.size(); ++i) CompleteOtherExtremes(t.Reactions[i].Rows, filled[i], other);
  // Starts with a blank label for the unused entry 0, to stay in step with `filled`.
  std::vector<std::string> labels(1);
  for (std::size_t i = 1; i < t.Reactions.size(); ++i) {
    labels.push_back("nút " + t.Reactions[i].PointLabel + " (" + t.Reactions[i].StoreyName + ")");
  }
  TellMissingRows(model, "Support Reactions", labels, filled, OtherExtremes(model));
  Progress().SetPosition(100);
  return true;
}

// Puts names on grid lines that ReadEtabsJoints has already made from the joint coordinates; it
// creates none. A named line at a coordinate without a grid line in the model is ignored, and a
// missing table is no error.
bool ReadEtabsGridLabels(db::Database& database, Model& model) {
  Progress().SetLine(2, "Đọc dữ liệu về lưới");
  Progress().SetPosition(0);
  if (!database.HasTable("Grid Lines")) return true;
  auto table = OpenDbTable(database, "Grid Lines");
  if (!table || !table->First()) return true;
  Progress().SetPosition(10);
  const std::int64_t n = table->RowCount();
  for (; !table->AtEnd(); table->Next()) {
    const std::string label = TextAt(*table, 2);
    const std::string system = TextAt(*table, 0);
    const std::string axis = TextAt(*table, 1);
    // Takes labelled X and Y lines of the GLOBAL system; rows of other systems are left aside.
    if (!label.empty() && system == "GLOBAL" && (axis == "X" || axis == "Y")) {
      double coordinate = 0;
      if (!GetReal(*table, 3, coordinate)) break;
      std::vector<Kluoi>& lines = axis == "X" ? model.GridLinesX : model.GridLinesY;
      for (std::size_t k = 1; k <= TableCount(lines); ++k) {
        // The first line within the tolerance takes the label; if two rows give the same
        // coordinate, the later label replaces the earlier.
        if (std::fabs(lines[k].Coordinate - coordinate) <= 1e-5) {
          lines[k].Label = label;
          break;
        }
      }
    }
    Progress().SetLine(2, "Đọc lưới: " + label);
    Progress().SetPosition(Bar(10, 80, table->RowNumber(), n));
  }
  Progress().SetPosition(100);
  return true;
}

// Runs the readers in the order their data needs: units and cases first, then storeys, joints,
// lines, sections and parts, then forces, and the elements after them. Without storeys or joints
// nothing further can be placed, so a failure there ends the import; the results of the other
// steps are not tested, and what they managed to read is kept.
bool ReadEtabsDatabase(db::Database& database, Model& model, EtabsTables& t, EngineeringTables& angles) {
  ReadEtabsControlData(database, model);
  if (!ReadEtabsStoreys(database, model)) return false;
  if (!ReadEtabsJoints(database, model, t)) return false;
  ReadEtabsBeams(database, model, t);
  ReadEtabsColumns(database, model, t);
  ReadEtabsSections(database, model, t, angles);
  ReadEtabsSectionAssignments(database, model, t);
  // Must stand between reading the case list and reading the forces: the force and reaction rows
  // are stored by entry number, and their tables are sized by the number of entries after the
  // split.
  SplitTwoSidedCases(model, TwoSidedCases(database, model));
  ReadEtabsBeamForces(database, model, t);
  ReadEtabsColumnForces(database, model, t);
  BuildEtabsElements(model, t);
  ReadEtabsSupportReactions(database, model, t);
  ReadEtabsGridLabels(database, model);
  return true;
}

void ReadEtabsChain(Model& model, const std::string& modelPath) {
  // Set before anything can fail, so an early return leaves the model marked as not read.
  model.ReaderOk = false;
  auto database = OpenModelDatabase(modelPath);
  if (!database) return;
  model.ReaderOk = ReadEtabsDatabase(*database, model, GlobalEtabsTables());
}

// Copies one element's forces from its part into the shared work record, replacing those of the
// element read before. `index` must name an element made by BuildEtabsElements, since its storey
// and part indexes are used without a check.
void ReadEtabsElementForces(Model& model, std::size_t index) {
  const Kpt& e = model.Elements[index];
  const KTange& storey = model.Storeys[e.StoreyIndex];
  const Kdce& part = storey.Parts[e.PartIndex];
  ElementForceRecord& w = model.CombinationWork;
  const int cases = CaseCount(model);
  const int n = e.StationCount;
  w.ForceElementLabel = std::to_string(e.Number);
  w.ForceStationCount = e.StationCount;
  w.ForceStoreyName = storey.Name;
  w.ForcePartLabel = part.Label;
  // Sized from the element and the case list and filled with zeros, so a cell the part has no
  // value for reads as 0 and not as a leftover of the previous element.
  w.ElementForceBuffer.assign(n + 1, std::vector<ForceRow>(cases + 1, ForceRow{}));
  w.StationPositions.assign(n + 1, 0.0f);
  // Both loops also stop at the end of the part's own tables, which may be shorter than the
  // buffer.
  for (int k = 1; k <= n && k < static_cast<int>(part.Forces.size()); ++k) {
    for (int c = 1; c <= cases && c < static_cast<int>(part.Forces[k].size()); ++c) {
      w.ElementForceBuffer[k][c] = part.Forces[k][c];
    }
    w.StationPositions[k] = static_cast<float>(part.StationPositions[k]);
  }
  // The model's station count follows the element loaded last, so it changes from one call to the
  // next.
  model.StationCount = n;
}

}  // namespace zeb
