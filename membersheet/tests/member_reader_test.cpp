#include "membersheet/member_reader.h"

#include <gtest/gtest.h>

#include "core/notice.h"
#include "membersheet/tests/member_test_files.h"

namespace zeb {
namespace {

// A span line as the main program writes it: x1 z1 x2 z2 Wl Wr 0 b h, then
// five blanks and the four slab values.
std::string Span(const std::string& x1z1x2z2) {
  return x1z1x2z2 + "     0.300     0.300         0     0.220     0.500        0.100   0.080   0.120   0.100";
}

// A beam of `spans` spans 6 m long at level 3.6, no bars, "TRUCKT 0".
std::vector<std::string> Beam(const std::string& name, int spans) {
  std::vector<std::string> l = {name, std::to_string(spans) + "     3.600         1"};
  for (int i = 0; i < spans; ++i) {
    l.push_back(Span("     " + std::to_string(6 * i) + ".000     3.600     " + std::to_string(6 * i + 6) +
                     ".000     3.600"));
  }
  l.insert(l.end(), {"TCL 0", "TD     0", "TRUCKT 0"});
  return l;
}

MemberSheetRun RunOn(const std::filesystem::path& file) {
  MemberSheetRun run;
  run.MemberFilePath = file.string();
  return run;
}

TEST(MemberReader, BeamsLieInLanesWithLengthAndDirection) {
  const auto folder = MemberTestFolder("lanes");
  std::vector<std::string> l = {"Tep tin so lieu ve", "3     0     0"};
  for (const char* n : {"D-1", "D-2"}) {
    const auto b = Beam(n, 1);
    l.insert(l.end(), b.begin(), b.end());
  }
  // Beam 3: two spans, the second sloping up 0.5 over 4 m (a span running
  // back towards x = 0, of negative length, is refused: see
  // NumbersThatCannotBeDrawnStopWithTheFileAndTheLine).
  l.insert(l.end(), {"D-3", "2     3.600         1", Span("     0.000     3.600     6.000     3.600"),
                     Span("     6.000     3.600    10.000     4.100"), "TCL 0", "TD     0", "TRUCKT 0"});
  WriteCrLfLines(folder / "k.dam", l);
  MemberSheetRun run = RunOn(folder / "k.dam");
  ASSERT_TRUE(ReadMemberBeams(run));
  ASSERT_EQ(run.MemberBeamCount, 3);
  const dam_l_t& b3 = run.MemberBeams[3];
  EXPECT_EQ(b3.Name, "D-3");
  EXPECT_DOUBLE_EQ(b3.SpanX1[1], 0);
  EXPECT_DOUBLE_EQ(b3.SpanX2[1], 6);
  // Lane of beam 3: 5 × (3 − 1) = 10, whatever the file's z.
  EXPECT_DOUBLE_EQ(b3.SpanZ1[1], 10);
  EXPECT_DOUBLE_EQ(b3.SpanZ2[1], 10);
  EXPECT_DOUBLE_EQ(b3.SpanLength[1], 6);
  EXPECT_DOUBLE_EQ(b3.SpanAngle[1], 0);
  // In its lane the second span lies flat too: 4 m at 0°.
  EXPECT_DOUBLE_EQ(b3.SpanLength[2], 4);
  EXPECT_DOUBLE_EQ(b3.SpanAngle[2], 0);
  EXPECT_DOUBLE_EQ(run.MemberBeams[1].SpanZ1[1], 0);
  EXPECT_DOUBLE_EQ(b3.SupportWidthStart[1], 0.3);
  EXPECT_DOUBLE_EQ(b3.SectionHeight[1], 0.5);
  EXPECT_DOUBLE_EQ(b3.SpanSectionValue2[1], 0.08);
  EXPECT_DOUBLE_EQ(b3.SpanSectionValue3[1], 0.12);
  EXPECT_DOUBLE_EQ(b3.Level, 3.6);
  EXPECT_EQ(b3.Quantity, 1);
}

TEST(MemberReader, DefaultAxesBarMarksAndZones) {
  const auto folder = MemberTestFolder("axes");
  std::vector<std::string> l = {"t", "1     0     0", "D-1", "3     3.600         1"};
  for (int i = 0; i < 3; ++i) l.push_back(Span("     0.000     0.000     6.000     0.000"));
  l.insert(l.end(), {"TCL 5",
                     "        18         1         2     0.000         1     4.500         2",
                     "        14         1         1     0.000         1     6.000         3",
                     "        16         1         2     4.500         1     1.500         2",
                     "        20         4         2     0.000         1     6.000         1",
                     "        16         1         2     4.500         2     1.500         3",
                     "TD     1", "         6       100     0.000         2     1.200         2", "TRUCKT 0"});
  WriteCrLfLines(folder / "k.dam", l);
  MemberSheetRun run = RunOn(folder / "k.dam");
  ASSERT_TRUE(ReadMemberBeams(run));
  const dam_l_t& b = run.MemberBeams[1];
  ASSERT_EQ(b.AxisCount(), 4);
  const std::vector<std::pair<std::string, int>> axes = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 3}};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(b.Axes[j].AxisName, axes[j - 1].first);
    EXPECT_EQ(b.Axes[j].AxisSpan, axes[j - 1].second);
    EXPECT_DOUBLE_EQ(b.Axes[j].AxisOffset, 0);
  }
  // Layer-1 rows of 2, 1, 2 bars, a bottom row, then another of 2 bars.
  const int marks[] = {0, -1, -2, -4, 0, -4};
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(b.MainBars[j].TopBarMark, marks[j]) << j;
  EXPECT_EQ(b.MainBars[2].Diameter, 14);
  EXPECT_DOUBLE_EQ(b.MainBars[1].EndOffset, 4.5);
  EXPECT_EQ(b.MainBars[1].EndSpan, 2);
  ASSERT_EQ(b.StirrupZoneCount(), 1);
  const MemberBarRow& z = b.StirrupZones[1];
  EXPECT_EQ(z.RowNumber, 6);  // after the five main-bar rows
  EXPECT_EQ(z.Diameter, 6);
  EXPECT_EQ(z.Spacing, 100);
  EXPECT_EQ(z.StartSpan, 2);
  EXPECT_DOUBLE_EQ(z.EndOffset, 1.2);
}

TEST(MemberReader, AxisLinesTenSpansAndHundredsOfBeamsAreReadWhole) {
  const auto folder = MemberTestFolder("big");
  // 300 beams: an 8-bit count would read 44.
  std::vector<std::string> l = {"t", "300     0     0"};
  for (int b = 1; b <= 300; ++b) {
    const auto beam = Beam("D-" + std::to_string(b), b == 2 ? 10 : 1);
    l.insert(l.end(), beam.begin(), beam.end());
  }
  l.back() = "TRUCKT 2";
  l.insert(l.end(), {"A 0.25 1", "B -0.1 1"});
  WriteCrLfLines(folder / "k.dam", l);
  MemberSheetRun run = RunOn(folder / "k.dam");
  ASSERT_TRUE(ReadMemberBeams(run));
  ASSERT_EQ(run.MemberBeamCount, 300);
  ASSERT_EQ(run.MemberBeams.size(), 301u);
  EXPECT_EQ(run.MemberBeams[300].Name, "D-300");
  // Ten spans give eleven default axes, the last on span 10.
  const dam_l_t& ten = run.MemberBeams[2];
  ASSERT_EQ(ten.AxisCount(), 11);
  EXPECT_EQ(ten.Axes[11].AxisName, "11");
  EXPECT_EQ(ten.Axes[11].AxisSpan, 10);
  EXPECT_DOUBLE_EQ(run.MemberBeams[300].SpanZ1[1], 5.0 * 299);
  const dam_l_t& last = run.MemberBeams[300];
  ASSERT_EQ(last.AxisCount(), 2);
  EXPECT_EQ(last.Axes[1].AxisName, "A");
  EXPECT_DOUBLE_EQ(last.Axes[1].AxisOffset, 0.25);
  EXPECT_DOUBLE_EQ(last.Axes[2].AxisOffset, -0.1);
  EXPECT_EQ(last.Axes[2].AxisSpan, 1);
}

TEST(MemberReader, CountsRoundHalvesToEven) {
  const auto folder = MemberTestFolder("counts");
  struct Case {
    const char* line;
    int beams, columns, mode;
  } cases[] = {{"2.5     0     0", 2, 0, 0}, {"3.5     0     0", 4, 0, 0}, {"0 2.5 1", 0, 2, 1}, {"1 1 1.5", 1, 1, 2}};
  for (const Case& c : cases) {
    WriteCrLfLines(folder / "k.dam", {"t", c.line});
    MemberSheetRun run = RunOn(folder / "k.dam");
    ASSERT_TRUE(ReadMemberFileHeader(run)) << c.line;
    EXPECT_EQ(run.MemberBeamCount, c.beams) << c.line;
    EXPECT_EQ(run.MemberColumnCount, c.columns) << c.line;
    EXPECT_EQ(run.MemberDrawMode, c.mode) << c.line;
  }
}

TEST(MemberReader, ColumnsStandInLanesAndReadBothBarLayouts) {
  const auto folder = MemberTestFolder("columns");
  std::vector<std::string> l = {"t", "0         2         0"};
  for (const char* n : {"C-1", "C-2"}) {
    l.insert(l.end(), {n, "2         1",
                       "     4.000     0.000     4.000     3.600     0.220     0.220         0     0.220     0.300",
                       "     4.000     3.600     4.000     7.200     0.220     0.300         0     0.220     0.250",
                       "TCL 2",
                       "1        18         1         4     0.000         1     0.800         2",
                       "0        16         8     0.000         1     3.600         2",
                       "TD     1", "         6       150     0.000         1     3.600         2", "TRUCKT 0",
                       "0 0"});
  }
  WriteCrLfLines(folder / "k.cot", l);
  MemberSheetRun run = RunOn(folder / "k.cot");
  ASSERT_TRUE(ReadMemberColumns(run));
  ASSERT_EQ(run.MemberColumnCount, 2);
  const cot_l_t& c2 = run.MemberColumns[2];
  EXPECT_EQ(c2.Name, "C-2");
  // Lane of column 2: 8 × (2 − 1) = 8, whatever the file's x.
  EXPECT_DOUBLE_EQ(c2.SegX1[1], 8);
  EXPECT_DOUBLE_EQ(c2.SegX2[2], 8);
  EXPECT_DOUBLE_EQ(c2.SegZ2[2], 7.2);
  EXPECT_DOUBLE_EQ(c2.SegAngle[1], 90);
  EXPECT_DOUBLE_EQ(c2.SegLength[1], 3.6);
  EXPECT_DOUBLE_EQ(c2.SegLengthCopy[1], 3.6);
  EXPECT_DOUBLE_EQ(c2.RightBeamDepth[2], 0.3);
  EXPECT_DOUBLE_EQ(c2.SegSectionDepth[2], 0.25);
  const MemberBarRow& kind1 = c2.MainBars[1];
  EXPECT_EQ(kind1.BarKind, 1);
  EXPECT_EQ(kind1.Diameter, 18);
  EXPECT_EQ(kind1.Layer, 1);
  EXPECT_EQ(kind1.BarCount, 4);
  EXPECT_DOUBLE_EQ(kind1.EndOffset, 0.8);
  EXPECT_EQ(kind1.EndSpan, 2);
  const MemberBarRow& kind0 = c2.MainBars[2];
  EXPECT_EQ(kind0.BarKind, 0);
  EXPECT_EQ(kind0.Diameter, 16);
  EXPECT_EQ(kind0.Layer, 0);
  EXPECT_EQ(kind0.BarCount, 8);
  EXPECT_DOUBLE_EQ(kind0.EndOffset, 3.6);
  EXPECT_EQ(c2.Ties[1].RowNumber, 3);
  EXPECT_EQ(c2.Axes[1].AxisName, "0");
}

TEST(MemberReader, CombinedFileKeepsLevelsAndModeOneKeepsColumnX) {
  const auto folder = MemberTestFolder("combined");
  const std::vector<std::string> beam = {"D-1", "1     3.600         1",
                                         Span("     2.000     3.600     8.000     4.200"), "TCL 0", "TD     0",
                                         "TRUCKT 0"};
  const std::vector<std::string> column = {
      "C-1", "1         1",
      "     2.000     0.000     2.000     3.600     0.220     0.220         0     0.220     0.300", "TCL 0",
      "TD     0", "TRUCKT 0", "A 0"};
  for (int mode : {0, 1}) {
    std::vector<std::string> l = {"t", "1 1 " + std::to_string(mode)};
    if (mode == 1) l.push_back("KHUNG 7");
    l.insert(l.end(), beam.begin(), beam.end());
    l.insert(l.end(), column.begin(), column.end());
    WriteCrLfLines(folder / "k.dam", l);
    MemberSheetRun run = RunOn(folder / "k.dam");
    ASSERT_TRUE(ReadMemberBeamsAndColumns(run)) << mode;
    const dam_l_t& b = run.MemberBeams[1];
    EXPECT_DOUBLE_EQ(b.SpanZ1[1], 3.6);
    EXPECT_DOUBLE_EQ(b.SpanZ2[1], 4.2);
    // A sloped span: atan(0.6 / 6) = 5.7106°; length √(36 + 0.36).
    EXPECT_NEAR(b.SpanAngle[1], 5.710593, 1e-6);
    EXPECT_NEAR(b.SpanLength[1], 6.029925, 1e-6);
    const cot_l_t& c = run.MemberColumns[1];
    EXPECT_DOUBLE_EQ(c.SegX1[1], mode == 0 ? 0.0 : 2.0);
    EXPECT_DOUBLE_EQ(c.SegLengthCopy[1], mode == 0 ? 3.6 : 0.0);
    EXPECT_EQ(run.CombinedTitle, mode == 1 ? "KHUNG" : "");
    EXPECT_EQ(run.CombinedValue, mode == 1 ? 7 : 0);
  }
}

TEST(MemberReader, DirectionAngleTable) {
  struct Case {
    double dx, dz, angle;
  } cases[] = {
      {6, 0, 0},       {-6, 0, 180},   {0, 3.6, 90},  {0, -3.6, 270},
      {1, 1, 45},      {-1, 1, 135},   {-1, -1, 225}, {1, -1, 315},
      {0.00005, 0.00005, 90},  // both tiny: the vertical wins
      {5, 0.00005, 0},         // nearly level
      {0, 0, 0},               // a span of no length
  };
  for (const Case& c : cases) EXPECT_NEAR(DirectionAngle(c.dx, c.dz), c.angle, 1e-9) << c.dx << " " << c.dz;
}

TEST(MemberReader, DamagedFilesStopWithTheFileAndTheLine) {
  const auto folder = MemberTestFolder("damaged");
  const std::string f = (folder / "k.dam").string();
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  } cases[] = {
      {{"t", "1 0 0", "D-1"}, "Tệp tin " + f + " kết thúc ở dòng 3: thiếu số liệu."},
      {{"t", "1 0 0", "D-1", "1 3.6 1", Span("0 0 6 0"), "TCL"}, "Tệp tin " + f + ", dòng 6: thiếu số."},
      {{"t", "1 0 0", "D-1", "1 3.6 1", Span("0 0 6 0"), "TCL x"},
       "Tệp tin " + f + ", dòng 6: không đọc được số \"x\"."},
      {{"t", "1 0 0", "D-1", "1 3.6 1", Span("0 0 6 0"), "TCL 0", "TD 0", "TRUCKT 1", "A 0"},
       "Tệp tin " + f + ", dòng 9: không đọc được số \"A 0\"."},
      {{"t", "1 0 0", "D-1", "1 1-2 1"}, "Tệp tin " + f + ", dòng 4: không đọc được số \"1-2\"."},
      {{"t", "-1 0 0"}, "Tệp tin " + f + ", dòng 2: số dầm và số cột không được âm."},
  };
  for (const Case& c : cases) {
    WriteCrLfLines(folder / "k.dam", c.lines);
    ScopedNoticeRecorder notices;
    MemberSheetRun run = RunOn(folder / "k.dam");
    EXPECT_FALSE(ReadMemberBeams(run));
    ASSERT_EQ(notices.notices.size(), 1u) << c.message;
    EXPECT_EQ(notices.notices[0], c.message);
  }
  ScopedNoticeRecorder notices;
  MemberSheetRun run = RunOn(folder / "missing.dam");
  EXPECT_FALSE(ReadMemberFileHeader(run));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không mở được tệp tin " + (folder / "missing.dam").string()});
}

// A counts line that is not numbers ends the reading with a message in
// readable text, and so do counts, diameters, spacings and span numbers
// outside their range: none of them is drawn.
TEST(MemberReader, UnreadableCountsAndValuesOutOfRangeStopWithTheFileAndTheLine) {
  const auto folder = MemberTestFolder("ranges");
  const std::string f = (folder / "k.dam").string();
  // One beam of one span with one bar row (line 7) and one zone (line 9).
  auto beam = [](const std::string& header, const std::string& bar, const std::string& zone) {
    return std::vector<std::string>{"t", "1 0 0", "D-1", header, Span("0 0 6 0"), "TCL 1", bar, "TD 1", zone,
                                    "TRUCKT 0"};
  };
  const std::string bar = "16 1 2 0 1 6 1", zone = "6 150 0 1 1.5 1";
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  } cases[] = {
      {{"t", "hello"}, "Tệp tin " + f + ", dòng 2: không đọc được số dầm và số cột."},
      {{"t", "\x8f\xff\x01\xc3"}, "Tệp tin " + f + ", dòng 2: không đọc được số dầm và số cột."},
      {{"t", ""}, "Tệp tin " + f + ", dòng 2: không đọc được số dầm và số cột."},
      {beam("1 3.6 1", bar, "6 100000000000000000000 0 1 1.5 1"),
       "Tệp tin " + f + ", dòng 9: bước đai 1E20 nằm ngoài khoảng 1 .. 1000."},
      {beam("1 3.6 1", bar, "6 -100 0 1 1.5 1"), "Tệp tin " + f + ", dòng 9: bước đai -100 nằm ngoài khoảng 1 .. 1000."},
      {beam("1 3.6 1", bar, "-6 150 0 1 1.5 1"), "Tệp tin " + f + ", dòng 9: đường kính -6 nằm ngoài khoảng 1 .. 100."},
      {beam("1 3.6 1", bar, "6 150 0 1 1.5 2"), "Tệp tin " + f + ", dòng 9: nhịp 2 nằm ngoài khoảng 0 .. 1."},
      {beam("1 3.6 1", "1000 1 2 0 1 6 1", zone), "Tệp tin " + f + ", dòng 7: đường kính 1000 nằm ngoài khoảng 1 .. 100."},
      {beam("1 3.6 1", "16 1 2 0 3 6 1", zone), "Tệp tin " + f + ", dòng 7: nhịp 3 nằm ngoài khoảng 0 .. 1."},
      {beam("1 3.6 1", "16 1 -2 0 1 6 1", zone), "Tệp tin " + f + ", dòng 7: số thanh -2 nằm ngoài khoảng 1 .. 429."},
      {beam("100000000000 3.6 1", bar, zone),
       "Tệp tin " + f + ", dòng 4: số nhịp 100000000000 nằm ngoài khoảng 0 .. 1000000."},
  };
  for (const Case& c : cases) {
    WriteCrLfLines(folder / "k.dam", c.lines);
    ScopedNoticeRecorder notices;
    MemberSheetRun run = RunOn(folder / "k.dam");
    EXPECT_FALSE(ReadMemberBeams(run)) << c.message;
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.message});
  }
  // The same beam with values in range reads.
  WriteCrLfLines(folder / "k.dam", beam("1 3.6 1", bar, zone));
  MemberSheetRun run = RunOn(folder / "k.dam");
  EXPECT_TRUE(ReadMemberBeams(run));
  EXPECT_EQ(run.MemberBeams[1].StirrupZones[1].Spacing, 150);
}

// Every number read must be drawable, or the run ends naming the file and
// the line. The beam: one span 0 .. 6 on supports 0.3 wide (a bar may reach
// from -0.15 to 6.15 of the span's start), 0.22 × 0.5; its span line is line
// 5, the bar line 7, the zone line 9. The column: one storey 0 .. 3.6, 0.3 ×
// 0.3, its segment line 5, the bar line 7, the zone line 9 (a tie may start
// down to 3.6 below the foot).
TEST(MemberReader, NumbersThatCannotBeDrawnStopWithTheFileAndTheLine) {
  const auto folder = MemberTestFolder("undrawable");
  const std::string f = (folder / "k.dam").string();
  auto beam = [](const std::string& span, const std::string& bar, const std::string& zone) {
    return std::vector<std::string>{"t", "1 0 0", "D-1", "1 3.6 1", span, "TCL 1", bar, "TD 1", zone, "TRUCKT 0"};
  };
  auto column = [](const std::string& segment, const std::string& bar, const std::string& tie) {
    return std::vector<std::string>{"t", "0 1 0", "C-1", "1 1", segment, "TCL 1", bar, "TD 1", tie, "TRUCKT 0",
                                    "A 0"};
  };
  const std::string span = Span("0 0 6 0"), bar = "16 1 2 0 1 6 1", zone = "6 150 -0.15 1 1.5 1";
  const std::string segment = "0 0 0 3.6 0.22 0.22 0 0.3 0.3", cbar = "1 20 1 4 0 1 3.6 1",
                    tie = "6 100 -0.5 1 0.9 1";
  const auto at = [&f](int line, const std::string& what) {
    return "Tệp tin " + f + ", dòng " + std::to_string(line) + ": " + what + ".";
  };
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  } cases[] = {
      // "2Ø0": a bar or a zone without a diameter.
      {beam(span, "0 1 2 0 1 6 1", zone), at(7, "đường kính 0 nằm ngoài khoảng 1 .. 100")},
      {beam(span, bar, "0 150 0 1 1.5 1"), at(9, "đường kính 0 nằm ngoài khoảng 1 .. 100")},
      // A bar starting 3 m before its beam, or ending 54 m past its span.
      {beam(span, "16 1 2 -3 1 6 1", zone), at(7, "điểm đầu -3 nằm ngoài khoảng -0.1501 .. 6.1501")},
      {beam(span, "16 1 2 0 1 60 1", zone), at(7, "điểm cuối 60 nằm ngoài khoảng -0.1501 .. 6.1501")},
      {beam(span, bar, "6 150 0 1 7 1"), at(9, "điểm cuối 7 nằm ngoài khoảng -0.1501 .. 6.1501")},
      // A bar or zone ending before it starts: a negative length or count.
      {beam(span, "16 1 2 4 1 1 1", zone), at(7, "điểm cuối nằm trước điểm đầu")},
      {beam(span, bar, "6 150 2.7 1 0.9 1"), at(9, "điểm cuối nằm trước điểm đầu")},
      // A beam of no width or a negative depth, a negative support width.
      {beam("0 0 6 0 0.3 0.3 0 0 0.5", bar, zone), at(5, "bề rộng dầm 0 nằm ngoài khoảng 0.001 .. 10")},
      {beam("0 0 6 0 0.3 0.3 0 0.22 -0.5", bar, zone), at(5, "chiều cao dầm -0.5 nằm ngoài khoảng 0.001 .. 10")},
      {beam("0 0 6 0 -0.3 0.3 0 0.22 0.5", bar, zone), at(5, "bề rộng gối -0.3 nằm ngoài khoảng 0 .. 10")},
      {beam("0 0 6000000 0 0.3 0.3 0 0.22 0.5", bar, zone),
       at(5, "tọa độ 6000000 nằm ngoài khoảng -1000 .. 1000")},
      // A line with a character no number holds: the file and the line.
      {beam(span, "16 1 2 0 1 6,0 1", zone), at(7, "có ký tự lạ: 16 1 2 0 1 6,0 1")},
      {beam(span, bar, "6 150 (0 1 1.5 1"), at(9, "thiếu ( hoặc ): 6 150 (0 1 1.5 1")},
      // Columns: no depth, a tie 5 m below a 3.6 m storey, a bar of no
      // diameter, a tie ending before it starts.
      {column("0 0 0 3.6 0.22 0.22 0 0.3 0", cbar, tie), at(5, "chiều cao cột 0 nằm ngoài khoảng 0.001 .. 10")},
      {column(segment, cbar, "6 100 -5 1 0.9 1"), at(9, "điểm đầu -5 nằm ngoài khoảng -3.6001 .. 3.6001")},
      {column(segment, "1 0 1 4 0 1 3.6 1", tie), at(7, "đường kính 0 nằm ngoài khoảng 1 .. 100")},
      {column(segment, cbar, "6 100 0.9 1 0.5 1"), at(9, "điểm cuối nằm trước điểm đầu")},
      // A beam bar has a line only in layers 1 (top) .. 4 (bottom) and 5
      // (web): layer 0, what an editor wrote for a bar added without one,
      // would be scheduled and drawn nowhere; no bars ("0Ø16") cannot be
      // drawn either.
      {beam(span, "16 0 2 0 1 6 1", zone), at(7, "lớp 0 nằm ngoài khoảng 1 .. 5")},
      {beam(span, "16 6 2 0 1 6 1", zone), at(7, "lớp 6 nằm ngoài khoảng 1 .. 5")},
      {beam(span, "16 -1 2 0 1 6 1", zone), at(7, "lớp -1 nằm ngoài khoảng 1 .. 5")},
      {beam(span, "16 1 0 0 1 6 1", zone), at(7, "số thanh 0 nằm ngoài khoảng 1 .. 429")},
      {beam(span, "16 5 0.4 0 1 6 1", zone), at(7, "số thanh 0.4 nằm ngoài khoảng 1 .. 429")},
      // A column's bars: kinds 0 (four faces) and 1 (by layer 1 faces, 2
      // inner pair, 3 centre line, 4 between the corners of the other two
      // faces, 5 their inner row) only, at least one bar.
      {column(segment, "2 20 1 4 0 1 3.6 1", tie), at(7, "loại thanh 2 nằm ngoài khoảng 0 .. 1")},
      {column(segment, "-1 20 1 4 0 1 3.6 1", tie), at(7, "loại thanh -1 nằm ngoài khoảng 0 .. 1")},
      {column(segment, "1 20 6 4 0 1 3.6 1", tie), at(7, "lớp 6 nằm ngoài khoảng 1 .. 5")},
      {column(segment, "1 20 0 4 0 1 3.6 1", tie), at(7, "lớp 0 nằm ngoài khoảng 1 .. 5")},
      {column(segment, "1 20 1 0 0 1 3.6 1", tie), at(7, "số thanh 0 nằm ngoài khoảng 1 .. 225")},
      {column(segment, "0 20 0 0 1 3.6 1", tie), at(7, "số thanh 0 nằm ngoài khoảng 1 .. 225")},
      // Geometry no member has: a span end 99999 m out, a span ending
      // before it starts, a support 50 m wide, supports wider than their
      // 6 m span ((6 + 6.5) / 2 = 6.25), a beam 99 m deep, an axis raised
      // 500 m; a column segment whose top is below its foot. The limits are
      // the frame program's: coordinates ±1000 m, sizes up to 10 m.
      {beam("0 0 99999 0 0.3 0.3 0 0.22 0.5", bar, zone), at(5, "tọa độ 99999 nằm ngoài khoảng -1000 .. 1000")},
      {beam("6 0 0 0 0.3 0.3 0 0.22 0.5", bar, zone), at(5, "điểm cuối nhịp 0 không nằm sau điểm đầu")},
      {beam("0 0 6 0 50 0.3 0 0.22 0.5", bar, zone), at(5, "bề rộng gối 50 nằm ngoài khoảng 0 .. 10")},
      {beam("0 0 6 0 6 6.5 0 0.22 0.5", bar, zone), at(5, "bề rộng gối lớn hơn nhịp")},
      {beam("0 0 6 0 0.3 0.3 0 0.22 99", bar, zone), at(5, "chiều cao dầm 99 nằm ngoài khoảng 0.001 .. 10")},
      {beam("0 0 6 0 0.3 0.3 500 0.22 0.5", bar, zone), at(5, "độ nâng trục dầm 500 nằm ngoài khoảng -10 .. 10")},
      {column("0 3.6 0 0 0.22 0.22 0 0.3 0.3", cbar, tie), at(5, "đỉnh đoạn cột 0 không nằm trên chân cột")},
      // Counts past what the member holds: each bar takes at least the
      // square of its diameter, 0.22 × 0.5 / 0.016² = 429.7 bars of 16 mm in
      // the beam, 0.3 × 0.3 / 0.02² = 225 of 20 mm in the column. A zone
      // spacing 0 ends here, naming the line.
      {beam(span, "16 1 999999 0 1 6 1", zone), at(7, "số thanh 999999 nằm ngoài khoảng 1 .. 429")},
      {beam(span, "16 1 430 0 1 6 1", zone), at(7, "số thanh 430 nằm ngoài khoảng 1 .. 429")},
      {column(segment, "0 20 999999 0 1 3.6 1", tie), at(7, "số thanh 999999 nằm ngoài khoảng 1 .. 225")},
      {beam(span, bar, "6 0 0 1 1.5 1"), at(9, "bước đai 0 nằm ngoài khoảng 1 .. 1000")},
      {column(segment, cbar, "6 0 -0.5 1 0.9 1"), at(9, "bước đai 0 nằm ngoài khoảng 1 .. 1000")},
      // Bars that cannot stand in the section, with the column, the file
      // and the line: kind 0 on a rectangle shares its bars over four faces
      // (10 is no multiple of 4); kind 1 over two faces (5 is odd); the
      // centre line holds 2; 3 bars of 20 mm a face of 0.12 m stand
      // (0.12 - 2 × 0.05) / 2 = 0.01 m apart, less than 0.02.
      {column(segment, "0 20 10 0 1 3.6 1", tie),
       at(7, "cột C-1: số lượng thanh thép trong đoạn 1 không hợp lý (10 thanh)")},
      {column(segment, "1 20 1 5 0 1 3.6 1", tie),
       at(7, "cột C-1: số lượng thanh thép trong đoạn 1 không hợp lý (5 thanh)")},
      {column(segment, "1 20 2 7 0 1 3.6 1", tie),
       at(7, "cột C-1: số lượng thanh thép trong đoạn 1 không hợp lý (7 thanh)")},
      {column(segment, "1 20 3 3 0 1 3.6 1", tie),
       at(7, "cột C-1: số lượng thanh thép trong đoạn 1 không hợp lý (3 thanh)")},
      {column("0 0 0 3.6 0.22 0.22 0 0.12 0.3", "1 20 1 6 0 1 3.6 1", tie),
       at(7, "cột C-1: không đảm bảo khoảng cách giữa các thanh thép theo bề rộng trong đoạn 1")},
  };
  for (const Case& c : cases) {
    WriteCrLfLines(folder / "k.dam", c.lines);
    ScopedNoticeRecorder notices;
    MemberSheetRun run = RunOn(folder / "k.dam");
    EXPECT_FALSE(ReadMemberFileHeader(run) && (run.MemberColumnCount > 0 ? ReadMemberColumns(run) : ReadMemberBeams(run)))
        << c.message;
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.message});
  }
  {
    // The one-file drawing's count, which multiplies its weights.
    WriteCrLfLines(folder / "k.dam", {"t", "1 1 1", "TANG -2"});
    ScopedNoticeRecorder notices;
    MemberSheetRun run = RunOn(folder / "k.dam");
    EXPECT_FALSE(ReadMemberBeamsAndColumns(run));
    EXPECT_EQ(notices.notices, std::vector<std::string>{at(3, "số lượng -2 nằm ngoài khoảng 0 .. 1000000")});
  }
  // In range: a zone from the support's face at -0.15, a round column (width
  // 0), a tie from 0.5 below the foot.
  ScopedNoticeRecorder notices;
  WriteCrLfLines(folder / "k.dam", beam(span, bar, zone));
  MemberSheetRun beams = RunOn(folder / "k.dam");
  EXPECT_TRUE(ReadMemberBeams(beams));
  WriteCrLfLines(folder / "k.dam", column("0 0 0 3.6 0.22 0.22 0 0 0.4", "0 20 8 0 1 3.6 1", tie));
  MemberSheetRun round = RunOn(folder / "k.dam");
  EXPECT_TRUE(ReadMemberColumns(round));
  // The last codes of each list: two web bars, a column's four-face bars and
  // its centre-line bars.
  WriteCrLfLines(folder / "k.dam", beam(span, "16 5 2 0 1 6 1", zone));
  MemberSheetRun web = RunOn(folder / "k.dam");
  EXPECT_TRUE(ReadMemberBeams(web));
  // The last count each holds, and counts the rules let stand: 10 bars
  // round a round column, one per face of a narrow one.
  WriteCrLfLines(folder / "k.dam", beam(span, "16 1 429 0 1 6 1", zone));
  MemberSheetRun most = RunOn(folder / "k.dam");
  EXPECT_TRUE(ReadMemberBeams(most));
  WriteCrLfLines(folder / "k.dam", column("0 0 0 3.6 0.22 0.22 0 0 0.4", "0 20 10 0 1 3.6 1", tie));
  MemberSheetRun roundTen = RunOn(folder / "k.dam");
  EXPECT_TRUE(ReadMemberColumns(roundTen));
  WriteCrLfLines(folder / "k.dam", column("0 0 0 3.6 0.22 0.22 0 0.12 0.3", "1 20 1 2 0 1 3.6 1", tie));
  MemberSheetRun narrow = RunOn(folder / "k.dam");
  EXPECT_TRUE(ReadMemberColumns(narrow));
  for (const char* row : {"0 20 4 0 1 3.6 1", "1 20 3 1 0 1 3.6 1", "0 20 224 0 1 3.6 1"}) {
    WriteCrLfLines(folder / "k.dam", column(segment, row, tie));
    MemberSheetRun kinds = RunOn(folder / "k.dam");
    EXPECT_TRUE(ReadMemberColumns(kinds)) << row;
  }
  EXPECT_EQ(notices.notices, std::vector<std::string>{});
}

}  // namespace
}  // namespace zeb
