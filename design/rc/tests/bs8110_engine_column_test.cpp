// A BS 8110 space column whose forces our own engine gives (the model
// written as a SAP2000 text file, analysed, opened, combined, given the
// column dialog's form and designed by the run), judged by the strain
// analysis written in bs8110_column_by_hand.h: the bars on the pair its
// station states carry the standard's moments, and it asks no more than
// the better pair needs and a ratio step.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/design_quantities.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/engine_column_fixture.h"

namespace zeb {
namespace {

using engine_column::ColumnCase;
using engine_column::ColumnRun;

// A 40 x 40 foot column, 3 m, free to turn at both ends about both axes,
// 108.8 T down at its head, 16.667 T across it along X and 2.667 T along Y
// at mid-height: there M = P L / 4 = 16.667 x 3 / 4 = 12.5 T.m in one plane
// and 2.667 x 3 / 4 = 2.0 T.m in the other, N = 108.8 T. Code 3 (fcu 0.65 x
// 250 = 162.5) and code 5 (0.65 x 256.9 = 167.0), bars 20 to 25 mm, covers
// 4 cm. n = 108,800 / (1600 x 162.5) = 0.42, beta = 0.53 - 1.1 x 0.02 =
// 0.51: the enhanced moment 12.5 + 0.51 x 2.0 = 13.5 T.m (and the additional
// moments, le/h = 0.7 x 300 / 40 = 5.3: N (5.3^2/2000) K 40 under 0.6 cm).
// Half the total on each face the 12.5 T.m bends carries it with about 33
// cm2 (2.1 %). It was refused "với mọi lượng thép": every area was held
// besides to the section formulas, whose lever 2 d - D = 2 x 32 - 40 = 24 cm
// stands 8 cm short of the bars', and to bars round the perimeter and on
// the other pair, which no drawing lays.
TEST(Bs8110EngineColumn, AHeavyFootColumnIsDesignedAtWhatItsPairNeeds) {
  for (int code : {kCode5574Bs8110, kCode356Bs8110}) {
    SCOPED_TRACE("code " + std::to_string(code));
    ColumnCase c;
    c.space = true;
    c.b = c.h = 0.4;
    c.length = 3;
    c.segments = 2;
    c.headZ = -108.8;
    c.midX = 16.667;
    c.midY = 2.667;
    ColumnRun run;
    engine_column::AnalyseAndCombine(c, run);
    ASSERT_TRUE(run.ok);
    // 250# (B20 under code 5) and AII main bars typed in the column dialog.
    const int grade = code == kCode356Bs8110 ? 7 : 3;
    engine_column::Design(run, code, [&](RcFrameForm& f) {
      f.grade = grade;
      f.mainGroup = 2;
    });
    const Kpt& e = run.model.Elements[1];
    ASSERT_EQ(e.ConcreteGrade, grade);
    ASSERT_EQ(e.MainSteelGroup, 2);
    const KRcResults& r = e.RcResults;
    // The middle station: the forces as the run kept them.
    const double N = std::fabs(r.GoverningAxialA1[2]) * 1e3, M33 = std::fabs(r.GoverningMomentA1[2]) * 1e5,
                 M22 = std::fabs(r.GoverningMomentA2[2]) * 1e5;
    EXPECT_NEAR(N, 108800, 200);
    EXPECT_NEAR(std::max(M33, M22), 12.5e5, 0.02e5);
    EXPECT_NEAR(std::min(M33, M22), 2.0e5, 0.02e5);
    const double fcu = rc_test::HandFcu(code), le = e.LengthFactorX * 300.0;
    bool mhPair = true;
    const double need = rc_test::PairNeed(40, 40, 4, le, N, M22, M33, fcu, rc_test::kHandFy, 0.004 * 1600,
                                          0.03 * 40 * 36, mhPair, 0.02);
    ASSERT_GT(need, 30);
    ASSERT_LT(need, 40);
    // Was refused.
    ASSERT_FALSE(ColumnStationRefused(e, 2));
    const double As = r.StationResults[2].AsTotal;
    const bool onM33 = r.StationResults[2].ColAsA1 > 0;
    EXPECT_EQ(onM33, mhPair);
    EXPECT_GE(rc_test::PairMomentsMargin(40, 40, 4, le, N, M22, M33, As, fcu, rc_test::kHandFy, onM33), 1 - 1e-3);
    EXPECT_LE(As, need + 0.001 * 36 * 36 + 0.05) << need;
  }
}

}  // namespace
}  // namespace zeb
