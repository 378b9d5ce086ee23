#pragma once

// One rectangular slab panel carried on its four edges under a uniform load
// q: the span moment of the strips in each direction and the moment at each
// edge from a table of moment coefficients (M = coefficient × q L1 L2), then
// the steel of a strip 100 cm wide for each moment.
//
// Lengths and the load are in the units the panel was entered in; the
// moments come out per unit width in those units (force × length / length).

#include <array>

#include "core/calculator_record.h"
#include "design/rc/beam_sections.h"

namespace zeb {

// Edge conditions of the panel, as the edge codes hold them.
enum SlabEdge : std::uint8_t { kEdgeFixed = 1, kEdgeHinged = 2, kEdgeFree = 3 };

// The six coefficient columns of a scheme at one side ratio r = L2/L1
// (L1 the shorter side): [0] α1, span of the strips spanning L1; [1] α2,
// span of the strips spanning L2; [2] β1, at a fixed edge of length L1;
// [3] β2, at a fixed edge of length L2; [4] unused; [5] the moment at the
// fixed long edge of scheme 10. Columns a scheme does not use are 0.
using SlabCoefficients = std::array<double, 6>;

// The coefficients of scheme 1..11, interpolated linearly between the rows
// around r. Below the first row the first row holds, above the last row the
// last. All zero for an unknown scheme.
SlabCoefficients LookupSlabPanelCoefficients(int scheme, double r);

// Reads the sides, edge codes and load of `panel` and writes its six moments
// (edges 1-2, 2-3, 3-4, 4-1, spans along 1-2 and along 2-3) and the
// scheme-found flag. An edge combination with no known scheme, or a side
// that is not positive, leaves every moment 0 and the flag 0.
void ComputeSlabPanelMoments(SlabPanelRecord& panel);

// Steel of a 100 cm strip for the moment M (per unit width, any sign) of a
// slab h thick with its bars `cover` from the face: area in cm2 and spacing
// in mm of bars of `barDiameter` mm, rounded down to whole cm (SlabBarSpacing)
// and at most 200 mm.
// The choice's main group is also taken as the stirrup group. A slab too
// thin for the moment, a cover that leaves no depth or unknown materials
// give area and spacing 0.
struct SlabStripSteel {
  float area = 0;     // cm2 per 100 cm
  float spacing = 0;  // mm
};

SlabStripSteel DesignSlabStrip5574(const RcMaterialsChoice& choice, double h, double cover, int barDiameter,
                                   double minRatioPercent, double M);
SlabStripSteel DesignSlabStrip356(const RcMaterialsChoice& choice, double h, double cover, int barDiameter,
                                  double minRatioPercent, double M);

// A slab strip takes no compression steel: where alpha_m = M / (Rn b h0^2)
// exceeds A0 = alpha0 (1 - alpha0/2) the slab is too thin for the moment.
// The one rule of the panel calculator and of the slab shells.
inline bool SlabStripTooThin(double alphaM, double A0) { return alphaM > A0; }

// Both faces of a slab strip b wide bent by M, each at least its minimum,
// as a rectangle (DesignRectBeamSteel) without compression steel: a slab
// too thin for M (SlabStripTooThin) gives kSectionTooSmall with both areas
// 0, its alphaM and limit areas still reported.
BeamSteel DesignSlabStripSteel(ConcreteStandard standard, const RcMaterialsChoice& choice, const RectSection& strip,
                               double M, double minBottom, double minTop);
inline BeamSteel DesignSlabStripSteel5574(const RcMaterialsChoice& c, const RectSection& strip, double M,
                                          double minBottom, double minTop) {
  return DesignSlabStripSteel(ConcreteStandard::k5574, c, strip, M, minBottom, minTop);
}

// The largest bar spacing a slab strip is given (mm).
inline constexpr float kSlabMaxSpacing = 200;

// The spacing (mm) of bars `diameterMm` across that give a strip at least
// `areaPerMetre` cm2 a metre: 1000 a / A rounded down to a whole `stepMm`
// (rounding up would print bars that give less than the area beside them),
// at most kSlabMaxSpacing. 0 without an area or a diameter, or when not
// even one step apart carries the area.
double SlabBarSpacing(double areaPerMetre, double diameterMm, double stepMm);

}  // namespace zeb
