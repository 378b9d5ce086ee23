#include "import/tapered_sections.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zeb {
namespace {

bool IsPipe(const KSection& s) { return s.Shape == kShapeRound; }

// The dimension that varies along a member: a pipe's diameter, else the depth.
float& Varying(KSection& s) { return IsPipe(s) ? s.OuterDiameter : s.Depth; }

// The segment's section at fraction t of its length.
KSection SectionAlong(const KSection& start, double t) {
  KSection s = start;
  const double from = IsPipe(start) ? start.OuterDiameter : start.Depth;
  const bool runs = start.Shape == kShapeNonPrismatic || (IsPipe(start) && start.EndDepth > 0);
  const double to = runs ? start.EndDepth : from;
  Varying(s) = static_cast<float>(from + (to - from) * t);
  return s;
}

}  // namespace

std::vector<KSection> SegmentStationSections(int n, double memberLength, const std::vector<TaperSegment>& segments) {
  std::vector<KSection> out(static_cast<std::size_t>(std::max(n, 0)) + 1);
  if (n < 1 || segments.empty()) return out;
  // Where each segment ends, in the member's length unit; the segments are
  // then stretched to the member's end wherever their lengths do not add up.
  // Without a length of its own (0) the member is laid out as the segments'
  // lengths give it; segments of no length at all share it equally.
  double fixed = 0, shares = 0;
  for (const TaperSegment& s : segments) (s.absolute ? fixed : shares) += std::max(0.0, s.length);
  const bool equal = fixed + shares <= 0;
  if (equal) shares = static_cast<double>(segments.size());
  if (!(memberLength > 0)) memberLength = fixed + shares;
  const double rest = std::max(0.0, memberLength - fixed);
  std::vector<double> ends;
  double at = 0;
  for (const TaperSegment& s : segments) {
    const double length = equal ? 1.0 : std::max(0.0, s.length);
    at += s.absolute && !equal ? length : (shares > 0 ? rest * length / shares : 0);
    ends.push_back(at);
  }
  const double total = at;
  const double tolerance = 1e-9 * std::max(1.0, total);
  for (int j = 1; j <= n; ++j) {
    const double x = n == 1 || total <= 0 ? 0 : total * (j - 1) / (n - 1);
    bool found = false;
    KSection& station = out[static_cast<std::size_t>(j)];
    double begin = 0;
    for (std::size_t k = 0; k < segments.size(); ++k) {
      const double end = ends[k];
      if (x >= begin - tolerance && x <= end + tolerance && (end > begin || total <= 0)) {
        const double t = end > begin ? std::clamp((x - begin) / (end - begin), 0.0, 1.0) : 0.0;
        KSection here = SectionAlong(segments[k].section, t);
        if (!found) {
          station = here;
          found = true;
        } else {
          // On the joint of two segments: the weaker of the two.
          const float smaller = std::min(Varying(station), Varying(here));
          if (Varying(here) < Varying(station)) std::swap(station, here);
          KeepThinnerPlates(station, here);
          Varying(station) = smaller;
        }
      }
      begin = end;
    }
    if (!found) station = SectionAlong(segments.back().section, 1);
  }
  return out;
}

namespace {

bool SamePlates(const KSection& a, const KSection& b) {
  return a.Shape == b.Shape && a.TopFlangeWidth == b.TopFlangeWidth && a.TopFlangeThickness == b.TopFlangeThickness &&
         a.BottomFlangeWidth == b.BottomFlangeWidth && a.BottomFlangeThickness == b.BottomFlangeThickness &&
         a.Width == b.Width && a.WebThicknessC == b.WebThicknessC && a.FlangeThicknessC == b.FlangeThicknessC &&
         a.BoxWeb == b.BoxWeb && a.BoxWeb2 == b.BoxWeb2 && a.WallThickness == b.WallThickness;
}

double VaryingOf(const KSection& s) { return IsPipe(s) ? s.OuterDiameter : s.Depth; }

}  // namespace

KSection SectionAtPosition(const std::vector<float>& positions, const std::vector<KSection>& sections, int n,
                           double x) {
  n = std::min({n, static_cast<int>(positions.size()) - 1, static_cast<int>(sections.size()) - 1});
  if (n < 1) return KSection{};
  const auto at = [&](int k) { return double(positions[static_cast<std::size_t>(k)]); };
  const auto section = [&](int k) -> const KSection& { return sections[static_cast<std::size_t>(k)]; };
  const double tolerance = 1e-5 * std::max(1.0, std::fabs(at(n) - at(1)));
  for (int k = 1; k <= n; ++k)
    if (std::fabs(x - at(k)) <= tolerance) return section(k);
  if (x <= at(1)) return section(1);
  if (x >= at(n)) return section(n);
  int a = 1;
  while (a + 1 < n && at(a + 1) < x) ++a;
  const int b = a + 1;
  const KSection& sa = section(a);
  const KSection& sb = section(b);
  const double span = at(b) - at(a);
  // The station beyond b, or before a, continues the line from a to b.
  const auto continues = [&](int k) {
    if (k < 1 || k > n || !SamePlates(section(k), sa)) return false;
    const double predicted = VaryingOf(sa) + (VaryingOf(sb) - VaryingOf(sa)) * (at(k) - at(a)) / span;
    return std::fabs(predicted - VaryingOf(section(k))) <= 1e-4 * std::max(VaryingOf(sa), VaryingOf(sb));
  };
  if (span > 0 && SamePlates(sa, sb) && (n == 2 || continues(a - 1) || continues(b + 1))) {
    KSection s = sa;
    Varying(s) = static_cast<float>(VaryingOf(sa) + (VaryingOf(sb) - VaryingOf(sa)) * (x - at(a)) / span);
    return s;
  }
  KSection s = VaryingOf(sb) < VaryingOf(sa) ? sb : sa;
  KeepThinnerPlates(s, VaryingOf(sb) < VaryingOf(sa) ? sa : sb);
  return s;
}

}  // namespace zeb
