// A BS 8110 space column is drawn in the frames of both its planes, each
// laying half the total on the pair of faces its own plane bends and the
// other pair's corner bars only: the design holds those corner bars where
// they are drawn, not spread along the sides.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "design/rc/biaxial_columns.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

// 30 x 30, covers 4, le 360 cm, N 20 T, Mh 3.6 T.m, Mb 1.8 T.m, 250#
// (fcu 162.5), AII (fy 3000), bars 10 to 25 mm (indexes 3 to 10). At the
// largest ratio, 3 % of 30 x 26 = 23.4 cm2, each frame draws 11.7 cm2 a face
// as four 20 mm bars (12.57 cm2; two 25 mm bars hold 9.82, three 22 mm
// 11.40), whose corner bars give the other pair 2 x 3.14 = 6.28 cm2 a face.
// By the strain analysis written in the test (rc_test::RowsCapacity) under
// the standard's moments: the plane the faces' bars bend holds 11.7 at 4 and
// 26 cm; the other plane 6.28 at 4 and 26 cm and the rest, 23.4 - 12.57 =
// 10.83, at its middle (15 cm), the least the bars between the corners give.
// Either way round it carries. Taken as spread along the sides, as the
// design did, the corners carry less and no area up to 3 % was taken.
TEST(Bs8110DrawnCorners, ASpaceColumnCarriesWithTheCornerBarsWhereTheyAreDrawn) {
  const double fcu = 162.5, fy = 3000, N = 20000, Mb = 1.8e5, Mh = 3.6e5, As = 23.4;
  const double corner = 2 * std::numbers::pi * 2.0 * 2.0 / 4;  // two 20 mm bars
  const std::vector<rc_test::BarRowAt> faces = {{4, As / 2}, {26, As / 2}};
  const std::vector<rc_test::BarRowAt> corners = {{4, corner}, {26, corner}, {15, As - 2 * corner}};
  double least = HUGE_VAL;
  for (bool onMhFaces : {true, false}) {
    const auto capB = [&] { return rc_test::RowsCapacity(30, 30, onMhFaces ? corners : faces, N, fcu, fy); };
    const auto capH = [&] { return rc_test::RowsCapacity(30, 30, onMhFaces ? faces : corners, N, fcu, fy); };
    least = std::min(least, rc_test::StandardMomentsMarginWith(30, 30, 4, 360, N, Mb, Mh, As, fcu, fy, capB, capH));
  }
  EXPECT_GE(least, 1.0);
  EXPECT_LT(rc_test::PlacedMomentsMargin(30, 30, 4, 360, N, Mb, Mh, As, fcu, fy), 1.0);

  const RcMaterialsChoice c = rc_test::Grade250AII();
  BiaxialSection s{30, 30, 4, 4, 360, true, ColumnBarFaces::kEitherPair};
  const BiaxialForces f{N, Mb, Mh};
  // Was refused at every area: the corners spread along the sides.
  EXPECT_EQ(DesignBiaxialColumn(ConcreteStandard::k5574, c, s, f, 0.36).status, RcStatus::kSectionTooSmall);
  s.lowestBar = 3, s.highestBar = 10;
  const BiaxialSteel steel = DesignBiaxialColumn(ConcreteStandard::k5574, c, s, f, 0.36);
  ASSERT_EQ(steel.status, RcStatus::kDone);
  EXPECT_NEAR(steel.total, As, 1e-6);
  EXPECT_TRUE(CheckBiaxialColumn(ConcreteStandard::k5574, c, s, f, As).carries);
}

}  // namespace
}  // namespace zeb
