/*
 * Exercises the frame parameters dialog on a small hand-made model: what it shows on opening, how
 * a click on the plan or a typed position picks a grid line, and what OK writes back. The dialog
 * works on the model it is given, so the tests read the outcome from the model's FrameSpecs after
 * pressing SpeedButton1 (accept) or SpeedButton2 (cancel). A refused or cancelled dialog must
 * leave the earlier frame in place, while an accepted one replaces it.
 */
#include "drawingdata/ui/frame_parameters_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "cad/ui/drawing_view.h"
#include "core/notice.h"

namespace zeb {
namespace {

// Joints in metres: a 2 x 2 bay plan at levels 0 and 3, one joint 0.005
// from another; grid lines Y 0 and 6.
Model Plan() {
  Model m;
  m.LengthUnit = 1;
  // Slot 0 is a filler, so that a joint's Number equals its index and the first real joint is 1;
  // the grid line lists below start with a filler too.
  m.Nodes = {KNode{}};
  auto joint = [&](float x, float y, float z) {
    KNode n;
    n.Number = static_cast<std::uint32_t>(m.Nodes.size());
    n.X = x, n.Y = y, n.Z = z;
    m.Nodes.push_back(n);
  };
  for (float z : {0.0f, 3.0f})
    for (float y : {0.0f, 6.0f})
      for (float x : {0.0f, 6.0f, 12.0f}) joint(x, y, z);
  // Lies 0.005 in x and 0.004 in y from the plan point (12, 6) and at a level of its own, so it
  // adds a thirteenth joint but no seventh dot on the plan.
  joint(12.005f, 6.004f, 6);
  m.GridLinesY = {Kluoi{}, {"1", 0}, {"2", 6}};
  m.GridLinesX = {Kluoi{}, {"A", 0}, {"B", 6}, {"C", 12}};
  return m;
}

int Circles(const CadDocument& doc) {
  int n = 0;
  for (int i = 0; i < doc.Count(); ++i) n += doc.At(i).kind == CadKind::Circle;
  return n;
}

TEST(FrameParametersDialog, OpensOnPlaneXZWithTheYGridAndTheDefaultSettings) {
  Model m = Plan();
  TfrmthamsoKhung d(m);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Tham số khung."));
  EXPECT_TRUE(d.chXZ()->isChecked());
  ASSERT_EQ(d.cbvt1()->count(), 2);
  EXPECT_EQ(d.cbvt1()->itemText(1), QStringLiteral("6.0000"));
  EXPECT_EQ(d.cbvt1()->currentIndex(), 0);
  EXPECT_EQ(d.cbtlkhung()->currentText(), QStringLiteral("1:20"));
  EXPECT_EQ(d.cbtlkhung()->count(), 5);
  EXPECT_EQ(d.cbtlMC()->currentText(), QStringLiteral("1:20"));
  EXPECT_EQ(d.cbccChu()->currentText(), QStringLiteral("2.5"));
  EXPECT_EQ(d.cbPhuongcot()->currentText(), QStringLiteral("Z"));
  EXPECT_EQ(d.edcsn()->text(), QStringLiteral("0.00"));
  EXPECT_EQ(d.edhsctDam()->text(), QStringLiteral("1.00"));
  EXPECT_EQ(d.edhsctCot()->text(), QStringLiteral("1.00"));
  // Six plan points; the joint 0.005 off (12, 6) is the same dot.
  EXPECT_EQ(Circles(d.document()), 6);
  d.chYZ()->click();
  EXPECT_EQ(d.cbvt1()->count(), 3);
  EXPECT_EQ(d.cbvt1()->currentIndex(), 0);

  if (qEnvironmentVariableIsSet("ZEB_DIALOG_SCREENSHOT")) {
    d.chXZ()->click();
    d.resize(d.sizeHint());
    d.show();
    d.VDRAW41LeftMouseButtonDown(6100, 5800);
    d.grab().save(qEnvironmentVariable("ZEB_DIALOG_SCREENSHOT"));
  }
}

TEST(FrameParametersDialog, AClickNearAJointPicksItsLineAndAFarClickNothing) {
  Model m = Plan();
  TfrmthamsoKhung d(m);
  // Clicks come in thousandths of the model's metres, so the joint at (6, 6) is hit around (6000,
  // 6000).
  d.VDRAW41LeftMouseButtonDown(6400, 6300);  // 400 and 300 from (6000, 6000)
  EXPECT_EQ(d.cbvt1()->currentIndex(), 1);
  const auto& lines = d.planeView().lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1].highlighted);
  EXPECT_FALSE(lines[0].highlighted);
  EXPECT_TRUE(d.document().At(d.document().Count() - 1).highlight);  // the line at Y 6 is drawn last
  d.VDRAW41LeftMouseButtonDown(6000, 600);  // 600 from every joint in y
  EXPECT_EQ(d.cbvt1()->currentIndex(), 1);
  EXPECT_TRUE(lines[1].highlighted);
  // Typing a position highlights its line.
  d.cbvt1()->setEditText(QStringLiteral("0.3"));
  // 0.3 is on no grid line; the line at 0 is 0.3 away and the one at 6 is 5.7 away, and the nearer
  // one lights up.
  EXPECT_TRUE(d.planeView().lines[0].highlighted);
}

TEST(FrameParametersDialog, OkStoresTheFrameAndABadFieldOrCancelKeepsThePreviousOne) {
  Model m = Plan();
  FrameDrawingSpec previous;
  // 42 is no position of this plan, so finding it afterwards shows that the spec was not written
  // over.
  previous.Position = 42;
  m.FrameSpecs = {FrameDrawingSpec{}, previous};
  // One field is spoiled per pass in a fresh dialog while the others keep their defaults, so a
  // refusal can be put down to that field.
  for (const char* bad : {"pos", "csn", "dam", "cot"}) {
    TfrmthamsoKhung d(m);
    const std::string b = bad;
    if (b == "pos") d.cbvt1()->setEditText(QStringLiteral("6.0.0"));
    if (b == "csn") d.edcsn()->setText(QStringLiteral("x"));
    if (b == "dam") d.edhsctDam()->setText(QStringLiteral(""));
    // "1,2" is 1.2 as engineers type it; two decimal marks are no number.
    if (b == "cot") d.edhsctCot()->setText(QStringLiteral("1,2,0"));
    d.SpeedButton1()->click();
    // Rejected is also what result() gives for a dialog that has not closed, so this shows only
    // that OK was not accepted.
    EXPECT_EQ(d.result(), QDialog::Rejected) << bad;
    EXPECT_EQ(m.FrameSpecs.at(1).Position, 42) << bad;
  }
  {
    TfrmthamsoKhung d(m);
    d.cbvt1()->setCurrentIndex(1);
    d.SpeedButton2()->click();
    EXPECT_EQ(m.FrameSpecs.at(1).Position, 42);
  }
  TfrmthamsoKhung d(m);
  d.cbvt1()->setCurrentIndex(1);
  d.edcsn()->setText(QStringLiteral("-0.5"));
  d.cbtlkhung()->setCurrentIndex(3);
  d.SpeedButton1()->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The count leaves out the filler at index 0: the new frame took the place of the previous one
  // instead of being added after it.
  ASSERT_EQ(m.FrameSpecCount(), 1u);
  const FrameDrawingSpec& s = m.FrameSpecs[1];
  EXPECT_EQ(s.PlaneKind, 3);
  EXPECT_EQ(s.Position, 6);
  EXPECT_EQ(s.FixedBaseLevel, -0.5f);
  EXPECT_EQ(s.BeamSteelFactor, 1);
  EXPECT_EQ(s.ColumnDirection, 2);
  // Combo choices are stored counting from 1: index 3 picked above becomes 4, and the untouched
  // section scale and text height are stored as 1.
  EXPECT_EQ(s.FrameScaleIndex, 4);
  EXPECT_EQ(s.SectionScaleIndex, 1);
  EXPECT_EQ(s.TextHeightIndex, 1);
  EXPECT_EQ(m.ViewRangeFrom, 6);
  EXPECT_EQ(m.ViewRangeTo, 6);
}

// A steel factor of 0 or less takes away the steel the design asked for (a
// 25 x 50 beam designed for 13.87 cm2 over its support drawn with its two
// 14 mm through bars, 3.08 cm2, at 0): OK is refused naming the field and
// the previous frame kept. A factor below 1 stays the engineer's choice.
TEST(FrameParametersDialog, ASteelFactorOfZeroOrLessIsRefusedNamingItsField) {
  Model m = Plan();
  FrameDrawingSpec previous;
  previous.Position = 42;
  m.FrameSpecs = {FrameDrawingSpec{}, previous};
  struct Case {
    bool beam;
    const char* typed;
    bool accepted;
  };
  const Case cases[] = {{true, "0", false},   {true, "-1", false},  {true, "-0.0", false}, {true, "0.00", false},
                        {true, "0.8", true},  {true, "1.1", true},  {false, "0", false},   {false, "-2.5", false},
                        {false, "0.9", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.beam ? "HS thép Dầm " : "HS thép Cột ") + c.typed);
    // An accepted case replaces the spec, so the marker frame is put back before each pass.
    m.FrameSpecs = {FrameDrawingSpec{}, previous};
    TfrmthamsoKhung d(m);
    d.cbvt1()->setCurrentIndex(1);
    (c.beam ? d.edhsctDam() : d.edhsctCot())->setText(QString::fromUtf8(c.typed));
    ScopedNoticeRecorder notices;
    d.SpeedButton1()->click();
    if (!c.accepted) {
      EXPECT_EQ(d.result(), QDialog::Rejected);
      EXPECT_EQ(m.FrameSpecs.at(1).Position, 42);
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_EQ(notices.notices[0], std::string("Sai dữ liệu về ") + (c.beam ? "HS thép Dầm" : "HS thép Cột") +
                                        ": hệ số thép phải lớn hơn 0.");
      continue;
    }
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_FLOAT_EQ(c.beam ? m.FrameSpecs.at(1).BeamSteelFactor : m.FrameSpecs.at(1).ColumnSteelFactor,
                    std::stof(c.typed));
  }
}

}  // namespace
}  // namespace zeb
