#pragma once

// The flat shell of the engine: a membrane with incompatible in-plane bending
// modes plus a plate with shear deformation whose transverse shear strains are
// interpolated from the edge midpoints (no shear locking in thin plates).
// Six DOFs per corner in global axes: UX UY UZ RX RY RZ. A triangle's
// membrane is the quadrilateral's with its last two corners at one joint;
// its plate is a discrete Kirchhoff triangle (thin, no shear locking).
//
// Drilling: the rotation about the normal at each corner is tied to the
// in-plane rotation at the centre by a spring of kShellDrillFactor * G * t * A
// per corner, weak enough not to stiffen the membrane and zero for a rigid
// in-plane rotation.
//
// Force resultants (local axes, per unit length): F11 F22 F12 = t * stress;
// M11 M22 M12 such that the stress at distance x3 from the mid-surface is
// F/t - 12 M x3 / t^3 (positive M puts the -3 face in tension); V13 V23 the
// transverse shears.

#include <array>
#include <utility>
#include <vector>

#include "solverhost/fe_elements.h"

namespace zeb {

inline constexpr double kShellDrillFactor = 1e-3;

// Corners as the model lists them (3 or 4).
struct ShellGeometry {
  int corners = 4;
  std::array<Eigen::Vector3d, 4> x;
  double angDeg = 0;  // turns local 1 and 2 about 3
};

// Local axes of a shell: rows of `r` are local 1, 2, 3 in global components.
// Local 3 is the normal by the right-hand rule over the corners in their
// cyclic order; local 2 is the projection of +Z on the plane (of +Y when the
// shell is horizontal); local 1 = 2 x 3; then 1 and 2 turn by `angDeg` about 3. `order` maps the element's corners
// (counter-clockwise about 3) to the model's: the model may list a
// quadrilateral around its edge or as two pairs of opposite sides (1 2 4 3);
// the order that does not cross itself is taken.
struct ShellAxes {
  Eigen::Matrix3d r;
  std::array<int, 4> order{0, 1, 2, 3};
  std::array<Eigen::Vector2d, 4> xy;  // element corners in local 1-2 about the centre
  double area = 0;
};
bool ShellLocalAxes(const ShellGeometry& g, ShellAxes& axes);

struct ShellProperties {
  double e = 0, nu = 0;
  double membrane = 0, bending = 0;  // thicknesses
};

// Stiffness in global DOFs, six per corner in the model's corner order (for a
// triangle, rows and columns of corner 4 are zero). False when the shell is
// degenerate, crosses itself or is not convex.
bool ShellStiffness(const ShellGeometry& g, const ShellProperties& p, Mat24& k);

// Corner forces of a load per unit area b (global components).
Vec24 ShellAreaForces(const ShellGeometry& g, const Eigen::Vector3d& b);
// The corner moments the same load gives a three-node shell's plate, whose
// deflection between its corners follows their slopes (zero for a
// four-node shell, whose deflection its rotations do not shape). A plate
// loaded by forces alone bends short of its supports' moment (a strip
// clamped at one end and hinged at the other, two cells a span, 0.917 of
// q L^2 / 8). What a shell's corners recover at a support takes the load's
// fixed-end moment with its joints' forces, as it did without these.
Vec24 ShellAreaMoments(const ShellGeometry& g, const Eigen::Vector3d& b);

// Corner forces of a pressure p (force per unit area) on the edge `face` over
// the thickness t, pushing into the shell in its plane. Edge k (1 to the
// corner count) runs from the k-th corner to the next going round the shell
// from its first corner over its second: for a quadrilateral listed as two
// pairs of opposite corners (1 2 4 3) edge 2 is corners 2-4.
Vec24 ShellEdgeForces(const ShellGeometry& g, int face, double p, double t);

// A shell's in-plane forces and bending moments at one corner in global
// axes (n^T S n is the force or moment per unit length normal to a unit
// direction n in its plane), with its local 3, which the moments' sign goes
// by: what two shells of one plane can share along an edge between them.
struct CornerTensors3 {
  Eigen::Matrix3d membrane = Eigen::Matrix3d::Zero(), bending = Eigen::Matrix3d::Zero();
  Eigen::Vector3d normal = Eigen::Vector3d::Zero();
};
// False when the shell has no axes; `corner` as ShellForces gives it.
bool ShellCornerTensors(const ShellGeometry& g, const std::array<double, 8>& corner, CornerTensors3& out);

// A resultant per unit length normal to a unit direction n in a shell's
// plane (local 1-2 components), n^T S n, that a corner's tensor is to give.
using ShellNormalResultant = std::pair<Eigen::Vector2d, double>;
// The tensor (11, 22, 12) changed no more than it must, in its own measure
// (12 counting twice), to give each resultant (one or two directions); as
// it was when they cannot all be given.
Eigen::Vector3d ShellTensorMeeting(const Eigen::Vector3d& own, const std::vector<ShellNormalResultant>& given);

// What a shell's corner forces are recovered from beside its displacements:
// the forces its joints exert on it with the loads on its own area (model
// DOFs in global axes), those loads alone, and which of its edges nothing
// else holds (no other shell, no frame along it, not both ends supported),
// where the plate carries no traction. Where the edge [a][b] is
// shared with one other shell of the same plane and nothing else, that
// shell's tensors at corner a: the edge carries the two shells' mean, so
// that what one shell's corners take from a joint's force the other's give,
// and the corners along a support sum to its reactions however many shells
// it is meshed across.
struct ShellBoundary {
  Vec24 forces = Vec24::Zero();
  Vec24 ownLoads = Vec24::Zero();
  std::array<std::array<bool, 4>, 4> free{};  // [model corner][model corner]
  std::array<std::array<bool, 4>, 4> shared{};
  std::array<std::array<CornerTensors3, 4>, 4> neighbour{};
};

// F11 F22 F12 M11 M22 M12 V13 V23 at each corner (model order); `u` as in
// ShellStiffness. The element's moments are constant along the direction
// they bend in and its in-plane forces along the direction they act in, so
// its integration points would give a corner at a support the element's
// mean. With `boundary`, a quadrilateral's corners take, normal to each
// edge, the in-plane force and the bending moment per unit length whose
// linear variation along the edge gives the element's own joint forces
// across it (those of its other edges at the two ends taken away: none on
// a free edge, the element's own on a held one, the mean of its own and
// the shell's across one shared in its plane): the corners along a
// support carry what its reactions do. A triangle's moments are its
// plate's at its corners (linear over it), its shears their gradient; its
// in-plane forces, and the rest, are extrapolated from the integration
// points.
using ShellCornerForces = std::array<std::array<double, 8>, 4>;
ShellCornerForces ShellForces(const ShellGeometry& g, const ShellProperties& p, const Vec24& u,
                              const ShellBoundary* boundary = nullptr);

}  // namespace zeb
