// Main bar rows, stirrup and tie zones of the frame's beams and columns, and
// their schedule marks.

#include "drawingdata/frame_bars.h"

#include <algorithm>
#include <cmath>

#include "core/drawing_limits.h"
#include "core/notice.h"
#include "core/numbers.h"

namespace zeb {

namespace {

float Diameter(int index) { return index >= 1 && index < static_cast<int>(BarDiameters.size()) ? BarDiameters[index] : 0.0f; }

double U(const KNode& n) { return n.PlaneU; }

// A quotient rounded to the nearest whole number, halves to even, once cut
// to two decimals: a true half (7.5 ties in a 75 cm zone, a quarter span of
// 55.5 cm) that single-precision positions or the model's length unit moved
// a hair off still goes to the even neighbour, the same in m, cm and mm (a
// clear span 28 m from the origin in cm is off by some 0.01 cm, 0.0025 cm
// in its quarter).
double RoundedQuotient(double quotient) { return std::nearbyint(std::round(quotient * 1e2) / 1e2); }

// The stirrups or ties of a zone, counted as every sheet and schedule
// counts them.
std::uint16_t ZoneCount(double lengthCm, double spacingCm) {
  return static_cast<std::uint16_t>(std::min(StirrupsInZone(lengthCm, spacingCm), 65535));
}

// The spacing a zone is drawn at: the pattern's (10 or 20 cm) where the
// design asks no closer, else the design's, down to whole 5 mm (whole mm
// below 5 mm) so that the files' whole millimetres never widen it.
float DrawnSpacing(double pattern, double designed) {
  if (!(designed > 0) || designed >= pattern) return static_cast<float>(pattern);
  double s = std::floor(designed * 2 + 1e-6) / 2;
  if (s <= 0) s = std::max(0.1, std::floor(designed * 10 + 1e-6) / 10);
  return static_cast<float>(s);
}

// One designed station of a beam: where it stands from FrameOriginX and
// its two-leg spacing.
struct StationSpacing {
  double u, spacing;
};

// The designed stations of one span of a beam, left to right: of its own
// elements only, so that a zone at a support takes its own element's
// station there, never the neighbour's standing a float's width away.
std::vector<StationSpacing> SpanStationSpacings(const Model& m, const KDamlt& beam, const BeamSpan& span,
                                                float diameter) {
  std::vector<StationSpacing> list;
  for (std::size_t i = 1; i < beam.Elements.size(); ++i) {
    if (beam.Elements[i] >= m.Elements.size()) continue;
    const Kpt& k = m.Elements[beam.Elements[i]];
    if (k.JointI >= m.Nodes.size() || k.JointJ >= m.Nodes.size()) continue;
    const double a = m.Nodes[k.JointI].PlaneU, b = m.Nodes[k.JointJ].PlaneU;
    if (std::min(a, b) < span.LeftJoint.PlaneU || std::max(a, b) > span.RightJoint.PlaneU) continue;
    const std::vector<float>& spacings = k.RcResults->StirrupSpacing;
    for (std::size_t s = 1; s <= k.StationCount && s < spacings.size() && s < k.Positions.size(); ++s) {
      const double along = b >= a ? k.Positions[s] : -k.Positions[s];
      list.push_back({a + along - m.FrameOriginX, TwoLegSpacing(k, spacings[s], diameter)});
    }
  }
  std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x.u < y.u; });
  return list;
}

// The closest two-leg spacing the design asks over a zone from u0 to u1:
// of the stations inside it, with the nearest station beyond a zone end
// that meets a support (whose station carries the support's shear), and
// with the nearest on both sides where none stands inside. 0 when none has
// a designed spacing.
double ZoneDesignedSpacing(const std::vector<StationSpacing>& stations, double u0, double u1, bool supportBefore,
                           bool supportAfter, double slack) {
  double least = 0;
  auto take = [&](const StationSpacing& st) {
    if (st.spacing > 0) least = least > 0 ? std::min(least, st.spacing) : st.spacing;
  };
  const StationSpacing* before = nullptr;
  const StationSpacing* after = nullptr;
  bool inside = false;
  for (const StationSpacing& st : stations) {
    if (st.u < u0 - slack) {
      before = &st;
    } else if (st.u > u1 + slack) {
      if (!after) after = &st;
    } else {
      take(st);
      inside = true;
    }
  }
  if (before && (supportBefore || !inside)) take(*before);
  if (after && (supportAfter || !inside)) take(*after);
  return least;
}

// ------------------------------------------------------------ beams

// One group of a bar choice laid as a row: count and diameter index, and
// the layer and face it takes on the top or bottom side.
struct ExtraGroup {
  std::int32_t count, index;
  std::uint8_t layer, face;
};

// The rows a choice adds to the two corner bars (none for kind 1): group 2
// in the outer layer at face 2, group 3 at face 3 in one layer (kinds 3, 4)
// or at face 1 in the second layer (kinds 5, 6).
std::vector<ExtraGroup> ExtraGroups(const BarLayout& b, bool top) {
  const std::uint8_t outer = top ? 1 : 4, second = top ? 2 : 3;
  const ExtraGroup g2{b.Count2, b.Index2, outer, 2};
  switch (b.Kind) {
    case 2: return {g2};
    case 3: return {{b.Count3, b.Index3, outer, 3}};
    case 4: return {g2, {b.Count3, b.Index3, outer, 3}};
    case 5: return {{b.Count3, b.Index3, second, 1}};
    case 6: return {g2, {b.Count3, b.Index3, second, 1}};
    default: return {};
  }
}

BarRow Row(std::int32_t count, int index, double start, double end, std::uint8_t layer, std::uint8_t face) {
  BarRow r;
  r.Diameter = Diameter(index);
  r.StartU = static_cast<float>(start);
  r.EndU = static_cast<float>(end);
  r.BarCount = static_cast<std::uint32_t>(std::max(count, 0));
  r.Layer = layer, r.Face = face, r.Shape = 1;
  r.Length = std::fabs(r.EndU - r.StartU);
  return r;
}

// A layout group of no bars (none fitted, e.g. a cantilever without bottom
// steel) is no row: the drawing programs refuse a row of 0 bars.
void Lay(std::vector<BarRow>& rows, const BarRow& r) {
  if (r.BarCount > 0) rows.push_back(r);
}

// The rows of one beam, laid in the order the schedule lists them.
class BeamLayout {
 public:
  BeamLayout(const Model& m, KDamlt& beam)
      : beam_(beam),
        x0_(m.FrameOriginX),
        toCm_(LengthUnitFactor(m.LengthUnit, 2)),
        cover_(BeamBarCover(beam.Section.Depth * toCm_,
                            Diameter(std::max(beam.TopBarIndex, beam.BottomBarIndex))) *
               LengthUnitFactor(2, m.LengthUnit)),
        n_(beam.SpanCount()) {}

  void MainBars() {
    beam_.MainBars = {BarRow{}};
    if (n_ == 0) return;
    const BeamSpan& first = Span(1);
    const BeamSpan& last = Span(n_);
    const bool leftHeld = beam_.LeftExtension != 0, rightHeld = beam_.RightExtension != 0;
    // Through bars: span 1's corner bars over the whole beam.
    BarRow top = Row(first.LeftTopBars.Count1, first.LeftTopBars.Index1, Start(), End(), 1, 1);
    if (leftHeld && rightHeld) {
      top.Shape = 3, top.StartHook = Hook(first), top.EndHook = Hook(last);
    } else if (leftHeld || rightHeld) {
      // the one bend is held in StartHook whichever end it is at
      top.Shape = 2, top.StartHook = Hook(leftHeld ? first : last);
    }
    Lay(beam_.MainBars, top);
    Lay(beam_.MainBars, Row(first.BottomBars.Count1, first.BottomBars.Index1, Start(), End(), 4, 1));

    std::size_t firstSupport = 2, lastSupport = n_;
    // The bars from a free end over the first support carry the heavier of
    // the support's choice and the cantilever's own at its free end.
    auto heavier = [](const BarLayout& a, const BarLayout& b) -> const BarLayout& { return b.Area > a.Area ? b : a; };
    if (!leftHeld) {
      if (n_ >= 2)
        Extra(heavier(Span(2).LeftTopBars, first.LeftTopBars), true, U(first.LeftJoint) - x0_, LeftTopEnd(2));
      firstSupport = 3;
    } else {
      Extra(first.LeftTopBars, true, Start(), LeftTopEnd(1), Hook(first), 0, 2);
    }
    if (!rightHeld) {
      if (n_ >= 2)
        Extra(heavier(Span(n_ - 1).RightTopBars, last.RightTopBars), true, RightTopStart(n_ - 1),
              U(last.RightJoint) - x0_);
      lastSupport = n_ >= 2 ? n_ - 1 : 0;
    } else {
      Extra(last.RightTopBars, true, RightTopStart(n_), End(), 0, Hook(last), 2);
    }
    for (std::size_t k = firstSupport; k <= lastSupport; ++k)
      Extra(Span(k).LeftTopBars, true, RightTopStart(k - 1), LeftTopEnd(k));
    for (std::size_t k = 1; k <= n_; ++k) {
      const BeamSpan& s = Span(k);
      Extra(s.BottomBars, false, k == 1 ? Start() : U(s.LeftJoint) - x0_, k == n_ ? End() : U(s.RightJoint) - x0_);
    }
  }

  // Three zones a span between two columns (a quarter of the clear span at
  // each end, a100, the middle a200), one a cantilever from its free end to
  // the column face (a100); each zone closer where its stations' design asks.
  void Stirrups(const Model& m) {
    beam_.StirrupZones = {StirrupZone{}};
    const double slack = 1e-3 * LengthUnitFactor(2, m.LengthUnit);
    for (std::size_t k = 1; k <= n_; ++k) {
      const BeamSpan& s = Span(k);
      const std::vector<StationSpacing> stations = SpanStationSpacings(m, beam_, s, s.StirrupDiameter);
      StirrupZone z;
      z.Diameter = s.StirrupDiameter;
      z.Width = static_cast<float>(s.Section.Width - 2 * cover_);
      z.Height = static_cast<float>(s.Section.Depth - 2 * cover_);
      z.ZoneKind = 1;
      auto add = [&](double start, double end, double pattern, bool supportBefore, bool supportAfter) {
        z.StartU = static_cast<float>(start);
        z.EndU = static_cast<float>(end);
        z.Spacing = DrawnSpacing(pattern, ZoneDesignedSpacing(stations, start, end, supportBefore, supportAfter, slack));
        z.StirrupCount = ZoneCount(std::fabs(z.EndU - z.StartU) * toCm_, z.Spacing);
        beam_.StirrupZones.push_back(z);
      };
      const bool freeLeft = k == 1 && beam_.LeftExtension == 0, freeRight = k == n_ && beam_.RightExtension == 0;
      const double from = U(s.LeftJoint) + s.LeftHalfSupport - x0_;
      const double to = U(s.RightJoint) - s.RightHalfSupport - x0_;
      if (freeLeft || freeRight) {
        if (to > from) add(from, to, 10, !freeLeft, !freeRight);
        continue;
      }
      const double clear = to - from;
      const double q = RoundedQuotient(clear / 4 * toCm_) / toCm_;
      add(from, from + q, 10, true, false);
      add(from + q, to - q, 20, false, false);
      add(to - q, to, 10, false, true);
    }
  }

  void SideBars() {
    beam_.ConstructiveBars = {BarRow{}};
    if (n_ == 0 || Span(1).BottomBars.ExtraCount == 0) return;
    beam_.ConstructiveBars.push_back(Row(2, Span(1).BottomBars.ExtraIndex, Start(), End(), 1, 1));
  }

 private:
  const BeamSpan& Span(std::size_t k) const { return beam_.Spans[k]; }
  double Start() const { return U(beam_.LeftJoint) - beam_.LeftExtension - x0_; }
  double End() const { return U(beam_.RightJoint) + beam_.RightExtension - x0_; }
  float Hook(const BeamSpan& s) const { return static_cast<float>(s.Section.Depth - 2 * cover_); }
  // Where the top bars over the left support of span k end, and where those
  // over its right support start.
  double LeftTopEnd(std::size_t k) const {
    const BeamSpan& s = Span(k);
    return U(s.LeftJoint) + s.LeftHalfSupport + s.LeftTopEnd - x0_;
  }
  double RightTopStart(std::size_t k) const {
    const BeamSpan& s = Span(k);
    return U(s.LeftJoint) + s.RightTopStart - s.RightHalfSupport - x0_;
  }
  void Extra(const BarLayout& bars, bool top, double start, double end, float startHook = 0, float endHook = 0,
             std::uint8_t shape = 1) {
    for (const ExtraGroup& g : ExtraGroups(bars, top)) {
      BarRow r = Row(g.count, g.index, start, end, g.layer, g.face);
      r.Shape = shape, r.StartHook = startHook, r.EndHook = endHook;
      Lay(beam_.MainBars, r);
    }
  }

  KDamlt& beam_;
  double x0_, toCm_, cover_;
  std::size_t n_;
};

// ------------------------------------------------------------ columns

bool HasBars(const KSection& s) { return s.Shape == kShapeRectangle || s.Shape == kShapeRound; }

void SegmentMainBars(KCot& stack, std::size_t index, const ColumnSegment& seg, double z0, double fromCm) {
  const BarLayout& b = seg.Bars;
  std::vector<std::pair<std::int32_t, std::uint8_t>> rows;  // bar count, layer
  if (seg.Section.Shape == kShapeRound) {
    rows = {{b.Count1, 1}};
  } else {
    switch (b.Kind) {
      case 1: rows = {{2 * b.Count1, 1}}; break;
      case 2: rows = {{2 * (b.Count1 + b.Count2), 1}}; break;
      case 3: rows = {{2 * (b.Count1 + b.Count3), 1}}; break;
      case 4: rows = {{2 * (b.Count1 + b.Count2 + b.Count3), 1}}; break;
      case 5: rows = {{2 * b.Count1, 1}, {2 * b.Count3, 2}}; break;
      case 6: rows = {{2 * (b.Count1 + b.Count2), 1}, {2 * b.Count3, 2}}; break;
      default: break;
    }
    // The bars between the corners of the faces along the frame, on both.
    if (b.Kind >= 1 && b.Kind <= 6 && b.ExtraCount > 0) rows.push_back({2 * b.ExtraCount, kAlongFrameFaceLayer});
    if (b.Kind >= 1 && b.Kind <= 6 && b.ExtraInnerCount > 0)
      rows.push_back({2 * b.ExtraInnerCount, kAlongFrameInnerLayer});
  }
  // The bars run on 30 diameters into the segment above; the top segment
  // has none above it, unless the stack has that one segment only.
  const bool lapped = index < stack.SegmentCount() || index == 1;
  for (const auto& [count, layer] : rows) {
    BarRow r = Row(count, b.Index1, seg.BottomLevel - z0, seg.TopLevel - z0, layer, layer);
    if (lapped) r.Length += static_cast<float>(30 * r.Diameter * fromCm);
    Lay(stack.MainBars, r);
  }
}

void SegmentTies(KCot& stack, const ColumnSegment& seg, double z0, double fromCm, double toCm) {
  const double c = 2.0 * fromCm;
  const double bottom = seg.BottomLevel - z0, h = static_cast<double>(seg.TopLevel) - seg.BottomLevel;
  StirrupZone z;
  z.Diameter = seg.TieDiameter;
  if (seg.Section.Shape == kShapeRound) {
    z.HoopDiameter = static_cast<float>(seg.Section.OuterDiameter - 2 * c), z.ZoneKind = 2;
  } else {
    z.Width = static_cast<float>(seg.Section.Width - 2 * c);
    z.Height = static_cast<float>(seg.Section.Depth - 2 * c);
    z.ZoneKind = 1;
  }
  const double edges[] = {bottom, bottom + h / 4, bottom + 3 * h / 4, seg.TopLevel - z0};
  const float designed[] = {seg.BottomTieSpacing, seg.MidTieSpacing, seg.TopTieSpacing};
  for (int i = 0; i < 3; ++i) {
    z.StartU = static_cast<float>(edges[i]);
    z.EndU = static_cast<float>(edges[i + 1]);
    z.Spacing = DrawnSpacing(i == 1 ? 20 : 10, designed[i]);
    z.StirrupCount = ZoneCount(std::fabs(z.EndU - z.StartU) * toCm, z.Spacing);
    stack.TieZones.push_back(z);
  }
}

// ------------------------------------------------------------ marks

// The later row's length differs from the reference's by less than 1 % of
// its own.
bool LengthsAgree(float later, float reference) {
  return std::fabs(static_cast<double>(later) - reference) < 0.01 * later;
}

// Clears the marks of one family, then gives each unmarked row the next mark
// and at once every later unmarked row that matches it the same one.
template <class Row, class Match>
void NumberFamily(const std::vector<Row*>& rows, std::uint32_t& markCount, Match match) {
  for (Row* r : rows) r->Mark = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]->Mark) continue;
    rows[i]->Mark = ++markCount;
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (!rows[j]->Mark && match(*rows[j], *rows[i])) rows[j]->Mark = rows[i]->Mark;
  }
}

// The rows of one list of every member, members in order.
template <class Member, class Row>
std::vector<Row*> Family(std::vector<Member>& members, std::vector<Row> Member::*list) {
  std::vector<Row*> rows;
  for (std::size_t m = 1; m < members.size(); ++m) {
    auto& l = members[m].*list;
    for (std::size_t i = 1; i < l.size(); ++i) rows.push_back(&l[i]);
  }
  return rows;
}

}  // namespace

double TwoLegSpacing(const Kpt& k, float spacing, float diameter) {
  if (!(spacing > 0)) return 0;
  const double legs = k.StirrupLegs > 0 ? k.StirrupLegs : kDefaultStirrupLegs;
  const double own = k.StirrupDiameter > 0 ? k.StirrupDiameter : diameter;
  const double ratio = diameter > 0 && own > 0 ? 2.0 * diameter * diameter / (legs * own * own) : 2.0 / legs;
  return spacing * std::min(1.0, ratio);
}

double BeamBarCover(double depthCm, double diameterCm) {
  if (depthCm < 15 && diameterCm < 1.5) return 1.5;
  for (double step : {2.0, 2.5, 3.0, 3.5})
    if (diameterCm <= step) return step;
  return diameterCm;
}

void LayOutBeamMainBars(const Model& model, std::vector<KDamlt>& beams) {
  std::vector<BeamLayout> layouts;
  for (std::size_t b = 1; b < beams.size(); ++b) layouts.emplace_back(model, beams[b]);
  for (BeamLayout& l : layouts) l.MainBars();
  for (BeamLayout& l : layouts) l.Stirrups(model);
  for (BeamLayout& l : layouts) l.SideBars();
}

void LayOutColumnBars(const Model& model, std::vector<KCot>& stacks) {
  const double fromCm = LengthUnitFactor(2, model.LengthUnit), toCm = LengthUnitFactor(model.LengthUnit, 2);
  std::string without;
  for (std::size_t c = 1; c < stacks.size(); ++c) {
    KCot& stack = stacks[c];
    stack.MainBars = {BarRow{}};
    stack.TieZones = {StirrupZone{}};
    bool named = false;
    for (std::size_t s = 1; s <= stack.SegmentCount(); ++s) {
      if (HasBars(stack.Segments[s].Section)) {
        SegmentMainBars(stack, s, stack.Segments[s], model.FrameOriginZ, fromCm);
      } else if (!named) {
        without += (without.empty() ? "" : ", ") + stack.Name;
        named = true;
      }
    }
    for (std::size_t s = 1; s <= stack.SegmentCount(); ++s)
      if (HasBars(stack.Segments[s].Section)) SegmentTies(stack, stack.Segments[s], model.FrameOriginZ, fromCm, toCm);
  }
  if (!without.empty())
    // The member drawing draws such segments without bars; the frame
    // drawing cannot draw them and refuses the frame (FrameSectionRefusal):
    // the notice says both, so that it never promises a frame drawing.
    ShowNotice("Cột " + without +
               " có đoạn tiết diện không phải chữ nhật hay tròn: các đoạn đó không được bố trí thép, và khung này "
               "không vẽ được bản vẽ khung (bản vẽ khung chỉ vẽ cột tiết diện chữ nhật hoặc tròn).");
}

void NumberBeamBars(std::vector<KDamlt>& beams, std::uint32_t& markCount) {
  markCount = 0;
  NumberFamily(Family(beams, &KDamlt::MainBars), markCount, [](const BarRow& a, const BarRow& r) {
    if (!LengthsAgree(a.Length, r.Length) || a.Diameter != r.Diameter || a.Shape != r.Shape) return false;
    // Both hooks of a bent bar: a bar bent at its right end holds the bend in
    // EndHook, so StartHook alone would not tell two such bars apart.
    return a.Shape == 1 || ((a.Shape == 2 || a.Shape == 3) && a.StartHook == r.StartHook && a.EndHook == r.EndHook);
  });
  NumberFamily(Family(beams, &KDamlt::ConstructiveBars), markCount, [](const BarRow& a, const BarRow& r) {
    return LengthsAgree(a.Length, r.Length) && a.Diameter == r.Diameter && a.Face == 1 && r.Face == 1;
  });
  NumberFamily(Family(beams, &KDamlt::StirrupZones), markCount, [](const StirrupZone& a, const StirrupZone& r) {
    return a.Width == r.Width && a.Height == r.Height && a.Diameter == r.Diameter && a.ZoneKind == r.ZoneKind;
  });
}

void NumberColumnBars(std::vector<KCot>& stacks, std::uint32_t& markCount) {
  NumberFamily(Family(stacks, &KCot::MainBars), markCount, [](const BarRow& a, const BarRow& r) {
    return LengthsAgree(a.Length, r.Length) && a.Shape == r.Shape && a.Diameter == r.Diameter;
  });
  NumberFamily(Family(stacks, &KCot::TieZones), markCount, [](const StirrupZone& a, const StirrupZone& r) {
    // a rectangular tie never shares a mark with a hoop
    if (a.Diameter != r.Diameter || a.ZoneKind != r.ZoneKind) return false;
    if (a.ZoneKind == 1) return a.Width == r.Width && a.Height == r.Height;
    return a.ZoneKind == 2 && a.HoopDiameter == r.HoopDiameter;
  });
  for (std::size_t c = 1; c < stacks.size(); ++c) {
    auto& rows = stacks[c].MainBars;
    if (rows.size() < 2) continue;
    std::stable_sort(rows.begin() + 1, rows.end(), [](const BarRow& a, const BarRow& b) { return a.Layer < b.Layer; });
    const auto second = std::find_if(rows.begin() + 1, rows.end(), [](const BarRow& r) { return r.Layer == 2; });
    const auto beyond = std::find_if(second, rows.end(), [](const BarRow& r) { return r.Layer > 2; });
    std::stable_sort(second, beyond, [](const BarRow& a, const BarRow& b) { return a.StartU < b.StartU; });
  }
}

}  // namespace zeb
