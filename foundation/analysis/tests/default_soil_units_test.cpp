// The soil the foundation records hold before the engineer types any:
// the subgrade modulus a foundation and a tie beam start with, as the
// support-reaction combination makes them and the pile-cap dialog opens,
// is the same soil in every unit system, and the run gives the piles the
// same forces in each.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "combination/reactions.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/pile_cap_input.h"

namespace zeb {
namespace {

using namespace foundationtest;

constexpr UnitSystem kSwept[] = {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]};

// FourPileCap under a column of 100 T (centred, and with moments of both
// signs), tied to a second support joint 5 m away along X by a 0.3 x 0.5
// beam, in the units u. The tie beam and the far foundation are the
// records the combination makes for them (BuildTieBeams; the far joint's
// foundation untouched), the cap's subgrade modulus the one the pile-cap
// dialog opens with: nobody typed a soil. 0.1 T/m3 under a 2 x 2 cap and a
// 0.3 x 4 m tie is 0.4 + 0.12 T/m against piles of thousands of T/m, and
// the tie's far end is free: the piles carry the column with the cap and
// fill, 2 x 2 x 1.5 m at 2 T/m3, by rigid-cap statics (FourPileStatics:
// (100 + 12) / 4 = 28 T each when centred), in one pass (every pile's
// spring alike) and in two; and every unit system gives the piles the
// forces of metres and tonnes.
TEST(DefaultSoil, UntypedSubgradeModuliGiveThePilesTheirLoadInEveryUnitSystem) {
  const struct {
    double n, mx, my;
  } loads[] = {{100, 0, 0}, {100, 0, 30}, {100, -20, 0}, {100, 15, -25}};
  for (int passes : {1, 2})
    for (const auto& load : loads) {
      const std::vector<double> statics = FourPileStatics(load.n, load.mx, load.my);
      const double scale = statics.back();
      std::vector<double> reference;
      for (const UnitSystem& u : kSwept) {
        SCOPED_TRACE(testing::Message() << u.Name << ", " << passes << " passes, MX " << load.mx << " MY "
                                        << load.my);
        Job j;
        const Model tied = TieBeamModel(0, 0, {{float(5 * u.Lf), 0}}, float(1 * u.Lf));
        j.model.Nodes = tied.Nodes;
        j.model.Elements = tied.Elements;
        j.model.Elements[1].Sections[1].Width = float(0.3 * u.Lf);
        j.model.Elements[1].Sections[1].Depth = float(0.5 * u.Lf);
        j.model.Elements[1].ConcreteGrade = 4;
        PlaceIn(j, u);
        j.model.FoundationIterations = passes;
        KMong far;
        far.Joint = 2;
        KMong cap = FourPileCapIn(u, 28);
        Load(cap, ColumnIn(u, load.n, load.mx, load.my));
        KMong dialog;
        ASSERT_TRUE(ReadPileCapForm(PileCapFormDefaults(j.model), dialog).ok());
        cap.SubgradeModulus = dialog.SubgradeModulus;
        j.model.Foundations = {KMong{}, cap, far};
        BuildTieBeams(j.model);
        ASSERT_EQ(j.model.TieBeamCount(), 1u);
        const double perCubicMetre = u.Ff / (u.Lf * u.Lf * u.Lf);
        EXPECT_NEAR(j.model.TieBeams[1].SubgradeModulus / perCubicMetre, 0.1, 1e-6);
        EXPECT_NEAR(cap.SubgradeModulus / perCubicMetre, 0.1, 1e-6);
        ScopedProgressRecorder progress;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
        const std::vector<double> forces = SortedPileForces(j.f(), u);
        ASSERT_EQ(forces.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(forces[k], statics[k], 0.01 * scale) << k;
        ASSERT_EQ(j.f().PileForceMax.size(), 5u);
        std::vector<double> largest;
        for (std::size_t p = 1; p <= 4; ++p) largest.push_back(j.f().PileForceMax[p] / u.Ff);
        std::sort(largest.begin(), largest.end());
        for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(largest[k], statics[k], 0.01 * scale) << k;
        if (reference.empty()) {
          reference = forces;
        } else {
          for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(forces[k], reference[k], 1e-4 * scale) << k;
        }
      }
    }
}

}  // namespace
}  // namespace zeb
