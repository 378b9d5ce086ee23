/*
 * Turns plate-steel grades into edit texts and typed edits back into numbers, with no window
 * involved. A grade's three figures are converted to the model's units and formatted so that
 * reading them back yields the same single. On the way in, the typed texts are parsed and
 * range-checked as one batch before the buffer is touched.
 */
#include "design/steel/steel_design_data.h"

#include "core/numbers.h"
#include "core/text.h"
#include "core/typed_number.h"

namespace zeb {

SteelGradeTexts SteelGradeFields(const KThep& grade, int lengthUnit, int forceUnit) {
  const double l = LengthUnitFactor(2, lengthUnit);
  const double f = ForceUnitFactor(2, forceUnit);
  // Two decimals as the table's own figures show, and more wherever two
  // would change the single the model keeps (a strength in kN/mm2 or T/mm2
  // is a fraction of 1).
  auto field = [&](double value) {
    const double inUnits = value * f / (l * l);
    const float kept = static_cast<float>(inUnits);
    std::string text;
    // The shortest text that reads back wins; if none does by 12 decimals, the 12-decimal text is
    // returned.
    for (int decimals = 2; decimals <= 12; ++decimals) {
      text = FloatToField(decimals, inUnits);
      float shown = 0;
      if (ReadEditFloat(text, shown) && shown == kept) break;
    }
    return text;
  };
  return {field(grade.Rkn), field(grade.Rc), field(grade.E)};
}

std::string SteelDialogCaption(int memberKind) {
  switch (memberKind) {
    case kMemberColumn: return "Thông số kiểm tra cấu kiện Cột thép";
    case kMemberTruss: return "Thông số kiểm tra cấu kiện Dàn thép";
    // Any kind other than column or truss gets the beam caption, not just 2.
    default: return "Thông số kiểm tra cấu kiện Dầm thép";
  }
}

SteelFormCheck ReadSteelForm(const SteelForm& form, Kpt& buffer) {
  struct Check {
    const std::string& text;
    SteelField field;
    bool zeroAllowed;
    const char* message;
  };
  // Row order decides which bad field is reported first, and it must match the v[0] to v[7]
  // assignments below.
  const Check checks[] = {
      {form.factor, SteelField::Factor, false, "Hệ số điều kiện làm việc phải lớn hơn 0."},
      {form.lengthFactorX, SteelField::LengthFactorX, false, "Hệ số chiều dài phải lớn hơn 0."},
      {form.lengthFactorY, SteelField::LengthFactorY, false, "Hệ số chiều dài phải lớn hơn 0."},
      {form.tensionSlenderness, SteelField::TensionSlenderness, true, "Hệ số độ mảnh phải lớn hơn 0."},
      {form.compressionSlenderness, SteelField::CompressionSlenderness, true, "Hệ số độ mảnh phải lớn hơn 0."},
      {form.modulus, SteelField::Modulus, false, "Mô đun đàn hồi của thép phải lớn hơn 0."},
      {form.strength, SteelField::Strength, false, "Cường đồ kéo nén của thép phải lớn hơn 0."},
      {form.shearStrength, SteelField::ShearStrength, false, "Cường đồ cắt của thép phải lớn hơn 0."},
  };
  float v[8] = {};
  for (int k = 0; k < 8; ++k) {
    const Check& c = checks[k];
    if (!ReadTypedSingle(c.text, v[k])) return {c.field, ""};
    // A slenderness limit of 0 passes, while a factor of 0 stops here with its message.
    if (c.zeroAllowed ? v[k] < 0 : !(v[k] > 0)) return {c.field, c.message};
  }
  // Reached only once all eight values have passed, so a failed read leaves the buffer as it was.
  buffer.SteelFactor = v[0];
  buffer.LengthFactorX = v[1];
  buffer.LengthFactorY = v[2];
  buffer.TensionSlenderness = v[3];
  buffer.CompressionSlenderness = v[4];
  buffer.SteelModulus = v[5];
  buffer.SteelStrength = v[6];
  buffer.SteelShearStrength = v[7];
  return {};
}

}  // namespace zeb
