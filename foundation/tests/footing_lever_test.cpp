// A footing's column turns it over the depth from +0.0, where the model's
// support stands, down to the base; a footing taller than that depth
// stands above +0.0 with its column on its top, and turns over its height.
// The lever is the larger of the two, for pads and pile caps alike, typed
// as engineers type it ("1,5"), in three unit systems, judged by statics
// worked here.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/foundation_design.h"
#include "foundation/pad_footing.h"
#include "foundation/pad_footing_input.h"
#include "foundation/pile_cap_input.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

struct UnitSystem {
  const char* name;
  int length, force;
};
const UnitSystem kUnits[] = {{"m/T", kLengthM, kForceT}, {"m/kN", kLengthM, kForceKn}, {"cm/kG", kLengthCm, kForceKg}};

// A length of `metres` typed in the model's unit with a decimal comma.
std::string Typed(double metres, int length) {
  std::string text = FloatToField(length == kLengthM ? 2 : 0, length == kLengthM ? metres : metres * 100);
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

Model ModelIn(const UnitSystem& u) {
  Model m = test::SmallModel();
  m.PileTypes[1].Size = 0.35f;
  m.PileTypes[1].CompressionCapacity = 60;
  m.PileTypes[1].UpliftCapacity = 15;
  test::ScaleIntoUnits(m, u.length, u.force, LengthUnitFactor(kLengthM, u.length), ForceUnitFactor(kForceT, u.force));
  return m;
}

// The model in units u holding one pad to design 1.2 times as long as
// wide from 1.0 m wide, `depth` deep from a first height `height` (m, typed
// by `typed` with a decimal comma), under a 0.3 m column centred, every row
// FX fx T, FZ fz T, MY my T.m at the support.
template <class Typing>
Model PadToDesignIn(const UnitSystem& u, Typing typed, double depth, double height, double fx, double fz, double my) {
  const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
  Model m = ModelIn(u);
  KMong pad = test::PadFootingData();
  test::SetAllRows(pad, float(fx * t), 0, float(fz * t), 0, float(my * t * l));
  PadFootingDesignForm form = PadFootingDesignDefaults(m);
  form.depth = typed(depth, u.length);
  form.ratio = "1,2";
  form.initialWidth = typed(1.0, u.length);
  form.initialHeight = typed(height, u.length);
  form.coverA1 = form.coverA2 = typed(0.04, u.length);
  form.offsetX = form.offsetY = "0";
  EXPECT_TRUE(ReadPadFootingDesignForm(form, pad).ok());
  pad.ColumnSizeX = pad.ColumnSizeY = float(0.3 * l);
  m.Foundations = {KMong{}, pad};
  return m;
}

// The model in units u holding one cap of nine piles of 0.35 m at 1.05 m
// (three diameters, one from the edges: 2.8 m square) under a 0.45 m
// column, typed `depth` deep and `height` high (m) with a decimal comma,
// every row FX fx T, FZ fz T, MY my T.m at the support.
Model NinePileCapIn(const UnitSystem& u, double depth, double height, double fx, double fz, double my) {
  const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
  Model m = ModelIn(u);
  KMong cap = test::PileCapData();
  test::SetAllRows(cap, float(fx * t), 0, float(fz * t), 0, float(my * t * l));
  PileCapForm form = PileCapFormDefaults(m);
  form.depth = Typed(depth, u.length);
  form.initialHeight = Typed(height, u.length);
  form.minPileCount = "9";
  form.spacing = "3";
  form.edgeDistance = "1";
  form.bottomCentroid = form.topCentroid = Typed(0.04, u.length);
  EXPECT_TRUE(ReadPileCapForm(form, cap).ok());
  cap.ColumnSizeX = cap.ColumnSizeY = float(0.45 * l);
  m.Foundations = {KMong{}, cap};
  return m;
}

struct LeverCase {
  double depth, height;  // m
  double lever;          // max(depth, height), m
};
// D < h (the cap stands 5 cm above +0.0), D = h, D > h.
const LeverCase kCases[] = {{1.5, 1.55, 1.55}, {1.5, 1.5, 1.5}, {1.5, 1.0, 1.5}};

// Nine piles of 0.35 m at 1.05 m (2.8 m square), FZ 100 T, FX +-8 T at
// the support. By hand (m, T): V = 100 + 2.8^2 x 2 x max(D, h) (the cap
// and fill over the larger of depth and height), the outer rows V / 9 +-
// 8 L x 1.05 / 6.615 (sum x^2 = 6 x 1.05^2 = 6.615):
//   D 1.5, h 1.55: L 1.55, V = 124.304, 13.8116 +- 1.9683 = 15.7798 /
//     11.8433 (the depth alone as the lever gave +-1.9048: 15.7164 /
//     11.9068, less than the cap's height gives, as with the support on its
//     top); each pile keeps the larger push of the two levers, so the
//     lighter row shows 13.8116 - 1.9048 = 11.9068, the depth's;
//   D 1.5, h 1.5 and h 1.0: L 1.5, V = 123.52, 13.7244 +- 1.9048 = 15.6292
//     / 11.8196.
TEST(FootingLever, ACapTallerThanItsDepthTurnsOverItsHeight) {
  GlobalEngineeringTables() = test::BuiltInTables();
  for (const LeverCase& c : kCases) {
    const double v = 100 + 2.8 * 2.8 * 2 * c.lever, swing = 8 * c.lever * 1.05 / 6.615;
    if (c.height > c.depth) {
      EXPECT_NEAR(v / 9 + swing, 15.7798, 1e-4);
      EXPECT_NEAR(v / 9 - swing, 11.8433, 1e-4);
      EXPECT_NEAR(v / 9 - 8 * c.depth * 1.05 / 6.615, 11.9068, 1e-4);
    } else {
      EXPECT_NEAR(v / 9 + swing, 15.6292, 1e-4);
      EXPECT_NEAR(v / 9 - swing, 11.8196, 1e-4);
    }
    for (const UnitSystem& u : kUnits) {
      for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(std::string(u.name) + " D " + std::to_string(c.depth) + " h " + std::to_string(c.height) +
                     (sign > 0 ? " +" : " -"));
        const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
        Model m = NinePileCapIn(u, c.depth, c.height, 8 * sign, 100, 0);
        ScopedNoticeRecorder notices;
        ScopedProgressRecorder progress;
        DesignFoundations(m, 1);
        for (int pass = 0; pass < 2; ++pass) {
          SCOPED_TRACE(pass == 0 ? "design" : "check");
          const KMong& f = m.Foundations[1];
          ASSERT_EQ(f.PileCapOk, 1);
          ASSERT_EQ(f.PileCount(), 9u);
          ASSERT_NEAR(f.FootingHeight / l, c.height, 1e-4);
          const double vt = 100 + 2.8 * 2.8 * 2 * c.lever, st = 8 * c.lever * 1.05 / 6.615;
          const double sd = 8 * c.depth * 1.05 / 6.615;  // the depth's swing, the lighter row's worse
          for (std::size_t i = 1; i <= 9; ++i) {
            const double x = f.Piles[i].X / l;
            const double hand = std::fabs(x) < 1e-4 ? vt / 9 : (x * sign < 0 ? vt / 9 + st : vt / 9 - sd);
            EXPECT_NEAR(f.Piles[i].Reactions[1] / t, hand, 2e-3) << "pile " << i << " x " << x;
          }
          m.Foundations[1].DesignMode = 0;
          DesignFoundations(m, 1);
        }
      }
    }
  }
}

// A pad 2 x 2 m checked at depth D = 1.0 m and height h, FZ 40 T, FX +-5 T
// at the support. By hand (m, T): N = 40 + 2 x 2 x 1.0 x 2 = 48 T (the
// pad and fill over the depth), the edge pressure N / 4 + 6 x 5 L / (2 x
// 2^2) = 12 + 3.75 L with L = max(D, h):
//   h 1.2: L 1.2; the pad stands 0.2 m above +0.0 and presses its base
//     with its concrete over its height, N = 40 + 2 x 2 x 1.2 x 2 = 49.6,
//     the largest edge 12.4 + 4.5 = 16.90 T/m2 (16.50 over the depth's
//     weight), the least 12 - 4.5 = 7.50 (the lighter);
//   h 1.0 and h 0.8: L 1.0, 15.75 / 8.25 T/m2.
TEST(FootingLever, APadTallerThanItsDepthTurnsOverItsHeight) {
  GlobalEngineeringTables() = test::BuiltInTables();
  EXPECT_NEAR(49.6 / 4 + 6 * 5 * 1.2 / 8, 16.90, 1e-9);
  EXPECT_NEAR(48.0 / 4 + 6 * 5 * 1.0 / 8, 15.75, 1e-9);
  for (const double h : {1.2, 1.0, 0.8}) {
    for (const UnitSystem& u : kUnits) {
      for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(std::string(u.name) + " h " + std::to_string(h) + (sign > 0 ? " +" : " -"));
        const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
        Model m = ModelIn(u);
        KMong pad = test::PadFootingData();
        test::SetAllRows(pad, float(5 * sign * t), 0, float(40 * t), 0, 0);
        PadFootingCheckForm form = PadFootingCheckDefaults(m);
        form.depth = Typed(1.0, u.length);
        form.sizeX = form.sizeY = Typed(2.0, u.length);
        form.height = Typed(h, u.length);
        form.coverA1 = form.coverA2 = Typed(0.04, u.length);
        ASSERT_TRUE(ReadPadFootingCheckForm(form, pad).ok());
        pad.ColumnSizeX = pad.ColumnSizeY = float(0.4 * l);
        m.Foundations = {KMong{}, pad};
        ScopedNoticeRecorder notices;
        ScopedProgressRecorder progress;
        DesignFoundations(m, 1);
        const KMong& f = m.Foundations[1];
        const double lever = std::max(1.0, h), heavy = (40 + 8 * lever) / 4;
        EXPECT_NEAR(f.MaxEdgePressure / (t / (l * l)), heavy + 3.75 * lever, 1e-3);
        EXPECT_NEAR(f.MinEdgePressure / (t / (l * l)), 12 - 3.75 * lever, 1e-3);
      }
    }
  }
}

// A pad whose height, raised for punching, rises above its depth is
// weighed again on the longer lever and widened where it no longer stands.
// Centred, 0.5 m deep in sand (1.9 T/m3, phi 30, c 3), first height 0.3 m,
// grade 1, 0.3 m column, FZ 250 T, FX +-100 T: designed 3.2 m square,
// 0.90 m high (punching). By hand (m, T), on the lever 0.90 with the pad's
// concrete over its height: N = 250 + 3.2^2 x 0.90 x 2 = 268.432 T, the
// edge 268.432 / 10.24 + 6 x 100 x 0.90 / 3.2^3 = 26.214 + 16.479 = 42.694
// T/m2, within 1.2 R (R the design's, 36.1 at 3.2 m: 43.3); at 3.1 m, N =
// 250 + 9.61 x 1.8 = 267.298, 27.815 + 540 / 29.791 = 45.941, beyond 1.2
// x 36.1 = 43.3 and R only smaller on a narrower base. On the lever of the
// first height, 0.5 m (the depth), 3.1 m gave 27.015 + 300 / 29.791 =
// 37.085 and passed: sized there and then raised to 0.90 m, the pad stood
// on a base its lever overpresses.
TEST(FootingLever, APadRaisedAboveItsDepthIsWidenedForItsLongerLever) {
  GlobalEngineeringTables() = test::BuiltInTables();
  EXPECT_NEAR(268.432 / 10.24 + 6 * 100 * 0.9 / (3.2 * 3.2 * 3.2), 42.694, 1e-3);
  EXPECT_NEAR(267.298 / 9.61 + 540 / (3.1 * 3.1 * 3.1), 45.941, 1e-3);
  EXPECT_NEAR(259.61 / 9.61 + 300 / (3.1 * 3.1 * 3.1), 37.085, 1e-3);
  for (const UnitSystem& u : kUnits) {
    for (double sign : {1.0, -1.0}) {
      SCOPED_TRACE(std::string(u.name) + (sign > 0 ? " +" : " -"));
      const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
      Model m = test::SmallModel();
      m.Boreholes[1] = test::Profile({test::Layer(30, 1.9f, 30, 3, 3000)});
      test::ScaleIntoUnits(m, u.length, u.force, l, t);
      KMong pad = test::PadFootingData();
      test::SetAllRows(pad, float(100 * sign * t), 0, float(250 * t), 0, 0);
      PadFootingDesignForm form = PadFootingDesignDefaults(m);
      form.depth = Typed(0.5, u.length);
      form.ratio = "1";
      form.initialWidth = Typed(1.0, u.length);
      form.initialHeight = Typed(0.3, u.length);
      form.coverA1 = form.coverA2 = Typed(0.04, u.length);
      form.offsetX = form.offsetY = "0";
      form.grade = 1;
      ASSERT_TRUE(ReadPadFootingDesignForm(form, pad).ok());
      pad.ColumnSizeX = pad.ColumnSizeY = float(0.3 * l);
      m.Foundations = {KMong{}, pad};
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      DesignFoundations(m, 1);
      const KMong& f = m.Foundations[1];
      ASSERT_EQ(f.PadFootingOk, 1);
      EXPECT_NEAR(f.PlanSizeX / l, 3.2, 1e-4);
      EXPECT_NEAR(f.FootingHeight / l, 0.90, 1e-4);
      const double r = std::min(f.SoilResistance, f.BearingPressure) / (t / (l * l));
      EXPECT_NEAR(f.MaxEdgePressure / (t / (l * l)), 42.694, 2e-3);
      EXPECT_LE(42.694, 1.2 * r);
      EXPECT_GT(45.941, 1.2 * r);
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A pad 0.5 m deep designed from 1.0 m high (taller than its depth), FZ 20
// T, MY and FX turning opposite ways: where the support stands at +0.0
// inside the pad, the base turns over the depth alone, M = |15 - 8 x 0.5| =
// 11 T.m, against |15 - 8 x 1.0| = 7 T.m over its height. The base the
// design gave before, 1.90 x 2.28 m, under N = 20 + 1.90 x 2.28 x 0.5 x 2 =
// 24.332 T: e = 11 / 24.332 = 0.452 m > 1.90 / 6, edge pressure 2 N / (3 x
// 2.28 x (0.95 - 0.452)) = 14.29 T/m2 against 1.2 R = 11.02 T/m2. Every
// pad, on either lever, must keep its peak within 1.2 R and half its base
// in contact, by hand: N = FZ + 2 B L D, e = M / N, p = N / (B L) (1 + 6 e
// / B) within the kern, else 2 N / (3 L (B / 2 - e)), contact 3 (B / 2 - e)
// / B; a pad taller than its depth weighs N = FZ + 2 B L h as well (its
// concrete over its height presses the base), each weight on each lever.
TEST(FootingLever, APadTallerThanItsDepthHoldsOnItsDepthAsOnItsHeight) {
  GlobalEngineeringTables() = test::BuiltInTables();
  int taller = 0;
  for (double d : {0.3, 0.5, 0.8, 1.2})
    for (double h0 : {0.3, 1.0})
      for (double fz : {20.0, 60.0, 250.0})
        for (double sign : {1.0, -1.0}) {
          SCOPED_TRACE("D " + std::to_string(d) + " h " + std::to_string(h0) + " FZ " + std::to_string(fz) +
                       " sign " + std::to_string(sign));
          const double fx = 8 * sign, my = -15 * sign;
          Model m = test::SmallModel();
          KMong c = test::PadFootingData();
          c.Depth = float(d);
          c.InitialHeight = float(h0);
          test::SetAllRows(c, float(fx), 0, float(fz), 0, float(my));
          m.Foundations = {KMong{}, c};
          ScopedNoticeRecorder notices;
          ScopedProgressRecorder progress;
          DesignFoundations(m, 1);
          const KMong& f = m.Foundations[1];
          ASSERT_EQ(f.PadFootingOk, 1);
          const double h = f.FootingHeight, b = f.PlanSizeX, l = f.PlanSizeY;
          if (h > d + 1e-6) ++taller;
          const double r = std::min(f.SoilResistance, f.BearingPressure);
          double worst = 0;
          for (double over : {std::max(d, h), d})
          for (double lever : {std::max(d, h), d}) {
            const double n = fz + 2 * b * l * over;
            const double e = std::fabs(-my - fx * lever) / n;
            const double p = e <= b / 6 ? n / (b * l) * (1 + 6 * e / b) : 2 * n / (3 * l * (b / 2 - e));
            EXPECT_LE(p, 1.2 * r * (1 + 1e-4)) << "lever " << lever << " B " << b;
            EXPECT_GE(e <= b / 6 ? 1.0 : 3 * (b / 2 - e) / b, 0.5 - 1e-6) << "lever " << lever;
            worst = std::max({worst, p / (1.2 * r), n / (b * l) / r});
          }
          // Not far wider than the worse lever needs: 0.1 m narrower fails it,
          // or comes within a tenth of its limit.
          if (b > c.InitialWidth + 0.05) {
            const double bn = b - 0.1, ln = f.SizeRatio * bn, heavy = fz + 2 * bn * ln * std::max(d, h);
            // (R taken at the designed width, and its mean pressure within R.)
            bool fails = heavy / (bn * ln) > 0.9 * r;
            for (double over : {std::max(d, h), d})
            for (double lever : {std::max(d, h), d}) {
              const double nn = fz + 2 * bn * ln * over;
              const double e = std::fabs(-my - fx * lever) / nn;
              const double p = e <= bn / 6 ? nn / (bn * ln) * (1 + 6 * e / bn) : 2 * nn / (3 * ln * (bn / 2 - e));
              fails = fails || e >= bn / 2 || p > 1.2 * r * 0.9 || (e > bn / 6 && 3 * (bn / 2 - e) / bn < 0.5);
            }
            EXPECT_TRUE(fails || worst > 0.9) << "B " << b << " worst " << worst;
          }
        }
  EXPECT_GT(taller, 10);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A cap 1.0 m deep and 1.5 m high (typed "1,0" and "1,5") whose column's
// moment and sideways force turn opposite ways: on its height the force
// takes back more of the moment than on the depth, where a support at +0.0
// inside the cap turns it. Nine piles of 0.35 m at 1.05 m (2.8 m square),
// 0.45 m column, FX 8 s T, MY -12 s or -40 s T.m. By hand (m, T), sum x^2 =
// 6 x 1.05^2 = 6.615, my = 12 s - 8 s L (or 40 s - 8 s L), V = FZ + 2.8^2
// x 2 x 1.5 (the cap over its height) pressing, FZ + 2.8^2 x 2 x 1.0 (over
// the depth alone) relieving a pulled pile:
//   FZ 100, MY -12 s: V = 123.52, 13.7244 a pile; L 1.5: my 0, all 13.7244
//     (all the height gave); L 1.0: my 4 s, +-4 x 1.05 / 6.615 = 0.63492:
//     the heavier row 14.3594; face moment 3 x 14.3594 x (1.05 - 0.225) =
//     35.540 T.m (33.967 on the height);
//   FZ 10, MY -40 s: V = 33.52 (3.72444 a pile), over the depth 25.68
//     (2.85333); L 1.5: my 28 s, +-4.44444: 8.16889 / -1.59111; L 1.0: my
//     32 s, +-5.07937: 8.80381 / 2.85333 - 5.07937 = -2.22603; hogging at
//     the face by the pulled row: the cap and fill 23.52 / 2.8 = 8.4 T/m
//     over 1.4 - 0.225 = 1.175 m, 8.4 x 1.175^2 / 2 = 5.79863, and the row
//     3 x 2.22603 x 0.825 = 5.50942: 11.30805 T.m, top steel 11.30805 /
//     (0.9 x 1.46 x 26000) = 3.3100 cm2 (on the height 3 x 1.59111 x 0.825
//     + 5.79863 = 9.73663 T.m, 2.8500 cm2).
TEST(FootingLever, ACapTallerThanItsDepthHoldsItsPilesOnItsDepthAsOnItsHeight) {
  GlobalEngineeringTables() = test::BuiltInTables();
  EXPECT_NEAR(123.52 / 9 + 4 * 1.05 / 6.615, 14.3594, 1e-4);
  EXPECT_NEAR(3 * 14.3594 * 0.825, 35.540, 1e-3);
  EXPECT_NEAR(25.68 / 9 - 32 * 1.05 / 6.615, -2.22603, 1e-5);
  EXPECT_NEAR(33.52 / 9 + 32 * 1.05 / 6.615, 8.80381, 1e-5);
  EXPECT_NEAR(8.4 * 1.175 * 1.175 / 2 + 3 * 2.22603 * 0.825, 11.30805, 1e-4);
  EXPECT_NEAR(11.30805 / (0.9 * 1.46 * 26000) * 1e4, 3.3100, 1e-4);
  struct Case {
    double fz, my, heavy, light, middle, face, top_cm2;
  };
  const Case cases[] = {{100, 12, 14.3594, 13.7244, 13.7244, 35.540, 0},
                        {10, 40, 8.80381, -2.22603, 3.72444, 3 * 8.80381 * 0.825, 3.3100}};
  for (const Case& c : cases) {
    for (const UnitSystem& u : kUnits) {
      for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(std::string(u.name) + " FZ " + std::to_string(c.fz) + (sign > 0 ? " +" : " -"));
        const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
        Model m = NinePileCapIn(u, 1.0, 1.5, 8 * sign, c.fz, -c.my * sign);
        ScopedNoticeRecorder notices;
        ScopedProgressRecorder progress;
        DesignFoundations(m, 1);
        for (int pass = 0; pass < 2; ++pass) {
          SCOPED_TRACE(pass == 0 ? "design" : "check");
          const KMong& f = m.Foundations[1];
          ASSERT_EQ(f.PileCapOk, 1);
          ASSERT_EQ(f.PileCount(), 9u);
          ASSERT_NEAR(f.FootingHeight / l, 1.5, 1e-4);
          for (std::size_t i = 1; i <= 9; ++i) {
            const double x = f.Piles[i].X / l;
            const double hand = std::fabs(x) < 1e-4 ? c.middle : (x * sign > 0 ? c.heavy : c.light);
            EXPECT_NEAR(f.Piles[i].Reactions[1] / t, hand, 2e-3) << "pile " << i << " x " << x;
          }
          const double face = std::max(f.MomentsX[1][2], f.MomentsX[1][3]) / (t * l);
          EXPECT_NEAR(face, c.face, 5e-3);
          ASSERT_NEAR(GlobalEngineeringTables().RebarTable[f.MainSteelGroup].Compressive, 2600, 1e-3);
          EXPECT_NEAR(f.TopSteelAreaX / (l * l) * 1e4, c.top_cm2, 1e-3);
          m.Foundations[1].DesignMode = 0;
          DesignFoundations(m, 1);
        }
      }
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A pad checked at 2.0 x 2.0 m, 0.5 m deep and 1.0 m high (typed "0,50" and
// "1,00"), 0.4 m column, FZ 20 T, FX 8 s T against MY -15 s (or -22 s)
// T.m: on its height the force takes back 8 T.m of the moment, on the
// depth (a support at +0.0 inside the pad) only 4. By hand (m, T): N = 20 +
// 2 x 2 x 0.5 x 2 = 24 T, my = 15 - 8 L:
//   L 1.0: 7, e = 0.2917 within B / 6: edges 6 (1 +- 6 e / 2) = 11.25 / 0.75;
//   L 0.5: 11, e = 0.45833: the linear edges 6 (1 +- 1.375) = 14.25 / -2.25;
//     in contact 3 (1 - 0.45833) = 1.625 m from the pressed edge, peak 2 x
//     24 / (3 x 2 x 0.54167) = 14.769 T/m2, 18.177 T/m a metre along X
//     over the 2 m width; the lifted side hogs: at u m into the contact
//     the pad and fill (4 T over 2 m: 2 T/m) over 0.375 + u less the soil
//     18.177 u^2 / 2 on u / 3: (0.375 + u)^2 - 3.0295 u^3, largest where 2
//     (0.375 + u) = 9.0886 u^2, u = 0.4177: 0.40759 T.m (0.40757 on the
//     design's 1 cm grid), top steel 0.40759 / (0.9 x 0.96 x 26000) =
//     0.18144 cm2 (on the height the soil under the part beyond the face,
//     (0.75 + 4.95) / 2 x 0.8 x 2 = 4.56 T, outweighs the pad's 1.6 T: none).
//   The pad stands 0.5 m above +0.0: its concrete over its height presses
//     its base, N = 20 + 2 x 2 x 1.0 x 2 = 28 T. L 0.5: e = 11 / 28 =
//     0.39286, the linear edges 7 (1 + 6 e / 2) = 15.25 (the largest; the
//     least stays the lighter's -2.25); in contact 3 (1 - 0.39286) = 1.82143
//     m, peak 2 x 28 / (3 x 2 x 0.60714) = 15.373 T/m2, 30.745 T/m along X;
//     the pad and fill (8 T over 2 m: 4 T/m) over 0.17857 + u less the soil
//     16.880 u^2 / 2 on u / 3: 2 (0.17857 + u)^2 - 2.8133 u^3, largest where
//     4 (0.17857 + u) = 8.4400 u^2, u = 0.61218 (0.209 m out from the
//     column's centre, beyond its face): 0.60514 T.m, top steel 0.60514 /
//     (0.9 x 0.96 x 26000) = 0.26938 cm2, the worse of the two weights.
//   MY -22: L 1.0: 14, e = 0.5833, in contact 3 x 0.41667 = 1.25 m, 0.625 of
//     the base; L 0.5: 18, e = 0.75, 0.75 m, 0.375 of it: more than half
//     the base lifts, and the pad is refused for it.
TEST(FootingLever, APadTallerThanItsDepthShowsAndIsReinforcedForTheWorseLever) {
  GlobalEngineeringTables() = test::BuiltInTables();
  EXPECT_NEAR(2 * 24 / (3 * 2 * (1 - 11.0 / 24)), 14.769, 1e-3);
  const double u = (2 + std::sqrt(4 + 4 * 9.0886 * 0.75)) / (2 * 9.0886);
  EXPECT_NEAR(u, 0.4177, 1e-4);
  EXPECT_NEAR((0.375 + u) * (0.375 + u) - 18.177 / 6 * u * u * u, 0.40759, 1e-5);
  EXPECT_NEAR(0.40759 / (0.9 * 0.96 * 26000) * 1e4, 0.18144, 1e-5);
  const double v = (4 + std::sqrt(16 + 4 * 8.44 * 4 * 0.17857)) / (2 * 8.44);
  EXPECT_NEAR(v, 0.61218, 1e-4);
  EXPECT_NEAR(2 * (0.17857 + v) * (0.17857 + v) - 30.745 / 1.82143 / 6 * v * v * v, 0.60514, 1e-4);
  EXPECT_NEAR(0.60514 / (0.9 * 0.96 * 26000) * 1e4, 0.26938, 1e-5);
  for (const double my : {15.0, 22.0}) {
    for (const UnitSystem& un : kUnits) {
      for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(std::string(un.name) + " MY " + std::to_string(my) + (sign > 0 ? " +" : " -"));
        const double l = LengthUnitFactor(kLengthM, un.length), t = ForceUnitFactor(kForceT, un.force);
        const double stress = t / (l * l);
        Model m = ModelIn(un);
        KMong pad = test::PadFootingData();
        test::SetAllRows(pad, float(8 * sign * t), 0, float(20 * t), 0, float(-my * sign * t * l));
        PadFootingCheckForm form = PadFootingCheckDefaults(m);
        form.depth = Typed(0.5, un.length);
        form.sizeX = form.sizeY = Typed(2.0, un.length);
        form.height = Typed(1.0, un.length);
        form.coverA1 = form.coverA2 = Typed(0.04, un.length);
        ASSERT_TRUE(ReadPadFootingCheckForm(form, pad).ok());
        pad.ColumnSizeX = pad.ColumnSizeY = float(0.4 * l);
        m.Foundations = {KMong{}, pad};
        ScopedNoticeRecorder notices;
        ScopedProgressRecorder progress;
        DesignFoundations(m, 1);
        const KMong& f = m.Foundations[1];
        ASSERT_NEAR(GlobalEngineeringTables().RebarTable[f.MainSteelGroup].Compressive, 2600, 1e-3);
        if (my == 15) {
          EXPECT_NEAR(f.MaxEdgePressure / stress, 15.25, 1e-3);
          EXPECT_NEAR(f.MinEdgePressure / stress, -2.25, 1e-3);
          EXPECT_NEAR(f.TopSteelAreaX / (l * l) * 1e4, 0.26938, 2e-4);
          EXPECT_EQ(f.TopSteelAreaY, 0);
          EXPECT_EQ(PadFootingLift(m, f), "");
        } else {
          EXPECT_EQ(f.PadFootingOk, 0);
          EXPECT_EQ(PadFootingLift(m, f), "tổ hợp 1: hơn một nửa đáy móng bị tách khỏi nền.");
        }
      }
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Pads designed, then checked as designed, 0.5 or 1.2 m deep from a first
// height of 0.3 or 1.0 m (below, at and above the depth), FZ 20 to 250 T,
// FX 8 T with MY 15 T.m the same way and the opposite way, both signs, in
// m/T, m/kN, cm/kG and mm/T, every length typed with a decimal comma. By
// hand (m, T) on each lever L of the pad, max(D, h) and D where h > D: N =
// FZ + 2 B L' D (L' = 1.2 B), my = -MY - FX L, the linear edges N / (B L')
// +- 6 |my| / (B^2 L'): the pad shows the largest and the least over its
// levers, and one a check of the design passes is neither lifted nor
// refused. A pad no taller than its depth has one lever and one weight, as
// it always had; one taller weighs N = FZ + 2 B L' h as well (its concrete
// over its height presses the base): the largest pressures and the centre
// take that, the least the lighter, and the base the design gives passes by
// hand under both (centre within R, peak within 1.2 R, half in contact).
TEST(FootingLever, SweepPadsShowTheirWorseLeverAndStandWhereItPasses) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const UnitSystem units[] = {kUnits[0], kUnits[1], kUnits[2], {"mm/T", kLengthMm, kForceT}};
  auto typed = [](double metres, int length) {
    const double factor = LengthUnitFactor(kLengthM, length);
    std::string text = FloatToField(length == kLengthM ? 2 : 1, metres * factor);
    for (char& c : text)
      if (c == '.') c = ',';
    return text;
  };
  int n = 0, taller = 0, apart = 0;
  for (double d : {0.5, 1.2})
    for (double h0 : {0.3, 1.0})
      for (double fz : {20.0, 60.0, 250.0})
        for (double turn : {1.0, -1.0})
          for (double sign : {1.0, -1.0}) {
            const UnitSystem& u = units[++n % 4];
            SCOPED_TRACE(std::string(u.name) + " D " + std::to_string(d) + " h " + std::to_string(h0) + " FZ " +
                         std::to_string(fz) + (turn > 0 ? " same" : " opposite") + (sign > 0 ? " +" : " -"));
            const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
            const double stress = t / (l * l);
            const double fx = 8 * sign, my = 15 * sign * turn;  // the support's
            Model m = PadToDesignIn(u, typed, d, h0, fx, fz, my);
            ScopedNoticeRecorder notices;
            ScopedProgressRecorder progress;
            DesignFoundations(m, 1);
            for (int pass = 0; pass < 2; ++pass) {
              SCOPED_TRACE(pass == 0 ? "design" : "check");
              const KMong& f = m.Foundations[1];
              ASSERT_EQ(f.PadFootingOk, 1);
              const double h = f.FootingHeight / l, b = f.PlanSizeX / l, w = f.PlanSizeY / l;
              ASSERT_NEAR(w, 1.2 * b, 1e-4);
              // The depth's weight, and where the pad is taller its height's
              // (equal to the depth's where it is not: such a pad as before).
              const double mean = (fz + 2 * b * w * d) / (b * w);
              const double heavy = (fz + 2 * b * w * std::max(d, h)) / (b * w);
              std::vector<double> levers = {std::max(d, h)};
              if (h > d + 1e-6) levers.push_back(d);
              double most = -1e9, least = 1e9;
              for (const double lever : levers) {
                const double swing = 6 * std::fabs(-my - fx * lever) / (b * b * w);
                most = std::max(most, heavy + swing);
                least = std::min(least, mean - swing);
              }
              const double one = heavy + 6 * std::fabs(-my - fx * levers.front()) / (b * b * w);
              if (pass == 0 && levers.size() > 1) ++taller;
              if (pass == 0 && most > one + 1e-3) ++apart;
              EXPECT_NEAR(f.MaxEdgePressure / stress, most, 1e-4 * most + 1e-3);
              EXPECT_NEAR(f.MinEdgePressure / stress, least, 1e-4 * most + 1e-3);
              EXPECT_NEAR(f.MaxCentrePressure / stress, heavy, 1e-4 * heavy + 1e-3);
              // Under each weight and lever the base stands by hand.
              const double r = std::min(f.SoilResistance, f.BearingPressure) / stress;
              EXPECT_LE(heavy, r * (1 + 1e-4));
              for (const double over : {std::max(d, h), d})
                for (const double lever : levers) {
                  const double nn = fz + 2 * b * w * over, e = std::fabs(-my - fx * lever) / nn;
                  const double p = e <= b / 6 ? nn / (b * w) * (1 + 6 * e / b) : 2 * nn / (3 * w * (b / 2 - e));
                  EXPECT_LE(p, 1.2 * r * (1 + 1e-4)) << "over " << over << " lever " << lever << " B " << b;
                  EXPECT_GE(e <= b / 6 ? 1.0 : 3 * (b / 2 - e) / b, 0.5 - 1e-6) << "over " << over;
                }
              EXPECT_EQ(PadFootingLift(m, f), "");
              EXPECT_EQ(PadFootingRefusal(m, f), "");
              m.Foundations[1].DesignMode = 0;
              DesignFoundations(m, 1);
            }
          }
  EXPECT_GT(taller, 10);
  EXPECT_GT(apart, 5);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The cap of nine piles (2.8 m square, piles 0.35 m, 12 m long) stands with
// its piles and soil as one block on the soil at their tips, turned there by
// the column's sideways force over the piles' length and the lever above
// the cap's base: 1.0 m deep and 1.5 m high, its support on its top, that
// is 12 + 1.5 = 13.5 m (over the depth, the support at +0.0, 13.0). By hand
// (m, T), every row FX 8 s, MY -12 s: my = s (12 - 8 L), |my| 96 on 13.5
// (92 on 13.0). The block's base spreads 2 lp tan(phi / 4) beyond the
// piles, phi their mean over 1.0 .. 13.0 m: (2 x 12 + 10 x 28) / 12 =
// 25.3333 deg, 24 tan(6.33333 deg) = 2.66376, bq = lq = 2.8 - 0.35 +
// 2.66376 = 5.11376; the corner stands above the centre 6 |my| / bq^3 =
// 576 / 133.727 = 4.3073 T/m2 (on the depth alone 552 / 133.727 = 4.1278,
// what the block was judged on before). A cap 1.5 deep and 1.0 high: one
// lever, 12 + 1.5 = 13.5, phi (1.5 x 12 + 10.5 x 28) / 12 = 26 deg, 24
// tan(6.5 deg) = 2.73446, bq = 5.18446, 576 / 139.351 = 4.1335.
// The block presses the tips with the cap's concrete over its height, as
// the cap presses its piles: piles 9 x 0.35^2, soil 1.8 T/m3 to 3.0 m then
// 1.95, piles 2.5. D 1.0, h 1.5: cap 2.8^2 x 2 x 1.5 = 23.52, soil 5.11376^2
// x (2 x 1.8 + 10 x 1.95) = 604.078, piles 1.1025 x (2 x 0.7 + 10 x 0.55)
// = 7.6072: centre (100 + 23.52 + 604.078 + 7.6072) / 26.1505 = 28.1143
// T/m2 (the cap over its depth, 15.68, gave 27.8145). D 1.5, h 1.0: cap
// 23.52, soil 5.18446^2 x (1.5 x 1.8 + 10.5 x 1.95) = 622.912, piles
// 1.1025 x (1.5 x 0.7 + 10.5 x 0.55) = 7.5246: 753.957 / 26.8786 = 28.0504.
TEST(FootingLever, ACapTallerThanItsDepthBearsOnItsTipsOverItsHeight) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const double pi = 3.14159265358979;
  const double bq1 = 2.45 + 24 * std::tan(25.333333 / 4 * pi / 180), bq2 = 2.45 + 24 * std::tan(26.0 / 4 * pi / 180);
  EXPECT_NEAR(bq1, 5.11376, 1e-5);
  EXPECT_NEAR(bq2, 5.18446, 1e-5);
  EXPECT_NEAR(576 / std::pow(bq1, 3), 4.3073, 1e-4);
  const struct {
    double depth, height, rise, centre;
  } cases[] = {{1.0, 1.5, 4.3073, 28.1143}, {1.5, 1.0, 4.1335, 28.0504}};
  for (const auto& c : cases)
    for (const UnitSystem& u : kUnits)
      for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(std::string(u.name) + " D " + std::to_string(c.depth) + (sign > 0 ? " +" : " -"));
        const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
        Model m = NinePileCapIn(u, c.depth, c.height, 8 * sign, 100, -12 * sign);
        ScopedNoticeRecorder notices;
        ScopedProgressRecorder progress;
        DesignFoundations(m, 1);
        for (int pass = 0; pass < 2; ++pass) {
          SCOPED_TRACE(pass == 0 ? "design" : "check");
          const KMong& f = m.Foundations[1];
          ASSERT_EQ(f.PileCount(), 9u);
          ASSERT_NEAR(f.PlanSizeX / l, 2.8, 1e-4);
          ASSERT_NEAR(f.FootingHeight / l, std::max(c.height, 1.0), 1e-4);
          EXPECT_NEAR((f.MaxEdgePressure - f.MaxCentrePressure) / (t / (l * l)), c.rise, 2e-3);
          EXPECT_NEAR(f.MaxCentrePressure / (t / (l * l)), c.centre, 2e-3);
          m.Foundations[1].DesignMode = 0;
          DesignFoundations(m, 1);
        }
      }
}

// A pad 0.5 m deep designed from 1.0 m high stands 0.5 m above +0.0: its
// concrete over the height, not the depth, presses its base. By hand (m, T),
// with the base B x 1.2 B the design gives, on each lever L (1.0 and 0.5)
// and each weight W (2 B L' h, and 2 B L' D where the lighter lifts more):
// N = FZ + W, e = |MY + FX L| / N, the peak N / A (1 + 6 e / B) within the
// kern, else 2 N / (3 L' (B / 2 - e)), in contact 3 (B / 2 - e) / B; the
// centre N / A within R, the peak within 1.2 R, half the base in contact.
// Weighed over the depth alone, FZ 20, FX 8 against MY 15, the design
// gave 2.1 x 2.52 m: over the height N = 20 + 2.1 x 2.52 x 2 = 30.584, on
// the depth's lever e = (15 - 8 x 0.5) / 30.584 = 0.35967 > 2.1 / 6, peak
// 2 x 30.584 / (3 x 2.52 x (1.05 - 0.35967)) = 11.720 T/m2 against 1.2 R =
// 1.2 x 9.2649 = 11.118; its centre 30.584 / 5.292 = 5.779 was shown 4.779.
// The base must be the least that passes: 0.1 m narrower fails by hand (R
// of that base the soil's) and the program's check refuses it.
TEST(FootingLever, APadTallerThanItsDepthIsSizedForItsConcreteOverItsHeight) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const UnitSystem units[] = {kUnits[0], kUnits[2]};
  struct Hand {
    bool passes;
    double peak, centre;
  };
  auto hand = [](double fz, double fx, double my, double b, double d, double h, double r) {
    const double w = 1.2 * b;
    Hand out{true, 0, 0};
    for (const double depth : {h, d})
      for (const double lever : {h, d}) {
        const double n = fz + 2 * b * w * depth, e = std::fabs(my + fx * lever) / n;
        const double p = e <= b / 6 ? n / (b * w) * (1 + 6 * e / b) : 2 * n / (3 * w * (b / 2 - e));
        const double share = e <= b / 6 ? 1.0 : 3 * (b / 2 - e) / b;
        out.peak = std::max(out.peak, p), out.centre = std::max(out.centre, n / (b * w));
        out.passes = out.passes && e < b / 2 && share >= 0.5 - 1e-6 && p <= 1.2 * r * (1 + 1e-4) &&
                     n / (b * w) <= r * (1 + 1e-4);
      }
    return out;
  };
  int n = 0;
  for (const double fz : {20.0, 250.0})
    for (const double turn : {1.0, -1.0})
      for (const double sign : {1.0, -1.0}) {
        const UnitSystem& u = units[++n % 2];
        SCOPED_TRACE(std::string(u.name) + " FZ " + std::to_string(fz) + (turn > 0 ? " same" : " opposite") +
                     (sign > 0 ? " +" : " -"));
        const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
        const double stress = t / (l * l);
        const double fx = 8 * sign, my = 15 * sign * turn;
        Model m = PadToDesignIn(u, Typed, 0.5, 1.0, fx, fz, my);
        ScopedNoticeRecorder notices;
        ScopedProgressRecorder progress;
        DesignFoundations(m, 1);
        const KMong f = m.Foundations[1];
        ASSERT_EQ(f.PadFootingOk, 1);
        const double h = f.FootingHeight / l, b = f.PlanSizeX / l;
        ASSERT_NEAR(h, 1.0, 1e-4);
        const double r = std::min(f.SoilResistance, f.BearingPressure) / stress;
        const Hand at = hand(fz, fx, my, b, 0.5, h, r);
        EXPECT_TRUE(at.passes) << "B " << b << " peak " << at.peak << " centre " << at.centre << " R " << r;
        EXPECT_NEAR(f.MaxCentrePressure / stress, at.centre, 1e-4 * at.centre + 1e-3);
        // The least: the same pad checked 0.1 m narrower fails by hand.
        KMong g = f;
        g.DesignMode = 0;
        g.PlanSizeX = float((b - 0.1) * l), g.PlanSizeY = float(1.2 * (b - 0.1) * l);
        m.Foundations[1] = g;
        DesignFoundations(m, 1);
        const KMong& narrower = m.Foundations[1];
        const double rn = std::min(narrower.SoilResistance, narrower.BearingPressure) / stress;
        EXPECT_FALSE(hand(fz, fx, my, b - 0.1, 0.5, h, rn).passes) << "B " << b;
        EXPECT_EQ(narrower.PadFootingOk, 0) << "B " << b;
      }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Punching of a pad 2.0 x 2.0 m, 0.3 m deep and 0.6 m high, a 0.3 x 1.8 m
// column 0.8 m off the centre towards the side FZ 20 T with MY 14 T.m
// lifts (its eccentric moment taken by tie beams), h0 = 0.56. The column
// stands 0.05 m from its edge and 0.1 m from the sides along it (under d =
// 0.28): those sides are gone, the contour is the far face's 2.0 m line,
// rk 2.0 x 0.56, and the pushed block reaches from the near edge to -0.65
// + 0.56 = -0.09 m, 0.91 x 2.0 m: its relief the soil under it less the
// pad and fill over it. The soil is judged with the weight that makes it
// and the block subtracted with that same weight, the worse of the two:
//   over the depth, W 2 x 2 x 0.3 x 2 = 2.4 T, N 22.4, e 0.625, contact
//     3 x 0.375 = 1.125 m from the far edge (from x = -0.125), peak 2 x
//     22.4 / (3 x 2 x 0.375) = 19.911 T/m2: under the block 19.911 /
//     1.125 x 0.035^2 / 2 x 2 = 0.02168 T, less 2.4 x 1.82 / 4 = 1.092:
//     -1.0703 T;
//   over the height (the pad's concrete stands on it), W 4.8 T, N 24.8, e
//     0.56452, contact 3 x 0.43548 = 1.30645 m (from x = -0.30645), peak 2
//     x 24.8 / (3 x 2 x 0.43548) = 18.983 T/m2: under the block 18.983 /
//     1.30645 x 0.21645^2 / 2 x 2 = 0.68074 T, less 4.8 x 1.82 / 4 = 2.184:
//     -1.5033 T, the lower: the block over its height hangs the more on the
//     column. Taken over the depth alone it was shown 0.43 T stronger.
TEST(FootingLever, APadTallerThanItsDepthPunchesUnderTheWorseOfItsWeights) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const double pk_d = 2 * 22.4 / (3 * 2 * 0.375), pk_h = 2 * 24.8 / (3 * 2 * (1 - 14 / 24.8));
  EXPECT_NEAR(pk_d, 19.911, 1e-3);
  EXPECT_NEAR(pk_h, 18.983, 1e-3);
  const double c_h = 3 * (1 - 14 / 24.8), x0_h = 1 - c_h;
  EXPECT_NEAR(pk_d / 1.125 * 0.035 * 0.035 - 2.4 * 1.82 / 4, -1.0703, 1e-4);
  const double relief = pk_h / c_h * (-0.09 - x0_h) * (-0.09 - x0_h) - 4.8 * 1.82 / 4;
  EXPECT_NEAR(relief, -1.5033, 1e-4);
  const UnitSystem units[] = {kUnits[0], kUnits[2]};
  for (const UnitSystem& u : units) {
    for (const double side : {1.0, -1.0}) {
      SCOPED_TRACE(std::string(u.name) + (side > 0 ? " +" : " -"));
      const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
      Model m = ModelIn(u);
      KMong f = test::PadFootingData();
      f.DesignMode = 0;
      f.EccentricMoments = false;
      f.PlanSizeX = f.PlanSizeY = float(2.0 * l);
      f.Depth = float(0.3 * l);
      f.FootingHeight = float(0.6 * l);
      f.CoverA1 = f.CoverA2 = float(0.04 * l);
      f.ColumnSizeX = float(0.3 * l), f.ColumnSizeY = float(1.8 * l);
      f.ColumnOffsetX = float(-0.8 * side * l), f.ColumnOffsetY = 0;
      test::SetAllRows(f, 0, 0, float(20 * t), 0, float(-14 * side * t * l));
      const double rk = GlobalEngineeringTables().ConcreteTable5574[f.ConcreteGrade].Rk * UnitsOf(m).KgPerCm2;
      ASSERT_GT(rk, 0);
      const double faces = rk * 2.0 * 0.56 * l * l;
      EXPECT_NEAR(PadPunchingCapacity(f, f.FootingHeight, 1, GlobalEngineeringTables(), UnitsOf(m)) - faces,
                  relief * t, 1e-4 * faces);
    }
  }
}

}  // namespace
}  // namespace zeb
