/*
 * Turns the model's restraints, constraints, springs and elements into equation numbers, and
 * expresses a joint's global displacement as a short linear sum of the solved unknowns. StiffDofs
 * marks what has stiffness, NumberJointDofs takes those marks and fills the JointDofs tables, and
 * Terms reads the tables afterwards. Terms therefore needs a numbering that succeeded. The same
 * coefficients serve for spreading loads or stiffness onto equations and for recovering
 * displacements from them.
 */
#include "solverhost/joint_dofs.h"

#include <cmath>
#include <numbers>
#include <string>

namespace zeb {

// With angles (90, 0, 0) the first row is (0, 1, 0): local 1 points along global +Y.
Eigen::Matrix3d JointLocalAxes(const SapJoint& j) {
  const double k = std::numbers::pi / 180.0;
  Eigen::Matrix3d turn = (Eigen::AngleAxisd(j.localAngles[0] * k, Eigen::Vector3d::UnitZ()) *
                          Eigen::AngleAxisd(j.localAngles[1] * k, Eigen::Vector3d::UnitY()) *
                          Eigen::AngleAxisd(j.localAngles[2] * k, Eigen::Vector3d::UnitX()))
                             .toRotationMatrix();
  return turn.transpose();  // columns of `turn` are the local axes
}

// `out` needs room for three terms. A return of 0 means the displacement is zero, as at a
// restrained DOF.
int JointDofs::Terms(const SapModel& m, int j, int d, DofTerm* out) const {
  const int mj = master[j];
  if (mj && tied[j][d]) {
    int n = 0;
    if (int e = eq[mj * kJointDofs + d]; e >= 0) out[n++] = {e, 1.0};
    if (d < 3) {
      // theta x r: (ty rz - tz ry, tz rx - tx rz, tx ry - ty rx)
      const SapJoint& a = m.joints[j];
      const SapJoint& b = m.joints[mj];
      const double r[3] = {a.x - b.x, a.y - b.y, a.z - b.z};
      // Cyclic indices give the cross product: for d = 0, p = 1 and q = 2, so UX gains RY * rz -
      // RZ * ry. A joint 2 above its master in Z thus moves UX + 2 RY.
      const int p = (d + 1) % 3, q = (d + 2) % 3;
      if (int e = eq[mj * kJointDofs + 3 + p]; e >= 0 && tied[j][3 + p]) out[n++] = {e, r[q]};
      if (int e = eq[mj * kJointDofs + 3 + q]; e >= 0 && tied[j][3 + q]) out[n++] = {e, -r[p]};
    }
    return n;
  }
  if (local[j]) {
    int n = 0;
    const int block = d < 3 ? 0 : 3;
    for (int k = 0; k < 3; ++k) {
      int e = eq[j * kJointDofs + block + k];
      // The rows of `axes` are the local directions, so global component d of a local vector is
      // column d weighted by its three local values.
      double c = axes[j](k, d - block);
      if (e >= 0 && c != 0) out[n++] = {e, c};
    }
    return n;
  }
  int e = eq[j * kJointDofs + d];
  if (e < 0) return 0;
  out[0] = {e, 1.0};
  return 1;
}

std::vector<char> StiffDofs(const SapModel& m) {
  std::vector<char> stiff(m.joints.size() * kJointDofs, 0);
  auto mark = [&](int j, int count) {
    for (int c = 0; c < count; ++c) stiff[j * kJointDofs + c] = 1;
  };
  for (size_t f = 1; f < m.frames.size(); ++f) {
    mark(m.frames[f].jointI, kJointDofs);
    mark(m.frames[f].jointJ, kJointDofs);
  }
  for (size_t s = 1; s < m.solids.size(); ++s)
    for (int j : m.solids[s].corners) mark(j, 3);
  // Only the first `corners` entries are read, so a triangle's fourth slot marks nothing.
  for (size_t s = 1; s < m.shells.size(); ++s)
    for (int k = 0; k < m.shells[s].corners; ++k) mark(m.shells[s].joints[k], kJointDofs);
  for (size_t j = 1; j < m.joints.size(); ++j)
    for (int c = 0; c < kJointDofs; ++c)
      if (m.joints[j].spring[c] != 0) stiff[j * kJointDofs + c] = 1;
  return stiff;
}

// `stiff` is a copy because the marks are widened below; the caller keeps the original ones.
bool NumberJointDofs(const SapModel& m, std::vector<char> stiff, JointDofs& dofs, SapAnalysisLog& log) {
  const int nj = static_cast<int>(m.joints.size()) - 1;
  dofs.eq.assign(static_cast<size_t>(nj + 1) * kJointDofs, -1);
  dofs.master.assign(nj + 1, 0);
  dofs.tied.assign(nj + 1, {});
  dofs.local.assign(nj + 1, 0);
  dofs.axes.assign(nj + 1, Eigen::Matrix3d::Identity());
  bool ok = true;
  for (int j = 1; j <= nj; ++j) {
    if (!m.joints[j].hasLocalAxes) continue;
    dofs.local[j] = 1;
    dofs.axes[j] = JointLocalAxes(m.joints[j]);
    // A local DOF is stiff when its global block is.
    bool block[2] = {false, false};
    // Each local direction can mix all three global ones, so one stiff translation marks all
    // three, and likewise for rotations.
    for (int d = 0; d < kJointDofs; ++d) block[d / 3] = block[d / 3] || stiff[j * kJointDofs + d];
    for (int d = 0; d < kJointDofs; ++d) stiff[j * kJointDofs + d] = block[d / 3];
  }
  for (size_t c = 1; c < m.constraints.size(); ++c) {
    const SapConstraint& con = m.constraints[c];
    if (con.joints.size() < 2) continue;
    const int mj = con.joints.front();
    bool anyStiff = false;
    for (int j : con.joints) {
      const std::string who = "Constraint " + con.name + ", joint " + std::to_string(m.joints[j].number) + ": ";
      if (dofs.local[j]) {
        log.Add(who + "a constrained joint with local axes is not analysed.");
        ok = false;
      }
      for (int d = 0; d < kJointDofs; ++d) {
        anyStiff = anyStiff || stiff[j * kJointDofs + d];
        if (con.dofs[d] && m.joints[j].restrained[d] && m.activeDofs[d]) {
          log.Add(who + "it is restrained in " + std::string("UXUYUZRXRYRZ").substr(2 * d, 2) +
                  ", which the constraint ties; restrain its first joint instead.");
          ok = false;
        }
      }
      if (j == mj) continue;
      if (dofs.master[j]) {
        log.Add(who + "the joint is in two constraints.");
        ok = false;
      }
      dofs.master[j] = mj;
      dofs.tied[j] = con.dofs;
    }
    if (dofs.master[mj]) {
      log.Add("Constraint " + con.name + ": its first joint is tied by another constraint.");
      ok = false;
    }
    // The first joint carries the stiffness of the whole group. Without these marks, one that no
    // element meets would get no equations and hold the others at zero.
    if (anyStiff)
      for (int d = 0; d < kJointDofs; ++d)
        if (con.dofs[d]) stiff[mj * kJointDofs + d] = 1;
  }
  if (!ok) return false;
  // Numbers run by joint, then by DOF, keeping a joint's own equations consecutive. Tied,
  // restrained, inactive and unstiffened DOFs stay at -1.
  int n = 0;
  for (int j = 1; j <= nj; ++j) {
    for (int d = 0; d < kJointDofs; ++d) {
      if (dofs.master[j] && dofs.tied[j][d]) continue;
      if (m.activeDofs[d] && !m.joints[j].restrained[d] && stiff[j * kJointDofs + d]) dofs.eq[j * kJointDofs + d] = n++;
    }
  }
  dofs.equations = n;
  return true;
}

}  // namespace zeb
