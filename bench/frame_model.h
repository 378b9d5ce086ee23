#pragma once

// A model of plane frames for the drawing-data benchmarks: `planes` frames
// side by side (Y = 0, 6, 12, ...), each of 20 bays of 6 m and 20 storeys
// of 3.5 m, elements of 11 stations with design results; the frame to build
// is the one at Y = framePosition.

#include <cmath>

#include "core/model.h"

namespace bench {

constexpr int kBays = 20, kStoreys = 20, kStations = 11;

inline zeb::Model FrameModel(int planes, float framePosition) {
  zeb::Model m;
  m.LengthUnit = 1;
  m.Nodes = {zeb::KNode{}};
  m.Elements = {zeb::Kpt{}};
  auto joint = [&](int plane, int bay, int storey) {
    return static_cast<std::uint32_t>(1 + (plane * (kBays + 1) + bay) * (kStoreys + 1) + storey);
  };
  for (int p = 0; p < planes; ++p)
    for (int b = 0; b <= kBays; ++b)
      for (int s = 0; s <= kStoreys; ++s) {
        zeb::KNode n;
        n.Number = static_cast<std::uint32_t>(m.Nodes.size());
        n.X = 6.0f * b, n.Y = 6.0f * p, n.Z = 3.5f * s;
        m.Nodes.push_back(n);
      }
  auto element = [&](int kind, std::uint32_t i, std::uint32_t j, float b, float h, float length) {
    zeb::Kpt e;
    e.Number = static_cast<std::uint32_t>(m.Elements.size());
    e.MemberKind = static_cast<std::uint8_t>(kind);
    e.JointI = i, e.JointJ = j;
    e.StationCount = kStations;
    e.MinBarIndex = 3, e.MaxBarIndex = 12, e.StirrupDiameter = 8;
    e.CoverA1 = e.CoverA2 = 0.03f;
    zeb::KSection s;
    s.Width = b, s.Depth = h;
    e.Sections.assign(kStations + 1, s);
    e.Positions.resize(kStations + 1);
    e.RcResults->StationResults.resize(kStations + 1);
    e.RcResults->StirrupSpacing.assign(kStations + 1, 15);
    for (int st = 1; st <= kStations; ++st) {
      e.Positions[st] = length * (st - 1) / (kStations - 1);
      auto& d = e.RcResults->StationResults[st];
      const float end = std::abs(st - 6) / 5.0f;  // 1 at the ends, 0 mid-span
      d.AsA2 = 12 * end, d.AsA1 = 8 * (1 - end), d.ColAsA1 = 9, d.AsTotal = 18;
    }
    m.Elements.push_back(std::move(e));
  };
  for (int p = 0; p < planes; ++p) {
    for (int b = 0; b <= kBays; ++b)
      for (int s = 0; s < kStoreys; ++s) element(1, joint(p, b, s), joint(p, b, s + 1), 0.4f, 0.4f, 3.5f);
    for (int s = 1; s <= kStoreys; ++s)
      for (int b = 0; b < kBays; ++b) element(2, joint(p, b, s), joint(p, b + 1, s), 0.3f, 0.6f, 6);
  }
  zeb::FrameDrawingSpec spec;
  spec.PlaneKind = 3, spec.Position = framePosition, spec.ColumnDirection = 2;
  spec.BeamSteelFactor = 1.1f, spec.ColumnSteelFactor = 1.1f;
  m.FrameSpecs = {zeb::FrameDrawingSpec{}, spec};
  return m;
}

}  // namespace bench
