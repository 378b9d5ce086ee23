/*
 * Works out what a single pile can carry in four ways: from its own concrete and steel, from
 * tables of soil resistance by depth, and from cone (CPT) and SPT readings. Each soil method first
 * has DivideLayersAlongPile find the layers the pile runs through, then sums side friction layer
 * by layer and adds the tip, writing totals and per-layer shares into the KMongCoc it was given.
 * RunPileCapacity runs all four; ChooseCapacity reads the stored results, so it comes after. The
 * SPT result is stored but takes no part in that choice. A depth or pile the soil data does not
 * cover is told by a notice and gives no capacity.
 */
#include "foundation/pile_capacity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/notice.h"
#include "core/numbers.h"

namespace zeb {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kCodeSafety = 1.4;
// Puts a space before the depth message; SideFrictionCohesive alone passes false, so its notice
// has the same words without the space.
constexpr bool kDepthMessageBlank = true;

const char* const kDepthBeyond = "Độ sâu tính toán đã vượt qua độ sâu tính toán của chương trình.";

PileTables BuildTables() {
  PileTables t;
  // Each axis must ascend, and each table needs one row per depth and one column per soil column
  // or IL value: ByDepth and ByDepthAndIL index them without a check.
  t.SideDepth = {1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, kDeepestTableDepth};
  t.TipDepth = {3, 4, 5, 7, 10, 15, 20, 25, 30, kDeepestTableDepth};
  // The column at IL 2 holds zeros, so friction fades out beyond IL 1: at 10 m it is 0.6 at IL 1,
  // 0.3 at 1.5 and 0 at 2.
  t.SideIL = {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 2};
  t.TipIL = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 2};
  t.SideGranular = {{3.5, 3.5, 3.5, 2.3, 1.5}, {4.2, 4.2, 4.2, 3, 2.1},   {4.8, 4.8, 4.8, 3.5, 2.5},
                    {5.3, 5.3, 5.3, 3.8, 2.7}, {5.6, 5.6, 5.6, 4, 2.9},   {5.8, 5.8, 5.8, 4.2, 3.1},
                    {6.2, 6.2, 6.2, 4.4, 3.3}, {6.5, 6.5, 6.5, 4.6, 3.4}, {7.2, 7.2, 7.2, 5.1, 3.8},
                    {7.9, 7.9, 7.9, 5.6, 4.1}, {8.6, 8.6, 8.6, 6.1, 4.4}, {9.3, 9.3, 9.3, 6.6, 4.7},
                    {10, 10, 10, 7, 5}};
  t.SideCohesive = {{3.5, 2.3, 1.5, 1.2, 0.8, 0.4, 0.4, 0.3, 0.2, 0}, {4.2, 3, 2.1, 1.7, 1.2, 0.7, 0.5, 0.4, 0.4, 0},
                    {4.8, 3.5, 2.5, 2, 1.4, 0.8, 0.7, 0.6, 0.5, 0},   {5.3, 3.8, 2.7, 2.2, 1.6, 0.9, 0.8, 0.7, 0.5, 0},
                    {5.6, 4, 2.9, 2.4, 1.7, 1, 0.8, 0.7, 0.6, 0},     {5.8, 4.2, 3.1, 2.5, 1.8, 1, 0.8, 0.7, 0.6, 0},
                    {6.2, 4.4, 3.3, 2.6, 1.9, 1, 0.8, 0.7, 0.6, 0},   {6.5, 4.6, 3.4, 2.7, 1.9, 1, 0.8, 0.7, 0.6, 0},
                    {7.2, 5.1, 3.8, 2.8, 2, 1.1, 0.8, 0.7, 0.6, 0},   {7.9, 5.6, 4.1, 3, 2, 1.2, 0.8, 0.7, 0.6, 0},
                    {8.6, 6.1, 4.4, 3.2, 2, 1.2, 0.8, 0.7, 0.6, 0},   {9.3, 6.6, 4.7, 3.4, 2.1, 1.2, 0.9, 0.8, 0.7, 0},
                    {10, 7, 5, 3.6, 2.2, 1.3, 0.9, 0.8, 0.7, 0}};
  t.TipGranular = {{750, 660, 310, 200, 110},   {830, 680, 320, 210, 125},   {880, 700, 340, 220, 130},
                   {970, 730, 370, 240, 140},   {1050, 770, 400, 260, 150},  {1070, 820, 440, 290, 165},
                   {1260, 850, 480, 320, 180},  {1340, 900, 520, 350, 195},  {1420, 950, 560, 380, 210},
                   {1500, 1000, 600, 410, 225}};
  t.TipCohesive = {{750, 400, 300, 200, 120, 100, 60, 0},   {830, 510, 380, 250, 160, 125, 70, 0},
                   {880, 620, 400, 280, 200, 130, 80, 0},   {970, 690, 430, 330, 220, 140, 85, 0},
                   {1050, 730, 500, 350, 240, 150, 90, 0},  {1070, 750, 560, 400, 290, 165, 100, 0},
                   {1260, 850, 620, 450, 320, 180, 110, 0}, {1340, 900, 680, 520, 350, 195, 120, 0},
                   {1420, 950, 740, 560, 380, 210, 130, 0}, {1500, 1000, 800, 600, 410, 225, 140, 0}};
  return t;
}

// The value of one column at depth z; nothing beyond the last row.
std::optional<double> ByDepth(const std::vector<double>& axis, const std::vector<std::vector<double>>& table,
                              std::size_t column, double z) {
  // Stops at the first row not above z; a depth equal to a row gives that row's value.
  for (std::size_t k = 0; k < axis.size(); ++k) {
    if (z > axis[k]) continue;
    // Above the first row the value loses v1 for each metre: a side friction of 3.5 at 1 m is 1.75
    // at 0.5 m, and a tip value of 750 at 3 m is 375 at 2.5 m.
    const double v1 = table[0][column];
    // Above the first row the value falls to 0; a tip shallower than 2 m
    // would otherwise get a negative resistance.
    if (k == 0) return std::max(0.0, v1 - (axis[0] - z) * v1);
    return InterpolateLinear(axis[k - 1], axis[k], z, table[k - 1][column], table[k][column]);
  }
  // Nothing is extrapolated below the last row; Told turns the empty result into the notice.
  return std::nullopt;
}

// Kinds up to 4 share the first column, 5 to 7 take the next three, and 8 or more the last.
std::size_t GranularColumn(int kind) { return kind <= 4 ? 0 : static_cast<std::size_t>(std::min(kind, 8) - 4); }

// Cohesive: depth value of the lower IL column, interpolated in IL towards
// the upper one.
std::optional<double> ByDepthAndIL(const std::vector<double>& depth, const std::vector<double>& ils,
                                   const std::vector<std::vector<double>>& table, double z, double il) {
  // Finds the first IL column not below il, the upper of the two to interpolate between.
  std::size_t j = 0;
  while (j < ils.size() && il > ils[j]) ++j;
  // Below the first IL of the axis its column holds unchanged, so a side friction at IL 0.1 equals
  // that at 0.2.
  if (j == 0) return ByDepth(depth, table, 0, z);
  // Guards the index only: both callers clamp il to no more than 2, the last value of either axis.
  j = std::min(j, ils.size() - 1);
  const auto lower = ByDepth(depth, table, j - 1, z);
  const auto upper = ByDepth(depth, table, j, z);
  if (!lower || !upper) return std::nullopt;
  // For side friction at 10 m and IL 0.35, 4.6 at IL 0.3 and 3.4 at 0.4 give 4.0.
  return InterpolateLinear(ils[j - 1], ils[j], il, *lower, *upper);
}

// Passes the value on unchanged and speaks only when there is none, so callers need only stop.
std::optional<double> Told(std::optional<double> v, bool blank) {
  if (!v) ShowNotice(std::string(blank ? " " : "") + kDepthBeyond);
  return v;
}

bool IsRound(int section) { return section >= 3 && section <= 6; }

// The compression capacity by the working type of the pile.
double ByWorkingType(int workingType, double side, double tip) {
  switch (workingType) {
    case kEndBearing: return tip;
    case kFriction: return side;
    default: return side + tip;
  }
}

// The part of layer f that the pile runs through.
double LayerLength(const PileDivision& d, int f) { return d.Part[f]; }

// CPT and SPT share one summation: side fs u l / 2.5, tip qp A / 3.
template <class SideFn, class TipFn>
double FieldTestCapacity(KMongCoc& calc, std::array<float, kCalcMaxLayers + 1>& side,
                         std::array<float, kCalcMaxLayers + 1>& tip, SideFn fs, TipFn qp) {
  // Cleared before the division, so a pile that does not fit the profile leaves zeros and not the
  // shares of an earlier run.
  side.fill(0);
  tip.fill(0);
  const auto d = DivideLayersAlongPile(calc);
  if (!d) return 0;
  const double a = PileArea(calc.Pile), u = PilePerimeter(calc.Pile);
  double qs = 0, qtip = 0;
  for (int f = d->HeadLayer; f <= d->TipLayer; ++f) {
    const CalcSoilLayer& l = calc.Layers[f];
    // One friction value serves the whole layer, since the readings do not change with depth
    // inside it; CapacityByCode has to cut the layers finer instead.
    const double s = fs(l) * u * LayerLength(*d, f) / 2.5;
    side[f] = static_cast<float>(s);
    qs += s;
    if (f == d->TipLayer) {
      qtip = qp(l) * a / 3;
      tip[f] = static_cast<float>(qtip);
    }
  }
  // The shares are filled for side and tip alike; only this total leaves out the part that the
  // working type does not count.
  return ByWorkingType(calc.Pile.WorkingType, qs, qtip);
}

}  // namespace

const PileTables& InitPileTables() {
  // Built on the first call and shared from then on, read-only.
  static const PileTables tables = BuildTables();
  return tables;
}

bool IsFill(const CalcSoilLayer& l) { return l.Group == kCohesive && l.Kind == kFill; }
bool IsPeat(const CalcSoilLayer& l) { return l.Group == kCohesive && l.Kind == kPeat; }

// The sum is made in double, and both the layer division and CapacityByCode take the tip from
// here, so they agree on it exactly.
double PileTipDepth(const Kieu_coc& pile) { return double(pile.HeadDepth) + pile.L; }

// Finds the layers of the pile's head and tip and the length of pile in each layer. With layers of
// 5 and 10 m, a head at 1 m and a length of 9 m, the head part is 4 m in layer 1 and the tip part
// 5 m in layer 2. The results are also copied into calc, but only when both ends are found.
std::optional<PileDivision> DivideLayersAlongPile(KMongCoc& calc) {
  const Kieu_coc& p = calc.Pile;
  const double head = p.HeadDepth, tip = PileTipDepth(p);
  PileDivision d;
  d.Part.assign(calc.Layers.size(), 0);
  double bottom = 0, tipBottom = 0;
  for (int i = 1; i <= calc.LayerCount(); ++i) {
    bottom += calc.Layers[i].Thickness;
    // The strict comparison puts a head lying on a boundary into the layer below it.
    if (d.HeadLayer == 0 && bottom > head) {
      d.HeadLayer = i;
      d.HeadPart = bottom - head;
    }
    // A tip on a boundary likewise falls to the layer below, with a tip part of 0; a tip exactly
    // at the bottom of the last layer finds no layer and is refused.
    if (d.TipLayer == 0 && bottom > tip) {
      d.TipLayer = i;
      tipBottom = bottom;
    }
  }
  if (d.HeadLayer == 0) {
    ShowNotice("Cao độ đài vượt quá các lớp đất");
    return std::nullopt;
  }
  if (d.TipLayer == 0) {
    ShowNotice("Cọc dài vượt quá các lớp đất.");
    return std::nullopt;
  }
  // The layer's thickness less what lies under the tip: in the example 10 - (15 - 10) = 5.
  d.TipPart = calc.Layers[d.TipLayer].Thickness - (tipBottom - tip);
  double largest = 0;
  // In one layer the head and tip parts each reach to a layer boundary, not to the pile's other
  // end, so the pile length is taken instead.
  if (d.HeadLayer == d.TipLayer) {
    largest = p.L;
    d.Part[d.HeadLayer] = p.L;
  } else {
    d.Part[d.HeadLayer] = d.HeadPart;
    d.Part[d.TipLayer] = d.TipPart;
    for (int f = d.HeadLayer + 1; f < d.TipLayer; ++f) d.Part[f] = calc.Layers[f].Thickness;
    // The longest part sets one sub-layer count for the whole pile, so shorter layers are cut
    // finer than it.
    for (int f = d.HeadLayer; f <= d.TipLayer; ++f) largest = std::max(largest, d.Part[f]);
  }
  // Halves round to the even count, so 0.5 m gives 2 + 1 sub-layers.
  d.SubLayerCount = static_cast<int>(std::nearbyint(largest / kSubLayerStep)) + 1;
  calc.HeadLayer = d.HeadLayer;
  calc.TipLayer = d.TipLayer;
  // Distances to the layer boundaries; for a pile within one layer neither is the length in the
  // soil, which Part holds.
  calc.HeadPart = static_cast<float>(d.HeadPart);
  calc.TipPart = static_cast<float>(d.TipPart);
  return d;
}

std::optional<double> SideFrictionGranular(int kind, double z) {
  const PileTables& t = InitPileTables();
  return Told(ByDepth(t.SideDepth, t.SideGranular, GranularColumn(kind), z), kDepthMessageBlank);
}

std::optional<double> SideFrictionCohesive(double z, double il) {
  const PileTables& t = InitPileTables();
  // IL is held within 0..2, where the axis ends and the friction is 0.
  return Told(ByDepthAndIL(t.SideDepth, t.SideIL, t.SideCohesive, z, std::clamp(il, 0.0, 2.0)), false);
}

std::optional<double> TipResistanceGranular(int kind, double z) {
  const PileTables& t = InitPileTables();
  return Told(ByDepth(t.TipDepth, t.TipGranular, GranularColumn(kind), z), kDepthMessageBlank);
}

std::optional<double> TipResistanceCohesive(double z, double il) {
  const PileTables& t = InitPileTables();
  // IL is held at 1.5 here, not 2, so very soft soil keeps some tip resistance: at 10 m, 90 x 0.5
  // / 1.4 = about 32.
  return Told(ByDepthAndIL(t.TipDepth, t.TipIL, t.TipCohesive, z, std::clamp(il, 0.0, 1.5)), kDepthMessageBlank);
}

// mR multiplies the tip resistance and mf the side friction. Both are left as they came in where
// the method or sub-method has no entry; CapacityByCode starts them at 1, and since a pile has one
// method and sub-method, they then stay 1 along it.
void InstallationFactors(int group, int kind, int method, double il, int subMethod, double y, double& mR,
                         double& mf) {
  const bool granular = group == kGranular;
  const bool sand = granular && kind >= kCoarseSand;  // "Cát thô" to "Cát bụi"
  const bool fillOrPeat = !granular && (kind == kFill || kind == kPeat);
  switch (method) {
    case kDriven:
      switch (subMethod) {
        case 1: case 2: case 3: case 6: mR = 1, mf = 1; break;
        case 4: mR = 1, mf = 0.5; break;
        case 5: mR = 1, mf = 0.6; break;
        // y is the section's Y as CapacityByCode passes it; 0.4 itself already takes 0.7.
        case 7: mR = 1, mf = y < 0.4 ? 1 : 0.7; break;
        case 8: mR = 0.9, mf = 1; break;
        case 9: mR = (granular || kind == kSandyLoam) ? 0.8 : 0.7, mf = 1; break;
        default: break;
      }
      break;
    case kPressed:
      if (granular) {
        mR = kind <= 6 ? 1.2 : kind == kFineSand ? 1.1 : 1;
        mf = 1;
      } else if (il == 0.5) {
        mR = kind == kSandyLoam ? 1.2 : kind == kLoam ? 1.1 : kind == kClay ? 1 : 0.7;
        mf = fillOrPeat ? 0.9 : 1;
      } else if (il <= 0) {
        mR = kind == kSandyLoam ? 0.9 : kind == kLoam ? 0.8 : 0.7;
        mf = 0.9;
      } else if (il < 0.5) {
        // A straight line in IL, from 0.9 at 0 to 1.2 at 0.5 for mR and from 0.9 to 1 for mf; IL
        // 0.3 gives 1.08 and 0.96.
        mR = 1.2 - 0.6 * (0.5 - il);
        mf = 1 - 0.2 * (0.5 - il);
      } else {
        // Above IL 0.5 the factors step down at once instead of following the line.
        mR = 0.7;
        mf = 0.9;
      }
      break;
    case kBored: {
      mR = 1;
      // mf for: sand, other granular, sandy loam and loam, clay, fill and peat.
      static constexpr double kMf[4][5] = {
          {0.8, 0.7, 0.8, 0.7, 0.6}, {0.9, 0.8, 0.9, 0.9, 0.8}, {0.7, 0.6, 0.7, 0.6, 0.6}, {1, 1, 1, 1, 1}};
      // An unknown sub-method must not reach the table, whose rows are sub-methods 1..4; mf then
      // keeps the caller's value.
      if (subMethod < 1 || subMethod > 4) break;
      // Picks the soil column: sub-method 2 in clay reads row 1, column 3, giving 0.9.
      const int column = sand ? 0 : granular ? 1 : kind <= kLoam ? 2 : kind == kClay ? 3 : 4;
      mf = kMf[subMethod - 1][column];
      break;
    }
    default: break;
  }
}

double PileArea(const Kieu_coc& p) {
  const double x = p.X, y = p.Y;
  switch (p.SectionType) {
    case 3: case 4: return kPi * x * x / 4;
    // X is the outer and Y the inner diameter; the hole is taken off, so a hollow pile bears at
    // its tip on the ring alone.
    case 5: case 6: return kPi * (x * x - y * y) / 4;
    case 7: case 8: return x * x - kPi * y * y / 4;
    default: return x * y;
  }
}

double PilePerimeter(const Kieu_coc& p) {
  // Only the outer face counts for friction, so the hole of a hollow section adds nothing.
  if (IsRound(p.SectionType)) return kPi * p.X;
  if (p.SectionType >= 7) return 4.0 * p.X;
  return 2.0 * (double(p.X) + p.Y);
}

double PileMaterialArea(const Kieu_coc& p) {
  if (p.SectionType >= 7) return double(p.X) * p.X - double(p.Y) * p.Y;
  return PileArea(p);
}

namespace {

// The static-penetration method's largest unit friction of a layer, in kPa
// (15 fill and peat, 35 other clays, gravel and loose sand, 80 medium-dense
// sand, 120 dense sand, boulders and cobbles); 0 for a sand without a
// density, which has no row.
double CptFrictionLimit(int kind, int group, int density) {
  if (group == kCohesive) return (kind == kFill || kind == kPeat) ? 15 : 35;
  if (kind <= 2) return 120;
  if (kind == 3) return 35;
  if (density == kDense) return 120;
  if (density == kMediumDense) return 80;
  if (density == kLoose) return 35;
  return 0;
}

constexpr double kKiloPascalsPerTonnePerSquareMetre = 9.80665;

}  // namespace

// alpha divides the cone reading into a friction. It depends on the soil, for sands also on
// density and reading, and for some of those on whether the pile is bored; the IL argument is not
// used.
double CptSideFriction(int kind, int group, int density, double, int method, double qc) {
  const bool bored = method == kBored;
  double alpha = 0;
  if (group == kCohesive) {
    alpha = (kind == kFill || kind == kPeat) ? 30 : 40;
  } else if (kind <= 2) {
    alpha = 60;
  } else if (kind == 3) {
    alpha = 100;
  } else if (density == kDense) {
    alpha = 150;
  } else if (density == kMediumDense) {
    // The bored pile's larger alpha, and so its smaller friction, applies only above 100; from 25
    // to 100 both methods take 100.
    alpha = qc < 25 ? 180 : qc <= 100 ? 100 : bored ? 180 : 100;
  } else if (density == kLoose) {
    alpha = qc < 25 ? 120 : bored ? 120 : 80;
  }
  // A sand without a density has no row: no friction is counted. The
  // friction qc / alpha never passes the method's limit for the layer.
  if (!(alpha > 0)) return 0;
  // The factor 10 turns kG/cm2 into T/m2, and the limit is brought from kPa to the same unit. In
  // clay qc = 20 gives 10 x 20 / 40 = 5, held to 35 / 9.80665 = 3.57.
  return std::min(10 * qc / alpha, CptFrictionLimit(kind, group, density) / kKiloPascalsPerTonnePerSquareMetre);
}

double CptTipResistance(int kind, int group, int density, double, int method, double qc) {
  const bool bored = method == kBored;
  // Stays 0 for a sand without a density, which then has no tip resistance, as it has no friction.
  double kc = 0;
  if (group == kCohesive) {
    const bool fillOrPeat = kind == kFill || kind == kPeat;
    if (fillOrPeat) kc = qc >= 20 ? 0.35 : bored ? 0.45 : 0.35;
    else kc = (qc < 20 || qc > 50) ? 0.35 : bored ? 0.45 : 0.35;
  } else if (kind <= 2) {
    kc = qc < 50 ? 0.2 : bored ? 0.2 : 0.4;
  } else if (kind == 3) {
    kc = qc < 50 ? 0.2 : bored ? 0.2 : 0.3;
  } else if (density == kDense) {
    kc = qc < 100 ? 0.3 : bored ? 0.3 : 0.4;
  } else if (density == kMediumDense) {
    // Only a pile that is not bored, with a reading from 25 to 100, takes 0.5.
    kc = (qc < 25 || qc > 100) ? 0.4 : bored ? 0.4 : 0.5;
  } else if (density == kLoose) {
    kc = qc < 25 ? 0.4 : bored ? 0.4 : 0.5;
  }
  // The layer's friction limit, read as kG/cm2, bounds the tip as it
  // always has: the tip is kept as that reading gives it and never raised.
  return 10 * std::min(kc * qc, CptFrictionLimit(kind, group, density));
}

// With N30 = 20 a pile that is not bored gets 2 x 20 / 10 = 4 at its side and 400 x 20 / 10 = 800
// at its tip; a bored one gets 2 and 240.
double SptSideFriction(int method, double n30) { return (method == kBored ? 1 : 2) * n30 / 10; }
double SptTipResistance(int method, double n30) { return (method == kBored ? 120 : 400) * n30 / 10; }

void CapacityByMaterial(KMongCoc& calc) {
  Kieu_coc& p = calc.Pile;
  const double as = p.BarCount * kPi * double(p.BarDiameter) * p.BarDiameter / 4;
  // The literal must stay a float: 0.3f is slightly above the double 0.3, so against the latter a
  // 0.3 pile would miss the reduction.
  const double phi = p.X <= 0.3f ? 0.85 : 1.0;
  double n = phi * p.Rn * PileMaterialArea(p) + p.Rsc * as;
  // Bored piles lose a further 15 % in compression; the tension below, carried by the bars alone,
  // is not reduced.
  if (p.Installation == kBored) n *= 0.85;
  p.MaterialCompression = static_cast<float>(n);
  p.MaterialTension = static_cast<float>(p.Rs * as);
}

// Steps down the pile in sub-layers, reading the tables at the middle of each. The results are
// zeroed first and CodeComputed is set only at the end, so after an early return ChooseCapacity
// leaves this method out.
void CapacityByCode(KMongCoc& calc) {
  Kieu_coc& p = calc.Pile;
  p.CodeCompression = 0;
  p.CodeUplift = 0;
  p.CodeComputed = false;
  calc.CodeSide.fill(0);
  calc.CodeTip.fill(0);
  const auto d = DivideLayersAlongPile(calc);
  if (!d) return;
  // Layers above the failing depth have already stored their shares; these are wiped so that no
  // partial result remains.
  auto fail = [&calc] {
    calc.CodeSide.fill(0);
    calc.CodeTip.fill(0);
  };
  const double a = PileArea(p), u = PilePerimeter(p);
  const double tip = PileTipDepth(p);
  // Part of the side friction counted against uplift: 0.8 for a tip at 4 m or deeper, else 0.6.
  const double gamma = tip >= 4 ? 0.8 : 0.6;

  // Negative friction: fill on top settling onto a peat layer.
  int kNeg = 0;
  const double fillH = calc.Layers[1].Thickness;
  // kNeg ends as the deepest peat layer thicker than 0.3 m along the pile, and each layer from the
  // head down to it gets the reduced or reversed friction. It stays 0, switching this off, when
  // the top layer is not fill.
  if (IsFill(calc.Layers[1])) {
    for (int f = d->HeadLayer; f <= d->TipLayer; ++f) {
      if (IsPeat(calc.Layers[f]) && calc.Layers[f].Thickness > 0.3f) kNeg = f;
    }
  }

  double mR = 1, mf = 1, qs = 0, qp = 0, z = p.HeadDepth;
  for (int f = d->HeadLayer; f <= d->TipLayer; ++f) {
    const CalcSoilLayer& l = calc.Layers[f];
    InstallationFactors(l.Group, l.Kind, p.Installation, l.IL, p.SubMethod, p.Y, mR, mf);
    const double h = d->SubLayerThickness(f);
    double side = 0;
    for (int s = 1; s <= d->SubLayerCount; ++s) {
      // Half a step to the middle of the sub-layer for the tables; the other half follows after
      // the friction is added.
      z += h / 2;
      std::optional<double> fi;
      if (l.Group == kGranular) {
        fi = SideFrictionGranular(l.Kind, z);
        // Dense soil is raised before any reversal, so a reversed friction is raised as well.
        if (fi && l.Density == kDense) *fi *= 1.3;
        if (fi && f <= kNeg) {
          // The thickness of the fill decides: above 5 m the friction turns fully against the
          // pile, from 2 to 5 m by 0.4, so 3.5 becomes -1.4, and under 2 m it stays as it is.
          if (fillH > 5) *fi = -*fi;
          else if (fillH >= 2) *fi *= -0.4;
        }
      } else {
        fi = SideFrictionCohesive(z, l.IL);
        if (fi && f <= kNeg) {
          // Under thin fill only the fill itself loses its friction; with 2 m or more, peat takes
          // a fixed -0.5 and other soil a share of its own value.
          if (fillH < 2) {
            if (f == 1 || IsFill(l)) *fi = 0;
          } else if (IsPeat(l)) {
            *fi = -0.5;
          } else {
            *fi *= fillH <= 5 ? -0.4 : -1;
          }
        }
      }
      if (!fi) return fail();  // told once; the method gives nothing
      // qs is summed without the safety factor and divided once after the loop, while the layer's
      // share is divided here; dividing qs here too would count the factor twice.
      qs += mf * *fi * u * h;
      side += mf * *fi * u * h / kCodeSafety;
      z += h / 2;
      if (f == d->TipLayer && s == d->SubLayerCount) {
        // At the tip itself, not at the sum of the half steps, which may
        // pass a tip at the tables' last row by a rounding.
        std::optional<double> q;
        if (l.Group == kGranular) {
          q = TipResistanceGranular(l.Kind, tip);
          // Density raises the tip resistance by 1.6 up to a ceiling: 750 becomes 1200, but 1340
          // would give 2144 and is held to 2000.
          if (q && l.Density == kDense) q = std::min(1.6 * *q, 2000.0);
        } else {
          q = TipResistanceCohesive(tip, l.IL);
        }
        if (!q) return fail();
        // mR is that of the tip layer, set at the start of this pass of the loop.
        qp = mR * *q * a;
        calc.CodeTip[f] = static_cast<float>(qp / kCodeSafety);
      }
    }
    calc.CodeSide[f] = static_cast<float>(side);
  }
  qs /= kCodeSafety;
  qp /= kCodeSafety;
  p.CodeCompression = static_cast<float>(ByWorkingType(p.WorkingType, qs, qp));
  // Taken from the friction whatever the working type, and it can be zero or negative where
  // reversed friction prevails; ChooseCapacity reports that as SoilCannotHold.
  p.CodeUplift = static_cast<float>(gamma * qs);
  p.CodeComputed = true;
}

void CapacityByCpt(KMongCoc& calc) {
  const int method = calc.Pile.Installation;
  calc.CptCapacity = static_cast<float>(FieldTestCapacity(
      calc, calc.CptSide, calc.CptTip,
      [&](const CalcSoilLayer& l) { return CptSideFriction(l.Kind, l.Group, l.Density, l.IL, method, l.Qc); },
      [&](const CalcSoilLayer& l) { return CptTipResistance(l.Kind, l.Group, l.Density, l.IL, method, l.Qc); }));
}

void CapacityBySpt(KMongCoc& calc) {
  const int method = calc.Pile.Installation;
  calc.SptCapacity = static_cast<float>(
      FieldTestCapacity(calc, calc.SptSide, calc.SptTip, [&](const CalcSoilLayer& l) { return SptSideFriction(method, l.N30); },
                        [&](const CalcSoilLayer& l) { return SptTipResistance(method, l.N30); }));
}

// Takes the smallest of the capacities that exist. The code result is admitted by its flag and not
// by its size, so a zero or negative one still governs, while a CPT capacity of 0 means that there
// is none and is passed over.
ChosenCapacity ChooseCapacity(const KMongCoc& calc) {
  const Kieu_coc& p = calc.Pile;
  ChosenCapacity c;
  c.Compression = p.MaterialCompression;
  if (p.CodeComputed) c.Compression = std::min<double>(c.Compression, p.CodeCompression);
  if (calc.CptCapacity > 0) c.Compression = std::min<double>(c.Compression, calc.CptCapacity);
  c.Tension = p.MaterialTension;
  if (p.CodeComputed) c.Tension = std::min<double>(c.Tension, p.CodeUplift);
  // Written as a negation so that a NaN counts as not holding too.
  c.SoilCannotHold = p.CodeComputed && !(p.CodeCompression > 0 && p.CodeUplift > 0);
  return c;
}

void RunPileCapacity(KMongCoc& calc) {
  // The material capacity needs no soil, so it is worked out even for a pile without layers.
  CapacityByMaterial(calc);
  if (calc.LayerCount() < 1) {
    // Results of an earlier profile must not stand for this one.
    calc.Pile.CodeCompression = calc.Pile.CodeUplift = 0;
    calc.Pile.CodeComputed = false;
    calc.CptCapacity = calc.SptCapacity = 0;
    for (auto* shares : {&calc.CodeSide, &calc.CodeTip, &calc.CptSide, &calc.CptTip, &calc.SptSide, &calc.SptTip})
      shares->fill(0);
    calc.HeadLayer = calc.TipLayer = 0;
    ShowNotice(kPileWithoutSoil);
    return;
  }
  // Each method divides the layers for itself and writes only its own results, so none depends on
  // another having run.
  CapacityByCode(calc);
  CapacityByCpt(calc);
  CapacityBySpt(calc);
}

}  // namespace zeb
