/*
 * Judges the frame by plan positions alone, never reading joint heights, and words a kind for the
 * status bar. The model is not changed; the caller carries the kind onward.
 */
#include "project/problem_kind.h"

#include <algorithm>
#include <cmath>

namespace zeb {

int ProblemKindOfJoints(const Model& model) {
  const std::size_t count = model.NodeCount();
  if (count < 2) return kProblemPlane;
  // The line in plan runs from the first joint to the joint farthest from
  // it; every joint must lie on that line.
  const double x0 = model.Nodes[1].X;
  const double y0 = model.Nodes[1].Y;
  std::size_t far = 1;
  double farthest = 0;
  for (std::size_t i = 2; i <= count; ++i) {
    const double d = std::hypot(model.Nodes[i].X - x0, model.Nodes[i].Y - y0);
    if (d > farthest) {
      farthest = d;
      far = i;
    }
  }
  // Every joint shares one plan position, so the line has no direction and the divisions below
  // would be by zero.
  if (farthest == 0) return kProblemPlane;
  const double ux = (model.Nodes[far].X - x0) / farthest;
  const double uy = (model.Nodes[far].Y - y0) / farthest;
  const double tolerance = 1e-6 * farthest;
  for (std::size_t i = 2; i <= count; ++i) {
    // Signed distance from the line, since (ux, uy) has unit length: joints (0,0), (6,0), (3,4)
    // give -4 for the third, hence space.
    const double offPlane = (model.Nodes[i].X - x0) * uy - (model.Nodes[i].Y - y0) * ux;
    if (std::fabs(offPlane) > tolerance) return kProblemSpace;
  }
  return kProblemPlane;
}

std::string ProblemKindStatusText(int problemKind, bool fromProjectFile) {
  // Any value but plane or truss reads as space.
  const std::string kind = problemKind == kProblemPlane   ? "Bài toán phẳng"
                           : problemKind == kProblemTruss ? "Bài toán dàn"
                                                          : "Bài toán không gian";
  return kind + (fromProjectFile ? " theo tệp tin .ths." : " theo toạ độ nút.");
}

}  // namespace zeb
