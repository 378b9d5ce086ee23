#include "solverhost/sap_analysis.h"

#include "solverhost/blas_threads.h"
#include "solverhost/supernodal_cholesky.h"
#include "solverhost/joint_dofs.h"
#include "solverhost/parallel_for.h"
#include "solverhost/stiffness_assembly.h"

#include <algorithm>
#include <limits>
#include <array>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <Eigen/SparseCholesky>
#include <cholmod.h>
#include <omp.h>

namespace zeb {
namespace {

const char* const kDofNames[kJointDofs] = {"UX", "UY", "UZ", "RX", "RY", "RZ"};

struct CholmodSession {
  cholmod_common c;
  cholmod_factor* l = nullptr;
  CholmodSession() { cholmod_start(&c); }
  ~CholmodSession() {
    if (l) cholmod_free_factor(&l, &c);
    cholmod_finish(&c);
  }
};

// A fill-reducing order of the equations from a nested-dissection order of
// the joint graph, each joint's equations kept together in their own order.
// Empty when the graph cannot be ordered: the factorization then orders the
// equations itself.
std::vector<int> OrderJointGraph(const JointGraph& graph, const std::vector<int>& eq, int neq) {
  const int nj = graph.Joints();
  if (nj < 1 || neq < 1) return {};
  // Upper triangle of the joint graph, joints numbered from 0.
  std::vector<int> p(nj + 1, 0), i;
  for (int j = 1; j <= nj; ++j) {
    for (int q = graph.start[j]; q < graph.start[j + 1]; ++q)
      if (const int a = graph.joint[q]; a >= 1 && a <= j) i.push_back(a - 1);
    p[j] = static_cast<int>(i.size());
  }
  CholmodSession cs;
  cs.c.print = 0;
  cholmod_sparse g{};
  g.nrow = g.ncol = nj;
  g.nzmax = i.size();
  g.p = p.data();
  g.i = i.data();
  g.stype = 1;
  g.itype = CHOLMOD_INT;
  g.xtype = CHOLMOD_PATTERN;
  g.dtype = CHOLMOD_DOUBLE;
  g.sorted = 1;
  g.packed = 1;
  std::vector<int> jointPerm(nj);
  if (!cholmod_metis(&g, nullptr, 0, 1, jointPerm.data(), &cs.c) || cs.c.status != CHOLMOD_OK) return {};
  std::vector<int> perm;
  perm.reserve(neq);
  std::vector<char> seen(neq, 0);
  for (int q : jointPerm)
    for (int d = 0; d < kJointDofs; ++d) {
      const int e = eq[(q + 1) * kJointDofs + d];
      if (e < 0) continue;
      if (e >= neq || seen[e]) return {};
      seen[e] = 1;
      perm.push_back(e);
    }
  if (static_cast<int>(perm.size()) != neq) return {};
  return perm;
}

// Self weight of a shell per unit area: the weight of its section's
// thickness (the membrane's, or the plate's when it has no membrane).
double ShellWeight(const SapModel& m, int s) {
  const SapShellSection& sec = m.shellSections[m.shells[s].section];
  return m.materials[sec.material].weight * (sec.membrane > 0 ? sec.membrane : sec.bending);
}

double ThermalCoefficient(const SapModel& m, int f) {
  return m.materials[m.sections[m.frames[f].section].material].alpha;
}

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

// Sides (each with its two joints ja, jb) joined into lines: two sides
// meeting at a joint are one line where `oneLine` says so, and a line takes
// in every side joined to it through others. Each line lists its sides.
template <class Side, class OneLine>
std::unordered_map<int, std::vector<int>> JoinSidesIntoLines(const std::vector<Side>& sides, OneLine oneLine) {
  std::vector<int> root(sides.size());
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&](int i) {
    while (root[static_cast<size_t>(i)] != i) i = root[static_cast<size_t>(i)] = root[static_cast<size_t>(root[static_cast<size_t>(i)])];
    return i;
  };
  std::unordered_map<int, std::vector<int>> atJoint;
  for (size_t i = 0; i < sides.size(); ++i) {
    atJoint[sides[i].ja].push_back(static_cast<int>(i));
    atJoint[sides[i].jb].push_back(static_cast<int>(i));
  }
  for (const auto& [joint, list] : atJoint)
    for (int i : list)
      for (int k : list)
        if (i < k && oneLine(sides[static_cast<size_t>(i)], sides[static_cast<size_t>(k)]))
          root[static_cast<size_t>(find(k))] = find(i);
  std::unordered_map<int, std::vector<int>> lines;
  for (size_t i = 0; i < sides.size(); ++i) lines[find(static_cast<int>(i))].push_back(static_cast<int>(i));
  return lines;
}

// A straight line of shell sides read as a section: its length, its
// middle and its second moment about the middle, from each side's two
// joints' positions along the line. The linear spread that carries a
// resultant N normal to the line and its moment M about the middle is
// N / L + M s / I at s from the middle: what a line's statics give each
// joint on it, at a support and at a storey line alike.
struct LineSection {
  struct Side {
    double a, b, length;
  };
  double length = 0, middle = 0, second = 0;
  explicit LineSection(const std::vector<Side>& sides) {
    for (const Side& sd : sides) {
      length += sd.length;
      middle += sd.length * (sd.a + sd.b) / 2;
    }
    if (!(length > 0)) return;
    middle /= length;
    for (const Side& sd : sides) {
      const double sa = sd.a - middle, sb = sd.b - middle;
      second += sd.length * (sa * sa + sa * sb + sb * sb) / 3;
    }
  }
  double Spread(double total, double moment, double at) const {
    return total / length + (second > 0 ? moment / second * (at - middle) : 0);
  }
};

// The corners of three-node shells along a supported line (its edges'
// joints restrained, no frame along it) take, normal to the
// line, the in-plane force and the bending moment per unit length that the
// shells of its plane on one side of it carry there by their joints'
// forces: those forces at each joint, summed over the shells that meet
// there on that side (what the sides between them pass cancels), are the
// line's resultant varying linearly along it, lumped f_j = sum L (2 a_j +
// a_k) / 6 over the line's sides at j; the moment takes with it the load's
// fixed-end moment p w^2 / 12 over the edge's shell (w its height over the
// edge), which the joints, taking the load as forces only, miss, shared
// between the two directions as the shell's shears carry the load. A
// three-node shell's moments are its middle's, too little at a support,
// and one with only a corner on the line has no side there at all; the
// line's reactions are what statics gives it, however it is meshed. A
// model of four-node shells alone keeps what each recovers from its own
// side on the line but a plate moment short of its joint's stretch. `pulls` are what the joints exert on each shell with its own loads taken
// away (global axes, model corners), `loads` those loads.
void SupportLineCorners(const SapModel& m, const ShellEdges& edges, const std::vector<Vec24>& pulls,
                        const std::vector<Vec24>& loads, std::vector<ShellCornerForces>& forces) {
  struct Side {
    int shell;
    int ja, jb;
    Eigen::Vector3d n, e3;  // outward in the plane, the shell's local 3
    double length, fixedEnd;  // fixedEnd: the moment per unit length (the shell's sign) the load adds
    bool beam;                // along a frame, not a held line
  };
  const int nsh = static_cast<int>(m.shells.size()) - 1;
  std::vector<ShellAxes> axes(static_cast<size_t>(nsh) + 1);
  std::vector<char> ok(static_cast<size_t>(nsh) + 1, 0);
  std::vector<Eigen::Vector3d> centre(static_cast<size_t>(nsh) + 1, Eigen::Vector3d::Zero());
  std::vector<Side> sides;
  bool anyTriangle = false;
  for (int s = 1; s <= nsh; ++s) {
    const SapShell& sh = m.shells[s];
    ShellGeometry g;
    ShellProperties p;
    ShellSetup(m, s, g, p);
    ShellAxes& a = axes[static_cast<size_t>(s)];
    if (!ShellLocalAxes(g, a)) continue;
    ok[static_cast<size_t>(s)] = 1;
    anyTriangle = anyTriangle || sh.corners == 3;
    for (int q = 0; q < sh.corners; ++q) centre[static_cast<size_t>(s)] += g.x[q] / sh.corners;
    const Eigen::Vector3d e3 = a.r.row(2).transpose();
    double load = 0, v1 = 0, v2 = 0;
    for (int q = 0; q < sh.corners; ++q) {
      load += loads[static_cast<size_t>(s)].segment<3>(6 * q).dot(e3);
      v1 += std::abs(forces[static_cast<size_t>(s)][q][6]);
      v2 += std::abs(forces[static_cast<size_t>(s)][q][7]);
    }
    const double p1 = v1 + v2 > 0 ? v1 / (v1 + v2) : 0.5, perArea = load / a.area;
    for (int k = 0; k < sh.corners; ++k) {
      const int qa = a.order[k], qb = a.order[(k + 1) % sh.corners];
      // A slab's side along a beam is a line too, read from the shells on
      // its own side: the joints' turning the slab passes there is what it
      // carries across the beam, as at a support (three-node shells' own
      // corners read 0.58-0.88 of a fine mesh's hogging over a beam).
      // A model of four-node shells alone keeps its own there, and a wall's
      // foot on a transfer beam is its storey line's.
      const bool beam = !edges.Held(sh.joints[qa], sh.joints[qb]) &&
                        edges.Framed(sh.joints[qa], sh.joints[qb]) && std::abs(a.r(2, 2)) >= 0.1;
      if (!beam && !edges.Held(sh.joints[qa], sh.joints[qb])) continue;
      const Eigen::Vector3d d = g.x[qb] - g.x[qa];
      const Eigen::Vector3d n = d.cross(e3).normalized();
      const double width = (sh.corners == 3 ? 2 : 1) * a.area / d.norm();
      const double n1 = n.dot(a.r.row(0).transpose());
      // A three-node shell's shears are its moments' gradient, too coarse
      // to share its load between the directions: all of it is taken
      // across the line (at most p w^2 / 12, 0.117 T.m/m on 1 m cells
      // under 1.4 T/m2).
      const double across = sh.corners == 3 ? 1.0 : n1 * n1 * p1 + (1 - n1 * n1) * (1 - p1);
      sides.push_back({s, sh.joints[qa], sh.joints[qb], n, e3, d.norm(), across * perArea * width * width / 12, beam});
    }
  }
  if (!anyTriangle) std::erase_if(sides, [](const Side& sd) { return sd.beam; });
  if (sides.empty()) return;
  const auto samePlane = [](const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
    return std::abs(a.dot(b)) > 1 - 1e-6;
  };
  // The lines: sides of one plane facing one way joined at their joints.
  const auto lines = JoinSidesIntoLines(sides, [&](const auto& a, const auto& b) {
    return samePlane(a.e3, b.e3) && a.n.dot(b.n) > 1 - 1e-6 && a.beam == b.beam;
  });
  // The shells (and their corners) at each joint.
  // The held sides at each joint.
  std::vector<std::vector<int>> sidesAt(m.joints.size());
  for (size_t i = 0; i < sides.size(); ++i)
    for (int j : {sides[i].ja, sides[i].jb}) sidesAt[static_cast<size_t>(j)].push_back(static_cast<int>(i));
  std::vector<std::vector<std::pair<int, int>>> shellsAt(m.joints.size());
  for (int s = 1; s <= nsh; ++s)
    if (ok[static_cast<size_t>(s)])
      for (int q = 0; q < m.shells[s].corners; ++q) shellsAt[static_cast<size_t>(m.shells[s].joints[q])].push_back({s, q});
  // What each three-node corner is to give: (direction in its local 1-2, value).
  std::map<std::pair<int, int>, std::pair<std::vector<ShellNormalResultant>, std::vector<ShellNormalResultant>>> given;
  for (const auto& [key, bound] : lines) {
    const std::vector<int>& members = bound;  // named: older compilers cannot capture a binding
    const Side& first = sides[static_cast<size_t>(members[0])];
    const Eigen::Vector3d n = first.n, e3 = first.e3;
    // A three-node shell's side inside the slab from a joint of one support
    // line to a joint of another that meets it at an angle (the diagonal
    // of a cell in the corner the lines make) has its joints held but no
    // support along it: the plate spans across it. Read as a line, its own
    // statics met the true line's at their common joint and took the
    // corner there (a slab continuous over a held line, clamped round, 1.5
    // m triangles: 0.33 T.m/m at the joint 1.5 m from the slab's corner,
    // where the line gives 2.16 and a fine mesh 1.63).
    if (members.size() == 1 && !first.beam && m.shells[first.shell].corners == 3 &&
        edges.Across(first.shell, first.ja, first.jb) != 0 &&
        std::ranges::all_of(std::array<int, 2>{first.ja, first.jb}, [&](int j) {
          const auto& at = sidesAt[static_cast<size_t>(j)];
          return std::any_of(at.begin(), at.end(), [&](int o) {
            const Side& so = sides[static_cast<size_t>(o)];
            return !so.beam && samePlane(so.e3, e3) && std::abs(so.n.dot(n)) < 1 - 1e-6;
          });
        }))
      continue;
    std::unordered_map<int, int> index;
    for (int i : members)
      for (int j : {sides[static_cast<size_t>(i)].ja, sides[static_cast<size_t>(i)].jb}) index.try_emplace(j, static_cast<int>(index.size()));
    const int nj = static_cast<int>(index.size());
    std::vector<int> jointOf(static_cast<size_t>(nj));
    for (const auto& [joint, row] : index) jointOf[static_cast<size_t>(row)] = joint;
    std::vector<Eigen::Triplet<double>> entries;
    Eigen::VectorXd fixedEnd = Eigen::VectorXd::Zero(nj), share = Eigen::VectorXd::Zero(nj);
    for (int i : members) {
      const Side& sd = sides[static_cast<size_t>(i)];
      const int a = index[sd.ja], b = index[sd.jb];
      entries.push_back({a, a, sd.length / 3});
      entries.push_back({b, b, sd.length / 3});
      entries.push_back({a, b, sd.length / 6});
      entries.push_back({b, a, sd.length / 6});
      const double sense = sd.e3.dot(e3) >= 0 ? 1.0 : -1.0;
      for (int j : {a, b}) {
        fixedEnd(j) += sense * sd.fixedEnd * sd.length;
        share(j) += sd.length;
      }
    }
    Eigen::SparseMatrix<double> lumping(nj, nj);
    lumping.setFromTriplets(entries.begin(), entries.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver(lumping);
    if (solver.info() != Eigen::Success) continue;
    Eigen::VectorXd inPlane = Eigen::VectorXd::Zero(nj), turning = Eigen::VectorXd::Zero(nj);
    bool triangles = false;
    // The shells of the plane at each joint on the line's side.
    const auto onSide = [&](int joint, auto&& f) {
      const Eigen::Vector3d xj(m.joints[joint].x, m.joints[joint].y, m.joints[joint].z);
      for (const auto& [s, q] : shellsAt[static_cast<size_t>(joint)]) {
        const Eigen::Vector3d e3s = axes[static_cast<size_t>(s)].r.row(2).transpose();
        if (!samePlane(e3s, e3) || (centre[static_cast<size_t>(s)] - xj).dot(n) >= 0) continue;
        f(s, q, e3s);
      }
    };
    for (const auto& [joint, row] : index) {
      const auto j = row;  // a named copy: older compilers cannot capture a structured binding
      onSide(joint, [&](int s, int q, const Eigen::Vector3d&) {
        const Vec24& f = pulls[static_cast<size_t>(s)];
        triangles = triangles || m.shells[s].corners == 3;
        inPlane(j) += f.segment<3>(6 * q).dot(n);
        turning(j) += Eigen::Vector3d(f.segment<3>(6 * q + 3)).cross(e3).dot(n);
      });
    }
    // A shell held at every corner (a mesh's corner triangle whose third
    // corner stands on the other side of the slab's corner) carries its part
    // of the line's moment not by its joints' turning alone but also by the
    // couple of the reactions at its corners off the line: the joint beside
    // the slab's corner read a third of the line's moment there (a 6 x 3 m
    // slab, clamped edge, hinged sides, 1 m triangles: 0.15 T.m where its
    // neighbour reads 1.33), its corner the opposite sign. That couple,
    // half at each of the side's joints, is the line's.
    for (int i : members) {
      const Side& sd = sides[static_cast<size_t>(i)];
      const SapShell& sh = m.shells[sd.shell];
      if (!std::all_of(sh.joints.begin(), sh.joints.begin() + sh.corners, [&](int jc) { return edges.Restrained(jc); }))
        continue;
      const Eigen::Vector3d xa(m.joints[sd.ja].x, m.joints[sd.ja].y, m.joints[sd.ja].z);
      const Vec24& f = pulls[static_cast<size_t>(sd.shell)];
      for (int q = 0; q < sh.corners; ++q) {
        const int jc = sh.joints[q];
        if (jc == sd.ja || jc == sd.jb) continue;
        const Eigen::Vector3d xc(m.joints[jc].x, m.joints[jc].y, m.joints[jc].z);
        const double couple = (xc - xa).cross(Eigen::Vector3d(f.segment<3>(6 * q))).dot(e3.cross(n));
        turning(index[sd.ja]) += couple / 2;
        turning(index[sd.jb]) += couple / 2;
      }
    }
    // A line of four-node shells alone keeps what each recovers from its
    // own side on it where that is no less than the line's statics give
    // there; beside a three-node one, the side's is not its share.
    const Eigen::VectorXd force = solver.solve(inPlane), bend = solver.solve(turning);
    // The moments as the line's shell of local 3 e3 signs them: the
    // joints' turning pulls on -M.
    Eigen::VectorXd moment = -bend;
    for (int j = 0; j < nj; ++j) moment(j) += fixedEnd(j) / share(j);
    // The moment the line carries about each joint: the joints' turning
    // and the load's fixed-end moment over the joint and its neighbours
    // along the line (weights 1, 2, 1), per unit length of the stretch they
    // stand for. A two-way slab's clamped edge peaks at its middle, where
    // the line's mean stays far below (0.6 of it), and three-node shells
    // hand its joints that peak unevenly (1.93 / 17.11 / 1.93 cm2/m where
    // the fine mesh gives 8.3 at each); the window keeps a uniform or a
    // linear spread as it is and gives each joint what its stretch
    // carries. Three-node shells cut along one diagonal also lean the
    // line's reactions toward one end (a 6 m clamped edge at 1 m: 18.7 /
    // 28.7 / 26.4 / 16.0 / -1.9 kN.m/m where the plate gives 9 / 21 / 25 /
    // 21 / 9), so a joint of such a line also reads the joint and either
    // neighbour alone, whichever carries more of the line's sign: the joint
    // the lean robs takes its stretch toward the side it went to.
    Eigen::VectorXd nearby = Eigen::VectorXd::Zero(nj);
    {
      std::vector<std::vector<int>> nextTo(static_cast<size_t>(nj));
      for (int i : members) {
        const Side& sd = sides[static_cast<size_t>(i)];
        const int a = index[sd.ja], b = index[sd.jb];
        nextTo[static_cast<size_t>(a)].push_back(b);
        nextTo[static_cast<size_t>(b)].push_back(a);
      }
      // A beam's ends stand on its supports, whose reactions the slab's
      // corners there pass to it: the turning there is no moment the slab
      // carries across the beam (a slab's edge beam, 0.5 m triangles: 7.17
      // T.m/m sagging at its ends against 1.54 hogging at its middle, which
      // it outweighed).
      double lineMoment = 0;
      for (int j = 0; j < nj; ++j)
        if (!first.beam || nextTo[static_cast<size_t>(j)].size() > 1) lineMoment += -turning(j) + fixedEnd(j) / 2;
      const double lineSign = lineMoment >= 0 ? 1.0 : -1.0;
      for (int j = 0; j < nj; ++j) {
        double turn = 2 * turning(j), fixed = 2 * fixedEnd(j), length = 2 * share(j);
        for (int k : nextTo[static_cast<size_t>(j)]) {
          turn += turning(k);
          fixed += fixedEnd(k);
          length += share(k);
          const double pair = share(j) + share(k);
          if (!triangles || !(pair > 0)) continue;
          const double half = (-2 * (turning(j) + turning(k)) + fixedEnd(j) + fixedEnd(k)) / pair;
          if (half * lineSign > nearby(j) * lineSign) nearby(j) = half;
        }
        // A joint between two inner joints of the line also reads its own
        // stretch alone: three-node shells that bend without locking hand
        // a clamped edge's peak to its middle joint (a 6 m edge at 1 m:
        // 24.9 kN.m/m over its stretch where the plate gives 25.4), which
        // the window spreads to 0.88 of it. Beside the line's ends the
        // slab's corner's reverse turning rides on it (a 3 m edge at 1.5
        // m read 1.31 times the fine mesh's largest).
        if (triangles && share(j) > 0 && nextTo[static_cast<size_t>(j)].size() == 2 &&
            std::all_of(nextTo[static_cast<size_t>(j)].begin(), nextTo[static_cast<size_t>(j)].end(), [&](int k) { return nextTo[static_cast<size_t>(k)].size() == 2; })) {
          const double alone = (-2 * turning(j) + fixedEnd(j)) / share(j);
          if (alone * lineSign > nearby(j) * lineSign) nearby(j) = alone;
        }
        const double window = length > 0 ? -2 * turn / length + fixed / length : 0;
        if (!triangles || window * lineSign > nearby(j) * lineSign) nearby(j) = window;
        // A line's end where another support line of the plane meets it at
        // an angle is the slab's corner, across which the plate carries no
        // moment; four-node shells lump there what their side beside it
        // carries (a 3 m edge clamped round at 1 m: 0.137 T.m at the corner
        // and 0.464 at each joint beside it, where a fine mesh gives that
        // joint 0.58 T.m/m), which is the stretch's beside it.
        if (triangles) continue;
        for (int k : nextTo[static_cast<size_t>(j)]) {
          if (nextTo[static_cast<size_t>(k)].size() != 1 || !(share(j) > 0)) continue;
          const auto& atEnd = sidesAt[static_cast<size_t>(jointOf[static_cast<size_t>(k)])];
          if (std::none_of(atEnd.begin(), atEnd.end(), [&](int o) {
                const Side& so = sides[static_cast<size_t>(o)];
                return !so.beam && samePlane(so.e3, e3) && std::abs(so.n.dot(n)) < 1 - 1e-6;
              }))
            continue;
          const double corner = (-2 * (turning(j) + turning(k)) + fixedEnd(j) + fixedEnd(k)) / share(j);
          if (corner * lineSign > nearby(j) * lineSign) nearby(j) = corner;
        }
      }
    }
    // A mesh of three-node shells spreads the line's reactions unevenly
    // along it (a strip's clamped edge, uniform by statics, takes 0.65 /
    // 1.39 / 0.88 of 0.73 / 1.46 / 0.73 at its joints), and the values per
    // unit length fitted to them swing wider still; a corner on the
    // straight line reads no less than the line's statics give there: in
    // the plane, the linear spread that carries the line's resultant and
    // its moment about the line's middle (N / L + M s / I); bending, whose
    // spread along the line no equilibrium fixes, the line's moment over
    // its length (a strip's uniform moment) or, larger by size and of its
    // sign, what the joint's stretch carries (`nearby`: a two-way edge's
    // peak). Where the mesh gives more, it
    // stands (but for three-node shells' moments, below); against the
    // statics' sign it is the mesh's swing, not the line's (a wall's foot
    // pressed at a joint its moment pulls).
    const auto floorByStatics = [&](Eigen::VectorXd& v, bool linear, const Eigen::VectorXd* stretch) -> Eigen::VectorXd {
      Eigen::VectorXd statics = v;
      const Eigen::Vector3d along = Eigen::Vector3d(first.n).cross(e3);
      const auto at = [&](int joint) {
        return Eigen::Vector3d(m.joints[joint].x, m.joints[joint].y, m.joints[joint].z).dot(along);
      };
      std::vector<LineSection::Side> line;
      for (int i : members) {
        const Side& sd = sides[static_cast<size_t>(i)];
        line.push_back({at(sd.ja), at(sd.jb), sd.length});
      }
      const LineSection section(line);
      if (!(section.length > 0)) return statics;
      double total = 0, firstMoment = 0;
      for (int i : members) {
        const Side& sd = sides[static_cast<size_t>(i)];
        const double sa = at(sd.ja) - section.middle, sb = at(sd.jb) - section.middle, va = v(index[sd.ja]),
                     vb = v(index[sd.jb]);
        const double l = sd.length;
        total += l * (va + vb) / 2;
        firstMoment += l * (va * (2 * sa + sb) + vb * (sa + 2 * sb)) / 6;
      }
      for (const auto& [joint, j] : index) {
        statics(j) = section.Spread(total, linear ? firstMoment : 0, at(joint));
        // A beam's line whose mean has the other sign than its stretch's is
        // a beam turning with its twist, sagging by its ends and hogging
        // between: the mean is no moment the slab carries at any joint of
        // it, its stretch's is.
        if (stretch && first.beam && (*stretch)(j) * statics(j) < 0) statics(j) = 0;
        if (stretch && (*stretch)(j) * statics(j) >= 0 && std::abs((*stretch)(j)) > std::abs(statics(j)))
          statics(j) = (*stretch)(j);
        if (!(v(j) * statics(j) > 0 && std::abs(v(j)) > std::abs(statics(j)))) v(j) = statics(j);
      }
      return statics;
    };
    Eigen::VectorXd membraneForce = force;
    const Eigen::VectorXd membraneStatics = floorByStatics(membraneForce, true, nullptr);
    const Eigen::VectorXd momentStatics = floorByStatics(moment, false, &nearby);
    // Three-node shells' moments fitted to their joints swing from joint to
    // joint well past what any stretch of the line carries (a 6 m clamped
    // edge at 1 m read 17.97 cm2/m a metre from its corner, where the plate
    // needs 2.83): their line takes the statics at every joint.
    if (triangles) moment = momentStatics;
    // A four-node shell's own corner short of the statics: of its sign and
    // less by size (one against it is the shell's own answer, kept).
    const auto shortOf = [](double own, double statics) { return own * statics >= 0 && std::abs(own) < std::abs(statics); };
    for (const auto& [joint, row] : index) {
      const auto j = row;
      onSide(joint, [&](int s, int q, const Eigen::Vector3d& e3s) {
        const ShellAxes& a = axes[static_cast<size_t>(s)];
        const Eigen::Vector2d local(n.dot(a.r.row(0).transpose()), n.dot(a.r.row(1).transpose()));
        const double sign = e3s.dot(e3) >= 0 ? 1.0 : -1.0;
        auto& [membrane, bending] = given[{s, q}];
        const auto& c = forces[static_cast<size_t>(s)][q];
        const auto normal = [&](int k) {
          return local.x() * local.x() * c[k] + local.y() * local.y() * c[k + 1] + 2 * local.x() * local.y() * c[k + 2];
        };
        if (triangles) {
          // Along a beam the slab's in-plane forces are its own: the beam
          // shares them.
          if (!first.beam) membrane.push_back({local, membraneForce(j)});
          // A three-node corner's own moment beyond the line's statics
          // stands (the plate's own answer); one of the other sign than a
          // hogging line's is the mesh's swing (0.07 T.m/m sagging at a
          // corner triangle's joint 1.5 m from a clamped slab's corner
          // where the line gives 2.16 hogging and a fine mesh 1.63). Where
          // the statics give the line no hogging (by the ends of a slab's
          // edge on a beam, turning with its twist) the corner's own
          // hogging stands; with no load on the line's shells (joint
          // loads, a slab loaded one side only by them) the load gives no
          // such sign and the line's statics hold (one slab of two over a
          // beam loaded at its joints, 1 m triangles: 0.62 cm2/m of top
          // steel a metre from the beam's end where the line gives 3.1 and
          // a fine mesh 2.86). A four-node shell's beside
          // them is not: its corner, recovered from its own side against
          // neighbours that bend differently, overshoots the line (a 6 m
          // clamped strip, a row of quads beside a row of triangles, 1 m
          // cells: -5.49 T.m/m for qL^2/12 = -3.00), so it takes the line's.
          const double own = sign * normal(3);
          const bool keep = own * moment(j) > 0 ? std::abs(own) > std::abs(moment(j))
                                                    : moment(j) * fixedEnd(j) < 0 || moment(j) == 0;
          if (m.shells[s].corners != 3 || !keep) bending.push_back({local, sign * moment(j)});
          return;
        }
        if (anyTriangle) {
          if (shortOf(normal(0), membraneStatics(j))) membrane.push_back({local, membraneStatics(j)});
          if (shortOf(sign * normal(3), momentStatics(j))) bending.push_back({local, sign * momentStatics(j)});
          return;
        }
        // A model of four-node shells alone carries its in-plane forces to
        // the line by their own recovery (a wall's foot, a distorted
        // patch's constant stress), and its moments too but where a coarse
        // mesh smears a two-way edge's rise from its corner (a 6 m clamped
        // edge at 1 m read 2.31 cm2/m a metre from its corner, where the
        // plate needs 2.83): there a plate moment reads no less than its
        // joint's stretch carries, never the line's mean (near a corner far
        // above what the plate takes).
        if (shortOf(sign * normal(3), nearby(j))) bending.push_back({local, sign * nearby(j)});
      });
    }
  }
  for (const auto& [at, what] : given) {
    auto& c = forces[static_cast<size_t>(at.first)][at.second];
    const Eigen::Vector3d f = ShellTensorMeeting(Eigen::Vector3d(c[0], c[1], c[2]), what.first);
    const Eigen::Vector3d b = ShellTensorMeeting(Eigen::Vector3d(c[3], c[4], c[5]), what.second);
    for (int i = 0; i < 3; ++i) {
      c[i] = f(i);
      c[3 + i] = b(i);
    }
  }
}

// A wall's storey lines: the horizontal edges of upright shells that
// another shell of the plane shares, a frame runs along or a support holds
// (a floor, a transfer beam, the foot), joined at their joints. Across such
// a line each metre of a wall carries the storey's moment out of its plane
// (a wall bending as a cantilever under its floors, however it is meshed
// along); shells several to a storey's width hand it to their corners
// unevenly (a 3 m wall meshed three shells along gave its middle shell 0.72
// of the storey's moment at both corners of its foot), so each corner on the
// line reads, on its side of the line, the line's moment over its length:
// inside the wall exactly, at its foot or on a beam that raised by how its
// joints spread it, where the corner is of that moment's sign. Edges nothing holds (under an opening) are no part of
// a line.
void StoreyLineCorners(const SapModel& m, const ShellEdges& edges, const std::vector<Vec24>& pulls,
                       std::vector<ShellCornerForces>& forces) {
  struct Side {
    int shell, qa, qb;
    int ja, jb;
    double length;
  };
  const int nsh = static_cast<int>(m.shells.size()) - 1;
  std::vector<ShellAxes> axes(static_cast<size_t>(std::max(nsh, 0)) + 1);
  std::vector<Eigen::Vector3d> centre(axes.size(), Eigen::Vector3d::Zero());
  std::vector<char> upright(axes.size(), 0);
  std::vector<Side> sides;
  for (int s = 1; s <= nsh; ++s) {
    const SapShell& sh = m.shells[s];
    ShellGeometry g;
    ShellProperties p;
    ShellSetup(m, s, g, p);
    ShellAxes& a = axes[static_cast<size_t>(s)];
    if (!ShellLocalAxes(g, a)) continue;
    if (std::abs(a.r(2, 2)) > 0.1) continue;  // not upright: a slab
    upright[static_cast<size_t>(s)] = 1;
    for (int q = 0; q < sh.corners; ++q) centre[static_cast<size_t>(s)] += g.x[q] / sh.corners;
    for (int k = 0; k < sh.corners; ++k) {
      const int qa = a.order[k], qb = a.order[(k + 1) % sh.corners];
      const int ja = sh.joints[qa], jb = sh.joints[qb];
      const Eigen::Vector3d d = g.x[qb] - g.x[qa];
      if (ja == jb || !(d.norm() > 0) || std::abs(d.z()) > 1e-6 * d.norm() || edges.Free(ja, jb)) continue;
      sides.push_back({s, qa, qb, ja, jb, d.norm()});
    }
  }
  if (sides.empty()) return;
  const auto normalOf = [&](int s) { return Eigen::Vector3d(axes[static_cast<size_t>(s)].r.row(2).transpose()); };
  // Lines: sides of one plane at one level joined at their joints.
  const auto lines = JoinSidesIntoLines(sides, [&](const auto& a, const auto& b) {
    return std::abs(normalOf(a.shell).dot(normalOf(b.shell))) > 1 - 1e-6;
  });
  const Eigen::Vector3d up(0, 0, 1);
  // The upright shells at each joint.
  std::vector<std::vector<std::pair<int, int>>> shellsAt(m.joints.size());
  for (int s = 1; s <= nsh; ++s)
    if (upright[static_cast<size_t>(s)])
      for (int q = 0; q < m.shells[s].corners; ++q) shellsAt[static_cast<size_t>(m.shells[s].joints[q])].push_back({s, q});
  for (const auto& [key, bound] : lines) {
    const std::vector<int>& members = bound;
    const Eigen::Vector3d e3 = normalOf(sides[static_cast<size_t>(members[0])].shell);
    const double level = m.joints[sides[static_cast<size_t>(members[0])].ja].z;
    // The moment across the line at a shell's corner, signed by e3.
    const auto across = [&](int s, int q, Eigen::Vector2d& local) {
      const ShellAxes& a = axes[static_cast<size_t>(s)];
      local = Eigen::Vector2d(up.dot(a.r.row(0).transpose()), up.dot(a.r.row(1).transpose()));
      const auto& c = forces[static_cast<size_t>(s)][q];
      const double v = local.x() * local.x() * c[3] + local.y() * local.y() * c[4] + 2 * local.x() * local.y() * c[5];
      return normalOf(s).dot(e3) >= 0 ? v : -v;
    };
    // A floor inside the wall, with shells on both sides of the line: each
    // metre there carries the storey's moment, as a fine mesh gives it
    // (0.97 to 1.03 of it across a 6 m wall), so every corner on the line
    // takes the line's moment, more or less than its own. At its foot or on
    // a beam the wall's plate peaks where it is held hardest, and its
    // corners take the line's moment with that peak as its joints spread it.
    bool inside = true;
    for (const bool below : {true, false}) {
      bool any = false;
      for (int i : members) any = any || (centre[static_cast<size_t>(sides[static_cast<size_t>(i)].shell)].z() < level) == below;
      inside = inside && any;
    }
    // Three-node shells' in-plane forces are constant over each, so at a
    // storey line they read their middles (a 3 m wall of two storeys, one
    // cell a storey, 10 T along it a floor: +-2.4 T/m at storey 2's foot,
    // where its 33 T.m gives +-22.0), and a three-node shell with only a
    // corner on the line has no side there (a 3 m wall, 0.4 T across a
    // floor, read 0.74 of the metre's moment at storey 3's foot). On each
    // side of the line, what its joints exert on the shells of that side is
    // that side's statics: a three-node corner on the line reads at least
    // the section's linear spread that carries their resultant normal to
    // the line and its moment about the line's middle (N / L + M s / I),
    // of its sign, and across the plane their turning about the line over
    // its length (exactly that inside the wall, as every corner there).
    // Four-node shells fit a line to each one's own side, so several along
    // a storey read its ends unevenly (a 6 m wall meshed three along read
    // 0.67 of 6 M / L^2 at storey 2's ends on a transfer beam and 1.59 at
    // storey 3's, where a fine mesh reads 0.43 to 1.3 there, peaking at the
    // floors' load joints): inside the wall every corner takes the
    // spread, at the foot or on a beam the line's two end corners at least
    // it (those between keep what sums to the reactions).
    std::array<std::optional<double>, 2> trianglesMoment;
    const Eigen::Vector3d along = up.cross(e3).normalized();
    const auto at = [&](int joint) { return Eigen::Vector3d(m.joints[joint].x, m.joints[joint].y, m.joints[joint].z).dot(along); };
    for (const bool below : {true, false}) {
      const auto onSide = [&](int s) {
        return std::abs(normalOf(s).dot(e3)) > 1 - 1e-6 && (centre[static_cast<size_t>(s)].z() < level) == below;
      };
      bool triangles = false;
      std::unordered_map<int, int> index;
      std::vector<int> onLine;
      double length = 0;
      for (int i : members) {
        const Side& sd = sides[static_cast<size_t>(i)];
        if (!onSide(sd.shell)) continue;
        for (const int j : {sd.ja, sd.jb}) {
          index.try_emplace(j, static_cast<int>(index.size()));
          for (const auto& [s, q] : shellsAt[static_cast<size_t>(j)]) triangles = triangles || (onSide(s) && m.shells[s].corners == 3);
        }
        onLine.push_back(i);
        length += sd.length;
      }
      if (!(length > 0)) continue;
      // The side's pieces: its sides joined at their joints. Piers beside a
      // door (the line joined through a lintel or a storey below) each bend
      // as a section of their own: a 3 m wall whose second storey is two 1
      // m piers, 5 T atop each, reads +-99 T/m at each pier's ends by its
      // own statics, where the whole line's spread gave 22.8 and -7.6 at
      // the pulled jamb.
      std::unordered_map<int, int> piece;
      for (const auto& entry : index) piece.emplace(entry.first, entry.first);
      const auto pieceOf = [&](int j) {
        while (piece[j] != j) j = piece[j] = piece[piece[j]];
        return j;
      };
      for (int i : onLine) piece[pieceOf(sides[static_cast<size_t>(i)].ja)] = pieceOf(sides[static_cast<size_t>(i)].jb);
      struct Piece {
        std::vector<LineSection::Side> line;
        double total = 0, moment = 0, first = std::numeric_limits<double>::infinity(), last = -first;
      };
      std::unordered_map<int, Piece> pieces;
      for (int i : onLine) {
        const Side& sd = sides[static_cast<size_t>(i)];
        pieces[pieceOf(sd.ja)].line.push_back({at(sd.ja), at(sd.jb), sd.length});
      }
      std::unordered_map<int, LineSection> sections;
      for (const auto& [root, p] : pieces) sections.emplace(root, LineSection(p.line));
      // Toward the line from the side's shells.
      const Eigen::Vector3d toward = below ? up : Eigen::Vector3d(-up);
      double turned = 0;
      for (const auto& entry : index) {
        const int joint = entry.first;
        Piece& p = pieces[pieceOf(joint)];
        const LineSection& section = sections.at(pieceOf(joint));
        double& total = p.total;
        double& moment = p.moment;
        // The joints' turning about the wall's normal with their pulls'
        // moment: (along x toward) . e3 = +1 below the line, -1 above.
        double pull = 0, turn = 0;
        for (const auto& [s, q] : shellsAt[static_cast<size_t>(joint)])
          if (onSide(s)) {
            pull += pulls[static_cast<size_t>(s)].segment<3>(6 * q).dot(toward);
            turn += pulls[static_cast<size_t>(s)].segment<3>(6 * q + 3).dot(e3);
            turned += Eigen::Vector3d(pulls[static_cast<size_t>(s)].segment<3>(6 * q + 3)).cross(e3).dot(toward);
          }
        total += pull;
        moment += pull * (at(joint) - section.middle) + (below ? turn : -turn);
      }
      // The joints' turning pulls on -M (signed by e3).
      const double bent = -turned / length;
      if (triangles) trianglesMoment[below ? 0 : 1] = bent;
      for (const auto& entry : index) {
        Piece& p = pieces[pieceOf(entry.first)];
        p.first = std::min(p.first, at(entry.first));
        p.last = std::max(p.last, at(entry.first));
      }
      for (const auto& entry : index) {
        const int joint = entry.first;
        const Piece& p = pieces[pieceOf(joint)];
        const double statics = sections.at(pieceOf(joint)).Spread(p.total, p.moment, at(joint));
        const bool end = at(joint) == p.first || at(joint) == p.last;
        for (const auto& [s, q] : shellsAt[static_cast<size_t>(joint)]) {
          if (!onSide(s) || (m.shells[s].corners != 3 && !inside && !end)) continue;
          const ShellAxes& a = axes[static_cast<size_t>(s)];
          const Eigen::Vector2d local(toward.dot(a.r.row(0).transpose()), toward.dot(a.r.row(1).transpose()));
          auto& c = forces[static_cast<size_t>(s)][q];
          const auto normal = [&](int k) {
            return local.x() * local.x() * c[k] + local.y() * local.y() * c[k + 1] + 2 * local.x() * local.y() * c[k + 2];
          };
          const auto shortOf = [](double own, double wanted) { return !(own * wanted > 0 && std::abs(own) >= std::abs(wanted)); };
          if (inside || shortOf(normal(0), statics)) {
            const Eigen::Vector3d f = ShellTensorMeeting(Eigen::Vector3d(c[0], c[1], c[2]), {{local, statics}});
            for (int k = 0; k < 3; ++k) c[k] = f(k);
          }
          if (m.shells[s].corners != 3) continue;
          const double sense = normalOf(s).dot(e3) >= 0 ? 1.0 : -1.0;
          if (inside || shortOf(sense * normal(3), bent)) {
            const Eigen::Vector3d b = ShellTensorMeeting(Eigen::Vector3d(c[3], c[4], c[5]), {{local, sense * bent}});
            for (int k = 0; k < 3; ++k) c[3 + k] = b(k);
          }
        }
      }
    }
    for (const bool below : {true, false}) {
      double total = 0, length = 0;
      for (int i : members) {
        const Side& sd = sides[static_cast<size_t>(i)];
        if ((centre[static_cast<size_t>(sd.shell)].z() < level) != below) continue;
        Eigen::Vector2d local;
        total += sd.length * (across(sd.shell, sd.qa, local) + across(sd.shell, sd.qb, local)) / 2;
        length += sd.length;
      }
      if (!(length > 0)) continue;
      const auto& byStatics = trianglesMoment[below ? 0 : 1];
      const double mean = byStatics ? *byStatics : total / length;
      // At the foot or on a beam, how the line's moment spreads along it:
      // the joints' turning about the line over each joint and its
      // neighbours (weights 1, 2, 1) per unit length of the stretch they
      // stand for, against the line's mean. Shells a metre or more wide
      // fit a line to each one's own joints, which overshoots the plate's
      // rise toward the wall's middle (a 3 m wall meshed three along read
      // 1.30 of the metre's statics at both corners of its middle shell,
      // where a fine mesh gives 1.07 and the window 1.07); a corner reads
      // the line's mean raised by the window where it stands above it.
      std::unordered_map<int, double> turning, stretch;
      std::unordered_map<int, std::vector<int>> nextTo;
      double turned = 0, spread = 0;
      if (!inside) {
        const Eigen::Vector3d along = up.cross(e3).normalized();
        for (int i : members) {
          const Side& sd = sides[static_cast<size_t>(i)];
          if ((centre[static_cast<size_t>(sd.shell)].z() < level) != below) continue;
          for (const auto& [q, j] : {std::pair{sd.qa, sd.ja}, std::pair{sd.qb, sd.jb}}) {
            const double t = pulls[static_cast<size_t>(sd.shell)].segment<3>(6 * q + 3).dot(along);
            turning[j] += t;
            stretch[j] += sd.length;
            turned += t;
            spread += std::abs(t);
          }
          nextTo[sd.ja].push_back(sd.jb);
          nextTo[sd.jb].push_back(sd.ja);
        }
      }
      const double meanTurning = turned / length;
      // At the line's ends the window blurs a peak into the joint beside
      // it (a 6 m wall loaded across at one end, whose plate reads 1.87
      // T.m a metre there, read 1.42 one shell along; one storey 0.25 for
      // 0.555): an end joint reads at least the moment a metre that the
      // line, straight between its joints, needs to hand them their
      // turning (a side l long between joints a and b gives a l (2 m_a +
      // m_b) / 6 and b l (m_a + 2 m_b) / 6). Inside the line that fit
      // overshoots where the plate falls steeply to a free end (1.36 of a
      // 3 m wall's middle for 1.07), and the window stands. A line whose
      // joints turn either way (a wall's free top) has no such fit.
      std::unordered_map<int, int> slot;
      for (const auto& [j, t] : turning) slot.emplace(j, static_cast<int>(slot.size()));
      Eigen::VectorXd density = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(slot.size()));
      if (!inside && !slot.empty() && std::abs(turned) > spread / 2) {
        Eigen::MatrixXd lumps = Eigen::MatrixXd::Zero(density.size(), density.size());
        Eigen::VectorXd turns(density.size());
        for (const auto& [j, t] : turning) turns(slot[j]) = t;
        for (int i : members) {
          const Side& sd = sides[static_cast<size_t>(i)];
          if ((centre[static_cast<size_t>(sd.shell)].z() < level) != below) continue;
          const int a = slot[sd.ja], b = slot[sd.jb];
          lumps(a, a) += sd.length / 3;
          lumps(b, b) += sd.length / 3;
          lumps(a, b) += sd.length / 6;
          lumps(b, a) += sd.length / 6;
        }
        density = lumps.ldlt().solve(turns);
      }
      const auto target = [&](int j) {
        if (inside || !(std::abs(meanTurning) > 0)) return mean;
        double turn = 2 * turning[j], over = 2 * stretch[j];
        for (const int k : nextTo[j]) {
          turn += turning[k];
          over += stretch[k];
        }
        double rise = over > 0 ? 2 * turn / over / meanTurning : 1;
        if (nextTo[j].size() == 1) rise = std::max(rise, density(slot[j]) / meanTurning);
        return mean * std::max(1.0, rise);
      };
      for (int i : members) {
        const Side& sd = sides[static_cast<size_t>(i)];
        if ((centre[static_cast<size_t>(sd.shell)].z() < level) != below) continue;
        for (const auto& [q, j] : {std::pair{sd.qa, sd.ja}, std::pair{sd.qb, sd.jb}}) {
          Eigen::Vector2d local;
          const double v = across(sd.shell, q, local);
          const double wanted = target(j);
          // A corner of the other sign keeps its own, but not on a line
          // whose joints all turn one way: there its shell's straight fit
          // overshot a peak at its other corner (a 6 x 0.3 m wall on a
          // transfer beam, two shells along: -0.38 at the middle of its
          // foot for 0.99 T.m a metre, the ends 2.36).
          if (!inside && !(v * wanted >= 0) && !(std::abs(turned) > spread / 2)) continue;
          auto& c = forces[static_cast<size_t>(sd.shell)][q];
          const double sense = normalOf(sd.shell).dot(e3) >= 0 ? 1.0 : -1.0;
          const Eigen::Vector3d b = ShellTensorMeeting(Eigen::Vector3d(c[3], c[4], c[5]), {{local, sense * wanted}});
          for (int k = 0; k < 3; ++k) c[3 + k] = b(k);
        }
      }
    }
  }
}

// The load per unit area (global axes) of a load on a shell's face, or
// nothing for one on its edge.
std::optional<Eigen::Vector3d> ShellAreaLoad(const SapShellLoad& l, const ShellGeometry& g) {
  ShellAxes axes;
  if (!ShellLocalAxes(g, axes)) return std::nullopt;
  const Eigen::Vector3d normal = axes.r.row(2).transpose();
  switch (l.face) {
    case 0: {
      const Eigen::Vector3d v(l.value[0], l.value[1], l.value[2]);
      return l.local ? Eigen::Vector3d(axes.r.transpose() * v) : v;
    }
    case 5:  // the -3 face: pushing into the shell is along +3
      return Eigen::Vector3d(l.pressure * normal);
    case 6:
      return Eigen::Vector3d(-l.pressure * normal);
    default:
      return std::nullopt;
  }
}

// Corner moments (global axes) of a load on a shell's face: a three-node
// shell's plate takes them with the load's forces.
Vec24 ShellLoadMoments(const SapModel& m, const SapShellLoad& l) {
  ShellGeometry g;
  ShellProperties p;
  ShellSetup(m, l.shell, g, p);
  const auto b = ShellAreaLoad(l, g);
  return b ? ShellAreaMoments(g, *b) : Vec24::Zero();
}

// Corner forces (global axes, model corner order) of a load on a shell.
Vec24 ShellLoadForces(const SapModel& m, const SapShellLoad& l) {
  ShellGeometry g;
  ShellProperties p;
  ShellSetup(m, l.shell, g, p);
  ShellAxes axes;
  if (!ShellLocalAxes(g, axes)) return Vec24::Zero();
  if (const auto b = ShellAreaLoad(l, g)) return ShellAreaForces(g, *b);
  const SapShellSection& sec = m.shellSections[m.shells[l.shell].section];
  return ShellEdgeForces(g, l.face, l.pressure, sec.membrane > 0 ? sec.membrane : sec.bending);
}

bool HasTemperatureLoad(const SapLoadCase& lc, int f) {
  for (const SapTemperatureLoad& t : lc.temperatureLoads)
    if (t.frame == f) return true;
  return false;
}

}  // namespace

std::vector<LocalSpanLoad> FrameLocalLoads(const SapModel& m, int f, int lc) {
  std::vector<LocalSpanLoad> out;
  FrameAxes axes;
  FrameProperties p;
  if (!FrameSetup(m, f, axes, p)) return out;
  const SapLoadCase& c = m.loadCases[lc];
  auto add = [&](const Eigen::Vector3d& dir, double x1, double x2, double q1, double q2) {
    Eigen::Vector3d local = axes.r * dir;
    for (int a = 0; a < 3; ++a) {
      if (local(a) == 0.0) continue;
      out.push_back({a, x1, x2, q1 * local(a), q2 * local(a)});
    }
  };
  if (c.selfWeight != 0) {
    const SapSection& s = m.sections[m.frames[f].section];
    // A tapered member's area varies linearly, and so does its weight.
    double w1 = m.materials[s.material].weight * p.a * c.selfWeight;
    double w2 = m.materials[s.material].weight * (p.tapered ? p.atJ.a : p.a) * c.selfWeight;
    if (w1 != 0 || w2 != 0) add(Eigen::Vector3d(0, 0, -1), 0, axes.length, w1, w2);
  }
  for (const SapSpanLoad& l : c.spanLoads) {
    if (l.frame != f) continue;
    const double scale = l.relative ? axes.length : 1.0;
    const double x1 = std::min(l.r1 * scale, axes.length), x2 = std::min(l.r2 * scale, axes.length);
    if (l.local) {
      out.push_back({l.direction, x1, x2, l.q1, l.q2, l.point, l.moment});
      continue;
    }
    Eigen::Vector3d local = axes.r.col(l.direction);
    // A projected load acts on the member's shadow on the plane normal to it.
    const double along = local(0);
    const double shadow = l.projected ? std::sqrt(std::max(0.0, 1 - along * along)) : 1.0;
    for (int a = 0; a < 3; ++a)
      if (local(a) != 0.0)
        out.push_back({a, x1, x2, l.q1 * shadow * local(a), l.q2 * shadow * local(a), l.point, l.moment});
  }
  return out;
}

bool AnalyseSapModel(const SapModel& m, SapResults& res, SapAnalysisLog& log) {
  const auto start = std::chrono::steady_clock::now();
  auto stage = [&](const std::string& what) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    log.Add(what + " (" + std::to_string(ms) + " ms).");
  };
  const int nj = static_cast<int>(m.joints.size()) - 1;
  const int nf = static_cast<int>(m.frames.size()) - 1;
  const int ns = static_cast<int>(m.solids.size()) - 1;
  const int nsh = static_cast<int>(m.shells.size()) - 1;
  const int nc = static_cast<int>(m.loadCases.size()) - 1;
  bool ok = true;

  // Properties and geometry first: nothing is solved with a bad element.
  std::vector<FrameAxes> axes(nf + 1);
  std::vector<FrameProperties> props(nf + 1);
  for (int f = 1; f <= nf; ++f) {
    const SapFrame& fr = m.frames[f];
    if (!FrameSetup(m, f, axes[f], props[f])) {
      log.Add("Frame " + std::to_string(fr.number) + ": its two joints coincide.");
      ok = false;
      continue;
    }
    const FrameProperties& p = props[f];
    const FrameProperties::End& e = p.atJ;
    if (!(p.e > 0) || !(p.g > 0) || !(p.a > 0) || !(p.j > 0) || !(p.i33 > 0) || !(p.i22 > 0) ||
        p.as2 < 0 || p.as3 < 0 ||
        (p.tapered && (!(e.a > 0) || !(e.j > 0) || !(e.i33 > 0) || !(e.i22 > 0) || e.as2 < 0 || e.as3 < 0 ||
                       (p.as2 > 0) != (e.as2 > 0) || (p.as3 > 0) != (e.as3 > 0)))) {
      log.Add("Frame " + std::to_string(fr.number) + ": section " +
              m.sections[fr.section].name +
              " or its material has a property that is not greater than 0 (E, A, J, I33, I22, "
              "or Poisson's ratio out of range).");
      ok = false;
    }
  }
  for (int s = 1; s <= ns; ++s) {
    const SapMaterial& mat = m.materials[m.solids[s].material];
    if (!(mat.e > 0) || !(mat.u > -1) || !(mat.u < 0.5)) {
      log.Add("Solid " + std::to_string(m.solids[s].number) + ": material " + mat.name +
              " needs E > 0 and a Poisson's ratio between -1 and 0.5.");
      ok = false;
    }
  }
  for (int s = 1; s <= nsh; ++s) {
    ShellGeometry g;
    ShellProperties p;
    ShellSetup(m, s, g, p);
    ShellAxes axes;
    const std::string name = "Shell " + std::to_string(m.shells[s].number);
    if (!(p.e > 0) || !(p.nu > -1) || !(p.nu < 0.5)) {
      log.Add(name + ": material " + m.materials[m.shellSections[m.shells[s].section].material].name +
              " needs E > 0 and a Poisson's ratio between -1 and 0.5.");
      ok = false;
    } else if (!ShellLocalAxes(g, axes)) {
      log.Add(name + ": its corners do not enclose a convex area in either corner order.");
      ok = false;
    }
  }
  if (!ok) return false;
  // Local stiffness of every frame with its end releases.
  std::vector<Mat12> frameK(nf + 1);
  for (int f = 1; f <= nf; ++f) {
    frameK[f] = FrameLocalStiffness(props[f], axes[f].length);
    Vec12 none = Vec12::Zero();
    FrameApplyReleases(m.frames[f].released, frameK[f], none);
  }

  // Which DOFs some element or spring stiffens; the others are left out.
  const std::vector<char> stiff = StiffDofs(m);

  JointDofs dofMap;
  if (!NumberJointDofs(m, stiff, dofMap, log)) return false;
  const std::vector<int>& eq = dofMap.eq;
  const int neq = dofMap.equations;
  res.equations = neq;
  log.Add("Joints " + std::to_string(nj) + ", frames " + std::to_string(nf) + ", shells " +
          std::to_string(nsh) + ", solids " +
          std::to_string(ns) + ", load cases " + std::to_string(nc) + ", equations " +
          std::to_string(neq) + ".");

  // Loads per case in global joint DOFs.
  std::vector<std::vector<double>> load(nc + 1,
                                        std::vector<double>(static_cast<size_t>(nj + 1) * kJointDofs, 0.0));
  // Loads applied at the joints themselves, without the span and body loads
  // that the elements hand to their joints: the reactions balance these.
  std::vector<std::vector<double>> jointLoad = load;
  std::vector<std::vector<Vec12>> fixedEnd(nc + 1, std::vector<Vec12>(nf + 1, Vec12::Zero()));
  res.appliedTotal.assign(nc + 1, Dof6{});
  auto addTotal = [&](int c, const Eigen::Vector3d& at, const Eigen::Vector3d& f,
                      const Eigen::Vector3d& mo) {
    Eigen::Vector3d mm = mo + at.cross(f);
    for (int k = 0; k < 3; ++k) {
      res.appliedTotal[c][k] += f(k);
      res.appliedTotal[c][3 + k] += mm(k);
    }
  };
  for (int c = 1; c <= nc; ++c) {
    const SapLoadCase& lc = m.loadCases[c];
    for (const SapJointLoad& l : lc.jointLoads) {
      const SapJoint& j = m.joints[l.joint];
      for (int k = 0; k < kJointDofs; ++k) {
        load[c][l.joint * kJointDofs + k] += l.value[k];
        jointLoad[c][l.joint * kJointDofs + k] += l.value[k];
      }
      addTotal(c, {j.x, j.y, j.z}, {l.value[0], l.value[1], l.value[2]},
               {l.value[3], l.value[4], l.value[5]});
    }
    for (int f = 1; f <= nf; ++f) {
      std::vector<LocalSpanLoad> loads = FrameLocalLoads(m, f, c);
      if (loads.empty() && !HasTemperatureLoad(lc, f)) continue;
      Vec12 fe = FrameFixedEndForces(props[f], axes[f].length, loads);
      // A uniform temperature change: the held ends press the member back to
      // its length, N = E A alpha dT.
      for (const SapTemperatureLoad& tl : lc.temperatureLoads) {
        if (tl.frame != f) continue;
        const double n = props[f].e * props[f].a * ThermalCoefficient(m, f) * tl.change;
        fe(0) += n;
        fe(6) -= n;
      }
      Mat12 kf = FrameLocalStiffness(props[f], axes[f].length);
      FrameApplyReleases(m.frames[f].released, kf, fe);
      fixedEnd[c][f] = fe;
      Vec12 g = FrameTransform(axes[f].r).transpose() * fe;
      const SapFrame& fr = m.frames[f];
      for (int k = 0; k < kJointDofs; ++k) {
        load[c][fr.jointI * kJointDofs + k] -= g(k);
        load[c][fr.jointJ * kJointDofs + k] -= g(6 + k);
      }
      // Resultant of the span loads, for the equilibrium totals.
      const SapJoint& a = m.joints[fr.jointI];
      Eigen::Vector3d xi(a.x, a.y, a.z);
      for (const LocalSpanLoad& l : loads) {
        const SpanLoadResultant t = SpanLoadTotal(l);
        Eigen::Vector3d dir = axes[f].r.row(l.axis).transpose();
        Eigen::Vector3d e1 = axes[f].r.row(0).transpose();
        if (l.moment) {
          addTotal(c, Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero(), t.total * dir);
          continue;
        }
        addTotal(c, xi, t.total * dir, Eigen::Vector3d::Zero());
        addTotal(c, Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero(), (t.firstMoment * e1).cross(dir));
      }
    }
    for (const SapShellLoad& l : lc.shellLoads) {
      const Vec24 b = ShellLoadForces(m, l) + ShellLoadMoments(m, l);
      const SapShell& sh = m.shells[l.shell];
      for (int k = 0; k < sh.corners; ++k) {
        const SapJoint& j = m.joints[sh.joints[k]];
        for (int d = 0; d < kJointDofs; ++d) load[c][sh.joints[k] * kJointDofs + d] += b(6 * k + d);
        addTotal(c, {j.x, j.y, j.z}, b.segment<3>(6 * k), b.segment<3>(6 * k + 3));
      }
    }
    if (lc.selfWeight != 0) {
      for (int s = 1; s <= ns; ++s) {
        double w = m.materials[m.solids[s].material].weight * lc.selfWeight;
        if (w == 0) continue;
        SolidGeometry g = SolidSetup(m, s);
        Vec24 b = SolidBodyForces(g, Eigen::Vector3d(0, 0, -w));
        for (int k = 0; k < 8; ++k) {
          int j = m.solids[s].corners[k];
          for (int d = 0; d < 3; ++d) load[c][j * kJointDofs + d] += b(3 * k + d);
          addTotal(c, g.x[k], b.segment<3>(3 * k), Eigen::Vector3d::Zero());
        }
      }
      for (int s = 1; s <= nsh; ++s) {
        double w = ShellWeight(m, s) * lc.selfWeight;
        if (w == 0) continue;
        ShellGeometry g;
        ShellProperties p;
        ShellSetup(m, s, g, p);
        const Vec24 b = ShellAreaForces(g, Eigen::Vector3d(0, 0, -w)) + ShellAreaMoments(g, Eigen::Vector3d(0, 0, -w));
        for (int k = 0; k < m.shells[s].corners; ++k) {
          int j = m.shells[s].joints[k];
          for (int d = 0; d < kJointDofs; ++d) load[c][j * kJointDofs + d] += b(6 * k + d);
          addTotal(c, g.x[k], b.segment<3>(6 * k), b.segment<3>(6 * k + 3));
        }
      }
    }
  }

  // A joint load along a DOF that the model leaves out (not in the SYSTEM
  // DOF set, or stiffened by no element or spring, such as a moment on a joint
  // that only solids meet) has nothing to act on: like the commercial engines
  // we leave it out, and the log names every such load.
  int dropped = 0;
  for (int c = 1; c <= nc; ++c) {
    for (const SapJointLoad& l : m.loadCases[c].jointLoads) {
      const SapJoint& jt = m.joints[l.joint];
      if (dofMap.Mapped(l.joint)) continue;  // its loads reach its master or its local DOFs
      for (int k = 0; k < kJointDofs; ++k) {
        size_t d = static_cast<size_t>(l.joint) * kJointDofs + k;
        if (l.value[k] == 0 || jt.restrained[k] || (m.activeDofs[k] && stiff[d])) continue;
        if (load[c][d] == 0 && jointLoad[c][d] == 0) continue;  // already taken out
        if (++dropped <= 100) {
          log.Add("Warning: load case " + m.loadCases[c].name + ", joint " + std::to_string(jt.number) +
                  ": the load " + kDofNames[k] + "=" + std::to_string(jointLoad[c][d]) + " is left out: " +
                  (m.activeDofs[k] ? "no element or spring stiffens that direction there."
                                   : "that direction is not in the model's DOF set."));
        }
        Eigen::Vector3d f = Eigen::Vector3d::Zero(), mo = Eigen::Vector3d::Zero();
        (k < 3 ? f : mo)(k % 3) = -jointLoad[c][d];
        addTotal(c, {jt.x, jt.y, jt.z}, f, mo);
        load[c][d] = 0;
        jointLoad[c][d] = 0;
      }
    }
  }
  if (dropped > 100)
    log.Add("Warning: " + std::to_string(dropped) + " joint loads were left out in all (the first 100 are listed).");

  // Sparsity of the upper triangle, from the joints each joint is tied to.
  UpperMatrix k;
  std::vector<int> jointOrder;
  {
    JointGraph graph = BuildJointGraph(m, dofMap);
    k = UpperPattern(graph, dofMap);
    // The fill-reducing order of the equations follows from an order of the
    // joints: a joint's 3 or 6 equations go together, and the joint graph is
    // many times smaller to order than the graph of the equations.
    jointOrder = OrderJointGraph(graph, eq, neq);
    stage("Equations ordered");
    BadElements bad;
    if (!AssembleElements(m, dofMap, graph, axes, frameK, k, bad)) {
      for (int s = 1; s <= ns; ++s)
        if (bad.solid[s])
          log.Add("Solid " + std::to_string(m.solids[s].number) +
                  ": its corners do not enclose a volume in the order given (flat or twisted).");
      for (int s = 1; s <= nsh; ++s)
        if (bad.shell[s])
          log.Add("Shell " + std::to_string(m.shells[s].number) + ": its corners do not enclose an area.");
      return false;
    }
  }
  for (int j = 1; j <= nj; ++j)
    for (int c = 0; c < kJointDofs; ++c) {
      int e = eq[j * kJointDofs + c];
      if (m.joints[j].spring[c] == 0) continue;
      if (dofMap.master[j] && dofMap.tied[j][c]) {
        // A spring on a tied DOF acts through the master's equations.
        DofTerm t[3];
        const int n = dofMap.Terms(m, j, c, t);
        for (int a = 0; a < n; ++a)
          for (int b = 0; b < n; ++b)
            if (t[a].eq <= t[b].eq) k.x[k.Find(t[a].eq, t[b].eq)] += m.joints[j].spring[c] * t[a].coef * t[b].coef;
        continue;
      }
      if (e >= 0) k.x[k.Find(e, e)] += m.joints[j].spring[c];
    }

  stage("Stiffness assembled: " + std::to_string(k.x.size()) + " terms");
  // Solve.
  std::vector<double> u(static_cast<size_t>(neq) * std::max(nc, 1), 0.0);
  if (neq > 0 && nc > 0) {
    // The sparse factorization opens a short parallel region for every
    // supernode; their start-up costs more than the work they share (by far
    // on a busy machine), while the dense kernels keep all cores busy anyway.
    omp_set_max_active_levels(0);
    // Every dense kernel on one thread, whatever the environment says: the
    // parallelism is our own factorization's, and a threaded kernel would
    // spin between calls and change the last digits.
    const ScopedBlasThreads blasThreads(1);
    CholmodSession cs;
    cholmod_common& cc = cs.c;
    cc.print = 0;
    cc.nmethods = 1;
    cc.method[0].ordering = jointOrder.empty() ? CHOLMOD_METIS : CHOLMOD_GIVEN;
    cc.postorder = 1;
    cholmod_sparse a{};
    a.nrow = a.ncol = neq;
    a.nzmax = k.x.size();
    a.p = k.p.data();
    a.i = k.i.data();
    a.x = k.x.data();
    a.stype = 1;
    a.itype = CHOLMOD_INT;
    a.xtype = CHOLMOD_REAL;
    a.dtype = CHOLMOD_DOUBLE;
    a.sorted = 1;
    a.packed = 1;
    cc.supernodal = CHOLMOD_SUPERNODAL;
    cs.l = jointOrder.empty() ? cholmod_analyze(&a, &cc) : cholmod_analyze_p(&a, jointOrder.data(), nullptr, 0, &cc);
    if (!cs.l) {
      log.Add("The equations could not be ordered (out of memory?).");
      return false;
    }
    // Our own factorization's threads sleep when they wait, so on a busy
    // machine they take their share of the cores instead of stealing time
    // from each other: every core gets one unless the environment names a
    // count. Held to the idle cores, it would run on one thread while a
    // build runs beside it, several times slower.
    const EngineThreadCount threads = EngineThreads();
    log.Add("Factorization on " + std::to_string(threads.threads) + (threads.threads == 1 ? " thread" : " threads") +
            " (" + threads.source + ").");
    if (!FactorSupernodal(a, cs.l, cc, threads.threads)) cholmod_factorize(&a, cs.l, &cc);
    stage("Factored: " + std::to_string(static_cast<long>(cc.lnz)) + " terms in the factor");
    bool llt = cc.status == CHOLMOD_OK && cs.l->minor == static_cast<size_t>(neq);
    double rcond = llt ? cholmod_rcond(cs.l, &cc) : 0.0;
    if (!llt || rcond < 1e-14) {
      // Not definite, or nearly singular: factor as LDL' and look at the pivots.
      if (cc.status == CHOLMOD_OUT_OF_MEMORY) {
        log.Add("Out of memory in the factorization.");
        return false;
      }
      cholmod_free_factor(&cs.l, &cc);
      // The pivots are looked at in the equations' own fill-reducing order,
      // so that the mechanism found is the one it has always been.
      cc.method[0].ordering = CHOLMOD_METIS;
      cc.supernodal = CHOLMOD_SIMPLICIAL;
      cc.final_ll = 0;
      cs.l = cholmod_analyze(&a, &cc);
      cc.status = CHOLMOD_OK;
      if (cs.l) cholmod_factorize(&a, cs.l, &cc);
      if (!cs.l || cc.status < CHOLMOD_OK) {
        log.Add("The equations could not be factored.");
        return false;
      }
      const int* lp = static_cast<const int*>(cs.l->p);
      const double* lx = static_cast<const double*>(cs.l->x);
      const int* perm = static_cast<const int*>(cs.l->Perm);
      std::vector<std::pair<int, int>> dofOfEq(neq);
      for (int j = 1; j <= nj; ++j)
        for (int c = 0; c < kJointDofs; ++c)
          if (eq[j * kJointDofs + c] >= 0) dofOfEq[eq[j * kJointDofs + c]] = {j, c};
      int zero = 0, negative = 0;
      for (int col = 0; col < neq && zero < 50; ++col) {
        int e = perm ? perm[col] : col;
        double d = col < static_cast<int>(cs.l->minor) ? lx[lp[col]] : 0.0;
        double diag = k.x[k.Find(e, e)];
        if (!(std::abs(d) > 1e-11 * std::abs(diag)) || !std::isfinite(d)) {
          auto [j, c] = dofOfEq[e];
          log.Add("Mechanism: joint " + std::to_string(m.joints[j].number) + " " + kDofNames[c] +
                  " is not held (zero stiffness after elimination).");
          ++zero;
        } else if (d < 0) {
          ++negative;
        }
      }
      if (zero > 0) {
        log.Add("The structure is a mechanism or is unstable: " + std::to_string(zero) +
                (zero >= 50 ? " or more" : "") +
                " degrees of freedom are not held. Add restraints, springs or elements there.");
        return false;
      }
      log.Add("Warning: the stiffness matrix is not positive definite (" +
              std::to_string(negative) +
              " negative pivots, e.g. negative springs); solved by LDL' factorization.");
    }
    cholmod_dense* b = cholmod_zeros(neq, nc, CHOLMOD_REAL, &cc);
    if (!b) {
      log.Add("Out of memory for the load vectors.");
      return false;
    }
    double* bx = static_cast<double*>(b->x);
    for (int c = 1; c <= nc; ++c)
      for (int j = 1; j <= nj; ++j)
        for (int d = 0; d < kJointDofs; ++d) {
          const double v = load[c][j * kJointDofs + d];
          if (dofMap.Mapped(j)) {
            DofTerm t[3];
            for (int q = dofMap.Terms(m, j, d, t); q-- > 0;) bx[static_cast<size_t>(c - 1) * neq + t[q].eq] += t[q].coef * v;
            continue;
          }
          int e = eq[j * kJointDofs + d];
          if (e >= 0) bx[static_cast<size_t>(c - 1) * neq + e] = v;
        }
    cholmod_dense* x = cholmod_solve(CHOLMOD_A, cs.l, b, &cc);
    cholmod_free_dense(&b, &cc);
    if (!x) {
      log.Add("The equations could not be solved.");
      return false;
    }
    std::copy_n(static_cast<double*>(x->x), u.size(), u.begin());
    stage("Solved");
    cholmod_free_dense(&x, &cc);
    for (double v : u) {
      if (!std::isfinite(v)) {
        log.Add("The solution is not finite: the structure is unstable.");
        return false;
      }
    }
  }

  const ShellEdges shellEdges(m);
  // Results per case.
  res.displacement.assign(nc + 1, std::vector<Dof6>(nj + 1, Dof6{}));
  res.reaction.assign(nc + 1, std::vector<Dof6>(nj + 1, Dof6{}));
  res.springForce.assign(nc + 1, std::vector<Dof6>(nj + 1, Dof6{}));
  res.frameEndForces.assign(nc + 1, std::vector<Vec12>(nf + 1, Vec12::Zero()));
  res.shellForces.assign(nc + 1, {});
  for (int c = 1; c <= nc; ++c) {
    auto& disp = res.displacement[c];
    const double* uc = u.data() + static_cast<size_t>(c - 1) * neq;
    for (int j = 1; j <= nj; ++j) {
      for (int d = 0; d < kJointDofs; ++d) {
        DofTerm t[3];
        disp[j][d] = 0;
        for (int q = dofMap.Terms(m, j, d, t); q-- > 0;) disp[j][d] += t[q].coef * uc[t[q].eq];
      }
      if (dofMap.local[j]) {
        // Springs act along the joint's local axes.
        for (int b = 0; b < 2; ++b) {
          Eigen::Vector3d ul = dofMap.axes[j] * Eigen::Vector3d(disp[j][3 * b], disp[j][3 * b + 1], disp[j][3 * b + 2]);
          Eigen::Vector3d fl(-m.joints[j].spring[3 * b] * ul(0), -m.joints[j].spring[3 * b + 1] * ul(1),
                             -m.joints[j].spring[3 * b + 2] * ul(2));
          Eigen::Vector3d fg = dofMap.axes[j].transpose() * fl;
          for (int k2 = 0; k2 < 3; ++k2) res.springForce[c][j][3 * b + k2] = fg(k2);
        }
      } else {
        for (int d = 0; d < kJointDofs; ++d) res.springForce[c][j][d] = -m.joints[j].spring[d] * disp[j][d];
      }
    }
    // Forces the joints exert on the elements, summed per joint.
    std::vector<double> internal(static_cast<size_t>(nj + 1) * kJointDofs, 0.0);
    for (int f = 1; f <= nf; ++f) {
      const SapFrame& fr = m.frames[f];
      Mat12 t = FrameTransform(axes[f].r);
      Vec12 ug;
      for (int d = 0; d < kJointDofs; ++d) {
        ug(d) = disp[fr.jointI][d];
        ug(6 + d) = disp[fr.jointJ][d];
      }
      Vec12 fl = frameK[f] * (t * ug) + fixedEnd[c][f];
      res.frameEndForces[c][f] = fl;
      Vec12 fg = t.transpose() * fl;
      for (int d = 0; d < kJointDofs; ++d) {
        internal[fr.jointI * kJointDofs + d] += fg(d);
        internal[fr.jointJ * kJointDofs + d] += fg(6 + d);
      }
    }
    std::vector<double> solidForces(static_cast<size_t>(ns + 1) * 24, 0.0);
    ParallelFor(ns, [&](size_t i) {
      int s = static_cast<int>(i) + 1;
      const SapSolid& so = m.solids[s];
      const SapMaterial& mat = m.materials[so.material];
      SolidGeometry g = SolidSetup(m, s);
      Mat24 ke;
      SolidStiffness(g, mat.e, mat.u, so.incompatible, ke);
      Vec24 ue;
      for (int q = 0; q < 8; ++q)
        for (int d = 0; d < 3; ++d) ue(3 * q + d) = disp[so.corners[q]][d];
      Vec24 fe = ke * ue;
      double w = mat.weight * m.loadCases[c].selfWeight;
      if (w != 0) fe -= SolidBodyForces(g, Eigen::Vector3d(0, 0, -w));
      std::copy_n(fe.data(), 24, solidForces.begin() + static_cast<long>(s) * 24);
    });
    for (int s = 1; s <= ns; ++s)
      for (int q = 0; q < 8; ++q)
        for (int d = 0; d < 3; ++d)
          internal[m.solids[s].corners[q] * kJointDofs + d] += solidForces[s * 24 + 3 * q + d];
    res.shellForces[c].assign(nsh + 1, ShellCornerForces{});
    // The loads on each shell's own area, which its joints do not carry
    // across its edges.
    std::vector<Vec24> ownLoads(static_cast<size_t>(nsh) + 1, Vec24::Zero());
    for (const SapShellLoad& l : m.loadCases[c].shellLoads)
      if (l.face == 0 || l.face == 5 || l.face == 6) ownLoads[l.shell] += ShellLoadForces(m, l);
    // Each shell's tensors at its corners as its integration points give
    // them, which a shell across a shared edge takes its mean with.
    std::vector<std::array<CornerTensors3, 4>> ownTensors(static_cast<size_t>(nsh) + 1);
    std::vector<char> hasTensors(static_cast<size_t>(nsh) + 1, 0);
    const auto displacements = [&](int s) {
      Vec24 ue = Vec24::Zero();
      for (int q = 0; q < m.shells[s].corners; ++q)
        for (int d = 0; d < kJointDofs; ++d) ue(6 * q + d) = disp[m.shells[s].joints[q]][d];
      return ue;
    };
    for (int s = 1; s <= nsh; ++s) {
      ShellGeometry g;
      ShellProperties p;
      ShellSetup(m, s, g, p);
      const ShellCornerForces own = ShellForces(g, p, displacements(s));
      bool ok = true;
      for (int q = 0; q < m.shells[s].corners; ++q) ok = ok && ShellCornerTensors(g, own[q], ownTensors[s][q]);
      hasTensors[s] = ok;
    }
    std::vector<Vec24> pulls(static_cast<size_t>(nsh) + 1, Vec24::Zero()), shellLoads = pulls;
    // What the joints exert on each shell with all of its loads taken away,
    // the moments its plate takes at its joints too: a storey line, which
    // adds no fixed-end moment of its own, reads its turning from these (a
    // wall of three-node shells one a storey under wind read p h^2 / 2 - p
    // h^2 / 12 at its top storey's foot, 5/6 of the storey's moment).
    std::vector<Vec24> turns = pulls;
    for (const SapShellLoad& l : m.loadCases[c].shellLoads) turns[static_cast<size_t>(l.shell)] -= ShellLoadMoments(m, l);
    for (int s = 1; s <= nsh; ++s) {
      const SapShell& sh = m.shells[s];
      ShellGeometry g;
      ShellProperties p;
      ShellSetup(m, s, g, p);
      Mat24 ke;
      ShellStiffness(g, p, ke);
      const Vec24 ue = displacements(s);
      ShellBoundary boundary;
      boundary.forces = ke * ue;
      boundary.ownLoads = ownLoads[s];
      Vec24 fe = boundary.forces;
      double w = ShellWeight(m, s) * m.loadCases[c].selfWeight;
      if (w != 0) {
        const Vec24 weight = ShellAreaForces(g, Eigen::Vector3d(0, 0, -w));
        const Vec24 weightMoments = ShellAreaMoments(g, Eigen::Vector3d(0, 0, -w));
        fe -= weight + weightMoments;
        boundary.ownLoads += weight;
        turns[static_cast<size_t>(s)] -= weightMoments;
      }
      for (int q = 0; q < sh.corners; ++q)
        for (int d = 0; d < kJointDofs; ++d) internal[sh.joints[q] * kJointDofs + d] += fe(6 * q + d);
      for (int a = 0; a < sh.corners; ++a)
        for (int b = 0; b < sh.corners; ++b) {
          boundary.free[a][b] = shellEdges.Free(sh.joints[a], sh.joints[b]);
          const int other = shellEdges.Across(s, sh.joints[a], sh.joints[b]);
          if (other == 0 || !hasTensors[s] || !hasTensors[other]) continue;
          // Of the same plane: a fold (a wall under a slab) carries its
          // forces across in other directions.
          const SapShell& o = m.shells[other];
          const int at = static_cast<int>(std::find(o.joints.begin(), o.joints.begin() + o.corners, sh.joints[a]) -
                                          o.joints.begin());
          if (at >= o.corners) continue;
          if (std::abs(ownTensors[other][at].normal.dot(ownTensors[s][a].normal)) < 1 - 1e-6) continue;
          boundary.shared[a][b] = true;
          boundary.neighbour[a][b] = ownTensors[other][at];
        }
      res.shellForces[c][s] = ShellForces(g, p, ue, &boundary);
      pulls[static_cast<size_t>(s)] = boundary.forces - boundary.ownLoads;
      turns[static_cast<size_t>(s)] += pulls[static_cast<size_t>(s)];
      shellLoads[static_cast<size_t>(s)] = boundary.ownLoads;
    }
    // A wall's storey lines first: a support line then raises what its
    // statics ask above the storey's spread, never the storey's mean it reads.
    StoreyLineCorners(m, shellEdges, turns, res.shellForces[c]);
    SupportLineCorners(m, shellEdges, pulls, shellLoads, res.shellForces[c]);
    // Loads on the shells are the elements' own, like their weight.
    for (const SapShellLoad& l : m.loadCases[c].shellLoads) {
      const Vec24 b = ShellLoadForces(m, l) + ShellLoadMoments(m, l);
      const SapShell& sh = m.shells[l.shell];
      for (int q = 0; q < sh.corners; ++q)
        for (int d = 0; d < kJointDofs; ++d) internal[sh.joints[q] * kJointDofs + d] -= b(6 * q + d);
    }
    for (int j = 1; j <= nj; ++j) {
      Dof6 rest{};
      for (int d = 0; d < kJointDofs; ++d) {
        size_t id = static_cast<size_t>(j) * kJointDofs + d;
        rest[d] = internal[id] - jointLoad[c][id] - res.springForce[c][j][d];
      }
      if (dofMap.local[j]) {
        // Held along the local axes: the local components of what the joint
        // does not balance, back in global axes.
        for (int b = 0; b < 2; ++b) {
          Eigen::Vector3d rl = dofMap.axes[j] * Eigen::Vector3d(rest[3 * b], rest[3 * b + 1], rest[3 * b + 2]);
          for (int k2 = 0; k2 < 3; ++k2)
            if (!m.joints[j].restrained[3 * b + k2] || !m.activeDofs[3 * b + k2]) rl(k2) = 0;
          Eigen::Vector3d rg = dofMap.axes[j].transpose() * rl;
          for (int k2 = 0; k2 < 3; ++k2) res.reaction[c][j][3 * b + k2] = rg(k2);
        }
        continue;
      }
      for (int d = 0; d < kJointDofs; ++d)
        if (m.joints[j].restrained[d] && m.activeDofs[d]) res.reaction[c][j][d] = rest[d];
    }
  }
  log.Add("Solved " + std::to_string(neq) + " equations for " + std::to_string(nc) +
          " load cases.");
  return true;
}

}  // namespace zeb
