#include <gtest/gtest.h>

#include "design/rc/bar_tools.h"

namespace zeb {
namespace {

// The bar choice window's defaults: beam, b 22 cm, As 10.00 cm2, 16..25 mm.
// Two bars would need 25.2 mm, above the largest allowed, so five lines.
TEST(BarTools, BarChoiceDefaultsListFiveLinesBestFirst) {
  const BarSelection s = BarChoiceSelection(kChoiceBeam, 6, 10, 10.0, 22.0, 50.0);
  const std::vector<std::string> lines = BarChoiceLines(kChoiceBeam, s);
  // 10.055 is held in single precision (10.05499...), so it shows 10.05.
  const std::vector<std::string> want = {
      " 2Ø16+1Ø16+2Ø16                 10.05   2.50",
      "      2Ø16+1Ø16           2Ø16  10.05   6.60",
      "      2Ø22+1Ø18                 10.15   5.90",
      "           2Ø18           2Ø18  10.18  14.40",
      "      2Ø18+2Ø18                 10.18   3.60",
  };
  EXPECT_EQ(lines, want);
}

TEST(BarTools, SingleGroupsAndSideBars) {
  BarSelection s;
  BarLayout two;
  two.Kind = 1;
  two.Index1 = 11;
  two.Count1 = 2;
  two.Area = 12.316f;
  two.ClearSpacing = 12.4f;
  s.Candidates.push_back(two);
  BarLayout deep = two;
  deep.ExtraIndex = 3;
  deep.ExtraCount = 2;
  s.Candidates.push_back(deep);
  const std::vector<std::string> beam = BarChoiceLines(kChoiceBeam, s);
  ASSERT_EQ(beam.size(), 2u);
  EXPECT_EQ(beam[0], "           2Y28                 12.32  12.40");
  EXPECT_EQ(beam[1], "           2Ø28                 12.32  12.40   2Ø10");
  // Columns of a space frame never show side bars and write the sign.
  const std::vector<std::string> column = BarChoiceLines(kChoiceSpaceColumn, s);
  EXPECT_EQ(column[1], "           2Ø28                 12.32  12.40");
}

TEST(BarTools, ColumnKindsComputeTheirOwnChoiceEveryTime) {
  // A round column 40 cm across with As 25 cm2 from 16 to 25 mm: 13Ø16.
  const BarSelection round = BarChoiceSelection(kChoiceRoundColumn, 6, 10, 25.0, 0.0, 40.0);
  const std::vector<std::string> lines = BarChoiceLines(kChoiceRoundColumn, round);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "          13Ø16                 26.14   7.58");
  // An earlier beam choice leaves nothing behind for the next column choice.
  (void)BarChoiceSelection(kChoiceBeam, 6, 10, 10.0, 22.0, 50.0);
  const BarSelection space = BarChoiceSelection(kChoiceSpaceColumn, 6, 10, 10.0, 40.0, 40.0);
  const std::vector<std::string> spaceLines = BarChoiceLines(kChoiceSpaceColumn, space);
  ASSERT_FALSE(spaceLines.empty());
  // Five 16 mm bars on a 40 cm face, laid as the drawings lay them, end
  // bars 4 cm in: (40 - 8) / 4 - 1.6 = 6.40 cm clear (counted from 1.5
  // diameters in it showed (40 - 4.8) / 4 - 1.6 = 7.20).
  EXPECT_EQ(spaceLines[0], " 2Ø16+1Ø16+2Ø16                 10.05   6.40");
  EXPECT_TRUE(BarChoiceLines(kChoiceBeam, BarChoiceSelection(kChoiceBeam, 10, 6, 10.0, 22.0, 50.0)).empty());
}

// Cover 20, layer distance 25, rows (1, 2, 20) and (2, 2, 20):
// SA = 4 x 314.16 = 1256.6 mm2 = 12.566 cm2;
// a = 20 + (628.3 x 10 + 628.3 x 35) / 1256.6 = 42.5 mm.
TEST(BarTools, SteelAreaOfTwoLayers) {
  SteelBarRows rows;
  EXPECT_EQ(rows.Add("1", "2", "20"), SteelBarRows::AddResult::Added);
  EXPECT_EQ(rows.Add("2", "2", "20"), SteelBarRows::AddResult::Added);
  const SteelAreaSum s = SumSteelArea(rows, 20, 25);
  EXPECT_NEAR(s.area, 12.566, 0.0005);
  EXPECT_NEAR(s.centroid, 42.5, 1e-9);
  EXPECT_TRUE(s.any);
  EXPECT_EQ(rows.Lines(), (std::vector<std::string>{" 1   2  Ø20", " 2   2  Ø20"}));
  EXPECT_FALSE(SumSteelArea(SteelBarRows{}, 20, 25).any);
}

TEST(BarTools, SteelAreaRowsRefuseBadInput) {
  SteelBarRows rows;
  struct Case {
    const char* layer;
    const char* count;
    const char* diameter;
    SteelBarRows::AddResult result;
  } const cases[] = {
      {"3", "2", "20", SteelBarRows::AddResult::LayerSkipped},  // nothing yet: layer 1 first
      {"0", "2", "20", SteelBarRows::AddResult::BadLayer},
      {"1", "x", "20", SteelBarRows::AddResult::BadCount},
      {"1", "2", "", SteelBarRows::AddResult::BadDiameter},
      {"1", "2", "300", SteelBarRows::AddResult::BadDiameter},  // does not fit a byte: refused, not cut
      {"1", "2", "20", SteelBarRows::AddResult::Added},
      {"3", "2", "20", SteelBarRows::AddResult::LayerSkipped},  // layer 3 over layer 1
      {"2", "2", "20", SteelBarRows::AddResult::Added},
  };
  for (const Case& c : cases) EXPECT_EQ(rows.Add(c.layer, c.count, c.diameter), c.result) << c.layer << c.count << c.diameter;
  EXPECT_EQ(rows.rows.size(), 2u);
  while (rows.rows.size() < 10) ASSERT_EQ(rows.Add("1", "1", "12"), SteelBarRows::AddResult::Added);
  EXPECT_EQ(rows.Add("1", "1", "12"), SteelBarRows::AddResult::Full);
  EXPECT_EQ(rows.rows.size(), 10u);
  EXPECT_TRUE(rows.Remove(0));
  EXPECT_FALSE(rows.Remove(9));
  EXPECT_EQ(rows.rows.size(), 9u);
  EXPECT_EQ(rows.rows[0].layer, 2);
}

}  // namespace
}  // namespace zeb
