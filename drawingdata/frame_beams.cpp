// Continuous beams: chaining the beam elements of the plane, their bar
// limits, and their supports and spans with the bars over each.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/design_quantities.h"
#include "core/numbers.h"
#include "design/rc/bar_selection.h"
#include "drawingdata/frame_drawing_data.h"

namespace zeb {

namespace {

float U(const KNode& n) { return n.PlaneU; }


// Cuts a beam into chains where `joins(chain, next element)` fails; the
// first chain stays in place, the others go to `extra` in order.
template <class Joins>
void SplitBeam(const FrameWork& w, KDamlt& beam, std::vector<KDamlt>& extra, Joins joins) {
  std::vector<KDamlt> chains;
  for (std::size_t i = 1; i <= beam.ElementCount(); ++i) {
    const std::uint32_t e = beam.Elements[i];
    if (chains.empty() || !joins(chains.back(), e)) {
      KDamlt c;
      c.Elements = {0};
      c.Section = w.StationOne(e);
      c.LeftJoint = w.FirstJoint(e);
      chains.push_back(std::move(c));
    }
    chains.back().Elements.push_back(e);
    chains.back().RightJoint = w.SecondJoint(e);
  }
  if (chains.empty()) return;
  beam = std::move(chains[0]);
  for (std::size_t c = 1; c < chains.size(); ++c) extra.push_back(std::move(chains[c]));
}

// Distance from the span's left end of station s of the span's k-th element.
struct SpanStations {
  const FrameWork& w;
  const KDamlt& beam;
  std::size_t first, last;
  std::vector<float> offset;  // [k] length of the elements before
  SpanStations(const FrameWork& work, const KDamlt& b, std::size_t f, std::size_t l)
      : w(work), beam(b), first(f), last(l), offset(l - f + 2, 0.0f) {
    for (std::size_t k = first; k <= last; ++k) offset[k - first + 1] = offset[k - first] + Of(k).Length();
  }
  const FrameElement& Of(std::size_t k) const { return w.elements[beam.Elements[k]]; }
  float Distance(std::size_t k, int s) const {
    const FrameElement& f = Of(k);
    s = std::clamp(s, 1, std::max(1, f.Stations()));
    return offset[k - first] + (f.Stations() ? f.Positions[s] : 0.0f);
  }
  float Length() const { return offset.back(); }
};

}  // namespace

void BuildContinuousBeams(FrameWork& w) {
  Model& m = w.model;
  std::vector<KDamlt> beams(1);
  std::unordered_map<float, std::size_t> byLevel;
  for (std::uint32_t e = 1; e < m.Elements.size(); ++e) {
    if (!w.InPlane(e, kMemberBeam) || w.FirstJoint(e).PlaneV != w.SecondJoint(e).PlaneV) continue;
    auto [at, fresh] = byLevel.emplace(w.FirstJoint(e).PlaneV, beams.size());
    if (fresh) {
      beams.emplace_back();
      beams.back().Elements = {0};
    }
    beams[at->second].Elements.push_back(e);
  }
  for (std::size_t b = 1; b < beams.size(); ++b) {
    auto& el = beams[b].Elements;
    std::stable_sort(el.begin() + 1, el.end(), [&](auto x, auto y) { return U(w.FirstJoint(x)) < U(w.FirstJoint(y)); });
  }
  // Joined end to end, then one section per beam; the chains a pass adds
  // are not cut again by it.
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t count = beams.size();
    std::vector<KDamlt> extra;
    for (std::size_t b = 1; b < count; ++b)
      SplitBeam(w, beams[b], extra, [&](const KDamlt& c, std::uint32_t e) {
        if (pass == 0) return w.FirstJoint(e).Number == c.RightJoint.Number;
        const KSection s = w.StationOne(e);
        return s.Shape == c.Section.Shape && s.Width == c.Section.Width && s.Depth == c.Section.Depth;
      });
    for (KDamlt& c : extra) beams.push_back(std::move(c));
  }
  std::stable_sort(beams.begin() + 1, beams.end(), [](const KDamlt& a, const KDamlt& b) {
    if (a.LeftJoint.PlaneV != b.LeftJoint.PlaneV) return a.LeftJoint.PlaneV < b.LeftJoint.PlaneV;
    return a.LeftJoint.PlaneU < b.LeftJoint.PlaneU;
  });
  for (std::size_t b = 1; b < beams.size(); ++b) {
    KDamlt& beam = beams[b];
    beam.Name = "D-" + std::to_string(beam.Elements[1]);
    beam.Level = w.FirstJoint(beam.Elements[1]).PlaneV;
    beam.Quantity = 1;
  }
  m.ContinuousBeams = std::move(beams);
}

namespace {

// The corner size of one face of a beam: the largest corner the stations'
// own choices took, raised within the allowed sizes until the beam's bars
// can carry its heaviest station (the other stations of the face need no
// more, so its bars carry them too). Unchanged when no allowed size can:
// the drawing then refuses the beam.
std::uint8_t CornerIndex(const FrameWork& w, const KDamlt& beam, std::uint8_t corner, std::uint8_t largest,
                         float heaviest) {
  for (int c = std::max<int>(corner, beam.MinBarIndex); c <= largest; ++c)
    if (SelectBeamBars(w.model.LengthUnit, beam.MinBarIndex, c, heaviest, beam.Section.Width, beam.Section.Depth)
            .Result.Kind != 0)
      return static_cast<std::uint8_t>(c);
  return corner;
}

}  // namespace

void GatherBeamBarLimits(FrameWork& w) {
  for (std::size_t b = 1; b <= w.model.ContinuousBeamCount(); ++b) {
    KDamlt& beam = w.model.ContinuousBeams[b];
    beam.MinBarIndex = std::numeric_limits<std::uint8_t>::max();
    beam.TopBarIndex = beam.BottomBarIndex = 0;
    std::uint8_t largest = 0;
    float top = 0, bottom = 0;
    for (std::size_t i = 1; i <= beam.ElementCount(); ++i) {
      const std::uint32_t e = beam.Elements[i];
      beam.MinBarIndex = std::min(beam.MinBarIndex, w.model.Elements[e].MinBarIndex);
      largest = std::max(largest, w.model.Elements[e].MaxBarIndex);
      const FrameElement& f = w.elements[e];
      for (int s = 1; s <= f.Stations(); ++s) {
        beam.TopBarIndex = std::max<int>(beam.TopBarIndex, f.Designs[s].Bars1.Index1);
        beam.BottomBarIndex = std::max<int>(beam.BottomBarIndex, f.Designs[s].Bars2.Index1);
        top = std::max(top, f.Designs[s].AsA2);
        bottom = std::max(bottom, f.Designs[s].AsA1);
      }
    }
    beam.TopBarIndex = CornerIndex(w, beam, beam.TopBarIndex, largest, top);
    beam.BottomBarIndex = CornerIndex(w, beam, beam.BottomBarIndex, largest, bottom);
  }
}

namespace {

// One bar's area (cm2) from its diameter (cm): the table's, as the bar
// choices count it; the exact one for a size the table does not hold.
double BarAreaOfDiameter(float diameterCm) {
  const int i = FindBarDiameterIndex(diameterCm * 10.0);
  return i ? BarAreas[i] : std::numbers::pi * diameterCm * diameterCm / 4;
}

// The bars of a face laid over a point of the beam (cm2): the table areas
// of every row of that face whose extent holds it.
float DrawnArea(const KDamlt& beam, double u, bool top, double slack) {
  double area = 0;
  for (std::size_t r = 1; r <= beam.MainBarCount(); ++r) {
    const BarRow& row = beam.MainBars[r];
    if ((row.Layer <= 2) != top) continue;
    if (u < std::min(row.StartU, row.EndU) - slack || u > std::max(row.StartU, row.EndU) + slack) continue;
    area += row.BarCount * BarAreaOfDiameter(row.Diameter);
  }
  return static_cast<float>(area);
}

// The span of the beam that holds its i-th element; 0 when none does.
std::size_t SpanOfElement(const FrameWork& w, const KDamlt& beam, std::size_t i) {
  const double left = w.FirstJoint(beam.Elements[i]).PlaneU;
  for (std::size_t k = 1; k <= beam.SpanCount(); ++k)
    if (left >= beam.Spans[k].LeftJoint.PlaneU && left < beam.Spans[k].RightJoint.PlaneU) return k;
  return 0;
}

}  // namespace

void CheckBeamSteel(FrameWork& w) {
  const Model& m = w.model;
  // Row ends and station positions meet to a hundredth of a millimetre.
  const double slack = 1e-3 * LengthUnitFactor(2, m.LengthUnit);
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) {
    KDamlt& beam = w.model.ContinuousBeams[b];
    beam.Refusal = BeamRefusal{};
    for (std::size_t i = 1; i <= beam.ElementCount() && beam.Refusal.Kind == 0; ++i) {
      const std::uint32_t e = beam.Elements[i];
      const FrameElement& f = w.elements[e];
      const Kpt& k = m.Elements[e];
      for (int s = 1; s <= f.Stations() && beam.Refusal.Kind == 0; ++s) {
        // the model's own station s, whichever way the drawing reads it
        const std::size_t own = f.Reversed ? static_cast<std::size_t>(f.Stations() - s + 1) : s;
        const double u = w.FirstJoint(e).PlaneU + f.Positions[s] - m.FrameOriginX;
        const float drawnTop = DrawnArea(beam, u, true, slack), drawnBottom = DrawnArea(beam, u, false, slack);
        BeamRefusal r;
        r.Span = SpanOfElement(w, beam, i);
        r.Element = k.Number;
        if (BeamStationRefused(k, own)) {
          // An element the run had no combined forces for was sized and
          // given nothing: not designed, rather than refused.
          r.Kind = k.CombinedForces.empty() ? 4 : 1;
        } else if (drawnTop < f.Designs[s].AsA2 * (1 - 1e-6f)) {
          r.Kind = 2, r.Required = f.Designs[s].AsA2, r.Drawn = drawnTop;
        } else if (drawnBottom < f.Designs[s].AsA1 * (1 - 1e-6f)) {
          r.Kind = 3, r.Required = f.Designs[s].AsA1, r.Drawn = drawnBottom;
        }
        if (r.Kind) beam.Refusal = r;
      }
    }
  }
}

namespace {

// The top bars over one end of a span: the governing area and spacing of
// the support region, or the two continuous bars when the span needs no more.
BarLayout ChooseTopBars(const FrameWork& w, const KDamlt& beam, const BeamSpan& span, float area,
                        float reach) {
  if (reach == 0) {
    BarLayout plain;
    plain.Kind = 1, plain.Index1 = beam.TopBarIndex, plain.Count1 = 2;
    plain.Area = 2 * BarAreas[std::min<int>(beam.TopBarIndex, 15)];
    return plain;
  }
  return SelectBeamBars(w.model.LengthUnit, beam.MinBarIndex, beam.TopBarIndex, area, span.Section.Width,
                        span.Section.Depth)
      .Result;
}

void BuildBeamSpan(const FrameWork& w, const KDamlt& beam, std::size_t first, std::size_t last, BeamSpan& span) {
  const SpanStations st(w, beam, first, last);
  const float A2 = 2 * BarAreas[std::min<int>(beam.TopBarIndex, 15)];
  const float L = st.Length();
  span.Section = w.StationOne(beam.Elements[first]);
  for (std::size_t k = first; k <= last; ++k) {
    const Kpt& el = w.model.Elements[beam.Elements[k]];
    span.StirrupDiameter = std::max(span.StirrupDiameter, el.StirrupDiameter);
    span.CoverA1 = std::max(span.CoverA1, el.CoverA1);
    span.CoverA2 = std::max(span.CoverA2, el.CoverA2);
  }
  span.LeftJoint = w.FirstJoint(beam.Elements[first]);
  span.RightJoint = w.SecondJoint(beam.Elements[last]);
  span.FirstStation = st.Of(first).Stations() ? st.Of(first).Positions[1] : 0.0f;
  span.Length = L;

  auto needs = [&](std::size_t k, int s) { return st.Of(k).Designs[s].AsA2 > A2; };
  const std::size_t n = last - first + 1;
  float leftEnd = 0, rightStart = 0;
  bool leftFound = false, rightFound = false;
  auto searchLeft = [&](std::size_t k, int from) {
    for (int s = from; s >= 1 && !leftFound; --s)
      if (needs(k, s)) leftEnd = st.Distance(k, s + 1), leftFound = true;
  };
  auto searchRight = [&](std::size_t k, int from) {
    for (int s = from; s <= st.Of(k).Stations() && !rightFound; ++s)
      if (needs(k, s)) rightStart = st.Distance(k, s - 1), rightFound = true;
  };
  if (n % 2 == 0) {
    for (std::size_t k = first + n / 2; k-- > first && !leftFound;) searchLeft(k, st.Of(k).Stations());
    for (std::size_t k = first + n / 2; k <= last && !rightFound; ++k) searchRight(k, 1);
  } else {
    const std::size_t mid = first + (n - 1) / 2;
    const int sc = st.Of(mid).Stations();
    searchLeft(mid, sc % 2 ? sc / 2 + 1 : sc / 2);
    for (std::size_t k = mid; k-- > first && !leftFound;) searchLeft(k, st.Of(k).Stations());
    searchRight(mid, sc / 2 + 1);
    for (std::size_t k = mid + 1; k <= last && !rightFound; ++k) searchRight(k, 1);
  }
  if (leftEnd != 0 && leftEnd < L / 4) leftEnd = L / 4;
  if (rightStart != 0 && rightStart > 0.75f * L) rightStart = 0.75f * L;
  span.LeftTopEnd = leftEnd, span.RightTopStart = rightStart;

  // A support region runs from the span end to its top-bar reach and holds
  // at least the end station.
  const FrameElement& f0 = st.Of(first);
  const FrameElement& fn = st.Of(last);
  float leftArea = f0.Stations() ? f0.Designs[1].AsA2 : 0, rightArea = fn.Stations() ? fn.Designs.back().AsA2 : 0;
  span.LeftStirrupSpacing = f0.Stations() ? f0.Spacings[1] : 0;
  span.RightStirrupSpacing = fn.Stations() ? fn.Spacings.back() : 0;
  float bottom = 0;
  for (std::size_t k = first; k <= last; ++k) {
    const FrameElement& f = st.Of(k);
    for (int s = 1; s <= f.Stations(); ++s) {
      const float d = st.Distance(k, s);
      bottom = std::max(bottom, f.Designs[s].AsA1);
      if (leftEnd != 0 && d <= leftEnd) {
        leftArea = std::max(leftArea, f.Designs[s].AsA2);
        span.LeftStirrupSpacing = std::min(span.LeftStirrupSpacing, f.Spacings[s]);
      }
      if (rightStart != 0 && d >= rightStart) {
        rightArea = std::max(rightArea, f.Designs[s].AsA2);
        span.RightStirrupSpacing = std::min(span.RightStirrupSpacing, f.Spacings[s]);
      }
    }
  }
  span.LeftTopBars = ChooseTopBars(w, beam, span, leftArea, leftEnd);
  span.RightTopBars = ChooseTopBars(w, beam, span, rightArea, rightStart);
  span.BottomBars = SelectBeamBars(w.model.LengthUnit, beam.MinBarIndex, beam.BottomBarIndex, bottom,
                                   span.Section.Width, span.Section.Depth)
                        .Result;
  span.MidStirrupSpacing = (span.LeftStirrupSpacing + span.RightStirrupSpacing) / 2;
}

void SetSupportFaces(const FrameWork& w, KDamlt& beam) {
  for (std::size_t s = 1; s <= beam.SupportCount(); ++s) {
    BeamSupport& sup = beam.Supports[s];
    const AxisMember* member = nullptr;
    const KtrucKT* axis = nullptr;
    for (std::size_t a = 1; a <= w.model.FrameAxisCount() && !member; ++a)
      for (std::size_t i = 1; i <= w.model.FrameAxes[a].MemberCount() && !member; ++i)
        if (w.model.FrameAxes[a].Members[i].ElementNumber == sup.ColumnNumber)
          member = &w.model.FrameAxes[a].Members[i], axis = &w.model.FrameAxes[a];
    if (member) {
      sup.AxisU = axis->Position;
      sup.LeftFace = axis->Position + member->Offset - sup.ColumnWidth / 2;
      sup.RightFace = sup.LeftFace + sup.ColumnWidth;
    } else {
      sup.AxisU = sup.Joint.PlaneU;
      sup.LeftFace = sup.Joint.PlaneU - sup.ColumnWidth / 2;
      sup.RightFace = sup.Joint.PlaneU + sup.ColumnWidth / 2;
    }
  }
}

}  // namespace

void FindBeamSupports(FrameWork& w) {
  Model& m = w.model;
  // The frame's feet: the lowest level a column of it starts from. A beam
  // there with no column under it rests on the foundations the columns
  // standing on it start from; higher up, a column standing on a beam is a
  // load the beam carries, not its support.
  float foot = 0;
  bool anyFoot = false;
  for (const auto& [joint, e] : w.columnAbove) {
    const Kpt& k = m.Elements[e];
    const float v = std::min(m.Nodes[k.JointI].PlaneV, m.Nodes[k.JointJ].PlaneV);
    foot = anyFoot ? std::min(foot, v) : v;
    anyFoot = true;
  }
  const float footTolerance = 1e-4f * (1 + std::fabs(foot));
  bool any = false;
  float origin = 0;
  auto offer = [&](float x) { origin = any ? std::min(origin, x) : x, any = true; };
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) {
    KDamlt& beam = m.ContinuousBeams[b];
    beam.Supports = {BeamSupport{}};
    beam.Spans = {BeamSpan{}};
    beam.LeftExtension = beam.RightExtension = 0;
    auto addSupports = [&](const std::unordered_map<std::uint32_t, std::uint32_t>& columns) {
      auto addSupport = [&](const KNode& joint) {
        const auto column = columns.find(joint.Number);
        if (column == columns.end()) return;
        BeamSupport sup;
        sup.Joint = joint;
        sup.ColumnNumber = m.Elements[column->second].Number;
        const KSection s = w.ColumnInPlane(column->second);
        sup.ColumnWidth = s.Shape == kShapeRectangle ? s.Depth : s.Shape == kShapeRound ? s.OuterDiameter : 0.0f;
        beam.Supports.push_back(sup);
      };
      addSupport(beam.LeftJoint);
      for (std::size_t i = 1; i <= beam.ElementCount(); ++i) addSupport(w.SecondJoint(beam.Elements[i]));
    };
    addSupports(w.columnBelow);
    const bool atFoot = anyFoot && beam.LeftJoint.PlaneV <= foot + footTolerance &&
                        beam.RightJoint.PlaneV <= foot + footTolerance;
    if (beam.SupportCount() == 0 && atFoot) addSupports(w.columnAbove);
    std::stable_sort(beam.Supports.begin() + 1, beam.Supports.end(),
                     [](const BeamSupport& a, const BeamSupport& c) { return a.Joint.PlaneU < c.Joint.PlaneU; });
    SetSupportFaces(w, beam);
    const std::size_t ns = beam.SupportCount();
    if (ns > 0) {
      if (beam.Supports[1].Joint.Number == beam.LeftJoint.Number)
        beam.LeftExtension = beam.LeftJoint.PlaneU - beam.Supports[1].LeftFace;
      if (beam.Supports[ns].Joint.Number == beam.RightJoint.Number)
        beam.RightExtension = beam.Supports[ns].RightFace - beam.RightJoint.PlaneU;
      std::size_t cursor = 0;
      auto reach = [&](std::uint32_t joint) -> std::size_t {
        for (std::size_t i = cursor + 1; i <= beam.ElementCount(); ++i)
          if (w.SecondJoint(beam.Elements[i]).Number == joint) return i;
        return 0;
      };
      auto addSpan = [&](std::size_t to, float leftHalf, float rightHalf) {
        BeamSpan span;
        span.LeftHalfSupport = leftHalf, span.RightHalfSupport = rightHalf;
        BuildBeamSpan(w, beam, cursor + 1, to, span);
        beam.Spans.push_back(span);
        cursor = to;
      };
      if (beam.LeftExtension == 0)
        if (const std::size_t to = reach(beam.Supports[1].Joint.Number))
          addSpan(to, 0, beam.Supports[1].ColumnWidth / 2);
      for (std::size_t s = 2; s <= ns; ++s)
        if (const std::size_t to = reach(beam.Supports[s].Joint.Number))
          addSpan(to, beam.Supports[s - 1].ColumnWidth / 2, beam.Supports[s].ColumnWidth / 2);
      if (beam.RightExtension == 0 && cursor < beam.ElementCount())
        addSpan(beam.ElementCount(), beam.Supports[ns].ColumnWidth / 2, 0);
      // Over an interior support both sides take the larger choice.
      for (std::size_t k = 2; k <= beam.SpanCount(); ++k) {
        BeamSpan& left = beam.Spans[k - 1];
        BeamSpan& right = beam.Spans[k];
        if (right.LeftTopBars.Area > left.RightTopBars.Area) {
          if (left.RightTopBars.Kind == 1) left.RightTopStart = 0.75f * left.Length;
          left.RightTopBars = right.LeftTopBars;
        } else if (right.LeftTopBars.Area < left.RightTopBars.Area) {
          if (right.LeftTopBars.Kind == 1) right.LeftTopEnd = 0.25f * right.Length;
          right.LeftTopBars = left.RightTopBars;
        }
      }
    }
    offer(beam.LeftJoint.PlaneU - beam.LeftExtension);
  }
  for (std::size_t a = 1; a <= m.FrameAxisCount(); ++a) offer(m.FrameAxes[a].Position);
  m.FrameOriginX = any ? origin : 0.0f;
}

}  // namespace zeb
