#pragma once

// The rules of the frame parameters dialog, apart from its window: the small
// view of the model's joints in which the user picks a plane frame, its list
// of positions, and the reading of the dialog's fields into a frame.
// The view works in mm (the model length unit times `mmFactor`, rounded to
// whole mm); PlanePoints are in model units.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model.h"

namespace zeb {

// A highlighted line stands out; the others are drawn plain.
struct PlaneViewLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // mm
  bool highlighted = false;
};

struct FramePlaneView {
  int planeKind = 3;      // 1 XY, 2 YZ, 3 XZ
  double mmFactor = 1;    // model length unit to mm
  // Distinct joint projections on the view axes, [1..n], model units.
  std::vector<std::pair<double, double>> PlanePoints{{0.0, 0.0}};
  std::vector<std::string> positions;  // grid coordinates, 4 decimals
  std::vector<std::pair<double, double>> dots;  // one per point, mm
  std::vector<PlaneViewLine> lines;
};

// The view of one plane kind: XY shows (X, Z) with a horizontal line per
// level, XZ shows (X, Y) with a horizontal line per Y, YZ shows (X, Y) with
// a vertical line per X. Points closer than 0.01 on both axes are one;
// a line is drawn for the first point and for each point more than 0.001
// from the last line drawn. The positions are the Z, Y or X grid lines.
FramePlaneView BuildFramePlaneView(const Model& model, int planeKind);

// Highlights the lines within 500 mm of `mm` (their x for plane YZ, their y
// otherwise) and none of the others.
void HighlightPlaneLines(FramePlaneView& view, double mm);
// The same for a typed position; a text that is not a number changes
// nothing and gives false.
bool HighlightPlanePosition(FramePlaneView& view, std::string_view text);

// A left click at (x, y) mm: the first dot within 500 mm on both axes picks
// the first position within 100 mm of it (its x for plane YZ, its y
// otherwise) and highlights the lines at the click. Gives that position's
// index in `positions`, or -1 with nothing changed when no dot or no
// position matches.
int PickPlanePosition(FramePlaneView& view, double x, double y);

// The texts and choices of the dialog when OK is pressed; the indexes are
// those of the selected items, -1 for none.
struct FrameSpecFields {
  int planeKind = 3;
  std::string position, fixedBase, beamFactor, columnFactor;
  int columnDirection = -1, frameScale = -1, sectionScale = -1, textHeight = -1;
};
// Reads the fields into `drawing` in the dialog's order; the first that is not
// a number stops the reading with false (what was read so far stays). A
// steel factor of 0 or less (SteelFactorRefusal) is told and gives false.
bool ReadFrameSpecFields(const FrameSpecFields& fields, FrameDrawingSpec& drawing);

// Stores the dialog's frame as the one frame to draw and sets the model
// view's slice to its position.
void StoreFrameSpec(Model& model, const FrameDrawingSpec& spec);

// Shows in the model view only the elements whose two end joints lie in the
// slice ViewRangeFrom..ViewRangeTo (inclusive) on the plane's normal axis (Z
// for XY, X for YZ, Y for XZ) and hides every other. `progress` gets 0..100
// over the elements and 0 at the end.
void HideOutsideFrameSlice(Model& model, int planeKind, const std::function<void(int)>& progress = {});

}  // namespace zeb
