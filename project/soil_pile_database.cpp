#include "project/soil_pile_database.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "db/database.h"
#include "import/unit_words.h"
#include "project/project_file_detail.h"

namespace zeb {

namespace {

// A list holds at most this many boreholes, layers of a borehole, or pile
// types: their counts are bytes in the records' other files.
constexpr std::size_t kMaxEntries = 255;

// The 0-based position of a text in a list, compared exactly.
template <std::size_t N>
std::optional<int> Position(const std::array<const char*, N>& list, const std::string& text) {
  for (std::size_t i = 0; i < N; ++i)
    if (text == list[i]) return static_cast<int>(i);
  return std::nullopt;
}

// The 1-based position of a text among the names of a table, or `otherwise`.
int NamePosition(const std::vector<std::string>& names, const std::string& text, int otherwise) {
  for (std::size_t i = 1; i < names.size(); ++i)
    if (names[i] == text) return static_cast<int>(i);
  return otherwise;
}

// The database, or nothing when it is missing or cannot be opened.
std::unique_ptr<db::Database> OpenSoilPileDatabase(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  return db::OpenDatabase(path);
}

// The table, or nothing when it is missing.
std::unique_ptr<db::Table> OpenNamedTable(db::Database& database, const char* name) {
  if (!database.HasTable(name)) return nullptr;
  return database.OpenTable(name);
}

// The values of a table that are not read as written, each with its row
// and field, told at once; the next save then asks before it writes the
// program's reading over the database.
class TableFaults {
 public:
  TableFaults(Model& model, const db::Table& table, const char* name) : model_(model), table_(table), name_(name) {}
  // Notes field `column` of the current row and what became of it.
  void Note(int column, const std::string& outcome) {
    const std::vector<std::string>& names = table_.ColumnNames();
    const std::string field = column >= 0 && static_cast<std::size_t>(column) < names.size()
                                  ? names[static_cast<std::size_t>(column)]
                                  : std::to_string(column + 1);
    const std::optional<std::string> text = table_.Text(column);
    faults_ += (faults_.empty() ? "" : "; ") + std::string("bản ghi ") + std::to_string(table_.RowNumber()) +
               ", trường " + field + ": " + (text ? "\"" + *text + "\"" : std::string("trống")) + " (" + outcome +
               ")";
  }
  void Tell(const std::filesystem::path& path) {
    if (faults_.empty()) return;
    model_.ProjectFileAsRead.SoilPileUnreadable = true;
    ShowNotice("Bảng " + std::string(name_) + " trong tệp tin " + path.string() +
               " có giá trị không đọc được như đã ghi: " + faults_ +
               ". Hãy kiểm tra số liệu; lần ghi tới sẽ hỏi trước khi ghi đè lên cơ sở dữ liệu.");
  }

 private:
  Model& model_;
  const db::Table& table_;
  const char* name_;
  std::string faults_;
};

constexpr const char* kFromRowBefore = "lấy giá trị của bản ghi trước";

// The rows past the limit are left out: the next save asks before it
// writes the shorter database over the one on disk.
void TellTooMany(Model& model, const char* what, const std::filesystem::path& path) {
  model.ProjectFileAsRead.SoilPileUnreadable = true;
  ShowNotice("Tệp tin " + path.string() + " có quá " + std::to_string(kMaxEntries) + " " + what +
             "; chỉ " + std::to_string(kMaxEntries) +
             " mục đầu được đọc. Lần ghi tới sẽ hỏi trước khi ghi đè lên cơ sở dữ liệu.");
}

// The table that records the units of a database's numbers.
constexpr const char* kUnitsTable = "DonVi";

int LengthCode(int unit) { return unit >= kLengthM && unit <= kLengthInch ? unit : int(kLengthM); }
int ForceCode(int unit) { return unit >= kForceT && unit <= kForceKip ? unit : int(kForceT); }

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The units DonVi records, or nothing: no such table (an older database, an
// Access one of older projects), words that name no unit the program holds,
// or rows that name different units (which the numbers are in cannot be
// known), which `unknown` then quotes.
std::optional<SoilPileUnits> RecordedUnits(db::Database& source, std::string& unknown) {
  unknown.clear();
  const std::unique_ptr<db::Table> table = OpenNamedTable(source, kUnitsTable);
  if (!table) return std::nullopt;
  std::optional<SoilPileUnits> units;
  bool named = true;
  const auto quote = [&unknown](const std::string& length, const std::string& force) {
    unknown += (unknown.empty() ? "" : "; ") + ("\"" + length + "\", \"" + force + "\"");
  };
  std::string length, force;
  for (bool more = table->First(); more; more = table->Next()) {
    TrimBlanks(length = table->Text(0).value_or(""));
    TrimBlanks(force = table->Text(1).value_or(""));
    quote(length, force);
    const int l = LengthUnitOfWord(Upper(length)), f = ForceUnitOfWord(Upper(force));
    if (l <= 0 || f <= 0 || (units && (units->Length != l || units->Force != f))) named = false;
    if (!units && l > 0 && f > 0) units = SoilPileUnits{l, f};
  }
  if (unknown.empty()) quote("", "");
  if (named && units) {
    unknown.clear();
    return units;
  }
  return std::nullopt;
}

// The one conversion of a database's numbers into the model's units: each
// column is a length, a force, a stress, a unit weight, or a quantity of its
// own unit (qc in kG/cm2, bar diameters in mm, angles, counts, ratios).
enum class Dimension { Own, Length, Force, Stress, UnitWeight };

class ToModelUnits {
 public:
  ToModelUnits(const Model& model, const std::optional<SoilPileUnits>& database) {
    const SoilPileUnits to = SoilPileUnitsOf(model), from = database.value_or(to);
    length_ = LengthUnitFactor(from.Length, to.Length);
    force_ = ForceUnitFactor(from.Force, to.Force);
  }
  float operator()(double value, Dimension d) const {
    switch (d) {
      case Dimension::Length: value *= length_; break;
      case Dimension::Force: value *= force_; break;
      case Dimension::Stress: value *= force_ / (length_ * length_); break;
      case Dimension::UnitWeight: value *= force_ / (length_ * length_ * length_); break;
      case Dimension::Own: break;
    }
    return static_cast<float>(value);
  }

 private:
  double length_ = 1, force_ = 1;  // model units in one of the database's
};

// Metres in one of a length unit.
double MetresIn(int unit) { return LengthUnitFactor(LengthCode(unit), kLengthM); }

// What a database's soil and piles measure, in its own numbers.
struct Extent {
  double deepest = 0;                  // the deepest borehole
  double shortest = 0;                 // the shortest pile type (0: none)
  double thinnest = 0, thickest = 0;   // pile sections (0: none)
};

Extent ExtentOf(const Model& model) {
  Extent e;
  for (std::size_t b = 1; b <= model.BoreholeCount(); ++b) {
    double depth = 0;
    for (std::size_t l = 1; l <= model.Boreholes[b].LayerCount(); ++l) depth += model.Boreholes[b].Layers[l].Thickness;
    e.deepest = std::max(e.deepest, depth);
  }
  for (std::size_t p = 1; p <= model.PileTypeCount(); ++p) {
    const double length = model.PileTypes[p].Length, size = model.PileTypes[p].Size;
    if (length > 0 && (e.shortest == 0 || length < e.shortest)) e.shortest = length;
    if (size > 0 && (e.thinnest == 0 || size < e.thinnest)) e.thinnest = size;
    e.thickest = std::max(e.thickest, size);
  }
  return e;
}

// Soil described by boreholes lies between a metre and a few hundred metres
// deep; a pile section lies between 10 cm and 3 m.
constexpr double kShallowest = 1, kDeepest = 300, kThinnest = 0.1, kThickest = 3;  // m
// The depth a profile most often reaches (the middle of the range on a
// log scale): of two units that both fit, the nearer one is named.
constexpr double kTypicalDepth = 17.3;  // m

bool DepthFits(double metres) { return metres >= kShallowest && metres <= kDeepest; }
bool SizesFit(const Extent& e, double metres) {
  return e.thickest == 0 || (e.thinnest * metres >= kThinnest && e.thickest * metres <= kThickest);
}

// A length of the database as the windows show what it holds: the
// shortest text of the single it is kept in.
std::string Shown(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value)).ptr;
  return std::string(text, end);
}

// Why the numbers cannot be in `unit` (word `u`), or "" when they can.
std::string WhyNotIn(const Extent& e, int unit, const std::string& u) {
  const double m = MetresIn(unit);
  std::string why;
  const auto add = [&why](const std::string& text) { why += (why.empty() ? "" : ", ") + text; };
  if (!DepthFits(e.deepest * m)) add("mũi khoan sâu nhất sâu " + Shown(e.deepest) + " " + u);
  if (!SizesFit(e, m))
    add(e.thinnest == e.thickest
            ? "tiết diện cọc " + Shown(e.thinnest) + " " + u
            : "tiết diện cọc từ " + Shown(e.thinnest) + " đến " + Shown(e.thickest) + " " + u);
  if (e.shortest > e.deepest)
    add("mọi loại cọc dài hơn mọi mũi khoan (cọc ngắn nhất dài " + Shown(e.shortest) + " " + u +
        ", mũi khoan sâu nhất " + Shown(e.deepest) + " " + u + ")");
  return why;
}

// A database that records no units is read in the model's and the
// engineer is told so, once, with the units each kind of number is taken
// in. Where its depths and pile sections cannot be in the model's length
// unit but can in another, that unit is named with the factor: a design
// would otherwise refuse its piles as longer than the soil, or size them in
// the wrong unit. Piles longer than every borehole while the other unit's
// factor would hold them were typed in the model's unit over soil in the
// other.
void TellUnitsTaken(Model& model, db::Database& source, const std::filesystem::path& database) {
  std::string unknown;
  if (RecordedUnits(source, unknown)) return;
  if (model.BoreholeCount() == 0 && model.PileTypeCount() == 0) return;
  if (!unknown.empty()) model.ProjectFileAsRead.SoilPileUnreadable = true;
  const SoilPileUnits units = SoilPileUnitsOf(model);
  const std::string u = LengthUnitWord(units.Length), f = ForceUnitWord(units.Force);
  std::string text = "Cơ sở dữ liệu " + database.string() + " không ghi đơn vị của các số trong đó" +
                     (unknown.empty() ? "" : " (bảng " + std::string(kUnitsTable) + " ghi " + unknown + ")") +
                     ": chúng được đọc theo đơn vị của mô hình, chiều dày, toạ độ, mực nước ngầm, kích thước và "
                     "chiều dài cọc bằng " + u + ", sức chịu tải của cọc bằng " + f + ", dung trọng bằng " + f + "/" +
                     u + "3, lực dính và mô đun biến dạng bằng " + f + "/" + u + "2.";
  const Extent e = ExtentOf(model);
  const std::string why = e.deepest > 0 ? WhyNotIn(e, units.Length, u) : std::string();
  if (!why.empty()) {
    const double metres = MetresIn(units.Length);
    const bool pilesOutrun = e.shortest > e.deepest;
    int best = 0;
    double nearest = 0;
    for (const int other : {int(kLengthM), int(kLengthCm), int(kLengthMm)}) {
      if (other == units.Length) continue;
      const double there = MetresIn(other), factor = there / metres;
      const bool fits = pilesOutrun ? factor > 1 && e.shortest < e.deepest * factor && DepthFits(e.deepest * there)
                                    : DepthFits(e.deepest * there) && SizesFit(e, there);
      const double distance = std::fabs(std::log(e.deepest * there / kTypicalDepth));
      if (fits && (best == 0 || distance < nearest)) best = other, nearest = distance;
    }
    if (best != 0) {
      const std::string v = LengthUnitWord(best);
      text += " Nhưng " + why + ": chiều dày lớp đất và chiều dài cọc có lẽ được ghi bằng " + v + " (1 " + v + " = " +
              GeneralNumberText(MetresIn(best) / metres) + " " + u + "); hãy nhập lại các lớp đất và loại cọc bằng " +
              u + ".";
    }
  }
  // A suspected unit is not stamped over in silence: once saved with the
  // model's units the numbers would read as right and never be told again.
  const bool suspected = text.find(" Nhưng ") != std::string::npos;
  if (suspected) model.ProjectFileAsRead.SoilPileUnreadable = true;
  text += suspected ? " Hãy kiểm tra các số liệu này trước khi thiết kế móng; lần ghi tới hỏi trước khi ghi chúng kèm "
                      "đơn vị của mô hình."
                    : " Hãy kiểm tra các số liệu này trước khi thiết kế móng; lần ghi tới ghi chúng kèm đơn vị.";
  ShowNotice(text);
}

}  // namespace

SoilPileUnits SoilPileUnitsOf(const Model& model) {
  return {LengthCode(model.LengthUnit), ForceCode(model.ForceUnit)};
}

bool WriteSoilPileUnits(db::WritableDatabase& database, const SoilPileUnits& units, std::string& error) {
  if (!database.HasTable(kUnitsTable)) {
    error = "Sai cấu trúc dữ liệu " + std::string(kUnitsTable) + ".";
    return false;
  }
  return database.Insert(kUnitsTable, {LengthUnitWord(units.Length), ForceUnitWord(units.Force)}, &error);
}

std::filesystem::path SoilPileDatabasePathFor(const std::filesystem::path& modelPath) {
  std::filesystem::path path = StripExtension(modelPath);
  path += "_coly.sqlite";
  return path;
}

std::filesystem::path SoilPileDatabaseToRead(const std::filesystem::path& modelPath) {
  const std::filesystem::path written = SoilPileDatabasePathFor(modelPath);
  std::error_code error;
  if (std::filesystem::exists(written, error)) return written;
  std::filesystem::path access = StripExtension(modelPath);
  access += "_coly.mdb";
  return std::filesystem::is_regular_file(access, error) ? access : written;
}

bool ReadSoilLayers(Model& model, const std::filesystem::path& database) {
  // What the next save compares the database it writes with: a second
  // window may save its own meanwhile.
  ProjectFileSeen& seen = model.ProjectFileAsRead;
  project_file_detail::NoteFileOnDisk(seen.SoilPile, SoilPileDatabasePathFor(model.ModelPath));
  seen.SoilPileUnreadable = false;
  const std::unique_ptr<db::Database> opened = OpenSoilPileDatabase(database);
  if (!opened) {
    model.Boreholes.clear();
    std::error_code error;
    if (std::filesystem::is_regular_file(database, error)) {
      seen.SoilPileUnreadable = true;
      ShowNotice("Không đọc được cơ sở dữ liệu " + database.string() +
                 ": các mũi khoan và loại cọc trong đó không được nạp. Lần ghi tới sẽ hỏi trước khi ghi đè lên nó.");
    }
    return false;
  }
  return ReadSoilLayers(model, *opened, database);
}

bool ReadSoilLayers(Model& model, db::Database& source, const std::filesystem::path& database) {
  model.Boreholes.clear();
  const std::unique_ptr<db::Table> table = OpenNamedTable(source, "MuiKhoanCL");
  if (!table) return false;
  db::Table& t = *table;

  // One layer buffer kept from row to row: what a row does not carry for
  // its class (the state of a cohesive layer, the consistency of a granular
  // one) is what the row before left. A value that cannot be read keeps the
  // row before's too, and is told: a layer never takes another layer's
  // value without a word.
  KSoilLayer layer;
  layer.LateralCoefficient = 0;
  float x = 0, y = 0, water = 0;
  TableFaults faults(model, t, "MuiKhoanCL");
  std::string unknown;
  const ToModelUnits converted(model, RecordedUnits(source, unknown));
  for (bool more = t.First(); more; more = t.Next()) {
    std::optional<std::string> name = t.Text(0);
    if (name) TrimBlanks(*name);
    if (!name || name->empty()) {
      faults.Note(0, "bản ghi không thuộc mũi khoan nào và bị bỏ qua");
      continue;
    }
    const std::string kind = t.Text(1).value_or("");
    if (const auto cohesive = Position(kCohesiveSoils, kind)) {
      layer.Granular = 0;
      layer.SoilName = static_cast<std::uint8_t>(*cohesive);
    } else if (const auto granular = Position(kGranularSoils, kind)) {
      layer.Granular = 1;
      layer.SoilName = static_cast<std::uint8_t>(*granular);
    } else {
      faults.Note(1, "lấy loại đất của bản ghi trước");
    }
    const auto real = [&](int column, float& into, Dimension d) {
      if (const std::optional<double> value = t.Real(column)) {
        into = converted(*value, d);
      } else {
        faults.Note(column, kFromRowBefore);
      }
    };
    real(2, layer.Thickness, Dimension::Length);
    if (layer.Granular != 0) {
      if (const auto state = Position(kDensityStates, t.Text(3).value_or(""))) {
        layer.Density = *state;
      } else {
        faults.Note(3, "lấy trạng thái của bản ghi trước");
      }
    } else {
      real(4, layer.LiquidityIndex, Dimension::Own);
    }
    float* const values[] = {&layer.UnitWeight, &layer.FrictionAngle, &layer.Cohesion, &layer.Modulus,
                             &layer.SptBlows,   &layer.ConeResistance, &layer.LateralCoefficient,
                             &x,                &y,                   &water};
    using enum Dimension;
    const Dimension dimensions[] = {UnitWeight, Own, Stress, Stress, Own, Own, Own, Length, Length, Length};
    for (int i = 0; i < 10; ++i) real(5 + i, *values[i], dimensions[i]);

    if (model.BoreholeCount() > 0 && model.Boreholes.back().Name == *name) {
      Kmkcl& borehole = model.Boreholes.back();
      if (borehole.LayerCount() >= kMaxEntries) {
        TellTooMany(model, "lớp đất trong một mũi khoan", database);
        break;
      }
      borehole.Layers.push_back(layer);
    } else {
      if (model.BoreholeCount() >= kMaxEntries) {
        TellTooMany(model, "mũi khoan", database);
        break;
      }
      if (model.Boreholes.empty()) model.Boreholes.emplace_back();
      Kmkcl borehole;
      borehole.Name = *name;
      borehole.PlanX = x;
      borehole.PlanY = y;
      borehole.GroundWaterLevel = water;
      borehole.Layers = {KSoilLayer{}, layer};
      model.Boreholes.push_back(std::move(borehole));
    }
  }
  faults.Tell(database);
  return true;
}

bool ReadPiles(Model& model, const std::filesystem::path& database, const EngineeringTables& tables) {
  model.PileTypes.clear();
  std::error_code error;
  if (!std::filesystem::is_regular_file(database, error)) return true;
  const std::unique_ptr<db::Database> opened = OpenSoilPileDatabase(database);
  return opened && ReadPiles(model, *opened, database, tables);
}

bool ReadPiles(Model& model, db::Database& source, const std::filesystem::path& database,
               const EngineeringTables& tables) {
  model.PileTypes.clear();
  const std::unique_ptr<db::Table> table = OpenNamedTable(source, "Coc");
  if (!table) {
    TellUnitsTaken(model, source, database);
    return false;
  }
  db::Table& t = *table;
  // Every row is a pile type, whatever it holds: the foundations refer to
  // pile types by position. A value that cannot be read, or a name outside
  // its list, is told with the default it takes.
  TableFaults faults(model, t, "Coc");
  std::string unknown;
  const ToModelUnits converted(model, RecordedUnits(source, unknown));
  for (bool more = t.First(); more; more = t.Next()) {
    if (model.PileTypeCount() >= kMaxEntries) {
      TellTooMany(model, "loại cọc", database);
      break;
    }
    Kcoc pile;
    if (const std::optional<std::string> name = t.Text(0)) {
      pile.Name = *name;
    } else {
      faults.Note(0, "tên trống");
    }
    const auto real = [&](int column, Dimension d) {
      const std::optional<double> value = t.Real(column);
      if (!value) faults.Note(column, "lấy 0");
      return converted(value.value_or(0), d);
    };
    const auto named = [&](int column, auto position, int fallback, const char* outcome) {
      const std::optional<int> found = position(t.Text(column).value_or(""));
      if (!found) faults.Note(column, outcome);
      return static_cast<std::uint8_t>(found.value_or(fallback));
    };
    const auto listed = [](const auto& list) {
      return [&list](const std::string& text) { return Position(list, text); };
    };
    // A grade or group is judged only against tables that hold names (a
    // program without its tables loaded has nothing to compare with).
    const auto tabled = [](const std::vector<std::string>& names) {
      return [&names](const std::string& text) -> std::optional<int> {
        const int k = NamePosition(names, text, 0);
        if (k == 0 && std::all_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); }))
          return 2;
        return k != 0 ? std::optional<int>(k) : std::nullopt;
      };
    };
    pile.PileShape = named(1, listed(kPileShapes), 0, "lấy tiết diện vuông");
    pile.Size = real(2, Dimension::Length);
    pile.Length = real(3, Dimension::Length);
    const std::optional<std::int64_t> bars = t.Integer(4);
    const bool barsRead = bars && *bars >= 0 && *bars <= 65535;
    if (!barsRead) faults.Note(4, "lấy 0");
    pile.BarCount = static_cast<std::uint16_t>(barsRead ? *bars : 0);
    pile.BarDiameter = real(5, Dimension::Own);
    // An installation that is not named is taken as pressed.
    pile.Installation = named(6, listed(kInstallations), 1, "lấy cọc ép");
    pile.ConcreteGrade = named(7, tabled(tables.GradeNames5574), 2, "lấy mác mặc định");
    pile.SteelGroup = named(8, tabled(tables.RebarGroupNames), 2, "lấy nhóm thép mặc định");
    pile.CapacityMethod = static_cast<std::uint8_t>(
        named(9, listed(kCapacityMethods), 0, "lấy sức chịu tải nhỏ nhất của các cách tính") + 1);
    pile.CompressionCapacity = real(10, Dimension::Force);
    pile.UpliftCapacity = real(11, Dimension::Force);
    if (model.PileTypes.empty()) model.PileTypes.emplace_back();
    model.PileTypes.push_back(std::move(pile));
  }
  faults.Tell(database);
  TellUnitsTaken(model, source, database);
  return true;
}

}  // namespace zeb
