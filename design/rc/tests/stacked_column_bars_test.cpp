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
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {
namespace {

using frame_test::CaseForces;
using frame_test::Frame;

// A bar at (x, y) cm from the centre of the section as the frame draws it
// (x along the frame), area cm2.
struct Bar {
  double x = 0, y = 0, a = 0;
};

// The section bx (along the frame) x hy cm with its bars, judged by the
// standard's deformation model: concrete at Rb over omega times the
// compressed depth (omega = 0.85 - 0.008 Rb, Rb in MPa), the compressed
// corner at 0.0035, bars Es times their strain within +-Rs, less the
// concrete they displace. The concrete is summed over 1 cm x 1 cm fibres.
struct Judge {
  double bx = 0, hy = 0, rb = 0, rs = 0, es = 0;
  std::vector<Bar> bars;

  // N (kG, compression positive) and the moments (kG.cm) of the stresses'
  // x and y, the neutral axis across `angle` (pointing to the compressed
  // side), `x` cm deep from the most compressed corner.
  void At(double angle, double x, double& n, double& mx, double& my) const {
    const double c = std::cos(angle), s = std::sin(angle), omega = 0.85 - 0.008 * rb / 10.197;
    const double top = std::fabs(c) * bx / 2 + std::fabs(s) * hy / 2;
    n = mx = my = 0;
    const int nx = static_cast<int>(std::lround(bx)), ny = static_cast<int>(std::lround(hy));
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j) {
        const double px = -bx / 2 + i + 0.5, py = -hy / 2 + j + 0.5;
        if (top - (px * c + py * s) <= omega * x) n += rb, mx += rb * px, my += rb * py;
      }
    for (const Bar& b : bars) {
      const double from = top - (b.x * c + b.y * s);
      double stress = std::clamp(es * 0.0035 * (x - from) / x, -rs, rs);
      if (from <= omega * x) stress -= rb;
      n += stress * b.a, mx += stress * b.a * b.x, my += stress * b.a * b.y;
    }
  }

  // How far the section's moments at N reach along the applied pair, over
  // that pair: the contour at N over 72 directions, its chords.
  double Ratio(double n, double mx, double my) const {
    std::vector<std::pair<double, double>> contour;
    for (int k = 0; k < 72; ++k) {
      const double angle = k * std::numbers::pi / 36;
      double lo = 1e-3, hi = 1e4, rn = 0, rx = 0, ry = 0;
      At(angle, hi, rn, rx, ry);
      if (rn < n) return 0;
      for (int i = 0; i < 50; ++i) {
        const double mid = std::sqrt(lo * hi);
        At(angle, mid, rn, rx, ry);
        (rn < n ? lo : hi) = mid;
      }
      At(angle, hi, rn, rx, ry);
      contour.emplace_back(rx, ry);
    }
    const double applied = std::hypot(mx, my), ux = mx / applied, uy = my / applied;
    double reach = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const auto [px, py] = contour[i];
      const auto [qx, qy] = contour[(i + 1) % contour.size()];
      const double cp = ux * py - uy * px, cq = ux * qy - uy * qx;
      if ((cp > 0) == (cq > 0) && cp != 0) continue;
      const double t = cp / (cp - cq);
      const double along = (px + t * (qx - px)) * ux + (py + t * (qy - py)) * uy;
      if (along > 0) reach = reach == 0 ? along : std::min(reach, along);
    }
    return reach / applied;
  }
};

double BarArea(double mm) { return std::numbers::pi * mm * mm / 400; }

// The bars the frame drawing data lays in the `segment`-th segment of its
// first column block (the rows running past half a metre below the
// segment's head, m), as the frame sheet lays them: code 1 half on each face
// across the frame (x = +-(bx/2 - 4)) from corner to corner, 2 their inner
// row 6 cm further in at the corners' places, 4 half on each face along the
// frame (y = +-(hy/2 - 4)) evenly between the corners, 5 their inner row 6
// cm in. False when the segment is not there.
bool DrawnBars(const std::string& text, int segment, Judge& j) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line) && line.rfind("C1", 0) != 0) {
  }
  std::getline(in, line);  // "Cot1 ..."
  std::vector<std::vector<double>> segments;
  while (std::getline(in, line) && line.rfind("tcl", 0) != 0) {
    std::istringstream s(line);
    std::vector<double> v(6);
    for (double& x : v) s >> x;
    segments.push_back(v);
  }
  if (!in || segment > static_cast<int>(segments.size())) return false;
  const std::vector<double>& g = segments[segment - 1];
  j.bx = g[1] * 100, j.hy = g[2] * 100;
  const double level = g[4] - 0.5;
  std::istringstream head(line.substr(3));
  int rows = 0;
  head >> rows;
  const double ex = j.bx / 2 - 4, ey = j.hy / 2 - 4;
  for (int i = 0; i < rows && std::getline(in, line); ++i) {
    std::istringstream s(line);
    int mark = 0, diameter = 0, count = 0, code = 0;
    double start = 0, end = 0;
    s >> mark >> diameter >> start >> end >> count >> code;
    if (!(start < level && level < end)) continue;
    const double a = BarArea(diameter);
    const int half = count / 2;
    for (int side : {-1, 1})
      for (int k = 0; k < half; ++k) {
        const double t = half > 1 ? -1 + 2.0 * k / (half - 1) : -1;
        switch (code) {
          case 1: j.bars.push_back({side * ex, t * ey, a}); break;
          case 2: j.bars.push_back({side * (ex - 6), (k == 0 ? -1 : 1) * ey, a}); break;
          case 4:
          case 5: j.bars.push_back({-ex + 2 * ex * (k + 1) / (half + 1), side * (code == 4 ? ey : ey - 6), a}); break;
          default: ADD_FAILURE() << "code " << code;
        }
      }
  }
  return true;
}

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
