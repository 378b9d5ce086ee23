#pragma once

// Where a punching contour meets the free edges of the base it punches
// through: the block pushed out stops at an edge, so a side of the contour
// beyond its edge is gone, and one that stands near it may be, the crack
// running on to the edge there being the shorter. Sides in the order left,
// right, bottom, top.

#include <vector>

namespace zeb {

// The column's faces (x left, x right, y bottom, y top), the base's edges
// on those sides and each face's width (the column's size along it).
struct FreeEdgeSides {
  double face[4];
  double edge[4];
  double width[4];
  // The room from a face outwards to its edge (negative beyond it).
  double Room(int side) const { return (side % 2 == 0 ? -1 : 1) * (edge[side] - face[side]); }
};

// The sets of gone sides (bit s for side s) a contour may take: side s is
// gone wherever its room is less than must[s] (its contour would lie beyond
// the edge), and may be wherever the room is less than reach[s] + width / 2
// (reach[s] how far the contour's base stands out from the face: two runs
// to the edge are then shorter than the side); the least of the forms these
// give governs.
std::vector<unsigned> FreeEdgeOpenings(const FreeEdgeSides& sides, const double must[4], const double reach[4]);

}  // namespace zeb
