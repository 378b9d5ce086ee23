#pragma once

// What the drawing programs can draw, for every number they read from the
// hand-over files and that the member editors let through: counts of
// members, rows and marks (far beyond any drawing, and safe from overflow
// when counts are added); bar and tie diameters (mm); stirrup and tie
// spacings (mm); coordinates and levels of a frame or member from its origin,
// section sizes, support widths and offsets (m); and the bars one row of a
// member can hold.

#include <algorithm>
#include <cmath>

namespace zeb {

inline constexpr int kMaxDrawnCount = 1000000;
inline constexpr int kMinDrawnDiameter = 1;
inline constexpr int kMaxDrawnDiameter = 100;
inline constexpr int kMinDrawnSpacing = 1;
inline constexpr int kMaxDrawnSpacing = 1000;
inline constexpr double kMaxDrawnCoordinate = 1000;
inline constexpr double kMinDrawnSize = 0.001;
inline constexpr double kMaxDrawnSize = 10;
// The bars of one mark in a whole frame: the schedule's count field is 16-bit.
inline constexpr int kMaxScheduleCount = 65535;

// The most bars of `diameter` mm that one row of a member of `width` ×
// `depth` m can hold: each bar takes at least the square of its diameter
// out of the section, so a 0.22 × 0.5 beam holds at most 429 bars of 16 mm
// (0.11 m² / 0.000256 m²). Far more than any layout, and far less than a
// count nobody could build.
inline int MaxBarsInSection(double width, double depth, int diameter) {
  const double d = diameter / 1000.0;
  return diameter <= 0 ? 0 : static_cast<int>(std::floor(width * depth / (d * d) + 1e-9));
}

// The stirrups or ties of a zone `length` long at `spacing` (one unit for
// both): one at each end and none farther apart than the spacing, L/s + 1
// with L/s taken up to the next whole number; a quotient a hair over a whole
// number (single-precision ends, the model's length unit) counts as that
// number. 0 for a zone of no length or no spacing. The schedules and the
// sheets' notes count every zone by this one rule.
inline int StirrupsInZone(double length, double spacing) {
  if (!(length > 0) || !(spacing > 0)) return 0;
  const double q = std::min(length / spacing, double{kMaxDrawnCount});
  return static_cast<int>(std::ceil(std::round(q * 1e4) / 1e4)) + 1;
}

}  // namespace zeb
