// One ordinary building on pile caps whose columns stand at the caps' edge,
// the eccentric moment left to the tie beams ("Kể đến mô men lệch tâm"
// cleared): a one-bay space frame written as a SAP2000 7.42 text model,
// analysed by our engine, opened, combined, its support reactions combined
// onto four caps, the caps' data typed as an engineer types it ("1,5"),
// the caps designed, then the soil run alone without tie beams. The piles
// of the run take the column's load where it stands, FZ e included; the
// cap's top steel carries the hogging of the piles that pull so, and the
// design run lists the caps for tie beams with that moment. Each step is
// held to statics worked here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/space_frame_model.h"
#include "combination/combination_input.h"
#include "combination/combine.h"
#include "combination/reactions.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_parameters.h"
#include "foundation/foundation_report.h"
#include "foundation/pile_cap_input.h"
#include "foundation/tests/foundation_fixture.h"
#include "import/tests/reader_test_util.h"

namespace zeb::foundationtest {
namespace {

namespace fs = std::filesystem;

const char* const kProject = "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1.00,1.00,1.00,1.00\r\nKETTHUC\r\n";

// Rigid-cap statics of the four piles at (+-0.45, +-0.45) (0.3 m piles at
// 3 d = 0.9 m, 1.5 m square cap): R = V / 4 + my x / (4 x 0.45^2) + mx y /
// (4 x 0.45^2), in T and m.
double Pile(double v, double mx, double my, double x, double y) {
  return v / 4 + my * x / (4 * 0.45 * 0.45) + mx * y / (4 * 0.45 * 0.45);
}

// The hogging at a section s along one axis (T.m) of the 1.5 m cap: the
// piles beyond it on the side away from the column, on their distance from
// it, less the cap and fill (2 T/m3 over 1.5 m, 3 T/m2 over the 1.5 m
// width) beyond it; -side points away from the column.
double Hogging(const std::vector<std::pair<double, double>>& piles, double s, int side) {
  const double reach = side < 0 ? s + 0.75 : 0.75 - s;
  double m = -3.0 * 1.5 * reach * reach / 2;
  for (auto [at, r] : piles) {
    const double lever = side < 0 ? s - at : at - s;
    if (lever > 0) m += r * lever;
  }
  return -m;
}

// The frame (app/tests/space_frame_model.h) gives each support FZ 10 T,
// |FX| 1, |FY| 2, |MX| 6, |MY| 3 T.m (cantilever columns 3 m high, 30 x
// 30 cm). On a cap 1.5 m deep the base takes the sideways forces over the
// 1.5 m below the support: the moments on the pile group are |Mx| = 6 + 2
// x 1.5 = 9 and |My| = 3 + 1 x 1.5 = 4.5 T.m, in the sense of the head
// loads (+X, +Y). Four 0.3 m piles (60 T pressed, 20 T pulled) at 3 d =
// 0.9 m, 1 d from the edges: a 1.5 m square cap, its column flush with the
// +X edge ("Lệch phải"): ex = 0.75 - 0.15 = 0.60 m, FZ ex = 6.00 T.m.
// V = 10 + 1.5 x 1.5 x 1.5 x 2 = 16.75 T, 4.1875 a pile; each moment on
// 4 x 0.45^2 = 0.81: the design (FZ e left to the ties) gives rows
// 4.1875 +- 4.5 x 0.45 / 0.81 = +-2.5 +- 9 x 0.45 / 0.81 = +-5.0: the
// piles 11.6875, 1.6875 (+X), 6.6875, -3.3125 (-X); the run without ties
// takes FZ e as well, my = 4.5 + 6 = 10.5, +-5.8333: 15.0208, 5.0208 (+X),
// 3.3542, -6.6458 (-X). The pile at (-0.45, y) pulled 6.6458 T hangs on the
// cap: at the column's face x = 0.45 the row beyond it, (-6.6458 + 3.3542)
// x 0.9 = -2.9625, and the cap and fill 3 x 1.5 x 1.2^2 / 2 = 3.24 give a
// hogging of 6.2025 T.m (the design's own statics: (-3.3125 + 6.6875) x
// 0.9 - 3.24 = -0.2025, a hogging of 0.2025 T.m). Along Y the row y =
// -0.45 beyond the face y = -0.15: (-6.6458 + 5.0208) x 0.3 = -0.4875 and
// 3 x 1.5 x 0.6^2 / 2 = 0.81, 1.2975 T.m, the same both ways (FZ e moves
// no load between the rows along Y).
TEST(FrameOnEdgeCaps, ACapLeavingItsEccentricMomentToTieBeamsCarriesThePullTheSoilRunShows) {
  const spaceframe::AnlSapFileFn anl = spaceframe::Engine();
  ASSERT_NE(anl, nullptr);
  GlobalEngineeringTables() = test::BuiltInTables();
  EXPECT_NEAR(Pile(16.75, 9, 10.5, -0.45, -0.45), -6.6458, 1e-4);
  EXPECT_NEAR(Pile(16.75, 9, 4.5, -0.45, -0.45), -3.3125, 1e-4);
  readertest::TempFolder folder;
  std::string text = spaceframe::SpaceFrame({"LENGTH=m  FORCE=Ton", "T,M", kLengthM, kForceT, 1, 1});
  const std::string forces = "ELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\n";
  ASSERT_NE(text.find(forces), std::string::npos);
  text.insert(text.find(forces) + forces.size(), "ELEM=JOINT  TYPE=REAC  LOAD=TINHTAI\n");
  const fs::path modelPath = folder.Write("KHUNG.S2K", text);
  const fs::path projectPath = folder.Write("KHUNG.ths", kProject);
  ASSERT_TRUE(anl(modelPath.string().c_str()));
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model model;
  model.WorkingDir = folder.path().string();
  model.ReadFramesSwitch = true;
  ASSERT_TRUE(spaceframe::OpenWithProject(model, modelPath, projectPath).opened());
  ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true), {}, true);
  ASSERT_TRUE(CombineElementForces(model));
  ASSERT_TRUE(CombineSupportReactions(model)) << (notices.notices.empty() ? "" : notices.notices.back());
  ASSERT_EQ(model.FoundationCount(), 4u);
  for (std::size_t i = 1; i <= 4; ++i) {
    const ForceRow& r = model.Foundations[i].ReactionRows[1];
    EXPECT_NEAR(r[2], 10, 1e-3);
    EXPECT_NEAR(std::fabs(r[0]), 1, 1e-3);
    EXPECT_NEAR(std::fabs(r[1]), 2, 1e-3);
    EXPECT_NEAR(std::fabs(r[3]), 6, 1e-3);
    EXPECT_NEAR(std::fabs(r[4]), 3, 1e-3);
    // The moments on the base, in the sense of the head loads.
    const ColumnMoments m = ColumnMomentsOnBase(r, 1.5, 0, 0);
    EXPECT_NEAR(std::fabs(m.mx), 9, 1e-3);
    EXPECT_NEAR(m.my, 4.5, 1e-3);
  }
  model.Boreholes = {Kmkcl{}, test::Profile({test::Layer(30, 1.9f, 20, 1.0f, 1500)})};
  Kcoc pile;
  pile.Size = 0.3f;
  pile.Length = 12;
  pile.CompressionCapacity = 60;
  pile.UpliftCapacity = 20;
  pile.CapacityMethod = 5;  // given
  model.PileTypes = {Kcoc{}, pile};
  PileCapForm form = PileCapFormDefaults(model);
  form.depth = "1,5";
  form.initialHeight = "0,5";
  form.minPileCount = "4";
  form.spacing = "3";
  form.edgeDistance = "1";
  form.eccentricMoment = false;
  form.eccentricityX = 3;
  form.offsetX = "0";
  form.eccentricityY = 1;
  form.bottomCentroid = form.topCentroid = "0,04";
  KMong record = model.CurrentFoundation;
  ASSERT_TRUE(ReadPileCapForm(form, record).ok());
  model.CurrentFoundation = record;
  for (std::size_t i = 1; i <= 4; ++i) model.Foundations[i].Picked = 1;
  ApplyPileCapData(model);
  notices.notices.clear();
  DesignFoundations(model, 1);
  const EngineeringTables& tables = GlobalEngineeringTables();
  // The group's strength in kG/cm2, 10 T/m2 each (CII: 2600, 26000 T/m2).
  const double ra = tables.RebarTable[model.Foundations[1].MainSteelGroup].Compressive * 10;
  std::string listed = kEccentricMomentsTitle;
  for (std::size_t i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const KMong& f = model.Foundations[i];
    ASSERT_EQ(f.PileCapOk, 1);
    ASSERT_EQ(f.PileCount(), 4u);
    ASSERT_NEAR(f.PlanSizeX, 1.5, 1e-5);
    ASSERT_NEAR(f.FootingHeight, 0.5, 1e-5);
    EXPECT_NEAR(f.ColumnOffsetX, 0.60, 1e-5);
    EXPECT_NEAR(f.ColumnOffsetY, 0, 1e-5);
    const double mx = ColumnMomentsOnBase(f.ReactionRows[1], 1.5, 0, 0).mx;
    // The design's own statics leave FZ e out.
    for (std::size_t p = 1; p <= 4; ++p)
      EXPECT_NEAR(f.Piles[p].Reactions[1], Pile(16.75, mx, 4.5, f.Piles[p].X, f.Piles[p].Y), 1e-3) << p;
    // Top steel along X carries the hogging of the pile FZ e pulls: 6.2025
    // T.m on 0.9 (h - 0.04) Ra (it was 0.2025, of the design's statics);
    // along Y 1.2975 T.m.
    const double lever = 0.9 * (f.FootingHeight - 0.04) * ra;
    EXPECT_NEAR(f.TopSteelAreaX, 6.2025 / lever, 1e-3 / lever);
    EXPECT_NEAR(f.TopSteelAreaY, 1.2975 / lever, 1e-3 / lever);
    listed += "\nMóng " + std::to_string(i) + " (nút " + std::to_string(model.Nodes[f.Joint].Number) +
              "): tổ hợp 1: cột đặt lệch tâm ex = 0.600 m, ey = 0.000 m; mô men lệch tâm FZ.ey = 0.00 T.m, FZ.ex = "
              "6.00 T.m do giằng móng chịu.";
  }
  // The hand hogging above, by the sections of the helper.
  const double pm = Pile(16.75, 9, 10.5, -0.45, -0.45), pp = Pile(16.75, -9, 10.5, -0.45, -0.45);
  EXPECT_NEAR(Hogging({{-0.45, pm + pp}}, 0.45, -1), 6.2025, 1e-3);
  EXPECT_NEAR(Hogging({{-0.45, pm + Pile(16.75, 9, 10.5, 0.45, -0.45)}}, -0.15, -1), 1.2975, 1e-3);
  EXPECT_NE(std::find(notices.notices.begin(), notices.notices.end(), listed), notices.notices.end())
      << (notices.notices.empty() ? "" : notices.notices.back());
  // The report window's check of the same cap, its height typed "0,5" and
  // its piles as designed, says the same and gives the same top steel.
  {
    KMong checked = model.Foundations[1];
    const double top_x = checked.TopSteelAreaX;
    ReportForm rf = ReportFormOf(checked);
    rf.capHeight = "0,5";
    notices.notices.clear();
    ASSERT_TRUE(CheckReportPileCap(model, rf, checked).ok());
    EXPECT_EQ(checked.PileCapOk, 1);
    EXPECT_NEAR(checked.TopSteelAreaX, top_x, 1e-3 * top_x);
    EXPECT_NE(std::find(notices.notices.begin(), notices.notices.end(),
                        "Đài cọc: tổ hợp 1: cột đặt lệch tâm ex = 0.600 m, ey = 0.000 m; mô men lệch tâm FZ.ey = "
                        "0.00 T.m, FZ.ex = 6.00 T.m do giằng móng chịu."),
              notices.notices.end())
        << (notices.notices.empty() ? "" : notices.notices.back());
  }

  // The soil run alone, no tie beams: the piles take the column's load
  // where it stands, FZ e with it: 15.0208, 5.0208, 3.3542, -6.6458 T.
  model.FoundationIterations = 1;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(model, false, Engine, tables);
  ASSERT_TRUE(out.Completed) << out.Fault;
  for (std::size_t i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const KMong& f = model.Foundations[i];
    const double mx = ColumnMomentsOnBase(f.ReactionRows[1], 1.5, 0, 0).mx;
    double least = 0;
    for (const auto& [p, force] : PileForces(f, 1)) {
      EXPECT_NEAR(force, Pile(16.75, mx, 10.5, f.Piles[p].X, f.Piles[p].Y), 0.05) << p;
      least = std::min(least, force);
    }
    EXPECT_NEAR(least, -6.6458, 0.05);
  }
}

}  // namespace
}  // namespace zeb::foundationtest
