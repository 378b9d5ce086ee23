#include "core/shell_geometry.h"

#include <algorithm>
#include <cmath>

namespace zeb {
namespace {

ShellVector Minus(const ShellVector& a, const ShellVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
ShellVector Cross(const ShellVector& a, const ShellVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const ShellVector& a, const ShellVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const ShellVector& a) { return std::sqrt(Dot(a, a)); }

// The shell's corners 0-based, in the listing's order; false when a joint
// is missing.
bool CornersOf(const Model& model, const KShell& shell, std::array<ShellVector, 4>& x) {
  const int corners = shell.CornerCount;
  if (corners < 3 || corners > 4) return false;
  for (int c = 1; c <= corners; ++c) {
    const std::size_t p = shell.Corners[static_cast<std::size_t>(c)];
    if (p < 1 || p >= model.Nodes.size()) return false;
    const KNode& n = model.Nodes[p];
    x[static_cast<std::size_t>(c - 1)] = {n.X, n.Y, n.Z};
  }
  return true;
}

// The corners in their cyclic order (0-based) and the unit normal by the
// right-hand rule over it: the listing's order when it does not cross
// itself, else the order of two pairs of opposite sides (1 2 4 3); a
// quadrilateral that is convex in neither keeps the first order with an
// area.
struct Cycle {
  std::array<int, 4> order{0, 1, 2, 3};
  ShellVector normal;
};

std::optional<Cycle> CycleOf(const std::array<ShellVector, 4>& x, int corners) {
  if (corners == 3) {
    const ShellVector n = Cross(Minus(x[1], x[0]), Minus(x[2], x[0]));
    const double l = Length(n);
    if (!(l > 0)) return std::nullopt;
    return Cycle{{0, 1, 2, 2}, {n.x / l, n.y / l, n.z / l}};
  }
  std::optional<Cycle> first;
  for (const std::array<int, 4>& o : {std::array<int, 4>{0, 1, 2, 3}, std::array<int, 4>{0, 1, 3, 2}}) {
    const auto at = [&](int k) { return x[static_cast<std::size_t>(o[static_cast<std::size_t>(k % 4)])]; };
    const ShellVector n = Cross(Minus(at(2), at(0)), Minus(at(3), at(1)));
    const double l = Length(n);
    if (!(l > 0)) continue;
    const Cycle cycle{o, {n.x / l, n.y / l, n.z / l}};
    bool convex = true;
    for (int k = 0; k < 4; ++k)
      convex = convex && Dot(Cross(Minus(at(k + 1), at(k)), Minus(at(k + 2), at(k + 1))), n) > 0;
    if (convex) return cycle;
    if (!first) first = cycle;
  }
  return first;
}

}  // namespace

std::optional<ShellVector> ShellNormal(const Model& model, const KShell& shell) {
  std::array<ShellVector, 4> x;
  if (!CornersOf(model, shell, x)) return std::nullopt;
  const std::optional<Cycle> cycle = CycleOf(x, shell.CornerCount);
  if (!cycle) return std::nullopt;
  return cycle->normal;
}

int SlabFaceSense(const Model& model, const KShell& shell) {
  const std::optional<ShellVector> n = ShellNormal(model, shell);
  if (!n || std::abs(n->z) <= kUprightNormalZ) return 0;
  return n->z > 0 ? 1 : -1;
}

WallEdges WallEdgesOf(const Model& model, const KShell& shell) {
  WallEdges w;
  std::array<ShellVector, 4> x;
  const bool known = shell.CornerCount == 4 && CornersOf(model, shell, x);
  const std::optional<Cycle> cycle = known ? CycleOf(x, 4) : std::nullopt;
  const auto corner = [&](int c) { return x[static_cast<std::size_t>(c - 1)]; };
  const auto distance = [&](int a, int b) { return Length(Minus(corner(a), corner(b))); };
  if (!cycle) {
    if (known) {
      w.bottomLength = distance(1, 2);
      w.topLength = distance(3, 4);
      w.height = distance(1, 3);
    }
    return w;
  }
  // Corners 1..4 in their cyclic order; edge k joins the k-th and the next.
  std::array<int, 4> c{};
  for (int k = 0; k < 4; ++k) c[static_cast<std::size_t>(k)] = cycle->order[static_cast<std::size_t>(k)] + 1;
  const auto ring = [&](int k) { return c[static_cast<std::size_t>(k % 4)]; };
  const auto meanZ = [&](int k) { return (corner(ring(k)).z + corner(ring(k + 1)).z) / 2; };
  int foot = 0;
  for (int k = 1; k < 4; ++k)
    if (meanZ(k) < meanZ(foot)) foot = k;
  double extent = 0;
  for (int k = 0; k < 4; ++k) extent = std::max(extent, distance(ring(k), ring(k + 1)));
  if (!(meanZ(foot + 2) - meanZ(foot) > 1e-6 * extent)) {
    w.bottomLength = distance(1, 2);
    w.topLength = distance(3, 4);
    w.height = distance(1, 3);
    return w;
  }
  // Foot a-b, top d-e with d above b and e above a.
  const int a = ring(foot), b = ring(foot + 1), d = ring(foot + 2), e = ring(foot + 3);
  const auto ordered = [&](int p, int q) {
    const ShellVector v = Minus(corner(q), corner(p));
    const bool alongX = std::abs(v.x) >= std::abs(v.y);
    return (alongX ? v.x : v.y) < 0 ? std::array<int, 2>{q, p} : std::array<int, 2>{p, q};
  };
  w.bottom = ordered(a, b);
  w.top = ordered(e, d);
  w.bottomLength = distance(a, b);
  w.topLength = distance(d, e);
  w.height = std::max(distance(a, e), distance(b, d));
  w.fromCoordinates = true;
  const ShellVector along = Minus(corner(w.bottom[1]), corner(w.bottom[0]));
  w.faceSense = Dot(cycle->normal, Cross(along, ShellVector{0, 0, 1})) < 0 ? -1 : 1;
  return w;
}

}  // namespace zeb
