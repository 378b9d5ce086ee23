/*
 * Checks the text the member report shows for concrete columns and beams, comparing whole lines so
 * that a shift of one blank fails. Each test takes its own model from one builder, which fills in
 * the design results by hand, so no design run is needed. A test then changes a selection, a grade
 * or a station value and reads the lines again. The last test covers the element data line and the
 * section descriptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engineering_tables.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "design/rc/rc_member_report.h"

namespace zeb {
namespace {

// A model in metres and tonnes: element 1 a column, 2 a beam, both selected,
// rectangles 0.2 x 0.3 with covers 0.03, 3 stations.
Model ReportModel() {
  Model m;
  m.LengthUnit = kLengthM;
  m.ForceUnit = kForceT;
  m.DesignCode = kCode5574;
  // Slot 0 stays unused: joints and elements count from 1. JointI and JointJ below hold these
  // indices, while the data line prints the Numbers, 11 and 12.
  m.Nodes.resize(3);
  m.Nodes[1].Number = 11;
  m.Nodes[2].Number = 12;
  m.Elements.resize(1);
  for (std::uint32_t k = 1; k <= 2; ++k) {
    Kpt e;
    // Numbers 7 and 14 differ from the indices 1 and 2, so a line printing an index by mistake
    // would fail.
    e.Number = 7 * k;
    e.JointI = 1;
    e.JointJ = 2;
    e.MemberKind = k == 1 ? kMemberColumn : kMemberBeam;
    e.DesignKind = kDesignConcrete;
    e.Selected = 1;
    e.StationCount = 3;
    e.Length = 3;
    e.CoverA1 = e.CoverA2 = 0.03f;
    e.ConcreteGrade = 3;
    e.MainSteelGroup = 2;
    e.StirrupSteelGroup = 1;
    e.StirrupLegs = 2;
    e.StirrupDiameter = 6;
    e.BarArrangement = 1;
    KSection s;
    s.Width = 0.2f;
    s.Depth = 0.3f;
    s.LAMX = 41.6f;
    // Four entries are the unused slot 0 and three stations; the first 0 in Positions is that
    // slot's.
    e.Sections.assign(4, s);
    e.Positions = {0, 0, 1.5f, 3};
    KRcResults& r = e.RcResults;
    r.StationResults.resize(4);
    r.StationResults2.resize(4);
    // Sized before the station loop, which writes by index and would otherwise run past the end of
    // empty vectors.
    for (std::vector<float>* v :
         {&r.StirrupSpacing, &r.StirrupSpacing2, &r.GoverningMomentA1, &r.GoverningMomentA2, &r.GoverningShear,
          &r.GoverningAxialA1, &r.GoverningAxialA2, &r.GoverningMoment2A1, &r.GoverningMoment2A2,
          &r.GoverningAxial2A1, &r.GoverningAxial2A2, &r.GoverningShear2})
      v->assign(4, 0.0f);
    for (int j = 1; j <= 3; ++j) {
      r.StirrupSpacing[j] = 15;  // cm: 150 mm
      r.StationResults[j].AsA1 = 2.5f;
      // Ratios are stored as fractions and printed in percent: 0.0045 appears as 0.45.
      r.StationResults[j].RatioA1 = 0.0045f;
      // The limits stand above the 2.5 of steel, so stations print unmarked until a test exceeds
      // one.
      r.StationResults[j].AsLimA1 = 10;
      r.StationResults[j].AsLimA2 = 10;
      // Column steel has its own fields. Values unlike the beam's 2.5 show which set a line was
      // read from.
      r.StationResults[j].ColAsA1 = 3.14f;
      r.StationResults[j].ColRatioA1 = 0.0056f;
      r.GoverningMomentA1[j] = 4.5f;
      r.GoverningMomentA2[j] = -6.25f;
      r.GoverningShear[j] = 3.1f;
      r.GoverningAxialA1[j] = -42.5f;
    }
    m.Elements.push_back(e);
  }
  return m;
}

TEST(RcMemberReport, OnlySelectedElementsOfTheWindowsKindAddLines) {
  Model m = ReportModel();
  EXPECT_TRUE(RcReportLines(m, 2, kMemberColumn, 1).empty()) << "a beam in the column window";
  EXPECT_TRUE(RcReportLines(m, 1, kMemberBeam, 1).empty());
  EXPECT_TRUE(RcReportLines(m, 3, kMemberBeam, 1).empty()) << "no such element";
  m.Elements[1].Selected = 0;
  EXPECT_TRUE(RcReportLines(m, 1, kMemberColumn, 1).empty()) << "not picked";
  EXPECT_EQ(RcReportLines(m, 2, kMemberBeam, 1).size(), 4u) << "element line and every station";
}

// The beam's grade typed again after the design (250# -> 200#): its
// 2.50 cm2 a station are the 250# design's. The detail window lists the
// member and says the design is older than its data, with no number of it
// (was the element line and three station rows of 2.50), until designed
// again.
TEST(RcMemberReport, AStaleDesignIsToldInPlaceOfItsNumbers) {
  Model m = ReportModel();
  // Four lines before the change show that the two lines later come from the changed grade.
  ASSERT_EQ(RcReportLines(m, 2, kMemberBeam, 1).size(), 4u);
  // The buffer starts as a copy of the beam, so the grade is the one value that differs when it is
  // applied.
  m.ElementBuffer = m.Elements[2];
  m.ElementBuffer.ConcreteGrade = 2;
  m.Elements[1].Selected = 0;
  ASSERT_EQ(ApplyElementDesignData(m, kMemberBeam, kDesignConcrete, kConcreteBeamFields), 1u);
  // An unselected element gives no lines at all, which would hide the message tested here.
  m.Elements[2].Selected = 1;  // picked in the view
  const std::vector<std::string> lines = RcReportLines(m, 2, kMemberBeam, 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], kFrameDesignOlderText);
  EXPECT_EQ(lines[0].find("2.50"), std::string::npos);
  // Marks the design as current without running one; the stored numbers were kept, so all four
  // lines return.
  ResultBuilt(m, KeptResult::FrameDesign);
  EXPECT_EQ(RcReportLines(m, 2, kMemberBeam, 1).size(), 4u);
}

TEST(RcMemberReport, ColumnLinesByViewMode) {
  const Model m = ReportModel();
  const std::vector<std::string> lines = RcReportLines(m, 1, kMemberColumn, 1);
  ASSERT_EQ(lines.size(), 3u) << "element line, first and last station";
  // "7" and two blanks in five characters.
  EXPECT_EQ(lines[0], "  7  TD=CN;KT=20,30;a=3,3;BT=M250;THD=AII;TĐ=AI,2,6;LD=42");
  // 5 blanks, position, (3.14, 0.56 %), (0, 0), 150 mm, N -42.50, M 4.50, Q 3.10.
  EXPECT_EQ(lines[1], "         0.00    3.14    0.56    0.00    0.00    150    -42.50   4.50   3.10");
  EXPECT_EQ(lines[2].substr(0, 13), "         3.00");
  // Mode 2 (beam steel shown): position and spacing only.
  EXPECT_EQ(RcReportLines(m, 1, kMemberColumn, 2)[1], "         0.00" + std::string(32, ' ') + "    150");
}

TEST(RcMemberReport, BeamRowsBlankSmallMomentsAndInnerSpacings) {
  Model m = ReportModel();
  // A reference, so the edits below reach the model that is reported.
  Kpt& b = m.Elements[2];
  b.RcResults->GoverningMomentA1[2] = 0.0005f;  // below 0.001: blank
  b.RcResults->StationResults[3].AsA2 = 11;     // above its limit: "*"
  const std::vector<std::string> lines = RcReportLines(m, 2, kMemberBeam, 1);
  EXPECT_EQ(lines[0], "14 --TD=CN;KT=20,30;a=3,3;BT=M250;THD=AII;TĐ=AI,2,6");
  EXPECT_EQ(lines[1], "         0.00    2.50    0.45    0.00    0.00    150      4.50  -6.25   3.10");
  // The 7 blanks stand for the spacing and the 10 for the small moment, keeping later columns
  // aligned. The -6.25 still prints, so the threshold is on size, not sign.
  EXPECT_EQ(lines[2], "         1.50    2.50    0.45    0.00    0.00" + std::string(7 + 10, ' ') + "  -6.25   3.10");
  // The star replaces the last blank before the position, so the width is unchanged.
  EXPECT_EQ(lines[3].substr(0, 13), "        *3.00");
}

TEST(RcMemberReport, ElementDataLineAndSectionTexts) {
  Model m = ReportModel();
  EngineeringTables tables;
  // The section text has 16 characters in 22.
  EXPECT_EQ(ElementDataLine(m, tables, 2), "  14    3.00    11      12       3      Chữ nhật 200x300  Dầm");
  struct Case {
    std::uint8_t shape;
    const char* text;
  };
  KSection s;
  s.Width = 0.01f;
  s.Depth = 0.4f;
  s.TopFlangeWidth = 0.2f;
  s.TopFlangeThickness = 0.012f;
  s.BottomFlangeWidth = 0.25f;
  s.BottomFlangeThickness = 0.014f;
  s.BoxWeb = 0.008f;
  s.OuterDiameter = 0.2f;
  s.WallThickness = 0.006f;
  s.FlangeThicknessC = 0.012f;
  s.WebThicknessC = 0.01f;
  const Case cases[] = {{kShapeT, "Chữ T 200x12x10x400"},       {kShapeI, "Chữ I 200x12x10x400x250x14"},
                        {kShapeBox, "Hộp 8x12x10x400"},         {kShapeRound, "ống 200x6"},
                        {kShapeNonPrismatic, "Ith(400x200x10x12)"}, {kShapeChannel, "C40"},
                        {kShapeGeneral, "Người dùng"}};
  for (const Case& c : cases) {
    s.Shape = c.shape;
    // The cast prints the shape as a number; a std::uint8_t would be streamed as a character.
    EXPECT_EQ(ElementSectionText(s, tables, kLengthM), c.text) << int(c.shape);
  }
}

}  // namespace
}  // namespace zeb
