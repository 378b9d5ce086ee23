#include "project/soil_pile_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "core/files.h"
#include "core/materials.h"
#include "core/notice.h"
#include "import/tests/db_fixture.h"
#include "project/access_export.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using db::Param;
using testing::DbFixture;
using testing::Row;

const std::vector<std::string> kLayerColumns = {"MuiKhoan", "TenDat", "DayLop", "TrangThai", "DoSet",
                                                "Gamma",    "Phi",    "C",      "E0",        "N30",
                                                "qc",       "Muy",    "X",      "Y",         "MNN"};
const std::vector<std::string> kPileColumns = {"Ten", "TietDien", "KichThuoc", "ChieuDai", "SoThanh", "DuongKinh",
                                               "ThiCong", "Mac", "NhomThep", "PhuongPhap", "SucChiuNen",
                                               "SucChiuNho"};

// A granular and a cohesive row of a borehole; `tag` marks the values.
Row Granular(const char* borehole, const char* kind, const char* state, double tag) {
  return Row{borehole, kind, tag, state, 0, 1.8, 30.0, 0.0, 2000.0, 15.0, 80.0, 0.3, 10.0, 20.0, tag + 0.5};
}
Row Cohesive(const char* borehole, const char* kind, double consistency, double tag) {
  return Row{borehole, kind, tag, " ", consistency, 1.9, 12.0, 2.5, 900.0, 6.0, 15.0, 0.35, 10.0, 20.0, tag + 0.5};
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
  EXPECT_TRUE(notices.notices.empty());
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
  // An unknown soil name keeps the class and name before; an empty friction
  // angle keeps it and the values after it.
  EXPECT_EQ(a.Layers[3].SoilName, 2);
  EXPECT_FLOAT_EQ(a.Layers[3].LiquidityIndex, 0.6f);
  EXPECT_FLOAT_EQ(a.Layers[3].UnitWeight, 1.7f);
  EXPECT_FLOAT_EQ(a.Layers[3].FrictionAngle, 12);
  EXPECT_FLOAT_EQ(a.Layers[3].Cohesion, 2.5f);
  EXPECT_EQ(m.Boreholes[2].Layers[1].Density, 1);  // an unknown state keeps the one before
  EXPECT_EQ(m.Boreholes[2].LayerCount(), 1u);      // the row without a name adds nothing
  EXPECT_EQ(m.Boreholes[3].Layers[1].Density, 2);
}

TEST(SoilPileDatabase, PileTypesWithTheirNamedCodes) {
  DbFixture f("piles");
  f.Table("Coc", kPileColumns,
          {Row{"CV-30", "Vuông", 0.3, 12.0, 4, 16.0, "Đóng", "250#", "AIII", "SPT", 60.0, 20.0},
           Row{"CT-60", "Tròn", 0.6, 30.0, 12, 20.0, "khoan", "M999", "XX", "?", 250.0, 80.0},
           Row{"CT-80", "Tròn", 0.8, 35.0, 14, 22.0, "Nhồi", "300#", "AIII", "Nhập", 400.0, 100.0}});
  const fs::path path = Place(f, "khung");
  EngineeringTables tables;
  HandleConcrete5574Table(tables, kTableDefaults);
  HandleRebarTable(tables, kTableDefaults);
  Model m;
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
  f.Table("Coc", kPileColumns,
          {Row{"CV-30", "Vuông", 0.3, 12.0, 4, 16.0, "Đóng", "250#", "AII", "SPT", 60.0, 20.0},
           Row{"CV-35", "Vuông", 0.35, Param(), 4, 16.0, "Đóng", "250#", "AII", "SPT", 60.0, 20.0},
           Row{"CV-40", "Vuông", 0.4, 12.0, 4, 16.0, "Đóng", "250#", "AII", "SPT", 60.0, 20.0}});
  const fs::path path = Place(f, "khung2");
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(ReadSoilLayers(m, path));  // no MuiKhoanCL: nothing said
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_TRUE(ReadPiles(m, path));
  EXPECT_EQ(m.PileTypeCount(), 1u);  // the reading stops at the empty length
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Số liệu không đọc được ở bản ghi 2 của bảng Coc trong tệp tin " +
                                     path.string() + "."});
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

}  // namespace
}  // namespace zeb
