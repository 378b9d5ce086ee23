#include "membersheet/schedule_rows.h"

#include <gtest/gtest.h>

#include "core/notice.h"
#include "membersheet/tests/member_test_files.h"

namespace zeb {
namespace {

constexpr double kTol = 1e-9;

// Spans 0 → 6 and 6 → 10.5 m on supports of 0.3, 0.22 × 0.5 m.
dam_l_t TwoSpans() {
  dam_l_t beam;
  beam.Name = "D-1";
  AddSpan(beam, 0, 6, 3.6, 0.3, 0.3, 0.5);
  AddSpan(beam, 6, 10.5, 3.6, 0.3, 0.3, 0.5);
  return beam;
}

TEST(MemberScheduleRows, MainBarLengthsTable) {
  dam_l_t beam = TwoSpans();
  AddSpan(beam, 10.5, 13.5, 3.6, 0.3, 0.3, 0.5);
  const struct {
    const char* what;
    MemberBarRow bar;
    double straight, hookStart, hookEnd, total;
  } cases[] = {
      // Anchorages 0.15 − 0.05 = 0.1 at both ends, 6 + 4.5 between, legs
      // 0.5 − 0.1 = 0.4: 10.7 straight, 11.5 in all.
      {"top from support to support", Bar(1, 2, 0, 1, 4.5, 2, 18), 10.7, 0.4, 0.4, 11.5},
      // No legs for bottom bars: 0.1 + 6 + 0.1.
      {"bottom over one span", Bar(4, 2, 0, 1, 6, 1), 6.2, 0, 0, 6.2},
      // Starting inside its span: no start anchorage and no start leg.
      {"top from inside", Bar(1, 2, 4.5, 1, 4.5, 2), 1.5 + 4.5 + 0.1, 0, 0.4, 6.5},
      {"second top layer inside", Bar(2, 2, 4.5, 1, 1.5, 2), 3.0, 0, 0, 3.0},
      // 0.00005 short of the span's end still reaches it.
      {"bottom nearly to the end", Bar(4, 2, 0, 1, 5.99995, 1), 6.19995, 0, 0, 6.19995},
      // From inside span 1 over span 2 into span 3: 1 + 4.5 + 2.
      {"over three spans", Bar(3, 2, 5.0, 1, 2.0, 3), 1.0 + 4.5 + 2.0, 0, 0, 7.5},
      {"web bars", Bar(5, 2, 0, 2, 4.5, 2), 4.7, 0, 0, 4.7},
      {"an unknown layer has no lengths", Bar(7, 2, 0, 1, 6, 1), 0, 0, 0, 0},
      {"ending before it starts", Bar(4, 2, 0, 2, 1, 1), 0.1, 0, 0, 0.1},
  };
  for (const auto& c : cases) {
    dam_l_t b = beam;
    b.MainBars.push_back(c.bar);
    b.MainBars[1].RowNumber = 4;
    const MemberScheduleRow r = MainBarScheduleRow(b, 1);
    EXPECT_NEAR(r.StraightLength, c.straight, 1e-9) << c.what;
    EXPECT_NEAR(r.HookStart, c.hookStart, 1e-9) << c.what;
    EXPECT_NEAR(r.HookEnd, c.hookEnd, 1e-9) << c.what;
    EXPECT_NEAR(r.TotalLength, c.total, 1e-9) << c.what;
    EXPECT_EQ(r.Mark, 4);
    EXPECT_EQ(r.Shape, c.bar.Layer);
    EXPECT_EQ(r.Count, 2);
  }
  // A span between counts its true length: span 3 rising 0.4 m over 3 m.
  dam_l_t b = beam;
  b.SpanZ2[3] = 4.0;
  AddSpan(b, 13.5, 16.5, 4.0, 0.3, 0.3, 0.5);
  b.MainBars.push_back(Bar(4, 2, 4.0, 2, 1.0, 4));
  EXPECT_NEAR(MainBarScheduleRow(b, 1).TotalLength, 0.5 + std::hypot(3.0, 0.4) + 1.0, 1e-9);
}

TEST(MemberScheduleRows, StirrupCountsHooksAndSides) {
  const dam_l_t beam = TwoSpans();
  const struct {
    int diameter, spacing;
    double t1, t2;
    int count;
    double hook, total;
  } cases[] = {
      // A stirrup at each end, gaps of no more than the spacing: 1200 / 150
      // = 8 gaps, 9; 1250 / 100 = 12.5 → 13 gaps, 14; 1300 / 100 = 13 gaps, 14.
      {6, 150, 0, 1.2, 9, 100, 2 * (0.17 + 0.45) + 0.1},
      {8, 100, 0, 1.25, 14, 120, 2 * (0.17 + 0.45) + 0.12},
      {10, 100, 0.1, 1.4, 14, 120, 2 * (0.17 + 0.45) + 0.12},
      // No hook for d12: twice the two sides; 30 gaps, 31.
      {12, 200, 0, 6, 31, 0, 1.24},
  };
  for (const auto& c : cases) {
    dam_l_t b = beam;
    b.StirrupZones.push_back(Zone(b, c.diameter, c.spacing, c.t1, 1, c.t2, 1));
    MemberScheduleRow r;
    ASSERT_TRUE(StirrupScheduleRow(b, 1, r));
    EXPECT_EQ(r.Count, c.count) << c.diameter;
    EXPECT_EQ(r.HookStart, c.hook) << c.diameter;
    EXPECT_EQ(r.Shape, 6);
    EXPECT_NEAR(r.SideLength, 0.17, kTol);
    EXPECT_NEAR(r.StraightLength, 0.45, kTol);
    EXPECT_NEAR(r.TotalLength, c.total, kTol) << c.diameter;
  }
}

// A zone whose end the file gives on the next span ("4.5 1 1.5 2", or "0.000
// 2" for one ending on the support's axis) is counted over its length along
// the beam, not from its two offsets on different spans: from 4.5 on span 1
// (x 0 .. 6) to 1.5 on span 2 (x 6 ..) is 6 + 1.5 − 4.5 = 3 m, 3000 / 150 =
// 20 gaps, 21 stirrups (the offsets gave (1.5 − 4.5) / 0.15 = −20); from 4.5
// to the axis at 6, 1500 / 150 = 10 gaps, 11 (the offsets gave −30).
TEST(MemberScheduleRows, AZoneEndingOnTheNextSpanIsCountedAlongTheBeam) {
  const struct {
    double t2;
    int count;
  } cases[] = {{1.5, 21}, {0, 11}};
  for (const auto& c : cases) {
    dam_l_t b = TwoSpans();
    b.StirrupZones.push_back(Zone(b, 6, 150, 4.5, 1, c.t2, 2));
    MemberScheduleRow r;
    ASSERT_TRUE(StirrupScheduleRow(b, 1, r));
    EXPECT_EQ(r.Count, c.count) << c.t2;
  }
}

// A zone's stirrups or ties stand one at each end and none farther apart
// than its spacing, as the frame schedule counts the same zone: a 1.4 m end
// zone at 100 holds 15 (14 gaps of 100), not 14 (13 gaps of 107.7 mm, less
// shear steel per cm than designed). The hand count is the least n whose
// n - 1 gaps of the spacing reach over the zone, found by stepping in whole
// millimetres: 1200 at 150 takes 9, 1250 at 100 takes 14, 1300 at 100 takes
// 14, 6000 at 200 takes 31, 1000 at 400 takes 4 (the halves-to-even count
// gave 2 ties a metre apart), 2500 at 200 takes 14.
TEST(MemberScheduleRows, EveryZoneIsScheduledWithNoGapWiderThanItsSpacing) {
  const struct {
    int lengthMm, spacing;
  } cases[] = {{1400, 100}, {1200, 150}, {1250, 100}, {1300, 100}, {6000, 200},
               {1000, 400}, {2500, 200}, {1500, 200}, {850, 85},   {3000, 150}};
  for (const auto& c : cases) {
    int hand = 1;
    while ((hand - 1) * c.spacing < c.lengthMm) ++hand;
    // the beam: a zone from 0.3 on span 1 (x 0 .. 6)
    dam_l_t b = TwoSpans();
    b.StirrupZones.push_back(Zone(b, 6, c.spacing, 0.3, 1, 0.3 + c.lengthMm / 1000.0, 1));
    MemberScheduleRow r;
    ASSERT_TRUE(StirrupScheduleRow(b, 1, r));
    EXPECT_EQ(r.Count, hand) << c.lengthMm << " at " << c.spacing;
    EXPECT_LE(static_cast<double>(c.lengthMm) / (r.Count - 1), c.spacing + 1e-9) << c.lengthMm;
  }
}

TEST(MemberScheduleRows, BeamFileMergesCloseLengthsAndMarksEveryBar) {
  // Bars 1 and 2: 7.0 and 6.99995 m of d18 merge; bar 3 stays; the stirrup
  // rows follow the two kept main rows.
  dam_l_t beam = TwoSpans();
  beam.MainBars.push_back(Bar(1, 2, 0, 1, 6, 1, 18));
  beam.MainBars.push_back(Bar(1, 3, 0, 1, 5.99995, 1, 18));
  beam.MainBars.push_back(Bar(4, 2, 0, 1, 6, 1, 20));
  beam.StirrupZones.push_back(Zone(beam, 6, 150, 0, 1, 1.2, 1));
  beam.StirrupZones.push_back(Zone(beam, 6, 200, 1.2, 1, 4.8, 1));  // the same stirrup
  beam.StirrupZones.push_back(Zone(beam, 8, 100, 0, 2, 1.0, 2));
  MemberSheetRun run = RunWith(beam);
  ASSERT_TRUE(BuildBeamScheduleRows(run, 1));
  const dam_l_t& b = run.MemberBeams[1];
  ASSERT_EQ(b.BeamScheduleRowCount(), 4);
  const std::vector<MemberScheduleRow>& rows = b.BeamScheduleRows;
  EXPECT_EQ(rows[1].Count, 5);
  EXPECT_NEAR(rows[1].TotalLength, 7.0, kTol);
  EXPECT_EQ(rows[2].Diameter, 20);
  EXPECT_EQ(rows[3].Count, 9 + 19);  // 1.2 / 0.15 = 8 gaps, 3.6 / 0.2 = 18
  EXPECT_EQ(rows[4].Diameter, 8);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(rows[r].Mark, r);
  // Bar 2 merged into row 1 without being exactly equal: it shows mark 1,
  // the mark of the row that holds it.
  EXPECT_EQ(b.MainBars[1].RowNumber, 1);
  EXPECT_EQ(b.MainBars[2].RowNumber, 1);
  EXPECT_EQ(b.MainBars[3].RowNumber, 2);
  EXPECT_EQ(b.StirrupZones[1].RowNumber, 3);
  EXPECT_EQ(b.StirrupZones[2].RowNumber, 3);
  EXPECT_EQ(b.StirrupZones[3].RowNumber, 4);
}

// Bars of one diameter and one whole length but of other shapes are other
// bars: a top bar from the start of span 1 (support 0.3, h 0.5) to 4.0 m,
// 0.15 - 0.05 + 4.0 = 4.1 straight and a leg of 0.5 - 0.1 = 0.4, 4.5 in all,
// and a bottom bar from 1.0 to 5.5 m, 4.5 straight: two rows, 2 bars bent
// and 3 straight. A top bar from 2.0 m to the end of span 1 (4.1 straight,
// its leg at the end) is the first one turned round and joins its row.
TEST(MemberScheduleRows, BarsOfOneLengthButOtherShapesKeepRowsOfTheirOwn) {
  dam_l_t beam = TwoSpans();
  beam.MainBars.push_back(Bar(1, 2, 0, 1, 4.0, 1, 16));
  beam.MainBars.push_back(Bar(4, 3, 1.0, 1, 5.5, 1, 16));
  beam.MainBars.push_back(Bar(1, 4, 2.0, 1, 6.0, 1, 16));
  MemberSheetRun run = RunWith(beam);
  ASSERT_TRUE(BuildBeamScheduleRows(run, 1));
  const dam_l_t& b = run.MemberBeams[1];
  ASSERT_EQ(b.BeamScheduleRowCount(), 2);
  const std::vector<MemberScheduleRow>& rows = b.BeamScheduleRows;
  EXPECT_EQ(rows[1].Count, 2 + 4);
  EXPECT_NEAR(rows[1].StraightLength, 4.1, 1e-9);
  EXPECT_NEAR(rows[1].HookStart + rows[1].HookEnd, 0.4, 1e-9);
  EXPECT_EQ(rows[2].Count, 3);
  EXPECT_NEAR(rows[2].StraightLength, 4.5, 1e-9);
  EXPECT_NEAR(rows[2].HookStart + rows[2].HookEnd, 0, 1e-9);
  EXPECT_NEAR(rows[2].TotalLength, 4.5, 1e-9);
  EXPECT_EQ(b.MainBars[1].RowNumber, 1);
  EXPECT_EQ(b.MainBars[2].RowNumber, 2);
  EXPECT_EQ(b.MainBars[3].RowNumber, 1);
}

TEST(MemberScheduleRows, OneFileListMergesOnlyEqualLengthsAcrossBeams) {
  dam_l_t first = TwoSpans();
  first.MainBars.push_back(Bar(1, 2, 0, 1, 6, 1, 18));
  first.MainBars.push_back(Bar(1, 3, 0, 1, 5.99995, 1, 18));
  first.StirrupZones.push_back(Zone(first, 6, 150, 0, 1, 1.2, 1));
  dam_l_t second = first;
  second.Name = "D-2";
  second.MainBars.push_back(Bar(4, 2, 0, 1, 6, 1, 20));
  second.StirrupZones[1].RowNumber = 4;
  MemberSheetRun run = RunWith(first, 1);
  run.MemberBeams.push_back(second);
  run.MemberBeamCount = 2;
  run.MemberColumns.push_back(cot_l_t{});  // the one column the run counts: no bars of its own
  ASSERT_TRUE(BuildCombinedScheduleRows(run));
  // Rows: 7.0 (2 + 2), 6.99995 (3 + 3), the stirrup (9 + 9: 8 gaps each), the d20.
  ASSERT_EQ(run.ScheduleList.size(), 5u);
  EXPECT_EQ(run.ScheduleList[1].Count, 4);
  EXPECT_EQ(run.ScheduleList[2].Count, 6);
  EXPECT_EQ(run.ScheduleList[3].Count, 18);
  EXPECT_EQ(run.ScheduleList[4].Diameter, 20);
  const dam_l_t& b2 = run.MemberBeams[2];
  EXPECT_EQ(b2.MainBars[1].RowNumber, 1);
  EXPECT_EQ(b2.MainBars[2].RowNumber, 2);
  EXPECT_EQ(b2.MainBars[3].RowNumber, 4);
  EXPECT_EQ(b2.StirrupZones[1].RowNumber, 3);
  EXPECT_EQ(run.MemberBeams[1].StirrupZones[1].RowNumber, 3);
  EXPECT_EQ(b2.BeamScheduleRowCount(), 4);  // its own rows, unmerged
}

TEST(MemberScheduleRows, AZoneWithoutSpacingStopsWithItsBeamAndZone) {
  dam_l_t beam = TwoSpans();
  beam.MainBars.push_back(Bar(1, 2, 0, 1, 6, 1, 18));
  beam.StirrupZones.push_back(Zone(beam, 6, 150, 0, 1, 1.2, 1));
  beam.StirrupZones.push_back(Zone(beam, 6, 0, 1.2, 1, 4.8, 1));
  MemberSheetRun run = RunWith(beam);
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(BuildBeamScheduleRows(run, 1));
  EXPECT_FALSE(BuildCombinedScheduleRows(run));
  EXPECT_EQ(notices.notices,
            std::vector<std::string>(2, "Dầm D-1, vùng đai 2: bước đai bằng 0, không tính được số đai."));
  EXPECT_EQ(run.MemberBeams[1].BeamScheduleRowCount(), 0);
  EXPECT_EQ(run.MemberBeams[1].MainBars[1].RowNumber, 1);
}

}  // namespace
}  // namespace zeb
