#include "calculators/sections/beam_calculator.h"

#include <gtest/gtest.h>

#include "calculators/sections/tests/report_golden.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

const EngineeringTables& Tables() { return rc_test::BuiltInTables(); }

// 200# (Rn 90, Rk 7.5 kG/cm2), main bars AII (Ra 2800), stirrups AI (Rad
// 1800), 2 legs of 8 mm, covers 0.04, M 10 T.m, Q 10 T, minimum 0.05 %, in
// T and m.
CalculatorRecord Beam(CalculatorShape shape) {
  CalculatorRecord s;
  s.MemberName = "Dầm 1A";
  s.SectionShape = shape;
  s.Width = shape == kCalcRectangle ? 0.22f : 0.12f;
  s.Height = 0.5f;
  s.FlangeWidth = s.BottomFlangeWidth = 0.3f;
  s.FlangeThickness = s.BottomFlangeThickness = 0.08f;
  s.WebLeft = s.WebRight = 0.06f;
  s.CoverBottom = s.CoverTop = 0.04f;
  s.Moment = 10, s.ShearForce = 10;
  s.MinRatio = 0.0005f;
  s.StirrupLegs = 2, s.StirrupDiameter = 8;
  s.ConcreteGrade = 2, s.MainSteelGroup = 2, s.StirrupSteelGroup = 1;
  s.ConcreteFactorRn = s.ConcreteFactorRk = 1;
  s.CalcForceUnit = 1, s.CalcLengthUnit = 1;
  return s;
}

TEST(BeamAreas, EffectiveAreasOfEachShape) {
  struct Case {
    CalculatorShape shape;
    double bottom, top;
  };
  // Rectangle 0.22 x 0.50, a = a' = 0.04: 0.22 * 0.46 = 0.1012 both ways.
  // T (web 0.12, flange 0.30 x 0.08): 0.3*0.08 + (0.5-0.08-0.04)*0.12 = 0.0696;
  //   (0.08-0.04)*0.12 + (0.5-0.08)*0.12 = 0.0552.
  // I and box: the top area takes the bottom flange: 0.0048 + 0.42*0.3 = 0.1308.
  for (const Case& c : {Case{kCalcRectangle, 0.1012, 0.1012}, Case{kCalcT, 0.0696, 0.0552},
                        Case{kCalcI, 0.0696, 0.1308}, Case{kCalcBox, 0.0696, 0.1308}}) {
    const BeamEffectiveAreas a = BeamAreasOf(Beam(c.shape));
    EXPECT_NEAR(a.bottom, c.bottom, 1e-7) << int(c.shape);
    EXPECT_NEAR(a.top, c.top, 1e-7) << int(c.shape);
  }
}

TEST(BeamCompute, RectangleDesignByHand) {
  CalculatorRecord s = Beam(kCalcRectangle);
  ASSERT_TRUE(ComputeBeamSection(s, 1, Tables()).done);
  // h0 = 46 cm, b = 22 cm: alpha_m = 1e6 / (90*22*46^2) = 0.23868;
  // zeta = (1 + sqrt(1 - 2*0.23868)) / 2 = 0.86147;
  // Fa = 1e6 / (2800*0.86147*46) = 9.012 cm2, ratio 9.012 / 1012 = 0.891 %.
  EXPECT_NEAR(s.AlphaM, 0.23868, 1e-4);
  EXPECT_NEAR(s.SteelAreaBottom, 9.012, 2e-3);
  EXPECT_NEAR(s.RatioBottom, 0.008905, 1e-5);
  // The top takes its minimum: 0.0005 * 1012 cm2 = 0.506 cm2.
  EXPECT_NEAR(s.MinAreaTop, 0.506, 1e-4);
  EXPECT_NEAR(s.SteelAreaTop, 0.506, 1e-4);
  // Limit ratio alpha0 Rn / Ra = 0.62 * 90 / 2800 = 1.993 %.
  EXPECT_NEAR(s.MaxRatioBottom, 0.019929, 1e-5);
  // Stirrups: the constructive h/3 = 16.67 cm (h 50 cm > 45 cm) is the least.
  EXPECT_NEAR(s.StirrupSpacing, 50.0 / 3, 1e-3);
}

TEST(BeamCompute, UnitsOfTheCalculatorGiveTheSameSteel) {
  // The same beam in kG and cm, and in kN and mm.
  CalculatorRecord m = Beam(kCalcRectangle);
  ASSERT_TRUE(ComputeBeamSection(m, 1, Tables()).done);
  CalculatorRecord cm = Beam(kCalcRectangle);
  cm.CalcForceUnit = 2, cm.CalcLengthUnit = 2;
  cm.Width = 22, cm.Height = 50, cm.CoverBottom = cm.CoverTop = 4;
  cm.Moment = 1e6f, cm.ShearForce = 1e4f;
  ASSERT_TRUE(ComputeBeamSection(cm, 1, Tables()).done);
  EXPECT_NEAR(cm.SteelAreaBottom, m.SteelAreaBottom, 1e-3);
  EXPECT_NEAR(cm.SteelAreaTop, m.SteelAreaTop, 1e-3);
  EXPECT_NEAR(cm.RatioBottom, m.RatioBottom, 1e-6);
  EXPECT_NEAR(cm.StirrupSpacing, m.StirrupSpacing, 1e-3);
}

TEST(BeamCompute, TeeDesignAndCheckByHand) {
  CalculatorRecord s = Beam(kCalcT);
  ASSERT_TRUE(ComputeBeamSection(s, 1, Tables()).done);
  // The flange carries 90*30*8*(46-4) = 9.07 T.m < 10: the axis is in the web.
  // The overhangs take 90*18*8*42 = 544320 kG.cm with 90*18*8/2800 = 4.629 cm2;
  // the web 455680: alpha_m = 455680/(90*12*46^2) = 0.19940, zeta 0.88769,
  // 455680/(2800*0.88769*46) = 3.986 cm2; together 8.614 cm2.
  EXPECT_NEAR(s.SteelAreaBottom, 8.614, 3e-3);
  // Check with 9.82 cm2: x = (27496 - 12960)/(90*12) = 13.459 cm;
  // Mgh = 1080*13.459*(46 - 6.730) + 544320 = 11.15 T.m.
  s.CheckMode = true, s.SteelAreaBottom = 9.82f, s.SteelAreaTop = 0;
  ASSERT_TRUE(ComputeBeamSection(s, 1, Tables()).done);
  EXPECT_NEAR(s.CapacityMoment, 11.15, 5e-3);
}

TEST(BeamCompute, BoxIsTheIWithItsTwoWebs) {
  // The box form sets the web to 0.11 + 0.11 and the bottom flange to the
  // overall width: the same steel as an I of web 0.22 with 0.60 flanges.
  CalculatorRecord box = Beam(kCalcBox);
  box.FlangeWidth = 0.6f, box.WebLeft = box.WebRight = 0.11f;
  box.Width = box.WebLeft + box.WebRight, box.BottomFlangeWidth = box.FlangeWidth;
  box.Moment = 26;
  CalculatorRecord i = Beam(kCalcI);
  i.Width = 0.22f, i.FlangeWidth = i.BottomFlangeWidth = 0.6f;
  i.Moment = 26;
  ASSERT_TRUE(ComputeBeamSection(box, 1, Tables()).done);
  ASSERT_TRUE(ComputeBeamSection(i, 1, Tables()).done);
  EXPECT_GT(box.SteelAreaBottom, 0);
  EXPECT_FLOAT_EQ(box.SteelAreaBottom, i.SteelAreaBottom);
  EXPECT_FLOAT_EQ(box.SteelAreaTop, i.SteelAreaTop);
  EXPECT_FLOAT_EQ(box.StirrupSpacing, i.StirrupSpacing);
}

TEST(BeamCompute, ClassB30UsesTheClassRoutines) {
  // Under code 4 index 9 is B30 (Rb 170 kG/cm2): the same beam needs less
  // steel than with grade 200 and names the class in its report.
  CalculatorRecord s = Beam(kCalcRectangle);
  s.ConcreteGrade = 9;
  const BeamComputation r = ComputeBeamSection(s, 4, Tables());
  ASSERT_TRUE(r.done);
  EXPECT_FLOAT_EQ(r.materials.Rn, 170);
  // alpha_m = 1e6/(170*22*46^2) = 0.12636, zeta = 0.93221; 1e6/(2800*0.93221*46) = 8.329 cm2.
  EXPECT_NEAR(s.SteelAreaBottom, 8.329, 3e-3);
  const std::vector<std::string> lines = BeamReportLines(s, 4, Tables(), r.materials);
  EXPECT_EQ(lines[1], "Tiêu chuẩn: TCVN 356-2005");
  EXPECT_EQ(lines[8], " Cấp độ bền chịu nén   : B30.0 Rn=1700.00 Rk=120.00");
}

TEST(BeamCompute, RefusedBeforeAnyRoutine) {
  struct Case {
    const char* what;
    int code;
    float width, coverBottom, coverTop;
    const char* message;
  };
  for (const Case& c : {Case{"width 0", 1, 0, 0.04f, 0.04f, kNoEffectiveArea},
                        Case{"cover as deep as the section", 1, 0.22f, 0.5f, 0.04f, kNoEffectiveArea},
                        Case{"top cover as deep", 4, 0.22f, 0.04f, 0.5f, kNoEffectiveArea},
                        Case{"steel design code", 2, 0.22f, 0.04f, 0.04f, kNeedsConcreteCode}}) {
    CalculatorRecord s = Beam(kCalcRectangle);
    s.Width = c.width, s.CoverBottom = c.coverBottom, s.CoverTop = c.coverTop;
    s.SteelAreaBottom = 7;  // an earlier result must not be touched
    const BeamComputation r = ComputeBeamSection(s, c.code, Tables());
    EXPECT_FALSE(r.done) << c.what;
    EXPECT_EQ(r.refusal, c.message) << c.what;
    EXPECT_EQ(s.SteelAreaBottom, 7) << c.what;
  }
}

TEST(BeamReport, RatioAtItsLimitAndShearFailure) {
  CalculatorRecord s = Beam(kCalcRectangle);
  s.SteelAreaBottom = 20.17f, s.RatioBottom = 0.02f, s.MaxRatioBottom = 0.02f;  // equal: no ">"
  s.SteelAreaTop = 25.3f, s.RatioTop = 0.025f, s.MaxRatioTop = 0.02f;
  s.StirrupSpacing = 0;
  const DesignMaterials m{2800, 2.1e6f, 1800, 90, 7.5f, 0, 0.62f, 0.35f};
  const std::vector<std::string> lines = BeamReportLines(s, 1, Tables(), m);
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[18], " Hàm lượng cốt thép phía dưới: 2.000 %");
  EXPECT_EQ(lines[20], " Hàm lượng cốt thép phía trên: 2.500 % > hàm lượng lớn nhất= 2.000 %");
  EXPECT_EQ(lines[21], " Khoảng cách cốt thép đai    : Cấu kiện có thể bị phá hoại do lực cắt.");
  BeamViewerTexts v = BeamViewerLabels(s, 1, Tables(), m);
  EXPECT_EQ(v.ratioBottom, ": 2.00%");
  EXPECT_EQ(v.ratioTop, ": 2.50%> hlctln=2.00%");
  EXPECT_EQ(v.spacing, ": Tiết diện có thể bị phá hoại do lực cắt.");
  // A negative spacing: the label shows the number, the report the failure.
  s.StirrupSpacing = -3;
  EXPECT_EQ(BeamViewerLabels(s, 1, Tables(), m).spacing, ": -3.00 cm");
  EXPECT_EQ(BeamReportLines(s, 1, Tables(), m)[21],
            " Khoảng cách cốt thép đai    : Cấu kiện có thể bị phá hoại do lực cắt.");
}

TEST(BeamViewer, LabelsOfAClassBeam) {
  CalculatorRecord s = Beam(kCalcBox);
  s.ConcreteGrade = 1;
  const DesignMaterials m{2800, 2.1e6f, 1800, 0, 0, 0, 0, 0};
  const BeamViewerTexts v = BeamViewerLabels(s, 5, Tables(), m);
  EXPECT_EQ(v.units, ": Tấn Mét");
  EXPECT_EQ(v.shape, ": Hộp");
  EXPECT_EQ(v.sizes, ": 0.30x0.50x0.08x0.08x0.06x0.06");  // width, height, flanges, webs
  EXPECT_EQ(v.concrete.substr(0, 10), ":B3.5  Rn=");
  EXPECT_EQ(v.mainGroup, ": AII có  Rk=Rn=28000.00");  // 2800 kG/cm2 in T/m2
}

// DAM.TXT and the check report of each shape, against files checked by hand
// (the numbers are those worked out in the tests above).
class BeamReportFiles : public ::testing::TestWithParam<std::tuple<CalculatorShape, bool, const char*>> {};

TEST_P(BeamReportFiles, LineExact) {
  const auto [shape, check, golden] = GetParam();
  CalculatorRecord s = Beam(shape);
  if (shape == kCalcBox) s.Width = s.WebLeft + s.WebRight, s.BottomFlangeWidth = s.FlangeWidth;
  s.CheckMode = check;
  if (check) s.SteelAreaBottom = 9.82f, s.SteelAreaTop = 0;
  const BeamComputation r = ComputeBeamSection(s, 1, Tables());
  ASSERT_TRUE(r.done);
  const bool ownCheckReport = check && shape != kCalcBox;
  const std::vector<std::string> lines =
      ownCheckReport ? BeamCheckReportLines(s, 1, Tables(), r.materials) : BeamReportLines(s, 1, Tables(), r.materials);
  ExpectReportEqualsGolden(lines, golden);
}

INSTANTIATE_TEST_SUITE_P(
    EachShape, BeamReportFiles,
    ::testing::Values(std::make_tuple(kCalcRectangle, false, "dam_rect_design.txt"),
                      std::make_tuple(kCalcRectangle, true, "dam_rect_check.txt"),
                      std::make_tuple(kCalcT, false, "dam_tee_design.txt"),
                      std::make_tuple(kCalcT, true, "dam_tee_check.txt"),
                      std::make_tuple(kCalcI, false, "dam_i_design.txt"),
                      std::make_tuple(kCalcI, true, "dam_i_check.txt"),
                      std::make_tuple(kCalcBox, false, "dam_box_design.txt"),
                      std::make_tuple(kCalcBox, true, "dam_box_check.txt")));

TEST(BeamReport, UnwritableFolderIsReported) {
  EXPECT_FALSE(WriteCalcReport("/nonexistent-folder-for-tests/DAM.TXT", {"x"}));
  EXPECT_EQ(CalcReportWriteError("/x/DAM.TXT"), "Không ghi được tệp tin /x/DAM.TXT");
}

}  // namespace
}  // namespace zeb
