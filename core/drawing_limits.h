#pragma once

// What the drawing programs can draw, for every number they read from the
// hand-over files and that the member editors let through: counts of
// members, rows, bars and marks (far beyond any drawing, and safe from
// overflow when counts are added); bar and tie diameters (mm); stirrup and
// tie spacings (mm).

namespace zeb {

inline constexpr int kMaxDrawnCount = 1000000;
inline constexpr int kMinDrawnDiameter = 1;
inline constexpr int kMaxDrawnDiameter = 100;
inline constexpr int kMaxDrawnSpacing = 1000;

}  // namespace zeb
