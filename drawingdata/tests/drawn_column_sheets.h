#pragma once

// Rectangular column sections as the drawing programs draw them, read back
// from what they read: the frame drawing's `.slv` rows and the member
// drawing's sections of the `.cot` file. For the tests that judge drawn
// bars by a strain analysis of their own.

#include <gtest/gtest.h>

#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "drawingdata/tests/slv_column_block.h"
#include "membersheet/column_sections.h"

namespace zeb::testing::drawn_sheets {

// A bar at (x, y) cm from the section's centre, area a cm2.
struct Bar {
  double x = 0, y = 0, a = 0;
};

// The section as drawn: bx cm along x (along the frame), hy cm across.
struct DrawnSection {
  double bx = 0, hy = 0;
  std::vector<Bar> bars;
};

// One column row of the `.slv` as the frame drawing reads it, and the
// first column block of a frame drawing data text: its segment sizes (m:
// along the frame, across it) and its main-bar rows.
using SlvRow = SlvBarRow;
using SlvColumn = SlvColumnBlock;

inline SlvColumn FirstSlvColumn(const std::string& text) { return FirstSlvColumnBlock(text); }

inline double BarArea(double diameterMm) { return std::numbers::pi * diameterMm * diameterMm / 400; }

// `count` bars evenly from `from` to `to` along one coordinate, the other
// at `at`.
inline void Row(std::vector<Bar>& bars, int count, double diameterMm, bool alongX, double at, double from, double to) {
  for (int j = 0; j < count; ++j) {
    const double u = count > 1 ? from + (to - from) * j / (count - 1) : from;
    bars.push_back(alongX ? Bar{u, at, BarArea(diameterMm)} : Bar{at, u, BarArea(diameterMm)});
  }
}

// The section the frame drawing draws from those rows: position code 1
// half on each face across the frame (x = +-(bx/2 - 4)) from corner to
// corner; 2 (their inner row) 6 cm further in at the corners' levels, as
// the section sheet places them; 4 half on each face along the frame
// (y = +-(hy/2 - 4)) evenly between the corners; 5 their inner row 6 cm in.
inline DrawnSection FrameSheetSection(const SlvColumn& c) {
  DrawnSection d{c.along * 100, c.across * 100, {}};
  const double ex = d.bx / 2 - 4, ey = d.hy / 2 - 4;
  for (const SlvRow& r : c.rows) {
    const int m = r.count / 2;
    switch (r.code) {
      case 1: Row(d.bars, m, r.diameter, false, -ex, -ey, ey), Row(d.bars, r.count - m, r.diameter, false, ex, -ey, ey); break;
      case 2: Row(d.bars, m, r.diameter, true, -ey, -ex + 6, ex - 6), Row(d.bars, r.count - m, r.diameter, true, ey, -ex + 6, ex - 6); break;
      case 4:
      case 5: {
        const double y = r.code == 4 ? ey : ey - 6;
        for (int side : {-1, 1})
          for (int j = 1; j <= m; ++j) d.bars.push_back({-ex + 2 * ex * j / (m + 1), side * y, BarArea(r.diameter)});
        break;
      }
      default: ADD_FAILURE() << "code " << r.code;
    }
  }
  return d;
}

// The section the member drawing draws from its slots: face bars half on
// each face of the section's width (the frame's across), evenly corner to
// corner; inner pair 5 cm further in; bars of layers 4 and 5 half on each
// face of its depth evenly between the corners, the inner row 5 cm in.
inline DrawnSection MemberSheetSection(const ColumnSection& s) {
  DrawnSection d{s.Depth * 100, s.Width * 100, {}};
  const double ex = d.bx / 2 - 4, ey = d.hy / 2 - 4;
  if (s.FaceBars.BarCount) {
    const int m = s.FaceBars.BarCount / 2;
    for (double x : {-ex, ex}) Row(d.bars, m, s.FaceBars.Diameter, false, x, ey, -ey);
  }
  if (s.InnerBars.BarCount) {
    const int m = s.InnerBars.BarCount / 2;
    for (double x : {-ex + 5, ex - 5}) Row(d.bars, m, s.InnerBars.Diameter, false, x, ey, -ey);
  }
  for (const auto& [slot, y] : {std::pair{&s.DepthBars, ey}, {&s.DepthInnerBars, ey - 5}}) {
    const int m = slot->BarCount / 2;
    for (int side : {-1, 1})
      for (int j = 1; j <= m; ++j) d.bars.push_back({-ex + 2 * ex * j / (m + 1), side * y, BarArea(slot->Diameter)});
  }
  EXPECT_EQ(s.CentreBars.BarCount + s.RoundBars.BarCount, 0);
  return d;
}

}  // namespace zeb::testing::drawn_sheets
