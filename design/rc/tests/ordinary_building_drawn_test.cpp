// An ordinary building drawn under every code: a space frame of three
// storeys, two bays along X and one along Y, analysed by our engine,
// combined, designed by the run and drawn by Drawings > Frame, each of its
// five frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "design/rc/design_data_input.h"
#include "design/rc/rc_section.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/column_check_by_hand.h"
#include "design/rc/tests/drawn_column_judge.h"
#include "design/rc/tests/engine_column_fixture.h"
#include "design/rc/frame_design_support.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {
namespace {

using engine_column::ColumnRun;

// Joints at X 0, 6, 12 m, Y 0, 5 m, Z 0, 3.6, 7.2, 10.8 m, fixed at the
// base; columns 30 x 40 (Depth 40 along X), beams 22 x 50. One load case
// (dead, factor 1): 12 T down at every floor joint, 8 T at the middle of
// every beam along X and 5 T at the middle of every beam along Y, and
// 1.5 T along X and 1.0 T along Y at every floor joint. The middle
// column's foot carries some 3 x (12 + 8 + 2.5) = 67.5 T, under 0.3 of its
// squash load 0.3 x 0.4 x 1100 = 132 T; the wind's storey shears 9 x 1.5 =
// 13.5 T along X and 9 T along Y over six columns bend each foot by
// about 13.5 / 6 x 3.6 / 2 = 4.1 and 9 / 6 x 3.6 / 2 = 2.7 T.m, with the
// beams' end moments: an ordinary building, its columns within 1-2 %.
// Written in `unit` (m, cm or mm), the columns turned by `angle` degrees
// about their axes (90: Depth 40 along Y). A heavier building takes columns
// `depth` x `width` (m; Depth along X) and `floor` T down at every floor
// joint in place of 8.
std::string BuildingText(const char* unit = "m", int angle = 0, double depth = 0.4, double width = 0.3,
                         double floor = 8) {
  const double u = engine_column::PerMetre(unit);
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=" << unit << "  FORCE=Ton  PAGE=SECTIONS\n\nJOINT\n";
  const auto joint = [](int ix, int iy, int iz) { return 1 + ix + 3 * iy + 6 * iz; };
  for (int iz = 0; iz < 4; ++iz)
    for (int iy = 0; iy < 2; ++iy)
      for (int ix = 0; ix < 3; ++ix)
        t << " " << joint(ix, iy, iz) << " X=" << 6 * ix * u << " Y=" << 5 * iy * u << " Z=" << 3.6 * iz * u << "\n";
  t << "\nRESTRAINT\n";
  for (int j = 1; j <= 6; ++j) t << "  ADD=" << j << "  DOF=U1,U2,U3,R1,R2,R3\n";
  t << "\nMATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=" << 2650000 / (u * u) << "  U=0.2  A=0\n\n"
    << "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=" << depth * u << "," << width * u << "\nNAME=DAM MAT=CONC SH=R T="
    << 0.5 * u << "," << 0.22 * u << "\n\nFRAME\n";
  int n = 0;
  std::vector<int> beamsX, beamsY;
  for (int iz = 0; iz < 3; ++iz)
    for (int iy = 0; iy < 2; ++iy)
      for (int ix = 0; ix < 3; ++ix)
        t << ++n << " J=" << joint(ix, iy, iz) << "," << joint(ix, iy, iz + 1) << " SEC=COT NSEG=2 ANG=" << angle
          << "\n";
  for (int iz = 1; iz < 4; ++iz) {
    for (int iy = 0; iy < 2; ++iy)
      for (int ix = 0; ix < 2; ++ix) {
        t << ++n << " J=" << joint(ix, iy, iz) << "," << joint(ix + 1, iy, iz) << " SEC=DAM NSEG=4 ANG=0\n";
        beamsX.push_back(n);
      }
    for (int ix = 0; ix < 3; ++ix) {
      t << ++n << " J=" << joint(ix, 0, iz) << "," << joint(ix, 1, iz) << " SEC=DAM NSEG=4 ANG=0\n";
      beamsY.push_back(n);
    }
  }
  t << "\nLOAD\nNAME=TINHTAI  SW=0  CSYS=0\nTYPE=FORCE\n";
  for (int j = 7; j <= 24; ++j) t << "ADD=" << j << "  UX=0.6 UY=0.4 UZ=" << -floor << "\n";
  t << "TYPE=CONCENTRATED SPAN\n";
  for (int b : beamsX) t << "ADD=" << b << "  RD=0.5  UZ=-5\n";
  for (int b : beamsY) t << "ADD=" << b << "  RD=0.5  UZ=-3\n";
  t << "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nEND\n";
  return t.str();
}

// The dialogs' forms as they come under the code, given to every column
// and every beam, and the design run; the columns' covers typed as
// `cover` where it is given.
void DesignAll(Model& model, int code, bool formGrade, const char* cover = nullptr) {
  model.DesignCode = static_cast<std::uint8_t>(code);
  for (bool beam : {false, true}) {
    const auto kind = beam ? kMemberBeam : kMemberColumn;
    RcFrameForm form = beam ? BeamFormDefaults(code, model.LengthUnit) : ColumnFormDefaults(code, model.LengthUnit);
    // Beams with bars to 25 mm, as an engineer sets them for 6 m spans;
    // the form's concrete (200#, or B15 where the code takes classes) or
    // 250# (B20).
    if (beam) form.maxDiameter = "25";
    if (!formGrade) form.grade = UsesConcreteClasses(code) ? 7 : 3;
    if (!beam && cover) form.coverA1 = form.coverA2 = cover;
    ASSERT_TRUE((beam ? ReadBeamForm(form, model.ElementBuffer) : ReadColumnForm(form, model.ElementBuffer)).ok());
    std::size_t count = 0;
    for (std::size_t i = 1; i <= model.ElementCount(); ++i) {
      // The first 18 elements stand, the rest lie.
      model.Elements[i].Selected = (i <= 18) != beam ? 1 : 0;
      count += model.Elements[i].Selected;
    }
    ASSERT_EQ(count, beam ? 21u : 18u);
    ASSERT_EQ(ApplyElementDesignData(model, kind, kDesignConcrete, beam ? kConcreteBeamFields : kConcreteColumnFields),
              count);
  }
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(DesignConcreteFrameMembers(model));
  for (const std::string& n : notices.notices) ADD_FAILURE() << n;
}

// The building `text` analysed by our engine, combined and designed under
// `code` (DesignAll).
void AnalyseAndDesign(ColumnRun& run, const std::string& text, int code, bool formGrade,
                      const char* cover = nullptr) {
  engine_column::AnalyseAndCombineText(text, kProblemSpace, run);
  ASSERT_TRUE(run.ok);
  ASSERT_EQ(run.model.ElementCount(), 39u);
  DesignAll(run.model, code, formGrade, cover);
}

// Under codes 1 and 4, the least ratio by which the bars the frame draws
// for its first column carry the rows of every station of each storey's
// element, N with both moments at once, each plane's moment grown by the
// standard's eta (written in the test) and one plane at a time taken at
// e0 = |M/N| + max(h/25, 2 cm), by the fibre strain analysis of the
// drawn section. The storeys' columns are 30 x 40 at 4 cm covers, l0 =
// 0.7 x 360 = 252 cm (the form's "N - K").
double LeastCarriedByTheFirstColumn(const Model& model, const Kpt* storeys[3], int code, float perMetre) {
  DesignMaterials m;
  RcMaterialsChoice choice;
  choice.mainGroup = storeys[0]->MainSteelGroup, choice.concrete = storeys[0]->ConcreteGrade;
  EXPECT_TRUE(LookUpRcMaterials(ConcreteStandardOfCode(code), choice, m));
  const bool is356 = code == kCode356;
  double least = 1e9;
  for (int storey = 1; storey <= 3; ++storey) {
    frame_test::Judge judge;
    if (!frame_test::DrawnBars(FrameDrawingDataText(model), storey, judge)) {
      ADD_FAILURE() << "storey " << storey << " not drawn";
      return 0;
    }
    judge.rb = m.Rn, judge.rs = m.Ra, judge.es = m.Ea;
    const Kpt& e = *storeys[storey - 1];
    // The section's depth (cm, bent by M33) lies along the frame where the
    // drawn section's side along it is that long.
    const double B = e.Sections[1].Width / perMetre * 100, H = e.Sections[1].Depth / perMetre * 100;
    const bool depthAlong = std::fabs(judge.bx - H) < 0.5;
    // Each plane's two faces: the bars within 10 cm of them.
    double facesAcross = 0, facesAlong = 0;  // the faces across the frame, along it
    for (const frame_test::Bar& bar : judge.bars) {
      if (std::fabs(bar.x) >= judge.bx / 2 - 10.1) facesAcross += bar.a;
      if (std::fabs(bar.y) >= judge.hy / 2 - 10.1) facesAlong += bar.a;
    }
    const double steel33 = depthAlong ? facesAcross : facesAlong, steel22 = depthAlong ? facesAlong : facesAcross;
    const double l0 = e.LengthFactorX * e.Length / perMetre * 100, toKgCm = 1e5 / perMetre;
    const double cover = e.CoverA1 / perMetre * 100;
    std::vector<std::array<double, 3>> judged;  // many combinations repeat a row
    for (std::size_t j = 1; j <= e.StationCount; ++j) {
      const ForceRow lt = j < e.LongTermForces.size() ? e.LongTermForces[j] : ForceRow{};
      for (std::size_t r = 1; r < e.CombinedForces[j].size(); ++r) {
        const ForceRow& q = e.CombinedForces[j][r];
        const double n = -q[kN] * 1000, m33 = std::fabs(q[kM33] * toKgCm), m22 = std::fabs(q[kM22] * toKgCm);
        const std::array<double, 3> key{n, m33, m22};
        if (n <= 0 || std::find(judged.begin(), judged.end(), key) != judged.end()) continue;
        judged.push_back(key);
        const double e33 = m33 / n + std::max(H / 25, 2.0), e22 = m22 / n + std::max(B / 25, 2.0);
        const double eta33 = rc_test::EtaByHand(is356, m, B, H, l0, cover, cover, steel33 / (B * H), -lt[kN] * 1000,
                                                lt[kM33] * toKgCm, n, m33, e33);
        const double eta22 = rc_test::EtaByHand(is356, m, H, B, l0, cover, cover, steel22 / (B * H), -lt[kN] * 1000,
                                                lt[kM22] * toKgCm, n, m22, e22);
        if (eta33 == 0 || eta22 == 0) return 0;
        for (const auto& [p33, p22] : {std::pair{eta33 * n * e33, eta22 * m22}, {eta33 * m33, eta22 * n * e22}})
          least = std::min(least, depthAlong ? judge.Ratio(n, p33, p22) : judge.Ratio(n, p22, p33));
      }
    }
  }
  return least;
}

// Drawings > Frame of each of the five frames (along X at Y 0 and 5 m,
// along Y at X 0, 6 and 12 m; positions in the model's unit, `perMetre` of
// them a metre) with a column steel factor `factor`: none refused, each
// with its column stacks (three along X, two along Y). Under codes 1 and 4
// the bars drawn for each frame's first column carry its storeys' rows.
void ExpectEveryFrameDrawn(Model& model, float perMetre, float factor) {
  // The columns' rows, kept before the drawing renumbers the model; the
  // storeys of the column at X 0, Y 0 are elements 1, 7 and 13.
  const std::vector<Kpt> designed(model.Elements.begin(), model.Elements.end());
  const int code = model.DesignCode;
  for (auto [plane, position] : {std::pair{3, 0.0f}, {3, 5.0f}, {2, 0.0f}, {2, 6.0f}, {2, 12.0f}}) {
    FrameDrawingSpec spec;
    spec.PlaneKind = static_cast<std::uint8_t>(plane), spec.Position = position * perMetre, spec.ColumnDirection = 2;
    spec.BeamSteelFactor = 1, spec.ColumnSteelFactor = factor;
    model.FrameSpecs = {FrameDrawingSpec{}, spec};
    for (KNode& node : model.Nodes) node.InFrame = 0;
    ScopedNoticeRecorder notices;
    PrepareFrameDrawingData(model);
    EXPECT_EQ(FrameSectionRefusal(model), "") << "frame " << plane << " at " << position;
    EXPECT_EQ(model.ColumnStackCount(), 3u - (plane == 3 ? 0u : 1u));
    if (code != kCode5574 && code != kCode356) continue;
    // The first column of each frame: at X 0 (Y 0 or 5 m) along X, at Y 0
    // along Y; elements 1 + ix + 3 iy + 6 storey.
    const int ix = plane == 3 ? 0 : static_cast<int>(position / 6 + 0.5), iy = plane == 3 ? (position > 0 ? 1 : 0) : 0;
    const Kpt* storeys[3] = {&designed[1 + ix + 3 * iy], &designed[7 + ix + 3 * iy], &designed[13 + ix + 3 * iy]};
    const double least = LeastCarriedByTheFirstColumn(model, storeys, code, perMetre);
    EXPECT_GE(least, 0.995) << "frame " << plane << " at " << position;
  }
}

TEST(OrdinaryBuilding, EveryFrameIsDrawnUnderEveryCode) {
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
   for (bool formGrade : {true, false}) {
    SCOPED_TRACE("code " + std::to_string(code) + (formGrade ? " the form's concrete" : " 250#"));
    ColumnRun run;
    AnalyseAndDesign(run, BuildingText(), code, formGrade);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    Model& model = run.model;
    for (std::size_t i = 1; i <= 18; ++i) {
      const Kpt& e = model.Elements[i];
      ASSERT_EQ(e.MemberKind, kMemberColumn);
      for (std::size_t j = 1; j <= e.StationCount; ++j) {
        EXPECT_FALSE(ColumnStationRefusedInItsPlanes(e, j, code == kCode5574 || code == kCode356)) << "column " << e.Number << " station " << j;
        if (code == kCode5574 || code == kCode356) continue;
        // BS 8110: the total no less than the standard asks of the pair that
        // needs the lesser, under every row, by the strain analysis written
        // for the tests (b 30, h 40, bars at 4 cm, le 0.7 x 360 = 252 cm:
        // short, le/h 6.3), and no more than that need rounded up to the
        // design's steps of 0.1 % of (b - c)(h - c) = 0.94 cm2, or the
        // least ratio, 0.4 % of 1200 = 4.8 cm2.
        // fcu 0.65 of the cube strength: 250# 162.5, 200# 130; B20 (mean
        // 20 / (1 - 1.64 x 0.135) = 25.69 MPa) 167.0, B15 (19.27 MPa) 125.3.
        // CII: fy 3000.
        const double fcu = formGrade ? (code == kCode356Bs8110 ? 0.65 * 192.7 : 0.65 * 200) : rc_test::HandFcu(code);
        const double As = e.RcResults->StationResults[j].AsTotal;
        double need = 4.8;
        for (int k = 1; k <= frame_design::RowsAt(e, j, 6); ++k) {
          const ForceRow& q = frame_design::RowAt(e, j, k);
          if (q[kN] >= 0) continue;
          bool mhPair = true;
          need = std::max(need, rc_test::PairNeed(30, 40, 4, 252, -q[kN] * 1000, q[kM22] * 1e5, q[kM33] * 1e5, fcu,
                                                  rc_test::kHandFy, 4.8, 0.03 * std::min(40 * 26, 30 * 36), mhPair));
        }
        EXPECT_GE(As, need - 0.05) << "column " << e.Number << " station " << j;
        EXPECT_LE(As, need + 0.94 + 0.01) << "column " << e.Number << " station " << j;
      }
    }
    ExpectEveryFrameDrawn(model, 1, 1);
  }
}

// The same building under codes 1 and 4 written in cm and in mm, its
// columns turned a quarter (Depth 40 along Y) or not, their covers typed
// as engineers type them ("3,3" cm, "33" mm), the frames drawn with a
// column steel factor of 1.0 to 1.2: no column is refused, all five frames
// are drawn and the bars drawn carry every row.
TEST(OrdinaryBuilding, EveryFrameIsDrawnUnderCodes1And4InEveryUnitTurnedOrNot) {
  const struct {
    const char* unit;
    int angle;
    float factor;
    const char* cover;
  } cases[] = {{"cm", 90, 1.0f, "3,3"}, {"mm", 0, 1.2f, "33"}, {"mm", 90, 1.1f, "40"}, {"cm", 0, 1.1f, "4"}};
  for (int code : {kCode5574, kCode356})
    for (const auto& c : cases) {
      SCOPED_TRACE("code " + std::to_string(code) + " " + c.unit + " turned " + std::to_string(c.angle) +
                   " steel factor " + std::to_string(c.factor) + " cover " + c.cover);
      ColumnRun run;
      AnalyseAndDesign(run, BuildingText(c.unit, c.angle), code, false, c.cover);
      ASSERT_FALSE(testing::Test::HasFatalFailure());
      Model& model = run.model;
      // "3,3" in cm is 3.3 cm, "33" in mm 3.3 cm.
      EXPECT_NEAR(model.Elements[1].CoverA1 / engine_column::PerMetre(c.unit) * 100, c.cover[0] == '4' ? 4 : 3.3, 1e-5);
      for (std::size_t i = 1; i <= 18; ++i) {
        const Kpt& e = model.Elements[i];
        for (std::size_t j = 1; j <= e.StationCount; ++j)
          EXPECT_FALSE(ColumnStationRefusedInItsPlanes(e, j, true)) << "column " << e.Number << " station " << j;
      }
      ExpectEveryFrameDrawn(model, static_cast<float>(engine_column::PerMetre(c.unit)), c.factor);
    }
}

// A heavier building: the same frame with columns 60 x 40 (Depth 60 along
// X; turned a quarter, along Y) and 80 T down at every floor joint, the
// form's concrete (200#, B15): the middle feet carry some 3 x (80 + 8 +
// 1.5) = 268 T (the run: 262 T), n = 262,000 / (2400 x 130) = 0.84 of fcu
// b h under code 3, and need 2-3 % of steel.
//
// Under BS 8110 a station's total steel lies half on each face of one pair.
// The faces 40 long (60 apart, the pair M33 bends) need the least; but a
// 40 cm face holds at most six 25 mm bars in one row laid 4 cm in from its
// ends: (40 - 8) / 5 - 2.5 = 3.9 >= 1.5 x 2.5 = 3.75 cm clear, seven
// stand (40 - 8) / 6 - 2.5 = 2.83 cm clear. A foot whose half is past 6 x
// 4.909 = 29.45 cm2 (30.24 of 60.48 under code 3) was designed on that
// pair and Drawings > Frame refused it ("không bố trí được 30.24 cm2 thép
// của một cạnh ..."), though the standard designs it at 2.7 %. The other
// pair's faces, 60 long and 40 apart, hold nine: (60 - 8) / 8 - 2.5 = 4.0
// clear, 9 x 4.909 = 44.18 cm2 a face. BS 8110 lets the bars lie on either
// pair: the design now states the pair the drawings lay.
//
// Judged by the strain analysis written for the tests (rc_test: block
// 0.45 fcu over 0.9 x, bars 0.87 fy, Es 2.0e6; each axis's additional
// moment N (le/b')^2/2000 K h with le = 0.7 x 360 = 252 cm, le/h 6.3 and
// 4.2: short, K at the total; the enhanced moment of biaxial bending):
// every station's total is no less than its stated pair needs and no more
// than that need and a step of the design's ratio, 0.001 x (40 - 4)(60 -
// 4) = 2.016 cm2; it states the pair that needs less unless that pair's
// faces cannot hold half its need stepped up to the design's steps; and
// the bars every frame draws for every storey of every column carry the
// storey's rows. fcu 0.65 x 200 = 130 (code 3), 0.65 x 192.7 = 125.3
// (B15, code 5), fy 3000. Under codes 1 and 4 no station is refused,
// every frame is drawn and each frame's first column carries its rows
// (LeastCarriedByTheFirstColumn).
namespace heavy {

constexpr double kB = 40, kH = 60, kC = 4, kLe = 252, kStep = 0.001 * 36 * 56, kLeast = 0.004 * 2400,
                 kMost = 0.03 * std::min(60 * 36, 40 * 56);

// The design's steps: max(0.4 %, (0.004 + 0.001 k) x 36 x 56) = 9.6,
// 10.08, 12.10, ... up to the largest, 64.8.
double Stepped(double need) {
  for (int k = 0;; ++k) {
    const double As = std::max(kLeast, (0.004 + 0.001 * k) * 36 * 56);
    if (As >= need - 1e-9) return std::min(As, kMost);
  }
}

// How far the bars the frame `text` draws for the `storey`-th segment of
// its `column`-th column carry the rows of `e` (its design copy) by the
// strain analysis: each plane of bending with the drawn bars at their
// depths, the standard's moments with K at the drawn total.
double DrawnMargin(const std::string& text, int column, int storey, const Kpt& e, double perMetre, double fcu) {
  frame_test::Judge judge;
  if (!frame_test::DrawnBars(text, storey, judge, column)) {
    ADD_FAILURE() << "column " << column << " storey " << storey << " not drawn";
    return 0;
  }
  const bool depthAlong = std::fabs(judge.bx - kH) < 0.5;
  std::vector<rc_test::BarRowAt> rowsB, rowsH;
  double total = 0;
  for (const frame_test::Bar& bar : judge.bars) {
    rowsH.push_back({(depthAlong ? bar.x : bar.y) + kH / 2, bar.a});
    rowsB.push_back({(depthAlong ? bar.y : bar.x) + kB / 2, bar.a});
    total += bar.a;
  }
  const double toKgCm = 1e5 / perMetre;
  double least = HUGE_VAL;
  for (std::size_t j = 1; j <= e.StationCount; ++j)
    for (std::size_t r = 1; r < e.CombinedForces[j].size(); ++r) {
      const ForceRow& q = e.CombinedForces[j][r];
      const double N = -q[kN] * 1000, Mb = std::fabs(q[kM22] * toKgCm), Mh = std::fabs(q[kM33] * toKgCm);
      if (N <= 0) continue;
      least = std::min(least, rc_test::StandardMomentsMarginWith(
                                  kB, kH, kC, kLe, N, Mb, Mh, total, fcu, rc_test::kHandFy,
                                  [&] { return rc_test::RowsCapacity(kH, kB, rowsB, N, fcu, rc_test::kHandFy); },
                                  [&] { return rc_test::RowsCapacity(kB, kH, rowsH, N, fcu, rc_test::kHandFy); }));
    }
  return least;
}

}  // namespace heavy

TEST(OrdinaryBuilding, AHeavierBuildingIsDesignedOnThePairItsFacesHoldAndDrawnUnderEveryCode) {
  const struct {
    const char* unit;
    int angle;
  } cases[] = {{"m", 0}, {"cm", 90}, {"mm", 0}};
  int moved = 0;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (const auto& c : cases) {
      const bool bs8110 = code == kCode5574Bs8110 || code == kCode356Bs8110;
      if (!bs8110 && c.angle != 90) continue;  // codes 1 and 4: once, in cm and turned
      SCOPED_TRACE("code " + std::to_string(code) + " " + c.unit + " turned " + std::to_string(c.angle));
      ColumnRun run;
      AnalyseAndDesign(run, BuildingText(c.unit, c.angle, 0.6, 0.4, 80), code, true);
      ASSERT_FALSE(testing::Test::HasFatalFailure());
      Model& model = run.model;
      const double perMetre = engine_column::PerMetre(c.unit);
      const double fcu = code == kCode356Bs8110 ? 0.65 * 192.7 : 0.65 * 200;
      double heaviest = 0;
      for (std::size_t i = 1; i <= 18; ++i) {
        const Kpt& e = model.Elements[i];
        for (std::size_t j = 1; j <= e.StationCount; ++j) {
          ASSERT_FALSE(ColumnStationRefusedInItsPlanes(e, j, !bs8110)) << "column " << e.Number << " station " << j;
          // The feet (the storeys above stand at their least steel, 9.6).
          if (!bs8110 || i > 6) continue;
          double need[2] = {heavy::kLeast, heavy::kLeast};  // the pair M33 bends (40 long), M22's (60 long)
          std::vector<std::array<double, 3>> judged;  // the combinations repeat the one case's rows
          for (int k = 1; k <= frame_design::RowsAt(e, j, 12); ++k) {
            const ForceRow& q = frame_design::RowAt(e, j, k);
            const std::array<double, 3> key{-q[kN] * 1000.0, std::fabs(q[kM22]) * 1e5 / perMetre,
                                            std::fabs(q[kM33]) * 1e5 / perMetre};
            if (key[0] <= 0 || std::find(judged.begin(), judged.end(), key) != judged.end()) continue;
            judged.push_back(key);
            for (int p = 0; p < 2; ++p)
              need[p] = std::max(need[p], rc_test::OnePairNeed(heavy::kB, heavy::kH, heavy::kC, heavy::kLe, key[0], key[1], key[2], fcu,
                                                            rc_test::kHandFy, heavy::kLeast, heavy::kMost, p == 0, 0.02));
          }
          const StationDesignResult& r = e.RcResults->StationResults[j];
          const int stated = r.ColAsA1 > 0 || r.ColAsA2 > 0 ? 0 : 1;
          // The pair needing less by the design's steps (M33's on a tie);
          // where its stepped half is clearly held or clearly not (no need
          // within 0.1 cm2 of a step or of a face's hold), the design states
          // the pair the hand rule gives.
          double stepped[2];
          bool clear = true;
          for (int p = 0; p < 2; ++p) {
            stepped[p] = heavy::Stepped(need[p]);
            clear = clear && heavy::Stepped(need[p] - 0.1) == heavy::Stepped(need[p] + 0.1);
          }
          const int lesser = stepped[1] < stepped[0] ? 1 : 0;
          // A face of the pair M33 bends is 40 long, 60 from the other;
          // of M22's 60 long, 40 apart (one row of 25 mm bars).
          const auto FaceHolds = [](double as, int pair) {
            return rc_test::FaceHoldsOneRow(as, pair == 0 ? heavy::kB : heavy::kH, pair == 0 ? heavy::kH : heavy::kB,
                                            heavy::kC);
          };
          const double half = stepped[lesser] / 2;
          clear = clear && FaceHolds(half - 0.1, lesser) == FaceHolds(half + 0.1, lesser);
          if (clear)
            EXPECT_EQ(stated, FaceHolds(half, lesser) ? lesser : 1 - lesser)
                << "column " << e.Number << " station " << j << " needs " << need[0] << " / " << need[1];
          moved += stated != lesser;
          EXPECT_GE(r.AsTotal, need[stated] - 0.05) << "column " << e.Number << " station " << j;
          EXPECT_LE(r.AsTotal, need[stated] + heavy::kStep + 0.05) << "column " << e.Number << " station " << j;
          EXPECT_LE(r.AsTotal / 2, 9 * 4.909);
          heaviest = std::max(heaviest, double(r.AsTotal));
        }
      }
      if (bs8110) EXPECT_GT(heaviest, 0.02 * 2400);  // 2 % and more
      if (!bs8110) {
        ExpectEveryFrameDrawn(model, static_cast<float>(perMetre), 1);
        continue;
      }
      const std::vector<Kpt> designed(model.Elements.begin(), model.Elements.end());
      for (auto [plane, position] : {std::pair{3, 0.0f}, {3, 5.0f}, {2, 0.0f}, {2, 6.0f}, {2, 12.0f}}) {
        FrameDrawingSpec spec;
        spec.PlaneKind = static_cast<std::uint8_t>(plane), spec.Position = position * static_cast<float>(perMetre);
        spec.ColumnDirection = 2, spec.BeamSteelFactor = 1, spec.ColumnSteelFactor = 1;
        model.FrameSpecs = {FrameDrawingSpec{}, spec};
        for (KNode& node : model.Nodes) node.InFrame = 0;
        ScopedNoticeRecorder notices;
        PrepareFrameDrawingData(model);
        ASSERT_EQ(FrameSectionRefusal(model), "") << "frame " << plane << " at " << position;
        const std::string text = FrameDrawingDataText(model);
        // Along X the columns at X 0, 6, 12 m; along Y at Y 0, 5 m.
        const int columns = plane == 3 ? 3 : 2;
        for (int col = 1; col <= columns; ++col)
          for (int storey = 1; storey <= 3; ++storey) {
            const int ix = plane == 3 ? col - 1 : static_cast<int>(position / 6 + 0.5);
            const int iy = plane == 3 ? (position > 0 ? 1 : 0) : col - 1;
            const Kpt& e = designed[1 + ix + 3 * iy + 6 * (storey - 1)];
            EXPECT_GE(heavy::DrawnMargin(text, col, storey, e, perMetre, fcu), 1 - 1e-3)
                << "frame " << plane << " at " << position << " column " << col << " storey " << storey;
          }
      }
    }
  // Some feet moved to the pair their faces hold.
  EXPECT_GT(moved, 0);
}

// The heavier building's columns under codes 3 and 5: a station's total
// lies half on each face of the pair it states, and the drawing lays one
// segment over all its element's stations, so an element whose stations
// stated different pairs was drawn with both pairs' faces. Under code 3
// the corner foot at X 12, Y 0 (C-3 of the frame along X at Y 0) needed
// 58.46 cm2 at its foot on the pair M33 bends (half 29.23 <= six 25 mm
// bars, 29.45, on its 40 cm face) and 56.45 at its other stations on the
// pair M22 bends (faces 60 long): the frames drew 20 25 mm bars, 98.17
// cm2, 1.68 times its need, and with a column steel factor of 1.1 the
// foot's half grew to 1.1 x 29.23 = 32.16 > 29.45 and both its frames
// were refused, though the 60 cm faces hold nine 25 mm bars (44.18 cm2
// a face) and that pair alone carries the foot too (about 60.5 cm2 in
// all, 30.2 a face; x 1.1 = 33.3, x 1.2 = 36.3 <= 44.18). Now a storey
// is drawn with one pair's faces where they carry every station, the
// faces as asked being laid only where they can be, at steel factors 1.0,
// 1.1 and 1.2: no more than the factor times its largest total and one 25
// mm bar a face (2 x 4.909 = 9.82 cm2), the bars drawn carrying every row
// (the strain analysis of DrawnMargin).
TEST(OrdinaryBuilding, AHeavierColumnsStationsStatePairsItsSegmentIsDrawnOnceWith) {
  const struct {
    const char* unit;
    int angle;
  } cases[] = {{"m", 0}, {"cm", 90}, {"mm", 0}};
  for (int code : {kCode5574Bs8110, kCode356Bs8110})
    for (const auto& c : cases) {
      SCOPED_TRACE("code " + std::to_string(code) + " " + c.unit + " turned " + std::to_string(c.angle));
      ColumnRun run;
      AnalyseAndDesign(run, BuildingText(c.unit, c.angle, 0.6, 0.4, 80), code, true);
      ASSERT_FALSE(testing::Test::HasFatalFailure());
      Model& model = run.model;
      const double perMetre = engine_column::PerMetre(c.unit);
      const double fcu = code == kCode356Bs8110 ? 0.65 * 192.7 : 0.65 * 200;
      const std::vector<Kpt> designed(model.Elements.begin(), model.Elements.end());
      for (float factor : {1.0f, 1.1f, 1.2f})
        for (auto [plane, position] : {std::pair{3, 0.0f}, {3, 5.0f}, {2, 0.0f}, {2, 6.0f}, {2, 12.0f}}) {
          SCOPED_TRACE("factor " + std::to_string(factor) + " frame " + std::to_string(plane) + " at " +
                       std::to_string(position));
          FrameDrawingSpec spec;
          spec.PlaneKind = static_cast<std::uint8_t>(plane), spec.Position = position * static_cast<float>(perMetre);
          spec.ColumnDirection = 2, spec.BeamSteelFactor = 1, spec.ColumnSteelFactor = factor;
          model.FrameSpecs = {FrameDrawingSpec{}, spec};
          for (KNode& node : model.Nodes) node.InFrame = 0;
          ScopedNoticeRecorder notices;
          PrepareFrameDrawingData(model);
          EXPECT_EQ(FrameSectionRefusal(model), "");
          const std::string text = FrameDrawingDataText(model);
          const int columns = plane == 3 ? 3 : 2;
          for (int col = 1; col <= columns; ++col)
            for (int storey = 1; storey <= 3; ++storey) {
              const int ix = plane == 3 ? col - 1 : static_cast<int>(position / 6 + 0.5);
              const int iy = plane == 3 ? (position > 0 ? 1 : 0) : col - 1;
              const Kpt& e = designed[1 + ix + 3 * iy + 6 * (storey - 1)];
              frame_test::Judge judge;
              if (!frame_test::DrawnBars(text, storey, judge, col)) {
                ADD_FAILURE() << "column " << col << " storey " << storey << " not drawn";
                continue;
              }
              double drawn = 0, largest = 0;
              for (const frame_test::Bar& bar : judge.bars) drawn += bar.a;
              for (std::size_t j = 1; j <= e.StationCount; ++j)
                largest = std::max(largest, double(e.RcResults->StationResults[j].AsTotal));
              EXPECT_LE(drawn, factor * largest + 2 * 4.909 + 0.01) << "column " << col << " storey " << storey;
              EXPECT_GE(heavy::DrawnMargin(text, col, storey, e, perMetre, fcu), 1 - 1e-3)
                  << "column " << col << " storey " << storey;
            }
        }
    }
}


}  // namespace
}  // namespace zeb
