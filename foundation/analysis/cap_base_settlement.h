#pragma once

// The settlement of a point of the base of a pile cap or pad footing: the
// compressible zone under the base by summation of 0.2 m sublayers down to
// where the added stress falls to a fifth of the overburden, the modulus
// averaged over that zone, and the elastic displacement from the forces of
// all base springs, each spread over its tributary rectangle of the mesh.
// Law (corner of an a x b rectangle under q, depth z, R = |(a, b, z)|):
// w = (1 + nu) q / (2 pi E) [ z t + 2 (1 - nu) (b ln((a + R)/|(b, z)|)
//                             + a ln((b + R)/|(a, z)|) - z t) ], t = atan(ab/(zR)),
// the integral of Boussinesq's P (1 + nu)/(2 pi E) (z^2/R^3 + 2(1 - nu)/R).
// Forces in T, lengths in m, E0 in T/m2. Lists 1-based, entry 0 unused.

#include <optional>

#include "core/foundation_records.h"

namespace zeb {

// Vertical displacement at depth z under the corner of an a x b rectangle
// loaded by q, in a soil of Poisson's ratio nu and modulus e. a and b may
// be negative: the displacement changes sign with either. A side of 0 drops
// the logarithmic term that it multiplies.
double CornerDisplacement(double nu, double e, double z, double a, double b, double q);

// Displacement at (x, y) (from the cap centre), depth z, from the vertical
// force in slot `slot` of base spring `row` of f spread uniformly over the
// spring's tributary rectangle: halfway to the neighbouring mesh lines, or
// to its own line at the mesh's edge. 0 for a rectangle without area.
double TributaryLoadDisplacement(const KMong& f, std::size_t row, int slot, double nu, double e, double z,
                                 double x, double y);

// The displacement that one tonne on base spring `row`, spread as
// TributaryLoadDisplacement spreads its force, gives at (x, y), depth z.
double TributaryUnitDisplacement(const KMong& f, std::size_t row, double nu, double e, double z, double x,
                                 double y);

// Poisson's ratio of the compressible zone.
inline constexpr double kZoneNu = 0.35;

// The modulus averaged over the compressible zone that CapBaseSettlement
// takes for the point (x, y) under pressure p (the same arguments); sets
// f.ShaftTopLayer. Nothing, with the same message, where it has none.
std::optional<double> CompressibleZoneModulus(int slot, KMong& f, const Kmkcl& soil, double p, double x, double y,
                                              double d, double by, double lx);

// Settlement (m) of the base point (x, y) (from the cap centre) of f, a base
// lx by by at depth d below the ground, under slot `slot`. The pressure at
// the point is p, or, when |p| <= 1e-4, the base pressure of the slot (the
// cap with its backfill at 2 T/m3 over f.Depth, divided by 1.15, lever
// SlotLever); the overburden of the soil above the base is deducted
// for the depth of the zone. The zone takes Poisson's ratio 0.35. Sets
// f.ShaftTopLayer to the layer holding the base. No settlement, with the
// message "Không đủ lớp đất dưới đáy móng để tính lún.", when the base lies
// below every layer or the zone has no thickness or stiffness to average.
std::optional<double> CapBaseSettlement(int slot, KMong& f, const Kmkcl& soil, double p, double x, double y,
                                        double d, double by, double lx);

}  // namespace zeb
