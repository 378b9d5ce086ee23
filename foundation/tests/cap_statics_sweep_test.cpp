// Pile caps designed by the design run or laid out from a drawing and
// checked from the report window, at every place a column stands on one
// (the centre, an edge, a corner), eccentric moment on and off, moments and
// shears of both signs, in three unit systems: each pile carries the rigid
// cap's statics worked here, a pile past its capacity is never shown as
// holding, and the bottom and top steel carry the moments worked here at
// the faces of the column.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_report.h"
#include "foundation/pile_cap.h"
#include "foundation/pile_cap_input.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

struct UnitSystem {
  const char* name;
  int length, force;
};
const UnitSystem kUnits[] = {{"m/T", kLengthM, kForceT}, {"m/kN", kLengthM, kForceKn}, {"cm/kG", kLengthCm, kForceKg}};

// The fixture's model in the units u, its piles 0.35 m carrying 60 T
// pressed and 15 T pulled.
Model ModelIn(const UnitSystem& u) {
  Model m = test::SmallModel();
  m.PileTypes[1].Size = 0.35f;
  m.PileTypes[1].CompressionCapacity = 60;
  m.PileTypes[1].UpliftCapacity = 15;
  test::ScaleIntoUnits(m, u.length, u.force, LengthUnitFactor(kLengthM, u.length), ForceUnitFactor(kForceT, u.force));
  return m;
}

// The drawing of `cols` x `rows` piles of 350 mm at 1050 mm, 350 mm from
// the cap's edges, the foundation's 450 mm column with its axis (cx, cy) mm
// from the cap's centre, and, when `second`, a 400 mm outline of another
// column at the cap's centre mirrored from it.
CadDocument Layout(int cols, int rows, double cx, double cy, bool second) {
  const double lx = (cols - 1) * 1050.0 + 700, ly = (rows - 1) * 1050.0 + 700;
  CadDocument doc;
  doc.AddAsIs(test::DrawnOutline("DAI", 0, 0, lx, ly));
  for (int i = 0; i < cols; ++i)
    for (int k = 0; k < rows; ++k) doc.AddAsIs(test::DrawnOutline("COC", 175 + 1050.0 * i, 175 + 1050.0 * k, 350, 350));
  doc.AddAsIs(test::DrawnOutline("COT", lx / 2 + cx - 225, ly / 2 + cy - 225, 450, 450));
  if (second) doc.AddAsIs(test::DrawnOutline("COT", lx / 2 - cx / 2 - 200, ly / 2 - cy / 2 - 200, 400, 400));
  return doc;
}

struct Loads {
  double fx, fy, fz, mx, my;  // T, T.m
};

// Rigid cap statics by hand, in metres and tonnes, for piles at (x, y)
// from the cap's centre: V = FZ plus the cap and fill, `weight` T; about
// the cap's base, `lever` m below the column's foot, the moments the piles
// carry are my = -MY - FX lever + FZ ex (pressing +X) and mx = MX - FY lever
// + FZ ey (pressing +Y), the column's lean FZ e counted only with eccentric
// moments on. About the group's centroid (xc, yc) they are my - V xc and
// mx - V yc, and R = V / n + B x' + C y' with x', y' from the centroid, B
// and C from B sum x'x' + C sum x'y' = my - V xc and B sum x'y' + C sum
// y'y' = mx - V yc; a row on one line carries no moment across it.
std::vector<double> HandReactions(const std::vector<std::pair<double, double>>& at, double weight, double lever,
                                  const Loads& l, double ex, double ey) {
  const double n = double(at.size()), v = l.fz + weight;
  double xc = 0, yc = 0;
  for (auto [x, y] : at) xc += x / n, yc += y / n;
  double sxx = 0, syy = 0, sxy = 0;
  for (auto [x, y] : at) sxx += (x - xc) * (x - xc), syy += (y - yc) * (y - yc), sxy += (x - xc) * (y - yc);
  const double my = -l.my - l.fx * lever + l.fz * ex - v * xc, mx = l.mx - l.fy * lever + l.fz * ey - v * yc;
  double b = 0, c = 0;
  if (sxx > 1e-9 && syy > 1e-9) {
    const double det = sxx * syy - sxy * sxy;
    b = (my * syy - mx * sxy) / det, c = (mx * sxx - my * sxy) / det;
  } else if (sxx > 1e-9) {
    b = my / sxx;
  } else if (syy > 1e-9) {
    c = mx / syy;
  }
  std::vector<double> r;
  for (auto [x, y] : at) r.push_back(v / n + b * (x - xc) + c * (y - yc));
  return r;
}

// The same for a cap h m high, `depth` (1.5 m) deep, lx by ly: the
// sideways forces turn it over `lever`, by default the larger of its depth
// and its height (a cap standing above +0.0 carries its column on its top;
// a cap taller than its depth is also turned over the depth alone, where
// the support stands at +0.0 inside it), the cap and fill
// weigh 2 T/m3 over the larger of depth and height, and a pulled pile is relieved by no more than
// the cap and fill over the depth alone.
std::vector<double> HandCapReactions(const std::vector<std::pair<double, double>>& at, double lx, double ly,
                                     double h, const Loads& l, double ex, double ey, double depth = 1.5,
                                     double lever = 0) {
  if (lever == 0) lever = std::max(depth, h);
  std::vector<double> r = HandReactions(at, lx * ly * std::max(depth, h) * 2, lever, l, ex, ey);
  const std::vector<double> shallow = HandReactions(at, lx * ly * depth * 2, lever, l, ex, ey);
  for (std::size_t i = 0; i < r.size(); ++i)
    if (shallow[i] < 0) r[i] = std::min(r[i], shallow[i]);
  return r;
}

// The sagging at the column's faces by hand (T.m): the pressed piles beyond
// each face, each on its distance from the face; the largest of the two
// faces across X (alongX) or across Y.
double HandFaceMoment(const std::vector<std::pair<double, double>>& at, const std::vector<double>& r, bool alongX,
                      double c, double size) {
  double low = 0, high = 0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const double p = alongX ? at[i].first : at[i].second;
    if (r[i] <= 0) continue;
    if (p < c - size / 2) low += r[i] * (c - size / 2 - p);
    if (p > c + size / 2) high += r[i] * (p - c - size / 2);
  }
  return std::max(low, high);
}

// The hogging by hand (T.m): at each pile axis and face of the column, the
// piles beyond it on the side away from the column and the cap and fill
// (w T/m2, 2 T/m3 over the larger of depth and height: 3 T/m2 for a cap
// within 1.5 m, over the cap's width) pressing down there.
double HandHogging(const std::vector<std::pair<double, double>>& at, const std::vector<double>& r, bool alongX,
                   double c, double size, double span, double width, double w = 3.0) {
  std::vector<double> sections = {c - size / 2, c + size / 2};
  for (auto [x, y] : at) sections.push_back(alongX ? x : y);
  double most = 0;
  for (double s : sections) {
    const int side = s <= c - size / 2 + 1e-9 ? -1 : (s >= c + size / 2 - 1e-9 ? 1 : 0);
    if (side == 0) continue;
    const double reach = side < 0 ? s + span / 2 : span / 2 - s;
    double m = -w * width * reach * reach / 2;
    for (std::size_t i = 0; i < at.size(); ++i) {
      const double lever = side * ((alongX ? at[i].first : at[i].second) - s);
      if (lever > 0) m += r[i] * lever;
    }
    most = std::max(most, -m);
  }
  return most;
}

// The statics a cap's steel carries: its design's, and where the column
// stands off the centre with its eccentric moment left to the tie beams,
// those with FZ e counted as well (the piles take what the ties do not, up
// to all of it).
using Statics = std::vector<std::vector<double>>;

// The largest of `moment` over the statics.
template <class F>
double Most(const Statics& all, F moment) {
  double most = 0;
  for (const auto& r : all) most = std::max(most, moment(r));
  return most;
}

// The top steel of cap f (cm2 = the model's area of a cm2) against the
// hand hogging each way of the column at (cx, cy) on `lever` (T.m a cm2),
// the largest of the statics: none where no pile pulls, else at least it
// and not far more. Whether a pile pulls.
bool ExpectTopSteelOfTheHogging(const KMong& f, const std::vector<std::pair<double, double>>& at,
                                const Statics& all, double cx, double cy, double lx, double ly, double lever,
                                double cm2, double w = 3.0) {
  bool pulls = false;
  for (const auto& r : all) pulls = pulls || std::any_of(r.begin(), r.end(), [](double v) { return v < 0; });
  const double top_x = Most(all, [&](const auto& r) { return HandHogging(at, r, true, cx, 0.45, lx, ly, w); }) / lever;
  const double top_y = Most(all, [&](const auto& r) { return HandHogging(at, r, false, cy, 0.45, ly, lx, w); }) / lever;
  if (!pulls) {
    EXPECT_EQ(f.TopSteelAreaX, 0);
    EXPECT_EQ(f.TopSteelAreaY, 0);
    return false;
  }
  EXPECT_GE(f.TopSteelAreaX / cm2, top_x - 0.01);
  EXPECT_GE(f.TopSteelAreaY / cm2, top_y - 0.01);
  EXPECT_LE(f.TopSteelAreaX / cm2, 1.1 * top_x + 0.5);
  EXPECT_LE(f.TopSteelAreaY / cm2, 1.1 * top_y + 0.5);
  return true;
}

// A cap 2800 mm square on nine 350 mm piles 3 x 3 at 1050 mm, the
// foundation's 450 mm column at its centre and, when `side` is not 0, the
// outline of another column `side` mm across drawn `at` mm from the centre
// along X.
CadDocument NinePilesAndAnOutline(double at, double side) {
  CadDocument doc = Layout(3, 3, 0, 0, false);
  if (side > 0) doc.AddAsIs(test::DrawnOutline("COT", 1400 + at - side / 2, 1400 - side / 2, side, side));
  return doc;
}

// Another column's outline drawn on a cap brings it no load (the piles
// carry the foundation's own column, as the soil run stands it): the cap is
// checked as without it. FZ 300 T, h 1,0 typed with a comma: V = 300 +
// 2.8^2 x 1.5 x 2 = 323.52 T, 35.947 T a pile; at the column's face 0.225 m
// from the centre the outer row turns 3 x 35.947 x (1.05 - 0.225) = 88.97
// T.m, on 0.9 x (1.0 - 0.04) x 28000 T/m2: 36.78 cm2 each way; 20 mm at 200
// (15 bars across 2.8 m, 47.12 cm2) place it. Before, a 400 mm outline at
// +1.0 m added its faces: the one at 0.8 m took the two rows beyond it on
// the column's side, 3 x 35.947 x (1.85 + 0.8) = 285.78 T.m, 118.13 cm2
// (the bars refused), and it "punched" with the column's piles: the cap
// was refused at 1.0 m (at 0.7 m from the centre still at 1.2 m).
TEST(DrawnCapStatics, AnotherColumnsOutlineNeitherBendsNorPunchesTheCap) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const double pile = (300 + 2.8 * 2.8 * 1.5 * 2) / 9, moment = 3 * pile * (1.05 - 0.225);
  const double need = moment / (0.9 * 0.96 * 28000) * 1e4;
  ASSERT_NEAR(pile, 35.947, 0.0005);
  ASSERT_NEAR(moment, 88.97, 0.005);
  ASSERT_NEAR(need, 36.78, 0.005);
  ASSERT_NEAR(ReportBarCount(2.8, 200) * 3.14159265, 47.12, 0.005);  // 15 x pi 2^2 / 4
  const double outlines[][2] = {{0, 0}, {1000, 400}, {-1000, 400}, {700, 400}, {700, 200}, {0, 800}};
  for (const UnitSystem& u : kUnits) {
    for (const auto& o : outlines) {
      SCOPED_TRACE(std::string(u.name) + " outline " + std::to_string(o[1]) + " at " + std::to_string(o[0]));
      const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
      Model m = ModelIn(u);
      m.PileTypes[1].CompressionCapacity = float(100 * t);
      KMong c = test::PileCapData();
      for (float* v : {&c.Depth, &c.CoverA1, &c.CoverA2}) *v = static_cast<float>(*v * l);
      test::SetAllRows(c, 0, 0, float(300 * t), 0, 0);
      std::string message;
      ASSERT_TRUE(ApplyCadPileLayout(m, ReadCadPileLayout(NinePilesAndAnOutline(o[0], o[1])), c, message)) << message;
      ReportForm form = ReportFormOf(c);
      form.capHeight = u.length == kLengthM ? "1,0" : "100,0";
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      ASSERT_TRUE(CheckReportPileCap(m, form, c).ok());
      EXPECT_EQ(c.PileCapOk, 1) << PileCapRefusal(m, c);
      for (std::size_t i = 1; i <= c.PileCount(); ++i) EXPECT_NEAR(c.Piles[i].Reactions[1] / t, pile, 0.01);
      const double cm2 = l * l / 1e4;
      EXPECT_NEAR(c.SteelAreaX / cm2, need, 0.01);
      EXPECT_NEAR(c.SteelAreaY / cm2, need, 0.01);
      EXPECT_EQ(c.TopSteelAreaX, 0);
      form = ReportFormOf(c);
      form.capTopLevel = "0";
      form.bottomDiameterX = form.bottomDiameterY = "20";
      form.bottomSpacingX = form.bottomSpacingY = "200";
      EXPECT_TRUE(ApplyReportDrawing(m, form, c).ok()) << ApplyReportDrawing(m, form, c).message;
    }
  }
}

// Grids of 1 to 16 piles, the column centred, at each edge and at a corner,
// a second outline or none, eccentric moment on and off, FZ 60 and 250 T,
// moments and shears of both signs, in m/T, m/kN and cm/kG in turn, the
// cap 1,0 m high and the piles' places typed with commas. The piles carry
// 60 T pressed and 15 T pulled. Every pile carries the hand statics to
// 0.01 T; a cap with a pile past 60 or -15 T is never made good, and one
// with a second outline is made good or refused as without it; the bottom
// steel carries the hand moment at the column's faces on the lever 0.9 x
// (1.0 - 0.04) m with Ra 28000 T/m2, no more, and the top steel the hand
// hogging (none where no pile pulls), both of the statics with FZ e
// counted too where the eccentric moment is left to the tie beams, and the
// redraw draws top bars that place it and refuses thinner ones that do not.
TEST(DrawnCapStatics, SweepEveryDrawnCapCarriesItsStaticsAndItsSteelTheFaceMoments) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const int grids[][2] = {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 3}, {4, 3}, {4, 4}};
  const double places[][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {1, 1}, {-1, -1}};
  const Loads loads[] = {{0, 0, 60, 0, 0},    {8, 0, 60, 0, 30},  {-8, 5, 250, -20, -30},
                         {0, -5, 250, 20, 0}, {-8, 0, 60, 0, 30}, {8, -5, 250, 20, -30}};
  const double lever = 0.9 * (1.0 - 0.04) * 28000 / 1e4;  // T.m per cm2
  int n = 0, refused = 0, pulled = 0, drawn = 0;
  for (const auto& grid : grids) {
    for (const auto& place : places) {
      int made_good[2][std::size(loads)] = {};
      for (bool second : {false, true}) {
        for (bool eccentric : {true, false}) {
          for (const Loads& ld : loads) {
            const UnitSystem& u = kUnits[++n % 3];
            const int cols = grid[0], rows = grid[1];
            const double lx = (cols - 1) * 1.05 + 0.7, ly = (rows - 1) * 1.05 + 0.7;
            // The column flush with the cap's edge where it stands at one.
            const double cx = place[0] * (lx / 2 - 0.225), cy = place[1] * (ly / 2 - 0.225);
            SCOPED_TRACE(std::string(u.name) + " " + std::to_string(cols) + "x" + std::to_string(rows) + " at " +
                         std::to_string(cx) + "," + std::to_string(cy) + (second ? " second" : "") +
                         (eccentric ? " ecc" : "") + " FZ " + std::to_string(ld.fz) + " MY " + std::to_string(ld.my) +
                         " FX " + std::to_string(ld.fx));
            const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
            Model m = ModelIn(u);
            KMong c = test::PileCapData();
            c.EccentricMoments = eccentric ? 1 : 0;
            for (float* v : {&c.Depth, &c.CoverA1, &c.CoverA2}) *v = static_cast<float>(*v * l);
            test::SetAllRows(c, float(ld.fx * t), float(ld.fy * t), float(ld.fz * t), float(ld.mx * t * l),
                             float(ld.my * t * l));
            std::string message;
            ASSERT_TRUE(ApplyCadPileLayout(m, ReadCadPileLayout(Layout(cols, rows, cx * 1000, cy * 1000, second)), c,
                                           message))
                << message;
            ReportForm form = ReportFormOf(c);
            form.capHeight = u.length == kLengthM ? "1,0" : "100,0";
            // The piles' places typed back as engineers type them, "-1,05"
            // (three decimals after a comma, "1,575", read as thousands or
            // not, stay typed with a point).
            for (auto& cells : form.piles)
              for (std::string& cell : cells)
                if (const std::size_t dot = cell.find('.'); dot != std::string::npos && cell.size() - dot - 1 != 3)
                  cell[dot] = ',';
            ScopedNoticeRecorder notices;
            ScopedProgressRecorder progress;
            ASSERT_TRUE(CheckReportPileCap(m, form, c).ok());
            ASSERT_EQ(c.PileCount(), std::size_t(cols * rows));
            // The other column's outline loads nothing: the cap is made
            // good or refused as without it.
            int& alone = made_good[eccentric][&ld - loads];
            if (!second) alone = c.PileCapOk;
            else EXPECT_EQ(c.PileCapOk, alone) << PileCapRefusal(m, c);
            std::vector<std::pair<double, double>> at;
            for (std::size_t i = 1; i <= c.PileCount(); ++i) at.push_back({c.Piles[i].X / l, c.Piles[i].Y / l});
            // The cap 1.0 m high within the 1.5 m depth: 2 T/m3 over 1.5 m,
            // the sideways forces on the 1.5 m below the support at +0.0
            // (on the cap's 1.0 m height before).
            const std::vector<double> r =
                HandReactions(at, lx * ly * 1.5 * 2, 1.5, ld, eccentric ? cx : 0, eccentric ? cy : 0);
            // With FZ e left to the ties, the steel carries it as well.
            Statics steel = {r};
            if (!eccentric && (cx != 0 || cy != 0)) steel.push_back(HandReactions(at, lx * ly * 1.5 * 2, 1.5, ld, cx, cy));
            bool over = false;
            for (std::size_t i = 0; i < at.size(); ++i) {
              over = over || r[i] > 60 + 1e-6 || r[i] < -15 - 1e-6;
            }
            // One pile carries no moment: the cap is refused.
            const bool moment = ld.mx != 0 || ld.my != 0 || ld.fx != 0 || ld.fy != 0 || (eccentric && (cx || cy));
            if (at.size() == 1 && moment) {
              EXPECT_NE(c.PileCapOk, 1);
              continue;
            }
            for (std::size_t i = 0; i < at.size(); ++i)
              EXPECT_NEAR(c.Piles[i + 1].Reactions[1] / t, r[i], 0.01) << "pile " << i + 1;
            if (over) {
              ++refused;
              EXPECT_NE(c.PileCapOk, 1);
              EXPECT_NE(PileCapRefusal(m, c).find("Cọc "), std::string::npos);
            }
            const double cm2 = l * l / 1e4;
            const double need_x = Most(steel, [&](const auto& r) { return HandFaceMoment(at, r, true, cx, 0.45); }) / lever;
            const double need_y = Most(steel, [&](const auto& r) { return HandFaceMoment(at, r, false, cy, 0.45); }) / lever;
            EXPECT_GE(c.SteelAreaX / cm2, need_x - 0.01);
            EXPECT_GE(c.SteelAreaY / cm2, need_y - 0.01);
            EXPECT_LE(c.SteelAreaX / cm2, need_x + 0.01);
            EXPECT_LE(c.SteelAreaY / cm2, need_y + 0.01);
            if (!ExpectTopSteelOfTheHogging(c, at, steel, cx, cy, lx, ly, lever, cm2)) continue;
            ++pulled;
            EXPECT_TRUE(ReportFormOf(c).topBars);
            // The redraw draws top bars along X that place the hand hogging
            // at 100 mm across the cap ((Ly - 0.06) / 0.1 + 1 bars to the
            // nearest) and refuses the next thinner that place less.
            const int count = int(std::lround((ly - 0.06) / 0.1 + 1));
            const int sizes[] = {10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
            auto placed = [&](int d) { return count * 3.14159265358979 * d * d / 400; };
            const int* fits = std::find_if(std::begin(sizes), std::end(sizes),
                                           [&](int d) { return placed(d) >= c.TopSteelAreaX / cm2 * 1.001; });
            // (32 mm at 50 mm place the bottom steel of every cap made good.)
            if (fits == std::end(sizes) || c.PileCapOk != 1) continue;
            form = ReportFormOf(c);
            form.capTopLevel = "0";
            form.bottomDiameterX = form.bottomDiameterY = "32";
            form.bottomSpacingX = form.bottomSpacingY = "50";
            form.topDiameterY = "32";
            form.topSpacingX = form.topSpacingY = "100";
            form.topDiameterX = std::to_string(*fits);
            EXPECT_TRUE(ApplyReportDrawing(m, form, c).ok()) << ApplyReportDrawing(m, form, c).message;
            ++drawn;
            const double top_x = Most(steel, [&](const auto& r) { return HandHogging(at, r, true, cx, 0.45, lx, ly); }) / lever;
            if (fits != std::begin(sizes) && placed(*(fits - 1)) < top_x - 0.01) {
              form.topDiameterX = std::to_string(*(fits - 1));
              const ReportCheck thin = ApplyReportDrawing(m, form, c);
              EXPECT_EQ(thin.field, ReportField::TopDiameterX) << thin.message;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(refused, 5);
  EXPECT_GT(pulled, 5);
  EXPECT_GT(drawn, 5);
}

// Caps the design run lays out, of 1 to 16 piles (the run's own patterns),
// the column centred, at either edge each way and at corners, eccentric
// moment on and off, FZ 60 and 250 T, moments and shears of both signs, the
// same way and opposite, in m/T, m/kN, cm/kG and mm/T in turn, 1.5 m deep or
// 0.9 m (where many caps stand taller than their depth); piles of 0.35 m
// carrying 60 T pressed and 15 T pulled. Wherever the run makes the cap
// good, every pile carries the hand statics about its group's centroid with
// V = FZ + Lx Ly x max(D, h) x 2 and the lever max(D, h) below the column's
// foot, and where the cap is taller than its depth the lever D as well (a
// support at +0.0 inside it), showing the lever's force that takes the most
// of its capacity (a pulled pile relieved by Lx Ly x D x 2 at most), every
// lever's within 60 and -15 T; the steel carries each lever's statics; the bottom steel each way
// is the hand moment at the column's faces on 0.9 (h - 0.04) x 28000 T/m2,
// or the 0.01 % minimum of h L when larger; the top steel carries the hand
// hogging (none where no pile pulls). Where the eccentric moment is left
// to the tie beams the steel carries the statics with FZ e counted too
// (the piles take what the ties do not, up to all of it). Of the 1536
// caps, 1392 are made good; the others are corner and edge caps under 250
// T with the eccentric moment on, whose far corner pulls more than 15 T at
// 25 piles (4.9 m square: (250 + 72.03) / 25 - 2 x 250 x 2.225 x 2.1 /
// 55.125 = -29.5 T), refused by name.
TEST(DesignedCapStatics, SweepEveryDesignedCapCarriesItsStaticsAndItsSteelTheFaceMoments) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const int places[][2] = {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {3, 3}, {2, 2}, {2, 3}};
  const Loads loads[] = {{0, 0, 60, 0, 0},    {8, 0, 60, 0, 30},  {-8, 5, 250, -20, -30},
                         {0, -5, 250, 20, 0}, {-8, 0, 60, 0, 30}, {8, -5, 250, 20, -30}};
  const UnitSystem units[] = {kUnits[0], kUnits[1], kUnits[2], {"mm/T", kLengthMm, kForceT}};
  int n = 0, checked = 0, good = 0, pulled = 0, taller = 0, leaning = 0, apart = 0;
  for (int count = 1; count <= 16; ++count) {
    for (const auto& place : places) {
      for (bool eccentric : {true, false}) {
        for (const Loads& ld : loads) {
          const UnitSystem& u = units[++n % 4];
          // Every other trio of caps is 0.9 m deep, many of them taller.
          const double depth = (n / 3) % 2 == 0 ? 1.5 : 0.9;
          SCOPED_TRACE(std::string(u.name) + " D " + std::to_string(depth) + " n " + std::to_string(count) + " at " + std::to_string(place[0]) +
                       std::to_string(place[1]) + (eccentric ? " ecc" : "") + " FZ " + std::to_string(ld.fz) +
                       " MY " + std::to_string(ld.my) + " FX " + std::to_string(ld.fx));
          const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
          Model m = ModelIn(u);
          KMong c = test::PileCapData();
          c.MinPileCount = static_cast<std::uint8_t>(count);
          c.ColumnSizeX = c.ColumnSizeY = float(0.45 * l);
          c.EccentricityKindX = static_cast<std::uint8_t>(place[0]);
          c.EccentricityKindY = static_cast<std::uint8_t>(place[1]);
          c.EccentricMoments = eccentric ? 1 : 0;
          c.MaxBarDiameter = 32;
          c.Depth = float(depth);
          for (float* v : {&c.Depth, &c.CoverA1, &c.CoverA2}) *v = static_cast<float>(*v * l);
          test::SetAllRows(c, float(ld.fx * t), float(ld.fy * t), float(ld.fz * t), float(ld.mx * t * l),
                           float(ld.my * t * l));
          m.Foundations = {KMong{}, c};
          ScopedNoticeRecorder notices;
          ScopedProgressRecorder progress;
          DesignFoundations(m, 1);
          const KMong& f = m.Foundations[1];
          const double h = f.FootingHeight / l;
          if (f.PileCapOk != 1) continue;
          ++good;
          ++checked;
          const double lx = f.PlanSizeX / l, ly = f.PlanSizeY / l;
          const double ex = f.ColumnOffsetX / l, ey = f.ColumnOffsetY / l;
          // The column stands where its alignment puts it: flush with the
          // edge it is aligned to.
          const double sx = place[0] == 1 ? 0 : (place[0] == 2 ? -1 : 1);
          const double sy = place[1] == 1 ? 0 : (place[1] == 2 ? -1 : 1);
          EXPECT_NEAR(f.ColumnOffsetX / l, sx * (lx / 2 - 0.225), 1e-4);
          EXPECT_NEAR(f.ColumnOffsetY / l, sy * (ly / 2 - 0.225), 1e-4);
          std::vector<std::pair<double, double>> at;
          for (std::size_t i = 1; i <= f.PileCount(); ++i) at.push_back({f.Piles[i].X / l, f.Piles[i].Y / l});
          if (h > depth + 1e-6) ++taller;
          // A cap taller than its depth on both levers, each lever's
          // statics whole for the steel; with FZ e left to the ties, the
          // steel carries that as well.
          std::vector<double> levers = {std::max(depth, h)};
          if (h > depth + 1e-6) levers.push_back(depth);
          Statics each, steel;
          for (const double lever : levers) {
            each.push_back(HandCapReactions(at, lx, ly, h, ld, eccentric ? ex : 0, eccentric ? ey : 0, depth, lever));
            steel.push_back(each.back());
          }
          if (!eccentric && (ex != 0 || ey != 0))
            for (const double lever : levers) steel.push_back(HandCapReactions(at, lx, ly, h, ld, ex, ey, depth, lever));
          // Each pile shows the lever's force that takes the most of its
          // capacity (60 T pressed, 15 T pulled), every lever's within it.
          std::vector<double> r = each.front();
          for (std::size_t i = 0; i < at.size(); ++i) {
            auto share = [](double v) { return v >= 0 ? v / 60 : -v / 15; };
            for (const auto& e : each) {
              if (share(e[i]) > share(r[i]) + 1e-9) r[i] = e[i];
              EXPECT_LE(e[i], 60 + 0.01);
              EXPECT_GE(e[i], -15 - 0.01);
            }
            EXPECT_NEAR(f.Piles[i + 1].Reactions[1] / t, r[i], 0.01) << "pile " << i + 1;
            if (each.size() > 1 && std::fabs(each[1][i] - each[0][i]) > 0.05) ++apart;
          }
          const double cm2 = l * l / 1e4, lever = 0.9 * (h - 0.04) * 28000 / 1e4;
          const double cx = f.ColumnOffsetX / l, cy = f.ColumnOffsetY / l;
          const double face_x = Most(steel, [&](const auto& r) { return HandFaceMoment(at, r, true, cx, 0.45); });
          const double face_y = Most(steel, [&](const auto& r) { return HandFaceMoment(at, r, false, cy, 0.45); });
          const double need_x = std::max(face_x / lever, 0.0001 * h * ly * 1e4);
          const double need_y = std::max(face_y / lever, 0.0001 * h * lx * 1e4);
          EXPECT_NEAR(f.SteelAreaX / cm2, need_x, 0.01 + 1e-4 * need_x);
          EXPECT_NEAR(f.SteelAreaY / cm2, need_y, 0.01 + 1e-4 * need_y);
          if (ExpectTopSteelOfTheHogging(f, at, steel, cx, cy, lx, ly, lever, cm2, 2 * std::max(depth, h))) ++pulled;
          auto pulls = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()) < 0; };
          if (steel.size() > each.size() && !pulls(each.front()) && pulls(steel[each.size()])) ++leaning;
        }
      }
    }
  }
  EXPECT_GT(checked, n / 2);
  EXPECT_GT(good, n * 3 / 4);
  EXPECT_GT(pulled, 10);
  EXPECT_GT(taller, 10);
  EXPECT_GT(leaning, 10);
  EXPECT_GT(apart, 10);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A cap of 9 piles of 0.35 m at 1.05 m (2.8 m square) typed 1,5 m deep
// below +0.0, where the column's support stands, and 1.0 m high: the
// column's FX of 8 T turns the pile group over the whole depth below the
// support, not over the cap's height. By hand (m, T): V = 100 + 2.8 x 2.8
// x 1.5 x 2 = 123.52, V / 9 = 13.7244; my = -FX x 1.5 = -/+12 T.m; sum x^2
// = 6 x 1.05^2 = 6.615; each outer pile 12 x 1.05 / 6.615 = 1.9048 from
// V / 9: 15.6292 on the side FX pushes towards (the column acts with -FX)
// and 11.8196 on the other, 13.7244 in the middle row. The cap's height as
// the lever gave 8 x 1.05 / 6.615 = 1.2698, 0.635 T too little on each
// outer pile. The design's reactions and those of a check of the cap it
// made agree, in every unit system, FX of each sign.
TEST(CapLever, TheCapTakesTheSidewaysForceOverTheDepthBelowItsSupport) {
  GlobalEngineeringTables() = test::BuiltInTables();
  for (const UnitSystem& u : kUnits) {
    for (double sign : {1.0, -1.0}) {
      SCOPED_TRACE(std::string(u.name) + (sign > 0 ? " +" : " -"));
      const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
      Model m = ModelIn(u);
      KMong c = test::PileCapData();
      c.ColumnSizeX = c.ColumnSizeY = float(0.45 * l);
      test::SetAllRows(c, float(8 * sign * t), 0, float(100 * t), 0, 0);
      PileCapForm form = PileCapFormDefaults(m);
      form.depth = u.length == kLengthM ? "1,5" : "150";
      form.initialHeight = u.length == kLengthM ? "1" : "100";
      form.minPileCount = "9";
      form.spacing = "3";
      form.edgeDistance = "1";
      form.bottomCentroid = form.topCentroid = u.length == kLengthM ? "0,04" : "4";
      ASSERT_TRUE(ReadPileCapForm(form, c).ok());
      ASSERT_NEAR(c.Depth / l, 1.5, 1e-6);
      m.Foundations = {KMong{}, c};
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      DesignFoundations(m, 1);
      for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "design" : "check");
        const KMong& f = m.Foundations[1];
        ASSERT_EQ(f.PileCapOk, 1);
        ASSERT_EQ(f.PileCount(), 9u);
        ASSERT_NEAR(f.FootingHeight / l, 1.0, 1e-4);
        ASSERT_NEAR(f.PlanSizeX / l, 2.8, 1e-4);
        for (std::size_t i = 1; i <= 9; ++i) {
          const double x = f.Piles[i].X / l;
          const double hand = std::fabs(x) < 1e-4 ? 13.7244 : (x * sign < 0 ? 15.6292 : 11.8196);
          for (int k : {1, 12}) EXPECT_NEAR(f.Piles[i].Reactions[k] / t, hand, 2e-3) << "pile " << i << " x " << x;
        }
        m.Foundations[1].DesignMode = 0;
        DesignFoundations(m, 1);
      }
    }
  }
}

}  // namespace
}  // namespace zeb
