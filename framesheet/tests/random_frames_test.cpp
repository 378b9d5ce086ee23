// The frame drawing of frames nobody drew by hand: random frames (fixed
// seeds) through the frame drawing data and the whole program, each drawing
// checked for what must hold on any frame (dxf/tests/drawing_checks.h): it is
// written, every text carries its width, every entity lies inside the
// extents the header gives, with no number that is not one; and its layout:
// no label or circle on another, none crossed by an outline, no number
// crossed by a leader.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/tests/random_frame.h"
#include "dxf/tests/drawing_checks.h"
#include "framesheet/export_driver.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kFrames = 100;

// Frame `seed` drawn through the frame drawing data and the whole program:
// its drawing, or empty after a failure the test has reported.
std::string DrawnFrame(unsigned seed, testing::RandomFrameShape& shape) {
  Model m = testing::RandomFrame(seed, &shape);
  const fs::path folder = FrameTestFolder("random_" + std::to_string(seed));
  m.ModelPath = (folder / "khung.S2K").string();
  ScopedNoticeRecorder notices;
  PrepareFrameDrawingData(m);
  EXPECT_TRUE(WriteFrameDrawingFiles(m, 1).written);
  WriteLines(folder / "qixin.sys", {"khung1.tsv"});
  FrameSheetRun run;
  EXPECT_EQ(D1Click(run, folder), 0) << ::testing::PrintToString(notices.notices);
  std::string dxf;
  ReadFileText(folder / "khung1.dxf", dxf);
  return dxf;
}

TEST(RandomFrames, EveryGeneratedFrameIsDrawnWithNoNumberOutOfRange) {
  ScopedProgressRecorder progress;
  for (unsigned seed = 1; seed <= kFrames; ++seed) {
    testing::RandomFrameShape shape;
    const std::string dxf = DrawnFrame(seed, shape);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + shape.Describe());
    ASSERT_FALSE(dxf.empty());
    EXPECT_EQ(DrawingFaults(dxf), std::vector<std::string>{});
  }
}

// The frames hold the shapes that crowded the sheet before: five storeys
// or more with a cantilever, and callouts of odd bar counts.
TEST(RandomFrames, EveryGeneratedFrameIsDrawnWithoutOverlaps) {
  ScopedProgressRecorder progress;
  int tallWithCantilever = 0, oddCounts = 0;
  for (unsigned seed = 1; seed <= kFrames; ++seed) {
    testing::RandomFrameShape shape;
    const std::string dxf = DrawnFrame(seed, shape);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + shape.Describe());
    if (shape.storeys >= 5 && (shape.leftCantilever > 0 || shape.rightCantilever > 0)) ++tallWithCantilever;
    for (const char* odd : {"\n3%%c", "\n5%%c", "\n7%%c"}) oddCounts += dxf.find(odd) != std::string::npos;
    EXPECT_EQ(LayoutFaults(dxf, 0.8), std::vector<std::string>{});
    // Nor does a callout's leader (layer "Text" of these frames) run through
    // a number: a section cut's, a zone's length, a bar's mark.
    std::vector<DrawnBox> numbers = DrawnBoxesOf(dxf, 0.8);
    std::erase_if(numbers, [](const DrawnBox& b) {
      const std::string text = b.what.substr(std::min<std::size_t>(5, b.what.size()));
      return b.circle || text.empty() || text.find_first_not_of("0123456789") != std::string::npos;
    });
    EXPECT_EQ(TextsCrossed(numbers, DrawnLinesOf(dxf, "Text")), std::vector<std::string>{});
  }
  EXPECT_GE(tallWithCantilever, 10);  // 15 of the 100
  EXPECT_GE(oddCounts, 50);            // 97 (frame, odd count) pairs
}

}  // namespace
}  // namespace zeb
