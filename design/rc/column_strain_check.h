#pragma once

// A rectangular column section judged by the deformation model of the
// concrete standards under its axial force and both moments at once: the
// bars where the drawings lay them, the neutral axis at any angle.

#include <utility>
#include <vector>

#include "core/materials.h"
#include "design/rc/column_arrangement.h"

namespace zeb {

// A section `widthCm` x `depthCm` with its bars (ArrangedColumnBars) and
// the design strengths it is judged with (Rn, Ra, Ea of `materials`).
struct StrainColumnSection {
  double widthCm = 0, depthCm = 0;
  std::vector<ArrangedBar> bars;
  DesignMaterials materials;
};

// How far the section's moment capacity under N reaches along the applied
// pair of moments, over that pair (1 or more: it carries them). N in kG,
// compression positive; `mAcrossWidth` the moment (kG.cm) whose lever runs
// along the width (M22), `mAcrossDepth` that whose lever runs along the depth
// (M33); their signs do not matter to a section whose bars stand alike on
// opposite faces, as an arrangement's do. The concrete carries Rn over a
// block omega x deep (omega = 0.85 - 0.008 Rn, Rn in MPa) from its most
// compressed corner, that corner strained 0.0035; each bar carries Ea times
// its strain, within Ra in tension and in compression, less the concrete it
// displaces inside the block. The capacity is traced at 90 angles of the
// neutral axis and taken on the chords between them, a shade inside the
// section's own. 0 where N is beyond the squash load or the bars' pull; a
// large number where no moment is applied and N is within them.
double ColumnStrainCapacityRatio(const StrainColumnSection& section, double n, double mAcrossWidth,
                                 double mAcrossDepth);
// The least of those ratios over several pairs of moments (mAcrossWidth,
// mAcrossDepth) under the same N, the capacity traced once.
double ColumnStrainCapacityRatio(const StrainColumnSection& section, double n,
                                 const std::vector<std::pair<double, double>>& pairs);

}  // namespace zeb
