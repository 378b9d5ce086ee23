/*
 * Converts a model's quantities to metres and tonnes for the run and brings the run's results
 * back. Two visitor templates walk a foundation, one over its own data and one over what the run
 * builds, handing each number with its dimension to a callable. The same walks serve for scaling
 * in both directions, while the first also saves and restores the inputs. ModelInMetresAndTonnes
 * comes before the run and TakeAnalysisResults after it, and the scale is derived anew from the
 * untouched model each time.
 */
#include "foundation/analysis/analysis_units.h"

#include <cmath>
#include <set>
#include <type_traits>
#include <vector>

#include "core/numbers.h"

namespace zeb {

namespace {

// A quantity's powers of length and force.
struct Dim {
  int L, F;
};
// Each pair is {power of length, power of force}, so a stiffness is force per length and a unit
// weight is force per length cubed.
constexpr Dim kLength{1, 0}, kForce{0, 1}, kMoment{1, 1}, kPressure{-2, 1}, kUnitWeight{-3, 1}, kStiffness{-1, 1};

// Forces (FX, FY, FZ) then moments (MX, MY, MZ).
template <class V>
void ForcesOf(ForceRow& row, V& v) {
  for (int c = 0; c < 3; ++c) v(row[c], kForce);
  for (int c = 3; c < 6; ++c) v(row[c], kMoment);
}

// Translations then rotations, which have no unit.
template <class V>
void DisplacementsOf(ForceRow& row, V& v) {
  for (int c = 0; c < 3; ++c) v(row[c], kLength);
}

template <class V>
void SolidsOf(std::vector<KLuoisolid>& layers, V& v) {
  for (KLuoisolid& layer : layers)
    for (Ksolid& s : layer.Solids)
      for (auto* stresses : {&s.S11, &s.S22, &s.S33})
        for (auto& corners : *stresses)
          for (float& x : corners) v(x, kPressure);
}

template <class V>
void ConditionOf(KDKbien& row, V& v) {
  // A flag must not pass through the scaler: with factors 0.01 for length and 0.001 for force, a
  // stiffness is multiplied by 0.1, which would spoil a flag of 1.
  if (row.Kind == 1) v(row.Dof[2], kStiffness);  // a restraint row holds flags
  for (ForceRow& r : row.Displacements) DisplacementsOf(r, v);
  for (ForceRow& r : row.SpringForces) ForcesOf(r, v);
  for (float& p : row.Pressures) v(p, kPressure);
  for (float& s : row.Settlements) v(s, kLength);
  v(row.GoverningSettlement, kLength);
}

template <class V>
void ListOf(std::vector<float>& values, Dim d, V& v) {
  for (float& x : values) v(x, d);
}

template <class V>
void TableOf(std::vector<std::vector<float>>& rows, Dim d, V& v) {
  for (auto& row : rows) ListOf(row, d, v);
}

// The foundation's own data that the analysis reads.
template <class V>
void VisitInputs(KMong& f, V& v) {
  // TakeAnalysisResults saves and restores these values by position, so the walk must depend only
  // on list sizes, never on the values. A field listed here returns to the model's value whatever
  // the run did to it; one that must carry a result belongs in VisitAnalysis.
  for (ForceRow& row : f.ReactionRows) ForcesOf(row, v);
  for (float* x : {&f.ColumnSizeX, &f.ColumnSizeY, &f.FootingHeight, &f.PlanSizeX, &f.PlanSizeY, &f.EccentricityX,
                   &f.EccentricityY, &f.ColumnOffsetX, &f.ColumnOffsetY, &f.CentreX, &f.CentreY, &f.Depth,
                   &f.CapTopLevel, &f.GroupSettlement})
    v(*x, kLength);
  v(f.SubgradeModulus, kUnitWeight);
  for (PileRow& pile : f.Piles) {
    v(pile.X, kLength);
    v(pile.Y, kLength);
    for (float& r : pile.Reactions) v(r, kForce);
    v(pile.Force, kForce);
    v(pile.Stiffness, kStiffness);
  }
  for (Kcotmong& block : f.ColumnBlocks) {
    v(block.BlockSize1, kLength);
    v(block.BlockSize2, kLength);
    v(block.BlockHeight, kLength);
    for (ForceRow& row : block.BlockLoads) ForcesOf(row, v);
  }
}

// What the analysis builds in the foundation and leaves there.
template <class V>
void VisitAnalysis(KMong& f, V& v) {
  // The column blocks are walked in both visitors, but each field is in one only; a field in both
  // would be scaled twice.
  for (Kcotmong& block : f.ColumnBlocks) {
    v(block.BlockOffsetX, kLength);  // the run sets the first from the column
    v(block.BlockOffsetY, kLength);
    SolidsOf(block.Layers, v);
    for (KDKbien& row : block.Conditions) ConditionOf(row, v);
  }
  for (auto* lines : {&f.MeshX, &f.MeshY, &f.MeshZ, &f.BaseLevels, &f.SectionsX, &f.SectionsY})
    ListOf(*lines, kLength, v);
  for (KBK& layer : f.NodeLayers)
    for (MeshNode& node : layer.LayerNodes) {
      v(node.X, kLength);
      v(node.Y, kLength);
      v(node.Z, kLength);
    }
  SolidsOf(f.CapLayers, v);
  for (KDKbien& row : f.BaseSprings) ConditionOf(row, v);
  for (Kgiang& beam : f.TieBeamModels) {
    for (float* x : {&beam.Width, &beam.Depth, &beam.StartX, &beam.StartY, &beam.TopLevel, &beam.EndX, &beam.EndY,
                     &beam.EndTopLevel})
      v(*x, kLength);
    v(beam.SubgradeModulus, kUnitWeight);
    SolidsOf(beam.Layers, v);
    for (KDKbien& row : beam.Conditions) ConditionOf(row, v);
    ListOf(beam.SectionPositions, kLength, v);
    TableOf(beam.Moments, kMoment, v);
  }
  TableOf(f.MomentsX, kMoment, v);
  TableOf(f.MomentsY, kMoment, v);
  TableOf(f.BaseMoments, kMoment, v);
  for (auto* stresses : {&f.BaseStressMax, &f.BaseStressMin, &f.PileHeadStressMax, &f.PileHeadStressMin})
    ListOf(*stresses, kPressure, v);
  ListOf(f.PileForceMax, kForce, v);
  ListOf(f.PileForceMin, kForce, v);
}

// Multiplies each quantity by the factors to the power of its dimension.
struct Scaler {
  double Length, Force;
  template <class T>
  void operator()(T& x, Dim d) const {
    // The product is formed in double and cast once to the field's own type. With Length 0.01 and
    // Force 0.001, a pressure of 5 becomes 5 * 0.01^-2 * 0.001 = 50.
    x = static_cast<T>(x * std::pow(Length, d.L) * std::pow(Force, d.F));
  }
};

void ScaleFoundation(KMong& f, const Scaler& s) {
  VisitInputs(f, s);
  VisitAnalysis(f, s);
}

}  // namespace

AnalysisScale AnalysisScaleOf(const Model& model) {
  // Code 0 skips the lookup and leaves the factor at 1.
  AnalysisScale s;
  // LengthUnitFactor(from, to) gives the number of `to` units in one `from`.
  if (model.LengthUnit != 0) s.Length = LengthUnitFactor(model.LengthUnit, kLengthM);
  if (model.ForceUnit != 0) s.Force = ForceUnitFactor(model.ForceUnit, kForceT);
  return s;
}

Model ModelInMetresAndTonnes(const Model& model) {
  Model work = model;
  // Taken from model, since work's unit codes are overwritten next and would give factors of 1.
  const AnalysisScale a = AnalysisScaleOf(model);
  work.LengthUnit = kLengthM;
  work.ForceUnit = kForceT;
  if (a.Unit()) return work;
  const Scaler s{a.Length, a.Force};
  for (KMong& f : work.Foundations) ScaleFoundation(f, s);
  for (KNode& node : work.Nodes) {
    s(node.X, kLength);
    s(node.Y, kLength);
    s(node.Z, kLength);
  }
  // Several tie beams may lie on one bar, and the set makes its sections scale once. A width of 40
  // with factor 0.01 becomes 0.4; a second pass would make it 0.004.
  std::set<std::uint32_t> bars;
  for (KDamGiang& beam : work.TieBeams) {
    s(beam.Eccentricity, kLength);
    s(beam.TopLevel, kLength);
    s(beam.SubgradeModulus, kUnitWeight);
    // Elements are numbered from 1, so a beam with element 0 or one past the list adds no bar.
    if (beam.Element >= 1 && beam.Element <= work.ElementCount()) bars.insert(beam.Element);
  }
  // A tie beam's bar gives its width and depth.
  for (std::uint32_t e : bars)
    for (std::size_t k = 0; k < work.Elements[e].Sections.size(); ++k) {
      KSection& section = work.Elements[e].Sections[k];
      s(section.Width, kLength);
      s(section.Depth, kLength);
    }
  for (Kmkcl& soil : work.Boreholes) {
    for (float* x : {&soil.PlanX, &soil.PlanY, &soil.GroundWaterLevel}) s(*x, kLength);
    for (KSoilLayer& layer : soil.Layers) {
      s(layer.Thickness, kLength);
      s(layer.UnitWeight, kUnitWeight);
      s(layer.Cohesion, kPressure);
      s(layer.Modulus, kPressure);
      // Cone resistance is given in its own unit whatever the model's.
    }
  }
  for (Kcoc& pile : work.PileTypes) {
    s(pile.Length, kLength);
    s(pile.Size, kLength);
    s(pile.CompressionCapacity, kForce);
    s(pile.UpliftCapacity, kForce);
  }
  return work;
}

void TakeAnalysisResults(Model& model, const Model& work) {
  model.FoundationIteration = work.FoundationIteration;
  for (auto& list : model.ReactionLists) list.clear();  // the run leaves none
  // The scale must come from model, because work already carries metres and tonnes.
  const AnalysisScale a = AnalysisScaleOf(model);
  // Reciprocal factors undo the conversion: a Length of 0.01 gives 100 on the way back.
  const Scaler back{1 / a.Length, 1 / a.Force};
  for (std::size_t i = 1; i < model.Foundations.size() && i < work.Foundations.size(); ++i) {
    KMong result = work.Foundations[i];
    if (!a.Unit()) ScaleFoundation(result, back);
    // The foundation's own data stay as the model holds them, unrounded by
    // the way there and back.
    KMong own = model.Foundations[i];
    // Doubles hold float values exactly, so the saved inputs return without rounding.
    std::vector<double> kept;
    auto keep = [&kept](auto& x, Dim) { kept.push_back(double(x)); };
    VisitInputs(own, keep);
    std::size_t count = 0;
    auto tally = [&count](auto&, Dim) { ++count; };
    VisitInputs(result, tally);
    // Equal counts let position k mean the same field in both walks. If the run changed the length
    // of an input list, later positions would shift, so nothing is restored and the inputs stay as
    // scaled back.
    if (count == kept.size()) {
      std::size_t k = 0;
      auto restore = [&](auto& x, Dim) { x = static_cast<std::remove_reference_t<decltype(x)>>(kept[k++]); };
      VisitInputs(result, restore);
    }
    // The whole record is replaced, so fields that neither visitor names also arrive as the run
    // left them.
    model.Foundations[i] = std::move(result);
  }
}

}  // namespace zeb
