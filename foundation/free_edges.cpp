#include "foundation/free_edges.h"

namespace zeb {

std::vector<unsigned> FreeEdgeOpenings(const FreeEdgeSides& sides, const double must[4], const double reach[4]) {
  std::vector<unsigned> openings;
  for (unsigned open = 0; open < 16; ++open) {
    bool possible = true;
    for (int side = 0; side < 4; ++side) {
      const bool gone = open & (1u << side);
      const double room = sides.Room(side);
      if ((room < must[side] && !gone) || (room >= reach[side] + sides.width[side] / 2 && gone)) possible = false;
    }
    if (possible) openings.push_back(open);
  }
  return openings;
}

}  // namespace zeb
