// Column stacks, their segments and bars, and the frame's lettered axes.

#include <algorithm>
#include <utility>
#include <vector>

#include "core/column_axes.h"
#include "core/design_quantities.h"
#include "design/rc/bar_selection.h"
#include "design/rc/column_both_moments.h"
#include "design/rc/column_arrangement.h"
#include "design/rc/column_segment_bars.h"
#include "drawingdata/frame_bars.h"
#include "drawingdata/frame_drawing_data.h"

namespace zeb {

namespace {

// What a face of each pair of a station's rectangle must carry (cm2), the
// pair the frame cuts across (as long as the frame's section Width) first;
// a round section's total area first. Each pair its own plane's faces
// (ColumnFacesOfStation), so that a plane model's column turned across its
// frame has the faces its design loads along the frame; a space model's
// design for the total steel lays half of it on each face of the pair its
// station states, in every frame of the column.
struct FaceNeeds {
  float across = 0, along = 0;
};

// Whether the pair of a rectangle's faces the frame cuts across is the
// pair M33 bends: that pair is as long as the frame's section Width, the
// section's own Width when its Width runs across the frame.
bool AcrossAreM33(const Model& m, const Kpt& k) {
  const bool planeAlongY = m.CurrentFrameSpec.PlaneKind == 2;
  return planeAlongY == ColumnWidthAlongX(k.AxisAngle);
}

FaceNeeds ColumnFaceNeeds(const FrameWork& w, std::uint32_t e, const KSection& section, const StationDesignResult& d,
                          const StationDesignResult& d2) {
  const Model& m = w.model;
  const float factor = m.CurrentFrameSpec.ColumnSteelFactor;
  const ColumnStationFaces faces =
      ColumnFacesOfStation(m, m.Elements[e], section, d, d2, factor > 0 ? factor : 1.0f);
  if (faces.eitherPair) return {faces.m33Faces, faces.m22Faces};
  return AcrossAreM33(m, m.Elements[e]) ? FaceNeeds{faces.m33Faces, faces.m22Faces}
                                        : FaceNeeds{faces.m22Faces, faces.m33Faces};
}

// Whether the design run refused a station of a column element: in the
// plane of M33, and under the codes that design a rectangle's faces in both
// planes of a space model, in that of M22 too (round sections and totals
// are held in the first plane only).
bool ColumnElementRefused(const Model& m, const Kpt& k) {
  const bool faces2 = m.ProblemKind == kProblemSpace && (m.DesignCode == kCode5574 || m.DesignCode == kCode356);
  for (std::size_t s = 1; s <= k.StationCount; ++s)
    if (ColumnStationRefusedInItsPlanes(k, s, faces2)) return true;
  return false;
}

}  // namespace

std::string AxisLetter(std::size_t i) {
  const char32_t c = static_cast<char32_t>(64 + i);
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

void BuildColumnStacks(FrameWork& w) {
  Model& m = w.model;
  std::vector<KCot> lines(1);
  std::unordered_map<float, std::size_t> byU;
  for (std::uint32_t e = 1; e < m.Elements.size(); ++e) {
    if (!w.InPlane(e, kMemberColumn) || w.FirstJoint(e).PlaneU != w.SecondJoint(e).PlaneU) continue;
    auto [at, fresh] = byU.emplace(w.FirstJoint(e).PlaneU, lines.size());
    if (fresh) {
      lines.emplace_back();
      lines.back().Elements = {0};
    }
    lines[at->second].Elements.push_back(e);
  }
  auto level = [&](std::uint32_t e) { return w.FirstJoint(e).PlaneV; };
  std::vector<KCot> stacks(1);
  for (std::size_t l = 1; l < lines.size(); ++l) {
    auto& el = lines[l].Elements;
    std::stable_sort(el.begin() + 1, el.end(), [&](auto a, auto b) { return level(a) < level(b); });
    // Chains joined end to end; an element joins the first chain it meets.
    const std::size_t firstChain = stacks.size();
    for (std::size_t i = 1; i < el.size(); ++i) {
      const std::uint32_t e = el[i];
      KCot* chain = nullptr;
      for (std::size_t c = firstChain; c < stacks.size() && !chain; ++c)
        if (stacks[c].TopJoint.Number == w.FirstJoint(e).Number) {
          chain = &stacks[c];
          chain->TopJoint = w.SecondJoint(e);
        }
      for (std::size_t c = firstChain; c < stacks.size() && !chain; ++c)
        if (stacks[c].BottomJoint.Number == w.SecondJoint(e).Number) {
          chain = &stacks[c];
          chain->BottomJoint = w.FirstJoint(e);
        }
      if (!chain) {
        chain = &stacks.emplace_back();
        chain->Elements = {0};
        chain->BottomJoint = w.FirstJoint(e);
        chain->TopJoint = w.SecondJoint(e);
      }
      chain->Elements.push_back(e);
    }
  }
  for (std::size_t s = 1; s < stacks.size(); ++s) {
    KCot& stack = stacks[s];
    std::stable_sort(stack.Elements.begin() + 1, stack.Elements.end(),
                     [&](auto a, auto b) { return level(a) < level(b); });
    // Named after its lowest element, once the elements are in order.
    stack.Name = "C-" + std::to_string(m.Elements[stack.Elements[1]].Number);
    stack.Quantity = 1;
    stack.AxisU = w.FirstJoint(stack.Elements[1]).PlaneU;
  }
  std::stable_sort(stacks.begin() + 1, stacks.end(), [](const KCot& a, const KCot& b) { return a.AxisU < b.AxisU; });
  m.ColumnStacks = std::move(stacks);
}

void BuildFrameAxes(FrameWork& w) {
  Model& m = w.model;
  m.FrameAxes = {KtrucKT{}};
  for (std::size_t i = 1; i <= m.ColumnStackCount(); ++i) {
    KtrucKT axis;
    axis.Name = AxisLetter(i);
    axis.Members = {AxisMember{}};
    for (std::size_t j = 1; j <= m.ColumnStacks[i].ElementCount(); ++j) {
      AxisMember member;
      member.ElementNumber = m.Elements[m.ColumnStacks[i].Elements[j]].Number;
      member.MemberKind = 3;
      axis.Members.push_back(member);
    }
    m.FrameAxes.push_back(std::move(axis));
  }
  // The frame file carries these for the first span of every beam.
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b)
    for (std::size_t i = 1; i <= m.ContinuousBeams[b].ElementCount(); ++i) {
      auto& secs = w.elements[m.ContinuousBeams[b].Elements[i]].Sections;
      if (secs.size() < 2) continue;
      secs[1].EndDepth = 0, secs[1].InertiaMajor = 0, secs[1].InertiaMinor = 0.1f, secs[1].Area = 0.1f;
    }
  // The steel factors, on the drawing data's copies of the design results.
  const float beamFactor = m.CurrentFrameSpec.BeamSteelFactor;
  const float columnFactor = m.CurrentFrameSpec.ColumnSteelFactor;
  for (std::uint32_t e = 1; e < m.Elements.size(); ++e) {
    FrameElement& f = w.elements[e];
    const int n = f.Stations();
    if (n == 0) continue;
    const Kpt& k = m.Elements[e];
    if (k.MemberKind == kMemberBeam) {
      const KSection s = w.StationOne(e);
      for (int st = 1; st <= n; ++st) {
        StationDesignResult& d = f.Designs[st];
        d.AsA1 *= beamFactor;
        d.AsA2 *= beamFactor;
        d.Bars2 = SelectBarLayouts(m.LengthUnit, k.MinBarIndex, k.MaxBarIndex, d.AsA1, s.Width, s.Depth).Result;
        d.Bars1 = SelectBarLayouts(m.LengthUnit, k.MinBarIndex, k.MaxBarIndex, d.AsA2, s.Width, s.Depth).Result;
      }
    } else {
      for (int st = 1; st <= n; ++st) {
        StationDesignResult& d = f.Designs[st];
        d.ColAsA1 *= columnFactor;
        d.ColAsA2 *= columnFactor;
        d.AsTotal *= columnFactor;
        f.Designs2[st].ColAsA1 *= columnFactor;
        f.Designs2[st].ColAsA2 *= columnFactor;
      }
    }
  }
  for (std::size_t a = 1; a <= m.FrameAxisCount(); ++a) {
    KtrucKT& axis = m.FrameAxes[a];
    for (std::size_t i = 1; i <= axis.MemberCount(); ++i) {
      const auto at = w.byNumber.find(axis.Members[i].ElementNumber);
      axis.Members[i].ElementIndex = at == w.byNumber.end() ? 0 : at->second;
    }
    auto level = [&](const AxisMember& x) { return w.FirstJoint(x.ElementIndex).PlaneV; };
    std::stable_sort(axis.Members.begin() + 1, axis.Members.end(),
                     [&](const AxisMember& x, const AxisMember& y) { return level(x) < level(y); });
    if (axis.MemberCount() == 0) continue;
    axis.BaseElement = axis.Members[1].ElementIndex;
    axis.Position = w.FirstJoint(axis.BaseElement).PlaneU - axis.Members[1].Offset;
    for (std::size_t i = 2; i <= axis.MemberCount(); ++i)
      if (level(axis.Members[i]) < w.FirstJoint(axis.BaseElement).PlaneV) {
        axis.BaseElement = axis.Members[i].ElementIndex;
        axis.Position = w.FirstJoint(axis.BaseElement).PlaneU - axis.Members[i].Offset;
      }
  }
}

void BuildColumnSegments(FrameWork& w) {
  Model& m = w.model;
  for (std::size_t c = 1; c <= m.ColumnStackCount(); ++c) {
    KCot& stack = m.ColumnStacks[c];
    stack.Segments = {ColumnSegment{}};
    std::vector<std::pair<std::size_t, std::size_t>> elementsOf(1);  // each segment's first and last element
    const Kpt& lowest = m.Elements[stack.Elements[1]];
    stack.MinBarIndex = lowest.MinBarIndex;
    stack.MaxBarIndex = lowest.MaxBarIndex;
    std::size_t f = 1;
    for (std::size_t j = 1; j <= stack.ElementCount(); ++j) {
      const std::uint32_t top = w.SecondJoint(stack.Elements[j]).Number;
      const auto a = w.beamFromLeft.find(top), b = w.beamFromRight.find(top);
      if (a == w.beamFromLeft.end() && b == w.beamFromRight.end()) continue;
      ColumnSegment seg;
      seg.BeamA = a == w.beamFromLeft.end() ? 0 : a->second;
      seg.BeamB = b == w.beamFromRight.end() ? 0 : b->second;
      const std::uint32_t ef = stack.Elements[f];
      const FrameElement& first = w.elements[ef];
      seg.Section = w.ColumnInPlane(ef);
      if (first.Stations()) seg.Bars = first.Designs[1].Bars1;
      seg.TieDiameter = m.Elements[ef].StirrupDiameter;
      for (std::size_t i = f; i <= j; ++i) {
        const std::uint32_t e = stack.Elements[i];
        const FrameElement& fe = w.elements[e];
        // Every station is designed; the bars run the segment's height.
        for (std::size_t st = 1; st <= static_cast<std::size_t>(fe.Stations()); ++st) {
          const FaceNeeds need = ColumnFaceNeeds(w, e, seg.Section, fe.Designs[st], fe.Designs2[st]);
          seg.RequiredArea = std::max(seg.RequiredArea, need.across);
          seg.SideArea = std::max(seg.SideArea, need.along);
        }
        seg.TieDiameter = std::max(seg.TieDiameter, m.Elements[e].StirrupDiameter);
        if (!seg.RefusedElement && ColumnElementRefused(m, m.Elements[e])) {
          seg.RefusedElement = m.Elements[e].Number;
          // Sized by the design run but given nothing: it had no forces.
          seg.RefusedWithoutForces = m.Elements[e].CombinedForces.empty();
        }
        stack.MinBarIndex = std::min(stack.MinBarIndex, m.Elements[e].MinBarIndex);
        stack.MaxBarIndex = std::max(stack.MaxBarIndex, m.Elements[e].MaxBarIndex);
      }
      // Every tie zone takes the closest two-leg spacing the design asks at
      // any station of any of its elements, in either plane.
      float ties = 0;
      for (std::size_t i = f; i <= j; ++i) {
        const Kpt& k = m.Elements[stack.Elements[i]];
        for (const std::vector<float>* list : {&k.RcResults->StirrupSpacing, &k.RcResults->StirrupSpacing2})
          for (std::size_t st = 1; st <= k.StationCount; ++st)
            if (st < list->size())
              if (const double t = TwoLegSpacing(k, (*list)[st], seg.TieDiameter); t > 0)
                ties = ties > 0 ? std::min(ties, static_cast<float>(t)) : static_cast<float>(t);
      }
      seg.BottomTieSpacing = seg.MidTieSpacing = seg.TopTieSpacing = ties;
      seg.BottomLevel = w.FirstJoint(ef).PlaneV;
      seg.TopLevel = w.SecondJoint(stack.Elements[j]).PlaneV;
      if (seg.BeamA) seg.BeamDepth = w.StationOne(seg.BeamA).Depth;
      if (seg.BeamB) seg.BeamDepth = std::max(seg.BeamDepth, w.StationOne(seg.BeamB).Depth);
      seg.ElementNumber = m.Elements[ef].Number;
      stack.Segments.push_back(seg);
      elementsOf.emplace_back(f, j);
      f = j + 1;
    }
    // Under the codes whose design judges a space column's bars with both
    // moments at once.
    const bool bothAtOnce =
        m.ProblemKind == kProblemSpace && (m.DesignCode == kCode5574 || m.DesignCode == kCode356);
    BarLayout previous;  // none below the first segment
    // A ring and a face's layout share no bars: a segment standing on one
    // of another shape chooses its own (a ring taking a face's two corner
    // bars, or a face a whole ring).
    std::uint8_t previousShape = 0;
    double cover = 0;
    for (std::size_t i = 1; i <= stack.ElementCount(); ++i) {
      const Kpt& k = m.Elements[stack.Elements[i]];
      const double nearer = std::min(k.CoverA1, k.CoverA2);
      cover = i == 1 ? nearer : std::min(cover, nearer);
    }
    for (std::size_t s = 1; s <= stack.SegmentCount(); ++s) {
      ColumnSegment& seg = stack.Segments[s];
      const BarLayout below = s > 1 && seg.Section.Shape == previousShape ? previous : BarLayout{};
      if (seg.Section.Shape == kShapeRectangle) {
        SegmentBarsRequest request;
        auto [first, last] = elementsOf[s];
        for (std::size_t i = first; i <= last; ++i) {
          const Kpt& k = m.Elements[stack.Elements[i]];
          request.columns.push_back({&k, !AcrossAreM33(m, k)});
        }
        request.lowest = stack.MinBarIndex, request.highest = stack.MaxBarIndex, request.cover = cover;
        if (bothAtOnce) {
          // The design judged each element's bars under N with both moments
          // at once as ArrangeRectColumnBars lays them afresh over the
          // element's own bar range and nearer cover. Bars of the stack's
          // wider range, or kept from the segment below, hold each face's
          // area yet may carry less of the two moments together (ten 20 mm
          // bars for an element of 18 mm at most, whose own bars lay no such
          // face and were judged by none): the segment is laid as its
          // elements were judged, and a face their range does not lay is
          // refused.
          for (std::size_t i = first; i <= last; ++i) {
            const Kpt& k = m.Elements[stack.Elements[i]];
            const double c = std::min(k.CoverA1, k.CoverA2);
            request.lowest = i == first ? k.MinBarIndex : std::min<int>(request.lowest, k.MinBarIndex);
            request.highest = i == first ? k.MaxBarIndex : std::max<int>(request.highest, k.MaxBarIndex);
            request.cover = i == first ? c : std::min(request.cover, c);
          }
        } else {
          request.below = below;
        }
        request.across = seg.RequiredArea, request.along = seg.SideArea;
        request.width = seg.Section.Width, request.depth = seg.Section.Depth;
        request.steelFactor = m.CurrentFrameSpec.ColumnSteelFactor;
        // The faces' largest areas come from different stations, times the
        // steel factor: laid as the segment's stations' rows are carried.
        const SegmentBars laid = LayColumnSegmentBars(m, request);
        seg.Bars = laid.bars;
        seg.RequiredArea = static_cast<float>(laid.across);
        seg.SideArea = static_cast<float>(laid.along);
      }
      else if (seg.Section.Shape == kShapeRound)
        seg.Bars = SelectRoundColumnBars(m.LengthUnit, stack.MinBarIndex, stack.MaxBarIndex, seg.RequiredArea,
                                         seg.Section.OuterDiameter, below, cover)
                       .Result;
      previous = seg.Bars;
      previousShape = seg.Section.Shape;
    }
    if (stack.SegmentCount()) {
      ColumnSegment& s1 = stack.Segments[1];
      (s1.BottomLevel < s1.TopLevel ? s1.BottomLevel : s1.TopLevel) += m.CurrentFrameSpec.FixedBaseLevel;
    }
  }
  bool any = false;
  float origin = 0;
  for (std::size_t c = 1; c <= m.ColumnStackCount(); ++c) {
    const KCot& stack = m.ColumnStacks[c];
    if (!stack.SegmentCount()) continue;
    for (const ColumnSegment* s : {&stack.Segments[1], &stack.Segments.back()}) {
      const float low = std::min(s->BottomLevel, s->TopLevel);
      origin = any ? std::min(origin, low) : low, any = true;
    }
  }
  m.FrameOriginZ = any ? origin : 0.0f;
  for (std::size_t c = 1; c <= m.ColumnStackCount(); ++c) {
    KCot& stack = m.ColumnStacks[c];
    const KtrucKT* axis = nullptr;
    std::size_t index = 0;
    for (std::size_t a = 1; a <= m.FrameAxisCount() && !axis && stack.SegmentCount(); ++a) {
      const std::uint32_t base = m.FrameAxes[a].BaseElement;
      if (base && m.Elements[base].Number == stack.Segments[1].ElementNumber) axis = &m.FrameAxes[a], index = a;
    }
    stack.AxisIndex = axis ? index : c;
    stack.AxisOffset = (axis ? axis->Position : stack.AxisU) - m.FrameOriginX;
    for (std::size_t s = 1; s <= stack.SegmentCount(); ++s) {
      ColumnSegment& seg = stack.Segments[s];
      seg.AxisOffset = 0;
      for (std::size_t i = 1; axis && i <= axis->MemberCount(); ++i)
        if (axis->Members[i].ElementNumber == seg.ElementNumber) {
          seg.AxisOffset = axis->Members[i].Offset;
          break;
        }
    }
  }
}

}  // namespace zeb
