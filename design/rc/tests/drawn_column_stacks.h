#pragma once

// The frame drawing's data of designed columns, as Drawings > Frame builds
// it: each column stands on joints of its own in the plane XZ, `length`
// high in the model's units, a beam framing into its top, one frame
// through them all.

#include <cstdint>
#include <map>

#include "core/model.h"
#include "drawingdata/frame_drawing_data.h"

namespace zeb::frame_test {

// A beam numbered `number` of `section`, `length` long, from the joint
// `head` to a joint of its own to the right, its design results empty.
inline void AppendFramingBeam(Model& model, std::uint32_t head, std::uint32_t number, double length,
                              const KSection& section) {
  KNode n = model.Nodes[head];
  n.Number = static_cast<std::uint32_t>(model.Nodes.size());
  n.X = static_cast<float>(n.X + length);
  model.Nodes.push_back(n);
  Kpt beam;
  beam.MemberKind = kMemberBeam;
  beam.Number = number;
  beam.JointI = head;
  beam.JointJ = n.Number;
  beam.StationCount = 3;
  beam.MinBarIndex = 3, beam.MaxBarIndex = 6;
  beam.Sections.assign(4, section);
  beam.Positions = {0, 0, static_cast<float>(length / 2), static_cast<float>(length)};
  beam.RcResults->StationResults.assign(4, StationDesignResult{});
  beam.RcResults->StirrupSpacing = {0, 15, 15, 15};
  model.AppendElement(beam, 0);
}

// Drawings > Frame on the plane XZ through y = 0, steel factors 1 (the
// columns' `columnSteelFactor` where given).
inline void PrepareFrame(Model& model, float columnSteelFactor = 1) {
  FrameDrawingSpec spec;
  spec.PlaneKind = 3, spec.Position = 0, spec.ColumnDirection = 2;
  spec.BeamSteelFactor = 1;
  spec.ColumnSteelFactor = columnSteelFactor;
  model.FrameSpecs = {FrameDrawingSpec{}, spec};
  PrepareFrameDrawingData(model);
}

// Each column's stack by its element number. The beams take the column's
// section, or `beamSection` where one is given (the frame drawing draws
// rectangular beams only).
inline std::map<std::uint32_t, KCot> DrawnStacks(Model& model, double length, const KSection* beamSection = nullptr,
                                                 float columnSteelFactor = 1) {
  const std::size_t columns = model.ElementCount();
  model.Nodes = {KNode{}};
  const auto joint = [&](double x, double z) {
    KNode n;
    n.Number = static_cast<std::uint32_t>(model.Nodes.size());
    n.X = static_cast<float>(x), n.Z = static_cast<float>(z);
    model.Nodes.push_back(n);
    return n.Number;
  };
  for (std::size_t i = 1; i <= columns; ++i) {
    Kpt& e = model.Elements[i];
    const double x = 2 * length * static_cast<double>(i);
    e.JointI = joint(x, 0);
    e.JointJ = joint(x, length);
    AppendFramingBeam(model, e.JointJ, static_cast<std::uint32_t>(columns + i), length,
                      beamSection ? *beamSection : e.Sections[1]);
  }
  PrepareFrame(model, columnSteelFactor);
  std::map<std::uint32_t, KCot> out;
  for (std::size_t c = 1; c <= model.ColumnStackCount(); ++c) {
    const KCot& stack = model.ColumnStacks[c];
    if (stack.Segments.size() > 1) out[model.Elements[stack.Elements[1]].Number] = stack;
  }
  return out;
}

}  // namespace zeb::frame_test
