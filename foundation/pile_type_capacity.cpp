/*
 * Turns a pile type, a soil profile and a head depth into compression and uplift capacities. Pile
 * and soil are first copied into a temporary calculator state in tonnes and metres; the needs of
 * the chosen method are checked on that copy, then the capacity routines write their results into
 * it, and the outcome is scaled back to model units. The reason for a refusal travels as text in
 * Missing, so callers test ok() before trusting the numbers. Typed capacities bypass this path.
 */
#include "foundation/pile_type_capacity.h"

#include <algorithm>

#include "core/text.h"
#include "foundation/pile_calculator_input.h"
#include "foundation/pile_capacity.h"

namespace zeb {
namespace {

// These numbers are compared directly with Kcoc::CapacityMethod, so they must stay equal to the
// stored codes.
enum Method : int { kSmallest = 1, kCode = 2, kCpt = 3, kSpt = 4 };

bool Computed(int method) { return method >= kSmallest && method <= kSpt; }

// The uplift of every computed method is at most the tension of the bars.
bool HasBars(const Kcoc& pile) { return pile.BarCount > 0 && pile.BarDiameter > 0; }

// The method's name as the pile-type window offers it.
std::string MethodName(int method) {
  // The default branch serves SPT because callers pass a method that Computed has accepted, or
  // kCode itself.
  switch (method) {
    case kSmallest: return "giá trị nhỏ nhất";
    case kCode: return "TCXD 205-1998";
    case kCpt: return "xuyên tĩnh CPT";
    default: return "xuyên tiêu chuẩn SPT";
  }
}

// The calculator's state for the pile type on the profile, in T and m.
KMongCoc CalculatorOf(const Kcoc& pile, const Kmkcl& soil, double headDepth, const FoundationUnits& units,
                      const EngineeringTables& tables) {
  KMongCoc c;
  // Layers beyond kCalcMaxLayers are not copied, so the depth checks made later on this state see
  // the kept layers alone.
  for (std::size_t i = 1; i <= soil.LayerCount() && c.LayerCount() < kCalcMaxLayers; ++i) {
    const KSoilLayer& s = soil.Layers[i];
    CalcSoilLayer l;
    l.Group = s.Granular ? kGranular : kCohesive;
    // The model counts soil names and densities from 0, the calculator from 1: name 0 becomes kind
    // 1.
    l.Kind = s.SoilName + 1;
    l.Density = s.Density + 1;
    l.IL = s.LiquidityIndex;
    // units.Metre is the number of model length units in a metre: in a millimetre model 1500 /
    // 1000 gives 1.5 m.
    l.Thickness = static_cast<float>(s.Thickness / units.Metre);
    l.Qc = s.ConeResistance;
    l.N30 = s.SptBlows;
    c.Layers.push_back(l);
  }
  Kieu_coc& p = c.Pile;
  p.HeadDepth = static_cast<float>(headDepth / units.Metre);
  p.L = static_cast<float>(pile.Length / units.Metre);
  const bool round = pile.PileShape == 1;
  p.SectionType = round ? 3 : 1;
  p.X = static_cast<float>(pile.Size / units.Metre);
  // Y = 0 makes the round pile solid, since Y is the hole diameter there; a square pile repeats
  // its side.
  p.Y = round ? 0 : p.X;
  // The stored code counts from 0. After the shift, a code outside the list is held to the nearest
  // end instead of reaching the factor tables as an unknown method.
  p.Installation = std::clamp(int(pile.Installation) + 1, int(kDriven), int(kBored));
  p.SubMethod = 1;
  p.WorkingType = kWorkingAuto;
  const Strengths concrete = ConcreteStrengths(tables, 1, pile.ConcreteGrade);
  const Strengths bars = RebarStrengths(tables, pile.SteelGroup);
  p.Rn = static_cast<float>(concrete.Compressive);
  p.Rk = static_cast<float>(concrete.Tensile);
  p.Rsc = static_cast<float>(bars.Compressive);
  p.Rs = static_cast<float>(bars.Tensile);
  p.BarCount = pile.BarCount;
  // The bar diameter is in millimetres whatever the model's length unit, so it is divided by 1000
  // and not by units.Metre.
  p.BarDiameter = pile.BarDiameter / 1000;
  return c;
}

// Whether any layer of the profile from the head to the tip has a positive
// value of the field.
bool AlongThePile(const KMongCoc& c, float CalcSoilLayer::*field) {
  // A layer counts if its bottom is strictly below the head and its top is not below the tip. With
  // head 2 m and tip 10 m, a layer from 0 to 2 is passed over, while one starting at 10 counts.
  // One positive value is enough.
  double bottom = 0;
  const double head = c.Pile.HeadDepth, tip = double(c.Pile.HeadDepth) + c.Pile.L;
  for (int i = 1; i <= c.LayerCount(); ++i) {
    const double top = bottom;
    bottom += c.Layers[i].Thickness;
    if (bottom > head && top <= tip && c.Layers[i].*field > 0) return true;
  }
  return false;
}

}  // namespace

PileTypeCapacity CapacityOfPileType(const Kcoc& pile, const Kmkcl& soil, double headDepth,
                                    const FoundationUnits& units, const EngineeringTables& tables) {
  PileTypeCapacity r;
  const int method = pile.CapacityMethod;
  // Typed capacities are already in model units, so they return before the tonne conversion at the
  // end.
  if (!Computed(method)) {
    r.Compression = pile.CompressionCapacity;
    r.Uplift = pile.UpliftCapacity;
    return r;
  }
  KMongCoc c = CalculatorOf(pile, soil, headDepth, units, tables);
  const std::string by = "sức chịu tải theo " + MethodName(method) + " cần ";
  double bottom = 0;
  for (int i = 1; i <= c.LayerCount(); ++i) bottom += c.Layers[i].Thickness;
  const double tip = PileTipDepth(c.Pile);
  if (c.LayerCount() < 1) {
    r.Missing = by + "các lớp đất, mũi khoan không có lớp đất nào.";
  } else if (!(bottom > tip)) {
    // The comparison is strict, as in DivideLayersAlongPile: a profile ending at 12 m does not
    // serve a tip at 12 m. Testing it here gives the reason as text before the routines would show
    // their own message.
    r.Missing = by + "các lớp đất đến dưới mũi cọc, mũi khoan chỉ sâu " + FloatToField(2, bottom) + " m, mũi cọc ở " +
                FloatToField(2, tip) + " m.";
  } else if (tip > kDeepestTableDepth) {
    r.Missing = by + "mũi cọc không sâu quá " + FloatToField(0, kDeepestTableDepth) + " m, mũi cọc ở " +
                FloatToField(2, tip) + " m.";
  } else if (method == kCpt && !AlongThePile(c, &CalcSoilLayer::Qc)) {
    r.Missing = by + "sức kháng mũi qc của các lớp đất dọc cọc, mũi khoan không có.";
  } else if (method == kSpt && !AlongThePile(c, &CalcSoilLayer::N30)) {
    r.Missing = by + "số nhát búa N30 của các lớp đất dọc cọc, mũi khoan không có.";
  } else if (!HasBars(pile)) {
    r.Missing = by + "cốt thép dọc của cọc cho sức chịu tải nhổ, loại cọc không có thanh thép nào.";
  }
  // Leaving here keeps both capacities at 0; the refusals further down keep the figures already
  // computed.
  if (!r.ok()) return r;
  // The four routines run whatever the method, because ChooseCapacity compares several of them,
  // the material caps the compression and the code uplift limits the tension.
  CapacityByMaterial(c);
  CapacityByCode(c);
  CapacityByCpt(c);
  CapacityBySpt(c);
  const ChosenCapacity chosen = ChooseCapacity(c);
  switch (method) {
    case kSmallest: r.Compression = chosen.Compression; break;
    case kCode: r.Compression = c.Pile.CodeCompression; break;
    case kCpt: r.Compression = c.CptCapacity; break;
    default: r.Compression = c.SptCapacity; break;
  }
  // Whatever the soil gives, the pile itself carries no more than its
  // concrete and bars: the soil method the engineer chose holds for the
  // soil, the material for the pile.
  r.Compression = std::min<double>(r.Compression, c.Pile.MaterialCompression);
  // A code capacity of 0 or less is the soil's answer: it cannot hold the
  // pile, in compression or in tension.
  const Kieu_coc& p = c.Pile;
  // A code compression of 0 or less refuses just the methods that use it. The uplift test below
  // has no such condition, because CPT and SPT also take their uplift from chosen.Tension.
  const bool by_code = method == kCode || method == kSmallest;
  if (by_code && p.CodeComputed && !(p.CodeCompression > 0)) {
    r.Missing = "đất nền không giữ được cọc: sức chịu tải nén theo " + MethodName(kCode) + " trên mũi khoan này là " +
                FloatToField(2, p.CodeCompression) + " T, không lớn hơn 0.";
  } else if (p.CodeComputed && !(p.CodeUplift > 0)) {
    r.Missing = "đất nền không giữ được cọc: sức chịu tải nhổ theo " + MethodName(kCode) + " trên mũi khoan này là " +
                FloatToField(2, p.CodeUplift) + " T, không lớn hơn 0.";
  } else if (!(r.Compression > 0) || !(chosen.Tension > 0)) {
    r.Missing = "sức chịu tải theo " + MethodName(method) + " trên mũi khoan này không lớn hơn 0.";
  }
  // The messages above quote tonnes, so the conversion comes after them. If units.Tonne is 10, 50
  // T becomes 500.
  r.Compression *= units.Tonne;
  r.Uplift = chosen.Tension * units.Tonne;
  return r;
}

// Works in model units without conversion, since thicknesses, depth and length share one unit.
// Touching the bottom counts as outrunning: layers totalling 20 with head 2 and length 18 give
// true. An empty profile gives true for a head depth of 0 or more.
bool PilesOutrunTheSoil(const Kmkcl& soil, double headDepth, double length) {
  double bottom = 0;
  for (std::size_t i = 1; i <= soil.LayerCount(); ++i) bottom += soil.Layers[i].Thickness;
  return !(bottom > headDepth) || !(bottom > headDepth + length);
}

// Overwrites the capacities in the copy even when the method is refused, and drops the reason;
// call CapacityOfPileType to obtain it.
Kcoc PileTypeFor(const Model& model, const KMong& f, const EngineeringTables& tables) {
  Kcoc pile = model.PileTypes[f.PileTypeIndex];
  if (!Computed(pile.CapacityMethod)) return pile;
  const PileTypeCapacity c =
      CapacityOfPileType(pile, model.Boreholes[f.BoreholeIndex], f.Depth, UnitsOf(model), tables);
  pile.CompressionCapacity = static_cast<float>(c.Compression);
  pile.UpliftCapacity = static_cast<float>(c.Uplift);
  return pile;
}

// Looks through the whole model, not one profile, so an empty answer means that some layer has the
// value, not that a given foundation's profile has it.
std::string PileTypeMethodNeeds(const Model& model, const Kcoc& pile) {
  const int method = pile.CapacityMethod;
  if (!Computed(method)) return {};
  bool layers = false, qc = false, n30 = false;
  for (std::size_t b = 1; b <= model.BoreholeCount(); ++b) {
    for (std::size_t i = 1; i <= model.Boreholes[b].LayerCount(); ++i) {
      const KSoilLayer& l = model.Boreholes[b].Layers[i];
      layers = true;
      qc = qc || l.ConeResistance > 0;
      n30 = n30 || l.SptBlows > 0;
    }
  }
  const std::string by = "Sức chịu tải theo " + MethodName(method) + " được tính trên mũi khoan của từng móng và cần ";
  if (!layers) return by + "các lớp đất: chưa có mũi khoan nào có lớp đất.";
  if (method == kCpt && !qc) return by + "sức kháng mũi qc: chưa có lớp đất nào có qc.";
  if (method == kSpt && !n30) return by + "số nhát búa N30: chưa có lớp đất nào có N30.";
  return {};
}

}  // namespace zeb
