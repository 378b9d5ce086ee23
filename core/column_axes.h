#pragma once

// How a column's section lies in plan by the angle of its local axes.

namespace zeb {

// Whether a column whose local axes are turned by `axisAngle` degrees in plan
// lays its width along X. A rectangle's depth lies along its local axis 2,
// which runs along X at angle 0, so the width lies along X while the angle
// is nearer to 90 or 270 than to 0 or 180 (45 itself counting as nearer to
// 90); a half turn lays the sides as they were. Foundation plans and meshes
// are orthogonal: a column at any other angle is taken as lying along the
// axes it lies nearer to.
bool ColumnWidthAlongX(double axisAngle);

}  // namespace zeb
