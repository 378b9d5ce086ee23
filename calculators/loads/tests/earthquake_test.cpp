#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculators/loads/earthquake_tcxd.h"
#include "calculators/loads/earthquake_ubc.h"
#include "calculators/loads/tests/exact_cantilever.h"
#include "combination/tests/report_golden.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"

namespace zeb {
namespace {

using combinationtest::ExpectGolden;
using combinationtest::ReadText;
using combinationtest::TempFolder;
using loadstest::ExactCantilever;

// The number a result cell holds; NaN when it holds none.
double Number(std::string_view text) {
  double v = NAN;
  return ReadTypedNumber(text, v) ? v : NAN;
}

GridCells UbcGrid(int storeys, const char* h, const char* w) {
  GridCells g;
  RebuildUbcGrid(g, storeys);
  for (int j = 1; j <= storeys; ++j) {
    g[j][1] = h;
    g[j][2] = w;
  }
  return g;
}

TEST(UbcForces, TwoStoreysByHand) {
  TempFolder t;
  GridCells g = UbcGrid(2, "3.7", "100");
  UbcResult r;
  ASSERT_TRUE(ComputeUbcForces(UbcInput{}, g, t.path() / kUbcReportFile, &r));
  // hn = 7.4 m = 24.278 ft; T = 0.03·24.278^0.75 = 0.328; C = 1.25/0.328^(2/3) = 2.628
  EXPECT_EQ(FloatToField(3, r.T), "0.328");
  EXPECT_EQ(FloatToField(3, r.C), "2.628");
  // V = 0.075·1·2.628·200/12 = 3.284; F = V·(370, 740)/1110
  EXPECT_EQ(FloatToField(3, r.V), "3.284");
  EXPECT_EQ(r.Ft, 0.0);
  EXPECT_EQ(g[1][3], "1.09");
  EXPECT_EQ(g[2][3], "2.19");
}

TEST(UbcForces, TwentyOneStoreysWithTopForce) {
  TempFolder t;
  GridCells g = UbcGrid(21, "3.7", "11246.3802");
  UbcInput in;
  in.S = 1.5;
  UbcResult r;
  ASSERT_TRUE(ComputeUbcForces(in, g, t.path() / kUbcReportFile, &r));
  EXPECT_EQ(FloatToField(3, r.T), "1.914");
  EXPECT_EQ(FloatToField(3, r.C), "1.216");
  EXPECT_EQ(FloatToField(3, r.V), "1795.407");
  EXPECT_EQ(FloatToField(3, r.Ft), "240.540");  // 0.07·T·V, below 0.25·V = 448.85
  double sum = 0;
  for (int j = 1; j <= 21; ++j) sum += Number(g[j][3]);
  EXPECT_NEAR(sum, r.V, 21 * 0.005);
  // the top storey carries Ft on top of its share
  EXPECT_GT(Number(g[21][3]) - Number(g[20][3]), 240.0);
  ExpectGolden(t.path() / kUbcReportFile, "dongdatubc.txt");
}

TEST(UbcForces, TopForceIsCappedAtAQuarterOfTheBaseShear) {
  TempFolder t;
  GridCells g = UbcGrid(2, "3.7", "100");
  UbcInput in;
  in.userPeriod = true;
  in.Ct = 4.0;  // 0.07·4 = 0.28 > 0.25
  UbcResult r;
  ASSERT_TRUE(ComputeUbcForces(in, g, t.path() / kUbcReportFile, &r));
  EXPECT_DOUBLE_EQ(r.T, 4.0);
  EXPECT_DOUBLE_EQ(r.Ft, 0.25 * r.V);
  // the report's Ct line shows the period typed
  EXPECT_NE(ReadText(t.path() / kUbcReportFile).find("Ct: 4.000\r\n"), std::string::npos);
}

TEST(UbcForces, DivisionsByZeroAreRefused) {
  struct Case {
    const char* h;
    const char* w;
    bool user;
    double ct, rw;
    const char* quantity;
  } const cases[] = {{"0", "100", false, 0.03, 12, "chu kỳ dao động T"},
                     {"3.7", "100", true, 0, 12, "chu kỳ dao động T"},
                     {"3.7", "100", false, 0.03, 0, "hệ số Rw"},
                     {"3.7", "0", false, 0.03, 12, "tổng Wi·Hi"}};
  for (const Case& c : cases) {
    TempFolder t;
    ScopedNoticeRecorder notices;
    GridCells g = UbcGrid(2, c.h, c.w);
    UbcInput in;
    in.userPeriod = c.user;
    in.Ct = c.ct;
    in.Rw = c.rw;
    EXPECT_FALSE(ComputeUbcForces(in, g, t.path() / kUbcReportFile)) << c.quantity;
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], std::string("Không tính được: ") + c.quantity +
                                      " bằng 0. Hãy sửa số liệu rồi tính lại.");
    EXPECT_EQ(g[1][3], "");
    EXPECT_FALSE(std::filesystem::exists(t.path() / kUbcReportFile));
  }
}

TEST(UbcForces, DesignCoefficientHasItsCapAndFloor) {
  struct Case {
    int storeys;
    double S, Rw, typedT;  // typedT 0: T from Ct
    double C, V;
  } const cases[] = {
      // 21 storeys of 3.7 m: hn = 77.7 m = 254.92 ft, T = 0.03·254.92^0.75 = 1.914 s,
      // C = 1.25/1.914^(2/3) = 0.811 and C/Rw = 0.0676 < 0.075: C = 0.075·12 = 0.9;
      // W = 21·11246.3802 = 236173.98 t, V = 0.075·1·0.9·236173.98/12 = 1328.479 t.
      {21, 1.0, 12, 0, 0.9, 1328.479},
      // A typed period of 1e-6 s: 1.25/(1e-6)^(2/3) = 12500, held at 2.75;
      // two storeys of 11246.3802 t: V = 0.075·2.75·22492.7604/12 = 0.0171875·22492.7604 = 386.594 t.
      {2, 1.0, 12, 1e-6, 2.75, 386.594},
  };
  for (const Case& c : cases) {
    TempFolder t;
    GridCells g = UbcGrid(c.storeys, "3.7", "11246.3802");
    UbcInput in;
    in.S = c.S;
    in.Rw = c.Rw;
    in.userPeriod = c.typedT > 0;
    if (in.userPeriod) in.Ct = c.typedT;
    UbcResult r;
    ASSERT_TRUE(ComputeUbcForces(in, g, t.path() / kUbcReportFile, &r));
    EXPECT_NEAR(r.C, c.C, 1e-9) << c.storeys;
    EXPECT_NEAR(r.V, c.V, 5e-4) << c.storeys;
  }
}

TEST(UbcForces, NegativeRwOrWeightIsRefused) {
  struct Case {
    double rw;
    const char* w2;
    const char* notice;
  } const cases[] = {{-12, "100", "Không tính được: hệ số Rw nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."},
                     {12, "-100", "Không tính được: trọng lượng tầng 2 nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."}};
  for (const Case& c : cases) {
    TempFolder t;
    ScopedNoticeRecorder notices;
    GridCells g = UbcGrid(2, "3.7", "300");
    g[2][2] = c.w2;
    UbcInput in;
    in.Rw = c.rw;
    EXPECT_FALSE(ComputeUbcForces(in, g, t.path() / kUbcReportFile));
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], c.notice);
    EXPECT_EQ(g[1][3], "");
    EXPECT_FALSE(std::filesystem::exists(t.path() / kUbcReportFile));
  }
}

// The other fields a UBC computation reads cannot be below 0 either: a
// negative storey height put a storey below the ground and gave it a
// negative share, a negative zone, soil or importance factor gave every
// storey force the wrong sign, a negative Ct or typed period was called a
// period of 0, a negative width or depth went into the report; each is
// refused naming it, and so is a weight so large that
// a storey force would not be a number, with nothing written.
TEST(UbcForces, NegativeHeightsAndFactorsAndOverflowAreRefusedNamingTheField) {
  struct Case {
    void (*spoil)(UbcInput&, GridCells&);
    const char* notice;
  } const cases[] = {
      {[](UbcInput&, GridCells& g) { g[2][1] = "-1"; },
       "Không tính được: chiều cao tầng 2 nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."},
      {[](UbcInput& in, GridCells&) { in.Z = -0.3; },
       "Không tính được: hệ số vùng Z nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."},
      {[](UbcInput& in, GridCells&) { in.S = -1; },
       "Không tính được: hệ số loại đất S nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."},
      {[](UbcInput& in, GridCells&) { in.I = -1; },
       "Không tính được: hệ số tầm quan trọng I nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."},
      {[](UbcInput& in, GridCells&) { in.Ct = -0.03; }, "Không tính được: hệ số Ct nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."},
      {[](UbcInput& in, GridCells&) { in.userPeriod = true, in.Ct = -1; },
       "Không tính được: chu kỳ dao động T nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."},
      {[](UbcInput& in, GridCells&) { in.D = -20; }, "Không tính được: chiều rộng nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."},
      {[](UbcInput& in, GridCells&) { in.L = -5; }, "Không tính được: chiều sâu nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."},
      {[](UbcInput&, GridCells& g) { g[1][2] = "1e300"; },
       "Không tính được: số liệu quá lớn, kết quả không phải là số. Hãy sửa số liệu rồi tính lại."},
  };
  for (const Case& c : cases) {
    TempFolder t;
    ScopedNoticeRecorder notices;
    GridCells g = UbcGrid(3, "3.7", "300");
    UbcInput in;
    c.spoil(in, g);
    EXPECT_FALSE(ComputeUbcForces(in, g, t.path() / kUbcReportFile)) << c.notice;
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.notice});
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(g[j][3], "") << c.notice;
    EXPECT_FALSE(std::filesystem::exists(t.path() / kUbcReportFile)) << c.notice;
  }
}

// Over storeys, soils, Rw and typed periods: C never above 2.75 unless the
// floor asks more, C/Rw never below 0.075, the storey forces add up to V and
// none is negative.
TEST(UbcForces, SweepKeepsTheCoefficientInItsBoundsAndTheForcesInEquilibrium) {
  for (int storeys : {1, 2, 5, 21, 60, 120})
    for (double S : {1.0, 1.2, 1.5, 2.0})
      for (double Rw : {4.0, 6.0, 12.0, 40.0})
        for (double typedT : {0.0, 1e-6, 0.05, 0.5, 3.0}) {
          TempFolder t;
          GridCells g = UbcGrid(storeys, "3.7", "500");
          UbcInput in;
          in.S = S;
          in.Rw = Rw;
          in.userPeriod = typedT > 0;
          if (in.userPeriod) in.Ct = typedT;
          UbcResult r;
          ASSERT_TRUE(ComputeUbcForces(in, g, t.path() / kUbcReportFile, &r));
          const std::string at = std::to_string(storeys) + " " + std::to_string(S) + " " + std::to_string(Rw);
          EXPECT_GE(r.C / Rw, 0.075 - 1e-12) << at;
          if (0.075 * Rw <= 2.75) {
            EXPECT_LE(r.C, 2.75) << at;
          }
          EXPECT_NEAR(r.V, in.Z * in.I * r.C * 500 * storeys / Rw, 1e-9 * r.V) << at;
          double sum = 0;
          for (int j = 1; j <= storeys; ++j) {
            EXPECT_GE(Number(g[j][3]), 0) << at;
            sum += Number(g[j][3]);
          }
          EXPECT_NEAR(sum, r.V, storeys * 0.005 + 1e-6 * r.V) << at;
        }
}

TEST(UbcForces, CtOfTheStructureKinds) {
  EXPECT_EQ(UbcCtText(1), "0.030");
  EXPECT_EQ(UbcCtText(2), "0.035");
  EXPECT_EQ(UbcCtText(3), "0.020");
}

// A typed period gives no C below 80 % of the C of Method A's period (UBC
// 94, 1628.2.2). By hand:
// - the form's default, 9 storeys of 3.7 m and 11,246.3802 t, Ct 0.030,
//   S 1, Z 0.075, I 1, Rw 12: hn = 33.3 m = 109.252 ft, T_A = 0.03 x
//   109.252^0.75 = 1.0138 s, C_A = 1.25 / 1.0138^(2/3) = 1.23865, V_A =
//   0.075 x 1.23865 x 101,217.42 / 12 = 783.58 t; a period typed 2.0 s:
//   C = 1.25 / 2^(2/3) = 0.7875, V = 569.35 t before; the floor 0.8 x
//   1.23865 = 0.99092 gives V = 0.075 x 0.99092 x 101,217.42 / 12 = 626.86 t;
// - 10 storeys of 3.6 m and 800 t, zone 3 (Z 0.30), S 1.5, at twice Method
//   A's period: hn = 36 m = 118.11 ft, T_A = 0.03 x 118.11^0.75 = 1.0746 s,
//   T = 2.1492 s, C = 1.875 / 2.1492^(2/3) = 1.1259 (V 225.2 t before);
//   C_A = 1.875 / 1.0746^(2/3) = 1.7871, floor 1.4297, V = 0.30 x 1.4297 x
//   8,000 / 12 = 285.9 t.
// The report says that the floor set C, with Method A's period.
TEST(UbcForces, ATypedPeriodKeepsEightyPercentOfMethodAsCoefficient) {
  {
    TempFolder t;
    GridCells g = UbcGrid(9, "3.7", "11246.3802");
    UbcInput in;
    UbcResult a;
    ASSERT_TRUE(ComputeUbcForces(in, g, t.path() / kUbcReportFile, &a));
    EXPECT_EQ(FloatToField(3, a.T), "1.014");
    EXPECT_EQ(FloatToField(2, a.V), "783.58");
    EXPECT_EQ(ReadText(t.path() / kUbcReportFile).find("80%"), std::string::npos);
    in.userPeriod = true;
    in.Ct = 2.0;
    UbcResult r;
    ASSERT_TRUE(ComputeUbcForces(in, g, t.path() / kUbcReportFile, &r));
    EXPECT_EQ(FloatToField(3, r.C), "0.991");
    EXPECT_NEAR(r.V, 626.86, 0.01);
    EXPECT_TRUE(r.floorGoverns);
    const std::string report = ReadText(t.path() / kUbcReportFile);
    EXPECT_NE(report.find("  - Chu kỳ dao động          T : 2.000 s"), std::string::npos) << report;
    EXPECT_NE(report.find("  - Hệ số động đất           C : 0.991 (= 80% C theo chu kỳ phương pháp A 1.014 s)"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("V : 626.864 tấn"), std::string::npos) << report;
  }
  {
    TempFolder t;
    GridCells g = UbcGrid(10, "3.6", "800");
    UbcInput in;
    in.zoneText = "3";
    in.Z = 0.30;
    in.S = 1.5;
    in.userPeriod = true;
    in.Ct = 2 * 0.03 * std::pow(36 / 0.3048, 0.75);
    UbcResult r;
    ASSERT_TRUE(ComputeUbcForces(in, g, t.path() / kUbcReportFile, &r));
    EXPECT_NEAR(r.V, 285.9, 0.05);
    EXPECT_TRUE(r.floorGoverns);
  }
}

// The zone gives Z: zone 3 with Z left at 0.075 is refused naming both;
// every zone with its own factor computes.
TEST(UbcForces, AZoneFactorThatContradictsTheZoneIsRefusedNamingBoth) {
  TempFolder t;
  GridCells g = UbcGrid(2, "3.7", "100");
  UbcInput in;
  in.zoneText = "3";
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(ComputeUbcForces(in, g, t.path() / kUbcReportFile));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không tính được: hệ số vùng Z = 0.075 không đúng với cấp động "
                                                      "đất 3 (Z = 0.300). Hãy sửa số liệu rồi tính lại."});
  EXPECT_FALSE(std::filesystem::exists(t.path() / kUbcReportFile));
  const std::pair<const char*, double> zones[] = {{"1", 0.075}, {"2A", 0.15}, {"2B", 0.20}, {"3", 0.30}, {"4", 0.40}};
  for (const auto& [zone, Z] : zones) {
    EXPECT_DOUBLE_EQ(UbcZoneFactor(zone), Z);
    in.zoneText = zone;
    in.Z = Z;
    EXPECT_TRUE(ComputeUbcForces(in, g, t.path() / kUbcReportFile)) << zone;
  }
}

// 1 to 30 storeys of 3.2 to 4.0 m, every zone and soil, the three structure
// kinds, periods typed 0.5 to 3 times Method A's, against the standard's
// formulas worked here: T_A = Ct (hn / 0.3048)^0.75; C(T) = 1.25 S /
// T^(2/3) at most 2.75; C = the larger of C(T) and 0.8 C(T_A), and of 0.075
// Rw; V = Z I C W / Rw; the storey forces add up to V.
TEST(UbcForces, SweepOfTypedPeriodsZonesAndSoilsAgainstTheStandard) {
  const std::pair<const char*, double> zones[] = {{"1", 0.075}, {"2A", 0.15}, {"2B", 0.20}, {"3", 0.30}, {"4", 0.40}};
  int floors = 0, runs = 0;
  TempFolder t;
  for (int n : {1, 2, 5, 9, 15, 21, 30})
    for (const auto& [zone, Z] : zones)
      for (double S : {1.0, 1.2, 1.5, 2.0})
        for (int kind : {1, 2, 3})
          for (double k : {0.5, 1.0, 1.25, 2.0, 3.0}) {
            const double h = 3.2 + 0.1 * (n % 9), w = 500 + 10 * n;
            GridCells g = UbcGrid(n, FloatToField(1, h).c_str(), FloatToField(0, w).c_str());
            const double hn = n * h, W = n * w, Ct = kind == 2 ? 0.035 : kind == 3 ? 0.020 : 0.030;
            const double TA = Ct * std::pow(hn / 0.3048, 0.75), T = k * TA;
            const auto C = [&](double period) { return std::min(1.25 * S / std::pow(period, 2.0 / 3.0), 2.75); };
            const double Chand = std::max(std::max(C(T), 0.8 * C(TA)), 0.075 * 12);
            const double V = Z * 1 * Chand * W / 12;
            UbcInput in;
            in.zoneText = zone;
            in.Z = Z;
            in.S = S;
            in.kind = kind;
            in.userPeriod = true;
            in.Ct = T;
            UbcResult r;
            SCOPED_TRACE(std::to_string(n) + " storeys, zone " + zone + ", S " + std::to_string(S) + ", kind " +
                         std::to_string(kind) + ", T " + std::to_string(k) + " T_A");
            ASSERT_TRUE(ComputeUbcForces(in, g, t.path() / kUbcReportFile, &r));
            ++runs;
            ASSERT_NEAR(r.C, Chand, 1e-9);
            ASSERT_NEAR(r.V, V, 1e-9 * V);
            double sum = 0;
            for (int j = 1; j <= n; ++j) sum += Number(g[j][3]);
            ASSERT_NEAR(sum, V, n * 0.005 + 1e-6 * V);
            const bool floor = 0.8 * C(TA) > C(T) && 0.8 * C(TA) > 0.9;
            const std::string report = ReadText(t.path() / kUbcReportFile);
            ASSERT_EQ(report.find("80% C theo chu kỳ phương pháp A") != std::string::npos, floor);
            floors += floor;
          }
  EXPECT_EQ(runs, 7 * 5 * 4 * 3 * 5);
  EXPECT_GT(floors, 100);
}

TEST(TcxdForces, SpectrumFactorBySoil) {
  struct Case {
    int soil;
    double f, beta;
  } const cases[] = {{2, 0.5, 0.8},   // 1.1/2 = 0.55 raised to 0.8
                     {1, 5, 3.0},     // 1/0.2 = 5 lowered to 3.0
                     {3, 1, 1.5},     // 1.5/1
                     {2, 2, 2.2},     // 1.1/0.5 inside the limits
                     {2, 10, 2.7},    // 11 lowered to 2.7
                     {3, 10, 2.0}};
  for (const Case& c : cases) EXPECT_NEAR(SpectrumFactor(c.soil, 1 / c.f), c.beta, 1e-12) << c.soil << "@" << c.f;
}

TEST(TcxdForces, ModeShapeFactorsOfTwoStoreys) {
  // ΣW·y = 300, ΣW·y² = 500: η = y·0.6
  const std::vector<double> eta = ModeShapeFactors({0, 100, 100}, {0, 1, 2});
  EXPECT_NEAR(eta[1], 0.6, 1e-12);
  EXPECT_NEAR(eta[2], 1.2, 1e-12);
}

TcxdInput DefaultInput() {
  TcxdInput in;
  EXPECT_TRUE(ReadTcxdInput(TcxdTexts{}, false, in));
  return in;
}

TEST(TcxdForces, OneStoreyOneMode) {
  TempFolder t;
  GridCells g, m;
  RebuildTcxdGrids(g, m, 1, 1);
  g[1][1] = "3.3";
  g[1][3] = "1000";
  g[1][4] = "1";
  m[1][1] = "2.5";
  TcxdInput in = DefaultInput();
  in.K2 = 1;
  ASSERT_TRUE(ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile));
  EXPECT_EQ(g[1][5], "30.00");  // 0.1·0.12·1·1·2.5·1000
}

// Two storeys, three modes with periods 1.0, 0.5 and 0.25 s: with the limit
// 0.40 s the first period exceeds it, so all three modes are combined (the
// third too, though its own period is below the limit); with a limit at or
// above T1 = 1 s the first mode alone.
TEST(TcxdForces, ModesCombinedFollowTheFirstPeriodAgainstTheLimit) {
  TempFolder t;
  GridCells g, m;
  RebuildTcxdGrids(g, m, 2, 3);
  for (int j = 1; j <= 2; ++j) {
    g[j][1] = "3";
    g[j][3] = "100";
  }
  g[1][4] = "1", g[2][4] = "2";
  g[1][5] = "1", g[2][5] = "-1";
  g[1][6] = "1", g[2][6] = "1";
  m[1][1] = "1", m[2][1] = "2", m[3][1] = "4";
  TcxdInput in = DefaultInput();
  int used = 0;
  ASSERT_TRUE(ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile, &used));
  EXPECT_EQ(used, 3);
  // mode 1: β = 1/1 = 1, η = 0.6, 1.2; mode 2: β = 2, η = y·0/200 = 0;
  // mode 3: β = 1/0.25 = 4 held to 3.0, η = 1·200/200 = 1 at both storeys
  const double K = 0.1 * 0.12 * 0.5 * 1.0;
  EXPECT_EQ(g[1][7], FloatToFieldSingle(2, static_cast<float>(K * std::hypot(1 * 0.6 * 100, 3.0 * 1 * 100))));
  EXPECT_EQ(g[2][7], FloatToFieldSingle(2, static_cast<float>(K * std::hypot(1 * 1.2 * 100, 3.0 * 1 * 100))));
  in.limitPeriod = 0.2;
  ASSERT_TRUE(ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile, &used));
  EXPECT_EQ(used, 3);
  for (double limit : {1.0, 2.0}) {  // T1 at or below the limit: mode 1 alone
    in.limitPeriod = limit;
    ASSERT_TRUE(ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile, &used));
    EXPECT_EQ(used, 1) << limit;
    EXPECT_EQ(g[1][7], FloatToFieldSingle(2, static_cast<float>(K * 1 * 0.6 * 100))) << limit;
    EXPECT_EQ(g[2][7], FloatToFieldSingle(2, static_cast<float>(K * 1 * 1.2 * 100))) << limit;
  }
}

TEST(TcxdForces, UniformModelWritesFrequenciesAndOrdinatesAndTheReport) {
  TempFolder t;
  GridCells g, m;
  RebuildTcxdGrids(g, m, 3, 3);
  for (int j = 1; j <= 3; ++j) g[j] = {std::to_string(j), "3.3", "100000", "1000", "", "", "", ""};
  TcxdInput in = DefaultInput();
  in.uniformModel = true;
  ASSERT_TRUE(ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile));
  // The cantilever's first mode at the top (x = 1), β1 = 1.87510, σ'1 = 1.36222:
  // 1.36222·(ch 1.87510 − cos 1.87510) − (sh 1.87510 − sin 1.87510) = 1.36222·3.63705 − 2.23002 = 2.724
  EXPECT_EQ(g[3][4], "2.724");
  // m = 3000 t/9.9 m = 303.03 t/m: f1 = sqrt(1e5/303.03)·1.87510²/(2π·9.9²) = 18.166·3.5160/615.82 = 0.1037
  EXPECT_EQ(m[1][1], "0.104");
  ExpectGolden(t.path() / kTcxdReportFile, "dongdattcvn.txt");
  EXPECT_EQ(SplitLines(ReadText(t.path() / kTcxdReportFile)).size(), 23u + 3u);
}

// The form's default building, 21 storeys of 3.3 m and 1000 t with EI 6e9
// kN·m2, by the uniform-mass model against the same computation worked here
// from the exact modes: f_i = sqrt(EI/m)·β_i²/(2π·H²) with m = 21000/69.3 t/m
// gives 0.518, 3.246 and 9.09 Hz; on soil 1 the spectrum k/T = f is held
// within 0.8..3.0, so β = 0.8, 3.0, 3.0; η_ji = y_ji·ΣW·y_i/ΣW·y_i² and
// F_j = K0·K1·K2·Kxi·sqrt(Σ_i (β_i·η_ji·W_j)²) with all three modes (limit
// period 0.1 s). The rounded constants made the three-mode sum up to 20 %
// low and the top storey 24 % low.
TEST(TcxdForces, UniformModelForcesAreThoseOfTheExactModes) {
  const ExactCantilever exact;
  const int n = 21;
  TempFolder t;
  GridCells g, m;
  RebuildTcxdGrids(g, m, n, 3);
  for (int j = 1; j <= n; ++j) g[j] = {std::to_string(j), "3.3", "6e9", "1000", "", "", "", ""};
  TcxdInput in = DefaultInput();
  in.uniformModel = true;
  in.limitPeriod = 0.1;
  int used = 0;
  ASSERT_TRUE(ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile, &used));
  ASSERT_EQ(used, 3);
  const double H = 3.3 * n, mass = 1000.0 * n / H;
  const double K = 0.1 * 0.12 * 0.5 * 1.0;
  std::vector<double> sum2(n + 1, 0.0);
  for (int i = 1; i <= 3; ++i) {
    const double b = exact.beta[i - 1];
    const double f = std::sqrt(6e9 / mass) * b * b / (2 * std::numbers::pi * H * H);
    const double spectrum = std::clamp(1.0 * f, 0.8, 3.0);
    double top = 0, bottom = 0;
    for (int j = 1; j <= n; ++j) {
      const double y = exact.Y(i, 3.3 * j / H);
      top += 1000 * y;
      bottom += 1000 * y * y;
    }
    for (int j = 1; j <= n; ++j) {
      const double F = K * spectrum * exact.Y(i, 3.3 * j / H) * top / bottom * 1000;
      sum2[j] += F * F;
    }
  }
  for (int j = 1; j <= n; ++j)
    EXPECT_NEAR(Number(g[j][7]), std::sqrt(sum2[j]), 0.005 * std::sqrt(sum2[j]) + 0.006) << j;
}

// TCXD 198:1997 combines at least the first three modes when the first
// period T1 exceeds 0.4 s (the limit typed in the form) and the first mode
// alone only when T1 is at most that. The form's building, 21 storeys of
// 3.3 m and 1000 t, with the stiffness that gives T1 = 1.5 s by the
// uniform-mass model: EI = m·(2π·H²·f1/β1²)² with m = 21000/69.3 t/m and
// f1 = 1/1.5 Hz; f2 = f1·(β2/β1)² = 4.178 Hz (T2 = 0.24 s), f3 = 11.70 Hz.
// On soil 1 the spectrum k/T = f is held within 0.8..3.0: β = 0.8, 3.0,
// 3.0, so the second and third modes, below the limit period themselves,
// carry most of the force: F_j = K·sqrt(Σ_i (β_i·η_ji·W_j)²) over all three
// (the top storey 17.6 t where the first mode alone gave 7.3, the sum of
// the storey forces 180 t where it gave 63). A building with T1 = 0.3 s
// takes its first mode alone.
TEST(TcxdForces, EveryModeIsCombinedWhenTheFirstPeriodExceedsTheLimit) {
  const ExactCantilever exact;
  const int n = 21;
  const double H = 3.3 * n, mass = 1000.0 * n / H;
  const double K = 0.1 * 0.12 * 0.5 * 1.0;
  for (double T1 : {1.5, 0.3}) {
    const double f1 = 1 / T1;
    const double EI = mass * std::pow(2 * std::numbers::pi * H * H * f1 / (exact.beta[0] * exact.beta[0]), 2);
    TempFolder t;
    GridCells g, m;
    RebuildTcxdGrids(g, m, n, 3);
    for (int j = 1; j <= n; ++j) g[j] = {std::to_string(j), "3.3", ShortestText(EI), "1000", "", "", "", ""};
    TcxdInput in = DefaultInput();
    ASSERT_EQ(in.limitPeriod, 0.4);
    in.uniformModel = true;
    int used = 0;
    ASSERT_TRUE(ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile, &used)) << T1;
    const int modes = T1 > 0.4 ? 3 : 1;
    EXPECT_EQ(used, modes) << T1;
    std::vector<double> sum2(n + 1, 0.0);
    for (int i = 1; i <= modes; ++i) {
      const double b = exact.beta[i - 1] / exact.beta[0];
      const double spectrum = std::clamp(1.0 * f1 * b * b, 0.8, 3.0);
      double top = 0, bottom = 0;
      for (int j = 1; j <= n; ++j) {
        const double y = exact.Y(i, 3.3 * j / H);
        top += 1000 * y;
        bottom += 1000 * y * y;
      }
      for (int j = 1; j <= n; ++j) {
        const double F = K * spectrum * exact.Y(i, 3.3 * j / H) * top / bottom * 1000;
        sum2[j] += F * F;
      }
    }
    for (int j = 1; j <= n; ++j)
      EXPECT_NEAR(Number(g[j][7]), std::sqrt(sum2[j]), 0.005 * std::sqrt(sum2[j]) + 0.006) << T1 << " " << j;
  }
}

TEST(TcxdForces, FirstPeriodIsTheUniformCantilevers) {
  // Ten storeys of 3 m (L = 30 m), 300 t each (m = 100 t/m), EI = 1e8 kN·m2 throughout.
  // kN·m2 over t/m is m4/s2, so with no other factor T1 = 1.787·L²·sqrt(m/EI)
  // = 1.787·900·sqrt(100/1e8) = 1.6083 s; exactly f1 = 1.875104²·sqrt(1e8/100)/(2π·900)
  // = 3.516015·1000/5654.87 = 0.6218 Hz.
  TempFolder t;
  GridCells g, m;
  RebuildTcxdGrids(g, m, 10, 3);
  for (int j = 1; j <= 10; ++j) g[j] = {std::to_string(j), "3", "1e8", "300", "", "", "", ""};
  TcxdInput in = DefaultInput();
  in.uniformModel = true;
  ASSERT_TRUE(ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile));
  EXPECT_EQ(m[1][1], "0.622");
  EXPECT_NEAR(1 / Number(m[1][1]), 1.787 * 900 * std::sqrt(100 / 1e8), 0.01);
  // f_i scale with β_i²: 0.621768·(4.694091/1.875104)² = 0.621768·6.266936 = 3.8966,
  // 0.621768·(7.854757/1.875104)² = 0.621768·17.547482 = 10.9105
  EXPECT_EQ(m[2][1], "3.897");
  EXPECT_EQ(m[3][1], "10.910");
}

// Numbers typed with a decimal comma are the numbers engineers mean: K1
// "0,12" is 0.12 (it used to be refused as no number), D "40,5" is 40.5
// (it used to be 0 with no word).
TEST(TcxdForces, DecimalCommasAreReadAsThePoint) {
  ScopedNoticeRecorder notices;
  TcxdTexts texts;
  texts.K1 = "0,12";
  texts.K2 = " 1,5 ";
  texts.D = "40,5";
  texts.L = "20,25";
  texts.limitPeriod = "0,40";
  TcxdInput in;
  ASSERT_TRUE(ReadTcxdInput(texts, false, in));
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_DOUBLE_EQ(in.K1, 0.12);
  EXPECT_DOUBLE_EQ(in.K2, 1.5);
  EXPECT_DOUBLE_EQ(in.D, 40.5);
  EXPECT_DOUBLE_EQ(in.L, 20.25);
  EXPECT_DOUBLE_EQ(in.limitPeriod, 0.4);
}

// Two storeys with one typed mode, ordinates 1 and 2, f = 2.5 Hz on soil 1
// (β = 2.5): the top weight typed "1000,5" is 1000.5 t. By hand
// η_j = y_j·Σ W·y / Σ W·y² with Σ W·y = 1000 + 2001 = 3001 and
// Σ W·y² = 1000 + 4002 = 5002: η = 0.59996, 1.19992; F_j = 0.1·0.12·0.5·1·2.5·η_j·W_j
// = 0.015·η_j·W_j: 9.00 and 18.01 t. The top weight used to be 0: the top
// storey had no force. An empty weight is refused naming it, and so is one
// typed "1,000": a storey of 1000 t written with its thousands grouped would
// otherwise weigh 1 t and take a top force of 0.02 t for 18.01.
TEST(TcxdForces, AWeightTypedWithADecimalCommaIsReadAndAnEmptyOneRefused) {
  const double sumWy = 1000 + 2 * 1000.5, sumWy2 = 1000 + 4 * 1000.5;
  const double F1 = 0.015 * (1 * sumWy / sumWy2) * 1000, F2 = 0.015 * (2 * sumWy / sumWy2) * 1000.5;
  for (const char* text : {"1000,5", "1000.5", " 1000,5 ", "", "1000,5 t", "1,000"}) {
    TempFolder t;
    ScopedNoticeRecorder notices;
    GridCells g, m;
    RebuildTcxdGrids(g, m, 2, 1);
    g[1] = {"1", "3.3", "", "1000", "1", ""};
    g[2] = {"2", "3.3", "", text, "2", ""};
    m[1][1] = "2,5";
    const bool done = ComputeTcxdForces(DefaultInput(), g, m, t.path() / kTcxdReportFile);
    if (std::string(text) == "" || std::string(text) == "1000,5 t" || std::string(text) == "1,000") {
      EXPECT_FALSE(done) << text;
      ASSERT_EQ(notices.notices.size(), 1u) << text;
      EXPECT_NE(notices.notices[0].find("Không tính được: T.lượng Wi (T) của tầng 2"), std::string::npos)
          << notices.notices[0];
      EXPECT_FALSE(std::filesystem::exists(t.path() / kTcxdReportFile)) << text;
      continue;
    }
    ASSERT_TRUE(done) << text;
    EXPECT_EQ(g[1][5], FloatToField(2, F1)) << text;
    EXPECT_EQ(g[2][5], FloatToField(2, F2)) << text;
    EXPECT_EQ(g[2][5], "18.01") << text;
  }
}

// UBC, two storeys of 3.7 m with weights 100 and "100,5" t: W = 200.5 t,
// T = 0.03·(7.4/0.3048)^0.75 = 0.328 s, C = 1.25/T^(2/3) = 2.628,
// V = 0.075·1·2.628·200.5/12 = 3.293 t, F2 = V·100.5·7.4/(100·3.7 + 100.5·7.4)
// = 2.20 t. The weight used to be 0: V 1.642 t and no force at the top.
TEST(UbcForces, AWeightTypedWithADecimalCommaIsReadAndAnEmptyCellRefused) {
  const double T = 0.03 * std::pow(7.4 / 0.3048, 0.75);
  const double C = 1.25 / std::pow(T, 2.0 / 3.0);
  const double V = 0.075 * C * 200.5 / 12;
  const double F2 = V * 100.5 * 7.4 / (100 * 3.7 + 100.5 * 7.4);
  ASSERT_NEAR(V, 3.293, 0.0005);
  for (const char* text : {"100,5", " 100,5", "", "100;5"}) {
    TempFolder t;
    ScopedNoticeRecorder notices;
    GridCells g = UbcGrid(2, "3.7", "100");
    g[2][2] = text;
    UbcResult r;
    const bool done = ComputeUbcForces(UbcInput{}, g, t.path() / kUbcReportFile, &r);
    if (std::string(text).find(',') == std::string::npos) {
      EXPECT_FALSE(done) << text;
      ASSERT_EQ(notices.notices.size(), 1u) << text;
      EXPECT_NE(notices.notices[0].find("Không tính được: T.lượng Wi (T) của tầng 2"), std::string::npos)
          << notices.notices[0];
      EXPECT_FALSE(std::filesystem::exists(t.path() / kUbcReportFile)) << text;
      continue;
    }
    ASSERT_TRUE(done) << text;
    EXPECT_NEAR(r.V, V, 1e-9) << text;
    EXPECT_EQ(g[2][3], FloatToFieldSingle(2, static_cast<float>(F2))) << text;
  }
}

// Every field of the UBC form as typed: a decimal comma is the point, an
// empty or unreadable text is refused naming the field.
TEST(UbcForces, SweepEveryTypedFieldIsReadOrRefusedNamingIt) {
  struct Field {
    std::string UbcTexts::*text;
    double UbcInput::*value;
    const char* caption;
  } const fields[] = {
      {&UbcTexts::D, &UbcInput::D, "Chiều rộng (m)"},   {&UbcTexts::L, &UbcInput::L, "Chiều sâu (m)"},
      {&UbcTexts::Ct, &UbcInput::Ct, "Ct"},             {&UbcTexts::Rw, &UbcInput::Rw, "Rw"},
      {&UbcTexts::Z, &UbcInput::Z, "Hệ số vùng Z"},     {&UbcTexts::S, &UbcInput::S, "Hệ số loại đất S"},
      {&UbcTexts::I, &UbcInput::I, "Hệ số tầm quan trọng I"}, {&UbcTexts::storeys, nullptr, "Số tầng"},
  };
  for (const Field& f : fields)
    for (const char* text : {"3,3", " 3.3 ", "3.3", "", "abc", "3 3", "1.000,5", " 9 ", "1,000"}) {
      const std::string s = text, at = std::string(f.caption) + " \"" + text + "\"";
      ScopedNoticeRecorder notices;
      UbcTexts t;
      t.*f.text = text;
      UbcInput in;
      const bool read = ReadUbcInput(t, in);
      double want = NAN;
      if (f.value && (s == "3,3" || s == " 3.3 " || s == "3.3")) want = 3.3;
      if (s == " 9 ") want = 9;
      if (std::isnan(want)) {
        EXPECT_FALSE(read) << at;
        ASSERT_EQ(notices.notices.size(), 1u) << at;
        EXPECT_EQ(notices.notices[0].find(std::string("Không tính được: ") + f.caption + " "), 0u)
            << at << ": " << notices.notices[0];
        continue;
      }
      ASSERT_TRUE(read) << at;
      if (f.value) {
        EXPECT_DOUBLE_EQ(in.*f.value, want) << at;
      }
    }
}

TEST(TcxdForces, InputTextsAreCheckedBeforeComputing) {
  struct Case {
    void (*spoil)(TcxdTexts&);
    const char* notice;
  } const cases[] = {
      {[](TcxdTexts& t) { t.intensity = "VII"; }, "\"VII\" không phải là số nguyên (cấp động đất): chưa tính."},
      {[](TcxdTexts& t) { t.soil = "4"; }, "Loại đất phải là 1, 2 hoặc 3: chưa tính."},
      {[](TcxdTexts& t) { t.soil = "0"; }, "Loại đất phải là 1, 2 hoặc 3: chưa tính."},
      {[](TcxdTexts& t) { t.K1 = "0.12 0"; }, "Không tính được: K1 \"0.12 0\" không phải là số. Hãy sửa số liệu rồi tính lại."},
      {[](TcxdTexts& t) { t.limitPeriod = ""; },
       "Không tính được: Chu kỳ giới hạn (s) chưa có số liệu. Hãy nhập số liệu rồi tính lại."},
      {[](TcxdTexts& t) { t.D = "abc"; }, "Không tính được: Chiều rộng (m) \"abc\" không phải là số. Hãy sửa số liệu rồi tính lại."},
      {[](TcxdTexts& t) { t.storeys = "21,5"; },
       "Không tính được: Số tầng \"21,5\" không phải là số nguyên từ 1 trở lên. Hãy sửa số liệu rồi tính lại."},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    TcxdTexts texts;
    c.spoil(texts);
    TcxdInput in;
    EXPECT_FALSE(ReadTcxdInput(texts, false, in));
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], c.notice);
  }
}

// The factors, the limit period and the plan's sizes cannot be below 0: a
// negative K0..Kxi used to be taken (its sign lost in the sum of squares), a
// negative limit period or width too. Each is refused naming its box before anything is computed.
TEST(TcxdForces, NegativeFactorsAndLimitPeriodAreRefusedNamingTheBox) {
  struct Case {
    void (*spoil)(TcxdTexts&);
    const char* box;
  } const cases[] = {
      {[](TcxdTexts& t) { t.K0 = "-0.10"; }, "K0"},
      {[](TcxdTexts& t) { t.K1 = "-0.120"; }, "K1"},
      {[](TcxdTexts& t) { t.K2 = "-0.5"; }, "K2"},
      {[](TcxdTexts& t) { t.Kxi = "-1"; }, "Kxi"},
      {[](TcxdTexts& t) { t.limitPeriod = "-0.4"; }, "chu kỳ giới hạn"},
      {[](TcxdTexts& t) { t.D = "-40"; }, "chiều rộng"},
      {[](TcxdTexts& t) { t.L = "-20"; }, "chiều sâu"},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    TcxdTexts texts;
    c.spoil(texts);
    TcxdInput in;
    EXPECT_FALSE(ReadTcxdInput(texts, false, in)) << c.box;
    EXPECT_EQ(notices.notices, std::vector<std::string>{std::string("Không tính được: ") + c.box +
                                                        " nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."});
  }
}

TEST(TcxdForces, DivisionsByZeroAreRefused) {
  TempFolder t;
  ScopedNoticeRecorder notices;
  GridCells g, m;
  RebuildTcxdGrids(g, m, 1, 2);
  g[1][1] = "3.3";
  g[1][3] = "1000";
  g[1][4] = "1";
  g[1][5] = "0";
  m[1][1] = "1";
  m[2][1] = "0";
  TcxdInput in = DefaultInput();
  EXPECT_FALSE(ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile));
  m[2][1] = "1";  // period 1 s ≥ 0.4: mode 2 is combined, its ordinates are all 0
  EXPECT_FALSE(ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile));
  in.uniformModel = true;
  RebuildTcxdGrids(g, m, 1, 3);
  g[1] = {"1", "0", "6e9", "1000", "", "", "", ""};
  EXPECT_FALSE(ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile));
  EXPECT_EQ(notices.notices,
            (std::vector<std::string>{"Không tính được: tần số dạng 2 bằng 0. Hãy sửa số liệu rồi tính lại.",
                                      "Không tính được: tổng W·y² của dạng 2 bằng 0. Hãy sửa số liệu rồi tính lại.",
                                      "Không tính được: tổng chiều cao các tầng H bằng 0. Hãy sửa số liệu rồi tính lại."}));
  EXPECT_EQ(g[1][5], "");
  EXPECT_FALSE(std::filesystem::exists(t.path() / kTcxdReportFile));
}

// The earthquake calculator's storey grid follows the same rule: a negative
// height, stiffness or weight, or a typed frequency below 0, is refused
// naming the field and nothing is written; every other number typed into
// any cell gives forces that are numbers (a negative stiffness used to give
// the root of a negative number and "NAN" forces; a negative frequency a
// negative period and the spectrum's floor).
TEST(TcxdForces, SweepNegativeInputsAreRefusedAndNoTypedValueGivesNaN) {
  const char* values[] = {"-1e300", "-1000", "-1", "-0.5", "0", "0.5", "1", "3.3", "1000", "1e300", "abc"};
  const auto isNumber = [](const std::string& text) {
    double v = 0;
    return !text.empty() && ParseDouble(text, v) && std::isfinite(v);
  };
  for (bool model : {true, false})
    for (int col = 1; col <= 6; ++col)  // h, EI, W, y1..y3 (typed modes) or the frequency of mode col - 3
      for (int row : {1, 3})
        for (const char* value : values) {
          const std::string at = std::string(model ? "model" : "typed") + " col " + std::to_string(col) + " row " +
                                 std::to_string(row) + " value " + value;
          TempFolder t;
          ScopedNoticeRecorder notices;
          GridCells g, m;
          RebuildTcxdGrids(g, m, 3, 3);
          for (int j = 1; j <= 3; ++j) g[j] = {std::to_string(j), "3.3", "6e9", "1000", "0.5", "1", "-1", ""};
          g[2][5] = "0.3";
          g[3][6] = "1.2";
          m[1][1] = "0.5";
          m[2][1] = "3";
          m[3][1] = "9";
          std::string field;
          if (col <= 3 || !model) {
            if (col <= 3) {
              g[row][col] = value;
              field = std::string(col == 1 ? "Chiều cao (m)" : col == 2 ? "Độ cứng KNm2" : "T.lượng Wi (T)") +
                      " của tầng " + std::to_string(row);
            } else if (row == 1) {
              m[col - 3][1] = value;
              field = "Tần số 1/s của dạng " + std::to_string(col - 3);
            } else {
              g[row][col] = value;
            }
          }
          TcxdInput in = DefaultInput();
          in.uniformModel = model;
          in.limitPeriod = 0.05;
          const bool done = ComputeTcxdForces(in, g, m, t.path() / kTcxdReportFile);
          if (Number(value) < 0 && !field.empty()) {
            EXPECT_FALSE(done) << at;
            EXPECT_EQ(notices.notices,
                      std::vector<std::string>{"Không tính được: " + field + " nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."})
                << at;
          }
          if (!done) {
            EXPECT_EQ(notices.notices.size(), 1u) << at;
            EXPECT_FALSE(std::filesystem::exists(t.path() / kTcxdReportFile)) << at;
            continue;
          }
          const std::string text = ReadText(t.path() / kTcxdReportFile);
          EXPECT_EQ(text.find("NAN"), std::string::npos) << at;
          EXPECT_EQ(text.find("INF"), std::string::npos) << at;
          for (int j = 1; j <= 3; ++j) EXPECT_TRUE(isNumber(g[j][7])) << at << " " << j;
        }
}

TEST(TcxdForces, K0FollowsTheHigherIntensities) {
  EXPECT_EQ(TcxdK0ForIntensity(7), "0.10");
  EXPECT_EQ(TcxdK0ForIntensity(8), "0.20");
  EXPECT_EQ(TcxdK0ForIntensity(9), "0.40");
  EXPECT_EQ(TcxdK0ForIntensity(5), "");
}

TEST(StoreyFile, ReadsTheThreeBlocksInAnyOrder) {
  TempFolder t;
  const auto path = t.Write("NHA.TXT",
                            "BANGSL\r\n"
                            "1 3.3 1000 0.5 -1.2\r\n"
                            "2  3.6  900 1.0 1.0\r\n"  // double blanks: one separator
                            "congtrinh\r\n"
                            "KC=BT  CDD=8 N=2 B= 24 L=12.5\r\n"
                            "DaoDong\r\n"
                            "NF=2 0.85 2.7\r\n");
  ScopedNoticeRecorder notices;
  StoreyFile f;
  ASSERT_TRUE(ReadStoreyFile(path, f));
  EXPECT_EQ(f.storeys, 2);
  EXPECT_EQ(f.B, "24");
  EXPECT_EQ(f.L, "12.5");
  EXPECT_EQ(f.KC, "BT");
  EXPECT_EQ(f.CDD, "8");
  ASSERT_EQ(f.ModeCount(), 2);
  EXPECT_EQ(f.frequencies[1], "0.85");
  EXPECT_EQ(f.frequencies[2], "2.7");
  ASSERT_EQ(f.rows.size(), 3u);
  EXPECT_EQ(f.rows[1], (std::vector<std::string>{"3.3", "1000", "0.5", "-1.2"}));
  EXPECT_EQ(f.rows[2], (std::vector<std::string>{"3.6", "900", "1.0", "1.0"}));
  EXPECT_TRUE(notices.notices.empty());
}

TEST(StoreyFile, GridsTakeTheTextsAsTheyStand) {
  StoreyFile f;
  f.storeys = 2;
  f.frequencies = {"", "0.85", "2.7"};
  f.rows = {{}, {"3.3", "1000", "0.5", "-1.2"}, {"3.6", "900", "1.0", "1.0"}};
  GridCells grid, modes;
  StoreyFileToGrids(f, grid, modes);
  ASSERT_EQ(grid.size(), 3u);
  ASSERT_EQ(grid[0].size(), 7u);  // s + 5
  EXPECT_EQ(grid[2], (std::vector<std::string>{"2", "3.6", "", "900", "1.0", "1.0", ""}));
  EXPECT_EQ(modes[2], (std::vector<std::string>{"2", "2.7"}));
}

TEST(StoreyFile, BadFilesAreRefusedNamingTheBlockOrLine) {
  struct Case {
    const char* text;
    const char* notice;
  } const cases[] = {
      {"CONGTRINH\nN=2\nBANGSL\n1 3 1 1\n2 3 1 1\n",
       "Tệp tin S.TXT: thiếu khối DAODONG hoặc dòng số liệu sau nó. Tệp không được đọc."},
      {"DAODONG\nNF=1 1\nBANGSL\n1 3 1 1\n",
       "Tệp tin S.TXT: thiếu khối CONGTRINH hoặc dòng số liệu sau nó. Tệp không được đọc."},
      {"CONGTRINH\nN=2\nDAODONG\nNF=1 1\n", "Tệp tin S.TXT: thiếu khối BANGSL. Tệp không được đọc."},
      {"CONGTRINH\nN=3\nDAODONG\nNF=1 1\nBANGSL\n1 3 1 1\n2 3 1 1\n",
       "Tệp tin S.TXT: khối BANGSL có 2 dòng tầng, cần 3 (hết tệp sau dòng 7). Tệp không được đọc."},
      {"CONGTRINH\nN=2\nDAODONG\nNF=198 1\nBANGSL\n",
       "Tệp tin S.TXT: dòng 4: số dạng NF=\"198\" không hợp lệ (1..197). Tệp không được đọc."},
      {"CONGTRINH\nN=0\nDAODONG\nNF=1 1\nBANGSL\n",
       "Tệp tin S.TXT: dòng 2: số tầng N=\"0\" không hợp lệ. Tệp không được đọc."},
  };
  for (const Case& c : cases) {
    TempFolder t;
    ScopedNoticeRecorder notices;
    StoreyFile f;
    EXPECT_FALSE(ReadStoreyFile(t.Write("S.TXT", c.text), f)) << c.text;
    ASSERT_EQ(notices.notices.size(), 1u) << c.text;
    EXPECT_EQ(notices.notices[0], c.notice);
    EXPECT_EQ(f.storeys, 0);
  }
}

}  // namespace
}  // namespace zeb
