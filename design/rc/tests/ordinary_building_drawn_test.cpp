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
// about their axes (90: Depth 40 along Y).
std::string BuildingText(const char* unit = "m", int angle = 0) {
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
    << "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=" << 0.4 * u << "," << 0.3 * u << "\nNAME=DAM MAT=CONC SH=R T="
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
  for (int j = 7; j <= 24; ++j) t << "ADD=" << j << "  UX=0.6 UY=0.4 UZ=-8\n";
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

}  // namespace
}  // namespace zeb
