// The member drawings of frames nobody drew by hand: the beams and column
// stacks of random frames (fixed seeds), as the member editors write them,
// through the whole program; each drawing checked for what must hold on any
// member, and for its layout (dxf/tests/drawing_checks.h).

#include <gtest/gtest.h>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/member_files.h"
#include "drawingdata/tests/random_frame.h"
#include "dxf/tests/drawing_checks.h"
#include "membersheet/export_driver.h"
#include "membersheet/tests/member_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

// Eighty frames: among them five- and six-storey frames with cantilevers at
// one or both ends, and short cantilevers whose cuts share their places.
constexpr unsigned kFrames = 80;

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

}  // namespace
}  // namespace zeb
