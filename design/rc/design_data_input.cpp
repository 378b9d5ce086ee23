#include "design/rc/design_data_input.h"

#include <charconv>
#include <cmath>

#include "core/materials.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/typed_number.h"

namespace zeb {
namespace {

const char* const kFactorMessage = "Hệ số điều kiện làm việc phải lớn hơn 0.";
const char* const kLegsMessage = "Số nhánh thép đai phải là số nguyên từ 1 đến 6.";
const char* const kStirrupDiameterMessage = "Đường kính thép đai phải lớn hơn 0.";

// Reads a number typed as engineers type it ("3,3" is 3.3) into a setting;
// a text that is not a number leaves the setting as it was.
void ReadInto(const std::string& text, float& value) {
  float read = 0;
  if (ReadTypedSingle(text, read)) value = read;
}

void ReadInto(const std::string& text, std::uint8_t& value) {
  float read = 0;
  if (ReadTypedSingle(text, read) && read >= 0 && read <= 255) value = static_cast<std::uint8_t>(read);
}

std::uint8_t Position(int position) { return static_cast<std::uint8_t>(position > 0 ? position : 0); }

// The typed minimum steel ratio, in percent, as the fraction the model keeps
// (the project file's reading: the percent over 100 in double precision).
void ReadRatio(const std::string& text, float& ratio) {
  float percent = 0;
  double exact = 0;
  if (ReadTypedSingle(text, percent) && ReadTypedNumber(text, exact)) ratio = static_cast<float>(exact / 100.0);
}

// A shell's thickness (a Single) in its shortest form: "0.12", "12".
std::string ThicknessText(double thickness) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(thickness)).ptr;
  return std::string(buffer, end);
}

// The factor of the beam, slab and wall dialogs.
DesignDataCheck CheckFactor(const std::string& text, float& factor) {
  if (!ReadTypedSingle(text, factor)) return {DesignDataField::Factor, ""};
  if (!(factor > 0)) return {DesignDataField::Factor, kFactorMessage};
  return {};
}

// The stirrups of every dialog: a whole number of legs the member's data
// hold and a diameter above 0. Nothing else may stand for them: a 0 would
// design a spacing of 0, which reads as a section too small.
DesignDataCheck CheckStirrups(const std::string& legs, const std::string& diameter) {
  float count = 0;
  if (!ReadTypedSingle(legs, count) || !(count >= 1 && count <= kMaxStirrupLegs) || count != std::floor(count))
    return {DesignDataField::StirrupLegs, kLegsMessage};
  float mm = 0;
  if (!ReadTypedSingle(diameter, mm) || !(mm > 0)) return {DesignDataField::StirrupDiameter, kStirrupDiameterMessage};
  return {};
}

// A cover typed as a number below 0 puts the bars outside the section and
// gives the section more lever than it has: refused, naming a1 or a2.
DesignDataCheck CheckCoversNotNegative(const std::string& a1, const std::string& a2) {
  const struct {
    const std::string& text;
    DesignDataField field;
    const char* name;
  } covers[] = {{a1, DesignDataField::CoverA1, "a1"}, {a2, DesignDataField::CoverA2, "a2"}};
  for (const auto& c : covers) {
    float cover = 0;
    if (ReadTypedSingle(c.text, cover) && cover < 0)
      return {c.field, std::string("Khoảng cách trọng tâm cốt thép ") + c.name + " không được nhỏ hơn 0."};
  }
  return {};
}

// The settings the beam and column dialogs share, after their checks.
void FillFrameSettings(const RcFrameForm& form, float factor, Kpt& e) {
  // The beam command and the tie-beam command take the material from here.
  e.DesignKind = kDesignConcrete;
  e.ConcreteGrade = Position(form.grade);
  e.ConcreteFactor = e.ConcreteFactor2 = factor;
  e.MainSteelGroup = Position(form.mainGroup);
  e.StirrupSteelGroup = Position(form.stirrupGroup);
  ReadInto(form.coverA1, e.CoverA1);
  ReadInto(form.coverA2, e.CoverA2);
  ReadRatio(form.minRatio, e.MinSteelRatio);
  ReadInto(form.minDiameter, e.MinBarDiameter);
  ReadInto(form.maxDiameter, e.MaxBarDiameter);
  ReadInto(form.legs, e.StirrupLegs);
  ReadInto(form.stirrupDiameter, e.StirrupDiameter);
}

}  // namespace

std::vector<std::string> BarDiameterItems() {
  return {"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "30", "32", "36", "40"};
}

std::vector<std::string> RebarGroupItems() { return {"AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"}; }

bool UsesConcreteClasses(int designCode) { return CodeHoldsConcreteClasses(designCode); }

std::vector<std::string> ConcreteGradeItems(int designCode) {
  if (UsesConcreteClasses(designCode))
    return {"3.5", "5.0", "7.5", "10", "12.5", "15.0", "20.0", "25.0",
            "30.0", "35.0", "40.0", "45.0", "50.0", "55.0", "60.0"};
  return {"150", "200", "250", "300", "350", "400", "500", "600"};
}

std::string ConcreteGradeLabel(int designCode) {
  return UsesConcreteClasses(designCode) ? "Cấp độ bền chịu nén B" : "Bê tông mác";
}

RcFrameForm BeamFormDefaults(int designCode, int lengthUnit) {
  RcFrameForm f;
  f.grade = UsesConcreteClasses(designCode) ? 6 : 2;  // "15.0" or "200"
  f.coverA1 = f.coverA2 = LengthInUnitText(0.04, lengthUnit);
  return f;
}

RcFrameForm ColumnFormDefaults(int designCode, int lengthUnit) {
  RcFrameForm f = BeamFormDefaults(designCode, lengthUnit);
  f.minDiameter = "20";
  f.maxDiameter = "25";
  f.minRatio = Bs8110MemberMinRatioText(designCode);
  return f;
}

std::string Bs8110MemberMinRatioText(int designCode) {
  return designCode == kCode5574Bs8110 || designCode == kCode356Bs8110 ? "0.4" : "0.05";
}

std::string ColumnMinSteelNote(int designCode, double ratio) {
  if (designCode != kCode5574Bs8110 && designCode != kCode356Bs8110) return {};
  // The ratio is kept in single precision: 0.4 % typed is the standard's.
  if (!(ratio < kBs8110ColumnMinSteelRatio * (1 - 1e-6))) return {};
  return "Hàm lượng thép tối thiểu " + FloatToField(2, ratio * 100) + " % nhỏ hơn 0.4 % của BS 8110.";
}

std::string ColumnMinSteelNoteOfTyped(int designCode, const std::string& percent) {
  float read = 0;
  if (!ReadTypedSingle(percent, read)) return {};
  float ratio = 0;
  ReadRatio(percent, ratio);
  return ColumnMinSteelNote(designCode, ratio);
}

const std::vector<ColumnRestraint>& ColumnRestraints() {
  static const std::vector<ColumnRestraint> list = {
      {"N - N", "0.50"}, {"N - K", "0.70"}, {"K - K", "1.00"}, {"N -TD", "2.00"}, {"Khác...", nullptr}};
  return list;
}

std::string ColumnDialogCaption(int designCode) {
  switch (designCode) {
    case kCode5574: return "Thông số TK Cột BTCT TCVN 5574-91.";
    case kCode5574Bs8110: return "Thông số TK Cột BTCT TCVN 5574-91 và BS8110.";
    case kCode356: return "Thông số TK Cột BTCT TCVN 356-2005.";
    case kCode356Bs8110: return "Thông số TK Cột BTCT TCVN 356-2005 và BS8110.";
    default: return "Thông số thiết kế cấu kiện Cột BTCT.";
  }
}

DesignDataCheck ReadBeamForm(const RcFrameForm& form, Kpt& buffer) {
  float factor = 0;
  if (DesignDataCheck c = CheckFactor(form.factor, factor); !c.ok()) return c;
  if (DesignDataCheck c = CheckStirrups(form.legs, form.stirrupDiameter); !c.ok()) return c;
  if (DesignDataCheck c = CheckCoversNotNegative(form.coverA1, form.coverA2); !c.ok()) return c;
  FillFrameSettings(form, factor, buffer);
  ApplyDesignSettingRules(buffer);
  return {};
}

DesignDataCheck ReadColumnForm(const RcFrameForm& form, Kpt& buffer) {
  struct Check {
    const std::string& text;
    DesignDataField field;
    const char* message;
  };
  const Check checks[] = {
      {form.factor, DesignDataField::Factor, "Sai kiểu dữ liệu hệ số điều kiện làm việc bê tông."},
      {form.coverA1, DesignDataField::CoverA1, "Sai kiểu dữ liệu khoảng cách trọng tâm cốt thép a1."},
      {form.coverA2, DesignDataField::CoverA2, "Sai kiểu dữ liệu khoảng cách trọng tâm cốt thép a2."},
      {form.minRatio, DesignDataField::MinRatio, "Sai kiểu dữ liệu hàm lượng thép nhỏ nhất."},
      {form.tensionSlenderness, DesignDataField::TensionSlenderness, "Sai kiểu dữ liệu độ mảnh giới hạn kéo."},
      {form.compressionSlenderness, DesignDataField::CompressionSlenderness,
       "Sai kiểu dữ liệu độ mảnh giới hạn kéo."},
      {form.lengthFactor, DesignDataField::LengthFactor, "Sai kiểu dữ liệu hệ số liên kết cột."},
  };
  float value[7] = {};
  for (int k = 0; k < 7; ++k) {
    const bool number = ReadTypedSingle(checks[k].text, value[k]);
    if (!number || (checks[k].field == DesignDataField::LengthFactor && value[k] == 0))
      return {checks[k].field, checks[k].message};
  }
  if (DesignDataCheck c = CheckStirrups(form.legs, form.stirrupDiameter); !c.ok()) return c;
  if (DesignDataCheck c = CheckCoversNotNegative(form.coverA1, form.coverA2); !c.ok()) return c;
  FillFrameSettings(form, value[0], buffer);
  buffer.TensionSlenderness = value[4];
  buffer.CompressionSlenderness = value[5];
  buffer.LengthFactorX = value[6];
  buffer.BarArrangement = Position(form.arrangement);
  ApplyDesignSettingRules(buffer);
  return {};
}

RcShellForm ShellFormDefaults(int designCode, int lengthUnit, int shellKind) {
  RcShellForm f;
  f.grade = BeamFormDefaults(designCode, lengthUnit).grade;
  f.coverA1 = f.coverA2 = LengthInUnitText(0.01, lengthUnit);
  if (shellKind == kShellWall) f.minRatio = Bs8110MemberMinRatioText(designCode);
  return f;
}

double ThinnestSelectedShell(const Model& model) {
  double thinnest = 0;
  for (std::size_t i = 1; i <= model.ShellCount(); ++i) {
    const KShell& s = model.Shells[i];
    if (s.Selected == 0 || !(s.BendingThickness > 0)) continue;
    if (thinnest == 0 || s.BendingThickness < thinnest) thinnest = s.BendingThickness;
  }
  return thinnest;
}

DesignDataCheck ReadShellForm(const RcShellForm& form, int shellKind, KShell& buffer, double thinnest) {
  float factor = 0;
  if (DesignDataCheck c = CheckFactor(form.factor, factor); !c.ok()) return c;
  if (DesignDataCheck c = CheckStirrups(form.legs, form.stirrupDiameter); !c.ok()) return c;
  if (DesignDataCheck c = CheckCoversNotNegative(form.coverA1, form.coverA2); !c.ok()) return c;
  // A cover as deep as the shell leaves its strips no effective depth.
  const struct {
    const std::string& text;
    DesignDataField field;
    const char* name;
  } covers[] = {{form.coverA1, DesignDataField::CoverA1, "a1"}, {form.coverA2, DesignDataField::CoverA2, "a2"}};
  for (const auto& c : covers) {
    float cover = 0;
    if (thinnest > 0 && ReadTypedSingle(c.text, cover) && cover >= thinnest)
      return {c.field, std::string("Khoảng cách trọng tâm cốt thép ") + c.name + " phải nhỏ hơn chiều dày tấm " +
                           ThicknessText(thinnest) + "."};
  }
  KShell& s = buffer;
  s.ConcreteGrade = Position(form.grade);
  s.ConcreteFactor = s.ConcreteFactor2 = factor;
  s.MainSteelGroup = Position(form.mainGroup);
  s.StirrupSteelGroup = Position(form.stirrupGroup);
  ReadInto(form.coverA1, s.CoverA1);
  ReadInto(form.coverA2, s.CoverA2);
  ReadRatio(form.minRatio, s.MinSteelRatio);
  ReadInto(form.diameter1, s.BarDiameter1);
  ReadInto(form.diameter2, s.BarDiameter2);
  ReadInto(form.legs, s.StirrupLegs);
  ReadInto(form.stirrupDiameter, s.StirrupDiameter);
  s.ShellKind = static_cast<std::uint8_t>(shellKind);
  s.HasDesignData = 1;
  ApplyDesignSettingRules(s);
  return {};
}

}  // namespace zeb
