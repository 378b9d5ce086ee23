/*
 * Sizes or checks a reinforced concrete beam section held in a calculator record, then turns the
 * outcome into viewer labels and report lines. ComputeBeamSection comes first: it writes the
 * numeric results into the record and returns the material strengths apart from it. The text
 * functions take both, so they print sensible values only after a computation that was done.
 * CheckMode in the record decides between the limit moment and the steel design, and the design
 * code number selects the concrete standard, the concrete names and the strength table. Steel
 * areas are kept in cm2, while sizes and forces stay in the units chosen in the record.
 */
#include "calculators/sections/beam_calculator.h"

#include <cmath>

#include "core/files.h"
#include "core/numbers.h"
#include "core/text.h"
#include "design/rc/beam_sections.h"

namespace zeb {

namespace {

// Codes 1 and 3 share one concrete standard, 4 and 5 the other; a number in neither group has no
// concrete standard and ends in a refusal or an empty text. beam_service_calculator.cpp keeps its
// own copy of these two tests, so a new code number has to be added in both places.
bool Uses5574(int designCode) { return designCode == 1 || designCode == 3; }
bool Uses356(int designCode) { return designCode == 4 || designCode == 5; }

std::string F(int decimals, double x) { return FloatToField(decimals, x); }

// Codes stored in the record count from 1 while the vectors count from 0, hence the shift. Code 0
// or one past the end gives an empty text instead of reading outside the list.
std::string ItemText(const std::vector<std::string>& items, int code) {
  return code >= 1 && code <= static_cast<int>(items.size()) ? items[code - 1] : std::string();
}

// Joins the dimensions that matter for the shape with "x", so a 0.2 by 0.5 rectangle reads
// "0.20x0.50". The order in each case is the order shown to the user. A box starts with
// FlangeWidth and lists its two webs, leaving Width out. An unknown shape gives an empty text.
std::string SizesText(const CalculatorRecord& s) {
  std::vector<float> sizes;
  switch (s.SectionShape) {
    case kCalcRectangle:
      sizes = {s.Width, s.Height};
      break;
    case kCalcT:
      sizes = {s.Width, s.Height, s.FlangeWidth, s.FlangeThickness};
      break;
    case kCalcI:
      sizes = {s.Width, s.Height, s.FlangeWidth, s.FlangeThickness, s.BottomFlangeWidth, s.BottomFlangeThickness};
      break;
    case kCalcBox:
      sizes = {s.FlangeWidth, s.Height, s.FlangeThickness, s.BottomFlangeThickness, s.WebLeft, s.WebRight};
      break;
    default:
      break;
  }
  std::string text;
  for (float x : sizes) text += (text.empty() ? "" : "x") + F(2, x);
  return text;
}

const char* ShapeName(int shape) {
  switch (shape) {
    case kCalcRectangle: return "Chữ nhật";
    case kCalcT: return "Chữ T";
    case kCalcI: return "Chữ I";
    case kCalcBox: return "Hộp";
    default: return "";
  }
}

std::string CoversText(const CalculatorRecord& s) {
  return "Phía dưới=" + F(3, s.CoverBottom) + "; phía trên=" + F(3, s.CoverTop);
}

// "15.234 %" and, above its limit, the limit beside it.
std::string RatioText(float ratio, float limit) {
  std::string text = F(3, 100.0 * ratio) + " %";
  // Ratios are fractions and are multiplied by 100 only for printing: 0.01 against a limit of
  // 0.008 gives "1.000 %" followed by the limit as "0.800 %". A ratio equal to its limit is not
  // flagged.
  if (ratio > limit) text += " > hàm lượng lớn nhất= " + F(3, 100.0 * limit) + " %";
  return text;
}

std::string RatioLabel(float ratio, float limit) {
  std::string text = ": " + F(2, 100.0 * ratio) + "%";
  if (ratio > limit) text += "> hlctln=" + F(2, 100.0 * limit) + "%";
  return text;
}

// The lines from the bar groups to the shear force, common to both reports.
void AppendMaterialsAndForces(std::vector<std::string>& lines, const CalculatorRecord& s, const DesignMaterials& m) {
  lines.push_back(" Thép chịu lực nhóm   : " + CalcGroupText(s, s.MainSteelGroup, m.Ra));
  lines.push_back(" Nhóm thép đai        : " + CalcGroupText(s, s.StirrupSteelGroup, m.Rad));
  lines.push_back(" Đường kính thép đai  : " + F(0, s.StirrupDiameter) + " mm");
  lines.push_back(" Số nhánh thép đai    : " + std::to_string(s.StirrupLegs));
  lines.push_back(" KC đến trọng tâm thép: " + CoversText(s));
  lines.push_back(" Mô men tính toán     : " + F(2, s.Moment));
  lines.push_back(" Lực cắt tính toán    : " + F(2, s.ShearForce));
}

// Writes the heading of part 2 itself, after the given steel areas and a blank line. Callers must
// therefore append it straight after the forces and add no heading of their own.
void AppendCheckResult(std::vector<std::string>& lines, const CalculatorRecord& s) {
  lines.push_back(" Diện tích cốt thép phía dưới: " + F(2, s.SteelAreaBottom) + " cm2");
  lines.push_back(" Diện tích cốt thép phía trên: " + F(2, s.SteelAreaTop) + " cm2");
  lines.emplace_back();
  lines.push_back("2. Kết quả kiểm tra");
  lines.push_back(" Mô men giới hạn của mặt cắt: " + F(2, s.CapacityMoment));
  // The sign of the moment only tells which face is in tension, so its size is compared with the
  // capacity. A moment equal to the capacity still passes.
  lines.push_back(std::fabs(s.Moment) > s.CapacityMoment ? " => Tiết diện không đủ khả năng chịu lực."
                                                          : " => Tiết diện đủ khả năng chịu lực.");
}

ISection ISectionOf(const CalculatorRecord& s) {
  return {s.Width, s.Height, s.FlangeWidth, s.FlangeThickness, s.BottomFlangeWidth, s.BottomFlangeThickness,
          s.CoverBottom, s.CoverTop};
}

}  // namespace

BeamEffectiveAreas BeamAreasOf(const CalculatorRecord& s) {
  const double b = s.Width, h = s.Height, a = s.CoverBottom, aTop = s.CoverTop;
  const double bf = s.FlangeWidth, hf = s.FlangeThickness;
  switch (s.SectionShape) {
    case kCalcT:
      // The bottom steel works with the whole flange plus the web down to the bar level; the top
      // steel with the web width alone. With b=0.2, h=0.5, bf=0.6, hf=0.1 and both covers 0.05,
      // the bottom area is 0.06 + 0.35*0.2 = 0.13 and the top area 0.05*0.2 + 0.4*0.2 = 0.09.
      return {bf * hf + (h - hf - a) * b, (hf - aTop) * b + (h - hf) * b};
    case kCalcI:
    case kCalcBox:
      return {bf * hf + (h - hf - a) * b, (hf - aTop) * b + (h - hf) * s.BottomFlangeWidth};
    default:
      return {b * (h - a), b * (h - aTop)};
  }
}

// Both refusals return before the first write to the record, so a refused call leaves the earlier
// results in place. A check writes only CapacityMoment; a design rewrites the steel areas, their
// limits, the ratios, AlphaM and the stirrup spacing. Callers must test done before using the
// materials.
BeamComputation ComputeBeamSection(CalculatorRecord& s, int designCode, const EngineeringTables& tables) {
  BeamComputation out;
  if (!Uses5574(designCode) && !Uses356(designCode)) {
    out.refusal = kNeedsConcreteCode;
    return out;
  }
  const BeamEffectiveAreas area = BeamAreasOf(s);
  // Written as a negated comparison so that a NaN is refused along with zero and negative areas.
  // The design path divides by both areas further down, so it relies on this test.
  if (!(area.bottom > 0) || !(area.top > 0)) {
    out.refusal = kNoEffectiveArea;
    return out;
  }
  const ConcreteStandard standard = Uses5574(designCode) ? ConcreteStandard::k5574 : ConcreteStandard::k356;
  RcMaterialsChoice c;
  c.mainGroup = s.MainSteelGroup, c.stirrupGroup = s.StirrupSteelGroup, c.concrete = s.ConcreteGrade;
  c.lengthUnit = s.CalcLengthUnit, c.forceUnit = s.CalcForceUnit;
  c.rnFactor = s.ConcreteFactorRn, c.rkFactor = s.ConcreteFactorRk;
  c.tables = &tables;
  const RectSection rect{s.Width, s.Height, s.CoverBottom, s.CoverTop};
  const TeeSection tee{s.Width, s.Height, s.FlangeWidth, s.FlangeThickness, s.CoverBottom, s.CoverTop};

  // The given steel areas are input here and must not be cleared, which is why this branch returns
  // before the design path resets them. Shapes other than rectangle and T, the box included, go
  // through the I-section routine.
  if (s.CheckMode) {
    BeamCapacity cap;
    if (s.SectionShape == kCalcRectangle)
      cap = CheckRectBeamMoment(standard, c, rect, s.Moment, s.SteelAreaBottom, s.SteelAreaTop);
    else if (s.SectionShape == kCalcT)
      cap = CheckTeeBeamMoment(standard, c, tee, s.Moment, s.SteelAreaBottom, s.SteelAreaTop);
    else
      cap = CheckIBeamMoment(standard, c, ISectionOf(s), s.Moment, s.SteelAreaBottom, s.SteelAreaTop);
    s.CapacityMoment = static_cast<float>(cap.moment);
    out.materials = cap.materials;
    out.done = true;
    return out;
  }

  s.SteelAreaBottom = s.SteelAreaTop = s.RatioBottom = s.RatioTop = 0;
  // lf is the number of centimetres in one calculator unit, so lf2 turns an area into cm2. In
  // metres lf2 is 10000: an effective area of 0.09 with a MinRatio of 0.001 gives a minimum of 0.9
  // cm2. The minimum areas must be ready before the steel design, which takes them as arguments.
  const double lf = LengthUnitFactor(s.CalcLengthUnit, 2), lf2 = lf * lf;
  s.MinAreaBottom = static_cast<float>(lf2 * s.MinRatio * area.bottom);
  s.MinAreaTop = static_cast<float>(lf2 * s.MinRatio * area.top);
  BeamSteel steel;
  if (s.SectionShape == kCalcRectangle)
    steel = DesignRectBeamSteel(standard, c, rect, s.Moment, s.MinAreaBottom, s.MinAreaTop);
  else if (s.SectionShape == kCalcT)
    steel = DesignTeeBeamSteel(standard, c, tee, s.Moment, s.MinAreaBottom, s.MinAreaTop);
  else
    steel = DesignIBeamSteel(standard, c, ISectionOf(s), s.Moment, s.MinAreaBottom, s.MinAreaTop);
  s.MaxAreaBottom = static_cast<float>(steel.limitBottom);
  s.MaxAreaTop = static_cast<float>(steel.limitTop);
  s.SteelAreaBottom = static_cast<float>(steel.bottom);
  s.SteelAreaTop = static_cast<float>(steel.top);
  s.AlphaM = static_cast<float>(steel.alphaM);
  // Undoes the unit conversion to get a plain fraction: 9 cm2 over an effective area of 0.09 m2 is
  // 9 / 0.09 / 10000 = 0.01. The maximum ratios are formed in the same way, so the two can be
  // compared directly in the texts.
  s.RatioBottom = static_cast<float>(s.SteelAreaBottom / area.bottom / lf2);
  s.RatioTop = static_cast<float>(s.SteelAreaTop / area.top / lf2);
  s.MaxRatioBottom = static_cast<float>(s.MaxAreaBottom / area.bottom / lf2);
  s.MaxRatioTop = static_cast<float>(s.MaxAreaTop / area.top / lf2);
  // Stirrups are designed on the rectangle of Width and Height for all shapes; flange sizes are
  // not passed on.
  const StirrupSpacing stirrups =
      DesignBeamStirrups(standard, c, s.StirrupLegs, s.StirrupDiameter, rect, s.ShearForce, s.Moment);
  s.StirrupSpacing = static_cast<float>(stirrups.spacing);
  out.materials = steel.materials;
  out.done = true;
  return out;
}

std::vector<std::string> CalcForceUnitItems() { return {"Tấn", "Kg", "Gam", "KN", "N"}; }
std::vector<std::string> CalcLengthUnitItems() { return {"Mét", "Cm", "Mm"}; }

double CalcStressFactor(const CalculatorRecord& s) {
  const double lf = LengthUnitFactor(s.CalcLengthUnit, 2), ff = ForceUnitFactor(s.CalcForceUnit, 2);
  // In tonnes and metres this is 1000 / 10000 = 0.1, so 2800 kG/cm2 prints as 28000. If either
  // unit factor is not positive the result is 1, which keeps callers from dividing by zero and
  // leaves the strengths in kG/cm2.
  return lf > 0 && ff > 0 ? ff / (lf * lf) : 1;
}

std::string CalcUnitsText(const CalculatorRecord& s) {
  return ItemText(CalcForceUnitItems(), s.CalcForceUnit) + "-" + ItemText(CalcLengthUnitItems(), s.CalcLengthUnit);
}

// The index counts from 1, so 2 is "200#" under the first standard and "B5.0 " under the second.
// The position in the list is what the record stores; reordering or inserting entries would change
// the meaning of stored grades. Short class names are padded so that the strengths after them line
// up.
std::string CalcConcreteName(int designCode, int index) {
  static const std::vector<std::string> grades{"150#", "200#", "250#", "300#", "350#", "400#", "500#", "600#"};
  static const std::vector<std::string> classes{"B3.5 ", "B5.0 ", "B7.5 ", "B10.0", "B12.5", "B15.0", "B20.0", "B25.0",
                                                "B30.0", "B35.0", "B40.0", "B45.0", "B50.0", "B55.0", "B60.0"};
  if (Uses5574(designCode)) return ItemText(grades, index);
  if (Uses356(designCode)) return ItemText(classes, index);
  return {};
}

std::string CalcConcreteStrengths(const CalculatorRecord& s, int designCode, const EngineeringTables& t) {
  const std::vector<KConcrete>* table = Uses5574(designCode)  ? &t.ConcreteTable5574
                                        : Uses356(designCode) ? &t.ConcreteTable356
                                                              : nullptr;
  const int i = s.ConcreteGrade;
  // The strength table is read at the grade number itself, without the shift used for the names,
  // so its row 0 is never shown. The name lists and the tables must keep the same order. The
  // values printed are the table's own, without the working factors of the record.
  if (!table || i < 1 || i >= static_cast<int>(table->size())) return {};
  const double f = CalcStressFactor(s);
  return " Rn=" + F(2, (*table)[i].Rn / f) + " Rk=" + F(2, (*table)[i].Rk / f);
}

std::string CalcGroupText(const CalculatorRecord& s, int group, double strength, int decimals) {
  static const std::vector<std::string> groups{"AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};
  // The strength arrives in kG/cm2 and is converted here, so callers must pass it unconverted. An
  // unknown group loses only its name; the strength is still printed.
  return ItemText(groups, group) + " có  Rk=Rn=" + F(decimals, strength / CalcStressFactor(s));
}

std::string CalcConcreteLine(const CalculatorRecord& s, int designCode, const EngineeringTables& t) {
  if (Uses5574(designCode))
    return " Bê tông mác          : " + CalcConcreteName(designCode, s.ConcreteGrade) +
           CalcConcreteStrengths(s, designCode, t);
  if (Uses356(designCode))
    return " Cấp độ bền chịu nén   : " + CalcConcreteName(designCode, s.ConcreteGrade) +
           CalcConcreteStrengths(s, designCode, t);
  return {};
}

bool WriteCalcReport(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  // The last line gets its CR LF too, so the text ends with a line break.
  for (const std::string& line : lines) text += line + "\r\n";
  return WriteFileReplacing(path, text);
}

std::string CalcReportWriteError(const std::string& path) { return "Không ghi được tệp tin " + path; }

BeamViewerTexts BeamViewerLabels(const CalculatorRecord& s, int designCode, const EngineeringTables& t,
                                 const DesignMaterials& m) {
  BeamViewerTexts v;
  v.kind = ": Dầm chịu lực";
  v.units = ": " + ItemText(CalcForceUnitItems(), s.CalcForceUnit) + " " +
            ItemText(CalcLengthUnitItems(), s.CalcLengthUnit);
  v.shape = std::string(": ") + ShapeName(s.SectionShape);
  v.sizes = ": " + SizesText(s);
  if (Uses5574(designCode))
    v.concrete = ": " + CalcConcreteName(designCode, s.ConcreteGrade) + CalcConcreteStrengths(s, designCode, t);
  else if (Uses356(designCode))
    v.concrete = ":" + CalcConcreteName(designCode, s.ConcreteGrade) + CalcConcreteStrengths(s, designCode, t);
  v.mainGroup = ": " + CalcGroupText(s, s.MainSteelGroup, m.Ra);
  v.stirrupGroup = ": " + CalcGroupText(s, s.StirrupSteelGroup, m.Rad);
  v.moment = ": " + F(2, s.Moment);
  v.shear = ": " + F(2, s.ShearForce);
  v.covers = ": " + CoversText(s);
  v.stirrupDiameter = ": " + F(0, s.StirrupDiameter) + " mm";
  v.legs = ": " + std::to_string(s.StirrupLegs);
  v.areaBottom = ": " + F(2, s.SteelAreaBottom) + "cm2";
  v.ratioBottom = RatioLabel(s.RatioBottom, s.MaxRatioBottom);
  v.areaTop = ": " + F(2, s.SteelAreaTop) + "cm2";
  v.ratioTop = RatioLabel(s.RatioTop, s.MaxRatioTop);
  // A spacing of exactly 0 stands for no usable spacing, and the label then warns of a shear
  // failure instead of showing a number.
  v.spacing = s.StirrupSpacing != 0 ? ": " + F(2, s.StirrupSpacing) + " cm"
                                    : std::string(": Tiết diện có thể bị phá hoại do lực cắt.");
  return v;
}

std::vector<std::string> BeamReportLines(const CalculatorRecord& s, int designCode, const EngineeringTables& t,
                                         const DesignMaterials& m) {
  std::vector<std::string> lines{"Kết quả   : Thiết kế kiểm tra tiết diện"};
  if (Uses5574(designCode)) lines.push_back("Tiêu chuẩn: TCVN 5574-91");
  if (Uses356(designCode)) lines.push_back("Tiêu chuẩn: TCVN 356-2005");
  lines.push_back("-----------------");
  lines.push_back("1.Các thông số tính toán");
  lines.push_back(" Kiểu phần tử         : Dầm chịu lực.");
  lines.push_back(" Đơn vị sử dụng       : " + CalcUnitsText(s));
  lines.push_back(std::string(" Tiết diện            : ") + ShapeName(s.SectionShape) + ".");
  // The blanks before and after the colon differ between the shapes, so folding these cases into
  // one would change the printed lines. An unknown shape gets no size line.
  switch (s.SectionShape) {
    case kCalcRectangle: lines.push_back(" Kích thước           : " + SizesText(s)); break;
    case kCalcT: lines.push_back(" Kích thước         :" + SizesText(s)); break;
    case kCalcI: lines.push_back(" Kích thước           :" + SizesText(s)); break;
    case kCalcBox: lines.push_back(" Kích thước          :" + SizesText(s)); break;
    default: break;
  }
  if (std::string concrete = CalcConcreteLine(s, designCode, t); !concrete.empty()) lines.push_back(concrete);
  AppendMaterialsAndForces(lines, s, m);
  // A check ends here, because AppendCheckResult has already written its own part 2; the heading
  // and the ratios below belong to a design only.
  if (s.CheckMode) {
    AppendCheckResult(lines, s);
    return lines;
  }
  lines.push_back("2. Kết quả tính toán");
  lines.push_back(" Diện tích cốt thép phía dưới: " + F(2, s.SteelAreaBottom) + " cm2");
  lines.push_back(" Hàm lượng cốt thép phía dưới: " + RatioText(s.RatioBottom, s.MaxRatioBottom));
  lines.push_back(" Diện tích cốt thép phía trên: " + F(2, s.SteelAreaTop) + " cm2");
  lines.push_back(" Hàm lượng cốt thép phía trên: " + RatioText(s.RatioTop, s.MaxRatioTop));
  lines.push_back(s.StirrupSpacing > 0
                      ? " Khoảng cách cốt thép đai    : " + F(2, s.StirrupSpacing) + " cm"
                      : std::string(" Khoảng cách cốt thép đai    : Cấu kiện có thể bị phá hoại do lực cắt."));
  return lines;
}

// Prints the capacity without looking at CheckMode, so the caller must have run the record through
// a check first. Unlike BeamReportLines it names no design standard.
std::vector<std::string> BeamCheckReportLines(const CalculatorRecord& s, int designCode,
                                              const EngineeringTables& t, const DesignMaterials& m) {
  std::vector<std::string> lines{s.SectionShape == kCalcI ? "Kết quả thiết kế tiết diện."
                                                          : "Kết quả thiết kế tiết diện .",
                                 "1.Các thông số tính toán", " Kiểu phần tử       : Dầm chịu lực.",
                                 " Đơn vị sử dụng     : " + CalcUnitsText(s)};
  lines.push_back(std::string(" Tiết diện            : ") + ShapeName(s.SectionShape) + ".");
  lines.push_back(std::string(" Kích thước         :") + (s.SectionShape == kCalcRectangle ? " " : "") + SizesText(s));
  if (std::string concrete = CalcConcreteLine(s, designCode, t); !concrete.empty()) lines.push_back(concrete);
  AppendMaterialsAndForces(lines, s, m);
  AppendCheckResult(lines, s);
  return lines;
}

}  // namespace zeb
