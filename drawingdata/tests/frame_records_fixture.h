#pragma once

// Drawing records filled by hand, as the frame builders would leave them,
// for the tests of the hand-over files: a frame of two bays of 6 m and two
// storeys of 3.6 m in metres, its base at -1.5 and its left beam ends at
// -0.15 (FrameOriginX -0.2). Beam 1 rectangular, beam 2 T without
// constructive bars and stirrups; stack 1 on axis A, stack 2 without an axis
// and with a round lower segment, stack 3 on axis C. The expected files are
// tests/data/frame2x2.*, worked out by hand from these values.

#include <string>
#include <vector>

#include "core/model.h"

namespace zeb::testing {

inline KSection RectSection(float width, float depth) {
  KSection s;
  s.Shape = kShapeRectangle, s.Width = width, s.Depth = depth;
  s.InertiaMinor = 0.1f, s.Area = 0.1f;  // the values the frame axes builder leaves
  return s;
}

inline BarRow Bar(std::uint32_t mark, float diameterCm, float start, float end, std::uint32_t count,
                  std::uint8_t layer, std::uint8_t shape, float length, float startHook = 0, float endHook = 0) {
  BarRow r;
  r.Mark = mark, r.Diameter = diameterCm, r.StartU = start, r.EndU = end, r.BarCount = count, r.Layer = layer;
  r.Face = 1, r.Shape = shape, r.Length = length, r.StartHook = startHook, r.EndHook = endHook;
  return r;
}

// kind 1: closed stirrup of `height` x `width`; kind 2: ring of `width`.
inline StirrupZone Zone(std::uint32_t mark, float diameterMm, float start, float end, float spacingCm,
                        std::uint8_t kind, float height, float width, std::uint16_t count) {
  StirrupZone z;
  z.Mark = mark, z.Diameter = diameterMm, z.StartU = start, z.EndU = end, z.Spacing = spacingCm;
  z.ZoneKind = kind, z.StirrupCount = count;
  if (kind == 1) z.Height = height, z.Width = width;
  if (kind == 2) z.HoopDiameter = width;
  return z;
}

inline KNode PlaneJoint(float u, float v) {
  KNode n;
  n.PlaneU = u, n.PlaneV = v, n.InFrame = 1;
  return n;
}

inline ColumnSegment Segment(KSection section, float top, float beamDepth, float offset = 0) {
  ColumnSegment g;
  g.Section = section, g.TopLevel = top, g.BeamDepth = beamDepth, g.AxisOffset = offset;
  return g;
}

inline KDamlt FrameBeam(std::string name, float level, KSection section, std::vector<std::uint32_t> elements) {
  KDamlt b;
  b.Name = std::move(name);
  b.Elements = std::move(elements);
  b.LeftJoint = PlaneJoint(0, level), b.RightJoint = PlaneJoint(12, level);
  b.LeftExtension = b.RightExtension = 0.15f;
  b.Section = section;
  b.Spans = {BeamSpan{}, BeamSpan{}, BeamSpan{}};
  b.Spans[1].Section = b.Spans[2].Section = section;
  b.Supports = {BeamSupport{}};
  for (float u : {0.0f, 6.0f, 12.0f}) {
    BeamSupport s;
    s.LeftFace = u - 0.15f, s.AxisU = u, s.RightFace = u + 0.15f;
    b.Supports.push_back(s);
  }
  b.MainBars = {BarRow{}};
  b.ConstructiveBars = {BarRow{}};
  b.StirrupZones = {StirrupZone{}};
  return b;
}

inline KCot FrameStack(std::string name, std::uint32_t axis, float offset, std::vector<std::uint32_t> elements) {
  KCot s;
  s.Name = std::move(name);
  s.AxisIndex = axis, s.AxisOffset = offset;
  s.Elements = std::move(elements);
  s.Segments = {ColumnSegment{}};
  s.MainBars = {BarRow{}};
  s.TieZones = {StirrupZone{}};
  return s;
}

inline Model Frame2x2() {
  Model m;
  m.ModelPath = "/nowhere/KHUNG.S2K";
  m.LengthUnit = 1;
  m.FrameOriginX = -0.2f, m.FrameOriginZ = -1.5f;
  m.Elements.assign(10, Kpt{});
  for (std::uint32_t p = 1; p < 10; ++p) m.Elements[p].Number = 10 * p;

  KDamlt d1 = FrameBeam("D-5", 3.6f, RectSection(0.22f, 0.5f), {0, 5, 6});
  d1.MainBars.push_back(Bar(1, 1.8f, 0.05f, 12.25f, 2, 1, 3, 12.2f, 0.4f, 0.4f));
  d1.MainBars.push_back(Bar(2, 1.6f, 0.05f, 12.25f, 2, 4, 1, 12.2f));
  d1.ConstructiveBars.push_back(Bar(3, 1.2f, 0, 0, 2, 0, 0, 12.2f));
  d1.StirrupZones.push_back(Zone(4, 6, 0.2f, 1.7f, 10, 1, 0.45f, 0.17f, 16));
  d1.StirrupZones.push_back(Zone(4, 6, 1.7f, 4.7f, 20, 1, 0.45f, 0.17f, 15));

  KSection t = RectSection(0.22f, 0.45f);
  t.Shape = kShapeT, t.TopFlangeThickness = 0.1f, t.TopFlangeWidth = 0.6f;
  KDamlt d2 = FrameBeam("D-7", 7.2f, t, {0, 7, 8});
  // Mark 1 as in beam 1 but shorter: the schedule keeps beam 1's lengths.
  d2.MainBars.push_back(Bar(1, 1.8f, 0.05f, 12.25f, 3, 1, 3, 12.0f, 0.3f, 0.3f));
  d2.MainBars.push_back(Bar(5, 1.4f, 6.0f, 12.25f, 2, 1, 2, 6.2f, 0, 0.35f));  // bent at its right end
  m.ContinuousBeams = {KDamlt{}, d1, d2};

  const KSection column = RectSection(0.3f, 0.35f);
  KSection round;
  round.Shape = kShapeRound, round.OuterDiameter = 0.4f, round.WallThickness = 0.2f;
  KCot c1 = FrameStack("C-10", 1, 0.2f, {0, 1, 2});
  c1.Segments.push_back(Segment(column, 3.6f, 0.5f));
  c1.Segments.push_back(Segment(column, 7.2f, 0.45f, 0.025f));
  c1.MainBars.push_back(Bar(6, 2.0f, 0, 9.4f, 4, 1, 1, 9.4f));
  c1.TieZones.push_back(Zone(7, 6, 0, 1.0f, 10, 1, 0.3f, 0.25f, 11));
  KCot c2 = FrameStack("C-30", 0, 6.2f, {0, 3, 4});
  c2.Segments.push_back(Segment(round, 3.6f, 0.5f));
  c2.Segments.push_back(Segment(column, 7.2f, 0.45f));
  c2.MainBars.push_back(Bar(6, 2.0f, 0, 9.4f, 4, 1, 1, 9.4f));
  c2.TieZones.push_back(Zone(8, 8, 0, 3.0f, 15, 2, 0, 0.32f, 20));
  KCot c3 = FrameStack("C-90", 3, 12.2f, {0, 9});
  c3.Segments.push_back(Segment(column, 3.6f, 0.5f));
  c3.MainBars.push_back(Bar(9, 1.6f, 0, 4.0f, 4, 1, 2, 4.0f, 0.3f));
  m.ColumnStacks = {KCot{}, c1, c2, c3};

  m.FrameAxes = {KtrucKT{}};
  for (const char* name : {"A", "B", "C"}) {
    KtrucKT a;
    a.Name = name;
    m.FrameAxes.push_back(a);
  }
  m.ScheduleMarkCount = 9;

  FrameDrawingSpec spec;
  spec.PlaneKind = 3, spec.FixedBaseLevel = -1.5f, spec.BeamSteelFactor = 1.0f, spec.ColumnSteelFactor = 1.2f;
  spec.FrameScaleIndex = spec.SectionScaleIndex = spec.TextHeightIndex = 1, spec.Prepared = 1;
  m.FrameSpecs = {FrameDrawingSpec{}, spec};
  m.CurrentFrameSpec = spec;
  return m;
}

// `m` with every length of its drawing records given in `unit` (2 cm,
// 3 mm) in place of metres: the same frame, as a model in that unit holds it.
// Diameters and spacings keep their own units (cm, mm).
inline void ExpressLengthsIn(Model& m, std::uint8_t unit) {
  const float k = unit == kLengthCm ? 100.0f : unit == kLengthMm ? 1000.0f : 1.0f;
  m.LengthUnit = unit;
  m.FrameOriginX *= k, m.FrameOriginZ *= k;
  auto joint = [k](KNode& n) { n.PlaneU *= k, n.PlaneV *= k; };
  auto section = [k](KSection& s) {
    for (float* v : {&s.Width, &s.Depth, &s.WallThickness, &s.TopFlangeThickness, &s.TopFlangeWidth, &s.OuterDiameter})
      *v *= k;
  };
  auto bars = [k](std::vector<BarRow>& rows) {
    for (BarRow& r : rows) r.StartU *= k, r.EndU *= k, r.Length *= k, r.StartHook *= k, r.EndHook *= k;
  };
  auto zones = [k](std::vector<StirrupZone>& rows) {
    for (StirrupZone& z : rows) z.StartU *= k, z.EndU *= k, z.Width *= k, z.Height *= k, z.HoopDiameter *= k;
  };
  for (KDamlt& b : m.ContinuousBeams) {
    b.Level *= k, b.LeftExtension *= k, b.RightExtension *= k;
    joint(b.LeftJoint), joint(b.RightJoint), section(b.Section);
    for (BeamSpan& s : b.Spans) joint(s.LeftJoint), joint(s.RightJoint), section(s.Section), s.Length *= k;
    for (BeamSupport& s : b.Supports) joint(s.Joint), s.ColumnWidth *= k, s.LeftFace *= k, s.AxisU *= k, s.RightFace *= k;
    bars(b.MainBars), bars(b.ConstructiveBars), zones(b.StirrupZones);
  }
  for (KCot& c : m.ColumnStacks) {
    c.AxisU *= k, c.AxisOffset *= k;
    joint(c.BottomJoint), joint(c.TopJoint);
    for (ColumnSegment& g : c.Segments)
      g.BottomLevel *= k, g.TopLevel *= k, g.AxisOffset *= k, g.BeamDepth *= k, section(g.Section);
    bars(c.MainBars), zones(c.TieZones);
  }
  m.CurrentFrameSpec.FixedBaseLevel *= k, m.CurrentFrameSpec.Position *= k;
  for (FrameDrawingSpec& s : m.FrameSpecs) s.FixedBaseLevel *= k, s.Position *= k;
}

// The same frame in millimetres with bays of 12 m: coordinates up to 24350.
inline Model FrameInMillimetres() {
  Model m = Frame2x2();
  m.LengthUnit = 3;
  m.FrameOriginX = -200, m.FrameOriginZ = -1500;
  for (std::size_t i = 1; i <= 2; ++i) {
    KDamlt& b = m.ContinuousBeams[i];
    const float level = i == 1 ? 3600.0f : 7200.0f;
    b.LeftJoint = PlaneJoint(0, level), b.RightJoint = PlaneJoint(24000, level);
    b.LeftExtension = b.RightExtension = 150;
    b.Spans[1].Section = b.Section = RectSection(220, 500);
    for (std::size_t j = 1; j <= b.SupportCount(); ++j) {
      BeamSupport& s = b.Supports[j];
      s.AxisU = 12000.0f * static_cast<float>(j - 1), s.LeftFace = s.AxisU - 150, s.RightFace = s.AxisU + 150;
    }
    for (std::size_t j = 1; j <= b.MainBarCount(); ++j) b.MainBars[j].StartU = 50, b.MainBars[j].EndU = 24250;
  }
  for (std::size_t c = 1; c <= m.ColumnStackCount(); ++c) {
    KCot& s = m.ColumnStacks[c];
    s.AxisOffset = 200 + 12000.0f * static_cast<float>(c - 1);
    for (std::size_t k = 1; k <= s.SegmentCount(); ++k) {
      ColumnSegment& g = s.Segments[k];
      g.Section = RectSection(300, 350);
      g.TopLevel *= 1000, g.BeamDepth *= 1000, g.AxisOffset = -125;
    }
    for (std::size_t j = 1; j <= s.MainBarCount(); ++j) s.MainBars[j].EndU = 10900;
  }
  return m;
}

}  // namespace zeb::testing
