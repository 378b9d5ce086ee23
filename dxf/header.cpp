/*
 * Writes the header section and later swaps its extents for the drawn ones. SetDrawnExtents finds
 * the default header by writing it again and comparing it with the start of the drawing, so both
 * must come from the same function.
 */
#include "dxf/header.h"

#include <cmath>

#include "cad/dxf.h"
#include "cad/scene.h"
#include "dxf/dxf_lines.h"

namespace zeb {

void WriteDxfHeader(std::string& out, CadPoint min, CadPoint max) {
  DxfLines(out).P(0).Text("SECTION").P(2).Text("HEADER")
      .P(9).Text("$EXTMIN").P(10).F(min.x, 1, 1).P(20).F(min.y, 1, 1).P(30).Text("0")
      .P(9).Text("$EXTMAX").P(10).F(max.x, 1, 1).P(20).F(max.y, 1, 1).P(30).Text("0")
      .P(0).Text("ENDSEC");
}

void SetDrawnExtents(std::string& drawing) {
  std::string sheet;
  WriteDxfHeader(sheet);
  CadDocument doc;
  CadPoint min, max;
  if (!drawing.starts_with(sheet) || !ParseDxf(drawing, doc) || !SceneExtents(BuildScene(doc), min, max)) return;
  // Outwards to a tenth, so that the one decimal written still holds all.
  auto down = [](double v) { return std::floor(v * 10) / 10; };
  // A largest x of 12.34 becomes 12.4; plain rounding would write 12.3 and leave a sliver outside.
  auto up = [](double v) { return std::ceil(v * 10) / 10; };
  std::string header;
  WriteDxfHeader(header, {down(min.x), down(min.y)}, {up(max.x), up(max.y)});
  drawing.replace(0, sheet.size(), header);
}

}  // namespace zeb
