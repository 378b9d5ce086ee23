#pragma once

// How a column's section lies in plan by the angle of its local axes: the
// one rule of the foundation design and the frame drawing.

#include "core/model_records.h"

namespace zeb {

// Whether a column whose local axes are turned by `axisAngle` degrees in plan
// lays its width along X. A rectangle's depth lies along its local axis 2,
// which runs along X at angle 0, so the width lies along X while the angle
// is nearer to 90 or 270 than to 0 or 180 (45 itself counting as nearer to
// 90); a half turn lays the sides as they were. Foundation plans and meshes
// are orthogonal: a column at any other angle is taken as lying along the
// axes it lies nearer to.
bool ColumnWidthAlongX(double axisAngle);

// The column's plan sizes along X and along Y that the cap or footing
// design and the frame drawing take from its section and the angle of its
// axes (degrees, as the model gives it): a rectangle's depth along X, its
// width along Y, the other way round when ColumnWidthAlongX of the angle; a
// round column's side of the square of equal area, sqrt(pi D^2 / 4), for
// both; false for any other shape and for a rectangle without both sides,
// whose sizes stay as they were. The direction of the pile rows has no part
// in it.
bool ColumnPlanSizes(const KSection& section, double axisAngle, float& sizeX, float& sizeY);

}  // namespace zeb
