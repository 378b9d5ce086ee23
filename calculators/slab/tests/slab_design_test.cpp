#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>

#include "calculators/slab/slab_design.h"
#include "calculators/slab/tests/slab_test_util.h"
#include "core/notice.h"
#include "core/numbers.h"

namespace zeb {
namespace {

using slabtest::TempFolder;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines{""};  // line numbers from 1
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

std::string Compute(const SlabInputs& in, const TempFolder& folder) {
  EXPECT_TRUE(TinhSanDUL(in, folder.path(), slabtest::InProcessEngine()));
  return slabtest::ReadText(folder.path() / kSlabReportName);
}

TEST(SlabReport, DefaultsGiveTheCheckedReport) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  const std::string text = Compute(SlabInputs{}, folder);
  EXPECT_TRUE(notes.notices.empty()) << (notes.notices.empty() ? "" : notes.notices[0]);
  const auto lines = Lines(text);
  ASSERT_GE(lines.size(), 99u);
  // The values worked by hand in the quantities test, as the report shows
  // them, each with its unit; the strengths as typed (22.75 and 300 MPa),
  // not the ten times larger values the formulas hold.
  EXPECT_EQ(lines[7], "    Chiều dày:220 mm   a=30 mm   fc=22.75 MPa   Eb=28000 MPa");
  EXPECT_EQ(lines[9], "    Tĩnh tải phụ thêm:70 kG/m2   Hoạt tải:150 kG/m2");
  EXPECT_EQ(lines[11], "    C1=1000 mm   C2=1000 mm   Hct=3.2 m   Hcd=3.2 m   Ec=28000 MPa");
  EXPECT_EQ(lines[13], "    d=20 mm   As=140 mm2   fpu=1860 MPa   Es=190000 MPa   fy=300 MPa");
  EXPECT_EQ(lines[18], "   -Tĩnh tải: 843.50 kG/m2   Tải toàn phần: 993.50 kG/m2");
  EXPECT_EQ(lines[19], "   -Tải cân bằng nhịp giữa: 440.00 kG/m2   Tải cân bằng nhịp đầu: 330.00 kG/m2");
  EXPECT_EQ(lines[20], "   -Độ lệch tâm e1: 50 mm   Độ lệch tâm e2: 50 mm");
  EXPECT_EQ(lines[21], "   -ứng suất hiệu quả: 1070.67 MPa");
  EXPECT_EQ(lines[22], "   -Số lượng cáp: 27");
  // Run 1: −(550 − 330)·9/1000 and −(550 − 440)·9/1000.
  EXPECT_EQ(lines[27], "    q1=-1.98 T/m    q2=-0.99 T/m");
  // 0.6·fci = 0.6·0.8·22.75 = 10.92 MPa
  EXPECT_NE(lines[30].find(" MPa < 0.6*fci=10.92 MPa => Thoả mãn"), std::string::npos) << lines[30];
  // The column head fails in service: Asc = 0.075/100·220·9000 = 1485 mm²,
  // and the strength check takes 1.2·1485 = 1782 mm².
  EXPECT_EQ(lines[43], "    Diện tích thép thường: 1485 mm2");
  EXPECT_EQ(lines[51], "    Diện tích thép thường đặt thực tế F=n*Fmin:1782.00 mm2");
  // The tendon points are 25 characters: 5 blanks and two fields of 10,
  // x and y in m, y from the tendon's lowest allowed level.
  EXPECT_NE(lines[74].find("x, y: m"), std::string::npos) << lines[74];
  EXPECT_EQ(lines[77], "           1.00    0.0257");
  // The cover rule puts the tendon's axis a + 1.5d from each face: y from 0
  // (a2 + 1.5d = 30 + 30 = 60 mm above the bottom) up to e1 + e2 = 100 mm.
  // The end span through (0, 0.05), (3.726, 0), (8.1, 0.083) is
  // y = 0.0039994x² − 0.0283209x + 0.05 (a = 0.05/(3.726·8.1) + 0.083/(8.1·4.374)):
  // lowest at x = 3.54, y = 0.05 − 0.0283209²/(4·0.0039994) = −0.00014 m, within
  // the half millimetre a tendon is placed to; it holds up to its last point
  // x = 8.1, y = 0.083 (beyond it the reverse curve over the support rises to
  // 0.1; the parabola alone would reach 0.1191 at x = 9 and used to fail there).
  // The interior span through (0.9, 0.08), (4.5, 0), (8.1, 0.08) holds between
  // its outer points: 0 to 0.08 m (0.125 at the supports, which it never reaches).
  EXPECT_EQ(lines[97], "    -Nhịp đầu: y từ -0.0001 đến 0.0830 m, lớp bảo vệ cho phép 0.0000..0.1000 m => Thoả mãn");
  EXPECT_EQ(lines[98], "    -Nhịp giữa: y từ 0.0000 đến 0.0800 m, lớp bảo vệ cho phép 0.0000..0.1000 m => Thoả mãn");
  slabtest::ExpectGolden(text, "1.kq");
}

TEST(SlabReport, AFailingRunLeavesNoReport) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  folder.Write(kSlabReportName, "an earlier report\r\n");
  int runs = 0;
  const SlabEngine failsOnThird = [&runs](const std::string& path) { return ++runs < 3 && RunSapEngine(path); };
  EXPECT_FALSE(TinhSanDUL(SlabInputs{}, folder.path(), failsOnThird));
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / kSlabReportName));
  ASSERT_EQ(notes.notices.size(), 1u);
  EXPECT_EQ(notes.notices[0].rfind("Chương trình phân tích không tính được sơ đồ ", 0), 0u) << notes.notices[0];
}

TEST(SlabReport, AFailedCombinationStopsTheComputation) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  // The engine says it finished but wrote no output: the combination has
  // nothing to read.
  EXPECT_FALSE(TinhSanDUL(SlabInputs{}, folder.path(), [](const std::string&) { return true; }));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / kSlabReportName));
  EXPECT_FALSE(notes.notices.empty());
}

TEST(SlabReport, ColumnHeadWithinTheLimitAddsNoSteel) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  SlabInputs in;
  in.hswb = 1.0;  // balances the whole self-weight: smaller service moments
  in.qtuong = 0;
  in.qht = 0;
  in.qpt = 0;
  const auto lines = Lines(Compute(in, folder));
  bool noSteel = false;
  for (const std::string& l : lines) noSteel = noSteel || l.find("không cần bổ sung thép thường đầu cột") != std::string::npos;
  ASSERT_TRUE(noSteel);
  for (const std::string& l : lines) EXPECT_EQ(l.find("Diện tích thép thường: "), std::string::npos);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "    Diện tích thép thường đặt thực tế F=n*Fmin:0.00 mm2"),
            lines.end());
}

// The lines of a report section: from the first line that holds `from` up to
// the next line that holds `to` (or the end).
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& from, const std::string& to) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (in && !to.empty() && l.find(to) != std::string::npos) break;
    if (!in && l.find(from) != std::string::npos) in = true;
    if (in) out.push_back(l);
  }
  return out;
}

// The number written after `key` in the first line of `lines` that holds it.
double NumberAfter(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& l : lines)
    if (const auto at = l.find(key); at != std::string::npos) return std::stod(l.substr(at + key.size()));
  ADD_FAILURE() << "no " << key;
  return NAN;
}

// The punching limits of the standard the formula 0.29·√fc + 0.3·fpc comes
// from, worked apart from the program (MPa, mm). The prestressed formula
// holds only at columns at least four slab thicknesses from an edge, its
// 0.29 becoming βp = min(0.29, 0.083·(40·d/bo + 1.5)) around a large column;
// an edge column takes the plain concrete's least of 0.17·(1 + 2/β)·√fc,
// 0.083·(30·d/bo + 2)·√fc and 0.33·√fc, and never above the prestressed
// formula that a slab of little precompression gets. d is 0.8 hs; bo the critical
// section's perimeter, dv/2 beyond the column's faces (three sides at the
// edge); the larger perimeter of the column's two readings governs.
struct HandLimits {
  double edge, interior, fpc;
};
HandLimits WorkLimits(const SlabInputs& in) {
  // The precompression of the balanced tendons over the strip's section.
  const double g = in.hs / 1000 * 2500, wb = in.hswb * g;
  const double e1 = in.hs / 2 - in.a1 - in.d - in.d / 2, e2 = in.hs / 2 - in.a2 - in.d - in.d / 2;
  const double F = wb * in.L1 * in.L1 / 8 / (2 * e2 / 1000);
  (void)e1;
  const double fpi = 0.75 * in.fpu, Lt = 3 * in.L1;
  const double fa = (2 * fpi - (in.tlhus / 10) * Lt * fpi) / 2 - in.dlta * in.Es / (Lt * 1000);
  const double fe = fa * (1 - in.tlhus_khac);
  const int N = static_cast<int>(std::trunc(F * in.L2 / (fe * in.Ap / 9.80665))) + 1;
  HandLimits h;
  h.fpc = std::min(fe * in.Ap * N / (in.L2 * 1000 * in.hs), 3.5);
  const double root = std::sqrt(in.fc10 / 10), d = 0.8 * in.hs;
  const double longer = std::max(in.c1, in.c2), shorter = std::min(in.c1, in.c2);
  const double edgePerimeter = std::max(2 * (in.c1 + d / 2) + in.c2 + d, 2 * (in.c2 + d / 2) + in.c1 + d);
  h.edge = std::min({0.17 * (1 + 2 / (longer / shorter)) * root, 0.083 * (30 * d / edgePerimeter + 2) * root,
                     0.33 * root, 0.29 * root + 0.3 * h.fpc});
  const double interiorPerimeter = 2 * (in.c1 + d) + 2 * (longer + d);
  // The prestressed formula takes √fc at most 5.8 MPa, and holds only for a
  // precompression of 0.9 MPa or more; below it the interior column takes
  // the plain concrete's least (αs 40), the prestressed value never exceeded.
  h.interior = std::min(0.29, 0.083 * (40 * d / interiorPerimeter + 1.5)) * std::min(root, 5.8) + 0.3 * h.fpc;
  if (h.fpc < 0.9)
    h.interior = std::min({h.interior, 0.17 * (1 + 2 / (longer / shorter)) * root,
                           0.083 * (40 * d / interiorPerimeter + 2) * root, 0.33 * root});
  h.edge = std::min(h.edge, 0.29 * std::min(root, 5.8) + 0.3 * h.fpc);
  return h;
}

// The forces at the two columns of the factored run, as the design takes
// them, from the frame run again here: N and N·m.
struct ColumnForces {
  double exteriorV = 0, exteriorM = 0, interiorV = 0, interiorM = 0;
};
ColumnForces PunchingForces(const SlabInputs& in) {
  const double g = ForceUnitFactor(2, 5);  // kg to N
  const SlabQuantities q = ComputeSlabQuantities(in);
  TempFolder folder;
  SlabFrameRunner runner(folder.path(), SlabFrameData{in.n, in.L1, in.L2, in.hs, in.Hcd, in.Hct, in.Eb, q.ceq},
                         slabtest::InProcessEngine());
  ColumnForces f;
  // The balanced loads' moment at the exterior support, then the factored load.
  if (!runner.Run(-q.wbE * in.L2 / 1000, -q.wb * in.L2 / 1000)) return f;
  const double M1s = runner.M(1, 1);
  const double wu = (1.4 * q.DL + 1.7 * in.qht) * in.L2 / 1000;
  if (!runner.Run(-wu, -wu)) return f;
  f.exteriorV = runner.V(1, 1) * 1000 * g;
  f.exteriorM = (runner.M(1, 1) - M1s) * 1000 * g;
  f.interiorV = (std::fabs(runner.V(3, 1)) + std::fabs(runner.V(2, 2))) * 1000 * g;
  f.interiorM = std::fabs(runner.M(2, 2) - runner.M(3, 1)) * 1000 * g;
  return f;
}

// A critical section worked face by face (m): each face a strip dv thick
// with its length, the place x of its middle along the frame, and whether
// it runs along the frame (then it turns about its own middle too) or
// across it. Area, centroid x̄ = Σ A·x / Σ A, and the polar moment about the
// centroidal axis across the frame, Jc = Σ (d·l³/12 + l·d³/12 for a face
// along the frame) + A·(x − x̄)².
struct Face {
  double length, x;
  bool along;
};
struct WorkedSection {
  double A = 0, xbar = 0, Jc = 0, gammaV = 0, xmin = 0, xmax = 0;
};
WorkedSection Work(const std::vector<Face>& faces, double dv, double b1, double b2) {
  WorkedSection w;
  double first = 0;
  w.xmin = 1e9, w.xmax = -1e9;
  for (const Face& f : faces) {
    w.A += f.length * dv;
    first += f.length * dv * f.x;
    w.xmin = std::min(w.xmin, f.along ? f.x - f.length / 2 : f.x);
    w.xmax = std::max(w.xmax, f.along ? f.x + f.length / 2 : f.x);
  }
  w.xbar = first / w.A;
  for (const Face& f : faces) {
    if (f.along) w.Jc += dv * f.length * f.length * f.length / 12 + f.length * dv * dv * dv / 12;
    w.Jc += f.length * dv * (f.x - w.xbar) * (f.x - w.xbar);
  }
  w.gammaV = 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(b1 / b2));
  return w;
}

// The punching stresses (MPa) of both columns worked apart: x measured along
// the frame from the slab's edge (exterior) or from the column's centre
// (interior). The exterior section's legs run from the edge to dv/2 inside
// the column's inner face, its side lies there; the shear acts at the
// column's centre, half its size along the frame from the edge, so the
// moment about the centroid is the slab's less Vu·(x̄ − along/2), and a net
// moment turned the other way puts its stress at the edge ends of the legs.
// An oblong edge column is worked as it stands and turned a quarter, the
// larger stress governing; an interior one as the rectangle of its sides and
// as the square of its size along the frame, the larger governing.
struct WorkedStresses {
  double exterior = 0, exteriorShear = 0, interior = 0;
};
WorkedStresses WorkPunching(const SlabInputs& in, const ColumnForces& f) {
  const double dv = 0.8 * in.hs / 1000, c1 = in.c1 / 1000, c2 = in.c2 / 1000;  // m
  WorkedStresses out;
  const auto exterior = [&](double along, double across, double* shear) {
    const double leg = along + dv / 2, side = across + dv;
    const WorkedSection w = Work({{leg, leg / 2, true}, {leg, leg / 2, true}, {side, leg, false}}, dv, leg, side);
    const double net = std::fabs(f.exteriorM) - std::fabs(f.exteriorV * (w.xbar - along / 2));
    const double face = net >= 0 ? w.xmax - w.xbar : w.xbar - w.xmin;
    if (shear) *shear = std::fabs(f.exteriorV) / w.A / 1e6;
    return std::fabs(f.exteriorV) / w.A / 1e6 + std::fabs(net) * w.gammaV * face / w.Jc / 1e6;
  };
  // The earlier reading, sides mixed, as a floor: area and moment share
  // with legs bA = c2 + dv/2 and side bB = c1 + dv, centroid bA²/(2bB + bA)
  // from the inner face, the inertia of legs bB.
  const double bA = c2 + dv / 2, bB = c1 + dv, cAB = bA * bA / (2 * bB + bA);
  const double JcMixed = 2 * dv * std::pow(bB, 3) / 12 + 2 * std::pow(dv, 3) * bB / 12 +
                         2 * bB * dv * (bB / 2 - cAB) * (bB / 2 - cAB) + bA * dv * cAB * cAB;
  const double netMixed = std::fabs(f.exteriorM) - std::fabs(f.exteriorV * (bB - cAB - c1 / 2));
  const double mixed = std::fabs(f.exteriorV) / ((2 * bA + bB) * dv) / 1e6 +
                       std::fabs(netMixed) * (1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(bA / bB))) *
                           (netMixed >= 0 ? cAB : bB - cAB) / JcMixed / 1e6;
  out.exterior = std::max({exterior(c1, c2, &out.exteriorShear), exterior(c2, c1, nullptr), mixed});
  const auto interior = [&](double b1, double b2) {
    const WorkedSection w =
        Work({{b1, 0, true}, {b1, 0, true}, {b2, -b1 / 2, false}, {b2, b1 / 2, false}}, dv, b1, b2);
    return f.interiorV / w.A / 1e6 + w.gammaV * f.interiorM * (w.xmax - w.xbar) / w.Jc / 1e6;
  };
  out.interior = std::max(interior(c1 + dv, c2 + dv), interior(c1 + dv, c1 + dv));
  return out;
}

// An edge column of a 6 × 6 m panel, 220 mm thick, columns 400 × 400 mm,
// 500 kg/m² live: the factored run gives Vu 313.4 kN and Mu 126.1 kN·m at the
// exterior column. Its critical section, dv = 176 mm: two legs of
// 400 + 88 = 488 mm from the edge and a side of 400 + 176 = 576 mm across;
// A = (2·488 + 576)·176 = 273152 mm², so Vu/A = 1.147 MPa; the centroid
// 2·488·176·244/273152 = 153.44 mm from the side, 334.56 mm from the edge,
// 134.56 mm from the column's centre; Jc = 2·(176·488³/12 + 488·176³/12 +
// 488·176·(244 − 153.44)²) + 576·176·153.44² = 7.648e9 mm⁴;
// γv = 1 − 1/(1 + (2/3)·√(488/576)) = 0.3803; the net moment
// 126.1 − 313.4·0.13456 = 83.93 kN·m gives 83.93e6·0.3803·153.44/7.648e9
// = 0.640 MPa: xm = 1.787 MPa, Vc = 2.10 MPa over Vcw = 1.65: it fails (it
// used to print 1.39 MPa and pass).
TEST(SlabReport, ExteriorPunchingTakesTheThreeSidedSectionOfItsLegsAndSide) {
  SlabInputs in;
  in.L1 = in.L2 = 6;
  in.c1 = in.c2 = 400;
  in.qht = 500;
  const ColumnForces f = PunchingForces(in);
  const double Vu = std::fabs(f.exteriorV), Mu = std::fabs(f.exteriorM);  // N, N·m
  ASSERT_NEAR(Vu / 1000, 313.4, 0.1);
  ASSERT_NEAR(Mu / 1000, 126.1, 0.1);
  const double A = (2 * 488.0 + 576) * 176, xbar = 2 * 488.0 * 176 * 244 / A;
  const double Jc = 2 * (176 * std::pow(488.0, 3) / 12 + 488 * std::pow(176.0, 3) / 12 +
                         488 * 176 * (244 - xbar) * (244 - xbar)) + 576 * 176 * xbar * xbar;
  const double gammaV = 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(488.0 / 576));
  const double net = Mu * 1000 - Vu * ((488 - xbar) - 200);  // N·mm
  const double xm = Vu / A + net * gammaV * xbar / Jc;
  ASSERT_NEAR(Vu / A, 1.147, 0.001);
  ASSERT_NEAR(net * gammaV * xbar / Jc, 0.640, 0.001);
  ASSERT_NEAR(WorkPunching(in, f).exterior, xm, 1e-9);  // the face-by-face working agrees

  TempFolder folder;
  ScopedNoticeRecorder notes;
  const auto exterior = Section(Lines(Compute(in, folder)), "cột đầu", "cột giữa");
  ASSERT_GE(exterior.size(), 3u);
  EXPECT_NEAR(NumberAfter(exterior, "xm="), xm, 0.006);
  EXPECT_NEAR(NumberAfter(exterior, "Vc="), xm / 0.85, 0.006);
  EXPECT_NE(exterior[2].find("Không đủ khả năng chịu cắt"), std::string::npos) << exterior[2];
}

// A square interior column's section is square: γv = 1 − 1/(1 + 2/3) = 0.40
// (it was 0.39071 from √(1088/1176) for the defaults; a 400 mm column under
// 9 × 6 m spans and 1000 kg/m² printed 4.53 MPa for 4.56), and an oblong one's
// is the rectangle of its own sides, b1 = c1 + dv along the frame and
// b2 = c2 + dv across (800 × 400 mm under a 220 mm slab: 976 × 576 mm,
// γv = 1 − 1/(1 + (2/3)·√(976/576)) = 0.4646; it was a square of
// 976 mm sides with γv from √(488/976)), never less than the square of its
// size along the frame (400 × 800 mm: 576 mm sides, γv 0.40).
TEST(SlabReport, InteriorPunchingTakesTheSidesOfItsOwnSection) {
  EXPECT_NEAR(1 - 1 / (1 + 2.0 / 3.0), 0.40, 1e-12);
  for (const auto& [c1, c2] : {std::pair{400.0, 400.0}, std::pair{1000.0, 1000.0}, std::pair{800.0, 400.0},
                               std::pair{400.0, 800.0}}) {
    SlabInputs in;
    in.L1 = 9;
    in.L2 = 6;
    in.c1 = c1, in.c2 = c2;
    in.qht = 1000;
    const double expected = WorkPunching(in, PunchingForces(in)).interior;
    TempFolder folder;
    ScopedNoticeRecorder notes;
    const auto interior = Section(Lines(Compute(in, folder)), "cột giữa", "2.5 Kiểm tra võng");
    ASSERT_GE(interior.size(), 3u);
    EXPECT_NEAR(NumberAfter(interior, "xm="), expected, 0.006) << c1 << " x " << c2;
  }
}

// A column wider across the frame than along it, 400 × 800 mm, in the slab
// above (6 × 6 m, 220 mm, 500 kg/m²): the factored run gives Vu 766.9 kN and
// an unbalanced moment of 29.69 kN·m at the interior column. The square of
// its size along the frame, 400 + 176 = 576 mm sides: A = 4·576·176 =
// 405504 mm², Vu/A = 1.891 MPa; Jc = 288²·(2·576·176) + 2·176·576³/12 +
// 2·176³·576/12 = 2.2946e10 mm⁴; γv = 1 − 1/(1 + 2/3) = 0.40;
// 0.40·29.69e6·288/2.2946e10 = 0.149 MPa: xm = 2.040 MPa. The rectangle of
// its sides (576 × 976 mm) gives only 1.49 MPa, which it used to print.
TEST(SlabReport, InteriorPunchingOfAWideColumnIsNeverBelowTheSquareOfItsSizeAlongTheFrame) {
  SlabInputs in;
  in.L1 = in.L2 = 6;
  in.c1 = 400, in.c2 = 800;
  in.qht = 500;
  const ColumnForces f = PunchingForces(in);
  ASSERT_NEAR(f.interiorV / 1000, 766.9, 0.1);
  ASSERT_NEAR(f.interiorM / 1000, 29.69, 0.01);
  const double A = 4 * 576.0 * 176;
  const double Jc = 288.0 * 288 * (2 * 576 * 176) + 2 * 176 * std::pow(576.0, 3) / 12 + 2 * std::pow(176.0, 3) * 576 / 12;
  ASSERT_NEAR(f.interiorV / A, 1.891, 0.001);
  ASSERT_NEAR(0.40 * f.interiorM * 1000 * 288 / Jc, 0.149, 0.001);
  const double xm = f.interiorV / A + 0.40 * f.interiorM * 1000 * 288 / Jc;
  ASSERT_NEAR(WorkPunching(in, f).interior, xm, 1e-9);  // the face-by-face working agrees

  TempFolder folder;
  ScopedNoticeRecorder notes;
  const auto interior = Section(Lines(Compute(in, folder)), "cột giữa", "2.5 Kiểm tra võng");
  ASSERT_GE(interior.size(), 3u);
  EXPECT_NEAR(NumberAfter(interior, "xm="), xm, 0.006);
  EXPECT_NEAR(NumberAfter(interior, "Vc="), xm / 0.85, 0.006);
}

// An edge column longer along the frame than across it, 800 × 400 mm, in the
// same slab: Vu 342.4 kN, Mu 244.4 kN·m. As it stands (legs 800 + 88 =
// 888 mm, side 576 mm) it gives 1.628 MPa; turned a quarter, its legs are
// 400 + 88 = 488 mm and its side 800 + 176 = 976 mm: A = (2·488 + 976)·176 =
// 343552 mm², Vu/A = 0.997 MPa; the centroid 488²/1952 = 122 mm from the
// side, 366 mm from the edge, 166 mm from the column's centre 200 mm in;
// Jc = 2·(176·488³/12 + 488·176³/12 + 488·176·(244 − 122)²) + 976·176·122²
// = 8.966e9 mm⁴; γv = 1 − 1/(1 + (2/3)·√(488/976)) = 0.3204; the net moment
// 244.41 − 342.40·0.166 = 187.57 kN·m gives 187.57e6·0.3204·122/8.966e9 =
// 0.818 MPa: xm = 1.814 MPa governs (it used to print 1.63).
TEST(SlabReport, ExteriorPunchingOfAnOblongColumnTakesTheWorseOfItsTwoReadings) {
  SlabInputs in;
  in.L1 = in.L2 = 6;
  in.c1 = 800, in.c2 = 400;
  in.qht = 500;
  const ColumnForces f = PunchingForces(in);
  const double Vu = std::fabs(f.exteriorV), Mu = std::fabs(f.exteriorM);  // N, N·m
  ASSERT_NEAR(Vu / 1000, 342.4, 0.1);
  ASSERT_NEAR(Mu / 1000, 244.4, 0.1);
  const double A = (2 * 488.0 + 976) * 176, xbar = 488.0 * 488 / 1952;
  ASSERT_NEAR(xbar, 122, 1e-12);
  const double Jc = 2 * (176 * std::pow(488.0, 3) / 12 + 488 * std::pow(176.0, 3) / 12 +
                         488 * 176 * (244 - xbar) * (244 - xbar)) + 976 * 176 * xbar * xbar;
  const double gammaV = 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(488.0 / 976));
  const double net = Mu * 1000 - Vu * ((488 - xbar) - 200);  // N·mm
  ASSERT_NEAR(Vu / A, 0.997, 0.001);
  ASSERT_NEAR(net * gammaV * xbar / Jc, 0.818, 0.001);
  const double xm = Vu / A + net * gammaV * xbar / Jc;
  ASSERT_NEAR(WorkPunching(in, f).exterior, xm, 1e-9);  // the face-by-face working agrees

  TempFolder folder;
  ScopedNoticeRecorder notes;
  const auto exterior = Section(Lines(Compute(in, folder)), "cột đầu", "cột giữa");
  ASSERT_GE(exterior.size(), 3u);
  EXPECT_NEAR(NumberAfter(exterior, "xm="), xm, 0.006);
  EXPECT_NEAR(NumberAfter(exterior, "Vc="), xm / 0.85, 0.006);
}

// Punching at the first interior column of the defaults, in MPa throughout
// (forces of the factored run 5, wu = (1.4·843.5 + 1.7·150)·9/1000 = 12.923 T/m):
//   dv = 176 mm, a square section of sides 1176 mm; γv = 1 − 1/(1 + 2/3) = 0.40;
//   Jc = 588²·(2·1176·176) + 2·176·1176³/12 + 2·176³·1176/12 = 1.91897e11 mm⁴;
//   Ac = 4·1176·176 = 827904 mm²; the shears of both spans give Vu/Ac = 1.424 MPa;
//   the column takes the difference of the two slab moments, about 8.0 T·m:
//   8000·1000·9.80665·0.40·588/1.91897e11 = 0.096 MPa; xm = 1.520 MPa,
//   Vc = 1.520/0.85 = 1.79 MPa ≤ Vcw = 0.249·√22.75 + 0.3·2.044 = 1.80 MPa, the
//   column of 1000 mm taking βp = 0.083·(40·176/4704 + 1.5) = 0.249 (the
//   0.29 of a small column gave 2.00).
// (The report used to print 14.64 "MPa", a value in kG/cm², and its moment
// part was a hundredth of what it is.)
TEST(SlabReport, InteriorPunchingIsInMegapascals) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  const auto lines = Lines(Compute(SlabInputs{}, folder));
  const auto interior = Section(lines, "cột giữa", "2.5 Kiểm tra võng");
  ASSERT_GE(interior.size(), 3u);
  EXPECT_NEAR(NumberAfter(interior, "xm="), 1.520, 0.01);
  EXPECT_NEAR(NumberAfter(interior, "Vc="), 1.79, 0.01);
  EXPECT_NEAR(NumberAfter(interior, "Vcw="), 1.80, 0.005);
  EXPECT_NE(interior[2].find("Đảm bảo khả năng chịu cắt"), std::string::npos) << interior[2];
}

// A 12 × 12 m panel 180 mm thick without walls is held by many tendons for
// its thin section: the precompression counted in the punching strength is
// bounded at 3.5 MPa, as in the standard the formula comes from. By hand,
// with the form's other defaults:
//   fpi = 0.75·1860 = 1395; Δf = 0.0025·36·1395 = 125.55; fa0 = 1395 − 62.775 = 1332.225;
//   Δa = 6·1.9e5/36000 = 31.667; fa = 1300.558; fe = 0.82·fa = 1066.458 MPa;
//   g = 450, wb = 360 kg/m²; e1 = e2 = 90 − 30 − 30 = 30 mm, sI = 60 mm;
//   F = 360·144/8/0.06 = 108000 kg/m; Pe = 1066.458·140/9.80665 = 15224.7 kg;
//   N = trunc(108000·12/15224.7) + 1 = 86;
//   fpc = 1066.458·140·86/(12000·180) = 5.944 MPa, above the bound;
//   Vcw = βp·√22.75 + 0.3·3.5 with βp = 0.083·(40·144/4576 + 1.5) = 0.229 around
//   the 1000 mm column: 1.092 + 1.05 = 2.14 MPa (3.05 with the whole 5.944),
// so the interior column's Vc of about 2.84 MPa fails where it used to pass.
// The edge column counts no precompression: 0.083·(30·144/3288 + 2)·√22.75
// = 1.31 MPa.
TEST(SlabReport, PrecompressionInPunchingIsBounded) {
  const double fe = 0.82 * ((1395 + 1395 - 0.0025 * 36 * 1395) / 2 - 6 * 1.9e5 / 36000);
  const int N = static_cast<int>(108000 * 12 / (fe * 140 / 9.80665)) + 1;
  ASSERT_EQ(N, 86);
  const double fpc = fe * 140 * N / (12000 * 180);
  ASSERT_NEAR(fpc, 5.944, 0.001);
  const double betaP = 0.083 * (40 * 144.0 / 4576 + 1.5);
  const double Vcw = betaP * std::sqrt(22.75) + 0.3 * 3.5;
  ASSERT_NEAR(Vcw, 2.14, 0.005);
  const double edge = 0.083 * (30 * 144.0 / 3288 + 2) * std::sqrt(22.75);
  TempFolder folder;
  ScopedNoticeRecorder notes;
  SlabInputs in;
  in.L1 = in.L2 = 12;
  in.hs = 180;
  in.qtuong = 0;
  const auto lines = Lines(Compute(in, folder));
  const auto interior = Section(lines, "cột giữa", "2.5 Kiểm tra võng");
  const auto exterior = Section(lines, "cột đầu", "cột giữa");
  ASSERT_GE(interior.size(), 3u);
  ASSERT_GE(exterior.size(), 3u);
  EXPECT_NEAR(NumberAfter(interior, "Vcw="), Vcw, 0.005);
  EXPECT_NEAR(NumberAfter(exterior, "Vcw="), edge, 0.005);
  EXPECT_NEAR(NumberAfter(interior, "Vc="), 2.84, 0.01);
  EXPECT_NE(interior[2].find("Không đủ khả năng chịu cắt"), std::string::npos) << interior[2];
}

// At transfer a tension is held to 0.25·√fci = 0.25·√(0.8·22.75) = 1.07 MPa,
// not to the compression limit 0.6·fci = 10.92 MPa: the 9 × 9 m slab 200 mm
// thick balancing 0.3 of its weight has about 2.6 MPa of tension at the
// column's bottom fibre, which used to pass.
TEST(SlabReport, TensionAtTransferIsHeldToTheTensionLimit) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  SlabInputs in;
  in.hs = 200;
  in.hswb = 0.3;
  const auto transfer = Section(Lines(Compute(in, folder)), "2.1 Lúc buông", "2.2 ");
  int tensions = 0;
  for (const std::string& l : transfer) {
    if (l.find("(kéo)") == std::string::npos) continue;
    ++tensions;
    EXPECT_NE(l.find("0.25*sqrt(fci)=1.07 MPa"), std::string::npos) << l;
    if (NumberAfter({l}, "|=") > 1.07) {
      EXPECT_NE(l.find("Không thoả mãn"), std::string::npos) << l;
    }
  }
  EXPECT_GE(tensions, 1);
  bool tooMuch = false;
  for (const std::string& l : transfer) tooMuch = tooMuch || (l.find("(kéo) > ") != std::string::npos && NumberAfter({l}, "|=") > 2.0);
  EXPECT_TRUE(tooMuch);
}

// Over a grid of slabs: every verdict the report writes agrees with the
// numbers beside it (a stress over its limit is never satisfied, one within
// it never fails), tension is always compared with a tension limit, and the
// stresses at transfer and the punching stresses of both columns equal those
// worked here again in newtons and metres from the same frame's forces (the
// same slab in two unit systems), the critical sections face by face, for
// square and oblong columns.
TEST(SlabReport, SweepVerdictsAgreeWithTheirNumbersAndUnits) {
  // Square and oblong columns, either way round.
  const std::pair<double, double> kColumns[] = {{1000, 1000}, {400, 400}, {500, 800}, {800, 500}};
  int column = 0;
  const std::regex stress(R"(^ +\|?xm\d?\|?=(-?[0-9.]+) MPa( \(kéo\))? ([<>]) ([^=]+)=(-?[0-9.]+) MPa(.*)$)");
  const std::regex shear(R"(Vc=(-?[0-9.]+) MPa ([<>]) Vcw=(-?[0-9.]+) MPa *=> *(.*)$)");
  const std::regex flexure(R"(M=(-?[0-9.]+) kG\.m ([<>]) Mu=(-?[0-9.]+) kG\.m(.*)$)");
  const double g = ForceUnitFactor(2, 5);
  for (double L1 : {6.0, 9.0, 12.0})
    for (double L2 : {4.5, 9.0, 18.0})
      for (double hs : {180.0, 250.0})
        for (double qht : {150.0, 1000.0})
          for (double hswb : {0.3, 0.8}) {
            // Each slab its column, in turn.
            const auto& [c1, c2] = kColumns[column++ % 4];
            SlabInputs in;
            in.L1 = L1, in.L2 = L2, in.hs = hs, in.qht = qht, in.hswb = hswb, in.c1 = c1, in.c2 = c2;
            const std::string at = "L1 " + std::to_string(L1) + " L2 " + std::to_string(L2) + " hs " +
                                   std::to_string(hs) + " qht " + std::to_string(qht) + " hswb " + std::to_string(hswb) +
                                   " column " + std::to_string(c1) + " x " + std::to_string(c2);
            TempFolder folder;
            ScopedNoticeRecorder notes;
            const auto lines = Lines(Compute(in, folder));
            for (const std::string& l : lines) {
              std::smatch m;
              if (l.find("xm") != std::string::npos && l.find("=-") != std::string::npos)
                ADD_FAILURE() << "a tension written as a signed value: " << l << " " << at;
              std::string value, op, limit, tail;
              if (std::regex_search(l, m, stress)) {
                value = m[1], op = m[3], limit = m[5], tail = m[6];
                if (m[2].matched) EXPECT_NE(m[4].str().find("sqrt"), std::string::npos) << l << " " << at;
                else EXPECT_EQ(m[4].str().find("sqrt"), std::string::npos) << l << " " << at;
              } else if (std::regex_search(l, m, shear) || std::regex_search(l, m, flexure)) {
                value = m[1], op = m[2], limit = m[3], tail = m[4];
              } else {
                continue;
              }
              const double v = std::stod(value), lim = std::stod(limit);
              const bool fails = tail.find("Không") != std::string::npos || tail.find("không đủ") != std::string::npos;
              if (op == "<") {
                EXPECT_LE(std::fabs(v), lim + 0.005) << l << " " << at;
                EXPECT_FALSE(fails) << l << " " << at;
              } else {
                EXPECT_GE(std::fabs(v), lim - 0.005) << l << " " << at;
                EXPECT_TRUE(fails) << l << " " << at;
              }
            }

            // The same stresses in N and m from the frame's own forces.
            const SlabQuantities q = ComputeSlabQuantities(in);
            TempFolder again;
            SlabFrameRunner runner(again.path(), SlabFrameData{in.n, L1, L2, hs, in.Hcd, in.Hct, in.Eb, q.ceq},
                                   slabtest::InProcessEngine());
            ASSERT_TRUE(runner.Run(-(q.g - q.wbE) * L2 / 1000, -(q.g - q.wb) * L2 / 1000)) << at;
            const double P = q.N * q.fa * 1e6 * in.Ap * 1e-6;                                    // N
            const double M = (runner.V(2, 2) * in.c1 / 1000 / 3 + runner.M(2, 2)) * 1000 * g;  // N·m
            const double A = L2 * hs / 1000, W = L2 * (hs / 1000) * (hs / 1000) / 6;           // m², m³
            const double top = (P / A + M / W) / 1e6, bottom = (P / A - M / W) / 1e6;         // MPa
            const auto transfer = Section(lines, "-Kiểm tra ứng suất tại mặt cắt cột", "giữa nhịp");
            ASSERT_GE(transfer.size(), 4u) << at;
            const auto printed = [](const std::string& l) {
              const bool tension = l.find("(kéo)") != std::string::npos;
              const double v = std::stod(l.substr(l.find('=') + 1));
              return tension ? -v : v;
            };
            EXPECT_NEAR(printed(transfer[2]), top, 0.006) << transfer[2] << " " << at;
            EXPECT_NEAR(printed(transfer[3]), bottom, 0.006) << transfer[3] << " " << at;

            // Punching strength: the edge column's plain limit, the interior
            // one's βp and precompression counted up to 3.5 MPa, each never
            // above the one formula both used to take; the stresses of both
            // columns worked face by face from the same frame's forces.
            const HandLimits limits = WorkLimits(in);
            const double fpc = q.fe * in.Ap * q.N / (L2 * 1000 * hs);  // MPa
            EXPECT_NEAR(limits.fpc, std::min(fpc, 3.5), 1e-9) << at;
            const double formula = 0.29 * std::sqrt(in.fc10 / 10) + 0.3 * std::min(fpc, 3.5);
            EXPECT_LE(limits.edge, formula + 1e-12) << at;
            EXPECT_LE(limits.interior, formula + 1e-12) << at;
            const WorkedStresses worked = WorkPunching(in, PunchingForces(in));
            const auto exterior = Section(lines, "cột đầu", "cột giữa");
            ASSERT_GE(exterior.size(), 3u) << at;
            EXPECT_NEAR(NumberAfter(exterior, "xm="), worked.exterior, 0.006) << at;
            EXPECT_GE(NumberAfter(exterior, "xm="), worked.exteriorShear - 0.006) << at;
            EXPECT_NEAR(NumberAfter(exterior, "Vcw="), limits.edge, 0.006) << at;
            const auto interior = Section(lines, "cột giữa", "2.5 Kiểm tra võng");
            ASSERT_GE(interior.size(), 3u) << at;
            EXPECT_NEAR(NumberAfter(interior, "xm="), worked.interior, 0.006) << at;
            EXPECT_NEAR(NumberAfter(interior, "Vcw="), limits.interior, 0.006) << at;
          }
}

// Over spans, loads, walls and balanced fractions, slabs from 160 to 300 mm
// at both columns: the punching stress Vc never rises as the slab thickens,
// the strength Vcw never counts more than 3.5 MPa of precompression
// (Vcw ≤ 0.29·√22.75 + 0.3·3.5 = 2.433 MPa), and so a thicker slab never
// fails where a thinner one passes unless the thinner one carries more
// precompression, within that bound, than the thicker (the tendons balance
// the same fraction of each slab's weight over a drape that shrinks with the
// slab, so a thin slab gets more of them). A thin slab's unbounded 5.9 MPa
// used to let it pass where a thicker one failed.
TEST(SlabReport, SweepAThickerSlabNeverFailsPunchingWhereAThinnerPasses) {
  const double most = 0.29 * std::sqrt(22.75) + 0.3 * 3.5;
  for (double L : {6.0, 9.0, 12.0})
    for (double qht : {150.0, 1000.0})
      for (double qtuong : {0.0, 223.5})
        for (double hswb : {0.5, 0.8}) {
          struct Verdict {
            bool passes;
            double Vc, Vcw;
          };
          std::vector<Verdict> seen[2];
          for (double hs : {160.0, 180.0, 220.0, 300.0}) {
            SlabInputs in;
            in.L1 = in.L2 = L, in.hs = hs, in.qht = qht, in.qtuong = qtuong, in.hswb = hswb;
            const std::string at = "L " + std::to_string(L) + " qht " + std::to_string(qht) + " qtuong " +
                                   std::to_string(qtuong) + " hswb " + std::to_string(hswb) + " hs " + std::to_string(hs);
            TempFolder folder;
            ScopedNoticeRecorder notes;
            const auto lines = Lines(Compute(in, folder));
            const std::vector<std::string> columns[2] = {
                Section(lines, "tiết diện cột đầu", "tiết diện cột giữa"),
                Section(lines, "chịu cắt tại tiết diện cột giữa", "2.5 Kiểm tra võng")};
            for (int k = 0; k < 2; ++k) {
              const char* column = k == 0 ? "exterior " : "interior ";
              ASSERT_EQ(columns[k].size(), 3u) << column << at;
              const Verdict v{columns[k][2].find("Đảm bảo khả năng chịu cắt") != std::string::npos,
                              NumberAfter({columns[k][2]}, "Vc="), NumberAfter({columns[k][2]}, "Vcw=")};
              EXPECT_LE(v.Vcw, most + 0.005) << column << at;
              for (const Verdict& thinner : seen[k]) {
                EXPECT_LE(v.Vc, thinner.Vc + 0.005) << column << at;
                if (thinner.passes && !v.passes) {
                  EXPECT_LT(v.Vcw, thinner.Vcw) << column << at << ": " << columns[k][2];
                }
              }
              seen[k].push_back(v);
            }
          }
        }
}

// The strength checks size the ordinary steel they need: as the live load
// rises from 150 to 1000 kg/m² no section is left short of strength (it used
// to go from "not enough" to "enough" as the service checks happened to add
// steel), and the steel each section ends with never falls as the load rises.
TEST(SlabReport, StrengthSizesItsOwnSteelAndMoreLoadNeverLessSteel) {
  for (double hs : {160.0, 220.0})
    for (double L2 : {4.5, 9.0}) {
      double last[2] = {0, 0};
      for (double qht = 150; qht <= 1000; qht += 170) {
        SlabInputs in;
        in.hs = hs, in.L2 = L2, in.qht = qht;
        TempFolder folder;
        ScopedNoticeRecorder notes;
        const auto lines = Section(Lines(Compute(in, folder)), "2.3 Khả năng chịu lực", "2.4 ");
        const std::string at = "hs " + std::to_string(hs) + " L2 " + std::to_string(L2) + " qht " + std::to_string(qht);
        int section = -1;
        double steel[2] = {0, 0};
        for (const std::string& l : lines) {
          if (l.find("Diện tích thép thường đặt thực tế") != std::string::npos) {
            ++section;
            steel[section] = NumberAfter({l}, "F=n*Fmin:");
          }
          if (const auto at2 = l.find("với F="); at2 != std::string::npos) steel[section] = std::stod(l.substr(at2 + 8));
          // Too thin for any steel: more than any steel.
          if (l.find("tăng chiều dày") != std::string::npos) steel[section] = INFINITY;
        }
        ASSERT_EQ(section, 1) << at;
        for (std::size_t i = 0; i < lines.size(); ++i) {
          const bool fails = lines[i].find(" kG.m > Mu=") != std::string::npos;
          if (!fails) continue;
          ASSERT_LT(i + 2, lines.size()) << at;
          // The failing line is followed by the steel that mends it, unless
          // the slab itself is too thin for the moment.
          if (lines[i + 1].find("tăng chiều dày") == std::string::npos) {
            EXPECT_NE(lines[i + 2].find("=> Đủ khả năng chịu lực tại B với F="), std::string::npos) << lines[i + 2] << " " << at;
          }
        }
        for (int k = 0; k < 2; ++k) {
          EXPECT_GE(steel[k], last[k] - 0.01) << k << " " << at;
          last[k] = steel[k];
        }
      }
    }
}

// The form's own slab (9 × 9 m, 220 mm, columns of 1000 mm, fc 22.75 MPa):
// d = 176 mm; at the edge bo = 2·1088 + 1176 = 3352 mm and
// 0.083·(30·176/3352 + 2)·√22.75 = 1.42 MPa, below 0.33·√22.75 = 1.57; inside
// bo = 4·1176 = 4704 mm, βp = 0.083·(40·176/4704 + 1.5) = 0.249 and, with
// fpc = 1070.67·140·27/(9000·220) = 2.044 MPa, 0.249·√22.75 + 0.3·2.044 = 1.80
// MPa. Live 150 kg/m² gives the edge column 1.78 MPa, which it used to pass
// against 2.00; live 200 the interior one 1.89 MPa, passed against 2.00 too.
TEST(SlabReport, EdgeAndLargeColumnsTakeTheirOwnPunchingLimits) {
  SlabInputs in;
  const HandLimits h = WorkLimits(in);
  EXPECT_NEAR(h.fpc, 2.044, 0.001);
  EXPECT_NEAR(h.edge, 1.415, 0.001);
  EXPECT_NEAR(h.interior, 1.800, 0.001);
  for (double live : {150.0, 200.0}) {
    SCOPED_TRACE(live);
    in.qht = live;
    TempFolder folder;
    ScopedNoticeRecorder notes;
    const auto lines = Lines(Compute(in, folder));
    const auto exterior = Section(lines, "cột đầu", "cột giữa");
    const auto interior = Section(lines, "cột giữa", "2.5 Kiểm tra võng");
    ASSERT_GE(exterior.size(), 3u);
    ASSERT_GE(interior.size(), 3u);
    EXPECT_NEAR(NumberAfter(exterior, "Vcw="), h.edge, 0.005);
    EXPECT_NEAR(NumberAfter(interior, "Vcw="), h.interior, 0.005);
    EXPECT_NE(exterior[2].find("Không đủ khả năng chịu cắt"), std::string::npos) << exterior[2];
    if (live == 200) {
      EXPECT_NE(interior[2].find("Không đủ khả năng chịu cắt"), std::string::npos) << interior[2];
    }
  }
}

// The prestressed formula's limits of use: √fc counts up to 5.8 MPa, and a
// precompression under 0.9 MPa is no prestressed slab. Columns of 400 mm
// (d = 176, bo = 4·576 = 2304 mm, βp = min(0.29, 0.083·(40·176/2304 + 1.5))
// = 0.29): with fc 45 MPa the interior limit is 0.29·5.8 + 0.3·2.044 = 2.29
// MPa, not 0.29·√45 + 0.613 = 2.56; with a quarter of the dead load balanced
// (fpc about 0.5 MPa) and fc 22.75 it is at most 0.33·√22.75 = 1.57 MPa.
TEST(SlabReport, PunchingTakesThePrestressedFormulaOnlyWithinItsLimits) {
  struct Case {
    double fc, balanced;
  } const cases[] = {{45, 0.8}, {40, 0.8}, {22.75, 0.25}, {45, 0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE("fc " + std::to_string(c.fc) + " balanced " + std::to_string(c.balanced));
    SlabInputs in;
    in.c1 = in.c2 = 400;
    in.fc10 = c.fc * 10;
    in.hswb = c.balanced;
    const HandLimits h = WorkLimits(in);
    const double root = std::sqrt(c.fc), d = 0.8 * in.hs, bo = 4 * (400 + d);
    ASSERT_NEAR(bo, 2304, 1e-9);
    double interior = 0.29 * std::min(root, 5.8) + 0.3 * h.fpc;
    if (h.fpc < 0.9) interior = std::min(interior, 0.33 * root);
    EXPECT_NEAR(h.interior, interior, 1e-9);
    if (c.fc == 45 && c.balanced == 0.8) {
      EXPECT_NEAR(interior, 2.29, 0.01);
    }
    TempFolder folder;
    ScopedNoticeRecorder notes;
    const auto lines = Lines(Compute(in, folder));
    const auto exterior = Section(lines, "cột đầu", "cột giữa");
    const auto interiorLines = Section(lines, "cột giữa", "2.5 Kiểm tra võng");
    ASSERT_GE(exterior.size(), 3u);
    ASSERT_GE(interiorLines.size(), 3u);
    EXPECT_NEAR(NumberAfter(interiorLines, "Vcw="), interior, 0.005);
    EXPECT_NEAR(NumberAfter(exterior, "Vcw="), h.edge, 0.005);
  }
}

}  // namespace
}  // namespace zeb
