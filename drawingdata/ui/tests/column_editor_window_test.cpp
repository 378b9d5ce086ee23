/*
 * Drives the column editor window through its widgets and mouse handlers over the stack model made
 * in a fresh folder, and compares captions, field texts and enabled states with fixed values. The
 * fixture takes a runner for the member drawing program; tests that draw nothing leave it empty.
 * The drawing tests pass one that starts a program in the model's folder, then check the files
 * left there and the drawing loaded back into the editor's view.
 */
#include "drawingdata/ui/column_editor_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "cad/ui/drawing_view.h"
#include "combination/tests/report_golden.h"
#include "drawingdata/tests/member_fixture.h"
#include "drawingdata/ui/tests/window_test_util.h"

namespace zeb {
namespace {

using namespace windowtest;

using Window = EditorWindow<TfrmQueryCot_BV, testing::StackModel>;

TEST(ColumnEditorWindow, ShowsTheStackWithTheColumnCaptionsAndItems) {
  Window f;
  TfrmQueryCot_BV& w = *f.w;
  EXPECT_EQ(w.windowTitle(), Q("Chi tiết bố trí thép Cột"));
  EXPECT_EQ(w.VDRAW41()->height(), 250);
  EXPECT_EQ(w.allList()->objectName(), "lsCot");
  EXPECT_EQ(Items(w.drawingList()),
            (std::vector<QString>{"       C-1         1       CAD", "       C-9         1       CAD"}));
  EXPECT_EQ(w.edCot_ten()->text(), "C-1");
  EXPECT_EQ(w.EdCot_vt()->text(), "0.000");
  EXPECT_EQ(w.edCot_H()->text(), "0.400");
  EXPECT_TRUE(w.edCot_TKT()->text().isEmpty());
  EXPECT_EQ(Items(static_cast<QComboBox*>(w.field(MemberField::BarCount))),
            (std::vector<QString>{"4", "6", "8", "10"}));
  EXPECT_EQ(Items(static_cast<QComboBox*>(w.field(MemberField::Shape))), std::vector<QString>{Q("Thẳng")});
  EXPECT_EQ(w.caption(MemberField::StartSpan)->text(), Q("Đầu thép-Tầng"));
  EXPECT_EQ(w.caption(MemberField::EndSpan)->text(), Q("Cuối thép-Tầng"));
  EXPECT_TRUE(w.field(MemberField::Hook1)->isHidden());
  // With nothing picked yet, each field up to EndDistance is off. The loop counts through the
  // enum's numbers, so a field placed after EndDistance would not be checked.
  for (int i = 0; i <= static_cast<int>(MemberField::EndDistance); ++i)
    EXPECT_FALSE(w.field(static_cast<MemberField>(i))->isEnabled()) << i;
}

TEST(ColumnEditorWindow, TheLengthFieldIsABarsLengthOrAZonesSpacing) {
  Window f;
  TfrmQueryCot_BV& w = *f.w;
  auto* length = static_cast<QLineEdit*>(w.field(MemberField::Length));
  // A click picks by drawing position: this one lands on a bar, the later one at (0, -1200) on a
  // tie zone, and the same field changes its text, its caption and whether it can be edited.
  w.LeftMouseButtonDown(1000, 750);
  EXPECT_EQ(length->text(), "4200");
  EXPECT_TRUE(length->isReadOnly());
  EXPECT_EQ(w.caption(MemberField::Length)->text(), Q("Ch.dài thanh thép"));
  EXPECT_TRUE(w.field(MemberField::EndSpan)->isEnabled());
  w.LeftMouseButtonDown(0, -1200);
  EXPECT_EQ(length->text(), "100");
  EXPECT_FALSE(length->isReadOnly());
  EXPECT_EQ(w.caption(MemberField::Length)->text(), Q("Kh.cách đặt đai"));
  EXPECT_FALSE(w.field(MemberField::EndSpan)->isEnabled());
  // A spacing of 0 is not kept as typed: after BitBtSuaClick the picked zone holds 20.
  length->setText("0");
  w.BitBtSuaClick();
  EXPECT_FLOAT_EQ(w.columnEditor().EditedStack.TieZones[1].Spacing, 20);
}

TEST(ColumnEditorWindow, ViewingShowsTheColumnDrawing) {
  Window f(StandIn("zeb_member_sheet_standin"));
  f.w->MnXemClick();
  EXPECT_EQ(combinationtest::ReadText(f.folder.path() / "zeb.sys"), (f.folder.path() / "house.cot").string() + "\r\n");
  ASSERT_EQ(f.w->editor().View.Count(), 1);
  EXPECT_EQ(f.w->editor().View.At(0).p2.x, 2500);  // 25 lines in the member file
}

TEST(ColumnEditorWindow, TheMemberDrawingProgramDrawsTheStacksWritten) {
  // The drawing program is a separate binary that may not have been built, so its absence skips
  // the test.
  if (!QFile::exists(QCoreApplication::applicationDirPath() + "/membersheet")) GTEST_SKIP();
  Window f(StandIn("membersheet"));
  f.w->MnXemClick();
  EXPECT_TRUE(std::filesystem::exists(f.folder.path() / "house_cot.dxf"));
  EXPECT_TRUE(ShowsText(f.w->editor().View, "C-1"));
  EXPECT_TRUE(ShowsText(f.w->editor().View, "C-9"));
}

TEST(ColumnEditorWindow, Picture) {
  Window f;
  f.w->show();
  f.w->LeftMouseButtonDown(1000, 750);
  EXPECT_TRUE(f.w->grab().save(QCoreApplication::applicationDirPath() + "/column_editor_window.png"));
}

}  // namespace
}  // namespace zeb
