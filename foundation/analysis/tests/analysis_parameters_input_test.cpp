// The rules of the analysis parameters dialog.

#include <gtest/gtest.h>

#include "core/notice.h"
#include "foundation/analysis/analysis_parameters_input.h"

namespace zeb {
namespace {

using Field = AnalysisParameterField;

TEST(AnalysisParameters, FirstShowingHasTheProgramDefaults) {
  const Model model;
  const AnalysisParameterTexts t = AnalysisParameterTextsOf(AnalysisParametersOf(model));
  EXPECT_EQ(t.Iterations, "3");
  EXPECT_EQ(t.Tolerance, "0.01000");
  EXPECT_EQ(t.DivisionsX, "6");
  EXPECT_EQ(t.DivisionsY, "6");
  EXPECT_EQ(t.DivisionsZ, "4");
}

TEST(AnalysisParameters, ReadingTable) {
  struct Case {
    AnalysisParameterTexts texts;
    Field refused;
    std::string notice;
    AnalysisParameters want;  // when nothing is refused
  } cases[] = {
      {{"5", "0.02", "8", "9", "3"}, Field::None, "", {5, 0.02f, 8, 9, 3}},
      {{"0", "0.00001", "0", "0", "0"}, Field::None, "", {1, 0.0001f, 6, 6, 4}},  // the floors
      {{"-2", "0.00002", "-1", "255", "1"}, Field::None, "", {1, 0.00002f, 6, 255, 1}},
      {{"3", "0", "6", "6", "4"}, Field::None, "", {3, 0.0001f, 6, 6, 4}},
      // 256 and 300 would wrap to 0 and 44: refused, the field named.
      {{"3", "0.01", "256", "6", "4"}, Field::DivisionsX, "Sai kiểu dữ liệu: Số lưới theo X.", {}},
      {{"3", "0.01", "6", "300", "4"}, Field::DivisionsY, "Sai kiểu dữ liệu: Số lưới theo Y.", {}},
      {{"3", "0.01", "6", "6", "1000"}, Field::DivisionsZ, "Sai kiểu dữ liệu: Số lưới theo Z.", {}},
      {{"ba", "0.01", "6", "6", "4"}, Field::Iterations, "Sai kiểu dữ liệu: Số lần lặp.", {}},
      // "0,01" typed with a decimal comma is 0.01; two decimal marks are refused.
      {{"3", "0,01", "6", "6", "4"}, Field::None, "", {3, 0.01f, 6, 6, 4}},
      {{"3", "0,01,5", "6", "6", "4"}, Field::Tolerance, "Sai kiểu dữ liệu: Sai số.", {}},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    AnalysisParameters p;
    EXPECT_EQ(ReadAnalysisParameters(c.texts, p), c.refused) << c.texts.DivisionsX;
    if (c.refused != Field::None) {
      EXPECT_EQ(notices.notices, std::vector<std::string>{c.notice});
      continue;
    }
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_EQ(p.MaxIterations, c.want.MaxIterations);
    EXPECT_FLOAT_EQ(p.IterationTolerance, c.want.IterationTolerance);
    EXPECT_EQ(p.DivisionsX, c.want.DivisionsX);
    EXPECT_EQ(p.DivisionsY, c.want.DivisionsY);
    EXPECT_EQ(p.DivisionsZ, c.want.DivisionsZ);
  }
}

TEST(AnalysisParameters, SpinButtonSteps) {
  const struct {
    const char* text;
    int step;
    const char* want;
  } cases[] = {{"3", 1, "4"}, {"3", -1, "2"}, {"1", -1, "1"}, {"0", -1, "1"}, {"", -1, "1"}, {"", 1, "1"},
               {"99", 1, "100"}};
  for (const auto& c : cases) EXPECT_EQ(StepIterations(c.text, c.step), c.want) << c.text << " " << c.step;
}

}  // namespace
}  // namespace zeb
