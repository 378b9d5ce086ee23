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

#include <vector>

#include "core/model_records.h"

namespace zeb {

struct Model;

// What a face of each pair of a rectangular column station must carry
// (cm2). Under the codes that design a rectangle by faces (codes 1 and 4)
// each pair carries the larger face of its own plane: `m33Faces` those as
// long as the section's own Width, which M33 bends (`d`, with half any
// total it holds), `m22Faces` the others (`d2`, designed in a space model
// only). A design for the total steel (the biaxial design of BS 8110 keeps
// no faces) lays half the total, or the larger face it holds, in
// `m33Faces`: in a plane model on the pair M33 bends, the one its design
// holds them on, however the column is turned; in a space model on the
// pair its station states, half the total in `m33Faces` where the station's
// faces hold it, otherwise in `m22Faces`, the other pair holding the ends
// of those face bars (every frame of the column and its starter bars lay
// the one pair its design took). A round section, or one neither
// round nor rectangular, gives `eitherPair` and its total or face in
// `m33Faces`. The frame drawing's column segments and the starter bars at
// a foundation read their faces from here.
struct ColumnStationFaces {
  float m33Faces = 0, m22Faces = 0;
  bool eitherPair = false;
};
ColumnStationFaces ColumnFacesOfStation(const Model& m, const Kpt& element, const KSection& section,
                                        const StationDesignResult& d, const StationDesignResult& d2,
                                        double scaledBy = 1);

// The bars of a segment `width` x `depth` (the caller's length unit) whose
// faces as long as the width must each carry `asWidthFaces` and those as
// long as the depth `asDepthFaces` (cm2), diameters lowest..highest. The
// width faces are chosen as SelectRectColumnBars chooses them (`below`, the
// segment underneath, kept where it carries); the depth faces hold the two
// corner bars and, where those fall short, as many more of the corner size
// as a face of that length takes by the same rule (a second row where the
// rule takes one). Where the chosen corner
// size cannot carry the depth faces, the first larger corner size that
// carries both pairs; with `manyBars`, where none does in five bars a
// face, the highest size with as many bars on either pair's faces as carry
// them (SelectRectColumnBars). Every face is counted where the drawings lay its rows
// against the design's `cover` (ColumnFaceCarries). Kind 0 when no width
// face fits; ExtraCount short of the depth faces' need when no size carries
// both.
BarLayout ArrangeRectColumnBars(int lengthUnit, int lowest, int highest, double asWidthFaces, double asDepthFaces,
                                double width, double depth, const BarLayout& below, double cover,
                                bool manyBars = false);

// Whether a column's faces hold more than five bars where five of the
// largest size do not carry them: under the codes that design a column's
// total steel by BS 8110, whose station states the pair its bars lie on
// and takes half the total at each face of it, a face as long as it needs;
// the codes that design a rectangle by faces judge each station with the
// bars of two to five a face (and ask for a larger bar past them).
bool FacesHoldMoreThanFiveBars(int designCode);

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

// One bar of a rectangular column section where the drawings lay it: `u`
// cm from the section's centre along its Width, `v` along its Depth, `area`
// cm2 (every bar of an arrangement is drawn of its corner size).
struct ArrangedBar {
  double u = 0, v = 0, area = 0;
};

// The bars of `bars` in a section `widthCm` x `depthCm` as the section
// sheets lay them: each face as long as the width its first row
// kColumnFirstRowCm from the face, evenly from corner to corner, and its
// second row (kinds 5 and 6) kColumnSecondRowCm from it at the corners'
// places; each face as long as the depth its bars evenly between the
// corners, kColumnFirstRowCm from the face, and their inner row
// kColumnSecondRowCm from it. None for a layout of no kind.
std::vector<ArrangedBar> ArrangedColumnBars(const BarLayout& bars, double widthCm, double depthCm);

}  // namespace zeb
