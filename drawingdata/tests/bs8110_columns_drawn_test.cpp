// BS 8110 rectangular columns (codes 3 and 5) designed by their worker and
// drawn by the frame drawing in the frame along X and in the frame along Y
// (the `.slv` rows the frame drawing program reads) and by the member
// drawing (the `.cot` file read back by the member drawing program): each
// drawn section is judged by a strain analysis written here of the bars
// where the sheet draws them (count, diameter, face, 4 cm to the centres):
// BS 8110's block 0.45 fcu over 0.9 x, bars elastic up to 0.87 fy (Es 200
// kN/mm2, 2.0e6 kG/cm2), 0.0035 at the compressed face, under N with both
// moments at once as the standard takes them (each axis its moment and its
// additional moment of slenderness, the enhanced moment of biaxial bending).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/column_axes.h"
#include "core/design_quantities.h"
#include "core/files.h"
#include "core/notice.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/rc_test_support.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/member_files.h"
#include "drawingdata/tests/column_design_fixture.h"
#include "drawingdata/tests/frame_fixture.h"
#include "drawingdata/tests/member_fixture.h"
#include "import/tests/reader_test_util.h"
#include "membersheet/column_sections.h"

namespace zeb {
namespace {

using testing::FrameFixture;

// ------------------------------------------------------------ the sheets

// A bar at (x, y) cm from the section's centre, area a cm2.
struct Bar {
  double x = 0, y = 0, a = 0;
};

// A section as drawn: bx cm along the drawing's x (along the frame), hy
// across it.
struct DrawnSection {
  double bx = 0, hy = 0;
  std::vector<Bar> bars;
};

double BarArea(double diameterMm) { return std::numbers::pi * diameterMm * diameterMm / 400; }

// `count` bars evenly from `from` to `to` along one coordinate, the other at `at`.
void Row(std::vector<Bar>& bars, int count, double diameterMm, bool alongX, double at, double from, double to) {
  for (int j = 0; j < count; ++j) {
    const double u = count > 1 ? from + (to - from) * j / (count - 1) : from;
    bars.push_back(alongX ? Bar{u, at, BarArea(diameterMm)} : Bar{at, u, BarArea(diameterMm)});
  }
}

// The first column block of the frame drawing data text as the frame
// drawing program reads it: its one segment's sizes (m, along the frame and
// across it) and main-bar rows (mark, diameter, start, end, count, position
// code), and the section drawn from them: code 1 half on each face across
// the frame (x = +-(bx/2 - 4)) from corner to corner; 2, their inner row,
// 6 cm in from the corners on the faces along the frame; 4 half on each face
// along the frame (y = +-(hy/2 - 4)) evenly between the corners, 5 their
// inner row 6 cm in.
DrawnSection FrameSheetSection(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line) && line.rfind("C1", 0) != 0) {
  }
  std::getline(in, line);  // "Cot1 ..."
  std::getline(in, line);  // the one segment
  DrawnSection d;
  {
    std::istringstream s(line);
    int kind = 0;
    s >> kind >> d.bx >> d.hy;
    d.bx *= 100, d.hy *= 100;
  }
  std::getline(in, line);  // "tcl n"
  std::istringstream head(line.substr(3));
  int n = 0;
  head >> n;
  const double ex = d.bx / 2 - 4, ey = d.hy / 2 - 4;
  for (int i = 0; i < n && std::getline(in, line); ++i) {
    std::istringstream s(line);
    int mark = 0, diameter = 0, count = 0, code = 0;
    double start = 0, end = 0;
    s >> mark >> diameter >> start >> end >> count >> code;
    const int m = count / 2;
    switch (code) {
      case 1: Row(d.bars, m, diameter, false, -ex, -ey, ey), Row(d.bars, count - m, diameter, false, ex, -ey, ey); break;
      case 2: Row(d.bars, m, diameter, true, -ey, -ex + 6, ex - 6), Row(d.bars, count - m, diameter, true, ey, -ex + 6, ex - 6); break;
      case 4:
      case 5: {
        const double y = code == 4 ? ey : ey - 6;
        for (int side : {-1, 1})
          for (int j = 1; j <= m; ++j) d.bars.push_back({-ex + 2 * ex * j / (m + 1), side * y, BarArea(diameter)});
        break;
      }
      default: ADD_FAILURE() << "code " << code;
    }
  }
  return d;
}

// The section the member drawing draws from its slots: face bars half on
// each face of the section's width (the frame's across), evenly corner to
// corner; the inner pair 5 cm further in; bars of the depth slots half on
// each face of its depth evenly between the corners, the inner row 5 cm in.
DrawnSection MemberSheetSection(const ColumnSection& s) {
  DrawnSection d{s.Depth * 100, s.Width * 100, {}};
  const double ex = d.bx / 2 - 4, ey = d.hy / 2 - 4;
  if (s.FaceBars.BarCount) {
    const int m = s.FaceBars.BarCount / 2;
    for (double x : {-ex, ex}) Row(d.bars, m, s.FaceBars.Diameter, false, x, ey, -ey);
  }
  if (s.InnerBars.BarCount) {
    const int m = s.InnerBars.BarCount / 2;
    for (double x : {-ex + 5, ex - 5}) Row(d.bars, m, s.InnerBars.Diameter, false, x, ey, -ey);
  }
  for (const auto& [slot, y] : {std::pair{&s.DepthBars, ey}, {&s.DepthInnerBars, ey - 5}}) {
    const int m = slot->BarCount / 2;
    for (int side : {-1, 1})
      for (int j = 1; j <= m; ++j) d.bars.push_back({-ex + 2 * ex * j / (m + 1), side * y, BarArea(slot->Diameter)});
  }
  EXPECT_EQ(s.CentreBars.BarCount + s.RoundBars.BarCount, 0);
  return d;
}

// ------------------------------------------------------------ the judge

struct Case {
  int code = kCode5574Bs8110;
  std::uint8_t problem = kProblemPlane;
  float width = 0.35f, depth = 0.5f;  // m, the section's own Width and Depth
  float angle = 0;
  float n = 100, m33 = 20, m22 = 0;  // T (compression positive), T.m
  int largest = 10;                  // the engineer's largest bar, 25 mm
  std::uint8_t unit = kLengthM;
  float Scale() const { return unit == kLengthCm ? 100.0f : unit == kLengthMm ? 1000.0f : 1.0f; }
};

std::string Describe(const Case& c) {
  std::ostringstream s;
  s << "code " << c.code << (c.problem == kProblemSpace ? " space " : " plane ") << c.width * 100 << "x"
    << c.depth * 100 << " angle " << c.angle << " N " << c.n << " M33 " << c.m33 << " M22 " << c.m22 << " unit "
    << int(c.unit);
  return s.str();
}

// How far a drawn section carries the column's forces. The column's depth
// (local 2, bent by M33) lies along X at 0 and 180 degrees, its width
// turned a quarter (ColumnWidthAlongX); the drawing's x runs along X in the
// frame along X and along Y in the other. Each plane's rows are the drawn
// bars by their depth from a face in that plane. In compression the
// standard's moments (rc_test::StandardMomentsMarginWith: le = 300 cm,
// bars 4 cm in, the additional moments' K at the drawn total) with each
// plane's capacity by RowsCapacity; under a pull each plane's capacity
// under the pull, the two moments by the straight line between them (inside
// the section's convex interaction). A plane model carries M33 alone.
double DrawnMargin(const DrawnSection& d, const Case& k, bool frameAlongX) {
  const bool depthAlongX = !ColumnWidthAlongX(k.angle);
  const bool depthAlongDrawnX = depthAlongX == frameAlongX;
  const double b = k.width * 100, h = k.depth * 100;
  EXPECT_NEAR(depthAlongDrawnX ? d.bx : d.hy, h, 0.01);
  EXPECT_NEAR(depthAlongDrawnX ? d.hy : d.bx, b, 0.01);
  std::vector<rc_test::BarRowAt> rowsB, rowsH;  // in the plane of b (depth b), of h
  double total = 0;
  for (const Bar& bar : d.bars) {
    const double alongH = depthAlongDrawnX ? bar.x : bar.y, alongB = depthAlongDrawnX ? bar.y : bar.x;
    rowsH.push_back({alongH + h / 2, bar.a});
    rowsB.push_back({alongB + b / 2, bar.a});
    total += bar.a;
  }
  const double fcu = rc_test::HandFcu(k.code), fy = rc_test::kHandFy;
  const double N = k.n * 1e3, Mh = std::fabs(k.m33) * 1e5, Mb = k.problem == kProblemSpace ? std::fabs(k.m22) * 1e5 : 0;
  const auto capB = [&] { return rc_test::RowsCapacity(h, b, rowsB, N, fcu, fy); };
  const auto capH = [&] { return rc_test::RowsCapacity(b, h, rowsH, N, fcu, fy); };
  if (N <= 0) {
    const double cb = Mb > 0 ? capB() : 1, ch = Mh > 0 ? capH() : 1;
    if (cb <= 0 || ch <= 0) return 0;
    const double used = Mb / cb + Mh / ch;
    return used > 0 ? 1 / used : 0.87 * fy * total / -N;
  }
  return rc_test::StandardMomentsMarginWith(b, h, 4, 300, N, Mb, Mh, total, fcu, fy, capB, capH);
}

// ------------------------------------------------------------ the columns

// A one-storey column (joints at the origin, 3 m) under a 6 m beam along X
// and one along Y, designed by the BS 8110 worker under one row (N, M33,
// M22) at every station, covers 4 cm, bars 10 mm to the case's largest.
struct Designed {
  FrameFixture f;
  std::uint32_t column = 0;
  bool accepted = false;
  double total = 0;  // the largest station's, cm2
};

void Design(Designed& d, const Case& k) {
  FrameFixture& f = d.f;
  const float u = k.Scale();
  d.column = f.Column(0, 0, 3 * u);
  f.Beam(0, 6 * u, 3 * u, FrameFixture::Rect(0.3f * u, 0.6f * u));
  f.Element(kMemberBeam, f.Joint(0, 0, 3 * u), f.Joint(0, 6 * u, 3 * u), FrameFixture::Rect(0.3f * u, 0.6f * u));
  f.model.ProblemKind = k.problem;
  f.model.ForceUnit = kForceT;
  f.model.DesignCode = static_cast<std::uint8_t>(k.code);
  f.model.CombinedColumnCount = 6;
  f.model.LengthUnit = k.unit;
  Kpt& e = f.model.Elements[d.column];
  const KSection rect = FrameFixture::Rect(k.width * u, k.depth * u);
  e.Sections = {KSection{}, rect, rect, rect};
  e.AxisAngle = k.angle;
  const FrameWorkerOutcome outcome = testing::DesignColumnUnderOneRow(f, d.column, k.code, -k.n, k.m33, k.m22, k.largest, u);
  d.accepted = outcome == FrameWorkerOutcome::kDesigned;
  for (std::size_t s = 1; s <= 3; ++s) {
    d.accepted = d.accepted && !ColumnStationRefused(e, s);
    d.total = std::max(d.total, double(e.RcResults->StationResults[s].AsTotal));
  }
}

struct Drawn {
  bool refused = false;
  std::string why;
  DrawnSection frame, member;
};

// The column drawn in the frame along X (plane XZ at Y 0) or along Y (plane
// YZ at X 0): the frame drawing's `.slv` rows and the member drawing's
// section read back from the `.cot` file.
Drawn Draw(Designed& designed, bool frameAlongX) {
  Model& m = designed.f.model;
  readertest::TempFolder folder;
  Drawn d;
  m.ModelPath = (folder.path() / "house.S2K").string();
  FrameDrawingSpec spec;
  spec.PlaneKind = frameAlongX ? 3 : 2, spec.Position = 0, spec.ColumnDirection = 2;
  spec.BeamSteelFactor = spec.ColumnSteelFactor = 1;
  m.FrameSpecs = {FrameDrawingSpec{}, spec};
  for (KNode& n : m.Nodes) n.InFrame = 0;
  ScopedNoticeRecorder notices;
  PrepareFrameDrawingData(m);
  d.why = FrameSectionRefusal(m);
  if (!d.why.empty()) {
    d.refused = true;
    return d;
  }
  d.frame = FrameSheetSection(FrameDrawingDataText(m));
  for (KCot& c : m.ColumnStacks) c.Included = 1;
  EXPECT_TRUE(WriteColumnMemberFile(m));
  const testing::MemberFileBack back = testing::ReadMemberFileBack(folder.path() / "house.cot", true);
  EXPECT_TRUE(back.ok);
  if (back.ok && back.run.MemberColumnCount >= 1)
    d.member = MemberSheetSection(ColumnSectionAt(back.run.MemberColumns[1], 1));
  return d;
}

// The least margin of every drawing the column has: a plane model's frame
// along X, a space model's frames along X and along Y; in each the frame
// sheet and the member file. Refused drawings into `refusals`.
double LeastDrawnMargin(Designed& designed, const Case& k, std::string& refusals) {
  double least = HUGE_VAL;
  for (bool alongX : {true, false}) {
    if (!alongX && k.problem != kProblemSpace) continue;
    const Drawn d = Draw(designed, alongX);
    if (d.refused) {
      refusals += d.why;
      continue;
    }
    const double frame = DrawnMargin(d.frame, k, alongX), member = DrawnMargin(d.member, k, alongX);
    EXPECT_FALSE(d.frame.bars.empty());
    EXPECT_FALSE(d.member.bars.empty());
    least = std::min({least, frame, member});
  }
  return least;
}

// ------------------------------------------------------------ the tests

// A plane model's 35 x 50 column (Width 35, Depth 50; cover 4, le 3 m;
// code 3: fcu 0.65 x 250 = 162.5, code 5: 0.65 x 256.9 = 167.0; fy 3000),
// M33 bending across its depth of 50: N 75 T with 18 T.m (the run designs
// about 30 cm2) and N 90 T with 23 T.m (3 % of 50 x 31 = 46.5 cm2, the
// largest ratio). The additional moment is (300/50)^2/2000 x 50 K = 0.9 cm
// x K, under 0.7 T.m. Turned a quarter (90 or 270 degrees) the frame along
// X cuts the column across its 50 faces: the drawing laid half the total
// there, where M33 bends it little, and left the 35 faces it bends their
// two corner bars; those bars carried 0.945 of 18 T.m under 75 T and 0.952
// of 23 T.m under 90 T (code 3). Now the faces M33 bends hold the face bars
// however the column is turned, in the frame sheet and the member file.
TEST(Bs8110ColumnsDrawn, APlaneColumnTurnedAcrossItsFrameHasItsFaceBarsOnTheFacesItsMomentBends) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const struct {
    float n, m33;
  } loads[] = {{75, 18}, {90, 23}};
  for (int code : {kCode5574Bs8110, kCode356Bs8110})
    for (const auto& load : loads)
      for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
        for (float sign : {1.0f, -1.0f}) {
          Case k;
          k.code = code, k.angle = angle, k.n = load.n, k.m33 = sign * load.m33;
          SCOPED_TRACE(Describe(k));
          Designed d;
          Design(d, k);
          ASSERT_TRUE(d.accepted);
          EXPECT_GT(d.total, 25.0);
          std::string refusals;
          EXPECT_GE(LeastDrawnMargin(d, k, refusals), 1 - 1e-3) << d.total;
          EXPECT_TRUE(refusals.empty()) << refusals;
        }
}

}  // namespace
}  // namespace zeb
