#include "project/soil_pile_database.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "core/files.h"
#include "core/notice.h"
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

// Metres in one of a length unit; a code outside the list counts as
// metres, as the foundation design counts it.
double MetresIn(int unit) {
  switch (unit) {
    case kLengthCm: return 0.01;
    case kLengthMm: return 0.001;
    case kLengthInch: return 0.0254;
    default: return 1;
  }
}

// The database keeps no unit: its lengths are taken in the model's. Soil
// described by boreholes lies between a metre and a few hundred metres
// deep, and a pile type stands in it; a database whose deepest borehole
// lies outside that in the model's unit but within it in another, or whose
// every pile type is longer than every borehole while the other unit's
// factor would hold one, was written in that other unit. It is read as it
// stands (nothing says which unit it was) and told, with both units and
// the factor, before a design refuses its piles as longer than the soil.
void TellDepthsOutOfUnit(const Model& model, const std::filesystem::path& database) {
  double deepest = 0;
  for (std::size_t b = 1; b <= model.BoreholeCount(); ++b) {
    double depth = 0;
    for (std::size_t l = 1; l <= model.Boreholes[b].LayerCount(); ++l) depth += model.Boreholes[b].Layers[l].Thickness;
    deepest = std::max(deepest, depth);
  }
  if (!(deepest > 0)) return;
  double shortest = 0;
  for (std::size_t p = 1; p <= model.PileTypeCount(); ++p) {
    const double length = model.PileTypes[p].Length;
    if (length > 0 && (shortest == 0 || length < shortest)) shortest = length;
  }
  constexpr double kShallowest = 1, kDeepest = 300;  // m
  const int unit = model.LengthUnit >= kLengthM && model.LengthUnit <= kLengthInch ? int(model.LengthUnit) : int(kLengthM);
  const double metres = MetresIn(unit);
  const bool plausible = deepest * metres >= kShallowest && deepest * metres <= kDeepest;
  const bool pilesOutrun = shortest > deepest;
  if (plausible && !pilesOutrun) return;
  for (const int other : {int(kLengthM), int(kLengthCm), int(kLengthMm)}) {
    if (other == unit) continue;
    const double factor = MetresIn(other) / metres;  // the model's units in one of the other
    const double there = deepest * MetresIn(other);
    const bool fits = there >= kShallowest && there <= kDeepest;
    const bool holds = pilesOutrun ? factor > 1 && shortest < deepest * factor : fits;
    if (!fits || !holds) continue;
    const std::string u = LengthUnitWord(unit), v = LengthUnitWord(other);
    const std::string why = pilesOutrun ? "mọi loại cọc dài hơn mọi mũi khoan (cọc ngắn nhất dài " +
                                              GeneralNumberText(shortest) + " " + u + ", mũi khoan sâu nhất " +
                                              GeneralNumberText(deepest) + " " + u + ")"
                                        : "mũi khoan sâu nhất sâu " + GeneralNumberText(deepest) + " " + u;
    ShowNotice("Chiều dày lớp đất và chiều dài cọc trong tệp tin " + database.string() +
               " được đọc bằng " + u + ", đơn vị dài của mô hình, nhưng " + why +
               ": các số có lẽ được ghi bằng " + v + " (1 " + v + " = " + GeneralNumberText(factor) + " " + u +
               "). Hãy kiểm tra và nhập lại các lớp đất và loại cọc bằng " + u + " trước khi thiết kế móng.");
    return;
  }
}

}  // namespace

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
    const auto real = [&](int column, float& into) {
      if (const std::optional<double> value = t.Real(column)) {
        into = static_cast<float>(*value);
      } else {
        faults.Note(column, kFromRowBefore);
      }
    };
    real(2, layer.Thickness);
    if (layer.Granular != 0) {
      if (const auto state = Position(kDensityStates, t.Text(3).value_or(""))) {
        layer.Density = *state;
      } else {
        faults.Note(3, "lấy trạng thái của bản ghi trước");
      }
    } else {
      real(4, layer.LiquidityIndex);
    }
    float* const values[] = {&layer.UnitWeight, &layer.FrictionAngle, &layer.Cohesion, &layer.Modulus,
                             &layer.SptBlows,   &layer.ConeResistance, &layer.LateralCoefficient,
                             &x,                &y,                   &water};
    for (int i = 0; i < 10; ++i) real(5 + i, *values[i]);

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
    TellDepthsOutOfUnit(model, database);
    return false;
  }
  db::Table& t = *table;
  // Every row is a pile type, whatever it holds: the foundations refer to
  // pile types by position. A value that cannot be read, or a name outside
  // its list, is told with the default it takes.
  TableFaults faults(model, t, "Coc");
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
    const auto real = [&](int column) {
      const std::optional<double> value = t.Real(column);
      if (!value) faults.Note(column, "lấy 0");
      return static_cast<float>(value.value_or(0));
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
    pile.Size = real(2);
    pile.Length = real(3);
    const std::optional<std::int64_t> bars = t.Integer(4);
    const bool barsRead = bars && *bars >= 0 && *bars <= 65535;
    if (!barsRead) faults.Note(4, "lấy 0");
    pile.BarCount = static_cast<std::uint16_t>(barsRead ? *bars : 0);
    pile.BarDiameter = real(5);
    // An installation that is not named is taken as pressed.
    pile.Installation = named(6, listed(kInstallations), 1, "lấy cọc ép");
    pile.ConcreteGrade = named(7, tabled(tables.GradeNames5574), 2, "lấy mác mặc định");
    pile.SteelGroup = named(8, tabled(tables.RebarGroupNames), 2, "lấy nhóm thép mặc định");
    pile.CapacityMethod = static_cast<std::uint8_t>(
        named(9, listed(kCapacityMethods), 0, "lấy sức chịu tải nhỏ nhất của các cách tính") + 1);
    pile.CompressionCapacity = real(10);
    pile.UpliftCapacity = real(11);
    if (model.PileTypes.empty()) model.PileTypes.emplace_back();
    model.PileTypes.push_back(std::move(pile));
  }
  faults.Tell(database);
  TellDepthsOutOfUnit(model, database);
  return true;
}

}  // namespace zeb
