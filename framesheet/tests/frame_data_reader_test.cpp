#include "framesheet/frame_data_reader.h"

#include <utility>

#include <gtest/gtest.h>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

// Reads lines written into a fresh folder as "<folder>/khung1.slv".
bool ReadLinesAsFrame(const std::string& test, const std::vector<std::string>& lines, FrameSheetRun& run) {
  const fs::path folder = FrameTestFolder(test);
  WriteLines(folder / "khung1.slv", lines);
  run.BaseName = (folder / "khung1").string();
  return ReadFrameDrawingData(run);
}

TEST(FrameDataReader, PortalFixtureFillsEveryField) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  FrameSheetRun run;
  run.BaseName = StripExtension(PortalFixture()).string();
  ASSERT_TRUE(ReadFrameDrawingData(run)) << (notices.notices.empty() ? "" : notices.notices[0]);
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_EQ(run.DataFileName, run.BaseName + ".slv");
  EXPECT_EQ(run.ElevationFileName, run.BaseName + ".dxf");
  EXPECT_EQ(run.ScheduleFileName, run.BaseName + ".tkt");
  EXPECT_EQ(run.ModeWord, "dam");

  ASSERT_EQ(run.FrameBeamCount(), 1);
  const FrameBeamRecord& b = run.FrameBeams[1];
  EXPECT_EQ(b.HeadValues[1], 0);
  EXPECT_EQ(b.HeadValues[2], 6);
  EXPECT_EQ(b.HeadValues[3], 0.3);
  EXPECT_EQ(b.HeadValues[4], 0.6);
  EXPECT_EQ(b.Level, 3.6);
  EXPECT_EQ(std::make_pair(b.X1, b.Z1), std::make_pair(0.0, 3.6));
  EXPECT_EQ(std::make_pair(b.X2, b.Z2), std::make_pair(6.0, 3.6));
  EXPECT_EQ(b.SectionKind, 1);
  EXPECT_EQ(b.SectionDepth, 0.3);  // the first size is the depth
  EXPECT_EQ(b.SectionWidth, 0.6);
  ASSERT_EQ(b.MainBarCount(), 2);
  const FrameBarRow& bottom = b.MainBars[2];  // "2 18 0.150 5.850 3 4"
  EXPECT_EQ(bottom.Mark, 2);
  EXPECT_EQ(bottom.Diameter, 18);
  EXPECT_EQ(bottom.Start, 0.15);
  EXPECT_EQ(bottom.End, 5.85);
  EXPECT_EQ(bottom.Count, 3);
  EXPECT_EQ(bottom.PositionCode, 4);
  ASSERT_EQ(b.ExtraBarCount(), 1);
  EXPECT_EQ(b.ExtraBars[1].Value, 3);
  EXPECT_EQ(b.ExtraBars[1].Diameter, 12);
  ASSERT_EQ(b.StirrupZoneCount(), 3);
  const FrameTieZoneRow& middle = b.StirrupZones[2];  // "4 6 1.500 4.500 200"
  EXPECT_EQ(middle.Mark, 4);
  EXPECT_EQ(middle.Diameter, 6);
  EXPECT_EQ(middle.Start, 1.5);
  EXPECT_EQ(middle.End, 4.5);
  EXPECT_EQ(middle.Spacing, 200);
  ASSERT_EQ(b.SupportCount(), 3);
  // "2.800 3.000 3.200": left face, axis, right face.
  EXPECT_EQ(b.Supports[2].FaceLeft, 2.8);
  EXPECT_EQ(b.Supports[2].AxisX, 3.0);
  EXPECT_EQ(b.Supports[2].FaceRight, 3.2);

  ASSERT_EQ(run.FrameColumnCount(), 2);
  const kclt& c1 = run.FrameColumns[1];
  EXPECT_EQ(c1.X, 0);
  EXPECT_EQ(c1.AxisName, "A");
  ASSERT_EQ(c1.SegmentCount(), 2);
  const FrameColumnSegment& upper = c1.Segments[2];  // "1 0.220 0.250 6.600 7.200 0.025"
  EXPECT_EQ(upper.Kind, 1);
  EXPECT_EQ(upper.Size1, 0.22);
  EXPECT_EQ(upper.Size2, 0.25);
  EXPECT_EQ(upper.UndersideLevel, 6.6);
  EXPECT_EQ(upper.TopLevel, 7.2);
  EXPECT_EQ(upper.Offset, 0.025);
  EXPECT_EQ(c1.Segments[0].TopLevel, 0);  // the ground
  ASSERT_EQ(c1.MainBarCount(), 1);
  EXPECT_EQ(c1.MainBars[1].End, 7.2);
  ASSERT_EQ(c1.TieZoneCount(), 3);
  EXPECT_EQ(c1.TieZones[3].Start, 2.6);
  const kclt& c2 = run.FrameColumns[2];
  EXPECT_EQ(c2.AxisName, "1");
  ASSERT_EQ(c2.SegmentCount(), 1);
  EXPECT_EQ(c2.Segments[1].Kind, 2);  // round: diameter, then 0
  EXPECT_EQ(c2.Segments[1].Size1, 0.3);
  EXPECT_EQ(c2.Segments[1].Size2, 0);
  EXPECT_EQ(c2.MainBarCount(), 0);
  EXPECT_EQ(c2.TieZoneCount(), 0);
}

TEST(FrameDataReader, CountsLineWithBlanksAroundAndBetween) {
  ScopedNoticeRecorder notices;
  FrameSheetRun run;
  ASSERT_TRUE(ReadLinesAsFrame("counts",
                               FrameFile("   3    2  ", {BeamLines(1), BeamLines(2), BeamLines(3), ColumnLines(1),
                                                          ColumnLines(2)}),
                               run));
  EXPECT_EQ(run.FrameBeamCount(), 3);
  EXPECT_EQ(run.FrameColumnCount(), 2);
}

TEST(FrameDataReader, AFrameWithoutColumnsStopsAfterTheLastBeam) {
  ScopedNoticeRecorder notices;
  FrameSheetRun run;
  ASSERT_TRUE(ReadLinesAsFrame("nocolumns", FrameFile("2 0", {BeamLines(1), BeamLines(2)}), run));
  EXPECT_EQ(run.FrameBeamCount(), 2);
  EXPECT_EQ(run.FrameColumnCount(), 0);
  EXPECT_EQ(run.FrameColumns.size(), 1u);  // entry 0 alone
  EXPECT_TRUE(notices.notices.empty());
}

TEST(FrameDataReader, AFrameWithoutBeamsKeepsOnlyEntryZeroAndNoModeWord) {
  FrameSheetRun run;
  ASSERT_TRUE(ReadLinesAsFrame("nobeams", FrameFile("0 1", {ColumnLines(1)}), run));
  EXPECT_EQ(run.FrameBeams.size(), 1u);
  EXPECT_EQ(run.ModeWord, "");
  EXPECT_EQ(run.FrameColumnCount(), 1);
}

TEST(FrameDataReader, ListsLongerThanTheOldTablesAreReadWhole) {
  // The old tables held 50 rows a list and 20 segments a stack.
  FrameSheetRun run;
  ASSERT_TRUE(ReadLinesAsFrame("long", FrameFile("1 1", {BeamLines(1, "1 0.3 0.6", 60), ColumnLines(1, 25)}), run));
  ASSERT_EQ(run.FrameBeams[1].MainBarCount(), 60);
  EXPECT_EQ(run.FrameBeams[1].MainBars[60].Mark, 60);
  ASSERT_EQ(run.FrameColumns[1].SegmentCount(), 25);
  EXPECT_DOUBLE_EQ(run.FrameColumns[1].Segments[25].TopLevel, 90);  // 25 * 3.6
}

// Every position the reader reports, in order.
struct PositionLog : ScopedProgressRecorder {
  void SetPosition(int percent) override {
    ScopedProgressRecorder::SetPosition(percent);
    positions.push_back({lines[1], percent});
  }
  std::vector<std::pair<std::string, int>> positions;
};

TEST(FrameDataReader, ProgressRoundsHalvesToEven) {
  PositionLog log;
  FrameSheetRun run;
  ASSERT_TRUE(ReadLinesAsFrame("progress",
                               FrameFile("4 3", {BeamLines(1), BeamLines(2), BeamLines(3), BeamLines(4),
                                                 ColumnLines(1), ColumnLines(2), ColumnLines(3)}),
                               run));
  // Beams: 5 + 2.5, 5, 7.5, 10 -> 7, 10, 13, 15; columns: 15 + 3.33, 6.67, 10.
  const std::vector<std::pair<std::string, int>> expected = {
      {"Đọc số liệu dầm ", 7},  {"Đọc số liệu dầm ", 10}, {"Đọc số liệu dầm ", 13}, {"Đọc số liệu dầm ", 15},
      {"Đọc số liệu cột ", 18}, {"Đọc số liệu cột ", 22}, {"Đọc số liệu cột ", 25}};
  EXPECT_EQ(log.positions, expected);
}

TEST(FrameDataReader, DamagedFilesStopWithTheFileAndTheLine) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string notice;  // after "Tệp tin <file>"
  };
  std::vector<std::string> badNumber = FrameFile("1 0", {BeamLines(1)});
  badNumber[3] = "dam 3,600";  // line 4
  std::vector<std::string> tab = FrameFile("1 0", {BeamLines(1)});
  tab[4] = "0.000\t3.600 6.000 3.600";  // line 5: a TAB separates nothing
  std::vector<std::string> extra = FrameFile("1 0", {BeamLines(1)});
  extra[7] = "1 16 0.000 6.000 2 1 7";  // line 8: one value too many
  std::vector<std::string> early = FrameFile("2 0", {BeamLines(1)});
  const Case cases[] = {
      {"count without a blank", FrameFile("3", {}), ", dòng 2: thiếu số."},
      {"negative count", FrameFile("-1 0", {}), ", dòng 2: số dầm và số cột không được âm."},
      {"decimal comma", badNumber, ", dòng 4: không đọc được số \"3,600\"."},
      // The TAB is shown, not copied into the message.
      {"tab", tab, ", dòng 5: không đọc được số \"0.000?3.600\"."},
      {"extra value", extra, ", dòng 8: không đọc được số \"1 7\"."},
      {"ends early", early, " kết thúc ở dòng " + std::to_string(early.size()) + ": thiếu số liệu."},
      {"segment kind", FrameFile("0 1", {ColumnLines(1, 1, "3")}),
       ", dòng 5: loại tiết diện cột 3 (chỉ có 1 hoặc 2)."},
      {"integer written as a real", FrameFile("1.0 0", {}), ", dòng 2: không đọc được số \"1.0\"."},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    FrameSheetRun run;
    EXPECT_FALSE(ReadLinesAsFrame("damaged", c.lines, run)) << c.what;
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Tệp tin " + run.DataFileName + c.notice}) << c.what;
  }
}

// One beam (lines 3..17) and one column stack (lines 18..24), each line
// replaceable: a number the drawing cannot hold stops the reading at its
// line, with the number's name and the range it must lie in.
TEST(FrameDataReader, NumbersTheDrawingCannotHoldStopWithTheFileTheLineAndTheRange) {
  struct Case {
    std::size_t line;  // 1-based
    std::string text;
    std::string notice;  // after "Tệp tin <file>, dòng <line>: "
  } const cases[] = {
      {2, "123456789 1", "số dầm 123456789 nằm ngoài khoảng 0 .. 1000000."},
      {2, "1 123456789", "số cột 123456789 nằm ngoài khoảng 0 .. 1000000."},
      {4, "dam 1e31", "cao độ 1E31 nằm ngoài khoảng -1000 .. 1000."},
      {5, "0.000 3.600 1e31 3.600", "tọa độ 1E31 nằm ngoài khoảng -1000 .. 1000."},
      {6, "1 0.000 0.600", "chiều cao dầm 0 nằm ngoài khoảng 0.001 .. 10."},
      {6, "1 0.300 -0.600", "bề rộng dầm -0.6 nằm ngoài khoảng 0.001 .. 10."},
      {7, "tcl 123456789", "số dòng 123456789 nằm ngoài khoảng -1000000 .. 1000000."},
      {8, "-1 16 0.000 6.000 2 1", "số hiệu -1 nằm ngoài khoảng 0 .. 1000000."},
      {8, "1 -16 0.000 6.000 2 1", "đường kính -16 nằm ngoài khoảng 1 .. 100."},
      {8, "1 0 0.000 6.000 2 1", "đường kính 0 nằm ngoài khoảng 1 .. 100."},
      // The beam runs 0 .. 6: a bar may stray as far again past either end.
      {8, "1 16 -6.5 6.000 2 1", "điểm đầu -6.5 nằm ngoài khoảng -6 .. 12."},
      {8, "1 16 0.000 1e31 2 1", "điểm cuối 1E31 nằm ngoài khoảng -6 .. 12."},
      {8, "1 16 0.000 6.000 123456789 1", "số thanh 123456789 nằm ngoài khoảng 1 .. 703."},
      {8, "1 16 0.000 6.000 -2 1", "số thanh -2 nằm ngoài khoảng 1 .. 703."},
      // "0Ø16", and more bars than the 0.3 × 0.6 beam holds: each bar takes
      // at least the square of its diameter, 0.18 / 0.016² = 703.1.
      {8, "1 16 0.000 6.000 0 1", "số thanh 0 nằm ngoài khoảng 1 .. 703."},
      {8, "1 16 0.000 6.000 704 1", "số thanh 704 nằm ngoài khoảng 1 .. 703."},
      {8, "1 16 0.000 6.000 999999 1", "số thanh 999999 nằm ngoài khoảng 1 .. 703."},
      // A bar or a zone ending before it starts would be drawn backwards.
      {8, "1 16 4.000 3.000 2 1", "điểm cuối 3 nằm trước điểm đầu 4."},
      {11, "4 6 1.500 0.000 100", "điểm cuối 0 nằm trước điểm đầu 1.5."},
      // A beam section of a kind without sizes would be drawn 0 deep.
      {6, "2 0.300 0.600", "loại tiết diện dầm 2 (chỉ có 1)."},
      {6, "0", "loại tiết diện dầm 0 (chỉ có 1)."},
      {8, "1 16 0.000 6.000 2 5", "vị trí 5 nằm ngoài khoảng 1 .. 4."},
      {8, "1 16 0.000 6.000 2 0", "vị trí 0 nằm ngoài khoảng 1 .. 4."},
      {11, "4 6 -8.000 1.500 100", "điểm đầu -8 nằm ngoài khoảng -6 .. 12."},
      {12, "4 6 1.500 4.500 0", "bước đai 0 nằm ngoài khoảng 1 .. 1000."},
      {12, "4 6 1.500 4.500 1001", "bước đai 1001 nằm ngoài khoảng 1 .. 1000."},
      {13, "4 101 4.500 6.000 100", "đường kính 101 nằm ngoài khoảng 1 .. 100."},
      {15, "-0.110 -50.000 0.110", "trục cột -50 nằm ngoài khoảng -6 .. 12."},
      {16, "5.890 6.000 16.110", "mép cột 16.11 nằm ngoài khoảng -6 .. 12."},
      {19, "Cot1 1e31 A 1", "tọa độ 1E31 nằm ngoài khoảng -1000 .. 1000."},
      {19, "Cot1 0.000 A 123456789", "số đoạn 123456789 nằm ngoài khoảng -1000000 .. 1000000."},
      {20, "1 -0.220 0.300 3.000 3.600 0", "kích thước cột -0.22 nằm ngoài khoảng 0.001 .. 10."},
      {20, "1 0.220 0 3.000 3.600 0", "kích thước cột 0 nằm ngoài khoảng 0.001 .. 10."},
      {20, "2 0.300 -1 3.000 3.600 0", "kích thước cột -1 nằm ngoài khoảng 0 .. 10."},
      {20, "1 0.220 0.300 3.000 3600 0", "cao độ 3600 nằm ngoài khoảng -1000 .. 1000."},
      {20, "1 0.220 0.300 3.000 3.600 25", "độ lệch tâm 25 nằm ngoài khoảng -10 .. 10."},
      // The stack stands from the ground to 3.6.
      {22, "5 16 0.000 360.000 4 1", "điểm cuối 360 nằm ngoài khoảng -3.6 .. 7.2."},
      // A column row stands on the faces the frame cuts across (1, 2) or
      // on those along it (4, 5); 3 names no place in a column.
      {22, "5 16 0.000 3.600 4 3", "vị trí 3 không dùng cho thép cột (chỉ 1, 2, 4 hoặc 5)."},
      {22, "5 16 0.000 3.600 4 6", "vị trí 6 nằm ngoài khoảng 1 .. 5."},
      // The 0.22 × 0.3 column holds 0.066 / 0.016² = 257.8 bars of 16 mm.
      {22, "5 16 0.000 3.600 999999 1", "số thanh 999999 nằm ngoài khoảng 1 .. 257."},
      {22, "5 16 0.000 3.600 0 1", "số thanh 0 nằm ngoài khoảng 1 .. 257."},
      {22, "5 16 3.600 0.000 4 1", "điểm cuối 0 nằm trước điểm đầu 3.6."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
    std::vector<std::string> lines = FrameFile("1 1", {BeamLines(1), ColumnLines(1)});
    ASSERT_EQ(lines[19], "1 0.220 0.300 3.000000 3.600000 0");
    lines[c.line - 1] = c.text;
    ScopedNoticeRecorder notices;
    FrameSheetRun run;
    EXPECT_FALSE(ReadLinesAsFrame("range", lines, run));
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Tệp tin " + run.DataFileName + ", dòng " +
                                                        std::to_string(c.line) + ": " + c.notice});
  }
}

// A data file of random bytes is named in the message, not copied into it:
// printable ASCII stays, every other byte is shown as "?", and a long token
// is cut after 40 characters.
TEST(FrameDataReader, BytesThatAreNoTextAreShownReadably) {
  struct Case {
    std::size_t line;
    std::string text;
    std::string notice;
  } const cases[] = {
      {2, "\xff\x01\xfe\x80 1", "không đọc được số \"????\"."},
      {2, std::string(50, '\xc3') + " 1", "không đọc được số \"" + std::string(40, '?') + "...\"."},
      {19, "Cot1 0.000 A\x1b[2J 1", "tên trục \"A?[2J\" không đọc được."},
      {19, "Cot1 0.000 \xff\xfe 1", "tên trục \"??\" không đọc được."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = FrameFile("1 1", {BeamLines(1), ColumnLines(1)});
    lines[c.line - 1] = c.text;
    ScopedNoticeRecorder notices;
    FrameSheetRun run;
    EXPECT_FALSE(ReadLinesAsFrame("bytes", lines, run)) << c.line;
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Tệp tin " + run.DataFileName + ", dòng " +
                                                        std::to_string(c.line) + ": " + c.notice});
  }
  // An axis named in Vietnamese is text.
  std::vector<std::string> lines = FrameFile("1 1", {BeamLines(1), ColumnLines(1)});
  lines[18] = "Cot1 0.000 Trục-Á 1";
  FrameSheetRun run;
  ASSERT_TRUE(ReadLinesAsFrame("vietnamese_axis", lines, run));
  EXPECT_EQ(run.FrameColumns[1].AxisName, "Trục-Á");
}

TEST(FrameDataReader, AMissingFileIsReported) {
  ScopedNoticeRecorder notices;
  FrameSheetRun run;
  run.BaseName = (FrameTestFolder("missing") / "none").string();
  EXPECT_FALSE(ReadFrameDrawingData(run));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không mở được tệp tin " + run.BaseName + ".slv"});
}

}  // namespace
}  // namespace zeb
