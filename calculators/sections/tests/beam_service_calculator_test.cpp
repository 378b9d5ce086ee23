#include "calculators/sections/beam_service_calculator.h"

#include <gtest/gtest.h>

#include "calculators/sections/beam_calculator.h"
#include "calculators/sections/tests/report_golden.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

const EngineeringTables& Tables() { return rc_test::BuiltInTables(); }

BarList Bars(std::initializer_list<BarEntry> entries) { return BarList(entries); }

TEST(BarLists, SumsOfTheLayers) {
  struct Case {
    const char* what;
    BarList bars;
    double cover, spacing;
    double areaMm2, centroidMm, equivalent;
  };
  for (const Case& c : {
           // 3 x pi 20^2/4 = 942.48 mm2, centroid 10 + 20 = 30 mm.
           Case{"3Ø20", Bars({{1, 3, 20}}), 20, 25, 942.478, 30, 20},
           // 2Ø25 at 12.5, 2Ø20 at 10 + 25 = 35: S/A = (981.75*12.5 + 628.32*35) / 1610.07 = 21.28;
           // + 20 = 41.28 mm; (2*625 + 2*400) / (2*25 + 2*20) = 22.78 mm.
           Case{"2Ø25 + 2Ø20", Bars({{1, 2, 25}, {2, 2, 20}}), 20, 25, 1610.07, 41.28, 22.78},
           Case{"none", Bars({}), 20, 25, 0, 0, 0},
       }) {
    const BarSums s = SumBars(c.bars, c.cover, c.spacing);
    EXPECT_NEAR(s.areaMm2, c.areaMm2, 0.01) << c.what;
    EXPECT_NEAR(s.centroidMm, c.centroidMm, 0.005) << c.what;
    EXPECT_NEAR(s.equivalentDiameter, c.equivalent, 0.005) << c.what;
  }
  EXPECT_NEAR(SumBars(Bars({{1, 3, 20}}), 20, 25).AreaCm2(), 9.425, 5e-4);
  EXPECT_NEAR(SumBars(Bars({{1, 2, 25}, {2, 2, 20}}), 20, 25).AreaCm2(), 16.10, 5e-3);
}

TEST(BarLists, AddingEntries) {
  BarList list;
  EXPECT_TRUE(AddBarEntry(list, "1", "2", "25").added);
  EXPECT_FALSE(AddBarEntry(list, "3", "2", "20").added) << "layer 3 over a highest layer 1";
  EXPECT_TRUE(AddBarEntry(list, "2", "2", "20").added);
  EXPECT_TRUE(AddBarEntry(list, "1", "1", "12").added) << "a layer already present";
  const BarAddResult bad = AddBarEntry(list, "1", "x", "12");
  EXPECT_EQ(bad.focus, BarField::Count);
  EXPECT_EQ(bad.message, "Sai kiểu dữ liệu: Số thanh.");
  EXPECT_EQ(AddBarEntry(list, "1", "256", "12").focus, BarField::Count) << "one byte each";
  EXPECT_EQ(AddBarEntry(list, "0", "2", "12").focus, BarField::Layer);
  while (list.size() < kBarListLimit) ASSERT_TRUE(AddBarEntry(list, "1", "1", "12").added);
  const BarAddResult full = AddBarEntry(list, "1", "1", "12");
  EXPECT_FALSE(full.added);
  EXPECT_EQ(full.message, kBarListFull);
  EXPECT_EQ(list.size(), 10u);
  EXPECT_EQ(BarListLine({1, 3, 20}), " 1   3  Ø20");
}

CrackWidthTexts CrackDefaults() {
  CrackWidthTexts t;
  t.memberName = "Dầm 1A";
  t.width = "0.30", t.height = "0.70", t.moment = "51.20", t.factor = "1.00";
  t.tensionCover = "20", t.tensionSpacing = "25", t.compressionCover = "20", t.compressionSpacing = "25";
  t.concreteItem = 1, t.groupItem = 1;
  return t;
}

TEST(CrackWidth, InputsAndReport) {
  CalculatorRecord s;
  double equivalent = 0;
  const BarList tension = Bars({{1, 2, 25}, {2, 2, 20}});
  ASSERT_TRUE(ReadCrackWidthInputs(CrackDefaults(), tension, {}, s, equivalent).ok);
  EXPECT_NEAR(s.CoverBottom, 0.04128, 1e-6);  // mm to m
  EXPECT_NEAR(s.SteelAreaBottom, 16.10, 5e-3);
  EXPECT_NEAR(equivalent, 22.78, 5e-3);
  EXPECT_EQ(s.CoverTop, 0);
  EXPECT_EQ(s.SteelAreaTop, 0);
  const ServiceComputation r = ComputeCrackWidth(s, equivalent, 1, Tables());
  ASSERT_TRUE(r.done);
  EXPECT_GT(r.crackWidth, 0);
  const std::vector<std::string> lines = CrackWidthReportLines(s, 1, Tables(), r);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "Tiêu chuẩn: TCVN 5574-91");
  EXPECT_EQ(lines[3], " Đơn vị sử dụng     : Tấn-Mét");
  EXPECT_EQ(lines[5], " Kích thước         : 0.30x0.70");
  EXPECT_EQ(lines[6], " Bê tông mác          : 200# Rn=900.00 Rk=75.00");
  EXPECT_EQ(lines[7], " Thép chịu lực nhóm : AII có  Rk=Rn=28000");  // 2800 kG/cm2 in T/m2
  EXPECT_EQ(lines[8], " KC trọng tâm thép  : Phía dưới=0.041; phía trên=0.000");
  EXPECT_EQ(lines[9], " Diện tích cốt thép : Phía dưới=16.101; phía trên=0.000 cm2");
  EXPECT_EQ(lines[10], " Tải dài hạn        : 51.20");
  EXPECT_EQ(lines[12].rfind(" Bề rộng khe nứt    : ", 0), 0u) << lines[12];
}

// DAMNUT.TXT of 3Ø20 at cover 20 under a long-term 10 T.m in 0.30 x 0.70,
// 200# and AII, worked by hand (cm, kG):
//   Fa = 3 pi 2^2/4 = 9.425 cm2, a = 20 + 20/2 = 30 mm = 0.030 m, d = 20 mm;
//   h0 = 67, mu = 9.4248/(30 x 67) = 0.0046889, p = 0.46889 %;
//   serviceability 200#: Rn 112, Eb 240000; AII Ea 2100000: n = 8.75;
//   L = 1e6/(112 x 30 x 67^2) = 0.066300; no compression steel: T = 0;
//   xi = 1/(1.8 + (1 + 5 L)/(10 mu n)) = 1/(1.8 + 1.33150/0.41028) = 0.198204;
//   z1 = 67 (1 - xi/2) = 60.3602; sigma = 1e6/(9.4248 x 60.3602) = 1757.84;
//   long-term Cd 1.5, deformed bars eta 1:
//   aT = 1.5 x 1757.84/2.1e6 x (70 - 20 x 0.46889) x 20^(1/3) = 0.2066 -> "0.207 mm".
// The head: T and m make the stress factor 0.1 (Rn 90 -> 900.00, Ra 2800 ->
// 28000 without decimals).
TEST(CrackWidth, ReportFileWorkedByHand) {
  CrackWidthTexts t = CrackDefaults();
  t.moment = "10";
  CalculatorRecord s;
  double equivalent = 0;
  ASSERT_TRUE(ReadCrackWidthInputs(t, Bars({{1, 3, 20}}), {}, s, equivalent).ok);
  const ServiceComputation r = ComputeCrackWidth(s, equivalent, 1, Tables());
  ASSERT_TRUE(r.done);
  EXPECT_NEAR(r.crackWidth, 0.206613, 1e-5);
  ExpectReportEqualsGolden(CrackWidthReportLines(s, 1, Tables(), r), "damnut_3d20.txt");
}

TEST(CrackWidth, RefusalsNameTheirField) {
  struct Case {
    const char* what;
    void (*change)(CrackWidthTexts&);
    bool emptyList;
    CrackField focus;
    const char* message;
  };
  for (const Case& c : {
           Case{"cover", [](CrackWidthTexts& t) { t.tensionCover = "2.5"; }, false, CrackField::TensionCover,
                "Sai kiểu dữ liệu: Ch dày bảo vệ."},
           Case{"no bars", [](CrackWidthTexts&) {}, true, CrackField::TensionList, "Chưa có cốt thép chịu kéo."},
           Case{"width 0", [](CrackWidthTexts& t) { t.width = "0"; }, false, CrackField::Width,
                "Chiều rộng B phải lớn hơn 0."},
           Case{"factor 0", [](CrackWidthTexts& t) { t.factor = "0"; }, false, CrackField::Factor, kFactorMessage},
           Case{"moment", [](CrackWidthTexts& t) { t.moment = ""; }, false, CrackField::Moment,
                "Sai kiểu dữ liệu: Mô men."},
       }) {
    CrackWidthTexts t = CrackDefaults();
    c.change(t);
    CalculatorRecord s;
    double equivalent = 0;
    const CrackCheck r = ReadCrackWidthInputs(t, c.emptyList ? BarList{} : Bars({{1, 3, 20}}), {}, s, equivalent);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.focus, c.focus) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
  }
}

TEST(Deflection, MomentAndCoefficientOfEachScheme) {
  struct Case {
    const char* what;
    int scheme;
    double q, P, a, L;
    double moment, factor;
  };
  for (const Case& c : {
           Case{"q on a simple span", kSimplySupported, 2, 0, 0, 6, 9, 5.0 / 48},      // 2*36/8
           Case{"P at mid-span", kSimplySupported, 0, 10, 3, 6, 15, 1.0 / 12},         // 3*10*3/6; 0.125-0.25/6
           Case{"cantilever P at the tip", kCantilever, 0, 10, 2, 2, -20, 1.0 / 3},    // 0.5 - 2/12
           Case{"cantilever q and P", kCantilever, 1, 10, 1, 2, -12, 0.25 + 0.5 - 1.0 / 12},  // -2 - 10
           Case{"no load", kSimplySupported, 0, 0, 0, 6, 0, 0},
       }) {
    const DeflectionLoads r = DeflectionMomentAndFactor(c.scheme, c.q, c.P, c.a, c.L);
    EXPECT_TRUE(r.refusal.empty()) << c.what;
    EXPECT_NEAR(r.moment, c.moment, 1e-12) << c.what;
    EXPECT_NEAR(r.factor, c.factor, 1e-12) << c.what;
  }
  EXPECT_EQ(DeflectionMomentAndFactor(kSimplySupported, 2, 0, 0, 0).refusal, kZeroSpan);
  EXPECT_EQ(DeflectionMomentAndFactor(kSimplySupported, 0, 10, 7, 6).refusal, kOffSpanLoad);
  EXPECT_EQ(DeflectionMomentAndFactor(kCantilever, 0, 10, -1, 6).refusal, kOffSpanLoad);
}

DeflectionTexts DeflectionDefaults() {
  DeflectionTexts t;
  t.memberName = "Dầm 1A";
  t.width = "0.30", t.height = "0.70", t.span = "8", t.coverBottom = "0.07", t.coverTop = "0.03";
  t.steelBottom = "36.95", t.steelTop = "2.26", t.factor = "1.00";
  t.distributedLoad = "2", t.pointDistance = "0", t.pointLoad = "0";
  t.concreteItem = 1, t.groupItem = 1, t.schemeItem = 1;
  return t;
}

TEST(Deflection, InputsComputationAndReport) {
  CalculatorRecord s;
  ASSERT_TRUE(ReadDeflectionInputs(DeflectionDefaults(), s).ok);
  EXPECT_FLOAT_EQ(s.Moment, 16);  // 2 * 64 / 8
  EXPECT_FLOAT_EQ(s.DeflectionFactor, 5.0f / 48);
  EXPECT_EQ(s.EndRestraint, kSimplySupported);
  const ServiceComputation r = ComputeDeflection(s, 1, Tables());
  ASSERT_TRUE(r.done);
  EXPECT_GT(s.Deflection, 0);
  // f = s L^2 |M| / B with L and M in cm and kG.cm.
  EXPECT_NEAR(s.Deflection, 5.0 / 48 * 800 * 800 * 1.6e6 / s.FlexuralStiffness, 1e-4);
  const std::vector<std::string> lines = DeflectionReportLines(s, 1, Tables(), r);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Tính võng cấu kiện dầm Dầm 1A");
  EXPECT_EQ(lines[4], " Kích thước         : 0.30x0.70x8.00");
  EXPECT_EQ(lines[9], " Tải dài hạn        :  Phân bố đều q=2.00");
  EXPECT_EQ(lines[10], " Mô men tính toán   : 16.00");

  DeflectionTexts t = DeflectionDefaults();
  t.distributedLoad = "0", t.pointDistance = "3", t.pointLoad = "10", t.durationItem = 1;
  ASSERT_TRUE(ReadDeflectionInputs(t, s).ok);
  EXPECT_EQ(DeflectionReportLines(s, 1, Tables(), r)[9], " Tải ngắn hạn       :  Tập trung at=3.00 P=10.00");

  t.coverBottom = "0";
  EXPECT_EQ(ReadDeflectionInputs(t, s).focus, DeflectionField::CoverBottom);
  t = DeflectionDefaults();
  t.pointDistance = "9", t.pointLoad = "1";
  const DeflectionCheck off = ReadDeflectionInputs(t, s);
  EXPECT_EQ(off.focus, DeflectionField::PointDistance);
  EXPECT_EQ(off.message, kOffSpanLoad);
  t = DeflectionDefaults();
  t.pointLoad = "";
  EXPECT_EQ(ReadDeflectionInputs(t, s).message, "Sai kiểu dữ liệu: Giá trị lực tập trung.");
  EXPECT_EQ(ComputeDeflection(s, 2, Tables()).refusal, kNeedsConcreteCode);
}

// The deflection report of a simple span 0.30 x 0.70 x 6 under a long-term
// q = 2 T/m (M = 2 x 36/8 = 9 T.m, s = 5/48), 9.42 cm2 below at 0.03, none
// above, 200# and AII, worked by hand (cm, kG):
//   h0 = 67, mu = 9.42/2010 = 0.0046866, n = 8.75, L = 9e5/(112 x 30 x 67^2) = 0.059670;
//   xi = 1/(1.8 + (1 + 5 L)/(10 mu n)) = 0.201364, z1 = 67 (1 - xi/2) = 60.2543;
//   Wpl = (0.292 + 0.75 x 2 x 8.75 x 9.42/2100) x 30 x 70^2 = 51578.6;
//   long-term S 0.8: psi = 1.25 - 0.8 x 11.5 x 51578.6/9e5 = 0.722752;
//   B = 67 x 60.2543/(psi/(2.1e6 x 9.42) + 0.9/(0.15 x 240000 x xi x 30 x 67)) = 4.10671e10 kG.cm2;
//   f = 5/48 x 9e5 x 600^2/B = 0.8218 cm -> "0.82 cm".
// B is kept as a single: 41067050691 by hand is stored as 41067048960, the
// nearest single (its step there is 4096), which the report prints.
TEST(Deflection, ReportWorkedByHand) {
  DeflectionTexts t = DeflectionDefaults();
  t.span = "6", t.coverBottom = "0.03", t.steelBottom = "9.42", t.steelTop = "0";
  CalculatorRecord s;
  ASSERT_TRUE(ReadDeflectionInputs(t, s).ok);
  EXPECT_FLOAT_EQ(s.Moment, 9);
  const ServiceComputation r = ComputeDeflection(s, 1, Tables());
  ASSERT_TRUE(r.done);
  EXPECT_NEAR(s.FlexuralStiffness / 4.10671e10, 1, 1e-5);
  EXPECT_NEAR(s.Deflection, 0.821827, 1e-5);
  ExpectReportEqualsGolden(DeflectionReportLines(s, 1, Tables(), r), "vong_simple_q.txt");
}

}  // namespace
}  // namespace zeb
