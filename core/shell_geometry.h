#pragma once

// Where a shell stands, read from its corner joints' coordinates (model
// length units), never from the order its joints are listed in: the normal
// of its plane as the analysis engine takes its local 3, which face of a
// slab is the bottom, and which edges of a wall are its foot and its top.
// Corners are numbered 1..4 as the shell lists them; positions in Nodes.

#include <array>
#include <optional>

#include "core/model.h"

namespace zeb {

struct ShellVector {
  double x = 0, y = 0, z = 0;
};

// The unit normal of a shell as the engine takes its local 3: by the
// right-hand rule over the corners in their cyclic order, a quadrilateral
// listed around its edge or as two pairs of opposite sides (1 2 4 3),
// whichever does not cross itself. Nothing for a shell of fewer than three
// corners, a joint missing or corners on one line.
std::optional<ShellVector> ShellNormal(const Model& model, const KShell& shell);

// A shell whose normal leans at most this far out of the horizontal (its
// Z part) stands upright: a wall, which has no bottom face.
inline constexpr double kUprightNormalZ = 1e-6;

// +1 when the shell's local 3 points up (its -3 face, which a positive
// plate moment puts in tension, is the bottom), -1 when it points down, 0
// for an upright shell or one with no normal.
int SlabFaceSense(const Model& model, const KShell& shell);

// The foot and top edges of a four-corner wall shell. Each edge runs from
// its end of lesser X (of lesser Y when it runs more along Y than along
// X), so that its in-plane moment has one sense whatever the listing.
struct WallEdges {
  std::array<int, 2> bottom{1, 2};  // corners 1..4
  std::array<int, 2> top{3, 4};
  double bottomLength = 0, topLength = 0;
  double height = 0;  // along the wall from foot to top: the longer side joining them
  bool fromCoordinates = false;  // false: the listing's edges (1-2 the foot, 3-4 the top, height 1-3)
  // +1 or -1: turns the shell's plate moments into the wall's own, which put
  // in tension, when positive, the face on the left of one looking along
  // the foot from its start (local 3 turned to the foot's direction x Z, as
  // a wall listed 1-2 along its foot and 3-4 above them has it).
  int faceSense = 1;
};

// The foot is the edge of lowest mean Z, the top the edge opposite it.
// When the corners do not tell (fewer than four, a joint missing, no plane,
// the foot not below the top) the listing's edges are taken.
WallEdges WallEdgesOf(const Model& model, const KShell& shell);

}  // namespace zeb
