#pragma once

// The drawing data of one plane frame: its continuous beams, column stacks
// and architectural axes, and the description of the frame to draw. The
// frame-drawing builders fill them; the hand-over writers read them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zeb {

// One continuous beam of the frame being drawn.
struct KDamlt {
  std::string Name;  // "D-" and the number of its first element
  // Positions in Elements along the beam, [1..ElementCount()], at most 50.
  std::vector<std::uint32_t> Elements;
  std::uint8_t EditorFlag = 0;
  std::uint8_t DrawFlag = 0;  // 1 = to be drawn
  std::size_t ElementCount() const { return Elements.empty() ? 0 : Elements.size() - 1; }
};

// One column stack of the frame being drawn.
struct KCot {
  std::string Name;  // "C-" and the number of its bottom element
  // Positions in Elements from bottom to top, [1..ElementCount()].
  std::vector<std::uint32_t> Elements;
  std::uint8_t AxisIndex = 0;  // its axis in FrameAxes
  std::uint8_t EditorFlag = 0;
  std::uint8_t DrawFlag = 0;
  std::size_t ElementCount() const { return Elements.empty() ? 0 : Elements.size() - 1; }
};

// One element entry of an architectural axis.
struct KAxisEntry {
  std::uint32_t Element = 0;  // position in Elements
  std::uint8_t Kind = 0;
  float Offset = 0;
};

// One architectural axis.
struct KtrucKT {
  std::string Name;  // "A", "B", "C" ... in stack order
  std::vector<KAxisEntry> Entries;  // [1..EntryCount()], at most 20
  std::size_t EntryCount() const { return Entries.empty() ? 0 : Entries.size() - 1; }
};

// One frame to draw.
struct FrameDrawingSpec {
  std::uint8_t Plane = 0;        // 1 XY, 2 YZ, 3 XZ
  float Position = 0;            // coordinate of the plane on its normal axis
  float FixedBaseLevel = 0;
  float BeamSteelFactor = 0;
  float ColumnSteelFactor = 0;
  std::uint8_t FrameScaleIndex = 0;    // 1..5 = 1:20, 1:25, 1:30, 1:40, 1:50
  std::uint8_t SectionScaleIndex = 0;  // 1..2 = 1:20, 1:25
  std::uint8_t TextHeightIndex = 0;    // 1..2 = 2.5, 3.0
  std::uint8_t ColumnAxis = 0;         // 1 Y, 2 Z
  std::uint8_t Prepared = 0;
};

inline constexpr int kMaxFrameSpecs = 20;

}  // namespace zeb
