#include "drawingdata/beam_editor.h"

#include <gtest/gtest.h>

#include "cad/dxf.h"
#include "combination/tests/report_golden.h"
#include "core/files.h"
#include "core/notice.h"
#include "drawingdata/member_files.h"
#include "drawingdata/tests/member_fixture.h"
#include "membersheet/export_driver.h"

namespace zeb {
namespace {

using combinationtest::ExpectGolden;
using combinationtest::ReadText;
using readertest::TempFolder;
using testing::MakeBar;
using testing::MakeBeam;
using testing::MakeZone;
using testing::BeamBarValues;
using testing::ReadMemberFileBack;
using testing::SpanValues;
using testing::ZoneValues;

struct TwoBeams {
  TempFolder folder;
  Model model;
  TwoBeams() { model = testing::TwoBeamModel(folder.path()); }
  std::filesystem::path Dam() const { return folder.path() / "house.dam"; }
  testing::MemberFileBack ReadBack() const { return ReadMemberFileBack(Dam(), false); }
};

TEST(BeamEditor, OpeningListsEveryBeamForDrawingAndEmptyingTheListWritesNoBeam) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  EXPECT_EQ(editor.EditedBeamIndex, 1u);
  EXPECT_EQ(f.model.ContinuousBeams[1].Current, 1);
  const MemberLists lists = editor.Lists();
  EXPECT_EQ(lists.all, (std::vector<std::string>{"       D-1         1", "       D-7         1"}));
  EXPECT_EQ(lists.drawing,
            (std::vector<std::string>{"       D-1         1       CAD", "       D-7         1       CAD"}));
  editor.Exclude(lists.drawing[0]);
  EXPECT_EQ(editor.Lists().drawingMembers, std::vector<std::size_t>{2});
  editor.ExcludeAll();
  EXPECT_TRUE(editor.Lists().drawing.empty());
  ASSERT_TRUE(editor.Accept());
  ExpectGolden(f.Dam(), "empty.dam");
  EXPECT_EQ(ReadText(f.Dam()), "Tep tin so lieu ve\r\n0     0     0\r\n");
}

TEST(BeamEditor, OpensOnTheBeamMarkedCurrent) {
  TwoBeams f;
  f.model.ContinuousBeams[2].Current = 1;
  BeamEditor editor(f.model);
  editor.Open();
  EXPECT_EQ(editor.EditedBeamIndex, 2u);
  EXPECT_EQ(editor.NameText, "D-7");
  EXPECT_EQ(editor.LevelText, "7.200");
  EXPECT_EQ(editor.WidthText, "0.300");
}

TEST(BeamEditor, DrawsBarsSupportsAndZonesWhereTheyLieWithTheirTags) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  struct Expected {
    const char* kind;
    std::size_t row;
    CadPoint p1, p2;
  };
  const Expected expected[] = {
      {kTagSupport, 2, {6000, -250}, {6000, 250}},
      {kTagBar, 1, {-150, 750}, {10150, 750}},
      {kTagBar, 2, {4850, 3000}, {7350, 3000}},  // layer 2 face 1
      {kTagZone, 1, {-150, -1200}, {1500, -1200}},
  };
  for (const Expected& e : expected) {
    bool found = false;
    for (const CadEntity& entity : editor.View.Entities()) {
      const EntityTag tag = TagOf(entity);
      if (tag.kind != e.kind || tag.row != e.row || entity.kind == CadKind::Text) continue;
      found = true;
      EXPECT_EQ(entity.p1, e.p1) << e.kind << e.row;
      EXPECT_EQ(entity.p2, e.p2) << e.kind << e.row;
    }
    EXPECT_TRUE(found) << e.kind << e.row;
  }
  // The zone's dimension shows the diameter, its text the length in mm.
  int zoneTexts = 0;
  for (const CadEntity& entity : editor.View.Entities()) {
    if (TagOf(entity).kind != kTagZone) continue;
    if (entity.kind == CadKind::Dimension) {
      EXPECT_EQ(entity.text, "%%c6");
    }
    if (entity.kind == CadKind::Text) {
      EXPECT_EQ(entity.text, "1650");
      ++zoneTexts;
    }
  }
  EXPECT_EQ(zoneTexts, 1);
}

TEST(BeamEditor, ABarStartingInTheOverhangShowsSpanOneAndANegativeDistance) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  editor.LeftClick(5000, 760);
  ASSERT_EQ(editor.Picked(), PickKind::Bar);
  EXPECT_EQ(editor.Fields.StartSpan, "1");
  EXPECT_EQ(editor.Fields.StartDistance, "-150");
  EXPECT_EQ(editor.Fields.EndSpan, "2");
  EXPECT_EQ(editor.Fields.EndDistance, "4150");  // past the last span: its own
  EXPECT_EQ(editor.Fields.Diameter, "16");
  EXPECT_EQ(editor.Fields.LayerItem, 0);
  EXPECT_EQ(editor.Fields.Length, "10300");
  EXPECT_TRUE(editor.Enabled(MemberField::EndDistance));
  EXPECT_FALSE(editor.Enabled(MemberField::SupportLeft));
  EXPECT_STREQ(editor.SwitchingCaption(), kHookCaption);
}

TEST(BeamEditor, PickingTogglesAndTheRightButtonClearsEveryPick) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  editor.LeftClick(6000, 2950);
  ASSERT_EQ(editor.Picked(), PickKind::Bar);
  EXPECT_EQ(editor.EditedBeam.MainBars[2].Selected, 1);
  editor.LeftClick(6000, 3050);  // the same bar again
  EXPECT_EQ(editor.Picked(), PickKind::None);
  EXPECT_EQ(editor.EditedBeam.MainBars[2].Selected, 0);
  for (const CadEntity& e : editor.View.Entities()) EXPECT_FALSE(e.highlight);

  editor.LeftClick(6080, 0);  // support 2
  ASSERT_EQ(editor.Picked(), PickKind::Support);
  EXPECT_EQ(editor.Fields.SupportName, "2");
  EXPECT_EQ(editor.Fields.SupportLeft, "150");
  EXPECT_TRUE(editor.Enabled(MemberField::SupportRight));
  EXPECT_FALSE(editor.Enabled(MemberField::Mark));
  editor.RightClick();
  EXPECT_EQ(editor.Picked(), PickKind::None);
  EXPECT_EQ(editor.EditedBeam.Supports[2].Picked, 0);
  EXPECT_FALSE(editor.Enabled(MemberField::SupportName));
  // Edit with nothing picked changes nothing.
  const std::vector<BeamSupport> before = editor.EditedBeam.Supports;
  editor.Fields.SupportLeft = "400";
  EXPECT_TRUE(editor.Edit());
  EXPECT_EQ(editor.EditedBeam.Supports[2].LeftFace, before[2].LeftFace);

  editor.LeftClick(500, -1050);  // the zone, within 200 of its line
  ASSERT_EQ(editor.Picked(), PickKind::Zone);
  EXPECT_STREQ(editor.SwitchingCaption(), kSpacingCaption);
  EXPECT_EQ(editor.Fields.Hook1, "100");
  EXPECT_TRUE(editor.Enabled(MemberField::Hook1));
  EXPECT_FALSE(editor.Enabled(MemberField::Hook2));
}

TEST(BeamEditor, AnEditOfBeamOneIsWrittenOnOk) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  editor.LeftClick(6000, 3000);
  editor.Fields.Diameter = "20";
  editor.Fields.BarCount = "3";
  ASSERT_TRUE(editor.Edit());
  const BarRow& bar = editor.EditedBeam.MainBars[2];
  EXPECT_FLOAT_EQ(bar.Diameter, 2.0f);
  EXPECT_NEAR(bar.StartU, 5.0, 1e-5);  // 0 + 4.85 + 0.15 from the fields
  EXPECT_NEAR(bar.EndU, 7.5, 1e-5);    // 6 + 1.35 + 0.15
  ASSERT_TRUE(editor.Accept());
  const testing::MemberFileBack file = f.ReadBack();
  ASSERT_TRUE(file.ok);
  ASSERT_EQ(file.run.MemberBeamCount, 2);
  EXPECT_EQ(BeamBarValues(file.run.MemberBeams[1].MainBars[2]), (std::vector<double>{20, 2, 3, 4.85, 1, 1.35, 2}));
}

TEST(BeamEditor, EditsOfTwoBeamsAreBothKeptAcrossAChoice) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  editor.LeftClick(6000, 3000);
  editor.Fields.Mark = "12";
  ASSERT_TRUE(editor.Edit());
  ASSERT_TRUE(editor.Choose(2));
  EXPECT_EQ(f.model.ContinuousBeams[1].MainBars[2].Mark, 12u);
  EXPECT_EQ(f.model.ContinuousBeams[2].Current, 1);
  EXPECT_EQ(f.model.ContinuousBeams[1].Current, 0);
  editor.LeftClick(3000, 750);
  editor.Fields.Mark = "13";
  ASSERT_TRUE(editor.Edit());
  editor.QuantityText = "4";
  ASSERT_TRUE(editor.Accept());
  ASSERT_EQ(f.ReadBack().run.MemberBeamCount, 2);
  EXPECT_EQ(f.model.ContinuousBeams[1].MainBars[2].Mark, 12u);
  EXPECT_EQ(f.model.ContinuousBeams[2].MainBars[1].Mark, 13u);
  EXPECT_EQ(f.model.ContinuousBeams[2].Quantity, 4);
  // A beam taken out of the list stays out when its edits are written back.
  editor.Exclude(editor.Lists().drawing[1]);
  ASSERT_TRUE(editor.Choose(1));
  EXPECT_EQ(f.model.ContinuousBeams[2].Included, 0);
}

TEST(BeamEditor, AddTakesItsShapeFromTheHooksWhateverTheShapeListShows) {
  struct Case {
    const char* left;
    const char* right;
    int shapeItem;
    int shape;
  };
  const Case cases[] = {{"0", "0", 2, 1}, {"0", "300", 0, 2}, {"300", "0", 0, 2}, {"300", "300", 0, 3}};
  for (const Case& c : cases) {
    TwoBeams f;
    BeamEditor editor(f.model);
    editor.Open();
    editor.Fields = MemberFieldTexts{};
    editor.Fields.Mark = "9";
    editor.Fields.Diameter = "25";
    editor.Fields.BarCount = "2";
    editor.Fields.LayerItem = 2;
    editor.Fields.ShapeItem = c.shapeItem;
    editor.Fields.Hook1 = c.left;
    editor.Fields.Hook2 = c.right;
    editor.Fields.StartSpan = "2";
    editor.Fields.StartDistance = "1000";
    editor.Fields.EndSpan = "7";  // no such span: the end goes to the beam's left end
    editor.Fields.EndDistance = "0";
    ASSERT_TRUE(editor.Add());
    ASSERT_EQ(editor.EditedBeam.MainBarCount(), 3u);
    const BarRow& bar = editor.EditedBeam.MainBars[3];
    EXPECT_EQ(bar.Shape, c.shape) << c.left << " " << c.right;
    EXPECT_EQ(bar.Face, 2);
    EXPECT_EQ(bar.Layer, 3);
    EXPECT_EQ(bar.Selected, 0);
    EXPECT_NEAR(bar.StartU, 7.15, 1e-5);  // 6 + 1.0 + 0.15
    EXPECT_NEAR(bar.EndU, 0, 1e-6);
    EXPECT_NEAR(bar.Length, 7.15, 1e-5);  // never negative
    EXPECT_EQ(editor.Fields.Length, "7150");
  }
}

TEST(BeamEditor, AddIsNeverRefusedForACount) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  editor.Fields = MemberFieldTexts{};
  editor.Fields.Mark = editor.Fields.StartSpan = editor.Fields.EndSpan = editor.Fields.BarCount = "1";
  editor.Fields.Diameter = "12";
  editor.Fields.LayerItem = 0;
  for (int i = 0; i < 120; ++i) ASSERT_TRUE(editor.Add());
  EXPECT_EQ(editor.EditedBeam.MainBarCount(), 122u);
}

// A bar added in the editor is built from the fields: its layer is the item
// chosen in "Lớp thép" plus one. With no item chosen (the list is empty
// until a bar is picked) it was written as layer 0, with an empty count as
// 0 bars and an empty diameter as 0 mm, which the member drawing refuses;
// now the Add is refused, naming the field, and the bar is not added.
TEST(BeamEditor, ABarTheMemberDrawingCannotDrawIsNotAdded) {
  struct Case {
    const char* what;
    int layerItem;
    const char* count;
    const char* diameter;
    const char* message;
  } cases[] = {
      {"no layer chosen", -1, "2", "25", "Lớp thép: phải là một số nguyên từ 1 đến 4."},
      {"no bars", 2, "0", "25", "Số thanh thép: phải là một số nguyên từ 1 đến 1000000."},
      {"no count", 2, "", "25", "Số thanh thép: phải là một số nguyên từ 1 đến 1000000."},
      {"no diameter", 2, "2", "", "Đường kính thép: phải là một số nguyên từ 1 đến 100."},
      {"a diameter of a metre", 2, "2", "1000", "Đường kính thép: phải là một số nguyên từ 1 đến 100."},
  };
  for (const Case& c : cases) {
    TwoBeams f;
    BeamEditor editor(f.model);
    editor.Open();
    editor.Fields = MemberFieldTexts{};
    editor.Fields.Mark = "9";
    editor.Fields.StartSpan = editor.Fields.EndSpan = "1";
    editor.Fields.EndDistance = "3000";
    editor.Fields.LayerItem = c.layerItem;
    editor.Fields.BarCount = c.count;
    editor.Fields.Diameter = c.diameter;
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(editor.Add()) << c.what;
    EXPECT_EQ(editor.EditedBeam.MainBarCount(), 2u) << c.what;
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.message}) << c.what;
  }
}

// A bar added with every field filled, saved with "&Nhận", is drawn by the
// member drawing: 2 bars of 25 mm in layer 3 (second bottom, item 2), from
// 0 to 3 m of span 1 of D-1, written as "25 3 2 0.000 1 3.000 1" and drawn
// with the callout 2%%c25 and no message.
TEST(BeamEditor, ABarAddedAndSavedIsDrawnByTheMemberDrawing) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  editor.Fields = MemberFieldTexts{};
  editor.Fields.Mark = "9";
  editor.Fields.Diameter = "25";
  editor.Fields.BarCount = "2";
  editor.Fields.LayerItem = 2;
  editor.Fields.StartSpan = editor.Fields.EndSpan = "1";
  editor.Fields.StartDistance = "0";
  editor.Fields.EndDistance = "3000";
  ASSERT_TRUE(editor.Add());
  ASSERT_TRUE(editor.Accept());
  const testing::MemberFileBack file = f.ReadBack();
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(BeamBarValues(file.run.MemberBeams[1].MainBars.back()), (std::vector<double>{25, 3, 2, 0, 1, 3, 1}));

  ASSERT_TRUE(WriteFileReplacing(f.folder.path() / "zeb.sys", "house.dam\r\n"));
  ScopedNoticeRecorder notices;
  MemberSheetRun run;
  EXPECT_EQ(Chay(run, f.folder.path()), 0);
  EXPECT_EQ(notices.notices, std::vector<std::string>{});
  const std::string drawing = ReadText(f.folder.path() / "house_dam.dxf");
  EXPECT_NE(drawing.find("2%%c25"), std::string::npos);
}

TEST(BeamEditor, AnEndBeforeTheStartGivesAPositiveLength) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  editor.LeftClick(6000, 3000);
  editor.Fields.StartSpan = "2";
  editor.Fields.StartDistance = "2000";
  editor.Fields.EndSpan = "1";
  editor.Fields.EndDistance = "1000";
  ASSERT_TRUE(editor.Edit());
  // From 6 + 2.0 + 0.15 back to 0 + 1.0 + 0.15.
  EXPECT_NEAR(editor.EditedBeam.MainBars[2].Length, 7.0, 1e-5);
  EXPECT_EQ(editor.Fields.Length, "7000");
}

TEST(BeamEditor, AZoneEditedWithSpacingZeroStoresTwentyCentimetres) {
  struct Case {
    const char* spacing;
    float stored;
  };
  const Case cases[] = {{"0", 20}, {"-50", 20}, {"abc", 20}, {"150", 15}};
  for (const Case& c : cases) {
    TwoBeams f;
    BeamEditor editor(f.model);
    editor.Open();
    editor.LeftClick(800, -1200);
    ASSERT_EQ(editor.Picked(), PickKind::Zone);
    editor.Fields.Hook1 = c.spacing;
    editor.Fields.Diameter = "8";
    ASSERT_TRUE(editor.Edit());
    const StirrupZone& zone = editor.EditedBeam.StirrupZones[1];
    EXPECT_FLOAT_EQ(zone.Spacing, c.stored) << c.spacing;
    EXPECT_FLOAT_EQ(zone.Diameter, 8);
    EXPECT_EQ(zone.Picked, 0);
  }
}

// A stirrup zone's diameter was read as 0 from an empty or unreadable field
// and written as a zone the member drawing refuses ("đường kính 0"); the
// Edit is now refused with the field's name, and the zone keeps its mark and
// diameter.
TEST(BeamEditor, AZoneWithoutADiameterIsNotStored) {
  for (const char* diameter : {"", "abc", "0", "0.4", "101"}) {
    TwoBeams f;
    BeamEditor editor(f.model);
    editor.Open();
    editor.LeftClick(800, -1200);
    ASSERT_EQ(editor.Picked(), PickKind::Zone);
    const StirrupZone before = editor.EditedBeam.StirrupZones[1];
    editor.Fields.Mark = "77";
    editor.Fields.Diameter = diameter;
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(editor.Edit()) << diameter;
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Đường kính thép: phải là một số nguyên từ 1 đến 100."});
    EXPECT_EQ(editor.EditedBeam.StirrupZones[1].Mark, before.Mark);
    EXPECT_FLOAT_EQ(editor.EditedBeam.StirrupZones[1].Diameter, before.Diameter);
  }
}

TEST(BeamEditor, ASupportEditMovesItsFacesAndKeepsTheName) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  editor.LeftClick(6000, 100);
  editor.Fields.SupportName = "Trục B có tên dài hơn hai mươi ký tự";
  editor.Fields.SupportLeft = "200";
  editor.Fields.SupportRight = "250";
  ASSERT_TRUE(editor.Edit());
  const BeamSupport& s = editor.EditedBeam.Supports[2];
  EXPECT_EQ(s.AxisName, "Trục B có tên dài hơ");  // 20 characters
  EXPECT_NEAR(s.LeftFace, 5.8, 1e-5);
  EXPECT_NEAR(s.RightFace, 6.25, 1e-5);
}

TEST(BeamEditor, DeleteRemovesTheFirstSelectedBar) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  editor.Delete();  // nothing selected
  EXPECT_EQ(editor.EditedBeam.MainBarCount(), 2u);
  editor.LeftClick(5000, 750);
  editor.Delete();
  ASSERT_EQ(editor.EditedBeam.MainBarCount(), 1u);
  EXPECT_EQ(editor.EditedBeam.MainBars[1].Mark, 2u);
}

TEST(BeamEditor, TheShapeListClearsTheHooksItHasNot) {
  TwoBeams f;
  BeamEditor editor(f.model);
  struct Case {
    int item;
    const char* left;
    const char* right;
  };
  const Case cases[] = {{0, "0", "0"}, {1, "0", "300"}, {2, "300", "300"}};
  for (const Case& c : cases) {
    editor.Fields.Hook1 = editor.Fields.Hook2 = "300";
    editor.ShapeChanged(c.item);
    EXPECT_EQ(editor.Fields.Hook1, c.left);
    EXPECT_EQ(editor.Fields.Hook2, c.right);
  }
}

TEST(BeamEditor, FieldsThatAreNotNumbersAreNamedAndChangeNothing) {
  struct Case {
    std::string MemberFieldTexts::*field;  // nullptr: a beam field
    std::string* (*beamField)(BeamEditor&);
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {&MemberFieldTexts::Mark, nullptr, "12a", "Số hiệu thép: phải là một số nguyên."},
      {&MemberFieldTexts::StartSpan, nullptr, "một", "Đầu thép-Nhịp: phải là một số nguyên."},
      {&MemberFieldTexts::EndSpan, nullptr, "2.5", "Cuối thép-Nhịp: phải là một số nguyên."},
      {nullptr, [](BeamEditor& e) { return &e.QuantityText; }, "hai", "Số lượng: phải là một số nguyên."},
      {nullptr, [](BeamEditor& e) { return &e.QuantityText; }, "300", "Số lượng: phải là một số nguyên từ 0 đến 255."},
      {nullptr, [](BeamEditor& e) { return &e.LevelText; }, "3,6", "Cao độ: phải là một số."},
  };
  for (const Case& c : cases) {
    TwoBeams f;
    BeamEditor editor(f.model);
    editor.Open();
    editor.LeftClick(6000, 3000);
    editor.Fields.Diameter = "28";
    ScopedNoticeRecorder notices;
    if (c.field) {
      editor.Fields.*c.field = c.text;
      EXPECT_FALSE(editor.Edit());
      EXPECT_FALSE(editor.Add());
      EXPECT_FLOAT_EQ(editor.EditedBeam.MainBars[2].Diameter, 1.8f);
      EXPECT_EQ(editor.EditedBeam.MainBarCount(), 2u);
    } else {
      *c.beamField(editor) = c.text;
      EXPECT_FALSE(editor.Choose(2));
      EXPECT_FALSE(editor.Accept());
      EXPECT_EQ(editor.EditedBeamIndex, 1u);
      EXPECT_EQ(f.model.ContinuousBeams[1].Current, 1);
      EXPECT_FALSE(std::filesystem::exists(f.Dam()));
    }
    ASSERT_FALSE(notices.notices.empty()) << c.text;
    EXPECT_EQ(notices.notices.front(), c.message);
  }
}

// ------------------------------------------------------------------ member file

TEST(BeamMemberFile, OverhangAndPastTheLastSpanAreWrittenAsTheDrawingProgramNeeds) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  ASSERT_TRUE(editor.Accept());
  ExpectGolden(f.Dam(), "two_beams.dam");
  const testing::MemberFileBack file = f.ReadBack();
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(file.run.MemberBeamCount, 2);
  EXPECT_EQ(file.run.MemberColumnCount, 0);
  EXPECT_EQ(file.run.MemberDrawMode, 0);
  const dam_l_t& d1 = file.run.MemberBeams[1];
  EXPECT_EQ(d1.Name, "D-1");
  EXPECT_EQ(d1.SpanCount(), 2);
  EXPECT_EQ(d1.Level, 3.6);
  EXPECT_EQ(d1.Quantity, 1);
  // Joints 0 - 6, both columns 0.3, raise 0, section 0.3 x 0.6, the slab
  // offsets 0, 0, 0.1, 0.1.
  EXPECT_EQ(SpanValues(d1, 1), (std::vector<double>{0, 6, 0.3, 0.3, 0, 0.3, 0.6, 0, 0, 0.1, 0.1}));
  EXPECT_DOUBLE_EQ(d1.SpanLength[2], 4);
  // Bar 1 starts 0.15 before span 1 (written 0.000) and ends 4.15 into the
  // 4 m span 2 (written 4.000); the zone keeps its -0.150.
  EXPECT_EQ(BeamBarValues(d1.MainBars[1]), (std::vector<double>{16, 1, 2, 0, 1, 4, 2}));
  EXPECT_EQ(BeamBarValues(d1.MainBars[2]), (std::vector<double>{18, 2, 2, 4.85, 1, 1.35, 2}));
  EXPECT_EQ(ZoneValues(d1.StirrupZones[1]), (std::vector<double>{6, 100, -0.15, 1, 1.5, 1}));
  // "TRUCKT 0": the program numbers the axes itself, one per joint.
  EXPECT_EQ(d1.AxisCount(), 3);
  EXPECT_EQ(file.run.MemberBeams[2].AxisCount(), 2);
  EXPECT_EQ(BeamBarValues(file.run.MemberBeams[2].MainBars[1]), (std::vector<double>{14, 1, 2, 0, 1, 6, 1}));
}

TEST(BeamMemberFile, ACantileverSpanIsWrittenWithTheSupportsAtItsOwnEnds) {
  TempFolder folder;
  Model model;
  model.LengthUnit = 1;
  model.ModelPath = (folder.path() / "canh.v2.s2k").string();
  KDamlt d = MakeBeam("D-2", {0, 1.5f, 7.5f}, 3.6f, {1, 2}, 0.4f);  // free left end
  d.MainBars.push_back(MakeBar(0, 7.8f, 1, 1, 2.0f, 3, 1));         // past the last span
  d.StirrupZones.push_back(MakeZone(0, 1.5f, 8, 15));
  d.Included = 1;
  model.ContinuousBeams = {KDamlt{}, d};
  ASSERT_TRUE(WriteBeamMemberFile(model));
  const std::filesystem::path dam = folder.path() / "canh.v2.dam";  // the name cut at its last "."
  ExpectGolden(dam, "cantilever.dam");
  const testing::MemberFileBack file = ReadMemberFileBack(dam, false);
  ASSERT_TRUE(file.ok);
  const dam_l_t& m = file.run.MemberBeams[1];
  EXPECT_EQ(m.SupportWidthStart[1], 0);    // free end
  EXPECT_EQ(m.SupportWidthEnd[1], 0.4);    // the column at joint 2
  EXPECT_EQ(m.SupportWidthStart[2], 0.4);
  EXPECT_EQ(m.SupportWidthEnd[2], 0.4);
  EXPECT_EQ(BeamBarValues(m.MainBars[1]), (std::vector<double>{20, 1, 3, 0, 1, 6, 2}));  // 7.8 - 1.5 = 6.3 cut to the 6 m span
  // The zone ends on joint 2: at the end of span 1, the span it ends.
  EXPECT_EQ(ZoneValues(m.StirrupZones[1]), (std::vector<double>{8, 150, 0, 1, 1.5, 1}));
}

// A beam 6 m right of the frame's origin: records relative to the origin,
// the editor and the file along the beam. D-3 spans 6-9-12 with columns 0.3
// wide: its left end is 5.85; a bar at 8.0 .. 10.5 lies 2.0 into span 1 and
// ends 1.5 into span 2, and is drawn at x 8000 .. 10500 as the frame is.
struct OffsetBeam {
  TempFolder folder;
  Model model;
  OffsetBeam() {
    model.LengthUnit = 1;
    model.ModelPath = (folder.path() / "khung.s2k").string();
    model.FrameOriginX = 0;
    KDamlt d = MakeBeam("D-3", {6, 9, 12}, 3.6f, {0, 1, 2});
    d.MainBars.push_back(MakeBar(8.0f, 10.5f, 1, 1, 1.6f, 2, 1));
    d.StirrupZones.push_back(MakeZone(5.85f, 7.0f, 6, 10));
    model.ContinuousBeams = {KDamlt{}, d};
  }
};

TEST(BeamMemberFile, ABeamRightOfTheFrameOriginIsDrawnEditedAndWrittenWhereTheFrameHasIt) {
  OffsetBeam f;
  BeamEditor editor(f.model);
  editor.Open();
  bool drawn = false;
  for (const CadEntity& e : editor.View.Entities())
    if (TagOf(e).kind == kTagBar) {
      EXPECT_EQ(e.p1.x, 8000);
      EXPECT_EQ(e.p2.x, 10500);
      drawn = true;
    }
  EXPECT_TRUE(drawn);
  editor.LeftClick(9000, 750);
  ASSERT_EQ(editor.Picked(), PickKind::Bar);
  EXPECT_EQ(editor.Fields.StartSpan, "1");
  EXPECT_EQ(editor.Fields.StartDistance, "2000");
  EXPECT_EQ(editor.Fields.EndSpan, "2");
  EXPECT_EQ(editor.Fields.EndDistance, "1500");
  ASSERT_TRUE(editor.Edit());  // the fields as shown: the bar stays
  EXPECT_NEAR(editor.EditedBeam.MainBars[1].StartU, 8.0, 1e-5);
  EXPECT_NEAR(editor.EditedBeam.MainBars[1].EndU, 10.5, 1e-5);
  editor.Fields.StartDistance = "2500";
  ASSERT_TRUE(editor.Edit());
  EXPECT_NEAR(editor.EditedBeam.MainBars[1].StartU, 8.5, 1e-5);
  ASSERT_TRUE(editor.Accept());
  const std::filesystem::path dam = f.folder.path() / "khung.dam";
  ExpectGolden(dam, "offset.dam");
  const testing::MemberFileBack file = ReadMemberFileBack(dam, false);
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(BeamBarValues(file.run.MemberBeams[1].MainBars[1]), (std::vector<double>{16, 1, 2, 2.5, 1, 1.5, 2}));
  EXPECT_EQ(ZoneValues(file.run.MemberBeams[1].StirrupZones[1]), (std::vector<double>{6, 100, -0.15, 1, 1.0, 1}));
}

TEST(BeamMemberFile, MoreThanFiftyBeamsAreWritten) {
  TempFolder folder;
  Model model;
  model.LengthUnit = 1;
  model.ModelPath = (folder.path() / "lon.s2k").string();
  model.ContinuousBeams = {KDamlt{}};
  for (int i = 1; i <= 60; ++i) model.ContinuousBeams.push_back(MakeBeam("D-" + std::to_string(i), {0, 5}, 3, {0, 1}));
  BeamEditor editor(model);
  editor.Open();
  ASSERT_TRUE(editor.Accept());
  const testing::MemberFileBack file = ReadMemberFileBack(folder.path() / "lon.dam", false);
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(file.run.MemberBeamCount, 60);
  EXPECT_EQ(file.run.MemberBeams[60].Name, "D-60");
}

TEST(BeamMemberFile, AFileThatCannotBeWrittenIsReported) {
  TwoBeams f;
  f.model.ModelPath = (f.folder.path() / "missing" / "house.s2k").string();
  BeamEditor editor(f.model);
  editor.Open();
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(editor.Accept());
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không ghi được tệp tin " + (f.folder.path() / "missing" / "house.dam").string());
}

// ------------------------------------------------------------------ viewing

using testing::StandIn;

TEST(BeamEditor, ViewingWritesTheMemberFileAndShowsTheDrawingTheProgramWrites) {
  TwoBeams f;
  BeamEditor editor(f.model);
  editor.Open();
  StandIn program;
  ASSERT_TRUE(editor.ViewDrawing(std::ref(program)));
  EXPECT_EQ(program.handedOver, f.Dam().string() + "\r\n");
  EXPECT_TRUE(std::filesystem::exists(f.Dam()));
  ASSERT_EQ(editor.View.Count(), 1);
  EXPECT_EQ(editor.View.At(0).p2.x, 100);
  EXPECT_NE(editor.View.FindDimStyle("DIM11"), nullptr);
}

TEST(BeamEditor, ViewingSaysWhyNoDrawingIsShown) {
  struct Case {
    StandIn program;
    bool oldDrawing;
    std::string message;
  };
  TwoBeams f;
  const std::string drawing = (f.folder.path() / "house_dam.dxf").string();
  const Case cases[] = {
      {{false, 0, true, {}}, false, "Không chạy được chương trình vẽ cấu kiện membersheet."},
      {{true, 3, true, {}}, false, "Chương trình vẽ cấu kiện membersheet kết thúc với lỗi (mã 3); bản vẽ không được mở."},
      {{true, 0, false, {}}, false, "Chương trình vẽ cấu kiện không tạo ra bản vẽ " + drawing},
      {{true, 0, false, {}}, true, "Chương trình vẽ cấu kiện không tạo ra bản vẽ " + drawing},
  };
  for (Case c : cases) {
    std::filesystem::remove(drawing);
    if (c.oldDrawing) {
      CadDocument old;
      old.Add(CadCircle({0, 0}, 5));
      ASSERT_TRUE(WriteDxf(old, drawing));
    }
    BeamEditor editor(f.model);
    editor.Open();
    const int shown = editor.View.Count();
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(editor.ViewDrawing(std::ref(c.program)));
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.message});
    EXPECT_EQ(editor.View.Count(), shown);
  }
}

// The member file and its drawing are named as the member drawing program
// names them: only the extension goes, so a model path with more dots
// still finds its drawing.
TEST(MemberPaths, OnlyTheExtensionGoes) {
  EXPECT_EQ(MemberFilePath("/p/A/house.s2k", ".dam"), std::filesystem::path("/p/A/house.dam"));
  EXPECT_EQ(MemberFilePath("/p/A.b/my.house.s2k", ".cot"), std::filesystem::path("/p/A.b/my.house.cot"));
  EXPECT_EQ(MemberDrawingPath("/p/A.b/my.house.cot", "_cot.dxf"), std::filesystem::path("/p/A.b/my.house_cot.dxf"));
}

TEST(BeamEditor, AHandOverThatCannotBeWrittenStopsTheView) {
  TwoBeams f;
  f.model.WorkingDir = (f.folder.path() / "no-such-folder").string();
  BeamEditor editor(f.model);
  editor.Open();
  StandIn program;
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(editor.ViewDrawing(std::ref(program)));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không mở được tệp tin zeb.sys"});
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The builders' beams through the editor: a frame whose upper beam starts
// at the second column line, 6 m right of where the lower beam starts. A bar
// added at the start of the upper beam's first span lies on that joint.
TEST(BeamEditor, TheBuildersBeamsAreEditedAndWrittenWhereTheFrameHasThem) {
  TempFolder folder;
  testing::FrameFixture f;
  testing::PrepareSteppedFrame(f, folder.path(), 6);
  ASSERT_EQ(f.model.ContinuousBeamCount(), 2u);
  std::size_t upper = 1;
  while (f.model.ContinuousBeams[upper].Level != 6) ++upper;

  BeamEditor editor(f.model);
  editor.Open();
  ASSERT_TRUE(editor.Choose(upper));
  editor.Fields = MemberFieldTexts{};
  editor.Fields.Mark = "1";
  // A diameter, a layer and a count: a bar without one is refused.
  editor.Fields.Diameter = "16";
  editor.Fields.LayerItem = 3;
  editor.Fields.BarCount = "2";
  editor.Fields.StartSpan = editor.Fields.EndSpan = "1";
  editor.Fields.EndDistance = "6000";
  ASSERT_TRUE(editor.Add());
  bool drawn = false;
  for (const CadEntity& e : editor.View.Entities())
    if (TagOf(e).kind == kTagBar && TagOf(e).row == editor.EditedBeam.MainBarCount()) {
      EXPECT_EQ(e.p1.x, 6000);  // on the joint, as the frame drawing has it
      EXPECT_EQ(e.p2.x, 12000);
      drawn = true;
    }
  EXPECT_TRUE(drawn);
  const BarRow& added = editor.EditedBeam.MainBars.back();
  EXPECT_NEAR(added.StartU + f.model.FrameOriginX, 6.0, 1e-5);  // records stay relative to the origin

  ASSERT_TRUE(editor.Accept());
  const testing::MemberFileBack file = ReadMemberFileBack(folder.path() / "khung.dam", false);
  ASSERT_TRUE(file.ok);
  ASSERT_EQ(file.run.MemberBeamCount, 2);
  const dam_l_t& m = file.run.MemberBeams[upper];
  EXPECT_EQ(m.SpanCount(), 1);
  EXPECT_EQ(m.Level, 6);
  EXPECT_EQ(m.SpanX1[1], 6);
  EXPECT_EQ(m.SpanX2[1], 12);
  EXPECT_GT(m.SupportWidthStart[1], 0);  // columns at both ends
  EXPECT_GT(m.SupportWidthEnd[1], 0);
  ASSERT_GE(m.MainBarCount(), 1);
  EXPECT_EQ(BeamBarValues(m.MainBars.back()), (std::vector<double>{16, 4, 2, 0, 1, 6, 1}));
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A value as wide as its column (a level of -12345.678 m in ten columns)
// stays apart from the field before it, so the reader takes it as one
// number: it names that number whole when it refuses it as a level no
// drawing holds (beyond ±1000 m), and the widest level it draws,
// -999.999, reads back.
TEST(BeamMemberFile, AValueFillingItsColumnStaysApart) {
  for (const float level : {-12345.678f, -999.999f}) {
    TempFolder folder;
    Model model;
    model.LengthUnit = 1;
    model.ModelPath = (folder.path() / "sau.s2k").string();
    KDamlt d = MakeBeam("D-1", {0, 5}, level, {0, 1});
    d.Included = 1;
    model.ContinuousBeams = {KDamlt{}, d};
    ASSERT_TRUE(WriteBeamMemberFile(model));
    ScopedNoticeRecorder notices;
    const testing::MemberFileBack file = ReadMemberFileBack(folder.path() / "sau.dam", false);
    if (level < -1000) {
      EXPECT_FALSE(file.ok);
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_NE(notices.notices[0].find("cao độ -12345.678 nằm ngoài khoảng -1000 .. 1000"), std::string::npos)
          << notices.notices[0];
      continue;
    }
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(file.run.MemberBeams[1].SpanCount(), 1);
    EXPECT_NEAR(file.run.MemberBeams[1].Level, level, 0.001);
    EXPECT_EQ(file.run.MemberBeams[1].Quantity, 1);
  }
}

}  // namespace
}  // namespace zeb
