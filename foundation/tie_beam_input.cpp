/*
 * Turns the tie-beam dialog's typed texts and list positions into a concrete and steel record and
 * a beam record, and supplies the captions, presets and defaults for it. A form starts from
 * TieBeamFormDefaults, which puts the covers and subgrade modulus into the model's units, and
 * comes back through ReadTieBeamForm, which takes its numbers as already in those units. The
 * tables are function-local statics, so the references handed out stay valid after the call.
 */
#include "foundation/tie_beam_input.h"

#include "core/materials.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "foundation/soil.h"

namespace zeb {
namespace {

// Held and free, named so that each preset row below reads as a grid under its UX..RZ heading.
constexpr bool X = true, o = false;

}  // namespace

const std::array<const char*, 6>& EndConditionCaptions() {
  static const std::array<const char*, 6> captions = {"Chuyển vị theo phương X", "Chuyển vị theo phương Y",
                                                      "Chuyển vị theo phương Z", "Quay quanh trục X",
                                                      "Quay quanh trục Y",       "Quay quanh trục Z"};
  return captions;
}

// The numbers in the button names do not follow the row order (SpeedButton10 is third,
// SpeedButton12 eighth), so a row cannot be worked out from the name's number.
const std::array<EndConditionPreset, 9>& EndConditionPresets() {
  //                                                     UX UY UZ RX RY RZ
  static const std::array<EndConditionPreset, 9> presets = {{{"SpeedButton3", {X, X, X, X, X, X}},
                                                             {"SpeedButton4", {X, X, X, o, o, o}},
                                                             {"SpeedButton10", {X, o, o, o, o, o}},
                                                             {"SpeedButton5", {o, X, o, o, o, o}},
                                                             {"SpeedButton6", {o, o, X, o, o, o}},
                                                             {"SpeedButton7", {X, o, o, X, X, X}},
                                                             {"SpeedButton8", {o, X, o, X, X, X}},
                                                             {"SpeedButton12", {o, o, X, X, X, X}},
                                                             {"SpeedButton9", {o, o, o, o, o, o}}}};
  return presets;
}

std::array<double, 6> EndConditionValues(const EndConditions& held) {
  std::array<double, 6> values{};
  for (std::size_t k = 0; k < 6; ++k) values[k] = held[k] ? 1.0 : 0.0;
  return values;
}

// Item i stands for kind i + 1: items[3] is kind 4, the one TieBeamOffsetTyped accepts.
const std::array<const char*, 4>& TieBeamEccentricityItems() {
  static const std::array<const char*, 4> items = {"Đúng tâm", "Mép trên/phải", "Mép dứơi/trái", "Bất kỳ"};
  return items;
}

// Works on copies of both records and assigns them back at the end, so a refusal halfway leaves
// the caller's buffer and beam as they were. Members that the form does not cover keep their old
// values.
TieBeamCheck ReadTieBeamForm(const TieBeamForm& form, Kpt& buffer, KDamGiang& beam) {
  Kpt e = buffer;
  KDamGiang b = beam;
  float percent = 0;
  using F = TieBeamField;
  // Each row ties a typed text to the variable it fills. The row order decides which field is
  // reported when several are wrong, as the loop stops at the first one.
  const struct {
    const std::string& text;
    float& value;
    TieBeamField field;
    const char* label;
  } edits[] = {
      {form.factor, e.ConcreteFactor, F::Factor, "hệ số điều kiện làm việc"},
      {form.coverA1, e.CoverA1, F::CoverA1, "khoảng cách trọng tâm thép a1"},
      {form.coverA2, e.CoverA2, F::CoverA2, "khoảng cách trọng tâm thép a2"},
      {form.minRatio, percent, F::MinRatio, "hàm lượng tối thiểu"},
      {form.minDiameter, e.MinBarDiameter, F::MinDiameter, "đường kính thép nhỏ nhất"},
      {form.maxDiameter, e.MaxBarDiameter, F::MaxDiameter, "đường kính thép lớn nhất"},
      {form.eccentricity, b.Eccentricity, F::Eccentricity, "độ lệch tâm"},
      {form.topLevel, b.TopLevel, F::TopLevel, "cao độ mặt"},
      {form.subgrade, b.SubgradeModulus, F::Subgrade, "hệ số nền"},
  };
  for (const auto& edit : edits)
    if (!ReadTypedSingle(edit.text, edit.value))
      return {edit.field, std::string("Sai kiểu dữ liệu ") + edit.label + "."};
  // A position of 0 or less is stored as 0; cast directly, -1 would become 255.
  e.ConcreteGrade = static_cast<std::uint8_t>(form.grade > 0 ? form.grade : 0);
  e.MainSteelGroup = static_cast<std::uint8_t>(form.group > 0 ? form.group : 0);
  // The negated test also catches NaN, which a plain "<= 0" would let through.
  if (!(e.ConcreteFactor > 0)) e.ConcreteFactor = 1;
  e.ConcreteFactor2 = e.ConcreteFactor;
  // The element records keep the ratio as a fraction of the typed percent.
  e.MinSteelRatio = (percent > 0 ? percent : 0.05f) / 100.0f;
  // A kind outside 1..4 is stored as 0, none chosen. The eccentricity read above is kept whatever
  // the kind is.
  b.EccentricityKind = static_cast<std::uint8_t>(form.eccentricityKind >= 1 && form.eccentricityKind <= 4
                                                     ? form.eccentricityKind
                                                     : 0);
  if (b.SubgradeModulus < 0) b.SubgradeModulus = 0;
  b.EndConditions.Dof = EndConditionValues(form.held);
  buffer = e;
  beam = b;
  return {};
}

// Beams count from 1. A model without tie beams gets the notice too, since the loop never runs.
std::string NoTieBeamPickedNotice(const Model& model) {
  for (std::size_t t = 1; t <= model.TieBeamCount(); ++t)
    if (model.TieBeams[t].Picked != 0) return {};
  return "Chưa chọn giằng móng nào: giằng móng là một thanh của mô hình nằm ở cao độ móng, hiện trên mặt bằng "
         "móng; chọn nó bằng \"ChonMong\" rồi Enter, sau đó gán thông số dầm móng.";
}

TieBeamForm TieBeamFormDefaults(const Model& model) {
  TieBeamForm form;
  // The tie beam's bar holds its concrete in the table of the code in force.
  if (CodeHoldsConcreteClasses(ConcreteCodeInForce(model))) form.grade = 6;  // "15.0"
  // The last two arguments are the powers of force and length: 0, 1 for a cover, 1, -3 for the
  // modulus. In cm and kG, 1000 T/m3 is 1,000,000 kG over 1,000,000 cm3, so 1. The ratio in
  // percent and the diameters in mm do not depend on the model's units and stay as they are.
  form.coverA1 = DefaultInModelUnits(model, form.coverA1, 0, 1);
  form.coverA2 = DefaultInModelUnits(model, form.coverA2, 0, 1);
  form.subgrade = DefaultInModelUnits(model, form.subgrade, 1, -3);
  return form;
}

}  // namespace zeb
