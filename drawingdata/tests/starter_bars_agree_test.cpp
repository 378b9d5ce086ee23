// The starter bars a pile cap leaves for the column standing on it are the
// column's own foot bars: the column designed by its code's worker, drawn by
// the frame drawing (the `.slv` rows of its lowest segment), and the cap's
// sheet drawn after its redraw (the dots of its plan). The two are compared
// bar for bar, face by face, and the starters, where the cap's sheet draws
// them (37 mm in from the faces, in one row), are judged by a strain
// analysis written here against the column's bars where the frame sheet
// draws them (40 mm in, a second row 60 mm further in).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "cad/document.h"
#include "core/column_axes.h"
#include "core/design_quantities.h"
#include "core/materials.h"
#include "core/notice.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/rc_test_support.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/tests/column_design_fixture.h"
#include "drawingdata/tests/frame_fixture.h"
#include "drawingdata/tests/slv_column_block.h"
#include "foundation/detail_drawing.h"
#include "foundation/foundation_report.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using testing::FrameFixture;

// ------------------------------------------------------------ the judge

// A row of bars across the plane of bending: its distance from the
// compressed face and its area (cm, cm2).
struct Row {
  double at = 0, area = 0;
};

// The standard's section model: a block of `block` stress over `depthFactor`
// of the neutral axis depth, the compressed face at 0.0035; the bars
// elastic (es) up to `fy` in tension and compression, a bar inside the block
// taking the concrete it displaces off. TCVN 5574: Rn over omega x (omega
// 0.85 - 0.008 Rb, Rb in MPa), Ra, Ea. BS 8110: 0.45 fcu over 0.9 x,
// 0.87 fy, 2.0e6. kG, cm.
struct SectionModel {
  double block = 0, depthFactor = 0, fy = 0, es = 0;
};

SectionModel ModelOf(int code) {
  if (code == kCode5574Bs8110 || code == kCode356Bs8110) {
    // 250# (code 3) or B20 (code 5) as the design reads their cube
    // strength; AII, fy 3000.
    const double fcu = code == kCode356Bs8110 ? 0.65 * 256.9 : 0.65 * 250;
    return {0.45 * fcu, 0.9, 0.87 * 3000, 2.0e6};
  }
  const EngineeringTables& t = GlobalEngineeringTables();
  DesignMaterials dm;
  if (code == kCode356)
    GetDesignMaterials356(t, 2, 1, 7, 1, 1, dm);  // B20, CII
  else
    GetDesignMaterials5574(t, 2, 1, 3, 1, 1, dm);  // 250#, CII
  return {dm.Rn, 0.85 - 0.008 * dm.Rn / 10.197, dm.Ra, dm.Ea};
}

// The axial force (compression positive) with the neutral axis x deep, and
// the moment about the middle of the section b wide, h deep.
void Resultant(const SectionModel& s, double b, double h, const std::vector<Row>& rows, double x, double& n,
               double& m) {
  const double block = std::min(s.depthFactor * x, h);
  n = s.block * b * block, m = s.block * b * block * (h / 2 - block / 2);
  for (const Row& r : rows) {
    double stress = std::clamp(s.es * 0.0035 * (x - r.at) / x, -s.fy, s.fy);
    if (r.at <= block) stress -= s.block;
    n += stress * r.area, m += stress * r.area * (h / 2 - r.at);
  }
}

// The moment the section carries with N (kG, compression positive): the
// neutral axis found by bisection; -1 beyond the squash load or the bars'
// pull.
double Capacity(const SectionModel& s, double b, double h, const std::vector<Row>& rows, double n) {
  double lo = 1e-4, hi = 1e5, rn = 0, rm = 0;
  Resultant(s, b, h, rows, hi, rn, rm);
  if (rn < n) return -1;
  Resultant(s, b, h, rows, lo, rn, rm);
  if (rn > n) return -1;
  for (int i = 0; i < 200; ++i) {
    const double mid = std::sqrt(lo * hi);
    Resultant(s, b, h, rows, mid, rn, rm);
    (rn < n ? lo : hi) = mid;
  }
  Resultant(s, b, h, rows, hi, rn, rm);
  return rm;
}

double BarArea(double diameterMm) { return std::numbers::pi * diameterMm * diameterMm / 400; }

// A section's bars in plan (cm from its centre), each with its area.
struct Bar {
  double x = 0, y = 0, a = 0;
};

// The rows a plane bending along x (or along y) sees, the compressed face
// at the least x (y): both signs are judged by the section's symmetry.
std::vector<Row> RowsAlong(const std::vector<Bar>& bars, bool alongX, double size) {
  std::map<long, double> byLevel;
  for (const Bar& b : bars) byLevel[std::lround(((alongX ? b.x : b.y) + size / 2) * 1000)] += b.a;
  std::vector<Row> rows;
  for (const auto& [at, area] : byLevel) rows.push_back({at / 1000.0, area});
  return rows;
}

// n bars evenly from `from` to `to` along one coordinate, the other at `at`.
void Line(std::vector<Bar>& bars, int n, double d, bool alongX, double at, double from, double to) {
  for (int j = 0; j < n; ++j) {
    const double u = n > 1 ? from + (to - from) * j / (n - 1) : from;
    bars.push_back(alongX ? Bar{u, at, BarArea(d)} : Bar{at, u, BarArea(d)});
  }
}

// ------------------------------------------------------------ the sheets

using SlvRow = testing::SlvBarRow;

// A layout by face in plan: bars on each face parallel to Y (left, right)
// and parallel to X (bottom, top), corners counted on both, with diameters.
struct Faces {
  int parallelToY = 0, parallelToX = 0;
  std::vector<int> diameters;
};

// The column's lowest segment as the frame sheet draws it: position code 1
// on the two faces the frame cuts across, corner to corner, 2 their inner
// row 6 cm further in; 4 the faces along the frame between the corners, 5
// their inner row. The frame along X cuts across the faces parallel to Y.
// `bars` in plan, cm from the centre, the section `sx` x `sy` cm.
Faces FrameFoot(const std::vector<SlvRow>& rows, bool frameAlongX, double sx, double sy, std::vector<Bar>& bars) {
  Faces f;
  int acrossCount = 0, alongCount = 2;
  // In the frame's own axes: u along the frame, v across it.
  const double su = frameAlongX ? sx : sy, sv = frameAlongX ? sy : sx;
  const double eu = su / 2 - 4, ev = sv / 2 - 4;
  std::vector<Bar> uv;
  for (const SlvRow& r : rows) {
    const int m = r.count / 2;
    f.diameters.push_back(r.diameter);
    switch (r.code) {
      case 1:
        acrossCount += m;
        for (double u : {-eu, eu}) Line(uv, m, r.diameter, false, u, -ev, ev);
        break;
      case 2:
        acrossCount += m;
        for (double v : {-ev, ev}) Line(uv, m, r.diameter, true, v, -eu + 6, eu - 6);
        break;
      case 4:
      case 5:
        alongCount += m;
        for (double side : {-1.0, 1.0})
          for (int j = 1; j <= m; ++j)
            uv.push_back({-eu + 2 * eu * j / (m + 1), side * (r.code == 4 ? ev : ev - 6), BarArea(r.diameter)});
        break;
      default: ADD_FAILURE() << "position code " << r.code;
    }
  }
  for (const Bar& b : uv) bars.push_back(frameAlongX ? b : Bar{b.y, b.x, b.a});
  f.parallelToY = frameAlongX ? acrossCount : alongCount;
  f.parallelToX = frameAlongX ? alongCount : acrossCount;
  return f;
}

// The starters as the cap's plan draws them: the filled dots inside the
// column's outline, counted on each face (a corner on both), 37 mm in; `bars`
// in cm from the column's centre, of the record's diameter.
Faces CapStarters(const Model& model, const KMong& cap, double toCm, std::vector<Bar>& bars) {
  CadDocument doc;
  FoundationDetailFrame fr(doc, model, cap, GlobalEngineeringTables(), FoundationScheduleState());
  DrawPlanReinforcement(fr);
  std::vector<CadPoint> dots;
  for (int i = 0; i < doc.Count(); ++i)
    if (doc.At(i).kind == CadKind::Circle && doc.At(i).fill == 1) dots.push_back(doc.At(i).p1);
  Faces f;
  if (dots.empty()) return f;
  double x0 = dots[0].x, x1 = x0, y0 = dots[0].y, y1 = y0;
  for (const CadPoint& d : dots)
    x0 = std::min(x0, d.x), x1 = std::max(x1, d.x), y0 = std::min(y0, d.y), y1 = std::max(y1, d.y);
  int left = 0, right = 0, bottom = 0, top = 0;
  for (const CadPoint& d : dots) {
    left += std::fabs(d.x - x0) < 1, right += std::fabs(d.x - x1) < 1;
    bottom += std::fabs(d.y - y0) < 1, top += std::fabs(d.y - y1) < 1;
    // The drawing is in mm; its scale is 1 mm a mm of the model's column.
    bars.push_back({(d.x - (x0 + x1) / 2) / 10, (d.y - (y0 + y1) / 2) / 10, BarArea(cap.ColumnBarDiameter)});
  }
  EXPECT_EQ(left, right);
  EXPECT_EQ(bottom, top);
  // 37 mm from each face: the dots' extent is the column's less 2 x 3.7 cm.
  EXPECT_NEAR((x1 - x0) / 10, cap.ColumnSizeX * toCm - 7.4, 0.05);
  EXPECT_NEAR((y1 - y0) / 10, cap.ColumnSizeY * toCm - 7.4, 0.05);
  f.parallelToY = left, f.parallelToX = bottom;
  f.diameters = {cap.ColumnBarDiameter};
  // The schedule lists as many starter bars (mark 1) as the plan draws.
  FoundationDetailFrame table(doc, model, cap, GlobalEngineeringTables(), FoundationScheduleState());
  table.drawSchedule = false;
  FillFoundationSchedule(table);
  int listed = 0;
  for (const ScheduleBarRow& r : table.schedule.SteelSchedule.at(0).Bars)
    if (r.Mark == cap.ColumnBarMark) {
      listed += r.Count;
      EXPECT_EQ(r.Diameter, cap.ColumnBarDiameter);
    }
  EXPECT_EQ(listed, static_cast<int>(dots.size()));
  return f;
}

// ------------------------------------------------------------ the columns

struct Case {
  int code = kCode5574;
  std::uint8_t problem = kProblemSpace;
  float width = 0.5f, depth = 0.5f;  // m, the section's own
  float angle = 0;
  float n = 150, m33 = 20, m22 = 20;  // T (compression positive), T.m
  int largest = 10;
  // A storey above, its bars from this diameter index up (0: none).
  int upperLowest = 0;
  std::uint8_t unit = kLengthM;
  float steelFactor = 1;  // the column steel factor typed in Drawings > Frame
  // Where set, the head's row differs from the foot's (n, m33, m22): the
  // head station under (n, headM33, headM22), the middle one under the mean.
  bool ownHead = false;
  float headM33 = 0, headM22 = 0;
  float Scale() const { return unit == kLengthCm ? 100.0f : unit == kLengthMm ? 1000.0f : 1.0f; }
};

std::string Describe(const Case& k) {
  std::ostringstream s;
  s << "code " << k.code << (k.problem == kProblemSpace ? " space " : " plane ") << k.width * 100 << "x"
    << k.depth * 100 << " angle " << k.angle << " N " << k.n << " M33 " << k.m33 << " M22 " << k.m22 << " unit "
    << int(k.unit);
  return s.str();
}

struct Outcome {
  bool designed = false, frameRefused = false, capRefused = false;
  Faces frame, cap;
  std::vector<Bar> frameBars, capBars;
  double sx = 0, sy = 0;  // the column's plan sizes, cm
  std::string why;
  double m33Faces = 0, m22Faces = 0;  // cm2, the design's at the foot
};

// One storey on a cap: the column from the cap's joint to a beam along X
// and a beam along Y, designed under one row at every station, its frame
// drawn in the plane whose frame cuts across the faces its design loads
// more (a plane model's along X), and the cap redrawn.
Outcome DesignDrawAndRedraw(const Case& k) {
  Outcome o;
  FrameFixture f;
  const float u = k.Scale();
  const std::uint32_t c = f.Column(0, 0, 3 * u);
  f.Beam(0, 6 * u, 3 * u, FrameFixture::Rect(0.3f * u, 0.6f * u));
  f.Element(kMemberBeam, f.Joint(0, 0, 3 * u), f.Joint(0, 6 * u, 3 * u), FrameFixture::Rect(0.3f * u, 0.6f * u));
  // Made before the storey's element is held by reference: adding an
  // element may move them all.
  const std::uint32_t above = k.upperLowest > 0 ? f.Column(0, 3 * u, 6 * u) : 0;
  f.model.ProblemKind = k.problem;
  f.model.ForceUnit = kForceT;
  f.model.DesignCode = static_cast<std::uint8_t>(k.code);
  f.model.CombinedColumnCount = 6;
  f.model.LengthUnit = k.unit;
  Kpt& e = f.model.Elements[c];
  const KSection rect = FrameFixture::Rect(k.width * u, k.depth * u);
  e.Sections = {KSection{}, rect, rect, rect};
  e.AxisAngle = k.angle;
  if (testing::DesignColumnUnderOneRow(f, c, k.code, -k.n, k.m33, k.m22, k.largest, u) !=
      FrameWorkerOutcome::kDesigned)
    return o;
  if (k.ownHead) {
    const ForceRow foot{1, k.m33 * u, -k.n, 1, k.m22 * u, 0}, head{1, k.headM33 * u, -k.n, 1, k.headM22 * u, 0};
    ForceRow middle;
    for (std::size_t i = 0; i < middle.size(); ++i) middle[i] = (foot[i] + head[i]) / 2;
    e.CombinedForces = {{}, {ForceRow{}, foot}, {ForceRow{}, middle}, {ForceRow{}, head}};
    FrameDesignWorkspace w(f.model);
    const bool bs8110 = k.code == kCode5574Bs8110 || k.code == kCode356Bs8110;
    if ((bs8110 ? DesignColumnElementBS8110(e, w)
                : k.code == kCode5574 ? DesignColumnElement5574(e, w) : DesignColumnElement356(e, w)) !=
        FrameWorkerOutcome::kDesigned)
      return o;
  }
  if (k.upperLowest > 0) {
    f.model.Elements[above].Sections = {KSection{}, rect, rect, rect};
    f.model.Elements[above].AxisAngle = k.angle;
    if (testing::DesignColumnUnderOneRow(f, above, k.code, -k.n / 2, k.m33 / 2, k.m22 / 2, k.largest, u) !=
        FrameWorkerOutcome::kDesigned)
      return o;
    f.model.Elements[above].MinBarIndex = static_cast<std::uint8_t>(k.upperLowest);
  }
  // The codes that design a space rectangle's faces in both planes; BS 8110
  // holds a total in the first.
  const bool faces2 = k.problem == kProblemSpace && (k.code == kCode5574 || k.code == kCode356);
  for (std::size_t s = 1; s <= e.StationCount; ++s)
    if (ColumnStationRefusedInItsPlanes(e, s, faces2)) return o;
  o.designed = true;
  float px = 0, py = 0;
  ColumnPlanSizes(rect, k.angle, px, py);
  const double toCm = 100.0 / u;
  o.sx = px * toCm, o.sy = py * toCm;
  // The plane: the pair each plane's design loads, by its larger face; the
  // faces M33 bends are as long as the Width, across the depth, parallel
  // to Y when the depth runs along X (angle 0 and 180).
  const auto& r = e.RcResults;
  double m33Faces = std::max({r->StationResults[1].ColAsA1, r->StationResults[1].ColAsA2,
                              r->StationResults[1].AsTotal / 2});
  double m22Faces = std::max(r->StationResults2[1].ColAsA1, r->StationResults2[1].ColAsA2);
  const bool depthAlongX = std::fmod(k.angle, 180.0f) == 0;
  const bool byFaces = k.code == kCode5574 || k.code == kCode356;
  if (!byFaces && k.problem == kProblemSpace) {
    // Each station's half total on the pair it states (M33's where its
    // faces hold it), the largest of each pair over the stations.
    m33Faces = m22Faces = 0;
    for (std::size_t s = 1; s <= e.StationCount; ++s) {
      const StationDesignResult& d = r->StationResults[s];
      (d.ColAsA1 > 0 ? m33Faces : m22Faces) = std::max(d.ColAsA1 > 0 ? m33Faces : m22Faces, d.AsTotal / 2.0);
    }
  }
  o.m33Faces = m33Faces, o.m22Faces = m22Faces;
  const bool heavyParallelToY = (k.problem != kProblemSpace && !byFaces) || m33Faces >= m22Faces
                                    ? depthAlongX
                                    : !depthAlongX;
  const bool frameAlongX = k.problem != kProblemSpace || heavyParallelToY;
  readertest::TempFolder folder;
  f.model.ModelPath = (folder.path() / "house.S2K").string();
  FrameDrawingSpec spec;
  spec.PlaneKind = frameAlongX ? 3 : 2, spec.Position = 0, spec.ColumnDirection = 2;
  spec.BeamSteelFactor = 1;
  spec.ColumnSteelFactor = k.steelFactor;
  f.model.FrameSpecs = {FrameDrawingSpec{}, spec};
  {
    ScopedNoticeRecorder notices;
    PrepareFrameDrawingData(f.model);
    o.why = FrameSectionRefusal(f.model);
  }
  if (!o.why.empty()) {
    o.frameRefused = true;
  } else {
    const testing::SlvColumnBlock block = testing::FirstSlvColumnBlock(FrameDrawingDataText(f.model));
    const std::vector<SlvRow>& rows = block.rows;
    o.frame = FrameFoot(rows, frameAlongX, o.sx, o.sy, o.frameBars);
  }
  KMong cap;
  cap.Joint = static_cast<std::int32_t>(e.JointI);
  cap.FoundationKind = kFoundationPileCap;
  cap.Depth = 1.5f * u;
  cap.PlanSizeX = cap.PlanSizeY = 2 * u;
  cap.ColumnSizeX = px, cap.ColumnSizeY = py;
  cap.ConcreteGrade = 3, cap.MainSteelGroup = 2;
  ReportForm form;
  form.capTopLevel = "-1.5";
  form.bottomDiameterX = form.bottomDiameterY = "16";
  form.bottomSpacingX = form.bottomSpacingY = "200";
  const ReportCheck check = ApplyReportDrawing(f.model, form, cap);
  if (!check.ok()) {
    o.capRefused = true;
    o.why += " | " + check.message;
    return o;
  }
  o.cap = CapStarters(f.model, cap, toCm, o.capBars);
  return o;
}

// How much of what the column's foot bars carry, where the frame sheet
// draws them, the starters carry where the cap's sheet draws them, under N
// with each plane's bending, both ways (the least ratio); `applied` the
// least ratio of the starters' moment to the column's applied moment of
// that plane.
double StartersHold(const Case& k, const Outcome& o, double* applied = nullptr) {
  const SectionModel s = ModelOf(k.code);
  const bool turned = std::fmod(k.angle, 180.0f) != 0;
  // M33 bends along the depth: along X at 0 and 180 degrees.
  const double m33 = std::fabs(k.m33) * 1e5, m22 = k.problem == kProblemSpace ? std::fabs(k.m22) * 1e5 : 0;
  double least = 1e9;
  if (applied) *applied = 1e9;
  for (bool alongX : {true, false})
    for (bool flip : {false, true}) {
      const double b = alongX ? o.sy : o.sx, h = alongX ? o.sx : o.sy;
      auto mirrored = [&](std::vector<Bar> bars) {
        for (Bar& x : bars) (alongX ? x.x : x.y) *= flip ? -1 : 1;
        return RowsAlong(bars, alongX, h);
      };
      const double column = Capacity(s, b, h, mirrored(o.frameBars), k.n * 1e3);
      const double starters = Capacity(s, b, h, mirrored(o.capBars), k.n * 1e3);
      const double moment = alongX == !turned ? m33 : m22;
      if (column > 0) least = std::min(least, starters / column);
      if (applied && moment > 0) *applied = std::min(*applied, starters / moment);
    }
  return least;
}

// The cap's plan has on each face the bars the frame sheet draws there, of
// the frame's size.
void ExpectCapDrawsTheFootBars(const Outcome& o) {
  EXPECT_EQ(o.cap.parallelToY, o.frame.parallelToY);
  EXPECT_EQ(o.cap.parallelToX, o.frame.parallelToX);
  ASSERT_FALSE(o.frame.diameters.empty());
  EXPECT_EQ(o.cap.diameters, std::vector<int>{*std::max_element(o.frame.diameters.begin(), o.frame.diameters.end())});
}

// ------------------------------------------------------------ the tests

// A 50 x 50 space column, N 150 T, 20 T.m about both axes, bars 10 to 25
// mm, 4 cm covers. Code 1 (250#, Rn 110, AII Ra 2800) designs 5.76 cm2 a
// face in each plane; the frame drawing lays its foot 3 Ø16 on every face
// (3 x 2.011 = 6.03, the first row 4 cm in, where the design took it).
// Code 4 (B20) designs 5.03 cm2: 2 Ø18 a face, the corners only (2 x 2.545
// = 5.09). The cap drew 6 Ø20 on each face parallel to Y (18.85 cm2) and
// its two corner bars of 20 mm on the others, for both: six a side of 20
// mm being its own rule. Now the cap draws the column's own foot: the same
// count on each face of both pairs and the same size; at the cap's 3.7 cm
// they carry 1.006 of what the column's bars carry at 4 cm under 150 T.
TEST(StarterBarsAgree, TheCapsStartersAreTheColumnsFootBars) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  for (int code : {kCode5574, kCode356}) {
    Case k;
    k.code = code;
    SCOPED_TRACE(Describe(k));
    const Outcome o = DesignDrawAndRedraw(k);
    ASSERT_TRUE(o.designed);
    ASSERT_FALSE(o.frameRefused) << o.why;
    ASSERT_FALSE(o.capRefused) << o.why;
    std::printf("faces %.2f/%.2f frame %d/%d Ø%d, cap %d/%d Ø%d ratio %.3f\n", o.m33Faces, o.m22Faces, o.frame.parallelToY, o.frame.parallelToX,
                o.frame.diameters.empty() ? 0 : o.frame.diameters[0], o.cap.parallelToY, o.cap.parallelToX,
                o.cap.diameters.empty() ? 0 : o.cap.diameters[0], StartersHold(k, o));
    EXPECT_EQ(o.cap.parallelToY, o.frame.parallelToY);
    EXPECT_EQ(o.cap.parallelToX, o.frame.parallelToX);
    ASSERT_FALSE(o.frame.diameters.empty());
    EXPECT_EQ(o.cap.diameters, std::vector<int>{*std::max_element(o.frame.diameters.begin(), o.frame.diameters.end())});
    EXPECT_GE(StartersHold(k, o), 0.999);
  }
}

// Every column the run designs, rectangular, under codes 1, 3, 4 and 5, in
// space and plane models, standing and turned a quarter, a half and three
// quarters, both moments of both signs, N from a pull to 150 T, in m, cm
// and mm: the frame drawing and the cap agree on whether its foot can be
// drawn; where it is, the cap's plan has on each face the bars the frame
// sheet draws there, of the frame's size, and those starters, 37 mm in,
// carry the column's N with each plane's moment and, under a push, what the
// column's bars carry 40 mm in (the section model of the column's code
// above), in each plane, bent both ways.
// The same column (13 T.m about both axes, bars 10 to 18 mm) under a
// storey whose bars may be as small as 6 mm. The frame drawing lays a
// space column's foot, under codes 1 and 4, over its own elements' range:
// the bars the design judged under both moments at once (code 4: the
// corners, 2 Ø14 a face). The cap took the whole stack's range, 6 mm up,
// and drew 5 Ø8 a face, which carry 0.997 of the foot's bars. Now the
// cap's starters are the foot's, in m and mm.
TEST(StarterBarsAgree, AColumnUnderAStoreyOfSmallerBarsHasTheStartersOfItsOwnFoot) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  for (int code : {kCode5574, kCode356})
    for (std::uint8_t unit : {kLengthM, kLengthMm}) {
      Case k;
      k.code = code, k.unit = unit;
      k.m33 = k.m22 = 13, k.largest = 7, k.upperLowest = 1;
      SCOPED_TRACE(Describe(k));
      const Outcome o = DesignDrawAndRedraw(k);
      ASSERT_TRUE(o.designed);
      ASSERT_FALSE(o.frameRefused) << o.why;
      ASSERT_FALSE(o.capRefused) << o.why;
      EXPECT_EQ(o.cap.parallelToY, o.frame.parallelToY);
      EXPECT_EQ(o.cap.parallelToX, o.frame.parallelToX);
      ASSERT_FALSE(o.frame.diameters.empty());
      EXPECT_EQ(o.cap.diameters,
                std::vector<int>{*std::max_element(o.frame.diameters.begin(), o.frame.diameters.end())});
      EXPECT_GE(StartersHold(k, o), 0.999);
    }
}

// A column steel factor typed in Drawings > Frame raises each face's need,
// and the bars laid for the raised needs may carry less of both moments at
// once than those the design judged: the frame drawing judges its foot's
// bars against the stations' rows and raises them until they carry. The
// cap laid its starters for the raised needs unjudged. A 40 x 60 column
// (code 1) and a 40 x 40 (code 4), N 48 T with 9.9 T.m about both axes,
// factor 1.2: the frame draws 5 Ø12 (40 x 60) and 5 Ø16 (40 x 40) on every
// face, 16 bars (18.1 and 32.2 cm2), where the cap drew the four corners of
// 18 and 25 mm (10.2 and 19.6 cm2), which carry 0.837 and 0.872 of what
// the frame's bars carry (the strain analysis above, each plane bent both
// ways). Now the cap draws the frame's foot. The 50 x 50 columns under 150
// T about both axes at 1.1-1.3 drew alike before and still do (refused by
// both where 1.3 x 19.68 = 25.58 cm2 a face is more than bars to 25 mm lay).
TEST(StarterBarsAgree, UnderAColumnSteelFactorTheStartersAreTheFootBarsTheFrameJudged) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  struct Column {
    int code;
    float width, depth, n, m33, m22, factor;
    int largest;
  };
  const Column columns[] = {{kCode5574, 0.4f, 0.6f, 48, 9.9f, 9.9f, 1.2f, 8},
                            {kCode356, 0.4f, 0.4f, 48, 9.9f, 9.9f, 1.2f, 10},
                            {kCode5574, 0.5f, 0.5f, 150, 20, 20, 1.1f, 10},
                            {kCode5574, 0.5f, 0.5f, 150, 20, 20, 1.3f, 10},
                            {kCode356, 0.5f, 0.5f, 150, 25, 10, 1.2f, 10}};
  int drawn = 0;
  for (const Column& c : columns)
    for (float angle : {0.0f, 270.0f}) {
      Case k;
      k.code = c.code, k.width = c.width, k.depth = c.depth, k.angle = angle;
      k.n = c.n, k.m33 = c.m33, k.m22 = c.m22, k.steelFactor = c.factor, k.largest = c.largest;
      SCOPED_TRACE(Describe(k) + " factor " + std::to_string(c.factor));
      const Outcome o = DesignDrawAndRedraw(k);
      ASSERT_TRUE(o.designed);
      ASSERT_EQ(o.frameRefused, o.capRefused) << o.why;
      if (o.frameRefused) continue;
      ++drawn;
      ExpectCapDrawsTheFootBars(o);
      EXPECT_GE(StartersHold(k, o), 0.999);
    }
  EXPECT_GE(drawn, 8);
}

TEST(StarterBarsAgree, SweepTheStartersAreTheFootBarsOfEveryDrawnColumn) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  struct Load {
    float n, m33, m22;
  };
  const Load loads[] = {{150, 20, 20}, {80, 25, 6}, {40, 4, 12}, {-10, 2, 1}};
  const std::pair<float, float> sections[] = {{0.5f, 0.5f}, {0.4f, 0.6f}};
  int designed = 0, drawn = 0, refused = 0, index = 0;
  double least = 1e9, leastApplied = 1e9;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (std::uint8_t problem : {kProblemSpace, kProblemPlane})
      for (auto [width, depth] : sections)
        for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
          for (const Load& load : loads)
            for (auto [s33, s22] : {std::pair{1.0f, 1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}})
              for (std::uint8_t unit : {kLengthM, kLengthCm, kLengthMm}) {
                // Two rows of every five: 5 shares no factor with any
                // dimension's count, so the sample still holds every code,
                // kind, section, angle, load, sign and unit.
                if (index++ % 5 >= 2) continue;
                Case k;
                k.code = code, k.problem = problem, k.width = width, k.depth = depth, k.angle = angle;
                k.n = load.n, k.m33 = s33 * load.m33, k.m22 = s22 * load.m22, k.unit = unit;
                SCOPED_TRACE(Describe(k));
                const Outcome o = DesignDrawAndRedraw(k);
                if (!o.designed) continue;
                ++designed;
                ASSERT_EQ(o.frameRefused, o.capRefused) << o.why;
                if (o.frameRefused) {
                  ++refused;
                  continue;
                }
                ++drawn;
                ExpectCapDrawsTheFootBars(o);
                double applied = 0;
                const double ratio = StartersHold(k, o, &applied);
                // Under a push the bars 3 mm nearer the faces carry more.
                // Under a pull (N -10 T) the row nearer the compressed face
                // loses a little of its tension as it moves out: 0.9958 of
                // the foot bars at the least, while both carry well more
                // than the applied moment.
                EXPECT_GE(ratio, k.n > 0 ? 0.999 : 0.995);
                EXPECT_GE(applied, 1.0);
                if (k.n > 0) least = std::min(least, ratio);
                leastApplied = std::min(leastApplied, applied);
              }
  std::printf("%d designed, %d drawn, %d refused by both; starters carry >= %.4f of the foot bars under a push, "
              "%.3f of the applied moment\n",
              designed, drawn, refused, least, leastApplied);
  EXPECT_GT(drawn, 700);  // of two fifths of 3072 columns
}


// A space column whose foot and head are bent about different axes: 60 x
// 100 (Width 60, Depth 100), N 240 T, at the foot M22 45 T.m, at the head
// M33 40 T.m (the middle station the mean). Under codes 3 and 5 each
// station takes the least steel, 24 cm2 (0.4 % of 6000 with the design's
// own least ratio raised to it, or the station's need), the foot on the
// pair M22 bends and the head on the pair M33 bends; under codes 1 and 4
// each plane its faces. The frame drawing lays the lightest layout that
// carries every station's rows (for codes 3 and 5 the foot's pair alone,
// where both pairs' largest faces were laid: 12 Ø20 = 37.70 cm2); the cap
// draws the same starters, face by face and size, with no steel factor
// and with 1.2 (raising the faces and the bars' need alike), turned or not.
TEST(StarterBarsAgree, AColumnWhoseFootAndHeadAreBentAboutDifferentAxesHasTheStartersTheFrameLays) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  int drawn = 0;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (float angle : {0.0f, 90.0f})
      for (float factor : {1.0f, 1.2f})
        for (std::uint8_t unit : {kLengthM, kLengthMm}) {
          Case k;
          k.code = code, k.width = 0.6f, k.depth = 1.0f, k.angle = angle, k.unit = unit;
          k.n = 240, k.m33 = 0, k.m22 = 45, k.ownHead = true, k.headM33 = 40, k.headM22 = 0;
          k.steelFactor = factor;
          SCOPED_TRACE(Describe(k) + " factor " + std::to_string(factor));
          const Outcome o = DesignDrawAndRedraw(k);
          ASSERT_TRUE(o.designed);
          ASSERT_EQ(o.frameRefused, o.capRefused) << o.why;
          if (o.frameRefused) continue;
          ++drawn;
          ExpectCapDrawsTheFootBars(o);
          EXPECT_GE(StartersHold(k, o), 0.999);
        }
  EXPECT_GE(drawn, 28);
}

}  // namespace
}  // namespace zeb
