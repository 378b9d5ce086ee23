/*
 * Converts positions along a beam's spans from metres to sheet coordinates and finds the extremes
 * of one beam or of several. Placing on a span feeds that span's stored start, angle and raise to
 * the general formula, and the extremes share one scan over the per-span arrays.
 */
#include "membersheet/beam_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zeb {

BeamPoint PlaceOnBeam(int drawingScale, double t, double x0, double z0, double angle, double h, double raise) {
  // At scale 50, k is 20: t = 2 from x0 = 1 gives X = 60.
  const double k = 1000.0 / drawingScale;
  return {(x0 + t) * k, (t * std::tan(angle * std::numbers::pi / 180) + z0 + h / 2 + raise) * k};
}

double RunAlongBeam(const dam_l_t& beam, const MemberBarRow& row) {
  const int s = row.StartSpan, e = row.EndSpan;
  double run = row.EndOffset - row.StartOffset;
  if (!HasSpan(beam, s) || !HasSpan(beam, e)) return run;
  // Adding the runs of all spans before the end span corrects the offsets' difference: from 4 in a
  // 6 m span to 1 in the next, 1 - 4 + 6 = 3.
  for (int i = s; i < e; ++i) run += std::fabs(SpanRun(beam, i));
  return run;
}

BeamPoint PlaceOnSpan(int drawingScale, const dam_l_t& beam, int i, double t, double h) {
  return PlaceOnBeam(drawingScale, t, beam.SpanX1[i], beam.SpanZ1[i], beam.SpanAngle[i], h, beam.BeamAxisRaise[i]);
}

namespace {

// The running value starts with span 1's first value and is replaced only
// when strictly beyond it.
template <typename Better>
double Scan(const std::vector<double>& a, const std::vector<double>& b, Better better) {
  // Slot 0 is unused, so a size of 1 means no spans. The second array must be at least as long as
  // the first.
  if (a.size() < 2) return 0;
  double m = a[1];
  for (std::size_t i = 1; i < a.size(); ++i) {
    if (better(a[i], m)) m = a[i];
    if (better(b[i], m)) m = b[i];
  }
  return m;
}

}  // namespace

double BeamLowestLevel(const dam_l_t& beam) { return Scan(beam.SpanZ1, beam.SpanZ2, std::less<>()); }
double BeamHighestLevel(const dam_l_t& beam) { return Scan(beam.SpanZ1, beam.SpanZ2, std::greater<>()); }
double BeamLeftX(const dam_l_t& beam) { return Scan(beam.SpanX1, beam.SpanX2, std::less<>()); }
double BeamRightX(const dam_l_t& beam) { return Scan(beam.SpanX1, beam.SpanX2, std::greater<>()); }
double BeamMaxHeight(const dam_l_t& beam) {
  return Scan(beam.SectionHeight, beam.SectionHeight, std::greater<>());
}

double LeftmostBeamX(const std::vector<dam_l_t>& beams, int count) {
  if (count < 1) return 0;
  double m = BeamLeftX(beams[1]);
  // Beams count from 1, so the vector needs count + 1 entries.
  for (int b = 1; b <= count; ++b) m = std::min(m, BeamLeftX(beams[b]));
  return m;
}

double RightmostBeamX(const std::vector<dam_l_t>& beams, int count) {
  if (count < 1) return 0;
  double m = BeamRightX(beams[1]);
  for (int b = 1; b <= count; ++b) m = std::max(m, BeamRightX(beams[b]));
  return m;
}

}  // namespace zeb
