// Runs that settle, and runs that say where they have not: a pad footing's
// soil springs reach their fixed point within the default passes and carry
// the load by statics; a run whose springs still move, and every foundation
// named unusable, alone or with the frame, is marked in the run's own
// report and in every pile file of the run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/foundation_design.h"
#include "foundation/tests/foundation_fixture.h"
#include "combination/reactions.h"

namespace zeb {
namespace {

using namespace foundationtest;

constexpr const char* kUnsettledMark = "CHUA HOI TU";
constexpr const char* kUnusableMark = "KHONG DUNG DUOC";

std::string Text(const fs::path& path) {
  std::string text;
  EXPECT_TRUE(ReadFileText(path, text)) << path;
  return text;
}

// The block of foundation i in the report: from "Dai coc: i" to the next.
std::string ReportBlock(const std::string& report, std::size_t i) {
  const std::size_t at = report.find("Dai coc: " + std::to_string(i) + "\r\n");
  if (at == std::string::npos) return {};
  return report.substr(at, report.find("Dai coc: ", at + 1) - at);
}


// The model as the reactions step and the design run leave it: the soil of
// two layers (3 m of clay, E 800 T/m2, over 30 m of sand, E 2500, each
// modulus times `stiffer`) and the 0.3 m pile 12 m long typed at 60 T down
// and 20 T up; the 0.4 m column 3 m high standing on joint 1; the
// foundation's data as its dialog gives it with the column's forces (FZ,
// MX, MY in T and T.m) in every slot; its column block made by the
// reactions step and the foundation designed by the design run; then the
// analysis of `passes` passes as the menu's parameters give it. In units u.
void PlaceDesigned(Job& j, const UnitSystem& u, KMong data, double n, double mx, double my, double stiffer,
                   int passes, bool withColumn = true, double columnX = 0.4, double columnY = 0.4) {
  GlobalEngineeringTables() = test::BuiltInTables();
  Model& m = j.model;
  m = test::SmallModel();
  for (KSoilLayer& layer : m.Boreholes[1].Layers) layer.Modulus = float(layer.Modulus * stiffer);
  KNode top;
  top.Number = 3;
  top.Z = 3;
  m.Nodes.push_back(top);
  Kpt column;
  column.Number = 1;
  column.JointI = 1;
  column.JointJ = 3;
  column.Length = 3;
  column.Sections.resize(2);
  column.Sections[1].Width = column.Sections[1].Depth = 0.4f;
  m.Elements = {Kpt{}, column};
  test::SetAllRows(data, 0, 0, float(n), float(mx), float(my));
  // No soil under a cap: the dialog's 0.1 T/m3, typed in the model's units.
  data.SubgradeModulus = float(0.1 * u.Ff / (u.Lf * u.Lf * u.Lf));
  m.Foundations = {KMong{}, data};
  const double l = u.Lf, f = u.Ff;
  test::ScaleIntoUnits(m, u.Length, u.Force, l, f);
  m.Nodes[3].Z = float(3 * l);
  m.Elements[1].Length = float(3 * l);
  m.Elements[1].Sections[1].Width = float(columnX * l);
  m.Elements[1].Sections[1].Depth = float(columnY * l);
  if (!withColumn) m.Elements.resize(1);
  KMong& fd = m.Foundations[1];
  for (float* v : {&fd.Depth, &fd.InitialHeight, &fd.InitialWidth, &fd.ColumnSizeX, &fd.ColumnSizeY, &fd.CoverA1,
                   &fd.CoverA2})
    *v = float(*v * l);
  for (int k = 1; k <= kFoundationSlots; ++k)
    for (int c = 0; c < 6; ++c) fd.ReactionRows[k][c] = float(fd.ReactionRows[k][c] * (c < 3 ? f : f * l));
  BuildFoundationColumns(m);
  {
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    DesignFoundations(m, 1);
  }
  m.ModelPath = (j.dir.path() / "NHA.S2K").string();
  m.WorkingDir = j.dir.path().string();
  m.MaxNodeNumber = 1000;
  m.FoundationIterations = passes;
}

// The column's load with the foundation's weight and fill (2 T/m3 over its
// plan and depth), in T: what its springs carry by statics.
double Statics(const KMong& f, const UnitSystem& u, double n) {
  return n + double(f.PlanSizeX) * f.PlanSizeY * f.Depth * 2 / (u.Lf * u.Lf * u.Lf);
}

// A pad b x b x h, 1.5 m deep, its 0.4 m column at the centre under FZ, MX
// and MY (T, T.m), in units u; the soil's moduli times `stiffer`.
void PlacePad(Job& j, const UnitSystem& u, double b, double h, double n, double mx, double my, double stiffer,
              int passes) {
  PlaceIn(j, u);
  for (KSoilLayer& layer : j.model.Boreholes[1].Layers) layer.Modulus = float(layer.Modulus * stiffer);
  j.model.FoundationIterations = passes;
  KMong f = Pad(float(b * u.Lf), float(b * u.Lf), float(h * u.Lf));
  f.Depth = float(1.5 * u.Lf);
  f.ColumnBlocks[1] = Block(0, 0, float(0.4 * u.Lf), float(0.4 * u.Lf), float(1 * u.Lf));
  Load(f, ColumnIn(u, n, mx, my));
  j.model.Foundations = {KMong{}, f};
}

// A pad 1.6 x 1.6 x 0.6 m under FZ 20 T, three passes (the default): the
// springs settle, and carry FZ with the pad and its fill, 1.6 x 1.6 x 1.5
// x 2 = 7.68 T: 27.68 T. (The springs had drifted pass after pass, the
// corners ever stiffer: 31.76 % at the third pass, 20 % at the twelfth.)
TEST(SettledRuns, APadsSpringsSettleWithinTheDefaultPasses) {
  Job j;
  PlacePad(j, kMetresTonnes, 1.6, 0.6, 20, 0, 0, 1, Model{}.FoundationIterations);
  ASSERT_EQ(j.model.FoundationIterations, 3);
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
  ASSERT_TRUE(out.Completed) << progress.lines[3];
  EXPECT_TRUE(out.Unsettled.empty()) << progress.lines[3];
  EXPECT_EQ(progress.lines[1], kDone);
  const double load = 20 + 1.6 * 1.6 * 1.5 * 2;
  for (int s = 1; s <= kFoundationSlots; ++s) EXPECT_NEAR(SpringSum(j.f(), s), load, 1e-3 * load) << s;
  EXPECT_EQ(Text(FoundationAnalysisReportPath(j.model.ModelPath)).find(kUnsettledMark), std::string::npos);
}

// A pad 1.6 m wide under FZ 20 T and MY 15 T.m lifts: its resultant lies
// 15 / (20 + 7.68) = 0.54 m out, beyond the 1.6 / 6 = 0.27 m within which it
// stays pressed. Its springs taken node by node (settlement method 1), those
// of its lifted side go on losing their stiffness pass after pass. (At the
// fixed point of a stiff base, the default, its lifted side carries nothing
// and it settles.) The run goes on past the three passes given to its last,
// says so, and the report's block of the pad and every pile file of the run
// carry the unsettled mark with the change.
TEST(SettledRuns, AnUnsettledRunIsMarkedInTheReportAndEveryPileFile) {
  Job j;
  PlacePad(j, kMetresTonnes, 1.6, 0.6, 20, 0, 15, 1, 3);
  j.model.FootingSettlementMethod = 1;
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
  ASSERT_TRUE(out.Completed);
  ASSERT_EQ(out.Unsettled, std::vector<std::size_t>{1});
  EXPECT_NE(progress.lines[1].find("Chưa hội tụ"), std::string::npos);
  const std::string mark = std::string(kUnsettledMark) + " (do cung lo xo con thay doi " +
                           FloatToField(2, 100 * out.UnsettledChange) + "% sau " + std::to_string(out.Passes) +
                           " lan lap";
  EXPECT_NE(ReportBlock(Text(FoundationAnalysisReportPath(j.model.ModelPath)), 1).find(mark), std::string::npos);
  ASSERT_GE(out.PileFiles, 2);
  for (int pass = 1; pass <= out.PileFiles; ++pass)
    EXPECT_NE(Text(PileIterationFilePath(j.model.ModelPath, pass)).find("Mong 1: " + mark), std::string::npos)
        << pass;
}

// The portal on its two pads with 40 T pushing its top sideways (in place
// of 1 T): each column takes half the shear, 20 T, with its inflection near
// mid-height, so about 20 x 1.5 = 30 T.m at its foot, on a pad carrying
// (30.55 + 10) / 2 = 20 T give or take the frame's couple (40 x 3 - 2 x 30)
// / 4 = 15 T: an eccentricity of at least 30 / 35 = 0.86 m, far beyond the
// 1.6 / 6 = 0.27 m within which a 1.6 m pad stays pressed. Both pads lift,
// the run names both, and its own report (in place of the run alone's
// before it) marks both, as every pile file of the run does.
TEST(SettledRuns, WithTheFrameTheRunWritesItsOwnReportMarkingEveryFoundation) {
  Job j;
  OpenPortalWithFootings(j);
  // The run alone first leaves its report.
  j.model.FoundationIterations = 2;
  {
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
  }
  std::string text = Text(j.model.ModelPath);
  const std::string from = "ADD=2  UX=1";
  ASSERT_NE(text.find(from), std::string::npos);
  text.replace(text.find(from), from.size(), "ADD=2  UX=40");
  ASSERT_TRUE(WriteFileReplacing(j.model.ModelPath, text));
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, true, Engine, Tables());
  ASSERT_TRUE(out.Completed) << progress.lines[3];
  ASSERT_EQ(notices.notices.size(), 1u);
  for (const char* name : {"Móng 1, trường hợp tải", "Móng 2, trường hợp tải"})
    EXPECT_NE(notices.notices[0].find(name), std::string::npos) << notices.notices[0];
  const std::string report = Text(FoundationAnalysisReportPath(j.model.ModelPath));
  EXPECT_EQ(report.rfind("Phan tich dong thoi mong va ket cau tren", 0), 0u) << report;
  for (std::size_t i : {1, 2})
    EXPECT_NE(ReportBlock(report, i).find(kUnusableMark), std::string::npos) << i << "\n" << report;
  // The footings' springs are written once, with their first pass: the
  // run's one pile file, the run alone's later ones gone.
  ASSERT_EQ(out.PileFiles, 1);
  const std::string pile = Text(PileIterationFilePath(j.model.ModelPath, 1));
  for (const char* mark : {"Mong 1: KHONG DUNG DUOC", "Mong 2: KHONG DUNG DUOC"})
    EXPECT_NE(pile.find(mark), std::string::npos) << pile;
  EXPECT_FALSE(fs::exists(PileIterationFilePath(j.model.ModelPath, 2)));
}

// What a run leaves of foundation i whose springs carry `load` (model
// units) in every slot by statics: settled, every slot's springs carry it
// and nothing is marked unsettled; or not settled, and the window, the
// report's block of the foundation and every pile file of the run say so.
void ExpectSettledOrMarked(const Job& j, const FoundationAnalysisOutcome& out, const ScopedProgressRecorder& progress,
                           const std::vector<std::size_t>& foundations, double load, bool mustSettle) {
  ASSERT_TRUE(out.Completed) << progress.lines[3];
  const std::string report = Text(FoundationAnalysisReportPath(j.model.ModelPath));
  if (out.Unsettled.empty()) {
    for (int s = 1; s <= kFoundationSlots; ++s) {
      double sum = 0;
      for (std::size_t i : foundations) sum += SpringSum(j.model.Foundations[i], s);
      EXPECT_NEAR(sum, load, 1e-3 * load) << "slot " << s;
    }
    EXPECT_EQ(report.find(kUnsettledMark), std::string::npos) << report;
    EXPECT_EQ(progress.lines[1], kDone);
    return;
  }
  EXPECT_FALSE(mustSettle) << progress.lines[3];
  EXPECT_NE(progress.lines[1].find("Chưa hội tụ"), std::string::npos) << progress.lines[1];
  for (std::size_t i : foundations) {
    EXPECT_NE(ReportBlock(report, i).find(kUnsettledMark), std::string::npos) << i;
    for (int pass = 1; pass <= out.PileFiles; ++pass)
      EXPECT_NE(Text(PileIterationFilePath(j.model.ModelPath, pass)).find("Mong " + std::to_string(i) + ": " +
                                                                          kUnsettledMark),
                std::string::npos)
          << i << " " << pass;
  }
}

// Pads and pile caps of ordinary sizes and loads, designed by the design
// run, analysed alone in the default three passes: on the soil as given,
// half as stiff and four times as stiff, in metres and tonnes (and, on the
// soil as given, centimetres and kilograms and millimetres and
// kilonewtons): each settles, its springs carrying the column's load with
// the foundation's weight and fill (2 T/m3 over its plan and depth), or is
// marked unsettled in the window, the report and every pile file.
TEST(SettledRuns, SweepOrdinaryFoundationsAloneSettleWithinTheDefaultPasses) {
  const struct {
    const char* name;
    bool pad;
    double n, mx, my;
  } cases[] = {{"pad FZ 20", true, 20, 0, 0},      {"pad FZ 60, MX 5, MY 8", true, 60, 5, 8},
               {"pad FZ 120, MY -10", true, 120, 0, -10}, {"cap FZ 100", false, 100, 0, 0},
               {"cap FZ 250, MX 10, MY -15", false, 250, 10, -15}, {"cap FZ 450, MX 5, MY 8", false, 450, 5, 8}};
  const struct {
    double stiffer;
    UnitSystem u;
  } grounds[] = {{1, kUnitSystems[0]}, {0.5, kUnitSystems[0]}, {4, kUnitSystems[0]},
                 {1, kUnitSystems[2]}, {1, kUnitSystems[3]}};
  for (const auto& c : cases)
    for (const auto& g : grounds) {
      SCOPED_TRACE(testing::Message() << c.name << ", soil x " << g.stiffer << ", " << g.u.Name);
      Job j;
      PlaceDesigned(j, g.u, c.pad ? test::PadFootingData() : test::PileCapData(), c.n, c.mx, c.my, g.stiffer,
                    Model{}.FoundationIterations);
      ASSERT_EQ(j.f().FoundationKind, c.pad ? kFoundationPad : kFoundationPileCap);
      ASSERT_GT(j.f().PlanSizeX, 0);
      ASSERT_EQ(j.f().PileCount() > 0, !c.pad);
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, GlobalEngineeringTables());
      ExpectSettledOrMarked(j, out, progress, {1}, Statics(j.f(), g.u, c.n) * g.u.Ff, true);
    }
}

// A two-pile cap (2.4 x 0.8 x 1 m, piles at x = +-0.75) with a tie beam
// each way along Y, 5 m long, 0.3 x 0.5 m, on soil of 100 or 1000 T/m3,
// their far ends held in plan only, under FZ 100 T with MX 5 and MY 8 T.m;
// the ground's moduli as given, half and four times. Three passes given:
// each settles, the springs of the cap and of its ties carrying 100 T and
// the cap with its fill, 2.4 x 0.8 x 1.5 x 2 = 5.76 T, in every slot, or is
// marked unsettled in every file.
TEST(SettledRuns, SweepTwoPileCapsWithTwoTiesSettleOrAreMarked) {
  for (float tieSoil : {100.0f, 1000.0f})
    for (double stiffer : {1.0, 0.5, 4.0}) {
      SCOPED_TRACE(testing::Message() << "ties on " << tieSoil << " T/m3, soil x " << stiffer);
      Job j;
      const Model tied = TieBeamModel(0, 0, {{0, -5}, {0, 5}});
      j.model.Nodes = tied.Nodes;
      Place(j);
      for (KSoilLayer& layer : j.model.Boreholes[1].Layers) layer.Modulus = float(layer.Modulus * stiffer);
      j.model.Elements = tied.Elements;
      j.model.TieBeams = tied.TieBeams;
      for (std::size_t t = 1; t < j.model.TieBeams.size(); ++t) {
        j.model.TieBeams[t].SubgradeModulus = tieSoil;
        j.model.TieBeams[t].EndConditions.Dof = {1, 1, 0, 0, 0, 0};
        j.model.Elements[t].ConcreteGrade = 4;
      }
      j.model.FoundationIterations = Model{}.FoundationIterations;
      KMong f = TwoPileCap(0, 0);
      Load(f, {0, 0, 100, 5, 8, 0});
      j.model.Foundations = {KMong{}, f};
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
      ExpectSettledOrMarked(j, out, progress, {1}, 100 + 2.4 * 0.8 * 1.5 * 2, false);
    }
}

// With the frame: the portal on its two pads, and on two four-pile caps,
// on the soil as given, half as stiff and four times as stiff, in metres
// and tonnes, centimetres and kilograms and millimetres and kilonewtons,
// three passes: both foundations' springs carry DEAD + LIVE in every slot,
// 20 T on the frame, 2.6 T of its weight, 10 T of LIVE and the two
// foundations with their fill, 1.5 m deep at 2 T/m3 (pads 1.6 x 1.6: 2 x
// 7.68 T; caps 2 x 2: 2 x 12 T), or the run is marked unsettled in every
// file.
TEST(SettledRuns, SweepFoundationsWithTheFrameSettleOrAreMarked) {
  for (bool caps : {false, true})
    for (double stiffer : {1.0, 0.5, 4.0})
      for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]}) {
        if (stiffer != 1 && u.Lf != 1) continue;
        SCOPED_TRACE(testing::Message() << (caps ? "caps" : "pads") << ", soil x " << stiffer << ", " << u.Name);
        Job j;
        const char* length = u.Lf == 1 ? "M" : u.Lf == 100 ? "CM" : "MM";
        const char* force = u.Ff == 1 ? "TON" : u.Ff == 1000 ? "KGF" : "KN";
        OpenPortalWithFootings(j, u, length, force);
        for (KSoilLayer& layer : j.model.Boreholes[1].Layers) layer.Modulus = float(layer.Modulus * stiffer);
        j.model.FoundationIterations = 3;
        if (caps) {
          PlaceFourPileCapsUnderThePortal(j, u);
        }
        ScopedProgressRecorder progress;
        ScopedNoticeRecorder notices;
        const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, true, Engine, Tables());
        const double load = 20 + 2.6 + 10 + (caps ? 2 * 2 * 2 * 1.5 * 2 : 2 * 1.6 * 1.6 * 1.5 * 2);
        ExpectSettledOrMarked(j, out, progress, {1, 2}, load * u.Ff, false);
      }
}

// Pads at two property lines, the column 0.3 x 0.6 m standing in a corner
// of its base, 2 m deep, designed by the design run under FZ 504 kN (51.38
// T) and 157 T, then analysed alone, in m/T, cm/kG and mm/kN. The column
// stands cx = (B - 0.3) / 2 and cy = (L - 0.6) / 2 off the base's centre;
// with the block and fill, W = B L 2 x 2, the load N = FZ + W leans ex =
// FZ cx / N and ey = FZ cy / N, so that ex / B + ey / L passes 1/6 and a
// corner lifts (the design's contact holds at least half the base). By
// statics the springs carry N and its moments FZ cx, FZ cy about the base's
// centre; the soil cannot pull, so no spring pulls, the ones under the
// corner across from the column carry nothing, and the run settles with no
// notice. (The run never settled, CHUA HOI TU, its springs changing 10 %
// and more after 20 passes.)
TEST(SettledRuns, SweepACornerPadLiftsAtItsFarCornerAndItsSpringsCarryItByStatics) {
  for (double fz : {504 / 9.81, 157.0})
    for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]}) {
      SCOPED_TRACE(testing::Message() << "FZ " << fz << " T, " << u.Name);
      Job j;
      KMong data = test::PadFootingData();
      data.EccentricityKindX = data.EccentricityKindY = 3;
      data.Depth = 2;
      data.SizeRatio = 1.5f;
      data.ColumnSizeX = 0.3f;
      data.ColumnSizeY = 0.6f;
      PlaceDesigned(j, u, data, fz, 0, 0, 1, Model{}.FoundationIterations, true, 0.6, 0.3);
      const KMong& f = j.f();
      ASSERT_EQ(f.FoundationKind, kFoundationPad);
      ASSERT_EQ(f.PadFootingOk, 1);
      const double b = f.PlanSizeX / u.Lf, l = f.PlanSizeY / u.Lf;
      const double cx = (b - 0.3) / 2, cy = (l - 0.6) / 2;
      EXPECT_NEAR(f.ColumnOffsetX / u.Lf, cx, 1e-4);
      EXPECT_NEAR(f.ColumnOffsetY / u.Lf, cy, 1e-4);
      const double n = fz + b * l * 2 * 2, ex = fz * cx / n, ey = fz * cy / n;
      ASSERT_GT(ex / b + ey / l, 1.0 / 6);  // a corner lifts
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
      ASSERT_TRUE(out.Completed) << out.Fault;
      EXPECT_TRUE(out.Unsettled.empty()) << progress.lines[3];
      // The design, its eccentric moments off, sized the base for FZ at its
      // centre; standing alone on the soil it carries FZ at the corner, and
      // ex / B = 0.296, ey / L = 0.277 (FZ 51.38 T; 0.330, 0.319 under 157 T)
      // leave less than half of it pressed, 3 (0.5 - 0.296) = 0.61 of it
      // along X alone and less again with Y: the run says so.
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_NE(notices.notices.front().find("nhấc lên quá nửa diện tích"), std::string::npos)
          << notices.notices.front();
      EXPECT_EQ(FootingPulledFromTheSoil(j.model, 1), notices.notices.front());
      const KMong& g = j.f();
      const double x0 = (g.MeshX.at(1) + g.MeshX.back()) / 2, y0 = (g.MeshY.at(1) + g.MeshY.back()) / 2;
      // The whole base, 1.9 m to its face where the block is flush, rests on
      // springs: one at every crossing of the mesh.
      EXPECT_NEAR(g.MeshX.back() / u.Lf, b / 2, 1e-6);
      EXPECT_NEAR(g.MeshY.back() / u.Lf, l / 2, 1e-6);
      EXPECT_EQ(g.BaseSpringCount(), (g.MeshX.size() - 1) * (g.MeshY.size() - 1));
      for (int s : {1, 7}) {
        double sum = 0, sx = 0, sy = 0, largest = 0, least = 0, far = 0;
        for (std::size_t i = 1; i <= g.BaseSpringCount(); ++i) {
          const KDKbien& row = g.BaseSprings[i];
          const double force = row.SpringForces[s][2] / u.Ff;
          const double x = (g.MeshX.at(row.GridX) - x0) / u.Lf, y = (g.MeshY.at(row.GridY) - y0) / u.Lf;
          sum += force, sx += force * x, sy += force * y;
          largest = std::max(largest, force);
          least = std::min(least, force);
          // The corner across from the column: a tenth of the base each way.
          if (x < -0.4 * b && y < -0.4 * l) far = std::max(far, std::fabs(force));
        }
        EXPECT_NEAR(sum, n, 1e-3 * n) << s;
        EXPECT_NEAR(sy, fz * cy, 2e-3 * fz * cy) << s;
        // Under the 1.9 m pad the springs turned 39.48 for FZ cx = 51.38 x
        // 0.8 = 41.10 T.m in centimetres and millimetres: the block's face,
        // 0.8 + 0.15 in single precision, passed the base's edge 0.95 and the
        // last row of cells and springs was left out.
        EXPECT_NEAR(sx, fz * cx, 2e-3 * fz * cx) << s;
        EXPECT_GE(least, -1e-3 * largest) << s;
        EXPECT_LE(far, 1e-3 * largest) << s;
      }
    }
}

// A pad 2 x 2 x 0.6 m, 1.5 m deep, its 0.4 m column at the centre under FZ
// 20 T, the odd slots under MY 12 T.m and the even ones under MY -12 T.m, in
// m/T, cm/kG and mm/kN: N = 20 + 2 x 2 x 1.5 x 2 = 32 T lies 12 / 32 = 0.375
// m out, beyond 2 / 6 = 0.333 m, on one side in one slot and on the other in
// the next, so each slot lifts the side the other presses. In every slot the
// springs carry N and its moment, 12 T.m about the base's centre, and none
// pulls: the soil cannot hold a base down.
TEST(SettledRuns, SweepAPadLiftedOnOppositeSidesByItsSlotsIsHeldInEverySlotWithNoSpringPulling) {
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]}) {
    SCOPED_TRACE(u.Name);
    Job j;
    PlacePad(j, u, 2, 0.6, 20, 0, 12, 1, Model{}.FoundationIterations);
    KMong& f = j.model.Foundations[1];
    for (int s = 2; s <= kFoundationSlots; s += 2) {
      f.ReactionRows[s] = ColumnIn(u, 20, 0, -12);
      f.ColumnBlocks[1].BlockLoads[s] = f.ReactionRows[s];
    }
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
    ASSERT_TRUE(out.Completed) << out.Fault;
    const KMong& g = j.f();
    const double n = 20 + 2 * 2 * 1.5 * 2;
    for (int s : {1, 2}) {
      double sum = 0, sx = 0, sy = 0, largest = 0, least = 0;
      for (std::size_t i = 1; i <= g.BaseSpringCount(); ++i) {
        const KDKbien& row = g.BaseSprings[i];
        const double force = row.SpringForces[s][2] / u.Ff;
        const double x = g.MeshX.at(row.GridX) / u.Lf, y = g.MeshY.at(row.GridY) / u.Lf;
        sum += force, sx += force * x, sy += force * y;
        largest = std::max(largest, force);
        least = std::min(least, force);
      }
      EXPECT_NEAR(sum, n, 1e-3 * n) << s;
      EXPECT_NEAR(std::hypot(sx, sy), 12, 2e-3 * 12) << s;
      EXPECT_GE(least, -1e-3 * largest) << s;
    }
  }
}

// A pad 2 x 2 x 0.6 m, 1.5 m deep, its 0.4 m column at the centre under FZ
// 20 T and MY 25 T.m, in m/T, cm/kG and mm/kN: N = 20 + 2 x 2 x 1.5 x 2 = 32
// T lies e = 25 / 32 = 0.781 m out, and a base that cannot pull rests on
// 3 (B / 2 - e) = 3 (1 - 0.781) = 0.66 m of its 2 m, a third: more than half
// of it lifts, which no pad may. The run says so and names the foundation's
// results unusable, marking its slots in the report; it does not show the
// springs carrying it. (The run settled with no word.)
TEST(SettledRuns, SweepAPadLiftingMoreThanHalfItsBaseIsToldUnusable) {
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]}) {
    SCOPED_TRACE(u.Name);
    Job j;
    PlacePad(j, u, 2, 0.6, 20, 0, 25, 1, Model{}.FoundationIterations);
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
    const KMong& g = j.f();
    ASSERT_FALSE(notices.notices.empty());
    EXPECT_NE(notices.notices.back().find("Móng 1"), std::string::npos) << notices.notices.back();
    EXPECT_NE(notices.notices.back().find("không dùng được"), std::string::npos) << notices.notices.back();
    EXPECT_NE(notices.notices.back().find(" 33%"), std::string::npos) << notices.notices.back();
    EXPECT_NE(Text(FoundationAnalysisReportPath(j.model.ModelPath)).find(kUnusableMark), std::string::npos);
  }
}

// A cap under a wall's joint as the menus make it: no column element stands
// on joint 1, so the reactions step gives the joint its stand-in block and
// the design its column of 0 x 0; the cap designed by the design run under
// FZ 284.71 T, MX 3, MY -5 T.m with FX 30, FY 20 T at the block's top, then
// the soil run, in m/T, cm/kG and mm/kN. The stand-in is 0.22 x 0.22 m and
// 3.0 m high in every unit system (in millimetres it was 0.22 x 0.22 mm and
// 3 mm high: a point load with no lever, one pile pulled to -18.77 T and
// another pressed to 110.99 T where the metre model gives 37.41 and 79.46
// T). By statics the six piles of the 2.4 x 1.5 m cap carry FZ with the cap
// and its fill 1.5 m deep at 2 T/m3, 284.71 + 2.4 x 1.5 x 1.5 x 2 = 295.51
// T, and the same cap gives each pile the same force in every unit system.
TEST(SettledRuns, ACapUnderAWallJointCarriesItsLoadAlikeInEveryUnitSystem) {
  std::vector<double> metre;
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]}) {
    SCOPED_TRACE(u.Name);
    Job j;
    KMong data = test::PileCapData();
    data.ColumnSizeX = data.ColumnSizeY = 0;  // what the design reads at a joint with no column
    PlaceDesigned(j, u, data, 284.71, 3, -5, 1, Model{}.FoundationIterations, false);
    KMong& fd = j.model.Foundations[1];
    ASSERT_EQ(fd.PileCount(), 6u);
    ASSERT_NEAR(fd.PlanSizeX / u.Lf, 2.4, 1e-4);
    ASSERT_NEAR(fd.PlanSizeY / u.Lf, 1.5, 1e-4);
    // The stand-in block, in the model's own units.
    EXPECT_NEAR(fd.ColumnBlocks[1].BlockSize1 / u.Lf, 0.22, 1e-6);
    EXPECT_NEAR(fd.ColumnBlocks[1].BlockSize2 / u.Lf, 0.22, 1e-6);
    EXPECT_NEAR(fd.ColumnBlocks[1].BlockHeight / u.Lf, 3.0, 1e-5);
    for (int k = 1; k <= kFoundationSlots; ++k) {
      fd.ColumnBlocks[1].BlockLoads[k][0] = float(30 * u.Ff);
      fd.ColumnBlocks[1].BlockLoads[k][1] = float(20 * u.Ff);
    }
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, GlobalEngineeringTables());
    ASSERT_TRUE(out.Completed) << out.Fault;
    const KMong& f = j.f();
    ASSERT_EQ(f.PileForceMax.size(), 7u);
    double sum = 0;
    for (std::size_t p = 1; p <= 6; ++p) {
      sum += f.PileForceMax[p] / u.Ff;
      if (u.Lf == 1) metre.push_back(f.PileForceMax[p] / u.Ff);
      else EXPECT_NEAR(f.PileForceMax[p] / u.Ff, metre[p - 1], 0.01 * 49.25) << p;
    }
    EXPECT_NEAR(sum, 295.51, 0.01 * 295.51);
  }
}

// The portal on its two pads analysed alone leaves its report with the
// pads' results; then a run, alone or with the frame, whose engine cannot
// be loaded (its library missing, as the engine caller tells it) analyses
// nothing. Its report replaces the earlier run's, so it must not stand as
// a sound result: each pad's block and every pile file of the run say the
// run failed.
TEST(SettledRuns, AFailedRunMarksEveryFoundationInItsFilesAloneAndWithTheFrame) {
  for (bool withFrame : {false, true}) {
    SCOPED_TRACE(withFrame ? "with the frame" : "alone");
    Job j;
    OpenPortalWithFootings(j);
    j.model.FoundationIterations = 2;
    {
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    }
    ASSERT_NE(Text(FoundationAnalysisReportPath(j.model.ModelPath)).find("1. Mo men"), std::string::npos);
    const EngineCaller missing = [](const fs::path&) {
      EngineCall call;
      call.Fault = "Không nạp được thư viện phân tích /nowhere/libsolverhost.so";
      return call;
    };
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, withFrame, missing, Tables());
    ASSERT_FALSE(out.Completed);
    EXPECT_EQ(progress.lines[1], kNotDone);
    const std::string report = Text(FoundationAnalysisReportPath(j.model.ModelPath));
    EXPECT_EQ(report.rfind("Phan tich dong thoi mong va ket cau tren", 0) == 0, withFrame) << report;
    ASSERT_GE(out.PileFiles, 1);
    for (std::size_t i : {1, 2}) {
      EXPECT_NE(ReportBlock(report, i).find("LOI KHI PHAN TICH"), std::string::npos) << i << "\n" << report;
      for (int pass = 1; pass <= out.PileFiles; ++pass)
        EXPECT_NE(Text(PileIterationFilePath(j.model.ModelPath, pass)).find("Mong " + std::to_string(i) +
                                                                            ": LOI KHI PHAN TICH"),
                  std::string::npos)
            << i << " " << pass;
    }
  }
}

}  // namespace
}  // namespace zeb
