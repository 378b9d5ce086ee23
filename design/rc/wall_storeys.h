#pragma once

// The storey of each wall shell: the length of the wall between the floors
// that hold it, however the wall is meshed, for the slenderness of its
// edges. Lengths in the model's unit; tables 1-based, entry 0 unused.

#include <vector>

#include "core/model.h"

namespace zeb {

// For every four-corner shell standing more upright than flat, its height
// (WallEdgesOf) with those of the upright shells in its plane stacked on it
// edge to edge, down to a floor and up to a floor: a floor holds an edge
// where a shell that is more horizontal than upright, or a frame element
// that runs more horizontally than vertically and leaves the wall's plane,
// meets one of its joints (a beam lying in the wall's plane, such as a
// lintel, holds nothing out of it), or where it meets a joint of another
// upright shell of the same plane joined to it through the mesh at the
// edge's level: a floor that holds a wall's plane at a level holds every
// strip of it there. Where the wall stops, so does its storey. Never less
// than the shell's own height. 0 for other shells.
std::vector<double> WallStoreyHeights(const Model& model);

}  // namespace zeb
