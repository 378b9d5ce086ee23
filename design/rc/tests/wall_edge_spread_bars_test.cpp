// A wall edge's steel where its bars are placed. The drawing lays an edge's
// total half on each face, at one spacing along its whole length; the edge
// is designed as a section t x L by the column method, whose section
// formulas and strain analysis have the bars in two layers at its ends. The
// steel designed must carry the edge's forces with its bars spread along
// the length as they are placed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "combination/combination_input.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/result_values.h"
#include "design/rc/rc_section.h"
#include "design/rc/shell_design.h"
#include "design/rc/tests/shell_design_fixture.h"

namespace zeb {
namespace {

using shell_test::Corner;
using shell_test::EqualFacesCarryByHand;
using shell_test::Shells;

constexpr double kFy = 3000;  // AII

// fcu as the engineer works it: 0.65 of the cube strength, 250# under the
// 5574 codes (1 and 3); under the 356 codes (4 and 5) B20, 20 / (1 - 1.64 x
// 0.135) = 25.69 MPa mean cube strength, 256.9 kG/cm2.
double HandFcu(int code) {
  return code == kCode356Bs8110 || code == kCode356 ? 0.65 * 256.9 : 0.65 * 250;
}

// The moment about its middle that a wall edge t thick and L long carries
// under N in its plane with As spread evenly along its length from c to L -
// c (each of 400 equal slices of that length holding its share at its
// middle), by the standard's block 0.45 fcu over 0.9 x and bars elastic
// (Es 2.0e6 kG/cm2) up to 0.87 fy, 0.0035 at the compressed end, a bar inside
// the block standing in the place of its concrete; -1 above the squash
// load. cm, kG.
double SpreadCapacity(double t, double L, double c, double As, double N, double fcu) {
  constexpr int kSlices = 400;
  const double bar = As / kSlices;
  const auto forces = [&](double x, double& M) {
    const double block = std::min(0.9 * x, L);
    double F = 0.45 * fcu * t * block;
    M = F * (L - block) / 2;
    for (int i = 0; i < kSlices; ++i) {
      const double y = c + (L - 2 * c) * (i + 0.5) / kSlices;
      double stress = std::clamp(0.0035 * (x - y) / x * 2.0e6, -0.87 * kFy, 0.87 * kFy);
      if (y < block) stress -= 0.45 * fcu;
      F += stress * bar;
      M += stress * bar * (L / 2 - y);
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

// The standard's additional moment of the edge in its plane, N (H / L)^2 /
// 2000 K L, K = (Nuz - N) / (Nuz - Nbal) at most 1, Nuz = 0.45 fcu t L +
// 0.87 fy As, Nbal = 0.25 fcu t (L - c).
// The section formulas' area of the edge under N and Me with its
// additional moment at As: e = M / N over D = L, d = L - 2 c; t_ = e / L; y
// = N / (0.9 t fcu): t_ <= 0.3: (N / ((0.5 - t_)(2 + t_)) - 0.4 fcu t L) /
// (0.75 fy); y <= 0.3 d: 3 N (e + y - L/2) / (fy (2d - L)); otherwise ((e +
// d - L/2) N - 0.19 fcu t d^2) / (0.4 fy (2d - L)).
double Additional(double t, double L, double c, double H, double N, double As, double fcu);
double FormulasArea(double t, double L, double c, double H, double N, double Me, double As, double fcu) {
  const double e = (Me + Additional(t, L, c, H, N, As, fcu)) / N, d = L - 2 * c;
  const double ratio = e / L, y = N / (0.9 * t * fcu);
  if (ratio <= 0.3) return (N / ((0.5 - ratio) * (2 + ratio)) - 0.4 * fcu * t * L) / (0.75 * kFy);
  if (y <= 0.3 * d) return 3 * N * (e + y - L / 2) / (kFy * (2 * d - L));
  return ((e + d - L / 2) * N - 0.19 * fcu * t * d * d) / (0.4 * kFy * (2 * d - L));
}

double Additional(double t, double L, double c, double H, double N, double As, double fcu) {
  const double Nuz = 0.45 * fcu * t * L + 0.87 * kFy * As, Nbal = 0.25 * fcu * t * (L - c);
  const double K = std::min(std::fabs((Nuz - N) / (Nuz - Nbal)), 1.0);
  return N * (H / L) * (H / L) / 2000 * K * L;
}

// A wall L long, H high, t thick (m) on joints of its own, F22 (T/m) at
// its two bottom corners in each of the combination's 28 rows, the top edge
// under the same forces turned end for end.
KShell& Wall(Shells& s, double L, double H, double t, double F1, double F2) {
  const std::uint32_t j1 = s.Joint(101, 0, 0, 0), j2 = s.Joint(102, L, 0, 0), j3 = s.Joint(103, 0, 0, H),
                      j4 = s.Joint(104, L, 0, H);
  const Corner one(28, {F1, 0, 0}), two(28, {F2, 0, 0});
  return s.Add(1, kShellWall, {j1, j2, j3, j4}, t, {one, two, two, one});
}

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

double HandStep(double t, double L, double H, double N, double Me, double fcu, double slack);

// Wall 0.25 x 3 m, storey 3.3 m, code 3 (250#, fcu 162.5 kG/cm2), n =
// N / (t L fcu) = 0.3: N = 0.3 x 25 x 300 x 162.5 = 365,625 kG, P22 =
// -365.625 T = (F1 + F2) x 3 / 2; Me = 2.5 N L / 6 = (F1 - F2) L^2 / 12, so
// F1 - F2 = 2.5 (F1 + F2): F1 = -426.5625, F2 = 182.8125 T/m; Me =
// 45,703,125 kG.cm. The design run gives some 91 cm2; spread along the wall
// (2 to 298 cm) that carries about 0.78 of Me with its additional moment.
TEST(WallEdgeSpreadBars, AWallEdgeUnderAVaryingForceCarriesItsMomentWithItsBarsSpread) {
  const double t = 25, L = 300, H = 330, fcu = HandFcu(kCode5574Bs8110);
  const double N = 0.3 * t * L * fcu, Me = 2.5 * N * L / 6;
  ASSERT_NEAR(N, 365625, 1e-6);
  const double F1 = -426.5625, F2 = 182.8125;
  ASSERT_NEAR((F1 + F2) * 3 / 2 * 1000, -N, 1e-6);
  ASSERT_NEAR(std::fabs(F1 - F2) * 10 * L * L / 12, Me, 1e-3);
  ScopedNoticeRecorder notices;
  Shells s(kLengthM, kForceT, kCode5574);
  Wall(s, 3, 3.3, 0.25, F1, F2);
  ChooseDesignCode(s.model, kCode5574Bs8110, shell_test::kShellTables, {});
  ASSERT_TRUE(DesignConcreteShellMembers(s.model));
  const ShellCornerResult& r = s.model.Shells[1].CornerResults[1];
  EXPECT_NEAR(r.AxialBot, -365.625, 1e-3);
  EXPECT_NEAR(std::fabs(r.MomentBot1), Me / 1e5, 1e-2);
  const double As = r.AsBot1;
  ASSERT_GT(As, 0) << "refused";
  const double needed = Me + Additional(t, L, 2, H, N, As, fcu);
  EXPECT_GE(SpreadCapacity(t, L, 2, As, N, fcu), needed * (1 - 1e-4))
      << As << " cm2 spread along the wall carries " << SpreadCapacity(t, L, 2, As, N, fcu) / needed
      << " of its moment";
  // No less than the first ratio step (0.1 % of 23.5 x 298 = 7.003 cm2
  // each) that the formulas and the spread bars both carry, 154.07 cm2;
  // and the metre at the corner pulled by 182.8125 T/m carries it with its
  // bars alone, the edge's bars lying evenly along it: 182,812.5 / 2800 =
  // 65.29 cm2 a metre, 195.87 cm2 on the 3 m edge, which governs.
  const double hand = HandStep(t, L, H, N, Me, fcu, 0);
  EXPECT_GT(hand, 91.04);
  const double metre = 182812.5 / 2800 * 3;
  EXPECT_NEAR(metre, 195.87, 5e-3);
  EXPECT_NEAR(As, std::max(hand, metre), 1e-3 * hand);
  EXPECT_NEAR(r.AsTop1, As, 1e-3 * hand);
}

// Whether As, spread along the edge, carries N and Me by the section
// formulas and by the strain analysis of the bars where they lie, each to
// `slack` (N within the squash load 0.45 fcu t L + 0.87 fy As).
bool HandCarries(double t, double L, double H, double N, double Me, double As, double fcu, double slack) {
  if (N > (0.45 * fcu * t * L + 0.87 * kFy * As) * (1 + slack)) return false;
  if (FormulasArea(t, L, 2, H, N, Me, As, fcu) > As * (1 + slack)) return false;
  return SpreadCapacity(t, L, 2, As, N, fcu) >= (Me + Additional(t, L, 2, H, N, As, fcu)) * (1 - slack);
}

// The first area of the ratio steps (0.1 % of (t - 1.5)(L - 2) each, from the
// 0.1 % minimum of t L; past the largest ratio the largest area itself, 3 %
// of min(L (t - 1.5), t (L - 2))) that HandCarries; 0 when none does.
double HandStep(double t, double L, double H, double N, double Me, double fcu, double slack) {
  const double net = (t - 1.5) * (L - 2), minTotal = 0.001 * t * L;
  const double most = 0.03 * std::min(L * (t - 1.5), t * (L - 2));
  for (int k = 0;; ++k) {
    const double As = std::max(net * 0.001 * (k + 1), minTotal);
    if (As > most * (1 + 1e-9)) return HandCarries(t, L, H, N, Me, most, fcu, slack) ? most : 0;
    if (HandCarries(t, L, H, N, Me, As, fcu, slack)) return As;
  }
}

// Walls 0.15 to 0.3 m thick and 0.5 to 3 m long, storey 3.3 m, under 0.1
// to 0.7 of t L fcu, F22 uniform or varying along the foot (Me the
// allowance P22 L / 6 or, when larger, (F1 - F2) L^2 / 12, up to 2.5 P22 L
// / 6), heavier at either end, codes 1, 3, 4 and 5 (from code 1 through
// the Standards menu), in m/T, cm/kG and mm/kN, through the design run. A
// designed edge (foot and head alike) holds the section formulas and, with
// its bars spread along it, carries its forces; it is no less than the
// first ratio step that does both (more only where the edge's bending out
// of its plane or the metre at a pulled corner asks for it), and most edges
// get just that step or that metre's; the result
// file prints it and the drawing's bars at their spacing carry it. A
// refused edge is one that no area up to the largest ratio carries.
TEST(WallEdgeSpreadBars, SweepWallEdgesWithTheirBarsWhereTheyArePlaced) {
  const struct {
    int length, force;
    const char* name;
  } units[] = {{kLengthM, kForceT, "m/T"}, {kLengthCm, kForceKg, "cm/kG"}, {kLengthMm, kForceKn, "mm/kN"}};
  int designed = 0, atHandStep = 0, refused = 0, raised = 0;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    const double fcu = HandFcu(code);
    for (const auto& u : units)
      for (double tm : {0.15, 0.2, 0.25, 0.3})
        for (double Lm : {0.5, 1.0, 2.0, 3.0})
          for (double n : {0.1, 0.3, 0.5, 0.7})
            for (double spread : {0.0, 0.5, 1.0, 10.0 / 7})
              for (bool swapped : {false, true}) {
                if (spread == 0 && swapped) continue;
                const double t = tm * 100, L = Lm * 100, H = 330;
                // F1 and F2 in T/m with P22 = n t L fcu; F2 = F1 (1 - spread).
                const double P = n * t * L * fcu / 1000, F1 = -2 * P / Lm / (2 - spread), F2 = F1 * (1 - spread);
                ScopedNoticeRecorder notices;
                Shells s(u.length, u.force, kCode5574);
                Wall(s, Lm, 3.3, tm, swapped ? F2 : F1, swapped ? F1 : F2);
                ChooseDesignCode(s.model, code, shell_test::kShellTables, {});
                ASSERT_TRUE(DesignConcreteShellMembers(s.model));
                const KShell& shell = s.model.Shells[1];
                const ShellCornerResult& r = shell.CornerResults[1];
                const double N = P * 1000, Me = std::max(N * L / 6, std::fabs(F1 - F2) * 10 * L * L / 12);
                const std::string where = "t " + std::to_string(t) + " L " + std::to_string(L) + " n " +
                                          std::to_string(n) + " spread " + std::to_string(spread) +
                                          (swapped ? " swapped" : "") + " code " + std::to_string(code) + " " +
                                          u.name;
                const double As = r.AsBot1;
                EXPECT_FLOAT_EQ(r.AsTop1, r.AsBot1) << where;
                const double loose = HandStep(t, L, H, N, Me, fcu, 1e-4);
                if (As == 0) {
                  ++refused;
                  EXPECT_EQ(shell.RefusedStrips[1] & kRefusedDirection1, kRefusedDirection1) << where;
                  EXPECT_EQ(HandStep(t, L, H, N, Me, fcu, -1e-4), 0.0) << "refused though an area carries: " << where;
                  continue;
                }
                ++designed;
                EXPECT_EQ(shell.RefusedStrips[1], 0) << where;
                EXPECT_LE(As, 0.03 * std::min(L * (t - 1.5), t * (L - 2)) * (1 + 1e-5)) << where;
                EXPECT_TRUE(HandCarries(t, L, H, N, Me, As, fcu, 1e-4))
                    << As << " cm2 does not carry the edge with its bars spread: " << where;
                EXPECT_GT(loose, 0) << where;
                EXPECT_GE(As, loose * (1 - 1e-5)) << where;
                // The step, or what the metre at a pulled corner asks with
                // its bars alone (Ra 2800 kG/cm2), As / L a metre.
                const double strict = HandStep(t, L, H, N, Me, fcu, 0);
                const double pulled = std::max({0.0, F1, F2}) * 1000 / 2800 * Lm;
                const double expected = std::max(strict, pulled);
                EXPECT_GE(As, pulled * (1 - 1e-4)) << where;
                if (std::fabs(As - expected) <= 1e-4 * expected) ++atHandStep;
                // Where the two end layers carried the moment the spread bars
                // could not, the area rose.
                if (FormulasArea(t, L, 2, H, N, Me, strict, fcu) * (1 + 1e-6) < strict - (t - 1.5) * (L - 2) * 0.001)
                  ++raised;
                // The result file prints the area.
                const std::string tvc = Read(s.File(".tvc"));
                EXPECT_NE(tvc.find(FloatToField(2, As)), std::string::npos) << where;
                // The drawing's bars: half the area on each face at its
                // spacing along the edge, carry the edge spread as they lie.
                const std::optional<double> spacing = WallFaceBarSpacing(As, shell.BarDiameter2, Lm * 1000);
                ASSERT_TRUE(spacing.has_value()) << where;
                const double placed = 2 * (Lm * 1000 / *spacing) * std::acos(-1.0) * 10 * 10 / 400;
                EXPECT_GE(placed, As * (1 - 1e-6)) << where;
                EXPECT_TRUE(HandCarries(t, L, H, N, Me, placed, fcu, 1e-4)) << "drawn bars: " << where;
              }
  }
  EXPECT_GT(designed, 1000);
  EXPECT_GT(refused, 100);
  EXPECT_GT(atHandStep, designed * 8 / 10);
  EXPECT_GT(raised, 20);
  std::cout << designed << " designed, " << atHandStep << " at the hand step, " << refused << " refused, " << raised
            << " raised past the formulas\n";
}


// The moment a wall carries out of its plane, per metre, changes along an
// edge as its plate moment M22 does from one corner to the other; the
// edge's bars lie evenly along its length, so every metre of the edge holds
// the same bars and the metre at the corner of the larger moment must carry
// it. Wall 0.2 x 2 m, storey 3.3 m, code 1 (250#, AII), F22 -30 T/m along
// the foot, M22 +2 T.m/m at one foot corner and -2 at the other: the mean
// of the two is 0. The metre at either corner: N 30,000 kG, M 2e5 kG.cm
// with the slenderness moment 30,000 x 20 x (330 / 20)^2 / 2000 = 81,675,
// e0 = 281,675 / 30,000 + max(20 / 25, 2) = 11.389 cm; x = 30,000 / (110 x
// 100) = 2.73 < 2 a' = 4 (a' 1.5 or 2): about the compressed bars, with the
// A1 face (2 cm) in tension, 2800 F (18 - 1.5) >= 30,000 (11.389 - 10 +
// 1.5) = 86,670: F >= 1.876 cm2 a face a metre; with the A2 face (1.5 cm),
// 2800 F (18.5 - 2) >= 30,000 x 3.389: the same. At least 2 x 2 x 1.876 =
// 7.50 cm2 on the edge; the design gave its 4 cm2 minimum (0.1 % of 20 x 200).
TEST(WallEdgeOutOfPlane, AnEdgeWhoseMomentChangesSignAlongItCarriesItAtEitherCorner) {
  const double N = 30000, tc = 20, le = 330;
  const double e0 = (2e5 + N * tc * (le / tc) * (le / tc) / 2000) / N + std::max(tc / 25, 2.0);
  ASSERT_NEAR(e0, 11.389, 1e-3);
  const double perFace = N * (e0 - tc / 2 + 1.5) / (2800 * (tc - 2 - 1.5));
  ASSERT_NEAR(perFace, 1.876, 1e-3);
  for (const double sign : {1.0, -1.0}) {
    ScopedNoticeRecorder notices;
    Shells s(kLengthM, kForceT, kCode5574);
    const std::uint32_t j1 = s.Joint(101, 0, 0, 0), j2 = s.Joint(102, 2, 0, 0), j3 = s.Joint(103, 0, 0, 3.3),
                        j4 = s.Joint(104, 2, 0, 3.3);
    const Corner one(28, {-30, 0, 2 * sign}), two(28, {-30, 0, -2 * sign});
    s.Add(1, kShellWall, {j1, j2, j3, j4}, 0.2, {one, two, two, one});
    ASSERT_TRUE(DesignConcreteShellMembers(s.model));
    const ShellCornerResult& r = s.model.Shells[1].CornerResults[1];
    EXPECT_NEAR(std::fabs(r.MomentBot2), 4, 1e-4) << sign;
    EXPECT_GE(r.AsBot1, 2 * 2 * perFace) << sign;
    EXPECT_TRUE(EqualFacesCarryByHand(100, tc, 2, 1.5, r.AsBot1 / 2 / 2, N, e0)) << r.AsBot1;
    EXPECT_TRUE(EqualFacesCarryByHand(100, tc, 1.5, 2, r.AsBot1 / 2 / 2, N, e0)) << r.AsBot1;
  }
}

// Walls 0.15 and 0.25 m thick, 0.5, 1 and 3 m long, storey 3.3 m, F22 at
// 0.1 and 0.25 of t fcu a metre on average, even, heavier at the first
// corner, or heavier at the second with the first in tension (Me the
// allowance or the varying moment), M22 of 0.25 F22 t a metre even, at one
// corner only or of opposite signs at the two, codes 1, 3, 4 and 5 (from
// code 1 as the Standards menu changes it), in m/T, cm/kG and mm/kN,
// through the design run. Where M22 bends harder than Me, the biaxial
// method designs across the thickness alone; the edge still carries, with
// its bars spread along its length, N with Me and its in-plane additional
// moment (no less than N at the least eccentricity) by a strain analysis,
// and every metre of it carries, with its share of the bars on its two
// faces, the larger corner's M22 with the slenderness moment by the
// section's equilibrium under either face in tension. The result file
// prints the area and the drawing's bars hold it.
TEST(WallEdgeOutOfPlane, SweepEdgesBentAcrossAndAlongTheWall) {
  const struct {
    int length, force;
    const char* name;
  } units[] = {{kLengthM, kForceT, "m/T"}, {kLengthCm, kForceKg, "cm/kG"}, {kLengthMm, kForceKn, "mm/kN"}};
  int designed = 0, refused = 0, acrossGoverns = 0, stripChecked = 0;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    const double fcu = HandFcu(code);
    shell_test::HandMaterials m;
    if (code == kCode356 || code == kCode356Bs8110) {
      m.Rn = 115;
      const double w = 0.85 - 0.008 * 115 / 10;
      m.alpha0 = w / (1 + 280.0 / 400 * (1 - w / 1.1));
    }
    for (const auto& u : units)
      for (double tm : {0.15, 0.25})
        for (double Lm : {0.5, 1.0, 3.0})
          for (double n : {0.1, 0.25})
            for (double vary : {0.0, 0.8, -1.4})
              for (const auto& [a, b] : {std::pair{1.0, 1.0}, std::pair{0.0, 1.0}, std::pair{1.0, -1.0}}) {
              const double t = tm * 100, L = Lm * 100, H = 330;
              const double F = -n * t * 100 * fcu / 1000;  // T/m
              const double F1 = F * (1 + vary), F2 = F * (1 - vary), mm = 0.25 * std::fabs(F) * tm;
              ScopedNoticeRecorder notices;
              Shells s(u.length, u.force, kCode5574);
              const std::uint32_t j1 = s.Joint(101, 0, 0, 0), j2 = s.Joint(102, Lm, 0, 0),
                                  j3 = s.Joint(103, 0, 0, 3.3), j4 = s.Joint(104, Lm, 0, 3.3);
              const Corner one(28, {F1, 0, a * mm}), two(28, {F2, 0, b * mm});
              s.Add(1, kShellWall, {j1, j2, j3, j4}, tm, {one, two, two, one});
              ChooseDesignCode(s.model, code, shell_test::kShellTables, {});
              ASSERT_TRUE(DesignConcreteShellMembers(s.model));
              const KShell& shell = s.model.Shells[1];
              const ShellCornerResult& r = shell.CornerResults[1];
              const std::string where = "t " + std::to_string(t) + " L " + std::to_string(L) + " n " +
                                        std::to_string(n) + " vary " +
                                        std::to_string(vary) + " M22 " + std::to_string(a) + "/" +
                                        std::to_string(b) + " code " + std::to_string(code) + " " + u.name;
              const double As = r.AsBot1;
              if (As == 0) {
                ++refused;
                EXPECT_NE(shell.RefusedStrips[1] & kRefusedDirection1, 0) << where;
                continue;
              }
              ++designed;
              EXPECT_FLOAT_EQ(r.AsTop1, As) << where;
              const double N = -F * Lm * 1000;  // kG
              const double Me = std::max(N * L / 6, std::fabs(F1 - F2) * 10 * L * L / 12);
              const double M22 = std::max(std::fabs(a), std::fabs(b)) * mm * 1e5 * Lm;  // kG.cm
              EXPECT_NEAR(std::fabs(r.MomentBot2), s.M(M22 / 1e5), 1e-4 * s.M(M22 / 1e5) + 1e-6) << where;
              if (M22 / (L * t * t) > Me / (t * L * L)) ++acrossGoverns;
              // In the plane, the bars spread along the edge.
              const double inPlane = std::max(Me + Additional(t, L, 2, H, N, As, fcu), N * std::min(0.05 * L, 2.0));
              EXPECT_GE(SpreadCapacity(t, L, 2, As, N, fcu), inPlane * (1 - 1e-4)) << As << " cm2: " << where;
              // Across it, a metre at the corner of the larger moment.
              const double Nm = N / Lm, x = Nm / (m.Rn * 100);
              const double e0 = (M22 / Lm + Nm * t * (H / t) * (H / t) / 2000) / Nm + std::max(t / 25, 2.0);
              if (x <= m.alpha0 * (t - 2)) {
                ++stripChecked;
                EXPECT_TRUE(EqualFacesCarryByHand(100, t, 2, 1.5, As / Lm / 2, Nm, e0, m)) << As << ": " << where;
                EXPECT_TRUE(EqualFacesCarryByHand(100, t, 1.5, 2, As / Lm / 2, Nm, e0, m)) << As << ": " << where;
              }
              // Printed and drawn.
              EXPECT_NE(Read(s.File(".tvc")).find(FloatToField(2, As)), std::string::npos) << where;
              const std::optional<double> spacing = WallFaceBarSpacing(As, shell.BarDiameter2, Lm * 1000);
              ASSERT_TRUE(spacing.has_value()) << where;
              EXPECT_GE(2 * (Lm * 1000 / *spacing) * std::acos(-1.0) * 10 * 10 / 400, As * (1 - 1e-6)) << where;
            }
  }
  EXPECT_GT(designed, refused * 4);
  std::cout << designed << " designed, " << refused << " refused, " << acrossGoverns << " bent harder across, "
            << stripChecked << " metres checked across\n";
  EXPECT_GT(acrossGoverns, designed / 3);
  EXPECT_GT(stripChecked, designed / 2);
}

}  // namespace
}  // namespace zeb
