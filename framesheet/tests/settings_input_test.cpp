#include "framesheet/settings_input.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

TEST(FrameSettings, ScaleChoicesKeepTheirValues) {
  struct Case {
    int frame, section, height;
    FrameScaleSettings kept;
  };
  const Case cases[] = {
      {0, 0, 0, {20, 20, 2.5}},  // the first choices, as on creation
      {4, 1, 1, {50, 25, 3.0}},
      {1, 0, 1, {25, 20, 3.0}},
      {5, -1, 2, {20, 20, 2.5}},  // nothing chosen: the first choice
  };
  for (const Case& c : cases) {
    const FrameScaleSettings s = ScaleSettingsFromChoices(c.frame, c.section, c.height);
    EXPECT_EQ(s.FrameScale, c.kept.FrameScale) << c.frame;
    EXPECT_EQ(s.SectionScale, c.kept.SectionScale) << c.section;
    EXPECT_EQ(s.TextHeight, c.kept.TextHeight) << c.height;
  }
}

TEST(FrameSettings, LayerLinesAreNineFifteenAndElevenColumnsAndReadBack) {
  const std::string shown = FormatLayerLine({"Thep", "Continuous", "Red"});
  EXPECT_EQ(shown, "     Thep     Continuous        Red");
  EXPECT_EQ(shown.size(), 9u + 15u + 11u);
  const LayerLine back = ParseLayerLine(shown);
  EXPECT_EQ(back.name, "Thep");
  EXPECT_EQ(back.lineType, "Continuous");
  EXPECT_EQ(back.colour, "Red");
  const std::vector<LayerLine> d = DefaultLayerLines();
  ASSERT_EQ(d.size(), 5u);
  EXPECT_EQ(FormatLayerLine(d[3]), "Defpoints     Continuous       blue");
}

TEST(FrameSettings, ColourNamesMatchInUpperCase) {
  EXPECT_EQ(LayerColourNumber("blue"), 5);  // the default Defpoints line writes it in lower case
  EXPECT_EQ(LayerColourNumber("WHITE"), 7);
  EXPECT_EQ(LayerColourNumber("Gray"), 4);
  EXPECT_EQ(LayerColourNumber("Cyan"), 0);
  ASSERT_NE(LayerColourByNumber(3), nullptr);
  EXPECT_STREQ(LayerColourByNumber(3)->name, "Green");
  EXPECT_EQ(LayerColourByNumber(3)->green, 128);
  EXPECT_EQ(LayerColourByNumber(0), nullptr);
  EXPECT_EQ(LayerColourByNumber(9), nullptr);
}

}  // namespace
}  // namespace zeb
