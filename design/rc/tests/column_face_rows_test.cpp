// A column face the frame drawing lays in two rows: the section sheet draws
// a face's first row 4 cm from it and its second row's bars 6 cm further
// in, so their centroid stands further in than the 4 cm the design took
// the face's steel at. Every column here comes from a model our engine
// analyses, combined, designed by the run under the code chosen, and drawn
// by the frame drawing's data; the judge is a strain analysis written in
// the tests (rc_test::RowsCapacity: a block over 0.9 x, bars elastic to
// their design strength, 0.0035 at the compressed face) of the bars where
// the section sheet draws them, against the same analysis of the steel the
// design asked, on both faces at the design's distance, under the same N.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/materials.h"
#include "design/rc/rc_section.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/drawn_column_stacks.h"
#include "design/rc/tests/engine_column_fixture.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {
namespace {

using engine_column::ColumnCase;
using engine_column::ColumnRun;
using rc_test::BarRowAt;
using rc_test::RowsCapacity;

double BarArea(double dCm) { return std::numbers::pi * dCm * dCm / 4; }

// The main bars of a one-segment stack as the section sheet draws them,
// across the depth D (cm) between the pair of faces that hold them, by
// depth from a face: a first-layer row of n bars, n / 2 on each face 4 cm
// from it; a second-layer row, half its bars on each face 4 + 6 = 10 cm in
// (the sheet's four inner bars, 60 mm in from the corner bars).
std::vector<BarRowAt> DrawnRows(const KCot& stack, double D, int& second) {
  std::vector<BarRowAt> rows;
  second = 0;
  for (std::size_t r = 1; r <= stack.MainBarCount(); ++r) {
    const BarRow& row = stack.MainBars[r];
    const double a = BarArea(row.Diameter) * row.BarCount / 2;  // Diameter in cm
    const double at = row.Layer == 1 ? 4 : 10;
    if (row.Layer != 1) second += static_cast<int>(row.BarCount);
    rows.push_back({at, a});
    rows.push_back({D - at, a});
  }
  return rows;
}

// The strengths of the tests' strain analysis: BS 8110's block 0.45 fcu
// over 0.9 x and bars to 0.87 fy; under TCVN 5574-91 and TCXDVN 356 the
// block Rn over 0.9 x and bars to Ra (fcu = Rn / 0.45, fy = Ra / 0.87),
// with the tables' strengths of 250# (B20) and AII.
struct Strengths {
  double fcu = 0, fy = 0;
};

Strengths StrengthsOf(int code) {
  if (code == kCode5574Bs8110 || code == kCode356Bs8110) return {rc_test::HandFcu(code), rc_test::kHandFy};
  DesignMaterials m;
  const bool is356 = code == kCode356;
  EXPECT_TRUE(LookUpRcMaterials(is356 ? ConcreteStandard::k356 : ConcreteStandard::k5574,
                                is356 ? rc_test::ClassB20AII() : rc_test::Grade250AII(), m));
  return {m.Rn / 0.45, m.Ra / 0.87};
}

struct Drawn {
  bool designed = false, refused = false;
  double asked = 0;   // the largest face any station asked (a total's half), cm2
  double margin = 0;  // the drawn bars' moment over the asked steel's, at N
  int second = 0;     // bars in second rows
  double b = 0, h = 0;
};

// A cantilever column b x h (m) of `length` m under a head force X and Z
// (T; Z up), designed under `code` with bars of `lowest`..`largest` mm at
// covers of `coverCm`, in `unit`, and drawn; the asked steel is judged on
// both faces at that cover.
Drawn DesignAndDraw(double b, double h, double length, double headX, double headZ, int code, const char* unit,
                    const char* lowest = "16", const char* largest = "28", double coverCm = 4) {
  ColumnCase c;
  c.b = b, c.h = h, c.length = length;
  c.segments = 2;
  c.footFixed = c.headFree = true;
  c.headX = headX, c.headZ = headZ;
  c.unit = unit;
  ColumnRun run;
  engine_column::AnalyseAndCombine(c, run);
  Drawn out;
  out.b = b * 100, out.h = h * 100;
  if (!run.ok) return out;
  const bool is356 = code == kCode356 || code == kCode356Bs8110;
  engine_column::Design(run, code, [&](RcFrameForm& f) {
    f.grade = is356 ? 7 : 3;
    f.mainGroup = 2;
    f.stirrupGroup = 1;
    f.minDiameter = lowest;
    f.maxDiameter = largest;
    const std::string u = unit;
    const double perCm = u == "cm" ? 1 : u == "mm" ? 10 : 0.01;
    f.coverA1 = f.coverA2 = std::to_string(coverCm * perCm);
  });
  const Kpt& e = run.model.Elements[1];
  if (!e.RcResults.Written()) return out;
  const bool totals = code == kCode5574Bs8110 || code == kCode356Bs8110;
  for (std::size_t j = 1; j <= e.StationCount; ++j) {
    if (ColumnStationRefused(e, j)) return out;
    const StationDesignResult& d = e.RcResults->StationResults[j];
    out.asked = std::max(out.asked, totals ? d.AsTotal / 2.0 : std::max(d.ColAsA1, d.ColAsA2));
  }
  out.designed = true;
  const auto stacks = frame_test::DrawnStacks(run.model, length * engine_column::PerMetre(unit));
  EXPECT_EQ(stacks.size(), 1u);
  if (stacks.empty()) return out;
  const KCot& stack = stacks.begin()->second;
  if (!StackSteelRefusal(stack).empty()) {
    out.refused = true;
    return out;
  }
  const Strengths s = StrengthsOf(code);
  const double N = -headZ * 1000;  // kG, compression positive
  const double B = out.b, D = out.h;
  const double asked = RowsCapacity(B, D, {{coverCm, out.asked}, {D - coverCm, out.asked}}, N, s.fcu, s.fy);
  const double drawn = RowsCapacity(B, D, DrawnRows(stack, D, out.second), N, s.fcu, s.fy);
  out.margin = asked > 0 ? drawn / asked : 1;
  return out;
}

// 40 x 40, 3 m, fixed at its foot, free at its head under 5.5 T across and
// 72.8 T down: at the foot N = 72.8 T, M = 5.5 x 3 = 16.5 T.m. Code 1, 250#,
// AII, bars of 16 to 25 mm, covers 4 cm: the design asks 11.09 cm2 a face.
// The drawing laid two 20 mm corner bars and two more 6 cm behind them on
// each face (the inner pair recorded as 18 mm, 11.37 cm2, drawn at the
// corner size: 4 x 3.142 = 12.57 cm2, centroid (2 x 4 + 2 x 10) / 4 = 7 cm).
// By the strain analysis (Rn 110, Ra 2800 kG/cm2; block 110 over 0.9 x) at
// N = 72 800 kG, 11.09 cm2 a face at 4 cm carry 18.32 T.m about the middle,
// the drawn bars 17.55: 0.958. Three 22 mm bars in one row (11.40 cm2 at 4
// cm, (40 - 6.6) / 2 - 2.2 = 14.5 cm apart) carry 18.60: 1.015.
TEST(ColumnFaceRows, AFaceDrawnInTwoRowsCarriesWhatTheDesignAskedWhereItsBarsStand) {
  const Drawn d = DesignAndDraw(0.4, 0.4, 3, 5.5, -72.8, kCode5574, "m", "16", "25");
  ASSERT_TRUE(d.designed);
  EXPECT_NEAR(d.asked, 11.09, 0.01);
  ASSERT_FALSE(d.refused);
  EXPECT_NEAR(d.margin, 1.015, 0.002) << d.second << " bars in second rows";  // was 0.958
  EXPECT_EQ(d.second, 0);  // was 4
}

// The same column designed with its bars 3 cm from the faces, as an
// engineer may type the cover: a row drawn 4 cm in stands 1 cm further in
// than the design took it. Code 1, N 72.8 T, M 16.5 T.m, bars 16 to 25 mm,
// in cm: the design asks 10.41 cm2 a face at 3 cm, whose strain analysis
// gives 18.29 T.m at N = 72 800 kG (at 4 cm the same area holds 0.969 of
// it). The drawing laid two 20 mm bars and two more 6 cm behind (12.57 cm2,
// centroid 7 cm): 17.55, 0.960. A first row now counts ((40 - 8) / (40 -
// 6))^2 = 0.886 of its area: four 20 mm bars in one row (12.57 x 0.886 =
// 11.13; three 22 mm, 11.40 x 0.886 = 10.10, fall short), 19.62 T.m: 1.073.
TEST(ColumnFaceRows, AFaceDesignedNearerItsFaceThanItIsDrawnCarriesWhatItAsked) {
  const Drawn d = DesignAndDraw(0.4, 0.4, 3, 5.5, -72.8, kCode5574, "cm", "16", "25", 3);
  ASSERT_TRUE(d.designed);
  EXPECT_NEAR(d.asked, 10.41, 0.01);
  ASSERT_FALSE(d.refused);
  EXPECT_NEAR(d.margin, 1.073, 0.002) << d.second << " bars in second rows";  // was 0.960
  EXPECT_EQ(d.second, 0);                                                     // was 4
}

// Whether any layout of one size within the engineer's range carries the
// asked steel by the strain analysis: one row of 2 to 5 bars on a face b
// wide (clear spacing at least 1.5 diameters between bars 4 cm in from
// the corners' sides), or two or three there and two more 6 cm behind.
bool SomeLayoutCarries(double B, double D, double asked, double N, const Strengths& s, int lowMm, int highMm) {
  const double need = RowsCapacity(B, D, {{4, asked}, {D - 4, asked}}, N, s.fcu, s.fy);
  for (double mm : {10.0, 12.0, 14.0, 16.0, 18.0, 20.0, 22.0, 25.0, 28.0, 30.0, 32.0}) {
    if (mm < lowMm || mm > highMm) continue;
    const double d = mm / 10, a = BarArea(d);
    for (int n = 2; n <= 5; ++n) {
      const double clear = n == 2 ? B - 4 * d : (B - 3 * d) / (n - 1) - d;
      if (clear < 1.5 * d) continue;
      if (RowsCapacity(B, D, {{4, n * a}, {D - 4, n * a}}, N, s.fcu, s.fy) >= need) return true;
    }
    for (int n : {2, 3}) {
      const double clear = n == 2 ? B - 4 * d : (B - 3 * d) / 2 - d;
      if (clear < 1.5 * d) continue;
      if (RowsCapacity(B, D, {{4, n * a}, {10, 2 * a}, {D - 10, 2 * a}, {D - 4, n * a}}, N, s.fcu, s.fy) >= need)
        return true;
    }
  }
  return false;
}

// Sections 30 x 30 to 60 x 100, codes 1, 3, 4 and 5, N from a pull to near
// the squash load, moments of both signs from light to heavy, in m/T, cm/kG
// and mm/kN in turn, bars of 16 to 25 mm (where faces need two rows): every
// column the design accepts is drawn with bars that carry at N what the
// design asked where the design took it, and the drawing refuses only a
// column no layout of the engineer's sizes carries by the strain analysis.
TEST(ColumnFaceRows, SweepEveryDrawnFaceCarriesWhatItsDesignAskedWhereItsBarsStand) {
  struct Size {
    double b, h;  // m
  };
  const Size sizes[] = {{0.3, 0.3}, {0.4, 0.4}, {0.3, 0.6}, {0.6, 0.6}, {0.6, 1.0}};
  const char* const units[] = {"m", "cm", "mm"};
  int designed = 0, drawn = 0, twoRows = 0, refused = 0, overRefused = 0, k = 0;
  double worst = 9;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (const Size& z : sizes)
      for (double n : {-0.05, 0.1, 0.35, 0.7})  // N over b h x 130 kG/cm2 (T), compression positive
        for (double m : {0.06, -0.12, 0.2}) {   // M over b h^2 x 130 kG/cm2 (T.m), both signs
          const double length = 3.0;
          const double N = n * z.b * z.h * 1.3e3;       // T
          const double M = m * z.b * z.h * z.h * 1.3e3;  // T.m
          const char* unit = units[k++ % 3];
          SCOPED_TRACE("code " + std::to_string(code) + " " + std::to_string(z.b) + " x " + std::to_string(z.h) +
                       " N " + std::to_string(N) + " T, M " + std::to_string(M) + " T.m, " + unit);
          const Drawn d = DesignAndDraw(z.b, z.h, length, M / length, -N, code, unit, "16", "25");
          if (!d.designed) continue;
          ++designed;
          if (d.refused) {
            ++refused;
            overRefused += SomeLayoutCarries(d.b, d.h, d.asked, N * 1000, StrengthsOf(code), 16, 25);
            continue;
          }
          ++drawn;
          twoRows += d.second > 0;
          worst = std::min(worst, d.margin);
          EXPECT_GE(d.margin, 1 - 1e-3) << d.asked << " cm2 a face, " << d.second << " bars in second rows";
        }
  // 152 drawn (one of them in two rows), none below 1.0 (on the old choice
  // 65 in two rows, down to 0.89); 63 refused, of which 3 (a 30 x 60
  // section pulled, 2 x 28.08 T.m, and one pressed near its squash load)
  // the strain analysis shows a second row of 25 mm bars carrying, which the
  // drawing's rule, knowing no N, counts short.
  EXPECT_GT(drawn, 100);
  EXPECT_GE(twoRows, 1);
  EXPECT_LE(overRefused, 3);
  std::printf("designed %d, drawn %d (two rows %d), refused %d (%d of them carried), worst %.4f\n", designed,
              drawn, twoRows, refused, overRefused, worst);
}

}  // namespace
}  // namespace zeb
