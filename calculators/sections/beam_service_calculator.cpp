/*
 * Computes the crack width and the deflection of rectangular beams from typed texts and prints a
 * report for each. A reader first parses the texts into the calculator record and stops at the
 * first bad field, naming it so the form can point to it. The matching compute function then reads
 * that record, and the report function takes the record together with the computation's result.
 * Bar lists matter only for crack width, where they supply steel areas, centroid distances and an
 * equivalent diameter; for deflection, areas are typed and the loads are reduced to one moment and
 * one factor.
 */
#include "calculators/sections/beam_service_calculator.h"

#include <algorithm>
#include <cmath>

#include "calculators/sections/beam_calculator.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "design/rc/serviceability.h"

namespace zeb {

namespace {

bool Uses5574(int designCode) { return designCode == 1 || designCode == 3; }
bool Uses356(int designCode) { return designCode == 4 || designCode == 5; }

std::string F(int decimals, double x) { return FloatToField(decimals, x); }

std::string WrongData(const char* label) { return std::string("Sai kiểu dữ liệu: ") + label + "."; }
std::string NotPositive(const char* label) { return std::string(label) + " phải lớn hơn 0."; }

// A whole number from 1 to 255: what a bar entry holds in each field.
bool ReadSmallCount(const std::string& text, int& value) {
  // Trimming serves only as a test: a text with blanks around the number is refused, not repaired.
  // "3" is accepted; " 3", "0" and "256" are not.
  std::string trimmed = text;
  TrimBlanks(trimmed);
  return trimmed == text && ParseInt(trimmed, value) && value >= 1 && value <= 255;
}

RcMaterialsChoice ChoiceOf(const CalculatorRecord& s, const EngineeringTables& tables) {
  RcMaterialsChoice c;
  // The readers below set no stirrup group, so a record may still hold 0 there. Group 1 then takes
  // its place, giving the material choice a valid entry although these forms ask only for the main
  // bars.
  c.mainGroup = s.MainSteelGroup, c.stirrupGroup = s.StirrupSteelGroup >= 1 ? s.StirrupSteelGroup : 1;
  c.concrete = s.ConcreteGrade;
  c.lengthUnit = s.CalcLengthUnit, c.forceUnit = s.CalcForceUnit;
  c.rnFactor = s.ConcreteFactorRn, c.rkFactor = s.ConcreteFactorRk;
  c.tables = &tables;
  return c;
}

// Starts a computation: the standard of the code and the main-bar strength
// the report prints; refused under a code with no concrete standard.
ServiceComputation Begin(const CalculatorRecord& s, int designCode, const EngineeringTables& tables,
                         ConcreteStandard& standard) {
  // On refusal the standard is left as the caller set it, so callers must test done before using
  // it. A failed material lookup does not refuse the computation; it only leaves mainStrength at
  // its initial value.
  ServiceComputation out;
  if (!Uses5574(designCode) && !Uses356(designCode)) {
    out.refusal = kNeedsConcreteCode;
    return out;
  }
  standard = Uses5574(designCode) ? ConcreteStandard::k5574 : ConcreteStandard::k356;
  DesignMaterials m;
  if (LookUpRcMaterials(standard, ChoiceOf(s, tables), m)) out.mainStrength = m.Ra;
  out.done = true;
  return out;
}

// The lines from the units to the steel areas, common to both reports.
void AppendServiceHead(std::vector<std::string>& lines, const CalculatorRecord& s, int designCode,
                       const EngineeringTables& t, const ServiceComputation& r, const std::string& sizes) {
  // The sizes come in as ready text because the deflection report adds the span to width and
  // height. The main-bar strength is printed without decimals, unlike in the beam design report.
  lines.push_back(" Đơn vị sử dụng     : " + CalcUnitsText(s));
  lines.push_back(" Tiết diện          : Chữ nhật.");
  lines.push_back(" Kích thước         : " + sizes);
  if (std::string concrete = CalcConcreteLine(s, designCode, t); !concrete.empty()) lines.push_back(concrete);
  lines.push_back(" Thép chịu lực nhóm : " + CalcGroupText(s, s.MainSteelGroup, r.mainStrength, 0));
  lines.push_back(" KC trọng tâm thép  : Phía dưới=" + F(3, s.CoverBottom) + "; phía trên=" + F(3, s.CoverTop));
  lines.push_back(" Diện tích cốt thép : Phía dưới=" + F(3, s.SteelAreaBottom) + "; phía trên=" +
                  F(3, s.SteelAreaTop) + " cm2");
}

std::string DurationLead(const CalculatorRecord& s) {
  // Duration 1 is long-term and any other value prints as short-term. Both leads have the same
  // width, so the figures after them stay aligned.
  return s.LoadDuration == 1 ? " Tải dài hạn        : " : " Tải ngắn hạn       : ";
}

}  // namespace

// ---------------------------------------------------------------- bar lists

BarAddResult AddBarEntry(BarList& list, const std::string& layer, const std::string& count,
                         const std::string& diameter) {
  BarAddResult r;
  // The limit is tested before the fields, so a full list is reported even when the typed values
  // are wrong too.
  if (list.size() >= kBarListLimit) {
    r.message = kBarListFull;
    return r;
  }
  BarEntry e;
  if (!ReadSmallCount(layer, e.layer)) return {false, BarField::Layer, WrongData("Lớp thép")};
  if (!ReadSmallCount(count, e.count)) return {false, BarField::Count, WrongData("Số thanh")};
  if (!ReadSmallCount(diameter, e.diameter)) return {false, BarField::Diameter, WrongData("Đường kính")};
  // Starting from 0 makes layer 1 the only one an empty list accepts. With layers 1 and 2 present,
  // another bar in 1 or 2 or a new layer 3 is taken, while layer 4 is turned down with no message
  // set, so the caller has to look at added and not at the message.
  int highest = 0;
  for (const BarEntry& b : list) highest = std::max(highest, b.layer);
  if (e.layer > highest + 1) return r;  // layers are added from the face inwards
  list.push_back(e);
  r.added = true;
  return r;
}

std::string BarListLine(const BarEntry& e) {
  return PadLeft(std::to_string(e.layer), 2) + PadLeft(std::to_string(e.count), 4) +
         PadLeft("Ø" + std::to_string(e.diameter), 5);
}

// Lengths are in mm. The cover reaches to the outer edge of the first layer, and the spacing runs
// from that edge to the same edge of the next layer. With cover 25 and spacing 50, 4Ø20 in layer 1
// and 2Ø20 in layer 2 have centroids at 10 and 60 from the cover line, weighted to 26.67, so the
// result is 51.67.
BarSums SumBars(const BarList& list, double coverMm, double spacingMm) {
  BarSums out;
  double moment = 0, nd = 0, nd2 = 0;
  for (const BarEntry& e : list) {
    const double d = e.diameter, area = e.count * kPi * d * d / 4;
    out.areaMm2 += area;
    moment += area * (d / 2 + spacingMm * (e.layer - 1));
    nd += e.count * d;
    nd2 += e.count * d * d;
  }
  if (out.areaMm2 > 0) out.centroidMm = moment / out.areaMm2 + coverMm;
  // The equivalent diameter is the sum of n*d*d over the sum of n*d: 2Ø20 with 2Ø16 gives 1312 /
  // 72 = 18.22 mm. An empty list skips both divisions and keeps the initial values.
  if (nd > 0) out.equivalentDiameter = nd2 / nd;
  return out;
}

// ---------------------------------------------------------------- crack width

CrackCheck ReadCrackWidthInputs(const CrackWidthTexts& t, const BarList& tension, const BarList& compression,
                                CalculatorRecord& s, double& equivalentDiameter) {
  using C = CrackField;
  // Values go into the record as they are read, so a failure later on leaves it partly changed; it
  // is fit for computing only after the whole reader has succeeded. The list positions of the form
  // count from 0 and the record's codes from 1, hence each + 1.
  s.MemberName = t.memberName;
  s.CalcForceUnit = static_cast<std::uint8_t>(t.forceItem + 1);
  s.CalcLengthUnit = static_cast<std::uint8_t>(t.lengthItem + 1);
  // Depends on the length unit stored just above. Covers, spacings and diameters are always typed
  // in mm, while the record wants centroid distances in its own unit: 35 mm becomes 0.035 in
  // metres.
  const double fromMm = LengthUnitFactor(3, s.CalcLengthUnit);

  int cover = 0, spacing = 0;
  if (!ParseInt(t.tensionCover, cover)) return {false, C::TensionCover, WrongData("Ch dày bảo vệ")};
  if (!ParseInt(t.tensionSpacing, spacing)) return {false, C::TensionSpacing, WrongData("KC các lớp thép")};
  // Tension bars are required, since they supply the steel area and the equivalent diameter. An
  // empty compression list is accepted further down, but its cover and spacing must still be valid
  // numbers.
  if (tension.empty()) return {false, C::TensionList, "Chưa có cốt thép chịu kéo."};
  const BarSums k = SumBars(tension, cover, spacing);
  // CoverBottom receives the distance from the face to the centroid of the bars, not the typed
  // concrete cover.
  s.CoverBottom = static_cast<float>(k.centroidMm * fromMm);
  equivalentDiameter = k.equivalentDiameter;
  s.SteelAreaBottom = static_cast<float>(k.AreaCm2());

  if (!ParseInt(t.compressionCover, cover)) return {false, C::CompressionCover, WrongData("Ch dày bảo vệ")};
  if (!ParseInt(t.compressionSpacing, spacing))
    return {false, C::CompressionSpacing, WrongData("KC các lớp thép")};
  const BarSums n = SumBars(compression, cover, spacing);
  s.CoverTop = static_cast<float>(n.centroidMm * fromMm);
  s.SteelAreaTop = static_cast<float>(n.AreaCm2());

  if (!ReadTypedSingle(t.width, s.Width)) return {false, C::Width, WrongData("Chiều rộng B")};
  if (!(s.Width > 0)) return {false, C::Width, NotPositive("Chiều rộng B")};
  if (!ReadTypedSingle(t.height, s.Height)) return {false, C::Height, WrongData("Chiều cao H")};
  if (!(s.Height > 0)) return {false, C::Height, NotPositive("Chiều cao H")};
  s.SectionShape = kCalcRectangle;
  s.ConcreteGrade = static_cast<std::uint8_t>(t.concreteItem + 1);
  s.MainSteelGroup = static_cast<std::uint8_t>(t.groupItem + 1);
  float factor = 0;
  if (!ReadTypedSingle(t.factor, factor)) return {false, C::Factor, WrongData("HS làm việc BT")};
  if (!(factor > 0)) return {false, C::Factor, kFactorMessage};
  // One typed factor serves both concrete strengths in these calculators, whereas the record can
  // hold two different ones.
  s.ConcreteFactorRn = s.ConcreteFactorRk = factor;
  s.LoadDuration = static_cast<std::uint8_t>(t.durationItem + 1);
  if (!ReadTypedSingle(t.moment, s.Moment)) return {false, C::Moment, WrongData("Mô men")};
  return {};
}

// The equivalent diameter is not part of the record, so the caller has to carry it over from
// ReadCrackWidthInputs, in mm. The record is only read; the width travels in the returned result,
// which the report needs.
ServiceComputation ComputeCrackWidth(const CalculatorRecord& s, double equivalentDiameter, int designCode,
                                     const EngineeringTables& tables) {
  ConcreteStandard standard{};
  ServiceComputation out = Begin(s, designCode, tables, standard);
  if (!out.done) return out;
  const RectSection section{s.Width, s.Height, s.CoverBottom, s.CoverTop};
  out.crackWidth = ComputeBeamCrackWidth(standard, ChoiceOf(s, tables), section, equivalentDiameter,
                                         s.LoadDuration, s.Moment, s.SteelAreaBottom, s.SteelAreaTop)
                       .width;
  return out;
}

std::vector<std::string> CrackWidthReportLines(const CalculatorRecord& s, int designCode,
                                               const EngineeringTables& t, const ServiceComputation& r) {
  std::vector<std::string> lines;
  if (Uses5574(designCode)) lines.push_back("Tiêu chuẩn: TCVN 5574-91");
  if (Uses356(designCode)) lines.push_back("Tiêu chuẩn: TCVN 356-2005");
  lines.push_back("-----------------");
  lines.push_back("1.Các thông số chung");
  AppendServiceHead(lines, s, designCode, t, r, F(2, s.Width) + "x" + F(2, s.Height));
  lines.push_back(DurationLead(s) + F(2, s.Moment));
  lines.push_back("2. Kết quả tính toán");
  lines.push_back(" Bề rộng khe nứt    : " + F(3, r.crackWidth) + " mm");
  return lines;
}

// ---------------------------------------------------------------- deflection

DeflectionLoads DeflectionMomentAndFactor(int scheme, double q, double P, double a, double L) {
  DeflectionLoads out;
  if (!(L > 0)) {
    out.refusal = kZeroSpan;
    return out;
  }
  // The position is checked only when there is a point load; without one its moment is 0 and its
  // factor is never added, so any distance will do. A NaN position fails the test as well.
  if (P != 0 && !(a >= 0 && a <= L)) {
    out.refusal = kOffSpanLoad;
    return out;
  }
  // Each load's largest moment and its deflection factor.
  double Mq = 0, Mp = 0, sq = 0, sp = 0;
  if (scheme == kCantilever) {
    // Cantilever moments are negative for downward loads, as tension is then at the top. The
    // distance a is measured from the fixed end, so the point load's moment is P times a.
    Mq = -q * L * L / 2, Mp = -P * a;
    sq = 0.25, sp = 0.5 - a / (6 * L);
  } else {
    // The point load's factor holds for its distance from the nearer
    // support: a simple span is the same seen from either end. Over a
    // support it bends nothing.
    const double nearer = std::min(a, L - a) / L;
    Mq = q * L * L / 8, Mp = (L - a) * P * a / L;
    // The factor s belongs to the form f = s*M*L*L/B. A point load at mid-span has nearer = 0.5,
    // giving 0.125 - 0.25/6 = 1/12, the usual P*L^3/48 with M = P*L/4.
    sq = 5.0 / 48, sp = 0.125 - nearer * nearer / 6;
  }
  if (Mq * Mp >= 0) {
    out.moment = Mq + Mp;
    // A load that causes no moment adds no factor, so with q alone on a simple span the result is
    // 5/48. With no load at all, both moment and factor are 0. The branch below is reached only
    // with two nonzero moments of opposite sign, which keeps its division valid.
    out.factor = (Mq != 0 ? sq : 0) + (Mp != 0 ? sp : 0);
  } else {
    // Loads acting against each other: their moments cancel in part but
    // their deflections need not (a prop at mid-span against a distributed
    // load). The largest moment along the span is at most the larger of the
    // two, and the deflection at most the two loads' own deflections summed;
    // it is never taken below the summed factor times the net moment, the
    // rule of loads acting together.
    out.moment = std::fabs(Mq) >= std::fabs(Mp) ? Mq : Mp;
    const double apart = sq * std::fabs(Mq) + sp * std::fabs(Mp), together = (sq + sp) * std::fabs(Mq + Mp);
    // With L=6, q=2 and P=-4 at a=3 the moments are 9 and -6. Apart gives 0.9375 + 0.5 = 1.4375,
    // together 0.1875*3 = 0.5625, so the factor is 1.4375 / 9 = 0.16 on a moment of 9.
    out.factor = std::max(apart, together) / std::fabs(out.moment);
  }
  return out;
}

DeflectionCheck ReadDeflectionInputs(const DeflectionTexts& t, CalculatorRecord& s) {
  using D = DeflectionField;
  s.MemberName = t.memberName;
  // Ties a typed text to the record field it fills, by reference, so reading an entry changes the
  // record at once. The order of the entries is the order of checking and decides which of several
  // bad fields is reported.
  struct Positive {
    const std::string& text;
    float& value;
    D field;
    const char* label;
  };
  for (const Positive& p : {Positive{t.width, s.Width, D::Width, "Chiều rộng B"},
                            Positive{t.height, s.Height, D::Height, "Chiều cao H"},
                            Positive{t.span, s.MemberLength, D::Span, "Chiều dài nhịp"},
                            Positive{t.coverBottom, s.CoverBottom, D::CoverBottom, "Phía dưới a"},
                            Positive{t.coverTop, s.CoverTop, D::CoverTop, "Phía trên a'"}}) {
    if (!ReadTypedSingle(p.text, p.value)) return {false, p.field, WrongData(p.label)};
    if (!(p.value > 0)) return {false, p.field, NotPositive(p.label)};
    if (p.field == D::Height) s.SectionShape = kCalcRectangle;
  }
  for (const Positive& p : {Positive{t.steelBottom, s.SteelAreaBottom, D::SteelBottom, "Diện tích cốt thép dưới"},
                            Positive{t.steelTop, s.SteelAreaTop, D::SteelTop, "Diện tích cốt thép trên"}}) {
    if (!ReadTypedSingle(p.text, p.value)) return {false, p.field, WrongData(p.label)};
    // Unlike the sizes above, a steel area of 0 is allowed.
    if (!(p.value >= 0)) return {false, p.field, std::string(p.label) + " không thể nhỏ hơn 0."};
  }
  s.ConcreteGrade = static_cast<std::uint8_t>(t.concreteItem + 1);
  s.MainSteelGroup = static_cast<std::uint8_t>(t.groupItem + 1);
  float factor = 0;
  if (!ReadTypedSingle(t.factor, factor)) return {false, D::Factor, WrongData("HSĐK làm việc BT")};
  if (!(factor > 0)) return {false, D::Factor, kFactorMessage};
  s.ConcreteFactorRn = s.ConcreteFactorRk = factor;
  s.LoadDuration = static_cast<std::uint8_t>(t.durationItem + 1);
  s.CalcLengthUnit = static_cast<std::uint8_t>(t.lengthItem + 1);
  s.CalcForceUnit = static_cast<std::uint8_t>(t.forceItem + 1);
  // The scheme must be stored before the loads are reduced to a moment below, since it selects
  // between cantilever and simple span.
  s.EndRestraint = t.schemeItem + 1;
  // Loads may be zero or negative, so only their format is checked here; whether the point load
  // lies on the span is judged by DeflectionMomentAndFactor.
  for (const Positive& p : {Positive{t.distributedLoad, s.DistributedLoad, D::DistributedLoad, "Tải phân bố"},
                            Positive{t.pointDistance, s.PointLoadDistance, D::PointDistance, "KC lực tập trung"},
                            Positive{t.pointLoad, s.PointLoad, D::PointLoad, "Giá trị lực tập trung"}})
    if (!ReadTypedSingle(p.text, p.value)) return {false, p.field, WrongData(p.label)};
  const DeflectionLoads loads =
      DeflectionMomentAndFactor(s.EndRestraint, s.DistributedLoad, s.PointLoad, s.PointLoadDistance, s.MemberLength);
  if (!loads.refusal.empty())
    return {false, loads.refusal == kZeroSpan ? D::Span : D::PointDistance, loads.refusal};
  s.Moment = static_cast<float>(loads.moment);
  s.DeflectionFactor = static_cast<float>(loads.factor);
  return {};
}

// Needs the Moment and DeflectionFactor left in the record by ReadDeflectionInputs. Deflection and
// stiffness go back into the record, not into the returned result, and the report reads them
// there. A refusal leaves the record unchanged.
ServiceComputation ComputeDeflection(CalculatorRecord& s, int designCode, const EngineeringTables& tables) {
  ConcreteStandard standard{};
  ServiceComputation out = Begin(s, designCode, tables, standard);
  if (!out.done) return out;
  const RectSection section{s.Width, s.Height, s.CoverBottom, s.CoverTop};
  const BeamDeflection d = ComputeBeamDeflection(standard, ChoiceOf(s, tables), s.MemberLength, section,
                                                 s.DeflectionFactor, s.LoadDuration, s.Moment, s.SteelAreaBottom,
                                                 s.SteelAreaTop);
  s.Deflection = static_cast<float>(d.f);
  s.FlexuralStiffness = static_cast<float>(d.B);
  return out;
}

std::vector<std::string> DeflectionReportLines(const CalculatorRecord& s, int designCode,
                                               const EngineeringTables& t, const ServiceComputation& r) {
  std::vector<std::string> lines{"Tính võng cấu kiện dầm " + s.MemberName, "1.Các thông số tính toán"};
  AppendServiceHead(lines, s, designCode, t, r,
                    F(2, s.Width) + "x" + F(2, s.Height) + "x" + F(2, s.MemberLength));
  std::string load = DurationLead(s);
  if (s.DistributedLoad != 0) load += " Phân bố đều q=" + F(2, s.DistributedLoad);
  // A point load at distance 0 sits on the support or the fixed end and bends nothing, so it is
  // left out of the load line.
  if (s.PointLoad != 0 && s.PointLoadDistance != 0)
    load += " Tập trung at=" + F(2, s.PointLoadDistance) + " P=" + F(2, s.PointLoad);
  lines.push_back(load);
  lines.push_back(" Mô men tính toán   : " + F(2, s.Moment));
  lines.push_back("2. Kết quả tính toán");
  lines.push_back(" Độ võng của dầm    : " + F(2, s.Deflection) + " cm");
  lines.push_back(" Độ cứng của dầm    : " + F(0, s.FlexuralStiffness) + " Kgcm2");
  return lines;
}

}  // namespace zeb
