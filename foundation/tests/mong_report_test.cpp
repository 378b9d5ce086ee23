// MONG.TXT: the golden reports of a pile and of a footing (checked by hand),
// and a report that cannot be written.

#include <gtest/gtest.h>

#include "combination/tests/report_golden.h"
#include "core/notice.h"
#include "foundation/mong_report.h"
#include "foundation/pile_calculator_input.h"
#include "foundation/pile_capacity.h"
#include "foundation/single_footing.h"

namespace zeb {
namespace {

using combinationtest::ExpectGolden;
using combinationtest::TempFolder;

CalcSoilLayer Layer(int group, int kind, float thickness, int density, float il) {
  CalcSoilLayer l;
  l.Group = group;
  l.Kind = kind;
  l.Thickness = thickness;
  l.UnitWeight = 1.85f;
  l.FrictionAngle = 30;
  l.Cohesion = 0.3f;
  l.Modulus = 460;
  l.Density = density;
  l.IL = il;
  return l;
}

// By hand: the clay (IL 0.4) from 1 to 2 m has friction 1.5 to 2.1, mean
// 1.8: 1.8 x 1.2 x 1 / 1.4 = 1.54; the sand from 2 to 7 m about 26.6 x 1.2 /
// 1.4 = 22.80; the tip at 7 m 370 x 0.09 / 1.4 = 23.79; code 48.13, uplift
// 0.8 x (1.54 + 22.80) = 19.47; material 0.85 x 900 x 0.09 + 28000 x 8.04e-4
// = 91.37.
TEST(MongReport, PileGolden) {
  KMongCoc c;
  c.Layers.push_back(Layer(kCohesive, kClay, 2, 0, 0.4f));
  c.Layers.push_back(Layer(kGranular, kMediumSand, 10, kMediumDense, 0));
  c.Pile.HeadDepth = 1;
  c.Pile.L = 6;
  c.Pile.X = c.Pile.Y = 0.3f;
  c.Pile.Rn = 900;
  c.Pile.Rk = 75;
  c.Pile.Rs = c.Pile.Rsc = 28000;
  c.Pile.BarCount = 4;
  c.Pile.BarDiameter = 0.016f;
  RunPileCapacity(c);
  TempFolder folder;
  const auto path = MongReportPath(folder.path().string());
  ASSERT_TRUE(WriteMongReport(path, MongReportText(c, kPileProblem)));
  ExpectGolden(path, "mong_pile.txt");
}

TEST(MongReport, FootingGoldenMarksFailingCases) {
  KMongCoc c;
  c.Layers.push_back(Layer(kGranular, kFineSand, 1.5f, 0, 0));  // no density chosen: no text
  c.Layers.push_back(Layer(kCohesive, kLoam, 8, 0, 0.35f));
  c.bc = 0.3f;
  c.hc = 0.4f;
  c.Bx = 2;
  c.By = 2.4f;
  c.h = 0.6f;
  c.R = 20;
  c.Rgh = 35.5f;
  c.Fx = 0.0012f;
  c.Fy = 0.00105f;
  c.DesignLoads = {{}, {1, 2, 0.5f, 0.25f, 100, 1.15f}, {0, 0, 0, 0, 80, 1.2f}, {0, 0, 0, 0, 90, 1.2f}};
  c.Cases = {{}, {30, -1, 14.5f, 0.02f, 4.2f}, {20, 10, 15, 0.08f, 4.4f}, {25, 15, 20, 0.03f, 4.6f}};
  // Case 1: pmin < 0; case 2: 8 cm exactly, not marked; case 3: 1.2 R = 24 < 25.
  TempFolder folder;
  const auto path = folder.path() / kMongReportName;
  ASSERT_TRUE(WriteMongReport(path, MongReportText(c, kFootingProblem)));
  ExpectGolden(path, "mong_footing.txt");
}


// A check under My -20 on 1.80 x 2.16 m (N 100 T, Df 1.5, clay phi 18, c 2,
// gamma 1.8): the worst corner carries 100 / 3.888 + 20 / (1.8^2 x 2.16 / 6)
// = 25.72 + 17.15 = 42.87 T/m2, above 1.2 R (R = 19.4 by the formula for
// b 1.8), whichever sign the moment has: the report marks the case and
// prints the same Pmax for both.
// A check whose average pressure lies above the allowable one is marked, as
// the design would refuse that size: clay phi 0, c 4, gamma 1.8, Df 1.2 on
// a 2 x 2 base: Rgh = 1.3 x 4 x 5.7 / 2.5 + 1.8 x 1.2 = 14.016, R = 2.16 +
// 4 pi = 14.726 (1.2 R = 17.67). N 60 presses 60 / 4 = 15 everywhere: within
// 1.2 R, no corner lifting, but above Rgh; N 52 presses 13, within both.
TEST(MongReport, AnAveragePressureAboveTheAllowableIsMarked) {
  for (auto [n, marked] : {std::pair{60.0f, true}, {52.0f, false}}) {
    SCOPED_TRACE(n);
    KMongCoc c;
    CalcSoilLayer clay = Layer(kCohesive, kClay, 10, 0, 0.4f);
    clay.UnitWeight = 1.8f;
    clay.FrictionAngle = 0;
    clay.Cohesion = 4;
    clay.Modulus = 5000;  // stiff: the settlement stays far below 8 cm
    c.Layers.push_back(clay);
    c.Df = 1.2f;
    c.bc = c.hc = 0.3f;
    c.Bx = c.By = 2;
    c.h = 0.5f;
    c.Rk = 75;
    c.Ra = 28000;
    c.DesignLoads = {{}, {0, 0, 0, 0, n, 1}};
    RunFooting(c);
    ASSERT_NEAR(c.Rgh, 1.3 * 4 * 5.7 / 2.5 + 1.8 * 1.2, 1e-3);
    ASSERT_NEAR(c.Cases[1].Pmax, n / 4.0, 1e-4);
    ASSERT_LT(c.Cases[1].Pmax, 1.2 * (2.16 + 4 * 3.14159265));
    ASSERT_LT(c.Cases[1].Settlement, 0.08);
    const std::string text = MongReportText(c, kFootingProblem);
    EXPECT_EQ(text.find("*1 ") != std::string::npos, marked) << text;
  }
}

TEST(MongReport, ANegativeMomentIsMarkedAsAPositiveOneIs) {
  std::string lines[2];
  for (int sign : {0, 1}) {
    KMongCoc c;
    CalcSoilLayer clay = Layer(kCohesive, kClay, 10, 0, 0.4f);
    clay.UnitWeight = 1.8f;
    clay.FrictionAngle = 18;
    clay.Cohesion = 2;
    c.Layers.push_back(clay);
    c.Df = 1.5f;
    c.bc = 0.3f;
    c.hc = 0.4f;
    c.Bx = 1.8f;
    c.By = 2.16f;
    c.h = 0.5f;
    c.Rk = 75;
    c.Ra = 28000;
    c.DesignLoads = {{}, {0, sign ? -20.0f : 20.0f, 0, 0, 100, 1}};
    RunFooting(c);
    EXPECT_NEAR(c.Cases[1].Pmax, 100 / (1.8 * 2.16) + 20 / (1.8 * 1.8 * 2.16 / 6), 1e-3);
    EXPECT_GT(c.Cases[1].Pmax, 1.2 * c.R);
    const std::string text = MongReportText(c, kFootingProblem);
    const std::size_t at = text.find("*1 ");
    ASSERT_NE(at, std::string::npos) << text;
    lines[sign] = text.substr(at, text.find('\n', at + 1) - at);
  }
  EXPECT_EQ(lines[0], lines[1]);
}

TEST(MongReport, AReportThatCannotBeWrittenIsToldWithItsPath) {
  ScopedNoticeRecorder notices;
  const std::filesystem::path path = "/nonexistent-folder/MONG.TXT";
  EXPECT_FALSE(WriteMongReport(path, "x"));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không ghi được tệp tin /nonexistent-folder/MONG.TXT"});
}

}  // namespace
}  // namespace zeb
