// Pile reactions of a rigid cap for every pile pattern and a drawn layout:
// the load and both moment sums balance, about the pile group's own
// centroid, and a layout that cannot carry a moment says so.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/foundation_report.h"
#include "foundation/foundation_steel.h"
#include "foundation/pile_cap.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

class PileCapStatics : public ::testing::Test {
 protected:
  Model model_ = test::SmallModel();
  KMong f_ = test::PileCapData();
  EngineeringTables tables_ = test::BuiltInTables();
  FoundationUnits units_;
  Kcoc& Pile() { return model_.PileTypes[1]; }
};

// Pattern 3 is the one pattern whose piles are not centred on the cap:
// (-0.45, 0.45), (-0.45, -0.45) and (0.45, 0) for s = 0.9, their centroid
// at x = -0.15. Cap 1.5 x 1.5, column 0.4 x 0.4 centred, FZ 150; layout
// step: lever = depth 1.5, W = 1.5 x 1.5 x 1.5 x 2.0 = 6.75, V = 156.75.
// About the centroid the load stands 0.15 to the right: M = 156.75 x 0.15
// = 23.5125; x' = -0.3, -0.3, 0.6, Sum x'^2 = 0.54, Sum x'y' = 0:
//   lone pile  R = 156.75 / 3 + 23.5125 x 0.6 / 0.54 = 52.25 + 26.125 = 78.375
//   the others R = 52.25 - 23.5125 x 0.3 / 0.54      = 52.25 - 13.0625 = 39.1875
// Check: Sum R = 156.75; Sum R x = 0.45 (78.375 - 2 x 39.1875) = 0, the
// load's own x. (N/n for all three gave 52.25 each and Sum R x = -23.5.)
// Right column face x = 0.2: the lone pile 0.25 beyond it, 78.375 x 0.25 =
// 19.59375 T.m; the left face -0.2 has the two others 0.25 beyond it,
// 2 x 39.1875 x 0.25 = 19.59375.
TEST_F(PileCapStatics, AThreePileCapTakesItsReactionsAboutTheGroupsCentroid) {
  LayOutPiles(f_, 3, 0.3, units_);
  ASSERT_FLOAT_EQ(f_.PlanSizeX, 1.5f);
  test::SetAllRows(f_, 0, 0, 150, 0, 0);
  Pile().CompressionCapacity = 80;
  EXPECT_TRUE(CheckPileReactions(f_, Pile(), false, units_));
  EXPECT_NEAR(f_.Piles[3].Reactions[1], 78.375, 1e-4);
  EXPECT_NEAR(f_.Piles[1].Reactions[1], 39.1875, 1e-4);
  EXPECT_NEAR(f_.Piles[2].Reactions[1], 39.1875, 1e-4);
  Pile().CompressionCapacity = 78;  // the lone pile is beyond it
  EXPECT_FALSE(CheckPileReactions(f_, Pile(), false, units_));
  f_.FootingHeight = 0.8f;
  DesignFoundationSteel(f_, tables_, units_);
  EXPECT_NEAR(f_.MomentsX[1][3], 19.59375, 1e-4);  // right face
  EXPECT_NEAR(f_.MomentsX[1][2], 19.59375, 1e-4);  // left face
}

// A corner column on 0.35 m piles, edges 1 d: one pile gives a 0.7 x 0.7
// cap with the column 0.35 - 0.225 = 0.125 off its centre; its eccentric
// load is counted, so the single pile would take 43.63 x 0.125 = 5.45 T.m
// that it cannot carry. The next count, two piles along X at -+0.525, cap
// 1.75 x 0.7, column at ex = 0.875 - 0.225 = 0.65: W = 1.75 x 0.7 x 1.55
// x 2 = 3.7975, V = 47.4275, my = 43.63 x 0.65 = 28.3595;
//   R = 23.71375 +- 28.3595 x 0.525 / (2 x 0.525^2) = 23.71375 +- 27.00905:
//   50.7228 under the column, -3.2953 at the other (uplift 20 holds it).
TEST_F(PileCapStatics, ASinglePileUnderAMomentIsNeverDesigned) {
  Pile().Size = 0.35f;
  f_.ColumnSizeX = f_.ColumnSizeY = 0.45f;
  f_.Depth = 1.55f;
  f_.EccentricityKindX = 3;
  f_.EccentricMoments = 1;
  test::SetAllRows(f_, 0, 0, 43.63f, 0, 0);
  ASSERT_TRUE(DesignPileCap(model_, f_, tables_));
  ASSERT_EQ(f_.PileCount(), 2u);
  EXPECT_NEAR(f_.PlanSizeX, 1.75, 1e-6);
  // The final reactions take the lever of the cap height, but with no
  // horizontal force the row is the same.
  EXPECT_NEAR(f_.Piles[2].Reactions[1], 50.7228, 1e-3);
  EXPECT_NEAR(f_.Piles[1].Reactions[1], -3.2953, 1e-3);

  // A check of the single pile under the same column is not designed.
  f_.DesignMode = 0;
  test::SetPiles(f_, {{0, 0}});
  f_.PlanSizeX = f_.PlanSizeY = 0.7f;
  f_.ColumnOffsetX = 0.125f;
  f_.FootingHeight = 0.8f;
  EXPECT_FALSE(CheckPileReactions(f_, Pile(), false, units_));
  EXPECT_NEAR(f_.Piles[1].Reactions[1], 43.63 + 0.7 * 0.7 * 1.55 * 2, 1e-4);  // 45.149: the load alone
  ASSERT_TRUE(DesignPileCap(model_, f_, tables_));
  EXPECT_EQ(f_.PileCapOk, 0);
  // Centred and without moments the single pile carries its load.
  f_.ColumnOffsetX = 0;
  EXPECT_TRUE(CheckPileReactions(f_, Pile(), false, units_));
}

// Rigid-cap statics written about the cap centre instead of the centroid:
// R = A + B x + C y with
//   [n    Sx   Sy ] [A]   [V ]
//   [Sx   Sxx  Sxy] [B] = [my]
//   [Sy   Sxy  Syy] [C]   [mx]
// solved by Cramer's rule; false when the system is singular.
bool CentreStatics(const KMong& f, double v, double mx, double my, std::vector<double>& r) {
  double m[3][3] = {}, rhs[3] = {v, my, mx};
  for (std::size_t i = 1; i <= f.PileCount(); ++i) {
    const double p[3] = {1, f.Piles[i].X, f.Piles[i].Y};
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) m[a][b] += p[a] * p[b];
  }
  auto det = [](const double (&q)[3][3]) {
    return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) - q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
           q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
  };
  const double d = det(m);
  if (std::fabs(d) < 1e-9 * std::pow(m[0][0] + m[1][1] + m[2][2], 3)) return false;
  double coef[3];
  for (int c = 0; c < 3; ++c) {
    double q[3][3];
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) q[a][b] = b == c ? rhs[a] : m[a][b];
    coef[c] = det(q) / d;
  }
  r.clear();
  for (std::size_t i = 1; i <= f.PileCount(); ++i) r.push_back(coef[0] + coef[1] * f.Piles[i].X + coef[2] * f.Piles[i].Y);
  return true;
}

// A layout drawn by hand (mm): a 2.6 x 2.0 cap at (1000, 500)-(3600, 2500)
// on five piles that follow no pattern, the column 0.4 x 0.4 off its
// centre.
KMong DrawnLayout(const Model& model, KMong f) {
  CadPileLayout layout;
  layout.capCount = 1;
  layout.capMin = {1000, 500, 0};
  layout.capMax = {3600, 2500, 0};
  auto box = [](double x, double y, double half) {
    CadPileLayout::Box b;
    b.min = {x - half, y - half, 0};
    b.max = {x + half, y + half, 0};
    return b;
  };
  for (auto [x, y] : {std::pair{1400.0, 2100.0}, {2900.0, 2200.0}, {3250.0, 800.0}, {1500.0, 900.0}, {2200.0, 1300.0}})
    layout.piles.push_back(box(x, y, 150));
  layout.columns.push_back(box(2500, 1650, 200));
  std::string message;
  EXPECT_TRUE(ApplyCadPileLayout(model, layout, f, message)) << message;
  return f;
}

// Every pattern 1..25 (rows along X and along Y) and a drawn layout, under
// the vertical load alone, each moment, each sideways force and an
// off-centre column: the reactions are those of rigid-cap statics (worked
// about the cap centre, independently of the routine's centroid), Sum R = V
// and the moment sums about the cap centre and about a far point balance
// the load to 1e-6 of it; a single pile under a moment fails the check, a
// line of piles carries the moment along it.
TEST_F(PileCapStatics, EveryPatternAndADrawnLayoutBalanceTheirLoads) {
  struct Load {
    const char* what;
    float fx, fy, fz, mx, my;
    float ex, ey;  // the column's offset in a check, its moment counted
  };
  const Load loads[] = {
      {"vertical", 0, 0, 120, 0, 0, 0, 0},          {"MX", 0, 0, 120, 15, 0, 0, 0},
      {"MY", 0, 0, 120, 0, -15, 0, 0},              {"FX", 8, 0, 120, 0, 0, 0, 0},
      {"FY", 0, -8, 120, 0, 0, 0, 0},               {"off-centre column", 0, 0, 120, 0, 0, 0.2f, -0.15f},
      {"all together", -5, 6, 90, -12, 9, -0.1f, 0.25f}, {"uplift", 3, 0, -40, 0, 7, 0, 0},
  };
  Pile().CompressionCapacity = Pile().UpliftCapacity = 1e6f;
  struct Layout {
    std::string name;
    KMong f;
  };
  std::vector<Layout> layouts;
  for (int direction : {0, 1})
    for (int n = 1; n <= kMaxPatternPiles; ++n) {
      KMong f = f_;
      f.PileRowDirection = static_cast<std::uint8_t>(direction);
      LayOutPiles(f, n, 0.3, units_);
      layouts.push_back({"pattern " + std::to_string(n) + (direction ? " along Y" : ""), f});
    }
  layouts.push_back({"drawn", DrawnLayout(model_, f_)});
  for (Layout& layout : layouts) {
    KMong& f = layout.f;
    f.DesignMode = 0;  // a check: the column where it was given
    f.FootingHeight = 1.2f;  // under the 1.5 m depth: the lever is the depth
    f.EccentricMoments = 1;
    const double drawn_ex = f.ColumnOffsetX, drawn_ey = f.ColumnOffsetY;
    for (const Load& load : loads) {
      SCOPED_TRACE(layout.name + ", " + load.what);
      test::SetAllRows(f, load.fx, load.fy, load.fz, load.mx, load.my);
      f.ColumnOffsetX = static_cast<float>(drawn_ex + load.ex);
      f.ColumnOffsetY = static_cast<float>(drawn_ey + load.ey);
      const bool carried = CheckPileReactions(f, Pile(), false, units_);
      // The load on the pile heads: FZ with the weight at the cap centre;
      // the column's action is the opposite of the support's reaction,
      // its moments MX - FY lever + FZ ey about X and -MY - FX lever +
      // FZ ex about Y, the lever the 1.5 m from the support at +0.0 down to
      // the base (the cap's height, 1.2, before: 8 x 0.3 = 2.4 T.m more now
      // under FX 8).
      const double lever = 1.5, w = double(f.PlanSizeX) * f.PlanSizeY * 1.5 * 2;
      const double v = load.fz + w;
      const double mx = load.mx - load.fy * lever + load.fz * double(f.ColumnOffsetY);
      const double my = -load.my - load.fx * lever + load.fz * double(f.ColumnOffsetX);
      std::vector<double> want;
      const bool solvable = CentreStatics(f, v, mx, my, want);
      double sum = 0, sum_x = 0, sum_y = 0, extent = 0;
      for (std::size_t i = 1; i <= f.PileCount(); ++i) {
        const PileRow& p = f.Piles[i];
        sum += p.Reactions[1];
        sum_x += p.Reactions[1] * p.X;
        sum_y += p.Reactions[1] * p.Y;
        extent = std::max({extent, std::fabs(double(p.X)), std::fabs(double(p.Y)), 1.0});
      }
      const double tol = 1e-6 * (std::fabs(v) + (std::fabs(mx) + std::fabs(my)) / extent);
      EXPECT_NEAR(sum, v, tol);
      if (solvable) {
        EXPECT_TRUE(carried);
        EXPECT_NEAR(sum_x, my, tol * extent);
        EXPECT_NEAR(sum_y, mx, tol * extent);
        // About a far point (3, -2) as well: Sum R (x - 3) = my - 3 V.
        EXPECT_NEAR(sum_x - 3 * sum, my - 3 * v, 4 * tol * extent);
        EXPECT_NEAR(sum_y + 2 * sum, mx + 2 * v, 3 * tol * extent);
        for (std::size_t i = 1; i <= f.PileCount(); ++i)
          EXPECT_NEAR(f.Piles[i].Reactions[1], want[i - 1], tol) << "pile " << i;
      } else {
        // One pile: carried only when the load's resultant falls on it. A
        // line of piles: carried, the moment along the line balanced.
        const bool alongX = f.PileCount() > 1 && f.Piles[1].Y == f.Piles[2].Y;
        const double y0 = f.Piles[1].Y, x0 = f.Piles[1].X;
        const bool off = std::fabs(mx - v * y0) > 1e-9 || std::fabs(my - v * x0) > 1e-9;
        EXPECT_EQ(carried, f.PileCount() > 1 || !off);
        if (f.PileCount() > 1) {
          EXPECT_NEAR(alongX ? sum_x : sum_y, alongX ? my : mx, tol * extent);
        }
      }
    }
  }
}

}  // namespace
}  // namespace zeb
