// A space column of two storeys, designed by faces in both planes (codes 1
// and 4) and drawn by Drawings > Frame: the bars the frame drawing data lays
// for each storey's segment (the `.slv` rows) are judged by a fibre strain
// analysis written here under every station's N with both moments at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "combination/combination_input.h"
#include "core/design_quantities.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/rc_section.h"
#include "design/rc/tests/drawn_column_judge.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {
namespace {

using frame_test::CaseForces;
using frame_test::Frame;
using frame_test::Judge;
using frame_test::DrawnBars;

// One storey's element: its forces at every station (kG, kG.cm) and the
// design dialog's bars and cover.
struct Storey {
  double n, m22, m33;
  int lowestBar, largestBar;
  double coverCm;
};

// Two storeys of a 40 x 40 column of a space model, 3.6 m each, in the
// units `unit`: designed under `code` and drawn in the frame XZ, a beam
// into each storey's head. The model and its frame drawing data text;
// `refused` whether the run refused a station of the upper storey.
struct Stacked {
  std::string text, why;
  bool upperRefused = false;
};

Stacked DesignAndDraw(Frame& frame, int code, const Storey (&storeys)[2]) {
  Stacked out;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  std::vector<std::vector<CaseForces>> forces;
  for (const Storey& k : storeys) {
    Kpt& e = frame.Add(kMemberColumn, Frame::Rect(40, 40), 360, {{}, {}, {}});
    e.Selected = 1;
    e.MinBarIndex = static_cast<std::uint8_t>(k.lowestBar), e.MaxBarIndex = static_cast<std::uint8_t>(k.largestBar);
    e.CoverA1 = e.CoverA2 = static_cast<float>(frame.L(k.coverCm));
    const ForceRow row{0, float(k.m33), float(-k.n), 0, float(k.m22), 0};
    forces.push_back({CaseForces{row, row, row}});
  }
  ChooseDesignCode(frame.model, code, frame_test::kFrameTables, {});
  EXPECT_TRUE(frame_test::CombineSpaceColumns(frame, forces));
  EXPECT_TRUE(DesignConcreteFrameMembers(frame.model));
  Model& model = frame.model;
  for (std::size_t j = 1; j <= model.Elements[2].StationCount; ++j)
    out.upperRefused = out.upperRefused || ColumnStationRefusedInItsPlanes(model.Elements[2], j, true);
  // The storeys one above the other on joints 1-2-3, a beam from each head.
  model.Nodes = {KNode{}};
  const auto joint = [&](double xCm, double zCm) {
    KNode n;
    n.Number = static_cast<std::uint32_t>(model.Nodes.size());
    n.X = static_cast<float>(frame.L(xCm)), n.Z = static_cast<float>(frame.L(zCm));
    model.Nodes.push_back(n);
    return n.Number;
  };
  std::uint32_t foot = joint(0, 0);
  for (std::uint32_t s = 1; s <= 2; ++s) {
    Kpt& e = model.Elements[s];
    e.JointI = foot, e.JointJ = foot = joint(0, 360.0 * s);
    Kpt beam;
    beam.MemberKind = kMemberBeam;
    beam.Number = 10 + s;
    beam.JointI = e.JointJ, beam.JointJ = joint(500, 360.0 * s);
    beam.StationCount = 3;
    beam.MinBarIndex = 3, beam.MaxBarIndex = 6;
    beam.Sections.assign(4, e.Sections[1]);
    beam.Positions = {0, 0, static_cast<float>(frame.L(250)), static_cast<float>(frame.L(500))};
    beam.RcResults->StationResults.assign(4, StationDesignResult{});
    beam.RcResults->StirrupSpacing = {0, 15, 15, 15};
    model.AppendElement(beam, 0);
  }
  FrameDrawingSpec spec;
  spec.PlaneKind = 3, spec.Position = 0, spec.ColumnDirection = 2;
  spec.BeamSteelFactor = spec.ColumnSteelFactor = 1;
  model.FrameSpecs = {FrameDrawingSpec{}, spec};
  PrepareFrameDrawingData(model);
  out.why = FrameSectionRefusal(model);
  if (out.why.empty()) out.text = FrameDrawingDataText(model);
  return out;
}

// The design strengths the run judged the storeys with: 250# under code 1,
// B20 under code 4, AII bars.
void GiveMaterials(int code, int grade, Judge& j) {
  DesignMaterials m;
  RcMaterialsChoice c;
  c.mainGroup = 2, c.stirrupGroup = 1, c.concrete = static_cast<std::uint8_t>(grade);
  c.lengthUnit = kLengthCm, c.forceUnit = kForceKg, c.rnFactor = c.rkFactor = 1;
  ASSERT_TRUE(LookUpRcMaterials(ConcreteStandardOfCode(code), c, m));
  j.rb = m.Rn, j.rs = m.Ra, j.es = m.Ea;
}

// The lower storey may take bars of 10 to 25 mm, the upper one a narrower
// range; a beam at each head makes each storey a segment of its own. The
// design judged the upper storey's bars over its own range only, and
// where no bars of that range lay its faces it judged none; the frame
// drawing laid the segment over the stack's 10 to 25 mm and drew bars the
// design never judged. Code 1, 14 to 18 mm, N 100 T with M22 10 and M33 18
// T.m (14.49 and 5.56 cm2 a face; five 18 mm bars, 12.72 cm2, do not lay
// 14.49): ten 20 mm bars drawn, carrying 0.84 of the pair by the fibre
// analysis above (moments as given, no eta, a shade kinder than the
// standard); M22 14: 0.87; M22 6: 0.98. Each such column is now refused by
// the drawing, naming the face no bar of the element's range lays, and
// every upper segment drawn carries its N with both moments at once: the
// sweep over codes 1 and 4, four upper ranges, N 60 to 140 T and both
// moments, the examples in cm and m.
TEST(StackedColumnBars, AnUpperStoreyIsDrawnWithBarsCarryingBothMomentsAtOnce) {
  struct Case {
    int code;
    double n, m22, m33;  // T, T.m
    int lowest, largest;  // the upper storey's bars
    int length, force;
  };
  std::vector<Case> cases;
  for (auto [length, force] : {std::pair{kLengthCm, kForceKg}, {kLengthM, kForceT}})
    for (double m22 : {6.0, 10.0, 14.0}) cases.push_back({kCode5574, 100, m22, 18, 5, 7, length, force});
  for (int code : {kCode5574, kCode356})
    for (auto [lowest, largest] : {std::pair{5, 7}, {5, 8}, {6, 9}, {4, 8}})
      for (double n : {60.0, 100.0, 140.0})
        for (double m22 : {2.0, 6.0, 10.0})
          for (double m33 : {4.0, 8.0, 12.0}) cases.push_back({code, n, m22, m33, lowest, largest, kLengthCm, kForceKg});
  int drawn = 0, refusedByDrawing = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE("code " + std::to_string(k.code) + " N " + std::to_string(k.n) + " M22 " + std::to_string(k.m22) +
                 " M33 " + std::to_string(k.m33) + " bars " + std::to_string(k.lowest) + "-" +
                 std::to_string(k.largest) + " unit " + std::to_string(k.length));
    Frame frame(k.length, k.force, kProblemSpace, kCode5574, "stack");
    const Storey storeys[2] = {{k.n * 1e3, 2e5, 8e5, 3, 10, 4},
                               {k.n * 1e3, k.m22 * 1e5, k.m33 * 1e5, k.lowest, k.largest, 3.5}};
    const Stacked d = DesignAndDraw(frame, k.code, storeys);
    if (d.upperRefused) continue;
    if (!d.why.empty()) {
      // Refused, and told so: the face no bar of the range lays.
      EXPECT_NE(d.why.find("không bố trí được"), std::string::npos) << d.why;
      ++refusedByDrawing;
      continue;
    }
    Judge j;
    ASSERT_TRUE(DrawnBars(d.text, 2, j));
    GiveMaterials(k.code, frame.model.Elements[2].ConcreteGrade, j);
    ASSERT_FALSE(j.bars.empty());
    // The frame runs along X: the depth, bent by M33, lies along it.
    EXPECT_GE(j.Ratio(k.n * 1e3, k.m33 * 1e5, k.m22 * 1e5), 1.0);
    ++drawn;
  }
  EXPECT_GT(drawn, 100);
  EXPECT_GE(refusedByDrawing, 6);  // the three examples in two units at least
}

}  // namespace
}  // namespace zeb
