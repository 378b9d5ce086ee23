// A space column designed by faces in both planes (codes 1 and 4) is drawn
// in a frame with its face bars on the pair of faces that frame's plane
// bends and, on the other pair, its two corner bars and the bars between
// them (rows of layers 4 and 5). Each face carries what the design asked of
// it: the drawn pair the larger face of the plane that bends it, the other
// pair the larger face of the other plane. The judge reads the bars where
// the frame's drawing data lays them (count and diameter of each row, half
// on each face of its pair, the first layer's end bars the corners) against
// the face areas the run stored for each plane at every station.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "combination/combination_input.h"
#include "core/design_quantities.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/drawn_column_stacks.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {
namespace {

using frame_test::CaseForces;
using frame_test::Frame;

struct SpaceColumn {
  double b, h;        // cm
  float angle;        // degrees of the column's axes
  double N, M22, M33;  // kG (compression positive), kG.cm
};

// The larger face each plane's design asked at any station (cm2), and
// whether a station of either plane was refused.
struct FaceNeeds {
  double m33 = 0, m22 = 0;
  bool refused = false;
};

FaceNeeds NeedsOf(const Kpt& e) {
  FaceNeeds n;
  for (std::size_t s = 1; s <= e.StationCount; ++s) {
    n.refused = n.refused || ColumnStationRefusedInItsPlanes(e, s, true);
    const StationDesignResult& a = e.RcResults->StationResults[s];
    const StationDesignResult& b = e.RcResults->StationResults2[s];
    n.m33 = std::max({n.m33, double(a.ColAsA1), double(a.ColAsA2)});
    n.m22 = std::max({n.m22, double(b.ColAsA1), double(b.ColAsA2)});
  }
  return n;
}

// 50 x 50, 3.9 m, N 150 T, M22 = M33 = 20 T.m under code 1 asks 6.09 cm2 a
// face in each plane; the frame drawing laid the face bars for the drawn
// plane and left the other pair its corner bars of the size that plane's
// face chose (2 of 18 mm, 5.09 cm2 and less), and refused the whole frame.
// The other pair now holds its corners and the bars between them, of the
// corner size, as many as its plane's face asks (code 4's 11.56 a face:
// three of 25 mm, 14.73 cm2), and the column is drawn, turned or not, in
// m, cm and mm. The sweep beside it: every column the design accepts is
// drawn with each face carrying its plane's face, or refused only where
// five of the engineer's largest bar (25 mm, 24.54 cm2), the most a face
// takes, cannot hold a face.
TEST(SpaceColumnDrawnFaces, TheCornerBarsAreChosenForTheOtherPlaneToo) {
  std::vector<SpaceColumn> table;
  for (auto [b, h] : {std::pair{30.0, 30.0}, {40.0, 60.0}, {60.0, 40.0}, {50.0, 50.0}, {60.0, 100.0}})
    for (float angle : {0.0f, 90.0f})
      for (double n : {50e3, 150e3})
        for (auto [m22, m33] : {std::pair{20e5, 20e5}, {-20e5, 20e5}, {10e5, -4e5}, {4e5, 12e5}, {-8e5, -8e5}})
          table.push_back({b, h, angle, n, m22, m33});
  const struct {
    const char* name;
    int length, force;
  } units[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};
  const double largestFace = 5 * std::numbers::pi * 2.5 * 2.5 / 4;
  int drawn = 0, refused = 0, exampleDrawn = 0;
  for (int code : {kCode5574, kCode356})
    for (const auto& u : units) {
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, kCode5574, "faces");
      std::vector<std::vector<CaseForces>> forces;
      for (const SpaceColumn& k : table) {
        Kpt& e = frame.Add(kMemberColumn, Frame::Rect(k.b, k.h), 390, {{}, {}, {}});
        e.AxisAngle = k.angle;
        e.Selected = 1;
        const ForceRow row{0, float(k.M33), float(-k.N), 0, float(k.M22), 0};
        forces.push_back({CaseForces{row, row, row}});
      }
      ChooseDesignCode(frame.model, code, frame_test::kFrameTables, {});
      ASSERT_TRUE(frame_test::CombineSpaceColumns(frame, forces));
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      std::vector<FaceNeeds> needs;
      for (std::size_t i = 0; i < table.size(); ++i) needs.push_back(NeedsOf(frame.model.Elements[i + 1]));
      const auto stacks = frame_test::DrawnStacks(frame.model, frame.L(390));
      for (std::size_t i = 0; i < table.size(); ++i) {
        const SpaceColumn& k = table[i];
        const std::string where = std::to_string(int(k.b)) + "x" + std::to_string(int(k.h)) + " angle " +
                                  std::to_string(int(k.angle)) + " N " + std::to_string(k.N) + " M22 " +
                                  std::to_string(k.M22) + " M33 " + std::to_string(k.M33) + " code " +
                                  std::to_string(code) + " " + u.name;
        if (needs[i].refused) continue;
        const auto at = stacks.find(frame.model.Elements[i + 1].Number);
        ASSERT_NE(at, stacks.end()) << where;
        const KCot& stack = at->second;
        // The frame runs along X: at 0 degrees the depth lies along it and
        // the drawn pair is the one M33 bends; turned, the one M22 bends.
        const bool drawnAreM33 = k.angle == 0;
        const double pairNeed = drawnAreM33 ? needs[i].m33 : needs[i].m22;
        const double sideNeed = drawnAreM33 ? needs[i].m22 : needs[i].m33;
        const bool example = k.b == 50 && k.h == 50 && k.N == 150e3 && k.M22 == 20e5 && k.M33 == 20e5;
        if (const std::string why = StackSteelRefusal(stack); !why.empty()) {
          EXPECT_FALSE(example) << where << " " << why;
          // A face no layout of the chosen diameters holds is told apart.
          if (why.find("không bố trí được") == std::string::npos) continue;
          ++refused;
          EXPECT_GT(std::max(sideNeed, pairNeed), 0.999 * largestFace) << "refused though five largest bars carry: "
                                                                        << where;
          continue;
        }
        ++drawn;
        exampleDrawn += example;
        // Each row half on each face of the drawn pair (a second layer just
        // behind the first); the first layer's end bars are the corners.
        // The rows hold diameters in cm.
        double face = 0, corner = 0, between = 0;
        for (std::size_t r = 1; r <= stack.MainBarCount(); ++r) {
          const BarRow& row = stack.MainBars[r];
          const double bar = std::numbers::pi * row.Diameter * row.Diameter / 4;
          (row.Layer >= 4 ? between : face) += row.BarCount / 2 * bar;
          if (row.Layer == 1) corner = bar;
        }
        ASSERT_GT(corner, 0) << where;
        EXPECT_GE(face, 0.999 * pairNeed) << "drawn pair: " << where;
        // Was 2 x 2.545 = 5.09 cm2 for 6.09 in the 50 x 50 example.
        EXPECT_GE(2 * corner + between, 0.999 * sideNeed) << "the other pair: " << where;
      }
    }
  // The 50 x 50 example under codes 1 and 4 (code 4 was refused), standing
  // and turned, in three units.
  EXPECT_EQ(exampleDrawn, 12);
  EXPECT_GT(drawn, 100);
  std::printf("%d drawn, %d refused by a face no layout holds\n", drawn, refused);
}

}  // namespace
}  // namespace zeb
