/*
 * Tests the two channels through which the core reaches its user: notices and questions that go to
 * a replaceable sink, and a progress display of text lines and a bar. Scoped recorders catch what
 * the free functions send, while sinks made by hand are set by address and must be unset with null
 * before they go out of scope.
 */
#include "core/notice.h"
#include "core/progress.h"

#include <sstream>

#include <gtest/gtest.h>

namespace zeb {

TEST(ShowNotice, RecordsEveryTextInOrderUnchanged) {
  ScopedNoticeRecorder rec;
  ShowNotice("Không mở được tệp tin a.txt");
  ShowNotice("");
  ASSERT_EQ(rec.notices.size(), 2u);
  EXPECT_EQ(rec.notices[0], "Không mở được tệp tin a.txt");
  EXPECT_EQ(rec.notices[1], "");
}

TEST(ShowNotice, AStreamSinkWritesALineEachAndAnswersNo) {
  std::ostringstream out;
  StreamNoticeSink sink(out);
  SetNoticeSink(&sink);
  ShowNotice("Không thấy file hệ thống QIXIN.SYS");
  // A stream cannot reply, so the question is printed like a notice and the answer falls back to
  // false.
  const bool answer = AskQuestion("Ghi đè?");
  SetNoticeSink(nullptr);
  EXPECT_FALSE(answer);
  EXPECT_EQ(out.str(), "Không thấy file hệ thống QIXIN.SYS\nGhi đè?\n");
}

TEST(AskQuestion, GoesToTheSinkAndASinkThatCannotAskSaysNo) {
  {
    ScopedNoticeRecorder rec;
    rec.answer = true;
    EXPECT_TRUE(AskQuestion("Xoá?"));
    rec.answer = false;
    EXPECT_FALSE(AskQuestion("Xoá nữa?"));
    EXPECT_EQ(rec.questions, (std::vector<std::string>{"Xoá?", "Xoá nữa?"}));
    EXPECT_TRUE(rec.notices.empty());
  }
  struct ShowOnly : NoticeSink {
    void Show(const std::string&) override {}
  } showOnly;
  SetNoticeSink(&showOnly);
  EXPECT_FALSE(AskQuestion("Xoá?"));
  SetNoticeSink(nullptr);
}

TEST(Progress, BeginEmptiesLinesAndBarIsClamped) {
  ScopedProgressRecorder rec;
  Progress().Begin("ZEB - Đọc sơ đồ kết cấu");
  Progress().SetLine(3, "Phần tử 5");
  // The bar runs to 100 at most, so 140 is held at 100.
  Progress().SetPosition(140);
  EXPECT_EQ(rec.position, 100);
  Progress().Begin("again");
  EXPECT_EQ(rec.lines[3], "");
  EXPECT_EQ(rec.position, 0);
  Progress().Finish();
  EXPECT_FALSE(rec.running);
  EXPECT_EQ(rec.begun, 2);
}

}  // namespace zeb

namespace zeb {
namespace {

TEST(DistinctNotices, EachTextPassesOnceToTheSinkBeforeItAndQuestionsPassThrough) {
  // Must exist before the filter below, which forwards to the sink it finds in place.
  ScopedNoticeRecorder outer;
  outer.answer = true;
  {
    ScopedDistinctNotices once;
    // Six calls with two texts let two notices through; the call after the scope makes three.
    for (int k = 0; k < 3; ++k) {
      ShowNotice("Không đủ lớp đất dưới đáy móng để tính lún.");
      ShowNotice("Cao độ đài vượt quá các lớp đất");
    }
    EXPECT_TRUE(AskQuestion("Tiếp tục?"));
    EXPECT_TRUE(AskQuestion("Tiếp tục?"));
  }
  ShowNotice("Cao độ đài vượt quá các lớp đất");  // the scope has ended
  EXPECT_EQ(outer.notices, (std::vector<std::string>{"Không đủ lớp đất dưới đáy móng để tính lún.",
                                                     "Cao độ đài vượt quá các lớp đất",
                                                     "Cao độ đài vượt quá các lớp đất"}));
  EXPECT_EQ(outer.questions.size(), 2u);
}

}  // namespace
}  // namespace zeb
