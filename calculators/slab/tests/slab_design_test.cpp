#include <gtest/gtest.h>

#include <sstream>

#include "calculators/slab/slab_design.h"
#include "calculators/slab/tests/slab_test_util.h"
#include "core/notice.h"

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
  EXPECT_TRUE(notes.notices.empty());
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
  // lowest at x = 3.54, y = 0.05 − 0.0283209²/(4·0.0039994) = −0.0001 m;
  // highest at x = 9: 0.32395 − 0.25489 + 0.05 = 0.1191 m, above 0.1.
  // The interior span through (0.9, 0.08), (4.5, 0), (8.1, 0.08) reaches
  // 0.08·(4.5/3.6)² = 0.125 m at both supports.
  EXPECT_EQ(lines[97], "    -Nhịp đầu: y từ -0.0001 đến 0.1191 m, lớp bảo vệ cho phép 0.0000..0.1000 m => Không thoả mãn");
  EXPECT_EQ(lines[98], "    -Nhịp giữa: y từ 0.0000 đến 0.1250 m, lớp bảo vệ cho phép 0.0000..0.1000 m => Không thoả mãn");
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

}  // namespace
}  // namespace zeb
