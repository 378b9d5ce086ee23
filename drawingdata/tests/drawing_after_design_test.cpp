// The frame drawn after a design run is drawn with that design's bars: drawing
// data built from the frame parameters before the design are refused with a
// word until the parameters are taken again.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/kept_results.h"
#include "core/model.h"
#include "core/notice.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/member_files.h"
#include "drawingdata/tests/beam_steel_checks.h"
#include "drawingdata/tests/frame_fixture.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using testing::FrameFixture;

// A plane frame of two 6 m spans, beams 30 x 60, columns 30 x 40, bars of
// 14 to 25 mm. The parameters are taken while every beam station holds the
// 3.08 cm2 (two 14 mm bars, 2 x pi x 1.4^2 / 4 = 3.08) of the design before;
// then the design run gives the middle support 10.47 cm2 of top steel
// (15.12 T.m). The stored data would draw 3.08 there: the frame drawing and
// the beam file are refused and say why; taken again, the parameters give
// the support at least 10.47.
TEST(DrawingAfterDesign, DataTakenBeforeTheDesignAreRefusedUntilTakenAgain) {
  readertest::TempFolder folder;
  FrameFixture f;
  for (float x : {0.0f, 6.0f, 12.0f}) f.Column(x, 0, 3);
  std::vector<std::uint32_t> beams = {f.Beam(0, 6, 3, FrameFixture::Rect(0.3f, 0.6f)),
                                      f.Beam(6, 12, 3, FrameFixture::Rect(0.3f, 0.6f))};
  for (std::uint32_t e : beams) f.model.Elements[e].MinBarIndex = 5, f.model.Elements[e].MaxBarIndex = 10;
  f.SetFrame(0);
  Model& m = f.model;
  m.ModelPath = (folder.path() / "khung.s2k").string();
  const auto areas = [&m](std::uint32_t e, std::array<float, 3> top, std::array<float, 3> bottom) {
    auto& d = m.Elements[e].RcResults->StationResults;
    for (int s = 1; s <= 3; ++s) d[s].AsA2 = top[s - 1], d[s].AsA1 = bottom[s - 1];
  };
  for (std::uint32_t e : beams) areas(e, {3.08f, 3.08f, 3.08f}, {3.08f, 3.08f, 3.08f});
  PrepareFrameDrawingData(m);

  // The design run: its results, and its mark that the design changed.
  ResultBuilt(m, KeptResult::FrameDesign);
  areas(beams[0], {3.08f, 3.08f, 10.47f}, {3.08f, 6.2f, 3.08f});
  areas(beams[1], {10.47f, 3.08f, 3.08f}, {3.08f, 6.2f, 3.08f});
  {
    ScopedNoticeRecorder notices;
    const FrameDrawingFilesResult r = WriteFrameDrawingFiles(m, 1);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, kFrameDataOlderText);
    EXPECT_EQ(notices.notices, std::vector<std::string>{kFrameDataOlderText});
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "khung1.slv"));
    for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) m.ContinuousBeams[b].Included = 1;
    EXPECT_FALSE(WriteBeamMemberFile(m));
    EXPECT_FALSE(WriteColumnMemberFile(m));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "khung.dam"));
  }

  // The parameters taken again: the support is drawn with its 10.47 cm2.
  PrepareFrameDrawingData(m);
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(WriteFrameDrawingFiles(m, 1).written);
  EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
  testing::ExpectEveryBeamStationDrawn(m);
  ASSERT_EQ(m.ContinuousBeamCount(), 1u);
  const double support = testing::StationU(m, m.Elements[beams[0]], 3);
  EXPECT_GE(testing::DrawnArea(m.ContinuousBeams[1], support, true), 10.47 * (1 - 1e-6));
}

// The same frame designed, its parameters taken and drawn; then an input of
// the design changes without a design run: a grade typed in the design-data
// dialog, or the load groups confirmed again. The parameters taken again
// would build the drawing data over the stale design and draw its 3.08 cm2
// at the middle support where the design run over the new input gives
// 10.47: they stay stale, and the frame drawing and the member files are
// refused with the step to run first. Designed again, the support is drawn
// with at least 10.47.
TEST(DrawingAfterDesign, DataTakenOverAStaleDesignAreRefusedUntilDesignedAgain) {
  enum Input { Grade, Groups };
  for (Input input : {Grade, Groups}) {
    SCOPED_TRACE(input == Grade ? "grade" : "groups");
    readertest::TempFolder folder;
    FrameFixture f;
    std::vector<std::uint32_t> columns;
    for (float x : {0.0f, 6.0f, 12.0f}) columns.push_back(f.Column(x, 0, 3));
    std::vector<std::uint32_t> beams = {f.Beam(0, 6, 3, FrameFixture::Rect(0.3f, 0.6f)),
                                        f.Beam(6, 12, 3, FrameFixture::Rect(0.3f, 0.6f))};
    for (std::uint32_t e : beams) f.model.Elements[e].MinBarIndex = 5, f.model.Elements[e].MaxBarIndex = 10;
    f.SetFrame(0);
    Model& m = f.model;
    m.ModelPath = (folder.path() / "khung.s2k").string();
    const auto areas = [&m](std::uint32_t e, std::array<float, 3> top, std::array<float, 3> bottom) {
      auto& d = m.Elements[e].RcResults->StationResults;
      for (int s = 1; s <= 3; ++s) d[s].AsA2 = top[s - 1], d[s].AsA1 = bottom[s - 1];
    };
    ResultBuilt(m, KeptResult::FrameDesign);
    for (std::uint32_t e : beams) areas(e, {3.08f, 3.08f, 3.08f}, {3.08f, 3.08f, 3.08f});
    PrepareFrameDrawingData(m);
    {
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(WriteFrameDrawingFiles(m, 1).written) << notices.notices.front();
    }

    if (input == Grade) {
      m.Elements[beams[0]].Selected = 1;
      m.ElementBuffer = m.Elements[beams[0]];
      m.ElementBuffer.ConcreteGrade = m.Elements[beams[0]].ConcreteGrade > 1 ? 1 : 2;
      ASSERT_EQ(ApplyElementDesignData(m, kMemberBeam, kDesignConcrete, kConcreteBeamFields), 1u);
    } else {
      ResultChanged(m, KeptResult::LoadGroups);
    }
    const char* expected = input == Grade ? kFrameDesignOlderText : kCombinedForcesOlderText;
    PrepareFrameDrawingData(m);  // the frame parameters taken again
    {
      ScopedNoticeRecorder notices;
      const FrameDrawingFilesResult r = WriteFrameDrawingFiles(m, 1);
      EXPECT_FALSE(r.written);
      EXPECT_EQ(r.message, expected);
      for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) m.ContinuousBeams[b].Included = 1;
      EXPECT_FALSE(WriteBeamMemberFile(m));
      EXPECT_FALSE(std::filesystem::exists(folder.path() / "khung.dam"));
    }

    // Combined and designed again over the new input.
    if (input == Groups) ResultBuilt(m, KeptResult::CombinedForces);
    ResultBuilt(m, KeptResult::FrameDesign);
    areas(beams[0], {3.08f, 3.08f, 10.47f}, {3.08f, 6.2f, 3.08f});
    areas(beams[1], {10.47f, 3.08f, 3.08f}, {3.08f, 6.2f, 3.08f});
    PrepareFrameDrawingData(m);
    ScopedNoticeRecorder notices;
    EXPECT_TRUE(WriteFrameDrawingFiles(m, 1).written);
    ASSERT_EQ(m.ContinuousBeamCount(), 1u);
    const double support = testing::StationU(m, m.Elements[beams[0]], 3);
    EXPECT_GE(testing::DrawnArea(m.ContinuousBeams[1], support, true), 10.47 * (1 - 1e-6));
  }
}

}  // namespace
}  // namespace zeb
