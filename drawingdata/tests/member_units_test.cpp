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

// A bar or zone ending on the joint of two spans or on a storey's top. In
// single precision the end of bar 1 below lies 6.1f − 0.1f = 5.99999994 m
// from the beam's left end when the model is in metres, but 610 − 10 = 600
// exactly in cm and mm: the end was written "1 at 6.000" from metres and
// "2 at 0.000" from cm, and the two drawings differed (a hook and an
// anchorage at the support in one, not in the other). Whole millimetres
// decide it alike in every unit: an end there ends its span, a start there
// starts the next one.
TEST(MemberFiles, AnEndOnTheJointOfTwoSpansIsWrittenAlikeInEveryUnit) {
  ScopedNoticeRecorder notices;
  for (std::uint8_t unit : {kLengthM, kLengthCm, kLengthMm}) {
    SCOPED_TRACE(int(unit));
    TempFolder folder;
    Model m = testing::TwoBeamModel(folder.path());
    // D-9 over joints 0 - 6 - 10 on columns 0.2 wide: its left end, 0.1
    // before joint 1, is the frame's origin.
    KDamlt d9 = testing::MakeBeam("D-9", {0, 6, 10}, 3.6f, {0, 1, 2}, 0.2f);
    d9.MainBars.push_back(testing::MakeBar(0, 6.1f, 1, 1, 1.6f, 2, 1));      // 0 .. joint 2
    d9.MainBars.push_back(testing::MakeBar(6.1f, 10.2f, 1, 1, 1.6f, 2, 2));  // joint 2 .. 10.2
    d9.StirrupZones.push_back(testing::MakeZone(0.1f, 6.1f, 6, 10, 3));      // joint 1 .. joint 2
    d9.Included = 1;
    m.ContinuousBeams = {KDamlt{}, d9};
    m.FrameOriginX = -0.1f;
    // A tie zone from 2.6 up to the top of the 3.5 m first storey.
    m.ColumnStacks = testing::StackModel(folder.path()).ColumnStacks;
    m.ColumnStacks[1].TieZones = {StirrupZone{}, testing::MakeZone(2.6f, 3.5f, 6, 10, 5)};
    m.ColumnStacks[1].Included = 1;
    m.FrameOriginZ = -0.5f;
    testing::ExpressLengthsIn(m, unit);
    ASSERT_TRUE(WriteBeamMemberFile(m) && WriteColumnMemberFile(m));
    const testing::MemberFileBack beams = testing::ReadMemberFileBack(folder.path() / "house.dam", false);
    const testing::MemberFileBack columns = testing::ReadMemberFileBack(folder.path() / "house.cot", true);
    ASSERT_TRUE(beams.ok && columns.ok);
    const dam_l_t& b = beams.run.MemberBeams[1];
    // Bar 1 from the beam's end (span 1 at 0, clamped from -0.1) to the
    // end of span 1 (6.000); bar 2 from the start of span 2 to its end
    // (10.2 − 6.1 = 4.1, cut to the 4 m span); the zone from joint 1 to the
    // end of span 1.
    EXPECT_EQ(testing::BeamBarValues(b.MainBars[1]), (std::vector<double>{16, 1, 2, 0, 1, 6, 1}));
    EXPECT_EQ(testing::BeamBarValues(b.MainBars[2]), (std::vector<double>{16, 1, 2, 0, 2, 4, 2}));
    EXPECT_EQ(testing::ZoneValues(b.StirrupZones[1]), (std::vector<double>{6, 100, 0, 1, 6, 1}));
    // The tie zone from 2.6 to the top of storey 1 (3.5 m high).
    EXPECT_EQ(testing::ZoneValues(columns.run.MemberColumns[1].Ties[1]), (std::vector<double>{6, 100, 2.6, 1, 3.5, 1}));
  }
  EXPECT_TRUE(notices.notices.empty()) << ::testing::PrintToString(notices.notices);
}

}  // namespace
}  // namespace zeb
