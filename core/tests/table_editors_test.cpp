/*
 * Exercises the table editors as their buttons use them: a table is turned into a grid of texts,
 * cells are changed, and the grid is saved, applied on finish or exported. The checks then look at
 * the tables in memory, at a fresh load from disk, or at the written lines. Grid rows count from 0
 * and table entries from 1, so grid[1] is entry 2; column 0 holds the name. Cells that cannot be
 * accepted keep their old value and are reported through the notice sink.
 */
#include "core/table_editors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using K = TableEditorKind;

// Gives each test its own folder, named by process and test, so that parallel runs do not write
// over one another's tables.
class TableEditorsTest : public ::testing::Test {
 protected:
  // The folder starts empty, so loading yields the built-in tables and also writes their files,
  // which later tests read, damage or remove.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zeb_editors_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    LoadEngineeringTables(dir_, t_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Reads the folder into new tables, so a check on the result proves what was written, not what
  // is still in memory.
  EngineeringTables Reloaded() const {
    EngineeringTables t;
    LoadEngineeringTables(dir_, t);
    return t;
  }
  std::vector<std::string> Lines(const std::string& name) const {
    std::string s;
    EXPECT_TRUE(ReadFileText(dir_ / name, s)) << name;
    return SplitLines(s);
  }

  fs::path dir_;
  EngineeringTables t_;
};

TEST_F(TableEditorsTest, AnEditedConcreteStrengthIsSavedAndReadBack) {
  ScopedNoticeRecorder notices;
  GridTexts grid = TableGridTexts(t_, K::kConcrete5574);
  ASSERT_EQ(grid[1][0], "200#");
  EXPECT_EQ(grid[1][1], "90.0");
  // Typed without a decimal; after the save the grid shows it in the column's own format, as
  // "100.0".
  grid[1][1] = "100";
  EXPECT_TRUE(SaveTableEdits(t_, K::kConcrete5574, grid).empty());
  EXPECT_TRUE(notices.notices.empty());
  const EngineeringTables back = Reloaded();
  EXPECT_FLOAT_EQ(back.ConcreteTable5574[2].Rn, 100.0f);
  EXPECT_EQ(TableGridTexts(back, K::kConcrete5574)[1][1], "100.0");
  // The rest of the grade and the other grades are as before.
  EXPECT_FLOAT_EQ(back.ConcreteTable5574[2].Rk, 7.5f);
  EXPECT_FLOAT_EQ(back.ConcreteTable5574[1].Rn, 65.0f);
}

TEST_F(TableEditorsTest, ClassesKeepNamesEquivalentGradesAndUneditedDigits) {
  GridTexts grid = TableGridTexts(t_, K::kConcrete356);
  ASSERT_EQ(grid[4][0], "B12.5");
  // The grid shows one decimal: fcu 104.325 as "104.3".
  EXPECT_EQ(grid[4][4], "104.3");
  // One real edit in the table, so that the save has something to change while its other cells
  // must stay untouched.
  grid[6][1] = "100";  // Rb of B20
  SaveTableEdits(t_, K::kConcrete356, grid);
  const EngineeringTables back = Reloaded();
  EXPECT_FLOAT_EQ(back.ConcreteTable356[7].Rn, 100.0f);
  for (int i = 1; i <= kClassCount356; ++i) {
    EXPECT_EQ(back.ClassNames356[i], t_.ClassNames356[i]);
    EXPECT_EQ(back.EquivalentGradeNames[i], t_.EquivalentGradeNames[i]);
  }
  // 104.325 held as a single is 104.32499695..., which the table writer
  // gives with two decimals as 104.32; a save of the shown text would have
  // made it 104.3.
  EXPECT_NE(Lines(kConcrete356File)[4].find(" 104.32 "), std::string::npos);
  // The file keeps two decimals, so a save and a load bring 104.325 down to 104.32, but not to the
  // 104.3 on show.
  EXPECT_FLOAT_EQ(back.ConcreteTable356[5].Fcu, 104.32f);
}

// Each cell text over one number cell of a concrete, a reinforcement and a
// section editor: accepted ones give their value, the others keep the old
// value and are named.
struct CellCase {
  const char* text;
  bool accepted;
  double value;
};
// Zero is refused like a negative number, and so is text after a number. Exponents and surrounding
// blanks are accepted. The accepted values are whole numbers, so they survive the display even
// where an editor shows no decimals.
const CellCase kCellCases[] = {
    {"-5", false, 0},   {"abc", false, 0}, {"", false, 0},   {"12x", false, 0},
    {"0", false, 0},    {"1e2", true, 100}, {" 7 ", true, 7}, {"2.5e2", true, 250},
};

struct EditorCell {
  TableEditorKind kind;
  int row;  // 1-based
  // Counted from 0 with the name in column 0, so 1 is the first number. The row counts from 1, as
  // in the tables and in RefusedCell.
  int column;
  const char* named;  // how the refusal names it
};
// The expected name is the row's name, " - " and the column heading with its padding removed, so a
// change to a built-in name or heading has to be followed here.
const EditorCell kEditorCells[] = {
    {K::kConcrete5574, 1, 1, "150# - Cường độ nén"},
    {K::kRebar, 2, 2, "AII - Cường độ kéo"},
    {K::kChannel, 1, 9, "5 - Jx"},
    {K::kUnequalAngle, 1, 1, "25x16x3 - H"},  // its headings are padded: "H  "
    {K::kPlateSteel, 1, 1, "BCT3KP2-G - Cường độ kéo nén"},
    {K::kISection, 5, 9, "18 - Jx"},
};

// Reads the value back through the grid, so it sees the shown decimals and not the stored digits.
// The cell must hold a number, since std::stod throws otherwise.
double Value(const EngineeringTables& t, const EditorCell& c) {
  return std::stod(TableGridTexts(t, c.kind)[static_cast<std::size_t>(c.row - 1)][static_cast<std::size_t>(c.column)]);
}

TEST_F(TableEditorsTest, ATableOfCellTextsOverThreeEditors) {
  for (const EditorCell& e : kEditorCells) {
    for (const CellCase& c : kCellCases) {
      SCOPED_TRACE(std::string(e.named) + " <- \"" + c.text + "\"");
      // A fresh copy per case keeps an accepted value from becoming the old value of the next
      // case.
      EngineeringTables t = t_;
      const double before = Value(t, e);
      GridTexts grid = TableGridTexts(t, e.kind);
      grid[static_cast<std::size_t>(e.row - 1)][static_cast<std::size_t>(e.column)] = c.text;
      // Made anew for each case, and before the edits are applied, so that exactly one message can
      // be expected from a refusal.
      ScopedNoticeRecorder notices;
      const std::vector<RefusedCell> refused = ApplyOnFinish(t, e.kind, grid);
      if (c.accepted) {
        EXPECT_TRUE(refused.empty());
        EXPECT_TRUE(notices.notices.empty());
        EXPECT_DOUBLE_EQ(Value(t, e), c.value);
      } else {
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].row, e.row);
        EXPECT_EQ(refused[0].column, e.column);
        ASSERT_EQ(notices.notices.size(), 1u);
        EXPECT_EQ(notices.notices[0], std::string(kRefusedCellsHeader) + "\n" + e.named);
        EXPECT_DOUBLE_EQ(Value(t, e), before);
      }
    }
  }
}

TEST_F(TableEditorsTest, SectionNamesMustBeOneWordAndAllRefusalsShareOneMessage) {
  ScopedNoticeRecorder notices;
  GridTexts grid = TableGridTexts(t_, K::kEqualAngle);
  ASSERT_EQ(grid[0][0], "20x3");
  grid[0][0] = "";           // emptied
  grid[1][0] = "50 x5";      // a blank would split the table file's line
  grid[2][0] = " 25x4a ";    // blanks around a word are dropped
  grid[3][7] = "abc";        // Jx
  // Refusals do not stop the rest: the third row's name is taken over although the two rows before
  // it are refused.
  const std::vector<RefusedCell> refused = ApplyOnFinish(t_, K::kEqualAngle, grid);
  EXPECT_EQ(refused.size(), 3u);
  EXPECT_EQ(t_.EqualAngleTable[1].Name, "20x3");
  EXPECT_EQ(t_.EqualAngleTable[2].Name, "20x4");
  EXPECT_EQ(t_.EqualAngleTable[3].Name, "25x4a");
  ASSERT_EQ(notices.notices.size(), 1u);
  // One message lists the refused cells in grid order, a line each. A refused name is shown by the
  // old name, since the typed one was not stored.
  EXPECT_EQ(notices.notices[0], std::string(kRefusedCellsHeader) + "\n20x3 - Số hiệu\n20x4 - Số hiệu\n" +
                                    t_.EqualAngleTable[4].Name + " - Jx");
  // The table file still reads back after a save.
  SaveTableEdits(t_, K::kEqualAngle, TableGridTexts(t_, K::kEqualAngle));
  EXPECT_EQ(Reloaded().EqualAngleTable[3].Name, "25x4a");
}

TEST_F(TableEditorsTest, EquivalentGradeFollowsTheNameRule) {
  ScopedNoticeRecorder notices;
  GridTexts grid = TableGridTexts(t_, K::kConcrete356);
  // The equivalent grade is bound by the same rule as a section name: empty text and a blank
  // inside are refused, while another single word such as "M110" is taken.
  grid[0][7] = "";
  grid[1][7] = "M 75";
  grid[2][7] = "M110";
  ApplyOnFinish(t_, K::kConcrete356, grid);
  EXPECT_EQ(t_.EquivalentGradeNames[1], "M50");
  EXPECT_EQ(t_.EquivalentGradeNames[2], "M75");
  EXPECT_EQ(t_.EquivalentGradeNames[3], "M110");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0],
            std::string(kRefusedCellsHeader) + "\nB3.5 - Mác tương đương\nB5 - Mác tương đương");
}

TEST_F(TableEditorsTest, ColumnsEachButtonApplies) {
  // "&Ghi" of a material editor takes columns 1..4 only; "&Kết thúc" 1..6.
  GridTexts grid = TableGridTexts(t_, K::kRebar);
  grid[0][0] = "XX";      // the name column is never read back
  grid[0][4] = "2000000";  // Ea of AI
  grid[0][5] = "2500";     // service compressive
  // Both buttons get the same grid but start from equal, separate tables, so the save cannot
  // influence what the finish is seen to do.
  EngineeringTables saved = t_;
  SaveTableEdits(saved, K::kRebar, grid);
  EXPECT_FLOAT_EQ(saved.RebarTable[1].Ea, 2000000);
  // The edited service strength sits in column 5, beyond what the save takes, so the old 2400
  // stays.
  EXPECT_FLOAT_EQ(saved.RebarServiceTable[1].Compressive, 2400);
  ApplyOnFinish(t_, K::kRebar, grid);
  EXPECT_FLOAT_EQ(t_.RebarServiceTable[1].Compressive, 2500);
  EXPECT_EQ(t_.RebarGroupNames[1], "AI");
  // Every column of the last unequal angle and the last channel is applied.
  GridTexts angles = TableGridTexts(t_, K::kUnequalAngle);
  // The last cell of the last row catches a loop that ends one row or one column early.
  angles.back().back() = "9.5";  // iu of row 53
  GridTexts channels = TableGridTexts(t_, K::kChannel);
  channels.back().back() = "4.5";  // zo of row 22
  ASSERT_EQ(angles.size(), 53u);
  ASSERT_EQ(channels.size(), 22u);
  ApplyOnFinish(t_, K::kUnequalAngle, angles);
  ApplyOnFinish(t_, K::kChannel, channels);
  EXPECT_DOUBLE_EQ(t_.UnequalAngleTable[53].iu, 9.5);
  EXPECT_DOUBLE_EQ(t_.ChannelTable[22].zo, 4.5);
}

TEST_F(TableEditorsTest, UneditedSectionValuesKeepEveryDigit) {
  // More digits than the grid's two decimals. If the save read the unchanged text "1.23" back, the
  // stored 1.23456 would be lost.
  t_.EqualAngleTable[5].Jx = 1.23456;
  const GridTexts grid = TableGridTexts(t_, K::kEqualAngle);
  EXPECT_EQ(grid[4][7], "1.23");
  SaveTableEdits(t_, K::kEqualAngle, grid);
  EXPECT_DOUBLE_EQ(t_.EqualAngleTable[5].Jx, 1.23456);
}

TEST_F(TableEditorsTest, SectionSaveAndExportWriteTheGridsEdits) {
  GridTexts grid = TableGridTexts(t_, K::kChannel);
  grid[0][9] = "30";  // Jx of channel 5
  SaveTableEdits(t_, K::kChannel, grid);
  EXPECT_DOUBLE_EQ(Reloaded().ChannelTable[1].Jx, 30);
  // Not saved first: the export has to take this edit from the grid itself, as the file still
  // holds 30.
  grid[0][9] = "31";
  ExportTableForStaad(t_, K::kChannel, grid, 0);
  // C5 with Jx 31: 0.33 sqrt(31^2 + (31 + 6.9 (1.36 + 0.6)^2)^2) = 0.33 sqrt(961 + 57.51^2) = 21.56
  EXPECT_EQ(Lines("THEPC.ST1")[3], "    6.90    31.00    57.51    21.56     0.00     0.00     5.00     3.70 ");
}

TEST_F(TableEditorsTest, StaadGapFollowsTheLastAngleExport) {
  t_.GussetGap = 0;
  const GridTexts channels = TableGridTexts(t_, K::kChannel);
  // Channels first: g = 0. 2C5: 2 (26.1 + 6.9 * 1.36^2) = 77.72,
  // 0.33 sqrt(52.2^2 + 77.72^2) = 30.90.
  ExportTableForStaad(t_, K::kChannel, channels, 0);
  EXPECT_EQ(Lines("THEPC.ST2")[3], "   13.80    52.20    77.72    30.90     0.00     0.00     5.00     7.40 ");

  // The last argument is the gap in millimetres, so 6 enters the formulas as 0.6 cm.
  ExportTableForStaad(t_, K::kEqualAngle, TableGridTexts(t_, K::kEqualAngle), 6);
  ExportTableForStaad(t_, K::kUnequalAngle, TableGridTexts(t_, K::kUnequalAngle), 6);
  // Kept in memory because the next export overwrites the same files.
  const std::vector<std::string> equal6 = Lines("THEPL.ST2"), unequal6 = Lines("THEPLKD.ST2");
  // 2L25x16x3 at 0.6 cm: 2 (0.7 + 1.16 * 0.36) = 2.2352 -> 2.24
  EXPECT_EQ(unequal6[3], "    2.32     1.40     2.24     0.87     0.00     0.00     2.50     3.20 ");
  ExportTableForStaad(t_, K::kEqualAngle, TableGridTexts(t_, K::kEqualAngle), 10);
  ExportTableForStaad(t_, K::kUnequalAngle, TableGridTexts(t_, K::kUnequalAngle), 10);
  // The doubled equal angles do not depend on the gap, so their file is the same for 6 and 10.
  EXPECT_EQ(Lines("THEPL.ST2"), equal6);
  EXPECT_NE(Lines("THEPLKD.ST2"), unequal6);
  // The gap is stored with the tables, which is how a later channel export comes to use it.
  EXPECT_DOUBLE_EQ(t_.GussetGap, 10);

  // The channel editor has no choice of its own: g = 1.0 cm.
  // 2 (26.1 + 6.9 * 2.36^2) = 129.06, 0.33 sqrt(52.2^2 + 129.06^2) = 45.94.
  ExportTableForStaad(t_, K::kChannel, channels, 0);
  // The 0 passed for the channels is not stored, so the 10 of the last angle export stays in
  // force.
  EXPECT_DOUBLE_EQ(t_.GussetGap, 10);
  EXPECT_EQ(Lines("THEPC.ST2")[3], "   13.80    52.20   129.06    45.94     0.00     0.00     5.00     7.40 ");
}

TEST_F(TableEditorsTest, RebarDefaultsChangeThreeGroupsInMemoryOnly) {
  const std::string fileBefore = Lines(kRebarFile)[0];
  // Ones everywhere make it visible which entries the restore touches: groups 1 to 3 get
  // strengths, while group 4 must still read 1.
  for (int i = 1; i <= kRebarGroupCount; ++i) t_.RebarTable[i] = {1, 1, 1, 1};
  t_.RebarServiceTable[1] = {5, 5};
  // The returned range gives the extent that was refilled, here three groups by four columns; the
  // service strengths lie outside it.
  const GridRange range = RestoreTableDefaults(t_, K::kRebar);
  EXPECT_EQ(range.rows, 3);
  EXPECT_EQ(range.columns, 4);
  const float expected[3][4] = {{2200, 2100, 1700, 2100000}, {2700, 2700, 2200, 2100000}, {3600, 3600, 2800, 2100000}};
  for (int i = 1; i <= 3; ++i) {
    const KRebar& r = t_.RebarTable[i];
    EXPECT_EQ((std::vector<float>{r.Compressive, r.Tensile, r.Stirrup, r.Ea}),
              (std::vector<float>(expected[i - 1], expected[i - 1] + 4)));
  }
  EXPECT_FLOAT_EQ(t_.RebarTable[4].Compressive, 1);
  EXPECT_FLOAT_EQ(t_.RebarServiceTable[1].Compressive, 5);
  EXPECT_EQ(Lines(kRebarFile)[0], fileBefore);  // AI 2300 as written at the start
}

TEST_F(TableEditorsTest, ConcreteDefaultsReloadTheFileOrTheBuiltInValues) {
  GridTexts grid = TableGridTexts(t_, K::kConcrete5574);
  grid[0][1] = "70";
  SaveTableEdits(t_, K::kConcrete5574, grid);
  // Memory, file and built-in value now differ (1, 70 and 65), so reading 70 afterwards shows that
  // the file was the source.
  t_.ConcreteTable5574[1].Rn = 1;
  EXPECT_EQ(RestoreTableDefaults(t_, K::kConcrete5574).columns, 4);
  EXPECT_FLOAT_EQ(t_.ConcreteTable5574[1].Rn, 70);

  ScopedNoticeRecorder notices;
  // The temporary stream closes at the end of this statement, so the damaged text is on disk
  // before the restore reads it.
  std::ofstream(dir_ / kConcrete356File, std::ios::trunc) << "not a table\n";
  t_.ConcreteTable356[1].Rn = 1;
  RestoreTableDefaults(t_, K::kConcrete356);
  EXPECT_FLOAT_EQ(t_.ConcreteTable356[1].Rn, 21);
  // Falling back to the built-in values is not silent; the user is told.
  EXPECT_FALSE(notices.notices.empty());
  EXPECT_FLOAT_EQ(Reloaded().ConcreteTable356[1].Rn, 21);  // the file was written anew
}

TEST_F(TableEditorsTest, SectionDefaultsRefillTheWholeGrid) {
  t_.ChannelTable[3].Name = "X";
  t_.ChannelTable[3].Jx = 1;
  const GridRange range = RestoreTableDefaults(t_, K::kChannel);
  EXPECT_EQ(range.rows, 22);
  // The name column is not counted: the editor has 17 headings, yet the range says 16. The name is
  // restored all the same.
  EXPECT_EQ(range.columns, 16);
  EXPECT_EQ(t_.ChannelTable[3].Name, "8");
  EXPECT_DOUBLE_EQ(t_.ChannelTable[3].Jx, 99.9);
}

TEST_F(TableEditorsTest, PrintReadsTheFileIgnoringCaseOrSaysWhy) {
  ScopedNoticeRecorder notices;
  std::string text;
  // The reinforcement file is written "VLThep.dat"; the editor asks for "vlthep.dat".
  ASSERT_TRUE(ReadTableFileForPrint(t_, EditorSpec(K::kRebar).printFile, text));
  // One line for each of the eight reinforcement groups.
  EXPECT_EQ(SplitLines(text).size(), 8u);
  fs::remove(dir_ / kChannelFile);
  EXPECT_FALSE(ReadTableFileForPrint(t_, EditorSpec(K::kChannel).printFile, text));
  // A folder under the wanted name is found but cannot be read as a file, which leads to the
  // second message instead of "not found".
  fs::create_directory(dir_ / "thepLKD.dat");
  fs::remove(dir_ / kUnequalAngleFile);
  EXPECT_FALSE(ReadTableFileForPrint(t_, EditorSpec(K::kUnequalAngle).printFile, text));
  EXPECT_EQ(notices.notices, (std::vector<std::string>{"Không tìm thấy tệp tin " + (dir_ / "thepC.dat").string(),
                                                      "Không mở được tệp tin bảng thép"}));
}

TEST(TableEditorSpecs, TitlesRowsHeadingsAndDecimals) {
  struct Row {
    TableEditorKind kind;
    int rows, columns, decimals;
    bool landscape;
  };
  // The column count includes the name column. Plate steel offers 20 rows, more than the 13 grades
  // built in.
  const Row rows[] = {{K::kRebar, 8, 7, 0, false},      {K::kConcrete5574, 8, 7, 1, false},
                      {K::kConcrete356, 15, 8, 1, false}, {K::kEqualAngle, 84, 15, 2, true},
                      {K::kUnequalAngle, 53, 18, 2, true}, {K::kChannel, 22, 17, 2, true},
                      {K::kPlateSteel, 20, 5, 0, false},   {K::kISection, 23, 16, 2, true}};
  for (const Row& r : rows) {
    const TableEditorSpec& s = EditorSpec(r.kind);
    EXPECT_EQ(s.rows, r.rows);
    EXPECT_EQ(static_cast<int>(s.headings.size()), r.columns);
    EXPECT_EQ(s.decimals, r.decimals);
    EXPECT_EQ(s.printLandscape, r.landscape);
  }
  // Headings are compared character by character, so the double blank here and the padding of "H
  // " are part of the expected text.
  EXPECT_EQ(EditorSpec(K::kConcrete356).headings[0], "Cấp  độ bền nén");
  EXPECT_EQ(EditorSpec(K::kUnequalAngle).headings[1], "H  ");
  EXPECT_EQ(EditorSpec(K::kUnequalAngle).headings[12], "Wxn");
  EXPECT_EQ(EditorSpec(K::kUnequalAngle).headings[0], "Số hiệu");
}

}  // namespace
}  // namespace zeb
