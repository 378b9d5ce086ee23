#include <gtest/gtest.h>

#include <string>

#include "core/model.h"
#include "design/rc/design_data_input.h"

namespace zeb {
namespace {

TEST(DesignDataInput, GradeListsFollowTheDesignCode) {
  struct Case {
    int code;
    std::size_t count;
    const char* first;
    const char* last;
    int defaultGrade;
    const char* defaultText;
    const char* label;
  } const cases[] = {
      {kCode5574, 8, "150", "600", 2, "200", "Bê tông mác"},
      {kCode5574Bs8110, 8, "150", "600", 2, "200", "Bê tông mác"},
      {kCode356, 15, "3.5", "60.0", 6, "15.0", "Cấp độ bền chịu nén B"},
      {kCode356Bs8110, 15, "3.5", "60.0", 6, "15.0", "Cấp độ bền chịu nén B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const std::vector<std::string> items = ConcreteGradeItems(c.code);
    ASSERT_EQ(items.size(), c.count);
    EXPECT_EQ(items.front(), c.first);
    EXPECT_EQ(items.back(), c.last);
    const RcFrameForm beam = BeamFormDefaults(c.code, kLengthM);
    EXPECT_EQ(beam.grade, c.defaultGrade);
    EXPECT_EQ(items[beam.grade - 1], c.defaultText);
    EXPECT_EQ(ColumnFormDefaults(c.code, kLengthM).grade, c.defaultGrade);
    EXPECT_EQ(ConcreteGradeLabel(c.code), c.label);
  }
  EXPECT_EQ(BarDiameterItems().size(), 15u);
  EXPECT_EQ(RebarGroupItems()[5], "CII");
}

TEST(DesignDataInput, BeamDefaultsFillTheBuffer) {
  Kpt b;
  const RcFrameForm f = BeamFormDefaults(kCode5574, kLengthM);
  ASSERT_TRUE(ReadBeamForm(f, b).ok());
  EXPECT_EQ(b.ConcreteGrade, 2);
  EXPECT_EQ(b.ConcreteFactor, 1.0f);
  EXPECT_EQ(b.ConcreteFactor2, 1.0f);
  EXPECT_EQ(b.MainSteelGroup, 6);
  EXPECT_EQ(b.StirrupSteelGroup, 5);
  EXPECT_EQ(b.CoverA1, 0.04f);
  EXPECT_EQ(b.CoverA2, 0.04f);
  EXPECT_EQ(b.MinSteelRatio, static_cast<float>(0.05 / 100));  // typed in percent
  EXPECT_EQ(b.MinBarDiameter, 12.0f);
  EXPECT_EQ(b.MaxBarDiameter, 18.0f);
  EXPECT_EQ(b.MinBarIndex, 4);
  EXPECT_EQ(b.MaxBarIndex, 7);
  EXPECT_EQ(b.StirrupLegs, 2);
  EXPECT_EQ(b.StirrupDiameter, 8.0f);
  EXPECT_EQ(b.StirrupIndex, 2);
}

TEST(DesignDataInput, FactorChecksOfBeamSlabAndWall) {
  struct Case {
    const char* factor;
    bool ok;
    const char* message;
  } const cases[] = {
      {"0.85", true, ""},
      {"abc", false, ""},  // not a number: stays open silently
      {"0", false, "Hệ số điều kiện làm việc phải lớn hơn 0."},
      {"-1", false, "Hệ số điều kiện làm việc phải lớn hơn 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    Kpt beam;
    beam.CoverA1 = 7;
    RcFrameForm f = BeamFormDefaults(kCode5574, kLengthM);
    f.factor = c.factor;
    const DesignDataCheck r = ReadBeamForm(f, beam);
    EXPECT_EQ(r.ok(), c.ok);
    EXPECT_EQ(r.message, c.message);
    if (!c.ok) {
      EXPECT_EQ(r.field, DesignDataField::Factor);
      EXPECT_EQ(beam.CoverA1, 7.0f);  // nothing stored
    }
    KShell shell;
    RcShellForm s;
    s.factor = c.factor;
    const DesignDataCheck rs = ReadShellForm(s, kShellWall, shell);
    EXPECT_EQ(rs.ok(), c.ok);
    EXPECT_EQ(rs.message, c.message);
  }
}

TEST(DesignDataInput, ColumnChecksStopAtTheFirstBadFieldInOrder) {
  struct Case {
    std::string RcFrameForm::*field;
    const char* text;
    DesignDataField focus;
    const char* message;
  } const cases[] = {
      {&RcFrameForm::factor, "x", DesignDataField::Factor, "Sai kiểu dữ liệu hệ số điều kiện làm việc bê tông."},
      {&RcFrameForm::coverA1, "", DesignDataField::CoverA1, "Sai kiểu dữ liệu khoảng cách trọng tâm cốt thép a1."},
      // "4,5" is 4.5 as typed; two decimal marks are no number.
      {&RcFrameForm::coverA2, "4,5,0", DesignDataField::CoverA2, "Sai kiểu dữ liệu khoảng cách trọng tâm cốt thép a2."},
      {&RcFrameForm::minRatio, "%", DesignDataField::MinRatio, "Sai kiểu dữ liệu hàm lượng thép nhỏ nhất."},
      {&RcFrameForm::tensionSlenderness, "a", DesignDataField::TensionSlenderness,
       "Sai kiểu dữ liệu độ mảnh giới hạn kéo."},
      {&RcFrameForm::compressionSlenderness, "b", DesignDataField::CompressionSlenderness,
       "Sai kiểu dữ liệu độ mảnh giới hạn kéo."},
      {&RcFrameForm::lengthFactor, "0", DesignDataField::LengthFactor, "Sai kiểu dữ liệu hệ số liên kết cột."},
      {&RcFrameForm::lengthFactor, "", DesignDataField::LengthFactor, "Sai kiểu dữ liệu hệ số liên kết cột."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RcFrameForm f = ColumnFormDefaults(kCode5574, kLengthM);
    f.*c.field = c.text;
    f.lengthFactor = c.field == &RcFrameForm::lengthFactor ? c.text : "zz";  // a later fault is not reached
    Kpt b;
    const DesignDataCheck r = ReadColumnForm(f, b);
    EXPECT_EQ(r.field, c.focus);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(b.ConcreteGrade, 0);  // nothing stored
  }
  // A negative factor and zero slenderness limits are numbers: accepted (the
  // limits then take the model's 400 and 120, as the project file reads them).
  RcFrameForm f = ColumnFormDefaults(kCode356, kLengthM);
  f.lengthFactor = "-0.8";
  f.tensionSlenderness = "0";
  f.arrangement = 2;
  Kpt b;
  ASSERT_TRUE(ReadColumnForm(f, b).ok());
  EXPECT_EQ(b.LengthFactorX, -0.8f);
  EXPECT_EQ(b.TensionSlenderness, 400.0f);
  EXPECT_EQ(b.CompressionSlenderness, 120.0f);
  EXPECT_EQ(b.BarArrangement, 2);
  EXPECT_EQ(b.ConcreteGrade, 6);
  EXPECT_EQ(b.MinBarDiameter, 20.0f);
  EXPECT_EQ(b.MaxBarIndex, 10);
}

// Engineers type a decimal comma: "3,3" in a field is 3.3, in every field of
// the beam, column, slab and wall dialogs, and stores what "3.3" stores (a
// cm model's cover 3.3 cm, a ratio of 0,15 % the fraction 0.0015). A comma
// that could group thousands ("1,000") or a second mark is still no number
// and is refused as any other.
TEST(DesignDataInput, NumbersTypedWithADecimalCommaReadAsTyped) {
  struct FrameCase {
    std::string RcFrameForm::*field;
    const char* comma;
    const char* point;
  } const frameCases[] = {
      {&RcFrameForm::factor, "0,85", "0.85"},
      {&RcFrameForm::coverA1, "3,3", "3.3"},
      {&RcFrameForm::coverA2, "4,5", "4.5"},
      {&RcFrameForm::minRatio, "0,15", "0.15"},
      {&RcFrameForm::minDiameter, "20,0", "20"},
      {&RcFrameForm::maxDiameter, "25,0", "25"},
      {&RcFrameForm::legs, "2,0", "2"},
      {&RcFrameForm::stirrupDiameter, "8,0", "8"},
      {&RcFrameForm::tensionSlenderness, "400,5", "400.5"},
      {&RcFrameForm::compressionSlenderness, "120,5", "120.5"},
      {&RcFrameForm::lengthFactor, "0,7", "0.7"},
  };
  const auto same = [](const Kpt& a, const Kpt& b) {
    return a.ConcreteFactor == b.ConcreteFactor && a.CoverA1 == b.CoverA1 && a.CoverA2 == b.CoverA2 &&
           a.MinSteelRatio == b.MinSteelRatio && a.MinBarDiameter == b.MinBarDiameter &&
           a.MaxBarDiameter == b.MaxBarDiameter && a.StirrupLegs == b.StirrupLegs &&
           a.StirrupDiameter == b.StirrupDiameter && a.TensionSlenderness == b.TensionSlenderness &&
           a.CompressionSlenderness == b.CompressionSlenderness && a.LengthFactorX == b.LengthFactorX;
  };
  for (const FrameCase& c : frameCases) {
    SCOPED_TRACE(c.comma);
    for (bool column : {false, true}) {
      RcFrameForm comma = column ? ColumnFormDefaults(kCode356, kLengthCm) : BeamFormDefaults(kCode5574, kLengthCm);
      RcFrameForm point = comma;
      comma.*c.field = c.comma;
      point.*c.field = c.point;
      Kpt fromComma, fromPoint;
      const DesignDataCheck r = column ? ReadColumnForm(comma, fromComma) : ReadBeamForm(comma, fromComma);
      ASSERT_TRUE(r.ok()) << column << " " << r.message;
      ASSERT_TRUE((column ? ReadColumnForm(point, fromPoint) : ReadBeamForm(point, fromPoint)).ok());
      EXPECT_TRUE(same(fromComma, fromPoint)) << column;
    }
  }
  // The numbers themselves: 3.3 cm and 4.5 cm covers, 0.15 % = 0.0015.
  RcFrameForm f = ColumnFormDefaults(kCode5574, kLengthCm);
  f.coverA1 = "3,3";
  f.coverA2 = " 4,5 ";
  f.minRatio = "0,15";
  f.factor = "0,9";
  f.lengthFactor = "0,7";
  Kpt column;
  ASSERT_TRUE(ReadColumnForm(f, column).ok());
  EXPECT_EQ(column.CoverA1, 3.3f);
  EXPECT_EQ(column.CoverA2, 4.5f);
  EXPECT_EQ(column.MinSteelRatio, static_cast<float>(0.15 / 100));
  EXPECT_EQ(column.ConcreteFactor, 0.9f);
  EXPECT_EQ(column.LengthFactorX, 0.7f);
  for (const char* bad : {"1,000", "3,3,3", "3.3,3"}) {
    SCOPED_TRACE(bad);
    RcFrameForm g = ColumnFormDefaults(kCode5574, kLengthCm);
    g.coverA1 = bad;
    Kpt b;
    EXPECT_EQ(ReadColumnForm(g, b).field, DesignDataField::CoverA1);
    EXPECT_EQ(b.ConcreteGrade, 0);
  }
  // Slabs and walls: 1,5 cm covers, Ø10 and Ø8,0 bars, 0,9 factor.
  RcShellForm s = ShellFormDefaults(kCode5574, kLengthCm);
  s.coverA1 = "1,5";
  s.coverA2 = "2,5";
  s.factor = "0,9";
  s.minRatio = "0,1";
  s.diameter1 = "10,0";
  s.diameter2 = "8,0";
  s.legs = "4,0";
  s.stirrupDiameter = "6,0";
  for (int kind : {kShellSlab, kShellWall}) {
    KShell shell;
    const DesignDataCheck r = ReadShellForm(s, kind, shell, 12);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(shell.CoverA1, 1.5f);
    EXPECT_EQ(shell.CoverA2, 2.5f);
    EXPECT_EQ(shell.ConcreteFactor, 0.9f);
    EXPECT_EQ(shell.MinSteelRatio, static_cast<float>(0.1 / 100));
    EXPECT_EQ(shell.BarDiameter1, 10.0f);
    EXPECT_EQ(shell.BarDiameter2, 8.0f);
    EXPECT_EQ(shell.StirrupLegs, 4);
  }
  // A typed ratio below BS 8110's is told as the point form is.
  EXPECT_EQ(ColumnMinSteelNoteOfTyped(kCode356Bs8110, "0,2"), ColumnMinSteelNoteOfTyped(kCode356Bs8110, "0.2"));
  EXPECT_FALSE(ColumnMinSteelNoteOfTyped(kCode356Bs8110, "0,2").empty());
}

TEST(DesignDataInput, RestraintsAndCaptions) {
  const auto& r = ColumnRestraints();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_STREQ(r[1].name, "N - K");
  EXPECT_STREQ(r[1].factor, "0.70");
  EXPECT_STREQ(r[3].factor, "2.00");
  EXPECT_EQ(r[4].factor, nullptr);
  EXPECT_EQ(ColumnDialogCaption(kCode5574Bs8110), "Thông số TK Cột BTCT TCVN 5574-91 và BS8110.");
  EXPECT_EQ(ColumnDialogCaption(kCode356), "Thông số TK Cột BTCT TCVN 356-2005.");
}

TEST(DesignDataInput, ShellFormFillsTheShellBuffer) {
  RcShellForm f;
  f.diameter1 = "10";
  f.legs = "6";
  f.coverA2 = "abc";  // not a number: left as it was
  KShell s;
  s.CoverA2 = 0.03f;
  ASSERT_TRUE(ReadShellForm(f, kShellSlab, s).ok());
  EXPECT_EQ(s.ShellKind, kShellSlab);
  EXPECT_EQ(s.HasDesignData, 1);
  EXPECT_EQ(s.ConcreteGrade, 2);
  EXPECT_EQ(s.MainSteelGroup, 1);
  EXPECT_EQ(s.CoverA1, 0.01f);
  EXPECT_EQ(s.CoverA2, 0.03f);
  EXPECT_EQ(s.BarDiameter1, 10.0f);
  EXPECT_EQ(s.BarDiameter2, 8.0f);
  EXPECT_EQ(s.StirrupLegs, 6);
  EXPECT_EQ(s.StirrupDiameter, 6.0f);
}

// The stirrups typed in any of the dialogs: legs a whole number 1 to 6, a
// diameter above 0. Anything else is told, the field is focused and nothing
// is stored (a 0 or 9 legs used to become 2 and a 0 mm stirrup 6 mm without a
// word).
TEST(DesignDataInput, StirrupLegsAndDiameterOutsideTheirRangeAreTold) {
  const char* const legs = "Số nhánh thép đai phải là số nguyên từ 1 đến 6.";
  const char* const diameter = "Đường kính thép đai phải lớn hơn 0.";
  struct Case {
    const char* legs;
    const char* diameter;
    DesignDataField field;
    const char* message;
  } const cases[] = {
      {"1", "6", DesignDataField::None, ""},
      {"6", "10", DesignDataField::None, ""},
      {"0", "8", DesignDataField::StirrupLegs, legs},
      {"-2", "8", DesignDataField::StirrupLegs, legs},
      {"7", "8", DesignDataField::StirrupLegs, legs},
      {"2.5", "8", DesignDataField::StirrupLegs, legs},
      {"", "8", DesignDataField::StirrupLegs, legs},
      {"hai", "8", DesignDataField::StirrupLegs, legs},
      {"2", "0", DesignDataField::StirrupDiameter, diameter},
      {"2", "-6", DesignDataField::StirrupDiameter, diameter},
      {"2", "x", DesignDataField::StirrupDiameter, diameter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.legs) + " / " + c.diameter);
    const bool ok = c.field == DesignDataField::None;
    RcFrameForm beamForm = BeamFormDefaults(kCode5574, kLengthM);
    beamForm.legs = c.legs;
    beamForm.stirrupDiameter = c.diameter;
    RcFrameForm columnForm = ColumnFormDefaults(kCode356, kLengthM);
    columnForm.legs = c.legs;
    columnForm.stirrupDiameter = c.diameter;
    RcShellForm shellForm;
    shellForm.legs = c.legs;
    shellForm.stirrupDiameter = c.diameter;
    Kpt beam, column;
    KShell shell;
    const DesignDataCheck checks[] = {ReadBeamForm(beamForm, beam), ReadColumnForm(columnForm, column),
                                      ReadShellForm(shellForm, kShellSlab, shell)};
    for (const DesignDataCheck& r : checks) {
      EXPECT_EQ(r.field, c.field);
      EXPECT_EQ(r.message, c.message);
    }
    EXPECT_EQ(beam.DesignKind, ok ? kDesignConcrete : kDesignNone);  // nothing stored
    EXPECT_EQ(column.ConcreteGrade, ok ? 6 : 0);
    EXPECT_EQ(shell.HasDesignData, ok ? 1 : 0);
    if (ok) {
      EXPECT_EQ(beam.StirrupLegs, std::stoi(c.legs));
      EXPECT_EQ(column.StirrupLegs, std::stoi(c.legs));
      EXPECT_EQ(shell.StirrupLegs, std::stoi(c.legs));
      EXPECT_EQ(beam.StirrupDiameter, std::stof(c.diameter));
    }
  }
}

// The covers a dialog offers are 4 cm (beams, columns) and 1 cm (slabs,
// walls) whatever unit the model is in: "0.04" typed into a cm model would
// be 0.04 cm, leaving a 60 cm deep beam an effective depth of 59.96 cm
// instead of 56 cm and some 7 % too little steel.
TEST(DesignDataInput, DefaultCoversAreTheSameLengthInEveryModelUnit) {
  struct Case {
    int unit;
    double perMetre;  // model units in a metre
  } const cases[] = {{kLengthM, 1}, {kLengthCm, 100}, {kLengthMm, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
      Kpt beam, column;
      ASSERT_TRUE(ReadBeamForm(BeamFormDefaults(code, c.unit), beam).ok());
      ASSERT_TRUE(ReadColumnForm(ColumnFormDefaults(code, c.unit), column).ok());
      for (const Kpt* e : {&beam, &column}) {
        EXPECT_NEAR(e->CoverA1 / c.perMetre, 0.04, 1e-7);
        EXPECT_NEAR(e->CoverA2 / c.perMetre, 0.04, 1e-7);
      }
    }
    KShell shell;
    ASSERT_TRUE(ReadShellForm(ShellFormDefaults(kCode5574, c.unit), kShellSlab, shell).ok());
    EXPECT_NEAR(shell.CoverA1 / c.perMetre, 0.01, 1e-7);
    EXPECT_NEAR(shell.CoverA2 / c.perMetre, 0.01, 1e-7);
  }
  // As the field shows them.
  EXPECT_EQ(BeamFormDefaults(kCode5574, kLengthM).coverA1, "0.04");
  EXPECT_EQ(BeamFormDefaults(kCode5574, kLengthCm).coverA1, "4");
  EXPECT_EQ(ColumnFormDefaults(kCode356, kLengthMm).coverA2, "40");
  EXPECT_EQ(ShellFormDefaults(kCode5574, kLengthCm).coverA1, "1");
  EXPECT_EQ(ShellFormDefaults(kCode5574, kLengthMm).coverA2, "10");
}

// A cover not less than the thinnest selected shell leaves its strips no
// effective depth (t - a <= 0): told where it is typed, nothing stored.
TEST(DesignDataInput, ShellCoversNotLessThanTheThinnestSelectedShellAreRefused) {
  Model m;
  m.Shells.resize(4);
  m.Shells[1].BendingThickness = 0.12f, m.Shells[1].Selected = 1;
  m.Shells[2].BendingThickness = 0.10f;  // not selected
  m.Shells[3].BendingThickness = 0.20f, m.Shells[3].Selected = 1;
  const double thinnest = ThinnestSelectedShell(m);
  EXPECT_EQ(thinnest, 0.12f);
  EXPECT_EQ(ThinnestSelectedShell(Model{}), 0);
  struct Case {
    const char* a1;
    const char* a2;
    DesignDataField field;
    const char* message;
  } const cases[] = {
      {"0.01", "0.01", DesignDataField::None, ""},
      {"0.119", "0.02", DesignDataField::None, ""},
      {"2", "0.01", DesignDataField::CoverA1, "Khoảng cách trọng tâm cốt thép a1 phải nhỏ hơn chiều dày tấm 0.12."},
      {"0.12", "0.01", DesignDataField::CoverA1, "Khoảng cách trọng tâm cốt thép a1 phải nhỏ hơn chiều dày tấm 0.12."},
      {"0.01", "0.5", DesignDataField::CoverA2, "Khoảng cách trọng tâm cốt thép a2 phải nhỏ hơn chiều dày tấm 0.12."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a1) + " / " + c.a2);
    RcShellForm f = ShellFormDefaults(kCode5574, kLengthM);
    f.coverA1 = c.a1;
    f.coverA2 = c.a2;
    for (int kind : {kShellSlab, kShellWall}) {
      KShell s;
      const DesignDataCheck check = ReadShellForm(f, kind, s, thinnest);
      EXPECT_EQ(check.field, c.field);
      EXPECT_EQ(check.message, c.message);
      EXPECT_EQ(s.HasDesignData, c.field == DesignDataField::None ? 1 : 0);
    }
  }
}

// A cover below 0 puts the bars outside the section: the strip or beam of
// h = 0.60 m with a = -0.04 would take h0 = 0.64 m, more lever than the
// section has. It is refused where it is typed, in every dialog, and
// nothing is stored; 0 (bars at the face) is kept.
TEST(DesignDataInput, CoversBelowZeroAreRefused) {
  struct Case {
    const char* a1;
    const char* a2;
    DesignDataField field;
    const char* message;
  } const cases[] = {
      {"0", "0.03", DesignDataField::None, ""},
      {"-0.04", "0.03", DesignDataField::CoverA1, "Khoảng cách trọng tâm cốt thép a1 không được nhỏ hơn 0."},
      {"0.04", "-1e-6", DesignDataField::CoverA2, "Khoảng cách trọng tâm cốt thép a2 không được nhỏ hơn 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a1) + " / " + c.a2);
    RcFrameForm frame = BeamFormDefaults(kCode5574, kLengthM);
    frame.coverA1 = c.a1;
    frame.coverA2 = c.a2;
    for (bool column : {false, true}) {
      Kpt buffer;
      const DesignDataCheck check = column ? ReadColumnForm(frame, buffer) : ReadBeamForm(frame, buffer);
      EXPECT_EQ(check.field, c.field) << column;
      EXPECT_EQ(check.message, c.message) << column;
      EXPECT_EQ(buffer.DesignKind, c.field == DesignDataField::None ? kDesignConcrete : 0) << column;
    }
    RcShellForm shell = ShellFormDefaults(kCode5574, kLengthM);
    shell.coverA1 = c.a1;
    shell.coverA2 = c.a2;
    for (int kind : {kShellSlab, kShellWall}) {
      KShell s;
      const DesignDataCheck check = ReadShellForm(shell, kind, s, 0.12);
      EXPECT_EQ(check.field, c.field);
      EXPECT_EQ(check.message, c.message);
      EXPECT_EQ(s.HasDesignData, c.field == DesignDataField::None ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace zeb
