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
  ASSERT_GE(lines.size(), 97u);
  // The values worked by hand in the quantities test, as the report shows
  // them; fc is held at ten times the typed 22.75.
  EXPECT_EQ(lines[7], "    Chiều dày:220   a=30mm   fc=227.5   Eb=28000 MPa");
  EXPECT_EQ(lines[18], "   -Tĩnh tải: 843.50   Tải toàn phần: 993.50");
  EXPECT_EQ(lines[19], "   -Tải cân bằng nhịp giữa: 440.00   Tải cân bằng nhịp đầu: 330.00");
  EXPECT_EQ(lines[20], "   -Độ lệch tâm e1: 50   Độ lệch tâm e2: 50");
  EXPECT_EQ(lines[21], "   -ứng suất hiệu quả: 1070.67");
  EXPECT_EQ(lines[22], "   -Số lượng cáp: 27");
  // Run 1: −(550 − 330)·9/1000 and −(550 − 440)·9/1000.
  EXPECT_EQ(lines[27], "    q1=-1.98    q2=-0.99");
  // The column head fails in service: Asc = 0.075/100·220·9000 = 1485 mm²,
  // and the strength check takes 1.2·1485 = 1782 mm².
  EXPECT_EQ(lines[43], "    Diện tích thép thường: 1485 mm2");
  EXPECT_EQ(lines[51], "    Diện tích thép thường đặt thực tế F=n*Fmin:1782.00 mm2");
  // The tendon points are 25 characters: 5 blanks and two fields of 10.
  EXPECT_EQ(lines[77], "           1.00    0.0257");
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
