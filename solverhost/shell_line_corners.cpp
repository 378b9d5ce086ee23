#include "solverhost/shell_line_corners.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <Eigen/SparseCholesky>

namespace zeb {
namespace {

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

}  // namespace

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

}  // namespace zeb
