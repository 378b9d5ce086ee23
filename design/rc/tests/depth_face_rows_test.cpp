// The faces along the frame of a space column designed by faces in both
// planes: their corner bars and the bars between them stand 4 cm (and a
// second row 10 cm) in from the face, where the design took the steel of
// its other plane at its cover. Designed by the run, drawn by the frame
// drawing's data, and judged by the strain analysis of the tests
// (rc_test::RowsCapacity) of the bars where the section sheet draws them
// against the same analysis of the asked steel where the design took it,
// under the same N.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "combination/combination_input.h"
#include "core/design_quantities.h"
#include "core/materials.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/rc_section.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/drawn_column_stacks.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/rc_test_support.h"
#include "design/rc/tests/space_column_combination.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {
namespace {

using frame_test::CaseForces;
using frame_test::Frame;
using rc_test::BarRowAt;
using rc_test::RowsCapacity;

double BarArea(double dCm) { return std::numbers::pi * dCm * dCm / 4; }

struct Judged {
  bool designed = false, refused = false;
  double asked = 0;   // the larger face of the plane the faces along the frame bend, cm2
  double margin = 0;  // their drawn bars' moment over the asked steel's, at N
  std::string why;
};

// A square column `s` cm, 390 cm, at 0 degrees in a frame along X, under
// N (kG, compression positive) with M33 and M22 (kG.cm), bars of one size
// `index` only, covers 3 cm, code 1, in the length unit given.
Judged DesignDrawJudge(double s, double N, double m33, double m22, int lo, int hi, int lengthUnit, int forceUnit) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Frame frame(lengthUnit, forceUnit, kProblemSpace, kCode5574, "faces");
  Kpt& e = frame.Add(kMemberColumn, Frame::Rect(s, s), 390, {{}, {}, {}});
  e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(3));
  e.MinBarIndex = static_cast<std::uint8_t>(lo);
  e.MaxBarIndex = static_cast<std::uint8_t>(hi);
  e.Selected = 1;
  const ForceRow row{0, float(frame.M(m33)), float(frame.F(-N)), 0, float(frame.M(m22)), 0};
  ChooseDesignCode(frame.model, kCode5574, frame_test::kFrameTables, {});
  Judged j;
  if (!frame_test::CombineSpaceColumns(frame, {{CaseForces{row, row, row}}})) return j;
  if (!DesignConcreteFrameMembers(frame.model)) return j;
  const Kpt& d = frame.model.Elements[1];
  for (std::size_t st = 1; st <= d.StationCount; ++st) {
    if (ColumnStationRefusedInItsPlanes(d, st, true)) return j;
    const StationDesignResult& b = d.RcResults->StationResults2[st];
    j.asked = std::max({j.asked, double(b.ColAsA1), double(b.ColAsA2)});
  }
  j.designed = true;
  const auto stacks = frame_test::DrawnStacks(frame.model, frame.L(390));
  EXPECT_EQ(stacks.size(), 1u);
  if (stacks.empty()) return j;
  const KCot& stack = stacks.begin()->second;
  j.why = StackSteelRefusal(stack);
  if (!j.why.empty()) {
    j.refused = true;
    return j;
  }
  // Each face along the frame: its two corner bars (the first layer's end
  // bars) and half of each layer 4 row 4 cm in, half of each layer 5 row
  // 10 cm in, every one of the corner size. Diameters in cm.
  double corner = 0, first = 0, second = 0;
  for (std::size_t r = 1; r <= stack.MainBarCount(); ++r) {
    const BarRow& b = stack.MainBars[r];
    if (b.Layer == 1) corner = b.Diameter;
  }
  for (std::size_t r = 1; r <= stack.MainBarCount(); ++r) {
    const BarRow& b = stack.MainBars[r];
    if (b.Layer == kAlongFrameFaceLayer) first += b.BarCount / 2 * BarArea(corner);
    if (b.Layer == kAlongFrameInnerLayer) second += b.BarCount / 2 * BarArea(corner);
  }
  first += 2 * BarArea(corner);
  DesignMaterials m;
  EXPECT_TRUE(LookUpRcMaterials(ConcreteStandard::k5574, rc_test::Grade250AII(), m));
  const double fcu = m.Rn / 0.45, fy = m.Ra / 0.87;
  std::vector<BarRowAt> drawn = {{4, first}, {s - 4, first}};
  if (second > 0) drawn.insert(drawn.end(), {{10, second}, {s - 10, second}});
  const double asked = RowsCapacity(s, s, {{3, j.asked}, {s - 3, j.asked}}, N, fcu, fy);
  const double held = RowsCapacity(s, s, drawn, N, fcu, fy);
  j.margin = asked > 0 ? held / asked : 1;
  return j;
}

// Squares 25 to 60 cm, bars of one size (16, 20, 25 or 32 mm) or 16 to 25
// mm, N from a pull to 0.7 of b h x 130 kG/cm2, M22 from light to heavy
// (M33 light or heavy), in m/T, cm/kG and mm/kN in turn: every column the
// design accepts and the drawing draws has faces along the frame whose bars,
// where the section sheet lays them, carry at N at least the moment of the
// steel the design asked of them at its 3 cm (797 designed, 563 drawn, the
// least ratio 1.00).
TEST(DepthFaceRows, SweepTheFacesAlongTheFrameCarryTheirPlanesSteelWhereTheyAreDrawn) {
  const struct {
    int length, force;
  } units[] = {{kLengthM, kForceT}, {kLengthCm, kForceKg}, {kLengthMm, kForceKn}};
  int designed = 0, drawn = 0, k = 0;
  double worst = 9;
  for (double s : {25.0, 30.0, 40.0, 60.0})
    for (auto [lo, hi] : {std::pair{6, 6}, {8, 8}, {10, 10}, {13, 13}, {6, 10}})
      for (double n : {-0.05, 0.0, 0.15, 0.4, 0.7})
        for (double m2 : {0.03, 0.08, 0.14, 0.2})
          for (double m3 : {0.01, 0.1}) {
            const double N = n * s * s * 130, M22 = m2 * s * s * s * 130, M33 = m3 * s * s * s * 130;
            const auto& u = units[k++ % 3];
            const Judged j = DesignDrawJudge(s, N, M33, M22, lo, hi, u.length, u.force);
            if (!j.designed) continue;
            ++designed;
            if (j.refused) continue;
            ++drawn;
            worst = std::min(worst, j.margin);
            EXPECT_GE(j.margin, 1 - 1e-3) << s << " N " << N << " M22 " << M22 << " bars " << lo << ".." << hi
                                          << " asked " << j.asked;
          }
  std::printf("designed %d drawn %d worst %.4f\n", designed, drawn, worst);
}

}  // namespace
}  // namespace zeb
