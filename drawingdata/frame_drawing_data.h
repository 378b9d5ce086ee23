#pragma once

// The drawing data of one plane frame: marking the joints of the plane and
// the builders that turn its designed beams and columns into continuous
// beams, column stacks and lettered axes (the lists of core/drawing_records.h
// held by the model). Lengths in the model length unit; areas cm2; stirrup
// diameters mm, spacings cm; tables 1-based, entry 0 unused.
//
// The builders never change the model's elements: the ends of an element
// running right to left or downwards are turned, its station data read in
// reverse, its sections copied and its required areas factored, all in the
// FrameWork the builders share.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model.h"

namespace zeb {

class ProgressSink;

// Marks the joints lying on the plane of `spec`: a joint whose coordinate on
// the plane's normal axis (Z for XY, X for YZ, Y for XZ) is within 0.0001 of
// Position (plus the rounding of single precision) gets InFrame 1 and its
// in-plane coordinates (XY: X, Y; YZ direction 1: Z, Y; YZ direction 2: Y, Z;
// XZ: X, Z); plane YZ with another direction keeps PlaneU/PlaneV as they
// were. Every other joint gets InFrame 0 and keeps its coordinates. The only
// routine that writes InFrame.
void MarkPlaneJoints(std::vector<KNode>& nodes, const FrameDrawingSpec& spec);

// One element as the builders see it: its ends oriented (beams left to
// right, columns upwards) and, for the beams and columns of the plane, its
// station data in that order with the frame's steel factor applied.
struct FrameElement {
  std::uint32_t First = 0;   // positions in Nodes, after orientation
  std::uint32_t Second = 0;
  bool Reversed = false;     // the element runs against its own stations
  std::vector<KSection> Sections;            // [1..n]
  std::vector<float> Positions;              // [1..n], from First
  std::vector<StationDesignResult> Designs;  // [1..n]: AsA2/Bars1 top,
                                             // AsA1/Bars2 bottom, ColAsA1
                                             // column, AsTotal round column
  std::vector<StationDesignResult> Designs2;  // [1..n]: a column's faces in
                                              // the plane of M22 (a space
                                              // model's), else all 0
  std::vector<float> Spacings;               // [1..n], cm
  int Stations() const { return static_cast<int>(TableCount(Sections)); }
  float Length() const { return Positions.empty() ? 0.0f : Positions.back(); }
};

// What the builders share while one frame is built.
struct FrameWork {
  Model& model;
  std::vector<FrameElement> elements;  // parallel to model.Elements
  // First column (table order) whose upper end is the joint with that number.
  std::unordered_map<std::uint32_t, std::uint32_t> columnBelow;
  // First column (table order) whose lower end is the joint with that number.
  std::unordered_map<std::uint32_t, std::uint32_t> columnAbove;
  // First beam ending at the joint with its other end to the left / right.
  std::unordered_map<std::uint32_t, std::uint32_t> beamFromLeft, beamFromRight;
  // First element with a given element number.
  std::unordered_map<std::uint32_t, std::uint32_t> byNumber;

  explicit FrameWork(Model& m);
  const KNode& FirstJoint(std::uint32_t e) const { return model.Nodes[elements[e].First]; }
  const KNode& SecondJoint(std::uint32_t e) const { return model.Nodes[elements[e].Second]; }
  // The drawing data's copy of the element's station-1 section.
  KSection StationOne(std::uint32_t e) const {
    return elements[e].Sections.size() > 1 ? elements[e].Sections[1] : KSection{};
  }
  // A column's station-1 section as the frame's plane cuts it: a rectangle's
  // Depth the side along the plane, its Width the side across, taken from
  // its sides and the angle of its axes by ColumnPlanSizes (a column turned
  // a quarter shows its width in the plane); other shapes as they are.
  KSection ColumnInPlane(std::uint32_t e) const;
  // A beam (kind 2) or column (kind 1) with both ends in the plane.
  bool InPlane(std::uint32_t e, int kind) const;
};

// The letter of the i-th axis (and of the i-th column stack in the frame's
// command file): "A" for the first, then the characters that follow in code
// order, as UTF-8.
std::string AxisLetter(std::size_t i);

// Clears every joint's InFrame, marks the plane of each stored frame (the
// dialog stores one), sets Prepared and CurrentFrameSpec and runs the
// builders in their fixed order, the bars and marks of frame_bars.h among
// them. Reports progress when `progress` is given.
void PrepareFrameDrawingData(Model& model, ProgressSink* progress = nullptr);

// The builders, in the order PrepareFrameDrawingData runs them. Each clears
// the list it builds first.
void BuildContinuousBeams(FrameWork& w);
void BuildColumnStacks(FrameWork& w);
// Letters one axis per stack and prepares the station copies the later
// builders read: factored areas, beams' bars chosen again, the four values
// after the diameter of each beam's station-1 section set to 0, 0, 0.1, 0.1.
void BuildFrameAxes(FrameWork& w);
// Each beam's smallest bar size and its top and bottom corner sizes: the
// largest its stations chose, raised within its elements' largest size
// until SelectBeamBars lays its heaviest station of that face.
void GatherBeamBarLimits(FrameWork& w);
// Supports, spans and extensions of every beam, and FrameOriginX. A beam's
// supports are the columns under its joints; a beam no column stands under
// at the frame's feet (the lowest level a column of it starts from; a beam
// between foundations) rests where the columns above it stand, so that it
// is drawn with the bars its design asks over them rather than none. Higher
// up a column standing on a beam is a load it carries, not its support.
void FindBeamSupports(FrameWork& w);
// Compares every station of every beam with the bars laid over it and keeps
// in the beam's Refusal the first station the design run refused or whose
// top or bottom steel (with the frame's steel factor) the bars do not carry.
void CheckBeamSteel(FrameWork& w);
// Segments of every stack, their bars and axes, and FrameOriginZ.
void BuildColumnSegments(FrameWork& w);

}  // namespace zeb
