#pragma once

// The forces at the corners of shells on a line that holds them (a support,
// a beam, a floor across a wall): what each shell recovers on its own there
// is raised to what the line's statics give it, however the line is meshed.

#include <unordered_set>
#include <vector>

#include "solverhost/fe_elements.h"
#include "solverhost/fe_shell.h"
#include "solverhost/sap_model.h"
#include "solverhost/stiffness_assembly.h"

namespace zeb {

// Which shell edges nothing but their own shell holds: no other shell
// shares them, no frame runs along them, their two joints are not both
// supported (restrained or on a spring in a translation), and not both
// loaded in one load case (forces at both ends of an edge stand for a
// traction on it). An upright edge is the side of a wall between two
// floors, whose joints carry the floors' loads, never a traction on the
// side between them: read as held, a wall's side between two loaded floors
// would lend the foot of every storey above the first the shell's own
// shear along its sides (a second storey's foot got the moment at the
// storey's middle).
class ShellEdges {
 public:
  explicit ShellEdges(const SapModel& m) {
    for (size_t s = 1; s < m.shells.size(); ++s) {
      // Round the edge, whether listed so or as two pairs of opposite sides.
      const SapShell& sh = m.shells[s];
      ShellGeometry g;
      ShellProperties p;
      ShellSetup(m, static_cast<int>(s), g, p);
      ShellAxes axes;
      if (!ShellLocalAxes(g, axes)) continue;
      for (int q = 0; q < sh.corners; ++q)
        shells_[Key(sh.joints[axes.order[q]], sh.joints[axes.order[(q + 1) % sh.corners]])].push_back(
            static_cast<int>(s));
    }
    for (size_t f = 1; f < m.frames.size(); ++f) framed_.insert(Key(m.frames[f].jointI, m.frames[f].jointJ));
    supported_.assign(m.joints.size(), 0);
    restrained_.assign(m.joints.size(), 0);
    for (size_t j = 1; j < m.joints.size(); ++j)
      for (int d = 0; d < 3; ++d) {
        if (m.joints[j].restrained[d] && m.activeDofs[d]) restrained_[j] = 1;
        if ((m.joints[j].restrained[d] && m.activeDofs[d]) || m.joints[j].spring[d] != 0) supported_[j] = 1;
      }
    for (size_t c = 1; c < m.loadCases.size(); ++c)
      for (const SapJointLoad& l : m.loadCases[c].jointLoads) loads_[l.joint].push_back(static_cast<int>(c));
    x_.resize(m.joints.size());
    for (size_t j = 1; j < m.joints.size(); ++j) x_[j] = Eigen::Vector3d(m.joints[j].x, m.joints[j].y, m.joints[j].z);
  }
  bool Free(int a, int b) const {
    if (a == b) return false;
    const auto k = Key(a, b);
    const auto it = shells_.find(k);
    return (it == shells_.end() || it->second.size() <= 1) && !framed_.contains(k) &&
           !(supported_[a] && supported_[b]) && !Loaded(a, b);
  }
  // A joint restrained in a translation.
  bool Restrained(int a) const { return restrained_[static_cast<size_t>(a)] != 0; }
  // An edge whose two joints are restrained in a translation and along
  // which no frame runs: a line support (springs at every joint are a
  // bed the shells rest on over their area, not a line).
  bool Held(int a, int b) const {
    return a != b && restrained_[a] && restrained_[b] && !framed_.contains(Key(a, b));
  }
  // An edge along which a frame runs (a beam the shells rest on).
  bool Framed(int a, int b) const { return a != b && framed_.contains(Key(a, b)); }
  // The one other shell that shares shell s's edge a-b with nothing else
  // (no third shell, no frame along it), 0 when there is none.
  int Across(int s, int a, int b) const {
    if (a == b) return 0;
    const auto k = Key(a, b);
    const auto it = shells_.find(k);
    if (it == shells_.end() || it->second.size() != 2 || framed_.contains(k)) return 0;
    const int other = it->second[0] == s ? it->second[1] : it->second[0];
    return other == s ? 0 : other;
  }

 private:
  static std::uint64_t Key(int a, int b) {
    return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | static_cast<std::uint32_t>(std::max(a, b));
  }
  std::unordered_map<std::uint64_t, std::vector<int>> shells_;
  std::unordered_set<std::uint64_t> framed_;
  std::vector<char> supported_, restrained_;
  std::unordered_map<int, std::vector<int>> loads_;  // joint: the load cases that load it
  std::vector<Eigen::Vector3d> x_;
  // Both ends of the edge a-b loaded in one case; never an upright edge.
  bool Loaded(int a, int b) const {
    const auto ia = loads_.find(a), ib = loads_.find(b);
    if (ia == loads_.end() || ib == loads_.end()) return false;
    const Eigen::Vector3d d = x_[static_cast<size_t>(b)] - x_[static_cast<size_t>(a)];
    if (!(d.norm() > 0) || std::abs(d.z()) > 0.9 * d.norm()) return false;
    for (int ca : ia->second)
      if (std::find(ib->second.begin(), ib->second.end(), ca) != ib->second.end()) return true;
    return false;
  }
};

// Slab corners on a support line or a beam take the line's moment where
// their own falls short (see the definition for the rule). `pulls` are what
// the joints exert on each shell with its own loads taken away, `loads`
// those loads.
void SupportLineCorners(const SapModel& m, const ShellEdges& edges, const std::vector<Vec24>& pulls,
                        const std::vector<Vec24>& loads, std::vector<ShellCornerForces>& forces);

// The corners of a wall's storey lines take the storey's statics, in its
// plane and across it. `pulls`: what the joints exert on each shell.
void StoreyLineCorners(const SapModel& m, const ShellEdges& edges, const std::vector<Vec24>& pulls,
                       std::vector<ShellCornerForces>& forces);

}  // namespace zeb
