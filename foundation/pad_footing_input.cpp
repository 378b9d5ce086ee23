#include "foundation/pad_footing_input.h"

#include "core/typed_number.h"
#include "foundation/pile_cap_input.h"
#include "foundation/soil.h"

namespace zeb {
namespace {

const char* const kDepthMessage = "Sai dữ liệu về chiều sâu mòng.";
// A pad is sized and checked on the soil it stands on: with no profile
// chosen every design of it would be refused.
const char* const kNoSoilMessage =
    "Chưa có mũi khoan cơ lý: móng đơn cần đất nền của nó, nhập ở Móng > Cơ lý đất nền. trước khi gán số liệu móng.";

PadFootingCheck NotANumber(PadFootingField field, const char* label) {
  return {field, std::string("Sai kiểu dữ liệu ") + label + "."};
}

std::uint8_t Position(int position) {
  return static_cast<std::uint8_t>(position > 0 && position <= 255 ? position : 0);
}

// One edit of a dialog: its text, where it goes, the field it names, the
// label of its type error, and the range it must lie in with the message
// of a refusal (none: any number).
struct Rule {
  const std::string& text;
  float& value;
  PadFootingField field;
  const char* label;
  enum Range { Any, NotNegative, Positive } range;
  const char* refusal;
};

// Reads the rules in order; the first failure is returned.
template <std::size_t N>
PadFootingCheck ReadRules(const Rule (&rules)[N]) {
  for (const Rule& r : rules) {
    float v = 0;
    const bool number = ReadTypedSingle(r.text, v);
    const bool inRange = r.range == Rule::Any || (r.range == Rule::Positive ? v > 0 : v >= 0);
    if (!number && r.range == Rule::Any) return NotANumber(r.field, r.label);
    if (!number || !inRange) return {r.field, r.refusal};
    r.value = v;
  }
  return {};
}

// The data both dialogs share, after their checks.
void FinishCommon(KMong& r) {
  if (!(r.ConcreteFactor > 0)) r.ConcreteFactor = 1;
  r.FoundationKind = kFoundationPad;
}

}  // namespace

PadFootingDesignForm PadFootingDesignDefaults(const Model& model) {
  PadFootingDesignForm form;
  form.borehole = model.BoreholeCount() > 0 ? 1 : 0;
  for (std::string* length : {&form.depth, &form.initialWidth, &form.initialHeight, &form.coverA1, &form.coverA2,
                              &form.offsetX, &form.offsetY})
    *length = DefaultInModelUnits(model, *length, 0, 1);
  return form;
}

PadFootingCheckForm PadFootingCheckDefaults(const Model& model) {
  PadFootingCheckForm form;
  form.borehole = model.BoreholeCount() > 0 ? 1 : 0;
  for (std::string* length : {&form.depth, &form.sizeX, &form.sizeY, &form.height, &form.stepHeight, &form.coverA1,
                              &form.coverA2, &form.offsetX, &form.offsetY})
    *length = DefaultInModelUnits(model, *length, 0, 1);
  return form;
}

PadFootingCheck ReadPadFootingDesignForm(const PadFootingDesignForm& form, KMong& record) {
  KMong r = record;
  using F = PadFootingField;
  const Rule rules[] = {
      {form.depth, r.Depth, F::Depth, "", Rule::NotNegative, kDepthMessage},
      {form.ratio, r.SizeRatio, F::Ratio, "", Rule::NotNegative, "Sai dữ liệu về tỉ lệ móng."},
      {form.initialWidth, r.InitialWidth, F::InitialWidth, "", Rule::Positive,
       "Sai dữ liệu về chiều rộng ban đầu của móng."},
      {form.initialHeight, r.InitialHeight, F::InitialHeight, "", Rule::Positive,
       "Sai dữ liệu về chiều cao ban đầu của móng."},
      {form.factor, r.ConcreteFactor, F::Factor, "hệ số điều kiện làm việc", Rule::Any, nullptr},
      {form.coverA1, r.CoverA1, F::CoverA1, "khoảng cách trọng tâm thép a1", Rule::Any, nullptr},
      {form.coverA2, r.CoverA2, F::CoverA2, "khoảng cách trọng tâm thép a2", Rule::Any, nullptr},
      {form.minRatio, r.MinSteelRatio, F::MinRatio, "hàm lượng tối thiểu", Rule::Any, nullptr},
      {form.minDiameter, r.MinBarDiameter, F::MinDiameter, "đường kính thép nhỏ nhất", Rule::Any, nullptr},
      {form.maxDiameter, r.MaxBarDiameter, F::MaxDiameter, "đường kính thép lớn nhất", Rule::Any, nullptr},
      {form.offsetX, r.EccentricityX, F::OffsetX, "độ lệch tâm X", Rule::Any, nullptr},
      {form.offsetY, r.EccentricityY, F::OffsetY, "độ lệch tâm Y", Rule::Any, nullptr},
  };
  if (PadFootingCheck check = ReadRules(rules); !check.ok()) return check;
  if (Position(form.borehole) == 0) return {F::Borehole, kNoSoilMessage};
  FinishCommon(r);
  r.DesignMode = 1;
  if (!(r.MinSteelRatio > 0)) r.MinSteelRatio = 0.05f;
  r.BoreholeIndex = Position(form.borehole);
  r.ConcreteGrade = Position(form.grade);
  r.MainSteelGroup = Position(form.group);
  r.EccentricityKindX = Position(form.eccentricityX);
  r.EccentricityKindY = Position(form.eccentricityY);
  r.EccentricMoments = form.eccentricMoment ? 1 : 0;
  record = r;
  return {};
}

PadFootingCheck ReadPadFootingCheckForm(const PadFootingCheckForm& form, KMong& record) {
  KMong r = record;
  BarChoice x, y;
  using F = PadFootingField;
  const Rule rules[] = {
      {form.depth, r.Depth, F::Depth, "", Rule::NotNegative, kDepthMessage},
      {form.sizeX, r.PlanSizeX, F::SizeX, "", Rule::Positive, "Sai dữ liệu về kích thước móng X."},
      {form.sizeY, r.PlanSizeY, F::SizeY, "", Rule::Positive, "Sai dữ liệu về kích thước móng Y."},
      {form.height, r.FootingHeight, F::Height, "", Rule::Positive, "Sai dữ liệu về chiều cao của móng."},
      {form.factor, r.ConcreteFactor, F::Factor, "hệ số điều kiện làm việc", Rule::Any, nullptr},
      {form.coverA1, r.CoverA1, F::CoverA1, "khoảng cách trọng tâm thép a1", Rule::Any, nullptr},
      {form.coverA2, r.CoverA2, F::CoverA2, "khoảng cách trọng tâm thép a2", Rule::Any, nullptr},
      {form.diameterX, x.Diameter, F::DiameterX, "đường kính thép phương X", Rule::Any, nullptr},
      {form.spacingX, x.Spacing, F::SpacingX, "khoảng cách thép phương X", Rule::Any, nullptr},
      {form.diameterY, y.Diameter, F::DiameterY, "đường kính thép phương Y", Rule::Any, nullptr},
      {form.spacingY, y.Spacing, F::SpacingY, "khoảng cách thép phương Y", Rule::Any, nullptr},
      {form.offsetX, r.ColumnOffsetX, F::OffsetX, "độ lệch tâm X", Rule::Any, nullptr},
      {form.offsetY, r.ColumnOffsetY, F::OffsetY, "độ lệch tâm Y", Rule::Any, nullptr},
  };
  if (PadFootingCheck check = ReadRules(rules); !check.ok()) return check;
  if (Position(form.borehole) == 0) return {F::Borehole, kNoSoilMessage};
  FinishCommon(r);
  r.DesignMode = 0;
  r.BoreholeIndex = Position(form.borehole);
  r.ConcreteGrade = Position(form.grade);
  r.MainSteelGroup = Position(form.group);
  r.BarsX = {BarChoice{}, x};
  r.BarsY = {BarChoice{}, y};
  r.EccentricMoments = form.eccentricMoment ? 1 : 0;
  record = r;
  return {};
}

}  // namespace zeb
