#pragma once

// How the joints' global DOFs (UX UY UZ RX RY RZ) follow from the equations:
// a joint's own equations, in its local axes when it has them, or, for a DOF
// that a rigid constraint ties, its master's: u = u_m + theta_m x (x - x_m),
// theta = theta_m. Constraints are applied exactly, by elimination. Tables
// are per joint (entry 0 unused), as in the model.

#include <array>
#include <vector>

#include <Eigen/Dense>

#include "solverhost/analysis_log.h"
#include "solverhost/sap_model.h"

namespace zeb {

struct DofTerm {
  int eq = -1;
  double coef = 0;
};

struct JointDofs {
  std::vector<int> eq;                     // joint * 6 + own DOF (local axes): equation or -1
  std::vector<int> master;                 // master joint of the joint's constraint, or 0
  std::vector<std::array<bool, kJointDofs>> tied;  // DOFs the constraint ties (slaves only)
  std::vector<char> local;                 // the joint has local axes
  std::vector<Eigen::Matrix3d> axes;       // rows: local 1 2 3 in global components
  int equations = 0;

  bool Mapped(int j) const { return master[j] != 0 || local[j] != 0; }
  // Terms of joint j's global DOF d: returns how many (at most 3) are filled.
  int Terms(const SapModel& m, int j, int d, DofTerm* out) const;
};

// Local axes of a joint from its angles (degrees): a about Z, then b about
// the turned Y, then c about the turned X.
Eigen::Matrix3d JointLocalAxes(const SapJoint& j);

// The global DOFs (joint * 6 + DOF) that some element or spring stiffens: all
// six at a frame's or a shell's joint, the translations at a solid's.
std::vector<char> StiffDofs(const SapModel& m);

// Numbers the equations. `stiff` marks the global DOFs that some element or
// spring stiffens. False, with the reasons in the log, when a constraint
// cannot be applied (a joint in two constraints, a tied DOF held by a
// restraint, a constrained joint with local axes).
bool NumberJointDofs(const SapModel& m, std::vector<char> stiff, JointDofs& dofs, SapAnalysisLog& log);

}  // namespace zeb
