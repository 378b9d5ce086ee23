/*
 * Checks that the load count is read from a model text into the case list, and that a bad count or
 * an absent file returns false with one notice of its own wording.
 */
#include "import/qix.h"

#include <gtest/gtest.h>

#include "core/notice.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::Fixture;
using readertest::TempFolder;

TEST(QixLoadCount, LoadLineGivesTheCountAndNineStations) {
  ScopedNoticeRecorder notices;
  Model model;
  model.CombinationCount = 2;  // left by an earlier model
  // Eight stale names, so that a reader which only appended or overwrote would not end with the
  // size checked below.
  model.LoadCaseNames.assign(8, TLCom{"OLD", 0, 1});
  ASSERT_TRUE(ReadQixLoadCount(1, Fixture("qix_frame.qix"), model));
  EXPECT_EQ(model.LoadCaseCount, 3);
  EXPECT_EQ(model.StationCount, 9);
  EXPECT_EQ(model.CombinationCount, 0);
  // Three cases take four entries: cases are numbered from 1 and entry 0 is not one of them, so
  // index 3 is the last case.
  ASSERT_EQ(model.LoadCaseNames.size(), 4u);
  EXPECT_EQ(model.LoadCaseNames[3].Name, "");
  EXPECT_TRUE(notices.notices.empty());
}

TEST(QixLoadCount, MissingOrBadCountsAreRefused) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no load line", "HE THONG\r\nKET THUC\r\n"},
      {"count 0", "TAI TRONG 0\r\n"},
      {"count not an integer", "TAI TRONG 3.5\r\n"},
      {"more than the count after the words", "TAI TRONG 3 4\r\n"},
      {"count above 255", "TAI TRONG 300\r\n"},
      {"load word inside a line only", "SO TAI TRONG 3\r\n"},
  };
  TempFolder dir;
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    // Made anew for each row, so the count below holds that row's notices alone.
    ScopedNoticeRecorder notices;
    Model model;
    EXPECT_FALSE(ReadQixLoadCount(1, dir.Write("m.qix", text), model));
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], "Không đọc được số trường hợp tải trọng.");
  }
}

TEST(QixLoadCount, MissingFile) {
  ScopedNoticeRecorder notices;
  TempFolder dir;
  Model model;
  // The folder exists but nothing is written into it, so only the file is absent.
  const auto path = dir.path() / "none.qix";
  EXPECT_FALSE(ReadQixLoadCount(1, path, model));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Tệp tin " + path.string() + " không thấy trên thư mục hiện hành...");
}

}  // namespace
}  // namespace zeb
