#include "framesheet/frame_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "core/notice.h"
#include "core/text.h"
#include "dxf/dxf_lines.h"
#include "framesheet/section_sheet.h"
#include "framesheet/tests/elevation_test_util.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using elevationtest::Drawn;
using elevationtest::Lines;
using elevationtest::Only;

struct Read {
  bool ok = false;
  std::vector<FrameScheduleRow> rows;
  Lines notices;
};

Read ReadTkt(const std::string& test, const Lines& lines) {
  const fs::path file = FrameTestFolder("schedule_" + test) / "khung1.tkt";
  WriteLines(file, lines);
  ScopedNoticeRecorder notices;
  Read r;
  r.ok = ReadFrameScheduleFile(file.string(), r.rows);
  r.notices = notices.notices;
  return r;
}

TEST(FrameSchedule, RowsAreReadByBlanksAndCutToLength) {
  const struct {
    std::string line;
    FrameScheduleRow row;
  } cases[] = {
      // right-aligned in the main program's columns
      {TktRow(12, 2, {3000, 250}, 16, 4), {12, 2, 3000, 250, 0, 16, 4, 3250}},
      // several blanks, a leading blank, no blank after the last value
      {" 12   2 3000    250  16 4", {12, 2, 3000, 250, 0, 16, 4, 3250}},
      {TktRow(1, 1, {6300}, 18, 4), {1, 1, 6300, 0, 0, 18, 4, 6300}},
      {TktRow(3, 3, {6000, 300, 250}, 18, 2), {3, 3, 6000, 300, 250, 18, 2, 6550}},
      // ties 2 (200 + 400 + H): H 50 in d6, 60 otherwise
      {TktRow(5, 4, {200, 400}, 6, 90), {5, 4, 200, 400, 0, 6, 90, 1300}},
      {TktRow(5, 4, {200, 400}, 8, 90), {5, 4, 200, 400, 0, 8, 90, 1320}},
      {TktRow(5, 4, {200, 400}, 10, 90), {5, 4, 200, 400, 0, 10, 90, 1320}},
      // rings: round(300 pi) = round(942.48)
      {TktRow(9, 5, {300}, 8, 40), {9, 5, 300, 0, 0, 8, 40, 942}},
      // the shortest bar, the most of one mark the 16-bit count holds
      {TktRow(7, 1, {1}, 20, 65535), {7, 1, 1, 0, 0, 20, 65535, 1}},
  };
  for (const auto& c : cases) {
    const Read r = ReadTkt("rows", TktLines({c.line}));
    ASSERT_TRUE(r.ok) << c.line << (r.notices.empty() ? "" : r.notices[0]);
    ASSERT_EQ(r.rows.size(), 2u);
    const FrameScheduleRow& g = r.rows[1];
    const FrameScheduleRow& e = c.row;
    EXPECT_EQ(std::tie(g.Mark, g.ShapeCode, g.Length1, g.Length2, g.Length3, g.Diameter, g.Count, g.CutLength),
              std::tie(e.Mark, e.ShapeCode, e.Length1, e.Length2, e.Length3, e.Diameter, e.Count, e.CutLength))
        << c.line;
  }
  for (const char* count : {"       0", "      -3"}) {
    const Read r = ReadTkt("none", {"title", count, TktRow(1, 1, {6300}, 18, 4)});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.rows.size(), 1u) << count;
  }
  // More rows than the old table held, marks up to 255.
  Lines many;
  for (int m = 1; m <= 255; ++m) many.push_back(TktRow(m, 1, {1000}, 12, 2));
  const Read r = ReadTkt("many", TktLines(many));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.rows.size(), 256u);
  EXPECT_EQ(r.rows[255].Mark, 255);
}

TEST(FrameSchedule, ABrokenFileStopsWithItsFileAndLine) {
  const fs::path folder = FrameTestFolder("schedule_broken");
  const std::string file = (folder / "khung1.tkt").string();
  const struct {
    const char* name;
    Lines lines;
    std::string message;
  } cases[] = {
      {"ends early", {"title", "       3", TktRow(1, 1, {6300}, 18, 4), TktRow(2, 1, {3900}, 16, 8)},
       "Tệp tin " + file + " kết thúc ở dòng 4: thiếu số liệu."},
      {"a hook short", {"title", "       1", "        3       3    6000     300      18       2"},
       "Tệp tin " + file + ", dòng 3: thiếu số."},
      {"not a number", {"title", "       1", "        1       1    63a0      18       4"},
       "Tệp tin " + file + ", dòng 3: không đọc được số \"63a0\"."},
      {"no count", {"title"}, "Tệp tin " + file + " kết thúc ở dòng 1: thiếu số liệu."},
      // Numbers the schedule cannot hold are named with their range.
      {"nine-digit count", {"title", "       1", "        1       1    6300      18 123456789"},
       "Tệp tin " + file + ", dòng 3: số thanh 123456789 nằm ngoài khoảng 1 .. 65535."},
      // A shape code the schedule has no sketch for is named itself, not
      // the field its lengths would shift into; a bar of no length, a mark
      // of no bars, and more of one mark than the count field holds.
      {"shape 9", {"title", "       1", TktRow(7, 9, {1000}, 20, 4)},
       "Tệp tin " + file + ", dòng 3: hình dạng 9 nằm ngoài khoảng 1 .. 5."},
      {"shape 0", {"title", "       1", "        1       0    6300     400      18       4"},
       "Tệp tin " + file + ", dòng 3: hình dạng 0 nằm ngoài khoảng 1 .. 5."},
      {"ring of no length", {"title", "       1", TktRow(9, 5, {0}, 8, 40)},
       "Tệp tin " + file + ", dòng 3: chiều dài 0 nằm ngoài khoảng 1 .. 1000000."},
      {"no bars", {"title", "       1", TktRow(1, 1, {6300}, 18, 0)},
       "Tệp tin " + file + ", dòng 3: số thanh 0 nằm ngoài khoảng 1 .. 65535."},
      {"999999 bars", {"title", "       1", TktRow(1, 1, {6300}, 18, 999999)},
       "Tệp tin " + file + ", dòng 3: số thanh 999999 nằm ngoài khoảng 1 .. 65535."},
      {"diameter 0", {"title", "       1", TktRow(1, 1, {6300}, 0, 4)},
       "Tệp tin " + file + ", dòng 3: đường kính 0 nằm ngoài khoảng 1 .. 100."},
      {"negative leg", {"title", "       1", TktRow(3, 3, {6000, -300, 300}, 18, 2)},
       "Tệp tin " + file + ", dòng 3: chiều dài -300 nằm ngoài khoảng 0 .. 1000000."},
      {"negative mark", {"title", "       1", TktRow(-3, 1, {6000}, 18, 2)},
       "Tệp tin " + file + ", dòng 3: số hiệu -3 nằm ngoài khoảng 0 .. 1000000."},
      {"nine-digit row count", {"title", "123456789"},
       "Tệp tin " + file + ", dòng 2: số dòng 123456789 nằm ngoài khoảng -1000000 .. 1000000."},
      {"bytes", {"title", "       1", "\xff\x01\x02 1 6300 18 4"},
       "Tệp tin " + file + ", dòng 3: không đọc được số \"???\"."},
  };
  for (const auto& c : cases) {
    WriteLines(file, c.lines);
    ScopedNoticeRecorder notices;
    std::vector<FrameScheduleRow> rows(3);
    EXPECT_FALSE(ReadFrameScheduleFile(file, rows)) << c.name;
    EXPECT_EQ(rows.size(), 1u) << c.name;
    EXPECT_EQ(notices.notices, Lines{c.message}) << c.name;
  }
  ScopedNoticeRecorder notices;
  std::vector<FrameScheduleRow> rows;
  EXPECT_FALSE(ReadFrameScheduleFile((folder / "none.tkt").string(), rows));
  EXPECT_EQ(notices.notices, Lines{"Không mở được tệp tin " + (folder / "none.tkt").string()});
}

// A frame at 1:50 with its rightmost beam end at 13.5 m, highest at 9 m,
// and `columns` column sections: the first column cell at
// (270 + 30 + 80 + 400, 180) = (780, 180).
FrameSheetRun ScheduleRun(int columns = 3) {
  FrameSheetRun run;
  run.Drawing = elevationtest::Params(50);
  run.Drawing.SectionScale = 20;
  FrameBeamRecord b = elevationtest::Beam(0, 13.5);
  b.Z2 = 9;
  run.FrameBeams.push_back(b);
  run.ColumnSectionTypes.resize(columns + 1);
  return run;
}

FrameScheduleRow Row(int mark, int shape, int l1, int l2, int diameter, int count) {
  FrameScheduleRow r{mark, shape, l1, l2, 0, diameter, count, 0};
  r.CutLength = ScheduleCutLength(r);
  return r;
}

bool Has(const Lines& d, const std::string& e) { return std::find(d.begin(), d.end(), e) != d.end(); }

TEST(FrameSchedule, TableSitsInTheFirstCellOfTheNextGridRow) {
  const struct {
    int columns;
    const char* mode;
    int cell;
    double x0, y0;
  } cases[] = {{3, "", 6, 780, 100}, {5, "", 11, 780, 20}, {0, "", 6, 780, 100}, {9, "DLT", 6, 780, 100},
               // past the old grid's 100 cells
               {120, "", 126, 780, 180 - 80 * 25}};
  for (const auto& c : cases) {
    FrameSheetRun run = ScheduleRun(c.columns);
    run.ModeWord = c.mode;
    EXPECT_EQ(FrameScheduleCell(run), c.cell) << c.columns;
    const DimPoint corner = FrameScheduleCorner(run);
    EXPECT_DOUBLE_EQ(corner.x, c.x0) << c.columns;
    EXPECT_DOUBLE_EQ(corner.y, c.y0) << c.columns;
  }
}

TEST(FrameSchedule, RowsWeightsAndClasses) {
  FrameSheetRun run = ScheduleRun();  // corner (780, 100)
  run.ConcreteVolume = 10;
  run.ScheduleRows = {{},
                      Row(1, 2, 3000, 250, 16, 4),   // 13 m x 7850 x pi x 0.016^2 / 4 = 20.52 kg
                      Row(2, 1, 1000, 0, 10, 10),    // 10 m x 0.6165 = 6.17 kg, class 1
                      Row(3, 1, 1000, 0, 18, 10),    // 10 m x 1.9976 = 19.98 kg, class 2
                      Row(4, 1, 1000, 0, 20, 10),    // 10 m x 2.4662 = 24.66 kg, class 3
                      Row(5, 4, 200, 400, 6, 10),    // tie in d6: hook 50
                      Row(6, 4, 200, 400, 8, 10),    // in d8: 60
                      Row(7, 5, 300, 0, 8, 1),       // ring
                      Row(8, 9, 700, 0, 12, 1)};     // unknown shape
  std::string out;
  DrawFrameSteelSchedule(out, run);
  const Lines d = Drawn(out);
  // Row 1 between yt 80 and yb 70: the texts at yc 75, 2.5 high.
  EXPECT_TRUE(Has(d, "TEXT text 807.500 75.000 2.500 1 ROMANS"));
  EXPECT_TRUE(Has(d, "TEXT text 950.000 75.000 2.500 13.00 ROMANS"));
  EXPECT_TRUE(Has(d, "TEXT text 970.000 75.000 2.500    20.52 ROMANS"));
  // Shape 2 at K 2.5: top from xs + 15 to xs + 60 at yt - 2.5, the leg down to yt - 7.5.
  EXPECT_TRUE(Has(d, "LINE thep 830.000 77.500 875.000 77.500"));
  EXPECT_TRUE(Has(d, "LINE thep 830.000 77.500 830.000 72.500"));
  EXPECT_TRUE(Has(d, "TEXT text 825.000 75.000 2.500  250 ROMANS"));
  // Hook texts of rows 5 and 6 at (xs + 55, yt - K).
  EXPECT_TRUE(Has(d, "TEXT text 870.000 37.500 2.500   50 ROMANS"));
  EXPECT_TRUE(Has(d, "TEXT text 870.000 27.500 2.500   60 ROMANS"));
  // The ring of row 7: radius 1.5 K at (xs + 37.5, yc).
  EXPECT_TRUE(Has(d, "CIRCLE thep 852.500 15.000 3.750"));
  // Row 8's unknown shape: its texts and lines, no sketch.
  EXPECT_TRUE(Has(d, "TEXT text 852.500 5.000 2.500 700 ROMANS"));
  // Three straight bars, the bent bar's two lines, two ties of four.
  EXPECT_EQ(Only(d, "LINE thep").size(), 3u + 2 + 4 + 4);
  EXPECT_EQ(Only(d, "CIRCLE thep").size(), 1u);
  // Class totals: d6 ties 2 x 10 x 1.3 m ... by hand, the bars' weights in kg.
  const double per = 7850 * std::numbers::pi / 4 * 1e-6;  // kg per m per mm^2 of diameter squared
  const double c1 = per * (10 * 100 + 13.0 * 36 + 13.2 * 64 + 0.942 * 64);
  const double c2 = per * (13 * 256 + 10 * 324 + 0.7 * 144);
  const double c3 = per * (10 * 400);
  const auto total = [&](const char* cls, double kg, double y) {
    return "TEXT text 815.000 " + DxfFixed(y, 5, 3) + " 2.500 TRỌNG LƯỢNG THÉP CÓ ĐƯỜNG KÍNH " + cls +
           " : " + ScheduleTonnes(kg / 1000) + " TẤN. 0.000 0.750 ROMANS";
  };
  // yN = 100 - 20 - 80 = 0.
  EXPECT_TRUE(Has(d, total("<=10", c1, -10))) << total("<=10", c1, -10);
  EXPECT_TRUE(Has(d, total("<=18", c2, -20)));
  EXPECT_TRUE(Has(d, total(">18", c3, -30)));
  EXPECT_NEAR(10 - run.ConcreteVolume, (c1 + c2 + c3) / 1000 / 7.85, 1e-12);
}

TEST(FrameSchedule, WithoutRowsTheTableClosesUnderItsHeader) {
  FrameSheetRun run = ScheduleRun();  // corner (780, 100)
  std::string out;
  DrawFrameSteelSchedule(out, run);
  const Lines d = Drawn(out);
  EXPECT_EQ(Only(d, "TEXT Gchan").size(), 2u);  // the table's title and the frame's
  EXPECT_EQ(Only(d, "TEXT text").size(), 15u + 3 + 2);  // the header, the totals, the label and the volume
  const Lines lines = Only(d, "LINE text");
  EXPECT_EQ(lines, (Lines{"LINE text 780.000 100.000 980.000 100.000", "LINE text 980.000 100.000 980.000 80.000",
                          "LINE text 980.000 80.000 780.000 80.000", "LINE text 780.000 80.000 780.000 100.000",
                          "LINE text 800.000 100.000 800.000 80.000", "LINE text 815.000 100.000 815.000 80.000",
                          "LINE text 890.000 100.000 890.000 80.000", "LINE text 905.000 100.000 905.000 80.000",
                          "LINE text 925.000 100.000 925.000 80.000", "LINE text 940.000 100.000 940.000 80.000",
                          "LINE text 960.000 100.000 960.000 80.000",
                          // column 1's bottom at y0 - 20, the box to y0 - 65
                          "LINE text 780.000 80.000 800.000 80.000", "LINE text 780.000 80.000 780.000 35.000",
                          "LINE text 780.000 35.000 980.000 35.000", "LINE text 980.000 80.000 980.000 35.000"}));
  for (double y : {70.0, 60.0, 50.0})
    EXPECT_EQ(std::count_if(d.begin(), d.end(),
                            [&](const std::string& e) {
                              return e.starts_with("TEXT text 815.000 " + DxfFixed(y, 5, 3)) &&
                                     e.find(" : 0.000 TẤN.") != std::string::npos;
                            }),
              1)
        << y;
  EXPECT_TRUE(Has(d, "TEXT text 790.000 95.000 2.500 TÊN ROMANC"));
  EXPECT_TRUE(Has(d, "TEXT text 852.500 95.000 2.500 HÌNH DẠNG KÍCH THƯỚC ROMANC"));
  EXPECT_TRUE(Has(d, "TEXT text 970.000 85.000 2.500 (Kg) ROMANC"));
}

TEST(FrameSchedule, TotalsAreTheTrueTonnesWithThreeDecimals) {
  const struct {
    double tonnes;
    const char* text;
  } cases[] = {{12.3456, "12.346"}, {2.34567, "2.346"}, {0.12345, "0.123"}, {0.01234, "0.012"},
               {0, "0.000"},        {1234.5678, "1234.568"}};
  for (const auto& c : cases) EXPECT_EQ(ScheduleTonnes(c.tonnes), c.text) << c.tonnes;
  // 100 m bars x 30000 passes 2^31 mm: 3 000 000 m.
  FrameScheduleRow r = Row(1, 1, 100000, 0, 10, 30000);
  EXPECT_NEAR(ScheduleRowWeight(r), 3e6 * 7850 * std::numbers::pi * 0.01 * 0.01 / 4, 1e-6);
  FrameSheetRun run = ScheduleRun();
  run.ScheduleRows.push_back(r);
  std::string out;
  DrawFrameSteelSchedule(out, run);
  EXPECT_TRUE(Has(Drawn(out), "TEXT text 950.000 75.000 2.500 3000000.00 ROMANS"));
}

TEST(FrameSchedule, SplitFieldsAndTrim) {
  std::string blanks = "    ";
  TrimBlanks(blanks);
  EXPECT_EQ(blanks, "");
  const struct {
    const char* text;
    char separator;
    int count;
    Lines fields;  // 1..count
  } cases[] = {{"TEN=K3 SL=2", ' ', 2, {"TEN=K3", "SL=2"}},
               {"  TEN=K3    SL=2  ", ' ', 2, {"TEN=K3", "SL=2"}},
               {"TEN=K3", '=', 2, {"TEN", "K3"}},
               {"TENK3", ' ', 2, {"", ""}},
               {"a,b,c,d", ',', 3, {"a", "b", "c,d"}},
               {"a,b", ',', 4, {"a", "", "", ""}}};
  for (const auto& c : cases) {
    const std::vector<std::string> f = ScheduleSplitFields(c.text, c.separator, c.count);
    EXPECT_EQ(Lines(f.begin() + 1, f.end()), c.fields) << c.text;
  }
}

TEST(FrameSchedule, TitleBlockFromTheFramesModelFile) {
  const fs::path folder = FrameTestFolder("schedule_title") / "DATA.v1";
  fs::create_directories(folder);
  const struct {
    const char* name;
    Lines model;
    const char* label;
  } cases[] = {{"no SL KHUNG line", {"QIX", "SO NUT 3"}, "KHUNG K1 <SL = 1>"},
               {"key=value", {"SL KHUNG", "k=K3 k=2"}, "KHUNG K3 <SL = 2>"},
               {"the last one", {"SL KHUNG", "k=K3 k=2", "SL KHUNG", "TEN=K7 SL=4"}, "KHUNG K7 <SL = 4>"},
               {"no blank", {"SL KHUNG", "TEN=K3"}, "KHUNG  <SL = >"},
               {"trimmed only exactly", {" SL KHUNG", "k=K3 k=2"}, "KHUNG K1 <SL = 1>"}};
  for (const auto& c : cases) {
    FrameSheetRun run = ScheduleRun();  // corner (780, 100)
    run.BaseName = (folder / "NHA1").string();
    run.TitleAnchorX = 117;
    run.TitleAnchorY = -80;
    for (int i = 0; i < 10; ++i) run.ScheduleRows.push_back(Row(i + 1, 1, 1000, 0, 12, 2));
    // The model file in another letter case than the parameter file's name.
    WriteLines(folder / "nha1.QIX", c.model);
    int beeps = 0;
    run.Beep = [&] { ++beeps; };
    std::string out;
    DrawFrameSteelSchedule(out, run);
    EXPECT_EQ(beeps, 0) << c.name;
    const Lines d = Drawn(out);
    // Ten rows: the label at y0 - 10 - 50 = 40, turned 90 on x0 + 10.
    EXPECT_TRUE(Has(d, std::string("TEXT text 790.000 40.000 2.500 ") + c.label + " 90.000 0.750 ROMANS"))
        << c.name;
    // The volume a row under the third total, y0 - 20 - 10 x 14.
    EXPECT_EQ(Only(d, "TEXT text 815.000 -60.000").size(), 1u) << c.name;
    // The title 500 / 50 above the anchor, twice the text height.
    EXPECT_EQ(Only(d, "TEXT Gchan 117.000 -70.000 5.000").size(), 1u) << c.name;
    fs::remove(folder / "nha1.QIX");
  }
  FrameSheetRun run = ScheduleRun();
  run.BaseName = (folder / "NHA1").string();
  EXPECT_EQ(FrameModelFile(run), folder / "NHA1.qix");
}

// Without the frame's model file (no source but a frame model writes one)
// the title block is still filled: frame N of the model (the files' base
// name ends in N) and the volume the schedule sums.
TEST(FrameSchedule, TitleBlockWithoutAModelFileNamesTheFramePickedAndItsVolume) {
  const fs::path folder = FrameTestFolder("schedule_title_none");
  FrameSheetRun run = ScheduleRun();  // corner (780, 100)
  run.BaseName = (folder / "NHA3").string();
  run.TitleAnchorX = 117;
  run.TitleAnchorY = -80;
  run.ConcreteVolume = 7.4565;  // m3, as the section cuts sum it; the schedule takes out the steel
  for (int i = 0; i < 10; ++i) run.ScheduleRows.push_back(Row(i + 1, 1, 1000, 0, 12, 2));
  int beeps = 0;
  run.Beep = [&] { ++beeps; };
  std::string out;
  DrawFrameSteelSchedule(out, run);
  EXPECT_EQ(beeps, 0);
  const Lines d = Drawn(out);
  EXPECT_TRUE(Has(d, "TEXT text 790.000 40.000 2.500 KHUNG K3 <SL = 1> 90.000 0.750 ROMANS"));
  const Lines volume = Only(d, "TEXT text 815.000 -60.000");
  ASSERT_EQ(volume.size(), 1u);
  // Ten rows of 2 bars of 12 mm, 1 m: 10 x 2 x 0.888 kg = 17.76 kg of steel,
  // 0.01776 / 7.85 = 0.00226 m3 out of 7.4565: 7.45424 -> "7.454".
  EXPECT_NE(volume[0].find(" : 7.454 M3."), std::string::npos) << volume[0];
  EXPECT_EQ(Only(d, "TEXT Gchan 117.000 -70.000 5.000").size(), 1u);
}

// A model named with digits: the files of frame 1 of "K4" are "K41.*" and
// the frame is K1, not K41; the model file beside them tells where the
// model's name ends, even where frame 1's files also begin the name of
// frame 12's ("K41" of "K412").
TEST(FrameSchedule, AModelNamedWithDigitsGivesTheFrameItsOwnNumber) {
  struct Case {
    std::vector<std::string> files;  // beside the frame's files
    std::string base;
    std::string label;
  } const cases[] = {
      {{"K4.S2K"}, "K41", "K1"},
      {{"K4.S2K", "K41.slv", "K41.tkt", "K41.tsv", "K41.dxf"}, "K412", "K12"},
      {{"nha3tang.mdb"}, "nha3tang1", "K1"},
      {{"NHA3TANG.S2K", "NHA3TANG_kq.sqlite"}, "NHA3TANG1", "K1"},
      {{"2024.QIX"}, "20247", "K7"},
      // Without a model file every digit the name ends in is the frame's.
      {{}, "K41", "K41"},
      {{"K4"}, "K41", "K1"},
      {{"other.S2K"}, "NHA", "K1"},
  };
  for (const Case& c : cases) {
    const fs::path folder = FrameTestFolder("label_digits");
    for (const std::string& f : c.files) WriteLines(folder / f, {"x"});
    for (const char* kind : {".slv", ".tkt", ".tsv"}) WriteLines(folder / (c.base + kind), {"x"});
    FrameSheetRun run;
    run.BaseName = (folder / c.base).string();
    EXPECT_EQ(FrameLabelOf(run).Name, c.label) << c.base;
    EXPECT_EQ(FrameLabelOf(run).Count, "1") << c.base;
  }
}

}  // namespace
}  // namespace zeb
