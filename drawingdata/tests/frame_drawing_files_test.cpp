/*
 * Checks the three text files written for a frame, a .slv data file, a .tkt bar schedule and a
 * .tsv command file, against golden files and hand-worked lines. Tests of content take a fixture
 * frame, change a few fields and compare the text built in memory; tests of writing use a folder
 * under the temporary directory and look at the files, the result and the recorded notices. Model
 * lists hold a placeholder at index 0, so real beams, stacks, bars and nodes start at 1 and
 * resize(1) empties a list. Schedule text has its title at index 0, its row count at 1 and its
 * rows from 2, which the fixed line numbers below rely on.
 */
#include "drawingdata/frame_drawing_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "core/files.h"
#include "core/notice.h"
#include "core/tests/golden.h"
#include "core/text.h"
#include "drawingdata/field_line.h"
#include "drawingdata/tests/frame_records_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing::Bar;
using testing::Frame2x2;
using testing::FrameInMillimetres;
using testing::Zone;

// A failed read is recorded against the running test without stopping it, so the comparison that
// follows still runs and reports too.
std::string Expected(const std::string& name) {
  std::string text;
  EXPECT_TRUE(ReadFileText(fs::path(ZEB_TESTDATA_DIR) / name, text)) << name;
  return text;
}

// The process id in the path keeps test programs running at the same time apart. Removing the
// folder first drops what an earlier run or loop pass left, which tests that check for absent
// files or count folder entries depend on.
fs::path Folder(const std::string& name) {
  const fs::path d = fs::temp_directory_path() / ("zeb_frame_files_" + std::to_string(::getpid())) / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// The result of the read is ignored, so a file that cannot be read shows up only in the comparison
// the caller makes.
std::string Text(const fs::path& file) {
  std::string text;
  ReadFileText(file, text);
  return text;
}

// Binary mode keeps the bytes as given. The temporary stream closes at the end of the statement,
// so the content is on file before the code under test runs.
void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The lines of a written text, without their CR LF.
std::vector<std::string> Lines(const std::string& text) { return SplitLines(text); }

// True when no bar row or stirrup zone still waits for the schedule. The outer loops start at the
// first real beam or stack, but the inner ones run over whole lists, so a flag set in a
// placeholder row also gives false.
bool AllPendingClear(const Model& m) {
  for (std::size_t i = 1; i <= m.ContinuousBeamCount(); ++i) {
    const KDamlt& b = m.ContinuousBeams[i];
    for (const BarRow& r : b.MainBars) if (r.SchedulePending) return false;
    for (const BarRow& r : b.ConstructiveBars) if (r.SchedulePending) return false;
    for (const StirrupZone& z : b.StirrupZones) if (z.SchedulePending) return false;
  }
  for (std::size_t c = 1; c <= m.ColumnStackCount(); ++c) {
    for (const BarRow& r : m.ColumnStacks[c].MainBars) if (r.SchedulePending) return false;
    for (const StirrupZone& z : m.ColumnStacks[c].TieZones) if (z.SchedulePending) return false;
  }
  return true;
}

TEST(FrameDrawingFiles, TheTwoBayFrameGivesTheHandWorkedFilesByteForByte) {
  ScopedNoticeRecorder notices;
  const fs::path folder = Folder("golden");
  Model m = Frame2x2();
  // The output names come from this path: folder and stem, then the frame index, then the
  // extension, so KHUNG.S2K with frame 1 gives KHUNG1.slv, KHUNG1.tkt and KHUNG1.tsv. The .S2K
  // file itself need not exist.
  m.ModelPath = (folder / "KHUNG.S2K").string();

  const FrameDrawingFilesResult r = WriteFrameDrawingFiles(m, 1);
  ASSERT_TRUE(r.written) << r.message;
  EXPECT_TRUE(notices.notices.empty());
  const std::string base = (folder / "KHUNG1").string();
  EXPECT_EQ(m.FrameDataPaths, (std::array<std::string, 3>{base + ".slv", base + ".tkt", base + ".tsv"}));
  EXPECT_TRUE(SameLines(Text(base + ".slv"), Expected("frame2x2.slv")));
  EXPECT_TRUE(SameLines(Text(base + ".tkt"), Expected("frame2x2.tkt")));
  EXPECT_TRUE(SameLines(Text(base + ".tsv"), Expected("frame2x2.tsv")));
  EXPECT_TRUE(AllPendingClear(m));

  // A second writing starts from the same state and gives the same bytes.
  ASSERT_TRUE(WriteFrameDrawingFiles(m, 1).written);
  EXPECT_TRUE(SameLines(Text(base + ".tkt"), Expected("frame2x2.tkt")));
  EXPECT_TRUE(SameLines(Text(base + ".slv"), Expected("frame2x2.slv")));
}

TEST(FrameDrawingFiles, AnEmptyFrameWritesTitlesCountsAndSettingsOnly) {
  Model m;
  // The default model has no frame settings of its own, so the command text gets them from this
  // separate spec.
  FrameDrawingSpec spec;
  spec.ColumnSteelFactor = spec.BeamSteelFactor = 1;
  spec.FrameScaleIndex = 5, spec.SectionScaleIndex = 2, spec.TextHeightIndex = 2;
  EXPECT_TRUE(SameLines(FrameDrawingDataText(m), Expected("empty.slv")));
  EXPECT_EQ(Lines(FrameDrawingDataText(m))[1].size(), 16u);
  EXPECT_TRUE(SameLines(FrameScheduleText(m), Expected("empty.tkt")));
  EXPECT_TRUE(SameLines(FrameCommandText(m, spec), Expected("empty.tsv")));
  // The titles are UTF-8 right-aligned in 50 characters.
  EXPECT_EQ(CharCount(Lines(FrameDrawingDataText(m))[0]), 50u);
  // Blanks are one byte each, so this byte offset is also a character count: 18 blanks in a
  // 50-character title leave 32 for the words. The check above needs CharCount because an accented
  // letter takes more than one byte.
  EXPECT_EQ(Lines(FrameScheduleText(m))[0].find_first_not_of(' '), 18u);
}

// A field is padded to its width, and one blank is added when the text would otherwise touch what
// precedes it. "12.250" has 6 characters, so width 8 gives two blanks; "-125.000" fills all 8 and
// would run into the x. Text too wide for its column is kept whole, never cut.
TEST(FrameDrawingFiles, AFieldAsWideAsItsColumnKeepsABlankBeforeIt) {
  struct Case {
    std::string start, text;
    std::size_t width;
    std::string line;
  } cases[] = {
      {"", "12.250", 8, "  12.250"},          // ordinary: right-aligned
      {"x", "24150.000", 8, "x 24150.000"},   // wider than the column
      {"x", "-125.000", 8, "x -125.000"},     // exactly as wide
      {"x ", "-125.000", 8, "x -125.000"},    // a blank is there already
      {"x", " 12.200", 5, "x 12.200"},        // the text brings its blank
      {"", "123456789", 8, "123456789"},      // nothing before it
  };
  for (const Case& c : cases) EXPECT_EQ(FieldLine(c.start).Field(c.text, c.width).Str(), c.line) << c.text;
}

TEST(FrameDrawingFiles, AFrameInMillimetresIsWrittenInMetres) {
  const std::vector<std::string> lines = Lines(FrameDrawingDataText(FrameInMillimetres()));
  // Compares whole lines, so padding and column widths count as well as values, while the place of
  // the line in the file does not.
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  // Hand-worked, mm / 1000: the beam from -150 - (-200) = 50 -> 0.050 to
  // 24000 + 150 + 200 = 24350 -> 24.350 at 3600 + 1500 = 5100 -> 5.100; a bar
  // to 24250 -> 24.250; supports at 0, 12000, 24000 +- 150 from origin -200;
  // a segment 0.350 x 0.300 from 10800 - 1500 - 500 ... read as
  // 7200 + 1500 - 450 = 8250 -> 8.250 to 8700 -> 8.700, offset -125 -> -0.125.
  EXPECT_TRUE(has("     0.050   5.100  24.350   5.100"));
  EXPECT_TRUE(has("        1      18    0.050  24.250     2     1"));
  EXPECT_TRUE(has("    0.050   0.200    0.350"));
  // Left edge, centre and right edge of the middle support: (12000 - 150 + 200) / 1000 = 12.050,
  // then 12.200 and 12.350.
  EXPECT_TRUE(has("   12.050  12.200   12.350"));
  EXPECT_TRUE(has("   24.050  24.200   24.350"));
  EXPECT_TRUE(has("1    0.350   0.300   8.250   8.700  -0.125"));
  EXPECT_TRUE(has("        6      20    0.000  10.900     4     1"));
  EXPECT_TRUE(has("Cot3  24.200     C     1"));
  EXPECT_TRUE(has("D1   0.000   0.000   0.100   0.100")) << "values that are not lengths stay as they are";
}

// The drawing program reads metres: the frame given in cm or mm is the
// hand-worked file of the frame in metres, byte for byte.
TEST(FrameDrawingFiles, TheSameFrameInEveryLengthUnitGivesTheSameFiles) {
  // The model is rescaled in place, so each unit needs a fresh frame. The unit is cast to int in
  // the messages because a std::uint8_t would print as a character.
  for (std::uint8_t unit : {kLengthCm, kLengthMm}) {
    Model m = Frame2x2();
    testing::ExpressLengthsIn(m, unit);
    EXPECT_TRUE(SameLines(FrameDrawingDataText(m), Expected("frame2x2.slv"))) << int(unit);
    EXPECT_TRUE(SameLines(FrameScheduleText(m), Expected("frame2x2.tkt"))) << int(unit);
    EXPECT_TRUE(SameLines(FrameCommandText(m, m.FrameSpecs[1]), Expected("frame2x2.tsv"))) << int(unit);
  }
}

TEST(FrameDrawingFiles, LevelsAndPositionsAreFromTheFramesOrigin) {
  Model m = Frame2x2();
  // A ground beam at the frame's lowest level.
  m.ContinuousBeams[1].LeftJoint.PlaneV = m.ContinuousBeams[1].RightJoint.PlaneV = -1.5f;
  // The origin lies at -1.5, so the beam's level becomes -1.5 - (-1.5) = 0.00, both in its heading
  // and at both ends of its axis line.
  const std::vector<std::string> lines = Lines(FrameDrawingDataText(m));
  EXPECT_EQ(lines[3], "dam   0.00");
  EXPECT_EQ(lines[4], "     0.050   0.000  12.350   0.000");
}

TEST(FrameDrawingFiles, ABeamWithoutSupportsIsDrawnWithItsOwnSection) {
  Model m = Frame2x2();
  KDamlt& b = m.ContinuousBeams[1];
  // Only the placeholders stay, so the beam has no real span or support and the section must come
  // from the beam itself. It is written as 0.600 then 0.250, the reverse of the RectSection
  // arguments. The support count 0 is followed directly by the next heading, with no support line
  // between.
  b.Spans = {BeamSpan{}};
  b.Supports = {BeamSupport{}};
  b.Section = testing::RectSection(0.25f, 0.6f);
  const std::vector<std::string> lines = Lines(FrameDrawingDataText(m));
  EXPECT_EQ(lines[5], "1    0.600   0.250");
  EXPECT_EQ(lines[14], "Cot     0");
  EXPECT_EQ(lines[15], "ktd1");
}

// Each case breaks one section, bar or zone in an otherwise good frame and expects the whole run
// to be refused, with a message naming the beam or column and, for steel, the mark. Beams may be
// rectangular or T, columns rectangular or round, so a T is accepted in one and refused in the
// other.
TEST(FrameDrawingFiles, SectionsTheReaderHasNoLineForAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    void (*change)(Model&);
    std::string message;
  } cases[] = {
      {"I beam",
       [](Model& m) { m.ContinuousBeams[2].Spans[1].Section.Shape = kShapeI; },
       "Dầm D-7 có tiết diện chữ I: bản vẽ khung chỉ vẽ dầm tiết diện chữ nhật hoặc chữ T."},
      {"box beam",
       [](Model& m) { m.ContinuousBeams[1].Spans[1].Section.Shape = kShapeBox; },
       "Dầm D-5 có tiết diện hộp: bản vẽ khung chỉ vẽ dầm tiết diện chữ nhật hoặc chữ T."},
      {"T column",
       [](Model& m) { m.ColumnStacks[1].Segments[2].Section.Shape = kShapeT; },
       "Cột C-10, đoạn 2 có tiết diện chữ T: bản vẽ khung chỉ vẽ cột tiết diện chữ nhật hoặc tròn."},
      {"main bar of shape 0",
       [](Model& m) { m.ColumnStacks[3].MainBars[1].Shape = 0; },
       "Cột C-90: hàng thép số hiệu 9 có dạng 0, không thống kê được trong bảng thép khung."},
      {"constructive bar of face 2",
       [](Model& m) { m.ContinuousBeams[1].ConstructiveBars[1].Face = 2; },
       "Dầm D-5: hàng thép số hiệu 3 có dạng 2, không thống kê được trong bảng thép khung."},
      {"zone of kind 3",
       [](Model& m) { m.ColumnStacks[2].TieZones[1].ZoneKind = 3; },
       "Cột C-30: hàng thép số hiệu 8 có dạng 3, không thống kê được trong bảng thép khung."},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so the check below proves exactly one notice per refusal,
    // equal to the returned message.
    ScopedNoticeRecorder notices;
    const fs::path folder = Folder("refused");
    Model m = Frame2x2();
    m.ModelPath = (folder / "KHUNG.S2K").string();
    // An earlier data file is planted so that a refusal coming after writing has begun would show
    // as changed content. The other two files must not appear at all.
    Put(folder / "KHUNG1.slv", "last good run");
    c.change(m);
    const FrameDrawingFilesResult r = WriteFrameDrawingFiles(m, 1);
    EXPECT_FALSE(r.written) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(Text(folder / "KHUNG1.slv"), "last good run") << c.what;
    EXPECT_FALSE(fs::exists(folder / "KHUNG1.tkt")) << c.what;
    EXPECT_FALSE(fs::exists(folder / "KHUNG1.tsv")) << c.what;
  }
}

// The files go out in the order .slv, .tkt, .tsv. The failure is placed at the second, so the test
// sees both the undoing of a file already replaced and the stop before the third.
TEST(FrameDrawingFiles, AFileThatCannotBeWrittenIsReportedAndTheLastGoodRunStays) {
  ScopedNoticeRecorder notices;
  const fs::path folder = Folder("unwritable");
  Model m = Frame2x2();
  m.ModelPath = (folder / "KHUNG.S2K").string();
  Put(folder / "KHUNG1.slv", "old slv");
  Put(folder / "KHUNG1.tsv", "old tsv");
  fs::create_directory(folder / "KHUNG1.tkt");  // nothing can be renamed over a folder

  const FrameDrawingFilesResult r = WriteFrameDrawingFiles(m, 1);
  const std::string tkt = (folder / "KHUNG1.tkt").string();
  EXPECT_FALSE(r.written);
  EXPECT_EQ(r.failedPath, tkt);
  EXPECT_EQ(r.message, "Không mở được tệp tin " + tkt);
  EXPECT_EQ(notices.notices, std::vector<std::string>{r.message});
  EXPECT_EQ(Text(folder / "KHUNG1.slv"), "old slv");  // put back
  EXPECT_EQ(Text(folder / "KHUNG1.tsv"), "old tsv");  // never reached
  // The three entries are KHUNG1.slv, the folder KHUNG1.tkt and KHUNG1.tsv; a forgotten temporary
  // or backup file would make a fourth.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3) << "no temporary left";

  // A data file that was not there before goes again.
  fs::remove(folder / "KHUNG1.slv");
  // The folder KHUNG1.tkt is still in the way, so this run fails at the same step, but now there
  // is no old .slv to put back.
  EXPECT_FALSE(WriteFrameDrawingFiles(m, 1).written);
  EXPECT_FALSE(fs::exists(folder / "KHUNG1.slv"));

  // A folder that does not exist: the first file is named.
  m.ModelPath = (folder / "gone" / "KHUNG.S2K").string();
  const FrameDrawingFilesResult gone = WriteFrameDrawingFiles(m, 1);
  EXPECT_EQ(gone.message, "Không mở được tệp tin " + (folder / "gone" / "KHUNG1.slv").string());
  EXPECT_FALSE(fs::exists(folder / "gone"));
}

TEST(FrameDrawingFiles, EachWriterReportsItsOwnFile) {
  ScopedNoticeRecorder notices;
  Model m = Frame2x2();
  const fs::path missing = Folder("each") / "gone";
  m.ModelPath = (missing / "K.S2K").string();
  EXPECT_FALSE(WriteFrameDrawingDataFile(m, missing / "K1.slv"));
  EXPECT_FALSE(WriteFrameScheduleFile(m, missing / "K1.tkt"));
  // Takes no path: it derives K1.tsv from the model path, while the two calls before it are told
  // where to write. One notice per call, in call order, is expected below.
  EXPECT_FALSE(WriteFrameDrawingCommandFiles(m));
  EXPECT_EQ(notices.notices, (std::vector<std::string>{"Không mở được tệp tin " + (missing / "K1.slv").string(),
                                                        "Không mở được tệp tin " + (missing / "K1.tkt").string(),
                                                        "Không mở được tệp tin " + (missing / "K1.tsv").string()}));
  // Without a frame to draw nothing is written and nothing is said.
  m.FrameSpecs.clear();
  // With the list cleared even index 1 names no frame. The notice count staying at 3 shows that
  // this return is silent.
  EXPECT_FALSE(WriteFrameDrawingFiles(m, 1).written);
  EXPECT_EQ(notices.notices.size(), 3u);
}

// ------------------------------------------------------------- schedule

std::vector<std::string> ScheduleLines(Model& m) { return Lines(FrameScheduleText(m)); }

// Rows of equal mark are merged by adding their counts. Lengths are written in millimetres, so
// 12.2 m becomes 12200 and the two 0.4 m ends become 400 each.
TEST(FrameSchedule, RowsOfOneMarkInOneBeamBecomeOneRow) {
  Model m = Frame2x2();
  // The same bar in two layers of beam 1, and again in beam 2.
  KDamlt& b = m.ContinuousBeams[1];
  b.MainBars[2] = Bar(1, 1.8f, 0.05f, 12.25f, 2, 2, 3, 12.2f, 0.4f, 0.4f);
  const std::vector<std::string> lines = ScheduleLines(m);
  EXPECT_EQ(lines[1], "       8");
  EXPECT_EQ(lines[2], "        1       3   12200     400     400      18       7");  // 2 + 2 + 3
  EXPECT_EQ(lines[3], "        5       2    6200     350              14       2");
}

TEST(FrameSchedule, TheCountLineIsTheNumberOfRowsWritten) {
  Model m = Frame2x2();
  // A mark shared by a beam bar and a column bar gives a row for each kind,
  // and an editor may have typed marks the counter never gave.
  m.ColumnStacks[3].MainBars[1].Mark = 1;
  // Set lower than the number of rows on purpose: a count line taken from this field would read 4
  // instead of 9.
  m.ScheduleMarkCount = 4;
  const std::vector<std::string> lines = ScheduleLines(m);
  // Title, count line and nine rows.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[1], "       9");
  // The five beam rows fill indices 2 to 6, so index 8 is the column's own row for mark 1. Its 4
  // bars are not added to the beam row of that mark.
  EXPECT_EQ(lines[8], "        1       2    4000     300              16       4");
}

TEST(FrameSchedule, DiameterEndsInColumn49AndCountIn57) {
  Model m = Frame2x2();
  const std::vector<std::string> lines = ScheduleLines(m);
  // Starts after the title and the count line. Strings count from 0, so column 49 is l[48]: a mark
  // field of 9 and five fields of 8 end there, and a last field of 8 ends at 57. The blank at
  // l[49] keeps the diameter and the count apart.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    ASSERT_EQ(l.size(), 57u) << l;
    EXPECT_NE(l[48], ' ') << l;
    EXPECT_EQ(l[49], ' ') << l;
  }
}

TEST(FrameSchedule, ColumnRowsFollowTheBeamsAndAFrameWithoutBarsHasOnlyItsCount) {
  Model m = Frame2x2();
  // Without stacks the last beam row becomes the last line of the text, which shows that column
  // rows come after the beam rows.
  m.ColumnStacks.resize(1);
  std::vector<std::string> lines = ScheduleLines(m);
  EXPECT_EQ(lines[1], "       5");
  EXPECT_EQ(lines.back(), "        4       4     450     170               6      31");
  // The beams stay but lose all their steel, so what remains is the title and a count of 0.
  for (std::size_t i = 1; i <= 2; ++i) {
    KDamlt& b = m.ContinuousBeams[i];
    b.MainBars.resize(1), b.ConstructiveBars.resize(1), b.StirrupZones.resize(1);
  }
  lines = ScheduleLines(m);
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "       0");
}

TEST(FrameSchedule, LengthsAreWholeMillimetresInEveryUnit) {
  Model m = Frame2x2();
  m.LengthUnit = 2;  // cm
  // Changing the unit does not convert the fixture's metre values, so the beams and the other
  // stacks are dropped and the one stack left gets rows given in centimetres.
  m.ContinuousBeams.resize(1);
  m.ColumnStacks.resize(2);
  KCot& s = m.ColumnStacks[1];
  s.MainBars[1] = Bar(6, 2.0f, 0, 940, 4, 1, 3, 940.04f, 30.06f, 29.95f);
  s.TieZones[1] = Zone(7, 8, 0, 100, 10, 1, 30, 25, 11);
  const std::vector<std::string> lines = ScheduleLines(m);
  // 940.04 cm = 9400.4 mm -> 9400; 30.06 -> 300.6 -> 301; 29.95 -> 299.5 -> 300
  EXPECT_EQ(lines[2], "        6       3    9400     301     300      20       4");
  EXPECT_EQ(lines[3], "        7       4     300     250               8      11");
}

// ---------------------------------------------------------- command file

TEST(FrameCommandFile, ScaleLineFollowsTheThreeIndices) {
  struct Case {
    std::uint8_t frame, section, text;
    const char* line;
  } cases[] = {
      {1, 1, 1, "TLK=20   TLMC=20   KTC=2.5"},
      {2, 2, 1, "TLK=25   TLMC=25   KTC=2.5"},
      {3, 1, 2, "TLK=30   TLMC=20   KTC=3.0"},
      {4, 2, 2, "TLK=40   TLMC=25   KTC=3.0"},
      {5, 1, 1, "TLK=50   TLMC=20   KTC=2.5"},
  };
  // The model has no beams, which puts the scale line at index 3. In a frame with two beams, as in
  // the next test, indices 2 and 3 hold the beam lines instead.
  const Model m;
  // Each index drives its own value: frame 1 to 5 gives TLK 20, 25, 30, 40, 50; section 1 or 2
  // gives TLMC 20 or 25; text 1 or 2 gives KTC 2.5 or 3.0.
  for (const Case& c : cases) {
    FrameDrawingSpec spec;
    spec.FrameScaleIndex = c.frame, spec.SectionScaleIndex = c.section, spec.TextHeightIndex = c.text;
    std::string out;
    WriteBeamCommandLines(m, spec, out);
    EXPECT_EQ(Lines(out)[3], c.line);
  }
}

TEST(FrameCommandFile, BeamLinesByShapeAndStackLetters) {
  Model m = Frame2x2();
  m.LengthUnit = 3;  // the T flange of 120 mm is written in metres
  m.ContinuousBeams[2].Section.TopFlangeThickness = 120;
  m.ContinuousBeams[1].Section.Shape = kShapeI;
  std::string out;
  WriteBeamCommandLines(m, m.FrameSpecs[1], out);
  std::vector<std::string> lines = Lines(out);
  EXPECT_EQ(lines[2], "50,60");
  // The flange thickness of 120 mm is divided by 1000 and written as 0.12.
  EXPECT_EQ(lines[3], "70,80 KIEU=MT,0.00,0.00,0.12,0.12");

  // Gives 27 real stacks after the placeholder, one more than the alphabet has letters.
  m.ColumnStacks.resize(28, m.ColumnStacks[3]);
  // The writers append to the string, so the beam lines must be cleared before the column lines
  // can be found by index.
  out.clear();
  WriteColumnCommandLines(m, m.FrameSpecs[1], out);
  lines = Lines(out);
  // Stack k stands at index k + 2, so index 28 is the 26th stack with letter Z. The 27th gets the
  // next character code, which is [, and not a return to A.
  EXPECT_EQ(lines[3 + 25], "90 LT=0.00 TKT=Z");
  EXPECT_EQ(lines[3 + 26], "90 LT=0.00 TKT=[");
}

TEST(FrameCommandFile, WritingReadsTheJointsAndChangesNone) {
  ScopedNoticeRecorder notices;
  const fs::path folder = Folder("joints");
  Model m = Frame2x2();
  m.ModelPath = (folder / "KHUNG.S2K").string();
  // A YZ frame whose columns run along Z, as the frame build marked it: U
  // from Y, V from Z. Marking again with V from Y would swap the axes.
  m.FrameSpecs[1].PlaneKind = 2, m.FrameSpecs[1].ColumnDirection = 2, m.FrameSpecs[1].Position = 4;
  m.Nodes = {KNode{}};
  // Three nodes lie in the frame's plane, one of them 0.0009 off x = 4, and the node at x = 9 lies
  // outside with zero plane coordinates. The second node has U = 6 and V = 3.6, so swapped axes
  // would show at once.
  for (auto [x, y, z] : {std::array<float, 3>{4, 0, 0}, {4, 6, 3.6f}, {4.0009f, 12, 7.2f}, {9, 0, 0}}) {
    KNode n;
    // The placeholder is already in the list, so its size before the push is the index the new
    // node will have.
    n.Number = static_cast<std::uint32_t>(m.Nodes.size());
    n.X = x, n.Y = y, n.Z = z;
    n.InFrame = x < 5 ? 1 : 0;
    n.PlaneU = n.InFrame ? y : 0, n.PlaneV = n.InFrame ? z : 0;
    m.Nodes.push_back(n);
  }
  const std::vector<KNode> before = m.Nodes;
  ASSERT_TRUE(WriteFrameDrawingCommandFiles(m));
  ASSERT_TRUE(WriteFrameDrawingFiles(m, 1).written);
  ASSERT_EQ(m.Nodes.size(), before.size());
  // Plane coordinates are compared exactly, without a tolerance, since the writers must leave them
  // as they were and not merely compute close values again.
  for (std::size_t i = 1; i < before.size(); ++i) {
    EXPECT_EQ(m.Nodes[i].InFrame, before[i].InFrame) << i;
    EXPECT_EQ(m.Nodes[i].PlaneU, before[i].PlaneU) << i;
    EXPECT_EQ(m.Nodes[i].PlaneV, before[i].PlaneV) << i;
  }
  // Equal to the unchanged fixture's golden file, so neither the YZ plane settings nor the
  // replaced nodes alter the command file.
  EXPECT_EQ(Text(folder / "KHUNG1.tsv"), Expected("frame2x2.tsv"));
}

}  // namespace
}  // namespace zeb
