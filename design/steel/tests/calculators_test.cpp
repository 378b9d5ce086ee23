#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <tuple>

#include "core/files.h"
#include "core/notice.h"
#include "design/steel/calculator_input.h"
#include "design/steel/calculator_reports.h"
#include "design/steel/tests/steel_test_util.h"

namespace zeb {
namespace {

using steeltest::TablesInFolder;
namespace fs = std::filesystem;

using steeltest::ExpectGolden;

// Runs from a private folder, so the beam's report (written in the current
// folder) lands there.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(before_); }

 private:
  fs::path before_;
};

ISectionCalculatorInput IInput(const EngineeringTables& t, int kind, int mode, int shape) {
  ISectionCalculatorInput in;
  in.MemberKind = kind;
  in.Mode = mode;
  in.Shape = shape;
  FillGradeValues(in, t, 2);
  ResetProportions(in);
  return in;
}

TEST(ISectionCalculator, WeldedDesignOfATenMetreBeamStartsFromLengthOverForty) {
  TablesInFolder t;
  ISectionCalculatorInput in = IInput(t.tables, kSteelBeam, kSteelDesign, kShapeNonPrismatic);
  KSection s;
  SteelContext c = t.Context();
  ASSERT_EQ(ReadISectionInputs(in, s, c), IField::None);
  // H = 10/40 = 0.25; b = 0.46 x 0.25 = 0.115; web 0.015 x 0.25 = 0.00375;
  // flange 0.022 x 0.25 = 0.0055.
  EXPECT_FLOAT_EQ(s.Depth, 0.25f);
  EXPECT_FLOAT_EQ(s.TopFlangeWidth, 0.115f);
  EXPECT_FLOAT_EQ(s.WebThicknessC, 0.00375f);
  EXPECT_FLOAT_EQ(s.FlangeThicknessC, 0.0055f);
  // The second grade, BCT3KP2-T: 2200 and 1250 kG/cm2 times 10.
  EXPECT_EQ(in.Rkn, "22000.00");
  EXPECT_EQ(in.Rc, "12500.00");
  EXPECT_EQ(in.E, "21000000.00");
}

TEST(ISectionCalculator, MemberKindResetsTheWebProportion) {
  ISectionCalculatorInput in;
  in.ProportionBF = "0.3";
  in.MemberKind = kSteelColumn;
  ResetProportions(in);
  EXPECT_EQ(in.ProportionTW, "0.018");
  EXPECT_EQ(in.ProportionBF, "0.460");
  EXPECT_EQ(ISectionCaption(kSteelColumn), "Nhập số liệu thiết kế Cột thép chữ I");
  in.MemberKind = kSteelBeam;
  ResetProportions(in);
  EXPECT_EQ(in.ProportionTW, "0.015");
  EXPECT_EQ(in.ProportionTF, "0.022");
  EXPECT_EQ(ISectionCaption(kSteelBeam), "Nhập số liệu thiết kế Dầm thép chữ I");
}

TEST(ISectionCalculator, ReadingStopsAtTheFirstBadEdit) {
  TablesInFolder t;
  struct Case {
    int kind, mode;
    void (*change)(ISectionCalculatorInput&);
    IField focus;
  };
  const Case cases[] = {
      {kSteelColumn, kSteelDesign, [](ISectionCalculatorInput& in) { in.N = "0"; }, IField::N},
      {kSteelBeam, kSteelDesign, [](ISectionCalculatorInput& in) { in.N = "0"; }, IField::None},
      {kSteelBeam, kSteelDesign, [](ISectionCalculatorInput& in) { in.Length = "0"; }, IField::Length},
      {kSteelBeam, kSteelDesign, [](ISectionCalculatorInput& in) { in.FactorY = "-1"; }, IField::FactorY},
      {kSteelBeam, kSteelDesign, [](ISectionCalculatorInput& in) { in.FactorX = "0"; }, IField::None},
      {kSteelBeam, kSteelDesign, [](ISectionCalculatorInput& in) { in.Gamma = "abc"; }, IField::Gamma},
      {kSteelBeam, kSteelDesign, [](ISectionCalculatorInput& in) { in.Fy = "0"; }, IField::Fy},
      {kSteelBeam, kSteelDesign, [](ISectionCalculatorInput& in) { in.Mx = "-5"; }, IField::None},
      {kSteelBeam, kSteelCheck, [](ISectionCalculatorInput& in) { in.H = "0.3", in.B = "0.1", in.Dtc = "0"; },
       IField::Dtc},
      {kSteelBeam, kSteelDesign, [](ISectionCalculatorInput& in) { in.ProportionTW = "x"; }, IField::ProportionTW},
  };
  for (const Case& k : cases) {
    ISectionCalculatorInput in = IInput(t.tables, k.kind, k.mode, kShapeNonPrismatic);
    in.N = "10";
    k.change(in);
    KSection s;
    SteelContext c = t.Context();
    EXPECT_EQ(ReadISectionInputs(in, s, c), k.focus) << static_cast<int>(k.focus);
  }
}

TEST(ISectionCalculator, BeamCheckReportMatchesItsGoldenFile) {
  // Welded 500 x 200 x 8 x 10 mm on 4 m, M 10 T.m, Q 20 T, Mo 10: sigma =
  // 10 / 1.255445e-3 = 7965.3 T/m2, printed 797 kG/cm2; tau = 20 x 7.204e-4 /
  // (3.13861e-4 x 0.008) = 5738.3, printed 574; ratios 7965.3/22000 = 0.36 and
  // 5738.3/12500 = 0.46.
  TablesInFolder t;
  ISectionCalculatorInput in = IInput(t.tables, kSteelBeam, kSteelCheck, kShapeNonPrismatic);
  in.Length = "4.0";
  in.Mx = "10";
  in.Qy = "20";
  in.Mo = "10";
  in.H = "0.5", in.B = "0.2", in.Dtb = "0.008", in.Dtc = "0.01";
  KSection s;
  SteelContext c = t.Context();
  std::string path;
  {
    InFolder here(t.folder());
    ASSERT_TRUE(RunISectionCalculator(in, s, c, "/nonexistent", path));
  }
  EXPECT_EQ(fs::path(path), t.folder() / kBeamCalculatorReport);
  EXPECT_NEAR(s.SIGMA, 7965.3, 0.1);
  std::string text;
  ASSERT_TRUE(ReadFileText(path, text));
  ExpectGolden(text, "DAMTHEP.KQ");
}

TEST(ISectionCalculator, RolledColumnReportGoesToTheWorkingFolder) {
  // I24a (row 12: A 37.5 cm2, Wx 317 cm3, Sx 178 cm3, Jx 3800 cm4, web 5.6 mm),
  // N 60 T, M 3 T.m, Q 2 T: sigma = 16000 + 9463.7 = 25463.7 T/m2, printed 2546,
  // 25463.7/22000 = 1.16 (KoĐ); tau = 2 x 178e-6 / (0.0056 x 3.8e-5) = 1672.9,
  // printed 167, 1672.9/12500 = 0.13.
  TablesInFolder t;
  ISectionCalculatorInput in = IInput(t.tables, kSteelColumn, kSteelCheck, kShapeRolledI);
  in.Length = "4.0";
  in.N = "60";
  in.Mx = "3";
  in.Qy = "2";
  in.Mo = "3";
  in.ISectionRow = 12;
  KSection s;
  SteelContext c = t.Context();
  std::string path;
  ASSERT_TRUE(RunISectionCalculator(in, s, c, t.folder().string(), path));
  EXPECT_EQ(fs::path(path), t.folder() / kColumnCalculatorReport);
  std::string text;
  ASSERT_TRUE(ReadFileText(path, text));
  ExpectGolden(text, "COTTHEP.KQ");
}

// The calculator's rolled column I30 (row 15: A 46.5 cm2, Wx 472 cm3, iy
// 2.69 cm) on 6 m with both length factors 0.5, N 50 T and an overall
// moment Mo = 3 N Wx / A = 15.2258 T.m (mx = 3), steel of the second grade
// (R 22000, E 2.1e7 T/m2): lambda_y = 3 / 0.0269 = 111.52, lambda_bar =
// 3.6108, phi_y by the standard's middle formula; beta = sqrt(phi(3.14) /
// phi_y); c = beta / (1 + (0.65 + 0.05 x 3) x 3) = beta / 3.4 and sigma_y =
// N / (c phi_y A).
TEST(ISectionCalculator, RolledColumnTakesTheStandardsAlphaOutOfThePlane) {
  TablesInFolder t;
  ISectionCalculatorInput in = IInput(t.tables, kSteelColumn, kSteelCheck, kShapeRolledI);
  in.Length = "6.0";
  in.FactorX = "0.5";
  in.FactorY = "0.5";
  in.N = "50";
  in.Mx = "1";
  in.Mo = "15.2258";
  in.ISectionRow = 15;
  KSection s;
  SteelContext c = t.Context();
  std::string path;
  ASSERT_TRUE(RunISectionCalculator(in, s, c, t.folder().string(), path));
  const double re = 22000 / 2.1e7;
  const auto phi = [&](double lb) {
    return 1.47 - 13 * re - (0.371 - 27.3 * re) * lb + (0.0275 - 5.53 * re) * lb * lb;
  };
  const double phiY = phi(3 / 0.0269 * std::sqrt(re));
  const double beta = std::sqrt(phi(3.14) / phiY);
  EXPECT_NEAR(s.PHIY, phiY, 1e-5);
  EXPECT_NEAR(s.SIGY, 50 / (beta / 3.4 * phiY * 46.5e-4), 5);
}

// Through the calculator window's rules, over rolled rows, lengths and
// length factors, axial forces and overall moments: the out-of-plane stress
// is never below N / (c phi_y A) with c by the bands as the standard writes
// them (worked here: beta / (1 + alpha mx), alpha 0.7 to mx 1 and 0.65 +
// 0.05 mx to 5; from 5 to 10 linear from beta / 4.375 to c10 with phi_b
// about LX and H - t; from 10 on 1 / (1 + mx phi_y / phi_b), phi_b about LY
// and H), and a larger moment never passes where a smaller one fails.
TEST(ISectionCalculator, RolledColumnsNeverCheckMoreLenientlyThanTheWrittenRule) {
  TablesInFolder t;
  const double R = 22000, E = 2.1e7;
  int compared = 0;
  for (int row : {2, 7, 13, 20}) {
    const ktdtIdh& r = t.tables.ISectionTable[row];
    const double A = r.A * 1e-4, Wx = r.Wx * 1e-6, h = r.h / 1000, b = r.b / 1000, d = r.d / 1000,
                 tf = r.t / 1000;
    const auto phiB = [&](double L, double depth) {
      const double ab = 8 * std::pow(L * tf / (depth * b), 2) * (1 + d * d * d * (h - tf) / 2 / (b * tf * tf * tf));
      const double psi = ab < 40 ? 2.25 + 0.07 * ab : 3.6 + 0.04 * ab - 3.5e-5 * ab * ab;
      const double phi1 = psi * (r.Jy / r.Jx) * (h / L) * (h / L) * (E / R);
      return phi1 <= 0.85 ? phi1 : std::min(1.0, 0.68 + 0.21 * phi1);
    };
    for (auto [length, fx, fy] : {std::tuple{4.0, 1.0, 0.5}, {6.0, 1.0, 0.5}, {6.0, 0.5, 0.5}, {3.0, 1.0, 1.0}}) {
      const double LX = length * fx, LY = length * fy;
      for (double N : {10.0, 40.0, 80.0}) {
        bool failedBefore = false;
        for (double Mo : {0.5, 2.0, 5.0, 10.0, 20.0}) {
          ISectionCalculatorInput in = IInput(t.tables, kSteelColumn, kSteelCheck, kShapeRolledI);
          in.Length = std::to_string(length);
          in.FactorX = std::to_string(fx);
          in.FactorY = std::to_string(fy);
          in.N = std::to_string(N);
          in.Mx = in.Mo = std::to_string(Mo);
          in.ISectionRow = row;
          KSection s;
          SteelContext c = t.Context();
          std::string path;
          ASSERT_TRUE(RunISectionCalculator(in, s, c, t.folder().string(), path));
          const std::string where = "row " + std::to_string(row) + " L " + std::to_string(length) + " N " +
                                    std::to_string(N) + " Mo " + std::to_string(Mo);
          const double phiY = s.PHIY;
          if (!(phiY > 0) || LY / (r.iy / 100) > 200) continue;
          if (8 * std::pow(LY * tf / (h * b), 2) > 400 || 8 * std::pow(LX * tf / ((h - tf) * b), 2) > 400) continue;
          const double mx = Mo / N * A / Wx;
          const double lc = 3.14 * std::sqrt(E / R), re = R / E;
          // phi at lambda_bar 3.14, the standard's middle formula.
          const double phiC = 1.47 - 13 * re - (0.371 - 27.3 * re) * 3.14 + (0.0275 - 5.53 * re) * 3.14 * 3.14;
          const double beta = LY / (r.iy / 100) <= lc ? 1 : std::sqrt(phiC / phiY);
          double cw;
          if (mx <= 5) cw = beta / (1 + (mx <= 1 ? 0.7 : 0.65 + 0.05 * mx) * mx);
          else if (mx >= 10) cw = 1 / (1 + mx * phiY / phiB(LY, h));
          else cw = beta / 4.375 * (2 - 0.2 * mx) + (0.2 * mx - 1) / (1 + 10 * phiY / phiB(LX, h - tf));
          EXPECT_GE(s.SIGY, N / (cw * phiY * A) * (1 - 1e-4)) << where << " mx " << mx;
          ++compared;
          if (failedBefore) {
            EXPECT_EQ(s.OKSTABILITY, 0) << where;
          }
          failedBefore = failedBefore || s.OKSTABILITY == 0;
        }
      }
    }
  }
  EXPECT_GT(compared, 150);
}

TEST(ISectionCalculator, RolledDesignWithNoRowHoldingNamesTheLastRow) {
  TablesInFolder t;
  ISectionCalculatorInput in = IInput(t.tables, kSteelBeam, kSteelDesign, kShapeRolledI);
  in.Mx = "500";
  in.Mo = "500";
  KSection s;
  SteelContext c = t.Context();
  std::string path;
  InFolder here(t.folder());
  ASSERT_TRUE(RunISectionCalculator(in, s, c, "", path));
  EXPECT_EQ(s.FOUND, 0);
  EXPECT_EQ(s.TableRow, 23);
  std::string text;
  ASSERT_TRUE(ReadFileText(path, text));
  EXPECT_NE(text.find(" I" + t.tables.ISectionTable[23].Name + "          "), std::string::npos) << text;
  EXPECT_NE(text.find(" KoĐ"), std::string::npos);
}

// The words of a calculator report's result line, the line under its
// heading "Tiết diện(mm) ...".
std::vector<std::string> ResultLineWords(const std::string& report) {
  std::istringstream lines(report);
  bool next = false;
  for (std::string line; std::getline(lines, line);) {
    if (next) {
      std::istringstream words(line);
      std::vector<std::string> out;
      for (std::string w; words >> w;) out.push_back(w);
      return out;
    }
    next = line.find("Tiết diện(mm)") != std::string::npos;
  }
  return {};
}

// The result line of an I report: the fields after the section text
// ("I30" or "Ith(400x200x8x12)", one word): USPLN, USTLN, TSXM, TSTO, KNCL,
// ODTT, ODBB, ODBC.
std::vector<std::string> IResultFields(const std::string& report) {
  std::vector<std::string> out = ResultLineWords(report);
  if (!out.empty()) out.erase(out.begin());
  return out;
}

// A number as an engineer types it: "45,5" is 45.5.
double TypedValue(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return std::strtod(text.c_str(), nullptr);
}

int ISectionRowNamed(const EngineeringTables& t, const std::string& name) {
  for (std::size_t i = 1; i < t.ISectionTable.size(); ++i)
    if (t.ISectionTable[i].Name == name) return static_cast<int>(i);
  return 0;
}

// A rolled I30 beam (A 46.5 cm2, Wx 472 cm3) on 6 m under Mx 2 T.m, pulled by
// 60 T (typed -60), second grade (R 22,000 T/m2): its strength is held to
// N / A + M / Wx = 60 / 46.5e-4 + 2 / 472e-6 = 12,903 + 4,237 = 17,140 T/m2 =
// 1,714 kG/cm2, 0.78 of R, "Đạt" (the report printed 424 and 0.19, the moment
// alone); pulled by 100 T: 21,505 + 4,237 = 25,743 = 2,574 kG/cm2, 1.17,
// "KoĐ" (printed 424 and 0.19 beside it).
TEST(ISectionCalculator, ABeamReportPrintsTheStressItsVerdictTook) {
  TablesInFolder t;
  struct Case {
    const char* n;
    const char* stress;
    const char* ratio;
    const char* verdict;
  };
  for (const Case& k : {Case{"-60", "1714", "0.78", "Đạt"}, Case{"-100", "2574", "1.17", "KoĐ"}}) {
    ISectionCalculatorInput in = IInput(t.tables, kSteelBeam, kSteelCheck, kShapeRolledI);
    in.ISectionRow = ISectionRowNamed(t.tables, "30");
    ASSERT_GT(in.ISectionRow, 0);
    in.Length = "6";
    in.Mx = "2";
    in.N = k.n;
    KSection s;
    SteelContext c = t.Context();
    std::string path;
    {
      InFolder here(t.folder());
      ASSERT_TRUE(RunISectionCalculator(in, s, c, t.folder().string(), path));
    }
    std::string text;
    ASSERT_TRUE(ReadFileText(path, text));
    const std::vector<std::string> f = IResultFields(text);
    ASSERT_EQ(f.size(), 8u) << text;
    EXPECT_EQ(f[0], k.stress) << k.n;
    EXPECT_EQ(f[2], k.ratio) << k.n;
    EXPECT_EQ(f[4], k.verdict) << k.n;
  }
}

// A welded I 400 x 200 x 8 x 12 (h x b x dtb x dtc, m: 0.4, 0.2, 0.008, 0.012)
// beam, 6 m, checked under Qy 33 T with no moment, pulled by N (typed
// negative), R 21,000 and Rc 12,500 T/m2 as typed. By hand:
//   hw = 0.376, A = 2 x 0.2 x 0.012 + 0.376 x 0.008 = 7.808e-3 m2,
//   Ix = (0.2 x 0.4^3 - 0.192 x 0.376^3) / 12 = 2.16149e-4 m4,
//   S1 = 0.012 x 0.2 x 0.194 = 4.656e-4, Sx = S1 + 0.008 x 0.188^2 / 2 =
//   6.06976e-4 m3;
//   tau = 33 x 6.06976e-4 / (2.16149e-4 x 0.008) = 11,584 <= Rc 12,500;
//   at the web's edge tau1 = 33 x 4.656e-4 / (2.16149e-4 x 0.008) = 8,886;
//   the normal stress there is the pull's, N / A (no moment):
//   N 140: 17,930 T/m2, sqrt(17,930^2 + 3 x 8,886^2) = 23,630 <= 1.15 R =
//   24,150, "Đạt";
//   N 160: N / A = 20,492 <= R, but sqrt(20,492^2 + 3 x 8,886^2) = 25,628 =
//   1.22 R > 1.15 R: TCVN 5575 fails the section ("Đạt" when the reduced
//   stress took the moment's stress alone: sqrt(3) x 8,886 = 15,390);
//   N 0: 15,390 <= 24,150, "Đạt".
// The report's USPLN stays the flange's normal stress N / A (2,049 kG/cm2
// at 160 T).
TEST(ISectionCalculator, APulledBeamsReducedStressTakesThePull) {
  TablesInFolder t;
  struct Case {
    const char* n;
    const char* stress;
    const char* verdict;
  };
  for (const Case& k : {Case{"-140", "1793", "Đạt"}, Case{"-160", "2049", "KoĐ"}, Case{"0", "0", "Đạt"}}) {
    ISectionCalculatorInput in = IInput(t.tables, kSteelBeam, kSteelCheck, kShapeNonPrismatic);
    in.Length = "6";
    in.H = "0,4";
    in.B = "0,2";
    in.Dtb = "0,008";
    in.Dtc = "0,012";
    in.Qy = "33";
    in.Mx = "0";
    in.N = k.n;
    in.Rkn = "21000";
    in.Rc = "12500";
    KSection s;
    SteelContext c = t.Context();
    std::string path;
    {
      InFolder here(t.folder());
      ASSERT_TRUE(RunISectionCalculator(in, s, c, t.folder().string(), path));
    }
    std::string text;
    ASSERT_TRUE(ReadFileText(path, text));
    const std::vector<std::string> f = IResultFields(text);
    ASSERT_EQ(f.size(), 8u) << text;
    EXPECT_EQ(f[0], k.stress) << k.n;
    EXPECT_EQ(f[4], k.verdict) << k.n << "\n" << text;
    EXPECT_EQ(f[6], "Đạt") << k.n << ": the web holds\n" << text;
  }
}

// The working-condition factor holds every strength test of TCVN 5575 (f
// gamma_c, fv gamma_c, 1.15 f gamma_c), the column's shear and the beam's
// reduced stress too. The welded I 400 x 200 x 8 x 12 above (A 7.808e-3 m2,
// tau = 33 T x 351.02 = 11,584 T/m2, tau1 = 33 x 269.27 = 8,886 T/m2 at the
// web's edge), Gama typed "0,9", R 21,000:
//   a column of 3 m pressed by 10 T under Qy 33 T, Rc 12,500: tau 11,584 >
//   0.9 x 12,500 = 11,250, KNCL "KoĐ" (the column's own shear test takes
//   Rc alone, the beam's test it also passes holds it to Gama Rc);
//   a beam of 6 m pulled by 140 T under Qy 33 T, Rc 13,000: tau 11,584 <=
//   0.9 x 13,000 = 11,700, N / A = 17,930 <= 0.9 x 21,000 = 18,900, but the
//   reduced stress sqrt(17,930^2 + 3 x 8,886^2) = 23,630 > 1.15 x 0.9 x
//   21,000 = 21,735: "KoĐ" (it passed on 1.15 R = 24,150);
//   the same beam with Gama "1": 23,630 <= 24,150, "Đạt".
TEST(ISectionCalculator, TheWorkingConditionFactorHoldsTheShearAndTheReducedStress) {
  TablesInFolder t;
  struct Case {
    int kind;
    const char* length;
    const char* n;
    const char* rc;
    const char* gamma;
    const char* verdict;
  };
  for (const Case& k : {Case{kSteelColumn, "3", "10", "12500", "0,9", "KoĐ"},
                        Case{kSteelBeam, "6", "-140", "13000", "0,9", "KoĐ"},
                        Case{kSteelBeam, "6", "-140", "13000", "1", "Đạt"}}) {
    ISectionCalculatorInput in = IInput(t.tables, k.kind, kSteelCheck, kShapeNonPrismatic);
    in.Length = k.length;
    in.Gamma = k.gamma;
    in.H = "0,4";
    in.B = "0,2";
    in.Dtb = "0,008";
    in.Dtc = "0,012";
    in.Qy = "33";
    in.Mx = "0";
    in.N = k.n;
    in.Rkn = "21000";
    in.Rc = k.rc;
    KSection s;
    SteelContext c = t.Context();
    std::string path;
    {
      InFolder here(t.folder());
      ASSERT_TRUE(RunISectionCalculator(in, s, c, t.folder().string(), path));
    }
    std::string text;
    ASSERT_TRUE(ReadFileText(path, text));
    const std::vector<std::string> f = IResultFields(text);
    ASSERT_EQ(f.size(), 8u) << text;
    EXPECT_EQ(f[4], k.verdict) << k.n << " Gama " << k.gamma << "\n" << text;
  }
}

// Beams pulled, unloaded along and pressed, and pressed columns, of the
// welded I 400 x 200 x 8 x 12 on 3 m, under shears, moments and working-
// condition factors typed as engineers type them: KNCL is "Đạt" exactly
// when TCVN 5575's strength tests hold, worked here from the plates
// (A = 7.808e-3 m2, Ix = 2.16149e-4 m4, Wx = 2 Ix / h, S1 = dtc b (h - dtc)
// / 2 = 4.656e-4, Sx = S1 + dtb hw^2 / 8 = 6.06976e-4 m3):
//   sigma = |N| / A + M / Wx <= R Gama;  tau = Q Sx / (Ix dtb) <= Rc Gama;
//   at the web's edge sigma1 = |N| / A + M / Wx x hw / h, tau1 = Q S1 /
//   (Ix dtb), sqrt(sigma1^2 + 3 tau1^2) <= 1.15 R Gama.
// Cases within 0.5 % of a limit are left to the single cases above.
TEST(ISectionCalculator, StrengthVerdictsHoldTheStandardsTestsSweep) {
  TablesInFolder t;
  const double R = 21000, Rc = 12500;
  const double h = 0.4, b = 0.2, tw = 0.008, tf = 0.012, hw = h - 2 * tf;
  const double A = 2 * b * tf + hw * tw, I = (b * h * h * h - (b - tw) * hw * hw * hw) / 12, W = 2 * I / h;
  const double S1 = tf * b * (h - tf) / 2, Sx = S1 + tw * hw * hw / 8;
  int runs = 0, failing = 0;
  for (int kind : {kSteelBeam, kSteelColumn}) {
    for (const char* n : {"-150", "0", "60"}) {
      if (kind == kSteelColumn && TypedValue(n) <= 0) continue;  // a column takes a compression only
      for (const char* q : {"0", "20", "33", "36"}) {
        for (const char* m : {"0", "8,5"}) {
          for (const char* gamma : {"1", "0,9"}) {
            const std::string where = std::string(kind == kSteelBeam ? "beam" : "column") + ", N " + n + ", Qy " +
                                      q + ", Mx " + m + ", Gama " + gamma;
            ISectionCalculatorInput in = IInput(t.tables, kind, kSteelCheck, kShapeNonPrismatic);
            in.Length = "3";
            in.Gamma = gamma;
            in.H = "0,4", in.B = "0,2", in.Dtb = "0,008", in.Dtc = "0,012";
            in.Qy = q, in.Mx = m, in.N = n;
            in.Rkn = "21000", in.Rc = "12500";
            KSection s;
            SteelContext c = t.Context();
            std::string path;
            {
              InFolder here(t.folder());
              ASSERT_TRUE(RunISectionCalculator(in, s, c, t.folder().string(), path)) << where;
            }
            const double N = std::fabs(TypedValue(n)), Q = TypedValue(q), M = TypedValue(m), gm = TypedValue(gamma);
            const double sigma = N / A + M / W, tau = Q * Sx / (I * tw);
            const double sigma1 = N / A + M / W * hw / h, tau1 = Q * S1 / (I * tw);
            const double reduced = std::sqrt(sigma1 * sigma1 + 3 * tau1 * tau1);
            const double margins[] = {sigma / (R * gm), tau / (Rc * gm), reduced / (1.15 * R * gm)};
            if (std::any_of(std::begin(margins), std::end(margins), [](double x) { return std::fabs(x - 1) < 0.005; }))
              continue;
            const bool holds = std::all_of(std::begin(margins), std::end(margins), [](double x) { return x < 1; });
            std::string text;
            ASSERT_TRUE(ReadFileText(path, text)) << where;
            const std::vector<std::string> f = IResultFields(text);
            ASSERT_EQ(f.size(), 8u) << where << "\n" << text;
            EXPECT_EQ(f[4], holds ? "Đạt" : "KoĐ") << where << "\n" << text;
            EXPECT_NEAR(std::atof(f[0].c_str()), sigma / 10, 1.0) << where << "\n" << text;
            ++runs;
            failing += holds ? 0 : 1;
          }
        }
      }
    }
  }
  // Both verdicts are met, and most of the 64 cases are judged.
  EXPECT_GT(runs, 50);
  EXPECT_GT(failing, 5);
  EXPECT_LT(failing, runs - 5);
}

// Both member kinds, both modes, both sections and both signs of N (a beam
// pulled and pressed, a column pressed), typed as engineers type them: the
// report's USPLN and TSXM are the normal stress its KNCL verdict was held to,
// worked here from the section the report names - a rolled row's A and Wx
// from the table, a welded section's from its plates, A = 2 b dtc + (h - 2
// dtc) dtb, Ix = (b h^3 - (b - dtb)(h - 2 dtc)^3) / 12, Wx = 2 Ix / h - as
// sigma = |N| / A + |M| / Wx (no shear is typed), and KNCL is "Đạt" exactly
// when sigma <= R.
TEST(ISectionCalculator, ReportsPrintTheStressTheirVerdictTookSweep) {
  TablesInFolder t;
  const double R = 22000;
  int reports = 0;
  for (int kind : {kSteelBeam, kSteelColumn}) {
    for (int mode : {kSteelDesign, kSteelCheck}) {
      for (int shape : {kShapeNonPrismatic, kShapeRolledI}) {
        for (const char* n : {"-45,5", "0", "30", "85"}) {
          for (const char* m : {"0,8", "6"}) {
            const double N = TypedValue(n);
            if (kind == kSteelColumn && N <= 0) continue;  // a column takes a compression only
            ISectionCalculatorInput in = IInput(t.tables, kind, mode, shape);
            in.Length = "4,5";
            in.Mx = m;
            in.N = n;
            in.ISectionRow = ISectionRowNamed(t.tables, "30");
            in.H = "0,4", in.B = "0,2", in.Dtb = "0,008", in.Dtc = "0,012";
            const std::string where = std::string("kind ") + std::to_string(kind) + ", mode " +
                                      std::to_string(mode) + ", shape " + std::to_string(shape) + ", N " + n +
                                      ", Mx " + m;
            KSection s;
            SteelContext c = t.Context();
            std::string path;
            ScopedNoticeRecorder notices;
            bool run = false;
            {
              InFolder here(t.folder());
              run = RunISectionCalculator(in, s, c, t.folder().string(), path);
            }
            if (kind == kSteelBeam && N > 0 && mode == kSteelDesign) {
              EXPECT_FALSE(run) << where;  // a pressed beam is checked, never designed
              continue;
            }
            ASSERT_TRUE(run) << where;
            double A = 0, W = 0;
            if (shape == kShapeRolledI) {
              const ktdtIdh& row = t.tables.ISectionTable[s.TableRow];
              A = row.A * 1e-4, W = row.Wx * 1e-6;
            } else {
              const double h = s.Depth, b = s.TopFlangeWidth, tw = s.WebThicknessC, tf = s.FlangeThicknessC;
              A = 2 * b * tf + (h - 2 * tf) * tw;
              W = 2 * (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12 / h;
            }
            const double sigma = std::fabs(N) / A + TypedValue(m) / W;
            std::string text;
            ASSERT_TRUE(ReadFileText(path, text)) << where;
            const std::vector<std::string> f = IResultFields(text);
            ASSERT_EQ(f.size(), 8u) << where << "\n" << text;
            EXPECT_NEAR(std::atof(f[0].c_str()), sigma / 10, 1.0) << where << "\n" << text;
            EXPECT_NEAR(std::atof(f[2].c_str()), sigma / R, 0.0051) << where << "\n" << text;
            if (std::fabs(sigma - R) > 5) {
              EXPECT_EQ(f[4], sigma <= R ? "Đạt" : "KoĐ") << where << "\n" << text;
            }
            ++reports;
          }
        }
      }
    }
  }
  // Beams: 2 modes x 2 shapes x 4 forces x 2 moments less the 8 pressed
  // designs; columns: 2 x 2 x 2 pressing forces x 2.
  EXPECT_EQ(reports, 32 - 8 + 16);
}

// ------------------------------------------------------------ truss

TrussCalculatorInput TrussInput(const EngineeringTables& t, int kind, int mode) {
  TrussCalculatorInput in;
  in.SectionKind = kind;
  in.Mode = mode;
  const TrussSectionLists lists = TrussListsFor(kind, t);
  in.SectionChoice = lists.SectionChoice;
  if (lists.SectionChoice >= 0) in.SectionText = lists.Sections[static_cast<std::size_t>(lists.SectionChoice)];
  if (lists.SecondChoice >= 0) in.SecondText = lists.Seconds[static_cast<std::size_t>(lists.SecondChoice)];
  FillTrussGradeValues(in, t, 1);
  return in;
}

TEST(TrussCalculator, CategoriesShowTheCompressionLimitTheCheckUses) {
  const std::pair<int, const char*> cases[] = {{1, "120"}, {2, "150"}, {3, "150"}, {4, "180"},
                                               {5, "200"}, {6, "150"}, {7, "175"}};
  for (auto [category, text] : cases) EXPECT_EQ(TrussLimitText(category, "175"), text) << category;
  EXPECT_EQ(TrussCategoryAt(4).LDK, 350);
  EXPECT_EQ(TrussCategoryAt(6).LDK, 300);
}

TEST(TrussCalculator, SectionListsByKind) {
  TablesInFolder t;
  const TrussSectionLists equal = TrussListsFor(2, t.tables);
  ASSERT_EQ(equal.Sections.size(), 84u);
  EXPECT_EQ(equal.Sections[16], "50x5");
  EXPECT_TRUE(equal.SecondEnabled);
  EXPECT_FALSE(TrussListsFor(1, t.tables).SecondEnabled);
  EXPECT_EQ(TrussListsFor(3, t.tables).SectionChoice, 18);
  const TrussSectionLists pipe = TrussListsFor(7, t.tables);
  EXPECT_EQ(pipe.Sections.size(), 30u);
  EXPECT_EQ(pipe.Sections[9], "100");
  EXPECT_EQ(pipe.Seconds[9], "10");
  EXPECT_EQ(pipe.SectionLabel, "D mm");
  EXPECT_EQ(TrussListsFor(9, t.tables).SecondLabel, "MM quán tính cm4");
  for (int kind = 1; kind <= kTrussSectionKindCount; ++kind)
    EXPECT_EQ(TrussSectionKindAt(kind).CanDesign, kind <= 4) << kind;
}

TEST(TrussCalculator, PipeReportShowsTheTubesValues) {
  TablesInFolder t;
  // D 100, wall 5, N -20 T, L 3 m, first grade R 21500 T/m2: A 14.92 cm2,
  // lambda 89, sigma 20446 T/m2 printed 2045 kG/cm2, 20446/21500 = 0.95.
  TrussCalculatorInput in = TrussInput(t.tables, 7, kSteelCheck);
  in.SecondText = "5";
  in.Length = "3";
  in.N = "-20";
  KSection s;
  std::string path;
  ASSERT_TRUE(RunTrussCalculator(in, s, t.Context(), t.folder().string(), path));
  EXPECT_EQ(fs::path(path), t.folder() / kTrussCalculatorReport);
  EXPECT_NEAR(s.SIGMA, 20446, 1);
  std::string text;
  ASSERT_TRUE(ReadFileText(path, text));
  ExpectGolden(text, "DANTHEP_pipe.KQ");
}

// A general ("Bất kỳ") member of A 50 cm2 and I 200 cm4, 3 m with the
// out-of-plane factor 1 and the in-plane factor 0.5, N -20 T, first grade
// (R 21500, E 2.1e7 T/m2): the one inertia holds in both planes, r = 2 cm,
// lambda = 300 / 2 = 150 out of the plane, lambda_bar = 150 sqrt(21500 /
// 2.1e7) = 4.7995, phi = 332 / (4.7995^2 (51 - 4.7995)) = 0.31196, sigma =
// 20 / (0.005 x 0.31196) = 12,822 T/m2.
TEST(TrussCalculator, GeneralSectionBucklesWithItsInertiaInEitherPlane) {
  TablesInFolder t;
  TrussCalculatorInput in = TrussInput(t.tables, 9, kSteelCheck);
  in.SectionText = "50";
  in.SecondText = "200";
  in.Length = "3";
  in.FactorX = "0.5";
  in.N = "-20";
  KSection s;
  std::string path;
  ASSERT_TRUE(RunTrussCalculator(in, s, t.Context(), t.folder().string(), path));
  const double lb = 150 * std::sqrt(21500 / 2.1e7);
  EXPECT_NEAR(s.LAMMAX, 150, 1e-3);
  EXPECT_NEAR(s.SIGMA, 20 / (0.005 * 332 / (lb * lb * (51 - lb))), 2);
}

TEST(TrussCalculator, SingleAngleReportShowsItsMinorAxisSlenderness) {
  TablesInFolder t;
  // 1L90x8 (row 40) on 2 m in compression: 200 / 1.77 = 113 (72 with rx);
  // lambda_bar 3.6157, phi 0.50182, sigma = 10 / (0.001388 x 0.50182) = 14357
  // T/m2, printed 1436 kG/cm2 and 0.67 of R.
  TrussCalculatorInput in = TrussInput(t.tables, 1, kSteelCheck);
  in.SectionChoice = 39;
  in.Length = "2";
  in.N = "-10";
  KSection s;
  std::string path;
  ASSERT_TRUE(RunTrussCalculator(in, s, t.Context(), t.folder().string(), path));
  EXPECT_NEAR(s.LAMMAX, 113.0, 0.05);
  std::string text;
  ASSERT_TRUE(ReadFileText(path, text));
  ExpectGolden(text, "DANTHEP_1L90x8.KQ");
}

TEST(TrussCalculator, DesignSearchOverEqualAnglesWithNoneHoldingReportsTheLastRow) {
  TablesInFolder t;
  TrussCalculatorInput in = TrussInput(t.tables, 2, kSteelDesign);
  in.N = "-2000";
  KSection s;
  std::string path;
  ASSERT_TRUE(RunTrussCalculator(in, s, t.Context(), t.folder().string(), path));
  EXPECT_EQ(s.FOUND, 0);
  EXPECT_EQ(s.TableRow, 84);
  std::string text;
  ASSERT_TRUE(ReadFileText(path, text));
  EXPECT_NE(text.find("2L250x30+BM=8"), std::string::npos) << text;
  EXPECT_NE(text.find("KoĐ"), std::string::npos);
}

// The result line of a truss report: the section text ("1L80x8+BM=8", one
// word) and USPLN, Ang, Ath, ld, TSXM, KNCL, DMCP.
std::vector<std::string> TrussResultFields(const std::string& report) { return ResultLineWords(report); }

// Bolted single angles of a space structure, pressed: 1L80x8 (A 12.29 cm2,
// i_y0 1.57 cm) on 4 m, N -3 T, first grade (R 21,500, E 2.1e7 T/m2):
// lambda = 400 / 1.57 = 254.8, above the standard's 180 for these members;
// lambda_bar = 254.8 x sqrt(21500 / 2.1e7) = 8.152, phi = 332 / (8.152^2 x
// (51 - 8.152)) = 0.11659, sigma = 3 / (12.29e-4 x 0.11659) = 20,936 T/m2 =
// 2,094 kG/cm2, 0.97 of R: the strength holds, the slenderness fails
// ("Đạt KoĐ", where it printed "Đạt Đạt" against 400).
TEST(TrussCalculator, BoltedSingleAnglesOfSpaceStructuresArePressedToOneHundredEighty) {
  TablesInFolder t;
  TrussCalculatorInput in = TrussInput(t.tables, 1, kSteelCheck);
  const TrussSectionLists lists = TrussListsFor(1, t.tables);
  const auto row = std::find(lists.Sections.begin(), lists.Sections.end(), "80x8");
  ASSERT_NE(row, lists.Sections.end());
  in.SectionChoice = static_cast<int>(row - lists.Sections.begin());
  in.Category = 4;
  in.Limit = TrussLimitText(4, {});  // what the disabled edit shows
  EXPECT_EQ(in.Limit, "180");
  in.Length = "4";
  in.N = "-3";
  KSection s;
  std::string path;
  ASSERT_TRUE(RunTrussCalculator(in, s, t.Context(), t.folder().string(), path));
  EXPECT_NEAR(s.LAMMAX, 254.8, 0.05);
  EXPECT_NEAR(s.SIGMA, 20936, 3);
  EXPECT_EQ(s.OKSTRENGTH, 1);
  EXPECT_EQ(s.OKSLENDER, 0);
  std::string text;
  ASSERT_TRUE(ReadFileText(path, text));
  const std::vector<std::string> f = TrussResultFields(text);
  ASSERT_EQ(f.size(), 8u) << text;
  EXPECT_EQ(f[1], "2094");
  EXPECT_EQ(f[4], "255");
  EXPECT_EQ(f[5], "0.97");
  EXPECT_EQ(f[6], "Đạt");
  EXPECT_EQ(f[7], "KoĐ");
}

// Every category over slenderness 50 to 400, pressed and pulled, for each
// section kind: the slenderness verdict is the standard's limit of the
// category, worked here as the table of the standard gives it - pressed:
// chords and support members 120, plane truss members 150, welded single
// angles of space structures 150, bolted ones 180, top chords unbraced in
// erection 200 (the standard's 220, held stricter), bracing 150 (its 200,
// held stricter), others the typed limit; pulled: 400, 400, 400, 350, 350,
// 300 and the typed limit. Lengths are typed as engineers type them ("3,3").
// No pressed member past its limit passes; none within it is refused.
TEST(TrussCalculator, EveryCategoryHoldsItsMembersToTheStandardsLimitsSweep) {
  TablesInFolder t;
  const double pressedLimit[] = {0, 120, 150, 150, 180, 200, 150, 175};
  const double pulledLimit[] = {0, 400, 400, 400, 350, 350, 300, 175};
  // Sampled: each side of every limit the table holds, and both ends.
  const double targets[] = {50, 121, 149, 151, 179, 181, 201, 301, 349, 399};
  int pressedPast = 0, checked = 0;
  // Sampled kinds: single and double, equal and unequal angles, a channel, a
  // pipe and a typed section.
  const int kinds[] = {1, 4, 5, 7, 9};
  for (int kind : kinds) {
    TrussCalculatorInput base = TrussInput(t.tables, kind, kSteelCheck);
    if (kind == 9) base.SectionText = "50", base.SecondText = "200";  // A 50 cm2, I 200 cm4: i 2 cm
    // The slenderness a metre of this member has: lambda grows with the
    // length, both factors being 1. The single equal angle's is worked by
    // hand: 1L50x5 (row 17) has i_y0 0.98 cm, 100 / 0.98 = 102.04; the
    // general section's 100 / 2 = 50.
    base.Length = "1";
    base.N = "-0,1";
    KSection probe;
    std::string path;
    ASSERT_TRUE(RunTrussCalculator(base, probe, t.Context(), t.folder().string(), path)) << kind;
    double perMetre = probe.LAMMAX;
    if (kind == 1) {
      EXPECT_NEAR(perMetre, 100 / 0.98, 0.05);
    }
    if (kind == 9) {
      EXPECT_NEAR(perMetre, 50, 1e-3);
    }
    for (int category = 1; category <= kTrussCategoryCount; ++category) {
      for (double target : targets) {
        for (const char* n : {"-0,1", "0,1"}) {
          TrussCalculatorInput in = base;
          in.Category = category;
          in.Limit = category == kTrussCategoryCount ? "175" : TrussLimitText(category, {});
          char length[32];
          std::snprintf(length, sizeof length, "%.4f", target / perMetre);
          in.Length = length;
          std::replace(in.Length.begin(), in.Length.end(), '.', ',');
          in.N = n;
          const bool pressed = n[0] == '-';
          KSection s;
          SCOPED_TRACE("kind " + std::to_string(kind) + ", category " + std::to_string(category) + ", L " +
                       in.Length + ", N " + n);
          ASSERT_TRUE(RunTrussCalculator(in, s, t.Context(), t.folder().string(), path));
          ASSERT_NEAR(s.LAMMAX, target, 0.05);
          const double limit = pressed ? pressedLimit[category] : pulledLimit[category];
          const bool within = s.LAMMAX <= limit;
          EXPECT_EQ(s.OKSLENDER, within ? 1 : 0);
          std::string text;
          ASSERT_TRUE(ReadFileText(path, text));
          const std::vector<std::string> f = TrussResultFields(text);
          ASSERT_FALSE(f.empty()) << text;
          EXPECT_EQ(f.back(), within ? "Đạt" : "KoĐ");
          if (pressed && !within && s.OKSLENDER) ++pressedPast;
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(pressedPast, 0);
  EXPECT_EQ(checked, 5 * kTrussCategoryCount * 10 * 2);
}

TEST(TrussCalculator, ZeroSizesAreRefusedAtTheirList) {
  TablesInFolder t;
  TrussCalculatorInput in = TrussInput(t.tables, 9, kSteelCheck);
  in.SectionText = "0";
  in.SecondText = "100";
  KSection s;
  EXPECT_EQ(ReadTrussInputs(in, s, t.tables), TrussField::Section);
  in.SectionText = "12";
  EXPECT_EQ(ReadTrussInputs(in, s, t.tables), TrussField::None);
  EXPECT_FLOAT_EQ(s.Area, 12e-4f);
  EXPECT_FLOAT_EQ(s.InertiaMajor, 100e-8f);
}


// The moment of the overall stability check is the section's moment unless
// another is typed: welded 400 x 200 x 12 x 8 on 6 m, N 5 T, Mx 20 T.m
// passed at sigma_y 1,590 with Mo left at 0.00. Worked from the plates and
// the standard's rule from mx 10 on: A = 0.007808, IX = (0.2 x 0.4^3 - 0.192
// x 0.376^3) / 12, IY = 2 x 0.012 x 0.2^3 / 12 + 0.376 x 0.008^3 / 12; mx =
// 20 / 5 x A / WX = 28.9; phi_y of lambda_y = 6 / iy (middle formula); phi_b
// about 6 m and H; c = 1 / (1 + mx phi_y / phi_b); sigma_y = N / (c phi_y A),
// above R 22,000.
TEST(ISectionCalculator, TheOverallStabilityMomentIsTheSectionsMomentUnlessTyped) {
  TablesInFolder t;
  const double R = 22000, E = 2.1e7, re = R / E;
  const double H = 0.4, B = 0.2, tf = 0.012, tw = 0.008, L = 6, N = 5, M = 20;
  const double hw = H - 2 * tf, A = 2 * B * tf + hw * tw;
  const double IX = (B * H * H * H - (B - tw) * hw * hw * hw) / 12, IY = 2 * tf * B * B * B / 12 + hw * tw * tw * tw / 12;
  const double mx = M / N * A / (2 * IX / H);
  ASSERT_GT(mx, 10);
  const double lb = L / std::sqrt(IY / A) * std::sqrt(re);
  ASSERT_TRUE(lb > 2.5 && lb <= 4.5);
  const double phiY = 1.47 - 13 * re - (0.371 - 27.3 * re) * lb + (0.0275 - 5.53 * re) * lb * lb;
  const double ab = 8 * std::pow(L * tf / (H * B), 2) * (1 + tw * tw * tw * (H - tf) / 2 / (B * tf * tf * tf));
  ASSERT_LT(ab, 40);
  const double phi1 = (2.25 + 0.07 * ab) * (IY / IX) * (H / L) * (H / L) * (E / R);
  const double phiB = phi1 <= 0.85 ? phi1 : std::min(1.0, 0.68 + 0.21 * phi1);
  const double sigmaY = N / (phiY * A) * (1 + mx * phiY / phiB);
  ASSERT_GT(sigmaY, R);
  for (std::string typed : {"", "20", " 20.00"}) {
    ISectionCalculatorInput in = IInput(t.tables, kSteelColumn, kSteelCheck, kShapeNonPrismatic);
    ASSERT_EQ(in.Mo, "") << "the dialog's default";
    in.Length = "6";
    in.N = "5";
    in.Mx = "20";
    in.Mo = typed;
    in.H = "0.4", in.B = "0.2", in.Dtc = "0.012", in.Dtb = "0.008";
    KSection s;
    SteelContext c = t.Context();
    std::string path;
    ASSERT_TRUE(RunISectionCalculator(in, s, c, t.folder().string(), path)) << typed;
    EXPECT_FLOAT_EQ(s.MS, 20) << typed;
    EXPECT_NEAR(s.SIGY, sigmaY, 1e-4 * sigmaY) << typed;
    EXPECT_EQ(s.OKSTABILITY, 0) << typed;
    EXPECT_EQ(s.PASS, 0) << typed;
  }
  // A moment typed apart is the engineer's own.
  ISectionCalculatorInput in = IInput(t.tables, kSteelColumn, kSteelCheck, kShapeNonPrismatic);
  in.Length = "6", in.N = "5", in.Mx = "20", in.Mo = "0";
  in.H = "0.4", in.B = "0.2", in.Dtc = "0.012", in.Dtb = "0.008";
  KSection s;
  SteelContext c = t.Context();
  ASSERT_EQ(ReadISectionInputs(in, s, c), IField::None);
  EXPECT_FLOAT_EQ(s.MS, 0);
}

}  // namespace
}  // namespace zeb
