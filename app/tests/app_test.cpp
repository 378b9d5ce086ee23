/*
 * Checks the helpers around the main window: unit factors and their text, the recent file list,
 * the paths of sibling programs and the calculator, the version captions, and number formatting.
 * Most tests call plain functions with fixed inputs and compare exact text, so a change of
 * wording, order or precision shows up here. Two touch state outside themselves: the calculator
 * test builds a folder tree on disk, and the locale test changes the locale of the whole process.
 * Both put things back at their end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/launcher_paths.h"
#include "app/number_conventions.h"
#include "app/recent_files.h"
#include "app/unit_conversion.h"
#include "app/version_text.h"
#include "core/version.h"

namespace zeb {
namespace {

// --- unit conversion -------------------------------------------------------

struct FactorCase {
  UnitKind kind;
  std::string from;
  std::string to;
  // The factor as text, to 15 significant digits. That is enough to show the rounding of a single:
  // 4.448 appears as 4.44799995422363, and the first single above 10 as 10.0000009536743.
  std::string shown;
};

// Codes count from 1 in list order, so "Kg" among the forces is 2. A name not in the list gives 0,
// the code for no unit chosen.
int CodeOf(UnitKind kind, const std::string& name) {
  const auto names = UnitNames(kind);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i) + 1;
  return 0;
}

TEST(UnitConversion, ShowsTheSinglePrecisionFactors) {
  const std::vector<FactorCase> cases = {
      {UnitKind::Force, "Tấn", "Kg", "1000"},
      {UnitKind::Force, "KN", "Kg", "101.971618652344"},
      {UnitKind::Force, "Kg", "KN", "0.00980664975941181"},
      {UnitKind::Force, "Kip", "KN", "4.44799995422363"},
      {UnitKind::Force, "Gam", "Tấn", "9.99999997475243e-07"},
      {UnitKind::Force, "N", "N", "1"},
      {UnitKind::Length, "Inches", "Cm", "2.53999996185303"},
      {UnitKind::Length, "Mét", "Mm", "1000"},
      {UnitKind::Length, "Mm", "Mét", "0.00100000004749745"},
      {UnitKind::Stress, "Tấn/m2", "Kg/cm2", "0.100000001490116"},
      {UnitKind::Stress, "Kg/cm2", "Tấn/m2", "10.0000009536743"},  // from the single factors
      {UnitKind::Stress, "Mpa-N/mm2", "Kg/cm2", "10.1971616744995"},
      {UnitKind::Stress, "Mpa-N/mm2", "Mpa-N/mm2", "1"},
  };
  for (const auto& c : cases) {
    const int from = CodeOf(c.kind, c.from);
    const int to = CodeOf(c.kind, c.to);
    // A misspelt name must stop the test here: code 0 makes the factor 1, which would pass
    // unnoticed in the rows that expect "1".
    ASSERT_GT(from, 0) << c.from;
    ASSERT_GT(to, 0) << c.to;
    EXPECT_EQ(FormatUnitFactor(UnitConversionFactor(c.kind, from, to)), c.shown) << c.from << " -> " << c.to;
  }
}

TEST(UnitConversion, MpaToKgPerCm2IsTheSingleOfItsExactValue) {
  // Codes 3 and 2 are Mpa-N/mm2 and Kg/cm2, and 1 / 0.0980665 = 10.19716213. The comparison is
  // between singles and allows a few units in the last place.
  EXPECT_FLOAT_EQ(static_cast<float>(UnitConversionFactor(UnitKind::Stress, 3, 2)), 10.19716213f);
}

TEST(UnitConversion, NoUnitChosenGivesOne) {
  for (UnitKind kind : {UnitKind::Force, UnitKind::Length, UnitKind::Stress}) {
    EXPECT_EQ(UnitConversionFactor(kind, 0, 2), 1.0);
    EXPECT_EQ(UnitConversionFactor(kind, 2, 0), 1.0);
    // A code past the end of the list is treated like 0.
    EXPECT_EQ(UnitConversionFactor(kind, 99, 1), 1.0);
  }
}

// The product is not exactly 1 because the factors carry single rounding: Mm to Mét and back is
// 0.00100000004749745 x 1000 = 1.0000000475, well inside 1e-6.
TEST(UnitConversion, ThereAndBackMultiplyToAboutOne) {
  for (UnitKind kind : {UnitKind::Force, UnitKind::Length, UnitKind::Stress}) {
    const int n = static_cast<int>(UnitNames(kind).size());
    for (int a = 1; a <= n; ++a)
      for (int b = 1; b <= n; ++b)
        EXPECT_NEAR(UnitConversionFactor(kind, a, b) * UnitConversionFactor(kind, b, a), 1.0, 1e-6)
            << static_cast<int>(kind) << " " << a << " " << b;
  }
}

// The order is part of the contract, since a unit's place in its list is its code; reordering a
// list would change what existing codes mean.
TEST(UnitConversion, KindsAndUnitsInListOrder) {
  EXPECT_EQ(UnitKindCaption(UnitKind::Force), "Lực");
  EXPECT_EQ(UnitKindCaption(UnitKind::Length), "Chiều dài");
  EXPECT_EQ(UnitKindCaption(UnitKind::Stress), "ứng suất");
  EXPECT_EQ(UnitNames(UnitKind::Force), (std::vector<std::string>{"Tấn", "Kg", "Gam", "KN", "N", "Kip"}));
  EXPECT_EQ(UnitNames(UnitKind::Length), (std::vector<std::string>{"Mét", "Cm", "Mm", "Inches"}));
  EXPECT_EQ(UnitNames(UnitKind::Stress), (std::vector<std::string>{"Tấn/m2", "Kg/cm2", "Mpa-N/mm2"}));
}

// --- recent files ------------------------------------------------------------

TEST(RecentFiles, ValuesToList) {
  struct Case {
    std::vector<std::string> values;
    std::vector<std::string> list;
  };
  // Empty slots are dropped wherever they stand, and the remaining paths close up in their order.
  const std::vector<Case> cases = {
      {{"", "", "", ""}, {}},
      {{"", "/m/B.S2K", "", ""}, {"/m/B.S2K"}},
      {{"/a", "", "/c", "/d"}, {"/a", "/c", "/d"}},
      {{"/a", "/b", "/c", "/d"}, {"/a", "/b", "/c", "/d"}},
  };
  for (const auto& c : cases) EXPECT_EQ(RecentFilesFromValues(c.values), c.list);
}

TEST(RecentFiles, NewestFirstNoDoublesAtMostFour) {
  std::vector<std::string> list;
  AddRecentFile(list, "/a");
  EXPECT_EQ(RecentFilesToValues(list), (std::vector<std::string>{"/a", "", "", ""}));
  // The fourth of these additions pushes "/a" out, as the list holds four.
  for (const char* p : {"/b", "/c", "/d", "/e"}) AddRecentFile(list, p);
  EXPECT_EQ(list, (std::vector<std::string>{"/e", "/d", "/c", "/b"}));
  // A path already listed moves from third place to the front instead of being added again, so
  // nothing drops off.
  AddRecentFile(list, "/c");
  EXPECT_EQ(list, (std::vector<std::string>{"/c", "/e", "/d", "/b"}));
  AddRecentFile(list, "");
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(RecentFileKey(1), "File1");
  EXPECT_EQ(RecentFileKey(4), "File4");
}

// --- launcher paths ------------------------------------------------------------

TEST(LauncherPaths, OnlyABareNameBesideTheProgram) {
  const std::filesystem::path folder = "/opt/zeb/bin";
  EXPECT_EQ(ProgramBesideMain(folder, "membersheet"), std::filesystem::path("/opt/zeb/bin/membersheet"));
  for (const char* bad : {"", ".", "..", "../bin/sh", "/bin/sh", "sub/membersheet"})
    EXPECT_FALSE(ProgramBesideMain(folder, bad).has_value()) << bad;
  // The folder must be absolute too, even when the name is acceptable.
  EXPECT_FALSE(ProgramBesideMain("relative/bin", "membersheet").has_value());
}

TEST(LauncherPaths, FirstCalculatorInCandidateOrderOnTheSearchPath) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("zeb-calc-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "one");
  fs::create_directories(root / "two");
  auto make = [](const fs::path& p, bool executable) {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // permissions change.
    std::ofstream(p) << "#!/bin/sh\n";
    fs::permissions(p, executable ? fs::perms::owner_all : fs::perms::owner_read);
  };
  make(root / "one" / "xcalc", true);
  make(root / "two" / "galculator", true);
  make(root / "one" / "kcalc", false);  // not executable: skipped
  // An empty and a relative entry stand between the two real folders; the search has to pass over
  // them to reach "two".
  const std::string path = (root / "one").string() + "::relative:" + (root / "two").string();
  // The order of the candidate names outranks the order of the folders: galculator in the second
  // folder wins over xcalc in the first.
  EXPECT_EQ(FindCalculator(path), root / "two" / "galculator");
  fs::remove(root / "two" / "galculator");
  EXPECT_EQ(FindCalculator(path), root / "one" / "xcalc");
  fs::remove(root / "one" / "xcalc");
  // Only kcalc is left, and without its execute permission it does not count.
  EXPECT_FALSE(FindCalculator(path).has_value());
  EXPECT_FALSE(FindCalculator("").has_value());
  fs::remove_all(root);
}

// --- version and numbers ---------------------------------------------------------

TEST(VersionText, CaptionAndAboutCarryTheBuildVersion) {
  const std::string version = ProductVersion();
  // With an empty version the comparisons below would still match, showing labels with nothing
  // after them.
  ASSERT_FALSE(version.empty());
  EXPECT_EQ(MainWindowCaption(), "ZEB - version " + version);
  const auto lines = AboutBoxLines();
  // Must stop the test when it fails, because the fixed positions below are read without a further
  // check.
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[1], std::string(28, '*'));
  EXPECT_EQ(lines[2], "Phiên bản " + version);
  int englishVersion = 0;
  // Adds 1 for each line that equals the whole text, so the line has to occur exactly once.
  for (const auto& line : lines) englishVersion += line == "Version " + version;
  EXPECT_EQ(englishVersion, 1);
  EXPECT_EQ(lines.back(), std::string(51, '='));
}

TEST(NumberConventions, DecimalPointUnderACommaLocale) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", 1.5);
  EXPECT_STREQ(text, "1,50");  // the locale really uses a comma
  UseDecimalPointEverywhere();
  std::snprintf(text, sizeof text, "%.2f", 1.5);
  EXPECT_STREQ(text, "1.50");
  // Reading follows the locale as well: with a decimal comma, strtod would stop at the point and
  // give 2.
  EXPECT_DOUBLE_EQ(std::strtod("2.25", nullptr), 2.25);
  // The locale belongs to the process, so it is reset for the tests that run afterwards.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace zeb
