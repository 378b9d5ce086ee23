/*
 * Each test writes joint, connectivity, section and assignment tables, reads the joints and then
 * the shells from one open database, and checks corners, thicknesses and notices. Shell corners
 * are kept as indices into the node table, so the joints have to be in the model before the
 * shells. Thickness reaches a shell in two steps, from its area to a section name and from that
 * name to the section's values. ReadShellsSwitch is set before the reading and comes back cleared
 * when one of the three shell tables is missing.
 */
#include <gtest/gtest.h>

#include "core/notice.h"
#include "import/sap2000_db.h"
#include "import/tests/db_fixture.h"

namespace zeb {
namespace {

using testing::DbFixture;
using testing::Row;
using db::Param;

// CoordSys and CoordType are left out; the joints are read without them.
const std::vector<std::string> kJointColumns = {"Joint", "GlobalX", "GlobalY", "GlobalZ"};
// NumJoints decides the corner count, since a triangle's row still has a Joint4 cell, either
// repeating a joint or empty.
const std::vector<std::string> kAreaColumns = {"Area", "NumJoints", "Joint1", "Joint2", "Joint3", "Joint4"};
const std::vector<std::string> kSectionColumns = {"Section", "Material", "AreaType", "Thickness", "BendThick"};

// Puts the joints at x = 0, 1, 2 and so on in the order given, so a joint's index follows its
// place in the list and not its number.
std::vector<Row> Joints(std::initializer_list<int> numbers) {
  std::vector<Row> rows;
  double x = 0;
  for (int n : numbers) rows.push_back(Row{n, x++, 0.0, 0.0});
  return rows;
}

// The result is that of the shell reader alone; a failed joint reading shows only through the
// shells.
bool ReadShells(DbFixture& f, Model& model) {
  auto database = f.Open();
  ReadSap2000V9Joints(*database, model);
  return ReadSap2000DbShells(*database, model);
}

TEST(ReadSap2000DbShells, CornersThicknessesAndAssignmentsByShellNumber) {
  DbFixture f("shells");
  // Numbers 5 to 8 get indices 1 to 4, so number and index cannot be confused: shell 3 names 6, 7,
  // 8 and is expected with corners 2, 3, 4.
  f.Table("Joint Coordinates", kJointColumns, Joints({5, 6, 7, 8}));
  f.Table("Connectivity - Area", kAreaColumns,
          {Row{1, 4, 5, 6, 7, 8}, Row{2, 3, 5, 6, 7, 7}, Row{3, 3, 6, 7, 8, Param()}});
  // WALL25 has two different thicknesses, which would show the two columns being swapped.
  f.Table("Area Section Properties", kSectionColumns,
          {Row{"SLAB20", "CONC", "Shell", 0.2, 0.2}, Row{"WALL25", "CONC", "Shell", 0.25, 0.22}});
  // Listed in another order than the connectivity, one area without a section.
  f.Table("Area Section Assignments", {"Area", "Section"},
          {Row{3, "WALL25"}, Row{1, "SLAB20"}, Row{2, Param()}, Row{9, "SLAB20"}});
  Model model;
  model.ReadShellsSwitch = true;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadShells(f, model));
  // Neither area 2 without a section nor area 9, which the connectivity lacks, is worth a notice.
  EXPECT_TRUE(notices.notices.empty());
  ASSERT_EQ(model.ShellCount(), 3u);
  struct Expect {
    std::uint32_t number;
    int corners;
    // Entry 0 is unused, and a triangle's fourth corner is 0 even where its row repeats a joint,
    // as shell 2 does with 7.
    std::array<std::uint32_t, 5> at;
    float thickness, bending;
  } expected[] = {{1, 4, {0, 1, 2, 3, 4}, 0.2f, 0.2f},
                  {2, 3, {0, 1, 2, 3, 0}, 0.0f, 0.0f},
                  {3, 3, {0, 2, 3, 4, 0}, 0.25f, 0.22f}};
  for (std::size_t i = 0; i < 3; ++i) {
    const KShell& s = model.Shells[i + 1];
    EXPECT_EQ(s.Number, expected[i].number);
    EXPECT_EQ(s.CornerCount, expected[i].corners);
    EXPECT_EQ(s.Corners, expected[i].at) << i;
    EXPECT_FLOAT_EQ(s.Thickness, expected[i].thickness) << i;
    EXPECT_FLOAT_EQ(s.BendingThickness, expected[i].bending) << i;
  }
  EXPECT_TRUE(model.ReadShellsSwitch);
}

// Shell 2 names joint 99, which the joint table lacks (its row deleted):
// the reading ends there as before, shell 1 kept, but no longer without a
// word: shell 2, the joint and the one shell after it are told. Before,
// shells 2 and 3 were gone and nothing said so.
TEST(ReadSap2000DbShells, AJointThatIsNotInTheModelEndsTheReading) {
  DbFixture f("shells_joint99");
  f.Table("Joint Coordinates", kJointColumns, Joints({1, 2, 3, 4}));
  // Shell 3 has only known joints, yet it is lost because it comes after shell 2; the notice
  // counts it.
  f.Table("Connectivity - Area", kAreaColumns, {Row{1, 4, 1, 2, 3, 4}, Row{2, 4, 1, 2, 99, 4}, Row{3, 3, 1, 2, 3, 3}});
  f.Table("Area Section Properties", kSectionColumns, {Row{"S", "CONC", "Shell", 0.1, 0.1}});
  f.Table("Area Section Assignments", {"Area", "Section"}, {Row{1, "S"}});
  Model model;
  model.ReadShellsSwitch = true;
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(ReadShells(f, model));
  EXPECT_EQ(notices.notices, std::vector<std::string>{
                                 "Bảng Connectivity - Area: phần tử 2 nối nút 99, không có trong bảng Joint "
                                 "Coordinates; phần tử này và 1 phần tử sau nó không được đọc."});
  ASSERT_EQ(model.ShellCount(), 1u);
  // The sections and assignments are still read after the connectivity broke off.
  EXPECT_FLOAT_EQ(model.Shells[1].Thickness, 0.1f);
}

TEST(ReadSap2000DbShells, MissingTablesClearTheSwitch) {
  struct Case {
    const char* dropped;
    const char* notice;
    // Without the connectivity there are no shells; without either of the other two tables the
    // shell keeps its corners and has no thickness.
    std::size_t shells;
  } cases[] = {
      {"Connectivity - Area", "Chưa xuất bảng Connectivity - Area ra MDB.", 0},
      {"Area Section Properties", "Chưa xuất bảng Area Section Properties ra MDB.", 1},
      {"Area Section Assignments", "Chưa xuất bảng Area Section Assignments ra MDB.", 1},
  };
  int i = 0;
  for (const Case& c : cases) {
    DbFixture f("shells_missing" + std::to_string(i++));
    f.Table("Joint Coordinates", kJointColumns, Joints({1, 2, 3}));
    auto add = [&](const char* name, const std::vector<std::string>& cols, const std::vector<Row>& rows) {
      // Leaves out just the table under test, so the one notice can only be about that table.
      if (std::string(name) != c.dropped) f.Table(name, cols, rows);
    };
    add("Connectivity - Area", kAreaColumns, {Row{1, 3, 1, 2, 3, 3}});
    add("Area Section Properties", kSectionColumns, {Row{"S", "CONC", "Shell", 0.1, 0.1}});
    add("Area Section Assignments", {"Area", "Section"}, {Row{1, "S"}});
    Model model;
    model.ReadShellsSwitch = true;
    ScopedNoticeRecorder notices;
    // The result stays true with a table missing; the cleared switch and the notice carry the
    // failure.
    EXPECT_TRUE(ReadShells(f, model));
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.notice});
    EXPECT_FALSE(model.ReadShellsSwitch);
    ASSERT_EQ(model.ShellCount(), c.shells);
    // Shells[1] exists only in the cases that keep a shell.
    if (c.shells) {
      EXPECT_FLOAT_EQ(model.Shells[1].Thickness, 0.0f);
    }
  }
}

}  // namespace
}  // namespace zeb
