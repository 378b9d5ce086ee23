#include "core/steel_sections.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

EngineeringTables Sections() {
  EngineeringTables t;
  HandlePlateSteelTable(t, kTableDefaults);
  HandleISectionTable(t, kTableDefaults);
  HandleEqualAngleTable(t, kTableDefaults);
  HandleUnequalAngleTable(t, kTableDefaults);
  HandleChannelTable(t, kTableDefaults);
  return t;
}

class StaadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zeb_staad_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    t_ = Sections();
    t_.Folder = dir_;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::vector<std::string> Lines(const char* name) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadAllLines(dir_ / name, lines)) << name;
    return lines;
  }
  std::string Text(const char* name) {
    std::string s;
    ReadFileText(dir_ / name, s);
    return s;
  }
  fs::path dir_;
  EngineeringTables t_;
};

TEST_F(StaadTest, UserTableLayouts) {
  ASSERT_TRUE(HandleISectionTable(t_, kTableStaad));
  ASSERT_TRUE(HandleEqualAngleTable(t_, kTableStaad));
  ASSERT_TRUE(HandleUnequalAngleTable(t_, kTableStaad));
  ASSERT_TRUE(HandleChannelTable(t_, kTableStaad));
  struct Case {
    const char* file;
    std::size_t sections;
    std::string name;   // the first section's name line
    std::string values; // and its numbers
  } cases[] = {
      {"THEPI.ST1", 23, "I10", "   12.00   198.00    17.90    65.61     0.00     0.00    10.00     5.50 "},
      // 20x3: Jy = 0.4 + 1.13 (0.6 + 0.6)^2 = 2.0272, v4 = 0.33 sqrt(0.4^2 + 2.0272^2)
      {"THEPL.ST1", 84, "L20x3", "    1.13     0.40     2.03     0.68     0.00     0.00     2.00     2.00 "},
      {"THEPL.ST2", 84, "2L20x3", "    2.26     0.80     4.05     1.36     0.00     0.00     4.00     4.00 "},
      // 25x16x3: Jy = 0.7 + 1.16 * 0.36
      {"THEPLKD.ST1", 53, "L25x16x3", "    1.16     0.70     1.12     0.44     0.00     0.00     2.50     1.60 "},
      {"THEPLKD.ST2", 53, "2L25x16x3", "    2.32     1.40     1.40     0.65     0.00     0.00     2.50     3.20 "},
      // channel 5: Jy = 26.1 + 6.9 (1.36 + 0.6)^2 = 52.6070
      {"THEPC.ST1", 22, "C5", "    6.90    26.10    52.61    19.38     0.00     0.00     5.00     3.70 "},
      {"THEPC.ST2", 22, "2C5", "   13.80    52.20    77.72    30.90     0.00     0.00     5.00     7.40 "},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = Lines(c.file);
    ASSERT_EQ(lines.size(), 2 + 2 * c.sections) << c.file;
    EXPECT_EQ(lines[0], "UNIT CM");
    EXPECT_EQ(lines[1], "PRISMATIC");
    EXPECT_EQ(lines[2], c.name) << c.file;
    EXPECT_EQ(lines[3], c.values) << c.file;
  }
  EXPECT_EQ(Lines("THEPI.ST1")[2 + 2 * 5], "I18a");
  EXPECT_EQ(Lines("THEPL.ST2").back().size(), 8u * 9u);
}

TEST_F(StaadTest, GapChangesOnlyTheUnequalAndChannelDoubles) {
  t_.GussetGap = 0;
  HandleEqualAngleTable(t_, kTableStaad);
  HandleUnequalAngleTable(t_, kTableStaad);
  HandleChannelTable(t_, kTableStaad);
  const std::string l2 = Text("THEPL.ST2"), lkd2 = Text("THEPLKD.ST2"), c2 = Text("THEPC.ST2"),
                    l1 = Text("THEPLKD.ST1");
  t_.GussetGap = 10;
  HandleEqualAngleTable(t_, kTableStaad);
  HandleUnequalAngleTable(t_, kTableStaad);
  HandleChannelTable(t_, kTableStaad);
  EXPECT_EQ(Text("THEPL.ST2"), l2);
  EXPECT_EQ(Text("THEPLKD.ST1"), l1);
  EXPECT_NE(Text("THEPLKD.ST2"), lkd2);
  EXPECT_NE(Text("THEPC.ST2"), c2);
  // 2L25x16x3 with g = 1 cm: 2 (0.7 + 1.16 * 1) = 3.72
  EXPECT_EQ(Lines("THEPLKD.ST2")[3], "    2.32     1.40     3.72     1.31     0.00     0.00     2.50     3.20 ");
  // The export changes nothing in the tables and gives the same files again.
  EngineeringTables before = t_;
  const std::string c2gap = Text("THEPC.ST2");
  HandleChannelTable(t_, kTableStaad);
  EXPECT_EQ(Text("THEPC.ST2"), c2gap);
  EXPECT_EQ(t_.ChannelTable[1].Jx, before.ChannelTable[1].Jx);
}

TEST(SectionLookup, ByNameIgnoringCaseAndUpperCasingWhatItPassed) {
  EngineeringTables t = Sections();
  struct Case {
    const char* name;
    int row;
  } equal[] = {{"100x10", 45}, {"100X10", 45}, {"20x3", 1}, {"250X30", 84}, {"100x10 ", 0}, {"", 0}, {"36x3", 8}};
  for (const Case& c : equal) {
    SectionRow r = FindEqualAngleRow(t, c.name);
    EXPECT_EQ(r.row, c.row) << c.name;
    EXPECT_EQ(r.found, c.row != 0) << c.name;
  }
  EXPECT_EQ(FindUnequalAngleRow(t, "180x110x11").row, 46);
  EXPECT_EQ(FindUnequalAngleRow(t, "75x50x6").row, 20);
  EXPECT_EQ(FindUnequalAngleRow(t, "75x50x7").row, 0);

  EngineeringTables fresh = Sections();
  EXPECT_EQ(fresh.ISectionTable[6].Name, "18a");
  EXPECT_EQ(FindISectionRow(fresh, "18a").row, 6);
  EXPECT_EQ(fresh.ISectionTable[6].Name, "18A");
  EXPECT_EQ(fresh.ISectionTable[8].Name, "20a") << "rows after the found one are not visited";
}

TEST(PlateSteel, DefaultsAndWriteKeepThirteenGrades) {
  EngineeringTables t = Sections();
  ASSERT_EQ(t.PlateSteelCount(), 13);
  EXPECT_EQ(t.PlateSteelGrades[1].Name, "BCT3KP2-G");
  EXPECT_EQ(t.PlateSteelGrades[1].Rkn2, 2150);
  EXPECT_EQ(t.PlateSteelGrades[13].E, 2100000);
  EXPECT_EQ(t.PlateSteelGrades[13].Fy, 3000);
  const fs::path dir = fs::temp_directory_path() / ("zeb_plate_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  t.Folder = dir;
  for (int i = 0; i < 7; ++i) t.PlateSteelGrades.push_back(KThep{"X" + std::to_string(i), 1, 1, 1, 1, 1});
  ASSERT_EQ(t.PlateSteelCount(), 20);
  ASSERT_TRUE(HandlePlateSteelTable(t, kTableWrite));
  EXPECT_EQ(t.PlateSteelCount(), 13);
  EngineeringTables back;
  back.Folder = dir;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(HandlePlateSteelTable(back, kTableLoad));
  EXPECT_EQ(back.PlateSteelCount(), 13);
  EXPECT_EQ(back.PlateSteelGrades[9].Name, "2CGp1-T");
  EXPECT_EQ(back.PlateSteelGrades[9].Rkn, 3350);
  EXPECT_EQ(back.PlateSteelGrades[9].Rc, 1950);
  EXPECT_EQ(back.PlateSteelGrades[9].Rkn2, 3350) << "the copy of Rkn follows the loaded Rkn";
  fs::remove_all(dir);
}

// The angle properties worked out from the dimensions agree with the rows
// the standard prints.
TEST(AngleGeometry, ReproducesPrintedRows) {
  struct Case {
    double H, B, d, R, r;
    double A, Jx, Jy, Jmin, xo, yo, mass;
  } cases[] = {
      {50, 50, 5, 5.5, 1.8, 4.80, 11.2, 11.2, 4.63, 1.42, 1.42, 3.77},
      {100, 100, 10, 12, 4, 19.2, 179, 179, 74.1, 2.83, 2.83, 15.1},
      {250, 160, 20, 18, 6, 78.5, 4987, 1613, 949, 3.85, 8.31, 61.7},
      {100, 63, 6, 10, 3.3, 9.59, 98.3, 30.6, 18.2, 1.42, 3.23, 7.53},
      {25, 16, 3, 3.5, 1.2, 1.16, 0.70, 0.22, 0.13, 0.42, 0.86, 0.91},
  };
  for (const Case& c : cases) {
    AngleProperties p = ComputeAngleProperties(c.H, c.B, c.d, c.R, c.r);
    auto close = [](double got, double printed) { return std::fabs(got - printed) <= 0.006 * printed + 0.006; };
    EXPECT_TRUE(close(p.A, c.A)) << c.H << "x" << c.B << " A " << p.A;
    EXPECT_TRUE(close(p.Jx, c.Jx)) << c.H << "x" << c.B << " Jx " << p.Jx;
    EXPECT_TRUE(close(p.Jy, c.Jy)) << c.H << "x" << c.B << " Jy " << p.Jy;
    EXPECT_TRUE(close(p.Jmin, c.Jmin)) << c.H << "x" << c.B << " Jmin " << p.Jmin;
    EXPECT_TRUE(close(p.xo, c.xo)) << c.H << "x" << c.B << " xo " << p.xo;
    EXPECT_TRUE(close(p.yo, c.yo)) << c.H << "x" << c.B << " yo " << p.yo;
    EXPECT_TRUE(close(p.Mass, c.mass)) << c.H << "x" << c.B << " mass " << p.Mass;
    EXPECT_NEAR(p.Jmax + p.Jmin, p.Jx + p.Jy, 1e-9 * (p.Jx + p.Jy));
  }
}

// Every row of the built-in angle tables agrees with its own columns and
// with the properties its dimensions give; this holds the computed rows,
// the derived columns and the corrected cells to the same rules.
TEST(AngleTables, RowsAreConsistent) {
  EngineeringTables t = Sections();
  auto within = [](double a, double b, double rel) { return std::fabs(a - b) <= rel * std::fabs(b) + 0.011; };
  for (int i = 1; i <= kEqualAngleCount; ++i) {
    const ktdtL& x = t.EqualAngleTable[i];
    AngleProperties p = ComputeAngleProperties(x.B, x.B, x.d, x.R, x.r);
    EXPECT_TRUE(within(x.A, p.A, 0.006)) << x.Name;
    EXPECT_TRUE(within(x.Jx, p.Jx, 0.006)) << x.Name << " " << x.Jx << " " << p.Jx;
    EXPECT_TRUE(within(x.Jxo, p.Jmax, 0.006)) << x.Name;
    EXPECT_TRUE(within(x.Jyo, p.Jmin, 0.006)) << x.Name;
    EXPECT_TRUE(within(x.zo, p.xo, 0.006)) << x.Name;
    EXPECT_TRUE(within(x.rx, std::sqrt(x.Jx / x.A), 0.006)) << x.Name;
    EXPECT_TRUE(within(x.Jx1, x.Jx + x.A * x.zo * x.zo, 0.006)) << x.Name << " Jx1 " << x.Jx1;
    EXPECT_TRUE(within(x.TL, x.A * 0.785, 0.01)) << x.Name;
  }
  for (int i = 1; i <= kUnequalAngleCount; ++i) {
    const ktdtL1& x = t.UnequalAngleTable[i];
    // Row 46 carries the 200x125x11 properties under its 180x110x11 name.
    const bool row46 = i == 46;
    AngleProperties p = ComputeAngleProperties(row46 ? 200 : x.H, row46 ? 125 : x.B, x.d, x.R, x.r);
    EXPECT_TRUE(within(x.AL, p.A, 0.006)) << x.Name;
    EXPECT_TRUE(within(x.Jx, p.Jx, 0.006)) << x.Name << " " << x.Jx << " " << p.Jx;
    EXPECT_TRUE(within(x.Jy, p.Jy, 0.006)) << x.Name << " " << x.Jy << " " << p.Jy;
    EXPECT_TRUE(within(x.Ju, p.Jmin, 0.01)) << x.Name;
    EXPECT_TRUE(within(x.ix, std::sqrt(x.Jx / x.AL), 0.006)) << x.Name;
    EXPECT_TRUE(within(x.iy, std::sqrt(x.Jy / x.AL), 0.006)) << x.Name;
    EXPECT_TRUE(within(x.iu, std::sqrt(x.Ju / x.AL), 0.006)) << x.Name;
    EXPECT_TRUE(within(x.Wx, x.Jx / x.yo, 0.006)) << x.Name << " Wx " << x.Wx;
    EXPECT_GT(x.Wx, x.Wxn) << x.Name;
  }
  // Two printed rows and the consistent 250x30 Jx.
  EXPECT_EQ(t.EqualAngleTable[45].Name, "100x10");
  EXPECT_EQ(t.EqualAngleTable[45].Jx1, 333);
  EXPECT_EQ(t.EqualAngleTable[84].Jx, 8177);
  EXPECT_EQ(t.UnequalAngleTable[27].Wx, 30.4);
  // A computed row sits between its neighbours.
  const ktdtL &l32 = t.EqualAngleTable[6], &l36 = t.EqualAngleTable[8], &l40 = t.EqualAngleTable[10];
  EXPECT_EQ(l36.Name, "36x3");
  EXPECT_LT(l32.Jx, l36.Jx);
  EXPECT_LT(l36.Jx, l40.Jx);
  EXPECT_EQ(t.UnequalAngleTable[20].AL, 7.25);  // 75x50x6
}


// Every row of the built-in I-section and channel tables agrees with its own
// columns: J = W times the half depth (half the flange width about y, the
// flange tip's distance b - zo for a channel), J = i^2 A, the mass of steel
// at 0.785 kg/m per cm2, and the static moment of half the section a little
// above that of its plates alone (the root fillets add 1 to 3 %). The
// tolerances are those of the printed figures' rounding.
TEST(RolledSectionTables, RowsAgreeWithTheirOwnProperties) {
  EngineeringTables t = Sections();
  auto within = [](double a, double b, double rel) { return std::fabs(a - b) <= rel * std::fabs(b); };
  for (int i = 1; i <= kISectionCount; ++i) {
    const ktdtIdh& x = t.ISectionTable[i];
    const double h = x.h / 10, b = x.b / 10, d = x.d / 10, tf = x.t / 10;  // cm
    EXPECT_TRUE(within(x.Jx, x.Wx * h / 2, 0.01)) << x.Name << " Jx " << x.Jx << " Wx h/2 " << x.Wx * h / 2;
    EXPECT_TRUE(within(x.Jx, x.ix * x.ix * x.A, 0.01)) << x.Name << " Jx " << x.Jx << " ix2 A " << x.ix * x.ix * x.A;
    EXPECT_TRUE(within(x.Jy, x.Wy * b / 2, 0.01)) << x.Name << " Jy " << x.Jy << " Wy b/2 " << x.Wy * b / 2;
    // A radius up to 1 % below its own sqrt(Jy / A) is the rolled table's
    // own figure (I24 lists 2.37 against 2.385) and errs on the strict side:
    // it is kept; one above, or further below, is a misprint.
    const double iy = std::sqrt(x.Jy / x.A);
    EXPECT_TRUE(x.iy <= iy * 1.005 && x.iy >= iy * 0.99) << x.Name << " iy " << x.iy << " sqrt(Jy / A) " << iy;
    EXPECT_TRUE(within(x.N, 0.785 * x.A, 0.01)) << x.Name << " mass " << x.N << " A " << x.A;
    const double plates = b * tf * (h - tf) / 2 + d * (h / 2 - tf) * (h / 2 - tf) / 2;
    EXPECT_TRUE(x.Sx > plates && x.Sx < 1.03 * plates) << x.Name << " Sx " << x.Sx << " plates " << plates;
  }
  for (int i = 1; i <= kChannelCount; ++i) {
    const ktdtC& x = t.ChannelTable[i];
    const double h = x.H / 10, b = x.b / 10, d = x.d / 10, tf = x.t / 10;
    EXPECT_TRUE(within(x.Jx, x.Wx * h / 2, 0.01)) << x.Name;
    EXPECT_TRUE(within(x.Jx, x.Ix * x.Ix * x.Al, 0.01)) << x.Name;
    EXPECT_TRUE(within(x.Jy, x.Wy * (b - x.zo), 0.01)) << x.Name;
    EXPECT_TRUE(within(x.Jy, x.iy * x.iy * x.Al, 0.01)) << x.Name;
    EXPECT_TRUE(within(x.TL / 10, 0.785 * x.Al, 0.01)) << x.Name;
    const double plates = b * tf * (h - tf) / 2 + d * (h / 2 - tf) * (h / 2 - tf) / 2;
    EXPECT_TRUE(x.Sx > plates && x.Sx < 1.03 * plates) << x.Name;
  }
  // The two rows the engineers met: I20 (Wx 184 x 10 cm = 1840) and I60
  // (Wx 2560 x 30 cm = 76800, ix 23.6 gives 76860).
  EXPECT_EQ(t.ISectionTable[7].Name, "20");
  EXPECT_EQ(t.ISectionTable[7].Jx, 1840);
  EXPECT_EQ(t.ISectionTable[23].Jx, 76806);
}

}  // namespace
}  // namespace zeb
