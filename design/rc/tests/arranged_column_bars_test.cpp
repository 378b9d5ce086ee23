// Where an arrangement's bars stand in a rectangular column section, as the
// section sheets lay them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "core/model.h"
#include "core/numbers.h"
#include "design/rc/column_arrangement.h"

namespace zeb {
namespace {

std::vector<std::tuple<long, long>> Places(const std::vector<ArrangedBar>& bars) {
  std::vector<std::tuple<long, long>> p;
  for (const ArrangedBar& b : bars) p.emplace_back(std::lround(b.u * 100), std::lround(b.v * 100));
  std::sort(p.begin(), p.end());
  return p;
}

// A 40 x 60 section (Width 40, Depth 60), 20 mm bars: its faces as long as
// the width two corner bars in the first row, 4 cm to their centres (u =
// +-(20 - 4) = +-16, v = +-(30 - 4) = +-26), and two behind them in the
// second row 10 cm from the face (v = +-20, at the corners' u = +-16); its
// faces as long as the depth one bar between the corners, in the middle (v =
// -26 + 52/2 = 0, u = +-16), and two more in their inner row 10 cm from the
// face (u = +-10) at thirds of the 52 between the corners (v = -26 + 52/3 =
// -8.67 and +8.67). 14 bars of 3.14 cm2.
TEST(ArrangedColumnBars, EveryBarStandsWhereTheSectionSheetDrawsIt) {
  const int i20 = FindBarDiameterIndex(20);
  ASSERT_GT(i20, 0);
  BarLayout b;
  b.Kind = 5, b.Index1 = i20, b.Count1 = 2, b.Index3 = i20 - 1, b.Count3 = 2;
  b.ExtraIndex = i20, b.ExtraCount = 1, b.ExtraInnerCount = 2;
  const std::vector<ArrangedBar> bars = ArrangedColumnBars(b, 40, 60);
  ASSERT_EQ(bars.size(), 14u);
  // Drawn of the corner size, the inner ones too.
  for (const ArrangedBar& bar : bars) EXPECT_NEAR(bar.area, 3.14, 0.01);
  std::vector<std::tuple<long, long>> expected = {
      {-1600, -2600}, {1600, -2600}, {-1600, 2600}, {1600, 2600},   // corners
      {-1600, -2000}, {1600, -2000}, {-1600, 2000}, {1600, 2000},   // second row of the width faces
      {-1600, 0},     {1600, 0},                                    // between the corners of the depth faces
      {-1000, -867},  {-1000, 867},  {1000, -867},  {1000, 867}};   // their inner row
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Places(bars), expected);
  // A face of four bars in one row: at thirds of the 32 between the corners
  // (-16, -5.33, 5.33, 16), the depth faces their corners only.
  BarLayout four;
  four.Kind = 3, four.Index1 = i20, four.Count1 = 2, four.Index3 = i20, four.Count3 = 2;
  std::vector<std::tuple<long, long>> rows = {{-1600, -2600}, {-533, -2600}, {533, -2600}, {1600, -2600},
                                              {-1600, 2600},  {-533, 2600},  {533, 2600},  {1600, 2600}};
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(Places(ArrangedColumnBars(four, 40, 60)), rows);
  EXPECT_TRUE(ArrangedColumnBars(BarLayout{}, 40, 60).empty());
}


// A BS 8110 space column's station states the pair its face bars lie on:
// half the total on each face of the pair M33 bends (its faces' areas), or
// those faces 0 and the bars on the pair M22 bends. The pair not stated
// holds the ends of the face bars, its two corners, and no bar between
// them, whatever the model's length unit (in metres a 30 x 50 column's
// width, 0.3 m, times 100 is not 30 exactly). Stated on M33's pair the
// faces across the depth take the half, the depth faces their corners;
// stated on M22's pair the faces across take their two corner bars and
// the depth faces the half.
TEST(ArrangedColumnBars, AFaceNeedingItsCornersHasNoMoreBarsInAnyUnit) {
  int checked = 0;
  for (const int unit : {kLengthM, kLengthCm, kLengthMm})
    for (const auto& [width, depth] : {std::pair{0.3f, 0.5f}, {0.35f, 0.55f}, {0.4f, 0.6f}, {0.25f, 0.25f}})
      for (const float total : {8.0f, 12.5f, 20.0f, 31.4f})
        for (const bool onM33 : {true, false}) {
          const float toUnit = static_cast<float>(LengthUnitFactor(kLengthM, unit));
          Model model;
          model.DesignCode = kCode5574Bs8110, model.ProblemKind = kProblemSpace;
          model.LengthUnit = static_cast<std::uint8_t>(unit);
          Kpt e;
          e.MinBarIndex = 3, e.MaxBarIndex = 10;
          e.CoverA1 = e.CoverA2 = 0.04f * toUnit;
          KSection s;
          s.Shape = kShapeRectangle, s.Width = width * toUnit, s.Depth = depth * toUnit;
          StationDesignResult d;
          d.AsTotal = total;
          if (onM33) d.ColAsA1 = d.ColAsA2 = total / 2;
          const ColumnStationFaces faces = ColumnFacesOfStation(model, e, s, d, StationDesignResult{}, 1.0);
          SCOPED_TRACE("unit " + std::to_string(unit) + " " + std::to_string(width) + " x " + std::to_string(depth) +
                       " total " + std::to_string(total) + (onM33 ? " on M33's pair" : " on M22's pair"));
          EXPECT_FALSE(faces.eitherPair);
          EXPECT_FLOAT_EQ(onM33 ? faces.m33Faces : faces.m22Faces, total / 2);
          EXPECT_EQ(onM33 ? faces.m22Faces : faces.m33Faces, 0.0f);
          const BarLayout bars = ArrangeRectColumnBars(unit, e.MinBarIndex, e.MaxBarIndex, faces.m33Faces,
                                                       faces.m22Faces, s.Width, s.Depth, BarLayout{}, e.CoverA1);
          // More than a face's bars of the diameters hold: the drawing
          // refuses the segment.
          if (bars.Kind == 0 || (onM33 ? WidthFaceArea(bars) : DepthFaceArea(bars)) < total / 2) continue;
          if (onM33) EXPECT_EQ(DepthFaceBarCount(bars), 2);
          else EXPECT_EQ(WidthFaceBarCount(bars), 2);
          ++checked;
        }
  EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace zeb
