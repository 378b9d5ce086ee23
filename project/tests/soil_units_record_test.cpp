// A units record that does not say one thing (two rows naming different
// units, as a database put together by hand may hold) scales nothing: the
// numbers are taken in the model's units, the engineer is told, and the
// next save asks before it writes over them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/notice.h"
#include "import/tests/db_fixture.h"
#include "project/tests/soil_pile_columns.h"
#include "project/soil_pile_database.h"

namespace zeb {
namespace {

using testing::DbFixture;
using testing::Row;

using testing::kLayerColumns;
using testing::kPileColumns;

TEST(SoilUnitsRecord, RowsThatNameDifferentUnitsScaleNothingAndAreTold) {
  const struct {
    std::vector<Row> rows;
    float thickness, capacity;  // as the model in cm and kG reads them
    bool told;
  } cases[] = {
      // One row of metres and tonnes: 20 m = 2000 cm, 30 T = 30000 kG.
      {{Row{"m", "T"}}, 2000, 30000, false},
      // The same row twice says one thing.
      {{Row{"m", "T"}, Row{"m", "T"}}, 2000, 30000, false},
      // Metres and tonnes, then the model's own: which one the numbers are
      // in cannot be known; before, the first row made 20 into 2000 cm and
      // 30 into 30000 kG without a word.
      {{Row{"m", "T"}, Row{"cm", "kG"}}, 20, 30, true},
      {{Row{"cm", "kG"}, Row{"m", "kN"}}, 20, 30, true},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(i);
    DbFixture f("units_record" + std::to_string(i++));
    f.Table("DonVi", {"ChieuDai", "Luc"}, c.rows);
    f.Table("MuiKhoanCL", kLayerColumns,
            {Row{"MK1", "Cát vừa", 20.0, "Chặt vừa", 0, 1.8, 30.0, 0.0, 2000.0, 15.0, 80.0, 0.3, 0.0, 0.0, 2.0}});
    f.Table("Coc", kPileColumns,
            {Row{"CV-30", "Vuông", 0.3, 12.0, 4, 16.0, "ép", "250#", "AII", "Nhập", 30.0, 10.0}});
    Model m;
    m.LengthUnit = kLengthCm;
    m.ForceUnit = kForceKg;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadSoilLayers(m, f.Path()));
    ASSERT_TRUE(ReadPiles(m, f.Path()));
    ASSERT_EQ(m.BoreholeCount(), 1u);
    ASSERT_EQ(m.PileTypeCount(), 1u);
    EXPECT_FLOAT_EQ(m.Boreholes[1].Layers[1].Thickness, c.thickness);
    EXPECT_FLOAT_EQ(m.PileTypes[1].CompressionCapacity, c.capacity);
    EXPECT_EQ(m.ProjectFileAsRead.SoilPileUnreadable, c.told);
    if (c.told) {
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_NE(notices.notices[0].find("không ghi đơn vị của các số trong đó (bảng DonVi ghi "), std::string::npos)
          << notices.notices[0];
    } else {
      EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    }
  }
}

}  // namespace
}  // namespace zeb
