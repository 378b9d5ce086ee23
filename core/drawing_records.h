#pragma once

// The drawing data of one plane frame: its continuous beams, column stacks
// and architectural axes, and the description of the frame to draw. The
// frame-drawing builders fill them; the hand-over writers and the member
// drawing editors read them. They live in memory only and stay until the
// next frame is prepared (opening another model does not clear them).
//
// Every list is 1-based with entry 0 unused and its count is a function;
// lists grow as a frame needs (no file written from them limits a count).
// Lengths are in the model length unit; bar diameters of bar rows in cm,
// stirrup diameters in mm, stirrup spacings in cm. In-plane coordinates are
// KNode::PlaneU (along the frame) and KNode::PlaneV (the level). Sections are
// core's KSection (B = Width, H = Depth, D = OuterDiameter); bar choices are
// core's BarLayout.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"

namespace zeb {

// One column under a joint of a continuous beam.
struct BeamSupport {
  std::uint32_t ColumnNumber = 0;  // Number of the column ending at the joint
  KNode Joint;                     // copy of the beam joint
  std::string AxisName;            // at most 20 characters; nothing reads it
  float ColumnWidth = 0;           // column size along the beam; 0 unless
                                   // the column is rectangular or round
  float LeftFace = 0;
  float AxisU = 0;
  float RightFace = 0;
  std::uint8_t Picked = 0;
};

// One span between two supports, or a free end span.
struct BeamSpan {
  KNode LeftJoint;
  KNode RightJoint;
  float FirstStation = 0;
  float Length = 0;
  float CoverA1 = 0;
  float CoverA2 = 0;
  KSection Section;
  float LeftHalfSupport = 0;
  float RightHalfSupport = 0;
  BarLayout LeftTopBars;
  BarLayout RightTopBars;
  BarLayout BottomBars;
  float LeftTopEnd = 0;
  float RightTopStart = 0;
  float LeftStirrupSpacing = 0;
  float MidStirrupSpacing = 0;
  float RightStirrupSpacing = 0;
  float StirrupDiameter = 0;  // mm
};

// One row of identical bars.
// A column's main-bar row Layer (and the position code the drawing data
// and member files write for it): 1 the faces the frame cuts across,
// corners included; 2 their inner row; 4 the bars between the corners of
// the faces along the frame, 5 their inner row (3 is the member file's
// centre line).
inline constexpr std::uint8_t kAlongFrameFaceLayer = 4;
inline constexpr std::uint8_t kAlongFrameInnerLayer = 5;

struct BarRow {
  std::uint32_t Mark = 0;    // schedule mark; 0 until numbered
  float Diameter = 0;        // cm
  float StartU = 0;
  float EndU = 0;
  std::uint32_t BarCount = 0;
  std::uint8_t Layer = 0;
  std::uint8_t Face = 0;
  std::uint8_t Shape = 0;
  float Length = 0;
  float StartHook = 0;
  float EndHook = 0;
  std::uint8_t SchedulePending = 0;
  std::uint8_t Selected = 0;
};

// One zone of equal stirrups (beams) or ties (columns).
struct StirrupZone {
  std::uint32_t Mark = 0;  // schedule mark; 0 until numbered
  float Diameter = 0;  // mm
  float StartU = 0;
  float EndU = 0;
  float Spacing = 0;   // cm
  float Width = 0;
  float Height = 0;
  float HoopDiameter = 0;
  std::uint8_t ZoneKind = 0;
  std::uint16_t StirrupCount = 0;
  std::uint8_t SchedulePending = 0;
  std::uint8_t Picked = 0;
};

// Why the frame drawing refuses a beam: the first station, left to right,
// that the design run refused (Kind 1) or whose top (2) or bottom (3) steel
// the laid bars do not carry, or the first element the run had no combined
// forces to design (4). Kind 0: none.
struct BeamRefusal {
  std::uint8_t Kind = 0;
  std::size_t Span = 0;         // span holding the station; 0 outside every span
  std::uint32_t Element = 0;    // its element's Number
  float Required = 0;           // cm2, the design's (with the frame's steel factor)
  float Drawn = 0;              // cm2, the laid bars'
};

// One continuous beam of the frame being drawn.
struct KDamlt {
  std::string Name;  // "D-" and the index of its first element
  float Level = 0;
  std::uint8_t Quantity = 0;
  std::vector<std::uint32_t> Elements;  // positions in Elements, left to right
  KNode LeftJoint;
  KNode RightJoint;
  KSection Section;
  std::uint8_t MinBarIndex = 0;
  std::uint8_t TopBarIndex = 0;
  std::uint8_t BottomBarIndex = 0;
  std::vector<BeamSupport> Supports;
  std::vector<BeamSpan> Spans;
  float LeftExtension = 0;
  float RightExtension = 0;
  std::vector<BarRow> MainBars;
  std::vector<StirrupZone> StirrupZones;
  std::vector<BarRow> ConstructiveBars;
  BeamRefusal Refusal;
  std::uint8_t Current = 0;   // the beam the beam editor opens on
  std::uint8_t Included = 0;  // 1 = in the editor's drawing list

  std::size_t ElementCount() const { return TableCount(Elements); }
  std::size_t SupportCount() const { return TableCount(Supports); }
  std::size_t SpanCount() const { return TableCount(Spans); }
  std::size_t MainBarCount() const { return TableCount(MainBars); }
  std::size_t StirrupZoneCount() const { return TableCount(StirrupZones); }
  std::size_t ConstructiveBarCount() const { return TableCount(ConstructiveBars); }
};

// One storey of a column stack, from one beam level to the next.
struct ColumnSegment {
  std::uint32_t BeamA = 0;  // beam ending at the top joint from the left
  std::uint32_t BeamB = 0;  // from the right
  BarLayout Bars;
  float BottomTieSpacing = 0;
  float MidTieSpacing = 0;
  float TopTieSpacing = 0;
  float TieDiameter = 0;  // mm
  float BottomLevel = 0;
  float TopLevel = 0;
  float AxisOffset = 0;
  float BeamDepth = 0;
  KSection Section;
  float RequiredArea = 0;  // cm2
  float SideArea = 0;      // cm2: what a face of the pair along the frame needs (its Bars' ExtraCount between the corners)
  std::uint32_t ElementNumber = 0;
  std::uint32_t RefusedElement = 0;  // number of an element whose station the design run refused
  bool RefusedWithoutForces = false;  // that element had no combined forces: not designed
};

// One column stack of the frame being drawn.
struct KCot {
  std::string Name;  // "C-" and the number of its lowest element
  float AxisU = 0;
  std::uint8_t Quantity = 0;
  std::vector<std::uint32_t> Elements;  // positions in Elements, bottom to top
  KNode BottomJoint;
  KNode TopJoint;
  std::uint8_t MinBarIndex = 0;
  std::uint8_t MaxBarIndex = 0;
  std::vector<ColumnSegment> Segments;
  std::vector<BarRow> MainBars;
  std::vector<StirrupZone> TieZones;
  std::uint32_t AxisIndex = 0;  // its axis in FrameAxes (own index when none)
  float AxisOffset = 0;
  std::uint8_t Current = 0;   // the stack the column editor opens on
  std::uint8_t Included = 0;  // 1 = in the editor's drawing list

  std::size_t ElementCount() const { return TableCount(Elements); }
  std::size_t SegmentCount() const { return TableCount(Segments); }
  std::size_t MainBarCount() const { return TableCount(MainBars); }
  std::size_t TieZoneCount() const { return TableCount(TieZones); }
};

// One member of an architectural axis.
struct AxisMember {
  std::uint32_t ElementIndex = 0;
  std::uint32_t ElementNumber = 0;
  std::uint8_t MemberKind = 0;
  float Offset = 0;
};

// One architectural axis (column line).
struct KtrucKT {
  std::string Name;  // "A", then the following characters in order
  float Position = 0;
  std::uint32_t BaseElement = 0;
  std::vector<AxisMember> Members;  // lowest first
  std::size_t MemberCount() const { return TableCount(Members); }
};

// One frame to draw.
struct FrameDrawingSpec {
  std::uint8_t PlaneKind = 0;    // 1 XY, 2 YZ, 3 XZ
  float Position = 0;            // coordinate of the plane on its normal axis
  float FixedBaseLevel = 0;      // "CS ngàm"
  float BeamSteelFactor = 0;     // "HS thép Dầm"
  float ColumnSteelFactor = 0;   // "HS thép Cột"
  std::uint8_t FrameScaleIndex = 0;    // 1..5 = 1:20, 1:25, 1:30, 1:40, 1:50
  std::uint8_t SectionScaleIndex = 0;  // 1..2 = 1:20, 1:25
  std::uint8_t TextHeightIndex = 0;    // 1..2 = 2.5, 3.0
  std::uint8_t ColumnDirection = 0;    // vertical axis of plane YZ: 1 Y, 2 Z
  std::uint8_t Prepared = 0;
};

}  // namespace zeb
