// Foundations where an engineer goes beyond the plain case: caps whose
// piles stand on one line, caps whose column covers its piles, heavy caps
// whose steel crowds the bars, and pad footings whose column stands at an
// edge or a corner of the base. Hand values are worked here from statics
// and the geometry of the base, in m/T, cm/kG and mm/kN.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/progress.h"
#include "foundation/base_contact.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_report.h"
#include "foundation/pad_footing.h"
#include "foundation/pile_cap.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

struct UnitSystem {
  const char* name;
  int length, force;
  double l() const { return LengthUnitFactor(kLengthM, length); }
  double f() const { return ForceUnitFactor(kForceT, force); }
};
const UnitSystem kUnits[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};

// SmallModel in the given units, with its foundations (each given in m and
// T) converted: every length, force, moment and soil value.
Model ModelIn(const UnitSystem& u, std::vector<KMong> foundations) {
  Model m = test::SmallModel();
  const double l = u.l(), f = u.f();
  auto scale = [](float& v, double by) { v = static_cast<float>(v * by); };
  test::ScaleIntoUnits(m, u.length, u.force, l, f);
  m.Foundations.resize(1);
  for (KMong fd : foundations) {
    for (float* v : {&fd.Depth, &fd.InitialHeight, &fd.InitialWidth, &fd.ColumnSizeX, &fd.ColumnSizeY,
                     &fd.EccentricityX, &fd.EccentricityY, &fd.CoverA1, &fd.CoverA2, &fd.PlanSizeX, &fd.PlanSizeY,
                     &fd.FootingHeight, &fd.ColumnOffsetX, &fd.ColumnOffsetY})
      scale(*v, l);
    for (int k = 1; k <= kFoundationSlots; ++k)
      for (int c = 0; c < 6; ++c) scale(fd.ReactionRows[k][c], c < 3 ? f : f * l);
    m.Foundations.push_back(fd);
  }
  return m;
}

// The notice that starts with `title`, or empty.
std::string NoticeStarting(const ScopedNoticeRecorder& notices, const std::string& title) {
  for (const std::string& n : notices.notices)
    if (n.rfind(title, 0) == 0) return n;
  return {};
}

const std::string kTiedTitle =
    "Các đài cọc sau có các cọc nằm trên một đường thẳng, không chịu được mô men quanh đường đó; cần giằng móng "
    "chịu mô men này:";

class EdgeAndLineFoundations : public ::testing::Test {
 protected:
  void SetUp() override { GlobalEngineeringTables() = test::BuiltInTables(); }
  ScopedProgressRecorder progress_;
};

// ---------------------------------------------------------------- one line

// Two piles along Y (0.9 m apart) under FZ 80, FX -10 at a cap 1.55 high,
// 1.5 deep: the cap stands 5 cm above +0.0, its column on its top, so the
// column's sideways force turns it over the larger of depth and height,
// 10 x max(1.5, 1.55) = 15.5 T.m (the depth alone gave 15.0, less than a
// support on the cap's top gives) about the Y axis, the line of the
// piles, which no pile force can balance (every pile stands at x = 0). The
// run names the cap with that moment, left to its tie beams.
TEST_F(EdgeAndLineFoundations, TheRunNamesACapOnOneLineWithTheMomentItLeavesToTieBeams) {
  KMong cap = test::PileCapData();
  cap.MinPileCount = 2;
  cap.PileRowDirection = 1;
  cap.InitialHeight = 1.55f;
  test::SetAllRows(cap, -10, 0, 80, 0, 0);
  Model model = ModelIn(kUnits[0], {cap});
  ScopedNoticeRecorder notices;
  DesignFoundations(model, 1);
  const KMong& f = model.Foundations[1];
  ASSERT_EQ(f.PileCount(), 2u);
  EXPECT_FLOAT_EQ(f.Piles[1].X, 0);
  ASSERT_FLOAT_EQ(f.FootingHeight, 1.55f);
  EXPECT_EQ(NoticeStarting(notices, kTiedTitle),
            kTiedTitle + "\nMóng 1 (nút 1): tổ hợp 1: các cọc nằm trên một đường thẳng, mô men quanh đường đó M = "
                         "15.50 T.m do giằng móng chịu.");
}

// Caps on one line of piles, laid out along X and along Y, under sideways
// forces and moments of every sign, in every unit system: the run names a
// cap exactly when the moment about its line, worked here from the column's
// loads at their support at +0.0, the depth D = 1.5 m above the pile heads
// (about a line along X: MX - FY D; along Y: -MY - FX D; the cap's height h
// in place of D before), is more than a millimetre's lean of the load, and names that
// moment; the report window's check of the same cap says it too.
TEST_F(EdgeAndLineFoundations, SweepEveryCapOnOneLineIsNamedWithTheMomentAcrossIt) {
  int named = 0, silent = 0;
  for (const UnitSystem& u : kUnits)
    for (int direction : {0, 1})
      for (float fx : {-10.0f, 0.0f, 12.0f})
        for (float fy : {-8.0f, 0.0f, 6.0f})
          for (float mx : {0.0f, 5.0f})
            for (float my : {0.0f, -7.0f}) {
              SCOPED_TRACE(testing::Message() << u.name << " " << direction << " " << fx << " " << fy << " "
                                              << mx << " " << my);
              KMong cap = test::PileCapData();
              cap.MinPileCount = 2;
              cap.PileRowDirection = static_cast<std::uint8_t>(direction);
              cap.InitialHeight = 0.8f;
              test::SetAllRows(cap, fx, fy, 70, mx, my);
              Model model = ModelIn(u, {cap});
              model.PileTypes[1].CompressionCapacity = static_cast<float>(100 * u.f());
              ScopedNoticeRecorder notices;
              DesignFoundations(model, 1);
              const KMong& f = model.Foundations[1];
              ASSERT_EQ(f.PileCount(), 2u);
              const double h = f.FootingHeight / u.l();
              const double across = direction == 0 ? mx - fy * 1.5 : -my - fx * 1.5;
              const double load = 70 + f.PlanSizeX / u.l() * f.PlanSizeY / u.l() * std::max(1.5, h) * 2;
              const std::string notice = NoticeStarting(notices, kTiedTitle);
              if (std::fabs(across) <= 0.001 * load) {
                EXPECT_EQ(notice, "");
                ++silent;
                continue;
              }
              ++named;
              const std::string at = "M = ";
              const std::size_t pos = notice.find(at);
              ASSERT_NE(pos, std::string::npos) << notice;
              double told = 0;
              ASSERT_TRUE(ParseDouble(notice.substr(pos + at.size(), notice.find(' ', pos + at.size()) - pos - at.size()),
                                      told));
              EXPECT_NEAR(told / (u.f() * u.l()), std::fabs(across), 0.006 / (u.f() * u.l()) + 1e-3);
              // The report window's check of the designed cap says the same.
              KMong shown = f;
              ScopedNoticeRecorder window;
              ASSERT_TRUE(CheckReportPileCap(model, ReportFormOf(shown), shown).ok());
              bool said = false;
              for (const std::string& n : window.notices) said = said || n.find("do giằng móng chịu") != std::string::npos;
              EXPECT_TRUE(said);
            }
  EXPECT_GT(named, 100);
  EXPECT_GT(silent, 5);
}

// ------------------------------------------------------------ least height

// Four piles under FZ 200 with no initial height: a cap never starts below
// its piles' heads set 10 cm into it, their 16 mm bars anchored 20 x 16 =
// 320 mm above them and the top cover of 4 cm: 0.10 + 0.32 + 0.04 = 0.46 m,
// so the first height of the search (0.10 + k 0.05) at or above it, 0.50,
// whatever the column covers. A single pile likewise.
TEST_F(EdgeAndLineFoundations, ACapIsNeverThinnerThanItsPilesEmbedmentAnchorageAndCover) {
  for (int piles : {4, 1})
    for (float column : {0.5f, 0.6f, 0.7f}) {
      SCOPED_TRACE(testing::Message() << piles << " " << column);
      Model model = test::SmallModel();
      model.PileTypes[1].BarDiameter = 16;
      model.PileTypes[1].SteelGroup = 2;
      model.PileTypes[1].CompressionCapacity = piles == 1 ? 250 : 60;
      KMong f = test::PileCapData();
      f.MinPileCount = static_cast<std::uint8_t>(piles);
      f.ColumnSizeX = f.ColumnSizeY = column;
      test::SetAllRows(f, 0, 0, 200, 0, 0);
      ASSERT_TRUE(DesignPileCap(model, f, test::BuiltInTables()));
      ASSERT_EQ(f.PileCount(), std::size_t(piles));
      EXPECT_GE(f.FootingHeight, 0.46f - 1e-5f);
      if (piles == 1 || column >= 0.6f) {
        EXPECT_NEAR(f.FootingHeight, 0.50, 1e-5);
      }
    }
}

// Caps of 1 to 9 piles, columns 0.3 to 0.9, piles with no bar named (taken
// as 12 mm), ribbed 20 mm bars and plain 14 mm bars (40 diameters), in every
// unit system: the height lies on the 5 cm grid from 10 cm and at or above
// 0.10 + anchorage + 0.04 worked here; a check below that height fails.
TEST_F(EdgeAndLineFoundations, SweepEveryCapHeightHoldsItsPilesBars) {
  struct Bars { float diameter; std::uint8_t group; double anchorage; };
  const Bars bars[] = {{0, 2, 20 * 0.012}, {20, 3, 20 * 0.020}, {14, 1, 40 * 0.014}};
  for (const UnitSystem& u : kUnits)
    for (const Bars& b : bars)
      for (int piles = 1; piles <= 9; ++piles)
        for (float column : {0.3f, 0.6f, 0.9f}) {
          SCOPED_TRACE(testing::Message() << u.name << " " << b.diameter << " " << piles << " " << column);
          KMong cap = test::PileCapData();
          cap.MinPileCount = static_cast<std::uint8_t>(piles);
          cap.ColumnSizeX = cap.ColumnSizeY = column;
          test::SetAllRows(cap, 0, 0, 40.0f * piles, 0, 0);
          Model model = ModelIn(u, {cap});
          model.PileTypes[1].BarDiameter = b.diameter;
          model.PileTypes[1].SteelGroup = b.group;
          model.PileTypes[1].CompressionCapacity = static_cast<float>(60 * u.f());
          KMong& f = model.Foundations[1];
          ASSERT_TRUE(DesignPileCap(model, f, test::BuiltInTables()));
          const double h = f.FootingHeight / u.l(), least = 0.10 + b.anchorage + 0.04;
          EXPECT_GE(h, least - 1e-6);
          const double steps = (h - 0.10) / 0.05;
          EXPECT_NEAR(steps, std::round(steps), 1e-4);
          KMong thin = f;
          thin.DesignMode = 0;
          thin.FootingHeight = static_cast<float>((least - 0.01) * u.l());
          ASSERT_TRUE(DesignPileCap(model, thin, test::BuiltInTables()));
          EXPECT_EQ(thin.PileCapOk, 0);
        }
}

// ------------------------------------------------------------ heavy caps

// Heavy caps of many patterns in every unit system: every diameter offered
// places, at its spacing across the other side of the cap, at least the
// area the cap needs (bars of pi d2/4 every s over the width, worked here),
// the report window shows such a bar first, and a cap for which no diameter
// up to its largest can is refused and named in the run's notice.
TEST_F(EdgeAndLineFoundations, SweepEveryOfferedBarCarriesTheAreaOrTheCapIsTold) {
  int offered = 0, told = 0;
  for (const UnitSystem& u : kUnits)
    for (float fz : {600.0f, 1200.0f, 2000.0f})
      for (int piles : {4, 6, 9})
        for (float largest : {16.0f, 25.0f}) {
          SCOPED_TRACE(testing::Message() << u.name << " " << fz << " " << piles << " " << largest);
          KMong cap = test::PileCapData();
          cap.MinPileCount = static_cast<std::uint8_t>(piles);
          cap.MaxBarDiameter = largest;
          cap.ConcreteGrade = 8;
          cap.InitialHeight = 0.6f;
          test::SetAllRows(cap, 0, 0, fz, 0, 0);
          Model model = ModelIn(u, {cap});
          model.PileTypes[1].CompressionCapacity = static_cast<float>(300 * u.f());
          ScopedNoticeRecorder notices;
          DesignFoundations(model, 1);
          const KMong& f = model.Foundations[1];
          const double l = u.l();
          auto carries = [&](const std::vector<BarChoice>& list, double area_cm2, double width_m) {
            for (std::size_t i = 1; i < list.size(); ++i) {
              const double bar = 3.14159265358979 * list[i].Diameter * list[i].Diameter / 400;
              EXPECT_GE(bar * width_m * 1000 / list[i].Spacing, area_cm2 * (1 - 1e-6)) << list[i].Diameter;
              ++offered;
            }
          };
          const double ax = f.SteelAreaX / (l * l) * 1e4, ay = f.SteelAreaY / (l * l) * 1e4;
          carries(f.BarsX, ax, f.PlanSizeY / l);
          carries(f.BarsY, ay, f.PlanSizeX / l);
          carries(f.HalfBarChoicesX, ax / 2, f.PlanSizeY / l);
          carries(f.HalfBarChoicesY, ay / 2, f.PlanSizeX / l);
          if (f.BarsX.size() < 2 || f.BarsY.size() < 2) {
            ++told;
            EXPECT_EQ(f.PileCapOk, 0);
            bool named = false;
            for (const std::string& n : notices.notices)
              named = named || n.find("Móng 1 (nút 1): đài cọc. Không đường kính thép nào") != std::string::npos;
            EXPECT_TRUE(named);
          } else {
            const ReportForm form = ReportFormOf(f);
            EXPECT_EQ(form.bottomDiameterX, GeneralNumberText(f.BarsX[1].Diameter));
          }
        }
  EXPECT_GT(offered, 100);
  EXPECT_GT(told, 0);
}
// The length of the segment (ax, ay)..(bx, by) that lies within a base lx
// by ly centred on the origin, walked in 40,000 steps.
double WalkWithin(double ax, double ay, double bx, double by, double lx, double ly) {
  auto inside = [&](double x, double y) {
    return x >= -lx / 2 - 1e-12 && x <= lx / 2 + 1e-12 && y >= -ly / 2 - 1e-12 && y <= ly / 2 + 1e-12;
  };
  const int n = 40000;
  const double run = std::hypot(bx - ax, by - ay);
  double length = 0;
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n;
    if (inside(ax + t * (bx - ax), ay + t * (by - ay))) length += run / n;
  }
  return length;
}

// The length of the contour around a column (xl..xr by yb..yt) at offset d
// from its faces that lies within a base lx by ly centred on the origin: a
// part of it beyond a free edge is no part of the contour. On an unbounded
// base it gives 2 (bc + hc + 4d).
double ContourWithin(double xl, double xr, double yb, double yt, double d, double lx, double ly) {
  const double x0 = xl - d, x1 = xr + d, y0 = yb - d, y1 = yt + d;
  return WalkWithin(x0, y0, x1, y0, lx, ly) + WalkWithin(x1, y0, x1, y1, lx, ly) +
         WalkWithin(x1, y1, x0, y1, lx, ly) + WalkWithin(x0, y1, x0, y0, lx, ly);
}

// The contours at mid-depth d = h0 / 2 around the column (xl..xr by
// yb..yt) that the block pushed out can take, each with the area of the
// base it cuts out: ContourWithin, cutting out the pyramid's base (h0
// beyond the faces, cut at the edges); and, where a face stands e < h0 + w
// / 2 from an edge (w its width: the contour running on to that edge is
// there the shorter, two runs of e - d for a side of w + 2d), the contour
// whose side along that edge is gone, its neighbours walked on to the
// edge, cutting out the base on to that edge.
struct Cut {
  double contour, area;
};
std::vector<Cut> PunchingCuts(double xl, double xr, double yb, double yt, double h0, double lx, double ly) {
  const double d = h0 / 2;
  const double from_edge[4] = {xl + lx / 2, lx / 2 - xr, yb + ly / 2, ly / 2 - yt};
  const double width[4] = {yt - yb, yt - yb, xr - xl, xr - xl};
  std::vector<Cut> cuts;
  for (int left : {0, 1})
    for (int right : {0, 1})
      for (int bottom : {0, 1})
        for (int top : {0, 1}) {
          const int open[4] = {left, right, bottom, top};
          bool may = true;
          for (int s = 0; s < 4; ++s) may = may && (!open[s] || from_edge[s] < h0 + width[s] / 2);
          if (!may) continue;
          const double x0 = left ? -lx / 2 : xl - d, x1 = right ? lx / 2 : xr + d;
          const double y0 = bottom ? -ly / 2 : yb - d, y1 = top ? ly / 2 : yt + d;
          const double contour =
              (bottom ? 0 : WalkWithin(x0, y0, x1, y0, lx, ly)) + (right ? 0 : WalkWithin(x1, y0, x1, y1, lx, ly)) +
              (top ? 0 : WalkWithin(x1, y1, x0, y1, lx, ly)) + (left ? 0 : WalkWithin(x0, y1, x0, y0, lx, ly));
          const double a0 = left ? -lx / 2 : std::max(-lx / 2, xl - h0), a1 = right ? lx / 2 : std::min(lx / 2, xr + h0);
          const double b0 = bottom ? -ly / 2 : std::max(-ly / 2, yb - h0), b1 = top ? ly / 2 : std::min(ly / 2, yt + h0);
          cuts.push_back({contour, std::max(0.0, a1 - a0) * std::max(0.0, b1 - b0)});
        }
  return cuts;
}

// The punching capacity of a pad whose column stands on an edge or at a
// corner of its base: a 3.3 m square pad 1.5 m deep, h 0.7 with its bars
// 0.04 above the bottom (h0 0.66), column 0.4, grade 200# (Rk 7.5 kG/cm2 =
// 75 T/m2), FZ 200 T with tie beams (no eccentric moment). The concrete
// carries Rk um h0 on the contour at mid-depth, 0.33 beyond the column's
// faces, that stops at the free edges, never more than a column inside the
// base carries by 2 (0.4 + 0.4 + 0.7) x 0.7 x 75 = 157.5 T:
// - at the left edge the near side is gone, the far side runs 0.4 + 0.66 =
//   1.06 and the two along the edge 0.4 + 0.33 = 0.73 each: um 2.52, 75 x
//   2.52 x 0.66 = 124.74 T; the soil under the pyramid's base, 0.66 beyond
//   the faces and cut at the edge, 1.06 x 1.72 = 1.8232 m2, presses with
//   (200 + 32.67) / 10.89 less the block's 3 T/m2, 18.365 T/m2: 33.48 T,
//   158.22 T;
// - at the corner two sides of 0.73 remain, 72.27 T, and the soil under
//   1.06^2 = 1.1236 m2 adds 20.64 T: 92.91 T.
TEST_F(EdgeAndLineFoundations, APadPunchesOnlyThroughTheFacesWithinItsBase) {
  struct Case {
    const char* name;
    float offsetX, offsetY;
    double contour, soil, hand;
  };
  const float edge = -(3.3f / 2 - 0.2f);
  const double p = 200 / (3.3 * 3.3);
  const Case cases[] = {
      {"edge", edge, 0, 1.06 + 2 * 0.73, 1.06 * 1.72, 158.22},
      {"corner", edge, edge, 2 * 0.73, 1.06 * 1.06, 92.91},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KMong f = test::PadFootingData();
    f.DesignMode = 0;
    f.ConcreteGrade = 2;
    f.PlanSizeX = f.PlanSizeY = 3.3f;
    f.ColumnSizeX = f.ColumnSizeY = 0.4f;
    f.ColumnOffsetX = c.offsetX;
    f.ColumnOffsetY = c.offsetY;
    f.SoilResistance = f.BearingPressure = 100;
    test::SetAllRows(f, 0, 0, 200, 0, 0);
    const double xl = c.offsetX - 0.2, yb = c.offsetY - 0.2;
    EXPECT_NEAR(ContourWithin(xl, xl + 0.4, yb, yb + 0.4, 0.33, 3.3, 3.3), c.contour, 1e-4);
    const double hand = 75 * c.contour * 0.66 + c.soil * p;
    EXPECT_NEAR(hand, c.hand, 0.01);
    FoundationUnits metres;
    EXPECT_NEAR(PadPunchingCapacity(f, 0.7, 1, test::BuiltInTables(), metres), hand, 0.01);
    EXPECT_LT(hand, 200);
  }
}

// Pads with the column at the centre, at an edge and at a corner of the
// base (aligned left, right, down, up, with 0 or 0.2 m from the edge line),
// designed and checked at heights 0.3 to 1.0, in every unit system: the
// capacity is the least over the contours at mid-depth that stop at the
// edges (PunchingCuts), each with the soil of the part of the base it cuts
// out; a designed pad's height carries every row and 5 cm less does not.
TEST_F(EdgeAndLineFoundations, SweepEveryPadPunchesThroughItsBaseAlone) {
  int cases = 0;
  for (const UnitSystem& u : kUnits)
    for (int ax : {1, 2, 3})
      for (int ay : {1, 2, 3})
        for (float offset : {0.0f, 0.2f}) {
          SCOPED_TRACE(testing::Message() << u.name << " " << ax << " " << ay << " " << offset);
          KMong pad = test::PadFootingData();
          pad.ConcreteGrade = 2;
          pad.ColumnSizeX = 0.4f;
          pad.ColumnSizeY = 0.5f;
          pad.EccentricityKindX = static_cast<std::uint8_t>(ax);
          pad.EccentricityKindY = static_cast<std::uint8_t>(ay);
          pad.EccentricityX = pad.EccentricityY = offset;
          pad.EccentricMoments = 0;  // tie beams carry the eccentric moment
          pad.InitialHeight = 0.3f;
          test::SetAllRows(pad, 0, 0, 150, 0, 0);
          Model model = ModelIn(u, {pad});
          KMong& f = model.Foundations[1];
          const EngineeringTables tables = test::BuiltInTables();
          ASSERT_TRUE(DesignPadFooting(model, f, tables));
          if (f.PadFootingOk != 1) continue;
          const double l = u.l(), fu = u.f();
          const double bx = f.PlanSizeX / l, by = f.PlanSizeY / l;
          // The column's centre from the alignment, by hand.
          auto centre = [](int align, double size, double column, double o) {
            return align == 2 ? -(size / 2 - column / 2 - o) : align == 3 ? size / 2 - column / 2 - o : 0.0;
          };
          const double cx = centre(ax, bx, 0.4, offset), cy = centre(ay, by, 0.5, offset);
          const double rk = 75;  // 200#: 7.5 kG/cm2
          auto hand = [&](double h) {
            // The least over the contours at mid-depth that the block can
            // take (PunchingCuts) of Rk um h0, never more than 2 (bc + hc +
            // h) h Rk, and the soil under the part of the base the contour
            // cuts out with the column's own pressure 150 / A (no moment),
            // at most R.
            const double h0 = h - 0.04;
            const double r = std::max(f.SoilResistance, f.BearingPressure) / (fu / (l * l));
            double least = 1e300;
            for (const Cut& cut : PunchingCuts(cx - 0.2, cx + 0.2, cy - 0.25, cy + 0.25, h0, bx, by)) {
              const double faces = std::min(cut.contour * h0, 2 * (0.4 + 0.5 + h) * h);
              least = std::min(least, faces * rk + cut.area * std::min(r, 150 / (bx * by)));
            }
            return least;
          };
          for (double h : {0.3, 0.5, 0.7, 1.0}) {
            EXPECT_NEAR(PadPunchingCapacity(f, h * l, 1, tables, UnitsOf(model)) / fu, hand(h), 1e-3 * hand(h))
                << h;
            ++cases;
          }
          const double h = f.FootingHeight / l;
          EXPECT_GE(hand(h), 150 * (1 - 1e-6));
          if (h > 0.3 + 1e-6) {
            EXPECT_LT(hand(h - 0.05), 150);
          }
          // The design run gives the same pad.
          Model run = model;
          {
            ScopedNoticeRecorder notices;
            DesignFoundations(run, 1);
          }
          EXPECT_EQ(run.Foundations[1].PlanSizeX, f.PlanSizeX);
          EXPECT_EQ(run.Foundations[1].FootingHeight, f.FootingHeight);
          // The same base checked where the design put the column holds.
          KMong check = f;
          check.DesignMode = 0;
          ASSERT_TRUE(DesignPadFooting(model, check, tables));
          EXPECT_EQ(check.PadFootingOk, 1);
        }
  EXPECT_GT(cases, 100);
}

// ------------------------------------------------------- lifted base sizing

// The pressure of a base that lifts, against the closed form of a load
// leaning one way (resultant e from the centre, e > B/6): contact over
// 3 (B/2 - e), peak 2 N / (3 L (B/2 - e)); and for a load leaning both ways,
// the plane found meets statics: integrated over a fine grid of the base
// where positive, it gives back N and both moments.
TEST(BaseContactTest, ALiftedBaseCarriesTheLoadOnWhatStaysInContact) {
  const double b = 3.0, l = 2.0, n = 120;
  for (double e : {0.0, 0.4, 0.5, 0.8, 1.2, 1.45}) {
    SCOPED_TRACE(e);
    const BaseContact c = ContactPressure(n, 0, n * e, b, l);
    ASSERT_TRUE(c.Holds);
    if (e <= b / 6) {
      EXPECT_NEAR(c.MaxPressure, n / (b * l) * (1 + 6 * e / b), 1e-9);
      EXPECT_NEAR(c.Share, 1, 1e-12);
    } else {
      EXPECT_NEAR(c.MaxPressure, 2 * n / (3 * l * (b / 2 - e)), 1e-6);
      EXPECT_NEAR(c.Share, 3 * (b / 2 - e) / b, 1e-9);
    }
  }
  EXPECT_FALSE(ContactPressure(n, 0, n * 1.5, b, l).Holds);
  EXPECT_FALSE(ContactPressure(-1, 0, 0, b, l).Holds);
  for (auto [ex, ey] : {std::pair{0.6, 0.5}, {0.9, 0.2}, {1.1, 0.6}, {0.3, 0.75}}) {
    SCOPED_TRACE(testing::Message() << ex << " " << ey);
    const BaseContact c = ContactPressure(n, n * ey, n * ex, b, l);
    ASSERT_TRUE(c.Holds);
    const int cells = 600;
    double sn = 0, sx = 0, sy = 0, area = 0;
    for (int i = 0; i < cells; ++i)
      for (int j = 0; j < cells; ++j) {
        const double x = -b / 2 + (i + 0.5) * b / cells, y = -l / 2 + (j + 0.5) * l / cells;
        const double p = c.P0 + c.Gx * x + c.Gy * y, da = b * l / (cells * cells);
        if (p <= 0) continue;
        sn += p * da, sx += p * x * da, sy += p * y * da, area += da;
      }
    EXPECT_NEAR(sn, n, 2e-3 * n);
    EXPECT_NEAR(sx, n * ex, 2e-3 * n * b);
    EXPECT_NEAR(sy, n * ey, 2e-3 * n * l);
    EXPECT_NEAR(c.Share, area / (b * l), 3e-3);
  }
}

// The smaller soil resistance of the fixture's bearing layer (12 degrees,
// 1.8 T/m3, c 1.5 T/m2) under a base b (along X) by l at depth 1.5, by the
// two formulas the sizing uses.
double Resistance(double b, double l) {
  return std::min(TerzaghiPressure(12, 1.8, 1.5, b, 1.5), StandardResistance(12, 1.8, 1.5, std::min(b, l), 1.5));
}

// A column at the left edge of its pad (offset 0), its eccentric moment
// counted, FZ 60, 100 and 200 T: sized by the pressure with the lifted
// part left out. Worked here for B by 1.2 B at depth 1.5 (block 2.0 T/m3):
// N = FZ + 3.6 B^2, e = FZ (B/2 - 0.2) / N from the centre; with e > B/6
// the contact is 3 (B/2 - e) long, at least half of B, and its peak
// 2 N / (3 x 1.2 B (B/2 - e)) within 1.2 R. The design takes the first
// width (from 1 m by 0.1 m) that meets it, of ordinary size.
TEST_F(EdgeAndLineFoundations, AnEdgeColumnsPadIsSizedWithItsLiftedPartLeftOut) {
  auto holds = [](double fz, double b) {
    const double l = 1.2 * b, n = fz + b * l * 1.5 * 2, e = fz * (b / 2 - 0.2) / n;
    const double r = Resistance(b, l);
    if (n / (b * l) > r) return false;
    if (e <= b / 6) return n / (b * l) * (1 + 6 * e / b) <= 1.2 * r;
    return 3 * (b / 2 - e) >= 0.5 * b - 1e-9 && 2 * n / (3 * l * (b / 2 - e)) <= 1.2 * r;
  };
  for (float fz : {60.0f, 100.0f, 200.0f}) {
    SCOPED_TRACE(fz);
    KMong pad = test::PadFootingData();
    pad.EccentricityKindX = 2;
    pad.EccentricityX = 0;
    pad.EccentricMoments = 1;
    // High enough, with bars to 32 mm, to carry the long cantilever's steel.
    pad.InitialHeight = 1.0f;
    pad.MaxBarDiameter = 32;
    test::SetAllRows(pad, 0, 0, fz, 0, 0);
    Model model = ModelIn(kUnits[0], {pad});
    KMong& f = model.Foundations[1];
    ASSERT_TRUE(DesignPadFooting(model, f, test::BuiltInTables()));
    ASSERT_EQ(f.PadFootingOk, 1) << f.PlanSizeX << " " << f.FootingHeight << " " << PadFootingLift(model, f) << " R "
                                 << f.SoilResistance << " " << f.BearingPressure << " centre " << f.MaxCentrePressure;
    const double b = f.PlanSizeX;
    EXPECT_TRUE(holds(fz, b)) << b;
    EXPECT_FALSE(holds(fz, b - 0.1)) << b;
    EXPECT_LT(b, 7);
  }
}

// Pads at an edge (left, right, down, up) and at a corner, the column's
// eccentric moment counted, FZ 30 to 300 T, in every unit system: each is
// either designed, its base meeting the rule worked here (the contact plane
// checked by statics on a grid, at least half the base in contact, the peak
// within 1.2 R, the mean within R) at the narrowest width that meets it,
// its steel from the contact pressure beyond each face, or its failure is
// told, naming the tie beams it needs.
TEST_F(EdgeAndLineFoundations, SweepEveryEdgeAlignedPadIsTheNarrowestThatStandsOrTold) {
  int designed = 0, told = 0;
  struct Align { int x, y; };
  for (const UnitSystem& u : kUnits)
    for (Align a : {Align{2, 1}, Align{3, 1}, Align{1, 2}, Align{1, 3}, Align{2, 2}, Align{3, 3}})
      for (float fz = 30; fz <= 300; fz += 45) {
        SCOPED_TRACE(testing::Message() << u.name << " " << a.x << " " << a.y << " " << fz);
        KMong pad = test::PadFootingData();
        pad.EccentricityKindX = static_cast<std::uint8_t>(a.x);
        pad.EccentricityKindY = static_cast<std::uint8_t>(a.y);
        pad.EccentricityX = pad.EccentricityY = 0;
        pad.EccentricMoments = 1;
        pad.InitialHeight = 0.8f;
        pad.MaxBarDiameter = 32;
        test::SetAllRows(pad, 0, 0, fz, 0, 0);
        Model model = ModelIn(u, {pad});
        ScopedNoticeRecorder notices;
        DesignFoundations(model, 1);
        const KMong& f = model.Foundations[1];
        const double l = u.l();
        if (f.PadFootingOk != 1) {
          // Told: named in the run's notices, and where its base cannot
          // stand, told that it needs tie beams.
          const bool lifts = !PadFootingLift(model, f).empty();
          bool named = false, tie = false;
          for (const std::string& n : notices.notices) {
            named = named || n.find("Móng 1 (nút 1)") != std::string::npos;
            tie = tie || n.find("Móng cần giằng móng chịu mô men lệch tâm.") != std::string::npos;
          }
          EXPECT_TRUE(named);
          EXPECT_EQ(tie, lifts);
          ++told;
          continue;
        }
        ++designed;
        const double b = f.PlanSizeX / l, w = f.PlanSizeY / l;
        const double n = fz + b * w * 1.5 * 2;
        auto centre = [](int align, double size, double column) {
          return align == 2 ? -(size / 2 - column / 2) : align == 3 ? size / 2 - column / 2 : 0.0;
        };
        // The base is the narrowest that stands: 0.1 m less (Y 1.2 times
        // X, the column again at the edges) lifts more than half of itself
        // or overpresses the soil. Heavy columns at a corner need wide
        // bases; with their steel from the contact pressure they are
        // designed all the same.
        auto stands = [&](double bb) {
          const double ww = 1.2 * bb, nn = fz + bb * ww * 1.5 * 2, r = Resistance(bb, ww);
          const BaseContact cc = ContactPressure(nn, fz * centre(a.y, ww, 0.4), fz * centre(a.x, bb, 0.4), bb, ww);
          return cc.Holds && cc.Share >= 0.5 - 1e-9 && cc.MaxPressure <= 1.2 * r && nn / (bb * ww) <= r;
        };
        if (b > 1.0 + 1e-4) {
          EXPECT_FALSE(stands(b - 0.1)) << b;
        }
        const double ex = centre(a.x, b, 0.4), ey = centre(a.y, w, 0.4);
        const BaseContact c = ContactPressure(n, fz * ey, fz * ex, b, w);
        ASSERT_TRUE(c.Holds);
        const int cells = 200;
        double sn = 0, sx = 0, sy = 0, area = 0;
        for (int i = 0; i < cells; ++i)
          for (int j = 0; j < cells; ++j) {
            const double x = -b / 2 + (i + 0.5) * b / cells, y = -w / 2 + (j + 0.5) * w / cells;
            const double p = c.P0 + c.Gx * x + c.Gy * y, da = b * w / (cells * cells);
            if (p <= 0) continue;
            sn += p * da, sx += p * x * da, sy += p * y * da, area += da;
          }
        EXPECT_NEAR(sn, n, 5e-3 * n);
        EXPECT_NEAR(sx, fz * ex, 5e-3 * n * b);
        EXPECT_NEAR(sy, fz * ey, 5e-3 * n * w);
        const double r = Resistance(b, w);
        EXPECT_GE(area / (b * w), 0.5 - 0.01);
        EXPECT_LE(c.MaxPressure, 1.2 * r * (1 + 1e-4));
        EXPECT_LE(n / (b * w), r * (1 + 1e-4));
        // The steel takes the moment of the contact pressure beyond each
        // face across X (the part of the base that lifts pressing nothing),
        // summed here over the grid's cells beyond it: the column's faces
        // at ex -+ 0.2.
        double beyond_low = 0, beyond_high = 0;
        for (int i = 0; i < cells; ++i)
          for (int j = 0; j < cells; ++j) {
            const double x = -b / 2 + (i + 0.5) * b / cells, y = -w / 2 + (j + 0.5) * w / cells;
            const double p = std::max(0.0, c.P0 + c.Gx * x + c.Gy * y) * b * w / (cells * cells);
            if (x < ex - 0.2) beyond_low += p * (ex - 0.2 - x);
            if (x > ex + 0.2) beyond_high += p * (x - ex - 0.2);
          }
        const double tol = 1e-2 * std::max(beyond_low, beyond_high) + 1e-3 * n * b / cells;
        EXPECT_NEAR(f.MomentsX[1][2] / (u.f() * l), beyond_low, tol);
        EXPECT_NEAR(f.MomentsX[1][3] / (u.f() * l), beyond_high, tol);
      }
  EXPECT_GT(designed, 30);
  EXPECT_GT(told + designed, 100);
}

}  // namespace
}  // namespace zeb
