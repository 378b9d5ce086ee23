#pragma once

// The bars of a rectangular column segment on its four faces: the one
// arrangement that the frame drawing data, the member file and both drawing
// programs read, so that none of them lays a column's bars otherwise.
//
// A layout's groups 1..3 are one face of the pair as long as the section's
// width (corner bars included, as SelectRectColumnBars lays a face); its
// ExtraIndex/ExtraCount the bars between the corner bars on each face of the
// other pair, as long as the depth, of the corner size, and ExtraInnerCount
// those of a second row inside that face.

#include "core/model_records.h"

namespace zeb {

// The bars of a segment `width` x `depth` (the caller's length unit) whose
// faces as long as the width must each carry `asWidthFaces` and those as
// long as the depth `asDepthFaces` (cm2), diameters lowest..highest. The
// width faces are chosen as SelectRectColumnBars chooses them (`below`, the
// segment underneath, kept where it carries); the depth faces hold the two
// corner bars and, where those fall short, as many more of the corner size
// as a face of that length takes by the same rule (a second row where the
// rule takes one). Where the chosen corner
// size cannot carry the depth faces, the first larger corner size that
// carries both pairs. Every face is counted where the drawings lay its rows
// against the design's `cover` (ColumnFaceCarries). Kind 0 when no width
// face fits; ExtraCount short of the depth faces' need when no size carries
// both.
BarLayout ArrangeRectColumnBars(int lengthUnit, int lowest, int highest, double asWidthFaces, double asDepthFaces,
                                double width, double depth, const BarLayout& below, double cover);

// What the two corner bars of one face of the depth pair carry (cm2,
// counted where the drawings lay them against `cover` as ColumnFaceCarries
// counts them) when the width faces are chosen afresh for `asWidthFaces`
// as ArrangeRectColumnBars chooses them, the depth faces holding their
// corners alone; 0 when no width face fits. A design that takes those
// corners at the depth faces asks the drawings for them there (the depth
// faces' need), so that a segment drawn with other width faces (a wider
// range of diameters, the bars of the segment below) still holds them.
double DepthFaceCornersCarry(int lengthUnit, int lowest, int highest, double asWidthFaces, double width,
                             double depth, double cover);

// Bars on one face of the width pair, corners included, as the drawings lay
// them (all of the corner size), and their count on one face of the depth
// pair; 0 for a layout of no kind.
int WidthFaceBarCount(const BarLayout& bars);
int DepthFaceBarCount(const BarLayout& bars);

// The area (cm2) those bars give one face of either pair.
double WidthFaceArea(const BarLayout& bars);
double DepthFaceArea(const BarLayout& bars);

}  // namespace zeb
