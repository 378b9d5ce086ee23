#include "foundation/foundation_design.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

// Keeps every position the bar was set to.
class PositionRecorder : public ScopedProgressRecorder {
 public:
  void SetPosition(int percent) override {
    ProgressRecorder::SetPosition(percent);
    positions.push_back(percent);
  }
  std::vector<int> positions;
};

class DesignFoundationsTest : public ::testing::Test {
 protected:
  Model model_ = test::SmallModel();
  void SetUp() override {
    GlobalEngineeringTables() = test::BuiltInTables();
    model_.Foundations.resize(1);
  }
  KMong& Add(const KMong& f) {
    model_.Foundations.push_back(f);
    return model_.Foundations.back();
  }
};

TEST_F(DesignFoundationsTest, NoFoundationsShowNoProgress) {
  ScopedProgressRecorder progress;
  DesignFoundations(model_, 1);
  EXPECT_EQ(progress.begun, 0);
}

TEST_F(DesignFoundationsTest, ProgressNeverPassesAHundred) {
  // 60 foundations: 5 + i x round(90 / 60) would reach 125.
  for (int i = 0; i < 60; ++i) Add(KMong{});
  PositionRecorder progress;
  DesignFoundations(model_, 1);
  ASSERT_EQ(progress.positions.size(), 62u);
  EXPECT_EQ(progress.positions.front(), 5);
  EXPECT_EQ(progress.positions[60], 95);
  EXPECT_EQ(progress.positions.back(), 100);
  EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
  EXPECT_EQ(progress.lines[1], "Đang phân tích thiết kế móng 60");
  EXPECT_EQ(progress.lines[2], "Tổng số móng tính toán: 60");
  EXPECT_EQ(progress.lines[3], "Ghi các kết quả tính toán.");
  EXPECT_EQ(progress.finished, 1);
}

TEST_F(DesignFoundationsTest, SkippedFoundationsAreListedInOneNotice) {
  KMong no_soil = test::PileCapData();
  no_soil.BoreholeIndex = 0;
  Add(no_soil);
  model_.PileTypes.push_back(model_.PileTypes[1]);
  model_.PileTypes[2].UpliftCapacity = 0;
  KMong no_uplift = test::PileCapData();
  no_uplift.PileTypeIndex = 2;
  no_uplift.Joint = 2;
  no_uplift.PileCapOk = 1;
  no_uplift.PlanSizeX = 7;
  Add(no_uplift);
  KMong pad = test::PadFootingData();
  pad.BoreholeIndex = 3;
  pad.PadFootingOk = 1;
  pad.PileCapOk = 1;
  Add(pad);
  KMong designed = test::PileCapData();
  test::SetAllRows(designed, 0, 0, 100, 0, 0);
  Add(designed);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  DesignFoundations(model_, 1);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0],
            "Các móng sau không được tính toán:"
            "\nMóng 1 (nút 1): không có mũi khoan cơ lý."
            "\nMóng 2 (nút 2): loại cọc không có kích thước hoặc sức chịu tải."
            "\nMóng 3 (nút 1): không có mũi khoan cơ lý.");
  // The pile cap keeps its previous results; the pad footing has its flags cleared.
  EXPECT_EQ(model_.Foundations[2].PileCapOk, 1);
  EXPECT_EQ(model_.Foundations[2].PlanSizeX, 7);
  EXPECT_EQ(model_.Foundations[3].PadFootingOk, 0);
  EXPECT_EQ(model_.Foundations[3].PileCapOk, 0);
  EXPECT_GT(model_.Foundations[4].PileCount(), 0u);
  EXPECT_EQ(model_.Foundations[4].PileCapOk, 1);
}

// A foundation the design could not make good is told, never left to look
// designed: 25 piles of 60 T carry at most 25 x 60 = 1500 T < 3000 T; a pad
// under 1e5 T finds no base within 1 + 10 m on this soil (the centre
// pressure 1e5 / (11 x 13.2) = 689 T/m2 is far above any resistance here);
// a pad pulled by 1e4 T, more than its block of 1.5 m weighs at any width
// tried (11 x 13.2 x 1.5 x 2 = 435.6 T), is told as lifting, once.
TEST_F(DesignFoundationsTest, FoundationsThatFailTheirDesignAreListedInOneNotice) {
  KMong cap = test::PileCapData();
  test::SetAllRows(cap, 0, 0, 3000, 0, 0);
  Add(cap);
  KMong pad = test::PadFootingData();
  pad.Joint = 2;
  test::SetAllRows(pad, 0, 0, 1e5f, 0, 0);
  Add(pad);
  KMong good_pad = test::PadFootingData();
  test::SetAllRows(good_pad, 0, 0, 80, 0, 0);
  Add(good_pad);
  KMong good_cap = test::PileCapData();
  test::SetAllRows(good_cap, 0, 0, 100, 0, 0);
  Add(good_cap);
  KMong pulled = test::PadFootingData();
  test::SetAllRows(pulled, 0, 0, 80, 0, 0);
  pulled.ReactionRows[4][2] = -1e4f;
  Add(pulled);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  DesignFoundations(model_, 1);
  EXPECT_EQ(model_.Foundations[1].PileCapOk, 0);
  EXPECT_EQ(model_.Foundations[2].PadFootingOk, 0);
  EXPECT_EQ(model_.Foundations[3].PadFootingOk, 1);
  EXPECT_EQ(model_.Foundations[4].PileCapOk, 1);
  EXPECT_EQ(model_.Foundations[5].PadFootingOk, 0);
  ASSERT_EQ(notices.notices.size(), 2u);
  EXPECT_EQ(notices.notices[0].find("Các móng sau bị nhổ hoặc lật, không đạt:\nMóng 5 (nút 1): tổ hợp 4:"), 0u)
      << notices.notices[0];
  // The cap names why: its 25 equal piles each carry (3000 + W) / 25, W the
  // cap and fill of its plan over the larger of its depth and height at
  // 2 T/m3, beyond their 60 T.
  const KMong& c = model_.Foundations[1];
  ASSERT_EQ(c.PileCount(), 25u);
  const double w = double(c.PlanSizeX) * c.PlanSizeY * std::max<double>(c.Depth, c.FootingHeight) * 2;
  const std::string& told = notices.notices[1];
  EXPECT_EQ(told.find("Các móng sau không đạt yêu cầu, kết quả thiết kế không dùng được:"
                      "\nMóng 1 (nút 1): đài cọc. Cọc "),
            0u)
      << told;
  EXPECT_NE(told.find(" chịu nén " + FloatToField(2, (3000 + w) / 25) + " T lớn hơn sức chịu nén 60.00 T (tổ hợp 1)."),
            std::string::npos)
      << told;
  EXPECT_NE(told.find("\nMóng 2 (nút 2): móng đơn."), std::string::npos) << told;
}

// Piles whose tips stand below the last layer of the borehole stand on soil
// nobody described: the design of their cap (its group settlement and the
// block at the tips) is not to be used, whatever capacity the type was given.
// The borehole's layers are 3 + 30 = 33 m deep; a cap 1.5 m deep on piles of
// 12 m has its tips at 13.5 m, inside; on piles of 31.5 m at 33 m, the last
// layer's bottom (no layer below the tip); on piles of 40 m at 41.5 m. The
// design names each such cap with its pile type, once, in its one window of
// designs not to be used, and marks the cap as not made good.
TEST_F(DesignFoundationsTest, PilesLongerThanTheSoilAreNamedAndTheirCapsNotUsed) {
  struct Case {
    float length;
    bool outrun;
  };
  for (const Case c : {Case{12, false}, Case{31.5f, true}, Case{40, true}}) {
    SCOPED_TRACE(c.length);
    model_.Foundations.resize(1);
    model_.PileTypes.resize(2);
    model_.PileTypes[1].Length = c.length;
    model_.PileTypes[1].Name = "CV-30";
    for (std::int32_t joint : {1, 2}) {
      KMong cap = test::PileCapData();
      cap.Joint = joint;
      test::SetAllRows(cap, 0, 0, 100, 0, 0);
      Add(cap);
    }
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    DesignFoundations(model_, 1);
    const double tip = 1.5 + c.length, bottom = 3 + 30;
    ASSERT_EQ(c.outrun, !(bottom > tip));
    for (std::size_t i : {1u, 2u}) {
      EXPECT_GT(model_.Foundations[i].PileCount(), 0u);
      EXPECT_EQ(model_.Foundations[i].PileCapOk, c.outrun ? 0 : 1) << i;
    }
    if (!c.outrun) {
      EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
      continue;
    }
    ASSERT_EQ(notices.notices.size(), 1u);
    const std::string& told = notices.notices[0];
    EXPECT_EQ(told.find("Các móng sau không đạt yêu cầu, kết quả thiết kế không dùng được:"), 0u) << told;
    for (const char* name : {"\nMóng 1 (nút 1): loại cọc 1 (CV-30) dài vượt quá các lớp đất",
                             "\nMóng 2 (nút 2): loại cọc 1 (CV-30) dài vượt quá các lớp đất"}) {
      const std::size_t at = told.find(name);
      EXPECT_NE(at, std::string::npos) << told;
      EXPECT_EQ(told.find(name, at + 1), std::string::npos) << told;
    }
  }
}

TEST_F(DesignFoundationsTest, OtherModesOnlyClearTheAnalysisAndNumberThePiles) {
  KMong f = test::PileCapData();
  f.PileCapOk = 1;
  f.CombinedAnalysisDone = 1;
  test::SetPiles(f, {{0.5f, 0}, {-0.5f, 0}});
  Add(f);
  DesignFoundations(model_, 0);
  const KMong& after = model_.Foundations[1];
  EXPECT_EQ(after.PileCapOk, 1);
  EXPECT_EQ(after.CombinedAnalysisDone, 0);
  EXPECT_EQ(after.Piles[2].Number, 1);
  EXPECT_EQ(after.Piles[1].Number, 2);
}

TEST_F(DesignFoundationsTest, PilesNumberedAcrossThePlan) {
  // Joint 1 at (0, 0), joint 2 at (10, 5).
  KMong a;
  a.Joint = 2;
  test::SetPiles(a, {{0.5f, -5}, {-0.5f, -5}, {0, 1}});  // plan (10.5, 0) (9.5, 0) (10, 6)
  Add(a);
  KMong b;
  b.Joint = 1;
  test::SetPiles(b, {{3, 0.00005f}, {-2, 0}, {0, 6}});  // one row with a's first two
  Add(b);
  ASSERT_TRUE(NumberPiles(model_, 1));
  const auto number = [&](int f, int p) { return model_.Foundations[f].Piles[p].Number; };
  // Row Y = 0 from the smallest X: -2, 3, 9.5, 10.5; then Y = 6: X 0, 10.
  EXPECT_EQ(number(2, 2), 1);
  EXPECT_EQ(number(2, 1), 2);
  EXPECT_EQ(number(1, 2), 3);
  EXPECT_EQ(number(1, 1), 4);
  EXPECT_EQ(number(2, 3), 5);
  EXPECT_EQ(number(1, 3), 6);
  ASSERT_TRUE(NumberPiles(model_, 11));
  EXPECT_EQ(number(2, 2), 11);
}

TEST_F(DesignFoundationsTest, MorePilesThanNumbersAreRefused) {
  KMong f;
  f.Joint = 1;
  f.Piles.resize(65536 + 1);
  for (std::size_t i = 1; i < f.Piles.size(); ++i) f.Piles[i].X = float(i % 1000), f.Piles[i].Y = float(i / 1000);
  Add(f);
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(NumberPiles(model_, 1));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Công trình có 65536 cọc, vượt quá 65535 cọc: các cọc không được đánh số.");
  EXPECT_EQ(model_.Foundations[1].Piles[1].Number, 0);
}

}  // namespace
}  // namespace zeb
