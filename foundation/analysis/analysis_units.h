#pragma once

// The foundation model handed to the engine is built in metres and tonnes
// (the cap and fill weigh 2 T/m3, the springs are T/m, the concretes T/m2).
// A model in other units is analysed through a copy of it in metres and
// tonnes: every quantity the analysis reads goes in converted, and what the
// analysis leaves in the foundations (its mesh, springs, forces,
// displacements, stresses, settlements and moments) comes back in the
// model's own units, its inputs untouched. So every unit system gives the
// same forces.

#include "core/model.h"

namespace zeb {

// The factors from the model's length and force units to metres and
// tonnes (codes outside the lists count as metres and tonnes).
struct AnalysisScale {
  double Length = 1;  // metres in one model length unit
  double Force = 1;   // tonnes in one model force unit
  bool Unit() const { return Length == 1 && Force == 1; }
};

AnalysisScale AnalysisScaleOf(const Model& model);

// A copy of model with the foundations, their joints, tie beams (with their
// bars' sections), boreholes and pile types in metres and tonnes, and its
// units set to metres and tonnes.
Model ModelInMetresAndTonnes(const Model& model);

// Puts what the analysis of work (a ModelInMetresAndTonnes of model) left in
// its foundations back into model's foundations, in model's units; the
// foundations' own data stay as model holds them.
void TakeAnalysisResults(Model& model, const Model& work);

}  // namespace zeb
