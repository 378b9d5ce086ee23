#pragma once

// The pressure under a rectangular base that cannot pull: where the linear
// pressure would fall below zero, that part of the base lifts and the rest
// carries the load alone, its pressure still planar and zero on the line
// where contact ends.
//
// Lengths and forces in any consistent units; the base lx by ly centred on
// the origin.

#include "core/foundation_records.h"

namespace zeb {

// The least share of the base that must stay in contact: a load leaning
// one way may stand at most a third of the width from the centre, beyond
// which a footing needs more than its own base to stand.
inline constexpr double kLeastContactShare = 0.5;

struct BaseContact {
  bool Holds = false;     // the load presses the base and its resultant lies within it
  double Share = 0;       // the share of the base in contact, 0..1
  double MaxPressure = 0; // the largest pressure, at a corner in contact
  // The pressure plane over the contact: p = P0 + Gx x + Gy y where positive.
  double P0 = 0, Gx = 0, Gy = 0;
};

// The pressure of the load n (> 0, down) whose moments about the base's
// centre are mx = Sum p y dA and my = Sum p x dA, the part of the base that
// lifts left out. Found by clipping the base to the part of positive
// pressure and solving the plane on it again until the part no longer
// changes; the integrals over the clipped polygon are exact. Holds is false
// for n not positive, a resultant outside the base, or no settled contact.
BaseContact ContactPressure(double n, double mx, double my, double lx, double ly);

// What the contact pressure c puts on the part x0..x1 by y0..y1 of the
// base, nothing where the base lifts: the load Sum p dA and its first
// moments SumX = Sum p x dA, SumY = Sum p y dA (about the base's centre).
// Exact over the part in contact; an empty part, or a pressure that does
// not hold, puts nothing.
struct ContactLoad {
  double Load = 0, SumX = 0, SumY = 0;
};
ContactLoad ContactLoadWithin(const BaseContact& c, double x0, double x1, double y0, double y1);

// The same under reaction row k (1..12) of foundation f on a base lx by ly:
// the load FZ + extraN, the moments of ColumnMomentsOnBase at `lever`.
BaseContact RowContact(const KMong& f, int k, double lx, double ly, double lever, double extraN);
// RowContact on each of the FootingLevers of f at `height` (soil.h): a
// footing taller than its depth is judged on every one, the worse
// governing.
std::vector<BaseContact> RowContacts(const KMong& f, int k, double lx, double ly, double height, double extraN);
// The same under each of `weights` (FootingWeights, soil.h) in turn.
std::vector<BaseContact> RowContacts(const KMong& f, int k, double lx, double ly, double height,
                                     const std::vector<double>& weights);

}  // namespace zeb
