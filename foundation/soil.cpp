/*
 * Computes what the foundation designs need from the soil: unit factors, the column's place on the
 * base, base pressures, resistances and settlement. Forces come in as reaction rows and are turned
 * into moments about the base centre, which then feed the linear pressure formula. The bearing
 * layer found from the depth links the profile to both resistances, which read it from the
 * foundation and so need it set beforehand. Settlement finds that layer itself, takes the net
 * pressure and sums thin sub-layers downwards. Quantities stay in the model's units, with
 * constants given in tonnes and metres converted first.
 */
#include "foundation/soil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/numbers.h"
#include "core/progress.h"
#include "core/text.h"

namespace zeb {

namespace {

constexpr double kPi = std::numbers::pi;
// Counted afresh in each soil layer; it is what bounds the last layer, whose bottom is infinite.
// With 0.2 m steps it reaches 100 m.
constexpr int kMaxSubLayers = 500;

double Radians(double degrees) { return degrees * kPi / 180; }

// Entry 0 of the layers is unused, so index 0, which BearingLayer gives for an empty profile,
// yields null like an index past the end.
const KSoilLayer* LayerOf(const Kmkcl& soil, std::size_t index) {
  if (index < 1 || index > soil.LayerCount()) return nullptr;
  return &soil.Layers[index];
}

}  // namespace

// Each factor turns a value in the named unit into the model's. For a model in kG and cm, Metre is
// 100 and Tonne 1000, so BlockUnitWeight is 2 x 1000 / 100^3 = 0.002 kG/cm3 and SubLayer is 20 cm.
FoundationUnits UnitsOf(const Model& model) {
  FoundationUnits u;
  u.Metre = LengthUnitFactor(kLengthM, model.LengthUnit);
  u.Tonne = ForceUnitFactor(kForceT, model.ForceUnit);
  u.Centimetre = LengthUnitFactor(kLengthCm, model.LengthUnit);
  u.KgPerCm2 = ForceUnitFactor(kForceKg, model.ForceUnit) / (u.Centimetre * u.Centimetre);
  const double tonne_per_m3 = u.Tonne / (u.Metre * u.Metre * u.Metre);
  u.BlockUnitWeight = 2.0 * tonne_per_m3;
  u.PileUnitWeight = 2.5 * tonne_per_m3;
  u.SubLayer = 0.2 * u.Metre;
  u.NoPressure = 0.0001 * u.Tonne / (u.Metre * u.Metre);
  return u;
}

double BlockWeight(double lx, double ly, double depth, const FoundationUnits& units) {
  return lx * ly * depth * units.BlockUnitWeight;
}

double CapAndFillWeight(const KMong& f, const FoundationUnits& units) {
  // A cap's the heavier of its FootingWeights.
  if (f.FoundationKind == kFoundationPileCap)
    return FootingWeights(f, f.PlanSizeX, f.PlanSizeY, f.FootingHeight, units).front();
  // Other kinds go by Depth alone, whatever their height.
  return BlockWeight(f.PlanSizeX, f.PlanSizeY, f.Depth, units);
}

// force and length are the powers of the units in the quantity: a pressure in T/m2 takes 1 and -2,
// so in kG and cm "15" is multiplied by 1000 / 100^2 and becomes 1.5. Text that is not a number,
// or needs no conversion, comes back exactly as written.
std::string DefaultInModelUnits(const Model& model, const std::string& text, int force, int length) {
  const FoundationUnits u = UnitsOf(model);
  const double factor = std::pow(u.Tonne, force) * std::pow(u.Metre, length);
  double value = 0;
  if (factor == 1 || !ParseDouble(text, value)) return text;
  return GeneralNumberText(value * factor);
}

std::string LengthUnitSymbol(const Model& model) {
  switch (model.LengthUnit) {
    case kLengthCm: return "cm";
    case kLengthMm: return "mm";
    case kLengthInch: return "in";
    default: return "m";
  }
}

std::string ForceUnitSymbol(const Model& model) {
  switch (model.ForceUnit) {
    case kForceKg: return "kG";
    case kForceG: return "G";
    case kForceKn: return "kN";
    case kForceN: return "N";
    case kForceKip: return "kip";
    default: return "T";
  }
}

std::string SubgradeModulusLabel(const Model& model) {
  return "Hệ số nền " + ForceUnitSymbol(model) + "/" + LengthUnitSymbol(model) + "3";
}

// The offset is the gap left between the column's face and the edge of the base, its sign ignored.
// A 0.3 column on a 2.0 base with offset 0.1 stands 1 - 0.15 - 0.1 = 0.75 from the centre, towards
// the negative side for align 2 and the positive side for 3. Other alignments centre it and ignore
// the offset.
double ColumnEccentricity(int align, double size, double column, double offset) {
  const double edge = size / 2 - column / 2 - std::fabs(offset);
  switch (align) {
    case 2: return -edge;
    case 3: return edge;
    default: return 0;
  }
}

double EccentricityX(const KMong& f) {
  return ColumnEccentricity(f.EccentricityKindX, f.PlanSizeX, f.ColumnSizeX, f.EccentricityX);
}

double EccentricityY(const KMong& f) {
  return ColumnEccentricity(f.EccentricityKindY, f.PlanSizeY, f.ColumnSizeY, f.EccentricityY);
}

void PlaceFoundation(const Model& model, KMong& f) {
  // A check keeps the column where the engineer put it on the given base.
  if (f.DesignMode == 1) {
    f.ColumnOffsetX = static_cast<float>(EccentricityX(f));
    f.ColumnOffsetY = static_cast<float>(EccentricityY(f));
  }
  // Must follow the offsets above, since the centre is derived from them.
  CentreOnJoint(model, f);
}

// The column stays on the joint and the base shifts the other way: a joint at X = 5 with an offset
// of 0.75 puts the centre at 4.25. A joint number out of range leaves the centre as it was.
void CentreOnJoint(const Model& model, KMong& f) {
  if (f.Joint < 1 || std::size_t(f.Joint) > model.NodeCount()) return;
  f.CentreX = model.Nodes[f.Joint].X - f.ColumnOffsetX;
  f.CentreY = model.Nodes[f.Joint].Y - f.ColumnOffsetY;
}

void ShowFoundationStep(const char* text) {
  Progress().SetLine(2, text);
  Progress().SetLine(3, "");
}

// A base exactly on a boundary belongs to the upper layer. With layers of 2 and 3 m, depth 2 gives
// 1, depth 2.5 gives 2, and depth 9 gives 2 as well because the last layer continues downwards. An
// empty profile gives 0.
std::uint16_t BearingLayer(const Kmkcl& soil, double depth) {
  double bottom = 0;
  for (std::size_t i = 1; i <= soil.LayerCount(); ++i) {
    bottom += soil.Layers[i].Thickness;
    if (bottom >= depth) return static_cast<std::uint16_t>(i);
  }
  return static_cast<std::uint16_t>(soil.LayerCount());
}

// The signs are chosen so that a positive my raises the pressure at positive x and a positive mx
// at positive y, as BasePressureAt expects. A load of 100 standing 0.75 off along x therefore adds
// 75 to my.
ColumnMoments ColumnMomentsOnBase(const ForceRow& row, double lever, double ex, double ey) {
  const double fx = row[0], fy = row[1], fz = row[2];
  return {row[3] - fy * lever + fz * ey, -row[4] - fx * lever + fz * ex};
}

std::vector<CapColumn> CapColumns(const KMong& f) {
  // Only the foundation's own column loads the cap: the piles' reactions
  // are the statics of its loads, and another column's block drawn on the
  // cap carries none (the soil run stands no load on it), so that it
  // neither bends the cap at its faces nor punches through it. A drawn
  // layout gives the own column its place and size (the first drawn).
  return {{f.ColumnOffsetX, f.ColumnOffsetY, f.ColumnSizeX, f.ColumnSizeY}};
}

ColumnMoments ColumnMomentsOnBase(const KMong& f, const ForceRow& row, double lever) {
  // The column's load presses the base on its own side, in a design where
  // its alignment puts it on the size being tried, in a check where it was
  // given.
  if (!f.EccentricMoments) return ColumnMomentsOnBase(row, lever, 0, 0);
  if (f.DesignMode != 1) return ColumnMomentsOnBase(row, lever, f.ColumnOffsetX, f.ColumnOffsetY);
  // These read PlanSizeX and PlanSizeY, so a search must store the size it is trying in f before
  // asking for moments or pressures.
  return ColumnMomentsOnBase(row, lever, EccentricityX(f), EccentricityY(f));
}

std::string EccentricMomentNote(const Model& model, const KMong& f) {
  const bool footing = f.FoundationKind == kFoundationPad || f.FoundationKind == kFoundationPileCap;
  if (!footing || f.EccentricMoments) return {};
  if (!StandsOffCentre(f)) return {};
  const double ex = f.ColumnOffsetX, ey = f.ColumnOffsetY;
  int row = 0;
  double fz = 0;
  // Takes the row with the largest vertical force in size, the first one on a tie. When every row
  // has zero FZ, row stays 0 and no note is given.
  for (int k = 1; k <= kFoundationSlots; ++k)
    if (std::fabs(f.ReactionRows[k][2]) > std::fabs(fz)) row = k, fz = f.ReactionRows[k][2];
  if (row == 0) return {};
  const std::string length = " " + LengthUnitSymbol(model);
  const std::string moment = " " + ForceUnitSymbol(model) + "." + LengthUnitSymbol(model);
  return "tổ hợp " + std::to_string(row) + ": cột đặt lệch tâm ex = " + FloatToField(3, ex) + length +
         ", ey = " + FloatToField(3, ey) + length + "; mô men lệch tâm FZ.ey = " + FloatToField(2, fz * ey) + moment +
         ", FZ.ex = " + FloatToField(2, fz * ex) + moment + " do giằng móng chịu.";
}

bool StandsOffCentre(const KMong& f) { return f.ColumnOffsetX != 0 || f.ColumnOffsetY != 0; }

double FootingLever(const KMong& f) { return FootingLever(f, f.FootingHeight); }

double FootingLever(const KMong& f, double height) { return std::max<double>(f.Depth, height); }

// Both levers are kept because the shear's moment can add to the column's own moment or oppose it,
// so the longer lever is not always the worse.
std::vector<double> FootingLevers(const KMong& f, double height) {
  if (height > f.Depth) return {height, f.Depth};
  return {FootingLever(f, height)};
}

// The heavier weight comes first, which CapAndFillWeight relies on; the lighter one matters for
// the least pressure. A 2 x 2 m base with Depth 1 and height 1.5 gives 12 T and 8 T.
std::vector<double> FootingWeights(const KMong& f, double lx, double ly, double height,
                                   const FoundationUnits& units) {
  if (height > f.Depth) return {BlockWeight(lx, ly, height, units), BlockWeight(lx, ly, f.Depth, units)};
  return {BlockWeight(lx, ly, f.Depth, units)};
}

// x and y run from the base centre. The divisor reduces the row and extraN alike, for callers that
// want normative values. With lx = 2, ly = 1, N = 20 and my = 2, the edge x = 1 gets 20/2 + 1 x
// 2/0.667 = 13. Nothing is cut at zero, so a negative result means the edge would lift.
double BasePressureAt(const KMong& f, int comb, double lx, double ly, double lever, double extraN,
                      double x, double y, double divisor) {
  const double area = lx * ly;
  // Second moments of the base about its Y and X axes.
  const double iy = lx * lx * lx * ly / 12;
  const double ix = ly * ly * ly * lx / 12;
  const ForceRow& r = f.ReactionRows[comb];
  const ColumnMoments m = ColumnMomentsOnBase(f, r, lever);
  return (r[2] + extraN) / divisor / area + x * (m.my / divisor) / iy + y * (m.mx / divisor) / ix;
}

// Keeps about four significant digits for small pressures: 0.05 gets 5 decimals, 5 gets 3, and 12
// gets the minimum of 2. Zero is handled apart because it has no logarithm.
int PressureDecimals(double least) {
  least = std::fabs(least);
  return least > 0 ? std::max(2, 3 - static_cast<int>(std::floor(std::log10(least)))) : 2;
}

void FindBasePressures(KMong& f, double lx, double ly, double lever, double extraN) {
  FindBasePressures(f, lx, ly, std::vector<double>{lever}, extraN);
}

void FindBasePressures(KMong& f, double lx, double ly, const std::vector<double>& levers, double extraN) {
  FindBasePressures(f, lx, ly, levers, std::vector<double>{extraN});
}

// The pressure is linear over the base, so its extremes lie at the corners and only those four are
// tried for each slot, weight and lever. A row of zeros still counts, with the weight alone
// pressing on the base.
void FindBasePressures(KMong& f, double lx, double ly, const std::vector<double>& levers,
                       const std::vector<double>& weights) {
  auto at = [&](int k, double lever, double weight, double x, double y) {
    return BasePressureAt(f, k, lx, ly, lever, weight, x, y, 1);
  };
  const double first = levers.empty() ? 0.0 : levers.front();
  const double heavy = weights.empty() ? 0.0 : weights.front();
  // Starting from a real corner of slot 1 rather than 0 lets the least pressure come out positive
  // and the largest negative.
  double max_edge = at(1, first, heavy, lx / 2, ly / 2), min_edge = max_edge, max_centre = at(1, first, heavy, 0, 0);
  int max_comb = 1, min_comb = 1, centre_comb = 1;
  for (int k = 1; k <= kFoundationSlots; ++k) {
    for (const double weight : weights) {
      for (const double lever : levers) {
        for (double sx : {-0.5, 0.5}) {
          for (double sy : {-0.5, 0.5}) {
            const double p = at(k, lever, weight, sx * lx, sy * ly);
            if (p > max_edge) max_edge = p, max_comb = k;
            if (p < min_edge) min_edge = p, min_comb = k;
          }
        }
      }
      // The centre's pressure takes no lever.
      const double c = at(k, first, weight, 0, 0);
      if (c > max_centre) max_centre = c, centre_comb = k;
    }
  }
  f.MaxEdgePressure = static_cast<float>(max_edge);
  f.MinEdgePressure = static_cast<float>(min_edge);
  f.MaxCentrePressure = static_cast<float>(max_centre);
  f.MaxPressureComb = static_cast<std::uint16_t>(max_comb);
  f.MinPressureComb = static_cast<std::uint16_t>(min_comb);
  f.MaxCentreComb = static_cast<std::uint16_t>(centre_comb);
}

double CentreStressFactor(double p, double b, double l, double z) {
  // The arctangent below divides by z; as z falls to 0 the expression tends to p.
  if (z == 0) return p;
  // Taking the smaller and larger half sides makes the order of b and l irrelevant. For a 2 x 2
  // base at z = 2 the result is about 0.336 p.
  const double g = std::min(b, l) / 2, k = std::max(b, l) / 2;
  const double r = std::sqrt(g * g + k * k + z * z);
  const double first = z * g * k * (r * r + z * z) / (r * (g * g + z * z) * (k * k + z * z));
  return p * (2 / kPi) * (first + std::atan(g * k / (z * r)));
}

TerzaghiFactorSet TerzaghiFactors(double phi) {
  static constexpr double kKpGamma[11] = {10.8, 12.2, 14.7, 18.6, 25, 35, 52, 82, 141, 298, 800};
  static constexpr double kNc[11] = {5.7, 7.3, 9.6, 12.9, 17.7, 25.1, 37.2, 57.8, 95.7, 172.3, 374.5};
  // The tables step by 5 degrees from 0 to 50, and angles outside are held to the ends. For 12
  // degrees Nc lies between entries 2 and 3: 9.6 + 0.4 x 3.3 = 10.92. At exactly 50 the loop finds
  // no interval and the last entries set beforehand stand.
  phi = std::clamp(phi, 0.0, 50.0);
  double kp = kKpGamma[10];
  TerzaghiFactorSet n;
  n.Nc = kNc[10];
  for (int i = 1; i <= 10; ++i) {
    if (5.0 * i > phi) {
      kp = InterpolateLinear(5.0 * (i - 1), 5.0 * i, phi, kKpGamma[i - 1], kKpGamma[i]);
      n.Nc = InterpolateLinear(5.0 * (i - 1), 5.0 * i, phi, kNc[i - 1], kNc[i]);
      break;
    }
  }
  const double r = Radians(phi);
  const double a = std::exp((3 * kPi / 4 - r / 2) * std::tan(r));
  const double c = std::cos(kPi / 4 + r / 2);
  // At phi = 0 this gives exactly 1, so the depth term in TerzaghiPressure vanishes.
  n.Nq = a * a / (2 * c * c);
  n.Ngamma = std::tan(r) / 2 * (kp / (std::cos(r) * std::cos(r)) - 1);
  return n;
}

StandardSoilFactorSet StandardSoilFactors(double phi) {
  StandardSoilFactorSet s;
  // The cotangent is infinite here, so D is given its limit, pi, directly.
  if (phi == 0) {
    s.D = kPi;
    return s;
  }
  const double r = Radians(phi);
  const double cot = 1 / std::tan(r);
  const double q = cot + r - kPi / 2;
  s.A = (kPi / 4) / q;
  s.B = 1 + kPi / q;
  s.D = kPi * cot / q;
  return s;
}

double TerzaghiPressure(double phi, double gamma, double c, double b, double d) {
  const TerzaghiFactorSet n = TerzaghiFactors(phi);
  // The safety factor 2.5 divides only the net capacity; the overburden is added back whole. For
  // phi = 0, gamma = 1.8, c = 2 and d = 1.5: 1.3 x 2 x 5.7 / 2.5 + 2.7 = 8.63.
  return (0.4 * gamma * b * n.Ngamma + gamma * d * (n.Nq - 1) + 1.3 * c * n.Nc) / 2.5 + gamma * d;
}

double StandardResistance(double phi, double gamma, double c, double b, double d) {
  const StandardSoilFactorSet s = StandardSoilFactors(phi);
  return gamma * (s.A * b + s.B * d) + s.D * c;
}

void TerzaghiBearingPressure(KMong& f, const Kmkcl& soil, double b, double l, double d) {
  (void)l;
  const KSoilLayer* layer = LayerOf(soil, f.BearingLayer);
  if (!layer) {
    f.BearingPressure = 0;
    return;
  }
  f.BearingPressure =
      static_cast<float>(TerzaghiPressure(layer->FrictionAngle, layer->UnitWeight, layer->Cohesion, b, d));
}

void StandardSoilResistance(KMong& f, const Kmkcl& soil, double b, double l, double d) {
  const KSoilLayer* layer = LayerOf(soil, f.BearingLayer);
  if (!layer) {
    f.SoilResistance = 0;
    return;
  }
  // The smaller side is used, so the order of b and l does not matter.
  f.SoilResistance = static_cast<float>(
      StandardResistance(layer->FrictionAngle, layer->UnitWeight, layer->Cohesion, std::min(b, l), d));
}

void SoilResistances(KMong& f, const Kmkcl& soil, double b, double l, double d) {
  TerzaghiBearingPressure(f, soil, b, l, d);
  StandardSoilResistance(f, soil, b, l, d);
}

// p is the net pressure at the base and overburden the stress the comparison starts from. An empty
// profile, a p that is not positive or a step that is not positive returns no sub-layers and zero
// settlement.
SettlementSum SumSettlement(const Kmkcl& soil, double d, double p, double b, double l, double overburden,
                            double step) {
  SettlementSum sum;
  const std::size_t first = BearingLayer(soil, d), count = soil.LayerCount();
  if (first == 0 || !(p > 0) || !(step > 0)) return sum;
  // Within this of a grid point a layer's bottom lies on it.
  const double tolerance = 1e-6 * step;
  double top = 0;  // of the layer, below the top of layer 1
  for (std::size_t i = 1; i < first; ++i) top += soil.Layers[i].Thickness;
  // The sub-layers end on a grid of steps from the base; a layer's bottom
  // between two grid points cuts that sub-layer in two, each part with its
  // own layer, the stress at the cut on the straight line between the grid
  // points, so that a layer split into identical layers changes nothing.
  // The stress is compared with the overburden on the grid only.
  std::size_t k = 1;                // the next grid point, k steps below the base
  double z = 0, sigma = overburden, s_prev = p;
  double s_grid = p;                // the stress at the last grid point
  for (std::size_t i = first; i <= count; ++i) {
    const KSoilLayer& layer = soil.Layers[i];
    top += layer.Thickness;
    // The layer's bottom below the base; the last layer goes on downwards
    // until the stress has spread (or its sub-layers run out).
    const double bottom = i == count ? std::numeric_limits<double>::infinity() : top - d;
    // A base lying on its layer's bottom makes bottom 0, so that layer gets no sub-layer and the
    // sum starts in the next.
    for (int n = 0; n < kMaxSubLayers && z < bottom - tolerance; ++n) {
      const double grid = double(k) * step;
      const bool on_grid = grid <= bottom + tolerance;
      // With a step of 0.2 and a layer bottom at 0.5, the ends are 0.2, 0.4, the cut at 0.5 and
      // then 0.6. Snapping to the bottom within the tolerance keeps rounding from leaving a
      // sliver.
      const double next = std::fabs(grid - bottom) <= tolerance ? bottom : std::min(grid, bottom);
      const double s_next = CentreStressFactor(p, b, l, grid);
      const double sz = on_grid ? s_next : s_grid + (s_next - s_grid) * (next - (grid - step)) / step;
      sigma += layer.UnitWeight * (next - z);
      // A layer without a modulus settles nothing, yet its weight still enters the overburden.
      if (layer.Modulus > 0) sum.Settlement += 0.8 * (s_prev + sz) / 2 * (next - z) / layer.Modulus;
      sum.SubLayers.push_back({i, sigma, sz, next});
      s_prev = sz;
      z = next;
      // After a cut, k and s_grid stay put so that the next layer finishes the same grid interval.
      if (!on_grid) continue;
      s_grid = s_next;
      ++k;
      // The sub-layer that meets the limit is already in the sum.
      if (0.2 * sigma >= sz) return sum;
    }
  }
  return sum;
}

double SettlementAt(KMong& f, const Kmkcl& soil, const FoundationUnits& units, int comb, double b,
                    double l, double d, double x, double y, double pGiven) {
  return SettlementAt(f, soil, units, comb, b, l, d, x, y, pGiven, FootingLever(f));
}

// Also stores the bearing layer in f. The sides b and l govern how the stress spreads, while the
// pressure itself is found on f's own plan size.
double SettlementAt(KMong& f, const Kmkcl& soil, const FoundationUnits& units, int comb, double b,
                    double l, double d, double x, double y, double pGiven, double lever) {
  f.BearingLayer = BearingLayer(soil, d);
  if (f.BearingLayer == 0) return 0;
  // Overburden at the base.
  double sigma0 = 0, top = 0;
  for (std::size_t i = 1; i < f.BearingLayer; ++i) {
    sigma0 += double(soil.Layers[i].UnitWeight) * soil.Layers[i].Thickness;
    top += soil.Layers[i].Thickness;
  }
  sigma0 += double(soil.Layers[f.BearingLayer].UnitWeight) * (d - top);

  double p = pGiven;
  // A pGiven of practically zero means "work it out"; any other value is taken as the net pressure
  // already. The computed one divides loads and weight by 1.15 and then takes off the soil's own
  // stress at the base.
  if (std::fabs(pGiven) <= units.NoPressure) {
    const double lx = f.PlanSizeX, ly = f.PlanSizeY;
    p = BasePressureAt(f, comb, lx, ly, lever, BlockWeight(lx, ly, d, units), x, y, 1.15) -
        sigma0;
  }
  // The comparison starts from the block's unit weight over the depth, 3 T/m2 for 1.5 m, and not
  // from sigma0, which serves only the net pressure.
  return SumSettlement(soil, d, p, b, l, units.BlockUnitWeight * d, units.SubLayer).Settlement;
}

}  // namespace zeb
