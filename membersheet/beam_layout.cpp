#include "membersheet/beam_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "membersheet/beam_elevation.h"
#include "membersheet/beam_geometry.h"
#include "membersheet/dimensions.h"
#include "membersheet/section_details.h"

namespace zeb {

void PlaceBeamChains(MemberSheetRun& run, int b) {
  dam_l_t& beam = run.MemberBeams[b];
  beam.UnderDrop = beam.ExtensionDimLift = 0;
  if (run.MemberColumnCount != 0) return;
  // The callouts and cut numbers as the elevation draws them, into a scratch
  // drawing, for their boxes.
  std::string scratch;
  std::vector<DxfBox> marks, numbers;
  DrawBeamBarCallouts(scratch, run, b, run.tables.LayerNames[3], &marks);
  DrawSectionCutNumbers(scratch, run, b, marks, &numbers);
  marks.insert(marks.end(), numbers.begin(), numbers.end());
  const double over = BeamBarExtensionDimY(run, b), under = BeamStirrupTop(run, b);
  for (const DxfBox& m : marks) {
    // Marks over the stirrup chain leave it, marks under the extension line
    // leave that.
    beam.ExtensionDimLift = std::max(beam.ExtensionDimLift, m.y1 + kDimensionTick - over);
    beam.UnderDrop = std::max(beam.UnderDrop, under + 0.5 - m.y0);
  }
}

}  // namespace zeb
