/*
 * Turns a column's section and axis angle into plan sizes; only the rectangle branch uses the
 * angle, asking ColumnWidthAlongX which side goes along X.
 */
#include "core/column_axes.h"

#include <cmath>
#include <numbers>

namespace zeb {

bool ColumnWidthAlongX(double axisAngle) {
  // Sign and half turns drop out first: -120 becomes 120, inside the band, and 200 becomes 20,
  // outside it.
  const double a = std::fmod(std::fabs(axisAngle), 180.0);
  return a >= 45 && a <= 135;
}

bool ColumnPlanSizes(const KSection& section, double axisAngle, float& sizeX, float& sizeY) {
  if (section.Shape == kShapeRectangle) {
    if (!(section.Width > 0 && section.Depth > 0)) return false;  // no column stands there
    const bool widthAlongX = ColumnWidthAlongX(axisAngle);
    sizeX = widthAlongX ? section.Width : section.Depth;
    sizeY = widthAlongX ? section.Depth : section.Width;
    return true;
  }
  if (section.Shape == kShapeRound) {
    const double d = section.OuterDiameter;
    sizeX = sizeY = static_cast<float>(std::sqrt(std::numbers::pi * d * d / 4));
    return true;
  }
  return false;
}

}  // namespace zeb
