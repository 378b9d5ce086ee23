#pragma once

// A tapered section as the readers keep it: one record of plates whose depth
// runs from the start section's to the end section's.

#include <algorithm>

#include "core/model_records.h"

namespace zeb {

// The record holds one set of plates for every station; a plate that
// narrows or thins toward one end is taken at its thinner end, which every
// station between the two holds at least. A plate the end section does not
// have (0) keeps the start section's figure.
inline void KeepThinnerPlates(KSection& s, const KSection& end) {
  const auto thinner = [](float& plate, float other) {
    if (other > 0 && other < plate) plate = other;
  };
  thinner(s.TopFlangeWidth, end.TopFlangeWidth);
  thinner(s.TopFlangeThickness, end.TopFlangeThickness);
  thinner(s.BottomFlangeWidth, end.BottomFlangeWidth);
  thinner(s.BottomFlangeThickness, end.BottomFlangeThickness);
  thinner(s.Width, end.Width);
  thinner(s.WebThicknessC, end.WebThicknessC);
  thinner(s.FlangeThicknessC, end.FlangeThicknessC);
  thinner(s.BoxWeb, end.BoxWeb);
  thinner(s.BoxWeb2, end.BoxWeb2);
  thinner(s.WallThickness, end.WallThickness);
}

}  // namespace zeb
