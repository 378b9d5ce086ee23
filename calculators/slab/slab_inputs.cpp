/*
 * Turns the form's texts into checked numbers and supplies the labels, defaults and list entries
 * the form shows. ReadSlabInputs takes the span count first, then walks the real fields in
 * SlabField order, testing each against its rule before storing it, and finally tests the values
 * together. That last step calls ComputeSlabQuantities, so it may run only on values that have
 * passed their own ranges. The field and rule tables are indexed by the enum's order, so a change
 * to one must be made in all.
 */
#include "calculators/slab/slab_inputs.h"

#include <cmath>

#include "calculators/slab/slab_design.h"
#include "core/text.h"
#include "core/typed_number.h"

namespace zeb {

namespace {


// What a field may hold once read.
enum class Range { Positive, NotNegative, Fraction };

// The member pointer lets one loop store every real field; the range applies to the value as
// typed, before scaling.
struct FieldRule {
  double SlabInputs::*value;
  double scale;  // fc and fy are held at ten times the typed value
  Range range;
};

// The rule of each real field, in SlabField order after edsonhip.
const std::array<FieldRule, kSlabFieldCount - 1>& Rules() {
  // Row i - 1 serves field i. Swapped rows would compile and store values in the wrong members,
  // and a missing row would leave a null member pointer at the end.
  static const std::array<FieldRule, kSlabFieldCount - 1> rules{{
      {&SlabInputs::L1, 1, Range::Positive},      {&SlabInputs::L2, 1, Range::Positive},
      {&SlabInputs::hs, 1, Range::Positive},      {&SlabInputs::a1, 1, Range::NotNegative},
      {&SlabInputs::a2, 1, Range::NotNegative},   {&SlabInputs::fc10, 10, Range::Positive},
      {&SlabInputs::Eb, 1, Range::Positive},      {&SlabInputs::qpt, 1, Range::NotNegative},
      {&SlabInputs::qtuong, 1, Range::NotNegative}, {&SlabInputs::qht, 1, Range::NotNegative},
      {&SlabInputs::c1, 1, Range::Positive},      {&SlabInputs::c2, 1, Range::Positive},
      {&SlabInputs::Hct, 1, Range::Positive},     {&SlabInputs::Hcd, 1, Range::Positive},
      {&SlabInputs::Ec, 1, Range::Positive},      {&SlabInputs::Ap, 1, Range::Positive},
      {&SlabInputs::d, 1, Range::Positive},       {&SlabInputs::fpu, 1, Range::Positive},
      {&SlabInputs::Es, 1, Range::Positive},      {&SlabInputs::fy10, 10, Range::Positive},
      {&SlabInputs::hswb, 1, Range::NotNegative}, {&SlabInputs::tlhus, 1, Range::NotNegative},
      {&SlabInputs::tlhus_khac, 1, Range::Fraction}, {&SlabInputs::dlta, 1, Range::NotNegative},
      {&SlabInputs::Muy, 1, Range::NotNegative},  {&SlabInputs::hsthep, 1, Range::NotNegative},
  }};
  return rules;
}

// The field travels with the message because a label may not identify it: the three moduli share
// the same one.
SlabInputCheck Refuse(SlabField field, std::string message) {
  return SlabInputCheck{false, field, std::move(message)};
}

std::string Quoted(SlabField field) {
  return std::string("\"") + SlabFields()[static_cast<std::size_t>(field)].label + "\"";
}

// A text that is no number, named by its field's label.
SlabInputCheck RefuseText(SlabField field) {
  return Refuse(field, "Sai kiểu dữ liệu: " + Quoted(field) + " không phải là số.");
}

// The values together: what the computation divides by or takes the root
// of must come out positive.
SlabInputCheck CheckTogether(const SlabInputs& in) {
  // Eccentricities in mm, from mid-thickness to a tendon axis lying 1.5 duct diameters inside the
  // cover. The defaults give 220 / 2 - 30 - 1.5 · 20 = 50 for both.
  const double e1 = in.hs / 2 - in.a1 - 1.5 * in.d;
  const double e2 = in.hs / 2 - in.a2 - 1.5 * in.d;
  if (e1 <= 0 || e2 <= 0 || in.hs <= 40)
    return Refuse(SlabField::edhs, "Chiều dày sàn quá nhỏ so với lớp bảo vệ và đường kính ống: độ lệch tâm cáp "
                                   "phải lớn hơn 0.");
  // Column height is in m and slab thickness in mm, hence the factor: by default 3200 is compared
  // with 440.
  if (in.Hcd * 1000 <= 2 * in.hs)
    return Refuse(SlabField::edhcd, "Chiều cao cột dưới phải lớn hơn hai lần chiều dày sàn.");
  // At the default thickness c1 must exceed 0.63 · 220 = 138.6 mm.
  if (0.63 * in.hs >= in.c1) return Refuse(SlabField::edc1, "Cạnh c1 của cột quá nhỏ so với chiều dày sàn.");
  if (in.c2 >= in.L2 * 1000) return Refuse(SlabField::edc2, "Cạnh c2 của cột phải nhỏ hơn nhịp L2.");
  const double fpi = 0.75 * in.fpu;
  // Mean stress of the tendon's two ends after friction, less the anchor slip spread over its
  // length. Lt is three spans whatever n is, and tlhus is a loss per 10 m. By default fpi = 1395
  // MPa and Lt = 27 m; friction takes 94.2 from the far end, so the mean is 1347.9, and the slip
  // takes 6 · 190000 / 27000 = 42.2, leaving about 1305.7 MPa.
  const double Lt = 3 * in.L1;
  const double fa = (2 * fpi - in.tlhus / 10 * Lt * fpi) / 2 - in.dlta * in.Es / (Lt * 1000);
  if (fa <= 0)
    return Refuse(SlabField::edtlhus, "Hao ứng suất vượt quá ứng suất ban đầu của cáp: ứng suất hiệu quả phải "
                                      "lớn hơn 0.");
  // The tendons are counted for the strip L2 wide that they serve; the count
  // grows with the span squared and the balanced share of the weight.
  if (ComputeSlabQuantities(in).N > kMaxTendonCount)
    return Refuse(SlabField::edL2, "Số lượng cáp trên dải rộng L2 vượt quá " + std::to_string(kMaxTendonCount) +
                                       ": nhịp, tải cân bằng hoặc hao ứng suất quá lớn.");
  // A default SlabInputCheck means success; its field then has no meaning.
  return {};
}

}  // namespace

// Quoted looks a label up by the enum's value, so a row out of order would name the wrong field in
// a message. The two lists have no default text here; their opening choice is an index into the
// entries below.
const std::array<SlabFieldInfo, kSlabFieldCount>& SlabFields() {
  static const std::array<SlabFieldInfo, kSlabFieldCount> fields{{
      {SlabField::edsonhip, "edsonhip", "Số nhịp", "3"},
      {SlabField::edL1, "edL1", "L1", "9"},
      {SlabField::edL2, "edL2", "L2", "9"},
      {SlabField::edhs, "edhs", "Chiều dày sàn mm", "220"},
      {SlabField::eda1, "eda1", "KC bảo vệ trên mm", "30"},
      {SlabField::eda2, "eda2", "KC bảo vệ dưới mm", "30"},
      {SlabField::edfc, "edfc", "Cường độ nén MPa", "22.75"},
      {SlabField::edEb, "edEb", "Mô đun đàn hồi MPa", "28000"},
      {SlabField::edqpt, "edqpt", "Tĩnh tải phụ thêm", "70"},
      {SlabField::edqtuong, "edqtuong", "Tĩnh tải tường", "223.5"},
      {SlabField::edqht, "edqht", "Hoạt tải sử dụng", "150"},
      {SlabField::edc1, "edc1", "c1 mm", "1000"},
      {SlabField::edc2, "edc2", "c2 mm", "1000"},
      {SlabField::EDHCT, "EDHCT", "Chiều cao cột trên m", "3.2"},
      {SlabField::edhcd, "edhcd", "Chiều cao cột dưới m", "3.2"},
      {SlabField::edEc, "edEc", "Mô đun đàn hồi MPa", "28000"},
      {SlabField::cbAss, "cbAss", "Diện tích cáp mm2", ""},
      {SlabField::cbDkong, "cbDkong", "Đường kính ống", ""},
      {SlabField::edfpu, "edfpu", "Cường độ kéo MPa", "1860"},
      {SlabField::edEs, "edEs", "Mô đun đàn hồi MPa", "1.9e5"},
      {SlabField::edfytd, "edfytd", "Giới hạn chảy MPa", "300"},
      {SlabField::edhswb, "edhswb", "Tải cần bằng/Tĩnh tải", "0.8"},
      {SlabField::edtlhus, "edtlhus", "TL hao ứng suất do MS/10m", "0.025"},
      {SlabField::edtlhus_khac, "edtlhus_khac", "TL hao ứng suất khác", "0.18"},
      {SlabField::eddlta, "eddlta", "Độ tụt của neo mm", "6"},
      {SlabField::edMuy, "edMuy", "Hàm lượng tối thiểu %", "0.075"},
      {SlabField::edhsthep, "edhsthep", "Hệ số tăng thép thường", "1.2"},
  }};
  return fields;
}

// The entries are not sorted, and kDefaultTendonAreaEntry points at the last by position:
// inserting or sorting entries moves the default.
const std::array<const char*, 10>& TendonAreaEntries() {
  static const std::array<const char*, 10> entries{"23.22", "37.42", "51.61", "69.68", "92.90",
                                                   "139.55", "54.84", "79.19", "98.71", "140.0"};
  return entries;
}

const std::array<const char*, 7>& DuctDiameterEntries() {
  static const std::array<const char*, 7> entries{"20", "25", "30", "35", "40", "45", "50"};
  return entries;
}

// The selected index counts from 0: 4 is grade "350" and 9 is class "35.0". The entries must keep
// the order of the table rows, because the strength is looked up by position and not by the
// entry's text.
SlabConcreteList SlabConcreteListFor(int designCode) {
  if (designCode == 1 || designCode == 3)
    return {{"150", "200", "250", "300", "350", "400", "500", "600"}, 4, "Bê tông mác"};
  if (designCode == 4 || designCode == 5)
    return {{"3.5", "5.0", "7.5", "10", "12.5", "15.0", "20.0", "25.0", "30.0", "35.0", "40.0", "45.0", "50.0",
             "55.0", "60.0"},
            9,
            "Cấp độ bền chịu nén B"};
  return {{}, -1, "Bê tông mác"};
}

std::string SlabConcreteStrengthText(const EngineeringTables& tables, int designCode, int position) {
  const std::vector<KConcrete>* table = nullptr;
  if (designCode == 1 || designCode == 3) table = &tables.ConcreteTable5574;
  if (designCode == 4 || designCode == 5) table = &tables.ConcreteTable356;
  // List positions start at 0 but the grades start at table row 1, so position 4 reads row 5. A
  // negative position, one past the table or a code without a table gives an empty text.
  const auto row = static_cast<std::size_t>(position + 1);
  if (table == nullptr || position < 0 || row >= table->size()) return {};
  return FloatToField(2, static_cast<double>((*table)[row].Fcu) / 10);
}

SlabInputCheck ReadSlabInputs(const std::array<std::string, kSlabFieldCount>& texts, SlabInputs& inputs) {
  // Every field is read as engineers type it: "9,5" is 9.5.
  if (!ReadTypedWhole(texts[0], inputs.n)) return RefuseText(SlabField::edsonhip);
  // The frame loads the first and last spans separately from the interior ones, which needs two
  // distinct end spans.
  if (inputs.n < 2) return Refuse(SlabField::edsonhip, "Số nhịp phải từ 2 trở lên.");
  for (std::size_t i = 1; i < kSlabFieldCount; ++i) {
    const auto field = static_cast<SlabField>(i);
    // The rules leave out the span count, hence i - 1.
    const FieldRule& rule = Rules()[i - 1];
    double value = 0;
    if (!ReadTypedNumber(texts[i], value)) return RefuseText(field);
    // Zero passes for both other ranges; a fraction must also stay below 1, so 0 is accepted and 1
    // refused.
    if (rule.range == Range::Positive && value <= 0)
      return Refuse(field, "Giá trị " + Quoted(field) + " phải lớn hơn 0.");
    if (rule.range != Range::Positive && value < 0)
      return Refuse(field, "Giá trị " + Quoted(field) + " không được âm.");
    if (rule.range == Range::Fraction && value >= 1)
      return Refuse(field, "Giá trị " + Quoted(field) + " phải nhỏ hơn 1.");
    // A typed strength of 22.75 MPa is stored as 227.5. Storing happens field by field, so after a
    // refusal inputs mixes new values with earlier ones and must not be computed with.
    inputs.*(rule.value) = value * rule.scale;
  }
  // Reached only when every field has passed alone, which the divisions by Lt and the tendon count
  // rely on.
  return CheckTogether(inputs);
}

}  // namespace zeb
