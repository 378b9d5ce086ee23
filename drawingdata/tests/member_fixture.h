#pragma once

// Continuous beams and column stacks built by hand for the member editor
// tests (lengths in metres), and the member files read back through the
// member drawing program's readers.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/dxf.h"
#include "core/files.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/member_editor.h"
#include "drawingdata/tests/frame_fixture.h"
#include "membersheet/member_reader.h"
#include "core/model.h"

namespace zeb::testing {

inline KNode PlaneJoint(std::uint32_t number, float u, float v) {
  KNode n;
  n.Number = number;
  n.PlaneU = u;
  n.PlaneV = v;
  n.InFrame = 1;
  return n;
}

// A beam at `level` over joints numbered 1, 2, ... at the U values given,
// with a column `width` wide under the joints listed (0-based in `us`); an
// end without a column is free and has no extension.
inline KDamlt MakeBeam(const std::string& name, const std::vector<float>& us, float level,
                       const std::vector<int>& supported, float width = 0.3f) {
  KDamlt beam;
  beam.Name = name;
  beam.Level = level;
  beam.Quantity = 1;
  beam.Section.Width = 0.3f;
  beam.Section.Depth = 0.6f;
  beam.Spans = {BeamSpan{}};
  beam.Supports = {BeamSupport{}};
  beam.MainBars = {BarRow{}};
  beam.StirrupZones = {StirrupZone{}};
  for (std::size_t i = 0; i + 1 < us.size(); ++i) {
    BeamSpan span;
    span.LeftJoint = PlaneJoint(static_cast<std::uint32_t>(i + 1), us[i], level);
    span.RightJoint = PlaneJoint(static_cast<std::uint32_t>(i + 2), us[i + 1], level);
    span.Length = us[i + 1] - us[i];
    span.Section = beam.Section;
    span.Section.InertiaMinor = span.Section.Area = 0.1f;  // the slab offsets
    beam.Spans.push_back(span);
  }
  for (int i : supported) {
    BeamSupport s;
    s.Joint = PlaneJoint(static_cast<std::uint32_t>(i + 1), us[i], level);
    s.ColumnWidth = width;
    s.AxisU = us[i];
    s.LeftFace = us[i] - width / 2;
    s.RightFace = us[i] + width / 2;
    beam.Supports.push_back(s);
  }
  if (!supported.empty() && supported.front() == 0) beam.LeftExtension = width / 2;
  if (!supported.empty() && supported.back() + 1 == static_cast<int>(us.size())) beam.RightExtension = width / 2;
  beam.LeftJoint = beam.Spans[1].LeftJoint;
  beam.RightJoint = beam.Spans.back().RightJoint;
  return beam;
}

inline BarRow MakeBar(float startU, float endU, std::uint8_t layer, std::uint8_t face, float diameter,
                      std::uint32_t count, std::uint32_t mark) {
  BarRow b;
  b.StartU = startU;
  b.EndU = endU;
  b.Length = endU - startU;
  b.Layer = layer;
  b.Face = face;
  b.Diameter = diameter;
  b.BarCount = count;
  b.Mark = mark;
  b.Shape = 1;
  return b;
}

inline StirrupZone MakeZone(float startU, float endU, float diameter, float spacing, std::uint32_t mark = 0) {
  StirrupZone z;
  z.StartU = startU;
  z.EndU = endU;
  z.Diameter = diameter;
  z.Spacing = spacing;
  z.Mark = mark;
  return z;
}

// A stack on the axis at `u` whose storeys run between the levels given.
inline KCot MakeStack(const std::string& name, float u, const std::vector<float>& levels) {
  KCot stack;
  stack.Name = name;
  stack.AxisU = u;
  stack.Quantity = 1;
  stack.Segments = {ColumnSegment{}};
  stack.MainBars = {BarRow{}};
  stack.TieZones = {StirrupZone{}};
  for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
    ColumnSegment seg;
    seg.BottomLevel = levels[i];
    seg.TopLevel = levels[i + 1];
    seg.Section.Width = 0.3f;
    seg.Section.Depth = 0.4f;
    stack.Segments.push_back(seg);
  }
  stack.BottomJoint = PlaneJoint(1, u, levels.front());
  stack.TopJoint = PlaneJoint(2, u, levels.back());
  return stack;
}

// Two beams in metres. D-1 spans 0-6-10 on three columns 0.3 wide, so its
// left end (0 - 0.15) is the frame's origin and its record positions are
// distances from that end:
//   bar 1: 0 .. 10.3, layer 1 face 1: drawn at y 750 from x -150 to 10150,
//          it starts 0.15 before joint 1 (span 1, -150 mm) and ends 0.15
//          past joint 3 (span 2, 4.15 from joint 2);
//   bar 2: 5.0 .. 7.5, layer 2 face 1: y 3000, x 4850 .. 7350, span 1 4.85
//          to span 2 1.35;
//   zone:  0 .. 1.65, 6 mm at 10 cm: x -150 .. 1500 at y -1200.
// D-7 spans 0-6 with one bar.
// The model is "house.s2k" in `folder`, which is also its working folder.
inline Model TwoBeamModel(const std::filesystem::path& folder) {
  Model model;
  model.LengthUnit = 1;
  model.ModelPath = (folder / "house.s2k").string();
  model.WorkingDir = folder.string();
  model.FrameOriginX = -0.15f;
  KDamlt d1 = MakeBeam("D-1", {0, 6, 10}, 3.6f, {0, 1, 2});
  d1.MainBars.push_back(MakeBar(0, 10.3f, 1, 1, 1.6f, 2, 1));
  d1.MainBars.push_back(MakeBar(5.0f, 7.5f, 2, 1, 1.8f, 2, 2));
  d1.StirrupZones.push_back(MakeZone(0, 1.65f, 6, 10, 3));
  KDamlt d7 = MakeBeam("D-7", {0, 6}, 7.2f, {0, 1});
  d7.MainBars.push_back(MakeBar(0, 6.3f, 1, 1, 1.4f, 2, 4));
  model.ContinuousBeams = {KDamlt{}, d1, d7};
  return model;
}

// Two stacks in metres standing on the base at -0.5, the frame's lowest
// level, so record levels are heights above the stacks' bottom. C-1 has
// storeys of 3.5, 3.3 and 2.7 (levels -0.5, 3.0, 6.3, 9.0), the top one
// round (0.35):
//   bar 1: 0 .. 4.2, layer 1: drawn at y 750, x -500 .. 3700; lapped 0.7
//          into storey 2;
//   bar 2: 3.5 .. 7.5, layer 1: y 800 (an even row), x 3000 .. 7000; bent
//          at both ends;
//   bar 3: 6.8 .. 9.5, layer 2: y 1500;
//   bar 4: 0 .. 1.0, layer 4: a band of its own at 3000;
//   zone 1: -0.5 .. 1.0, 6 mm at 10 cm: starts 0.5 below the base;
//   zone 2: 3.5 .. 6.8, 8 mm at 15 cm.
// The model is "house.s2k" in `folder`, its working folder.
inline Model StackModel(const std::filesystem::path& folder) {
  Model model;
  model.LengthUnit = 1;
  model.ModelPath = (folder / "house.s2k").string();
  model.WorkingDir = folder.string();
  model.FrameOriginZ = -0.5f;
  model.CurrentFrameSpec.FixedBaseLevel = -0.5f;
  KCot c1 = MakeStack("C-1", 0, {-0.5f, 3.0f, 6.3f, 9.0f});
  c1.Segments[3].Section.Shape = kShapeRound;
  c1.Segments[3].Section.OuterDiameter = 0.35f;
  c1.MainBars.push_back(MakeBar(0, 4.2f, 1, 1, 2.0f, 4, 1));
  BarRow bent = MakeBar(3.5f, 7.5f, 1, 1, 1.8f, 4, 2);
  bent.Shape = 3;
  bent.StartHook = bent.EndHook = 0.3f;
  bent.SchedulePending = 1;
  c1.MainBars.push_back(bent);
  c1.MainBars.push_back(MakeBar(6.8f, 9.5f, 2, 1, 1.6f, 4, 3));
  c1.MainBars.push_back(MakeBar(0, 1.0f, 3, 1, 1.2f, 2, 4));  // on the centre line
  c1.TieZones.push_back(MakeZone(-0.5f, 1.0f, 6, 10, 5));
  c1.TieZones.push_back(MakeZone(3.5f, 6.8f, 8, 15, 6));
  KCot c9 = MakeStack("C-9", 6, {-0.5f, 3.0f});
  c9.MainBars.push_back(MakeBar(0, 3.5f, 1, 1, 1.6f, 4, 7));
  model.ColumnStacks = {KCot{}, c1, c9};
  return model;
}

// A frame of two storeys prepared by the drawing-data builders: columns on
// the lines 0, 6 and 12 up to 3 and on the lines 6 and 12 up to `top`, beams
// at 3 over 0-6-12 and at `top` over 6-12 (6 m right of where the lower beam
// starts). The model is "khung.s2k" in `folder`.
inline void PrepareSteppedFrame(FrameFixture& f, const std::filesystem::path& folder, float top) {
  for (float x : {0.0f, 6.0f, 12.0f}) f.Column(x, 0, 3);
  for (float x : {6.0f, 12.0f}) f.Column(x, 3, top);
  f.Beam(0, 6, 3);
  f.Beam(6, 12, 3);
  f.Beam(6, 12, top);
  f.SetFrame(0);
  PrepareFrameDrawingData(f.model);
  f.model.ModelPath = (folder / "khung.s2k").string();
}

// ----------------------------------------------------------- reading back

// A member file read back through the member drawing program's own readers.
struct MemberFileBack {
  bool ok = false;
  MemberSheetRun run;
};
inline MemberFileBack ReadMemberFileBack(const std::filesystem::path& file, bool columns) {
  MemberFileBack back;
  back.run.MemberFilePath = file.string();
  back.ok = ReadMemberFileHeader(back.run) && (columns ? ReadMemberColumns(back.run) : ReadMemberBeams(back.run));
  return back;
}

// The values of a row as the file gives them, in its order.
inline std::vector<double> BeamBarValues(const MemberBarRow& r) {
  return {double(r.Diameter), double(r.Layer), double(r.BarCount), r.StartOffset, double(r.StartSpan), r.EndOffset,
          double(r.EndSpan)};
}
inline std::vector<double> ColumnBarValues(const MemberBarRow& r) {
  std::vector<double> v = BeamBarValues(r);
  v.insert(v.begin(), r.BarKind);
  return v;
}
inline std::vector<double> ZoneValues(const MemberBarRow& r) {
  return {double(r.Diameter), double(r.Spacing), r.StartOffset, double(r.StartSpan), r.EndOffset, double(r.EndSpan)};
}
// A span's values but its level, which the reader replaces by the beam's
// lane: x1, x2, the two support widths, the raise, b, h, the four slab
// values.
inline std::vector<double> SpanValues(const dam_l_t& b, int s) {
  return {b.SpanX1[s],          b.SpanX2[s],          b.SupportWidthStart[s], b.SupportWidthEnd[s],
          b.BeamAxisRaise[s],   b.SectionWidth[s],    b.SectionHeight[s],     b.SpanSectionValue1[s],
          b.SpanSectionValue2[s], b.SpanSectionValue3[s], b.SpanSectionValue4[s]};
}
// A segment's values but its x, which the reader replaces by the column's
// lane: the two levels, the two beam depths, the axis offset, b, h.
inline std::vector<double> SegmentValues(const cot_l_t& c, int s) {
  return {c.SegZ1[s], c.SegZ2[s], c.LeftBeamDepth[s], c.RightBeamDepth[s], c.SegAxisOffset[s],
          c.SegSectionWidth[s], c.SegSectionDepth[s]};
}

inline std::string ReadTextOf(const std::filesystem::path& path) {
  std::string text;
  ReadFileText(path, text);
  return text;
}

// Stands in for the drawing program: writes the drawing the hand-over names
// unless told otherwise.
struct StandIn {
  bool start = true;
  int exitCode = 0;
  bool write = true;
  std::string handedOver;
  MemberSheetOutcome operator()(const std::filesystem::path& work) {
    handedOver = ReadTextOf(work / "zeb.sys");
    if (!start) return {};
    if (write) {
      CadDocument doc;
      doc.Add(CadLine({0, 0}, {100, 0}));
      const std::string member = handedOver.substr(0, handedOver.find('\r'));
      const std::string kind = member.substr(member.size() - 3);  // "dam" or "cot"
      WriteDxf(doc, member.substr(0, member.size() - 4) + "_" + kind + ".dxf");
    }
    return {true, exitCode};
  }
};

}  // namespace zeb::testing
