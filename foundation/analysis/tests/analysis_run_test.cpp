// The whole soil-foundation analysis, end to end on our engine loaded from
// libsolverhost.so as the program loads it: foundations alone and with the
// frame, its texts, files and the failures it must not call a success.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/foundation_model_files.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/analysis/tests/engine_test_util.h"
#include "foundation/pile_cap.h"

namespace zeb {
namespace {

using namespace foundationtest;

// A pile in tension keeps its stiffness pass after pass, so the stiff cap's
// piles meet rigid statics, the pulled ones included: FZ 100 T with the
// 12 T of cap and fill on four piles at (+-0.6, +-0.6), MY about Y: each
// pile 112/4 +- MY x 0.6 / (4 x 0.6^2), for MY 80, 100, 120: 28 +- 33.33,
// 41.67, 50 T; the pulled piles -5.33, -13.67, -22 T.
TEST(AnalysisRun, PilesInTensionStayInTheModelAndMeetStatics) {
  for (float my : {80.0f, 100.0f, 120.0f}) {
    SCOPED_TRACE(my);
    Job j;
    PlaceTypedCap(j, 3, 100, 10, FourPileCap(28), {0, 0, 100, 0, my, 0});
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    const double arm = my * 0.6 / (4 * 0.6 * 0.6);
    const std::map<int, double> forces = PileForces(j.f(), 1);
    ASSERT_EQ(forces.size(), 4u);
    double largest = -1e9, smallest = 1e9;
    for (const auto& [pile, force] : forces) largest = std::max(largest, force), smallest = std::min(smallest, force);
    EXPECT_NEAR(largest, 28 + arm, 0.005 * (28 + arm));
    EXPECT_NEAR(smallest, 28 - arm, 0.005 * (28 + arm));
    // The pulls are kept and weighed against the uplift capacity, typed at
    // 10 T: only MY 100 and 120 (13.67 and 22 T) pull beyond it.
    const KMong& cap = j.f();
    ASSERT_EQ(cap.PileForceMin.size(), 5u);
    EXPECT_NEAR(*std::min_element(cap.PileForceMin.begin() + 1, cap.PileForceMin.end()), 28 - arm, 0.005 * (28 + arm));
    const bool beyond = arm - 28 > 10;
    EXPECT_EQ(!PilesBeyondCapacity(j.model, 1).empty(), beyond);
    EXPECT_EQ(notices.notices.size(), beyond ? 1u : 0u);
    if (beyond) {
      EXPECT_NE(notices.notices[0].find("sức chịu nhổ 10.00"), std::string::npos) << notices.notices[0];
    }
    std::string report;
    ASSERT_TRUE(ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), report));
    EXPECT_NE(report.find("suc chiu nho (T)"), std::string::npos);
  }
}

// A pile type that gives no uplift capacity holds no pull, as the cap
// design takes it: FZ 100 T with the 12 T of cap and fill, MY 80 T.m on the
// four piles at +-0.6 m pulls two of them 28 - 80 x 0.6 / (4 x 0.36) =
// -5.33 T, which is told against the uplift capacity of 0; MY 20 pulls none
// (28 - 8.33 = 19.67 T) and nothing is told.
TEST(AnalysisRun, APulledPileOfATypeWithoutUpliftCapacityIsTold) {
  for (float my : {80.0f, 20.0f}) {
    SCOPED_TRACE(my);
    const double smallest = 28 - my * 0.6 / (4 * 0.36);
    Job j;
    PlaceTypedCap(j, 2, 100, 0, FourPileCap(28), {0, 0, 100, 0, my, 0});
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    const KMong& cap = j.f();
    ASSERT_EQ(cap.PileForceMin.size(), 5u);
    // Within 0.5 % of the largest pile's 28 + 33.33 T, as the stiff but
    // not rigid cap gives it.
    EXPECT_NEAR(*std::min_element(cap.PileForceMin.begin() + 1, cap.PileForceMin.end()), smallest,
                0.005 * (56 - smallest));
    if (smallest < 0) {
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_NE(notices.notices[0].find("sức chịu nhổ 0.00"), std::string::npos) << notices.notices[0];
    } else {
      EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    }
  }
}

// Each pile bears on the cap as one axial spring at its head's centre, so a
// stiff cap shares its load by point-pile statics pass after pass, a pulled
// pile included, whose settlement shows it rising. Four piles at (+-0.6,
// +-0.6) under FZ 100 T with the 12 T of cap and fill and MY 80 T.m: 112 / 4
// +- 80 x 0.6 / (4 x 0.36) = 61.33 / -5.33 T. Two piles at x = +-0.75 under
// FZ 100 T with 2.4 x 0.8 x 1.5 x 2 = 5.76 T and MY 150 T.m: 105.76 / 2 +-
// 150 / 1.5 = 152.88 / -47.12 T. On the springs the run gave, a rigid cap
// moves w0 + tx y - ty x and each pile carries k (w0 + tx y - ty x), the
// three unknowns from the sums of forces and moments (RigidCapPileForces).
TEST(AnalysisRun, EachPileBearsAsAPointSpringAndTheCapMeetsStatics) {
  const struct {
    const char* name;
    bool four;
    double my, v, pressed, pulled;
  } caps[] = {{"four piles", true, 80, 100 + 2 * 2 * 1.5 * 2, 112.0 / 4 + 80 * 0.6 / (4 * 0.36),
               112.0 / 4 - 80 * 0.6 / (4 * 0.36)},
              {"two piles", false, 150, 100 + 2.4 * 0.8 * 1.5 * 2, 105.76 / 2 + 150 / 1.5, 105.76 / 2 - 150 / 1.5}};
  for (const auto& c : caps)
    for (int passes : {1, 3, 5}) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << passes << " passes");
      EXPECT_NEAR(c.pressed + c.pulled, 2 * c.v / (c.four ? 4 : 2), 1e-9);
      Job j;
      PlaceTypedCap(j, passes, 200, 60, c.four ? FourPileCap(28) : TwoPileCap(0, 0), {0, 0, 100, 0, float(c.my), 0});
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
      const std::map<int, double> forces = PileForces(j.f(), 1);
      ASSERT_EQ(forces.size(), c.four ? 4u : 2u);
      const std::map<int, double> rigid = RigidCapPileForces(j.f(), kMetresTonnes, c.v, 0, c.my);
      for (const auto& [pile, force] : forces) {
        SCOPED_TRACE(pile);
        const bool pressed = rigid.at(pile) > 0;
        EXPECT_NEAR(force, pressed ? c.pressed : c.pulled, 0.005 * c.pressed);
        EXPECT_NEAR(force, rigid.at(pile), 0.005 * c.pressed);
      }
      // The pulled pile's settlement is upward (below 0), the pressed one's
      // downward, once the soil has given them one.
      if (passes > 1)
        for (std::size_t n = 1; n <= j.f().BaseSpringCount(); ++n) {
          const KDKbien& row = j.f().BaseSprings[n];
          if (row.PileNo == 0) continue;
          if (rigid.at(row.PileNo) > 0) {
            EXPECT_GT(row.GoverningSettlement, 0) << row.Node;
          } else {
            EXPECT_LT(row.GoverningSettlement, 0) << row.Node;
          }
        }
    }
}

TEST(AnalysisRun, WithoutFoundationsNothingHappens) {
  Job j;
  Place(j);
  ScopedProgressRecorder progress;
  int calls = 0;
  const FoundationAnalysisOutcome out =
      RunFoundationAnalysis(j.model, false, [&](const fs::path&) { return ++calls, EngineCall{}; });
  EXPECT_FALSE(out.Started);
  EXPECT_EQ(progress.begun, 0);
  EXPECT_EQ(calls, 0);
}

TEST(AnalysisRun, NoQualifyingFoundationIsSaidSoWithoutAnEngineCall) {
  for (bool frame : {false, true}) {
    Job j;
    Place(j);
    KMong none = FourPileCap(10);
    none.Piles.resize(1);  // a pile cap without piles
    KMong flat = Pad(0, 0, 1);  // a pad footing without a length
    j.model.Foundations = {KMong{}, none, flat};
    ScopedProgressRecorder progress;
    int calls = 0;
    const FoundationAnalysisOutcome out =
        RunFoundationAnalysis(j.model, frame, [&](const fs::path&) { return ++calls, EngineCall{}; }, Tables());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(out.Completed);
    EXPECT_EQ(progress.lines[1], "Không có móng cọc hay móng đơn nào đủ số liệu để phân tích.");
    EXPECT_EQ(progress.finished, 1);
    EXPECT_EQ(progress.position, 0);  // skipped foundations do not move the bar
  }
}

// The soil under a footing cannot pull. A 2 x 2 m footing, 1.5 m deep,
// weighs with its fill 2 x 2 x 1.5 x 2 = 12 T: pulled up by 40 T it lifts
// (12 - 40 < 0); with 5 T down and MY 30 T.m its resultant lies
// 30 / (5 + 12) = 1.76 m from the centre, beyond the half width 1 m, and it
// overturns. Either is told, naming the footing; 80 T down with MY 20
// (e = 20 / 92 = 0.22 m, inside the middle third 0.33 m) presses
// everywhere and nothing is told.
TEST(AnalysisRun, AFootingThatLiftsOrOverturnsIsTold) {
  const struct {
    float fz, my;
    bool lifts;
  } cases[] = {{-40, 0, true}, {5, 30, true}, {5, -30, true}, {80, 20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "FZ " << c.fz << " MY " << c.my);
    const double weight = 2.0 * 2.0 * 1.5 * 2.0;
    EXPECT_EQ(c.fz + weight <= 0 || std::fabs(c.my) / (c.fz + weight) > 1.0, c.lifts);
    Job j;
    Place(j);
    j.model.FoundationIterations = 3;
    KMong f = Pad(2, 2, 0.6f);
    f.SubgradeModulus = 100;
    Load(f, {0, 0, c.fz, 0, c.my, 0});
    j.model.Foundations = {KMong{}, f};
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    RunFoundationAnalysis(j.model, false, Engine, Tables());
    if (c.lifts) {
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_NE(notices.notices[0].find("Móng 1"), std::string::npos) << notices.notices[0];
      EXPECT_NE(notices.notices[0].find("đất nền không chịu kéo"), std::string::npos) << notices.notices[0];
    } else {
      EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    }
  }
}

TEST(AnalysisRun, PadFootingAloneEndToEnd) {
  Job j;
  Place(j);
  j.model.FoundationIterations = 3;
  KMong f = Pad(2, 2, 0.6f);
  f.SubgradeModulus = 100;
  Load(f, {0.5f, 0.3f, 80, 1, 2, 0});
  j.model.Foundations = {KMong{}, f};
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
  EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
  ASSERT_TRUE(out.Completed);
  EXPECT_GE(out.EngineRunCount, 2);
  // Three passes leave this footing's springs still moving by far more than
  // the tolerance of 1 %: the run does not call that done.
  if (out.Unsettled.empty()) {
    EXPECT_EQ(progress.lines[1], kDone);
    EXPECT_EQ(progress.lines[2], "- Tổng số móng phân tích: 1");
    EXPECT_EQ(progress.lines[3], "- Tổng số lần lặp : " + std::to_string(out.EngineRunCount) + " Sai số:0.01000");
  } else {
    EXPECT_GT(out.UnsettledChange, 0.01);
    EXPECT_EQ(progress.lines[1], "Chưa hội tụ: lò xo chưa ổn định sau số lần lặp cho phép");
    EXPECT_EQ(progress.lines[2], "- Móng chưa hội tụ sau 3 lần lặp: 1 (nút 7)");
    EXPECT_EQ(progress.lines[3], "- Độ cứng lò xo ở lần lặp cuối còn thay đổi " +
                                     FloatToField(2, 100 * out.UnsettledChange) + "% (sai số cho phép 1.00%)");
  }
  EXPECT_EQ(progress.position, 100);
  EXPECT_EQ(progress.finished, 1);
  // The run's steps in their order.
  const auto& h = progress.history;
  const auto at = [&h](const std::string& t) { return std::find(h.begin(), h.end(), t) - h.begin(); };
  EXPECT_LT(at("Đang phân tích móng 1/1"), at("Phát sinh lưới X. "));
  EXPECT_LT(at("Hoàn thành tạo sơ đồ. "), at("Lần lặp thứ 1/3"));
  EXPECT_LT(at("Lần lặp thứ 1/3"), at("Lần lặp thứ 2/3"));
  EXPECT_LT(at("Tính toán nội lực theo PTHH - Xin vui lòng chờ."), at("Đọc vàa phân tích ứng suất,nội lực móng."));

  // Equilibrium in every slot: FZ + the cap with its backfill, 2 x 2 x
  // 1.5 x 2 = 12 T.
  for (int s = 1; s <= kFoundationSlots; ++s) EXPECT_NEAR(SpringSum(j.f(), s), 92, 1e-3) << s;
  for (int pass = 1; pass <= out.EngineRunCount; ++pass)
    EXPECT_TRUE(fs::exists(PileIterationFilePath(j.model.ModelPath, pass))) << pass;
  EXPECT_FALSE(fs::exists(PileIterationFilePath(j.model.ModelPath, out.EngineRunCount + 1)));
  const std::vector<std::string> report = FileLines(j.dir.path() / "NHA.nlm");
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report[0], "Dai coc: 1");
  EXPECT_EQ(report.back(), "5. He giang: vi tri (m), M (T.m)");
  EXPECT_EQ(j.f().CombinedAnalysisDone, 1);
  // The footing bends with its bottom in tension: positive moments.
  EXPECT_GT(j.f().MomentsX[1][j.f().SectionCountX() / 2 + 1], 0);
}

TEST(AnalysisRun, RigidPadFootingSpringsFollowTheLinearBasePressure) {
  // No soil: the settlement is 0, so the springs are the subgrade modulus
  // alone, k times each node's tributary area; a thick, stiff footing on
  // soft springs stays plane and the spring pressures lie on the line
  // (N + W) / A + M x / I of the base pressure without its 1.15.
  Job j;
  Place(j);
  j.model.FoundationIterations = 1;
  KMong f = Pad(2, 2, 1);
  f.BoreholeIndex = 0;
  f.SubgradeModulus = 200;
  Load(f, {0, 0, 80, 0, 10, 0});
  j.model.Foundations = {KMong{}, f};
  ScopedProgressRecorder progress;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
  ASSERT_TRUE(out.Completed);
  const KMong& g = j.f();
  for (std::size_t n = 1; n <= g.BaseSpringCount(); ++n) {
    const KDKbien& row = g.BaseSprings[n];
    const double x = g.MeshX[row.GridX], y = g.MeshY[row.GridY];
    const double area = TributaryLength(g.MeshX, row.GridX) * TributaryLength(g.MeshY, row.GridY);
    const double p = row.SpringForces[1][2] / area;
    const double want = BasePressureAt(g, 1, 2, 2, 1, 12, x, y, 1);
    // The mesh's tributary areas take the x^2 sum by trapezoids: the slope
    // comes out a few per cent flatter than the line's.
    EXPECT_NEAR(p, want, 0.04 * want) << x << " " << y;
  }
}

TEST(AnalysisRun, FourPileCapWithATieBeamIteratesAndStaysInEquilibrium) {
  Job j;
  Model tied = TieBeamModel(0, 0, {{5, 0}});
  j.model.Nodes = tied.Nodes;
  Place(j);
  j.model.Elements = tied.Elements;
  j.model.TieBeams = tied.TieBeams;
  // Its far end held in plan only, so that every vertical load reaches a
  // spring.
  j.model.TieBeams[1].EndConditions.Dof = {1, 1, 0, 0, 0, 0};
  j.model.Elements[1].ConcreteGrade = 4;
  KMong f = FourPileCap(25);
  Load(f, {1, 0.5f, 100, 3, 4, 0});
  j.model.Foundations = {KMong{}, f};
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
  // The soil under the tie beam takes a little of the load off the piles,
  // which the run states; no end is held.
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("nền dưới giằng chịu"), std::string::npos) << notices.notices[0];
  EXPECT_EQ(notices.notices[0].find("đầu giằng"), std::string::npos) << notices.notices[0];
  ASSERT_TRUE(out.Completed) << progress.lines[3];
  EXPECT_EQ(j.f().TieBeamModelCount(), 1u);
  // 100 T + 2 x 2 x 1.5 x 2 = 12 T, on the piles, the soil and the tie beam.
  for (int s = 1; s <= kFoundationSlots; ++s) EXPECT_NEAR(SpringSum(j.f(), s), 112, 1e-3) << s;
  // Pile springs (each pile's over its head) moved off their first value
  // 25 / 0.01 = 2500.
  const std::map<int, double> piles = PileStiffnesses(j.f());
  EXPECT_EQ(piles.size(), 4u);
  for (const auto& [pile, k] : piles) EXPECT_GT(std::fabs(k - 2500), 1) << pile;
  const std::vector<std::string> report = FileLines(j.dir.path() / "NHA.nlm");
  EXPECT_NE(std::find(report.begin(), report.end(), "Giang mong: 1"), report.end());
}

// The symmetric four-pile cap under a centred 100 T, analysed; the run's
// message when it does not complete.
::testing::AssertionResult AnalyseCentredCap(Job& j) {
  Place(j);
  KMong f = FourPileCap(25);
  Load(f, {0, 0, 100, 0, 0, 0});
  j.model.Foundations = {KMong{}, f};
  ScopedProgressRecorder progress;
  if (RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << progress.lines[3];
}

TEST(AnalysisRun, CentredLoadOnASymmetricCapGivesSymmetricSprings) {
  Job j;
  ASSERT_TRUE(AnalyseCentredCap(j));
  const std::map<int, double> piles = PileStiffnesses(j.f());
  ASSERT_EQ(piles.size(), 4u);
  for (const auto& [pile, k] : piles) EXPECT_NEAR(k, piles.begin()->second, 1e-4 * k) << pile;
  for (int s = 1; s <= kFoundationSlots; ++s) EXPECT_NEAR(SpringSum(j.f(), s), 112, 1e-3) << s;
}

TEST(AnalysisRun, SectionMomentsOfASymmetricFourPileCapFollowItsStatics) {
  Job j;
  ASSERT_TRUE(AnalyseCentredCap(j));
  const KMong& cap = j.f();
  // The cap as a beam across the pile lines: 100 T enters at the block's
  // foot (x within ±0.2), 12 T of cap and fill press its top uniformly
  // (3 T/m2), and all leave through four equal piles, 112/4 = 28 T each, at
  // x = ±0.6. At the block face x = 0.2 the two piles beyond it give
  // 2·28·(0.6 − 0.2) = 22.4 T·m less the weight beyond, 3 x 2 x 0.8 = 4.8 T
  // at 0.4: M = 22.4 − 1.92 = 20.48 T·m, bottom in tension; nothing lies
  // beyond a free edge x = ±1, so M = 0 there.
  const double face = 20.48;
  for (const auto& [sections, moments] : {std::pair{&cap.SectionsX, &cap.MomentsX}, {&cap.SectionsY, &cap.MomentsY}}) {
    const std::size_t n = sections->size() - 1;
    ASSERT_GE(n, 5u);
    ASSERT_EQ((*moments)[1].size(), n + 1);
    for (std::size_t s = 1; s <= n; ++s) {
      const double x = (*sections)[s], m = (*moments)[1][s];
      SCOPED_TRACE("section at " + std::to_string(x) + ": " + std::to_string(m));
      // A symmetric cap under a centred load: the mirrored section's moment.
      EXPECT_NEAR(std::fabs(double((*sections)[n + 1 - s])), std::fabs(x), 1e-4);
      EXPECT_NEAR(m, (*moments)[1][n + 1 - s], 0.02 * face);
      if (std::fabs(std::fabs(x) - 1) < 1e-4) {
        EXPECT_NEAR(m, 0, 0.05 * face);
      }
      if (std::fabs(std::fabs(x) - 0.2) < 1e-4) {
        EXPECT_NEAR(m, face, 0.02 * face);
      }
      // Every section bends the cap one way only: no pile line hogs.
      EXPECT_GT(m, -0.05 * face);
    }
  }
}

TEST(AnalysisRun, PileReactionsAtTheHeadCentresBendThePileLinesByStatics) {
  Job j;
  ASSERT_TRUE(AnalyseCentredCap(j));
  const KMong& cap = j.f();
  // Each 0.3 m pile's 28 T enters at its axis x = 0.6 (and likewise along
  // Y); the cap's 12 T press its top, 3 T/m2 over 2 m, 6 T/m along X. The
  // section on a pile line has the piles on it, with no lever, and 6 x
  // 0.4^2 / 2 = 0.48 of weight beyond it: M = -0.48 T.m. At the head's
  // inner edge x = 0.45 the whole of both piles is beyond: 2 x 28 x 0.15 =
  // 8.4, less 6 x 0.55^2 / 2 = 0.9075: 7.4925 T.m. Through the
  // column's axis the half beyond holds two piles, half of the 100 T that
  // the column brings down over its 0.4 m foot, at 0.1 m, and 6 T of
  // weight at 0.5 m: 56 x 0.6 - 50 x 0.1 - 6 x 0.5 = 25.6 T.m.
  for (const auto& [sections, moments] : {std::pair{&cap.SectionsX, &cap.MomentsX}, {&cap.SectionsY, &cap.MomentsY}}) {
    for (double side : {-1.0, 1.0}) {
      EXPECT_NEAR(MomentAt(*sections, *moments, 0.6 * side), -6 * 0.4 * 0.4 / 2, 0.02 * 7.4925);
      EXPECT_NEAR(MomentAt(*sections, *moments, 0.45 * side), 7.4925, 0.02 * 7.4925);
    }
    EXPECT_NEAR(MomentAt(*sections, *moments, 0), 25.6, 0.02 * 25.6);
  }
  // The pile's springs lie within its head and nowhere else.
  for (std::size_t n = 1; n <= cap.BaseSpringCount(); ++n) {
    const KDKbien& row = cap.BaseSprings[n];
    const double x = cap.MeshX[row.GridX], y = cap.MeshY[row.GridY];
    const bool head = std::fabs(std::fabs(x) - 0.6) <= 0.15 + 1e-4 && std::fabs(std::fabs(y) - 0.6) <= 0.15 + 1e-4;
    EXPECT_EQ(row.PileNo != 0, head) << x << " " << y;
  }
}

TEST(AnalysisRun, TwoPileCapWithAnOffCentreColumnMeetsItsStaticsAtTheColumnFaces) {
  // 2.4 x 0.8 x 1 cap, piles at x = ±0.75, the column 0.15 towards +X.
  // The load that reaches the piles: 100 T at x = 0.15 and the cap and
  // fill, 2.4 x 0.8 x 1.5 x 2 = 5.76 T, at the cap's centre (3 T/m2 on its
  // top). Two piles on one line take them by the lever rule:
  //   R+ = (100 x 0.9 + 5.76 x 0.75) / 1.5 = 62.88 T,  R- = 105.76 - 62.88 = 42.88 T.
  // Column faces x = 0.15 ± 0.2, with the weight beyond them (3 x 0.8 =
  // 2.4 T/m over the length l beyond, 2.4 l^2 / 2):
  //   x = 0.35:  M = 62.88 x 0.40 - 2.4 x 0.85^2 / 2 = 25.152 - 0.867 = 24.285 T.m
  //   x = -0.05: M = 42.88 x 0.70 - 2.4 x 1.15^2 / 2 = 30.016 - 1.587 = 28.429 T.m
  // The free ends x = ±1.2 carry nothing; across the cap the heads (y
  // within ±0.15) lie inside the column faces y = ±0.2, so beyond them is
  // only the weight, 3 x 2.4 x 0.2^2 / 2 = 0.144 hogging: M = -0.144. On
  // the pile line y = 0 the piles bear with no lever; the half y > 0 holds
  // half of the column's foot, 50 down at 0.1 m, and half the weight, 2.88
  // at 0.2: M = -5 - 0.576 = -5.576 T.m.
  Job j;
  Place(j);
  j.model.FoundationIterations = 1;
  j.model.Foundations = {KMong{}, TwoPileCap(0.15f, 0)};
  ScopedProgressRecorder progress;
  ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
  const KMong& cap = j.f();
  EXPECT_NEAR(SpringSum(cap, 1), 105.76, 1e-3);
  EXPECT_NEAR(MomentAt(cap.SectionsX, cap.MomentsX, 0.35), 24.285, 0.02 * 24.285);
  EXPECT_NEAR(MomentAt(cap.SectionsX, cap.MomentsX, -0.05), 28.429, 0.02 * 28.429);
  EXPECT_NEAR(MomentAt(cap.SectionsX, cap.MomentsX, 1.2), 0, 1e-3);
  EXPECT_NEAR(MomentAt(cap.SectionsX, cap.MomentsX, -1.2), 0, 1e-3);
  for (double y : {-0.2, 0.2}) EXPECT_NEAR(MomentAt(cap.SectionsY, cap.MomentsY, y), -0.144, 1e-3);
  EXPECT_NEAR(MomentAt(cap.SectionsY, cap.MomentsY, 0), -50 * 0.1 - 2.88 * 0.2, 0.02 * 5.576);
  // The base: the larger pile's 62.88 T over its 0.3 x 0.3 head is 698.7
  // T/m2 of compression, the other's 42.88 T 476.4; the cap beyond the
  // heads stands on no soil (0). The springs lie on y = 0's heads
  // symmetrically: no moment about X.
  EXPECT_NEAR(cap.BaseLevels[1], 0, 1e-6);
  EXPECT_NEAR(cap.PileHeadStressMin[1], -62.88 / 0.09, 0.02 * 698.7);
  EXPECT_NEAR(cap.PileHeadStressMax[1], -42.88 / 0.09, 0.02 * 476.4);
  EXPECT_NEAR(cap.BaseStressMin[1], 0, 1e-3);
  EXPECT_NEAR(cap.BaseStressMax[1], 0, 1e-3);
  EXPECT_NEAR(cap.BaseMoments[1][1], 0, 1e-2);
}

TEST(AnalysisRun, BaseStressesAndMomentCarryTheCapsLoad) {
  // The four-pile cap of 2 x 2 x 1 with its column 0.15 towards +Y: 100 T
  // at y = 0.15 and the 12 T of cap and fill at its centre. About the X
  // axis the base springs must give back 100 x 0.15 = 15 T.m whatever the
  // stiffnesses (the weight taken at the column gave 112 x 0.15 = 16.8).
  // A stiff cap shares it as 112/4 ± 15 x 0.6 / (4 x 0.36) = 28 ± 6.25 T:
  // the +Y piles take 34.25 T, 34.25 / 0.09 = 380.6 T/m2 under their
  // heads, the -Y piles 21.75 T, 241.7 T/m2; no soil under the cap.
  Job j;
  Place(j);
  j.model.FoundationIterations = 1;
  KMong f = FourPileCap(28);
  f.ColumnOffsetY = 0.15f;
  f.ColumnBlocks[1] = Block(0, 0.15f, 0.4f, 0.4f, 1);
  Load(f, {0, 0, 100, 0, 0, 0});
  j.model.Foundations = {KMong{}, f};
  ScopedProgressRecorder progress;
  ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
  const KMong& cap = j.f();
  EXPECT_NEAR(cap.BaseMoments[1][1], 15, 1e-2);
  EXPECT_NEAR(cap.PileHeadStressMin[1], -34.25 / 0.09, 0.02 * 380.6);
  EXPECT_NEAR(cap.PileHeadStressMax[1], -21.75 / 0.09, 0.02 * 241.7);
  EXPECT_NEAR(cap.BaseStressMin[1], 0, 1e-3);
  EXPECT_NEAR(cap.BaseStressMax[1], 0, 1e-3);
  // The report reads them at the cap's bottom.
  const std::vector<std::string> report = FileLines(j.dir.path() / "NHA.nlm");
  const auto base = std::find(report.begin(), report.end(), "3. Mo men day mong: z (m), M (T.m)");
  ASSERT_NE(base, report.end());
  ASSERT_LT(base + 2, report.end());
  EXPECT_EQ(base[2].substr(0, 10), "     0.000");
}

TEST(AnalysisRun, FailuresEndWithTheUnfinishedTexts) {
  struct Case {
    const char* what;
    bool first_fails_only;  // the engine fails on its first call only
    const char* library;    // nullptr: ours
    std::uint8_t grade;
    std::vector<std::string> notices;
    const char* cause;      // the window's third line
  } cases[] = {
      // What failed is named where it is known.
      {"missing library", false, "/nonexistent/libsolverhost.so", 3, {},
       "Không nạp được thư viện phân tích /nonexistent/libsolverhost.so"},
      {"first foundation failed, the last succeeded", true, nullptr, 3, {},
       "- Có lỗi khiu phân tích nội lực.Kiểm trâ lại..."},
      // The notice has said why.
      {"broken model: no concrete", false, nullptr, 0,
       {"Móng tại nút 7 chưa có mác bê tông: vật liệu BTDAI của đài móng không xác định được, chưa lập được sơ đồ tính."},
       "- Có lỗi khiu phân tích nội lực.Kiểm trâ lại..."},
  };
  for (const Case& c : cases) {
    Job j;
    Place(j);
    KMong a = FourPileCap(25);
    a.ConcreteGrade = c.grade;
    Load(a, {0, 0, 100, 0, 0, 0});
    KMong b = a;
    b.ConcreteGrade = 3;
    j.model.Foundations = {KMong{}, a, b};
    int calls = 0;
    auto engine = [&](const fs::path& model) {
      ++calls;
      if (c.first_fails_only && calls == 1) return EngineCall{true, false, ""};
      return CallEngineLibrary(c.library ? c.library : ZEB_SOLVERHOST_LIBRARY, model);
    };
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, engine, Tables());
    EXPECT_FALSE(out.Completed) << c.what;
    EXPECT_EQ(progress.lines[1], kNotDone) << c.what;
    EXPECT_EQ(progress.lines[2], c.library ? "- Móng có lỗi: 1 (nút 7), 2 (nút 7)" : "- Móng có lỗi: 1 (nút 7)")
        << c.what;
    EXPECT_EQ(progress.lines[3], c.cause) << c.what;
    EXPECT_NE(std::find(progress.history.begin(), progress.history.end(), "Có lối khi phân tích nội lực."),
              progress.history.end())
        << c.what;
    EXPECT_EQ(notices.notices.size(), c.notices.size()) << c.what;
    if (c.library) {
      EXPECT_EQ(out.EngineRunCount, 0) << c.what;
    }
  }
}

TEST(AnalysisRun, AFailedAnalysisNamesItsCause) {
  // Before the design the piles carry no force, so every pile spring is
  // force / settlement = 0. A two-pile cap on no soil whose piles have no
  // head (no pile type: a point spring each) turns freely about its pile
  // line, a singular model that the engine may still solve into nonsense.
  // Neither reaches the engine, and the run says why. An engine that fails
  // has its log's first fault shown.
  struct Case {
    const char* what;
    KMong cap;
    bool engineCalled;
    const char* cause;  // empty: the engine's first fault
  } cases[] = {
      {"before the design", FourPileCap(0), false,
       "Cọc chưa có lực nên lò xo cọc bằng 0: cần tính toán thiết kế móng trước khi phân tích đồng thời."},
      {"two point piles, no soil", TwoPileCap(0, 0.1f), false,
       "Đài chỉ tựa trên các lò xo nằm trên một đường thẳng (hệ số nền bằng 0): đài xoay quanh đường đó, không phân "
       "tích được."},
      {"the engine fails", FourPileCap(25), true, ""},
  };
  cases[0].cap.SubgradeModulus = 0;
  Load(cases[0].cap, {0, 0, 100, 0, 0, 0});
  cases[1].cap.PileTypeIndex = 0;
  Load(cases[2].cap, {0, 0, 100, 0, 0, 0});
  for (const Case& c : cases) {
    Job j;
    Place(j);
    j.model.Foundations = {KMong{}, c.cap};
    int calls = 0;
    auto engine = [&](const fs::path& model) {
      ++calls;
      // A model the engine refuses: a solid of a material it does not hold.
      if (!*c.cause) {
        std::string text;
        ReadFileText(model, text);
        WriteFileReplacing(model, text.replace(text.find("MAT=BTDAI"), 9, "MAT=BTXYZ"));
      }
      return Engine(model);
    };
    ScopedProgressRecorder progress;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, engine, Tables());
    EXPECT_FALSE(out.Completed) << c.what;
    EXPECT_EQ(calls > 0, c.engineCalled) << c.what;
    EXPECT_EQ(progress.lines[1], kNotDone) << c.what;
    EXPECT_EQ(progress.lines[2], "- Móng có lỗi: 1 (nút 7)") << c.what;
    const std::string cause = *c.cause ? std::string(c.cause) : FirstEngineLogFault(FoundationModelPath(j.model));
    EXPECT_EQ(progress.lines[3], cause) << c.what;
    EXPECT_EQ(out.Fault, cause) << c.what;
    if (!*c.cause) {
      EXPECT_NE(cause.find("BTXYZ"), std::string::npos) << cause;
    }
  }
}

TEST(AnalysisRun, TwoPilesOnNoSoilStandOnTheirHeads) {
  // The same two piles with their 0.3 m heads hold the cap about its pile
  // line: the analysis completes and the piles carry the load.
  Job j;
  Place(j);
  j.model.FoundationIterations = 2;
  j.model.Foundations = {KMong{}, TwoPileCap(0, 0)};
  ScopedProgressRecorder progress;
  ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
  // 100 T + 5.76 T of cap and fill.
  EXPECT_NEAR(SpringSum(j.f(), 1), 105.76, 1e-3);
}

// The four-pile cap of 2 x 2 x 1, 1.5 deep, pushed sideways: the support
// at +0.0 holds the column with FX = 20 T, so the column pushes the cap 20
// T towards -X 1.5 m above its bottom (at the top, 1.0, and by the couple
// 20 x 0.5 = 10 T.m of the rise from the top to the support), and the
// restraint under the column holds it at the cap's bottom: the couple 20 x
// 1.5 m presses the -X piles. Piles equal, cap stiff:
//   R = 112 / 4 -+ 20 x 1.5 x 0.6 / (4 x 0.36) = 28 -+ 12.5: 40.5 at x =
//   -0.6, 15.5 at x = +0.6 (36.3333 and 19.6667 with the push at the top).
// The 12 T of cap and fill press its top uniformly, 3 T/m2. Beyond the
// column's face x = +0.2 lie the two +X piles, 0.4 beyond it, and 0.8 x 2
// of the cap's weight, 4.8 T at 0.4: M = 2 x 15.5 x 0.4 - 4.8 x 0.4 =
// 12.4 - 1.92 = 10.48 T.m (13.8133 before); at the face x = -0.2, 2 x
// 40.5 x 0.4 - 1.92 = 30.48 (27.1467 before). Along the axis x = 0, with
// the foot's lines at -0.2, 0, 0.2 (a quarter, a half and a quarter of the
// foot): the half x > 0 holds the +X piles, 2 x 15.5 x 0.6 = 18.6, the
// column's foot line at 0.2 with a quarter of its 100 T less the rise's
// couple there, 25 - 10 x 0.25 x 0.2 / (0.5 x 0.2^2) = 0 (nothing at 0.2),
// a quarter of its push (5 T towards -X at the top, 0.5 above mid-depth:
// +2.5), and 6 T of weight at 0.5 (-3): 18.1 T.m, as before (23.6 - 5 +
// 2.5 - 3). Free edges 0.
TEST(AnalysisRun, AFourPileCapPushedSidewaysMeetsItsStatics) {
  Job j;
  Place(j);
  j.model.FoundationIterations = 1;
  KMong f = FourPileCap(28);
  Load(f, {20, 0, 100, 0, 0, 0});
  j.model.Foundations = {KMong{}, f};
  ScopedProgressRecorder progress;
  ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
  const KMong& cap = j.f();
  for (float line : cap.MeshX) EXPECT_FALSE(line > 0.0001f && line < 0.1999f) << line;  // the foot's lines
  const std::vector<double> piles = PileForces(cap);
  for (std::size_t p = 1; p <= 4; ++p) EXPECT_NEAR(piles[p], cap.Piles[p].X < 0 ? 40.5 : 15.5, 0.02 * 28) << p;
  EXPECT_NEAR(MomentAt(cap.SectionsX, cap.MomentsX, 0.2), 10.48, 0.02 * 10.48);
  EXPECT_NEAR(MomentAt(cap.SectionsX, cap.MomentsX, -0.2), 30.48, 0.02 * 30.48);
  EXPECT_NEAR(MomentAt(cap.SectionsX, cap.MomentsX, 0), 18.1, 0.02 * 18.1);
  for (double edge : {-1.0, 1.0}) {
    EXPECT_NEAR(MomentAt(cap.SectionsX, cap.MomentsX, edge), 0, 1e-3);
    EXPECT_NEAR(MomentAt(cap.SectionsY, cap.MomentsY, edge), 0, 1e-3);
  }
}

// Caps on four piles (+-0.6, +-0.6) and on two (+-0.75 on y = 0) pushed
// sideways both ways along both axes, their columns centred and off the
// centre: the piles take the reactions of a rigid cap (equal springs, a
// cap 1 m high, 1.5 m deep, the push acting at the support at +0.0, 1.5 m
// above the cap's bottom; at its top, 1 m, before), and each column face's moment is that of the part of the
// cap beyond it, which holds piles and the cap's weight (3 T/m2 on the
// top) only: M = Sum R |t - c| - q w l^2 / 2 over the piles and the length
// l of the cap beyond the face; a free edge carries nothing. (The two-pile
// cap stands on one line and takes no push across it.)
TEST(AnalysisRun, CapsPushedSidewaysMeetTheirStaticsAtEveryColumnFace) {
  struct Case {
    int piles;
    float fx, fy, ex, ey;
  } const cases[] = {
      {4, 20, 0, 0, 0},  {4, -20, 0, 0, 0}, {4, 0, 20, 0, 0},     {4, 0, -20, 0, 0},
      {4, 20, 0, 0, 0.15f}, {4, 0, -20, 0.15f, 0}, {2, 20, 0, 0, 0}, {2, -20, 0, 0.15f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.piles << " piles, FX " << c.fx << ", FY " << c.fy << ", column at ("
                                    << c.ex << ", " << c.ey << ")");
    Job j;
    Place(j);
    j.model.FoundationIterations = 1;
    KMong f = c.piles == 4 ? FourPileCap(28) : TwoPileCap(c.ex, 0);
    if (c.piles == 4) {
      f.ColumnOffsetX = c.ex;
      f.ColumnOffsetY = c.ey;
      f.ColumnBlocks[1] = Block(c.ex, c.ey, 0.4f, 0.4f, 1);
    }
    Load(f, {c.fx, c.fy, 100, 0, 0, 0});
    j.model.Foundations = {KMong{}, f};
    ScopedProgressRecorder progress;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    const KMong& cap = j.f();
    const double lx = cap.PlanSizeX, ly = cap.PlanSizeY, h = 1.5;  // the depth below the support
    const double w = lx * ly * 1.5 * 2, q = w / (lx * ly);
    // The column pushes the cap with -FX, -FY at its support, held at its
    // bottom: my = -FX h + FZ ex, mx = -FY h + FZ ey about the cap centre.
    std::vector<std::pair<double, double>> at;
    for (std::size_t p = 1; p <= cap.PileCount(); ++p) at.emplace_back(cap.Piles[p].X, cap.Piles[p].Y);
    const RigidCapReactions rigid = RigidCapStatics(at, 100 + w, -c.fy * h + 100 * c.ey, -c.fx * h + 100 * c.ex, 1e-6);
    ASSERT_TRUE(rigid.Carried);
    const std::vector<double> piles = PileForces(cap);
    for (std::size_t p = 1; p <= cap.PileCount(); ++p)
      EXPECT_NEAR(piles[p], rigid.Reactions[p - 1], 0.02 * (100 + w) / cap.PileCount()) << "pile " << p;
    for (int a = 0; a < (c.piles == 4 ? 2 : 1); ++a) {
      const double centre = a == 0 ? c.ex : c.ey, length = a == 0 ? lx : ly, width = a == 0 ? ly : lx;
      const auto& sections = a == 0 ? cap.SectionsX : cap.SectionsY;
      const auto& moments = a == 0 ? cap.MomentsX : cap.MomentsY;
      for (int side : {-1, 1}) {
        const double face = centre + side * 0.2, beyond = length / 2 - side * face;
        double m = -q * width * beyond * beyond / 2;
        for (std::size_t p = 1; p <= cap.PileCount(); ++p) {
          const double t = a == 0 ? cap.Piles[p].X : cap.Piles[p].Y;
          if (side * (t - face) > 0) m += rigid.Reactions[p - 1] * side * (t - face);
        }
        EXPECT_NEAR(MomentAt(sections, moments, face), m, 0.02 * std::fabs(m) + 0.05) << "face " << face;
        EXPECT_NEAR(MomentAt(sections, moments, side * length / 2), 0, 1e-3) << "edge " << side * length / 2;
      }
    }
  }
}

// A cap on two piles stands on one line (y = 0): its piles bear at their
// axes and cannot hold a moment about that line, so a load that turns the
// cap about it (MX, or FY pushing its top 1 m above its held bottom) is
// told, naming the cap and the slot, and the pile forces stay those of
// statics: the 100 T and the 5.76 T of cap and fill (2.4 x 0.8 x 1.5 x 2)
// stand on the line, 52.88 T a pile. A load that leaves the line alone
// (FZ; MY 30, which presses the pile at x = -0.75 by 30 / 1.5 = 20 T more
// and the other 20 T less: 72.88 and 32.88 T) and a four-pile cap under MX
// are not told as turning; nor is the two-pile cap tied across its line by
// a 5 m tie beam held at its far end, which holds MX 20 by 3 E I / L (E
// 2.9e6 T/m2, I 0.3 x 0.5^3 / 12): 20 / 5438 = 0.0037 rad, 0.6 mm at a
// head's edge against the piles' 9 mm or so; what that held end takes off
// the piles is told instead.
TEST(AnalysisRun, ACapWhosePilesStandOnOneLineIsToldWhenTurnedAboutIt) {
  struct Case {
    int piles;
    bool tied;
    float fy, mx, my;
    bool told;
  } const cases[] = {{2, false, 0, 20, 0, true},  {2, false, 0, -20, 0, true}, {2, false, 10, 0, 0, true},
                     {2, false, -10, 0, 0, true}, {2, false, 0, 0, 0, false},  {2, false, 0, 0, 30, false},
                     {4, false, 0, 20, 0, false}, {2, true, 0, 20, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.piles << " piles, tied " << c.tied << ", FY " << c.fy << ", MX " << c.mx
                                    << ", MY " << c.my);
    Job j;
    if (c.tied) {
      const Model tied = TieBeamModel(0, 0, {{0, 5}});
      j.model.Nodes = tied.Nodes;
      j.model.Elements = tied.Elements;
      j.model.TieBeams = tied.TieBeams;
      j.model.Elements[1].ConcreteGrade = 4;
    }
    Place(j);
    j.model.FoundationIterations = 2;
    KMong f = c.piles == 2 ? TwoPileCap(0, 0) : FourPileCap(28);
    Load(f, {0, c.fy, 100, c.mx, c.my, 0});
    j.model.Foundations = {KMong{}, f};
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    RunFoundationAnalysis(j.model, false, Engine, Tables());
    if (c.told) {
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_NE(notices.notices[0].find("Móng 1, trường hợp tải 1:"), std::string::npos) << notices.notices[0];
      EXPECT_NE(notices.notices[0].find("một đường thẳng"), std::string::npos) << notices.notices[0];
    } else if (c.tied) {
      // The held end of the tie beam takes load off the piles, which is
      // stated; the cap no longer turns.
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_EQ(notices.notices[0].find("một đường thẳng"), std::string::npos) << notices.notices[0];
      EXPECT_NE(notices.notices[0].find("đầu giằng giữ cố định (giằng 1) chịu"), std::string::npos)
          << notices.notices[0];
    } else {
      EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    }
    EXPECT_EQ(j.f().TieBeamModelCount(), c.tied ? 1u : 0u);
    if (c.piles != 2 || c.tied) continue;
    const double each = (100 + 2.4 * 0.8 * 1.5 * 2) / 2, turn = c.my / 1.5;
    const std::vector<double> piles = PileForces(j.f());
    EXPECT_NEAR(piles[1], each + turn, 0.01 * each);
    EXPECT_NEAR(piles[2], each - turn, 0.01 * each);
  }
}

TEST(AnalysisRun, PortalOnFootingsWithTheFrame) {
  Job j;
  OpenPortalWithFootings(j);
  j.model.FoundationIterations = 2;
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, true, Engine, Tables());
  EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
  ASSERT_TRUE(out.Completed) << progress.lines[3];
  EXPECT_EQ(out.EngineRunCount, 2);
  EXPECT_EQ(progress.lines[1], kDone);
  EXPECT_EQ(progress.lines[2], "- Tổng số lần lặp : 2");
  EXPECT_EQ(progress.lines[3], "- Sai số:0.01000");
  EXPECT_EQ(progress.position, 100);
  EXPECT_TRUE(fs::exists(FrameFoundationModelPath(j.model)));
  // The run with the frame writes its own report, which says that it holds
  // no section moments, so that no earlier run's report stands for it.
  std::string report;
  ASSERT_TRUE(ReadFileText(j.dir.path() / "FRAMES.nlm", report));
  EXPECT_EQ(report.rfind("Phan tich dong thoi mong va ket cau tren", 0), 0u) << report;
  // The springs of both footings carry DEAD + LIVE in every slot: 20 T on
  // the frame, 2.6 T of its weight and 10 T (see the frame model's test),
  // and the footings with their fill as their design weighs them, 2 x 1.6 x
  // 1.6 x 1.5 x 2 T/m3 = 15.36 T: 47.96 T (40.55 before, the footings'
  // concrete alone, 7.68 T, and the links' 0.27 T).
  for (int s = 1; s <= kFoundationSlots; ++s)
    EXPECT_NEAR(SpringSum(j.f(1), s) + SpringSum(j.f(2), s), 47.96, 1e-3) << s;
}

// With the frame the footings' springs stay those of the first pass, and a
// soil spring would pull as readily as it presses. The portal pushed by
// FX 40 T at its top left joint, 3 m up: by the portal method (inflection
// at mid-height) each column takes 20 T of shear, 20 x 1.5 = 30 T.m at its
// foot, and the overturning 40 x 3 = 120 T.m less the two feet's 60 over
// the 4 m bay, 15 T of pull in the left column, against its 10 + 4 T of
// DEAD and LIVE and about 1.3 T of its weight: about 0.3 T down on a 1.6 m
// footing of 1.6 x 1.6 x 1.5 x 2 = 7.68 T with 30 T.m at its top, whose
// resultant lies 30 / 8 = 3.8 m out, far beyond its half width 0.8 m: it
// turns over, and is told. With FX 1 T each foot takes 0.75 T.m over some
// 20 T (e = 0.04 m, inside the middle third 0.27 m) and nothing is told.
TEST(AnalysisRun, WithTheFrameAFootingThatTurnsOverIsTold) {
  for (double fx : {1.0, 40.0}) {
    SCOPED_TRACE(fx);
    Job j;
    OpenPortalWithFootings(j);
    std::string text;
    ASSERT_TRUE(ReadFileText(j.model.ModelPath, text));
    const std::string from = "ADD=2  UX=1  UZ=-10";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "ADD=2  UX=" + N(fx) + "  UZ=-10");
    ASSERT_TRUE(WriteFileReplacing(j.model.ModelPath, text));
    j.model.FoundationIterations = 2;
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << progress.lines[3];
    if (fx > 1) {
      ASSERT_FALSE(notices.notices.empty());
      EXPECT_EQ(notices.notices[0].rfind("Móng 1,", 0), 0u) << notices.notices[0];
      EXPECT_NE(notices.notices[0].find("đất nền không chịu kéo"), std::string::npos) << notices.notices[0];
    } else {
      EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    }
  }
}

// The bar ends full whenever the run completes: three footings alone went
// 33, 66, 99 (100 / 3 in whole numbers, times i), and the run with the frame
// stood at 100 / 3 x 3 = 99 after three passes, or at 33 when the springs
// settled in the first. Both runs, at iteration limits that left the bar
// short (each engine run costs time: the smallest that show it).
TEST(AnalysisRun, ACompletedRunEndsWithTheBarFull) {
  const struct {
    bool frame;
    int iterations;
  } cases[] = {{false, 1}, {true, 3}};
  for (const auto& [frame, iterations] : cases) {
    SCOPED_TRACE(std::string(frame ? "with the frame, " : "alone, ") + std::to_string(iterations));
    Job j;
    if (frame) {
      OpenPortalWithFootings(j);
    } else {
      Place(j);
      j.model.Foundations = {KMong{}};
      for (int k = 0; k < 3; ++k) {
        KMong f = Pad(2, 2, 0.6f);
        f.SubgradeModulus = 100;
        Load(f, {0.5f, 0.3f, 80, 1, 2, 0});
        j.model.Foundations.push_back(f);
      }
    }
    j.model.FoundationIterations = iterations;
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, frame, Engine, Tables()).Completed) << progress.lines[3];
    EXPECT_EQ(progress.lines[1], kDone);
    EXPECT_EQ(progress.position, 100);
  }
}

TEST(AnalysisRun, FrameRunThatFailsSaysWhyFromTheEngineLog) {
  Job j;
  OpenPortalWithFootings(j);
  // The engine gets a model it cannot read.
  auto engine = [](const fs::path& model) {
    WriteFileReplacing(model, "SYSTEM\r\nDOF=UX  LENGTH=M  FORCE=TON\r\nJOINT\r\n1 X=0 Y=0 Z=0\r\nFRAME\r\n1 J=1,9\r\nEND\r\n");
    return Engine(model);
  };
  ScopedProgressRecorder progress;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, true, engine, Tables());
  EXPECT_FALSE(out.Completed);
  EXPECT_EQ(out.FailedPass, 1);
  EXPECT_EQ(progress.lines[1], kNotDone);
  EXPECT_EQ(progress.lines[2], "- Lần phân tích: 1");
  EXPECT_FALSE(progress.lines[3].empty());
  EXPECT_EQ(progress.lines[3], FirstEngineLogFault(FrameFoundationModelPath(j.model)));
  EXPECT_EQ(out.Fault, progress.lines[3]);

  Job missing;
  OpenPortalWithFootings(missing);
  ScopedProgressRecorder progress2;
  RunFoundationAnalysis(missing.model, true, [](const fs::path& m) { return CallEngineLibrary("/nowhere/libsolverhost.so", m); },
                        Tables());
  EXPECT_EQ(progress2.lines[1], kNotDone);
  EXPECT_EQ(progress2.lines[3], "Không nạp được thư viện phân tích /nowhere/libsolverhost.so");
}

TEST(EngineLibrary, OnlyAnAbsolutePathIsLoaded) {
  TempFolder dir;
  const EngineCall relative = CallEngineLibrary("libsolverhost.so", dir.path() / "X.S2K");
  EXPECT_FALSE(relative.Loaded);
  EXPECT_EQ(relative.Fault, "Không nạp được thư viện phân tích libsolverhost.so");
  const EngineCall ours = CallEngineLibrary(ZEB_SOLVERHOST_LIBRARY, dir.path() / "X.S2K");
  EXPECT_TRUE(ours.Loaded);
  EXPECT_FALSE(ours.Succeeded);  // no model there
  EXPECT_EQ(FirstEngineLogFault(dir.path() / "X.S2K"), "The model file " + (dir.path() / "X.s2k").string() + " was not found.");
}

}  // namespace
}  // namespace zeb