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

// Punching at the first interior column of the defaults, in MPa throughout
// (forces of the factored run 5, wu = (1.4·843.5 + 1.7·150)·9/1000 = 12.923 T/m):
//   dv = 176, bA = 1088, bB = 1176 mm; γv = 1 − 1/(1 + (2/3)·√(1088/1176)) = 0.39071;
//   Jc = 588²·(2·1176·176) + 2·176·1176³/12 + 2·176³·1176/12 = 1.91897e11 mm⁴;
//   Ac = 4·1176·176 = 827904 mm²; the shears of both spans give Vu/Ac = 1.424 MPa;
//   the column takes the difference of the two slab moments, about 8.0 T·m:
//   8000·1000·9.80665·0.39071·588/1.91897e11 = 0.094 MPa; xm = 1.518 MPa,
//   Vc = 1.518/0.85 = 1.79 MPa ≤ Vcw = 0.29·√22.75 + 0.3·2.044 = 2.00 MPa.
// (The report used to print 14.64 "MPa", a value in kG/cm², and its moment
// part was a hundredth of what it is.)
TEST(SlabReport, InteriorPunchingIsInMegapascals) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  const auto lines = Lines(Compute(SlabInputs{}, folder));
  const auto interior = Section(lines, "cột giữa", "2.5");
  ASSERT_GE(interior.size(), 3u);
  EXPECT_NEAR(NumberAfter(interior, "xm="), 1.518, 0.01);
  EXPECT_NEAR(NumberAfter(interior, "Vc="), 1.79, 0.01);
  EXPECT_NEAR(NumberAfter(interior, "Vcw="), 2.00, 0.005);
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
//   Vcw = 0.29·√22.75 + 0.3·3.5 = 1.383 + 1.05 = 2.43 MPa (3.17 with the whole 5.944),
// so the interior column's Vc of about 2.84 MPa fails where it used to pass.
TEST(SlabReport, PrecompressionInPunchingIsBounded) {
  const double fe = 0.82 * ((1395 + 1395 - 0.0025 * 36 * 1395) / 2 - 6 * 1.9e5 / 36000);
  const int N = static_cast<int>(108000 * 12 / (fe * 140 / 9.80665)) + 1;
  ASSERT_EQ(N, 86);
  const double fpc = fe * 140 * N / (12000 * 180);
  ASSERT_NEAR(fpc, 5.944, 0.001);
  const double Vcw = 0.29 * std::sqrt(22.75) + 0.3 * 3.5;
  TempFolder folder;
  ScopedNoticeRecorder notes;
  SlabInputs in;
  in.L1 = in.L2 = 12;
  in.hs = 180;
  in.qtuong = 0;
  const auto lines = Lines(Compute(in, folder));
  const auto interior = Section(lines, "cột giữa", "2.5");
  const auto exterior = Section(lines, "cột đầu", "cột giữa");
  ASSERT_GE(interior.size(), 3u);
  ASSERT_GE(exterior.size(), 3u);
  EXPECT_NEAR(NumberAfter(interior, "Vcw="), Vcw, 0.005);
  EXPECT_NEAR(NumberAfter(exterior, "Vcw="), Vcw, 0.005);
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
// stresses at transfer and the interior punching stress equal those worked
// here again in newtons and metres from the same frame's forces (the same
// slab in two unit systems).
TEST(SlabReport, SweepVerdictsAgreeWithTheirNumbersAndUnits) {
  const std::regex stress(R"(^ +\|?xm\d?\|?=(-?[0-9.]+) MPa( \(kéo\))? ([<>]) ([^=]+)=(-?[0-9.]+) MPa(.*)$)");
  const std::regex shear(R"(Vc=(-?[0-9.]+) MPa ([<>]) Vcw=(-?[0-9.]+) MPa *=> *(.*)$)");
  const std::regex flexure(R"(M=(-?[0-9.]+) kG\.m ([<>]) Mu=(-?[0-9.]+) kG\.m(.*)$)");
  const double g = ForceUnitFactor(2, 5);
  for (double L1 : {6.0, 9.0, 12.0})
    for (double L2 : {4.5, 9.0, 18.0})
      for (double hs : {180.0, 250.0})
        for (double qht : {150.0, 1000.0})
          for (double hswb : {0.3, 0.8}) {
            SlabInputs in;
            in.L1 = L1, in.L2 = L2, in.hs = hs, in.qht = qht, in.hswb = hswb;
            const std::string at = "L1 " + std::to_string(L1) + " L2 " + std::to_string(L2) + " hs " +
                                   std::to_string(hs) + " qht " + std::to_string(qht) + " hswb " + std::to_string(hswb);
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

            // The balanced loads' moment at the exterior support (run 3).
            ASSERT_TRUE(runner.Run(-q.wbE * L2 / 1000, -q.wb * L2 / 1000)) << at;
            const double M1s = runner.M(1, 1);
            const double wu = (1.4 * q.DL + 1.7 * qht) * L2 / 1000;
            ASSERT_TRUE(runner.Run(-wu, -wu)) << at;
            const double dv = 0.8 * hs / 1000, bA = dv / 2 + in.c2 / 1000, bB = in.c1 / 1000 + dv;  // m
            const double gv = 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(bA / bB));
            // Punching strength: the precompression over the strip's section,
            // counted up to 3.5 MPa.
            const double fpc = q.fe * in.Ap * q.N / (L2 * 1000 * hs);  // MPa
            const double Vcw = 0.29 * std::sqrt(in.fc10 / 10) + 0.3 * std::min(fpc, 3.5);
            // Exterior column, three sides: the moment about the critical
            // section's centroid is the slab's less the shear's own
            // eccentric one. Where the shear's is the larger, the net moment
            // turns the other way and adds its stress at the far face CD,
            // cCD = bB − cAB from the centroid: the stress is then above the
            // shear's own, never below it (a long wide end span with a thick
            // slab, L1 6 m, L2 18 m, hs 250 mm, 1000 kg/m² live, has about
            // 0.25 MPa there on 1.98 MPa of shear alone).
            {
              const double Ac = (2 * bA + bB) * dv;
              const double cAB = (bA * dv * 2 * (bA / 2)) / (2 * bB * dv + bA * dv);
              const double Jc = 2 * dv * bB * bB * bB / 12 + 2 * dv * dv * dv * bB / 12 +
                                2 * bB * dv * (bB / 2 - cAB) * (bB / 2 - cAB) + bA * dv * cAB * cAB;
              const double Vu = runner.V(1, 1) * 1000 * g;                         // N
              const double Mu = (runner.M(1, 1) - M1s) * 1000 * g;                // N·m
              const double Mv = Vu * ((bB - cAB) - in.c1 / 1000 / 2);              // N·m
              const double net = std::fabs(Mu) - std::fabs(Mv);  // N·m
              const double face = net >= 0 ? cAB : bB - cAB;     // m
              const double vu = (std::fabs(net) * gv * face / Jc + std::fabs(Vu / Ac)) / 1e6;
              const auto exterior = Section(lines, "cột đầu", "cột giữa");
              ASSERT_GE(exterior.size(), 3u) << at;
              EXPECT_NEAR(NumberAfter(exterior, "xm="), vu, 0.006) << at;
              EXPECT_GE(NumberAfter(exterior, "xm="), std::fabs(Vu / Ac) / 1e6 - 0.006) << at;
              EXPECT_NEAR(NumberAfter(exterior, "Vcw="), Vcw, 0.006) << at;
            }
            const double Jc = (bB / 2) * (bB / 2) * 2 * bB * dv + 2 * dv * bB * bB * bB / 12 + 2 * dv * dv * dv * bB / 12;
            const double Vu = (std::fabs(runner.V(3, 1)) + std::fabs(runner.V(2, 2))) * 1000 * g;  // N
            const double Mu = std::fabs(runner.M(2, 2) - runner.M(3, 1)) * 1000 * g;                // N·m
            const double vu = (Vu / (4 * bB * dv) + gv * Mu * (bB / 2) / Jc) / 1e6;                   // MPa
            const auto interior = Section(lines, "cột giữa", "2.5");
            ASSERT_GE(interior.size(), 3u) << at;
            EXPECT_NEAR(NumberAfter(interior, "xm="), vu, 0.006) << at;
            EXPECT_NEAR(NumberAfter(interior, "Vcw="), Vcw, 0.006) << at;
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

}  // namespace
}  // namespace zeb
