#include "foundation/analysis/cap_base_settlement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/notice.h"
#include "foundation/analysis/foundation_model.h"
#include "foundation/soil.h"

namespace zeb {

namespace {


constexpr double kPi = std::numbers::pi;
constexpr double kSubLayer = 0.2;       // m
constexpr int kMaxSubLayers = 500;      // per layer
constexpr double kBlockWeight = 2.0;    // cap with backfill, T/m3
constexpr double kNoPressure = 1e-4;    // T/m2: a given pressure this small means none

// The extent of a tributary rectangle along one axis around line i of
// `lines`: halfway to each neighbour, or the line itself at the edge.
struct Extent {
  double low, high;
};

Extent TributaryExtent(const std::vector<float>& lines, std::size_t i, bool low_side) {
  Extent e{lines[i], lines[i]};
  if (low_side && i >= 2) e.low = (double(lines[i - 1]) + lines[i]) / 2;
  if (i + 1 < lines.size()) e.high = (double(lines[i]) + lines[i + 1]) / 2;
  return e;
}

}  // namespace

double CornerDisplacement(double nu, double e, double z, double a, double b, double q) {
  const double r = std::sqrt(a * a + b * b + z * z);
  const double t = z * r != 0 ? std::atan(a * b / (z * r)) : kPi / 2;
  // The logarithmic terms come from the 2(1 - nu)/R part of the point
  // load's displacement and carry its factor, as the z t term does.
  double logs = 0;
  if (b != 0) logs += b * (std::log(a + r) - std::log(std::sqrt(b * b + z * z)));
  if (a != 0) logs += a * (std::log(b + r) - std::log(std::sqrt(a * a + z * z)));
  const double v = z * t + 2 * (1 - nu) * (logs - z * t);
  return (1 + nu) * q / (2 * kPi * e) * v;
}

double TributaryUnitDisplacement(const KMong& f, std::size_t row, double nu, double e, double z, double x,
                                 double y) {
  const KDKbien& spring = f.BaseSprings[row];
  const std::size_t ix = spring.GridX, iy = spring.GridY;
  const Extent ex = TributaryExtent(f.MeshX, ix, f.MeshX[ix] + f.PlanSizeX / 2 >= 0);
  const Extent ey = TributaryExtent(f.MeshY, iy, true);
  const double wx = ex.high - ex.low, wy = ey.high - ey.low;
  if (wx == 0 || wy == 0) return 0;
  const double q = 1 / wx / wy;
  const double a1 = ex.low - x, a2 = ex.high - x, b1 = ey.low - y, b2 = ey.high - y;
  auto c = [&](double s, double t) { return CornerDisplacement(nu, e, z, s, t, q); };
  return c(b1, a1) - c(b1, a2) - c(b2, a1) + c(b2, a2);
}

double TributaryLoadDisplacement(const KMong& f, std::size_t row, int slot, double nu, double e, double z,
                                 double x, double y) {
  const KDKbien& spring = f.BaseSprings[row];
  const double force =
      std::size_t(slot) < spring.SpringForces.size() && slot >= 1 ? spring.SpringForces[slot][2] : 0.0;
  return force * TributaryUnitDisplacement(f, row, nu, e, z, x, y);
}

std::optional<double> CompressibleZoneModulus(int slot, KMong& f, const Kmkcl& soil, double p, double x, double y,
                                              double d, double by, double lx) {
  const std::size_t layers = soil.LayerCount();
  // The layer holding the base, and the weight of the soil above the base.
  std::size_t base = 1;
  double depth = 0, overburden_soil = 0;
  for (; base <= layers; ++base) {
    const KSoilLayer& layer = soil.Layers[base];
    if (depth + layer.Thickness >= d) {
      overburden_soil += layer.UnitWeight * (d - depth);
      break;
    }
    depth += layer.Thickness;
    overburden_soil += double(layer.UnitWeight) * layer.Thickness;
  }
  f.ShaftTopLayer = static_cast<std::uint16_t>(base);

  if (std::fabs(p) <= kNoPressure) {
    const double w = CapAndFillWeight(f, FoundationUnits{});
    p = BasePressureAt(f, slot, lx, by, SlotLever(f, slot), w, x, y, 1.15);
  }
  const double pnet = p - overburden_soil;

  // The compressible zone, layer by layer from the base; the zone's
  // thickness and modulus are summed as it grows.
  double sigma = kBlockWeight * d, z = 0, zb = 0, thickness = 0, modulus = 0;
  bool closed = false;
  for (std::size_t i = base; i <= layers && !closed; ++i) {
    const KSoilLayer& layer = soil.Layers[i];
    // Layer bottoms count the whole base layer below the base, as the
    // design's settlement does.
    zb += layer.Thickness;
    for (int n = 0; n < kMaxSubLayers && !closed && z < zb; ++n) {
      const double step = std::min(kSubLayer, zb - z);
      z += step;
      sigma += layer.UnitWeight * step;
      const double sz = CentreStressFactor(1, lx, by, z) * pnet;
      thickness += step;
      modulus += step * layer.Modulus;
      closed = 0.2 * sigma >= sz;
    }
  }
  if (!(thickness > 0) || !(modulus > 0)) {
    ShowNotice("Không đủ lớp đất dưới đáy móng để tính lún.");
    return std::nullopt;
  }
  return modulus / thickness;
}

std::optional<double> CapBaseSettlement(int slot, KMong& f, const Kmkcl& soil, double p, double x, double y,
                                        double d, double by, double lx) {
  const std::optional<double> zone = CompressibleZoneModulus(slot, f, soil, p, x, y, d, by, lx);
  if (!zone) return std::nullopt;
  const double e = *zone;
  double total = 0;
  for (std::size_t j = 1; j <= f.BaseSpringCount(); ++j)
    total += TributaryLoadDisplacement(f, j, slot, kZoneNu, e, 0, x, y);
  return total;
}

}  // namespace zeb
