// Pile caps whose piles pull: a pulled pile hangs on the cap, which the cap
// and fill press down as well, so that the cap hogs between the pulled
// piles and its column. The design gives such a cap top steel for that
// hogging and the report window draws it. Judged against the cap's
// statics worked here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cad/draw.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_report.h"
#include "foundation/pile_cap.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

struct UnitSystem {
  const char* name;
  int length, force;
};
const UnitSystem kUnits[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};

// A model in the units u whose pile type holds 1000 T pressed and 100 T
// pulled, 0.35 m driven piles.
Model ModelIn(const UnitSystem& u) {
  Model m = test::SmallModel();
  m.PileTypes[1].Size = 0.35f;
  m.PileTypes[1].CompressionCapacity = 1000;
  m.PileTypes[1].UpliftCapacity = 100;
  const double l = LengthUnitFactor(kLengthM, u.length), f = ForceUnitFactor(kForceT, u.force);
  test::ScaleIntoUnits(m, u.length, u.force, l, f);
  return m;
}

// The pile cap data in the model's units: `count` piles at least, column
// `column` m, aligned by kx, ky (1 centred, 3 at the high edge), eccentric
// moments on or off, first height h, every row FZ, MX, MY (T, T.m).
KMong CapIn(const Model& m, int count, double column, int kx, int ky, bool eccentric, double h, double fz, double mx,
            double my) {
  const double l = LengthUnitFactor(kLengthM, m.LengthUnit), f = ForceUnitFactor(kForceT, m.ForceUnit);
  KMong c = test::PileCapData();
  c.MinPileCount = static_cast<std::uint8_t>(count);
  c.ColumnSizeX = c.ColumnSizeY = float(column * l);
  c.EccentricityKindX = static_cast<std::uint8_t>(kx);
  c.EccentricityKindY = static_cast<std::uint8_t>(ky);
  c.EccentricMoments = eccentric ? 1 : 0;
  c.InitialHeight = float(h * l);
  c.MaxBarDiameter = 32;
  for (float* v : {&c.Depth, &c.CoverA1, &c.CoverA2}) *v = static_cast<float>(*v * l);
  test::SetAllRows(c, 0, 0, float(fz * f), float(mx * f * l), float(my * f * l));
  return c;
}

// The hogging of cap f under row k worked by the cap's statics, in T.m: at
// each pile axis and column face clear of the columns, the piles beyond it
// on the side away from the column (their reactions, in T) and the cap and
// fill (w T/m2 over the cap's width) pressing on it.
double HandHogging(const KMong& f, int k, bool alongX, double l, double t, double w,
                   const std::vector<double>* given = nullptr) {
  const double span = (alongX ? f.PlanSizeX : f.PlanSizeY) / l, width = (alongX ? f.PlanSizeY : f.PlanSizeX) / l;
  const double at = (alongX ? f.ColumnOffsetX : f.ColumnOffsetY) / l, size = (alongX ? f.ColumnSizeX : f.ColumnSizeY) / l;
  std::vector<double> sections = {at - size / 2, at + size / 2};
  for (std::size_t i = 1; i <= f.PileCount(); ++i) sections.push_back((alongX ? f.Piles[i].X : f.Piles[i].Y) / l);
  double most = 0;
  for (double s : sections) {
    const int side = s <= at - size / 2 + 1e-9 ? -1 : (s >= at + size / 2 - 1e-9 ? 1 : 0);
    if (side == 0) continue;
    const double reach = side < 0 ? s + span / 2 : span / 2 - s;
    double m = -w * width * reach * reach / 2;
    for (std::size_t i = 1; i <= f.PileCount(); ++i) {
      const double lever = side * ((alongX ? f.Piles[i].X : f.Piles[i].Y) / l - s);
      const double r = given ? (*given)[i - 1] : f.Piles[i].Reactions[k] / t;
      if (lever > 0) m += r * lever;
    }
    most = std::max(most, -m);
  }
  return most;
}

// The reactions (T) of cap f's piles under row k with its column's
// eccentric moment counted, as the piles take it where no tie beam does:
// rigid-cap statics about the group's centroid (xc, yc), V = FZ + Lx Ly x
// max(1.5, h) x 2, the moments my = -MY + FZ ex, mx = MX + FZ ey (no
// sideways forces here) less V xc, V yc; R = V / n + B x' + C y' with B
// Sxx + C Sxy = my', B Sxy + C Syy = mx'; a pulled pile relieved by the
// cap and fill over the 1.5 m depth at most.
std::vector<double> HandLeaningReactions(const KMong& f, int k, double l, double t) {
  const std::size_t n = f.PileCount();
  const double lx = f.PlanSizeX / l, ly = f.PlanSizeY / l, h = f.FootingHeight / l;
  const double ex = f.ColumnOffsetX / l, ey = f.ColumnOffsetY / l;
  const ForceRow& row = f.ReactionRows[k];
  double xc = 0, yc = 0;
  for (std::size_t i = 1; i <= n; ++i) xc += f.Piles[i].X / l / double(n), yc += f.Piles[i].Y / l / double(n);
  double sxx = 0, syy = 0, sxy = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    const double x = f.Piles[i].X / l - xc, y = f.Piles[i].Y / l - yc;
    sxx += x * x, syy += y * y, sxy += x * y;
  }
  auto statics = [&](double depth) {
    const double fz = row[2] / t, v = fz + lx * ly * depth * 2;
    const double my = -row[4] / (t * l) + fz * ex - v * xc, mx = row[3] / (t * l) + fz * ey - v * yc;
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
    for (std::size_t i = 1; i <= n; ++i) r.push_back(v / n + b * (f.Piles[i].X / l - xc) + c * (f.Piles[i].Y / l - yc));
    return r;
  };
  std::vector<double> r = statics(std::max(1.5, h));
  const std::vector<double> shallow = statics(1.5);
  for (std::size_t i = 0; i < n; ++i)
    if (shallow[i] < 0) r[i] = std::min(r[i], shallow[i]);
  return r;
}

// The edge cap of nine 0.35 m piles (3 x 3 at 1.05 m, 0.35 m from the
// edges: 2.8 m square) under a 0.45 m column at its high X edge, eccentric
// moment on, FZ 200 T, h 1.0 m, 1.5 m deep. By hand: the column stands
// 1.4 - 0.225 = 1.175 m off the centre; cap and fill 2.8^2 x 1.5 x 2 =
// 23.52 T, V = 223.52 T; MY = 200 x 1.175 = 235 T.m over sum x^2 = 6 x
// 1.05^2 = 6.615: a row of piles 24.836 +- 235 x 1.05 / 6.615 = 62.14,
// 24.84 and -12.47 T. The far row hangs on the cap: at the middle row,
// 3 x 12.47 x 1.05 + 3 x 2.8 x 1.4^2 / 2 = 39.28 + 8.23 = 47.51 T.m of
// hogging, on the lever 0.9 (1.0 - 0.04) with Ra 28000 T/m2: 47.51 /
// (0.9 x 0.96 x 28000) = 19.64 cm2 of top steel along X. Across Y no row
// pulls; only the cap and fill beyond the outer rows hog it, 3 x 2.8 x
// 0.35^2 / 2 = 0.5145 T.m, 0.21 cm2. Before, the cap had no top steel and
// drew none.
TEST(PulledPileTopSteel, AnEdgeCapOverPulledPilesIsDesignedAndDrawnWithTopSteel) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const double row = 223.52 / 9, swing = 235 * 1.05 / 6.615;
  const double hogging = 3 * (swing - row) * 1.05 + 3 * 2.8 * 1.4 * 1.4 / 2;
  const double top_cm2 = hogging / (0.9 * 0.96 * 28000) * 1e4;
  ASSERT_NEAR(row + swing, 62.14, 0.005);
  ASSERT_NEAR(row - swing, -12.47, 0.005);
  ASSERT_NEAR(top_cm2, 19.64, 0.01);
  for (const UnitSystem& u : kUnits) {
    SCOPED_TRACE(u.name);
    const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
    Model m = ModelIn(u);
    m.Foundations = {KMong{}, CapIn(m, 9, 0.45, 3, 1, true, 1.0, 200, 0, 0)};
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    DesignFoundations(m, 1);
    KMong& f = m.Foundations[1];
    ASSERT_EQ(f.PileCount(), 9u);
    ASSERT_NEAR(f.FootingHeight / l, 1.0, 1e-6);
    ASSERT_EQ(f.PileCapOk, 1);
    double least = 1e9;
    for (std::size_t i = 1; i <= 9; ++i) least = std::min<double>(least, f.Piles[i].Reactions[1] / t);
    EXPECT_NEAR(least, row - swing, 0.01);
    EXPECT_NEAR(f.TopSteelAreaX / (l * l) * 1e4, top_cm2, 0.02);
    EXPECT_NEAR(f.TopSteelAreaY / (l * l) * 1e4, 3 * 2.8 * 0.35 * 0.35 / 2 / (0.9 * 0.96 * 28000) * 1e4, 0.005);
    // The report window draws the top bars the design offers, and they
    // place that steel across the 2.8 m.
    ReportForm form = ReportFormOf(f);
    EXPECT_TRUE(form.topBars);
    form.capTopLevel = "0";
    ASSERT_TRUE(ApplyReportDrawing(m, form, f).ok()) << ApplyReportDrawing(m, form, f).message;
    ASSERT_GT(f.TopDiameterX, 0);
    const double d = f.TopDiameterX / 10.0;
    EXPECT_GE(f.TopCountX * 3.14159265 * d * d / 4, top_cm2 - 0.01);
    // Drawn without top bars, the cap is refused naming the pull.
    form.topBars = false;
    const ReportCheck without = ApplyReportDrawing(m, form, f);
    EXPECT_FALSE(without.ok());
    EXPECT_NE(without.message.find("cọc chịu nhổ"), std::string::npos) << without.message;
  }
}

// A cap 2800 mm square on nine 350 mm piles 3 x 3 at 1050 mm, the
// foundation's 450 mm column at its centre and a second column of 400 mm
// drawn with its axis `second` mm from the centre along X, over the outer
// row there.
CadDocument TwoColumnDrawing(double second) {
  CadDocument doc;
  doc.AddAsIs(test::DrawnOutline("DAI", 0, 0, 2800, 2800));
  for (double x : {350.0, 1400.0, 2450.0})
    for (double y : {350.0, 1400.0, 2450.0}) doc.AddAsIs(test::DrawnOutline("COC", x - 175, y - 175, 350, 350));
  doc.AddAsIs(test::DrawnOutline("COT", 1400 - 225, 1400 - 225, 450, 450));
  doc.AddAsIs(test::DrawnOutline("COT", 1400 + second - 200, 1400 - 200, 400, 400));
  return doc;
}

// A drawn cap under two column outlines, checked from the report window at
// h 1,0 m typed with a comma: only the foundation's own column (the first
// drawn) brings loads, FZ 100 T and MY +-150 T.m, eccentric moments on;
// the second is a block with none. By hand: cap and fill 2.8^2 x 1.5 x 2 =
// 23.52 T, V = 123.52 T, 13.724 T a pile; MY over sum x^2 = 6 x 1.05^2 =
// 6.615 swings a row by 150 x 1.05 / 6.615 = 23.810 T: 37.53 T pressed,
// -10.09 T pulled. The pulled row hangs on the cap, which its weight
// (2 x 1.5 = 3 T/m2 over 2.8 m) presses down as well; at the own column's
// face 0.225 m from the centre: 3 x 10.086 x (1.05 - 0.225) + 3 x 2.8 x
// (1.4 - 0.225)^2 / 2 = 24.96 + 5.80 = 30.76 T.m of hogging, on the lever
// 0.9 (1.0 - 0.04) with Ra 28000 T/m2: 12.71 cm2 of top steel along X. The
// second outline presses nothing on the cap, so the hogging between it and
// the column is there whichever side it is drawn on. Before, an outline
// drawn on the pulled side hid every section between it and the column:
// 0.21 cm2 (the cap and fill beyond the pressed outer row alone, 3 x 2.8 x
// 0.35^2 / 2 = 0.51 T.m), and 10 mm at 200 (15 x 0.785 = 11.78 cm2) were
// drawn as if they held it.
TEST(PulledPileTopSteel, ADrawnCapUnderASecondColumnOutlineGetsTopSteelForItsPulledPiles) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const double row = 123.52 / 9, swing = 150 * 1.05 / 6.615;
  const double hogging = 3 * (swing - row) * (1.05 - 0.225) + 3 * 2.8 * 1.175 * 1.175 / 2;
  const double top_cm2 = hogging / (0.9 * 0.96 * 28000) * 1e4;
  ASSERT_NEAR(row - swing, -10.09, 0.005);
  ASSERT_NEAR(hogging, 30.76, 0.005);
  ASSERT_NEAR(top_cm2, 12.71, 0.005);
  const UnitSystem units[] = {{"m/T", kLengthM, kForceT}, {"m/kN", kLengthM, kForceKn}, {"cm/kG", kLengthCm, kForceKg}};
  for (const UnitSystem& u : units) {
    for (double second : {1000.0, -1000.0}) {
      for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(std::string(u.name) + " second at " + std::to_string(second) + " MY " + std::to_string(sign));
        const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
        Model m = ModelIn(u);
        KMong c = CapIn(m, 9, 0.45, 1, 1, true, 1.0, 100, 0, sign * 150);
        std::string message;
        ASSERT_TRUE(ApplyCadPileLayout(m, ReadCadPileLayout(TwoColumnDrawing(second)), c, message)) << message;
        ASSERT_EQ(c.ColumnBlockCount(), 2u);
        ReportForm form = ReportFormOf(c);
        form.capHeight = std::string(u.length == kLengthM ? "1,0" : "100,0");
        ScopedNoticeRecorder notices;
        ScopedProgressRecorder progress;
        ASSERT_TRUE(CheckReportPileCap(m, form, c).ok());
        ASSERT_EQ(c.PileCapOk, 1) << PileCapRefusal(m, c);
        double most = -1e9, least = 1e9;
        for (std::size_t i = 1; i <= 9; ++i) {
          most = std::max<double>(most, c.Piles[i].Reactions[1] / t);
          least = std::min<double>(least, c.Piles[i].Reactions[1] / t);
        }
        EXPECT_NEAR(most, row + swing, 0.01);
        EXPECT_NEAR(least, row - swing, 0.01);
        EXPECT_NEAR(HandHogging(c, 1, true, l, t, 3.0), hogging, 0.01);
        EXPECT_NEAR(c.TopSteelAreaX / (l * l) * 1e4, top_cm2, 0.02);
        // 10 mm at 200 across 2.8 m place 15 x 0.785 = 11.78 cm2, short of
        // it: the redraw refuses them, naming the pull; 12 mm at 200
        // (15 x 1.131 = 16.96 cm2) are drawn.
        form = ReportFormOf(c);
        ASSERT_TRUE(form.topBars);
        form.capTopLevel = "0";
        form.bottomDiameterX = form.bottomDiameterY = "25";
        form.bottomSpacingX = form.bottomSpacingY = "100";
        form.topDiameterX = form.topDiameterY = "10";
        form.topSpacingX = form.topSpacingY = "200";
        const ReportCheck thin = ApplyReportDrawing(m, form, c);
        EXPECT_FALSE(thin.ok());
        EXPECT_EQ(thin.field, ReportField::TopDiameterX);
        EXPECT_NE(thin.message.find("cọc chịu nhổ"), std::string::npos) << thin.message;
        form.topDiameterX = "12";
        EXPECT_TRUE(ApplyReportDrawing(m, form, c).ok()) << ApplyReportDrawing(m, form, c).message;
      }
    }
  }
}

// Caps of 2 to 16 piles centred, at an edge and at a corner, eccentric
// moment on and off, FZ 30 to 400, M 0 to 40, in three unit systems
// (sampled): wherever a pile pulls the top steel carries the hogging worked
// above from the cap's statics (never less, nor far more), and where none
// pulls there is none; a cap leaving its eccentric moment to the tie beams
// carries the hogging of the statics with FZ e counted as well.
TEST(PulledPileTopSteel, SweepTopSteelWhereverAPilePulls) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const int counts[] = {2, 3, 4, 5, 6, 8, 9, 12, 16};
  const double loads[] = {30, 100, 200, 400};
  const double moments[] = {0, 15, 40};
  const int places[][2] = {{1, 1}, {3, 1}, {3, 3}};
  int n = 0, pulled = 0, leaning_pulls = 0;
  for (int count : counts) {
    for (const auto& place : places) {
      for (bool eccentric : {true, false}) {
        for (double fz : loads) {
          for (double mm : moments) {
            if (++n % 3 != 0) continue;  // a sample keeps the sweep quick
            const UnitSystem& u = kUnits[n % 3];
            SCOPED_TRACE(std::string(u.name) + " n " + std::to_string(count) + " at " + std::to_string(place[0]) +
                         std::to_string(place[1]) + (eccentric ? " ecc" : "") + " FZ " + std::to_string(fz) +
                         " M " + std::to_string(mm));
            const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
            Model m = ModelIn(u);
            m.Foundations = {KMong{}, CapIn(m, count, 0.45, place[0], place[1], eccentric, 0, fz, mm, -mm)};
            ScopedNoticeRecorder notices;
            ScopedProgressRecorder progress;
            DesignFoundations(m, 1);
            const KMong& f = m.Foundations[1];
            if (f.PileCount() == 0 || f.PileCapOk != 1) continue;
            const double lx = f.PlanSizeX / l, ly = f.PlanSizeY / l, depth = std::max(1.5, f.FootingHeight / l);
            const double w = 2.0 * depth;  // T/m2 of cap and fill
            const double ra = 28000, h = f.FootingHeight / l, h0 = h - 0.04;
            double need_x = 0, need_y = 0;
            bool pulls = false;
            // Where the eccentric moment is left to the tie beams, the piles
            // take what the ties do not, up to all of it: the top steel
            // carries the hogging of those statics as well.
            const bool leaning = !eccentric && (f.ColumnOffsetX != 0 || f.ColumnOffsetY != 0);
            for (int k = 1; k <= kFoundationSlots; ++k) {
              for (std::size_t i = 1; i <= f.PileCount(); ++i) pulls = pulls || f.Piles[i].Reactions[k] < 0;
              need_x = std::max(need_x, HandHogging(f, k, true, l, t, w) / (0.9 * h0 * ra) * 1e4);
              need_y = std::max(need_y, HandHogging(f, k, false, l, t, w) / (0.9 * h0 * ra) * 1e4);
              if (!leaning) continue;
              const std::vector<double> r = HandLeaningReactions(f, k, l, t);
              for (double v : r) pulls = pulls || v < 0;
              if (std::any_of(r.begin(), r.end(), [](double v) { return v < 0; })) ++leaning_pulls;
              need_x = std::max(need_x, HandHogging(f, k, true, l, t, w, &r) / (0.9 * h0 * ra) * 1e4);
              need_y = std::max(need_y, HandHogging(f, k, false, l, t, w, &r) / (0.9 * h0 * ra) * 1e4);
            }
            (void)lx;
            (void)ly;
            const double got_x = f.TopSteelAreaX / (l * l) * 1e4, got_y = f.TopSteelAreaY / (l * l) * 1e4;
            if (!pulls) {
              EXPECT_EQ(got_x, 0);
              EXPECT_EQ(got_y, 0);
              continue;
            }
            ++pulled;
            EXPECT_GE(got_x, need_x - 0.01);
            EXPECT_GE(got_y, need_y - 0.01);
            EXPECT_LE(got_x, 1.1 * need_x + 0.5);
            EXPECT_LE(got_y, 1.1 * need_y + 0.5);
            if (std::max(got_x, got_y) > 0) {
              ReportForm form = ReportFormOf(f);
              EXPECT_TRUE(form.topBars);
            }
          }
        }
      }
    }
  }
  EXPECT_GT(pulled, 10);
  EXPECT_GT(leaning_pulls, 5);
}

// The same edge cap 2.0 m high standing only 1.0 m deep (its top above the
// ground), FZ 200 T. The cap and fill press the pressed piles over the cap's
// own height, 2.8^2 x 2.0 x 2 = 31.36 T, but relieve the pulled ones only
// by what lies over the depth, 2.8^2 x 1.0 x 2 = 15.68 T: a row of piles
// (200 + 31.36) / 9 + 37.30 = 63.01 T pressed, (200 + 15.68) / 9 - 37.30 =
// -13.34 T pulled (MY 235 T.m, 235 x 1.05 / 6.615 = 37.30 T a row), where
// the weight over the height gave -11.60 T. In every unit system.
TEST(PulledPileTopSteel, PulledPilesAreRelievedOnlyByTheCapAndFillOverTheDepth) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const double swing = 235 * 1.05 / 6.615;
  const double pressed = (200 + 2.8 * 2.8 * 2.0 * 2) / 9 + swing, pulled = (200 + 2.8 * 2.8 * 1.0 * 2) / 9 - swing;
  ASSERT_NEAR(pressed, 63.01, 0.005);
  ASSERT_NEAR(pulled, -13.34, 0.005);
  for (const UnitSystem& u : kUnits) {
    SCOPED_TRACE(u.name);
    const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
    Model m = ModelIn(u);
    KMong c = CapIn(m, 9, 0.45, 3, 1, true, 2.0, 200, 0, 0);
    c.Depth = float(1.0 * l);
    m.Foundations = {KMong{}, c};
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    DesignFoundations(m, 1);
    const KMong& f = m.Foundations[1];
    ASSERT_EQ(f.PileCount(), 9u);
    ASSERT_NEAR(f.FootingHeight / l, 2.0, 1e-6);
    for (int k : {1, 12}) {
      double most = -1e9, least = 1e9;
      for (std::size_t i = 1; i <= 9; ++i) {
        most = std::max<double>(most, f.Piles[i].Reactions[k] / t);
        least = std::min<double>(least, f.Piles[i].Reactions[k] / t);
      }
      EXPECT_NEAR(most, pressed, 0.01) << k;
      EXPECT_NEAR(least, pulled, 0.01) << k;
    }
    // The far row hangs on the cap, which its own 2.0 m and the fill over
    // it (2 x 2.0 = 4 T/m2) press down beyond the middle row as well:
    // 3 x 13.34 x 1.05 + 4 x 2.8 x 1.4^2 / 2 = 42.01 + 10.98 = 52.99 T.m.
    EXPECT_NEAR(HandHogging(f, 1, true, l, t, 4.0), 3 * -pulled * 1.05 + 4 * 2.8 * 1.4 * 1.4 / 2, 0.05);
    EXPECT_GE(f.TopSteelAreaX / (l * l) * 1e4,
              HandHogging(f, 1, true, l, t, 4.0) / (0.9 * (2.0 - 0.04) * 28000) * 1e4 - 0.01);
  }
}

// A centred cap 0.5 m deep on piles that carry 40 T, FZ 310 T. Laid out
// at the depth's lever with the cap and fill over 0.5 m, eight piles carry
// it; the final check takes the cap over its height of 0.95 m, and one of
// the eight then carries 40.66 T. The design goes on to the next layout,
// nine piles 3 x 3 at 1.05 m under a cap 2.8 m square, each carrying
// (310 + 2.8^2 x h x 2) / 9 = 36.19 T at h = 1.0 m, within 40 T. (The cap
// was refused with eight.)
TEST(PulledPileTopSteel, ACapWhoseFinalCheckOverloadsALayoutTakesTheNextOne) {
  GlobalEngineeringTables() = test::BuiltInTables();
  for (const UnitSystem& u : kUnits) {
    SCOPED_TRACE(u.name);
    const double l = LengthUnitFactor(kLengthM, u.length), t = ForceUnitFactor(kForceT, u.force);
    Model m = ModelIn(u);
    m.PileTypes[1].CompressionCapacity = float(40 * t);
    m.PileTypes[1].UpliftCapacity = float(10 * t);
    KMong c = CapIn(m, 1, 0.45, 1, 1, true, 0.3, 310, 0, 0);
    c.Depth = float(0.5 * l);
    m.Foundations = {KMong{}, c};
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    DesignFoundations(m, 1);
    const KMong& f = m.Foundations[1];
    ASSERT_EQ(f.PileCount(), 9u) << PileCapRefusal(m, f, GlobalEngineeringTables());
    EXPECT_EQ(f.PileCapOk, 1);
    EXPECT_NEAR(f.PlanSizeX / l, 2.8, 1e-4);
    const double h = f.FootingHeight / l, each = (310 + 2.8 * 2.8 * std::max(h, 0.5) * 2) / 9;
    EXPECT_LE(h, 1.0 + 1e-6);
    for (std::size_t i = 1; i <= 9; ++i) EXPECT_NEAR(f.Piles[i].Reactions[1] / t, each, 0.01) << i;
    EXPECT_LE(each, 36.19 + 0.005);
  }
}

}  // namespace
}  // namespace zeb
