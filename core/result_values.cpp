/*
 * Looks up shell results by number and turns steel areas into bar spacings through one helper,
 * which the plate and wall functions call with their own area and width.
 */
#include "core/result_values.h"

#include <array>
#include <numbers>

namespace zeb {

float ShellResultValue(const ShellCornerResult& r, int value) {
  // The order here is the numbering: value n reads entry n - 1, so the unused fields must keep
  // their places.
  const std::array<float, 20> fields{r.AsBot1,     r.AsTop1,     r.Unused3,    r.Unused4,    r.RatioBot1,
                                     r.RatioTop1,  r.AsBot2,     r.AsTop2,     r.Unused9,    r.Unused10,
                                     r.RatioBot2,  r.RatioTop2,  r.MomentBot1, r.MomentTop1, r.MomentBot2,
                                     r.MomentTop2, r.AxialBot,   r.AxialTop,   r.AsLimShell, r.AlphaMShell};
  if (value < 1 || value > 20) return 0;
  return fields[static_cast<std::size_t>(value - 1)];
}

namespace {

// Bars of diameter d (mm) that carry `area` cm2 over `widthMm`, spaced at
// most 200 mm.
std::optional<double> BarSpacingOver(double area, double diameter, double widthMm) {
  // The negated test refuses NaN as well as zero and negative sizes.
  if (!(diameter > 0) || !(widthMm > 0)) return std::nullopt;
  constexpr double kWidest = 200;
  if (!(area > 0)) return kWidest;
  // Area of one bar in cm2: pi d^2 / 4 in mm2, divided by 100.
  const double bar = std::numbers::pi * diameter * diameter / 400;
  // The bar count stays fractional: 10 cm2 of 10 mm bars over 1000 mm needs 12.73 bars, so 78.5
  // mm.
  const double spacing = widthMm / (area / bar);
  return spacing > kWidest ? kWidest : spacing;
}

}  // namespace

std::optional<double> PlateBarSpacing(double area, double diameter) { return BarSpacingOver(area, diameter, 1000); }

std::optional<double> WallFaceBarSpacing(double area, double diameter, double lengthMm) {
  return BarSpacingOver(area / 2, diameter, lengthMm);
}

}  // namespace zeb
