// A BS 8110 column is designed for its bars as its frame drawings lay
// them: half the total on each face of the pair its plane bends in a plane
// frame; in a space frame on the pair its station states, which the frames
// of both its planes lay alike. Every judge here is a strain analysis written in the test, of
// the bars where the drawing data lays them (count, diameter, face): the
// concrete's block 0.45 fcu over 0.9 x, bars elastic to 0.87 fy (Es 2.0e6
// kG/cm2, 0.0035 at the compressed face), under the standard's moments
// (additional moments of slenderness, the enhanced moment of biaxial
// bending).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "combination/combination_input.h"
#include "core/design_quantities.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/drawn_column_stacks.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {
namespace {

using frame_test::CaseForces;
using frame_test::Frame;
using rc_test::BarRowAt;
using rc_test::PlacedMomentsMargin;
using rc_test::RowsCapacity;
using rc_test::StandardMomentsMarginWith;

// fcu and fy as the engineer works them (rc_test::HandFcu).
using rc_test::HandFcu;
constexpr double kFy = rc_test::kHandFy;

// The main bars of a one-storey stack as the section sheet draws them, on
// the pair of faces bent by the plane of depth `across` (the other side
// `along`), bars at c to their centres: a first-layer row of n bars, n / 2
// on one face and the rest on the other, each face's bars evenly from
// corner to corner (a lone bar at a corner); a second-layer row as four
// bars on the other pair, 6 cm in from the corners. Rows by depth from a
// face, in the plane `across` (bentAcross) or in the plane `along`.
std::vector<BarRowAt> DrawnRows(const KCot& stack, double across, double along, double c, bool bentAcross,
                                double& total) {
  std::vector<BarRowAt> rows;
  total = 0;
  for (std::size_t r = 1; r <= stack.MainBarCount(); ++r) {
    const BarRow& row = stack.MainBars[r];
    const double a = std::numbers::pi * row.Diameter * row.Diameter / 4;
    if (row.Layer == 1) {
      const int n = static_cast<int>(row.BarCount), h = n / 2;
      for (const auto& [count, depth] : {std::pair{h, c}, std::pair{n - h, across - c}})
        for (int j = 0; j < count; ++j) {
          const double at = count > 1 ? c + (along - 2 * c) * j / (count - 1) : c;
          rows.push_back({bentAcross ? depth : at, a});
        }
      total += n * a;
    } else {
      for (double x : {c + 6, across - c - 6})
        for (double y : {c, along - c}) rows.push_back({bentAcross ? x : y, a});
      total += 4 * a;
    }
  }
  return rows;
}

// How far the drawn bars carry the standard's moments with the face bars
// on the pair Mh bends (mhPair) or on the pair Mb bends.
double DrawnMargin(const KCot& stack, double b, double h, double c, double le, double N, double Mb, double Mh,
                   double fcu, bool mhPair) {
  // The pair Mh bends lies across h: its plane of bending is h deep.
  const double across = mhPair ? h : b, along = mhPair ? b : h;
  double total = 0;
  const std::vector<BarRowAt> inAcross = DrawnRows(stack, across, along, c, true, total);
  const std::vector<BarRowAt> inAlong = DrawnRows(stack, across, along, c, false, total);
  // capB: the plane of b (depth b, width h).
  const auto capB = [&] { return RowsCapacity(h, b, mhPair ? inAlong : inAcross, N, fcu, kFy); };
  const auto capH = [&] { return RowsCapacity(b, h, mhPair ? inAcross : inAlong, N, fcu, kFy); };
  return StandardMomentsMarginWith(b, h, c, le, N, Mb, Mh, total, fcu, kFy, capB, capH);
}

struct Column {
  double b, h, c, L, factor;  // cm; the effective-length factor
  double N, Mb, Mh;           // kG (compression positive), kG.cm
};

struct Designed {
  bool refused = false;
  double total = 0;  // the largest station's, cm2
  bool onM33 = true;  // the pair its first station states: that M33 (Mh) bends, or M22's
  KCot stack;
};

// The columns through a space model's combination, the code chosen from
// code 1 through the Standards menu, the design run and the frame drawing's
// data, in the units given.
std::vector<Designed> DesignAndDraw(const std::vector<Column>& columns, int code, int length, int force) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Frame frame(length, force, kProblemSpace, kCode5574, "drawn");
  std::vector<std::vector<CaseForces>> forces;
  for (const Column& k : columns) {
    Kpt& e = frame.Add(kMemberColumn, Frame::Rect(k.b, k.h), k.L, {{}, {}, {}});
    e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(k.c));
    e.LengthFactorX = static_cast<float>(k.factor);
    e.Selected = 1;
    const ForceRow row{0, float(k.Mh), float(-k.N), 0, float(k.Mb), 0};
    forces.push_back({CaseForces{row, row, row}});
  }
  ChooseDesignCode(frame.model, code, frame_test::kFrameTables, {});
  EXPECT_TRUE(frame_test::CombineSpaceColumns(frame, forces));
  EXPECT_TRUE(DesignConcreteFrameMembers(frame.model));
  std::vector<Designed> out(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Kpt& e = frame.model.Elements[i + 1];
    out[i].onM33 = e.RcResults->StationResults[1].ColAsA1 > 0;
    for (std::size_t j : {1u, 2u, 3u}) {
      out[i].refused = out[i].refused || ColumnStationRefused(e, j);
      out[i].total = std::max(out[i].total, double(e.RcResults->StationResults[j].AsTotal));
    }
  }
  // Every column stands as tall as the first, as the drawing's frame needs.
  const auto stacks = frame_test::DrawnStacks(frame.model, frame.L(columns.front().L));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const auto at = stacks.find(frame.model.Elements[i + 1].Number);
    EXPECT_NE(at, stacks.end()) << i;
    if (at != stacks.end()) out[i].stack = at->second;
  }
  return out;
}

// 40 x 40, 6 m, N 30 T, M33 20 T.m. Additional moment (le/h)^2/2000 K h =
// (600/40)^2/2000 x 40 = 4.5 cm at K 1, about 1.35 T.m at 30 T: 21.35 T.m.
// 50 x 50, le 9 m, N 100 T, M22 = M33 = 20 T.m. The largest ratio is 3 % of
// 40 x (40 - 4) = 43.20 cm2 and of 50 x 46 = 69.00 cm2. Both were refused,
// held besides to twelve bars round the perimeter and to the face bars on
// the pair the moment does not bend, which no drawing lays. The station
// states the pair its bars lie on and every frame lays that pair: half the
// total on each face Mh bends carries the first with some 41.5 cm2, half
// on each face Mb bends (the main direction at equal stresses, beta d/d2 of
// M33 added) the second with some 67.7 cm2, by the strain analysis written
// here, and the design takes no more than that and a ratio step.
TEST(Bs8110DrawnBars, AColumnItsStatedBarsCarryWithinTheLargestRatioIsDesigned) {
  const std::vector<Column> columns = {{40, 40, 4, 600, 1, 30000, 0, 20e5}, {50, 50, 4, 900, 1, 100000, 20e5, 20e5}};
  for (int code : {kCode356Bs8110, kCode5574Bs8110}) {
    SCOPED_TRACE("code " + std::to_string(code));
    const double fcu = HandFcu(code);
    const std::vector<Designed> d = DesignAndDraw(columns, code, kLengthM, kForceT);
    for (std::size_t i = 0; i < d.size(); ++i) {
      const Column& k = columns[i];
      const double most = 0.03 * std::min(k.h * (k.b - k.c), k.b * (k.h - k.c));
      bool mhPair = true;
      const double need = rc_test::PairNeed(k.b, k.h, k.c, k.factor * k.L, k.N, k.Mb, k.Mh, fcu, kFy, 30, most, mhPair, 0.05);
      ASSERT_GT(need, 0) << i;
      EXPECT_EQ(mhPair, i == 0) << i;
      // Was refused.
      EXPECT_FALSE(d[i].refused) << i << " " << d[i].total;
      EXPECT_EQ(d[i].onM33, mhPair) << i;
      EXPECT_GE(rc_test::PairMomentsMargin(k.b, k.h, k.c, k.factor * k.L, k.N, k.Mb, k.Mh, d[i].total, fcu, kFy,
                                           d[i].onM33),
                1 - 1e-3)
          << i;
      EXPECT_LE(d[i].total, need + 0.001 * (k.b - k.c) * (k.h - k.c) + 0.05) << i;
    }
    // The first drawn along the frame XZ, its face bars across it.
    EXPECT_TRUE(StackSteelRefusal(d[0].stack).empty());
    EXPECT_GE(DrawnMargin(d[0].stack, 40, 40, 4, 600, 30000, 0, 20e5, fcu, true), 1 - 1e-3);
  }
}

// Columns 30 x 30 to 60 x 100, standing and turned, 3.9 m with factors 1
// and 1.5, bent about either axis or both (moments of both signs), N from
// light to near the squash load, codes 3 and 5 chosen through the Standards
// menu, in m/T, cm/kG and mm/kN: every column the design accepts is drawn,
// and its drawn bars carry its forces by the strain analysis with the face
// bars on the pair its station states (the frame XZ's sheet judged where
// that pair is the one it cuts across); every column it refuses is one
// neither pair carries within the largest ratio, and the drawing refuses it.
TEST(Bs8110DrawnBars, SweepEveryDrawnColumnCarriesItsForcesWithItsFaceBarsOnTheStatedPair) {
  struct Size {
    double b, h;
  };
  const Size sizes[] = {{30, 30}, {40, 60}, {60, 40}, {45, 45}, {60, 100}, {100, 60}};
  std::vector<Column> fullTable;
  for (const Size& s : sizes)
    for (double factor : {1.0, 1.5})
      for (int axes : {0, 1, 2})
        for (double n : {0.05, 0.25, 0.5, 0.8})
          for (double e : {0.1, 0.5})
            for (auto [sb, sh] : {std::pair{1.0, 1.0}, {-1.0, 1.0}}) {
              const double N = n * s.b * s.h * 162.5;
              const double Mb = axes == 1 ? 0 : sb * N * e * s.b * (axes == 2 ? 0.5 : 1);
              const double Mh = axes == 0 ? 0 : sh * N * e * s.h;
              fullTable.push_back({s.b, s.h, 4, 390, factor, N, Mb, Mh});
            }
  const auto& units = rc_test::kSweepUnits;
  int drawn = 0, refused = 0, unplaced = 0, run = 0;
  for (int code : {kCode5574Bs8110, kCode356Bs8110}) {
    const double fcu = HandFcu(code);
    for (const auto& u : units) {
      // Every fifth row, from a different first row for each code and unit:
      // 5 shares no factor with any dimension's count, so each run still
      // holds every size, factor, axis, load, eccentricity and sign.
      const std::vector<Column> table = rc_test::EveryNth(fullTable, 5, run++);
      const std::vector<Designed> d = DesignAndDraw(table, code, u.length, u.force);
      for (std::size_t i = 0; i < table.size(); ++i) {
        const Column& k = table[i];
        const std::string where = std::to_string(int(k.b)) + "x" + std::to_string(int(k.h)) + " factor " +
                                  std::to_string(k.factor) + " N " + std::to_string(k.N) + " Mb " +
                                  std::to_string(k.Mb) + " Mh " + std::to_string(k.Mh) + " code " +
                                  std::to_string(code) + " " + u.name;
        const double le = k.factor * k.L;
        const ColumnSegment& seg = d[i].stack.Segments[1];
        if (d[i].refused) {
          ++refused;
          const double most = 0.03 * std::min(k.h * (k.b - k.c), k.b * (k.h - k.c));
          EXPECT_LT(std::max(rc_test::PairMomentsMargin(k.b, k.h, k.c, le, k.N, k.Mb, k.Mh, most, fcu, kFy, true),
                             rc_test::PairMomentsMargin(k.b, k.h, k.c, le, k.N, k.Mb, k.Mh, most, fcu, kFy, false)),
                    1 + 1e-2)
              << "refused though the largest ratio carries: " << where;
          EXPECT_NE(seg.RefusedElement, 0u) << where;
          continue;
        }
        EXPECT_EQ(seg.RefusedElement, 0u) << where;
        // A total no layout of the engineer's diameters carries is not drawn.
        if (!StackSteelRefusal(d[i].stack).empty()) {
          ++unplaced;
          continue;
        }
        ++drawn;
        ASSERT_GT(d[i].stack.MainBarCount(), 0u) << where;
        // The total carries with its bars on the pair the station states;
        // on the pair M33 bends the frame XZ draws them across it.
        EXPECT_GE(rc_test::PairMomentsMargin(k.b, k.h, k.c, le, k.N, k.Mb, k.Mh, d[i].total, fcu, kFy, d[i].onM33),
                  1 - 1e-3)
            << where;
        if (d[i].onM33)
          EXPECT_GE(DrawnMargin(d[i].stack, k.b, k.h, k.c, le, k.N, k.Mb, k.Mh, fcu, true), 1 - 1e-3) << where;
      }
    }
  }
  EXPECT_GT(drawn, 300);
  std::printf("%d drawn, %d refused, %d not placed by the chosen diameters\n", drawn, refused, unplaced);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// How far the drawn bars of a member pulled by T (kG) carry each of its
// moments alone, the face bars on the pair Mh bends (mhPair) or on the
// other: the smaller of each bent plane's capacity under the pull over its
// moment, by the same strain analysis (block 0.45 fcu over 0.9 x, bars to
// 0.87 fy). Each plane alone is what the bars must carry at the least; a
// section falling short of one moment alone falls short of both at once.
double DrawnTensionMargin(const KCot& stack, double b, double h, double c, double T, double Mb, double Mh, double fcu,
                          bool mhPair) {
  const double across = mhPair ? h : b, along = mhPair ? b : h;
  double total = 0;
  const std::vector<BarRowAt> inAcross = DrawnRows(stack, across, along, c, true, total);
  const std::vector<BarRowAt> inAlong = DrawnRows(stack, across, along, c, false, total);
  double least = HUGE_VAL;
  if (Mb != 0) least = std::min(least, RowsCapacity(h, b, mhPair ? inAlong : inAcross, -T, fcu, kFy) / std::fabs(Mb));
  if (Mh != 0) least = std::min(least, RowsCapacity(b, h, mhPair ? inAcross : inAlong, -T, fcu, kFy) / std::fabs(Mh));
  if (Mb == 0 && Mh == 0) least = 0.87 * kFy * total / T;
  return least;
}

// A member pulled by its axial force and bent: the tension routine designs
// the face in tension and the other face apart (40 x 40, cover 4, pull 5 T,
// Mh 15 T.m: the tension face needs about M/(0.87 fy 0.9 d) + T/2/(0.87 fy)
// = 15e5 / (2610 x 32.4) + 0.96 = 18.7 cm2, the other face its minimum),
// the result keeps their sum, and the drawing lays half of that sum on each
// face: about 10 cm2 at the tension face, some 0.55 of the moment. Held by
// the strain analysis of the drawn bars under the pull, in plane and space
// models, bent about either axis or both, pulled or not at all.
TEST(Bs8110DrawnBars, AMemberInTensionIsDrawnWithBarsThatCarryItsPullAndMoments) {
  const std::vector<Column> columns = {
      {40, 40, 4, 390, 1, -5000, 0, 15e5},   {40, 40, 4, 390, 1, -5000, 15e5, 0},
      {40, 60, 4, 390, 1, -20000, 0, -20e5}, {60, 40, 4, 390, 1, -20000, 0, 20e5},
      {40, 40, 4, 390, 1, 0, 0, 12e5},       {50, 50, 4, 390, 1, -10000, 8e5, 10e5},
      {30, 30, 4, 390, 1, -30000, 0, 0},     {40, 40, 4, 390, 1, -40000, 2e5, -3e5}};
  int drawn = 0, refused = 0;
  for (int code : {kCode356Bs8110, kCode5574Bs8110}) {
    const double fcu = HandFcu(code);
    const std::vector<Designed> d = DesignAndDraw(columns, code, kLengthM, kForceT);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const Column& k = columns[i];
      const std::string where = std::to_string(i) + " code " + std::to_string(code);
      if (d[i].refused) {
        // Refused only where the largest ratio, all on the faces of the
        // pair one moment does not bend (spread along that moment's depth,
        // as the other plane's frame may draw them), falls short of that
        // moment alone under the pull.
        const double most = 0.03 * std::min(k.h * (k.b - k.c), k.b * (k.h - k.c));
        double least = HUGE_VAL;
        if (k.Mh != 0) least = RowsCapacity(k.b, k.h, rc_test::SharedRows(k.h, k.c, most, 0), k.N, fcu, kFy) / std::fabs(k.Mh);
        if (k.Mb != 0)
          least = std::min(least, RowsCapacity(k.h, k.b, rc_test::SharedRows(k.b, k.c, most, 0), k.N, fcu, kFy) /
                                      std::fabs(k.Mb));
        EXPECT_LT(least, 1) << "refused though the largest ratio carries: " << where;
        EXPECT_NE(d[i].stack.Segments[1].RefusedElement, 0u) << where;
        ++refused;
        continue;
      }
      ASSERT_TRUE(StackSteelRefusal(d[i].stack).empty()) << where;
      ++drawn;
      for (bool mhPair : {true, false})
        EXPECT_GE(DrawnTensionMargin(d[i].stack, k.b, k.h, k.c, -k.N, k.Mb, k.Mh, fcu, mhPair), 1 - 1e-3)
            << (mhPair ? "face bars on the pair Mh bends: " : "on the pair Mb bends: ") << where << " total "
            << d[i].total;
    }
  }
  // Was 16 drawn at 0.43-0.92 of a moment; now the heavily bent 40 x 40 and
  // 60 x 40 refused (3 % of 40 x 36 = 43.2 cm2 spread along the depth carry
  // about 2610 x 21.6 x 16 = 9.0 T.m of 15), the rest drawn and carrying.
  EXPECT_EQ(drawn + refused, 16);
  EXPECT_GE(drawn, 10);
}

}  // namespace
}  // namespace zeb
