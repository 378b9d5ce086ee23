// A space column under codes 1 and 4, from a model our engine analyses,
// combined, designed by the run and drawn by Drawings > Frame: the bars its
// segment is drawn with carry every station's N with both moments at once,
// each plane's moment grown by that plane's eta and one plane at a time
// taken at the eccentricity each plane's own design takes under both
// standards, e0 = e1 + ea, ea = h/25, at least 2 cm, h the depth in that
// plane (TCXDVN 356:2005 would let a statically indeterminate frame take
// the larger of e1 and ea alone: the check is held to the design's own
// eccentricity, never below what a plane was designed for). The
// judge is the fibre strain analysis of drawn_column_judge.h and eta worked
// by the standard's formula in column_check_by_hand.h.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/materials.h"
#include "design/rc/rc_section.h"
#include "design/rc/tests/column_check_by_hand.h"
#include "design/rc/tests/drawn_column_judge.h"
#include "design/rc/tests/drawn_column_stacks.h"
#include "design/rc/tests/engine_column_fixture.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {
namespace {

using engine_column::ColumnCase;
using engine_column::ColumnRun;
using frame_test::Judge;

// A column pinned at both ends (free to turn about both axes), b across x
// h (m; h along X, bent by M33), `length` m, N (T) on its head and two
// loads at mid-height that bend it there by m33 and m22 (T.m: P L / 4).
struct Column {
  int code = kCode5574;
  double b = 0.3, h = 0.3, length = 4.5;
  double n = 49.5, m33 = 0, m22 = 0;
  const char* unit = "m";
  const char* largest = "18";
  float steelFactor = 1;  // the column steel factor typed in Drawings > Frame
  // Where m33 and m22 are largest (a share of the length from the foot).
  double at33 = 0.5, at22 = 0.5;
  double cover = 4;  // cm, typed in the column's unit as an engineer types it ("3.3" in cm)
};

// A number as an engineer types it: no trailing zeros.
std::string Typed(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

struct Outcome {
  bool designed = false, drawn = false;
  std::string why;
  double least = 1e9;  // the least ratio of the judge over every station's rows
  int bars = 0;
  double steel = 0;  // cm2 drawn
};

// The eccentricity (cm) one plane is designed for: e1 + max(h/25, 2 cm).
double PlaneE0(double n, double m, double hCm) { return std::fabs(m) / n + std::max(hCm / 25, 2.0); }

// The moment (kG.cm) one plane is designed for: eta N e0.
double PlaneMoment(double eta, double n, double m, double hCm) { return eta * n * PlaneE0(n, m, hCm); }

Outcome DesignDrawAndJudge(const Column& k) {
  Outcome out;
  ColumnCase c;
  c.space = true;
  c.b = k.b, c.h = k.h, c.length = k.length;
  c.segments = 4;
  c.headZ = -k.n;
  // A load P at a from the foot bends a pinned column P a (L - a) / L there.
  c.midX = k.m33 / (k.at33 * (1 - k.at33) * k.length);
  c.midY = k.m22 / (k.at22 * (1 - k.at22) * k.length);
  c.atX = k.at33, c.atY = k.at22;
  c.unit = k.unit;
  ColumnRun run;
  engine_column::AnalyseAndCombine(c, run);
  if (!run.ok) return out;
  const double perCm = engine_column::PerMetre(k.unit) / 100;  // units in a cm
  const bool is356 = k.code == kCode356;
  engine_column::Design(run, k.code, [&](RcFrameForm& f) {
    f.grade = is356 ? 7 : 3;  // B20, 250#
    f.mainGroup = 2;          // AII
    f.stirrupGroup = 1;
    f.minDiameter = "12";
    f.maxDiameter = k.largest;
    f.lengthFactor = "1";
    f.coverA1 = f.coverA2 = Typed(k.cover * perCm);
  });
  const Kpt& e = run.model.Elements[1];
  if (!e.RcResults.Written()) return out;
  for (std::size_t j = 1; j <= e.StationCount; ++j)
    if (ColumnStationRefusedInItsPlanes(e, j, true)) return out;
  out.designed = true;
  const Kpt element = e;  // its rows, before the drawing renumbers the joints
  const auto stacks = frame_test::DrawnStacks(run.model, k.length * engine_column::PerMetre(k.unit), nullptr,
                                              k.steelFactor);
  out.why = FrameSectionRefusal(run.model);
  if (!out.why.empty()) return out;
  Judge judge;
  if (!frame_test::DrawnBars(FrameDrawingDataText(run.model), 1, judge)) return out;
  out.drawn = true;
  DesignMaterials m;
  EXPECT_TRUE(LookUpRcMaterials(is356 ? ConcreteStandard::k356 : ConcreteStandard::k5574,
                                is356 ? rc_test::ClassB20AII() : rc_test::Grade250AII(), m));
  judge.rb = m.Rn, judge.rs = m.Ra, judge.es = m.Ea;
  out.bars = static_cast<int>(judge.bars.size());

  // Each plane's two faces: the bars within 10 cm of them (a second row
  // stands 6 cm behind the first, 4 cm in).
  double along = 0, across = 0;
  for (const frame_test::Bar& bar : judge.bars) {
    out.steel += bar.a;
    if (std::fabs(bar.x) >= judge.bx / 2 - 10.1) along += bar.a;
    if (std::fabs(bar.y) >= judge.hy / 2 - 10.1) across += bar.a;
  }
  const double B = k.b * 100, H = k.h * 100, l0 = k.length * 100;
  const double toKg = 1000, toKgCm = 1000 / perCm;  // T, T.<unit>
  std::vector<std::array<double, 3>> judged;  // rows already judged: many combinations repeat a row
  for (std::size_t j = 1; j <= element.StationCount; ++j) {
    const ForceRow longTerm = j < element.LongTermForces.size() ? element.LongTermForces[j] : ForceRow{};
    for (std::size_t r = 1; r < element.CombinedForces[j].size(); ++r) {
      const ForceRow& q = element.CombinedForces[j][r];
      const double n = -q[kN] * toKg, m33 = q[kM33] * toKgCm, m22 = q[kM22] * toKgCm;
      if (n <= 0) continue;
      const std::array<double, 3> key{n, std::fabs(m33), std::fabs(m22)};
      if (std::find(judged.begin(), judged.end(), key) != judged.end()) continue;
      judged.push_back(key);
      const double nl = -longTerm[kN] * toKg;
      const double ml33 = longTerm[kM33] * toKgCm, ml22 = longTerm[kM22] * toKgCm;
      // M33 bends the depth H (along X, the frame), M22 the width B.
      const double eta33 = rc_test::EtaByHand(is356, m, B, H, l0, k.cover, k.cover, along / (B * H), nl, ml33, n, m33, PlaneE0(n, m33, H));
      const double eta22 = rc_test::EtaByHand(is356, m, H, B, l0, k.cover, k.cover, across / (B * H), nl, ml22, n, m22, PlaneE0(n, m22, B));
      if (eta33 == 0 || eta22 == 0) {
        out.least = 0;
        continue;
      }
      const double first = judge.Ratio(n, PlaneMoment(eta33, n, m33, H), eta22 * std::fabs(m22));
      const double second = judge.Ratio(n, eta33 * std::fabs(m33), PlaneMoment(eta22, n, m22, B));
      out.least = std::min({out.least, first, second});
    }
  }
  return out;
}

// 30 x 50 (h 50 along the M33 plane), 4.5 m pinned at both ends, N 49.5
// T, M33 5.94 and M22 4.95 T.m at mid-height, code 1 (250#: Rn 110, AII:
// Ra 2800 kG/cm2), bars 12 to 18 mm. In the M33 plane e1 = 5.94 / 49.5 =
// 12 cm, ea = max(50 / 25, 2) = 2 cm: e0 = 14 cm; in the M22 plane e1 = 10
// cm, ea = max(30 / 25, 2) = 2 cm: e0 = 12 cm. The both-moments check took
// eta33 M33 and eta22 M22 alone and raised the faces until that just held:
// ten 12 mm bars (11.31 cm2) carried 0.915 of eta33 N e0 (49.5 T x 0.14 m
// = 6.93 T.m before eta) with eta22 M22 by the judge. Now 15.39 cm2 (ten 14 mm bars),
// 1.047. Under code 4 (B20: Rn 115, Ra 2800) each plane's own design takes
// the same e0 = 14 and 12 cm, but the check took the larger of e1 and ea
// alone (12 and 10 cm) and kept ten 12 mm bars (11.31 cm2): 0.934 at the
// design's own eccentricity. Now ten 14 mm bars, 15.39 cm2, 1.067.
// The 30 x 30 column 9 m long (l0/h 30), N 49.5 T with 1.485 T.m about each
// axis: each plane's own design already asks sixteen 16 mm bars (32.17
// cm2), which carry 1.38 (code 1) and 2.17 (code 4): no more is laid.
TEST(SpaceColumnEccentricity, TheDrawnBarsCarryEachPlaneAtItsStandardEccentricity) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  for (int code : {kCode5574, kCode356}) {
    for (const Column& k : {Column{code, 0.3, 0.5, 4.5, 49.5, 5.94, 4.95}, Column{code, 0.3, 0.3, 9, 49.5, 1.485, 1.485}}) {
      SCOPED_TRACE("code " + std::to_string(code) + " " + std::to_string(k.b) + " x " + std::to_string(k.h) +
                   " L " + std::to_string(k.length));
      const Outcome o = DesignDrawAndJudge(k);
      ASSERT_TRUE(o.designed);
      ASSERT_TRUE(o.drawn) << o.why;
      // The steel laid: the first column was 11.31 cm2 under both codes.
      EXPECT_NEAR(o.steel, k.h == 0.5 ? 15.39 : 32.17, 0.01);
      std::printf("code %d %gx%g L %g: %d bars, %.2f cm2, least %.3f\n", code, k.b * 100, k.h * 100, k.length,
                  o.bars, o.steel, o.least);
      EXPECT_GE(o.least, 0.995);
    }
  }
}

// A 40 x 40 column, 3 m pinned at both ends, N 48.24 T with 9.9 T.m about
// each axis at mid-height, code 4 (B20, AII), bars 12 to 25 mm. Each
// plane's own design takes e0 = 9.9 / 48.24 = 20.5 cm + max(40 / 25, 2) =
// 22.5 cm; the both-moments check took 20.5 cm alone and kept eight 20 mm
// bars (25.13 cm2: three a face), 0.979 by the judge at 22.5 cm. Now six
// 25 mm bars (29.45 cm2), three on each face M33 bends, at factors 1 and
// 1.1. A column steel factor of 1.2 typed in Drawings > Frame asks 1.2
// times each face; the frame drawing laid the lightest bars that hold
// that, four 25 mm corners (19.63 cm2), which carried 0.912 of the pair.
// The drawn bars are judged against every station's rows and raised until
// they carry: ten 20 mm bars (31.42 cm2).
TEST(SpaceColumnEccentricity, AColumnSteelFactorNeverDrawsBarsCarryingLess) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const struct {
    float factor;
    int bars;
    double steel;
  } cases[] = {{1.0f, 6, 29.45}, {1.1f, 6, 29.45}, {1.2f, 10, 31.42}};  // were 8, 8 and 16 bars
  for (const auto& c : cases) {
    SCOPED_TRACE("steel factor " + std::to_string(c.factor));
    const Outcome o = DesignDrawAndJudge(Column{kCode356, 0.4, 0.4, 3, 48.24, 9.9, 9.9, "m", "25", c.factor});
    ASSERT_TRUE(o.designed);
    ASSERT_TRUE(o.drawn) << o.why;
    EXPECT_EQ(o.bars, c.bars);
    EXPECT_NEAR(o.steel, c.steel, 0.01);
    std::printf("factor %.1f: %d bars, %.2f cm2, least %.3f\n", c.factor, o.bars, o.steel, o.least);
    EXPECT_GE(o.least, 0.995);  // was 0.979 at 1 and 1.1
  }
}

// Sections 25 x 25 to 60 x 100, each way round, 3 to 9 m, codes 1 and 4,
// both moments of both signs from light to heavy, N from light to near the
// squash load, in m, cm and mm, covers of 4 cm or 3.3 cm (typed "0.033",
// "3.3" or "33" in the column's unit), bars to 18 or 25 mm (a sample of the
// combinations, every twenty-ninth): every column the run designs and the frame
// draws carries every station's rows, each plane at its standard
// eccentricity; the ordinary ones (N to half of Rn b h, moments to 5 % of Rn
// b h^2) are all designed and drawn.
TEST(SpaceColumnEccentricity, EveryDrawnColumnCarriesEachPlaneAtItsStandardEccentricity) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const std::pair<double, double> sizes[] = {{0.25, 0.25}, {0.3, 0.5}, {0.5, 0.3}, {0.4, 0.4}, {0.6, 1.0}, {1.0, 0.6}};
  const char* units[] = {"m", "cm", "mm"};
  int index = 0, designed = 0, drawn = 0, ordinaryShort = 0;
  double least = 1e9;
  for (int code : {kCode5574, kCode356})
    for (const auto& [b, h] : sizes)
      for (double length : {3.0, 4.5, 9.0})
        for (double nu : {0.1, 0.3, 0.5, 0.8})
          for (double mu : {0.02, 0.05, 0.1})
            for (const auto& [s33, s22] : {std::pair{1.0, 1.0}, {-1.0, 1.0}, {1.0, -1.0}, {1.0, 0.3}}) {
              if (index++ % 29 != 0) continue;
              const double rn = code == kCode356 ? 117 : 110;  // kG/cm2, B20 and 250#
              const double B = b * 100, H = h * 100;
              Column k;
              k.code = code, k.b = b, k.h = h, k.length = length;
              k.n = nu * rn * B * H / 1000;
              k.m33 = s33 * mu * rn * B * H * H / 1e5;
              k.m22 = s22 * mu * rn * H * B * B / 1e5;
              k.unit = units[index % 3];
              k.largest = index % 2 ? "25" : "18";
              k.steelFactor = 1 + 0.1f * static_cast<float>(index % 4);
              if (index % 5 < 3) k.at33 = 0.25, k.at22 = 0.75;  // the faces' largest needs at two stations
              if (index / 3 % 2 == 0) k.cover = 3.3;  // typed "0.033", "3.3" or "33"
              const bool ordinary = nu <= 0.5 && mu <= 0.05 && length / std::min(b, h) <= 15;
              SCOPED_TRACE("code " + std::to_string(code) + " " + std::to_string(B) + " x " + std::to_string(H) +
                           " L " + std::to_string(length) + " N " + std::to_string(k.n) + " M33 " +
                           std::to_string(k.m33) + " M22 " + std::to_string(k.m22) + " " + k.unit +
                           " steel factor " + std::to_string(k.steelFactor) + " cover " + std::to_string(k.cover));
              const Outcome o = DesignDrawAndJudge(k);
              if (!o.designed || !o.drawn) {
                if (ordinary) ++ordinaryShort;
                EXPECT_FALSE(ordinary && k.largest[0] == '2') << "an ordinary column refused: " << o.why;
                continue;
              }
              ++designed, ++drawn;
              least = std::min(least, o.least);
              EXPECT_GE(o.least, 0.995);
            }
  std::printf("%d designed and drawn, the least carrying %.3f; %d ordinary ones not drawn\n", drawn, least,
              ordinaryShort);
  EXPECT_GT(drawn, 40);
}

}  // namespace
}  // namespace zeb
