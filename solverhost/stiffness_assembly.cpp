#include "solverhost/stiffness_assembly.h"

#include <algorithm>
#include <array>

#include "solverhost/parallel_for.h"

namespace zeb {

long UpperMatrix::Find(int row, int col) const {
  auto b = i.begin() + p[col], e = i.begin() + p[col + 1];
  auto it = std::lower_bound(b, e, row);
  return (it != e && *it == row) ? it - i.begin() : -1;
}

int JointGraph::RowBase(int a, int b) const {
  auto first = joint.begin() + start[b], last = joint.begin() + start[b + 1];
  return rowBase[std::lower_bound(first, last, a) - joint.begin()];
}

bool FrameSetup(const SapModel& m, int f, FrameAxes& axes, FrameProperties& p) {
  const SapFrame& fr = m.frames[f];
  const SapJoint& a = m.joints[fr.jointI];
  const SapJoint& b = m.joints[fr.jointJ];
  if (!FrameLocalAxes({a.x, a.y, a.z}, {b.x, b.y, b.z}, fr.ang, axes)) return false;
  const SapSection& own = m.sections[fr.section];
  const SapMaterial& mat = m.materials[own.material];
  p.e = mat.e;
  p.g = mat.G();
  const SapSection& s = own.nonprismatic ? m.sections[own.startSection] : own;
  p.a = s.a;
  p.j = s.j;
  p.i33 = s.i33;
  p.i22 = s.i22;
  p.as2 = s.as2;
  p.as3 = s.as3;
  if (own.nonprismatic) {
    const SapSection& e = m.sections[own.endSection];
    p.tapered = true;
    p.atJ = {e.a, e.j, e.i33, e.i22, e.as2, e.as3};
    p.n33 = own.n33;
    p.n22 = own.n22;
  }
  return true;
}

SolidGeometry SolidSetup(const SapModel& m, int s) {
  SolidGeometry g;
  for (int k = 0; k < 8; ++k) {
    const SapJoint& j = m.joints[m.solids[s].corners[k]];
    g.x[k] = Eigen::Vector3d(j.x, j.y, j.z);
  }
  return g;
}

void ShellSetup(const SapModel& m, int s, ShellGeometry& g, ShellProperties& p) {
  const SapShell& sh = m.shells[s];
  g.corners = sh.corners;
  g.angDeg = sh.ang;
  for (int k = 0; k < sh.corners; ++k) {
    const SapJoint& j = m.joints[sh.joints[k]];
    g.x[k] = Eigen::Vector3d(j.x, j.y, j.z);
  }
  const SapShellSection& sec = m.shellSections[sh.section];
  const SapMaterial& mat = m.materials[sec.material];
  p.e = mat.e;
  p.nu = mat.u;
  p.membrane = sec.membrane;
  p.bending = sec.bending;
}

namespace {

// The graph of the links that `links(add)` gives (add(a, b): joint b is tied
// to joint a), each joint's list sorted and without repeats. The links are
// walked twice: to count them, then to place them.
template <class Links>
JointGraph GraphOfLinks(int nj, Links links) {
  LargeArray<int> at(nj + 2, 0);
  links([&](int a, int) { ++at[a + 1]; });
  for (int j = 1; j <= nj; ++j) at[j + 1] += at[j];
  LargeArray<int> all(at[nj + 1]);
  std::vector<int> next(at.begin(), at.end() - 1);
  links([&](int a, int b) { all[next[a]++] = b; });
  std::vector<int> kept(nj + 1, 0);
  ParallelFor(nj, [&](size_t i) {
    const int j = static_cast<int>(i) + 1;
    int* first = all.data() + at[j];
    int* last = all.data() + at[j + 1];
    std::sort(first, last);
    kept[j] = static_cast<int>(std::unique(first, last) - first);
  });
  JointGraph g;
  g.start.assign(nj + 2, 0);
  for (int j = 1; j <= nj; ++j) g.start[j + 1] = g.start[j] + kept[j];
  g.joint.resize(g.start[nj + 1]);
  ParallelFor(nj, [&](size_t i) {
    const int j = static_cast<int>(i) + 1;
    std::copy_n(all.data() + at[j], kept[j], g.joint.data() + g.start[j]);
  });
  return g;
}

}  // namespace

JointGraph BuildJointGraph(const SapModel& m, const JointDofs& dofs) {
  const int nj = static_cast<int>(m.joints.size()) - 1;
  JointGraph g = GraphOfLinks(nj, [&](auto add) {
    for (int j = 1; j <= nj; ++j) add(j, j);
    for (size_t f = 1; f < m.frames.size(); ++f) {
      add(m.frames[f].jointI, m.frames[f].jointJ);
      add(m.frames[f].jointJ, m.frames[f].jointI);
    }
    for (size_t s = 1; s < m.solids.size(); ++s)
      for (int a : m.solids[s].corners)
        for (int b : m.solids[s].corners) add(a, b);
    for (size_t s = 1; s < m.shells.size(); ++s)
      for (int a = 0; a < m.shells[s].corners; ++a)
        for (int b = 0; b < m.shells[s].corners; ++b) add(m.shells[s].joints[a], m.shells[s].joints[b]);
  });
  bool anyMapped = false;
  for (int j = 1; j <= nj; ++j) anyMapped = anyMapped || dofs.Mapped(j);
  if (!anyMapped) return g;
  // A tied joint couples through its master's equations too.
  return GraphOfLinks(nj, [&](auto add) {
    for (int a = 1; a <= nj; ++a)
      for (int q = g.start[a]; q < g.start[a + 1]; ++q)
        for (int ea : {a, dofs.master[a]})
          for (int eb : {g.joint[q], dofs.master[g.joint[q]]})
            if (ea && eb) add(ea, eb);
  });
}

UpperMatrix UpperPattern(JointGraph& g, const JointDofs& dofs) {
  const int nj = g.Joints();
  const std::vector<int>& eq = dofs.eq;
  // Equations of a joint are first[j], first[j] + 1, ... (count[j] of them).
  std::vector<int> first(nj + 1, 0), count(nj + 1, 0);
  for (int j = 1; j <= nj; ++j)
    for (int d = kJointDofs - 1; d >= 0; --d)
      if (eq[j * kJointDofs + d] >= 0) {
        first[j] = eq[j * kJointDofs + d];
        ++count[j];
      }
  UpperMatrix k;
  k.n = dofs.equations;
  k.p.assign(k.n + 1, 0);
  g.rowBase.resize(g.joint.size());
  for (int j = 1; j <= nj; ++j) {
    int before = 0, own = 0;
    for (int q = g.start[j]; q < g.start[j + 1]; ++q) {
      const int a = g.joint[q];
      g.rowBase[q] = before - first[a];
      if (a == j) own = g.rowBase[q];
      before += count[a];
    }
    // A column holds the rows of the joints before j and j's own up to it.
    for (int c = 0; c < count[j]; ++c) k.p[first[j] + c + 1] = own + first[j] + c + 1;
  }
  for (int c = 0; c < k.n; ++c) k.p[c + 1] += k.p[c];
  k.i.resize(k.p[k.n]);
  ParallelFor(nj, [&](size_t i) {
    const int j = static_cast<int>(i) + 1;
    for (int c = 0; c < count[j]; ++c) {
      const int col = first[j] + c;
      int* out = k.i.data() + k.p[col];
      for (int q = g.start[j]; q < g.start[j + 1]; ++q) {
        const int a = g.joint[q];
        const int last = std::min(first[a] + count[a], col + 1);
        for (int r = first[a]; r < last; ++r) *out++ = r;
      }
    }
  });
  k.x.assign(k.i.size(), 0.0);
  return k;
}

namespace {

constexpr int kMaxCorners = 8;
using Places = std::array<int, kMaxCorners * kMaxCorners>;

// Where an element's terms go: the term of row r (an equation of corner
// qa's joint) in column c (one of corner qb's) is k.x[k.p[c] + place[qa *
// corners + qb] + r]. Only pairs whose rows can lie above the diagonal count.
void ElementPlaces(const JointGraph& g, const int* joints, int corners, int* place) {
  for (int qa = 0; qa < corners; ++qa)
    for (int qb = 0; qb < corners; ++qb)
      place[qa * corners + qb] = joints[qa] <= joints[qb] ? g.RowBase(joints[qa], joints[qb]) : 0;
}

struct Assembler {
  const SapModel& m;
  const JointDofs& dofs;
  UpperMatrix& k;
  bool anyMapped = false;

  bool AnyMapped(const int* joints, int corners) const {
    if (!anyMapped) return false;
    for (int q = 0; q < corners; ++q)
      if (dofs.Mapped(joints[q])) return true;
    return false;
  }

  // Adds `ke` (n x n, column major, DOF d of corner q at q * perJoint + d,
  // global axes) of an element none of whose joints is mapped: columns in
  // element DOF order and rows in element DOF order within each, as every
  // term has always received its parts.
  void Add(const int* joints, int corners, int perJoint, int n, const double* ke, const int* place) const {
    int dof[kMaxCorners * kJointDofs];
    for (int q = 0; q < corners; ++q)
      for (int d = 0; d < perJoint; ++d) dof[q * perJoint + d] = dofs.eq[joints[q] * kJointDofs + d];
    for (int qb = 0; qb < corners; ++qb)
      for (int e = 0; e < perJoint; ++e) {
        const int col = dof[qb * perJoint + e];
        if (col < 0) continue;
        const double* kc = ke + static_cast<long>(qb * perJoint + e) * n;
        for (int qa = 0; qa < corners; ++qa) {
          double* x = k.x.data() + k.p[col] + place[qa * corners + qb];
          for (int d = 0; d < perJoint; ++d) {
            const int row = dof[qa * perJoint + d];
            if (row < 0 || row > col) continue;
            const double v = kc[qa * perJoint + d];
            if (v != 0) x[row] += v;
          }
        }
      }
  }

  // The same for an element with a tied joint or a joint in local axes: each
  // element DOF (perJoint per joint, global axes) spreads over its terms.
  void AddMapped(const int* joints, int corners, int perJoint, int n, const double* ke) const {
    std::vector<std::array<DofTerm, 3>> terms(n);
    std::vector<int> counts(n, 0);
    for (int q = 0; q < corners; ++q)
      for (int d = 0; d < perJoint; ++d)
        counts[q * perJoint + d] = dofs.Terms(m, joints[q], d, terms[q * perJoint + d].data());
    for (int b = 0; b < n; ++b)
      for (int tb = 0; tb < counts[b]; ++tb)
        for (int a = 0; a < n; ++a) {
          const double v = ke[a + b * n];
          if (v == 0) continue;
          for (int ta = 0; ta < counts[a]; ++ta) {
            int row = terms[a][ta].eq, col = terms[b][tb].eq;
            if (row > col) std::swap(row, col);
            // Both (a, b) and (b, a) land here for an off-diagonal pair of
            // different equations; each carries its own half of the sum.
            k.x[k.Find(row, col)] += (row == col ? 1.0 : 0.5) * terms[a][ta].coef * terms[b][tb].coef * v;
          }
        }
  }

  void Place(const int* joints, int corners, int perJoint, int n, const double* ke, const int* place) const {
    if (AnyMapped(joints, corners))
      AddMapped(joints, corners, perJoint, n, ke);
    else
      Add(joints, corners, perJoint, n, ke, place);
  }
};

}  // namespace

bool AssembleElements(const SapModel& m, const JointDofs& dofs, const JointGraph& graph,
                      const std::vector<FrameAxes>& axes, const std::vector<Mat12>& frameK, UpperMatrix& k,
                      BadElements& bad) {
  const int nf = static_cast<int>(m.frames.size()) - 1;
  const int ns = static_cast<int>(m.solids.size()) - 1;
  const int nsh = static_cast<int>(m.shells.size()) - 1;
  Assembler as{m, dofs, k};
  for (int j = 1; j <= graph.Joints(); ++j) as.anyMapped = as.anyMapped || dofs.Mapped(j);

  for (int f = 1; f <= nf; ++f) {
    Mat12 t = FrameTransform(axes[f].r);
    Mat12 ke = t.transpose() * frameK[f] * t;
    const int joints[2] = {m.frames[f].jointI, m.frames[f].jointJ};
    int place[4] = {};
    if (!as.AnyMapped(joints, 2)) ElementPlaces(graph, joints, 2, place);
    as.Place(joints, 2, kJointDofs, 12, ke.data(), place);
  }

  // Elements of 24 DOFs (solids, shells): `compute(e, k)` gives element e's
  // matrix (false: bad element); `joints(e, corners)` its joints. The
  // matrices and their places are found in parallel a batch at a time, and
  // added on one thread in element order, so that every run gives the same
  // digits. Adding takes about a tenth of the computing; threads that each
  // add into their own columns were slower at every count measured (up to
  // five times on a busy machine).
  auto assemble24 = [&](int count, int perJoint, auto compute, auto jointsOf, std::vector<char>& badOnes) {
    badOnes.assign(count + 1, 0);
    bool allOk = true;
    constexpr int kBatch = 4096;
    LargeArray<Mat24> batch(std::min(count, kBatch));
    std::vector<Places> places(batch.size());
    for (int first = 1; first <= count; first += kBatch) {
      const int n = std::min(kBatch, count - first + 1);
      ParallelFor(n, [&](size_t i) {
        const int e = first + static_cast<int>(i);
        if (!compute(e, batch[i])) badOnes[e] = 1;
        int corners = 0;
        const int* joints = jointsOf(e, corners);
        if (!as.AnyMapped(joints, corners)) ElementPlaces(graph, joints, corners, places[i].data());
      });
      for (int i = 0; i < n; ++i) allOk = allOk && !badOnes[first + i];
      if (!allOk) continue;
      for (int i = 0; i < n; ++i) {
        int corners = 0;
        const int* joints = jointsOf(first + i, corners);
        as.Place(joints, corners, perJoint, 24, batch[i].data(), places[i].data());
      }
    }
    return allOk;
  };
  const bool solidsOk = assemble24(
      ns, 3,
      [&](int s, Mat24& ke) {
        const SapSolid& so = m.solids[s];
        const SapMaterial& mat = m.materials[so.material];
        return SolidStiffness(SolidSetup(m, s), mat.e, mat.u, so.incompatible, ke);
      },
      [&](int s, int& corners) {
        corners = 8;
        return m.solids[s].corners.data();
      },
      bad.solid);
  const bool shellsOk = assemble24(
      nsh, kJointDofs,
      [&](int s, Mat24& ke) {
        ShellGeometry g;
        ShellProperties p;
        ShellSetup(m, s, g, p);
        return ShellStiffness(g, p, ke);
      },
      [&](int s, int& corners) {
        corners = m.shells[s].corners;
        return m.shells[s].joints.data();
      },
      bad.shell);
  return solidsOk && shellsOk;
}

}  // namespace zeb
