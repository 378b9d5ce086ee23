// A wall's edge at the largest steel ratio. The edge is designed as a
// section t x L by the column method, whose section formulas have the bars
// in two layers at its ends; a wall's bars are spread along its length and
// carry less of the in-plane moment than that. The section
// formulas keep the last word for a wall edge at the largest ratio, as they
// do below it: an edge is designed only where they carry its forces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combination/combination_input.h"
#include "core/notice.h"
#include "design/rc/rc_section.h"
#include "design/rc/shell_design.h"
#include "design/rc/tests/shell_design_fixture.h"

namespace zeb {
namespace {

using shell_test::Corner;
using shell_test::Shells;

constexpr double kFy = 3000;  // AII

// fcu as the engineer works it: 0.65 of the cube strength, 250# under
// code 3; under code 5 B20, 20 / (1 - 1.64 x 0.135) = 25.69 MPa mean cube
// strength, 256.9 kG/cm2.
double HandFcu(int code) { return code == kCode356Bs8110 ? 0.65 * 256.9 : 0.65 * 250; }

// The moment about its middle that a strip B wide and D deep carries under
// N with As spread evenly over `levels` rows of bars from c to D - c, by
// the standard's block (0.45 fcu over 0.9 x) and bars elastic (Es 2.0e6
// kG/cm2) up to 0.87 fy, 0.0035 at the compressed face, a bar inside the
// block in the place of its concrete; -1 above the squash load. cm, kG.
double SpreadBarsCapacity(double B, double D, double c, int levels, double As, double N, double fcu) {
  const double bar = As / levels;
  const auto forces = [&](double x, double& M) {
    const double block = std::min(0.9 * x, D);
    double F = 0.45 * fcu * B * block;
    M = F * (D - block) / 2;
    for (int i = 0; i < levels; ++i) {
      const double y = c + (D - 2 * c) * i / (levels - 1);
      double stress = std::clamp(0.0035 * (x - y) / x * 2.0e6, -0.87 * kFy, 0.87 * kFy);
      if (y < block) stress -= 0.45 * fcu;
      F += stress * bar;
      M += stress * bar * (D / 2 - y);
    }
    return F;
  };
  double M = 0;
  if (forces(1e8, M) < N) return -1;
  double low = 1e-8, high = 1e8;
  while (high / low > 1 + 1e-12) {
    const double x = std::sqrt(low * high);
    (forces(x, M) < N ? low : high) = x;
  }
  forces(high, M);
  return M;
}

// The section formulas' area of an edge t x L (cm) under N and its
// in-plane moment Me alone (no M22), H the storey: the moment takes the
// additional moment N (H/L)^2 / 2000 K L with K = (Nuz - N) / (Nuz - Nbal)
// at most 1, Nuz = 0.45 fcu t L + 0.87 fy As, Nbal = 0.25 fcu t (L - ch);
// e = M / N over D = L, d = L - 2 ch; t_ = e / L; y = N / (0.9 t fcu):
// t_ <= 0.3: (N / ((0.5 - t_)(2 + t_)) - 0.4 fcu t L) / (0.75 fy); y <= 0.3
// d: 3 N (e + y - L/2) / (fy (2d - L)); otherwise ((e + d - L/2) N - 0.19
// fcu t d^2) / (0.4 fy (2d - L)).
double FormulasArea(double t, double L, double ch, double H, double N, double Me, double As, double fcu) {
  const double Nuz = 0.45 * fcu * t * L + 0.87 * kFy * As, Nbal = 0.25 * fcu * t * (L - ch);
  const double K = std::min(std::fabs((Nuz - N) / (Nuz - Nbal)), 1.0);
  const double e = (Me + N * (H / L) * (H / L) / 2000 * K * L) / N, d = L - 2 * ch;
  const double ratio = e / L, y = N / (0.9 * t * fcu);
  if (ratio <= 0.3) return (N / ((0.5 - ratio) * (2 + ratio)) - 0.4 * fcu * t * L) / (0.75 * kFy);
  if (y <= 0.3 * d) return 3 * N * (e + y - L / 2) / (kFy * (2 * d - L));
  return ((e + d - L / 2) * N - 0.19 * fcu * t * d * d) / (0.4 * kFy * (2 * d - L));
}

// A wall L long, H high, t thick (m) on joints of its own, F22 (T/m) at
// its two bottom corners as each of the combination's 28 rows of a single
// load group writes it (the whole row of the group), a light top edge.
KShell& Wall(Shells& s, double L, double H, double t, double F1, double F2) {
  const std::uint32_t j1 = s.Joint(101, 0, 0, 0), j2 = s.Joint(102, L, 0, 0), j3 = s.Joint(103, 0, 0, H),
                      j4 = s.Joint(104, L, 0, H);
  const Corner one(28, {F1, 0, 0}), two(28, {F2, 0, 0}), top(28, {-1, 0, 0});
  return s.Add(1, kShellWall, {j1, j2, j3, j4}, t, {one, two, top, top});
}

// Wall 0.25 x 0.5 m, storey 3.3 m, code 3 (250#, fcu 162.5), F22 -568.75
// T/m at one bottom corner and +243.75 T/m at the other: P22 = (-568.75 +
// 243.75) x 0.5 / 2 = -81.25 T; Me = the larger of P22 L / 6 = 677,083 and
// (F1 - F2) L^2 / 12 = 812.5 x 10 x 50^2 / 12 = 1,692,708 kG.cm. Largest
// ratio: 3 % of min(50 x (25 - 1.5), 25 x (50 - 2)) = 35.25 cm2. The
// section formulas there: Nuz = 0.45 x 162.5 x 1250 + 0.87 x 3000 x 35.25 =
// 183,409, Nbal = 0.25 x 162.5 x 25 x 48 = 48,750, K = 102,159 / 134,659 =
// 0.7586, Madd = 81,250 x (330/50)^2 / 2000 x K x 50 = 67,120; e = 21.66
// cm, e/L = 0.43; y = 81,250 / (0.9 x 25 x 162.5) = 22.2 > 0.3 d = 13.8
// (d = 46): ((21.66 + 46 - 25) 81,250 - 0.19 x 162.5 x 25 x 46^2) / (0.4 x
// 3000 x 42) = 36.4 cm2, more than 35.25. And 35.25 cm2 spread along the
// edge (6 rows of bars, 2 to 48 cm) carries some 1.6e6 kG.cm under P22, less
// than Me alone: refused. The strain analysis with the bars in two layers
// at the edge's ends passed it at 35.25 cm2.
TEST(WallEdgeLargestRatio, AWallEdgeTheFormulasRefuseAtTheLargestRatioIsRefused) {
  const double t = 25, L = 50, H = 330, N = 81250, Me = 812.5 * 10 * L * L / 12, fcu = HandFcu(kCode5574Bs8110);
  const double most = 0.03 * std::min(L * (t - 1.5), t * (L - 2));
  ASSERT_NEAR(most, 35.25, 1e-9);
  ASSERT_GT(Me, N * L / 6);
  ASSERT_GT(FormulasArea(t, L, 2, H, N, Me, most, fcu), most);
  ASSERT_LT(SpreadBarsCapacity(t, L, 2, 6, most, N, fcu), Me);
  ScopedNoticeRecorder notices;
  Shells s(kLengthM, kForceT, kCode5574);
  Wall(s, 0.5, 3.3, 0.25, -568.75, 243.75);
  ChooseDesignCode(s.model, kCode5574Bs8110, shell_test::kShellTables, {});
  ShellDesignWorkspace work(s.model);
  ASSERT_EQ(DesignWallShell(s.model, s.model.Shells[1], work), ShellWorkerOutcome::kDesigned);
  const ShellCornerResult& r = s.model.Shells[1].CornerResults[1];
  EXPECT_NEAR(r.AxialBot, -81.25, 1e-3);
  EXPECT_NEAR(std::fabs(r.MomentBot1), Me / 1e5, 1e-3);
  EXPECT_EQ(r.AsBot1, 0.0f) << "designed at the largest ratio";
  EXPECT_EQ(s.model.Shells[1].RefusedStrips[1] & kRefusedDirection1, kRefusedDirection1);
}

// Walls 0.15, 0.2 and 0.25 m thick, 0.5 to 3 m long, storey 3.3 m, F22
// uniform or varying along the foot (Me the allowance P22 L / 6 or the
// varying moment's (F1 - F2) L^2 / 12 when larger), 0.2 to 0.8 of t L x
// fcu, codes 3 and 5 (from code 1 through the Standards menu), in m/T,
// cm/kG and mm/kN: a designed edge holds the section formulas' area (no
// more than the largest ratio); a refused one is one the formulas refuse at
// the largest ratio, or whose section does not carry the moment there.
TEST(WallEdgeLargestRatio, SweepWallEdgesAtTheLargestRatio) {
  const struct {
    int length, force;
    const char* name;
  } units[] = {{kLengthM, kForceT, "m/T"}, {kLengthCm, kForceKg, "cm/kG"}, {kLengthMm, kForceKn, "mm/kN"}};
  int designed = 0, nearLargest = 0, refused = 0;
  for (int code : {kCode5574Bs8110, kCode356Bs8110}) {
    const double fcu = HandFcu(code);
    for (const auto& u : units)
      for (double tm : {0.15, 0.2, 0.25})
        for (double Lm : {0.5, 1.0, 2.0, 3.0})
          for (double n : {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8})
            for (double spread : {0.0, 0.5, 1.0}) {
              const double t = tm * 100, L = Lm * 100, H = 330;
              // F1 and F2 in T/m with P22 = n t L fcu; F2 = F1 (1 - spread).
              const double P = n * t * L * fcu / 1000, F1 = -2 * P / Lm / (2 - spread), F2 = F1 * (1 - spread);
              ScopedNoticeRecorder notices;
              Shells s(u.length, u.force, kCode5574);
              Wall(s, Lm, 3.3, tm, F1, F2);
              ChooseDesignCode(s.model, code, shell_test::kShellTables, {});
              ShellDesignWorkspace work(s.model);
              ASSERT_EQ(DesignWallShell(s.model, s.model.Shells[1], work), ShellWorkerOutcome::kDesigned);
              const ShellCornerResult& r = s.model.Shells[1].CornerResults[1];
              const double N = P * 1000, Me = std::max(N * L / 6, std::fabs(F1 - F2) * 10 * L * L / 12);
              const double most = 0.03 * std::min(L * (t - 1.5), t * (L - 2));
              const std::string where = "t " + std::to_string(t) + " L " + std::to_string(L) + " n " +
                                        std::to_string(n) + " spread " + std::to_string(spread) + " code " +
                                        std::to_string(code) + " " + u.name;
              const double As = r.AsBot1;
              if (As == 0) {
                ++refused;
                EXPECT_TRUE(FormulasArea(t, L, 2, H, N, Me, most, fcu) > most * (1 - 1e-3) ||
                            SpreadBarsCapacity(t, L, 2, 2, most, N, fcu) < Me * (1 + 1e-3))
                    << "refused though the largest ratio carries: " << where;
                continue;
              }
              ++designed;
              if (As >= 0.8 * most) ++nearLargest;
              EXPECT_LE(As, most * (1 + 1e-5)) << where;
              EXPECT_LE(FormulasArea(t, L, 2, H, N, Me, As, fcu), As * (1 + 1e-4))
                  << "designed with " << As << " cm2 below the section formulas' area: " << where;
            }
  }
  EXPECT_GT(designed, 200);
  EXPECT_GT(refused, 100);
  EXPECT_GT(nearLargest, 10);
}

}  // namespace
}  // namespace zeb
