#include "solverhost/fe_shell.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace zeb {
namespace {

constexpr double kGauss = 0.57735026918962576;  // 1/sqrt(3)
// Natural coordinates of the element corners, counter-clockwise.
constexpr double kXi[4] = {-1, 1, 1, -1};
constexpr double kEta[4] = {-1, -1, 1, 1};

using Mat2 = Eigen::Matrix2d;

struct Shape {
  double n[4];
  double dxi[4], deta[4];
};

Shape ShapeAt(double xi, double eta) {
  Shape s;
  for (int k = 0; k < 4; ++k) {
    s.n[k] = 0.25 * (1 + kXi[k] * xi) * (1 + kEta[k] * eta);
    s.dxi[k] = 0.25 * kXi[k] * (1 + kEta[k] * eta);
    s.deta[k] = 0.25 * kEta[k] * (1 + kXi[k] * xi);
  }
  return s;
}

// J = [[x_xi, y_xi], [x_eta, y_eta]].
Mat2 Jacobian(const ShellAxes& a, const Shape& s) {
  Mat2 j = Mat2::Zero();
  for (int k = 0; k < 4; ++k) {
    j(0, 0) += s.dxi[k] * a.xy[k].x();
    j(0, 1) += s.dxi[k] * a.xy[k].y();
    j(1, 0) += s.deta[k] * a.xy[k].x();
    j(1, 1) += s.deta[k] * a.xy[k].y();
  }
  return j;
}

Eigen::Matrix3d PlaneStress(double e, double nu) {
  Eigen::Matrix3d d;
  d << 1, nu, 0, nu, 1, 0, 0, 0, (1 - nu) / 2;
  return d * (e / (1 - nu * nu));
}

// Element DOFs are in local axes: per element corner u v w rx ry rz.

// Strain rows at one integration point (element DOF columns):
// membrane eps11 eps22 gamma12 (with the incompatible modes apart), curvature
// k11 k22 k12, transverse shear g13 g23, and the drilling misfit.
struct PointRows {
  Eigen::Matrix<double, 3, 24> bm;
  Eigen::Matrix<double, 3, 4> bi;  // incompatible modes a1..a4 (u: 1-xi^2, 1-eta^2; v: same)
  Eigen::Matrix<double, 3, 24> bb;
  Eigen::Matrix<double, 2, 24> bs;
  double det = 0;
};

// Covariant transverse shear e_xi (along = 0) or e_eta (along = 1) at a
// natural point: dw/dr + ry x_r - rx y_r.
Eigen::Matrix<double, 1, 24> CovariantShear(const ShellAxes& a, double xi, double eta, int along) {
  Shape s = ShapeAt(xi, eta);
  Mat2 j = Jacobian(a, s);
  double xr = j(along, 0), yr = j(along, 1);
  Eigen::Matrix<double, 1, 24> row = Eigen::Matrix<double, 1, 24>::Zero();
  for (int k = 0; k < 4; ++k) {
    double dn = along == 0 ? s.dxi[k] : s.deta[k];
    row(6 * k + 2) = dn;
    row(6 * k + 3) = -s.n[k] * yr;
    row(6 * k + 4) = s.n[k] * xr;
  }
  return row;
}

bool Rows(const ShellAxes& a, bool incompatible, double xi, double eta, const Mat2& j0inv, double det0,
          PointRows& p) {
  Shape s = ShapeAt(xi, eta);
  Mat2 j = Jacobian(a, s);
  p.det = j.determinant();
  if (!(p.det > 0)) return false;
  Mat2 jinv = j.inverse();
  p.bm.setZero();
  p.bb.setZero();
  p.bi.setZero();
  for (int k = 0; k < 4; ++k) {
    Eigen::Vector2d g = jinv * Eigen::Vector2d(s.dxi[k], s.deta[k]);  // d/dx, d/dy
    p.bm(0, 6 * k) = g(0);
    p.bm(1, 6 * k + 1) = g(1);
    p.bm(2, 6 * k) = g(1);
    p.bm(2, 6 * k + 1) = g(0);
    // k11 = d ry/dx, k22 = -d rx/dy, k12 = d ry/dy - d rx/dx.
    p.bb(0, 6 * k + 4) = g(0);
    p.bb(1, 6 * k + 3) = -g(1);
    p.bb(2, 6 * k + 4) = g(1);
    p.bb(2, 6 * k + 3) = -g(0);
  }
  if (incompatible) {
    // Gradients of the bubble modes taken with the centre's Jacobian, scaled,
    // so that a constant strain state is reproduced exactly on any shape.
    Eigen::Vector2d g1 = j0inv * Eigen::Vector2d(-2 * xi, 0) * (det0 / p.det);
    Eigen::Vector2d g2 = j0inv * Eigen::Vector2d(0, -2 * eta) * (det0 / p.det);
    p.bi << g1(0), g2(0), 0, 0,  //
        0, 0, g1(1), g2(1),      //
        g1(1), g2(1), g1(0), g2(0);
  }
  // Assumed transverse shear: e_xi from the midpoints of the edges eta = -1
  // and eta = +1, e_eta from those of xi = -1 and xi = +1.
  Eigen::Matrix<double, 2, 24> e;
  e.row(0) = 0.5 * (1 - eta) * CovariantShear(a, 0, -1, 0) + 0.5 * (1 + eta) * CovariantShear(a, 0, 1, 0);
  e.row(1) = 0.5 * (1 - xi) * CovariantShear(a, -1, 0, 1) + 0.5 * (1 + xi) * CovariantShear(a, 1, 0, 1);
  p.bs = jinv * e;
  return true;
}

struct Element {
  ShellAxes axes;
  bool incompatible = true;
  Mat2 j0inv;
  double det0 = 0;
  std::array<PointRows, 4> pts;  // at (kXi[k], kEta[k]) / sqrt(3)
};

bool Prepare(const ShellGeometry& g, Element& el) {
  if (!ShellLocalAxes(g, el.axes)) return false;
  el.incompatible = g.corners == 4;
  Mat2 j0 = Jacobian(el.axes, ShapeAt(0, 0));
  el.det0 = j0.determinant();
  if (!(el.det0 > 0)) return false;
  el.j0inv = j0.inverse();
  for (int q = 0; q < 4; ++q) {
    if (!Rows(el.axes, el.incompatible, kGauss * kXi[q], kGauss * kEta[q], el.j0inv, el.det0, el.pts[q]))
      return false;
  }
  return true;
}

// Drilling misfit of corner k: rz_k - (dv/dx - du/dy) / 2 at the centre.
Eigen::Matrix<double, 1, 24> DrillRow(const Element& el, int k) {
  Shape s = ShapeAt(0, 0);
  Eigen::Matrix<double, 1, 24> row = Eigen::Matrix<double, 1, 24>::Zero();
  for (int c = 0; c < 4; ++c) {
    Eigen::Vector2d gr = el.j0inv * Eigen::Vector2d(s.dxi[c], s.deta[c]);
    row(6 * c) = 0.5 * gr(1);
    row(6 * c + 1) = -0.5 * gr(0);
  }
  row(6 * k + 5) += 1;
  return row;
}

// Local stiffness (element DOFs) and the condensation of the bubble modes.
struct LocalMatrices {
  Mat24 k;
  Eigen::Matrix<double, 4, 24> kic;
  Eigen::Matrix4d kii;
};

LocalMatrices LocalStiffness(const Element& el, const ShellProperties& p) {
  // A triangle bends by its own plate (below); this path is its membrane.
  const bool plate = el.axes.order[3] != el.axes.order[2];
  const Eigen::Matrix3d dm = PlaneStress(p.e, p.nu) * p.membrane;
  const double tb = p.bending;
  const Eigen::Matrix3d db = PlaneStress(p.e, p.nu) * (tb * tb * tb / 12);
  const double gs = 5.0 / 6.0 * p.e / (2 * (1 + p.nu)) * tb;
  LocalMatrices m;
  m.k.setZero();
  m.kic.setZero();
  m.kii.setZero();
  for (const PointRows& q : el.pts) {
    m.k.noalias() += q.bm.transpose() * dm * q.bm * q.det;
    if (plate) {
      m.k.noalias() += q.bb.transpose() * db * q.bb * q.det;
      m.k.noalias() += q.bs.transpose() * gs * q.bs * q.det;
    }
    if (el.incompatible) {
      m.kic.noalias() += q.bi.transpose() * dm * q.bm * q.det;
      m.kii.noalias() += q.bi.transpose() * dm * q.bi * q.det;
    }
  }
  const double kd = kShellDrillFactor * p.e / (2 * (1 + p.nu)) * p.membrane * el.axes.area / 4;
  for (int k = 0; k < 4; ++k) {
    auto row = DrillRow(el, k);
    m.k.noalias() += kd * row.transpose() * row;
  }
  return m;
}

// Element DOFs (local axes) to model DOFs (global axes): 24 x 24 map with the
// corner order and the axes; for a triangle the fourth element corner is the
// third model corner again.
Mat24 ElementToModel(const ShellAxes& a) {
  Mat24 t = Mat24::Zero();
  for (int e = 0; e < 4; ++e) {
    int mc = a.order[e];
    for (int b = 0; b < 2; ++b) t.block<3, 3>(6 * e + 3 * b, 6 * mc + 3 * b) = a.r;
  }
  return t;
}

// The three-node shell's plate: the discrete Kirchhoff triangle. The
// rotations of the normal vary quadratically over the triangle from its
// corners and edge midpoints, where they are tied to the corners' by the
// Kirchhoff condition along each edge (w cubic along it, the rotation
// normal to it linear). A thin plate carries no transverse shear strain, so
// it cannot lock as the quadrilateral with two corners at one joint does (a
// 6 m slab clamped round, meshed in 1.5 m triangles, read a fifth of its
// span moment). Its membrane stays the collapsed quadrilateral's with the
// drilling tie, which carries a wall's storey in its plane. Element DOFs as
// the quadrilateral's, the fourth corner's rows and columns empty.
struct TrianglePlate {
  std::array<Eigen::Vector2d, 3> grad;  // gradients of the area coordinates
  Eigen::Matrix<double, 12, 24> beta;   // (bx, by) at the corners and at the midpoints of 0-1, 1-2, 2-0
};

TrianglePlate PrepareTrianglePlate(const ShellAxes& a) {
  TrianglePlate t;
  const auto& p = a.xy;
  const double twice = (p[1] - p[0]).x() * (p[2] - p[0]).y() - (p[2] - p[0]).x() * (p[1] - p[0]).y();
  for (int i = 0; i < 3; ++i) {
    const Eigen::Vector2d& pj = p[(i + 1) % 3];
    const Eigen::Vector2d& pk = p[(i + 2) % 3];
    t.grad[i] = Eigen::Vector2d(pj.y() - pk.y(), pk.x() - pj.x()) / twice;
  }
  // The rotations (bx, by) = (ry, -rx) that curve the plate: k11 = d bx/dx,
  // k22 = d by/dy, k12 = d bx/dy + d by/dx; Kirchhoff: b = -grad w.
  t.beta.setZero();
  for (int i = 0; i < 3; ++i) {
    t.beta(2 * i, 6 * i + 4) = 1;
    t.beta(2 * i + 1, 6 * i + 3) = -1;
  }
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const Eigen::Vector2d d = p[j] - p[i];
    const double l = d.norm();
    const Eigen::Vector2d s = d / l, n(s.y(), -s.x());
    const auto along = [&](int c, const Eigen::Vector2d& v) {
      return Eigen::Matrix<double, 1, 24>(v.x() * t.beta.row(2 * c) + v.y() * t.beta.row(2 * c + 1));
    };
    Eigen::Matrix<double, 1, 24> bs = -0.25 * (along(i, s) + along(j, s));
    bs(6 * j + 2) -= 1.5 / l;
    bs(6 * i + 2) += 1.5 / l;
    const Eigen::Matrix<double, 1, 24> bn = 0.5 * (along(i, n) + along(j, n));
    t.beta.row(6 + 2 * i) = s.x() * bs + n.x() * bn;
    t.beta.row(6 + 2 * i + 1) = s.y() * bs + n.y() * bn;
  }
  return t;
}

// Curvature rows k11 k22 k12 at the area coordinates l.
Eigen::Matrix<double, 3, 24> TriangleCurvature(const TrianglePlate& t, const Eigen::Vector3d& l) {
  std::array<Eigen::Vector2d, 6> dn;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    dn[i] = (4 * l(i) - 1) * t.grad[i];
    dn[3 + i] = 4 * (l(j) * t.grad[i] + l(i) * t.grad[j]);
  }
  Eigen::Matrix<double, 3, 24> b = Eigen::Matrix<double, 3, 24>::Zero();
  for (int k = 0; k < 6; ++k) {
    b.row(0) += dn[k].x() * t.beta.row(2 * k);
    b.row(1) += dn[k].y() * t.beta.row(2 * k + 1);
    b.row(2) += dn[k].y() * t.beta.row(2 * k) + dn[k].x() * t.beta.row(2 * k + 1);
  }
  return b;
}

Mat24 TrianglePlateStiffness(const ShellAxes& a, const ShellProperties& p) {
  const TrianglePlate t = PrepareTrianglePlate(a);
  const Eigen::Matrix3d db = PlaneStress(p.e, p.nu) * (p.bending * p.bending * p.bending / 12);
  Mat24 k = Mat24::Zero();
  // The curvature is linear: the edge midpoints integrate its square exactly.
  for (int i = 0; i < 3; ++i) {
    Eigen::Vector3d l = Eigen::Vector3d::Constant(0.5);
    l(i) = 0;
    const Eigen::Matrix<double, 3, 24> bb = TriangleCurvature(t, l);
    k.noalias() += a.area / 3 * bb.transpose() * db * bb;
  }
  return k;
}

// M11 M22 M12 V13 V23 at the triangle's three element corners: the moments
// of the linear curvature, and the shears that balance the moments'
// gradient (the plate's equilibrium, V13 = -(dM11/dx + dM12/dy), V23 =
// -(dM12/dx + dM22/dy) in these signs).
std::array<std::array<double, 5>, 3> TrianglePlateForces(const ShellAxes& a, const ShellProperties& p, const Vec24& ul) {
  const TrianglePlate t = PrepareTrianglePlate(a);
  const Eigen::Matrix3d db = PlaneStress(p.e, p.nu) * (p.bending * p.bending * p.bending / 12);
  std::array<Eigen::Vector3d, 3> m;
  for (int c = 0; c < 3; ++c) m[c] = -db * (TriangleCurvature(t, Eigen::Vector3d::Unit(c)) * ul);
  Eigen::Vector3d dx = Eigen::Vector3d::Zero(), dy = Eigen::Vector3d::Zero();
  for (int c = 0; c < 3; ++c) {
    dx += t.grad[c].x() * m[c];
    dy += t.grad[c].y() * m[c];
  }
  const double v1 = -(dx(0) + dy(2)), v2 = -(dx(2) + dy(1));
  std::array<std::array<double, 5>, 3> out{};
  for (int c = 0; c < 3; ++c) out[c] = {m[c](0), m[c](1), m[c](2), v1, v2};
  return out;
}

// A tensor of resultants per unit length at the four element corners (11,
// 22, 12) and what the element's joints exert on it conjugate to it at
// each corner (local 1-2 components).
using CornerTensors = std::array<Eigen::Vector3d, 4>;
using CornerPulls = std::array<Eigen::Vector2d, 4>;
// The tensor of the shell across each edge [at][other] at corner `at`
// (element corners, this element's local axes), where one shares it.
using AcrossTensors = std::array<std::array<std::optional<Eigen::Vector3d>, 4>, 4>;

// The resultant normal to each edge at its two ends from the element's
// own corner forces across that edge, read as those of a resultant per
// unit length varying linearly along it, f_i = L (2 a + b) / 6 and f_j = L
// (a + 2 b) / 6, after taking away what the neighbouring edges give there:
// nothing on a free one, the element's own traction on a held one, the
// mean of its own and that of the shell across an edge shared with one
// other shell of its plane (whose corners then take from the joints what
// this one's give, so that they sum to a support's reactions). Each
// corner's tensor then takes the normal resultants of its two edges,
// changed no more than that asks. `beside` is added to the normal
// resultant of an edge normal to 1 (x) or to 2 (y), and its parts
// between. The element's own tensors vary too
// little across it for a support (they are its mean along the direction
// they act in); its joints' forces are what the support takes.
void RecoverAtEdges(const ShellAxes& a, const CornerPulls& pulls, const std::array<std::array<bool, 4>, 4>& free,
                    const AcrossTensors& across, const Eigen::Vector2d& beside, CornerTensors& tensors,
                    const std::array<double, 4>& turning = {}) {
  const CornerTensors own = tensors;
  // Edge e-f's tensor at e.
  const auto tensor = [&](int e, int f) {
    Eigen::Vector3d v = own[e];
    if (across[e][f]) v = 0.5 * (v + *across[e][f]);
    Mat2 t;
    t << v(0), v(2), v(2), v(1);
    return t;
  };
  std::array<Eigen::Vector2d, 4> normal;
  std::array<double, 4> length;
  std::array<bool, 4> edgeFree;
  // How steeply each edge climbs (its upward part over its length), and
  // whether the shell stands upright (its normal level).
  std::array<double, 4> rise{};
  const bool upright = std::abs(a.r(2, 2)) < 0.1;
  for (int k = 0; k < 4; ++k) {
    const Eigen::Vector2d d = a.xy[(k + 1) % 4] - a.xy[k];
    length[k] = d.norm();
    rise[k] = length[k] > 0 ? std::round(1e9 * std::abs(a.r(0, 2) * d.x() + a.r(1, 2) * d.y()) / length[k]) : 0;
    normal[k] = Eigen::Vector2d(d.y(), -d.x()) / length[k];  // outward: the corners go counter-clockwise
    edgeFree[k] = free[a.order[k]][a.order[(k + 1) % 4]];
  }
  // What edge m's traction (the element's own) gives corner `at` of its two
  // corners, with `other` its far corner.
  const auto share = [&](int m, int at, int other) -> Eigen::Vector2d {
    if (edgeFree[m]) return Eigen::Vector2d::Zero();
    return length[m] * (2 * tensor(at, other) * normal[m] + tensor(other, at) * normal[m]) / 6;
  };
  std::array<std::array<double, 2>, 4> normalResultant;  // [edge][start, end]
  for (int k = 0; k < 4; ++k) {
    const int i = k, j = (k + 1) % 4, before = (k + 3) % 4, after = (k + 2) % 4;
    const Eigen::Vector2d& n = normal[k];
    const double gi = pulls[i].dot(n) - share(before, i, before).dot(n);
    const double gj = pulls[j].dot(n) - share(j, j, after).dot(n);
    const double extra = n.x() * n.x() * beside.x() + n.y() * n.y() * beside.y();
    // The joints' turning about 3 at the edge's ends, shared among the
    // held edges at each end, is the moment of the edge's normal resultant
    // about its middle, -(n_j - n_i) L^2 / 12. In an upright shell it goes
    // whole to the edge nearer the level, where it meets a held upright
    // one: a wall's storey line carries its storey's moment with every
    // joint's turning along it (shared with the upright edges between
    // shells, a wall meshed three along read 0.9997 of it at its foot).
    double turn = 0;
    for (const int e : {i, j}) {
      const int other = e == i ? before : j;  // the corner's other edge
      if (edgeFree[k]) continue;
      double part = edgeFree[other] ? 1 : 0.5;
      if (!edgeFree[other] && upright) {
        const double here = rise[k], there = rise[other];
        part = here < there ? 1 : here > there ? 0 : 0.5;
      }
      turn += turning[e] * part;
    }
    const double swing = 6 * turn / (length[k] * length[k]);
    normalResultant[k] = {(4 * gi - 2 * gj) / length[k] + extra + swing, (4 * gj - 2 * gi) / length[k] + extra - swing};
  }
  for (int e = 0; e < 4; ++e) {
    const int in = (e + 3) % 4, out = e;
    tensors[e] = ShellTensorMeeting(own[e], {{{normal[in], normalResultant[in][1]}, {normal[out], normalResultant[out][0]}}});
  }
}

// The in-plane forces and the bending moments of a quadrilateral's corners
// from its joints' forces (`forces` in element DOFs, its own loads taken
// away). The joints' forces along 1 and 2 pull on the in-plane forces;
// their moments work on the rotations of the normal (ry along 1, -rx along
// 2), which the moments of the usual sign (those that put the +3 face in
// tension, -M here) pull on. The element's joints take a load on its area
// as forces only, so an edge's moment misses what that load gives between
// the edge and the element's middle, the fixed-end moment p l^2 / 12 over
// the element's length l across the edge; the load p (along 3) is shared
// between the two directions as the element's shears carry it, evenly when
// it has none.
void RecoverFromJointForces(const ShellAxes& a, const Vec24& forces, double p,
                            const std::array<std::array<bool, 4>, 4>& free, const AcrossTensors& membraneAcross,
                            const AcrossTensors& bendingAcross, std::array<std::array<double, 8>, 4>& corner) {
  CornerTensors membrane, bending;
  CornerPulls inPlane, turning;
  std::array<double, 4> drilling{};
  double v1 = 0, v2 = 0;
  for (int e = 0; e < 4; ++e) {
    membrane[e] = Eigen::Vector3d(corner[e][0], corner[e][1], corner[e][2]);
    bending[e] = -Eigen::Vector3d(corner[e][3], corner[e][4], corner[e][5]);
    inPlane[e] = Eigen::Vector2d(forces(6 * e), forces(6 * e + 1));
    turning[e] = Eigen::Vector2d(forces(6 * e + 4), -forces(6 * e + 3));
    drilling[e] = forces(6 * e + 5);
    v1 += std::abs(corner[e][6]);
    v2 += std::abs(corner[e][7]);
  }
  // The element's lengths along 1 and 2 through its middle.
  const Eigen::Vector2d along1 = 0.5 * (a.xy[1] + a.xy[2] - a.xy[0] - a.xy[3]);
  const Eigen::Vector2d along2 = 0.5 * (a.xy[2] + a.xy[3] - a.xy[0] - a.xy[1]);
  const double l1 = std::abs(along1.x()), l2 = std::abs(along2.y());
  const double share1 = v1 + v2 > 0 ? v1 / (v1 + v2) : 0.5;
  const Eigen::Vector2d fixedEnd(share1 * p * l1 * l1 / 12, (1 - share1) * p * l2 * l2 / 12);
  RecoverAtEdges(a, inPlane, free, membraneAcross, Eigen::Vector2d::Zero(), membrane, drilling);
  RecoverAtEdges(a, turning, free, bendingAcross, -fixedEnd, bending);
  for (int e = 0; e < 4; ++e)
    for (int i = 0; i < 3; ++i) {
      corner[e][i] = membrane[e](i);
      corner[e][3 + i] = -bending[e](i);
    }
}

}  // namespace

Eigen::Vector3d ShellTensorMeeting(const Eigen::Vector3d& own, const std::vector<ShellNormalResultant>& given) {
  const Eigen::Matrix3d winv = Eigen::Vector3d(1, 1, 0.5).asDiagonal();
  const auto row = [](const Eigen::Vector2d& n) { return Eigen::RowVector3d(n.x() * n.x(), n.y() * n.y(), 2 * n.x() * n.y()); };
  if (given.size() == 1) {
    const Eigen::RowVector3d c = row(given[0].first);
    const double s = c * winv * c.transpose();
    if (!(s > 0)) return own;
    return own + winv * c.transpose() * ((given[0].second - c * own) / s);
  }
  if (given.size() != 2) return own;
  Eigen::Matrix<double, 2, 3> c;
  Eigen::Vector2d want;
  for (int r = 0; r < 2; ++r) {
    c.row(r) = row(given[static_cast<std::size_t>(r)].first);
    want(r) = given[static_cast<std::size_t>(r)].second;
  }
  const Mat2 s = c * winv * c.transpose();
  if (!(std::abs(s.determinant()) > 1e-12 * s.squaredNorm())) return own;
  return own + winv * c.transpose() * s.inverse() * (want - c * own);
}

bool ShellLocalAxes(const ShellGeometry& g, ShellAxes& a) {
  const auto& x = g.x;
  std::array<std::array<int, 4>, 2> orders = {{{0, 1, 2, 3}, {0, 1, 3, 2}}};
  const int tries = g.corners == 4 ? 2 : 1;
  if (g.corners == 3) orders[0] = {0, 1, 2, 2};
  for (int t = 0; t < tries; ++t) {
    const auto& o = orders[t];
    Eigen::Vector3d n = g.corners == 4 ? (x[o[2]] - x[o[0]]).cross(x[o[3]] - x[o[1]])
                                       : (x[1] - x[0]).cross(x[2] - x[0]);
    if (!(n.norm() > 0)) continue;
    Eigen::Vector3d e3 = n.normalized();
    Eigen::Vector3d up = std::abs(e3.z()) > 1 - 1e-3 ? Eigen::Vector3d(0, 1, 0) : Eigen::Vector3d(0, 0, 1);
    Eigen::Vector3d e2 = (up - up.dot(e3) * e3).normalized();
    Eigen::Vector3d e1 = e2.cross(e3);
    if (g.angDeg != 0) {
      const double t = g.angDeg * std::numbers::pi / 180.0;
      Eigen::Vector3d r1 = std::cos(t) * e1 + std::sin(t) * e2;
      e2 = e3.cross(r1);
      e1 = r1;
    }
    a.r.row(0) = e1;
    a.r.row(1) = e2;
    a.r.row(2) = e3;
    a.order = o;
    Eigen::Vector3d c = Eigen::Vector3d::Zero();
    for (int k = 0; k < g.corners; ++k) c += x[k];
    c /= g.corners;
    for (int k = 0; k < 4; ++k) {
      Eigen::Vector3d d = x[o[k]] - c;
      a.xy[k] = Eigen::Vector2d(e1.dot(d), e2.dot(d));
    }
    // Convex and counter-clockwise: every turn to the left.
    bool convex = true;
    a.area = 0;
    for (int k = 0; k < g.corners; ++k) {
      const int step = g.corners;
      Eigen::Vector2d p0 = a.xy[k], p1 = a.xy[(k + 1) % step], p2 = a.xy[(k + 2) % step];
      Eigen::Vector2d d1 = p1 - p0, d2 = p2 - p1;
      if (!(d1.x() * d2.y() - d1.y() * d2.x() > 0)) convex = false;
      a.area += 0.5 * (p0.x() * p1.y() - p1.x() * p0.y());
    }
    if (convex && a.area > 0) return true;
  }
  return false;
}

bool ShellStiffness(const ShellGeometry& g, const ShellProperties& p, Mat24& k) {
  Element el;
  if (!Prepare(g, el)) return false;
  LocalMatrices m = LocalStiffness(el, p);
  Mat24 kl = m.k;
  if (el.incompatible) kl.noalias() -= m.kic.transpose() * m.kii.ldlt().solve(m.kic);
  if (g.corners == 3) kl += TrianglePlateStiffness(el.axes, p);
  Mat24 t = ElementToModel(el.axes);
  k = t.transpose() * kl * t;
  k = 0.5 * (k + k.transpose()).eval();
  return true;
}

Vec24 ShellAreaForces(const ShellGeometry& g, const Eigen::Vector3d& b) {
  Vec24 f = Vec24::Zero();
  Element el;
  if (!Prepare(g, el)) return f;
  for (int q = 0; q < 4; ++q) {
    Shape s = ShapeAt(kGauss * kXi[q], kGauss * kEta[q]);
    for (int e = 0; e < 4; ++e) f.segment<3>(6 * el.axes.order[e]) += s.n[e] * el.pts[q].det * b;
  }
  return f;
}

Vec24 ShellAreaMoments(const ShellGeometry& g, const Eigen::Vector3d& b) {
  Vec24 f = Vec24::Zero();
  ShellAxes a;
  if (g.corners != 3 || !ShellLocalAxes(g, a)) return f;
  // The plate's deflection over the triangle, cubic from each corner's
  // slopes (w_x, w_y) as along its edges (L_i^2 L_j + L1 L2 L3 / 2 toward
  // each other corner j), integrates to A (x_c - x_i) / 8 per unit slope;
  // w_x = -ry, w_y = rx, and the corners lie about the centre (x_c = 0).
  const double q = b.dot(a.r.row(2).transpose());
  for (int e = 0; e < 3; ++e) {
    const Eigen::Vector3d local(-q * a.area * a.xy[e].y() / 8, q * a.area * a.xy[e].x() / 8, 0);
    f.segment<3>(6 * a.order[e] + 3) += a.r.transpose() * local;
  }
  return f;
}

Vec24 ShellEdgeForces(const ShellGeometry& g, int face, double p, double t) {
  Vec24 f = Vec24::Zero();
  ShellAxes a;
  if (face < 1 || face > g.corners || !ShellLocalAxes(g, a)) return f;
  const int from = a.order[face - 1], to = a.order[face % g.corners];
  const Eigen::Vector3d edge = g.x[to] - g.x[from];
  // The corners go counter-clockwise about 3, so the inside lies to the left.
  const Eigen::Vector3d inward = a.r.row(2).transpose().cross(edge.normalized());
  const Eigen::Vector3d half = 0.5 * p * t * edge.norm() * inward;
  f.segment<3>(6 * from) += half;
  f.segment<3>(6 * to) += half;
  return f;
}

bool ShellCornerTensors(const ShellGeometry& g, const std::array<double, 8>& corner, CornerTensors3& out) {
  ShellAxes a;
  if (!ShellLocalAxes(g, a)) return false;
  const auto global = [&](double xx, double yy, double xy) {
    Eigen::Matrix3d t = Eigen::Matrix3d::Zero();
    t(0, 0) = xx;
    t(1, 1) = yy;
    t(0, 1) = t(1, 0) = xy;
    return Eigen::Matrix3d(a.r.transpose() * t * a.r);
  };
  out.membrane = global(corner[0], corner[1], corner[2]);
  out.bending = global(corner[3], corner[4], corner[5]);
  out.normal = a.r.row(2).transpose();
  return true;
}

ShellCornerForces ShellForces(const ShellGeometry& g, const ShellProperties& p, const Vec24& u,
                              const ShellBoundary* boundary) {
  ShellCornerForces out{};
  Element el;
  if (!Prepare(g, el)) return out;
  Vec24 ul = ElementToModel(el.axes) * u;
  Eigen::Vector4d alpha = Eigen::Vector4d::Zero();
  const Eigen::Matrix3d d = PlaneStress(p.e, p.nu);
  if (el.incompatible) {
    LocalMatrices m = LocalStiffness(el, p);
    alpha = -m.kii.ldlt().solve(m.kic * ul);
  }
  const double tb = p.bending;
  const double gs = 5.0 / 6.0 * p.e / (2 * (1 + p.nu)) * tb;
  std::array<std::array<double, 8>, 4> atPoint;
  for (int q = 0; q < 4; ++q) {
    const PointRows& r = el.pts[q];
    Eigen::Vector3d f = d * p.membrane * (r.bm * ul + r.bi * alpha);
    Eigen::Vector3d mo = -(d * (tb * tb * tb / 12)) * (r.bb * ul);
    Eigen::Vector2d v = gs * (r.bs * ul);
    atPoint[q] = {f(0), f(1), f(2), mo(0), mo(1), mo(2), v(0), v(1)};
  }
  // Bilinear extrapolation: a corner lies at natural coordinate sqrt(3) in the
  // frame of the integration points.
  const double c = std::sqrt(3.0);
  std::array<std::array<double, 8>, 4> corner{};
  for (int e = 0; e < 4; ++e)
    for (int q = 0; q < 4; ++q) {
      double w = 0.25 * (1 + c * kXi[e] * kXi[q]) * (1 + c * kEta[e] * kEta[q]);
      for (int i = 0; i < 8; ++i) corner[e][i] += w * atPoint[q][i];
    }
  if (g.corners == 3) {
    const auto plate = TrianglePlateForces(el.axes, p, ul);
    for (int e = 0; e < 4; ++e)
      for (int i = 0; i < 5; ++i) corner[e][3 + i] = plate[std::min(e, 2)][i];
  }
  if (g.corners == 4 && boundary) {
    const Mat24 toElement = ElementToModel(el.axes);
    const Vec24 own = toElement * boundary->ownLoads;
    double p = 0;  // the own load per unit area along 3
    for (int e = 0; e < 4; ++e) p += own(6 * e + 2);
    p /= el.axes.area;
    // The tensors of the shells across shared edges in this one's axes, the
    // moments as RecoverFromJointForces takes them (-M) and signed by this
    // one's local 3.
    const Eigen::Matrix3d& r = el.axes.r;
    const auto local = [&](const Eigen::Matrix3d& t) {
      const Eigen::Matrix3d l = r * t * r.transpose();
      return Eigen::Vector3d(l(0, 0), l(1, 1), l(0, 1));
    };
    AcrossTensors membraneAcross, bendingAcross;
    for (int e = 0; e < 4; ++e)
      for (int f = 0; f < 4; ++f) {
        const int me = el.axes.order[e], mf = el.axes.order[f];
        if (!boundary->shared[me][mf]) continue;
        const CornerTensors3& n = boundary->neighbour[me][mf];
        const double sense = n.normal.dot(r.row(2).transpose()) >= 0 ? 1.0 : -1.0;
        membraneAcross[e][f] = local(n.membrane);
        bendingAcross[e][f] = -sense * local(n.bending);
      }
    RecoverFromJointForces(el.axes, toElement * (boundary->forces - boundary->ownLoads), p, boundary->free,
                           membraneAcross, bendingAcross, corner);
  }
  for (int e = g.corners - 1; e >= 0; --e) out[el.axes.order[e]] = corner[e];
  return out;
}

}  // namespace zeb
