#include "project/soil_pile_database.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "core/files.h"
#include "core/materials.h"
#include "core/notice.h"
#include "import/tests/db_fixture.h"
#include "project/tests/soil_pile_columns.h"
#include "project/access_export.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using db::Param;
using testing::DbFixture;
using testing::Row;

using testing::kLayerColumns;
using testing::kPileColumns;

// A granular and a cohesive row of a borehole; `tag` marks the values.
Row Granular(const char* borehole, const char* kind, const char* state, double tag) {
  return Row{borehole, kind, tag, state, 0, 1.8, 30.0, 0.0, 2000.0, 15.0, 80.0, 0.3, 10.0, 20.0, tag + 0.5};
}
Row Cohesive(const char* borehole, const char* kind, double consistency, double tag) {
  return Row{borehole, kind, tag, " ", consistency, 1.9, 12.0, 2.5, 900.0, 6.0, 15.0, 0.35, 10.0, 20.0, tag + 0.5};
}

// The units record the program writes into every database it saves: these
// fixtures' numbers are metres and tonnes, read by models in m and T.
void RecordUnits(DbFixture& f, const char* length = "m", const char* force = "T") {
  f.Table("DonVi", {"ChieuDai", "Luc"}, {Row{length, force}});
}

fs::path Place(DbFixture& f, const std::string& model) {
  const fs::path target = f.Path().parent_path() / (model + "_coly.sqlite");
  fs::copy_file(f.Path(), target, fs::copy_options::overwrite_existing);
  return target;
}

TEST(SoilPileDatabase, TheDatabaseLiesBesideTheModel) {
  EXPECT_EQ(SoilPileDatabasePathFor("/p/v1.2/Khung.S2K"), fs::path("/p/v1.2/Khung_coly.sqlite"));
}

// Older projects keep their soil data in the Access database
// `<model>_coly.mdb`: the opening reads it when there is no .sqlite, and the
// .sqlite that the program writes wins once it is there. The database here
// is a SQLite file under the .mdb name: the database layer tells the kind
// by the first bytes, so this checks which file is read, not the Access
// reader (the database layer's own tests read real Access files).
TEST(SoilPileDatabase, AnAccessDatabaseOfTheModelIsReadWhenThereIsNoSqliteOne) {
  DbFixture f("soil_mdb");
  f.Table("MuiKhoanCL", kLayerColumns, {Granular("MK7", "Cát vừa", "Chặt vừa", 1)});
  const fs::path dir = f.Path().parent_path() / "coly_mdb";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path model = dir / "Khung.S2K";
  EXPECT_EQ(SoilPileDatabaseToRead(model), dir / "Khung_coly.sqlite");  // neither: no soil data
  fs::copy_file(f.Path(), dir / "Khung_coly.mdb");
  ASSERT_EQ(SoilPileDatabaseToRead(model), dir / "Khung_coly.mdb");
  Model m;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadSoilLayers(m, SoilPileDatabaseToRead(model)));
  ASSERT_EQ(m.BoreholeCount(), 1u);
  EXPECT_EQ(m.Boreholes[1].Name, "MK7");
  fs::copy_file(f.Path(), dir / "Khung_coly.sqlite");
  EXPECT_EQ(SoilPileDatabaseToRead(model), dir / "Khung_coly.sqlite");
  EXPECT_TRUE(notices.notices.empty());
  fs::remove_all(dir);
}

TEST(SoilPileDatabase, LayersGroupIntoBoreholesByAdjacentNames) {
  DbFixture f("soil");
  f.Table("MuiKhoanCL", kLayerColumns,
          {Granular(" MK1 ", "Cát vừa", "Chặt vừa", 1), Cohesive("MK1", "Sét", 0.4, 2),
           Row{"MK1", "Đá lạ", 3.0, " ", 0.6, 1.7, Param(), 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
           Granular("MK2", "Cát thô", "không rõ", 4), Row{"", "Sét", 5.0, " ", 0.1, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
           Granular("MK1", "Sỏi sạn", "Rời", 6)});
  const fs::path path = Place(f, "khung");
  Model m;
  m.Boreholes.resize(4);  // what a model opened before had
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadSoilLayers(m, path));
  // The unknown soil name, the empty friction angle, the unknown state and
  // the row without a borehole name are told, each with its row and field.
  ASSERT_EQ(notices.notices.size(), 1u);
  for (const char* fault : {"bản ghi 3, trường TenDat: \"Đá lạ\"", "bản ghi 3, trường Phi: trống",
                            "bản ghi 4, trường TrangThai: \"không rõ\"", "bản ghi 5, trường MuiKhoan: \"\""}) {
    EXPECT_NE(notices.notices[0].find(fault), std::string::npos) << fault << "\n" << notices.notices[0];
  }
  EXPECT_TRUE(m.ProjectFileAsRead.SoilPileUnreadable) << "the next save asks";
  ASSERT_EQ(m.BoreholeCount(), 3u);  // MK1, MK2, MK1 again
  const Kmkcl& a = m.Boreholes[1];
  EXPECT_EQ(a.Name, "MK1");
  EXPECT_FLOAT_EQ(a.PlanX, 10);
  EXPECT_FLOAT_EQ(a.PlanY, 20);
  EXPECT_FLOAT_EQ(a.GroundWaterLevel, 1.5f);  // from the borehole's first row
  ASSERT_EQ(a.LayerCount(), 3u);
  EXPECT_EQ(a.Layers[1].Granular, 1);
  EXPECT_EQ(a.Layers[1].SoilName, 5);  // "Cát vừa"
  EXPECT_EQ(a.Layers[1].Density, 1);   // "Chặt vừa"
  EXPECT_FLOAT_EQ(a.Layers[1].Thickness, 1);
  EXPECT_EQ(a.Layers[2].Granular, 0);
  EXPECT_EQ(a.Layers[2].SoilName, 2);  // "Sét"
  EXPECT_FLOAT_EQ(a.Layers[2].LiquidityIndex, 0.4f);
  EXPECT_FLOAT_EQ(a.Layers[2].Cohesion, 2.5f);
  EXPECT_EQ(a.Layers[2].Density, 1);  // left by the row before
  // An unknown soil name keeps the class and name before (told); an empty
  // friction angle keeps the one before (told), and the values after it
  // are read as written.
  EXPECT_EQ(a.Layers[3].SoilName, 2);
  EXPECT_FLOAT_EQ(a.Layers[3].LiquidityIndex, 0.6f);
  EXPECT_FLOAT_EQ(a.Layers[3].UnitWeight, 1.7f);
  EXPECT_FLOAT_EQ(a.Layers[3].FrictionAngle, 12);
  EXPECT_FLOAT_EQ(a.Layers[3].Cohesion, 1.0f);
  EXPECT_FLOAT_EQ(a.Layers[3].Modulus, 1.0f);
  EXPECT_EQ(m.Boreholes[2].Layers[1].Density, 1);  // an unknown state keeps the one before
  EXPECT_EQ(m.Boreholes[2].LayerCount(), 1u);      // the row without a name adds nothing
  EXPECT_EQ(m.Boreholes[3].Layers[1].Density, 2);
}

TEST(SoilPileDatabase, PileTypesWithTheirNamedCodes) {
  DbFixture f("piles");
  RecordUnits(f);
  f.Table("Coc", kPileColumns,
          {Row{"CV-30", "Vuông", 0.3, 12.0, 4, 16.0, "Đóng", "250#", "AIII", "SPT", 60.0, 20.0},
           Row{"CT-60", "Tròn", 0.6, 30.0, 12, 20.0, "khoan", "M999", "XX", "?", 250.0, 80.0},
           Row{"CT-80", "Tròn", 0.8, 35.0, 14, 22.0, "Nhồi", "300#", "AIII", "Nhập", 400.0, 100.0}});
  const fs::path path = Place(f, "khung");
  EngineeringTables tables;
  HandleConcrete5574Table(tables, kTableDefaults);
  HandleRebarTable(tables, kTableDefaults);
  Model m;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadPiles(m, path, tables));
  ASSERT_EQ(m.PileTypeCount(), 3u);
  const Kcoc& p = m.PileTypes[1];
  EXPECT_EQ(p.Name, "CV-30");
  EXPECT_EQ(p.PileShape, 0);
  EXPECT_FLOAT_EQ(p.Size, 0.3f);
  EXPECT_FLOAT_EQ(p.Length, 12);
  EXPECT_EQ(p.BarCount, 4);
  EXPECT_FLOAT_EQ(p.BarDiameter, 16);
  EXPECT_EQ(p.Installation, 0);  // driven
  EXPECT_EQ(p.ConcreteGrade, 3);  // 250#
  EXPECT_EQ(p.SteelGroup, 3);  // AIII
  EXPECT_EQ(p.CapacityMethod, 4);
  EXPECT_FLOAT_EQ(p.CompressionCapacity, 60);
  EXPECT_FLOAT_EQ(p.UpliftCapacity, 20);
  // Texts outside their lists: pressed, grade 2, group 2, the smallest.
  const Kcoc& q = m.PileTypes[2];
  EXPECT_EQ(q.PileShape, 1);
  EXPECT_EQ(q.Installation, 1);
  EXPECT_EQ(q.ConcreteGrade, 2);
  EXPECT_EQ(q.SteelGroup, 2);
  EXPECT_EQ(q.CapacityMethod, 1);
  EXPECT_EQ(m.PileTypes[3].Installation, 2);  // bored
  EXPECT_EQ(m.PileTypes[3].CapacityMethod, 5);
  // Each name outside its list is told with the default it takes (a typed
  // capacity would otherwise silently become a computed one).
  ASSERT_EQ(notices.notices.size(), 1u);
  for (const char* field : {"ThiCong: \"khoan\"", "Mac: \"M999\"", "NhomThep: \"XX\"", "PhuongPhap: \"?\""})
    EXPECT_NE(notices.notices[0].find(std::string("bản ghi 2, trường ") + field), std::string::npos) << field;
}

TEST(SoilPileDatabase, MissingDatabaseTableOrValues) {
  Model m;
  m.Boreholes.resize(2);
  m.PileTypes.resize(2);
  const fs::path none = fs::temp_directory_path() / "zeb_no_such_model_coly.sqlite";
  EXPECT_FALSE(ReadSoilLayers(m, none));
  EXPECT_TRUE(ReadPiles(m, none));
  EXPECT_EQ(m.BoreholeCount(), 0u);
  EXPECT_EQ(m.PileTypeCount(), 0u);

  DbFixture f("piles_only");
  RecordUnits(f);
  f.Table("Coc", kPileColumns,
          {Row{"CV-30", "Vuông", 0.3, 12.0, 4, 16.0, "Đóng", "250#", "AII", "SPT", 60.0, 20.0},
           Row{"CV-35", "Vuông", 0.35, Param(), 4, 16.0, "Đóng", "250#", "AII", "SPT", 60.0, 20.0},
           Row{"CV-40", "Vuông", 0.4, 12.0, 4, 16.0, "Đóng", "250#", "AII", "SPT", 60.0, 20.0}});
  const fs::path path = Place(f, "khung2");
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(ReadSoilLayers(m, path));  // no MuiKhoanCL: nothing said
  EXPECT_TRUE(notices.notices.empty());
  EngineeringTables tables;
  HandleConcrete5574Table(tables, kTableDefaults);
  HandleRebarTable(tables, kTableDefaults);
  EXPECT_TRUE(ReadPiles(m, path, tables));
  // The empty length is told and taken as 0; the pile types after it are
  // read (they are referred to by position).
  ASSERT_EQ(m.PileTypeCount(), 3u);
  EXPECT_EQ(m.PileTypes[2].Length, 0.0f);
  EXPECT_EQ(m.PileTypes[3].Name, "CV-40");
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Bảng Coc trong tệp tin " + path.string() +
                                                      " có giá trị không đọc được như đã ghi: bản ghi 2, trường "
                                                      "ChieuDai: trống (lấy 0). Hãy kiểm tra số liệu; lần ghi tới "
                                                      "sẽ hỏi trước khi ghi đè lên cơ sở dữ liệu."});
}

// Places the database beside a model and reads both tables as the opening
// does.
struct OpenedSoil {
  Model m;
  fs::path path;
};
OpenedSoil OpenSoil(DbFixture& f, const std::string& model) {
  OpenedSoil o;
  o.path = Place(f, model);
  o.m.ModelPath = (o.path.parent_path() / (model + ".s2k")).string();
  EngineeringTables tables;
  HandleConcrete5574Table(tables, kTableDefaults);
  HandleRebarTable(tables, kTableDefaults);
  ReadSoilLayers(o.m, o.path);
  ReadPiles(o.m, o.path, tables);
  return o;
}

// The first save asks; a no leaves the database as it was.
void ExpectTheSaveAsks(OpenedSoil& o, NoticeRecorder& notices) {
  std::string before;
  ASSERT_TRUE(ReadFileText(o.path, before));
  notices.answer = false;
  const std::size_t asked = notices.questions.size();
  EXPECT_FALSE(SaveSoilPileDatabase(o.m, fs::path(ZEB_SOURCE_DIR) / "template"));
  EXPECT_EQ(notices.questions.size(), asked + 1);
  std::string after;
  ASSERT_TRUE(ReadFileText(o.path, after));
  EXPECT_TRUE(after == before) << "the database was replaced without a yes";
}

// A thickness typed "abc" in the second of eight layers, and a pile length
// "2O": before, the reading stopped there, 7 layers, the second borehole
// and both pile types were lost, and the first save wrote the shortened
// database without asking. Now every row is read, the two values are told
// with their table, row and field, and the save asks.
TEST(SoilPileDatabase, AnUnreadableValueIsToldAndTheRestOfTheTableIsRead) {
  DbFixture f("soil_abc");
  RecordUnits(f);
  std::vector<Row> layers;
  for (int k = 1; k <= 5; ++k) layers.push_back(Cohesive("HK1", "Sét", 0.3, k));
  for (int k = 6; k <= 8; ++k) layers.push_back(Granular("HK2", "Cát vừa", "Chặt", k));
  layers[1][2] = "abc";
  f.Table("MuiKhoanCL", kLayerColumns, layers);
  f.Table("Coc", kPileColumns,
          {Row{"CV-30", "Vuông", 0.3, "2O", 4, 16.0, "Đóng", "250#", "AII", "SPT", 60.0, 20.0},
           Row{"CV-35", "Vuông", 0.35, 14.0, 4, 16.0, "Đóng", "250#", "AII", "SPT", 70.0, 20.0}});
  ScopedNoticeRecorder notices;
  OpenedSoil o = OpenSoil(f, "khung_abc");
  ASSERT_EQ(o.m.BoreholeCount(), 2u);
  EXPECT_EQ(o.m.Boreholes[1].LayerCount(), 5u);
  EXPECT_EQ(o.m.Boreholes[2].LayerCount(), 3u);
  EXPECT_FLOAT_EQ(o.m.Boreholes[1].Layers[3].Thickness, 3);
  ASSERT_EQ(o.m.PileTypeCount(), 2u);
  EXPECT_FLOAT_EQ(o.m.PileTypes[2].Length, 14);
  ASSERT_EQ(notices.notices.size(), 2u);
  EXPECT_EQ(notices.notices[0], "Bảng MuiKhoanCL trong tệp tin " + o.path.string() +
                                    " có giá trị không đọc được như đã ghi: bản ghi 2, trường DayLop: \"abc\" (lấy giá "
                                    "trị của bản ghi trước). Hãy kiểm tra số liệu; lần ghi tới sẽ hỏi trước khi ghi "
                                    "đè lên cơ sở dữ liệu.");
  EXPECT_NE(notices.notices[1].find("bản ghi 1, trường ChieuDai: \"2O\" (lấy 0)"), std::string::npos)
      << notices.notices[1];
  ExpectTheSaveAsks(o, notices);
}

// A clay layer under a stronger one with its friction angle typed "0.o4":
// before, it took the layer above's angle, cohesion and modulus (9.5, 1.8,
// 600 in place of its own 2.2 and 1200) without a word. Now its cohesion
// and modulus are its own, and the angle is told.
TEST(SoilPileDatabase, AnUnreadableSoilValueNeverTakesAnotherLayersValueSilently) {
  DbFixture f("soil_phi");
  RecordUnits(f);
  f.Table("MuiKhoanCL", kLayerColumns,
          {Row{"HK1", "Sét", 2.0, " ", 0.3, 1.9, 9.5, 1.8, 600.0, 6.0, 15.0, 0.35, 1.0, 2.0, 1.5},
           Row{"HK1", "Sét", 3.0, " ", 0.2, 2.0, "0.o4", 2.2, 1200.0, 9.0, 25.0, 0.3, 1.0, 2.0, 1.5}});
  ScopedNoticeRecorder notices;
  OpenedSoil o = OpenSoil(f, "khung_phi");
  ASSERT_EQ(o.m.BoreholeCount(), 1u);
  const KSoilLayer& clay = o.m.Boreholes[1].Layers[2];
  EXPECT_FLOAT_EQ(clay.Cohesion, 2.2f);
  EXPECT_FLOAT_EQ(clay.Modulus, 1200);
  EXPECT_FLOAT_EQ(clay.SptBlows, 9);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("bản ghi 2, trường Phi: \"0.o4\" (lấy giá trị của bản ghi trước)"),
            std::string::npos)
      << notices.notices[0];
  ExpectTheSaveAsks(o, notices);
}

// Every field of both tables damaged, with a text that is no number and no
// name of its list and with nothing at all, in a row where it is read: each
// is told with its table, row and field, the rows after it are read, and
// the first save asks.
TEST(SoilPileDatabase, EveryFieldOfEveryTableDamagedIsToldAndTheSaveAsks) {
  const std::vector<Row> layers = {Granular("HK1", "Cát vừa", "Chặt", 1), Cohesive("HK1", "Sét", 0.3, 2),
                                   Granular("HK2", "Cát thô", "Rời", 3), Cohesive("HK2", "á sét", 0.5, 4)};
  const std::vector<Row> piles = {Row{"CV-30", "Vuông", 0.3, 12.0, 4, 16.0, "Đóng", "250#", "AII", "SPT", 60.0, 20.0},
                                  Row{"CT-60", "Tròn", 0.6, 30.0, 12, 20.0, "Nhồi", "300#", "AIII", "Nhập", 250.0, 80.0}};
  int tried = 0;
  for (int table = 0; table < 2; ++table) {
    const std::vector<std::string>& columns = table == 0 ? kLayerColumns : kPileColumns;
    for (std::size_t field = 0; field < columns.size(); ++field) {
      // The state is read in granular rows, the consistency in cohesive ones.
      const std::size_t row = table == 1 ? 0 : field == 3 ? 2 : field == 4 ? 3 : 1;
      for (const Param& damage : {Param("x?"), Param()}) {
        // Any text is a name of a borehole or a pile type.
        if (field == 0 && !damage.cell.text.empty()) continue;
        SCOPED_TRACE(columns[field] + (damage.cell.text.empty() ? " null" : " x?"));
        std::vector<Row> l = layers, p = piles;
        (table == 0 ? l : p)[row][field] = damage;
        DbFixture f("soil_sweep");
        f.Table("MuiKhoanCL", kLayerColumns, l);
        f.Table("Coc", kPileColumns, p);
        ScopedNoticeRecorder notices;
        OpenedSoil o = OpenSoil(f, "khung_sweep");
        ++tried;
        const std::string where = "bản ghi " + std::to_string(row + 1) + ", trường " + columns[field] + ": ";
        const std::string head = std::string("Bảng ") + (table == 0 ? "MuiKhoanCL" : "Coc") + " trong tệp tin " +
                                 o.path.string() + " ";
        const bool told = std::any_of(notices.notices.begin(), notices.notices.end(), [&](const std::string& n) {
          return n.starts_with(head) && n.find(where) != std::string::npos;
        });
        EXPECT_TRUE(told) << (notices.notices.empty() ? "no notice" : notices.notices.front());
        // Every row after the damaged one is read.
        EXPECT_EQ(o.m.PileTypeCount(), 2u);
        ASSERT_EQ(o.m.BoreholeCount(), 2u);
        EXPECT_EQ(o.m.Boreholes[2].LayerCount(), 2u);
        ExpectTheSaveAsks(o, notices);
      }
    }
  }
  EXPECT_EQ(tried, 2 * (15 + 12) - 2);
}

// A table holding more boreholes, layers of one borehole or pile types
// than the model keeps (255): the rows past them are told and left out, so
// the database in memory is shorter than the one on disk. Before, the first
// save wrote the shortened database without asking; now it asks.
TEST(SoilPileDatabase, RowsPastWhatTheModelKeepsAreToldAndTheSaveAsks) {
  for (int which = 0; which < 3; ++which) {
    SCOPED_TRACE(which == 0 ? "boreholes" : which == 1 ? "layers" : "piles");
    std::vector<Row> layers, piles;
    std::vector<std::string> names;  // kept alive for the rows' texts
    names.reserve(256);
    for (int k = 1; k <= 256; ++k) names.push_back("HK" + std::to_string(k));
    for (int k = 0; k < 256; ++k) {
      if (which == 0) layers.push_back(Granular(names[static_cast<std::size_t>(k)].c_str(), "Cát vừa", "Chặt", 1));
      if (which == 1) layers.push_back(Granular("HK1", "Cát vừa", "Chặt", 1));
      if (which == 2)
        piles.push_back(Row{names[static_cast<std::size_t>(k)].c_str(), "Vuông", 0.3, 12.0, 4, 16.0, "Đóng", "250#",
                            "AII", "SPT", 60.0, 20.0});
    }
    if (which == 2) layers.push_back(Granular("HK1", "Cát vừa", "Chặt", 1));
    DbFixture f("soil_many");
    RecordUnits(f);
    f.Table("MuiKhoanCL", kLayerColumns, layers);
    f.Table("Coc", kPileColumns, piles);
    ScopedNoticeRecorder notices;
    OpenedSoil o = OpenSoil(f, "khung_many");
    // 256 rows, 255 kept: one left out, and told.
    const std::size_t kept = which == 0 ? o.m.BoreholeCount()
                             : which == 1 ? o.m.Boreholes[1].LayerCount()
                                          : o.m.PileTypeCount();
    EXPECT_EQ(kept, 255u);
    EXPECT_EQ(notices.notices.size(), 1u);
    ExpectTheSaveAsks(o, notices);
  }
}

// A soil database that opens but cannot be read whole: its header zeroed
// after the 16 bytes of the SQLite magic, or its second page (the first
// table's rows) overwritten with random bytes. Before, SQLite opened it
// without a word, the tables read as missing, the model opened with 0
// boreholes and the first save replaced the file. Now it is told as an
// unreadable Access database is, and replaced only after a yes.
TEST(SoilPileDatabase, ADamagedDatabaseIsToldAndReplacedOnlyAfterTheUsersYes) {
  DbFixture f("soil_damaged");
  f.Table("MuiKhoanCL", kLayerColumns, {Granular("MK1", "Cát vừa", "Chặt vừa", 1), Cohesive("MK1", "Sét", 0.4, 2)});
  f.Table("Coc", kPileColumns, {Row{"CV-30", "Vuông", 0.3, 12.0, 4, 16.0, "Đóng", "250#", "AII", "SPT", 60.0, 20.0}});
  const struct {
    const char* what;
    std::size_t from, count;  // the bytes damaged
  } cases[] = {{"header", 16, 84}, {"page 2", 4096, 4096}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = Place(f, "khung_hong");
    std::string bytes;
    ASSERT_TRUE(ReadFileText(path, bytes));
    ASSERT_GE(bytes.size(), c.from + c.count);  // the fixture's database has at least 2 pages of 4096 bytes
    std::mt19937 random(7);
    for (std::size_t i = c.from; i < c.from + c.count; ++i)
      bytes[i] = c.count == 84 ? '\0' : static_cast<char>(random() & 0xFF);
    ASSERT_TRUE(WriteFileReplacing(path, bytes));
    Model m;
    m.ModelPath = (path.parent_path() / "khung_hong.s2k").string();
    ASSERT_EQ(SoilPileDatabaseToRead(m.ModelPath), path);
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(ReadSoilLayers(m, path));
    ReadPiles(m, path);
    EXPECT_EQ(notices.notices,
              std::vector<std::string>{"Không đọc được cơ sở dữ liệu " + path.string() +
                                       ": các mũi khoan và loại cọc trong đó không được nạp. Lần ghi tới sẽ hỏi trước "
                                       "khi ghi đè lên nó."});
    const fs::path templates = fs::path(ZEB_SOURCE_DIR) / "template";
    notices.answer = false;
    EXPECT_FALSE(SaveSoilPileDatabase(m, templates));
    EXPECT_EQ(notices.questions.size(), 1u);
    std::string after;
    ASSERT_TRUE(ReadFileText(path, after));
    EXPECT_TRUE(after == bytes) << "the damaged database was replaced without a yes";
    notices.answer = true;
    EXPECT_TRUE(SaveSoilPileDatabase(m, templates));
    EXPECT_EQ(notices.questions.size(), 2u);
    EXPECT_TRUE(ReadSoilLayers(m, path));  // the new, empty database reads
  }
}

// The words "m".."in" and "T".."kip" a database saved beside a model of
// each unit system records, and that reading it beside the same units says
// nothing.
TEST(SoilPileDatabase, EverySaveRecordsTheUnitsOfItsNumbers) {
  const fs::path dir = fs::temp_directory_path() / ("zeb_soil_units_saved_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path templates = fs::path(ZEB_SOURCE_DIR) / "template";
  EngineeringTables names;
  names.GradeNames5574 = {"", "150#", "200#", "250#"};
  names.RebarGroupNames = {"", "AI", "AII"};
  const struct {
    int length, force;
    const char *lengthWord, *forceWord;
  } cases[] = {{kLengthM, kForceT, "m", "T"},     {kLengthCm, kForceKg, "cm", "kG"}, {kLengthMm, kForceKn, "mm", "kN"},
               {kLengthInch, kForceKip, "in", "kip"}, {kLengthM, kForceN, "m", "N"},  {kLengthCm, kForceG, "cm", "g"},
               {0, 0, "m", "T"}};  // codes outside the lists count as metres and tonnes
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lengthWord) + " " + c.forceWord);
    Model m;
    m.LengthUnit = static_cast<std::uint8_t>(c.length);
    m.ForceUnit = static_cast<std::uint8_t>(c.force);
    m.ModelPath = (dir / "khung.s2k").string();
    Kmkcl hole;
    hole.Name = "MK1";
    KSoilLayer layer;
    layer.Thickness = 20;
    AppendToTable(hole.Layers, layer);
    AppendToTable(m.Boreholes, hole);
    fs::remove(SoilPileDatabasePathFor(m.ModelPath));
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(SaveSoilPileDatabase(m, templates, names));
    const std::unique_ptr<db::Database> saved = db::OpenDatabase(SoilPileDatabasePathFor(m.ModelPath));
    ASSERT_TRUE(saved && saved->HasTable("DonVi"));
    const std::unique_ptr<db::Table> units = saved->OpenTable("DonVi");
    ASSERT_EQ(units->RowCount(), 1);
    ASSERT_TRUE(units->First());
    EXPECT_EQ(units->Text(0), c.lengthWord);
    EXPECT_EQ(units->Text(1), c.forceWord);
    Model reader = m;
    ASSERT_TRUE(ReadSoilLayers(reader, SoilPileDatabaseToRead(m.ModelPath)));
    ASSERT_TRUE(ReadPiles(reader, SoilPileDatabaseToRead(m.ModelPath), names));
    EXPECT_FLOAT_EQ(reader.Boreholes[1].Layers[1].Thickness, 20);
    EXPECT_TRUE(notices.notices.empty());
  }
  fs::remove_all(dir);
}

// A database that records no units (an older one) is read in the model's
// units, as it stands, and the engineer is told so once, with the unit each
// kind of number is taken in; where its depths and pile sections cannot be
// in the model's length unit but can in another, that unit is named with
// the factor (the one that puts the soil nearest the depth profiles most
// often reach, when two can hold it).
TEST(SoilPileDatabase, AnOlderDatabaseWithoutUnitsIsReadInTheModelsAndToldOnceNamingTheLikelyUnit) {
  const fs::path dir = fs::temp_directory_path() / ("zeb_soil_units_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path database = dir / "khung_coly.sqlite";
  EngineeringTables names;
  names.GradeNames5574 = {"", "150#", "200#", "250#", "300#", "350#", "400#", "500#", "600#"};
  names.RebarGroupNames = {"", "AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};
  const auto notice = [&](const std::string& u, const std::string& suspicion) {
    return "Cơ sở dữ liệu " + database.string() +
           " không ghi đơn vị của các số trong đó: chúng được đọc theo đơn vị của mô hình, chiều dày, toạ độ, mực nước "
           "ngầm, kích thước và chiều dài cọc bằng " + u + ", sức chịu tải của cọc bằng T, dung trọng bằng T/" + u +
           "3, lực dính và mô đun biến dạng bằng T/" + u + "2." + suspicion +
           (suspicion.empty() ? " Hãy kiểm tra các số liệu này trước khi thiết kế móng; lần ghi tới ghi chúng kèm đơn vị."
                              : " Hãy kiểm tra các số liệu này trước khi thiết kế móng; lần ghi tới hỏi trước khi ghi "
                                "chúng kèm đơn vị của mô hình.");
  };
  const auto likely = [](const std::string& why, const std::string& v, const char* factor, const std::string& u) {
    return " Nhưng " + why + ": chiều dày lớp đất và chiều dài cọc có lẽ được ghi bằng " + v + " (1 " + v + " = " +
           factor + " " + u + "); hãy nhập lại các lớp đất và loại cọc bằng " + u + ".";
  };
  const struct {
    double metres;     // metres in one of the numbers of the file
    double deepest;    // the soil's depth, m: 3 m of clay over the rest
    bool piles;        // a pile type 0.4 m, 12 m long
    double pileScale;  // the pile typed in another unit than the soil (0: the soil's)
    int reader;        // the unit of the model it is opened beside
    std::string told;
  } cases[] = {
      // 33 m of soil and 0.4 m piles written in metres: 33 cm, 0.4 cm.
      {1, 33, true, 0, kLengthCm,
       notice("cm", likely("mũi khoan sâu nhất sâu 33 cm, tiết diện cọc 0.4 cm", "m", "100", "cm"))},
      {1, 33, true, 0, kLengthMm,
       notice("mm", likely("mũi khoan sâu nhất sâu 33 mm, tiết diện cọc 0.4 mm", "m", "1000", "mm"))},
      // The pile typed in the cm window (1200 cm, 40 cm) over the metres
      // soil: longer than every borehole, 33 x 100 = 3300 cm holds it.
      {1, 33, true, 100, kLengthCm,
       notice("cm", likely("mũi khoan sâu nhất sâu 33 cm, mọi loại cọc dài hơn mọi mũi khoan (cọc ngắn nhất dài 1200 "
                           "cm, mũi khoan sâu nhất 33 cm)",
                           "m", "100", "cm"))},
      // A profile 150 m deep in metres: 150 cm = 1.5 m could be a shallow
      // profile, but a pile section of 0.4 cm cannot be.
      {1, 150, true, 0, kLengthCm, notice("cm", likely("tiết diện cọc 0.4 cm", "m", "100", "cm"))},
      // 3300 m and 40 m in a metres model: cm gives 33 m and 0.4 m; mm
      // gives 3.3 m and 0.04 m, no pile section.
      {0.01, 33, true, 0, kLengthM,
       notice("m", likely("mũi khoan sâu nhất sâu 3300 m, tiết diện cọc 40 m", "cm", "0.01", "m"))},
      // 25000 mm of soil: in cm 250 m and in mm 25 m are both profiles;
      // the pile of 400 (4 m in cm, 0.4 m in mm) and the nearer depth
      // name mm; without a pile the depth alone does.
      {0.001, 25, true, 0, kLengthM,
       notice("m", likely("mũi khoan sâu nhất sâu 25000 m, tiết diện cọc 400 m", "mm", "0.001", "m"))},
      {0.001, 25, false, 0, kLengthM, notice("m", likely("mũi khoan sâu nhất sâu 25000 m", "mm", "0.001", "m"))},
      {0.001, 33, true, 0, kLengthCm,
       notice("cm", likely("mũi khoan sâu nhất sâu 33000 cm, tiết diện cọc 400 cm", "mm", "0.1", "cm"))},
      // 3300 mm of soil could be a shallow profile; a 40 mm pile cannot.
      {0.01, 33, true, 0, kLengthMm, notice("mm", likely("tiết diện cọc 40 mm", "cm", "10", "mm"))},
      // Numbers that fit the model's unit: told only that they are taken
      // in it.
      {1, 33, true, 0, kLengthM, notice("m", "")},
      {0.01, 33, true, 0, kLengthCm, notice("cm", "")},
      {0.001, 33, true, 0, kLengthMm, notice("mm", "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.metres) + " read as " + std::to_string(c.reader) + ", soil " +
                 std::to_string(c.deepest) + (c.piles ? " with a pile" : ""));
    DbFixture f("soil_no_units");
    const double n = 1 / c.metres, pile = c.pileScale != 0 ? c.pileScale : n;
    f.Table("MuiKhoanCL", kLayerColumns,
            {Row{"MK1", "Sét", 3 * n, " ", 0.4, 1.9, 12.0, 2.5, 900.0, 6.0, 15.0, 0.35, 0.0, 0.0, 2 * n},
             Row{"MK1", "Cát vừa", (c.deepest - 3) * n, "Chặt vừa", 0, 1.8, 30.0, 0.0, 2000.0, 15.0, 80.0, 0.3, 0.0,
                 0.0, 2 * n}});
    f.Table("Coc", kPileColumns,
            c.piles ? std::vector<Row>{Row{"CV-40", "Vuông", 0.4 * pile, 12 * pile, 4, 16.0, "ép", "250#", "AII",
                                           "Nhập", 60.0, 20.0}}
                    : std::vector<Row>{});
    fs::copy_file(f.Path(), database, fs::copy_options::overwrite_existing);
    Model m;  // the opening's reading, as the file menu does it
    m.LengthUnit = static_cast<std::uint8_t>(c.reader);
    m.ForceUnit = kForceT;
    m.ModelPath = (dir / "khung.s2k").string();
    ScopedNoticeRecorder notices;
    ASSERT_EQ(SoilPileDatabaseToRead(m.ModelPath), database);
    ASSERT_TRUE(ReadSoilLayers(m, database));
    ASSERT_TRUE(ReadPiles(m, database, names));
    ASSERT_EQ(m.BoreholeCount(), 1u);
    // Read as written: the numbers are the database's.
    EXPECT_FLOAT_EQ(m.Boreholes[1].Layers[2].Thickness, static_cast<float>((c.deepest - 3) * n));
    if (c.piles) EXPECT_FLOAT_EQ(m.PileTypes[1].Length, static_cast<float>(12 * pile));
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.told});
    // Where another unit is suspected, the save that would stamp the
    // model's units on these numbers asks first.
    EXPECT_EQ(m.ProjectFileAsRead.SoilPileUnreadable, c.told.find(" Nhưng ") != std::string::npos);
  }
  fs::remove_all(dir);
}

// Units the program does not know ("ft", a blank) are told with the words;
// the numbers are taken in the model's units and the next save asks before
// it writes over them.
TEST(SoilPileDatabase, UnitsThatNameNothingAreToldAndTheSaveAsks) {
  for (const auto& [length, force] : {std::pair{"ft", "T"}, std::pair{"m", ""}}) {
    SCOPED_TRACE(std::string(length) + "/" + force);
    DbFixture f("soil_odd_units");
    RecordUnits(f, length, force);
    f.Table("MuiKhoanCL", kLayerColumns, {Granular("MK1", "Cát vừa", "Chặt vừa", 20)});
    f.Table("Coc", kPileColumns, {});
    Model m;
    m.LengthUnit = kLengthM;
    m.ForceUnit = kForceT;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadSoilLayers(m, f.Path()));
    ASSERT_TRUE(ReadPiles(m, f.Path()));
    EXPECT_FLOAT_EQ(m.Boreholes[1].Layers[1].Thickness, 20);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_NE(notices.notices[0].find(" không ghi đơn vị của các số trong đó (bảng DonVi ghi \"" + std::string(length) +
                                      "\", \"" + force + "\"): chúng được đọc theo đơn vị của mô hình"),
              std::string::npos)
        << notices.notices[0];
    EXPECT_TRUE(m.ProjectFileAsRead.SoilPileUnreadable);
  }
}

}  // namespace
}  // namespace zeb
