#pragma once

// The bars of a prepared plane frame: the main bar rows, stirrup zones and
// side bars of every continuous beam, the main bar rows and tie zones of
// every column stack, and the schedule marks that give equal bars one
// number. Positions and lengths in the model length unit (beams from
// FrameOriginX, columns from FrameOriginZ); bar diameters cm, stirrup and
// tie diameters mm, spacings cm; a zone holds StirrupsInZone stirrups or ties
// (core/drawing_limits.h). Tables 1-based, entry 0 unused.

#include <cstdint>
#include <vector>

#include "core/model.h"

namespace zeb {

// The cover of a beam's main bars (cm) from the beam depth (cm) and the
// largest main bar diameter d (cm): the first of 2.0, 2.5, 3.0, 3.5 not
// below d, else d; a beam under 15 cm deep starts the steps at 1.5 (d < 1.5).
double BeamBarCover(double depthCm, double diameterCm);

// The spacing (cm) at which closed two-leg stirrups or ties of `diameter`
// mm give a station the shear steel its design asks: its designed spacing
// (cm), closer by the ratio of the area of its own legs (the element's
// StirrupLegs of its StirrupDiameter) to that of two of `diameter`, never
// wider than designed. 0 where the station has no designed spacing.
double TwoLegSpacing(const Kpt& k, float spacing, float diameter);

// Rebuilds MainBars, StirrupZones and ConstructiveBars of every beam from its
// spans: through bars over the whole beam (span 1's corner bars, hooked
// H - 2c into the end columns that hold it), the extra top bars over each end
// and support, the extra bottom bars of each span; three stirrup zones per
// span with a column at both ends (a quarter of the clear span in whole cm at
// 10 cm, the middle at 20 cm) and one over a cantilever's clear length (10
// cm), each at its stations' designed spacing where that is closer
// (TwoLegSpacing, down to whole 5 mm): the stations inside the zone, with
// the one beyond an end at a support, or the nearest on both sides where
// none stands inside; one row of side bars when span 1's bottom choice asks
// for them. A shape-2 row holds its bend in StartHook, except the
// top bars over a right end column, which hold it in EndHook. A beam without
// spans gets no rows. Reads the model's LengthUnit and FrameOriginX only.
void LayOutBeamMainBars(const Model& model, std::vector<KDamlt>& beams);

// Rebuilds MainBars and TieZones of every stack from its segments: per
// segment one row of its main bars (a second for the bars a choice puts in a
// second row), lapped 30 diameters into the segment above except on the top
// segment of a stack of more than one; three tie zones (a quarter of the
// storey at 10 cm, the middle half at 20 cm, each at the segment's tie
// spacing where that is closer, down to whole 5 mm) inside a 2 cm cover. Segments
// neither rectangular nor round get neither, and the stacks holding them are
// named in one notice, which says that the frame drawing will not draw them.
// Reads the model's LengthUnit and FrameOriginZ only.
void LayOutColumnBars(const Model& model, std::vector<KCot>& stacks);

// Gives every beam bar row, side bar row and stirrup zone its schedule mark,
// from 1: rows describing the same bar share the mark of the first of them
// (lengths within 1 % of the later row, the same diameter, shape and hooks;
// stirrups of the same size, diameter and kind). markCount ends as the last
// mark given; marks are not limited to 255.
void NumberBeamBars(std::vector<KDamlt>& beams, std::uint32_t& markCount);

// Continues the marks from markCount over the column bar rows (lengths
// within 1 %, the same shape and diameter) and tie zones (the same diameter,
// kind and size), then orders each stack's main bars: the first row bottom to
// top, then the second row by level.
void NumberColumnBars(std::vector<KCot>& stacks, std::uint32_t& markCount);

}  // namespace zeb
