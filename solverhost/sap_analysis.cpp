#include "solverhost/sap_analysis.h"

#include "solverhost/blas_threads.h"
#include "solverhost/supernodal_cholesky.h"
#include "solverhost/joint_dofs.h"
#include "solverhost/parallel_for.h"
#include "solverhost/shell_line_corners.h"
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
