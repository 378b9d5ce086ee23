#include "design/rc/wall_storeys.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "core/shell_geometry.h"

namespace zeb {
namespace {

// An edge by its two joints' positions, in either order.
std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) {
  return (std::uint64_t{std::min(a, b)} << 32) | std::max(a, b);
}

double Dot3(const ShellVector& a, const ShellVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A beam whose direction leans out of a wall's plane by more than this (the
// sine of the angle) holds the wall there; less, and it lies in the plane.
constexpr double kBeamOutOfPlane = 1e-3;

struct UprightShell {
  bool wall = false;
  ShellVector normal;
  WallEdges edges;
  std::uint32_t foot[2] = {0, 0}, top[2] = {0, 0};  // joints' positions
};

}  // namespace

std::vector<double> WallStoreyHeights(const Model& model) {
  const std::size_t count = model.ShellCount();
  std::vector<double> storeys(count + 1, 0.0);
  std::vector<UprightShell> shells(count + 1);
  std::vector<std::uint8_t> held(model.Nodes.size(), 0);
  const auto hold = [&](std::uint32_t p) {
    if (p >= 1 && p < held.size()) held[p] = 1;
  };
  std::unordered_multimap<std::uint64_t, std::size_t> byFoot, byTop;
  for (std::size_t i = 1; i <= count; ++i) {
    const KShell& s = model.Shells[i];
    const std::optional<ShellVector> n = ShellNormal(model, s);
    if (!n) continue;
    if (std::abs(n->z) > std::sqrt(0.5)) {
      for (int c = 1; c <= std::min<int>(s.CornerCount, 4); ++c) hold(s.Corners[static_cast<std::size_t>(c)]);
      continue;
    }
    // A wall a little out of plumb, as built walls and typed coordinates
    // are, is still a wall: whatever stands more upright than flat.
    if (s.CornerCount != 4) continue;
    UprightShell& u = shells[i];
    u.edges = WallEdgesOf(model, s);
    if (!u.edges.fromCoordinates) continue;
    u.wall = true;
    u.normal = *n;
    for (int k = 0; k < 2; ++k) {
      u.foot[k] = s.Corners[static_cast<std::size_t>(u.edges.bottom[static_cast<std::size_t>(k)])];
      u.top[k] = s.Corners[static_cast<std::size_t>(u.edges.top[static_cast<std::size_t>(k)])];
    }
    byFoot.emplace(EdgeKey(u.foot[0], u.foot[1]), i);
    byTop.emplace(EdgeKey(u.top[0], u.top[1]), i);
  }
  // The directions (unit) of the frame elements running more horizontally
  // than vertically, by the joints they meet.
  std::unordered_multimap<std::uint32_t, ShellVector> beamsAt;
  for (std::size_t e = 1; e <= model.ElementCount(); ++e) {
    const Kpt& el = model.Elements[e];
    if (el.JointI < 1 || el.JointI >= model.Nodes.size() || el.JointJ < 1 || el.JointJ >= model.Nodes.size())
      continue;
    const KNode &a = model.Nodes[el.JointI], &b = model.Nodes[el.JointJ];
    const ShellVector v{double(b.X) - a.X, double(b.Y) - a.Y, double(b.Z) - a.Z};
    const double length = std::sqrt(Dot3(v, v));
    if (!(length > 0) || !(std::abs(v.z) < std::hypot(v.x, v.y))) continue;
    const ShellVector unit{v.x / length, v.y / length, v.z / length};
    beamsAt.emplace(el.JointI, unit);
    beamsAt.emplace(el.JointJ, unit);
  }
  // A slab holds a wall's edge at its joints; a beam only when it leaves the
  // wall's plane: one lying in it (a lintel, a beam along the wall's line)
  // moves with the wall out of its plane and holds nothing.
  const auto heldAt = [&](std::uint32_t p, const ShellVector& normal) {
    if (held[p] != 0) return true;
    const auto [first, last] = beamsAt.equal_range(p);
    for (auto it = first; it != last; ++it)
      if (std::abs(Dot3(it->second, normal)) > kBeamOutOfPlane) return true;
    return false;
  };
  // The walls of one plane: upright shells in the same plane joined through
  // their joints. A floor that holds the plane at a level holds every strip
  // of it there, whichever joints of the plane it meets: a wall meshed
  // across its length is one plate, and the floor one diaphragm.
  std::vector<std::size_t> plane(count + 1);
  for (std::size_t i = 0; i <= count; ++i) plane[i] = i;
  const auto root = [&](std::size_t i) {
    while (plane[i] != i) i = plane[i] = plane[plane[i]];
    return i;
  };
  std::unordered_multimap<std::uint32_t, std::size_t> wallsAt;  // the wall shells at each joint
  for (std::size_t i = 1; i <= count; ++i) {
    if (!shells[i].wall) continue;
    for (int c = 1; c <= 4; ++c) {
      const std::uint32_t p = model.Shells[i].Corners[static_cast<std::size_t>(c)];
      const auto [first, last] = wallsAt.equal_range(p);
      for (auto it = first; it != last; ++it)
        if (std::abs(Dot3(shells[it->second].normal, shells[i].normal)) > 1 - 1e-6) plane[root(i)] = root(it->second);
      wallsAt.emplace(p, i);
    }
  }
  // The levels at which a floor holds each plane (by its root).
  std::unordered_multimap<std::size_t, double> levels;
  for (std::size_t i = 1; i <= count; ++i) {
    if (!shells[i].wall) continue;
    for (int c = 1; c <= 4; ++c) {
      const std::uint32_t p = model.Shells[i].Corners[static_cast<std::size_t>(c)];
      if (p >= 1 && p < model.Nodes.size() && heldAt(p, shells[i].normal))
        levels.emplace(root(i), double(model.Nodes[p].Z));
    }
  }
  const auto isHeld = [&](std::size_t i, const std::uint32_t (&edge)[2]) {
    const UprightShell& u = shells[i];
    if (heldAt(edge[0], u.normal) || heldAt(edge[1], u.normal)) return true;
    const double z = (double(model.Nodes[edge[0]].Z) + model.Nodes[edge[1]].Z) / 2;
    const double near = 1e-3 * u.edges.height;
    const auto [first, last] = levels.equal_range(root(i));
    for (auto it = first; it != last; ++it)
      if (std::abs(it->second - z) <= near) return true;
    return false;
  };
  // The next shell of the wall past an edge: upright, in the same plane,
  // sharing both joints of the edge.
  const auto next = [&](const std::unordered_multimap<std::uint64_t, std::size_t>& map, const std::uint32_t (&edge)[2],
                        std::size_t from) -> std::size_t {
    const auto [first, last] = map.equal_range(EdgeKey(edge[0], edge[1]));
    for (auto it = first; it != last; ++it) {
      const UprightShell& u = shells[it->second];
      if (it->second != from && std::abs(Dot3(u.normal, shells[from].normal)) > 1 - 1e-6) return it->second;
    }
    return 0;
  };
  for (std::size_t i = 1; i <= count; ++i) {
    if (!shells[i].wall) continue;
    double storey = shells[i].edges.height;
    // A step count bounds the walk should the mesh loop back on itself.
    std::size_t at = i;
    for (std::size_t steps = 0; steps < count && !isHeld(at, shells[at].foot); ++steps) {
      const std::size_t below = next(byTop, shells[at].foot, at);
      if (below == 0 || below == i) break;
      storey += shells[below].edges.height;
      at = below;
    }
    at = i;
    for (std::size_t steps = 0; steps < count && !isHeld(at, shells[at].top); ++steps) {
      const std::size_t above = next(byFoot, shells[at].top, at);
      if (above == 0 || above == i) break;
      storey += shells[above].edges.height;
      at = above;
    }
    storeys[i] = storey;
  }
  return storeys;
}

}  // namespace zeb
