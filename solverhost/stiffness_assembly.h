#pragma once

// The global stiffness: its sparsity from the joints the elements tie
// together, and the adding of the element matrices into it.
//
// The equations of a joint are consecutive numbers, and the joints' equations
// follow the joints' order. So a column of joint b holds, in row order, every
// equation of each joint tied to b, joint after joint, up to the column's own
// equation: the rows of joint a start at the same offset in every column of
// b. That offset is all an element needs to find where its terms go.

#include <vector>

#include "solverhost/fe_elements.h"
#include "solverhost/fe_shell.h"
#include "solverhost/joint_dofs.h"
#include "solverhost/large_array.h"
#include "solverhost/sap_model.h"

namespace zeb {

// Upper triangle of the global stiffness in compressed columns.
struct UpperMatrix {
  int n = 0;
  LargeArray<int> p, i;
  LargeArray<double> x;
  // Position of (row, col), row <= col, or -1.
  long Find(int row, int col) const;
};

// The joints each joint is tied to by an element, itself included, in joint
// order; through its master when a constraint ties a joint.
struct JointGraph {
  // Joints tied to joint j (1-based): joint[start[j]] .. joint[start[j + 1] - 1].
  LargeArray<int> start, joint;
  // Per entry (j, a): where a's rows begin in a column of j, counted from the
  // column's first term, less a's first equation. Filled by UpperPattern.
  LargeArray<int> rowBase;
  int Joints() const { return static_cast<int>(start.size()) - 2; }
  // rowBase of joint a in the columns of joint b (a tied to b).
  int RowBase(int a, int b) const;
};

// The elements' geometry and properties from the model, as the assembly, the
// loads and the results take them.
bool FrameSetup(const SapModel& model, int frame, FrameAxes& axes, FrameProperties& props);
SolidGeometry SolidSetup(const SapModel& model, int solid);
void ShellSetup(const SapModel& model, int shell, ShellGeometry& g, ShellProperties& p);

JointGraph BuildJointGraph(const SapModel& m, const JointDofs& dofs);

// The pattern of the upper triangle (values 0), and the graph's rowBase.
UpperMatrix UpperPattern(JointGraph& graph, const JointDofs& dofs);

// Elements that could not be added (1-based, entry 0 unused).
struct BadElements {
  std::vector<char> solid, shell;
};

// Adds the frames (local stiffness `frameK`, axes `axes`), the solids and the
// shells into `k`, in that order and each in element order, so that every
// term receives its parts in the same order in every run. False when a solid
// or a shell has no stiffness: every such one is marked in `bad`, and `k` is
// left part added.
bool AssembleElements(const SapModel& m, const JointDofs& dofs, const JointGraph& graph,
                      const std::vector<FrameAxes>& axes, const std::vector<Mat12>& frameK, UpperMatrix& k,
                      BadElements& bad);

}  // namespace zeb
