#pragma once

// Bar selection: turns a required area of longitudinal steel into real bars
// (how many of which diameters, in one or two layers, with what clear
// spacing). Diameter indexes count in BarDiameters/BarAreas (core/model.h,
// 1..15 = 6..40 mm). Lengths are given in the caller's length unit (1 m, 2 cm,
// 3 mm) and worked in cm; areas are cm2, spacings cm. Candidate tables are
// 1-based (entry 0 unused), best first.
//
// Arrangement kinds (BarLayout::Kind; D1..D3 the diameters of groups 1..3):
//   1  Count1 x D1, one layer
//   2  D1 at the corners, Count2 x D2 between, one layer
//   3  D1 at the corners, Count3 x D3 between, one layer
//   4  D1 at the corners, D3 next to them, D2 in the middle, one layer
//   5  as 3 in two layers: D1 in the first, D3 in the second
//   6  as 4 in two layers: D1 and D2 in the first, D3 in the second
//   7  D2 split between two layers (shown by the bar choice window only)
// A record carries only the groups of its kind; the others are 0.

#include <vector>

#include "core/model_records.h"

namespace zeb {

// The factor from a length unit (1 m, 2 cm, 3 mm) to cm.
double LengthToCmFactor(int lengthUnit);

// The outcome of one selection: the chosen layout (Kind 0 when nothing fits)
// and the candidates it was chosen from.
struct BarSelection {
  BarLayout Result;
  std::vector<BarLayout> Candidates{BarLayout{}};  // [1..Count()]
  int Count() const { return static_cast<int>(Candidates.size()) - 1; }
};

// One face of a rectangular section of width b, diameters lowest..highest:
// one candidate of each kind 1..6 that a bar size fits, sorted by area.
// Cover 2 cm to the bar faces on each side; clear spacing at least 1 cm and
// at least the diameter of the arrangement's own middle or inner bars (kind 1
// and 5: the corner bars); kinds 2..6 carry at most 1.2 As. The depth h does
// not enter the choice.
BarSelection SelectBarLayouts(int lengthUnit, int lowest, int highest, double as, double b, double h);

// Bars at one position of a continuous beam span with the corner bar index
// given; middle and inner bars from max(corner - 2, lowest) up to the corner
// size. Cover one bar diameter; clear spacing at least 1.5 diameters (of the
// corner bars for kinds 1 and 5, else of the arrangement's own middle or
// inner bars) and 3 cm; no upper limit on the area. A beam 70 cm deep or more
// gets two 10 mm side bars (ExtraIndex 3, ExtraCount 2).
BarSelection SelectBeamBars(int lengthUnit, int lowest, int corner, double as, double b, double h);

// Bars of one face (width `width`) of a rectangular column segment `depth`
// deep across the pair of faces that hold them, whose design took the bars'
// centroid `cover` from each face (lengths in the caller's unit). The
// drawings lay a face's first row kColumnFirstRowCm from the face and a
// second row kColumnSecondRowCm from it; a layout carries As when its rows,
// each counted by its lever arm across the section against the design's
// (ColumnFaceCarries), carry it. When the segment below (Kind 1..6) carries
// As, its groups are kept, the innermost dropped while the rest still
// carries As, under one common diameter as small as will do; otherwise a
// fresh choice of 2 to 5 bars of one size per diameter, clear spacing at
// least 1.5 diameters where the drawings lay them (ColumnRowSpaced): one
// row first, smallest area first, then two rows; with `manyBars`, where no
// such layout carries As, one row (kind 1) of as many bars of the highest
// size as carry it, spaced by the same rule. `below` holding such a row is
// not kept: the face chooses afresh; its groups kept are spaced by the same
// rule too (a narrower face may not hold them).
// `below` may be a copy of an earlier result; Kind 0 for the lowest segment.
// Kind 0 where no layout of the diameters carries As.
BarSelection SelectRectColumnBars(int lengthUnit, int lowest, int highest, double as, double width,
                                  double depth, const BarLayout& below, double cover, bool manyBars = false);

// Where the drawings lay a rectangular column face's bars: the first row's
// centres 4 cm from the face, the second row's 6 cm further in (the section
// sheet's inner bars; the member sheet's stand 5 cm further in, nearer).
inline constexpr double kColumnFirstRowCm = 4.0;
inline constexpr double kColumnSecondRowCm = 10.0;

// The clear distance (cm) between neighbouring bars of one row of `count`
// bars `diameterCm` thick along a column face `widthCm` long, as the
// drawings lay the row: its end bars' centres kColumnFirstRowCm in from the
// face's ends, the rest evenly between (two bars: the distance between
// those two). A face's row is laid where this is at least 1.5 diameters
// (ColumnRowSpaced): every rule that counts a face's bars counts them so.
double ColumnRowClearSpacing(double widthCm, int count, double diameterCm);
bool ColumnRowSpaced(double widthCm, int count, double diameterCm);

// The bars of a column face layout's first row, corners included (kinds 5
// and 6 less their second row); 0 for a layout of no kind.
int ColumnFirstRowCount(const BarLayout& bars);

// Whether a column face layout carries `as` (cm2) designed at `coverCm` from
// the face, in a section `depthCm` deep across its pair of faces, both faces
// drawn alike: each row's area counts by the square of its lever arm between
// the two faces' rows (depth - 2 x distance) over the design's (depth - 2 x
// cover), none at or past the middle and never above its area.
bool ColumnFaceCarries(const BarLayout& bars, double as, double depthCm, double coverCm);

// The share of its area a row of bars `distanceCm` from its face counts
// with by ColumnFaceCarries.
double ColumnRowShare(double depthCm, double coverCm, double distanceCm);

// Bars of a round column segment of diameter `diameter`, never fewer than 6,
// spaced on a circle 2 cm inside the face. The drawings lay the ring
// kColumnFirstRowCm inside the face: steel designed on a circle `cover` in
// (both in the length unit) counts there by the square of the two radii's
// ratio, as a face's row does (ColumnFaceCarries), so that the ring must hold
// As over that share. When the ring below (`below`, a round segment's) holds
// it with from 6 to its own count of its bars, its diameter stays and the
// count drops to the least that holds it; otherwise the
// smallest diameter whose bar count keeps clear spacings of at least one
// diameter and 3 cm and holds it to 1.2 times it (six bars of the lowest
// size may hold more).
BarSelection SelectRoundColumnBars(int lengthUnit, int lowest, int highest, double as, double diameter,
                                   const BarLayout& below, double cover);

}  // namespace zeb
