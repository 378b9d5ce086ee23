// The frame drawing of frames nobody drew by hand: random frames (fixed
// seeds) through the frame drawing data and the whole program, each drawing
// checked for what must hold on any frame (dxf/tests/drawing_checks.h): it is
// written, every text carries its width, every entity lies inside the
// extents the header gives, with no number that is not one; and its layout:
// no label or circle on another, none crossed by an outline, no number
// crossed by a leader.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/tests/random_frame.h"
#include "dxf/tests/drawing_checks.h"
#include "framesheet/elevation_entities.h"
#include "framesheet/export_driver.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kFrames = 100;

// Frame `seed` drawn through the frame drawing data and the whole program:
// its drawing, or empty after a failure the test has reported.
std::string DrawnFrame(unsigned seed, testing::RandomFrameShape& shape, const testing::RandomFrameLimits& limits = {},
                       FrameSheetRun* drawn = nullptr) {
  Model m = testing::RandomFrame(seed, &shape, limits);
  const fs::path folder = FrameTestFolder("random_" + std::to_string(seed));
  m.ModelPath = (folder / "khung.S2K").string();
  ScopedNoticeRecorder notices;
  PrepareFrameDrawingData(m);
  EXPECT_TRUE(WriteFrameDrawingFiles(m, 1).written);
  WriteLines(folder / "qixin.sys", {"khung1.tsv"});
  FrameSheetRun own;
  FrameSheetRun& run = drawn != nullptr ? *drawn : own;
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

// A TEXT of the drawing: its text and where it stands.
struct PlacedText {
  std::string text;
  double x = 0, y = 0;
};

// The marks of the drawing: the texts centred in a circle.
std::vector<PlacedText> MarksOf(const std::string& dxf) {
  std::vector<PlacedText> texts, circles;
  ForEachDxfEntity(dxf, [&](const std::string& type, const DxfGroups& v) {
    if (type == "CIRCLE") circles.push_back({"", DxfNumber(v, 10, 0), DxfNumber(v, 20, 0)});
    if (type != "TEXT") return;
    PlacedText t{"", DxfNumber(v, 11, 0), DxfNumber(v, 21, 0)};
    for (const auto& [c, value] : v)
      if (c == 1) t.text = value;
    texts.push_back(t);
  });
  std::erase_if(texts, [&](const PlacedText& t) {
    return std::none_of(circles.begin(), circles.end(), [&](const PlacedText& c) {
      return std::fabs(c.x - t.x) < 1e-3 && std::fabs(c.y - t.y) < 1e-3;
    });
  });
  return texts;
}

// Where each column bar row of a storey is called out: its mark in a circle
// beside the storey's column, right of it for the outer bars and left for
// the inner ones, between the storey's foot and the underside of its
// beams; the faults found, each named. A mark that stands beside the
// column in a storey names a bar row of that storey.
std::vector<std::string> ColumnCalloutFaults(const std::string& dxf, const FrameSheetRun& run) {
  std::vector<std::string> faults;
  const std::vector<PlacedText> texts = MarksOf(dxf);
  const FrameDrawingParameters& p = run.Drawing;
  const double h = p.TextHeight, reach = 8 * h;
  for (int c = 1; c <= run.FrameColumnCount(); ++c) {
    const kclt& column = run.FrameColumns[c];
    for (int s = 1; s <= column.SegmentCount(); ++s) {
      const ColumnElevationCorner k = ColumnElevationCornerOf(column, s, p.FrameScale);
      const double foot = s == 1 ? k.LeftBottomY : ToDrawing(column.Segments[s - 1].TopLevel, p.FrameScale);
      const std::string where = "column " + std::to_string(c) + " storey " + std::to_string(s);
      const auto beside = [&](const PlacedText& t, bool right) {
        return t.y >= foot && t.y <= k.LeftTopY &&
               (right ? t.x > k.RightBottomX && t.x < k.RightBottomX + reach
                      : t.x < k.LeftBottomX && t.x > k.LeftBottomX - reach);
      };
      std::vector<std::string> own;
      for (int r = 1; r <= column.MainBarCount(); ++r) {
        const FrameBarRow& row = column.MainBars[r];
        if (row.End != column.Segments[s].TopLevel || (row.PositionCode != 1 && row.PositionCode != 2)) continue;
        const std::string mark = std::to_string(row.Mark);
        own.push_back(mark);
        const bool right = row.PositionCode == 1;
        if (std::none_of(texts.begin(), texts.end(),
                         [&](const PlacedText& t) { return t.text == mark && beside(t, right); }))
          faults.push_back(where + ": no mark " + mark + (right ? " right" : " left") + " of the column");
      }
      // A mark of the stack's rows of other storeys beside this one.
      for (const PlacedText& t : texts) {
        if ((!beside(t, true) && !beside(t, false)) || std::find(own.begin(), own.end(), t.text) != own.end())
          continue;
        for (const FrameBarRow& row : column.MainBars)
          if (row.Mark != 0 && std::to_string(row.Mark) == t.text) {
            faults.push_back(where + ": mark " + t.text + " of another storey beside it");
            break;
          }
      }
    }
  }
  return faults;
}

// Frames taller and wider than the others, with heavier columns, so that
// storeys carry an inner row after their outer one: each column callout
// names its storey's row and stands in that storey, no text or circle
// stands on another, and no count is below one. Beside the first seeds,
// the most crowded of the next six hundred, whose callouts, stirrup notes
// and cut numbers had to find places past those of the beams and columns
// around them.
TEST(RandomFrames, EveryWideFrameCallsOutItsOwnBarsWithoutOverlaps) {
  ScopedProgressRecorder progress;
  int tall = 0, wide = 0, inner = 0, cantilevers = 0;
  std::vector<unsigned> seeds;
  for (unsigned seed = 1; seed <= kFrames; ++seed) seeds.push_back(seed);
  seeds.insert(seeds.end(), {125u, 224u, 310u, 323u, 374u, 378u, 443u, 464u});
  for (const unsigned seed : seeds) {
    testing::RandomFrameShape shape;
    FrameSheetRun run;
    const std::string dxf = DrawnFrame(seed, shape, testing::kWideFrames, &run);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + shape.Describe());
    ASSERT_FALSE(dxf.empty());
    tall += shape.storeys >= 7, wide += shape.bays >= 4;
    cantilevers += shape.leftCantilever > 0 && shape.rightCantilever > 0;
    for (const kclt& c : run.FrameColumns)
      for (const FrameBarRow& r : c.MainBars) inner += r.PositionCode == 2;
    EXPECT_EQ(DrawingFaults(dxf), std::vector<std::string>{});
    EXPECT_EQ(ColumnCalloutFaults(dxf, run), std::vector<std::string>{});
    // No text or circle of the elevation on another (the section sheet
    // merged beside it has sweeps of its own).
    EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(run.ElevationDrawing, 0.8)), std::vector<std::string>{});
  }
  EXPECT_GE(tall, 15);
  EXPECT_GE(wide, 30);
  EXPECT_GE(cantilevers, 5);
  EXPECT_GE(inner, 50);
}

// Wide frames whose stirrup notes found no clear place a whole pair's height
// up or down from their chain (the callouts of the beam below and of the
// columns crowd the short spans, the cut numbers come after them) and stood
// on a callout: they take the nearest clear place half a text height at a
// time within the same reach, and no text or circle stands on another.
TEST(RandomFrames, CrowdedStirrupNotesFindTheNearestClearPlace) {
  ScopedProgressRecorder progress;
  for (const unsigned seed : {128u, 241u, 335u, 445u}) {
    testing::RandomFrameShape shape;
    FrameSheetRun run;
    const std::string dxf = DrawnFrame(seed, shape, testing::kWideFrames, &run);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + shape.Describe());
    ASSERT_FALSE(dxf.empty());
    EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(run.ElevationDrawing, 0.8)), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zeb
