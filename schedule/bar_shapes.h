#pragma once

// The sketches of the bar shapes, one file per family, gathered by the shape
// table of bar_shapes.cpp. Each entry gives its code, strokes, hoops, labels
// and bar-length rule; the number of lengths and the row kind come from the
// table itself.

#include <vector>

#include "schedule/schedule_row.h"

namespace zeb {

std::vector<BarShape> BarShapes1To16();

}  // namespace zeb
