// Columns pushed sideways at their tops, analysed by our engine, their
// support reactions combined, and the reactions carried onto pile caps, a
// pad footing and the loads of the soil-foundation analysis: every pile,
// pressure and load against the statics of the cap worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "combination/reactions.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/foundation_model.h"
#include "foundation/analysis/tests/engine_test_util.h"
#include "foundation/analysis/tests/foundation_fixture.h"
#include "foundation/pile_cap.h"
#include "foundation/soil.h"
#include "import/sap2000_text_model.h"

namespace zeb {
namespace {

using namespace foundationtest;

// Three cantilever columns 0.3 x 0.3, 3 m high, fixed at their feet (joints
// 1, 3, 5); each head takes 100 T down and 30 T of wind: column 1 along +X,
// column 2 along +Y, column 3 along -Y.
const char* const kColumns =
    "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\n"
    "JOINT\n 1 X=0 Y=0 Z=0\n 2 X=0 Y=0 Z=3\n 3 X=10 Y=0 Z=0\n 4 X=10 Y=0 Z=3\n"
    " 5 X=20 Y=0 Z=0\n 6 X=20 Y=0 Z=3\n\n"
    "RESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\n  ADD=3  DOF=U1,U2,U3,R1,R2,R3\n"
    "  ADD=5  DOF=U1,U2,U3,R1,R2,R3\nPATTERN\nNAME=DEFAULT\n\n"
    "MATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=2650000  U=0.2  A=0\n\n"
    "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=0.3,0.3\n\n"
    "FRAME\n1 J=1,2 SEC=COT NSEG=2 ANG=0\n2 J=3,4 SEC=COT NSEG=2 ANG=0\n3 J=5,6 SEC=COT NSEG=2 ANG=0\n"
    "LOAD\nNAME=GIO  SW=0  CSYS=0\nTYPE=FORCE\n"
    "ADD=2  UX=30 UZ=-100\nADD=4  UY=30 UZ=-100\nADD=6  UY=-30 UZ=-100\n"
    "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=GIO\nELEM=JOINT  TYPE=REAC  LOAD=GIO\nEND\n";

enum Wind { kPlusX = 1, kPlusY, kMinusY };  // the foundation of each column

class ColumnPushedSideways : public ::testing::Test {
 protected:
  // The engine's reactions through the combination: one load case, taken
  // once in the long-term group, so all twelve rows of a foundation are the
  // case's reaction.
  static void SetUpTestSuite() {
    TempFolder folder;
    const fs::path path = folder.Write("COT.S2K", kColumns);
    ExpectCleanEngineRun(path);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Model& m = *new Model;
    m.ReadFramesSwitch = true;
    ReadSap2000TextChain(m, path.string());
    m.ProblemKind = kProblemSpace;
    m.SourceProgram = kSourceSap2000Text;
    m.ModelPath = path.string();
    m.AnalysisDataPath = (folder.path() / "COT.out").string();
    m.CombinationInputMode = kInputByLoadTypeLists;
    m.LoadTypeLists.LongTermTerms = {KLoadTypeTerm{}, {1, 1, 1, 1, 1}};
    ASSERT_TRUE(CombineSupportReactions(m)) << (notices.notices.empty() ? "" : notices.notices[0]);
    model_ = &m;
  }
  void SetUp() override { ASSERT_NE(model_, nullptr); }
  static void TearDownTestSuite() {
    delete model_;
    model_ = nullptr;
  }

  // A pile cap in design on 0.3 m piles 3 d apart, 1 d from the edges, its
  // rows along X or Y, 1.5 m deep and 1.5 m high (the lever of the final
  // reactions), under the foundation of `wind`.
  KMong Cap(Wind wind, int piles, int direction) const {
    KMong f = model_->Foundations[wind];
    f.FoundationKind = kFoundationPileCap;
    f.DesignMode = 1;
    f.PileSpacing = 3;
    f.EdgeDistance = 1;
    f.PileRowDirection = static_cast<std::uint8_t>(direction);
    f.Depth = 1.5f;
    f.FootingHeight = 1.5f;
    f.ColumnSizeX = f.ColumnSizeY = 0.3f;
    f.EccentricityKindX = f.EccentricityKindY = 1;
    LayOutPiles(f, piles, 0.3, units_);
    return f;
  }

  static Model* model_;
  FoundationUnits units_;
  Kcoc pile_ = [] {
    Kcoc p;
    p.CompressionCapacity = p.UpliftCapacity = 1000;
    return p;
  }();
};

Model* ColumnPushedSideways::model_ = nullptr;

TEST_F(ColumnPushedSideways, TheEngineGivesTheSupportOnTheColumnAndTheCombinationPassesItOn) {
  ASSERT_EQ(model_->FoundationCount(), 3u);
  // The support holds the column against the load at its head, 3 m above:
  // against 30 T along +X, FX = -30 and MY = -(3 x 30) = -90; against 30 T
  // along +Y, FY = -30 and MX = +90; FZ = +100 against the 100 T down.
  const ForceRow expected[] = {{}, {-30, 0, 100, 0, -90, 0}, {0, -30, 100, 90, 0, 0}, {0, 30, 100, -90, 0, 0}};
  for (int w = kPlusX; w <= kMinusY; ++w) {
    for (int k = 1; k <= kFoundationSlots; ++k) {
      for (int c = 0; c < 6; ++c) {
        EXPECT_NEAR(model_->Foundations[w].ReactionRows[k][c], expected[w][c], 1e-3)
            << "wind " << w << " row " << k << " component " << c;
      }
    }
  }
}

// The pile caps under the column (centred on it). Statics of the cap about
// its pile-head plane: the wind of 30 T acts 3 + 1.5 = 4.5 m above it and
// overturns the cap by 135 T.m towards the leeward side; the cap's weight
// is Lx Ly 1.5 x 2.0.
//  - 2 piles 0.9 apart, cap 1.5 x 0.6: W = 2.7, P = (100 + 2.7) / 2 +- 135 / 0.9
//    = 51.35 +- 150: 201.35 leeward, -98.65 windward.
//  - 4 piles at (+-0.45, +-0.45), cap 1.5 x 1.5: W = 6.75, P = 106.75 / 4 +-
//    135 / (2 x 0.9) = 26.6875 +- 75: 101.6875 leeward, -48.3125 windward.
TEST_F(ColumnPushedSideways, TheLeewardPilesTakeTheOverturningOfTheWholeHeight) {
  struct Case {
    Wind wind;
    int piles, direction;
    double leeward, windward;
  } const cases[] = {
      {kPlusX, 2, 0, 201.35, -98.65},     {kPlusY, 2, 1, 201.35, -98.65},
      {kMinusY, 2, 1, 201.35, -98.65},    {kPlusX, 4, 0, 101.6875, -48.3125},
      {kPlusY, 4, 0, 101.6875, -48.3125}, {kMinusY, 4, 1, 101.6875, -48.3125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "wind " << c.wind << ", " << c.piles << " piles along "
                                    << (c.direction ? "Y" : "X"));
    KMong f = Cap(c.wind, c.piles, c.direction);
    CheckPileReactions(f, pile_, true, units_);
    for (std::size_t i = 1; i <= f.PileCount(); ++i) {
      const PileRow& p = f.Piles[i];
      // Downwind of the cap centre: +X, +Y or -Y.
      const double along = c.wind == kPlusX ? p.X : c.wind == kPlusY ? p.Y : -p.Y;
      ASSERT_NE(along, 0);
      for (int k = 1; k <= kFoundationSlots; ++k)
        EXPECT_NEAR(p.Reactions[k], along > 0 ? c.leeward : c.windward, 1e-3) << "pile " << i << " row " << k;
    }
  }
}

// The column at the +Y edge of a 2-pile cap along Y, right over the pile at
// +0.45 (ey = 1.5/2 - 0.3/2 - 0.15 = 0.45), its load counted where it
// stands. Moments about the other pile (-0.45), with 100 T at 0.9 and the
// weight 2.7 at 0.45:
//  - wind +Y: 0.9 P = 100 x 0.9 + 2.7 x 0.45 + 135, P = 251.35; the other
//    pile 102.7 - 251.35 = -148.65;
//  - wind -Y: 0.9 P = 90 + 1.215 - 135, P = -48.65 (uplift); the other 151.35.
TEST_F(ColumnPushedSideways, AColumnOffTheCentreAddsItsLoadWhereItStands) {
  struct Case {
    Wind wind;
    double over, other;  // the pile under the column, the other
  } const cases[] = {{kPlusY, 251.35, -148.65}, {kMinusY, -48.65, 151.35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wind);
    KMong f = Cap(c.wind, 2, 1);
    f.EccentricityKindY = 3;
    f.EccentricityY = 0.15f;
    f.EccentricMoments = 1;
    CheckPileReactions(f, pile_, true, units_);
    ASSERT_EQ(f.PileCount(), 2u);
    for (std::size_t i = 1; i <= 2; ++i)
      EXPECT_NEAR(f.Piles[i].Reactions[1], f.Piles[i].Y > 0 ? c.over : c.other, 1e-3) << i;
  }
}

// A pad footing 2 x 2, 0.5 high, 1.5 deep under the column: the wind acts
// 3 + 0.5 = 3.5 m above the base, 105 T.m; N = 100 + 2 x 2 x 1.5 x 2.0 = 112;
// p = 112 / 4 +- 105 x 1 / (2 x 2^3 / 12) = 28 +- 78.75 at the edges: 106.75
// leeward, -50.75 windward.
TEST_F(ColumnPushedSideways, ThePadFootingPressesHardestOnItsLeewardEdge) {
  for (Wind wind : {kPlusX, kPlusY, kMinusY}) {
    SCOPED_TRACE(wind);
    KMong f = model_->Foundations[wind];
    f.FoundationKind = kFoundationPad;
    f.Depth = 1.5f;
    f.EccentricityKindX = f.EccentricityKindY = 1;
    const double dx = wind == kPlusX ? 1 : 0, dy = wind == kPlusX ? 0 : wind == kPlusY ? 1 : -1;
    for (int k : {1, 12}) {
      EXPECT_NEAR(BasePressureAt(f, k, 2, 2, 0.5, 12, dx, dy, 1), 106.75, 1e-3);
      EXPECT_NEAR(BasePressureAt(f, k, 2, 2, 0.5, 12, -dx, -dy, 1), -50.75, 1e-3);
    }
  }
}

// What the foot loads of foundation f (2 x 2 x 1, a 0.4 m block under the
// column of `wind`) put on it in slot 1: the push along the wind, the sum
// down and the downward forces times their distance downwind.
struct FootLoads {
  double push = 0, down = 0, turn = 0;
};
FootLoads FootLoadsOf(KMong f, Wind wind, const Model& columns) {
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  f.ColumnBlocks[1].BlockLoads = columns.Foundations[wind].ColumnBlocks[1].BlockLoads;
  Model model = TieBeamModel(0, 0, {});
  FoundationRun run;
  BuildAll(model, f, run, 10, 10, 2);
  EXPECT_GT(run.NodeLoadCount(), 0u);
  std::map<std::int32_t, const MeshNode*> nodes;
  for (std::size_t l = 1; l < f.NodeLayers.size(); ++l)
    for (std::size_t n = 1; n < f.NodeLayers[l].LayerNodes.size(); ++n)
      nodes[f.NodeLayers[l].LayerNodes[n].Number] = &f.NodeLayers[l].LayerNodes[n];
  const double ux = wind == kPlusX ? 1 : 0, uy = wind == kPlusX ? 0 : wind == kPlusY ? 1 : -1;
  FootLoads out;
  for (std::size_t e = 1; e <= run.NodeLoadCount(); ++e) {
    const ForceRow& row = run.NodeLoads[e].Loads[1];
    const MeshNode& n = *nodes.at(run.NodeLoads[e].Node);
    out.push += row[0] * ux + row[1] * uy;
    out.down += row[2];
    out.turn += row[2] * (n.X * ux + n.Y * uy);
  }
  return out;
}


// The soil-foundation analysis loads the top of a 2 x 2 x 1 cap at the foot
// of the column block: the column pushes the cap with the wind, 30 T along
// it, and turns it by 3 x 30 = 90 T.m towards its leeward side, and by 30 x
// (1.5 - 1.0) = 15 T.m more, its support standing at +0.0, 1.5 m above the
// cap's base and so 0.5 m above the cap's top (105 T.m), which the foot
// loads carry as a couple of vertical forces pressing that side; with the
// push at the top, 30 x 1.0, the base turns by 30 x 4.5 = 135 T.m as the
// cap's design takes it. Down they sum to 100 + 2 x 2 x 1.5 x 2 = 112.
TEST_F(ColumnPushedSideways, TheAnalysisLoadsPushAndPressTheLeewardSide) {
  for (Wind wind : {kPlusX, kPlusY, kMinusY}) {
    SCOPED_TRACE(wind);
    KMong f = foundationtest::Cap(2, 2, 1);
    f.FoundationKind = kFoundationPileCap;
    const FootLoads loads = FootLoadsOf(f, wind, *model_);
    EXPECT_NEAR(loads.push, 30, 1e-3);
    EXPECT_NEAR(loads.down, 112, 1e-3);
    EXPECT_NEAR(loads.turn, 105, 1e-3);  // was 90 with the column's foot on the cap's top
  }
}

// A pad footing's column stands on its support at +0.0, the pad's top
// lying its depth less its height below it: the foot loads of a 2 x 2 pad
// 1 m high carry the wind's 30 T and turn the pad by the column's 90 T.m
// and the wind over that rise, 90 + 30 (D - 1): 105 T.m 1.5 m deep, 135
// T.m 2.5 m deep, 90 T.m where its top is at the support (D = h = 1); down
// they sum to 100 + 2 x 2 x D x 2. (They turned it by 90 T.m at every
// depth, the pad's springs carrying 30 T.m less than its design at 2.5 m.)
TEST_F(ColumnPushedSideways, APadsFootLoadsTurnItOverTheRiseToItsSupport) {
  for (double depth : {1.5, 2.5, 1.0})
    for (Wind wind : {kPlusX, kPlusY, kMinusY}) {
      SCOPED_TRACE(testing::Message() << "D " << depth << ", wind " << wind);
      KMong f = foundationtest::Cap(2, 2, 1);
      f.FoundationKind = kFoundationPad;
      f.Depth = float(depth);
      const FootLoads loads = FootLoadsOf(f, wind, *model_);
      EXPECT_NEAR(loads.push, 30, 1e-3);
      EXPECT_NEAR(loads.down, 100 + 2 * 2 * depth * 2, 1e-3);
      EXPECT_NEAR(loads.turn, 90 + 30 * (depth - 1), 1e-3);
    }
}

}  // namespace
}  // namespace zeb
