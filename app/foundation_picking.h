#pragma once

// Picking foundations and tie beams on the foundation plan of the model
// view: the figures tagged "JR" (a foundation's column block, its value the
// position in Foundations) and "FB" (a tie-beam line, its position in
// TieBeams). The flag `Picked` of the record is what the foundation
// parameter commands apply their data to. Figures of other kinds, and
// positions outside their table, are ignored.

#include <vector>

#include "app/model_view.h"

namespace zeb {

// The picked figures (handles of the selection set), in pick order: the
// foundations and tie beams among them are picked; a foundation's rectangle
// or circle and a tie-beam line take kSelectedColour. At the i-th figure
// that carries a property, progress receives 100 (i + 1) / count rounded,
// and 0 at the end.
void PickFoundations(CadDocument& doc, Model& model, const std::vector<CadRef>& picked,
                     const ViewProgress& progress = {});

// The mirror: the foundations among the picked figures are released and
// their rectangle or circle takes kReleasedFoundationColour; tie beams are
// released too, their lines back to kTieBeamColour.
void UnpickFoundations(CadDocument& doc, Model& model, const std::vector<CadRef>& picked,
                       const ViewProgress& progress = {});

}  // namespace zeb
