/*
 * Tests for the commands that hand dialog data to the picked foundations and tie beams of a model.
 * Each test fills the model's buffer records or passes restraints as arguments, runs one command,
 * then compares the picked entries, the unpicked ones and the fields that command must leave
 * alone. A command uses up the picks: it sets Picked back to 0, so a second command in a row finds
 * nothing to work on and gives a notice instead. Foundations, blocks, bars, elements and tie beams
 * are all addressed from entry 1.
 */
#include <gtest/gtest.h>

#include "core/model.h"
#include "core/notice.h"
#include "foundation/foundation_parameters.h"

namespace zeb {
namespace {

// Three foundations on 0.3 x 0.5 (b x h) columns, each with one column
// block, every value set to a mark the commands must either replace or keep;
// 1 and 3 picked.
Model ThreeFoundations() {
  Model m;
  // Entry 0 is a placeholder, so four entries hold foundations 1 to 3.
  m.Foundations.resize(4);
  for (std::size_t i = 1; i <= 3; ++i) {
    KMong& f = m.Foundations[i];
    f.Joint = static_cast<std::int32_t>(i);
    f.ColumnSection.Width = 0.3f;
    f.ColumnSection.Depth = 0.5f;
    f.CentreX = f.CentreY = 0.7f;
    f.FoundationKind = kFoundationPileCap;
    // The number 9 marks a value as untouched. No field of CurrentFoundation below is given 9, so
    // a later 9 can only mean the command did not write there.
    f.PileTypeIndex = 9;
    f.PileSpacing = 9;
    f.EdgeDistance = 9;
    f.MinPileCount = 9;
    f.SubgradeModulus = 9;
    f.SizeRatio = 9;
    f.InitialWidth = 9;
    f.PlanSizeX = 9;
    f.MinSteelRatio = 9;
    f.EccentricityX = 9;
    f.ColumnOffsetX = 9;
    f.ColumnBlocks.resize(2);
  }
  m.Foundations[1].Picked = 1;
  m.Foundations[3].Picked = 1;
  // CurrentFoundation plays the dialog's buffer, the source the pad and pile cap commands copy
  // from. It describes a pad while the three foundations are pile caps, so a change of kind shows
  // as well.
  KMong& c = m.CurrentFoundation;
  c.FoundationKind = kFoundationPad;
  c.BoreholeIndex = 2;
  c.PileTypeIndex = 1;
  c.PileRowDirection = 1;
  c.PileSpacing = 3;
  c.EdgeDistance = 1.5f;
  c.MinPileCount = 4;
  c.Depth = 1.8f;
  c.SizeRatio = 1.2f;
  c.InitialWidth = 1.1f;
  c.InitialHeight = 0.6f;
  c.PlanSizeX = 2.2f;
  c.PlanSizeY = 2.4f;
  c.FootingHeight = 0.7f;
  c.ConcreteGrade = 3;
  c.MainSteelGroup = 6;
  c.ConcreteFactor = 0.9f;
  c.CoverA1 = 0.07f;
  c.CoverA2 = 0.05f;
  c.MinSteelRatio = 0.1f;
  c.MinBarDiameter = 12;
  c.MaxBarDiameter = 22;
  c.EccentricityKindX = 2;
  c.EccentricityKindY = 3;
  c.EccentricityX = 0.15f;
  c.EccentricityY = 0.25f;
  c.ColumnOffsetX = 0.05f;
  c.ColumnOffsetY = 0.06f;
  c.EccentricMoments = 1;
  c.SubgradeModulus = 500;
  // Entry 0 is the empty placeholder and entry 1 the real bars. The 99s in entry 2 are an extra
  // row that must not reach a foundation.
  c.BarsX = {{}, {14, 0.2f}, {99, 99}};
  c.BarsY = {{}, {16, 0.15f}};
  return m;
}

TEST(FoundationParameters, PadFootingDesignCopiesItsFieldsIntoThePickedOnly) {
  Model m = ThreeFoundations();
  // Only foundation 3 has its block turned, so one run covers both orientations of the same 0.3 x
  // 0.5 section.
  m.Foundations[3].ColumnBlocks[1].BlockRotation = 90;
  ApplyPadFootingDesignData(m);
  for (std::size_t i : {1u, 3u}) {
    SCOPED_TRACE(i);
    const KMong& f = m.Foundations[i];
    EXPECT_EQ(f.Picked, 0);
    EXPECT_EQ(f.FoundationKind, kFoundationPad);
    EXPECT_EQ(f.DesignMode, 1);
    // The fixture puts the centre at 0.7 and leaves it unset in the buffer, so 0 shows that the
    // old centre was replaced.
    EXPECT_EQ(f.CentreX, 0.0f);
    EXPECT_EQ(f.CentreY, 0.0f);
    EXPECT_EQ(f.BoreholeIndex, 2);
    EXPECT_EQ(f.PileRowDirection, 1);
    EXPECT_EQ(f.Depth, 1.8f);
    EXPECT_EQ(f.SizeRatio, 1.2f);
    EXPECT_EQ(f.InitialWidth, 1.1f);
    EXPECT_EQ(f.InitialHeight, 0.6f);
    EXPECT_EQ(f.ConcreteGrade, 3);
    EXPECT_EQ(f.ConcreteFactor, 0.9f);
    EXPECT_EQ(f.CoverA1, 0.07f);
    EXPECT_EQ(f.MinSteelRatio, 0.1f);
    EXPECT_EQ(f.MaxBarDiameter, 22.0f);
    EXPECT_EQ(f.EccentricityKindY, 3);
    EXPECT_EQ(f.EccentricityX, 0.15f);
    EXPECT_EQ(f.EccentricMoments, 1);
    // Not the pad design's: left as they were.
    EXPECT_EQ(f.PileTypeIndex, 9);
    EXPECT_EQ(f.PileSpacing, 9.0f);
    EXPECT_EQ(f.EdgeDistance, 9.0f);
    EXPECT_EQ(f.MinPileCount, 9);
    EXPECT_EQ(f.SubgradeModulus, 9.0f);
    EXPECT_EQ(f.PlanSizeX, 9.0f);
    EXPECT_EQ(f.ColumnOffsetX, 9.0f);
  }
  // Block at angle 0: depth 0.5 along X; turned block: width 0.3 along X.
  EXPECT_EQ(m.Foundations[1].ColumnSizeX, 0.5f);
  EXPECT_EQ(m.Foundations[1].ColumnSizeY, 0.3f);
  EXPECT_EQ(m.Foundations[3].ColumnSizeX, 0.3f);
  EXPECT_EQ(m.Foundations[3].ColumnSizeY, 0.5f);
  // Foundation 2 is not picked: it keeps its kind and centre, and its column size, which is worked
  // out only for the picked ones, stays 0.
  EXPECT_EQ(m.Foundations[2].FoundationKind, kFoundationPileCap);
  EXPECT_EQ(m.Foundations[2].CentreX, 0.7f);
  EXPECT_EQ(m.Foundations[2].ColumnSizeX, 0.0f);
}

TEST(FoundationParameters, PadFootingCheckTakesTheGivenSizesAndBars) {
  Model m = ThreeFoundations();
  // Width and Depth stay at 0.3 and 0.5, so a size of 0.3 or 0.5 below would mean the shape was
  // ignored. A round column counts as the square of equal area.
  m.Foundations[1].ColumnSection.Shape = kShapeRound;
  m.Foundations[1].ColumnSection.OuterDiameter = 0.4f;
  ApplyPadFootingCheckData(m);
  const KMong& f = m.Foundations[1];
  EXPECT_EQ(f.Picked, 0);
  EXPECT_EQ(f.DesignMode, 0);
  EXPECT_EQ(f.FoundationKind, kFoundationPad);
  EXPECT_EQ(f.PlanSizeX, 2.2f);
  EXPECT_EQ(f.PlanSizeY, 2.4f);
  EXPECT_EQ(f.FootingHeight, 0.7f);
  EXPECT_EQ(f.CoverA2, 0.05f);
  EXPECT_EQ(f.ColumnOffsetX, 0.05f);
  EXPECT_EQ(f.ColumnOffsetY, 0.06f);
  // Two entries, entry 1 the given bars; the dialog's entry 2 is not taken.
  ASSERT_EQ(f.BarsX.size(), 2u);
  EXPECT_EQ(f.BarsX[1].Diameter, 14.0f);
  EXPECT_EQ(f.BarsX[1].Spacing, 0.2f);
  ASSERT_EQ(f.BarsY.size(), 2u);
  EXPECT_EQ(f.BarsY[1].Diameter, 16.0f);
  // sqrt(pi 0.4^2 / 4) = 0.35449 both ways.
  EXPECT_NEAR(f.ColumnSizeX, 0.35449f, 1e-5);
  EXPECT_NEAR(f.ColumnSizeY, 0.35449f, 1e-5);
  // The check keeps the design's own starting values and limits.
  EXPECT_EQ(f.MinSteelRatio, 9.0f);
  EXPECT_EQ(f.EccentricityX, 9.0f);
  EXPECT_EQ(f.InitialWidth, 9.0f);
  EXPECT_EQ(m.Foundations[2].PlanSizeX, 9.0f);
}

TEST(FoundationParameters, PileCapTakesTheTypedEdgeDistanceAndPileCount) {
  Model m = ThreeFoundations();
  // The fixture's buffer describes a pad, so its kind is switched before the pile cap command
  // reads it.
  m.CurrentFoundation.FoundationKind = kFoundationPileCap;
  ApplyPileCapData(m);
  const KMong& f = m.Foundations[3];
  EXPECT_EQ(f.EdgeDistance, 1.5f);
  EXPECT_EQ(f.MinPileCount, 4);
  EXPECT_EQ(f.PileTypeIndex, 1);
  EXPECT_EQ(f.SubgradeModulus, 500.0f);
  // Its block at angle 0 lays the depth 0.5 along X, though the piles run
  // along Y: the rows do not turn the column.
  EXPECT_EQ(f.ColumnSizeX, 0.5f);
  EXPECT_EQ(f.ColumnSizeY, 0.3f);
  EXPECT_EQ(f.Picked, 0);
  EXPECT_EQ(m.Foundations[2].EdgeDistance, 9.0f);
}

TEST(FoundationParameters, NothingPickedChangesNothing) {
  // The unary plus turns each captureless lambda into a plain function pointer. Without it every
  // lambda has its own type and the braced list could not be deduced.
  for (auto apply : {+[](Model& m) { ApplyPileCapData(m); }, +[](Model& m) { ApplyPadFootingDesignData(m); },
                     +[](Model& m) { ApplyPadFootingCheckData(m); },
                     +[](Model& m) { ApplyColumnBlockConditions(m, {1, 1, 1, 1, 1, 1}, true); }}) {
    Model m = ThreeFoundations();
    m.Foundations[1].Picked = m.Foundations[3].Picked = 0;
    apply(m);
    for (std::size_t i = 1; i <= 3; ++i) {
      EXPECT_EQ(m.Foundations[i].CentreX, 0.7f);
      // The column block command is called with true for the load at the top, so a 0 here shows
      // that it touched no block.
      EXPECT_EQ(m.Foundations[i].ColumnBlocks[1].LoadAtTop, 0);
    }
  }
}

TEST(FoundationParameters, DataGivenAfterThePicksWereUsedSaysThatNoFoundationIsPicked) {
  for (auto apply : {+[](Model& m) { ApplyPileCapData(m); }, +[](Model& m) { ApplyPadFootingDesignData(m); },
                     +[](Model& m) { ApplyPadFootingCheckData(m); },
                     +[](Model& m) { ApplyColumnBlockConditions(m, {1, 1, 1, 1, 1, 1}, true); }}) {
    Model m = ThreeFoundations();
    // The recorder is declared before both calls, so its list spans them: empty after the first,
    // exactly one notice after the second.
    ScopedNoticeRecorder notices;
    apply(m);  // the first command uses the picks and releases them
    EXPECT_TRUE(notices.notices.empty());
    apply(m);  // the second finds none
    EXPECT_EQ(notices.notices, std::vector<std::string>{kNoFoundationPicked});
  }
  // Compares the characters, not the pointers, which pins the wording the user sees.
  EXPECT_STREQ(kNoFoundationPicked, "Chưa chọn móng nào: số liệu không được gán cho móng nào.");
}

// Elements 1..4; tie beams on elements 2 and 4 picked, on 3 not.
TEST(FoundationParameters, TieBeamGetsTheBeamFieldsKindFourAndTheRestraints) {
  Model m;
  for (std::uint32_t n = 1; n <= 4; ++n) {
    Kpt e;
    e.Number = n;
    e.MemberKind = kMemberBeam;
    e.DesignKind = kDesignSteel;
    // Here 7 is the element's own mark, while 3 in the buffer marks values that must not be taken
    // over.
    e.ConcreteFactor = e.ConcreteFactor2 = 7;
    e.SteelStrength = 2100;
    e.LengthFactorY = 7;
    e.TensionSlenderness = 7;
    e.BarArrangement = 7;
    m.AppendElement(e);
  }
  m.TieBeams.resize(4);
  // Tie beam t lies on element t + 1, so beams 1, 2 and 3 lie on elements 2, 3 and 4. The shift
  // exposes any mix-up of beam index and element number.
  for (std::uint32_t t = 1; t <= 3; ++t) m.TieBeams[t].Element = t + 1;
  m.TieBeams[1].Picked = m.TieBeams[3].Picked = 1;
  // A tie beam's data comes from two buffers: ElementBuffer for the element's design fields and
  // CurrentTieBeam for the beam's own.
  Kpt& b = m.ElementBuffer;
  b.DesignKind = kDesignConcrete;
  b.ConcreteFactor = 0.85f;
  b.ConcreteFactor2 = 0.5f;  // left from an earlier dialog: not taken
  b.ConcreteGrade = 4;
  b.CoverA1 = 0.05f;
  b.StirrupIndex = 3;
  b.LengthFactorX = 0.7f;
  b.LengthFactorY = 3;
  b.TensionSlenderness = 3;
  b.BarArrangement = 3;
  KDamGiang& c = m.CurrentTieBeam;
  c.EccentricityKind = 2;
  c.Eccentricity = 0.1f;
  c.TopLevel = -0.5f;
  c.SubgradeModulus = 300;
  std::vector<int> steps;
  ApplyTieBeamData(m, {1, 0, 1, 0, 0, 1}, [&](int p) { steps.push_back(p); });
  // Tie beams 1 and 3 of four elements: 100 x 1/4 = 25, 100 x 3/4 = 75.
  EXPECT_EQ(steps, (std::vector<int>{25, 75}));
  for (std::size_t i : {2u, 4u}) {
    SCOPED_TRACE(i);
    const Kpt& e = m.Elements[i];
    EXPECT_EQ(e.MemberKind, kMemberTieBeam);
    EXPECT_EQ(e.DesignKind, kDesignConcrete);
    EXPECT_EQ(e.ConcreteFactor, 0.85f);
    // The second factor follows the first, 0.85, rather than the buffer's 0.5 or the element's
    // former 7.
    EXPECT_EQ(e.ConcreteFactor2, 0.85f);
    EXPECT_EQ(e.ConcreteGrade, 4);
    EXPECT_EQ(e.CoverA1, 0.05f);
    EXPECT_EQ(e.StirrupIndex, 3);
    EXPECT_EQ(e.LengthFactorX, 0.7f);
    // Not beam fields: the element's own.
    EXPECT_EQ(e.LengthFactorY, 7.0f);
    EXPECT_EQ(e.TensionSlenderness, 7.0f);
    EXPECT_EQ(e.BarArrangement, 7);
    EXPECT_EQ(e.SteelStrength, 2100.0f);
  }
  for (std::size_t t : {1u, 3u}) {
    const KDamGiang& beam = m.TieBeams[t];
    EXPECT_EQ(beam.Picked, 0);
    EXPECT_EQ(beam.EccentricityKind, 2);
    EXPECT_EQ(beam.Eccentricity, 0.1f);
    EXPECT_EQ(beam.TopLevel, -0.5f);
    EXPECT_EQ(beam.SubgradeModulus, 300.0f);
    EXPECT_EQ(beam.EndConditions.Dof, (std::array<double, 6>{1, 0, 1, 0, 0, 1}));
  }
  // Element 3 carries the unpicked tie beam 2, and element 1, checked last, carries none; both
  // stay ordinary beams.
  EXPECT_EQ(m.Elements[3].MemberKind, kMemberBeam);
  EXPECT_EQ(m.TieBeams[2].EndConditions.Dof, (std::array<double, 6>{}));
  EXPECT_EQ(m.Elements[1].MemberKind, kMemberBeam);
}

TEST(FoundationParameters, ColumnBlockConditionsReachEveryBlockOfThePicked) {
  Model m = ThreeFoundations();
  // Three entries make two real blocks, 1 and 2, so stopping after the first block would show.
  m.Foundations[1].ColumnBlocks.resize(3);
  ApplyColumnBlockConditions(m, {1, 1, 0, 0, 1, 1}, true);
  for (std::size_t b : {1u, 2u}) {
    // The parentheses around the braced value keep the macro from splitting it at its commas.
    EXPECT_EQ(m.Foundations[1].ColumnBlocks[b].TopConditions.Dof, (Restraints{1, 1, 0, 0, 1, 1}));
    EXPECT_EQ(m.Foundations[1].ColumnBlocks[b].LoadAtTop, 1);
  }
  EXPECT_EQ(m.Foundations[1].Picked, 0);
  EXPECT_EQ(m.Foundations[2].ColumnBlocks[1].TopConditions.Dof, (Restraints{}));
  // Had the first call left the picks standing, this one would clear the restraints and set
  // LoadAtTop to 0; the 1 below shows it reached no block.
  ApplyColumnBlockConditions(m, {}, false);  // nothing picked any more
  EXPECT_EQ(m.Foundations[1].ColumnBlocks[1].LoadAtTop, 1);
}

}  // namespace
}  // namespace zeb
