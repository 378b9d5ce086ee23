#include "foundation/foundation_parameters.h"

#include <cmath>
#include <numbers>

#include "core/column_axes.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "foundation/soil.h"

namespace zeb {
namespace {

// The fields every design or check command starts a picked foundation with.
void StartFrom(KMong& f, const KMong& c, std::uint8_t designMode) {
  f.CentreX = 0;
  f.CentreY = 0;
  f.FoundationKind = c.FoundationKind;
  f.DesignMode = designMode;
  f.BoreholeIndex = c.BoreholeIndex;
  f.Depth = c.Depth;
}

void CopyConcrete(KMong& f, const KMong& c) {
  f.ConcreteGrade = c.ConcreteGrade;
  f.MainSteelGroup = c.MainSteelGroup;
  f.ConcreteFactor = c.ConcreteFactor;
  f.CoverA1 = c.CoverA1;
  f.CoverA2 = c.CoverA2;
}

void CopyBarLimits(KMong& f, const KMong& c) {
  f.MinSteelRatio = c.MinSteelRatio;
  f.MinBarDiameter = c.MinBarDiameter;
  f.MaxBarDiameter = c.MaxBarDiameter;
}

void ColumnSizes(KMong& f) { FoundationColumnSizes(f, f.ColumnSizeX, f.ColumnSizeY); }

// Entry 1 of the dialog's list in a fresh two-entry list.
std::vector<BarChoice> GivenBars(const std::vector<BarChoice>& from) {
  std::vector<BarChoice> bars(2);
  if (from.size() > 1) bars[1] = from[1];
  return bars;
}

// Applies to every picked foundation and releases it; says so when none is
// picked, since the data would otherwise go nowhere without a word. Data
// the design reads (`designData`) clear a design made from the earlier
// data; any data make the soil analysis stale.
template <class Apply>
void ForEachPicked(Model& model, Apply apply, bool designData = true) {
  bool any = false;
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
    KMong& f = model.Foundations[i];
    if (f.Picked == 0) continue;
    // A design or check made from the earlier data is not this data's.
    if (designData) FoundationDataChanged(model, f);
    else ResultChanged(model, KeptResult::FoundationDesign);
    apply(f, model.CurrentFoundation);
    f.Picked = 0;
    any = true;
  }
  if (!any) ShowNotice(kNoFoundationPicked);
}

}  // namespace

bool FoundationColumnSizes(const KMong& f, float& sizeX, float& sizeY) {
  // The block keeps the angle of the column's axes.
  const double angle = f.ColumnBlockCount() >= 1 ? f.ColumnBlocks[1].BlockRotation : 0.0;
  return ColumnPlanSizes(f.ColumnSection, angle, sizeX, sizeY);
}

bool ColumnBlockPlanSizes(const Kcotmong& block, float& sizeX, float& sizeY) {
  KSection section;
  section.Shape = block.BlockShape;
  section.Width = block.BlockSize1;
  section.Depth = block.BlockSize2;
  section.OuterDiameter = block.BlockSize2;
  return ColumnPlanSizes(section, block.BlockRotation, sizeX, sizeY);
}

void ApplyPileCapData(Model& model) {
  ForEachPicked(model, [](KMong& f, const KMong& c) {
    StartFrom(f, c, 1);
    f.PileTypeIndex = c.PileTypeIndex;
    f.PileRowDirection = c.PileRowDirection;
    f.PileSpacing = c.PileSpacing;
    f.EccentricityKindX = c.EccentricityKindX;
    f.EccentricityKindY = c.EccentricityKindY;
    f.SubgradeModulus = c.SubgradeModulus;
    // What the engineer typed: the dialog checked both.
    f.EdgeDistance = c.EdgeDistance;
    f.MinPileCount = c.MinPileCount;
    ColumnSizes(f);
    CopyConcrete(f, c);
    CopyBarLimits(f, c);
    f.EccentricityX = c.EccentricityX;
    f.EccentricityY = c.EccentricityY;
    f.EccentricMoments = c.EccentricMoments;
    f.InitialHeight = c.InitialHeight;
  });
}

void ApplyPadFootingDesignData(Model& model) {
  ForEachPicked(model, [&model](KMong& f, const KMong& c) {
    StartFrom(f, c, 1);
    f.PileRowDirection = c.PileRowDirection;
    f.SizeRatio = c.SizeRatio;
    f.InitialWidth = c.InitialWidth;
    f.InitialHeight = c.InitialHeight;
    ColumnSizes(f);
    CopyConcrete(f, c);
    CopyBarLimits(f, c);
    f.EccentricityKindX = c.EccentricityKindX;
    f.EccentricityKindY = c.EccentricityKindY;
    f.EccentricityX = c.EccentricityX;
    f.EccentricityY = c.EccentricityY;
    f.EccentricMoments = c.EccentricMoments;
    CentreOnJoint(model, f);
  });
}

void ApplyPadFootingCheckData(Model& model) {
  ForEachPicked(model, [&model](KMong& f, const KMong& c) {
    StartFrom(f, c, 0);
    f.PlanSizeX = c.PlanSizeX;
    f.PlanSizeY = c.PlanSizeY;
    f.FootingHeight = c.FootingHeight;
    ColumnSizes(f);
    CopyConcrete(f, c);
    f.BarsX = GivenBars(c.BarsX);
    f.BarsY = GivenBars(c.BarsY);
    // The check dialog's eccentricities are the column's offset from the
    // footing centre, which the check reads.
    f.ColumnOffsetX = c.ColumnOffsetX;
    f.ColumnOffsetY = c.ColumnOffsetY;
    f.EccentricMoments = c.EccentricMoments;
    CentreOnJoint(model, f);
  });
}

void ApplyTieBeamData(Model& model, const Restraints& ends, const std::function<void(int)>& progress) {
  const Kpt& buffer = model.ElementBuffer;
  const KDamGiang& c = model.CurrentTieBeam;
  const double count = static_cast<double>(model.ElementCount());
  for (std::size_t t = 1; t <= model.TieBeamCount(); ++t) {
    KDamGiang& beam = model.TieBeams[t];
    if (beam.Picked == 0) continue;
    if (progress && count > 0) progress(static_cast<int>(std::lround(100.0 * static_cast<double>(t) / count)));
    if (beam.Element >= 1 && beam.Element <= model.ElementCount()) {
      Kpt& e = model.Elements[beam.Element];
      e.MemberKind = kMemberTieBeam;
      CopyElementDesignFields(buffer, e, kConcreteBeamFields);
      e.DesignKind = buffer.DesignKind;
      // The tie-beam dialog has one working-condition factor for both.
      e.ConcreteFactor = e.ConcreteFactor2 = buffer.ConcreteFactor;
    }
    beam.EccentricityKind = c.EccentricityKind;
    beam.Eccentricity = c.Eccentricity;
    beam.TopLevel = c.TopLevel;
    beam.SubgradeModulus = c.SubgradeModulus;
    std::copy(ends.begin(), ends.end(), beam.EndConditions.Dof.begin());
    beam.Picked = 0;
    // The soil analysis with the frame reads the tie beams.
    ResultChanged(model, KeptResult::FoundationDesign);
  }
}

void ApplyColumnBlockConditions(Model& model, const Restraints& top, bool loadAtTop) {
  ForEachPicked(model, [&](KMong& f, const KMong&) {
    for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) {
      Kcotmong& block = f.ColumnBlocks[b];
      std::copy(top.begin(), top.end(), block.TopConditions.Dof.begin());
      block.LoadAtTop = loadAtTop ? 1 : 0;
    }
  }, false);
}

}  // namespace zeb
