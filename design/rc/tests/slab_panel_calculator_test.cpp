#include "design/rc/slab_panel_calculator.h"

#include <gtest/gtest.h>

#include "design/rc/slab_panel.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

const EngineeringTables& Tables() { return rc_test::BuiltInTables(); }

SlabPanelTexts Defaults() {
  SlabPanelTexts t;
  t.concreteItem = SlabConcreteDefaultItem(1);
  return t;
}

TEST(SlabPanelInputs, TheWindowsDefaultsAreRead) {
  CalculatorRecord state;
  ASSERT_TRUE(ReadSlabPanelInputs(Defaults(), state).ok());
  const SlabPanelRecord& s = state.Slab;
  EXPECT_EQ(state.MemberName, "Ô sàn OS1");
  EXPECT_FLOAT_EQ(s.SlabSide12, 1.5f);
  EXPECT_FLOAT_EQ(s.SlabSide23, 2.5f);
  EXPECT_FLOAT_EQ(s.SlabThickness, 0.08f);
  EXPECT_EQ(s.SlabEdgeCodes[1], kEdgeFixed);
  EXPECT_EQ(s.SlabEdgeCodes[4], kEdgeFixed);
  EXPECT_FLOAT_EQ(s.SlabLoad, 0.8f);
  EXPECT_FLOAT_EQ(s.SlabMinRatio, 0.05f);
  EXPECT_FLOAT_EQ(s.SlabCoverTop, 0.015f);
  EXPECT_EQ(s.SlabConcreteGrade, 2);  // "200"
  EXPECT_EQ(s.SlabSteelGroup, 1);     // "AI"
  EXPECT_EQ(s.SlabBarDiameter, 8);
  EXPECT_EQ(s.SlabForceUnit, 1);
  EXPECT_EQ(s.SlabLengthUnit, 1);
  EXPECT_FLOAT_EQ(state.ConcreteFactorRn, 1);
  EXPECT_EQ(SlabConcreteItems(4)[SlabConcreteDefaultItem(4)], "15.0");
  EXPECT_TRUE(SlabConcreteItems(2).empty());
}

TEST(SlabPanelInputs, RefusalsInTheWindowsOrder) {
  constexpr char kSize[] = "Sai kiểu dữ liệu về kích thước ô sàn.";
  constexpr char kCover[] = "Sai kiểu dữ liệu về khoảng cách đến trọng tâm cốt thép.";
  struct Case {
    std::string SlabPanelTexts::*text;
    const char* value;
    SlabPanelField field;
    std::string message;
  } const cases[] = {
      {&SlabPanelTexts::side12, "0", SlabPanelField::Side12, kSize},
      {&SlabPanelTexts::side12, "1,5,0", SlabPanelField::Side12, kSize},  // not a number: said as well
      {&SlabPanelTexts::side23, "-2", SlabPanelField::Side23, kSize},
      {&SlabPanelTexts::thickness, "0", SlabPanelField::Thickness, "Sai kiểu dữ liệu về chiều dày ô sàn."},
      {&SlabPanelTexts::load, "-0.1", SlabPanelField::Load, "Sai kiểu dữ liệu về tải trọng tác động trên sàn."},
      {&SlabPanelTexts::minRatio, "0", SlabPanelField::MinRatio, "Sai kiểu dữ liệu về hàm lượng thép nhỏ nhất."},
      {&SlabPanelTexts::coverBottom, "-0.01", SlabPanelField::CoverBottom, kCover},
      {&SlabPanelTexts::coverTop, "-0.01", SlabPanelField::CoverTop, kCover},
      {&SlabPanelTexts::factor, "0", SlabPanelField::Factor,
       "Sai kiểu dữ liệu về hệ số điều kiện làm việc củâ bê tông."},
  };
  for (const Case& c : cases) {
    SlabPanelTexts t = Defaults();
    t.*c.text = c.value;
    t.memberName = "changed";
    CalculatorRecord state;
    state.MemberName = "before";
    const SlabPanelCheck check = ReadSlabPanelInputs(t, state);
    EXPECT_EQ(check.field, c.field) << c.value;
    EXPECT_EQ(check.message, c.message) << c.value;
    EXPECT_EQ(state.MemberName, "before") << "a refusal leaves the state as it was";
  }
  // The first refusal wins: side 2-3 and thickness both bad, side 2-3 named.
  SlabPanelTexts t = Defaults();
  t.side23 = "0";
  t.thickness = "0";
  CalculatorRecord state;
  EXPECT_EQ(ReadSlabPanelInputs(t, state).field, SlabPanelField::Side23);
  // Load 0 and covers 0 are accepted.
  t = Defaults();
  t.load = "0";
  t.coverTop = "0";
  EXPECT_TRUE(ReadSlabPanelInputs(t, state).ok());
}

TEST(SlabPanelDesign, SquareFixedPanelInTonnesAndMetres) {
  SlabPanelTexts t = Defaults();
  t.side12 = "4";
  t.side23 = "4";
  t.thickness = "0.1";
  t.load = "1";
  t.concreteItem = 2;  // 250#
  t.groupItem = 1;     // AII
  CalculatorRecord state;
  ASSERT_TRUE(ReadSlabPanelInputs(t, state).ok());
  ASSERT_TRUE(DesignSlabPanel(state, 1, Tables()));
  const SlabPanelRecord& s = state.Slab;
  // Edges 0.0417 × 16 = 0.6672 T·m/m: αm = 66720 / (110 × 100 × 8.5²) = 0.08395,
  // ζ = 0.95612, Fa = 66720 / (2800 × 0.95612 × 8.5) = 2.932 cm2; d8: 17.1 cm -> 170 mm.
  EXPECT_NEAR(s.SlabSteelAreas[1], 2.932, 2e-3);
  EXPECT_EQ(s.SlabBarSpacings[1], 170);
  // Spans 0.0179 × 16 = 0.2864: αm = 0.03604, ζ = 0.98165, Fa = 1.2259; 41 cm, capped.
  EXPECT_NEAR(s.SlabSteelAreas[5], 1.2259, 2e-3);
  EXPECT_EQ(s.SlabBarSpacings[6], 200);
  EXPECT_EQ(s.SlabAllAreasSet, 1);

  // No concrete standard under code 2: moments only, no earlier steel.
  ASSERT_TRUE(DesignSlabPanel(state, 2, Tables()));
  EXPECT_NEAR(s.SlabMoments[1], 0.6672, 1e-4);
  EXPECT_EQ(s.SlabSteelAreas[1], 0);
  EXPECT_EQ(s.SlabAllAreasSet, 0);

  // Hinged edges carry no moment and get the minimum steel, 0.05 % × 100 × 8.5.
  state.Slab.SlabEdgeCodes = {0, 2, 2, 2, 2};
  ASSERT_TRUE(DesignSlabPanel(state, 4, Tables()));
  EXPECT_EQ(s.SlabMoments[1], 0);
  EXPECT_NEAR(s.SlabSteelAreas[1], 0.425, 1e-5);
  EXPECT_EQ(s.SlabAllAreasSet, 1);

  // 20 T/m2 is too much for 10 cm: edges αm = 1334400 / (110 × 100 × 72.25) = 1.68 > A0.
  state.Slab.SlabEdgeCodes = {0, 1, 1, 1, 1};
  state.Slab.SlabLoad = 20;
  ASSERT_TRUE(DesignSlabPanel(state, 1, Tables()));
  EXPECT_EQ(s.SlabSteelAreas[1], 0);
  EXPECT_EQ(s.SlabBarSpacings[1], 0);
  EXPECT_EQ(s.SlabAllAreasSet, 0);

  state.Slab.SlabEdgeCodes = {0, 3, 3, 3, 3};
  EXPECT_FALSE(DesignSlabPanel(state, 1, Tables()));
}

// Panel 4 × 5 × 0.10 m, edges fixed, hinged, fixed, hinged, 2 T/m², 200#
// (Rn 90 kG/cm²), AII, covers 0.015 m (h0 = 8.5 cm); r = 1.25, the short
// edges fixed: scheme 5, β1 = 0.0700, α1 = 0.0271, α2 = 0.0248, P = 2·4·5 = 40 T.
// Fixed edges: M = 0.07·40 = 2.8 T·m/m, αm = 280000/(90·100·8.5²) = 0.431
// above A0 = 0.428: no steel. Spans 1.084 and 0.992: αm 0.167 and 0.153, steel.
// At 8 T/m² the smaller span gives αm = 0.61: no position gets steel.
// The viewer and the report say that the slab is too thin where they used to
// show the moment alone after a run reported as a success.
TEST(SlabPanelDesign, ATooThinPanelSaysSo) {
  SlabPanelTexts t = Defaults();
  t.side12 = "4";
  t.side23 = "5";
  t.thickness = "0.10";
  t.edgeItems = {0, 1, 0, 1};
  t.groupItem = 1;  // AII
  for (const char* load : {"2", "8"}) {
    t.load = load;
    CalculatorRecord state;
    ASSERT_TRUE(ReadSlabPanelInputs(t, state).ok());
    ASSERT_TRUE(DesignSlabPanel(state, 1, Tables()));
    const std::vector<std::string> lines = SlabReportLines(state, 1, Tables());
    const SlabResultTexts labels = SlabResultLabels(state, 1, Tables());
    bool thin = false;
    for (int i = 1; i <= 6; ++i) {
      if (!(state.Slab.SlabMoments[i] > 0)) continue;
      const bool none = state.Slab.SlabSteelAreas[i] <= 0;
      thin = thin || none;
      EXPECT_EQ(labels.results[i - 1].find("Chưa xác định.") != std::string::npos, none) << load << " " << i;
    }
    EXPECT_EQ(state.Slab.SlabAllAreasSet, thin ? 0 : 1);
    EXPECT_EQ(lines.back() == kSlabTooThin, thin) << load;
    if (std::string(load) == "8") {
      EXPECT_TRUE(thin);
      // Every position with a moment is left without steel (the hinged
      // edges keep their minimum, 0.05 % of 100 × 8.5 = 0.425 cm²).
      for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(state.Slab.SlabSteelAreas[i], state.Slab.SlabMoments[i] > 0 ? 0.0f : 0.425f) << i;
    }
  }
}

CalculatorRecord ViewedPanel() {
  CalculatorRecord state;
  state.MemberName = "OS1";
  SlabPanelRecord& s = state.Slab;
  s.SlabSide12 = 1.5f;
  s.SlabSide23 = 2.5f;
  s.SlabThickness = 0.08f;
  s.SlabLoad = 0.8f;
  s.SlabCoverTop = 0.015f;
  s.SlabCoverBottom = 0.02f;
  s.SlabConcreteGrade = 2;
  s.SlabSteelGroup = 1;
  s.SlabBarDiameter = 8;
  s.SlabForceUnit = 1;
  s.SlabLengthUnit = 1;
  s.SlabMoments = {0, 0.1234f, 0, -0.5f, 0.25f, 0.0567f, 0.9f};
  s.SlabSteelAreas = {0, 1.2f, 0, 0, 0.33f, 0.5f, 0};
  s.SlabBarSpacings = {0, 200, 0, 0, 150, 200, 0};
  return state;
}

TEST(SlabResultViewer, LabelsShowPositiveMomentsWithTheirSteel) {
  // T and m: strengths in T/m2, kG/cm2 ÷ (1000 / 100²): 200# Rn 900, Rk 75; AI 23000.
  const SlabResultTexts r = SlabResultLabels(ViewedPanel(), 1, Tables());
  EXPECT_EQ(r.kind, ": Sàn chịu lực");
  EXPECT_EQ(r.units, ": Tấn Mét");
  EXPECT_EQ(r.sizes, ": 1.50x2.50x0.08");
  EXPECT_EQ(r.concreteCaption, " Bê tông mác          : ");
  EXPECT_EQ(r.concrete, ": 200# Rn=900.00 Rk=75.00");
  EXPECT_EQ(r.group, ": AI có  Rk=Rn=23000.00");
  EXPECT_EQ(r.load, ": 0.80");
  EXPECT_EQ(r.covers, ": Phía dưới=0.020; phía trên=0.015");
  EXPECT_EQ(r.results[0], ": M= 0.123; Fa=1.20cm2; d8a200");
  EXPECT_EQ(r.results[1], "");  // moment 0: hidden
  EXPECT_EQ(r.results[2], "");  // negative: hidden
  EXPECT_EQ(r.results[3], ": M= 0.250; Fa=0.33cm2; d8a150");
  EXPECT_EQ(r.results[5], ": M= 0.900; Fa=Chưa xác định.");  // no steel carries it: too thin

  // Class B15 under code 5, in kG and cm: Rb 85, Rbt 7.5 as they stand.
  CalculatorRecord state = ViewedPanel();
  state.Slab.SlabConcreteGrade = 6;
  state.Slab.SlabForceUnit = 2;
  state.Slab.SlabLengthUnit = 2;
  const SlabResultTexts c = SlabResultLabels(state, 5, Tables());
  EXPECT_EQ(c.concreteCaption, " Cấp độ bền chịu nén   : ");
  EXPECT_EQ(c.concrete, ":B15 Rn=85.00 Rk=7.50");
  EXPECT_EQ(c.units, ": Kg Cm");
}

TEST(SlabResultViewer, ReportLines) {
  const std::vector<std::string> expected = {
      "Thiết kế kiểm tra tiết diện OS1",
      "Tiêu chuẩn thiết kế : TCVN 356-2005",
      "A. Các thông số chung",
      "Kiểu phần tử         : Sàn chịu lực",
      "Đơn vị sử dụng       : Tấn Mét",
      "Kích thước           : 1.50x2.50x0.08",
      " Cấp độ bền chịu nén   : B5 Rn=280.00 Rk=37.00",
      "Nhóm cốt thép        : AI có  Rk=Rn=23000.00",
      "KC đến trọng tâm thép: Phía dưới=0.020; phía trên=0.015",
      "Tải trọng phân bố đều: 0.80",
      "B. Kết quả tính toán",
      "Gối cạnh 1-2: M= 0.12; Fa=1.20cm2; Ø8a200",
      "Gối cạnh 4-1: M= 0.25; Fa=0.33cm2; Ø8a150",
      "Nhịp 1-2    : M= 0.06; Fa=0.50cm2; Ø8a200",
      "Nhịp 2-3    : M= 0.90; Fa=Chưa xác định.",
      "Sàn không đủ khả năng chịu lực: hãy tăng chiều dày sàn.",
  };
  EXPECT_EQ(SlabReportLines(ViewedPanel(), 4, Tables()), expected);  // class 2: B5, Rb 28, Rbt 3.7
  // Code 2: no standard line and no concrete line.
  const std::vector<std::string> code2 = SlabReportLines(ViewedPanel(), 2, Tables());
  // Code 2: no standard line, no concrete line and no steel, so nothing is
  // said about the thickness either.
  EXPECT_EQ(code2.size(), expected.size() - 3);
  EXPECT_EQ(code2[1], "A. Các thông số chung");
  EXPECT_EQ(code2.back(), "Nhịp 2-3    : M= 0.90");
}

}  // namespace
}  // namespace zeb
