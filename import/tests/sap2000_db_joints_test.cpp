/*
 * Each test writes a small database through DbFixture, runs a joint reader or the grid line reader
 * on its path and checks the model, the notices and sometimes the progress text. The joint readers
 * fill the node table and make grid lines from the joints' coordinates; the grid line reader then
 * only labels those lines, so joints have to be read first. Nodes and grid lines are counted from
 * 1, entry 0 being unused. The recorders stand before the reading so that they catch what it says.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/notice.h"
#include "core/progress.h"
#include "import/sap2000_db.h"
#include "import/tests/db_fixture.h"

namespace zeb {
namespace {

using testing::DbFixture;
using testing::Row;
using db::Param;

// The order matches the six values of a Joint() row; a change to one needs the same change to the
// other.
const std::vector<std::string> kJointColumns = {"Joint", "CoordSys", "CoordType", "GlobalX", "GlobalY", "GlobalZ"};

// The name is a Param so that a test can give a number or a text such as "X3". Joint(2, 1) is
// joint 2 at (1, 0, 0).
Row Joint(Param name, double x, double y = 0, double z = 0) { return Row{name, "GLOBAL", "Cartesian", x, y, z}; }

// Starts at 1 to leave out the unused entry 0; an empty list gives an empty result.
std::vector<float> Coordinates(const std::vector<Kluoi>& lines) {
  std::vector<float> c;
  for (std::size_t i = 1; i < lines.size(); ++i) c.push_back(lines[i].Coordinate);
  return c;
}

TEST(ReadSap2000Joints, KeepTableOrderAndMakeGridLinesFromCoordinates) {
  DbFixture f("joints_order");
  f.Table("Joint Coordinates", kJointColumns,
          {Joint(10, 0, 0, 0), Joint(2, 6, 0, 3.5), Joint(7, 6.0005, 4, 3.5), Joint(4, 5.999, 4, 7)});
  Model model;
  // A line left from before, at 99: the expected X list below lacks it, so the reading replaces
  // old lines rather than adding to them.
  model.GridLinesX = {Kluoi{}, Kluoi{"OLD", 99}};
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadSap2000V8Joints(f.Path(), model));
  EXPECT_TRUE(notices.notices.empty());
  ASSERT_EQ(model.NodeCount(), 4u);
  // Row order, not sorted: joint 10 stays first, and a node's index says nothing of its number.
  const std::uint32_t numbers[] = {10, 2, 7, 4};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(model.Nodes[i + 1].Number, numbers[i]);
  // The node keeps its own 6.0005 although it shares the grid line at 6; merging touches only the
  // lines.
  EXPECT_FLOAT_EQ(model.Nodes[3].X, 6.0005f);
  EXPECT_FLOAT_EQ(model.Nodes[4].Z, 7.0f);
  // The largest number, which stands in the first row here, not the last one read (4).
  EXPECT_EQ(model.MaxNodeNumber, 10);
  // 6.0005 is within 0.001 of 6; 5.999 is not (strictly closer only).
  EXPECT_EQ(Coordinates(model.GridLinesX), (std::vector<float>{0, 6, 5.999f}));
  EXPECT_EQ(Coordinates(model.GridLinesY), (std::vector<float>{0, 4}));
  EXPECT_EQ(Coordinates(model.GridLinesZ), (std::vector<float>{0, 3.5f, 7}));
  EXPECT_EQ(model.GridLinesX[1].Label, "");
  EXPECT_EQ(progress.lines[2], "Tổng số nút: 4");
  EXPECT_NE(std::find(progress.history.begin(), progress.history.end(), "Đọc toạ độ nút 7"), progress.history.end());
}

// Only the name is bad in this row. V9 drops the row and goes on, where V8 stops at the same name
// (see the next test).
TEST(ReadSap2000Joints, V9PassesOverAJointNameThatIsNoNumberAndSaysSo) {
  DbFixture f("joints_v9_bad");
  f.Table("Joint Coordinates", kJointColumns, {Joint(1, 0), Joint(2, 1), Joint("X3", 2), Joint(4, 3)});
  Model model;
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(ReadSap2000V9Joints(f.Path(), model));
  ASSERT_EQ(model.NodeCount(), 3u);
  EXPECT_EQ(model.Nodes[2].Number, 2u);
  // The joints after the dropped row close up: joint 4, from row 4, takes index 3 and leaves no
  // empty node. Its X of 3 below shows that it did not inherit X3's 2.
  EXPECT_EQ(model.Nodes[3].Number, 4u);
  EXPECT_FLOAT_EQ(model.Nodes[3].X, 3.0f);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Sai tên nút X3 (bảng Joint Coordinates, dòng 3): nút này không được đọc.");
  // Joint 2 is found once, at its own coordinates.
  EXPECT_EQ(FindNodeIndex(model, 2).index, 2u);
}

TEST(ReadSap2000Joints, AValueThatDoesNotConvertStopsTheReadingWithWhereItIs) {
  struct Case {
    // Picks the reader: an unreadable name is tried with V8, as V9 would pass over it, while a bad
    // coordinate stops V9 too.
    bool v9;
    Row bad;
    const char* notice;
  } cases[] = {
      {false, Joint("X3", 2), "Sai kiểu dữ liệu: bảng Joint Coordinates, dòng 2, cột Joint, giá trị \"X3\". Dừng đọc bảng này."},
      {false, Joint(-3, 2), "Sai kiểu dữ liệu: bảng Joint Coordinates, dòng 2, cột Joint, giá trị \"-3\". Dừng đọc bảng này."},
      {true, Row{3, "GLOBAL", "Cartesian", 1.0, "1,5", 0.0},
       "Sai kiểu dữ liệu: bảng Joint Coordinates, dòng 2, cột GlobalY, giá trị \"1,5\". Dừng đọc bảng này."},
      {false, Row{3, "GLOBAL", "Cartesian", 1.0, 2.0, Param()},
       "Sai kiểu dữ liệu: bảng Joint Coordinates, dòng 2, cột GlobalZ, giá trị \"(trống)\". Dừng đọc bảng này."},
  };
  int i = 0;
  for (const Case& c : cases) {
    DbFixture f("joints_bad" + std::to_string(i++));
    // The bad row stands between two good ones, so a count of 1 shows both that joint 1 is kept
    // and that joint 5 is not reached.
    f.Table("Joint Coordinates", kJointColumns, {Joint(1, 0), c.bad, Joint(5, 3)});
    Model model;
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(c.v9 ? ReadSap2000V9Joints(f.Path(), model) : ReadSap2000V8Joints(f.Path(), model));
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.notice});
    EXPECT_EQ(model.NodeCount(), 1u);  // what was read stays
  }
}

TEST(ReadSap2000Joints, AValueBeyondSinglePrecisionIsRefusedLikeOneThatDoesNotConvert) {
  // Both are valid doubles but exceed the largest float, about 3.4e38, so storing them as
  // coordinates would overflow. The two signs check both ends of the range.
  for (double bad : {1e300, -1e39}) {
    SCOPED_TRACE(bad);
    DbFixture f(bad > 0 ? "joints_huge" : "joints_huge_negative");
    f.Table("Joint Coordinates", kJointColumns, {Joint(1, 0), Joint(3, 1.0, bad), Joint(5, 3)});
    Model model;
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(ReadSap2000V9Joints(f.Path(), model));
    ASSERT_EQ(notices.notices.size(), 1u);
    const std::string head = "Sai kiểu dữ liệu: bảng Joint Coordinates, dòng 2, cột GlobalY, giá trị ";
    // Only the text before the value is compared, which leaves open how the huge number is
    // printed.
    EXPECT_EQ(notices.notices[0].substr(0, head.size()), head);
    EXPECT_EQ(model.NodeCount(), 1u);
  }
}

TEST(ReadSap2000Joints, MissingTableLeavesNoJoints) {
  DbFixture f("joints_missing");
  // The database exists and holds another table, so the failure comes from the missing joint table
  // and not from a file that cannot be opened.
  f.Table("Grid Lines", {"CoordSys"}, {Row{"GLOBAL"}});
  Model model;
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(ReadSap2000V9Joints(f.Path(), model));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Chưa bảng dữ liệu Joint Coordinates ra MDB."});
  EXPECT_EQ(model.NodeCount(), 0u);
}

TEST(ReadSap2000Joints, TheFiveHundredAndFirstJointGrowsTheTableOnce) {
  std::vector<Row> rows;
  // X runs from 0.5 to 250.5 in steps of 0.5, far wider than the 0.001 within which coordinates
  // share a grid line.
  for (int i = 1; i <= 501; ++i) rows.push_back(Joint(i, i * 0.5));
  DbFixture f("joints_501");
  f.Table("Joint Coordinates", kJointColumns, rows);
  Model model;
  ScopedProgressRecorder progress;
  ASSERT_TRUE(ReadSap2000V8Joints(f.Path(), model));
  EXPECT_EQ(model.NodeCount(), 501u);
  // 501 joints and the unused entry 0, with no spare entries left after the growth.
  EXPECT_EQ(model.Nodes.size(), 502u);
  EXPECT_EQ(std::count(progress.history.begin(), progress.history.end(), "Đang cấp phát vùng nhớ. Xin vui lòng chờ. "),
            1);
}

TEST(ReadSap2000GridLines, LabelsGlobalXAndYLinesWithinTolerance) {
  DbFixture f("grid");
  // Makes the lines to be labelled: X at 0 and 6, Y at 0 and 8, Z at 0 and 3.
  f.Table("Joint Coordinates", kJointColumns, {Joint(1, 0, 0, 0), Joint(2, 6, 8, 3)});
  f.Table("Grid Lines", {"CoordSys", "AxisDir", "GridID", "XRYZCoord", "LineType"},
          {Row{"GLOBAL", "X", "A", 6.000005, "Primary"},   // within 0.00001 of 6
           Row{"GLOBAL", "X", "B", 0.00002, "Primary"},    // too far from 0
           Row{"LOCAL1", "X", "C", 0.0, "Primary"},        // another system
           Row{"GLOBAL", "Y", "", 0.0, "Primary"},         // no label
           Row{"GLOBAL", "Z", "Z1", 3.0, "Primary"},       // storey levels keep no label
           Row{"GLOBAL", "Y", Param(), 8.0, "Primary"},    // no text: the label before stays
           Row{"GLOBAL", "Y", "1", 0.0, "Primary"}});
  Model model;
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadSap2000V9Joints(f.Path(), model));
  ASSERT_TRUE(ReadSap2000GridLines(f.Path(), model));
  EXPECT_TRUE(notices.notices.empty());
  ASSERT_EQ(model.GridCountX(), 2u);
  // B misses this line by 0.00002, twice the tolerance, and C lies right on it but belongs to
  // LOCAL1.
  EXPECT_EQ(model.GridLinesX[1].Label, "");
  EXPECT_EQ(model.GridLinesX[2].Label, "A");
  EXPECT_EQ(model.GridLinesY[1].Label, "1");
  // The label carries over from row to row: the Z row sets "Z1" without using it, and the next
  // row, Y at 8 with no text, takes it. A reader that skipped Z rows before reading their label
  // would fail here.
  EXPECT_EQ(model.GridLinesY[2].Label, "Z1");
  EXPECT_EQ(model.GridLinesZ[2].Label, "");
  EXPECT_EQ(model.GridCountY(), 2u);  // never adds a line
  EXPECT_EQ(progress.position, 100);
  EXPECT_EQ(progress.lines[3], "Đọc lưới: 1");
}

// Unlike a missing joint table, a missing grid table is no error: the result is true and nothing
// is told.
TEST(ReadSap2000GridLines, MissingOrEmptyTableChangesNothingSilently) {
  for (bool empty : {false, true}) {
    DbFixture f(empty ? "grid_empty" : "grid_missing");
    f.Table("Joint Coordinates", kJointColumns, {Joint(1, 0)});
    if (empty) f.Table("Grid Lines", {"CoordSys", "AxisDir", "GridID", "XRYZCoord"}, {});
    Model model;
    ScopedNoticeRecorder notices;
    // Gives the single X line at 0 whose label is checked at the end.
    ReadSap2000V9Joints(f.Path(), model);
    EXPECT_TRUE(ReadSap2000GridLines(f.Path(), model));
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_EQ(model.GridLinesX[1].Label, "");
  }
}

}  // namespace
}  // namespace zeb
