#include "drawingdata/column_editor.h"

#include <gtest/gtest.h>

#include "combination/tests/report_golden.h"
#include "core/notice.h"
#include "drawingdata/member_files.h"
#include "drawingdata/tests/member_fixture.h"

namespace zeb {
namespace {

using combinationtest::ExpectGolden;
using combinationtest::ReadText;
using readertest::TempFolder;
using testing::MakeBar;
using testing::MakeStack;
using testing::MakeZone;
using testing::ColumnBarValues;
using testing::ReadMemberFileBack;
using testing::SegmentValues;
using testing::ZoneValues;

struct Stacks {
  TempFolder folder;
  Model model;
  Stacks() { model = testing::StackModel(folder.path()); }
  std::filesystem::path Cot() const { return folder.path() / "house.cot"; }
};

double BarHeight(const CadDocument& doc, std::size_t row) {
  for (const CadEntity& e : doc.Entities())
    if (TagOf(e).kind == kTagBar && TagOf(e).row == row && e.kind == CadKind::Line) return e.p1.y;
  return -1;
}

TEST(ColumnEditor, BarsLieInBandsByLayerAndOverlappingLayerOneBarsStayApart) {
  Stacks f;
  ColumnEditor editor(f.model);
  editor.Open();
  EXPECT_EQ(editor.PositionText, "0.000");
  EXPECT_EQ(editor.WidthText, "0.300");
  const double heights[] = {0, 750, 800, 1500, 2250};
  for (std::size_t row = 1; row <= 4; ++row) EXPECT_EQ(BarHeight(editor.View, row), heights[row]) << row;
  {
    // A row of layer 4, which a model may hold though no column drawing
    // has that layer, is still shown.
    Stacks g;
    g.model.ColumnStacks[1].MainBars[4].Layer = 4;
    ColumnEditor shown(g.model);
    shown.Open();
    EXPECT_EQ(BarHeight(shown.View, 4), 3000);
  }
  // The floor lines are tagged but cannot be picked.
  editor.LeftClick(-500, 0);
  EXPECT_EQ(editor.Picked(), PickKind::None);
}

TEST(ColumnEditor, APickedBarShowsItsStoreysAndAZoneItsSpacing) {
  Stacks f;
  ColumnEditor editor(f.model);
  editor.Open();
  editor.LeftClick(1000, 760);
  ASSERT_EQ(editor.Picked(), PickKind::Bar);
  EXPECT_EQ(editor.Fields.StartSpan, "1");
  EXPECT_EQ(editor.Fields.StartDistance, "0");
  EXPECT_EQ(editor.Fields.EndSpan, "2");  // 4.2 from the bottom: 0.7 into storey 2
  EXPECT_EQ(editor.Fields.EndDistance, "700");
  EXPECT_EQ(editor.Fields.Length, "4200");
  EXPECT_TRUE(editor.ReadOnly(MemberField::Length));
  EXPECT_STREQ(editor.SwitchingCaption(), kLengthCaption);
  EXPECT_TRUE(editor.Enabled(MemberField::EndDistance));
  EXPECT_FALSE(editor.Enabled(MemberField::Hook1));

  editor.LeftClick(0, -1100);
  ASSERT_EQ(editor.Picked(), PickKind::Zone);
  EXPECT_EQ(editor.Fields.Length, "100");
  EXPECT_FALSE(editor.ReadOnly(MemberField::Length));
  EXPECT_STREQ(editor.SwitchingCaption(), kSpacingCaption);
  EXPECT_TRUE(editor.Enabled(MemberField::Length));
  EXPECT_FALSE(editor.Enabled(MemberField::BarCount));
}

TEST(ColumnEditor, SwitchingStacksKeepsTheEditsOfTheOneLeft) {
  Stacks f;
  ColumnEditor editor(f.model);
  editor.Open();
  editor.LeftClick(1000, 750);
  editor.Fields.Diameter = "25";
  ASSERT_TRUE(editor.Edit());
  ASSERT_TRUE(editor.Choose(2));
  EXPECT_EQ(editor.NameText, "C-9");
  ASSERT_TRUE(editor.Choose(1));
  EXPECT_FLOAT_EQ(editor.EditedStack.MainBars[1].Diameter, 2.5f);
  EXPECT_EQ(editor.EditedStack.MainBars[1].Face, 2);
  EXPECT_EQ(editor.EditedStack.MainBars[2].Shape, 3);  // untouched
  ASSERT_TRUE(editor.Accept());
  const testing::MemberFileBack file = ReadMemberFileBack(f.Cot(), true);
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(file.run.MemberColumns[1].MainBars[1].Diameter, 25);
}

TEST(ColumnEditor, WithNoStacksOkWritesNothing) {
  Stacks f;
  f.model.ColumnStacks = {KCot{}};
  ColumnEditor editor(f.model);
  editor.Open();
  EXPECT_TRUE(editor.Accept());
  EXPECT_FALSE(std::filesystem::exists(f.Cot()));
}

TEST(ColumnEditor, AddGivesAStraightBarWithoutHooksEvenAfterADelete) {
  Stacks f;
  ColumnEditor editor(f.model);
  editor.Open();
  editor.LeftClick(5000, 800);  // the bent bar 2
  ASSERT_EQ(editor.Picked(), PickKind::Bar);
  editor.Delete();
  ASSERT_EQ(editor.EditedStack.MainBarCount(), 3u);
  editor.LeftClick(1000, 750);
  editor.Fields.StartSpan = "2";
  editor.Fields.StartDistance = "500";
  editor.Fields.EndSpan = "3";
  editor.Fields.EndDistance = "1000";
  ASSERT_TRUE(editor.Add());
  ASSERT_EQ(editor.EditedStack.MainBarCount(), 4u);
  const BarRow& bar = editor.EditedStack.MainBars[4];
  EXPECT_EQ(bar.Shape, 1);
  EXPECT_EQ(bar.StartHook, 0);
  EXPECT_EQ(bar.EndHook, 0);
  EXPECT_EQ(bar.SchedulePending, 0);
  EXPECT_EQ(bar.Selected, 0);
  EXPECT_EQ(bar.Face, 2);
  EXPECT_NEAR(bar.StartU, 4.0, 1e-5);  // 3.5 + 0.5
  EXPECT_NEAR(bar.EndU, 7.8, 1e-5);    // 3.5 + 3.3 + 1.0
  EXPECT_EQ(editor.Fields.Length, "3800");
  // With a zone picked Add only redraws.
  editor.LeftClick(0, -1200);
  ASSERT_TRUE(editor.Add());
  EXPECT_EQ(editor.EditedStack.MainBarCount(), 4u);
}

TEST(ColumnEditor, ATieZoneEditedWithSpacingZeroStoresTwentyCentimetres) {
  struct Case {
    const char* spacing;
    float stored;
  };
  const Case cases[] = {{"0", 20}, {"", 20}, {"120", 12}};
  for (const Case& c : cases) {
    Stacks f;
    ColumnEditor editor(f.model);
    editor.Open();
    editor.LeftClick(200, -1250);
    ASSERT_EQ(editor.Picked(), PickKind::Zone);
    editor.Fields.Length = c.spacing;
    editor.Fields.Mark = "15";
    ASSERT_TRUE(editor.Edit());
    EXPECT_FLOAT_EQ(editor.EditedStack.TieZones[1].Spacing, c.stored) << c.spacing;
    EXPECT_EQ(editor.EditedStack.TieZones[1].Mark, 15u);
  }
}

// A tie zone without a diameter (an empty or unreadable field read as 0)
// would be written as a zone the member drawing refuses: the Edit is refused
// with the field's name, and the zone keeps its mark and diameter.
TEST(ColumnEditor, ATieZoneWithoutADiameterIsNotStored) {
  for (const char* diameter : {"", "abc", "0", "101"}) {
    Stacks f;
    ColumnEditor editor(f.model);
    editor.Open();
    editor.LeftClick(200, -1250);
    ASSERT_EQ(editor.Picked(), PickKind::Zone);
    const StirrupZone before = editor.EditedStack.TieZones[1];
    editor.Fields.Mark = "77";
    editor.Fields.Diameter = diameter;
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(editor.Edit()) << diameter;
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Đường kính thép: phải là một số nguyên từ 1 đến 100."});
    EXPECT_EQ(editor.EditedStack.TieZones[1].Mark, before.Mark);
    EXPECT_FLOAT_EQ(editor.EditedStack.TieZones[1].Diameter, before.Diameter);
  }
}

TEST(ColumnEditor, AStoreyThatIsNotAWholeNumberIsNamedAndChangesNothing) {
  Stacks f;
  ColumnEditor editor(f.model);
  editor.Open();
  editor.LeftClick(1000, 750);
  editor.Fields.EndSpan = "hai";
  editor.Fields.Diameter = "32";
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(editor.Edit());
  EXPECT_FALSE(editor.Add());
  EXPECT_EQ(notices.notices.front(), "Cuối thép-Tầng: phải là một số nguyên.");
  EXPECT_FLOAT_EQ(editor.EditedStack.MainBars[1].Diameter, 2.0f);
  EXPECT_EQ(editor.EditedStack.MainBarCount(), 4u);
}

// A column's bars lie on its faces (layer 1), on an inner pair of lines (2)
// or on the centre line (3); the list's fourth item has no line in the
// member drawing, and a bar without a layer chosen would be written as layer
// 0: both are refused, for Add and Edit alike, and nothing changes.
TEST(ColumnEditor, ALayerTheMemberDrawingHasNotIsRefused) {
  for (const int item : {3, -1}) {
    Stacks f;
    ColumnEditor editor(f.model);
    editor.Open();
    editor.LeftClick(1000, 750);
    ASSERT_EQ(editor.Picked(), PickKind::Bar);
    std::vector<int> layers;
    for (const BarRow& bar : editor.EditedStack.MainBars) layers.push_back(bar.Layer);
    editor.Fields.LayerItem = item;
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(editor.Edit()) << item;
    EXPECT_FALSE(editor.Add()) << item;
    EXPECT_EQ(notices.notices, std::vector<std::string>(2, "Lớp thép: phải là một số nguyên từ 1 đến 3.")) << item;
    ASSERT_EQ(editor.EditedStack.MainBars.size(), layers.size());
    for (std::size_t r = 0; r < layers.size(); ++r) EXPECT_EQ(editor.EditedStack.MainBars[r].Layer, layers[r]);
  }
}

TEST(ColumnMemberFile, AnEmptyDrawingListWritesTheTitleAndTheCounts) {
  Stacks f;
  ColumnEditor editor(f.model);
  editor.Open();
  editor.ExcludeAll();
  ASSERT_TRUE(editor.Accept());
  ExpectGolden(f.Cot(), "empty.cot");
  EXPECT_EQ(ReadText(f.Cot()), "Tep tin so lieu ve\r\n0         0         0\r\n");
}

TEST(ColumnMemberFile, StoreysLapsZonesBelowTheBaseAndARoundSegmentAreWrittenAsTheProgramReadsThem) {
  Stacks f;
  ColumnEditor editor(f.model);
  editor.Open();
  ASSERT_TRUE(editor.Accept());
  ExpectGolden(f.Cot(), "three_storeys.cot");
  const testing::MemberFileBack file = ReadMemberFileBack(f.Cot(), true);
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(file.run.MemberBeamCount, 0);
  EXPECT_EQ(file.run.MemberColumnCount, 2);
  EXPECT_EQ(file.run.MemberDrawMode, 0);
  const cot_l_t& c1 = file.run.MemberColumns[1];
  EXPECT_EQ(c1.Name, "C-1");
  EXPECT_EQ(c1.SegmentCount(), 3);
  EXPECT_EQ(c1.Quantity, 1);
  EXPECT_EQ(SegmentValues(c1, 1), (std::vector<double>{-0.5, 3.0, 0.22, 0.22, 0, 0.3, 0.4}));
  // The round storey (35 cm across) has the width 0 the member drawing reads
  // as round, its diameter as its depth: a width of 0.35 drew it square.
  EXPECT_EQ(SegmentValues(c1, 3), (std::vector<double>{6.3, 9.0, 0.22, 0.22, 0, 0, 0.35}));  // round
  // Kind 1, diameter mm, layer, count, start distance and storey, end
  // distance and storey. Bars 1 and 2 reach into the storey above: they end
  // at the top of their own storey (3.5 and 3.3, not the top storey's 2.7).
  EXPECT_EQ(ColumnBarValues(c1.MainBars[1]), (std::vector<double>{1, 20, 1, 4, 0, 1, 3.5, 1}));
  EXPECT_EQ(ColumnBarValues(c1.MainBars[2]), (std::vector<double>{1, 18, 1, 4, 0, 2, 3.3, 2}));
  // The round storey's four bars are of kind 0, round its ring (no layer):
  // as kind 1 the member drawing laid them on two faces of a square.
  EXPECT_EQ(ColumnBarValues(c1.MainBars[3]), (std::vector<double>{0, 16, 0, 4, 0, 3, 2.7, 3}));
  EXPECT_EQ(ColumnBarValues(c1.MainBars[4]), (std::vector<double>{1, 12, 3, 2, 0, 1, 1.0, 1}));
  // A tie zone keeps its start 0.5 below the base and is never cut back.
  EXPECT_EQ(ZoneValues(c1.Ties[1]), (std::vector<double>{6, 100, -0.5, 1, 1.0, 1}));
  // Zone 2 ends on the top of storey 2: at the end of storey 2 (3.3 m).
  EXPECT_EQ(ZoneValues(c1.Ties[2]), (std::vector<double>{8, 150, 0, 2, 3.3, 2}));
  // "TRUCKT 0" and "0 0": the axis named "0".
  for (int c = 1; c <= 2; ++c) {
    ASSERT_EQ(file.run.MemberColumns[c].Axes.size(), 2u);
    EXPECT_EQ(file.run.MemberColumns[c].Axes[1].AxisName, "0");
  }
}

TEST(ColumnMemberFile, AStackAboveTheFrameOriginIsDrawnEditedAndWrittenAtItsLevels) {
  Stacks f;
  f.model.FrameOriginZ = -1.5f;  // another stack starts 1 m lower
  KCot& c9 = f.model.ColumnStacks[2];
  c9.MainBars[1].StartU = 1.0f;  // level -0.5 .. 3.0
  c9.MainBars[1].EndU = 4.5f;
  c9.Current = 1;
  ColumnEditor editor(f.model);
  editor.Open();
  ASSERT_EQ(editor.EditedStackIndex, 2u);
  EXPECT_EQ(BarHeight(editor.View, 1), 750);
  for (const CadEntity& e : editor.View.Entities())
    if (TagOf(e).kind == kTagBar) {
      EXPECT_EQ(e.p1.x, -500);  // the levels in mm, as the frame drawing has them
      EXPECT_EQ(e.p2.x, 3000);
    }
  editor.LeftClick(1000, 750);
  EXPECT_EQ(editor.Fields.StartDistance, "0");
  EXPECT_EQ(editor.Fields.EndSpan, "1");
  EXPECT_EQ(editor.Fields.EndDistance, "3500");
  editor.Fields.StartDistance = "500";
  ASSERT_TRUE(editor.Edit());
  EXPECT_NEAR(editor.EditedStack.MainBars[1].StartU, 1.5, 1e-5);
  ASSERT_TRUE(editor.Accept());
  const testing::MemberFileBack file = ReadMemberFileBack(f.Cot(), true);
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(ColumnBarValues(file.run.MemberColumns[2].MainBars[1]), (std::vector<double>{1, 16, 1, 4, 0.5, 1, 3.5, 1}));
}

TEST(ColumnEditor, ViewingHandsTheColumnFileOverAndShowsItsDrawing) {
  Stacks f;
  ColumnEditor editor(f.model);
  editor.Open();
  testing::StandIn program;
  ASSERT_TRUE(editor.ViewDrawing(std::ref(program)));
  EXPECT_EQ(program.handedOver, f.Cot().string() + "\r\n");
  EXPECT_EQ(editor.View.Count(), 1);
  EXPECT_TRUE(std::filesystem::exists(f.folder.path() / "house_cot.dxf"));
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The builders' bars through both member files: every bar and zone the frame
// drawing data lay out is written at the place along its member where the
// records put it (bars clamped to the beam's spans, as the file wants).
TEST(MemberFiles, TheBuildersBarsAreWrittenWhereTheRecordsPutThem) {
  TempFolder folder;
  testing::FrameFixture f;
  testing::PrepareSteppedFrame(f, folder.path(), 6.5f);
  IncludeAllMembers(f.model.ContinuousBeams);
  IncludeAllMembers(f.model.ColumnStacks);
  ASSERT_TRUE(WriteBeamMemberFile(f.model));
  ASSERT_TRUE(WriteColumnMemberFile(f.model));

  const testing::MemberFileBack beams = ReadMemberFileBack(folder.path() / "khung.dam", false);
  ASSERT_TRUE(beams.ok);
  ASSERT_EQ(beams.run.MemberBeamCount, 2);
  int bars = 0;
  for (std::size_t b = 1; b <= 2; ++b) {
    const KDamlt& beam = f.model.ContinuousBeams[b];
    const dam_l_t& read = beams.run.MemberBeams[b];
    ASSERT_EQ(read.MainBarCount(), static_cast<int>(beam.MainBarCount()));
    const double first = beam.Spans[1].LeftJoint.PlaneU, last = beam.Spans[beam.SpanCount()].RightJoint.PlaneU;
    auto along = [&](int span, double distance) { return read.SpanX1[span] + distance; };
    for (std::size_t k = 1; k <= beam.MainBarCount(); ++k, ++bars) {
      const MemberBarRow& r = read.MainBars[k];
      const double start = std::clamp<double>(f.model.FrameOriginX + beam.MainBars[k].StartU, first, last);
      const double end = std::clamp<double>(f.model.FrameOriginX + beam.MainBars[k].EndU, first, last);
      EXPECT_NEAR(along(r.StartSpan, r.StartOffset), start, 0.001) << beam.Name << " bar " << k;
      EXPECT_NEAR(along(r.EndSpan, r.EndOffset), end, 0.001) << beam.Name << " bar " << k;
    }
    for (std::size_t k = 1; k <= beam.StirrupZoneCount(); ++k) {
      const MemberBarRow& r = read.StirrupZones[k];
      EXPECT_NEAR(along(r.StartSpan, r.StartOffset), f.model.FrameOriginX + beam.StirrupZones[k].StartU, 0.001);
    }
  }
  EXPECT_GT(bars, 0);

  const testing::MemberFileBack columns = ReadMemberFileBack(folder.path() / "khung.cot", true);
  ASSERT_TRUE(columns.ok);
  ASSERT_EQ(columns.run.MemberColumnCount, static_cast<int>(f.model.ColumnStackCount()));
  for (std::size_t c = 1; c <= f.model.ColumnStackCount(); ++c) {
    const KCot& stack = f.model.ColumnStacks[c];
    const cot_l_t& read = columns.run.MemberColumns[c];
    for (std::size_t k = 1; k <= stack.MainBarCount(); ++k) {
      const MemberBarRow& r = read.MainBars[k];
      EXPECT_NEAR(read.SegZ1[r.StartSpan] + r.StartOffset, f.model.FrameOriginZ + stack.MainBars[k].StartU, 0.001)
          << stack.Name << " bar " << k;
    }
  }
}

}  // namespace
}  // namespace zeb
