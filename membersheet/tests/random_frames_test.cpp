// The member drawings of frames nobody drew by hand: the beams and column
// stacks of random frames (fixed seeds), as the member editors write them,
// through the whole program; each drawing checked for what must hold on any
// member, and for its layout (dxf/tests/drawing_checks.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/member_files.h"
#include "drawingdata/tests/random_frame.h"
#include "dxf/tests/drawing_checks.h"
#include "membersheet/export_driver.h"
#include "membersheet/schedule_rows.h"
#include "membersheet/schedule_table.h"
#include "membersheet/tests/member_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

// Eighty frames: among them five- and six-storey frames with cantilevers at
// one or both ends, and short cantilevers whose cuts share their places.
constexpr unsigned kFrames = 80;

// The beams alone are quick to check: a thousand wide frames, so that bars of
// one length but of other shapes meet in one beam.
constexpr unsigned kWideBeamFrames = 1000;

// The beam and the column drawing of frame `seed`'s members, as the member
// editors write them, through the whole program ({k_dam.dxf, k_cot.dxf}),
// in folders of their own for each `test` (tests may run at once); empty
// after a failure the test has reported.
std::vector<std::pair<std::string, std::string>> DrawnMembers(const std::string& test, unsigned seed,
                                                              testing::RandomFrameShape& shape) {
  Model m = testing::RandomFrame(seed, &shape);
  PrepareFrameDrawingData(m);
  for (KDamlt& b : m.ContinuousBeams) b.Included = 1;
  for (KCot& c : m.ColumnStacks) c.Included = 1;
  const std::vector<std::pair<std::string, std::string>> files = {
      {"dam", FormatBeamMemberFile(m.ContinuousBeams, m.FrameOriginX)},
      {"cot", FormatColumnMemberFile(m.ColumnStacks, m.FrameOriginZ)}};
  std::vector<std::pair<std::string, std::string>> drawings;
  for (const auto& [kind, text] : files) {
    const fs::path folder = MemberTestFolder("random_" + test + "_" + std::to_string(seed) + "_" + kind);
    EXPECT_TRUE(WriteFileReplacing(folder / ("k." + kind), text));
    WriteCrLfLines(folder / "zeb.sys", {"k." + kind});
    ScopedNoticeRecorder notices;
    MemberSheetRun run;
    EXPECT_EQ(Chay(run, folder), 0) << kind << " " << ::testing::PrintToString(notices.notices);
    std::string dxf;
    ReadFileText(folder / ("k_" + kind + ".dxf"), dxf);
    drawings.emplace_back("k_" + kind + ".dxf", dxf);
  }
  return drawings;
}

TEST(RandomFrames, EveryGeneratedFramesMembersAreDrawnWithNoNumberOutOfRange) {
  ScopedProgressRecorder progress;
  for (unsigned seed = 1; seed <= kFrames; ++seed) {
    testing::RandomFrameShape shape;
    for (const auto& [name, dxf] : DrawnMembers("range", seed, shape)) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ": " + shape.Describe() + ", " + name);
      ASSERT_FALSE(dxf.empty());
      EXPECT_EQ(DrawingFaults(dxf), std::vector<std::string>{});
    }
  }
}

TEST(RandomFrames, EveryGeneratedFramesMembersAreDrawnWithoutOverlaps) {
  ScopedProgressRecorder progress;
  for (unsigned seed = 1; seed <= kFrames; ++seed) {
    testing::RandomFrameShape shape;
    for (const auto& [name, dxf] : DrawnMembers("layout", seed, shape)) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ": " + shape.Describe() + ", " + name);
      // Texts without a width factor of their own take the STYLE's 0.75.
      EXPECT_EQ(LayoutFaults(dxf, 0.75), std::vector<std::string>{});
    }
  }
}

// The beams of taller, wider frames (1 to 5 spans and cantilevers at either
// end, with the bar rows the frame drawing data lay out for them) as the beam
// editor writes them and the reader reads them back: every main bar drawn
// inside the concrete with its cover and as its schedule row lists it, the
// row printed for it after merging too, with the count of all its bars.
TEST(RandomFrames, EveryWideFramesBeamBarsAreDrawnAsScheduledInsideTheConcrete) {
  ScopedProgressRecorder progress;
  int rows = 0, cantilevers = 0, secondLayer = 0;
  for (unsigned seed = 1; seed <= kWideBeamFrames; ++seed) {
    testing::RandomFrameShape shape;
    Model m = testing::RandomFrame(seed, &shape, testing::kWideFrames);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + shape.Describe());
    PrepareFrameDrawingData(m);
    for (KDamlt& b : m.ContinuousBeams) b.Included = 1;
    const fs::path folder = MemberTestFolder("random_bars_" + std::to_string(seed));
    ASSERT_TRUE(WriteFileReplacing(folder / "k.dam", FormatBeamMemberFile(m.ContinuousBeams, m.FrameOriginX)));
    ScopedNoticeRecorder notices;
    MemberSheetRun run;
    run.MemberFilePath = (folder / "k.dam").string();
    ASSERT_TRUE(ReadMemberFileHeader(run) && ReadMemberBeams(run)) << ::testing::PrintToString(notices.notices);
    for (int b = 1; b <= run.MemberBeamCount; ++b) {
      const dam_l_t& beam = run.MemberBeams[b];
      EXPECT_EQ(BarScheduleFaults(beam), std::vector<std::string>{});
      rows += beam.MainBarCount();
      cantilevers += beam.SupportWidthStart[1] == 0 || beam.SupportWidthEnd[beam.SpanCount()] == 0;
      for (const MemberBarRow& r : beam.MainBars) secondLayer += r.Layer == 2;
    }
    // The schedule prints no length past the millimetre: whole millimetres,
    // metres to three decimals.
    SetDefaultDrawingTables(run.tables);
    for (int b = 1; b <= run.MemberBeamCount; ++b) {
      dam_l_t& beam = run.MemberBeams[b];
      std::vector<MemberScheduleRow> own{MemberScheduleRow{}};
      for (int j = 1; j <= beam.MainBarCount(); ++j) own.push_back(MainBarScheduleRow(beam, j));
      ASSERT_TRUE(BuildBeamScheduleRows(run, b));
      // The row printed for each bar, merged or not, lists its diameter,
      // straight length, legs (either way round) and whole length to the
      // millimetre as the bar drawn (BarScheduleFaults), and its count is
      // the sum of its bars'.
      const auto mm = [](double m) { return std::lround(m * 1000); };
      std::vector<int> counted(beam.BeamScheduleRows.size(), 0);
      for (int j = 1; j <= beam.MainBarCount(); ++j) {
        const int r = beam.MainBars[j].RowNumber;
        ASSERT_TRUE(r >= 1 && r < static_cast<int>(beam.BeamScheduleRows.size())) << beam.Name << " bar " << j;
        const MemberScheduleRow& printed = beam.BeamScheduleRows[r];
        const std::string what = beam.Name + " bar " + std::to_string(j) + " row " + std::to_string(r);
        EXPECT_EQ(printed.Diameter, own[j].Diameter) << what;
        EXPECT_EQ(mm(printed.StraightLength), mm(own[j].StraightLength)) << what;
        // A bar with its leg at the other end is the same bar turned round.
        EXPECT_EQ(std::minmax(mm(printed.HookStart), mm(printed.HookEnd)),
                  std::minmax(mm(own[j].HookStart), mm(own[j].HookEnd)))
            << what;
        EXPECT_EQ(mm(printed.TotalLength), mm(own[j].TotalLength)) << what;
        counted[r] += beam.MainBars[j].BarCount;
      }
      for (int j = 1; j <= beam.MainBarCount(); ++j) {
        const int r = beam.MainBars[j].RowNumber;
        EXPECT_EQ(beam.BeamScheduleRows[r].Count, counted[r]) << beam.Name << " row " << r;
      }
    }
    std::string schedule;
    DrawBeamSchedule(schedule, run);
    for (const DrawnEntity& e : EntitiesOf(schedule, "TEXT")) {
      const std::string text = e.Text();
      const std::size_t dot = text.find('.');
      if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos || dot == std::string::npos)
        continue;
      EXPECT_LE(text.size() - dot - 1, 3u) << text;
    }
  }
  EXPECT_GE(rows, 2000);
  EXPECT_GE(cantilevers, 50);
  EXPECT_GE(secondLayer, 50);  // 90
}

}  // namespace
}  // namespace zeb
