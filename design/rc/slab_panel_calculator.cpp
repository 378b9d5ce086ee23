/*
 * Turns the texts typed for a slab panel into a CalculatorRecord, designs the panel and words the
 * outcome. ReadSlabPanelInputs fills the slab fields; DesignSlabPanel reads them back and adds six
 * moments, areas and spacings; SlabResultLabels and SlabReportLines then only format what the
 * record holds, so they must come last and be given the same design code. That code decides at
 * each stage which concrete table and steel rule apply. Positions run from 1 to 6 throughout: four
 * edges, then two spans.
 */
#include "design/rc/slab_panel_calculator.h"

#include <cmath>

#include "core/numbers.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "design/rc/design_data_input.h"
#include "design/rc/slab_panel.h"

namespace zeb {

namespace {

// Code 2 is in neither this set nor the next, which is how it ends up with no concrete text and no
// steel.
bool Uses5574(int designCode) { return designCode == 1 || designCode == 3; }
bool Uses356(int designCode) { return designCode == 4 || designCode == 5; }

std::string F(int decimals, double x) { return FloatToField(decimals, x); }

// Strengths in kG/cm2 expressed in the slab's force and length units.
double StressFactor(const SlabPanelRecord& s) {
  // Unit 2 is Cm in the length list and Kg in the force list, so this is how many kG/cm2 one slab
  // unit of stress makes; callers divide by it. For Tấn and Mét: 1000 / (100 × 100) = 0.1, and 110
  // kG/cm2 prints as 1100.00.
  const double lf = LengthUnitFactor(s.SlabLengthUnit, 2), ff = ForceUnitFactor(s.SlabForceUnit, 2);
  // An unknown unit gives 1, which leaves the strengths in kG/cm2 and keeps the callers from
  // dividing by zero.
  return lf > 0 && ff > 0 ? ff / (lf * lf) : 1;
}

// Codes count from 1 and items from 0; code 0 or one past the list gives an empty text.
std::string ItemText(const std::vector<std::string>& items, int code) {
  return code >= 1 && code <= static_cast<int>(items.size()) ? items[code - 1] : std::string();
}

// The concrete's name and strengths: ": 200# Rn=1100.00 Rk=88.00" or
// ":B15 Rn=..."; empty when the code has no concrete table or the index is
// out of it.
std::string ConcreteText(const SlabPanelRecord& s, int designCode, const EngineeringTables& t) {
  const int i = s.SlabConcreteGrade;
  const std::vector<KConcrete>* table = nullptr;
  const std::vector<std::string>* names = nullptr;
  std::string lead;
  if (Uses5574(designCode)) {
    table = &t.ConcreteTable5574, names = &t.GradeNames5574, lead = " ";
  } else if (Uses356(designCode)) {
    table = &t.ConcreteTable356, names = &t.ClassNames356;
  } else {
    return {};
  }
  // The grade indexes both lists directly, so entry 0 means nothing chosen. Each list is checked
  // by its own length before either is read.
  if (i < 1 || i >= static_cast<int>(table->size()) || i >= static_cast<int>(names->size())) return {};
  const double f = StressFactor(s);
  return lead + (*names)[i] + " Rn=" + F(2, (*table)[i].Rn / f) + " Rk=" + F(2, (*table)[i].Rk / f);
}

std::string GroupText(const SlabPanelRecord& s, const EngineeringTables& t) {
  const int g = s.SlabSteelGroup;
  if (g < 1 || g >= static_cast<int>(t.RebarTable.size()) || g >= static_cast<int>(t.RebarGroupNames.size()))
    return {};
  return t.RebarGroupNames[g] + " có  Rk=Rn=" + F(2, t.RebarTable[g].Compressive / StressFactor(s));
}

std::string ConcreteCaption(int designCode) {
  return Uses356(designCode) ? " Cấp độ bền chịu nén   : " : " Bê tông mác          : ";
}

std::string Sizes(const SlabPanelRecord& s) {
  return F(2, s.SlabSide12) + "x" + F(2, s.SlabSide23) + "x" + F(2, s.SlabThickness);
}

// Three decimals, since a cover of 0.015 would lose its last digit at the two decimals used for
// the sides.
std::string Covers(const SlabPanelRecord& s) {
  return "Phía dưới=" + F(3, s.SlabCoverBottom) + "; phía trên=" + F(3, s.SlabCoverTop);
}

bool DesignsSteel(int designCode) { return Uses5574(designCode) || Uses356(designCode); }

// "M= 1.234" and, with steel, "; Fa=2.51cm2;" and the bar callout; where the
// code designs steel and none carries the moment, that the slab is too thin.
std::string Result(const SlabPanelRecord& s, int designCode, int position, int decimals, const std::string& bar) {
  // The moment is printed whether or not steel follows. With an area above 0, bars of 8 mm at 200
  // mm end the text as "d8a200" when `bar` is "d".
  std::string text = "M= " + F(decimals, s.SlabMoments[position]);
  if (s.SlabSteelAreas[position] > 0)
    text += "; Fa=" + F(2, s.SlabSteelAreas[position]) + "cm2; " + bar + F(0, s.SlabBarDiameter) + "a" +
            F(0, s.SlabBarSpacings[position]);
  else if (DesignsSteel(designCode))
    text += "; Fa=" + std::string(kSlabNoSteel);
  return text;
}

}  // namespace

std::vector<std::string> SlabEdgeItems() { return {"Ngàm", "Khớp", "Tự do"}; }
std::vector<std::string> SlabBarDiameterItems() { return {"6", "8", "10", "12", "14"}; }
// The order is part of the record's meaning: the stored unit code is the item position plus 1, and
// the unit factors are looked up with it.
std::vector<std::string> SlabForceUnitItems() { return {"Tấn", "Kg", "Gam", "KN", "N"}; }
std::vector<std::string> SlabLengthUnitItems() { return {"Mét", "Cm", "Mm"}; }

std::vector<std::string> SlabConcreteItems(int designCode) {
  if (!Uses5574(designCode) && !Uses356(designCode)) return {};
  return ConcreteGradeItems(designCode);
}

// A 0-based list position; reading the inputs adds 1, so these defaults are stored as grades 2 and
// 6.
int SlabConcreteDefaultItem(int designCode) {
  if (Uses5574(designCode)) return 1;  // "200"
  if (Uses356(designCode)) return 5;   // "15.0"
  return -1;
}

SlabPanelCheck ReadSlabPanelInputs(const SlabPanelTexts& t, CalculatorRecord& state) {
  // Everything is read into a copy, so a refusal halfway leaves the caller's record untouched.
  CalculatorRecord copy = state;
  SlabPanelRecord& s = copy.Slab;
  s.SlabForceUnit = static_cast<std::uint8_t>(t.forceItem + 1);
  s.SlabLengthUnit = static_cast<std::uint8_t>(t.lengthItem + 1);
  copy.MemberName = t.memberName;

  // A text that is not a number, and a number out of range, are refused with
  // the field's message.
  struct Rule {
    const std::string& text;
    float& value;
    bool positive;  // else at least 0
    SlabPanelField field;
    const char* message;
  };
  constexpr char kSize[] = "Sai kiểu dữ liệu về kích thước ô sàn.";
  constexpr char kCover[] = "Sai kiểu dữ liệu về khoảng cách đến trọng tâm cốt thép.";
  const auto read = [](const Rule& r) -> SlabPanelCheck {
    if (!ReadTypedSingle(r.text, r.value)) return {r.field, r.message};
    // Written as negated comparisons so that a NaN, which fails every ordering test, is refused as
    // well.
    if (r.positive ? !(r.value > 0) : !(r.value >= 0)) return {r.field, r.message};
    return {};
  };
  // Each rule refers straight to its field in the copy, and the first refusal returns, so the
  // order of the rules decides which bad field the user is sent to first.
  for (const Rule& r : {Rule{t.side12, s.SlabSide12, true, SlabPanelField::Side12, kSize},
                        Rule{t.side23, s.SlabSide23, true, SlabPanelField::Side23, kSize},
                        Rule{t.thickness, s.SlabThickness, true, SlabPanelField::Thickness,
                             "Sai kiểu dữ liệu về chiều dày ô sàn."}}) {
    if (SlabPanelCheck c = read(r); !c.ok()) return c;
  }
  // Slot 0 of the edge codes is not used. Item 0 becomes code 1, a fixed edge.
  for (int i = 0; i < 4; ++i) s.SlabEdgeCodes[i + 1] = static_cast<std::uint8_t>(t.edgeItems[i] + 1);
  for (const Rule& r :
       {Rule{t.load, s.SlabLoad, false, SlabPanelField::Load, "Sai kiểu dữ liệu về tải trọng tác động trên sàn."},
        Rule{t.minRatio, s.SlabMinRatio, true, SlabPanelField::MinRatio,
             "Sai kiểu dữ liệu về hàm lượng thép nhỏ nhất."},
        Rule{t.coverBottom, s.SlabCoverBottom, false, SlabPanelField::CoverBottom, kCover},
        Rule{t.coverTop, s.SlabCoverTop, false, SlabPanelField::CoverTop, kCover}}) {
    if (SlabPanelCheck c = read(r); !c.ok()) return c;
  }
  // With no concrete selected, item -1 becomes grade 0, which ConcreteText treats as no grade.
  s.SlabConcreteGrade = static_cast<std::uint8_t>(t.concreteItem + 1);
  s.SlabSteelGroup = static_cast<std::uint8_t>(t.groupItem + 1);
  float diameter = 0;
  // The upper limit keeps the value within the one byte it is stored in.
  if (!ReadTypedSingle(t.diameter, diameter) || !(diameter > 0) || diameter > 255)
    return {SlabPanelField::Diameter, "Sai kiểu dữ liệu về đường kính cốt thép."};
  // Kept as whole millimetres: 8.4 is stored as 8.
  s.SlabBarDiameter = static_cast<std::uint8_t>(std::lround(diameter));
  float factor = 0;
  if (SlabPanelCheck c = read({t.factor, factor, true, SlabPanelField::Factor,
                               "Sai kiểu dữ liệu về hệ số điều kiện làm việc củâ bê tông."});
      !c.ok())
    return c;
  // Grade and group are repeated in the record's general fields. The factor is stored only there,
  // for both Rn and Rk, and DesignSlabPanel takes it from there.
  copy.ConcreteGrade = s.SlabConcreteGrade;
  copy.MainSteelGroup = copy.StirrupSteelGroup = s.SlabSteelGroup;
  copy.ConcreteFactorRn = copy.ConcreteFactorRk = factor;
  state = std::move(copy);
  return {};
}

bool DesignSlabPanel(CalculatorRecord& state, int designCode, const EngineeringTables& tables) {
  SlabPanelRecord& s = state.Slab;
  ComputeSlabPanelMoments(s);
  // Cleared before the design code is looked at, so a code without a steel rule ends with zeros
  // and not with an earlier panel's steel.
  s.SlabSteelAreas = {};
  s.SlabBarSpacings = {};
  if (DesignsSteel(designCode)) {
    RcMaterialsChoice choice;
    choice.mainGroup = choice.stirrupGroup = s.SlabSteelGroup;
    choice.concrete = s.SlabConcreteGrade;
    choice.lengthUnit = s.SlabLengthUnit;
    choice.forceUnit = s.SlabForceUnit;
    choice.rnFactor = state.ConcreteFactorRn;
    choice.rkFactor = state.ConcreteFactorRk;
    choice.tables = &tables;
    for (int i = 1; i <= 6; ++i) {
      // Positions 1 to 4 are edges, with their bars near the top face; 5 and 6 are spans, with
      // bars near the bottom.
      const double cover = i <= 4 ? s.SlabCoverTop : s.SlabCoverBottom;
      const auto design = Uses5574(designCode) ? DesignSlabStrip5574 : DesignSlabStrip356;
      const SlabStripSteel steel =
          design(choice, s.SlabThickness, cover, s.SlabBarDiameter, s.SlabMinRatio, s.SlabMoments[i]);
      s.SlabSteelAreas[i] = steel.area;
      s.SlabBarSpacings[i] = steel.spacing;
    }
  }
  // A single position without steel clears the flag. It is also 0 when no steel was designed at
  // all, so readers must check the design code too.
  bool all = true;
  for (int i = 1; i <= 6; ++i) all = all && s.SlabSteelAreas[i] != 0;
  s.SlabAllAreasSet = all ? 1 : 0;
  // Reports only whether the edge combination has a scheme; a slab too thin for its moments still
  // returns true.
  return s.SlabSchemeFound == 1;
}

SlabResultTexts SlabResultLabels(const CalculatorRecord& state, int designCode, const EngineeringTables& tables) {
  const SlabPanelRecord& s = state.Slab;
  SlabResultTexts r;
  r.kind = ": Sàn chịu lực";
  r.units = ": " + ItemText(SlabForceUnitItems(), s.SlabForceUnit) + " " +
            ItemText(SlabLengthUnitItems(), s.SlabLengthUnit);
  r.sizes = ": " + Sizes(s);
  r.concreteCaption = ConcreteCaption(designCode);
  const std::string concrete = ConcreteText(s, designCode, tables);
  // The 5574 name starts with its blank: ": 200#", ":B15".
  r.concrete = concrete.empty() ? std::string() : ":" + concrete;
  r.group = ": " + GroupText(s, tables);
  r.load = ": " + F(2, s.SlabLoad);
  r.covers = ": " + Covers(s);
  // A position whose moment is 0 keeps an empty text, which hides its label.
  for (int i = 1; i <= 6; ++i)
    if (s.SlabMoments[i] > 0) r.results[i - 1] = ": " + Result(s, designCode, i, 3, "d");
  return r;
}

std::vector<std::string> SlabReportLines(const CalculatorRecord& state, int designCode,
                                         const EngineeringTables& tables) {
  const SlabPanelRecord& s = state.Slab;
  std::vector<std::string> lines;
  lines.push_back("Thiết kế kiểm tra tiết diện " + state.MemberName);
  if (Uses5574(designCode)) lines.push_back("Tiêu chuẩn thiết kế : TCVN 5574-91");
  if (Uses356(designCode)) lines.push_back("Tiêu chuẩn thiết kế : TCVN 356-2005");
  lines.push_back("A. Các thông số chung");
  lines.push_back("Kiểu phần tử         : Sàn chịu lực");
  lines.push_back("Đơn vị sử dụng       : " + ItemText(SlabForceUnitItems(), s.SlabForceUnit) + " " +
                  ItemText(SlabLengthUnitItems(), s.SlabLengthUnit));
  lines.push_back("Kích thước           : " + Sizes(s));
  // No concrete line under a code without a concrete table.
  if (const std::string concrete = ConcreteText(s, designCode, tables); !concrete.empty()) {
    // The caption already ends in a blank, so the one leading a 5574 name is dropped.
    const std::string name = concrete.front() == ' ' ? concrete.substr(1) : concrete;
    lines.push_back(ConcreteCaption(designCode) + name);
  }
  lines.push_back("Nhóm cốt thép        : " + GroupText(s, tables));
  lines.push_back("KC đến trọng tâm thép: " + Covers(s));
  lines.push_back("Tải trọng phân bố đều: " + F(2, s.SlabLoad));
  lines.push_back("B. Kết quả tính toán");
  static const char* const kPositions[] = {"Gối cạnh 1-2: ", "Gối cạnh 2-3: ", "Gối cạnh 3-4: ",
                                           "Gối cạnh 4-1: ", "Nhịp 1-2    : ", "Nhịp 2-3    : "};
  // Same positions as the viewer, but with two decimals for the moment and "Ø" before the
  // diameter.
  for (int i = 1; i <= 6; ++i)
    if (s.SlabMoments[i] > 0) lines.push_back(kPositions[i - 1] + Result(s, designCode, i, 2, "Ø"));
  // The design code is tested first because the flag is also 0 where no steel was designed, and
  // that says nothing about the slab's thickness.
  if (DesignsSteel(designCode) && !s.SlabAllAreasSet) lines.emplace_back(kSlabTooThin);
  return lines;
}

}  // namespace zeb
