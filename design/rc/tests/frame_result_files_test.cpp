#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combination/tests/report_golden.h"
#include "core/files.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/text.h"
#include "design/rc/frame_result_files.h"
#include "rc_test_support.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using combinationtest::ExpectGolden;
using combinationtest::ReadText;
using combinationtest::TempFolder;
using rc_test::UnitSystem;

// Lengths and forces of the fixtures are given in m and T and stored in the
// model's units: `len` and `force` units per m and per T.
struct Units {
  int lengthUnit = 1, forceUnit = 1;
  double len = 1, force = 1;
};
Units UnitsOf(const UnitSystem& u) { return {u.lengthUnit, u.forceUnit, u.perCm * 100, u.perKg * 1000}; }

KSection Rect(double b, double h, const Units& u) {
  KSection s;
  s.Shape = kShapeRectangle;
  s.Width = float(b * u.len);
  s.Depth = float(h * u.len);
  return s;
}

KSection Round(double d, const Units& u) {
  KSection s;
  s.Shape = kShapeRound;
  s.OuterDiameter = float(d * u.len);
  return s;
}

// A designed element: every result list sized stations + 1, the usual
// design data (covers 30 mm, grade or class 3, AII bars, two AI legs of 6).
Kpt Element(std::uint32_t number, std::uint8_t kind, const KSection& section, const std::vector<double>& positionsM,
            const Units& u) {
  Kpt e;
  e.Number = number;
  e.MemberKind = kind;
  e.DesignKind = kDesignConcrete;
  e.CoverA1 = e.CoverA2 = float(0.03 * u.len);
  e.StirrupDiameter = 6;
  e.MainSteelGroup = 2;
  e.StirrupSteelGroup = 1;
  e.ConcreteGrade = 3;
  e.StirrupLegs = 2;
  e.BarArrangement = 1;
  const std::size_t n = positionsM.size();
  e.StationCount = std::uint8_t(n);
  e.Sections.assign(n + 1, section);
  e.Positions.assign(n + 1, 0);
  for (std::size_t k = 1; k <= n; ++k) e.Positions[k] = float(positionsM[k - 1] * u.len);
  e.Length = e.Positions[n];
  KRcResults& r = e.RcResults;
  for (auto* list : {&r.StationResults, &r.StationResults2}) list->assign(n + 1, {});
  for (auto* list : {&r.StirrupSpacing, &r.StirrupSpacing2, &r.GoverningMomentA1, &r.GoverningMomentA2,
                     &r.GoverningShear, &r.GoverningAxialA1, &r.GoverningAxialA2, &r.GoverningMoment2A1,
                     &r.GoverningMoment2A2, &r.GoverningAxial2A1, &r.GoverningAxial2A2, &r.GoverningShear2})
    list->assign(n + 1, 0.0f);
  return e;
}

// Sets the governing forces of plane 2 (or 3) at station k from T.m and T.
void SetForces(Kpt& e, std::size_t k, const Units& u, double m1, double m2, double n1, double n2, double v,
               bool plane3 = false) {
  KRcResults& r = e.RcResults;
  const double mf = u.len * u.force;
  (plane3 ? r.GoverningMoment2A1 : r.GoverningMomentA1)[k] = float(m1 * mf);
  (plane3 ? r.GoverningMoment2A2 : r.GoverningMomentA2)[k] = float(m2 * mf);
  (plane3 ? r.GoverningAxial2A1 : r.GoverningAxialA1)[k] = float(n1 * u.force);
  (plane3 ? r.GoverningAxial2A2 : r.GoverningAxialA2)[k] = float(n2 * u.force);
  (plane3 ? r.GoverningShear2 : r.GoverningShear)[k] = float(v * u.force);
}

StationDesignResult Beam(float asA1, float ratioA1, float asA2, float ratioA2, float limit = 20) {
  StationDesignResult s;
  s.AsA1 = asA1;
  s.RatioA1 = ratioA1;
  s.AsA2 = asA2;
  s.RatioA2 = ratioA2;
  s.AsLimA1 = s.AsLimA2 = limit;
  return s;
}

StationDesignResult Column(float as1, float ratio1, float as2, float ratio2) {
  StationDesignResult s;
  s.ColAsA1 = as1;
  s.ColRatioA1 = ratio1;
  s.ColAsA2 = as2;
  s.ColRatioA2 = ratio2;
  return s;
}

StationDesignResult Total(float as, float ratio) {
  StationDesignResult s;
  s.AsTotal = as;
  s.RatioTotal = ratio;
  return s;
}

// The plane frame: beams 1 (five stations over 6 m) and 2 (T, two
// stations), columns 3 (symmetric), 14 (asymmetric) and 5 (round), truss
// members 6 (tension) and 7 (round, compression), and three elements no
// table shows: 8 without design data, 9 a round beam and 10 a column
// without stations. Station values that no row prints are 99, so that a
// row of the wrong station shows.
Model PlaneFrame(const Units& u, int code = kCode5574) {
  Model m;
  m.LengthUnit = std::uint8_t(u.lengthUnit);
  m.ForceUnit = std::uint8_t(u.forceUnit);
  m.ProblemKind = kProblemPlane;
  m.DesignCode = std::uint8_t(code);

  Kpt b1 = Element(1, kMemberBeam, Rect(0.22, 0.5, u), {0, 1.5, 3, 4.5, 6}, u);
  KRcResults& r1 = b1.RcResults;
  r1.StationResults[1] = Beam(2.26f, 0.0022f, 6.28f, 0.0061f);
  r1.StationResults[2] = Beam(99, 0.99f, 99, 0.99f);
  r1.StationResults[3] = Beam(5.09f, 0.005f, 0, 0);
  r1.StationResults[4] = Beam(99, 0.99f, 99, 0.99f);
  r1.StationResults[5] = Beam(2.26f, 0.0022f, 7.6f, 0.0074f, 7.5f);  // top steel over the limit: "*"
  r1.StirrupSpacing = {0, 15, 99, 20, 99, 0};  // cm; the middle one is wider than at the start: blank
  SetForces(b1, 1, u, 0, -8.5, 0, 0, 7.25);
  SetForces(b1, 2, u, 99, 99, 0, 0, 99);
  SetForces(b1, 3, u, 6.4, 0, 0, 0, 0.3);
  SetForces(b1, 4, u, 99, 99, 0, 0, 99);
  SetForces(b1, 5, u, 0, -10.25, 0, 0, -8.1);
  m.AppendElement(b1);

  KSection tee = Rect(0.2, 0.4, u);
  tee.Shape = kShapeT;
  tee.TopFlangeWidth = float(0.6 * u.len);
  tee.TopFlangeThickness = float(0.08 * u.len);
  Kpt b2 = Element(2, kMemberBeam, tee, {0, 4}, u);
  b2.RcResults->StationResults[1] = Beam(3.08f, 0.0042f, 4.02f, 0.0055f);
  b2.RcResults->StationResults[2] = Beam(1.57f, 0.0021f, 0, 0);
  b2.RcResults->StirrupSpacing = {0, 12.5f, 10};
  SetForces(b2, 1, u, 2.6, -3.4, 0, 0, 4.4);
  SetForces(b2, 2, u, 1.2, 0, 0, 0, -2.05);
  m.AppendElement(b2);

  Kpt c3 = Element(3, kMemberColumn, Rect(0.3, 0.4, u), {0, 1.65, 3.3}, u);
  c3.CoverA1 = c3.CoverA2 = float(0.04 * u.len);
  for (KSection& s : c3.Sections) s.LAMX = 38.46f;
  c3.RcResults->StationResults[1] = Column(4.02f, 0.0036f, 4.02f, 0.0036f);
  // Every station is designed; the middle asks no more steel and no closer
  // ties than the ends, so it is not shown.
  c3.RcResults->StationResults[2] = Column(4.02f, 0.0036f, 4.02f, 0.0036f);
  c3.RcResults->StationResults[3] = Column(28.5f, 0.025f, 22.8f, 0.02f);  // 4.5 % in all: "*"
  c3.RcResults->StirrupSpacing = {0, 0, 99, 20};  // no spacing at the foot: "?"
  SetForces(c3, 1, u, 12.6, 0, -85.3, 0, 3.2);
  SetForces(c3, 2, u, 99, 99, 99, 99, 99);
  SetForces(c3, 3, u, -9.75, 0, -80.1, 0, 3.2);
  m.AppendElement(c3);

  Kpt c14 = c3;  // asymmetric steel: both governing values of each face pair
  c14.Number = 14;
  c14.BarArrangement = 2;
  SetForces(c14, 1, u, 12.6, -7.6, -85.3, -60.4, 3.2);
  SetForces(c14, 3, u, -9.75, 4.2, -80.1, -61.7, 3.2);
  m.AppendElement(c14);

  Kpt c5 = Element(5, kMemberColumn, Round(0.4, u), {0, 3.3}, u);
  c5.CoverA1 = float(0.04 * u.len);
  for (KSection& s : c5.Sections) s.LAMX = 24.7f;
  c5.RcResults->StationResults[1] = Total(12.57f, 0.01f);
  c5.RcResults->StationResults[2] = Total(56.55f, 0.045f);  // over 4 %: "*"
  c5.RcResults->StirrupSpacing = {0, 25, 25};
  SetForces(c5, 1, u, 4.35, -1.1, -120.6, -90.2, 1.15);
  SetForces(c5, 2, u, -3.9, 1.0, -118.2, -88.8, 1.15);
  m.AppendElement(c5);

  Kpt t6 = Element(6, kMemberTruss, Rect(0.2, 0.2, u), {0, 2.5}, u);
  for (KSection& s : t6.Sections) s.LAMX = 60.2f;
  t6.RcResults->StationResults[1] = t6.RcResults->StationResults[2] = Column(3.14f, 0.0079f, 3.14f, 0.0079f);
  t6.RcResults->StirrupSpacing = {0, 0, 0};
  SetForces(t6, 1, u, 0, 0, 25.0, 0, 0);  // no bending, no shear: blank
  SetForces(t6, 2, u, 0.15, 0, 25.0, 0, 0.06);
  m.AppendElement(t6);

  Kpt t7 = Element(7, kMemberTruss, Round(0.25, u), {0, 2.5}, u);
  for (KSection& s : t7.Sections) s.LAMX = 40.0f;
  t7.RcResults->StationResults[1] = t7.RcResults->StationResults[2] = Total(4.91f, 0.01f);
  t7.RcResults->StirrupSpacing = {0, 15, 15};
  SetForces(t7, 1, u, 0, 0, -30.0, 0, 0);
  SetForces(t7, 2, u, 0, 0, -30.0, 0, 0);
  m.AppendElement(t7);

  Kpt none = b2;
  none.Number = 8;
  none.DesignKind = kDesignNone;
  m.AppendElement(none);
  Kpt roundBeam = Element(9, kMemberBeam, Round(0.3, u), {0, 3}, u);
  m.AppendElement(roundBeam);
  Kpt noStations = Element(10, kMemberColumn, Rect(0.3, 0.3, u), {}, u);
  m.AppendElement(noStations);
  return m;
}

// Writes one kind into the folder and reads it back.
std::string Written(const Model& m, int kind, const TempFolder& folder) {
  const fs::path path = folder.path() / ("frame" + std::to_string(kind) + ".txt");
  EXPECT_TRUE(WriteBarDesignResults(m, kind, path));
  return ReadText(path);
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

// The lines after the header (4 lines) and the table's title and headings
// (4 lines).
std::vector<std::string> Body(const std::string& text) {
  std::vector<std::string> lines = LinesOf(text);
  return std::vector<std::string>(lines.begin() + std::min<std::size_t>(8, lines.size()), lines.end());
}

const Units kMT{};

// Each file names the code its table was designed with: under codes 3 and
// 5 the beams and truss members by the Vietnamese standard, the columns by
// BS 8110, and the summary, holding both, names both.
TEST(FrameResultFiles, HeaderNamesTheStandardEachTableWasDesignedWith) {
  TempFolder folder;
  const std::string tail = " Kết cấu Bê tông cốt thép";
  const struct {
    int code;
    int kind;
    std::string standard;
    const char* title;
  } cases[] = {
      {kCode5574, 2, "Tiêu chuẩn sử dụng: TCVN 5574-91" + tail, "Cấu kiện Dầm"},
      {kCode5574, 3, "Tiêu chuẩn sử dụng: TCVN 5574-91" + tail, nullptr},
      {kCode356, 2, "Tiêu chuẩn sử dụng: TCVN 356-2005" + tail, "Cấu kiện Dầm"},
      {kCode5574Bs8110, 2, "Tiêu chuẩn sử dụng: TCVN 5574-91" + tail, "Cấu kiện Dầm"},
      {kCode5574Bs8110, 4, "Tiêu chuẩn sử dụng: TCVN 5574-91" + tail, nullptr},
      {kCode5574Bs8110, 3, "Tiêu chuẩn sử dụng: BS8110" + tail, nullptr},
      {kCode5574Bs8110, 1, "Tiêu chuẩn sử dụng: TCVN 5574-91, cột BS8110" + tail, "Cấu kiện Dầm"},
      {kCode356Bs8110, 2, "Tiêu chuẩn sử dụng: TCVN 356-2005" + tail, "Cấu kiện Dầm"},
      {kCode356Bs8110, 3, "Tiêu chuẩn sử dụng: BS8110" + tail, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.kind));
    Model m;
    m.DesignCode = std::uint8_t(c.code);
    const std::vector<std::string> lines = LinesOf(Written(m, c.kind, folder));
    ASSERT_GE(lines.size(), 5u);
    // 41 characters right-aligned in 65; the standard in 80; the dashes
    // (33) in 65; widths in characters, not bytes.
    EXPECT_EQ(lines[0], std::string(24, ' ') + "       Kết quả thiết kế kiểm tra cốt thép");
    EXPECT_EQ(lines[1], std::string(80 - CharCount(c.standard), ' ') + c.standard);
    EXPECT_EQ(CharCount(lines[1]), 80u);
    EXPECT_EQ(lines[2], std::string(32, ' ') + "       -----------------         ");
    EXPECT_EQ(lines[3], "");
    if (c.title != nullptr) {
      EXPECT_EQ(lines[4], c.title);
    }
  }
}

TEST(FrameResultFiles, BeamRowsAreTheFirstTheMiddleAndTheLastStation) {
  TempFolder folder;
  const std::vector<std::string> body = Body(Written(PlaneFrame(kMT), 2, folder));
  const std::vector<std::string> expected = {
      "   1 ----- TD=CN;KT=220,500;a=30,30;BT=M250;THD=AII;TĐ=AI,2,6",
      // 0.0022 x 100 = 0.22 %; spacing 15 cm = 150 mm; no positive moment:
      // blank; M- -8.5 T.m; Q 7.25 T.
      "      0.00   2.26    0.22   6.28    0.61    150.00                     -8.50        7.25",
      // Station 3 lies at 3.00 = 6.00 / 2. Its spacing (20 cm) is wider
      // than at the start: blank; a second moment of 0 prints.
      "      3.00   5.09    0.50   0.00    0.00                   6.40         0.00        0.30",
      // Top steel 7.60 > limit 7.50: "*"; spacing 0 prints at an end.
      "     *6.00   2.26    0.22   7.60    0.74      0.00                    -10.25       -8.10",
      "   2 ----- TD=T;KT=200,400,600,80;a=30,30;BT=M250;THD=AII;TĐ=AI,2,6",
      // Two stations: the middle one is the later of the tie, the last.
      "      0.00   3.08    0.42   4.02    0.55    125.00         2.60        -3.40        4.40",
      "      4.00   1.57    0.21   0.00    0.00    100.00         1.20         0.00       -2.05",
  };
  EXPECT_EQ(body, expected);
}

TEST(FrameResultFiles, MiddleSpacingShowsOnlyWhereCloserThanAtTheStart) {
  TempFolder folder;
  const struct {
    float first, middle;
    const char* shown;
  } cases[] = {
      {15, 10, "100.00"},  // closer: shown
      {15, 15, ""},        // equal: blank
      {15, 0, ""},         // 0 (section too small) inside: blank
      {0, 10, ""},         // nothing is smaller than 0
  };
  for (const auto& c : cases) {
    Model m = PlaneFrame(kMT);
    m.Elements[1].RcResults->StirrupSpacing[1] = c.first;
    m.Elements[1].RcResults->StirrupSpacing[3] = c.middle;
    const std::string middleRow = Body(Written(m, 2, folder))[2];
    EXPECT_EQ(middleRow.substr(40, 10), std::string(10 - std::string(c.shown).size(), ' ') + c.shown)
        << c.first << " " << c.middle;
  }
}

TEST(FrameResultFiles, BeamMomentColumnsAreBlankAroundAFewTenThousandths) {
  TempFolder folder;
  // The first moment prints from 0.0001 up, the second up to 0.0001; the
  // stored values are compared (T and m here).
  const struct {
    float m1, m2;
    const char* first;
    const char* second;
  } cases[] = {
      {0.00005f, 0.00005f, "", "0.00"},
      {0.0002f, 0.0002f, "0.00", ""},
      {-0.0002f, -0.0002f, "", "-0.00"},
      {1.234f, -0.5f, "1.23", "-0.50"},
  };
  for (const auto& c : cases) {
    Model m = PlaneFrame(kMT);
    m.Elements[1].RcResults->GoverningMomentA1[1] = c.m1;
    m.Elements[1].RcResults->GoverningMomentA2[1] = c.m2;
    const std::string row = Body(Written(m, 2, folder))[1];
    EXPECT_EQ(row.substr(50, 13), std::string(13 - std::string(c.first).size(), ' ') + c.first) << c.m1;
    EXPECT_EQ(row.substr(63, 13), std::string(13 - std::string(c.second).size(), ' ') + c.second) << c.m2;
  }
}

TEST(FrameResultFiles, ColumnRowsOfSymmetricAsymmetricAndRoundSections) {
  TempFolder folder;
  const std::vector<std::string> body = Body(Written(PlaneFrame(kMT), 3, folder));
  const std::vector<std::string> expected = {
      // Covers 40 mm; slenderness 38.46 whole.
      "   3 ----- TD=CN;KT=300,400;a=40,40;BT=M250;THD=AII;TĐ=AI,2,6;ĐM=38",
      // Spacing 0: "?"; M 12.6 T.m, N -85.3 T, Q 3.2 T.
      "      0.00   4.02    0.36   4.02    0.36         ?        12.60      -85.30        3.20",
      // 2.5 % + 2.0 % = 4.5 % > 4 %: "*".
      "     *3.30  28.50    2.50  22.80    2.00    200.00        -9.75      -80.10        3.20",
      // Asymmetric: the pairs whole, 12.6 -> 13, -7.6 -> -8, -85.3 -> -85,
      // -60.4 -> -60.
      "   14 ----- TD=CN;KT=300,400;a=40,40;BT=M250;THD=AII;TĐ=AI,2,6;ĐM=38",
      "      0.00   4.02    0.36   4.02    0.36         ?        13/-8     -85/-60        3.20",
      "     *3.30  28.50    2.50  22.80    2.00    200.00        -10/4     -80/-62        3.20",
      // Round: one cover, the total steel, the pairs never.
      "   5 ----- TD=Tròn;KT=400;a=40;BT=M250;THD=AII;TĐ=AI,2,6;ĐM=25",
      "      0.00  12.57    1.00                   250.00         4.35     -120.60        1.15",
      "     *3.30  56.55    4.50                   250.00        -3.90     -118.20        1.15",
      "   Thép phân bố đều theo chu vi.",
  };
  EXPECT_EQ(body, expected);
}

TEST(FrameResultFiles, TrussRowsPutTheAxialForceFirstWithoutTheThreeBlanks) {
  TempFolder folder;
  const std::vector<std::string> body = Body(Written(PlaneFrame(kMT), 4, folder));
  const std::vector<std::string> expected = {
      "6 ----- TD=CN;KT=200,200;a=30,30;BT=M250;THD=AII;TĐ=AI,2,6;ĐM=60",
      // No bending and no shear: blank; spacing 0: "?".
      "      0.00   3.14    0.79   3.14    0.79         ?        25.00                        ",
      "      2.50   3.14    0.79   3.14    0.79         ?        25.00        0.15        0.06",
      "7 ----- TD=Tròn;KT=250;a=30;BT=M250;THD=AII;TĐ=AI,2,6;ĐM=40",
      // A round member keeps its zeros.
      "      0.00   4.91    1.00                   150.00       -30.00        0.00        0.00",
      "      2.50   4.91    1.00                   150.00       -30.00        0.00        0.00",
      "   Thép phân bố đều theo chu vi.",
  };
  EXPECT_EQ(body, expected);
}

TEST(FrameResultFiles, TrussMembersOfAsymmetricSteelShowThePairsAndAllForces) {
  TempFolder folder;
  Model m = PlaneFrame(kMT);
  Kpt& t = m.Elements[6];
  t.BarArrangement = 2;
  SetForces(t, 1, kMT, 0.4, -0.6, 25.4, -3.6, 0);
  const std::string row = Body(Written(m, 4, folder))[1];
  // Axial 25.4 / -3.6 -> "25/-4"; moment 0.4 / -0.6 -> "0/-1"; the shear
  // prints even at 0.
  EXPECT_EQ(row, "      0.00   3.14    0.79   3.14    0.79         ?        25/-4        0/-1        0.00");
}

TEST(FrameResultFiles, Bs8110CodesWriteTheTotalSteelOfEverySection) {
  TempFolder folder;
  for (int code : {kCode5574Bs8110, kCode356Bs8110}) {
    Model m = PlaneFrame(kMT, code);
    m.Elements[3].RcResults->StationResults[1] = Total(9.82f, 0.0082f);
    // A BS 8110 station holds a total and no faces; the middle asks no more
    // than the ends.
    m.Elements[3].RcResults->StationResults[2] = Total(9.82f, 0.0082f);
    m.Elements[3].RcResults->StationResults[3] = Total(73.6f, 0.0613f);  // over 6 %: "*"
    const std::vector<std::string> lines = LinesOf(Written(m, 3, folder));
    EXPECT_EQ(lines[5], "Cấu  Khoảng  Fa     Hàm     Khoảng         Mô men     Mô men     Lực dọc     Lực cắt");
    const std::string grade = code == kCode5574Bs8110 ? "M250" : "B7.5";
    const std::vector<std::string> first(lines.begin() + 8, lines.begin() + 12);
    const std::vector<std::string> expected = {
        "   3 ----- TD=CN;KT=300,400;a=40,40;BT=" + grade + ";THD=AII;TĐ=AI,2,6;ĐM=38",
        // M 12.6 (1-2), 0 (1-3), N -85.3, Q 3.2 in 11.
        "      0.00   9.82    0.82         ?        12.60        0.00      -85.30       3.20",
        "     *3.30  73.60    6.13    200.00        -9.75        0.00      -80.10       3.20",
        "   Thép phân bố đều theo chu vi.",
    };
    EXPECT_EQ(first, expected) << code;

    const std::vector<std::string> truss = LinesOf(Written(m, 4, folder));
    EXPECT_EQ(truss[5], "Cấu  Khoảng  Fa     Hàm     Khoảng         Lực dọc    Mô men     Mô men     Lực cắt");
    // Class B7.5 keeps a trailing blank in the truss table.
    EXPECT_EQ(truss[8], "6 ----- TD=CN;KT=200,200;a=30,30;BT=" + grade + (code == kCode356Bs8110 ? " " : "") +
                            ";THD=AII;TĐ=AI,2,6;ĐM=60");
    // The fixture gives the truss member faces but no total: a station with
    // no steel is one the design refused (a designed one holds at least its
    // minimum), marked as a failing one is.
    EXPECT_EQ(truss[10], "     *2.50   0.00    0.00         ?        25.00        0.15        0.00       0.06");
    EXPECT_EQ(truss[11], "   Thép phân bố đều theo chu vi.");
  }
}

TEST(FrameResultFiles, ConcreteNamesFollowTheCodeAndAnUnknownIndexWritesNone) {
  const struct {
    int code, index;
    const char* beam;
    const char* truss;
  } cases[] = {
      {kCode5574, 1, ";BT=M150", ";BT=M150"},     {kCode5574, 8, ";BT=M600", ";BT=M600"},
      {kCode5574, 9, "", ""},                     {kCode5574Bs8110, 4, ";BT=M300", ";BT=M300"},
      {kCode356, 1, ";BT=B3.5", ";BT=B3.5 "},     {kCode356, 3, ";BT=B7.5", ";BT=B7.5 "},
      {kCode356, 4, ";BT=B10.0", ";BT=B10.0"},    {kCode356Bs8110, 15, ";BT=B60.0", ";BT=B60.0"},
      {kCode356, 16, "", ""},                     {kCode356, 0, "", ""},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    Model m = PlaneFrame(kMT, c.code);
    m.Elements[1].ConcreteGrade = std::uint8_t(c.index);
    m.Elements[6].ConcreteGrade = std::uint8_t(c.index);
    EXPECT_EQ(Body(Written(m, 2, folder))[0],
              "   1 ----- TD=CN;KT=220,500;a=30,30" + std::string(c.beam) + ";THD=AII;TĐ=AI,2,6")
        << c.code << " " << c.index;
    EXPECT_EQ(Body(Written(m, 4, folder))[0],
              "6 ----- TD=CN;KT=200,200;a=30,30" + std::string(c.truss) + ";THD=AII;TĐ=AI,2,6;ĐM=60")
        << c.code << " " << c.index;
  }
}

TEST(FrameResultFiles, AWiderValueWidensItsColumnAndIsNeverCut) {
  TempFolder folder;
  Model m = PlaneFrame(kMT);
  m.Elements[1].Number = 123456789;
  m.Elements[1].RcResults->GoverningMomentA2[1] = -12345678901.0f;  // 14 characters with the sign
  const std::vector<std::string> body = Body(Written(m, 2, folder));
  EXPECT_TRUE(body[0].starts_with("   123456789 ----- TD=CN")) << body[0];
  EXPECT_EQ(body[1],
            "      0.00   2.26    0.22   6.28    0.61    150.00             -12345678848.00        7.25");
}

TEST(FrameResultFiles, StoreyModelsNameTheStoreyAndTheLabel) {
  TempFolder folder;
  Model m = PlaneFrame(kMT);
  m.SourceProgram = kSourceEtabs;
  KTange storey;
  storey.Name = "STORY2";
  storey.Parts.resize(3);
  storey.Parts[2].Label = "B12";
  m.Storeys = {KTange{}, storey};
  m.Elements[1].StoreyIndex = 1;
  m.Elements[1].PartIndex = 2;
  EXPECT_EQ(Body(Written(m, 2, folder))[0],
            "   1 ----- (STORY2  B12 )TD=CN;KT=220,500;a=30,30;BT=M250;THD=AII;TĐ=AI,2,6");
  // An element the storey table does not name keeps the brackets empty.
  EXPECT_EQ(Body(Written(m, 2, folder))[4],
            "   2 ----- (   )TD=T;KT=200,400,600,80;a=30,30;BT=M250;THD=AII;TĐ=AI,2,6");
}

// The same frame in m/T, cm/kG and mm/kN prints the same values: only the
// station positions stay in the model's length unit.
TEST(FrameResultFiles, EveryUnitSystemPrintsTheSameValues) {
  TempFolder folder;
  for (int kind : {2, 3, 4}) {
    const std::vector<std::string> reference = LinesOf(Written(PlaneFrame(kMT), kind, folder));
    for (const UnitSystem& u : rc_test::kUnitSystems) {
      const Units units = UnitsOf(u);
      const std::vector<std::string> lines = LinesOf(Written(PlaneFrame(units), kind, folder));
      ASSERT_EQ(lines.size(), reference.size()) << u.name;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool row = lines[i].size() > 10 && lines[i][9] >= '0' && lines[i][9] <= '9' &&
                         lines[i].find("-----") == std::string::npos;
        if (row) {
          EXPECT_EQ(lines[i].substr(10), reference[i].substr(10)) << u.name << " kind " << kind;
        } else {
          EXPECT_EQ(lines[i], reference[i]) << u.name << " kind " << kind;
        }
      }
    }
  }
  // And the positions do follow the unit: station 3 of beam 1 at 3 m.
  EXPECT_EQ(Body(Written(PlaneFrame(UnitsOf(rc_test::kUnitSystems[2])), 2, folder))[2].substr(0, 10),
            "   3000.00");
}

// The space frame of a storey-table model under TCXDVN 356: column 21
// (rectangular, both planes), box beam 22, I beam 23, round column 24 and
// truss member 25 (asymmetric steel, class B5).
Model SpaceFrame() {
  const Units u = kMT;
  Model m;
  m.LengthUnit = 1;
  m.ForceUnit = 1;
  m.ProblemKind = kProblemSpace;
  m.DesignCode = kCode356;
  m.SourceProgram = kSourceEtabs;
  KTange storey;
  storey.Name = "STORY1";
  storey.Parts.resize(6);
  const char* labels[] = {"", "C1", "B1", "B2", "C2", "D1"};
  for (int i = 1; i <= 5; ++i) storey.Parts[i].Label = labels[i];
  m.Storeys = {KTange{}, storey};

  Kpt c = Element(21, kMemberColumn, Rect(0.4, 0.6, u), {0, 1.8, 3.6}, u);
  c.ConcreteGrade = 7;  // B20
  for (KSection& s : c.Sections) s.LAMX = 17.32f;
  KRcResults& r = c.RcResults;
  r.StationResults[1] = Column(4.02f, 0.0034f, 3.08f, 0.0026f);
  r.StationResults2[1] = Column(5.09f, 0.0042f, 5.09f, 0.0042f);
  r.StationResults[3] = Column(24.0f, 0.02f, 24.0f, 0.02f);
  r.StationResults2[3] = Column(26.0f, 0.0215f, 24.0f, 0.0199f);  // 4.14 % in plane 3: "*" in the totals
  r.StationResults[2] = r.StationResults[1];  // designed, asking no more than the ends: not shown
  r.StationResults2[2] = r.StationResults2[1];
  r.StirrupSpacing = {0, 15, 99, 0};
  r.StirrupSpacing2 = {0, 20, 99, 10};
  SetForces(c, 1, u, 10.4, 0, -120.2, 0, 4.5);
  SetForces(c, 1, u, 6.6, 0, -118.7, 0, 2.25, true);
  SetForces(c, 3, u, -11.8, 0, -110.6, 0, 4.5);
  SetForces(c, 3, u, -5.2, 0, -109.4, 0, 2.25, true);
  c.StoreyIndex = 1;
  c.PartIndex = 1;
  m.AppendElement(c);

  KSection box = Rect(0.6, 0.8, u);
  box.Shape = kShapeBox;
  box.BoxWeb = float(0.12 * u.len);   // TWR
  box.BoxWeb2 = float(0.1 * u.len);   // TWL
  box.TopFlangeWidth = float(0.6 * u.len);
  box.TopFlangeThickness = float(0.15 * u.len);
  box.BottomFlangeThickness = float(0.14 * u.len);
  Kpt b = Element(22, kMemberBeam, box, {0, 2, 4, 6}, u);
  b.RcResults->StationResults[1] = Beam(3.8f, 0.0019f, 9.82f, 0.0049f);
  b.RcResults->StationResults[3] = Beam(7.6f, 0.0038f, 1.57f, 0.0008f);
  b.RcResults->StationResults[4] = Beam(3.8f, 0.0019f, 11.4f, 0.0057f);
  b.RcResults->StirrupSpacing = {0, 15, 99, 12, 15};
  SetForces(b, 1, u, 0, -22.4, 0, 0, 18.1);
  SetForces(b, 3, u, 14.9, 0, 0, 0, 6.2);
  SetForces(b, 4, u, 0, -25.6, 0, 0, -19.3);
  b.StoreyIndex = 1;
  b.PartIndex = 2;
  m.AppendElement(b);

  KSection ib = Rect(0.2, 0.7, u);
  ib.Shape = kShapeI;
  ib.TopFlangeWidth = float(0.5 * u.len);
  ib.TopFlangeThickness = float(0.12 * u.len);
  ib.BottomFlangeWidth = float(0.4 * u.len);
  ib.BottomFlangeThickness = float(0.1 * u.len);
  Kpt i = Element(23, kMemberBeam, ib, {0, 5}, u);
  i.RcResults->StationResults[1] = Beam(2.01f, 0.0016f, 6.03f, 0.0048f);
  i.RcResults->StationResults[2] = Beam(2.01f, 0.0016f, 5.09f, 0.0041f);
  i.RcResults->StirrupSpacing = {0, 20, 20};
  SetForces(i, 1, u, 0, -12.2, 0, 0, 9.9);
  SetForces(i, 2, u, 0, -10.7, 0, 0, -9.1);
  i.StoreyIndex = 1;
  i.PartIndex = 3;
  m.AppendElement(i);

  Kpt rc = Element(24, kMemberColumn, Round(0.5, u), {0, 3.6}, u);
  for (KSection& s : rc.Sections) s.LAMX = 28.8f;
  rc.RcResults->StationResults[1] = rc.RcResults->StationResults2[1] = Total(19.63f, 0.01f);
  rc.RcResults->StationResults[2] = rc.RcResults->StationResults2[2] = Total(19.63f, 0.01f);
  rc.RcResults->StirrupSpacing = rc.RcResults->StirrupSpacing2 = {0, 25, 25};
  SetForces(rc, 1, u, 7.7, 0, -150.3, 0, 2.8);
  SetForces(rc, 1, u, 3.1, 0, -150.3, 0, 1.2, true);
  SetForces(rc, 2, u, -6.9, 0, -146.8, 0, 2.8);
  SetForces(rc, 2, u, -2.7, 0, -146.8, 0, 1.2, true);
  rc.StoreyIndex = 1;
  rc.PartIndex = 4;
  m.AppendElement(rc);

  Kpt t = Element(25, kMemberTruss, Rect(0.25, 0.25, u), {0, 3}, u);
  t.ConcreteGrade = 2;  // B5.0, written with a trailing blank here
  t.BarArrangement = 2;
  for (KSection& s : t.Sections) s.LAMX = 41.57f;
  t.RcResults->StationResults[1] = t.RcResults->StationResults[2] = Column(2.26f, 0.0036f, 1.57f, 0.0025f);
  t.RcResults->StirrupSpacing = {0, 15, 15};
  SetForces(t, 1, u, 1.6, -0.7, 42.8, -5.5, 0.9);
  SetForces(t, 2, u, -1.4, 0.8, 42.8, -5.5, 0.9);
  t.StoreyIndex = 1;
  t.PartIndex = 5;
  m.AppendElement(t);
  return m;
}

TEST(FrameResultFiles, SpaceFrameLinesCheckedByHand) {
  TempFolder folder;
  const Model m = SpaceFrame();
  const std::vector<std::string> beams = Body(Written(m, 2, folder));
  // Box: TWR, TWL, H, BF, TF, TFB in mm.
  EXPECT_EQ(beams[0], "   22 ----- (STORY1  B1 )TD=Hộp;KT=120,100,800,600,150,140;a=30,30;BT=B7.5;THD=AII;TĐ=AI,2,6");
  // Middle of 0, 2, 4, 6: |2 - 3| = |4 - 3|, the later: station 3 at 4.00;
  // its spacing 12 < 15 at the start: shown.
  EXPECT_EQ(beams[2], "      4.00   7.60    0.38   1.57    0.08    120.00        14.90         0.00        6.20");
  EXPECT_EQ(beams[4], "   23 ----- (STORY1  B2 )TD=I;KT=200,700,500,120,400,100;a=30,30;BT=B7.5;THD=AII;TĐ=AI,2,6");

  // Plane 3: the sizes turned (H first), the plane-3 steel and forces.
  const std::vector<std::string> plane3 = Body(Written(m, 5, folder));
  EXPECT_EQ(plane3[0], "   21 ----- (STORY1  C1 )TD=CN;KT=600,400;a=30,30;BT=B20.0;THD=AII;TĐ=AI,2,6;ĐM=17");
  // 0.42 % each face; spacing 20 cm; M22 6.6 T.m; N -118.7 T; Q 2.25 T.
  EXPECT_EQ(plane3[1], "      0.00   5.09    0.42   5.09    0.42    200.00         6.60     -118.70        2.25");

  // Totals: plane 2 4.02 + 3.08 = 7.10 cm2, 0.34 + 0.26 = 0.60 %; plane 3
  // 10.18 cm2, 0.84 %; spacing of plane 2; M 10.4 / 6.6 -> "10/7",
  // N -120.2 / -118.7 -> "-120/-119"; Q 4.5.
  const std::vector<std::string> totals = Body(Written(m, 6, folder));
  EXPECT_EQ(totals[1], "      0.00   7.10    0.60  10.18    0.84    150.00         10/7   -120/-119        4.50");
  // Plane 3 at the top: 2.15 % + 1.99 % = 4.14 % > 4 %: "*"; plane 2's
  // spacing 0: "?"; -11.8 / -5.2 -> "-12/-5"; -110.6 / -109.4 -> "-111/-109".
  EXPECT_EQ(totals[2], "     *3.60  48.00    4.00  50.00    4.14         ?       -12/-5   -111/-109        4.50");
  // The round column: its element line alone.
  EXPECT_EQ(totals[3], "   24 ----- (STORY1  C2 )TD=Tròn;KT=500;a=30;BT=B7.5;THD=AII;TĐ=AI,2,6;ĐM=29");
  EXPECT_EQ(totals.size(), 4u);

  const std::vector<std::string> truss = Body(Written(m, 4, folder));
  EXPECT_EQ(truss[0], "25 ----- (STORY1  D1 )TD=CN;KT=250,250;a=30,30;BT=B5.0 ;THD=AII;TĐ=AI,2,6;ĐM=42");
  // Axial 42.8 / -5.5 -> "43/-6" (half away from zero); moment 1.6 / -0.7
  // -> "2/-1"; shear 0.9.
  EXPECT_EQ(truss[1], "      0.00   2.26    0.36   1.57    0.25    150.00        43/-6        2/-1        0.90");
}

TEST(FrameResultFiles, GoldenFilesOfThePlaneAndTheSpaceFrame) {
  TempFolder folder;
  const Model plane = PlaneFrame(kMT);
  const Model space = SpaceFrame();
  const char* extensions[] = {"", "thp", "tdm", "tct", "tdn", "ct3", "ctt"};
  for (int kind = 1; kind <= 4; ++kind) {
    const fs::path path = folder.path() / ("plane." + std::string(extensions[kind]));
    ASSERT_TRUE(WriteBarDesignResults(plane, kind, path));
    ExpectGolden(path, "frame_results/plane." + std::string(extensions[kind]));
  }
  for (int kind = 1; kind <= 6; ++kind) {
    const fs::path path = folder.path() / ("space." + std::string(extensions[kind]));
    ASSERT_TRUE(WriteBarDesignResults(space, kind, path));
    ExpectGolden(path, "frame_results/space." + std::string(extensions[kind]));
  }
}

TEST(FrameResultFiles, SummaryHoldsBeamsALoneCarriageReturnColumnsAndTrussMembers) {
  TempFolder folder;
  const Model m = PlaneFrame(kMT);
  const std::string summary = Written(m, 1, folder);
  const std::string beams = Written(m, 2, folder);
  const std::string columns = Written(m, 3, folder);
  const std::string truss = Written(m, 4, folder);
  // The header is the first four lines of every file.
  std::size_t headerSize = 0;
  for (int i = 0; i < 4; ++i) headerSize = beams.find("\r\n", headerSize) + 2;
  EXPECT_EQ(summary, beams + "\r\r\n" + columns.substr(headerSize) + truss.substr(headerSize));
}

TEST(FrameResultFiles, AModelWithoutElementsWritesEveryFileWithItsHeadings) {
  TempFolder folder;
  Model m;
  m.DesignCode = kCode5574;
  const struct {
    int kind;
    std::size_t lines;
    const char* title;
  } cases[] = {
      {1, 17, "Cấu kiện Dầm"},
      {2, 8, "Cấu kiện Dầm"},
      {3, 8, "Cấu kiện Cột- Thép đặt theo phương trục 2/y"},
      {4, 8, "Cấu kiện Dàn"},
      {5, 8, "Cấu kiện Cột- Thép đặt theo phương trục 3/z"},
      {6, 8, "Cấu kiện Cột- Tổng hợp thép cột"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines = LinesOf(Written(m, c.kind, folder));
    EXPECT_EQ(lines.size(), c.lines) << c.kind;
    EXPECT_EQ(lines[4], c.title) << c.kind;
  }
}

TEST(FrameResultFiles, AFileThatCannotBeWrittenIsReportedWithItsPath) {
  TempFolder folder;
  const fs::path path = folder.path() / "missing-folder" / "frame.tdm";
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(WriteBarDesignResults(PlaneFrame(kMT), 2, path));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không ghi được tệp tin " + path.string()});
  EXPECT_FALSE(fs::exists(path.parent_path()));

  // An existing file that cannot be replaced stays as it was.
  const fs::path kept = folder.Write("kept.tdm", "old results\r\n");
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const bool written = WriteBarDesignResults(PlaneFrame(kMT), 2, kept);
  fs::permissions(folder.path(), fs::perms::owner_all);
  if (!written) {  // (root may write anyway)
    EXPECT_EQ(ReadText(kept), "old results\r\n");
  }
}

TEST(FrameResultFiles, ResultPathsAreTheModelPathWithTheKindsExtension) {
  Model m;
  m.ModelPath = "/data/v1.2/Khung.S2K";
  const char* expected[] = {"", "/data/v1.2/Khung.thp", "/data/v1.2/Khung.tdm", "/data/v1.2/Khung.tct",
                            "/data/v1.2/Khung.tdn", "/data/v1.2/Khung.ct3", "/data/v1.2/Khung.ctt", ""};
  for (int kind = 0; kind <= 7; ++kind) EXPECT_EQ(BarDesignResultPath(m, kind), expected[kind]) << kind;
}

}  // namespace
}  // namespace zeb
