#pragma once

// Linear static analysis of a SapModel: assembly, sparse Cholesky solve and the
// results per load case.

#include <string>
#include <vector>

#include "solverhost/analysis_log.h"
#include "solverhost/fe_elements.h"
#include "solverhost/fe_shell.h"
#include "solverhost/sap_model.h"

namespace zeb {

struct SapResults {
  // Per load case (entry 0 unused), per joint (entry 0 unused), global axes.
  std::vector<std::vector<Dof6>> displacement;
  std::vector<std::vector<Dof6>> reaction;     // on restrained DOFs only, else 0
  std::vector<std::vector<Dof6>> springForce;  // -k u, the force on the joint
  // Forces the joints exert on each frame at its two ends, local axes.
  std::vector<std::vector<Vec12>> frameEndForces;
  // Per load case, per shell: forces at its corners (local axes, file order).
  std::vector<std::vector<ShellCornerForces>> shellForces;
  // Totals per load case: applied loads (joint, span and self weight) as
  // force and moment about the origin, for equilibrium checks.
  std::vector<Dof6> appliedTotal;
  int equations = 0;
};

// Runs the analysis. False (with the reasons in the log) when the model cannot
// be analysed: bad properties, a mechanism, a load that nothing resists.
bool AnalyseSapModel(const SapModel& model, SapResults& results, SapAnalysisLog& log);

// The span loads of a frame in one load case (self weight included), in the
// frame's local axes, as the station forces need them.
std::vector<LocalSpanLoad> FrameLocalLoads(const SapModel& model, int frame, int loadCase);

}  // namespace zeb
