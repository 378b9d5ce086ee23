#pragma once

// One rectangular pad footing of the pile and footing calculator, checked at
// a given size or sized in design mode: edge pressures of each load case
// p = N/A +- |Qx h + My|/Wx +- |Qy h + Mx|/Wy (the worst and the least
// corner, whatever the signs), the standard resistance R and
// the allowable pressure Rgh of the base layer, punching, bottom steel
// F = p B (L - b)^2 / 8 / (0.9 h0 Ra), p the largest corner pressure of the
// design rows (pmax nc) or R when larger, h0 = h less the default CoverA1 of a
// footing of the model, and the settlement by summation of 0.2 m sub-layers
// under the centre (SumSettlement). Tonnes and metres (stresses T/m2);
// depths from the ground surface. Layers and load cases 1-based.

#include <string>

#include "foundation/pile_calculator.h"
#include "foundation/soil.h"

namespace zeb {

// Bounds of the design search: a footing wider than this, or a height
// above this, is not looked for; the footing is then marked failing.
inline constexpr double kMaxFootingWidth = 50;   // m
inline constexpr double kMaxFootingHeight = 10;  // m

// A, Wx, Wy, sigma bt0 = 2 Df, the base layer (the first whose bottom is at
// or below Df; the last when the base lies below the profile, which is taken
// to go on downwards), the overburden sigma bt at the base, the normative
// rows and pmax, pmin, pavg of every load case, with the height h as lever of
// the shears.
void FootingPressures(KMongCoc& calc);

// R of the base layer for the smaller side of the footing at Df (0 without
// layers).
void FootingSoilResistance(KMongCoc& calc);

// Nc, Nq, Ngamma for phi in degrees (the foundation design's table).
TerzaghiFactorSet FootingTerzaghiFactors(double phi);

// Rgh of the base layer for the width Bx at Df (0 without layers).
void FootingBearingPressure(KMongCoc& calc);

// How a load case lifts the footing at its size: a pull (N <= 0), a
// resultant outside the base (|Qx h + My| / N > Bx/2 or |Qy h + Mx| / N >
// By/2), a corner lifting (pmin < 0), or not at all. The base cannot pull,
// so none of these is a footing: where a corner lifts the linear pmax
// understates the true pressure.
enum class FootingLift { None, Uplift, Overturns, CornerLifts };
FootingLift FootingLiftOf(const KMongCoc& calc, int i);
std::string FootingLiftText(int i, FootingLift lift);

// Pct = 2 (bc + hc + h) h Rk.
void PunchingResistance(KMongCoc& calc);

// The stress under the centre of a Bx by By base at depth z below it, as a
// fraction of the pressure on the base: 1 at z = 0.
double FootingCentreStressFactor(double bx, double by, double z);

// Settlement and active zone of every load case, and the largest and
// smallest settlement. The net pressure pavg - sigma bt spreads under the
// centre (SumSettlement): the sub-layers start at the base in the base
// layer, each layer at its true depth below the base, and stop where the
// stress falls to a fifth of the overburden (starting at 2 Df). A net
// pressure that is not positive settles nothing.
void FootingSettlement(KMongCoc& calc);

// The whole run: in design mode the size search (Bx from 0.25 m in steps of
// 0.05 m, By = ratio Bx, until 1.2 R >= pmax, pavg <= Rgh and no corner lifts
// (pmin >= 0) for every case; a case that pulls (N <= 0) is told and no size
// is looked for,
// the height as the lever of the shears), the height (0.3 Bx when not given,
// raised by 0.01 m until punching passes: Nz - (bc + 2h)(hc + 2h) p <= Pct
// with p = Nz / (Bx By), at most R; a raised height sizes the footing
// again with it as the lever until size and height pass together) and the
// steel (none when h0 is not positive); in check mode the pressures and
// resistances at the given size (the steel stays as it was). Then the
// settlement. Sets SizeFailed when a bound was reached. A check tells
// every case that lifts the footing (FootingLiftText). Without soil layers
// only what needs no soil is computed, the base pressures of a check, and
// kFootingWithoutSoil is shown: a design has nothing to size the footing
// against.
inline constexpr const char* kFootingWithoutSoil =
    "Chưa có lớp đất nào: chỉ tính được áp lực đáy móng khi kiểm tra; áp lực tiêu chuẩn, áp lực cho phép, kích "
    "thước thiết kế và độ lún cần các lớp đất.";
void RunFooting(KMongCoc& calc);

}  // namespace zeb
