// BS 8110 columns carry the additional moment of their slenderness as the
// standard writes it: le the engineer's effective-length factor times the
// member's length, au = beta_a K h with beta_a = (le/b')^2 / 2000, b' the
// column's dimension in the plane of bending (bent about the major axis only
// while h < 3 b and le/h <= 20; the smaller dimension otherwise). Every value
// below is worked in the test from those rules and from a strain analysis
// of the section, then compared with the whole design run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/progress.h"
#include "design/rc/biaxial_columns.h"
#include "design/rc/frame_design.h"
#include "design/rc/rc_section.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"

namespace zeb {
namespace {

using frame_test::Frame;
using frame_test::Rows;
using rc_test::RequiredWithStandardMoment;
using rc_test::StandardAdditionalMoment;
using rc_test::StripCapacity;
using rc_test::kLowestBar;
using rc_test::kHighestBar;

// A column 35 x 55, covers 4 cm, 3.9 m long. Braced (factor 0.85)
// the standard asks (0.85 x 390 / 35)^2 / 2000 = 0.0448 of K h; the member
// length over the effective depth gave (390 / 27)^2 / 2000 = 0.104, 2.3
// times as much. Unbraced (1.5) it asks (1.5 x 390 / 35)^2 / 2000 = 0.140,
// a third more than that. The design run gives, at N 80 T and a moment of
// 6 T.m about the minor axis, the first ratio step whose area carries the
// standard's moment with the bars on the faces that moment bends: its own
// area carries it and the step below does not.
TEST(Bs8110SlenderColumns, TheDesignRunTakesTheEngineersFactorAndTheSectionsDepth) {
  ASSERT_NEAR((0.85 * 390 / 35) * (0.85 * 390 / 35) / 2000, 0.0448, 1e-4);
  ASSERT_NEAR((390.0 / 27) * (390.0 / 27) / 2000, 0.1043, 1e-4);
  ASSERT_NEAR((1.5 * 390 / 35) * (1.5 * 390 / 35) / 2000, 0.1397, 1e-4);
  const double fcu = 162.5, fy = 3000;  // 250#, AII
  for (double factor : {0.85, 1.5, 2.0}) {
    ScopedNoticeRecorder notices;
    Frame frame(kLengthM, kForceT, kProblemSpace, kCode5574Bs8110);
    const Rows rows(12, ForceRow{0, 0, -80000, 0, 6e5, 0});
    Kpt& e = frame.Add(kMemberColumn, Frame::Rect(35, 55), 390, {rows, rows});
    e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(4));
    e.LengthFactorX = static_cast<float>(factor);
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    const double As = e.RcResults->StationResults[1].AsTotal;
    ASSERT_GT(As, 0) << factor;
    const double le = factor * 390;
    // Its bars on the pair M22 bends, the one its station states: the
    // strain analysis carries with its total, and the step below on
    // neither pair.
    EXPECT_EQ(e.RcResults->StationResults[1].ColAsA1, 0.0f) << factor;
    const double step = 0.001 * (35 - 4) * (55 - 4);
    EXPECT_LT(std::max(rc_test::PairMomentsMargin(35, 55, 4, le, 80000, 6e5, 0, As - step, fcu, fy, true),
                       rc_test::PairMomentsMargin(35, 55, 4, le, 80000, 6e5, 0, As - step, fcu, fy, false)),
              1 + 1e-2)
        << factor;
    EXPECT_GE(rc_test::PairMomentsMargin(35, 55, 4, le, 80000, 6e5, 0, As, fcu, fy, false), 1 - 1e-3) << factor;
    // A strain analysis of the minor-axis plane, half the total on each face.
    EXPECT_GE(StripCapacity(55, 35, 4, As, 80000, fcu, fy),
              6e5 + StandardAdditionalMoment(35, 55, 4, le, 80000, As, fcu, fy, 35 * 55))
        << factor;
  }
}

// K = (Nuz - N) / (Nuz - Nbal) takes Nbal = 0.25 fcu b d with d the
// effective depth, the depth less the cover to the bars' centres. A column
// 22 x 30 of 250# (fcu 162.5 kG/cm2), covers 4 cm, 3.3 m, factor 1.5, under
// N 30 T and M22 0.25 T.m (its forces through the combination of a space
// model), bent about its minor axis: at the minimum 0.66 cm2 Nuz = 0.45 x
// 162.5 x 660 + 0.87 x 3000 x 0.66 = 49,985 kG, Nbal = 0.25 x 162.5 x 30 x
// 18 = 21,938 kG, K = 19,985 / 28,048 = 0.7125 (with d = 22 - 2 x 4, 0.607).
// The additional moment (1.5 x 330 / 22)^2 / 2000 x K x 22 x N: the design's
// area carries the moment and it by a strain analysis of the section.
TEST(Bs8110SlenderColumns, KTakesTheEffectiveDepthOfTheBars) {
  const double fcu = 162.5, fy = 3000, N = 30000, M = 0.25e5, le = 1.5 * 330;
  const double Nuz = 0.45 * fcu * 22 * 30 + 0.87 * fy * 0.66;
  ASSERT_NEAR((Nuz - N) / (Nuz - 0.25 * fcu * 30 * 18), 0.7125, 1e-4);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Frame frame(kLengthM, kForceT, kProblemSpace, kCode5574Bs8110, "k");
  Kpt& e = frame.Add(kMemberColumn, Frame::Rect(22, 30), 330, {{}, {}, {}});
  e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(4));
  e.LengthFactorX = 1.5f;
  e.Selected = 1;
  const ForceRow row{0, 0, -static_cast<float>(N), 0, static_cast<float>(M), 0};
  ASSERT_TRUE(frame_test::CombineSpaceColumn(frame, 1, {{row, row, row}}));
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  for (std::size_t j : {1u, 3u}) {
    const double As = frame.model.Elements[1].RcResults->StationResults[j].AsTotal;
    EXPECT_GE(StripCapacity(30, 22, 4, As, N, fcu, fy),
              M + StandardAdditionalMoment(22, 30, 4, le, N, As, fcu, fy, 22 * 30))
        << As;
    // Its bars on the faces M22 bends, the pair its station states.
    EXPECT_EQ(frame.model.Elements[1].RcResults->StationResults[j].ColAsA1, 0.0f);
    EXPECT_GE(rc_test::PairMomentsMargin(22, 30, 4, le, N, M, 0, As, fcu, fy, false), 1 - 1e-3) << As;
  }
}

// A column bent about its major axis deeper than three times its width
// deflects as slender about its minor axis: b' is its width. 20 x 70,
// covers 3, le 4 m, N 40 T, Mh 4 T.m: (400/20)^2/2000 = 0.2 of K h = 70,
// an eccentricity up to 14 cm where b' = h would give 1.1 cm.
TEST(Bs8110SlenderColumns, AColumnTooDeepForItsOwnDepthDeflectsOverItsWidth) {
  const double fcu = 162.5, fy = 3000, N = 40000, Mh = 4e5;
  const BiaxialSection s{20, 70, 3, 3, 400};
  const BiaxialSteel r = DesignBiaxialColumn5574(rc_test::Grade250AII(), s, {-N, 0, Mh}, 1.4);
  ASSERT_EQ(r.status, RcStatus::kDone);
  EXPECT_LE(RequiredWithStandardMoment(20, 70, 3, 400, N, 0, Mh, r.total, fcu, fy), r.total * (1 + 1e-5));
  EXPECT_GE(StripCapacity(20, 70, 3, r.total, N, fcu, fy),
            Mh + StandardAdditionalMoment(70, 20, 3, 400, N, r.total, fcu, fy, 20 * 70));
  EXPECT_GT(StandardAdditionalMoment(70, 20, 3, 400, N, r.total, fcu, fy, 1400),
            10 * N * (400.0 / 70) * (400.0 / 70) / 2000 * 70)
      << "the width's slenderness, not the depth's";
}

// A column too deep or too slender about its major axis for b' = h is
// designed as bent about both axes with no first-order moment about its
// minor axis: the major axis takes its moment and its own additional moment
// (b' = h), the minor axis its additional moment (b' = b), and the major,
// governing by M/h', is enhanced by beta (h'/b') times the minor's. 20 x 70,
// covers 3, le 4 m, N 10 T, Mh 4 T.m: n = 10,000 / (1400 x 162.5) = 0.044,
// beta = 0.947; h'/b' = 64/14 = 4.571; the minor axis's (400/20)^2/2000 =
// 0.2 of K 20 enhanced by beta 4.571 is 17.3 K cm against 14 K cm of the
// width's slenderness over the depth 70. The design must hold both ways.
TEST(Bs8110SlenderColumns, AColumnTooDeepCarriesItsMinorAxisAdditionalMomentEnhanced) {
  const double fcu = 162.5, fy = 3000, N = 10000, Mh = 4e5, le = 400, b = 20, h = 70, c = 3;
  const double n = N / (b * h * fcu), beta = 1 - 1.2 * n;
  ASSERT_NEAR(beta, 0.947, 1e-3);
  for (const rc_test::UnitSystem& u : rc_test::kUnitSystems) {
    const BiaxialSection s{b * u.perCm, h * u.perCm, c * u.perCm, c * u.perCm, le * u.perCm};
    const BiaxialSteel r = DesignBiaxialColumn5574(rc_test::In(rc_test::Grade250AII(), u), s,
                                                   {-N * u.perKg, 0, Mh * u.perKg * u.perCm}, 1.4);
    ASSERT_EQ(r.status, RcStatus::kDone) << u.name;
    const double As = r.total;
    const double Nuz = 0.45 * fcu * b * h + 0.87 * fy * As;
    const double Kx = std::min((Nuz - N) / (Nuz - 0.25 * fcu * b * (h - 2 * c)), 1.0);
    const double Ky = std::min((Nuz - N) / (Nuz - 0.25 * fcu * h * (b - 2 * c)), 1.0);
    const double Mx = Mh + N * (le / h) * (le / h) / 2000 * Kx * h, My = N * (le / b) * (le / b) / 2000 * Ky * b;
    ASSERT_GE(Mx / (h - 2 * c), My / (b - 2 * c)) << "the major axis governs";
    const double enhanced = Mx + beta * (h - 2 * c) / (b - 2 * c) * My;
    // The section design in the plane of h under that moment: the bars'
    // lever 2 h' - h, the block y = N / (0.9 b fcu) = 3.42 <= 0.3 h' = 19.2.
    const double e = enhanced / N, y = N / (0.9 * b * fcu);
    ASSERT_GT(e / h, 0.3);
    ASSERT_LE(y, 0.3 * (h - 2 * c));
    const double needed = 3 * N * (e + y - h / 2) / (fy * (2 * (h - 2 * c) - h));
    EXPECT_LE(needed, As * (1 + 1e-5)) << u.name;
    EXPECT_GE(StripCapacity(b, h, c, As, N, fcu, fy), enhanced) << u.name;
  }
}

// A slender column bent about both axes carries both additional moments:
// each axis takes its own moment and its own additional moment, and the
// larger, by M/h', is enhanced by beta (h'/b') times the other whole.
// 40 x 40, covers 4, le 2 x 4 m = 8 m, N 60 T, 3 T.m about each axis:
// le/b' = 20, beta_a = 0.2, au = 0.2 K 40 = 8 K cm on each axis;
// n = 60000 / (1600 x 162.5) = 0.231, beta = 0.77 - 1.2 x 0.031 = 0.733.
// Mx' = (4e5 + 60000 x 8 K) (1 + 0.733). Leaving the other axis's additional
// moment out of the enhancement drops 0.733 x 4.8e5 K, about 3.4 T.m.
TEST(Bs8110SlenderColumns, ABiaxiallyBentColumnEnhancesByBothAdditionalMoments) {
  const double fcu = 162.5, fy = 3000, N = 60000, M = 4e5, le = 800;
  ASSERT_NEAR(N / (40 * 40 * fcu), 0.2308, 1e-4);
  const double beta = 0.77 - 1.2 * (N / (40 * 40 * fcu) - 0.2);
  ASSERT_NEAR(beta, 0.733, 1e-3);
  for (const rc_test::UnitSystem& u : rc_test::kUnitSystems) {
    const BiaxialSection s{40 * u.perCm, 40 * u.perCm, 4 * u.perCm, 4 * u.perCm, le * u.perCm};
    const BiaxialSteel r = DesignBiaxialColumn5574(rc_test::In(rc_test::Grade250AII(), u), s,
                                                   {-N * u.perKg, M * u.perKg * u.perCm, M * u.perKg * u.perCm},
                                                   16);
    ASSERT_EQ(r.status, RcStatus::kDone) << u.name;
    const double As = r.total;  // cm2 whatever the units of the call
    const double Nuz = 0.45 * fcu * 1600 + 0.87 * fy * As, Nbal = 0.25 * fcu * 40 * 32;
    const double K = std::min((Nuz - N) / (Nuz - Nbal), 1.0);
    const double Madd = N * (le / 40) * (le / 40) / 2000 * K * 40;
    ASSERT_NEAR(Madd, N * 8 * K, 1e-6);
    const double enhanced = (M + Madd) + beta * (32.0 / 32.0) * (M + Madd);
    // All the bars on the two faces of the plane: more than the section
    // has there, so a strip short of the moment means the column is.
    EXPECT_GE(StripCapacity(40, 40, 4, As, N, fcu, fy), enhanced) << u.name << " As " << As;
    EXPECT_LE(RequiredWithStandardMoment(40, 40, 4, le, N, M, M, As, fcu, fy), As * (1 + 1e-5)) << u.name;
  }
}

// Columns 30 x 30 to 50 x 80 and 20 x 70 (deeper than three widths), 3-5 m,
// factors 0.75-2.0, N 50-400 T, a moment about either axis or about both,
// codes 3 and 5, in m/T, mm/kN and cm/kG and a plane frame, through the
// whole design run. A designed station carries the standard's moment by the
// section design (or, where that asks for more than the largest ratio, holds
// the largest ratio) and by a strain analysis of the standard's moments,
// and each plane carries its own moment and additional moment by a strain
// analysis; its area is the first step that does. A refused station is one
// whose strain analysis under the standard's moments needs more than the
// largest ratio.
TEST(Bs8110SlenderColumns, SweepEveryColumnCarriesTheStandardsAdditionalMoment) {
  struct Size {
    double b, h;
  };
  const Size sizes[] = {{30, 30}, {35, 55}, {40, 60}, {50, 80}, {20, 70}};
  const double lengths[] = {300, 390, 500};
  const double factors[] = {0.75, 0.85, 1.0, 1.5, 2.0};
  const double axials[] = {50000, 120000, 250000, 400000};
  const double moments[] = {2e5, 1e6};
  struct UnitCase {
    int length, force;
    int problem = kProblemSpace;  // a plane frame bends its columns about the major axis only
  };
  int designed = 0, refused = 0, run = 0;
  for (int code : {kCode5574Bs8110, kCode356Bs8110}) {
    RcMaterialsChoice choice = rc_test::Grade250AII();
    const int grade = code == kCode356Bs8110 ? 7 : 3;  // B20, 250#
    choice.concrete = grade;
    const ConcreteStandard standard = code == kCode356Bs8110 ? ConcreteStandard::k356 : ConcreteStandard::k5574;
    const double fcu = ConcreteFcu(standard, choice), fy = 3000;
    ASSERT_GT(fcu, 100);
    for (const UnitCase& u :
         {UnitCase{kLengthM, kForceT}, UnitCase{kLengthMm, kForceKn}, UnitCase{kLengthCm, kForceKg},
          UnitCase{kLengthM, kForceT, kProblemPlane}}) {
      ScopedNoticeRecorder notices;
      Frame frame(u.length, u.force, u.problem, code);
      struct Case {
        Size size;
        double L, factor, N, M;
        int axes;  // 0 the minor axis, 1 the major, 2 both (half the moment about the minor)
        Kpt* e;
      };
      std::vector<Case> cases;
      int index = 0;
      ++run;
      for (const Size& size : sizes)
        for (double L : lengths)
          for (double factor : factors)
            for (double N : axials)
              for (double M : moments)
                for (int axes : {0, 1, 2}) {
                  if (u.problem == kProblemPlane && axes != 1) continue;
                  // Two rows of every seven, from a different first row for
                  // each code and unit: 7 shares no factor with any
                  // dimension's count, so each run still holds every size,
                  // length, factor, load, moment and axis.
                  if ((index++ + run) % 7 >= 2) continue;
                  const float Mh = axes == 0 ? 0.0f : float(M), Mb = axes == 1 ? 0.0f : float(axes == 2 ? M / 2 : M);
                  const ForceRow row{0, Mh, float(-N), 0, Mb, 0};
                  const Rows rows(12, row);
                  Kpt& e = frame.Add(kMemberColumn, Frame::Rect(size.b, size.h), L, {rows, rows});
                  e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(4));
                  e.LengthFactorX = static_cast<float>(factor);
                  e.ConcreteGrade = static_cast<std::uint8_t>(grade);
                  cases.push_back({size, L, factor, N, M, axes, nullptr});
                }
      for (std::size_t i = 0; i < cases.size(); ++i) cases[i].e = &frame.model.Elements[i + 1];
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      for (const Case& c : cases) {
        const double b = c.size.b, h = c.size.h, le = c.factor * c.L;
        const double Mb = c.axes == 1 ? 0 : c.axes == 2 ? c.M / 2 : c.M, Mh = c.axes == 0 ? 0 : c.M;
        const std::string where = std::to_string(int(b)) + "x" + std::to_string(int(h)) + " L " +
                                  std::to_string(int(c.L)) + " factor " + std::to_string(c.factor) + " N " +
                                  std::to_string(int(c.N)) + " M " + std::to_string(int(c.M)) +
                                  (c.axes == 0 ? " minor" : c.axes == 1 ? " major" : " both") + " code " +
                                  std::to_string(code) + " unit " +
                                  std::to_string(u.length) + " problem " + std::to_string(u.problem);
        const double As = c.e->RcResults->StationResults[1].AsTotal;
        const double most = 0.03 * std::min(h * (b - 4), b * (h - 4));
        // A space column's bars on the pair its station states; a plane
        // column's as before.
        const bool space = u.problem != kProblemPlane;
        const bool onM33 = c.e->RcResults->StationResults[1].ColAsA1 > 0;
        const auto eitherPair = [&](double area) {
          return std::max(rc_test::PairMomentsMargin(b, h, 4, le, c.N, Mb, Mh, area, fcu, fy, true),
                          rc_test::PairMomentsMargin(b, h, 4, le, c.N, Mb, Mh, area, fcu, fy, false));
        };
        if (ColumnStationRefused(*c.e, 1)) {
          ++refused;
          EXPECT_LT(space ? eitherPair(most)
                          : rc_test::PlacedMomentsMargin(b, h, 4, le, c.N, Mb, Mh, most, fcu, fy, true, kLowestBar,
                                                         kHighestBar),
                    1 + 1e-2)
              << "refused though the largest ratio carries: " << where;
          continue;
        }
        ++designed;
        ASSERT_GT(As, 0) << where;
        // The section design's area, or the largest ratio where it asks more
        // and the strain analysis carries the standard's moments with it.
        const bool largest = As >= most * (1 - 1e-5);
        if (!largest && !space) {
          EXPECT_LE(RequiredWithStandardMoment(b, h, 4, le, c.N, Mb, Mh, As, fcu, fy), As * (1 + 1e-4)) << where;
        }
        EXPECT_GE(space ? rc_test::PairMomentsMargin(b, h, 4, le, c.N, Mb, Mh, As, fcu, fy, onM33)
                        : rc_test::PlacedMomentsMargin(b, h, 4, le, c.N, Mb, Mh, As, fcu, fy, true, kLowestBar,
                                                       kHighestBar),
                  1 - 1e-3)
            << where;
        const double step = 0.001 * (b - 4) * (h - 4), least = 0.001 * b * h;
        if (space && !largest && As - step > least) EXPECT_LT(eitherPair(As - step), 1 + 1e-2) << where;
        if (!space && !largest && As - step > least) {
          // The step below: the formulas ask more, or a placement its bars
          // may have (round the perimeter, or the face bars on a pair the
          // drawings may choose) does not carry.
          EXPECT_TRUE(RequiredWithStandardMoment(b, h, 4, le, c.N, Mb, Mh, As - step, fcu, fy) > As - step ||
                      rc_test::PlacedMomentsMargin(b, h, 4, le, c.N, Mb, Mh, As - step, fcu, fy,
                                                   u.problem == kProblemPlane, kLowestBar, kHighestBar) < 1 + 1e-2)
              << where;
        }
        // Strain analysis: each plane carries its own moment with its own
        // additional moment (bent about both axes, each at least that).
        const double D = c.axes == 0 ? b : h, B = c.axes == 0 ? h : b;
        const double inPlane = (c.axes == 0 ? Mb : Mh) + StandardAdditionalMoment(D, B, 4, le, c.N, As, fcu, fy, b * h);
        const double across = (c.axes == 0 ? Mh : Mb) + StandardAdditionalMoment(B, D, 4, le, c.N, As, fcu, fy, b * h);
        EXPECT_GE(StripCapacity(B, D, 4, As, c.N, fcu, fy), inPlane * (1 - 1e-3)) << where;
        EXPECT_GE(StripCapacity(D, B, 4, As, c.N, fcu, fy), across * (1 - 1e-3)) << where;
      }
    }
  }
  EXPECT_GT(designed, 500);
  EXPECT_GT(refused, 50);
}

// Small sections at or near their minimum steel, where K < 1 matters most:
// 20 x 20, 22 x 30 and 30 x 22, 25 x 25, 30 x 30, covers 3 and 4 cm, 3 and
// 3.3 m, factors 1, 1.5 and 2, N 10, 20 and 30 T, 0.1 and 0.25 T.m about
// the minor axis, the major or both (half about the minor), codes 3 and 5,
// forces through the combination of a space model in m/T, cm/kG and mm/kN:
// every design carries the standard's moment with the standard's K (d =
// depth - cover) by the section formulas (or holds the largest ratio where
// they ask more) and by a strain analysis of the standard's moments, each
// plane alone too; every refusal is one whose strain analysis the largest
// ratio cannot carry.
TEST(Bs8110SlenderColumns, SweepSmallSectionsAtMinimumSteelCarryTheStandardsK) {
  struct Case {
    double b, h, c, L, factor, N, M;
    int axes;
  };
  std::vector<Case> fullTable;
  for (auto [b, h] : {std::pair{20.0, 20.0}, {22.0, 30.0}, {30.0, 22.0}, {25.0, 25.0}, {30.0, 30.0}})
    for (double c : {3.0, 4.0})
      for (double L : {300.0, 330.0})
        for (double factor : {1.0, 1.5, 2.0})
          for (double N : {10000.0, 20000.0, 30000.0})
            for (double M : {0.1e5, 0.25e5})
              for (int axes : {0, 1, 2}) fullTable.push_back({b, h, c, L, factor, N, M, axes});
  const struct {
    int length, force;
  } units[] = {{kLengthM, kForceT}, {kLengthCm, kForceKg}, {kLengthMm, kForceKn}};
  int designed = 0;
  int run = 0;
  for (int code : {kCode5574Bs8110, kCode356Bs8110}) {
    RcMaterialsChoice choice = rc_test::Grade250AII();
    const int grade = code == kCode356Bs8110 ? 7 : 3;
    choice.concrete = grade;
    const double fcu = ConcreteFcu(code == kCode356Bs8110 ? ConcreteStandard::k356 : ConcreteStandard::k5574, choice);
    const double fy = 3000;
    for (const auto& u : units) {
      // Every seventh row, from a different first row for each code and
      // unit: 7 shares no factor with any dimension's count, so each run
      // still holds every section, cover, length, factor, load and axis.
      const std::vector<Case> table = rc_test::EveryNth(fullTable, 7, run++);
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, code, "small");
      std::vector<std::vector<frame_test::CaseForces>> forces;
      for (const Case& k : table) {
        Kpt& e = frame.Add(kMemberColumn, Frame::Rect(k.b, k.h), k.L, {{}, {}});
        e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(k.c));
        e.LengthFactorX = static_cast<float>(k.factor);
        e.ConcreteGrade = static_cast<std::uint8_t>(grade);
        e.Selected = 1;
        const float Mh = k.axes == 0 ? 0.0f : float(k.M), Mb = k.axes == 1 ? 0.0f : float(k.axes == 2 ? k.M / 2 : k.M);
        const ForceRow row{0, Mh, float(-k.N), 0, Mb, 0};
        forces.push_back({{row, row}});
      }
      ASSERT_TRUE(frame_test::CombineSpaceColumns(frame, forces));
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      for (std::size_t i = 0; i < table.size(); ++i) {
        const Case& k = table[i];
        const Kpt& e = frame.model.Elements[i + 1];
        const double b = k.b, h = k.h, le = k.factor * k.L;
        const double Mb = k.axes == 1 ? 0 : k.axes == 2 ? k.M / 2 : k.M, Mh = k.axes == 0 ? 0 : k.M;
        const std::string where = std::to_string(int(b)) + "x" + std::to_string(int(h)) + " c " +
                                  std::to_string(int(k.c)) + " L " + std::to_string(int(k.L)) + " factor " +
                                  std::to_string(k.factor) + " N " + std::to_string(int(k.N)) + " M " +
                                  std::to_string(int(k.M)) + " axes " + std::to_string(k.axes) + " code " +
                                  std::to_string(code) + " unit " + std::to_string(u.length);
        for (std::size_t j : {1u, 2u}) {
          const double most = 0.03 * std::min(h * (b - k.c), b * (h - k.c));
          if (ColumnStationRefused(e, j)) {
            EXPECT_LT(std::max(rc_test::PairMomentsMargin(b, h, k.c, le, k.N, Mb, Mh, most, fcu, fy, true),
                               rc_test::PairMomentsMargin(b, h, k.c, le, k.N, Mb, Mh, most, fcu, fy, false)),
                      1 + 1e-2)
                << "refused though the largest ratio carries: " << where;
            continue;
          }
          ++designed;
          const double As = e.RcResults->StationResults[j].AsTotal;
          // The strain analysis carries the standard's moments with the
          // bars on the pair the station states.
          const bool onM33 = e.RcResults->StationResults[j].ColAsA1 > 0;
          EXPECT_GE(rc_test::PairMomentsMargin(b, h, k.c, le, k.N, Mb, Mh, As, fcu, fy, onM33), 1 - 1e-3) << where;
          const double D = k.axes == 0 ? b : h, B = k.axes == 0 ? h : b;
          const double inPlane =
              (k.axes == 0 ? Mb : Mh) + StandardAdditionalMoment(D, B, k.c, le, k.N, As, fcu, fy, b * h);
          const double across =
              (k.axes == 0 ? Mh : Mb) + StandardAdditionalMoment(B, D, k.c, le, k.N, As, fcu, fy, b * h);
          EXPECT_GE(StripCapacity(B, D, k.c, As, k.N, fcu, fy), inPlane * (1 - 1e-3)) << where;
          EXPECT_GE(StripCapacity(D, B, k.c, As, k.N, fcu, fy), across * (1 - 1e-3)) << where;
        }
      }
    }
  }
  EXPECT_GT(designed, 430);  // of a seventh of 6 x 1080 columns
}

}  // namespace
}  // namespace zeb
