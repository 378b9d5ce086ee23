/*
 * Checks the text that two report windows build from one small model. A helper makes a column and
 * a beam; each test opens a window on them, requests elements by number, then compares the
 * caption, the collected lines and the printed text. Requests add up in a window, so line counts
 * also show which were ignored.
 */
#include <gtest/gtest.h>

#include "design/rc/ui/member_report_windows.h"

namespace zeb {
namespace {

// Element 1 a concrete column and 2 a beam, selected, rectangles 20 x 30 cm
// in metres, 2 stations, with stirrup spacings of 15 cm.
Model RcWindowModel() {
  Model m;
  m.LengthUnit = kLengthM;
  m.ForceUnit = kForceT;
  m.DesignCode = kCode5574;
  m.Nodes.resize(3);
  m.Nodes[1].Number = 1;
  m.Nodes[2].Number = 2;
  // Slot 0 is a filler, so element k lands at index k; nodes, sections, positions and spacings
  // also leave slot 0 unused.
  m.Elements.resize(1);
  for (std::uint32_t k = 1; k <= 2; ++k) {
    Kpt e;
    e.Number = k;
    e.JointI = 1;
    e.JointJ = 2;
    e.Length = 3;
    e.MemberKind = k == 1 ? kMemberColumn : kMemberBeam;
    e.Selected = 1;
    e.StationCount = 2;
    KSection s;
    s.Width = 0.2f;
    s.Depth = 0.3f;
    e.Sections.assign(3, s);
    // Station 1 is at 0 and station 2 at 3, the element's full length.
    e.Positions = {0, 0, 3};
    e.RcResults->StirrupSpacing = {0, 15, 15};
    m.Elements.push_back(e);
  }
  return m;
}

TEST(RcReportWindow, CaptionFollowsTheKindAndTheViewMode) {
  const Model m = RcWindowModel();
  TfrmQueryThanh_TK column(m, 2);
  EXPECT_EQ(column.windowTitle().toStdString(), "Báo cáo thiết kế thanh.");
  column.InTKThanh(kMemberColumn, 1);
  column.InTKThanh(kMemberColumn, 2);  // a beam: nothing
  EXPECT_EQ(column.windowTitle().toStdString(), "Báo cáo thiết kế thanh.") << "mode 2 keeps the caption";
  EXPECT_EQ(column.labels()[2], "Fa trái cm2");
  const std::vector<std::string> lines = column.lines();
  // Stops the test before lines[1] could be read out of range.
  ASSERT_EQ(lines.size(), 3u);
  // Station 1: the stored spacing of 15 cm prints as 150 mm.
  EXPECT_EQ(lines[1], "         0.00" + std::string(32, ' ') + "    150") << "position and spacing only";

  TfrmQueryThanh_TK beam(m, 4);
  beam.InTKThanh(kMemberBeam, 2);
  EXPECT_EQ(beam.windowTitle().toStdString(), "Báo cáo chi tiết cấu kiện Dầm");
  EXPECT_EQ(beam.lines().size(), 3u);
  EXPECT_NE(beam.printText().toStdString().find("KET QUA THIET KE CAU KIEN BTCT THEO TCVN 5574-91"),
            std::string::npos);
}

TEST(ElementDataWindow, OneLinePerElement) {
  const Model m = RcWindowModel();
  EngineeringTables tables;
  TfrmQueryThanh_SD w(m, tables);
  EXPECT_EQ(w.windowTitle().toStdString(), "Chi tiết phần tử");
  w.InSDThanh(1);
  w.InSDThanh(2);
  w.InSDThanh(5);  // no such element
  ASSERT_EQ(w.lines().size(), 2u);
  // The 0.2 x 0.3 m section prints as 200x300 mm.
  EXPECT_EQ(w.lines()[0], "   1    3.00     1       2       2      Chữ nhật 200x300  Cột");
  EXPECT_NE(w.printText().toStdString().find("SO DO CHI TIET PHAN TU"), std::string::npos);
}

}  // namespace
}  // namespace zeb
