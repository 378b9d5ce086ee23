#pragma once

// A tapered I worked by hand for the reader tests: its plates' section
// modulus and the cases whose end stations must be no stronger than their
// plates, whichever reader keeps the section.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/model_records.h"

namespace zeb::tapered_test {

// The smaller elastic section modulus about the major axis of an I of plates
// h, top flange bt x tt, bottom flange bb x tb, web tw: centroid and second
// moment summed plate by plate.
inline double HandMinorFibreModulus(double h, double bt, double tt, double bb, double tb, double tw) {
  const double hw = h - tt - tb;
  const double a[] = {bt * tt, hw * tw, bb * tb};
  const double y[] = {h - tt / 2, tb + hw / 2, tb / 2};
  const double i0[] = {bt * tt * tt * tt / 12, tw * hw * hw * hw / 12, bb * tb * tb * tb / 12};
  const double area = a[0] + a[1] + a[2];
  const double yc = (a[0] * y[0] + a[1] * y[1] + a[2] * y[2]) / area;
  double ix = 0;
  for (int k = 0; k < 3; ++k) ix += i0[k] + a[k] * (y[k] - yc) * (y[k] - yc);
  return ix / std::max(yc, h - yc);
}

// The plates a tapered I's stations are checked with: each station between
// the ends holds plates at least as thick and wide as the thinner end's, so
// the bending stress M / W found with the record's plates at the end
// station is never below the true end section's.
struct TaperCase {
  const char* what;
  double start[6], end[6];  // h, bt, tt, tw, bb, tb (m)
};
inline const TaperCase kTaperCases[] = {
    {"flanges narrow toward the end", {0.5, 0.25, 0.012, 0.008, 0.25, 0.012}, {0.3, 0.15, 0.010, 0.008, 0.15, 0.010}},
    {"web thins toward the end", {0.5, 0.2, 0.012, 0.010, 0.2, 0.012}, {0.3, 0.2, 0.012, 0.006, 0.2, 0.012}},
    {"end of unequal flanges", {0.5, 0.25, 0.012, 0.008, 0.25, 0.012}, {0.5, 0.25, 0.012, 0.008, 0.15, 0.010}},
    {"plates grow toward the end", {0.3, 0.15, 0.010, 0.008, 0.15, 0.010}, {0.5, 0.25, 0.012, 0.008, 0.25, 0.012}},
};

inline void ExpectEndStationNoStrongerThanItsPlates(const KSection& k, const double* end, const char* what) {
  const double real = HandMinorFibreModulus(end[0], end[1], end[2], end[4], end[5], end[3]);
  const double kept = HandMinorFibreModulus(k.Depth, k.TopFlangeWidth, k.TopFlangeThickness, k.BottomFlangeWidth,
                                            k.BottomFlangeThickness, k.Width);
  // M 10 T.m at the end station: the stress the check would find is at least
  // the plates' own.
  EXPECT_GE(10 / kept, 10 / real * (1 - 1e-5)) << what;
  EXPECT_LE(k.WebThicknessC, end[3] + 1e-7) << what;
  EXPECT_LE(k.FlangeThicknessC, std::max(end[2], end[5]) + 1e-7) << what;
}

}  // namespace zeb::tapered_test
