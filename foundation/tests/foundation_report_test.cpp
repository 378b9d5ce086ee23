#include "foundation/foundation_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "cad/dxf.h"
#include "core/design_quantities.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/rc_test_support.h"
#include "foundation/detail_drawing.h"
#include "core/text.h"
#include "foundation/pile_cap.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

TEST(ReportBarCount, RoundsHalvesToEven) {
  struct Case { double span, spacing; int bars; };
  const Case cases[] = {
      {1.6, 200, 9},    // (1.6 - 0.06) / 0.2 + 1 = 8.7
      {0.96, 200, 6},   // 0.9 / 0.2 + 1 = 5.5 -> 6 (even)
      {1.16, 200, 6},   // 1.1 / 0.2 + 1 = 6.5 -> 6 (even)
      {2.06, 250, 9},   // 2.0 / 0.25 + 1 = 9
      {1.0, 0, 0},      // no spacing: no bars rather than a division by zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    EXPECT_EQ(ReportBarCount(c.span, c.spacing), c.bars);
  }
}

TEST(ReportGrids, PickedFoundationsAndPileCells) {
  Model model = test::SmallModel();
  model.Foundations.assign(4, KMong{});
  model.Foundations[2].Picked = 1;
  model.Foundations[3].Picked = 1;
  EXPECT_EQ(ReportFoundations(model), (std::vector<std::size_t>{2, 3}));

  KMong f = test::PileCapData();
  test::SetPiles(f, {{-0.45f, 0.0f}, {0.45f, 0.0f}});
  f.Piles[1].Number = 1;
  f.Piles[1].Reactions[3] = 41.256f;
  f.Piles[1].Reactions[7] = -2.5f;
  f.Piles[2].Stiffness = 6000;
  const auto piles = ReportPileGrid(f);
  ASSERT_EQ(piles.size(), 2u);
  EXPECT_EQ(piles[0], (std::array<std::string, 6>{"1", "-0.45", "0", "41.26", "-2.50", ""}));
  EXPECT_EQ(piles[1][5], "6000.00");

  test::SetAllRows(f, 1, 2, 3.456f, 4, 5);
  const auto forces = ReportForceGrid(model, f);
  ASSERT_EQ(forces.size(), 12u);
  EXPECT_EQ(forces[0][0], std::to_string(model.Nodes[f.Joint].Number));
  EXPECT_EQ(forces[0][3], "3.46");
  EXPECT_EQ(forces[1][0], "");
}

TEST(ReportDrawing, SetsMarksAndBarCountsOrRefusesAText) {
  const Model model = test::SmallModel();
  KMong f = test::PileCapData();
  f.PlanSizeX = 2.06f;
  f.PlanSizeY = 1.6f;
  ReportForm form;
  form.capTopLevel = "-1.5";
  form.bottomDiameterX = "16";
  form.bottomSpacingX = "200";
  form.bottomDiameterY = "14";
  form.bottomSpacingY = "250";
  ASSERT_TRUE(ApplyReportDrawing(model, form, f).ok());
  EXPECT_EQ(f.FoundationName, "DC-01");
  EXPECT_EQ(f.BottomCountX, 9);   // across Y = 1.6 m at 200 mm
  EXPECT_EQ(f.BottomCountY, 9);   // across X = 2.06 m at 250 mm
  EXPECT_EQ(f.BottomDiameterY, 14);
  EXPECT_FLOAT_EQ(f.BottomSpacingX, 0.2f);
  EXPECT_FLOAT_EQ(f.CapTopLevel, -1.5f);
  EXPECT_EQ(f.TopDiameterX, 0);
  EXPECT_EQ(f.TieDiameter, 8);

  const KMong before = f;
  form.capTopLevel = "0";
  form.bottomSpacingY = "2a0";
  const ReportCheck bad = ApplyReportDrawing(model, form, f);
  EXPECT_EQ(bad.field, ReportField::BottomSpacingY);
  EXPECT_EQ(bad.message, "Sai kiểu dữ liệu khoảng cách thép dưới phương Y.");
  EXPECT_FLOAT_EQ(f.CapTopLevel, before.CapTopLevel);  // nothing half applied
}

// The column standing on joint 1 of the small model, 3 m up, b x h m,
// designed under `code` by its worker under N (T, compression negative)
// and M33, M22 (T.m); its lists sized as the design run sizes them.
std::uint32_t DesignedColumnOnJoint1(Model& m, int code, float b, float h, float n, float m33, float m22,
                                     float coverM = 0.04f) {
  // Typed in m and T, designed in the model's own units.
  const float l = LengthUnitFactorSingle(kLengthM, m.LengthUnit);
  const float t = static_cast<float>(ForceUnitFactor(kForceT, m.ForceUnit));
  b *= l, h *= l, n *= t, m33 *= t * l, m22 *= t * l;
  KNode top = m.Nodes[1];
  top.Number = static_cast<std::uint32_t>(m.Nodes.size());
  top.Z = 3 * l;
  m.Nodes.push_back(top);
  m.Elements.resize(std::max<std::size_t>(m.Elements.size(), 1));
  Kpt e;
  e.Number = 1;
  e.MemberKind = kMemberColumn;
  e.JointI = 1, e.JointJ = top.Number;
  KSection s;
  s.Width = b, s.Depth = h;
  e.Sections = {KSection{}, s, s, s};
  e.StationCount = 3;
  e.Positions = {0, 0, 1.5f * l, 3 * l};
  e.DesignKind = kDesignConcrete;
  e.Length = 3 * l;
  e.ConcreteGrade = 3;
  e.ConcreteFactor = e.ConcreteFactor2 = 1;
  e.MainSteelGroup = 2, e.StirrupSteelGroup = 1;
  e.StirrupLegs = 2, e.StirrupDiameter = 8;
  e.CoverA1 = e.CoverA2 = coverM * l;
  e.MinSteelRatio = 0.001f;
  e.LengthFactorX = e.LengthFactorY = 1;
  e.BarArrangement = 1;
  e.MinBarIndex = 3, e.MaxBarIndex = 10;
  const ForceRow row{t, m33, n, t, m22, 0};  // Q22, M33, N, Q33, M22, M11
  e.LongTermForces.assign(4, ForceRow{});
  e.CombinedForces.assign(4, {ForceRow{}, row});
  KRcResults& r = e.RcResults;
  r.StationResults.assign(4, StationDesignResult{});
  r.StationResults2.assign(4, StationDesignResult{});
  for (std::vector<float>* list :
       {&r.StirrupSpacing, &r.StirrupSpacing2, &r.GoverningMomentA1, &r.GoverningMomentA2, &r.GoverningShear,
        &r.GoverningAxialA1, &r.GoverningAxialA2, &r.GoverningMoment2A1, &r.GoverningMoment2A2,
        &r.GoverningAxial2A1, &r.GoverningAxial2A2, &r.GoverningShear2})
    list->assign(4, 0.0f);
  m.Elements.push_back(e);
  m.DesignCode = static_cast<std::uint8_t>(code);
  m.CombinedColumnCount = 12;
  m.ProblemKind = kProblemSpace;
  FrameDesignWorkspace w(m);
  Kpt& k = m.Elements.back();
  const FrameWorkerOutcome out = code == kCode5574Bs8110 || code == kCode356Bs8110 ? DesignColumnElementBS8110(k, w)
                                 : code == kCode5574                                 ? DesignColumnElement5574(k, w)
                                                                                     : DesignColumnElement356(k, w);
  EXPECT_EQ(out, FrameWorkerOutcome::kDesigned);
  return static_cast<std::uint32_t>(m.Elements.size() - 1);
}

// Whether the redraw refuses the column at its foot (each case tested
// below): the run refused it there, or, under the codes designing a space
// column's faces in both planes, both planes ask more a face than the two
// corner bars of 20 mm the plain pair of faces holds (6.28 cm2).
bool RedrawRefusesColumn(const Kpt& k, int code) {
  const bool bothPlanes = code == kCode5574 || code == kCode356;
  if (ColumnStationRefused(k, 1) || (bothPlanes && ColumnStationRefused(k, 1, 3))) return true;
  const auto& r = k.RcResults;
  const double plane1 = std::max(r->StationResults[1].ColAsA1, r->StationResults[1].ColAsA2);
  const double plane2 = std::max(r->StationResults2[1].ColAsA1, r->StationResults2[1].ColAsA2);
  if (bothPlanes && std::min(plane1, plane2) > 1.001 * 2 * 3.14159265358979 * 2.0 * 2.0 / 4) return true;
  // A face asking more than five bars of 25 mm (5 x 4.909 = 24.5 cm2), the
  // most the 50 cm face takes of the range: the redraw asks for a larger
  // bar (the design now designs such a column within its largest ratio). A
  // BS 8110 column's face is half its total, on the pair its station states.
  const double stated = bothPlanes ? 0 : r->StationResults[1].AsTotal / 2.0;
  return (bothPlanes ? std::max(plane1, plane2) : stated) > 5 * 4.909;
}

// The starter bars the redraw sets were 12 of 20 mm (six a side, 37.70 cm2)
// whatever the column: a 50 x 50 column designed for 12 to 25 cm2 a face
// had them lapped onto less than its own steel. Then six a side of 20 mm
// the least, more as the faces asked: a column asking 1.2 cm2 a face got
// 37.70 cm2 of starters lapped onto its own few bars. They are now the
// column's own foot bars (the frame drawing's lowest segment): each face of
// the pair the frame cuts across at least the larger face designed (either
// plane), each face of the other pair at least its own plane's, all of them
// together at least the total, of a size of the column's range (10 to 25
// mm); the sheet names what it draws. N 60 T with 2 T.m each way (code 1:
// 1.2 cm2 a face) now has 3 of 10 mm a side, 3 x 0.785 = 2.36 cm2.
TEST(ReportDrawing, StarterBarsCarryAtLeastTheColumnsDesignedSteel) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  int lighter = 0, designed = 0;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    // N 120 T with 40 T.m about one axis: 22.55 cm2 a face (code 1), more
    // than six 20 mm bars a side. With 10 T.m about the other axis too, the
    // bars 25 mm at most can lay carry the pair at once no more (the design
    // refuses it under codes 1 and 4), so the bending about one axis alone
    // is the column raising the starter bars.
    for (auto [n, m33, m22] : {std::tuple{-150.0f, 25.0f, 25.0f}, {-120.0f, 40.0f, 10.0f}, {-200.0f, 60.0f, 5.0f},
                               {-60.0f, 2.0f, 2.0f}, {-120.0f, 40.0f, 0.0f}}) {
      SCOPED_TRACE("code " + std::to_string(code) + " N " + std::to_string(n) + " M33 " + std::to_string(m33) +
                   " M22 " + std::to_string(m22));
      Model model = test::SmallModel();
      const std::uint32_t c = DesignedColumnOnJoint1(model, code, 0.5f, 0.5f, n, m33, m22);
      const Kpt& k = model.Elements[c];
      const bool bothPlanes = code == kCode5574 || code == kCode356;
      if (ColumnStationRefused(k, 1) || (bothPlanes && ColumnStationRefused(k, 1, 3))) continue;
      const KRcResults& r = k.RcResults;
      double face = 0, total = 0;
      for (const auto* list : {&r.StationResults, &r.StationResults2}) {
        const StationDesignResult& d = (*list)[1];
        face = std::max({face, double(d.ColAsA1), double(d.ColAsA2), d.AsTotal / 2.0});
        total = std::max({total, double(d.AsTotal), double(d.ColAsA1) + d.ColAsA2});
      }
      const double plane1 = std::max(r.StationResults[1].ColAsA1, r.StationResults[1].ColAsA2);
      const double plane2 = std::max(r.StationResults2[1].ColAsA1, r.StationResults2[1].ColAsA2);
      const double other = bothPlanes ? std::min(plane1, plane2) : 0.0;
      KMong f = test::PileCapData();
      f.PlanSizeX = f.PlanSizeY = 2;
      ReportForm form;
      form.capTopLevel = "-1.5";
      form.bottomDiameterX = form.bottomDiameterY = "16";
      form.bottomSpacingX = form.bottomSpacingY = "200";
      ++designed;
      const ReportCheck check = ApplyReportDrawing(model, form, f);
      if (!check.ok()) {
        // Code 4 at N 150 T asks 33.31 cm2 a face: more than five of 25 mm
        // (5 x 4.909 = 24.54), as the frame drawing refuses it.
        EXPECT_GT(face, 5 * 4.909) << check.message;
        continue;
      }
      EXPECT_GE(f.ColumnBarDiameter, 10);
      EXPECT_LE(f.ColumnBarDiameter, 25);
      const double bar = 3.14159265358979 * f.ColumnBarDiameter * f.ColumnBarDiameter / 400;
      EXPECT_GE(f.ColumnBarsPerSide * bar, 0.999 * face) << face;
      EXPECT_GE(std::max<int>(f.ColumnBarsOtherSide, 2) * bar, 0.999 * other) << other;
      const int all = 2 * f.ColumnBarsPerSide + 2 * std::max(0, f.ColumnBarsOtherSide - 2);
      EXPECT_GE(all * bar, 0.999 * total) << total;
      if (all * bar < 12 * 3.14159265358979) ++lighter;
    }
  EXPECT_GT(lighter, 0);
  EXPECT_GT(designed, 4);
}

// A 50 x 50 column on the joint under N = 300 T and 40 T.m about each axis:
// its concrete alone carries Rn b h = 110 x 50 x 50 = 275 T (250#) or
// 117 x 2500 = 293 T (B20), less than N before any moment, and the design
// run refused its foot (no steel on either face nor in total). The redraw
// drew six 20 mm starter bars a side (37.70 cm2) under it as if designed,
// in every unit. It is refused, naming the column's element, and the cap
// left as it was; a column designed at its foot draws as before.
TEST(ReportDrawing, AColumnTheDesignRunRefusedGetsNoStarterBarsAsIfDesigned) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  EXPECT_LT(110.0 * 50 * 50 / 1000, 300.0);
  EXPECT_LT(117.0 * 50 * 50 / 1000, 300.0);
  int refusedRuns = 0;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (auto [lengthUnit, forceUnit] : {std::pair{kLengthM, kForceT}, {kLengthCm, kForceKg}, {kLengthMm, kForceKn}})
      for (auto [n, m33, m22] : {std::tuple{-300.0f, 40.0f, 40.0f}, {-60.0f, 2.0f, 2.0f}}) {
        SCOPED_TRACE("code " + std::to_string(code) + " unit " + std::to_string(lengthUnit) + " N " +
                     std::to_string(n));
        Model model = test::SmallModel();
        test::ScaleIntoUnits(model, lengthUnit, forceUnit, LengthUnitFactor(kLengthM, lengthUnit),
                             ForceUnitFactor(kForceT, forceUnit));
        const std::uint32_t c = DesignedColumnOnJoint1(model, code, 0.5f, 0.5f, n, m33, m22);
        const Kpt& k = model.Elements[c];
        // The run refused the foot in the plane of M33, or, under the codes
        // designing a space column's faces in both planes, in that of M22.
        const bool bothPlanes = code == kCode5574 || code == kCode356;
        const bool refusedByRun = ColumnStationRefused(k, 1) || (bothPlanes && ColumnStationRefused(k, 1, 3));
        KMong f = test::PileCapData();
        f.PlanSizeX = f.PlanSizeY = 2;
        const KMong before = f;
        ReportForm form;
        form.capTopLevel = "-1.5";
        form.bottomDiameterX = form.bottomDiameterY = "16";
        form.bottomSpacingX = form.bottomSpacingY = "200";
        const ReportCheck check = ApplyReportDrawing(model, form, f);
        if (!refusedByRun) {
          EXPECT_TRUE(check.ok()) << check.message;
          continue;
        }
        ++refusedRuns;
        EXPECT_FALSE(check.ok());
        EXPECT_NE(check.message.find("phần tử " + std::to_string(k.Number)), std::string::npos) << check.message;
        EXPECT_EQ(f.ColumnBarsPerSide, before.ColumnBarsPerSide);
        EXPECT_EQ(f.ColumnBarDiameter, before.ColumnBarDiameter);
      }
  // N = 300 T is refused under every code in every unit.
  EXPECT_EQ(refusedRuns, 12);
}

// The detail laid the starter bars' face bars on one pair of faces only; the
// other pair held its two corner bars, 2 x pi 2^2 / 4 = 6.28 cm2. A space
// column designed by faces in both planes (codes 1 and 4) at N = 150 T and
// 25 T.m each way on 50 x 50 asks 10.14 cm2 a face in both (code 1; 33.31
// under code 4, 23.44 at N = 100 T): whichever way it turned, one pair of
// its faces was drawn with 6.28 (62 %, 19 %), and such a column was refused.
// The frame drawing lays bars on all four faces of such a column, and the
// starters are its foot bars: each face of both pairs now holds at least its
// own plane's face (n x the bar's area), in every unit. Since a column's
// bars carry both its moments at once, the design itself refuses some of
// these columns (the starters are then not drawn, as below); one bent about
// one axis (N = 120 T, 40 T.m: 22.55 and 2.30) is drawn, as is every column
// of the codes designing one plane or the total.
TEST(ReportDrawing, AColumnWhoseFacesInBothPlanesNeedMoreThanTheCornersHasStartersOnAllFourFaces) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const double corners = 2 * 3.14159265358979 * 2.0 * 2.0 / 4;
  int refused = 0, drawn = 0, drawnOnFour = 0;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (auto [lengthUnit, forceUnit] : {std::pair{kLengthM, kForceT}, {kLengthCm, kForceKg}, {kLengthMm, kForceKn}})
      for (auto [n, m33, m22] : {std::tuple{-150.0f, 25.0f, 25.0f}, {-100.0f, 25.0f, 25.0f}, {-120.0f, 40.0f, 10.0f},
                                 {-60.0f, 2.0f, 2.0f}, {-120.0f, 40.0f, 0.0f}}) {
        SCOPED_TRACE("code " + std::to_string(code) + " unit " + std::to_string(lengthUnit) + " N " +
                     std::to_string(n) + " M33 " + std::to_string(m33));
        Model model = test::SmallModel();
        test::ScaleIntoUnits(model, lengthUnit, forceUnit, LengthUnitFactor(kLengthM, lengthUnit),
                             ForceUnitFactor(kForceT, forceUnit));
        const std::uint32_t c = DesignedColumnOnJoint1(model, code, 0.5f, 0.5f, n, m33, m22);
        const Kpt& k = model.Elements[c];
        const bool bothPlanes = code == kCode5574 || code == kCode356;
        if (ColumnStationRefused(k, 1) || (bothPlanes && ColumnStationRefused(k, 1, 3))) continue;
        const auto& r = k.RcResults;
        // A BS 8110 column's face is half its total, on the pair its
        // station states.
        const double stated = bothPlanes ? 0 : r->StationResults[1].AsTotal / 2.0;
        const double plane1 = std::max<double>({r->StationResults[1].ColAsA1, r->StationResults[1].ColAsA2, stated});
        const double plane2 = std::max<double>({r->StationResults2[1].ColAsA1, r->StationResults2[1].ColAsA2, stated});
        KMong f = test::PileCapData();
        f.PlanSizeX = f.PlanSizeY = 2;
        ReportForm form;
        form.capTopLevel = "-1.5";
        form.bottomDiameterX = form.bottomDiameterY = "16";
        form.bottomSpacingX = form.bottomSpacingY = "200";
        const ReportCheck check = ApplyReportDrawing(model, form, f);
        const double bar = 3.14159265358979 * f.ColumnBarDiameter * f.ColumnBarDiameter / 400;
        if (!check.ok()) {
          ++refused;
          EXPECT_EQ(check.field, ReportField::Column);
          EXPECT_NE(check.message.find("phần tử " + std::to_string(k.Number)), std::string::npos) << check.message;
          EXPECT_EQ(f.ColumnBarDiameter, 0);
          // No five bars of the largest size (25 mm) hold the larger face.
          EXPECT_GT(std::max(plane1, plane2), 5 * 4.909);
          continue;
        }
        if (bothPlanes && std::min(plane1, plane2) > 1.001 * corners) ++drawnOnFour;
        ++drawn;
        EXPECT_GE(f.ColumnBarsPerSide * bar, 0.999 * std::max(plane1, plane2));
        if (bothPlanes) EXPECT_GE(std::max<int>(f.ColumnBarsOtherSide, 2) * bar, 0.999 * std::min(plane1, plane2));
      }
  // Code 1 at N = 150 T and at 100 T, in three units, were refused and are
  // drawn on all four faces. Code 4 at 150 T (33.31 cm2 a face, more than
  // five of 25 mm) is refused here. Code 4's 100 T column and the 120 T
  // columns bent both ways (40 and 10 T.m) were refused by the design
  // itself, no bars of 25 mm at most carrying both moments at once; the
  // standard designs them within its largest ratio (3 % of 2500 = 75 cm2),
  // so they are now designed and refused here, a face asking more than
  // five of 25 mm: two more columns in each of the three units (was 3
  // refused here, then 9). Code 3's 150 T and 100 T columns (25 T.m each
  // way) and its 120 T one bent about one axis (40 T.m) were refused by the
  // design, held to bars on either pair; its station now states the pair
  // the bars lie on, and they are designed at 69.0, 61.4 and 59.2 cm2 (the
  // last: half on each face M33 bends carries 40 T.m under 120 T with some
  // 59.2 cm2 by BS 8110's block, e = 33 cm), a face of 34.5, 30.7 and 29.6
  // cm2, more than 24.5: three more in each unit, 18. A BS 8110 face now
  // takes as many bars of 25 mm as carry it in one row, clear 1.5
  // diameters apart where the row's end bars stand 4 cm in: 30.7 and 29.6
  // cm2 take 7 (34.36 cm2), (50 - 8) / 6 - 2.5 = 4.50 cm >= 3.75 clear,
  // and are drawn; 34.5 needs 8, (50 - 8) / 7 - 2.5 = 3.50 cm < 3.75,
  // still refused: two fewer in each unit, 12.
  EXPECT_EQ(drawnOnFour, 6);
  EXPECT_EQ(refused, 12);
  EXPECT_GT(drawn, 12);
}

// The starter bars as the cap's plan draws them (filled dots inside the
// column's outline, x to the right, y up): how many stand on each face, the
// face at the column's left (x least), right, bottom and top. A corner bar
// counts on both faces it touches.
struct StarterBarsByFace {
  int left = 0, right = 0, bottom = 0, top = 0;
};

StarterBarsByFace DrawnStarterBars(const Model& model, const KMong& f) {
  CadDocument doc;
  FoundationDetailFrame fr(doc, model, f, GlobalEngineeringTables(), FoundationScheduleState());
  DrawPlanReinforcement(fr);
  std::vector<CadPoint> dots;
  for (int i = 0; i < doc.Count(); ++i)
    if (doc.At(i).kind == CadKind::Circle && doc.At(i).fill == 1) dots.push_back(doc.At(i).p1);
  StarterBarsByFace out;
  if (dots.empty()) return out;
  double x0 = dots[0].x, x1 = x0, y0 = dots[0].y, y1 = y0;
  for (const CadPoint& d : dots) x0 = std::min(x0, d.x), x1 = std::max(x1, d.x), y0 = std::min(y0, d.y), y1 = std::max(y1, d.y);
  for (const CadPoint& d : dots) {
    out.left += std::fabs(d.x - x0) < 1;
    out.right += std::fabs(d.x - x1) < 1;
    out.bottom += std::fabs(d.y - y0) < 1;
    out.top += std::fabs(d.y - y1) < 1;
  }
  return out;
}

// A space column designed by faces in both planes (codes 1 and 4) whose
// second plane asks the most: 50 x 50, N 120 T, M22 40 T.m and M33 10 T.m
// asks 22.55 cm2 a face of the pair M22 bends (code 1; 2.30 of the other),
// the faces across the section's Width. Its axes at 0 degrees lay the depth
// along X and the Width along Y, so M22 bends the faces at the bottom and
// top of the plan; turned 90 degrees, M33 bends those. The starter bars were
// laid on the left and right faces whatever the column: eight a side there
// (25.13 cm2) and two corner bars of 20 mm (6.28 cm2, 28 %) on the faces the
// column bends. Each face of the plan now holds, by its own dots
// (n x the area of the bar drawn), at least the face area designed in the plane that bends
// it, in every unit, the column standing and turned.
TEST(ReportDrawing, TheStarterBarsLieOnTheFacesTheColumnBends) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  int checked = 0;
  for (int code : {kCode5574, kCode356})
    for (auto [lengthUnit, forceUnit] : {std::pair{kLengthM, kForceT}, {kLengthCm, kForceKg}, {kLengthMm, kForceKn}})
      for (auto [n, m33, m22] : {std::tuple{-120.0f, 10.0f, 40.0f}, {-120.0f, 40.0f, 10.0f}, {-120.0f, -10.0f, -40.0f},
                                 {-60.0f, 2.0f, 2.0f}, {-120.0f, 0.0f, 40.0f}, {-120.0f, 0.0f, -40.0f},
                                 {-120.0f, 40.0f, 0.0f}})
        for (float angle : {0.0f, 90.0f}) {
          SCOPED_TRACE("code " + std::to_string(code) + " unit " + std::to_string(lengthUnit) + " M33 " +
                       std::to_string(m33) + " M22 " + std::to_string(m22) + " angle " + std::to_string(angle));
          Model model = test::SmallModel();
          test::ScaleIntoUnits(model, lengthUnit, forceUnit, LengthUnitFactor(kLengthM, lengthUnit),
                               ForceUnitFactor(kForceT, forceUnit));
          const std::uint32_t c = DesignedColumnOnJoint1(model, code, 0.5f, 0.5f, n, m33, m22);
          model.Elements[c].AxisAngle = angle;
          const Kpt& k = model.Elements[c];
          // A column both of whose planes ask more than two corner bars is refused (tested above).
          if (RedrawRefusesColumn(k, code)) continue;
          const auto& r = k.RcResults;
          // M33 bends the faces across the depth, M22 those across the Width.
          const double m33Faces = std::max(r->StationResults[1].ColAsA1, r->StationResults[1].ColAsA2);
          const double m22Faces = std::max(r->StationResults2[1].ColAsA1, r->StationResults2[1].ColAsA2);
          const bool depthAlongX = angle == 0;
          const double leftRight = depthAlongX ? m33Faces : m22Faces;
          const double bottomTop = depthAlongX ? m22Faces : m33Faces;
          KMong f = test::PileCapData();
          f.PlanSizeX = f.PlanSizeY = 2;
          f.ColumnSizeX = f.ColumnSizeY = 0.5f * LengthUnitFactorSingle(kLengthM, lengthUnit);
          ReportForm form;
          form.capTopLevel = "-1.5";
          form.bottomDiameterX = form.bottomDiameterY = "16";
          form.bottomSpacingX = form.bottomSpacingY = "200";
          const ReportCheck check = ApplyReportDrawing(model, form, f);
          ASSERT_TRUE(check.ok()) << check.message;
          const StarterBarsByFace drawn = DrawnStarterBars(model, f);
          // Of the column's own foot bars' size now, not 20 mm.
          const double bar = 3.14159265358979 * f.ColumnBarDiameter * f.ColumnBarDiameter / 400;
          EXPECT_GE(drawn.left * bar, 0.999 * leftRight) << drawn.left;
          EXPECT_GE(drawn.right * bar, 0.999 * leftRight) << drawn.right;
          // Was 2 bars, 6.28 cm2, for 22.55 where M22 bends the bottom and top faces.
          EXPECT_GE(drawn.bottom * bar, 0.999 * bottomTop) << drawn.bottom;
          EXPECT_GE(drawn.top * bar, 0.999 * bottomTop) << drawn.top;
          ++checked;
        }
  // Code 1's columns bent about one axis and the 60 T one, in three units,
  // standing and turned (the 120 T ones bent both ways the design refuses
  // now that the bars carry both moments at once); code 4's 60 T one.
  EXPECT_GE(checked, 24);
}

// The starter bars' callout as the cap sheet prints it ("<n>Ø<d>", n a side
// of the column's own foot bars, d mm) after the column on the joint was
// designed in m/T, cm/kG and mm/kN: one callout whatever the unit, each side
// carrying the larger face designed (cm2 in every unit: n x pi d^2 / 400 >=
// face).
TEST(ReportDrawing, TheStarterBarCalloutIsOneInEveryUnit) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  struct Units {
    const char* name;
    int length, force;
  };
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    // N 120 T with 40 T.m about one axis: 22.55 cm2 a face (code 1), more
    // than six 20 mm bars a side. With 10 T.m about the other axis too, the
    // bars 25 mm at most can lay carry the pair at once no more (the design
    // refuses it under codes 1 and 4), so the bending about one axis alone
    // is the column raising the starter bars.
    for (auto [n, m33, m22] : {std::tuple{-150.0f, 25.0f, 25.0f}, {-120.0f, 40.0f, 10.0f}, {-200.0f, 60.0f, 5.0f},
                               {-60.0f, 2.0f, 2.0f}, {-120.0f, 40.0f, 0.0f}}) {
      std::string inMetres;
      for (const Units u : {Units{"m/T", kLengthM, kForceT}, Units{"cm/kG", kLengthCm, kForceKg},
                            Units{"mm/kN", kLengthMm, kForceKn}}) {
        SCOPED_TRACE(std::string(u.name) + " code " + std::to_string(code) + " N " + std::to_string(n));
        Model model = test::SmallModel();
        test::ScaleIntoUnits(model, u.length, u.force, LengthUnitFactor(kLengthM, u.length),
                             ForceUnitFactor(kForceT, u.force));
        const std::uint32_t c = DesignedColumnOnJoint1(model, code, 0.5f, 0.5f, n, m33, m22);
        const KRcResults& r = model.Elements[c].RcResults;
        double face = 0;
        for (const auto* list : {&r.StationResults, &r.StationResults2})
          face = std::max({face, double((*list)[1].ColAsA1), double((*list)[1].ColAsA2)});
        KMong f = test::PileCapData();
        f.PlanSizeX = f.PlanSizeY = 2;
        ReportForm form;
        form.capTopLevel = "-1.5";
        form.bottomDiameterX = form.bottomDiameterY = "16";
        form.bottomSpacingX = form.bottomSpacingY = "200";
        if (RedrawRefusesColumn(model.Elements[c], code)) continue;
        ASSERT_TRUE(ApplyReportDrawing(model, form, f).ok());
        const double bar = 3.14159265358979 * f.ColumnBarDiameter * f.ColumnBarDiameter / 400;
        EXPECT_GE(f.ColumnBarsPerSide * bar, 0.999 * face) << face;
        const std::string tail = "Ø" + std::to_string(f.ColumnBarDiameter);
        CadDocument doc;
        DrawFoundationDetail(doc, model, f, true, 0, 0, kDetailConstruction);
        std::vector<std::string> callouts;
        for (int i = 0; i < doc.Count(); ++i) {
          const std::string& t = doc.At(i).text;
          if (doc.At(i).kind == CadKind::Text && t.size() > tail.size() &&
              t.compare(t.size() - tail.size(), tail.size(), tail) == 0 &&
              t.find_first_not_of("0123456789") == t.size() - tail.size())
            callouts.push_back(t);
        }
        ASSERT_EQ(callouts, std::vector<std::string>{std::to_string(f.ColumnBarsPerSide) + tail});
        if (u.length == kLengthM) inMetres = callouts[0];
        EXPECT_EQ(callouts[0], inMetres);
      }
    }
}

// Every bar the redraw lets through can be drawn and scheduled: a diameter
// of 1 .. 100 mm and a spacing of 1 .. 1000 mm, whatever is typed, with a
// count across the cap of at least one and within the schedule's 16 bits.
// Across Y = 1.6 m: 1 mm gives 1.54 / 0.001 + 1 = 1541 bars, 1000 mm
// 1.54 + 1 = 2.54, so 3; 1e-30 mm would give 1.5e33, which no count holds.
TEST(ReportDrawing, EveryBarLetThroughCanBeDrawn) {
  const Model model = test::SmallModel();
  const char* diameters[] = {"-16", "0", "0.5", "1", "16", "100", "101", "1e30"};
  const char* spacings[] = {"-200", "0", "1e-30", "0.5", "1", "200", "1000", "1001", "1e30"};
  for (const bool top : {false, true}) {
    for (const char* d : diameters) {
      for (const char* s : spacings) {
        KMong f = test::PileCapData();
        f.PlanSizeX = 2.06f;
        f.PlanSizeY = 1.6f;
        ReportForm form;
        form.capTopLevel = "-1.5";
        form.bottomDiameterX = form.bottomDiameterY = "16";
        form.bottomSpacingX = form.bottomSpacingY = "200";
        form.topBars = top;
        form.topDiameterX = form.topDiameterY = "12";
        form.topSpacingX = form.topSpacingY = "200";
        (top ? form.topDiameterY : form.bottomDiameterX) = d;
        (top ? form.topSpacingY : form.bottomSpacingX) = s;
        const KMong before = f;
        const ReportCheck check = ApplyReportDrawing(model, form, f);
        const double dv = std::stod(d), sv = std::stod(s);
        const bool drawable = dv >= 1 && dv <= 100 && sv >= 1 && sv <= 1000;
        EXPECT_EQ(check.ok(), drawable) << top << " " << d << " " << s;
        if (check.ok()) {
          for (const auto& [diameter, count] : {std::pair{f.BottomDiameterX, f.BottomCountX},
                                                std::pair{f.BottomDiameterY, f.BottomCountY},
                                                std::pair{f.TopDiameterX, f.TopCountX},
                                                std::pair{f.TopDiameterY, f.TopCountY}}) {
            if (diameter == 0 && !top) continue;  // no top bars
            EXPECT_GE(diameter, 1) << d << " " << s;
            EXPECT_LE(diameter, 100) << d << " " << s;
            EXPECT_GE(count, 1) << d << " " << s;
          }
        } else {
          const bool diameterWrong = !(dv >= 1 && dv <= 100);
          EXPECT_EQ(check.field, diameterWrong ? (top ? ReportField::TopDiameterY : ReportField::BottomDiameterX)
                                               : (top ? ReportField::TopSpacingY : ReportField::BottomSpacingX))
              << d << " " << s;
          EXPECT_FLOAT_EQ(f.CapTopLevel, before.CapTopLevel);
        }
      }
    }
  }
  // The messages name the field and its bounds.
  KMong f = test::PileCapData();
  ReportForm form;
  form.capTopLevel = "0";
  form.bottomDiameterX = "16";
  form.bottomSpacingX = "0.5";
  form.bottomDiameterY = "120";
  form.bottomSpacingY = "200";
  EXPECT_EQ(ApplyReportDrawing(model, form, f).message,
            "Sai dữ liệu về khoảng cách thép dưới phương X: phải từ 1 đến 1000 mm.");
  form.bottomSpacingX = "1";
  EXPECT_EQ(ApplyReportDrawing(model, form, f).message,
            "Sai dữ liệu về đường kính thép dưới phương Y: phải từ 1 đến 100 mm.");
  form.bottomDiameterY = "100";
  ASSERT_TRUE(ApplyReportDrawing(model, form, f).ok());
}

TEST(ReportCheckTest, RunsTheCapCheckOnTheEditedPiles) {
  const Model model = test::SmallModel();
  KMong f = test::PileCapData();
  test::SetAllRows(f, 0, 0, 60, 0, 0);
  ReportForm form;
  form.pileCount = "2";
  form.capHeight = "0.8";
  form.piles = {{"-0.45", "0", "6000"}, {"0.45", "0", ""}};
  ASSERT_TRUE(CheckReportPileCap(model, form, f).ok());
  EXPECT_EQ(f.DesignMode, 0);
  ASSERT_EQ(f.PileCount(), 2u);
  EXPECT_FLOAT_EQ(f.Piles[1].X, -0.45f);
  EXPECT_FLOAT_EQ(f.Piles[1].Stiffness, 6000);
  EXPECT_FLOAT_EQ(f.FootingHeight, 0.8f);  // a check keeps the typed height
  // 60 T shared by two piles symmetric about the column: 30 T each.
  EXPECT_NEAR(f.Piles[1].Reactions[1], f.Piles[2].Reactions[1], 1e-3);

  struct Bad { std::string count, height, x; ReportField field; };
  const Bad bads[] = {{"", "0.8", "0", ReportField::PileCount},
                      {"0", "0.8", "0", ReportField::PileCount},
                      {"2", "x", "0", ReportField::CapHeight},
                      {"2", "0.8", "", ReportField::PileGrid}};
  for (const Bad& b : bads) {
    SCOPED_TRACE(b.count + "/" + b.height + "/" + b.x);
    KMong g = f;
    ReportForm bf = form;
    bf.pileCount = b.count;
    bf.capHeight = b.height;
    bf.piles[0][0] = b.x;
    EXPECT_EQ(CheckReportPileCap(model, bf, g).field, b.field);
    EXPECT_EQ(g.PileCount(), f.PileCount());
    EXPECT_FLOAT_EQ(g.FootingHeight, f.FootingHeight);
  }
}


// The report window's numbers are read as engineers type them: the cap top
// "-1,5" is -1.5 m as "-1.5" is, the bars "16"/"200,0"; the check's cap
// height "0,8" and pile cells "-0,45"/"0,45"/"6000,5" are 0.8 m, -0.45 and
// 0.45 m, 6000.5. 60 T on two piles symmetric about the column: 30 T each.
TEST(ReportCheckTest, EveryNumberTakesADecimalComma) {
  const Model model = test::SmallModel();
  KMong f = test::PileCapData();
  f.PlanSizeX = 2.06f;
  f.PlanSizeY = 1.6f;
  ReportForm form;
  form.capTopLevel = "-1,5";
  form.bottomDiameterX = "16";
  form.bottomSpacingX = "200,0";
  form.bottomDiameterY = "14";
  form.bottomSpacingY = "250,0";
  const ReportCheck drawn = ApplyReportDrawing(model, form, f);
  ASSERT_TRUE(drawn.ok()) << drawn.message;
  EXPECT_FLOAT_EQ(f.CapTopLevel, -1.5f);
  EXPECT_FLOAT_EQ(f.BottomSpacingX, 0.2f);
  EXPECT_EQ(f.BottomCountX, 9);  // across Y = 1.6 m at 200 mm, as with points

  KMong g = test::PileCapData();
  test::SetAllRows(g, 0, 0, 60, 0, 0);
  ReportForm check;
  check.pileCount = "2";
  check.capHeight = "0,8";
  check.piles = {{"-0,45", "0", "6000,5"}, {"0,45", "0", ""}};
  const ReportCheck checked = CheckReportPileCap(model, check, g);
  ASSERT_TRUE(checked.ok()) << checked.message;
  ASSERT_EQ(g.PileCount(), 2u);
  EXPECT_FLOAT_EQ(g.FootingHeight, 0.8f);
  EXPECT_FLOAT_EQ(g.Piles[1].X, -0.45f);
  EXPECT_FLOAT_EQ(g.Piles[2].X, 0.45f);
  EXPECT_FLOAT_EQ(g.Piles[1].Stiffness, 6000.5f);
  EXPECT_NEAR(g.Piles[1].Reactions[1], g.Piles[2].Reactions[1], 1e-3);
}

// The report window checks a cap as its design's final check does, with the
// depth below the support at +0.0, D = 1.5 m, as the lever of the sideways
// forces. A cap designed for FZ 200 T on four 0.3 m piles (s 0.9, e 0.3:
// 1.5 x 1.5 m, piles at +-0.45 m) then carries FX 40 T: each far pile
// (200 + W)/4 + 40 x 1.5 x 0.45 / (4 x 0.45^2) = 51.6875 + 33.3333 =
// 85.0208 T, W = 1.5 x 1.5 x max(1.5, h) x 2 = 6.75 T (with the cap's
// height h as the lever it was 51.6875 + 22.22 h, 63.91 at h 0.55); the far
// piles exceed 60 T, and the check says so. The unchanged cap under every sign of
// FX, FY, MX, MY passes its own check with the forces of its design.
TEST(ReportCheckTest, TheCheckGivesSidewaysForcesTheDepthBelowTheSupportAsLever) {
  const Model model = test::SmallModel();
  KMong f = test::PileCapData();
  f.MinPileCount = 4;
  test::SetAllRows(f, 0, 0, 200, 0, 0);
  ASSERT_TRUE(DesignPileCap(model, f));
  ASSERT_EQ(f.PileCapOk, 1);
  ASSERT_EQ(f.PileCount(), 4u);
  const double h = f.FootingHeight;
  const double far = (200 + 1.5 * 1.5 * std::max(1.5, h) * 2) / 4 + 40 * 1.5 * 0.45 / (4 * 0.45 * 0.45);
  ASSERT_NEAR(far, 85.0208, 1e-4);
  KMong g = f;
  test::SetAllRows(g, 40, 0, 200, 0, 0);
  ASSERT_TRUE(CheckReportPileCap(model, ReportFormOf(g), g).ok());
  EXPECT_EQ(g.PileCapOk, 0);
  float largest = 0;
  for (std::size_t i = 1; i <= 4; ++i) largest = std::max(largest, g.Piles[i].Reactions[1]);
  EXPECT_NEAR(largest, far, 1e-3);

  for (float fx : {0.0f, 12.0f})
    for (float fy : {0.0f, 10.0f})
      for (float mx : {0.0f, 15.0f})
        for (float my : {0.0f, 20.0f})
          for (int sign = 0; sign < 16; ++sign) {
            KMong d = test::PileCapData();
            test::SetAllRows(d, sign & 1 ? -fx : fx, sign & 2 ? -fy : fy, 150, sign & 4 ? -mx : mx,
                             sign & 8 ? -my : my);
            d.ReactionRows[2] = {sign & 1 ? fx : -fx, 0, 120, 0, sign & 8 ? -my : my, 0};
            ASSERT_TRUE(DesignPileCap(model, d));
            SCOPED_TRACE(testing::Message() << fx << " " << fy << " " << mx << " " << my << " " << sign);
            if (d.PileCapOk != 1) continue;
            KMong c = d;
            ASSERT_TRUE(CheckReportPileCap(model, ReportFormOf(c), c).ok());
            EXPECT_EQ(c.PileCapOk, 1);
            for (std::size_t i = 1; i <= d.PileCount(); ++i)
              for (int k = 1; k <= 2; ++k) EXPECT_NEAR(c.Piles[i].Reactions[k], d.Piles[i].Reactions[k], 1e-3);
          }
}

// The check says when the cap fails, rather than only redrawing it: the
// 4-pile cap designed for FZ 200 T takes FX 40 T with its far piles at
// (200 + W)/4 + 40 x 1.5 x 0.45 / (4 x 0.45^2) = 85.02 > 60 T, the lever
// the 1.5 m depth below the support (the cap's height before); unchanged it passes and
// nothing is said.
TEST(ReportCheckTest, ACheckThatFailsIsTold) {
  const Model model = test::SmallModel();
  KMong f = test::PileCapData();
  f.MinPileCount = 4;
  test::SetAllRows(f, 0, 0, 200, 0, 0);
  ASSERT_TRUE(DesignPileCap(model, f));
  ASSERT_EQ(f.PileCapOk, 1);
  const double h = f.FootingHeight;
  ASSERT_GT((200 + 1.5 * 1.5 * std::max(1.5, h) * 2) / 4 + 40 * 1.5 * 0.45 / (4 * 0.45 * 0.45), 60);
  for (float fx : {40.0f, 0.0f}) {
    SCOPED_TRACE(fx);
    KMong g = f;
    test::SetAllRows(g, fx, 0, 200, 0, 0);
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(CheckReportPileCap(model, ReportFormOf(g), g).ok());
    EXPECT_EQ(g.PileCapOk, fx > 0 ? 0 : 1);
    if (fx > 0) {
      // The window says which pile and by how much: the far pile's force
      // worked above against its 60 T.
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_EQ(notices.notices[0].rfind(std::string(kReportCheckFails) + "\nCọc ", 0), 0u) << notices.notices[0];
      const double far = (200 + 1.5 * 1.5 * std::max(1.5, h) * 2) / 4 + 40 * 1.5 * 0.45 / (4 * 0.45 * 0.45);
      EXPECT_NE(notices.notices[0].find(" chịu nén " + FloatToField(2, far) + " T lớn hơn sức chịu nén 60.00 T"),
                std::string::npos)
          << notices.notices[0];
    } else {
      EXPECT_TRUE(notices.notices.empty());
    }
  }
}

// A rectangle (mm) from its lower-left corner, vertices in the order given.
CadEntity Outline(const char* layer, double x, double y, double w, double h, int color, bool reversed = false) {
  std::vector<CadPoint> pts = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
  if (reversed) std::reverse(pts.begin(), pts.end());
  CadEntity e = CadPolyline(pts, true);
  e.layer = layer;
  e.color = color;
  return e;
}

TEST(CadPileLayoutTest, ColumnBeforeCapAndAnyVertexOrder) {
  Model model = test::SmallModel();
  KMong f = test::PileCapData();
  f.Joint = 2;  // at (10, 5)
  CadDocument doc;
  // Column drawn first, 400 x 300 centred at (1200, 1100): 0.2, 0.1 from
  // the cap centre (1000, 1000) of a 2000 x 2000 cap.
  doc.AddAsIs(Outline("cot", 1000, 950, 400, 300, 256));
  CadEntity line;
  line.kind = CadKind::Line;
  doc.AddAsIs(line);
  doc.AddAsIs(Outline("COC", 100, 100, 300, 300, 7));
  doc.AddAsIs(Outline("DAI", 0, 0, 2000, 2000, 256, true));
  doc.AddAsIs(Outline("COC", 1600, 100, 300, 300, 1, true));
  doc.AddAsIs(Outline("COC", 850, 1600, 300, 300, 256));
  doc.AddAsIs(Outline("KHAC", 0, 0, 10, 10, 7));
  EXPECT_EQ(DocPline(doc, 1), nullptr);
  ASSERT_NE(DocPline(doc, 0), nullptr);

  std::string message;
  ASSERT_TRUE(ApplyCadPileLayout(model, ReadCadPileLayout(doc), f, message));
  ASSERT_EQ(f.PileCount(), 3u);
  EXPECT_FLOAT_EQ(f.Piles[1].X, -0.75f);  // (250 - 1000) mm
  EXPECT_FLOAT_EQ(f.Piles[1].Stiffness, 9000);
  EXPECT_FLOAT_EQ(f.Piles[2].X, 0.75f);
  EXPECT_FLOAT_EQ(f.Piles[2].Stiffness, 6000);
  EXPECT_FLOAT_EQ(f.Piles[3].Y, 0.75f);
  EXPECT_FLOAT_EQ(f.Piles[3].Stiffness, 9000);  // layer 0's colour 7
  EXPECT_FLOAT_EQ(f.PlanSizeX, 2);
  ASSERT_EQ(f.ColumnBlockCount(), 1u);
  EXPECT_FLOAT_EQ(f.ColumnSizeX, 0.4f);
  EXPECT_FLOAT_EQ(f.ColumnSizeY, 0.3f);
  EXPECT_FLOAT_EQ(f.ColumnOffsetX, 0.2f);
  EXPECT_FLOAT_EQ(f.ColumnOffsetY, 0.1f);
  EXPECT_FLOAT_EQ(f.CentreX, 10 - 0.2f);
  EXPECT_FLOAT_EQ(f.CentreY, 5 - 0.1f);

  // Written and read back, the drawing gives the same layout.
  CadDocument back;
  ASSERT_TRUE(ParseDxf(FormatDxf(doc), back));
  KMong g = test::PileCapData();
  g.Joint = 2;
  ASSERT_TRUE(ApplyCadPileLayout(model, ReadCadPileLayout(back), g, message));
  EXPECT_EQ(g.PileCount(), 3u);
  EXPECT_FLOAT_EQ(g.ColumnOffsetX, 0.2f);
}


// A cap drawn with several columns: each takes its own size and place. A
// 2.1 x 2.1 m cap on four piles at (+-0.75, +-0.75), FZ 180 T, h 0.6: each
// pile (180 + 2.1 x 2.1 x 1.5 x 2)/4 = 48.3075 T; a 0.3 m column at the
// centre has its faces at +-0.15, so the two piles beyond each face give
// 2 x 48.3075 x 0.6 = 57.969 T.m. A 0.8 m block drawn after it around the
// same centre (faces +-0.4, 2 x 48.3075 x 0.35 = 33.815) must not lend the
// first column its size: the cap keeps the moment and steel of the 0.3 m
// column, as when drawn alone.
TEST(CadPileLayoutTest, EveryDrawnColumnKeepsItsOwnSizeAndPlace) {
  const Model model = test::SmallModel();
  auto drawing = [](bool second) {
    CadDocument doc;
    doc.AddAsIs(Outline("DAI", 0, 0, 2100, 2100, 256));
    for (double x : {150.0, 1650.0})
      for (double y : {150.0, 1650.0}) doc.AddAsIs(Outline("COC", x, y, 300, 300, 7));
    doc.AddAsIs(Outline("COT", 900, 900, 300, 300, 256));
    if (second) doc.AddAsIs(Outline("COT", 650, 650, 800, 800, 256));
    return doc;
  };
  const double pile = (180 + 2.1 * 2.1 * 1.5 * 2) / 4;
  const double moment = 2 * pile * (0.75 - 0.15);
  float alone_steel = 0;
  for (bool second : {false, true}) {
    SCOPED_TRACE(second);
    KMong f = test::PileCapData();
    test::SetAllRows(f, 0, 0, 180, 0, 0);
    std::string message;
    ASSERT_TRUE(ApplyCadPileLayout(model, ReadCadPileLayout(drawing(second)), f, message));
    EXPECT_FLOAT_EQ(f.ColumnSizeX, 0.3f);  // the first column's size at its place
    ReportForm form = ReportFormOf(f);
    form.capHeight = "0.6";
    ASSERT_TRUE(CheckReportPileCap(model, form, f).ok());
    EXPECT_NEAR(f.Piles[1].Reactions[1], pile, 1e-3);
    EXPECT_NEAR(f.MomentsX[1][2], moment, 1e-2);
    EXPECT_NEAR(f.MomentsX[1][3], moment, 1e-2);
    EXPECT_NEAR(f.MomentsY[1][2], moment, 1e-2);
    if (!second) alone_steel = f.SteelAreaX;
    EXPECT_FLOAT_EQ(f.SteelAreaX, alone_steel);
  }
}

// A layout read from a drawing is not yet checked: its piles carry no
// reactions and the steel is that of the cap it replaced. The 2.1 m cap on
// four piles checked under FZ 180 T at h 0.6 (each pile (180 + 2.1 x 2.1 x
// 1.5 x 2) / 4 = 48.31 T) is replaced by a drawing of the same cap on two
// piles at x = +-0.75, which would each carry (180 + 13.23) / 2 = 96.62 T:
// the redraw refuses it until "Kiểm tra" has checked it, and then draws it.
// (It drew the two piles with the four-pile cap's steel and no check.)
TEST(CadPileLayoutTest, ALayoutFromADrawingIsNotDrawnBeforeItIsChecked) {
  GlobalEngineeringTables() = test::BuiltInTables();
  const Model model = test::SmallModel();
  auto drawing = [](bool four) {
    CadDocument doc;
    doc.AddAsIs(Outline("DAI", 0, 0, 2100, 2100, 256));
    for (double x : {150.0, 1650.0})
      for (double y : four ? std::vector<double>{150.0, 1650.0} : std::vector<double>{900.0})
        doc.AddAsIs(Outline("COC", x, y, 300, 300, 7));
    doc.AddAsIs(Outline("COT", 900, 900, 300, 300, 256));
    return doc;
  };
  // The bars the engineer types for the redraw: 20 mm at 100 each way.
  auto typed = [](const KMong& f) {
    ReportForm form = ReportFormOf(f);
    form.bottomDiameterX = form.bottomDiameterY = "20";
    form.bottomSpacingX = form.bottomSpacingY = "100";
    return form;
  };
  KMong f = test::PileCapData();
  test::SetAllRows(f, 0, 0, 180, 0, 0);
  std::string message;
  ASSERT_TRUE(ApplyCadPileLayout(model, ReadCadPileLayout(drawing(true)), f, message));
  ReportForm form = ReportFormOf(f);
  form.capHeight = "0.6";
  ASSERT_TRUE(CheckReportPileCap(model, form, f).ok());
  EXPECT_NEAR(f.Piles[1].Reactions[1], (180 + 2.1 * 2.1 * 1.5 * 2) / 4, 1e-3);
  {
    const ReportCheck c = ApplyReportDrawing(model, typed(f), f);
    ASSERT_TRUE(c.ok()) << c.message;
  }
  ASSERT_TRUE(ApplyCadPileLayout(model, ReadCadPileLayout(drawing(false)), f, message));
  ASSERT_EQ(f.PileCount(), 2u);
  const ReportCheck refused = ApplyReportDrawing(model, typed(f), f);
  EXPECT_EQ(refused.message, "Bố trí cọc lấy từ bản vẽ chưa được kiểm tra: hãy bấm \"Kiểm tra\" trước khi vẽ lại.");
  form = ReportFormOf(f);
  form.capHeight = "0.6";
  CheckReportPileCap(model, form, f);
  EXPECT_NEAR(f.Piles[1].Reactions[1], (180 + 2.1 * 2.1 * 1.5 * 2) / 2, 1e-3);
  EXPECT_NE(ApplyReportDrawing(model, typed(f), f).message, refused.message);
}

TEST(CadPileLayoutTest, RefusesADrawingWithoutOneCap) {
  const Model model = test::SmallModel();
  CadDocument doc;
  doc.AddAsIs(Outline("COC", 100, 100, 300, 300, 7));
  KMong f = test::PileCapData();
  const KMong before = f;
  std::string message;
  EXPECT_FALSE(ApplyCadPileLayout(model, ReadCadPileLayout(doc), f, message));
  EXPECT_EQ(message, "Bản vẽ không có đường bao đài trên lớp DAI.");
  EXPECT_EQ(f.PileCount(), before.PileCount());
  doc.AddAsIs(Outline("DAI", 0, 0, 2000, 2000, 7));
  doc.AddAsIs(Outline("DAI", 0, 0, 2000, 2000, 7));
  EXPECT_FALSE(ApplyCadPileLayout(model, ReadCadPileLayout(doc), f, message));
}

// Values that come out of single-precision sums carry noise in their last
// digits; the windows show what a single holds to six significant digits.
// 0.1f + 0.2f in single is 0.3 exactly as stored, so the noisy neighbours
// are written out: 0.29999995f and 0.45000002f are each a few units in the
// last place away from 0.3f and 0.45f.
TEST(SingleText, ShowsTheFieldWithoutTheSinglesNoise) {
  struct Case {
    float value;
    const char* shown;
  } cases[] = {{0.29999995f, "0.3"}, {0.45000002f, "0.45"}, {1.2f, "1.2"},      {-2.5f, "-2.5"},
               {12.34567f, "12.3457"}, {1500.0f, "1500"},  {0.0f, "0"},       {0.075f, "0.075"}};
  for (const Case& c : cases) EXPECT_EQ(SingleText(c.value), c.shown) << c.value;
  KMong f;
  f.FootingHeight = 0.29999995f;
  f.PlanSizeX = 0.45000002f;
  const ReportForm form = ReportFormOf(f);
  EXPECT_EQ(form.capHeight, "0.3");
  EXPECT_EQ(form.capLengthX, "0.45");
}

// The starter bars stand 37 mm in from the column's faces (the plan's
// dots), the column's own bars 40 mm (the sheets'); a column designed with
// its steel nearer its faces was given starter bars counted by their area
// alone. 30 x 30 column, code 1, covers 2.5 cm, 250# AII, N 20 T, M33 and
// M22 at the foot. Judged by the strain analysis of the tests (block Rn
// 110 over 0.9 x, bars elastic to Ra 2800 kG/cm2, 0.0035 at the face) of
// each pair's starter bars at 3.7 cm against the design's faces at 2.5 cm,
// under N, in each plane. For a plain pair asking 6.27 cm2 a face, its two
// corner bars (6.28 cm2) carry 0.940 of the asked steel's moment (635 278
// against 675 766 kG.cm); the face pair, n bars a side counted as n x 3.142
// >= its face, falls as far short where its face sits just under n bars.
// Was drawn with two corner bars for a plain pair asking 5.81 and 6.10 cm2
// (M33 8 and 10 T.m, M22 5.8 and 6 T.m); now each face is counted as the
// column's drawings count their rows (a first row 4 cm in holds ((30 - 8) /
// (30 - 5))^2 = 0.774 of its area): 2 x 3.142 x 0.774 = 4.86 cm2. Now the
// starters are the column's own foot bars on all four faces, each face
// counted so, and none of these columns is refused.
TEST(ReportDrawing, StarterBarsCarryTheColumnsFacesWhereTheyStand) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const double fcu = 110 / 0.45, fy = 2800 / 0.87, B = 30, N = 20e3, a = 2.5;
  int drawn = 0, refused = 0;
  for (float m33 : {4.0f, 8.0f, 10.0f, 11.0f, 12.0f, 13.0f})
    for (float m22 : {4.0f, 5.0f, 5.5f, 5.8f, 6.0f, 6.2f, 6.4f, 7.0f}) {
      SCOPED_TRACE("M33 " + std::to_string(m33) + " M22 " + std::to_string(m22));
      Model model = test::SmallModel();
      const std::uint32_t c = DesignedColumnOnJoint1(model, kCode5574, 0.3f, 0.3f, -20, m33, m22, 0.025f);
      const Kpt& k = model.Elements[c];
      if (ColumnStationRefused(k, 1) || ColumnStationRefused(k, 1, 3)) continue;
      const KRcResults& r = k.RcResults;
      const double p1 = std::max(r.StationResults[1].ColAsA1, r.StationResults[1].ColAsA2);
      const double p2 = std::max(r.StationResults2[1].ColAsA1, r.StationResults2[1].ColAsA2);
      KMong f = test::PileCapData();
      f.PlanSizeX = f.PlanSizeY = 2;
      ReportForm form;
      form.capTopLevel = "-1.5";
      form.bottomDiameterX = form.bottomDiameterY = "16";
      form.bottomSpacingX = form.bottomSpacingY = "200";
      if (!ApplyReportDrawing(model, form, f).ok()) {
        ++refused;
        continue;
      }
      ++drawn;
      // The face pair holds the larger plane's face, the other pair its own
      // bars (the column's foot bars now, of their own size); each judged in
      // its own plane.
      const double bar = 3.14159265358979 * f.ColumnBarDiameter * f.ColumnBarDiameter / 400;
      const double faces = f.ColumnBarsPerSide * bar, corners = std::max<int>(2, f.ColumnBarsOtherSide) * bar;
      const double big = std::max(p1, p2), small = std::min(p1, p2);
      const auto ratio = [&](double drawnArea, double asked) {
        const double need = rc_test::RowsCapacity(B, B, {{a, asked}, {B - a, asked}}, N, fcu, fy);
        const double held = rc_test::RowsCapacity(B, B, {{3.7, drawnArea}, {B - 3.7, drawnArea}}, N, fcu, fy);
        return held / need;
      };
      EXPECT_GE(ratio(faces, big), 0.999) << f.ColumnBarsPerSide << " a side for " << big;
      EXPECT_GE(ratio(corners, small), 0.999) << "corners for " << small;
    }
  EXPECT_GT(drawn, 5);
  std::printf("%d drawn, %d refused\n", drawn, refused);
}

// A BS 8110 space column (codes 3 and 5) is designed for its bars on
// either pair of faces, the pair without face bars counted by its corner
// bars where the design's own face bars would put them (up to 25 mm here);
// the cap's starter bars are the column's foot bars: n a side of the drawn
// size on one pair 3.7 cm in from corner to corner (the plan's dots), the
// other pair holding its corners and any bars between them. Each drawn
// starter section carries the column's N and both moments at its foot by
// the strain analysis of those bars: each plane's capacity (RowsCapacity of
// the rows the dots make in it) against the standard's moments (additional
// moments with le = 3 m, the enhanced moment, cover 4). A column whose foot
// the frame drawing cannot lay is refused here too, naming its element.
// Sections 30 x 30 to 60 x 40, N 5 to 50 % of 0.45 fcu b h, moments 0 to
// 8 % of fcu b h^2 about either axis.
TEST(ReportDrawing, Bs8110SpaceColumnStarterBarsCarryItsForcesWhereTheyStand) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  int drawn = 0, refused = 0;
  for (int code : {kCode5574Bs8110, kCode356Bs8110})
    for (auto [b, h] : {std::pair{0.3f, 0.3f}, {0.4f, 0.4f}, {0.5f, 0.5f}, {0.4f, 0.6f}, {0.6f, 0.4f}})
      for (float nu : {0.05f, 0.15f, 0.3f, 0.5f})
        for (auto [mu33, mu22] : {std::pair{0.01f, 0.06f}, {0.02f, 0.05f}, {0.04f, 0.04f}, {0.06f, 0.02f},
                                  {0.0f, 0.08f}, {0.03f, 0.07f}}) {
          const double fcu = rc_test::HandFcu(code), fy = rc_test::kHandFy, B = b * 100, H = h * 100;
          const float n = static_cast<float>(nu * 0.45 * fcu * B * H / 1e3);
          const float m33 = static_cast<float>(mu33 * fcu * B * H * H / 1e5);
          const float m22 = static_cast<float>(mu22 * fcu * H * B * B / 1e5);
          SCOPED_TRACE("code " + std::to_string(code) + " " + std::to_string(B) + " x " + std::to_string(H) +
                       " N " + std::to_string(n) + " M33 " + std::to_string(m33) + " M22 " + std::to_string(m22));
          Model model = test::SmallModel();
          const std::uint32_t c = DesignedColumnOnJoint1(model, code, b, h, -n, m33, m22);
          if (ColumnStationRefused(model.Elements[c], 1)) continue;
          KMong f = test::PileCapData();
          f.PlanSizeX = f.PlanSizeY = 2;
          ReportForm form;
          form.capTopLevel = "-1.5";
          form.bottomDiameterX = form.bottomDiameterY = "16";
          form.bottomSpacingX = form.bottomSpacingY = "200";
          const ReportCheck check = ApplyReportDrawing(model, form, f);
          if (!check.ok()) {
            ++refused;
            EXPECT_NE(check.message.find("phần tử " + std::to_string(model.Elements[c].Number)), std::string::npos)
                << check.message;
            continue;
          }
          ++drawn;
          const double d = f.ColumnBarDiameter / 10.0, bar = 3.14159265358979 * d * d / 4;
          // At 0 degrees the depth runs along X: its end faces are parallel to Y.
          const int per = f.ColumnBarsPerSide, between = std::max<int>(f.ColumnBarsOtherSide, 2) - 2;
          ASSERT_GE(per, 2);
          const bool onDepthEnds = f.ColumnBarsAlongX == 0;
          const double faceDepth = onDepthEnds ? H : B, spreadDepth = onDepthEnds ? B : H;
          // Across the face pair: its two rows, and the other pair's bars
          // between the corners evenly between them, two a row.
          std::vector<rc_test::BarRowAt> faces = {{3.7, per * bar}, {faceDepth - 3.7, per * bar}};
          for (int i = 1; i <= between; ++i) faces.push_back({3.7 + i * (faceDepth - 7.4) / (between + 1), 2 * bar});
          // Along it: the face bars, two a row, and at the ends the other
          // pair's bars between its corners.
          std::vector<rc_test::BarRowAt> spread;
          for (int i = 0; i < per; ++i) spread.push_back({3.7 + i * (spreadDepth - 7.4) / (per - 1), 2 * bar});
          if (between > 0) spread.push_back({3.7, between * bar}), spread.push_back({spreadDepth - 3.7, between * bar});
          const auto& rowsH = onDepthEnds ? faces : spread;
          const auto& rowsB = onDepthEnds ? spread : faces;
          const double N = n * 1e3;
          const double margin = rc_test::StandardMomentsMarginWith(
              B, H, 4, 300, N, m22 * 1e5, m33 * 1e5, (2 * per + 2 * between) * bar, fcu, fy,
              [&] { return rc_test::RowsCapacity(H, B, rowsB, N, fcu, fy); },
              [&] { return rc_test::RowsCapacity(B, H, rowsH, N, fcu, fy); });
          EXPECT_GE(margin, 0.999) << per << " a side of " << f.ColumnBarDiameter << " mm";
        }
  std::printf("%d drawn, %d refused\n", drawn, refused);
  EXPECT_GT(drawn, 100);
}

}  // namespace
}  // namespace zeb
