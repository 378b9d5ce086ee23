#include "drawingdata/ui/beam_editor_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include "cad/ui/drawing_view.h"
#include "combination/tests/report_golden.h"
#include "core/notice.h"
#include "drawingdata/tests/member_fixture.h"
#include "drawingdata/ui/tests/window_test_util.h"

namespace zeb {
namespace {

using namespace windowtest;

using Window = EditorWindow<TfrmQueryDam_BV, testing::TwoBeamModel>;

TEST(BeamEditorWindow, OpensWithEveryBeamListedAndTheBarFieldsOff) {
  Window f;
  TfrmQueryDam_BV& w = *f.w;
  EXPECT_EQ(w.windowTitle(), Q("Nhập chi tiết bố trí thép Dầm."));
  EXPECT_EQ(w.VDRAW41()->height(), 250);
  EXPECT_EQ(Items(w.allList()), (std::vector<QString>{"       D-1         1", "       D-7         1"}));
  EXPECT_EQ(w.drawingList()->count(), 2);
  EXPECT_EQ(w.allList()->currentRow(), 0);
  EXPECT_EQ(w.allList()->objectName(), "lsDam");
  EXPECT_EQ(w.edDam_ten()->text(), "D-1");
  EXPECT_EQ(w.edDam_CD()->text(), "3.600");
  EXPECT_EQ(w.edDam_H()->text(), "0.600");
  struct Caption {
    MemberField field;
    const char* text;
  };
  const Caption captions[] = {{MemberField::Mark, "Số hiệu thép"},       {MemberField::Diameter, "Đường kính thép"},
                              {MemberField::BarCount, "Số thanh thép"},   {MemberField::Shape, "Hình dáng thép"},
                              {MemberField::Layer, "Lớp thép"},           {MemberField::Length, "Ch.dài thanh thép"},
                              {MemberField::Hook1, "Ch.dài móc trái"},    {MemberField::Hook2, "Ch.dài móc phải"},
                              {MemberField::StartSpan, "Đầu thép-Nhịp"},  {MemberField::StartDistance, "Đầu thép-Kh.cách"},
                              {MemberField::EndSpan, "Cuối thép-Nhịp"},   {MemberField::EndDistance, "Cuối thép-Kh.cách"},
                              {MemberField::SupportName, "Tên trục KT"},  {MemberField::SupportLeft, "B.R gối trái"},
                              {MemberField::SupportRight, "B.R gối phải"}};
  for (const Caption& c : captions) {
    EXPECT_EQ(w.caption(c.field)->text(), Q(c.text));
    EXPECT_FALSE(w.field(c.field)->isEnabled()) << c.text;
  }
  auto* shape = static_cast<QComboBox*>(w.field(MemberField::Shape));
  EXPECT_EQ(Items(shape), (std::vector<QString>{Q("Thẳng"), Q("Uốn móc 1 đầu"), Q("Uốn móc 2 đầu")}));
  EXPECT_EQ(Items(static_cast<QComboBox*>(w.field(MemberField::BarCount))), (std::vector<QString>{"1", "2"}));
  EXPECT_EQ(static_cast<QComboBox*>(w.field(MemberField::Diameter))->count(), 15);
  std::vector<QString> menu;
  for (QAction* a : w.popup()->actions()) menu.push_back(a->text());
  EXPECT_EQ(menu, (std::vector<QString>{Q("Dịch chuyển"), Q("Phóng"), Q("Toàn bộ"), Q("Chỉnh sửa số liệu"),
                                        Q("Xem bản vẽ")}));
  EXPECT_EQ(w.btDongy()->text(), Q("&Nhận"));
}

TEST(BeamEditorWindow, ThePickDecidesWhichFieldsAreOpen) {
  Window f;
  TfrmQueryDam_BV& w = *f.w;
  struct Case {
    double x, y;
    std::vector<MemberField> open;
    const char* hookCaption;
  };
  const std::vector<MemberField> bar = {MemberField::Mark,          MemberField::Diameter,  MemberField::BarCount,
                                        MemberField::Shape,         MemberField::Layer,     MemberField::Length,
                                        MemberField::Hook1,         MemberField::Hook2,     MemberField::StartSpan,
                                        MemberField::StartDistance, MemberField::EndSpan,   MemberField::EndDistance};
  const Case cases[] = {
      {5000, 750, bar, "Ch.dài móc trái"},
      {6000, 0, {MemberField::SupportName, MemberField::SupportLeft, MemberField::SupportRight}, "Ch.dài móc trái"},
      {500, -1200, {MemberField::Mark, MemberField::Diameter, MemberField::Hook1}, "Kh.cách đặt đai"},
  };
  for (const Case& c : cases) {
    w.RightMouseButtonDown();
    w.LeftMouseButtonDown(c.x, c.y);
    for (int i = 0; i <= static_cast<int>(MemberField::SupportRight); ++i) {
      const MemberField field = static_cast<MemberField>(i);
      const bool open = std::find(c.open.begin(), c.open.end(), field) != c.open.end();
      EXPECT_EQ(w.field(field)->isEnabled(), open) << c.x << " " << c.y << " field " << i;
    }
    EXPECT_EQ(w.caption(MemberField::Hook1)->text(), Q(c.hookCaption));
  }
  EXPECT_EQ(static_cast<QLineEdit*>(w.field(MemberField::Hook1))->text(), "100");  // 10 cm
}

TEST(BeamEditorWindow, WhatIsTypedIsWhatIsEditedAndListChangesShow) {
  Window f;
  TfrmQueryDam_BV& w = *f.w;
  w.LeftMouseButtonDown(6000, 3000);
  static_cast<QComboBox*>(w.field(MemberField::Diameter))->setEditText("22");
  static_cast<QLineEdit*>(w.field(MemberField::Mark))->setText("5");
  w.BitBtSuaClick();
  EXPECT_FLOAT_EQ(w.beamEditor().EditedBeam.MainBars[2].Diameter, 2.2f);
  EXPECT_EQ(w.beamEditor().EditedBeam.MainBars[2].Mark, 5u);

  w.BtXoaTC_BVClick();
  EXPECT_EQ(w.drawingList()->count(), 0);
  w.allList()->setCurrentRow(1);
  w.btThem_BVClick();
  EXPECT_EQ(Items(w.drawingList()), std::vector<QString>{"       D-7         1       CAD"});
  w.btThemTC_BVClick();
  w.drawingList()->setCurrentRow(0);
  w.BtXoa_BVClick();
  EXPECT_EQ(Items(w.drawingList()), std::vector<QString>{"       D-7         1       CAD"});

  w.edDam_SL()->setText("3");
  w.ListClick(1);
  EXPECT_EQ(w.edDam_ten()->text(), "D-7");
  EXPECT_EQ(f.model.ContinuousBeams[1].Quantity, 3);
  EXPECT_EQ(f.model.ContinuousBeams[1].MainBars[2].Mark, 5u);
  EXPECT_EQ(w.allList()->item(0)->text(), "       D-1         3");
}

TEST(BeamEditorWindow, AFieldThatIsNotANumberKeepsTheBeamShown) {
  Window f;
  TfrmQueryDam_BV& w = *f.w;
  w.edDam_CD()->setText("ba");
  ScopedNoticeRecorder notices;
  w.ListClick(1);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Cao độ: phải là một số."});
  EXPECT_EQ(w.allList()->currentRow(), 0);
  EXPECT_EQ(w.beamEditor().EditedBeamIndex, 1u);
  w.btDongyClick();
  EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST(BeamEditorWindow, ViewingRunsTheProgramOnTheMemberFileAndShowsItsDrawing) {
  Window f(StandIn("zeb_member_sheet_standin"));
  TfrmQueryDam_BV& w = *f.w;
  w.MnXemClick();
  const std::string handOver = combinationtest::ReadText(f.folder.path() / "zeb.sys");
  EXPECT_EQ(handOver, (f.folder.path() / "house.dam").string() + "\r\n");
  ASSERT_EQ(w.editor().View.Count(), 1);
  // The stand-in draws a line 100 units per line of the member file: 19.
  EXPECT_EQ(w.editor().View.At(0).p2.x, 1900);
}

TEST(BeamEditorWindow, TheMemberDrawingProgramDrawsTheBeamsWritten) {
  if (!QFile::exists(QCoreApplication::applicationDirPath() + "/membersheet")) GTEST_SKIP();
  Window f(StandIn("membersheet"));
  f.w->MnXemClick();
  EXPECT_TRUE(std::filesystem::exists(f.folder.path() / "house_dam.dxf"));
  EXPECT_TRUE(ShowsText(f.w->editor().View, "D-1"));
  EXPECT_TRUE(ShowsText(f.w->editor().View, "D-7"));
}

TEST(BeamEditorWindow, AProgramThatIsMissingOrFailsIsNamedAndNothingIsOpened) {
  struct Case {
    const char* program;
    QStringList arguments;
    std::string message;
  };
  const Case cases[] = {
      {"no-such-member-sheet", {}, "Không chạy được chương trình vẽ cấu kiện membersheet."},
      {"zeb_member_sheet_standin", {"exit=4"},
       "Chương trình vẽ cấu kiện membersheet kết thúc với lỗi (mã 4); bản vẽ không được mở."},
  };
  for (const Case& c : cases) {
    Window f(StandIn(c.program, c.arguments));
    const int shown = f.w->editor().View.Count();
    ScopedNoticeRecorder notices;
    f.w->MnXemClick();
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.message});
    EXPECT_EQ(f.w->editor().View.Count(), shown);
  }
}

TEST(BeamEditorWindow, OkWritesTheMemberFileAndCloses) {
  Window f;
  f.w->btDongyClick();
  EXPECT_EQ(f.w->result(), QDialog::Accepted);
  EXPECT_TRUE(std::filesystem::exists(f.folder.path() / "house.dam"));
}

TEST(BeamEditorWindow, Picture) {
  Window f;
  f.w->show();
  f.w->LeftMouseButtonDown(6000, 3000);
  const QString file = QCoreApplication::applicationDirPath() + "/beam_editor_window.png";
  EXPECT_TRUE(f.w->grab().save(file));
}

}  // namespace
}  // namespace zeb
