// What the soil-foundation analysis tells and writes beside its forces: the
// load that tie beams take off the piles, a run that has not settled, the
// results it names unusable marked in its files, piles longer than the soil.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "core/kept_results.h"
#include "foundation/analysis/analysis_parameters_input.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/cap_springs.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"

namespace zeb {
namespace {

using namespace foundationtest;

// The two-pile cap of TwoPileCap (piles at x = +-0.75 on the line y = 0)
// tied across its line by a 0.3 x 0.5 tie beam from its joint at (0, 0) to
// (0, 5), its far end held as `held`, the soil under it `modulus`; all in
// the units u.
void PlaceTiedLineCap(Job& j, const UnitSystem& u, const std::array<double, 6>& held, double modulus) {
  PlaceTieBeams(j, u, {{0, 5}}, 1, modulus, held);
  PlaceIn(j, u);
}

KMong TwoPileCapIn(const UnitSystem& u, double mx) {
  KMong f = TwoPileCap(0, 0);
  for (float* x : {&f.PlanSizeX, &f.PlanSizeY, &f.FootingHeight, &f.Depth, &f.GroupSettlement})
    *x = float(*x * u.Lf);
  for (std::size_t p = 1; p <= f.PileCount(); ++p) {
    f.Piles[p].X = float(f.Piles[p].X * u.Lf);
    f.Piles[p].Force = float(f.Piles[p].Force * u.Ff);
  }
  f.ColumnBlocks[1] = Block(0, 0, float(0.4 * u.Lf), float(0.4 * u.Lf), float(1 * u.Lf));
  Load(f, ColumnIn(u, 100, mx, 0));
  return f;
}

// A cap whose piles stand on one line (y = 0) carries a moment MX about it
// only through its tie beam. Held in Z alone at its far end 5 m from the
// line (free to turn there), with no soil under it, the tie beam's end is
// the one support off the line, so statics fixes it: R = MX / 5 (4 T for
// MX 20, pushing up where MX presses the tie's side, +y), and the piles
// carry the 100 T with the 5.76 T of cap and fill (2.4 x 0.8 x 1.5 x 2) less
// R: 101.76 T. The run states R, in the window and in the .nlm, in each
// unit system; with MX 0 nothing leaves the piles and nothing is told.
TEST(TieBeamLoads, AHeldEndTakesTheLoadStaticsGivesItAndTheRunSaysSo) {
  const double v = 100 + 2.4 * 0.8 * 1.5 * 2;
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]})
    for (double mx : {20.0, -20.0, 0.0}) {
      SCOPED_TRACE(testing::Message() << u.Name << ", MX " << mx);
      const double r = mx / 5;
      Job j;
      PlaceTiedLineCap(j, u, {0, 0, 1, 0, 0, 0}, 0);
      j.model.FoundationIterations = 2;
      j.model.Foundations = {KMong{}, TwoPileCapIn(u, mx)};
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
      const std::vector<double> piles = PileForces(j.f());
      EXPECT_NEAR((piles[1] + piles[2]) / u.Ff, v - r, 0.005 * v);
      const TieBeamLoadShare share = TieBeamLoads(j.model, 1, 1);
      EXPECT_NEAR(share.Load / u.Ff, v, 1e-3 * v);
      EXPECT_NEAR(share.AtHeldEnds / u.Ff, r, 0.005 * v);
      EXPECT_NEAR(share.UnderTies / u.Ff, 0, 1e-3 * v);
      std::string report;
      ASSERT_TRUE(ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), report));
      EXPECT_NE(report.find("dau giang giu co dinh"), std::string::npos);
      EXPECT_NE(report.find(FloatToField(3, share.AtHeldEnds)), std::string::npos) << report;
      if (mx == 0) {
        EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
        continue;
      }
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_NE(notices.notices[0].find("đầu giằng giữ cố định (giằng 1) chịu " + FloatToField(2, share.AtHeldEnds)),
                std::string::npos)
          << notices.notices[0];
      EXPECT_NE(notices.notices[0].find(FloatToField(1, 100 * r / v) + "% tải trọng không qua cọc"), std::string::npos)
          << notices.notices[0];
    }
}

// Every hold of the far end and a soil under the tie: whatever leaves the
// piles is stated, so the column's load with the cap and fill (105.76 T)
// is what the piles (the engine's spring forces), the soil under the tie
// and the held end are said to carry, and the held end takes what the
// piles and the soil do not.
TEST(TieBeamLoads, SweepEveryEndHoldAndSoilAccountsForTheWholeLoad) {
  const double v = 100 + 2.4 * 0.8 * 1.5 * 2;
  const std::array<double, 6> holds[] = {{0, 0, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}};
  for (const auto& held : holds)
    for (double modulus : {0.0, 1000.0}) {
      if (held[2] == 0 && modulus == 0) continue;  // nothing holds the cap about its line
      SCOPED_TRACE(testing::Message() << "UZ held " << held[2] << ", RX held " << held[3] << ", modulus " << modulus);
      Job j;
      PlaceTiedLineCap(j, kMetresTonnes, held, modulus);
      j.model.FoundationIterations = 2;
      j.model.Foundations = {KMong{}, TwoPileCapIn(kMetresTonnes, 20)};
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
      const std::vector<double> piles = PileForces(j.f());
      const TieBeamLoadShare share = TieBeamLoads(j.model, 1, 1);
      EXPECT_NEAR(share.Load, v, 1e-3 * v);
      EXPECT_NEAR(share.Cap, piles[1] + piles[2], 1e-3 * v);
      EXPECT_NEAR(share.Cap + share.UnderTies + share.AtHeldEnds, v, 1e-3 * v);
      if (held[2] == 0) {
        EXPECT_EQ(share.AtHeldEnds, 0);
      }
      if (modulus == 0) {
        EXPECT_NEAR(share.UnderTies, 0, 1e-3 * v);
      }
      ASSERT_FALSE(notices.notices.empty());
      const std::string& told = notices.notices.back();
      EXPECT_NE(told.find("nền dưới giằng chịu " + FloatToField(2, share.UnderTies)), std::string::npos) << told;
      EXPECT_NE(told.find("không qua cọc"), std::string::npos) << told;
    }
}

// The two-pile line cap tied across its line, the tie's far end free (0,
// 5 m) on a soil of 1000 T/m3, under MX lifting the tie's side, MX -10 and
// -20 T.m, in metres and tonnes, centimetres and kilograms and millimetres
// and kilonewtons, one pass and the default three. The piles on y = 0 hold
// no moment about their line, so the tie's soil alone carries MX: sum F y
// = MX over its springs, all at 0 < y <= 5 m. MX < 0 then needs springs
// that pull, at least |MX| / 5 of them (2 T for MX -10). The soil cannot
// pull: the run names the cap unusable with the pull its tie's soil
// carries (the sum of its springs in tension), and marks the slots in the
// report.
TEST(TieBeamLoads, SweepASoilUnderATieBeamThatWouldPullNamesTheCapUnusable) {
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]})
    for (int passes : {1, 3})
      for (double mx : {-10.0, -20.0}) {
        SCOPED_TRACE(testing::Message() << u.Name << ", " << passes << " passes, MX " << mx);
        Job j;
        PlaceTiedLineCap(j, u, {0, 0, 0, 0, 0, 0}, 1000);
        j.model.FoundationIterations = passes;
        j.model.Foundations = {KMong{}, TwoPileCapIn(u, mx)};
        ScopedProgressRecorder progress;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
        double moment = 0, pull = 0;
        const KMong& f = j.f();
        for (std::size_t n = 1; n <= f.TieBeamModels[1].ConditionCount(); ++n) {
          const KDKbien& row = f.TieBeamModels[1].Conditions[n];
          if (row.Kind != 1 || row.SpringForces.size() < 2) continue;
          double y = 0;
          for (const auto& layer : f.NodeLayers)
            for (const MeshNode& node : layer.LayerNodes)
              if (node.Number == row.Node) y = node.Y;
          moment += row.SpringForces[1][2] * y;
          pull -= std::min(0.0f, row.SpringForces[1][2]);
        }
        EXPECT_NEAR(moment / (u.Ff * u.Lf), mx, 0.05 * std::fabs(mx));  // the tie's soil carries MX
        EXPECT_GE(pull / u.Ff, std::fabs(mx) / 5 * 0.99);
        const std::string told = "Móng 1, trường hợp tải 1: nền dưới giằng phải chịu kéo " + FloatToField(2, pull) +
                                 " mà đất nền không chịu kéo: kết quả phân tích móng này không dùng được.";
        bool found = false;
        for (const std::string& n : notices.notices) found = found || n.find(told) != std::string::npos;
        EXPECT_TRUE(found) << told << "\n" << (notices.notices.empty() ? "" : notices.notices.back());
        std::string report;
        ASSERT_TRUE(ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), report));
        EXPECT_NE(report.find("KHONG DUNG DUOC (ket qua phan tich khong dung duoc), truong hop tai: 1 2 3"),
                  std::string::npos);
      }
}

// A run whose springs still move after the passes given goes on until they
// settle: the four-pile cap's piles start from the design's 28 T over its
// 0.01 m of group settlement (2800 T/m) and the soil gives them another
// stiffness, so two passes with a tolerance of 1e-6 cannot settle (each
// pile's stiffness, the sum of its rows' UZ, in pass 2 against pass 1,
// relative to pass 2's, moves by more than 1 %); the run goes on to a third
// pass, where the springs come back as they were, and is done. (A run that
// reaches its last pass unsettled is told and marked: see the settled runs'
// tests.) Fifteen passes with a tolerance of 50 % settle and are done.
TEST(AnalysisRun, ARunWhoseSpringsStillMoveGoesOnUntilTheySettle) {
  Job j;
  Place(j);
  j.model.FoundationIterations = 2;
  j.model.FoundationTolerance = 1e-6f;
  KMong f = FourPileCap(28);
  Load(f, {0, 0, 100, 0, 0, 0});
  j.model.Foundations = {KMong{}, f};
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
  EXPECT_TRUE(out.Completed);
  EXPECT_GT(out.Passes, 2);
  EXPECT_TRUE(out.Unsettled.empty()) << progress.lines[3];
  EXPECT_EQ(progress.lines[1], kDone);
  // Each pile's stiffness in the first two pile files.
  std::map<int, double> stiffness[3];
  for (int pass : {1, 2}) {
    std::string text;
    ASSERT_TRUE(ReadFileText(PileIterationFilePath(j.model.ModelPath, pass), text));
    std::size_t n = 1, at = 0;
    while (at < text.size() && n <= j.f().BaseSpringCount()) {
      const std::size_t end = text.find('\n', at);
      const std::string line = text.substr(at, end - at);
      at = end + 1;
      const int pile = j.f().BaseSprings[n++].PileNo;
      if (pile != 0) stiffness[pass][pile] += std::stod(line.substr(5, 15));
    }
  }
  ASSERT_EQ(stiffness[2].size(), 4u);
  double change = 0;
  for (const auto& [pile, k] : stiffness[2]) change = std::max(change, std::fabs(k - stiffness[1][pile]) / k);
  EXPECT_GT(change, 0.01);

  Job settled;
  Place(settled);
  settled.model.FoundationIterations = 15;
  settled.model.FoundationTolerance = 0.5f;
  settled.model.Foundations = {KMong{}, f};
  ScopedProgressRecorder progress2;
  EXPECT_TRUE(RunFoundationAnalysis(settled.model, false, Engine, Tables()).Completed);
  EXPECT_EQ(progress2.lines[1], kDone);
}

// What the run names unusable is marked where its results are written: the
// two-pile cap turned about its line by MX 20 is marked in the .nlm and in
// its pile files, slot by slot; the four-pile cap beside it is not. Piles
// 40 m long under a 1.5 m deep cap outrun the 33 m of soil: the run names
// both such caps and their pile type once, in one window, never the bare
// "Cọc dài vượt quá các lớp đất.", and marks every slot of theirs.
TEST(AnalysisRun, ResultsNamedUnusableAreMarkedInTheFiles) {
  {
    Job j;
    Place(j);
    j.model.FoundationIterations = 2;
    KMong line = TwoPileCap(0, 0);
    Load(line, {0, 0, 100, 20, 0, 0});
    KMong four = FourPileCap(28);
    Load(four, {0, 0, 100, 20, 0, 0});
    j.model.Foundations = {KMong{}, four, line};
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_NE(notices.notices[0].find("Móng 2, trường hợp tải 1"), std::string::npos) << notices.notices[0];
    std::string report;
    ASSERT_TRUE(ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), report));
    const std::size_t second = report.find("Dai coc: 2");
    ASSERT_NE(second, std::string::npos);
    const std::string mark = "KHONG DUNG DUOC (ket qua phan tich khong dung duoc), truong hop tai: 1 2 3 4 5 6 7 8 9 10 11 12";
    EXPECT_EQ(report.find("KHONG DUNG DUOC"), report.find(mark, second)) << report;
    for (int pass : {1, 2}) {
      std::string pile;
      ASSERT_TRUE(ReadFileText(PileIterationFilePath(j.model.ModelPath, pass), pile));
      EXPECT_NE(pile.find("Mong 2: " + mark), std::string::npos) << pass;
    }
  }
  {
    Job j;
    Place(j);
    j.model.FoundationIterations = 3;
    j.model.PileTypes[1].Length = 40;
    j.model.PileTypes[1].Name = "CV-30";
    KMong four = FourPileCap(28);
    Load(four, {0, 0, 100, 0, 0, 0});
    j.model.Foundations = {KMong{}, four, four};
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    RunFoundationAnalysis(j.model, false, Engine, Tables());
    ASSERT_EQ(notices.notices.size(), 1u) << notices.notices.back();
    const std::string& told = notices.notices[0];
    for (const char* name : {"Móng 1 (nút 7), loại cọc 1 (CV-30): cọc dài vượt quá các lớp đất",
                             "Móng 2 (nút 7), loại cọc 1 (CV-30): cọc dài vượt quá các lớp đất"})
      EXPECT_NE(told.find(name), std::string::npos) << told;
    std::string report;
    ASSERT_TRUE(ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), report));
    const std::size_t first = report.find("KHONG DUNG DUOC");
    ASSERT_NE(first, std::string::npos) << report;
    EXPECT_NE(report.find("KHONG DUNG DUOC", first + 1), std::string::npos) << report;
  }
}

// With the frame every cap's springs go into one pass file after another,
// so each pass's pile file holds the rows of the last cap; it ends with the
// marks of every foundation of the run. The portal stands on two four-pile
// caps 1.5 m deep (joints 1 and 3) on 3 + 30 = 33 m of soil: on 12 m piles
// their tips are at 13.5 m, in the sand, and nothing is marked; on 40 m
// piles at 41.5 m, below the last layer, the run names both caps, and each
// pass file marks both unusable in every slot, as the run alone marks them.
TEST(AnalysisRun, WithTheFrameThePileFilesOfAnUnusableCapAreMarked) {
  for (float length : {12.0f, 40.0f}) {
    SCOPED_TRACE(length);
    Job j;
    OpenPortalWithFootings(j);
    j.model.FoundationIterations = 2;
    j.model.PileTypes[1].Length = length;
    j.model.Foundations = {KMong{}};
    for (std::int32_t joint : {1, 3}) {
      KMong f = FourPileCap(20);
      f.Joint = joint;
      f.ColumnBlocks[1] = Block(0, 0, 0.3f, 0.3f, 0);
      Load(f, {0, 0, 20, 0, 0, 0});
      j.model.Foundations.push_back(f);
    }
    const bool outrun = !(3.0 + 30.0 > 1.5 + length);
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << progress.lines[3];
    ASSERT_EQ(notices.notices.size(), outrun ? 1u : 0u);
    if (outrun) {
      EXPECT_NE(notices.notices[0].find("Móng 2 (nút 3)"), std::string::npos) << notices.notices[0];
    }
    const std::string mark =
        "KHONG DUNG DUOC (ket qua phan tich khong dung duoc), truong hop tai: 1 2 3 4 5 6 7 8 9 10 11 12";
    for (int pass : {1, 2}) {
      std::string pile;
      ASSERT_TRUE(ReadFileText(PileIterationFilePath(j.model.ModelPath, pass), pile)) << pass;
      // The marks of both caps, or none.
      EXPECT_EQ(pile.find("KHONG DUNG DUOC"), outrun ? pile.find("Mong 1: " + mark) + 8 : std::string::npos)
          << pass << "\n" << pile;
      if (outrun) {
        EXPECT_NE(pile.find("Mong 2: " + mark), std::string::npos) << pass << "\n" << pile;
        EXPECT_EQ(pile.find("KHONG DUNG DUOC", pile.find("Mong 2: " + mark) + 9), std::string::npos)
            << pass << "\n" << pile;
      }
    }
  }
}

// The portal read from its SAP2000 file, run with the frame on two
// four-pile caps (piles at (+-0.6, +-0.6) from the cap centre), in m/T and
// cm/kG. By statics of the springs: in each slot the cap's springs carry V
// = sum F, Mx = sum F y and My' = sum F x, which a stiff cap shares among
// its four piles as V / 4 + Mx y / (4 x 0.6^2) + My' x / (4 x 0.6^2). The
// capacities are typed 1.5 times and 0.9 times the largest such force (and
// pull, where a pile pulls): every pile statics puts beyond them is named
// with its force, and none within them; the run's report lists every
// pile's forces with the capacities and marks those beyond.
TEST(AnalysisRun, WithTheFrameEveryPileIsWeighedAgainstItsCapacity) {
  for (const UnitSystem& u : {kMetresTonnes, kUnitSystems[2]})
    for (double share : {1.5, 0.9}) {
      SCOPED_TRACE(testing::Message() << u.Name << ", capacity " << share << " of the largest");
      Job j;
      OpenPortalWithFootings(j, u, u.Length == kLengthM ? "M" : "CM", u.Force == kForceT ? "TON" : "KGF");
      j.model.FoundationIterations = 1;
      PlaceFourPileCapsUnderThePortal(j, u);
      j.model.PileTypes[1].CapacityMethod = 5;  // typed
      j.model.PileTypes[1].CompressionCapacity = float(1e6 * u.Ff);
      j.model.PileTypes[1].UpliftCapacity = float(1e6 * u.Ff);
      {
        ScopedProgressRecorder progress;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << progress.lines[3];
      }
      // Statics of each cap's springs, in T, pile by pile: largest, smallest.
      std::map<std::pair<int, int>, std::pair<double, double>> statics;
      double pressed = 0, pulled = 0;
      for (int i : {1, 2}) {
        const KMong& f = j.f(i);
        for (int slot = 1; slot <= kFoundationSlots; ++slot) {
          double v = 0, mx = 0, my = 0;
          std::set<std::int32_t> seen;
          bool any = false;
          for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
            const KDKbien& row = f.BaseSprings[n];
            if (row.Kind != 1 || int(row.SpringForces.size()) <= slot || !seen.insert(row.Node).second) continue;
            any = true;
            const double force = row.SpringForces[slot][2] / u.Ff;
            v += force;
            mx += force * f.MeshY[row.GridY] / u.Lf;
            my += force * f.MeshX[row.GridX] / u.Lf;
          }
          if (!any) continue;
          for (int p = 1; p <= 4; ++p) {
            const double x = f.Piles[p].X / u.Lf, y = f.Piles[p].Y / u.Lf;
            const double force = v / 4 + mx * y / (4 * 0.36) + my * x / (4 * 0.36);
            auto [it, fresh] = statics.emplace(std::pair{i, p}, std::pair{force, force});
            if (!fresh) it->second = {std::max(it->second.first, force), std::min(it->second.second, force)};
            pressed = std::max(pressed, force);
            pulled = std::max(pulled, -force);
          }
        }
      }
      ASSERT_EQ(statics.size(), 8u);
      ASSERT_GT(pressed, 1);
      const double compression = share * pressed, uplift = pulled > 0.5 ? share * pulled : 1e6;
      j.model.PileTypes[1].CompressionCapacity = float(compression * u.Ff);
      j.model.PileTypes[1].UpliftCapacity = float(uplift * u.Ff);
      const RunRead run = RunAndRead(j, true);
      ASSERT_TRUE(run.completed) << run.stopped;
      ASSERT_FALSE(run.report.empty());
      const std::string &told = run.told, &report = run.report;
      for (int i : {1, 2}) {
        ASSERT_EQ(j.f(i).PileForceMax.size(), 5u) << i;
        ASSERT_EQ(j.f(i).PileForceMin.size(), 5u) << i;
      }
      int named = 0;
      for (const auto& [at, force] : statics) {
        const auto [i, p] = at;
        const double tolerance = 0.01 * pressed;
        EXPECT_NEAR(j.f(i).PileForceMax[p] / u.Ff, force.first, tolerance) << i << " " << p;
        EXPECT_NEAR(j.f(i).PileForceMin[p] / u.Ff, force.second, tolerance) << i << " " << p;
        const std::string name = "Móng " + std::to_string(i) + ", cọc " + std::to_string(p) + ": chịu ";
        const bool beyond = force.first > compression + tolerance || -force.second > uplift + tolerance;
        const bool within = force.first < compression - tolerance && -force.second < uplift - tolerance;
        if (beyond) {
          ++named;
          EXPECT_NE(told.find(name), std::string::npos) << i << " " << p << "\n" << told;
        }
        if (within) {
          EXPECT_EQ(told.find(name), std::string::npos) << i << " " << p << "\n" << told;
        }
        // The report's line of the pile, after its cap's heading.
        const std::size_t cap = report.find("Dai coc: " + std::to_string(i) + "\r\n");
        ASSERT_NE(cap, std::string::npos) << report;
        const std::string line = PadLeft(std::to_string(p), 5) + PadLeft(" " + FloatToField(3, j.f(i).PileForceMax[p]), 10);
        const std::size_t at_line = report.find("\r\n" + line, cap);
        ASSERT_NE(at_line, std::string::npos) << line << "\n" << report;
        const std::string whole = report.substr(at_line + 2, report.find("\r\n", at_line + 2) - at_line - 2);
        if (beyond) {
          EXPECT_NE(whole.find("VUOT SUC CHIU TAI"), std::string::npos) << whole;
        }
        if (within) {
          EXPECT_EQ(whole.find("VUOT SUC CHIU TAI"), std::string::npos) << whole;
        }
      }
      if (share < 1) {
        EXPECT_GT(named, 0);
      } else {
        EXPECT_EQ(told.find("vượt sức chịu tải"), std::string::npos) << told;
      }
    }
}

// A cap under a joint with no column (a wall's joint: the design gives
// it a column of 0 x 0) under 284.71 T: a block of no foot puts the load
// nowhere, so the piles would carry nothing while the run completes. The
// run refuses the cap and says why; given the wall's foot as its block
// (0.4 x 0.4 here) the four piles carry the load with the cap and fill,
// (284.71 + 2 x 2 x 1.5 x 2) / 4 = 74.18 T each.
TEST(AnalysisRun, ACapUnderAJointWithNoColumnIsRefusedNamingWhy) {
  for (float size : {0.0f, 0.4f}) {
    SCOPED_TRACE(size);
    Job j;
    KMong f = FourPileCap(70);
    f.ColumnBlocks[1] = Block(0, 0, size, size, 1);
    PlaceTypedCap(j, 1, 1000, 1000, f, {0, 0, 284.71f, 0, 0, 0});
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
    if (size == 0) {
      EXPECT_FALSE(out.Completed);
      EXPECT_NE(out.Fault.find("kích thước 0 x 0 (nút không có cột"), std::string::npos) << out.Fault;
      continue;
    }
    ASSERT_TRUE(out.Completed) << progress.lines[3];
    for (const auto& [pile, force] : PileForces(j.f(), 1)) EXPECT_NEAR(force, (284.71 + 12) / 4, 0.01 * 74.18) << pile;
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The soil run's report is built with the run settings of the analysis
// parameters dialog: settings given again (OK of the dialog with other
// texts) leave the report of the earlier settings on disk, which Foundation
// > the soil report must refuse until the run is made again; OK with the
// same texts changes nothing. The design of the cap is not built from them
// and stays current. The cap is the four-pile cap under FZ 100 T with its
// piles at +-0.5 m: by statics each carries (100 + W) / 4 whatever the mesh,
// so the run made again gives the fresh model's pile forces.
TEST(AnalysisRun, RunSettingsGivenAgainMakeTheSoilReportStaleUntilTheRunIsMadeAgain) {
  struct Case {
    const char* what;
    AnalysisParameterTexts texts;
    bool stale;
  };
  const Case cases[] = {
      {"same settings", {"3", "0.01000", "6", "6", "4"}, false},
      {"same settings typed 0,01", {"3", "0,01", "6", "6", "4"}, false},
      {"iterations 3 -> 5", {"5", "0.01", "6", "6", "4"}, true},
      {"tolerance 0,01 -> 0,02", {"3", "0,02", "6", "6", "4"}, true},
      {"mesh X 6 -> 8", {"3", "0.01", "8", "6", "4"}, true},
      {"mesh Z 4 -> 2", {"3", "0.01", "6", "6", "2"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Job j;
    Place(j);
    KMong f = FourPileCap(28);
    Load(f, {0, 0, 100, 0, 0, 0});
    j.model.Foundations = {KMong{}, f};
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    const std::vector<float> before = j.f().PileForceMax;
    ASSERT_FALSE(FoundationAnalysisReportToShow(j.model).empty());
    notices.notices.clear();

    // The dialog's OK.
    AnalysisParameters p = AnalysisParametersOf(j.model);
    ASSERT_EQ(ReadAnalysisParameters(c.texts, p), AnalysisParameterField::None);
    SetAnalysisParameters(j.model, p);

    EXPECT_EQ(IsStale(j.model, KeptResult::SoilAnalysis), c.stale);
    EXPECT_FALSE(IsStale(j.model, KeptResult::FoundationDesign));
    EXPECT_EQ(FoundationAnalysisReportToShow(j.model).empty(), c.stale);
    EXPECT_EQ(notices.notices, c.stale ? std::vector<std::string>{kSoilReportOlderText} : std::vector<std::string>{});
    if (!c.stale || c.texts.DivisionsX != "8") continue;

    notices.notices.clear();
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    EXPECT_FALSE(FoundationAnalysisReportToShow(j.model).empty()) << notices.notices.size();
    // Central load on four piles: the same share each, before and after.
    ASSERT_EQ(j.f().PileForceMax.size(), before.size());
    for (std::size_t p = 1; p < before.size(); ++p)
      EXPECT_NEAR(j.f().PileForceMax[p], before[p], 0.02 * std::fabs(before[p])) << p;
  }
}

}  // namespace
}  // namespace zeb
