/*
 * These tests run the engineering tables against real files in a scratch folder and compare the
 * result with the built-in tables. Data makes a round trip: a load into an empty folder writes the
 * files, a test may then edit, rename or damage one, and a second load shows what the reader
 * accepts, replaces or reports. The table arrays count from 1, while lines and C arrays in the
 * tests count from 0. Notices are caught by a ScopedNoticeRecorder, which has to exist before the
 * load whose messages are checked. The last test needs no folder and checks the built-in PhiE
 * values alone.
 */
#include "core/engineering_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/materials.h"
#include "core/notice.h"
#include "core/steel_sections.h"
#include "core/text.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

// Gives each test its own empty folder, so a file written or damaged by one test cannot reach
// another.
class TablesTest : public ::testing::Test {
 protected:
  // The process id and the test's name both go into the folder name, so test processes running
  // side by side do not share files.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zeb_tables_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same process id may have left; a stale table file would
    // be loaded in place of the expected empty folder.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A failed read is recorded without stopping the test, and the text returned may then be empty.
  // Callers that index into the lines therefore check the line count first.
  std::string Read(const std::string& name) const {
    std::string s;
    EXPECT_TRUE(ReadFileText(dir_ / name, s)) << name;
    return s;
  }
  std::vector<std::string> Lines(const std::string& name) const { return SplitLines(Read(name)); }
  // Binary mode keeps "\n" and "\r\n" exactly as given, so the text can later be compared byte for
  // byte. The temporary stream closes at the end of the statement, which puts the content on disk
  // before the next load.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // Fresh tables loaded from the test folder.
  EngineeringTables Loaded() const {
    // Loading also has an effect on the folder: table files that are absent get written, and
    // unreadable ones are replaced. Several tests call this just to create the files.
    EngineeringTables t;
    LoadEngineeringTables(dir_, t);
    return t;
  }
  // The reference side of the comparisons, filled without being given the test folder.
  static EngineeringTables Defaults() {
    EngineeringTables t;
    SetEngineeringTableDefaults(t);
    return t;
  }

  fs::path dir_;
};

// The nine files one load handles; the count returns as nine notices in the test with an
// unwritable folder.
const char* const kAllFiles[] = {"vlbetong.dat", "vlbetong356.dat", "VLThep.dat",  "ThepTam.dat", "thepI.dat",
                                 "THEPL.DAT",    "THEPLKD.DAT",     "THEPC.DAT", "ldfilt.dat"};

// Pins the written layouts down to the single blank, since other readers of these files may depend
// on them as much as the loader does.
TEST_F(TablesTest, EmptyFolderGetsAllNineFilesInTheirLayouts) {
  ScopedNoticeRecorder notices;
  EngineeringTables t = Loaded();
  // The streamed front() is evaluated only when the check fails, that is when there is at least
  // one notice, so it is not called on an empty list.
  EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
  for (const char* f : kAllFiles) EXPECT_TRUE(fs::exists(dir_ / f)) << f;

  // One expected line of one file. The line index counts from 0, so in the three-heading section
  // files index 3 is the first section; the failure message adds 1 to give the line as an editor
  // shows it.
  struct Case {
    const char* file;
    std::size_t line;
    std::string text;
  } cases[] = {
      {"vlbetong.dat", 0, "150#    65.00     6.00 210000.00        97.50"},
      {"vlbetong.dat", 7, "600#   250.00    14.50 380000.00       390.00"},
      {"vlbetong356.dat", 0, "B3.5        21.00         2.60     95000.00        29.25          M50"},
      {"vlbetong356.dat", 2, "B7.5        45.00         4.80    160000.00        62.60         M100"},
      {"VLThep.dat", 0, "  AI   2300.00   2300.00   1800.00          2100000.00"},
      {"VLThep.dat", 3, " AIV   5000.00   5000.00   4000.00          2000000.00"},
      {"ThepTam.dat", 0, "          CUONG DO TINH TOAN CUA THEP TAM"},
      {"ThepTam.dat", 1, "   MAC THEP       Rkn        Rc        Fy              E"},
      {"ThepTam.dat", 2, "          1         2         3         4              5"},
      {"ThepTam.dat", 3, "  BCT3KP2-G   2150.00   1250.00   3000.00     2100000.00"},
      {"thepI.dat", 0, "     THEP DAT DINH HINH MAT CAT CHU I"},
      {"thepI.dat", 1, "   SH       N       h       b       d       t       R       r       A        Jx        Wx"
                       "      ix      Sx      Jy      Wy      iy"},
      {"thepI.dat", 3, "   10    9.46     100      55     4.5     7.2     7.0     2.5    12.0       198      39.7"
                       "    4.06    23.0    17.9    6.49    1.22"},
      {"THEPL.DAT", 0, "     THEP DAT DINH HINH MAT CAT CHU L"},
      {"THEPL.DAT", 3, "    20x3      20     3.0    3.50     1.2    1.13    0.89        0.40    0.59        0.63"
                       "    0.75        0.17    0.39        0.81    0.60"},
      {"THEPLKD.DAT", 0, "     THEP DAT DINH HINH MAT CAT CHU L KHONG DEU CANH"},
      {"THEPLKD.DAT", 3, "   25x16x3      25      16     3.0    0.91     3.5     1.2    1.16    0.42    0.86"
                         "        0.70    0.82        0.43    0.78        0.22    0.44        0.13    0.34"},
      {"THEPC.DAT", 1, "  SHMC      TL         H         b          d         t        r         r1        Al"
                       "        Jx        Wx        Ix        Sx        Jy        Wy        iy        zo"},
      {"THEPC.DAT", 3, "     5     54.20     50.00     37.00      4.50      7.00      6.00      2.50      6.90"
                       "     26.10     10.40      1.94      6.36      8.41      3.59      1.10      1.36"},
      {"ldfilt.dat", 0, "   0.100   0.250   0.500   0.750   1.000   1.250   1.500   1.750   2.000   2.500   3.000"
                        "   3.500   4.000   4.500   5.000   5.500   6.000   6.500   7.000   8.000   9.000  10.000"
                        "  12.000  14.000  17.000  20.000"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = Lines(c.file);
    // Stops the test before lines[c.line] could read past the end of a file that came out short.
    ASSERT_GT(lines.size(), c.line) << c.file;
    EXPECT_EQ(lines[c.line], c.text) << c.file << " line " << c.line + 1;
  }
  // Line counts catch missing or surplus rows that the sampled lines would not show. The section
  // and plate files have three heading lines before their rows, for example 3 + 23 = 26 lines in
  // thepI.dat.
  EXPECT_EQ(Lines("vlbetong.dat").size(), 8u);
  EXPECT_EQ(Lines("vlbetong356.dat").size(), 15u);
  EXPECT_EQ(Lines("thepI.dat").size(), 3u + 23u);
  EXPECT_EQ(Lines("THEPL.DAT").size(), 3u + 84u);
  EXPECT_EQ(Lines("THEPLKD.DAT").size(), 3u + 53u);
  EXPECT_EQ(Lines("THEPC.DAT").size(), 3u + 22u);
  EXPECT_EQ(Lines("ThepTam.dat").size(), 3u + 13u);
  // One line of 26 m values, then 21 lines with a lambda each. In the file lambda stands at the
  // end of its line (0.500 after 0.077), whereas in memory it is column 1 of the row.
  std::vector<std::string> phi = Lines("ldfilt.dat");
  ASSERT_EQ(phi.size(), 22u);
  EXPECT_TRUE(phi[1].starts_with("   0.967   0.922")) << phi[1];
  EXPECT_TRUE(phi[1].ends_with("   0.077   0.500")) << phi[1];
  EXPECT_TRUE(phi[21].ends_with("   0.026  14.000")) << phi[21];
}

// The built-in tables are one thing however they are reached: setting the
// defaults gives what a load from a folder without table files gives,
// service tables included (the characteristic strengths that the BS 8110
// routine and the serviceability checks read: AII 3000, 250# 140 / 13,
// B20 150 / 14 kG/cm2).
TEST_F(TablesTest, DefaultsAreWhatALoadWithoutFilesGives) {
  const EngineeringTables loaded = Loaded(), d = Defaults();
  // Fixed numbers come first, because the loops below compare two results with each other and
  // would also pass if both were wrong in the same way. Index 2 is AII, 3 is 250# and 7 is B20.
  EXPECT_EQ(d.RebarServiceTable[2].Compressive, 3000);
  EXPECT_EQ(d.ConcreteServiceTable5574[3].Compressive, 140);
  EXPECT_EQ(d.ConcreteServiceTable5574[3].Tensile, 13);
  EXPECT_EQ(d.ConcreteServiceTable356[7].Compressive, 150);
  EXPECT_EQ(d.ConcreteServiceTable356[7].Tensile, 14);
  const auto same = [](const KServiceStrength& a, const KServiceStrength& b) {
    return a.Compressive == b.Compressive && a.Tensile == b.Tensile;
  };
  for (int i = 1; i <= kGradeCount5574; ++i) {
    EXPECT_TRUE(same(d.ConcreteServiceTable5574[i], loaded.ConcreteServiceTable5574[i])) << i;
    EXPECT_EQ(d.ConcreteTable5574[i].Rn, loaded.ConcreteTable5574[i].Rn) << i;
  }
  for (int i = 1; i <= kClassCount356; ++i) {
    EXPECT_TRUE(same(d.ConcreteServiceTable356[i], loaded.ConcreteServiceTable356[i])) << i;
    EXPECT_EQ(d.ConcreteTable356[i].Rn, loaded.ConcreteTable356[i].Rn) << i;
  }
  for (int i = 1; i <= kRebarGroupCount; ++i) {
    EXPECT_TRUE(same(d.RebarServiceTable[i], loaded.RebarServiceTable[i])) << i;
    EXPECT_EQ(d.RebarTable[i].Compressive, loaded.RebarTable[i].Compressive) << i;
  }
}

// Every value of a table loaded back from the files it wrote equals the
// built-in value, to the decimals the file carries.
TEST_F(TablesTest, FilesReadBackToTheBuiltInValues) {
  // The first load only fills the folder and its result is dropped. The recorder is created
  // afterwards, so it covers just the load that reads the files back.
  Loaded();
  ScopedNoticeRecorder notices;
  EngineeringTables back = Loaded();
  EXPECT_TRUE(notices.notices.empty());
  EngineeringTables d = Defaults();
  // Rounding to two decimals moves a value by at most 0.005; 0.0051 leaves a little room for
  // binary fractions, and the relative term does so for large values. A value of 1.234 printed as
  // 1.23 is off by 0.004 and passes, but one wrong by a full 0.01 does not.
  auto near2 = [](double a, double b) { return std::fabs(a - b) <= 0.0051 + 1e-9 * std::fabs(b); };
  for (int i = 1; i <= kGradeCount5574; ++i) {
    EXPECT_EQ(back.GradeNames5574[i], d.GradeNames5574[i]);
    EXPECT_TRUE(near2(back.ConcreteTable5574[i].Fcu, d.ConcreteTable5574[i].Fcu)) << i;
    EXPECT_EQ(back.ConcreteTable5574[i].Rk, d.ConcreteTable5574[i].Rk);
  }
  for (int i = 1; i <= kClassCount356; ++i) {
    EXPECT_EQ(back.ClassNames356[i], d.ClassNames356[i]);
    EXPECT_EQ(back.EquivalentGradeNames[i], d.EquivalentGradeNames[i]);
    EXPECT_TRUE(near2(back.ConcreteTable356[i].Fcu, d.ConcreteTable356[i].Fcu)) << i;
  }
  for (int i = 1; i <= kRebarGroupCount; ++i) {
    EXPECT_EQ(back.RebarGroupNames[i], d.RebarGroupNames[i]);
    EXPECT_EQ(back.RebarTable[i].Stirrup, d.RebarTable[i].Stirrup);
  }
  // The number of plate grades is not fixed like the other tables, so it is asserted before entry
  // 13 is read. Checking the last grade also shows that no row was lost on the way.
  ASSERT_EQ(back.PlateSteelCount(), 13);
  EXPECT_EQ(back.PlateSteelGrades[13].Name, "10XCHD-G");
  EXPECT_EQ(back.PlateSteelGrades[13].Rc, 2050);
  for (int i = 1; i <= kISectionCount; ++i) {
    const ktdtIdh &a = back.ISectionTable[i], &b = d.ISectionTable[i];
    EXPECT_EQ(a.Name, b.Name);
    // Running over member pointers compares the numeric columns one by one, so two columns swapped
    // between writer and reader show up. Equality is exact here: the printed decimals must carry
    // these built-in values in full.
    for (double ktdtIdh::*f : {&ktdtIdh::N, &ktdtIdh::h, &ktdtIdh::b, &ktdtIdh::d, &ktdtIdh::t, &ktdtIdh::R,
                               &ktdtIdh::r, &ktdtIdh::A, &ktdtIdh::Jx, &ktdtIdh::Wx, &ktdtIdh::ix, &ktdtIdh::Sx,
                               &ktdtIdh::Jy, &ktdtIdh::Wy, &ktdtIdh::iy}) {
      EXPECT_EQ(a.*f, b.*f) << a.Name;
    }
  }
  for (int i = 1; i <= kEqualAngleCount; ++i) {
    const ktdtL &a = back.EqualAngleTable[i], &b = d.EqualAngleTable[i];
    EXPECT_EQ(a.Name, b.Name);
    for (double ktdtL::*f : {&ktdtL::TL, &ktdtL::B, &ktdtL::d, &ktdtL::R, &ktdtL::r, &ktdtL::A, &ktdtL::Jx,
                             &ktdtL::rx, &ktdtL::Jxo, &ktdtL::rxo, &ktdtL::Jyo, &ktdtL::ryo, &ktdtL::Jx1, &ktdtL::zo}) {
      EXPECT_TRUE(near2(a.*f, b.*f)) << a.Name << " " << a.*f << " " << b.*f;
    }
  }
  for (int i = 1; i <= kUnequalAngleCount; ++i) {
    const ktdtL1 &a = back.UnequalAngleTable[i], &b = d.UnequalAngleTable[i];
    EXPECT_EQ(a.Name, b.Name);
    // These are the 17 numbers that follow the name in a THEPLKD.DAT row; a field added to the
    // table has to be added here too, or it goes unchecked.
    for (double ktdtL1::*f : {&ktdtL1::TL, &ktdtL1::H, &ktdtL1::B, &ktdtL1::d, &ktdtL1::R, &ktdtL1::r, &ktdtL1::AL,
                              &ktdtL1::Jx, &ktdtL1::Wx, &ktdtL1::Wxn, &ktdtL1::ix, &ktdtL1::Jy, &ktdtL1::iy,
                              &ktdtL1::xo, &ktdtL1::yo, &ktdtL1::Ju, &ktdtL1::iu}) {
      EXPECT_TRUE(near2(a.*f, b.*f)) << a.Name << " " << a.*f << " " << b.*f;
    }
  }
  for (int i = 1; i <= kChannelCount; ++i) {
    EXPECT_EQ(back.ChannelTable[i].Name, d.ChannelTable[i].Name);
    // zo is the last column of a channel row, so a column dropped or shifted earlier in the row
    // would disturb it.
    EXPECT_EQ(back.ChannelTable[i].zo, d.ChannelTable[i].zo);
  }
  EXPECT_EQ(back.PhiETable, d.PhiETable);
}

// A zero Fcu in the file means that it is not given, and the loader fills it in by grade: 150#
// gets 142, 600# gets 545. The other values still come from the file, which is why Rn is 100
// rather than the built-in 65 for 150#.
TEST_F(TablesTest, MissingFcuTakesTheGradesStrengths) {
  std::string text;
  for (const char* g : {"150#", "200#", "250#", "300#", "350#", "400#", "500#", "600#"}) {
    text += std::string(g) + " 100 8 250000 0.00\r\n";  // written on Windows
  }
  Write("vlbetong.dat", text);
  EngineeringTables t = Loaded();
  const float expected[] = {142, 190, 240, 285, 338, 380, 469, 545};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(t.ConcreteTable5574[i].Fcu, expected[i - 1]) << i;
    EXPECT_EQ(t.ConcreteTable5574[i].Rn, 100);
  }
  // Filling in Fcu changes the table in memory only. The comparison also covers the "\r\n"
  // endings, so the load must leave the user's line ends alone.
  EXPECT_EQ(Read("vlbetong.dat"), text) << "a readable file is not rewritten";
}

TEST_F(TablesTest, EditorLayoutsReadBackAndServiceValuesAreBuiltIn) {
  // The concrete editor writes the name in 5 characters and the values in 10.
  std::string text;
  // These widths differ from those the table's own writer uses, so the reader has to split at
  // blanks and must not rely on column positions.
  for (const char* g : {"150#", "200#", "250#", "300#", "350#", "400#", "500#", "600#"}) {
    text += PadLeft(g, 5) + "     100.0       7.5  240000.0     130.0\n";
  }
  Write("vlbetong.dat", text);
  EngineeringTables t;
  t.Folder = dir_;
  // A deliberately wrong value: only if the load itself resets the service table does it become
  // 112 again.
  t.ConcreteServiceTable5574[2].Compressive = 1;
  ASSERT_TRUE(HandleConcrete5574Table(t, kTableLoad));
  EXPECT_EQ(t.GradeNames5574[2], "200#");
  EXPECT_EQ(t.ConcreteTable5574[2].Rn, 100.0f);
  EXPECT_EQ(t.ConcreteServiceTable5574[2].Compressive, 112.0f);
  // Defaults keep the service table as it is.
  t.ConcreteServiceTable5574[2].Compressive = 1;
  HandleConcrete5574Table(t, kTableDefaults);
  EXPECT_EQ(t.ConcreteTable5574[2].Rn, 90.0f);
  EXPECT_EQ(t.ConcreteServiceTable5574[2].Compressive, 1.0f);
}

// An unreadable file is kept as ".bak", the table takes its built-in values,
// the file is written anew and a notice says so.
TEST_F(TablesTest, UnreadableFilesAreKeptReplacedAndReported) {
  // Three heading lines and 21 grades, one of the overflow cases: the whole file must be refused,
  // not cut to what the table can hold.
  std::string twentyOneGrades = "t\nh\nn\n";
  for (int i = 0; i < 21; ++i) twentyOneGrades += "G" + std::to_string(i) + " 2000 1200 3000 2100000\n";
  std::string shortPhi = "0.1 0.25\n0.9 0.8\n";
  std::string thepI22;
  {
    // Builds the short section file from a genuine one, so that the only thing wrong with it is
    // the missing row.
    std::vector<std::string> good;
    EngineeringTables d = Defaults();
    d.Folder = dir_;
    HandleISectionTable(d, kTableWrite);
    good = Lines("thepI.dat");
    // Stopping one line early drops the last section: 26 lines become 25, that is 3 headings and
    // 22 of the 23 sections. The genuine file is removed afterwards.
    for (std::size_t i = 0; i + 1 < good.size(); ++i) thepI22 += good[i] + "\n";
    fs::remove(dir_ / "thepI.dat");
  }
  // Each case spoils one file in one way, such as a wrong decimal sign, too few or too many rows,
  // or a row cut short. The THEPLKD.DAT row, for instance, has 16 numbers after its name where 17
  // are needed.
  struct Case {
    const char* file;
    std::string content;
  } cases[] = {
      {"vlbetong.dat", "150# 65,00 6 210000 97.5\n"},  // decimal comma
      {"vlbetong356.dat", "B3.5 21 2.6 95000 29.25\n"},  // no equivalent grade
      {"VLThep.dat", "AI 2300 2300\n"},
      {"thepI.dat", thepI22},                      // 22 sections
      {"ThepTam.dat", "t\nh\nn\nA 1 2 3 4\n\n"},   // an empty line
      {"ThepTam.dat", twentyOneGrades},            // more grades than the table holds
      {"ldfilt.dat", shortPhi},                    // cut short
      {"ldfilt.dat", "0.1 x 0.5\n"},               // not a number
      {"THEPC.DAT", "only a title\n"},
      {"THEPL.DAT", ""},
      {"THEPLKD.DAT", "a\nb\nc\n25x16x3 25 16 3 0.91 3.5 1.2 1.16 0.42 0.86 0.70 0.82 0.43 0.78 0.22 0.44 0.13\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Empties the folder between cases, because a ".bak" left by an earlier case for the same file
    // would change the next backup's name.
    for (auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
    Write(c.file, c.content);
    ScopedNoticeRecorder notices;
    EngineeringTables t = Loaded();
    // The other eight files are absent and get written without a notice, so exactly one notice
    // means that only the damaged file was reported.
    ASSERT_EQ(notices.notices.size(), 1u);
    const fs::path path = dir_ / c.file;
    EXPECT_EQ(notices.notices[0], "Không đọc được tệp tin " + path.string() + ". Tệp cũ được giữ lại với tên " +
                                      c.file + ".bak; bảng lấy giá trị mặc định và tệp " + c.file +
                                      " được ghi lại.");
    EXPECT_EQ(Read(std::string(c.file) + ".bak"), c.content) << "the user's file is kept";
    EXPECT_NE(Read(c.file), c.content);
    // The new file reads cleanly and holds the built-in values.
    ScopedNoticeRecorder again;
    // A second load proves that the replacement is readable. If the rewritten file were refused in
    // turn, each start would produce another backup and another notice.
    EngineeringTables back = Loaded();
    EXPECT_TRUE(again.notices.empty());
    EngineeringTables d = Defaults();
    EXPECT_EQ(back.PhiETable, d.PhiETable);
    EXPECT_EQ(back.PlateSteelCount(), 13);
    EXPECT_EQ(back.ConcreteTable5574[1].Rn, 65.0f);
    EXPECT_EQ(back.ISectionTable[23].Name, "60");
  }
}

// When ".bak" is already taken, the new backup gets a number before the suffix, giving
// "VLThep.dat.1.bak", so the user's earlier copy survives.
TEST_F(TablesTest, SecondBackupDoesNotOverwriteTheFirst) {
  Write("VLThep.dat", "bad one\n");
  Write("VLThep.dat.bak", "older\n");
  ScopedNoticeRecorder notices;
  Loaded();
  EXPECT_EQ(Read("VLThep.dat.bak"), "older\n");
  EXPECT_EQ(Read("VLThep.dat.1.bak"), "bad one\n");
}

// Needs a file system that tells letter case apart; elsewhere the closing check would find the
// renamed file under its old name. That check shows the loader used the existing file and did not
// write a second one beside it.
TEST_F(TablesTest, TableFilesAreFoundIgnoringCase) {
  Loaded();
  fs::rename(dir_ / "VLThep.dat", dir_ / "vlthep.DAT");
  std::string text = Read("vlthep.DAT");
  // Replaces the first 2300.00, which is AI's compressive strength, by a text of equal length, so
  // the columns stay in place.
  text.replace(text.find("2300.00"), 7, "2222.00");
  Write("vlthep.DAT", text);
  EngineeringTables t = Loaded();
  EXPECT_EQ(t.RebarTable[1].Compressive, 2222.0f);
  EXPECT_FALSE(fs::exists(dir_ / "VLThep.dat"));
}

// The loader does not create the missing folders, so each of the nine writes fails and is reported
// separately. The tables must be usable even then.
TEST_F(TablesTest, AFolderThatCannotBeWrittenIsReported) {
  ScopedNoticeRecorder notices;
  EngineeringTables t;
  LoadEngineeringTables(dir_ / "missing" / "folder", t);
  ASSERT_EQ(notices.notices.size(), 9u);
  EXPECT_EQ(notices.notices[0], "Không ghi được tệp tin " + (dir_ / "missing" / "folder" / "vlbetong.dat").string());
  EXPECT_EQ(t.ConcreteTable356[15].Fcu, 500.89f);  // built-in values all the same
}

TEST_F(TablesTest, PhiERowsMayBeSplitButNotJoined) {
  EngineeringTables t = Loaded();
  std::vector<std::string> lines = Lines("ldfilt.dat");
  // Row 2 over two lines, with a tab, and numbers after a row's 27th skipped.
  std::string split = lines[0] + "\n";
  // Numbers take 8 characters each, so cutting at 40 falls between the fifth and sixth number and
  // splits none. The second part completes the 27 numbers of the row, and the two 99s after them
  // have to be ignored.
  split += lines[1].substr(0, 40) + "\n\t" + lines[1].substr(40) + "  99 99\n";
  for (std::size_t i = 2; i < lines.size(); ++i) split += lines[i] + "\n";
  Write("ldfilt.dat", split);
  // Spoils one value in memory, so the comparison below holds only if the load really filled the
  // table again.
  t.PhiETable[2][2] = 0;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(HandlePhiETable(t, kTableLoad));
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_EQ(t.PhiETable, Defaults().PhiETable);

  // An edited file is taken at the next load.
  std::string edited = Read("ldfilt.dat");
  // The first 0.967 in the file belongs to lambda 0.5 and m 0.1, which is row 2, column 2 in
  // memory.
  edited.replace(edited.find("0.967"), 5, "0.966");
  Write("ldfilt.dat", edited);
  ASSERT_TRUE(HandlePhiETable(t, kTableLoad));
  EXPECT_EQ(t.PhiETable[2][2], 0.966);

  // Two rows on one line: the second is skipped, so the file comes up short.
  std::string joined = lines[0] + "\n" + lines[1] + lines[2] + "\n";
  for (std::size_t i = 3; i < lines.size(); ++i) joined += lines[i] + "\n";
  Write("ldfilt.dat", joined);
  EXPECT_FALSE(HandlePhiETable(t, kTableLoad));
  EXPECT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(t.PhiETable, Defaults().PhiETable);
}

// Guards the typed-in table against misprints: a wrong digit usually breaks the steady fall of the
// values, even in rows that are not compared number by number.
TEST(PhiETable, BuiltInValuesFallAlongRowsAndColumns) {
  EngineeringTables t;
  HandlePhiETable(t, kTableDefaults);
  const auto& p = t.PhiETable;
  for (int c = 3; c <= kPhiEColumns; ++c) EXPECT_GT(p[1][c], p[1][c - 1]);  // m ascends
  for (int r = 3; r <= kPhiERows; ++r) EXPECT_GT(p[r][1], p[r - 1][1]);     // lambda ascends
  for (int r = 2; r <= kPhiERows; ++r) {
    for (int c = 2; c <= kPhiEColumns; ++c) {
      EXPECT_GT(p[r][c], 0);
      // Column 1 holds lambda and row 1 holds m, so comparisons start from the third column and
      // row. Along a row equal neighbours are allowed, as with 0.049 twice at lambda 14; down a
      // column the values must fall strictly.
      if (c > 2) {
        EXPECT_LE(p[r][c], p[r][c - 1]) << "row " << r << " col " << c;
      }
      if (r > 2) {
        EXPECT_LT(p[r][c], p[r - 1][c]) << "row " << r << " col " << c;
      }
    }
    // Because equal neighbours pass above, a completely flat row would too; this demands a real
    // fall from the smallest m to the largest.
    EXPECT_LT(p[r][kPhiEColumns], p[r][2]);
  }
  // The standard's printed rows for lambda 0.5, 6 and 14.
  const double row05[] = {0.967, 0.922, 0.85,  0.782, 0.722, 0.669, 0.62,  0.577, 0.538, 0.469, 0.417, 0.37,  0.337,
                          0.307, 0.28,  0.26,  0.237, 0.222, 0.21,  0.183, 0.164, 0.15,  0.125, 0.106, 0.09,  0.077};
  const double row6[] = {0.258, 0.244, 0.223, 0.21,  0.198, 0.19,  0.178, 0.172, 0.166, 0.153, 0.145, 0.137, 0.128,
                         0.12,  0.115, 0.109, 0.104, 0.1,   0.096, 0.089, 0.084, 0.079, 0.072, 0.066, 0.057, 0.049};
  const double row14[] = {0.052, 0.049, 0.049, 0.048, 0.048, 0.047, 0.047, 0.046, 0.045, 0.044, 0.043, 0.043, 0.042,
                          0.041, 0.04,  0.04,  0.039, 0.039, 0.038, 0.037, 0.036, 0.036, 0.034, 0.032, 0.029, 0.026};
  struct Row {
    int row;
    double lambda;
    const double* values;
  } rows[] = {{2, 0.5, row05}, {13, 6, row6}, {22, 14, row14}};
  // The arrays begin at m 0.1, which is column 2, hence the index c - 2. Row numbers are those of
  // the table in memory, so lambda 6 is found in row 13.
  for (const Row& r : rows) {
    EXPECT_EQ(p[r.row][1], r.lambda);
    for (int c = 2; c <= kPhiEColumns; ++c) EXPECT_EQ(p[r.row][c], r.values[c - 2]) << r.lambda << " " << c;
  }
}

}  // namespace
}  // namespace zeb
