// Pad footings whose base carries less than its own weight and fill over
// some part: where a moment lifts part of the base (or barely presses it),
// the concrete and the fill over that part hang on the column and hog the
// pad. The design gives such a pad top steel for that hogging, and the
// report window draws it. Judged against the pad's statics worked here:
// the triangle of pressure under a base that cannot pull, its resultant a
// third of the contact from the pressed edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_report.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

using test::Layer;
using test::Profile;

struct UnitSystem {
  const char* name;
  int length, force;
};
const UnitSystem kUnits[] = {
    {"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"m/kN", kLengthM, kForceKn}};

// One pad, as the design run meets it: data in m and T turned into the
// units u, every row FZ and MY but row 2 with MY reversed.
struct PadCase {
  const char* name;
  int soil;        // 0 fill over clayey sand, 1 sand
  double depth;    // m
  int kx;          // 1 centred, 2 at the low X edge
  bool eccentric;  // the column's eccentric moment on the base
  double fz, my;   // T, T.m
  double b, l, h;  // the size the design gives, m
  double topX;     // top steel along X by hand, cm2
};

Model PadModel(const PadCase& c, const UnitSystem& u) {
  Model m = test::SmallModel();
  m.Boreholes[1] = c.soil == 0 ? Profile({Layer(2, 1.8f, 12, 1.5f, 800), Layer(30, 1.9f, 24, 1.0f, 1500)})
                               : Profile({Layer(30, 1.9f, 30, 3, 3000)});
  const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
  test::ScaleIntoUnits(m, u.length, u.force, l, t);
  KMong f = test::PadFootingData();
  f.Depth = float(c.depth);
  f.EccentricityKindX = static_cast<std::uint8_t>(c.kx);
  f.EccentricMoments = c.eccentric ? 1 : 0;
  for (float* v : {&f.Depth, &f.InitialHeight, &f.InitialWidth, &f.ColumnSizeX, &f.ColumnSizeY, &f.CoverA1,
                   &f.CoverA2})
    *v = static_cast<float>(*v * l);
  test::SetAllRows(f, 0, 0, float(c.fz * t), 0, float(c.my * t * l));
  f.ReactionRows[2][4] = float(-c.my * t * l);
  m.Foundations = {KMong{}, f};
  return m;
}

// Block and fill at 2 T/m3 over the depth D press w = 2 D T/m2; Ra of AII
// 28000 T/m2; top bars 0.04 m below the top, lever 0.9 (h - 0.04).
//
// Centred: fill 2 m phi 12 over clayey sand, 1.0 m deep, FZ 20 T, MY +-60
// T.m, 0.4 m column; designed 3.60 x 4.32 x 0.30 m. N = 20 + 2 x 3.6 x 4.32
// = 51.104 T, e = 60 / 51.104 = 1.1741 m, the contact 3 (1.8 - 1.1741) =
// 1.8777 m from the pressed edge ends at x = 0.0777, short of the far
// column face at 0.2: the far 1.6 m carries only its weight, 2 x 4.32 x
// 1.6^2 / 2 = 11.059 T.m of hogging, 11.059 / (0.9 x 0.26 x 28000) = 16.88
// cm2 of top steel along X (both signs of MY alike). Across Y the pressure
// is even along Y: weight 2 x 3.6 x 1.96^2 / 2 = 13.83 against the soil's
// 51.104 / 4.32 x 1.96^2 / 2 = 22.72, no hogging.
//
// Edge: sand phi 30 c 3, 1.5 m deep (w 3), column at the low X edge with
// its eccentric moment, FZ 50 T, MY +-10 T.m; designed 2.70 x 3.24 x 0.35
// m, the column 1.15 m off the centre. N = 50 + 3 x 2.7 x 3.24 = 76.244 T;
// the row whose MY adds to FZ e: 50 x 1.15 + 10 = 67.5 T.m, e = 0.88532 m,
// contact c = 3 (1.35 - 0.88532) = 1.39404 m from the column's edge, p0 =
// 2 x 76.244 / (1.39404 x 3.24) = 33.761 T/m2 falling to 0 at x = 0.04404.
// At a section u short of where contact ends (u + 1.30596 from the far
// edge), per metre of width: weight 3 (u + 1.30596)^2 / 2 against the
// soil's triangle p0 u^3 / (6 c) = 4.03634 u^3. At the column face (u =
// 0.99404) that is 25.709 - 12.846 = 12.863 T.m over the 3.24 m, but there
// the soil beyond carries more than the weight beyond, and the hogging grows
// outwards to where the two are equal: 3 (u + 1.30596) = 12.109 u^2, u =
// 0.70603, 3.24 (1.5 x 2.01199^2 - 4.03634 x 0.70603^3) = 15.071 T.m,
// 15.071 / (0.9 x 0.31 x 28000) = 19.29 cm2. Across Y: weight 3 x 2.7 x
// 1.42^2 / 2 = 8.17 against 76.244 / 3.24 x 1.42^2 / 2 = 23.73, none.
const PadCase kCases[] = {
    {"centred", 0, 1.0, 1, false, 20, 60, 3.6, 4.32, 0.30, 11.059 / (0.9 * 0.26 * 28000) * 1e4},
    {"edge", 1, 1.5, 2, true, 50, 10, 2.7, 3.24, 0.35, 15.071 / (0.9 * 0.31 * 28000) * 1e4},
};

TEST(PadTopSteel, APadWhoseBaseLiftsIsDesignedAndDrawnWithTopSteelForItsWeightOverTheLiftedPart) {
  GlobalEngineeringTables() = test::BuiltInTables();
  ASSERT_NEAR(kCases[0].topX, 16.88, 0.01);
  ASSERT_NEAR(kCases[1].topX, 19.29, 0.01);
  {
    // The edge pad's hogging at its largest, from the cubic above.
    const double u = (3 + std::sqrt(9 + 4 * 12.109 * 3 * 1.30596)) / (2 * 12.109);
    ASSERT_NEAR(u, 0.70603, 1e-4);
    ASSERT_NEAR(3.24 * (1.5 * (u + 1.30596) * (u + 1.30596) - 4.03634 * u * u * u), 15.071, 2e-3);
  }
  for (const PadCase& c : kCases) {
    for (const UnitSystem& u : kUnits) {
      SCOPED_TRACE(std::string(c.name) + " " + u.name);
      const double l = LengthUnitFactor(kLengthM, u.length);
      Model m = PadModel(c, u);
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      DesignFoundations(m, 1);
      KMong& f = m.Foundations[1];
      ASSERT_EQ(f.PadFootingOk, 1);
      ASSERT_NEAR(f.PlanSizeX / l, c.b, 1e-4);
      ASSERT_NEAR(f.PlanSizeY / l, c.l, 1e-4);
      ASSERT_NEAR(f.FootingHeight / l, c.h, 1e-4);
      EXPECT_NEAR(f.TopSteelAreaX / (l * l) * 1e4, c.topX, 0.02);
      EXPECT_EQ(f.TopSteelAreaY, 0);
      // The report window draws the top bars the design offers, and they
      // place that steel across the pad.
      ReportForm form = ReportFormOf(f);
      EXPECT_TRUE(form.topBars);
      form.capTopLevel = "0";
      const ReportCheck drawn = ApplyReportDrawing(m, form, f);
      ASSERT_TRUE(drawn.ok()) << drawn.message;
      ASSERT_GT(f.TopDiameterX, 0);
      const double d = f.TopDiameterX / 10.0;
      EXPECT_GE(f.TopCountX * 3.14159265 * d * d / 4, c.topX - 0.01);
      // Drawn without top bars, the pad is refused naming the hogging.
      form.topBars = false;
      const ReportCheck without = ApplyReportDrawing(m, form, f);
      EXPECT_FALSE(without.ok());
      EXPECT_NE(without.message.find("Móng cần"), std::string::npos) << without.message;
    }
  }
}


// The pressure under a base lx by ly that cannot pull, worked on a grid of
// cells apart from the design: a plane p = a + b x + c y over the cells in
// contact that carries N with its moments (Sum p x dA = my, Sum p y dA =
// mx), the cells it would pull dropped, until the contact stops changing.
// Empty when the load stands outside the base or no contact settles.
std::vector<double> GridPressure(double n, double mx, double my, double lx, double ly, int cells) {
  const double dx = lx / cells, dy = ly / cells, da = dx * dy;
  std::vector<char> on(cells * cells, 1);
  std::vector<double> p(cells * cells, 0);
  for (int pass = 0; pass < 200; ++pass) {
    double s[3][3] = {}, r[3] = {n, my, mx};
    for (int i = 0; i < cells; ++i)
      for (int j = 0; j < cells; ++j) {
        if (!on[i * cells + j]) continue;
        const double v[3] = {1, -lx / 2 + (i + 0.5) * dx, -ly / 2 + (j + 0.5) * dy};
        for (int a = 0; a < 3; ++a)
          for (int b = 0; b < 3; ++b) s[a][b] += v[a] * v[b] * da;
      }
    // Cramer's rule on the 3 x 3 system.
    auto det = [](double m[3][3]) {
      return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
             m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double d = det(s);
    if (std::fabs(d) < 1e-12) return {};
    double coef[3];
    for (int c = 0; c < 3; ++c) {
      double m[3][3];
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) m[a][b] = b == c ? r[a] : s[a][b];
      coef[c] = det(m) / d;
    }
    bool changed = false;
    for (int i = 0; i < cells; ++i)
      for (int j = 0; j < cells; ++j) {
        const double x = -lx / 2 + (i + 0.5) * dx, y = -ly / 2 + (j + 0.5) * dy;
        const double v = coef[0] + coef[1] * x + coef[2] * y;
        const char now = v > 0;
        changed = changed || now != on[i * cells + j];
        on[i * cells + j] = now;
        p[i * cells + j] = now ? v : 0;
      }
    if (!changed) return p;
  }
  return {};
}

// The largest hogging of a pad (T.m) along X or Y from the grid pressure:
// at sections clear of the column on its far sides, the block's w T/m2
// over the part beyond against the pressure there.
double GridHogging(const std::vector<double>& p, int cells, double lx, double ly, double w, double at, double size,
                   bool alongX) {
  const double span = alongX ? lx : ly, width = alongX ? ly : lx, ds = span / cells, dt = width / cells;
  double most = 0;
  for (int g = 0; g <= 400; ++g) {
    const double s = -span / 2 + span * g / 400;
    const int side = s <= at - size / 2 ? -1 : (s >= at + size / 2 ? 1 : 0);
    if (side == 0) continue;
    const double reach = side < 0 ? s + span / 2 : span / 2 - s;
    double m = -w * width * reach * reach / 2;
    for (int i = 0; i < cells; ++i) {
      const double x = -span / 2 + (i + 0.5) * ds, lever = side * (x - s);
      if (lever <= 0) continue;
      for (int j = 0; j < cells; ++j) m += (alongX ? p[i * cells + j] : p[j * cells + i]) * ds * dt * lever;
    }
    most = std::max(most, -m);
  }
  return most;
}

// Pads centred, at one edge and at a corner (both sides), eccentric moment
// on and off, pressed or pulled up by the column, moments, sideways forces
// and their signs, in three unit
// systems taken in turn, 1.5 m deep or 0.5 m under a first height of 0.6 m
// (the pad taller than its depth, turned over its height): the top steel
// each way carries the hogging the grid statics give under the design's
// own size (never less, nor much more), the pad is drawn with it, and
// where nothing hogs there is none; the base stands on the lever max(D, h),
// half of it pressed and its peak within 1.2 R.
TEST(PadTopSteel, SweepTheTopSteelOfPadsAtEveryPlacementCarriesTheirHogging) {
  GlobalEngineeringTables() = test::BuiltInTables();
  int designed = 0, hogged = 0, at = 0, taller = 0;
  constexpr int kCells = 60;
  for (auto [kx, ky] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 3}, std::pair{3, 2}, std::pair{2, 2}})
    for (bool eccentric : {false, true})
      for (double fz : {-3.0, 25.0, 80.0})
        for (auto [mx, my, fx] : {std::tuple{0.0, 0.0, 0.0}, std::tuple{0.0, 25.0, 4.0}, std::tuple{-20.0, -15.0, -4.0},
                                  std::tuple{30.0, 0.0, 0.0}}) {
          const UnitSystem& u = kUnits[at % 3];
          // Every other trio 0.5 m deep under a first height of 0.6 m: the
          // pad stands above +0.0 and turns over its height.
          const bool shallow = (at++ / 3) % 2 == 1;
          const double depth = shallow ? 0.5 : 1.5;
          SCOPED_TRACE(testing::Message() << "k " << kx << ky << " ecc " << eccentric << " FZ " << fz << " MX " << mx
                                          << " MY " << my << " FX " << fx << " D " << depth << " " << u.name);
          const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
          PadCase c{"", 0, depth, kx, eccentric, fz, 0, 0, 0, 0, 0};
          Model m = PadModel(c, u);
          KMong& data = m.Foundations[1];
          if (shallow) data.InitialHeight = float(0.6 * l);
          data.EccentricityKindY = static_cast<std::uint8_t>(ky);
          test::SetAllRows(data, float(fx * t), 0, float(fz * t), float(mx * t * l), float(my * t * l));
          data.ReactionRows[2] = {float(-fx * t), 0, float(fz * t), float(-mx * t * l), float(-my * t * l), 0};
          ScopedNoticeRecorder notices;
          ScopedProgressRecorder progress;
          DesignFoundations(m, 1);
          const KMong& f = m.Foundations[1];
          if (f.PadFootingOk != 1) continue;
          ++designed;
          const double lx = f.PlanSizeX / l, ly = f.PlanSizeY / l, h = f.FootingHeight / l;
          const double cx = f.ColumnOffsetX / l, cy = f.ColumnOffsetY / l;
          // The sideways force turns the pad over the larger of its depth
          // and its height, and over the depth as well where it is taller;
          // such a pad weighs 2 h T/m2 on its base (its concrete over its
          // height), and 2 D where the lighter lifts more: the worse of each.
          const bool above = h > depth + 1e-6;
          const std::vector<double> turns = above ? std::vector<double>{h, depth} : std::vector<double>{depth};
          const std::vector<double> blocks =
              above ? std::vector<double>{2 * h, 2 * depth} : std::vector<double>{2 * depth};
          if (above) ++taller;
          const double r = std::min(f.SoilResistance, f.BearingPressure) / (t / (l * l));
          double hx = 0, hy = 0;
          for (const double turn : turns)
          for (const double w : blocks)
          for (int k : {1, 2}) {
            // N with the block, moments at the base over that lever, the
            // column's eccentric moment where the design takes it.
            const double sign = k == 1 ? 1 : -1, n = fz + w * lx * ly;
            const double mxb = sign * mx + (eccentric ? fz * cy : 0);
            const double myb = -sign * my - sign * fx * turn + (eccentric ? fz * cx : 0);
            const std::vector<double> p = GridPressure(n, mxb, myb, lx, ly, kCells);
            ASSERT_FALSE(p.empty());
            hx = std::max(hx, GridHogging(p, kCells, lx, ly, w, cx, 0.4, true));
            hy = std::max(hy, GridHogging(p, kCells, lx, ly, w, cy, 0.4, false));
            // The base the design gives stands on that lever: at least half
            // of it pressed, its peak within 1.2 R (the grid's cells blur
            // both a little).
            if (fz > 0) {
              const double peak = *std::max_element(p.begin(), p.end());
              const double pressed = double(std::count_if(p.begin(), p.end(), [](double v) { return v > 0; }));
              EXPECT_LE(peak, 1.2 * r * 1.02);
              EXPECT_GE(pressed / double(p.size()), 0.5 - 0.03);
            }
          }
          const double lever = 0.9 * (h - 0.04) * 28000;
          const double topX = f.TopSteelAreaX / (l * l) / 1e-4, topY = f.TopSteelAreaY / (l * l) / 1e-4;
          // The grid's cells blur the triangle's tip: a few percent.
          EXPECT_NEAR(topX, hx / lever * 1e4, 0.03 * hx / lever * 1e4 + 0.05) << hx;
          EXPECT_NEAR(topY, hy / lever * 1e4, 0.03 * hy / lever * 1e4 + 0.05) << hy;
          if (topX > 0 || topY > 0) {
            ++hogged;
            ReportForm form = ReportFormOf(f);
            EXPECT_TRUE(form.topBars);
            form.capTopLevel = "0";
            KMong drawn = f;
            const ReportCheck check = ApplyReportDrawing(m, form, drawn);
            EXPECT_TRUE(check.ok()) << check.message;
          }
        }
  // Every one of them is designed (pulled up by 3 T as well), 88 with top
  // steel.
  EXPECT_EQ(designed, 120);
  EXPECT_GE(hogged, 80);
  EXPECT_GE(taller, 10);
}


// The bars the design offers first are the ones the report window draws,
// counted across the pad with 30 mm cover at each edge: they place the
// design's area. A pad 4.8 x 5.76 x 0.45 m (centred along X, at the high
// Y edge, eccentric moment on, FZ 80, MY +-25, FX +-4, 1.5 m deep) needs
// 92.86 cm2 along X across 5.76 m, 16.12 cm2/m: 12 mm bars (1.1310 cm2)
// at 1000 x 1.1310 / 16.122 = 70.15 mm, taken down to 70 mm. Drawn, that
// is (5.76 - 0.06) / 0.07 + 1 = 82.43, 82 bars, 92.74 cm2: short. At 60
// mm, 5.70 / 0.06 + 1 = 96 bars, 108.57 cm2.
TEST(PadTopSteel, TheBarsTheDesignOffersFirstPlaceItsAreaAsTheReportWindowDrawsThem) {
  GlobalEngineeringTables() = test::BuiltInTables();
  ASSERT_EQ(ReportBarCount(5.76, 70), 82);
  ASSERT_LT(82 * 1.1310, 92.86);
  ASSERT_EQ(ReportBarCount(5.76, 60), 96);
  for (const UnitSystem& u : kUnits) {
    SCOPED_TRACE(u.name);
    const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
    PadCase c{"", 0, 1.5, 1, true, 80, 0, 0, 0, 0, 0};
    Model m = PadModel(c, u);
    KMong& data = m.Foundations[1];
    data.EccentricityKindY = 3;
    test::SetAllRows(data, float(4 * t), 0, float(80 * t), 0, float(25 * t * l));
    data.ReactionRows[2] = {float(-4 * t), 0, float(80 * t), 0, float(-25 * t * l), 0};
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    DesignFoundations(m, 1);
    KMong& f = m.Foundations[1];
    ASSERT_EQ(f.PadFootingOk, 1);
    ASSERT_NEAR(f.PlanSizeY / l, 5.76, 1e-4);
    ASSERT_NEAR(f.SteelAreaX / (l * l) * 1e4, 92.86, 0.01);
    ASSERT_GT(f.BarsX.size(), 1u);
    EXPECT_EQ(f.BarsX[1].Diameter, 12);
    EXPECT_EQ(f.BarsX[1].Spacing, 60);
    for (std::size_t i = 1; i < f.BarsX.size(); ++i) {
      const double d = f.BarsX[i].Diameter / 10.0;
      EXPECT_GE(ReportBarCount(5.76, f.BarsX[i].Spacing) * 3.14159265 * d * d / 4, 92.86) << f.BarsX[i].Diameter;
    }
    ReportForm form = ReportFormOf(f);
    form.capTopLevel = "0";
    const ReportCheck drawn = ApplyReportDrawing(m, form, f);
    EXPECT_TRUE(drawn.ok()) << drawn.message;
  }
}

}  // namespace
}  // namespace zeb
