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
#include "design/rc/column_arrangement.h"
#include "design/rc/design_data_input.h"
#include "design/rc/frame_design.h"
#include "design/rc/frame_design_support.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/engine_column_fixture.h"
#include "design/rc/tests/rc_test_support.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/member_editor.h"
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

struct Case {
  int code = kCode5574Bs8110;
  std::uint8_t problem = kProblemPlane;
  float width = 0.35f, depth = 0.5f;  // m, the section's own Width and Depth
  float angle = 0;
  float n = 100, m33 = 20, m22 = 0;  // T (compression positive), T.m
  float height = 3;                  // m, the effective length with the factor 1
  float cover = 0.04f;               // m, to the bars' centres as the design takes them
  int largest = 10;                  // the engineer's largest bar, 25 mm
  std::uint8_t unit = kLengthM;
  float Scale() const { return unit == kLengthCm ? 100.0f : unit == kLengthMm ? 1000.0f : 1.0f; }
};

std::string Describe(const Case& c) {
  std::ostringstream s;
  s << "code " << c.code << (c.problem == kProblemSpace ? " space " : " plane ") << c.width * 100 << "x"
    << c.depth * 100 << " angle " << c.angle << " N " << c.n << " M33 " << c.m33 << " M22 " << c.m22 << " cover "
    << c.cover * 100 << " unit " << int(c.unit);
  return s.str();
}

// How far a drawn section carries the column's forces. The column's depth
// (local 2, bent by M33) lies along X at 0 and 180 degrees, its width
// turned a quarter (ColumnWidthAlongX); the drawing's x runs along X in the
// frame along X and along Y in the other. Each plane's rows are the drawn
// bars by their depth from a face in that plane. In compression the
// standard's moments (rc_test::StandardMomentsMarginWith: le the height,
// the design's cover in the additional moments' K and the enhancement's
// effective depths, K at the drawn total) with each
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
  return rc_test::StandardMomentsMarginWith(b, h, k.cover * 100, k.height * 100, N, Mb, Mh, total, fcu, fy, capB,
                                            capH);
}

// ------------------------------------------------------------ the columns

// A one-storey column (joints at the origin, the case's height) under a 6 m beam along X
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
  d.column = f.Column(0, 0, k.height * u);
  const float top = k.height * u;
  f.Beam(0, 6 * u, top, FrameFixture::Rect(0.3f * u, 0.6f * u));
  f.Element(kMemberBeam, f.Joint(0, 0, top), f.Joint(0, 6 * u, top), FrameFixture::Rect(0.3f * u, 0.6f * u));
  f.model.ProblemKind = k.problem;
  f.model.ForceUnit = kForceT;
  f.model.DesignCode = static_cast<std::uint8_t>(k.code);
  f.model.CombinedColumnCount = 6;
  f.model.LengthUnit = k.unit;
  Kpt& e = f.model.Elements[d.column];
  const KSection rect = FrameFixture::Rect(k.width * u, k.depth * u);
  e.Sections = {KSection{}, rect, rect, rect};
  e.AxisAngle = k.angle;
  const FrameWorkerOutcome outcome = testing::DesignColumnUnderOneRow(f, d.column, k.code, -k.n, k.m33, k.m22, k.largest, u,
                                                                      k.cover);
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
// section read back from the `.cot` file (its `segment`th from the foot).
Drawn Draw(Model& m, bool frameAlongX, int segment = 1, float factor = 1) {
  readertest::TempFolder folder;
  Drawn d;
  // A model opened from its file keeps it (the drawing checks the file is
  // the one the results came from).
  if (!m.OpenedModelFile.known) m.ModelPath = (folder.path() / "house.S2K").string();
  FrameDrawingSpec spec;
  spec.PlaneKind = frameAlongX ? 3 : 2, spec.Position = 0, spec.ColumnDirection = 2;
  spec.BeamSteelFactor = 1, spec.ColumnSteelFactor = factor;
  m.FrameSpecs = {FrameDrawingSpec{}, spec};
  for (KNode& n : m.Nodes) n.InFrame = 0;
  ScopedNoticeRecorder notices;
  PrepareFrameDrawingData(m);
  d.why = FrameSectionRefusal(m);
  if (!d.why.empty()) {
    d.refused = true;
    return d;
  }
  d.frame = FrameSheetSection(FirstSlvColumn(FrameDrawingDataText(m)));
  for (KCot& c : m.ColumnStacks) c.Included = 1;
  EXPECT_TRUE(WriteColumnMemberFile(m));
  const testing::MemberFileBack back = testing::ReadMemberFileBack(MemberFilePath(m.ModelPath, ".cot"), true);
  EXPECT_TRUE(back.ok);
  if (back.ok && back.run.MemberColumnCount >= 1)
    d.member = MemberSheetSection(ColumnSectionAt(back.run.MemberColumns[1], segment));
  return d;
}

// The least margin of every drawing the column has: a plane model's frame
// along X, a space model's frames along X and along Y; in each the frame
// sheet and the member file. Refused drawings into `refusals`.
double LeastDrawnMargin(Designed& designed, const Case& k, std::string& refusals, float factor = 1) {
  double least = HUGE_VAL;
  for (bool alongX : {true, false}) {
    if (!alongX && k.problem != kProblemSpace) continue;
    const Drawn d = Draw(designed.f.model, alongX, 1, factor);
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

// A space model's 30 x 30 column, 3.6 m (le 360 cm), N 20 T, M33 3.6 T.m
// and M22 1.8 T.m, code 3 (fcu 162.5, fy 3000), bars 10 to 25 mm, cover 4.
// Each plane's additional moment (360/30)^2/2000 x 30 = 2.16 cm x K (K 1
// at this light load): 0.43 T.m; M33 leads (3.6 + 0.43 over d against
// 1.8 + 0.43), n = 20000 / (900 x 162.5) = 0.137, beta = 0.88 - 1.1 x 0.037
// = 0.84: the enhanced moment 4.03 + 0.84 x 2.23 = 5.90 T.m. Either frame
// draws it with 2 25 mm bars a face on the pair it cuts across and the
// same four bars as the other pair's corners: 19.63 cm2 all at the faces
// of both planes, 9.82 cm2 a face at 4 and 26 cm: by the strain analysis
// about 7.8 T.m under 20 T, 1.3 of what is needed. The design took the other
// pair's corner bars as spread along its sides and refused the column at
// every area up to 3 % (of 30 x 26: 23.4 cm2), then designed it at that
// largest area (the section formulas, lever 2 d - D = 2 x 22 - 30 = 14 cm,
// ask more than can be placed). The station now states the pair its bars
// lie on, that M33 bends, and both frames lay it there: half the total on
// each of those faces, spread along the other plane's sides, carries the
// standard's moments with some 13.5 cm2 by the strain analysis written here
// (rc_test::PairNeed), and the design takes that, within a ratio step of
// 0.001 x 26 x 26 = 0.68 cm2; both frames and the member file draw bars
// that carry it.
TEST(Bs8110ColumnsDrawn, ASpaceColumnIsDesignedForTheCornerBarsItsFramesDraw) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  for (int code : {kCode5574Bs8110, kCode356Bs8110})
    for (const auto& [s33, s22] : {std::pair{1.0f, 1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}}) {
      Case k;
      k.code = code, k.problem = kProblemSpace, k.width = k.depth = 0.3f, k.height = 3.6f;
      k.n = 20, k.m33 = s33 * 3.6f, k.m22 = s22 * 1.8f;
      SCOPED_TRACE(Describe(k));
      Designed d;
      Design(d, k);
      // Was refused, then 23.40 cm2.
      ASSERT_TRUE(d.accepted);
      bool mhPair = false;
      const double need = rc_test::PairNeed(30, 30, 4, 360, 20000, 1.8e5, 3.6e5, rc_test::HandFcu(code),
                                            rc_test::kHandFy, 0.9, 23.4, mhPair, 0.02);
      EXPECT_TRUE(mhPair);
      EXPECT_GT(need, 12.0);
      EXPECT_LT(need, 15.0);
      EXPECT_GE(d.total, need - 0.05);
      EXPECT_LE(d.total, need + 0.001 * 26 * 26 + 0.05);
      std::string refusals;
      EXPECT_GE(LeastDrawnMargin(d, k, refusals), 1 - 1e-3) << d.total;
      EXPECT_TRUE(refusals.empty()) << refusals;
    }
}

// The least total a space column's face bars carry on the better pair (by
// the strain analysis written in rc_test::PairNeed), its design's cover and
// height as the effective length; 0 when neither pair carries the largest
// ratio, 3 % of the smaller of b (h - c) and h (b - c).
double PairNeedOf(const Case& k, bool& mhPair) {
  const double b = k.width * 100, h = k.depth * 100, c = k.cover * 100;
  const double most = 0.03 * std::min(h * (b - c), b * (h - c));
  return rc_test::PairNeed(b, h, c, k.height * 100, k.n * 1e3, std::fabs(k.m22) * 1e5, std::fabs(k.m33) * 1e5,
                           rc_test::HandFcu(k.code), rc_test::kHandFy, 0.001 * b * h, most, mhPair, 0.02);
}

// Ordinary columns of space frames under codes 3 and 5 (250# and B20, bars
// 10 to 25 mm, covers 4 cm), each a station stating the pair its face bars
// lie on, half the total on each face. By BS 8110 (the block 0.45 fcu over
// 0.9 x, 0.87 fy, each axis's additional moment N (le/b')^2/2000 K h, the
// direction of the larger moment over its effective depth taking beta
// (h'/b') of the other) the better pair needs:
// - 40 x 40 foot, 3 m, N 108.8 T, M22 12.5, M33 2.0 T.m: n = 108,800 /
//   (1600 x 162.5) = 0.42, beta = 0.53 - 1.1 x 0.02 = 0.51, the moment 12.5
//   + 0.51 x 2.0 = 13.5 T.m on the faces M22 bends: 34.7 cm2 (2.2 %).
//   Refused "với mọi lượng thép": every area was held besides to the
//   section formulas, whose lever 2 d - D = 24 cm stands 8 cm short of the
//   bars', and to the bars round the perimeter and on the other pair.
// - 40 x 60 top storey, 3 m, N 32.4 T, M33 14.1, M22 9.8 T.m: M22 over
//   (40 - 4) against M33 over (60 - 4), 0.272 > 0.252; n = 0.083, beta =
//   1 - 1.2 x 0.083 = 0.90: 9.8 + 0.90 x (36/56) x 14.1 = 18.0 T.m on the
//   faces M22 bends: 31.7 cm2, where 56.45 was asked.
// - 30 x 50, 3.3 m, N 25 T, M33 10, M22 5 T.m: 25.5 cm2 on the faces M33
//   bends.
// - 35 x 55, N 80 T, M22 7.56, M33 2.90 T.m, 3.9 m with effective-length
//   factors 1.0, 1.2, 1.5, 1.8 and 2.0 (le/35 = 11.1 to 22.3, the additional
//   moment (le/35)^2/2000 x 35 K = 2.2 to 8.7 cm x K): 13.7, 16.3, 21.2,
//   27.2 and 31.8 cm2 (code 3); it asked 39.5 cm2 at 1.0 and was refused
//   from 1.5 up.
// Each is designed at no more than that need and a ratio step (0.001 of
// (b - c)(h - c)), and drawn in the frames along X and along Y and in the
// member file with bars carrying it by the same strain analysis of the bars
// where the sheets draw them.
TEST(Bs8110ColumnsDrawn, AnOrdinarySpaceColumnIsDesignedAtItsPairsNeedAndDrawnInBothFrames) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  struct Column {
    float width, depth, height, n, m33, m22;
  };
  const Column columns[] = {{0.4f, 0.4f, 3, 108.8f, 2.0f, 12.5f},  {0.4f, 0.6f, 3, 32.4f, 14.1f, 9.8f},
                            {0.3f, 0.5f, 3.3f, 25, 10, 5},         {0.35f, 0.55f, 3.9f, 80, 2.9f, 7.56f},
                            {0.35f, 0.55f, 4.68f, 80, 2.9f, 7.56f}, {0.35f, 0.55f, 5.85f, 80, 2.9f, 7.56f},
                            {0.35f, 0.55f, 7.02f, 80, 2.9f, 7.56f}, {0.35f, 0.55f, 7.8f, 80, 2.9f, 7.56f}};
  for (int code : {kCode5574Bs8110, kCode356Bs8110})
    for (const Column& c : columns) {
      Case k;
      k.code = code, k.problem = kProblemSpace, k.width = c.width, k.depth = c.depth, k.height = c.height;
      k.n = c.n, k.m33 = c.m33, k.m22 = c.m22;
      SCOPED_TRACE(Describe(k) + " height " + std::to_string(c.height));
      bool mhPair = true;
      const double need = PairNeedOf(k, mhPair);
      ASSERT_GT(need, 0);
      Designed d;
      Design(d, k);
      ASSERT_TRUE(d.accepted) << "need " << need;
      const double b = k.width * 100, h = k.depth * 100;
      EXPECT_LE(d.total, std::max(need, 0.001 * b * h) + 0.001 * (b - 4) * (h - 4) + 0.05) << "need " << need;
      std::cout << Describe(k) << " height " << c.height << ": need " << need << (mhPair ? " (M33's" : " (M22's")
                << " pair), designed " << d.total << "\n";
      std::string refusals;
      EXPECT_GE(LeastDrawnMargin(d, k, refusals), 1 - 1e-3) << d.total;
      EXPECT_TRUE(refusals.empty()) << refusals;
    }
}

// Sampled: rectangles 25 x 25 to 60 x 100 each way round, standing and
// turned, 3 to 9 m, space models under codes 3 and 5, both moments of both
// signs, N from a pull to near the squash load, covers 3 to 5 cm, in m, cm
// and mm. Every column a pair of its faces carries within the largest
// ratio (rc_test::PairNeed) is designed, at no more than that need and a
// ratio step; every column designed is drawn in both frames and the member
// file with bars that carry it, none refused for want of a larger bar (a
// face needing more than five bars of the largest size takes as many as
// carry it).
TEST(Bs8110ColumnsDrawn, SweepNoSpaceColumnAPairCarriesIsRefusedOrGivenMoreThanItNeeds) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const std::pair<float, float> sizes[] = {{0.25f, 0.25f}, {0.3f, 0.5f}, {0.5f, 0.3f}, {0.4f, 0.4f},
                                           {0.4f, 0.6f},   {0.6f, 0.4f}, {0.6f, 1.0f}, {1.0f, 0.6f}};
  const float heights[] = {3, 4.5f, 6, 9};
  const float nus[] = {-0.03f, 0.1f, 0.3f, 0.5f, 0.7f};
  const std::uint8_t units[] = {kLengthM, kLengthCm, kLengthMm};
  const float covers[] = {0.04f, 0.03f, 0.05f};
  int designed = 0, unplaced = 0, index = 0;
  double least = HUGE_VAL, most = 0;
  for (const auto& [width, depth] : sizes)
    for (float angle : {0.0f, 90.0f})
      for (int i = 0; i < 8; ++i, ++index) {
        Case k;
        k.code = index % 2 ? kCode356Bs8110 : kCode5574Bs8110;
        k.problem = kProblemSpace, k.width = width, k.depth = depth, k.angle = angle;
        k.height = heights[index % 4];
        k.unit = units[index % 3];
        k.cover = covers[index / 3 % 3];
        const float nu = nus[index % 5];
        const float s33 = index % 2 ? -1.0f : 1.0f, s22 = index / 2 % 2 ? -1.0f : 1.0f;
        const double fcu = rc_test::HandFcu(k.code), b = width * 100, h = depth * 100;
        const float mu33 = 0.02f + 0.01f * (index % 4), mu22 = 0.05f - 0.01f * (index % 3);
        k.n = static_cast<float>(nu * 0.45 * fcu * b * h / 1e3);
        k.m33 = static_cast<float>(s33 * mu33 * fcu * b * h * h / 1e5);
        k.m22 = static_cast<float>(s22 * mu22 * fcu * h * b * b / 1e5);
        if (k.n < 0) continue;  // a pull goes through the tension routines, swept elsewhere
        SCOPED_TRACE(Describe(k) + " height " + std::to_string(k.height));
        bool mhPair = true;
        const double need = PairNeedOf(k, mhPair);
        Designed d;
        Design(d, k);
        if (need == 0) continue;
        EXPECT_TRUE(d.accepted) << "refused where " << need << " cm2 carries";
        if (!d.accepted) continue;
        ++designed;
        const double c = k.cover * 100;
        EXPECT_LE(d.total, std::max(need, 0.001 * b * h) + 0.001 * (b - c) * (h - c) + 0.05) << "need " << need;
        most = std::max(most, d.total / std::max(need, 0.001 * b * h));
        std::string refusals;
        const double margin = LeastDrawnMargin(d, k, refusals);
        // Bars of the range lay every face: none is refused for want of a larger bar.
        if (!refusals.empty()) ++unplaced;
        EXPECT_TRUE(refusals.empty()) << refusals;
        if (margin == HUGE_VAL) continue;
        least = std::min(least, margin);
        EXPECT_GE(margin, 1 - 1e-3) << "designed " << d.total;
      }
  std::cout << designed << " designed; least drawn margin " << least << ", largest total over need " << most << ", "
            << unplaced << " wanting a larger bar in a frame\n";
  EXPECT_GT(designed, 20);
}

// Rectangles 30 x 30 to 60 x 100 (each way round), standing and turned 90,
// 180 and 270 degrees, plane and space models, codes 3 and 5, 3 to 9 m,
// both moments of both signs (2 to 6 % of fcu b h^2 about each axis), N
// from a pull of 5 % of 0.45 fcu b h to 70 % of it in compression, covers
// 3, 4 and 5 cm (the bars drawn 4 cm from the faces), in m, cm and mm,
// drawn with a column steel factor of 1.0, 1.15 or 1.3: every column the
// worker designs is drawn in each of its frames (a plane model's along X,
// a space model's along X and along Y) and in the member file with bars
// that carry N and both moments by the strain analysis above. A space
// column in compression is refused by the design only where neither pair
// carries it within the largest ratio. A space column's design states a pair whose faces hold half its total in one
// row: at the factor 1 none is refused for want of a larger bar where
// either pair's faces hold half that pair's own need (rc_test::OnePairNeed)
// in one row of 25 mm bars 1.5 diameters clear where the drawings lay
// them; with a factor, only where the stated pair's faces cannot hold
// half the total raised by it. A plane column's faces are those its moment
// bends. (69 of the 60 x 100 columns were refused, their faces needing
// more than five 25 mm bars; then 15, whose faces on the pair needing less
// could not hold the row the other pair's faces hold.)
TEST(Bs8110ColumnsDrawn, SweepEveryDrawnSectionCarriesItsForcesInEachFrameAndTheMemberFile) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const std::pair<float, float> sizes[] = {{0.3f, 0.3f}, {0.35f, 0.5f}, {0.5f, 0.35f}, {0.4f, 0.6f}, {0.6f, 1.0f}};
  const std::uint8_t units[] = {kLengthM, kLengthCm, kLengthMm};
  const float covers[] = {0.04f, 0.03f, 0.05f};
  const float heights[] = {3, 4.5f, 6, 9};
  const float factors[] = {1.0f, 1.15f, 1.3f};
  int designed = 0, refused = 0, unplaced = 0, index = 0, sampled = 0;
  double least = HUGE_VAL;
  for (std::uint8_t problem : {kProblemPlane, kProblemSpace})
    for (const auto& [width, depth] : sizes)
      for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
        for (float nu : {-0.05f, 0.1f, 0.3f, 0.5f, 0.7f})
          for (const auto& [mu33, mu22] : {std::pair{0.06f, 0.02f}, {0.02f, 0.06f}, {0.04f, 0.04f}})
            for (const auto& [s33, s22] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
              Case k;
              k.code = index % 2 ? kCode356Bs8110 : kCode5574Bs8110;
              k.unit = units[index / 2 % 3];
              k.cover = covers[index / 6 % 3];
              k.height = heights[index / 5 % 4];
              const float factor = factors[index / 4 % 3];
              // Four rows of every seven: 7 shares no factor with any
              // dimension's count nor with the code, unit, cover, height and
              // factor cycles, so the sample still holds every kind of row.
              if (index++ % 7 >= 4) continue;
              ++sampled;
              k.problem = problem, k.width = width, k.depth = depth, k.angle = angle;
              const double fcu = rc_test::HandFcu(k.code), b = width * 100, h = depth * 100;
              k.n = static_cast<float>(nu * 0.45 * fcu * b * h / 1e3);
              k.m33 = static_cast<float>(s33 * mu33 * fcu * b * h * h / 1e5);
              k.m22 = problem == kProblemSpace ? static_cast<float>(s22 * mu22 * fcu * h * b * b / 1e5) : 0.0f;
              SCOPED_TRACE(Describe(k) + " height " + std::to_string(k.height) + " factor " + std::to_string(factor));
              Designed d;
              Design(d, k);
              const double c = k.cover * 100;
              // Each pair's own need in compression (0 where it does not
              // carry the column within the largest ratio).
              const auto pairNeed = [&](bool mhPair) {
                return rc_test::OnePairNeed(b, h, c, k.height * 100, k.n * 1e3, std::fabs(k.m22) * 1e5,
                                            std::fabs(k.m33) * 1e5, fcu, rc_test::kHandFy, 0.001 * b * h,
                                            0.03 * std::min(h * (b - c), b * (h - c)), mhPair, 0.05);
              };
              if (!d.accepted) {
                ++refused;
                // A space column in compression is refused only where
                // neither pair carries it within the largest ratio.
                if (problem == kProblemSpace && k.n > 0)
                  for (bool mhPair : {true, false}) EXPECT_EQ(pairNeed(mhPair), 0) << (mhPair ? "M33's" : "M22's");
                continue;
              }
              ++designed;
              std::string refusals;
              const double margin = LeastDrawnMargin(d, k, refusals, factor);
              if (!refusals.empty()) {
                ++unplaced;
                const Kpt& e = d.f.model.Elements[d.column];
                std::size_t at = 1;
                for (std::size_t j = 2; j <= 3; ++j)
                  if (e.RcResults->StationResults[j].AsTotal > e.RcResults->StationResults[at].AsTotal) at = j;
                const bool onM33 = problem == kProblemPlane || e.RcResults->StationResults[at].ColAsA1 > 0;
                // The stated pair's faces cannot hold half the total raised
                // by the factor in one row of 25 mm bars.
                EXPECT_FALSE(rc_test::FaceHoldsOneRow(factor * d.total / 2, onM33 ? b : h, onM33 ? h : b, c))
                    << refusals;
                if (problem == kProblemSpace && factor == 1 && k.n > 0) {
                  // Nor either pair half its own need (in compression).
                  for (bool mhPair : {true, false}) {
                    const double need = pairNeed(mhPair);
                    if (need > 0)
                      EXPECT_FALSE(rc_test::FaceHoldsOneRow(need / 2, mhPair ? b : h, mhPair ? h : b, c))
                          << (mhPair ? "M33's" : "M22's") << " pair holds " << need << ": " << refusals;
                  }
                }
              }
              if (margin == HUGE_VAL) continue;
              least = std::min(least, margin);
              EXPECT_GE(margin, 1 - 1e-3) << "designed " << d.total;
            }
  std::cout << designed << " designed, " << refused << " refused, " << unplaced
            << " not placed by the diameters; least margin " << least << "\n";
  EXPECT_GT(designed, sampled / 2);
}

// A station under two rows (each its own N, M33 and M22), the run keeping
// the larger total: the drawn bars carry both rows, the one that did not set
// the total included (its design may have counted on corner bars of another
// size than the larger total's face bars have). Space models, codes 3 and 5,
// 30 x 30 to 60 x 40, bars 10 to 20 or 32 mm, covers 2.5 and 4 cm, N from a
// pull of 5 % of 0.45 fcu b h to 70 % of it, moments 0 to 8 % of fcu b h^2
// about either axis; judged by the strain analysis above in both frames and
// the member file.
TEST(Bs8110ColumnsDrawn, SweepAStationOfTwoRowsIsDrawnWithBarsThatCarryBoth) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const float moments[][2] = {{0.06f, 0.02f}, {0.02f, 0.06f}, {0.04f, 0.04f}, {0.0f, 0.08f}, {0.08f, 0.0f}};
  int judged = 0, index = 0, sampled = 0;
  for (const auto& [width, depth] : {std::pair{0.3f, 0.3f}, {0.4f, 0.6f}, {0.6f, 0.4f}})
    for (int largest : {8, 13})
      for (float nu1 : {-0.05f, 0.1f, 0.4f, 0.7f})
        for (float nu2 : {0.05f, 0.3f})
          for (const auto& mu1 : moments)
            for (const auto& mu2 : moments) {
              Case rows[2];
              const float nus[2] = {nu1, nu2};
              const float* mus[2] = {mu1, mu2};
              for (int r = 0; r < 2; ++r) {
                Case& k = rows[r];
                k.code = index % 2 ? kCode356Bs8110 : kCode5574Bs8110;
                k.cover = index / 2 % 2 ? 0.025f : 0.04f;
                k.problem = kProblemSpace, k.width = width, k.depth = depth, k.largest = largest;
                const double fcu = rc_test::HandFcu(k.code), b = width * 100, h = depth * 100;
                k.n = static_cast<float>(nus[r] * 0.45 * fcu * b * h / 1e3);
                k.m33 = static_cast<float>(mus[r][0] * fcu * b * h * h / 1e5);
                k.m22 = static_cast<float>(mus[r][1] * fcu * h * b * b / 1e5);
              }
              // Three rows of every seven: 7 shares no factor with any
              // dimension's count nor with the code and cover cycles, so the
              // sample still holds every kind of row.
              if (index++ % 7 >= 3) continue;
              ++sampled;
              SCOPED_TRACE(Describe(rows[0]) + " | " + Describe(rows[1]));
              Designed d;
              Design(d, rows[0]);
              Kpt& e = d.f.model.Elements[d.column];
              const ForceRow first{1, rows[0].m33, -rows[0].n, 1, rows[0].m22, 0};
              const ForceRow second{1, rows[1].m33, -rows[1].n, 1, rows[1].m22, 0};
              e.CombinedForces.assign(4, {ForceRow{}, first, second});
              FrameDesignWorkspace w(d.f.model);
              bool accepted = DesignColumnElementBS8110(e, w) == FrameWorkerOutcome::kDesigned;
              for (std::size_t s = 1; s <= 3; ++s) accepted = accepted && !ColumnStationRefused(e, s);
              if (!accepted) continue;
              std::string refusals;
              const double margin = std::min(LeastDrawnMargin(d, rows[0], refusals), LeastDrawnMargin(d, rows[1], refusals));
              if (margin == HUGE_VAL) continue;
              ++judged;
              EXPECT_GE(margin, 1 - 1e-3) << "designed " << e.RcResults->StationResults[1].AsTotal;
            }
  EXPECT_GT(judged, sampled / 4);
}

// Two storeys of one space column, 3 m each, beams along X and Y at both
// floors, each storey's element designed under its case's one row (the
// first case's code and unit): whether both were designed, no station
// refused; each storey's largest total into `totals`.
bool DesignTwoStoreys(FrameFixture& f, const Case (&storeys)[2], double (&totals)[2]) {
  const float u = storeys[0].Scale();
  const std::uint32_t columns[2] = {f.Column(0, 0, 3 * u), f.Column(0, 3 * u, 6 * u)};
  for (float z : {3 * u, 6 * u}) {
    f.Beam(0, 6 * u, z, FrameFixture::Rect(0.3f * u, 0.6f * u));
    f.Element(kMemberBeam, f.Joint(0, 0, z), f.Joint(0, 6 * u, z), FrameFixture::Rect(0.3f * u, 0.6f * u));
  }
  f.model.ProblemKind = kProblemSpace;
  f.model.ForceUnit = kForceT;
  f.model.DesignCode = static_cast<std::uint8_t>(storeys[0].code);
  f.model.CombinedColumnCount = 6;
  f.model.LengthUnit = storeys[0].unit;
  for (int r = 0; r < 2; ++r) {
    const Case& k = storeys[r];
    Kpt& e = f.model.Elements[columns[r]];
    const KSection rect = FrameFixture::Rect(k.width * u, k.depth * u);
    e.Sections = {KSection{}, rect, rect, rect};
    e.AxisAngle = k.angle;
    if (testing::DesignColumnUnderOneRow(f, columns[r], k.code, -k.n, k.m33, k.m22, k.largest, u, k.cover) !=
        FrameWorkerOutcome::kDesigned)
      return false;
    totals[r] = 0;
    for (std::size_t s = 1; s <= 3; ++s) {
      if (ColumnStationRefused(e, s)) return false;
      totals[r] = std::max(totals[r], double(e.RcResults->StationResults[s].AsTotal));
    }
  }
  return true;
}

// Two storeys of one space column (3 m each, beams along X and Y at both
// floors), each element with its own bars (10 to 16 or 10 to 32 mm), cover
// (2.5 or 5 cm) and forces, the upper one drawn keeping the lower one's
// bars where they carry it: each segment of the member file, in the frame
// along X and in that along Y, carries its own storey's forces by the strain
// analysis above.
TEST(Bs8110ColumnsDrawn, SweepTwoStoreysOfOtherBarsAndCoversAreEachDrawnWithBarsThatCarryThem) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const float moments[][2] = {{0.06f, 0.02f}, {0.02f, 0.06f}, {0.04f, 0.04f}, {0.01f, 0.07f}};
  int judged = 0, index = 0;
  for (const auto& [width, depth] : {std::pair{0.3f, 0.3f}, {0.4f, 0.6f}})
    for (float angle : {0.0f, 90.0f})
      for (const auto& [lower, upper] : {std::pair{6, 13}, {13, 6}, {13, 13}})
        for (float nu1 : {0.1f, 0.4f})
          for (float nu2 : {0.05f, 0.3f})
            for (const auto& mu1 : moments)
              for (const auto& mu2 : moments) {
                Case storeys[2];
                const float nus[2] = {nu1, nu2};
                const float* mus[2] = {mu1, mu2};
                const int largest[2] = {lower, upper};
                for (int r = 0; r < 2; ++r) {
                  Case& k = storeys[r];
                  k.code = index % 2 ? kCode356Bs8110 : kCode5574Bs8110;
                  k.unit = index / 2 % 2 ? kLengthCm : kLengthM;
                  k.cover = (index / 4 + r) % 2 ? 0.05f : 0.025f;
                  k.problem = kProblemSpace, k.width = width, k.depth = depth, k.angle = angle;
                  k.largest = largest[r];
                  const double fcu = rc_test::HandFcu(k.code), b = width * 100, h = depth * 100;
                  k.n = static_cast<float>(nus[r] * 0.45 * fcu * b * h / 1e3);
                  k.m33 = static_cast<float>(mus[r][0] * fcu * b * h * h / 1e5);
                  k.m22 = static_cast<float>(mus[r][1] * fcu * h * b * b / 1e5);
                }
                ++index;
                SCOPED_TRACE(Describe(storeys[0]) + " | " + Describe(storeys[1]));
                FrameFixture f;
                double totals[2];
                if (!DesignTwoStoreys(f, storeys, totals)) continue;
                for (bool alongX : {true, false})
                  for (int s = 0; s < 2; ++s) {
                    Model m = f.model;
                    const Drawn drawn = Draw(m, alongX, s + 1);
                    if (drawn.refused) continue;
                    ASSERT_FALSE(drawn.member.bars.empty());
                    EXPECT_GE(DrawnMargin(drawn.member, storeys[s], alongX), 1 - 1e-3) << "storey " << s + 1;
                    ++judged;
                  }
              }
  EXPECT_GT(judged, index);
}

// ------------------------------------------------------------ engine-run columns

// A space frame's column b x h (the section's Width x Depth, m; Depth along
// X unless turned by `angle`), 3 m, fixed at its foot; at its head two
// unloaded cantilever beams 30 x 60, 2 m along X and along Y, frame in,
// and our engine analyses it under `n` T down at the head and pushes `hy`
// along Y and `hx` along X there. A cantilever: at the foot N = n, the
// push along Y bends it by hy x 3 and that along X by hx x 3 T.m, whatever
// the column's stiffness (the beams carry nothing). The model written in
// `unit`; the column dialog's effective-length factor typed as `factor`.
struct Cantilever {
  int code = kCode5574Bs8110;
  double b = 0.6, h = 1.0, n = 240, hy = 24, hx = 0;
  // Moments turning the head about X and about Y (T.m): they bend the
  // column alike from head to foot.
  double rx = 0, ry = 0;
  int angle = 0;
  const char* unit = "m";
  const char* factor = "0.7";
  const char* largestBar = "25";  // the column form's largest diameter, mm
};

std::string CantileverText(const Cantilever& c) {
  const double u = engine_column::PerMetre(c.unit);
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=" << c.unit << "  FORCE=Ton  PAGE=SECTIONS\n\nJOINT\n"
    << " 1 X=0 Y=0 Z=0\n 2 X=0 Y=0 Z=" << 3 * u << "\n 3 X=" << 2 * u << " Y=0 Z=" << 3 * u << "\n 4 X=0 Y="
    << 2 * u << " Z=" << 3 * u << "\n\nRESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\n\n"
    << "MATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=" << 2650000 / (u * u) << "  U=0.2  A=0\n\n"
    << "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=" << c.h * u << "," << c.b * u << "\nNAME=DAM MAT=CONC SH=R T="
    << 0.6 * u << "," << 0.3 * u << "\n\nFRAME\n1 J=1,2 SEC=COT NSEG=2 ANG=" << c.angle
    << "\n2 J=2,3 SEC=DAM NSEG=2 ANG=0\n3 J=2,4 SEC=DAM NSEG=2 ANG=0\n\nLOAD\nNAME=TINHTAI  SW=0  CSYS=0\n"
    << "TYPE=FORCE\nADD=2  UX=" << c.hx << " UY=" << c.hy << " UZ=" << -c.n;
  if (c.rx != 0 || c.ry != 0) t << " RX=" << c.rx * u << " RY=" << c.ry * u;
  t << "\n"
    << "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nEND\n";
  return t.str();
}

// The dialogs' forms under the code (250#, or B20 where the code takes
// classes; the column's bars 20 to 25 mm, covers 4 cm, as the form comes)
// given to the column and the beams, and the design run.
void DesignCantilever(engine_column::ColumnRun& run, const Cantilever& c) {
  Model& model = run.model;
  model.DesignCode = static_cast<std::uint8_t>(c.code);
  for (bool beam : {false, true}) {
    RcFrameForm form = beam ? BeamFormDefaults(c.code, model.LengthUnit) : ColumnFormDefaults(c.code, model.LengthUnit);
    form.grade = UsesConcreteClasses(c.code) ? 7 : 3;
    if (!beam) form.lengthFactor = c.factor, form.maxDiameter = c.largestBar, form.minDiameter = "10";
    ASSERT_TRUE((beam ? ReadBeamForm(form, model.ElementBuffer) : ReadColumnForm(form, model.ElementBuffer)).ok());
    for (std::size_t i = 1; i <= model.ElementCount(); ++i) model.Elements[i].Selected = (i == 1) != beam ? 1 : 0;
    ASSERT_EQ(ApplyElementDesignData(model, beam ? kMemberBeam : kMemberColumn, kDesignConcrete,
                                     beam ? kConcreteBeamFields : kConcreteColumnFields),
              beam ? 2u : 1u);
  }
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(DesignConcreteFrameMembers(model));
}

// The bars drawn in one section: their total and the area of one (every
// bar of a drawn column is of its corner size).
double DrawnTotal(const DrawnSection& d, double& oneBar) {
  double total = 0;
  oneBar = 0;
  for (const Bar& bar : d.bars) total += bar.a, oneBar = std::max(oneBar, bar.a);
  return total;
}

// A 60 x 100 column (Depth 100 along X; turned a quarter, along Y), N 240
// T and a push of 24 T at its head across its Depth (along Y; turned,
// along X): at the foot M22 = 24 x 3 = 72 T.m bends it in the plane
// of its width 60 (Mb), and nothing in the other. Code 3 (fcu 0.65 x 250
// = 162.5) and code 5 (0.65 x 256.9 = 167.0), fy 3000, cover 4, le 0.7 x
// 3 = 2.1 m (le/b = 3.5, short: the additional moments are under 1 %).
// n = 240,000 / (6000 x 162.5) = 0.25; by BS 8110's block, half the total
// at each face M22 bends (the faces 100 long, 60 apart) carries N with
// 72 T.m at about 68 cm2 (rc_test::PairNeed), 34 cm2 a face: more than
// five bars of 25 mm hold (5 x 4.909 = 24.5 cm2), as 7 do not (34.4 at 68.8
// in all), and 8 do (39.3 cm2). The design states that pair and both
// frames refused it ("không bố trí được 34.94 cm2 … (chỉ 1.57 cm2)" in the
// frame along X, "… của một cạnh …" in that along Y), where a 100 cm face
// holds 8 bars of 25 mm in one row with (100 - 8 - 2.5) / 7 - 2.5 = 10.3 cm
// clear between them. Now both frames and the member file draw the pair
// the design named on its 100 cm faces, bars that carry the column by the
// strain analysis written here, no more than a bar a face over what the
// design's total asks; in m, cm and mm, turned or not.
TEST(Bs8110ColumnsDrawn, AnEngineRunColumnWhosePairNeedsMoreThanFiveBarsAFaceIsDrawnInBothFrames) {
  for (int code : {kCode5574Bs8110, kCode356Bs8110})
    for (const char* unit : {"m", "cm", "mm"})
      for (int angle : {0, 90}) {
        Cantilever c;
        c.code = code, c.unit = unit, c.angle = angle;
        c.factor = angle == 90 ? "0.70" : "0.7";
        // Turned a quarter, its width runs along X: pushed along X.
        c.hy = angle == 90 ? 0 : 24, c.hx = angle == 90 ? 24 : 0;
        SCOPED_TRACE("code " + std::to_string(code) + " " + unit + " angle " + std::to_string(angle));
        engine_column::ColumnRun run;
        engine_column::AnalyseAndCombineText(CantileverText(c), kProblemSpace, run);
        ASSERT_TRUE(run.ok);
        DesignCantilever(run, c);
        const Kpt& e = run.model.Elements[1];
        ASSERT_EQ(e.MemberKind, kMemberColumn);
        ASSERT_NEAR(e.LengthFactorX, 0.7, 1e-6);
        // The foot's rows: N 240 T, 72 T.m about one axis, none about the
        // other (the run's units: T and T times the length unit).
        const double u = engine_column::PerMetre(unit);
        double n = 0, m33 = 0, m22 = 0;
        for (int k = 1; k <= frame_design::RowsAt(e, 1, 12); ++k) {
          const ForceRow& q = frame_design::RowAt(e, 1, k);
          n = std::max(n, -double(q[kN])), m33 = std::max(m33, std::fabs(q[kM33]) / u),
          m22 = std::max(m22, std::fabs(q[kM22]) / u);
        }
        EXPECT_NEAR(n, 240, 0.1);
        EXPECT_NEAR(m22, 72, 0.1);
        EXPECT_NEAR(m33, 0, 0.1);
        Case k;
        k.code = code, k.problem = kProblemSpace, k.width = 0.6f, k.depth = 1.0f, k.angle = float(angle);
        k.n = 240, k.m33 = 0, k.m22 = 72, k.height = 2.1f, k.cover = 0.04f;
        bool mhPair = true;
        const double need = PairNeedOf(k, mhPair);
        ASSERT_GT(need, 2 * 5 * 4.909);  // more than five 25 mm bars a face
        ASSERT_LT(need, 0.03 * 60 * 96);
        EXPECT_FALSE(mhPair);  // the faces the 72 T.m bends
        for (std::size_t j = 1; j <= e.StationCount; ++j) ASSERT_FALSE(ColumnStationRefused(e, j)) << j;
        const double total = e.RcResults->StationResults[1].AsTotal, step = 0.001 * 56 * 96;
        EXPECT_GE(total, need - 0.05);
        EXPECT_LE(total, need + step + 0.05);
        for (bool alongX : {true, false}) {
          SCOPED_TRACE(alongX ? "frame along X" : "frame along Y");
          const Drawn d = Draw(run.model, alongX);
          ASSERT_FALSE(d.refused) << d.why;
          // The pair the design named holds its half of the total on each
          // face, whichever way the frame runs, with one bar fewer short of
          // it (the bars drawn 4 cm in, as designed: every one counts
          // whole); the other pair at least its corners.
          const ColumnSegment& g = run.model.ColumnStacks[1].Segments[1];
          const bool acrossIsPair = g.RequiredArea > g.SideArea;
          const int onFace = acrossIsPair ? WidthFaceBarCount(g.Bars) : DepthFaceBarCount(g.Bars);
          EXPECT_EQ(g.Bars.Index1, 10);  // 25 mm, the largest the form gives
          EXPECT_GE(onFace * 4.909, total / 2 - 0.01);
          EXPECT_LT((onFace - 1) * 4.909, total / 2);
          EXPECT_EQ(acrossIsPair, alongX == (angle == 90));
          for (const DrawnSection* s : {&d.frame, &d.member}) {
            EXPECT_GE(DrawnMargin(*s, k, alongX), 1 - 1e-3);
            double oneBar = 0;
            DrawnTotal(*s, oneBar);
            EXPECT_NEAR(oneBar, 4.909, 0.01);
          }
        }
      }
}


// The least clear distance between two bars of a drawn section (cm), their
// diameters from their areas.
double LeastClearSpacing(const DrawnSection& d) {
  double least = HUGE_VAL;
  const auto diameter = [](double a) { return std::sqrt(4 * a / std::numbers::pi); };
  for (std::size_t i = 0; i < d.bars.size(); ++i)
    for (std::size_t j = i + 1; j < d.bars.size(); ++j)
      least = std::min(least, std::hypot(d.bars[i].x - d.bars[j].x, d.bars[i].y - d.bars[j].y) -
                                  (diameter(d.bars[i].a) + diameter(d.bars[j].a)) / 2);
  return least;
}

// A 60 x 45 column (the faces M22 bends 45 long, 60 apart), N 108 T and
// 19 T pushed across them at the head: M22 = 19 x 3 = 57 T.m at the foot,
// le 0.7 x 3 = 2.1 m. Its pair needs between six and seven 25 mm bars a
// face (6 x 4.909 = 29.45 < half the need <= 7 x 4.909 = 34.36 cm2). The
// drawings lay a face's row 4 cm in from each end: seven bars on 45 cm
// stand (45 - 8) / 6 = 6.17 cm apart, 6.17 - 2.5 = 3.67 cm clear, short of
// 1.5 x 2.5 = 3.75. They were drawn so (the spacing counted from 1.5
// diameters in, (45 - 7.5) / 6 - 2.5 = 3.75, where the model was written
// in mm; in m the 45 cm came a hair short and it was refused). No row of
// 25 mm bars holds the face: both frames refuse it in every unit, as for
// want of a larger bar.
TEST(Bs8110ColumnsDrawn, AFaceOfMoreThanFiveBarsIsDrawnOnlyWhereTheyStandOneAndAHalfDiametersClear) {
  for (int code : {kCode5574Bs8110, kCode356Bs8110})
    for (const char* unit : {"m", "mm"})
      for (int angle : {0, 90}) {
        // Pushed one way or the other.
        const double push = (code == kCode356Bs8110) == (angle == 90) ? 19 : -19;
        Cantilever c;
        c.code = code, c.unit = unit, c.angle = angle, c.b = 0.6, c.h = 0.45, c.n = 108;
        c.hy = angle == 90 ? 0 : push, c.hx = angle == 90 ? -push : 0;
        SCOPED_TRACE("code " + std::to_string(code) + " " + unit + " angle " + std::to_string(angle) + " push " +
                     std::to_string(push));
        engine_column::ColumnRun run;
        engine_column::AnalyseAndCombineText(CantileverText(c), kProblemSpace, run);
        ASSERT_TRUE(run.ok);
        DesignCantilever(run, c);
        const Kpt& e = run.model.Elements[1];
        Case k;
        k.code = code, k.problem = kProblemSpace, k.width = 0.6f, k.depth = 0.45f, k.angle = float(angle);
        k.n = 108, k.m33 = 0, k.m22 = 57, k.height = 2.1f, k.cover = 0.04f;
        bool mhPair = true;
        const double need = PairNeedOf(k, mhPair);
        ASSERT_GT(need / 2, 6 * 4.909);
        ASSERT_LE(need / 2, 7 * 4.909);
        EXPECT_FALSE(mhPair);
        for (std::size_t j = 1; j <= e.StationCount; ++j) ASSERT_FALSE(ColumnStationRefused(e, j)) << j;
        // Seven bars at most a face (8 x 4.909 = 39.3 would not fit either).
        ASSERT_LE(e.RcResults->StationResults[1].AsTotal / 2, 7 * 4.909);
        for (bool alongX : {true, false}) {
          SCOPED_TRACE(alongX ? "frame along X" : "frame along Y");
          const Drawn d = Draw(run.model, alongX);
          EXPECT_TRUE(d.refused) << "clear " << LeastClearSpacing(d.frame) << " and " << LeastClearSpacing(d.member);
          EXPECT_NE(d.why.find("không bố trí được"), std::string::npos) << d.why;
        }
      }
}

// Two storeys of a space column, 3 m each. The foot 60 x 100 under N 240 T
// and M22 72 T.m (the faces 100 long, 60 apart): about 64.5 cm2, seven
// 25 mm bars a face (7 x 4.909 = 34.4 >= 32.3). The storey above 40 x 40
// under N 40 T and M22 2 T.m: n = 40,000 / (1600 x 162.5) = 0.15, e = 5 cm
// = 0.125 h, inside the section's own capacity: its design's least steel,
// under 1 % (16 cm2), four bars at the corners carrying it. It kept
// the seven-bar row of the foot, only the size dropped two steps: 7 x 20
// mm a face, 2 x 7 x 3.142 = 44.0 cm2 (2.7 %) and (40 - 8) / 6 - 2.0 =
// 3.33 cm clear for 20 mm bars, or 25 mm bars 2.83 cm clear. Its bars are
// now chosen afresh: no more than its design total and a 25 mm bar at each
// corner, each at least 1.5 diameters clear.
TEST(Bs8110ColumnsDrawn, TheStoreyAboveAFaceOfMoreThanFiveBarsTakesOnlyTheBarsItNeeds) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  for (int code : {kCode5574Bs8110, kCode356Bs8110})
    for (std::uint8_t unit : {kLengthM, kLengthCm})
      for (float angle : {0.0f, 90.0f}) {
        Case storeys[2];
        for (int r = 0; r < 2; ++r) {
          Case& k = storeys[r];
          k.code = code, k.unit = unit, k.problem = kProblemSpace, k.angle = angle, k.cover = 0.04f;
          k.width = r == 0 ? 0.6f : 0.4f, k.depth = r == 0 ? 1.0f : 0.4f;
          // Bent one way or the other.
          const float sign = (code == kCode356Bs8110) == (unit == kLengthCm) ? 1.0f : -1.0f;
          k.n = r == 0 ? 240 : 40, k.m33 = 0, k.m22 = sign * (r == 0 ? 72 : 2);
        }
        SCOPED_TRACE(Describe(storeys[0]) + " | " + Describe(storeys[1]));
        FrameFixture f;
        double totals[2];
        ASSERT_TRUE(DesignTwoStoreys(f, storeys, totals));
        ASSERT_GT(totals[0] / 2, 6 * 4.909);  // the foot: more than six 25 mm bars a face
        ASSERT_LT(totals[1], 0.01 * 1600);    // the storey above: near the least steel
        for (bool alongX : {true, false}) {
          SCOPED_TRACE(alongX ? "frame along X" : "frame along Y");
          Model m = f.model;
          const Drawn d = Draw(m, alongX, 2);
          ASSERT_FALSE(d.refused) << d.why;
          ASSERT_FALSE(d.member.bars.empty());
          double oneBar = 0;
          EXPECT_LE(DrawnTotal(d.member, oneBar), totals[1] + 4 * 4.909);
          EXPECT_GE(LeastClearSpacing(d.member), 1.5 * std::sqrt(4 * oneBar / std::numbers::pi) - 1e-6);
          EXPECT_GE(DrawnMargin(d.member, storeys[1], alongX), 1 - 1e-3);
        }
      }
}

// A 25 x 50 cantilever column (Width 25, Depth 50; 3 m, le 0.7 x 3 = 2.1
// m), N 20 T at its head, pushed across its depth so that M33 bends its
// foot by 3 x push, 16.2, 15.6 or 12 T.m, bars 10 to 18 mm, covers 4 cm, under
// every code, in m and mm, turned or not, pushed either way. By hand
// (code 1: x = 20,000 / (110 x 25) = 7.3 cm, e = 81 + 1.7 + 21 = 104 cm
// with eta about 1.03 at 16.2 T.m): a bent face needs about 20,000 x (104
// - 46 + 3.6) / (2800 x 42) = 10.5 cm2, past four 18 mm bars (4 x 2.545 =
// 10.18 cm2): five 18 mm bars on a 25 cm face (the run: 11.44 cm2 at
// 16.2 T.m under code 1, 24.15 / 2 = 12.07 under code 3). The drawings lay a face's
// end bars 4 cm in from its ends: five stand (25 - 8) / 4 - 1.8 = 2.45 cm
// clear, short of 1.5 x 1.8 = 2.7. The face rule counted the end bars
// 1.5 diameters in, (25 - 5.4) / 4 - 1.8 = 3.1 >= 2.7, and the frames drew
// them so. Now the design, the face rule and the drawings count a row as
// the drawings lay it: every drawn bar stands at least 1.5 diameters
// clear of the next, or the frame is refused asking for a larger bar.
TEST(ColumnFaceRows, AFaceRowIsSpacedWhereTheDrawingsLayItsEndBars) {
  int checked = 0, drawn = 0;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (const char* unit : {"m", "mm"})
      for (int angle : {0, 90})
        for (double push : {5.4, -5.2, 4.0}) {
          Cantilever c;
          c.code = code, c.unit = unit, c.angle = angle, c.b = 0.25, c.h = 0.5, c.n = 20, c.largestBar = "18";
          // The Depth along X, turned a quarter along Y: pushed along it.
          c.hx = angle == 90 ? 0 : push, c.hy = angle == 90 ? push : 0;
          SCOPED_TRACE("code " + std::to_string(code) + " " + unit + " angle " + std::to_string(angle) + " push " +
                       std::to_string(push));
          engine_column::ColumnRun run;
          engine_column::AnalyseAndCombineText(CantileverText(c), kProblemSpace, run);
          ASSERT_TRUE(run.ok);
          DesignCantilever(run, c);
          const Kpt& e = run.model.Elements[1];
          ASSERT_EQ(e.MaxBarIndex, 7);  // 18 mm
          for (bool alongX : {true, false}) {
            SCOPED_TRACE(alongX ? "frame along X" : "frame along Y");
            const Drawn d = Draw(run.model, alongX);
            ++checked;
            if (d.refused) {
              EXPECT_NE(d.why.find("không bố trí được"), std::string::npos) << d.why;
              continue;
            }
            ++drawn;
            for (const DrawnSection* s : {&d.frame, &d.member}) {
              double oneBar = 0;
              DrawnTotal(*s, oneBar);
              EXPECT_GE(LeastClearSpacing(*s), 1.5 * std::sqrt(4 * oneBar / std::numbers::pi) - 1e-6)
                  << s->bars.size() << " bars of " << oneBar << " cm2";
            }
          }
        }
  EXPECT_EQ(checked, 96);
  EXPECT_GT(drawn, 0);
}

// ------------------------------------------------------------ segments over stations

// The combined rows of every station of a drawn element, as the judge takes
// them: N (compression positive, T) and the two moments (T.m), the model's
// moments in T times its length unit `u` a metre.
struct StationRow {
  std::size_t station = 0;
  double n = 0, m33 = 0, m22 = 0;
};

std::vector<StationRow> StationRows(const Kpt& e, double u) {
  std::vector<StationRow> rows;
  for (std::size_t j = 1; j <= e.StationCount; ++j)
    for (int k = 1; k <= frame_design::RowsAt(e, static_cast<int>(j), 12); ++k) {
      const ForceRow& q = frame_design::RowAt(e, static_cast<int>(j), k);
      rows.push_back({j, -double(q[kN]), q[kM33] / u, q[kM22] / u});
    }
  return rows;
}

// The least margin of a drawn section over every row of every station.
double StationsMargin(const DrawnSection& d, Case k, const std::vector<StationRow>& rows, bool frameAlongX) {
  double least = HUGE_VAL;
  for (const StationRow& r : rows) {
    k.n = static_cast<float>(r.n), k.m33 = static_cast<float>(r.m33), k.m22 = static_cast<float>(r.m22);
    least = std::min(least, DrawnMargin(d, k, frameAlongX));
  }
  return least;
}

// The least total (cm2) that carries every row of `rows` with half of it at
// each face of one pair (mhPair: the faces M33 bends, as long as the
// section's Width), spread along the other plane's sides, by the strain
// analysis of rc_test::PairMomentsMargin (to 0.01 cm2); 0 where 3 % of the
// section does not.
double PairNeedOfRows(const Case& k, const std::vector<StationRow>& rows, bool mhPair) {
  const double b = k.width * 100, h = k.depth * 100, c = k.cover * 100;
  const double fcu = rc_test::HandFcu(k.code);
  const auto carries = [&](double As) {
    for (const StationRow& r : rows)
      if (r.n > 0 && rc_test::PairMomentsMargin(b, h, c, k.height * 100, r.n * 1e3, std::fabs(r.m22) * 1e5,
                                                std::fabs(r.m33) * 1e5, As, fcu, rc_test::kHandFy, mhPair) < 1)
        return false;
    return true;
  };
  double low = 0, high = 0.03 * b * h;
  if (!carries(high)) return 0;
  while (high - low > 0.01) {
    const double mid = (low + high) / 2;
    (carries(mid) ? high : low) = mid;
  }
  return high;
}

// A space frame's 60 x 100 column (Width 60, Depth 100 along X), 3 m,
// fixed at its foot (le 1.0 x 3 m), two unloaded cantilever beams at its
// head, analysed by our engine under N 240 T at the head, a push of 15 T
// there across its Depth (along Y), a turn of 40 T.m about Y and a push
// of 40 / 3 T along -X that undoes that turn at the foot: by statics M22 =
// 15 x (3 - z) and M33 = 40 / 3 x z, at the foot M22 45 and M33 0 T.m, at
// the head M33 40 and M22 0 (turned a quarter, the pushes and the turn
// turned with it). Code 3 (fcu 162.5) and code 5 (167.0), fy 3000, cover
// 4, bars 20 to 25 mm. n = 240,000 / (6000 x 162.5) = 0.246.
// - The foot: 45 T.m on the faces M22 bends (100 long, 60 apart), e =
//   18.8 cm = 0.31 b; the head: 40 T.m on those M33 bends (60 long, 100
//   apart), e = 16.7 cm = 0.17 h. Each station is designed at the least
//   steel, 0.4 % of 6000 = 24 cm2, the foot on the pair M22 bends, the
//   middle and the head on the pair M33 bends (12 cm2 a face).
// - The segment was laid for both pairs' largest faces: 12 cm2 on each face
//   of both pairs, four 20 mm bars (12.57) a face: 4 + 4 + 2 + 2 = 12 Ø20 =
//   37.70 cm2, 1.57 of the 24 any station needs.
// - By the strain analysis written here, half of 21.8 cm2 (code 3; 20.3
//   code 5) at each face M22 bends carries every station's rows (the
//   head's 40 T.m by those bars spread along its 100 cm depth), 44-48 on
//   the other pair.
// Now the segment takes the lightest layout carrying every station's rows
// by the BS 8110 check: the foot's pair alone, four Ø20 a face (8 Ø20 =
// 25.13 cm2, the least steel rounded up to the bars). Each drawing (both
// frames and the member file) carries every station's rows by the strain
// analysis written here, and holds at most the lighter pair's need
// (the least steel where more), times the steel factor, rounded up to the
// bars laid, and one bar a face besides: 2 x (4 + 1) x 3.142 = 31.42 cm2 at
// the factor 1.0, where 37.70 was laid. At 1.2 (in half the cases) 14.4
// cm2 a face: three Ø25 (6 Ø25 = 29.45) or five Ø20 (10 Ø20 = 31.42), where
// 8 Ø25 = 39.27 was laid (the bound 2 x (3 + 1) x 4.909 = 39.27).
TEST(Bs8110ColumnsDrawn, ASegmentWhoseFootAndHeadNeedDifferentPairsIsLaidForTheLighterPairThatCarriesBoth) {
  for (int code : {kCode5574Bs8110, kCode356Bs8110})
    for (const char* unit : {"m", "cm", "mm"})
      for (int angle : {0, 90})
        for (double sign : {1.0, -1.0}) {
          Cantilever c;
          c.code = code, c.unit = unit, c.angle = angle, c.b = 0.6, c.h = 1.0, c.n = 240, c.factor = "1";
          const double push = 15 * sign, turn = 40;
          const float steelFactor = sign > 0 ? 1.0f : 1.2f;
          // The push across the faces M22 bends; the turn M33 takes, undone
          // at the foot by a push across the other faces of turn / 3.
          c.hy = angle == 90 ? 0 : push, c.hx = angle == 90 ? -push : 0;
          c.ry = angle == 90 ? 0 : turn, c.rx = angle == 90 ? -turn : 0;
          (angle == 90 ? c.hy : c.hx) = -turn / 3;
          SCOPED_TRACE("code " + std::to_string(code) + " " + unit + " angle " + std::to_string(angle) + " sign " +
                       std::to_string(sign));
          engine_column::ColumnRun run;
          engine_column::AnalyseAndCombineText(CantileverText(c), kProblemSpace, run);
          ASSERT_TRUE(run.ok);
          DesignCantilever(run, c);
          const Kpt& e = run.model.Elements[1];
          for (std::size_t j = 1; j <= e.StationCount; ++j) ASSERT_FALSE(ColumnStationRefused(e, j)) << j;
          const std::vector<StationRow> rows = StationRows(e, engine_column::PerMetre(unit));
          for (std::size_t j = 1; j <= e.StationCount; ++j) EXPECT_NEAR(e.RcResults->StationResults[j].AsTotal, 24, 0.01);
          // The foot's and the head's moments as worked above.
          for (const StationRow& r : rows) {
            EXPECT_NEAR(r.n, c.n, 0.1);
            const double along = 3 * double(e.Positions[r.station]) / double(e.Positions[e.StationCount]);
            EXPECT_NEAR(std::fabs(r.m33), turn / 3 * along, 0.05) << r.station;
            EXPECT_NEAR(std::fabs(r.m22), std::fabs(push) * (3 - along), 0.05) << r.station;
          }
          Case k;
          k.code = code, k.problem = kProblemSpace, k.width = float(c.b), k.depth = float(c.h), k.angle = float(angle);
          k.height = 3, k.cover = 0.04f;
          const double on33 = PairNeedOfRows(k, rows, true), on22 = PairNeedOfRows(k, rows, false);
          EXPECT_NEAR(on22, code == kCode356Bs8110 ? 20.3 : 21.8, 0.1);
          EXPECT_GT(on33, 44);
          const double need = std::max(std::min(on33 > 0 ? on33 : HUGE_VAL, on22), 0.004 * 6000);
          for (bool alongX : {true, false}) {
            SCOPED_TRACE(alongX ? "frame along X" : "frame along Y");
            const Drawn d = Draw(run.model, alongX, 1, steelFactor);
            ASSERT_FALSE(d.refused) << d.why;
            for (const DrawnSection* s : {&d.frame, &d.member}) {
              EXPECT_GE(StationsMargin(*s, k, rows, alongX), 1 - 1e-3);
              double oneBar = 0;
              const double total = DrawnTotal(*s, oneBar);
              // The lighter pair's need, half a face, rounded up to the
              // bars laid, and a bar a face besides.
              const double bound = 2 * (std::ceil(steelFactor * need / 2 / oneBar - 1e-9) + 1) * oneBar;
              EXPECT_LE(total, bound + 1e-6) << "need " << need << " (M33's pair " << on33 << ", M22's " << on22
                                             << ")";
            }
          }
        }
}


// A space frame's 30 x 50 column (Width 30, Depth 50 along X), le 6 m,
// code 5 (fcu 0.65 x 256.9 = 167.0, fy 3000, cover 4), N 67.63 T at every
// station; at the foot M33 5.01 and M22 0.60 T.m, at the head M33 0.50 and
// M22 -1.50 (the middle the mean); drawn with a column steel factor of 1.1.
// The foot is designed 10.76 cm2 on the pair M33 bends, the others 7.18 on
// the other pair; the segment was laid 6 Ø16 = 12.06 cm2, three a face on
// the faces M33 bends (bars at 4, 15 and 26 cm across the 30 cm plane).
// The standard's additional moments take K with the squash load of all the
// bars laid: Nuz = 0.45 x 167.0 x 1500 + 0.87 x 3000 x 12.06 = 112,715 +
// 31,486 = 144,201 kG.
// - Plane of 30 (b' 30, le/b' 20): Nbal = 0.25 x 167.0 x 50 x 26 = 54,270,
//   K = (144,201 - 67,629) / (144,201 - 54,270) = 0.8515, au = 20^2 / 2000
//   x 0.8515 x 30 = 5.11 cm, Madd 3.455 T.m: Mb 0.60 + 3.455 = 4.056,
//   over d' 26: 0.1560.
// - Plane of 50 (le/h 12): Nbal = 0.25 x 167.0 x 30 x 46 = 57,610, K =
//   76,572 / 86,591 = 0.8843, au = 0.072 x 0.8843 x 50 = 3.18 cm, Madd
//   2.153: Mh 7.163, over 46: 0.1557 < 0.1560.
// So the plane of 30 takes the enhanced share: n = 0.270, beta 0.686, Mb'
// = 4.056 + 0.686 x 26/46 x 7.163 = 6.83 T.m, which the drawn bars carry
// only 0.943 of. Judged with K of the pair's bars over the steel factor
// (12.06 / 1.1 = 10.97 cm2: Nuz 141,345, Madd 3.435 and 2.143, 0.1552 <
// 0.1555) the plane of 50 took the share and the layout passed. Each
// drawing carries every station's rows with K at all its bars, and holds
// no more than the lighter pair's need by the strain analysis (PairNeed),
// times 1.1, rounded up to the bars laid, and a bar a face besides.
TEST(Bs8110ColumnsDrawn, ASegmentIsJudgedWithTheAdditionalMomentOfAllTheBarsItLays) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  for (std::uint8_t unit : {kLengthM, kLengthCm, kLengthMm}) {
    Case k;
    k.code = kCode356Bs8110, k.problem = kProblemSpace, k.width = 0.3f, k.depth = 0.5f, k.angle = 0, k.height = 6;
    k.unit = unit, k.n = 67.6289f, k.m33 = 5.00955f, k.m22 = 0.601146f;
    const float factor = 1.1f;
    SCOPED_TRACE(Describe(k));
    Designed d;
    Design(d, k);
    Kpt& e = d.f.model.Elements[d.column];
    const float u = k.Scale();
    const ForceRow foot{1, k.m33 * u, -k.n, 1, k.m22 * u, 0}, head{1, 0.500955f * u, -k.n, 1, -1.50287f * u, 0};
    ForceRow middle;
    for (std::size_t c = 0; c < middle.size(); ++c) middle[c] = (foot[c] + head[c]) / 2;
    e.CombinedForces = {{}, {ForceRow{}, foot}, {ForceRow{}, middle}, {ForceRow{}, head}};
    FrameDesignWorkspace w(d.f.model);
    ASSERT_EQ(DesignColumnElementBS8110(e, w), FrameWorkerOutcome::kDesigned);
    for (std::size_t j = 1; j <= 3; ++j) ASSERT_FALSE(ColumnStationRefused(e, j)) << j;
    EXPECT_NEAR(e.RcResults->StationResults[1].AsTotal, 10.76, 0.05);
    const std::vector<StationRow> rows = StationRows(e, u);
    const double need = std::min(PairNeedOfRows(k, rows, true) > 0 ? PairNeedOfRows(k, rows, true) : HUGE_VAL,
                                 PairNeedOfRows(k, rows, false));
    ASSERT_LT(need, HUGE_VAL);
    for (bool alongX : {true, false}) {
      SCOPED_TRACE(alongX ? "frame along X" : "frame along Y");
      Model m = d.f.model;
      const Drawn dr = Draw(m, alongX, 1, factor);
      ASSERT_FALSE(dr.refused) << dr.why;
      for (const DrawnSection* s : {&dr.frame, &dr.member}) {
        EXPECT_GE(StationsMargin(*s, k, rows, alongX), 1 - 1e-3);
        double a = 0;
        const double total = DrawnTotal(*s, a);
        EXPECT_LE(total, 2 * (std::ceil(factor * need / 2 / a - 1e-9) + 1) * a + 1e-6) << "need " << need;
      }
    }
  }
}


// Sampled: space columns 25 x 25 to 60 x 100 (each way round), standing and
// turned a quarter, le 3, 6 and 9 m, codes 3 and 5, in m, cm and mm, column
// steel factors 1.0, 1.1 and 1.3, the foot bent mostly about one axis and
// the head about the other (the middle station the mean), both moments of
// both signs, N from a pull of 3 % of 0.45 fcu b h to 60 % of it. Each
// segment drawn (both frames and the member file) carries every station's
// rows by the strain analysis written here, and holds no more than the
// lightest of two layouts worked here, each rounded up to the bars it is
// drawn with and a bar a face besides, times the steel factor: one pair's
// faces alone holding half the least total the strain analysis finds to
// carry every station on that pair (the better pair); or both pairs, each
// holding half the largest total a station stating that pair was designed
// at (its corners shared). Bound = min(2 (ceil(f A1 / 2a) + 1) a, 2 (ceil(f
// T33 / 2a) + 1) a + 2 max(ceil(f T22 / 2a) - 1, 0) a), a the drawn bar.
constexpr int kSweepRowsOfFive = 1;
TEST(Bs8110ColumnsDrawn, SweepEverySegmentCarriesEveryStationAndHoldsNoMoreThanTheLighterLayout) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const std::pair<float, float> sizes[] = {{0.25f, 0.25f}, {0.3f, 0.5f}, {0.5f, 0.3f}, {0.4f, 0.4f},
                                           {0.4f, 0.6f},   {0.6f, 1.0f}, {1.0f, 0.6f}};
  const float heights[] = {3, 6, 9};
  const float nus[] = {-0.03f, 0.1f, 0.3f, 0.6f};
  const float factors[] = {1.0f, 1.1f, 1.3f};
  const std::uint8_t units[] = {kLengthM, kLengthCm, kLengthMm};
  int designedCount = 0, drawn = 0, refused = 0, index = 0, lighter = 0, shortDesigns = 0, sampled = 0;
  double least = HUGE_VAL, most = 0;
  for (const auto& [width, depth] : sizes)
    for (float angle : {0.0f, 90.0f})
      for (float nu : nus)
        for (const auto& [footMu, headMu] : {std::pair{0.04f, 0.02f}, {0.06f, 0.04f}, {0.02f, 0.05f}})
          for (int i = 0; i < 2; ++i, ++index) {
            Case k;
            k.code = index % 2 ? kCode356Bs8110 : kCode5574Bs8110;
            k.problem = kProblemSpace, k.width = width, k.depth = depth, k.angle = angle;
            k.height = heights[index % 3];
            k.unit = units[index / 2 % 3];
            const float factor = factors[index / 3 % 3];
            const float s33 = index / 4 % 2 ? -1.0f : 1.0f, s22 = index / 8 % 2 ? -1.0f : 1.0f;
            const double fcu = rc_test::HandFcu(k.code), b = width * 100, h = depth * 100;
            k.n = static_cast<float>(nu * 0.45 * fcu * b * h / 1e3);
            // The foot bent mostly about M22 (or M33, every other row), the head about the other.
            const bool footM22 = i == 0;
            const float m22Foot = static_cast<float>(s22 * (footM22 ? footMu : 0.2f * footMu) * fcu * h * b * b / 1e5);
            const float m33Foot = static_cast<float>(s33 * (footM22 ? 0.2f * footMu : footMu) * fcu * b * h * h / 1e5);
            const float m22Head = static_cast<float>(-s22 * (footM22 ? 0.2f * headMu : headMu) * fcu * h * b * b / 1e5);
            const float m33Head = static_cast<float>(s33 * (footM22 ? headMu : 0.2f * headMu) * fcu * b * h * h / 1e5);
            k.m33 = m33Foot, k.m22 = m22Foot;
            // One row of every five: 5 shares no factor with the cycles above.
            if (index % 5 >= kSweepRowsOfFive) continue;
            ++sampled;
            SCOPED_TRACE(Describe(k) + " height " + std::to_string(k.height) + " factor " + std::to_string(factor));
            Designed d;
            Design(d, k);
            Kpt& e = d.f.model.Elements[d.column];
            const float u = k.Scale();
            const ForceRow foot{1, m33Foot * u, -k.n, 1, m22Foot * u, 0}, head{1, m33Head * u, -k.n, 1, m22Head * u, 0};
            ForceRow middle;
            for (std::size_t c = 0; c < middle.size(); ++c) middle[c] = (foot[c] + head[c]) / 2;
            e.CombinedForces = {{}, {ForceRow{}, foot}, {ForceRow{}, middle}, {ForceRow{}, head}};
            FrameDesignWorkspace w(d.f.model);
            bool accepted = DesignColumnElementBS8110(e, w) == FrameWorkerOutcome::kDesigned;
            for (std::size_t j = 1; j <= 3; ++j) accepted = accepted && !ColumnStationRefused(e, j);
            if (!accepted) continue;
            ++designedCount;
            const std::vector<StationRow> rows = StationRows(e, u);
            // The one-pair need by the strain analysis, the both-pairs one by the stations' totals.
            const double minimum = 0.001 * b * h;
            double t33 = 0, t22 = 0, designed = HUGE_VAL;
            for (std::size_t j = 1; j <= 3; ++j) {
              const StationDesignResult& r = e.RcResults->StationResults[j];
              (r.ColAsA1 > 0 ? t33 : t22) = std::max(r.ColAsA1 > 0 ? t33 : t22, double(r.AsTotal));
              for (const StationRow& row : rows)
                if (row.station == j && row.n > 0)
                  designed = std::min(designed, rc_test::PairMomentsMargin(
                                                    b, h, 4, k.height * 100, row.n * 1e3, std::fabs(row.m22) * 1e5,
                                                    std::fabs(row.m33) * 1e5, r.AsTotal, fcu, rc_test::kHandFy,
                                                    r.ColAsA1 > 0));
            }
            // (A pull is judged by the tension design: no one-pair need is worked for it.)
            double onePair = HUGE_VAL;
            const bool pulled = std::any_of(rows.begin(), rows.end(), [](const StationRow& r) { return r.n <= 0; });
            for (bool mhPair : {true, false})
              if (!pulled)
                if (const double need = PairNeedOfRows(k, rows, mhPair); need > 0)
                  // Never below what the design asks of a station on that pair.
                  onePair = std::min(onePair, std::max({need, minimum, mhPair ? t33 : t22}));
            if (designed < 1 - 1e-3) ++shortDesigns;
            for (bool alongX : {true, false}) {
              SCOPED_TRACE(alongX ? "frame along X" : "frame along Y");
              Model m = d.f.model;
              const Drawn dr = Draw(m, alongX, 1, factor);
              if (dr.refused) {
                ++refused;
                continue;
              }
              ++drawn;
              for (const DrawnSection* s : {&dr.frame, &dr.member}) {
                const double margin = StationsMargin(*s, k, rows, alongX);
                least = std::min(least, margin);
                double a = 0;
                const double total = DrawnTotal(*s, a);
                const auto faces = [&](double t) { return std::ceil(factor * t / 2 / a - 1e-9); };
                // The both-pairs layout the segment was laid with before,
                // its corners shared.
                const double tight = std::min(2 * faces(t33) * a + 2 * std::max(faces(t22) - 2, 0.0) * a,
                                              2 * faces(t22) * a + 2 * std::max(faces(t33) - 2, 0.0) * a);
                // Every drawing carries every station's rows, K of the
                // standard's additional moments at all the bars it lays.
                EXPECT_GE(margin, 1 - 1e-3) << "drawn " << total << " of " << a << ", stations " << t33 << " / "
                                            << t22 << (s == &dr.frame ? " frame" : " member");
                const double bothPairs = 2 * (faces(t33) + 1) * a + 2 * std::max(faces(t22) - 1, 0.0) * a;
                const double bothPairs2 = 2 * (faces(t22) + 1) * a + 2 * std::max(faces(t33) - 1, 0.0) * a;
                const double bound =
                    std::min({onePair < HUGE_VAL ? 2 * (faces(onePair) + 1) * a : HUGE_VAL, bothPairs, bothPairs2});
                EXPECT_LE(total, bound + 1e-6) << "drawn " << total << " of " << a << ", one pair " << onePair << ", stations " << t33 << " / " << t22;
                most = std::max(most, total / bound);
                if (t33 > 0 && t22 > 0 && total < tight - 1e-6) ++lighter;
              }
            }
          }
  std::cout << designedCount << " designed of " << sampled << ", " << drawn << " drawings, " << refused
            << " refused; least margin " << least << ", largest drawn over bound " << most << ", " << lighter
            << " sections lighter than both pairs' faces; " << shortDesigns
            << " columns whose design totals carry less than their rows\n";
  EXPECT_GT(designedCount, sampled / 2);
}

}  // namespace
}  // namespace zeb
