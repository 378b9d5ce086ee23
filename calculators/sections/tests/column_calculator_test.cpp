#include "calculators/sections/column_calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calculators/sections/beam_calculator.h"
#include "calculators/sections/section_checks.h"
#include "calculators/sections/tests/report_golden.h"
#include "design/rc/rc_section.h"
#include "design/rc/round_columns.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

const EngineeringTables& Tables() { return rc_test::BuiltInTables(); }

// The forms' defaults in T and m: 200#, main bars AII, stirrups AI, minimum
// 0.05 %, N - N (factor 0.5), length 3.6, covers 0.04, M 26, Q 10, N 96,
// long-term M 12 and N 61.3.
CalculatorRecord Column(ColumnForm form) {
  CalculatorRecord s;
  s.MemberName = "Cột 1A";
  s.SectionShape = form == ColumnForm::kRound ? kCalcRound : kCalcRectangle;
  s.Width = 0.4f, s.Height = 0.6f, s.Diameter = 0.5f, s.MemberLength = 3.6f;
  s.EndRestraint = 1, s.EffectiveLengthFactor = 0.5f;
  s.CoverLeft = s.CoverRight = s.CoverRound = s.BiaxialCoverLeft = s.BiaxialCoverRight = 0.04f;
  s.ConcreteGrade = 2, s.MainSteelGroup = 2, s.StirrupSteelGroup = 1;
  s.ConcreteFactorRn = s.ConcreteFactorRk = 1;
  s.MinRatio = 0.0005f, s.StirrupLegs = 2, s.StirrupDiameter = 8, s.ReinforcementLayout = 1;
  s.Moment = 26, s.ShearForce = 10, s.AxialForce = 96, s.LongTermMoment = 12, s.LongTermAxialForce = 61.3f;
  s.MomentX = 8, s.MomentY = 4;
  s.CalcForceUnit = 1, s.CalcLengthUnit = 1;
  return s;
}

TEST(ColumnCompute, MinimumSteelOfEachFormByHand) {
  struct Case {
    ColumnForm form;
    float CalculatorRecord::*field;
    double expected;  // cm2
  };
  // Round: pi (0.25 - 0.04)^2 = 0.138544 m2 x 0.0005 x 1e4 = 0.69272.
  // Rectangular: 0.4 x (0.6 - 0.04) = 0.224 m2 -> 1.12 on each face.
  // Biaxial: (0.4 - 0.04)(0.6 - 0.04) = 0.2016 m2 -> 1.008.
  for (const Case& c : {Case{ColumnForm::kRound, &CalculatorRecord::ColumnMinSteel, 0.69272},
                        Case{ColumnForm::kRect, &CalculatorRecord::ColumnMinSteelLeft, 1.12},
                        Case{ColumnForm::kRect, &CalculatorRecord::ColumnMinSteelRight, 1.12},
                        Case{ColumnForm::kBiaxial, &CalculatorRecord::ColumnMinSteel, 1.008}}) {
    CalculatorRecord s = Column(c.form);
    ASSERT_TRUE(ComputeColumnSection(s, c.form, 1, Tables()).routineRan);
    EXPECT_NEAR(s.*c.field, c.expected, 1e-4) << int(c.form);
  }
}

TEST(ColumnCompute, DesignedSteelPassesItsOwnCheckAndHalfOfItFails) {
  for (int code : {1, 4}) {
    for (ColumnForm form : {ColumnForm::kRound, ColumnForm::kRect, ColumnForm::kTension}) {
      CalculatorRecord s = Column(form);
      if (code == 4) s.ConcreteGrade = 6;  // B15, the 356 form's default
      if (form == ColumnForm::kTension) s.AxialForce = 40, s.Moment = 4;  // between the bar layers
      if (form == ColumnForm::kRect) s.ReinforcementLayout = 2;
      // The defaults need 4.9 % in the round section, more than a column holds.
      if (form == ColumnForm::kRound) s.Moment = 16;
      const ColumnComputation design = ComputeColumnSection(s, form, code, Tables());
      ASSERT_TRUE(design.routineRan);
      const float total = s.RoundColumnSteel + s.ColumnSteelLeft + s.ColumnSteelRight;
      ASSERT_GT(total, 0) << code << " " << int(form);
      s.CheckMode = true;
      EXPECT_TRUE(ComputeColumnSection(s, form, code, Tables()).capacityOk) << code << " " << int(form);
      s.RoundColumnSteel /= 2, s.ColumnSteelLeft /= 2, s.ColumnSteelRight /= 2;
      EXPECT_FALSE(ComputeColumnSection(s, form, code, Tables()).capacityOk) << code << " " << int(form);
    }
  }
}

// A centric column passes the check of the form it was designed in (the
// check asked 7.26 cm2 a face where the design gave 3.75). Rectangular
// defaults without moment, 400 T: 200# (Rn 90), AII, l0/b = 1.8 / 0.4 = 4.5
// (phi 1): (400,000 - 90 x 2400) / 5600 = 32.857143 cm2 a face, 2.93 % in
// all; 32.8 a face falls short.
TEST(ColumnCompute, ACentricDesignPassesItsOwnCheck) {
  CalculatorRecord s = Column(ColumnForm::kRect);
  s.Moment = 0, s.LongTermMoment = 0, s.AxialForce = 400;
  ASSERT_TRUE(ComputeColumnSection(s, ColumnForm::kRect, 1, Tables()).done);
  EXPECT_NEAR(s.ColumnSteelLeft, 32.857143, 1e-4);
  EXPECT_NEAR(s.ColumnSteelRight, 32.857143, 1e-4);
  s.CheckMode = true;
  s.ColumnSteelLeft = s.ColumnSteelRight = 32.8572f;
  EXPECT_TRUE(ComputeColumnSection(s, ColumnForm::kRect, 1, Tables()).capacityOk);
  s.ColumnSteelLeft = s.ColumnSteelRight = 32.8f;
  EXPECT_FALSE(ComputeColumnSection(s, ColumnForm::kRect, 1, Tables()).capacityOk);
}

TEST(ColumnCompute, RectangularRatiosByHandAndLayoutRule) {
  CalculatorRecord s = Column(ColumnForm::kRect);
  ComputeColumnSection(s, ColumnForm::kRect, 1, Tables());
  EXPECT_FLOAT_EQ(s.ColumnSteelLeft, s.ColumnSteelRight);  // symmetric layout
  // Ratio = area / (40 x 56 cm2).
  EXPECT_NEAR(s.ColumnRatioLeft, s.ColumnSteelLeft / 2240.0, 1e-7);
  EXPECT_FLOAT_EQ(s.ColumnMaxRatioLeft, 0.015f);
  EXPECT_GT(s.StirrupSpacing, 0);

  // Unsymmetric layout but no moment: still the symmetric routine.
  CalculatorRecord centric = Column(ColumnForm::kRect);
  centric.ReinforcementLayout = 2, centric.Moment = 0, centric.LongTermMoment = 0;
  ComputeColumnSection(centric, ColumnForm::kRect, 1, Tables());
  EXPECT_FLOAT_EQ(centric.ColumnSteelLeft, centric.ColumnSteelRight);
}

// The same column typed in m and T, in cm and kG and in mm and kN gives the
// same steel (cm2), ratios and stirrup spacing (cm): the minimum area is
// LF^2 mu A and the ratio As / A / LF^2 with A in the form's unit.
// 1 T = 1000 kG = 9.80665 kN.
TEST(ColumnCompute, SameSteelInEachUnitPair) {
  struct Units {
    int force, length;
    double f, l;  // one T and one m in the pair's units
  };
  const Units pairs[] = {{1, 1, 1, 1}, {2, 2, 1000, 100}, {4, 3, 9.80665, 1000}};
  for (ColumnForm form : {ColumnForm::kRound, ColumnForm::kRect, ColumnForm::kBiaxial, ColumnForm::kTension}) {
    std::vector<CalculatorRecord> results;
    for (const Units& u : pairs) {
      CalculatorRecord s = Column(form);
      if (form == ColumnForm::kTension) s.AxialForce = 40, s.Moment = 4;
      if (form == ColumnForm::kRound) s.Moment = 8;  // the defaults' 4.9 % cannot be placed
      s.CalcForceUnit = static_cast<std::uint8_t>(u.force), s.CalcLengthUnit = static_cast<std::uint8_t>(u.length);
      for (float* x : {&s.Width, &s.Height, &s.Diameter, &s.MemberLength, &s.CoverLeft, &s.CoverRight, &s.CoverRound,
                       &s.BiaxialCoverLeft, &s.BiaxialCoverRight})
        *x = static_cast<float>(*x * u.l);
      for (float* x : {&s.ShearForce, &s.AxialForce, &s.LongTermAxialForce}) *x = static_cast<float>(*x * u.f);
      for (float* x : {&s.Moment, &s.LongTermMoment, &s.MomentX, &s.MomentY})
        *x = static_cast<float>(*x * u.f * u.l);
      ASSERT_TRUE(ComputeColumnSection(s, form, 1, Tables()).routineRan);
      results.push_back(s);
    }
    const CalculatorRecord& m = results[0];
    for (std::size_t i = 1; i < results.size(); ++i) {
      const CalculatorRecord& o = results[i];
      const std::string what = std::to_string(int(form)) + " pair " + std::to_string(i);
      for (auto field : {&CalculatorRecord::ColumnMinSteel, &CalculatorRecord::ColumnMinSteelLeft,
                         &CalculatorRecord::RoundColumnSteel, &CalculatorRecord::BiaxialColumnSteel,
                         &CalculatorRecord::ColumnSteelLeft, &CalculatorRecord::ColumnSteelRight,
                         &CalculatorRecord::RoundColumnRatio, &CalculatorRecord::BiaxialColumnRatio,
                         &CalculatorRecord::ColumnRatioLeft, &CalculatorRecord::ColumnRatioRight,
                         &CalculatorRecord::StirrupSpacing})
        EXPECT_NEAR(o.*field, m.*field, 1e-3 * std::max(1.0f, std::fabs(m.*field))) << what;
    }
    EXPECT_GT(m.RoundColumnSteel + m.BiaxialColumnSteel + m.ColumnSteelLeft, 0) << int(form);
  }
}

// With no shear to carry the stirrups are constructive: h/2 and at most 15 cm
// up to h 45 cm, above it h/3 and at most 30 cm (h in cm whatever the units).
TEST(ColumnCompute, ConstructiveStirrupsByHeight) {
  struct Case {
    float h;  // m
    double spacing;
  };
  for (const Case& c : {Case{0.25f, 12.5}, Case{0.40f, 15}, Case{0.45f, 15}, Case{0.60f, 20}, Case{1.20f, 30}}) {
    CalculatorRecord s = Column(ColumnForm::kRect);
    s.Height = c.h, s.ShearForce = 0, s.Moment = 2, s.AxialForce = 10, s.LongTermMoment = 1,
    s.LongTermAxialForce = 5;
    ComputeColumnSection(s, ColumnForm::kRect, 1, Tables());
    EXPECT_NEAR(s.StirrupSpacing, c.spacing, 1e-4) << c.h;
  }
}

TEST(ColumnCompute, SteelCodeRunsNoRoutineButRectangleKeepsItsRatios) {
  // 8.96 cm2 over 40 x 56 = 2240 cm2 is 0.4 %; 4.48 over 2240 is 0.2 %.
  CalculatorRecord s = Column(ColumnForm::kRect);
  s.ColumnSteelLeft = 8.96f, s.ColumnSteelRight = 4.48f;
  const ColumnComputation r = ComputeColumnSection(s, ColumnForm::kRect, 2, Tables());
  EXPECT_FALSE(r.routineRan);
  EXPECT_FLOAT_EQ(s.ColumnSteelLeft, 8.96f);
  EXPECT_NEAR(s.ColumnRatioLeft, 0.004, 1e-7);
  EXPECT_NEAR(s.ColumnRatioRight, 0.002, 1e-7);

  for (ColumnForm form : {ColumnForm::kRound, ColumnForm::kBiaxial, ColumnForm::kTension}) {
    CalculatorRecord t = Column(form);
    t.RoundColumnSteel = 3.14f, t.BiaxialColumnSteel = 3.14f;
    EXPECT_FALSE(ComputeColumnSection(t, form, 2, Tables()).routineRan) << int(form);
    EXPECT_FLOAT_EQ(t.RoundColumnSteel, 3.14f);
    EXPECT_FLOAT_EQ(t.BiaxialColumnSteel, 3.14f);
  }
}

// The round form's defaults with the factor 0.8 (l0 = 288 cm), worked by hand
// in cm and kG: R 25, a 4, 200# Rn 90, AII Ra 2800, Eb 240000, Ea 2.1e6.
//   Ac = pi 21^2 = 1385.442 (inside the bar circle), Rn Ac = 124689.8;
//   n = 96000/124689.8 = 0.76991; e0 = 2.6e6/96000 = 27.083 (more than R);
//   eta on the inscribed square d = 35.355, h0 = 31.355: S = 0.11/(0.1 + e0/d) + 0.1
//   = 0.22702, Kdh = 1 + (1.2e6 + 61300 d/2)/(2.6e6 + 96000 d/2) = 1.53144,
//   J = d^4/12 = 130208.3.
//   Fa 30: omega = 2800 x 30/124689.8 = 0.67367, Ja = (30/Ac) d h0 (d/2 - a)^2 = 4490.8,
//     Ncr = 6.4 (S/Kdh Eb J + Ea Ja)/288^2 = 1085114, eta = 1/(1 - 96000/Ncr) = 1.09706,
//     m = n eta e0/R = 0.91502; n <= 0.77 + 0.645 omega: xi = 0.52281, phi2 = 0.15864;
//     0.67 sin^3(pi xi)/pi + (sin(pi xi)/pi + phi2) omega 21/25 = 0.48106 < m: fails.
//   Fa 80: omega = 1.79646, eta = 1.04360, m = 0.87043, xi = 0.46590, phi2 = 0.20712:
//     0.99976 >= m: carries.
//   Design from the minimum's ratio (0.69272 cm2, omega 0.015556) in steps of 0.001:
//     the first to carry would be omega 1.527556: Fa = 124689.8 x 1.527556/2800 = 68.025 cm2
//     (eta 1.05022, m 0.87596 <= 0.87604), 4.9 % of the core.
// So much steel is the load's due: N takes 77 % of the core and e0 exceeds the
// radius. A column holds at most 3 % (41.563 cm2, omega 0.93333), which does
// not carry: the section is too small and no area is given.
TEST(ColumnCompute, RoundDefaultsWorkedByHand) {
  CalculatorRecord s = Column(ColumnForm::kRound);
  s.EndRestraint = 5, s.EffectiveLengthFactor = 0.8f;
  const ColumnComputation design = ComputeColumnSection(s, ColumnForm::kRound, 1, Tables());
  ASSERT_TRUE(design.routineRan);
  EXPECT_EQ(s.RoundColumnSteel, 0.0f);
  CalculatorRecord largest = s;
  largest.CheckMode = true, largest.RoundColumnSteel = 41.563f;
  EXPECT_FALSE(ComputeColumnSection(largest, ColumnForm::kRound, 1, Tables()).capacityOk);
  struct Case {
    float area;
    bool carries;
    double eta;
  };
  for (const Case& c : {Case{30, false, 1.09706}, Case{80, true, 1.04360}}) {
    s.CheckMode = true, s.RoundColumnSteel = c.area;
    const ColumnComputation check = ComputeColumnSection(s, ColumnForm::kRound, 1, Tables());
    EXPECT_EQ(check.capacityOk, c.carries) << c.area;
    EXPECT_NEAR(check.eta, c.eta, 1e-4) << c.area;
  }
}

TEST(ColumnCompute, RoundCheckUsesTheOlderStandardUnderEitherCode) {
  CalculatorRecord s = Column(ColumnForm::kRound);
  s.CheckMode = true, s.RoundColumnSteel = 12;
  RcMaterialsChoice c;
  c.mainGroup = 2, c.stirrupGroup = 1, c.concrete = 2, c.lengthUnit = 1, c.forceUnit = 1, c.tables = &Tables();
  const ColumnCheck direct = CheckRoundColumn5574(c, RoundSection{0.25, 0.04, 0.5, 3.6},
                                                  ColumnForces{61.3, 12, 96, 26}, 12);
  // Under 356 the index names a class: B15 (index 6), whose equivalent grade
  // M200 is the older standard's 200# (index 2, Rn 90), not its sixth grade
  // 400# (Rn 170, twice B15's 85).
  s.ConcreteGrade = 6;
  const ColumnComputation r = ComputeColumnSection(s, ColumnForm::kRound, 4, Tables());
  EXPECT_TRUE(r.routineRan);
  EXPECT_EQ(r.capacityOk, direct.carries);
  EXPECT_NEAR(r.eta, direct.eta, 1e-4);
  EXPECT_NEAR(r.materials.Rn, 90, 1e-9);
  // B5 (M75) is weaker than every grade of the older standard: nothing
  // checks it as stronger than it is, so it does not pass.
  s.ConcreteGrade = 2, s.RoundColumnSteel = 100;
  EXPECT_FALSE(ComputeColumnSection(s, ColumnForm::kRound, 4, Tables()).capacityOk);
}

// The biaxial check reports the strengths it ran with, as the design does
// (not zeros).
TEST(ColumnCompute, BiaxialCheckReportsItsStrengths) {
  CalculatorRecord s = Column(ColumnForm::kBiaxial);
  const ColumnComputation design = ComputeColumnSection(s, ColumnForm::kBiaxial, 1, Tables());
  ASSERT_TRUE(design.routineRan);
  s.CheckMode = true;
  const ColumnComputation check = ComputeColumnSection(s, ColumnForm::kBiaxial, 1, Tables());
  ASSERT_TRUE(check.routineRan);
  EXPECT_GT(check.materials.Ra, 0);
  EXPECT_EQ(check.materials.Ra, design.materials.Ra);
  EXPECT_EQ(check.materials.Rn, design.materials.Rn);
}

TEST(ColumnCompute, BiaxialRatioByHand) {
  CalculatorRecord s = Column(ColumnForm::kBiaxial);
  ASSERT_TRUE(ComputeColumnSection(s, ColumnForm::kBiaxial, 1, Tables()).routineRan);
  ASSERT_GE(s.BiaxialColumnSteel, 1.008f);
  // Over the core 36 x 56 = 2016 cm2.
  EXPECT_NEAR(s.BiaxialColumnRatio, s.BiaxialColumnSteel / 2016.0, 1e-7);
}

// The rectangular check, written by hand: T and m make the stress factor
// 1000 / 100^2 = 0.1, so 200# (Rn 90, Rk 7.5), AII (Ra 2800) and AI (Rad
// 1800) print 900, 75, 28000 and 18000. With no length there is no
// slenderness: eta 1. By hand (cm, kG): e0 = 2.6e6/96000 + 60/25 = 29.48,
// e = 29.48 + 30 - 4 = 55.48; x = 96000/(90 x 40) = 26.67 below 0.62 x 56;
// 90 x 40 x 26.67 x (56 - 13.33) + 2800 x 8.95 x 52 = 5.399e6 >= 96000 x
// 55.48 = 5.326e6: the section carries the forces.
TEST(ColumnReport, RectangularCheckFile) {
  CalculatorRecord s = Column(ColumnForm::kRect);
  s.MemberLength = 0, s.CheckMode = true, s.ColumnSteelLeft = s.ColumnSteelRight = 8.95f;
  const ColumnComputation r = ComputeColumnSection(s, ColumnForm::kRect, 1, Tables());
  ExpectReportEqualsGolden(ColumnReportLines(s, ColumnForm::kRect, 1, Tables(), r), "cot_rect_check.txt");
}

TEST(ColumnReport, DesignEndingsOfEachForm) {
  struct Case {
    ColumnForm form;
    float area, ratio, spacing;
    std::vector<std::string> tail;  // the last lines
  };
  // A ratio at its limit 1.5 % already names the limit; no steel found gives the fixed texts.
  const std::vector<Case> cases{
      {ColumnForm::kRect, 33.6f, 0.015f, 0,
       {" Diện tích cốt thép phía trái: 33.60 cm2",
        " Hàm lượng cốt thép phía trái: 1.500 %> hàm lượng lớn nhất=1.500 %",
        " Diện tích cốt thép phía phải: 33.60 cm2",
        " Hàm lượng cốt thép phía phải: 1.500 %> hàm lượng lớn nhất=1.500 %",
        " Khoảng cách cốt thép đai    : Cấu kiện có thể bị phá hoại do lực cắt."}},
      {ColumnForm::kTension, 4.48f, 0.002f, 15,
       {" Diện tích cốt thép phía trái: 4.48 cm2", " Hàm lượng cốt thép phía trái: 0.200 %",
        " Diện tích cốt thép phía phải: 4.48 cm2", " Hàm lượng cốt thép phía phải: 0.200 %",
        " Khoảng cách cốt thép đai    : 15.00"}},
      {ColumnForm::kRound, 0, 0, 20,
       {" Diện tích cốt thép trên chu vi: Chưa xác định.", " Hàm lượng cốt thép            : > 3 %",
        " Khoảng cách cốt thép đai      : 20.00 cm"}},
      {ColumnForm::kBiaxial, 0, 0, 20,
       {" Diện tích cốt thép theo chu vi: Chưa xác định.", " Hàm lượng cốt thép            : >8%",
        " Khoảng cách cốt thép đai      : 20.00 cm"}},
  };
  for (const Case& c : cases) {
    CalculatorRecord s = Column(c.form);
    s.ColumnSteelLeft = s.ColumnSteelRight = s.RoundColumnSteel = s.BiaxialColumnSteel = c.area;
    s.ColumnRatioLeft = s.ColumnRatioRight = s.RoundColumnRatio = s.BiaxialColumnRatio = c.ratio;
    s.ColumnMaxRatioLeft = s.ColumnMaxRatioRight = kColumnMaxRatio;
    s.StirrupSpacing = c.spacing;
    const std::vector<std::string> lines = ColumnReportLines(s, c.form, 1, Tables(), ColumnComputation{});
    ASSERT_GE(lines.size(), c.tail.size());
    const std::vector<std::string> tail(lines.end() - static_cast<long>(c.tail.size()), lines.end());
    EXPECT_EQ(tail, c.tail) << int(c.form);
  }
}

// The text of one viewer row by its label's name ("" when not shown).
const ColumnViewerRow* Row(const std::vector<ColumnViewerRow>& rows, const std::string& name) {
  for (const ColumnViewerRow& r : rows)
    if (r.name == name) return &r;
  return nullptr;
}

TEST(ColumnViewer, EachViewerHasItsOwnCaptionsAndRows) {
  struct Case {
    ColumnForm form;
    int code;
    std::string concreteCaption, coverCaption, steelCaption;
    std::vector<std::string> shown, hidden;
  };
  const std::vector<Case> cases{
      {ColumnForm::kRound, 4, " Bê tông mác          : ", "KC đến trọng tâm CT", "Diện tích cốt thép trên chu vi",
       {"lbMdh", "lbNdh", "lbnuy"}, {"lbnd", "lbfcp", "lbMh"}},
      {ColumnForm::kRect, 1, " Bê tông mác          : ", "Lớp bảo vệ cốt thép", "Diện tích cốt thép",
       {"lbnd", "lbMdh", "lbnuy", "lbfcp", "lbmcp"}, {"lbMh"}},
      {ColumnForm::kRect, 4, " Cấp độ bền chịu nén   : ", "Lớp bảo vệ cốt thép", "Diện tích cốt thép", {}, {}},
      {ColumnForm::kBiaxial, 4, " Cấp độ bền chịu nén   : ", "KC đến trọng tâm CT", "Diện tích cốt thép theo chu vi",
       {"lbMh", "lbMb"}, {"lbM", "lbMdh", "lbnd", "lbnuy", "lbfcp"}},
      {ColumnForm::kTension, 1, " Bê tông mác          : ", "KC đến trọng tâm CT", "Diện tích cốt thép",
       {"lbnd", "lbfcp"}, {"lbMdh", "lbNdh", "lbnuy"}},
  };
  for (const Case& c : cases) {
    CalculatorRecord s = Column(c.form);
    if (c.code == 4) s.ConcreteGrade = 6;
    const ColumnComputation r = ComputeColumnSection(s, c.form, c.code, Tables());
    const std::vector<ColumnViewerRow> rows = ColumnViewerRows(s, c.form, c.code, Tables(), r);
    const std::string what = std::to_string(int(c.form)) + " code " + std::to_string(c.code);
    const ColumnViewerRow* concrete = Row(rows, "lbmbt");
    ASSERT_NE(concrete, nullptr) << what;
    EXPECT_EQ(concrete->captionName, "lbbt");
    EXPECT_EQ(concrete->caption, c.concreteCaption) << what;
    EXPECT_EQ(Row(rows, "lblbv")->caption, c.coverCaption) << what;
    EXPECT_EQ(Row(rows, "lbfct")->caption, c.steelCaption) << what;
    EXPECT_TRUE(Row(rows, "lbfct")->result);
    EXPECT_FALSE(Row(rows, "lbN")->result);
    for (const std::string& name : c.shown) EXPECT_NE(Row(rows, name), nullptr) << what << " " << name;
    for (const std::string& name : c.hidden) EXPECT_EQ(Row(rows, name), nullptr) << what << " " << name;
  }
}

// The round viewer shows the strengths its routine ran with (the factor on Rn
// of 0.8 included, Rk's factor left at 1): 200# Rn 90 x 0.8 = 72 kG/cm2 ->
// 720.00 in T and m, Rk 7.5 -> 75.00; the rectangular viewer shows the table
// row, 900.00.
TEST(ColumnViewer, RoundShowsTheRoutinesStrengths) {
  CalculatorRecord round = Column(ColumnForm::kRound), rect = Column(ColumnForm::kRect);
  round.ConcreteFactorRn = rect.ConcreteFactorRn = 0.8f;
  const ColumnComputation r = ComputeColumnSection(round, ColumnForm::kRound, 1, Tables());
  const ColumnComputation q = ComputeColumnSection(rect, ColumnForm::kRect, 1, Tables());
  EXPECT_EQ(Row(ColumnViewerRows(round, ColumnForm::kRound, 1, Tables(), r), "lbmbt")->text,
            ": 200# Rn=720.00 Rk=75.00");
  EXPECT_EQ(Row(ColumnViewerRows(rect, ColumnForm::kRect, 1, Tables(), q), "lbmbt")->text,
            ": 200# Rn=900.00 Rk=75.00");
}

TEST(ColumnViewer, FixedTextsAndTheRatioLimit) {
  struct Case {
    ColumnForm form;
    float area, ratio, spacing;
    std::string steel, ratioText, spacingText;
  };
  const std::string shear = ": Tiết diện có thể bị phá hoại do lực cắt.";
  // 0.015 equals the limit: no ">" on screen (the report names the limit, see
  // DesignEndingsOfEachForm); 0.0151 is above it.
  const std::vector<Case> cases{
      {ColumnForm::kRect, 33.6f, 0.015f, 12.5f, ": 33.60cm2", ": 1.50%", ": 12.50 cm"},
      {ColumnForm::kRect, 33.6f, 0.0151f, 0, ": 33.60cm2", ": 1.51%>1.500%", shear},
      {ColumnForm::kTension, 4.48f, 0.002f, 15, ": 4.48cm2", ": 0.20%", ": 15.00"},
      {ColumnForm::kRound, 0, 0, 20, ": Chưa xác định", ": > 4 %", ": 20.00 cm"},
      {ColumnForm::kRound, -1, 0, 20, ": Chưa xác định", ": > 4 %", ": 20.00 cm"},
      {ColumnForm::kRound, 65.58f, 0.0473f, 0, ": 65.58cm2", ": 4.73%", shear},
      {ColumnForm::kBiaxial, 0, 0, 20, ": Chưa xác định.", ": >8 %.", ": 20.00 cm"},
  };
  for (const Case& c : cases) {
    CalculatorRecord s = Column(c.form);
    s.ColumnSteelLeft = s.ColumnSteelRight = s.RoundColumnSteel = s.BiaxialColumnSteel = c.area;
    s.ColumnRatioLeft = s.ColumnRatioRight = s.RoundColumnRatio = s.BiaxialColumnRatio = c.ratio;
    s.ColumnMaxRatioLeft = s.ColumnMaxRatioRight = kColumnMaxRatio;
    s.StirrupSpacing = c.spacing;
    const std::vector<ColumnViewerRow> rows = ColumnViewerRows(s, c.form, 1, Tables(), ColumnComputation{});
    const std::string what = std::to_string(int(c.form)) + " " + std::to_string(c.area);
    EXPECT_EQ(Row(rows, "lbfct")->text, c.steel) << what;
    EXPECT_EQ(Row(rows, "lbmct")->text, c.ratioText) << what;
    EXPECT_EQ(Row(rows, "lbutd")->text, c.spacingText) << what;
    if (const ColumnViewerRow* right = Row(rows, "lbmcp")) {
      EXPECT_EQ(right->text, c.ratioText) << what;
    }
  }
}

// A section too small is said, never shown as "0.00 cm2 / 0.000 %". The
// rectangular defaults with 600 T: 0.4 x 0.6 m, 200# (Rn 90), l0 = 0.5 x 3.6
// = 1.8 m (phi 1): no face falls below the centric (600,000 - 90 x 2400) /
// 5600 = 68.57 cm2, 2 x 68.57 / (40 x 56) = 6.1 % > 3 %. The tension form
// with 200 T at 30 T.m: e0 = 15 cm between the bar layers (26 cm), the two
// faces 200,000 / 2800 = 71.43 cm2 together, 3.19 % of 40 x 56 > 3 %.
TEST(ColumnViewer, ASectionTooSmallIsSaidAsSuch) {
  for (ColumnForm form : {ColumnForm::kRect, ColumnForm::kTension}) {
    CalculatorRecord s = Column(form);
    s.AxialForce = form == ColumnForm::kRect ? 600 : 200;
    s.Moment = form == ColumnForm::kRect ? 26 : 30;
    const ColumnComputation r = ComputeColumnSection(s, form, 1, Tables());
    EXPECT_FALSE(r.done) << int(form);
    EXPECT_EQ(r.refusal, kColumnTooSmall) << int(form);
    EXPECT_EQ(s.ColumnSteelLeft + s.ColumnSteelRight, 0) << int(form);
    const std::vector<ColumnViewerRow> rows = ColumnViewerRows(s, form, 1, Tables(), r);
    for (const char* name : {"lbfct", "lbfcp"}) EXPECT_EQ(Row(rows, name)->text, ": Chưa xác định") << name;
    for (const char* name : {"lbmct", "lbmcp"})
      EXPECT_EQ(Row(rows, name)->text, std::string(": ") + kColumnTooSmall) << name;
    const std::vector<std::string> lines = ColumnReportLines(s, form, 1, Tables(), r);
    const std::vector<std::string> faces(lines.end() - 5, lines.end() - 1);
    const std::vector<std::string> expected{
        " Diện tích cốt thép phía trái: Chưa xác định.", std::string(" Hàm lượng cốt thép phía trái: ") + kColumnTooSmall,
        " Diện tích cốt thép phía phải: Chưa xác định.", std::string(" Hàm lượng cốt thép phía phải: ") + kColumnTooSmall};
    EXPECT_EQ(faces, expected) << int(form);
  }
}

TEST(ColumnViewer, TensionShowsItsSectionOnlyAsARectangle) {
  CalculatorRecord s = Column(ColumnForm::kTension);
  s.SectionShape = 0;
  EXPECT_EQ(Row(ColumnViewerRows(s, ColumnForm::kTension, 1, Tables(), {}), "lbkttd"), nullptr);
  s.SectionShape = kCalcRectangle;
  EXPECT_EQ(Row(ColumnViewerRows(s, ColumnForm::kTension, 1, Tables(), {}), "lbkttd")->text, ": 0.40x0.60");
}

// COT.TXT of each form in design and check, line for line, from the results
// a computation leaves (so that the report alone is under test). The heads are
// worked as for the rectangular check above: T and m make the stress factor
// 0.1, so 200# prints Rn 900.00 and Rk 75.00, B15 (Rn 85, Rk 7.5) 850.00 and
// 75.00, AII 28000.00 and AI 18000.00. The round numbers are those of
// RoundDefaultsWorkedByHand: 68.03 cm2 at eta 1.050, Fa 30 failing at eta 1.097.
// The tension ratio 1.567 % is above its limit and names it; 0.05 % does not.
TEST(ColumnReport, EachFormInDesignAndCheck) {
  struct Case {
    ColumnForm form;
    int code;
    bool check;
    float left, right, ratioLeft, ratioRight, spacing;
    double eta;
    bool carries;
    const char* golden;
  };
  const Case cases[] = {
      {ColumnForm::kRound, 1, false, 68.03f, 0, 0.0491f, 0, 16.67f, 1.05022, false, "cot_round_design.txt"},
      {ColumnForm::kRound, 1, true, 30, 0, 0, 0, 0, 1.09706, false, "cot_round_check.txt"},
      {ColumnForm::kRect, 1, false, 8.63f, 8.63f, 0.0039f, 0.0039f, 20, 1.009, false, "cot_rect_design.txt"},
      {ColumnForm::kBiaxial, 4, false, 12.5f, 0, 0.0062f, 0, 20, 1, false, "cot_biaxial_design.txt"},
      {ColumnForm::kBiaxial, 4, true, 12.5f, 0, 0, 0, 0, 1, true, "cot_biaxial_check.txt"},
      {ColumnForm::kTension, 1, false, 35.1f, 1.12f, 0.01567f, 0.0005f, 20, 1, false, "cot_tension_design.txt"},
      {ColumnForm::kTension, 1, true, 35.1f, 1.12f, 0, 0, 0, 1, true, "cot_tension_check.txt"},
  };
  for (const Case& c : cases) {
    CalculatorRecord s = Column(c.form);
    if (c.code == 4) s.ConcreteGrade = 6;  // B15
    s.CheckMode = c.check;
    s.RoundColumnSteel = s.BiaxialColumnSteel = s.ColumnSteelLeft = c.left;
    s.ColumnSteelRight = c.right;
    s.RoundColumnRatio = s.BiaxialColumnRatio = s.ColumnRatioLeft = c.ratioLeft;
    s.ColumnRatioRight = c.ratioRight;
    s.ColumnMaxRatioLeft = s.ColumnMaxRatioRight = kColumnMaxRatio;
    s.StirrupSpacing = c.spacing;
    ColumnComputation r;
    r.done = r.routineRan = true, r.eta = c.eta, r.capacityOk = c.carries;
    r.materials.Ra = 2800, r.materials.Rad = 1800;
    ExpectReportEqualsGolden(ColumnReportLines(s, c.form, c.code, Tables(), r), c.golden);
  }
}

// The rectangular form's texts as it opens, with the given steel typed.
SectionTexts RectTexts(const std::string& left, const std::string& right, const std::string& factor) {
  SectionTexts t;
  t.edits = {{SectionInput::Width, "0.40"},      {SectionInput::Height, "0.60"},   {SectionInput::Length, "3.60"},
             {SectionInput::CoverLeft, "0.04"},  {SectionInput::CoverRight, "0.04"}, {SectionInput::MinRatio, "0.05"},
             {SectionInput::Legs, "2"},          {SectionInput::StirrupDiameter, "6"}, {SectionInput::Moment, "26"},
             {SectionInput::AxialForce, "96"},   {SectionInput::LongTermMoment, "12"},
             {SectionInput::LongTermAxialForce, "61.3"}, {SectionInput::Shear, "10"},
             {SectionInput::EffectiveLength, "0.50"}, {SectionInput::Factor, factor},
             {SectionInput::SteelBottom, left},   {SectionInput::SteelTop, right}};
  t.concreteItem = 1, t.mainGroupItem = 1, t.stirrupGroupItem = 0, t.layoutItem = 0;
  return t;
}

TEST(ColumnForm, ReadsRestraintFactorAndGivenSteel) {
  struct Case {
    bool checkMode;
    std::string left, right, factor;
    bool ok;
    SectionInput focus;
    std::string message;
  };
  const std::vector<Case> cases{
      {false, "x", "-1", "1.00", true, SectionInput::None, ""},  // design: the steel boxes are not read
      {true, "0", "0", "1.00", true, SectionInput::None, ""},
      {true, "8.95", "-1", "1.00", false, SectionInput::SteelTop, kRightSteelMessage},
      {true, "-0.1", "2", "1.00", false, SectionInput::SteelBottom, kLeftSteelMessage},
      {true, "8.95", "8.95", "0", false, SectionInput::Factor, kFactorMessage},
      {true, "8.95", "8.95", "a", false, SectionInput::Factor, "Sai kiểu dữ liệu: HSĐK làm việc BT."},
  };
  for (const Case& c : cases) {
    CalculatorRecord s;
    s.CheckMode = c.checkMode;
    const SectionCheck r =
        ReadColumnForm(SectionForm::RectColumn, "Cột 2B", 2, RectTexts(c.left, c.right, c.factor), s);
    EXPECT_EQ(r.ok, c.ok) << c.left << " " << c.right << " " << c.factor;
    EXPECT_EQ(r.focus, c.focus) << c.left << " " << c.right << " " << c.factor;
    if (!c.ok) {
      EXPECT_EQ(r.messages, std::vector<std::string>{c.message});
    }
    EXPECT_EQ(s.MemberName, "Cột 2B");
    EXPECT_EQ(s.EndRestraint, 3);  // "K - K"
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The biaxial form refuses, under both BS 8110 codes, a section whose bars
// lie a quarter of its depth deep: 15 x 15 cm, covers 4 (d = 7, 2 d - D =
// -1), 76.6 T, Mx 1 T.m; and a wall strip 15 x 100 cm with covers 4 under
// 300 T, above its squash load at 3 % (200#: 0.45 x fcu x 1500 + 0.87 x fy
// x 0.03 x 1100, some 200 T). Checked, no area carries them.
TEST(ColumnCompute, BiaxialSectionsWithoutLeverOrAboveTheirSquashLoadAreTooSmall) {
  struct Case {
    float b, h, N;
  } cases[] = {{0.15f, 0.15f, 76.6f}, {0.15f, 1.0f, 300}};
  for (const Case& c : cases) {
    for (int code : {3, 5}) {
      CalculatorRecord s = Column(ColumnForm::kBiaxial);
      s.Width = c.b, s.Height = c.h, s.AxialForce = c.N, s.MomentX = 1, s.MomentY = 0;
      const ColumnComputation r = ComputeColumnSection(s, ColumnForm::kBiaxial, code, Tables());
      EXPECT_FALSE(r.done) << c.h << " code " << code;
      EXPECT_EQ(r.refusal, kColumnTooSmall) << c.h << " code " << code;
      EXPECT_EQ(s.BiaxialColumnSteel, 0) << c.h << " code " << code;
      s.CheckMode = true;
      s.BiaxialColumnSteel = 0.03f * 1e4f * c.b * c.h;
      EXPECT_FALSE(ComputeColumnSection(s, ColumnForm::kBiaxial, code, Tables()).capacityOk) << c.h;
    }
  }
}

// The biaxial form under the BS 8110 codes designs as the design run: for
// the factor the engineer chooses ("N - K" 0.7, "N -TD" 2.00, or typed) the
// additional moment of a 35 x 55 column 3.9 m long, covers 4 cm, is
// N (le/b')^2/2000 K h with le the factor times the length and b' = h = 35
// in the plane of the moment typed about the minor axis: its steel is the
// first step of 0.1 % of (35 - 4)(55 - 4) whose required area, worked here
// with that moment, it meets. 200# (B20 under code 5), AII; N 80 T, M 6 T.m;
// and bent about both axes (4 T.m about the minor, 3 about the major), each
// axis with its own additional moment in the enhanced moment.
TEST(ColumnCompute, BiaxialColumnsCarryTheAdditionalMomentOfTheirEffectiveLength) {
  struct Moments {
    float minor, major;
  };
  for (int code : {3, 5})
    for (float factor : {0.7f, 0.85f, 1.5f, 2.0f})
      for (const Moments m : {Moments{6, 0}, Moments{4, 3}}) {
        CalculatorRecord s = Column(ColumnForm::kBiaxial);
        s.Width = 0.35f, s.Height = 0.55f, s.MemberLength = 3.9f, s.EffectiveLengthFactor = factor;
        s.BiaxialCoverLeft = s.BiaxialCoverRight = 0.04f;
        s.AxialForce = 80, s.MomentY = m.minor, s.MomentX = m.major;
        if (code == 5) s.ConcreteGrade = 7;  // B20
        const ColumnComputation out = ComputeColumnSection(s, ColumnForm::kBiaxial, code, Tables());
        ASSERT_TRUE(out.routineRan);
        ASSERT_TRUE(out.refusal.empty()) << code << " " << factor << ": " << out.refusal;
        RcMaterialsChoice c = rc_test::Grade250AII();
        c.concrete = s.ConcreteGrade;
        const double fcu = ConcreteFcu(code == 5 ? ConcreteStandard::k356 : ConcreteStandard::k5574, c), fy = 3000;
        const double le = double(factor) * 390, As = s.BiaxialColumnSteel;
        const auto needs = [&](double area) {
          return rc_test::RequiredWithStandardMoment(35, 55, 4, le, 80000, m.minor * 1e5, m.major * 1e5, area, fcu, fy);
        };
        EXPECT_LE(needs(As), As * (1 + 1e-5)) << code << " factor " << factor << " major " << m.major;
        const double step = 0.001 * 31 * 51;
        if (As - step > s.ColumnMinSteel) {
          EXPECT_GT(needs(As - step), As - step) << code << " factor " << factor;
        }
      }
}


// The biaxial form under a heavy load almost without a moment: 0.3 x 0.3
// m, covers 0.03, 3 m, factor 1, N 120 T, My 0.1 T.m, 250# under code 3
// and B20 under code 5, AII. The largest ratio is 3 % of 30 x 27 = 24.3
// cm2, and the squash load with it (0.45 fcu 900 + 0.87 x 3000 x 24.3, fcu
// 162.5 or 166.98: 129,235 or 131,050 kG) stands above N; but the standard
// takes no moment below N emin = 120,000 x 1.5 = 180,000 kG.cm, which the
// section at 24.3 cm2 does not carry under 120 T (by the strain analysis
// worked in the test helper: margin below 1). The design refuses, the
// check fails the largest ratio and a little more.
TEST(ColumnCompute, BiaxialColumnHeldToTheLeastEccentricity) {
  for (int code : {3, 5}) {
    CalculatorRecord s = Column(ColumnForm::kBiaxial);
    s.Width = s.Height = 0.3f, s.MemberLength = 3, s.EffectiveLengthFactor = 1;
    s.BiaxialCoverLeft = s.BiaxialCoverRight = 0.03f;
    s.AxialForce = 120, s.MomentY = 0.1f, s.MomentX = 0;
    s.ConcreteGrade = code == 5 ? 7 : 3;
    RcMaterialsChoice c = rc_test::Grade250AII();
    c.concrete = s.ConcreteGrade;
    const double fcu = ConcreteFcu(code == 5 ? ConcreteStandard::k356 : ConcreteStandard::k5574, c);
    ASSERT_NEAR(fcu, code == 5 ? 0.65 * 256.9 : 0.65 * 250, 0.5);
    const double most = 0.03 * 30 * 27;
    ASSERT_GT(0.45 * fcu * 900 + 0.87 * 3000 * most, 120000);
    ASSERT_LT(rc_test::StandardMomentsMargin(30, 30, 3, 300, 120000, 1e4, 0, most, fcu, 3000), 1);
    const ColumnComputation design = ComputeColumnSection(s, ColumnForm::kBiaxial, code, Tables());
    ASSERT_TRUE(design.routineRan);
    EXPECT_FALSE(design.done) << code << ": " << s.BiaxialColumnSteel << " cm2";
    EXPECT_EQ(design.refusal, kColumnTooSmall) << code;
    // Checked at a little more than the largest ratio, where the strain
    // analysis alone decides.
    ASSERT_LT(rc_test::StandardMomentsMargin(30, 30, 3, 300, 120000, 1e4, 0, 24.31, fcu, 3000), 1);
    s.CheckMode = true;
    s.BiaxialColumnSteel = 24.31f;
    EXPECT_FALSE(ComputeColumnSection(s, ColumnForm::kBiaxial, code, Tables()).capacityOk) << code;
  }
}
// The moment about its middle a 30 x 30 section carries under the axial
// force N (a pull negative) with As placed round the perimeter of the bars'
// centres at 4 cm: a quarter on each face the moment bends (22 / (22 + 22)
// of it on the pair) and half spread along the other two faces between
// them (2000 slices at their middles), by BS 8110's strain analysis: the
// block 0.45 fcu over 0.9 x from the compressed face, the bars elastic (Es
// 2.0e6 kG/cm2) up to 0.87 fy, 0.0035 at the compressed face, a bar inside
// the block in the place of its concrete. cm, kG.
double PerimeterPullCapacity(double As, double N, double fcu, double fy) {
  constexpr double D = 30, c = 4;
  constexpr int kSlices = 2000;
  const auto axial = [&](double x, double& M) {
    const double block = std::min(0.9 * x, D);
    double F = 0.45 * fcu * D * block;
    M = F * (D / 2 - block / 2);
    const auto bar = [&](double depth, double area) {
      double stress = std::clamp(0.0035 * (x - depth) / x * 2.0e6, -0.87 * fy, 0.87 * fy);
      if (depth < block) stress -= 0.45 * fcu;
      F += stress * area;
      M += stress * area * (D / 2 - depth);
    };
    bar(c, As / 4);
    bar(D - c, As / 4);
    for (int i = 0; i < kSlices; ++i) bar(c + (D - 2 * c) * (i + 0.5) / kSlices, As / 2 / kSlices);
    return F;
  };
  double M = 0, low = 1e-6, high = 1e7;
  for (int i = 0; i < 200; ++i) {
    const double x = (low + high) / 2;
    (axial(x, M) < N ? low : high) = x;
  }
  axial(high, M);
  return M;
}

// A pull typed in the round and biaxial forms (N negative: they take a
// compression positive) is carried by the bars alone, never counted as a
// push. 30x30 biaxial, covers 4 cm, and D 50 round, cover 4 cm, main bars
// AII (fy 3000, Ra 2800 kG/cm2), N -20 T, in T and m as typed, every code.
//  Biaxial, no moment: every bar at 0.87 fy carries the pull,
//   As >= 20000 / (0.87 x 3000) = 7.663 cm2 (the faces' Ra design, 20000 /
//   2800 = 7.14, asks less). Pressed by 20 T the same column took the
//   minimum, 0.05 % x 26 x 26 = 0.338 cm2 (2.28 under the other code's
//   concrete), and 4.00 cm2 passed its check.
//  Biaxial, Mh 2 T.m (e = 10 cm): the least As round the perimeter whose
//   strain analysis above carries 200000 kG.cm with the pull of 20000 kG
//   (about 14.2 cm2 with the 5574 table's fcu, 14.5 with the 356's; as a
//   push 2.28 or 14.45).
//  Round, no moment: the bars at Ra, 20000 / 2800 = 7.143 cm2.
TEST(ColumnCompute, APullTypedInTheRoundAndBiaxialFormsIsCarriedByTheBars) {
  struct Case {
    ColumnForm form;
    float moment;    // T.m: MomentX of the biaxial form, Moment of the round
    double atLeast;  // cm2, by hand above (0: by the strain analysis above)
    double pressed;  // cm2 a check passed before as a push
  };
  for (const Case& c : {Case{ColumnForm::kBiaxial, 0, 7.663, 4.0}, Case{ColumnForm::kBiaxial, 2, 0, 4.0},
                        Case{ColumnForm::kRound, 0, 7.143, 4.0}}) {
    for (int code : {1, 3, 4, 5}) {
      double atLeast = c.atLeast;
      if (atLeast == 0) {
        const double fcu = code == 1 || code == 3 ? Tables().ConcreteTable5574[2].Fcu : Tables().ConcreteTable356[2].Fcu;
        double low = 0, high = 100;
        for (int i = 0; i < 100; ++i) {
          const double As = (low + high) / 2;
          (PerimeterPullCapacity(As, -20000, fcu, 3000) >= 200000 ? high : low) = As;
        }
        atLeast = high;
      }
      CalculatorRecord s = Column(c.form);
      s.Width = s.Height = 0.3f;
      s.AxialForce = -20, s.LongTermAxialForce = 0, s.LongTermMoment = 0;
      s.MomentX = c.moment, s.MomentY = 0, s.Moment = c.moment;
      const bool round = c.form == ColumnForm::kRound;
      float CalculatorRecord::*steel = round ? &CalculatorRecord::RoundColumnSteel : &CalculatorRecord::BiaxialColumnSteel;
      const ColumnComputation design = ComputeColumnSection(s, c.form, code, Tables());
      ASSERT_TRUE(design.done) << code << " " << int(c.form) << " " << design.refusal;
      EXPECT_GE(s.*steel, atLeast * (1 - 1e-4)) << code << " " << int(c.form) << " " << c.moment;
      EXPECT_LE(s.*steel, atLeast * 1.03) << code << " " << int(c.form) << " " << c.moment;
      // The check holds the pull as the design does: the designed total
      // (a shade over, as typed back) passes, the pressed one does not.
      s.CheckMode = true;
      s.*steel = static_cast<float>(s.*steel * 1.001);
      EXPECT_TRUE(ComputeColumnSection(s, c.form, code, Tables()).capacityOk) << code << " " << int(c.form);
      s.*steel = static_cast<float>(c.pressed);
      EXPECT_FALSE(ComputeColumnSection(s, c.form, code, Tables()).capacityOk) << code << " " << int(c.form);
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A pull typed in the rectangular form (N negative: the form takes a
// compression positive, as the round and biaxial ones do) is carried by the
// bars alone, as the tension form carries it, never counted as a push.
// 30 x 30, covers 4 cm (h0 = 26, Za = h0 - a' = 22), bars AII (Ra 2800
// kG/cm2), N -20 T, in T and m as typed, every code, equal faces:
//  M = 0: the two faces at Ra, 20000 / 2800 = 7.143 cm2, 3.571 a face.
//  M = +-2 T.m: e0 = 10 cm, inside the bars (Za / 2 = 11): the face on the
//   moment's side carries N e' / (Ra Za) with e' = Za / 2 + e0 = 21 cm:
//   20000 x 21 / (2800 x 22) = 6.818 cm2; the equal faces both that.
// As a push of 20 T the same column took the minimum faces, and faces of
// 3.0 cm2 passed the check.
TEST(ColumnCompute, APullTypedInTheRectangularFormIsCarriedByTheBars) {
  struct Case {
    float moment;    // T.m
    double atLeast;  // cm2 a face, by hand above
  };
  for (const Case& c : {Case{0, 3.571}, Case{2, 6.818}, Case{-2, 6.818}})
    for (int code : {1, 3, 4, 5}) {
      SCOPED_TRACE("code " + std::to_string(code) + " M " + std::to_string(c.moment));
      CalculatorRecord s = Column(ColumnForm::kRect);
      s.Width = s.Height = 0.3f;
      s.AxialForce = -20, s.LongTermAxialForce = 0, s.LongTermMoment = 0;
      s.Moment = c.moment;
      const ColumnComputation design = ComputeColumnSection(s, ColumnForm::kRect, code, Tables());
      ASSERT_TRUE(design.done) << design.refusal;
      EXPECT_GE(std::max(s.ColumnSteelLeft, s.ColumnSteelRight), c.atLeast * (1 - 1e-3));
      EXPECT_GE(s.ColumnSteelLeft + s.ColumnSteelRight, 7.143 * (1 - 1e-3));
      EXPECT_LE(std::max(s.ColumnSteelLeft, s.ColumnSteelRight), c.atLeast * 1.03);
      // The check holds the pull as the design does: the faces designed (a
      // shade over) pass, faces of 3.0 cm2 do not.
      s.CheckMode = true;
      s.ColumnSteelLeft *= 1.001f, s.ColumnSteelRight *= 1.001f;
      EXPECT_TRUE(ComputeColumnSection(s, ColumnForm::kRect, code, Tables()).capacityOk);
      s.ColumnSteelLeft = s.ColumnSteelRight = 3.0f;
      EXPECT_FALSE(ComputeColumnSection(s, ColumnForm::kRect, code, Tables()).capacityOk);
    }
}

}  // namespace
}  // namespace zeb
