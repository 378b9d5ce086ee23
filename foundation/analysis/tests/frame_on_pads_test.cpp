// One ordinary building driven through every step a pad takes, under every
// concrete code: a one-bay space frame written as a SAP2000 7.42 text
// model, analysed by our engine, opened, combined, its columns designed,
// its support reactions combined onto four pads, the pads' data typed as
// an engineer types it ("1,5"), the pads designed, the report window's
// drawing laid with the design's bars and the column's starter bars, and
// the soil run alone. Each step is held to the frame's statics and the pad's
// worked here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/space_frame_model.h"
#include "cad/document.h"
#include "cad/draw.h"
#include "combination/combination_input.h"
#include "combination/combine.h"
#include "combination/reactions.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/detail_drawing.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_parameters.h"
#include "foundation/foundation_report.h"
#include "foundation/pad_footing_input.h"
#include "foundation/tests/foundation_fixture.h"
#include "import/tests/reader_test_util.h"

namespace zeb::foundationtest {
namespace {

namespace fs = std::filesystem;

const char* const kProject = "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1.00,1.00,1.00,1.00\r\nKETTHUC\r\n";

// The frame's columns are cantilevers (its beams hinged and unloaded):
// each head takes 1 T along X, 2 T along Y and 10 T down, so each support
// gives FZ 10 T, |FX| 1 T, |FY| 2 T and, over the 3 m column, |MX| = 2 x 3
// = 6 T.m, |MY| = 1 x 3 = 3 T.m. On a pad 1.5 m deep (the support at
// +0.0, the base 1.5 m below it) the base takes N = 10 + 2 x 1.5 x B x L
// and the moments over 4.5 m: |Mx| = 2 x 4.5 = 9, |My| = 1 x 4.5 = 4.5
// T.m. A soft clay keeps the base wide, in full contact: the corner
// pressures N / (B L) (1 +- 6 ex / B +- 6 ey / L).
TEST(FrameOnPads, AFrameAnalysedByOurEngineStandsOnPadsDesignedDrawnAndRunUnderEveryConcreteCode) {
  const spaceframe::AnlSapFileFn anl = spaceframe::Engine();
  ASSERT_NE(anl, nullptr);
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    SCOPED_TRACE("code " + std::to_string(code));
    readertest::TempFolder folder;
    // The frame with its support reactions asked of the engine as well.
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
    model.DesignCode = static_cast<std::uint8_t>(code);
    ASSERT_TRUE(spaceframe::OpenWithProject(model, modelPath, projectPath).opened());
    ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true), {}, true);
    ASSERT_TRUE(CombineElementForces(model));
    spaceframe::GiveColumnsDesignData(model, 0.03f);
    ASSERT_TRUE(DesignConcreteFrameMembers(model));
    ASSERT_TRUE(CombineSupportReactions(model)) << (notices.notices.empty() ? "" : notices.notices.back());
    ASSERT_EQ(model.FoundationCount(), 4u);
    for (std::size_t i = 1; i <= 4; ++i) {
      const ForceRow& r = model.Foundations[i].ReactionRows[1];
      EXPECT_NEAR(r[2], 10, 1e-3);
      EXPECT_NEAR(std::fabs(r[0]), 1, 1e-3);
      EXPECT_NEAR(std::fabs(r[1]), 2, 1e-3);
      EXPECT_NEAR(std::fabs(r[3]), 6, 1e-3);
      EXPECT_NEAR(std::fabs(r[4]), 3, 1e-3);
    }
    model.Boreholes = {Kmkcl{}, test::Profile({test::Layer(30, 1.7f, 4, 0.6f, 400)})};
    PadFootingDesignForm form;
    form.depth = "1,5";
    form.ratio = "1";
    form.initialWidth = "1";
    form.initialHeight = "0,3";
    form.coverA1 = form.coverA2 = "0,04";
    form.offsetX = form.offsetY = "0";
    form.eccentricMoment = false;
    KMong record = model.CurrentFoundation;
    ASSERT_TRUE(ReadPadFootingDesignForm(form, record).ok());
    model.CurrentFoundation = record;
    for (std::size_t i = 1; i <= 4; ++i) model.Foundations[i].Picked = 1;
    ApplyPadFootingDesignData(model);
    DesignFoundations(model, 1);
    const EngineeringTables& tables = GlobalEngineeringTables();
    for (std::size_t i = 1; i <= 4; ++i) {
      SCOPED_TRACE(i);
      KMong& f = model.Foundations[i];
      ASSERT_EQ(f.FoundationKind, kFoundationPad);
      ASSERT_EQ(f.PadFootingOk, 1);
      const double b = f.PlanSizeX, l = f.PlanSizeY, h = f.FootingHeight;
      ASSERT_NEAR(l, b, 1e-5);
      const double r = std::min(f.SoilResistance, f.BearingPressure);
      auto peak = [](double b, double l) {
        const double n = 10 + 3 * b * l;
        return n / (b * l) * (1 + 6 * (4.5 / n) / b + 6 * (9 / n) / l);
      };
      auto least = [](double b, double l) {
        const double n = 10 + 3 * b * l;
        return n / (b * l) * (1 - 6 * (4.5 / n) / b - 6 * (9 / n) / l);
      };
      // Bearing: 3.2 x 3.2 m, N = 10 + 3 x 10.24 = 40.72 T, mean 3.977
      // T/m2 within R (the design's R 5.616, Rgh 5.559 of this soil at
      // 1.5 m), the corner 3.977 (1 + 6 x 0.1105 / 3.2 + 6 x 0.2210 / 3.2)
      // = 6.449 within 1.2 x 5.559 = 6.671, the far corner 1.505 pressing.
      // At 3.1 m: N 38.83, mean 4.041, corner 6.760 > 6.671: the first
      // width by tenths from 1 m that holds is 3.2 m.
      EXPECT_NEAR(b, 3.2, 1e-5);
      EXPECT_NEAR(h, 0.30, 1e-5);
      EXPECT_NEAR(peak(3.2, 3.2), 6.449, 1e-3);
      EXPECT_NEAR(peak(3.1, 3.1), 6.760, 1e-3);
      EXPECT_GT(least(b, l), 0);
      EXPECT_LE((10 + 3 * b * l) / (b * l), r);
      EXPECT_LE(peak(b, l), 1.2 * r);
      EXPECT_GT(peak(b - 0.1, l - 0.1), 1.2 * r);
      // Bottom steel at the column face: the 0.3 m column's cantilever a =
      // (3.2 - 0.3) / 2 = 1.45 m under the larger of R and the peak, 6.449
      // x 3.2 x 1.45^2 / 2 = 21.69 T.m over 0.9 x 0.26 x 26000 (CII): 35.66
      // cm2 each way.
      const double as = 6.449 * 3.2 * 1.45 * 1.45 / 2 / (0.9 * 0.26 * 26000) * 1e4;
      EXPECT_NEAR(as, 35.66, 0.01);
      EXPECT_NEAR(f.SteelAreaX * 1e4, as, 0.02);
      EXPECT_NEAR(f.SteelAreaY * 1e4, as, 0.02);
      // Top steel: along Y the pressure falls to 3.977 - 9 x 1.6 / 8.738 =
      // 2.329 T/m2 at the edge (Ix = 3.2^4 / 12 = 8.738), less than the 3
      // T/m2 of block and fill: the outer strip hogs. The soil beyond a
      // section r from the edge, 3.2 (2.329 r + 0.515 r^2), equals the
      // weight 3.2 x 3 r at r = 1.303 m, where the hogging is largest: 3.2
      // (3 r^2 / 2 - 2.329 r^2 / 2 - 1.030 r^3 / 6) = 0.608 T.m, 0.608 /
      // (0.9 x 0.26 x 26000) = 1.00 cm2. Along X the edge keeps 3.977 - 4.5
      // x 1.6 / 8.738 = 3.153 > 3: none.
      EXPECT_NEAR(f.TopSteelAreaY * 1e4, 0.608 / (0.9 * 0.26 * 26000) * 1e4, 0.01);
      EXPECT_EQ(f.TopSteelAreaX, 0);
      // The report window lays the design's first bars with the column's
      // starter bars, and draws them.
      ReportForm rf = ReportFormOf(f);
      rf.capTopLevel = "0";
      KMong drawn = f;
      const ReportCheck laid = ApplyReportDrawing(model, rf, drawn);
      ASSERT_TRUE(laid.ok()) << laid.message;
      EXPECT_GT(drawn.ColumnBarDiameter, 0);
      CadDocument doc;
      SetupDetailDrawingStyles(doc);
      EXPECT_TRUE(DrawFoundationDetail(doc, model, drawn, true, 0, 0, kDetailConstruction));
    }
    // The soil run alone: each pad's springs carry the column and the block
    // (the code in force changes nothing in it: taken under one code of
    // each grade table).
    if (code != kCode5574 && code != kCode356) continue;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(model, false, Engine, tables);
    ASSERT_TRUE(out.Completed) << out.Fault;
    EXPECT_TRUE(out.Unsettled.empty());
    for (std::size_t i = 1; i <= 4; ++i) {
      const KMong& f = model.Foundations[i];
      const double n = 10 + 3 * double(f.PlanSizeX) * f.PlanSizeY;
      EXPECT_NEAR(SpringSum(f, 1), n, 1e-3 * n) << i;
    }
  }
}

}  // namespace
}  // namespace zeb::foundationtest
