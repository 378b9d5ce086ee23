// Pad footings whose column stands at an edge or a corner of the base, with
// their forces as the program hands them on: a STAAD column's support
// reactions read from its output and combined, the pad's data typed into
// the pad-footing dialogs and applied to the foundation, and the design run
// over the model. Punching is held to the contour at mid-depth that stops
// at the free edges, with the soil's relief the contact pressure under the
// punching pyramid; the steel of a pad that carries its column's eccentric
// moment to the moment of the contact pressure beyond each column face.
// Hand values are worked here from the geometry of the base and statics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cad/draw.h"
#include "combination/reactions.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/base_contact.h"
#include "foundation/detail_drawing.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_parameters.h"
#include "foundation/foundation_report.h"
#include "foundation/pad_footing.h"
#include "foundation/pad_footing_input.h"
#include "foundation/pile_cap_input.h"
#include "foundation/soil.h"
#include "foundation/tests/detail_drawing_fixture.h"
#include "foundation/tests/foundation_fixture.h"
#include "import/model_kinds.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;

// The forces of one load case on the foundation in the model's axes, as the
// combination hands them on: the support's force and moment on the column.
struct Forces {
  double fx, fy, fz, mx, my;
};

std::string Fixed(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%10.3f", v);
  return text;
}

// A STAAD space model of a 0.4 x 0.4 column 3 m high on joint 1, STAAD's
// second axis up, one load case per entry of `cases`, each loading the top
// so that the support gives the case's forces; its output as STAAD-III
// prints the support reactions; read by the program's readers and combined
// with one load group per case. The model's X is STAAD's x, its Y STAAD's
// z: F1 = FX, F2 = FZ, F3 = FY and, the exchange of two axes a mirror, M1 =
// -MX, M2 = -MZ, M3 = -MY; so the printed reaction of a case (fx, fy, fz,
// mx, my) is FORCE-X fx, FORCE-Y fz, FORCE-Z fy, MOM-X -mx, MOM-Z -my.
Model CombinedColumn(const std::vector<Forces>& cases, const fs::path& dir) {
  std::string input = "STAAD SPACE COLUMN\nUNIT METER MTON\nJOINT COORDINATES\n1 0 0 0; 2 0 3 0\n"
                      "MEMBER INCIDENCES\n1 1 2\nMEMBER PROPERTY\n1 PRI YD 0.4 ZD 0.4\nSUPPORTS\n1 FIXED\n";
  std::string table;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Forces& c = cases[i];
    // The top load P = -(fx, fz, fy) at r = (0, 3, 0) and the top moment
    // that leaves the support's moment: M = -R_M - r x P.
    const double rmx = -c.mx, rmz = -c.my;
    const double px = -c.fx, pz = -c.fy;
    const double cross_x = 3 * pz, cross_z = -3 * px;
    input += "LOAD " + std::to_string(i + 1) + " CASE\nJOINT LOAD\n2 FX " + std::to_string(px) + " FY " +
             std::to_string(-c.fz) + " FZ " + std::to_string(pz) + " MX " + std::to_string(-rmx - cross_x) +
             " MZ " + std::to_string(-rmz - cross_z) + "\n";
    table += (i == 0 ? std::string("      1") : std::string(7, ' ')) + "    " + std::to_string(i + 1) +
             Fixed(c.fx) + Fixed(c.fz) + Fixed(c.fy) + Fixed(-c.mx) + Fixed(0) + Fixed(-c.my) + "\r\n";
  }
  input += "PERFORM ANALYSIS\nPRINT SUPPORT REACTIONS\nFINISH\n";
  const std::string output =
      "\f                                                 PAGE NO.    1\r\n\r\n"
      "             ****************************************************\r\n"
      "             *           STAAD-III                              *\r\n"
      "             *           REVISION 21.1W                        *\r\n"
      "             ****************************************************\r\n\r\n"
      "     1. STAAD SPACE COLUMN\r\n     2. UNIT METER MTON\r\n    14. PRINT SUPPORT REACTIONS\r\n"
      "\f    COLUMN                                      -- PAGE NO.    2\r\n    COLUMN\r\n\r\n"
      "   SUPPORT REACTIONS -UNIT MTON METE    STRUCTURE TYPE = SPACE\r\n   -----------------\r\n"
      "   ALL UNITS ARE -- MTON METE\r\n"
      "  JOINT  LOAD   FORCE-X   FORCE-Y   FORCE-Z     MOM-X     MOM-Y     MOM Z\r\n"
      "   -----------------------------------------------------------------------\r\n\r\n" +
      table + "\r\n          ************** END OF LATEST ANALYSIS RESULT **************\r\n\r\n    15. FINISH\r\n";
  const fs::path path = dir / "COT.STD";
  {
    std::ofstream(path, std::ios::binary) << input;
    std::ofstream(dir / "COT.ANL", std::ios::binary) << output;
  }
  ScopedNoticeRecorder notices;
  auto told = [&notices] { return notices.notices.empty() ? std::string("-") : notices.notices.front(); };
  Model model;
  model.AnalysisDataPath = AnalysisDataPathFor(kSourceStaad, path.string());
  model.ModelPath = path.string();
  if (!RunReaderChain(model, kSourceStaad, path.string()) || !model.ReaderOk) {
    ADD_FAILURE() << "read: " << told();
    return {};
  }
  model.SourceProgram = kSourceStaad;
  model.LoadGroups.assign(1, Knhomtai{});
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Knhomtai g;
    g.Terms[++g.TermCount] = {static_cast<std::uint8_t>(i + 1), {}, 1.0f, 1};
    model.LoadGroups.push_back(g);
  }
  model.CombinationInputMode = kInputDirectGroups;
  if (!CombineSupportReactions(model) || model.FoundationCount() != 1) {
    ADD_FAILURE() << "combined: " << told() << " cases " << model.LoadCaseCount << " " << model.CombinationCount;
    return {};
  }
  // A stiff sand: the base sizes of these tests stand on it.
  model.Boreholes.assign(1, Kmkcl{});
  model.Boreholes.push_back(test::Profile({test::Layer(30, 1.9f, 30, 3, 3000)}));
  return model;
}

// The pad-footing check dialog typed as an engineer types it and applied to
// the model's one foundation, as the Foundation menu's command does.
void TypeCheckData(Model& model, const PadFootingCheckForm& form) {
  KMong record = model.CurrentFoundation;
  ASSERT_TRUE(ReadPadFootingCheckForm(form, record).ok());
  model.CurrentFoundation = record;
  model.Foundations[1].Picked = 1;
  ApplyPadFootingCheckData(model);
}

void TypeDesignData(Model& model, const PadFootingDesignForm& form) {
  KMong record = model.CurrentFoundation;
  ASSERT_TRUE(ReadPadFootingDesignForm(form, record).ok());
  model.CurrentFoundation = record;
  model.Foundations[1].Picked = 1;
  ApplyPadFootingDesignData(model);
}

// The design run over the model, its notices kept.
std::vector<std::string> RunDesign(Model& model) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  DesignFoundations(model, 1);
  return notices.notices;
}

// ------------------------------------------------------------- the hand rule

// A pad as the hand check sees it, in metres and tonnes: the base lx by ly,
// the column bc by hc with its centre at (cx, cy) from the base's centre,
// the height h with the bars a1 above the bottom, the block's weight over
// the base q (T/m2) of 2 T/m3 over the depth q / 2 from +0.0, where the
// support stands, to the base, the concrete's Rk and the larger soil
// resistance R.
struct Pad {
  double lx, ly, bc, hc, cx, cy, h, a1, q, rk, r;
  // The lever of the support's sideways forces: the depth, not the height.
  double Lever() const { return q / 2; }
};

// The length of the segment (ax, ay)..(bx, by) that lies within the base,
// walked in steps of a tenth of a millimetre.
double WalkWithin(const Pad& p, double ax, double ay, double bx, double by) {
  const double step = 1e-4;
  auto inside = [&](double x, double y) {
    return x >= -p.lx / 2 - 1e-12 && x <= p.lx / 2 + 1e-12 && y >= -p.ly / 2 - 1e-12 && y <= p.ly / 2 + 1e-12;
  };
  const double run = std::hypot(bx - ax, by - ay);
  const int n = std::max(1, static_cast<int>(std::round(run / step)));
  double length = 0;
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n;
    if (inside(ax + t * (bx - ax), ay + t * (by - ay))) length += run / n;
  }
  return length;
}

// Sum of max(0, a + b y) over y0..y1, exactly.
double PositivePart(double a, double b, double y0, double y1) {
  if (b == 0) return a > 0 ? a * (y1 - y0) : 0;
  const double root = -a / b;
  double lo = y0, hi = y1;
  if (b > 0) lo = std::max(lo, root);
  else hi = std::min(hi, root);
  if (!(hi > lo)) return 0;
  return a * (hi - lo) + b * (hi * hi - lo * lo) / 2;
}

// The load of the contact pressure c over x0..x1 by y0..y1 (where it is
// positive), in 2000 strips across x, each exact along y.
double ContactLoadOver(const BaseContact& c, double x0, double x1, double y0, double y1) {
  if (!c.Holds || !(x1 > x0) || !(y1 > y0)) return 0;
  const int n = 2000;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double x = x0 + (i + 0.5) * (x1 - x0) / n;
    sum += PositivePart(c.P0 + c.Gx * x, c.Gy, y0, y1) * (x1 - x0) / n;
  }
  return sum;
}

// What the pad carries in punching under a row whose contact pressure is c:
// the least, over the contours the block pushed out can take, of the
// concrete Rk um h0, never more than the closed 2 (bc + hc + h) h Rk of a
// column inside the base, and the soil under the part of the base that
// contour cuts out, with the pressure that stands there less the block's
// weight over it, never more than R over it. The contour at mid-depth d =
// h0 / 2 from the column faces, walked within the base (a part of it beyond
// a free edge no part of it), cuts out the pyramid's base, h0 beyond each face and
// cut at the edges. Where a face stands e < h0 + w / 2 from an edge (w its
// width), the contour that runs on to that edge is the shorter (its side
// there, w + 2d, gives way to two runs of e - d): its side along that edge
// gone, its neighbours walked on to the edge, and the part it cuts out
// reaching the edge.
double OpenContourCapacity(const Pad& p, const BaseContact& c) {
  const double h0 = p.h - p.a1;
  if (!(h0 > 0)) return 0;
  const double d = h0 / 2;
  const double xl = p.cx - p.bc / 2, xr = p.cx + p.bc / 2, yb = p.cy - p.hc / 2, yt = p.cy + p.hc / 2;
  const double from_edge[4] = {xl + p.lx / 2, p.lx / 2 - xr, yb + p.ly / 2, p.ly / 2 - yt};
  const double width[4] = {p.hc, p.hc, p.bc, p.bc};
  double least = 1e300;
  for (int left : {0, 1})
    for (int right : {0, 1})
      for (int bottom : {0, 1})
        for (int top : {0, 1}) {
          const int open[4] = {left, right, bottom, top};
          bool may = true;
          for (int s = 0; s < 4; ++s) may = may && (!open[s] || from_edge[s] < h0 + width[s] / 2);
          if (!may) continue;
          // The contour: the rectangle d beyond the faces, drawn on to the
          // opened edges, less its sides along them.
          const double x0 = left ? -p.lx / 2 : xl - d, x1 = right ? p.lx / 2 : xr + d;
          const double y0 = bottom ? -p.ly / 2 : yb - d, y1 = top ? p.ly / 2 : yt + d;
          const double um = (bottom ? 0 : WalkWithin(p, x0, y0, x1, y0)) + (right ? 0 : WalkWithin(p, x1, y0, x1, y1)) +
                            (top ? 0 : WalkWithin(p, x1, y1, x0, y1)) + (left ? 0 : WalkWithin(p, x0, y1, x0, y0));
          const double faces = p.rk * std::min(um * h0, 2 * (p.bc + p.hc + p.h) * p.h);
          // What it cuts out: h0 beyond each face, cut at the edges, or on
          // to an opened edge.
          const double a0 = left ? -p.lx / 2 : std::max(-p.lx / 2, xl - h0);
          const double a1 = right ? p.lx / 2 : std::min(p.lx / 2, xr + h0);
          const double b0 = bottom ? -p.ly / 2 : std::max(-p.ly / 2, yb - h0);
          const double b1 = top ? p.ly / 2 : std::min(p.ly / 2, yt + h0);
          const double area = std::max(0.0, a1 - a0) * std::max(0.0, b1 - b0);
          const double relief = ContactLoadOver(c, a0, a1, b0, b1) - p.q * area;
          least = std::min(least, faces + std::min(relief, p.r * area));
        }
  return least;
}

// The contact pressure of row (fx, fy, fz, mx, my) with the block's weight
// w on the base, the moments at the base's centre the depth D below the
// support at +0.0 with the column standing at (ex, ey) when its eccentric
// moment counts: mx = MX - FY D + FZ ey, my = -MY - FX D + FZ ex (the
// support's force on the column, turned on the base), held to statics over
// the base.
BaseContact HandContact(const Pad& p, const ForceRow& r, double w, double ex, double ey) {
  const double n = r[2] + w, lever = p.Lever();
  const double mx = r[3] - r[1] * lever + r[2] * ey, my = -r[4] - r[0] * lever + r[2] * ex;
  const BaseContact c = ContactPressure(n, mx, my, p.lx, p.ly);
  if (c.Holds) {
    // The plane carries the load and both moments, worked here over the
    // base's part in contact.
    const int strips = 400;
    double sn = 0, sx = 0;
    for (int i = 0; i < strips; ++i) {
      const double x = -p.lx / 2 + (i + 0.5) * p.lx / strips;
      const double load = PositivePart(c.P0 + c.Gx * x, c.Gy, -p.ly / 2, p.ly / 2) * p.lx / strips;
      sn += load, sx += load * x;
    }
    EXPECT_NEAR(sn, n, 1e-3 * n);
    EXPECT_NEAR(sx, my, 2e-3 * n * p.lx);
  }
  return c;
}

// ----------------------------------------------------------------- punching

class PadsAtEdges : public ::testing::Test {
 protected:
  void SetUp() override { GlobalEngineeringTables() = test::BuiltInTables(); }
  TempFolder dir_;
};

// A corner column 0.4 x 0.4, 0.05 m from both edges of a 1.6 x 1.6 pad 0.30
// high (bars 0.04 above the bottom: h0 = 0.26), 200# (Rk 7.5 kG/cm2 = 75
// T/m2), 1.5 m deep (block 2.0 x 1.5 = 3 T/m2), tie beams carrying the
// eccentric moment; FZ 30, MY +-5, FX +-5 T. The column's faces stand at
// x, y = -0.75 and -0.35; the contour at mid-depth, 0.13 beyond them, is
// cut off by the edges on the two near sides (0.05 < 0.13) and runs 0.05 +
// 0.4 + 0.13 = 0.58 along each far side: um = 1.16, 75 x 1.16 x 0.26 =
// 22.62 T. The pyramid's base reaches 0.26 beyond the far faces: -0.8 ..
// -0.09 both ways, 0.5041 m2. Under MY -5, FX -5 the support at +0.0
// turns the base over the depth 1.5: my = 5 + 5 x 1.5 = 12.5 on N = 30 +
// 7.68 = 37.68, e = 0.3317 > 1.6 / 6, so the base lifts on the column's
// side: a = 0.8 - 0.3317 = 0.4683, the contact 3 a = 1.4048 from the far
// edge to x0 = -0.6048, its peak 2 x 37.68 / (3 x 0.4683 x 1.6) = 33.528
// T/m2 (88 % of the base in contact). Over the pyramid's base the contact
// reaches only -0.6048 .. -0.09: 33.528 / 1.4048 x 0.5152^2 / 2 x 0.71 =
// 2.245 T, less the block's 3 x 0.5041 = 1.512: 0.733 T of relief, 23.35 T
// < 30, the pad punches. Its four faces' share of 2 (0.4 + 0.4 + 0.3) 0.3
// x 75 with the mean pressure, 30.3 T, passed it.
TEST_F(PadsAtEdges, ACornerPadPunchesThroughTheContourThatStopsAtItsEdges) {
  Model model = CombinedColumn({{5, 0, 30, 0, 5}, {-5, 0, 30, 0, -5}, {5, 0, 30, 0, -5}, {-5, 0, 30, 0, 5}},
                               dir_.path());
  ASSERT_EQ(model.FoundationCount(), 1u);
  PadFootingCheckForm form = PadFootingCheckDefaults(model);
  form.depth = "1.5";
  form.sizeX = form.sizeY = "1.6";
  form.height = "0.3";
  form.offsetX = form.offsetY = "-0.55";
  form.eccentricMoment = false;
  TypeCheckData(model, form);
  const KMong& f = model.Foundations[1];
  ASSERT_FLOAT_EQ(f.ColumnSizeX, 0.4f);
  ASSERT_FLOAT_EQ(f.CoverA1, 0.04f);
  RunDesign(model);

  const double um = 2 * (0.05 + 0.4 + 0.13), faces = 75 * um * 0.26;
  EXPECT_NEAR(faces, 22.62, 1e-9);
  const double n = 37.68, e = 12.5 / n, a = 0.8 - e, x0 = 0.8 - 3 * a, peak = 2 * n / (3 * a * 1.6);
  EXPECT_NEAR(peak, 33.528, 1e-3);
  const double least = faces + peak / (3 * a) * std::pow(-0.09 - x0, 2) / 2 * 0.71 - 3 * 0.71 * 0.71;
  EXPECT_NEAR(least, 23.35, 0.005);
  // The row that lowers the pressure under the column most is handed on.
  bool worst = false;
  for (int k = 1; k <= kFoundationSlots; ++k)
    worst = worst || (f.ReactionRows[k][0] == -5 && f.ReactionRows[k][4] == -5 && f.ReactionRows[k][2] == 30);
  ASSERT_TRUE(worst);
  for (int k = 1; k <= kFoundationSlots; ++k)
    if (f.ReactionRows[k][0] == -5 && f.ReactionRows[k][4] == -5)
      EXPECT_NEAR(PadPunchingCapacity(f, 0.3, k, GlobalEngineeringTables(), UnitsOf(model)), least, 1e-3);
  // The base itself stands: 88 % of it in contact; its linear corner
  // 37.68 / 2.56 + 12.5 x 0.8 / 0.5461 = 33.03 T/m2.
  EXPECT_TRUE(PadFootingLift(model, f).empty());
  const double iy = std::pow(1.6, 4) / 12;
  EXPECT_NEAR(f.MaxEdgePressure, 37.68 / 2.56 + 12.5 * 0.8 / iy, 1e-3);
  EXPECT_EQ(f.PadFootingOk, 0) << "carries at most " << least << " T against 30 T";
  // 5 cm higher the lever stays the depth: h0 0.31, um 2 (0.45 + 0.155) =
  // 1.21, 75 x 1.21 x 0.31 = 28.13 T and the contact over -0.6048 ..
  // -0.04 of the pyramid's 0.76 x 0.76: 23.867 x 0.5648^2 / 2 x 0.76 -
  // 3 x 0.5776 = 1.16 T: 29.29 T < 30, it still punches. 10 cm higher:
  // h0 0.36, um 1.26, 75 x 1.26 x 0.36 = 34.02 T > 30: the pad holds.
  Model higher = model;
  higher.Foundations[1].FootingHeight = 0.35f;
  RunDesign(higher);
  EXPECT_EQ(higher.Foundations[1].PadFootingOk, 0);
  higher.Foundations[1].FootingHeight = 0.4f;
  RunDesign(higher);
  EXPECT_EQ(higher.Foundations[1].PadFootingOk, 1);
}

// The soil under the punching pyramid presses with the pressure that
// stands there, not the mean: a 2.4 m square pad 0.30 high (h0 0.26), 1.5
// m deep, column 0.4 checked at x = -0.6 (0.4 from the edge, inside the
// base), 200#, tie beams; FZ 57 with MY -+20 T.m. The concrete carries the
// smaller of Rk um h0 = 75 x 2 (0.8 + 4 x 0.13) x 0.26 = 51.48 and 2 (0.8 +
// 0.3) 0.3 x 75 = 49.5 T. The pyramid's base, -1.06 .. -0.14 by -0.46 ..
// 0.46 (0.8464 m2, centre at x -0.6), bears the column's 57 / 5.76 = 9.896
// T/m2 -+ 20 x 0.6 / (2.4^4 / 12) = 4.340: under MY -20 (my +20 on the
// base, lowering the pressure under the column) 0.8464 x 5.556 = 4.70 T,
// 54.20 T < 57, the pad punches; under MY +20, 0.8464 x 14.236 = 12.05 T,
// 61.55 T, it holds. The mean pressure would give 49.5 + 8.38 = 57.88 T and
// pass both.
TEST_F(PadsAtEdges, TheSoilUnderThePyramidPressesWithThePressureThatStandsThere) {
  struct Case {
    double my, hand;
    int ok;
  };
  for (const Case c : {Case{-20, 54.20, 0}, Case{20, 61.55, 1}}) {
    SCOPED_TRACE(c.my);
    Model model = CombinedColumn({{0, 0, 57, 0, c.my}}, dir_.path());
    ASSERT_EQ(model.FoundationCount(), 1u);
    PadFootingCheckForm form = PadFootingCheckDefaults(model);
    form.depth = "1.5";
    form.sizeX = form.sizeY = "2.4";
    form.height = "0.3";
    form.offsetX = "-0.6";
    form.offsetY = "0";
    form.eccentricMoment = false;
    TypeCheckData(model, form);
    RunDesign(model);
    const KMong& f = model.Foundations[1];
    const double faces = std::min(75 * 2 * (0.8 + 4 * 0.13) * 0.26, 2 * (0.8 + 0.3) * 0.3 * 75);
    // The base turns by my = -MY; under the column (x -0.6) it adds my x / I.
    const double p = 57 / 5.76 + c.my * 0.6 / (std::pow(2.4, 4) / 12);
    EXPECT_NEAR(faces + 0.92 * 0.92 * p, c.hand, 0.005);
    EXPECT_TRUE(PadFootingLift(model, f).empty());
    EXPECT_LT(f.MaxEdgePressure, f.SoilResistance);
    EXPECT_EQ(f.PadFootingOk, c.ok);
  }
}

// A column near a free edge, its pyramid's base reaching past the edge
// though the contour at mid-depth still lies within the base, punches
// through the contour that runs to that edge where it is the shorter: the
// block it pushes out leaves through the edge's face, and the closed
// contour counts concrete on that side that the block does not shear. A
// 2.4 m square pad checked 1.5 m deep, column 0.4 square, 200# (Rk 75
// T/m2), bars 0.04 above the bottom, tie beams, FZ alone (the column's
// pressure FZ / 5.76 over the pyramid's base):
// - 0.15 from the left edge, h 0.30 (h0 0.26, d 0.13 < 0.15 < h0): closed
//   4 x 0.66 = 2.64, 75 x 2.64 x 0.26 = 51.48, held to 2 (0.8 + 0.3) 0.3 x
//   75 = 49.5; open to the edge 0.66 + 2 (0.15 + 0.4 + 0.13) = 2.02, 75 x
//   2.02 x 0.26 = 39.39. The pyramid's base 0.81 x 0.92 = 0.7452 m2 is cut
//   at the edge either way. FZ 50: relief 50 x 0.7452 / 5.76 = 6.469;
//   closed 55.97 passed, open 45.86 < 50 punches.
// - 0.30 from the left edge, h 0.50 (h0 0.46, d 0.23): closed 4 x 0.86 x
//   0.46 x 75 = 118.68, held to 2 (1.3) 0.5 x 75 = 97.5; open 0.86 + 2
//   (0.3 + 0.4 + 0.23) = 2.72, 93.84. Base 1.16 x 1.32 = 1.5312 m2. FZ 130:
//   relief 34.56; closed 132.06, open 128.40 < 130.
// - 0.20 from both edges at a corner, h 0.40 (h0 0.36, d 0.18): closed 4 x
//   0.76 x 0.36 x 75 = 82.08, held to 2 (1.2) 0.4 x 75 = 72; open to both
//   edges 2 x (0.2 + 0.4 + 0.18) = 1.56, 42.12 (to one edge 0.76 + 2 x
//   0.78 = 2.32, 62.64). Base 0.96^2 = 0.9216. FZ 60: relief 9.6; closed
//   81.6, open to both 51.72 < 60.
// - 0.30 from the left edge, h 0.30 (h0 0.26): the pyramid's base stops
//   0.04 short of the edge, yet the contour running on to it, 0.66 + 2
//   (0.3 + 0.4 + 0.13) = 2.32, is shorter than the closed 2.64: 45.24
//   against 49.5, the part it cuts out 0.96 x 0.92 = 0.8832 m2 against the
//   pyramid's 0.92^2 = 0.8464. FZ 55: closed 49.5 + 8.08 = 57.58, open
//   45.24 + 8.43 = 53.67 < 55.
TEST_F(PadsAtEdges, AColumnNearAFreeEdgePunchesThroughTheContourThatRunsToIt) {
  struct Case {
    double e_left, e_bottom, h, fz, closed, open;
  };
  const double rk = 75, lx = 2.4, area = lx * lx;
  for (const Case c : {Case{0.15, 1.0, 0.30, 50, 55.97, 45.86}, Case{0.30, 1.0, 0.50, 130, 132.06, 128.40},
                       Case{0.20, 0.20, 0.40, 60, 81.6, 51.72}, Case{0.30, 1.0, 0.30, 55, 57.58, 53.67}}) {
    SCOPED_TRACE(testing::Message() << c.e_left << " " << c.e_bottom << " h " << c.h);
    const double h0 = c.h - 0.04, d = h0 / 2, w = 0.4 + h0;
    // The column's faces at -1.2 + e; the closed contour lies within the
    // base, the one to the edge is the shorter.
    ASSERT_GE(c.e_left, d);
    const bool corner = c.e_bottom < h0;
    const double closed_um = 4 * w;
    const double open_um = corner ? 2 * (c.e_left + 0.4 + d) : w + 2 * (c.e_left + 0.4 + d);
    ASSERT_LT(open_um, closed_um);
    // The pyramid's base, cut at the edge, and the part the open contour
    // cuts out, on to the edge.
    const double closed_x = std::min(c.e_left, h0) + 0.4 + h0, open_x = c.e_left + 0.4 + h0;
    const double base_y = corner ? c.e_bottom + 0.4 + h0 : 0.4 + 2 * h0;
    const double closed =
        std::min(rk * closed_um * h0, 2 * (0.8 + c.h) * c.h * rk) + c.fz * closed_x * base_y / area;
    const double open = rk * open_um * h0 + c.fz * open_x * base_y / area;
    EXPECT_NEAR(closed, c.closed, 0.005);
    EXPECT_NEAR(open, c.open, 0.005);
    ASSERT_GT(closed, c.fz);
    ASSERT_LT(open, c.fz);

    Model model = CombinedColumn({{0, 0, c.fz, 0, 0}}, dir_.path());
    ASSERT_EQ(model.FoundationCount(), 1u);
    PadFootingCheckForm form = PadFootingCheckDefaults(model);
    form.depth = "1.5";
    form.sizeX = form.sizeY = "2.4";
    form.height = GeneralNumberText(c.h);
    form.offsetX = GeneralNumberText(-1.2 + c.e_left + 0.2);
    form.offsetY = GeneralNumberText(corner ? -1.2 + c.e_bottom + 0.2 : 0.0);
    form.eccentricMoment = false;
    TypeCheckData(model, form);
    RunDesign(model);
    const KMong& f = model.Foundations[1];
    EXPECT_TRUE(PadFootingLift(model, f).empty());
    EXPECT_LT(f.MaxEdgePressure, f.SoilResistance);
    EXPECT_EQ(f.PadFootingOk, 0) << "the contour to the edge carries " << open << " T against " << c.fz;
    FoundationUnits metres;
    EXPECT_NEAR(PadPunchingCapacity(f, c.h, 1, GlobalEngineeringTables(), metres), open, 0.01);
  }
}

struct UnitSystem {
  const char* name;
  int length, force;
  double l() const { return LengthUnitFactor(kLengthM, length); }
  double f() const { return ForceUnitFactor(kForceT, force); }
};
const UnitSystem kUnits[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};

// The combined model, read in m and T, turned into the units u as a model
// read in them would hold it: joints, soil, the column's section and the
// foundation's reaction rows.
void IntoUnits(Model& m, const UnitSystem& u) {
  const double l = u.l(), fo = u.f();
  auto scale = [](float& v, double by) { v = static_cast<float>(v * by); };
  m.LengthUnit = static_cast<std::uint8_t>(u.length);
  m.ForceUnit = static_cast<std::uint8_t>(u.force);
  for (std::size_t i = 1; i <= m.NodeCount(); ++i) scale(m.Nodes[i].X, l), scale(m.Nodes[i].Y, l), scale(m.Nodes[i].Z, l);
  for (KSoilLayer& layer : m.Boreholes[1].Layers) {
    scale(layer.Thickness, l);
    scale(layer.UnitWeight, fo / (l * l * l));
    scale(layer.Cohesion, fo / (l * l));
    scale(layer.Modulus, fo / (l * l));
  }
  KMong& f = m.Foundations[1];
  scale(f.ColumnSection.Width, l), scale(f.ColumnSection.Depth, l);
  for (int k = 1; k <= kFoundationSlots; ++k)
    for (int c = 0; c < 6; ++c) scale(f.ReactionRows[k][c], c < 3 ? fo : fo * l);
}

// Reaction row k of a foundation in the units u turned back into T and T.m.
ForceRow RowInTonnes(const KMong& f, int k, const UnitSystem& u) {
  const double l = u.l(), fo = u.f();
  ForceRow r = f.ReactionRows[k];
  for (int c = 0; c < 6; ++c) r[c] = static_cast<float>(r[c] / (c < 3 ? fo : fo * l));
  return r;
}

// A length in metres as an engineer types it in the model's unit, with a
// decimal comma ("0,3").
std::string Typed(double metres, const UnitSystem& u) {
  std::string text = GeneralNumberText(metres * u.l());
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// The verdict the hand rule gives a pad of f's size and column place at
// height h (in metres, the column 0.4 square at cx, cy, 1.5 m deep, 200#,
// tie beams carrying the eccentric moment): whether every row presses the
// whole base (the linear pressure, worked here), and then whether the base
// holds (the mean within the smaller soil resistance, the largest corner
// within 1.2 times it); whether every row's FZ is within the open contour's
// capacity, under the linear pressure or, where a corner lifts, under the
// contact pressure held to statics (HandContact). `margin` is the least
// distance of a row's FZ from its capacity, as a share of FZ.
struct HandVerdict {
  bool full = true, base = true, punching = true;
  double margin = 1e9;
  double capacity[kFoundationSlots + 1] = {};  // each row's, in T
};
HandVerdict HandCheck(const KMong& f, const UnitSystem& u, double cx, double cy, double h) {
  const double l = u.l(), fo = u.f();
  const double lx = f.PlanSizeX / l, ly = f.PlanSizeY / l;
  const double stress = fo / (l * l);
  const double r_small = std::min(f.SoilResistance, f.BearingPressure) / stress;
  const double r_large = std::max(f.SoilResistance, f.BearingPressure) / stress;
  const Pad pad{lx, ly, 0.4, 0.4, cx, cy, h, 0.04, 1.5 * 2, 75, r_large};
  const double area = lx * ly, iy = lx * lx * lx * ly / 12, ix = ly * ly * ly * lx / 12;
  HandVerdict v;
  for (int k = 1; k <= kFoundationSlots; ++k) {
    const ForceRow r = RowInTonnes(f, k, u);
    const double n = r[2] + area * 1.5 * 2;
    // The shears turn the base over the depth 1.5 below the support.
    const double mx = r[3] - r[1] * pad.Lever(), my = -r[4] - r[0] * pad.Lever();
    const double bend = std::fabs(my) * lx / 2 / iy + std::fabs(mx) * ly / 2 / ix;
    BaseContact c;
    if (n / area - bend >= 0) {
      c.Holds = true;
      c.P0 = n / area, c.Gx = my / iy, c.Gy = mx / ix;
      v.base = v.base && n / area <= r_small * (1 + 1e-6) && n / area + bend <= 1.2 * r_small * (1 + 1e-6);
    } else {
      v.full = false;
      c = HandContact(pad, r, area * 1.5 * 2, 0, 0);
    }
    const double capacity = OpenContourCapacity(pad, c), fz = std::fabs(r[2]);
    v.capacity[k] = capacity;
    v.punching = v.punching && fz <= capacity;
    v.margin = std::min(v.margin, std::fabs(fz - capacity) / fz);
    // At least as safe as the closed pyramid with R under its whole base.
    if (fz <= capacity) {
      EXPECT_LE(capacity, 2 * (0.8 + h) * h * 75 + (0.4 + 2 * h) * (0.4 + 2 * h) * r_large + 1e-9);
    }
  }
  return v;
}

// The four load cases of one sweep entry: FZ with every sign pattern of
// the shears and moments both ways (FX +-5, FY +-4, MX +-6, MY +-8 T, T.m).
std::vector<Forces> SignedCases(double fz) {
  return {{5, 4, fz, 6, 8}, {-5, -4, fz, -6, -8}, {5, -4, fz, 6, -8}, {-5, 4, fz, -6, 8}};
}

// Pads 2.4 m square checked with the column at the centre, at every edge
// and at the corners (0, 0.05, 0.15 and 0.3 m in from the edge lines),
// heights 0.3 to 0.8, FZ 12, 30, 90 and 150 T with the shears and moments
// of both signs, in m/T, cm/kG and mm/kN, the data typed into the check
// dialog: every row's punching capacity is the hand rule's, under FZ 12
// with a corner of the base lifted, and the run's verdict is the hand
// rule's (HandCheck) where every row presses the whole base. Then pads
// designed from their alignment at the centre, edges and corners: the
// designed height passes the hand rule and 5 cm less does not.
TEST_F(PadsAtEdges, SweepEveryPadPunchesThroughTheContourWithinItsBase) {
  int checked = 0, near = 0, lifted = 0, light = 0, passed = 0, failed = 0, designed = 0;
  for (double fz : {12.0, 30.0, 90.0, 150.0}) {
    const Model combined = CombinedColumn(SignedCases(fz), dir_.path());
    ASSERT_EQ(combined.FoundationCount(), 1u);
    for (const UnitSystem& u : kUnits) {
      Model base = combined;
      IntoUnits(base, u);
      for (double cx : {0.0, -1.0, 0.95, -0.7, 0.85})
        for (double cy : {0.0, 1.0, -0.95})
          for (double h : {0.3, 0.4, 0.55, 0.8}) {
            SCOPED_TRACE(testing::Message() << u.name << " FZ " << fz << " at " << cx << ", " << cy << " h " << h);
            Model model = base;
            PadFootingCheckForm form = PadFootingCheckDefaults(model);
            form.depth = Typed(1.5, u);
            form.sizeX = form.sizeY = Typed(2.4, u);
            form.height = Typed(h, u);
            form.offsetX = Typed(cx, u);
            form.offsetY = Typed(cy, u);
            form.eccentricMoment = false;
            TypeCheckData(model, form);
            RunDesign(model);
            const KMong& f = model.Foundations[1];
            const HandVerdict v = HandCheck(f, u, cx, cy, h);
            // Every row's capacity, the rows that lift a corner with the
            // contact pressure held to statics.
            for (int k = 1; k <= kFoundationSlots; ++k) {
              const double run = PadPunchingCapacity(f, h * u.l(), k, GlobalEngineeringTables(), UnitsOf(model));
              EXPECT_NEAR(run / u.f(), v.capacity[k], 1e-3 * std::fabs(v.capacity[k]) + 1e-3) << "row " << k;
            }
            if (!v.full) {
              ++lifted;
              light += fz < 30;
              continue;
            }
            if (v.margin < 1e-3) {
              ++near;
              continue;
            }
            const bool passes = v.base && v.punching;
            EXPECT_EQ(f.PadFootingOk, passes ? 1 : 0) << "base " << v.base << " punching " << v.punching;
            ++checked;
            (passes ? passed : failed)++;
          }
      for (int ax : {1, 2, 3})
        for (int ay : {1, 2, 3})
          for (double offset : {0.0, 0.05}) {
            SCOPED_TRACE(testing::Message() << u.name << " FZ " << fz << " design " << ax << " " << ay << " " << offset);
            Model model = base;
            PadFootingDesignForm form = PadFootingDesignDefaults(model);
            form.depth = Typed(1.5, u);
            form.ratio = "1";
            form.initialWidth = Typed(1, u);
            form.initialHeight = Typed(0.3, u);
            form.eccentricityX = ax;
            form.eccentricityY = ay;
            form.offsetX = form.offsetY = Typed(offset, u);
            form.eccentricMoment = false;
            TypeDesignData(model, form);
            RunDesign(model);
            const KMong& f = model.Foundations[1];
            // Pads at an edge whose tie beams leave them the whole
            // cantilever may need more steel than 22 mm bars place; those
            // are told so, and the punching of the rest is asked here.
            if (f.PadFootingOk != 1) continue;
            const double b = f.PlanSizeX / u.l(), h = f.FootingHeight / u.l();
            auto centre = [&](int align) {
              return align == 2 ? -(b / 2 - 0.2 - offset) : align == 3 ? b / 2 - 0.2 - offset : 0.0;
            };
            const HandVerdict v = HandCheck(f, u, centre(ax), centre(ay), h);
            EXPECT_TRUE(v.punching || v.margin < 1e-3) << "h " << h;
            if (h > 0.3 + 1e-4) {
              KMong lower = f;
              lower.FootingHeight = static_cast<float>((h - 0.05) * u.l());
              const HandVerdict w = HandCheck(lower, u, centre(ax), centre(ay), h - 0.05);
              EXPECT_TRUE(!w.punching || w.margin < 1e-3) << "h " << h;
            }
            ++designed;
          }
    }
  }
  EXPECT_GT(checked, 300);
  EXPECT_GT(passed, 50);
  EXPECT_GT(failed, 50);
  EXPECT_LT(near + lifted - light, checked / 5);
  EXPECT_GT(light, 50);
  EXPECT_GT(designed, 80);
}

// ------------------------------------------------------------------- steel

// The moments of a pad whose column stands at its low X edge (offset 0),
// centred along Y, its eccentric moment counted, under FZ alone: with N =
// FZ + W (W = B L D 2.0) leaning e = FZ (B/2 - bc/2) / N towards the column,
// the contact is linear over the base while e <= B/6, else a triangle
// c = 3 (B/2 - e) long from the column's edge with the peak 2 N / (L c).
// At the column's far face, s = bc from the edge, the pressure beyond it
// turns L Sum p (u - s) du; at the two faces across Y the whole strip's
// load N / L turns (L/2 - hc/2)^2 / 2 each.
struct EdgeMoments {
  double far = 0, across = 0;
};
EdgeMoments EdgePadMoments(double fz, double b, double l, double depth, double bc, double hc) {
  const double n = fz + b * l * depth * 2, e = fz * (b / 2 - bc / 2) / n, s = bc;
  EdgeMoments m;
  if (e <= b / 6) {
    const double pl = n / (b * l) * (1 + 6 * e / b), pr = n / (b * l) * (1 - 6 * e / b);
    const double lever = (b * b * b - s * s * s) / 3 - s * (b * b - s * s) / 2;
    m.far = l * (pl * (b - s) * (b - s) / 2 + (pr - pl) / b * lever);
  } else {
    const double c = 3 * (b / 2 - e), peak = 2 * n / (l * c);
    m.far = c > s ? l * peak * std::pow(c - s, 3) / (6 * c) : 0;
  }
  m.across = n / l * std::pow(l / 2 - hc / 2, 2) / 2;
  return m;
}

// A 0.4 x 0.4 column at the left edge of its pad (offset 0) on the
// fixture's clay, carrying its eccentric moment, FZ 60 T, the design dialog
// otherwise as it opens (2 m deep, Y 1.5 times X, from 1 m wide and 1 m
// high, 200#, CII, bars 12 to 22 mm). The pressure under such a base leans
// hard towards the column and lifts the far part: the steel takes the
// moment of that pressure beyond the column's face, worked here in closed
// form (EdgePadMoments); the peak pressure over the whole cantilever, some
// ten times more, placed no bar and refused every such pad.
TEST_F(PadsAtEdges, APropertyLinePadTakesItsSteelFromTheContactPressureBeyondTheFace) {
  for (double fz : {60.0, 150.0}) {
    SCOPED_TRACE(fz);
    Model model = CombinedColumn({{0, 0, fz, 0, 0}}, dir_.path());
    ASSERT_EQ(model.FoundationCount(), 1u);
    model.Boreholes[1] = test::SmallModel().Boreholes[1];
    PadFootingDesignForm form = PadFootingDesignDefaults(model);
    form.eccentricityX = 2;
    form.offsetX = "0";
    form.initialHeight = "0.3";
    form.eccentricMoment = true;
    TypeDesignData(model, form);
    const std::vector<std::string> notices = RunDesign(model);
    const KMong& f = model.Foundations[1];
    for (const std::string& n : notices) EXPECT_EQ(n.find("Không đường kính"), std::string::npos) << n;
    ASSERT_EQ(f.PadFootingOk, 1) << (notices.empty() ? "" : notices.front());
    const double b = f.PlanSizeX, l = f.PlanSizeY, h0 = f.FootingHeight - 0.04;
    EXPECT_FLOAT_EQ(l, 1.5f * f.PlanSizeX);
    const EdgeMoments m = EdgePadMoments(fz, b, l, 2, 0.4, 0.4);
    const double ra = 26000;  // CII: 2600 kG/cm2
    for (int k = 1; k <= kFoundationSlots; ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(f.MomentsX[k][2], 0, 1e-6);
      EXPECT_NEAR(f.MomentsX[k][3], m.far, 1e-3 * m.far) << b << " x " << l << " h " << f.FootingHeight;
      EXPECT_NEAR(f.MomentsY[k][2], m.across, 1e-3 * m.across);
      EXPECT_NEAR(f.MomentsY[k][3], m.across, 1e-3 * m.across);
    }
    const double asx = std::max(m.far / (0.9 * h0 * ra), 0.01 / 100 * f.FootingHeight * l);
    const double asy = std::max(m.across / (0.9 * h0 * ra), 0.01 / 100 * f.FootingHeight * b);
    EXPECT_NEAR(f.SteelAreaX, asx, 1e-3 * asx);
    EXPECT_NEAR(f.SteelAreaY, asy, 1e-3 * asy);
    // The bars the report window offers first place that area: a bar of d
    // mm every s mm places pi d^2 / 4 x 1000 / s mm2 a metre.
    const ReportForm report = ReportFormOf(f);
    double dx = 0, sx = 0, dy = 0, sy = 0;
    ASSERT_TRUE(ParseDouble(report.bottomDiameterX, dx) && ParseDouble(report.bottomSpacingX, sx));
    ASSERT_TRUE(ParseDouble(report.bottomDiameterY, dy) && ParseDouble(report.bottomSpacingY, sy));
    EXPECT_GE(3.14159265 * dx * dx / 4 * 1000 / sx * 1e-6 * l, asx * (1 - 1e-6));
    EXPECT_GE(3.14159265 * dy * dy / 4 * 1000 / sy * 1e-6 * b, asy * (1 - 1e-6));
  }
}

// The moment about a face of the contact pressure c beyond it, worked in
// 4000 strips parallel to the face, each exact across: `along_x` for a face
// across X at x = a (the pressure beyond it towards the high side when
// `high`), else for a face across Y at y = a.
double MomentBeyond(const BaseContact& c, double lx, double ly, bool along_x, double a, bool high) {
  if (!c.Holds) return 0;
  const double half = along_x ? lx / 2 : ly / 2, across = along_x ? ly / 2 : lx / 2;
  const double from = high ? a : -half, to = high ? half : a;
  if (!(to > from)) return 0;
  const int n = 4000;
  double m = 0;
  for (int i = 0; i < n; ++i) {
    const double t = from + (i + 0.5) * (to - from) / n;
    const double load = along_x ? PositivePart(c.P0 + c.Gx * t, c.Gy, -across, across)
                                : PositivePart(c.P0 + c.Gy * t, c.Gx, -across, across);
    m += load * (to - from) / n * (high ? t - a : a - t);
  }
  return m;
}

// Whether any of `notices` holds `text`.
bool Told(const std::vector<std::string>& notices, const std::string& text) {
  for (const std::string& n : notices)
    if (n.find(text) != std::string::npos) return true;
  return false;
}

// The centre of a 0.4 m column from the base's along a base `size` m long,
// as the pad dialog's alignment puts it (1 centred, 2 at the low edge, 3 at
// the high edge), `offset` m in from the edge line.
double ColumnCentre(int align, double size, double offset) {
  return align == 2 ? -(size / 2 - 0.2 - offset) : align == 3 ? size / 2 - 0.2 - offset : 0.0;
}

// The moments (T.m) of the contact pressure c beyond the four faces of a
// 0.4 x 0.4 column at (cx, cy) on a base b x w (m): left and right across
// X, bottom and top across Y.
struct FaceMoments {
  double left, right, bottom, top;
};

FaceMoments MomentsBeyondFaces(const BaseContact& c, double b, double w, double cx, double cy) {
  return {MomentBeyond(c, b, w, true, cx - 0.2, false), MomentBeyond(c, b, w, true, cx + 0.2, true),
          MomentBeyond(c, b, w, false, cy - 0.2, false), MomentBeyond(c, b, w, false, cy + 0.2, true)};
}

// The design's moments of row k at the column's faces (model units, `fl`
// of them a T.m) are the hand's m.
void HoldFaceMoments(const KMong& f, int k, double fl, const FaceMoments& m) {
  const double tol = 2e-3 * std::max({m.left, m.right, m.bottom, m.top}) + 1e-6;
  if (f.MomentsX.size() > std::size_t(k)) {
    EXPECT_NEAR(f.MomentsX[k][2] / fl, m.left, tol);
    EXPECT_NEAR(f.MomentsX[k][3] / fl, m.right, tol);
    EXPECT_NEAR(f.MomentsY[k][2] / fl, m.bottom, tol);
    EXPECT_NEAR(f.MomentsY[k][3] / fl, m.top, tol);
  }
}

// Raises the bottom steel (m2) each way to what the face moments m need in
// a pad h m high: As = M / (0.9 h0 Ra), h0 = h - 0.04, Ra 26000 T/m2.
void AddSteelNeeded(const FaceMoments& m, double h, double& need_x, double& need_y) {
  need_x = std::max(need_x, std::max(m.left, m.right) / (0.9 * (h - 0.04) * 26000));
  need_y = std::max(need_y, std::max(m.bottom, m.top) / (0.9 * (h - 0.04) * 26000));
}

// Raises the steel each way to the 0.01 % minimum of the section across it
// and holds the design's steel areas (model units, l of them a metre) to it.
void HoldSteelNeeded(const KMong& f, double l, double b, double w, double h, double& need_x, double& need_y) {
  need_x = std::max(need_x, 0.01 / 100 * h * w);
  need_y = std::max(need_y, 0.01 / 100 * h * b);
  EXPECT_NEAR(f.SteelAreaX / (l * l), need_x, 3e-3 * need_x);
  EXPECT_NEAR(f.SteelAreaY / (l * l), need_y, 3e-3 * need_y);
}

// Whether bars up to 22 mm place the steel across a base b x w: 22 mm bars
// every 50 mm place 380.13 mm2 x 20 = 7602.7 mm2 a metre.
bool PlacedByBarsUpTo22(double b, double w, double need_x, double need_y) {
  const double most = 3.14159265 * 22 * 22 / 4 * 20 * 1e-6;
  return need_x / w <= most * (1 + 1e-4) && need_y / b <= most * (1 + 1e-4);
}

// The bottom bars the report window offers first for a designed pad b x w,
// each way placing at least the steel needed (a bar of d mm every s mm
// places pi d^2 / 4 x 1000 / s mm2 a metre).
struct ReportBars {
  ReportForm report;
  double dx = 0, sx = 0, dy = 0, sy = 0;
};

void HoldReportBars(const KMong& f, double b, double w, double need_x, double need_y, ReportBars& bars) {
  bars.report = ReportFormOf(f);
  const ReportForm& report = bars.report;
  ASSERT_TRUE(ParseDouble(report.bottomDiameterX, bars.dx) && ParseDouble(report.bottomSpacingX, bars.sx));
  ASSERT_TRUE(ParseDouble(report.bottomDiameterY, bars.dy) && ParseDouble(report.bottomSpacingY, bars.sy));
  EXPECT_GE(3.14159265 * bars.dx * bars.dx / 4 * 1000 / bars.sx * 1e-6 * w, need_x * (1 - 3e-3));
  EXPECT_GE(3.14159265 * bars.dy * bars.dy / 4 * 1000 / bars.sy * 1e-6 * b, need_y * (1 - 3e-3));
}

// `combined` on the small model's soil, turned into the units u.
Model WithSoilInUnits(const Model& combined, const UnitSystem& u) {
  Model base = combined;
  base.Boreholes[1] = test::SmallModel().Boreholes[1];
  IntoUnits(base, u);
  return base;
}

// The column's alignment each way as the pad dialog takes it (1 centred, 2
// at the low edge, 3 at the high edge): at each edge and at two corners.
struct Align {
  int x, y;
};
constexpr Align kEdgeAlignments[] = {{2, 1}, {3, 1}, {1, 2}, {1, 3}, {2, 2}, {3, 3}};

// Designs the pad of `model` from the design dialog as it opens, its column
// aligned (ax, ay) `offset` m in from the edge lines, 0.3 m high to start
// with, its eccentric moment on the base (`eccentric`) or on tie beams, the
// lengths typed in the units u; the run's notices.
std::vector<std::string> DesignAtEdge(Model& model, int ax, int ay, double offset, const UnitSystem& u,
                                      bool eccentric) {
  PadFootingDesignForm form = PadFootingDesignDefaults(model);
  form.eccentricityX = ax;
  form.eccentricityY = ay;
  form.offsetX = form.offsetY = Typed(offset, u);
  form.initialHeight = Typed(0.3, u);
  form.eccentricMoment = eccentric;
  TypeDesignData(model, form);
  return RunDesign(model);
}

// Pads at each edge and at two corners of their base (0 and 0.1 m in from
// the edge line), carrying the column's eccentric moment, FZ 30 to 300 T
// with a sideways push of either sign, or with a row whose MY of either
// sign leans the base away from the column or harder towards it, in m/T,
// cm/kG and mm/kN, designed from the dialog as it opens (bars 12 to 22
// mm): each is designed, every face's moment that of the contact pressure
// beyond it worked here (held to statics; for a pad leaning one way also in
// closed form, EdgePadMoments), its steel from that moment, the report
// window's first bars placing it, its punching capacity under each row the
// hand rule's under that pressure (OpenContourCapacity) and carrying the
// row; or it is refused for a reason that holds: its base lifts too far
// (told that it needs tie beams), or no bar up to 22 mm at 50 mm places
// the steel its contact pressure needs, worked here.
TEST_F(PadsAtEdges, SweepEveryPropertyLinePadIsDesignedFromItsContactPressureOrToldWhy) {
  int designed = 0, lifts = 0, crowded = 0;
  // The sideways push FX, and MY per tonne of FZ in a second load case
  // (turning the base by -MY: 1.2 FZ leans a pad whose column stands within
  // 1.2 of the base's centre the other way under that row).
  struct Push {
    double fx, my;
  };
  int flipped = 0;
  for (const Push push : {Push{0, 0}, Push{3, 0}, Push{-3, 0}, Push{0, 1.2}, Push{0, -1.2}}) {
    const double fx = push.fx;
    for (double fz = 30; fz <= 300; fz += 45) {
      std::vector<Forces> cases = {{fx, 0, fz, 0, 0}};
      if (push.my != 0) cases.push_back({0, 0, fz, 0, push.my * fz});
      const Model combined = CombinedColumn(cases, dir_.path());
      ASSERT_EQ(combined.FoundationCount(), 1u);
      for (const UnitSystem& u : kUnits) {
        const Model base = WithSoilInUnits(combined, u);
        for (Align a : kEdgeAlignments)
          for (double offset : {0.0, 0.1}) {
            SCOPED_TRACE(testing::Message() << u.name << " FX " << fx << " MY/FZ " << push.my << " FZ " << fz << " align " << a.x << " "
                                            << a.y << " offset " << offset);
            Model model = base;
            const std::vector<std::string> notices = DesignAtEdge(model, a.x, a.y, offset, u, true);
            const KMong& f = model.Foundations[1];
            const double l = u.l(), fo = u.f();
            const double b = f.PlanSizeX / l, w = f.PlanSizeY / l, h = f.FootingHeight / l;
            const std::string lift = PadFootingLift(model, f);
            if (!lift.empty()) {
              EXPECT_NE(f.PadFootingOk, 1);
              EXPECT_TRUE(Told(notices, "Móng cần giằng móng chịu mô men lệch tâm.")) << lift;
              ++lifts;
              continue;
            }
            // The column where the alignment puts it, and the contact of
            // each row held to statics: FZ + W leaning by FZ e - FX h.
            const double cx = ColumnCentre(a.x, b, offset), cy = ColumnCentre(a.y, w, offset);
            const double r_large = std::max(f.SoilResistance, f.BearingPressure) / (fo / (l * l));
            const Pad pad{b, w, 0.4, 0.4, cx, cy, h, 0.04, 4, 75, r_large};
            ASSERT_GT(h, 0.04);
            double need_x = 0, need_y = 0;
            for (int k = 1; k <= kFoundationSlots; ++k) {
              SCOPED_TRACE(k);
              const ForceRow r = RowInTonnes(f, k, u);
              const BaseContact c = HandContact(pad, r, b * w * 2 * 2, cx, cy);
              ASSERT_TRUE(c.Holds);
              // Punching under the pressure that leans towards the column
              // (or away from it), and a designed pad carries the row.
              const double punching = OpenContourCapacity(pad, c);
              EXPECT_NEAR(PadPunchingCapacity(f, f.FootingHeight, k, GlobalEngineeringTables(), UnitsOf(model)) / fo,
                          punching, 1e-3 * std::fabs(punching) + 1e-3);
              if (f.PadFootingOk == 1) {
                EXPECT_LE(std::fabs(r[2]), punching * (1 + 1e-6));
              }
              const FaceMoments m = MomentsBeyondFaces(c, b, w, cx, cy);
              // A row that leans the base away from the column.
              flipped += (cx < 0 && c.Gx > 0) || (cx > 0 && c.Gx < 0) || (cy < 0 && c.Gy > 0) || (cy > 0 && c.Gy < 0);
              if (fx == 0 && push.my == 0 && a.y == 1 && offset == 0) {
                const EdgeMoments e = EdgePadMoments(r[2], b, w, 2, 0.4, 0.4);
                EXPECT_NEAR(std::max(m.left, m.right), e.far, 2e-3 * e.far + 1e-6);
                EXPECT_NEAR(m.bottom, e.across, 2e-3 * e.across);
              }
              HoldFaceMoments(f, k, fo * l, m);
              AddSteelNeeded(m, h, need_x, need_y);
            }
            HoldSteelNeeded(f, l, b, w, h, need_x, need_y);
            if (f.PadFootingOk != 1) {
              EXPECT_FALSE(PlacedByBarsUpTo22(b, w, need_x, need_y));
              EXPECT_TRUE(Told(notices, "Không đường kính thép nào từ Ø12 đến Ø22"));
              ++crowded;
              continue;
            }
            EXPECT_TRUE(PlacedByBarsUpTo22(b, w, need_x, need_y));
            ReportBars bars;
            ASSERT_NO_FATAL_FAILURE(HoldReportBars(f, b, w, need_x, need_y, bars));
            const ReportForm& report = bars.report;
            const double dx = bars.dx, sx = bars.sx, dy = bars.dy, sy = bars.sy;
            // The construction drawing the report window redraws with those
            // bars calls them out on the plan.
            KMong drawn = f;
            ASSERT_TRUE(ApplyReportDrawing(model, report, drawn).ok());
            CadDocument doc;
            SetupDetailDrawingStyles(doc);
            ASSERT_TRUE(DrawFoundationDetail(doc, model, drawn, true, 0, 0, kDetailConstruction));
            for (auto [d, spacing] : {std::pair{dx, sx}, std::pair{dy, sy}}) {
              char callout[64];
              std::snprintf(callout, sizeof callout, "Ø%da%3.0f", static_cast<int>(d), spacing);
              bool shown = false;
              for (const test::Placed& t : test::TextsAt(doc)) shown = shown || t.text == callout;
              EXPECT_TRUE(shown) << callout;
            }
            ++designed;
          }
      }
    }
  }
  EXPECT_GT(designed, 400);
  EXPECT_GT(flipped, 5);
  EXPECT_GT(lifts + crowded, 0);
}

// Pads at each edge and at two corners of their base (0 and 0.1 m in from
// the edge line) whose tie beams carry the column's eccentric moment, FZ 30
// to 300 T alone, with a sideways push of either sign or with MY of 0.5 FZ,
// in m/T, cm/kG and mm/kN, designed from the dialog as it opens (bars 12
// to 22 mm). The base carries only the row's own moments: under FZ alone
// the pressure is n / (B L) everywhere (n = FZ + B L 2 x 2), and a face a
// from the base's edge, across a width c, turns n / (B L) c a^2 / 2 (an
// edge pad 2.0 x 3.0 under 100 T: 124 / 6 = 20.67 T/m2 over the 1.6 m
// beyond the column's far face, 20.67 x 3.0 x 1.6^2 / 2 = 79.36 T.m). Each
// face's moment is that of the contact pressure beyond it, held to statics
// (and under FZ alone to that closed form), its steel from it; the peak of
// max(R, pressure) over the whole cantilever gave about twice that, or no
// bar, and refused such pads. A pad is designed, or refused for a reason
// that holds: its base lifts, or no bar up to 22 mm at 50 mm places the
// steel.
TEST_F(PadsAtEdges, SweepEveryTiedEdgePadTakesItsSteelFromThePressureBeyondEachFace) {
  struct Push {
    double fx, my;
  };
  int designed = 0, closed = 0;
  for (const Push push : {Push{0, 0}, Push{3, 0}, Push{-3, 0}, Push{0, 0.5}}) {
    for (double fz = 30; fz <= 300; fz += 45) {
      const Model combined = CombinedColumn({{push.fx, 0, fz, 0, push.my * fz}}, dir_.path());
      ASSERT_EQ(combined.FoundationCount(), 1u);
      for (const UnitSystem& u : kUnits) {
        const Model base = WithSoilInUnits(combined, u);
        for (Align a : kEdgeAlignments)
          for (double offset : {0.0, 0.1}) {
            SCOPED_TRACE(testing::Message() << u.name << " FX " << push.fx << " MY/FZ " << push.my << " FZ " << fz
                                            << " align " << a.x << " " << a.y << " offset " << offset);
            Model model = base;
            const std::vector<std::string> notices = DesignAtEdge(model, a.x, a.y, offset, u, false);
            const KMong& f = model.Foundations[1];
            const double l = u.l(), fo = u.f();
            const double b = f.PlanSizeX / l, w = f.PlanSizeY / l, h = f.FootingHeight / l;
            if (!PadFootingLift(model, f).empty()) {
              EXPECT_NE(f.PadFootingOk, 1);
              continue;
            }
            const double cx = ColumnCentre(a.x, b, offset), cy = ColumnCentre(a.y, w, offset);
            const Pad pad{b, w, 0.4, 0.4, cx, cy, h, 0.04, 4, 75, 0};
            ASSERT_GT(h, 0.04);
            double need_x = 0, need_y = 0;
            for (int k = 1; k <= kFoundationSlots; ++k) {
              SCOPED_TRACE(k);
              const ForceRow r = RowInTonnes(f, k, u);
              // The ties take FZ e: the base turns by the row's own moments.
              const BaseContact c = HandContact(pad, r, b * w * 2 * 2, 0, 0);
              ASSERT_TRUE(c.Holds);
              const FaceMoments m = MomentsBeyondFaces(c, b, w, cx, cy);
              const double ml = m.left, mr = m.right, mb = m.bottom, mt = m.top;
              if (push.fx == 0 && push.my == 0) {
                // n / (B L) over each cantilever a long and c wide.
                const double p = (r[2] + b * w * 2 * 2) / (b * w);
                auto beyond = [p](double a, double c) { return p * c * std::max(a, 0.0) * std::max(a, 0.0) / 2; };
                EXPECT_NEAR(ml, beyond(cx - 0.2 + b / 2, w), 2e-3 * p * b * b * w + 1e-6);
                EXPECT_NEAR(mr, beyond(b / 2 - cx - 0.2, w), 2e-3 * p * b * b * w + 1e-6);
                EXPECT_NEAR(mb, beyond(cy - 0.2 + w / 2, b), 2e-3 * p * w * w * b + 1e-6);
                EXPECT_NEAR(mt, beyond(w / 2 - cy - 0.2, b), 2e-3 * p * w * w * b + 1e-6);
                ++closed;
              }
              HoldFaceMoments(f, k, fo * l, m);
              AddSteelNeeded(m, h, need_x, need_y);
            }
            HoldSteelNeeded(f, l, b, w, h, need_x, need_y);
            if (f.PadFootingOk != 1) {
              EXPECT_FALSE(PlacedByBarsUpTo22(b, w, need_x, need_y)) << notices.size();
              EXPECT_TRUE(Told(notices, "Không đường kính thép nào từ Ø12 đến Ø22"));
              continue;
            }
            ReportBars bars;
            ASSERT_NO_FATAL_FAILURE(HoldReportBars(f, b, w, need_x, need_y, bars));
            ++designed;
          }
      }
    }
  }
  EXPECT_GT(designed, 300);
  EXPECT_GT(closed, 100);
}

// ------------------------------------------------------ caps at free edges

// The faces a pile cap's punching pyramid has inside the cap, worked here
// as the engineer draws them: the column's faces (xl, xr, yb, yt) on a cap
// lx by ly high h, each face's pyramid reaching c' out to its base (the
// working distances of the nearest piles, the limit a where the cap's
// slope stops at 45 degrees); each face a trapezoid between the column's
// side and the base's side, its corners on the hips from the column's
// corners to the base's; the part of each that lies within the cap found by
// sampling it on a 400 x 400 grid; each divided by its slope's cosine.
struct CapPyramid {
  double xl, xr, yb, yt, lx, ly, h;
  double c[4], a[4];  // left, right, bottom, top
};

double FacesWithinTheCap(const CapPyramid& p) {
  const int n = 400;
  double surface = 0;
  for (int side = 0; side < 4; ++side) {
    const double cs = p.c[side];
    const double cosine = std::fabs(cs - p.a[side]) <= 1e-4 ? 0.70711 : 1 / std::sqrt(1 + (p.h / cs) * (p.h / cs));
    // The face's inner side from u0 to u1 along it, its outer side from
    // u0 - c_before to u1 + c_after, at distance 0..cs outwards.
    const bool across_x = side < 2;
    const double u0 = across_x ? p.yb : p.xl, u1 = across_x ? p.yt : p.xr;
    const double before = across_x ? p.c[2] : p.c[0], after = across_x ? p.c[3] : p.c[1];
    const double face = side == 0 ? p.xl : side == 1 ? p.xr : side == 2 ? p.yb : p.yt;
    const double out = side % 2 == 0 ? -1 : 1;
    double within = 0;
    for (int i = 0; i < n; ++i) {
      const double t = (i + 0.5) / n;  // share of the way out
      const double lo = u0 - t * before, hi = u1 + t * after, w = cs / n;
      for (int k = 0; k < n; ++k) {
        const double u = lo + (k + 0.5) / n * (hi - lo);
        const double v = face + out * t * cs;
        const double x = across_x ? v : u, y = across_x ? u : v;
        if (std::fabs(x) <= p.lx / 2 + 1e-9 && std::fabs(y) <= p.ly / 2 + 1e-9) within += w * (hi - lo) / n;
      }
    }
    surface += within / cosine;
  }
  return surface;
}

// A cap's pyramid for one column as the check takes it (the working
// distances: the nearest pile on each side of the cap's centre and the
// nearest beyond the face, its inner edge d / 2 nearer; never beyond the
// limit a, never under h / 2), with the surface the pyramid's own faces
// count, the corner transfers included, and the punching force of a row:
// the pressed piles outside the pyramid's base.
struct CapPunchingByHand {
  CapPyramid pyramid;
  double faces = 0, force = 0;
};

CapPunchingByHand CapPunchingOf(const KMong& f, int row, double d) {
  CapPunchingByHand out;
  const double h = f.FootingHeight, bc = f.ColumnSizeX, hc = f.ColumnSizeY, lx = f.PlanSizeX, ly = f.PlanSizeY;
  const double x = f.ColumnOffsetX, y = f.ColumnOffsetY;
  CapPyramid& p = out.pyramid;
  p = {x - bc / 2, x + bc / 2, y - hc / 2, y + hc / 2, lx, ly, h, {}, {}};
  const double face[4] = {p.xl, p.xr, p.yb, p.yt};
  for (int side = 0; side < 4; ++side) {
    const double half = side < 2 ? lx / 2 : ly / 2;
    auto limit = [&](double u) { return u > half + 1e-4 ? u - half : h; };
    p.a[side] = std::min(limit(std::fabs(face[side] + h)), limit(std::fabs(face[side] - h)));
    const int out = side % 2 == 0 ? -1 : 1;
    // The nearest pile on this side of the centre, and beyond the face.
    double nearest = 0, beyond = 0;
    bool has_nearest = false, has_beyond = false;
    for (std::size_t i = 1; i <= f.PileCount(); ++i) {
      const double at = side < 2 ? f.Piles[i].X : f.Piles[i].Y;
      if (out * at > 1e-4 && (!has_nearest || std::fabs(at) < std::fabs(nearest))) nearest = at, has_nearest = true;
      if (out * (at - face[side]) > 1e-4 && (!has_beyond || out * (at - beyond) < 0)) beyond = at, has_beyond = true;
    }
    auto working = [&](double cl) {
      if (cl <= 1e-4) cl = 0;
      return std::max((cl > 0 && cl < p.a[side] - 1e-4) ? cl : p.a[side], 0.5 * h);
    };
    // Their inner edges, d / 2 nearer the column.
    p.c[side] = working(has_nearest ? std::fabs(nearest - out * d / 2) - std::fabs(face[side]) : 0);
    if (has_beyond) p.c[side] = std::min(p.c[side], working(out * (beyond - out * d / 2 - face[side])));
  }
  const double* c = p.c;
  const double* a = p.a;
  double area[4] = {(2 * hc + c[2] + c[3]) * c[0] / 2, (2 * hc + c[2] + c[3]) * c[1] / 2,
                    (2 * bc + c[0] + c[1]) * c[2] / 2, (2 * bc + c[0] + c[1]) * c[3] / 2};
  auto at_limit = [&](int s) { return std::fabs(c[s] - a[s]) <= 1e-4; };
  for (int xs : {0, 1})
    for (int ys : {2, 3}) {
      if (!at_limit(xs) && c[xs] < a[xs] && at_limit(ys)) {
        const double t = 0.5 * c[ys] * c[xs] * (h - c[ys]) / h;
        area[xs] += t, area[ys] -= t;
      } else if ((at_limit(xs) || c[xs] >= a[xs]) && !at_limit(ys) && c[ys] < a[ys]) {
        const double t = 0.5 * c[xs] * c[ys] * (h - c[xs]) / h;
        area[xs] -= t, area[ys] += t;
      }
    }
  for (int s = 0; s < 4; ++s)
    out.faces += area[s] / (at_limit(s) ? 0.70711 : 1 / std::sqrt(1 + (h / c[s]) * (h / c[s])));
  for (std::size_t i = 1; i <= f.PileCount(); ++i) {
    const double px = f.Piles[i].X, py = f.Piles[i].Y, r = f.Piles[i].Reactions[row];
    if (r > 0 && (px < p.xl - c[0] + 1e-4 || px > p.xr + c[1] - 1e-4 || py < p.yb - c[2] + 1e-4 ||
                  py > p.yt + c[3] - 1e-4))
      out.force += r;
  }
  return out;
}

// A 0.4 x 0.4 column read from STAAD's output and combined, FZ `fz` T, on a
// cap typed in the pile-cap dialog as an engineer types it: 0.35 m piles
// typed at 80 T pressed and 20 T pulled, spacing 3 and edge distance 1
// pile sizes, at least `piles` piles, 1.5 m deep, 200# (Rk 7.5 kG/cm2 = 75
// T/m2), the eccentric moment used, the column `gap_x` from the cap's right
// (or left) edge and, where given, `gap_y` from its top (or bottom); then
// the design run as the menu runs it.
struct EdgeCap {
  int piles;
  double fz;
  int kind_x, kind_y;  // 1 centred, 2 left / bottom, 3 right / top
  const char *gap_x, *gap_y;
};

KMong DesignEdgeCap(const EdgeCap& e, const fs::path& dir) {
  Model model = CombinedColumn({{0, 0, e.fz, 0, 0}}, dir);
  if (model.FoundationCount() != 1) return {};
  Kcoc pile;
  pile.Length = 12;
  pile.Size = 0.35f;
  pile.ConcreteGrade = 3;
  pile.CapacityMethod = 5;
  pile.CompressionCapacity = 80;
  pile.UpliftCapacity = 20;
  model.PileTypes = {Kcoc{}, pile};
  PileCapForm form = PileCapFormDefaults(model);
  form.spacing = "3";
  form.edgeDistance = "1";
  form.minPileCount = std::to_string(e.piles);
  form.depth = "1.5";
  form.initialHeight = "0.3";
  form.eccentricMoment = true;
  form.eccentricityX = e.kind_x;
  form.offsetX = e.gap_x;
  form.eccentricityY = e.kind_y;
  form.offsetY = e.gap_y;
  form.grade = 2;
  KMong record = model.CurrentFoundation;
  const PileCapCheck read = ReadPileCapForm(form, record);
  if (!read.ok()) {
    ADD_FAILURE() << "the dialog refused: " << read.message;
    return {};
  }
  model.CurrentFoundation = record;
  model.Foundations[1].Picked = 1;
  ApplyPileCapData(model);
  RunDesign(model);
  return model.Foundations[1];
}

// The column flush with the cap's right edge, 9 piles, FZ 200 T: the
// pyramid's right face lies wholly beyond the edge (the column's face on
// it), so it carries nothing; the contour runs from the left face along
// the bottom and top faces to the edge. The design's height passes every
// row with its force within 75 T/m2 times the faces within the cap.
TEST_F(PadsAtEdges, ACapFlushWithItsEdgePunchesOnlyThroughTheFacesWithinIt) {
  const KMong f = DesignEdgeCap({9, 200, 3, 1, "0", "0"}, dir_.path());
  ASSERT_EQ(f.FoundationKind, kFoundationPileCap);
  ASSERT_GT(f.PileCount(), 0u);
  // The column's right face on the edge.
  EXPECT_NEAR(f.ColumnOffsetX + f.ColumnSizeX / 2, f.PlanSizeX / 2, 1e-4);
  ASSERT_EQ(f.PileCapOk, 1);
  for (int k = 1; k <= kFoundationSlots; ++k) {
    const CapPunchingByHand hand = CapPunchingOf(f, k, 0.35);
    const double within = FacesWithinTheCap(hand.pyramid);
    // The right face counted by the pyramid alone is more than nothing.
    EXPECT_LT(within, hand.faces - 0.1) << k;
    EXPECT_LE(hand.force, 75 * within + 1e-3) << k << ": h " << f.FootingHeight;
  }
}

// Caps of 2 to 16 piles under 40 T a pile, the column 0 to 0.5 m from one
// edge (right or left) or two (right and top, left and bottom): each
// design's height carries every row's punching force within 75 T/m2 times
// the pyramid's faces that lie within the cap, and within its own faces.
TEST_F(PadsAtEdges, SweepEveryEdgeCapPunchesThroughTheFacesWithinIt) {
  int designed = 0, near_edges = 0;
  for (int piles : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16})
    for (const char* gap : {"0", "0.1", "0.25", "0.5"})
      for (auto [kx, ky] : {std::pair{3, 1}, {2, 1}, {3, 3}, {2, 2}}) {
        SCOPED_TRACE(testing::Message() << piles << " piles, gap " << gap << ", kinds " << kx << " " << ky);
        TempFolder dir;
        const KMong f = DesignEdgeCap({piles, 40.0 * piles, kx, ky, gap, gap}, dir.path());
        ASSERT_EQ(f.FoundationKind, kFoundationPileCap);
        if (f.PileCapOk != 1) continue;
        ++designed;
        for (int k = 1; k <= kFoundationSlots; ++k) {
          const CapPunchingByHand hand = CapPunchingOf(f, k, 0.35);
          const double within = FacesWithinTheCap(hand.pyramid);
          if (within < hand.faces - 1e-3) ++near_edges;
          EXPECT_LE(hand.force, 75 * std::min(within, hand.faces) + 1e-3) << k << ": h " << f.FootingHeight;
        }
      }
  EXPECT_GT(designed, 100);
  EXPECT_GT(near_edges, 100);
}

// A pad whose column stands off its centre, designed with its eccentric
// moment left out ("Kể đến mô men lệch tâm" cleared), is sized as the
// design's rule has it, for FZ at its centre; standing alone it carries FZ
// where the column stands, and only tie beams hold the moment FZ e. The
// 0.4 m column under FZ 30 T with MX 1, MY -2 T.m at the corner
// (alignments 3, 3, no offset) of a pad designed on the fixtures' sand,
// ratio 1.5: the design lists it with the rows' largest FZ and its
// moments FZ cy about X and FZ cx about Y, cx = (B - 0.4) / 2, cy = (1.5 B
// - 0.4) / 2, as tie beams' to carry; at one property line only that
// line's moment; with the moment counted, or the column centred, nothing
// is listed. (The design listed nothing, and the soil run alone then
// called the pad unusable.)
TEST_F(PadsAtEdges, APadLeavingItsColumnsEccentricMomentOutListsItForTieBeams) {
  const struct {
    int alignX, alignY;
    bool eccentric, listed;
  } cases[] = {{3, 3, false, true}, {2, 1, false, true}, {1, 3, false, true},
               {3, 3, true, false}, {1, 1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.alignX << ", " << c.alignY << (c.eccentric ? ", counted" : ", left out"));
    Model model = CombinedColumn({{0, 0, 30, 1, -2}}, dir_.path());
    ASSERT_EQ(model.FoundationCount(), 1u);
    PadFootingDesignForm form = PadFootingDesignDefaults(model);
    form.eccentricityX = c.alignX;
    form.eccentricityY = c.alignY;
    form.offsetX = form.offsetY = "0";
    form.ratio = "1,5";
    form.eccentricMoment = c.eccentric;
    TypeDesignData(model, form);
    const std::vector<std::string> notices = RunDesign(model);
    const KMong& f = model.Foundations[1];
    const double b = f.PlanSizeX, l = f.PlanSizeY;
    const double cx = ColumnCentre(c.alignX, b, 0), cy = ColumnCentre(c.alignY, l, 0);
    const std::string title =
        "Các móng sau có cột đặt lệch tâm, mô men lệch tâm không được kể đến khi tính móng; cần giằng móng "
        "chịu mô men này:";
    EXPECT_EQ(Told(notices, title), c.listed);
    if (!c.listed) continue;
    const std::string line = "Móng 1 (nút 1): tổ hợp 1: cột đặt lệch tâm ex = " + FloatToField(3, cx) +
                             " m, ey = " + FloatToField(3, cy) + " m; mô men lệch tâm FZ.ey = " +
                             FloatToField(2, 30 * cy) + " T.m, FZ.ex = " + FloatToField(2, 30 * cx) +
                             " T.m do giằng móng chịu.";
    EXPECT_TRUE(Told(notices, title + "\n" + line)) << (notices.empty() ? "" : notices.back());
  }
}

}  // namespace
}  // namespace zeb
