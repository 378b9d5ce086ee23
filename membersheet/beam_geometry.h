#pragma once

// Where a beam's lengths fall on the sheet. Beam lengths are metres; the
// drawing is in drawing units (mm of the sheet), k = 1000 / drawingScale per
// metre, X = x·k to the right and Y = z·k upwards. Beams are 1-based.

#include "membersheet/member_records.h"

namespace zeb {

// The cover of the bars (and the length of a hook), m.
inline constexpr double kBarCover = 0.05;
// The end of a bar and the end of its span are the same place within this (m).
inline constexpr double kSameStation = 1e-4;

// Span i is one of the beam's spans 1..SpanCount; bar rows and zones may name
// others, which nothing draws.
inline bool HasSpan(const dam_l_t& beam, int i) { return i >= 1 && i <= beam.SpanCount(); }

// The horizontal run SpanX2 − SpanX1 of span i (m).
inline double SpanRun(const dam_l_t& beam, int i) { return beam.SpanX2[i] - beam.SpanX1[i]; }

// The horizontal length (m) of a bar row or zone from its start to its end,
// over the spans between: the rest of its start span, the runs of the spans
// between and its end offset. Its offsets' difference when it ends in its
// start span or a span is not one of the beam's.
double RunAlongBeam(const dam_l_t& beam, const MemberBarRow& row);

// The leg (m) that a top bar of `layer` 1 or 2, anchored at an end of span
// i, bends down by: h - 0.1, so that a first-layer bar stops one cover above
// the bottom face and a second-layer one, a cover lower, reaches it inside
// the column below; at a free end (`freeEnd`: no support, so no column under
// it) a second-layer leg is a cover shorter and stops one cover above the
// bottom face too. 0 for the other layers. The schedule lists these legs and
// the elevation draws them.
inline double TopBarLeg(const dam_l_t& beam, int i, int layer, bool freeEnd) {
  if (layer != 1 && layer != 2) return 0;
  return beam.SectionHeight[i] - 2 * kBarCover - (layer == 2 && freeEnd ? kBarCover : 0);
}

// Drawing units per metre of the elevations: k = 1000 / DrawingScale.
inline double ElevationScale(const MemberSheetRun& run) { return 1000.0 / run.tables.DrawingScale; }

struct BeamPoint {
  double X = 0;
  double Y = 0;
};

// The point of the top face of a span above the horizontal distance t (m)
// from the span's start x0, z0 (m), for a span at `angle` degrees of height h
// whose axis is raised by `raise` (m): X = (x0 + t)k, Y = (t·tan(angle) + z0
// + h/2 + raise)k. Pass h − 0.1 for the line 0.05 m below the top face,
// −(h − 0.1) for the one 0.05 m above the bottom face.
BeamPoint PlaceOnBeam(int drawingScale, double t, double x0, double z0, double angle, double h, double raise);

// The same for span i of `beam` with the span's own values and height h.
BeamPoint PlaceOnSpan(int drawingScale, const dam_l_t& beam, int i, double t, double h);

// Extremes of one beam over the ends of all its spans (m); a beam without
// spans gives 0.
double BeamLowestLevel(const dam_l_t& beam);
double BeamHighestLevel(const dam_l_t& beam);
double BeamLeftX(const dam_l_t& beam);
double BeamRightX(const dam_l_t& beam);
double BeamMaxHeight(const dam_l_t& beam);

// Smallest BeamLeftX and largest BeamRightX over beams 1..count; 0 for none.
double LeftmostBeamX(const std::vector<dam_l_t>& beams, int count);
double RightmostBeamX(const std::vector<dam_l_t>& beams, int count);

}  // namespace zeb
