#pragma once

// The HEADER section of the drawing programs' DXF files and the extents it
// carries. A drawing is made with an A3 sheet's extents in its header; once
// whole, it gets the extents of what it draws, as the drawing document reads
// it back, so that a CAD that zooms to the header's extents shows all of it.

#include <string>

#include "cad/document.h"

namespace zeb {

// The HEADER section with the extents (min, max) in drawing units, each
// written with one decimal; by default those of an A3 sheet, which a drawing
// keeps while it is made.
void WriteDxfHeader(std::string& out, CadPoint min = {0, 0}, CadPoint max = {420, 297});

// A drawing made whole gets the extents of what it draws (every stroke and
// the box of every text, SceneExtents), rounded outwards to a tenth, in place
// of the A3 sheet's of its header; a drawing that draws nothing or does not
// open with that header is left as it is.
void SetDrawnExtents(std::string& drawing);

}  // namespace zeb
