#include "core/column_axes.h"

#include <cmath>

namespace zeb {

bool ColumnWidthAlongX(double axisAngle) {
  const double a = std::fmod(std::fabs(axisAngle), 180.0);
  return a >= 45 && a <= 135;
}

}  // namespace zeb
