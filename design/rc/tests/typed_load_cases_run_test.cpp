// Load cases typed for the combination, followed through a whole combination
// run into the design of a beam: dead load split into two cases (self weight
// and finishes, both "TT") reaches the stored rows, the report and the
// bottom steel whole, in every unit system and under both load standards;
// a braking force with no crane pressure is named by the run.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "combination/combine.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/frame_design_fixture.h"

namespace zeb {
namespace {

using frame_test::Frame;

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A 30 x 60 cm beam of 250# (Rn 110 kG/cm2), AII bars (Ra 2800), bottom
// cover 4 cm: h0 = 56 cm. Mid-span M33 of the load cases: self weight 5,
// finishes 4, live 3 T.m; a braking force (no crane pressure) 2 T.m.
//   TCVN 2737-95 (dead 1.1, live 1.2):  1.1 x (5 + 4) + 1.2 x 3 = 13.5 T.m
//   BS 8110 (dead 1.4, imposed 1.6):    1.4 x (5 + 4) + 1.6 x 3 = 17.4 T.m
// The bottom steel by hand: alpha_m = M / (Rn b h0^2), zeta = (1 + sqrt(1 -
// 2 alpha_m)) / 2, As = M / (Ra zeta h0). Taking the finishes out of the
// combination (as the first dead case alone did) gives 9.1 and 11.8 T.m.
TEST(TypedLoadCasesRun, EveryDeadLoadCaseReachesTheCombinationAndTheSteelInEveryUnit) {
  const struct {
    int length, force;
  } units[] = {{kLengthM, kForceT}, {kLengthCm, kForceKg}, {kLengthMm, kForceKn}};
  for (int standard : {kCombination2737, kCombinationBs8110}) {
    const double dead = standard == kCombination2737 ? 1.1 : 1.4, live = standard == kCombination2737 ? 1.2 : 1.6;
    const double M = (dead * (5 + 4) + live * 3) * 1e5;  // kG.cm
    const double alpha = M / (110 * 30 * 56.0 * 56.0);
    const double zeta = (1 + std::sqrt(1 - 2 * alpha)) / 2;
    const double As = M / (2800 * zeta * 56);
    for (const auto& u : units) {
      SCOPED_TRACE("standard " + std::to_string(standard) + " units " + std::to_string(u.length) + "/" +
                   std::to_string(u.force));
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, kCode5574, "typed");
      Kpt& beam = frame.Add(kMemberBeam, Frame::Rect(30, 60), 600, {{}, {}, {}});
      beam.Selected = 1;
      beam.CombinedForces.clear();
      Model& m = frame.model;
      m.SourceProgram = kSourceEtabs;
      m.AnalysisDataPath = "typed.MDB";
      m.FirstCombinedColumn = 1;
      m.CombinationCode = static_cast<std::uint8_t>(standard);
      m.CombinationInputMode = kInputByLoadCaseNames;
      m.LoadCaseCount = 4;
      m.LoadCaseNames = {TLCom{}, TLCom{"SW", 0, 0}, TLCom{"FIN", 0, 0}, TLCom{"LIVE", 0, 0}, TLCom{"BRAKE", 0, 0}};
      m.LoadCases = {KLoadCase{},
                     {1, static_cast<float>(dead), 1.0f, 0.9f, 0.9f},
                     {1, static_cast<float>(dead), 1.0f, 0.9f, 0.9f},
                     {2, static_cast<float>(live), 1.08f, 0.9f, 0.9f},
                     {24, static_cast<float>(live), 1.08f, 0, 0}};
      const double perTm = frame.M(1e5);  // one T.m in the model's units
      SetStoreyModelForceReader([&](Model& model, std::uint32_t) {
        ElementForceRecord& w = model.CombinationWork;
        w.ForceElementLabel = "1";
        w.ForceStationCount = 3;
        w.ForceStoreyName = "STORY1";
        w.ForcePartLabel = "B1";
        w.StationPositions = {0, 0, static_cast<float>(frame.L(300)), static_cast<float>(frame.L(600))};
        w.ElementForceBuffer.assign(4, std::vector<ForceRow>(5, ForceRow{}));
        const double mid[] = {0, 5, 4, 3, 2};
        for (int lc = 1; lc <= 4; ++lc)
          for (int s = 1; s <= 3; ++s)
            w.ElementForceBuffer[static_cast<std::size_t>(s)][static_cast<std::size_t>(lc)][kM33] =
                static_cast<float>(mid[lc] * perTm * (s == 2 ? 1.0 : 0.2));
        return true;
      });
      const bool combined = CombineElementForces(m);
      SetStoreyModelForceReader(nullptr);
      ASSERT_TRUE(combined);
      // The braking force is named, with its reason; the dead cases are not.
      ASSERT_FALSE(notices.notices.empty());
      EXPECT_NE(notices.notices[0].find("4 (BRAKE) kiểu \"T=>  Cầu trục 1\": lực hãm"), std::string::npos)
          << notices.notices[0];
      EXPECT_EQ(notices.notices[0].find("(FIN)"), std::string::npos);
      // The stored row of the largest M33 at mid-span and its group.
      double most = -1e30;
      for (const ForceRow& row : m.Elements[1].CombinedForces[2]) most = std::max(most, double(row[kM33]));
      EXPECT_NEAR(most, M / 1e5 * perTm, 1e-4 * std::fabs(M / 1e5 * perTm));
      EXPECT_NE(ReadAll(frame.File(".th")).find("1,2,3"), std::string::npos);
      // Designed: the bottom steel of that moment.
      notices.notices.clear();
      ASSERT_TRUE(DesignConcreteFrameMembers(m));
      EXPECT_NEAR(m.Elements[1].RcResults->StationResults[2].AsA1, As, 1e-3 * As);
    }
  }
}

}  // namespace
}  // namespace zeb
