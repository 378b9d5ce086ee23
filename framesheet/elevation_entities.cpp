// The elevation's ENTITIES section in its fixed order.

#include <cmath>

#include "dxf/dxf_lines.h"
#include "framesheet/elevation_dimensions.h"
#include "framesheet/elevation_entities.h"
#include "framesheet/export_progress.h"
#include "framesheet/section_cuts.h"

namespace zeb {

bool WriteElevationEntities(std::string& out, FrameSheetRun& run) {
  const FrameDrawingParameters& p = run.Drawing;
  DxfLines(out).C(0).Text("SECTION").C(2).Text("ENTITIES");
  ComputeBeamElevationEnds(run);
  const int beams = run.FrameBeamCount();
  for (int i = 1; i <= beams; ++i) {
    // The bar moves from 25 to 45 over the beams.
    ShowProgress("Chuyển phần vẽ dầm ra file DXF ", 25 + static_cast<int>(std::nearbyint(20.0 / beams * i)));
    DrawBeamOutlines(out, p, run.FrameBeams[i], run.BeamElevationEnds[i], run.FrameColumns);
    DrawBeamEndFaces(out, p, run.BeamElevationEnds[i]);
  }
  for (int i = 1; i <= beams; ++i) DrawBeamLongitudinalBars(out, p, run.FrameBeams[i], run.BeamElevationEnds[i]);
  for (int i = 1; i <= beams; ++i) DrawBeamSideBarLines(out, p, run.FrameBeams[i], run.BeamElevationEnds[i]);
  // What is placed later keeps clear of the labels and circles placed
  // before: the columns' callouts of the beams' and of the column cut marks
  // (whose places the section cut analysis gives), the tie notes of all of
  // them, the beam cut numbers of all of those.
  std::vector<DxfBox> taken;
  for (int i = 1; i <= beams; ++i) WriteBeamBarCallouts(out, p, run.FrameBeams[i], run.BeamElevationEnds[i], &taken);
  for (int i = 1; i <= beams; ++i) DrawBeamStirrupZoneEnds(out, p, run.FrameBeams[i], run.BeamElevationEnds[i]);
  WriteElevationDimensions(out, run);
  if (!run.DataFileName.empty() && !RunSectionCutAnalysis(run)) return false;
  // The column cut marks keep clear of the beams' callouts.
  const std::vector<SectionCut> columnCuts = ColumnSectionCutsClearOf(p, run.ColumnSectionCuts, taken);
  const std::vector<DxfBox> columnMarks = ColumnSectionCutMarkBoxes(p, columnCuts);
  taken.insert(taken.end(), columnMarks.begin(), columnMarks.end());
  DrawColumnElevations(out, run, &taken);
  for (int i = 1; i <= beams; ++i) WriteBeamStirrupNotes(out, p, run.FrameBeams[i], &taken);
  WriteColumnTieNotes(out, run, &taken);
  WriteColumnAxisBubbles(out, run);
  // The beam cut numbers stay off the columns the beams rest on.
  std::vector<DxfBox> columns;
  for (int i = 1; i <= beams; ++i)
    for (int j = 1; j <= run.FrameBeams[i].SupportCount(); ++j) {
      const FrameSupport& s = run.FrameBeams[i].Supports[j];
      columns.push_back({ToDrawing(s.FaceLeft, p.FrameScale), ToDrawing(s.FaceRight, p.FrameScale), 0, 0});
    }
  DrawBeamSectionCutMarks(out, p, run.BeamSectionCuts, taken, columns);
  DrawColumnSectionCutMarks(out, p, columnCuts);
  DxfLines(out).C(0).Text("ENDSEC").C(0).Text("EOF");
  return true;
}

}  // namespace zeb
