#include "project/soil_pile_database.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"
#include "db/database.h"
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

void TellUnreadable(const char* table, std::int64_t row, const std::filesystem::path& path) {
  ShowNotice("Số liệu không đọc được ở bản ghi " + std::to_string(row) + " của bảng " + table + " trong tệp tin " +
             path.string() + ".");
}

void TellTooMany(const char* what, const std::filesystem::path& path) {
  ShowNotice("Tệp tin " + path.string() + " có quá " + std::to_string(kMaxEntries) + " " + what +
             "; chỉ " + std::to_string(kMaxEntries) + " mục đầu được đọc.");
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
  // one) is what the row before left.
  KSoilLayer layer;
  layer.LateralCoefficient = 0;
  float x = 0, y = 0, water = 0;
  for (bool more = t.First(); more; more = t.Next()) {
    std::optional<std::string> name = t.Text(0);
    if (!name) break;
    TrimBlanks(*name);
    if (const std::optional<std::string> kind = t.Text(1)) {
      if (const auto cohesive = Position(kCohesiveSoils, *kind)) {
        layer.Granular = 0;
        layer.SoilName = static_cast<std::uint8_t>(*cohesive);
      } else if (const auto granular = Position(kGranularSoils, *kind)) {
        layer.Granular = 1;
        layer.SoilName = static_cast<std::uint8_t>(*granular);
      }
    }
    const std::optional<double> thickness = t.Real(2);
    std::optional<double> consistency;
    if (layer.Granular == 0) consistency = t.Real(4);
    if (!thickness || (layer.Granular == 0 && !consistency)) {
      TellUnreadable("MuiKhoanCL", t.RowNumber(), database);
      break;
    }
    layer.Thickness = static_cast<float>(*thickness);
    if (layer.Granular != 0) {
      if (const auto state = Position(kDensityStates, t.Text(3).value_or(""))) layer.Density = *state;
    } else {
      layer.LiquidityIndex = static_cast<float>(*consistency);
    }
    // The soil values: a value that cannot be read keeps it and the ones
    // after it as they were.
    float* const values[] = {&layer.UnitWeight, &layer.FrictionAngle, &layer.Cohesion, &layer.Modulus,
                             &layer.SptBlows,   &layer.ConeResistance, &layer.LateralCoefficient,
                             &x,                &y,                   &water};
    for (int i = 0; i < 10; ++i) {
      const std::optional<double> value = t.Real(5 + i);
      if (!value) break;
      *values[i] = static_cast<float>(*value);
    }

    if (model.BoreholeCount() > 0 && model.Boreholes.back().Name == *name) {
      Kmkcl& borehole = model.Boreholes.back();
      if (borehole.LayerCount() >= kMaxEntries) {
        TellTooMany("lớp đất trong một mũi khoan", database);
        break;
      }
      borehole.Layers.push_back(layer);
    } else if (!name->empty()) {
      if (model.BoreholeCount() >= kMaxEntries) {
        TellTooMany("mũi khoan", database);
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
  if (!table) return false;
  db::Table& t = *table;
  for (bool more = t.First(); more; more = t.Next()) {
    const std::optional<std::string> name = t.Text(0);
    const std::optional<double> size = t.Real(2), length = t.Real(3), diameter = t.Real(5), compression = t.Real(10),
                                uplift = t.Real(11);
    const std::optional<std::int64_t> bars = t.Integer(4);
    if (!name || !size || !length || !bars || !diameter || !compression || !uplift || *bars < 0 || *bars > 65535) {
      TellUnreadable("Coc", t.RowNumber(), database);
      break;
    }
    if (model.PileTypeCount() >= kMaxEntries) {
      TellTooMany("loại cọc", database);
      break;
    }
    Kcoc pile;
    pile.Name = *name;
    pile.PileShape = static_cast<std::uint8_t>(Position(kPileShapes, t.Text(1).value_or("")).value_or(0));
    pile.Size = static_cast<float>(*size);
    pile.Length = static_cast<float>(*length);
    pile.BarCount = static_cast<std::uint16_t>(*bars);
    pile.BarDiameter = static_cast<float>(*diameter);
    // An installation that is not named is taken as pressed.
    pile.Installation = static_cast<std::uint8_t>(Position(kInstallations, t.Text(6).value_or("")).value_or(1));
    pile.ConcreteGrade = static_cast<std::uint8_t>(NamePosition(tables.GradeNames5574, t.Text(7).value_or(""), 2));
    pile.SteelGroup = static_cast<std::uint8_t>(NamePosition(tables.RebarGroupNames, t.Text(8).value_or(""), 2));
    pile.CapacityMethod =
        static_cast<std::uint8_t>(Position(kCapacityMethods, t.Text(9).value_or("")).value_or(0) + 1);
    pile.CompressionCapacity = static_cast<float>(*compression);
    pile.UpliftCapacity = static_cast<float>(*uplift);
    if (model.PileTypes.empty()) model.PileTypes.emplace_back();
    model.PileTypes.push_back(std::move(pile));
  }
  return true;
}

}  // namespace zeb
