// The member files hand lengths over in metres: the same beams and stacks
// given in cm or mm give the same files and the same drawings.

#include <gtest/gtest.h>

#include "cad/tests/dxf_audit.h"
#include "combination/tests/report_golden.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/tests/golden.h"
#include "drawingdata/member_files.h"
#include "drawingdata/tests/frame_records_fixture.h"
#include "drawingdata/tests/member_fixture.h"
#include "membersheet/export_driver.h"

namespace zeb {
namespace {

using combinationtest::Golden;
using combinationtest::ReadText;
using readertest::TempFolder;

// The beams and stacks of the member fixtures, all in the drawing list, with
// their lengths in `unit`.
Model MembersIn(const std::filesystem::path& folder, std::uint8_t unit) {
  Model m = testing::TwoBeamModel(folder);
  m.ColumnStacks = testing::StackModel(folder).ColumnStacks;
  m.FrameOriginZ = -0.5f;
  for (KDamlt& b : m.ContinuousBeams) b.Included = 1;
  for (KCot& c : m.ColumnStacks) c.Included = 1;
  testing::ExpressLengthsIn(m, unit);
  return m;
}

// The drawing the member drawing program makes of `file`.
std::string DrawingOf(const std::filesystem::path& file, const std::string& suffix) {
  MemberSheetRun run;
  run.MemberFilePath = file.string();
  EXPECT_TRUE(ReadMemberFileHeader(run) && WriteMemberDrawings(run)) << file;
  const std::string drawing = MemberDrawingBase(file.string()) + suffix;
  const DxfAudit audit = AuditDxfFile(drawing);
  if (audit.ezdxfRan) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
  return ReadText(drawing);
}

// The files of the members in metres are the hand-worked ones of the
// member file tests (two_beams.dam, three_storeys.cot); in cm and mm they are
// the same bytes, and so are the drawings made of them.
TEST(MemberFiles, TheSameMembersInEveryLengthUnitGiveTheSameFilesAndDrawings) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  std::string beamDrawing, columnDrawing;
  for (std::uint8_t unit : {kLengthM, kLengthCm, kLengthMm}) {
    TempFolder folder;
    const Model m = MembersIn(folder.path(), unit);
    ASSERT_TRUE(WriteBeamMemberFile(m) && WriteColumnMemberFile(m));
    EXPECT_TRUE(SameLines(ReadText(folder.path() / "house.dam"), ReadText(Golden("two_beams.dam")))) << int(unit);
    EXPECT_TRUE(SameLines(ReadText(folder.path() / "house.cot"), ReadText(Golden("three_storeys.cot")))) << int(unit);
    const std::string beams = DrawingOf(folder.path() / "house.dam", "_dam.dxf");
    const std::string columns = DrawingOf(folder.path() / "house.cot", "_cot.dxf");
    if (unit == kLengthM) beamDrawing = beams, columnDrawing = columns;
    EXPECT_FALSE(beams.empty() || columns.empty());
    EXPECT_TRUE(SameLines(beams, beamDrawing)) << int(unit);
    EXPECT_TRUE(SameLines(columns, columnDrawing)) << int(unit);
  }
  EXPECT_TRUE(notices.notices.empty()) << ::testing::PrintToString(notices.notices);
}

}  // namespace
}  // namespace zeb
