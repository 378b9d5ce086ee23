#pragma once

// A small plane frame built by hand for the drawing-data tests: joints in
// metres, three stations per element at 0, L/2 and L, design results set per
// station by the test.

#include <string>

#include "core/model.h"

namespace zeb::testing {

struct FrameFixture {
  Model model;

  FrameFixture() {
    model.LengthUnit = 1;
    model.Nodes = {KNode{}};
    model.Elements = {Kpt{}};
  }
  // The joint at (x, y, z): an existing one, or a new one numbered from 1.
  std::uint32_t Joint(float x, float y, float z) {
    for (std::uint32_t i = 1; i < model.Nodes.size(); ++i)
      if (model.Nodes[i].X == x && model.Nodes[i].Y == y && model.Nodes[i].Z == z) return i;
    KNode n;
    n.Number = static_cast<std::uint32_t>(model.Nodes.size());
    n.X = x, n.Y = y, n.Z = z;
    model.Nodes.push_back(n);
    return n.Number;
  }
  // An element between two joints; its number defaults to its position.
  std::uint32_t Element(std::uint8_t kind, std::uint32_t i, std::uint32_t j, KSection section,
                        std::uint32_t number = 0) {
    Kpt k;
    k.MemberKind = kind;
    k.JointI = i, k.JointJ = j;
    k.Number = number ? number : static_cast<std::uint32_t>(model.Elements.size());
    const KNode& a = model.Nodes[i];
    const KNode& b = model.Nodes[j];
    const float length = std::abs(a.X - b.X) + std::abs(a.Y - b.Y) + std::abs(a.Z - b.Z);
    k.StationCount = 3;
    k.MinBarIndex = 3, k.MaxBarIndex = 6;  // 10 .. 16 mm
    k.StirrupDiameter = 6;
    k.CoverA1 = k.CoverA2 = 0.03f;
    k.Sections = {KSection{}, section, section, section};
    k.Positions = {0, 0, length / 2, length};
    k.RcResults->StationResults.assign(4, StationDesignResult{});
    k.RcResults->StirrupSpacing = {0, 15, 20, 15};
    for (int s = 1; s <= 3; ++s) k.RcResults->StationResults[s].AsA2 = 1.0f;  // less than two 10 mm bars
    model.Elements.push_back(k);
    return static_cast<std::uint32_t>(model.Elements.size() - 1);
  }
  // Plane XZ (Y = 0) unless told.
  std::uint32_t Column(float x, float z1, float z2, float y = 0, std::uint32_t number = 0) {
    const std::uint32_t bottom = Joint(x, y, z1);
    return Element(kMemberColumn, bottom, Joint(x, y, z2), Rect(0.3f, 0.4f), number);
  }
  std::uint32_t Beam(float x1, float x2, float z, KSection s = Rect(0.3f, 0.6f), float y = 0) {
    const std::uint32_t start = Joint(x1, y, z);
    return Element(kMemberBeam, start, Joint(x2, y, z), s);
  }
  static KSection Rect(float b, float h) {
    KSection s;
    s.Width = b, s.Depth = h;
    s.EndDepth = 7, s.InertiaMajor = 8, s.InertiaMinor = 9, s.Area = 10;  // the four after the diameter
    return s;
  }
  void SetFrame(float position, float beamFactor = 1, float columnFactor = 1, float fixedBase = 0) {
    FrameDrawingSpec spec;
    spec.PlaneKind = 3, spec.Position = position, spec.ColumnDirection = 2;
    spec.BeamSteelFactor = beamFactor, spec.ColumnSteelFactor = columnFactor, spec.FixedBaseLevel = fixedBase;
    model.FrameSpecs = {FrameDrawingSpec{}, spec};
  }
};

}  // namespace zeb::testing
