// Rectangular columns designed by their code's worker and drawn by the frame
// drawing (the `.slv` rows the frame drawing program reads) and by the
// member drawing (the `.cot` file read back by the member drawing program):
// each drawn section is judged by a strain analysis, written here, of the
// bars where the sheet draws them (count, diameter, face, 4 cm to the bar
// centres), under N and both moments at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/materials.h"
#include "core/design_quantities.h"
#include "core/notice.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/rc_test_support.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/member_files.h"
#include "drawingdata/tests/column_design_fixture.h"
#include "drawingdata/tests/drawn_column_sheets.h"
#include "drawingdata/tests/frame_fixture.h"
#include "drawingdata/tests/member_fixture.h"
#include "import/tests/reader_test_util.h"
#include "membersheet/column_sections.h"

namespace zeb {
namespace {

using testing::FrameFixture;
using namespace testing::drawn_sheets;

// ------------------------------------------------------------ the judge

// The concrete and steel of the standard's deformation model: the
// concrete's stress Rb over a block omega x deep (omega = 0.85 - 0.008 Rb,
// Rb in MPa), the compressed face at 0.0035; the bars elastic (Es) up to Rs
// in tension and in compression, the concrete they displace taken off.
struct Materials {
  double rb = 0, rs = 0, es = 0, omega = 0;
};

struct Point {
  double x = 0, y = 0;
};

// The area and first moments of the part of the rectangle where
// s(p) = p.x c + p.y s >= limit (Sutherland-Hodgman on its four corners).
void CompressedBlock(const DrawnSection& d, double c, double s, double limit, double& area, double& ax,
                     double& ay) {
  const std::vector<Point> box = {{-d.bx / 2, -d.hy / 2}, {d.bx / 2, -d.hy / 2}, {d.bx / 2, d.hy / 2},
                                  {-d.bx / 2, d.hy / 2}};
  std::vector<Point> in;
  for (std::size_t i = 0; i < box.size(); ++i) {
    const Point p = box[i], q = box[(i + 1) % box.size()];
    const double fp = p.x * c + p.y * s - limit, fq = q.x * c + q.y * s - limit;
    if (fp >= 0) in.push_back(p);
    if ((fp >= 0) != (fq >= 0)) {
      const double t = fp / (fp - fq);
      in.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  area = ax = ay = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Point p = in[i], q = in[(i + 1) % in.size()];
    const double cross = p.x * q.y - q.x * p.y;
    area += cross / 2;
    ax += (p.x + q.x) * cross / 6;
    ay += (p.y + q.y) * cross / 6;
  }
}

// The axial force (kG, compression positive) and the moments about the
// centre (kG.cm: mx of the forces' x, my of their y) with the neutral axis
// across the direction `angle` (towards the compressed side), `depth` cm
// from the most compressed corner.
void Resultant(const DrawnSection& d, const Materials& m, double angle, double depth, double& n, double& mx,
               double& my) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double top = std::fabs(c) * d.bx / 2 + std::fabs(s) * d.hy / 2;
  const double block = std::min(m.omega * depth, 2 * top + 1);
  double area = 0, ax = 0, ay = 0;
  CompressedBlock(d, c, s, top - block, area, ax, ay);
  n = m.rb * area, mx = m.rb * ax, my = m.rb * ay;
  for (const Bar& b : d.bars) {
    const double from = top - (b.x * c + b.y * s);
    double stress = std::clamp(m.es * 0.0035 * (depth - from) / depth, -m.rs, m.rs);
    if (from <= block) stress -= m.rb;
    n += stress * b.a, mx += stress * b.a * b.x, my += stress * b.a * b.y;
  }
}

// Whether the drawn section carries N (kG, compression positive) with the
// moments (kG.cm) bending along x (mx) and along y (my) at once: the
// moment contour at N, traced over the neutral axis's directions, holds the
// applied pair (the chords between traced points, two degrees apart, lie
// inside the contour, so the judge is a shade stricter than the section).
bool Carries(const DrawnSection& d, const Materials& m, double n, double mx, double my, double* ratio = nullptr) {
  std::vector<Point> contour;
  for (int k = 0; k < 180; ++k) {
    const double angle = k * std::numbers::pi / 90;
    double lo = 1e-4, hi = 1e5, rn = 0, rx = 0, ry = 0;
    Resultant(d, m, angle, hi, rn, rx, ry);
    if (rn < n) return false;  // beyond the squash load
    Resultant(d, m, angle, lo, rn, rx, ry);
    if (rn > n) return false;  // beyond the bars' pull
    for (int i = 0; i < 60; ++i) {
      const double mid = std::sqrt(lo * hi);
      Resultant(d, m, angle, mid, rn, rx, ry);
      (rn < n ? lo : hi) = mid;
    }
    Resultant(d, m, angle, hi, rn, rx, ry);
    contour.push_back({rx, ry});
  }
  const double applied = std::hypot(mx, my);
  if (applied < 1e-9) return true;
  const double ux = mx / applied, uy = my / applied;
  // The ray along the applied pair meets the contour's chord it crosses.
  double reach = 0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const Point p = contour[i], q = contour[(i + 1) % contour.size()];
    const double cp = ux * p.y - uy * p.x, cq = ux * q.y - uy * q.x;
    if ((cp > 0) == (cq > 0) && cp != 0) continue;
    const double t = cp / (cp - cq);
    const double rx = p.x + t * (q.x - p.x), ry = p.y + t * (q.y - p.y);
    const double along = rx * ux + ry * uy;
    if (along > 0) reach = reach == 0 ? along : std::min(reach, along);
  }
  if (ratio) *ratio = reach / applied;
  return reach >= applied;
}

Materials MaterialsOf(int code) {
  const EngineeringTables& t = GlobalEngineeringTables();
  DesignMaterials dm;
  if (code == kCode356)
    GetDesignMaterials356(t, 2, 1, 7, 1, 1, dm);  // B20, CII
  else
    GetDesignMaterials5574(t, 2, 1, 3, 1, 1, dm);  // 250#, CII
  return {dm.Rn, dm.Ra, dm.Ea, 0.85 - 0.008 * dm.Rn / 10.197};
}

// ------------------------------------------------------------ the columns

struct Case {
  int code = kCode5574;
  std::uint8_t problem = kProblemSpace;
  float width = 0.5f, depth = 0.5f;  // m, the section's own Width and Depth
  float angle = 0;
  float n = 150, m33 = 20, m22 = 20;  // T (compression positive), T.m
  int largest = 10;                     // the engineer's largest bar, 25 mm
  std::uint8_t unit = kLengthM;         // the model's length unit
  float Scale() const { return unit == kLengthCm ? 100.0f : unit == kLengthMm ? 1000.0f : 1.0f; }
};

std::string Describe(const Case& c) {
  std::ostringstream s;
  s << "code " << c.code << (c.problem == kProblemSpace ? " space " : " plane ") << c.width * 100 << "x"
    << c.depth * 100 << " angle " << c.angle << " N " << c.n << " M33 " << c.m33 << " M22 " << c.m22;
  return s.str();
}

// A one-storey column under a 6 m beam in plane XZ, designed by its code's
// worker under one row (N, M33, M22) at every station: its outcome.
FrameWorkerOutcome Design(FrameFixture& f, std::uint32_t c, const Case& k) {
  f.model.ProblemKind = k.problem;
  f.model.ForceUnit = kForceT;
  f.model.DesignCode = static_cast<std::uint8_t>(k.code);
  f.model.CombinedColumnCount = 6;
  f.model.LengthUnit = k.unit;
  Kpt& e = f.model.Elements[c];
  const float u = k.Scale();  // lengths, and moments in T times the unit
  const KSection rect = FrameFixture::Rect(k.width * u, k.depth * u);
  e.Sections = {KSection{}, rect, rect, rect};
  e.AxisAngle = k.angle;
  return testing::DesignColumnUnderOneRow(f, c, k.code, -k.n, k.m33, k.m22, k.largest, u);
}

// Whether the run designed every station of the column in the planes it
// designs (a refused station keeps no steel).
bool Accepted(const Model& m, const Kpt& e) {
  for (std::size_t s = 1; s <= e.StationCount; ++s)
    if (ColumnStationRefusedInItsPlanes(e, s, m.ProblemKind == kProblemSpace)) return false;
  return true;
}

// The moments (kG.cm) bending the drawn section along x (the frame) and
// along y. At 0 and 180 degrees the column's depth (local 2, bent by M33)
// runs along X, the frame's plane; turned a quarter its width does. A
// plane model designs M33 only and is judged under it alone.
void DrawnMoments(const Case& k, double& mx, double& my) {
  const bool turned = std::fmod(k.angle, 180.0f) != 0;
  const double m33 = k.m33 * 1e5, m22 = k.problem == kProblemSpace ? k.m22 * 1e5 : 0;
  mx = turned ? m22 : m33;
  my = turned ? m33 : m22;
}

struct Drawn {
  bool refused = false;
  std::string why;
  DrawnSection frame, member;
};

// The column drawn by both drawing paths: the frame drawing's `.slv` rows
// and the member drawing's section read back from the `.cot` file.
Drawn Draw(FrameFixture& f, const readertest::TempFolder& folder) {
  Drawn d;
  f.model.ModelPath = (folder.path() / "house.S2K").string();
  f.SetFrame(0);
  ScopedNoticeRecorder notices;
  PrepareFrameDrawingData(f.model);
  d.why = FrameSectionRefusal(f.model);
  if (!d.why.empty()) {
    d.refused = true;
    return d;
  }
  d.frame = FrameSheetSection(FirstSlvColumn(FrameDrawingDataText(f.model)));
  for (KCot& c : f.model.ColumnStacks) c.Included = 1;
  EXPECT_TRUE(WriteColumnMemberFile(f.model));
  const testing::MemberFileBack back = testing::ReadMemberFileBack(folder.path() / "house.cot", true);
  EXPECT_TRUE(back.ok);
  if (back.ok && back.run.MemberColumnCount >= 1) d.member = MemberSheetSection(ColumnSectionAt(back.run.MemberColumns[1], 1));
  return d;
}

// Both drawn sections carry N with each plane's moment: the frame and the
// member drawing alike. The run designs each plane of a space column by
// itself (codes 1 and 4), so the bars are judged plane by plane; the two
// moments at once are measured apart (BothMomentsAtOnce below).
void ExpectEachPlaneCarried(const Drawn& d, const Materials& mat, const Case& k) {
  double mx = 0, my = 0, ratio = 0;
  DrawnMoments(k, mx, my);
  for (const DrawnSection* s : {&d.frame, &d.member}) {
    EXPECT_TRUE(Carries(*s, mat, k.n * 1e3, mx, 0, &ratio)) << ratio << (s == &d.frame ? " frame" : " member");
    EXPECT_TRUE(Carries(*s, mat, k.n * 1e3, 0, my, &ratio)) << ratio << (s == &d.frame ? " frame" : " member");
  }
}

// Both drawn sections carry N with both moments at once, as a space
// column's forces act; a plane model's column has M33 alone.
void ExpectBothMomentsCarried(const Drawn& d, const Materials& mat, const Case& k) {
  double mx = 0, my = 0, ratio = 0;
  DrawnMoments(k, mx, my);
  for (const DrawnSection* s : {&d.frame, &d.member})
    EXPECT_TRUE(Carries(*s, mat, k.n * 1e3, mx, my, &ratio)) << ratio << (s == &d.frame ? " frame" : " member");
}

// ------------------------------------------------------------ the tests

// A 50 x 50 column of a space model, N 150 T, 20 T.m about both axes, code
// 1 (250#, Rn 110, CII Rs 2800 kG/cm2), bars to 18 mm: the run designs
// 6.09 cm2 a face in each plane. The frame drawing was refused for it ("hai
// cạnh không đặt thép giữa ...": the faces along the frame held their two
// corner bars only, 2 x 2.54 = 5.09 cm2 at the largest size). Now each face carries
// its plane's 6.09 and both drawings draw it; judged by the strain
// analysis above under 150 T with 20 T.m about each axis. Under both at
// once the bars drawn for the planes one by one carried 0.76 of the pair
// (code 1, 5.76 cm2 a face: 3 16 mm bars on each face across the frame, one
// between the corners of each along it, 8 bars) and 0.75 (code 4, 5.03 cm2:
// the four 18 mm corners alone). The design now raises both planes' faces
// together until the bars drawn for them carry N with both moments at once:
// 10.24 and 10.27 cm2 a face, 5 18 mm bars on each face across the frame and
// 3 between the corners of each along it (16 bars), 1.05 and 1.08. Under
// both codes the check now takes each plane in turn at e0 = 20 / 150 =
// 13.3 cm + 2 cm of accidental eccentricity, as the plane's own design
// does (under code 4 it took the larger of 13.3 and 2 cm): no raise of
// bars to 18 mm carries that, and the frame drawing asks for a larger bar;
// it is drawn with bars to 20 mm.
TEST(ColumnFacesDrawn, ASpaceColumnBentBothWaysIsDrawnWithBarsOnAllFourFaces) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  for (int code : {kCode5574, kCode356}) {
    Case k;
    k.code = code;
    k.largest = 8;  // 20 mm: see above (18 mm: two corner bars hold 2 x 2.54 = 5.09 cm2)
    SCOPED_TRACE(Describe(k));
    FrameFixture f;
    const std::uint32_t c = f.Column(0, 0, 3);
    f.Beam(0, 6, 3);
    ASSERT_EQ(Design(f, c, k), FrameWorkerOutcome::kDesigned);
    const auto& r = f.model.Elements[c].RcResults;
    EXPECT_NEAR(std::max(r->StationResults[1].ColAsA1, r->StationResults[1].ColAsA2),
                std::max(r->StationResults2[1].ColAsA1, r->StationResults2[1].ColAsA2), 0.01);
    readertest::TempFolder folder;
    const Drawn d = Draw(f, folder);
    ASSERT_FALSE(d.refused) << d.why;
    const Materials mat = MaterialsOf(code);
    ExpectEachPlaneCarried(d, mat, k);
    ExpectBothMomentsCarried(d, mat, k);
  }
}

// A 50 x 50 column of a space model, N 150 T, M33 25 and M22 10 T.m, code
// 1 (250#, Rn 110, CII Ra 2800), 3 m (l0/h = 6). Its plane of M33 alone, at
// e0 = 25 / 150 + 2 = 18.7 cm: x = 150000 / (110 x 50) = 27.3 cm, e = 1.03
// x 18.7 + 25 - 4 = 40.2 cm, (150000 x 40.2 - 110 x 50 x 27.3 x (46 -
// 13.6)) / (2800 x 42) = 10.0 cm2 a face (eta = 1 / (1 - 150 / 5200) =
// 1.03: Ncr = 6.4 (0.3325 x 265000 x 520833 + 2.1e6 x 12983) / 300^2 =
// 5200 T). Both at once ask some 16 and 2.3 cm2 a face, 36.6 cm2 in all
// (1.46 %, well within the largest 3 %). Bars to 20 mm lay no faces that
// carry it, and the run refused the column as short ("không đủ khả năng
// chịu lực"), pointing the engineer at the section. Now the run designs it
// within its largest ratio and the frame drawing refuses to lay it with
// bars to 20 mm, asking for a larger bar; with bars to 25 mm it is drawn,
// and the drawn bars carry, by the strain analysis above, each plane's
// moment at the standard's eccentricity grown by eta 1.03 with the other
// plane's moment as it acts.
TEST(ColumnFacesDrawn, AColumnTheStandardDesignsIsDesignedWhateverItsBarRange) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  for (int largest : {8, 10}) {
    Case k;
    k.m33 = 25, k.m22 = 10, k.largest = largest;
    SCOPED_TRACE(Describe(k) + " largest " + std::to_string(largest));
    FrameFixture f;
    const std::uint32_t c = f.Column(0, 0, 3);
    f.Beam(0, 6, 3);
    ASSERT_EQ(Design(f, c, k), FrameWorkerOutcome::kDesigned);
    const Kpt& e = f.model.Elements[c];
    ASSERT_TRUE(Accepted(f.model, e));
    const auto& r = e.RcResults;
    const double total = 2 * (std::max(r->StationResults[1].ColAsA1, r->StationResults[1].ColAsA2) +
                              std::max(r->StationResults2[1].ColAsA1, r->StationResults2[1].ColAsA2));
    EXPECT_GE(total, 2 * 10.0);       // no less than the plane of M33 alone
    EXPECT_LE(total, 0.03 * 50 * 50);  // within the largest ratio
    readertest::TempFolder folder;
    const Drawn d = Draw(f, folder);
    if (largest == 8) {
      ASSERT_TRUE(d.refused);
      EXPECT_NE(d.why.find("hãy tăng đường kính thép lớn nhất"), std::string::npos) << d.why;
      EXPECT_EQ(d.why.find("không đủ khả năng chịu lực"), std::string::npos) << d.why;
      continue;
    }
    ASSERT_FALSE(d.refused) << d.why;
    const Materials mat = MaterialsOf(k.code);
    const double n = 150e3, eta = 1.03;
    const double e33 = 25e5 / n + 2, e22 = 10e5 / n + 2;  // cm: e1 + max(50 / 25, 2)
    double ratio = 0;
    for (const DrawnSection* s : {&d.frame, &d.member}) {
      EXPECT_TRUE(Carries(*s, mat, n, eta * n * e33, eta * 10e5, &ratio)) << ratio;
      EXPECT_GE(ratio, 0.995);
      EXPECT_TRUE(Carries(*s, mat, n, eta * 25e5, eta * n * e22, &ratio)) << ratio;
      EXPECT_GE(ratio, 0.995);
    }
  }
}

// The 50 x 50 column under 150 T with 20 T.m about both axes (code 1),
// its bars 10 mm at most: each plane alone asks 5.76 cm2 a face, more than
// five bars of 10 mm (3.93), so neither frame lays the faces, and the run
// left the station unjudged under both moments at once, printed designed at
// 5.76 a face (which, laid, carry 0.76 of the pair: above). Now it is
// judged with bars of every size, as a station with bars to 40 mm is: its
// faces are those of bars to 40 mm, a pair raised past 5.76.
TEST(ColumnFacesDrawn, AStationNeitherFrameLaysIsJudgedUnderBothMoments) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  double faces[2][2] = {};
  for (int pass = 0; pass < 2; ++pass) {
    Case k;
    k.largest = pass == 0 ? 3 : 15;  // 10 mm, 40 mm
    SCOPED_TRACE(Describe(k) + " largest " + std::to_string(k.largest));
    FrameFixture f;
    const std::uint32_t c = f.Column(0, 0, 3);
    f.Beam(0, 6, 3);
    ASSERT_EQ(Design(f, c, k), FrameWorkerOutcome::kDesigned);
    const Kpt& e = f.model.Elements[c];
    ASSERT_TRUE(Accepted(f.model, e));
    const auto& r = e.RcResults;
    faces[pass][0] = std::max(r->StationResults[1].ColAsA1, r->StationResults[1].ColAsA2);
    faces[pass][1] = std::max(r->StationResults2[1].ColAsA1, r->StationResults2[1].ColAsA2);
  }
  // One plane's faces raised at the least (the cheaper of the two pairs, or both).
  EXPECT_GT(std::max(faces[0][0], faces[0][1]), 1.1 * 5.76);
  EXPECT_GE(std::min(faces[0][0], faces[0][1]), 0.999 * 5.76);
  EXPECT_FLOAT_EQ(faces[0][0], faces[1][0]);
  EXPECT_FLOAT_EQ(faces[0][1], faces[1][1]);
}

// A plane model's 35 x 50 column (Width 35, Depth 50) under code 1, M33
// bending across its depth of 50: N 100 T with 20 T.m (the run designs
// 9.09 cm2 on each 35 face), N 60 T with 20 T.m and bars to 18 mm (9.64),
// N 100 T with 30 T.m (17.72). Turned a quarter (90 or 270 degrees), the
// frame along X cuts it across its 50 faces: the drawing laid the face's
// bars there, spread along the 50 where they bend little, and left the 35
// faces their two corners: 2 x 2.01 = 4.02 cm2 (16 mm) against 9.09. The
// strain analysis of those bars gave 0.88 of the 20 T.m under 60 T and
// 0.80 of the 30 T.m under 100 T. Now the 35 faces hold their steel
// whichever way the column is turned, and the section carries its forces.
TEST(ColumnFacesDrawn, APlaneColumnTurnedAcrossItsFrameHasItsBarsOnTheFacesItsMomentBends) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const struct {
    float n, m33;
    int largest;
  } loads[] = {{100, 20, 10}, {60, 20, 7}, {100, 30, 10}};
  for (const auto& load : loads)
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
      for (float sign : {1.0f, -1.0f}) {
        Case k;
        k.problem = kProblemPlane;
        k.width = 0.35f, k.depth = 0.5f, k.angle = angle, k.n = load.n, k.m33 = sign * load.m33, k.m22 = 0;
        k.largest = load.largest;
        SCOPED_TRACE(Describe(k));
        FrameFixture f;
        const std::uint32_t c = f.Column(0, 0, 3);
        f.Beam(0, 6, 3);
        ASSERT_EQ(Design(f, c, k), FrameWorkerOutcome::kDesigned);
        readertest::TempFolder folder;
        const Drawn d = Draw(f, folder);
        ASSERT_FALSE(d.refused) << d.why;
        ExpectEachPlaneCarried(d, MaterialsOf(k.code), k);
      }
}

// Rectangles 30 x 30 to 60 x 100 (each way round), straight and turned
// 90, 180 and 270 degrees, codes 1 and 4 in a plane model and a space one,
// both moments of both signs (3 and 10 % of Rn b h^2), N from a pull of 5 %
// of Rn b h to 90 % of it in compression: every column the run designs is
// drawn, refused only where a face needs more than three of the largest
// bars (25 mm, 3 x 4.91 = 14.73 cm2; three fit on any face of 30 cm or
// more), and both drawn sections carry N with each plane's moment and with
// both moments at once (the run designed the planes one by one: 288 of
// 2,432 drawn columns fell short of the pair, the least carrying 0.82).
TEST(ColumnFacesDrawn, EveryDesignedColumnIsDrawnWithBarsCarryingItsForces) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const std::pair<float, float> sizes[] = {{0.3f, 0.3f}, {0.35f, 0.5f}, {0.5f, 0.35f}, {0.4f, 0.6f}, {0.6f, 1.0f}};
  int designed = 0, drawn = 0, refused = 0, biaxialShort = 0;
  double leastBiaxial = 1e9;
  for (int code : {kCode5574, kCode356})
    for (std::uint8_t problem : {kProblemPlane, kProblemSpace})
      for (const auto& [width, depth] : sizes)
        for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
          for (float mu : {0.03f, 0.1f})
            for (float nu : {-0.05f, 0.3f, 0.6f, 0.9f})
              for (const auto& [s33, s22] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
                // Turned 180 degrees a column is its straight self, and
                // turned 270 its quarter-turned self, with both moments'
                // signs changed, which 0 and 90 sweep: one pair of signs
                // checks the mirrored drawing there (the sweep kept within
                // a CI test's time).
                if (angle >= 180 && (s33 != 1 || s22 != 1)) continue;
                Case k;
                k.code = code, k.problem = problem, k.width = width, k.depth = depth, k.angle = angle;
                const double rn = MaterialsOf(code).rb, b = width * 100, h = depth * 100;
                k.n = static_cast<float>(nu * rn * b * h / 1e3);
                k.m33 = static_cast<float>(s33 * mu * rn * b * h * h / 1e5);
                k.m22 = static_cast<float>(s22 * mu * rn * h * b * b / 1e5);
                SCOPED_TRACE(Describe(k));
                FrameFixture f;
                const std::uint32_t c = f.Column(0, 0, 3);
                f.Beam(0, 6, 3);
                if (Design(f, c, k) != FrameWorkerOutcome::kDesigned || !Accepted(f.model, f.model.Elements[c]))
                  continue;
                ++designed;
                readertest::TempFolder folder;
                const Drawn d = Draw(f, folder);
                if (d.refused) {
                  ++refused;
                  const auto& r = f.model.Elements[c].RcResults;
                  double need = 0;
                  for (int j : {1, 2, 3})
                    for (const auto* list : {&r->StationResults, &r->StationResults2})
                      need = std::max({need, double((*list)[j].ColAsA1), double((*list)[j].ColAsA2)});
                  EXPECT_GT(need, 3 * BarArea(25)) << d.why;
                  continue;
                }
                ++drawn;
                const Materials mat = MaterialsOf(code);
                ExpectEachPlaneCarried(d, mat, k);
                ExpectBothMomentsCarried(d, mat, k);
                double mx = 0, my = 0, ratio = 0;
                DrawnMoments(k, mx, my);
                if (!Carries(d.frame, mat, k.n * 1e3, mx, my, &ratio)) {
                  ++biaxialShort;
                  leastBiaxial = std::min(leastBiaxial, ratio);
                }
              }
  std::cout << designed << " designed, " << drawn << " drawn, " << refused << " refused; " << biaxialShort
            << " drawn short of both moments at once (least " << leastBiaxial << ")\n";
  EXPECT_GT(drawn, designed * 9 / 10);
}

// The column of the first test and the turned one of the second, typed in
// metres, centimetres and millimetres (sections, covers, lengths, joints,
// moments in T.cm and T.mm): the frame drawing data give the same sizes (m)
// and the same bar rows in every unit, and the member file the same
// section.
TEST(ColumnFacesDrawn, TheSameColumnInEveryLengthUnitIsDrawnAlike) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  Case space;
  space.largest = 8;  // 20 mm: under code 1 bars to 18 mm no longer carry it (the first test)
  Case turned;
  turned.problem = kProblemPlane, turned.width = 0.35f, turned.depth = 0.5f, turned.angle = 90;
  turned.n = 60, turned.m33 = 20, turned.m22 = 0, turned.largest = 7;
  for (Case k : {space, turned}) {
    std::vector<std::string> first;
    for (std::uint8_t unit : {kLengthM, kLengthCm, kLengthMm}) {
      k.unit = unit;
      SCOPED_TRACE(Describe(k) + " unit " + std::to_string(unit));
      const float u = k.Scale();
      FrameFixture f;
      const std::uint32_t c = f.Column(0, 0, 3 * u);
      f.Beam(0, 6 * u, 3 * u, FrameFixture::Rect(0.3f * u, 0.6f * u));
      ASSERT_EQ(Design(f, c, k), FrameWorkerOutcome::kDesigned);
      readertest::TempFolder folder;
      const Drawn d = Draw(f, folder);
      ASSERT_FALSE(d.refused) << d.why;
      ExpectEachPlaneCarried(d, MaterialsOf(k.code), k);
      const SlvColumn slv = FirstSlvColumn(FrameDrawingDataText(f.model));
      std::vector<std::string> rows = {std::to_string(std::lround(slv.along * 1000)) + " x " +
                                       std::to_string(std::lround(slv.across * 1000))};
      for (const SlvRow& r : slv.rows)
        rows.push_back(std::to_string(r.count) + " of " + std::to_string(r.diameter) + " at " +
                       std::to_string(r.code));
      for (const DrawnSection* s : {&d.frame, &d.member})
        for (const Bar& b : s->bars)
          rows.push_back(std::to_string(std::lround(b.x * 10)) + " " + std::to_string(std::lround(b.y * 10)) +
                         " " + std::to_string(std::lround(b.a * 100)));
      if (unit == kLengthM)
        first = rows;
      else
        EXPECT_EQ(rows, first);
    }
  }
}

}  // namespace
}  // namespace zeb
