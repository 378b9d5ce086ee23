#pragma once

// A tapered section as the readers keep it: one record of plates whose depth
// runs from the start section's to the end section's.

#include <algorithm>
#include <vector>

#include "core/model_records.h"

namespace zeb {

// The record holds one set of plates for every station; a plate that
// narrows or thins toward one end is taken at its thinner end, which every
// station between the two holds at least. A plate the end section does not
// have (0) keeps the start section's figure.
inline void KeepThinnerPlates(KSection& s, const KSection& end) {
  const auto thinner = [](float& plate, float other) {
    if (other > 0 && other < plate) plate = other;
  };
  thinner(s.TopFlangeWidth, end.TopFlangeWidth);
  thinner(s.TopFlangeThickness, end.TopFlangeThickness);
  thinner(s.BottomFlangeWidth, end.BottomFlangeWidth);
  thinner(s.BottomFlangeThickness, end.BottomFlangeThickness);
  thinner(s.Width, end.Width);
  thinner(s.WebThicknessC, end.WebThicknessC);
  thinner(s.FlangeThicknessC, end.FlangeThicknessC);
  thinner(s.BoxWeb, end.BoxWeb);
  thinner(s.BoxWeb2, end.BoxWeb2);
  thinner(s.WallThickness, end.WallThickness);
}

// One segment of a non-prismatic section: the plates of its start section
// (kept no stronger than its end section's), its end section's depth (a
// pipe's diameter) in EndDepth, and its length along the member: absolute,
// or a share of what the absolute segments leave.
struct TaperSegment {
  KSection section;
  double length = 1;
  bool absolute = false;
};

// The sections of n stations evenly spaced along a member of `memberLength`
// whose section runs through `segments` in their order. Each station takes
// the segment it lies in, its depth (a pipe's diameter) straight between the
// ends of that segment; a station on the joint of two segments takes the
// smaller depth and the thinner plates of the two. A prismatic section is
// one segment that keeps its depth; one non-prismatic segment runs from its
// start depth at station 1 to EndDepth at station n. Entry 0 unused.
std::vector<KSection> SegmentStationSections(int n, double memberLength, const std::vector<TaperSegment>& segments);

// The section at x along a member whose stations 1..n (positions and
// sections, entry 0 unused) a reader laid out: a station's own where x
// meets it; between two stations their section with the varying dimension
// straight between them where the stations on one side of the two run on
// the same straight line with the same plates (so a prismatic member and a
// taper of one segment keep their linear variation); else, a joint of two
// segments lying between them, the smaller dimension and the thinner plates
// of the two.
KSection SectionAtPosition(const std::vector<float>& positions, const std::vector<KSection>& sections, int n,
                           double x);

}  // namespace zeb
