#pragma once

// Small models built in code for the model view tests.

#include <initializer_list>

#include "core/model.h"

namespace zeb::testing_support {

class ModelBuilder {
 public:
  explicit ModelBuilder(std::uint8_t lengthUnit = kLengthM) {
    model.LengthUnit = lengthUnit;
    model.BarDisplay = {0, 1, 0, 0};
    model.PlateDisplay = {0, 1, 0, 0};
  }

  // A joint; returns its position.
  std::uint32_t Joint(float x, float y, float z) {
    KNode n;
    n.Number = static_cast<std::uint32_t>(model.NodeCount() + 1);
    n.X = x, n.Y = y, n.Z = z;
    return static_cast<std::uint32_t>(model.AppendNode(n, 0));
  }

  // An element between two new joints; returns its position.
  std::size_t Bar(std::uint32_t number, float x1, float y1, float z1, float x2, float y2, float z2) {
    Kpt el;
    el.Number = number;
    el.JointI = Joint(x1, y1, z1);
    el.JointJ = Joint(x2, y2, z2);
    return model.AppendElement(el, 0);
  }

  // A shell over new joints at the given corners (3 or 4).
  std::size_t Shell(std::uint32_t number, std::initializer_list<std::array<float, 3>> corners) {
    KShell sh;
    sh.Number = number;
    sh.CornerCount = static_cast<std::uint8_t>(corners.size());
    int k = 1;
    for (const auto& c : corners) sh.Corners[k++] = Joint(c[0], c[1], c[2]);
    return model.AppendShell(sh, 0);
  }

  Model model;
};

}  // namespace zeb::testing_support
