/*
 * Places the column cells of the sheet from the frame's farthest beam end and highest end level,
 * turned from metres into sheet units at the frame scale, and tells from the mode word whether the
 * sheet is for beams only.
 */
#include "framesheet/section_grid.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zeb {

DimPoint SectionGridOrigin(const FrameSheetRun& run) {
  if (run.FrameBeamCount() < 1) return {0, 0};
  DimPoint m{run.FrameBeams[1].X2, run.FrameBeams[1].Z2};
  for (int i = 1; i <= run.FrameBeamCount(); ++i) {
    m.x = std::max(m.x, run.FrameBeams[i].X2);
    m.y = std::max(m.y, run.FrameBeams[i].Z2);
  }
  return m;
}

DimPoint ColumnCellCorner(const FrameSheetRun& run, int k) {
  const FrameDrawingParameters& p = run.Drawing;
  const int row = (k - 1) / 5;
  const int col = (k - 1) % 5 + 1;
  const DimPoint origin = SectionGridOrigin(run);
  // Cell 7 is row 1, column 2: 590 to the right of the origin and 80 below it.
  return {origin.x * 1000 / p.FrameScale + 30 + 80 * col + 400, origin.y * 1000 / p.FrameScale - 80 * row};
}

bool IsBeamOnlySheet(const FrameSheetRun& run) {
  std::string word = run.ModeWord;
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char ch) { return std::toupper(ch); });
  return word == "DLT";
}

}  // namespace zeb
